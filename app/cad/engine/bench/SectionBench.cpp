// An A0 portrait section at 1:1100 over the benchmarks' floor of 5,000 patterned rooms, rendered at
// 600 dpi into a recorded picture and replayed into a PDF file, against a plain QPainter on
// QPdfWriter that fills the same device polygons with the same brushes (one doubled pattern image
// per pattern) and draws the same outlines. Both file sizes are reported beside the times.
#include "app/cad/engine/CADSections.h"
#include "app/cad/engine/bench/FloorScene.h"
#include "domain/drawings/PagePicture.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/SectionLayouts.h"
#include "domain/drawings/Sections.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace kv;
using namespace kv::bench;

constexpr int kResolution = 600;

class TPrinter600 : public ICAD_PrinterInfoPort {
public:
    int PrinterResolution() const override { return kResolution; }
    int ScreenPixelsPerInch() const override { return 96; }
};

struct TSectionScene {
    TSectionScene()
    {
        TScene &floor = Scene();
        floor.mappers.AddProxy(TReportDrawing::StaticClassInfo());
        floor.mappers.AddProxy(TSectionLayout::StaticClassInfo());
        floor.mappers.AddProxy(TSection::StaticClassInfo(), &TSectionList::StaticClassInfo());
        floor.mappers.AddProxy(TSectionLevelList::StaticClassInfo());
        CAD_SetPrinterInfoPort(&printer);
        // A0 in screen pixels at 96 ppi.
        paper = MakeOwned<TReportDrawing>(nullptr, 1);
        paper->SetWidth(3179);
        paper->SetHeight(4494);
        layout = MakeOwned<TSectionLayout>(nullptr, 2);
        section = MakeOwned<TSection>(nullptr, 3);
        section->SetReportDrawing(paper.get());
        section->SetSectionLayout(layout.get());
        section->SetScale(1100);
        section->SetLegendPlacment(TPlacement::plHidden);
        // The floor's top-left corner at the page's.
        const int w = int(NormRound(1100 * 3179 / 96.0 * 2.54)), h = int(NormRound(1100 * 4494 / 96.0 * 2.54));
        section->SetRect({int(kOrigin), int(kOrigin) + 45000, int(kOrigin) + w, int(kOrigin) + 45000 - h});
        width = int(std::trunc(CAD_SectionPaperWidth(section.get()) / 25.4 * kResolution));
        height = int(std::trunc(CAD_SectionPaperHeight(section.get()) / 25.4 * kResolution));
    }
    std::unique_ptr<QPdfWriter> writer(const QString &File) const
    {
        auto pdf = std::make_unique<QPdfWriter>(File);
        pdf->setResolution(kResolution);
        pdf->setPageSize(QPageSize(QSizeF(CAD_SectionPaperWidth(section.get()), CAD_SectionPaperHeight(section.get())), QPageSize::Millimeter));
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        return pdf;
    }
    TPrinter600 printer;
    TOwned<TReportDrawing> paper;
    TOwned<TSectionLayout> layout;
    TOwned<TSection> section;
    int width = 0, height = 0;
    QTemporaryDir folder;
};

TSectionScene &SectionScene()
{
    static TSectionScene scene;
    return scene;
}

void BM_SectionPictureToPdf(benchmark::State &State)
{
    TSectionScene &scene = SectionScene();
    const QString file = scene.folder.filePath(QStringLiteral("section.pdf"));
    for (auto _ : State) {
        TPagePicture picture;
        CAD_MakeSectionPicture(scene.section.get(), picture);
        const auto pdf = scene.writer(file);
        QPainter p(pdf.get());
        CAD_PlaySectionPicture(p, picture);
    }
    State.counters["pdf_bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_SectionPictureToPdf)->Unit(benchmark::kMillisecond);

// The breakdown of the above: recording the picture, and replaying a recorded one into the PDF.
void BM_SectionPictureRecordOnly(benchmark::State &State)
{
    TSectionScene &scene = SectionScene();
    for (auto _ : State) {
        TPagePicture picture;
        CAD_MakeSectionPicture(scene.section.get(), picture);
        benchmark::DoNotOptimize(picture.OperationCount());
    }
    TPagePicture picture;
    CAD_MakeSectionPicture(scene.section.get(), picture);
    State.counters["picture_operations"] = double(picture.OperationCount());
}
BENCHMARK(BM_SectionPictureRecordOnly)->Unit(benchmark::kMillisecond);

void BM_SectionPictureReplayOnly(benchmark::State &State)
{
    TSectionScene &scene = SectionScene();
    const QString file = scene.folder.filePath(QStringLiteral("replay.pdf"));
    TPagePicture picture;
    CAD_MakeSectionPicture(scene.section.get(), picture);
    for (auto _ : State) {
        const auto pdf = scene.writer(file);
        QPainter p(pdf.get());
        CAD_PlaySectionPicture(p, picture);
    }
}
BENCHMARK(BM_SectionPictureReplayOnly)->Unit(benchmark::kMillisecond);

// The same rooms in device pixels with the section transform, the same brushes: per room the
// even-odd fill of the bridged polygon and the outlines of the outer ring and the holes.
void paintPlain(QPainter &P)
{
    TScene &floor = Scene();
    const TRect r = SectionScene().section->GetRect();
    const double perUnit = double(kResolution) / 1100 / 2.54;
    const auto px = [&](const TCAD_XYRec &Pt) {
        return QPoint(int(NormRound((Pt.X - r.Left) * perUnit)), int(NormRound((r.Top - Pt.Y) * perUnit)));
    };
    std::vector<QBrush> brushes;
    for (const TOwned<TGrid> &grid : floor.patterns)
        brushes.emplace_back(CAD_SectionPattern(grid.get()));
    PaintRoomsPlain(P, brushes, px);
}

void BM_PlainPainterOnPdfWriter(benchmark::State &State)
{
    TSectionScene &scene = SectionScene();
    const QString file = scene.folder.filePath(QStringLiteral("plain.pdf"));
    for (auto _ : State) {
        const auto pdf = scene.writer(file);
        QPainter p(pdf.get());
        paintPlain(p);
    }
    State.counters["pdf_bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_PlainPainterOnPdfWriter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SectionScene();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
