// The inspection filters of the quality-control window with a fixed "now": the tree over the
// stored fixture as the filters and special switches change, and the period kinds' ranges on the
// calendar edges (month ends, leap years, the locale's first week day).

#include "quality/windows/InspectionFilterActions.h"
#include "quality/windows/tests/QualityWindowFixture.h"

#include "domain/quality/SampleLevels.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QTreeWidgetItemIterator>

namespace kv::test {
namespace {

using quality::TInspectionFilter;

// The fixed moment of the tests: Friday 15 January 2027, 10:30.
const TDateTime kNow = EncodeDateTime(2027, 1, 15, 10, 30, 0, 0);

// Fixes the time for the filters as long as the object lives. The clock is set on the class and
// not on one filter, so it holds for all of them and has to be taken away again, or later tests
// would run at this time.
class TClockScope {
public:
    explicit TClockScope(TDateTime At) { TInspectionFilter::SetClock([At] { return At; }); }
    ~TClockScope() { TInspectionFilter::SetClock({}); }
};

// Fixture for the filters in the real window. A test sets up the inspections, calls open(), and
// then works the filter actions and menus; the result is read from which nodes the tree holds.
class InspectionFilters : public TQualityWindowFixture {
protected:
    InspectionFilters()
    {
        // Early is planned today, middle yesterday, late (sent to a device) next week.
        early->SetStartDate(kNow);
        // With "now" on 15 January, middle is planned for the 14th and late for the 22nd, so a
        // filter for today can keep late only through the always-show switch.
        middle->SetStartDate(IncDay(kNow, -1));
        late->SetStartDate(IncDay(kNow, 7));
        flush();
    }
    quality::TInspectionFilter &filter() const { return window->Filter; }
    quality::TInspectionFilterActions &actions() const { return *window->FilterActions; }
    // The shown nodes' captions, depth first.
    QStringList shown() const
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(&tree()); *it; ++it)
            texts << (*it)->text(0);
        return texts;
    }
    // Pops the menu up and clicks the item captioned Text, as the user would.
    static void choose(QMenu *Menu, const QString &Text)
    {
        // popup() returns at once, where exec() would block and the click below would not be sent.
        Menu->popup(QPoint(10, 10));
        // ASSERT and FAIL leave only this function, which must return void for them. The calling
        // test goes on after a failure.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Menu));
        for (QAction *action : Menu->actions())
            if (action->text() == Text) {
                // A real click is sent, so a checkable entry changes its state as it would for a
                // user, and choosing the same entry twice puts it back.
                QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier, Menu->actionGeometry(action).center());
                return;
            }
        FAIL() << "no item " << Text.toStdString();
    }
    // The planned and the finished kinds are in two separate menus, so Finished must fit the
    // caption or the entry is not found.
    void period(const QString &Caption, bool Finished = false)
    {
        choose(Finished ? actions().PopupMenuFilterPeriodFinished : actions().PopupMenuFilterPeriodPlanned, Caption);
    }
    void filtersOn() { actions().acFiltersActive->trigger(); }

    // Members are set up before the constructor's body, so the clock already stands when the dates
    // are set and when a test opens the window.
    TClockScope clock{kNow};
};

