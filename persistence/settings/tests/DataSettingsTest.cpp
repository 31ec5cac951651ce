// Data settings: effective names, the file flavour only while a user is logged on, and the database
// ID rule against the change file's clients.
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/tests/SettingsFixture.h"
#include "persistence/sync/ChangeFile.h"

#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/users/Users.h"
#include "platform/ini/IniFiles.h"

#include <QDir>

using namespace kv;

namespace {

// Fixture that gives the settings a user list, customers and in-memory storage behind them. The
// user folder is the test's root, which also holds the change file; the database folder is "data"
// below it, with KVDB.ini.
class DataSettingsTest : public test::SettingsFixture {
protected:
    void SetUp() override
    {
        // Starts from a clean process state, so no user logged on by an earlier test is still
        // active.
        test::ResetProcessState();
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        mappers.AddProxy(TCustomer::StaticClassInfo());
        SetProcessProxyList(&mappers);
        RegisterUserList();
        // Writing an INI file does not create its folder, so it is made up front.
        QDir(Root.path()).mkdir(QStringLiteral("data"));
        const QString user = Root.path();
        const QString data = Root.filePath(QStringLiteral("data"));
        TSettingsFactory::SetFolders({[user] { return user; }, [data] { return data; }, {}});
    }
    void TearDown() override
    {
        TSettingsFactory::SetFolders({});
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        test::ResetProcessState();
    }
    void LogOn(int ID)
    {
        // The user has to be in the list before it can become the active one.
        TUserList::AddUser(ID);
        TUserList::SetActiveUser(ID);
    }
    QString InfoFile() const { return Root.filePath(QStringLiteral("data/KVDB.ini")); }
    // Opens the file anew on each call, so it reports what is on disk and not what a settings
    // object holds; 0 when the file or the key is missing.
    int StoredID() const { return TMemIniFile(InfoFile()).ReadInteger(QStringLiteral("Database"), QStringLiteral("ID"), 0); }
    void WriteInfo(int ID)
    {
        TMemIniFile ini(InfoFile());
        ini.WriteInteger(QStringLiteral("Database"), QStringLiteral("ID"), ID);
        // TMemIniFile collects changes in memory; without this call nothing would reach the file.
        ini.UpdateFile();
    }

