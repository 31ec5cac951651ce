// The start-up sequence in-process: temporary registry, INI and runtime roots, scripted prompts, a
// second live process holding the lock, and a fake launcher for what runs after the loop.
#include "app/shell/Startup.h"

#include "app/shell/StdFunctions.h"
#include "domain/core/ProcessVariables.h"
#include "domain/helpers/ProgramSwitches.h"
#include "platform/ini/IniFiles.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Replaces everything around the start-up sequence with recorders: modules, windows and loop
// append their names to order, and programs that would be launched land in started. A test sets
// the INI or registry, calls RunStartup(parts) and reads the lists. The same parts object may be
// run several times within a test, but the lists then keep growing until they are cleared.
class Startup : public testing::Test {
protected:
    void SetUp() override
    {
        // The file does not exist yet, so a test that writes nothing runs on the defaults of all
        // switches.
        SetProgramIniFileName(dir.filePath(QStringLiteral("Kalvora.ini")));
        ResetProgramSwitchCaches();
        SetPromptPort(&prompts);
        StdFunctions().SetLauncher([this](const QString &Program, const QStringList &Arguments) {
            started.append({Program, Arguments});
            return true;
        });
        // The folder of the instance lock. startHolder() passes the path of Kalvora.lock in this
        // same directory to the second process, so both sides compete for one file.
        parts.RuntimeFolder = dir.path();
        parts.InstallPorts = false;
        parts.NoBlendInAndOut = true;
        // No waiting, so a lock held by another process is reported at once.
        parts.InstanceWaitMs = parts.SplashWaitMs = parts.RepairWaitMs = 0;
        parts.CreateDataModules = [this] { order << QStringLiteral("modules"); };
        // The name is captured by value, because these functions run long after the loop variable
        // has moved on.
        for (const char *name : {"drawing module", "main window", "room information"})
            parts.Windows.push_back([this, name] { order << QString::fromLatin1(name); });
        parts.RunLoop = [this] {
            order << QStringLiteral("loop");
            // Most tests leave this unset, and calling an empty std::function would throw.
            if (duringLoop)
                duringLoop();
            return 0;
        };
    }
    void TearDown() override
    {
        // Some tests end while the second process is alive. It is killed and waited for, so that
        // it no longer holds the lock file when the temporary directory is removed.
        if (holder.state() != QProcess::NotRunning) {
            holder.kill();
            holder.waitForFinished();
        }
        StdFunctions().SetLauncher({});
        SetPromptPort(nullptr);
        SetProgramIniFileName(QString());
        ResetProgramSwitchCaches();
        // These are process-wide. A flag left set would make the next test's RunStartup launch a
        // program after its loop.
        RestartAfterShutDown = RepairDBAfterShutDown = false;
        RepairDBPath.clear();
    }
    void writeIni(const QString &Section, const QString &Key, const QString &Value)
    {
        WriteProgramIniString(QString(), Section, Key, Value);
    }
    QString readIni(const QString &Section, const QString &Key)
    {
        return TMemIniFile(ProgramIniFileName()).ReadString(Section, Key, QStringLiteral("<none>"));
    }
    void startHolder()
    {
        holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/shell_lock_holder"),
                     {dir.filePath(QStringLiteral("Kalvora.lock"))});
        // The helper program prints "locked" once it holds the lock. Going on before that would be
        // a race, in which RunStartup could take the lock first.
        ASSERT_TRUE(holder.waitForReadyRead(10000));
        ASSERT_EQ(holder.readAll().trimmed(), QByteArray("locked"));
    }
    bool warned() const
    {
        // Caption, type and full text all have to fit, so another warning does not count.
        for (const TPrompt &p : prompts.Shown)
            if (p.Caption == QStringLiteral("Warning") && p.Type == TMsgDlgType::mtWarning
                && p.Text == QStringLiteral("The program is already running.\r\nIt is only possible to run the program in one instance."))
                return true;
        return false;
    }

    // Has to stay before the two guards, because their initialisers already build paths from it.
    QTemporaryDir dir;
    TEnvironmentGuard userRoot{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machineRoot{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    TScriptedPrompt prompts;
    TStartupParts parts;
    QStringList order;
    std::function<void()> duringLoop;
    QList<std::pair<QString, QStringList>> started;
    QProcess holder;
};

TEST_F(Startup, ALiveSecondProcessKeepsTheProgramFromStartingUnlessMultipleRunsAreAccepted)
{
    startHolder();
    // A refused start is no error for the caller: the result is 0, and AlreadyRunning tells what
    // happened.
    EXPECT_EQ(RunStartup(parts), 0);
    EXPECT_TRUE(parts.AlreadyRunning);
    EXPECT_TRUE(warned());
    EXPECT_TRUE(order.isEmpty()); // no module, no window, no loop
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TStartupForm *>(widget), nullptr);

    // The second process still holds the lock, so from here on only this switch lets the program
    // start.
    writeIni(QStringLiteral("General"), QStringLiteral("AcceptMultipleRuns"), QStringLiteral("1"));
    prompts.Shown.clear();
    RunStartup(parts);
    EXPECT_FALSE(parts.AlreadyRunning);
    EXPECT_FALSE(warned());
    EXPECT_EQ(order, QStringList({"modules", "drawing module", "main window", "room information", "loop"}));
    // The four entries before the loop are one for the modules and three for the windows, and the
    // gauge ends at the same number.
    EXPECT_EQ(parts.GaugeAtEnd, 4);

    // A holder that was killed leaves a lock that no longer counts.
    writeIni(QStringLiteral("General"), QStringLiteral("AcceptMultipleRuns"), QStringLiteral("0"));
    holder.kill();
    holder.waitForFinished();
    // The lock file is still there after the kill, so what counts is whether its holder lives and
    // not whether the file exists.
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Kalvora.lock"))));
    order.clear();
    RunStartup(parts);
    EXPECT_FALSE(parts.AlreadyRunning);
    // Five entries are one complete run: modules, three windows and the loop.
    EXPECT_EQ(order.size(), 5);
}

TEST_F(Startup, EngineMinimumsAndThePendingLanguage)
{
    {
        TRegistry machine;
        machine.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(machine.OpenKey(QStringLiteral("\\Software\\Borland\\Database Engine\\Settings\\SYSTEM\\INIT"), true));
        // One value of each sort: 300 is high enough and stays, 48 is too low and is raised to
        // 1024, "lots" is no number and becomes 16384. LOCAL SHARE, MEMSIZE and SHAREDMEMSIZE are
        // left out and have to be created.
        machine.WriteString(QStringLiteral("MAXFILEHANDLES"), QStringLiteral("300"));
        machine.WriteString(QStringLiteral("MINBUFSIZE"), QStringLiteral("48"));
        machine.WriteString(QStringLiteral("MAXBUFSIZE"), QStringLiteral("lots"));
        TRegistry user;
        ASSERT_TRUE(user.OpenKey(QStringLiteral("\\Software\\Brinlow\\Kalvora\\Settings"), true));
        user.WriteString(QStringLiteral("Language"), QStringLiteral("7"));
    }
    RunStartup(parts);
    {
        TRegistry machine;
        machine.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(machine.OpenKeyReadOnly(QStringLiteral("\\Software\\Borland\\Database Engine\\Settings\\SYSTEM\\INIT")));
        EXPECT_EQ(machine.ReadString(QStringLiteral("LOCAL SHARE")), QStringLiteral("TRUE"));
        EXPECT_EQ(machine.ReadString(QStringLiteral("MAXFILEHANDLES")), QStringLiteral("300"));
        EXPECT_EQ(machine.ReadString(QStringLiteral("MINBUFSIZE")), QStringLiteral("1024"));
        EXPECT_EQ(machine.ReadString(QStringLiteral("MAXBUFSIZE")), QStringLiteral("16384"));
        EXPECT_EQ(machine.ReadString(QStringLiteral("MEMSIZE")), QStringLiteral("32"));
        EXPECT_EQ(machine.ReadString(QStringLiteral("SHAREDMEMSIZE")), QStringLiteral("16384"));
    }
    // The pending language moves from the registry to the INI. The registry value then goes to 0,
    // which stands for none pending, so the next start does not apply it again over a later
    // choice.
    EXPECT_EQ(readIni(QStringLiteral("Multilizer"), QStringLiteral("Locale")), QStringLiteral("7"));
    TRegistry user;
    ASSERT_TRUE(user.OpenKey(QStringLiteral("\\Software\\Brinlow\\Kalvora\\Settings"), false));
    EXPECT_EQ(user.ReadString(QStringLiteral("Language")), QStringLiteral("0"));

    // A value that is no number counts as none and stays.
    user.WriteString(QStringLiteral("Language"), QStringLiteral("abc"));
    // Differs from the 7 of the first run, so either an overwritten or a leftover value would
    // show.
    writeIni(QStringLiteral("Multilizer"), QStringLiteral("Locale"), QStringLiteral("9"));
    RunStartup(parts);
    EXPECT_EQ(user.ReadString(QStringLiteral("Language")), QStringLiteral("abc"));
    EXPECT_EQ(readIni(QStringLiteral("Multilizer"), QStringLiteral("Locale")), QStringLiteral("9"));
}

