// The "Work Plans" list frame on the room customer stored on SQLite: the run-time filters shared by
// every frame, their reload rules and panels, copying object details with Yes to all, and the
// developer's plan-type change with its refusals.

#include "app/planning/FraWorkPlanList.h"
#include "app/planning/tests/WorkPlanFixture.h"

#include "app/shell/DMTimeFormats.h"
#include "domain/core/ProcessVariables.h"
#include "domain/levels/Levels.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WorkList.h"
#include "domain/timestandards/CleaningDays.h"
#include "platform/ui/Ports.h"

#include <QHeaderView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

using PT = TPeriodType;

// Gives every test six stored plans: the four added here, plus WP1 and TR from the base fixture.
// Message boxes and input questions are answered by scripts.
class WorkPlanListFrame : public WorkPlanEditorTest {
protected:
    void SetUp() override
    {
        WorkPlanEditorTest::SetUp();
        // The filters are run-time state shared by all frames and outlive a test, so they are set
        // back to their defaults here and again in TearDown. Otherwise the first frame of a test
        // could open already filtered.
        TWorkPlanFilters().MakeCurrent();
        newPlan("PER1", PT::ptPeriodic1);
        newPlan("PER2", PT::ptPeriodic2);
        newPlan("SPRING", PT::ptSpring);
        newPlan("P2", PT::ptPeriod2);
        db.List->Update(nullptr);
        logOn();
        // Both ports point at members of this fixture, so TearDown must take them away before the
        // fixture is destroyed.
        SetPromptPort(&prompt);
        SetInputQueryPort(&input);
    }
    void TearDown() override
    {
        SetInputQueryPort(nullptr);
        SetPromptPort(nullptr);
        TWorkPlanFilters().MakeCurrent();
        WorkPlanEditorTest::TearDown();
    }
    // Sorted, so that comparisons depend on which plans are listed and not on their order.
    static QStringList rows(const TFrameStdList &Frame)
    {
        QStringList ids;
        for (int i = 0; i < Frame.lvList->topLevelItemCount(); ++i)
            ids << Frame.lvList->topLevelItem(i)->text(0);
        ids.sort();
        return ids;
    }
    // A frame on the customer, shown.
    std::unique_ptr<TFrameWorkPlanList> frame()
    {
        auto f = std::make_unique<TFrameWorkPlanList>();
        f->resize(900, 600);
        f->SetCustomer(customer);
        f->show();
        return f;
    }
    // Only the user ID is filled in, which is enough for the supervisor filter to compare.
    TPersonnel *person(const char *UserID)
    {
        auto *p = static_cast<TPersonnel *>(db.MapperOf(TPersonnel::StaticClassInfo()).CreateInstance(0));
        p->SetUserID(QLatin1String(UserID));
        return p;
    }

    TScriptedPrompt prompt;
    TScriptedInputQuery input;
};

