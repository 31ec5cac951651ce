/*
 * Edits the instruction catalogue through a list frame that opens an edit dialog and then brings
 * its own rows up to date. The window hosts that frame, connects it to the instruction list of
 * TPDList and can turn it into a picker. The level-data write right is tested in the dialog's
 * button state, in its Save and in the frame.
 */
#include "app/masterdata/FrmInstructions.h"

#include "app/masterdata/DialogButtons.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/PDInterface.h"
#include "platform/rtl/Translate.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

TFormEditInstruction::TFormEditInstruction(QWidget *Owner) : TFormEditBase(QStringLiteral("FormEditInstruction"), Owner)
{
    panelHeader->setText(ResourceString("Instruction"));
    setWindowTitle(ResourceString("Instruction"));
}

void TFormEditInstruction::UpdateOKButton()
{
    // The base rule runs first and the right can only take the button away, so an entry the base
    // rejects stays rejected for users with the right too.
    TFormEditBase::UpdateOKButton();
    if (!TUserRights::MayWrite(TRightArea::raLevelData))
        btnOK->setEnabled(false);
}

void TFormEditInstruction::Save()
{
    // Tests the right again, so that storing does not depend on the state of the OK button.
    if (TUserRights::MayWrite(TRightArea::raLevelData))
        TFormEditBase::Save();
}

TFrameInstructions::TFrameInstructions(QWidget *Parent) : TFrameStdList(QStringLiteral("FrameInstructions"), Parent)
{
    setObjectName(QStringLiteral("FrameInstructions"));
    obGen->SetPDClassName(QStringLiteral("TInstruction"));
    pnHeader->setText(ResourceString("Instructions"));
    lvList->setColumnWidth(0, 100);
    SetWriteArea(TRightArea::raLevelData);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
}

bool TFrameInstructions::EditInstruction(bool New)
{
    TFormEditInstruction dialog(this);
    dialog.SetList(GetList());
    if (!New) {
        TBaseObject *selected = GetSelectedItem();
        // Editing with no row selected ends here, before any dialog is shown.
        if (!selected)
            return false;
        dialog.SetObject(selected);
    }
    dialog.SetNewMode(New);
    // Without the write right the dialog still opens, but only to show the instruction.
    if (!MayWrite())
        dialog.SetEditable(false);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    MarkEdited();
    TBaseObject *object = dialog.GetObject();
    // The dialog was confirmed, so the result is true even when there is no object to show in the
    // list.
    if (!object)
        return true;
    if (New) {
        MarkAdded();
        // Adds a row only if the object has none yet, which avoids a duplicate when the list
        // already shows it.
        if (!FindItem(object))
            AddListItem(object);
        SelectObject(object);
    } else {
        UpdateListItem(object);
    }
    return true;
}

TfrInstructionList::TfrInstructionList(QWidget *Owner) : TDialogMainBase(QStringLiteral("frInstructionList"), Owner)
{
    setWindowTitle(ResourceString("Instructions"));
    resize(480, 400);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FrameInstructions = new TFrameInstructions(this);
    layout->addWidget(FrameInstructions);
    // Replaces the button set chosen in the frame's constructor, adding Close for use in a window.
    FrameInstructions->SetButtons({TFrameStdList::TStdButton::sbNew, TFrameStdList::TStdButton::sbEdit,
                                   TFrameStdList::TStdButton::sbDelete, TFrameStdList::TStdButton::sbClose});
    FrameInstructions->SetList(TPDList::GetInstance()->GetInstructionList());
    FrameInstructions->Reload();
}

void TfrInstructionList::SetSelectionMode() { FrameInstructions->SetupAsPicker(false); }

void TfrInstructionList::keyPressEvent(QKeyEvent *Event)
{
    // Keys that the help call does not handle go on to the base class, which keeps the usual
    // dialog keys working.
    if (!ShowHelpOnF1(*this, *Event))
        TDialogMainBase::keyPressEvent(Event);
}

} // namespace kv
