// The first search hit on a cold symbols page of a 3,000-symbol library (30 categories of 100
// symbols, 32 × 32 pictures) whose only hit lies in the last category, so the walk loads every
// panel; against the same library read in a plain loop: the INI parsed once with the foundation's
// INI reader and every button picture decoded with QImageReader. A third case measures the part of
// the page's time spent answering the panels' questions to the library reader.

#include "app/cad/tools/FraSymbolList.h"

#include "platform/ini/IniFiles.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace kv::test {
namespace {

constexpr int Categories = 30;
constexpr int SymbolsPerCategory = 100;

class TLibrary {
public:
    TLibrary()
    {
        qputenv("KALVORA_REGISTRY_USER", dir.filePath(QStringLiteral("registry.json")).toUtf8());
        QDir(dir.path()).mkpath(QStringLiteral("Symbols/Previews"));
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QString ini = QStringLiteral("[Symbol Categories]\r\n");
        QString groups = QStringLiteral("[Symbol Groups]\r\n");
        QString names;
        for (int c = 1; c <= Categories; ++c) {
            const QString cat = QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
            ini += cat + QStringLiteral("=Category %1\r\n").arg(c);
            names += QStringLiteral("[Symbol Names %1]\r\n").arg(cat);
            for (int g = 1; g <= 2; ++g)
                groups += QStringLiteral("%1-%2=Group %2\r\n").arg(cat).arg(g, 2, 10, QLatin1Char('0'));
            for (int n = 1; n <= SymbolsPerCategory; ++n) {
                const QString id = QStringLiteral("%1-%2-%3").arg(cat).arg(n <= 50 ? 1 : 2, 2, 10, QLatin1Char('0')).arg(n, 4, 10, QLatin1Char('0'));
                const bool hit = c == Categories && n == SymbolsPerCategory;
                names += id + QStringLiteral("_Sym.gif=") + (hit ? QStringLiteral("Needle") : QStringLiteral("Symbol %1 %2").arg(c).arg(n)) + QStringLiteral("\r\n");
                picture.save(dir.filePath(QStringLiteral("Symbols/Previews/%1_Sym.bmp").arg(id)), "BMP");
            }
        }
        QFile file(dir.filePath(QStringLiteral("Symbols/ZVR Standard Symbols 2010 - English.ini")));
        file.open(QIODevice::WriteOnly);
        file.write((ini + groups + names).toLatin1());
    }
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

TLibrary &library()
{
    static TLibrary l;
    return l;
}

void BM_FirstHitOnAColdSymbolsPage(benchmark::State &State)
{
    TLibrary &l = library();
    for (auto _ : State) {
        TFrameSymbolList page(nullptr, TLanguageIDType::ltEnglish, l.path());
        page.resize(230, 600);
        page.LoadCategories(false);
        const bool found = page.SearchNext(QStringLiteral("needle"));
        if (!found || page.CurrentSymbolCaption() != QStringLiteral("Needle"))
            State.SkipWithError("no hit");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FirstHitOnAColdSymbolsPage)->Unit(benchmark::kMillisecond);

// What the page must do at least: the library read once and every button's picture decoded.
void BM_PlainLibraryLoop(benchmark::State &State)
{
    TLibrary &l = library();
    const QString symbols = l.path() + QStringLiteral("/Symbols/");
    for (auto _ : State) {
        TMemIniFile ini(symbols + QStringLiteral("ZVR Standard Symbols 2010 - English.ini"));
        int hits = 0;
        qint64 pixels = 0;
        for (const QString &category : ini.ReadSectionValues(QStringLiteral("Symbol Categories"))) {
            const QString number = category.left(category.indexOf(u'='));
            for (const QString &line : ini.ReadSectionValues(QStringLiteral("Symbol Names ") + number)) {
                const int eq = line.indexOf(u'=');
                hits += line.mid(eq + 1).toUpper().contains(QStringLiteral("NEEDLE"));
                QImageReader reader(symbols + QStringLiteral("Previews/") + line.left(eq).chopped(4) + QStringLiteral(".bmp"));
                pixels += reader.read().width();
            }
        }
        if (hits != 1)
            State.SkipWithError("no hit");
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_PlainLibraryLoop)->Unit(benchmark::kMillisecond);

// The share of the library's reader in the page's walk: each panel asks it for its groups and
// its names, answered from the library the reader parsed once.
void BM_LibraryReadsOfThePanels(benchmark::State &State)
{
    const TSymbolLoader loader(TLanguageIDType::ltEnglish, library().path());
    for (auto _ : State) {
        qsizetype lines = 0;
        for (int c = 1; c <= Categories; ++c)
            lines += loader.ReadGroups(c).size() + loader.ReadSymbolNames(c).size();
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_LibraryReadsOfThePanels)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv::test

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
