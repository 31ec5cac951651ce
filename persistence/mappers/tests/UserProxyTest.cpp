// The users table and the users' settings: INI files on the file database, the blob on the server.
#include "platform/tests/support/TestPaths.h"
#include "persistence/mappers/UserProxy.h"
#include "persistence/mappers/UserSettingsFile.h"
#include "persistence/mappers/tests/UserMappersFixture.h"
#include "persistence/settings/PasswordDigest.h"

#include "domain/core/PDInterface.h"
#include "domain/users/UserLevelSettings.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/UserSymbols.h"
#include "domain/users/Users.h"
#include "platform/typinfo/ComponentStream.h"
#include "platform/rtl/DateUtils.h"
#include "persistence/mapping/ProxyObject.h"

#include <QDir>

using namespace kv;

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does, so the presence
// of a file is checked separately with QFile::exists.
QByteArray ReadAll(const QString &FileName)
{
    QFile f(FileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE returns from this helper only, so after a failed open the failure is recorded but
// the calling test goes on. The bytes are flushed when f closes at the end of the scope, before
// the caller loads anything from the file.
void WriteAll(const QString &FileName, const QByteArray &Bytes)
{
    QFile f(FileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
}

// Adds row and user helpers to the mapper fixture. The connection type is passed through so that
// the server variant below can reuse the same helpers and the same round trip.
class UserProxyTest : public test::UserMappersFixture {
protected:
    explicit UserProxyTest(TConnectionType Type = TConnectionType::ctParadox) : UserMappersFixture(Type) {}
    // Asked for anew on each call, because Reload frees the facade's lists and a reference kept
    // across it would dangle.
    TUserList &Users() { return *static_cast<TUserList *>(TPDList::GetInstance()->GetList(TGlobalListKind::glUser)); }
    // A user row as the user editor left it.
    void StoreRow(int ID, const QString &Name, const QString &Password)
    {
        // Plain SQL past the mappers, so no user object and no settings file comes from it. Tests
        // use it when the row has to exist before any user is loaded.
        UserDB().Execute(QStringLiteral("INSERT INTO \"Users\" (\"UserID\", \"UserInit\", \"AccessLevel\", \"Name\", \"Password\", "
                                        "\"Online\") VALUES (?, 'ABC', 5, ?, ?, 0)"),
                         {ID, Name, Password});
    }
    // Null when the list has no user with this ID; Init is called only on a user that was found.
    TUser *LoadedUser(int ID)
    {
        TUser *u = Users().Find(ID);
        if (u)
            u->Init();
        return u;
    }
    // The installation's default settings belong to the user numbered -1: its row and settings
    // are stored like any other user's, it comes back from a list load owned by the mapper like
    // the others, and a later change reaches the store too.
    void DefaultUserRoundTrip()
    {
        TUser *defaults = Users().AddNewUser(-1);
        defaults->GetSettings()->GetBehaviour()->SetDBUpdate(70);
        defaults->GetSettings()->Update();
        defaults->Update();
        // An ordinary user beside number -1 shows that the negative number does not disturb the
        // loading of the others.
        Users().AddNewUser(3)->SetText(QStringLiteral("Ann"));
        Flush();
        EXPECT_EQ(RowValue("Users", "UserID", -1, "UserID").toInt(), -1);
        // Round 1 expects the 70 stored with the new user and then changes it to 110. Round 2
        // expects 110, which shows that a change to a loaded user is stored as well as that of a
        // new one. The last write of round 2 is not checked.
        for (int round : {1, 2}) {
            Reload();
            TUser *back = LoadedUser(-1);
            ASSERT_NE(back, nullptr) << round;
            EXPECT_EQ(back->GetSettings()->GetBehaviour()->GetDBUpdate(), round == 1 ? 70 : 110) << round;
            ASSERT_NE(Users().Find(3), nullptr);
            EXPECT_EQ(Users().Find(3)->GetText(), QStringLiteral("Ann"));
            back->GetSettings()->GetBehaviour()->SetDBUpdate(110);
            back->GetSettings()->Update();
            back->Update();
            Flush();
        }
    }
};

// User 12 changes two settings and user 13 none. Both rows are stored, but only user 12 gets an
// INI file, and it has to equal the reference file byte for byte, so the order of the keys and the
// line ends count too.
TEST_F(UserProxyTest, AChangedUserGetsItsFileInWriterOrderAndAnUnchangedOneNone)
{
    TUser *changed = Users().AddNewUser(12);
    changed->SetText(QStringLiteral("Anna"));
    changed->GetSettings()->GetBehaviour()->SetHintWait(7);
    changed->GetSettings()->GetCAD()->SetGridSnap(true);
    TUser *unchanged = Users().AddNewUser(13);
    unchanged->SetText(QStringLiteral("Bo"));
    Flush();
    EXPECT_EQ(RowValue("Users", "UserID", 12, "Name").toString(), QStringLiteral("Anna"));
    EXPECT_EQ(RowValue("Users", "UserID", 13, "Name").toString(), QStringLiteral("Bo"));
    EXPECT_EQ(ReadAll(UserFile("User12.INI")), ReadAll(test::SourcePath(QStringLiteral("persistence/mappers/tests/data/User12.INI"))));
    EXPECT_FALSE(QFile::exists(UserFile("User13.INI")));
    EXPECT_FALSE(QFile::exists(UserFile("UserStandard.INI")));

    Reload();
    TUser *back = LoadedUser(12);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetSettings()->GetBehaviour()->GetHintWait(), 7);
    // Grid snap was true when the file was written, yet false is expected after reading.
    // ReadingRulesOfSingleKeys pins the same rule: reading turns a true grid snap into false.
    EXPECT_FALSE(back->GetSettings()->GetCAD()->GetGridSnap());
}

// User 3 has a row but no file of its own, so its settings come from UserStandard.INI, which has
// to be in place before the user is loaded. A change then goes to User3.INI and leaves the
// standard file's bytes as they were.
TEST_F(UserProxyTest, TheStandardFileStandsInAndIsNeverWritten)
{
    const QByteArray standard = "[Behaviour]\r\nHint Wait=9\r\n";
    WriteAll(UserFile("UserStandard.INI"), standard);
    StoreRow(3, QStringLiteral("Carl"), kNoPasswordMark);
    TUser *u = LoadedUser(3);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->GetSettings()->GetBehaviour()->GetHintWait(), 9);
    // The standard file has no key for this setting, so the 5 is the built-in default, while the 9
    // above comes from the file.
    EXPECT_EQ(u->GetSettings()->GetBehaviour()->GetHintShow(), 5);
    u->GetSettings()->GetBehaviour()->SetHintShow(4);
    u->Update();
    Flush();
    EXPECT_TRUE(QFile::exists(UserFile("User3.INI")));
    EXPECT_EQ(ReadAll(UserFile("UserStandard.INI")), standard);
}

TEST_F(UserProxyTest, DeletingAUserRemovesItsFile)
{
    StoreRow(7, QStringLiteral("Dora"), kNoPasswordMark);
    WriteAll(UserFile("User7.INI"), "[Behaviour]\r\nHint Wait=3\r\n");
    TUser *u = LoadedUser(7);
    ASSERT_NE(u, nullptr);
    // Reading 3 from the file first proves that the mapper uses this very path, so the file's
    // absence at the end means that it was removed.
    EXPECT_EQ(u->GetSettings()->GetBehaviour()->GetHintWait(), 3);
    u->Delete();
    Flush();
    // An invalid variant means that the row is gone; a surviving row with a NULL name would give a
    // valid one.
    EXPECT_FALSE(RowValue("Users", "UserID", 7, "Name").isValid());
    EXPECT_FALSE(QFile::exists(UserFile("User7.INI")));
}

TEST_F(UserProxyTest, TheOnlineStatusRewritesOnlyTheOnlineColumns)
{
    const QString stored = TPasswordDigest::Encode(QStringLiteral("pw"), 10);
    StoreRow(3, QStringLiteral("Old"), stored);
    TUser *u = LoadedUser(3);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->GetPassword(), stored);
    // The new name stays pending in memory. If the next call wrote the whole row, "New" would show
    // up in the table.
    u->SetText(QStringLiteral("New"));
    u->SendOnlineStatus();
    EXPECT_EQ(RowValue("Users", "UserID", 3, "Online").toInt(), 1);
    EXPECT_EQ(RowValue("Users", "UserID", 3, "Name").toString(), QStringLiteral("Old"));
    EXPECT_EQ(RowValue("Users", "UserID", 3, "Password").toString(), stored);
    EXPECT_FALSE(QFile::exists(UserFile("User3.INI")));
    u->SetOffline();
}