    test::TMemoryProxyList mappers;
};

TEST_F(DataSettingsTest, WithoutALoggedOnUserNothingIsReadOrWritten)
{
    TParadoxDataSettings s;
    EXPECT_FALSE(s.GetLoaded());
    EXPECT_FALSE(s.GetContact()->GetUseOwnNames());
    s.Save();
    // Save without a user must not even create the file.
    EXPECT_FALSE(QFile::exists(InfoFile()));
}

TEST_F(DataSettingsTest, DefaultNamesAreWrittenAndACustomerOwnNamesWin)
{
    LogOn(3);
    TParadoxDataSettings s;
    EXPECT_EQ(s.GetContact()->GetType2Name(), QStringLiteral("Contact 2"));
    EXPECT_EQ(s.GetISO()->GetType6Name(), QStringLiteral("ISO-code 6"));
    EXPECT_EQ(s.GetFurnishLevel()->GetName(5), QStringLiteral("Normal furnished"));
    // Number 3 is within the range 1 to 9 but has no default name, so it is empty; numbers outside
    // the range give "Error!".
    EXPECT_TRUE(s.GetFurnishLevel()->GetName(3).isEmpty());
    for (int bad : {0, 10})
        EXPECT_EQ(s.GetFurnishLevel()->GetName(bad), QStringLiteral("Error!"));
    EXPECT_TRUE(s.GetContact()->GetName(6).isEmpty());
    EXPECT_EQ(s.GetSymbolLayers()->GetLayerName(4), QStringLiteral("Layer 4"));
    EXPECT_TRUE(s.GetSymbolLayers()->GetLayerVisible(10));
    // Layer 10 cannot be hidden: the call has no effect and the layer stays visible.
    s.GetSymbolLayers()->SetLayerVisible(false, 10);
    EXPECT_TRUE(s.GetSymbolLayers()->GetLayerVisible(10));
    EXPECT_TRUE(s.GetSymbolLayers()->GetLayerVisible(2)); // a missing key reads as shown
    // The default names are written too, although own names are switched off.
    s.Save();
    EXPECT_EQ(TMemIniFile(InfoFile()).ReadString(QStringLiteral("Contacts"), QStringLiteral("Contact 5"), QString()),
              QStringLiteral("Contact 5"));

    s.GetContact()->SetUseOwnNames(true);
    s.GetContact()->SetType2Name(QStringLiteral("Janitor"));
    EXPECT_EQ(s.GetContact()->GetType2Name(), QStringLiteral("Janitor"));
    const TOwned<TCustomer> customer = MakeOwned<TCustomer>();
    customer->BeginInit();
    customer->SetUseOwnContactNames(true);
    customer->SetContactName(2, QStringLiteral("Caretaker"));
    customer->EndInit();
    // From here on the customer's names come before the database's own: "Caretaker" replaces
    // "Janitor" in the same object, without a reload.
    s.OnGetCustomer = [&] { return customer.get(); };
    EXPECT_EQ(s.GetContact()->GetType2Name(), QStringLiteral("Caretaker"));
}

TEST_F(DataSettingsTest, TheDatabaseIDStaysOnlyWhileAClientOfTheChangeFileCarriesIt)
{
    LogOn(3);
    // A stored 0 counts as no ID, so loading draws a new one and writes it at once, without a call
    // to Save.
    WriteInfo(0);
    int first = 0;
    {
        TParadoxDataSettings s;
        first = s.GetDataInfo()->GetDatabaseID();
        EXPECT_NE(first, 0);
        EXPECT_EQ(StoredID(), first);
    }
    {
        // This workstation entered itself with the ID, so the ID now stays.
        TClientContainer changes(Root.path());
        // ASSERT, because the next line uses the pointer.
        ASSERT_NE(changes.FindClient(3), nullptr);
        EXPECT_EQ(changes.FindClient(3)->DataID, first);
    }
    TParadoxDataSettings again;
    EXPECT_EQ(again.GetDataInfo()->GetDatabaseID(), first);

    {
        TClientContainer changes(Root.path());
        changes.Remove(3);
        // The ID is now carried by client 8 and not by user 3's own entry; any client of the
        // change file is enough to keep it.
        changes.Add(8, 4711);
    }
    WriteInfo(4711);
    TParadoxDataSettings carried;
    EXPECT_EQ(carried.GetDataInfo()->GetDatabaseID(), 4711);
    // No client carries 555, so the load replaces it and stores the replacement.
    WriteInfo(555);
    TParadoxDataSettings replaced;
    EXPECT_NE(replaced.GetDataInfo()->GetDatabaseID(), 555);
    EXPECT_EQ(StoredID(), replaced.GetDataInfo()->GetDatabaseID());
}

TEST_F(DataSettingsTest, TheServerFlavourStoresItsNamesInTheRow)
{
    // No user is logged on in this test: unlike the file flavour, the server flavour loads and
    // saves without one.
    test::TMemorySettingsRows rows;
    {
        TSQLDataSettings s;
        s.GetISO()->SetUseOwnNames(true);
        s.GetISO()->SetType3Name(QStringLiteral("Food"));
        s.GetSymbolLayers()->SetLayer1Visible(true);
        // Comes back as 99 although no change file names it; the client rule tested above concerns
        // the file flavour.
        s.GetDataInfo()->SetDatabaseID(99);
        s.Save();
    }
    TSQLDataSettings back;
    EXPECT_EQ(back.GetISO()->GetType3Name(), QStringLiteral("Food"));
    EXPECT_TRUE(back.GetSymbolLayers()->GetLayer1Visible());
    // A layer that was not set reads as hidden here, whereas a missing key of the file flavour
    // reads as shown.
    EXPECT_FALSE(back.GetSymbolLayers()->GetLayer2Visible());
    EXPECT_EQ(back.GetDataInfo()->GetDatabaseID(), 99);
}

} // namespace
