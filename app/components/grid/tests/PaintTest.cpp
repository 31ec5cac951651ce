// Section painting: rendered into a QImage at zoom 100 and probed on pixels that no text covers;
// the rectangle helpers of redrawing.
#include "app/components/grid/XLPaint.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace kv;

namespace {

std::string Text(const TXLRect &r)
{
    return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom) + ")";
}

// Turns a TXLRect, whose right and bottom are exclusive, into a region; an empty one adds nothing
// to the union.
QRegion RegionOf(const TXLRect &r) { return r.IsEmpty() ? QRegion() : QRegion(ToQRect(r)); }

TEST(XorRects, DisjointPiecesWhoseUnionIsTheRegionXor)
{
    // The fixed seed repeats the same pairs on each run of a build, so a failing round can be
    // found again by its number.
    std::mt19937 rng(20261215);
    // Small ranges make the pairs overlap, nest, touch and lie apart often. Sizes start at 1, so
    // neither input is empty.
    std::uniform_int_distribution<int> coord(-6, 12), size(1, 9);
    auto randomRect = [&] {
        const int l = coord(rng), t = coord(rng);
        return TXLRect{l, t, l + size(rng), t + size(rng)};
    };
    for (int round = 0; round < 20000; ++round) {
        const TXLRect a = randomRect(), b = randomRect();
        const auto pieces = XorRects(a, b);
        QRegion united;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const TXLRect &p = pieces[i];
            if (p.IsEmpty()) {
                // XorRects returns a fixed number of pieces and fills up with empty ones, which
                // callers may compare with TXLRect{}.
                EXPECT_EQ(p, TXLRect{}) << "empty pieces are all zero";
                continue;
            }
            // Comparing with the later pieces is enough, since each pair is then met once.
            for (size_t j = i + 1; j < pieces.size(); ++j)
                ASSERT_FALSE(!pieces[j].IsEmpty() && p.Intersects(pieces[j]))
                    << "round " << round << ": pieces " << i << " and " << j << " overlap for " << Text(a)
                    << " and " << Text(b);
            united += RegionOf(p);
        }
        // QRegion gives the expected area independently. Together with the overlap check this
        // shows that each changed cell lies in exactly one piece; a union alone would hide a
        // doubled one.
        const QRegion expected = RegionOf(a).xored(RegionOf(b));
        ASSERT_EQ(united, expected) << "round " << round << ": " << Text(a) << " and " << Text(b);
    }
}

TEST(XorRects, SeparateSelectionsAreReturnedAsTheyAre)
{
    // The two share the edge at 2, but right is exclusive, so no cell belongs to both and neither
    // needs splitting.
    const TXLRect a{0, 0, 2, 2}, b{2, 0, 4, 2};
    const auto pieces = XorRects(a, b);
    EXPECT_EQ(pieces[0], a);
    EXPECT_EQ(pieces[1], b);
    EXPECT_EQ(pieces[2], TXLRect{});
    EXPECT_EQ(pieces[3], TXLRect{});
}

TEST(SpanRect, CornersInAnyOrderBothIncluded)
{
    // Left and top are the smaller coordinates, right and bottom the larger ones plus 1: 3 + 1 = 4
    // and 4 + 1 = 5. A single point thus spans one cell.
    EXPECT_EQ(SpanRect({3, 1}, {1, 4}), (TXLRect{1, 1, 4, 5}));
    EXPECT_EQ(SpanRect({2, 2}, {2, 2}), (TXLRect{2, 2, 3, 3}));
}

// --- Section painting ----------------------------------------------------------------------------

// Colours chosen apart, so that a probe tells which step painted a pixel.
const QColor kBackground(255, 255, 255);
const QColor kLines(200, 200, 200);  // clBtnFace, the client's lines colour
const QColor kLight(0, 255, 0);      // button highlight
const QColor kMidlight(0, 128, 0);   // 3-D light
const QColor kDark(0, 0, 255);       // button shadow
const QColor kShadow(0, 0, 128);     // 3-D dark shadow
const QColor kText(0, 0, 0);

// Gives the roles behind lines, frames and text the colours above, so that the results do not
// depend on the desktop's palette.
QPalette ProbePalette()
{
    QPalette p;
    p.setColor(QPalette::Base, kBackground);
    p.setColor(QPalette::Button, kLines);
    p.setColor(QPalette::Light, kLight);
    p.setColor(QPalette::Midlight, kMidlight);
    p.setColor(QPalette::Dark, kDark);
    p.setColor(QPalette::Shadow, kShadow);
    p.setColor(QPalette::Text, kText);
    return p;
}

