// The server log-in dialog offscreen, with a scripted log-in test and prompt port, and the server
// flavour's data selection with a scripted input box. The collector works on a temporary registry.
#include "persistence/data/SQLServerSelection.h"
#include "persistence/data/windows/FrmConnectionProperties.h"
#include "persistence/data/windows/FrmSQLServerLogin.h"

#include "persistence/collector/Collector.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/settings/DecryptEncrypt.h"
#include "persistence/settings/SecretKeys.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kv;
using kv::test::TEnvironmentGuard;

namespace {

class WidgetsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[12] = "logintests";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};
const auto *const g_env = ::testing::AddGlobalTestEnvironment(new WidgetsEnvironment);

class SQLServerLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPromptPort(&prompt);
        TCollectorRegistry::WriteString(regkeys::Base, kStoredSecretKeyName, QStringLiteral("4711"), true);
        TCollectorRegistry::WriteInteger(regkeys::Base, QStringLiteral("DatabaseConnectionType"),
                                         int(TConnectionType::ctSQLServer), true);
        TCollectorRegistry::WriteString(regkeys::Base, QStringLiteral("MachineName"), QStringLiteral("db.example:5432"), true);
        collector = TCollectorFactory::GetCollector();
        collector->SetSQLServerAuthenticationType(2);
        collector->SetSQLServerLoginName(QStringLiteral("planner"));
        collector->SetSQLServerSavePassword(true);
        collector->SetSQLServerPassword(QStringLiteral("old"));
    }
    void TearDown() override
    {
        TCollectorFactory::FreeCollector();
        SetPromptPort(nullptr);
    }

    QTemporaryDir root;
    TEnvironmentGuard userHive{"KALVORA_REGISTRY_USER", QFile::encodeName(root.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machineHive{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(root.filePath(QStringLiteral("machine.json")))};
    TEnvironmentGuard logDir{"KALVORA_DBLOG_DIR", QFile::encodeName(root.filePath(QStringLiteral("dblog")))};
    TScriptedPrompt prompt;
    ICollector *collector = nullptr;
    QStringList tried; // the passwords the log-in test saw
};

TEST_F(SQLServerLoginTest, AWrongPasswordShowsLoginErrorKeepsTheDialogOpenAndTheStoredValues)
{
    TFormSQLServerLogin dialog(*collector, [this](const QString &server, const QString &, const TPgLogin &login) {
        tried << login.Password;
        return server == QLatin1String("db.example:5432") && login.User == QLatin1String("planner")
            && login.Password == QLatin1String("right;=");
    });
    dialog.show();
    EXPECT_EQ(dialog.edLogin->text(), QStringLiteral("planner"));
    EXPECT_EQ(dialog.edPassword->text(), QStringLiteral("old")); // remembered
    dialog.edPassword->setText(QStringLiteral("wrong"));
    dialog.OKBtn->click();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Error"));
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(QStringLiteral("Login Error\n\r")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(collector->GetSQLServerLoginName(), QStringLiteral("planner"));
    EXPECT_EQ(collector->GetSQLServerPassword(), QStringLiteral("old"));

    dialog.edPassword->setText(QStringLiteral("right;="));
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(tried, (QStringList{QStringLiteral("wrong"), QStringLiteral("right;=")}));
    EXPECT_EQ(collector->GetSessionText(), QStringLiteral("right;="));
    EXPECT_EQ(collector->GetSQLServerPassword(), QStringLiteral("right;=")); // Remember Password is on
    const TPgLogin login = TFormSQLServerLogin::LoginOf(*collector);
    EXPECT_EQ(login.User, QStringLiteral("planner"));
    EXPECT_EQ(login.Password, QStringLiteral("right;="));
}

TEST_F(SQLServerLoginTest, SwitchingAuthenticationClearsThePasswordAndRememberPassword)
{
    TFormSQLServerLogin dialog(*collector, [](const QString &, const QString &, const TPgLogin &) { return true; });
    dialog.show();
    EXPECT_FALSE(dialog.cbAuthentication->isEnabled()); // locked until the button is released
    dialog.sbLockedAuthType->click();
    ASSERT_TRUE(dialog.cbAuthentication->isEnabled());
    ASSERT_TRUE(dialog.chkbRememberPassword->isChecked());

    dialog.cbAuthentication->setCurrentIndex(0);
    emit dialog.cbAuthentication->activated(0);
    EXPECT_TRUE(dialog.edPassword->isHidden());
    EXPECT_FALSE(dialog.edLogin->isEnabled());
    dialog.cbAuthentication->setCurrentIndex(1);
    emit dialog.cbAuthentication->activated(1);
    EXPECT_TRUE(dialog.edPassword->text().isEmpty());
    EXPECT_FALSE(dialog.chkbRememberPassword->isChecked());
    EXPECT_EQ(dialog.edLogin->text(), QStringLiteral("planner"));

    // OK with Remember Password off leaves the stored password alone.
    dialog.edPassword->setText(QStringLiteral("typed"));
    dialog.OKBtn->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(collector->GetSQLServerPassword(), QStringLiteral("old"));
    EXPECT_FALSE(collector->GetSQLServerSavePassword());
    EXPECT_EQ(collector->GetSessionText(), QStringLiteral("typed"));
}

TEST_F(SQLServerLoginTest, WithoutTheServerExplorerTheDatabaseBoxCannotBeLeftEmpty)
{
    struct Answer {
        bool ok;
        QString text;
    };
    QList<Answer> answers{{false, {}}, {true, {}}, {true, QStringLiteral("Customers")}};
    QStringList captions;
    TSQLSelection selection(*collector, [&](const QString &caption, const QString &, QString &value) {
        captions << caption;
        const Answer a = answers.takeFirst();
        if (a.ok)
            value = a.text;
        return a.ok;
    });
    EXPECT_EQ(selection.SelectData(QString()), QStringLiteral("Customers"));
    EXPECT_EQ(captions, QStringList(3, QStringLiteral("Database name")));

    // Cancelling the server box keeps the current server.
    answers = {{false, {}}};
    EXPECT_EQ(selection.SelectUser(QStringLiteral("ignored")), collector->GetUserPath());
    answers = {{true, {}}, {true, QStringLiteral("other:5433")}};
    EXPECT_EQ(selection.SelectUser(QString()), QStringLiteral("other:5433"));
}

TEST(ConnectionStringTest, ItemsSplitJoinAndChangeByName)
{
    struct Case {
        QString text;
        QStringList items;
        QString joined;
    };
    const QList<Case> cases{
        {QStringLiteral("A=1;B=2"), {QStringLiteral("A=1"), QStringLiteral("B=2")}, QStringLiteral("A=1;B=2;")},
        {QStringLiteral("A=1;;B=\"x;y\";"), {QStringLiteral("A=1"), QString(), QStringLiteral("B=\"x"), QStringLiteral("y\"")},
         QStringLiteral("A=1;;B=\"x;y\";")},
        {QString(), {}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const TConnectionString s(c.text);
        EXPECT_EQ(s.Items(), c.items);
        EXPECT_EQ(s.GetText(), c.joined);
    }
    TConnectionString s(QStringLiteral("Data Source=db;User ID=planner"));
    EXPECT_EQ(s.GetAttribute(QStringLiteral("user id")).toString(), QStringLiteral("planner"));
    EXPECT_TRUE(s.GetAttribute(QStringLiteral("Missing")).toString().isEmpty());
    s.SetAttribute(QStringLiteral("Extended Properties"), QStringLiteral("/srv/changes"));
    s.SetAttribute(QStringLiteral("User ID"), QStringLiteral("other"));
    EXPECT_EQ(s.GetText(), QStringLiteral("Data Source=db;User ID=other;Extended Properties=/srv/changes;"));
    s.SetAttribute(QStringLiteral("Data Source"), QString());
    EXPECT_EQ(s.GetText(), QStringLiteral("User ID=other;Extended Properties=/srv/changes;"));
}

QString storedConnectionString(const QString &server)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\ServerInfo\\") + server)
        || !reg.ValueExists(QStringLiteral("ConnectionString")))
        return {};
    return TEncryption::Decryption(reg.ReadString(QStringLiteral("ConnectionString")), QStringLiteral("4711"));
}

TEST_F(SQLServerLoginTest, ConnectionStringsNameTheLogInButNeverThePassword)
{
    collector->SetSessionText(QStringLiteral("secret;="));
    const QString text = TSQLSelector::GetConnectionString(QStringLiteral("db.example:5432"), true);
    EXPECT_EQ(text, QStringLiteral("User ID=planner;Data Source=db.example:5432;Ole DB Services=0;Application Name=Kalvora;"));
    EXPECT_EQ(storedConnectionString(QStringLiteral("db.example:5432")), text);
    // A password handed in is dropped before the value is stored.
    TSQLSelector::SetConnectionString(QStringLiteral("db.example:5432"), QStringLiteral("User ID=a;Password=secret;"));
    EXPECT_EQ(storedConnectionString(QStringLiteral("db.example:5432")), QStringLiteral("User ID=a;"));

    collector->SetSQLServerAuthenticationType(1);
    EXPECT_EQ(TSQLSelector::GetConnectionString(QStringLiteral("db"), false),
              QStringLiteral("Persist Security Info=False;User ID=\"\";Integrated Security=SSPI;Data Source=db;"
                             "Application Name=Kalvora;"));
    collector->SetSQLServerAuthenticationType(0);
    EXPECT_TRUE(TSQLSelector::GetConnectionString(QStringLiteral("db"), false).isEmpty());
    // Without the installation's key nothing is kept.
    TCollectorRegistry::WriteString(regkeys::Base, kStoredSecretKeyName, QString(), true);
    collector->SetSQLServerAuthenticationType(2);
    TSQLSelector::GetConnectionString(QStringLiteral("db"), false);
    TCollectorRegistry::WriteString(regkeys::Base, kStoredSecretKeyName, QStringLiteral("4711"), true);
    EXPECT_TRUE(storedConnectionString(QStringLiteral("db")).isEmpty());
}

TEST_F(SQLServerLoginTest, ServerNamesComeFromTheRegistryOrTheServerBox)
{
    QStringList captions;
    QString answer;
    const TInputQuery ask = [&](const QString &caption, const QString &, QString &value) {
        captions << caption;
        value = answer;
        return true;
    };
    EXPECT_TRUE(TSQLSelector::GetServers(ask).isEmpty()); // an empty answer adds nothing
    EXPECT_EQ(captions, QStringList{QStringLiteral("Server name")});
    answer = QStringLiteral("db.example:5432");
    EXPECT_EQ(TSQLSelector::GetServers(ask), QStringList{answer});
    // Now known: asked no more.
    TSQLSelector::SetChangePath(QStringLiteral("other"), QStringLiteral("Scripts"));
    QStringList known = TSQLSelector::GetServers(ask);
    known.sort();
    EXPECT_EQ(known, (QStringList{QStringLiteral("db.example:5432"), QStringLiteral("other")}));
    EXPECT_EQ(captions.size(), 2);
}

TEST_F(SQLServerLoginTest, ConnectionPropertiesStoreAChangedChangeFolderAndTellToRestart)
{
    const QString server = QStringLiteral("db.example:5432");
    TSQLSelector::SetChangePath(server, QStringLiteral("/srv/old"));
    QString shownFolder, shownConnection;
    const TConnectionDialog dialog = [&](const QString &, TConnectionString &connection) {
        TFormConnectionProperties form(server, connection);
        shownFolder = form.edChangePath->text();
        shownConnection = form.mmProperties->toPlainText();
        form.edChangePath->setText(QStringLiteral("/srv/new"));
        connection = form.Connection();
        return true;
    };
    ASSERT_TRUE(TSQLSelector::ConnectionPorerties(server, dialog));
    EXPECT_EQ(shownFolder, QStringLiteral("/srv/old"));
    EXPECT_FALSE(shownConnection.contains(QStringLiteral("Extended Properties")));
    EXPECT_EQ(TSQLSelector::GetChangePath(server), QStringLiteral("/srv/new"));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Information"));
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("For the change to take effect the program must be restarted"));
    EXPECT_FALSE(storedConnectionString(server).contains(QStringLiteral("Extended Properties")));

    // Unchanged, or cancelled: no box, nothing changed.
    ASSERT_TRUE(TSQLSelector::ConnectionPorerties(server, [](const QString &, TConnectionString &) { return true; }));
    EXPECT_FALSE(TSQLSelector::ConnectionPorerties(server, [](const QString &, TConnectionString &c) {
        c.SetAttribute(QStringLiteral("Extended Properties"), QStringLiteral("/elsewhere"));
        return false;
    }));
    EXPECT_EQ(TSQLSelector::GetChangePath(server), QStringLiteral("/srv/new"));
    EXPECT_EQ(prompt.Shown.size(), 1);
}

TEST_F(SQLServerLoginTest, TheCollectorAsksThroughTheServerWindowsWhenNoSelectionIsRegistered)
{
    QStringList captions;
    TCollector::SetTextQuery([&](const QString &caption, const QString &, QString &value) {
        captions << caption;
        value = QStringLiteral("other:5433");
        return true;
    });
    EXPECT_TRUE(collector->SelectUserDatabase());
    EXPECT_EQ(captions, QStringList{QStringLiteral("Server name")});
    EXPECT_EQ(collector->GetUserDirectory(), QStringLiteral("other:5433"));
    TCollector::SetTextQuery({});
}

} // namespace
