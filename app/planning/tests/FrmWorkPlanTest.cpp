// The work-plan dialog driven as its openers drive it, offscreen on SQLite: a stored plan edited
// on every page and confirmed, then shown again after a fresh connection; Cancel writes nothing;
// the cost grid's mouse through the grid's own cell lookup.

#include "app/planning/FrmWorkPlan.h"
#include "app/planning/FraWorkPlans.h"
#include "app/planning/tests/WorkPlanFixture.h"

#include "app/calc/UCalcWorkPlan.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLView.h"
#include "app/components/grid/tests/GridClicks.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/components/values/ZVRComboBox.h"
#include "app/masterdata/FraFreqProfiles.h"
#include "app/masterdata/FrmFreqList.h"
#include "app/masterdata/FrmISOCodes.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/core/PDInterface.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/SheetCosts.h"
#include "domain/planning/Sheets.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/ServiceInfos.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QComboBox>
#include <QTabWidget>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace kv::test {
namespace {

using planning::TWorkPlanCostGroups;

// Stores a supervisor, a salary and two floor profiles next to the plan WP1, then gives the tests
// one way to open, drive and save the dialog. Changes reach SQLite through db.List->Update, and
// logOn reads them back, so a test that checks storage runs both and then looks its objects up
// again. The pickers that the dialog would open modally are answered through its RunModal hook,
// and grid clicks go through the grid's own cell lookup.
class WorkPlanDialog : public WorkPlanEditorTest {
protected:
    void SetUp() override
    {
        // The base class comes first: the customer and the database used below are its members.
        WorkPlanEditorTest::SetUp();
        RegisterSheetLists();
        auto *boss = static_cast<TPersonnel *>(TPDList::GetInstance()->GetPersonnelList()->Add());
        boss->SetInits(QStringLiteral("GB"));
        boss->SetText(QStringLiteral("Global Boss"));
        auto *salary = static_cast<TCost *>(TPDList::GetInstance()->GetSalaryList()->Add());
        salary->SetUserID(QStringLiteral("S1"));
        salary->SetText(QStringLiteral("Cleaner"));
        salary->SetCost(230);
        TBaseList *profiles = customer->GetBasisSet()->ObjectSet(TObjectType::otFloor)->GetFreqProfileList();
        for (const char *id : {"FP1", "FP2"}) {
            TBaseObject *p = profiles->Add();
            p->SetUserID(QLatin1String(id));
            p->SetText(QStringLiteral("Floor ") + QLatin1String(id));
        }
        // The master data is stored and read back before the plan gets its line, so the line is
        // added to the reloaded WP1.
        db.List->Update(nullptr);
        logOn();
        // An inventory line of the plan's own (counted by amount), so that it has a time.
        builder.addLine(*plan(QStringLiteral("WP1")), 1, 2);
        db.List->Update(nullptr);
        logOn();
    }
    // The opener's road for an existing plan: create, mode, load, run; after OK save, then the
    // model's elements and sums.
    int edit(const std::function<int(TfrWorkPlan &)> &Drive)
    {
        TWorkPlan *wp1 = plan(QStringLiteral("WP1"));
        TfrWorkPlan dialog(nullptr, false, customer);
        dialog.SetEditMode(TFormMode::fmUpdate);
        dialog.LoadWorkPlan(wp1);
        // Shown without exec, so no modal loop blocks and Drive can work the controls directly.
        // Drive must end by closing the dialog, because its return value decides whether anything
        // is saved.
        dialog.show();
        const int result = Drive(dialog);
        // The elements and sums follow only when SaveWorkPlan has returned true, so a refused save
        // leaves both untouched.
        if (result == QDialog::Accepted && dialog.SaveWorkPlan(wp1)) {
            dialog.Model().StoreElements(wp1);
            dialog.Model().StoreSums(wp1);
        }
        // This runs after Cancel as well. Had the dialog changed the plan while it was being
        // edited, the change would reach the database here and CancelWritesNothing would see it.
        db.List->Update(nullptr);
        return result;
    }
    // Gives the first item that begins with Start, or -1 if there is none. Callers pass the
    // initials with their comma, "GB,", so that longer initials such as "GBX" do not match.
    static int itemOf(components::TGridBox &Box, const QString &Start)
    {
        for (int i = 0; i < Box.Items().Count(); ++i)
            if (Box.Items().Get(i).startsWith(Start))
                return i;
        return -1;
    }
    // The frequency-profile picker takes its second profile ("FP2"), the ISO codes "A9" stepped once.
    static void answerPickers(TfrWorkPlan &Dialog)
    {
        // Must be set before a picker is opened, as it takes the place of the modal run. A window
        // that is neither of the two expected types makes the reference cast throw instead of
        // being answered wrongly.
        Dialog.RunModal = [](QDialog &Window) {
            if (auto *picker = qobject_cast<TFormFreqList *>(&Window)) {
                QTreeWidget *rows = picker->FrameFreqProfiles->lvList;
                EXPECT_EQ(rows->topLevelItemCount(), 2);
                picker->FrameFreqProfiles->SelectObject(TFrameStdList::ObjectOf(rows->topLevelItem(1)));
                return int(QDialog::Accepted);
            }
            auto &iso = dynamic_cast<TISOCodesForm &>(Window);
            iso.ISO_Code[0]->setText(QStringLiteral("A9"));
            // The step carries from the digit into the letter, A9 to B0. The form's box 0 is what
            // the callers read back as code 1.
            iso.btnPlus[0]->click();
            return int(QDialog::Accepted);
        };
    }
    static void clickGrid(TfrWorkPlan &Dialog, int Col, int Row, Qt::MouseButton Button)
    {
        ClickGridCell(*Dialog.XLGridWorkTypes, Col, Row, Button);
    }

