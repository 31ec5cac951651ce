#pragma once
// The dialog "Room texts" around the room-text editor's frame. It edits one set in place; OK is
// its only button and every way of closing keeps the changes. The panel's grid settings are kept
// with the dialog's form settings.

#include "app/shell/bases/FormBase.h"

class QAction;
class QPushButton;

namespace kv {

class TDefaultRoomTexts;
class TFrameLevelText;
class TProblemDomain;

class TFormLevelText : public TDialogMainBase {
    Q_OBJECT
public:
    // Domain gives the system fonts; it must outlive the dialog.
    explicit TFormLevelText(TProblemDomain *Domain, QWidget *Owner = nullptr);
    ~TFormLevelText() override;

    // The set to edit (nullptr: nothing to edit).
    void SetRoomTextSet(TDefaultRoomTexts *Set);
    TFrameLevelText *Frame() const { return m_frame; }
    QPushButton *ButtonOK = nullptr;

    // After the base values: "GridSize", "SnapToGrid" and "ShowGrid" of the panel.
    void ReadFormSettings(TRegistry &Registry) override;
    void WriteFormSettings(TRegistry &Registry) override;

private:
    void acOKUpdate();

    TFrameLevelText *m_frame;
};

// The main window's room-text command: the dialog on the domain's first room-text set (or on none
// when the domain has no set), shown modally on Owner and freed.
void ShowLevelTextsDialog(TProblemDomain &Domain, QWidget *Owner);

} // namespace kv
