/*
 * Holds the state of one work plan and loads, copies, deletes and links it. Plain values are
 * initialised before they are read or written, and an unchanged value causes no Update. Persons
 * and teams are loaded as bare IDs and looked up when first asked for, at the customer first and
 * then in the global lists. The work list is made on demand, and the planned quantities and the
 * collected instructions come from it. Notification and DropReference take out partners that go
 * away, so that the plan does not keep pointers to them.
 */
#include "domain/levels/WorkPlans.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/PDInterface.h"
#include "domain/core/TreeModifyers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelRecords.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ServiceInfos.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kv {

// WorkPlanUsage.cpp
std::vector<TPropInfo> workPlanProperties();
void forgetCurrentWorkPlan(const TWorkPlan *Plan);

KV_IMPLEMENT_CLASS(TWorkPlan, TRelation, KV_FACTORY(TWorkPlan), workPlanProperties())
KV_IMPLEMENT_CLASS(TWorkPlanList, TBaseList, KV_FACTORY(TWorkPlanList))

namespace {

int dayOf(TDateTime Date) { return int(std::floor(Date)); }

const TClassInfo &referenceClass(int Kind)
{
    // The 2 has to stay equal to rTeam, which reference tests by name; otherwise a team would be
    // created as a person and the cast in GetTeam would be wrong.
    return Kind == 2 ? TTeam::StaticClassInfo() : TPersonnel::StaticClassInfo();
}

// Copies a record of the source into this plan's: the source's is read first, as reading makes a
// shared empty record answer to its reader; a record shared by both has nothing to copy.
template <typename Mine> void assignRecord(TBaseObject *Theirs, Mine &&MineOf)
{
    // MineOf is a function and not a pointer so that this plan's getter runs here, after the
    // caller has already read Theirs. Two plain arguments could be evaluated in either order.
    TBaseObject *mine = MineOf();
    if (mine && Theirs && mine != Theirs)
        mine->Assign(Theirs);
}

// The position doubles as the index into m_oldDepUserIDs, so the order A, B, C has to match the
// getters that pass 0, 1 and 2.
constexpr TDepartmentType kOldDepTypes[] = {TDepartmentType::dtDepA, TDepartmentType::dtDepB, TDepartmentType::dtDepC};

} // namespace

// Entries are appended and not merged; GetTime adds up those of the same level and day, whatever
// their time of day. Calls with 1200 and 800 for one level on one date read back as 2000.
void TWorkPlanDayTimes::Add(std::int32_t LevelOID, TDateTime Date, double Time)
{
    m_entries.push_back({LevelOID, dayOf(Date), Time});
}

double TWorkPlanDayTimes::GetTime(const TLevel &Level, TDateTime Date) const
{
    const int day = dayOf(Date);
    double total = 0;
    for (const TEntry &e : m_entries)
        if (e.LevelOID == Level.GetOID() && e.Day == day)
            total += e.Time;
    return total;
}

TWorkPlan::TWorkPlan(TBaseObject *AOwner, std::int32_t AOID)
    : TRelation(AOwner, AOID), m_objectWorkType(std::make_unique<ObjectWorkTypes::TObjectWorkType>(this)),
      m_workSpeed(std::make_unique<TWorkSpeed>(this))
{
    // Clear uses m_objectWorkType and m_workSpeed, so both have to exist by now.
    Clear();
}

TWorkPlan::~TWorkPlan()
{
    for (TRef *r : {&m_isoInfo, &m_doStdOnTrimRounds, &m_costInfo})
        FreeObject(*r);
    for (TRef &r : m_references)
        FreeObject(r);
    // The work list goes first: it frees no level sum.
    m_workList.reset();
    forgetCurrentWorkPlan(this);
}

// Resets plain values and the two owned value objects. Person references, records and lists are
// left as they are.
void TWorkPlan::Clear()
{
    m_dispTimes.fill(0);
    m_dispTimeOverall = 0;
    m_startTimes.fill(0);
    m_startDateTime = m_endDate = 0;
    m_plannedCircumfOverall = 0;
    m_endDateActive = false;
    m_periodType = TPeriodType::ptNone;
    m_planType = TPlanType::ptNoPlanType;
    m_trimRound = 0;
    m_remark1.clear();
    m_remark2.clear();
    m_objectWorkType->Clear();
    m_workSpeed->Clear();
}

