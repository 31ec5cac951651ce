// Making an inspection's sample: the count from the calculator, the draw from the plan's available
// rooms, the numbers and settings copied from plan and scheme, and the rooms added when results
// name a room that was not drawn.
#include "domain/helpers/RandomEngine.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/quality/PrepareList.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/quality/QualityProfiles.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <numeric>
#include <unordered_set>
#include <vector>

namespace kv {

namespace {

// The plan mode the tables are read with: an inspection not yet judged counts as normal.
TPlanMode countedMode(TPlanMode Mode)
{
    return Mode == TPlanMode::pmNotStarted || Mode == TPlanMode::pmNone ? TPlanMode::pmNormal : Mode;
}

} // namespace

struct TInspection::TDrawIndex {
    // LevelExists' rule: the same owner, the same UserID ignoring case, the same Text.
    struct TKey {
        const TBaseObject *Owner;
        QString UserID, Text;
        bool operator==(const TKey &) const = default;
    };
    struct THash {
        std::size_t operator()(const TKey &K) const { return qHashMulti(0, K.Owner, K.UserID, K.Text); }
    };
    static TKey keyOf(const TBaseObject *Level) { return {Level->GetOwner(), Level->GetUserID().toCaseFolded(), Level->GetText()}; }

    explicit TDrawIndex(TSampleLevelList *Rooms)
    {
        for (int i = 0, n = Rooms->GetCount(); i < n; ++i) {
            TSampleLevel *room = Rooms->GetItems(i);
            rooms.insert(keyOf(room->GetLevel()));
            if (room->ExtraLevelSet())
                extras.insert(room->GetExtraLevel());
        }
    }
    std::unordered_set<TKey, THash> rooms;
    std::unordered_set<const TBaseObject *> extras;
};

template <typename F> void TInspection::withDrawIndex(F &&Work)
{
    if (m_drawIndex) {
        Work();
        return;
    }
    TDrawIndex index(GetSampleLevelList());
    m_drawIndex = &index;
    const auto done = OnScopeExit([this] { m_drawIndex = nullptr; });
    Work();
}

std::int32_t TInspection::GetInspectCount()
{
    TSamplingPlan *plan = SamplingPlan();
    TSamplingScheme *scheme = SamplingScheme();
    ISampleCalc *calc = GetSampleCalc();
    if (!calc || !plan || !scheme || plan->GetAQL() <= 0)
        return 0;
    // The calculation's fall-back is not kept; a plan whose numbers were never asked for has no
    // used type yet and counts with the scheme's.
    TSampleSizeType type = plan->GetUsedSampleSizeType();
    if (type == TSampleSizeType::ssUndefined)
        type = scheme->GetSampleSizeType();
    return calc->GetSampleSize(plan->GetLevelCount(), countedMode(TSamplingPlan::GetCurrentPlanMode(this)),
                               plan->GetAQL(), scheme->GetSampleStatisticsType(), 0, type);
}

std::int32_t TInspection::InspectAmount(std::int32_t Round)
{
    TSamplingPlan *plan = SamplingPlan();
    TSamplingScheme *scheme = SamplingScheme();
    ISampleCalc *calc = GetSampleCalc();
    if (!calc || !plan || !scheme || plan->GetAQL() <= 0)
        return 0;
    TSampleSizeType type = scheme->GetSampleSizeType();
    return calc->GetSampleSize(plan->GetLevelCount(), countedMode(TSamplingPlan::GetCurrentPlanMode(this)),
                               plan->GetAQL(), scheme->GetSampleStatisticsType(), Round, type);
}

void TInspection::CopySettingsFromSamplingScheme()
{
    TBaseObject *owner = GetOwner();
    auto *scheme = owner ? dynamic_cast<TSamplingScheme *>(owner->GetOwner()) : nullptr;
    SetDisableInfluenceINSTA800(scheme && scheme->GetDisableInfluenceINSTA800());
    SetDisableInfluenceHygienic(scheme && scheme->GetDisableInfluenceHygienic());
    SetDisableInfluenceAddReq(scheme && scheme->GetDisableInfluenceAddReq());
    SetDisableInfluenceNIR(scheme && scheme->GetDisableInfluenceNIR());
}

bool TInspection::LevelExists(const TBaseObject *Level)
{
    if (!Level)
        return false;
    if (m_drawIndex)
        return m_drawIndex->rooms.count(TDrawIndex::keyOf(Level)) > 0;
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0; i < rooms->GetCount(); ++i) {
        const TBaseObject *sampled = rooms->GetItems(i)->GetLevel();
        if (sampled && sampled->GetOwner() == Level->GetOwner() &&
            sampled->GetUserID().compare(Level->GetUserID(), Qt::CaseInsensitive) == 0 &&
            sampled->GetText() == Level->GetText())
            return true;
    }
    return false;
}

