#include "app/cad/digitizer/DigitizerPackets.h"

#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADGuard.h"
#include "app/cad/engine/CADViewport.h"
#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/EngineState.h"
#include "domain/drawings/CADFunc.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace kv {

namespace {

using GS = TCAD_GeneralStates;

constexpr int WheelNotch = 120;
// A wheel packet this soon after the last processed one repeats the notch it already sent.
constexpr std::int64_t WheelRepeatMs = 75;
// The longest step of the pointer: in pixels while the puck is mapped onto the drawing, in tablet
// units in relative mode.
constexpr std::int64_t AbsoluteStep = 96, RelativeStep = 48;
// The screen cursor placements remembered until the window system reports them.
constexpr std::size_t MaxPlacementEchoes = 16;

// Retries armed before a reset do nothing.
unsigned g_generation = 0;

std::int64_t limit(std::int64_t Value, std::int64_t Bound) { return std::clamp(Value, -Bound, Bound); }

// The viewport while it can take input. An open menu or a modal window keeps the mouse from
// the drawing; the puck's posted events would reach it past them, so they are not posted then.
QWidget *drawingWidget()
{
    QWidget *viewport = CAD_Engine().Viewport;
    if (!viewport || !viewport->isVisible())
        return nullptr;
    if (QApplication::activePopupWidget())
        return nullptr;
    if (const QWidget *modal = QApplication::activeModalWidget(); modal && modal != viewport->window())
        return nullptr;
    return viewport;
}

Qt::MouseButtons heldButtons()
{
    switch (CAD_DigitizerProcessing().ButtonState) {
    case 1: return Qt::LeftButton;
    case 2: return Qt::RightButton;
    default: return Qt::NoButton;
    }
}

// Drops the window system's moves that report a cursor placement of ours: the posted move, which
// carries the puck's buttons, already stands for each.
class TPlacementEchoFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() != QEvent::MouseMove || !Event->spontaneous())
            return false;
        std::deque<QPoint> &echoes = CAD_DigitizerProcessing().PlacementEchoes;
        const QPoint at = static_cast<QMouseEvent *>(Event)->globalPosition().toPoint();
        const auto it = std::find(echoes.begin(), echoes.end(), at);
        if (it == echoes.end())
            return false;
        echoes.erase(echoes.begin(), it + 1);
        return true;
    }
};

void watchPlacementEchoes(QWidget &Viewport)
{
    static QPointer<QWidget> watched;
    if (watched == &Viewport)
        return;
    watched = &Viewport;
    Viewport.installEventFilter(new TPlacementEchoFilter(&Viewport));
}

// The pointer where the puck left it; where the platform moves the screen cursor, the cursor
// itself (the mouse may have moved it since).
QPoint currentPointer()
{
    const TDigitizerProcessingState &s = CAD_DigitizerProcessing();
    if (s.Pointer && !s.CursorFollows)
        return *s.Pointer;
    return CAD_CursorPort()->GlobalCursorPos();
}

// Puts the pointer at Global: the screen cursor where the platform allows it, and a move posted to
// the viewport when the point lies in it (or the viewport holds a press of the puck).
void movePointer(QPoint Global)
{
    TDigitizerProcessingState &s = CAD_DigitizerProcessing();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->virtualGeometry();
        Global = {std::clamp(Global.x(), desk.left(), desk.right()), std::clamp(Global.y(), desk.top(), desk.bottom())};
    }
    s.Pointer = Global;
    s.CursorFollows = CAD_CursorPort()->SetGlobalCursorPos(Global);
    QWidget *viewport = drawingWidget();
    if (!viewport)
        return;
    if (s.CursorFollows) {
        watchPlacementEchoes(*viewport);
        s.PlacementEchoes.push_back(Global);
        if (s.PlacementEchoes.size() > MaxPlacementEchoes)
            s.PlacementEchoes.pop_front();
    }
    const QPoint local = viewport->mapFromGlobal(Global);
    if (!viewport->rect().contains(local) && !s.PressPosted)
        return;
    QCoreApplication::postEvent(viewport, new QMouseEvent(QEvent::MouseMove, local, Global, Qt::NoButton, heldButtons(),
                                                          QGuiApplication::keyboardModifiers()));
}