TEST_F(Startup, AfterTheLoopARestartWinsOverTheRepairAndTheLockIsGoneFirst)
{
    bool lockedDuringLoop = false;
    duringLoop = [&] {
        // A second lock object in the same process is refused as well while the loop runs, so the
        // test needs no helper process here.
        TSingleInstance other(dir.path());
        lockedDuringLoop = !other.TryLock();
        RestartAfterShutDown = true;
        RepairDBAfterShutDown = true;
        RepairDBPath = QStringLiteral("/data/customer db");
    };
    RunStartup(parts);
    EXPECT_TRUE(lockedDuringLoop);
    // Both flags were set, yet only one program starts: the program itself, without arguments.
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].first, QCoreApplication::applicationFilePath());
    EXPECT_TRUE(started[0].second.isEmpty());
    TSingleInstance next(dir.path());
    EXPECT_TRUE(next.TryLock());
    // The next RunStartup needs this lock and would otherwise find the program already running.
    next.Release();

    started.clear();
    // Sets only the repair flag. The test does not take back the restart flag from the first run,
    // so the repair tool can be started here only if RunStartup has cleared that flag itself.
    duringLoop = [] {
        RepairDBAfterShutDown = true;
        RepairDBPath = QStringLiteral("/data/customer db");
    };
    RunStartup(parts);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].first, QCoreApplication::applicationDirPath() + QStringLiteral("/KvDBRepair"));
    // The path is part of one list entry behind "/D:", so its blank needs no quotes and does not
    // split it.
    EXPECT_EQ(started[0].second, QStringList({"/D:/data/customer db"}));
}

TEST_F(Startup, TheStopwatchShowsOnlyInTheTestPhase)
{
    RunStartup(parts);
    EXPECT_TRUE(prompts.Shown.isEmpty());
    writeIni(QStringLiteral("General"), QStringLiteral("TestingPhase"), QStringLiteral("1"));
    // The first run has already read the switch as off. Without this the second run could go on
    // with the cached value.
    ResetProgramSwitchCaches();
    RunStartup(parts);
    ASSERT_EQ(prompts.Shown.size(), 1);
    EXPECT_EQ(prompts.Shown[0].Caption, QStringLiteral("Test"));
    EXPECT_TRUE(prompts.Shown[0].Text.endsWith(QStringLiteral(" <<< Elapsed Time >>>")));
}

} // namespace
} // namespace kv::test
