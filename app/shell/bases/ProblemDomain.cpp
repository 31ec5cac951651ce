/*
 * Gives the windows typed access to the facade's lists, links their handlers into the facade's
 * events, sets the mnemonics of buttons and preloads the tables. PreloadTables runs the steps that
 * PreloadSteps builds, in their order; sets come before what belongs to them, because rows find
 * their owner through the set's number. The object steps share tables that the first of them reads
 * and that are dropped when the run ends. A step that is not ready is passed over, and one that
 * throws is shown in a box without stopping the others.
 */
#include "app/shell/bases/ProblemDomain.h"

#include "app/shell/bases/PreloadCleaning.h"

#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/drawings/Fonts.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/SheetCosts.h"
#include "domain/planning/Sheets.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/FurnishTimes.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectRowTables.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/Grids.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/WTSPInfos.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/mapping/ProxyObject.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace kv {

namespace {

// True when Info or one of its ancestors is named Name: lists and objects of areas that come later
// are known here by name only.
bool ClassIsNamed(const TClassInfo *Info, const QString &Name)
{
    // The walk begins with the class itself and ends at the null parent of the root, so a null
    // Info gives false at once.
    for (; Info; Info = Info->Parent)
        if (Info->ClassName == Name)
            return true;
    return false;
}

TBaseList *CheckedByName(TBaseList *List, const QString &Name)
{
    // A null list passes unchecked and is returned as null; the exception is kept for a list that
    // exists but is of another class.
    if (List && !ClassIsNamed(List->ClassType(), Name))
        throw EInvalidCast(QStringLiteral("Invalid class typecast: %1 is no %2").arg(List->ClassName(), Name));
    return List;
}

template <typename T>
T *Checked(TBaseList *List)
{
    // The static cast rests entirely on the name check inside. T has to have a StaticClassInfo of
    // its own: with one inherited from a base class, the check would accept each list derived from
    // that base.
    return static_cast<T *>(CheckedByName(List, T::StaticClassInfo().ClassName));
}

// Sets both domain switches for the lifetime of the guard and clears them however it ends.
auto DomainSwitchesOn()
{
    // The switches are plain flags and are not counted. The guard sets them to false whatever they
    // were before, so a guard inside the scope of another would switch them off for the rest of
    // the outer one. The caller must keep the returned guard in a variable, since a discarded one
    // ends at once.
    dbDoNotInitList = true;
    dbDoNotUpdate = true;
    return OnScopeExit([] {
        dbDoNotInitList = false;
        dbDoNotUpdate = false;
    });
}

} // namespace

// Filled by prepareObjectTables, emptied piece by piece by the object steps and dropped at the end
// of PreloadTables. Rows is declared last and is therefore destroyed before the tables it was
// built from.
struct TProblemDomain::TObjectTables {
    TDataBaseTable Others, Floors, Inventory, Groups, Methods, Freqs, Furnish;
    // The method, frequency and furnish rows as the three object steps share them.
    std::unique_ptr<TObjectRowTables> Rows;
};

TProblemDomain::TProblemDomain(QObject *Owner) : QObject(Owner), m_facade(TPDList::GetInstance()) {}

TProblemDomain::~TProblemDomain()
{
    // The facade outlives every window: a dispatcher left behind would call a freed component.
    if (!m_installed)
        return;
    // When this component's dispatcher is the head of the chain, the handler it had found there is
    // put back and no other component is touched.
    TNeedRecalcEvent &top = m_facade->OnNeedRecalc;
    if (DispatcherOwner(top) == this) {
        top = m_previousRecalc;
        return;
    }
    // Otherwise the component that calls this one is looked for and linked to what this one had
    // called. With A before B before C and B going, A's previous handler becomes C's dispatcher,
    // so A and C go on being called.
    for (TProblemDomain *pd = DispatcherOwner(top); pd; pd = DispatcherOwner(pd->m_previousRecalc))
        if (DispatcherOwner(pd->m_previousRecalc) == this) {
            pd->m_previousRecalc = m_previousRecalc;
            return;
        }
}

// --- Lists ---------------------------------------------------------------------------------------

TBasisSetList *TProblemDomain::GetBasisSetList() { return Checked<TBasisSetList>(m_facade->GetBasisSetList()); }
// As with each getter built on Checked, the result is null when the facade has no such list, and
// the caller has to test for it.
TCalendarProfileList *TProblemDomain::GetCalendarProfileList()
{
    return Checked<TCalendarProfileList>(m_facade->GetCalendarProfileList());
}
TCeilingObjectSetList *TProblemDomain::GetCeilingObjectSetList()
{
    return Checked<TCeilingObjectSetList>(m_facade->GetCeilingObjectSetList());
}
TSystemFontList *TProblemDomain::GetSystemFontList() { return Checked<TSystemFontList>(m_facade->GetSystemFontList()); }
TDefaultRoomTextsList *TProblemDomain::GetDefaultRoomTextsList()
{
    return Checked<TDefaultRoomTextsList>(m_facade->GetDefaultRoomTextsList());
}
TFloorObjectSetList *TProblemDomain::GetFloorObjectSetList()
{
    return Checked<TFloorObjectSetList>(m_facade->GetFloorObjectSetList());
}
TSystemGridList *TProblemDomain::GetSystemGridList() { return Checked<TSystemGridList>(m_facade->GetSystemGridList()); }
TInventoryObjectSetList *TProblemDomain::GetInventoryObjectSetList()
{
    return Checked<TInventoryObjectSetList>(m_facade->GetInventoryObjectSetList());
}
TLevelList *TProblemDomain::GetLevelList() { return Checked<TLevelList>(m_facade->GetLevelList()); }
TOutdoorObjectSetList *TProblemDomain::GetOutdoorObjectSetList()
{
    return Checked<TOutdoorObjectSetList>(m_facade->GetOutdoorObjectSetList());
}
TSuppTimeObjectSetList *TProblemDomain::GetSuppTimeObjectSetList()
{
    return Checked<TSuppTimeObjectSetList>(m_facade->GetSuppTimeObjectSetList());
}
TWallObjectSetList *TProblemDomain::GetWallObjectSetList()
{
    return Checked<TWallObjectSetList>(m_facade->GetWallObjectSetList());
}
TWindowObjectSetList *TProblemDomain::GetWindowObjectSetList()
{
    return Checked<TWindowObjectSetList>(m_facade->GetWindowObjectSetList());
}
TPeriodProfileList *TProblemDomain::GetPeriodProfileList()
{
    return Checked<TPeriodProfileList>(m_facade->GetPeriodProfileList());
}
TProgramKeyList *TProblemDomain::GetProgramKeyList() { return Checked<TProgramKeyList>(m_facade->GetProgramKeyList()); }
TProgramCodeList *TProblemDomain::GetProgramCodeList() { return Checked<TProgramCodeList>(m_facade->GetProgramCodeList()); }
TInvestmentList *TProblemDomain::GetInvestmentList() { return Checked<TInvestmentList>(m_facade->GetInvestmentList()); }
TMaterialList *TProblemDomain::GetMaterialList() { return Checked<TMaterialList>(m_facade->GetMaterialList()); }
TSalaryList *TProblemDomain::GetSalaryList() { return Checked<TSalaryList>(m_facade->GetSalaryList()); }
TVariableList *TProblemDomain::GetVariableList() { return Checked<TVariableList>(m_facade->GetVariableList()); }
TResultFieldList *TProblemDomain::GetResultFieldList() { return Checked<TResultFieldList>(m_facade->GetResultFieldList()); }
TMasterSystemSheetList *TProblemDomain::GetMasterSystemSheetList()
{
    return Checked<TMasterSystemSheetList>(m_facade->GetMasterSystemSheetList());
}
TUserList *TProblemDomain::GetUserList() { return Checked<TUserList>(m_facade->GetUserList()); }
THygienicRoomTypeList *TProblemDomain::GetHygienicRoomTypeList()
{
    return Checked<THygienicRoomTypeList>(m_facade->GetHygienicRoomTypeList());
}
// The five getters from here on return the list as a TBaseList after a check of its class by name,
// so their signatures need no concrete list type.
TBaseList *TProblemDomain::GetPersonnelList()
{
    return CheckedByName(m_facade->GetPersonnelList(), QStringLiteral("TPersonnelList"));
}
TBaseList *TProblemDomain::GetTeamList() { return CheckedByName(m_facade->GetTeamList(), QStringLiteral("TTeamList")); }
TBaseList *TProblemDomain::GetInstructionList()
{
    return CheckedByName(m_facade->GetInstructionList(), QStringLiteral("TInstructionList"));
}
TBaseList *TProblemDomain::GetReportDrawingList()
{
    return CheckedByName(m_facade->GetReportDrawingList(), QStringLiteral("TReportDrawingList"));
}
TBaseList *TProblemDomain::GetSectionLayoutList()
{
    return CheckedByName(m_facade->GetSectionLayoutList(), QStringLiteral("TSectionLayoutList"));
}

