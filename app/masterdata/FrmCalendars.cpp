/*
 * Shows a national calendar's day counts beside the worked days of the selected profile and writes
 * edited values back to that profile. Moving to another row or year ends in SwitchView, which
 * stores the fields through StorePending, takes over the new profile and year, and refills the
 * fields through ShowWorkDays. The fields therefore belong to m_shownProfile and m_shownYear,
 * which lag behind the list selection and m_year until the store is done. m_calendar holds the
 * national counts for the year on screen and serves as reference for closed days, colour marks and
 * Reset. m_changed tells whether there is something to store, and m_loading keeps program-made
 * changes from setting it.
 */
#include "app/masterdata/FrmCalendars.h"

#include "app/masterdata/FrmProfileNumber.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/MapperTransaction.h"
#include "domain/core/PDInterface.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "persistence/libraries/KVCalendarInterface.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SystemSettings.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QDate>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// Index 0 is Monday and 6 is Sunday, the order used by the control arrays and by the counts in
// TCalendarDays. The suffix becomes part of the object names, such as WorkDays_Ord_Tues, so it is
// not translated.
const char *const DaySuffixes[7] = {"Mon", "Tues", "Wed", "Thurs", "Fri", "Sat", "Sun"};
const char *const DayCaptions[7] = {KV_TR_NOOP("Monday"), KV_TR_NOOP("Tuesday"),  KV_TR_NOOP("Wednesday"), KV_TR_NOOP("Thursday"),
                                    KV_TR_NOOP("Friday"), KV_TR_NOOP("Saturday"), KV_TR_NOOP("Sunday")};
// 366 days are 52 full weeks and 2 days, so a weekday can occur 53 times in a year but not 54.
constexpr int MaxWeekdaysInYear = 53;

// Passes each question on to the library's single instance, so the form depends on ICalendarDays
// alone and can be given another source in its constructor.
class TLibraryCalendarDays : public ICalendarDays {
public:
    int StartYear(TKVCalendar Calendar) override { return TKVCalendarInterface::GetReference().StartYear(Calendar); }
    int EndYear(TKVCalendar Calendar) override { return TKVCalendarInterface::GetReference().EndYear(Calendar); }
    bool GetCalendarDays(TKVCalendar Calendar, int Year, TCalendarDays &Days) override
    {
        return TKVCalendarInterface::GetReference().GetCalendarDays(Calendar, Year, Days);
    }
};

// The form keeps a bare pointer to its source. A function-local static is created at the first
// call and outlives the forms that use it.
TLibraryCalendarDays &libraryBinding()
{
    static TLibraryCalendarDays binding;
    return binding;
}

// The list helpers work with a more general profile type. The downcast holds as long as this list
// is filled with calendar profiles only, as setRow's parameter type ensures.
TCalendarProfile *profileOf(const QTreeWidgetItem *Row) { return static_cast<TCalendarProfile *>(profilelists::ProfileOf(Row)); }

QString calendarFileMessage()
{
    return ResourceString("There seams to be some trouble with the \"Calendar Profile File\".\r\n\r\n"
                          "Please check settings in System & Database Options.");
}

// The loops count from 0 for Monday, so the values of TDayInWeek have to follow the same order as
// DaySuffixes.
TDayInWeek day(int D) { return EnumValue<TDayInWeek>(D); }

} // namespace

