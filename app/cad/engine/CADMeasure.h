#pragma once
// The measuring states: the fix point and the calibration angle that tie a digitizer tablet to the
// drawing, the drawing scale (calculated from a known length, or set), scaling a level graphic to
// a known length, the ruler, and stretching the marked items to a typed length. Each state takes
// two clicks (the ruler any number); its last click returns to the previous state. A measured
// length of 0 (both clicks on one point) changes nothing.

#include "app/cad/engine/EngineState.h"

namespace kv {

// Scale := N, factor N / 500; the scale box shows "1:" and N.
void CAD_SetScale(std::int32_t N);
// The scale box's text again, the focus to the main tree and a forced full repaint.
void CAD_ScaleChanged();

void CAD_ClearFixPointFirstPoint();
void CAD_ResetFixPoint();
void CAD_ClearCalibrationPoints();
void CAD_ResetCalibrate();
// Starts a two-click measurement with a known length in centimetres (0: none).
void CAD_StartRulerAction(std::int32_t KnownLength);

// The click handlers of the six measuring states (the press is in CAD_MouseWorld).
void CAD_ActOnChangeFixPointMouseDown();
void CAD_ActOnChangeCalibrateMouseDown();
void CAD_ActOnCalcScaleMouseDown();
void CAD_ActOnCalcLevelGraphicsScaleMouseDown();
void CAD_RulerMouseDown();
void CAD_ScaleByRulerMouseDown();
// The calibration angle of a line at angle A (0 to 360): its deviation from the nearest axis.
double CAD_CalibrationAngleOf(double A);

} // namespace kv
