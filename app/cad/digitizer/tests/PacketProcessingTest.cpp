// Queued digitizer packets against a shown offscreen drawing page: an event filter on the viewport
// records the events the processing posts, which then go on to the engine.
// Runs of packets, held buttons, the second button, wheel notches and their repeat time, the
// calibration turn, scrolling at the view's edge, entry during a repaint, the tablet interface's
// packets and a wall drawn from a serial tablet on a pseudo-terminal.
#include "app/cad/digitizer/DigitizerPackets.h"
#include "app/cad/digitizer/DigitizerPort.h"
#include "app/cad/digitizer/DigitizerDoor.h"
#include "app/cad/digitizer/tests/DigitizerFixture.h"
#include "app/cad/digitizer/tests/PseudoTerminal.h"
#include "app/cad/engine/CADViewport.h"
#include "app/cad/engine/tests/PageFixture.h"

#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>

namespace kv::test {
namespace {

// The events posted to the viewport, as "move", "press L", "release R", "double L", "wheel -120".
class TPostedEvents : public QObject {
public:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->spontaneous())
            return false;
        const auto button = [](const QMouseEvent *M) { return M->button() == Qt::RightButton ? " R" : " L"; };
        switch (Event->type()) {
        case QEvent::MouseMove: {
            const auto *m = static_cast<QMouseEvent *>(Event);
            Log << QStringLiteral("move");
            Moves.push_back(m->position().toPoint());
            MoveGlobals.push_back(m->globalPosition().toPoint());
            break;
        }
        case QEvent::MouseButtonPress:
            Log << QStringLiteral("press") + QLatin1String(button(static_cast<QMouseEvent *>(Event)));
            break;
        case QEvent::MouseButtonRelease:
            Log << QStringLiteral("release") + QLatin1String(button(static_cast<QMouseEvent *>(Event)));
            break;
        case QEvent::MouseButtonDblClick:
            Log << QStringLiteral("double") + QLatin1String(button(static_cast<QMouseEvent *>(Event)));
            break;
        case QEvent::Wheel:
            Log << QStringLiteral("wheel %1").arg(static_cast<QWheelEvent *>(Event)->angleDelta().y());
            break;
        default: return false;
        }
        return false;
    }
    void clear()
    {
        Log.clear();
        Moves.clear();
        MoveGlobals.clear();
    }
    QStringList Log;
    std::vector<QPoint> Moves, MoveGlobals;
};

// The screen cursor where the user left it; it moves only where the platform lets programs move it.
class TStillCursor : public ICADCursorPort {
public:
    QPoint GlobalCursorPos() const override { return At; }
    bool SetGlobalCursorPos(const QPoint &To) override
    {
        if (Follows)
            At = To;
        return Follows;
    }
    QPoint At;
    bool Follows = false;
};

class Packets : public TPageFixture {
protected:
    void SetUp() override
    {
        TPageFixture::SetUp();
        ResetDigitizerInput();
        CAD_Engine().Digitizer = TCAD_Digitizer{};
        // One tablet unit a world unit, so the cases speak in world points.
        CAD_Engine().Digitizer.ScaleFactor = 1.0;
        CAD_DigitizerInput().Clock = [this] { return clock; };
        r1 = addLevel(TLevelType::ltRoom, "R1", items.front());
        show();
        // Two world units a pixel; the view spans about 0 … 1200 by 100 … 900.
        CAD_Engine().ZoomPercent = 200;
        CAD_Engine().ZoomBox.Corner1 = CAD_Engine().ZoomBox.Corner2 = {600, 500};
        CAD_Zoom(CAD_ZoomApplyPercent, true, false);
        viewport()->installEventFilter(&posted);
        CAD_SetCursorPort(&cursor);
        enter(GS::gsDraw, DS::dsDrawAdd);
    }
    void TearDown() override
    {
        CAD_SetCursorPort(nullptr);
        viewport()->removeEventFilter(&posted);
        ResetDigitizerInput();
        CAD_Engine().Digitizer = TCAD_Digitizer{};
        TPageFixture::TearDown();
    }
    // A drawing or measuring state, the mouse put into the view as its commands do (where the
    // platform does not move the cursor, the user's mouse is there).
    void enter(GS General, DS Sub)
    {
        CAD_SetCADStateVars(int(General), int(Sub));
        CAD_PlaceMouseInViewport();
        cursor.At = viewport()->mapToGlobal(CAD_Engine().MousePixel + CAD_Engine().BitmapPos);
    }
    // The packets queued as they are (no collapsing by the queue), processed once, the posted
    // events delivered.
    void process(std::initializer_list<TDigitizerPacket> Queue)
    {
        TDigitizerInputState &in = CAD_DigitizerInput();
        in.CAD_DigitizerPacketCount = 0;
        for (const TDigitizerPacket &p : Queue)
            in.CAD_DigitizerPackets[std::size_t(in.CAD_DigitizerPacketCount++)] = p;
        CAD_ProcessDigitizerPackets();
        QCoreApplication::sendPostedEvents();
    }
    TDigitizerPacket at(double X, double Y, std::uint8_t Buttons = 0) const
    {
        return {std::int32_t(X), std::int32_t(Y), Buttons, 0, 0, clock};
    }
    // The world point under the last posted move.
    TCAD_XYRec lastMoveWorld() const
    {
        const QPoint p = posted.Moves.back() - CAD_Engine().BitmapPos;
        return {CAD_ScreenToWorldX(p.x()), CAD_ScreenToWorldY(p.y())};
    }