// Builds the controls, connects them, and only then loads data, because selecting the first row
// already runs SwitchView, which needs the fields, the year and m_calendar.
TCalendarsForm::TCalendarsForm(QWidget *Owner, ICalendarDays *Library, int Today)
    : TDialogMainBase(QStringLiteral("CalendarsForm"), Owner), m_library(Library ? Library : &libraryBinding())
{
    setWindowTitle(ResourceString("Calendars"));
    RunModal = [](TProfileNumberForm &Form) { return Form.exec(); };
    // Hands the widget back with its own type, so a control can be created, named and assigned in
    // one expression.
    const auto named = [](auto *Widget, const QString &Name) {
        Widget->setObjectName(Name);
        return Widget;
    };
    const auto label = [this, named](const QString &Name) {
        auto *l = named(new QLabel(QStringLiteral("0"), this), Name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(36);
        return l;
    };

    // The year.
    neYear = named(new QLineEdit(this), QStringLiteral("neYear"));
    neYear->setReadOnly(true);
    neYear->setMaximumWidth(60);
    seYearUp = named(new QToolButton(this), QStringLiteral("seYearUp"));
    seYearUp->setArrowType(Qt::UpArrow);
    seYearDown = named(new QToolButton(this), QStringLiteral("seYearDown"));
    seYearDown->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {seYearUp, seYearDown})
        b->setToolTip(ResourceString("Change the calendar year."));

    // The day table: the national calendar's days, then the profile's work days.
    auto *table = new QGridLayout;
    const QStringList headings{ResourceString("Ordinary"), ResourceString("Holidays"), ResourceString("Total"),
                               ResourceString("Ordinary"), ResourceString("Holidays"), ResourceString("Total"),
                               ResourceString("Closed")};
    table->addWidget(new QLabel(ResourceString("Calendar days"), this), 0, 1, 1, 3);
    table->addWidget(new QLabel(ResourceString("Workdays"), this), 0, 4, 1, 4);
    // Columns 1 to 3 belong to the calendar days and 4 to 7 to the workdays. Column 0 is left for
    // the weekday names.
    for (int c = 0; c < headings.size(); ++c)
        table->addWidget(new QLabel(headings[c], this), 1, 1 + c);
    pmnuHolidays = new QMenu(this);
    QAction *zero = pmnuHolidays->addAction(ResourceString("Set Holidays To Zero"));
    zero->setObjectName(QStringLiteral("pmnuitem_SetHolidaysToZero"));
    connect(zero, &QAction::triggered, this, &TCalendarsForm::SetHolidaysToZero);
    for (int d = 0; d < 7; ++d) {
        const QString s = QLatin1String(DaySuffixes[d]);
        const std::size_t i = std::size_t(d);
        CalDays_Ord[i] = label(QStringLiteral("CalDays_Ord_") + s);
        CalDays_Holi[i] = label(QStringLiteral("CalDays_Holi_") + s);
        CalDays_Total[i] = label(QStringLiteral("CalDays_Total_") + s);
        WorkDays_Ord[i] = named(new QSpinBox(this), QStringLiteral("WorkDays_Ord_") + s);
        WorkDays_Holi[i] = named(new QSpinBox(this), QStringLiteral("WorkDays_Holi_") + s);
        // Both fields of a weekday report the same index, since total and closed days depend on
        // their sum. The range clamps what setValue is given: a negative count would be shown as
        // 0.
        for (QSpinBox *e : {WorkDays_Ord[i], WorkDays_Holi[i]}) {
            e->setRange(0, 366);
            e->setButtonSymbols(QAbstractSpinBox::NoButtons);
            e->setAutoFillBackground(true);
            connect(e, &QSpinBox::valueChanged, this, [this, d] { workDayChanged(d); });
        }
        // Weekend holidays are not typed; only Reset and "Set Holidays To Zero" change them.
        if (d >= 5) {
            WorkDays_Holi[i]->setReadOnly(true);
        } else {
            // The custom policy makes the field emit a signal instead of opening the line editor's
            // own menu. The position arrives in the field's coordinates and has to be mapped to
            // the screen for popup.
            WorkDays_Holi[i]->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(WorkDays_Holi[i], &QWidget::customContextMenuRequested, this,
                    [this, i](const QPoint &At) { pmnuHolidays->popup(WorkDays_Holi[i]->mapToGlobal(At)); });
        }
        WorkDays_Total[i] = label(QStringLiteral("WorkDays_Total_") + s);
        WorkDays_Clo[i] = label(QStringLiteral("WorkDays_Clo_") + s);
        table->addWidget(new QLabel(ResourceString(DayCaptions[d]), this), 2 + d, 0);
        // The order of this array must match the headings above. Weekday d goes to grid row 2 + d,
        // so Sunday lands in row 8 and the totals can start in row 9.
        QWidget *row[] = {CalDays_Ord[i], CalDays_Holi[i], CalDays_Total[i], WorkDays_Ord[i], WorkDays_Holi[i], WorkDays_Total[i], WorkDays_Clo[i]};
        for (int c = 0; c < 7; ++c)
            table->addWidget(row[c], 2 + d, 1 + c);
    }
    CalDays_Total_DaysPerYear = label(QStringLiteral("CalDays_Total_DaysPerYear"));
    CalDays_Total_WeeksPerYear = label(QStringLiteral("CalDays_Total_WeeksPerYear"));
    WorkDays_Total_Ordinary = label(QStringLiteral("WorkDays_Total_Ordinary"));
    WorkDays_Total_Holidays = label(QStringLiteral("WorkDays_Total_Holidays"));
    WorkDays_Total_DaysPerYear = label(QStringLiteral("WorkDays_Total_DaysPerYear"));
    WorkDays_Total_Closed = label(QStringLiteral("WorkDays_Total_Closed"));
    table->addWidget(new QLabel(ResourceString("Total days per year"), this), 9, 0, 1, 2);
    table->addWidget(CalDays_Total_DaysPerYear, 9, 3);
    table->addWidget(WorkDays_Total_Ordinary, 9, 4);
    table->addWidget(WorkDays_Total_Holidays, 9, 5);
    table->addWidget(WorkDays_Total_DaysPerYear, 9, 6);
    table->addWidget(WorkDays_Total_Closed, 9, 7);
    table->addWidget(new QLabel(ResourceString("Total weeks per year"), this), 10, 0, 1, 2);
    table->addWidget(CalDays_Total_WeeksPerYear, 10, 3);

    neWeeks = named(new QDoubleSpinBox(this), QStringLiteral("neWeeks"));
    neWeeks->setRange(0, 53);
    neMonths = named(new QDoubleSpinBox(this), QStringLiteral("neMonths"));
    neMonths->setRange(0, 12);
    // Weeks and months take no part in the day sums, so a change only has to be noted for the next
    // store. With two decimals, 365 / 7 is held as 52.14.
    for (QDoubleSpinBox *e : {neWeeks, neMonths}) {
        e->setDecimals(2);
        e->setButtonSymbols(QAbstractSpinBox::NoButtons);
        connect(e, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!m_loading)
                m_changed = true;
        });
    }
    table->addWidget(new QLabel(ResourceString("Working weeks per year"), this), 11, 0, 1, 3);
    table->addWidget(neWeeks, 11, 4);
    table->addWidget(new QLabel(ResourceString("Working months per year"), this), 12, 0, 1, 3);
    table->addWidget(neMonths, 12, 4);

    bitbtnReset = named(new QPushButton(ResourceString("Reset"), this), QStringLiteral("bitbtnReset"));
    bitbtnCopyDays = named(new QPushButton(ResourceString("Copy"), this), QStringLiteral("bitbtnCopyDays"));
    bitbtnCopyDays->setEnabled(false);
    table->addWidget(bitbtnReset, 13, 4);
    table->addWidget(bitbtnCopyDays, 13, 5);

    lstviewCalendars = named(new QTreeWidget(this), QStringLiteral("lstviewCalendars"));
    lstviewCalendars->setHeaderLabels({ResourceString("ID"), ResourceString("Name")});
    lstviewCalendars->setColumnWidth(0, 30);
    lstviewCalendars->setRootIsDecorated(false);
    bitbtnNew = named(new QPushButton(ResourceString("Add"), this), QStringLiteral("bitbtnNew"));
    bitbtnNew->setDefault(true);
    bitbtnEdit = named(new QPushButton(ResourceString("Edit"), this), QStringLiteral("bitbtnEdit"));
    bitbtnDelete = named(new QPushButton(ResourceString("Delete"), this), QStringLiteral("bitbtnDelete"));
    bitbtnCopy = named(new QPushButton(ResourceString("Copy"), this), QStringLiteral("bitbtnCopy"));
    bitbtnCopy->setEnabled(false);
    bitbtnClose = named(new QPushButton(ResourceString("Close"), this), QStringLiteral("bitbtnClose"));
    memoDescription = named(new QPlainTextEdit(ResourceString("Descriptions............"), this), QStringLiteral("memoDescription"));
    memoDescription->setReadOnly(true);
    memoDescription->setMaximumHeight(70);

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(ResourceString("Calendars"), this));
    left->addWidget(lstviewCalendars);
    auto *buttons = new QGridLayout;
    buttons->addWidget(bitbtnNew, 0, 0);
    buttons->addWidget(bitbtnEdit, 0, 1);
    buttons->addWidget(bitbtnDelete, 1, 0);
    buttons->addWidget(bitbtnCopy, 1, 1);
    buttons->addWidget(bitbtnClose, 2, 0, 1, 2);
    left->addLayout(buttons);
    auto *right = new QVBoxLayout;
    auto *year = new QHBoxLayout;
    year->addWidget(new QLabel(ResourceString("Year"), this));
    year->addWidget(neYear);
    year->addWidget(seYearUp);
    year->addWidget(seYearDown);
    year->addStretch();
    right->addLayout(year);
    right->addLayout(table);
    right->addWidget(new QLabel(ResourceString("Description"), this));
    right->addWidget(memoDescription);
    auto *all = new QHBoxLayout(this);
    all->addLayout(left);
    all->addLayout(right, 1);

    Observer1 = new shell::TObserver(this);
    Observer1->setObjectName(QStringLiteral("Observer1"));
    Observer1->SetPDClassName(QStringLiteral("TCalendarProfile"));
    Observer1->SetAssociateControl(lstviewCalendars);
    // Keeps the list in step with changes to profiles made elsewhere. Objects of another class
    // fail the cast and are ignored.
    Observer1->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) {
        auto *profile = dynamic_cast<TCalendarProfile *>(Obj);
        if (!profile)
            return;
        if (Kind == TUpdateType::utDelete) {
            // Forget the profile before its row is removed: removing the current row can move the
            // selection and so run SwitchView, whose StorePending would otherwise write into a
            // profile that is being deleted.
            if (profile == m_shownProfile) {
                m_shownProfile = nullptr;
                m_changed = false;
            }
            delete findRow(profile);
        } else if (Kind == TUpdateType::utUpdate || Kind == TUpdateType::utInsert) {
            setRow(profile);
        }
    };

    connect(seYearUp, &QToolButton::clicked, this, &TCalendarsForm::YearUp);
    connect(seYearDown, &QToolButton::clicked, this, &TCalendarsForm::YearDown);
    connect(lstviewCalendars, &QTreeWidget::currentItemChanged, this, [this] { SwitchView(); });
    // A double click does not pass through the button, so the button's state is checked here.
    connect(lstviewCalendars, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (bitbtnEdit->isEnabled())
            EditClick();
    });
    connect(bitbtnNew, &QPushButton::clicked, this, &TCalendarsForm::NewClick);
    connect(bitbtnEdit, &QPushButton::clicked, this, &TCalendarsForm::EditClick);
    connect(bitbtnDelete, &QPushButton::clicked, this, &TCalendarsForm::DeleteClick);
    connect(bitbtnReset, &QPushButton::clicked, this, &TCalendarsForm::ResetClick);
    connect(bitbtnClose, &QPushButton::clicked, this, &QDialog::accept);

    // The first view: this year, or the national calendar's first when it lies outside.
    const TKVCalendar calendar = nationalCalendar();
    m_firstYear = m_library->StartYear(calendar);
    m_lastYear = m_library->EndYear(calendar);
    m_year = Today > 0 ? Today : QDate::currentDate().year();
    // With a calendar from 2000 to 2010 and 2024 as the wanted year, the window opens on 2000. If
    // the limits are unknown (-1), the wanted year is kept.
    if (m_firstYear >= 0 && m_lastYear >= m_firstYear && (m_year < m_firstYear || m_year > m_lastYear))
        m_year = m_firstYear;
    // Fills m_calendar before a profile is shown, because ShowWorkDays compares with it and may
    // copy from it.
    ShowCalendarDays(m_year);
    m_loading = true;
    if (TCalendarProfileList *list = profiles())
        for (int i = 0; i < list->GetCount(); ++i)
            setRow(list->GetItems(i));
    lstviewCalendars->sortItems(0, Qt::AscendingOrder);
    m_loading = false;
    // Selecting the first row leads to ShowWorkDays through SwitchView. An empty list sends no
    // such signal, so the blank, disabled fields are set up directly.
    if (lstviewCalendars->topLevelItemCount() > 0)
        lstviewCalendars->setCurrentItem(lstviewCalendars->topLevelItem(0));
    else
        ShowWorkDays();
    UpdateButtons();
}

