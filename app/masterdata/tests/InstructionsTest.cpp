// The instruction catalogue and the instructions connected to a level, over the room customer on
// SQLite: connections created and changed through the level's frame survive a reopen with the bits
// that have no check box; a new connection's ticks; a locked level; a deleted instruction; the
// catalogue as manager and as picker; the level-data right.

#include "app/components/values/GridBox.h"
#include "app/masterdata/FrmInstructions.h"
#include "app/masterdata/FrmLevelInstructions.h"
#include "app/masterdata/tests/BasisModelFixture.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelRecords.h"
#include "domain/planning/Instructions.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Works on the instruction catalogue and on a customer's connections to it through the real frames
// and dialogs, then checks the objects or the database rows. The usual path is a frame whose
// RunModal lambda fills in the dialog, an Update that writes the changes, and logOn before the
// data is read again. Pointers to connections are fetched anew after logOn. SetUp provides the
// instructions W1 and V2, which the tests refer to by ID. The constant here is the text a row
// shows when its instruction is gone.
const QString Missing = QStringLiteral("<< The object do not exists! >>");

class Instructions : public BasisModelTest {
protected:
    void SetUp() override
    {
        RegisterInstructionList();
        BasisModelTest::SetUp();
        // Only the first element names std::pair; the list's element type is deduced from it and
        // also applies to the second.
        for (const auto &[id, text] : {std::pair{"W1", "Wipe dry"}, {"V2", "Vacuum"}}) {
            auto *instruction =
                static_cast<TInstruction *>(db.MapperOf(TInstruction::StaticClassInfo()).CreateInstance(0));
            instruction->SetUserID(QLatin1String(id));
            instruction->SetText(QLatin1String(text));
        }
        // The instructions must be written before logOn, which then finds them in the database.
        db.List->Update(nullptr);
        logOn();
    }
    // Asks the customer on each call instead of keeping the list, so that a test does not carry an
    // old pointer across logOn.
    TBaseList *connections() { return customer->GetInstructionInfoList(); }
    TInstructionInfo *connection(int Index) { return static_cast<TInstructionInfo *>(connections()->GetItem(Index)); }
    TBaseObject *instruction(const char *ID)
    {
        return TPDList::GetInstance()->GetInstructionList()->GetItemByID(QLatin1String(ID));
    }
    // A connection to ID made through the level's frame.
    void connectTo(const char *ID)
    {
        TFrameLevelInstructionList frame;
        frame.SetList(connections());
        frame.Reload();
        frame.RunModal = [ID](QDialog &Dialog) {
            // A cast to a reference throws if the frame opens another kind of dialog, so a mix-up
            // fails the test at this point.
            auto &info = dynamic_cast<TfrInstructionInfo &>(Dialog);
            info.cbInstruction->setText(QLatin1String(ID));
            // Called by hand, because the code was set by the test and not chosen by a user; it
            // looks the instruction up and lets OK become enabled.
            info.cbInstructionChange();
            EXPECT_TRUE(info.btnOK->isEnabled());
            return int(QDialog::Accepted);
        };
        frame.NewItem();
        // Writes the connection, so a following logOn can read it back.
        db.List->Update(nullptr);
    }
};

TEST_F(Instructions, ANewConnectionTicksEveryWorkTypeAndThePeriodsButNotPeriodicAndSpring)
{
    TfrInstructionInfo info(nullptr, customer->GetPeriodProfile(), nullptr, TFormMode::fmAdd);
    EXPECT_EQ(info.windowTitle(), QStringLiteral("New"));
    for (QCheckBox *box : info.WorkTypeBoxes)
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    // Boxes 0 to 2 are the periods ticked by default; boxes 3 to 5 start clear.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(info.PeriodBoxes[std::size_t(i)]->isChecked(), i < 3) << i;
    EXPECT_FALSE(info.btnOK->isEnabled()); // no instruction yet
    info.cbInstruction->setText(QStringLiteral("W1"));
    info.cbInstructionChange();
    // The text is not typed in: it comes from the catalogue entry with the code W1.
    EXPECT_EQ(info.edtCodeText->text(), QStringLiteral("Wipe dry"));
    EXPECT_TRUE(info.btnOK->isEnabled());
}