TCustomer *TProblemDomain::GetDefaultCustomer()
{
    TBaseObject *customer = m_facade->GetDefaultCustomer();
    // A missing default customer is returned as null; an object of a class outside TCustomer
    // throws before the static cast could turn it into a wrong pointer.
    if (customer && !customer->InheritsFrom(TCustomer::StaticClassInfo()))
        throw EInvalidCast(QStringLiteral("Invalid class typecast: the default customer is a %1").arg(customer->ClassName()));
    return static_cast<TCustomer *>(customer);
}

ICollector *TProblemDomain::GetCollector()
{
    // The first collector obtained is kept for later calls. A null answer is not kept in effect,
    // as the next call asks again.
    if (!m_collector)
        m_collector = TCollectorFactory::GetCollector();
    return m_collector;
}

void TProblemDomain::ConfirmCommands() { m_facade->GetCommandList().Confirm(); }

bool TProblemDomain::AddToGlobalList(TBaseObject *Obj)
{
    // False means that the object went into no list: it is null, its class matches none of the
    // names, or the facade has no list of the matching kind.
    if (!Obj)
        return false;
    // Tested in this order: a class derived from two of them goes to the first.
    static const std::pair<const char *, TGlobalListKind> order[] = {
        {"TCalendarProfile", TGlobalListKind::glCalendarProfile},
        {"TPeriodProfile", TGlobalListKind::glPeriodProfile},
        {"TSystemFont", TGlobalListKind::glSystemFont},
        {"TProgramCode", TGlobalListKind::glProgramCode},
        {"TBasisSet", TGlobalListKind::glBasisSet},
        {"TInstruction", TGlobalListKind::glInstruction},
        {"TPersonnel", TGlobalListKind::glPersonnel},
        {"TTeam", TGlobalListKind::glTeam},
        {"TGrid", TGlobalListKind::glSystemGrid},
        {"TDefaultRoomTexts", TGlobalListKind::glDefaultRoomTexts},
        {"TResultField", TGlobalListKind::glResultField},
        {"TMasterSystemSheet", TGlobalListKind::glMasterSystemSheet},
        {"TVariable", TGlobalListKind::glVariable},
        {"TSalary", TGlobalListKind::glSalary},
        {"TInvestment", TGlobalListKind::glInvestment},
        {"TMaterial", TGlobalListKind::glMaterial},
        {"TLevel", TGlobalListKind::glLevel},
        {"TSectionLayout", TGlobalListKind::glSectionLayout},
        {"TProgramKey", TGlobalListKind::glProgramKey},
        {"TReportDrawing", TGlobalListKind::glReportDrawing},
        {"TInventoryObjectSet", TGlobalListKind::glInventoryObjectSet},
        {"TFloorObjectSet", TGlobalListKind::glFloorObjectSet},
        {"TWallObjectSet", TGlobalListKind::glWallObjectSet},
        {"TCeilingObjectSet", TGlobalListKind::glCeilingObjectSet},
        {"TWindowObjectSet", TGlobalListKind::glWindowObjectSet},
        {"TSuppTimeObjectSet", TGlobalListKind::glSuppTimeObjectSet},
        {"TOutdoorObjectSet", TGlobalListKind::glOutdoorObjectSet},
    };
    // Ancestors are matched too, so an object of a derived class goes to the list of its base. The
    // first match decides for good: when its list is missing, the names after it are not tried.
    for (const auto &[name, kind] : order)
        if (ClassIsNamed(Obj->ClassType(), QLatin1String(name))) {
            TBaseList *list = m_facade->GetList(kind);
            if (!list)
                return false;
            list->Add(Obj, true);
            return true;
        }
    return false;
}

std::vector<TObject *> TProblemDomain::GetSelectedObjects()
{
    std::vector<TObject *> list;
    // The control that has the keyboard focus at this moment decides whose selection is returned.
    // Code that moves the focus, by opening a dialog for instance, has to ask before it does so.
    GetCollector()->ObserverGetSelected(QApplication::focusWidget(), &list);
    return list;
}

TObject *TProblemDomain::FirstSelectedObject()
{
    const std::vector<TObject *> list = GetSelectedObjects();
    return list.empty() ? nullptr : list.front();
}

const TClassInfo *TProblemDomain::GetObserverClass(QObject *Control, const TClassInfo *Class)
{
    return GetCollector()->ObserverGetClass(Control, Class);
}

// --- Accelerators --------------------------------------------------------------------------------

QString TProblemDomain::AcceleratedText(const QString &Text, QString &Used)
{
    // Qt writes a literal ampersand as "&&"; the mnemonic is the first single one.
    QString text;
    // Works in two passes, first taking out the old mnemonic and then choosing a new one. With "S"
    // already in Used, "&Save && Close" becomes "Save && Close" in the first pass; the second
    // refuses the S, takes the a, returns "S&ave && Close" and adds "A" to Used.
    bool removed = false;
    for (int i = 0; i < Text.size(); ++i) {
        if (Text[i] == QLatin1Char('&')) {
            if (i + 1 < Text.size() && Text[i + 1] == QLatin1Char('&')) {
                text += QStringLiteral("&&");
                ++i;
                continue;
            }
            // Just the first single ampersand is dropped. A later one stays in the text, and the
            // second pass steps over it together with the character that follows.
            if (!removed) {
                removed = true;
                continue;
            }
        }
        text += Text[i];
    }
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) { // a literal "&&"
            ++i;
            continue;
        }
        // Only the letters A to Z can be chosen. A text without a free one, such as a text made of
        // digits, comes back without a mnemonic even if it had one before.
        const QChar upper = text[i].toUpper();
        if (upper < QLatin1Char('A') || upper > QLatin1Char('Z') || Used.contains(upper))
            continue;
        // Letters are recorded in upper case, so "a" and "A" are one letter.
        Used += upper;
        text.insert(i, QLatin1Char('&'));
        break;
    }
    return text;
}

// Used is passed by value on purpose of the recursion: letters taken by the buttons at one level
// are known to the later siblings and to what lies below those, but letters taken inside a child
// do not come back up. Buttons in two neighbouring group boxes can thus get the same letter.
void TProblemDomain::AssignAccelerators(QObject *Component, QString Used)
{
    if (!Component)
        return;
    for (QObject *child : Component->children()) {
        if (auto *button = qobject_cast<QAbstractButton *>(child)) {
            const QString text = AcceleratedText(button->text(), Used);
            if (text != button->text())
                button->setText(text);
        }
        AssignAccelerators(child, Used);
    }
}

