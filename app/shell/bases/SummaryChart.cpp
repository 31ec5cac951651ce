/*
 * Shows labelled values as a pie with a row of buttons that step through its looks, and hands the
 * picture to the clipboard or a printer. m_values holds the data as given. rebuild makes the
 * slices, marks and legend entries from it and from the current settings, throwing away the slices
 * from before. Rotation and legend place act on the chart directly and need no rebuild. While
 * m_updating is above zero, Clear and AddValue only change the data, and the last EndUpdate draws
 * it.
 */
#include "app/shell/bases/SummaryChart.h"

#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QToolButton>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>

#include <algorithm>

namespace kv {

namespace {

// "#,##0.##": grouped thousands, at most two decimals.
QString ValueText(double Value)
{
    QString text = QLocale().toString(Value, 'f', 2);
    const QChar point = QLocale().decimalPoint().front();
    // Zeros may be cut only behind a decimal point, or 100 would shrink to 1. With English
    // settings 1234.5 goes from "1,234.50" to "1,234.5", and 1200 from "1,200.00" over "1,200." to
    // "1,200".
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return text;
}

QString PercentText(double Value, double Total)
{
    // A total of zero or less gives "0 %" instead of a division by zero; 3 of 8 gives "37.5 %".
    return ValueText(Total > 0 ? Value / Total * 100 : 0) + QStringLiteral(" %");
}

} // namespace

TSummaryChart::TSummaryChart(QWidget *Parent)
    : QWidget(Parent), m_chart(new QChart()), m_series(new QPieSeries()), m_otherText(ResourceString("Other"))
{
    setObjectName(QStringLiteral("ChartSumming"));
    setAutoFillBackground(true); // it lies over the list view
    m_series->setObjectName(QStringLiteral("ChartSummingPie"));
    m_chart->addSeries(m_series);
    m_view = new QChartView(m_chart, this); // the view owns the chart, the chart the series
    m_view->setRenderHint(QPainter::Antialiasing);
    // No member keeps the footer: SetFooter and GetFooter find it by its object name and use the
    // result unchecked, so the name must be the same in all three places.
    auto *footer = new QLabel(this);
    footer->setObjectName(QStringLiteral("ChartFooter"));
    footer->setAlignment(Qt::AlignCenter);
    footer->hide();

    // Has no parent until addLayout hands it to the outer layout below.
    auto *buttons = new QHBoxLayout();
    // Makes a button, ties its click to a step method and adds it to the row, so the order of the
    // calls below is the order on screen.
    const auto button = [&](const char *Name, const QString &Caption, void (TSummaryChart::*Step)()) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(Name));
        b->setText(Caption);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, Step);
        buttons->addWidget(b);
        return b;
    };
    sbRotate = button("sbRotate", ResourceString("Rotate"), &TSummaryChart::Rotate);
    sbDetails = button("sbDetails", ResourceString("Details"), &TSummaryChart::StepDetails);
    SpeedButton1 = button("SpeedButton1", ResourceString("Pattern"), &TSummaryChart::TogglePatterns);
    SpeedButton2 = button("SpeedButton2", ResourceString("Text"), &TSummaryChart::StepMarks);
    SpeedButton3 = button("SpeedButton3", QStringLiteral("3D"), &TSummaryChart::Step3D);
    SpeedButton4 = button("SpeedButton4", ResourceString("Position"), &TSummaryChart::StepLegend);
    SpeedButton5 = button("SpeedButton5", ResourceString("Expose"), &TSummaryChart::StepExpose);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    // The stretch of 1 gives the chart all the spare height.
    layout->addWidget(m_view, 1);
    layout->addWidget(footer);

    pmGraphChart = new QMenu(this);
    pmGraphChart->setObjectName(QStringLiteral("pmGraphChart"));
    pmGraphChart->addAction(ResourceString("Copy To Clipboard"), this, &TSummaryChart::CopyToClipboard)
        ->setObjectName(QStringLiteral("miCopyToClipboard"));
    pmGraphChart->addAction(ResourceString("Print"), this, [this] {
        // A printer made this way is the system's default one; no dialog asks for another.
        QPrinter printer;
        Print(printer);
    })->setObjectName(QStringLiteral("miPrintLegend"));
    // Needed for the view to emit customContextMenuRequested. The signal gives the place in the
    // view's coordinates, hence the mapToGlobal.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &At) { pmGraphChart->popup(m_view->mapToGlobal(At)); });
    // Brings the legend in line with the initial m_legend, which nothing has applied yet.
    applyLegend();
}

void TSummaryChart::Clear()
{
    m_values.clear();
    // During an update the old slices stay on screen until EndUpdate.
    if (m_updating == 0)
        rebuild();
}

