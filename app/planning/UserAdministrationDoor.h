#pragma once
// The main window's door to the users, passwords and access levels (installed by the program).

#include "app/shell/mainwindow/Subsystems.h"

class QWidget;

namespace kv {

class TUserAdministrationDoor : public IUserAdministration {
public:
    // Owner is the window the dialogs belong to (not owned; may be nullptr).
    explicit TUserAdministrationDoor(QWidget *Owner) : m_owner(Owner) {}
    bool Present() const override { return true; }
    void ShowUserAdministration() override;
    void ShowAccessLevelDefinition() override;
    void ChangeUserPassword(std::int32_t UserID, bool Administrator) override;
    void FindLazyUsers() override;
    bool EnterNewPassword(QString &Password, QString &Verification) override;

private:
    QWidget *m_owner;
};

} // namespace kv
