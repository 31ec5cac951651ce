// The device tile offscreen over sync folders stored on SQLite, against the loopback FTP server:
// its lamp after "Check Connection" and the lamp's balloon, the switch, the context menu and a
// synchronisation, all driven by mouse clicks.
#include "quality/exchange/FrameSyncDevice.h"
#include "quality/exchange/SyncDevices.h"
#include "quality/exchange/tests/ExchangeServers.h"

#include "app/shell/Messages.h"
#include "domain/helpers/ShellHelpers.h"
#include "persistence/mappers/SyncFolders.h"
#include "persistence/mappers/tests/UserMappersFixture.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::TExchangeServer;
using test::TServerKind;

// Holds one stored device and the tile made from it. The order of calls matters: startServer
// before store, because the row takes the server's port, and store before showTile, because the
// new manager reads its targets from the stored rows.
class DeviceTile : public test::UserMappersFixture {
protected:
    void SetUp() override
    {
        UserMappersFixture::SetUp();
        // The opener captures this fixture, so TearDown has to replace it before the object goes
        // away.
        SetLinkOpener([this](const QUrl &Url) {
            opened << Url;
            return true;
        });
        local = Root.filePath(QStringLiteral("local"));
        QDir().mkpath(local);
    }
    void TearDown() override
    {
        // A test that stopped at a failed assertion can leave its menu open, and the next openMenu
        // would then find the wrong popup.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        QToolTip::hideText();
        // The manager and its tiles go while the fixture's database is still there.
        manager.reset();
        SetLinkOpener({});
        UserMappersFixture::TearDown();
    }
    // A stored FTP device for the loopback server (a folder device without server).
    void store(const QString &Folder, const QString &Password, bool Disabled = false, int Kind = 3)
    {
        // The remote folder is fixed to the one startServer creates below the server's root.
        // Without a server the port is a mere filler, 21.
        UserDB().Execute(QStringLiteral("INSERT INTO \"SyncFolders\" (\"Name\", \"Filepath\", \"UniqueID\", \"SyncPathType\", "
                                        "\"FTPServer\", \"FTPUserName\", \"FTPPassword\", \"FTPFolder\", \"FTPPort\", "
                                        "\"FTPPassive\", \"DisabledDevice\", \"Grouping\") "
                                        "VALUES ('Tablet', ?, '8000000000000000001', ?, '127.0.0.1', ?, ?, 'insp', ?, 1, ?, 'North')"),
                         {Folder, Kind, TExchangeServer::User(), Password, server ? server->Port() : 21, Disabled});
        oid = int(UserDB().LastInsertRowId());
    }
    // Builds a new manager, so a second call shows what is stored by then. Tests reset the old
    // manager first, since the assignment would otherwise construct the new one while the old one
    // still lives. Go on with the returned tile and the renewed entry, not with earlier pointers.
    TFraSyncDevice *showTile()
    {
        manager = std::make_unique<TSyncDeviceManager>();
        entry = manager->AddDevice(manager->Targets().Items(0), true);
        TFraSyncDevice *tile = entry->GetFrame();
        // The host key is made known before the first connection, so an SFTP check here depends on
        // folder and log-in and not on an unknown key.
        if (server && server->Kind() == TServerKind::Sftp) {
            server->TrustHostKey();
            tile->TransferModule().SetKnownHostsFile(server->KnownHosts());
        }
        tile->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tile));
        return tile;
    }
    void startServer(TServerKind Kind = TServerKind::Ftp)
    {
        server = std::make_unique<TExchangeServer>(Kind);
        QDir().mkpath(QDir(server->Root()).filePath(QStringLiteral("insp")));
    }
    // Opens the tile's context menu with a right click and returns it.
    static QMenu *openMenu(TFraSyncDevice *Tile)
    {
        const QPoint at = Tile->lbName->rect().center();
        QTest::mouseClick(Tile->lbName, Qt::RightButton, {}, at);
        // The window system turns a right click into this event; QTest hands the widget the click only.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Tile->lbName->mapToGlobal(at));
        QApplication::sendEvent(Tile->lbName, &event);
        // This works because the menu pops up without blocking: sendEvent has to return before the
        // popup can be asked for. Null when no menu opened.
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    // Compares the whole caption and gives null when no entry has it, so a renamed entry shows up
    // as a failed assertion or a null pointer in the caller.
    static QAction *item(QMenu *Menu, const QString &Caption)
    {
        for (QAction *action : Menu->actions())
            if (action->text() == Caption)
                return action;
        return nullptr;
    }
    // A failed ASSERT leaves this helper only; the test is marked as failed but runs on after the
    // call.
    static void choose(TFraSyncDevice *Tile, const QString &Caption)
    {
        QMenu *menu = openMenu(Tile);
        ASSERT_NE(menu, nullptr);
        QAction *action = item(menu, Caption);
        ASSERT_NE(action, nullptr) << Caption.toStdString();
        // The click goes to the entry's place in the menu instead of calling trigger(), so the
        // menu's own mouse handling is part of the test.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
    // Compares the pixels on the label, not a state number. In these tests 0 is the lamp of a
    // fresh tile, 1 a good result, 2 a warning and 3 a failure.
    static bool lampShows(TFraSyncDevice *Tile, int Picture)
    {
        return Tile->imConnection->pixmap().toImage() == TFraSyncDevice::LampPicture(Picture).toImage();
    }
    // The balloon a click on the lamp shows; empty when none shows.
    static QString lampBalloon(TFraSyncDevice *Tile)
    {
        // A balloon left from an earlier click would otherwise be read as the answer to this one.
        QToolTip::hideText();
        QTest::mouseClick(Tile->imConnection, Qt::LeftButton);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QString local;
    QList<QUrl> opened;
    // Null in tests that need no server; store and showTile check for that.
    std::unique_ptr<TExchangeServer> server;
    std::unique_ptr<TSyncDeviceManager> manager;
    // Comes from the current manager, so it is renewed by showTile and not to be used after
    // manager.reset().
    TSyncDevice *entry = nullptr;
    // Key of the row stored last, for reading its columns back from the database.
    int oid = 0;
};

// Adds the server kind as a parameter for the one test that runs per kind; the TEST_F tests on the
// base class run once.
class DeviceTileOnServer : public DeviceTile, public testing::WithParamInterface<TServerKind> {};

TEST_P(DeviceTileOnServer, CheckConnectionShowsTheServersAnswerOnTheLamp)
{
    const bool sftp = GetParam() == TServerKind::Sftp;
    startServer(GetParam());
    KV_REQUIRE_SERVER(*server);
    // The first round has a good local folder and a bad password, the second round below corrects
    // the password alone. A changed lamp can thus be put down to the log-in.
    store(local, QStringLiteral("wrong"), false, int(sftp ? TSyncPathType::sptSFTPSyncFolderDB : TSyncPathType::sptFTPSyncFolderDB));
    TFraSyncDevice *tile = showTile();
    EXPECT_EQ(tile->lbName->text(), QStringLiteral("Tablet"));
    EXPECT_EQ(tile->lbDeviceType->text(), sftp ? QStringLiteral("SFTP:// 127.0.0.1") : QStringLiteral("FTP:// 127.0.0.1"));
    EXPECT_EQ(tile->lbGrouping->text(), QStringLiteral("North"));
    EXPECT_EQ(tile->lbFTPHost->text(), QStringLiteral("../ insp"));
    EXPECT_EQ(tile->imFTP->isVisible(), !sftp);
    EXPECT_EQ(tile->imSFTP->isVisible(), sftp);
    EXPECT_FALSE(tile->imFolder->isVisible());
    // The switch reads the other way round from its name: checked means the device is in use, so a
    // row with DisabledDevice 0 shows it on.
    EXPECT_TRUE(tile->rxswDisabledDevice->isChecked());
    EXPECT_TRUE(lampShows(tile, 0));

    choose(tile, QStringLiteral("Check Connection"));
    // Folder and log-in are judged apart. One good and one bad gives lamp 2, the warning, and not
    // the failure lamp 3.
    EXPECT_TRUE(lampShows(tile, 2)) << "the folder is there, the log-in is refused";
    const QString balloon = lampBalloon(tile);
    EXPECT_TRUE(balloon.contains(QStringLiteral("Warning"))) << balloon.toStdString();
    // The balloon text may be HTML with the apostrophe escaped, so both spellings are accepted.
    EXPECT_TRUE(balloon.contains(QStringLiteral("Couldn&#39;t connect to server")) || balloon.contains(QStringLiteral("Couldn't connect to server")))
        << balloon.toStdString();
    // The stored password is this very word, so the check proves that the message does not repeat
    // it.
    EXPECT_FALSE(balloon.contains(QStringLiteral("wrong")));
    EXPECT_TRUE(tile->rxswDisabledDevice->isVisible()) << "the switch is back after the check";
    EXPECT_FALSE(tile->AnimateLoading->isVisible());

    // The change goes through entry, which has to happen before reset() drops the manager. The
    // next showTile builds its target from the changed folder.
    entry->WinCEData()->SyncFolder()->SetFTPPassword(QStringLiteral("s3cret"));
    manager.reset();
    tile = showTile();
    choose(tile, QStringLiteral("Check Connection"));
    EXPECT_TRUE(lampShows(tile, 1));
    EXPECT_EQ(lampBalloon(tile), QString()) << "a good lamp holds no message";
}

// The generator's text becomes the end of the test name, where GoogleTest accepts letters, digits
// and underscores and wants no duplicates. ServerKindName meets that with names such as "Sftp".
INSTANTIATE_TEST_SUITE_P(Servers, DeviceTileOnServer, testing::Values(TServerKind::Ftp, TServerKind::Sftp),
                         [](const testing::TestParamInfo<TServerKind> &info) { return test::ServerKindName(info.param); });

TEST_F(DeviceTile, AMissingLocalFolderWarnsAndADisabledDeviceKeepsItsLamp)
{
    startServer();
    KV_REQUIRE_SERVER(*server);
    // The reverse of the wrong-password case: the log-in is right, but this folder is not created
    // anywhere in the test.
    store(Root.filePath(QStringLiteral("gone")), QStringLiteral("s3cret"));
    TFraSyncDevice *tile = showTile();
    choose(tile, QStringLiteral("Check Connection"));
    EXPECT_TRUE(lampShows(tile, 2)) << "the server answers, the folder is missing";
    const QString balloon = lampBalloon(tile);
    EXPECT_TRUE(balloon.contains(QStringLiteral("Warning"))) << balloon.toStdString();
    EXPECT_TRUE(balloon.contains(QStringLiteral("The Local Sync Folder is missing"))) << balloon.toStdString();

    // Switched off: the check touches nothing.
    QTest::mouseClick(tile->rxswDisabledDevice, Qt::LeftButton);
    // The switch takes effect after a delay, so the state is polled for up to two seconds instead
    // of being read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return entry->WinCEData()->IsDisabled(); }, 2000));
    // The lamp is set to 3 by hand first. A check that did run would turn it to 2 for the missing
    // folder, so an unchanged 3 shows that nothing was checked.
    tile->ShowStateFailed();
    choose(tile, QStringLiteral("Check Connection"));
    EXPECT_TRUE(lampShows(tile, 3));
    EXPECT_FALSE(tile->CheckConnection());
}

TEST_F(DeviceTile, TheSwitchStoresTheDeviceStateAndShowsWhatWasStored)
{
    store(local, QString());
    TFraSyncDevice *tile = showTile();
    ASSERT_TRUE(tile->rxswDisabledDevice->isChecked());
    QTest::mouseClick(tile->rxswDisabledDevice, Qt::LeftButton);
    EXPECT_FALSE(entry->WinCEData()->IsDisabled()) << "the state is taken over only after a pause";
    EXPECT_TRUE(QTest::qWaitFor([&] { return entry->WinCEData()->IsDisabled(); }, 2000));
    // The target changes in memory first; the row is compared after the flush.
    Flush();
    EXPECT_EQ(RowValue("SyncFolders", "IDX", oid, "DisabledDevice").toInt(), 1);
    EXPECT_FALSE(tile->rxswDisabledDevice->isChecked());

    QTest::mouseClick(tile->rxswDisabledDevice, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !entry->WinCEData()->IsDisabled(); }, 2000));
    Flush();
    EXPECT_EQ(RowValue("SyncFolders", "IDX", oid, "DisabledDevice").toInt(), 0);
    EXPECT_TRUE(tile->rxswDisabledDevice->isChecked());

    // A device stored as disabled shows its switch off.
    Reload();
    // No WHERE is needed, as the test has stored one row. The switch was on just before, so
    // finding it off on the new tile can only come from this column.
    UserDB().Execute(QStringLiteral("UPDATE \"SyncFolders\" SET \"DisabledDevice\" = 1"));
    manager.reset();
    tile = showTile();
    EXPECT_FALSE(tile->rxswDisabledDevice->isChecked());
}

