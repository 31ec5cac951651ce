// The quality-control window with the real device-exchange manager and an FTP target on the
// loopback server, over customers stored on SQLite: inspections sent from the send menu, cancelled
// and returned with results and photos, the files looked for on the server and the states read
// back from the database. The window's own timers run the transfers and the evaluation.
#include "quality/windows/tests/QualControlFixture.h"

#include "quality/exchange/HandPCManeger.h"
#include "quality/exchange/WinCEData.h"
#include "quality/exchange/tests/ExchangeServers.h"

#include "domain/helpers/TextHelpers.h"
#include "domain/quality/LevelImages.h"
#include "domain/quality/SampleLevels.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QToolTip>
#include <QStatusBar>

namespace kv::test {
namespace {

using S = TInspectionState;

// Upper limit in milliseconds for one wait. QTest::qWaitFor keeps processing events, which the
// window's timers need to fire, and returns as soon as its condition holds, so only a failing wait
// takes the full thirty seconds.
constexpr int kTransferWait = 30000;

// The window with a real manager: the second customer holds 30 rooms and a plan of four
// inspections that can be sent.
class QualDevicesWithManager : public TQualControlFixture {
protected:
    // Builds the customers' data only. No window exists until a test calls openWith, so a test can
    // still choose its target first.
    QualDevicesWithManager()
    {
        TLevel *building = c2->GetLevelList()->Add(TLevelType::ltBuilding);
        building->SetUserID(QStringLiteral("B1"));
        TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetUserID(QStringLiteral("F1"));
        for (int n = 1; n <= 30; ++n) {
            TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
            // R01 is kept because the change-file test addresses this room by its object id.
            if (n == 1)
                firstRoom = room;
            // Two digits padded with zero, so 7 becomes R07.
            room->SetUserID(QStringLiteral("R%1").arg(n, 2, 10, QLatin1Char('0')));
            room->SetAreaNetto(10);
            flush();
        }
        auto *s = static_cast<TSamplingScheme *>(c2->GetSamplingSchemeList()->Add());
        s->SetUserID(QStringLiteral("S9"));
        s->SetINSTA800Inspection(false);
        s->SetSplittingType(TSampleSplittingType::ssplJOINT);
        s->SetSampleSizeType(TSampleSizeType::ssSingleSample);
        flush();
        s->AddAllAvailableRoomsToBowl();
        EXPECT_TRUE(s->NewMakeSamplingPlans());
        // All four inspections belong to this one plan and lie a week apart. A test can therefore
        // send some of them and check that the others stay untouched.
        TSamplingPlan *p = s->GetSamplingPlanList()->GetSamplingPlan(0);
        p->SetAQL(2.5);
        first = p->SetInspection(EncodeDate(2026, 5, 4));
        second = p->SetInspection(EncodeDate(2026, 5, 11));
        third = p->SetInspection(EncodeDate(2026, 5, 18));
        fourth = p->SetInspection(EncodeDate(2026, 5, 25));
        c1->SetUniqueID(QStringLiteral("CUSTONE"));
        c2->SetUniqueID(QStringLiteral("CUSTTWO"));
        // Each customer gets an image folder of its own, so a photo delivered to the wrong
        // customer shows up as a file in the wrong folder.
        c1->SetImageFolderLink(dir.filePath(QStringLiteral("images-alpha")));
        c2->SetImageFolderLink(dir.filePath(QStringLiteral("images-beta")));
        flush();
        dataPath = dir.filePath(QStringLiteral("customers"));
        // The lambda captures this and reads dataPath at each call. The source is static and would
        // outlive the fixture, so the destructor has to clear it.
        TWinCEData::SetDataPathSource([this] { return dataPath; });
    }
    ~QualDevicesWithManager() override
    {
        // The window goes first, while dataPath and the data path source still exist. Left to the
        // base destructor, it would be destroyed only after this class's members. The second reset
        // there finds a null pointer and does nothing.
        qc.reset();
        TWinCEData::SetDataPathSource({});
    }

