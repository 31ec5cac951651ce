// Customers: the questions other parts ask of a customer: days per period, display texts of plan
// types and periods, trim-round names and use, inclusion switches by work type, counts and areas
// of the levels linked to an object, and folder links.

#include "domain/core/LookupScope.h"
#include "domain/core/DomainExceptions.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/LevelLookups.h"
#include "domain/levels/LevelRecords.h"
#include "domain/planning/PlanTypes.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/levels/TrimRounds.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <vector>

namespace kv {

using detail::TrimPeriodType;
using detail::TrimRoundOf;

namespace {

QString translated(const QString &Text) { return TPDList::GetInstance()->TranslateText(Text); }

} // namespace

namespace {

bool anyCorrection(const TCustomerPlan *Plan, bool OnlyNeeded)
{
    if (!Plan)
        return false;
    for (int g = 0; g < TCustomerPlan::EndCalcGroupCount; ++g) {
        const TEndCalcFactor active = Plan->GetEndCalcActive(g);
        if (active != TEndCalcFactor::ecNone && (!OnlyNeeded || active != TEndCalcFactor::ecFactor) &&
            Plan->GetEndCalcFactor(g) != 1)
            return true;
    }
    return false;
}

} // namespace

bool TCustomer::AnyEndCalcFactorCorrection() { return anyCorrection(GetCustomerPlanList()->GetActivePlan(), false); }

bool TCustomer::AnyEndCalcFactorCorrection(TPlanType PlanType)
{
    return PlanTypeUsed(PlanType) && anyCorrection(GetCustomerPlanList()->FindPlan(PlanType), false);
}

bool TCustomer::AnyNeedForEndCalculation(TPlanType PlanType)
{
    return PlanTypeUsed(PlanType) && anyCorrection(GetCustomerPlanList()->FindPlan(PlanType), true);
}

void TCustomer::ResetEndCalcFactorCorrection(TPlanType PlanType)
{
    if (!PlanTypeUsed(PlanType))
        return;
    if (TCustomerPlan *plan = GetCustomerPlanList()->FindPlan(PlanType))
        for (int g = 0; g < TCustomerPlan::EndCalcGroupCount; ++g) {
            plan->SetEndCalcActive(g, TEndCalcFactor::ecNone);
            plan->SetEndCalcFactor(g, 1);
        }
}

TCalendarData *TCustomer::GetCalendarData() const
{
    TCalendarProfile *profile = GetCalendarProfile();
    return profile ? profile->GetCalendarDataList()->FindCalendarData(GetCalendarYear()) : nullptr;
}

double TCustomer::DaysPerYear(TPeriodType PeriodType) const
{
    TPeriodProfile *profile = GetPeriodProfile();
    TCalendarData *data = GetCalendarData();
    if (!profile || !data)
        return 0;
    double weeks = 0, months = 0, holidays = 0, p1 = 0, p2 = 0, p3 = 0;
    profile->CalculateYearData(data, weeks, months, holidays, p1, p2, p3);
    switch (PeriodType) {
    case TPeriodType::ptPeriod1: case TPeriodType::ptPeriod1Trim: return p1;
    case TPeriodType::ptPeriod2: case TPeriodType::ptPeriod2Trim: return p2;
    case TPeriodType::ptPeriod3: case TPeriodType::ptPeriod3Trim: return p3;
    default: return 0;
    }
}

double TCustomer::DaysByCalcPeriod(TCalcPeriod CalcPeriod, TPeriodType PeriodType) const
{
    TPeriodProfile *profile = GetPeriodProfile();
    TCalendarData *data = GetCalendarData();
    if (!profile || !data)
        return 1;
    double weeks = 0, months = 0, holidays = 0, p1 = 0, p2 = 0, p3 = 0;
    profile->CalculateYearData(data, weeks, months, holidays, p1, p2, p3);
    const double d = DaysPerYear(PeriodType);
    switch (CalcPeriod) {
    case TCalcPeriod::cpDay: return 1;
    case TCalcPeriod::cpWeek: return Divide(d, weeks);
    case TCalcPeriod::cp2Weeks: return Divide(d, weeks) * 2;
    case TCalcPeriod::cp3Weeks: return Divide(d, weeks) * 3;
    case TCalcPeriod::cp4Weeks: return Divide(d, weeks) * 4;
    case TCalcPeriod::cpMonth: return Divide(d, months);
    case TCalcPeriod::cpQuarterYear: return d / 4;
    case TCalcPeriod::cpHalfYear: return d / 2;
    case TCalcPeriod::cpYear: return d;
    default: return 0;
    }
}

double TCustomer::CalcPeriodFactor(TCalcPeriod CalcPeriod, TPeriodType PeriodType) const
{
    if (CalcPeriod == TCalcPeriod::cpDay || PeriodType == TPeriodType::ptNone || PeriodType == TPeriodType::ptPeriodic1 ||
        PeriodType == TPeriodType::ptPeriodic2 || PeriodType == TPeriodType::ptSpring)
        return 1;
    return DaysByCalcPeriod(CalcPeriod, PeriodType);
}

QString TCustomer::GetPlanTypeName(TPlanType PlanType) const
{
    const int n = Ord(PlanType) - Ord(TPlanType::ptPlanType0);
    return n >= 0 && n <= 4 ? getText(tiPlanTypeName0 + n) : QString();
}

QString TCustomer::PlanTypeToStr(TPlanType PlanType) const
{
    if (PlanType == TPlanType::ptNoPlanType)
        return translated(KV_TR_NOOP("No plantype"));
    if (PlanType == TPlanType::ptAllPlanTypes)
        return translated(KV_TR_NOOP("All plantypes"));
    const int n = Ord(PlanType) - Ord(TPlanType::ptPlanType0);
    if (n < 0 || n > 4)
        return {};
    const QString own = GetPlanTypeName(PlanType);
    return own.isEmpty() ? translated(KV_TR_NOOP("Plantype %1")).arg(n) : own;
}

QString TCustomer::PeriodTypeToStr(TPeriodType PeriodType) const
{
    if (TPeriodProfile *profile = GetPeriodProfile())
        if (const QString name = profile->GetName(PeriodType); !name.isEmpty())
            return name;
    switch (PeriodType) {
    case TPeriodType::ptPeriod1: return translated(KV_TR_NOOP("'Period 1'"));
    case TPeriodType::ptPeriod2: return translated(KV_TR_NOOP("'Period 2'"));
    case TPeriodType::ptPeriod3: return translated(KV_TR_NOOP("'Period 3'"));
    case TPeriodType::ptPeriodic1: return translated(KV_TR_NOOP("Periodic 1"));
    case TPeriodType::ptPeriodic2: return translated(KV_TR_NOOP("Periodic 2"));
    case TPeriodType::ptSpring: return translated(KV_TR_NOOP("Spr.Clean"));
    default: return {};
    }
}

QString TCustomer::GetTrimRoundName(TPeriodType PeriodType) const
{
    int period = 0, round = 0;
    return TrimRoundOf(PeriodType, period, round) ? getText(tiTrimRoundP1R1Name + (period - 1) * 8 + round - 1) : QString();
}

QString TCustomer::GetTrimRoundName(TPeriodType BasePeriod, int Round) const
{
    return GetTrimRoundName(TrimPeriodType(BasePeriod, Round));
}

void TCustomer::SetTrimRoundName(TPeriodType PeriodType, const QString &Value)
{
    int period = 0, round = 0;
    if (TrimRoundOf(PeriodType, period, round))
        setText(tiTrimRoundP1R1Name + (period - 1) * 8 + round - 1, Value);
}

void TCustomer::SetTrimRoundName(TPeriodType BasePeriod, int Round, const QString &Value)
{
    SetTrimRoundName(TrimPeriodType(BasePeriod, Round), Value);
}

bool TCustomer::GetTrimRoundUsed(TPeriodType PeriodType) const
{
    int period = 0, round = 0;
    return TrimRoundOf(PeriodType, period, round) && GetUsedTrimRounds()->GetRound(period, round);
}

bool TCustomer::GetTrimRoundUsed(TPeriodType BasePeriod, int Round) const
{
    return GetTrimRoundUsed(TrimPeriodType(BasePeriod, Round));
}

void TCustomer::SetTrimRoundUsed(TPeriodType PeriodType, bool Value)
{
    int period = 0, round = 0;
    if (TrimRoundOf(PeriodType, period, round))
        GetUsedTrimRounds()->SetRound(period, round, Value);
}

void TCustomer::SetTrimRoundUsed(TPeriodType BasePeriod, int Round, bool Value)
{
    SetTrimRoundUsed(TrimPeriodType(BasePeriod, Round), Value);
}

TPeriodTypes TCustomer::UsedTrimRoundsAsPeriodTypes() const
{
    return trimRoundsOn(*GetUsedTrimRounds());
}

int TCustomer::UsedTrimRound(TTrimRoundType TrimRound) const
{
    TPeriodProfile *profile = GetPeriodProfile();
    if (!profile)
        return 0;
    int active = 0, used = 0;
    for (TPeriodType period : {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3}) {
        if (!profile->PeriodActive(period))
            continue;
        ++active;
        if (GetTrimRoundUsed(TrimRoundToPeriodType(TrimRound, period)))
            ++used;
    }
    if (active > 0 && used == active)
        return 2;
    return active > 0 && used > 0 ? 1 : 0;
}

bool TCustomer::UsedTrimRound(TTrimRoundType TrimRound, TPeriodType PeriodType) const
{
    TPeriodProfile *profile = GetPeriodProfile();
    return profile && profile->PeriodActive(PeriodType) && GetTrimRoundUsed(TrimRoundToPeriodType(TrimRound, PeriodType));
}

bool TCustomer::InclProductionTime(TWorkType WorkType) const
{
    switch (WorkType) {
    case TWorkType::wtTechnical: return GetInclTechnicalTime();
    case TWorkType::wtService: return GetInclServiceTime();
    case TWorkType::wtWindowCleaning: return GetInclWindowCleanTime();
    case TWorkType::wtOutdoorWork: return GetInclOutdoorWorkTime();
    case TWorkType::wtMachine: return GetInclMachineTime();
    case TWorkType::wtInspection: return GetInclInspectionTime();
    case TWorkType::wtQualityInspection: return GetInclQualInspecTime();
    case TWorkType::wtOtherWorkType1: return GetInclOtherWork1Time();
    case TWorkType::wtOtherWorkType2: return GetInclOtherWork2Time();
    case TWorkType::wtOtherWorkType3: return GetInclOtherWork3Time();
    default: return true;
    }
}

TWorkTypes TCustomer::InclProductionTimeWorkTypes() const
{
    TWorkTypes result;
    for (int w = Ord(TWorkType::wtCleaning); w <= Ord(TWorkType::wtOtherWorkType3); ++w)
        if (InclProductionTime(TWorkType(w)))
            result.Include(TWorkType(w));
    return result;
}

#define KV_INCL_FACTOR(N)                                                                          \
    bool TCustomer::InclCalculationFactor##N(TWorkType WorkType) const                             \
    {                                                                                              \
        switch (WorkType) {                                                                        \
        case TWorkType::wtCleaning: return GetInclCleaningFactor##N();                             \
        case TWorkType::wtTechnical: return GetInclTechnicalFactor##N();                           \
        case TWorkType::wtService: return GetInclServiceFactor##N();                               \
        case TWorkType::wtWindowCleaning: return GetInclWindowCleanFactor##N();                    \
        case TWorkType::wtOutdoorWork: return GetInclOutdoorWorkFactor##N();                       \
        case TWorkType::wtMachine: return GetInclMachineFactor##N();                               \
        case TWorkType::wtInspection: return GetInclInspectionFactor##N();                         \
        case TWorkType::wtQualityInspection: return GetInclQualInspecFactor##N();                  \
        case TWorkType::wtOtherWorkType1: return GetInclOtherWork1Factor##N();                     \
        case TWorkType::wtOtherWorkType2: return GetInclOtherWork2Factor##N();                     \
        case TWorkType::wtOtherWorkType3: return GetInclOtherWork3Factor##N();                     \
        default: return true;                                                                      \
        }                                                                                          \
    }
KV_INCL_FACTOR(1)
KV_INCL_FACTOR(2)
#undef KV_INCL_FACTOR

namespace {

// Visits the childless levels below List (List's own levels included) in the order a count takes
// them. Each list is counted once, which loads and sorts it as GetCount does, and then read in
// place; a child list is counted only where that can load it or it holds levels, since counting a
// loaded empty list does nothing (a walk over a customer passes thousands of those). Settled turns
// false where a later walk in the same lookup scope could do something else: a level still
// in no state (its Init may load it), a list with levels not loaded or left unsorted (its GetCount
// may load or sort it), a leaf's child list that is not loaded and empty (counted, it may load).
template <typename Leaf> void walkLeaves(TLevelList *List, bool &Settled, Leaf L)
{
    List->GetCount();
    if (!List->GetLoaded() || List->GetNeedSort())
        Settled = false;
    const TBaseList::TItems &items = List->RawItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto *level = static_cast<TLevel *>(items[i]);
        if (level->GetState().Empty()) {
            level->Init(); // as GetItems does: only a level in no state yet can need loading
            if (level->GetState().Empty())
                Settled = false;
        }
        TLevelList *children = level->GetLevelList();
        const bool loadedEmpty = children->GetLoaded() && children->RawItems().empty();
        if (!loadedEmpty && children->GetCount() > 0) {
            walkLeaves(children, Settled, L);
            continue;
        }
        if (!loadedEmpty)
            Settled = false;
        L(*level);
    }
}

} // namespace