bool TInspection::eligibleForDraw(TLevel *Level)
{
    return Level && !Level->InActiveSelfOrParent() && !LevelExists(Level);
}

TSampleLevel *TInspection::addSampleLevel(TLevel *Level, std::int32_t Round)
{
    TSampleLevelList *rooms = GetSampleLevelList();
    TSampleLevel *room = rooms->GetItems(rooms->AddASampleLevel(Level, Round));
    if (m_drawIndex)
        m_drawIndex->rooms.insert(TDrawIndex::keyOf(Level));
    TServiceInfo *info = Level->GetServiceInfo();
    room->SetAcceptLevels(info ? info->GetQualityProfile() : nullptr);
    return room;
}

bool TInspection::addAtPosition(TSchemeLevelList *Available, int Position, std::int32_t Round, bool Stratified)
{
    TLevel *level = Available->GetLevel(Position);
    if (!eligibleForDraw(level))
        return false;
    if (!Stratified) {
        addSampleLevel(level, Round);
        return true;
    }
    // The first stratum in list order that still has room and that the level belongs to.
    const TSampleStratificationType type = GetSampleStratificationType();
    for (int i = 0, n = m_strata->GetCount(); i < n; ++i) {
        TStrataData *stratum = m_strata->GetItems(i);
        if (!stratum->AnyFreeQuota() || !TStrataDataList::CompareStrata(level, stratum->GetStrataOID(), type))
            continue;
        addSampleLevel(level, Round)->SetStrataData(stratum);
        stratum->IncPickedQuotaAmount();
        return true;
    }
    return false;
}

// Draws without replacement: each round shuffles the positions still eligible, so every position
// is equally likely and a list with too few eligible rooms ends instead of drawing forever. A
// stratified round takes a room only while a stratum it belongs to has free quota.
void TInspection::drawRandom(int Rounds, bool Stratified)
{
    withDrawIndex([&] {
        TSchemeLevelList *available = SamplingPlan()->GetAvailablePlanLevelList();
        const int wanted = GetInspectCount();
        for (int round = 0; round < Rounds && wanted > 0; ++round) {
            if (Stratified)
                m_strata->ResetAllPickedQuotaAmount();
            std::vector<int> positions(std::size_t(available->GetCount()));
            std::iota(positions.begin(), positions.end(), 0);
            int added = 0;
            TRandomEngine::Instance().Batch([&](auto Draw) {
                for (int left = int(positions.size()); left > 0 && added < wanted; --left) {
                    const int pick = Draw(left);
                    const int position = positions[std::size_t(pick)];
                    std::swap(positions[std::size_t(pick)], positions[std::size_t(left - 1)]);
                    if (addAtPosition(available, position, round, Stratified))
                        ++added;
                    else
                        DoNotifyEvent();
                }
            });
            m_drawShortfall += wanted - added;
        }
    });
}

void TInspection::drawStratified(int Rounds)
{
    m_strata->BeginUpdate();
    CalculateStrata();
    drawRandom(Rounds, true);
    m_strata->EndUpdate();
}