// --- Events --------------------------------------------------------------------------------------

void TProblemDomain::TRecalcDispatcher::operator()(TObject *Sender, TObject *Obj) const
{
    // Copies: a handler may set the events again while it runs.
    const TNeedRecalcEvent previous = Owner->m_previousRecalc;
    const TNeedRecalcEvent own = Owner->m_onNeedRecalc;
    // The handler found at installation runs before the component's own. As each dispatcher does
    // the same, components that set their events in the order A, B are also called in the order A,
    // B.
    if (previous)
        previous(Sender, Obj);
    if (own)
        own(Sender, Obj);
}

TProblemDomain *TProblemDomain::DispatcherOwner(const TNeedRecalcEvent &Event)
{
    // target() gives null for an empty event and for a callable of another type. A null result
    // therefore marks the end of the dispatchers, and the walks along the chain stop on it.
    const auto *dispatcher = Event.target<TRecalcDispatcher>();
    return dispatcher ? dispatcher->Owner : nullptr;
}

bool TProblemDomain::InRecalcChain() const
{
    for (TProblemDomain *pd = DispatcherOwner(m_facade->OnNeedRecalc); pd; pd = DispatcherOwner(pd->m_previousRecalc))
        if (pd == this)
            return true;
    return false;
}

void TProblemDomain::SetOnNeedRecalc(TNeedRecalcEvent Event)
{
    // Once this component's dispatcher is in the facade's chain, setting the event again only
    // replaces the event: taking the chain's head as the previous handler would close a loop.
    if (!InRecalcChain()) {
        // The head has to be saved before it is replaced. When A and then B set their events, the
        // facade calls B's dispatcher, which calls A's, which calls the handler that was there at
        // first. The flag tells the destructor that there is a dispatcher to take out.
        m_previousRecalc = m_facade->OnNeedRecalc;
        m_facade->OnNeedRecalc = TRecalcDispatcher{this};
        m_installed = true;
    }
    // Done in both cases. An empty event is allowed: the dispatcher then stays in the chain and
    // merely passes the call on to the previous handler.
    m_onNeedRecalc = std::move(Event);
}

void TProblemDomain::SetOnSearchMatchEvent(TSearchMatchEvent Event)
{
    // The member takes its copy first because the move in the next statement may leave Event
    // empty. Unlike the recalculation event, the three search events form no chain: what is set
    // here replaces the facade's handler, so the component that set it last is the one called.
    m_onSearchMatch = Event;
    m_facade->OnSearchMatchEvent = std::move(Event);
}

void TProblemDomain::SetOnSearchFilterAsTextSingleLineEvent(TSearchFilterAsTextEvent Event)
{
    m_onSearchSingleLine = Event;
    m_facade->OnSearchFilterAsTextSingleLineEvent = std::move(Event);
}

void TProblemDomain::SetOnSearchFilterAsTextMultiLineEvent(TSearchFilterAsTextEvent Event)
{
    m_onSearchMultiLine = Event;
    m_facade->OnSearchFilterAsTextMultiLineEvent = std::move(Event);
}

// --- Preload -------------------------------------------------------------------------------------

void TProblemDomain::preloadList(TGlobalListKind Kind)
{
    TBaseList *list = m_facade->GetList(Kind);
    if (!list)
        throw EZVRException(QStringLiteral("The list is not available."));
    // The count itself is dropped. Asking for it is all the step does, so a list that fills itself
    // on first use does it here.
    list->GetCount();
}

void TProblemDomain::preloadObjectSets(TGlobalListKind Kind)
{
    TBaseList *list = m_facade->GetList(Kind);
    if (!list)
        throw EZVRException(QStringLiteral("The list is not available."));
    // An entry that is no object set would make SetOfType answer null, and the cleaning takes that
    // for a row without a set. Such an entry, or a null one, is therefore reported here.
    for (int i = 0; i < list->GetCount(); ++i)
        if (!list->GetItem(i) || !list->GetItem(i)->InheritsFrom(TObjectBaseSet::StaticClassInfo()))
            throw EInvalidCast(QStringLiteral("Invalid class typecast: an object set list holds another object"));
}

int TProblemDomain::RepairDrawingStates()
{
    // With a SQL Server connection the repair runs whoever else is online; with another connection
    // only when this user is alone. Otherwise nothing is read or changed and the answer is 0.
    if (!aloneOnline() && CurrConnectionType != TConnectionType::ctSQLServer)
        return 0;
    TProxyBase *levels = m_facade->GetProxy(TLevel::StaticClassInfo());
    if (!levels)
        return 0;
    TDataBaseTable table;
    try {
        // "Levels" is the table of two mappers, and a new database gets the drawing's columns only
        // when the drawing's mapper first verifies it: both verify before the select reads them.
        for (const TClassInfo *Class : {&TLevel::StaticClassInfo(), &TLevelDrawing::StaticClassInfo()})
            if (auto *mapper = dynamic_cast<TProxyObject *>(findMapper(*Class)))
                mapper->GetDataManager().GetDataSet(mapper);
        levels->SelectAllWhere(
            QString(),
            QStringLiteral("(\"Levels\".CAD is NULL) and (\"Levels\".DrawingDataExist <> 1)\r\nOrder by \"Levels\".IDX"),
            table);
    } catch (const std::exception &) {
        return 0; // nothing to repair this time
    }
    const int column = table.FieldIndexByName(QStringLiteral("IDX"));
    // Without this test an empty selection would lead to an update with nothing between the
    // parentheses of its IDX list.
    if (column < 0 || table.RowCount() == 0)
        return 0;
    // The list is joined from integers only. The column to set stays unqualified: SQLite and
    // PostgreSQL take no table name there.
    QStringList idx;
    idx.reserve(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row)
        idx << QString::number(table.GetFieldAsInteger(row, column));
    // This stands outside the try block above: a failing selection ends quietly with 0, whereas an
    // exception from the update reaches the caller.
    levels->DirectSQLStatement(QStringLiteral("Update \"Levels\"\r\nSet DrawingDataExist = 1\r\nWhere \"Levels\".IDX in (")
                               + idx.join(QLatin1Char(',')) + QLatin1Char(')'));
    // This is the number of rows selected for the repair, not a number reported by the database.
    return table.RowCount();
}

void TProblemDomain::preloadScratchTable(const TClassInfo &Class, const QString &Where, TScratchTable Table)
{
    // The table belongs to the facade and outlasts the step. It is cleared before the mapper is
    // looked up, so a missing mapper, which throws, leaves an empty table and not the rows of an
    // earlier run.
    TDataBaseTable &table = m_facade->GetDataBaseTable(Table);
    table.Clear();
    mapperOf(Class).SelectAllWhere(QString(), Where, table);
}

void TProblemDomain::preloadLevelParents()
{
    TProxyBase *levels = m_facade->GetProxy(TLevel::StaticClassInfo());
    if (!levels)
        throw EZVRException(QStringLiteral("There is no mapper for the levels."));
    TLevelList::ReadLevelParents(*levels, m_facade->GetDataBaseTable(TScratchTable::sctLevelParents));
}

TBaseList *TProblemDomain::objectSetList(TObjectType Type)
{
    switch (Type) {
    case TObjectType::otInventory: return m_facade->GetInventoryObjectSetList();
    case TObjectType::otFloor: return m_facade->GetFloorObjectSetList();
    case TObjectType::otWall: return m_facade->GetWallObjectSetList();
    case TObjectType::otCeiling: return m_facade->GetCeilingObjectSetList();
    case TObjectType::otSuppTime: return m_facade->GetSuppTimeObjectSetList();
    case TObjectType::otWindow: return m_facade->GetWindowObjectSetList();
    case TObjectType::otOutdoor: return m_facade->GetOutdoorObjectSetList();
    default: return nullptr;
    }
}

