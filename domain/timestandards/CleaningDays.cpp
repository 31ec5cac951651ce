/*
 * Keeps, for three periods of a plan, the cleaning days, the thorough floor days, the thorough
 * inventory days and a week start, and derives dates and codes from them. A day in a set is an
 * offset in the cycle, counted from the week start, so date tests first move that start to the
 * cycle around the date. Programme codes become positions through a key, and the customer's period
 * profile turns positions into days of the cycle. That profile is found through the owner chain,
 * so a record without an owner of its own has to be linked to one while keys are applied.
 */
#include "domain/timestandards/CleaningDays.h"

#include "domain/core/ClassCast.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/helpers/DateRanges.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Relations.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <array>
#include <cmath>

namespace kv {

using P = TPeriodType;

// Expands to six read-only properties for one weekday. The weekday's name is pasted into both the
// property name and the getter name, so it must be spelled exactly as in the getters.
#define KV_WEEKDAY_PROPS(Day)                                                                      \
    kv::PublishedReadOnly("P1Days" #Day "Week1", &TCleaningDays::GetP1Days##Day##Week1),          \
    kv::PublishedReadOnly("P1ThoFlo" #Day "Week1", &TCleaningDays::GetP1ThoFlo##Day##Week1),      \
    kv::PublishedReadOnly("CleanDay" #Day "PeriodIDAndWeek", &TCleaningDays::GetCleanDay##Day##PeriodIDAndWeek), \
    kv::PublishedReadOnly("ThoFlo" #Day "PeriodIDAndWeek", &TCleaningDays::GetThoFlo##Day##PeriodIDAndWeek), \
    kv::PublishedReadOnly("ThoInv" #Day "PeriodIDAndWeek", &TCleaningDays::GetThoInv##Day##PeriodIDAndWeek), \
    kv::PublishedReadOnly("WeekPlanCode" #Day "Week1", &TCleaningDays::GetWeekPlanCode##Day##Week1)

// The table keeps each kind of value for the three periods together: the day sets (which alone
// decide whether a record is empty), the week starts, the thorough floor and inventory days; the
// key last. A day set is stored as its bit image.
#define KV_CLEANING_SET(Name, At, ...)                                                              \
    kv::Published(#Name, &TCleaningDays::Get##Name, &TCleaningDays::Set##Name).StoredIn(TFieldType::ftInteger).ColumnAt(At) __VA_ARGS__
// Each kind of value takes three neighbouring columns, one per period. N = 1 gives days 0, week
// start 3, floor 6 and inventory 9; N = 3 gives 2, 5, 8 and 11. Just the day set carries
// NullAs(0).
#define KV_CLEANING_PERIOD_PROPS(N)                                                                 \
    KV_CLEANING_SET(P##N##Days, N - 1, .NullAs(0)),                                                  \
        kv::Published("P" #N "WeekStartDate", &TCleaningDays::GetP##N##WeekStartDate,                \
                      &TCleaningDays::SetP##N##WeekStartDate)                                        \
            .StoredIn(TFieldType::ftDateTime)                                                        \
            .ColumnAt(N + 2),                                                                        \
        KV_CLEANING_SET(P##N##ThoFlo, N + 5), KV_CLEANING_SET(P##N##ThoInv, N + 8)
KV_IMPLEMENT_CLASS(TCleaningDays, TSingleObject, KV_FACTORY(TCleaningDays),
                   KV_CLEANING_PERIOD_PROPS(1), KV_CLEANING_PERIOD_PROPS(2), KV_CLEANING_PERIOD_PROPS(3),
                   KV_WEEKDAY_PROPS(Monday), KV_WEEKDAY_PROPS(Tuesday), KV_WEEKDAY_PROPS(Wednesday),
                   KV_WEEKDAY_PROPS(Thursday), KV_WEEKDAY_PROPS(Friday), KV_WEEKDAY_PROPS(Saturday),
                   KV_WEEKDAY_PROPS(Sunday))
#undef KV_WEEKDAY_PROPS
#undef KV_CLEANING_PERIOD_PROPS
#undef KV_CLEANING_SET

namespace {

// A function-local static is built at the first call, so the clock can be used or replaced while
// other static objects are still being initialised. The one instance is shared by all records.
TCleaningDaysClock &clock()
{
    static TCleaningDaysClock c;
    return c;
}

TDateTime today()
{
    // An installed clock may return a time of day, which DateOf removes; without a clock the
    // system date is used.
    return clock() ? DateOf(clock()()) : Date();
}

// 0 … 2 for the period a type selects (ptPeriodN, ptPeriodNTrim); -1 for none.
int periodIndex(TPeriodType Type)
{
    switch (Type) {
    case P::ptPeriod1: case P::ptPeriod1Trim: return 0;
    case P::ptPeriod2: case P::ptPeriod2Trim: return 1;
    case P::ptPeriod3: case P::ptPeriod3Trim: return 2;
    default: return -1;
    }
}

// periodIndex, and the numbered trims 2 … 8 of each period too.
int thoFloIndex(TPeriodType Type)
{
    // The range tests rely on the trims 2 to 8 of a period standing next to each other in the
    // enum. Inserting another value between them would silently give it to that period.
    const int o = Ord(Type);
    if (o >= Ord(P::ptPeriod1Trim2) && o <= Ord(P::ptPeriod1Trim8))
        return 0;
    if (o >= Ord(P::ptPeriod2Trim2) && o <= Ord(P::ptPeriod2Trim8))
        return 1;
    if (o >= Ord(P::ptPeriod3Trim2) && o <= Ord(P::ptPeriod3Trim8))
        return 2;
    return periodIndex(Type);
}

// The order counts where the first fitting period wins, as in GetWeekPlanCodeForUnspecifiedPeriod.
constexpr TPeriodType kPeriods[3] = {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3};

// Ordinals start at 0, so day(0) is the first day of a cycle and an offset from the week start can
// be used directly.
TDay day(int Ordinal) { return EnumValue<TDay>(Ordinal); }

} // namespace

void SetCleaningDaysClock(TCleaningDaysClock Clock)
{
    // Passing an empty clock brings back the system date.
    clock() = std::move(Clock);
}

// --- Plain accessors -----------------------------------------------------------------------------

void TCleaningDays::setDays(TDaySets &Sets, int I, TDays Value)
{
    // A set holds days only: the bits past the 31st (a stored row's sign bit) name none.
    Value = IntToDays(DaysToInt(Value));
    // The value was reduced to real days before this point, so stray bits cannot make two equal
    // sets look different. An equal set returns without Update.
    Init();
    if (Sets[std::size_t(I)] == Value)
        return;
    Sets[std::size_t(I)] = Value;
    Update();
}

void TCleaningDays::setWeekStart(int I, TDateTime Value)
{
    Init();
    // Compared with the time of day included; the same date at another hour counts as a change.
    if (m_weekStart[std::size_t(I)] == Value)
        return;
    m_weekStart[std::size_t(I)] = Value;
    Update();
}

// A type that selects no period reads as an empty set, and setting it does nothing. A period and
// its plain trim share one set.
TDays TCleaningDays::GetDays(TPeriodType T) const { const int i = periodIndex(T); return i < 0 ? TDays() : days(m_days, i); }
void TCleaningDays::SetDays(TPeriodType T, TDays V) { if (const int i = periodIndex(T); i >= 0) setDays(m_days, i, V); }
// The floor sets alone also accept the numbered trims: the fifth trim of period 2 reads period 2's
// floor days, while GetDays and GetThoInv give an empty set for it.
TDays TCleaningDays::GetThoFlo(TPeriodType T) const { const int i = thoFloIndex(T); return i < 0 ? TDays() : days(m_thoFlo, i); }
void TCleaningDays::SetThoFlo(TPeriodType T, TDays V) { if (const int i = thoFloIndex(T); i >= 0) setDays(m_thoFlo, i, V); }
TDays TCleaningDays::GetThoInv(TPeriodType T) const { const int i = periodIndex(T); return i < 0 ? TDays() : days(m_thoInv, i); }
void TCleaningDays::SetThoInv(TPeriodType T, TDays V) { if (const int i = periodIndex(T); i >= 0) setDays(m_thoInv, i, V); }

TDateTime TCleaningDays::GetWeekStartDate(TPeriodType T) const
{
    const int i = periodIndex(T);
    // Zero also stands for a week start that was never set, and the date tests treat both the same
    // way.
    if (i < 0)
        return 0;
    EnsureInit();
    return m_weekStart[std::size_t(i)];
}

void TCleaningDays::SetWeekStartDate(TPeriodType T, TDateTime Value)
{
    if (const int i = periodIndex(T); i >= 0)
        setWeekStart(i, Value);
}

void TCleaningDays::GetValues(TPeriodType T, TDays &Days, TDays &ThoFlo, TDays &ThoInv, TDateTime &WeekStartDate) const
{
    Days = GetDays(T);
    ThoFlo = GetThoFlo(T);
    ThoInv = GetThoInv(T);
    WeekStartDate = GetWeekStartDate(T);
}

void TCleaningDays::GetIntValues(TPeriodType T, int &DayCount, int &ThoFloCount, int &ThoInvCount,
                                 TDateTime &WeekStartDate) const
{
    DayCount = GetDayCount(T);
    ThoFloCount = GetThoFloCount(T);
    ThoInvCount = GetThoInvCount(T);
    WeekStartDate = GetWeekStartDate(T);
}

// Each value selects its period separately, so with a numbered trim as T just the floor days are
// copied; the other three setters ignore it.
void TCleaningDays::AssignPart(const TCleaningDays &Source, TPeriodType T)
{
    SetDays(T, Source.GetDays(T));
    SetThoFlo(T, Source.GetThoFlo(T));
    SetThoInv(T, Source.GetThoInv(T));
    SetWeekStartDate(T, Source.GetWeekStartDate(T));
}

void TCleaningDays::SetWeekStart(TDateTime Date, TPeriodType T)
{
    // The date passes through GetStartOfWeekDate first, whereas SetWeekStartDate stores its date
    // as given.
    SetWeekStartDate(T, GetStartOfWeekDate(Date));
}

bool TCleaningDays::AnyData() const
{
    // A record without a positive OID counts as having no data even when its sets are filled.
    // Thorough days and week starts are not looked at, so a record with floor days alone gives
    // false.
    if (GetOID() <= 0)
        return false;
    return !GetP1Days().Empty() || !GetP2Days().Empty() || !GetP3Days().Empty();
}

void TCleaningDays::AssignTo(TBaseObject *Source)
{
    // AssignPart of the three periods, by index: the same reads and writes in the same order,
    // without picking the period's sets again for every value (each new plan's record is copied
    // twice, into the plan's own record and back to the defaults on the shared one).
    if (auto *src = ClassCast<TCleaningDays>(Source)) {
        for (int p = 0; p < 3; ++p) {
            setDays(m_days, p, src->days(src->m_days, p));
            setDays(m_thoFlo, p, src->days(src->m_thoFlo, p));
            setDays(m_thoInv, p, src->days(src->m_thoInv, p));
            // The week start is read straight from the array and not through its getter, so the
            // getter's EnsureInit has to be made here.
            src->EnsureInit();
            setWeekStart(p, src->m_weekStart[std::size_t(p)]);
        }
    }
    TSingleObject::AssignTo(Source);
}

// --- Period profile and cycle days ---------------------------------------------------------------

TPeriodProfile *TCleaningDays::GetPeriodProfile() const
{
    // Climbs from this record to its plan, the plan's owning level, that level's customer and the
    // customer's profile. A gap at any step gives nullptr, which callers take as "no profile" and
    // answer with empty sets or 0.
    TBaseObject *plan = GetOwner();
    auto *level = plan ? ClassCast<TGridObject>(plan->GetOwner()) : nullptr;
    auto *customer = level ? ClassCast<TCustomer>(level->GetCustomer()) : nullptr;
    return customer ? customer->GetPeriodProfile() : nullptr;
}

TDays TCleaningDays::GetPeriodDays(TPeriodType T) const
{
    TDays result;
    const TPeriodProfile *profile = GetPeriodProfile();
    if (!profile)
        return result;
    // A monthly cycle reports no positive length, so the loop does not run and the result is
    // empty. Otherwise the weekday number repeats every seven days: offset 9 gives 9 % 7 + 1 = 3.
    // The second bound stops at the last day a set can hold.
    const int length = profile->PeriodDefDays();
    for (int j = 0; j < length && j < EnumCount<TDay>; ++j)
        if (profile->DayNoBelongToPeriod(j % 7 + 1) == T)
            result.Include(day(j));
    return result;
}

// Wraps from the 31st to the 1st, and DecDay the other way, whatever the length of the cycle. The
// search loop in shift depends on this to visit each day.
void TCleaningDays::IncDay(TDay &Day) { Day = Day == TDay::d31 ? TDay::d01 : day(Ord(Day) + 1); }
void TCleaningDays::DecDay(TDay &Day) { Day = Day == TDay::d01 ? TDay::d31 : day(Ord(Day) - 1); }

bool TCleaningDays::FindTheDayInWeek(TDay From, TDay To, TDays Days, TDayInWeek Weekday)
{
    // Both ends are included; a span whose From lies after To finds nothing.
    for (int d = Ord(From); d <= Ord(To); ++d)
        if (Days.Contains(day(d)) && DayIsWeekday(day(d)) == Weekday)
            return true;
    return false;
}

double TCleaningDays::GetCleaningFactor(TPeriodType T) const
{
    const TPeriodProfile *profile = GetPeriodProfile();
    const int count = GetDayCount(T);
    // A period without cleaning days would divide by zero, so it gives 0. With 20 period days and
    // 5 cleaning days the factor is 4.
    if (!profile || count == 0)
        return 0;
    return profile->PeriodDays(T) / count;
}

// --- Date tests ----------------------------------------------------------------------------------

TDateTime TCleaningDays::GetRelavantStartDate(TPeriodType T, TDateTime Date) const
{
    const TPeriodProfile *profile = GetPeriodProfile();
    if (!profile)
        return 0;
    const int length = profile->PeriodDefDays();
    TDateTime start = GetWeekStartDate(T);
    // Without a week start there is no cycle to move; a date equal to it already begins one.
    if (start == 0 || start == Date)
        return start;
    if (length <= 0) {
        // A monthly cycle has no fixed length: its cycles start on the same day of each month
        // (counted from the week start, so that short months do not shift later cycles).
        const TDateTime first = std::trunc(start);
        // Each step counts from the first start, not from the previous result. With a start on 31
        // January and a date of 15 March, one month gives the end of February, two give 31 March,
        // which is too late, so the cycle starts at the end of February.
        int months = 0;
        if (Date > start) {
            while (IncMonth(first, months + 1) <= Date)
                ++months;
            return months == 0 ? start : IncMonth(first, months);
        }
        // Goes back until the start is no longer after the date: 10 March with a date of 5
        // February passes 10 February and stops at 10 January.
        while (IncMonth(first, months) > Date)
            --months;
        return IncMonth(first, months);
    }
    // Moves by whole cycles and drops the time of day. With start 100 and length 28, date 160
    // leads over 128 to 156; date 50 leads back over 72 to 44. The result is the last start not
    // after the date.
    if (Date > start) {
        while (std::trunc(start) + length <= Date)
            start = std::trunc(start) + length;
    } else {
        while (start > Date)
            start = std::trunc(start) - length;
    }
    return start;
}

bool TCleaningDays::dateIn(TDays Days, TPeriodType T, TDateTime Date) const
{
    const TDateTime start = GetRelavantStartDate(T, Date);
    if (start == 0)
        return false;
    // Times of day are cut off so that the difference is a whole offset: cycle start 156 and date
    // 160.75 give 4, the fifth day of the set.
    const double d = std::fabs(std::trunc(Date) - std::trunc(start));
    // The bound is checked before the offset becomes a day, because a cycle longer than the enum
    // has offsets that name none.
    return d < EnumCount<TDay> && Days.Contains(day(int(d)));
}

bool TCleaningDays::CleaningDate(TPeriodType T, TDateTime Date) const { return dateIn(GetDays(T), T, Date); }
bool TCleaningDays::ThoFloDate(TPeriodType T, TDateTime Date) const { return dateIn(GetThoFlo(T), T, Date); }
bool TCleaningDays::ThoInvDate(TPeriodType T, TDateTime Date) const { return dateIn(GetThoInv(T), T, Date); }

TDays TCleaningDays::daysFromStart(TDays Days, TPeriodType T, TDateTime StartDate) const
{
    TDays result;
    const TPeriodProfile *profile = GetPeriodProfile();
    if (!profile)
        return result;
    // Re-bases the set from the record's own week start onto StartDate. With a 28-day cycle
    // starting on day 100, a set holding just the first day and StartDate 107, the next hit is day
    // 128, offset 21, so the result holds the 22nd day.
    int length = profile->PeriodDefDays();
    if (length <= 0) // a month: the days up to the same day of the next month
        length = int(IncMonth(std::trunc(StartDate), 1) - std::trunc(StartDate));
    for (int i = 0; i < length && i < EnumCount<TDay>; ++i)
        if (dateIn(Days, T, StartDate + i))
            result.Include(day(i));
    return result;
}

TDays TCleaningDays::CleaningDaysFromStartWeekDate(TPeriodType T, TDateTime S) const { return daysFromStart(GetDays(T), T, S); }
TDays TCleaningDays::ThoFloDaysFromStartWeekDate(TPeriodType T, TDateTime S) const { return daysFromStart(GetThoFlo(T), T, S); }
TDays TCleaningDays::ThoInvDaysFromStartWeekDate(TPeriodType T, TDateTime S) const { return daysFromStart(GetThoInv(T), T, S); }

// --- Shifting ------------------------------------------------------------------------------------

TDays TCleaningDays::shift(TDays Days, TDays Targets, int Count, void (*Step)(TDay &))
{
    // Without a target no day can land anywhere: the set stays as it is.
    if (Targets.Empty())
        return Days;
    // A Count of 0 or less still shifts once.
    for (int round = 0; round < std::max(Count, 1); ++round) {
        // Moved days are collected in a fresh set, so a day that has just moved is not met again
        // in the same round. Two days may land on one target, which makes the set smaller: the 1st
        // and 2nd with the 3rd as sole target become the 3rd alone.
        TDays moved;
        for (int d = 0; d < EnumCount<TDay>; ++d) {
            if (!Days.Contains(day(d)))
                continue;
            TDay target = day(d);
            // The step comes before the test, so a day already on a target moves on to the next
            // one. The loop ends because Targets is not empty and the step wraps through all days.
            // With targets 1, 3 and 5, stepping right takes 1 to 3 and 5 round to 1.
            do
                Step(target);
            while (!Targets.Contains(target));
            moved.Include(target);
        }
        Days = moved;
    }
    return Days;
}

// Cleaning days move among the days of the period, while the thorough sets below move among the
// cleaning days.
void TCleaningDays::ShiftLeftCleanDays(TPeriodType T, int Count) { SetDays(T, shift(GetDays(T), GetPeriodDays(T), Count, DecDay)); }
void TCleaningDays::ShiftRightCleanDays(TPeriodType T, int Count) { SetDays(T, shift(GetDays(T), GetPeriodDays(T), Count, IncDay)); }
void TCleaningDays::ShiftLeftThoFlo(TPeriodType T, int Count) { SetThoFlo(T, shift(GetThoFlo(T), GetDays(T), Count, DecDay)); }
void TCleaningDays::ShiftRightThoFlo(TPeriodType T, int Count) { SetThoFlo(T, shift(GetThoFlo(T), GetDays(T), Count, IncDay)); }
void TCleaningDays::ShiftLeftThoInv(TPeriodType T, int Count) { SetThoInv(T, shift(GetThoInv(T), GetDays(T), Count, DecDay)); }
void TCleaningDays::ShiftRightThoInv(TPeriodType T, int Count) { SetThoInv(T, shift(GetThoInv(T), GetDays(T), Count, IncDay)); }
void TCleaningDays::ShiftLeftTho(TPeriodType T, int Count) { ShiftLeftThoFlo(T, Count); ShiftLeftThoInv(T, Count); }
void TCleaningDays::ShiftRightTho(TPeriodType T, int Count) { ShiftRightThoFlo(T, Count); ShiftRightThoInv(T, Count); }
// The cleaning days must go first, because the thorough days then land on the new set. With period
// days 1 to 5, cleaning days 1 and 3 and floor day 1, a right shift gives 2 and 4 and then floor
// day 2; the other way round the floor day would become 3, which is no longer a cleaning day.
void TCleaningDays::ShiftLeft(TPeriodType T, int Count) { ShiftLeftCleanDays(T, Count); ShiftLeftTho(T, Count); }
void TCleaningDays::ShiftRight(TPeriodType T, int Count) { ShiftRightCleanDays(T, Count); ShiftRightTho(T, Count); }

// --- Positions and programme keys ----------------------------------------------------------------

TDays TCleaningDays::MoveDaysToPgmDays(TDays Days, TDays Positions, int Count)
{
    TDays result;
    // Most programmes have no thorough days: every new plan's key passes here with none to place.
    if (Positions.Empty() || Count <= 0)
        return result;
    // Lists the first Count members of Days in ascending order, then picks by rank. Days 2, 5 and
    // 9 with positions 1 and 3 and Count 3 give 2 and 9; with Count 2 the third position has no
    // member and is dropped.
    std::array<int, EnumCount<TDay>> members{};
    int found = 0;
    for (int d = 0; d < EnumCount<TDay> && found < Count; ++d)
        if (Days.Contains(day(d)))
            members[std::size_t(found++)] = d;
    for (int k = 0; k < found; ++k)
        if (Positions.Contains(day(k)))
            result.Include(day(members[std::size_t(k)]));
    return result;
}

namespace {

// MoveDaysToPeriodType on a profile already looked up: a key's three day sets share one look-up.
TDays movedToPeriodType(const TPeriodProfile *Profile, TPeriodType T, TDays Positions)
{
    TDays result;
    // Without a profile positions cannot be placed, so the result is empty rather than the
    // positions themselves.
    if (!Profile || Positions.Empty())
        return result;
    for (int i = 0; i < EnumCount<TDay>; ++i)
        if (Positions.Contains(day(i)))
            result.Include(Profile->GetActiveDayNo(day(i), T));
    return result;
}

} // namespace

TDays TCleaningDays::MoveDaysToPeriodType(TPeriodType T, TDays Positions) const
{
    return movedToPeriodType(GetPeriodProfile(), T, Positions);
}

bool TCleaningDays::DaysInPeriodType(TPeriodType T, TDays Days) const
{
    // A set belongs to the period when mapping it leaves it unchanged. An empty set passes even
    // without a profile, whereas a non-empty one then fails.
    return Days == MoveDaysToPeriodType(T, Days);
}

namespace {

// The positions of the programme key (N, C): the stored key's days, the default pattern when the
// key list is not there or the pair has no key; empty for C <= 0.
TDays keyDays(int N, int C)
{
    if (C <= 0)
        return {};
    if (auto *keys = ClassCast<TProgramKeyList>(TPDList::GetInstance()->GetProgramKeyList()))
        return keys->KeyDays(N, C);
    return TProgramKey::DefaultDays(N, C);
}

// Goes past the stored keys, unlike keyDays, so user-defined patterns have no influence on it.
TDays defaultDays(int N, int C)
{
    return C <= 0 ? TDays() : TProgramKey::DefaultDays(N, C);
}

TProgramInfo *programOf(TBaseObject *Owner)
{
    auto *relation = ClassCast<TRelation>(Owner);
    return relation ? relation->GetProgramInfo() : nullptr;
}

} // namespace

void TCleaningDays::SetAsPgmKey(TBaseObject *AOwner, TPeriodType T) { setAsPgmKey(AOwner, T, nullptr, nullptr); }

// For callers that already hold the profile and programme, which saves the walk up the owner
// chain. A null Program here means "no programme" and the owner is not asked for one.
void TCleaningDays::SetAsPgmKey(TBaseObject *AOwner, TPeriodType T, const TPeriodProfile &Profile, TProgramInfo *Program)
{
    setAsPgmKey(AOwner, T, &Profile, Program);
}

void TCleaningDays::setAsPgmKey(TBaseObject *AOwner, TPeriodType T, const TPeriodProfile *Profile, TProgramInfo *Program)
{
    BeginUpdate();
    // A shared empty record has no plan of its own and borrows AOwner for this call. The guard is
    // set up before the link is made, so the owner is released on each way out, an exception
    // included.
    const bool borrowed = GetEmptyInstance();
    const auto done = OnScopeExit([&] {
        if (borrowed)
            linkOwner(nullptr);
    });
    if (borrowed)
        linkOwner(AOwner);
    // The look-up has to follow the linking above, because GetPeriodProfile starts from the owner.
    // Without a profile the sets and the week start stay untouched.
    const TPeriodProfile *profile = Profile ? Profile : GetPeriodProfile();
    if (profile) {
        const int n = int(std::trunc(profile->GetDays(T)));
        // The codes stay 0 when there is no programme, which leaves the key empty and so clears
        // the three sets, while the week start is still set.
        std::int8_t c = 0, f = 0, i = 0;
        if (TProgramInfo *program = Profile ? Program : programOf(GetOwner())) {
            // Codes beyond the period (more days than it has, thorough days beyond the cleaning
            // days) are fitted to it first, as the programme editor fits them.
            program->GetValues(T, c, f, i);
            const TPgmCodes fitted = FitPgmCodes(PgmPeriodDayCount(profile->GetDays(T)), c, f, i);
            c = fitted.Days;
            f = fitted.ThoFlo;
            i = fitted.ThoInv;
        }
        // Thorough keys are looked up among the c cleaning days and not among the n period days,
        // so thorough days fall on cleaning days. If the key holds positions 1, 3 and 5 and the
        // floor key for one of three is position 2, the floor day is position 3.
        const TDays key = keyDays(n, c);
        const TDays floorDays = MoveDaysToPgmDays(key, f > 0 ? keyDays(c, f) : TDays(), c);
        const TDays inventoryDays = MoveDaysToPgmDays(key, i > 0 ? keyDays(c, i) : TDays(), c);
        SetDays(T, movedToPeriodType(profile, T, key));
        SetWeekStart(today(), T);
        SetThoFlo(T, movedToPeriodType(profile, T, floorDays));
        SetThoInv(T, movedToPeriodType(profile, T, inventoryDays));
    }
    // Runs while a borrowed owner is still linked; the guard releases it afterwards.
    EndUpdate();
}

void TCleaningDays::SetAsDefaultPgmKey(TPeriodType T)
{
    const TPeriodProfile *profile = GetPeriodProfile();
    // Without a profile n is 0, and the mapping at the end makes the three sets empty.
    const int n = profile ? int(std::trunc(profile->GetDays(T))) : 0;
    std::int8_t c = 0, f = 0, i = 0;
    if (TProgramInfo *program = programOf(GetOwner()))
        program->GetValues(T, c, f, i);
    const TDays cleaning = defaultDays(n, c);
    // The rarer thorough set is picked among the members of the more frequent one.
    const auto nested = [](TDays Outer, int OuterCount, int InnerCount) {
        // The inner pattern is laid over the ranks of the outer set, not over its days. For outer
        // days 1, 3 and 5 and a pattern with rank 2, the result is day 3.
        const TDays ranks = defaultDays(OuterCount, InnerCount);
        TDays result;
        int rank = 0;
        for (int d = 0; d < EnumCount<TDay>; ++d)
            if (Outer.Contains(day(d))) {
                if (ranks.Contains(day(rank)))
                    result.Include(day(d));
                ++rank;
            }
        return result;
    };
    TDays floorDays, inventoryDays;
    // Equal counts give the same pattern, so both kinds fall on the same days. Otherwise the
    // larger count is spread over the period and the smaller one is chosen inside it, which keeps
    // the two kinds together.
    if (f == i) {
        floorDays = defaultDays(n, f);
        inventoryDays = defaultDays(n, i);
    } else if (i < f) {
        floorDays = defaultDays(n, f);
        inventoryDays = nested(floorDays, f, i);
    } else {
        inventoryDays = defaultDays(n, i);
        floorDays = nested(inventoryDays, i, f);
    }
    SetDays(T, movedToPeriodType(profile, T, cleaning));
    // The cycle begins today itself, without the step to the start of the week that setAsPgmKey
    // takes.
    SetWeekStartDate(T, today());
    SetThoFlo(T, movedToPeriodType(profile, T, floorDays));
    SetThoInv(T, movedToPeriodType(profile, T, inventoryDays));
}

void TCleaningDays::CheckOrSetAsPgmKey(TBaseObject *AOwner)
{
    if (!AOwner)
        return;
    BeginUpdate();
    const bool borrowed = GetEmptyInstance();
    const auto done = OnScopeExit([&] {
        if (borrowed) {
            // The parent is set before the owner link is dropped, and both happen on each way out
            // once the guard exists.
            SetCurrentParent(AOwner);
            linkOwner(nullptr);
        }
    });
    if (borrowed)
        linkOwner(AOwner);
    TProgramInfo *program = programOf(AOwner);
    for (TPeriodType t : kPeriods) {
        // The first test is whether the stored days still fit the period under the present
        // profile; the counts are compared with the programme just when they do.
        bool keep = DaysInPeriodType(t, GetDays(t));
        if (keep && program) {
            std::int8_t c = 0, f = 0, i = 0;
            program->GetValuesRev(t, c, f, i);
            // A programme without cleaning days in this period accepts whatever is stored.
            // Otherwise counts of 3, 1 and 1 need sets of exactly those sizes and a week start, or
            // the period is built again from its key. Without a programme the first test alone
            // decides.
            keep = c <= 0
                   || (c == GetDayCount(t) && f == GetThoFloCount(t) && i == GetThoInvCount(t) && GetWeekStartDate(t) != 0);
        }
        if (!keep)
            SetAsPgmKey(AOwner, t);
    }
    EndUpdate();
}

// --- Codes ---------------------------------------------------------------------------------------

void TCleaningDays::GetInternalWeekSpan(std::int8_t Week, TDay &From, TDay &To)
{
    // Week 2 covers days 8 to 14. A number outside 1 to 4 is treated as week 1, and days 29 to 31
    // belong to no week.
    const int w = Week >= 1 && Week <= 4 ? Week : 1;
    From = day(7 * (w - 1));
    To = day(7 * (w - 1) + 6);
}

std::int8_t TCleaningDays::periodIDAndWeek(const TDaySets &Sets, TDayInWeek Weekday) const
{
    EnsureInit();
    // Packs week and period into one number from 1 to 12: a hit in week 2, period 3 gives (2 - 1)
    // * 3 + 2 + 1 = 6, and 0 means no hit. Weeks are the outer loop, so the earliest week wins and
    // then the lowest period.
    for (int w = 1; w <= 4; ++w) {
        TDay from, to;
        GetInternalWeekSpan(std::int8_t(w), from, to);
        for (int p = 0; p < 3; ++p)
            if (FindTheDayInWeek(from, to, Sets[std::size_t(p)], Weekday))
                return std::int8_t((w - 1) * 3 + p + 1);
    }
    return 0;
}

std::int8_t TCleaningDays::GetCleanDayPeriodIDAndWeek(TDayInWeek W) const { return periodIDAndWeek(m_days, W); }
std::int8_t TCleaningDays::GetThoFloPeriodIDAndWeek(TDayInWeek W) const { return periodIDAndWeek(m_thoFlo, W); }
std::int8_t TCleaningDays::GetThoInvPeriodIDAndWeek(TDayInWeek W) const { return periodIDAndWeek(m_thoInv, W); }

TWeekPlanWorkType TCleaningDays::GetWeekPlanCode(std::int8_t Week, TDayInWeek Weekday, TPeriodType T) const
{
    TDay from, to;
    GetInternalWeekSpan(Week, from, to);
    // The cleaning days are checked first, so a thorough day that is not a cleaning day still
    // gives no work.
    if (!FindTheDayInWeek(from, to, GetDays(T), Weekday))
        return TWeekPlanWorkType::wpNoWorkDay;
    // 0 no thorough days in the period, 1 light, 2 thorough on this day; each period is judged
    // by its own thorough sets.
    const auto part = [&](TDays Thorough) {
        if (Thorough.Empty())
            return 0;
        return FindTheDayInWeek(from, to, Thorough, Weekday) ? 2 : 1;
    };
    const int floorPart = part(GetThoFlo(T));
    const int inventoryPart = part(GetThoInv(T));
    // Two digits in base 3 plus 1: light inventory (1) with thorough floor (2) gives 1 * 3 + 2 + 1
    // = 6. The results run from 1 to 9, so the order of the enum's values must match this formula.
    return EnumValue<TWeekPlanWorkType>(inventoryPart * 3 + floorPart + 1);
}

TWeekPlanWorkType TCleaningDays::GetWeekPlanCodeForUnspecifiedPeriod(std::int8_t Week, TDayInWeek Weekday) const
{
    // The first period with work on that weekday decides, even if a later one has more thorough
    // work there.
    for (TPeriodType t : kPeriods)
        if (const TWeekPlanWorkType code = GetWeekPlanCode(Week, Weekday, t); code != TWeekPlanWorkType::wpNoWorkDay)
            return code;
    return TWeekPlanWorkType::wpNoWorkDay;
}

// --- Loading -------------------------------------------------------------------------------------

TCleaningDays *TCleaningDays::AddCleaningDaysFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner)
{
    // A key of 0 or less names no record, and neither does one missing from the table; both give
    // nullptr before anything is created.
    if (IDX <= 0)
        return nullptr;
    const int row = Table.FindRow(IDX, QStringLiteral("IDX"));
    if (row < 0)
        return nullptr;
    auto *record = static_cast<TCleaningDays *>(TBaseObject::CreateInstance(StaticClassInfo(), nullptr, IDX));
    record->BeginInit();
    {
        // The guard closes the initialisation even when reading a field throws. The inner block
        // makes it end before SetLoaded is called, and the owner and all values are set inside it.
        const auto done = OnScopeExit([record] { record->EndInit(); });
        record->SetOwner(AOwner);
        const auto column = [&](const QString &Name) { return Table.FieldIndexByName(Name); };
        for (int p = 0; p < 3; ++p) {
            // Column names are put together from period and suffix, such as "P2" and "ThoFlo", and
            // match the published names. A column the table does not have gives an empty set or a
            // week start of 0 instead of stopping the load.
            const QString prefix = QStringLiteral("P%1").arg(p + 1);
            const auto set = [&](const char *Suffix) {
                const int col = column(prefix + QLatin1String(Suffix));
                return col < 0 ? TDays() : IntToDays(Table.GetFieldAsInteger(row, col));
            };
            record->setDays(record->m_days, p, set("Days"));
            record->setDays(record->m_thoFlo, p, set("ThoFlo"));
            record->setDays(record->m_thoInv, p, set("ThoInv"));
            const int dateCol = column(prefix + QStringLiteral("WeekStartDate"));
            record->setWeekStart(p, dateCol < 0 ? 0 : Table.GetFieldAsDateTime(row, dateCol));
        }
    }
    record->SetLoaded(true);
    return record;
}

} // namespace kv
