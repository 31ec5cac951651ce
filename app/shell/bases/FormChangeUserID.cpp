/*
 * Asks the user how to settle a user ID that is already taken and hands back the choice.
 * AskUserIDClash builds the dialog, runs it through the runner or exec, then reads back the answer
 * and the ID field. The checked radio button decides both whether an ID can be typed and which
 * answer Answer gives. Ok goes through TryAccept, which can keep the dialog open.
 */
#include "app/shell/bases/FormChangeUserID.h"
#include "app/shell/bases/FormCancel.h"
#include "app/shell/bases/UpperCaseValidator.h"

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/core/Proxies.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

namespace {
TUserIDClashRunner g_runner;
} // namespace

// Obj is read only here and must not be null. List is kept by pointer and must outlive the dialog;
// with a null List TryAccept skips its check.
TFormChangeUserID::TFormChangeUserID(QWidget *Owner, TBaseObject *Obj, TBaseList *List, int UserIDLength)
    : QDialog(Owner), m_list(List)
{
    setObjectName(QStringLiteral("FormChangeUserID"));
    setWindowTitle(ResourceString("Question"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ResourceString("The element already exists."), this));
    const auto value = [this, layout](const QString &Name, const QString &Text) {
        auto *label = new QLabel(Text, this);
        label->setObjectName(Name);
        layout->addWidget(label);
    };
    value(QStringLiteral("lbID"), Obj->GetUserID());
    value(QStringLiteral("lbName"), Obj->GetText());
    value(QStringLiteral("lbObjectName"), ShownObjectKind(*Obj));
    layout->addWidget(new QLabel(ResourceString("Chose an action to handle the insertion of the element:"), this));
    const auto radio = [this, layout](const QString &Name, const QString &Caption) {
        auto *button = new QRadioButton(Caption, this);
        button->setObjectName(Name);
        layout->addWidget(button);
        // clicked fires on user action but not on setChecked, so code that checks a button must
        // call radioClicked itself, as the end of the constructor does.
        connect(button, &QRadioButton::clicked, this, &TFormChangeUserID::radioClicked);
        return button;
    };
    m_override = radio(QStringLiteral("rbOverride"), ResourceString("Replace the element"));
    m_changeID = radio(QStringLiteral("rbUserID"), ResourceString("Change the User Index"));
    m_overrideAll = radio(QStringLiteral("rbOverrideAll"), ResourceString("Replace all elements"));
    m_override->setChecked(true);
    m_userID = new QLineEdit(Obj->GetUserID(), this);
    m_userID->setObjectName(QStringLiteral("edtUserID"));
    m_userID->setValidator(new TUpperCaseValidator(m_userID));
    // A length of 0 or less keeps the default limit of QLineEdit. A positive one also cuts text
    // already in the field: with 4, "ABCDEF" becomes "ABCD".
    if (UserIDLength > 0)
        m_userID->setMaxLength(UserIDLength);
    layout->addWidget(m_userID);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(ResourceString("Ok"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(ResourceString("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { TryAccept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    radioClicked();
}

void TFormChangeUserID::radioClicked()
{
    const bool typing = m_changeID->isChecked();
    m_userID->setEnabled(typing);
    m_userID->setBackgroundRole(typing ? QPalette::Base : QPalette::Button);
    if (typing) {
        m_userID->setFocus();
        m_userID->selectAll();
    }
}

TFormChangeUserID::TAnswer TFormChangeUserID::Answer() const
{
    // The result stays Rejected until accept runs, so a dialog merely closed counts as cancelled
    // whichever button is checked.
    if (result() != QDialog::Accepted)
        return caCancelled;
    if (m_changeID->isChecked())
        return caChangeUserID;
    return m_overrideAll->isChecked() ? caReplaceAll : caReplace;
}

QString TFormChangeUserID::UserID() const { return m_userID->text(); }

bool TFormChangeUserID::TryAccept()
{
    // The ID matters only for this choice; both replace answers go through although the clash
    // still exists.
    if (m_changeID->isChecked() && m_list && m_list->GetItemByID(m_userID->text())) {
        MessageDlgCaption(ResourceString("Warning"), ResourceString("The user index exists!"), TMsgDlgType::mtWarning,
                          {TMsgDlgBtn::mbOK});
        return false;
    }
    accept();
    return true;
}

void SetUserIDClashRunner(TUserIDClashRunner Runner) { g_runner = std::move(Runner); }

TFormChangeUserID::TAnswer AskUserIDClash(TBaseObject *Obj, TBaseList *List, QString &UserID)
{
    TFormChangeUserID dialog(QApplication::activeWindow(), Obj, List, Obj->GetProxyBase().GetUserIDLength());
    // Overrides the text the constructor took from Obj, so the caller's UserID is the one offered.
    dialog.UserIDEdit()->setText(UserID);
    TFormChangeUserID::TAnswer answer;
    if (g_runner) {
        // The runner's return value is the answer; the dialog's own Answer is not asked.
        answer = g_runner(dialog);
    } else {
        dialog.exec();
        answer = dialog.Answer();
    }
    // Written back after every answer, even a cancel, so the caller should take it as a new ID
    // only with caChangeUserID.
    UserID = dialog.UserID();
    return answer;
}

} // namespace kv
