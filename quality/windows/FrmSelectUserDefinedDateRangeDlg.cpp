/*
 * Builds the dialog with its two popup menus and keeps the date type, the period and the two dates
 * in step. The chosen values live in the "tag" property of the two panels, beside the caption
 * shown there. A period picked from the menu goes to PeriodChosen, which works out its dates and
 * writes them through SetDates; a date the user edits goes to pickerChanged, which turns the
 * period back to prxUserDefined. m_settingDates keeps the first path from setting off the second.
 */
#include "quality/windows/FrmSelectUserDefinedDateRangeDlg.h"

#include "quality/windows/InspectionFilter.h"

#include "platform/rtl/DateUtils.h"

#include <QCursor>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWhatsThis>

namespace kv::quality {

namespace {

using TRange = TPeriodRangeGlobalType;
using TDateType = TPeriodRangeUserDefinedDateType;

// Ranges the dialog does not offer: no fixed dates, parts of a day, or beyond an inspection's reach.
bool offered(TRange Range)
{
    // The default admits a range, so a value added to the enum appears in the menu unless it is
    // listed here.
    switch (Range) {
    case TRange::prxNone:
    case TRange::prxInfinite:
    case TRange::prxUserDefinedDays:
    case TRange::prxUserDefinedRange:
    case TRange::prxBefore12:
    case TRange::prxAfter12:
    case TRange::prxWithinTheLastHour:
    case TRange::prxTheLastFewHours:
    case TRange::prxSinceMilestoneMarking:
    case TRange::prxThisDecade:
    case TRange::prxLastDecade:
    case TRange::prxNextDecade:
        return false;
    default:
        return true;
    }
}

// These three ranges begin the second, third and fourth column, which holds only while the enum
// keeps its order, because FormCreate adds the items in that order.
bool newColumn(TRange Range) { return Range == TRange::prxJanuary || Range == TRange::prxThisYear || Range == TRange::prxMonday; }

// FormCreate asks this only for offered ranges: a range listed here that is no longer offered
// takes its separator with it, and two groups run together.
bool separatorAfter(TRange Range)
{
    switch (Range) {
    case TRange::prxUserDefined:
    case TRange::prxDayBeforeYesterday:
    case TRange::prxLastAndThisWeek:
    case TRange::prxLast3Months:
    case TRange::prxDecember:
    case TRange::prx4thQuarter:
    case TRange::prxLastAndThisYear:
    case TRange::prxWithin4Weeks:
    case TRange::prxWithin6Months:
    case TRange::prxLast30Days:
    case TRange::prxTheseLastFewDays:
    case TRange::prxPreviousSunday:
    case TRange::prxNextYearsSecondHalfYear:
        return true;
    default:
        return false;
    }
}

} // namespace

TFormSelectUserDefinedDateRangeDlg::TFormSelectUserDefinedDateRangeDlg(QWidget *Owner)
    : TOKRightDlg(Owner, QStringLiteral("FormSelectUserDefinedDateRangeDlg"))
{
    setWindowTitle(QStringLiteral("Select User Defined Date Range"));
    SetClientSize(384, 219);
    Bevel1->resize(281, 201);
    // Both menus must exist before selector() runs, because its click handler captures the menu
    // pointer by value.
    PopupMenuInformationType = new QMenu(this);
    PopupMenuInformationType->setObjectName(QStringLiteral("PopupMenuInformationType"));
    PopupMenuPredefindePeriods = new QMenu(this);
    PopupMenuPredefindePeriods->setObjectName(QStringLiteral("PopupMenuPredefindePeriods"));
    pnInformationType = selector("pnInformationType", QStringLiteral("Information Type (Type Of Date)"), 16,
                                 sbInformationType, PopupMenuInformationType);
    // selector() fills the button pointer through its reference parameter, so the button can be
    // named only after the call.
    sbInformationType->setObjectName(QStringLiteral("sbInformationType"));
    pnPeriodType = selector("pnPeriodType", QStringLiteral("Predefined Periods"), 62, sbPeriodType, PopupMenuPredefindePeriods);
    sbPeriodType->setObjectName(QStringLiteral("sbPeriodType"));
    dtpFromDate = picker("dtpFromDate", QStringLiteral("From Date"), 108);
    dtpToDate = picker("dtpToDate", QStringLiteral("To Date"), 154);
    HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setGeometry(300, 68, 75, 25);
    // No help system is installed: the help context is shown where the help would open.
    connect(HelpBtn, &QPushButton::clicked, this,
            [this] { QWhatsThis::showText(HelpBtn->mapToGlobal(QPoint(0, HelpBtn->height())), QStringLiteral("Select User Defined Date Range"), this); });
    FormCreate();
}

// Builds a caption, 18 pixels below it a sunken panel that shows the value, and inside the panel a
// "..." button handed back through Button. Top 16 puts the panel at y 34 to 56. The children
// belong to the dialog or the panel and are deleted with them.
QLabel *TFormSelectUserDefinedDateRangeDlg::selector(const char *Name, const QString &Label, int Top, QToolButton *&Button,
                                                     QMenu *Menu)
{
    auto *caption = new QLabel(Label, this);
    caption->setGeometry(20, Top, 241, 16);
    auto *panel = new QLabel(QStringLiteral(" []"), this);
    panel->setObjectName(QLatin1String(Name));
    panel->setGeometry(20, Top + 18, 241, 22);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    panel->setCursor(Qt::PointingHandCursor);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    panel->setFont(font);
    // QLabel has no clicked signal, so a click on the panel reaches its menu through eventFilter.
    panel->installEventFilter(this);
    Button = new QToolButton(panel);
    Button->setText(QStringLiteral("..."));
    // Right-aligned in the panel of 241 by 22: x is 220, which leaves 2 pixels free at the right,
    // and a height of 18 leaves 2 above and below.
    Button->setGeometry(241 - 19 - 2, 2, 19, 18);
    connect(Button, &QToolButton::clicked, this, [Menu] { Menu->popup(QCursor::pos()); });
    return panel;
}

QDateEdit *TFormSelectUserDefinedDateRangeDlg::picker(const char *Name, const QString &Label, int Top)
{
    auto *caption = new QLabel(Label, this);
    caption->setGeometry(20, Top, 186, 16);
    auto *edit = new QDateEdit(this);
    edit->setObjectName(QLatin1String(Name));
    edit->setGeometry(20, Top + 18, 186, 21);
    edit->setCalendarPopup(true);
    // dateChanged is emitted for setDate as well as for the user's edits; pickerChanged tells them
    // apart by m_settingDates.
    connect(edit, &QDateEdit::dateChanged, this, &TFormSelectUserDefinedDateRangeDlg::pickerChanged);
    return edit;
}

void TFormSelectUserDefinedDateRangeDlg::FormCreate()
{
    PopupMenuInformationType->clear();
    // Values ordered before pruddtGeneratedDate get no menu item.
    for (int i = Ord(TDateType::pruddtGeneratedDate); i < EnumCount<TDateType>; ++i) {
        QAction *item = PopupMenuInformationType->addAction(PeriodRangeUserDefinedDateTypeToStr(EnumValue<TDateType>(i)));
        // The item's text is the key: it is translated back to the value on a click, so the
        // captions must be distinct and convert both ways. The period menu works the same way.
        connect(item, &QAction::triggered, this,
                [this, item] { SetDateType(StrToPeriodRangeUserDefinedDateType(item->text())); });
    }
    // Four columns (user-defined, days, weeks, months; months and quarters; years and the "within"
    // ranges; week days and half years): a Qt menu breaks into columns only by height, so the
    // columns are kept as the menu's order and their first items marked.
    PopupMenuPredefindePeriods->clear();
    for (int i = 0; i < EnumCount<TRange>; ++i) {
        const TRange range = EnumValue<TRange>(i);
        if (!offered(range))
            continue;
        QAction *item = PopupMenuPredefindePeriods->addAction(PeriodRangeText(range));
        item->setProperty("columnBreak", newColumn(range));
        connect(item, &QAction::triggered, this,
                [this, item] { PeriodChosen(PeriodRangeTextToPeriodRangeGlobal(item->text())); });
        if (separatorAfter(range))
            PopupMenuPredefindePeriods->addSeparator();
    }
}

TPeriodRangeUserDefinedDateType TFormSelectUserDefinedDateRangeDlg::DateType() const
{
    // A property that was never set reads as 0, and a number outside the enum becomes pruddtNone,
    // so the cast stays within range.
    const int value = pnInformationType->property("tag").toInt();
    return InEnumRange<TDateType>(value) ? EnumValue<TDateType>(value) : TDateType::pruddtNone;
}

void TFormSelectUserDefinedDateRangeDlg::SetDateType(TPeriodRangeUserDefinedDateType Value)
{
    // The tag is what DateType reads back; the text is for display only, its leading blank serving
    // as a margin.
    pnInformationType->setProperty("tag", Ord(Value));
    pnInformationType->setText(QStringLiteral(" ") + PeriodRangeUserDefinedDateTypeToStr(Value));
}

TPeriodRangeGlobalType TFormSelectUserDefinedDateRangeDlg::PredefinedPeriod() const
{
    const int value = pnPeriodType->property("tag").toInt();
    return InEnumRange<TRange>(value) ? EnumValue<TRange>(value) : TRange::prxNone;
}

void TFormSelectUserDefinedDateRangeDlg::SetPredefinedPeriod(TPeriodRangeGlobalType Value)
{
    pnPeriodType->setProperty("tag", Ord(Value));
    pnPeriodType->setText(QStringLiteral(" ") + PeriodRangeText(Value));
}

// The pickers hold whole days, so a time of day given to SetDates does not come back.
TDateTime TFormSelectUserDefinedDateRangeDlg::FromDate() const { return QDateToDateTime(dtpFromDate->date()); }

TDateTime TFormSelectUserDefinedDateRangeDlg::ToDate() const { return QDateToDateTime(dtpToDate->date()); }

void TFormSelectUserDefinedDateRangeDlg::SetDates(TDateTime From, TDateTime To)
{
    // setDate emits dateChanged before it returns, so the flag has to span both calls. Without it
    // pickerChanged would replace the period just chosen with prxUserDefined.
    m_settingDates = true;
    dtpFromDate->setDate(DateTimeToQDate(From));
    dtpToDate->setDate(DateTimeToQDate(To));
    m_settingDates = false;
}

void TFormSelectUserDefinedDateRangeDlg::PeriodChosen(TPeriodRangeGlobalType Period)
{
    // The period is set first, also for prxUserDefined, which then leaves the pickers as they are.
    SetPredefinedPeriod(Period);
    if (Period == TRange::prxUserDefined)
        return;
    TDateTime from = FromDate(), to = ToDate();
    // Uses the filter's clock, so a clock installed with SetClock moves the periods here too.
    PeriodRangeGetDates(Period, TInspectionFilter::CurrentTime(), 0, from, to);
    SetDates(from, to);
}

void TFormSelectUserDefinedDateRangeDlg::pickerChanged()
{
    if (!m_settingDates)
        SetPredefinedPeriod(TRange::prxUserDefined);
}

bool TFormSelectUserDefinedDateRangeDlg::eventFilter(QObject *Watched, QEvent *Event)
{
    // The mouse button is not checked, so a release of any button on a panel opens its menu. The
    // event is still passed on to the base class.
    if (Event->type() == QEvent::MouseButtonRelease) {
        if (Watched == pnInformationType)
            PopupMenuInformationType->popup(QCursor::pos());
        else if (Watched == pnPeriodType)
            PopupMenuPredefindePeriods->popup(QCursor::pos());
    }
    return TOKRightDlg::eventFilter(Watched, Event);
}

} // namespace kv::quality
