/*
 * Keeps the limits of a requirement in order after one of them is edited, and works out how they
 * are drawn and stored. The character rules return the corrected opposite limit, while the number
 * rules change the range in place, each letting the edited limit win. The bar and marker functions
 * share one scale and return nothing when a pixel cannot be represented. No function keeps state
 * between calls.
 */
#include "app/masterdata/AddReqRules.h"

#include <algorithm>
#include <cmath>

namespace kv::addreq {

// Only the capitals A to Z count as letters; a small "a" is Other.
TCharClass ClassOf(QChar C)
{
    if (C >= QLatin1Char('0') && C <= QLatin1Char('9'))
        return TCharClass::Digit;
    if (C >= QLatin1Char('A') && C <= QLatin1Char('Z'))
        return TCharClass::Letter;
    return TCharClass::Other;
}

bool SameClass(QChar A, QChar B) { return ClassOf(A) == ClassOf(B); }

QChar MaxAfterMinChange(QChar Min, QChar Max)
{
    if (Max < Min)
        Max = Min;
    // Both limits must be of one class: Min "3" with Max "F" gives Max "9". A Min of class Other
    // leaves Max alone.
    if (!SameClass(Min, Max)) {
        if (ClassOf(Min) == TCharClass::Digit)
            Max = QLatin1Char('9');
        else if (ClassOf(Min) == TCharClass::Letter)
            Max = QLatin1Char('Z');
    }
    return Max;
}

QChar MinAfterMaxChange(QChar Min, QChar Max)
{
    if (Max < Min)
        Min = Max;
    if (!SameClass(Min, Max)) {
        if (ClassOf(Max) == TCharClass::Digit)
            Min = QLatin1Char('0');
        else if (ClassOf(Max) == TCharClass::Letter)
            Min = QLatin1Char('A');
    }
    return Min;
}

// Only pushes values up: raising Min to 20 turns an acceptance range of 10 to 15 into 20 to 20.
void MinimumChanged(TNumberRange &R)
{
    R.Max = std::max(R.Max, R.Min);
    R.AccMin = std::max(R.AccMin, R.Min);
    R.AccMax = std::max(R.AccMax, R.Min);
    R.Default = std::max(R.Default, R.Min);
}

void MaximumLeft(TNumberRange &R)
{
    R.Min = std::min(R.Min, R.Max);
    R.AccMin = std::min(R.AccMin, R.Max);
    R.AccMax = std::min(R.AccMax, R.Max);
    R.Default = std::min(R.Default, R.Max);
}

void AcceptanceMinimumLeft(TNumberRange &R)
{
    // std::clamp needs its bounds in order, so they are sorted in case Min is above Max.
    R.AccMin = std::clamp(R.AccMin, std::min(R.Min, R.Max), std::max(R.Min, R.Max));
    R.AccMax = std::max(R.AccMax, R.AccMin);
}

void AcceptanceMaximumLeft(TNumberRange &R)
{
    R.AccMax = std::clamp(R.AccMax, std::min(R.Min, R.Max), std::max(R.Min, R.Max));
    // Crossed limits are exchanged, not pushed: 60 to 40 becomes 40 to 60.
    if (R.AccMin > R.AccMax)
        std::swap(R.AccMin, R.AccMax);
}

namespace {

// The pixel of a product, or nothing when it is no finite number in the int range.
std::optional<int> pixel(double Value)
{
    // Converting a double outside the int range is undefined in C++, so such values stop here.
    if (!std::isfinite(Value) || std::fabs(Value) > 1e9)
        return std::nullopt;
    return int(std::trunc(Value));
}

double scale(double Min, double Max, bool Letters, int Width)
{
    // Letters fill whole cells, so both ends count: 1 to 4 is four cells, each 100 wide at Width
    // 400.
    const double span = Letters ? Max - Min + 1 : Max - Min;
    return span == 0 ? 0 : Width / span;
}

} // namespace

std::optional<TBarSpan> AcceptanceBar(double Min, double Max, double A, double B, bool Letters, int Width)
{
    const double q = scale(Min, Max, Letters, Width);
    const std::optional<int> left = pixel((A - Min) * q);
    // With those cells, letters 2 to 3 start at 100 and are 200 wide.
    const std::optional<int> width = pixel((Letters ? B - A + 1 : B - A) * q);
    if (!left || !width)
        return std::nullopt;
    return TBarSpan{*left, *width};
}

std::optional<TBarSpan> DefaultMarker(double Min, double Max, double D, bool Letters, int Width)
{
    const double q = scale(Min, Max, Letters, Width);
    const std::optional<int> half = pixel(q / 2);
    if (!half)
        return std::nullopt;
    // At least 6 pixels wide, so that the marker stays visible on a fine scale.
    const int width = *half > 6 ? *half : 6;
    const double cell = Letters ? D - Min + 1 : D - Min;
    // Centred in its cell: for letter 2 above, 200 - 50 - 25 = 125, with width 50.
    const std::optional<int> left = pixel(cell * q - q / 2 - width / 2.0);
    if (!left)
        return std::nullopt;
    return TBarSpan{*left, width};
}

// Item i is bit i, so marks on items 0 and 2 give 5; items from MaxMarkedItems on are dropped.
std::uint32_t MaskOf(const QList<bool> &Marks)
{
    std::uint32_t mask = 0;
    for (int i = 0; i < std::min<int>(int(Marks.size()), MaxMarkedItems); ++i)
        if (Marks[i])
            mask |= std::uint32_t(1) << i;
    return mask;
}

QList<bool> MarksOf(std::uint32_t Mask, int Count)
{
    // The list has Count entries even beyond MaxMarkedItems, where they stay false.
    QList<bool> marks(Count, false);
    for (int i = 0; i < std::min(Count, MaxMarkedItems); ++i)
        marks[i] = (Mask >> i) & 1U;
    return marks;
}

int CheckListColumns(int Count) { return Count < 7 ? 1 : Count <= 11 ? 2 : Count <= 18 ? 3 : 4; }

int RadioGroupColumns(int Count) { return Count < 6 ? 1 : Count <= 10 ? 2 : Count <= 15 ? 3 : 4; }

} // namespace kv::addreq
