/*
 * Translates between what a level stores and the patterns that fill it on the floor plan. Value
 * kinds are tables of functions that read an object from the level, list the candidates and, where
 * allowed, write one back; state kinds turn a flag, enum or number into a text key; interval kinds
 * sort a measure into classes such as "20-39". Collecting works on CurrentObject and, for some
 * kinds, on PeriodType, so both must be set beforehand. Assignment goes the other way, from the
 * pattern's object or key to the level, and a null pattern means removal. MakePatternOperation
 * picks the class for a kind.
 */
#include "app/cad/patterns/PatternKinds.h"
#include "app/cad/patterns/PlanningKinds.h"

#include "app/shell/bases/ProblemDomain.h"

#include "domain/core/GridObjects.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <cmath>
#include <functional>
#include <limits>

namespace kv {

namespace {

// Null without a customer; the list functions below pass that null on instead of failing.
TBasisSet *basisSetOf(TCustomer *Customer) { return Customer ? Customer->GetBasisSet() : nullptr; }

// The value object of a pattern when it is of class T; nullptr otherwise.
template <typename T> T *valueOf(TGrid *Grid) { return Grid ? dynamic_cast<T *>(Grid->GridObjectRef()) : nullptr; }

// Writes the value Grid stands for through Write (nullptr for a removal); a pattern whose value is
// not of class T writes nothing.
template <typename T, typename F> void writeValue(TGrid *Grid, F Write)
{
    // A null value has two causes that must be kept apart. Without a pattern it is a removal and
    // Write receives nullptr; with a pattern of another class it is a mismatch, and writing would
    // wrongly clear what the level has.
    T *value = valueOf<T>(Grid);
    if (!Grid || value)
        Write(value);
}

// The level's mainly used work plan of the period under its customer's active plan type.
TWorkPlan *mainPlanOf(TLevel &Level, TPeriodType Period)
{
    // The cast also gives nullptr when no plan is found, so callers test the result before asking
    // for its people or team.
    return dynamic_cast<TWorkPlan *>(Level.MainlyUsedWorkplan({Period}, Level.GetActivePlanType()));
}

TBaseList *personnelOf(TCustomer *Customer)
{
    return Customer ? Customer->GetPersonnelList() : nullptr;
}

} // namespace

// --- Value kinds ---------------------------------------------------------------------------------

void TValueKindOpe::CollectLevelGrids()
{
    // A level without a value adds no pattern at all, rather than one standing for "none".
    if (TGridObject *value = m_kind.ValueOf(*this, *CurrentObject))
        AddGrid(GridOfValue(value));
}

// Values is called without a test, so each kind's table has to supply it, even if the function
// then returns nullptr. Write, in contrast, may be left out.
TBaseList *TValueKindOpe::GetValueList(TCustomer *Customer) { return m_kind.Values(*this, Customer); }

void TValueKindOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    // A table with a null Write describes a read-only kind: room group, assistant, supervisor and
    // team are shown, but assigning or removing their patterns does nothing here.
    if (m_kind.Write && Level)
        m_kind.Write(*Level, Grid);
}