TObjectBaseSet *TProblemDomain::SetOfType(std::int32_t SetID, int ObjectType)
{
    // ObjectType comes from a table row and can be any number, so the range is tested before the
    // cast to the enumeration. Outside 1 to 7 no list is asked and the answer is null, as it is
    // for an unknown set.
    TBaseList *list = ObjectType >= 1 && ObjectType <= 7 ? objectSetList(TObjectType(ObjectType)) : nullptr;
    return list ? dynamic_cast<TObjectBaseSet *>(list->GetItemByID(SetID, true)) : nullptr;
}

TObjectBaseSet *TProblemDomain::SetOfRow(std::int32_t SetID)
{
    // For rows that are read without an object type. The types are tried from 1 to 7 and the first
    // list that knows the number wins, so the answer is definite only while a number belongs to
    // sets of one type.
    for (int type : {1, 2, 3, 4, 5, 6, 7})
        if (TObjectBaseSet *set = SetOfType(SetID, type))
            return set;
    return nullptr;
}

bool TProblemDomain::aloneOnline()
{
    TUserList *users = GetUserList();
    // A missing user list and a count of 0 both mean "not alone". In doubt the cleaning thus works
    // in memory and leaves the database as it is.
    return users && users->OnlineCount() == 1;
}

TProxyBase *TProblemDomain::findMapper(const TClassInfo &Class)
{
    // The objects find their mappers in the process's list; the facade's is the same in a program.
    if (TProxyListBase *list = ProcessProxyList())
        return list->GetProxy(&Class);
    // Reached only when the process has no list. If it has one that lacks the class, the answer
    // above is null and the facade is not asked.
    return m_facade->GetProxy(Class);
}

bool TProblemDomain::listReady(TGlobalListKind Kind)
{
    // A list whose area has not registered it, or whose table has no mapper yet, belongs to an
    // area still to come.
    TBaseList *list = m_facade->GetList(Kind);
    // A list that is not persistent is ready without a mapper. For the others the mapper is looked
    // up by the class of the list itself, not by that of its items.
    return list && (!list->GetPersistent() || findMapper(*list->ClassType()));
}

TProxyBase &TProblemDomain::mapperOf(const TClassInfo &Class)
{
    TProxyBase *mapper = findMapper(Class);
    if (!mapper)
        throw EZVRException(QStringLiteral("There is no mapper for %1.").arg(Class.ClassName));
    return *mapper;
}

namespace {

// The set of a row, for the cleaning passes and the loaders: the columns are looked up once per
// table layout, and the rows, sorted by set, ask again and again for the same set (the set lists
// do not change while a step runs).
class TRowSets {
public:
    TRowSets(TProblemDomain &Domain, bool ByType) : m_domain(&Domain), m_byType(ByType) {}

    TObjectBaseSet *operator()(const TDataBaseTable &Table, int Row)
    {
        // The address of the table is not enough to trust the remembered columns: Clean refills
        // the same table object or assigns a new content to it between passes.
        if (!sameLayout(Table)) {
            m_table = &Table;
            m_fields = Table.FieldCount();
            m_setColumn = Table.FieldIndexByName(QStringLiteral("SetID"));
            m_typeColumn = m_byType ? Table.FieldIndexByName(QStringLiteral("ObjectType")) : -1;
        }
        const std::int32_t id = Table.GetFieldAsInteger(Row, m_setColumn);
        const int type = m_byType ? Table.GetFieldAsInteger(Row, m_typeColumn) : 0;
        // The flag forces the first lookup even if that row has number 0 and type 0, the values
        // the members start with. After that, 500 successive rows of one set cost one lookup. A
        // null answer is remembered like any other, so a run of rows without a set is cheap too.
        if (!m_known || id != m_id || type != m_type) {
            m_set = m_byType ? m_domain->SetOfType(id, type) : m_domain->SetOfRow(id);
            m_known = true;
            m_id = id;
            m_type = type;
        }
        return m_set;
    }

private:
    bool sameLayout(const TDataBaseTable &Table) const
    {
        auto named = [&Table](int Column, const char *Name) {
            return Column >= 0 && Table.Field(Column).Name == QLatin1String(Name);
        };
        // The field count is compared before the names, so the remembered column numbers still lie
        // inside the table when Field is called with them. A column that was not found fails this
        // test and is looked up again with the next row.
        return &Table == m_table && Table.FieldCount() == m_fields && named(m_setColumn, "SetID") &&
               (!m_byType || named(m_typeColumn, "ObjectType"));
    }

    TProblemDomain *m_domain;
    bool m_byType;
    const TDataBaseTable *m_table = nullptr;
    int m_fields = -1, m_setColumn = -1, m_typeColumn = -1;
    bool m_known = false;
    std::int32_t m_id = 0;
    int m_type = 0;
    TObjectBaseSet *m_set = nullptr;
};

} // namespace

void TProblemDomain::preloadObjectSetMethods()
{
    // The same resolver serves the cleaning and the loop below. It goes by number and type
    // together, as the rows of this table carry both.
    const TSetOfRow setOf = TRowSets(*this, true);
    TDataBaseTable table;
    TPreloadCleaner::Clean(mapperOf(TMethod::StaticClassInfo()), QStringLiteral("Methods"),
                           QStringLiteral("SetID >= 0\r\nOrder by ObjectType, SetID, ID"), TCleanKind::ckMethods, setOf,
                           aloneOnline(), table);
    // Switched on only after Clean has returned, so the selections and deletions run without the
    // switches and just the building of the objects runs with them.
    const auto switches = DomainSwitchesOn();
    for (int row = 0; row < table.RowCount(); ++row)
        if (TObjectBaseSet *set = setOf(table, row))
            set->GetMethodList()->AddMethodFromDbTable(table, row);
}

void TProblemDomain::preloadObjectSetFreqProfiles()
{
    // These rows are sorted and compared without an object type, so the set is sought by its
    // number alone among the seven kinds of object sets.
    const TSetOfRow setOf = TRowSets(*this, false);
    TDataBaseTable table;
    TPreloadCleaner::Clean(mapperOf(TWallFreq::StaticClassInfo()), QStringLiteral("ObjectFreqProfiles"),
                           QStringLiteral("SetID >= 0\r\nOrder by SetID, ID"), TCleanKind::ckFreqProfiles, setOf,
                           aloneOnline(), table);
    const auto switches = DomainSwitchesOn();
    for (int row = 0; row < table.RowCount(); ++row)
        if (TObjectBaseSet *set = setOf(table, row))
            set->GetFreqProfileList()->AddFreqProfileFromDbTable(table, nullptr, row);
}

namespace {

const QString CRLF = QStringLiteral("\r\n");

int Column(const TDataBaseTable &Table, const char *Name) { return Table.FieldIndexByName(QString::fromLatin1(Name)); }

// The rows of Class whose IDX Source lists in Field, through Mapper; nothing when it lists none.
void SelectListed(TProxyBase &Mapper, const TDataBaseTable &Source, const char *Field, TDataBaseTable &Table)
{
    // Cleared first, so that a Source naming no rows leaves an empty table instead of old rows.
    // The select is then left out, since "IDX in ()" with nothing inside is not standard SQL.
    Table.Clear();
    const QString idx = Source.MakeIDXListStr(QString::fromLatin1(Field));
    if (!idx.isEmpty())
        Mapper.SelectAllWhere(QString(), QStringLiteral("IDX in (") + idx + QLatin1Char(')') + CRLF + QStringLiteral("Order by IDX"),
                              Table);
}

// Every object whose set is not one of its own type.
QString OrphanObjectsStatement()
{
    // Builds seven conditions, joins them with "or" and negates the whole. An object of type 2
    // whose SetID is the number of a type 3 set meets none of them and goes, and so does an object
    // of type 9. The second arg fills both places marked %2.
    QStringList conditions;
    for (int type = 1; type <= 7; ++type)
        conditions << QStringLiteral("((SetID in (Select %1 From \"ObjectSets\" Where ObjectType = %2)) and (ObjectType = %2))")
                          .arg(type == 1 ? QStringLiteral("IDX") : QStringLiteral("idx"))
                          .arg(type);
    return QStringLiteral("Delete from \"Objects\"") + CRLF + QStringLiteral("Where not (") +
           conditions.join(QStringLiteral(" or") + CRLF + QString(11, QLatin1Char(' '))) + QLatin1Char(')');
}

} // namespace