std::uint32_t TCustomer::TLeafIndex::PositionOf(TBaseObject *Model)
{
    if (!Model)
        return 0;
    const auto [at, added] = Positions.try_emplace(Model, std::uint32_t(Models.size()));
    if (added) {
        Models.push_back(Model);
        Answers.push_back(-2); // asked of the level until the next count answers for it
    }
    return at->second;
}

// The index stands for the walk inside the lookup scope it was built in (TLookupScope), where
// nothing re-points a reference; outside a scope every count walks the tree. A leaf keeps the
// models its fields held when the level was last asked, and only when that asking linked them
// (BaseObjectConnection links each model field it reads, and reads the window-cleaning model only
// when the basis model did not decide); a field kept empty is asked of the level. The count asks
// the level wherever a model is not settled or the fields cannot decide; the models' own answers
// (settled, class, user ID) are read afresh at every count.
template <typename Visit>
void TCustomer::linkedLeaves(detail::TConnectionWalk &Walk, TBaseObject *Obj, TActives Activities, Visit V)
{
    const bool wantsActive = Activities.Contains(TActivities::acActive);
    const bool wantsInactive = Activities.Contains(TActivities::acInactive);
    if (!wantsActive && !wantsInactive)
        return;
    // The state decides only when one of the two is asked for.
    const auto inState = [&](TLevel &L) { return wantsActive == wantsInactive || L.GetInActive() == wantsInactive; };
    const bool modelOnly = Obj && detail::ModelOnlyObject(*Obj);
    TLeafIndex &index = m_leafIndex;
    const auto remember = [&](TLeafIndex::TLeaf &Leaf, bool Linked) {
        if (!modelOnly)
            return;
        Leaf.BasisModel = index.PositionOf(Leaf.Level->BasisModelRef());
        Leaf.WPBasisModel = Linked ? 0 : index.PositionOf(Leaf.Level->WPBasisModelRef());
    };

    // A count outside a scope, or asked for while one runs (from a level's check), walks the tree
    // as it stands.
    const std::uint64_t scope = TLookupScope::Current();
    if (scope == 0 || index.Busy || (index.Built && index.Scope == scope && !index.Usable)) {
        bool settled = true;
        walkLeaves(GetLevelList(), settled, [&](TLevel &L) {
            if (inState(L) && L.BaseObjectConnection(Obj))
                V(L);
        });
        return;
    }
    index.Busy = true;
    const auto idle = OnScopeExit([&] { index.Busy = false; });
    if (!index.Built || index.Scope != scope) {
        // Built while walking; what the index keeps is read as the walk leaves it.
        index.Built = false;
        index.Leaves.clear();
        index.ClearModels();
        bool settled = true;
        walkLeaves(GetLevelList(), settled, [&](TLevel &L) {
            TLeafIndex::TLeaf leaf{&L};
            bool linked = false;
            if (inState(L)) {
                linked = L.BaseObjectConnection(Obj);
                remember(leaf, linked);
            }
            index.Leaves.push_back(leaf);
            if (linked)
                V(L);
        });
        // A later level's asking may have changed an earlier one's fields: only models still held
        // are kept (a model no field holds may be freed without the index seeing it).
        std::vector<TBaseObject *> models = std::move(index.Models);
        index.ClearModels();
        for (TLeafIndex::TLeaf &leaf : index.Leaves) {
            const auto keep = [&](std::uint32_t &Position, TBaseObject *Held) {
                Position = Position != 0 && models[Position] == Held ? index.PositionOf(Held) : 0;
            };
            keep(leaf.BasisModel, leaf.Level->BasisModelRef());
            keep(leaf.WPBasisModel, leaf.Level->WPBasisModelRef());
        }
        index.Scope = scope;
        index.Usable = settled;
        index.Built = true;
        return;
    }

    // Each model answers when a leaf first needs it, as the level's check would ask it (a model
    // read for its user ID may load).
    constexpr std::int8_t unasked = -3;
    std::fill(index.Answers.begin() + 1, index.Answers.end(), modelOnly ? unasked : std::int8_t(-2));
    const auto answer = [&](std::uint32_t Position) -> int {
        std::int8_t &a = index.Answers[Position];
        if (a == unasked)
            a = std::int8_t(detail::SettledModelAnswer(index.Models[Position], Walk));
        return a;
    };
    for (TLeafIndex::TLeaf &leaf : index.Leaves) {
        TLevel &level = *leaf.Level;
        if (!inState(level))
            continue;
        // What BaseObjectConnection's model check finds, from the models' answers: 1 linked, 0 not,
        // -1 the level decides.
        int linked = -1;
        if (const int b = answer(leaf.BasisModel); b != -2) {
            index.Models[leaf.BasisModel]->SetCurrentParent(&level);
            if (b == 1) {
                linked = 1;
            } else if (const int w = answer(leaf.WPBasisModel); w != -2) {
                index.Models[leaf.WPBasisModel]->SetCurrentParent(&level);
                if (w == 1)
                    linked = 1;
                else if (b == 0 || w == 0)
                    linked = 0; // a model of Obj's class decides
            }
        }
        if (linked < 0) {
            linked = level.BaseObjectConnection(Obj) ? 1 : 0;
            remember(leaf, linked == 1);
        }
        if (linked == 1)
            V(level);
    }
}

