// The room-group list frame and editor over the room customer's basis set on SQLite: a group
// created, edited and deleted through the frame survives a reopen; the rows' supplements and
// count columns; a taken ID and a missing right keep OK off.

#include "app/masterdata/FraRoomGrpList.h"
#include "app/masterdata/FrmRoomGrp.h"
#include "app/masterdata/LinkRefEdit.h"
#include "app/masterdata/MasterDataDoor.h"
#include "app/masterdata/tests/BasisModelFixture.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/WTSPInfos.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Each test works on the room-group list of the basis set, either through the list frame and its
// editor or by adding a group directly and flushing it. Dialogs are answered by a RunModal hook
// and prompts by a scripted port installed for the length of the test. After another log-on the
// groups are looked up again by ID, so the checks run on what was stored and not on objects kept
// from before.
class RoomGroups : public BasisModelTest {
protected:
    void SetUp() override
    {
        BasisModelTest::SetUp();
        SetPromptPort(&prompts);
    }
    void TearDown() override
    {
        // The port holds a pointer to a member of this fixture, so it is cleared before the
        // fixture goes away.
        SetPromptPort(nullptr);
        BasisModelTest::TearDown();
    }
    // Answers null when no group has the ID. Fetch the group again after each logOn instead of
    // keeping the old pointer.
    TRoomGrp *group(const char *ID)
    {
        return static_cast<TRoomGrp *>(basisSet->GetRoomGrpList()->GetItemByID(QLatin1String(ID)));
    }
    TScriptedPrompt prompts;
};

TEST_F(RoomGroups, CreatedEditedAndDeletedGroupsSurviveAReopen)
{
    {
        // The inner scope destroys the frame before logOn, so it does not outlive the objects it
        // was filled from.
        TFrameRoomGrpList frame;
        frame.SetBasisSetAndCustomer(basisSet, customer);
        frame.RunModal = [](QDialog &Dialog) {
            // A cast to a reference throws if the frame opens some other dialog, so the test
            // cannot pass on the wrong one.
            auto &editor = dynamic_cast<TFrRoomGrp &>(Dialog);
            EXPECT_TRUE(editor.edID->isEnabled());
            editor.edID->setText(QStringLiteral("rg1"));
            EXPECT_FALSE(editor.btnOK->isEnabled()); // no name yet
            editor.edName->setText(QStringLiteral("Offices"));
            EXPECT_TRUE(editor.btnOK->isEnabled());
            editor.neWal->setValue(5.5);
            editor.neSup->setValue(1.25);
            // The link edits count from 0 and the getters from 1, so this text comes back from
            // GetLinkRef1.
            editor.edLinkRef[0]->SetText(QStringLiteral("plans/offices.pdf"));
            return int(QDialog::Accepted);
        };
        frame.NewItem();
    }
    logOn();
    // The ID was typed as "rg1"; the editor turns it into upper case.
    TRoomGrp *stored = group("RG1");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetText(), QStringLiteral("Offices"));
    EXPECT_EQ(stored->GetLinkRef1(), QStringLiteral("plans/offices.pdf"));
    // 5.5 and 1.25 have exact binary forms, so comparing the doubles for equality is sound here.
    EXPECT_EQ(stored->GetWTSPInfo()->GetWall(), 5.5);
    EXPECT_EQ(stored->GetWTSPInfo()->GetSupplTime(), 1.25);
    EXPECT_EQ(stored->GetWTSPInfo()->GetWindow(), 0);
    {
        TFrameRoomGrpList frame;
        frame.SetBasisSetAndCustomer(basisSet, customer);
        // EditItem works on the selected row, so the selection has to come first.
        frame.SelectObject(stored);
        frame.RunModal = [](QDialog &Dialog) {
            auto &editor = dynamic_cast<TFrRoomGrp &>(Dialog);
            // The ID can be typed only while a group is being created.
            EXPECT_FALSE(editor.edID->isEnabled());
            EXPECT_EQ(editor.neWal->value(), 5.5);
            editor.edName->setText(QStringLiteral("Open offices"));
            editor.neWin->setValue(3);
            return int(QDialog::Accepted);
        };
        frame.EditItem();
    }
    logOn();
    stored = group("RG1");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetText(), QStringLiteral("Open offices"));
    EXPECT_EQ(stored->GetWTSPInfo()->GetWindow(), 3);
    // The second edit changed only the name and the window value, so the wall value must come
    // through unchanged.
    EXPECT_EQ(stored->GetWTSPInfo()->GetWall(), 5.5);
    {
        TFrameRoomGrpList frame;
        frame.SetBasisSetAndCustomer(basisSet, customer);
        frame.SelectObject(stored);
        // Any prompt raised by the deletion is answered with Yes.
        prompts.DefaultResult = TModalResult::mrYes;
        // Triggering a disabled action does nothing, so the action states must first catch up with
        // the new selection.
        frame.UpdateActions();
        frame.EditDelete1->trigger();
    }
    logOn();
    EXPECT_EQ(group("RG1"), nullptr);
    // Counting the table's rows shows that the record itself is gone, not just its entry in the
    // list.
    EXPECT_EQ(db.Count(QStringLiteral("RoomGrp")), 0);
}

