// The manager's targets made from the sync folders of the database.
#include "quality/exchange/SyncTargetList.h"

#include "domain/core/PDInterface.h"
#include "persistence/mappers/tests/UserMappersFixture.h"
#include "persistence/mappers/SyncFolders.h"
#include "platform/rtl/StringList.h"

namespace kv {
namespace {

// Stores two sync folders as database rows, builds a TSyncTargetList from the loaded folder list
// and checks what the targets took from the rows. The same list then serves the pending count and
// the deletion, so the later steps rely on alpha at index 0 and zeta at index 1.
class SyncTargetListTest : public test::UserMappersFixture {};

TEST_F(SyncTargetListTest, TargetsCopyTheirFoldersAndComeSortedByName)
{
    // The path has no closing slash, yet LocalFolder() returns "/srv/z/". Type 6 comes back as
    // sptSFTPSyncFolderDB, and the quoted group "South East" is found without its quotes.
    UserDB().Execute(QStringLiteral("INSERT INTO \"SyncFolders\" (\"Name\", \"Filepath\", \"UniqueID\", \"SyncPathType\", "
                                    "\"FTPServer\", \"FTPUserName\", \"FTPFolder\", \"FTPPort\", \"FTPPassive\", \"DisabledDevice\", "
                                    "\"Grouping\") VALUES ('Zeta', '/srv/z', '4444444444444444444', 6, 'sftp.example', 'anna', "
                                    "'/in', 2222, 1, 0, 'North;\"South East\"')"));
    // Stored second but expected first: the order ignores case, since by character code 'Z' (90)
    // would come before 'a' (97).
    UserDB().Execute(QStringLiteral("INSERT INTO \"SyncFolders\" (\"Name\", \"Filepath\", \"UniqueID\", \"SyncPathType\", "
                                    "\"DisabledDevice\") VALUES ('alpha', '/srv/a/', '5555555555555555555', 3, 1)"));
    TSyncTargetList list(TPDList::GetInstance()->GetSyncFolderList());
    ASSERT_EQ(list.Count(), 2);
    TWinCEData *alpha = list.Items(0), *zeta = list.Items(1);
    EXPECT_EQ(alpha->GetName(), QStringLiteral("alpha"));
    EXPECT_EQ(alpha->LocalFolder(), QStringLiteral("/srv/a/"));
    EXPECT_TRUE(alpha->IsDisabled());
    EXPECT_EQ(zeta->LocalFolder(), QStringLiteral("/srv/z/"));
    EXPECT_EQ(zeta->Settings().Server, QStringLiteral("sftp.example"));
    EXPECT_EQ(zeta->Settings().UserName, QStringLiteral("anna"));
    EXPECT_EQ(zeta->Settings().RemoteFolder, QStringLiteral("/in"));
    EXPECT_EQ(zeta->Settings().Port, 2222);
    EXPECT_EQ(zeta->GetKind(), TSyncPathType::sptSFTPSyncFolderDB);
    EXPECT_FALSE(zeta->IsDisabled());
    EXPECT_TRUE(zeta->HasGroup(QStringLiteral("South East")));
    // An empty group name matches even a target that has groups of its own.
    EXPECT_TRUE(zeta->HasGroup(QString()));
    EXPECT_FALSE(zeta->HasGroup(QStringLiteral("West")));

    // A switched-off target's waiting files do not count.
    alpha->MarkSyncNeeded();
    zeta->MarkSyncNeeded();
    EXPECT_EQ(list.PendingSyncCount(), 1);

    // The id is read first because the target is gone after DeleteTarget, which must remove the
    // stored row as well.
    const int oid = alpha->SyncFolder()->GetOID();
    ASSERT_TRUE(RowValue("SyncFolders", "IDX", oid, "Name").isValid());
    list.DeleteTarget(0);
    Flush();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(RowValue("SyncFolders", "IDX", oid, "Name").isValid());
}

} // namespace
} // namespace kv
