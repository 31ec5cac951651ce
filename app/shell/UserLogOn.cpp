#include "app/shell/UserLogOn.h"

#include "app/shell/LockKeys.h"
#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/SupportCodes.h"
#include "app/shell/SyncroSettings.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/core/DomainExceptions.h"
#include "domain/core/ProcessVariables.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/settings/PasswordDigest.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {

int &PasswordIterations()
{
    static int iterations = TPasswordDigest::DefaultIterations;
    return iterations;
}

// Items whose windows the main window brings later.
const QStringList LaterWindows{QStringLiteral("miSystemInformation"), QStringLiteral("miCheckForUpdates"),
                               QStringLiteral("miChangePassword")};

QList<QAction *> &languageActions()
{
    static QList<QAction *> actions;
    return actions;
}

} // namespace

void SetLogOnLanguageActions(const QList<QAction *> &Actions) { languageActions() = Actions; }

QList<QAction *> LogOnLanguageActions() { return languageActions(); }

void TUserIDAndPasswordForm::SetPasswordIterations(int Iterations) { PasswordIterations() = Iterations; }

TNewPasswordCheck CheckNewPassword(const QString &Password, const QString &Verification)
{
    if (Password.size() < 3)
        return TNewPasswordCheck::npTooShort;
    if (Password != Verification)
        return TNewPasswordCheck::npMismatch;
    return TNewPasswordCheck::npOk;
}

bool AcceptNewPassword(const QString &Password, const QString &Verification)
{
    switch (CheckNewPassword(Password, Verification)) {
    case TNewPasswordCheck::npTooShort: TMessages::PasswordTooShort(); return false;
    case TNewPasswordCheck::npMismatch: TMessages::PasswordMismatch(); return false;
    case TNewPasswordCheck::npOk: break;
    }
    return true;
}

QString EncodeUserPassword(const QString &Password) { return TPasswordDigest::Encode(Password, PasswordIterations()); }

TUserIDAndPasswordForm::TUserIDAndPasswordForm(ILogOnHost &Host, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("UserIDAndPasswordForm"), Owner), m_host(Host), m_pd(new TProblemDomain(this))
{
    setWindowTitle(ResourceString("Kalvora %1").arg(QDate::currentDate().year()));
    setWindowFlag(Qt::Tool);
    m_versionText = QCoreApplication::applicationVersion();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ResourceString("Please enter ID and Password."), this));
    m_userID = new QLineEdit(this);
    m_userID->setObjectName(QStringLiteral("fnUserID"));
    m_userID->setMaxLength(4);
    m_userID->setValidator(new QIntValidator(0, 9999, m_userID));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("edPassword"));
    m_password->setMaxLength(16);
    m_password->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_userID);
    layout->addWidget(m_password);
    m_lockStatus = new QLabel(this);
    m_version = new QLabel(this);
    m_version->hide();
    layout->addWidget(m_lockStatus);

    auto *buttons = new QHBoxLayout;
    m_functionsButton = new QToolButton(this);
    m_functionsButton->setToolTip(ResourceString("Other functions"));
    m_functionsButton->setCheckable(true);
    m_ok = new QPushButton(ResourceString("OK"), this);
    m_ok->setDefault(true);
    m_ok->setFocusPolicy(Qt::NoFocus);
    m_cancel = new QPushButton(ResourceString("Cancel"), this);
    m_cancel->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(m_functionsButton);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    m_statusBar = new TStatusBar(this, 2, 90);
    layout->addWidget(m_statusBar);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    buildMenu();
    connect(m_functionsButton, &QToolButton::clicked, this, [this] {
        m_functionsButton->setChecked(true);
        PrepareFunctionsMenu();
        m_functions->exec(m_functionsButton->mapToGlobal(QPoint(0, m_functionsButton->height())));
        m_functionsButton->setChecked(false);
    });

    m_userID->installEventFilter(this);
    m_password->installEventFilter(this);
    m_timerInfo = new QTimer(this);
    m_timerInfo->setInterval(1000);
    connect(m_timerInfo, &QTimer::timeout, this, &TUserIDAndPasswordForm::TimerInfoTimer);
    m_timerInfo->start();
}

