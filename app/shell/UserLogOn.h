#pragma once
// The log-in dialog and its log-on loop: three wrong tries, automatic log-in, the first user of an
// empty user database, users marked on line elsewhere, and the day's support codes. Its calls into
// the main window go through ILogOnHost, which the main window implements.

#include "app/shell/bases/FormBase.h"
#include "platform/ui/Ports.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace kv {

class ICollector;
class TProblemDomain;
class TStatusBar;
class TUserList;

// What the log-on needs of the main window.
class ILogOnHost {
public:
    virtual ~ILogOnHost() = default;
    virtual void RefreshWindow() = 0;
    // Brings the main window up and gives it the focus.
    virtual void UpdateAndFocus() = 0;
    virtual void ApplyUserSettings() = 0;
    virtual void ShowStatusText(int Panel, const QString &Text) = 0;
    // Opens the active user's customer database; false when it could not be opened.
    virtual bool OpenCustomerDatabase() = 0;
    virtual void ShowUserDatabasePath() = 0;
    // The currency rates into the time formats.
    virtual void LoadCurrencyRates() = 0;
    // The system settings' first-time mark; the clear also saves the settings.
    virtual bool GetFirstTimeStart() = 0;
    virtual void ClearFirstTimeStart() = 0;
    virtual void FindLazyUsers() = 0;
    // The password dialog (caption "Password", verification on): false when cancelled.
    virtual bool EnterNewPassword(QString &Password, QString &Verification) = 0;
    // Asks the application to end.
    virtual void Terminate() = 0;
    // Where the status bar's loading animation runs.
    virtual void SetLoading(bool On) = 0;
    // The item whose window comes later: disabled until the main window offers it.
    virtual bool CanShowWindow(const QString &Item) = 0;
    virtual void ShowWindow(const QString &Item) = 0;
    // "Change Pass&word" for the typed user: the current password first, three wrong entries end it.
    virtual void ChangeUserPassword(std::int32_t UserID) = 0;
};

// The rule for a new password: at least three characters, typed twice alike.
enum class TNewPasswordCheck { npOk, npTooShort, npMismatch };
TNewPasswordCheck CheckNewPassword(const QString &Password, const QString &Verification);
// As CheckNewPassword, showing the length or inconsistency box on a failure; true when accepted.
bool AcceptNewPassword(const QString &Password, const QString &Verification);
// The stored form of a password (the iterations that SetPasswordIterations chose).
QString EncodeUserPassword(const QString &Password);

// The program's language actions, which "Select language" lists: the main data module registers
// its nine while it lives (empty: the menu stays empty). The dialog only shows them; they keep
// their own enabled and checked state and their switch.
void SetLogOnLanguageActions(const QList<QAction *> &Actions);
QList<QAction *> LogOnLanguageActions();

// An input box: false when cancelled.
using TInputQuery = std::function<bool(const QString &Caption, const QString &Prompt, QString &Value)>;

class TUserIDAndPasswordForm : public TDialogMainBase {
    Q_OBJECT
public:
    TUserIDAndPasswordForm(ILogOnHost &Host, QWidget *Owner = nullptr);
    ~TUserIDAndPasswordForm() override;

    // The log-on loop; true when a user is active and the customer database opened.
    bool LogOn(bool FirstTime);
    // The user exists and Password matches the stored form; "[NP]" matches only "".
    bool CheckPassword(const QString &Password, std::int32_t UserID);
    bool UserExists(std::int32_t UserID);
    // Creates the default user with the installation's default password when there are no users;
    // with AskCode only after today's code was typed (EZVRException otherwise).
    void EnsureFirstUser(bool AskCode);
    void SetNewPassword();
    std::int64_t AskTodaysCode();
    std::int64_t AskTodaysCodeForUser(std::int32_t UserID);
    void ShowResetPasswordItem(bool Visible);
    // The "Reset password" command; true when the password was reset.
    bool ResetPassword();
    // "Change User-database".
    void ChangeUserDatabase();
    // "Syncronization Settings".
    void SyncSettings();
    // "Remote Service": the page of the installation setting "RemoteServiceURL".
    bool OpenRemoteService();
    // Each second: pre-release notice and the blinking lock notice.
    void TimerInfoTimer();
    // Prepares the functions menu as at its opening.
    void PrepareFunctionsMenu();

    std::int32_t TypedUserID() const;
    QLineEdit *UserIDEdit() const { return m_userID; }
    QLineEdit *PasswordEdit() const { return m_password; }
    QPushButton *OKButton() const { return m_ok; }
    QMenu *FunctionsMenu() const { return m_functions; }
    QAction *Action(const QString &Name) const;
    QLabel *LockStatus() const { return m_lockStatus; }
    int GetTryCount() const { return m_tryCount; }
    int GetResetRevealCount() const { return m_resetRevealCount; }
    bool GetPreRelease() const { return m_preRelease; }
    void SetPreRelease(bool Value) { m_preRelease = Value; }

    // Tests and the main program: how the dialog runs modally (default exec) and the input box.
    std::function<TModalResult(TUserIDAndPasswordForm &)> ModalRunner;
    TInputQuery InputQuery;
    // Iterations of newly encoded passwords (tests lower it).
    static void SetPasswordIterations(int Iterations);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    void buildMenu();
    TUserList *users();
    ICollector &collector();
    QString encode(const QString &Password);
    TModalResult runModal();

    ILogOnHost &m_host;
    TProblemDomain *m_pd = nullptr;
    QLineEdit *m_userID = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QToolButton *m_functionsButton = nullptr;
    QMenu *m_functions = nullptr;
    QLabel *m_lockStatus = nullptr;
    QLabel *m_version = nullptr;
    TStatusBar *m_statusBar = nullptr;
    QTimer *m_timerInfo = nullptr;
    std::uint8_t m_tryCount = 0;
    int m_resetRevealCount = 0;
    bool m_preRelease = false;
    bool m_betaShown = false;
    QString m_versionText;
};

} // namespace kv