TEST_F(InspectionFilters, FiltersOnWithNothingSetShowEverythingAndTodayDropsEmptySchemes)
{
    open();
    const QStringList all = shown();
    filtersOn();
    EXPECT_TRUE(filter().GetFiltersActive());
    // Being switched on is not enough: without a filter that can drop something, none counts as in
    // effect.
    EXPECT_FALSE(window->FiltersInEffect());
    EXPECT_EQ(shown(), all);

    // The always-show switches alone filter nothing either.
    choose(actions().PopupMenuFilterSpecials, actions().acFilterAlwaysShowNotStartedInspections->text());
    EXPECT_TRUE(filter().GetIncludeAlwaysNotStarted());
    EXPECT_EQ(shown(), all);
    // The second choice turns the switch off again, so that it has no part in the results for
    // Today below.
    choose(actions().PopupMenuFilterSpecials, actions().acFilterAlwaysShowNotStartedInspections->text());

    period(QStringLiteral("Today"));
    // The period kinds are plain numbers, Today being 2, and PeriodAction takes the same number.
    EXPECT_EQ(filter().GetFilterPeriod(), 2);
    EXPECT_TRUE(actions().PeriodAction(2)->isChecked());
    EXPECT_TRUE(actions().acFilterPeriodSelect->isChecked());
    // Today's inspection and the one on a device (always shown) stay; the scheme without any
    // inspection and the plans without one go; both customers stay.
    ASSERT_NE(node(c1), nullptr);
    ASSERT_NE(node(c2), nullptr);
    EXPECT_EQ(node(s2), nullptr);
    EXPECT_NE(node(s1), nullptr);
    EXPECT_EQ(node(p1a), nullptr);
    EXPECT_EQ(node(p0), nullptr);
    EXPECT_NE(node(early), nullptr);
    EXPECT_NE(node(late), nullptr);
    EXPECT_EQ(node(middle), nullptr);
    EXPECT_TRUE(node(early)->parent()->isExpanded());

    // The selector pops the period menu up with the planned dates' submenu checked.
    actions().acFilterPeriodSelect->trigger();
    EXPECT_TRUE(actions().PopupMenuFilterPeriod->isVisible());
    EXPECT_TRUE(actions().PopupMenuFilterPeriodPlanned->menuAction()->isChecked());
    EXPECT_FALSE(actions().PopupMenuFilterPeriodFinished->menuAction()->isChecked());
    actions().PopupMenuFilterPeriod->hide();
    EXPECT_TRUE(actions().acFilterPeriodSelect->isChecked());

    // Without the ongoing switch the scheme keeps only today's inspection.
    choose(actions().PopupMenuFilterSpecials, QStringLiteral("Always Show Ongoing Inspections (Unaffected By Period Filter)"));
    EXPECT_EQ(node(late), nullptr);
    period(QStringLiteral("Tomorrow"));
    // None of the three is planned for the 16th, so the scheme has nothing left to show and goes,
    // while its customer stays.
    EXPECT_EQ(node(s1), nullptr);
    EXPECT_NE(node(c1), nullptr);
}

TEST_F(InspectionFilters, AlwaysShowOngoingBeatsOtherFiltersAndHidingBeatsAlwaysShow)
{
    // The inspector belongs to the plan and not to the inspection, so all inspections under p1b
    // share this one.
    p1b->SetInspector(q2);
    flush();
    open();
    filtersOn();
    // Another inspector than the plan's: the inspection on a device stays, the others go.
    filter().SetFilterInspector(QStringLiteral("nobody"));
    EXPECT_NE(node(late), nullptr);
    EXPECT_EQ(node(early), nullptr);
    EXPECT_EQ(node(middle), nullptr);
    // The inspector menu offers the plans' inspectors; choosing the plan's shows its inspections.
    actions().BuildInspectorMenu();
    QStringList items;
    for (QAction *action : actions().PopupMenuFilterInspector->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("[Unassigned]"), QStringLiteral("Q2")}));
    // toUpper() gives "Q2", as choose() compares captions exactly.
    choose(actions().PopupMenuFilterInspector, QStringLiteral("q2").toUpper());
    EXPECT_EQ(filter().GetFilterInspector(), QStringLiteral("Q2"));
    EXPECT_NE(node(early), nullptr);
    EXPECT_NE(node(middle), nullptr);

    // A finished and printed inspection goes under "Hide … Finished and Printed", ongoing or not.
    early->SetBeenPrintedResult(true);
    late->SetBeenPrintedResult(true);
    flush();
    choose(actions().PopupMenuFilterSpecials, QStringLiteral("Hide Inspections, Finished and Printed Results"));
    EXPECT_TRUE(filter().GetIncludeAlwaysStarted());
    // Early is finished and now also printed, so it goes. Late is printed too but not finished, so
    // this switch does not touch it.
    EXPECT_EQ(node(early), nullptr);
    EXPECT_NE(node(late), nullptr);
    // Exported to CSV hides even the ongoing one.
    late->SetBeenExportedToCSV(true);
    flush();
    choose(actions().PopupMenuFilterSpecials, QStringLiteral("Hide Inspections, Allready Exported To CSV"));
    // The always-show switch for ongoing inspections is still on, so hiding wins when both apply
    // to one inspection.
    EXPECT_EQ(node(late), nullptr);
}