TEST_F(RoomGroups, RowsShowTheSupplementsAndTheCountsOnlyWithTheChart)
{
    auto *stored = static_cast<TRoomGrp *>(basisSet->GetRoomGrpList()->Add());
    stored->SetUserID(QStringLiteral("RG"));
    stored->SetText(QStringLiteral("Group"));
    stored->SetComment(QStringLiteral("note"));
    // The value shows both parts of the format: 1234.5 gets a thousands separator and is padded to
    // two decimals, giving "1,234.50%".
    stored->GetWTSPInfo()->SetWindow(1234.5);
    stored->GetWTSPInfo()->SetSupplTime(7);
    db.List->Update(nullptr);
    TFrameRoomGrpList frame;
    frame.SetBasisSetAndCustomer(basisSet, customer);
    QTreeWidgetItem *row = frame.FindItem(stored);
    ASSERT_NE(row, nullptr);
    // The floor value was never set and shows as a formatted zero, not as a blank.
    EXPECT_EQ(row->text(TFrameRoomGrpList::colFloor), QStringLiteral("0.00%"));
    EXPECT_EQ(row->text(TFrameRoomGrpList::colWindow), QStringLiteral("1,234.50%"));
    EXPECT_EQ(row->text(TFrameRoomGrpList::colSupplTime), QStringLiteral("7.00%"));
    EXPECT_EQ(row->text(TFrameRoomGrpList::colComment), QStringLiteral("note"));
    EXPECT_EQ(frame.lvList->headerItem()->text(TFrameRoomGrpList::colWindow), QStringLiteral("Window"));
    EXPECT_EQ(frame.lvList->headerItem()->text(TFrameRoomGrpList::colSupplTime), QStringLiteral("Suppl. time"));
    ASSERT_FALSE(frame.GetShowChart());
    // The loop relies on the count columns being numbered without a gap from colTotalRooms to
    // colInactiveArea. Without the chart they are hidden by a width of 0 and hold a dash instead
    // of a number.
    for (int c = TFrameRoomGrpList::colTotalRooms; c <= TFrameRoomGrpList::colInactiveArea; ++c) {
        EXPECT_EQ(frame.lvList->columnWidth(c), 0) << c;
        EXPECT_EQ(row->text(c), QStringLiteral("-")) << c;
    }
    frame.SetShowChart(true);
    // The row is looked up again because switching the chart may rebuild the list and leave the
    // old pointer invalid.
    row = frame.FindItem(stored);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(frame.lvList->columnWidth(TFrameRoomGrpList::colTotalRooms), 80);
    EXPECT_EQ(row->text(TFrameRoomGrpList::colTotalRooms), QStringLiteral("0")); // no room is in the group
}

TEST_F(RoomGroups, ATakenIDOrAMissingRightKeepsOKOff)
{
    auto *stored = static_cast<TRoomGrp *>(basisSet->GetRoomGrpList()->Add());
    stored->SetUserID(QStringLiteral("RG"));
    stored->SetText(QStringLiteral("Group"));
    db.List->Update(nullptr);
    TFrRoomGrp again(nullptr, basisSet->GetRoomGrpList(), nullptr, TFormMode::fmAdd);
    // The lower-case ID collides only because the edit turns it into "RG". The name is filled in
    // below, so the taken ID is the one thing left to keep OK off.
    again.edID->setText(QStringLiteral("rg"));
    again.edName->setText(QStringLiteral("Other"));
    EXPECT_EQ(again.edID->text(), QStringLiteral("RG"));
    EXPECT_FALSE(again.btnOK->isEnabled());
    EXPECT_EQ(again.btnCancel->text(), QStringLiteral("Cancelx"));

    rights->SetLevel(1);
    TFrameRoomGrpList frame;
    frame.SetBasisSetAndCustomer(basisSet, customer);
    // With a row selected, it is the missing right and not a missing selection that disables
    // Delete.
    frame.SelectObject(stored);
    frame.UpdateActions();
    EXPECT_FALSE(frame.acNew->isEnabled());
    EXPECT_FALSE(frame.EditDelete1->isEnabled());
    EXPECT_EQ(frame.btnEdit->text(), QStringLiteral("Show"));
    // Without the right the editor still opens and shows the group's data, but it cannot be
    // confirmed.
    TFrRoomGrp shown(nullptr, basisSet->GetRoomGrpList(), stored, TFormMode::fmUpdate);
    EXPECT_EQ(shown.edName->text(), QStringLiteral("Group"));
    EXPECT_FALSE(shown.btnOK->isEnabled());
}

TEST_F(RoomGroups, TheMasterDataDoorGivesTheMainWindowTheRealFrame)
{
    auto *stored = static_cast<TRoomGrp *>(basisSet->GetRoomGrpList()->Add());
    stored->SetUserID(QStringLiteral("RG"));
    db.List->Update(nullptr);
    TMasterDataDoor door;
    QWidget page;
    TFrameStdList *frame = door.CreateListFrame(QStringLiteral("TFrameRoomGrpList"), &page);
    // The door hands out the base type; qobject_cast gives null unless the name led to the real
    // frame class.
    auto *groups = qobject_cast<TFrameRoomGrpList *>(frame);
    ASSERT_NE(groups, nullptr);
    door.FillListFrame(*frame, QStringLiteral("TFrameRoomGrpList"), basisSet, customer);
    EXPECT_EQ(groups->GetBasisSet(), basisSet);
    EXPECT_EQ(groups->GetCustomer(), customer);
    // Finding the row shows that the door filled the list as well as passing on the basis set and
    // customer.
    EXPECT_NE(groups->FindItem(stored), nullptr);
}

} // namespace
} // namespace kv::test