TEST_F(DeviceTile, TheMenuFollowsTheKindAndTheStandardNotesAndOpensTheFolder)
{
    store(local, QString(), false, int(TSyncPathType::sptSyncFolderDB));
    TFraSyncDevice *tile = showTile();
    EXPECT_EQ(tile->lbDeviceType->text(), QStringLiteral("Local Sync Folder"));
    EXPECT_EQ(tile->lbFTPHost->text(), QString());
    EXPECT_TRUE(tile->imFolder->isVisible());
    // The folder holds no notes file yet, so copying the notes is offered and editing them is not.
    // Writing the file below swaps the two. Synchronising with FTP is off because the device is a
    // plain folder.
    const struct {
        const char *Caption;
        bool Enabled;
    } plain[] = {{"Show Local Sync Folder", true}, {"Check Connection", true}, {"Syncronize Device With FTP", false},
                 {"Make a copy of the device", false}, {"Edit Standard Notes", false}, {"Copy Standard Notes From System", true}};
    QMenu *menu = openMenu(tile);
    ASSERT_NE(menu, nullptr);
    for (const auto &c : plain) {
        QAction *action = item(menu, QLatin1String(c.Caption));
        ASSERT_NE(action, nullptr) << c.Caption;
        EXPECT_EQ(action->isEnabled(), c.Enabled) << c.Caption;
    }
    // Closed before the next openMenu, so that the popup found there is a new one with its entries
    // enabled afresh.
    menu->close();

    test::WriteTestFile(QDir(local).filePath(QStringLiteral("TulmStandardNotes.txt")), "note\r\n");
    menu = openMenu(tile);
    EXPECT_TRUE(item(menu, QStringLiteral("Edit Standard Notes"))->isEnabled());
    EXPECT_FALSE(item(menu, QStringLiteral("Copy Standard Notes From System"))->isEnabled());
    menu->close();

    choose(tile, QStringLiteral("Show Local Sync Folder"));
    choose(tile, QStringLiteral("Edit Standard Notes"));
    QTest::mouseDClick(tile->imFolder, Qt::LeftButton);
    // Two openings come from the menu and one from the double click on the folder picture. The
    // count is asserted first because the list is indexed next.
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QDir::cleanPath(local)));
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(QDir(local).filePath(QStringLiteral("TulmStandardNotes.txt"))));
    EXPECT_EQ(opened[2], opened[0]);

    // A folder device is checked by its folder alone.
    choose(tile, QStringLiteral("Check Connection"));
    EXPECT_TRUE(lampShows(tile, 1));
    int edits = 0;
    // A double click on the name or on the lamp goes to this handler, once each, which makes 2.
    // The one on the folder picture above opened the folder instead.
    tile->OnDblClick = [&edits](TFraSyncDevice *) { ++edits; };
    QTest::mouseDClick(tile->lbName, Qt::LeftButton);
    QTest::mouseDClick(tile->imConnection, Qt::LeftButton);
    EXPECT_EQ(edits, 2);
}