TEST_F(WorkPlanListFrame, FiltersPassPlansWithoutThatPersonAndThePeriodicGroup)
{
    TWorkPlan *wp1 = plan(QStringLiteral("WP1"));
    // Two plans have a leader and the other four have none. The supervisor filter for BOSS drops
    // only P2, whose leader is someone else, and lets the plans without a leader through.
    wp1->SetLeader(person("BOSS"));
    TWorkPlan *p2 = plan(QStringLiteral("P2"));
    p2->SetLeader(person("OTHER"));
    p2->SetGroupingA(QStringLiteral("North"));
    struct TCase {
        const char *What;
        TWorkPlanFilters Filters;
        QStringList Passing;
    };
    TWorkPlanFilters supervisor;
    supervisor.Supervisor = QStringLiteral("BOSS");
    TWorkPlanFilters periodic;
    // 10 is not one period but the group of periodic 1, periodic 2 and spring. A single period is
    // given by its enum value, as in the next filter.
    periodic.PeriodType = 10;
    TWorkPlanFilters period2;
    period2.PeriodType = int(PT::ptPeriod2);
    TWorkPlanFilters groupA;
    // Stricter than the supervisor filter: a plan without a grouping does not pass, so P2 alone
    // remains.
    groupA.GroupA = QStringLiteral("North");
    TWorkPlanFilters planType1;
    // The plans here are all of type 0, so asking for type 1 leaves nothing, while the value for
    // all plan types leaves everything.
    planType1.PlanType = TPlanType::ptPlanType1;
    TWorkPlanFilters allTypes;
    allTypes.PlanType = TPlanType::ptAllPlanTypes;
    const TCase cases[] = {
        {"no filter", {}, {"P2", "PER1", "PER2", "SPRING", "TR", "WP1"}},
        {"supervisor", supervisor, {"PER1", "PER2", "SPRING", "TR", "WP1"}},
        {"periodic 1, 2 and spring", periodic, {"PER1", "PER2", "SPRING"}},
        {"period 2", period2, {"P2"}},
        {"grouping A", groupA, {"P2"}},
        {"plan type 1", planType1, {}},
        {"all plan types", allTypes, {"P2", "PER1", "PER2", "SPRING", "TR", "WP1"}},
    };
    for (const TCase &c : cases) {
        QStringList passing;
        // Passes is asked plan by plan, without a frame or the shared filters. The IDs are in
        // alphabetical order, so the result can be compared directly with the expected lists.
        for (const char *id : {"P2", "PER1", "PER2", "SPRING", "TR", "WP1"})
            if (c.Filters.Passes(*plan(QString::fromLatin1(id))))
                passing << QString::fromLatin1(id);
        EXPECT_EQ(passing, c.Passing) << c.What;
    }
}

TEST_F(WorkPlanListFrame, FiltersReloadOnlyWhileOnAndLastForLaterFrames)
{
    DMTimeFormats();
    auto first = frame();
    EXPECT_EQ(rows(*first), (QStringList{"P2", "PER1", "PER2", "SPRING", "TR", "WP1"}));
    EXPECT_EQ(first->lvList->headerItem()->text(3), "Period type");
    EXPECT_EQ(first->BitBtnFilterOnOff->text(), "Off");

    // Changing a filter while filtering is off stores it and leaves the rows.
    TWorkPlanFilters f = TWorkPlanFilters::Current();
    f.PeriodType = 10;
    f.GroupA = QStringLiteral("North");
    first->SetFilters(f);
    EXPECT_EQ(int(varRuntimeWPFilterPeriodType), 10);
    EXPECT_EQ(rows(*first), (QStringList{"P2", "PER1", "PER2", "SPRING", "TR", "WP1"}));
    EXPECT_EQ(first->pnFilter[1]->text(), " Per.1,2+Spring");
    EXPECT_FALSE(first->pnFilter[5]->isHidden()) << "a set group filter shows its panel";

    // Switching it on reloads with every filter.
    plan(QStringLiteral("PER2"))->SetGroupingA(QStringLiteral("North"));
    QTest::mouseClick(first->BitBtnFilterOnOff, Qt::LeftButton);
    EXPECT_TRUE(varRuntimeWPFiltersActive);
    EXPECT_EQ(first->BitBtnFilterOnOff->text(), "On");
    EXPECT_EQ(rows(*first), (QStringList{"PER2"}));

    // A second frame of the same run shows the first one's filters and panels.
    auto second = frame();
    EXPECT_EQ(rows(*second), (QStringList{"PER2"}));
    EXPECT_EQ(second->BitBtnFilterOnOff->text(), "On");
    EXPECT_EQ(second->pnFilter[1]->text(), " Per.1,2+Spring");
    EXPECT_EQ(second->pnFilter[5]->text(), " North");
    EXPECT_FALSE(second->pnFilter[5]->isHidden());
    EXPECT_TRUE(second->pnFilter[2]->isHidden()) << "an empty optional filter stays hidden";

    // While on, a change reloads at once.
    f = TWorkPlanFilters::Current();
    // With the group gone, only the period filter still holds, so three rows come back without
    // another click on the button.
    f.GroupA.clear();
    second->SetFilters(f);
    EXPECT_EQ(rows(*second), (QStringList{"PER1", "PER2", "SPRING"}));
    // Switching off lists all six plans again, although the test has not cleared the period
    // filter.
    QTest::mouseClick(second->BitBtnFilterOnOff, Qt::LeftButton);
    EXPECT_FALSE(varRuntimeWPFiltersActive);
    EXPECT_EQ(rows(*second), (QStringList{"P2", "PER1", "PER2", "SPRING", "TR", "WP1"}));
}