namespace {

using TOp = TPatternOperation;

// Shared by the two basis model kinds: both choose from the same list and differ in which model of
// the level they read and write.
TBaseList *basisModels(TOp &, TCustomer *Customer)
{
    TBasisSet *set = basisSetOf(Customer);
    return set ? set->GetBasisModelList() : nullptr;
}

// Can be null, so the functions below test it before they reach for a profile.
TServiceInfo *serviceOf(TLevel &Level) { return Level.GetServiceInfo(); }

const TValueKindOpe::TKind floorKind{
    TGridType::gtFloorType,
    [](TOp &, TLevel &L) -> TGridObject * {
        // The floor hangs on the level through a relation. Both the relation and the object behind
        // it may be absent, and a related object that is not a TFloorObject counts as no floor.
        TFloorRelation *floor = L.GetFloorRelation();
        return floor ? dynamic_cast<TFloorObject *>(floor->GetRelation()) : nullptr;
    },
    [](TOp &, TCustomer *C) -> TBaseList * {
        TBasisSet *set = basisSetOf(C);
        // Each step of the chain may be missing: customer, basis set, floor set. A gap at any of
        // them gives a null list.
        TObjectBaseSet *floors = set ? set->ObjectSet(TObjectType::otFloor) : nullptr;
        return floors ? floors->GetObjectList() : nullptr;
    },
    [](TLevel &L, TGrid *G) { writeValue<TFloorObject>(G, [&](TFloorObject *V) { L.SetNewFloor(V); }); },
    true};

// The run-time switch of the level editor's service-profile field decides what comes along.
const TValueKindOpe::TKind serviceKind{
    TGridType::gtServiceProfile,
    [](TOp &, TLevel &L) -> TGridObject * { return serviceOf(L) ? serviceOf(L)->GetServiceProfile() : nullptr; },
    [](TOp &, TCustomer *C) -> TBaseList * { return basisSetOf(C) ? basisSetOf(C)->GetServiceProfileList() : nullptr; },
    [](TLevel &L, TGrid *G) { writeValue<TServiceProfile>(G, [&](TServiceProfile *V) { L.SetNewServiceProfileRelation(V); }); },
    true};

// The quality profile is kept in the level's service info, not in the level itself. That is why
// the write below is dropped when there is no service info: nothing could hold the profile.
const TValueKindOpe::TKind qualityKind{
    TGridType::gtQualityProfile,
    [](TOp &, TLevel &L) -> TGridObject * { return serviceOf(L) ? serviceOf(L)->GetQualityProfile() : nullptr; },
    [](TOp &, TCustomer *C) -> TBaseList * { return basisSetOf(C) ? basisSetOf(C)->GetQualityProfileList() : nullptr; },
    [](TLevel &L, TGrid *G) {
        writeValue<TQualityProfile>(G, [&](TQualityProfile *V) {
            if (TServiceInfo *info = serviceOf(L))
                info->SetQualityProfile(V);
        });
    },
    false};

// Reads and writes the level's own basis model; the next kind does the same for the separate WP
// basis model, so assigning one of them does not call the setter of the other.
const TValueKindOpe::TKind basisModelKind{
    TGridType::gtBasisModel,
    [](TOp &, TLevel &L) -> TGridObject * { return dynamic_cast<TGridObject *>(L.GetBasisModel()); },
    basisModels,
    [](TLevel &L, TGrid *G) { writeValue<TBasisModel>(G, [&](TBasisModel *V) { L.SetNewBasisModel(V); }); },
    true};

const TValueKindOpe::TKind wpBasisModelKind{
    TGridType::gtWPBasisModel,
    [](TOp &, TLevel &L) -> TGridObject * { return dynamic_cast<TGridObject *>(L.GetWPBasisModel()); },
    basisModels,
    [](TLevel &L, TGrid *G) { writeValue<TBasisModel>(G, [&](TBasisModel *V) { L.SetNewWPBasisModel(V); }); },
    true};

// The group is derived: it is the room group of the level's basis model. A level has no group of
// its own to set here, hence the null Write.
const TValueKindOpe::TKind roomGroupKind{
    TGridType::gtRoomGroup,
    [](TOp &, TLevel &L) -> TGridObject * {
        // A level without a basis model therefore has no room group pattern either.
        auto *model = dynamic_cast<TBasisModel *>(L.GetBasisModel());
        return model ? model->GetRoomGrp() : nullptr;
    },
    [](TOp &, TCustomer *C) -> TBaseList * { return basisSetOf(C) ? basisSetOf(C)->GetRoomGrpList() : nullptr; },
    nullptr, false};

// Puts personnelOf into the signature the tables expect; the inspector, assistant and supervisor
// kinds share it.
TBaseList *personnel(TOp &, TCustomer *Customer) { return personnelOf(Customer); }

// Unlike the assistant and the supervisor, the inspector is read from the level and not from a
// work plan, so it does not depend on the period and can be assigned.
const TValueKindOpe::TKind inspectorKind{
    TGridType::gtInspector,
    [](TOp &, TLevel &L) -> TGridObject * { return dynamic_cast<TGridObject *>(L.GetInspector()); },
    personnel,
    [](TLevel &L, TGrid *G) { writeValue<TPersonnel>(G, [&](TPersonnel *V) { L.SetInspector(V); }); },
    false};

const TValueKindOpe::TKind assistantKind{
    TGridType::gtAssistant,
    [](TOp &O, TLevel &L) -> TGridObject * {
        // The period comes from the operation, so the same level may show another assistant, or
        // none, once PeriodType changes.
        TWorkPlan *plan = mainPlanOf(L, O.PeriodType);
        return plan ? plan->GetAssistant() : nullptr;
    },
    personnel, nullptr, false};

// The plan's leader, else a supervisor of the level's plans of the period.
const TValueKindOpe::TKind supervisorKind{
    TGridType::gtSupervisor,
    [](TOp &O, TLevel &L) -> TGridObject * {
        TWorkPlan *plan = mainPlanOf(L, O.PeriodType);
        // Ends the search: without a main plan the level's other supervisors are not consulted.
        if (!plan)
            return nullptr;
        if (TPersonnel *leader = plan->GetLeader())
            return leader;
        // Reached only when the main plan has no leader. The same period and plan type are used as
        // for the main plan, so both sources describe the same planning.
        return dynamic_cast<TPersonnel *>(L.AnyUsedSupervisors({O.PeriodType}, L.GetActivePlanType()));
    },
    personnel, nullptr, false};

const TValueKindOpe::TKind teamKind{
    TGridType::gtTeam,
    [](TOp &O, TLevel &L) -> TGridObject * {
        // The team follows the main plan of the operation's period, as the assistant does, and is
        // read-only for the same reason: it belongs to the plan, not to the level.
        TWorkPlan *plan = mainPlanOf(L, O.PeriodType);
        return plan ? plan->GetTeam() : nullptr;
    },
    [](TOp &O, TCustomer *) -> TBaseList * { return O.Domain ? O.Domain->GetTeamList() : nullptr; },
    nullptr, false};

const TValueKindOpe::TKind hygienicRoomTypeKind{
    TGridType::gtHygienicRoomType,
    [](TOp &, TLevel &L) -> TGridObject * { return dynamic_cast<TGridObject *>(L.GetHygienicRoomType()); },
    [](TOp &O, TCustomer *) -> TBaseList * {
        // These types come from the problem domain and not from the customer's basis set, as the
        // teams do. The customer argument has no influence, and without a Domain there is no list.
        return O.Domain ? static_cast<TBaseList *>(O.Domain->GetHygienicRoomTypeList()) : nullptr;
    },
    [](TLevel &L, TGrid *G) { writeValue<THygienicRoomType>(G, [&](THygienicRoomType *V) { L.SetHygienicRoomType(V); }); },
    false};

// Only the primary profile takes part, in reading as in writing.
const TValueKindOpe::TKind nirProfileKind{
    TGridType::gtNIRHygieneProfile,
    [](TOp &, TLevel &L) -> TGridObject * { return dynamic_cast<TGridObject *>(L.GetNIRProfilePrimary()); },
    [](TOp &, TCustomer *C) -> TBaseList * {
        return basisSetOf(C) ? static_cast<TBaseList *>(basisSetOf(C)->GetNIRHygieneProfileList()) : nullptr;
    },
    [](TLevel &L, TGrid *G) { writeValue<TNIRHygieneProfile>(G, [&](TNIRHygieneProfile *V) { L.SetNIRProfilePrimary(V); }); },
    false};

} // namespace

