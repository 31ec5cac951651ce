#pragma once
// The password dialog and ChangeUserPassword: the current password first (three wrong entries end
// the operation, as at the log-in), then the new one typed twice under the rule of the log-in.
// Typed passwords live only in the two edits and are cleared before every showing.

#include "platform/ui/Ports.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;

namespace kv {

class TPasswordEnterAndVerifyForm : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordEnterAndVerifyForm(QWidget *Owner = nullptr);
    // Only the first field ("Please Enter Current Password") or both ("Please Enter And Verify Password").
    void SetVerifying(bool Verify);
    // Empties both fields and shows the dialog modally; OK or Cancel.
    TModalResult Ask();
    QString GetPassword() const;
    QString GetVerification() const;

    QLineEdit *PasswordEdit() const { return m_password; }
    QLineEdit *VerifyEdit() const { return m_verify; }
    QLabel *Header() const { return m_header; }

protected:
    void showEvent(QShowEvent *Event) override;

private:
    QLabel *m_header = nullptr;
    QLabel *m_verifyLabel = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_verify = nullptr;
};

// Tests: how the dialog is shown (empty: exec); the runner fills the edits and answers.
void SetPasswordDialogRunner(std::function<TModalResult(TPasswordEnterAndVerifyForm &)> Runner);

// Wrong current passwords allowed before the operation ends.
inline constexpr int MaxPasswordTries = 3;

// The password of the user with that ID; the current one is asked unless Administrator. True when
// a new password was stored; false when cancelled, after three wrong entries or without the user.
bool ChangeUserPassword(std::int32_t UserID, bool Administrator, QWidget *Owner = nullptr);
// A new password typed twice by the rule; false when cancelled.
bool EnterNewPassword(QString &Password, QString &Verification, QWidget *Owner = nullptr);

} // namespace kv
