/*
 * Finds the patterns a level shows and builds the legend that lists them. GetGridsOfObject sets
 * CurrentObject, applies the inactivity rules and both specific lists, then lets the kind's
 * CollectLevelGrids add patterns. A pattern is looked for in the customer's list, then in the
 * system list, and is otherwise created as a system pattern. Inside a store bracket the look-ups
 * use an in-memory index and new patterns wait in m_unstored until the outermost bracket closes
 * and stores them in one transaction. TSelectedList owns the legend rows and mirrors them into an
 * item model for the attached view.
 */
#include "app/cad/patterns/PatternOperations.h"
#include "app/cad/patterns/PatternKinds.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/core/GridObjects.h"
#include "domain/core/MapperTransaction.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Teams.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/ScopeGuard.h"

#include <QMenu>
#include <QPainter>
#include <QStandardItemModel>
#include <QTreeView>

namespace kv {

// --- TPatternOperation ---------------------------------------------------------------------------

TPatternOperation::TPatternOperation(TProblemDomain *ADomain) : Domain(ADomain) {}

TPatternOperation::~TPatternOperation()
{
    // Patterns are still waiting here only when a bracket was not closed, because EndStoreBracket
    // empties the list.
    if (!m_unstored.empty()) {
        // A destructor must not throw: what cannot be stored stays the mapper's new objects.
        try {
            storeUnstored();
        } catch (...) {
        }
    }
}

std::size_t TPatternOperation::TKeyHash::Hash(const TKey &Key) noexcept
{
    // The list's address is part of the key, so one index serves the customer's list and the
    // system list side by side.
    return qHashMulti(0, quintptr(Key.List), Key.Form, Key.Kind, Key.SubType, Key.Key);
}

// Null while no level is current, which is the case during a legend rebuild; the legend code
// therefore takes its customer as a parameter.
TCustomer *TPatternOperation::currentCustomer() const
{
    return CurrentObject ? TLevel::CustomerOf(CurrentObject->GetCustomer()) : nullptr;
}

// The pattern set on the level itself, which wins over any look-up by key. One with a negative OID
// is ignored, so the look-up goes on.
TGrid *TPatternOperation::ownGrid() const
{
    TGrid *own = CurrentObject ? CurrentObject->GridRef() : nullptr;
    return own && own->GetOID() >= 0 ? own : nullptr;
}

TGridList *TPatternOperation::systemList() const
{
    return Domain ? Domain->GetSystemGridList() : nullptr;
}

// Enters one pattern under up to four forms of key: 0 is kind and key with any sub type, 1 is
// kind, key and sub type, 2 is kind and sub type with any key, 3 is kind and key without patterns
// of OID -1. A pattern of kind 13, key "[Active]" and sub type 1 becomes (0, 13, 0, "[Active]"),
// (1, 13, 1, "[Active]"), (2, 13, 1, "") and (3, 13, 0, "[Active]"). Fields a form does not use
// must be 0 or empty here and in the look-ups alike, or nothing is found.
void TPatternOperation::indexGrid(const TGridList *List, TGrid *Grid)
{
    const int kind = Ord(Grid->GetGridType());
    const QString key = Grid->GetUserID();
    const std::int32_t sub = Grid->GetSubType();
    // Insert keeps an earlier entry: each form answers the first match in list order.
    m_index.Insert(TKey{List, 0, kind, 0, key}, Grid);
    // A pattern with OID -1 answers form 0 only.
    if (Grid->GetOID() == -1)
        return;
    m_index.Insert(TKey{List, 1, kind, sub, key}, Grid);
    m_index.Insert(TKey{List, 2, kind, sub, QString()}, Grid);
    m_index.Insert(TKey{List, 3, kind, 0, key}, Grid);
}

// Reads a list into the index once per bracket, on the first look-up in it. Patterns added to the
// list by other code after that are not seen until the next bracket.
void TPatternOperation::indexList(TGridList *List)
{
    if (std::find(m_indexed.begin(), m_indexed.end(), List) != m_indexed.end())
        return;
    m_indexed.push_back(List);
    const int n = List->GetCount();
    for (int i = 0; i < n; ++i)
        indexGrid(List, List->GetItems(i));
    // Waiting patterns are not in the system list yet, so they are added by hand. They come last,
    // so a pattern of the list wins over a waiting one with the same key.
    if (List == systemList())
        for (TGrid *grid : m_unstored)
            indexGrid(List, grid);
}

TGrid *TPatternOperation::lookUp(TGridList *List, const TKey &Key)
{
    indexList(List);
    TGrid *const *found = m_index.Find(Key);
    return found ? *found : nullptr;
}

// With Stored the sub type must match too (form 1); without it the sub type is ignored (form 0),
// and is set to 0 in the key because indexGrid enters it that way. A missing list counts as
// nothing found, so callers can pass a customer's list unchecked.
TGrid *TPatternOperation::findIn(TGridList *List, TGridType Kind, const QString &Key, std::int32_t SubType, bool Stored)
{
    if (!List)
        return nullptr;
    // Unstored patterns exist only inside a bracket, where the index holds them.
    if (m_bracket > 0)
        return lookUp(List, TKey{List, Stored ? 1 : 0, Ord(Kind), Stored ? SubType : 0, Key});
    return Stored ? List->FindGrid(Kind, Key, SubType) : List->FindGrid(Kind, Key);
}

// Finds the first pattern of a kind and sub type whatever its key, so a pattern whose key was
// changed is still found.
TGrid *TPatternOperation::findKindIn(TGridList *List, TGridType Kind, std::int32_t SubType)
{
    if (!List)
        return nullptr;
    if (m_bracket > 0)
        return lookUp(List, TKey{List, 2, Ord(Kind), SubType, QString()});
    return List->FindGrid(Kind, SubType);
}

// Creates a system pattern, at once in the system list or, inside a bracket, only in memory. It
// does not look for an existing one, so callers search first. Gives nullptr when there is no
// system list.
TGrid *TPatternOperation::addSystemGrid(TGridType Kind, const QString &Key, std::int32_t SubType, const QString &Text)
{
    TGridList *system = systemList();
    if (!system)
        return nullptr;
    if (m_bracket == 0) {
        // Outside a bracket the list's own Add stores the pattern at once.
        auto *grid = static_cast<TGrid *>(system->Add());
        // The three setters form one update, and the scope guard ends it even when one of them
        // throws.
        grid->BeginUpdate();
        {
            const auto end = OnScopeExit([grid] { grid->EndUpdate(); });
            grid->SetGridType(Kind);
            grid->SetUserID(Key);
            grid->SetSubType(SubType);
        }
        // Not the unassigned pattern's text it started as copy of.
        grid->SetText(Text);
        return grid;
    }
    // In a bracket the pattern waits in memory, with the look a new system pattern starts with.
    TGrid *look = system->GetDefaultGrid();
    auto *grid = static_cast<TGrid *>(TBaseObject::GetProxy(TSystemGrid::StaticClassInfo()).CreateInstance(0));
    // Stays off until storeUnstored turns it on again just before the pattern joins the list.
    grid->SetPersistent(false);
    grid->Assign(look);
    grid->SetGridType(Kind);
    grid->SetUserID(Key);
    grid->SetSubType(SubType);
    grid->SetText(Text);
    m_unstored.push_back(grid);
    // When the system list is not indexed yet, indexList will pick the pattern up from m_unstored.
    // Entering it here in that case would put it ahead of the list's own patterns, and Insert
    // keeps the first entry.
    if (std::find(m_indexed.begin(), m_indexed.end(), system) != m_indexed.end())
        indexGrid(system, grid);
    return grid;
}

// Moves the waiting patterns into the system list within one transaction. The member list is
// swapped out first, so a failure or a nested call does not process the same patterns twice.
void TPatternOperation::storeUnstored()
{
    TGridList *system = systemList();
    std::vector<TGrid *> grids;
    grids.swap(m_unstored);
    if (!system || grids.empty())
        return;
    RunInTransaction([&] {
        for (TGrid *grid : grids) {
            grid->SetPersistent(true);
            system->Add(grid, true);
            grid->SetUpdateOwnerList(true);
            grid->Update();
        }
        // The list itself is written once, after all new patterns have been added to it.
        system->Update();
    });
}

void TPatternOperation::BeginStoreBracket() { ++m_bracket; }

// Brackets nest and only the outermost end has an effect: after two begins, the first end lowers
// the count from 2 to 1 and returns, the second reaches 0 and stores. An end without a begin is
// ignored.
void TPatternOperation::EndStoreBracket()
{
    if (m_bracket == 0 || --m_bracket > 0)
        return;
    // The index goes first, since it describes the lists as they were before storing; the next
    // bracket reads them afresh.
    m_index = {};
    m_indexed.clear();
    storeUnstored();
}

// Search order: the level's own pattern, the customer's list, the system list, then a new system
// pattern. The sub type plays no part in this form.
TGrid *TPatternOperation::FindOrAddGrid(TGridType Kind, const QString &Key)
{
    if (TGrid *own = ownGrid())
        return own;
    if (TCustomer *customer = currentCustomer())
        if (TGrid *grid = findIn(customer->GetGridList(), Kind, Key, 0, false))
            return grid;
    if (TGrid *grid = findIn(systemList(), Kind, Key, 0, false))
        return grid;
    // An empty key may find an existing pattern but does not create one.
    if (Key.isEmpty())
        return nullptr;
    return addSystemGrid(Kind, Key, 0, QString());
}

// The text is written to whichever pattern comes back, the level's own included; the form with a
// sub type returns the level's own pattern untouched.
TGrid *TPatternOperation::FindOrAddGrid(TGridType Kind, const QString &Key, const QString &Text)
{
    TGrid *grid = FindOrAddGrid(Kind, Key);
    if (grid)
        grid->SetText(Text);
    return grid;
}

// Same order as the form without a sub type, but kind, key and sub type must all match. For one
// key, sub types 1 and 2 thus lead to two separate patterns.
TGrid *TPatternOperation::FindOrAddGrid(TGridType Kind, const QString &Key, std::int32_t SubType, const QString &Text)
{
    if (TGrid *own = ownGrid())
        return own;
    TGrid *grid = nullptr;
    if (TCustomer *customer = currentCustomer())
        grid = findIn(customer->GetGridList(), Kind, Key, SubType, true);
    if (!grid)
        grid = findIn(systemList(), Kind, Key, SubType, true);
    if (grid) {
        // The legend text follows the current description.
        grid->SetText(Text);
        return grid;
    }
    if (Key.isEmpty())
        return nullptr;
    return addSystemGrid(Kind, Key, SubType, Text);
}

TBaseList *TPatternOperation::GetValueList(TCustomer *) { return nullptr; }

namespace {

// The entry matches the level under a specific kind; Sub is the department kind of the list.
bool planMatches(TWorkPlan &Plan, TLevel &Level, TPeriodType Period, bool BasisOnly, std::uint8_t TrimRound)
{
    if (Plan.GetPeriodType() != Period)
        return false;
    if (BasisOnly && !Plan.AssignedBasisWork(Level))
        return false;
    // Round 0 sets no condition; any other value asks for a plan that has this round assigned for
    // the level.
    if (TrimRound != 0) {
        // Rounds beyond the eight trim rounds are never assigned.
        if (TrimRound > 15 || TrimRound >= EnumCount<TTrimRoundType>)
            return false;
        if (!Plan.AssignedTrimRounds2(Level).Contains(EnumValue<TTrimRoundType>(TrimRound)))
            return false;
    }
    return true;
}

// Tells whether one entry of a specific list applies to the level. Period, BasisOnly and TrimRound
// count only for work plans and teams; the other kinds compare the level's own reference with the
// entry.
bool entryMatches(TLevel &Level, TSpecificListType Kind, std::uint8_t Sub, const TBaseObject *Entry, TPeriodType Period,
                  bool BasisOnly, std::uint8_t TrimRound)
{
    using K = TSpecificListType;
    switch (Kind) {
    case K::sltWorkPlan:
    case K::sltTeam: {
        TLevelWorkPlanList *plans = Level.GetWorkPlanList();
        const int n = plans ? plans->GetCount() : 0;
        for (int i = 0; i < n; ++i) {
            auto *plan = dynamic_cast<TWorkPlan *>(plans->GetItems(i));
            // A team is reached through the level's plans: it matches when at least one plan of
            // that team also meets the period, basis and round conditions.
            if (!plan || (Kind == K::sltWorkPlan ? plan != Entry : static_cast<TBaseObject *>(plan->GetTeam()) != Entry))
                continue;
            if (planMatches(*plan, Level, Period, BasisOnly, TrimRound))
                return true;
        }
        return false;
    }
    case K::sltDepartment:
        // Sub type 0 and values beyond the department kinds match no level.
        return Sub >= 1 && Sub < EnumCount<TDepartmentType> && Level.Department(EnumValue<TDepartmentType>(Sub)) == Entry;
    case K::sltInspector:
        return Level.GetInspector() == Entry;
    case K::sltAssistant:
        return Level.GetWorkPlanList() && Level.GetWorkPlanList()->IndexOfAssistant(Entry) >= 0;
    case K::sltSupervisor:
        return Level.GetWorkPlanList() && Level.GetWorkPlanList()->IndexOfSupervisor(Entry) >= 0;
    case K::sltServiceProfile:
        return Level.GetServiceInfo() && static_cast<const TBaseObject *>(Level.GetServiceInfo()->GetServiceProfile()) == Entry;
    case K::sltQualityProfile:
        return Level.GetServiceInfo() && static_cast<const TBaseObject *>(Level.GetServiceInfo()->GetQualityProfile()) == Entry;
    case K::sltRoomGroup: {
        auto *model = dynamic_cast<TBasisModel *>(Level.GetBasisModel());
        // A level without a basis model, or whose model has no room group, does not match.
        return model && model->GetRoomGrp() && static_cast<const TBaseObject *>(model->GetRoomGrp()) == Entry;
    }
    case K::sltBasisModel:
        return Level.GetBasisModel() == Entry;
    case K::sltFloorType: {
        TFloorRelation *floor = Level.GetFloorRelation();
        TBaseObject *object = floor ? floor->GetRelation() : nullptr;
        return object && object == Entry;
    }
    case K::sltHygienicRoomType:
        return Level.GetHygienicRoomType() == Entry;
    case K::sltNIRHygieneProfile:
        return Level.GetNIRProfilePrimary() == Entry;
    default:
        // Kinds without a test of their own let the level through, provided the list has at least
        // one entry.
        return true;
    }
}

// One matching entry is enough. No list means no restriction, while a list without entries lets no
// level through.
bool listPasses(TLevel &Level, const TSpecificList *List, TSpecificListType Kind, std::uint8_t Sub, TPeriodType Period,
                bool BasisOnly, std::uint8_t TrimRound)
{
    if (!List)
        return true;
    for (const TBaseObject *entry : *List)
        if (entryMatches(Level, Kind, Sub, entry, Period, BasisOnly, TrimRound))
            return true;
    return false;
}

} // namespace

// Entries within a list are alternatives, but both lists must pass. With two teams in the first
// list and one inspector in the second, a level needs either of the teams and that inspector.
bool TPatternOperation::LevelMatchesFilter(TLevel *Level, bool BasisOnly, std::uint8_t TrimRound)
{
    if (!Level)
        return false;
    return listPasses(*Level, SpecificList1, SpecificType1, SpecificSubType1, PeriodType, BasisOnly, TrimRound)
        && listPasses(*Level, SpecificList2, SpecificType2, SpecificSubType2, PeriodType, BasisOnly, TrimRound);
}

// The value is checked before the level's own pattern is considered, so a level whose value is
// missing, has a negative OID or has no key shows nothing for it, even with a pattern of its own.
TGrid *TPatternOperation::GridOfValue(TGridObject *Value)
{
    if (!Value)
        return nullptr;
    Value->Init();
    if (Value->GetOID() < 0 || Value->GetUserID().isEmpty())
        return nullptr;
    if (TGrid *own = ownGrid())
        return own;
    TCustomer *customer = currentCustomer();
    return customer ? GridOfValueFor(Value, customer) : nullptr;
}

// Needs no current level, which is why the legend uses it directly. The pattern already attached
// to the value comes first; otherwise it is searched by the value's kind and key and created if
// absent.
TGrid *TPatternOperation::GridOfValueFor(TGridObject *Value, TCustomer *Customer)
{
    if (!Value || !Customer)
        return nullptr;
    Value->Init();
    if (Value->GetOID() < 0 || Value->GetUserID().isEmpty())
        return nullptr;
    Value->SetCustomer(Customer);
    TGrid *grid = Value->GridRef();
    if (!grid) {
        // The value's own look-up (customer's list, system list, else a new system pattern)
        // through this operation's index and store bracket.
        const TGridType kind = TGridList::ObjToGridType(Value);
        const QString key = Value->GetUserID();
        auto storedOfKind = [&](TGridList *List) -> TGrid * {
            if (!List)
                return nullptr;
            if (m_bracket > 0)
                return lookUp(List, TKey{List, 3, Ord(kind), 0, key});
            return List->FindGrid(Value);
        };
        grid = storedOfKind(Customer->GetGridList());
        if (!grid)
            grid = storedOfKind(systemList());
        if (!grid)
            grid = addSystemGrid(kind, key, 0, QString());
        // Ties the pattern to the value it was found or made for.
        if (grid)
            grid->SetGridObject(Value);
    }
    // A pattern with a negative OID is not handed out.
    return grid && grid->GetOID() >= 0 ? grid : nullptr;
}

// Runs Fill on an emptied legend. A call that arrives while the legend is already being updated is
// dropped, as clearing then would destroy the rows in use. The scope guard resets the flag and
// sorts even when Fill throws.
void TPatternOperation::rebuildLegend(TSelectedList &Legend, const std::function<void()> &Fill)
{
    if (Legend.LegendUpdating)
        return;
    // Without a current level ownGrid gives nullptr, so the pattern of the level drawn last cannot
    // end up in the rows.
    CurrentObject = nullptr;
    Legend.SetUpdating(true);
    const auto done = OnScopeExit([&] { Legend.SetUpdating(false); });
    Legend.Clear();
    Fill();
}

void TPatternOperation::FillLegend(TCustomer *Customer, TSelectedList &Legend)
{
    rebuildLegend(Legend, [&] {
        TBaseList *values = GetValueList(Customer);
        if (!values)
            return;
        // Of the basis models only those of room level get a row.
        const bool models = operationKind() == TGridType::gtBasisModel || operationKind() == TGridType::gtWPBasisModel;
        const int n = values->GetCount();
        for (int i = 0; i < n; ++i) {
            auto *value = dynamic_cast<TGridObject *>(values->GetItem(i));
            if (models) {
                auto *model = dynamic_cast<TBasisModel *>(value);
                if (!model || model->GetLevelType() != TLevelType::ltRoom)
                    continue;
            }
            // Values that share a pattern share one row. An object that is not a TGridObject
            // arrives as nullptr and is skipped.
            if (TGrid *grid = GridOfValueFor(value, Customer))
                Legend.FindOrAddRow(grid);
        }
    });
}

void TPatternOperation::AssignToLevel(TLevel *, TGrid *) {}

void TPatternOperation::GetHeaderText(bool, QString &Text) { Text.clear(); }

void TPatternOperation::GetSubHeaderText(QString &Text) { GetHeaderText(false, Text); }

void TPatternOperation::SelectOptions(TBaseObject *, bool, TOptionsChanged &Callback) { OnOptionsChanged = Callback; }

// Returns a reference to the member Grids, which the next call overwrites; copy it to keep it. The
// level stays CurrentObject afterwards. For an inactive level with ShowInactive set, the inactive
// pattern replaces the kind's patterns, or with ShowGridBeforeInactivity stands in only when the
// kind gives none.
const TGridRefs &TPatternOperation::GetGridsOfObject(TLevel *Level)
{
    CurrentObject = Level;
    Grids.clear();
    if (!Level)
        return Grids;
    TGridList *system = systemList();
    // Only shown inactivity counts. The levels of one tree share their customer's active plan
    // type, so it is read once here rather than once per level on the way up.
    TCustomer *customer = ShowInactive ? currentCustomer() : nullptr;
    const bool inactive = ShowInactive
        && (customer ? Level->InActiveSelfOrParent(customer->GetActivePlanType()) : Level->InActiveSelfOrParent());
    if (inactive && ShowInactive && !ShowGridBeforeInactivity) {
        if (system)
            AddGrid(system->GetInactiveGrid());
        return Grids;
    }
    // A level the lists turn away collects nothing and goes on to the fallbacks below, so it can
    // still show the inactive or the unassigned pattern.
    if (LevelMatchesFilter(Level, false, 0))
        CollectLevelGrids();
    if (Grids.empty() && inactive && ShowInactive && ShowGridBeforeInactivity && system)
        AddGrid(system->GetInactiveGrid());
    if (Grids.empty() && ShowUnassignedPattern && system)
        AddGrid(system->GetDefaultGrid());
    return Grids;
}

// Ignores nullptr, so look-up results can be passed on unchecked.
void TPatternOperation::AddGrid(TGrid *Grid)
{
    if (Grid)
        Grids.push_back(Grid);
}

void TPatternOperation::AddGridsOfValues(const std::vector<TGridObject *> &Values)
{
    for (TGridObject *value : Values)
        AddGrid(GridOfValue(value));
}

// A list without entries does not count as a filter here, although listPasses lets no level
// through it.
bool TPatternOperation::HasFilterFor(TSpecificListType Kind) const
{
    return (Kind == SpecificType1 && SpecificList1 && !SpecificList1->empty())
        || (Kind == SpecificType2 && SpecificList2 && !SpecificList2->empty());
}

void TPatternOperation::ReleasePopupMenu() { OptionsMenu.reset(); }

// Sub type 1 stands for on and 0 for off, and the key doubles as the text: On with "[Active]" asks
// for key "[Active]", sub type 1, text "[Active]".
void TPatternOperation::collectTwoState(TGridType Kind, bool On, const QString &OffKey, const QString &OnKey)
{
    const QString &key = On ? OnKey : OffKey;
    AddGrid(FindOrAddGrid(Kind, key, On ? 1 : 0, key));
}

// Searches the system list by sub type instead of key, so a state whose pattern was given another
// key keeps its row and gets no second pattern.
void TPatternOperation::fillTwoStateLegend(TGridType Kind, const QString &OffKey, const QString &OnKey, TSelectedList &Legend)
{
    rebuildLegend(Legend, [&] {
        for (std::int32_t sub : {0, 1}) {
            const QString &key = sub == 0 ? OffKey : OnKey;
            TGrid *grid = findKindIn(systemList(), Kind, sub);
            if (!grid)
                grid = addSystemGrid(Kind, key, sub, QString());
            if (grid)
                Legend.FindOrAddRow(grid);
        }
    });
}

// Lists the existing patterns of the kind first, then makes sure each given key has one. The texts
// go to newly created patterns only; those found keep theirs.
void TPatternOperation::fillKeyedLegend(TCustomer *Customer, TGridType Kind,
                                        const std::vector<std::pair<QString, QString>> &KeysAndTexts, TSelectedList &Legend)
{
    rebuildLegend(Legend, [&] {
        addRowsOfKind(Customer, Kind, Legend);
        for (const auto &[key, text] : KeysAndTexts) {
            TGrid *grid = Customer ? findIn(Customer->GetGridList(), Kind, key, 0, false) : nullptr;
            if (!grid)
                grid = findIn(systemList(), Kind, key, 0, false);
            if (!grid)
                grid = addSystemGrid(Kind, key, 0, text);
            if (grid)
                Legend.FindOrAddRow(grid);
        }
    });
}

// Customer rows come before system rows. Without a SubType all sub types are taken. It reads the
// lists directly, so patterns still waiting in a bracket are not among them.
void TPatternOperation::addRowsOfKind(TCustomer *Customer, TGridType Kind, TSelectedList &Legend,
                                      std::optional<std::int32_t> SubType)
{
    for (TGridList *list : {Customer ? Customer->GetGridList() : nullptr, systemList()}) {
        if (!list)
            continue;
        const int n = list->GetCount();
        for (int i = 0; i < n; ++i) {
            TGrid *grid = list->GetItems(i);
            if (grid->GetGridType() == Kind && (!SubType || grid->GetSubType() == *SubType))
                Legend.FindOrAddRow(grid);
        }
    }
}

// Pattern of a value for one sub type. When only a system pattern with sub type 0 exists for the
// key, that one is changed: asked for sub type 2, it gets sub type 2 instead of a new pattern
// being made.
TGrid *TPatternOperation::subTypedGrid(TGridObject *Value, TCustomer *Customer, TGridType Kind, std::int32_t SubType)
{
    if (!Value || !Customer)
        return nullptr;
    if (TGrid *own = ownGrid())
        return own;
    const QString key = Value->GetUserID();
    TGrid *grid = findIn(Customer->GetGridList(), Kind, key, SubType, true);
    if (!grid)
        grid = findIn(systemList(), Kind, key, SubType, true);
    if (!grid && SubType != 0) {
        // Patterns stored before the kind had sub types are taken over.
        grid = findIn(systemList(), Kind, key, 0, true);
        if (grid) {
            grid->SetSubType(SubType);
            // The sub type is stored with the list's link row, which only a list write renews.
            grid->SetUpdateOwnerList(true);
            if (TBaseList *owner = grid->GetOwnerList())
                owner->Update();
            // The index knows the pattern under its old sub type only; entering it again lets
            // later look-ups in this bracket find the new one.
            if (m_bracket > 0)
                indexGrid(systemList(), grid);
        }
    }
    if (!grid && !key.isEmpty()) {
        grid = addSystemGrid(Kind, key, SubType, QString());
        // Only a newly created pattern is set on the value; one that was found is just told its
        // value below.
        if (grid)
            Value->SetGrid(grid);
    }
    if (grid)
        grid->SetGridObject(Value);
    return grid;
}

// --- Legend rows ----------------------------------------------------------------------------------

bool TGridLevelList::Holds(const TLevel *Level) const
{
    return std::find(Levels.begin(), Levels.end(), Level) != Levels.end();
}

// Gives the row another pattern and clears the one set on its levels, so that none stays bound to
// a pattern of its own. Levels may contain nullptr. It does not touch a legend's index; for a row
// in a legend use TSelectedList::SetRowGrid.
void TGridLevelList::SetRowGrid(TGridLevelList &Row, TGrid *Grid)
{
    if (Grid == Row.Grid)
        return;
    Row.Grid = Grid;
    for (TLevel *level : Row.Levels)
        if (level)
            level->SetGrid(nullptr);
}

double TGridLevelList::SumAreaNetto(const TGridLevelList &Row)
{
    double sum = 0;
    for (const TLevel *level : Row.Levels)
        if (level)
            sum += level->GetAreaNetto();
    return sum;
}

namespace {
// The item data that names the row an item shows.
constexpr int RowRole = Qt::UserRole + 1;
} // namespace

TSelectedList::TSelectedList(QTreeView *View) : m_model(std::make_unique<QStandardItemModel>())
{
    m_model->setColumnCount(2);
    // The frame that shows the legend names its columns; the model's numbers would show otherwise.
    m_model->setHorizontalHeaderLabels({QString(), QString()});
    SetListView(View);
}

TSelectedList::~TSelectedList()
{
    // The view must let go of the model before m_model is destroyed.
    SetListView(nullptr);
}

void TSelectedList::SetListView(QTreeView *View)
{
    if (View == m_view)
        return;
    // The view is cleared only if it still shows this model; another legend may have taken it over
    // since.
    if (m_view && m_view->model() == m_model.get())
        m_view->setModel(nullptr);
    m_view = View;
    if (m_view)
        m_view->setModel(m_model.get());
}

TGridLevelList *TSelectedList::FindRow(const TGrid *Grid) const
{
    TGridLevelList *const *row = m_rowOfGrid.Find(Grid);
    // A row whose pattern was taken from it (a deleted pattern) no longer answers for it.
    return row && (*row)->Grid == Grid ? *row : nullptr;
}

// The new row is not visible until AddRow or AddAllRows makes its items. Rows are held by
// unique_ptr because the index and the items keep their addresses, which must not move when m_rows
// grows.
TGridLevelList *TSelectedList::FindOrAddRow(TGrid *Grid)
{
    if (TGridLevelList *row = FindRow(Grid))
        return row;
    m_rows.push_back(std::make_unique<TGridLevelList>());
    TGridLevelList *row = m_rows.back().get();
    TGridLevelList::SetRowGrid(*row, Grid);
    // An entry left over from a row whose pattern was taken from it gives way.
    m_rowOfGrid.Erase(Grid);
    m_rowOfGrid.Insert(Grid, row);
    return row;
}

void TSelectedList::SetRowGrid(TGridLevelList &Row, TGrid *Grid)
{
    TGridLevelList::SetRowGrid(Row, Grid);
    // Rare (a pattern edited): the index is made again so that each pattern's first row answers.
    m_rowOfGrid.Clear();
    for (const auto &row : m_rows)
        m_rowOfGrid.Insert(row->Grid, row.get());
}

// Makes the visible items of a row: the key in column 0, the text in column 1. Nothing happens
// without a view or for a row that has lost its pattern.
void TSelectedList::AddRow(TGridLevelList &Row)
{
    if (!m_view || !Row.Grid)
        return;
    auto *key = new QStandardItem;
    auto *text = new QStandardItem;
    switch (Row.Grid->GetGridType()) {
    case TGridType::gtWeekPlanning:
    case TGridType::gtDefault:
    case TGridType::gtActiveInactiveState:
    case TGridType::gtLockUnlockState:
    case TGridType::gtInactive:
        // These patterns have no key of their own worth a column: their key is the text.
        text->setText(Row.Grid->GetUserID());
        break;
    default:
        key->setText(Row.Grid->GetUserID());
        text->setText(Row.Grid->GetText());
        break;
    }
    for (QStandardItem *item : {key, text}) {
        item->setEditable(false);
        // The item carries the row's address, so RowOf finds the row whatever place sorting gives
        // the item.
        item->setData(QVariant::fromValue(quintptr(&Row)), RowRole);
    }
    // Must run before Row.ListItem is set: without an item the image is appended and its index
    // returned, with one the call gives -1.
    const int image = UpdateStateImage(Row);
    if (image >= 0)
        key->setData(QPixmap::fromImage(m_stateImages[std::size_t(image)]), Qt::DecorationRole);
    m_model->appendRow({key, text});
    // Marks the row as shown; AddAllRows passes over it from now on.
    Row.ListItem = key;
}

void TSelectedList::AddAllRows()
{
    for (const auto &row : m_rows)
        if (!row->ListItem)
            AddRow(*row);
}

// The items go first because they carry addresses of the rows; anything reacting to their removal
// still finds those rows alive.
void TSelectedList::Clear()
{
    m_model->removeRows(0, m_model->rowCount());
    m_stateImages.clear();
    m_rows.clear();
    m_rowOfGrid.Clear();
}

// Sorting waits until the update ends and goes by the key as text, so "10" comes before "9". Rows
// added later are appended at the end until the next sort.
void TSelectedList::SetUpdating(bool Value)
{
    LegendUpdating = Value;
    if (!Value && m_view)
        m_model->sort(0);
}

// Switching it off shows the rows held back so far, except during an update. Switching it on
// removes no row already shown.
void TSelectedList::SetUsedOnly(bool Value)
{
    UsedOnly = Value;
    if (!Value && !LegendUpdating)
        AddAllRows();
}

TGridLevelList *TSelectedList::RowOf(const QStandardItem *Item)
{
    return Item ? reinterpret_cast<TGridLevelList *>(Item->data(RowRole).value<quintptr>()) : nullptr;
}

TGridLevelList *TSelectedList::GetSelectedRow() const
{
    if (!m_view || !m_view->selectionModel())
        return nullptr;
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    TGridLevelList *row = RowOf(m_model->itemFromIndex(rows.first()));
    // The address is compared with the rows owned here before anyone uses it, so an unknown one
    // gives nullptr.
    return indexOfRow(row) >= 0 ? row : nullptr;
}

// Searches the model item by item, because after sorting an item's position no longer equals the
// row's place in m_rows.
void TSelectedList::SelectRow(const TGridLevelList *Row)
{
    if (!m_view || !Row)
        return;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        QStandardItem *item = m_model->item(r);
        if (RowOf(item) != Row)
            continue;
        const QModelIndex index = item->index();
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_view->scrollTo(index, QAbstractItemView::EnsureVisible);
        return;
    }
}