// The getter is const but may create the record, so Field can change on a read. Class names both
// the class to create and the target of the unchecked cast, which keeps the two in step.
#define KV_WORK_PLAN_RECORD(Class, Name, Field)                                                    \
    Class *TWorkPlan::Get##Name() const                                                            \
    {                                                                                              \
        const_cast<TWorkPlan *>(this)->CreateAggregation(Class::StaticClassInfo(), Field, true);  \
        return static_cast<Class *>(Field);                                                        \
    }                                                                                              \
    void TWorkPlan::Set##Name(Class *Value) { SetAggregation(Field, Value); }
KV_WORK_PLAN_RECORD(TISOInfo, ISOInfo, m_isoInfo)
KV_WORK_PLAN_RECORD(TTrimInfoWP, DoStdOnTrimRounds, m_doStdOnTrimRounds)
KV_WORK_PLAN_RECORD(ObjectWorkTypes::TCostInfo, CostInfo, m_costInfo)
#undef KV_WORK_PLAN_RECORD

// --- Plain values --------------------------------------------------------------------------------

template <typename T> void TWorkPlan::setValue(T &Field, T Value)
{
    // Init comes before the comparison so that the new value is measured against the initialised
    // field. Update follows a change and nothing else, so setting the same value again does not
    // call it.
    Init();
    if (assignChanged(Field, Value))
        Update();
}

#define KV_WORK_PLAN_VALUE(Type, Name, Field)                                                      \
    Type TWorkPlan::Get##Name() const { EnsureInit(); return Field; }                             \
    void TWorkPlan::Set##Name(Type Value) { setValue(Field, Value); }
// Index 0 is Monday and 6 is Sunday, the same numbering as TDayInWeek, which DispTime and
// GetStartTime use as a direct index.
KV_WORK_PLAN_VALUE(std::int32_t, DispTimeMonday, m_dispTimes[0])
KV_WORK_PLAN_VALUE(std::int32_t, DispTimeTuesday, m_dispTimes[1])
KV_WORK_PLAN_VALUE(std::int32_t, DispTimeWednesday, m_dispTimes[2])
KV_WORK_PLAN_VALUE(std::int32_t, DispTimeThursday, m_dispTimes[3])
KV_WORK_PLAN_VALUE(std::int32_t, DispTimeFriday, m_dispTimes[4])
KV_WORK_PLAN_VALUE(std::int32_t, DispTimeSaturday, m_dispTimes[5])
KV_WORK_PLAN_VALUE(std::int32_t, DispTimeSunday, m_dispTimes[6])
KV_WORK_PLAN_VALUE(std::int32_t, DispTimeOverall, m_dispTimeOverall)
KV_WORK_PLAN_VALUE(TDateTime, StartTimeMonday, m_startTimes[0])
KV_WORK_PLAN_VALUE(TDateTime, StartTimeTuesday, m_startTimes[1])
KV_WORK_PLAN_VALUE(TDateTime, StartTimeWednesday, m_startTimes[2])
KV_WORK_PLAN_VALUE(TDateTime, StartTimeThursday, m_startTimes[3])
KV_WORK_PLAN_VALUE(TDateTime, StartTimeFriday, m_startTimes[4])
KV_WORK_PLAN_VALUE(TDateTime, StartTimeSaturday, m_startTimes[5])
KV_WORK_PLAN_VALUE(TDateTime, StartTimeSunday, m_startTimes[6])
KV_WORK_PLAN_VALUE(TDateTime, StartDateTime, m_startDateTime)
KV_WORK_PLAN_VALUE(TDateTime, EndDate, m_endDate)
KV_WORK_PLAN_VALUE(bool, EndDateActive, m_endDateActive)
KV_WORK_PLAN_VALUE(bool, BlankGroupFirst, m_blankGroupFirst)
KV_WORK_PLAN_VALUE(TPeriodType, PeriodType, m_periodType)
KV_WORK_PLAN_VALUE(TPlanType, PlanType, m_planType)
KV_WORK_PLAN_VALUE(std::int8_t, TrimRound, m_trimRound)
KV_WORK_PLAN_VALUE(TDisplayedGroupingState, DisplayedGroupingState, m_displayedGroupingState)
#undef KV_WORK_PLAN_VALUE

