#pragma once
// The pie chart a standard list frame can show in place of its list: one slice per value, the
// values below a percentage of the total summed into one "other" slice, with speed buttons that
// rotate the pie, step the "other" threshold, the slice patterns, the mark texts, the 3D depth,
// the legend's place and how far the biggest slice stands out, and a popup that copies the chart
// as a picture or prints it in landscape.
//
// Qt Charts draws no 3-D pie: the 3D button keeps its depth (15 … 90) and its off state, and the
// pie stays flat.

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <vector>

class QMenu;
class QPrinter;
class QToolButton;

QT_FORWARD_DECLARE_CLASS(QChart)
QT_FORWARD_DECLARE_CLASS(QChartView)
QT_FORWARD_DECLARE_CLASS(QPieSeries)

namespace kv {

class TSummaryChart : public QWidget {
    Q_OBJECT
public:
    // Where the legend stands; lpHidden: not shown.
    enum class TLegendPlace { lpLeft, lpRight, lpTop, lpBottom, lpHidden };
    // The slice-mark texts, in button order.
    static constexpr int MarkStyleCount = 9;

    explicit TSummaryChart(QWidget *Parent = nullptr);

    // Removes every value (inside an update, from the pie drawn at its end).
    void Clear();
    // A slice of Value labelled Label, in the series' automatic colour.
    void AddValue(double Value, const QString &Label);
    // Between the two the values are only collected; the last EndUpdate draws the pie once (a list
    // fill adds one value per row, and each drawing makes every slice and legend entry anew).
    void BeginUpdate() { ++m_updating; }
    void EndUpdate();
    void SetTitle(const QString &Text);
    void SetFooter(const QString &Text);
    QString GetTitle() const;
    QString GetFooter() const;
    // The label of the slice that sums the small values.
    void SetOtherText(const QString &Text);
    QString GetOtherText() const { return m_otherText; }

    // The pie as drawn: the given values, the small ones summed into the "other" slice.
    QPieSeries *Series() const { return m_series; }
    QChart *Chart() const { return m_chart; }

    // Speed-button steps and the states they change.
    void Rotate(); // the start angle 10 degrees on
    int GetRotation() const { return m_rotation; }
    void StepDetails(); // "other" threshold 0 … 5 %, then 0 again
    int GetOtherPercent() const { return m_otherPercent; }
    void TogglePatterns();
    bool GetPatterns() const { return m_patterns; }
    void StepMarks(); // nine styles, then no marks, then the first style
    int GetMarkStyle() const { return m_markStyle; }
    bool GetMarksVisible() const { return m_marksVisible; }
    void Step3D(); // depth 15 … 90 by 15, then off, then 15
    bool Get3D() const { return m_3d; }
    int Get3DPercent() const { return m_3dPercent; }
    void StepLegend(); // left, right, top, bottom, hidden, left …
    TLegendPlace GetLegendPlace() const { return m_legend; }
    void StepExpose(); // the biggest slice 15 further out, from 90 back to 0
    int GetExpose() const { return m_expose; }

    // The chart as a picture on the system clipboard, and as an SVG drawing beside it when the
    // chart copies drawings.
    void CopyToClipboard();
    // Whether a copy carries the SVG drawing too (off by default).
    void SetCopiesDrawing(bool On) { m_copiesDrawing = On; }
    bool GetCopiesDrawing() const { return m_copiesDrawing; }
    // The chart as an SVG drawing of its present size.
    QByteArray SvgDrawing() const;
    // The clipboard format of the drawing.
    static QString SvgMimeType() { return QStringLiteral("image/svg+xml"); }
    // Prints the chart in landscape; the printer's orientation is put back afterwards.
    void Print(QPrinter &Printer);

    QToolButton *sbRotate, *sbDetails, *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5;
    QMenu *pmGraphChart;

private:
    struct TValue {
        double Value;
        QString Label;
    };
    void rebuild();
    void applyLegend();
    QString markText(const TValue &Value, double Total, int Index) const;

    QChart *m_chart;
    QChartView *m_view;
    QPieSeries *m_series;
    std::vector<TValue> m_values;
    QString m_otherText;
    int m_rotation = 0;
    int m_otherPercent = 0;
    bool m_patterns = false;
    int m_markStyle = 0;
    bool m_marksVisible = true;
    bool m_3d = true;
    int m_3dPercent = 15;
    TLegendPlace m_legend = TLegendPlace::lpRight;
    int m_expose = 0;
    bool m_copiesDrawing = false;
    int m_updating = 0;
};

} // namespace kv
