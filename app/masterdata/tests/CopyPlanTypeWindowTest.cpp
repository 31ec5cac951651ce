// The copy window offscreen over a stored tree: C2 uses two plan types, C5 five; each has a floor
// with two rooms whose plan type 0 carries a program code. A logged-on user whose level the test
// sets (9 writes level data, 1 does not) and scripted prompts.
#include "app/masterdata/FrmCopyPlanTypeInfo.h"
#include "app/masterdata/BatchFormsDoor.h"
#include "app/masterdata/CopyPlanTypeInfo.h"

#include "app/shell/bases/tests/RightsFixture.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/ProgramInfos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

namespace kv::test {
namespace {

using T = TPlanType;

// Builds a small level tree, stores it through the test database and drives the copy window over
// it, reading the outcome from the widgets, the copy flags and the rooms' plans. SetUp fills the
// index-aligned vectors the tests address: customers[0] is C2 with rooms[0] and rooms[1],
// customers[1] is C5 with rooms[2] and rooms[3]. A window needs levels and a current customer that
// belong together, because the customer decides how many plan types are offered. Rights and
// prompts are global state, set up for each test and taken down again.
class CopyPlanTypeWindow : public testing::Test {
protected:
    void SetUp() override
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        // The number is both the ID and the count of plan types used: 2 gives customer C2, floor
        // C2F and rooms C2R1 and C2R2.
        for (int used : {2, 5}) {
            auto *customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
            customer->SetUserID(QStringLiteral("C%1").arg(used));
            customer->SetPlanTypeAmountUsed(used);
            TLevel *floor = customer->GetLevelList()->Add(TLevelType::ltFloor);
            floor->SetUserID(customer->GetUserID() + QStringLiteral("F"));
            for (int r = 1; r <= 2; ++r)
                floor->GetLevelList()->Add(TLevelType::ltRoom)->SetUserID(customer->GetUserID() + QStringLiteral("R%1").arg(r));
            customers.push_back(customer);
            floors.push_back(floor);
        }
        db.List->Update(nullptr);
        // Plans are touched only after the levels have gone through a first Update; the second
        // Update takes the program codes.
        for (TLevel *floor : floors)
            for (int r = 0; r < 2; ++r) {
                TLevel *room = floor->GetLevelList()->GetItems(r);
                // The 3 is the value the tests look for: days() returns it for a target plan type
                // once the copy has reached the room.
                room->GetPlanList()->GetPlan(T::ptPlanType0)->GetProgramInfo()->SetValues(TPeriodType::ptPeriod1, 3, 1, 1);
                rooms.push_back(room);
            }
        db.List->Update(nullptr);
        RegisterUserList();
        rights.emplace(9);
        // The port keeps a pointer to a member of this fixture, so TearDown has to clear it before
        // the fixture dies.
        SetPromptPort(&prompt);
    }
    void TearDown() override
    {
        SetPromptPort(nullptr);
        rights.reset();
        top->SetPersistent(false);
        // customers, floors and rooms hold plain pointers into this tree and must not be used
        // after it is released.
        top.reset();
    }
    // A window over the levels, with the customers they touch, every group checked as at the first opening.
    std::unique_ptr<TFormCopyPlanTypeInfo> window(const std::vector<TLevel *> &Levels, TCustomer *Current)
    {
        TListOfCustomers list;
        list.FillFromTree(Levels);
        auto form = std::make_unique<TFormCopyPlanTypeInfo>(nullptr, Levels, Current, list);
        form->SetCopyFlags(AllCopyGroups());
        form->RefreshStart();
        return form;
    }
    // Searches the whole tree for an exact caption; Nth chooses between equal captions under
    // different headings. The result is null when there are too few matches, and the tests
    // dereference it directly, so a caption changed in the window must be changed here too.
    QTreeWidgetItem *node(TFormCopyPlanTypeInfo &Form, const QString &Caption, int Nth = 0) const
    {
        const QList<QTreeWidgetItem *> found = Form.trProperties->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(Nth);
    }
    // Looks the plan up without asking for a new one. The answer -100 means that the room has no
    // such plan, which keeps "nothing was copied" apart from a copied plan with 0 days.
    int days(TLevel *Room, T PlanType)
    {
        TPlan *plan = Room->GetPlanList()->FindPlan(PlanType);
        return plan ? plan->GetProgramInfo()->GetDays(TPeriodType::ptPeriod1) : -100;
    }

