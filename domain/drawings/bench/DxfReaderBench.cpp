// Reading a generated DXF of 500 000 entities on 1 000 alternating layers: our reader into its
// components against dxflib with an adapter that only counts (goal: within 2x), with the peak
// memory of each read (goal: under 3x the file) measured in a child process. Also the stored
// drawing of that file written and read back as a component stream.
#include "domain/drawings/DxfReader.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace kv {
namespace {

constexpr int Entities = 500'000;
constexpr int Layers = 1'000;

// The file, written once per run: Full adds what a CAD program writes besides (handles, owner and
// subclass markers, Z coordinates); otherwise only the groups the reader keeps.
QString writeDxfFile(const QTemporaryDir &dir, bool Full)
{
    {
        const QString p = dir.filePath(Full ? QStringLiteral("full.dxf") : QStringLiteral("minimal.dxf"));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        QByteArray out;
        out += "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n";
        for (int l = 0; l < Layers; ++l)
            out += "0\nLAYER\n2\nL" + QByteArray::number(l) + "\n70\n0\n62\n" + QByteArray::number(l % 255 + 1) + "\n";
        out += "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < Entities; ++i) {
            QByteArray layer = "8\nL" + QByteArray::number(i % Layers) + "\n";
            if (Full)
                layer = "5\n" + QByteArray::number(i + 0x100, 16).toUpper() + "\n330\n1F\n100\nAcDbEntity\n" + layer +
                        "100\nAcDb" + (i % 5 == 3 ? "Polyline" : i % 5 == 4 ? "Text" : "Curve") + "\n39\n0.0\n30\n0.0\n";
            const QByteArray x = QByteArray::number(i % 5000 * 10.5), y = QByteArray::number(i / 5000 * 7.25);
            switch (i % 5) {
            case 0: out += "0\nLINE\n" + layer + "10\n" + x + "\n20\n" + y + "\n11\n" + y + "\n21\n" + x + "\n"; break;
            case 1: out += "0\nCIRCLE\n" + layer + "10\n" + x + "\n20\n" + y + "\n40\n12.5\n"; break;
            case 2: out += "0\nARC\n" + layer + "10\n" + x + "\n20\n" + y + "\n40\n3\n50\n15\n51\n195\n"; break;
            case 3:
                out += "0\nLWPOLYLINE\n" + layer + "90\n4\n70\n1\n10\n" + x + "\n20\n" + y + "\n10\n" + y + "\n20\n" + x +
                       "\n42\n0.5\n10\n1\n20\n2\n10\n3\n20\n4\n";
                break;
            default: out += "0\nTEXT\n" + layer + "10\n" + x + "\n20\n" + y + "\n40\n2.5\n1\nRoom " + QByteArray::number(i) + "\n"; break;
            }
            if (out.size() > (1 << 20)) {
                f.write(out);
                out.clear();
            }
        }
        out += "0\nENDSEC\n0\nEOF\n";
        f.write(out);
        return p;
    }
}

const QString &dxfFile(bool Full)
{
    static QTemporaryDir dir;
    static const QString minimal = writeDxfFile(dir, false);
    static const QString full = writeDxfFile(dir, true);
    return Full ? full : minimal;
}

class TCountingAdapter : public DL_CreationAdapter {
public:
    long Count = 0;
    void addLayer(const DL_LayerData &) override { ++Count; }
    void addLine(const DL_LineData &) override { ++Count; }
    void addCircle(const DL_CircleData &) override { ++Count; }
    void addArc(const DL_ArcData &) override { ++Count; }
    void addPolyline(const DL_PolylineData &) override { ++Count; }
    void addVertex(const DL_VertexData &) override { ++Count; }
    void addText(const DL_TextData &) override { ++Count; }
};

long readOurs(TListHolder &holder, bool Full = false)
{
    QFile file(dxfFile(Full));
    file.open(QIODevice::ReadOnly);
    TDxfReader reader(holder);
    reader.Parse(file);
    return holder.EntitiesTable.GetCount() + holder.LayersTable.GetCount();
}

long readDxflib(bool Full)
{
    TCountingAdapter counter;
    DL_Dxf dxf;
    dxf.in(dxfFile(Full).toStdString(), &counter);
    return counter.Count;
}

// A value in kB of /proc/self/status ("VmRSS", "VmHWM").
double statusBytes(const char *key)
{
    double kb = 0;
    if (FILE *f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t n = std::strlen(key);
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, key, n) == 0 && line[n] == ':')
                kb = std::atof(line + n + 1);
        std::fclose(f);
    }
    return kb * 1024.0;
}

// Peak resident memory that read adds, measured in a child so earlier runs leave nothing behind.
double peakBytes(const std::function<void()> &read)
{
    int fds[2];
    if (pipe(fds) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        malloc_trim(0); // memory freed by earlier runs must not be reused unseen
        if (FILE *f = std::fopen("/proc/self/clear_refs", "w")) { // the peak starts again from here
            std::fputs("5", f);
            std::fclose(f);
        }
        const double before = statusBytes("VmRSS");
        read();
        const double added = statusBytes("VmHWM") - before;
        if (write(fds[1], &added, sizeof added) != sizeof added)
            _exit(1);
        _exit(0);
    }
    double added = 0;
    if (::read(fds[0], &added, sizeof added) != sizeof added)
        added = 0;
    waitpid(child, nullptr, 0);
    close(fds[0]);
    close(fds[1]);
    return added;
}

void report(benchmark::State &state, const std::function<void()> &read, long items)
{
    const double fileBytes = double(QFile(dxfFile(state.range(0) != 0)).size());
    const double peak = peakBytes(read);
    state.counters["items"] = double(items);
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_per_file"] = peak / fileBytes;
}

void BM_DxfKalvora(benchmark::State &state)
{
    const bool full = state.range(0) != 0;
    long items = 0;
    for (auto _ : state) {
        TListHolder holder;
        items = readOurs(holder, full);
        benchmark::DoNotOptimize(items);
    }
    report(state, [full] { TListHolder holder; readOurs(holder, full); }, items);
}

void BM_DxfDxflib(benchmark::State &state)
{
    const bool full = state.range(0) != 0;
    long items = 0;
    for (auto _ : state) {
        items = readDxflib(full);
        benchmark::DoNotOptimize(items);
    }
    report(state, [full] { readDxflib(full); }, items);
}

void BM_StoredDrawingWriteAndRead(benchmark::State &state)
{
    TListHolder source;
    readOurs(source);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray stored = WriteComponentStream(source);
        TListHolder back;
        ReadComponentStream(stored, back, TComponentReadOptions{DrawingComponentClasses(), {}});
        bytes = stored.size();
        benchmark::DoNotOptimize(back.EntitiesTable.GetCount());
    }
    state.counters["stream_MB"] = double(bytes) / 1e6;
}

// Argument 0: the minimal file, 1: the full one.
BENCHMARK(BM_DxfKalvora)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfDxflib)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoredDrawingWriteAndRead)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv
