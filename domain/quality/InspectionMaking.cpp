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
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Translate.h"

#include <numeric>
#include <vector>

namespace kv {

namespace {

// The plan mode the tables are read with: an inspection not yet judged counts as normal.
TPlanMode countedMode(TPlanMode Mode)
{
    return Mode == TPlanMode::pmNotStarted || Mode == TPlanMode::pmNone ? TPlanMode::pmNormal : Mode;
}

} // namespace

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
    auto *room = static_cast<TSampleLevel *>(GetSampleLevelList()->Add());
    room->SetLevel(Level);
    room->SetArea(Level->GetAreaNetto());
    room->SetSampleRound(Round);
    return room;
}

// Draws without replacement: each round shuffles the positions still eligible, so every position
// is equally likely and a list with too few eligible rooms ends instead of drawing forever.
void TInspection::drawRandom(int Rounds)
{
    TSchemeLevelList *available = SamplingPlan()->GetAvailablePlanLevelList();
    const int wanted = GetInspectCount();
    for (int round = 0; round < Rounds && wanted > 0; ++round) {
        std::vector<int> positions(std::size_t(available->GetCount()));
        std::iota(positions.begin(), positions.end(), 0);
        int added = 0;
        TRandomEngine::Instance().Batch([&](auto Draw) {
            for (int left = int(positions.size()); left > 0 && added < wanted; --left) {
                const int pick = Draw(left);
                TLevel *level = available->GetLevel(positions[std::size_t(pick)]);
                std::swap(positions[std::size_t(pick)], positions[std::size_t(left - 1)]);
                if (!eligibleForDraw(level)) {
                    DoNotifyEvent();
                    continue;
                }
                addSampleLevel(level, round);
                ++added;
            }
        });
        m_drawShortfall += wanted - added;
    }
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
    else if ((type == TSampleSizeType::ssSingleSample || type == TSampleSizeType::ssDoubleSample) && !stratified)
        drawRandom(type == TSampleSizeType::ssDoubleSample ? 2 : 1);
    // A stratified plan draws through the stratum quotas, which this unit does not yet serve: it
    // draws nothing rather than an unstratified sample.

    if (m_drawShortfall > 0)
        AddInfoToHistory(ResourceString("Too few eligible rooms for the sample, missing:") + QLatin1Char(' ') +
                         QString::number(m_drawShortfall));

    SetGenerateDateTime(Now());
    SetFileDateTime(0);
    SetSampleCount(GetSampleLevelList()->GetCount());
    SetLevelCountEx(plan->GetLevelCount());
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
    GetSampleLevelList()->SortList();
    SetActivePlanMode(plan->GetPlanMode());
    SetGenerateDateTime(Now());
    SetFileDateTime(0);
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
        Q_UNUSED(ExtraRoomKey) // the replacement room is set once sampled rooms keep one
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
