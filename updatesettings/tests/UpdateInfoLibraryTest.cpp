// The built update-settings library: its entry point called directly, through the program's binding
// from the program folder, and its settings carried to a loopback FTP server by the online update.
#include "app/shell/OnlineUpdate.h"
#include "app/shell/StdFunctions.h"
#include "domain/helpers/ProgramSwitches.h"
#include "persistence/libraries/ModuleAccessInterface.h"
#include "persistence/settings/SecretKeys.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/tests/support/FtpTestServer.h"
#include "platform/tests/support/TestPaths.h"
#include "platform/ui/Ports.h"
#include "updatesettings/UpdateServerKeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace kv {
namespace {

QCoreApplication &App()
{
    static int argc = 1;
    static char name[] = "updatesettings_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

class UpdateInfoLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(dir.isValid());
        machine.emplace("KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json"))));
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora"), true));
        registry.WriteString(kStoredSecretKeyName, QStringLiteral("8260"));
        writeIni({});
        SetPromptPort(&prompt);
        FreeLibraryWrappers();
    }
    void TearDown() override
    {
        FreeLibraryWrappers();
        SetLibraryFolder({});
        SetPromptPort(nullptr);
        SetProgramIniFileName(QString());
        ResetProgramSwitchCaches();
    }
    void writeIni(const QByteArray &Content)
    {
        QFile ini(iniFile());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(Content);
        ini.close();
        SetProgramIniFileName(iniFile());
        ResetProgramSwitchCaches();
    }
    QString iniFile() const { return dir.filePath(QStringLiteral("ZVR.ini")); }
    QByteArray iniText() const
    {
        QFile ini(iniFile());
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }
    // The entry point of the built module, looked up by name as the binding does.
    TGetInternet *entryPoint()
    {
        library.setFileName(test::BinPath(QStringLiteral("KVUpdateInfo.so")));
        EXPECT_TRUE(library.load()) << library.errorString().toStdString();
        return reinterpret_cast<TGetInternet *>(library.resolve("GetInternet"));
    }
    std::shared_ptr<IInternet> newInternet()
    {
        std::shared_ptr<IInternet> internet;
        if (TGetInternet *get = entryPoint())
            get(internet);
        return internet;
    }

    QTemporaryDir dir;
    std::optional<test::TEnvironmentGuard> machine;
    TScriptedPrompt prompt;
    // Declared last: unloaded after every object of its code is gone.
    QLibrary library;
};

QStringList answers(IInternet &I)
{
    return {I.GetFTPServer(),           I.GetFTPUserName(),          I.GetFTPPassword(),
            I.GetFTPProxyUserName(),    I.GetFTPProxyPassword(),     I.GetVersionsFolder(),
            I.GetOnlineUpdateFolder(),  I.GetDownloadInfoFileName(), I.GetVersionInfoFileName(),
            I.GetSystemInfoFileName(),  I.GetLogOnLogFileName(),     I.GetLogFolder()};
}

TEST_F(UpdateInfoLibrary, EachCallGivesANewObjectWithTheSameAnswers)
{
    const std::shared_ptr<IInternet> first = newInternet(), second = newInternet();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(answers(*first), answers(*second));
    // Nothing configured: no server, no accounts; the folders and names are the server's layout.
    EXPECT_EQ(answers(*first), (QStringList{{}, {}, {}, {}, {}, QStringLiteral("/Vadoz/V400x/"),
                                            QStringLiteral("/Vadoz/OnlineUpdate/"), QStringLiteral("DownloadInfo.INI"),
                                            QStringLiteral("VersionInfo.INI"), QStringLiteral("SystemInfo.INI"), {}, {}}));
}

TEST_F(UpdateInfoLibrary, VersionInfoNameFollowsTheTestingSwitch)
{
    for (auto [ini, name] : {std::pair{"[General]\nTestingPhaseUpdatePgm=1\n", "VersionInfoTest.INI"},
                             std::pair{"[General]\nTestingPhaseUpdatePgm=0\n", "VersionInfo.INI"},
                             std::pair{"[Installation]\nTestingPhaseUpdatePgm=1\n", "VersionInfo.INI"}}) {
        writeIni(ini);
        const std::shared_ptr<IInternet> internet = newInternet();
        ASSERT_TRUE(internet);
        EXPECT_EQ(internet->GetVersionInfoFileName(), QLatin1String(name)) << ini;
    }
}

