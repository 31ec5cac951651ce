#pragma once
// The recalculation window ("Recalculate"): the customers of the tree selection, the plan types to
// calculate, the options, the customer list with its marks, the log and the chart of the run. What
// it does is TRecalcController's; the window shows it and hands the clicks on.
//
// Ownership: the window owns its controller and widgets; the customer and the list stay the
// caller's and must outlive the window.

#include "app/recalc/RecalcController.h"
#include "app/shell/bases/FormBase.h"

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineSeries;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QChartView;
class QChart;

namespace kv {
class TListOfCustomers;
class TLoadAnimation;

class TFrRecalculate : public TDialogMainBase, public recalc::IRecalcView {
    Q_OBJECT
public:
    TFrRecalculate(QWidget *Owner, TCustomer *Customer, const TListOfCustomers &Customers);
    ~TFrRecalculate() override;

    recalc::TRecalcController &Controller() { return *m_controller; }
    // Read by the main window after the window closed.
    bool GetOpenEndCalcOnClose() const { return m_controller->GetOpenEndCalcOnClose(); }

    QPushButton *StartButton() const { return m_start; }
    QPushButton *StopButton() const { return m_stop; }
    QPushButton *CloseButton() const { return m_close; }
    QCheckBox *PlanTypeBox(int Box) const { return m_boxes[std::size_t(Box)]; }
    QPlainTextEdit *Log() const { return m_log; }
    QTreeWidget *CustomerInfo() const { return m_customerInfo; }
    QChart *Chart() const;
    QLabel *Info() const { return m_info; }

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // recalc::IRecalcView
    void RowsChanged(int Row) override;
    void StateChanged() override;
    void LogCleared() override;
    void LogAdded(const QString &Line) override;
    void InfoChanged(const QString &Text) override;
    void ProgressTextChanged(const QString &Text, bool Centred) override;
    void BarsChanged() override;
    void SeriesCleared(int Series) override;
    void PointAdded(int Series, double X, double Y) override;
    void PointRemoved(int Series, int Index) override;
    void SeriesColourChanged(int Series, QColor Colour) override;
    void AxisMaximumRaised(double Maximum) override;
    void AnimationChanged(bool Loading, bool Playing) override;
    void ShowNotAllowed(TPlanType Marker) override;
    void ShowStartWarning(const QString &Title, const QString &Text) override;

    void build();
    void buildChart();
    void printChart();
    void showRow(int Row);

    std::unique_ptr<recalc::TRecalcController> m_controller;
    QLabel *m_header = nullptr;
    std::array<QCheckBox *, 6> m_boxes{};
    std::array<QLabel *, 6> m_some{};
    std::vector<std::pair<TPlanType, QPushButton *>> m_markers;
    QCheckBox *m_doNotLocked = nullptr, *m_reloadCosts = nullptr, *m_validateCodes = nullptr;
    QPushButton *m_endCalcNote = nullptr;
    QTreeWidget *m_customerInfo = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QChartView *m_chartView = nullptr;
    std::array<QLineSeries *, recalc::TRecalcController::SeriesCount> m_series{};
    QProgressBar *m_overall = nullptr, *m_step = nullptr;
    QLabel *m_maxTotal = nullptr, *m_maxNo = nullptr, *m_info = nullptr, *m_progress = nullptr;
    TLoadAnimation *m_animation = nullptr;
    QPushButton *m_start = nullptr, *m_stop = nullptr, *m_close = nullptr, *m_logHeader = nullptr;
    bool m_activated = false;
};

} // namespace kv