TFloorTypeOper::TFloorTypeOper(TProblemDomain *ADomain) : TValueKindOpe(ADomain, floorKind) {}
TServiceProfileOpe::TServiceProfileOpe(TProblemDomain *ADomain) : TValueKindOpe(ADomain, serviceKind) {}
TQualityProfileOpe::TQualityProfileOpe(TProblemDomain *ADomain) : TValueKindOpe(ADomain, qualityKind) {}
TBasisModelOpe::TBasisModelOpe(TProblemDomain *ADomain) : TValueKindOpe(ADomain, basisModelKind) {}
// Derives from TBasisModelOpe and passes it another table, so it shares that class's behaviour
// while reading and writing the WP model.
TWPBasisModelOpe::TWPBasisModelOpe(TProblemDomain *ADomain) : TBasisModelOpe(ADomain, wpBasisModelKind) {}
TRoomGroupOpe::TRoomGroupOpe(TProblemDomain *ADomain) : TValueKindOpe(ADomain, roomGroupKind) {}
TInspectorOpe::TInspectorOpe(TProblemDomain *ADomain) : TValueKindOpe(ADomain, inspectorKind) {}
TAssistantOpe::TAssistantOpe(TProblemDomain *ADomain) : TValueKindOpe(ADomain, assistantKind) {}
TSupervisorOpe::TSupervisorOpe(TProblemDomain *ADomain) : TValueKindOpe(ADomain, supervisorKind) {}
TTeamOpe::TTeamOpe(TProblemDomain *ADomain) : TValueKindOpe(ADomain, teamKind) {}
THygienicRoomTypeOpe::THygienicRoomTypeOpe(TProblemDomain *ADomain) : TValueKindOpe(ADomain, hygienicRoomTypeKind) {}
TNIRHygieneProfileOpe::TNIRHygieneProfileOpe(TProblemDomain *ADomain) : TValueKindOpe(ADomain, nirProfileKind) {}