TCalendarsForm::~TCalendarsForm() = default;

bool TCalendarsForm::mayWrite() const { return TUserRights::MayWrite(TRightArea::raModelData); }

TCalendarProfileList *TCalendarsForm::profiles() const
{
    // Gives null when the list is not of the expected class; the constructor and NewClick test for
    // that.
    return dynamic_cast<TCalendarProfileList *>(TPDList::GetInstance()->GetCalendarProfileList());
}

// Turns the number in the system settings into a calendar. The range is checked before the
// conversion, so a number beyond calUKW or below 0 gives calNone. Without system settings the
// number is 0. It is read anew at each call, whereas m_firstYear and m_lastYear are taken once in
// the constructor.
TKVCalendar TCalendarsForm::nationalCalendar() const
{
    const auto *system = dynamic_cast<TSystemSettings *>(TSettingsFactory::GetSystem());
    const int value = system ? system->GetCalendarProfile() : 0;
    return value >= 0 && value <= int(TKVCalendar::calUKW) ? EnumValue<TKVCalendar>(value) : TKVCalendar::calNone;
}

bool TCalendarsForm::libraryDays(int Year, TCalendarDays &Days) const
{
    // Works on a local copy, so the caller's Days stay untouched when the answer is false.
    TCalendarDays days{};
    if (!m_library->GetCalendarDays(nationalCalendar(), Year, days))
        return false;
    // Entries 0 to 13 are weekday counts. Entry 14 is the year's total, such as 365, and must stay
    // out of this check or every normal year would be refused.
    for (int i = 0; i < 14; ++i)
        if (days[std::size_t(i)] < 0 || days[std::size_t(i)] > MaxWeekdaysInYear)
            return false;
    Days = days;
    return true;
}