void TInspection::CalculateStrata()
{
    TSchemeLevelList *available = SamplingPlan()->GetAvailablePlanLevelList();
    const TSampleStratificationType type = GetSampleStratificationType();
    m_strata->DeleteAll();
    for (int i = 0, n = available->GetCount(); i < n; ++i)
        m_strata->AddStrata(available->GetLevel(i), type);
    const int wanted = GetInspectCount();
    m_strata->SetTotalQuotaAmount(wanted);
    m_strata->CalcQuotaFirstTime();
    // Each step moves one room; a step that finds no stratum to move ends the balancing.
    bool progress = true;
    while (progress && m_strata->GetNeededQuotaAmountSUM() != wanted) {
        if (m_strata->GetNeededQuotaAmountSUM() < wanted)
            progress = m_strata->CalcQuotaAddStrata(false);
        if (m_strata->GetNeededQuotaAmountSUM() > wanted)
            progress = m_strata->CalcQuotaReduceStrata(false, true);
    }
}

bool TInspection::ExtraLevelExists(const TBaseObject *Level)
{
    if (m_drawIndex)
        return m_drawIndex->extras.count(Level) > 0;
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0, n = rooms->GetCount(); i < n; ++i) {
        TSampleLevel *room = rooms->GetItems(i);
        if (room->ExtraLevelSet() && room->GetExtraLevel() == Level)
            return true;
    }
    return false;
}

TLevel *TInspection::FindExtraLevel(TSampleLevel *Room, int Start, bool Backwards)
{
    TSchemeLevelList *available = SamplingPlan()->GetAvailablePlanLevelList();
    TLevel *own = Room->GetLevel();
    const TSampleStratificationType type = GetSampleStratificationType();
    using T = TSampleStratificationType;
    const bool sameStratum = type != T::sstrNone && type != T::sstrBuildings && type != T::sstrBuildingFloors;
    TBaseObject *stratum = sameStratum ? own->StratificationObject(type).Object : nullptr;
    for (int c = Start, n = available->GetCount(); c >= 0 && c < n; c += Backwards ? -1 : 1) {
        TLevel *candidate = available->GetLevel(c);
        if (!candidate)
            continue;
        const bool near = (candidate->GetLevelType() == own->GetLevelType() && candidate->GetOwner() == own->GetOwner()) ||
                          candidate->IsOwner(own);
        if (!near || ExtraLevelExists(candidate) || LevelExists(candidate))
            continue;
        if (sameStratum && !(stratum && candidate->BaseObjectConnection(stratum)))
            continue;
        return candidate;
    }
    return nullptr;
}

TLevel *TInspection::GetExtraLevel(TSampleLevel *Room)
{
    const int position = SamplingPlan()->GetAvailablePlanLevelList()->GetIndex(Room->GetLevel());
    if (position < 0)
        return nullptr;
    TLevel *found = FindExtraLevel(Room, position, false);
    return found ? found : FindExtraLevel(Room, position, true);
}

void TInspection::MakeExtraLevels()
{
    withDrawIndex([&] {
        TSampleLevelList *rooms = GetSampleLevelList();
        for (int i = 0, n = rooms->GetCount(); i < n; ++i) {
            TSampleLevel *room = rooms->GetItems(i);
            // Without a replacement the room's extra level reads as "[Not Available]".
            TLevel *extra = GetExtraLevel(room);
            if (!extra)
                continue;
            m_drawIndex->extras.insert(extra);
            auto *type = dynamic_cast<THygienicRoomType *>(extra->GetHygienicRoomType());
            // Both references in one write of the room.
            room->BeginUpdate();
            room->SetExtraLevel(extra);
            room->SetExtraLevelHygienicRoomType(type ? type : NotAvailableHygienicRoomType());
            room->EndUpdate();
        }
    });
}