TEST_F(DeviceTile, SynchronizeMovesTheFilesAndTheLampFollowsTheConnection)
{
    startServer();
    KV_REQUIRE_SERVER(*server);
    store(local, QStringLiteral("s3cret"));
    test::WriteTestFile(QDir(local).filePath(QStringLiteral("Insp1.dat")), "[Inspection]\r\n");
    TFraSyncDevice *tile = showTile();
    choose(tile, QStringLiteral("Syncronize Device With FTP"));
    EXPECT_EQ(test::ReadTestFile(QDir(server->Root()).filePath(QStringLiteral("insp/Insp1.dat"))), QByteArray("[Inspection]\r\n"));
    EXPECT_TRUE(lampShows(tile, 1));
    EXPECT_EQ(tile->lbDeviceType->text(), QStringLiteral("FTP:// 127.0.0.1")) << "the transfer's steps are gone again";
    // Puts the lamp back to unknown, so the good lamp afterwards has to come from the download and
    // not from the synchronisation before it.
    tile->ShowStateUnknown();
    tile->DownloadInspectionPhotos({});
    EXPECT_TRUE(lampShows(tile, 1));
    EXPECT_EQ(tile->lbDeviceType->text(), QStringLiteral("FTP:// 127.0.0.1"));

    entry->WinCEData()->SyncFolder()->SetFTPPassword(QStringLiteral("wrong"));
    manager.reset();
    tile = showTile();
    // The same wrong password gives lamp 3 here but lamp 2 in a check: a transfer that cannot log
    // in has failed as a whole.
    tile->Synchronize(true);
    EXPECT_TRUE(lampShows(tile, 3));
}