// A 5 × 5 client of 60 × 15 cells (the sheet's defaults) and a font of full blocks 20 pixels high.
class SectionPaint : public ::testing::Test {
protected:
    TXLCell *TextCell(int col, int row, TXLFrame frame)
    {
        TXLCell *cell = sheet.GetCell(col, row);
        cell->SetLayout({THorzAlign::haLeft, TVertAlign::vaTop, 0, TWrapMode::wmClip});
        TXLFont font;
        font.Name = QStringLiteral("DejaVu Sans");
        font.Height = -20;
        cell->SetFont(font);
        // Twelve blocks are wider than the cell and 20 pixels are higher than its 15, so the text
        // fills all the room it gets. Where it stops is therefore the clipping of the painter and
        // not the end of the text.
        cell->SetAsString(QString(12, QChar(0x2588)));
        cell->SetFrame(frame);
        return cell;
    }

    // Paints one section of the sheet into a fresh image with common settings; tweak may change
    // them before anything is collected or painted. The image is larger than the 300 × 75 pixels
    // of the client, so its right and bottom edges show as well.
    QImage Render(TXLSector sector = TXLSector::sClient, const std::function<void(TXLPaintInfo &)> &tweak = {})
    {
        QImage image(320, 90, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        // Without antialiasing a text pixel has exactly the text colour, and the probes can
        // compare for equality.
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        const TXLSection &section = *sheet.Section(sector);
        TXLPaintInfo info;
        info.Painter = &painter;
        info.LastCol = section.ColCount() - 1;
        info.LastRow = section.RowCount() - 1;
        // The limit is the last pixel to paint and not the size, hence 319 and 89.
        info.Limit = QPoint(image.width() - 1, image.height() - 1);
        // The client shares its column sizes with the column titles and its row sizes with the row
        // titles; the flag picks that list instead of the one for the title lines themselves.
        info.ColSizes = &sheet.SizeList(TXLAxis::sCols, sector == TXLSector::sClient || sector == TXLSector::sCols);
        info.RowSizes = &sheet.SizeList(TXLAxis::sRows, sector == TXLSector::sClient || sector == TXLSector::sRows);
        info.Palette = ProbePalette();
        info.PaintBackground = [](QPainter &p) { p.fillRect(QRect(0, 0, 320, 90), kBackground); };
        if (tweak)
            tweak(info);
        // Has to run after the last column and row are set and before PaintSection, which relies
        // on the collected unions to leave out their inner lines.
        CollectVisibleUnions(section, info);
        PaintSection(section, info);
        return image;
    }

    static QColor At(const QImage &image, int x, int y) { return image.pixelColor(x, y); }

    TXLSheet sheet;
};

TEST_F(SectionPaint, GridLinesAfterEachColumnUnlessTheyWouldNotShow)
{
    const QImage plain = Render();
    // A line takes the last pixel of its column or row: the first column covers x 0 … 59, so its
    // line is at 59, and the first row's is at 14.
    for (int x : {59, 119, 179, 239, 299})
        EXPECT_EQ(At(plain, x, 5), kLines) << x;
    for (int y : {14, 29, 44, 59, 74})
        EXPECT_EQ(At(plain, 30, y), kLines) << y;
    EXPECT_EQ(At(plain, 30, 5), kBackground);
    const QImage noHorz = Render(TXLSector::sClient, [](TXLPaintInfo &i) { i.HorzLines = false; });
    EXPECT_EQ(At(noHorz, 30, 14), kBackground);
    EXPECT_EQ(At(noHorz, 59, 5), kLines);

    const QImage small = Render(TXLSector::sClient, [](TXLPaintInfo &i) { i.Zoom = 25; });
    EXPECT_EQ(At(small, 59, 5), kBackground);
    EXPECT_EQ(At(small, 30, 14), kBackground);
    sheet.BaseClientStyle().SetLinesColor(clWindow);
    const QImage same = Render();
    EXPECT_EQ(At(same, 59, 5), kBackground);
    EXPECT_EQ(At(same, 30, 14), kBackground);
}

TEST_F(SectionPaint, TextKeepsInsideTheFrameEdges)
{
    TextCell(1, 0, TXLFrame::frFlatUp);   // x 60 … 119, y 0 … 14
    TextCell(1, 2, TXLFrame::frDeepDown); // y 30 … 44
    TextCell(3, 0, TXLFrame::frNone);     // x 180 … 239
    const QImage image = Render();
    // Flat up: one raised ring, text from the next pixel on.
    EXPECT_EQ(At(image, 60, 8), kLight);
    EXPECT_EQ(At(image, 61, 8), kText);
    EXPECT_EQ(At(image, 118, 8), kText);
    EXPECT_EQ(At(image, 119, 8), kDark);
    EXPECT_EQ(At(image, 90, 14), kDark);
    // Deep down: two sunken rings, text two pixels inside.
    EXPECT_EQ(At(image, 60, 38), kShadow);
    EXPECT_EQ(At(image, 61, 38), kDark);
    EXPECT_EQ(At(image, 62, 38), kText);
    EXPECT_EQ(At(image, 117, 38), kText);
    EXPECT_EQ(At(image, 118, 38), kMidlight);
    EXPECT_EQ(At(image, 119, 38), kLight);
    // No frame: the text stops before the grid line.
    EXPECT_EQ(At(image, 180, 8), kText);
    EXPECT_EQ(At(image, 238, 8), kText);
    // A framed cell paints over its grid line, as x 119 shows above; a cell without a frame leaves
    // that pixel to the line.
    EXPECT_EQ(At(image, 239, 8), kLines);
}

TEST_F(SectionPaint, HintMarkerIsARedTriangleAtTheTopRight)
{
    sheet.GetCell(2, 1)->SetHint(QStringLiteral("note")); // x 120 … 179, y 15 … 29
    const QImage image = Render();
    const QColor red(255, 0, 0);
    // The triangle has sides of five pixels, along the top from x 175 to 179 and down the right
    // edge from y 15 to 19. The second list probes just past its ends and below the slanted side.
    for (const QPoint p : {QPoint(175, 15), QPoint(179, 15), QPoint(179, 19), QPoint(178, 16), QPoint(177, 15)})
        EXPECT_EQ(At(image, p.x(), p.y()), red) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(174, 15), QPoint(175, 17), QPoint(179, 20), QPoint(176, 19)})
        EXPECT_NE(At(image, p.x(), p.y()), red) << p.x() << "," << p.y();
    const QImage off = Render(TXLSector::sClient, [](TXLPaintInfo &i) { i.HintMarkers = false; });
    EXPECT_NE(At(off, 179, 15), red);
}

