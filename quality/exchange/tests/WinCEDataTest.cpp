// Sync targets against the loopback FTP and SFTP servers and an external folder.
#include "quality/exchange/DataModuleFTPQual.h"
#include "quality/exchange/SyncTargetList.h"
#include "quality/exchange/WinCEData.h"
#include "quality/exchange/tests/ExchangeServers.h"

#include <QDateTime>
#include <QTimeZone>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::TExchangeServer;
using test::TServerKind;

// Writes files of known age into temporary folders, runs a sync, and compares both sides, the
// trash and the result flags afterwards. The helper tests need no server; the SyncTarget tests run
// against a local FTP and a local SFTP server, and the last test syncs two plain folders.
// Whole-second times are compared because a sync decides by age which copy wins. In the fixture,
// settings describe the target, m holds the connection, and flags and statuses receive the outcome
// of a run.
qint64 stamp(const QString &Path) { return QFileInfo(Path).lastModified().toSecsSinceEpoch(); }

// The names in a folder's trash, without the time of the move.
QStringList trashed(const QString &Folder)
{
    QStringList out;
    // A trashed file carries a suffix that starts with " (", so "Insp0.dat (old)" gives
    // "Insp0.dat". The cut is at the last " (", which keeps an earlier bracket in the file's own
    // name. Without a trash folder the list is empty.
    for (const QString &name : QDir(QDir(Folder).filePath(QStringLiteral("[[Trashbin]]"))).entryList(QDir::Files, QDir::Name))
        out << name.left(name.lastIndexOf(QStringLiteral(" (")));
    return out;
}

TEST(SyncTargetHelpers, TrashLimitsAndPhotoNames)
{
    // A fixed time makes the expected limits exact.
    const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
    // Seconds above zero win and the other two values are ignored, as in {600, 5, 5}. Otherwise
    // months and days add up: {0, 1, 2} goes from 15 June back to 15 May and then to 13 May. When
    // all three are zero or negative, three months apply, here 15 March.
    const struct {
        TTrashRetention Retention;
        QDateTime Limit;
    } limits[] = {{{600, 5, 5}, now.addSecs(-600)},
                  {{0, 0, 2}, now.addDays(-2)},
                  {{0, 1, 2}, now.addMonths(-1).addDays(-2)},
                  {{0, 0, 0}, now.addMonths(-3)},
                  {{-1, -1, -1}, now.addMonths(-3)}};
    for (const auto &c : limits)
        EXPECT_EQ(TrashLimit(c.Retention, now), c.Limit) << c.Retention.Seconds << '/' << c.Retention.Months << '/' << c.Retention.Days;

    // A name passes only with something before a lower-case ".jpg" and without a path separator, a
    // control character or two dots in a row. That is why "x..jpg" fails despite its proper
    // ending, while the space in "Foto 1.jpg" is allowed.
    const struct {
        const char *Name;
        bool Safe;
    } names[] = {{"p.jpg", true}, {"Foto 1.jpg", true}, {"", false}, {".jpg", false}, {"..", false},
                 {"../p.jpg", false}, {"a/p.jpg", false}, {"a\\p.jpg", false}, {"p.jpeg", false}, {"p.JPG", false},
                 {"p\n.jpg", false}, {"x..jpg", false}};
    for (const auto &c : names)
        EXPECT_EQ(IsSafePhotoName(QString::fromUtf8(c.Name)), c.Safe) << c.Name;
}

