// Printing a spreadsheet sheet page by page through the grid's section painting.

#include "app/calc/SheetPrinter.h"

#include "app/components/grid/XLPaint.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace kv::calc {

namespace {

// One section's part of a page: lines [First, Last) of each axis, drawn at Offset.
void paintPart(const TXLSheet &Sheet, TXLSector Sector, int FirstCol, int LastCol, int FirstRow, int LastRow,
               QPoint Offset, QPainter &Painter)
{
    const TXLSection *section = Sheet.Section(Sector);
    // A sheet without title rows or columns gives empty ranges here, so those parts of the page
    // are skipped.
    if (!section || LastCol <= FirstCol || LastRow <= FirstRow)
        return;
    // The sector picks the size lists: the column-title strip pairs client columns with title
    // rows, the row-title strip title columns with client rows.
    const bool clientCols = Sector == TXLSector::sClient || Sector == TXLSector::sCols;
    const bool clientRows = Sector == TXLSector::sClient || Sector == TXLSector::sRows;
    const TXLSizeList &cols = Sheet.SizeList(TXLAxis::sCols, clientCols);
    const TXLSizeList &rows = Sheet.SizeList(TXLAxis::sRows, clientRows);
    const int width = int(cols.Position(LastCol) - cols.Position(FirstCol));
    const int height = int(rows.Position(LastRow) - rows.Position(FirstRow));
    Painter.save();
    // Translating before clipping puts the clip in the part's own coordinates; save and restore
    // keep both from reaching the next part.
    Painter.translate(Offset);
    Painter.setClipRect(QRect(0, 0, width, height));
    TXLPaintInfo info;
    info.Painter = &Painter;
    info.FirstCol = FirstCol;
    // The paint info takes inclusive last lines, so the half-open range [0, 3) is passed as 0 to
    // 2.
    info.LastCol = LastCol - 1;
    info.FirstRow = FirstRow;
    info.LastRow = LastRow - 1;
    info.Limit = QPoint(width - 1, height - 1);
    info.ColSizes = &cols;
    info.RowSizes = &rows;
    info.VertLines = info.HorzLines = Sheet.PrintGridLines();
    info.HintMarkers = false;
    info.PaintBackground = [width, height](QPainter &P) { P.fillRect(QRect(0, 0, width, height), Qt::white); };
    CollectVisibleUnions(*section, info);
    PaintSection(*section, info);
    Painter.restore();
}

int titleSize(const TXLSheet &Sheet, TXLAxis Axis)
{
    // The position of the line after the last title equals the summed size of all titles.
    return int(Sheet.SizeList(Axis, false).Position(Sheet.TitleCount(Axis)));
}

} // namespace

std::vector<TXLRect> SheetPrintPages(const TXLSheet &Sheet)
{
    const std::vector<int> across = Sheet.PrintBreaks(TXLAxis::sCols);
    const std::vector<int> down = Sheet.PrintBreaks(TXLAxis::sRows);
    std::vector<TXLRect> pages;
    pages.reserve(across.size() * down.size());
    // Each break is the exclusive end of one page and the start of the next. Column breaks {4, 9}
    // with row break {20} give columns 0-3, then 4-8, both with rows 0-19. Rows run in the inner
    // loop, so pages go down before across; an axis without breaks yields no pages.
    for (std::size_t c = 0; c < across.size(); ++c)
        for (std::size_t r = 0; r < down.size(); ++r)
            pages.push_back({c == 0 ? 0 : across[c - 1], r == 0 ? 0 : down[r - 1], across[c], down[r]});
    return pages;
}

QSize SheetPageSize(const TXLSheet &Sheet, const TXLRect &Page)
{
    const TXLSizeList &cols = Sheet.SizeList(TXLAxis::sCols, true);
    const TXLSizeList &rows = Sheet.SizeList(TXLAxis::sRows, true);
    // The title size is added to every page because PaintSheetPage repeats the titles on each one.
    return {titleSize(Sheet, TXLAxis::sCols) + int(cols.Position(Page.Right) - cols.Position(Page.Left)),
            titleSize(Sheet, TXLAxis::sRows) + int(rows.Position(Page.Bottom) - rows.Position(Page.Top))};
}

void PaintSheetPage(const TXLSheet &Sheet, const TXLRect &Page, QPainter &Painter)
{
    const int titleCols = Sheet.TitleCount(TXLAxis::sCols), titleRows = Sheet.TitleCount(TXLAxis::sRows);
    // The client cells start right below and beside the titles; the two title strips use the same
    // offsets and so stay aligned with them.
    const QPoint cells(titleSize(Sheet, TXLAxis::sCols), titleSize(Sheet, TXLAxis::sRows));
    paintPart(Sheet, TXLSector::sTitle, 0, titleCols, 0, titleRows, QPoint(0, 0), Painter);
    paintPart(Sheet, TXLSector::sCols, Page.Left, Page.Right, 0, titleRows, QPoint(cells.x(), 0), Painter);
    paintPart(Sheet, TXLSector::sRows, 0, titleCols, Page.Top, Page.Bottom, QPoint(0, cells.y()), Painter);
    paintPart(Sheet, TXLSector::sClient, Page.Left, Page.Right, Page.Top, Page.Bottom, cells, Painter);
}

bool PrintSheet(const TXLSheet &Sheet, QPrinter &Printer)
{
    QPainter painter;
    if (!painter.begin(&Printer))
        return false;
    const QRectF area = Printer.pageRect(QPrinter::DevicePixel);
    // Sheet sizes count as pixels at 96 per inch, so a 600 dpi printer gets a factor of 6.25.
    const double dots = Printer.resolution() / 96.0;
    bool first = true;
    for (const TXLRect &page : SheetPrintPages(Sheet)) {
        // The painter's begin already opens the first page, so a new one is requested only between
        // pages.
        if (!first)
            Printer.newPage();
        first = false;
        const QSize size = SheetPageSize(Sheet, page);
        double scale = dots;
        // A page too large for the paper is shrunk by one factor for both axes, never enlarged. A
        // width of 1000 at 6.25 needs 6250 dots; with 4800 available the factor drops to 4.8. The
        // size check avoids dividing by zero.
        if (size.width() > 0 && size.height() > 0)
            scale = std::min({dots, area.width() / size.width(), area.height() / size.height()});
        painter.save();
        painter.scale(scale, scale);
        PaintSheetPage(Sheet, page, painter);
        painter.restore();
    }
    return painter.end();
}

} // namespace kv::calc