TEST_F(Instructions, ConnectionsSurviveAReopenAndKeepTheBitsWithoutACheckBox)
{
    connectTo("W1");
    logOn();
    // Stops the test here if nothing was stored, since the next lines dereference the first
    // connection.
    ASSERT_EQ(connections()->GetCount(), 1);
    TInstructionInfo *stored = connection(0);
    EXPECT_EQ(stored->GetUserID(), QStringLiteral("W1"));
    EXPECT_EQ(stored->GetInstruction(), instruction("W1"));
    // 0xFFE has bits 1 to 11 set and bit 0 clear, one bit for each work type.
    EXPECT_EQ(stored->GetWorkTypeSet().Bits(), 0xFFEu); // work types 1-11
    EXPECT_TRUE(stored->GetPeriodTypeSet().Contains(TPeriodType::ptPeriod3));
    EXPECT_FALSE(stored->GetPeriodTypeSet().Contains(TPeriodType::ptSpring));

    // Bits 0 and 12 have no check box: the dialog leaves them; bit 0 reaches the file.
    stored->SetWorkTypeSet(TWorkTypes::FromBits(stored->GetWorkTypeSet().Bits() | 1u | 1u << 12));
    {
        // Lives in a block of its own, so the frame is gone before the data is reopened below.
        TFrameLevelInstructionList frame;
        frame.SetList(connections());
        frame.Reload();
        frame.SelectObject(stored);
        frame.RunModal = [](QDialog &Dialog) {
            auto &info = dynamic_cast<TfrInstructionInfo &>(Dialog);
            EXPECT_EQ(info.windowTitle(), QStringLiteral("Edit"));
            EXPECT_EQ(info.cbInstruction->text(), QStringLiteral("W1"));
            EXPECT_EQ(info.edtCodeText->text(), QStringLiteral("Wipe dry"));
            // One box is cleared and one is ticked, so the edit is seen to work in both directions
            // while the bits without a box stay.
            info.WorkTypeBoxes[2]->setChecked(false); // service
            info.PeriodBoxes[5]->setChecked(true);    // spring cleaning
            return int(QDialog::Accepted);
        };
        frame.EditItem();
    }
    // The mask, 0x1001, looks at the two bits without a box and ignores the service bit that the
    // dialog has just cleared.
    EXPECT_EQ(stored->GetWorkTypeSet().Bits() & (1u | 1u << 12), 1u | 1u << 12);
    db.List->Update(nullptr);
    logOn();
    ASSERT_EQ(connections()->GetCount(), 1);
    const TWorkTypes work = connection(0)->GetWorkTypeSet();
    // After the reopen only bit 0 is checked among the bits without a box; bit 12 was checked in
    // memory above.
    EXPECT_TRUE(work.Contains(TWorkType::wtAllTypes));
    EXPECT_FALSE(work.Contains(TWorkType::wtService));
    EXPECT_TRUE(work.Contains(TWorkType::wtCleaning));
    EXPECT_TRUE(connection(0)->GetPeriodTypeSet().Contains(TPeriodType::ptSpring));
}

TEST_F(Instructions, OnALockedLevelTheDialogOnlyShowsAndNothingCanBeAddedOrDeleted)
{
    connectTo("W1");
    // Locked only after the connection exists, because a locked level no longer lets the frame add
    // one.
    customer->SetLockState(true);
    TFrameLevelInstructionList frame;
    frame.SetList(connections());
    frame.Reload();
    frame.SelectObject(connection(0));
    frame.UpdateActions();
    EXPECT_FALSE(frame.acNew->isEnabled());
    EXPECT_FALSE(frame.EditDelete1->isEnabled());
    EXPECT_EQ(frame.btnEdit->text(), QStringLiteral("Show"));
    // Opened in update mode, so being read-only follows from the connection's locked level and not
    // from the mode asked for.
    TfrInstructionInfo info(nullptr, nullptr, connection(0), TFormMode::fmUpdate);
    EXPECT_TRUE(info.GetReadOnly());
    EXPECT_EQ(info.btnCancel->text(), QStringLiteral("Close"));
    EXPECT_FALSE(info.btnOK->isEnabled());
    EXPECT_FALSE(info.WorkTypeBoxes[0]->isEnabled());
}

