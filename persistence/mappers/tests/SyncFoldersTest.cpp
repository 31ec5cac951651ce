// The sync-folder table: every field, the marked password keyed by the folder's UniqueID,
// port 0 read as 21 and passive transfer forced on load.
#include "persistence/mappers/SyncFolders.h"
#include "persistence/mappers/SyncFoldersProxy.h"
#include "persistence/mappers/tests/UserMappersFixture.h"
#include "persistence/settings/DecryptEncrypt.h"
#include "persistence/settings/SecretKeys.h"

#include "domain/core/PDInterface.h"

using namespace kv;

namespace {

// Rows go in through plain SQL and are read through the folder list, so a test can start from
// stored states such as port 0 or an unmarked password. After Flush it compares the row itself,
// not the object.
class SyncFoldersTest : public test::UserMappersFixture {
protected:
    // A stored row as an older version or a peer left it.
    int StoreRow(const QString &UniqueID, const QString &Password, int Port, bool Passive)
    {
        // SyncPathType is fixed at 3, which loads as sptFTPSyncFolderDB. Columns not named here
        // keep their table defaults.
        UserDB().Execute(QStringLiteral("INSERT INTO \"SyncFolders\" (\"Name\", \"UniqueID\", \"FTPPassword\", \"FTPPort\", "
                                        "\"FTPPassive\", \"SyncPathType\") VALUES (?, ?, ?, ?, ?, 3)"),
                         {QStringLiteral("Folder ") + UniqueID, UniqueID, Password, Port, Passive});
        // The row id serves as the IDX key and as the OID that Folder() looks for. It must be
        // fetched before the next insert on this connection.
        return int(UserDB().LastInsertRowId());
    }
    TSyncFolderList &Folders() { return *static_cast<TSyncFolderList *>(TPDList::GetInstance()->GetSyncFolderList()); }
    // Searches the loaded list by OID and returns null when no folder has it.
    TSyncFolder *Folder(int OID)
    {
        for (int i = 0; i < Folders().GetCount(); ++i)
            if (Folders().GetItems(i)->GetOID() == OID)
                return Folders().GetItems(i);
        return nullptr;
    }
    QString StoredPassword(int OID) { return RowValue("SyncFolders", "IDX", OID, "FTPPassword").toString(); }
};

TEST_F(SyncFoldersTest, LoadingReadsPortAndPassiveAsTheProgramUsesThem)
{
    const int zero = StoreRow(QStringLiteral("1111111111111111111"), QString(), 0, false);
    const int ftps = StoreRow(QStringLiteral("2222222222222222222"), QString(), 990, true);
    // Stops the test before Folder() results are dereferenced if one of the two rows did not load.
    ASSERT_EQ(Folders().GetCount(), 2);
    EXPECT_EQ(Folder(zero)->GetFTPPort(), 21);
    EXPECT_EQ(Folder(ftps)->GetFTPPort(), 990);
    EXPECT_TRUE(Folder(zero)->GetFTPPassive());
    EXPECT_EQ(Folder(zero)->GetSyncPathType(), TSyncPathType::sptFTPSyncFolderDB);
    // Changing an unrelated field is enough to get the row written, and the write carries the
    // values as adjusted on load: port 0 is stored as 21 and passive false as 1.
    Folder(zero)->SetDescription(QStringLiteral("changed"));
    Flush();
    EXPECT_EQ(RowValue("SyncFolders", "IDX", zero, "FTPPassive").toInt(), 1);
    EXPECT_EQ(RowValue("SyncFolders", "IDX", zero, "FTPPort").toInt(), 21);
}

TEST_F(SyncFoldersTest, EveryColumnIsReadIntoItsFieldAndWrittenBackAsItWas)
{
    // The text values all differ, so two fields reading each other's column would fail.
    // FTPPassword is left out.
    UserDB().Execute(QStringLiteral("INSERT INTO \"SyncFolders\" (\"Name\", \"Filepath\", \"UniqueID\", \"Description\", "
                                    "\"SyncPathType\", \"FTPServer\", \"FTPUserName\", \"FTPFolder\", \"FTPPort\", "
                                    "\"ExternalFilepath\", \"FTPPassive\", \"DisabledDevice\", \"Grouping\") "
                                    "VALUES ('Office', '/srv/a', '3333333333333333333', 'Main', 3, 'ftp.example', 'anna', "
                                    "'/in', 2121, '/mnt/b', 1, 1, 'North')"));
    const int oid = int(UserDB().LastInsertRowId());
    ASSERT_EQ(Folders().GetCount(), 1);
    TSyncFolder *f = Folder(oid);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetText(), "Office");
    EXPECT_EQ(f->GetFilepath(), "/srv/a");
    EXPECT_EQ(f->GetUniqueID(), "3333333333333333333");
    EXPECT_EQ(f->GetDescription(), "Main");
    EXPECT_EQ(f->GetSyncPathType(), TSyncPathType::sptFTPSyncFolderDB);
    EXPECT_EQ(f->GetFTPServer(), "ftp.example");
    EXPECT_EQ(f->GetFTPUserName(), "anna");
    EXPECT_EQ(f->GetFTPFolder(), "/in");
    EXPECT_EQ(f->GetFTPPort(), 2121);
    EXPECT_EQ(f->GetExternalFilepath(), "/mnt/b");
    EXPECT_TRUE(f->GetDisabledDevice());
    EXPECT_EQ(f->GetGrouping(), "North");
    // One changed field triggers the write; the other twelve columns must come back as inserted.
    f->SetGrouping(QStringLiteral("South"));
    Flush();
    const std::pair<const char *, QVariant> stored[] = {
        {"Name", "Office"}, {"Filepath", "/srv/a"}, {"UniqueID", "3333333333333333333"}, {"Description", "Main"},
        {"SyncPathType", 3}, {"FTPServer", "ftp.example"}, {"FTPUserName", "anna"}, {"FTPFolder", "/in"},
        {"FTPPort", 2121}, {"ExternalFilepath", "/mnt/b"}, {"FTPPassive", 1}, {"DisabledDevice", 1}, {"Grouping", "South"}};
    // Both sides are compared as text, so the number 3 and a stored "3" match whatever type the
    // database returns.
    for (const auto &[column, value] : stored)
        EXPECT_EQ(RowValue("SyncFolders", "IDX", oid, QLatin1String(column)).toString(), value.toString()) << column;
}