// --- State kinds ---------------------------------------------------------------------------------

namespace {

// These texts serve as keys, not just as captions: the same functions supply them for collecting,
// for the legend and for the comparison in assignFlag. Changing a text in only one of those places
// would stop patterns from being recognised.
QString inactiveKey() { return ResourceString("[Inactive]"); }
QString activeKey() { return ResourceString("[Active]"); }
QString lockedKey() { return ResourceString("[Locked]"); }
QString unlockedKey() { return ResourceString("[Unlocked]"); }
// Builds the caption only; the key stays the bare number. Key "3" gives "Level 3" when the word is
// not translated.
QString levelText(const QString &Key) { return ResourceString("Level") + QLatin1Char(' ') + Key; }

// The two-state kinds' flag (inactive, locked) from a pattern: SetKey sets it, ClearKey clears it,
// another key leaves it; no pattern (a removal) turns it over.
void assignFlag(TGrid *Grid, const QString &SetKey, const QString &ClearKey, bool Current, const std::function<void(bool)> &Set)
{
    // Removal has no key to go by, so it flips the state: removing from an inactive level makes it
    // active, and removing again makes it inactive.
    if (!Grid) {
        Set(!Current);
        return;
    }
    const QString key = Grid->GetUserID();
    if (key == SetKey)
        Set(true);
    else if (key == ClearKey)
        Set(false);
}

} // namespace

void TActiveInactiveStateOpe::CollectLevelGrids()
{
    // The state is passed negated: false for an inactive level, true for an active one. The key of
    // the set flag comes first, and the lock kind below keeps the same order.
    collectTwoState(operationKind(), !CurrentObject->GetInActive(), inactiveKey(), activeKey());
}

void TActiveInactiveStateOpe::FillLegend(TCustomer *, TSelectedList &Legend)
{
    fillTwoStateLegend(operationKind(), inactiveKey(), activeKey(), Legend);
}

void TActiveInactiveStateOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    // Level is used without a test, so it must not be null. The lambda keeps the pointer only for
    // the duration of this call.
    assignFlag(Grid, inactiveKey(), activeKey(), Level->GetInActive(), [Level](bool On) { Level->SetInActive(On); });
}

