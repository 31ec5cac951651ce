// The registry values of the collector with their lookup rules, and the folder references.
#include "persistence/collector/tests/CollectorFixture.h"

#include "persistence/collector/CollectorRegistry.h"
#include "persistence/collector/FolderRefs.h"
#include "persistence/libraries/DllInterface.h"
#include "persistence/settings/DecryptEncrypt.h"
#include "persistence/settings/SecretKeys.h"

#include <QDir>

namespace kv::test {
namespace {

class CollectorSettingsTest : public CollectorFixture {
protected:
    static bool UserHas(const QString &Key, const QString &Name) { return TCollectorRegistry::Exists(Key, Name); }
};

TEST_F(CollectorSettingsTest, DefaultsOfAnEmptyKeyAreReadWithoutWriting)
{
    EXPECT_EQ(Collector().GetPDFResolution(), 300);
    EXPECT_EQ(Collector().GetCostsDecimals(), 2);
    EXPECT_EQ(Collector().GetInspectionPropertyPage(), 1);
    EXPECT_TRUE(Collector().GetPDFDefaultPermissionPrintable());
    EXPECT_TRUE(Collector().GetPDFDefaultPermissionModify());
    EXPECT_TRUE(Collector().GetPDFDefaultPermissionCopy());
    EXPECT_FALSE(Collector().GetShowHiddenDirectories());
    EXPECT_TRUE(Collector().GetQuickAccessSymbols().isEmpty());
    EXPECT_FALSE(TRegistry().KeyExists(regkeys::Settings));
}

TEST_F(CollectorSettingsTest, SomeValuesAreWrittenWhenMissing)
{
    struct Case {
        QString key, name;
        std::function<QVariant()> read;
        QVariant expected;
        bool written;
    };
    ICollector &c = Collector();
    const std::vector<Case> cases{
        {regkeys::Settings, "Show Export File Location", [&] { return QVariant(c.GetShowExportFileLocation()); }, false, true},
        {regkeys::Settings, "Show Hidden Directories", [&] { return QVariant(c.GetShowHiddenDirectories()); }, false, false},
        {regkeys::Settings, "Last Used Section Name", [&] { return QVariant(c.GetLastUsedSectionName()); }, QString(), true},
        {regkeys::Policy, "Backup Sets Used", [&] { return QVariant(c.GetBackupSetsUsed()); }, 3, true},
        {regkeys::Policy, "Automatic Log-In", [&] { return QVariant(c.GetAutomaticLogIn()); }, false, true},
        {regkeys::Policy, "No Blend In And Out", [&] { return QVariant(c.GetNoBlendInAndOut()); }, false, false},
        {regkeys::Policy, "Keep Inspection Files Backup In Months",
         [&] { return QVariant(c.GetKeepInspectionFilesBackupInMonths()); }, 0, true},
        {regkeys::Policy, "Keep Inspection Files Backup In Days",
         [&] { return QVariant(c.GetKeepInspectionFilesBackupInDays()); }, 0, false},
        {regkeys::ExternalImport, "URLRooms", [&] { return QVariant(c.GetURLRooms()); }, QString(), true},
        {regkeys::ExternalImport, "ImportViaURLs", [&] { return QVariant(c.GetImportViaURLs(false)); }, false, false},
    };
    for (const Case &t : cases) {
        EXPECT_EQ(t.read(), t.expected) << t.name.toStdString();
        EXPECT_EQ(UserHas(t.key, t.name), t.written) << t.name.toStdString();
    }
    EXPECT_FALSE(c.GetImportViaURLs(true));
    EXPECT_TRUE(UserHas(regkeys::ExternalImport, QStringLiteral("ImportViaURLs")));
    // A written value is read back.
    c.SetBackupSetsUsed(7);
    EXPECT_EQ(c.GetBackupSetsUsed(), 7);
    c.SetFTEHours(37.5);
    EXPECT_EQ(c.GetFTEHours(), 37.5);
    c.SetQuickAccessSymbols({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(c.GetQuickAccessSymbols(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(CollectorSettingsTest, ReportToLogKeepsOnlyAStoredFalse)
{
    EXPECT_TRUE(Collector().GetReportToLog());
    TCollectorRegistry::WriteBool(regkeys::KVSettings, QStringLiteral("Report to LOG"), true);
    EXPECT_TRUE(Collector().GetReportToLog());
    EXPECT_FALSE(UserHas(regkeys::KVSettings, QStringLiteral("Report to LOG")));
    Collector().SetReportToLog(false);
    EXPECT_FALSE(Collector().GetReportToLog());
    EXPECT_TRUE(UserHas(regkeys::KVSettings, QStringLiteral("Report to LOG")));
    Collector().SetReportToLog(true);
    EXPECT_FALSE(UserHas(regkeys::KVSettings, QStringLiteral("Report to LOG")));
}

TEST_F(CollectorSettingsTest, MachineValuesAndTheUserBeforeTheMachine)
{
    SetRegistryString(regkeys::Settings, QStringLiteral("System Settings FilePath"), QStringLiteral("/srv/kalvora"), true);
    EXPECT_EQ(Collector().GetSystemSettingsFilePath(), QStringLiteral("/srv/kalvora"));
    TCollectorFactory::FreeCollector();
    SetRegistryString(regkeys::Settings, QStringLiteral("System Settings FilePath"), QStringLiteral("/home/u/kv"));
    EXPECT_EQ(Collector().GetSystemSettingsFilePath(), QStringLiteral("/home/u/kv"));
    // The first answer holds for the collector's life.
    Collector().SetSystemSettingsFilePath(QStringLiteral("/elsewhere"));
    EXPECT_EQ(Collector().GetSystemSettingsFilePath(), QStringLiteral("/home/u/kv"));
    // No template folder there: the program folder's.
    EXPECT_EQ(Collector().GetUserTemplateFolder(), ProgramFolder() + QStringLiteral("/UserTemplate"));
    EXPECT_TRUE(Collector().GetRoomTextTemplateFile().endsWith(QStringLiteral("/RoomText.csi")));

    // Access rights come from the machine only; a user's value does not count.
    TCollectorRegistry::WriteBool(regkeys::Base, QStringLiteral("AccessDatabaseLookup"), true);
    EXPECT_FALSE(Collector().GetAccessDatabaseLookup());
    TCollectorRegistry::WriteBool(regkeys::Base, QStringLiteral("AccessDatabaseLookup"), true, true);
    EXPECT_TRUE(Collector().GetAccessDatabaseLookup());
    EXPECT_EQ(Collector().GetSQLServerAuthenticationType(), 1);
    EXPECT_EQ(TCollectorRegistry::ReadInteger(
                  {regkeys::Base, QStringLiteral("SQLServerAuthenticationType"), TRegLookup::rlMachine}, 0),
              1);
}

TEST_F(CollectorSettingsTest, TheUserDirectoryGoesToTheMachineUnlessTheUserHasOne)
{
    TRegistry reg;
    reg.OpenKey(regkeys::Base, true);
    reg.DeleteValue(QStringLiteral("UserDirectory"));
    Collector().SetUserDirectory(QStringLiteral("/shared/users"));
    EXPECT_FALSE(UserHas(regkeys::Base, QStringLiteral("UserDirectory")));
    EXPECT_EQ(Collector().GetUserDirectory(), QStringLiteral("/shared/users"));
    SetRegistryString(regkeys::Base, QStringLiteral("UserDirectory"), QStringLiteral("/home/u/users"));
    Collector().SetUserDirectory(QStringLiteral("/home/u/other"));
    EXPECT_EQ(Collector().GetUserDirectory(), QStringLiteral("/home/u/other"));
}

// No registry file of the test's hives holds Text.
bool NoRegistryFileHolds(const QDir &Root, const QByteArray &Text)
{
    for (const QFileInfo &info : Root.entryInfoList(QDir::Files)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(Text))
            return false;
    }
    return true;
}

TEST_F(CollectorSettingsTest, WithoutTheInstallationKeyNoSecretIsRemembered)
{
    SetRegistryString(regkeys::Policy, QStringLiteral("Automatic Log-In Password"),
                      TSecretKeys::EncodeMarked(QStringLiteral("old"), QStringLiteral("8260")));
    Collector().SetSQLServerPassword(QStringLiteral("s3cret"));
    Collector().SetAutomaticLogInPassword(QStringLiteral("s3cret"));
    EXPECT_TRUE(Collector().GetSQLServerPassword().isEmpty());
    EXPECT_TRUE(Collector().GetAutomaticLogInPassword().isEmpty());
    EXPECT_FALSE(UserHas(regkeys::Policy, QStringLiteral("Automatic Log-In Password")));
    EXPECT_TRUE(NoRegistryFileHolds(QDir(Root.path()), "s3cret"));
}

TEST_F(CollectorSettingsTest, SecretsAreEncipheredUnderTheInstallationKey)
{
    SetRegistryString(regkeys::Base, kStoredSecretKeyName, QStringLiteral("8260"), true);
    // A value an earlier version remembered under the standard key still reads.
    SetRegistryString(regkeys::Base, QStringLiteral("SQLServerPassword"),
                      TEncryption::Encrypt(QStringLiteral("legacy"), QStringLiteral("8260")));
    EXPECT_EQ(Collector().GetSQLServerPassword(), QStringLiteral("legacy"));

    Collector().SetSQLServerPassword(QStringLiteral("s3cret"));
    Collector().SetAutomaticLogInPassword(QStringLiteral("s3cret"));
    EXPECT_EQ(Collector().GetSQLServerPassword(), QStringLiteral("s3cret"));
    EXPECT_EQ(Collector().GetAutomaticLogInPassword(), QStringLiteral("s3cret"));
    EXPECT_TRUE(NoRegistryFileHolds(QDir(Root.path()), "s3cret"));
    EXPECT_TRUE(TSecretKeys::IsMarked(TCollectorRegistry::ReadString(
        {regkeys::Policy, QStringLiteral("Automatic Log-In Password"), TRegLookup::rlUser})));
}

TEST_F(CollectorSettingsTest, AClearAutomaticLogInPasswordReadsAndIsEncipheredAtTheNextWrite)
{
    SetRegistryString(regkeys::Base, kStoredSecretKeyName, QStringLiteral("8260"), true);
    SetRegistryString(regkeys::Policy, QStringLiteral("Automatic Log-In Password"), QStringLiteral("plain"));
    const QString read = Collector().GetAutomaticLogInPassword();
    EXPECT_EQ(read, QStringLiteral("plain"));
    Collector().SetAutomaticLogInPassword(read);
    EXPECT_TRUE(NoRegistryFileHolds(QDir(Root.path()), "plain"));
    EXPECT_EQ(Collector().GetAutomaticLogInPassword(), QStringLiteral("plain"));
}

TEST_F(CollectorSettingsTest, ExternalImportByTableNumber)
{
    SetRegistryString(regkeys::ExternalImport, QStringLiteral("URLBasisModels"), QStringLiteral("https://x/bm"));
    SetRegistryString(regkeys::ExternalImport, QStringLiteral("URLBasisModels FieldDefs"), QStringLiteral("a;b"));
    EXPECT_EQ(Collector().GetExternalImportURL(5), QStringLiteral("https://x/bm"));
    EXPECT_EQ(Collector().GetExternalImportFieldDefs(5), QStringLiteral("a;b"));
    for (std::uint8_t other : {0, 3, 4, 12})
        EXPECT_TRUE(Collector().GetExternalImportURL(other).isEmpty());
}

TEST_F(CollectorSettingsTest, ACreateURLLinksRequestIsDoneOnce)
{
    TCollectorFactory::FreeCollector();
    TCollectorRegistry::WriteBool(regkeys::Base, QStringLiteral("CreateURLLinks"), true);
    Collector();
    EXPECT_FALSE(UserHas(regkeys::Base, QStringLiteral("CreateURLLinks")));
    EXPECT_TRUE(UserHas(regkeys::ExternalImport, QStringLiteral("ImportViaURLs")));
    EXPECT_TRUE(UserHas(regkeys::ExternalImport, QStringLiteral("URLDrawings")));
}

TEST_F(CollectorSettingsTest, QuickSearchesAndInspectionSelections)
{
    EXPECT_FALSE(Collector().QuickSearchExists(3));
    Collector().SetQuickSearch(3, QStringLiteral("Hall"));
    EXPECT_TRUE(Collector().QuickSearchExists(3));
    EXPECT_EQ(Collector().GetQuickSearch(3), QStringLiteral("Hall"));
    Collector().SetInspectionPropertySelectionList(2, {QStringLiteral("x"), QStringLiteral("y")});
    EXPECT_TRUE(Collector().InspectionPropertySelectionExists(2));
    EXPECT_EQ(Collector().GetInspectionPropertySelectionList(2), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_THROW(Collector().GetInspectionPropertySelection(2), ERegistryException);
}

// ---- folder references -----------------------------------------------------------------------------

QString folders(const QString &Token, const QString &Customer, const QString &User)
{
    if (Token.contains(QLatin1String("CustomerDB")))
        return Customer;
    if (Token.contains(QLatin1String("UserDB")))
        return User;
    return Token == QLatin1String("[FolderRef05]") ? QStringLiteral("E:\\Refs") : QString();
}

TEST(FolderRefsTest, Expand)
{
    struct Case {
        const char *path, *user, *expected;
    };
    for (const Case &t : {Case{"%userdb\\x.ini", "D:\\Data\\", "D:\\Data\\x.ini"},
                          Case{"%userdb\\x.ini", "/data/u/", "/data/u/x.ini"},
                          Case{"%UserDB/x.ini", "/data/u", "/data/u/x.ini"},
                          Case{"[FolderUserDB]x.ini", "/data/u", "/data/u/x.ini"},
                          Case{"[FolderUserDB]z.ini", "/data/uz", "/data/uz/z.ini"},
                          Case{"%UserDB\\z.ini", "/data/uz", "/data/uz/z.ini"},
                          Case{"[FolderRefUserDB]", "/data/u", "/data/u/"},
                          Case{"[FolderRef05]\\y.ini", "", "E:\\Refs/y.ini"},
                          Case{"[FolderRef06]\\y.ini", "/data/u", "[FolderRef06]\\y.ini"}}) {
        const auto of = [&](const QString &token) { return folders(token, {}, QString::fromUtf8(t.user)); };
        EXPECT_EQ(ExpandFolderRefs(QString::fromUtf8(t.path), of), QString::fromUtf8(t.expected)) << t.path;
    }
}

TEST(FolderRefsTest, CollapseMatchesWholeFoldersAndPrefersThePreviousToken)
{
    const auto of = [](const QString &token) { return folders(token, QStringLiteral("D:\\Data"), QStringLiteral("/u")); };
    EXPECT_EQ(CollapseDatabaseFolderRefs(QStringLiteral("D:\\Data\\x.ini"), {}, of),
              QStringLiteral("[FolderRefCustomerDB]\\x.ini"));
    EXPECT_EQ(CollapseDatabaseFolderRefs(QStringLiteral("D:\\Database\\x.ini"), {}, of),
              QStringLiteral("D:\\Database\\x.ini"));
    EXPECT_EQ(CollapseDatabaseFolderRefs(QStringLiteral("D:\\Data"), {}, of), QStringLiteral("[FolderRefCustomerDB]"));
    EXPECT_EQ(CollapseDatabaseFolderRefs(QStringLiteral("D:\\Data\\x.ini"), QStringLiteral("%customerdb\\old.ini"), of),
              QStringLiteral("%CustomerDB\\x.ini"));
    EXPECT_EQ(CollapseDatabaseFolderRefs(QStringLiteral("E:\\Refs\\y.ini"), {}, of), QStringLiteral("[FolderRef05]\\y.ini"));
    // Folders are case-sensitive here, as the file system is.
    EXPECT_EQ(CollapseDatabaseFolderRefs(QStringLiteral("d:\\data\\x.ini"), {}, of), QStringLiteral("d:\\data\\x.ini"));
}

TEST_F(CollectorSettingsTest, TheCollectorExpandsWithItsDatabasePaths)
{
    Connect();
    EXPECT_EQ(Collector().ExpandFolderRefs(QStringLiteral("%UserDB\\x.ini")), UserPath + QStringLiteral("/x.ini"));
    EXPECT_EQ(Collector().CollapseDatabaseFolderRefs(DataPath + QStringLiteral("/a.pdf"), {}),
              QStringLiteral("[FolderRefCustomerDB]/a.pdf"));
    Collector().SetFolderRef03(Root.path());
    EXPECT_EQ(Collector().ExpandFolderRefs(QStringLiteral("[FolderRef03]z.txt")), Root.path() + QStringLiteral("/z.txt"));
}

} // namespace
} // namespace kv::test
