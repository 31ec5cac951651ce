#include "quality/windows/FrameDate.h"

#include "domain/quality/Inspections.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "platform/rtl/ScopeGuard.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::quality {

namespace {

QToolButton *zoomButton(QWidget *Parent, const char *Name, const QString &Caption, const QString &Hint, int Left)
{
    auto *button = new QToolButton(Parent);
    button->setObjectName(QLatin1String(Name));
    button->setText(Caption);
    button->setToolTip(Hint);
    button->setAutoRaise(true);
    button->setGeometry(Left, 3, 23, 17);
    return button;
}

} // namespace

TFraDate::TFraDate(QWidget *Parent) : QDockWidget(Parent)
{
    setObjectName(QStringLiteral("FraDate"));
    setFocusPolicy(Qt::TabFocus);
    resize(544, 600);
    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(3, 1, 3, 3);
    layout->setSpacing(0);

    paTop = new QLabel(body);
    paTop->setObjectName(QStringLiteral("paTop"));
    paTop->setFixedHeight(23);
    paTop->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    paTop->setFrameStyle(QFrame::Panel | QFrame::Raised);
    btnZoomIn = zoomButton(paTop, "btnZoomIn", QStringLiteral("+"), QStringLiteral("Zoom in"), 4);
    btnZoomOut = zoomButton(paTop, "btnZoomOut", QStringLiteral("-"), QStringLiteral("Zoom out"), 28);
    btnZoomOut->setEnabled(false);
    connect(btnZoomIn, &QToolButton::clicked, this, &TFraDate::btnZoomInClick);
    connect(btnZoomOut, &QToolButton::clicked, this, &TFraDate::btnZoomOutClick);
    layout->addWidget(paTop);

    DateGrid = new TDateGrid(body);
    QPalette colours = DateGrid->palette();
    colours.setColor(QPalette::Base, DateGrid->Color(TColor(0x80000018u))); // clInfoBk
    DateGrid->setPalette(colours);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    DateGrid->setFont(font);
    DateGrid->horizontalHeader()->setDefaultSectionSize(90);
    DateGrid->verticalHeader()->setDefaultSectionSize(13);
    DateGrid->setRowCount(38);
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m)
        DateGrid->MonthNames().SetName(m, QLatin1String(months[m - 1]));
    DateGrid->DayNames().SetDayColor(6, clRed);
    DateGrid->DayNames().SetDayColor(7, clRed);
    DateGrid->SetSelectedColor(TDateGrid::clNavy);
    DateGrid->SetMultiColor(clBlack);
    DateGrid->SetMultiSelect(false);
    DateGrid->SetMonthCount(4);
    DateGrid->SetYear(2000);
    DateGrid->SetStartMonth(10);
    DateGrid->setColumnWidth(0, 21);
    DateGrid->OnDrawCell = [this](QPainter &Painter, int Col, int Row, const QRect &Rect) {
        drawCell(Painter, Col, Row, Rect);
    };
    DateGrid->OnSelectCell = [this](int Col, int Row) { selectCell(Col, Row); };
    layout->addWidget(DateGrid, 1);
    setWidget(body);
}

TSamplingScheme *TFraDate::shownScheme() const
{
    if (auto *scheme = dynamic_cast<TSamplingScheme *>(m_shown))
        return scheme;
    if (auto *plan = dynamic_cast<TSamplingPlan *>(m_shown))
        return plan->GetSamplingScheme();
    return nullptr;
}

TSamplingPlan *TFraDate::shownPlan() const { return dynamic_cast<TSamplingPlan *>(m_shown); }

void TFraDate::ShowScheme(TSamplingScheme *Scheme) { show(Scheme, Scheme, nullptr); }

void TFraDate::ShowPlan(TSamplingPlan *Plan) { show(Plan, Plan ? Plan->GetSamplingScheme() : nullptr, Plan); }

void TFraDate::show(TBaseObject *Shown, TSamplingScheme *Scheme, TSamplingPlan *OnlyPlan)
{
    DateGrid->BeginUpdate();
    const auto resume = OnScopeExit([this] { DateGrid->EndUpdate(); });
    m_shown = Shown;
    DateGrid->ClearMarks();
    if (!Scheme)
        return;
    DateGrid->SetStartDate(Scheme->GetInspectStart());
    DateGrid->SetEndDate(Scheme->GetInspectStop());
    if (OnlyPlan) {
        markPlan(OnlyPlan);
        return;
    }
    TSamplingPlanList *plans = Scheme->GetSamplingPlanList();
    for (int i = 0; plans && i < plans->GetCount(); ++i)
        markPlan(plans->GetSamplingPlan(i));
}