void TLockUnlockStateOpe::CollectLevelGrids()
{
    collectTwoState(operationKind(), !CurrentObject->GetLockState(), lockedKey(), unlockedKey());
}

void TLockUnlockStateOpe::FillLegend(TCustomer *, TSelectedList &Legend)
{
    fillTwoStateLegend(operationKind(), lockedKey(), unlockedKey(), Legend);
}

void TLockUnlockStateOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    // The locked key comes first as the one that sets the flag. Swapping the two keys would lock
    // levels with the unlocked pattern.
    assignFlag(Grid, lockedKey(), unlockedKey(), Level->GetLockState(), [Level](bool On) { Level->SetLockState(On); });
}

void TWorkStateOpe::CollectLevelGrids()
{
    const TWorkState state = CurrentObject->GetWorkState();
    // A level without a work state gets no pattern and stays unfilled by this kind.
    if (state == TWorkState::wsNone)
        return;
    const QString key = WorkStateCaption(state);
    AddGrid(FindOrAddGrid(operationKind(), key, 0, key));
}

void TWorkStateOpe::FillLegend(TCustomer *Customer, TSelectedList &Legend)
{
    std::vector<std::pair<QString, QString>> keys;
    // Caption and key are the same text, matching what CollectLevelGrids looks up, so a legend row
    // and a painted level meet in one pattern.
    for (int s = 0; s < EnumCount<TWorkState>; ++s)
        keys.emplace_back(WorkStateCaption(EnumValue<TWorkState>(s)), WorkStateCaption(EnumValue<TWorkState>(s)));
    fillKeyedLegend(Customer, operationKind(), keys, Legend);
}

void TWorkStateOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    // Starting from wsNone covers two cases at once: a removal, and a pattern whose key matches no
    // caption. Both clear the level's state.
    TWorkState state = TWorkState::wsNone;
    if (Grid) {
        const QString key = Grid->GetUserID();
        for (int s = 0; s < EnumCount<TWorkState>; ++s)
            if (WorkStateCaption(EnumValue<TWorkState>(s)) == key) {
                // The caption is translated back by comparing it with each state's caption; the
                // first match wins.
                state = EnumValue<TWorkState>(s);
                break;
            }
    }
    Level->SetWorkState(state);
}

void TFurnishLevelOpe::CollectLevelGrids()
{
    // Every number gets a pattern, 0 included, although the legend below is filled with 1 to 9
    // only.
    const QString key = QString::number(CurrentObject->GetFurnishLevel());
    AddGrid(FindOrAddGrid(operationKind(), key, 0, levelText(key)));
}

void TFurnishLevelOpe::FillLegend(TCustomer *Customer, TSelectedList &Legend)
{
    std::vector<std::pair<QString, QString>> keys;
    for (int n = 1; n <= 9; ++n)
        keys.emplace_back(QString::number(n), levelText(QString::number(n)));
    fillKeyedLegend(Customer, operationKind(), keys, Legend);
}

void TFurnishLevelOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    if (!Grid) {
        // Removal puts the level back to 5, the middle of the 1 to 9 in the legend, not to 0.
        Level->SetFurnishLevel(5);
        return;
    }
    bool number = false;
    const int value = Grid->GetUserID().toInt(&number);
    // The bounds are tested before narrowing to 8 bits, where a larger number would not fit. Key
    // "7" gives 7; "200", "-1" and a key that is not a number give 0.
    Level->SetFurnishLevel(number && value >= 0 && value <= std::numeric_limits<std::int8_t>::max() ? std::int8_t(value) : 0);
}

void THygienicLevelOpe::CollectLevelGrids()
{
    // The level number belongs to the assigned hygienic room type. Without a type, or with level
    // 0, there is no pattern.
    auto *type = dynamic_cast<THygienicRoomType *>(CurrentObject->GetHygienicRoomType());
    if (!type || type->GetHygienicLevel() == 0)
        return;
    const QString key = QString::number(type->GetHygienicLevel());
    AddGrid(FindOrAddGrid(operationKind(), key, levelText(key)));
}