// Every column of a user comes back after a reload, and its exchange line carries each of them, the
// password in its stored (digest) form only.
TEST_F(UserProxyTest, EveryColumnComesBackAndTheExchangeLineCarriesThemAsStored)
{
    const QString stored = TPasswordDigest::Encode(QStringLiteral("secret"), 10);
    TUser *u = Users().AddNewUser(6);
    u->SetInits(QStringLiteral("EVA"));
    u->SetAccessLevel(7);
    u->SetText(QStringLiteral("Eva Berg"));
    u->SetDepartment(QStringLiteral("Hygiene"));
    u->SetTelephone(QStringLiteral("+46 8 12"));
    u->SetEmail(QStringLiteral("eva@example.org"));
    u->SetPassword(stored);
    u->SetCreationDateTime(EncodeDate(2025, 3, 4) + EncodeTime(10, 30, 0, 0));
    u->SetUpdateDateTime(EncodeDate(2026, 1, 2) + EncodeTime(8, 15, 0, 0));
    u->SetOnlineDateTime(EncodeDate(2026, 1, 3));
    u->SetOnline(false);
    Flush();
    auto &mapper = static_cast<TProxyObject &>(*List.GetProxy(&TUser::StaticClassInfo()));
    const QString line = mapper.ExportObject(u);
    // Each entry is a number and a value. Dates are written day first and down to milliseconds, so
    // 4 March 2025, 10:30 becomes 04-03-2025 10:30:00:000. The %1 takes the digest, which is why
    // the clear text must not occur in the line.
    EXPECT_EQ(line, QStringLiteral("0 \"TUser\",\"0:6\",\"1:6\",\"2:EVA\",\"3:7\",\"4:Eva Berg\",\"5:Hygiene\",\"6:+46 8 12\",\"7:eva@example.org\",\"9:%1\",\"10:04-03-2025 10:30:00:000\",\"11:02-01-2026 08:15:00:000\",\"12:03-01-2026 00:00:00:000\"").arg(stored));
    EXPECT_FALSE(line.contains(QStringLiteral("secret")));
    EXPECT_EQ(RowValue("Users", "UserID", 6, "Password").toString(), stored);
    // The pointer u must not be used after this, as its object is freed. The mapper reference is
    // used again at the end, so the reset has to keep the mappers themselves.
    Reload();

    TUser *back = LoadedUser(6);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetInits(), QStringLiteral("EVA"));
    EXPECT_EQ(back->GetAccessLevel(), 7);
    EXPECT_EQ(back->GetText(), QStringLiteral("Eva Berg"));
    EXPECT_EQ(back->GetDepartment(), QStringLiteral("Hygiene"));
    EXPECT_EQ(back->GetTelephone(), QStringLiteral("+46 8 12"));
    EXPECT_EQ(back->GetEmail(), QStringLiteral("eva@example.org"));
    EXPECT_EQ(back->GetPassword(), stored);
    EXPECT_FALSE(back->GetOnline());
    // Date-times are doubles and may differ by no more than four units in the last place, so the
    // stored form must not round them to whole minutes or seconds in passing.
    EXPECT_DOUBLE_EQ(back->GetCreationDateTime(), EncodeDate(2025, 3, 4) + EncodeTime(10, 30, 0, 0));
    EXPECT_DOUBLE_EQ(back->GetUpdateDateTime(), EncodeDate(2026, 1, 2) + EncodeTime(8, 15, 0, 0));
    EXPECT_DOUBLE_EQ(back->GetOnlineDateTime(), EncodeDate(2026, 1, 3));
    // Exporting the reloaded user must give the identical line, which compares all exported
    // columns at once.
    EXPECT_EQ(mapper.ExportObject(back), line);
}

