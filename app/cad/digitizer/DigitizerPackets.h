#pragma once
// The queued digitizer packets turned into input on the drawing. While a drawing or measuring state
// takes digitizer input the puck's position is mapped onto the floor plan (scale factor, fix-point
// offset, calibration turn) and the pointer follows it, the view scrolling when it comes near its
// edge; otherwise the puck moves the pointer like a relative mouse. Button changes become mouse
// presses, releases and wheel notches posted to the drawing's viewport, so the mouse dispatch
// cannot tell a puck from a mouse.
//
// The screen cursor moves through the engine's cursor port where the platform lets programs move
// it; the viewport gets the moves as posted events in any case, so that they arrive in order with
// the buttons and carry the buttons the puck holds. Nothing here waits: a repaint holding the paint
// lock leaves the packets queued for the next packet or a zero-delay retry.

#include "app/cad/digitizer/Digitizer.h"

#include <QPoint>

#include <cstdint>
#include <deque>
#include <optional>

namespace kv {

// The packet processing's own state, kept between calls.
struct TDigitizerProcessingState {
    // The packet being processed and the last one that sent something.
    TDigitizerPacket Current, Previous;
    // 0 nothing held, 1 left held, 2 right held, 3 last event wheel forward, 4 wheel back.
    std::uint8_t ButtonState = 0;
    // Where the puck put the pointer last, in global pixels; empty until it moved it.
    std::optional<QPoint> Pointer;
    // The platform moved the screen cursor the last time it was asked.
    bool CursorFollows = false;
    // The held button's press went to the viewport, so its release goes there too.
    bool PressPosted = false;
    // The last left press posted, for double clicks.
    std::optional<std::int32_t> LastPressTime;
    QPoint LastPressAt;
    // Cursor placements whose window-system moves the viewport is still to report (they are
    // dropped: the posted move with the puck's buttons stands for them).
    std::deque<QPoint> PlacementEchoes;
    // A zero-delay retry is pending.
    bool RetryArmed = false;
};

TDigitizerProcessingState &CAD_DigitizerProcessing();

// Consumes the queued packets in order (a run with the same buttons counts by its last packet) and
// leaves the queue empty. Entered while a repaint holds the paint lock, it returns at once and the
// packets stay queued; a zero-delay timer and the next packet try again.
void CAD_ProcessDigitizerPackets();

// The processing's current and previous packets reset, no button held (switching the digitizer).
void ResetDigitizerPacketProcessing();

// Milliseconds of the monotonic clock the packets are stamped with (wraps after 2^32 ms); the
// difference of two stamps, wrap-safe.
std::int32_t DigitizerClockMs();
std::int64_t DigitizerElapsedMs(std::int32_t From, std::int32_t To);

} // namespace kv
