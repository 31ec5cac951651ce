/*
 * Keeps a cycle's cleaning and thorough days as sets, moves them along the cycle and checks their
 * counts against a programme code. Cleaning days move over PeriodDays and both thorough rows over
 * CleaningDays, so PeriodDays has to be filled before a cleaning shift. The checks read an owned
 * copy of the code and fail while there is none.
 */
#include "app/planning/CleanAndThoDays.h"

#include "app/shell/StdFunctions.h"
#include "domain/timestandards/PeriodProfiles.h"

namespace kv::planning {

namespace {

// A frequency below one per cycle, the dash or the empty part: no day may be marked.
bool NoDayCode(std::int8_t Code) { return Code <= -1 && Code >= -12; }

// The count matches the code (compared signed: a negative code never equals a count), or the
// code asks for no marked day and none is.
bool RowFits(int Count, std::int8_t Code) { return Count == Code || (NoDayCode(Code) && Count == 0); }

} // namespace

TCleanAndThoDays::TCleanAndThoDays() = default;
TCleanAndThoDays::~TCleanAndThoDays() = default;

void TCleanAndThoDays::SetPgmCode(const TPgmCode *Code)
{
    if (!Code) {
        m_pgmCode.reset();
        return;
    }
    // Replaces the old copy, so a pointer taken earlier from GetPgmCode is no longer valid.
    m_pgmCode = std::make_unique<TPgmCode>();
    m_pgmCode->Assign(*Code);
}

void TCleanAndThoDays::SetPeriodDays(const TPeriodProfile *Profile, TPeriodType PeriodType)
{
    PeriodDays = {};
    if (!Profile)
        return;
    const int cycle = Profile->PeriodDefDays();
    // Day indexes start at 0 and weekdays at 1: indexes 0, 7 and 14 all ask for weekday 1.
    for (int j = 0; j < cycle && j < EnumCount<TDay>; ++j)
        if (Profile->DayNoBelongToPeriod(j % 7 + 1) == PeriodType)
            PeriodDays.Include(EnumValue<TDay>(j));
}

TDays TCleanAndThoDays::Shift(TDays Source, TDays Target, bool Right)
{
    // Also makes the search below end: if Source has a day, Target has one to meet.
    if (Target.Count() < Source.Count())
        return Source;
    TDays moved;
    for (int d = 0; d < EnumCount<TDay>; ++d) {
        if (!Source.Contains(EnumValue<TDay>(d)))
            continue;
        int day = d;
        // Steps before testing, so a day already in Target still moves: Source {0, 2} with Target
        // {0, 2, 4} gives {2, 4} to the right.
        do {
            if (Right)
                TStdFunctions::NextDayIndex(day);
            else
                TStdFunctions::PrevDayIndex(day);
        } while (!Target.Contains(EnumValue<TDay>(day)));
        moved.Include(EnumValue<TDay>(day));
    }
    return moved;
}

void TCleanAndThoDays::ShiftLeftCleaningDays() { CleaningDays = Shift(CleaningDays, PeriodDays, false); }
void TCleanAndThoDays::ShiftRightCleaningDays() { CleaningDays = Shift(CleaningDays, PeriodDays, true); }
void TCleanAndThoDays::ShiftLeftThoFlo() { ThoFloDays = Shift(ThoFloDays, CleaningDays, false); }
void TCleanAndThoDays::ShiftRightThoFlo() { ThoFloDays = Shift(ThoFloDays, CleaningDays, true); }
void TCleanAndThoDays::ShiftLeftThoInv() { ThoInvDays = Shift(ThoInvDays, CleaningDays, false); }
void TCleanAndThoDays::ShiftRightThoInv() { ThoInvDays = Shift(ThoInvDays, CleaningDays, true); }

void TCleanAndThoDays::ShiftLeft()
{
    ShiftLeftCleaningDays();
    ShiftLeftThoFlo();
    ShiftLeftThoInv();
}

void TCleanAndThoDays::ShiftRight()
{
    // With period {0, 2, 4}, cleaning {0, 2} and thorough {2}, cleaning becomes {2, 4} and
    // thorough then {4}; moved first, thorough would wrap to 0, off the new cleaning days.
    ShiftRightCleaningDays();
    ShiftRightThoFlo();
    ShiftRightThoInv();
}

bool TCleanAndThoDays::CleaningDaysValid() const
{
    return m_pgmCode && RowFits(CleaningDays.Count(), m_pgmCode->GetDays());
}

bool TCleanAndThoDays::ThoFloValid() const
{
    if (!m_pgmCode)
        return false;
    const std::int8_t code = m_pgmCode->GetThoFlo();
    return (ThoFloDays.Count() == code && ThoFloOnCleaningDays()) || (NoDayCode(code) && ThoFloDays.Count() == 0);
}

bool TCleanAndThoDays::ThoInvValid() const
{
    if (!m_pgmCode)
        return false;
    const std::int8_t code = m_pgmCode->GetThoInv();
    // This code accepts any row, even one with days off the cleaning days.
    if (code == -2)
        return true;
    return (ThoInvDays.Count() == code && ThoInvOnCleaningDays()) || (NoDayCode(code) && ThoInvDays.Count() == 0);
}

} // namespace kv::planning