    // The window with a manager of the one target.
    void openWith(const TSyncTargetSettings &Target)
    {
        // Remembered for local() and the folder listings, which are meaningful only after this
        // call.
        outbox = Target.LocalFolder;
        QDir().mkpath(outbox);
        // The window must exist before the manager, whose constructor takes a pointer to it.
        openQc();
        qc->Filter.SetNoAutoSyncWhileSending(false);
        // Filled with push_back because a braced list would have to copy its elements, and
        // unique_ptr cannot be copied.
        std::vector<std::unique_ptr<TWinCEData>> targets;
        targets.push_back(std::make_unique<TWinCEData>(Target));
        auto made = std::make_unique<THandPCManeger>(std::move(targets), qc.get());
        made->SetDataPath(dataPath);
        // Taken before the move, which leaves made empty. The window receives the ownership, so
        // this pointer must not be used once qc has been reset.
        manager = made.get();
        qc->SetDeviceManager(std::move(made));
    }
    // Pops the menu up as its tool button does and clicks the entry.
    void pick(QMenu *Menu, const QString &Caption, bool Sync)
    {
        // The menu has to be visible before its entries are looked up and clicked, since the click
        // needs the entry's place on the screen. A failing ASSERT leaves only this helper and not
        // the calling test, which is why callers check the resulting state themselves.
        qc->PopupDeviceMenu(Menu, Sync);
        ASSERT_TRUE(QTest::qWaitFor([Menu] { return Menu->isVisible(); }));
        QAction *found = nullptr;
        // Hidden entries are passed over even when their caption matches. The loop does not stop
        // at a match, so the last visible one would win.
        for (QAction *action : Menu->actions())
            if (action->text() == Caption && action->isVisible())
                found = action;
        ASSERT_NE(found, nullptr) << Caption.toStdString();
        QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(found).center());
        QCoreApplication::processEvents();
    }
    // Lists one folder without its subfolders, sorted by name. A folder that does not exist gives
    // an empty list, so an expected file name has to be checked for and not just the absence of
    // others.
    static QStringList files(const QString &Folder) { return QDir(Folder).entryList(QDir::Files, QDir::Name); }
    QString local(const QString &Name) const { return QDir(outbox).filePath(Name); }
    // The inspection's row in the customer database.
    QVariant stored(const TInspection *Inspection, const char *Column)
    {
        // Changes still held in the objects are written out first; otherwise the query could read
        // the row as it was before the action under test.
        flush();
        return db.Value(QStringLiteral("Inspection"), QLatin1String(Column), QStringLiteral("\"ID\" = ?"), {Inspection->GetOID()});
    }
    QString queueText() const
    {
        // A missing label yields a text of its own, so it cannot pass for the empty text that a
        // finished queue is expected to show.
        auto *queue = qc->StatusBar->findChild<QLabel *>(QStringLiteral("StatusPanel2"));
        return queue ? queue->text() : QStringLiteral("<none>");
    }

