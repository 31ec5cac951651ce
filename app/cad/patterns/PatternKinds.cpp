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

TBasisSet *basisSetOf(TCustomer *Customer) { return Customer ? Customer->GetBasisSet() : nullptr; }

// The value object of a pattern when it is of class T; nullptr otherwise.
template <typename T> T *valueOf(TGrid *Grid) { return Grid ? dynamic_cast<T *>(Grid->GridObjectRef()) : nullptr; }

// Writes the value Grid stands for through Write (nullptr for a removal); a pattern whose value is
// not of class T writes nothing.
template <typename T, typename F> void writeValue(TGrid *Grid, F Write)
{
    T *value = valueOf<T>(Grid);
    if (!Grid || value)
        Write(value);
}

// The level's mainly used work plan of the period under its customer's active plan type.
TWorkPlan *mainPlanOf(TLevel &Level, TPeriodType Period)
{
    return dynamic_cast<TWorkPlan *>(Level.MainlyUsedWorkplan({Period}, Level.GetActivePlanType()));
}

TBaseList *personnelOf(TCustomer *Customer)
{
    return Customer ? Customer->GetPersonnelList() : nullptr;
}

} // namespace

// --- Value kinds ---------------------------------------------------------------------------------

void TFloorTypeOper::CollectLevelGrids()
{
    TFloorRelation *floor = CurrentObject->GetFloorRelation();
    if (auto *object = floor ? dynamic_cast<TFloorObject *>(floor->GetRelation()) : nullptr)
        AddGrid(GridOfValue(object));
}

TBaseList *TFloorTypeOper::GetValueList(TCustomer *Customer)
{
    TBasisSet *set = basisSetOf(Customer);
    TObjectBaseSet *floors = set ? set->ObjectSet(TObjectType::otFloor) : nullptr;
    return floors ? floors->GetObjectList() : nullptr;
}

void TFloorTypeOper::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    writeValue<TFloorObject>(Grid, [&](TFloorObject *Value) { Level->SetNewFloor(Value); });
}

void TServiceProfileOpe::CollectLevelGrids()
{
    if (TServiceInfo *info = CurrentObject->GetServiceInfo())
        AddGrid(GridOfValue(info->GetServiceProfile()));
}

TBaseList *TServiceProfileOpe::GetValueList(TCustomer *Customer)
{
    TBasisSet *set = basisSetOf(Customer);
    return set ? set->GetServiceProfileList() : nullptr;
}

void TServiceProfileOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    // The run-time switch of the level editor's service-profile field decides what comes along.
    writeValue<TServiceProfile>(Grid, [&](TServiceProfile *Value) { Level->SetNewServiceProfileRelation(Value); });
}

void TQualityProfileOpe::CollectLevelGrids()
{
    if (TServiceInfo *info = CurrentObject->GetServiceInfo())
        AddGrid(GridOfValue(info->GetQualityProfile()));
}

TBaseList *TQualityProfileOpe::GetValueList(TCustomer *Customer)
{
    TBasisSet *set = basisSetOf(Customer);
    return set ? set->GetQualityProfileList() : nullptr;
}

void TQualityProfileOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    writeValue<TQualityProfile>(Grid, [&](TQualityProfile *Value) {
        if (TServiceInfo *info = Level->GetServiceInfo())
            info->SetQualityProfile(Value);
    });
}

void TBasisModelOpe::CollectLevelGrids()
{
    AddGrid(GridOfValue(dynamic_cast<TGridObject *>(CurrentObject->GetBasisModel())));
}

TBaseList *TBasisModelOpe::GetValueList(TCustomer *Customer)
{
    TBasisSet *set = basisSetOf(Customer);
    return set ? set->GetBasisModelList() : nullptr;
}

void TBasisModelOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    writeValue<TBasisModel>(Grid, [&](TBasisModel *Value) { Level->SetNewBasisModel(Value); });
}

void TWPBasisModelOpe::CollectLevelGrids()
{
    AddGrid(GridOfValue(dynamic_cast<TGridObject *>(CurrentObject->GetWPBasisModel())));
}

void TWPBasisModelOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    writeValue<TBasisModel>(Grid, [&](TBasisModel *Value) { Level->SetNewWPBasisModel(Value); });
}

void TRoomGroupOpe::CollectLevelGrids()
{
    if (auto *model = dynamic_cast<TBasisModel *>(CurrentObject->GetBasisModel()))
        AddGrid(GridOfValue(model->GetRoomGrp()));
}

TBaseList *TRoomGroupOpe::GetValueList(TCustomer *Customer)
{
    TBasisSet *set = basisSetOf(Customer);
    return set ? set->GetRoomGrpList() : nullptr;
}

