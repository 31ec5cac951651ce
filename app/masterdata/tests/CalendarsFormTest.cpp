// The calendars window over the stored library with a national calendar of 2000-2040 that counts
// the Gregorian weekdays and no holidays: the first view, the year spin, new profiles filled from
// the calendar, pending work days stored when the view moves on, and a delete that drops them.

#include "app/masterdata/FrmCalendars.h"
#include "app/masterdata/FrmProfileNumber.h"
#include "app/masterdata/tests/ProfilesFixture.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QDate>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <set>

namespace kv::test {
namespace {

// Indexes of the weekday fields and of the calendar's day counts, with Monday as 0.
enum { Mon = 0, Tue = 1, Sat = 5, Sun = 6 };

// A calendar computed from QDate in place of the library. Tests steer it through two sets of
// years: one in Failing gives no data at all, one in TooMany gives an impossible number of
// Mondays. The sets are read at each call, so a change also works on a form that is already open.
class TGregorianDays : public ICalendarDays {
public:
    int StartYear(TKVCalendar) override { return 2000; }
    int EndYear(TKVCalendar) override { return 2040; }
    bool GetCalendarDays(TKVCalendar, int Year, TCalendarDays &Days) override
    {
        if (Year < 2000 || Year > 2040 || Failing.count(Year))
            return false;
        // The counts are built with ++ below, so values left in the caller's array would be added
        // to.
        Days.fill(0);
        // The loop ends when the date reaches the next year. dayOfWeek() runs from 1 for Monday to
        // 7, hence the - 1.
        for (QDate d(Year, 1, 1); d.year() == Year; d = d.addDays(1))
            ++Days[std::size_t(d.dayOfWeek() - 1)];
        Days[14] = QDate(Year, 1, 1).daysInYear();
        // A year has at most 53 of any weekday, so 54 is just out of range while the call itself
        // still succeeds.
        if (TooMany.count(Year))
            Days[Mon] = 54;
        return true;
    }
    std::set<int> Failing, TooMany;
};

// Each test opens a TCalendarsForm on the fake calendar, drives it through its fields and click
// methods, and then checks what was stored. Where the form must be gone before the store is read
// again, it lives in a block of its own that ends before reload().
class CalendarsFormTest : public ProfilesTest {
protected:
    // Answers the number dialog with Name.
    static void answerNew(TCalendarsForm &Form, const QString &Name)
    {
        // Name is captured by value because the callback stays in the form and runs later, when
        // NewClick asks for the dialog.
        Form.RunModal = [Name](TProfileNumberForm &Dialog) {
            Dialog.edName->setText(Name);
            return int(QDialog::Accepted);
        };
    }
    // Year must lie within the calendar's 2000 to 2040. The form does not step past these ends, so
    // for a year outside them the loop would not finish.
    static void showYear(TCalendarsForm &Form, int Year)
    {
        while (Form.ShownYear() < Year)
            Form.YearUp();
        while (Form.ShownYear() > Year)
            Form.YearDown();
    }
    TGregorianDays library;
};

TEST_F(CalendarsFormTest, TheYearStartsInsideTheCalendarAndTheSpinStopsAtItsEnds)
{
    TCalendarsForm form(nullptr, &library, 2050);
    // 2050 lies after the calendar's end, and the view falls back to the first year, not to the
    // nearer 2040.
    EXPECT_EQ(form.ShownYear(), 2000);
    form.YearDown();
    EXPECT_EQ(form.ShownYear(), 2000);
    showYear(form, 2040);
    form.YearUp();
    EXPECT_EQ(form.ShownYear(), 2040);
    showYear(form, 2024);
    EXPECT_EQ(form.neYear->text(), QStringLiteral("2024"));
    // 2024 has 366 = 52 * 7 + 2 days and begins on a Monday, so Monday and Tuesday occur 53 times
    // and the other days 52 times.
    EXPECT_EQ(form.CalDays_Ord[Mon]->text(), QStringLiteral("53"));
    EXPECT_EQ(form.CalDays_Ord[Tue]->text(), QStringLiteral("53"));
    EXPECT_EQ(form.CalDays_Ord[Sun]->text(), QStringLiteral("52"));
    EXPECT_EQ(form.CalDays_Total_DaysPerYear->text(), QStringLiteral("366"));

    TCalendarsForm inside(nullptr, &library, 2031);
    EXPECT_EQ(inside.ShownYear(), 2031);
}

TEST_F(CalendarsFormTest, ANewProfileTakesEveryYearTheCalendarGivesWithinRange)
{
    // 2010 is delivered but with 54 Mondays, so it has to be left out while the years after it are
    // still taken.
    library.TooMany = {2010};
    {
        TCalendarsForm form(nullptr, &library, 2024);
        answerNew(form, QStringLiteral("National"));
        form.NewClick();
        ASSERT_NE(form.SelectedProfile(), nullptr);
        EXPECT_EQ(form.SelectedProfile()->GetOID(), 2);
        EXPECT_EQ(form.WorkDays_Ord[Mon]->value(), 53);
    }
    reload();
    TCalendarDataList *years = calendar(2)->GetCalendarDataList();
    EXPECT_EQ(calendar(2)->GetText(), QStringLiteral("National"));
    EXPECT_EQ(years->GetCount(), 40); // 2000-2040 without 2010's 54 Mondays
    EXPECT_EQ(years->FindCalendarData(2010), nullptr);
    TCalendarData *leap = years->FindCalendarData(2024);
    ASSERT_NE(leap, nullptr);
    EXPECT_EQ(leap->GetMondayOrdinary(), 53);
    EXPECT_EQ(leap->GetSaturdayOrdinary(), 52);
    // Weeks keep their fraction: 366 / 7.0 is about 52.29, not 52.
    EXPECT_DOUBLE_EQ(leap->GetWeeks(), 366 / 7.0);
    EXPECT_EQ(leap->GetMonths(), 12);

    // A calendar that fails its first year gives none.
    library.Failing = {2000};
    TCalendarsForm form(nullptr, &library, 2024);
    answerNew(form, QStringLiteral("Broken"));
    form.NewClick();
    EXPECT_TRUE(form.memoDescription->toPlainText().startsWith(QStringLiteral("There seams to be some trouble with the \"Calendar Profile File\".")));
    reload();
    // The profile itself is stored although the calendar gave it no years.
    ASSERT_NE(calendar(3), nullptr);
    EXPECT_EQ(calendar(3)->GetCalendarDataList()->GetCount(), 0);
}

TEST_F(CalendarsFormTest, AYearWithoutDataIsStoredWhenTheViewMovesOnAndOnClose)
{
    // Profile 1 has data for this year; 2030 and 2031, used below, have none and so start from the
    // calendar.
    ASSERT_NE(calendar(1)->GetCalendarDataList()->FindCalendarData(TRoomCustomer::Year), nullptr);
    {
        TCalendarsForm form(nullptr, &library, 2030);
        ASSERT_EQ(form.SelectedProfile(), calendar(1));
        EXPECT_EQ(form.WorkDays_Ord[Mon]->value(), 52); // the calendar's, not yet stored
        form.WorkDays_Ord[Mon]->setValue(40);
        // Closed days are the calendar's days less the ordinary ones: 52 - 40 = 12. 2030 begins on
        // a Tuesday and has 53 of them, so 60 gives 53 - 60 = -7; the negative value is shown, not
        // cut to 0.
        EXPECT_EQ(form.WorkDays_Clo[Mon]->text(), QStringLiteral("12"));
        form.WorkDays_Ord[Tue]->setValue(60);
        EXPECT_EQ(form.WorkDays_Clo[Tue]->text(), QStringLiteral("-7"));
        // Moving on stores 2030 with its typed 40 Mondays; accept() then stores 2031, which nobody
        // edited, with the calendar's 52.
        form.YearUp(); // 2031, also without data
        form.accept();
    }
    reload();
    TCalendarDataList *years = calendar(1)->GetCalendarDataList();
    ASSERT_NE(years->FindCalendarData(2030), nullptr);
    EXPECT_EQ(years->FindCalendarData(2030)->GetMondayOrdinary(), 40);
    EXPECT_EQ(years->FindCalendarData(2030)->GetMonths(), 12);
    ASSERT_NE(years->FindCalendarData(2031), nullptr);
    EXPECT_EQ(years->FindCalendarData(2031)->GetMondayOrdinary(), 52);
}

TEST_F(CalendarsFormTest, WeekendHolidaysAreNotTypedButResetAndZeroChangeThem)
{
    TCalendarsForm form(nullptr, &library, 2024);
    // The window has to be shown for the spin box to take the focus that the typed keys need.
    form.show();
    QSpinBox *saturday = form.WorkDays_Holi[Sat];
    saturday->setFocus();
    QTest::keyClicks(saturday, QStringLiteral("7"));
    EXPECT_EQ(saturday->value(), 0);
    QTest::keyClick(form.WorkDays_Holi[Mon], Qt::Key_Up);
    form.WorkDays_Holi[Mon]->setValue(3);

    // Reset asks first; on Yes the calendar's values come back.
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYes};
    form.ResetClick();
    EXPECT_EQ(form.WorkDays_Holi[Mon]->value(), 3);
    form.ResetClick();
    EXPECT_EQ(prompt.Shown.back().Caption, QStringLiteral("Resetting"));
    EXPECT_EQ(form.WorkDays_Holi[Mon]->value(), 0);
    EXPECT_EQ(form.WorkDays_Ord[Mon]->value(), 53);