void TWorkPlan::LoadTrimRound(int Value) { SetTrimRound(std::int8_t(std::clamp(Value, -128, 127))); }

double TWorkPlan::GetPlannedCircumfOverall() const
{
    EnsureInit();
    return m_plannedCircumfOverall;
}

void TWorkPlan::SetPlannedCircumfOverall(double Value) { setValue(m_plannedCircumfOverall, Value); }

#define KV_WORK_PLAN_TEXT(Name, Field)                                                             \
    QString TWorkPlan::Get##Name() const { EnsureInit(); return Field; }                          \
    void TWorkPlan::Set##Name(const QString &Value) { SetStringField(Field, Value); }
KV_WORK_PLAN_TEXT(GroupingA, m_groupingA)
KV_WORK_PLAN_TEXT(GroupingB, m_groupingB)
KV_WORK_PLAN_TEXT(Remark1, m_remark1)
KV_WORK_PLAN_TEXT(Remark2, m_remark2)
#undef KV_WORK_PLAN_TEXT

// --- Old department ids --------------------------------------------------------------------------

QString TWorkPlan::oldDepUserID(int Index) const
{
    // Reading an old ID also tries to replace it with the real department. The ID is returned even
    // by the read that resolves it, but that read empties the field, so the next one returns an
    // empty string.
    EnsureInit();
    const QString id = m_oldDepUserIDs[std::size_t(Index)];
    auto *customer = dynamic_cast<TCustomer *>(OwnerRef());
    if (id.isEmpty() || !customer)
        return id;
    auto *self = const_cast<TWorkPlan *>(this);
    const TDepartmentType type = kOldDepTypes[Index];
    TDepartmentList *list = customer->DepartmentList(type);
    // An ID that is not found sets null. The old ID is emptied below only for a department with a
    // key of 0 or more, so an unresolved one stays for a later attempt.
    self->SetDepartment(type, list ? dynamic_cast<TDepartment *>(list->GetItemByID(id)) : nullptr);
    // Once resolved the old id has done its work.
    if (const TDepartment *found = self->Department(type); found && found->GetOID() >= 0)
        self->SetStringField(self->m_oldDepUserIDs[std::size_t(Index)], QString());
    return id;
}

QString TWorkPlan::GetOldDepAUserID() const { return oldDepUserID(0); }
QString TWorkPlan::GetOldDepBUserID() const { return oldDepUserID(1); }
QString TWorkPlan::GetOldDepCUserID() const { return oldDepUserID(2); }
void TWorkPlan::SetOldDepAUserID(const QString &Value) { SetStringField(m_oldDepUserIDs[0], Value); }
void TWorkPlan::SetOldDepBUserID(const QString &Value) { SetStringField(m_oldDepUserIDs[1], Value); }
void TWorkPlan::SetOldDepCUserID(const QString &Value) { SetStringField(m_oldDepUserIDs[2], Value); }

// Gives the old ID as it stands, without the lookup and the clearing that the getters do. A type
// other than the three yields an empty string.
QString TWorkPlan::OldDepUserIDRef(TDepartmentType Type) const
{
    for (int i = 0; i < 3; ++i)
        if (kOldDepTypes[i] == Type)
            return m_oldDepUserIDs[std::size_t(i)];
    return {};
}

void TWorkPlan::CorrectObject()
{
    GetOldDepAUserID();
    GetOldDepBUserID();
    GetOldDepCUserID();
}

// --- Persons and team ----------------------------------------------------------------------------

