// Section painting per frame while scrolling, against a bare QPainter loop that draws the same
// visible texts and grid lines; and the same frames on a sheet a hundred times as long.
#include "app/components/grid/XLPaint.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

using namespace kv;

namespace {

constexpr int kCols = 100;
constexpr int kFilledRows = 1000;
constexpr int kSteps = 100;
const QSize kFrame(1024, 600);

// Mixed cells: texts, numbers with formats, dates, check boxes; some colours, frames, hints and
// unions. Rows [first, first + kFilledRows) are filled.
void Fill(TXLSheet &sheet, int rows, int first)
{
    sheet.SetColCount(kCols);
    sheet.SetRowCount(rows);
    // The fixed seed gives each sheet the same series of random numbers, so runs can be compared.
    std::mt19937 rng(11);
    TXLSection &client = *sheet.Section(TXLSector::sClient);
    for (int row = first; row < first + kFilledRows; ++row) {
        if (row % 17 == 0)
            sheet.SetLineSize(row, TXLAxis::sRows, 22);
        for (int col = 0; col < kCols; ++col) {
            // The kind depends on the sum of row and column, so it shifts by one column per row
            // and a frame shows all six kinds wherever it starts.
            switch ((row + col) % 6) {
            case 0: sheet.GetCell(col, row)->SetAsString(QStringLiteral("Room %1").arg(row * kCols + col)); break;
            case 1: sheet.PutCell(col, row, &TXLCInteger::Class())->SetAsInteger(int(rng() % 100000)); break;
            case 2: {
                TXLCell *c = sheet.PutCell(col, row, &TXLCDouble::Class());
                c->SetFormat(QStringLiteral("#,##0.00"));
                c->SetAsFloat(double(rng() % 1000000) / 100);
                break;
            }
            case 3: sheet.PutCell(col, row, &TXLCDateTime::Class())->SetAsDateTime(40000 + rng() % 3000); break;
            case 4: sheet.PutCell(col, row, &TXLCBoolean::Class())->SetAsBoolean(rng() % 2); break;
            default: sheet.GetCell(col, row)->SetAsString(QStringLiteral("Floor cleaning, weekly")); break;
            }
        }
        // The extras come after the row's cells are in place, because putting a cell of another
        // class later could undo them. The columns wander with the row: row 105 colours column 5.
        if (row % 5 == 0)
            sheet.GetCell(row % kCols, row)->SetColor(0x00C0FFFF);
        if (row % 7 == 0)
            sheet.GetCell((row * 3) % kCols, row)->SetFrame(TXLFrame::frFlatUp);
        if (row % 11 == 0)
            sheet.GetCell((row * 5) % kCols, row)->SetHint(QStringLiteral("note"));
    }
    // Each union spans columns 4 to 6 and three rows. With a step of 13 they never overlap, and
    // the last one starts 988 rows after first, so it ends within the filled rows.
    for (int row = first; row + 1 < first + kFilledRows; row += 13)
        client.Merge({4, row, 6, row + 2});
}

// Both ends are inclusive and count a line that is only partly in the frame.
struct TFrameRange {
    int LastCol = 0, LastRow = 0;
};

// Adds up line sizes from column 0 and from firstRow until the next line would reach the frame's
// edge. That line is still part of the result. If all columns were 60 wide, 17 of them would take
// 1020 of the 1024 pixels, so LastCol would be 17. The last line of the sheet is the upper limit
// on both axes.
TFrameRange VisibleFrom(const TXLSheet &sheet, int firstRow)
{
    TFrameRange r;
    const TXLSizeList &cols = sheet.SizeList(TXLAxis::sCols, true);
    const TXLSizeList &rows = sheet.SizeList(TXLAxis::sRows, true);
    std::int64_t x = 0, y = 0;
    for (r.LastCol = 0; r.LastCol < kCols - 1 && x + cols.GetValue(r.LastCol) < kFrame.width(); ++r.LastCol)
        x += cols.GetValue(r.LastCol);
    for (r.LastRow = firstRow; r.LastRow < sheet.RowCount() - 1 && y + rows.GetValue(r.LastRow) < kFrame.height();
         ++r.LastRow)
        y += rows.GetValue(r.LastRow);
    return r;
}

// One iteration paints kSteps frames, each starting one row further down. Sheet, image and palette
// are made once outside the timing, while working out the visible range is timed, as it is in the
// bare loop.
void PaintFrames(benchmark::State &state, int rows, int first)
{
    TXLSheet sheet;
    Fill(sheet, rows, first);
    QImage image(kFrame, QImage::Format_RGB32);
    const TXLSection &section = *sheet.Section(TXLSector::sClient);
    const QPalette palette;
    for (auto _ : state) {
        for (int step = 0; step < kSteps; ++step) {
            // The painter lives for one step only, since an image can have just one active painter
            // at a time.
            QPainter painter(&image);
            TXLPaintInfo info;
            info.Painter = &painter;
            info.FirstRow = first + step;
            const TFrameRange range = VisibleFrom(sheet, info.FirstRow);
            info.LastCol = range.LastCol;
            info.LastRow = range.LastRow;
            // The limit is the last pixel inside the frame, here 1023 and 599.
            info.Limit = QPoint(kFrame.width() - 1, kFrame.height() - 1);
            info.ColSizes = &sheet.SizeList(TXLAxis::sCols, true);
            info.RowSizes = &sheet.SizeList(TXLAxis::sRows, true);
            info.Palette = palette;
            info.PaintBackground = [&](QPainter &p) { p.fillRect(image.rect(), Qt::white); };
            // The unions are collected once the visible range is set and before the painting that
            // uses the same info.
            CollectVisibleUnions(section, info);
            PaintSection(section, info);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    // An inverted rate is elapsed seconds divided by the value. As the value is the number of
    // frames times 1e-6, the result is microseconds per frame: 10 iterations in 2 s are 1000
    // frames, so 2000.
    state.counters["frame_us"] =
        benchmark::Counter(double(state.iterations()) * kSteps * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PaintSection_1000Rows(benchmark::State &state) { PaintFrames(state, kFilledRows, 0); }
// Only the last 1000 rows hold cells and the scrolling starts at row 99000, so each frame paints
// filled rows at the far end of the line lists.
void BM_PaintSection_100000Rows(benchmark::State &state) { PaintFrames(state, 100000, 100000 - kFilledRows); }

// The same visible texts and lines drawn straight, texts taken ready-made.
void BM_BareQPainterLoop(benchmark::State &state)
{
    TXLSheet sheet;
    Fill(sheet, kFilledRows, 0);
    // Indexed by row * kCols + column, so row 2, column 5 is entry 205. The texts are fetched
    // before the loop, which keeps formatting out of the timing.
    std::vector<QString> texts(size_t(kFilledRows) * kCols);
    for (int row = 0; row < kFilledRows; ++row)
        for (int col = 0; col < kCols; ++col)
            if (const TXLCell *c = sheet.FindCell(col, row))
                texts[size_t(row) * kCols + size_t(col)] = c->DisplayText();
    QImage image(kFrame, QImage::Format_RGB32);
    const TXLSizeList &colSizes = sheet.SizeList(TXLAxis::sCols, true);
    const TXLSizeList &rowSizes = sheet.SizeList(TXLAxis::sRows, true);
    const QFont font = TXLFont().ToQFont();
    for (auto _ : state) {
        for (int step = 0; step < kSteps; ++step) {
            QPainter painter(&image);
            painter.fillRect(image.rect(), Qt::white);
            painter.setFont(font);
            const TFrameRange range = VisibleFrom(sheet, step);
            int y = 0;
            for (int row = step; row <= range.LastRow; ++row) {
                const int h = rowSizes.GetValue(row);
                int x = 0;
                for (int col = 0; col <= range.LastCol; ++col) {
                    const int w = colSizes.GetValue(col);
                    // The last pixel column and row of the cell are left out of the text box,
                    // because the grid lines go there.
                    painter.drawText(QRect(x, y, w - 1, h - 1), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                                     texts[size_t(row) * kCols + size_t(col)]);
                    painter.fillRect(QRect(x + w - 1, y, 1, h), Qt::lightGray);
                    x += w;
                }
                // By now x is the width of all columns drawn, so one fill draws the line under the
                // whole row.
                painter.fillRect(QRect(0, y + h - 1, x, 1), Qt::lightGray);
                y += h;
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["frame_us"] =
        benchmark::Counter(double(state.iterations()) * kSteps * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_BareQPainterLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSection_1000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSection_100000Rows)->Unit(benchmark::kMillisecond);

} // namespace

// Text drawing needs the fonts of a GUI application.
int main(int argc, char **argv)
{
    // This must come before the application object, which picks its platform plugin when
    // constructed. A value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is shown the program name alone, so the command line options stay untouched for the
    // benchmark library. Qt keeps a reference to this variable, so it has to outlive app.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
