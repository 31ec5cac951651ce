// The work-plan editor's rules without its window: the plan- and period-type entries, the OK rule
// with taken IDs and the write right, the automatic name, norm times and units, quarter-hour start
// times and their menu, and saving with and without the right.

#include "app/planning/WorkPlanEditor.h"
#include "app/planning/tests/WorkPlanFixture.h"

#include "app/calc/UCalcWorkPlan.h"
#include "app/shell/StdFunctions.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/timestandards/PeriodProfiles.h"

namespace kv::test {
namespace {

using planning::TWorkPlanEditor;
using PT = TPeriodType;

// Minutes since midnight, the form in which the editor takes start times: hm(8, 15) is 495.
int hm(int H, int M) { return H * 60 + M; }

// Keeps the order of the box, so a comparison checks the order as well as the names.
QStringList periodNames(const TWorkPlanEditor &Editor)
{
    QStringList names;
    for (const auto &e : Editor.PeriodEntries())
        names << e.Name;
    return names;
}
// The position of a period depends on which entries the editor offers, so tests look it up by
// value. In the first test below Spring is at 4 when adding and at 5 when editing. Gives -1 for a
// period that is not offered.
int periodIndex(const TWorkPlanEditor &Editor, PT Period)
{
    for (int i = 0; i < int(Editor.PeriodEntries().size()); ++i)
        if (Editor.PeriodEntries()[size_t(i)].Value == Period)
            return i;
    return -1;
}

using Rules = WorkPlanEditorTest;

TEST_F(Rules, ThePeriodBoxOffersPeriodsWithDaysForANewPlanAndAllThreeWhenEditing)
{
    TPeriodProfile *profile = customer->GetPeriodProfile();
    // Period 2 loses its days and has no name, so it is missing when adding and shows as a quoted
    // placeholder when editing. Period 3 gets days and a name and is offered in both.
    profile->SetPeriodDays2(0);
    profile->SetPeriodDays3(3);
    profile->SetPeriodName3(QStringLiteral("Nights"));
    TWorkPlanEditor adding(customer, true);
    EXPECT_EQ(periodNames(adding), QStringList({"Weekdays", "Nights", "Periodic 1", "Periodic 2", "Spring"}));
    EXPECT_EQ(adding.PlanTypeItems().size(), 2);
    // Built for editing, so its boxes hold the unused plan types and the period without days as
    // well. Switched to fmAdd below, it lets the test select entries that an adding editor would
    // not offer.
    TWorkPlanEditor editing(customer, false);
    EXPECT_EQ(periodNames(editing), QStringList({"Weekdays", "'Period 2'", "Nights", "Periodic 1", "Periodic 2", "Spring"}));
    ASSERT_EQ(editing.PlanTypeItems().size(), 5);
    EXPECT_TRUE(editing.PlanTypeItems()[3].startsWith(QStringLiteral("3: ")));
    // A new plan of a type the customer does not use shows red and cannot be stored.
    editing.SetEditMode(TFormMode::fmAdd);
    editing.Activate();
    // With a free ID in place, only the plan type and the period can still keep OK off.
    editing.SetID(QStringLiteral("NEW"));
    editing.SelectPlanType(1);
    EXPECT_TRUE(editing.OKEnabled());
    editing.SelectPlanType(2);
    EXPECT_TRUE(editing.PlanTypeShownRed());
    EXPECT_FALSE(editing.OKEnabled());
    // A period without days: red, and the plan type is not judged.
    editing.SelectPeriod(periodIndex(editing, PT::ptPeriod2));
    EXPECT_TRUE(editing.PeriodShownRed());
    EXPECT_FALSE(editing.PlanTypeShownRed());
    EXPECT_FALSE(editing.OKEnabled());
}

TEST_F(Rules, AnIDTakenInOtherLettersOrByATrimPlanKeepsOKOff)
{
    TWorkPlanEditor editor(customer, true);
    editor.SetEditMode(TFormMode::fmAdd);
    editor.Activate();
    // An ID counts as taken only together with its period and plan type, and letter case is
    // ignored. "wp1" therefore clashes with WP1 in period 1 and type 0 but is free once either
    // differs. An ID of blanks counts as empty.
    struct TCase {
        const char *ID;
        PT Period;
        int PlanType;
        bool OK;
    } cases[] = {
        {"wp1", PT::ptPeriod1, 0, false}, // same plan and period type
        {"Tr", PT::ptPeriod1, 0, false},  // a trim plan of period 1
        {"wp1", PT::ptPeriodic1, 0, true},
        {"wp1", PT::ptPeriod2, 0, true},
        {"wp1", PT::ptPeriod1, 1, true},
        {"  ", PT::ptPeriod1, 0, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.ID);
        // Period, plan type and ID are set anew for each case, so no result depends on the row
        // before it.
        editor.SelectPeriod(periodIndex(editor, c.Period));
        editor.SelectPlanType(c.PlanType);
        editor.SetID(QLatin1String(c.ID));
        EXPECT_EQ(editor.OKEnabled(), c.OK);
    }
}

TEST_F(Rules, TheNameFollowsThePlanAndPeriodTypeUntilTheUserTypesOne)
{
    TWorkPlanEditor editor(customer, true);
    editor.SetEditMode(TFormMode::fmAdd);
    editor.Activate();
    const QString type0 = editor.PlanTypeNames()[0];
    EXPECT_EQ(editor.GetName(), QStringLiteral("Weekdays, ") + type0);
    editor.SelectPeriod(periodIndex(editor, PT::ptSpring));
    EXPECT_EQ(editor.GetName(), QStringLiteral("Spring, ") + type0);
    // Entering the field clears the automatic name, so the user starts typing in an empty field.
    editor.NameEntered();
    EXPECT_EQ(editor.GetName(), QString());
    editor.NameLeft(); // left empty: the automatic name again
    EXPECT_EQ(editor.GetName(), QStringLiteral("Spring, ") + type0);
    editor.NameEntered();
    editor.SetName(QStringLiteral("Night crew"));
    editor.NameLeft();
    // A typed name survives changes of type and period, but the selections still count: once the
    // name is blank again, the automatic one is built from plan type 1 and the weekdays.
    editor.SelectPlanType(1);
    editor.SelectPeriod(0);
    EXPECT_EQ(editor.GetName(), QStringLiteral("Night crew"));
    editor.SetName(QStringLiteral("   "));
    editor.NameLeft();
    EXPECT_EQ(editor.GetName(), QStringLiteral("Weekdays, ") + editor.PlanTypeNames()[1]);
}

TEST_F(Rules, NormTimesAverageOverTheEnabledWeekdaysAndStoreWholeMinutes)
{
    TWorkPlanEditor editor(customer, true);
    editor.SetEditMode(TFormMode::fmAdd);
    editor.Activate();
    // Entering the average fills the enabled weekdays with it. Fields 1 to 7 are Monday to Sunday,
    // while d counts from 0.
    editor.EnterNormTime(TWorkPlanEditor::AvgField, 450);
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(editor.NormTime(d + 1), d < 5 ? 450 : 0) << d;
    editor.EnterNormTime(5, 300); // Friday
    // Four days of 450 and one of 300 make 2100, over five days 420.
    EXPECT_DOUBLE_EQ(editor.NormTime(TWorkPlanEditor::AvgField), 420);
    editor.EnterNormTime(6, 100); // Saturday is not in period 1
    EXPECT_EQ(editor.NormTime(6), 0);
    // A periodic plan has no weekdays, but "Avg." still counts.
    editor.SelectPeriod(periodIndex(editor, PT::ptSpring));
    EXPECT_EQ(editor.NormTime(1), 0);
    EXPECT_FALSE(editor.WeekdayEnabled(0));
    editor.EnterNormTime(TWorkPlanEditor::AvgField, 90);
    EXPECT_EQ(editor.NormTime(TWorkPlanEditor::AvgField), 90);
    EXPECT_EQ(editor.NormTime(1), 0);

    editor.SelectPeriod(0);
    editor.ToggleUnit();
    EXPECT_EQ(editor.UnitText(), QStringLiteral("hrs."));
    // The shown value is now in hours: 7.25 hours are 435 minutes, stored in hundredths as 43500.
    editor.EnterShownNormTime(1, 7.25);
    EXPECT_EQ(TWorkPlanEditor::StoredNormTime(editor.NormTime(1)), 43500);
    editor.EnterShownNormTime(1, 7.26);
    // 7.26 hours are 435.6 minutes, which are stored as 436 whole minutes, 43600. Only the stored
    // value is rounded; the editor goes on showing 7.26.
    EXPECT_EQ(TWorkPlanEditor::StoredNormTime(editor.NormTime(1)), 43600);
    EXPECT_DOUBLE_EQ(editor.ShownNormTime(1), 7.26);
    editor.ToggleUnit();
    EXPECT_EQ(editor.UnitText(), QStringLiteral("min."));
}

TEST_F(Rules, StartTimesKeepToQuarterHoursAndCarryIntoTheNextHour)
{
    // Rounds to the nearest quarter: 8:22 is 7 minutes past one and goes down, 8:23 is 8 minutes
    // past and goes up. 23:53 would round to midnight and so stays at 23:45.
    const std::pair<int, int> left[] = {{hm(8, 8), hm(8, 15)},   {hm(8, 22), hm(8, 15)},  {hm(8, 23), hm(8, 30)},
                                        {hm(8, 52), hm(8, 45)},  {hm(8, 55), hm(9, 0)},   {hm(23, 53), hm(23, 45)},
                                        {hm(8, 7), hm(8, 0)},    {hm(8, 30), hm(8, 30)}, {hm(8, 38), hm(8, 45)}};
    for (const auto &[in, out] : left)
        EXPECT_EQ(TWorkPlanEditor::RoundedStartTime(in), out) << in;
    // One minute up or down from a quarter hour, as from a spin button, becomes a step of a whole
    // quarter. Other changes are kept as they are: from 8:10, which is no quarter, to 8:11, or a
    // whole hour from 7:00 to 8:00. A step up from 23:45 stays there instead of reaching midnight.
    struct TStep {
        int Old, New, Out;
    } steps[] = {{hm(8, 45), hm(8, 46), hm(9, 0)},   {hm(8, 0), hm(8, 1), hm(8, 15)},   {hm(8, 30), hm(8, 31), hm(8, 45)},
                 {hm(23, 45), hm(23, 46), hm(23, 45)}, {hm(8, 15), hm(8, 14), hm(8, 0)}, {hm(9, 0), hm(8, 59), hm(8, 45)},
                 {hm(8, 30), hm(8, 29), hm(8, 15)},  {hm(8, 10), hm(8, 11), hm(8, 11)}, {hm(7, 0), hm(8, 0), hm(8, 0)}};
    for (const TStep &s : steps)
        EXPECT_EQ(TWorkPlanEditor::SteppedStartTime(s.Old, s.New), s.Out) << s.Old << " -> " << s.New;
}

TEST_F(Rules, TheStartTimeMenuGrowsWithDistinctTimesAndNeverOffersMidnight)
{
    TWorkPlanEditor editor(customer, true);
    editor.SetEditMode(TFormMode::fmAdd);
    editor.Activate();
    EXPECT_EQ(editor.StartTimeMenu(), QStringList({"07:30"})); // plan TR starts at 00:00
    editor.SetStartTime(0, hm(6, 0));
    editor.SetStartTime(1, hm(7, 30));
    editor.SetStartTime(5, hm(5, 0)); // Saturday: disabled
    // Times are added in the order they were set, not sorted. The second 07:30 is already there,
    // and a disabled day adds none.
    EXPECT_EQ(editor.StartTimeMenu(), QStringList({"07:30", "06:00"}));
    editor.SetStartTime(0, hm(6, 15));
    // 06:00 stays on offer although no day of the editor uses it any more.
    EXPECT_EQ(editor.StartTimeMenu(), QStringList({"07:30", "06:00", "06:15"}));
    // Copies Tuesday's time to the enabled days only; Saturday still reads 0 in spite of the 05:00
    // set above.
    editor.SetTimeToAllDays(1);
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(editor.StartTime(d), d < 5 ? hm(7, 30) : 0) << d;
}

TEST_F(Rules, WithoutTheWriteRightOKStaysOffAndAStoreIsRefused)
{
    rights->SetLevel(3); // work planning is written from level 4 on
    TWorkPlanEditor adding(customer, true);
    adding.SetEditMode(TFormMode::fmAdd);
    adding.Activate();
    // A free ID, so that the missing right is the only thing keeping OK off.
    adding.SetID(QStringLiteral("FREE"));
    EXPECT_FALSE(adding.OKEnabled());
    TWorkPlan *wp1 = plan(QStringLiteral("WP1"));
    ASSERT_NE(wp1, nullptr);
    TWorkPlanEditor editing(customer, false);
    editing.SetEditMode(TFormMode::fmUpdate);
    editing.LoadWorkPlan(*wp1);
    editing.Activate();
    editing.SetName(QStringLiteral("Changed"));
    EXPECT_FALSE(editing.OKEnabled());
    // Saving checks the right itself, not just through the OK button, and leaves the plan's text
    // untouched when it refuses.
    EXPECT_FALSE(editing.SaveWorkPlan(*wp1));
    EXPECT_EQ(wp1->GetText(), QString());

    rights->SetLevel(4);
    // The same editor takes up the raised right without being loaded again. An empty name keeps OK
    // off even with the right.
    editing.SetName(QStringLiteral("Changed"));
    EXPECT_TRUE(editing.OKEnabled());
    editing.SetName(QString());
    EXPECT_FALSE(editing.OKEnabled());
    editing.SetName(QStringLiteral("Changed"));
    // 435.6 minutes on the average go to Monday through Friday and are stored as 43600; Saturday
    // stays at 0.
    editing.EnterShownNormTime(TWorkPlanEditor::AvgField, 435.6);
    // The editor counts its parameter texts from 0, the stored record from 1, so this one is read
    // back as number 3.
    editing.SetParameterText(2, QStringLiteral("Stairs"));
    EXPECT_TRUE(editing.SaveWorkPlan(*wp1));
    db.List->Update(nullptr);
    logOn();
    // Fetched again, because the plan held before the logOn is not the one read from the database.
    wp1 = plan(QStringLiteral("WP1"));
    EXPECT_EQ(wp1->GetText(), QStringLiteral("Changed"));
    EXPECT_EQ(wp1->GetDispTimeOverall(), 43600);
    EXPECT_EQ(wp1->GetDispTimeMonday(), 43600);
    EXPECT_EQ(wp1->GetDispTimeSaturday(), 0);
    // The plan's captions are parameter records like the levels', offered as suggestions; the
    // work-plan parameter records of the levels are another table.
    EXPECT_EQ(wp1->GetParameterTextInfo()->GetParameterText(3), QStringLiteral("Stairs"));
    QStringList texts;
    TStdFunctions::GetParamTextValues(texts);
    EXPECT_EQ(texts, QStringList({"Stairs"}));
    TStdFunctions::GetWPParamTextValues(texts);
    EXPECT_TRUE(texts.isEmpty());
}

} // namespace
} // namespace kv::test