TBaseObject *TWorkPlan::reference(TReference Kind) const
{
    EnsureInit();
    auto *self = const_cast<TWorkPlan *>(this);
    TRef &ref = m_references[Kind];
    TBaseObject *customerObj = OwnerRef();
    auto *customer = dynamic_cast<TCustomer *>(customerObj);
    // A key of -1 together with a user ID marks a placeholder, as loadReference leaves it: the
    // person or team is known by ID but not yet looked up.
    if (ref && ref->GetOID() == -1 && !ref->GetUserIDEx().isEmpty()) {
        const QString id = ref->GetUserIDEx();
        TBaseObject *found = nullptr;
        if (Kind == rTeam) {
            // The customer's list goes before the global one, so a team ID present in both
            // resolves to the customer's team. The person branch keeps the same order.
            found = customer ? customer->GetTeamList()->FindTeam(id, -1) : nullptr;
            if (!found)
                if (auto *global = dynamic_cast<TTeamList *>(TPDList::GetInstance()->GetTeamList()))
                    found = global->FindTeam(id, -1);
        } else {
            found = customer ? customer->GetPersonnelList()->FindPerson(id, -1) : nullptr;
            if (!found)
                if (auto *global = dynamic_cast<TPersonnelList *>(TPDList::GetInstance()->GetPersonnelList()))
                    found = global->FindPerson(id, -1);
        }
        if (found) {
            // The placeholder is freed before its slot is overwritten, or it would be lost without
            // being freed. The found object belongs to its list and can go before the plan does,
            // so the plan asks to be told; Notification then deals with the slot.
            self->FreeObject(ref);
            ref = found;
            self->FreeNotification(found);
        }
        // If nothing was found this is still the placeholder, so the ID is not lost and the next
        // read searches again.
        return ref;
    }
    // A mapper list without the staff tables has no empty person or team to give.
    if ((!ref || ref->GetOID() == -1) && TPDList::GetInstance()->GetProxy(referenceClass(Kind)))
        self->CreateAssociation(referenceClass(Kind), ref, customerObj);
    return ref;
}

// Keeps just the ID and looks nothing up; the search waits for the first call of reference. With
// an empty ID no placeholder is made.
void TWorkPlan::loadReference(TReference Kind, const QString &UserID)
{
    FreeObject(m_references[Kind]);
    if (!UserID.isEmpty())
        m_references[Kind] = CreateEmptyObject(&referenceClass(Kind), UserID);
}

// Reads the slot directly and not through reference, so asking for an ID starts no search and
// creates no empty object. A placeholder has its ID in GetUserIDEx, an ordinary object in
// GetUserID.
QString TWorkPlan::referenceID(TReference Kind) const
{
    const TBaseObject *ref = m_references[Kind];
    if (!ref)
        return {};
    return ref->GetOID() == -1 ? ref->GetUserIDEx() : ref->GetUserID();
}

TPersonnel *TWorkPlan::GetLeader() const { return static_cast<TPersonnel *>(reference(rLeader)); }
TPersonnel *TWorkPlan::GetAssistant() const { return static_cast<TPersonnel *>(reference(rAssistant)); }
TTeam *TWorkPlan::GetTeam() const { return static_cast<TTeam *>(reference(rTeam)); }
void TWorkPlan::SetLeader(TPersonnel *Value) { SetAssociation(m_references[rLeader], Value); }
void TWorkPlan::SetAssistant(TPersonnel *Value) { SetAssociation(m_references[rAssistant], Value); }
void TWorkPlan::SetTeam(TTeam *Value) { SetAssociation(m_references[rTeam], Value); }
void TWorkPlan::LoadLeader(const QString &UserID) { loadReference(rLeader, UserID); }
void TWorkPlan::LoadAssistant(const QString &UserID) { loadReference(rAssistant, UserID); }
void TWorkPlan::LoadTeam(const QString &UserID) { loadReference(rTeam, UserID); }
QString TWorkPlan::LeaderID() const { return referenceID(rLeader); }
QString TWorkPlan::AssistantID() const { return referenceID(rAssistant); }
QString TWorkPlan::TeamID() const { return referenceID(rTeam); }

// --- Owned lists ---------------------------------------------------------------------------------

TWorkList *TWorkPlan::GetWorkList() const
{
    // Made at the first call, so callers need no null test. Code that must not create a list just
    // to take something out, such as forgetSum, tests m_workList itself.
    if (!m_workList)
        m_workList = MakeOwned<TWorkList>(const_cast<TWorkPlan *>(this));
    return m_workList.get();
}

TWorkPlanTimeList *TWorkPlan::GetTimeList() const
{
    if (!m_timeList)
        m_timeList = MakeOwned<TWorkPlanTimeList>(const_cast<TWorkPlan *>(this));
    return m_timeList.get();
}

TWorkPlanSumList *TWorkPlan::GetSumList() const
{
    return static_cast<TWorkPlanSumList *>(GetSums());
}

TWorkPlanTotalSumList *TWorkPlan::GetSumTotalList() const
{
    return static_cast<TWorkPlanTotalSumList *>(GetTotalSums());
}