std::int32_t TCustomer::GetAmountByBaseObject(TBaseObject *Obj, TActives Activities)
{
    detail::TConnectionWalk walk(Obj);
    std::int32_t count = 0;
    linkedLeaves(walk, Obj, Activities, [&](TLevel &) {
        if (count == std::numeric_limits<std::int32_t>::max())
            throw EIntOverflow(ResourceString("Integer overflow"));
        ++count;
    });
    return count;
}

double TCustomer::GetAreaByBaseObject(TBaseObject *Obj, TActives Activities)
{
    detail::TConnectionWalk walk(Obj);
    double area = 0;
    linkedLeaves(walk, Obj, Activities, [&](TLevel &L) { area += L.GetAreaNetto(); });
    return area;
}

template <typename Held> TCustomer::TObjectUsage TCustomer::objectUsage(Held H)
{
    TObjectUsage usage;
    bool settled = true; // only a lookup scope's index minds whether the walk could change
    walkLeaves(GetLevelList(), settled, [&](TLevel &L) {
        // The level's state is read once for all its objects.
        bool stateRead = false, inactive = false;
        H(L, [&](TBaseObject *Obj) {
            if (!Obj)
                return;
            if (!stateRead) {
                inactive = L.GetInActive();
                stateRead = true;
            }
            TModelUsage &u = usage[Obj->ClassType()][Obj->GetUserID()];
            if (u.Rooms == std::numeric_limits<std::int32_t>::max())
                throw EIntOverflow(ResourceString("Integer overflow"));
            const double area = L.GetAreaNetto();
            ++u.Rooms;
            u.Area += area;
            ++(inactive ? u.InactiveRooms : u.ActiveRooms);
            (inactive ? u.InactiveArea : u.ActiveArea) += area;
        });
    });
    return usage;
}