TEST(DeviceTileKinds, AFolderDeviceSynchronizesWithItsExternalFolder)
{
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("local")), external = dir.filePath(QStringLiteral("external"));
    test::WriteTestFile(QDir(local).filePath(QStringLiteral("Insp1.dat")), "[Inspection]\r\n");
    QDir().mkpath(external);
    // A copy needs both folders. With no external folder set there is nothing to transfer and the
    // lamp is good, while a folder that is set but missing fails. A missing local folder fails in
    // both cases, even with no external one.
    const struct {
        const char *Local, *External;
        int Lamp;
        bool Copied;
    } cases[] = {{"local", "external", 1, true}, {"local", "", 1, false}, {"local", "nowhere", 3, false}, {"gone", "external", 3, false},
                 {"gone", "", 3, false}};
    for (const auto &c : cases) {
        // The first case leaves its copy behind, which would make the later cases look as if they
        // had copied too.
        QFile::remove(QDir(external).filePath(QStringLiteral("Insp1.dat")));
        TSyncTargetSettings s;
        s.Name = QStringLiteral("Share");
        s.Kind = TSyncPathType::sptSyncFolderDB;
        s.LocalFolder = dir.filePath(QLatin1String(c.Local));
        // An empty name has to stay empty: dir.filePath would turn it into a path of the temporary
        // directory, and the case "no external folder" would be lost.
        s.ExternalFolder = *c.External ? dir.filePath(QLatin1String(c.External)) : QString();
        std::vector<std::unique_ptr<TWinCEData>> targets;
        targets.push_back(std::make_unique<TWinCEData>(s));
        TSyncDeviceManager manager(std::move(targets));
        TFraSyncDevice *tile = manager.AddDevice(manager.Targets().Items(0), false)->GetFrame();
        tile->Synchronize(true);
        EXPECT_EQ(tile->Lamp(), c.Lamp) << c.Local << '/' << c.External;
        EXPECT_EQ(QFileInfo::exists(QDir(external).filePath(QStringLiteral("Insp1.dat"))), c.Copied) << c.Local << '/' << c.External;
    }
}