TOwned<TTimeCostList> TWorkPlan::InitSums()
{
    return MakeOwned<TWorkPlanSumList>(this);
}

TOwned<TTimeCostList> TWorkPlan::InitTotalSums()
{
    return MakeOwned<TWorkPlanTotalSumList>(this);
}

TInstructionList *TWorkPlan::GetInstructionList() const
{
    if (!m_instructionList) {
        m_instructionList = MakeOwned<TInstructionList>();
        // Collected, never stored.
        m_instructionList->SetPersistent(false);
    }
    // Runs at each call, so instructions of levels added since the last one are included. The
    // ItemExists test in InsertInstructions keeps those already collected from being added twice.
    InitInstructions();
    return m_instructionList.get();
}

void TWorkPlan::InitInstructions() const
{
    TWorkList *work = GetWorkList();
    for (int i = 0, n = work->GetCount(); i < n; ++i)
        if (auto *level = dynamic_cast<TLevel *>(work->GetItems(i)->OwnerRef()))
            InsertInstructions(*level);
    m_instructionList->SetSortType(TBaseList::stText);
    m_instructionList->SetLoaded(true);
    m_instructionList->SetNeedSort(true);
    m_instructionList->SortList();
}

void TWorkPlan::InsertInstructions(TLevel &Level) const
{
    TInstructionInfoList *infos = Level.GetInstructionInfoList();
    const TPeriodType period = GetPeriodType();
    for (int i = 0, n = infos->GetCount(); i < n; ++i) {
        TInstructionInfo *info = infos->GetItems(i);
        if (!info->GetPeriodTypeSet().Contains(period))
            continue;
        // A placeholder names no instruction of the catalogue.
        TInstruction *instruction = info->GetInstruction();
        if (instruction && instruction->GetOID() >= 0 && !m_instructionList->ItemExists(instruction)) {
            m_instructionList->Add(instruction, false);
            // The catalogue owns the instruction: when it goes, it leaves the list.
            const_cast<TWorkPlan *>(this)->FreeNotification(instruction);
        }
    }
}

// --- Planned quantities --------------------------------------------------------------------------

#define KV_WORK_PLAN_PLANNED(Name, Op)                                                             \
    double TWorkPlan::Get##Name() const { return GetWorkList()->Op(); }
KV_WORK_PLAN_PLANNED(PlannedAreaOverall, GetTotalArea)
KV_WORK_PLAN_PLANNED(PlannedAreaOverallAverage, GetTotalAreaAverage)
KV_WORK_PLAN_PLANNED(PlannedAreaWTimeOverall, GetTotalAreaWTime)
KV_WORK_PLAN_PLANNED(PlannedAreaWTimeOverallAverage, GetTotalAreaWTimeAverage)
KV_WORK_PLAN_PLANNED(PlannedCircumference, GetTotalCircumference)
KV_WORK_PLAN_PLANNED(PlannedTotalHeight, GetTotalHeight)
KV_WORK_PLAN_PLANNED(PlannedTotalHeightWTime, GetTotalHeightWTime)
KV_WORK_PLAN_PLANNED(PlannedTotalVolume, GetTotalVolume)
KV_WORK_PLAN_PLANNED(PlannedTotalVolumeWTime, GetTotalVolumeWTime)
KV_WORK_PLAN_PLANNED(PlannedTotalWallSpace, GetTotalWallSpace)
KV_WORK_PLAN_PLANNED(PlannedTotalWallSpaceWTime, GetTotalWallSpaceWTime)
#undef KV_WORK_PLAN_PLANNED

bool TWorkPlan::StateAnyPlannedWithoutTime() const
{
    // Compares whole units, as the conversion drops the fraction: 120.7 against 120.2 is no
    // difference, while 121.0 against 120.9 is one.
    return std::int64_t(GetPlannedAreaOverall()) > std::int64_t(GetPlannedAreaWTimeOverall());
}

// --- Weekdays, dates and hours -------------------------------------------------------------------

std::int32_t TWorkPlan::DispTime(TDayInWeek Day) const
{
    const int d = Ord(Day);
    EnsureInit();
    return d >= 0 && d < 7 ? m_dispTimes[std::size_t(d)] : 0;
}

double TWorkPlan::DispTime(TDay Day) const { return DispTime(DayIsWeekday(Day)); }