    // Declared first and therefore destroyed last, after the members that hold objects stored in
    // it.
    TMapperDatabase db;
    TOwned<TLevelList> top;
    std::vector<TCustomer *> customers;
    std::vector<TLevel *> floors, rooms;
    std::optional<TRightsScope> rights;
    TScriptedPrompt prompt;
};

TEST_F(CopyPlanTypeWindow, TheFirstOpeningTicksEveryGroupAndALeftSelectionComesBack)
{
    TBatchFormsDoor door;
    int opened = 0;
    // Takes the place of the modal loop: it works on the dialog and returns its result. The
    // counter tells the first opening from the second.
    door.ModalRunner = [&](QDialog &Dialog) {
        auto &form = static_cast<TFormCopyPlanTypeInfo &>(Dialog);
        if (++opened == 1) {
            EXPECT_EQ(form.GetCopyFlags(), AllCopyGroups());
            // "Window" and "Supplementary time" of the frequency profiles.
            node(form, QStringLiteral("Window"))->setCheckState(0, Qt::Unchecked);
            node(form, QStringLiteral("Supplementary time"))->setCheckState(0, Qt::Unchecked);
            // Two groups below this heading are now off and others still on, hence the partial
            // state; the neighbouring heading is not affected.
            EXPECT_EQ(node(form, QStringLiteral("Frequencyprofiles"))->checkState(0), Qt::PartiallyChecked);
            EXPECT_EQ(node(form, QStringLiteral("Factors"))->checkState(0), Qt::Checked);
        } else {
            TBatchItems expected = AllCopyGroups();
            expected.Set(17, false);
            expected.Set(18, false);
            EXPECT_EQ(form.GetCopyFlags(), expected);
        }
        // Both openings end as cancelled, so the selection must be handed back whatever the
        // dialog's result is.
        return int(QDialog::Rejected);
    };
    TListOfCustomers list;
    list.FillFromTree({rooms[0]});
    // As the main window keeps them: the copy starts with all 27 groups.
    std::array<int, 3> settings{0x07FFFFFF, 0, 0};
    door.ShowBatchForm(TBatchForm::CopyPlanTypes, nullptr, list, customers[0], {rooms[0]}, settings);
    // Bit n stands for group n: clearing bits 17 and 18 turns 0x07FFFFFF into 0x07F9FFFF.
    EXPECT_EQ(settings[0], 0x07FFFFFF & ~(1 << 17) & ~(1 << 18));
    door.ShowBatchForm(TBatchForm::CopyPlanTypes, nullptr, list, customers[0], {rooms[0]}, settings);
    // The expectations inside the runner count only if it ran, and this proves that it ran for
    // both openings.
    EXPECT_EQ(opened, 2);
}

TEST_F(CopyPlanTypeWindow, AHeadingTicksItsSubtreeAndTheSourceIsNeverATarget)
{
    auto form = window({rooms[2]}, customers[1]);
    // Starts from an empty selection, so that the groups found below can come only from the
    // heading's tick.
    form->btSelectNone->click();
    EXPECT_TRUE(form->GetCopyFlags().Empty());
    node(*form, QStringLiteral("Factors"))->setCheckState(0, Qt::Checked);
    for (int group = 20; group <= 26; ++group)
        EXPECT_TRUE(form->GetCopyFlags().Contains(group)) << group;
    // Group 19 lies just before the heading's range of 20 to 26 and must stay clear.
    EXPECT_FALSE(form->GetCopyFlags().Contains(19));

    // The active plan type 0 is the source: its box is disabled; choosing another source frees it.
    ASSERT_EQ(form->cbFromPlanType->count(), 5);
    EXPECT_FALSE(form->cbPlanType[0]->isEnabled());
    EXPECT_TRUE(form->cbPlanType[1]->isEnabled());
    form->cbFromPlanType->setCurrentIndex(1);
    EXPECT_TRUE(form->cbPlanType[0]->isEnabled());
    EXPECT_FALSE(form->cbPlanType[1]->isEnabled());

    // One room: the levels mode reads "Current selected level".
    EXPECT_EQ(form->rbDoLevels->text().toStdString(), "Current selected level");
}

TEST_F(CopyPlanTypeWindow, NoUsableBoxKeepsStartDisabled)
{
    // C2 alone: the boxes of plan types 2 to 4 are hidden.
    auto form = window({rooms[0], rooms[1]}, customers[0]);
    // The window is not shown in this test, so isVisible() would be false for any child;
    // isVisibleTo() asks whether the box would appear together with the form.
    EXPECT_TRUE(form->cbPlanType[1]->isVisibleTo(form.get()));
    EXPECT_FALSE(form->cbPlanType[2]->isVisibleTo(form.get()));
    EXPECT_FALSE(form->btStart->isEnabled()) << "groups checked, no box";
    form->cbPlanType[3]->setChecked(true);
    form->cbPlanType[3]->click();
    EXPECT_FALSE(form->btStart->isEnabled()) << "a hidden box does not count";
    form->cbPlanType[1]->click();
    EXPECT_TRUE(form->btStart->isEnabled());
}

TEST_F(CopyPlanTypeWindow, WithoutTheLevelDataRightOpeningWritesNothingAndStartIsRefused)
{
    // Lowered before the window is built, so that construction and opening already run without the
    // right.
    rights->SetLevel(1);
    // Counting begins before the window exists; a write caused by merely opening it would be
    // caught as well.
    TSqliteWriteCounter writes(db.Connection());
    auto form = window({rooms[0], rooms[1]}, customers[0]);
    form->show();
    form->cbPlanType[1]->click();
    // The missing right does not grey the button out; the refusal comes at the click.
    ASSERT_TRUE(form->btStart->isEnabled());
    form->btStart->click();
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("STOP !")));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("User is NOT ALLOWED to make changes to data")));
    // Flushes pending changes first, otherwise an object changed only in memory would escape the
    // count.
    db.List->Update(nullptr);
    EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
    EXPECT_EQ(days(rooms[0], T::ptPlanType1), -100);
}