TEST(SyncTargetHelpers, PendingMarksAndTheTargetList)
{
    std::vector<std::unique_ptr<TWinCEData>> made;
    for (const auto &[name, kind] : {std::pair{"Zulu", TSyncPathType::sptFTPSyncFolderDB}, std::pair{"alpha", TSyncPathType::sptSyncFolderDB},
                                     std::pair{"Mike", TSyncPathType::sptSFTPSyncFolderDB}}) {
        TSyncTargetSettings s;
        s.Name = QString::fromUtf8(name);
        s.Kind = kind;
        s.LocalFolder = QStringLiteral("/nonexistent/i181");
        made.push_back(std::make_unique<TWinCEData>(s));
    }
    TSyncTargetList list(std::move(made));
    ASSERT_EQ(list.Count(), 3);
    // Sorting ignores case; by character code "alpha" would come last, after "Mike" and "Zulu".
    EXPECT_EQ((QStringList{list.Names(0), list.Names(1), list.Names(2)}), (QStringList{"alpha", "Mike", "Zulu"}));
    EXPECT_EQ(list.Items(0)->KindCaption(), QStringLiteral("Local Sync Folder"));
    // Mike is an SFTP target, but its caption is the FTP one.
    EXPECT_EQ(list.Items(1)->KindCaption(), QStringLiteral("FTP Sync Folder"));
    EXPECT_EQ(list.Items(0)->LocalFolder(), QStringLiteral("/nonexistent/i181/"));
    for (int i = 0; i < list.Count(); ++i)
        list.Items(i)->MarkSyncNeeded();
    EXPECT_FALSE(list.Find(QStringLiteral("alpha"))->SyncNeeded()) << "only server targets wait for a transfer";
    EXPECT_EQ(list.PendingSyncCount(), 2);
    // A sync that fails still clears the mark; the caller marks the target again after its run.
    TDataModuleFTPQual m;
    std::uint8_t flags = 0;
    // The local folder does not exist, so the sync fails with that flag alone. The mark is cleared
    // all the same and the count drops from 2 to 1, leaving Mike.
    EXPECT_FALSE(list.Find(QStringLiteral("Zulu"))->SyncWithServer(m, true, {}, flags, false));
    EXPECT_EQ(flags, srLocalFolderMissing);
    EXPECT_FALSE(list.Find(QStringLiteral("Zulu"))->SyncNeeded());
    EXPECT_EQ(list.PendingSyncCount(), 1);
    EXPECT_EQ(list.Find(QStringLiteral("none")), nullptr);
    list.DeleteTarget(0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Find(QStringLiteral("alpha")), nullptr);
}

// Gives a test one server of the kind in GetParam(), an empty local folder and an "insp" folder on
// the server. Tests may change settings between runs, because sync() builds a new target from them
// while m stays the same.
class SyncTarget : public testing::TestWithParam<TServerKind> {
protected:
    void SetUp() override
    {
        server = std::make_unique<TExchangeServer>(GetParam());
        KV_REQUIRE_SERVER(*server);
        server->Apply(m);
        localFolder = dir.filePath(QStringLiteral("local"));
        QDir().mkpath(localFolder);
        // An empty name yields the "insp" folder itself. The name must agree with
        // settings.RemoteFolder below, or the files written through remote() would lie outside the
        // synced folder.
        QDir().mkpath(remote(QString()));
        settings.Name = QStringLiteral("Tablet");
        settings.Kind = GetParam() == TServerKind::Sftp ? TSyncPathType::sptSFTPSyncFolderDB : TSyncPathType::sptFTPSyncFolderDB;
        settings.LocalFolder = localFolder;
        settings.Server = QStringLiteral("127.0.0.1");
        settings.Port = server->Port();
        settings.UserName = TExchangeServer::User();
        settings.Password = QStringLiteral("s3cret");
        settings.RemoteFolder = QStringLiteral("insp");
        TWinCEData::SetRetentionSource([this] { return retention; });
    }
    // The retention source is shared by the whole class and its lambda holds this fixture's
    // address, so it must be reset before the fixture is destroyed.
    void TearDown() override { TWinCEData::SetRetentionSource({}); }

    QString local(const QString &Name) const { return QDir(localFolder).filePath(Name); }
    QString remote(const QString &Name) const { return QDir(server->Root()).filePath(QStringLiteral("insp/") + Name); }
    // Statuses are cleared first so that they describe this run only. The closing false lets the
    // target drop the connection after the run.
    bool sync(bool WithCustomerInfo = true)
    {
        TWinCEData target(settings);
        statuses.clear();
        return target.SyncWithServer(m, WithCustomerInfo, [this](const QString &s) { statuses << s; }, flags, false);
    }
    // Judges by the status texts, so it speaks for the last sync() only and must be asked before
    // the next one.
    bool transferred() const
    {
        return !statuses.filter(QStringLiteral("Uploading")).isEmpty() || !statuses.filter(QStringLiteral("Deleting")).isEmpty();
    }