// A press or release of Button at the pointer. A press goes to the viewport when the pointer is on
// it, and its release follows it there wherever the pointer is then. A second left press soon and
// near enough after the first is a double click, as the window system makes of a mouse's.
void postButton(bool Press, Qt::MouseButton Button, std::int32_t Time)
{
    TDigitizerProcessingState &s = CAD_DigitizerProcessing();
    // A press that reached the viewport is released there, a menu opened since or not.
    QWidget *shown = CAD_Engine().Viewport;
    QWidget *viewport = !Press && s.PressPosted && shown && shown->isVisible() ? shown : drawingWidget();
    if (!viewport) {
        s.PressPosted = false;
        return;
    }
    const QPoint global = currentPointer();
    const QPoint local = viewport->mapFromGlobal(global);
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    if (!Press) {
        if (s.PressPosted)
            QCoreApplication::postEvent(viewport,
                                        new QMouseEvent(QEvent::MouseButtonRelease, local, global, Button, Qt::NoButton, mods));
        s.PressPosted = false;
        return;
    }
    s.PressPosted = viewport->rect().contains(local);
    if (!s.PressPosted)
        return;
    QCoreApplication::postEvent(viewport, new QMouseEvent(QEvent::MouseButtonPress, local, global, Button, Button, mods));
    if (Button != Qt::LeftButton)
        return;
    const QStyleHints *hints = QGuiApplication::styleHints();
    const bool twice = s.LastPressTime && DigitizerElapsedMs(*s.LastPressTime, Time) <= hints->mouseDoubleClickInterval()
        && (local - s.LastPressAt).manhattanLength() <= hints->mouseDoubleClickDistance();
    if (twice) {
        QCoreApplication::postEvent(viewport, new QMouseEvent(QEvent::MouseButtonDblClick, local, global, Button, Button, mods));
        s.LastPressTime.reset();
    } else {
        s.LastPressTime = Time;
        s.LastPressAt = local;
    }
}

void postWheelNotch(int Delta)
{
    QWidget *viewport = drawingWidget();
    if (!viewport)
        return;
    const QPoint global = currentPointer();
    const QPoint local = viewport->mapFromGlobal(global);
    if (!viewport->rect().contains(local))
        return;
    QCoreApplication::postEvent(viewport, new QWheelEvent(local, global, QPoint(), QPoint(0, Delta), heldButtons(),
                                                          QGuiApplication::keyboardModifiers(), Qt::NoScrollPhase, false));
}

