// Printing a sheet: pages cut at the sheet's print breaks, title rows over every page, the cells
// of each page where they belong, and one printed page per announced page.

#include "app/calc/SheetPrinter.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

constexpr TColor kRed = TColor(0x0000FF), kBlue = TColor(0xFF0000);

// 17 columns of 60 and 150 rows of 15 under one title row: with the no-printer page (748 × 1079
// at 96 dpi) 12 columns and 70 rows go on a page, so 2 × 3 pages.
class SheetPrinterTest : public testing::Test {
protected:
    SheetPrinterTest()
    {
        sheet.SetColCount(17);
        sheet.SetTitleCols(0);
        sheet.SetTitleRows(1);
        sheet.SetRowCount(150);
        sheet.GetCell(13, 75)->SetColor(kRed);
        sheet.GetCell(13, -1)->SetColor(kBlue);
    }
    QImage page(const TXLRect &Page)
    {
        QImage image(calc::SheetPageSize(sheet, Page), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        calc::PaintSheetPage(sheet, Page, painter);
        return image;
    }

    TXLSheet sheet;
};

TEST_F(SheetPrinterTest, PagesGoDownThenAcrossAndEachShowsItsCellsUnderTheTitles)
{
    const std::vector<TXLRect> pages = calc::SheetPrintPages(sheet);
    ASSERT_EQ(int(pages.size()), sheet.GetPrintPageCount());
    const std::vector<std::array<int, 4>> expected = {{0, 0, 12, 70},    {0, 70, 12, 140},   {0, 140, 12, 150},
                                                      {12, 0, 17, 70},   {12, 70, 17, 140},  {12, 140, 17, 150}};
    ASSERT_EQ(pages.size(), expected.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((std::array<int, 4>{pages[i].Left, pages[i].Top, pages[i].Right, pages[i].Bottom}), expected[i]);
    }
    EXPECT_EQ(calc::SheetPageSize(sheet, pages[5]), QSize(5 * 60, 15 + 10 * 15));

    // Cell (13, 75) is column 1, row 5 of page 4, below the one title row.
    const QImage fifth = page(pages[4]);
    EXPECT_EQ(fifth.pixelColor(90, 15 + 5 * 15 + 7), QColor(255, 0, 0));
    EXPECT_EQ(fifth.pixelColor(90, 15 + 6 * 15 + 7), QColor(Qt::white));
    // The title row heads every page of its columns, and only those.
    EXPECT_EQ(fifth.pixelColor(90, 7), QColor(0, 0, 255));
    EXPECT_EQ(page(pages[3]).pixelColor(90, 7), QColor(0, 0, 255));
    const QImage first = page(pages[1]);
    EXPECT_EQ(first.pixelColor(90, 7), QColor(Qt::white));
    EXPECT_EQ(first.pixelColor(90, 15 + 5 * 15 + 7), QColor(Qt::white));
}

TEST_F(SheetPrinterTest, APrintedSheetHasTheAnnouncedPageCount)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    ASSERT_TRUE(calc::PrintSheet(sheet, printer));
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(pdf.readAll());
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), sheet.GetPrintPageCount());
}

} // namespace
} // namespace kv::test