// Still runs on the temporary SQLite database. Only the connection type differs, and that alone
// moves the settings from INI files into the blob column.
class ServerUserProxyTest : public UserProxyTest {
protected:
    ServerUserProxyTest() : UserProxyTest(TConnectionType::ctSQLServer) {}
};

TEST_F(ServerUserProxyTest, SettingsTravelInTheBlobAndAnEmptyBlobKeepsTheDefaults)
{
    TUser *u = Users().AddNewUser(4);
    u->GetSettings()->GetBehaviour()->SetHintWait(8);
    // This row is inserted without a settings value, whereas user 4 goes through the mapper and
    // gets a blob.
    StoreRow(5, QStringLiteral("Eva"), kNoPasswordMark);
    Flush();
    // The pattern matches UserStandard.INI as well, so no settings file of either sort may appear.
    EXPECT_TRUE(QDir(UserPath()).entryList({QStringLiteral("User*.INI")}).isEmpty());

    Reload();
    EXPECT_EQ(LoadedUser(4)->GetSettings()->GetBehaviour()->GetHintWait(), 8);
    // Compared with a newly built settings object instead of a number, so the test holds when the
    // default changes.
    EXPECT_EQ(LoadedUser(5)->GetSettings()->GetBehaviour()->GetHintWait(), TUserSettings().GetBehaviour()->GetHintWait());
}

TEST_F(UserProxyTest, TheDefaultUserMinusOneIsStoredAndLoadedWithItsSettingsFile)
{
    DefaultUserRoundTrip();
}

TEST_F(ServerUserProxyTest, TheDefaultUserMinusOneIsStoredAndLoadedWithItsSettingsBlob)
{
    DefaultUserRoundTrip();
}

TEST(UserSettingsBlob, OnlyTheSettingsClassWithinTheSizeLimitIsRead)
{
    TUserSettings source;
    source.GetBehaviour()->SetHintWait(8);
    TUserSettings target;
    ReadUserSettingsBlob(WriteComponentStream(source), target);
    EXPECT_EQ(target.GetBehaviour()->GetHintWait(), 8);

    TUserSettings other;
    // A well-formed stream, but its root is the behaviour part and not the whole settings class.
    EXPECT_THROW(ReadUserSettingsBlob(WriteComponentStream(*source.GetBehaviour()), other), EReadError);
    // One byte over the limit is enough to be refused.
    EXPECT_THROW(ReadUserSettingsBlob(QByteArray(MaxComponentFileSize + 1, 'x'), other), EReadError);
    // Neither refused blob may have altered the target, so it still holds its defaults.
    EXPECT_EQ(other.GetBehaviour()->GetHintWait(), TUserSettings().GetBehaviour()->GetHintWait());
}

// Works on the settings files alone, without a database, mappers or user objects.
class UserSettingsFileTest : public ::testing::Test {
protected:
    QString Path() const { return Root.path(); }
    QTemporaryDir Root;
};