void TCalendarsForm::ApplicationHint(const QString &Hint) { memoDescription->setPlainText(Hint); }

// QDialog's accept and reject both end here, so closing with Escape or the window frame stores the
// values just as the Close button does. The store comes first, while the fields still belong to
// the shown profile.
void TCalendarsForm::done(int Result)
{
    StorePending();
    TDialogMainBase::done(Result);
}

QTreeWidgetItem *TCalendarsForm::findRow(TCalendarProfile *Profile) const { return profilelists::FindRow(*lstviewCalendars, Profile); }

void TCalendarsForm::setRow(TCalendarProfile *Profile) { profilelists::SetRow(*lstviewCalendars, Profile); }

void TCalendarsForm::SelectCalendar(TCalendarProfile *Profile)
{
    // A profile without a row leaves the selection as it is. Moving to another row runs
    // SwitchView, so values pending for the former profile are stored on the way.
    if (QTreeWidgetItem *row = findRow(Profile))
        lstviewCalendars->setCurrentItem(row);
}

TCalendarProfile *TCalendarsForm::SelectedProfile() const { return profileOf(lstviewCalendars->currentItem()); }

// Replaces m_calendar and the labels made from it, but does not touch the workday fields. YearUp
// and YearDown rely on this, as those fields still hold the former year's unsaved values when this
// runs.
void TCalendarsForm::ShowCalendarDays(int Year)
{
    // If the library has no usable counts, the zeros remain and the description field shows the
    // message about the calendar file.
    m_calendar.fill(0);
    if (!libraryDays(Year, m_calendar)) {
        m_calendar.fill(0);
        memoDescription->setPlainText(calendarFileMessage());
    }
    neYear->setText(QString::number(Year));
    for (std::size_t d = 0; d < 7; ++d) {
        CalDays_Ord[d]->setNum(m_calendar[d]);
        CalDays_Holi[d]->setNum(m_calendar[7 + d]);
        CalDays_Total[d]->setNum(m_calendar[d] + m_calendar[7 + d]);
    }
    CalDays_Total_DaysPerYear->setNum(m_calendar[14]);
    // Dividing by 7.0 keeps the fraction: 365 days give 52.14 weeks, where an integer division
    // would give 52.
    CalDays_Total_WeeksPerYear->setText(QString::number(m_calendar[14] / 7.0, 'f', 2));
}

