// The summary chart: the "other" slice, the speed buttons' cycles, the picture and the print.
#include "app/shell/bases/SummaryChart.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// The five values add up to 100, so each value is also its percentage and can be compared directly
// with the threshold.
class SummaryChart : public testing::Test {
protected:
    SummaryChart()
    {
        chart.resize(400, 300);
        for (const auto &[value, label] : {std::pair{50.0, "Offices"}, {30.0, "Halls"}, {15.0, "Stairs"}, {3.0, "WC"}, {2.0, "Lift"}})
            chart.AddValue(value, QString::fromLatin1(label));
    }
    QStringList labels() const
    {
        QStringList out;
        // Takes the names from the legend, because the label of a slice holds its mark, such as
        // "50". The count of entries so far serves as the index, which needs the legend markers in
        // the order of the slices.
        for (QPieSlice *s : chart.Series()->slices())
            out << chart.Chart()->legend()->markers(chart.Series())[int(out.size())]->label() + "=" + QString::number(s->value());
        return out;
    }
    TSummaryChart chart;
};

TEST_F(SummaryChart, ValuesBelowTheThresholdAreSummedIntoTheOtherSlice)
{
    EXPECT_EQ(chart.Series()->count(), 5);
    std::vector<int> thresholds;
    // Seven clicks pass the whole cycle from 0 up to 5, back to 0 and on to 1.
    for (int i = 0; i < 7; ++i) {
        chart.sbDetails->click();
        thresholds.push_back(chart.GetOtherPercent());
    }
    EXPECT_EQ(thresholds, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
    // 3 % and 2 % lie below 4 %; 2 % alone below 3 %.
    chart.StepDetails();
    chart.StepDetails();
    EXPECT_EQ(chart.GetOtherPercent(), 3);
    EXPECT_EQ(labels(), QStringList({"Offices=50", "Halls=30", "Stairs=15", "WC=3", "Other=2"}));
    // At 4 both small values are below the threshold, and 3 + 2 gives the 5 of the other slice.
    chart.StepDetails();
    EXPECT_EQ(labels(), QStringList({"Offices=50", "Halls=30", "Stairs=15", "Other=5"}));
    chart.SetOtherText(QStringLiteral("Others"));
    EXPECT_EQ(labels().last(), "Others=5");
}

TEST_F(SummaryChart, TheSpeedButtonsRunThroughTheirCycles)
{
    std::vector<int> depths;
    for (int i = 0; i < 7; ++i) {
        chart.SpeedButton3->click();
        // Flat is written down as 0, since the depth in percent says nothing about whether the
        // chart is drawn in 3D.
        depths.push_back(chart.Get3D() ? chart.Get3DPercent() : 0);
    }
    // The chart starts at 15 and rises by 15 to 90, then turns flat, then begins at 15 again, so
    // seven clicks end where they began.
    EXPECT_EQ(chart.Get3DPercent(), 15);
    EXPECT_EQ(depths, (std::vector<int>{30, 45, 60, 75, 90, 0, 15}));

    using L = TSummaryChart::TLegendPlace;
    std::vector<L> places;
    for (int i = 0; i < 5; ++i) {
        chart.SpeedButton4->click();
        places.push_back(chart.GetLegendPlace());
    }
    EXPECT_EQ(places, (std::vector<L>{L::lpTop, L::lpBottom, L::lpHidden, L::lpLeft, L::lpRight}));
    EXPECT_EQ(chart.Chart()->legend()->alignment(), Qt::AlignRight);

    // The styles run from 0 to 8. One click less than their number reaches the last, the next
    // hides the marks, and the one after shows them again in style 0.
    for (int i = 0; i < TSummaryChart::MarkStyleCount - 1; ++i)
        chart.SpeedButton2->click();
    EXPECT_EQ(chart.GetMarkStyle(), 8);
    chart.SpeedButton2->click();
    EXPECT_FALSE(chart.GetMarksVisible());
    EXPECT_FALSE(chart.Series()->slices()[0]->isLabelVisible());
    chart.SpeedButton2->click();
    EXPECT_TRUE(chart.GetMarksVisible());
    EXPECT_EQ(chart.GetMarkStyle(), 0);
    EXPECT_EQ(chart.Series()->slices()[0]->label(), "50");

    // Each click adds 15, so six give 90, which the series receives as the factor 0.9. Only the
    // first slice is pulled out, and the seventh click returns to 0.
    for (int i = 0; i < 6; ++i)
        chart.SpeedButton5->click();
    EXPECT_EQ(chart.GetExpose(), 90);
    EXPECT_TRUE(chart.Series()->slices()[0]->isExploded());
    EXPECT_DOUBLE_EQ(chart.Series()->slices()[0]->explodeDistanceFactor(), 0.9);
    EXPECT_FALSE(chart.Series()->slices()[1]->isExploded());
    chart.SpeedButton5->click();
    EXPECT_EQ(chart.GetExpose(), 0);
    EXPECT_FALSE(chart.Series()->slices()[0]->isExploded());

    // Each click turns by 10 degrees; 37 clicks make 370, which wraps round to 10.
    for (int i = 0; i < 37; ++i)
        chart.sbRotate->click();
    EXPECT_EQ(chart.GetRotation(), 10);
    EXPECT_DOUBLE_EQ(chart.Series()->pieStartAngle(), 10);

    // Kept for the comparison after the second click, which has to restore this style. In between,
    // the pattern differs from slice to slice.
    const Qt::BrushStyle plain = chart.Series()->slices()[0]->brush().style();
    chart.SpeedButton1->click();
    EXPECT_EQ(chart.Series()->slices()[0]->brush().style(), Qt::BDiagPattern);
    EXPECT_EQ(chart.Series()->slices()[1]->brush().style(), Qt::FDiagPattern);
    chart.SpeedButton1->click();
    EXPECT_EQ(chart.Series()->slices()[0]->brush().style(), plain);
}

TEST_F(SummaryChart, PrintingTurnsThePageToLandscapeAndBack)
{
    QTemporaryDir dir;
    QPrinter printer;
    // Writing to a PDF file in a temporary folder makes the test independent of an installed
    // printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("chart.pdf")));
    printer.setPageOrientation(QPageLayout::Portrait);
    chart.Print(printer);
    // The printer belongs to the caller, so the turn to landscape must not outlast the call.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("chart.pdf"))).size(), 0);
}

TEST_F(SummaryChart, CopyPutsAPictureOnTheClipboardAndTheDrawingWhereAsked)
{
    // Empties the clipboard first, so that a picture left there earlier cannot satisfy the checks.
    QApplication::clipboard()->clear();
    chart.CopyToClipboard();
    const QImage picture = QApplication::clipboard()->image();
    ASSERT_FALSE(picture.isNull());
    // The picture is measured in device pixels: at a ratio of 2 the chart of 400 by 300 gives 800
    // by 600.
    EXPECT_EQ(picture.size(), chart.size() * chart.devicePixelRatio());
    // The drawing is added on request only; without SetCopiesDrawing the picture goes alone.
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat(TSummaryChart::SvgMimeType()));

    chart.SetTitle(QStringLiteral("Usage"));
    chart.SetCopiesDrawing(true);
    chart.CopyToClipboard();
    // The clipboard owns this object and may replace it at the next copy, so it is fetched after
    // the second copy and not kept from before.
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied->hasFormat(TSummaryChart::SvgMimeType()));
    EXPECT_FALSE(QApplication::clipboard()->image().isNull()) << "the picture stays beside it";
    const QByteArray svg = copied->data(TSummaryChart::SvgMimeType());
    // The message shows no more than the first 200 bytes, enough to see what came in place of the
    // drawing.
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).constData();
    EXPECT_TRUE(svg.contains("</svg>"));
    EXPECT_TRUE(svg.contains("<title>Usage</title>"));
}

} // namespace
} // namespace kv::test