    std::unique_ptr<TExchangeServer> server;
    // Declared after the server and therefore destroyed before it, so a connection still open
    // never outlives its server.
    TDataModuleFTPQual m;
    QTemporaryDir dir;
    QString localFolder;
    TSyncTargetSettings settings;
    TTrashRetention retention{0, 0, 0};
    // Starts with all bits set, so a test that expects 0 proves that the run wrote the value.
    std::uint8_t flags = 0xff;
    QStringList statuses;
};

TEST_P(SyncTarget, AReturnedFileOnTheServerReplacesTheLocalOne)
{
    // The third argument is the file's age in seconds: the local file is an hour old, the returned
    // one a minute. The extension "._dat" marks the returned state of the same "Insp17#X".
    test::WriteTestFile(local(QStringLiteral("Insp17#X.dat")), "sent", 3600);
    test::WriteTestFile(remote(QStringLiteral("Insp17#X._dat")), "returned with results", 60);
    ASSERT_TRUE(sync());
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(test::ReadTestFile(local(QStringLiteral("Insp17#X._dat"))), "returned with results");
    EXPECT_FALSE(QFileInfo::exists(local(QStringLiteral("Insp17#X.dat"))));
    EXPECT_EQ(trashed(localFolder), QStringList{QStringLiteral("Insp17#X.dat")});
    EXPECT_FALSE(QFileInfo::exists(remote(QStringLiteral("Insp17#X._dat"))));
    // The replaced ".dat" must not be uploaded again after its returned version was fetched.
    EXPECT_FALSE(QFileInfo::exists(remote(QStringLiteral("Insp17#X.dat"))));
}

TEST_P(SyncTarget, TheNewerCopyWinsAndASecondSyncTransfersNothing)
{
    // Insp1 is newer on the server and Insp2 is newer locally, so one sync has to transfer in both
    // directions.
    test::WriteTestFile(local(QStringLiteral("Insp1#A.dat")), "local old", 7200);
    test::WriteTestFile(remote(QStringLiteral("Insp1#A.dat")), "server newer", 60);
    test::WriteTestFile(local(QStringLiteral("Insp2#A.dat")), "local newer", 60);
    test::WriteTestFile(remote(QStringLiteral("Insp2#A.dat")), "server old", 7200);
    test::WriteTestFile(local(QStringLiteral("Insp3#A.dat")), "only local");
    test::WriteTestFile(local(QStringLiteral("CustomerInfo9.CINFO")), "info");
    test::WriteTestFile(local(QStringLiteral("TulmStandardNotes.txt")), "notes");
    test::WriteTestFile(local(QStringLiteral("Other.txt")), "not sent");
    ASSERT_TRUE(sync());
    EXPECT_EQ(test::ReadTestFile(local(QStringLiteral("Insp1#A.dat"))), "server newer");
    // A download takes over the server's time. With the time of the download instead, the local
    // copy would look newer and the next sync would send it back.
    EXPECT_EQ(stamp(local(QStringLiteral("Insp1#A.dat"))), stamp(remote(QStringLiteral("Insp1#A.dat"))));
    EXPECT_FALSE(QFileInfo::exists(local(QStringLiteral("Insp1#A._Temp"))));
    // Only the local copy that lost is kept in the local trash; overwriting Insp2 on the server
    // adds nothing here.
    EXPECT_EQ(trashed(localFolder), QStringList{QStringLiteral("Insp1#A.dat")});
    EXPECT_EQ(test::ReadTestFile(remote(QStringLiteral("Insp2#A.dat"))), "local newer");
    EXPECT_EQ(test::ReadTestFile(remote(QStringLiteral("Insp3#A.dat"))), "only local");
    EXPECT_EQ(stamp(local(QStringLiteral("Insp3#A.dat"))), stamp(remote(QStringLiteral("Insp3#A.dat"))));
    EXPECT_EQ(test::ReadTestFile(remote(QStringLiteral("CustomerInfo9.CINFO"))), "info");
    EXPECT_EQ(test::ReadTestFile(remote(QStringLiteral("TulmStandardNotes.txt"))), "notes");
    EXPECT_FALSE(QFileInfo::exists(remote(QStringLiteral("Other.txt"))));

    // The second run must leave this time alone, which together with the unchanged trash shows
    // that neither side was written again.
    const qint64 before = stamp(remote(QStringLiteral("Insp2#A.dat")));
    ASSERT_TRUE(sync());
    EXPECT_FALSE(transferred()) << statuses.join('|').toStdString();
    EXPECT_EQ(trashed(localFolder).size(), 1);
    EXPECT_EQ(stamp(remote(QStringLiteral("Insp2#A.dat"))), before);
}