void TCalendarsForm::SwitchView()
{
    // Has to come before m_shownProfile and m_shownYear change. In the other order the old view's
    // values would be written to the newly selected profile or year.
    StorePending();
    UpdateButtons();
    m_shownProfile = SelectedProfile();
    m_shownYear = m_year;
    ShowWorkDays();
}

// Writes the fields to the profile and year they were loaded for, not to the current selection.
// Nothing happens without a change, a shown profile or the write right, so it can be called at any
// time.
void TCalendarsForm::StorePending()
{
    if (!m_changed || !m_shownProfile || !mayWrite())
        return;
    m_changed = false;
    TCalendarDataList *years = m_shownProfile->GetCalendarDataList();
    TCalendarData *data = years->FindCalendarData(m_shownYear);
    // The profile has no entry for this year yet, so one is added and given its year, the key by
    // which FindCalendarData looks it up later.
    if (!data) {
        data = static_cast<TCalendarData *>(years->Add());
        data->SetYear(m_shownYear);
    }
    for (int d = 0; d < 7; ++d) {
        data->SetOrdinary(day(d), WorkDays_Ord[std::size_t(d)]->value());
        data->SetHolidays(day(d), WorkDays_Holi[std::size_t(d)]->value());
    }
    data->SetWeeks(neWeeks->value());
    data->SetMonths(neMonths->value());
}

