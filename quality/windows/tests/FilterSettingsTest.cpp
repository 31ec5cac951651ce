// The quality-control window's filter values and settings in the registry file of a temporary
// home: the 22 values after the form base's own, the retired state value, a key with a value
// missing, and a relative range chosen in the date-range dialog that follows the calendar.

#include "quality/windows/FrmSelectUserDefinedDateRangeDlg.h"
#include "quality/windows/InspectionFilterActions.h"
#include "quality/windows/tests/QualityWindowFixture.h"

#include "platform/registry/Registry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace kv::test {
namespace {

using quality::TInspectionFilter;

// Opens the quality window, changes its filter and settings, closes it so that it writes them to
// the registry, and opens a new window to see what is read back. Some tests change the stored
// values between the two windows. The filter takes the current time from a clock the fixture
// supplies, which starts at this moment and can be moved on by a test. The order matters: the old
// window has to be gone before the key is inspected or a new window opened, since closing is what
// stores the values.
const TDateTime kNow = EncodeDateTime(2027, 1, 15, 10, 30, 0, 0);

// These are the stored names in the order they are written, and the spelling is part of the
// format: a name changed in the window's code would no longer find the values users already have.
// The round trip compares against this list both for content and for order.
const char *const kWritten[] = {
    "DataViewCenter", "ShowID", "FiltersActive", "Filter_PeriodRange", "Filter_StartDate", "Filter_EndDate",
    "Filter_UserDefinedPeriodRange", "Filter_UserDefinedRangeDateType", "Filter_IncludeAlwaysStarted",
    "Filter_IncludeAlwaysAwaitingResults", "Filter_IncludeAlwaysShowNotStartedInspections",
    "Filter_HideInspectionsAllreadyExportedToCSV", "Filter_HideInspectionsFinishedAndPrinted", "Filter_SendToUnit",
    "Filter_Inspector", "Filter_StateV2", "Setting_ShowInfoBoxAfterSync",
    "Setting_AutoAcceptOverwritingOfCustomerInfoFiles", "Setting_NoAutoSyncWhileSendingInspections",
    "Setting_ShowInfoBoxExporingResults", "Setting_HideInspectionsOutOfFilterScope",
    "Setting_ShowHiddenDoneInspections"};

class FilterSettings : public TQualityWindowFixture {
protected:
    FilterSettings()
    {
        // The clock is shared by the whole class, not held per window. The lambda reads the member
        // at each call, so assigning to now is enough to move time.
        TInspectionFilter::SetClock([this] { return now; });
        // One inspection starts at the current moment and the other a day earlier; both are used
        // to see what a date range lets through.
        early->SetStartDate(kNow);
        middle->SetStartDate(IncDay(kNow, -1));
        flush();
    }
    // Takes the clock away again, because the lambda holds a pointer to this fixture and would
    // outlive it.
    ~FilterSettings() override { TInspectionFilter::SetClock({}); }

    // Closes the window (it writes its values) and opens a new one, which reads them.
    TTestQualityWindow &reopen()
    {
        // Destroying the window comes first: a new one opened earlier would read the values from
        // before the changes.
        window.reset();
        return open();
    }
    // The window's key, opened for reading and writing.
    std::unique_ptr<TRegistry> key() const
    {
        auto reg = std::make_unique<TRegistry>();
        // The second argument forbids creating the key, so opening fails if no window has written
        // it yet.
        EXPECT_TRUE(reg->OpenKey(TFormBase::SettingsRoot() + QStringLiteral("\\TestQualityWindow"), false));
        return reg;
    }
    // The reference belongs to the open window and ends with it; fetch it again after each
    // reopening.
    TInspectionFilter &filter() const { return window->Filter; }
    quality::TInspectionFilterActions &actions() const { return *window->FilterActions; }