TEST_F(WorkPlanListFrame, TheAverageSwitchRenamesTheAreaColumns)
{
    DMTimeFormats();
    auto f = frame();
    // Uses the same unit text as the titles, or square metres if there is no formats object.
    const QString unit = DMTimeFormats() ? DMTimeFormats()->GetAreaUnitText() : QStringLiteral("m²");
    EXPECT_EQ(f->lvList->headerItem()->text(11), QStringLiteral("Active ") + unit);
    QTest::mouseClick(f->sbAverage, Qt::LeftButton);
    EXPECT_TRUE(f->GetAverage());
    EXPECT_EQ(f->lvList->headerItem()->text(11), QStringLiteral("Avg. Active ") + unit);
    EXPECT_EQ(f->lvList->headerItem()->text(13), QStringLiteral("Avg. ") + unit + QStringLiteral("/hour"));
    // The button toggles, so the second click must bring back the titles without the prefix.
    QTest::mouseClick(f->sbAverage, Qt::LeftButton);
    EXPECT_EQ(f->lvList->headerItem()->text(12), QStringLiteral("Total ") + unit);
}

TEST_F(WorkPlanListFrame, YesToAllCopiesWithoutFurtherQuestions)
{
    auto f = frame();
    f->ClearSelection();
    for (const char *id : {"PER1", "PER2", "SPRING"})
        if (QTreeWidgetItem *row = f->FindItem(plan(QString::fromLatin1(id))))
            row->setSelected(true);
    // Rows that are not found are skipped in the loop above, so this makes sure that all three are
    // really selected before the questions are counted.
    ASSERT_EQ(f->GetSelectedCount(), 3);
    // No answers the question for 1/3 and skips that plan. Yes to all answers 2/3 and also covers
    // 3/3, so two boxes are shown for three plans.
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYesToAll};
    f->CopyObjectDetails(*plan(QStringLiteral("WP1")));
    ASSERT_EQ(prompt.Shown.size(), 2) << "no question after Yes to all";
    EXPECT_TRUE(prompt.Shown.front().Text.startsWith(
        "Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).\r\n\r\n1/3\r\nFrom Workplan:  WP1"));
    EXPECT_TRUE(prompt.Shown.back().Text.contains("2/3"));
    EXPECT_TRUE(customer->GetNeedsRecalc());

    prompt.Shown.clear();
    // Cancel at the first question ends the whole run, so the other two plans are not asked about.
    prompt.Answers = {TModalResult::mrCancel};
    f->CopyObjectDetails(*plan(QStringLiteral("WP1")));
    EXPECT_EQ(prompt.Shown.size(), 1) << "Cancel stops";

    // A reader of the work planning copies nothing and changes no plan type.
    rights->SetLevel(1);
    prompt.Shown.clear();
    f->CopyObjectDetails(*plan(QStringLiteral("WP1")));
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_FALSE(f->ChangePlanType(*plan(QStringLiteral("PER1")), QStringLiteral("1")));
    EXPECT_EQ(plan(QStringLiteral("PER1"))->GetPlanType(), TPlanType::ptPlanType0);
}

