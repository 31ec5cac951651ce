#pragma once
// The cleaning days of a plan: for each period P1, P2, P3 the cycle days that are cleaned, the
// days of thorough floor and of thorough inventory cleaning, and the date a cycle starts. The
// programme only counts days per cycle; this record fixes which, answers date tests and week-plan
// codes, shifts the days and generates them from the programme keys.

#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <cstdint>
#include <functional>

namespace kv {

class TDataBaseTable;
class TPeriodProfile;
class TProgramInfo;

// The clock "today" comes from when days are generated; an empty clock restores the system date.
using TCleaningDaysClock = std::function<TDateTime()>;
void SetCleaningDaysClock(TCleaningDaysClock Clock);

class TCleaningDays : public TSingleObject {
    KV_CLASS(TCleaningDays)
public:
    using TSingleObject::TSingleObject;

#define KV_CLEANING_PERIOD(N)                                                                      \
    TDays GetP##N##Days() const { return days(m_days, N - 1); }                                   \
    void SetP##N##Days(TDays V) { setDays(m_days, N - 1, V); }                                    \
    TDays GetP##N##ThoFlo() const { return days(m_thoFlo, N - 1); }                               \
    void SetP##N##ThoFlo(TDays V) { setDays(m_thoFlo, N - 1, V); }                                \
    TDays GetP##N##ThoInv() const { return days(m_thoInv, N - 1); }                               \
    void SetP##N##ThoInv(TDays V) { setDays(m_thoInv, N - 1, V); }                                \
    TDateTime GetP##N##WeekStartDate() const { EnsureInit(); return m_weekStart[N - 1]; }         \
    void SetP##N##WeekStartDate(TDateTime V) { setWeekStart(N - 1, V); }
    KV_CLEANING_PERIOD(1)
    KV_CLEANING_PERIOD(2)
    KV_CLEANING_PERIOD(3)
#undef KV_CLEANING_PERIOD

    // By period type (ptPeriodN and ptPeriodNTrim select period N; other types nothing: the empty
    // set, date 0, no change). The thorough floor days also answer the trims 2 … 8 of a period.
    TDays GetDays(TPeriodType PeriodType) const;
    void SetDays(TPeriodType PeriodType, TDays Value);
    TDays GetThoFlo(TPeriodType PeriodType) const;
    void SetThoFlo(TPeriodType PeriodType, TDays Value);
    TDays GetThoInv(TPeriodType PeriodType) const;
    void SetThoInv(TPeriodType PeriodType, TDays Value);
    TDateTime GetWeekStartDate(TPeriodType PeriodType) const;
    void SetWeekStartDate(TPeriodType PeriodType, TDateTime Value);
    int GetDayCount(TPeriodType PeriodType) const { return GetDays(PeriodType).Count(); }
    int GetThoFloCount(TPeriodType PeriodType) const { return GetThoFlo(PeriodType).Count(); }
    int GetThoInvCount(TPeriodType PeriodType) const { return GetThoInv(PeriodType).Count(); }
    void GetValues(TPeriodType PeriodType, TDays &Days, TDays &ThoFlo, TDays &ThoInv, TDateTime &WeekStartDate) const;
    void GetIntValues(TPeriodType PeriodType, int &DayCount, int &ThoFloCount, int &ThoInvCount,
                      TDateTime &WeekStartDate) const;
    // Copies one period's four values from Source through the setters.
    void AssignPart(const TCleaningDays &Source, TPeriodType PeriodType);
    // The Monday on or before Date becomes the period's week start.
    void SetWeekStart(TDateTime Date, TPeriodType PeriodType);

    // The period profile of the customer of the level that owns the plan; nullptr when a link is
    // missing.
    TPeriodProfile *GetPeriodProfile() const;
    // The cycle days whose weekday belongs to the period; empty without a period profile.
    TDays GetPeriodDays(TPeriodType PeriodType) const;
    static void IncDay(TDay &Day);
    static void DecDay(TDay &Day);
    // Some member of Days between From and To (inclusive) falls on Weekday.
    static bool FindTheDayInWeek(TDay From, TDay To, TDays Days, TDayInWeek Weekday);
    // Period days per cycle over cleaning days of the period; 0 without either.
    double GetCleaningFactor(TPeriodType PeriodType) const;

    // The start of the cycle containing Date; 0 without a period profile or week start. A
    // monthly cycle steps by calendar months from the week start.
    TDateTime GetRelavantStartDate(TPeriodType PeriodType, TDateTime Date) const;
    bool CleaningDate(TPeriodType PeriodType, TDateTime Date) const;
    bool ThoFloDate(TPeriodType PeriodType, TDateTime Date) const;
    bool ThoInvDate(TPeriodType PeriodType, TDateTime Date) const;
    // The offsets i of the cycle from StartDate for which the date test holds.
    TDays CleaningDaysFromStartWeekDate(TPeriodType PeriodType, TDateTime StartDate) const;
    TDays ThoFloDaysFromStartWeekDate(TPeriodType PeriodType, TDateTime StartDate) const;
    TDays ThoInvDaysFromStartWeekDate(TPeriodType PeriodType, TDateTime StartDate) const;

    // Each day moves Count steps (at least one) to the previous / next period day, or for
    // thorough days to the previous / next cleaning day; with no such day the set stays.
    void ShiftLeftCleanDays(TPeriodType PeriodType, int Count);
    void ShiftRightCleanDays(TPeriodType PeriodType, int Count);
    void ShiftLeftThoFlo(TPeriodType PeriodType, int Count);
    void ShiftRightThoFlo(TPeriodType PeriodType, int Count);
    void ShiftLeftThoInv(TPeriodType PeriodType, int Count);
    void ShiftRightThoInv(TPeriodType PeriodType, int Count);
    void ShiftLeftTho(TPeriodType PeriodType, int Count);
    void ShiftRightTho(TPeriodType PeriodType, int Count);
    void ShiftLeft(TPeriodType PeriodType, int Count);
    void ShiftRight(TPeriodType PeriodType, int Count);