    // Setting the value in code passes the block on typing, which concerns the keyboard only.
    saturday->setValue(4); // as a stored year may hold
    form.SetHolidaysToZero();
    EXPECT_EQ(saturday->value(), 0);
    EXPECT_EQ(form.WorkDays_Total_Holidays->text(), QStringLiteral("0"));
}

TEST_F(CalendarsFormTest, DeletingAShownProfileDropsItsPendingWorkDays)
{
    // Writes still waiting from the setup go out now, so the counter below does not see them.
    flush();
    {
        TCalendarsForm form(nullptr, &library, TRoomCustomer::Year);
        ASSERT_EQ(form.SelectedProfile(), calendar(1));
        // This 7 is pending and not stored; it is also the mark searched for in the table at the
        // end.
        form.WorkDays_Ord[Mon]->setValue(7);
        TSqliteWriteCounter writes(db.Connection());
        prompt.Answers = {TModalResult::mrYes};
        form.DeleteClick();
        EXPECT_EQ(form.lstviewCalendars->topLevelItemCount(), 0);
        EXPECT_FALSE(form.WorkDays_Ord[Mon]->isEnabled());
        form.accept();
        flush();
        // Each write to the table must be a DELETE: the number of logged DELETEs equals the number
        // of all writes to it. An INSERT or UPDATE of the pending year would make them differ.
        EXPECT_TRUE(writes.WritesTo(QStringLiteral("CALENDARDATA")).filter(QStringLiteral("DELETE")).size()
                    == writes.WritesTo(QStringLiteral("CALENDARDATA")).size())
            << writes.Log.constData();
    }
    reload();
    EXPECT_EQ(calendar(1), nullptr);
    EXPECT_EQ(db.Count(QStringLiteral("CalendarData"), QStringLiteral("\"Monday_Ordinary\" = 7")), 0);
}

TEST_F(CalendarsFormTest, WithoutTheModelDataRightTheWindowOnlyShows)
{
    rights->SetLevel(1);
    // The counter is expected to stay at 0, so earlier pending writes have to be out before it
    // starts.
    flush();
    TSqliteWriteCounter writes(db.Connection());
    {
        TCalendarsForm form(nullptr, &library, 2030);
        EXPECT_FALSE(form.bitbtnNew->isEnabled());
        EXPECT_FALSE(form.bitbtnDelete->isEnabled());
        EXPECT_EQ(form.bitbtnEdit->text(), QStringLiteral("Show"));
        EXPECT_FALSE(form.WorkDays_Ord[Mon]->isEnabled());
        form.YearUp(); // a year without data is not created either
        form.accept();
    }
    flush();
    // This covers the whole database, not just the calendar tables: opening, changing the year and
    // accepting write nothing.
    EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
}

} // namespace
} // namespace kv::test
