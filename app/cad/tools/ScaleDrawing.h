#pragma once
// The rescale dialog's arithmetic, without widgets: one linear factor from the row the user edited
// and what the other rows then show. Divisions by 0 give 0, and so a factor of 0.

namespace kv {

// What the rows show after an edit: the factor, the new scale, the new area of the marked parts,
// the new room area and the percentage (square metres, scales as 1:n).
struct TScaleDrawingRows {
    double Factor = 1, FutureScale = 100, MarkedArea = 0, RoomArea = 0, Percentage = 100;
};

// The figures every row starts from: current scale, marked area and room area.
struct TScaleDrawingBase {
    double CurrentScale = 100, MarkedArea = 0, RoomArea = 0;
};

// A scale edited: factor new scale / current scale.
TScaleDrawingRows ScaleByScales(const TScaleDrawingBase &Base, double FutureScale);
// A new area of the marked parts: factor √(new / marked).
TScaleDrawingRows ScaleByArea(const TScaleDrawingBase &Base, double FutureArea);
// A new room area: factor √(new / rooms).
TScaleDrawingRows ScaleByRoomArea(const TScaleDrawingBase &Base, double FutureRoomArea);
// A percentage: factor percentage / 100.
TScaleDrawingRows ScaleByPercentage(const TScaleDrawingBase &Base, double Percentage);

} // namespace kv