void TSummaryChart::AddValue(double Value, const QString &Label)
{
    m_values.push_back({Value, Label});
    // Outside an update each added value rebuilds the whole pie, so longer lists are better filled
    // within one.
    if (m_updating == 0)
        rebuild();
}

void TSummaryChart::EndUpdate()
{
    // Updates may be nested: from 2 the first call goes to 1 and draws nothing, the second reaches
    // 0 and rebuilds. A surplus call at 0 is ignored and the count never turns negative.
    if (m_updating > 0 && --m_updating == 0)
        rebuild();
}

void TSummaryChart::SetTitle(const QString &Text) { m_chart->setTitle(Text); }

QString TSummaryChart::GetTitle() const { return m_chart->title(); }

void TSummaryChart::SetFooter(const QString &Text)
{
    auto *footer = findChild<QLabel *>(QStringLiteral("ChartFooter"));
    footer->setText(Text);
    // An empty footer takes no room in the layout.
    footer->setVisible(!Text.isEmpty());
}

QString TSummaryChart::GetFooter() const { return findChild<QLabel *>(QStringLiteral("ChartFooter"))->text(); }

void TSummaryChart::SetOtherText(const QString &Text)
{
    m_otherText = Text;
    rebuild();
}

void TSummaryChart::Rotate()
{
    // Turns by 10 degrees, with 350 followed by 0. The end angle stays 360 past the start, or the
    // pie would no longer be a full circle.
    m_rotation = (m_rotation + 10) % 360;
    m_series->setPieStartAngle(m_rotation);
    m_series->setPieEndAngle(m_rotation + 360);
}

void TSummaryChart::StepDetails()
{
    // Runs 0, 1, 2, 3, 4, 5 and back to 0. It is the share in percent below which rebuild folds a
    // value into the "other" slice; 0 folds none.
    m_otherPercent = m_otherPercent >= 5 ? 0 : m_otherPercent + 1;
    rebuild();
}

void TSummaryChart::TogglePatterns()
{
    m_patterns = !m_patterns;
    rebuild();
}

void TSummaryChart::StepMarks()
{
    // From hidden marks to style 0, on through the styles, and after the last one back to hidden.
    if (!m_marksVisible) {
        m_marksVisible = true;
        m_markStyle = 0;
    } else if (m_markStyle == MarkStyleCount - 1) {
        m_marksVisible = false;
    } else {
        ++m_markStyle;
    }
    rebuild();
}

void TSummaryChart::Step3D()
{
    // Goes from off to 15, up to 90 in steps of 15, and then off again.
    if (!m_3d) {
        m_3d = true;
        m_3dPercent = 15;
    } else if (m_3dPercent >= 90) {
        m_3d = false;
    } else {
        m_3dPercent += 15;
    }
}

void TSummaryChart::StepLegend()
{
    // Counts on lpHidden being the last of the places and the others following one another without
    // gaps. A new place belongs before it and needs a case in applyLegend.
    m_legend = m_legend == TLegendPlace::lpHidden ? TLegendPlace::lpLeft : TLegendPlace(int(m_legend) + 1);
    applyLegend();
}

void TSummaryChart::StepExpose()
{
    // Runs from 0 to 90 in steps of 15 and back to 0; rebuild uses it as hundredths, so 15 moves
    // the slice out by a factor of 0.15.
    m_expose = m_expose >= 90 ? 0 : m_expose + 15;
    rebuild();
}

void TSummaryChart::applyLegend()
{
    QLegend *legend = m_chart->legend();
    legend->setVisible(m_legend != TLegendPlace::lpHidden);
    switch (m_legend) {
    case TLegendPlace::lpLeft: legend->setAlignment(Qt::AlignLeft); break;
    case TLegendPlace::lpRight: legend->setAlignment(Qt::AlignRight); break;
    case TLegendPlace::lpTop: legend->setAlignment(Qt::AlignTop); break;
    case TLegendPlace::lpBottom: legend->setAlignment(Qt::AlignBottom); break;
    case TLegendPlace::lpHidden: break;
    }
}

QString TSummaryChart::markText(const TValue &Value, double Total, int Index) const
{
    const QString value = ValueText(Value.Value), percent = PercentText(Value.Value, Total);
    // For 25 out of 200 percent is "12.5 %" and the English text becomes "12.5 % of 200". Both
    // values go in with one arg call, so the percent sign inside the first cannot be taken for a
    // place marker.
    const QString ofTotal = ResourceString("%1 of %2").arg(percent, ValueText(Total));
    switch (m_markStyle) {
    case 0: return value;
    case 1: return percent;
    case 2: return Value.Label;
    case 3: return Value.Label + QLatin1Char(' ') + percent;
    case 4: return Value.Label + QLatin1Char(' ') + value;
    case 5: return Value.Label; // the legend's text
    case 6: return ofTotal;
    case 7: return Value.Label + QLatin1Char(' ') + ofTotal;
    default: return QString::number(Index);
    }
}

