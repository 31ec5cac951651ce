#pragma once
// Period definitions of one period profile and the step in which times and costs are shown.
// Every time and cost is held as an average daily value of a period type; TZVRShowPeriod gives the
// factor that turns such a value into the shown step (per week, per month …). It formats nothing:
// the time and cost settings link to it as clients and refresh their displays after every change.

#include "app/components/values/WeakLinks.h"
#include "domain/vocabulary/DomainEnums.h"

#include <cstdint>

namespace kv::components {

// A settings object that the period definitions tell about every change.
class TPeriodClient : public TLinkable {
public:
    virtual void RefreshDisplays() = 0;
};

class TZVRShowPeriod : public TLinkable {
public:
    TZVRShowPeriod() = default;

    // Setters store and notify the clients only when the value differs.
    double GetPeriod1Days() const { return m_periodDays[0]; }
    void SetPeriod1Days(double Value) { setValue(m_periodDays[0], Value); }
    double GetPeriod2Days() const { return m_periodDays[1]; }
    void SetPeriod2Days(double Value) { setValue(m_periodDays[1], Value); }
    double GetPeriod3Days() const { return m_periodDays[2]; }
    void SetPeriod3Days(double Value) { setValue(m_periodDays[2], Value); }
    TPeriodDef GetOwnerPeriodDef() const { return m_ownerPeriodDef; }
    void SetOwnerPeriodDef(TPeriodDef Value) { setValue(m_ownerPeriodDef, Value); }
    TCalcPeriod GetShownCalcPeriod() const { return m_shownCalcPeriod; }
    void SetShownCalcPeriod(TCalcPeriod Value) { setValue(m_shownCalcPeriod, Value); }
    double GetShownCalcDayAmount() const { return m_shownCalcDayAmount; }
    // Notifies only while the shown step is cpDayAmount.
    void SetShownCalcDayAmount(double Value);
    double GetPeriod1DaysPerYear() const { return m_daysPerYear[0]; }
    void SetPeriod1DaysPerYear(double Value) { setValue(m_daysPerYear[0], Value); }
    double GetPeriod2DaysPerYear() const { return m_daysPerYear[1]; }
    void SetPeriod2DaysPerYear(double Value) { setValue(m_daysPerYear[1], Value); }
    double GetPeriod3DaysPerYear() const { return m_daysPerYear[2]; }
    void SetPeriod3DaysPerYear(double Value) { setValue(m_daysPerYear[2], Value); }
    std::int8_t GetPeriod1CleaningDays() const { return m_cleaningDays[0]; }
    void SetPeriod1CleaningDays(std::int8_t Value) { setValue(m_cleaningDays[0], Value); }
    std::int8_t GetPeriod2CleaningDays() const { return m_cleaningDays[1]; }
    void SetPeriod2CleaningDays(std::int8_t Value) { setValue(m_cleaningDays[1], Value); }
    std::int8_t GetPeriod3CleaningDays() const { return m_cleaningDays[2]; }
    void SetPeriod3CleaningDays(std::int8_t Value) { setValue(m_cleaningDays[2], Value); }
    double GetWeeksPerYear() const { return m_weeksPerYear; }
    void SetWeeksPerYear(double Value) { setValue(m_weeksPerYear, Value); }
    double GetMonthsPerYear() const { return m_monthsPerYear; }
    void SetMonthsPerYear(double Value) { setValue(m_monthsPerYear, Value); }
    double GetRoundsPerYearPeriodic1() const { return m_roundsPeriodic1; }
    void SetRoundsPerYearPeriodic1(double Value) { setValue(m_roundsPeriodic1, Value); }
    double GetRoundsPerYearPeriodic2() const { return m_roundsPeriodic2; }
    void SetRoundsPerYearPeriodic2(double Value) { setValue(m_roundsPeriodic2, Value); }
    double GetRoundsPerYearSpring() const { return m_roundsSpring; }
    void SetRoundsPerYearSpring(double Value) { setValue(m_roundsSpring, Value); }

    // Clients are not owned; removing one that is not in the list does nothing.
    void AddClient(TPeriodClient *Client) { m_clients.Add(Client); }
    void RemoveClient(TPeriodClient *Client) { m_clients.Remove(Client); }
    bool HasClient(TPeriodClient *Client) const { return m_clients.Contains(Client); }

    // Factor from an average daily value of PeriodType to the shown step (1 for cpDay and for
    // ptNone and the periodic types).
    double GetShownFactor(TPeriodType PeriodType) const;
    // Factor for any step; every division by 0 gives 0.
    double GetCalcPeriodFactor(TCalcPeriod CalcPeriod, TPeriodType PeriodType) const;
    double GetWeekFactor(TPeriodType PeriodType) const { return GetCalcPeriodFactor(TCalcPeriod::cpWeek, PeriodType); }
    // Rounds per week of a periodic type; 1 for every other type.
    double GetPeriodicWeekFactor(TPeriodType PeriodType) const;
    // Days per year of the period PeriodType belongs to; 0 for none.
    double GetDaysPerYear(TPeriodType PeriodType) const;
    // Days of the period per cleaning day; 1 for a type outside periods 1-3.
    double GetCleaningDayFactor(TPeriodType PeriodType) const;

private:
    template <typename T> void setValue(T &Field, T Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        notifyClients();
    }
    void notifyClients();
    // 0 … 2 for the period family of PeriodType, -1 for none.
    static int periodIndex(TPeriodType PeriodType);

    double m_periodDays[3] = {0, 0, 0};
    TPeriodDef m_ownerPeriodDef = TPeriodDef::pdWeek;
    TCalcPeriod m_shownCalcPeriod = TCalcPeriod::cpOwnerPeriod;
    double m_shownCalcDayAmount = 0;
    double m_daysPerYear[3] = {0, 0, 0};
    std::int8_t m_cleaningDays[3] = {0, 0, 0};
    double m_weeksPerYear = 0;
    double m_monthsPerYear = 0;
    double m_roundsPeriodic1 = 0;
    double m_roundsPeriodic2 = 0;
    double m_roundsSpring = 0;
    TWeakList<TPeriodClient> m_clients;
};

// Quotient, 0 when Divisor is 0.
inline double SafeDivide(double Dividend, double Divisor) { return Divisor == 0 ? 0.0 : Dividend / Divisor; }

} // namespace kv::components