void THygienicLevelOpe::FillLegend(TCustomer *Customer, TSelectedList &Legend)
{
    std::vector<std::pair<QString, QString>> keys;
    // The keys "1" to "5" must be built as in CollectLevelGrids, since the rows are found by key.
    for (int n = 1; n <= 5; ++n)
        keys.emplace_back(QString::number(n), levelText(QString::number(n)));
    fillKeyedLegend(Customer, operationKind(), keys, Legend);
}

// --- Interval kinds ------------------------------------------------------------------------------

bool TIntervalOpe::Classify(double Value, std::int64_t &Lo, std::int64_t &Hi) const
{
    // NaN must go first: clamping does not remove it, and converting it to an integer is
    // undefined.
    if (std::isnan(Value))
        return false;
    // Far beyond any 32-bit bound either way; the classes stay in 64 bits from here on.
    constexpr double limit = 1e15;
    // Clamping keeps the conversion defined for huge and infinite values. The fraction is cut
    // towards zero, so 19.9 counts as 19 and falls into 0-19, leaving no gap between that class
    // and 20-39.
    const auto v = std::int64_t(std::trunc(std::clamp(Value, -limit, limit)));
    // Step 1 is a special case: each whole number is its own class and Start plays no part. The
    // general rule below would make classes two wide.
    if (Step == 1) {
        Lo = Hi = v;
        return v >= Min && v <= Max;
    }
    // Also protects the divisions below, as a Step of -1 would make the width 0.
    if (Step < 0)
        return false;
    // Both ends belong to a class, so it holds one number more than Step: Step 19 from Start 0
    // gives 0-19, then 20-39.
    const std::int64_t start = Start, step = Step, width = step + 1;
    Lo = start;
    Hi = start + step;
    if (v > Hi) {
        // The k-th class up; a moved class is cut at Max, and one that starts above it ends the search.
        const std::int64_t k = (v - start) / width;
        // With Start 0 and width 20, the value 45 gives k = 2 and the class 40-59.
        Lo = start + k * width;
        Hi = Lo + step;
        if (Lo > Max)
            return false;
        Hi = std::min<std::int64_t>(Hi, Max);
        // After the cut at Max, a value above Max lies outside its own class and is turned down
        // here.
        return v <= Hi;
    }
    if (v < Lo) {
        // Rounds up, because a value just below Start already belongs one class down. With Start 0
        // and width 20, -5 and -20 both give k = 1 and the class -20 to -1, while -21 gives k = 2.
        const std::int64_t k = (start - v + width - 1) / width;
        Lo = start - k * width;
        Hi = Lo + step;
        if (Hi < Min)
            return false;
        // The mirror image of the cut at Max: the lower end is raised to Min, and a value below it
        // has no class.
        Lo = std::max<std::int64_t>(Lo, Min);
        return v >= Lo;
    }
    // The value lies in the class at Start, which is returned whole; only moved classes are cut.
    return true;
}

void TIntervalOpe::CollectLevelGrids()
{
    std::int64_t lo = 0, hi = 0;
    if (!Classify(GetValue(), lo, hi))
        return;
    // The bounds make the key, so levels of the same class share one pattern. A class of one
    // number is written as that number alone, "7" and not "7-7".
    const QString key = lo == hi ? QString::number(lo) : QString::number(lo) + QLatin1Char('-') + QString::number(hi);
    AddGrid(FindOrAddGrid(GetIntervalGridType(), key, 0, key));
}

TAreaNettoOpe::TAreaNettoOpe(TProblemDomain *ADomain) : TIntervalOpe(ADomain)
{
    // Classes of 20: 0-19, 20-39 and so on, with no practical upper end.
    Step = 19;
    Start = 0;
    Min = 1;
    Max = std::numeric_limits<std::int32_t>::max();
}

