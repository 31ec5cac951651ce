// The evaluation scan and the customer-information clean-up with nothing new: 20 FTP targets of
// 500 inspection files each (every one naming its customer-information file on line 9) and one
// customer-information file per target, beside a plain loop that lists the same folders, reads
// each file's modification time and the first 30 lines of each inspection file.
#include "quality/exchange/HandPCManeger.h"
#include "quality/exchange/InspectionFile.h"
#include "quality/exchange/WinCEData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace kv {
namespace {

constexpr int kTargets = 20;
constexpr int kFiles = 500;

// Writes the whole test tree once, in the constructor: 20 folders, each with 500 inspection files
// and one customer-information file, 10,020 files together. The temporary directory goes when the
// object does.
struct TScanSetup {
    TScanSetup()
    {
        for (int t = 0; t < kTargets; ++t) {
            const QString folder = Dir.filePath(QStringLiteral("target%1").arg(t));
            QDir().mkpath(folder);
            Folders << folder;
            TExchangeFileLines lines;
            // Index 9 is the tenth line, so the name lies within the first 30 lines that the plain
            // loop reads. With "[End]" each file has 41 lines.
            for (int i = 0; i < 40; ++i)
                lines.AddRaw(i == 9 ? QStringLiteral("CustomerInfoFilename = CustomerInfoC-1-1.CINFO")
                                    : QStringLiteral("Key%1 = 0,0,0,0,0,0,0,0").arg(i));
            lines.AddRaw(QStringLiteral("[End]"));
            // Both %1 marks take the same number, so i = 7 gives "Insp7#U7.dat".
            for (int i = 0; i < kFiles; ++i)
                lines.SaveTo(QDir(folder).filePath(QStringLiteral("Insp%1#U%1.dat").arg(i)));
            // Opening for writing is enough to create the file; it stays empty.
            QFile info(QDir(folder).filePath(QStringLiteral("CustomerInfoC-1-1.CINFO")));
            info.open(QIODevice::WriteOnly);
        }
    }
    std::unique_ptr<THandPCManeger> Manager() const
    {
        std::vector<std::unique_ptr<TWinCEData>> targets;
        for (int t = 0; t < kTargets; ++t) {
            TSyncTargetSettings s;
            // Padded to two digits, T00 to T19, so that the names sort in the order of the
            // folders.
            s.Name = QStringLiteral("T%1").arg(t, 2, 10, QLatin1Char('0'));
            s.Kind = TSyncPathType::sptFTPSyncFolderDB;
            s.LocalFolder = Folders[t] + QLatin1Char('/');
            targets.push_back(std::make_unique<TWinCEData>(s));
        }
        auto m = std::make_unique<THandPCManeger>(std::move(targets), nullptr);
        m->SetDataPath(QStringLiteral("/data"));
        return m;
    }
    QTemporaryDir Dir;
    QStringList Folders;
};

TScanSetup &setup()
{
    // Built at the first call and shared by both benchmarks, so they scan the same files and
    // repeated calls write nothing again.
    static TScanSetup made;
    return made;
}

void BM_EvaluateAndWithdrawNothingNew(benchmark::State &State)
{
    // Made before the loop, so building the targets is not timed; one manager serves all passes.
    auto manager = setup().Manager();
    for (auto _ : State) {
        benchmark::DoNotOptimize(manager->EvaluateInspectionFiles(nullptr));
        manager->WithdrawUnusedCustomerInfoFiles();
    }
    // 20 * 500 = 10,000 items a pass; the 20 customer-information files are not counted.
    State.SetItemsProcessed(State.iterations() * kTargets * kFiles);
}
BENCHMARK(BM_EvaluateAndWithdrawNothingNew)->Unit(benchmark::kMillisecond);

void BM_PlainListTimesAndFirstLines(benchmark::State &State)
{
    const QStringList folders = setup().Folders;
    for (auto _ : State) {
        qint64 sum = 0;
        for (const QString &folder : folders)
            for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Unsorted)) {
                const QString path = QDir(folder).filePath(name);
                // Feeding times and line lengths into one sum that is handed to DoNotOptimize
                // keeps the compiler from dropping the reads.
                sum += QFileInfo(path).lastModified().toMSecsSinceEpoch();
                // The customer-information file gives its time only and is not opened.
                if (!name.startsWith(QLatin1String("Insp")))
                    continue;
                QFile f(path);
                f.open(QIODevice::ReadOnly);
                for (int i = 0; i < 30 && !f.atEnd(); ++i)
                    sum += f.readLine().size();
            }
        benchmark::DoNotOptimize(sum);
    }
    State.SetItemsProcessed(State.iterations() * kTargets * kFiles);
}
BENCHMARK(BM_PlainListTimesAndFirstLines)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv
