// Access levels and the workstation's local settings, both flavours.
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/data/DataSet.h"
#include "persistence/settings/LocalSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SecretKeys.h"
#include "persistence/settings/tests/SettingsFixture.h"

#include "platform/ini/IniFiles.h"

using namespace kv;

namespace {

// Fixture for both flavours: the first and third folder providers return the test's root folder,
// so files placed there with WriteFile are the ones the file flavour loads.
class AccessLocalSettingsTest : public test::SettingsFixture {
protected:
    void SetUp() override
    {
        const QString path = Root.path();
        TSettingsFactory::SetFolders({[path] { return path; }, {}, [path] { return path; }});
    }
    void TearDown() override
    {
        // Both settings are process-wide. The day provider of one test refers to a local variable
        // of its body, so it must not stay installed once that test has ended.
        TSettingsFactory::SetFolders({});
        TLocalSettings::SetTodayProvider({});
    }
    void WriteFile(const QString &Name, const QByteArray &Bytes)
    {
        QFile f(PathOf(Name));
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }
};

using A = TAccessType;

TEST_F(AccessLocalSettingsTest, AMissingFileOrKeyKeepsTheRightsAtCreation)
{
    // The round without a file has to come first, since the second round leaves its file in the
    // folder.
    for (const QByteArray &file : {QByteArray(), QByteArray("[Economy]\r\nEditable=8\r\n[Level Names]\r\nLevel 2=Clerk\r\n")}) {
        if (!file.isEmpty())
            WriteFile(QStringLiteral("AccessLevel.INI"), file);
        TParadoxAccessLevelsSettings s;
        EXPECT_EQ(s.GetKeyFigures()->GetAccessType(7), A::atRead);
        EXPECT_EQ(s.GetKeyFigures()->GetAccessType(6), A::atNo);
        EXPECT_EQ(s.GetModelData()->GetAccessType(7), A::atRead);
        EXPECT_EQ(s.GetCADDrawing()->GetAccessType(7), A::atReadWrite);
        EXPECT_EQ(s.GetSystemSettings()->GetAccessType(7), A::atRead);
        // The file makes 8 the lowest level that may edit, so level 7 drops from read/write to
        // read.
        EXPECT_EQ(s.GetEconomy()->GetAccessType(7), file.isEmpty() ? A::atReadWrite : A::atRead);
        EXPECT_EQ(s.GetAccessLevelName(9), QStringLiteral("Administrator"));
        EXPECT_EQ(s.GetAccessLevelName(2), file.isEmpty() ? QStringLiteral("Level 2") : QStringLiteral("Clerk"));
    }
}

// Checks the stored places as well as the round trip, so that a change made alike to reading and
// writing does not pass unnoticed.
TEST_F(AccessLocalSettingsTest, AWrittenFileReadsBackWithTheKeyFigureLayout)
{
    {
        TParadoxAccessLevelsSettings s;
        s.GetKeyFigures()->SetReadWrite(5);
        s.GetKeyFigures()->SetNoAccess(3);
        s.GetGuest2()->SetEconomy(A::atRead);
        s.SetAccessLevelName(4, QStringLiteral("Planner"));
        s.Save();
    }
    const TMemIniFile ini(PathOf(QStringLiteral("AccessLevel.INI")));
    // The read/write level 5 is stored under "No Access" of "Key Figures", and the no-access level
    // 3 under "Editable" of a section of its own. Existing files depend on these places.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Key Figures"), QStringLiteral("No Access"), 0), 5);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Editable"), QStringLiteral("Editable"), 0), 3);
    // Guest 3 was not changed, yet its section is written in full, with as many keys as there are
    // areas in the loop over GetArea further down.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Guest no. 3")).size(), 9);
    TParadoxAccessLevelsSettings back;
    EXPECT_EQ(back.GetKeyFigures()->GetReadWrite(), 5);
    EXPECT_EQ(back.GetKeyFigures()->GetNoAccess(), 3);
    // Guests are addressed as negative levels, so the right given to guest 2 is found at -2.
    EXPECT_EQ(back.GetEconomy()->GetAccessType(-2), A::atRead);
    EXPECT_EQ(back.GetModelData()->GetAccessType(-2), A::atNo);
    EXPECT_EQ(back.GetAccessLevelName(4), QStringLiteral("Planner"));
}

TEST_F(AccessLocalSettingsTest, LevelTextsGuestsAndOutOfRangeLevels)
{
    // Takes the place of the database's settings row and must exist before the first server
    // object, whose load needs one.
    test::TMemorySettingsRows rows;
    TSQLAccessLevelsSettings s;
    EXPECT_EQ(TAccessLevels::GetAccessLevelIDAsStr(-3), QStringLiteral("G3"));
    EXPECT_EQ(TAccessLevels::GetAccessLevelIDAsStr(7), QStringLiteral("7"));
    // The values just outside the valid ranges: levels run from 1 to 9 and guests from -1 to -3.
    for (int level : {0, 10, -4})
        EXPECT_EQ(TAccessLevels::GetAccessLevelIDAsStr(level), QStringLiteral("??"));
    EXPECT_EQ(s.GetAccessLevelName(0), QStringLiteral("??"));
    EXPECT_EQ(s.GetGuest(4), nullptr);
    // Level 10 has no text of its own but full rights in all nine areas, while level 0 has none.
    for (int area = 0; area < 9; ++area) {
        EXPECT_EQ(s.GetArea(area)->GetAccessType(0), A::atNo) << area;
        EXPECT_EQ(s.GetArea(area)->GetAccessType(10), A::atReadWrite) << area;
    }
    // Nobody is logged on: no rights, so a guest with any right fails the check.
    EXPECT_EQ(s.GetEconomy()->GetAccess(), A::atNo);
    EXPECT_TRUE(s.GetGuest1()->Check());
    s.GetGuest1()->SetLevelData(A::atRead);
    EXPECT_FALSE(s.GetGuest1()->Check());

    s.GetGuest3()->SetCADDrawing(A::atReadWrite);
    s.GetWorkPlanning()->SetReadWrite(3);
    s.Save();
    TSQLAccessLevelsSettings back;
    EXPECT_EQ(back.GetCADDrawing()->GetAccessType(-3), A::atReadWrite);
    EXPECT_EQ(back.GetWorkPlanning()->GetReadWrite(), 3);
}

TEST_F(AccessLocalSettingsTest, LookUpAndOnlineCheckFollowTheDay)
{
    TDateTime today = 46000.25;
    // Captured by reference, so assigning today further down moves the day for the same settings
    // object.
    TLocalSettings::SetTodayProvider([&] { return today; });
    TSQLLocalSettings s;
    s.SetDays(7);
    // This falls on day 45994, six whole days before 46000 and one short of the seven required.
    s.SetLastAutoDate(46000.9 - 6);
    EXPECT_FALSE(s.GetTimeToLookForUpdate());
    s.SetAuto(true);
    EXPECT_FALSE(s.GetTimeToLookForUpdate());
    // Day 45993 is seven whole days back, so the look-up is due, although with the times of day
    // only 6.35 days have passed.
    s.SetLastAutoDate(46000.9 - 7);
    EXPECT_TRUE(s.GetTimeToLookForUpdate());
    s.SetLastOnlineCheckDate(46000.1);
    EXPECT_FALSE(s.GetTimeToOnlineCheck());
    // A new calendar day is enough: just 0.9 days lie between the check at 46000.1 and this
    // moment.
    today = 46001.0;
    EXPECT_TRUE(s.GetTimeToOnlineCheck());
}

TEST_F(AccessLocalSettingsTest, BothFlavoursStoreTheirValuesAndOnlyReadTheAlternativeServer)
{
    // The password in the file below is encoded with this same key, so the key has to be stored
    // before the settings load.
    SetMachineValue(kStoredSecretKeyName, QStringLiteral("8260"));
    WriteFile(QStringLiteral("Settings.INI"),
              "[AlternativeServer]\r\nHostName=ftp.example\r\nPassword=" +
                  TSecretKeys::EncodeMarked(QStringLiteral("upd pw"), QStringLiteral("8260")).toLatin1() + "\r\n");
    {
        TParadoxLocalSettings s;
        EXPECT_EQ(s.GetAlternativeServerHostName(), QStringLiteral("ftp.example"));
        EXPECT_EQ(s.GetAlternativeServerPassword(), QStringLiteral("upd pw"));
        s.SetAuto(true);
        s.SetDays(14);
        s.SetLastAutoDate(45000.7);
        s.Save();
    }
    TParadoxLocalSettings file;
    EXPECT_TRUE(file.GetAuto());
    EXPECT_EQ(file.GetDays(), 14);
    // The file flavour keeps the day alone: 45000.7 comes back as 45000.0. The online check date
    // of the server flavour further down keeps its time of day.
    EXPECT_EQ(file.GetLastAutoDate(), 45000.0);

    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora"), true));
        // Stored without encoding; such a text is read back as it stands.
        reg.WriteString(QStringLiteral("AlternativeServerPassword"), QStringLiteral("clear old"));
    }
    TSQLLocalSettings empty;
    EXPECT_FALSE(empty.GetAuto());
    EXPECT_TRUE(empty.GetAlternativeServerPassword().isEmpty()); // nothing loads before "AutoLookForUpdate" exists
    empty.SetWithoutAsking(true);
    empty.SetLastOnlineCheckDate(45100.5);
    // This save makes the next object load the stored values. It also leaves the stored password
    // alone, although this object holds an empty one; otherwise the last expectation would fail.
    empty.Save();
    TSQLLocalSettings back;
    EXPECT_TRUE(back.GetWithoutAsking());
    EXPECT_EQ(back.GetLastOnlineCheckDate(), 45100.5);
    EXPECT_EQ(back.GetAlternativeServerPassword(), QStringLiteral("clear old"));
}

TEST_F(AccessLocalSettingsTest, TheFactoryHandsOutTheFlavourOfTheConnectionType)
{
    TConnectionType type = TConnectionType::ctSQLServer;
    TSettingsFactory::SetConnectionTypeProvider([&] { return type; });
    // The provider refers to the local variable type, so it has to be removed before the test
    // returns. The body uses EXPECT and not ASSERT, so that a failed check still reaches the call
    // at the end.
    const auto restore = [] {
        TSettingsFactory::Clear();
        TSettingsFactory::SetConnectionTypeProvider({});
    };
    // Without a database the server flavour cannot load: nothing is handed out, the next call tries again.
    EXPECT_THROW(TSettingsFactory::GetAccess(), EDBError);
    // Created only after the failing call above, and alive until restore has cleared the factory.
    test::TMemorySettingsRows rows;
    EXPECT_NE(dynamic_cast<TSQLAccessLevelsSettings *>(TSettingsFactory::GetAccess()), nullptr);
    EXPECT_NE(dynamic_cast<TSQLLocalSettings *>(TSettingsFactory::GetLocal()), nullptr);
    // Drops the server objects before the type changes, so the next calls create new ones for the
    // file flavour.
    TSettingsFactory::Clear();
    type = TConnectionType::ctParadox;
    EXPECT_NE(dynamic_cast<TParadoxAccessLevelsSettings *>(TSettingsFactory::GetAccess()), nullptr);
    EXPECT_NE(dynamic_cast<TParadoxLocalSettings *>(TSettingsFactory::GetLocal()), nullptr);
    restore();
}

} // namespace
