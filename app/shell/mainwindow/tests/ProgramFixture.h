#pragma once
// The main program started in the test process on empty per-user folders (data, settings,
// registry, runtime folder and program INI of its own), with the log-in dialog and the code
// question scripted and every box recorded.
#include "app/shell/SupportCodes.h"
#include "app/shell/UserLogOn.h"
#include "app/shell/mainwindow/MainForm.h"
#include "app/shell/mainwindow/MainProgram.h"
#include "domain/drawings/DrawingLists.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/planning/Instructions.h"
#include "domain/planning/Sheets.h"
#include "domain/planning/Teams.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "domain/users/Users.h"
#include "domain/quality/SampleCalcs.h"
#include "persistence/collector/Collector.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/mappers/SyncFolders.h"
#include "persistence/mappers/TableMappers.h"
#include "persistence/settings/PasswordDigest.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdio>

namespace kv::test {

inline const QString kPassword = QStringLiteral("Road-Test-Pw");

class TProgramFixture : public testing::Test {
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
        // The previous case's reset took the lists the libraries registered when they were loaded.
        RegisterUserList();
        RegisterLevelList();
        RegisterDefaultCustomer();
        RegisterTimeStandardLists();
        RegisterSheetLists();
        RegisterStaffLists();
        RegisterInstructionList();
        RegisterDrawingLists();
        RegisterSyncFolderList();
        // The hygienic room types' list factory, which the previous case's reset took as well.
        RegisterSampleCalc();
        RegisterTableMappers();
        SetPromptPort(&prompt);
        // The password's key stretching is the program's slowest step by design (two derivations
        // per first start, seconds in the sanitizer build); the digest records its count, so the
        // cases check the same log-on with one round.
        TUserIDAndPasswordForm::SetPasswordIterations(1);
    }
    void TearDown() override
    {
        TUserIDAndPasswordForm::SetPasswordIterations(TPasswordDigest::DefaultIterations);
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
        program.MakeDrawingModule = makeDrawingModule;
        program.MakeRoomInformation = makeRoomInformation;
        program.OnMainFormCreated = [this](TMainForm &Form) {
            if (installDoors)
                installDoors(Form);
            Form.LogOnModalRunner = [this](TUserIDAndPasswordForm &Dialog) {
                // A loop that keeps asking is a failure, not a hang.
                if (++logOnDialogs > 3)
                    return TModalResult::mrCancel;
                // Shown and hidden again: what the dialog does when it appears runs as in a real start.
                Dialog.show();
                Dialog.hide();
                Dialog.UserIDEdit()->setText(QStringLiteral("9999"));
                Dialog.PasswordEdit()->setText(typedPassword ? typedPassword() : kPassword);
                return TModalResult::mrOk;
            };
            Form.LogOnInputQuery = [this](const QString &, const QString &, QString &Value) {
                ++codeQuestions;
                Value = todaysCode ? todaysCode()
                                   : QString::number(*TSupportCodes::Code(TSupportCodePurpose::scFirstUser, QDate::currentDate()));
                return true;
            };
        };
        program.Loop = [&] {
            TMainForm &form = *program.Form();
            // The expectation below says what went wrong when the wait runs out.
            static_cast<void>(QTest::qWaitFor(
                [&] { return form.TreeModel()->Root() != nullptr || form.GetShuttingDown(); }, 60000));
            EXPECT_NE(form.TreeModel()->Root(), nullptr)
                << "shutting down: " << form.GetShuttingDown() << " dialogs: " << logOnDialogs
                << " user: " << (TUserList::GetActiveUser() != nullptr) << "\n" << boxes().toStdString();
            if (form.TreeModel()->Root())
                Inside(form);
            if (QAction *exit = exitByMenu ? form.MenuAction(QStringLiteral("miExit")) : nullptr)
                exit->trigger();
            else
                form.close();
            EXPECT_FALSE(form.isVisible());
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
    // Every box shown so far, for failure messages.
    QString boxes() const
    {
        QString all;
        for (const TPrompt &p : prompt.Shown)
            all += p.Caption + QStringLiteral(": ") + p.Text + QLatin1Char('\n');
        return all;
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
    // What the scripted user types: the password of the log-on dialog and today's code (kPassword
    // and the code computed here when empty); exitByMenu ends the start by the Files menu's Exit.
    std::function<QString()> typedPassword;
    std::function<QString()> todaysCode;
    bool exitByMenu = false;
    // Installs doors on the window as the program does, before its first activation.
    std::function<void(TMainForm &)> installDoors;
    // The drawing module the program makes before its main window (none when empty).
    std::function<std::unique_ptr<QObject>()> makeDrawingModule;
    // The windows the program makes after its main window (none when empty).
    std::function<void(TMainForm &)> makeRoomInformation;
};

} // namespace kv::test