void TInspection::drawTotal()
{
    TSchemeLevelList *available = SamplingPlan()->GetAvailablePlanLevelList();
    for (int i = 0; i < available->GetCount(); ++i) {
        DoNotifyEvent();
        TLevel *level = available->GetLevel(i);
        if (level && !level->InActiveSelfOrParent())
            addSampleLevel(level, 0);
    }
}

void TInspection::drawModified()
{
    TOwned<TSchemeLevelList> drawn =
        TPrepareList::ExtractLevels(*SamplingPlan()->GetAvailablePlanLevelList(), GetInspectCount());
    for (int i = 0; i < drawn->GetCount(); ++i) {
        DoNotifyEvent();
        if (TLevel *level = drawn->GetLevel(i))
            addSampleLevel(level, 0);
    }
    MakeExtraLevels();
}

bool TInspection::copyProfileLevels(const TQualityProfile *Profile)
{
    // A joint plan has no profile: the copies keep what they hold.
    if (!Profile)
        return false;
    const std::array<std::int32_t, 8> levels{
        Profile->GetEquipmentDustLevel(), Profile->GetEquipmentSpotLevel(), Profile->GetWallDustLevel(),
        Profile->GetWallSpotLevel(),      Profile->GetFloorDustLevel(),     Profile->GetFloorSpotLevel(),
        Profile->GetLoftDustLevel(),      Profile->GetLoftSpotLevel()};
    if (levels == m_profileLevelCopies)
        return false;
    m_profileLevelCopies = levels;
    return true;
}

bool TInspection::MakeInspection(bool ToManualInput)
{
    TSamplingPlan *plan = SamplingPlan();
    TSamplingScheme *scheme = SamplingScheme();
    if (!plan || !scheme)
        return false;
    plan->GetAC(); // settles the plan's used sample-size type for the count and the method
    // A re-make with nothing to draw keeps the sample it has.
    if (GetInspectCount() <= 0)
        return false;
    GetSampleLevelList()->DeleteAll();
    m_strata->DeleteAll();
    GetNIRImpurityList()->DeleteAll();
    GetNIRRiscPointList()->DeleteAll();
    GetNIRHygieneProfileList()->DeleteAll();
    m_drawShortfall = 0;

    TSchemeLevelList *available = plan->GetAvailablePlanLevelList();
    available->Sort();

    TCustomer *customer = Customer();
    TBasisSet *basisSet = customer ? customer->GetBasisSet() : nullptr;
    if (scheme->GetNIRInspection() && basisSet) {
        if (TBaseList *impurities = basisSet->GetNIRImpurityList())
            GetNIRImpurityList()->Assign(impurities);
        if (TBaseList *points = basisSet->GetNIRRiscPointList())
            GetNIRRiscPointList()->Assign(points);
        if (TBaseList *profiles = basisSet->GetNIRHygieneProfileList())
            GetNIRHygieneProfileList()->Assign(profiles);
    }

    const TSampleSizeType type = plan->GetUsedSampleSizeType();
    const bool stratified = plan->GetSampleStratificationType() != TSampleStratificationType::sstrNone;
    if (!scheme->GetNormalInspection())
        drawModified();
    else if (available->GetCount() == GetInspectCount() || type == TSampleSizeType::ssTotalSample)
        drawTotal();
    else if (type == TSampleSizeType::ssSingleSample || type == TSampleSizeType::ssDoubleSample) {
        const int rounds = type == TSampleSizeType::ssDoubleSample ? 2 : 1;
        if (stratified)
            drawStratified(rounds);
        else
            drawRandom(rounds, false);
        MakeExtraLevels();
    }

    if (m_drawShortfall > 0)
        AddInfoToHistory(ResourceString("Too few eligible rooms for the sample, missing:") + QLatin1Char(' ') +
                         QString::number(m_drawShortfall));

    SetGenerateDateTime(Now());
    SetFileDateTime(0);
    SetSampleCount(GetSampleLevelList()->GetCount());
    SetLevelCountEx(plan->GetLevelCount());
    // What the sample was made with, so a result read later can tell which figures applied.
    SetProp_StatisticalVersion(1);
    SetProp_AreaTypeSetID(basisSet ? basisSet->GetUserID() : QString());
    SetProp_AreaTypeSetName(basisSet ? basisSet->GetText() : QString());
    const TPlanType planType = customer ? customer->GetActivePlanType() : TPlanType::ptNoPlanType;
    SetProp_PlanTypeID(Ord(planType) - Ord(TPlanType::ptPlanType0));
    SetProp_PlanTypeName(customer ? customer->GetPlanTypeName(planType) : QString());
    if (type == TSampleSizeType::ssDoubleSample) {
        SetAcceptanceNo(plan->GetAC());
        SetRejectionNo(plan->GetRC());
        SetAcceptanceNoRound2(plan->GetAC2());
        SetRejectionNoRound2(plan->GetRC2());
    } else {
        const std::int32_t ac = plan->GetAC(), re = plan->GetRC();
        SetAcceptanceNo(ac);
        SetRejectionNo(re);
        SetAcceptanceNoRound2(ac);
        SetRejectionNoRound2(re);
    }
    CopySettingsFromSamplingScheme();
    SetInspected(false);
    if (ToManualInput)
        SetSampleState(TInspectionState::sSendToManualInput);
    TSampleLevelList *rooms = GetSampleLevelList();
    rooms->SortList();
    rooms->SetSortOrder();
    SetActivePlanMode(plan->GetPlanMode());
    const bool levelsChanged = copyProfileLevels(plan->GetXQualityProfile());
    for (int i = 0, n = rooms->GetCount(); i < n; ++i) {
        if (scheme->GetHygienicInspection())
            rooms->GetItems(i)->SetHygienicDefaultValues(false);
        if (scheme->GetNIRInspection())
            rooms->GetItems(i)->SetNIRDefaultValues();
    }
    SetGenerateDateTime(Now());
    SetFileDateTime(0);
    if (levelsChanged)
        Update(); // the copies have no setter of their own
    return GetSampleLevelList()->GetCount() > 0;
}

