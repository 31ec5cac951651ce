// The date-range dialog, the inspection list page and the customer page offscreen, driven by
// clicks and keys and read from their widgets.

#include "quality/windows/FraCustomer.h"
#include "quality/windows/FrameInspectionList.h"
#include "quality/windows/FrmSelectUserDefinedDateRangeDlg.h"
#include "quality/windows/InspectionFilter.h"
#include "quality/windows/tests/QualityWindowFixture.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace kv::test {
namespace {

using quality::TInspectionFilter;

// A Friday in January 2027. The relative periods expected below are counted from it: Yesterday is
// 14 January and Next Month runs from 1 to 28 February, so another date here changes those strings
// too.
const TDateTime kNow = EncodeDateTime(2027, 1, 15, 10, 30, 0, 0);

// The dialog is a member, so each test gets a new one. It opens on This Month, while its pickers
// hold dates from the year before.
class DateRangeDialog : public testing::Test {
protected:
    DateRangeDialog()
    {
        // The clock is pinned before the setters run, so whatever they work out from today already
        // sees kNow. The dialog itself is built earlier, as a member.
        TInspectionFilter::SetClock([] { return kNow; });
        // These dates match no period that the tests choose relative to kNow. If they are still
        // there after a pick, the pickers were left alone.
        dialog.SetDates(EncodeDate(2026, 5, 1), EncodeDate(2026, 5, 9));
        dialog.SetPredefinedPeriod(TPeriodRangeGlobalType::prxThisMonth);
        dialog.SetDateType(TPeriodRangeUserDefinedDateType::pruddtNone);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // The clock is set through a static function and would stay at kNow for later tests, so it is
    // put back here.
    ~DateRangeDialog() override { TInspectionFilter::SetClock({}); }
    // Clicks the panel's "..." button and the item captioned Text of the menu that pops up.
    static void pick(QToolButton *Button, QMenu *Menu, const QString &Text)
    {
        // A failed ASSERT or FAIL in this helper returns from the helper only. The calling test
        // goes on, and its own expectations then report what the dialog holds.
        QTest::mouseClick(Button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Menu));
        for (QAction *item : Menu->actions())
            if (item->text() == Text) {
                // The click lands in the middle of the item inside the open menu, so the choice
                // takes the user's way through the popup instead of calling trigger on the action.
                QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier, Menu->actionGeometry(item).center());
                return;
            }
        FAIL() << "no item " << Text.toStdString();
    }
    void period(const char *Text) { pick(dialog.sbPeriodType, dialog.PopupMenuPredefindePeriods, QLatin1String(Text)); }
    // The ISO form keeps the comparison independent of the display format and locale of the
    // picker.
    QString from() const { return dialog.dtpFromDate->date().toString(Qt::ISODate); }
    QString to() const { return dialog.dtpToDate->date().toString(Qt::ISODate); }

    quality::TFormSelectUserDefinedDateRangeDlg dialog;
};

// Covers both directions between the period and the pickers: a chosen period fills them, User
// Defined leaves them, and an edit in a picker resets the period.
TEST_F(DateRangeDialog, UserDefinedKeepsThePickersOtherPeriodsFillThem)
{
    EXPECT_EQ(dialog.pnPeriodType->text(), QStringLiteral(" This Month"));
    period("User Defined");
    EXPECT_EQ(dialog.pnPeriodType->text(), QStringLiteral(" User Defined"));
    // The dates given in the constructor are still there, although the period was This Month until
    // now. Neither setting that period from code nor choosing User Defined replaced them with
    // January 2027.
    EXPECT_EQ(from(), QStringLiteral("2026-05-01"));
    EXPECT_EQ(to(), QStringLiteral("2026-05-09"));
    period("Next Month");
    EXPECT_EQ(dialog.PredefinedPeriod(), TPeriodRangeGlobalType::prxNextMonth);
    EXPECT_EQ(from(), QStringLiteral("2027-02-01"));
    // February 2027 has 28 days, so the end is the last day of the month and not a fixed offset
    // from the start.
    EXPECT_EQ(to(), QStringLiteral("2027-02-28"));
    period("Yesterday");
    EXPECT_EQ(from(), QStringLiteral("2027-01-14"));
    EXPECT_EQ(to(), QStringLiteral("2027-01-14"));

    // A change in a picker turns the period back to user-defined.
    dialog.dtpToDate->setFocus();
    // The Up key steps the selected section. With the day selected, 14 January becomes 15; with
    // the month or year selected it would be another date.
    dialog.dtpToDate->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(dialog.dtpToDate, Qt::Key_Up);
    EXPECT_EQ(to(), QStringLiteral("2027-01-15"));
    EXPECT_EQ(dialog.PredefinedPeriod(), TPeriodRangeGlobalType::prxUserDefined);
    EXPECT_EQ(dialog.pnPeriodType->text(), QStringLiteral(" User Defined"));
}