// Drawing input: the pointer to the puck's point of the drawing, the view scrolled when the point
// comes near its edge. True when the pointer moved.
bool followOnDrawing(const TCAD_XYRec &World)
{
    EngineState &e = CAD_Engine();
    TCAD_Digitizer &d = e.Digitizer;
    QWidget *viewport = e.Viewport;
    if (!viewport)
        return false;
    TCAD_XYRec pt = World;
    const GS state = CAD_State.General;
    // Lengths are measured on the paper as it lies.
    const bool measuresLength = state == GS::gsCalcScale || state == GS::gsCalcLevelGraphicsScale || state == GS::gsUseRuler
        || state == GS::gsScaleByRuler;
    if (d.CalibrationAngle != 0 && !measuresLength)
        CAD_RotatePoint(pt.X, pt.Y, d.CalibrationFirst.X, d.CalibrationFirst.Y, World.X, World.Y, 360 - d.CalibrationAngle);
    const double margin = double(NormRound(e.UnitsPerPixel * 25));
    if (CAD_PointNearViewEdge(pt, margin)) {
        d.Point = pt;
        TCAD_Rect &v = e.ViewRect;
        const double w = v.MaxX - v.MinX, h = v.MaxY - v.MinY;
        if (pt.X <= v.MinX + margin)
            v.MinX = pt.X - w / 3;
        else if (pt.X >= v.MaxX - margin)
            v.MinX = pt.X - w * 2 / 3;
        if (pt.Y <= v.MinY + margin)
            v.MinY = pt.Y - h / 3;
        else if (pt.Y >= v.MaxY - margin)
            v.MinY = pt.Y - h * 2 / 3;
        CAD_SnapToPixel(v.MinX);
        CAD_SnapToPixel(v.MinY);
        CAD_RecalcVpCBmCAndWC(false);
        e.MousePixel = CAD_WorldToScreen(d.Point);
        viewport->setFocus();
        movePointer(viewport->mapToGlobal(e.MousePixel + e.BitmapPos));
        return true;
    }
    // One step from the pointer itself: the engine's mouse pixel lags the moves still in the event
    // queue, and steps measured from it would repeat when several packets come in one call.
    const QPoint p = CAD_WorldToScreen(pt);
    const QPoint from = currentPointer();
    const QPoint fromPixel = viewport->mapFromGlobal(from) - e.BitmapPos;
    const std::int64_t dx = limit(std::int64_t(p.x()) - fromPixel.x(), AbsoluteStep);
    const std::int64_t dy = limit(std::int64_t(p.y()) - fromPixel.y(), AbsoluteStep);
    if (dx == 0 && dy == 0)
        return false;
    movePointer(from + QPoint(int(dx), int(dy)));
    return true;
}

// Relative mode: the pointer moves by the puck's way since the last processed packet, scaled by
// the sensitivity. True when it moved.
bool moveRelative(const TDigitizerPacket &Packet, const TDigitizerPacket &Last)
{
    const double f = CAD_Engine().Digitizer.Sensitivity * 0.05;
    // Tablet Y grows upwards, screen Y downwards.
    const std::int64_t dx = NormRound(double(limit(std::int64_t(Packet.X) - Last.X, RelativeStep)) * f);
    const std::int64_t dy = NormRound(double(-limit(std::int64_t(Packet.Y) - Last.Y, RelativeStep)) * f);
    if (dx == 0 && dy == 0)
        return false;
    movePointer(currentPointer() + QPoint(int(dx), int(dy)));
    return true;
}

// The packet's buttons against the emulated state; true when an event was sent.
bool sendButtons(const TDigitizerPacket &Packet)
{
    TDigitizerProcessingState &s = CAD_DigitizerProcessing();
    std::uint8_t &state = s.ButtonState;
    const bool repeat = DigitizerElapsedMs(s.Previous.Time, Packet.Time) <= WheelRepeatMs;
    switch (Packet.Buttons) {
    case 0: {
        const std::uint8_t was = state;
        state = 0;
        if (was == 1) {
            postButton(false, Qt::LeftButton, Packet.Time);
            return true;
        }
        if (was == 2) {
            postButton(false, Qt::RightButton, Packet.Time);
            CAD_Engine().Digitizer.InputOn = false;
            return true;
        }
        return false;
    }
    case 1:
        if (state == 1)
            return false;
        state = 1;
        postButton(true, Qt::LeftButton, Packet.Time);
        return true;
    case 2:
        if (state == 2)
            return false;
        state = 2;
        postButton(true, Qt::RightButton, Packet.Time);
        return true;
    case 4:
        if (state == 4 && repeat)
            return false;
        postWheelNotch(-WheelNotch);
        state = 4;
        return true;
    case 8:
        if (state == 3 && repeat)
            return false;
        postWheelNotch(WheelNotch);
        state = 3;
        return true;
    default: return false;
    }
}