TEST_F(CopyPlanTypeWindow, ARunCopiesAndLeavesTheBoxesUsableAfterAStop)
{
    customers[0]->SetNeedsRecalcPT(false, T::ptPlanType1);
    auto form = window({rooms[0], rooms[1]}, customers[0]);
    form->show();
    form->cbPlanType[1]->click();
    form->btStart->click();
    EXPECT_TRUE(form->imLevelsOK->isVisibleTo(form.get()));
    // The run is complete when click() returns, so the results can be read at once. The 3 comes
    // from plan type 0 of the same room.
    EXPECT_EQ(days(rooms[0], T::ptPlanType1), 3);
    EXPECT_EQ(days(rooms[1], T::ptPlanType1), 3);
    EXPECT_FALSE(form->btStart->isEnabled()) << "a finished run";
    EXPECT_TRUE(form->cbPlanType[1]->isEnabled()) << "the boxes take part again";
    EXPECT_FALSE(form->rbDoLevels->isEnabled());

    // Stopped at the first tick: Start comes back, and a new run has its target plan types.
    auto second = window({rooms[2], rooms[3]}, customers[1]);
    second->show();
    second->cbPlanType[2]->click();
    // Must be queued before Start is clicked, because that click does not return until the run
    // ends. The timer fires when the run first lets events through, after the first room.
    QTimer::singleShot(0, second->btStop, &QPushButton::click);
    second->btStart->click();
    EXPECT_TRUE(second->imLevelsOK->isVisibleTo(second.get()));
    EXPECT_EQ(days(rooms[2], T::ptPlanType2), 3);
    EXPECT_EQ(days(rooms[3], T::ptPlanType2), -100) << "the stop came before the second room";
    EXPECT_TRUE(second->btStart->isEnabled());
    EXPECT_TRUE(second->cbPlanType[2]->isEnabled());
    // The target is still ticked and enabled after the stop, so the next click needs no new choice
    // and goes on to reach the second room.
    EXPECT_EQ(second->TargetPlanTypes(), std::vector<T>{T::ptPlanType2});
    second->btStart->click();
    EXPECT_EQ(days(rooms[3], T::ptPlanType2), 3);
}

} // namespace
} // namespace kv::test