TBasisSet *TProblemDomain::basisSetOfRow(const TDataBaseTable &Table, int Row)
{
    TBaseList *sets = m_facade->GetBasisSetList();
    // Null when there is no list of basis sets, when the number is unknown or when the entry is of
    // another class; the loaders pass over such a row.
    return sets ? dynamic_cast<TBasisSet *>(sets->GetItemByID(Table.GetFieldAsInteger(Row, Column(Table, "SetID")), true))
                : nullptr;
}

void TProblemDomain::preloadSystemGrids()
{
    TDataBaseTable grids, links;
    mapperOf(TSystemGrid::StaticClassInfo()).SelectAllWhere(QString(), QStringLiteral("IDX >= 0") + CRLF + QStringLiteral("Order by IDX"), grids);
    mapperOf(TSystemGridList::StaticClassInfo())
        .SelectAllWhere(QString(), QStringLiteral("GridIDX >= 0") + CRLF + QStringLiteral("Order by GridIDX"), links);
    // Without link rows no grid would be added, so the method ends before the list is even
    // fetched.
    if (links.RowCount() == 0)
        return;
    if (auto *list = GetSystemGridList())
        list->AddSystemGridFromDbTable(links, grids);
}

void TProblemDomain::prepareObjectTables()
{
    // The tables are created before anything that can fail. If a part throws, the object steps
    // still find them and work with what was read up to then, while the tables of the later parts
    // are empty.
    m_objectTables = std::make_unique<TObjectTables>();
    TObjectTables &t = *m_objectTables;
    const bool alone = aloneOnline();
    const TSetOfRow setOfType = TRowSets(*this, true);
    const TSetOfRow setOfRow = TRowSets(*this, false);
    // Runs one part and replaces its exception by a message that names the part; the text of the
    // first exception is not carried along. The new exception leaves prepareObjectTables, so the
    // parts after a failed one are not run.
    auto part = [](const char *Problem, const std::function<void()> &Run) {
        try {
            Run();
        } catch (const std::exception &) {
            throw EZVRException(QStringLiteral("There is a problem loading %1").arg(QLatin1String(Problem)) + CRLF +
                                QStringLiteral("Please restart the software and try again"));
        }
    };
    TProxyBase &objects = mapperOf(TWallObject::StaticClassInfo());
    // Without others online the orphans go from the database; otherwise the cleaning below only
    // leaves them out (their set is missing).
    if (alone)
        objects.DirectSQLStatement(OrphanObjectsStatement());
    const QString order = CRLF + QStringLiteral("Order by ObjectType, SetID, ID");
    part("Objects From Wall Table", [&] {
        // The five types other than inventory (1) and floor (2) share one selection, which
        // preloadObjects reads as its last part.
        TPreloadCleaner::Clean(objects, QStringLiteral("Objects"), QStringLiteral("SetID >= 0 and ObjectType in (3, 4, 6, 7, 5)") + order,
                               TCleanKind::ckObjects, setOfType, alone, t.Others);
    });
    part("Objects From Floor Table", [&] {
        TPreloadCleaner::Clean(mapperOf(TFloorObject::StaticClassInfo()), QStringLiteral("Objects"),
                               QStringLiteral("SetID >= 0 and ObjectType = 2") + order, TCleanKind::ckObjects, setOfType, alone,
                               t.Floors);
    });
    part("Objects From Inventory Table", [&] {
        TPreloadCleaner::Clean(mapperOf(TInventoryObject::StaticClassInfo()), QStringLiteral("Objects"),
                               QStringLiteral("SetID >= 0 and ObjectType = 1") + order, TCleanKind::ckObjects, setOfType, alone,
                               t.Inventory);
    });
    part("Objects From Inventory Group Table", [&] {
        // Group rows are not cleaned. Those without a set stay in the table and are passed over by
        // preloadObjectGroups.
        mapperOf(TInventoryGroupList::StaticClassInfo())
            .SelectAllWhere(QString(), QStringLiteral("SetID >= 0") + CRLF + QStringLiteral("Order by SetID, ObjectGrpID, ObjectID"), t.Groups);
        // Sorted here as well, so that the order does not depend on how the database collates
        // texts.
        t.Groups.SortDBTable(QStringLiteral("SetID"), QStringLiteral("ObjectGrpID"), QStringLiteral("ObjectID"));
    });
    part("Methods From Object Methods Table", [&] {
        TPreloadCleaner::Clean(mapperOf(TObjectMethod::StaticClassInfo()), QStringLiteral("ObjectMethods"),
                               QStringLiteral("SetID >= 0") + CRLF + QStringLiteral("Order by SetID, ObjectID, MethodID, IDX"),
                               TCleanKind::ckObjectMethods, setOfRow, alone, t.Methods);
    });
    part("Frequencies From Object Frequencies Table", [&] {
        TPreloadCleaner::Clean(mapperOf(TObjectFreqList::StaticClassInfo()), QStringLiteral("ObjectFreqs"),
                               QStringLiteral("SetID >= 0") + CRLF + QStringLiteral("Order by SetID, ObjectID, MethodID, FreqProfileID"),
                               TCleanKind::ckObjectFreqs, setOfRow, alone, t.Freqs);
    });
    // This selection is not wrapped as a part: its exception goes out with its own text. It comes
    // last, so the other tables are already filled if it fails.
    mapperOf(TFurnishTime1::StaticClassInfo()).SelectAllWhere(QString(), QStringLiteral("IDX > 0") + CRLF + QStringLiteral("Order by IDX"), t.Furnish);
}

void TProblemDomain::preloadObjects(int Part)
{
    if (Part == 0) {
        // The tables are read once for the four object steps; a failing part has shown its box.
        try {
            // An exception is shown here and goes no further. The step therefore continues with
            // the tables that could be read and counts as done in PreloadTables.
            prepareObjectTables();
        } catch (const std::exception &e) {
            ShowErrorBox(QStringLiteral("Error Loading ObjectSet Objects") + CRLF + CRLF + QString::fromUtf8(e.what()));
        }
    }
    // There are no tables when part 0 has not run in this preload, because PreloadTables drops
    // them at its end. The later parts then do nothing.
    if (!m_objectTables)
        return;
    TObjectTables &t = *m_objectTables;
    if (!t.Rows) {
        // Built by the first part that comes here and used by the parts after it. The identity
        // maps are reserved at the same moment, since the row counts are complete only until the
        // first part clears its table.
        t.Rows = std::make_unique<TObjectRowTables>(t.Methods, t.Freqs, t.Furnish);
        reserveIdentityMaps(t);
    }
    // Part 0 stands for the floor objects, 1 for the inventory and 2 for the rest, in the order in
    // which PreloadSteps lists them.
    TDataBaseTable &rows = Part == 0 ? t.Floors : Part == 1 ? t.Inventory : t.Others;
    const auto switches = DomainSwitchesOn();
    TRowSets setOf(*this, true);
    for (int row = 0; row < rows.RowCount(); ++row) {
        TObjectBaseSet *set = setOf(rows, row);
        if (TCustomObjectList *list = set ? set->GetObjectList() : nullptr)
            list->AddObjectFromDbTable(rows, *t.Rows, row);
    }
    // Each object table is read by its step alone, the method, frequency and furnish rows by the
    // three object steps: what has been read goes at once rather than with the group rows.
    rows.Clear();
    // The shared rows must last until the third part has read them. Rows goes before the tables it
    // was built from are cleared. The group table is spared, as the step for the object groups
    // still needs it.
    if (Part == 2) {
        t.Rows.reset();
        for (TDataBaseTable *table : {&t.Floors, &t.Inventory, &t.Methods, &t.Freqs, &t.Furnish})
            table->Clear();
    }
}