// Copies m_calendar into the workday fields, for Reset and for a year the profile lacks. Each
// value that really changes also runs workDayChanged, which updates the sums. Twelve working
// months are assumed, as in FillYearsFromLibrary.
void TCalendarsForm::setCalendarValues()
{
    for (std::size_t d = 0; d < 7; ++d) {
        WorkDays_Ord[d]->setValue(m_calendar[d]);
        WorkDays_Holi[d]->setValue(m_calendar[7 + d]);
    }
    neWeeks->setValue(m_calendar[14] / 7.0);
    neMonths->setValue(12);
}

void TCalendarsForm::setEditable(bool Enabled)
{
    for (std::size_t d = 0; d < 7; ++d) {
        WorkDays_Ord[d]->setEnabled(Enabled);
        WorkDays_Holi[d]->setEnabled(Enabled);
    }
    // Reset is switched with the fields because it overwrites them.
    for (QWidget *w : std::initializer_list<QWidget *>{neWeeks, neMonths, bitbtnReset})
        w->setEnabled(Enabled);
}

void TCalendarsForm::ShowWorkDays()
{
    m_changed = false;
    // setValue sends valueChanged just as typing does. Without this flag, merely showing a stored
    // year would count as an edit and be written back.
    m_loading = true;
    TCalendarData *data = m_shownProfile ? m_shownProfile->GetCalendarDataList()->FindCalendarData(m_shownYear) : nullptr;
    if (data) {
        for (int d = 0; d < 7; ++d) {
            WorkDays_Ord[std::size_t(d)]->setValue(data->GetOrdinary(day(d)));
            WorkDays_Holi[std::size_t(d)]->setValue(data->GetHolidays(day(d)));
        }
        neWeeks->setValue(data->GetWeeks());
        neMonths->setValue(data->GetMonths());
    } else if (m_shownProfile) {
        // A year the profile has not yet: the national calendar's, stored at the next store.
        setCalendarValues();
        // Set by hand because m_loading suppresses the flag during the copy. StorePending then
        // creates the entry even if the user types nothing, provided writing is allowed.
        m_changed = true;
    } else {
        // No profile is shown: the fields are emptied, and m_changed stays false so that the zeros
        // are not stored.
        for (std::size_t d = 0; d < 7; ++d) {
            WorkDays_Ord[d]->setValue(0);
            WorkDays_Holi[d]->setValue(0);
        }
        neWeeks->setValue(0);
        neMonths->setValue(0);
    }
    setEditable(m_shownProfile && mayWrite());
    // Changing the year needs a profile but no write right, so a user who may only look can still
    // browse.
    seYearUp->setEnabled(m_shownProfile != nullptr);
    seYearDown->setEnabled(m_shownProfile != nullptr);
    // A spin box sends no signal when its new value equals the old one, yet closed days and marks
    // can differ because m_calendar has changed. Each weekday is therefore recomputed here, still
    // under m_loading.
    for (int d = 0; d < 7; ++d)
        workDayChanged(d);
    m_loading = false;
}