TEST_F(SyncFoldersTest, AClearPasswordLoadsAndTheNextWriteMarksAndEnciphersIt)
{
    // The UniqueID is also the cipher key, so the expected text can be computed here. That needs
    // Encrypt to give the same result for the same text and key.
    const QString key = QStringLiteral("3333333333333333333");
    const int oid = StoreRow(key, QStringLiteral("legacy pw"), 21, true);
    // Text without the marker is taken as the password itself.
    EXPECT_EQ(Folder(oid)->GetFTPPassword(), QStringLiteral("legacy pw"));
    Folder(oid)->SetDescription(QStringLiteral("changed"));
    Flush();
    const QString stored = StoredPassword(oid);
    EXPECT_TRUE(TSecretKeys::IsMarked(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("legacy")));
    // The form other programs read: marker, then the cipher text under the folder's identifier.
    EXPECT_EQ(stored, kSecretMarker + TEncryption::Encrypt(QStringLiteral("legacy pw"), key));
}

TEST_F(SyncFoldersTest, OnePasswordInTwoFoldersGivesTwoStoredTextsAndEmptyIsMarkedToo)
{
    const int first = StoreRow(QStringLiteral("4444444444444444444"), QStringLiteral("same"), 21, true);
    const int second = StoreRow(QStringLiteral("5555555555555555555"), QStringLiteral("same"), 21, true);
    // Starts with a password, so that clearing it below is a real change.
    const int empty = StoreRow(QStringLiteral("6666666666666666666"), QStringLiteral("x"), 21, true);
    // Gives all three folders a pending write; the first two passwords are enciphered without
    // being set again.
    for (int oid : {first, second, empty})
        Folder(oid)->SetGrouping(QStringLiteral("g"));
    Folder(empty)->SetFTPPassword(QString());
    Flush();
    // The same password under two UniqueIDs must not yield the same text.
    EXPECT_NE(StoredPassword(first), StoredPassword(second));
    EXPECT_TRUE(TSecretKeys::IsMarked(StoredPassword(empty)));

    // From here the passwords come from the marked texts, which proves that they can be deciphered
    // again.
    Reload();
    EXPECT_EQ(Folder(first)->GetFTPPassword(), QStringLiteral("same"));
    EXPECT_EQ(Folder(second)->GetFTPPassword(), QStringLiteral("same"));
    EXPECT_EQ(Folder(empty)->GetFTPPassword(), QString());
}

TEST_F(SyncFoldersTest, AssignToFromAnEqualFolderWritesNothing)
{
    // The clear password serves as a probe: a write would mark and encipher it, so finding "pw"
    // unchanged shows that the row was not written.
    const int oid = StoreRow(QStringLiteral("7777777777777777777"), QStringLiteral("pw"), 21, true);
    TSyncFolder *folder = Folder(oid);
    // Taken before the assignment, because an assignment of equal values must not move the change
    // date either.
    const TDateTime changed = folder->GetChangeDateTime();
    folder->AssignTo(*folder);
    Flush();
    EXPECT_EQ(StoredPassword(oid), QStringLiteral("pw"));
    EXPECT_EQ(folder->GetChangeDateTime(), changed);
}

} // namespace