TEST_F(SectionPaint, BorderLinesInTheClientOnly)
{
    const std::int32_t red = EncodeBorder(1, clRed);
    // A top or left border is painted on the grid line of the neighbour before it: the top of row
    // 2 is on y 29, the last line of row 1. The cell beside it keeps its ordinary line there.
    sheet.Section(TXLSector::sClient)->SetBorder({0, 2, 1, 3}, TXLSide::sTop, red);
    sheet.Section(TXLSector::sClient)->SetBorder({1, 0, 2, 1}, TXLSide::sLeft, red);
    const QImage client = Render();
    EXPECT_EQ(At(client, 30, 29), QColor(Qt::red));  // the top edge of row 2, on its grid line
    EXPECT_EQ(At(client, 59, 7), QColor(Qt::red));   // the left edge of column 1
    EXPECT_EQ(At(client, 90, 29), kLines);

    // Without a frame nothing else covers the pixel at x 59, so the check tells whether the border
    // was painted at all.
    sheet.BaseTitleStyle().SetFrame(TXLFrame::frNone);
    sheet.Section(TXLSector::sCols)->SetBorder({1, 0, 2, 1}, TXLSide::sLeft, red);
    const QImage title = Render(TXLSector::sCols);
    EXPECT_NE(At(title, 59, 7), QColor(Qt::red));
}