void TProblemDomain::reserveIdentityMaps(const TObjectTables &Tables)
{
    // The identity maps take every row read: grown once to their size rather than step by step.
    auto reserve = [this](const TClassInfo &Class, int Rows) {
        // A mapper that is missing or of another kind is passed over. That changes no result, as
        // the reservation merely saves the map from growing while it is filled.
        if (auto *mapper = dynamic_cast<TProxyObject *>(findMapper(Class)); mapper && Rows > 0)
            mapper->GetObjectList().Reserve(std::size_t(Rows));
    };
    // Objects of the three tables are counted together for the wall object's mapper: 300 others,
    // 200 floor and 500 inventory objects reserve 1000 places.
    reserve(TWallObject::StaticClassInfo(), Tables.Others.RowCount() + Tables.Floors.RowCount() + Tables.Inventory.RowCount());
    reserve(TObjectMethod::StaticClassInfo(), Tables.Methods.RowCount());
    reserve(TObjectFreq::StaticClassInfo(), Tables.Freqs.RowCount());
}

void TProblemDomain::preloadObjectGroups()
{
    // Stands after the three object steps in the list, so the object lists of the sets are filled
    // when the group rows are added to them. Without the shared tables there is nothing to read.
    if (!m_objectTables)
        return;
    TDataBaseTable &groups = m_objectTables->Groups;
    const auto switches = DomainSwitchesOn();
    TRowSets setOf(*this, false);
    for (int row = 0; row < groups.RowCount(); ++row) {
        TObjectBaseSet *set = setOf(groups, row);
        if (TCustomObjectList *list = set ? set->GetObjectList() : nullptr)
            list->AddGroupObjectFromDbTable(groups, list, set->GetObjectType(), row);
    }
}

// The loaders from here down to the basis models take the same course: select what is needed, turn
// the switches on, then hand each row to its basis set. A row whose set is not found is passed
// over and stays in the database, as no cleaning runs here.
void TProblemDomain::preloadRoomGroups()
{
    TDataBaseTable groups, supplements;
    mapperOf(TRoomGrp::StaticClassInfo()).SelectAllWhere(QString(), QStringLiteral("SetID >= 0") + CRLF + QStringLiteral("Order by SetID, ID"), groups);
    // Called once for the whole selection of groups; each group is then added with the same
    // supplement table at hand.
    TWTSPInfo::CheckAndLoadWTSPInfoDBTable(groups, supplements);
    const auto switches = DomainSwitchesOn();
    for (int row = 0; row < groups.RowCount(); ++row)
        if (TBasisSet *set = basisSetOfRow(groups, row))
            set->GetRoomGrpList()->AddRoomGroupFromDbTable(groups, supplements, nullptr, row);
}

void TProblemDomain::preloadQualityProfiles()
{
    TDataBaseTable profiles;
    mapperOf(TQualityProfile::StaticClassInfo())
        .SelectAllWhere(QString(), QStringLiteral("SetID >= 0") + CRLF + QStringLiteral("Order by SetID, ID"), profiles);
    // The switches go on after the select and stay on until the method returns, also when adding a
    // row throws.
    const auto switches = DomainSwitchesOn();
    for (int row = 0; row < profiles.RowCount(); ++row)
        if (TBasisSet *set = basisSetOfRow(profiles, row))
            set->GetQualityProfileList()->AddQualityProfileFromDbTable(profiles, set->GetQualityProfileList(), row);
}

namespace {

// "SetID >= 0", ordered by set and user ID: every row of every basis set.
QString bySetAndUserID() { return QStringLiteral("SetID >= 0") + CRLF + QStringLiteral("Order by SetID, ID"); }

} // namespace

void TProblemDomain::preloadAdditionalRequirements()
{
    TDataBaseTable questions;
    mapperOf(TAdditionalRequirement::StaticClassInfo()).SelectAllWhere(QString(), bySetAndUserID(), questions);
    const auto switches = DomainSwitchesOn();
    for (int row = 0; row < questions.RowCount(); ++row)
        if (TBasisSet *set = basisSetOfRow(questions, row))
            set->GetAdditionalRequirementList()->AddAdditionalReqFromDbTable(questions, set->GetAdditionalRequirementList(), row);
}

void TProblemDomain::preloadNIRImpurities()
{
    TDataBaseTable impurities;
    mapperOf(TNIRImpurity::StaticClassInfo()).SelectAllWhere(QString(), bySetAndUserID(), impurities);
    const auto switches = DomainSwitchesOn();
    for (int row = 0; row < impurities.RowCount(); ++row)
        if (TBasisSet *set = basisSetOfRow(impurities, row))
            set->GetNIRImpurityList()->GetObjectsDirectlyFromDbTable(impurities, row);
}

void TProblemDomain::preloadNIRRiscPoints()
{
    TDataBaseTable points;
    mapperOf(TNIRRiscPoint::StaticClassInfo()).SelectAllWhere(QString(), bySetAndUserID(), points);
    const auto switches = DomainSwitchesOn();
    for (int row = 0; row < points.RowCount(); ++row)
        if (TBasisSet *set = basisSetOfRow(points, row))
            set->GetNIRRiscPointList()->GetObjectsDirectlyFromDbTable(points, row);
}

void TProblemDomain::preloadNIRProfiles()
{
    TDataBaseTable profiles, relations;
    mapperOf(TNIRHygieneProfile::StaticClassInfo()).SelectAllWhere(QString(), bySetAndUserID(), profiles);
    // The relations are read once for the profiles of all sets and ordered by OwnerIDX, which
    // keeps those of one owner together. Each profile gets the whole table and not an extract.
    mapperOf(TNIRProfileRel::StaticClassInfo())
        .SelectAllWhere(QString(), QStringLiteral("IDX >= 0") + CRLF + QStringLiteral("Order by OwnerIDX"), relations);
    const auto switches = DomainSwitchesOn();
    for (int row = 0; row < profiles.RowCount(); ++row)
        if (TBasisSet *set = basisSetOfRow(profiles, row))
            set->GetNIRHygieneProfileList()->GetObjectsDirectlyFromDbTableEXTENDED(profiles, row, relations);
}

void TProblemDomain::preloadServiceProfiles()
{
    TDataBaseTable profiles, programs;
    mapperOf(TServiceProfile::StaticClassInfo())
        .SelectAllWhere(QString(), QStringLiteral("SetID >= 0") + CRLF + QStringLiteral("Order by SetID, ID"), profiles);
    // Has to follow the selection of the profiles, because their PgmInfoIDX column says which
    // programs are read. If it names none, the table stays empty and is passed on like that.
    SelectListed(mapperOf(TProgramInfo::StaticClassInfo()), profiles, "PgmInfoIDX", programs);
    const auto switches = DomainSwitchesOn();
    for (int row = 0; row < profiles.RowCount(); ++row)
        if (TBasisSet *set = basisSetOfRow(profiles, row))
            set->GetServiceProfileList()->AddServiceProfileFromDbTable(profiles, programs, nullptr, row);
}