    std::string log() const { return posted.Log.join(QStringLiteral(", ")).toStdString(); }

    TPostedEvents posted;
    TStillCursor cursor;
    TLevel *r1 = nullptr;
    std::int32_t clock = 5000;
};

TEST_F(Packets, ARunCountsByItsLastPacketAndAHeldButtonPressesOnce)
{
    // 0, 0, 1: the two without buttons are one move, then the left button goes down.
    process({at(590, 760), at(600, 770), at(600, 770, 1)});
    EXPECT_EQ(log(), "move, press L");
    EXPECT_NEAR(lastMoveWorld().X, 600, 2);
    EXPECT_NEAR(lastMoveWorld().Y, 770, 2);
    EXPECT_EQ(CAD_Engine().Digitizer.PacketCounter, 2) << "one packet of the run and the press";

    // The same point and buttons again send nothing.
    posted.clear();
    process({at(600, 770, 1)});
    EXPECT_EQ(log(), "");

    // Held over further calls, moving: moves with the button held, no second press, one release.
    for (int x : {610, 620, 630})
        process({at(x, 770, 1)});
    process({at(630, 770, 0)});
    EXPECT_EQ(log(), "move, move, move, release L");
    EXPECT_EQ(CAD_DigitizerInput().CAD_DigitizerPacketCount, 0);
}

TEST_F(Packets, WhereThePlatformMovesTheCursorItFollowsThePuckAndItsReportIsDropped)
{
    cursor.Follows = true;
    process({at(640, 770)});
    ASSERT_EQ(log(), "move");
    EXPECT_EQ(cursor.At, posted.MoveGlobals.back());
    const QPoint pixel = CAD_Engine().MousePixel;
    // The window system reports the placement: the drawing has had that move already.
    QTest::mouseMove(viewport(), viewport()->mapFromGlobal(cursor.At));
    EXPECT_TRUE(CAD_DigitizerProcessing().PlacementEchoes.empty());
    // The user's own mouse still counts.
    QTest::mouseMove(viewport(), viewport()->mapFromGlobal(cursor.At) + QPoint(30, 0));
    EXPECT_EQ(CAD_Engine().MousePixel, pixel + QPoint(30, 0));
}

TEST_F(Packets, ReleasingTheSecondButtonTurnsDrawingInputOffAndThePuckMovesRelatively)
{
    ASSERT_TRUE(CAD_Engine().Digitizer.InputOn);
    process({at(600, 770, 2)});
    process({at(600, 770, 0)});
    EXPECT_EQ(log(), "move, press R, release R");
    EXPECT_FALSE(CAD_Engine().Digitizer.InputOn);

    // A jump of 500 units: at most 48 units times sensitivity 5 × 0.05, Y turned to the screen's.
    const QPoint before = posted.MoveGlobals.back();
    posted.clear();
    process({at(1100, 1270)});
    ASSERT_EQ(log(), "move");
    EXPECT_EQ(posted.MoveGlobals.back() - before, QPoint(12, -12));
    // Small ways add up until they make a pixel.
    posted.clear();
    process({at(1101, 1270)});
    EXPECT_TRUE(posted.Log.isEmpty());
    process({at(1102, 1270)});
    EXPECT_EQ(log(), "move");
}