TEST_F(InspectionFilters, StatusAndSendToMenusSetTheirFilters)
{
    // The two names differ in case to test the sorting: by character code "Tablet B" would come
    // before "tablet a", but the menu is expected to list them the other way round.
    late->SetSyncReferenceName(QStringLiteral("Tablet B"));
    middle->SetSyncReferenceName(QStringLiteral("tablet a"));
    flush();
    open();
    filtersOn();
    // Turned off because late is on a device and would otherwise stay under every filter here.
    choose(actions().PopupMenuFilterSpecials, QStringLiteral("Always Show Ongoing Inspections (Unaffected By Period Filter)"));

    actions().BuildSendToMenu();
    QStringList items;
    // The star stands for a check mark, so one comparison covers both the entries and which of
    // them is checked.
    for (QAction *action : actions().PopupMenuFilterSendTo->actions())
        items << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
    EXPECT_EQ(items, (QStringList{"[Unassigned]*", "tablet a", "Tablet B"}));
    choose(actions().PopupMenuFilterSendTo, QStringLiteral("tablet a"));
    EXPECT_NE(node(middle), nullptr);
    EXPECT_EQ(node(early), nullptr);
    EXPECT_EQ(node(late), nullptr);
    EXPECT_TRUE(actions().acFilterSendTo->isChecked());
    actions().BuildSendToMenu();
    choose(actions().PopupMenuFilterSendTo, QStringLiteral("[Unassigned]"));
    // "[Unassigned]" is stored as an empty name, the same state in which the menu first showed
    // that entry checked.
    EXPECT_TRUE(filter().GetFilterSendTo().isEmpty());

    actions().BuildStatusMenu();
    // The first of the nine entries is checked while no status filter is set.
    ASSERT_EQ(actions().PopupMenuFilterStatus->actions().size(), 9);
    EXPECT_TRUE(actions().PopupMenuFilterStatus->actions().first()->isChecked());
    choose(actions().PopupMenuFilterStatus, InspectionStateFilterToStr(TInspectionStateFilter::isfAccepted));
    EXPECT_NE(node(early), nullptr);
    EXPECT_EQ(node(middle), nullptr);
    EXPECT_EQ(node(late), nullptr);
    actions().BuildStatusMenu();
    // The position in the menu is the ordinal of the state, so the entries must stay in the order
    // of the enumeration.
    EXPECT_TRUE(actions().PopupMenuFilterStatus->actions().at(Ord(TInspectionStateFilter::isfAccepted))->isChecked());
    choose(actions().PopupMenuFilterStatus, QStringLiteral("[None]"));
    EXPECT_EQ(filter().GetFilterState(), TInspectionStateFilter::isfNoFilter);
    EXPECT_NE(node(middle), nullptr);
}

TEST_F(InspectionFilters, InspectionsHiddenByHandStayHiddenWithFiltersOff)
{
    early->SetBeenHidden(true);
    middle->SetSampleState(TInspectionState::sNotStarted);
    middle->SetBeenHidden(true); // not done: the flag is not taken
    flush();
    open();
    // The flag set by hand works apart from the filters: early is missing although they are off.
    // Only its own action brings it back.
    EXPECT_FALSE(filter().GetFiltersActive());
    EXPECT_EQ(node(early), nullptr);
    EXPECT_NE(node(middle), nullptr);
    actions().acShowingManualHiddenInspections->trigger();
    EXPECT_NE(node(early), nullptr);
    EXPECT_TRUE(actions().acShowingManualHiddenInspections->isChecked());
}

TEST_F(InspectionFilters, ChangesWhileFiltersAreOffLeaveTheTreeAlone)
{
    open();
    // The node's address is kept for comparison. If it is still the same after the changes, the
    // tree was not rebuilt, which equal captions alone would not show.
    QTreeWidgetItem *before = node(middle);
    const QStringList all = shown();
    period(QStringLiteral("Today"));
    filter().SetFilterState(TInspectionStateFilter::isfAccepted);
    EXPECT_EQ(node(middle), before);
    EXPECT_EQ(shown(), all);
    // Switching on applies both at once: accepted and planned today, or ongoing.
    filtersOn();
    EXPECT_NE(node(early), nullptr);
    EXPECT_EQ(node(middle), nullptr);
    EXPECT_NE(node(late), nullptr);
    EXPECT_TRUE(actions().acFilterStatus->isChecked());
    EXPECT_EQ(actions().acFiltersActive->property("imageIndex").toInt(), 33);
}