// Takes out the first entry found and stops there.
void TSelectedList::RemoveLevel(const TLevel *Level)
{
    for (const auto &row : m_rows) {
        auto it = std::find(row->Levels.begin(), row->Levels.end(), Level);
        if (it != row->Levels.end()) {
            row->Levels.erase(it);
            return;
        }
    }
}

// When no row holds the level, only the current index is cleared and the view repainted.
void TSelectedList::SelectLevelRow(const TLevel *Level)
{
    if (!m_view)
        return;
    m_view->selectionModel()->clearCurrentIndex();
    for (const auto &row : m_rows)
        if (row->Holds(Level)) {
            SelectRow(row.get());
            return;
        }
    m_view->viewport()->update();
}

int TSelectedList::indexOfRow(const TGridLevelList *Row) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].get() == Row)
            return int(i);
    return -1;
}

// A result of 0 or more is the index of a new image the caller still has to put on the item. A
// result of -1 means there is nothing to do: either nothing can be drawn, or the existing item was
// updated here.
int TSelectedList::UpdateStateImage(TGridLevelList &Row)
{
    if (!m_view || !Row.Grid)
        return -1;
    const QImage image = MakeStateImage(Row.Grid->GetBitmap());
    if (!Row.ListItem) {
        m_stateImages.push_back(image);
        return int(m_stateImages.size()) - 1;
    }
    const int position = indexOfRow(&Row);
    if (position >= 0 && std::size_t(position) < m_stateImages.size())
        m_stateImages[std::size_t(position)] = image;
    Row.ListItem->setData(QPixmap::fromImage(image), Qt::DecorationRole);
    return -1;
}

// Draws a 16 x 16 swatch. A bitmap up to 8 wide is cut to 8 x 8 and laid four times, at (0,0),
// (0,8), (8,0) and (8,8); a wider one shows its top left 16 x 16.
QImage TSelectedList::MakeStateImage(const QImage &Bitmap)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter ends with this block, before the image is returned.
        QPainter painter(&image);
        if (!Bitmap.isNull()) {
            if (Bitmap.width() <= 8) {
                const QImage tile = Bitmap.copy(0, 0, 8, 8);
                for (int x : {0, 8})
                    for (int y : {0, 8})
                        painter.drawImage(x, y, tile);
            } else {
                painter.drawImage(0, 0, Bitmap.copy(0, 0, 16, 16));
            }
        }
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // With a one-pixel pen the outline reaches one pixel beyond the given size, so 15 covers
        // the pixels 0 to 15.
        painter.drawRect(0, 0, 15, 15);
    }
    return image;
}

} // namespace kv
