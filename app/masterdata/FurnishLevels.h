#pragma once
// The furnish-level times of a floor object's method: per time set nine levels from "Light - 1"
// over "Standard - 5" to "Full - 9". Level 5 is the time set's standard time; every other level has
// its own time or is automated, which means it equals the factor time of the standard time:
// (100 + (level - 5) x the object set's time-difference factor) percent of it. A level counts as
// automated exactly while its time equals its factor time, so a box cannot be ticked against a
// different time and unticks itself when another time is entered.

#include <array>

namespace kv {

class TObjectBaseSet;
class TObjectMethod;

struct TFurnishLevel {
    double Time = 0; // centiminutes
    bool Automated = false;
};

// Levels 1 … 9 at indexes 0 … 8; level 5's flag means nothing.
using TFurnishRow = std::array<TFurnishLevel, 9>;
// Time sets 1 … 5 at indexes 0 … 4.
using TFurnishTable = std::array<TFurnishRow, 5>;

// The factor time of Level for the standard time, computed as the object set computes it.
double FurnishFactorTime(double TimeDiffFactor, double StandardTime, int Level);
// The time-difference factor of the set; 0 without one.
double TimeDiffFactorOf(const TObjectBaseSet *Set);

// Each level's box by the rule: ticked exactly when its time equals its factor time.
void CheckFurnishBoxes(TFurnishRow &Row, double TimeDiffFactor);
// A time entered for Level: for level 5 every ticked level follows the new standard and all boxes
// are checked again; for another level only its own box is.
void EnterFurnishTime(TFurnishRow &Row, double TimeDiffFactor, int Level, double Time);
// A click that leaves Level's box Checked: a ticked level takes its factor time; then the rule.
void ClickFurnishBox(TFurnishRow &Row, double TimeDiffFactor, int Level, bool Checked);
// Outside the dialog: every automated level takes the factor time of the row's standard time.
void RecomputeFurnishRow(TFurnishRow &Row, double TimeDiffFactor);

// The five rows of a stored object method: every level's time and automated flag.
TFurnishTable LoadFurnishTable(TObjectMethod &Method);
// Writes the levels other than 5 of every row back (the standard times are the caller's).
void StoreFurnishTable(const TFurnishTable &Table, TObjectMethod &Method);
// A table whose levels all hold Time and are automated (Automated) or not.
TFurnishTable UniformFurnishTable(double Time, bool Automated);

} // namespace kv
