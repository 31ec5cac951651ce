/*
 * Builds the widgets of the recalculation window and ties them to a TRecalcController in both
 * directions. Clicks are handed to the controller; the controller answers through the IRecalcView
 * methods, which read its rows, boxes and flags again and write them into the widgets. The order
 * at start matters: build() makes the widgets while m_controller is still null, then the
 * controller is created with this window as its view, then the marker buttons are added and the
 * first full refresh runs. Activate() follows once after the first show, and closeEvent() refuses
 * to close while a run is on.
 */
#include "app/recalc/FrRecalculate.h"

#include "app/shell/Messages.h"
#include "app/shell/bases/ListOfCustomers.h"
#include "platform/rtl/Translate.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace kv {

using recalc::TRecalcController;
using recalc::TRunMark;

namespace {

// rmNone leaves the switch by break and shares the empty return with a value outside the
// enumerators, so both give a blank mark and not an error.
QString markText(TRunMark Mark)
{
    switch (Mark) {
    case TRunMark::rmPending: return QStringLiteral("…");
    case TRunMark::rmDone: return QStringLiteral("✓");
    case TRunMark::rmFailed: return QStringLiteral("✗");
    case TRunMark::rmNone: break;
    }
    return {};
}

} // namespace

// The widgets must exist before the controller, which receives this window as its view and may
// address them from then on. The markers come after the controller because their list is read from
// it, and the refresh calls come last because StateChanged() walks m_markers.
TFrRecalculate::TFrRecalculate(QWidget *Owner, TCustomer *Customer, const TListOfCustomers &Customers)
    : TDialogMainBase(QStringLiteral("FrRecalculate"), Owner)
{
    setWindowTitle(ResourceString("Recalculate"));
    build();
    m_controller = std::make_unique<TRecalcController>(Customer, Customers, *this);
    for (const recalc::TEndCalcMarker &marker : m_controller->Markers()) {
        auto *button = new QPushButton(QStringLiteral("ƒ"), this);
        button->setObjectName(QStringLiteral("EndCalcMarker%1").arg(Ord(marker.PlanType)));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedWidth(18);
        // The plan type is copied so that the click handler does not hold on to the loop's
        // reference to the marker.
        const TPlanType type = marker.PlanType;
        connect(button, &QPushButton::clicked, this, [this, type] { m_controller->ClickEndCalcMarker(type); });
        // The marker sits in column 0 on the row of its plan type's box. Plan type 2 goes to row
        // 2, or to row 3 with mixed active plan types, where row 0 belongs to the active box. This
        // has to agree with the shift used for the boxes below.
        if (auto *grid = qobject_cast<QGridLayout *>(m_boxes[0]->parentWidget()->layout()))
            grid->addWidget(button, Ord(type) - Ord(TPlanType::ptPlanType0) + (m_controller->GetMixedActivePlanTypes() ? 1 : 0), 0);
        m_markers.emplace_back(type, button);
    }
    // With mixed active plan types the active box comes first and the others move down one place.
    auto *grid = static_cast<QGridLayout *>(m_boxes[0]->parentWidget()->layout());
    const int shift = m_controller->GetMixedActivePlanTypes() ? 1 : 0;
    for (int b = 0; b < 6; ++b) {
        // With a shift of 1, box 0 lands on row 1 and box 3 on row 4, while the active box takes
        // row 0 whatever its index is. The "(Some)" label follows its box in the next column.
        const int place = b == TRecalcController::ActiveBox ? 0 : b + shift;
        grid->addWidget(m_boxes[std::size_t(b)], place, 1);
        grid->addWidget(m_some[std::size_t(b)], place, 2);
    }
    // A negative row asks for the whole list to be built, which the still empty tree needs.
    RowsChanged(-1);
    StateChanged();
    ProgressTextChanged(ResourceString("Recalculation progress info"), true);
}

// The members are destroyed before the QWidget base deletes the child widgets, so the controller
// goes while the widgets it was shown in still exist.
TFrRecalculate::~TFrRecalculate() = default;