    QString outbox, dataPath;
    // Not owned; null until openWith has run.
    THandPCManeger *manager = nullptr;
    TInspection *first = nullptr, *second = nullptr, *third = nullptr, *fourth = nullptr;
    TLevel *firstRoom = nullptr;
};

// The same with an FTP target, "FTP North", on the loopback server.
class QualDevicesOnServer : public QualDevicesWithManager {
protected:
    // Runs after the constructor, so the customers and inspections are already there when the
    // server starts.
    void SetUp() override
    {
        server = std::make_unique<TExchangeServer>(TServerKind::Ftp);
        KV_REQUIRE_SERVER(*server);
        // The folder on disk behind the target's remote folder "/insp"; remote() looks for files
        // in the same place.
        QDir(server->Root()).mkpath(QStringLiteral("insp"));
    }
    void openOnServer()
    {
        TSyncTargetSettings settings;
        settings.UniqueID = QStringLiteral("north-ref");
        settings.Name = QStringLiteral("FTP North");
        settings.Kind = TSyncPathType::sptFTPSyncFolderDB;
        settings.LocalFolder = dir.filePath(QStringLiteral("outbox"));
        settings.Server = QStringLiteral("127.0.0.1");
        settings.UserName = TExchangeServer::User();
        settings.Password = QStringLiteral("s3cret");
        // As the editor stores it.
        settings.RemoteFolder = QStringLiteral("/insp");
        // The port is asked of the running server, so a test that wants the server stopped must
        // call openOnServer first and reset the server afterwards.
        settings.Port = server->Port();
        openWith(settings);
    }
    // Sends the selected inspections to "FTP North" and waits until the deferred run has put
    // Inspection's file on the server.
    void sendAndWait(TInspection *Inspection)
    {
        pick(qc->SendMenu, QStringLiteral("FTP North"), false);
        ASSERT_EQ(Inspection->GetSampleState(), S::sSendToDevice) << lastMessage().toStdString();
        // Read only after the send, which gives the inspection its file name.
        const QString name = QFileInfo(Inspection->GetFileNamez()).fileName();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(remote(name)); }, kTransferWait)) << name.toStdString();
        // The file can be visible on the server while the run is still busy with it or with the
        // customer information. Waiting for the flag as well lets callers compare contents and
        // check the queue.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !qc->FSyncingNecessary; }, kTransferWait));
    }
    // A path on the server's own disk, so the tests see what was stored there without using the
    // FTP connection they are testing.
    QString remote(const QString &Name) const { return QDir(server->Root()).filePath(QStringLiteral("insp/") + Name); }
    // Computed from the same data path that the manager was given, so the photo folders the tests
    // create carry the key for that path.
    QString photoKey(const TCustomer *Customer) const { return CustomerFolderKey(*Customer, dataPath); }

    std::unique_ptr<TExchangeServer> server;
};

// Sets the file's modification time Days back and gives it a text to recognise it by.
void ageFile(const QString &Path, int Days)
{
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("stale");
    file.flush();
    // The time is set last and with the file still open, as setFileTime requires. The flush before
    // it matters: text still in the buffer would be written on closing and bring the modification
    // time back to now.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-Days), QFileDevice::FileModificationTime));
}

// The second inspection is sent alone, then selected again with the first and third. Its unchanged
// text shows that it was skipped, while the age of the customer information file decides whether
// that file is written again.
TEST_F(QualDevicesWithManager, ThreeSentToAFolderTargetOfWhichOneWasSentWriteTwoFilesAndOldCustomerInformationAgain)
{
    TSyncTargetSettings folder;
    folder.UniqueID = QStringLiteral("office-ref");
    folder.Name = QStringLiteral("Office");
    folder.Kind = TSyncPathType::sptSyncFolderDB;
    folder.LocalFolder = dir.filePath(QStringLiteral("office"));
    openWith(folder);
    qclick(second);
    pick(qc->SendMenu, QStringLiteral("Office"), false);
    ASSERT_EQ(second->GetSampleState(), S::sSendToDevice) << lastMessage().toStdString();
    const QString secondFile = second->GetFileNamez();
    const QByteArray secondText = ReadTestFile(secondFile);
    // With false this is the name of the customer information file; with true it is that of the
    // change file ending in .CINFOX. The name comes without a folder, hence local().
    const QString info = local(manager->CustomerInfoFileName(c2, false));
    ASSERT_TRUE(QFileInfo::exists(info));

    // Twenty days old is fresh enough.
    ageFile(info, 20);
    // A click without a modifier starts a new selection; the two with Control add to it.
    qclick(first);
    qclick(second, Qt::ControlModifier);
    qclick(third, Qt::ControlModifier);
    pick(qc->SendMenu, QStringLiteral("Office"), false);
    // One file from the first send plus two new ones makes three. The pattern leaves out the
    // customer information, which lies in the same folder.
    EXPECT_EQ(files(outbox).filter(QRegularExpression(QStringLiteral("^Insp.*\\.dat$"))).size(), 3) << files(outbox).join('|').toStdString();
    EXPECT_EQ(ReadTestFile(secondFile), secondText) << "the sent one is not written again";
    for (TInspection *sent : {first, third}) {
        EXPECT_EQ(QFileInfo(sent->GetFileNamez()).path(), QFileInfo(secondFile).path());
        EXPECT_TRUE(QFileInfo::exists(sent->GetFileNamez()));
        EXPECT_EQ(stored(sent, "State").toInt(), int(S::sSendToDevice));
        EXPECT_EQ(stored(sent, "SyncReferenceName").toString(), QStringLiteral("Office"));
    }
    EXPECT_EQ(ReadTestFile(info), "stale");
    EXPECT_EQ(stored(fourth, "State").toInt(), int(S::sNotStarted));

    // At twenty-one days it is written again with the next inspection.
    ageFile(info, 21);
    // Some time passes between ageFile and the send, so the file is slightly more than 21 days old
    // when its age is looked at. Together with the 20-day case this places the limit between the
    // two.
    qclick(fourth);
    pick(qc->SendMenu, QStringLiteral("Office"), false);
    EXPECT_EQ(fourth->GetSampleState(), S::sSendToDevice);
    EXPECT_NE(ReadTestFile(info), "stale");
    EXPECT_GT(QFileInfo(info).lastModified(), QDateTime::currentDateTime().addDays(-1));
    EXPECT_EQ(manager->PendingSyncCount(), 0) << "a folder target needs no transfer";
}