double TWorkPlan::DispTime(TDateTime Date) const
{
    const int weekday = DayOfWeek(Date); // Sunday 1 … Saturday 7
    if (weekday < 1 || weekday > 7)
        return 0;
    // Shifts from Sunday = 1 to Monday = 0: Monday 2 gives 0, Saturday 7 gives 12 % 7 = 5 and
    // Sunday 1 gives 6.
    return DispTime(EnumValue<TDayInWeek>((weekday + 5) % 7));
}

double TWorkPlan::HighestDispTime() const
{
    EnsureInit();
    return std::max(0, *std::max_element(m_dispTimes.begin(), m_dispTimes.end()));
}

bool TWorkPlan::IsDateInWorkPlan(TDateTime Date) const
{
    // The customer's period profile names the period type of a date, and the plan covers the dates
    // of its own type. Without a customer or a profile no date belongs to the plan, which makes
    // its week values and averages 0.
    auto *customer = dynamic_cast<TCustomer *>(OwnerRef());
    TPeriodProfile *profile = customer ? customer->GetPeriodProfile() : nullptr;
    return profile && profile->DateBelongToPeriod(Date) == GetPeriodType();
}

TDateTime TWorkPlan::GetStartTime(TDayInWeek Day) const
{
    const int d = Ord(Day);
    // -1 marks an invalid weekday, since 0 is a valid start at midnight.
    if (d < 0 || d >= 7)
        return -1.0;
    EnsureInit();
    return m_startTimes[std::size_t(d)];
}

// Available times are hundredths of a minute and dates count in days, so the two divisions give
// minutes and then the part of a day. A start at 6:00 (0.25) with 48000 ends 480 minutes later, at
// 14:00.
TDateTime TWorkPlan::GetEndTime(TDayInWeek Day) const { return GetStartTime(Day) + DispTime(Day) / 100.0 / 1440.0; }

// One minute before the end: the same 6:00 start with 48000 gives 13:59. GetEndHour builds on it,
// so a plan that ends on the full hour has 13 as its last hour and not 14.
TDateTime TWorkPlan::GetEndTimeLastMinute(TDayInWeek Day) const
{
    return GetStartTime(Day) + (DispTime(Day) / 100.0 - 1) / 1440.0;
}

int TWorkPlan::GetStartHour(TDayInWeek Day) const { return HourOf(GetStartTime(Day)); }

int TWorkPlan::GetEndHour(TDayInWeek Day) const
{
    // The last minute may fall on the day before (a start at midnight without time): its hour.
    const TDateTime t = GetEndTimeLastMinute(Day);
    // Keeps the time of day alone. A start of 0 without time gives -1/1440, whose floor is -1, and
    // so 23:59 and hour 23.
    return HourOf(t - std::floor(t));
}

// A start at 22:00 with 24000 has its last minute at 1:59, and 22 > 1 says yes. With 12000 the
// last minute is 23:59, so ending exactly at midnight is not past it.
bool TWorkPlan::WorkingPastMidnight(TDayInWeek Day) const { return GetStartHour(Day) > GetEndHour(Day); }

bool TWorkPlan::WorkingPastMidnightAnyTime() const
{
    for (int d = 0; d < 7; ++d)
        if (WorkingPastMidnight(EnumValue<TDayInWeek>(d)))
            return true;
    return false;
}

// --- Furnishing lines, costs and departments -----------------------------------------------------

void TWorkPlan::CopyObjectRelationLists(TWorkPlan &Source)
{
    // Relies on the object types from otInventory to otOutdoor having consecutive values. Copied
    // lines are added to those already here; nothing is cleared first.
    for (int o = Ord(TObjectType::otInventory); o <= Ord(TObjectType::otOutdoor); ++o) {
        TRelationList *from = Source.ObjectRelationList(TObjectType(o));
        TRelationList *to = ObjectRelationList(TObjectType(o));
        if (!from || !to)
            continue;
        for (int i = 0, n = from->GetCount(); i < n; ++i) {
            TBaseObject *line = from->GetItem(i);
            // A line that follows a model floor belongs to the model, not to the copy.
            if (auto *floor = dynamic_cast<TFloorRelation *>(line); floor && floor->GetFloorRelatedType() != TModelFloorType::mftNo)
                continue;
            to->Add()->Assign(line);
        }
    }
}