void processPacket(const TDigitizerPacket &Packet)
{

    EngineState &e = CAD_Engine();
    TCAD_Digitizer &d = e.Digitizer;
    TDigitizerProcessingState &s = CAD_DigitizerProcessing();
    s.Current = Packet;
    const TCAD_XYRec world{double(NormRound(Packet.X * d.ScaleFactor)) + d.FixPointOffsetX,
                           double(NormRound(Packet.Y * d.ScaleFactor)) + d.FixPointOffsetY};
    d.Point = world;
    d.PacketCounter = std::int32_t(std::uint32_t(d.PacketCounter) + 1u);
    const TDigitizerPacket &last = s.Previous;
    if (Packet.X == last.X && Packet.Y == last.Y && Packet.Buttons == last.Buttons)
        return;
    bool sent = d.InputOn ? followOnDrawing(world) : moveRelative(Packet, last);
    sent = sendButtons(Packet) || sent;
    if (!sent)
        return;
    // A wheel notch is no held button: the next wheel packet is a change again.
    if (s.Current.Buttons == 4 || s.Current.Buttons == 8)
        s.Current.Buttons = 0;
    s.Previous = s.Current;
}

void armRetry()
{
    TDigitizerProcessingState &s = CAD_DigitizerProcessing();
    if (s.RetryArmed || !QCoreApplication::instance())
        return;
    s.RetryArmed = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [generation = g_generation] {
        if (generation != g_generation)
            return;
        CAD_DigitizerProcessing().RetryArmed = false;
        if (CAD_DigitizerInput().CAD_DigitizerPacketCount > 0 && !CAD_Engine().MouseBusy)
            CAD_ProcessDigitizerPackets();
    });
}

} // namespace

TDigitizerProcessingState &CAD_DigitizerProcessing()
{
    static TDigitizerProcessingState state;
    return state;
}

void CAD_ProcessDigitizerPackets()
{
    EngineState &e = CAD_Engine();
    if (e.DigitizerBusy)
        return;
    TDigitizerInputState &in = CAD_DigitizerInput();
    auto &queue = in.CAD_DigitizerPackets;
    const int count = std::clamp(in.CAD_DigitizerPacketCount, 0, DigitizerQueueSlots);
    int next = 0;
    bool deferred = false;
    e.DigitizerBusy = true;
    internal::CAD_Guarded("CAD_ProcessDigitizerPackets", [&] {
        while (next < count) {
            // A repaint is running (this was entered from inside it): nothing waits for it here.
            if (e.PaintLock.Busy) {
                deferred = true;
                return;
            }
            int last = next;
            while (last + 1 < count && queue[std::size_t(last + 1)].Buttons == queue[std::size_t(next)].Buttons)
                ++last;
            // Past the run first: a packet that fails is dropped, not tried again.
            next = last + 1;
            processPacket(queue[std::size_t(last)]);
        }
    });
    if (deferred) {
        std::move(queue.begin() + next, queue.begin() + count, queue.begin());
        in.CAD_DigitizerPacketCount = count - next;
    } else {
        in.CAD_DigitizerPacketCount = 0;
    }
    e.DigitizerBusy = false;
    if (deferred)
        armRetry();
}

void ResetDigitizerPacketProcessing()
{
    TDigitizerProcessingState &s = CAD_DigitizerProcessing();
    ResetDigitizerPacket(s.Current);
    s.Previous = s.Current;
    s.ButtonState = 0;
    s.Pointer.reset();
    s.CursorFollows = false;
    s.PressPosted = false;
    s.LastPressTime.reset();
    s.PlacementEchoes.clear();
    s.RetryArmed = false;
    ++g_generation;
}

std::int32_t DigitizerClockMs()
{
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    const auto ms = duration_cast<milliseconds>(steady_clock::now() - start).count();
    return std::int32_t(std::uint32_t(std::uint64_t(ms)));
}

std::int64_t DigitizerElapsedMs(std::int32_t From, std::int32_t To)
{
    return std::int32_t(std::uint32_t(To) - std::uint32_t(From));
}

} // namespace kv