TEST_F(SectionPaint, HiddenCellIsBlankUntilStyleMarksShowItHatched)
{
    TXLCell *cell = TextCell(0, 1, TXLFrame::frFlatUp); // x 0 … 59, y 15 … 29
    cell->SetStyles(TXLCellStyles{TXLCellStyle::csHidden});
    // The probes stay off x 59 and y 29, where the grid lines run; the frame's corner at (0, 15)
    // has to be blank too.
    const QImage blank = Render();
    for (const QPoint p : {QPoint(0, 15), QPoint(1, 20), QPoint(30, 22), QPoint(58, 28)})
        EXPECT_EQ(At(blank, p.x(), p.y()), kBackground) << p.x() << "," << p.y();

    const QImage marked = Render(TXLSector::sClient, [](TXLPaintInfo &i) { i.StyleMarks = true; });
    // Pattern pixels invert: the frame's corner (pattern set) and text (set at (4, 4) of the
    // pattern); the pixel beside the corner (pattern clear) keeps its colour.
    EXPECT_EQ(At(marked, 0, 15), QColor(255, 0, 255));
    EXPECT_EQ(At(marked, 1, 15), kLight);
    EXPECT_EQ(At(marked, 4, 19), QColor(255, 255, 255));
    EXPECT_EQ(At(marked, 5, 19), kText);
}

TEST_F(SectionPaint, EditedCellShowsOnlyItsFrame)
{
    TXLCell *cell = TextCell(1, 0, TXLFrame::frFlatUp);
    cell->SetEditing(true);
    const QImage image = Render();
    EXPECT_EQ(At(image, 60, 8), kLight);
    EXPECT_EQ(At(image, 119, 8), kDark);
    // These are places where the same cell shows black text when it is not being edited; the frame
    // around them has to stay.
    for (int x = 61; x < 119; x += 7)
        EXPECT_EQ(At(image, x, 8), kBackground) << x;
}

TEST_F(SectionPaint, ACellInAnErrorStateShowsItsTextInTheErrorColour)
{
    TXLCell *cell = TextCell(1, 0, TXLFrame::frFlatUp);
    cell->SetErrorState(true);
    sheet.BaseClientStyle().SetErrorColor(0xFF0000); // blue, stored as BGR
    // Pixel (61, 8) is the first one inside the flat frame and is covered by the text, so it shows
    // the text's colour.
    EXPECT_EQ(At(Render(), 61, 8), QColor(Qt::blue));
    cell->SetErrorState(false);
    EXPECT_EQ(At(Render(), 61, 8), kText);
}

TEST_F(SectionPaint, PaintingACellLetsItAskForItsNextRedraw)
{
    TXLCell *shown = TextCell(1, 0, TXLFrame::frFlatUp);
    TXLCell *hidden = TextCell(2, 0, TXLFrame::frFlatUp);
    hidden->SetStyles(TXLCellStyles{TXLCellStyle::csHidden});
    TXLCell *edited = TextCell(3, 0, TXLFrame::frFlatUp);
    edited->SetEditing(true);
    // The flags must be set beforehand, or the checks after painting would pass without proving
    // anything.
    ASSERT_TRUE(shown->Invalidated() && hidden->Invalidated() && edited->Invalidated());
    // Painting clears the flag for the hidden and the edited cell as well, although neither has
    // its text drawn.
    Render();
    EXPECT_FALSE(shown->Invalidated());
    EXPECT_FALSE(hidden->Invalidated()); // else showing it again would never redraw it
    EXPECT_FALSE(edited->Invalidated());
}

TEST_F(SectionPaint, ColouredCellsCoverTheirGridLinesAndUnionsHideInnerLines)
{
    sheet.GetCell(1, 1)->SetColor(clRed); // x 60 … 119, y 15 … 29
    // Joins columns 2 and 3 of row 2. Without the union a grid line would run at x 179, between
    // the two.
    sheet.Section(TXLSector::sClient)->Merge({2, 2, 4, 3}); // x 120 … 239, y 30 … 44
    TextCell(2, 2, TXLFrame::frNone);
    const QImage image = Render();
    EXPECT_EQ(At(image, 90, 20), QColor(Qt::red));
    // The colour covers the cell's own right and bottom lines, at x 119 and y 29, but must not
    // reach the line of the column before.
    EXPECT_EQ(At(image, 119, 20), QColor(Qt::red));
    EXPECT_EQ(At(image, 90, 29), QColor(Qt::red));
    EXPECT_EQ(At(image, 59, 20), kLines); // the left neighbour's line stays
    // The master's text runs across the union; the line inside it is not drawn.
    EXPECT_EQ(At(image, 179, 38), kText);
    EXPECT_EQ(At(image, 238, 38), kText);
    EXPECT_EQ(At(image, 239, 38), kLines);
    // Below the union the line goes on without a gap, also at the inner column border.
    EXPECT_EQ(At(image, 179, 44), kLines);
}