TEST_P(SyncTarget, AKeptConnectionServesTheNextTargetFromTheLogInFolder)
{
    test::WriteTestFile(local(QStringLiteral("Insp1#A.dat")), "first");
    TWinCEData first(settings);
    // The last argument keeps the connection open for the next target.
    ASSERT_TRUE(first.SyncWithServer(m, false, {}, flags, true));
    EXPECT_TRUE(m.IsConnected());
    const QString second = dir.filePath(QStringLiteral("second"));
    test::WriteTestFile(QDir(second).filePath(QStringLiteral("Insp2#B.dat")), "second");
    QDir().mkpath(QDir(server->Root()).filePath(QStringLiteral("other")));
    settings.LocalFolder = second;
    // "other" lies beside "insp", not inside it. If the kept connection stayed in the first
    // target's folder, the relative name would lead to "insp/other".
    settings.RemoteFolder = QStringLiteral("other");
    TWinCEData next(settings);
    ASSERT_TRUE(next.SyncWithServer(m, false, {}, flags, false));
    EXPECT_EQ(test::ReadTestFile(QDir(server->Root()).filePath(QStringLiteral("other/Insp2#B.dat"))), "second");
    EXPECT_EQ(test::ReadTestFile(remote(QStringLiteral("Insp1#A.dat"))), "first");
    EXPECT_FALSE(m.IsConnected());
}

TEST_P(SyncTarget, MarkersWithdrawServerFilesAndOldTrashGoes)
{
    // One "._dat_Remove" marker withdraws both the sent and the returned file of that name from
    // the server.
    test::WriteTestFile(local(QStringLiteral("Insp5#X._dat_Remove")), "");
    test::WriteTestFile(remote(QStringLiteral("Insp5#X.dat")), "a");
    test::WriteTestFile(remote(QStringLiteral("Insp5#X._dat")), "b");
    test::WriteTestFile(local(QStringLiteral("CustomerInfo7.CINFO_Remove")), "");
    test::WriteTestFile(remote(QStringLiteral("CustomerInfo7.CINFO")), "c");
    test::WriteTestFile(local(QStringLiteral("CustomerInfo7.CINFOX_Remove")), "");
    test::WriteTestFile(remote(QStringLiteral("CustomerInfo7.CINFOX")), "d");
    const QString trash = local(QStringLiteral("[[Trashbin]]/"));
    test::WriteTestFile(trash + QStringLiteral("Insp0.dat (old)"), "", 900);
    test::WriteTestFile(trash + QStringLiteral("Insp0.dat (fresh)"), "", 300);
    test::WriteTestFile(trash + QStringLiteral("Other (old)"), "", 900);
    // With a limit of 600 seconds, the trash file aged 900 goes and the one aged 300 stays.
    retention = {600, 0, 0};
    ASSERT_TRUE(sync());
    for (const char *gone : {"Insp5#X.dat", "Insp5#X._dat", "CustomerInfo7.CINFO", "CustomerInfo7.CINFOX"})
        EXPECT_FALSE(QFileInfo::exists(remote(QString::fromUtf8(gone)))) << gone;
    EXPECT_FALSE(QFileInfo::exists(local(QStringLiteral("CustomerInfo7.CINFO_Remove"))));
    EXPECT_FALSE(QFileInfo::exists(trash + QStringLiteral("Insp0.dat (old)")));
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("Insp0.dat (fresh)")));
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("Other (old)"))) << "only the exchange's own files are cleaned";
    const QStringList inTrash = trashed(localFolder);
    EXPECT_TRUE(inTrash.contains(QStringLiteral("Insp5#X._dat_Remove")));
    EXPECT_TRUE(inTrash.contains(QStringLiteral("CustomerInfo7.CINFOX_Remove")));
    // The plain CINFO marker is deleted outright, whereas the other two markers move to the trash
    // once they have done their work.
    EXPECT_FALSE(inTrash.contains(QStringLiteral("CustomerInfo7.CINFO_Remove")));
}