void TSummaryChart::rebuild()
{
    // Deletes the slices too, as the series owns them; pointers to them must not be kept across a
    // rebuild.
    m_series->clear();
    double total = 0;
    for (const TValue &v : m_values)
        total += v.Value;
    // The small values are summed here: a pie series has no "other" slice of its own.
    std::vector<TValue> shown;
    double other = 0;
    // A flag, not a test of the sum: folded values that are all zero still get their "other"
    // entry.
    bool anyOther = false;
    for (const TValue &v : m_values) {
        // A value exactly at the limit stays. At 5 percent, of 90, 6 and 4 only the 4 is folded.
        // The test of total comes before the division.
        if (m_otherPercent > 0 && total > 0 && v.Value / total * 100 < m_otherPercent) {
            other += v.Value;
            anyOther = true;
        } else {
            shown.push_back(v);
        }
    }
    if (anyOther)
        shown.push_back({other, m_otherText});
    static constexpr Qt::BrushStyle Patterns[] = {Qt::BDiagPattern, Qt::FDiagPattern, Qt::DiagCrossPattern,
                                                  Qt::HorPattern,   Qt::VerPattern,   Qt::CrossPattern};
    // Each slice is made complete before the one append: a change to a slice in the series lays
    // out its drawing and its legend entry again, and each append makes every legend entry anew.
    QList<QPieSlice *> slices;
    std::size_t biggest = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const TValue &value = shown[i];
        auto *slice = new QPieSlice(m_marksVisible ? markText(value, total, int(i)) : value.Label, value.Value);
        slice->setLabelVisible(m_marksVisible);
        slices.append(slice);
        // biggest counts in shown and so fits slices as well. Among equal values the first wins,
        // and the "other" slice can win too.
        if (value.Value > shown[biggest].Value)
            biggest = i;
    }
    // With no slices biggest is still 0 and would point past the end.
    if (!slices.isEmpty() && m_expose > 0) {
        slices[qsizetype(biggest)]->setExploded(true);
        slices[qsizetype(biggest)]->setExplodeDistanceFactor(m_expose / 100.0);
    }
    // The series takes ownership of the slices here.
    m_series->append(slices);
    if (m_patterns)
        for (qsizetype i = 0; i < slices.size(); ++i) {
            // The series gives a slice its colour when it is appended.
            QBrush brush = slices[i]->brush();
            // There are six patterns, so the seventh slice starts again with the first. Only the
            // style changes and the colour stays.
            brush.setStyle(Patterns[std::size_t(i) % std::size(Patterns)]);
            slices[i]->setBrush(brush);
        }
    // The legend names the slices, whatever the marks show.
    const QList<QLegendMarker *> markers = m_chart->legend()->markers(m_series);
    // Markers stand in the order of the slices. Setting a marker's label changes the legend entry
    // alone and leaves the mark at the slice as it is.
    for (qsizetype i = 0; i < slices.size() && i < markers.size(); ++i)
        if (slices[i]->label() != shown[std::size_t(i)].Label)
            markers[i]->setLabel(shown[std::size_t(i)].Label);
}

void TSummaryChart::CopyToClipboard()
{
    // Put on the system clipboard directly: the program's clipboard port carries text only.
    auto *data = new QMimeData();
    // Grabs the whole widget, buttons and footer included, while the drawing below holds only the
    // chart view.
    data->setImageData(grab().toImage());
    // The drawing stands in for a metafile: programs that take vector pictures scale it cleanly.
    if (m_copiesDrawing)
        data->setData(SvgMimeType(), SvgDrawing());
    // The clipboard takes ownership of data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

QByteArray TSummaryChart::SvgDrawing() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // A view without a size would give an empty drawing, so 400 by 300 is taken instead.
    const QSize size = m_view->size().isEmpty() ? QSize(400, 300) : m_view->size();
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(m_chart->title());
    {
        // The inner block ends the painter before the buffer is read; the generator completes its
        // output only then.
        QPainter painter(&generator);
        m_view->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return buffer.data();
}

void TSummaryChart::Print(QPrinter &Printer)
{
    const QPageLayout::Orientation before = Printer.pageLayout().orientation();
    // Must come before begin, which starts the first page with the layout set at that time. The
    // printer is the caller's, so restore gives its orientation back on every way out.
    Printer.setPageOrientation(QPageLayout::Landscape);
    const auto restore = OnScopeExit([&] { Printer.setPageOrientation(before); });
    QPainter painter;
    // Fails when the printer cannot be opened; nothing is printed and the caller is not told.
    if (!painter.begin(&Printer))
        return;
    m_view->render(&painter);
    // Finishes the print job before restore turns the orientation back.
    painter.end();
}

} // namespace kv