TEST_F(QualDevicesWithManager, ALowerCaseChangeFileIsImportedWithoutTheTrashQuestion)
{
    TSyncTargetSettings folder;
    folder.Name = QStringLiteral("Office");
    folder.Kind = TSyncPathType::sptSyncFolderDB;
    folder.LocalFolder = dir.filePath(QStringLiteral("office"));
    openWith(folder);
    // Only the ending is changed, to show that the import recognises it whatever its case.
    const QString file = local(manager->CustomerInfoFileName(c2, true)).replace(QStringLiteral(".CINFOX"), QStringLiteral(".cinfox"));
    WriteTestFile(file, QStringLiteral("[Level]\r\nID = %1\r\nName = Changed room\r\n").arg(firstRoom->GetOID()).toLatin1());
    // Takes the place of the file dialog. The lambda refers to the local variable, which lives
    // until the end of the test.
    qc->ChooseChangeFile = [&file] { return file; };
    ASSERT_TRUE(qc->acImportCustomerChanges->isEnabled());
    qc->acImportCustomerChanges->trigger();
    // Exactly one message, the counts, proves that no question was asked before or after it.
    ASSERT_EQ(prompt.Shown.size(), 1) << "only the counts";
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(QStringLiteral("Imported: 1"))) << prompt.Shown[0].Text.toStdString();
    EXPECT_EQ(firstRoom->GetText(), QStringLiteral("Changed room"));
    flush();
    EXPECT_EQ(db.Level(firstRoom->GetOID(), QStringLiteral("Name")).toString(), QStringLiteral("Changed room"));
    EXPECT_TRUE(QFileInfo::exists(file)) << "the file stays where it is";
}

// Sending only writes the file into the target's local folder and marks the inspection as sent, so
// it succeeds without a server. The transfer follows later from a timer, and that is the part that
// fails here.
TEST_F(QualDevicesOnServer, WithTheServerStoppedTheRunEndsAndTheTargetStaysPending)
{
    openOnServer();
    server.reset();
    qclick(first);
    pick(qc->SendMenu, QStringLiteral("FTP North"), false);
    ASSERT_EQ(first->GetSampleState(), S::sSendToDevice) << lastMessage().toStdString();
    // Without this check the wait below could succeed at once, with no run ever started.
    ASSERT_TRUE(qc->TimerSyncNessesaryDevices->isActive());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !qc->TimerSyncNessesaryDevices->isActive() && !qc->FSyncingNecessary; }, kTransferWait));
    EXPECT_EQ(manager->PendingSyncCount(), 1) << "the failed transfer is waiting again";
    EXPECT_EQ(queueText(), QStringLiteral("Synchronization Queue: [ ]"));
    // Four is the height of the area while it shows no device tile; the other tests expect the
    // same value after their transfers.
    EXPECT_EQ(qc->scSyncDevices->height(), 4);
    EXPECT_EQ(manager->DeviceTilesInUse(), 0);
    EXPECT_TRUE(QFileInfo::exists(first->GetFileNamez())) << "the file waits in the target's folder";
    EXPECT_EQ(stored(first, "State").toInt(), int(S::sSendToDevice));

    // The first close is refused, and the reason appears as a tool tip.
    qc->close();
    EXPECT_TRUE(qc->isVisible()) << "the first close reminds of the waiting transfer";
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Needs FTP Sync")));
}