void TInspectorOpe::CollectLevelGrids()
{
    AddGrid(GridOfValue(dynamic_cast<TGridObject *>(CurrentObject->GetInspector())));
}

TBaseList *TInspectorOpe::GetValueList(TCustomer *Customer) { return personnelOf(Customer); }

void TInspectorOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    writeValue<TPersonnel>(Grid, [&](TPersonnel *Value) { Level->SetInspector(Value); });
}

void TAssistantOpe::CollectLevelGrids()
{
    if (TWorkPlan *plan = mainPlanOf(*CurrentObject, PeriodType))
        AddGrid(GridOfValue(plan->GetAssistant()));
}

TBaseList *TAssistantOpe::GetValueList(TCustomer *Customer) { return personnelOf(Customer); }

void TSupervisorOpe::CollectLevelGrids()
{
    TWorkPlan *plan = mainPlanOf(*CurrentObject, PeriodType);
    if (!plan)
        return;
    if (TPersonnel *leader = plan->GetLeader()) {
        AddGrid(GridOfValue(leader));
        return;
    }
    if (auto *person = dynamic_cast<TPersonnel *>(CurrentObject->AnyUsedSupervisors({PeriodType}, CurrentObject->GetActivePlanType())))
        AddGrid(GridOfValue(person));
}

TBaseList *TSupervisorOpe::GetValueList(TCustomer *Customer) { return personnelOf(Customer); }

void THygienicRoomTypeOpe::CollectLevelGrids()
{
    AddGrid(GridOfValue(dynamic_cast<TGridObject *>(CurrentObject->GetHygienicRoomType())));
}

TBaseList *THygienicRoomTypeOpe::GetValueList(TCustomer *)
{
    return Domain ? static_cast<TBaseList *>(Domain->GetHygienicRoomTypeList()) : nullptr;
}

void THygienicRoomTypeOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    writeValue<THygienicRoomType>(Grid, [&](THygienicRoomType *Value) { Level->SetHygienicRoomType(Value); });
}

void TNIRHygieneProfileOpe::CollectLevelGrids()
{
    AddGrid(GridOfValue(dynamic_cast<TGridObject *>(CurrentObject->GetNIRProfilePrimary())));
}

TBaseList *TNIRHygieneProfileOpe::GetValueList(TCustomer *Customer)
{
    TBasisSet *set = basisSetOf(Customer);
    return set ? static_cast<TBaseList *>(set->GetNIRHygieneProfileList()) : nullptr;
}

void TNIRHygieneProfileOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    writeValue<TNIRHygieneProfile>(Grid, [&](TNIRHygieneProfile *Value) { Level->SetNIRProfilePrimary(Value); });
}

void TTeamOpe::CollectLevelGrids()
{
    if (TWorkPlan *plan = mainPlanOf(*CurrentObject, PeriodType))
        AddGrid(GridOfValue(plan->GetTeam()));
}

TBaseList *TTeamOpe::GetValueList(TCustomer *) { return Domain ? Domain->GetTeamList() : nullptr; }

// --- State kinds ---------------------------------------------------------------------------------

namespace {

QString inactiveKey() { return ResourceString("[Inactive]"); }
QString activeKey() { return ResourceString("[Active]"); }
QString lockedKey() { return ResourceString("[Locked]"); }
QString unlockedKey() { return ResourceString("[Unlocked]"); }
QString levelText(const QString &Key) { return ResourceString("Level") + QLatin1Char(' ') + Key; }

// The two-state kinds' flag (inactive, locked) from a pattern: SetKey sets it, ClearKey clears it,
// another key leaves it; no pattern (a removal) turns it over.
void assignFlag(TGrid *Grid, const QString &SetKey, const QString &ClearKey, bool Current, const std::function<void(bool)> &Set)
{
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
    collectTwoState(operationKind(), !CurrentObject->GetInActive(), inactiveKey(), activeKey());
}

void TActiveInactiveStateOpe::FillLegend(TCustomer *, TSelectedList &Legend)
{
    fillTwoStateLegend(operationKind(), inactiveKey(), activeKey(), Legend);
}

void TActiveInactiveStateOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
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
    assignFlag(Grid, lockedKey(), unlockedKey(), Level->GetLockState(), [Level](bool On) { Level->SetLockState(On); });
}

void TWorkStateOpe::CollectLevelGrids()
{
    const TWorkState state = CurrentObject->GetWorkState();
    if (state == TWorkState::wsNone)
        return;
    const QString key = WorkStateCaption(state);
    AddGrid(FindOrAddGrid(operationKind(), key, 0, key));
}