// Recomputes one weekday's total and closed days, then the sums and colour marks for the whole
// table. The sums are built from all fields each time, so they don't depend on the order in which
// values arrive.
void TCalendarsForm::workDayChanged(int Day)
{
    if (!m_loading)
        m_changed = true;
    const std::size_t d = std::size_t(Day);
    const int total = WorkDays_Ord[d]->value() + WorkDays_Holi[d]->value();
    // Closed days are those the calendar has but the profile does not work. With 49 ordinary
    // Mondays and 3 holidays, working 49 and 0 leaves 52 - 49 = 3 closed. Entering 50 and 3 gives
    // -1, shown in red because more days are worked than exist.
    const int closed = m_calendar[d] + m_calendar[7 + d] - total;
    WorkDays_Total[d]->setNum(total);
    WorkDays_Clo[d]->setNum(closed);
    WorkDays_Clo[d]->setStyleSheet(closed < 0 ? QStringLiteral("color: red") : QString());
    int ordinary = 0, holidays = 0, closedSum = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        ordinary += WorkDays_Ord[i]->value();
        holidays += WorkDays_Holi[i]->value();
        closedSum += m_calendar[i] + m_calendar[7 + i] - WorkDays_Ord[i]->value() - WorkDays_Holi[i]->value();
    }
    WorkDays_Total_Ordinary->setNum(ordinary);
    WorkDays_Total_Holidays->setNum(holidays);
    WorkDays_Total_Closed->setNum(closedSum);
    WorkDays_Total_DaysPerYear->setNum(ordinary + holidays);
    // Values that differ from the national calendar are marked.
    const QColor marked(232, 237, 179);
    for (std::size_t i = 0; i < 7; ++i) {
        for (QSpinBox *e : {WorkDays_Ord[i], WorkDays_Holi[i]}) {
            // The holiday fields of Saturday and Sunday, i = 5 and 6, are read-only and are left
            // unmarked.
            if (e == WorkDays_Holi[i] && i >= 5)
                continue;
            const int calendarValue = e == WorkDays_Ord[i] ? m_calendar[i] : m_calendar[7 + i];
            QPalette palette = e->palette();
            // An equal value takes the window's own base colour again, so a mark disappears when
            // the number is typed back.
            palette.setColor(QPalette::Base, e->value() != calendarValue ? marked : this->palette().color(QPalette::Base));
            e->setPalette(palette);
        }
    }
}

// Steps to the next year unless the calendar's last year is reached. ShowCalendarDays runs before
// SwitchView, as ShowWorkDays needs the new year's counts for the closed days and for a year
// without an entry. The former year's edits are still stored correctly, because StorePending uses
// m_shownYear.
void TCalendarsForm::YearUp()
{
    if (m_year >= m_lastYear)
        return;
    ++m_year;
    ShowCalendarDays(m_year);
    SwitchView();
}

void TCalendarsForm::YearDown()
{
    if (m_year <= m_firstYear)
        return;
    --m_year;
    ShowCalendarDays(m_year);
    SwitchView();
}

