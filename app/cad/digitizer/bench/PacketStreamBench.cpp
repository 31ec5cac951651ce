// 10,000 packets of a serial tablet (13-character ASCII lines) stream through a pseudo-terminal
// into the drawing page over the benchmarks' floor of 5,000 rooms, offscreen with a 1200 x 900
// viewport, while a drawing tool takes digitizer input: the puck laps a rectangle inside the view
// two pixels a packet and clicks every 25th packet. The feed writes whatever the terminal takes at
// every turn of the main loop. Reported in one run: the longest turn of the main loop (its stall),
// the packets per second from the first byte to the last packet's move reaching the drawing, and
// how many packets the processing saw after the queue had collapsed runs of equal buttons.
#include "app/cad/digitizer/Digitizer.h"
#include "app/cad/digitizer/DigitizerPackets.h"
#include "app/cad/digitizer/DigitizerPort.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/CADViewport.h"
#include "app/cad/engine/DrawingPage.h"
#include "app/cad/engine/bench/FloorScene.h"
#include "platform/registry/Registry.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace {

using namespace kv;
using namespace kv::bench;
using Clock = std::chrono::steady_clock;

constexpr int Packets = 10000;

// The cursor stays where the user left it (offscreen nobody moves it): the viewport's centre.
class TCentreCursor : public ICADCursorPort {
public:
    QPoint GlobalCursorPos() const override { return Viewport->mapToGlobal(Viewport->rect().center()); }
    QWidget *Viewport = nullptr;
};

struct TStream {
    QByteArray Bytes;
    // The world point of the last packet.
    TCAD_XYRec Last;
};

// Tablet units are pixels of the view here: the scale factor is the view's units per pixel and the
// fix point its bottom-left corner.
TStream makeStream()
{
    const EngineState &e = CAD_Engine();
    TCAD_Digitizer &d = CAD_Engine().Digitizer;
    d.ScaleFactor = e.UnitsPerPixel;
    d.FixPointOffsetX = e.ViewRect.MinX;
    d.FixPointOffsetY = e.ViewRect.MinY;
    const int x0 = 240, y0 = 180, w = 720, h = 540, lap = 2 * (w + h);
    TStream s;
    for (int i = 0; i < Packets; ++i) {
        int t = (i * 2) % lap, x = 0, y = 0;
        if (t < w)
            x = x0 + t, y = y0;
        else if ((t -= w) < h)
            x = x0 + w, y = y0 + t;
        else if ((t -= h) < w)
            x = x0 + w - t, y = y0 + h;
        else
            x = x0, y = y0 + h - (t - w);
        const int buttons = (i % 25 == 24) ? 1 : 0;
        s.Bytes += QStringLiteral("%1,%2,%3\r").arg(x, 5, 10, QLatin1Char('0')).arg(y, 5, 10, QLatin1Char('0')).arg(buttons).toLatin1();
        s.Last = {double(NormRound(x * d.ScaleFactor)) + d.FixPointOffsetX, double(NormRound(y * d.ScaleFactor)) + d.FixPointOffsetY};
    }
    return s;
}

void BM_PacketStreamThroughThePseudoTerminal(benchmark::State &State)
{
    TScene &scene = Scene();
    static_cast<void>(scene);
    QTemporaryDir dir;
    qputenv("KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json"))));
    int master = -1, slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        State.SkipWithError("no pseudo-terminal");
        return;
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    TRegistry machine;
    machine.SetRootKey(HKEY_LOCAL_MACHINE);
    machine.OpenKey(DigitizerPortKey(), true);
    machine.WriteString(QStringLiteral("COM1"), QString::fromLocal8Bit(name));

    TCAD_Page page;
    const QSize bars(page.VertScrollBar()->sizeHint().width(),
                     std::max(page.HorizScrollBar()->sizeHint().height(), page.ZoomPercentage()->sizeHint().height()));
    page.resize(QSize(1200, 900) + bars);
    page.show();
    TCentreCursor cursor;
    cursor.Viewport = page.Viewport();
    CAD_SetCursorPort(&cursor);
    EngineState &e = CAD_Engine();
    // A quarter of the floor in the view.
    e.ZoomBox.Corner1 = {kOrigin + 20000, kOrigin + 10000};
    e.ZoomBox.Corner2 = {kOrigin + 42500, kOrigin + 21250};
    CAD_Zoom(CAD_ZoomFitBoth, true, false);
    CAD_SetCADStateVars(int(TCAD_GeneralStates::gsDraw), int(TCAD_DrawStates::dsDrawAdd));
    CAD_PlaceMouseInViewport();

    TDigitizerProfile profile;
    profile.SetPort(TComPort::cpCOM1);
    profile.SetProtocol(TProtocol::BP2_A);
    profile.SetResolution(10);
    profile.SetStopBits(TStopBits::sbOne);
    profile.SetDataBits(TDataBits::dbEight);
    for (int i = 1; i <= 4; ++i)
        profile.SetButton(i, std::array<int, 4>{1, 2, 4, 8}[std::size_t(i - 1)]);
    TDigitizerComPort port;
    CAD_DigitizerInput().ComPort = &port;
    ApplyDigitizerProfile(profile);
    ResetDigitizerPacketProcessing();
    if (!port.Open()) {
        State.SkipWithError("the port does not open");
        return;
    }
    QObject::connect(&port, &TDigitizerComPort::ReadyRead, &port, [&port] { ReadDigitizerPort(port, int(port.BytesAvailable())); });
    CAD_DigitizerInput().ProcessPackets = [] { CAD_ProcessDigitizerPackets(); };
    const TStream stream = makeStream();

    for (auto _ : State) {
        const std::int32_t counted = e.Digitizer.PacketCounter;
        qsizetype written = 0;
        Clock::duration longest{};
        Clock::time_point turn = Clock::now();
        const Clock::time_point start = turn;
        bool done = false;
        QTimer beat;
        beat.setInterval(0);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const Clock::time_point now = Clock::now();
            longest = std::max(longest, now - turn);
            turn = now;
            if (written < stream.Bytes.size()) {
                const ssize_t n = ::write(master, stream.Bytes.constData() + written, size_t(stream.Bytes.size() - written));
                if (n > 0)
                    written += n;
            } else if (e.Digitizer.Point == stream.Last && CAD_DigitizerInput().CAD_DigitizerPacketCount == 0
                       && e.MousePixel == CAD_WorldToScreen(stream.Last)) {
                done = true;
            }
        });
        beat.start();
        const Clock::time_point limit = start + std::chrono::seconds(120);
        while (!done && Clock::now() < limit)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        beat.stop();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!done)
            State.SkipWithError("the last packet did not reach the drawing");
        State.counters["longest_stall_ms"] = std::chrono::duration<double, std::milli>(longest).count();
        State.counters["packets_per_s"] = Packets / seconds;
        State.counters["processed"] = double(e.Digitizer.PacketCounter - counted);
    }
    port.Close();
    CAD_DigitizerInput().ComPort = nullptr;
    CAD_DigitizerInput().ProcessPackets = nullptr;
    CAD_SetCursorPort(nullptr);
    ::close(master);
    ::close(slave);
}
BENCHMARK(BM_PacketStreamThroughThePseudoTerminal)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