TEST_F(InspectionFilters, InsertedInspectionUnderAFilteredPlanAddsNothing)
{
    open();
    filtersOn();
    period(QStringLiteral("Today"));
    ASSERT_EQ(node(p0), nullptr);
    // Inserted elsewhere and announced with their values (as the collector does for another
    // session's insert).
    const auto announce = [](TInspection *Inspection) {
        TCollectorFactory::GetCollector()->NotifyObservers(Inspection, TUpdateType::utInsert);
    };
    TInspection *fresh = inspection(p0, "I9", "Fresh round", kNow);
    announce(fresh);
    // Fresh is planned for today and would pass the filter, but its plan has no node. The insert
    // must not bring the plan back, so nothing is added.
    EXPECT_EQ(node(fresh), nullptr);
    EXPECT_EQ(node(p0), nullptr);
    // Under a shown plan a passing one is added, a failing one is not.
    TInspection *today = inspection(p1b, "I7", "Today round", kNow);
    // Planned for the 18th, so it fails the filter for today.
    TInspection *later = inspection(p1b, "I8", "Later round", IncDay(kNow, 3));
    announce(today);
    announce(later);
    // ASSERT is needed here because the next line uses the node.
    ASSERT_NE(node(today), nullptr);
    EXPECT_EQ(node(today)->parent(), node(p1b));
    EXPECT_EQ(node(later), nullptr);
}

TEST_F(InspectionFilters, FinishedKindsTestTheEndOfTheInspection)
{
    // Middle was planned yesterday and ended today; early is planned today and not ended.
    auto *room = static_cast<TSampleLevel *>(middle->GetSampleLevelList()->Add());
    // The room was inspected at 8:30 today, which gives middle its end date. Early gets no such
    // date and so fails the finished kinds.
    room->SetInspectedDate(IncHour(kNow, -2));
    middle->SetSampleState(TInspectionState::sAccepted);
    flush();
    open();
    filtersOn();
    choose(actions().PopupMenuFilterSpecials, QStringLiteral("Always Show Ongoing Inspections (Unaffected By Period Filter)"));
    period(QStringLiteral("Finished Today"), true);
    EXPECT_NE(node(middle), nullptr);
    EXPECT_EQ(node(early), nullptr);
    // Yesterday is the day middle was planned for. That it is missing now shows that the end is
    // tested and not the planned date.
    period(QStringLiteral("Finished Yesterday"), true);
    EXPECT_EQ(node(middle), nullptr);
    period(QStringLiteral("Finished This Week"), true);
    EXPECT_NE(node(middle), nullptr);
}

TEST_F(InspectionFilters, SinceLastExportComparesTheFinalizationToTheLatestExport)
{
    // Early was exported at 9:00 today; middle was finalized after that, late before.
    early->SetExportedResultDateTime(IncHour(kNow, -1));
    early->SetFinalizationDateTime(IncHour(kNow, -5));
    // In clock times, the export is at 9:30 and the finalizations at 5:30 for early, 10:00 for
    // middle and 8:30 for late. Only middle comes after the export.
    middle->SetFinalizationDateTime(IncMinute(kNow, -30));
    late->SetFinalizationDateTime(IncHour(kNow, -2));
    flush();
    open();
    EXPECT_EQ(filter().LastExportDateTime(), IncHour(kNow, -1));
    filtersOn();
    // Late is on a device and would stay whatever its finalization time, so the switch is turned
    // off first.
    choose(actions().PopupMenuFilterSpecials, QStringLiteral("Always Show Ongoing Inspections (Unaffected By Period Filter)"));
    period(QStringLiteral("Finished Since Last Export"), true);
    EXPECT_NE(node(middle), nullptr);
    EXPECT_EQ(node(early), nullptr);
    EXPECT_EQ(node(late), nullptr);
    EXPECT_TRUE(actions().PopupMenuFilterPeriodFinished->menuAction()->isCheckable());
}

