// The used and free time of a work plan: planned (its work list) plus own (its own sums), overall,
// on a date, on a day of the cycle and on each weekday of the current week and the three after it,
// with weekly averages; and the plan's published property table, whose 116 week values come from
// one table over (week, weekday, kind).

#include "domain/helpers/DateRanges.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TrimInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/typinfo/FieldType.h"

#include <unordered_map>

namespace kv {

namespace {

// The current plan of each customer; a plan leaves it when it is freed.
std::unordered_map<const TBaseObject *, const TWorkPlan *> &currentPlans()
{
    // Plans enter from GetForceSetWPRelation and the last one to enter under a customer replaces
    // the one before. The pointers are not owned, so forgetCurrentWorkPlan has to take a dying
    // plan out or the map would keep a dangling pointer.
    static std::unordered_map<const TBaseObject *, const TWorkPlan *> plans;
    return plans;
}

// Normal and Trim come from two separate tests on a record, so their sum need not equal All: a
// record of neither kind counts in All alone.
struct TOwnTimes {
    double All = 0, Normal = 0, Trim = 0, Cost = 0;
};

// Own sums are the detail records: object, work and period type all set (0 keys are subtotals).
TOwnTimes ownTimes(const TWorkPlan &Plan)
{
    TOwnTimes t;
    TWorkPlanSumList *sums = Plan.GetSumList();
    for (int i = 0, n = sums->GetCount(); i < n; ++i) {
        const TWorkPlanSum &s = *sums->GetItems(i);
        // Subtotals repeat what the details already hold. With details of 3000 and 2000 and a
        // subtotal of 5000, counting them too would give 10000 instead of 5000.
        if (Ord(s.GetObjectType()) == 0 || Ord(s.GetWorkType()) == 0 || Ord(s.GetPeriodType()) == 0)
            continue;
        t.All += s.GetTime();
        t.Cost += s.GetCost();
        if (s.IsNormalTime())
            t.Normal += s.GetTime();
        if (s.IsTrimTime())
            t.Trim += s.GetTime();
    }
    return t;
}

// Turns an area and a time into area per hour. Times are hundredths of a minute, so 6000 make an
// hour: 48000 is 8 hours, and an area of 1200 then gives 150. Both divisions go through
// DivideWithoutError because a plan may have no time, which makes the second divisor 0.
double perHour(double Area, double Time)
{
    const double hours = DivideWithoutError(Time, 6000);
    return DivideWithoutError(Area, hours);
}

} // namespace

// These four getters walk the sum list anew at each call. Code that needs several of the values is
// cheaper with one ownTimes call, as in UsedTimeDate.
double TWorkPlan::GetOwnTime() const { return ownTimes(*this).All; }
double TWorkPlan::GetOwnTimeNormal() const { return ownTimes(*this).Normal; }
double TWorkPlan::GetOwnTimeTrim() const { return ownTimes(*this).Trim; }
double TWorkPlan::GetOwnCost() const { return ownTimes(*this).Cost; }
double TWorkPlan::GetPlannedTime() const { return GetWorkList()->GetTotalTime(); }
double TWorkPlan::GetPlannedTimeNormal() const { return GetWorkList()->GetTotalTimeNormal(); }
double TWorkPlan::GetPlannedTimeTrim() const { return GetWorkList()->GetTotalTimeTrim(); }
double TWorkPlan::GetPlannedCost() const { return GetWorkList()->GetTotalCost(); }

// The four rates pair two areas with two times. For an area of 1000 with 30000 used and 60000
// available, the plain rate is 200 per hour and the Norm rate 100.
double TWorkPlan::GetSquareMetersPerHour() const { return perHour(GetPlannedAreaOverall(), GetUsedTime()); }
double TWorkPlan::GetSquareMetersPerHourAverage() const { return perHour(GetPlannedAreaOverallAverage(), GetUsedTime()); }
double TWorkPlan::GetSquareMetersPerHourNorm() const { return perHour(GetPlannedAreaOverall(), GetDispTimeOverall()); }
double TWorkPlan::GetSquareMetersPerHourNormAverage() const
{
    return perHour(GetPlannedAreaOverallAverage(), GetDispTimeOverall());
}

// The date narrows the planned part alone; own sums are added in full to whatever date is asked.
// With 30000 planned on the date and 6000 of own time, both flags set give 36000. With neither
// flag the work list's answer comes back without own time.
double TWorkPlan::UsedTimeDate(TDateTime Date, bool Normal, bool Trim) const
{
    const double planned = GetWorkList()->GetTime(Date, Normal, Trim);
    if (!Normal && !Trim)
        return planned;
    const TOwnTimes own = ownTimes(*this);
    // Both flags take All and not Normal plus Trim, so own records of neither kind still count and
    // a record of both kinds counts once.
    return planned + (Normal && Trim ? own.All : Normal ? own.Normal : own.Trim);
}

double TWorkPlan::UsedCostDate(TDateTime Date) const { return GetWorkList()->GetCost(Date) + GetOwnCost(); }

// A time entered for the day replaces the planned time, and own time comes on top either way. With
// 40000 planned, 6000 own and an entry of 25000 the result is 31000, without the entry 46000. An
// entry of 0 still replaces, since the test is on the record and not on its value.
double TWorkPlan::UsedTimeDay(TDay Day) const
{
    const TWorkPlanTime *entered = GetTimeList()->Find(0, TMonth::moAll, Day);
    return (entered ? entered->GetTime() : GetPlannedTime()) + GetOwnTime();
}

// Uses the same record as UsedTimeDay, so an entry made for its time also replaces the planned
// cost.
double TWorkPlan::UsedCostDay(TDay Day) const
{
    const TWorkPlanTime *entered = GetTimeList()->Find(0, TMonth::moAll, Day);
    return (entered ? entered->GetCost() : GetPlannedCost()) + GetOwnCost();
}

// A getter with a side effect: reading it enters this plan as its customer's current one.
// WeekValue, UsedTimeWeekAverage and GetUserID call it, so reading those values moves the current
// plan as well. The answer is true even when the owner is no customer and nothing was entered.
bool TWorkPlan::GetForceSetWPRelation() const
{
    // The plan's owner is its customer.
    if (const auto *customer = dynamic_cast<const TCustomer *>(OwnerRef()))
        currentPlans()[customer] = this;
    return true;
}

TWorkPlan *TWorkPlan::CurrentWorkPlan(const TBaseObject *Customer)
{
    // Null means that no plan was entered for this customer, or that the entered one has been
    // freed. The const_cast is needed because plans enter themselves from const getters.
    const auto it = currentPlans().find(Customer);
    return it == currentPlans().end() ? nullptr : const_cast<TWorkPlan *>(it->second);
}

// Week 1 is the current week, so the offset passed on is 0 for week 1 and 3 for week 4. A date
// outside the plan's period yields 0 for Free as well, so a free time of 0 may mean a day that is
// not the plan's and not just a full one.
double TWorkPlan::WeekValue(int Week, TDayInWeek Day, TWeekValue Kind) const
{
    GetForceSetWPRelation();
    const TDateTime date = GetStartOfWeekDate(WorkPlanTimeNow(), Ord(Day), Week - 1);
    if (!IsDateInWorkPlan(date))
        return 0;
    switch (Kind) {
    case TWeekValue::Used: return UsedTimeDate(date, true, true);
    case TWeekValue::UsedNormal: return UsedTimeDate(date, true, false);
    case TWeekValue::UsedTrim: return UsedTimeDate(date, false, true);
    // Can go below zero: 48000 available and 54000 used give -6000.
    case TWeekValue::Free: return DispTime(Day) - UsedTimeDate(date, true, true);
    }
    return 0;
}

// Averages over the days that belong to the plan, not over seven. Five such days with 30000 each
// give 30000, where dividing by seven would give about 21429. Without such a day the result is 0
// and nothing is divided.
double TWorkPlan::UsedTimeWeekAverage(int Week) const
{
    GetForceSetWPRelation();
    const TDateTime monday = GetStartOfWeekDate(WorkPlanTimeNow());
    double sum = 0;
    int count = 0;
    for (int d = 0; d < 7; ++d) {
        const TDateTime date = monday + 7 * (Week - 1) + d;
        if (IsDateInWorkPlan(date)) {
            sum += UsedTimeDate(date, true, true);
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

namespace {

// Builds a property whose getter is bound to one week, weekday and kind, so the table needs no
// separate method for each combination. No setter is defined, as the value is computed.
TPropInfo weekProperty(const QString &Name, int Week, TDayInWeek Day, TWorkPlan::TWeekValue Kind)
{
    TPropInfo p;
    p.Name = Name;
    p.Kind = TTypeKind::tkFloat;
    // The captures are copies because the getter runs after this function has returned. The cast
    // is unchecked, so the property may be read from a TWorkPlan and nothing else.
    const auto value = [Week, Day, Kind](const TObject &o) {
        return static_cast<const TWorkPlan &>(o).WeekValue(Week, Day, Kind);
    };
    p.DefineGet([value](const TObject &o) { return QVariant(value(o)); });
    p.DefineGetFloat(value);
    return p;
}

TPropInfo averageProperty(int Week)
{
    TPropInfo p;
    p.Name = QStringLiteral("UsedTimeWeek%1Average").arg(Week);
    p.Kind = TTypeKind::tkFloat;
    const auto value = [Week](const TObject &o) { return static_cast<const TWorkPlan &>(o).UsedTimeWeekAverage(Week); };
    p.DefineGet([value](const TObject &o) { return QVariant(value(o)); });
    p.DefineGetFloat(value);
    return p;
}

template <TObjectType T> TRelationList *relationList(const TWorkPlan &Plan)
{
    return const_cast<TWorkPlan &>(Plan).ObjectRelationList(T);
}

// Read-only object properties of the relation lists.
template <TObjectType T> TPropInfo listProperty(const char *Name)
{
    // The variant is built from a TObject pointer and not a TRelationList one, because a reader
    // has to ask a variant for the pointer type it was stored with.
    TPropInfo p;
    p.Name = QLatin1String(Name);
    p.Kind = TTypeKind::tkClass;
    p.DefineGetObject([](const TObject &o) -> TObject * { return relationList<T>(static_cast<const TWorkPlan &>(o)); });
    p.DefineGet([](const TObject &o) {
        return QVariant::fromValue(static_cast<TObject *>(relationList<T>(static_cast<const TWorkPlan &>(o))));
    });
    return p;
}

} // namespace

// A freed plan is no customer's current plan any more.
void forgetCurrentWorkPlan(const TWorkPlan *Plan)
{
    // The map is keyed by customer, so finding a plan means walking it whole; this also catches a
    // plan that stands under more than one customer. erase returns the next position, so the loop
    // must not step again after it.
    auto &plans = currentPlans();
    for (auto it = plans.begin(); it != plans.end();)
        it = it->second == Plan ? plans.erase(it) : std::next(it);
}

// The result goes into the class registration of TWorkPlan in WorkPlans.cpp. Published and stored
// names can differ: UserID is stored as ID and Text as Name.
std::vector<TPropInfo> workPlanProperties()
{
    using W = TWorkPlan;
    using K = TWorkPlan::TWeekValue;
    constexpr TTypeKind dt = TTypeKind::tkDateTime;
    // The ColumnAt numbers follow neither the order of this list nor that of the weekdays: the
    // available times from Monday to Sunday have 2, 4, 5, 7, 8, 3 and 6, with the overall time at
    // 1. Take a number from its own entry and do not derive it from a neighbour.
    std::vector<TPropInfo> p = {
        kv::Published("Comment", &W::GetComment, &W::SetComment)
            .StoredIn(TFieldType::ftMemo, 120).ColumnAt(76),
        kv::Published<W, QString, const QString &>("UserID", &W::GetUserID, &W::SetUserID).StoredAs("ID"),
        kv::Published("Text", &W::GetText, &W::SetText).StoredAs("Name")
            .StoredIn(TFieldType::ftString, 50).ColumnAt(72),
        kv::Published("Assistant", &W::GetAssistant, &W::SetAssistant),
        kv::Published("Team", &W::GetTeam, &W::SetTeam),
        kv::Published("GroupingA", &W::GetGroupingA, &W::SetGroupingA)
            .StoredIn(TFieldType::ftString, 30).ColumnAt(100),
        kv::Published("GroupingB", &W::GetGroupingB, &W::SetGroupingB)
            .StoredIn(TFieldType::ftString, 30).ColumnAt(101),
        listProperty<TObjectType::otCeiling>("CeilingRelationList"),
        kv::Published("DepartmentA", &W::GetDepartmentA, &W::SetDepartmentA),
        kv::Published("DepartmentB", &W::GetDepartmentB, &W::SetDepartmentB),
        kv::Published("DepartmentC", &W::GetDepartmentC, &W::SetDepartmentC),
        kv::Published("DispTimeFriday", &W::GetDispTimeFriday, &W::SetDispTimeFriday)
            .StoredIn(TFieldType::ftInteger).ColumnAt(8),
        kv::Published("DispTimeMonday", &W::GetDispTimeMonday, &W::SetDispTimeMonday)
            .StoredIn(TFieldType::ftInteger).ColumnAt(2),
        kv::Published("DispTimeOverall", &W::GetDispTimeOverall, &W::SetDispTimeOverall)
            .StoredIn(TFieldType::ftInteger).ColumnAt(1),
        kv::Published("DispTimeSaturday", &W::GetDispTimeSaturday, &W::SetDispTimeSaturday)
            .StoredIn(TFieldType::ftInteger).ColumnAt(3),
        kv::Published("DispTimeSunday", &W::GetDispTimeSunday, &W::SetDispTimeSunday)
            .StoredIn(TFieldType::ftInteger).ColumnAt(6),
        kv::Published("DispTimeThursday", &W::GetDispTimeThursday, &W::SetDispTimeThursday)
            .StoredIn(TFieldType::ftInteger).ColumnAt(7),
        kv::Published("DispTimeTuesday", &W::GetDispTimeTuesday, &W::SetDispTimeTuesday)
            .StoredIn(TFieldType::ftInteger).ColumnAt(4),
        kv::Published("DispTimeWednesday", &W::GetDispTimeWednesday, &W::SetDispTimeWednesday)
            .StoredIn(TFieldType::ftInteger).ColumnAt(5),
        kv::Published("EndDate", &W::GetEndDate, &W::SetEndDate, dt)
            .StoredIn(TFieldType::ftDateTime).ColumnAt(19),
        kv::Published("EndDateActive", &W::GetEndDateActive, &W::SetEndDateActive)
            .StoredIn(TFieldType::ftBoolean).ColumnAt(20),
        listProperty<TObjectType::otFloor>("FloorRelationList"),
        listProperty<TObjectType::otInventory>("InventoryRelationList"),
        kv::Published("ISOInfo", &W::GetISOInfo, &W::SetISOInfo),
        kv::Published("Leader", &W::GetLeader, &W::SetLeader),
        kv::PublishedReadOnly("ObjectWorkType", &W::GetObjectWorkType),
        listProperty<TObjectType::otOutdoor>("OutdoorRelationList"),
        kv::Published("ParameterInfo", &W::GetParameterInfo, &W::SetParameterInfo),
        kv::Published("ParameterTextInfo", &W::GetParameterTextInfo, &W::SetParameterTextInfo),
        kv::Published("PeriodType", &W::GetPeriodType, &W::SetPeriodType).OutOfRangeAs(TPeriodType::ptNone)
            .StoredIn(TFieldType::ftSmallint).ColumnAt(28),
        kv::PublishedReadOnly("PlannedAreaOverall", &W::GetPlannedAreaOverall),
        kv::Published("PlannedCircumfOverall", &W::GetPlannedCircumfOverall, &W::SetPlannedCircumfOverall)
            .StoredIn(TFieldType::ftFloat).ColumnAt(75),
        kv::Published("PlanType", &W::GetPlanType, &W::SetPlanType).OutOfRangeAs(TPlanType::ptNoPlanType)
            .StoredIn(TFieldType::ftSmallint).ColumnAt(10),
        kv::Published("Remark1", &W::GetRemark1, &W::SetRemark1)
            .StoredIn(TFieldType::ftMemo, 1).ColumnAt(21),
        kv::Published("Remark2", &W::GetRemark2, &W::SetRemark2)
            .StoredIn(TFieldType::ftMemo, 1).ColumnAt(23),
        kv::Published("ServiceInfo", &W::GetServiceInfo, &W::SetServiceInfo),
        kv::Published("StartDateTime", &W::GetStartDateTime, &W::SetStartDateTime, dt)
            .StoredIn(TFieldType::ftDateTime).ColumnAt(18),
        listProperty<TObjectType::otSuppTime>("SuppTimeRelationList"),
        kv::Published("TrimRound", &W::GetTrimRound, &W::SetTrimRound).StoredThrough(&W::StoredTrimRound, &W::LoadTrimRound)
            .StoredIn(TFieldType::ftInteger).ColumnAt(9),
        listProperty<TObjectType::otWall>("WallRelationList"),
        listProperty<TObjectType::otWindow>("WindowRelationList"),
        kv::PublishedReadOnly("WorkSpeed", &W::GetWorkSpeed),
        kv::PublishedReadOnly("SumList", &W::GetSumList),
        kv::PublishedReadOnly("SumTotalList", &W::GetSumTotalList),
        kv::PublishedReadOnly("InstructionList", &W::GetInstructionList),
        kv::Published("DoStdOnTrimRounds", &W::GetDoStdOnTrimRounds, &W::SetDoStdOnTrimRounds),
        kv::PublishedReadOnly("PlannedTimeNormal", &W::GetPlannedTimeNormal),
        kv::PublishedReadOnly("PlannedTimeTrim", &W::GetPlannedTimeTrim),
        kv::PublishedReadOnly("OwnTime", &W::GetOwnTime),
        kv::PublishedReadOnly("OwnTimeNormal", &W::GetOwnTimeNormal),
        kv::PublishedReadOnly("OwnTimeTrim", &W::GetOwnTimeTrim),
        kv::PublishedReadOnly("PlannedTime", &W::GetPlannedTime),
        kv::PublishedReadOnly("UsedTime", &W::GetUsedTime),
        kv::PublishedReadOnly("FreeTime", &W::GetFreeTime),
        kv::PublishedReadOnly("OwnCost", &W::GetOwnCost),
        kv::PublishedReadOnly("PlannedCost", &W::GetPlannedCost),
        kv::PublishedReadOnly("UsedCost", &W::GetUsedCost),
        kv::PublishedReadOnly("PlannedAreaWTimeOverall", &W::GetPlannedAreaWTimeOverall),
        kv::PublishedReadOnly("PlannedCircumference", &W::GetPlannedCircumference),
        kv::PublishedReadOnly("SquareMetersPerHour", &W::GetSquareMetersPerHour),
        kv::PublishedReadOnly("SquareMetersPerHourNorm", &W::GetSquareMetersPerHourNorm),
        kv::PublishedReadOnly("SquareMetersPerHourAverage", &W::GetSquareMetersPerHourAverage),
        kv::PublishedReadOnly("SquareMetersPerHourNormAverage", &W::GetSquareMetersPerHourNormAverage),
        kv::PublishedReadOnly("PlannedAreaOverallAverage", &W::GetPlannedAreaOverallAverage),
        kv::PublishedReadOnly("PlannedAreaWTimeOverallAverage", &W::GetPlannedAreaWTimeOverallAverage),
        kv::PublishedReadOnly("PlannedTotalHeight", &W::GetPlannedTotalHeight),
        kv::PublishedReadOnly("PlannedTotalHeightWTime", &W::GetPlannedTotalHeightWTime),
        kv::PublishedReadOnly("PlannedTotalVolume", &W::GetPlannedTotalVolume),
        kv::PublishedReadOnly("PlannedTotalVolumeWTime", &W::GetPlannedTotalVolumeWTime),
        kv::PublishedReadOnly("PlannedTotalWallSpace", &W::GetPlannedTotalWallSpace),
        kv::PublishedReadOnly("PlannedTotalWallSpaceWTime", &W::GetPlannedTotalWallSpaceWTime),
        kv::Published("CreateDateTime", &W::GetCreateDateTime, &W::SetCreateDateTime, dt),
        kv::Published("ChangeDateTime", &W::GetChangeDateTime, &W::SetChangeDateTime, dt),
    };
    // The position is the weekday number handed to EnumValue, with Monday at 0 as in the plan's
    // day arrays; reordering the names would attach values to the wrong day.
    static const char *const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    const std::pair<const char *, K> kinds[] = {{"UsedTimeWeek%1%2", K::Used},
                                                {"UsedTimeWeek%1%2Normal", K::UsedNormal},
                                                {"UsedTimeWeek%1%2Trim", K::UsedTrim},
                                                {"FreeTimeWeek%1%2", K::Free}};
    // Four kinds, four weeks and seven days give 112 properties. Week 2, day 4 and UsedTrim make
    // UsedTimeWeek2FridayTrim.
    for (const auto &[pattern, kind] : kinds)
        for (int week = 1; week <= 4; ++week)
            for (int day = 0; day < 7; ++day)
                p.push_back(weekProperty(QString::fromLatin1(pattern).arg(week).arg(QLatin1String(days[day])), week,
                                         EnumValue<TDayInWeek>(day), kind));
    p.push_back(kv::PublishedReadOnly("ForceSetWPRelation", &W::GetForceSetWPRelation));
    for (int week = 1; week <= 4; ++week)
        p.push_back(averageProperty(week));
    p.push_back(kv::Published("CostInfo", &W::GetCostInfo, &W::SetCostInfo));
    p.push_back(kv::Published("DisplayedGroupingState", &W::GetDisplayedGroupingState, &W::SetDisplayedGroupingState)
                      .OutOfRangeAs(TDisplayedGroupingState::dgsNone)
                    .StoredIn(TFieldType::ftInteger).ColumnAt(102));
    p.push_back(kv::Published("BlankGroupFirst", &W::GetBlankGroupFirst, &W::SetBlankGroupFirst));
    // Unlike the available times, the start times have the numbers 103 to 109 in weekday order.
    p.push_back(kv::Published("StartTimeMonday", &W::GetStartTimeMonday, &W::SetStartTimeMonday, dt)
                    .StoredIn(TFieldType::ftTime).ColumnAt(103));
    p.push_back(kv::Published("StartTimeTuesday", &W::GetStartTimeTuesday, &W::SetStartTimeTuesday, dt)
                    .StoredIn(TFieldType::ftTime).ColumnAt(104));
    p.push_back(kv::Published("StartTimeWednesday", &W::GetStartTimeWednesday, &W::SetStartTimeWednesday, dt)
                    .StoredIn(TFieldType::ftTime).ColumnAt(105));
    p.push_back(kv::Published("StartTimeThursday", &W::GetStartTimeThursday, &W::SetStartTimeThursday, dt)
                    .StoredIn(TFieldType::ftTime).ColumnAt(106));
    p.push_back(kv::Published("StartTimeFriday", &W::GetStartTimeFriday, &W::SetStartTimeFriday, dt)
                    .StoredIn(TFieldType::ftTime).ColumnAt(107));
    p.push_back(kv::Published("StartTimeSaturday", &W::GetStartTimeSaturday, &W::SetStartTimeSaturday, dt)
                    .StoredIn(TFieldType::ftTime).ColumnAt(108));
    p.push_back(kv::Published("StartTimeSunday", &W::GetStartTimeSunday, &W::SetStartTimeSunday, dt)
                    .StoredIn(TFieldType::ftTime).ColumnAt(109));
    return p;
}

} // namespace kv
