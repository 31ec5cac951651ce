/*
 * Asks how to log in to the server, tries the answer and hands it to the collector. The first show
 * loads the collector's values into the fields and into m_login and m_password, from which
 * UpdateForm refills the fields whenever the authentication type or its lock is touched. OK first
 * writes the shown values to the collector for a trial, puts the stored ones back, and writes them
 * again only when the trial succeeded. LogonToSQLServer then reads the log-in from the collector,
 * not from the window.
 */
#include "persistence/data/windows/FrmSQLServerLogin.h"

#include "domain/helpers/ProgramSwitches.h"
#include "persistence/collector/ICollector.h"
#include "persistence/data/SQLSelector.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// The collector's values are one higher than the combo box indexes: index 0 is stored as 1, index
// 1 as 2. FormShow and SaveValues translate between them.
constexpr int kWindowsAuthentication = 1;
constexpr int kServerAuthentication = 2;

const QString kLoginError = QStringLiteral("Login Error\n\r\n\rThe selected server / database does not exist,\n\ror you do "
                                           "not have permission to access it.\n\r");

// The default log-in test. A failure to open arrives as an exception and is turned into false
// here, so TestSQLConnection goes on to its message and to putting the stored values back.
bool openTest(const QString &server, const QString &database, const TPgLogin &login)
{
    try {
        TPgConnection connection(QStringLiteral("Login"));
        connection.Open(TSQLSelector::LoginFor(server, login), database);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TFormSQLServerLogin::TFormSQLServerLogin(ICollector &collector, TLoginTest test, QWidget *parent)
    : QDialog(parent), m_collector(collector), m_test(test ? std::move(test) : TLoginTest(openTest))
{
    setWindowTitle(ResourceString("Kalvora - SQL Server Login"));
    auto *form = new QFormLayout;
    cbServerName = new QComboBox(this);
    cbServerName->setEditable(true);
    cbServerName->addItems({QStringLiteral("SQLSERVER"), ResourceString("<Browse for more ...>")});
    // Server and database are shown but can't be changed by the user; FormShow sets their texts,
    // and the test reads them from here.
    cbServerName->setEnabled(false);
    cbDatabase = new QComboBox(this);
    cbDatabase->setEditable(true);
    cbDatabase->addItems({QStringLiteral("Kalvora_XXX"), ResourceString("< Browse for more ...>")});
    cbDatabase->setEnabled(false);
    cbAuthentication = new QComboBox(this);
    cbAuthentication->addItems({ResourceString("Windows Authentication"), ResourceString("SQL Server Authentication")});
    cbAuthentication->setEnabled(false);
    sbLockedAuthType = new QToolButton(this);
    sbLockedAuthType->setCheckable(true);
    sbLockedAuthType->setChecked(true);
    sbLockedAuthType->setToolTip(ResourceString("Lock / unlock change of authentication type"));
    auto *authRow = new QHBoxLayout;
    authRow->addWidget(cbAuthentication, 1);
    authRow->addWidget(sbLockedAuthType);
    Label2 = new QLabel(ResourceString("Login:"), this);
    edLogin = new QLineEdit(this);
    Label1 = new QLabel(ResourceString("Password:"), this);
    edPassword = new QLineEdit(this);
    edPassword->setEchoMode(QLineEdit::Password);
    chkbRememberPassword = new QCheckBox(ResourceString("Remember Password"), this);
    form->addRow(boldLabel(ResourceString("Server name:"), this), cbServerName);
    form->addRow(boldLabel(ResourceString("Database:"), this), cbDatabase);
    form->addRow(boldLabel(ResourceString("Authentication:"), this), authRow);
    form->addRow(Label2, edLogin);
    form->addRow(Label1, edPassword);
    form->addRow(QString(), chkbRememberPassword);
    OKBtn = new QPushButton(ResourceString("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(ResourceString("Cancel"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // activated comes only from a choice by the user, so setting the index in FormShow does not
    // run the handler that drops the password.
    connect(cbAuthentication, &QComboBox::activated, this, [this] { cbAuthenticationChange(); });
    connect(sbLockedAuthType, &QToolButton::clicked, this, [this] { sbLockedAuthTypeClick(); });
    connect(edLogin, &QLineEdit::editingFinished, this, [this] { edLoginExit(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormSQLServerLogin::showEvent(QShowEvent *event)
{
    // Only the first show loads the values; showing the window again keeps what was entered.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void TFormSQLServerLogin::FormShow()
{
    cbServerName->setEditText(m_collector.GetUserDirectory());
    cbDatabase->setEditText(ActiveSQLUserDBName());
    const bool windows = m_collector.GetSQLServerAuthenticationType() == kWindowsAuthentication;
    cbAuthentication->setCurrentIndex(windows ? 0 : 1);
    if (!windows)
        chkbRememberPassword->setChecked(m_collector.GetSQLServerSavePassword());
    // The operating-system account stands for the Windows account.
    const QString domain = qEnvironmentVariable("USERDOMAIN");
    const QString user = qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
    // With the domain OFFICE and the user clerk this gives OFFICE\clerk, without a domain just
    // clerk. It is for display only and is not saved as the log-in name.
    m_windowsAccount = domain.isEmpty() ? user : domain + QLatin1Char('\\') + user;
    m_login = m_collector.GetSQLServerLoginName();
    // With Windows authentication the box is still unchecked at this point, so a stored password
    // is fetched only for a server log-in that is to be remembered.
    m_password = chkbRememberPassword->isChecked() ? m_collector.GetSQLServerPassword() : QString();
    UpdateForm();
}

// Rewrites both edit fields from the members, so a log-in name typed by the user must have reached
// m_login before (see edLoginExit). For Windows authentication the account is shown greyed and the
// password row is hidden.
void TFormSQLServerLogin::UpdateForm()
{
    const bool server = cbAuthentication->currentIndex() == 1;
    Label2->setEnabled(server);
    edLogin->setEnabled(server);
    Label1->setVisible(server);
    edPassword->setVisible(server);
    chkbRememberPassword->setVisible(server);
    edLogin->setText(server ? m_login : m_windowsAccount);
    edPassword->setText(server ? m_password : QString());
}

void TFormSQLServerLogin::cbAuthenticationChange()
{
    // A change of type drops the password and the wish to remember it, while m_login stays and
    // reappears when the user returns to server authentication.
    m_password.clear();
    chkbRememberPassword->setChecked(false);
    UpdateForm();
}

void TFormSQLServerLogin::sbLockedAuthTypeClick()
{
    cbAuthentication->setEnabled(!sbLockedAuthType->isChecked());
    UpdateForm();
}

void TFormSQLServerLogin::edLoginExit()
{
    // With Windows authentication the field shows the Windows account, which must not replace the
    // server log-in name.
    if (cbAuthentication->currentIndex() == 1)
        m_login = edLogin->text();
}

// Windows authentication leaves the collector's log-in name and passwords as they are. For a
// server log-in the typed password always becomes the session text, which LoginOf uses, but
// becomes the stored password only with the box checked.
void TFormSQLServerLogin::SaveValues()
{
    if (cbAuthentication->currentIndex() == 0) {
        m_collector.SetSQLServerAuthenticationType(kWindowsAuthentication);
    } else {
        m_collector.SetSQLServerAuthenticationType(kServerAuthentication);
        m_collector.SetSQLServerLoginName(edLogin->text());
        m_collector.SetSessionText(edPassword->text());
        if (chkbRememberPassword->isChecked())
            m_collector.SetSQLServerPassword(edPassword->text());
    }
    m_collector.SetSQLServerSavePassword(chkbRememberPassword->isChecked());
}

// Takes the session text, not the stored password, so SaveValues must have run first for a newly
// typed password to count.
TPgLogin TFormSQLServerLogin::LoginOf(ICollector &collector)
{
    TPgLogin login;
    if (collector.GetSQLServerAuthenticationType() == kServerAuthentication) {
        login.User = collector.GetSQLServerLoginName();
        login.Password = collector.GetSessionText();
    }
    return login;
}

// LoginOf reads from the collector, so the values shown have to be written there for the trial.
// The four stored settings are noted before and put back after it, whether it succeeded or not;
// the message for a failure comes in between.
bool TFormSQLServerLogin::TestSQLConnection()
{
    const int authentication = m_collector.GetSQLServerAuthenticationType();
    const QString login = m_collector.GetSQLServerLoginName();
    const QString password = m_collector.GetSQLServerPassword();
    const bool save = m_collector.GetSQLServerSavePassword();
    SaveValues();
    const bool ok = m_test(cbServerName->currentText(), cbDatabase->currentText(), LoginOf(m_collector));
    if (!ok)
        MessageDlgCaption(ResourceString("Error"), kLoginError, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    m_collector.SetSQLServerAuthenticationType(authentication);
    m_collector.SetSQLServerLoginName(login);
    if (m_collector.GetSQLServerPassword() != password)
        m_collector.SetSQLServerPassword(password);
    m_collector.SetSQLServerSavePassword(save);
    return ok;
}

void TFormSQLServerLogin::OKBtnClick()
{
    edLoginExit();
    if (!TestSQLConnection())
        return;
    // The test has put the former values back, so the accepted ones are written a second time.
    // After a failed test the window stays open with its entries.
    SaveValues();
    accept();
}

// The empty test makes the constructor choose openTest. On Cancel login is left untouched.
bool LogonToSQLServer(ICollector &collector, TPgLogin &login, QWidget *parent)
{
    TFormSQLServerLogin dialog(collector, {}, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    login = TFormSQLServerLogin::LoginOf(collector);
    return true;
}

} // namespace kv