TEST_F(Packets, WheelPacketsSendOneNotchUnlessTheyRepeatWithin75Ms)
{
    const struct {
        std::int32_t Gap;
        std::uint8_t Buttons;
        int Notches;
    } cases[] = {{50, 8, 1}, {75, 8, 1}, {80, 8, 2}, {50, 4, 1}, {80, 4, 2}};
    int x = 600;
    for (const auto &c : cases) {
        ResetDigitizerPacketProcessing();
        // The pointer comes onto the drawing first.
        x += 10;
        process({at(x, 770)});
        posted.clear();
        process({at(x, 770, c.Buttons)});
        clock += c.Gap;
        process({at(x, 770, c.Buttons)});
        const QString notch = QStringLiteral("wheel %1").arg(c.Buttons == 8 ? 120 : -120);
        EXPECT_EQ(posted.Log.count(notch), c.Notches) << c.Gap << " ms, buttons " << int(c.Buttons);
        EXPECT_EQ(posted.Log.size(), c.Notches) << log();
    }
    // The monotonic stamps wrap: a packet 20 ms after the wrap is 20 ms later, not 4 billion earlier.
    EXPECT_EQ(DigitizerElapsedMs(std::numeric_limits<std::int32_t>::max() - 10, std::numeric_limits<std::int32_t>::min() + 9), 20);
}

TEST_F(Packets, NothingReachesTheDrawingPastAnOpenMenuOrAModalWindow)
{
    // A menu open over the drawing: the puck moves the pointer, but its clicks do not draw behind
    // the menu (as a mouse's would not).
    QMenu menu;
    menu.addAction(QStringLiteral("Draw walls"));
    menu.popup(viewport()->mapToGlobal(QPoint(5, 5)));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000));
    process({at(400, 600)});
    process({at(400, 600, 1)});
    process({at(400, 600, 0)});
    EXPECT_EQ(log(), "");
    EXPECT_FALSE(CAD_Engine().DrawingActive);
    menu.close();
    process({at(420, 600, 1)});
    process({at(420, 600, 0)});
    EXPECT_EQ(log(), "move, press L, release L");
    EXPECT_TRUE(CAD_Engine().DrawingActive);

    // A press held when a menu opens is still released where it went.
    posted.clear();
    process({at(600, 600, 1)});
    menu.popup(viewport()->mapToGlobal(QPoint(5, 5)));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000));
    process({at(600, 600, 0)});
    EXPECT_EQ(log(), "move, press L, release L");
    menu.close();

    // A modal window of its own: the drawing behind it takes nothing either.
    posted.clear();
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return QApplication::activeModalWidget() == &dialog; }, 1000));
    process({at(700, 600, 1)});
    process({at(700, 600, 0)});
    EXPECT_EQ(log(), "");
    const TCAD_CADObjectsRec *d = r1->GetDrawing();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Objects[0].Walls.Count, 2) << "the points of the clicks that reached the drawing";
}

TEST_F(Packets, TheCalibrationTurnsThePointExceptWhileLengthsAreMeasured)
{
    TCAD_Digitizer &d = CAD_Engine().Digitizer;
    const struct {
        GS General;
        DS Sub;
        TCAD_XYRec Expected;
    } cases[] = {
        // 90 degrees: (640, 770) about (600, 770) by 270 degrees lands at (600, 730).
        {GS::gsDraw, DS::dsDrawAdd, {600, 730}},
        {GS::gsSetFixPoint, DS::dsNone, {600, 730}},
        {GS::gsUseRuler, DS::dsNone, {640, 770}},
        {GS::gsCalcScale, DS::dsNone, {640, 770}},
    };
    for (const auto &c : cases) {
        enter(GS::gsSelect, DS::dsNone);
        enter(c.General, c.Sub);
        ASSERT_TRUE(d.InputOn);
        d.CalibrationAngle = 90;
        d.CalibrationFirst = {600, 770};
        ResetDigitizerPacketProcessing();
        posted.clear();
        process({at(640, 770)});
        ASSERT_EQ(log(), "move");
        EXPECT_NEAR(lastMoveWorld().X, c.Expected.X, 2) << int(c.General);
        EXPECT_NEAR(lastMoveWorld().Y, c.Expected.Y, 2) << int(c.General);
        d.CalibrationAngle = 0;
    }
}

TEST_F(Packets, ScaleAndFixPointPlaceThePuckOnTheDrawing)
{
    TCAD_Digitizer &d = CAD_Engine().Digitizer;
    // 1:250: half a world unit a tablet unit; the fix point shifts by (100, -50).
    d.ScaleFactor = 250.0 / 500;
    d.FixPointOffsetX = 100;
    d.FixPointOffsetY = -50;
    process({at(1001, 1640)});
    EXPECT_EQ(d.Point.X, 601) << "half of 1001 rounded away from zero, plus 100";
    EXPECT_EQ(d.Point.Y, 770);
    EXPECT_NEAR(lastMoveWorld().X, 601, 2);
    EXPECT_NEAR(lastMoveWorld().Y, 770, 2);
}