TEST_F(WorkPlanListFrame, ThePlanTypeChangeMovesTheWorkAndRefusesOtherInput)
{
    auto f = frame();
    TWorkPlan *wp1 = plan(QStringLiteral("WP1"));
    // Three types in use means 0, 1 and 2 are accepted. A number above that, a letter, a negative
    // number and empty input are each refused with one error box, and the plan stays at type 0.
    customer->SetPlanTypeAmountUsed(3);
    for (const char *typed : {"7", "x", "-1", ""}) {
        prompt.Shown.clear();
        EXPECT_FALSE(f->ChangePlanType(*wp1, QString::fromLatin1(typed))) << typed;
        ASSERT_EQ(prompt.Shown.size(), 1) << typed;
        EXPECT_EQ(prompt.Shown.front().Type, TMsgDlgType::mtError);
        EXPECT_EQ(wp1->GetPlanType(), TPlanType::ptPlanType0);
    }
    // The limit itself: with two types in use only 0 and 1 exist, so 2 is refused. The amount then
    // goes back to 3 so that the same input succeeds below.
    customer->SetPlanTypeAmountUsed(2);
    prompt.Shown.clear();
    EXPECT_FALSE(f->ChangePlanType(*wp1, QStringLiteral("2"))) << "a plan type the customer does not use";
    EXPECT_EQ(prompt.Shown.size(), 1);
    customer->SetPlanTypeAmountUsed(3);

    // A room with work in the plan, plan relations of both types and cleaning days in the old one.
    TLevel *room = nullptr;
    // Searches depth first and stops at the first room, as the loop condition also checks room. A
    // level without a list passes null and ends that branch. It is a std::function because the
    // lambda has to call itself.
    const std::function<void(TLevelList *)> findRoom = [&](TLevelList *List) {
        for (int i = 0; List && i < List->GetCount() && !room; ++i) {
            auto *l = static_cast<TLevel *>(List->GetItem(i));
            if (l->GetLevelType() == TLevelType::ltRoom)
                room = l;
            else
                findRoom(l->GetLevelList());
        }
    };
    findRoom(customer->GetLevelList());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(wp1->AddWorkForce(*room, TObjectType::otFloor, PT::ptPeriod1, TWorkType::wtCleaning, TPlanType::ptPlanType0, false));
    TPlanList *relations = room->GetPlanList();
    ASSERT_NE(relations, nullptr);
    // Finds the room's relation for a plan type or adds one, so it works whether or not the stored
    // customer already has it.
    const auto relation = [&](TPlanType Type) {
        if (TPlan *p = relations->FindPlan(Type))
            return p;
        auto *p = static_cast<TPlan *>(relations->Add());
        p->SetPlanType(Type);
        return p;
    };
    TPlan *from = relation(TPlanType::ptPlanType0);
    TPlan *to = relation(TPlanType::ptPlanType2);
    TDays days;
    days.Include(TDay(1));
    days.Include(TDay(3));
    // Only the relation of type 0 gets days here. If the one for type 2 has the same days
    // afterwards, the change must have carried them over.
    from->GetCleaningDays()->SetDays(PT::ptPeriod1, days);

    prompt.Shown.clear();
    prompt.Answers = {TModalResult::mrOk};
    ASSERT_TRUE(f->ChangePlanType(*wp1, QStringLiteral("2")));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown.front().Text, "Are you sure that you want to change workplans plantype\r\nfrom plantype 0 to 2");
    EXPECT_EQ(wp1->GetPlanType(), TPlanType::ptPlanType2);
    TWorkList *work = wp1->GetWorkList();
    // Without any work the loop below would check nothing and still pass.
    ASSERT_GT(work->GetCount(), 0);
    for (int i = 0; i < work->GetCount(); ++i)
        EXPECT_EQ(static_cast<TTimeCostPT *>(work->GetItem(i))->GetPlanType(), TPlanType::ptPlanType2);
    EXPECT_EQ(to->GetCleaningDays()->GetDays(PT::ptPeriod1), days) << "the cleaning days went along";
    // The row must show the new type at once, as the test does not reload the list.
    EXPECT_EQ(f->FindItem(wp1)->text(2), "2");
}

} // namespace
} // namespace kv::test