TEST(DeviceTileKinds, EachKindShowsItsPictureAndTypeAndNoPassword)
{
    // The same server, account and remote folder are set for all five kinds, so an empty Remote
    // shows that the labels go by the kind and not by which fields are filled. For the two server
    // kinds the folder "/in" appears behind "../ ", giving "../ /in".
    const struct {
        TSyncPathType Kind;
        const char *Picture, *Type, *Remote;
    } kinds[] = {{TSyncPathType::sptPDA, "imPDA", "Local Sync Folder", ""},
                 {TSyncPathType::sptSyncFolderDB, "imFolder", "Local Sync Folder", ""},
                 {TSyncPathType::sptExtraSyncFolder, "imFolder", "Local Sync Folder", ""},
                 {TSyncPathType::sptFTPSyncFolderDB, "imFTP", "FTP:// ftp.example", "../ /in"},
                 {TSyncPathType::sptSFTPSyncFolderDB, "imSFTP", "SFTP:// ftp.example", "../ /in"}};
    for (const auto &c : kinds) {
        TSyncTargetSettings s;
        s.Name = QStringLiteral("Device");
        s.Kind = c.Kind;
        s.Server = QStringLiteral("ftp.example");
        s.UserName = QStringLiteral("anna");
        s.Password = QStringLiteral("pa55word");
        s.RemoteFolder = QStringLiteral("/in");
        std::vector<std::unique_ptr<TWinCEData>> targets;
        targets.push_back(std::make_unique<TWinCEData>(s));
        TSyncDeviceManager manager(std::move(targets));
        TFraSyncDevice *tile = manager.AddDevice(manager.Targets().Items(0), false)->GetFrame();
        tile->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tile));
        QStringList shown;
        // Collects the names of the visible pictures, so a second picture shown by mistake fails
        // the comparison as well as a missing one.
        for (QLabel *picture : {tile->imPDA, tile->imFolder, tile->imFTP, tile->imSFTP})
            if (picture->isVisible())
                shown << picture->objectName();
        EXPECT_EQ(shown, QStringList{QLatin1String(c.Picture)}) << c.Type;
        EXPECT_EQ(tile->lbDeviceType->text(), QLatin1String(c.Type));
        EXPECT_EQ(tile->lbFTPHost->text(), QLatin1String(c.Remote));
        for (QLabel *label : tile->findChildren<QLabel *>())
            EXPECT_FALSE(label->text().contains(QStringLiteral("pa55word"))) << label->objectName().toStdString();
        // A device without server downloads nothing and keeps its lamp.
        if (c.Remote[0] == '\0') {
            tile->DownloadPhotos({});
            EXPECT_EQ(tile->Lamp(), 0);
        }
    }
}

} // namespace
} // namespace kv