void TWorkStateOpe::FillLegend(TCustomer *Customer, TSelectedList &Legend)
{
    std::vector<std::pair<QString, QString>> keys;
    for (int s = 0; s < EnumCount<TWorkState>; ++s)
        keys.emplace_back(WorkStateCaption(EnumValue<TWorkState>(s)), WorkStateCaption(EnumValue<TWorkState>(s)));
    fillKeyedLegend(Customer, operationKind(), keys, Legend);
}

void TWorkStateOpe::AssignToLevel(TLevel *Level, TGrid *Grid)
{
    TWorkState state = TWorkState::wsNone;
    if (Grid) {
        const QString key = Grid->GetUserID();
        for (int s = 0; s < EnumCount<TWorkState>; ++s)
            if (WorkStateCaption(EnumValue<TWorkState>(s)) == key) {
                state = EnumValue<TWorkState>(s);
                break;
            }
    }
    Level->SetWorkState(state);
}

void TFurnishLevelOpe::CollectLevelGrids()
{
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
        Level->SetFurnishLevel(5);
        return;
    }
    bool number = false;
    const int value = Grid->GetUserID().toInt(&number);
    Level->SetFurnishLevel(number && value >= 0 && value <= std::numeric_limits<std::int8_t>::max() ? std::int8_t(value) : 0);
}

void THygienicLevelOpe::CollectLevelGrids()
{
    auto *type = dynamic_cast<THygienicRoomType *>(CurrentObject->GetHygienicRoomType());
    if (!type || type->GetHygienicLevel() == 0)
        return;
    const QString key = QString::number(type->GetHygienicLevel());
    AddGrid(FindOrAddGrid(operationKind(), key, levelText(key)));
}

void THygienicLevelOpe::FillLegend(TCustomer *Customer, TSelectedList &Legend)
{
    std::vector<std::pair<QString, QString>> keys;
    for (int n = 1; n <= 5; ++n)
        keys.emplace_back(QString::number(n), levelText(QString::number(n)));
    fillKeyedLegend(Customer, operationKind(), keys, Legend);
}

// --- Interval kinds ------------------------------------------------------------------------------

bool TIntervalOpe::Classify(double Value, std::int64_t &Lo, std::int64_t &Hi) const
{
    if (std::isnan(Value))
        return false;
    // Far beyond any 32-bit bound either way; the classes stay in 64 bits from here on.
    constexpr double limit = 1e15;
    const auto v = std::int64_t(std::trunc(std::clamp(Value, -limit, limit)));
    if (Step == 1) {
        Lo = Hi = v;
        return v >= Min && v <= Max;
    }
    if (Step < 0)
        return false;
    const std::int64_t start = Start, step = Step, width = step + 1;
    Lo = start;
    Hi = start + step;
    if (v > Hi) {
        // The k-th class up; a moved class is cut at Max, and one that starts above it ends the search.
        const std::int64_t k = (v - start) / width;
        Lo = start + k * width;
        Hi = Lo + step;
        if (Lo > Max)
            return false;
        Hi = std::min<std::int64_t>(Hi, Max);
        return v <= Hi;
    }
    if (v < Lo) {
        const std::int64_t k = (start - v + width - 1) / width;
        Lo = start - k * width;
        Hi = Lo + step;
        if (Hi < Min)
            return false;
        Lo = std::max<std::int64_t>(Lo, Min);
        return v >= Lo;
    }
    return true;
}

void TIntervalOpe::CollectLevelGrids()
{
    std::int64_t lo = 0, hi = 0;
    if (!Classify(GetValue(), lo, hi))
        return;
    const QString key = lo == hi ? QString::number(lo) : QString::number(lo) + QLatin1Char('-') + QString::number(hi);
    AddGrid(FindOrAddGrid(GetIntervalGridType(), key, 0, key));
}

TAreaNettoOpe::TAreaNettoOpe(TProblemDomain *ADomain) : TIntervalOpe(ADomain)
{
    Step = 19;
    Start = 0;
    Min = 1;
    Max = std::numeric_limits<std::int32_t>::max();
}

double TAreaNettoOpe::GetValue() { return CurrentObject ? CurrentObject->GetAreaNetto() : 0; }

TProductionAreaOpe::TProductionAreaOpe(TProblemDomain *ADomain) : TIntervalOpe(ADomain)
{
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
    default: return 0;
    }
}

// --- The kinds of this program -------------------------------------------------------------------

std::unique_ptr<TPatternOperation> MakePatternOperation(TGridType Kind, TProblemDomain *Domain)
{
    using G = TGridType;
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
