/*
 * Binds ranges and selections to the client section of a fresh sheet, writes through them and
 * reads the result back from single cells, then draws cells into an image and inspects the pixels.
 * Rectangles exclude their right and bottom edges, so {1, 1, 3, 3} means columns and rows 1 and 2.
 * Several checks look at the position just past such an edge. A selection differs from a plain
 * range in these tests by reporting its changes to the grid it was built with, which a counting
 * stub plays here.
 */
#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLRanges.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace kv;

namespace {
// Counts selection reports only. The other callbacks are empty because the interface demands them,
// so nothing else can raise the number that the selection test compares.
struct SelectionSpy : IXLSheetUser {
    int Selections = 0;
    void InvalidateRect(TXLSector, const TXLRect &, bool) override {}
    void InvalidateSector(TXLSector) override {}
    void InvalidateAll() override {}
    void PrintAreaChanged() override {}
    void SelectionChanged(TXLSector) override { ++Selections; }
    void LinesChanged(TSet<TXLAxis>) override {}
    void LineSizeChanged(TXLAxis, bool, int) override {}
    void SectorChanged(TXLSector, const TXLRect &) override {}
    void SheetDestroying() override {}
    void EditedCellChanged(TXLCell *) override {}
    void UnionsChanged(bool) override {}
};

TXLSection &Client(TXLSheet &sheet) { return *sheet.Section(TXLSector::sClient); }
} // namespace

TEST(Range, ListValuesReachEveryPositionAndReadFromTheTopLeft)
{
    TXLSheet sheet;
    TXLProRange range;
    range.Bind(&Client(sheet), {1, 1, 3, 3});
    range.SetColor(clRed);
    range.SetHorzAlign(THorzAlign::haRight);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x) {
            EXPECT_EQ(sheet.GetCell(x, y)->Color(), clRed) << x << "," << y;
            EXPECT_EQ(sheet.GetCell(x, y)->HorzAlign(), THorzAlign::haRight);
        }
    // Column 3 is the exclusive right edge of the range and must keep the default colour.
    EXPECT_EQ(sheet.GetCell(3, 1)->Color(), clWindow);
    EXPECT_EQ(range.Color(), clRed);
    // A value stored once more is stored again (ranges carry their own values).
    range.SetHorzAlign(THorzAlign::haRight);
    EXPECT_EQ(range.HorzAlign(), THorzAlign::haRight);
}

TEST(Range, BordersReportOnlyUniformSides)
{
    TXLSheet sheet;
    TXLProRange range;
    range.Bind(&Client(sheet), {1, 1, 3, 3});
    range.SetSides({TXLSide::sLeft, TXLSide::sTop});
    EXPECT_TRUE(range.Sides().Contains(TXLSide::sLeft));
    EXPECT_TRUE(range.Sides().Contains(TXLSide::sTop));
    // Neighbouring cells share one border line: the left side of the range at column 1 is also the
    // right side of the cell in column 0.
    EXPECT_TRUE(sheet.GetCell(0, 1)->Sides().Contains(TXLSide::sRight));
    // One row's left edge of another width: the side is no longer uniform.
    Client(sheet).SetBorder({1, 2, 2, 3}, TXLSide::sLeft, EncodeBorder(2, clBlack));
    EXPECT_FALSE(range.Sides().Contains(TXLSide::sLeft));
}

TEST(Range, FontChangesOnlyTheChangedAttributes)
{
    TXLSheet sheet;
    TXLFont own;
    own.Name = QStringLiteral("Courier");
    sheet.GetCell(1, 0)->SetFont(own);
    TXLProRange range;
    range.Bind(&Client(sheet), {0, 0, 2, 2});
    // The edit starts from the font the range reports, so the two differ in the style alone.
    // SetFont must then pass on only the style, which is why the Courier cell keeps its name.
    TXLFont f = range.Font();
    f.Style |= 1; // bold only
    range.SetFont(f);
    EXPECT_EQ(sheet.FindCell(1, 0)->Font().Name, QStringLiteral("Courier"));
    EXPECT_EQ(sheet.FindCell(1, 0)->Font().Style & 1, 1);
    ASSERT_NE(sheet.FindCell(1, 1), nullptr); // created where none existed
    EXPECT_EQ(sheet.FindCell(1, 1)->Font().Style & 1, 1);
    EXPECT_EQ(sheet.FindCell(1, 1)->Font().Name, QStringLiteral("Arial"));
}

TEST(Range, ValueClassConvertsAndControlGroupFollows)
{
    TXLSheet sheet;
    sheet.SetCellValue(0, 0, QStringLiteral("7"));
    TXLProRange range;
    // The range covers a stored cell and an empty position. Setting the value class converts the
    // text 7 to the number 7.0 in the first and creates a cell of that class in the second.
    range.Bind(&Client(sheet), {0, 0, 2, 1});
    EXPECT_EQ(range.ValueClass(), &TXLCString::Class());
    EXPECT_EQ(range.GetValue().toString(), QStringLiteral("7"));
    range.SetValueClass(&TXLCDouble::Class());
    EXPECT_EQ(&sheet.FindCell(0, 0)->CellClass(), &TXLCDouble::Class());
    EXPECT_EQ(&sheet.FindCell(1, 0)->CellClass(), &TXLCDouble::Class());
    EXPECT_EQ(sheet.FindCell(0, 0)->AsFloat(), 7.0);
    range.SetFormat(QStringLiteral("0.00"));
    EXPECT_EQ(sheet.FindCell(1, 0)->Format(), QStringLiteral("0.00"));
    EXPECT_EQ(sheet.FindCell(0, 0)->DisplayText(), QStringLiteral("7.00"));
}