    // Positions 0 … among the members of Days (ascending, the first Count of them) become those
    // members; positions without a member are dropped.
    static TDays MoveDaysToPgmDays(TDays Days, TDays Positions, int Count);
    // Position i becomes the (i+1)-th cycle day of the period; empty without a period profile.
    TDays MoveDaysToPeriodType(TPeriodType PeriodType, TDays Positions) const;
    bool DaysInPeriodType(TPeriodType PeriodType, TDays Days) const;
    // Generates the period's days from the owning relation's programme and the programme keys.
    void SetAsPgmKey(TBaseObject *AOwner, TPeriodType PeriodType);
    // The same with the period profile and programme the caller has found: what this record,
    // linked to AOwner, would find (AOwner's customer's profile and AOwner's programme).
    void SetAsPgmKey(TBaseObject *AOwner, TPeriodType PeriodType, const TPeriodProfile &Profile, TProgramInfo *Program);
    // The same from the default patterns, with nested thorough sets.
    void SetAsDefaultPgmKey(TPeriodType PeriodType);
    // Regenerates each period whose days do not match the owner's programme.
    void CheckOrSetAsPgmKey(TBaseObject *AOwner);

    // Period-and-week code of a weekday: (week - 1) * 3 + period for the first week 1 … 4 and
    // period P1 … P3 with such a day; 0 when none.
    std::int8_t GetCleanDayPeriodIDAndWeek(TDayInWeek Weekday) const;
    std::int8_t GetThoFloPeriodIDAndWeek(TDayInWeek Weekday) const;
    std::int8_t GetThoInvPeriodIDAndWeek(TDayInWeek Weekday) const;
    // Cycle days of week 1 … 4; week 1 for any other week.
    static void GetInternalWeekSpan(std::int8_t Week, TDay &From, TDay &To);
    TWeekPlanWorkType GetWeekPlanCode(std::int8_t Week, TDayInWeek Weekday, TPeriodType PeriodType) const;
    // The code for P1, else P2, else P3.
    TWeekPlanWorkType GetWeekPlanCodeForUnspecifiedPeriod(std::int8_t Week, TDayInWeek Weekday) const;

    // The computed published values of the seven weekdays.
#define KV_CLEANING_WEEKDAY(Day)                                                                   \
    bool GetP1Days##Day##Week1() const { return FindTheDayInWeek(TDay::d01, TDay::d07, GetP1Days(), TDayInWeek::dw##Day); } \
    bool GetP1ThoFlo##Day##Week1() const { return FindTheDayInWeek(TDay::d01, TDay::d07, GetP1ThoFlo(), TDayInWeek::dw##Day); } \
    std::int8_t GetCleanDay##Day##PeriodIDAndWeek() const { return GetCleanDayPeriodIDAndWeek(TDayInWeek::dw##Day); } \
    std::int8_t GetThoFlo##Day##PeriodIDAndWeek() const { return GetThoFloPeriodIDAndWeek(TDayInWeek::dw##Day); } \
    std::int8_t GetThoInv##Day##PeriodIDAndWeek() const { return GetThoInvPeriodIDAndWeek(TDayInWeek::dw##Day); } \
    TWeekPlanWorkType GetWeekPlanCode##Day##Week1() const { return GetWeekPlanCodeForUnspecifiedPeriod(1, TDayInWeek::dw##Day); }
    KV_CLEANING_WEEKDAY(Monday)
    KV_CLEANING_WEEKDAY(Tuesday)
    KV_CLEANING_WEEKDAY(Wednesday)
    KV_CLEANING_WEEKDAY(Thursday)
    KV_CLEANING_WEEKDAY(Friday)
    KV_CLEANING_WEEKDAY(Saturday)
    KV_CLEANING_WEEKDAY(Sunday)
#undef KV_CLEANING_WEEKDAY

    // Stored (OID > 0) and some period has cleaning days.
    bool AnyData() const override;
    void AssignTo(TBaseObject *Source) override;

    // The row of Table whose "IDX" is IDX as the mapper's record owned by AOwner, marked loaded;
    // nullptr for IDX <= 0 or a missing row.
    static TCleaningDays *AddCleaningDaysFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner);

protected:
    ~TCleaningDays() override = default;

private:
    using TDaySets = std::array<TDays, 3>;
    TDays days(const TDaySets &Sets, int I) const { EnsureInit(); return Sets[std::size_t(I)]; }
    void setDays(TDaySets &Sets, int I, TDays Value);
    void setWeekStart(int I, TDateTime Value);
    bool dateIn(TDays Days, TPeriodType PeriodType, TDateTime Date) const;
    TDays daysFromStart(TDays Days, TPeriodType PeriodType, TDateTime StartDate) const;
    // Moves each member of Days Count times (at least once) by Step until it lands in Targets.
    static TDays shift(TDays Days, TDays Targets, int Count, void (*Step)(TDay &));
    std::int8_t periodIDAndWeek(const TDaySets &Sets, TDayInWeek Weekday) const;
    // SetAsPgmKey; without a Profile the profile and programme are looked up through the owner.
    void setAsPgmKey(TBaseObject *AOwner, TPeriodType PeriodType, const TPeriodProfile *Profile, TProgramInfo *Program);

    TDaySets m_days{};
    TDaySets m_thoFlo{};
    TDaySets m_thoInv{};
    std::array<TDateTime, 3> m_weekStart{};
};

} // namespace kv