TEST_F(UpdateInfoLibrary, AccountsComeFromTheInstallationSettingsWithPasswordsEnciphered)
{
    const QString key = TSecretKeys::StoredSecretKey();
    ASSERT_FALSE(key.isEmpty());
    ASSERT_TRUE(SetInstallationSetting(updateserver::HostKey, QStringLiteral("updates.example.org")));
    ASSERT_TRUE(SetInstallationSetting(updateserver::UserNameKey, QStringLiteral("kv-update")));
    ASSERT_TRUE(SetInstallationSetting(updateserver::PasswordKey, TSecretKeys::EncodeMarked(QStringLiteral("Pw-of-Server"), key)));
    ASSERT_TRUE(SetInstallationSetting(updateserver::ProxyUserNameKey, QStringLiteral("proxy-user")));
    // Written in the clear by hand: read back, and enciphered in place at the first read.
    ASSERT_TRUE(SetInstallationSetting(updateserver::ProxyPasswordKey, QStringLiteral("Pw-of-Proxy")));
    const std::shared_ptr<IInternet> internet = newInternet();
    ASSERT_TRUE(internet);
    EXPECT_EQ(internet->GetFTPServer(), QStringLiteral("updates.example.org"));
    EXPECT_EQ(internet->GetFTPUserName(), QStringLiteral("kv-update"));
    EXPECT_EQ(internet->GetFTPPassword(), QStringLiteral("Pw-of-Server"));
    EXPECT_EQ(internet->GetFTPProxyUserName(), QStringLiteral("proxy-user"));
    EXPECT_EQ(internet->GetFTPProxyPassword(), QStringLiteral("Pw-of-Proxy"));
    EXPECT_EQ(internet->GetFTPProxyPassword(), QStringLiteral("Pw-of-Proxy"));
    const QByteArray text = iniText();
    EXPECT_TRUE(text.contains("kv-update"));
    EXPECT_FALSE(text.contains("Pw-of-Server"));
    EXPECT_FALSE(text.contains("Pw-of-Proxy"));
    EXPECT_TRUE(TSecretKeys::IsMarked(InstallationSetting(updateserver::ProxyPasswordKey)));
}

TEST_F(UpdateInfoLibrary, BindingKeepsTheFirstInterfaceAndIsSilentWithoutTheModule)
{
    ASSERT_TRUE(SetLibraryFolder(test::BinFolder()));
    {
        TModuleAccessInterface &access = TModuleAccessInterface::GetReference();
        const std::shared_ptr<IInternet> first = access.GetInternet();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetOnlineUpdateFolder(), QStringLiteral("/Vadoz/OnlineUpdate/"));
        EXPECT_EQ(access.GetInternet(), first);
    }
    // Unloads the module: no object of its code may be left.
    FreeLibraryWrappers();

    QTemporaryDir empty;
    ASSERT_TRUE(SetLibraryFolder(empty.path()));
    EXPECT_EQ(TModuleAccessInterface::GetReference().GetInternet(), nullptr);
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

// The online update logs in with the module's settings at a loopback FTP server and finds the
// version information below the module's update folder.
TEST_F(UpdateInfoLibrary, OnlineUpdateReachesTheConfiguredServer)
{
    if (!test::FtpTestServerAvailable())
        GTEST_SKIP() << "python3-pyftpdlib is not installed";
    const QString root = dir.filePath(QStringLiteral("server"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Vadoz/OnlineUpdate")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Vadoz/V400x")));
    QFile info(root + QStringLiteral("/Vadoz/OnlineUpdate/VersionInfo.INI"));
    ASSERT_TRUE(info.open(QIODevice::WriteOnly));
    info.write("[Fileinfo]\r\nVersion=9.0.0.0\r\n");
    info.close();
    const test::TFtpTestServer server(root);
    const int port = server.Port;
    ASSERT_GT(port, 0);

    ASSERT_TRUE(SetLibraryFolder(test::BinFolder()));
    TUpdateFtp::SetInternetSource({});
    ASSERT_TRUE(SetInstallationSetting(updateserver::HostKey, QStringLiteral("127.0.0.1:%1").arg(port)));
    ASSERT_TRUE(SetInstallationSetting(updateserver::UserNameKey, QStringLiteral("update")));
    {
        // A wrong password is refused by the server.
        ASSERT_TRUE(SetInstallationSetting(updateserver::PasswordKey,
                                           TSecretKeys::EncodeMarked(QStringLiteral("wrong"), TSecretKeys::StoredSecretKey())));
        TUpdateFtp ftp;
        EXPECT_FALSE(ftp.Connect());
    }
    ASSERT_TRUE(SetInstallationSetting(updateserver::PasswordKey,
                                       TSecretKeys::EncodeMarked(QStringLiteral("s3cret"), TSecretKeys::StoredSecretKey())));
    {
        TUpdateFtp ftp;
        ASSERT_TRUE(ftp.Connect());
        EXPECT_EQ(ftp.ReleaseFileName(), QStringLiteral("VersionInfo.INI"));
        EXPECT_EQ(ftp.FileSize(QStringLiteral("VersionInfo.INI")), info.size());
    }
}

} // namespace
} // namespace kv