TEST_F(InspectionFilters, UserDefinedRangeTestsTheChosenDate)
{
    open();
    filtersOn();
    choose(actions().PopupMenuFilterSpecials, QStringLiteral("Always Show Ongoing Inspections (Unaffected By Period Filter)"));
    // Start and end are the same day, the 14th, so the range covers one day: middle is inside and
    // early, planned for the 15th, is outside.
    filter().SetFilterStartDate(IncDay(kNow, -1));
    filter().SetFilterEndDate(IncDay(kNow, -1));
    filter().SetFilterDateType(TPeriodRangeUserDefinedDateType::pruddtPlannedInspectionDate);
    filter().SetFilterUserDefinedPeriod(TPeriodRangeGlobalType::prxUserDefined);
    // The entry's caption contains the dates and the date type, so it is asked for only after they
    // are set.
    choose(actions().PopupMenuFilterPeriod, actions().LastUserDefinedCaption());
    EXPECT_EQ(filter().GetFilterPeriod(), 13);
    EXPECT_NE(node(middle), nullptr);
    EXPECT_EQ(node(early), nullptr);
    EXPECT_EQ(actions().acFilterPeriodLastUserDefined->text(),
              QStringLiteral("User Defined:  ") + DateToStr(IncDay(kNow, -1)) + QStringLiteral(" - ")
                  + DateToStr(IncDay(kNow, -1)) + QStringLiteral(" (Planned Inspection Date)"));
    // The generation date instead: none was generated yesterday.
    filter().SetFilterDateType(TPeriodRangeUserDefinedDateType::pruddtGeneratedDate);
    // Changing the date type is followed by an explicit refresh, so the tree is filtered again
    // before it is checked.
    window->RefreshTree(true);
    EXPECT_EQ(node(middle), nullptr);
}

// The ranges of the period kinds around given days, without a window.
class PeriodKinds : public testing::Test {
protected:
    // Fixes Monday as the first day of the week, on which the week kinds depend. The member saved
    // is constructed before this body runs, so it holds the default locale from before the change.
    PeriodKinds() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // The default locale holds for the whole process, so other tests would keep the German one
    // without this.
    ~PeriodKinds() override { QLocale::setDefault(saved); }
    // Tests one date against one kind at a given "now". It passes no inspection, so a kind that
    // reads one must not be tested through it.
    bool in(int Kind, TDateTime Tested, TDateTime Now)
    {
        filter.SetFilterPeriod(Kind);
        // Only the user-defined and "since last" kinds read the inspection itself.
        return filter.InspectionInPeriod(nullptr, Tested, Now);
    }
    QLocale saved;
    TInspectionFilter filter;
};