    TDateTime now = kNow;
};

TEST_F(FilterSettings, TheValuesRoundTripInTheirOrderAfterTheFormBase)
{
    open();
    TInspectionFilter &f = filter();
    window->acShowID->setChecked(true);
    window->ActionCenter->setChecked(true);
    f.SetFiltersActive(true);
    f.SetFilterPeriod(30);
    f.SetFilterStartDate(EncodeDateTime(2026, 11, 2, 7, 0, 0, 0));
    f.SetFilterEndDate(EncodeDate(2026, 11, 20));
    f.SetFilterUserDefinedPeriod(TPeriodRangeGlobalType::prxUserDefined);
    f.SetFilterDateType(TPeriodRangeUserDefinedDateType::pruddtFinalizationDate);
    // This setting and HideOutOfFilterScope are on by default, so they are switched off here; a
    // value that was not stored would come back as true and be noticed.
    f.SetIncludeAlwaysStarted(false);
    f.SetIncludeAlwaysAwaitingResults(false);
    f.SetIncludeAlwaysNotStarted(true);
    f.SetHideExportedToCSV(true);
    f.SetHideFinishedAndPrinted(true);
    f.SetFilterSendTo(QStringLiteral("Tablet 2"));
    f.SetFilterInspector(QStringLiteral("INSP7"));
    f.SetFilterState(TInspectionStateFilter::isfRejected);
    f.SetShowInfoBoxAfterSync(true);
    f.SetAutoAcceptOverwriting(true);
    f.SetNoAutoSyncWhileSending(true);
    f.SetShowInfoBoxAfterExport(false);
    f.SetHideOutOfFilterScope(false);
    f.SetShowHiddenDone(true);

    // Closing writes the values, so the key can be read only from here on.
    window.reset();
    const QStringList names = key()->GetValueNames();
    QStringList ours;
    // Leaves out the form base's own values, which share the key. The prefix "Filter" also covers
    // "FiltersActive", which has no underscore.
    for (const QString &name : names)
        if (name.startsWith(QStringLiteral("Filter")) || name.startsWith(QStringLiteral("Setting_")) || name == QStringLiteral("ShowID")
            || name == QStringLiteral("DataViewCenter"))
            ours << name;
    QStringList expected;
    for (const char *name : kWritten)
        expected << QLatin1String(name);
    // Comparing lists checks the order too, and a missing or additional name fails as well.
    EXPECT_EQ(ours, expected);
    EXPECT_LT(names.indexOf(QStringLiteral("WindowState")), names.indexOf(QStringLiteral("DataViewCenter")));

    open();
    // The earlier reference f went with the closed window, so the new window's filter is fetched.
    const TInspectionFilter &g = filter();
    EXPECT_TRUE(window->acShowID->isChecked());
    EXPECT_TRUE(window->ActionCenter->isChecked());
    EXPECT_TRUE(g.GetFiltersActive());
    EXPECT_EQ(g.GetFilterPeriod(), 30);
    EXPECT_EQ(g.GetFilterStartDate(), EncodeDateTime(2026, 11, 2, 7, 0, 0, 0));
    EXPECT_EQ(g.GetFilterEndDate(), EncodeDate(2026, 11, 20));
    EXPECT_EQ(g.GetFilterUserDefinedPeriod(), TPeriodRangeGlobalType::prxUserDefined);
    EXPECT_EQ(g.GetFilterDateType(), TPeriodRangeUserDefinedDateType::pruddtFinalizationDate);
    EXPECT_FALSE(g.GetIncludeAlwaysStarted());
    EXPECT_FALSE(g.GetIncludeAlwaysAwaitingResults());
    EXPECT_TRUE(g.GetIncludeAlwaysNotStarted());
    EXPECT_TRUE(g.GetHideExportedToCSV());
    EXPECT_TRUE(g.GetHideFinishedAndPrinted());
    EXPECT_EQ(g.GetFilterSendTo(), QStringLiteral("Tablet 2"));
    EXPECT_EQ(g.GetFilterInspector(), QStringLiteral("INSP7"));
    EXPECT_EQ(g.GetFilterState(), TInspectionStateFilter::isfRejected);
    EXPECT_TRUE(g.GetShowInfoBoxAfterSync());
    EXPECT_TRUE(g.GetAutoAcceptOverwriting());
    EXPECT_TRUE(g.GetNoAutoSyncWhileSending());
    EXPECT_FALSE(g.GetShowInfoBoxAfterExport());
    EXPECT_FALSE(g.GetHideOutOfFilterScope());
    EXPECT_TRUE(g.GetShowHiddenDone());
    // The actions show what was read.
    EXPECT_TRUE(actions().acFiltersActive->isChecked());
    EXPECT_TRUE(actions().PeriodAction(30)->isChecked());
    EXPECT_TRUE(actions().acShowingManualHiddenInspections->isChecked());
    EXPECT_FALSE(actions().acShowInfoBoxAfterExport->isChecked());
}

TEST_F(FilterSettings, TheRetiredStateValueIsDeletedAndTheNewOneStillRead)
{
    open();
    // A state other than "no filter" is stored first, so that the result below can only come from
    // the value being gone.
    filter().SetFilterState(TInspectionStateFilter::isfActive);
    window.reset();
    {
        // The inner scope releases the key before the next window opens it.
        auto reg = key();
        // With just the retired value present, its 3 is not carried over: the state reads as no
        // filter, and the reading removes the value.
        reg->WriteInteger(QStringLiteral("Filter_State"), 3);
        reg->DeleteValue(QStringLiteral("Filter_StateV2"));
    }
    open();
    EXPECT_EQ(filter().GetFilterState(), TInspectionStateFilter::isfNoFilter);
    EXPECT_FALSE(key()->ValueExists(QStringLiteral("Filter_State")));
    window.reset();
    {
        auto reg = key();
        reg->WriteInteger(QStringLiteral("Filter_State"), 3);
        // Now both values are there, and the new one decides whatever the retired one says.
        reg->WriteInteger(QStringLiteral("Filter_StateV2"), Ord(TInspectionStateFilter::isfAccepted));
    }
    open();
    EXPECT_EQ(filter().GetFilterState(), TInspectionStateFilter::isfAccepted);
}

TEST_F(FilterSettings, AMissingOrDamagedValueDoesNotStopTheReading)
{
    open();
    window->acShowID->setChecked(true);
    filter().SetFiltersActive(true);
    filter().SetFilterPeriod(7);
    filter().SetShowHiddenDone(true);
    window.reset();
    {
        auto reg = key();
        // Three kinds of damage in one key: a value that is missing, text where a number belongs,
        // and a number that stands for no state. Each falls back by itself, to unchecked, true and
        // no filter.
        reg->DeleteValue(QStringLiteral("ShowID"));
        reg->WriteString(QStringLiteral("Filter_IncludeAlwaysStarted"), QStringLiteral("not a number"));
        reg->WriteInteger(QStringLiteral("Filter_StateV2"), 99);
    }
    open();
    EXPECT_FALSE(window->acShowID->isChecked());
    EXPECT_TRUE(filter().GetFiltersActive());
    EXPECT_EQ(filter().GetFilterPeriod(), 7);
    EXPECT_TRUE(filter().GetIncludeAlwaysStarted());
    EXPECT_EQ(filter().GetFilterState(), TInspectionStateFilter::isfNoFilter);
    // This value is the last one in the stored order, so finding it intact shows that the reading
    // went on past the damaged ones.
    EXPECT_TRUE(filter().GetShowHiddenDone());
    EXPECT_TRUE(filter().GetHideOutOfFilterScope());
}

// Picks "This Week" in the date-range dialog and confirms it, as the user would.
void chooseThisWeekInTheDialog()
{
    // The dialog is modal and blocks the call that opens it. The work is therefore queued
    // beforehand and runs once the dialog's own event loop turns, which means this function must
    // be called before the action that opens the dialog.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<quality::TFormSelectUserDefinedDateRangeDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->sbPeriodType, Qt::LeftButton);
        QMenu *menu = dialog->PopupMenuPredefindePeriods;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        // The item is found by its text and clicked at its place in the menu, so its position in
        // the list may change.
        for (QAction *item : menu->actions())
            if (item->text() == QStringLiteral("This Week"))
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
        EXPECT_EQ(dialog->pnPeriodType->text(), QStringLiteral(" This Week"));
        // Confirming closes the dialog and lets the blocked trigger() return to the test.
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
}

TEST_F(FilterSettings, ARelativeRangeChosenInTheDialogShowsTheNewWeekAWeekLater)
{
    open();
    actions().acFiltersActive->trigger();
    actions().acFilterShowStartedInspections->trigger();
    // Has to stand before the trigger below, which does not return until the dialog is closed.
    chooseThisWeekInTheDialog();
    actions().acFilterPeriodUserDefined->trigger();
    EXPECT_EQ(filter().GetFilterPeriod(), 13);
    EXPECT_EQ(filter().GetFilterUserDefinedPeriod(), TPeriodRangeGlobalType::prxThisWeek);
    const TDateTime week = GetStartOfWeekDateInternationalSettings(kNow);
    // floor drops the time of day, so just the dates are compared. The week counts both ends,
    // hence start + 6 for its last day.
    EXPECT_EQ(std::floor(filter().GetFilterStartDate()), week);
    EXPECT_EQ(std::floor(filter().GetFilterEndDate()), IncDay(week, 6));
    EXPECT_NE(node(early), nullptr);
    EXPECT_EQ(actions().acFilterPeriodLastUserDefined->text(), QStringLiteral("User Defined: This Week ([None])"));

    // The range was stored as "this week" and not as two fixed dates. With the clock seven days
    // on, the new window works it out again as start + 7 to start + 13, and the inspections of 14
    // and 15 January drop out of the tree.
    now = IncDay(kNow, 7);
    reopen();
    EXPECT_EQ(std::floor(filter().GetFilterStartDate()), IncDay(week, 7));
    EXPECT_EQ(std::floor(filter().GetFilterEndDate()), IncDay(week, 13));
    EXPECT_EQ(node(early), nullptr);
    EXPECT_EQ(node(middle), nullptr);
}

} // namespace
} // namespace kv::test
