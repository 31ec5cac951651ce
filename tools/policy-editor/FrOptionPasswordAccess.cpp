/*
 * Shows a user ID and a masked password below the standard activation switch. SetValues fills both
 * fields and keeps copies of what it was given; GetValues reads the fields back, and Changed
 * compares them with the copies.
 */
#include "tools/policy-editor/FrOptionPasswordAccess.h"

#include "utilities/EditAlign.h"
#include "utilities/FnpNumericEdit.h"
#include "platform/rtl/Translate.h"

#include <QLabel>

namespace kv::policy {

TFrameOptionPasswordAccess::TFrameOptionPasswordAccess(QWidget *Parent)
    : TFrameOptionStandard(Parent)
{
    lbUserID = new QLabel(ResourceString("User ID:"), pnBack);
    lbPassword = new QLabel(ResourceString("Password:"), pnBack);
    lbUserID->setGeometry(0, 27, 114, 15);
    lbPassword->setGeometry(0, 50, 114, 15);
    for (QLabel *l : {lbUserID, lbPassword})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FnpNumericEdit2 = new TFnpNumericEdit(pnBack);
    FnpNumericEdit2->setObjectName(QStringLiteral("FnpNumericEdit2"));
    FnpNumericEdit2->setGeometry(118, 24, 43, 22);
    // Four characters without decimals match the maximum of 9999; a wider ID needs both limits
    // changed, and the field made wider.
    FnpNumericEdit2->setMaxLength(4);
    FnpNumericEdit2->SetDecimals(0);
    FnpNumericEdit2->SetMaxValue(9999);
    EditAlign1 = new TEditAlign(pnBack);
    EditAlign1->setObjectName(QStringLiteral("EditAlign1"));
    EditAlign1->setGeometry(118, 47, 131, 22);
    QPalette palette = EditAlign1->palette();
    palette.setColor(QPalette::Base, QColor(195, 205, 214));
    EditAlign1->setPalette(palette);
    // Masking affects only the display: text() still returns the real characters, which GetValues
    // and Changed rely on.
    EditAlign1->setEchoMode(QLineEdit::Password);
    SetBackHeight(82);
}

void TFrameOptionPasswordAccess::SetValues(bool Activation, int UserID, const QString &Password)
{
    SetLoadedActivation(Activation);
    FnpNumericEdit2->SetAsInteger(UserID);
    EditAlign1->setText(Password);
    // The copies come from the arguments, not from the fields, so a value that a field altered on
    // entry would count as a change.
    m_loadedUserID = UserID;
    m_loadedPassword = Password;
}

TPasswordAccess TFrameOptionPasswordAccess::GetValues() const
{
    return {IsActivated(), int(FnpNumericEdit2->GetAsInteger()), EditAlign1->text()};
}

bool TFrameOptionPasswordAccess::Changed() const
{
    // The tests stop at the first difference: once the activation differs, the user ID field is
    // not read or converted.
    return TFrameOptionStandard::Changed() || FnpNumericEdit2->GetAsInteger() != m_loadedUserID
        || EditAlign1->text() != m_loadedPassword;
}

} // namespace kv::policy
