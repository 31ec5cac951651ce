#pragma once
// Period profiles: the week split into the periods P1, P2 and P3 with their days per cycle and
// the cycle length, and, for one calendar year, the days of each period per year, which turn the
// day codes of cleaning programmes into cleaning days per cycle.
//
// The year figures depend on the holder's calendar year (basis set, customer), and holders share
// profiles. So each holder works on its own view (ForHolder): a view answers every call like the
// profile, reads and writes the profile's stored fields, and keeps the year figures of its holder.

#include "domain/core/BaseLists.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <map>

namespace kv {

class TCalendarData;

class TPeriodProfile : public TBaseObject {
    KV_CLASS(TPeriodProfile)
public:
    explicit TPeriodProfile(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // The view of Holder (made on first request, freed with this profile); the profile itself for
    // no holder or when called on a view.
    TPeriodProfile *ForHolder(const void *Holder);
    // The stored profile behind a view; the profile itself otherwise.
    TPeriodProfile *Source() { return m_source ? m_source : this; }

    // Period of a weekday (Monday first).
    TPeriodType GetWeekdayPeriodType(TDayInWeek Day) const;
    void SetWeekdayPeriodType(TDayInWeek Day, TPeriodType Value);
#define KV_PERIOD_DAY(Day, Enum)                                                                   \
    TPeriodType Get##Day##_PeriodType() const { return GetWeekdayPeriodType(TDayInWeek::Enum); }   \
    void Set##Day##_PeriodType(TPeriodType V) { SetWeekdayPeriodType(TDayInWeek::Enum, V); }
    KV_PERIOD_DAY(Monday, dwMonday)
    KV_PERIOD_DAY(Tuesday, dwTuesday)
    KV_PERIOD_DAY(Wednesday, dwWednesday)
    KV_PERIOD_DAY(Thursday, dwThursday)
    KV_PERIOD_DAY(Friday, dwFriday)
    KV_PERIOD_DAY(Saturday, dwSaturday)
    KV_PERIOD_DAY(Sunday, dwSunday)
#undef KV_PERIOD_DAY
    TPeriodType GetHoliday_PeriodType() const;
    void SetHoliday_PeriodType(TPeriodType Value);
    // Days of period 1 … 3 per cycle.
    double GetPeriodDaysN(int N) const;
    void SetPeriodDaysN(int N, double Value);
    double GetPeriodDays1() const { return GetPeriodDaysN(1); }
    double GetPeriodDays2() const { return GetPeriodDaysN(2); }
    double GetPeriodDays3() const { return GetPeriodDaysN(3); }
    void SetPeriodDays1(double V) { SetPeriodDaysN(1, V); }
    void SetPeriodDays2(double V) { SetPeriodDaysN(2, V); }
    void SetPeriodDays3(double V) { SetPeriodDaysN(3, V); }
    TPeriodDef GetPeriodDef() const;
    void SetPeriodDef(TPeriodDef Value);
    QString GetPeriodNameN(int N) const;
    void SetPeriodNameN(int N, const QString &Value);
    QString GetPeriodName1() const { return GetPeriodNameN(1); }
    QString GetPeriodName2() const { return GetPeriodNameN(2); }
    QString GetPeriodName3() const { return GetPeriodNameN(3); }
    void SetPeriodName1(const QString &V) { SetPeriodNameN(1, V); }
    void SetPeriodName2(const QString &V) { SetPeriodNameN(2, V); }
    void SetPeriodName3(const QString &V) { SetPeriodNameN(3, V); }

    // Period and weekday lookups.
    TPeriodType DateBelongToPeriod(TDateTime Date) const;
    // 1 Monday … 7 Sunday; ptNone for any other number.
    TPeriodType DayNoBelongToPeriod(int DayNo) const;
    TPeriodType DayBelongToPeriod(TDay Day) const;
    // The first cycle day (d01 … d30) of the period; d31 when none.
    TDay GetFirstDay(TPeriodType PeriodType) const;
    // The cycle day of position DayNo (d01 = first) within the period, at most d31.
    TDay GetActiveDayNo(TDay DayNo, TPeriodType PeriodType) const;
    // Days when any cycle day up to d31 belongs to the period; the empty set otherwise.
    TDays DaysToDays(TPeriodType PeriodType, TDays Days) const;
    // 7, 14, 21, 28 for one to four weeks; 0 for a month.
    int PeriodDefDays() const;
    // Name / days per cycle of the period a period type selects; empty / 0 for none.
    QString GetName(TPeriodType PeriodType) const;
    double PeriodDays(TPeriodType PeriodType) const;
    double GetDays(TPeriodType PeriodType) const { return PeriodDays(PeriodType); }
    double GetDays(TPgmType PgmType) const;
    bool PeriodActive(TPeriodType PeriodType) const;
    bool P1Active() const { return GetPeriodDays1() > 0; }
    bool P2Active() const { return GetPeriodDays2() > 0; }
    bool P3Active() const { return GetPeriodDays3() > 0; }

    // Year figures (valid after CalculateDays).
    std::int32_t PeriodDaysPerYear(TPeriodType PeriodType) const;
    // P1 + P2 + P3 days per year; raises EIntOverflow on overflow.
    std::int32_t GetDaysPerYear() const;
    double GetWeeks() const { return m_year.Weeks; }
    double GetMonths() const { return m_year.Months; }
    std::int32_t GetHolidays() const { return m_year.Holidays; }
    double CalcPeriod(TCalcPeriod Period) const;
    double DaysByPeriodDef(TPeriodDef PeriodDef) const;
    double CalcPeriodFactor(TCalcPeriod Period, TPeriodType PeriodType) const;
    static double Divide(double X, double Y);
    // Cleaning days per cycle for a programme day code.
    double PgmDayValue(std::int8_t Code, TPeriodType PeriodType, bool Inverse) const;
    // Derives and stores the year figures from Data (all 0 without Data).
    void CalculateDays(const TCalendarData *Data);
    // The same figures into the arguments, leaving the stored ones alone.
    void CalculateYearData(const TCalendarData *Data, double &Weeks, double &Months, double &Holidays,
                           double &P1Days, double &P2Days, double &P3Days) const;

    // Weekdays, weekend, a one-week cycle; each value saved.
    void SetStandardData();
    // The same without saving, holidays in no period.
    void SetStandard(std::int32_t ID, const QString &Text);
    // Every field to its value after construction.
    void Clear();

    QString GetUserID() const override;
    void SetUserID(const QString &Value) override;
    // A view shows and renames the stored profile.
    QString GetText() const override;
    void SetText(const QString &Value) override;
    void Import(TImportModifyer &Modifyer) override;
    void AssignTo(TBaseObject *Source) override;

protected:
    ~TPeriodProfile() override;

private:
    struct TYearFigures {
        double Weeks = 0;
        double Months = 0;
        std::int32_t Holidays = 0;
        std::array<std::int32_t, 3> Days{};
    };
    // The stored fields (the source's for a view), loaded.
    const TPeriodProfile &fields() const;
    // 0 … 2 for the period a type selects, -1 for none.
    static int periodIndex(TPeriodType Type);
    // 0 … 2 for ptPeriod1 … ptPeriod3 exactly, -1 otherwise (weekdays and holidays).
    static int plainPeriodIndex(TPeriodType Type);
    TYearFigures yearFigures(const TCalendarData *Data) const;

    std::array<TPeriodType, 7> m_weekday{};
    TPeriodType m_holiday = TPeriodType::ptNone;
    std::array<double, 3> m_periodDays{};
    TPeriodDef m_periodDef = TPeriodDef::pdWeek;
    std::array<QString, 3> m_periodNames;
    TYearFigures m_year;

    TPeriodProfile *m_source = nullptr;
    std::map<const void *, TOwned<TPeriodProfile>> m_views;
};

class TPeriodProfileList : public TBaseList {
    KV_CLASS(TPeriodProfileList)
public:
    using TBaseList::TBaseList;

    TPeriodProfile *GetItems(int Index) { return static_cast<TPeriodProfile *>(GetItem(Index)); }
    // The first profile whose text is exactly Text; nullptr when none.
    TPeriodProfile *Find(const QString &Text);
    std::int32_t FindNextFreeID(std::int32_t N);
    std::int32_t FindPrevFreeID(std::int32_t N);

    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // An empty list gets one "[Standard]" profile.
    void DoInit() override;
    // The first other item with Item's OID; -1 when none.
    int UserIDIndex(TBaseObject *Item) override;

protected:
    ~TPeriodProfileList() override = default;
};

} // namespace kv
