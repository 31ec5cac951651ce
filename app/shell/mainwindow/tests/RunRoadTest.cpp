// The program's road on empty per-user folders, with scripted answers: the first start creates the
// user and customer databases, asks for the day's code and logs on the default user; a second
// start meanwhile is refused; closing logs off and frees the lock; a later start asks nothing.
#include "app/shell/SupportCodes.h"
#include "app/shell/mainwindow/MainForm.h"
#include "app/shell/mainwindow/MainProgram.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/mappers/TableMappers.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

const QString kPassword = QStringLiteral("Road-Test-Pw");

class RunRoad : public testing::Test {
protected:
    void SetUp() override
    {
        QFile ini(dir.filePath(QStringLiteral("ZVR.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Installation]\nDefaultPassword=" + kPassword.toUtf8() + "\n");
        ini.close();
        SetProgramIniFileName(ini.fileName());
        TRegistry machine;
        machine.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(machine.OpenKey(TSupportCodes::SecretKey(), true));
        machine.WriteString(TSupportCodes::SecretValue(), QStringLiteral("00112233445566778899aabbccddeeff"));
        RegisterTableMappers();
        SetPromptPort(&prompt);
    }
    void TearDown() override
    {
        SetPromptPort(nullptr);
        TCollectorFactory::FreeCollector();
        SetProgramIniFileName(QString());
        ResetProcessState();
    }
    QString dataFolder() const { return dir.filePath(QStringLiteral("data/Kalvora")); }

    // One start of the program; Inside runs while the main window shows its tree.
    int start(const std::function<void(TMainForm &)> &Inside)
    {
        TStartupParts parts;
        parts.InstallPorts = false;
        parts.InstanceWaitMs = parts.SplashWaitMs = parts.RepairWaitMs = 0;
        parts.RuntimeFolder = dir.filePath(QStringLiteral("run"));
        QDir().mkpath(parts.RuntimeFolder);
        TMainProgram program(parts);
        program.OnMainFormCreated = [this](TMainForm &Form) {
            Form.LogOnModalRunner = [this](TUserIDAndPasswordForm &Dialog) {
                // A loop that keeps asking is a failure, not a hang.
                if (++logOnDialogs > 3)
                    return TModalResult::mrCancel;
                // Shown and hidden again: what the dialog does when it appears runs as in a real start.
                Dialog.show();
                Dialog.hide();
                Dialog.UserIDEdit()->setText(QStringLiteral("9999"));
                Dialog.PasswordEdit()->setText(kPassword);
                return TModalResult::mrOk;
            };
            Form.LogOnInputQuery = [this](const QString &, const QString &, QString &Value) {
                ++codeQuestions;
                Value = QString::number(*TSupportCodes::Code(TSupportCodePurpose::scFirstUser, QDate::currentDate()));
                return true;
            };
        };
        program.Loop = [&] {
            TMainForm &form = *program.Form();
            QTest::qWaitFor([&] { return form.TreeModel()->Root() != nullptr || form.GetShuttingDown(); }, 60000);
            EXPECT_NE(form.TreeModel()->Root(), nullptr);
            if (form.TreeModel()->Root())
                Inside(form);
            form.close();
            EXPECT_EQ(form.StatusPanelText(4), QStringLiteral("Shutting Down..."));
            EXPECT_FALSE(form.StatusbarTimer()->isActive());
            EXPECT_FALSE(form.LoadNodeDataTimer()->isActive());
            EXPECT_FALSE(form.AccumulatedSumsTimer()->isActive());
            EXPECT_EQ(form.TreeModel()->Root(), nullptr);
            EXPECT_EQ(TUserList::GetActiveUser(), nullptr);
            return 0;
        };
        const int code = RunStartup(parts);
        EXPECT_FALSE(parts.AlreadyRunning);
        return code;
    }
    bool shown(const QString &Text) const
    {
        for (const TPrompt &p : prompt.Shown)
            if (p.Text.contains(Text) || p.Caption.contains(Text))
                return true;
        return false;
    }
    static bool userOnly(const QString &Folder)
    {
        using P = QFileDevice;
        const P::Permissions p = QFileInfo(Folder).permissions();
        const P::Permissions others = P::ReadGroup | P::WriteGroup | P::ExeGroup | P::ReadOther | P::WriteOther | P::ExeOther;
        const P::Permissions owner = P::ReadOwner | P::WriteOwner | P::ExeOwner;
        return (p & others) == 0 && (p & owner) == owner;
    }
    int onlineFlag()
    {
        TSqliteConnection users(QStringLiteral("RoadCheck"));
        users.Open(QDir(dataFolder()).filePath(QStringLiteral("UserDB")));
        TSqliteStatement s(users, QStringLiteral("SELECT \"Online\" FROM \"Users\" WHERE \"UserID\" = 9999"));
        return s.Step() ? int(s.ColumnInt64(0)) : -1;
    }

    QTemporaryDir dir;
    TEnvironmentGuard data{"XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data")))};
    TEnvironmentGuard config{"XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config")))};
    TEnvironmentGuard runtime{"XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("run")))};
    TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machine{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    TScriptedPrompt prompt;
    int logOnDialogs = 0;
    int codeQuestions = 0;
};

TEST_F(RunRoad, FirstStartCreatesTheDatabasesAndLogsOnTheDefaultUserALaterStartAsksNothing)
{
    prompt.DefaultResult = TModalResult::mrOk;
    const QString userDB = QDir(dataFolder()).filePath(QStringLiteral("UserDB"));
    const QString customerDB = QDir(dataFolder()).filePath(QStringLiteral("Data"));
    const int code = start([&](TMainForm &Form) {
        const TLevelTreeModel::TNode *root = Form.TreeModel()->Root();
        EXPECT_EQ(root->Text, customerDB);
        EXPECT_TRUE(root->Children.empty());
        ASSERT_NE(TUserList::GetActiveUser(), nullptr);
        EXPECT_EQ(TUserList::GetActiveUser()->GetID(), 9999);
        EXPECT_EQ(onlineFlag(), 1);
        // A second start meanwhile is refused.
        TStartupParts second;
        second.InstallPorts = false;
        second.InstanceWaitMs = 0;
        second.RuntimeFolder = dir.filePath(QStringLiteral("run"));
        bool looped = false;
        second.RunLoop = [&looped] {
            looped = true;
            return 0;
        };
        EXPECT_EQ(RunStartup(second), 0);
        EXPECT_TRUE(second.AlreadyRunning);
        EXPECT_FALSE(looped);
        EXPECT_TRUE(shown(QStringLiteral("The program is already running.")));
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(codeQuestions, 1);
    EXPECT_EQ(logOnDialogs, 1);
    EXPECT_TRUE(shown(QStringLiteral("The user database has no users.")));
    EXPECT_TRUE(shown(QStringLiteral("New User-db")));
    for (const auto &[folder, info] : {std::pair{userDB, QStringLiteral("KVUSER.ini")}, std::pair{customerDB, QStringLiteral("KVDB.ini")}}) {
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(info))) << folder.toStdString();
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(TSqliteConnection::TablesFileName()))) << folder.toStdString();
        EXPECT_TRUE(userOnly(folder)) << folder.toStdString();
    }
    EXPECT_TRUE(userOnly(dataFolder()));
    EXPECT_EQ(onlineFlag(), 0);
    EXPECT_EQ(TCollectorFactory::Existing(), nullptr);
    TSingleInstance after(dir.filePath(QStringLiteral("run")));
    EXPECT_TRUE(after.TryLock());
    after.Release();

    // A later start asks for no code and shows no notice.
    prompt.Shown.clear();
    codeQuestions = 0;
    EXPECT_EQ(start([&](TMainForm &Form) {
                  EXPECT_EQ(Form.TreeModel()->Root()->Text, customerDB);
                  EXPECT_NE(TUserList::GetActiveUser(), nullptr);
              }),
              0);
    EXPECT_EQ(codeQuestions, 0);
    EXPECT_FALSE(shown(QStringLiteral("New User-db")));
    EXPECT_FALSE(shown(QStringLiteral("The user database has no users.")));
}

} // namespace
} // namespace kv::test
