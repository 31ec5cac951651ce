// The work-plan list frame and window on the room customer stored on SQLite: the filters, the
// picker's Select caption, a reader's buttons, and the week planning picking its plan there.

#include "app/planning/FraWorkPlans.h"
#include "app/planning/FrmWeekPlanning.h"
#include "app/planning/FrmWorkPlans.h"
#include "app/planning/tests/WorkPlanFixture.h"
#include "app/calc/UCalcWorkPlan.h"
#include "app/recalc/RoomElementParts.h"

#include "app/shell/DMTimeFormats.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/TimeStandardLists.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace kv::test {
namespace {

class WorkPlanListTest : public WorkPlanEditorTest {
protected:
    void SetUp() override
    {
        WorkPlanEditorTest::SetUp();
        newPlan("OTHERTYPE", TPeriodType::ptPeriod1, TPlanType::ptPlanType1);
        newPlan("P2", TPeriodType::ptPeriod2);
        db.List->Update(nullptr);
        logOn();
    }
    QStringList rows(const TFrameStdList &Frame) const
    {
        QStringList ids;
        for (int i = 0; i < Frame.lvList->topLevelItemCount(); ++i)
            ids << TFrameStdList::ObjectOf(Frame.lvList->topLevelItem(i))->GetUserID();
        ids.sort();
        return ids;
    }
};

TEST_F(WorkPlanListTest, FiltersKeepPlansOfOtherPlanAndPeriodTypesOut)
{
    ASSERT_EQ(customer->GetActivePlanType(), TPlanType::ptPlanType0);
    TFormWorkPlans all;
    all.SetWorkPlanList(customer->GetWorkPlanList());
    EXPECT_EQ(rows(*all.FrameWorkPlans), (QStringList{"OTHERTYPE", "P2", "TR", "WP1"}));

    TFormWorkPlans filtered;
    filtered.SetOnlyActivePlanType(true);
    filtered.SetFilterByPeriodType(true);
    filtered.SetPeriodType(TPeriodType::ptPeriod1);
    filtered.SetWorkPlanList(customer->GetWorkPlanList());
    EXPECT_EQ(rows(*filtered.FrameWorkPlans), (QStringList{"WP1"}));
    // A plan added later that does not pass gets no row either.
    TBaseObject *late = TProblemDomain().AddNewObject(*customer->GetWorkPlanList());
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(filtered.FrameWorkPlans->Passes(*static_cast<TWorkPlan *>(late)));
    EXPECT_EQ(rows(*filtered.FrameWorkPlans), (QStringList{"WP1"}));
}

TEST_F(WorkPlanListTest, ThePickerReadsNoneWithoutASelection)
{
    TFormWorkPlans picker;
    picker.SetSelectionMode();
    picker.SetWorkPlanList(customer->GetWorkPlanList());
    picker.show();
    picker.FrameWorkPlans->ClearSelection();
    EXPECT_EQ(picker.FrameWorkPlans->btnSelection->text(), QStringLiteral("None"));
    EXPECT_EQ(picker.GetSelectedWorkPlan(), nullptr);
    EXPECT_EQ(picker.FrameWorkPlans->pnHeader->text(), QStringLiteral("Select Workplan(s)"));
    TWorkPlan *tr = plan(QStringLiteral("TR"));
    picker.FrameWorkPlans->SelectObject(tr);
    EXPECT_EQ(picker.FrameWorkPlans->btnSelection->text(), QStringLiteral("Select"));
    EXPECT_EQ(picker.GetSelectedWorkPlan(), tr);
}

TEST_F(WorkPlanListTest, AReaderMayOnlyLook)
{
    rights->SetLevel(1);
    TFormWorkPlans window;
    window.SetWorkPlanList(customer->GetWorkPlanList());
    window.FrameWorkPlans->SelectObject(plan(QStringLiteral("WP1")));
    window.FrameWorkPlans->UpdateActions();
    EXPECT_EQ(window.FrameWorkPlans->btnEdit->text(), QStringLiteral("Show"));
    EXPECT_FALSE(window.FrameWorkPlans->btnNew->isEnabled());
    EXPECT_FALSE(window.FrameWorkPlans->btnDelete->isEnabled());
    const int count = customer->GetWorkPlanList()->GetCount();
    window.FrameWorkPlans->NewItem();
    EXPECT_EQ(customer->GetWorkPlanList()->GetCount(), count);
}

TEST_F(WorkPlanListTest, TheWeekPlanningBindsThePlanPickedInTheList)
{
    RegisterTimeStandardLists();
    TDMTimeFormats formats;
    TFrWeekPlanning window(nullptr, customer);
    window.SetWorkPlan(plan(QStringLiteral("WP1")));
    window.show();
    ASSERT_TRUE(window.acSelectWorkPlan->isEnabled());
    TWorkPlan *tr = plan(QStringLiteral("TR"));
    window.PickModal = [tr](QDialog &Dialog) {
        auto &picker = static_cast<TFormWorkPlans &>(Dialog);
        EXPECT_GE(picker.FrameWorkPlans->lvList->topLevelItemCount(), 4);
        picker.FrameWorkPlans->SelectObject(tr);
        return int(QDialog::Accepted);
    };
    window.acSelectWorkPlan->trigger();
    EXPECT_EQ(window.WorkPlan(), tr);
    window.PickModal = [](QDialog &) { return int(QDialog::Rejected); };
    window.acSelectWorkPlan->trigger();
    EXPECT_EQ(window.WorkPlan(), tr) << "a cancelled pick keeps the plan";
}

// The Object Details import of a work plan lists every plan of the work-plan model's customer,
// other plan and period types too, and hands back the plans picked; another model opens nothing.
TEST_F(WorkPlanListTest, TheObjectDetailsImportPicksAmongAllPlansOfTheCustomer)
{
    TRoomElementParts parts;
    calc::TCalcWorkPlan model(customer);
    std::vector<TWorkPlan *> picked;
    QStringList listed;
    QTimer::singleShot(0, [&] {
        auto *picker = qobject_cast<TFormWorkPlans *>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        listed = rows(*picker->FrameWorkPlans);
        QTreeWidget *list = picker->FrameWorkPlans->lvList;
        for (const char *id : {"P2", "TR"})
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                if (QTreeWidgetItem *item = list->topLevelItem(i);
                    TFrameStdList::ObjectOf(item)->GetUserID() == QLatin1String(id))
                    QTest::mouseClick(list->viewport(), Qt::LeftButton,
                                      id[0] == 'P' ? Qt::NoModifier : Qt::ControlModifier,
                                      list->visualItemRect(item).center());
        QTest::mouseClick(picker->FrameWorkPlans->btnSelection, Qt::LeftButton);
    });
    ASSERT_TRUE(parts.PickWorkPlans(nullptr, model, picked));
    EXPECT_EQ(listed, (QStringList{"OTHERTYPE", "P2", "TR", "WP1"}));
    QStringList ids;
    for (TWorkPlan *plan : picked)
        ids << plan->GetUserID();
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"P2", "TR"}));

    calc::TCalcModel other;
    EXPECT_FALSE(parts.PickWorkPlans(nullptr, other, picked));
    EXPECT_TRUE(picked.empty());
}

} // namespace
} // namespace kv::test