TUserIDAndPasswordForm::~TUserIDAndPasswordForm() = default;

void TUserIDAndPasswordForm::buildMenu()
{
    m_functions = new QMenu(this);
    auto add = [this](QMenu *Menu, const QString &Name, const QString &Caption, std::function<void()> Run) {
        QAction *action = Menu->addAction(Caption);
        action->setObjectName(Name);
        if (Run)
            connect(action, &QAction::triggered, this, std::move(Run));
        return action;
    };
    QMenu *language = m_functions->addMenu(ResourceString("Select language"));
    language->menuAction()->setObjectName(QStringLiteral("miSelectlanguage"));
    language->menuAction()->setEnabled(m_host.CanShowWindow(QStringLiteral("miSelectlanguage")));
    language->addActions(LogOnLanguageActions());
    // A confirmed switch ends the log-on, so that the main window can close and the program restart.
    for (QAction *action : LogOnLanguageActions())
        connect(action, &QAction::triggered, this, [this] {
            if (RestartAfterShutDown)
                reject();
        });
    QMenu *units = m_functions->addMenu(ResourceString("Unit System"));
    units->menuAction()->setObjectName(QStringLiteral("acUnitSystem1"));
    QAction *metric = add(units, QStringLiteral("miMetric"), ResourceString("Metric Unit System (cm/m/m2)"),
                          [this] { collector().SetUnitSystem(0); });
    QAction *imperial = add(units, QStringLiteral("miImperial"),
                            ResourceString("Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)"),
                            [this] { collector().SetUnitSystem(1); });
    metric->setCheckable(true);
    imperial->setCheckable(true);
    auto *group = new QActionGroup(this);
    group->addAction(metric);
    group->addAction(imperial);
    connect(units, &QMenu::aboutToShow, this, [this, metric, imperial] {
        metric->setChecked(collector().GetUnitSystem() == 0);
        imperial->setChecked(collector().GetUnitSystem() == 1);
    });
    for (const auto &[name, caption] : {std::pair{QStringLiteral("miSystemInformation"), ResourceString("System Information...")},
                                        std::pair{QStringLiteral("miCheckForUpdates"), ResourceString("Check for updates")}}) {
        const QString item = name;
        QAction *action = add(m_functions, name, caption, [this, item] { m_host.ShowWindow(item); });
        action->setEnabled(m_host.CanShowWindow(name));
    }
    QMenu *admin = m_functions->addMenu(ResourceString("Administration"));
    admin->menuAction()->setObjectName(QStringLiteral("Administration1"));
    add(admin, QStringLiteral("miChangeUserdb"), ResourceString("Change User-database"), [this] { ChangeUserDatabase(); });
    add(admin, QStringLiteral("miSyncSettings"), ResourceString("Syncronization Settings"), [this] { SyncSettings(); });
    add(admin, QStringLiteral("miFindLazyUsers"), ResourceString("Find 'lazy users'"), [this] { m_host.FindLazyUsers(); });
    add(admin, QStringLiteral("miChangePassword"), ResourceString("Change Pass&word"),
        [this] { m_host.ChangeUserPassword(TypedUserID()); });
    add(admin, QStringLiteral("miResetPassword"), ResourceString("Reset password"), [this] { ResetPassword(); });
    // Programs start by absolute path from the program folder, with argument lists; the log-on then fails.
    add(admin, QStringLiteral("DatabaseRepairTool2"), ResourceString("Database Repair Tool"), [this] {
        StdFunctions().RunProgram(TStdFunctions::ProgramPath(QStringLiteral("KvDBRepair")));
        reject();
    });
    add(admin, QStringLiteral("heKalvoraPolicyEditor2"), ResourceString("Kalvora Policy Editor"), [this] {
        StdFunctions().RunProgram(TStdFunctions::ProgramPath(QStringLiteral("KVPolicyEditor")));
        reject();
    });
    QMenu *explorer = admin->addMenu(ResourceString("Explorer"));
    explorer->menuAction()->setObjectName(QStringLiteral("Explorer1"));
    add(explorer, QStringLiteral("Programdirectory1"), ResourceString("&Program Folder ..."),
        [] { StdFunctions().OpenFolder(QCoreApplication::applicationDirPath()); });
    add(explorer, QStringLiteral("Userdirectory1"), ResourceString("&Userdatabase Folder ..."),
        [this] { StdFunctions().OpenFolder(collector().GetUserPath()); });
    add(admin, QStringLiteral("acRemoteService1"), ResourceString("Remote Service"), [this] { OpenRemoteService(); });
    ShowResetPasswordItem(false);
}

