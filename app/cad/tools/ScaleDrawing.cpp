/*
 * Turns the one figure the user edited into a linear factor k and derives the other rows from it.
 * Scales grow with k and areas with k squared, so an edited area goes through a square root first.
 */
#include "app/cad/tools/ScaleDrawing.h"

#include "domain/helpers/TextHelpers.h"

#include <cmath>

namespace kv {

namespace {

// The rows for factor K; Scale, Area and Rooms as the edited row gives them.
TScaleDrawingRows rows(double K, double Scale, double Area, double Rooms)
{
    return {K, Scale, Area, Rooms, 100 * K};
}

// A zero or negative ratio gives 0, so no NaN reaches the rows.
double root(double Ratio) { return Ratio > 0 ? std::sqrt(Ratio) : 0; }

} // namespace

TScaleDrawingRows ScaleByScales(const TScaleDrawingBase &Base, double FutureScale)
{
    // From scale 100 to 200 k is 2, and a marked area of 50 becomes 200.
    const double k = DivideWithoutError(FutureScale, Base.CurrentScale);
    return rows(k, FutureScale, k * k * Base.MarkedArea, k * k * Base.RoomArea);
}

TScaleDrawingRows ScaleByArea(const TScaleDrawingBase &Base, double FutureArea)
{
    const double ratio = DivideWithoutError(FutureArea, Base.MarkedArea);
    const double k = root(ratio);
    // From area 50 to 200 the ratio is 4 and k is 2: scale 100 becomes 200, while the room area
    // takes the ratio itself.
    return rows(k, Base.CurrentScale * k, FutureArea, ratio * Base.RoomArea);
}

TScaleDrawingRows ScaleByRoomArea(const TScaleDrawingBase &Base, double FutureRoomArea)
{
    const double ratio = DivideWithoutError(FutureRoomArea, Base.RoomArea);
    const double k = root(ratio);
    return rows(k, Base.CurrentScale * k, ratio * Base.MarkedArea, FutureRoomArea);
}

TScaleDrawingRows ScaleByPercentage(const TScaleDrawingBase &Base, double Percentage)
{
    const double k = Percentage / 100;
    TScaleDrawingRows r = rows(k, Base.CurrentScale * k, k * k * Base.MarkedArea, k * k * Base.RoomArea);
    // Puts the typed figure back, since 100 * (Percentage / 100) can differ from it in the last
    // digits.
    r.Percentage = Percentage;
    return r;
}

} // namespace kv