TCustomer::TObjectUsage TCustomer::GetBasisModelUsage()
{
    return objectUsage([](TLevel &L, const auto &Count) {
        TBaseObject *model = L.GetBasisModel();
        TBaseObject *wpModel = L.GetWPBasisModel();
        Count(model);
        // A level naming one model twice is one of its rooms.
        if (!(model && wpModel && model->ClassType() == wpModel->ClassType() &&
              (model == wpModel || model->CompareWithOtherBaseObject(wpModel))))
            Count(wpModel);
    });
}

TCustomer::TObjectUsage TCustomer::GetServiceProfileUsage()
{
    return objectUsage([](TLevel &L, const auto &Count) {
        if (TServiceInfo *service = L.GetServiceInfo())
            Count(service->GetServiceProfile());
    });
}

TCustomer::TObjectUsage TCustomer::GetQualityProfileUsage()
{
    return objectUsage([](TLevel &L, const auto &Count) {
        if (TServiceInfo *service = L.GetServiceInfo())
            Count(service->GetQualityProfile());
    });
}

TCustomer::TObjectUsage TCustomer::GetRoomGroupUsage()
{
    return objectUsage([](TLevel &L, const auto &Count) {
        if (auto *model = dynamic_cast<TBasisModel *>(L.GetBasisModel()))
            Count(model->GetRoomGrp());
    });
}