TEST_F(QualDevicesOnServer, ASentInspectionReachesTheServerAndIsStoredAsSent)
{
    openOnServer();
    qclick(first);
    ASSERT_TRUE(qc->acToDevice->isEnabled());
    sendAndWait(first);

    // Object id and unique id together form the name: id 12 with unique id ABC gives
    // Insp12#ABC.dat.
    const QString name = QStringLiteral("Insp%1#%2.dat").arg(first->GetOID()).arg(first->GetUniqueID());
    EXPECT_EQ(first->GetFileNamez(), local(name));
    EXPECT_EQ(ReadTestFile(remote(name)), ReadTestFile(local(name))) << "the server holds the written file";
    // Two files cut short in the same way would still be equal, so the closing section is checked
    // too.
    EXPECT_TRUE(ReadTestFile(remote(name)).endsWith("[End]\r\n"));
    const QString info = manager->CustomerInfoFileName(c2, false);
    EXPECT_TRUE(QFileInfo::exists(remote(info))) << "the customer information goes along";
    EXPECT_FALSE(QFileInfo::exists(remote(QStringLiteral("Insp%1#%2.dat").arg(second->GetOID()).arg(second->GetUniqueID()))));

    EXPECT_EQ(stored(first, "State").toInt(), int(S::sSendToDevice));
    EXPECT_EQ(stored(first, "SyncReferenceName").toString(), QStringLiteral("FTP North"));
    EXPECT_EQ(stored(first, "SyncPathType").toInt(), int(TSyncPathType::sptFTPSyncFolderDB));
    EXPECT_EQ(stored(first, "FileName").toString(), local(name));
    EXPECT_EQ(stored(second, "State").toInt(), int(S::sNotStarted));
    EXPECT_EQ(qc->FindNode(first)->text(1), StateToStrExt(S::sSendToDevice));
    EXPECT_EQ(manager->PendingSyncCount(), 0);
    EXPECT_EQ(queueText(), QString());
    EXPECT_EQ(qc->scSyncDevices->height(), 4) << "the tile is gone again";
}