TEST_F(Packets, APointNearTheRightEdgeScrollsItToTwoThirdsOfTheView)
{
    EngineState &e = CAD_Engine();
    const double u = e.UnitsPerPixel;
    const TCAD_Rect before = e.ViewRect;
    const double x = before.MaxX - 10 * u, y = (before.MinY + before.MaxY) / 2;
    process({at(x, y)});
    const TCAD_Rect &v = e.ViewRect;
    EXPECT_NEAR((x - v.MinX) / (v.MaxX - v.MinX), 2.0 / 3, u / (v.MaxX - v.MinX));
    EXPECT_NEAR(v.MinY, before.MinY, u) << "the point is well inside vertically";
    EXPECT_EQ(e.MousePixel, CAD_WorldToScreen({x, y}));
    ASSERT_EQ(log(), "move");
    EXPECT_EQ(posted.Moves.back(), e.MousePixel + e.BitmapPos) << "the pointer goes to the point at once";
}

TEST_F(Packets, EnteredDuringARepaintItReturnsAndRunsWithTheNextPacket)
{
    int seenQueued = -1;
    CAD_Painters().DrawingCross = [&seenQueued](bool) {
        if (seenQueued >= 0)
            return;
        CAD_ProcessDigitizerPackets();
        seenQueued = CAD_DigitizerInput().CAD_DigitizerPacketCount;
    };
    TDigitizerInputState &in = CAD_DigitizerInput();
    in.CAD_DigitizerPackets[0] = at(600, 770);
    in.CAD_DigitizerPackets[1] = at(600, 770, 1);
    in.CAD_DigitizerPacketCount = 2;
    CAD_Engine().FullRepaint = true;
    CAD_Repaint(true, QStringLiteral("test"));
    CAD_Painters().DrawingCross = nullptr;
    EXPECT_EQ(seenQueued, 2) << "returned at once, both packets still queued";
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(posted.Log.isEmpty());
    EXPECT_FALSE(CAD_Engine().DigitizerBusy);

    // The next packet runs them all, in order.
    QueueDigitizerPacket(at(600, 770, 0));
    CAD_ProcessDigitizerPackets();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log(), "move, press L, release L");

    // Without a next packet the zero-delay retry runs them once the repaint is over.
    posted.clear();
    ASSERT_TRUE(CAD_TryLockPaint());
    process({at(700, 770, 1)});
    EXPECT_EQ(in.CAD_DigitizerPacketCount, 1);
    CAD_UnlockPaint();
    ASSERT_TRUE(QTest::qWaitFor([&in] { return in.CAD_DigitizerPacketCount == 0; }, 1000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log(), "move, press L");
}

class TReportingProvider : public ITabletProvider {
public:
    bool Present() const override { return true; }
    QString DeviceName() const override { return QStringLiteral("Puck"); }
    QString InterfaceID() const override { return QStringLiteral("Fake"); }
    int PacketRate() const override { return 100; }
    std::optional<TTabletAxis> AxisX() const override { return std::nullopt; }
    std::optional<TTabletAxis> AxisY() const override { return std::nullopt; }
    bool Open(std::function<void(const TTabletReport &)> OnReport, double, double) override
    {
        Report = std::move(OnReport);
        return true;
    }
    void Close() override { Report = nullptr; }
    std::function<void(const TTabletReport &)> Report;
};

