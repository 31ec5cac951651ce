#pragma once
// The day pattern the week planning's day grid edits: the cleaning, thorough-floor and
// thorough-inventory days that every level of a work plan shares, the cycle days of the plan's
// period, and the programme code the pattern must satisfy. It moves rows along the cycle and tells
// whether a row fits the code; it stores nothing (the window writes a valid pattern into the
// levels' cleaning days). No widget header: the week-planning grids and the room information use it.

#include "domain/timestandards/ProgramInfos.h"
#include "domain/vocabulary/DomainEnums.h"

#include <memory>

namespace kv {
class TPeriodProfile;
}

namespace kv::planning {

class TCleanAndThoDays {
public:
    TCleanAndThoDays();
    ~TCleanAndThoDays();

    TDays CleaningDays;
    TDays ThoFloDays;
    TDays PeriodDays;
    TDays ThoInvDays;

    // The code the rows are measured against: a copy this object owns; nullptr for none.
    const TPgmCode *GetPgmCode() const { return m_pgmCode.get(); }
    // Copies Code (none clears it).
    void SetPgmCode(const TPgmCode *Code);

    // PeriodDays := the cycle days whose weekday the profile gives PeriodType; empty without one.
    void SetPeriodDays(const TPeriodProfile *Profile, TPeriodType PeriodType);

    // Each day to the previous / next period day (cleaning days) or cleaning day (thorough days);
    // a row with more days than its target has places stays as it is.
    void ShiftLeftCleaningDays();
    void ShiftRightCleaningDays();
    void ShiftLeftThoFlo();
    void ShiftRightThoFlo();
    void ShiftLeftThoInv();
    void ShiftRightThoInv();
    // The whole pattern: cleaning days first, so thorough days on them travel along.
    void ShiftLeft();
    void ShiftRight();

    bool ThoFloOnCleaningDays() const { return ThoFloDays.SubsetOf(CleaningDays); }
    bool ThoInvOnCleaningDays() const { return ThoInvDays.SubsetOf(CleaningDays); }
    // The row satisfies the programme code; false without a code.
    bool CleaningDaysValid() const;
    bool ThoFloValid() const;
    bool ThoInvValid() const;

    // Moves every member of Source to the first member of Target met stepping from it, cyclically
    // over all 31 days; Source unchanged when Target has fewer members.
    static TDays Shift(TDays Source, TDays Target, bool Right);

private:
    std::unique_ptr<TPgmCode> m_pgmCode;
};

} // namespace kv::planning