TEST_F(QualDevicesOnServer, CancellingASentInspectionWithdrawsItFromTheServerAtTheNextSync)
{
    openOnServer();
    qclick(first);
    sendAndWait(first);
    const QString name = QFileInfo(first->GetFileNamez()).fileName();
    // completeBaseName drops only the last ending, so Insp12#ABC.dat becomes
    // Insp12#ABC._dat_Remove.
    const QString marker = QFileInfo(name).completeBaseName() + QStringLiteral("._dat_Remove");
    const QString info = manager->CustomerInfoFileName(c2, false);
    ASSERT_TRUE(QFileInfo::exists(remote(info)));

    // The sent one and a not-started one are cancelled together.
    qclick(second, Qt::ControlModifier);
    ASSERT_TRUE(qc->ActionUndoInspect->isEnabled());
    // The answers are queued beforehand because trigger() runs the whole action, questions
    // included, before it returns.
    prompt.Answers = {TModalResult::mrYes, TModalResult::mrYes};
    qc->ActionUndoInspect->trigger();
    // Comparing the whole list shows both that the marker exists and that the original file is
    // gone.
    EXPECT_EQ(files(outbox).filter(QStringLiteral("Insp")), QStringList{marker}) << "the file became its withdrawal marker";
    EXPECT_TRUE(QFileInfo::exists(remote(name))) << "the server copy goes with the next synchronisation";
    EXPECT_TRUE(qc->TimerSyncNessesaryDevices->isActive());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(remote(name)); }, kTransferWait));
    // The server copy disappears before the run is over. The checks on the marker, the trash
    // folder and the customer information hold only once the run has ended.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !qc->FSyncingNecessary && manager->DeviceTilesInUse() == 0; }, kTransferWait));
    EXPECT_FALSE(QFileInfo::exists(remote(QFileInfo(name).completeBaseName() + QStringLiteral("._dat"))));
    EXPECT_FALSE(QFileInfo::exists(local(marker))) << "the marker is used up";
    const QStringList trash = files(local(QStringLiteral("[[Trashbin]]")));
    EXPECT_EQ(trash.filter(marker).size(), 1) << trash.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(remote(info))) << "the customer information no inspection names goes too";

    EXPECT_EQ(first->GetSampleState(), S::sNotStartedCanceled);
    EXPECT_EQ(stored(first, "State").toInt(), int(S::sNotStartedCanceled));
    EXPECT_EQ(stored(first, "FileName").toString(), QString());
    EXPECT_EQ(stored(second, "State").toInt(), int(S::sNotStarted)) << "a not-started inspection keeps its state";
    EXPECT_EQ(manager->PendingSyncCount(), 0);
}

