#pragma once
// The instructions connected to one level: the list frame over the level's instruction records,
// the "Instructions" window around it and the connection dialog, in which the instruction is
// picked from the catalogue and the work types and periods it applies to are ticked. Writing
// needs read/write on the level data and a level that is not locked, by itself or by a parent;
// otherwise everything only shows. The level owns its records; nothing is owned here.

#include "app/shell/bases/FormBase.h"
#include "app/shell/bases/FrameStdList.h"
#include "domain/vocabulary/StateEnums.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kv {

class TInstructionInfo;
class TLevel;
class TPeriodProfile;
class TfrInstructionList;
namespace components {
class TGridBox;
}

// The level a connection or a list belongs to; nullptr when none.
TLevel *LevelOf(const TBaseObject *Object);

class TfrInstructionInfo : public TDialogMainBase {
    Q_OBJECT
public:
    // Connection nullptr for a new one (fmAdd); Profile names the period boxes (may be nullptr).
    TfrInstructionInfo(QWidget *Owner, const TPeriodProfile *Profile, TInstructionInfo *Connection, TFormMode Mode);

    bool GetReadOnly() const { return m_readOnly; }
    void FillInstructions();
    void ShowConnection();
    void UpdateOKButton();
    // Writes the dialog into Connection; bits without a check box stay as they are.
    void StoreConnection(TInstructionInfo *Connection);
    // The box's instruction changed: its name (or the missing-object text), then OK.
    void cbInstructionChange();
    // The catalogue window, as a picker (a double click on the box) or as its manager.
    void btnInstructionsClick(bool Picker);

    // Runs the catalogue window modally; a test replaces it.
    std::function<int(TfrInstructionList &)> RunCatalogue;

    components::TGridBox *cbInstruction;
    QLineEdit *edtCodeText;
    // In table order: the eleven work types, then periods 1-3, periodic 1, periodic 2, spring.
    std::array<QCheckBox *, 11> WorkTypeBoxes{};
    std::array<QCheckBox *, 6> PeriodBoxes{};
    QPushButton *btnOK, *btnCancel, *btnInstructions, *btnHelp;

protected:
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TInstructionInfo *m_connection;
    TFormMode m_mode;
    bool m_readOnly = false;
};

class TFrameLevelInstructionList : public TFrameStdList {
    Q_OBJECT
public:
    explicit TFrameLevelInstructionList(QWidget *Parent = nullptr);

    // The level-data right, and a level that is not locked.
    bool MayWrite() const override;
    void EditItem() override;
    void NewItem() override;
    void UpdateListItem(TBaseObject *Obj) override;
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;

    // Runs the connection dialog modally; a test replaces it.
    std::function<int(QDialog &)> RunModal;

private:
    const TPeriodProfile *periodProfile() const;
};

class TFrLevelInstructionList : public TDialogMainBase {
    Q_OBJECT
public:
    TFrLevelInstructionList(QWidget *Owner, TBaseList *Connections);

    TFrameLevelInstructionList *FrameLevelInstructions;

protected:
    void keyPressEvent(QKeyEvent *Event) override;
};

} // namespace kv
