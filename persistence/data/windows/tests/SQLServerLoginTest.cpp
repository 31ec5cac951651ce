// The server log-in dialog offscreen, with a scripted log-in test and prompt port, and the server
// flavour's data selection with a scripted input box. The collector works on a temporary registry.
#include "persistence/data/SQLServerSelection.h"
#include "persistence/data/windows/FrmSQLServerLogin.h"

#include "persistence/collector/Collector.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/settings/SecretKeys.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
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

} // namespace