TEST(Range, HintGroupClearsHintsOfStoredCells)
{
    TXLSheet sheet;
    sheet.GetCell(0, 0)->SetHint(QStringLiteral("a"));
    sheet.GetCell(1, 1)->SetHint(QStringLiteral("b"));
    TXLProRange range;
    // This rectangle holds cell (0, 0) alone, so the hint at (1, 1) has to survive.
    range.Bind(&Client(sheet), {0, 0, 1, 1});
    range.SetHint(QString());
    EXPECT_TRUE(sheet.FindCell(0, 0)->Hint().isEmpty());
    EXPECT_EQ(sheet.FindCell(1, 1)->Hint(), QStringLiteral("b"));
}

TEST(Selection, MergeMergeRowsAndClearReportToTheGrid)
{
    TXLSheet sheet;
    SelectionSpy grid;
    TXLSelection sel(&grid);
    sel.Bind(&Client(sheet), {0, 0, 1, 1});
    EXPECT_FALSE(sel.Merge()); // a single cell
    sel.Bind(&Client(sheet), {0, 0, 3, 2});
    EXPECT_TRUE(sel.Merge());
    EXPECT_FALSE(sel.Merge()); // already exactly one union
    ASSERT_EQ(Client(sheet).Unions().size(), 1u);
    // Splits the 3 by 2 union into one union per row, each three columns wide and one row high.
    sel.MergeRows();
    ASSERT_EQ(Client(sheet).Unions().size(), 2u);
    EXPECT_EQ(Client(sheet).Unions()[0]->Rect(), (TXLRect{0, 0, 3, 1}));
    EXPECT_EQ(Client(sheet).Unions()[1]->Rect(), (TXLRect{0, 1, 3, 2}));
    sheet.SetCellValue(0, 0, 1);
    sheet.SetCellValue(4, 4, 2);
    // Columns and rows 0 to 3 are bound, which leaves the cell at (4, 4) just outside the
    // clearing.
    sel.Bind(&Client(sheet), {0, 0, 4, 4});
    sel.ClearCells();
    EXPECT_EQ(sheet.FindCell(0, 0), nullptr);
    EXPECT_NE(sheet.FindCell(4, 4), nullptr);
    sel.SetColor(clRed);
    // The two refused merges and the calls to Bind add nothing to this count.
    EXPECT_EQ(grid.Selections, 4); // merge, merge rows, clear, colour
}

TEST(CellDraw, TextAlignsByLayoutAndCheckBoxAndPictureDraw)
{
    TXLSheet sheet;
    QImage image(60, 20, QImage::Format_ARGB32);
    // Finds the leftmost and rightmost columns holding a dark pixel, one whose red part is below
    // 128. Both results stay at -1 when nothing was drawn, so a check for first >= 0 also proves
    // that there is ink.
    auto inkColumns = [&](int &first, int &last) {
        first = -1;
        last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qRed(image.pixel(x, y)) < 128) {
                    if (first < 0) first = x;
                    last = x;
                }
    };
    // Paints the cell over the whole image at zoom 100. The white fill comes first, since ink left
    // from the previous cell would falsify the scan.
    auto draw = [&](TXLCell *cell) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(cell->Font().ToQFont());
        p.setPen(Qt::black);
        cell->Draw(p, image.rect(), 100);
    };
    TXLCell *cell = sheet.GetCell(0, 0);
    cell->SetAsString(QStringLiteral("ab"));
    int first = 0, last = 0;
    draw(cell);
    inkColumns(first, last);
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 5);
    cell->SetHorzAlign(THorzAlign::haRight);
    draw(cell);
    inkColumns(first, last);
    // The image is 60 pixels wide, so right-aligned text has to end within columns 55 to 59.
    EXPECT_GT(last, 54);

    auto *flag = static_cast<TXLCBoolean *>(sheet.PutCell(1, 0, &TXLCBoolean::Class()));
    flag->SetFormat(QString());
    flag->SetVertAlign(TVertAlign::vaTop);
    flag->SetAsBoolean(true);
    draw(flag);
    inkColumns(first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 12); // 13 pixels at zoom 100

    auto *pic = static_cast<TXLCPicture *>(sheet.PutCell(2, 0, &TXLCPicture::Class()));
    QImage red(100, 50, QImage::Format_ARGB32);
    red.fill(Qt::black);
    pic->SetImage(red);
    pic->SetWrapMode(TWrapMode::wmEllipsis);
    pic->SetVertAlign(TVertAlign::vaTop);
    // Both lambdas capture the image by reference and therefore work on this new square one.
    image = QImage(50, 50, QImage::Format_ARGB32);
    draw(pic);
    // The 100 by 50 picture is scaled to the width of 50 and becomes 25 high. Aligned to the top
    // it fills rows 0 to 24, so row 24 is black and row 25 still white.
    EXPECT_EQ(qRed(image.pixel(49, 24)), 0);
    EXPECT_EQ(qRed(image.pixel(49, 25)), 255);
}