QAction *TUserIDAndPasswordForm::Action(const QString &Name) const
{
    return m_functions->findChild<QAction *>(Name);
}

TUserList *TUserIDAndPasswordForm::users() { return m_pd->GetUserList(); }

ICollector &TUserIDAndPasswordForm::collector() { return *m_pd->GetCollector(); }

QString TUserIDAndPasswordForm::encode(const QString &Password) { return EncodeUserPassword(Password); }

std::int32_t TUserIDAndPasswordForm::TypedUserID() const { return m_userID->text().toInt(); }

void TUserIDAndPasswordForm::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    ShowResetPasswordItem(false);
    m_statusBar->SetPanelText(0, ResourceString("Version: %1").arg(m_versionText));
    m_version->setText(m_versionText);
    if (m_host.GetFirstTimeStart())
        TMessages::ShowNewUserDatabaseInfo();
    m_userID->setFocus();
}

bool TUserIDAndPasswordForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if ((Watched == m_userID || Watched == m_password) && Event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(Event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: m_ok->click(); return true;
        case Qt::Key_F1:
            if (TUserList *list = users())
                list->SetUserOffLine(TypedUserID());
            return true;
        case Qt::Key_F12:
            if (++m_resetRevealCount >= 5)
                Action(QStringLiteral("miResetPassword"))->setVisible(true);
            return true;
        default: break;
        }
    }
    if (Watched == m_userID && Event->type() == QEvent::MouseButtonDblClick)
        if (TUserList *list = users())
            list->SetUserOffLine(TypedUserID());
    return TDialogMainBase::eventFilter(Watched, Event);
}

void TUserIDAndPasswordForm::ShowResetPasswordItem(bool Visible)
{
    if (QAction *item = Action(QStringLiteral("miResetPassword")))
        item->setVisible(Visible);
    if (!Visible)
        m_resetRevealCount = 0;
}

void TUserIDAndPasswordForm::PrepareFunctionsMenu()
{
    const QString path = collector().GetUserPath();
    QAction *change = Action(QStringLiteral("miChangeUserdb"));
    const bool server = collector().GetConnectionType() == TConnectionType::ctSQLServer;
    change->setVisible(collector().IsConnected());
    change->setText((server ? ResourceString("Change User-database (Server)  (Current: %1)") : ResourceString("Change User-database (Current: %1)"))
                        .arg(path));
    Action(QStringLiteral("miSyncSettings"))->setVisible(server);
    const bool exists = UserExists(TypedUserID());
    QAction *reset = Action(QStringLiteral("miResetPassword"));
    if (reset->isVisible()) {
        reset->setEnabled(exists);
        reset->setText(exists ? ResourceString("Reset password for user %1").arg(TypedUserID())
                              : ResourceString("Reset password"));
    }
    Action(QStringLiteral("miChangePassword"))
        ->setEnabled(exists && m_host.CanShowWindow(QStringLiteral("miChangePassword")));
}

bool TUserIDAndPasswordForm::UserExists(std::int32_t UserID)
{
    TUserList *list = users();
    return list && UserID > 0 && list->UserExist(UserID);
}

bool TUserIDAndPasswordForm::CheckPassword(const QString &Password, std::int32_t UserID)
{
    TUserList *list = users();
    TUser *user = list && UserID > 0 ? list->Find(UserID) : nullptr;
    return user && TPasswordDigest::Check(Password, user->GetPassword());
}