    TDMTimeFormats formats;
};

TEST_F(WorkPlanDialog, AnEditConfirmedWithOKIsShownAgainAfterAFreshConnection)
{
    // The driver returns int, so the checks inside it have to be EXPECT: a fatal ASSERT needs a
    // function that returns void.
    ASSERT_EQ(edit([&](TfrWorkPlan &Dialog) {
                  // Norm times: "Avg." 450 on the weekdays, Friday 300.
                  Dialog.Editor().EnterNormTime(0, 450);
                  // Friday has to come after the average, which fills the weekdays and would
                  // overwrite it. Four days of 450 and one of 300 give 2100 / 5 = 420, the average
                  // expected after reloading.
                  Dialog.Editor().EnterNormTime(5, 300);
                  Dialog.Editor().SetName(QStringLiteral("Morning crew"));
                  Dialog.cbParameterText[0]->setCurrentText(QStringLiteral("Stairs"));
                  Dialog.PageControl1->setCurrentIndex(3);
                  auto *value = Dialog.findChild<QLineEdit *>(QStringLiteral("fnParameter1"));
                  // Selected first, so that the typed 12 replaces what the field holds instead of
                  // being added to it.
                  value->selectAll();
                  QTest::keyClicks(value, QStringLiteral("12"));
                  Dialog.PageControl1->setCurrentIndex(0);
                  // The global supervisor carries " [+]".
                  const int boss = itemOf(*Dialog.cbLeader, QStringLiteral("GB,"));
                  EXPECT_GE(boss, 0);
                  EXPECT_TRUE(Dialog.cbLeader->Items().Get(boss).contains(QStringLiteral("Global Boss [+]")));
                  // Choosing the item must fill the name field too, there without the initials and
                  // the mark.
                  Dialog.cbLeader->SetItemIndex(boss);
                  EXPECT_EQ(Dialog.edtLeader->text(), QStringLiteral("Global Boss"));
                  // The floor profile picked in the picker.
                  answerPickers(Dialog);
                  Dialog.PickFreqProfile(0);
                  EXPECT_EQ(Dialog.cbFreqID[0]->text(), QStringLiteral("FP2"));
                  EXPECT_EQ(Dialog.edFreqName[0]->text(), QStringLiteral("Floor FP2"));
                  // The changed code is read from the editor's ISO object here; that the plan
                  // itself receives it is checked only after saving and reconnecting.
                  Dialog.ISOCodesClick();
                  EXPECT_EQ(Dialog.Editor().ISOCopy().GetISOCode(1), QStringLiteral("B0"));
                  // Group 1 on the Floor column, linked to the salary; every pair checked.
                  Dialog.sbMode[1]->click();
                  // In the grid, column 0 holds the row titles and row 0 the column titles, so (1,
                  // 0) is the Floor title. The cost groups count without the titles: the same
                  // column is Group(0, r) there.
                  clickGrid(Dialog, 1, 0, Qt::LeftButton);
                  Dialog.sbMode[0]->click();
                  // With the other mode button down, the corner cell stands for the whole table
                  // and checks every valid pair.
                  clickGrid(Dialog, 0, 0, Qt::LeftButton);
                  Dialog.CostGroups().Groups[0].SalaryID = QStringLiteral("S1");
                  // The link looks the salary up by the ID just set, so the ID must come first.
                  // Its name and its cost of 230 are what the reopened dialog shows.
                  Dialog.CostGroups().SalaryLink(0);
                  EXPECT_TRUE(Dialog.btnOK->isEnabled());
                  Dialog.btnOK->click();
                  return Dialog.result();
              }),
              int(QDialog::Accepted));

    logOn();
    TWorkPlan *wp1 = plan(QStringLiteral("WP1"));
    EXPECT_EQ(wp1->GetText(), QStringLiteral("Morning crew"));
    // The plan keeps norm times as hundredths of the entered unit: 300 is stored as 30000, and the
    // average of 420 as 42000.
    EXPECT_EQ(wp1->GetDispTimeFriday(), 30000);
    EXPECT_EQ(wp1->GetDispTimeOverall(), 42000);
    EXPECT_EQ(wp1->GetLeader()->GetInits(), QStringLiteral("GB"));
    EXPECT_EQ(wp1->GetISOInfo()->GetISOCode(1), QStringLiteral("B0"));
    EXPECT_EQ(wp1->GetServiceInfo()->FreqProfileID(TObjectType::otFloor), QStringLiteral("FP2"));
    wp1->GetSumList()->GetCount(); // a lookup alone does not load the list
    EXPECT_GT(wp1->GetSumList()->GetTime(TObjectType::otAllObjects, TWorkType::wtAllTypes, TPeriodType::ptPeriod1), 0);

    TfrWorkPlan again(nullptr, false, customer);
    again.SetEditMode(TFormMode::fmUpdate);
    again.LoadWorkPlan(wp1);
    EXPECT_EQ(again.edtName->text(), QStringLiteral("Morning crew"));
    EXPECT_EQ(again.cbParameterText[0]->currentText(), QStringLiteral("Stairs"));
    EXPECT_EQ(again.Editor().ParameterValues[0], 12);
    EXPECT_EQ(again.neTime[5]->GetValue(), 300);
    EXPECT_EQ(again.neTime[0]->GetValue(), 420);
    EXPECT_EQ(again.edtLeader->text(), QStringLiteral("Global Boss"));
    EXPECT_EQ(again.cbFreqID[0]->text(), QStringLiteral("FP2"));
    EXPECT_EQ(again.edFreqName[0]->text(), QStringLiteral("Floor FP2"));
    EXPECT_EQ(again.Editor().ISOCopy().GetISOCode(1), QStringLiteral("B0"));
    EXPECT_EQ(again.CostGroups().CheckedCount(), 50);
    // Runs over every row, also those that do not exist for the Floor column: a valid pair must
    // carry group 1, and the others must stay at 0.
    for (int r = 0; r < TWorkPlanCostGroups::RowCount; ++r)
        EXPECT_EQ(again.CostGroups().Group(0, r), TWorkPlanCostGroups::Valid(0, r) ? 1 : 0) << r;
    // The next column was never clicked in group mode, so the group must not have spread to it.
    EXPECT_EQ(again.CostGroups().Group(1, 0), 0);
    EXPECT_EQ(again.CostGroups().Groups[0].SalaryName, QStringLiteral("Cleaner"));
    EXPECT_EQ(again.neCostValueType[0]->GetValue(), 230);
    again.show();
    EXPECT_FALSE(again.edtID->isEnabled());
    EXPECT_FALSE(again.cbPeriodType->isEnabled());
}

TEST_F(WorkPlanDialog, CancelWritesNothing)
{
    const QString before = plan(QStringLiteral("WP1"))->GetText();
    EXPECT_EQ(edit([](TfrWorkPlan &Dialog) {
                  Dialog.Editor().SetName(QStringLiteral("Not stored"));
                  // The norm time is changed along with the name, so that both a text and a figure
                  // are shown to stay out of the database.
                  Dialog.Editor().EnterNormTime(0, 300);
                  Dialog.btnCancel->click();
                  return Dialog.result();
              }),
              int(QDialog::Rejected));
    logOn();
    EXPECT_EQ(plan(QStringLiteral("WP1"))->GetText(), before);
    EXPECT_EQ(plan(QStringLiteral("WP1"))->GetDispTimeOverall(), 0);
}

TEST_F(WorkPlanDialog, ANewPlanStartsWithEveryPairCheckedAndTheRightButtonClearsARow)
{
    // A new plan is opened with true and fmAdd, an existing one with false and fmUpdate; the ID
    // can be typed only for the new one.
    TfrWorkPlan dialog(nullptr, true, customer);
    dialog.SetEditMode(TFormMode::fmAdd);
    dialog.show();
    EXPECT_EQ(dialog.CostGroups().CheckedCount(), 50);
    EXPECT_TRUE(dialog.edtID->isEnabled());
    clickGrid(dialog, 0, 1, Qt::RightButton); // the "Cleaning" row title
    // The row holds seven valid pairs, and 50 - 7 leaves 43.
    EXPECT_EQ(dialog.CostGroups().CheckedCount(), 43);
    EXPECT_FALSE(dialog.btnOK->isEnabled()); // no ID yet
    QTest::keyClicks(dialog.edtID, QStringLiteral("n1"));
    EXPECT_EQ(dialog.Editor().GetID(), QStringLiteral("N1"));
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    rights->SetLevel(3);
    // The right was lowered while the dialog was open, so one more key is typed to make it judge
    // the OK button again.
    QTest::keyClicks(dialog.edtID, QStringLiteral("x"));
    EXPECT_FALSE(dialog.btnOK->isEnabled());
}

// Answers the next modal work-plan editor, once it is open, with Drive.
void answerEditor(const std::function<void(TfrWorkPlan &)> &Drive)
{
    // NewItem runs its editor modally and returns only when it closes, so the driver is called
    // from a timer inside that modal loop. It must be set up before NewItem is called.
    auto *poll = new QTimer;
    // Drive is captured by value, because the caller's lambda is a temporary that is gone by the
    // time the timer fires.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, Drive] {
        // The cast gives null both when no modal window is open and when it is of another type;
        // the timer then tries again 10 ms later.
        auto *dialog = dynamic_cast<TfrWorkPlan *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before Drive runs, since a driver that processes events could otherwise be
        // entered a second time for the same dialog. The timer is inside its own signal, hence
        // deleteLater and not delete.
        poll->stop();
        poll->deleteLater();
        Drive(*dialog);
    });
    poll->start(10);
}

