#pragma once
// The base of the small dialogs that edit one object of a domain list (sections, methods, objects,
// profiles, sheets, levels …). It shows and stores the three fields every domain object has (user
// ID, name, comment), creates the object in the list on OK in new mode (an undoable insert),
// refuses a user ID another object of the list has, and pages through the list with PageUp and
// PageDown, each step saving. It remembers its place like every dialog.
//
// Use: create, SetList, SetNewMode (and in edit mode SetObject), optionally SetEditable(false),
// then show it modally. The list and the object are not owned.

#include "app/shell/bases/FormBase.h"
#include "app/shell/bases/UserRights.h"

#include <QString>

#include <optional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class TBaseList;
class TBaseObject;
class TProblemDomain;
namespace components {
class TZVRMemo;
class TZVRMemoMask;
}

class TFormEditBase : public TDialogMainBase {
    Q_OBJECT
public:
    // Name is the dialog's component name, its settings key.
    explicit TFormEditBase(const QString &Name, QWidget *Owner = nullptr);
    ~TFormEditBase() override;

    // The mode: the caption "New" or "Edit"; the ID field is enabled only in new mode.
    virtual void SetNewMode(bool Value);
    // Shows the object's user ID, name and comment (nothing without an object).
    virtual void ShowObject();
    // Writes the ID, the trimmed name and the comment into the object.
    virtual void StoreObject();
    // Called when a list is set; nothing here.
    virtual void ListAssigned() {}
    // In new mode creates the object in the list (undoable); then stores it and leaves new mode.
    // Nothing without the write right of the write area.
    virtual void Save();
    // OK is enabled exactly when ID and trimmed name are filled, a list is set, the ID is free, the
    // dialog is editable and the user has the write right of the write area.
    virtual void UpdateOKButton();
    // The program area whose write right OK and storing need; none by default.
    void SetWriteArea(TRightArea Area);
    bool MayWrite() const { return !m_writeArea || TUserRights::MayWrite(*m_writeArea); }

    bool GetNewMode() const { return m_newMode; }
    TBaseList *GetList() const { return m_list; }
    void SetList(TBaseList *List);
    TBaseObject *GetObject() const { return m_object; }
    void SetObject(TBaseObject *Obj);
    bool GetEditable() const { return m_editable; }
    // A dialog that is not editable never enables OK; its OK hint says so.
    void SetEditable(bool Value);
    // Set while SetObject shows the object / while Save runs; descendants ignore their change
    // events meanwhile.
    bool GetShowing() const { return m_showing; }
    bool GetSaving() const { return m_saving; }

    // The list's next free user ID Kind steps on (from Start when given); empty without a list.
    QString GetNextFreeID(const QString &Start, int Kind) const;
    // Whether another object of the list has ID (compared in upper case); in edit mode the edited
    // object itself does not count.
    bool UserIDInUse(const QString &ID) const;

    // The stamp mask every new dialog's comment memo is linked to (not owned; forgotten when it goes).
    static void SetStampMask(components::TZVRMemoMask *Mask);

    // Where descendants put their own fields (rows below the comment) and buttons (before OK).
    QGridLayout *FieldGrid() const { return m_fields; }
    QHBoxLayout *ButtonRow() const { return m_buttons; }

    QLabel *panelHeader;
    QLineEdit *edtID, *edtName;
    components::TZVRMemo *meComment;
    QPushButton *btnOK, *bitbtnHelp, *bitbtnCancel;
    TProblemDomain *PD;

protected:
    // The object Save makes in new mode: here the list's new object, recorded as an undoable insert.
    virtual TBaseObject *CreateNewObject();
    void showEvent(QShowEvent *Event) override;
    void keyReleaseEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void btnOKClick();
    // PageUp (Forward false) or PageDown: saves and shows the neighbour in the list.
    void page(bool Forward);

private:
    bool m_newMode = false;
    TBaseList *m_list = nullptr;
    TBaseObject *m_object = nullptr;
    bool m_editable = true;
    bool m_showing = false;
    bool m_saving = false;
    std::optional<TRightArea> m_writeArea;
    QGridLayout *m_fields;
    QHBoxLayout *m_buttons;
};

} // namespace kv