std::int64_t TUserIDAndPasswordForm::AskTodaysCode()
{
    QString answer;
    if (!InputQuery(ResourceString("Today's code"), ResourceString("Input 'Today's code':"), answer) || answer.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const std::int64_t code = answer.trimmed().toLongLong(&ok);
    if (!ok)
        throw EZVRException(ResourceString("Error translating the code!"));
    return code;
}

std::int64_t TUserIDAndPasswordForm::AskTodaysCodeForUser(std::int32_t UserID)
{
    QString answer;
    if (!InputQuery(ResourceString("Today's code"),
                    ResourceString("Input 'Today's code' for user %1:").arg(UserID), answer))
        return 0;
    bool ok = false;
    const std::int64_t code = answer.trimmed().toLongLong(&ok);
    if (!ok)
        throw EZVRException(ResourceString("Error translating the code!"));
    return code;
}

void TUserIDAndPasswordForm::EnsureFirstUser(bool AskCode)
{
    TUserList *list = users();
    if (!list || list->GetCount() > 0)
        return;
    if (AskCode) {
        MessageDlgCaption(ResourceString("User Info"),
                          ResourceString("The user database has no users.\r\nPlease get today's code from Brinlow.\r\n\r\nSupport number: %1")
                              .arg(TSupportCodes::SupportNumber()),
                          TMsgDlgType::mtInformation, TMsgDlgButtons{TMsgDlgBtn::mbOK});
        if (!TSupportCodes::Matches(TSupportCodePurpose::scFirstUser, AskTodaysCode()))
            throw EZVRException(ResourceString("The code of the day was incorrect"));
    }
    TUser *user = list->CreateDefaultUser();
    user->SetPassword(encode(InstallationSetting(QStringLiteral("DefaultPassword"))));
}

void TUserIDAndPasswordForm::SetNewPassword()
{
    for (;;) {
        QString password, verification;
        if (!m_host.EnterNewPassword(password, verification))
            return;
        if (!AcceptNewPassword(password, verification))
            continue;
        if (TUser *user = TUserList::GetActiveUser())
            user->SetPassword(encode(password));
        m_password->setText(password);
        return;
    }
}

bool TUserIDAndPasswordForm::ResetPassword()
{
    if (MessageDlgCaption(ResourceString("Resetting password"),
                          ResourceString("Resetting a password requires today's code from Brinlow.\r\nDo you want to continue?\r\n\r\nSupport number: %1")
                              .arg(TSupportCodes::SupportNumber()),
                          TMsgDlgType::mtConfirmation, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
        != TModalResult::mrYes)
        return false;
    ShowResetPasswordItem(false);
    const std::int32_t id = TypedUserID();
    const std::int64_t code = AskTodaysCodeForUser(id);
    TUser *user = users() ? users()->Find(id) : nullptr;
    if (!user || !TSupportCodes::Matches(TSupportCodePurpose::scResetPassword, code, id))
        return false;
    TSupportCodes::LogUse(TSupportCodePurpose::scResetPassword, id);
    user->SetPassword(encode(InstallationSetting(QStringLiteral("DefaultPassword"))));
    return true;
}

void TUserIDAndPasswordForm::ChangeUserDatabase()
{
    const QString before = collector().GetUserPath();
    collector().SelectUserDatabase();
    m_host.ShowUserDatabasePath();
    if (collector().GetConnectionType() == TConnectionType::ctParadox && collector().GetUserPath() != before) {
        RestartAfterShutDown = true;
        MessageDlg(ResourceString("The connection to userdatabase have been changed.\r\nThe program have to restart..."),
                   TMsgDlgType::mtInformation, TMsgDlgButtons{TMsgDlgBtn::mbOK});
        reject();
    }
}

void TUserIDAndPasswordForm::SyncSettings()
{
    TFormSyncroSettings form(collector().GetUserPath(), this);
    form.exec();
}

bool TUserIDAndPasswordForm::OpenRemoteService()
{
    const QString page = InstallationSetting(QStringLiteral("RemoteServiceURL"));
    return !page.isEmpty() && StdFunctions().OpenLink(page);
}

void TUserIDAndPasswordForm::TimerInfoTimer()
{
    if (m_preRelease) {
        m_betaShown = !m_betaShown;
        m_statusBar->SetPanelText(0, ResourceString("Version: %1").arg(m_betaShown ? ResourceString("Beta") : m_versionText));
    }
    if (!m_lockStatus->text().isEmpty())
        m_lockStatus->clear();
    else
        m_lockStatus->setText(QString::fromLatin1(LockNotice(LockKeysPort().State())));
}

TModalResult TUserIDAndPasswordForm::runModal()
{
    if (ModalRunner)
        return ModalRunner(*this);
    return exec() == QDialog::Accepted ? TModalResult::mrOk : TModalResult::mrCancel;
}

bool TUserIDAndPasswordForm::LogOn(bool FirstTime)
{
    if (!InputQuery)
        InputQuery = [this](const QString &Caption, const QString &Prompt, QString &Value) {
            bool ok = false;
            Value = QInputDialog::getText(this, Caption, Prompt, QLineEdit::Normal, Value, &ok);
            return ok;
        };
    bool result = false;
    m_tryCount = 0;
    m_host.RefreshWindow();
    // After an automatic log-in was refused for an online user, the dialog asks: repeating the
    // automatic log-in would loop for ever.
    bool automatic = collector().GetAutomaticLogIn();
    try {
        for (;;) {
            if (result) {
                result = TUserList::GetActiveUser() != nullptr;
                break;
            }
            if (m_tryCount > 2) {
                TUserList::SetActiveUser(0);
                break;
            }
            m_userID->setText(QStringLiteral("0"));
            m_password->clear();
            EnsureFirstUser(FirstTime);
            m_host.LoadCurrencyRates();
            TModalResult answer;
            if (automatic) {
                m_userID->setText(QString::number(collector().GetAutomaticLogInUserID()));
                m_password->setText(collector().GetAutomaticLogInPassword());
                answer = TModalResult::mrOk;
            } else {
                answer = runModal();
            }
            const std::int32_t id = TypedUserID();
            if (answer != TModalResult::mrOk || id == 0) {
                if (TUserList::GetActiveUser())
                    TUserList::SetActiveUser(-1);
                break;
            }
            TUserList::SetActiveUser(id);
            TBusyCursor busy;
            m_host.UpdateAndFocus();
            // The default settings' user -1 is no one to log on as.
            TUser *user = id > 0 ? TUserList::FindUser(id) : nullptr;
            if (!user) {
                MessageDlgCaption(ResourceString("User Info"),
                                  ResourceString("USER-ID DO NOT EXIST.\r\nPlease select another...."),
                                  TMsgDlgType::mtInformation, TMsgDlgButtons{TMsgDlgBtn::mbOK});
                ++m_tryCount;
                continue;
            }
            if (user->GetOnline()) {
                TUserList::SetActiveUser(-1);
                automatic = false;
                if (MessageDlgCaption(ResourceString("User Info"),
                                      ResourceString("User is already on-line, please try another...\r\n\r\nDo you want to start operation 'Find lazy users' ?"),
                                      TMsgDlgType::mtInformation, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
                    == TModalResult::mrYes)
                    m_host.FindLazyUsers();
                continue;
            }
            bool ok = false;
            const std::int64_t typed = m_password->text().toLongLong(&ok);
            if (ok && TSupportCodes::Matches(TSupportCodePurpose::scMasterCode, typed, id)) {
                TSupportCodes::LogUse(TSupportCodePurpose::scMasterCode, id);
                SetNewPassword();
            }
            if (!CheckPassword(m_password->text(), id)) {
                TMessages::PasswordWrong();
                ++m_tryCount;
                continue;
            }
            m_host.SetLoading(true);
            user->Activate();
            m_host.ApplyUserSettings();
            m_host.ShowStatusText(4, ResourceString("Checking data..."));
            if (m_host.OpenCustomerDatabase()) {
                m_host.ClearFirstTimeStart();
            } else {
                TUserList::SetActiveUser(-1);
                m_host.Terminate();
            }
            m_host.SetLoading(false);
            result = true;
        }
    } catch (const std::exception &e) {
        MessageDlgCaption(ResourceString("Error!"), QString::fromUtf8(e.what()), TMsgDlgType::mtError,
                          TMsgDlgButtons{TMsgDlgBtn::mbOK});
        result = false;
    }
    return result;
}

} // namespace kv
