#pragma once
// An option frame holding a user ID and a password (shown masked).

#include "tools/policy-editor/FrOptionStd.h"

namespace kv {
class TEditAlign;
class TFnpNumericEdit;
} // namespace kv

namespace kv::policy {

struct TPasswordAccess {
    bool Activation = false;
    int UserID = 0;
    QString Password;
};

class TFrameOptionPasswordAccess : public TFrameOptionStandard {
    Q_OBJECT
public:
    explicit TFrameOptionPasswordAccess(QWidget *Parent = nullptr);

    void SetValues(bool Activation, int UserID, const QString &Password);
    // Raises EConvertError when the user ID field holds no number.
    TPasswordAccess GetValues() const;
    // Raises EConvertError as GetValues when the activation is unchanged.
    bool Changed() const override;

    QLabel *lbUserID = nullptr, *lbPassword = nullptr;
    TFnpNumericEdit *FnpNumericEdit2 = nullptr;
    TEditAlign *EditAlign1 = nullptr;

private:
    int m_loadedUserID = 0;
    QString m_loadedPassword;
};

} // namespace kv::policy