TSampleLevel *TInspection::FindOrAddSampleLevel(std::int32_t RoomKey, std::int32_t Round, std::int32_t ExtraRoomKey,
                                                bool &Added)
{
    Added = false;
    TSampleLevelList *rooms = GetSampleLevelList();
    for (int i = 0; i < rooms->GetCount(); ++i) {
        TSampleLevel *room = rooms->GetItems(i);
        if (room->GetLevel() && room->GetLevel()->GetOID() == RoomKey)
            return room;
    }
    Added = true;
    const QString correction = ResourceString("Correction") + QStringLiteral(": ");
    TCustomer *customer = Customer();
    TLevel *level = customer && RoomKey > 0 ? customer->GetLevelList()->GetLevel(RoomKey) : nullptr;
    if (level && level->GetLevelType() == TLevelType::ltRoom && !level->InActiveSelfOrParent() &&
        !LevelExists(level)) {
        TSampleLevel *room = addSampleLevel(level, Round);
        if (TLevel *extra = ExtraRoomKey > 0 ? customer->GetLevelList()->GetLevel(ExtraRoomKey) : nullptr)
            room->SetExtraLevel(extra);
        ActionHistory_AddingAction(TActionHistoryPropertyType::ahptErrorCorrection,
                                   correction + ResourceString("Adding Room") + QStringLiteral(" (") +
                                       QString::number(RoomKey) + QStringLiteral(") ") + level->GetIdentification() +
                                       QLatin1Char(' ') + level->GetText());
        return room;
    }
    ActionHistory_AddingAction(TActionHistoryPropertyType::ahptErrorCorrection,
                               correction + ResourceString("Unknown ref., could not add") + QLatin1Char(' ') +
                                   QString::number(RoomKey));
    return nullptr;
}

} // namespace kv
