// The edit-dialog base over a list of five: the OK rule, paging, the read-only dialog, and the
// undoable insert of new mode.
#include "app/shell/bases/FormEditBase.h"

#include "app/components/values/MemoMask.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/ListFixture.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace kv::test {
namespace {

// Drives a TFormEditBase through its fields, keys and OK button and checks what reaches the list,
// the dialog and the undo commands. The fixture hands the dialog the list of five; edit() then
// puts it on a stored object, while SetNewMode(true) creates nothing until OK is clicked. Tests
// about undo read the commands through a TProblemDomain of their own, which sees the dialog's
// insert without being passed to it.
class EditDialog : public TFiveItems {
protected:
    EditDialog() { dialog.SetList(list.get()); }
    void edit(int Index)
    {
        dialog.SetNewMode(false);
        dialog.SetObject(list->GetItem(Index));
    }
    void type(QLineEdit *Edit, const QString &Text)
    {
        // Text arrives key by key as from a user, on an emptied field; setText() would replace it
        // in one step.
        Edit->clear();
        QTest::keyClicks(Edit, Text);
    }
    TFormEditBase dialog{QStringLiteral("FrmEditTest")};
};

TEST_F(EditDialog, OKNeedsAFreeIDAndARealName)
{
    dialog.SetNewMode(true);
    EXPECT_EQ(dialog.windowTitle(), "New");
    EXPECT_TRUE(dialog.edtID->isEnabled());
    type(dialog.edtName, QStringLiteral("New room"));
    type(dialog.edtID, QStringLiteral("c3"));
    // The c3 typed above has become C3, an ID the list holds, so OK stays off although the name is
    // filled. C4 is free and turns it on.
    EXPECT_EQ(dialog.edtID->text(), "C3");
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    type(dialog.edtID, QStringLiteral("c4"));
    EXPECT_TRUE(dialog.btnOK->isEnabled());

    // Three blanks count as no name, just as an empty text does; the size printed on failure, 3 or
    // 0, tells which one it was.
    for (const QString &name : {QStringLiteral("   "), QString()}) {
        dialog.edtName->setText(name);
        EXPECT_FALSE(dialog.btnOK->isEnabled()) << name.size();
    }

    edit(2);
    EXPECT_EQ(dialog.windowTitle(), "Edit");
    EXPECT_FALSE(dialog.edtID->isEnabled());
    EXPECT_EQ(dialog.edtID->text(), list->GetItem(2)->GetUserID());
    EXPECT_TRUE(dialog.btnOK->isEnabled()); // its own ID is no clash
    // The ID of item 3 is taken while item 2 is shown, and lower case does not get round the
    // clash. UserIDInUse() finds A1 for a1 in the same way.
    dialog.edtID->setText(list->GetItem(3)->GetUserID().toLower());
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    EXPECT_TRUE(dialog.UserIDInUse(QStringLiteral("a1")));
    EXPECT_FALSE(dialog.UserIDInUse(QStringLiteral("X1"))); // another list's item

    // Both fields are filled here, so only the lack of a list can keep OK off.
    TFormEditBase alone(QStringLiteral("FrmEditAlone"));
    alone.edtID->setText(QStringLiteral("Z"));
    alone.edtName->setText(QStringLiteral("Z"));
    EXPECT_FALSE(alone.btnOK->isEnabled()); // no list
    EXPECT_TRUE(alone.GetNextFreeID(QString(), 1).isEmpty());
}

TEST_F(EditDialog, ABlankNameIsStoredTrimmedAndTheCommentAsTyped)
{
    edit(0);
    dialog.edtName->setText(QStringLiteral("  Hall  "));
    dialog.meComment->setPlainText(QStringLiteral("first\nsecond"));
    // click() has no effect on a disabled button, so the stored texts also prove that OK was
    // enabled.
    dialog.btnOK->click();
    EXPECT_EQ(list->GetItem(0)->GetText(), "Hall");
    EXPECT_EQ(list->GetItem(0)->GetComment(), "first\nsecond");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(EditDialog, PageDownAndUpSaveAndShowTheNeighbourInEditModeOnly)
{
    dialog.show();
    edit(3);
    dialog.edtName->setText(QStringLiteral("Paged away"));
    // The key goes to the name field, not to the dialog, so paging has to work from inside a
    // field. It saves item 3 without a click on OK and then moves on to item 4.
    QTest::keyClick(dialog.edtName, Qt::Key_PageDown);
    EXPECT_EQ(list->GetItem(3)->GetText(), "Paged away");
    EXPECT_EQ(dialog.GetObject(), list->GetItem(4));
    EXPECT_EQ(dialog.edtID->text(), list->GetItem(4)->GetUserID());
    QTest::keyClick(dialog.meComment, Qt::Key_PageDown);
    EXPECT_EQ(dialog.GetObject(), list->GetItem(4)); // the last: nothing

    edit(0);
    QTest::keyClick(&dialog, Qt::Key_PageUp);
    EXPECT_EQ(dialog.GetObject(), list->GetItem(0));
    QTest::keyClick(&dialog, Qt::Key_PageDown);
    EXPECT_EQ(dialog.GetObject(), list->GetItem(1));

    dialog.edtName->setText(QStringLiteral("  "));
    QTest::keyClick(dialog.edtName, Qt::Key_PageDown);
    EXPECT_EQ(dialog.GetObject(), list->GetItem(1)); // OK disabled: no paging

    // Name and F6 are both acceptable, so it is the mode that stops the paging here and not the OK
    // rule. GetObject() still gives the object of the last edit, and no sixth item appears.
    dialog.SetNewMode(true);
    dialog.edtName->setText(QStringLiteral("New"));
    dialog.edtID->setText(QStringLiteral("F6"));
    QTest::keyClick(dialog.edtName, Qt::Key_PageDown);
    EXPECT_EQ(dialog.GetObject(), list->GetItem(1));
    EXPECT_EQ(list->GetCount(), 5);
}

TEST_F(EditDialog, AReadOnlyDialogNeverEnablesOKAndSaysWhy)
{
    edit(1);
    dialog.SetEditable(false);
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    EXPECT_EQ(dialog.btnOK->toolTip(), "You can only see data, not save any changed.");
    // Changing the name to another valid one must not bring OK back.
    dialog.edtName->setText(QStringLiteral("Changed"));
    EXPECT_FALSE(dialog.btnOK->isEnabled());
}

TEST_F(EditDialog, NewModeCreatesTheObjectAsAnUndoableInsert)
{
    TProblemDomain pd;
    // The command list is shared between TProblemDomain objects, so entries from earlier tests
    // must go before the captions are compared.
    pd.GetCommandList().Clear();
    dialog.SetNewMode(true);
    // Any ID that the list does not hold will do; the test leaves the proposed value open.
    dialog.edtID->setText(dialog.GetNextFreeID(QString(), 1));
    EXPECT_FALSE(dialog.edtID->text().isEmpty());
    dialog.edtName->setText(QStringLiteral("Fresh"));
    ASSERT_TRUE(dialog.btnOK->isEnabled());
    dialog.btnOK->click();
    ASSERT_NE(dialog.GetObject(), nullptr);
    EXPECT_FALSE(dialog.GetNewMode());
    EXPECT_EQ(dialog.windowTitle(), "New"); // the caption keeps its new-mode look
    EXPECT_EQ(list->GetCount(), 6);
    EXPECT_EQ(dialog.GetObject()->GetText(), "Fresh");
    EXPECT_EQ(pd.UndoCaption(), "Undo Insert");
    EXPECT_TRUE(pd.CanUndo());

    // Without a field, Undo takes back the last list command: the insert goes and the count falls
    // from 6 to 5.
    pd.Undo(nullptr);
    EXPECT_EQ(list->GetCount(), 5);
    EXPECT_EQ(pd.UndoCaption(), "Undo");
    EXPECT_FALSE(pd.CanUndo());
}

TEST_F(EditDialog, UndoInAFieldWithoutAnObserverUndoesTheFieldsOwnChange)
{
    TProblemDomain pd;
    pd.GetCommandList().Clear();
    QLineEdit field;
    QTest::keyClicks(&field, QStringLiteral("abc"));
    pd.PushSystemCommand();
    EXPECT_EQ(pd.UndoCaption(), "Undo");
    // The three keystrokes form a single undo step of the QLineEdit, so one call empties the
    // field. It also uses up the system command pushed above.
    pd.Undo(&field);
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_TRUE(pd.GetCommandList().Empty());
}

TEST_F(EditDialog, TheCommentIsTheStampMemoOfTheProgramsMask)
{
    components::TDMMemo memo;
    // The mask is static and is picked up by a dialog built afterwards, so it is set before
    // stamped exists.
    TFormEditBase::SetStampMask(&memo.ZVRMemoMask());
    TFormEditBase stamped(QStringLiteral("FrmEditStamped"));
    EXPECT_EQ(stamped.meComment->GetZVRMemoMask(), &memo.ZVRMemoMask());
    // The static pointer refers to a mask inside the local memo and must be cleared before memo is
    // destroyed.
    TFormEditBase::SetStampMask(nullptr);
}

} // namespace
} // namespace kv::test
