#pragma once
// "Calendars": the modal window over the calendar profiles. For the selected profile and the
// shown year it edits how many of each weekday are worked as ordinary days and as holidays, next
// to the national calendar's counts; changes are held in the controls and stored when the view
// moves to another profile or year and when the window closes. A new profile takes every year of
// the national calendar. Writing needs the model-data right; without it the window only shows.
//
// Use: create (owned by the opener), optionally SelectCalendar, exec. Profiles are not owned.

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/DomainEnums.h"
#include "persistence/libraries/LibraryEntryPoints.h"

#include <array>
#include <functional>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TCalendarProfile;
class TCalendarProfileList;
class TProfileNumberForm;
namespace shell {
class TObserver;
}

// What the window asks of the national holiday calendar.
class ICalendarDays {
public:
    virtual ~ICalendarDays() = default;
    // First and last year of the calendar; -1 when unknown.
    virtual int StartYear(TKVCalendar Calendar) = 0;
    virtual int EndYear(TKVCalendar Calendar) = 0;
    // Ordinary days Monday … Sunday, holidays Monday … Sunday, the year's days; false when none.
    virtual bool GetCalendarDays(TKVCalendar Calendar, int Year, TCalendarDays &Days) = 0;
};

class TCalendarsForm : public TDialogMainBase {
    Q_OBJECT
public:
    // Library (not owned) defaults to the calendar library's binding; Today (a year, 0: the
    // clock's) decides the year shown first.
    explicit TCalendarsForm(QWidget *Owner = nullptr, ICalendarDays *Library = nullptr, int Today = 0);
    ~TCalendarsForm() override;

    void SelectCalendar(TCalendarProfile *Profile);
    TCalendarProfile *SelectedProfile() const;
    int ShownYear() const { return m_year; }
    int FirstYear() const { return m_firstYear; }
    int LastYear() const { return m_lastYear; }

    // The national calendar's counts of Year into the "Calendar days" columns.
    void ShowCalendarDays(int Year);
    // After a change of selection or year: the pending values stored, the new view shown.
    void SwitchView();
    // The shown values into the shown profile's year when they changed.
    void StorePending();
    void ShowWorkDays();
    // Every year of the national calendar into a new profile, in one transaction.
    void FillYearsFromLibrary(TCalendarProfile *Profile);
    void YearUp();
    void YearDown();
    void NewClick();
    void EditClick();
    void DeleteClick();
    void ResetClick();
    void SetHolidaysToZero();
    void UpdateButtons();

    // How the number dialog is run; exec by default (tests answer it).
    std::function<int(TProfileNumberForm &)> RunModal;

    QLineEdit *neYear;
    QToolButton *seYearUp, *seYearDown;
    std::array<QLabel *, 7> CalDays_Ord{}, CalDays_Holi{}, CalDays_Total{};
    QLabel *CalDays_Total_DaysPerYear, *CalDays_Total_WeeksPerYear;
    std::array<QSpinBox *, 7> WorkDays_Ord{}, WorkDays_Holi{};
    std::array<QLabel *, 7> WorkDays_Total{}, WorkDays_Clo{};
    QLabel *WorkDays_Total_Ordinary, *WorkDays_Total_Holidays, *WorkDays_Total_Closed, *WorkDays_Total_DaysPerYear;
    QDoubleSpinBox *neWeeks, *neMonths;
    QTreeWidget *lstviewCalendars;
    QPushButton *bitbtnNew, *bitbtnEdit, *bitbtnDelete, *bitbtnCopy, *bitbtnClose, *bitbtnReset, *bitbtnCopyDays;
    QPlainTextEdit *memoDescription;
    QMenu *pmnuHolidays;

    void ApplicationHint(const QString &Hint) override;

protected:
    void done(int Result) override;

private:
    bool mayWrite() const;
    TCalendarProfileList *profiles() const;
    TKVCalendar nationalCalendar() const;
    // The library's counts of Year, refused when a weekday count lies outside 0-53.
    bool libraryDays(int Year, TCalendarDays &Days) const;
    QTreeWidgetItem *findRow(TCalendarProfile *Profile) const;
    void setRow(TCalendarProfile *Profile);
    void workDayChanged(int Day);
    void setCalendarValues();
    void setEditable(bool Enabled);

    ICalendarDays *m_library;
    TCalendarDays m_calendar{};
    int m_year = 0, m_firstYear = 0, m_lastYear = 0;
    TCalendarProfile *m_shownProfile = nullptr;
    int m_shownYear = 0;
    bool m_changed = false;
    bool m_loading = false;
    shell::TObserver *Observer1;
};

} // namespace kv