TEST_F(UserSettingsFileTest, ReadingRulesOfSingleKeys)
{
    // Only the first character of a symbol counts: Wk gives W and Mx gives M. An empty Yearly_Char
    // keeps the Q set beforehand, and an empty Daily ends at its default. Hint Wait=abc is no
    // number and gives 5, and a 2 for a yes/no key reads as true.
    WriteAll(TUserSettingsFile::GetFileName(Path(), 2),
             "[Std Freq Symbols]\r\nWeekly=Wk\r\nDaily=\r\n[Std Pgm Symbols]\r\nYearly_Char=\r\nMonthly_Char=Mx\r\n"
             "[Behaviour]\r\nHint Wait=abc\r\nHint In Listview=2\r\n[TreeText]\r\nRooms_Index=0\r\n");
    TUserSettings s;
    s.GetCAD()->SetGridSnap(true);
    // Flipped away from its default, so that a value kept by the reader can be told from one reset
    // to the default. The file has no key for it, and it has to be kept.
    s.GetCAD()->SetViewDXFs(!s.GetCAD()->GetViewDXFs());
    const bool viewDXFs = s.GetCAD()->GetViewDXFs();
    s.GetProgramSymbols()->SetYearly(QStringLiteral("Q"));
    TUserSettingsFile::ReadSettings(Path(), 2, s);
    const TUserSettings defaults;
    EXPECT_EQ(s.GetFrequencyChar()->GetWeekly(), QStringLiteral("W"));
    EXPECT_EQ(s.GetFrequencyChar()->GetDaily(), defaults.GetFrequencyChar()->GetDaily());
    EXPECT_EQ(s.GetProgramSymbols()->GetYearly(), QStringLiteral("Q"));
    EXPECT_EQ(s.GetProgramSymbols()->GetMonthly(), QStringLiteral("M"));
    EXPECT_EQ(s.GetBehaviour()->GetHintWait(), 5);
    EXPECT_TRUE(s.GetBehaviour()->GetHintInListView());
    EXPECT_FALSE(s.GetCAD()->GetGridSnap());
    EXPECT_EQ(s.GetCAD()->GetViewDXFs(), viewDXFs);
    EXPECT_FALSE(s.GetLevelTreeSettingsList()->GetItems(TLevelType::ltRoom)->GetIndexShown());
    // The file says nothing about level access, so this pins what then results: of levels 1 to 15
    // only 5, 8, 11 and 14 are used. The streamed n names the level that fails.
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(s.GetLevelAccessList()->GetItems(TLevelType(n))->GetUsedLevel(), n == 5 || n == 8 || n == 11 || n == 14) << n;
}

TEST_F(UserSettingsFileTest, TheChoicesTheReaderOnceIgnoredSurviveARoundTrip)
{
    TUserSettings s;
    // The four choices lie in different parts of the settings. They are read back into a new
    // object, so a key the reader passed over would show up as that object's default.
    s.GetLevelTreeSettingsList()->GetItems(TLevelType::ltBuilding)->SetUniqueID(true);
    s.GetLevelAccessList()->GetItems(TLevelType::ltCustomer)->SetSecInfo(false);
    s.GetObjectTimeFormat()->GetAreabasedFormat()->SetDecimalsMin(4);
    s.GetPlanningSymbols()->SetNoWork(QStringLiteral("Z"));
    TUserSettingsFile::WriteSettings(Path(), 1, s);
    TUserSettings back;
    TUserSettingsFile::ReadSettings(Path(), 1, back);
    EXPECT_TRUE(back.GetLevelTreeSettingsList()->GetItems(TLevelType::ltBuilding)->GetUniqueID());
    EXPECT_FALSE(back.GetLevelAccessList()->GetItems(TLevelType::ltCustomer)->GetSecInfo());
    EXPECT_EQ(back.GetObjectTimeFormat()->GetAreabasedFormat()->GetDecimalsMin(), 4);
    EXPECT_EQ(back.GetPlanningSymbols()->GetNoWork(), QStringLiteral("Z"));
}

} // namespace
