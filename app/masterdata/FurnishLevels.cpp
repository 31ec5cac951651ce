/*
 * Keeps the times of nine furnish levels consistent with level 5, the standard, from which the
 * others can be derived by a percentage per step. A level's Automated flag says that its time
 * equals the derived one. Entering a time or clicking a box changes the row and then sets the
 * flags again by comparison. Loading and storing carry five such rows between the table and a
 * method.
 */
#include "app/masterdata/FurnishLevels.h"

#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"

namespace kv {

namespace {

constexpr int kStandard = 5;

// Levels count from 1 and the row from 0. The range is not checked, so callers must keep to 1 to
// 9.
TFurnishLevel &level(TFurnishRow &Row, int Level) { return Row[std::size_t(Level - 1)]; }

void checkBox(TFurnishRow &Row, double TimeDiffFactor, int Level)
{
    if (Level == kStandard)
        return;
    // Exact equality on purpose: any other time is the level's own.
    level(Row, Level).Automated = level(Row, Level).Time == FurnishFactorTime(TimeDiffFactor, level(Row, kStandard).Time, Level);
}

} // namespace

// With a difference of 8 and a standard time of 50, level 7 gets 100 + 2 * 8 = 116 percent, which
// is 58, and level 3 gets 84 percent, which is 42. A level outside 1 to 9 gives 0.
double FurnishFactorTime(double TimeDiffFactor, double StandardTime, int Level)
{
    // The order of TObjectBaseSet::GetFactorTime, so that equal inputs give equal doubles.
    const double factor = Level < 1 || Level > 9 ? 0.0 : 100.0 + (Level - kStandard) * TimeDiffFactor;
    return factor * StandardTime / 100.0;
}

// Without a set the difference is 0, so every level derives to the standard time itself.
double TimeDiffFactorOf(const TObjectBaseSet *Set) { return Set ? Set->GetTimeDiffFactor() : 0.0; }

void CheckFurnishBoxes(TFurnishRow &Row, double TimeDiffFactor)
{
    for (int l = 1; l <= 9; ++l)
        checkBox(Row, TimeDiffFactor, l);
}

void EnterFurnishTime(TFurnishRow &Row, double TimeDiffFactor, int Level, double Time)
{
    if (Level < 1 || Level > 9)
        return;
    level(Row, Level).Time = Time;
    if (Level != kStandard) {
        checkBox(Row, TimeDiffFactor, Level);
        return;
    }
    // Recomputing must come first, as it relies on the flags from before the change. If the
    // standard goes from 50 to 100 at a difference of 8, an automated 58 at level 7 becomes 116;
    // checking first would compare 58 with 116, clear the flag and leave the old time.
    RecomputeFurnishRow(Row, TimeDiffFactor);
    CheckFurnishBoxes(Row, TimeDiffFactor);
}

void ClickFurnishBox(TFurnishRow &Row, double TimeDiffFactor, int Level, bool Checked)
{
    if (Level < 1 || Level > 9 || Level == kStandard)
        return;
    if (Checked)
        level(Row, Level).Time = FurnishFactorTime(TimeDiffFactor, level(Row, kStandard).Time, Level);
    // Unchecking leaves the time alone, so a time that still equals the derived one sets the flag
    // again; only a different time keeps it off.
    checkBox(Row, TimeDiffFactor, Level);
}

void RecomputeFurnishRow(TFurnishRow &Row, double TimeDiffFactor)
{
    const double standard = level(Row, kStandard).Time;
    for (int l = 1; l <= 9; ++l)
        if (l != kStandard && level(Row, l).Automated)
            level(Row, l).Time = FurnishFactorTime(TimeDiffFactor, standard, l);
}

TFurnishTable LoadFurnishTable(TObjectMethod &Method)
{
    TFurnishTable table;
    for (int t = 1; t <= 5; ++t)
        for (int l = 1; l <= 9; ++l) {
            TFurnishLevel &entry = table[std::size_t(t - 1)][std::size_t(l - 1)];
            entry.Time = Method.GetTime(t, l);
            // The standard level is never automated, whatever the method reports.
            entry.Automated = l != kStandard && Method.GetAutoTime(t, l);
        }
    return table;
}

void StoreFurnishTable(const TFurnishTable &Table, TObjectMethod &Method)
{
    for (int t = 1; t <= 5; ++t)
        for (int l = 1; l <= 9; ++l) {
            // The standard time is not written here, so a changed one has to reach the method by
            // another way.
            if (l == kStandard)
                continue;
            const TFurnishLevel &entry = Table[std::size_t(t - 1)][std::size_t(l - 1)];
            Method.SetAutoTime(entry.Automated, t, l);
            Method.SetTime(entry.Time, t, l);
        }
}

// Level 5 gets the flag too, unlike after loading; recomputing, checking and storing all pass over
// it.
TFurnishTable UniformFurnishTable(double Time, bool Automated)
{
    TFurnishTable table;
    for (TFurnishRow &row : table)
        for (TFurnishLevel &entry : row)
            entry = {Time, Automated};
    return table;
}

} // namespace kv