TEST_P(SyncTarget, AMissingRemoteFolderOrAWrongPasswordFails)
{
    test::WriteTestFile(local(QStringLiteral("Insp1#A.dat")), "x");
    TWinCEData good(settings);
    EXPECT_TRUE(good.CheckConnection(m));
    EXPECT_FALSE(m.IsConnected());

    settings.RemoteFolder = QStringLiteral("nowhere");
    EXPECT_FALSE(TWinCEData(settings).CheckConnection(m));
    EXPECT_FALSE(sync());
    EXPECT_EQ(flags, srRemoteFolderMissing);
    // A missing remote folder is neither created nor replaced by the log-in folder, so the file
    // must turn up in neither place.
    EXPECT_FALSE(QFileInfo::exists(remote(QStringLiteral("Insp1#A.dat"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(server->Root()).filePath(QStringLiteral("Insp1#A.dat"))));

    // The valid folder is restored so that the password is the only cause of the next failure.
    settings.RemoteFolder = QStringLiteral("insp");
    settings.Password = QStringLiteral("wrong");
    EXPECT_FALSE(TWinCEData(settings).CheckConnection(m));
    EXPECT_FALSE(sync());
    EXPECT_EQ(flags, srNoConnection);
    EXPECT_TRUE(statuses.contains(QStringLiteral("No Connection Available...")));
}

TEST_P(SyncTarget, PhotosLandInTheImageFolderAndEmptiedFoldersGo)
{
    const QString images = dir.filePath(QStringLiteral("images"));
    // An existing photo is not overwritten: the new door.jpg is stored as door~1.jpg.
    test::WriteTestFile(QDir(images).filePath(QStringLiteral("door.jpg")), "earlier");
    test::WriteTestFile(remote(QStringLiteral("Photo/K1/door.jpg")), "new door");
    test::WriteTestFile(remote(QStringLiteral("Photo/K1/readme.txt")), "stays");
    test::WriteTestFile(remote(QStringLiteral("Photo/K2/floor.jpg")), "floor");
    // The name has 60 characters. The status shows its first 10, three dots and its last 28, which
    // start at "wxyz".
    const QString longName = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ.jpg");
    test::WriteTestFile(remote(QStringLiteral("Photo/K2/") + longName), "long");
    TWinCEData target(settings);
    // K3 has no folder on the server, which does not count as an error: the call succeeds with
    // flags 0.
    ASSERT_TRUE(target.FetchPhotosFromServer(m, {{QStringLiteral("K1"), images}, {QStringLiteral("K2"), images}, {QStringLiteral("K3"), images}},
                                             [this](const QString &s) { statuses << s; }, flags));
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(test::ReadTestFile(QDir(images).filePath(QStringLiteral("door.jpg"))), "earlier");
    EXPECT_EQ(test::ReadTestFile(QDir(images).filePath(QStringLiteral("door~1.jpg"))), "new door");
    EXPECT_EQ(test::ReadTestFile(QDir(images).filePath(QStringLiteral("floor.jpg"))), "floor");
    EXPECT_FALSE(QFileInfo::exists(remote(QStringLiteral("Photo/K1/door.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(remote(QStringLiteral("Photo/K1/readme.txt"))));
    EXPECT_FALSE(QFileInfo::exists(remote(QStringLiteral("Photo/K2")))) << "an emptied customer folder is removed";
    EXPECT_TRUE(statuses.contains(QStringLiteral("Download Images... ") + longName.left(10) + QStringLiteral("...") + longName.right(28)))
        << statuses.join('|').toStdString();
    EXPECT_FALSE(m.IsConnected());

    settings.RemoteFolder = QStringLiteral("nowhere");
    EXPECT_FALSE(TWinCEData(settings).FetchPhotosFromServer(m, {{QStringLiteral("K1"), images}}, {}, flags));
    EXPECT_EQ(flags, srRemoteFolderMissing);
}

// Runs the SyncTarget tests once for each server kind and puts the kind into the test's name.
INSTANTIATE_TEST_SUITE_P(Servers, SyncTarget, testing::Values(TServerKind::Ftp, TServerKind::Sftp),
                         [](const testing::TestParamInfo<TServerKind> &info) { return test::ServerKindName(info.param); });

TEST(SyncTargetExternal, TheNewerCopyWinsBetweenFolders)
{
    QTemporaryDir dir;
    const QDir localDir(dir.filePath(QStringLiteral("local"))), external(dir.filePath(QStringLiteral("external")));
    QDir().mkpath(localDir.path());
    TSyncTargetSettings s;
    s.Kind = TSyncPathType::sptSyncFolderDB;
    s.LocalFolder = localDir.path();
    s.ExternalFolder = external.path();
    // The target is built before its external folder exists and is used again once it does, so the
    // folder has to be looked up at sync time.
    TWinCEData target(s);
    std::uint8_t flags = 0;
    EXPECT_FALSE(target.SyncWithExternalFolder(flags, {}));
    EXPECT_EQ(flags, srExternalFolderMissing);
    QDir().mkpath(external.path());

    test::WriteTestFile(localDir.filePath(QStringLiteral("Insp1.dat")), "old", 7200);
    test::WriteTestFile(external.filePath(QStringLiteral("Insp1.dat")), "newer", 60);
    test::WriteTestFile(localDir.filePath(QStringLiteral("Insp2.dat")), "only local");
    test::WriteTestFile(localDir.filePath(QStringLiteral("Insp3.dat")), "sent", 7200);
    test::WriteTestFile(external.filePath(QStringLiteral("Insp3._dat")), "returned", 60);
    // The marker removes Insp4.dat from the external folder without a trace in that folder's
    // trash, which ends up holding only the fetched Insp3._dat.
    test::WriteTestFile(localDir.filePath(QStringLiteral("Insp4._dat_Remove")), "");
    test::WriteTestFile(external.filePath(QStringLiteral("Insp4.dat")), "gone");
    // Customer info is exchanged with servers only, so this file must not reach the external
    // folder.
    test::WriteTestFile(localDir.filePath(QStringLiteral("CustomerInfo1.CINFO")), "not for folders");
    ASSERT_TRUE(target.SyncWithExternalFolder(flags, {}));
    EXPECT_EQ(test::ReadTestFile(localDir.filePath(QStringLiteral("Insp1.dat"))), "newer");
    EXPECT_FALSE(QFileInfo::exists(localDir.filePath(QStringLiteral("Insp1._TempOri"))));
    EXPECT_EQ(test::ReadTestFile(external.filePath(QStringLiteral("Insp2.dat"))), "only local");
    EXPECT_EQ(test::ReadTestFile(localDir.filePath(QStringLiteral("Insp3._dat"))), "returned");
    EXPECT_TRUE(trashed(localDir.path()).contains(QStringLiteral("Insp3.dat")));
    EXPECT_EQ(trashed(external.path()), QStringList{QStringLiteral("Insp3._dat")});
    EXPECT_FALSE(QFileInfo::exists(external.filePath(QStringLiteral("Insp4.dat"))));
    EXPECT_FALSE(QFileInfo::exists(external.filePath(QStringLiteral("CustomerInfo1.CINFO"))));
}

} // namespace
} // namespace kv
