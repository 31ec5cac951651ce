#pragma once
// The instruction catalogue: the list frame, its "Instruction" dialog (ID, name, comment) and the
// "Instructions" window, which manages the catalogue or serves as a picker. Writing instructions
// needs read/write on the level data (instructions are level data); without it the windows only
// show. The catalogue is the domain facade's; nothing is owned here.

#include "app/shell/bases/FormBase.h"
#include "app/shell/bases/FormEditBase.h"
#include "app/shell/bases/FrameStdList.h"

#include <QDialog>

#include <functional>

namespace kv {

class TFormEditInstruction : public TFormEditBase {
    Q_OBJECT
public:
    explicit TFormEditInstruction(QWidget *Owner = nullptr);
    // The base rule, and the level-data write right.
    void UpdateOKButton() override;
    // Stores only with the level-data write right.
    void Save() override;
};

class TFrameInstructions : public TFrameStdList {
    Q_OBJECT
public:
    explicit TFrameInstructions(QWidget *Parent = nullptr);

    void EditItem() override { EditInstruction(false); }
    void NewItem() override { EditInstruction(true); }
    // The dialog on a new or the selected instruction; true when confirmed.
    bool EditInstruction(bool New);

    // Runs a dialog modally; a test replaces it.
    std::function<int(QDialog &)> RunModal;
};

class TfrInstructionList : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TfrInstructionList(QWidget *Owner = nullptr);
    // A picker: Select and Close.
    void SetSelectionMode();

    TFrameInstructions *FrameInstructions;

protected:
    void keyPressEvent(QKeyEvent *Event) override;
};

} // namespace kv