void TCalendarsForm::FillYearsFromLibrary(TCalendarProfile *Profile)
{
    TCalendarDays days{};
    // Tries the first year before opening a transaction. If even that one can't be read, the
    // message is shown and the profile stays without years; ShowWorkDays then offers each year as
    // it is visited.
    if (!libraryDays(m_firstYear, days)) {
        memoDescription->setPlainText(calendarFileMessage());
        return;
    }
    TCalendarDataList *years = Profile->GetCalendarDataList();
    RunInTransaction([&] {
        for (int year = m_firstYear; year <= m_lastYear; ++year) {
            if (!libraryDays(year, days))
                continue; // a year the library does not know, or counts out of range
            // Adds an entry without looking for an existing one, so the profile must not yet have
            // years. Calling this twice for the same profile would give it two entries per year.
            auto *data = static_cast<TCalendarData *>(years->Add());
            data->SetYear(year);
            for (int d = 0; d < 7; ++d) {
                data->SetOrdinary(day(d), days[std::size_t(d)]);
                data->SetHolidays(day(d), days[std::size_t(7 + d)]);
            }
            // Stored with the full fraction, 52.142857 for 365 days. Once such a year is edited
            // and stored from the field, it holds the rounded 52.14.
            data->SetWeeks(days[14] / 7.0);
            data->SetMonths(12);
        }
    });
}

void TCalendarsForm::NewClick()
{
    TCalendarProfileList *list = profiles();
    if (!list || !mayWrite())
        return;
    TCalendarForm form(this);
    auto *profile = static_cast<TCalendarProfile *>(profilelists::AddNew(form, *list, TCalendarProfile::StaticClassInfo(), RunModal, {}));
    // Without a new profile, neither a row nor any years are created.
    if (!profile)
        return;
    setRow(profile);
    // The years are filled in before the row is selected, so that ShowWorkDays finds the stored
    // entry and does not treat the year as missing and pending.
    FillYearsFromLibrary(profile);
    lstviewCalendars->sortItems(0, Qt::AscendingOrder);
    SelectCalendar(profile);
}

void TCalendarsForm::EditClick()
{
    TCalendarProfile *profile = SelectedProfile();
    if (!profile)
        return;
    TCalendarForm form(this);
    // The last argument tells the dialog that writing is not allowed, which fits the caption
    // "Show" that UpdateButtons gives the button in that case.
    if (profilelists::Rename(form, profiles(), *profile, RunModal, !mayWrite()))
        setRow(profile);
}

void TCalendarsForm::DeleteClick()
{
    TCalendarProfile *profile = SelectedProfile();
    if (!profile || !mayWrite())
        return;
    if (!profilelists::ConfirmDelete(ResourceString("Are you sure that you want to delete this calendar?")))
        return;
    // Its pending work days have nowhere to go.
    if (profile == m_shownProfile) {
        m_shownProfile = nullptr;
        m_changed = false;
    }
    // The row goes first, so that no row refers to the profile once it is deleted. Should
    // Observer1 report the deletion as well, its findRow has nothing left to find, and deleting a
    // null pointer does nothing.
    delete findRow(profile);
    profile->Delete();
    // If another row has become current, its view is set up by the selection change. With no row
    // left, SwitchView is called here to empty and disable the fields.
    if (!SelectedProfile())
        SwitchView();
    UpdateButtons();
}

void TCalendarsForm::ResetClick()
{
    if (!m_shownProfile)
        return;
    // The answer is asked for because Reset overwrites all fourteen day fields, the weeks and the
    // months. Only the year on screen is affected, and the profile itself changes at the next
    // store.
    const TModalResult answer = MessageDlgCaption(
        ResourceString("Resetting"),
        ResourceString("Are you sure that you want to reset the displayed years workday values to calendar day values?"),
        TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
    if (answer != TModalResult::mrYes)
        return;
    setCalendarValues();
    m_changed = true;
}

void TCalendarsForm::SetHolidaysToZero()
{
    if (!m_shownProfile)
        return;
    // Covers Saturday and Sunday too, since read-only stops typing but not setValue. Each value
    // that changes passes through workDayChanged, which refreshes the sums and sets m_changed. The
    // holidays taken away then count as closed days.
    for (QSpinBox *e : WorkDays_Holi)
        e->setValue(0);
}

// Sets the buttons from the selection and the write right. Edit remains available without that
// right, but reads "Show"; adding needs no selection.
void TCalendarsForm::UpdateButtons()
{
    const bool selected = SelectedProfile() != nullptr;
    const bool write = mayWrite();
    bitbtnEdit->setEnabled(selected);
    bitbtnEdit->setText(write ? ResourceString("Edit") : ResourceString("Show"));
    bitbtnDelete->setEnabled(selected && write);
    bitbtnNew->setEnabled(write);
}

} // namespace kv
