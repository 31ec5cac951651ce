#include "app/planning/FrmPasswordEnterAndVerify.h"

#include "app/shell/Messages.h"
#include "app/shell/UserLogOn.h"
#include "domain/users/Users.h"
#include "persistence/settings/PasswordDigest.h"
#include "platform/rtl/Translate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

namespace {

std::function<TModalResult(TPasswordEnterAndVerifyForm &)> &runnerHook()
{
    static std::function<TModalResult(TPasswordEnterAndVerifyForm &)> runner;
    return runner;
}

QLineEdit *passwordEdit(const QString &Name, QWidget *Parent)
{
    auto *edit = new QLineEdit(Parent);
    edit->setObjectName(Name);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(16);
    // No copy out of the field, no drag and no context menu: a password never reaches the clipboard.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setDragEnabled(false);
    return edit;
}

} // namespace

void SetPasswordDialogRunner(std::function<TModalResult(TPasswordEnterAndVerifyForm &)> Runner)
{
    runnerHook() = std::move(Runner);
}

TPasswordEnterAndVerifyForm::TPasswordEnterAndVerifyForm(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("PasswordEnterAndVerifyForm"));
    setWindowTitle(ResourceString("Password"));
    auto *layout = new QVBoxLayout(this);
    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("panelHeader"));
    QFont bold = m_header->font();
    bold.setBold(true);
    m_header->setFont(bold);
    layout->addWidget(m_header);
    auto *form = new QFormLayout;
    m_password = passwordEdit(QStringLiteral("edPassword"), this);
    m_verify = passwordEdit(QStringLiteral("edVerify"), this);
    m_verifyLabel = new QLabel(ResourceString("Verify"), this);
    form->addRow(ResourceString("Password"), m_password);
    form->addRow(m_verifyLabel, m_verify);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    SetVerifying(true);
}

void TPasswordEnterAndVerifyForm::SetVerifying(bool Verify)
{
    m_header->setText(Verify ? ResourceString("Please Enter And Verify Password") : ResourceString("Please Enter Current Password"));
    m_verify->setVisible(Verify);
    m_verifyLabel->setVisible(Verify);
}

void TPasswordEnterAndVerifyForm::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    m_password->setFocus();
}

TModalResult TPasswordEnterAndVerifyForm::Ask()
{
    m_password->clear();
    m_verify->clear();
    TModalResult result;
    if (runnerHook())
        result = runnerHook()(*this);
    else
        result = exec() == QDialog::Accepted ? TModalResult::mrOk : TModalResult::mrCancel;
    return result;
}

QString TPasswordEnterAndVerifyForm::GetPassword() const { return m_password->text(); }
QString TPasswordEnterAndVerifyForm::GetVerification() const { return m_verify->text(); }

bool EnterNewPassword(QString &Password, QString &Verification, QWidget *Owner)
{
    TPasswordEnterAndVerifyForm form(Owner);
    form.SetVerifying(true);
    const bool ok = form.Ask() == TModalResult::mrOk;
    if (ok) {
        Password = form.GetPassword();
        Verification = form.GetVerification();
    }
    form.PasswordEdit()->clear();
    form.VerifyEdit()->clear();
    return ok;
}

bool ChangeUserPassword(std::int32_t UserID, bool Administrator, QWidget *Owner)
{
    TUserList *users = TUserList::GlobalList();
    TUser *user = users ? users->Find(UserID) : nullptr;
    if (!user)
        return false;
    TPasswordEnterAndVerifyForm form(Owner);
    // The edits are emptied on every way out, so no typed text outlives the dialog.
    struct TWipe {
        TPasswordEnterAndVerifyForm &Form;
        ~TWipe()
        {
            Form.PasswordEdit()->clear();
            Form.VerifyEdit()->clear();
        }
    } wipe{form};
    if (!Administrator) {
        form.SetVerifying(false);
        for (int tries = 0;;) {
            if (form.Ask() != TModalResult::mrOk)
                return false;
            if (TPasswordDigest::Check(form.GetPassword(), user->GetPassword()))
                break;
            TMessages::PasswordWrong();
            if (++tries >= MaxPasswordTries)
                return false;
        }
    }
    form.SetVerifying(true);
    for (;;) {
        if (form.Ask() != TModalResult::mrOk)
            return false;
        if (!AcceptNewPassword(form.GetPassword(), form.GetVerification()))
            continue;
        user->SetPassword(EncodeUserPassword(form.GetPassword()));
        return true;
    }
}

} // namespace kv