namespace {

constexpr TObjectType kTestOrder[] = {TObjectType::otSuppTime, TObjectType::otInventory, TObjectType::otWall,
                                      TObjectType::otCeiling,  TObjectType::otWindow,    TObjectType::otFloor,
                                      TObjectType::otOutdoor};

} // namespace

bool TWorkPlan::AnyObjects()
{
    for (TObjectType t : kTestOrder)
        if (TRelationList *list = ObjectRelationList(t); list && list->GetCount() > 0)
            return true;
    return false;
}

bool TWorkPlan::AnySpaceRelatedObjects()
{
    for (TObjectType t : kTestOrder)
        if (TRelationList *list = ObjectRelationList(t); list && list->AnySpaceRelatedItemsPresent())
            return true;
    return false;
}

double TWorkPlan::GetValueCost(TObjectType ObjectType, TWorkType WorkType) const
{
    const ObjectWorkTypes::TCostInfo *cost = GetCostInfo();
    // A cost record that is new or the placeholder has no values yet; the records keep the
    // values of ptPeriod1 whatever the plan's period.
    return cost && cost->GetOID() > 0 ? cost->GetValueCost(TPeriodType::ptPeriod1, ObjectType, WorkType) : 0.0;
}

void TWorkPlan::UpdateCosts() { GetCostInfo()->UpdateCosts(); }

// --- Framework -----------------------------------------------------------------------------------

QString TWorkPlan::GetUserID() const
{
    const QString id = TRelation::GetUserID();
    GetForceSetWPRelation();
    return id;
}

// Copies from Source into this plan, whatever the name suggests. Most fields are assigned
// directly, past their setters, so those assignments call no Update.
void TWorkPlan::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TWorkPlan *>(Source)) {
        // The source's fields are read directly below, so it has to be initialised first; its
        // getters would do this by themselves.
        src->EnsureInit();
        m_workSpeed->Assign(*src->m_workSpeed);
        m_objectWorkType->Assign(*src->m_objectWorkType);
        m_dispTimes = src->m_dispTimes;
        m_dispTimeOverall = src->m_dispTimeOverall;
        m_trimRound = src->m_trimRound;
        m_planType = src->m_planType;
        // A placeholder (key -1) on the source names nobody yet: this plan keeps its own.
        for (TReference kind : {rAssistant, rTeam, rLeader})
            if (TBaseObject *ref = src->m_references[kind]; ref && ref->GetOID() >= 0)
                SetAssociation(m_references[kind], ref);
        for (TDepartmentType type : kOldDepTypes)
            if (TDepartment *dep = src->Department(type); dep && dep->GetOID() >= 0)
                SetDepartment(type, dep);
        m_groupingA = src->m_groupingA;
        m_groupingB = src->m_groupingB;
        m_startDateTime = src->m_startDateTime;
        m_endDate = src->m_endDate;
        m_endDateActive = src->m_endDateActive;
        m_remark1 = src->m_remark1;
        m_remark2 = src->m_remark2;
        m_startTimes = src->m_startTimes;
        assignRecord(src->GetISOInfo(), [this] { return GetISOInfo(); });
        assignRecord(src->GetDoStdOnTrimRounds(), [this] { return GetDoStdOnTrimRounds(); });
        m_periodType = src->m_periodType;
        m_plannedCircumfOverall = src->m_plannedCircumfOverall;
        // The work list is not copied: a level sum is assigned to one plan at a time.
        GetSumList()->Assign(src->GetSumList());
        assignRecord(src->GetCostInfo(), [this] { return GetCostInfo(); });
    }
    TRelation::AssignTo(Source);
}

void TWorkPlan::AddChild(TBaseObject *Child)
{
    // Sorts a child into its place by its runtime type. Sums join a list, while ISO, cost and trim
    // records have a single slot, so a second one takes the place of the first. What is not
    // recognised here goes to the base class.
    if (dynamic_cast<TWorkPlanSum *>(Child))
        GetSumList()->Add(Child, true);
    else if (dynamic_cast<TWorkPlanTotalSum *>(Child))
        GetSumTotalList()->Add(Child, true);
    else if (auto *iso = dynamic_cast<TISOInfo *>(Child))
        SetISOInfo(iso);
    else if (auto *cost = dynamic_cast<ObjectWorkTypes::TCostInfo *>(Child))
        SetCostInfo(cost);
    else if (auto *trim = dynamic_cast<TTrimInfoWP *>(Child))
        SetDoStdOnTrimRounds(trim);
    else
        TRelation::AddChild(Child);
}