void TProblemDomain::preloadBasisModels()
{
    TDataBaseTable models, programs, services, parameters, wpParameters, parameterTexts, wpParameterTexts, altCalcs, sums;
    mapperOf(TBasisModel::StaticClassInfo()).SelectAllWhere(QString(), QStringLiteral("SetID >= 0") + CRLF + QStringLiteral("Order by SetID, ID"), models);
    // The programs, services and two kinds of parameters are limited to the IDX values the models
    // name, so the models must be read first. The texts, alternative calculations and sums further
    // down are read whole.
    SelectListed(mapperOf(TProgramInfo::StaticClassInfo()), models, "PgmInfoIDX", programs);
    SelectListed(mapperOf(TServiceInfo::StaticClassInfo()), models, "ServiceInfoIDX", services);
    SelectListed(mapperOf(TParameterInfo::StaticClassInfo()), models, "ParameterInfoIDX", parameters);
    SelectListed(mapperOf(TWPParameterInfo::StaticClassInfo()), models, "WPParameterInfoIDX", wpParameters);
    const QString all = QStringLiteral("IDX >= 0") + CRLF + QStringLiteral("Order by IDX");
    mapperOf(TParameterTextInfo::StaticClassInfo()).SelectAllWhere(QString(), all, parameterTexts);
    mapperOf(TWPParameterTextInfo::StaticClassInfo()).SelectAllWhere(QString(), all, wpParameterTexts);
    mapperOf(TAltCalcInfo::StaticClassInfo()).SelectAllWhere(QString(), all, altCalcs);
    mapperOf(TBasisModelSum::StaticClassInfo())
        .SelectAllWhere(QString(), QStringLiteral("IDX >= 0") + CRLF + QStringLiteral("Order by OwnerIDX, IDX"), sums);
    const auto switches = DomainSwitchesOn();
    const int idxColumn = Column(models, "IDX");
    for (int row = 0; row < models.RowCount(); ++row) {
        TBasisSet *set = basisSetOfRow(models, row);
        if (!set)
            continue;
        TBasisModelList *list = set->GetBasisModelList();
        list->AddBasisModelFromDbTable(models, programs, services, parameters, parameterTexts, wpParameters, wpParameterTexts,
                                       altCalcs, nullptr, row);
        // The model just added is fetched back from the list by its IDX, since the call above
        // gives no model to work with here. If the list does not hold it, its sums are left out
        // and the loop goes on. The sum list is handed the complete table of sums, not just the
        // rows of this model.
        if (auto *model = dynamic_cast<TBasisModel *>(list->GetItemByID(models.GetFieldAsInteger(row, idxColumn), true)))
            model->GetSumList()->AddBasisModelSumsFromDBTable(sums);
    }
}

void TProblemDomain::preloadStaff(const TClassInfo &Class, TGlobalListKind Kind, TScratchTable Table)
{
    preloadScratchTable(Class, QStringLiteral("IDX >= 0") + CRLF + QStringLiteral("Order by CustomerIDX, IDX"), Table);
    // The list is asked for only when the table holds rows. With an empty table even a list that
    // the facade lacks is no error, whereas preloadList would throw for it.
    if (m_facade->GetDataBaseTable(Table).RowCount() > 0)
        preloadList(Kind);
}

