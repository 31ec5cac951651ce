/*
 * Runs one sampling plan: which rooms it covers, how many to inspect, which acceptance numbers
 * apply and when to switch between plan modes. The owning scheme supplies the splitting type and
 * statistics settings, and the shared calculator turns them with the room count, AQL and mode into
 * numbers. Rooms and inspections are lists built on first use. The grouping fields decide the
 * rooms, so changing one outside initialization discards both lists' contents, and is refused once
 * inspections are done. GetCurPlanMode derives the next mode from the inspections in list order.
 */
#include "domain/quality/SamplingPlans.h"

#include "domain/helpers/RandomEngine.h"
#include "domain/helpers/SimpleUtils.h"
#include "domain/core/TreeModifyers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/Personnel.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Translate.h"

#include "platform/typinfo/FieldType.h"
#include <QDateTime>

#include <algorithm>

namespace kv {

// Each stored field declares its column at its place in the table; the key, the scheme and the
// references by user ID with the hygienic level loaded beside them are the mapper's.
#define KV_PUBLISH(Name, Type, At)                                                                 \
    kv::Published(#Name, &TSamplingPlan::Get##Name, &TSamplingPlan::Set##Name).StoredIn(TFieldType::Type).ColumnAt(At)
// Publishes a property under its plain name but through the stored accessors, so reading the table
// never starts a calculation as GetAC or GetLevelCount would.
#define KV_PUBLISH_STORED(Name, Stored, At)                                                        \
    kv::Published(#Name, &TSamplingPlan::Get##Stored, &TSamplingPlan::Set##Stored).StoredIn(TFieldType::ftInteger).ColumnAt(At)
// Text is kept in a column called Name, so a query on the table has to use that name.
KV_IMPLEMENT_CLASS(TSamplingPlan, TSampleObject, KV_FACTORY(TSamplingPlan),
                   kv::Published("UserID", &TSamplingPlan::GetUserID, &TSamplingPlan::SetUserID)
                       .StoredIn(TFieldType::ftString, 15).ColumnAt(8).LoadedDirectly(),
                   kv::Published("Text", &TSamplingPlan::GetText, &TSamplingPlan::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 60).ColumnAt(9),
                   KV_PUBLISH(AQL, ftFloat, 4), KV_PUBLISH(PR, ftFloat, 2), KV_PUBLISH(CR, ftFloat, 3),
                   KV_PUBLISH(PlanMode, ftSmallint, 5), KV_PUBLISH(UsedSampleSizeType, ftInteger, 18),
                   KV_PUBLISH_STORED(AC, StoredAC, 1), KV_PUBLISH_STORED(RC, StoredRC, 7),
                   KV_PUBLISH_STORED(AC2, StoredAC2, 19), KV_PUBLISH_STORED(RC2, StoredRC2, 20),
                   kv::Published("HistoricalStatus", &TSamplingPlan::GetHistoricalStatus, &TSamplingPlan::SetHistoricalStatus)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(22),
                   KV_PUBLISH_STORED(LevelCount, LevelCountEx, 11),
                   kv::Published("UniqueID", &TSamplingPlan::GetUniqueID, &TSamplingPlan::SetUniqueID)
                       .StoredIn(TFieldType::ftString, 20).ColumnAt(13),
                   kv::Published("CreateDateTime", &TSamplingPlan::GetCreateDateTime, &TSamplingPlan::SetCreateDateTime,
                                 TTypeKind::tkDateTime).StoredIn(TFieldType::ftDateTime).ColumnAt(16),
                   kv::Published("ChangeDateTime", &TSamplingPlan::GetChangeDateTime, &TSamplingPlan::SetChangeDateTime,
                                 TTypeKind::tkDateTime).StoredIn(TFieldType::ftDateTime).ColumnAt(17))
#undef KV_PUBLISH_STORED
#undef KV_PUBLISH
KV_IMPLEMENT_CLASS(TSamplingPlanList, TBaseList, KV_FACTORY(TSamplingPlanList))

std::uint8_t WeekDayBit(int DayOfWeek)
{
    // Day 1 is Sunday and takes the top bit, so the week runs from Monday at 2 to Sunday at 128:
    // day 2 gives 2, day 7 gives 64. Bit 0 is never used, and a day out of range gives an empty
    // mask.
    if (DayOfWeek < 1 || DayOfWeek > 7)
        return 0;
    return DayOfWeek == 1 ? 128 : std::uint8_t(1u << (DayOfWeek - 1));
}

int WeekDayOfBit(std::uint8_t Bit)
{
    // Reverses WeekDayBit by trying each day. Exactly one bit must be set: 64 gives 7, while 0 or
    // a combination such as 192 matches no day and gives 0.
    for (int day = 1; day <= 7; ++day)
        if (WeekDayBit(day) == Bit)
            return day;
    return 0;
}

std::uint8_t DaysTextToSet(const QString &Text)
{
    // Monday first, as the bits run.
    static const char *const days[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    // Looks for each translated abbreviation anywhere in the text, whatever separates them. If the
    // translations equal the keys, "Mo, Fr" gives 2 + 32 = 34.
    std::uint8_t set = 0;
    for (int k = 0; k < 7; ++k)
        if (Text.contains(ResourceString(days[k])))
            set |= std::uint8_t(2u << k);
    return set;
}

namespace {

using S = TInspectionState;
using Split = TSampleSplittingType;

bool finished(TInspection *Inspection)
{
    // Only a verdict counts as finished here; sAcceptedWithoutInspection does not, so such an
    // inspection cannot drive the switching as the latest result.
    const S state = Inspection->GetSampleState();
    return state == S::sAccepted || state == S::sRejected;
}

TPlanMode lookupMode(TPlanMode Mode)
{
    // The calculator is asked with the normal mode for a plan that has not started; other modes
    // pass unchanged.
    return Mode == TPlanMode::pmNotStarted || Mode == TPlanMode::pmNone ? TPlanMode::pmNormal : Mode;
}

// The splitting keys whose plans name a grouping object.
bool groupedBy(Split Type)
{
    // Besides the listed types, those that map to a department type also group by an object.
    switch (Type) {
    case Split::ssplQualityProfiles: case Split::ssplSupervisors: case Split::ssplAssistants:
    case Split::ssplInspector: case Split::ssplHygienicRoomTypes: case Split::ssplPrimaryWorkplans:
    case Split::ssplBuildings: case Split::ssplBuildingFloors: case Split::ssplRoomGroups:
    case Split::ssplNIRHygieneProfiles:
        return true;
    default:
        return TDepartmentType::dtNone != SampleSplittingTypeToDepartmentType(Type);
    }
}

// Runs ending at Last (inclusive), walking back at most Window positions.
int countBack(const std::vector<TInspection *> &List, int Last, int Window, const std::function<bool(TInspection *)> &Test)
{
    // With Last 7 and Window 5 the positions 7 down to 3 are tested. The count covers the whole
    // window; a failed test does not end it.
    int count = 0;
    for (int i = Last; i >= 0 && i > Last - Window; --i)
        count += Test(List[std::size_t(i)]) ? 1 : 0;
    return count;
}

int runOf(const std::vector<TInspection *> &List, int Last, TPlanMode Mode)
{
    // Unlike countBack this stops at the first inspection in another mode: normal, tightened,
    // tightened gives 2 for tightened.
    int run = 0;
    for (int i = Last; i >= 0 && List[std::size_t(i)]->GetActivePlanMode() == Mode; --i)
        ++run;
    return run;
}

bool rejected(TInspection *Inspection)
{
    return Inspection->GetSampleState() == S::sRejected;
}

} // namespace

// --- Counts and numbers --------------------------------------------------------------------------

std::int32_t TSamplingPlan::GetLevelCount()
{
    // Asking for the count may build the room list, which also refreshes the stored count. Without
    // a scheme and without a list the stored count answers.
    TSchemeLevelList *rooms = GetAvailablePlanLevelList();
    return rooms ? rooms->GetCount() : GetLevelCountEx();
}

bool TSamplingPlan::GetAlternativeSampleSizeType() const
{
    TSamplingScheme *scheme = GetSamplingScheme();
    const TSampleSizeType used = GetUsedSampleSizeType();
    // ssUndefined means no size type has been recorded yet, which is not an alternative one.
    return used != TSampleSizeType::ssUndefined && scheme && used != scheme->GetSampleSizeType();
}

std::int32_t TSamplingPlan::GetACValue(int SampleNumber)
{
    ISampleCalc *calc = GetSampleCalc();
    TSamplingScheme *scheme = GetSamplingScheme();
    if (!calc || !scheme)
        return 0;
    // Starts from the scheme's size type; whatever the variable holds after the call is recorded
    // as the type used, which GetAlternativeSampleSizeType compares with the scheme's. This makes
    // a plain query for a number change the plan.
    TSampleSizeType type = scheme->GetSampleSizeType();
    const int result = calc->GetAcceptanceNumber(GetLevelCount(), lookupMode(GetPlanMode()), GetAQL(),
                                                 scheme->GetSampleStatisticsType(), SampleNumber, type);
    SetUsedSampleSizeType(type);
    return result;
}

std::int32_t TSamplingPlan::GetRCValue(int SampleNumber)
{
    ISampleCalc *calc = GetSampleCalc();
    TSamplingScheme *scheme = GetSamplingScheme();
    if (!calc || !scheme)
        return 0;
    // Follows GetACValue step by step, including the recording of the size type, so the two must
    // be changed together.
    TSampleSizeType type = scheme->GetSampleSizeType();
    const int result = calc->GetRejectionNumber(GetLevelCount(), lookupMode(GetPlanMode()), GetAQL(),
                                                scheme->GetSampleStatisticsType(), SampleNumber, type);
    SetUsedSampleSizeType(type);
    return result;
}

// Stored numbers answer only while there is no calculator. With a calculator but no scheme the
// result is 0, not the stored number. Sample 0 is the first sample, 1 the second.
std::int32_t TSamplingPlan::GetAC() { return GetSampleCalc() ? GetACValue(0) : GetStoredAC(); }
std::int32_t TSamplingPlan::GetRC() { return GetSampleCalc() ? GetRCValue(0) : GetStoredRC(); }
std::int32_t TSamplingPlan::GetAC2() { return GetSampleCalc() ? GetACValue(1) : GetStoredAC2(); }
std::int32_t TSamplingPlan::GetRC2() { return GetSampleCalc() ? GetRCValue(1) : GetStoredRC2(); }

std::int32_t TSamplingPlan::GetInspectCount()
{
    return GenInspectCount(GetLevelCount(), GetAQL());
}

std::int32_t TSamplingPlan::GenInspectCount(std::int32_t Lot, double AQL)
{
    ISampleCalc *calc = GetSampleCalc();
    TSamplingScheme *scheme = GetSamplingScheme();
    // An AQL of 0 or less is answered with 0 before the calculator sees it.
    if (!calc || !scheme || AQL <= 0)
        return 0;
    // A local value only: unlike GetACValue this leaves the recorded size type alone, so trying
    // other lot sizes has no effect on the plan.
    TSampleSizeType type = scheme->GetSampleSizeType();
    return calc->GetSampleSize(Lot, lookupMode(GetPlanMode()), AQL, scheme->GetSampleStatisticsType(), 0, type);
}

QString TSamplingPlan::GetLevelChar()
{
    ISampleCalc *calc = GetSampleCalc();
    // "0" stands for no letter, and is returned for an empty plan or without a calculator.
    QString letter = QStringLiteral("0");
    if (calc && GetLevelCount() > 0)
        calc->GetCodeLetter(GetLevelCount(), letter);
    return letter;
}

double TSamplingPlan::GetLQ()
{
    ISampleCalc *calc = GetSampleCalc();
    return calc ? calc->GetLQ(GetAQL()) : 0;
}

// --- Grouping ------------------------------------------------------------------------------------

bool TSamplingPlan::groupingMayChange()
{
    // While loading, the grouping is being filled in and not changed, so the check lets it through
    // and keeps both lists.
    if (GetInitializing())
        return true;
    // Finished inspections carry results made against this grouping: never drop them.
    if (GetInspectionList()->AnyInspectionsDone())
        return false;
    // The open inspections and the room list were made for the old grouping. The cached list must
    // go along with the count, or GetLevelCount would go on answering from it.
    GetInspectionList()->DeleteAll();
    FreeAvailablePlanLevelList();
    m_levelCount = 0;
    return true;
}

TQualityProfile *TSamplingPlan::GetXQualityProfile() const
{
    // The static cast holds because the field is filled only with profiles or with an empty object
    // of the profile class.
    EnsureInit();
    return static_cast<TQualityProfile *>(static_cast<TBaseObject *>(m_qualityProfile));
}

bool TSamplingPlan::SetXQualityProfile(TQualityProfile *Value)
{
    Init();
    // An unchanged value is accepted before groupingMayChange, which would otherwise delete the
    // open inspections for nothing.
    if (Value == GetXQualityProfile())
        return true;
    if (!groupingMayChange())
        return false;
    SetAssociation(m_qualityProfile, Value);
    return true;
}

THygienicRoomType *TSamplingPlan::GetHygienicRoomType() const
{
    EnsureInit();
    return static_cast<THygienicRoomType *>(static_cast<TBaseObject *>(m_hygienicRoomType));
}

bool TSamplingPlan::SetHygienicRoomType(THygienicRoomType *Value)
{
    Init();
    if (Value == GetHygienicRoomType())
        return true;
    if (!groupingMayChange())
        return false;
    SetAssociation(m_hygienicRoomType, Value);
    return true;
}

TBaseObject *TSamplingPlan::GetGroupingObject() const
{
    EnsureInit();
    TSamplingScheme *scheme = GetSamplingScheme();
    // The object is hidden, not cleared, while the scheme splits by something else; it shows again
    // when the splitting type fits. Without a scheme it is returned as it stands.
    if (scheme && !groupedBy(scheme->GetSplittingType()))
        return nullptr;
    return m_groupingObject;
}

bool TSamplingPlan::SetGroupingObject(TBaseObject *Value)
{
    Init();
    // Compares with the field itself, since the getter may hide the object behind the current
    // splitting type.
    if (Value == static_cast<TBaseObject *>(m_groupingObject))
        return true;
    if (!groupingMayChange())
        return false;
    SetAssociation(m_groupingObject, Value);
    return true;
}

std::int8_t TSamplingPlan::GetHygienicLevel() const
{
    EnsureInit();
    return m_hygienicLevel;
}

bool TSamplingPlan::SetHygienicLevel(std::int8_t Value)
{
    Init();
    if (Value == m_hygienicLevel)
        return true;
    // The level selects rooms under ssplHygienicLevels, so it is guarded like the grouping
    // references.
    if (!groupingMayChange())
        return false;
    m_hygienicLevel = Value; // not stored by itself
    return true;
}

TBaseObject *TSamplingPlan::GetInspector() const
{
    EnsureInit();
    return m_inspector;
}

void TSamplingPlan::SetInspector(TBaseObject *Value)
{
    Init();
    // The inspector can be changed at any time through here: no check of finished inspections, and
    // no list is dropped.
    SetAssociation(m_inspector, Value);
}

TSamplingPlan::~TSamplingPlan()
{
    for (TRef *ref : {&m_qualityProfile, &m_hygienicRoomType, &m_inspector, &m_groupingObject})
        FreeObject(*ref);
}

void TSamplingPlan::LoadGrouping(const QString &QualityProfileID, const QString &HygienicRoomTypeID,
                                 const QString &InspectorInits, const QString &GroupObjectID, std::int8_t HygienicLevel)
{
    // Fills the fields directly with placeholders, without groupingMayChange and without Update.
    // Each old reference is released before its field is overwritten.
    FreeObject(m_qualityProfile);
    m_qualityProfile = CreateEmptyObject(&TQualityProfile::StaticClassInfo(), QualityProfileID);
    FreeObject(m_hygienicRoomType);
    m_hygienicRoomType = CreateEmptyObject(&THygienicRoomType::StaticClassInfo(), HygienicRoomTypeID);
    FreeObject(m_inspector);
    // With no initials the inspector stays unset, whereas the profile and the room type get a
    // placeholder even for an empty ID.
    if (!InspectorInits.isEmpty()) {
        m_inspector = CreateEmptyObject(&TPersonnel::StaticClassInfo(), InspectorInits);
        // A person's user ID is its initials.
        if (auto *person = dynamic_cast<TPersonnel *>(static_cast<TBaseObject *>(m_inspector)))
            person->SetInits(InspectorInits);
    }
    if (!GroupObjectID.isEmpty()) {
        if (m_groupingObject && !m_groupingObject->GetEmptyInstance())
            m_groupingObject->SetUserIDEx(GroupObjectID);
        else
            m_groupingObject = CreateEmptyObject(nullptr, GroupObjectID);
    }
    m_hygienicLevel = HygienicLevel;
}

void TSamplingPlan::AssignTo(TBaseObject *Source)
{
    if (auto *source = dynamic_cast<TSamplingPlan *>(Source)) {
        Init();
        // The source's getters are used, so these are the numbers calculated for the source at
        // this moment if a calculator exists. They land in the stored fields, which this plan's
        // own getters use only without a calculator.
        m_ac = source->GetAC();
        m_rc = source->GetRC();
        m_ac2 = source->GetAC2();
        m_rc2 = source->GetRC2();
        m_aql = source->GetAQL();
        m_pr = source->GetPR();
        m_cr = source->GetCR();
        m_levelCount = source->GetLevelCount();
        m_planMode = source->GetPlanMode();
        SetAssociation(m_inspector, source->GetInspector());
        SetAssociation(m_qualityProfile, source->GetXQualityProfile());
        SetAssociation(m_hygienicRoomType, source->GetHygienicRoomType());
        SetAssociation(m_groupingObject, source->GetGroupingObject());
        SetHygienicLevel(source->GetHygienicLevel());
        GetInspectionList()->Assign(source->GetInspectionList());
    }
    TSampleObject::AssignTo(Source);
}

// --- Switching -----------------------------------------------------------------------------------

TPlanMode TSamplingPlan::GetCurPlanMode(const std::vector<TInspection *> &List)
{
    // Gives the mode that follows from the inspections in List, oldest first. It is not a pure
    // query: open inspections at the end may have their active mode reset.
    if (List.empty())
        return TPlanMode::pmNormal;
    // Walks back to the latest finished inspection. Of the open ones passed on the way, the one
    // directly after a finished inspection keeps its mode and the others get pmNone: finished,
    // open, open resets only the last.
    int last = int(List.size()) - 1;
    for (; last >= 0 && !finished(List[std::size_t(last)]); --last)
        if (last == 0 || !finished(List[std::size_t(last - 1)]))
            List[std::size_t(last)]->SetActivePlanMode(TPlanMode::pmNone);
    TSamplingScheme *scheme = GetSamplingScheme();
    // Tested after the loop, so the open inspections are reset even when the scheme does not
    // switch.
    if (last < 0 || (scheme && scheme->GetSwitchingNotUsed()))
        return TPlanMode::pmNormal;
    TInspection *f = List[std::size_t(last)];
    switch (f->GetActivePlanMode()) {
    case TPlanMode::pmReduced:
        // A single rejection ends reduced inspection.
        return rejected(f) ? TPlanMode::pmNormal : TPlanMode::pmReduced;
    case TPlanMode::pmNormal: {
        // Ten normal inspections in a row without a rejection lead to reduced. Because the run is
        // at least 10, the window of 10 lies entirely within it.
        const int run = runOf(List, last, TPlanMode::pmNormal);
        if (run >= 10 && countBack(List, last, 10, rejected) == 0)
            return TPlanMode::pmReduced;
        // The window is cut to the run, so rejections from before the return to normal do not
        // count. With a run of 3 and two of them rejected the plan is tightened; a run of 1 can
        // never reach two.
        if (countBack(List, last, std::min(run, 5), rejected) >= 2)
            return TPlanMode::pmTightened;
        return TPlanMode::pmNormal;
    }
    case TPlanMode::pmTightened: {
        // Both ways out need five tightened inspections in a row: none of the last five rejected
        // leads back to normal, all five rejected cancels the plan. Anything between, such as one
        // rejection in five, stays tightened.
        const int run = runOf(List, last, TPlanMode::pmTightened);
        const int rejections = countBack(List, last, 5, rejected);
        if (run >= 5 && rejections == 0)
            return TPlanMode::pmNormal;
        if (run >= 5 && rejections == 5)
            return TPlanMode::pmCanceled;
        return TPlanMode::pmTightened;
    }
    default:
        // A latest finished inspection with any other mode, pmNone or pmCanceled for instance,
        // starts again at normal.
        return TPlanMode::pmNormal;
    }
}

TPlanMode TSamplingPlan::GetPlanModeForInspection(TInspection *Inspection)
{
    // Judges by the list up to and including Inspection, leaving later ones out. A negative index
    // leaves the list empty, which gives pmNormal.
    std::vector<TInspection *> list;
    TInspectionList *inspections = GetInspectionList();
    const int at = inspections->GetIndex(Inspection);
    for (int i = 0; i <= at; ++i)
        list.push_back(inspections->GetItems(i));
    return GetCurPlanMode(list);
}

TPlanMode TSamplingPlan::GetPlanModeForInspectionOne()
{
    // Same judgement over the complete list, with the same reset of open inspections.
    std::vector<TInspection *> list;
    TInspectionList *inspections = GetInspectionList();
    for (int i = 0; i < inspections->GetCount(); ++i)
        list.push_back(inspections->GetItems(i));
    return GetCurPlanMode(list);
}

TPlanMode TSamplingPlan::GetCurrentPlanMode(TInspection *Inspection)
{
    // pmNone for no inspection or one without a plan; lookupMode later treats that as normal.
    TSamplingPlan *plan = Inspection ? Inspection->SamplingPlan() : nullptr;
    return plan ? plan->GetPlanMode() : TPlanMode::pmNone;
}

void TSamplingPlan::UpdatePlanMode()
{
    SetPlanMode(GetCurrentPlanMode(GetInspectionList()->LastInspected()));
}

// --- Inspections ---------------------------------------------------------------------------------

TInspectionList *TSamplingPlan::GetInspectionList() const
{
    // Created on first use, even from a const plan, so callers need no null check. The plan is
    // passed as the list's owner.
    if (!m_inspections)
        m_inspections = MakeSamplingList<TInspectionList>(const_cast<TSamplingPlan *>(this));
    return m_inspections.get();
}

TInspection *TSamplingPlan::GetInspection(TDateTime Date)
{
    return GetInspectionList()->Find(Date);
}

TInspection *TSamplingPlan::SetInspection(TDateTime Date)
{
    // At most one inspection is made per date: a second call hands back the existing one with its
    // text and settings untouched.
    if (TInspection *existing = GetInspection(Date))
        return existing;
    auto *inspection = static_cast<TInspection *>(GetInspectionList()->Add());
    inspection->SetStartDate(Date);
    inspection->SetText(GetText() + QStringLiteral(" (") + TSimpleUtils::FormatShortDate(Date) + QLatin1Char(')'));
    // The ID is the date, a # and a random number, which keeps inspections of different plans on
    // the same day apart in all but rare cases.
    inspection->SetUserID(DateTimeToQDateTime(Date).toString(QStringLiteral("yy-MM-dd")) + QLatin1Char('#')
                          + QString::number(TRandomEngine::Instance().Uniform(999999)));
    // The switches are copied when the inspection is made, so a later change in the scheme does
    // not reach it through here.
    if (TSamplingScheme *scheme = GetSamplingScheme()) {
        inspection->SetDisableInfluenceINSTA800(scheme->GetDisableInfluenceINSTA800());
        inspection->SetDisableInfluenceHygienic(scheme->GetDisableInfluenceHygienic());
        inspection->SetDisableInfluenceAddReq(scheme->GetDisableInfluenceAddReq());
        inspection->SetDisableInfluenceNIR(scheme->GetDisableInfluenceNIR());
    }
    return inspection;
}

void TSamplingPlan::DeleteDate(TDateTime Date)
{
    TInspectionList *list = GetInspectionList();
    // Compares the start date exactly, including any time of day, and skips finished inspections.
    for (int i = 0; i < list->GetCount(); ++i)
        if (!list->GetItems(i)->Status_Done() && list->GetItems(i)->GetStartDate() == Date) {
            // Returns straight after deleting, since the index and count may no longer fit the
            // list; so at most one inspection goes per call.
            list->GetItems(i)->Delete();
            return;
        }
}

bool TSamplingPlan::CreateInspections(TSampleCalcType Options, TDateTime From)
{
    TSamplingScheme *scheme = GetSamplingScheme();
    if (!scheme)
        return false;
    // A From of 0 means no date given and falls back to the scheme's start.
    const bool placed = scheme->CreateSinglePlan(this, Options, From != 0 ? From : scheme->GetInspectStart());
    // Runs even if nothing was placed; the result tells the caller which it was.
    Update();
    return placed;
}

bool TSamplingPlan::CanInspectDay(int DayOfWeek) const
{
    TSamplingScheme *scheme = GetSamplingScheme();
    // The bits name the days that are excluded. With 192 set, days 1 and 7 are refused and the
    // others allowed. A day outside 1 to 7 has no bit and is never refused, nor is any day without
    // a scheme.
    return !scheme || (scheme->GetInspectDays() & WeekDayBit(DayOfWeek)) == 0;
}

const std::vector<TInspection *> &TSamplingPlan::GetHistoryList()
{
    // Rebuilt on each call from the last inspection to the first. The result refers to a member,
    // so the next call changes what an earlier caller still holds, and the inspections in it
    // belong to the inspection list.
    m_history.clear();
    TInspectionList *list = GetInspectionList();
    for (int i = list->GetCount() - 1; i >= 0; --i)
        if (list->GetItems(i)->Status_DoneOrAwaitingResults()
            && list->GetItems(i)->GetSampleState() != S::sAcceptedWithoutInspection)
            m_history.push_back(list->GetItems(i));
    return m_history;
}

// --- Rooms and context ---------------------------------------------------------------------------

TSchemeLevelList *TSamplingPlan::GetAvailablePlanLevelList()
{
    TSamplingScheme *scheme = GetSamplingScheme();
    // Once built, the list is returned without looking at the scheme again, so a changed grouping
    // shows only after FreeAvailablePlanLevelList.
    if (m_availableRooms || !scheme)
        return m_availableRooms.get();
    switch (scheme->GetSplittingType()) {
    case Split::ssplQualityProfiles: m_availableRooms = scheme->GetLevelsByQuality(GetXQualityProfile(), this); break;
    case Split::ssplHygienicLevels: m_availableRooms = scheme->GetLevelsByHygienicLevel(GetHygienicLevel(), this); break;
    case Split::ssplHygienicRoomTypes: m_availableRooms = scheme->GetLevelsByObject(GetHygienicRoomType(), this); break;
    case Split::ssplNone: case Split::ssplJOINT: case Split::ssplNIRHygieneLevels:
        m_availableRooms = scheme->GetLevelsByObject(nullptr, this);
        break;
    case Split::ssplBuildings: case Split::ssplBuildingFloors: // no rule selects their rooms
        m_availableRooms = MakeOwned<TSchemeLevelList>(this);
        m_availableRooms->SetPersistent(false);
        m_availableRooms->SetLoaded(true);
        break;
    default: m_availableRooms = scheme->GetLevelsByObject(GetGroupingObject(), this); break;
    }
    // Keeps the stored count in step, so it can answer for the rooms when no list can be built.
    SetLevelCountEx(m_availableRooms->GetCount());
    return m_availableRooms.get();
}

void TSamplingPlan::FreeAvailablePlanLevelList()
{
    // Only the cached list goes; the stored count stays until the next build or until the caller
    // resets it.
    m_availableRooms.reset();
}

TSamplingScheme *TSamplingPlan::GetSamplingScheme() const
{
    // Null for an owner of another class, which the methods here have to allow for.
    return dynamic_cast<TSamplingScheme *>(GetOwner());
}

TCustomer *TSamplingPlan::GetCustomer() const
{
    TSamplingScheme *scheme = GetSamplingScheme();
    return scheme ? scheme->GetCustomer() : nullptr;
}

TBaseObject *TSamplingPlan::GetBasisSet()
{
    TCustomer *customer = GetCustomer();
    return customer ? static_cast<TBaseObject *>(customer->GetBasisSet()) : nullptr;
}

bool TSamplingPlan::GetNormalInspection() const
{
    TSamplingScheme *scheme = GetSamplingScheme();
    // Without a scheme the answer is false, whereas a scale without a room counts as normal.
    return scheme && scheme->GetNormalInspection();
}

TSampleSplittingType TSamplingPlan::GetSampleSplittingType() const
{
    TSamplingScheme *scheme = GetSamplingScheme();
    return scheme ? scheme->GetSplittingType() : Split::ssplNone;
}

TSampleStratificationType TSamplingPlan::GetSampleStratificationType() const
{
    TSamplingScheme *scheme = GetSamplingScheme();
    return scheme ? scheme->GetStratificationType() : TSampleStratificationType::sstrNone;
}

QString TSamplingPlan::GetPlanGroupingID()
{
    if (!GetSamplingScheme())
        return {};
    // Must take the same field per splitting type as GetAvailablePlanLevelList does, or the ID
    // would name another group than the rooms come from. Types without a reference give an empty
    // ID.
    switch (GetSampleSplittingType()) {
    case Split::ssplQualityProfiles: return GetXQualityProfile() ? GetXQualityProfile()->GetUserID() : QString();
    case Split::ssplHygienicLevels: return {};
    case Split::ssplHygienicRoomTypes: return GetHygienicRoomType() ? GetHygienicRoomType()->GetUserID() : QString();
    case Split::ssplBuildings: case Split::ssplBuildingFloors: case Split::ssplNone: case Split::ssplJOINT:
    case Split::ssplNIRHygieneLevels:
        return {};
    default: return GetGroupingObject() ? GetGroupingObject()->GetUserID() : QString();
    }
}

QString TSamplingPlan::GetPlanGroupingText()
{
    if (!GetSamplingScheme())
        return {};
    // Parallel to GetPlanGroupingID, except that a hygienic level has a text, made of the
    // translated label and the number, though it has no ID.
    switch (GetSampleSplittingType()) {
    case Split::ssplQualityProfiles: return GetXQualityProfile() ? GetXQualityProfile()->GetText() : QString();
    case Split::ssplHygienicLevels:
        return ResourceString("_list_Hygienic Level") + QLatin1Char(' ') + QString::number(GetHygienicLevel());
    case Split::ssplHygienicRoomTypes: return GetHygienicRoomType() ? GetHygienicRoomType()->GetText() : QString();
    case Split::ssplBuildings: case Split::ssplBuildingFloors: case Split::ssplNone: case Split::ssplJOINT:
    case Split::ssplNIRHygieneLevels:
        return {};
    default: return GetGroupingObject() ? GetGroupingObject()->GetText() : QString();
    }
}

// --- Object framework ----------------------------------------------------------------------------

void TSamplingPlan::AddChild(TBaseObject *Child)
{
    // Inspections go to their own list; anything else is left to the base class.
    if (dynamic_cast<TInspection *>(Child))
        GetInspectionList()->Add(Child, true);
    else
        TSampleObject::AddChild(Child);
}

void TSamplingPlan::ModifyChildren(TCustomModifyer &Modifyer)
{
    TSampleObject::ModifyChildren(Modifyer);
    // The inspections are visited only when the modifier asks for details, and after the plan
    // itself.
    if (Modifyer.GetWithDetails())
        GetInspectionList()->Modify(Modifyer);
}

void TSamplingPlan::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Operation == TOperation::opRemove) {
        // The partner is going away, so the references are cleared and not freed. All four are
        // checked, since one object can sit in more than one field.
        for (TRef *ref : {&m_qualityProfile, &m_hygienicRoomType, &m_groupingObject, &m_inspector})
            if (static_cast<TBaseObject *>(*ref) == Partner)
                *ref = nullptr;
        // Tests the pointer and not the getter, which would build a room list just to take a level
        // out of it.
        if (m_availableRooms && dynamic_cast<TLevel *>(Partner)) {
            // The list is never stored: nothing to hand to a mapper.
            m_availableRooms->BeginInit();
            m_availableRooms->Remove(Partner);
            m_availableRooms->EndInit();
        }
    }
    TSampleObject::Notification(Partner, Operation);
}

void TSamplingPlan::DropReference(TBaseObject *Partner)
{
    TSampleObject::DropReference(Partner);
    // Clears the same four fields as Notification but leaves the room list alone.
    for (TRef *ref : {&m_qualityProfile, &m_hygienicRoomType, &m_groupingObject, &m_inspector})
        if (static_cast<TBaseObject *>(*ref) == Partner)
            *ref = nullptr;
}

void TSamplingPlan::ClearAssociations()
{
    TSampleObject::ClearAssociations();
    // Releases through FreeObject, as the destructor does, because a field may hold a placeholder
    // of its own.
    for (TRef *ref : {&m_qualityProfile, &m_hygienicRoomType, &m_inspector, &m_groupingObject})
        FreeObject(*ref);
}

void TSamplingPlan::BeforeDestruction()
{
    // Both lists name this plan as their owner, so they go while it is still whole, before the
    // base class starts its part.
    m_availableRooms.reset();
    m_inspections.reset();
    TSampleObject::BeforeDestruction();
}

// --- TSamplingPlanList ---------------------------------------------------------------------------

TSamplingPlan *TSamplingPlanList::GetSamplingPlanById(std::int32_t AOID)
{
    // Null if the ID is missing or belongs to something other than a plan.
    return dynamic_cast<TSamplingPlan *>(GetItemByID(AOID));
}

TInspection *TSamplingPlanList::GetInspection(std::int32_t AOID)
{
    // Searches plan by plan and stops at the first hit. Each plan asked creates its inspection
    // list if it had none.
    for (int i = 0; i < GetCount(); ++i)
        if (TInspection *found = GetSamplingPlan(i)->GetInspectionList()->GetInspection(AOID))
            return found;
    return nullptr;
}

std::int32_t TSamplingPlanList::LevelRejectedInInspections(const TBaseObject *Level)
{
    // Adds up the plans' own counts, so a room covered by several plans counts in each.
    std::int32_t count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += GetSamplingPlan(i)->LevelRejectedInInspections(Level);
    return count;
}

std::int32_t TSamplingPlanList::LevelAcceptedInInspections(const TBaseObject *Level)
{
    std::int32_t count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += GetSamplingPlan(i)->LevelAcceptedInInspections(Level);
    return count;
}

TDateTime TSamplingPlanList::LastInspectionPrintResultDateTime()
{
    // Starts at 0, which is also the result for an empty list; a caller has to read 0 as no
    // printout.
    TDateTime latest = 0;
    for (int i = 0; i < GetCount(); ++i)
        latest = std::max(latest, GetSamplingPlan(i)->LastInspectionPrintResultDateTime());
    return latest;
}

TDateTime TSamplingPlanList::LastInspectionExportDateTime()
{
    // Works like the print variant, with 0 meaning that no plan reports an export.
    TDateTime latest = 0;
    for (int i = 0; i < GetCount(); ++i)
        latest = std::max(latest, GetSamplingPlan(i)->LastInspectionExportDateTime());
    return latest;
}

} // namespace kv