double TAreaNettoOpe::GetValue() { return CurrentObject ? CurrentObject->GetAreaNetto() : 0; }

TProductionAreaOpe::TProductionAreaOpe(TProblemDomain *ADomain) : TIntervalOpe(ADomain)
{
    // Classes of 50: 0-49, 50-99 and so on. A value of -3 would belong to -50 to -1, which ends
    // below Min, so it gets no pattern.
    Step = 49;
    Start = 0;
    Min = 0;
    Max = std::numeric_limits<std::int32_t>::max();
}

double TProductionAreaOpe::GetValue()
{
    if (!CurrentObject)
        return 0;
    switch (PeriodType) {
    case TPeriodType::ptPeriod1: return CurrentObject->GetProductionAreaPeriod1();
    case TPeriodType::ptPeriod2: return CurrentObject->GetProductionAreaPeriod2();
    case TPeriodType::ptPeriod3: return CurrentObject->GetProductionAreaPeriod3();
    // Any other period counts as an area of 0. That is still a value, so the level falls into the
    // class 0-49 instead of going without a pattern.
    default: return 0;
    }
}

// --- The kinds of this program -------------------------------------------------------------------

std::unique_ptr<TPatternOperation> MakePatternOperation(TGridType Kind, TProblemDomain *Domain)
{
    using G = TGridType;
    // Each call makes a new operation that the caller owns. A kind without a case ends at nullptr,
    // which callers must expect, so a new kind needs its case here before it can be shown or
    // assigned.
    switch (Kind) {
    case G::gtFloorType: return std::make_unique<TFloorTypeOper>(Domain);
    case G::gtServiceProfile: return std::make_unique<TServiceProfileOpe>(Domain);
    case G::gtQualityProfile: return std::make_unique<TQualityProfileOpe>(Domain);
    case G::gtBasisModel: return std::make_unique<TBasisModelOpe>(Domain);
    case G::gtRoomGroup: return std::make_unique<TRoomGroupOpe>(Domain);
    case G::gtActiveInactiveState: return std::make_unique<TActiveInactiveStateOpe>(Domain);
    case G::gtLockUnlockState: return std::make_unique<TLockUnlockStateOpe>(Domain);
    case G::gtWorkState: return std::make_unique<TWorkStateOpe>(Domain);
    case G::gtFurnishLevel: return std::make_unique<TFurnishLevelOpe>(Domain);
    case G::gtAreaNetto: return std::make_unique<TAreaNettoOpe>(Domain);
    case G::gtInspector: return std::make_unique<TInspectorOpe>(Domain);
    case G::gtAssistant: return std::make_unique<TAssistantOpe>(Domain);
    case G::gtSupervisor: return std::make_unique<TSupervisorOpe>(Domain);
    case G::gtProductionArea: return std::make_unique<TProductionAreaOpe>(Domain);
    case G::gtWPBasisModel: return std::make_unique<TWPBasisModelOpe>(Domain);
    case G::gtHygienicRoomType: return std::make_unique<THygienicRoomTypeOpe>(Domain);
    case G::gtHygienicLevel: return std::make_unique<THygienicLevelOpe>(Domain);
    case G::gtTeam: return std::make_unique<TTeamOpe>(Domain);
    case G::gtNIRHygieneProfile: return std::make_unique<TNIRHygieneProfileOpe>(Domain);
    case G::gtProgramCode: return std::make_unique<TProgramInfoOpe>(Domain);
    case G::gtWorkPlan: return std::make_unique<TWorkPlanOpe>(Domain);
    case G::gtWeekPlanning: return std::make_unique<TWeekPlanningOpe>(Domain);
    case G::gtDepartment: return std::make_unique<TDepartmentOpe>(Domain);
    case G::gtInspection: return std::make_unique<TInspectionOpe>(Domain);
    case G::gtFreqProfile: return std::make_unique<TFreqProfileOpe>(Domain);
    default: return nullptr;
    }
}

} // namespace kv