TEST_F(QualDevicesOnServer, ReturnedResultsAndPhotosReachTheirInspectionAndBadNamesStayOnTheServer)
{
    openOnServer();
    qclick(first);
    sendAndWait(first);
    const QString name = QFileInfo(first->GetFileNamez()).fileName();

    // The app has photographed a room of the first inspection and of the other customer's.
    const QString beta = QStringLiteral("Photo/") + photoKey(c2) + QLatin1Char('/');
    const QString alpha = QStringLiteral("Photo/") + photoKey(c1) + QLatin1Char('/');
    WriteTestFile(remote(beta + QStringLiteral("door.jpg")), "door photo");
    WriteTestFile(remote(alpha + QStringLiteral("wall.jpg")), "wall photo");
    // A name that climbs out of its folder, one with a drive prefix and one with a control
    // character. None of them may become a local file.
    const QStringList bad{QStringLiteral("..\\..\\evil.jpg"), QStringLiteral("c:evil.jpg"), QStringLiteral("evil\x01.jpg")};
    for (const QString &b : bad)
        WriteTestFile(remote(beta + b), "evil");

    // Photos of the selected inspections come from their customer's folder only.
    qclick(first);
    ASSERT_TRUE(qc->acDownloadInspectionSpecificPhotos->isEnabled());
    qc->acDownloadInspectionSpecificPhotos->trigger();
    const QString betaImages = dir.filePath(QStringLiteral("images-beta"));
    const QString alphaImages = dir.filePath(QStringLiteral("images-alpha"));
    EXPECT_EQ(ReadTestFile(QDir(betaImages).filePath(QStringLiteral("door.jpg"))), "door photo");
    EXPECT_FALSE(QFileInfo::exists(remote(beta + QStringLiteral("door.jpg")))) << "deleted after the verified download";
    EXPECT_TRUE(QFileInfo::exists(remote(alpha + QStringLiteral("wall.jpg")))) << "another customer's photo stays";
    EXPECT_EQ(files(betaImages), QStringList{QStringLiteral("door.jpg")});
    for (const QString &b : bad)
        EXPECT_TRUE(QFileInfo::exists(remote(beta + b))) << "not fetched: " << b.toStdString();
    // Searches the whole test folder, hidden files included, because a badly named photo could
    // land outside the image folder checked above.
    QDirIterator everything(dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (everything.hasNext())
        EXPECT_FALSE(everything.next().contains(QStringLiteral("evil"))) << everything.filePath().toStdString();
    EXPECT_EQ(qc->scSyncDevices->height(), 4);

    // The app returns the inspection with the photo named on its first room.
    QByteArray returned = ReadTestFile(remote(name));
    // Makes sure that the bytes replaced next are the ones meant, since that replacement goes by
    // position and length alone.
    ASSERT_TRUE(returned.startsWith("[State]\r\nInspected =  0\r\n"));
    returned.replace(0, qsizetype(qstrlen("[State]\r\nInspected =  0")), "[State]\r\nInspected =  1");
    // indexOf finds the first empty image list, which belongs to the first room. The later rooms
    // keep theirs empty, so the photo must end up at item 0 of the sample.
    const qsizetype images = returned.indexOf("\r\nImages = \r\n");
    ASSERT_GT(images, 0);
    returned.replace(images, qsizetype(qstrlen("\r\nImages = \r\n")), "\r\nImages = \"door.jpg\"\r\n");
    QFile::remove(remote(name));
    WriteTestFile(remote(QFileInfo(name).completeBaseName() + QStringLiteral("._dat")), returned, -120);

    // The user synchronises the target; the photos of all the window's customers come along, and
    // a second later the returned file is evaluated.
    pick(qc->SyncMenu, QStringLiteral("FTP North"), true);
    EXPECT_EQ(ReadTestFile(QDir(alphaImages).filePath(QStringLiteral("wall.jpg"))), "wall photo");
    // The evaluation runs later from a timer, so the test waits for any state other than sent.
    ASSERT_TRUE(QTest::qWaitFor([this] { return first->GetSampleState() != S::sSendToDevice; }, kTransferWait));
    EXPECT_TRUE(first->GetInspected());
    // Either verdict will do, as the test is about the results arriving and not about how they are
    // judged.
    EXPECT_TRUE(first->GetSampleState() == S::sAccepted || first->GetSampleState() == S::sRejected)
        << StateToStrExt(first->GetSampleState()).toStdString();
    EXPECT_EQ(stored(first, "State").toInt(), int(first->GetSampleState()));
    EXPECT_TRUE(stored(first, "Inspected").toBool());
    EXPECT_TRUE(qc->acReOpenEndedInspectionFile->isEnabled()) << "the ended inspection can be reopened at once";
    EXPECT_FALSE(qc->ActionUndoInspect->isEnabled());

    // The photo is linked to a room of that inspection and found where it was downloaded.
    QList<TLevelImage *> linked;
    TSampleLevelList *rooms = first->GetSampleLevelList();
    // Images hang on the room and not on the inspection, so every room of the sample is searched.
    // The sample level stored with the image then tells which inspection it came from.
    for (int i = 0; i < rooms->GetCount(); ++i) {
        TLevelImageList *list = rooms->GetItems(i)->GetLevel()->GetLevelImageList();
        for (int k = 0; k < list->GetCount(); ++k)
            if (list->GetItems(k)->GetImageLink() == QLatin1String("door.jpg"))
                linked << list->GetItems(k);
    }
    ASSERT_EQ(linked.size(), 1);
    EXPECT_EQ(linked[0]->GetSampleLevel(), rooms->GetItems(0));
    // cleanPath removes redundant separators and dots, so that the two paths can be compared as
    // text.
    EXPECT_EQ(QDir::cleanPath(linked[0]->GetPhoto()), QDir(betaImages).filePath(QStringLiteral("door.jpg")));
    EXPECT_TRUE(linked[0]->GetValidLink());
    flush();
    EXPECT_EQ(db.Count(QStringLiteral("LevelImages"), QStringLiteral("\"ImageLink\" = ?"), {QStringLiteral("door.jpg")}), 1);
    // The row refers to the sample level by its object id, which ties the stored photo to this
    // inspection and not merely to the room.
    EXPECT_EQ(db.Value(QStringLiteral("LevelImages"), QStringLiteral("SampleLevelIDX"), QStringLiteral("\"ImageLink\" = ?"),
                       {QStringLiteral("door.jpg")})
                  .toInt(),
              rooms->GetItems(0)->GetOID());
}

} // namespace
} // namespace kv::test