void TFraDate::markPlan(TSamplingPlan *Plan)
{
    TColor colour = 0;
    if (OnGetPlanColor)
        OnGetPlanColor(Plan, colour);
    DateGrid->SetSelectedColor(colour);
    TInspectionList *inspections = Plan->GetInspectionList();
    for (int i = 0; i < inspections->GetCount(); ++i)
        DateGrid->MarkDate(inspections->GetItems(i)->GetStartDate());
}

bool TFraDate::PlanHasRoom(TSamplingPlan *Plan)
{
    TSamplingScheme *scheme = Plan ? Plan->GetSamplingScheme() : nullptr;
    return scheme && Plan->GetInspectionList()->GetCount() < scheme->GetInspectCount();
}

bool TFraDate::SchemeHasRoom(TSamplingScheme *Scheme)
{
    TSamplingPlanList *plans = Scheme ? Scheme->GetSamplingPlanList() : nullptr;
    for (int i = 0; plans && i < plans->GetCount(); ++i)
        if (PlanHasRoom(plans->GetSamplingPlan(i)))
            return true;
    return false;
}

bool TFraDate::CanAddInspection() const
{
    if (!DateGrid->hasFocus() || DateGrid->MarkedCellAtCurrent())
        return false;
    if (TSamplingPlan *plan = shownPlan())
        return PlanHasRoom(plan);
    if (auto *scheme = dynamic_cast<TSamplingScheme *>(m_shown))
        return SchemeHasRoom(scheme);
    return false;
}

bool TFraDate::CanRemoveInspection() const
{
    TSamplingPlan *plan = shownPlan();
    if (!plan || !DateGrid->MarkedCellAtCurrent() || !DateGrid->hasFocus())
        return false;
    TInspection *inspection = plan->GetInspection(DateGrid->SelectedDate());
    return inspection && !inspection->Status_StartedOrAssigned();
}

void TFraDate::drawCell(QPainter &Painter, int Col, int Row, const QRect &Rect)
{
    TSamplingScheme *scheme = shownScheme();
    if (Col == 0 || Row == 0 || !scheme)
        return;
    // The week days on which no inspection is placed; the strip of the mark's dot stays free.
    if (DateGrid->RowDayBit(Row) & scheme->GetInspectDays())
        Painter.fillRect(Rect.adjusted(13, 2, -13, -2), DateGrid->Color(ExcludedDayColor));
}

void TFraDate::selectCell(int Col, int Row)
{
    const QString text = DateGrid->CellText(Col, Row);
    const int blank = text.indexOf(QLatin1Char(' '));
    paTop->setText(blank < 0 ? QString() : text.mid(blank + 1).trimmed() + QLatin1Char(' '));
}

void TFraDate::btnZoomInClick() { zoom(12, 120, 20, 30, true); }

void TFraDate::btnZoomOutClick() { zoom(7, 90, 12, 21, false); }

void TFraDate::zoom(int FontSize, int ColWidth, int RowHeight, int LabelWidth, bool In)
{
    QFont font = DateGrid->font();
    font.setPointSize(FontSize);
    DateGrid->setFont(font);
    DateGrid->horizontalHeader()->setDefaultSectionSize(ColWidth);
    DateGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    DateGrid->setColumnWidth(0, LabelWidth);
    btnZoomOut->setEnabled(In);
    btnZoomIn->setEnabled(!In);
}

void TFraDate::closeEvent(QCloseEvent *Event)
{
    if (isFloating() && HomePanel) {
        Event->ignore();
        dockHome();
        return;
    }
    QDockWidget::closeEvent(Event);
}

void TFraDate::dockHome()
{
    setFloating(false);
    if (parentWidget() != HomePanel)
        setParent(HomePanel);
    if (!HomePanel->layout()) {
        auto *fill = new QVBoxLayout(HomePanel);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    if (HomePanel->layout()->indexOf(this) < 0)
        HomePanel->layout()->addWidget(this);
    setVisible(true);
}

} // namespace kv::quality
