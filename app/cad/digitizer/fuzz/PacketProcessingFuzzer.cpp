// Any packets into the drawing: the first byte sets the scene (bit 0 drawing input, bit 1 a
// calibration turn, bit 2 a scale factor of a million, bit 3 a repaint holding the paint lock,
// bit 4 the ruler state), then every 13 bytes are one packet (X, Y, buttons, time; little endian),
// queued as the drivers queue them and processed every third packet and at the end. Extreme
// coordinates end a run with an error but never leave the queue past its slots, the processing
// busy, or packets behind once the paint lock is free. Every input is read.
#include "app/cad/digitizer/DigitizerPackets.h"
#include "app/cad/engine/EngineState.h"
#include "tools/fuzz/FuzzApplication.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace kv;

namespace {

std::int32_t int32At(const std::uint8_t *P)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | P[i];
    return std::int32_t(v);
}

void check()
{
    const int count = CAD_DigitizerInput().CAD_DigitizerPacketCount;
    if (count < 0 || count > DigitizerQueueSlots || CAD_Engine().DigitizerBusy)
        std::abort();
    if (!CAD_Engine().PaintLock.Busy && count != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::EnsureApplication();
    // The mouse events' pointing device: made now, so that its registry outlives the handler that
    // frees it at exit, before the application that owns it (the exit handlers free the
    // application after the registry).
    static const QPointingDevice *device = [] {
        const QPointingDevice *made = QPointingDevice::primaryPointingDevice();
        std::atexit([] { delete device; });
        return made;
    }();
    QWidget viewport;
    viewport.resize(200, 160);
    viewport.show();
    if (size == 0)
        return fuzz::Read;
    const std::uint8_t scene = data[0];
    EngineState &e = CAD_Engine();
    e = EngineState{};
    e.Bitmap = QImage(200, 160, QImage::Format_RGB32);
    e.UnitsPerPixel = 2;
    e.BitmapRect = {0, 0, 400, 320};
    e.ViewRect = {0, 0, 398, 318};
    e.Viewport = &viewport;
    TCAD_Digitizer &d = e.Digitizer;
    d.InputOn = scene & 1;
    d.CalibrationAngle = (scene & 2) ? 30 : 0;
    d.CalibrationFirst = {100, 100};
    d.ScaleFactor = (scene & 4) ? 1e6 : 0.2;
    e.PaintLock.Busy = scene & 8;
    CAD_State.General = (scene & 16) ? TCAD_GeneralStates::gsUseRuler : TCAD_GeneralStates::gsDraw;
    ResetDigitizerInput();
    for (std::size_t at = 1, n = 0; at + 13 <= size; at += 13, ++n) {
        TDigitizerPacket p;
        p.X = int32At(data + at);
        p.Y = int32At(data + at + 4);
        p.Buttons = data[at + 8];
        p.Time = int32At(data + at + 9);
        QueueDigitizerPacket(p);
        if (n % 3 == 2) {
            CAD_ProcessDigitizerPackets();
            check();
        }
    }
    CAD_ProcessDigitizerPackets();
    check();
    // The events posted go to a plain widget, which ignores them.
    QCoreApplication::sendPostedEvents();
    e.PaintLock.Busy = false;
    e.Viewport = nullptr;
    ResetDigitizerInput();
    return fuzz::Read;
}