TEST_F(Instructions, AConnectionWhoseInstructionWasDeletedShowsItsOwnID)
{
    connectTo("V2");
    // Deletes only the catalogue entry. The connection stays and still knows the ID it was made
    // with.
    instruction("V2")->Delete();
    db.List->Update(nullptr);
    logOn();
    ASSERT_EQ(connections()->GetCount(), 1);
    TFrLevelInstructionList window(nullptr, connections());
    QTreeWidgetItem *row = window.FrameLevelInstructions->lvList->topLevelItem(0);
    ASSERT_NE(row, nullptr);
    // The first column comes from the connection itself, the second would come from the
    // instruction and falls back to the constant.
    EXPECT_EQ(row->text(0), QStringLiteral("V2"));
    EXPECT_EQ(row->text(1), Missing);
    EXPECT_TRUE(window.FrameLevelInstructions->GetButtons().Contains(TFrameStdList::TStdButton::sbClose));
}

TEST_F(Instructions, TheButtonManagesTheCatalogueAndADoubleClickPicksFromIt)
{
    TfrInstructionInfo info(nullptr, nullptr, nullptr, TFormMode::fmAdd);
    QList<bool> selectShown;
    info.RunCatalogue = [&](TfrInstructionList &Catalogue) {
        // Notes for each opening whether Select is offered, which is what tells the picker from
        // the manager.
        selectShown << Catalogue.FrameInstructions->GetButtons().Contains(TFrameStdList::TStdButton::sbSelect);
        EXPECT_EQ(Catalogue.FrameInstructions->lvList->topLevelItemCount(), 2);
        Catalogue.FrameInstructions->SelectObject(instruction("V2"));
        return int(QDialog::Accepted);
    };
    info.btnInstructions->click();
    // The double click is passed in as the argument, without a simulated mouse event.
    info.btnInstructionsClick(true);
    // The plain click opened the manager without Select, the double click the picker with it.
    EXPECT_EQ(selectShown, (QList<bool>{false, true}));
    EXPECT_EQ(info.cbInstruction->text(), QStringLiteral("V2"));
    EXPECT_EQ(info.edtCodeText->text(), QStringLiteral("Vacuum"));
}

TEST_F(Instructions, TheCatalogueIsWrittenOnlyWithTheLevelDataRight)
{
    {
        TfrInstructionList catalogue;
        catalogue.FrameInstructions->RunModal = [](QDialog &Dialog) {
            auto &edit = dynamic_cast<TFormEditInstruction &>(Dialog);
            edit.edtID->setText(QStringLiteral("N3"));
            edit.edtName->setText(QStringLiteral("Polish"));
            EXPECT_TRUE(edit.btnOK->isEnabled());
            edit.Save();
            return int(QDialog::Accepted);
        };
        catalogue.FrameInstructions->NewItem();
        db.List->Update(nullptr);
    }
    // Reads the column straight from the table, so the check does not depend on objects held in
    // memory.
    EXPECT_EQ(db.Value("Instructions", "Text", "\"ID\" = ?", {"N3"}).toString(), QStringLiteral("Polish"));

    // The first catalogue has already been closed; a new one is opened under the lowered level.
    rights->SetLevel(1);
    TfrInstructionList catalogue;
    TFrameInstructions &frame = *catalogue.FrameInstructions;
    frame.SelectObject(instruction("W1"));
    frame.UpdateActions();
    EXPECT_FALSE(frame.acNew->isEnabled());
    EXPECT_FALSE(frame.EditDelete1->isEnabled());
    EXPECT_EQ(frame.btnEdit->text(), QStringLiteral("Show"));
    // The frame's New action is disabled, so the dialog is built directly to reach Save without
    // it.
    TFormEditInstruction edit;
    edit.SetList(TPDList::GetInstance()->GetInstructionList());
    edit.SetNewMode(true);
    edit.edtID->setText(QStringLiteral("N4"));
    edit.edtName->setText(QStringLiteral("Scrub"));
    EXPECT_FALSE(edit.btnOK->isEnabled());
    // Called although OK is disabled: Save has to refuse by itself. The Update after it would
    // write an N4 if one had been created.
    edit.Save();
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("Instructions", "\"ID\" = ?", {"N4"}), 0);
}

} // namespace
} // namespace kv::test