TEST_F(DateRangeDialog, MenusOfferTheDateTypesAndTheWholeDayPeriodsOnly)
{
    pick(dialog.sbInformationType, dialog.PopupMenuInformationType, QStringLiteral("Inspection Ended Date"));
    EXPECT_EQ(dialog.DateType(), TPeriodRangeUserDefinedDateType::pruddtInspectionEndedDate);
    EXPECT_EQ(dialog.pnInformationType->text(), QStringLiteral(" Inspection Ended Date"));
    QStringList types;
    for (QAction *item : dialog.PopupMenuInformationType->actions())
        types << item->text();
    // The lists are compared as a whole, so the order of the entries is checked as well as their
    // captions.
    EXPECT_EQ(types, (QStringList{"Creation Date", "Planned Inspection Date", "Inspection Started Date", "Inspection Ended Date",
                                  "Finalization Date", "Printed Result Date", "Exported Result Date", "File Action Date"}));

    QStringList periods;
    int separators = 0;
    for (QAction *item : dialog.PopupMenuPredefindePeriods->actions()) {
        if (item->isSeparator())
            ++separators;
        else
            periods << item->text();
    }
    // That makes 73 entries, with separators counted apart. The total catches an entry added or
    // dropped that the ten names below would not reveal.
    EXPECT_EQ(periods.size(), 85 - 12);
    EXPECT_EQ(separators, 13);
    for (const char *absent : {"Infinite", "None", "This Decade", "Last Decade", "Next Decade", "Within The Last Hour",
                               "The Last Few Hours", "Before 12", "After 12", "Since Milestone Marking"})
        EXPECT_FALSE(periods.contains(QLatin1String(absent))) << absent;
    EXPECT_EQ(periods.first(), QStringLiteral("User Defined"));
    EXPECT_EQ(periods.last(), QStringLiteral("Second Half Of Next Years"));
    // The second, third and fourth columns start with January, This Year and Monday.
    QStringList breaks;
    // An action without this property returns an invalid variant, which reads as false, so only
    // marked items are collected. Three breaks make four columns.
    for (QAction *item : dialog.PopupMenuPredefindePeriods->actions())
        if (item->property("columnBreak").toBool())
            breaks << item->text();
    EXPECT_EQ(breaks, (QStringList{"January", "This Year", "Monday"}));
}

TEST_F(DateRangeDialog, CancelAndOkAreTheDialogsAnswers)
{
    EXPECT_EQ(dialog.OKBtn->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialog.OKBtn->isDefault());
    // Escape rejects the dialog and hides it, so it has to be shown again before the OK button can
    // take a click.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    dialog.show();
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.size(), QSize(384, 219));
}

class InspectionListPage : public testing::Test {
protected:
    quality::TFraInspectionList page;
    // Reads the rows from top to bottom as the list holds them, so the result shows the sorted
    // order and not the order of the AddRow calls.
    QStringList column(int Column) const
    {
        QStringList texts;
        for (int i = 0; i < page.ListViewInspect->topLevelItemCount(); ++i)
            texts << page.ListViewInspect->topLevelItem(i)->text(Column);
        return texts;
    }
};