TEST_F(SectionPaint, ProtectMarkInvertsTheTopLeftSquare)
{
    sheet.GetCell(0, 0)->SetStyles(TXLCellStyles{TXLCellStyle::csProtect});
    const QImage plain = Render();
    EXPECT_EQ(At(plain, 1, 1), kBackground);
    const QImage marked = Render(TXLSector::sClient, [](TXLPaintInfo &i) { i.StyleMarks = true; });
    // The mark covers the pixels 0 … 2 both ways and turns white into black; (3, 3) is the first
    // pixel outside it.
    EXPECT_EQ(At(marked, 0, 0), QColor(0, 0, 0));
    EXPECT_EQ(At(marked, 2, 2), QColor(0, 0, 0));
    EXPECT_EQ(At(marked, 3, 3), kBackground);
}

TEST_F(SectionPaint, DiagonalsRunCornerToCorner)
{
    TXLSection &client = *sheet.Section(TXLSector::sClient);
    // sBias1 falls from the top left to the bottom right, and sBias2 from the top right to the
    // bottom left. Both reach the last pixel of the cell, over the grid lines. The background
    // probes lie near corners that the other diagonal would touch.
    client.SetBorder({0, 0, 1, 1}, TXLSide::sBias1, EncodeBorder(1, clRed));
    client.SetBorder({1, 0, 2, 1}, TXLSide::sBias2, EncodeBorder(1, clRed));
    const QImage image = Render();
    const QColor red(255, 0, 0);
    EXPECT_EQ(At(image, 0, 0), red);
    EXPECT_EQ(At(image, 59, 14), red);
    EXPECT_EQ(At(image, 0, 12), kBackground);
    EXPECT_EQ(At(image, 119, 0), red);
    EXPECT_EQ(At(image, 60, 14), red);
    EXPECT_EQ(At(image, 60, 0), kBackground);
}

TEST_F(SectionPaint, UnionWithoutMasterKeepsItsFrame)
{
    TXLSection &client = *sheet.Section(TXLSector::sClient);
    TextCell(0, 3, TXLFrame::frFlatUp);
    client.Merge({0, 3, 2, 4}); // x 0 … 119, y 45 … 59
    // Deleting the master cell leaves the union in place with a null master. The frame is still
    // drawn around both columns, x 0 … 119, although there is no cell left to take it from.
    client.DeleteCell(client.FindCell(0, 3));
    ASSERT_EQ(client.Unions().size(), 1u);
    ASSERT_EQ(client.Unions()[0]->Master(), nullptr);
    const QImage image = Render();
    EXPECT_EQ(At(image, 0, 50), kLight);
    EXPECT_EQ(At(image, 119, 50), kDark);
    EXPECT_EQ(At(image, 59, 50), kBackground); // no line inside the union, no content
    EXPECT_EQ(At(image, 20, 52), kBackground);
}

TEST_F(SectionPaint, LeavesThePaintersClippingAsItWas)
{
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The clip set by the caller is narrower than the two columns to paint. PaintSection may clip
    // further inside it but must neither widen it nor leave its own behind.
    painter.setClipRect(QRect(0, 0, 50, 40));
    TXLPaintInfo info;
    info.Painter = &painter;
    info.LastCol = 1;
    info.LastRow = 1;
    info.Limit = QPoint(99, 39);
    info.ColSizes = &sheet.SizeList(TXLAxis::sCols, true);
    info.RowSizes = &sheet.SizeList(TXLAxis::sRows, true);
    info.Palette = ProbePalette();
    PaintSection(*sheet.Section(TXLSector::sClient), info);
    EXPECT_TRUE(painter.hasClipping());
    EXPECT_EQ(painter.clipRegion(), QRegion(0, 0, 50, 40));
    // The painter has to finish before the image is read.
    painter.end();
    // Both probes lie on the line under row 0, the first inside the clip and the second in column
    // 1 beyond it.
    EXPECT_EQ(image.pixelColor(30, 14), kLines);
    EXPECT_EQ(image.pixelColor(70, 14), QColor(Qt::white)); // outside the view's clip
}

} // namespace