TEST_F(Packets, TabletInterfacePacketsZeroOneZeroClickOnce)
{
    TDigitizerTestSettings system;
    auto owned = std::make_unique<TReportingProvider>();
    TReportingProvider *provider = owned.get();
    TDigitizerInputState &in = CAD_DigitizerInput();
    in.Settings = [&system] { return &system; };
    in.MakeTabletProvider = [&owned] { return std::move(owned); };
    in.ProcessPackets = [] { CAD_ProcessDigitizerPackets(); };
    TDigitizerProfile *profile = system.GetDigitizerProfiles()->AddProfile();
    profile->SetPort(TComPort::cpWinTab);
    for (int i = 1; i <= 4; ++i)
        profile->SetButton(i, std::array<int, 4>{1, 2, 4, 8}[std::size_t(i - 1)]);
    system.GetDigitizerProfiles()->SetActiveProfile(profile);
    ASSERT_TRUE(SwitchDigitizer(1));
    CAD_Engine().Digitizer.ScaleFactor = 1.0;
    for (const std::uint8_t buttons : {0, 1, 0}) {
        ++clock;
        provider->Report({600, 770, buttons});
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(log(), "move, press L, release L");
    SwitchDigitizer(0);
}

// A serial tablet on a pseudo-terminal traces a room: the puck comes to each corner and clicks,
// and a double click at the last corner ends the outline.
class SerialTrace : public Packets {
protected:
    void SetUp() override
    {
        Packets::SetUp();
        ASSERT_FALSE(tablet.SlaveName().isEmpty());
        TRegistry machine;
        machine.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(machine.OpenKey(DigitizerPortKey(), true));
        machine.WriteString(QStringLiteral("COM1"), tablet.SlaveName());
        TDigitizerInputState &in = CAD_DigitizerInput();
        in.Settings = [this] { return &system; };
        in.Clock = {};
        door = std::make_unique<TDigitizerDoor>();
        TDigitizerComPort &port = door->ComPort();
        QObject::connect(&port, &TDigitizerComPort::ReadyRead, &port,
                         [this, &port] { door->ReadReceived(port, int(port.BytesAvailable())); });
        in.ProcessPackets = [] { CAD_ProcessDigitizerPackets(); };
        TDigitizerProfile *p = system.GetDigitizerProfiles()->AddProfile();
        p->SetPort(TComPort::cpCOM1);
        p->SetProtocol(TProtocol::BP2_A);
        // 1270 lines per inch: the tablet's units are the packets'.
        p->SetResolution(10);
        p->SetStopBits(TStopBits::sbOne);
        p->SetDataBits(TDataBits::dbEight);
        for (int i = 1; i <= 4; ++i)
            p->SetButton(i, std::array<int, 4>{1, 2, 4, 8}[std::size_t(i - 1)]);
        system.GetDigitizerProfiles()->SetActiveProfile(p);
        door->Switch(true);
        ASSERT_TRUE(door->PortOpen());
        CAD_Engine().Digitizer.ScaleFactor = 1.0;
    }
    void TearDown() override
    {
        door.reset();
        Packets::TearDown();
    }
    // One report line; waits until the drawing has had its events.
    void send(int X, int Y, int Buttons)
    {
        const std::int32_t before = CAD_Engine().Digitizer.PacketCounter;
        tablet.Send(QStringLiteral("%1,%2,%3\r").arg(X, 5, 10, QLatin1Char('0')).arg(Y, 5, 10, QLatin1Char('0')).arg(Buttons).toLatin1());
        ASSERT_TRUE(QTest::qWaitFor([before] { return CAD_Engine().Digitizer.PacketCounter != before; }, 2000));
        QCoreApplication::sendPostedEvents();
    }
    // The puck's way to a point in steps of 40 units, then a click there.
    void clickAt(QPoint To)
    {
        const QPoint from = here;
        const int steps = std::max(1, int(std::hypot(To.x() - from.x(), To.y() - from.y()) / 40));
        for (int i = 1; i <= steps; ++i)
            send(from.x() + (To.x() - from.x()) * i / steps, from.y() + (To.y() - from.y()) * i / steps, 0);
        send(To.x(), To.y(), 1);
        send(To.x(), To.y(), 0);
        here = To;
    }

    QTemporaryDir dir;
    TEnvironmentGuard machineRegistry{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    TPseudoTerminal tablet;
    TDigitizerTestSettings system;
    std::unique_ptr<TDigitizerDoor> door;
    QPoint here{600, 790};
};

TEST_F(SerialTrace, ARoomTracedWithThePuckIsDrawnAtItsCorners)
{
    CAD_Engine().ContinueDrawing = false;
    send(here.x(), here.y(), 0);
    for (const QPoint corner : {QPoint(300, 300), QPoint(900, 300), QPoint(900, 700)})
        clickAt(corner);
    // The second press at the last corner, at once: a double click ends the outline.
    clickAt({300, 700});
    send(300, 700, 1);
    send(300, 700, 0);
    ASSERT_TRUE(posted.Log.contains(QStringLiteral("double L")));
    const TCAD_CADObjectsRec *d = r1->GetDrawing();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Count, 1);
    const TCAD_BasePtInfoTblRec &walls = d->Objects[0].Walls;
    std::vector<TCAD_XYRec> corners;
    for (int i = 0; i < walls.Count; ++i)
        corners.push_back(walls.Points[std::size_t(i)].Pt);
    ASSERT_EQ(corners.size(), 4u);
    const TCAD_XYRec expected[] = {{300, 300}, {900, 300}, {900, 700}, {300, 700}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].X, expected[i].X, 2) << i;
        EXPECT_NEAR(corners[i].Y, expected[i].Y, 2) << i;
    }
    EXPECT_NEAR(d->Objects[0].AreaNetto, 600.0 * 400 / 10000, 0.2);
}

} // namespace
} // namespace kv::test