void TWorkPlan::ModifyChildren(TCustomModifyer &Modifyer)
{
    TCustomPersistent::ModifyChildren(Modifyer);
    const auto modify = [&](TCustomPersistent *Child) {
        if (Child)
            Child->Modify(Modifyer);
    };
    modify(GetCeilingRelationList());
    modify(GetFloorRelationList());
    modify(GetInventoryRelationList());
    modify(GetOutdoorRelationList());
    modify(GetParameterInfo());
    modify(GetParameterTextInfo());
    modify(GetServiceInfo());
    modify(GetSuppTimeRelationList());
    modify(GetWallRelationList());
    modify(GetWindowRelationList());
    modify(GetISOInfo());
    modify(GetCostInfo());
    modify(GetDoStdOnTrimRounds());
    // Sums count as details. Returning here also skips the clearing of the work list below, so an
    // import without details keeps the assigned work.
    if (!Modifyer.GetWithDetails())
        return;
    modify(GetSumList());
    modify(GetSumTotalList());
    // Imported work replaces the old; the level sums themselves stay their levels'.
    if (dynamic_cast<TImportModifyer *>(&Modifyer))
        GetWorkList()->Clear();
}

void TWorkPlan::DoDelete(TDeleteModifyer &Modifyer)
{
    TRelation::DoDelete(Modifyer);
    // The work list is not among the children that ModifyChildren passes on, so deleting the plan
    // has to deal with it here.
    GetWorkList()->DeleteAll();
}

// Tests the members and not the getters, as these would create or refill the lists just to take
// something out. The instruction list is walked from the end because Delete moves up the items
// behind the removed one.
void TWorkPlan::forgetSum(TBaseObject *Partner)
{
    if (m_workList && m_workList->ItemExists(Partner))
        m_workList->Remove(Partner);
    // The instruction list is never stored: taking an item out must not write it.
    if (m_instructionList)
        for (int i = m_instructionList->GetCount() - 1; i >= 0; --i)
            if (m_instructionList->GetItem(i) == Partner)
                m_instructionList->Delete(i);
}

// Looks for the partner among persons and team, then among the three records, and treats a removed
// one as a list item if neither holds it. The base class gets the message in each case.
void TWorkPlan::Notification(TBaseObject *Partner, TOperation Operation)
{
    bool handled = false;
    if (Partner) {
        TBaseObject *customer = OwnerRef();
        for (TReference kind : {rLeader, rAssistant, rTeam})
            if (m_references[kind] == Partner) {
                ChangeAssociation(m_references[kind], Partner, Operation, customer);
                handled = true;
                break;
            }
        if (!handled)
            for (TRef *r : {&m_isoInfo, &m_costInfo, &m_doStdOnTrimRounds})
                if (*r == Partner) {
                    ChangeAggregation(*r, Partner, Operation, this);
                    handled = true;
                    break;
                }
    }
    // A level sum or an instruction being freed leaves its list.
    if (!handled && Operation == TOperation::opRemove)
        forgetSum(Partner);
    TRelation::Notification(Partner, Operation);
}

// Sets pointers to null and frees nothing. The loops have no break, so a person who is both leader
// and assistant leaves both slots.
void TWorkPlan::DropReference(TBaseObject *Partner)
{
    TRelation::DropReference(Partner);
    forgetSum(Partner);
    for (TRef *r : {&m_isoInfo, &m_doStdOnTrimRounds, &m_costInfo})
        if (*r == Partner)
            *r = nullptr;
    for (TRef &r : m_references)
        if (r == Partner)
            r = nullptr;
}

// Gives the references up through FreeObject, where DropReference merely sets them to null.
void TWorkPlan::ClearAssociations()
{
    TRelation::ClearAssociations();
    FreeObject(m_references[rAssistant]);
    FreeObject(m_references[rTeam]);
    FreeObject(m_references[rLeader]);
    FreeObject(m_isoInfo);
    FreeObject(m_costInfo);
}

} // namespace kv