TEST_F(PeriodKinds, RangesFollowTheCalendar)
{
    // The week rows below hold only for weeks that start on Monday, so the test stops here
    // otherwise.
    ASSERT_EQ(QLocale().firstDayOfWeek(), Qt::Monday);
    const auto d = [](int Y, int M, int D) { return EncodeDate(Y, M, D); };
    // The last day of a week that crosses the year: with Monday first, it runs from 28 December to
    // 3 January. The evening hour checks that the time in "now" does not move the edges, so the
    // 3rd itself is still inside.
    const TDateTime sunday = EncodeDateTime(2027, 1, 3, 18, 0, 0, 0);
    // One row is a kind, the moment taken as "now", the date tested and whether it lies inside.
    // Kind 8 from 31 January must give the whole of February, up to the 28th in 2027 and the 29th
    // in 2028, and not run into March. Kind 16 from 15 January ends 21 days later, on 5 February.
    // Kind 31 goes back 30 days, to 16 December. Kinds 0 and 1 set no limit, so even 1990 is
    // inside.
    struct TCase {
        int Kind;
        TDateTime Now, Tested;
        bool In;
    } cases[] = {
        {8, d(2027, 1, 31), d(2027, 2, 1), true},   {8, d(2027, 1, 31), EncodeDateTime(2027, 2, 28, 23, 0, 0, 0), true},
        {8, d(2027, 1, 31), d(2027, 3, 1), false},  {8, d(2027, 1, 31), d(2027, 1, 31), false},
        {8, d(2028, 1, 31), d(2028, 2, 29), true},  {8, d(2028, 1, 31), d(2028, 3, 1), false},
        {4, sunday, d(2027, 1, 3), true},           {4, sunday, d(2027, 1, 4), false},
        {4, sunday, d(2026, 12, 28), true},         {4, sunday, d(2026, 12, 27), false},
        {5, sunday, d(2027, 1, 4), true},           {6, sunday, d(2027, 1, 10), true},
        {11, d(2027, 6, 1), d(2028, 1, 1), true},   {11, d(2027, 6, 1), d(2028, 12, 31), true},
        {11, d(2027, 6, 1), d(2027, 12, 31), false}, {12, d(2027, 6, 1), d(2026, 1, 1), true},
        {2, kNow, d(2027, 1, 15), true},            {2, kNow, d(2027, 1, 16), false},
        {3, kNow, d(2027, 1, 16), true},            {16, kNow, d(2027, 2, 5), true},
        {16, kNow, d(2027, 2, 6), false},           {20, kNow, d(2027, 4, 15), true},
        {20, kNow, d(2027, 1, 14), false},          {23, kNow, d(2028, 1, 15), true},
        {26, sunday, d(2026, 12, 21), true},        {26, sunday, d(2026, 12, 28), false},
        {30, d(2027, 3, 31), d(2027, 2, 28), true}, {30, d(2027, 3, 31), d(2027, 3, 1), false},
        {31, kNow, d(2026, 12, 16), true},          {31, kNow, d(2026, 12, 15), false},
        {32, kNow, d(2026, 10, 15), true},          {32, kNow, d(2026, 10, 14), false},
        {33, kNow, d(2027, 12, 31), true},          {0, kNow, d(1990, 1, 1), true},
        {1, kNow, d(1990, 1, 1), true},
    };
    // EXPECT lets the remaining rows run after a failure, and the message names the row by its
    // kind and dates.
    for (const TCase &c : cases)
        EXPECT_EQ(in(c.Kind, c.Tested, c.Now), c.In)
            << "kind " << c.Kind << " now " << DateToStr(c.Now).toStdString() << " tested " << DateToStr(c.Tested).toStdString();
}

TEST_F(PeriodKinds, FinishedUserDefinedAppliesTheRangeToTheTestedEnd)
{
    filter.SetFilterStartDate(EncodeDate(2027, 1, 10));
    // The end is set to 8:00, yet 20:00 on the same day is inside: the range takes in the whole
    // last day, and midnight of the 13th is the first moment outside.
    filter.SetFilterEndDate(EncodeDateTime(2027, 1, 12, 8, 0, 0, 0));
    EXPECT_TRUE(in(34, EncodeDateTime(2027, 1, 12, 20, 0, 0, 0), kNow));
    EXPECT_FALSE(in(34, EncodeDate(2027, 1, 13), kNow));
    // A zero date stands for an inspection with no end, which is outside the range.
    EXPECT_FALSE(in(34, 0, kNow));
}

TEST_F(PeriodKinds, FiltersInEffectNeedsAFilterBeyondTheAlwaysShowSwitches)
{
    EXPECT_FALSE(filter.FiltersInEffect());
    filter.SetFilterPeriod(2);
    // A period is set, but the filters are still switched off. Both are needed.
    EXPECT_FALSE(filter.FiltersInEffect());
    filter.SetFiltersActive(true);
    EXPECT_TRUE(filter.FiltersInEffect());
    // Kind 1 sets no limit on the date, so it counts as no period filter.
    filter.SetFilterPeriod(1);
    filter.SetIncludeAlwaysNotStarted(true);
    // The two always-show switches can only keep inspections in the tree, so neither of them
    // counts, whether on or off.
    filter.SetIncludeAlwaysStarted(false);
    EXPECT_FALSE(filter.FiltersInEffect());
    // Hiding removes inspections by itself, so this switch is enough without any period.
    filter.SetHideExportedToCSV(true);
    EXPECT_TRUE(filter.FiltersInEffect());
}

} // namespace
} // namespace kv::test
