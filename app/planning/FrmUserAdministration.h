#pragma once
// The "User Administration" window and the user dialog: thin layers over TUserAdministration,
// which decides every action again when it runs.

#include "app/planning/UserAdministration.h"
#include "app/shell/bases/FormBase.h"
#include "platform/ui/Ports.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace kv {

class TUser;

class TUserCreationModificationForm : public TDialogMainBase {
    Q_OBJECT
public:
    enum TMode { umNew = 1, umModify = 3 };
    TUserCreationModificationForm(TUserAdministration &Admin, TMode Mode, QWidget *Owner = nullptr);

    // Fills the fields from the user; a level the box does not offer is kept unless another is chosen.
    void LoadUser(TUser &User);
    void ClearFields();
    // The fields as the administration takes them.
    TUserAdministration::TUserData Data() const;
    void SetLevelEnabled(bool Enabled);
    // The OK rule: mode 1 a free ID and a name, mode 3 a name.
    void CheckOK();

    QSpinBox *IDEdit() const { return m_id; }
    QLineEdit *NameEdit() const { return m_name; }
    QLineEdit *InitEdit() const { return m_init; }
    QLineEdit *EmailEdit() const { return m_email; }
    QComboBox *LevelBox() const { return m_level; }
    QPushButton *OKButton() const { return m_ok; }
    QPushButton *MailButton() const { return m_mail; }
    // The mark of an area (0 … 8) in the access info: 0 no access, 1 read, 2 read/write.
    int AccessMark(int Area) const;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void fillLevels();
    void showAccessInfo();

    TUserAdministration &m_admin;
    TMode m_mode;
    QSpinBox *m_id = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_init = nullptr;
    QLineEdit *m_department = nullptr;
    QLineEdit *m_telephone = nullptr;
    QLineEdit *m_email = nullptr;
    QPushButton *m_mail = nullptr;
    QComboBox *m_level = nullptr;
    QLabel *m_created = nullptr;
    QLabel *m_changed = nullptr;
    QList<QList<QLabel *>> m_marks;
    QPushButton *m_ok = nullptr;
};

class TUserAdministrationForm : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TUserAdministrationForm(TUserAdministration &Admin, QWidget *Owner = nullptr);

    // Rows of the users; with Reload every user is read again first.
    void FillGrid(bool Reload);
    // The buttons and menu items by the selected row.
    void UpdateButtons();
    std::int32_t SelectedID() const;
    // Selects the row of that user; false when not listed.
    bool SelectUser(std::int32_t ID);

    void AddUser();
    void EditUser();
    void DeleteUser();
    void ChangePassword();
    void ResetPassword();
    void AccessLevels();
    void FindLazy();
    // Every 2000 ms: the synchronisation picture.
    void SyncTimerTick();

    QTableWidget *Grid() const { return m_grid; }
    QPushButton *Button(const QString &Name) const;
    QAction *MenuItem(const QString &Name) const;

protected:
    void changeEvent(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool refuse(bool Allowed);

    TUserAdministration &m_admin;
    QTableWidget *m_grid = nullptr;
    QMenu *m_popup = nullptr;
    QLabel *m_syncPicture = nullptr;
    bool m_syncOn = false;
    QTimer *m_syncTimer = nullptr;
};

// Tests: how the user dialog and the access-level window run (empty: exec).
void SetUserDialogRunner(std::function<TModalResult(TUserCreationModificationForm &)> Runner);
void SetAccessLevelsOpener(std::function<void(QWidget *Owner)> Opener);

// The window for the process's users and access levels; nothing without a list or settings.
void ShowUserAdministration(QWidget *Owner = nullptr);

} // namespace kv
