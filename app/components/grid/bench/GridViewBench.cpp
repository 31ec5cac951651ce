// Painting the grid's client view per scroll step against a bare QPainter loop that draws the
// same visible texts, and a 100 000-row sheet against a 1 000-row one.
#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLGrid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace kv;

namespace {
constexpr int kCols = 100, kFilledCols = 20, kSteps = 100;
constexpr int kWidth = 800, kHeight = 600;


// Mixed cells: texts, integers, formatted doubles and Booleans with a format.
void Fill(TXLSheet &sheet, int rows, int filledCols)
{
    sheet.BeginUpdate();
    sheet.SetColCount(kCols);
    sheet.SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < filledCols; ++c) {
            // Texts of the same lengths on every sheet, whatever its row count.
            const int v = r % 1000;
            switch ((r + c) % 4) {
            case 0: sheet.SetCellValue(c, r, QStringLiteral("Room %1").arg(v)); break;
            case 1:
                sheet.PutCell(c, r, &TXLCInteger::Class());
                sheet.SetCellValue(c, r, v * 7 + c);
                break;
            case 2: {
                TXLCell *cell = sheet.PutCell(c, r, &TXLCDouble::Class());
                cell->SetFormat(QStringLiteral("#,##0.00"));
                cell->SetAsFloat(v * 1.25 + c);
                break;
            }
            default: {
                TXLCell *cell = sheet.PutCell(c, r, &TXLCBoolean::Class());
                cell->SetFormat(QStringLiteral("Yes;No"));
                cell->SetAsBoolean(r % 2);
                break;
            }
            }
        }
    sheet.EndUpdate();
}

struct TScene {
    explicit TScene(int rows, int filledCols)
    {
        Fill(sheet, rows, filledCols);
        grid = std::make_unique<TXLGrid>();
        grid->resize(kWidth, kHeight);
        grid->SetSheet(&sheet);
        grid->show();
        QApplication::processEvents();
        // One round over every scroll position first, so each frame finds its texts formatted.
        TXLView *client = grid->ClientView();
        for (int step = 0; step < kSteps; ++step) {
            client->ScrollTo(0, Position(step));
            client->repaint();
        }
    }
    // The origin of a scroll step: the steps spread over the whole sheet.
    int Position(int step) const
    {
        const TXLView *client = grid->ClientView();
        const int range = std::max(1, client->Extent().height() - client->height());
        return int(std::int64_t(range) * (step % kSteps) / kSteps);
    }
    TXLSheet sheet;
    std::unique_ptr<TXLGrid> grid;
};

// The scenes live until main ends, while the application still exists.
std::map<int, std::unique_ptr<TScene>> &Scenes()
{
    static std::map<int, std::unique_ptr<TScene>> scenes;
    return scenes;
}

TScene &SceneOf(int rows, int filledCols)
{
    auto &scene = Scenes()[rows];
    if (!scene)
        scene = std::make_unique<TScene>(rows, filledCols);
    return *scene;
}

void RunFrames(benchmark::State &state, TScene &scene)
{
    TXLView *client = scene.grid->ClientView();
    int step = 0;
    for (auto _ : state) {
        client->ScrollTo(0, scene.Position(step++));
        client->repaint();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GridFrame1000Rows(benchmark::State &state)
{
    RunFrames(state, SceneOf(1000, kCols));
}
BENCHMARK(BM_GridFrame1000Rows)->Unit(benchmark::kMicrosecond);

void BM_GridFrame100000Rows(benchmark::State &state)
{
    // Only the columns a frame shows hold cells; the rest of the row is never visited.
    RunFrames(state, SceneOf(100000, kFilledCols));
}
BENCHMARK(BM_GridFrame100000Rows)->Unit(benchmark::kMicrosecond);

// The same visible texts, with a background and grid lines, into an image of the view's size.
void BM_BareQPainterFrame(benchmark::State &state)
{
    TScene &scene = SceneOf(1000, kCols);
    TXLView *client = scene.grid->ClientView();
    QImage image(client->size(), QImage::Format_ARGB32_Premultiplied);
    const int visibleRows = client->height() / 15 + 2, visibleCols = client->width() / 60 + 2;
    const QFont font = TXLFont().ToQFont();
    int step = 0;
    for (auto _ : state) {
        const int firstRow = (step++ % kSteps) * (1000 - visibleRows) / kSteps;
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        p.setFont(font);
        p.setPen(QColor(0xF0, 0xF0, 0xF0));
        for (int c = 0; c <= visibleCols; ++c)
            p.drawLine(c * 60 - 1, 0, c * 60 - 1, image.height());
        for (int r = 0; r <= visibleRows; ++r)
            p.drawLine(0, r * 15 - 1, image.width(), r * 15 - 1);
        p.setPen(Qt::black);
        for (int r = 0; r < visibleRows; ++r)
            for (int c = 0; c < visibleCols; ++c) {
                const TXLCell *cell = scene.sheet.FindCell(c, firstRow + r);
                if (cell)
                    p.drawText(QRect(c * 60, r * 15, 59, 14), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                               cell->DisplayText());
            }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareQPainterFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Scenes().clear();
    return 0;
}