std::vector<TPreloadStep> TProblemDomain::PreloadSteps()
{
    using K = TGlobalListKind;
    // The functions made here hold a pointer to this component, so the steps must not be run after
    // it is gone.
    auto list = [this](K Kind) { return [this, Kind] { preloadList(Kind); }; };
    auto sets = [this](K Kind) { return [this, Kind] { preloadObjectSets(Kind); }; };
    auto listed = [this](K Kind) { return [this, Kind] { return listReady(Kind); }; };
    auto needs = [this](std::initializer_list<const TClassInfo *> Classes) {
        // The classes are copied into a vector because the array behind an initializer_list ends
        // with the call, while the returned function is run much later. One missing mapper is
        // enough for the step to be passed over without a message.
        return [this, classes = std::vector<const TClassInfo *>(Classes)] {
            for (const TClassInfo *cls : classes)
                if (!findMapper(*cls))
                    return false;
            return true;
        };
    };
    auto scratch = [this](const TClassInfo &Class, TScratchTable Table) {
        // Class is held by reference until the step runs. It has to be an object that lives that
        // long, as the class infos passed in below do; a temporary would be gone by then.
        return [this, &Class, Table] { preloadScratchTable(Class, QStringLiteral("IDX >= 0") + CRLF + QStringLiteral("Order by OwnerIDX"), Table); };
    };
    // A step without Load is skipped by PreloadTables, and one without Ready runs without a
    // condition.
    auto S = [](const char *Text, const char *Error, std::function<void()> Load = {}, std::function<bool()> Ready = {}) {
        return TPreloadStep{QString::fromLatin1(Text), QString::fromLatin1(Error), std::move(Load), std::move(Ready)};
    };
    // L and O refer to the helpers above by reference, which is good only while this method runs.
    // The functions they put into a step hold just this component and the kind, so the steps can
    // be returned.
    auto L = [&](const char *Text, const char *Error, K Kind) { return S(Text, Error, list(Kind), listed(Kind)); };
    auto O = [&](const char *Text, const char *Error, K Kind) { return S(Text, Error, sets(Kind), listed(Kind)); };
    // One condition serves the four object steps. The first reads the tables for the others, so
    // with a single mapper missing the whole group is passed over rather than a part of it.
    const auto objectTables = needs({&TWallObject::StaticClassInfo(), &TFloorObject::StaticClassInfo(),
                                     &TInventoryObject::StaticClassInfo(), &TInventoryGroupList::StaticClassInfo(),
                                     &TObjectMethod::StaticClassInfo(), &TObjectFreqList::StaticClassInfo(),
                                     &TFurnishTime1::StaticClassInfo()});
    // The order matters. The object sets stand before their methods, frequency profiles and
    // objects, the basis sets before their contents, and the floor objects before the other object
    // steps, which use the tables read there. A step placed before its sets could find none for
    // its rows, and the cleaning would take them for rows without a set.
    return {
        L("CalendarProfiles - OK", "Error Loading Calendar Profiles", K::glCalendarProfile),
        L("PeriodProfiles - OK", "Error Loading Period Profiles", K::glPeriodProfile),
        L("ProgramKeys - OK", "Error Loading Program Key List", K::glProgramKey),
        L("Instructions - OK", "Error Loading Instruction List", K::glInstruction),
        L("ProgramCodes - OK", "Error Loading ProgramCode List", K::glProgramCode),
        L("DefaultFonts - OK", "Error Loading Default Font List", K::glSystemFont),
        L("DefaultRoomTexts - OK", "Error Loading Calendar Room Text List", K::glDefaultRoomTexts),
        L("SectionLayouts - OK", "Error Loading Calendar Section Layout List", K::glSectionLayout),
        S("SystemGrid - OK", "Error Loading System Grids", [this] { preloadSystemGrids(); },
          needs({&TSystemGrid::StaticClassInfo(), &TSystemGridList::StaticClassInfo()})),
        S("HygienicRoomTypes - OK", "Error Loading Hygienic Roomtype List",
          [this] {
              // Unlike the lists loaded through L, this one is read with the domain switches on.
              // The guard ends with the step, so the next one starts with them off.
              const auto switches = DomainSwitchesOn();
              preloadList(TGlobalListKind::glHygienicRoomType);
          },
          listed(K::glHygienicRoomType)),
        O("ObjectSet: Floor - OK", "Error Loading Floor Objectset List", K::glFloorObjectSet),
        O("ObjectSet: Inventory - OK", "Error Loading Inventory Objectset List", K::glInventoryObjectSet),
        O("ObjectSet: Wall - OK", "Error Loading Wall Objectset List", K::glWallObjectSet),
        O("ObjectSet: Ceiling - OK", "Error Loading Ceiling Objectset List", K::glCeilingObjectSet),
        O("ObjectSet: Window - OK", "Error Loading Window Objectset List", K::glWindowObjectSet),
        O("ObjectSet: Outdoor - OK", "Error Loading Outdoor Objectset List", K::glOutdoorObjectSet),
        O("ObjectSet: SuppTime - OK", "Error Loading Supplementary Time Objectset List", K::glSuppTimeObjectSet),
        L("BasisSets - OK", "Error Loading BasisSet List", K::glBasisSet),
        L("Variables - OK", "Error Loading Variable List", K::glVariable),
        L("Materials - OK", "Error Loading Material List", K::glMaterial),
        L("Investments - OK", "Error Loading Inventment List", K::glInvestment),
        L("Salaries - OK", "Error Loading Salary List", K::glSalary),
        L("ResultFields - OK", "Error Loading Result Field List", K::glResultField),
        L("SystemSheets - OK", "Error Loading System Sheet List", K::glMasterSystemSheet),
        S("ObjectSetMethods - OK", "Error Loading ObjectSet Methods", [this] { preloadObjectSetMethods(); },
          needs({&TMethod::StaticClassInfo()})),
        S("ObjectSetFrqProfiles - OK", "Error Loading ObjectSet Frequency Profiles", [this] { preloadObjectSetFreqProfiles(); },
          needs({&TWallFreq::StaticClassInfo()})),
        S("FloorObjects - OK", "Error Loading Floor Objects", [this] { preloadObjects(0); }, objectTables),
        S("InventoryObjects - OK", "Error Loading Inventory Objects", [this] { preloadObjects(1); }, objectTables),
        S("Other Objects - OK", "Error Loading Objects", [this] { preloadObjects(2); }, objectTables),
        S("ObjectGroups - OK", "Error Loading Object Groups", [this] { preloadObjectGroups(); }, objectTables),
        S("AdditionalRequirements - OK", "Error PreloadBasisSetAdditionalReqs", [this] { preloadAdditionalRequirements(); },
          needs({&TAdditionalRequirement::StaticClassInfo()})),
        S("RoomGroups - OK", "Error PreloadBasisSetRoomGroups", [this] { preloadRoomGroups(); },
          needs({&TRoomGrp::StaticClassInfo(), &TWTSPInfo::StaticClassInfo()})),
        S("QualityProfiles - OK", "Error PreloadBasisSetQualityProfiles", [this] { preloadQualityProfiles(); },
          needs({&TQualityProfile::StaticClassInfo()})),
        S("NIR Impurities - Loading OK", "Error Preload_NIRImpurities", [this] { preloadNIRImpurities(); },
          needs({&TNIRImpurity::StaticClassInfo()})),
        S("NIR Risc Points - Loading OK", "Error Preload_NIRRiscPointsADVANCED", [this] { preloadNIRRiscPoints(); },
          needs({&TNIRRiscPoint::StaticClassInfo()})),
        S("NIR Profiles - Loading OK", "Error Preload_NIRHygieneProfiles", [this] { preloadNIRProfiles(); },
          needs({&TNIRHygieneProfile::StaticClassInfo(), &TNIRProfileRel::StaticClassInfo()})),
        S("ServiceProfiles - OK", "Error PreloadBasisSetServiceProfiles", [this] { preloadServiceProfiles(); },
          needs({&TServiceProfile::StaticClassInfo(), &TProgramInfo::StaticClassInfo()})),
        S("BasisModels - OK", "Error PreloadBasisSetBasisModel", [this] { preloadBasisModels(); },
          needs({&TBasisModel::StaticClassInfo(), &TProgramInfo::StaticClassInfo(), &TServiceInfo::StaticClassInfo(),
                 &TParameterInfo::StaticClassInfo(), &TWPParameterInfo::StaticClassInfo(),
                 &TParameterTextInfo::StaticClassInfo(), &TWPParameterTextInfo::StaticClassInfo(),
                 &TAltCalcInfo::StaticClassInfo(), &TBasisModelSum::StaticClassInfo()})),
        S("Addresses - OK", "Error Loading Other Tables", scratch(TAdress::StaticClassInfo(), TScratchTable::sctAddresses),
          needs({&TAdress::StaticClassInfo()})),
        S("Contacts - OK", "Error Loading Other Tables", scratch(TContact::StaticClassInfo(), TScratchTable::sctContacts),
          needs({&TContact::StaticClassInfo()})),
        S("LevelGraphics - OK", "Error Loading Other Tables",
          scratch(TLevelGraphics::StaticClassInfo(), TScratchTable::sctLevelGraphics), needs({&TLevelGraphics::StaticClassInfo()})),
        S("LevelImages - OK", "Error Loading Other Tables", scratch(TLevelImage::StaticClassInfo(), TScratchTable::sctLevelImages),
          needs({&TLevelImage::StaticClassInfo()})),
        // The drawing-state repair has no text of its own: it runs before the parents are read.
        S("LevelPrevious - OK", "Error Loading Other Tables",
          [this] {
              RepairDrawingStates();
              preloadLevelParents();
          },
          needs({&TLevel::StaticClassInfo()})),
        S("Personnel - OK", "Error Loading Other Tables",
          [this] { preloadStaff(TPersonnel::StaticClassInfo(), K::glPersonnel, TScratchTable::sctPersonnel); },
          needs({&TPersonnel::StaticClassInfo()})),
        S("Teams - OK", "Error Loading Other Tables",
          [this] { preloadStaff(TTeam::StaticClassInfo(), K::glTeam, TScratchTable::sctTeams); }, needs({&TTeam::StaticClassInfo()})),
        S("CostInfo - OK", "Error Loading Other Tables",
          [this] {
              // Written out instead of using the helper for scratch tables, because these rows are
              // ordered by IDX and not by OwnerIDX.
              preloadScratchTable(ObjectWorkTypes::TCostInfo::StaticClassInfo(), QStringLiteral("IDX >= 0") + CRLF + QStringLiteral("Order by IDX"),
                                  TScratchTable::sctCostInfos);
          },
          needs({&ObjectWorkTypes::TCostInfo::StaticClassInfo()})),
    };
}

void TProblemDomain::PreloadTables()
{
    m_progressCounter = 0;
    // Frees the shared object tables on each way out, also by an exception. Another run then reads
    // them afresh.
    const auto forget = OnScopeExit([this] { m_objectTables.reset(); });
    const std::vector<TPreloadStep> steps = PreloadSteps();
    for (const TPreloadStep &step : steps) {
        // Readiness is asked directly before the step and not for the whole list in advance, so
        // what earlier steps have set up is taken into account. A skipped step shows no box and
        // leaves the counter alone.
        if (!step.Load || (step.Ready && !step.Ready()))
            continue;
        try {
            step.Load();
        } catch (const std::exception &e) {
            // A failed step gives its own text together with the reason, is not counted and sends
            // no status text; the loop goes on with the next one.
            ShowErrorBox(step.ErrorText + CRLF + CRLF + QString::fromUtf8(e.what()));
            continue;
        }
        ++m_progressCounter;
        // The counter holds the steps that succeeded, so with two steps skipped the last number
        // shown is two lower than in a full run. The step's text is appended after the numbers are
        // filled in, so a percent sign in it would be left alone.
        PostStatus(WM_STATUSTEXT,
                   QStringLiteral("Preloading tables ... [%1/%2] ").arg(m_progressCounter).arg(PreloadStepCount) + step.Text,
                   4);
        // Lets waiting events, repainting among them, be handled between two steps. Handlers can
        // therefore run while some tables are still to be loaded and must not count on a finished
        // preload.
        QCoreApplication::processEvents();
    }
}

} // namespace kv