// Runs before m_controller is set. The handlers connected here may name the controller because
// they look it up when the signal fires, but nothing in this method may emit a signal that reaches
// one of them.
void TFrRecalculate::build()
{
    auto *layout = new QVBoxLayout(this);
    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("PanelHeader"));
    QFont bold = m_header->font();
    bold.setBold(true);
    m_header->setFont(bold);
    // The header is a plain label without a click signal, so its double click is caught in
    // eventFilter().
    m_header->installEventFilter(this);
    layout->addWidget(m_header);

    auto *top = new QHBoxLayout;
    auto *boxPanel = new QWidget(this);
    auto *boxes = new QGridLayout(boxPanel);
    auto *title = new QPushButton(ResourceString("Calculate following plantype(s)"), boxPanel);
    title->setObjectName(QStringLiteral("Panel61"));
    title->setFlat(true);
    connect(title, &QPushButton::clicked, this, [this] { m_controller->TogglePlanTypes(); });
    boxes->addWidget(title, 6, 0, 1, 3);
    for (int b = 0; b < 6; ++b) {
        auto *box = new QCheckBox(boxPanel);
        box->setObjectName(b == TRecalcController::ActiveBox ? QStringLiteral("cbPlanTypeActive")
                                                              : QStringLiteral("cbPlanType%1").arg(b));
        // clicked is emitted for the user's own action but not by setChecked(). StateChanged() can
        // therefore set the boxes from the controller without the change coming back here as a new
        // click. With toggled, each refresh that changes a box would call the controller again.
        connect(box, &QCheckBox::clicked, this, [this, b](bool Checked) { m_controller->ClickPlanTypeBox(b, Checked); });
        // This policy makes Qt build the context menu from the actions added to the box. The menu
        // hangs on each box, but both of its entries act on the whole set of plan types.
        box->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto *all = new QAction(ResourceString("Select all"), box);
        auto *none = new QAction(ResourceString("Unselect all"), box);
        connect(all, &QAction::triggered, this, [this] { m_controller->SelectAllPlanTypes(); });
        connect(none, &QAction::triggered, this, [this] { m_controller->UnselectAllPlanTypes(); });
        box->addAction(all);
        box->addAction(none);
        auto *some = new QLabel(ResourceString("(Some)"), boxPanel);
        m_boxes[std::size_t(b)] = box;
        m_some[std::size_t(b)] = some;
    }
    top->addWidget(boxPanel);

    auto *options = new QVBoxLayout;
    m_doNotLocked = new QCheckBox(ResourceString("Do NOT recalculate locked levels!"), this);
    m_doNotLocked->setObjectName(QStringLiteral("cbDoNOTLockedLevels"));
    m_doNotLocked->setChecked(true);
    m_reloadCosts = new QCheckBox(ResourceString("Reload salery related costs on unlocked cost values."), this);
    m_reloadCosts->setObjectName(QStringLiteral("cbReloadCostValues"));
    m_reloadCosts->setChecked(true);
    m_validateCodes = new QCheckBox(ResourceString("Validate and correct programcodes."), this);
    m_validateCodes->setObjectName(QStringLiteral("cbValidateProgramCodes"));
    // These use toggled, which setChecked() does emit on a change, so they are connected after the
    // start values are set; earlier, the handler would run with a null controller. The start
    // values are thus not sent, and changing one above does not change the controller's option.
    connect(m_doNotLocked, &QCheckBox::toggled, this, [this](bool On) { m_controller->DoNotRecalculateLocked = On; });
    connect(m_reloadCosts, &QCheckBox::toggled, this, [this](bool On) { m_controller->ReloadCostValues = On; });
    connect(m_validateCodes, &QCheckBox::toggled, this, [this](bool On) { m_controller->ValidateProgramCodes = On; });
    options->addWidget(m_doNotLocked);
    options->addWidget(m_reloadCosts);
    options->addWidget(m_validateCodes);
    m_endCalcNote = new QPushButton(this);
    m_endCalcNote->setObjectName(QStringLiteral("pnEndCalcFactorInfo"));
    m_endCalcNote->setFlat(true);
    connect(m_endCalcNote, &QPushButton::clicked, this, [this] {
        // A true result means that the window has to go for the click to take effect. close()
        // still passes through closeEvent(), which can refuse it.
        if (m_controller->ClickEndCalcNote())
            close();
    });
    options->addWidget(m_endCalcNote);
    options->addStretch();
    top->addLayout(options);
    layout->addLayout(top);

    m_customerInfo = new QTreeWidget(this);
    m_customerInfo->setObjectName(QStringLiteral("lvCustomerInfo"));
    m_customerInfo->setRootIsDecorated(false);
    m_customerInfo->setHeaderLabels({ResourceString("Customer"), QStringLiteral("P0"), QStringLiteral("P1"),
                                     QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4"), ResourceString("Pl.")});
    m_customerInfo->setColumnWidth(0, 195);
    for (int c = 1; c <= 6; ++c)
        m_customerInfo->setColumnWidth(c, 25);
    m_customerInfo->setMaximumHeight(120);
    layout->addWidget(m_customerInfo);

    m_logHeader = new QPushButton(ResourceString("Log info"), this);
    m_logHeader->setObjectName(QStringLiteral("Panel5"));
    m_logHeader->setFlat(true);
    layout->addWidget(m_logHeader);
    auto *stackHost = new QWidget(this);
    auto *stack = new QStackedLayout(stackHost);
    m_log = new QPlainTextEdit(stackHost);
    m_log->setObjectName(QStringLiteral("meLog"));
    m_log->setReadOnly(true);
    // The first widget added to a QStackedLayout becomes the current one, so the window opens with
    // the log in front and the chart behind it.
    stack->addWidget(m_log);
    // Has to run before the next lines, since it creates m_chartView. The view is made without a
    // parent and gets one here.
    buildChart();
    m_chartView->setParent(stackHost);
    stack->addWidget(m_chartView);
    // The stack is captured by value as a pointer. It belongs to stackHost, a child of this
    // window, so it lives as long as the header button can be clicked.
    connect(m_logHeader, &QPushButton::clicked, this, [stack, this] {
        stack->setCurrentWidget(stack->currentWidget() == m_log ? static_cast<QWidget *>(m_chartView) : m_log);
    });
    layout->addWidget(stackHost, 1);

    auto *progress = new QGridLayout;
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("pnInfo"));
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("pnProgress"));
    m_overall = new QProgressBar(this);
    m_overall->setObjectName(QStringLiteral("pbProgress"));
    m_step = new QProgressBar(this);
    m_step->setObjectName(QStringLiteral("pbProgress2"));
    m_maxTotal = new QLabel(QStringLiteral("0"), this);
    m_maxTotal->setObjectName(QStringLiteral("lbMaxTotal"));
    m_maxNo = new QLabel(QStringLiteral("0"), this);
    m_maxNo->setObjectName(QStringLiteral("lbMaxNo"));
    m_animation = new TLoadAnimation(this);
    progress->addWidget(m_progress, 0, 0, 1, 2);
    progress->addWidget(m_animation, 0, 2);
    progress->addWidget(m_step, 1, 0);
    progress->addWidget(m_maxNo, 1, 1);
    progress->addWidget(m_overall, 2, 0);
    progress->addWidget(m_maxTotal, 2, 1);
    progress->addWidget(m_info, 3, 0, 1, 3);
    layout->addLayout(progress);

    auto *buttons = new QHBoxLayout;
    m_start = new QPushButton(ResourceString("Start"), this);
    m_start->setObjectName(QStringLiteral("btStart"));
    m_start->setToolTip(ResourceString("Start recalculating"));
    m_stop = new QPushButton(ResourceString("Stop"), this);
    m_stop->setObjectName(QStringLiteral("btStop"));
    m_stop->setToolTip(ResourceString("Stop recalculating"));
    m_close = new QPushButton(ResourceString("Close"), this);
    m_close->setObjectName(QStringLiteral("btClose"));
    m_close->installEventFilter(this);
    connect(m_start, &QPushButton::clicked, this, [this] { m_controller->Start(); });
    connect(m_stop, &QPushButton::clicked, this, [this] { m_controller->Stop(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    resize(520, 620);
}

// Creates one line per controller series, stored under the controller's own series number, so that
// the view calls can index m_series directly. All lines share one pair of axes; the horizontal one
// stays at 0 to 100, and the vertical one starts at 200 and is changed by AxisMaximumRaised().
void TFrRecalculate::buildChart()
{
    auto *chart = new QChart;
    chart->legend()->hide();
    auto *x = new QValueAxis(chart);
    x->setRange(0, 100);
    auto *y = new QValueAxis(chart);
    y->setRange(0, 200);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (int s = 0; s < TRecalcController::SeriesCount; ++s) {
        auto *series = new QLineSeries(chart);
        // A small customer's step gives a point or two: they show as dots.
        series->setPointsVisible(true);
        if (s == TRecalcController::TotalSeries) {
            series->setName(ResourceString("Total"));
            QPen pen = series->pen();
            pen.setWidth(6);
            series->setPen(pen);
        }
        // The series must be in the chart before it is attached: attachAxis() works only when
        // series and axis belong to the same chart.
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        m_series[std::size_t(s)] = series;
    }
    m_chartView = new QChartView(chart);
    m_chartView->setObjectName(QStringLiteral("Chart2"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->installEventFilter(this);
}

QChart *TFrRecalculate::Chart() const { return m_chartView->chart(); }

// Prints without a dialog, on the default printer with its default settings. If the painter cannot
// start on that printer, the method returns quietly and nothing is printed.
void TFrRecalculate::printChart()
{
    QPrinter printer;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    m_chartView->render(&painter);
    painter.end();
}

// Receives the events of the header, the Close button and the chart view before they do. Apart
// from a header double click that closes the window, the events are passed on, so a press on Close
// still becomes a normal click.
bool TFrRecalculate::eventFilter(QObject *Watched, QEvent *Event)
{
    // A press on Close stops what runs, a count too, before the click closes the window.
    if (Watched == m_close && Event->type() == QEvent::MouseButtonPress)
        m_controller->CloseMouseDown();
    if (Watched == m_chartView && Event->type() == QEvent::MouseButtonDblClick)
        printChart();
    // A double click on the header of one customer's window opens the end calculation next.
    if (Watched == m_header && Event->type() == QEvent::MouseButtonDblClick && m_controller->ClickEndCalcNote()) {
        close();
        return true;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

// A show event can come more than once in a window's life, so m_activated lets the activation
// through the first time only. The zero timer fires from the event loop after this handler has
// returned, and giving this window as its context drops the call if the window is destroyed first.
void TFrRecalculate::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    if (m_activated)
        return;
    m_activated = true;
    // The count runs once the window is on the screen.
    QTimer::singleShot(0, this, [this] { m_controller->Activate(); });
}

void TFrRecalculate::closeEvent(QCloseEvent *Event)
{
    // Ignoring the event keeps the window open, so the controller is not destroyed by a close in
    // the middle of its run. Closed() is told only about a close that gets past this test.
    if (m_controller->GetRunning()) {
        Event->ignore();
        return;
    }
    m_controller->Closed();
    TDialogMainBase::closeEvent(Event);
}

// --- The view ----------------------------------------------------------------------------------------

void TFrRecalculate::showRow(int Row)
{
    // The row is used as an index before the tree is asked, so it must be valid in the
    // controller's list; a missing tree item, on the other hand, is tolerated.
    const recalc::TCustomerRow &row = m_controller->Rows()[std::size_t(Row)];
    QTreeWidgetItem *item = m_customerInfo->topLevelItem(Row);
    if (!item)
        return;
    item->setText(0, markText(row.Row) + QLatin1Char(' ') + row.Caption);
    // Tree column 0 holds the caption, so mark column 0 goes to tree column 1 and mark column 5 to
    // tree column 6.
    for (int c = 0; c < 6; ++c)
        item->setText(c + 1, markText(row.Columns[std::size_t(c)]));
    // Keeps the row that changed last in sight while a run moves down a long list.
    m_customerInfo->scrollToItem(item);
}

void TFrRecalculate::RowsChanged(int Row)
{
    // m_controller is set only when the controller's constructor has returned, so a call made from
    // inside that constructor finds null here and is dropped. The window's constructor asks for
    // the full refresh afterwards.
    if (!m_controller)
        return;
    // A single row is updated in place only while the tree and the controller's list have the same
    // length. Otherwise, for instance with 3 items shown and 5 rows in the list, the tree is
    // emptied and filled anew, whichever row was named.
    if (Row < 0 || m_customerInfo->topLevelItemCount() != int(m_controller->Rows().size())) {
        m_customerInfo->clear();
        for (std::size_t r = 0; r < m_controller->Rows().size(); ++r)
            m_customerInfo->addTopLevelItem(new QTreeWidgetItem(m_customerInfo));
        for (int r = 0; r < int(m_controller->Rows().size()); ++r)
            showRow(r);
        return;
    }
    showRow(Row);
}

// Copies the whole controller state into the widgets rather than one change, so it can be called
// after any change and repeated without harm.
void TFrRecalculate::StateChanged()
{
    if (!m_controller)
        return;
    const TRecalcController &c = *m_controller;
    m_header->setText(c.Header());
    for (int b = 0; b < 6; ++b) {
        const recalc::TPlanTypeBox &box = c.Boxes()[std::size_t(b)];
        QCheckBox *widget = m_boxes[std::size_t(b)];
        widget->setText(box.Caption);
        widget->setVisible(box.Visible);
        widget->setChecked(box.Checked);
        QFont font = widget->font();
        font.setBold(box.Bold);
        widget->setFont(font);
        widget->setEnabled(c.OptionsEnabled());
        // The label needs a visible box as well as the Some flag, and the active box does not get
        // one even when its flag is set.
        m_some[std::size_t(b)]->setVisible(box.Visible && box.Some && b != TRecalcController::ActiveBox);
    }
    // The buttons are matched to the markers by plan type, not by position, so the order of the
    // controller's list may change. The tooltip names what the next click will do.
    for (auto &[type, button] : m_markers)
        for (const recalc::TEndCalcMarker &marker : c.Markers())
            if (marker.PlanType == type)
                button->setToolTip(marker.Deactivated
                                       ? ResourceString("Endcalulation factor exists on this plantype,\r\nbut it is deactivated.\r\n\r\n"
                                                        "Click mouse to activate this factor again.")
                                       : ResourceString("Endcalulation factor exists on this plantype.\r\n"
                                                        "Click mouse to deactivate this factor."));
    m_endCalcNote->setVisible(c.EndCalcNoteShown());
    m_endCalcNote->setText(c.EndCalcNoteText());
    for (QCheckBox *option : {m_doNotLocked, m_reloadCosts, m_validateCodes})
        option->setEnabled(c.OptionsEnabled());
    m_start->setEnabled(c.StartEnabled() && !c.GetRunning());
    m_stop->setEnabled(c.StopEnabled());
    m_close->setEnabled(c.CloseEnabled());
    // The default button answers the Enter key: Stop during a run, Start when a run can begin, and
    // Close when neither applies.
    QPushButton *focus = c.GetRunning() ? m_stop : (c.StartEnabled() ? m_start : m_close);
    focus->setDefault(true);
    setCursor(c.GetRunning() ? Qt::BusyCursor : Qt::ArrowCursor);
}

void TFrRecalculate::LogCleared() { m_log->clear(); }

void TFrRecalculate::LogAdded(const QString &Line) { m_log->appendPlainText(Line); }

void TFrRecalculate::InfoChanged(const QString &Text) { m_info->setText(Text); }

void TFrRecalculate::ProgressTextChanged(const QString &Text, bool Centred)
{
    m_progress->setText(Text);
    m_progress->setAlignment(Centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void TFrRecalculate::BarsChanged()
{
    const TRecalcController &c = *m_controller;
    // A QProgressBar with the range 0 to 0 shows a busy indicator, so the maximum is held at 1 or
    // more. A value beyond the range would be ignored by the bar, so it is cut to the end. Maximum
    // 0 with position 3 gives the range 0 to 1 and the value 1.
    m_overall->setRange(0, std::max(c.OverallMaximum(), 1));
    m_overall->setValue(std::min(c.OverallPosition(), std::max(c.OverallMaximum(), 1)));
    m_step->setRange(0, std::max(c.StepMaximum(), 1));
    m_step->setValue(std::min(c.StepPosition(), std::max(c.StepMaximum(), 1)));
    m_maxTotal->setText(QString::number(c.MaxTotal()));
    // The label shows the maximum as it is, so it can read 0 while the bar's range ends at 1.
    m_maxNo->setText(QString::number(c.StepMaximum()));
}

void TFrRecalculate::SeriesCleared(int Series) { m_series[std::size_t(Series)]->clear(); }

void TFrRecalculate::PointAdded(int Series, double X, double Y) { m_series[std::size_t(Series)]->append(X, Y); }

void TFrRecalculate::PointRemoved(int Series, int Index)
{
    QLineSeries *series = m_series[std::size_t(Series)];
    // An index outside the series is ignored, so a request on an empty series changes nothing.
    if (Index >= 0 && Index < series->count())
        series->remove(Index);
}

void TFrRecalculate::SeriesColourChanged(int Series, QColor Colour)
{
    // The total line keeps the colour it has, whatever colour is sent for it.
    if (Series != TRecalcController::TotalSeries)
        m_series[std::size_t(Series)]->setColor(Colour);
}

void TFrRecalculate::AxisMaximumRaised(double Maximum)
{
    const auto axes = Chart()->axes(Qt::Vertical);
    if (!axes.isEmpty())
        axes.front()->setMax(Maximum);
}

// Only Playing decides; the first argument is part of the interface and is not used here.
void TFrRecalculate::AnimationChanged(bool, bool Playing)
{
    if (Playing)
        m_animation->Play();
    else
        m_animation->Stop();
}

void TFrRecalculate::ShowNotAllowed(TPlanType Marker)
{
    // The balloon points at the marker's button. The Start button stands in when no marker has
    // that plan type, so there is always a widget to point at.
    QWidget *at = m_start;
    for (auto &[type, button] : m_markers)
        if (type == Marker)
            at = button;
    TMessages::NotAllowedBalloon(at, false);
}

void TFrRecalculate::ShowStartWarning(const QString &Title, const QString &Text)
{
    TMessages::ShowBalloon(m_start, Title, Text, false);
}

} // namespace kv
