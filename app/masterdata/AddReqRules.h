#pragma once
// The rules of the additional-requirement dialog without its widgets: how the letter and number
// ranges follow each other, where the acceptance bar and the default marker sit, the marks of the
// check lists and radio groups as 32-bit masks, and their column counts.

#include <QChar>
#include <QList>

#include <cstdint>
#include <optional>

namespace kv::addreq {

// Marks are stored in 32-bit masks, so no more items can be marked.
inline constexpr int MaxMarkedItems = 32;

// Min. and Max. of the letters-or-numbers input are of one class: digits, letters or others.
enum class TCharClass { Digit, Letter, Other };
TCharClass ClassOf(QChar C);
bool SameClass(QChar A, QChar B);
// The Max. that follows typing Min into Min.: raised to Min, then '9' or 'Z' when of another class.
QChar MaxAfterMinChange(QChar Min, QChar Max);
// The Min. that follows typing Max into Max.: lowered to Max, then '0' or 'A' when of another class.
QChar MinAfterMaxChange(QChar Min, QChar Max);

// The five values of the percentage-or-values input.
struct TNumberRange {
    double Min = 0, Max = 100, AccMin = 0, AccMax = 100, Default = 100;
    bool operator==(const TNumberRange &) const = default;
};
// A new minimum raises the others to at least it.
void MinimumChanged(TNumberRange &R);
// Leaving the maximum lowers the others to at most it.
void MaximumLeft(TNumberRange &R);
// Leaving the acceptance minimum: kept within the range, the acceptance maximum raised to it.
void AcceptanceMinimumLeft(TNumberRange &R);
// Leaving the acceptance maximum or the default: the acceptance maximum kept within the range,
// and the two acceptance values swapped when the minimum is then higher.
void AcceptanceMaximumLeft(TNumberRange &R);

// A horizontal stretch of the bar, in pixels.
struct TBarSpan {
    int Left = 0, Width = 0;
    bool operator==(const TBarSpan &) const = default;
};
// The acceptance bar for acceptance A ... B of the range Min ... Max on a bar Width pixels wide;
// letters take one cell each. Nothing when the numbers give no position.
std::optional<TBarSpan> AcceptanceBar(double Min, double Max, double A, double B, bool Letters, int Width);
// The default marker at D: at least 6 pixels wide, centred on D (letters: on D's cell).
std::optional<TBarSpan> DefaultMarker(double Min, double Max, double D, bool Letters, int Width);

// Bit i for item i, for the first 32 items.
std::uint32_t MaskOf(const QList<bool> &Marks);
// The marks of Count items from Mask (items after the 32nd unmarked).
QList<bool> MarksOf(std::uint32_t Mask, int Count);
// The columns of a check list and of a radio group of Count items.
int CheckListColumns(int Count);
int RadioGroupColumns(int Count);

} // namespace kv::addreq