TCustomer::TModelUsage TCustomer::UsageOf(const TObjectUsage &Usage, const TBaseObject &Obj)
{
    const auto byClass = Usage.find(Obj.ClassType());
    if (byClass == Usage.end())
        return {};
    const auto found = byClass->second.find(Obj.GetUserID());
    return found == byClass->second.end() ? TModelUsage{} : found->second;
}

namespace {

QString folderLink(const QString &Base, const QString &Link, const QString &Own)
{
    const QString link = Link == QLatin1String("[xxx]") ? Own : Link;
    if (link.trimmed().isEmpty())
        return QDir::cleanPath(Base);
    if (QFileInfo(link).isDir())
        return QDir::cleanPath(link);
    const QString joined = Base + QDir::separator() + link;
    if (QFileInfo(joined).isDir())
        return QDir::cleanPath(joined);
    return QDir::cleanPath(link);
}

} // namespace

QString TCustomer::FolderLinkLong(const QString &Base, const QString &Link) const
{
    return folderLink(Base, Link, GetFolderLink());
}

QString TCustomer::ImageFolderLinkLong(const QString &Base, const QString &Link) const
{
    return folderLink(Base, Link, GetImageFolderLink());
}

// --- Grid header texts -----------------------------------------------------------------------------

void TCustomer::headerIndices(TGridType GridType, int &Text, int &Own)
{
    using G = TGridType;
    Text = Own = -1;
    switch (GridType) {
    case G::gtFloorType: case G::gtServiceProfile: case G::gtProgramCode: case G::gtQualityProfile:
    case G::gtWorkPlan: case G::gtWeekPlanning: case G::gtBasisModel: case G::gtDepartment: {
        const int n = Ord(GridType) - Ord(G::gtFloorType);
        Text = tiGridHDTxtFloorType + n;
        Own = biUseOwnHDTFloorType + n;
        break;
    }
    case G::gtInspection: Text = tiGridHDTxtInspection; Own = biUseOwnHDTInspection; break;
    case G::gtFreqProfile: Text = tiGridHDTxtFreqProfile; Own = biUseOwnHDTFreqProfile; break;
    case G::gtRoomGroup: Text = tiGridHDTxtRoomGroup; Own = biUseOwnHDTRoomGroup; break;
    case G::gtActiveInactiveState: Text = tiGridHDTxtActiveInactiveState; break;
    case G::gtLockUnlockState: Text = tiGridHDTxtLockUnlockState; break;
    default: break;
    }
}