TEST_F(WorkPlanDialog, NewInTheListFrameStoresEverythingAndCancelCreatesNothing)
{
    TFrameWorkPlans frame(nullptr);
    frame.SetList(customer->GetWorkPlanList());
    const int before = customer->GetWorkPlanList()->GetCount();
    answerEditor([](TfrWorkPlan &Dialog) {
        QTest::keyClicks(Dialog.edtID, QStringLiteral("n1"));
        Dialog.btnCancel->click();
    });
    frame.NewItem();
    db.List->Update(nullptr);
    logOn();
    EXPECT_EQ(customer->GetWorkPlanList()->GetCount(), before) << "Cancel creates nothing";

    // The reconnection has read the customer again, so the frame is given the current list before
    // the next plan is added.
    frame.SetList(customer->GetWorkPlanList());
    answerEditor([this](TfrWorkPlan &Dialog) {
        QTest::keyClicks(Dialog.edtID, QStringLiteral("n1"));
        Dialog.Editor().SetName(QStringLiteral("Night crew"));
        Dialog.Editor().EnterNormTime(0, 450);
        Dialog.Editor().EnterNormTime(5, 300);
        const int boss = itemOf(*Dialog.cbLeader, QStringLiteral("GB,"));
        // This driver returns nothing, so a fatal check is allowed here, and it keeps the index -1
        // from being used below.
        ASSERT_GE(boss, 0);
        EXPECT_TRUE(Dialog.cbLeader->Items().Get(boss).contains(QStringLiteral("Global Boss [+]")));
        Dialog.cbLeader->SetItemIndex(boss);
        answerPickers(Dialog);
        Dialog.PickFreqProfile(0);
        Dialog.ISOCodesClick();
        Dialog.sbMode[1]->click();
        clickGrid(Dialog, 1, 0, Qt::LeftButton);
        Dialog.sbMode[0]->click();
        clickGrid(Dialog, 0, 0, Qt::LeftButton);
        Dialog.CostGroups().Groups[0].SalaryID = QStringLiteral("S1");
        Dialog.CostGroups().SalaryLink(0);
        EXPECT_TRUE(Dialog.btnOK->isEnabled());
        Dialog.btnOK->click();
    });
    // Unlike in edit(), the test does no saving of its own: the frame has to create the plan and
    // store its fields, elements and sums.
    frame.NewItem();
    db.List->Update(nullptr);

    logOn();
    // Typed as "n1" but looked up as "N1", because the dialog turns the ID into capitals.
    TWorkPlan *n1 = plan(QStringLiteral("N1"));
    ASSERT_NE(n1, nullptr);
    EXPECT_EQ(n1->GetText(), QStringLiteral("Night crew"));
    EXPECT_EQ(n1->GetDispTimeFriday(), 30000);
    EXPECT_EQ(n1->GetLeader()->GetInits(), QStringLiteral("GB"));
    EXPECT_EQ(n1->GetISOInfo()->GetISOCode(1), QStringLiteral("B0"));
    EXPECT_EQ(n1->GetServiceInfo()->FreqProfileID(TObjectType::otFloor), QStringLiteral("FP2"));
    TfrWorkPlan again(nullptr, false, customer);
    again.SetEditMode(TFormMode::fmUpdate);
    again.LoadWorkPlan(n1);
    EXPECT_EQ(again.edtName->text(), QStringLiteral("Night crew"));
    EXPECT_EQ(again.neTime[5]->GetValue(), 300);
    EXPECT_EQ(again.edtLeader->text(), QStringLiteral("Global Boss"));
    EXPECT_EQ(again.cbFreqID[0]->text(), QStringLiteral("FP2"));
    EXPECT_EQ(again.Editor().ISOCopy().GetISOCode(1), QStringLiteral("B0"));
    EXPECT_EQ(again.CostGroups().CheckedCount(), 50);
    // The same group and pair checks as for the edited plan, since a new plan reaches the database
    // through the frame's code and not through edit().
    for (int r = 0; r < TWorkPlanCostGroups::RowCount; ++r)
        EXPECT_EQ(again.CostGroups().Group(0, r), TWorkPlanCostGroups::Valid(0, r) ? 1 : 0) << r;
    EXPECT_EQ(again.CostGroups().Groups[0].SalaryName, QStringLiteral("Cleaner"));
}

} // namespace
} // namespace kv::test