// The rows are added out of date order, and two share 5 January 2027, so the first checks leave
// open which of those two comes first.
TEST_F(InspectionListPage, RowsGoByDateThenByTheSortColumnsText)
{
    page.show();
    // Seven cells, one for each column. The date goes in twice: column 0 has an empty header and
    // column 1 is titled Date. Mode is column 3 and Result is column 6.
    const auto row = [](TDateTime Date, const char *Mode, const char *Result) {
        return QStringList{DateToStr(Date), DateToStr(Date), "10:00", QLatin1String(Mode), "1", "0", QLatin1String(Result)};
    };
    page.AddRow(row(EncodeDate(2027, 3, 2), "10", "Accepted"));
    page.AddRow(row(EncodeDate(2026, 12, 30), "9", "Rejected"));
    page.AddRow(row(EncodeDate(2027, 1, 5), "reduced", "accepted"));
    page.AddRow(row(EncodeDate(2027, 1, 5), "Tightened", "Not Started"));
    // The December row belongs to the year before. Ordering by day or by month alone would put it
    // last, so this holds only when whole dates are compared.
    EXPECT_EQ(column(0).mid(0, 2), (QStringList{DateToStr(EncodeDate(2026, 12, 30)), DateToStr(EncodeDate(2027, 1, 5))}));
    EXPECT_EQ(column(0).last(), DateToStr(EncodeDate(2027, 3, 2)));
    // Texts compare without case, numbers by length first.
    page.SetSortColumn(3);
    // The March row, "10", now stands before both January rows, so the chosen column outranks the
    // date. Plain text order would put "10" before "9", and a case-sensitive one "Tightened"
    // before "reduced".
    EXPECT_EQ(column(3), (QStringList{"9", "10", "reduced", "Tightened"}));
    // An item must compare equal to itself, as a sort relies on a consistent order.
    EXPECT_EQ(page.ListViewInspectCompare(page.ListViewInspect->topLevelItem(0), page.ListViewInspect->topLevelItem(0)), 0);
    QStringList headers;
    for (int c = 0; c < page.ListViewInspect->columnCount(); ++c)
        headers << page.ListViewInspect->headerItem()->text(c);
    EXPECT_EQ(headers, (QStringList{"", "Date", "Time", "Inspection mode", "Accepted", "Rejected", "Result"}));
    EXPECT_EQ(page.ListViewInspect->columnWidth(6), 120);
}

// The base window with the real customer page.
class TCustomerPageWindow : public quality::TFormMain {
public:
    // The two makers supply the window's pages: a test page for sampling schemes and the real
    // customer page. Each page gets the sheet as its parent.
    TCustomerPageWindow()
        : TFormMain(QStringLiteral("CustomerPageWindow"), nullptr,
                    {[](QWidget *Sheet) -> quality::TFraBase * { return new TTestPage(TSamplingScheme::StaticClassInfo(), Sheet); },
                     [](QWidget *Sheet) -> quality::TFraBase * { return new quality::TFrameCustomer(Sheet); }})
    {
    }
    void ShowToolBarTitles(bool) override {}
};

class CustomerPage : public TQualityWindowFixture {};

TEST_F(CustomerPage, ShowsTheCustomerReadOnlyAndNeverOffersOk)
{
    TCustomerPageWindow w;
    customers = {c1, c2};
    // The window is handed the address of the fixture's list. As a local variable, w is destroyed
    // before that list is.
    w.SetCustomers(&customers);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTreeWidgetItem *n = w.FindNode(c2);
    const QRect row = w.TreeView->visualItemRect(n);
    // visualItemRect answers in viewport coordinates, and the viewport is the widget that takes
    // the tree's mouse events, so the click goes there and not to the tree itself.
    QTest::mouseClick(w.TreeView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.left() + 40, row.center().y()));
    // The cast gives null both when no page is current and when it is another kind of page, so the
    // assertion below covers both cases.
    auto *page = dynamic_cast<quality::TFrameCustomer *>(w.GetCurrentFrame());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->paHeaderBase->text(), QStringLiteral("Customer"));
    EXPECT_EQ(page->edtName->text(), QStringLiteral("Beta Ltd"));
    EXPECT_EQ(page->edtID->text(), QStringLiteral("C2"));
    EXPECT_TRUE(page->edtID->isReadOnly());
    EXPECT_TRUE(page->edtName->isReadOnly());
    EXPECT_EQ(page->edtID->maxLength(), 10);
    EXPECT_EQ(page->edtName->maxLength(), 30);
    // Typing must neither change the text nor mark the page as modified, which the last check
    // reads from the edit state.
    QTest::keyClicks(page->edtName, QStringLiteral("xyz"));
    EXPECT_EQ(page->edtName->text(), QStringLiteral("Beta Ltd"));
    EXPECT_FALSE(page->ButtonsVisible());
    EXPECT_FALSE(page->GetEditState().Contains(quality::TEditStateFlag::esModified));
}

} // namespace
} // namespace kv::test
