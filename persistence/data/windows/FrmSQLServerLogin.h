#pragma once
// The log-in dialog for the server of the user database: how to log in (the operating-system user,
// or a server log-in with password), tested against the server before it closes with OK, and handed
// to the collector. The password typed is kept for this run of the program; it is stored (enciphered
// by the collector) only with Remember Password.

#include "persistence/data/PgConnection.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv {

class ICollector;

// Tries a log-in on database of server; true when the connection opens.
using TLoginTest = std::function<bool(const QString &server, const QString &database, const TPgLogin &login)>;

class TFormSQLServerLogin : public QDialog {
    Q_OBJECT
public:
    // The test opens a connection unless another one is given.
    explicit TFormSQLServerLogin(ICollector &collector, TLoginTest test = {}, QWidget *parent = nullptr);

    // Fills the window from the collector's values.
    void FormShow();
    void UpdateForm();
    // Tries the log-in with the values shown; the collector's stored values are as before afterwards.
    bool TestSQLConnection();
    // Hands the values shown to the collector.
    void SaveValues();
    // The log-in the collector's values describe for server (the operating-system user without password
    // for Windows authentication).
    static TPgLogin LoginOf(ICollector &collector);

    QComboBox *cbServerName = nullptr;
    QComboBox *cbDatabase = nullptr;
    QComboBox *cbAuthentication = nullptr;
    QToolButton *sbLockedAuthType = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *edLogin = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *edPassword = nullptr;
    QCheckBox *chkbRememberPassword = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cbAuthenticationChange();
    void sbLockedAuthTypeClick();
    void edLoginExit();
    void OKBtnClick();

    ICollector &m_collector;
    TLoginTest m_test;
    QString m_windowsAccount;
    QString m_login;
    QString m_password;
    bool m_shown = false;
};

// Shows the log-in dialog modally; on OK fills login from the collector's values and answers true.
bool LogonToSQLServer(ICollector &collector, TPgLogin &login, QWidget *parent = nullptr);

} // namespace kv