void TCustomer::subHeaderIndices(TGridType GridType, int Sub, int &Text, int &Own)
{
    Text = Own = -1;
    if (GridType == TGridType::gtDepartment && Sub >= 1 && Sub <= DepartmentDimensionCount) {
        Text = tiGridHDTxtDepartmentA + Sub - 1;
        Own = biUseOwnHDTDepartmentA + Sub - 1;
    }
}

QString TCustomer::GetGridTypeName(TGridType GridType) const
{
    int text, own;
    headerIndices(GridType, text, own);
    return text >= 0 ? getText(text) : QString();
}

bool TCustomer::GetGridTypeNameUseOwn(TGridType GridType) const
{
    int text, own;
    headerIndices(GridType, text, own);
    return own >= 0 && getBool(own);
}

QString TCustomer::GetGridTypeNameUsed(TGridType GridType) const
{
    return GetGridTypeNameUseOwn(GridType) ? GetGridTypeName(GridType) : GridTypeToStr(GridType);
}

QString TCustomer::GetGridTypeSubName(TGridType GridType, int Sub) const
{
    int text, own;
    subHeaderIndices(GridType, Sub, text, own);
    return text >= 0 ? getText(text) : QString();
}

bool TCustomer::GetGridTypeSubNameUseOwn(TGridType GridType, int Sub) const
{
    int text, own;
    subHeaderIndices(GridType, Sub, text, own);
    return own >= 0 && getBool(own);
}

QString TCustomer::GetGridTypeSubNameUsed(TGridType GridType, int Sub) const
{
    return GetGridTypeSubNameUseOwn(GridType, Sub) ? GetGridTypeSubName(GridType, Sub)
                                                   : GridTypeSubToStr(GridType, Sub, 1);
}

bool TCustomer::GetHideGridSub(TGridType GridType) const
{
    using G = TGridType;
    switch (GridType) {
    case G::gtProgramCode: return getBool(biHideGridSubProgramCode);
    case G::gtWorkPlan: return getBool(biHideGridSubWorkPlan);
    case G::gtWeekPlanning: return getBool(biHideGridSubWeekPlanning);
    case G::gtDepartment: return getBool(biHideGridSubDepartment);
    case G::gtInspection: return getBool(biHideGridSubInspection);
    case G::gtFreqProfile: return getBool(biHideGridSubFreqProfile);
    default: return false;
    }
}

} // namespace kv
