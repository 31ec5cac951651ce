// The device-exchange manager over temporary target folders: choosing a target, the freshness and
// clean-up of customer-information files, withdrawing inspection files, and returned inspection
// files read into an inspection kept by in-memory mappers.
#include "quality/exchange/HandPCManeger.h"
#include "quality/exchange/InspectionFile.h"
#include "quality/exchange/FrameSyncDevice.h"
#include "quality/exchange/SyncDevices.h"
#include "quality/exchange/SyncTargetList.h"
#include "quality/exchange/WinCEData.h"

#include "domain/levels/Adresses.h"
#include "domain/levels/Contacts.h"
#include "domain/quality/LevelImages.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/tests/SampleLevelFixture.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/tests/support/TestPaths.h"
#include "platform/ui/Ports.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Builds a target whose reference ID is its name plus "-ref", so "Server" gets "Server-ref". The
// names are kept distinct within a test, because the manager sorts and looks up targets by them.
std::unique_ptr<TWinCEData> target(const QString &Name, TSyncPathType Kind, const QString &Folder)
{
    TSyncTargetSettings settings;
    settings.UniqueID = Name + QStringLiteral("-ref");
    settings.Name = Name;
    settings.Kind = Kind;
    // The folder is stored as an absolute path with a trailing slash. An empty folder is kept
    // empty, because QDir("") means the current directory and the target would otherwise point
    // there.
    settings.LocalFolder = Folder.isEmpty() ? QString() : QDir(Folder).absolutePath() + QLatin1Char('/');
    return std::make_unique<TWinCEData>(settings);
}

// Hands the targets over to a new manager. The tests keep raw pointers from Targets().Items(i),
// which stay usable for as long as the returned manager lives.
std::unique_ptr<THandPCManeger> manager(std::vector<std::unique_ptr<TWinCEData>> Targets)
{
    auto made = std::make_unique<THandPCManeger>(std::move(Targets), nullptr);
    made->SetDataPath(QStringLiteral("/data/customers"));
    // The wait between retries is replaced by a call that returns at once, so a failing rename
    // costs no test time. A test that counts retries installs its own function later.
    made->SetWait([](int) {});
    return made;
}

// Creates the file or empties an existing one; it is closed when the helper returns, so its bytes
// are on disk for the next step. A failed ASSERT leaves this helper but not the calling test.
// Without Bytes the result is a file of length zero, a case the clean-up handles differently.
void write(const QString &Path, const QByteArray &Bytes = {})
{
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
}

// Sets the modification time, which Qt can do on an open file only. Call it after the last write,
// since a later write dates the file anew. Opening for reading and writing also creates a missing
// file, so a mistyped path does not fail here.
void age(const QString &Path, const QDateTime &When)
{
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(When, QFileDevice::FileModificationTime));
}

// Lists plain files sorted by name. Subfolders such as [[Import]] and [[Trashbin]] do not appear,
// so a test can compare a target folder's exact content, and a folder that does not exist gives an
// empty list.
QStringList names(const QString &Folder)
{
    return QDir(Folder).entryList(QDir::Files, QDir::Name);
}

// Replaces the process-wide prompt with one that records messages in Shown, so that a message can
// be checked and no window waits for an answer.
class HandPCManegerFiles : public ::testing::Test {
protected:
    // The members are built before this body runs, so the prompt is ready when its address is
    // handed out.
    HandPCManegerFiles() { SetPromptPort(&prompt); }
    ~HandPCManegerFiles() override
    {
        // The port holds a plain pointer to a member of this fixture. It is cleared here, before
        // the members are destroyed, or later code would call into a dead object.
        SetPromptPort(nullptr);
        // The stop flag outlives the test. Left at true, it would end the clean-up runs of tests
        // that follow in the same process.
        EvaluationStopRequested() = false;
    }
    TScriptedPrompt prompt;
    QTemporaryDir dir;
};

TEST_F(HandPCManegerFiles, ChoosingATarget)
{
    // Index -1 means that nothing is selected. With no target that is an error message and null,
    // with one target that target is taken, and with two the user is told to select one.
    auto none = manager({});
    EXPECT_EQ(none->GetDevice(-1), nullptr);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("No Pocket PC has been detected on the system!"));
    EXPECT_EQ(prompt.Shown[0].Type, TMsgDlgType::mtError);

    std::vector<std::unique_ptr<TWinCEData>> one;
    one.push_back(target(QStringLiteral("Only"), TSyncPathType::sptPDA, dir.path()));
    auto single = manager(std::move(one));
    EXPECT_EQ(single->GetDevice(-1)->GetName(), QStringLiteral("Only"));

    std::vector<std::unique_ptr<TWinCEData>> two;
    two.push_back(target(QStringLiteral("B"), TSyncPathType::sptPDA, dir.path()));
    // B goes in before A and they differ in kind: B is a hand-held target, A a server folder. The
    // checks below therefore cover both the sorting and the difference in how a mark is reported.
    two.push_back(target(QStringLiteral("A"), TSyncPathType::sptFTPSyncFolderDB, dir.path()));
    auto both = manager(std::move(two));
    EXPECT_EQ(both->GetDevice(-1), nullptr);
    EXPECT_EQ(prompt.Shown.last().Text, QStringLiteral("No Pocket PC is selected!"));
    EXPECT_EQ(both->GetDevice(0)->GetName(), QStringLiteral("A")); // sorted by name
    EXPECT_EQ(both->TargetNames(), (QStringList{"A", "B"}));

    // Marking goes by name and must reach that one target. A is a server target, so the mark shows
    // as SyncNeeded, while B stays unmarked until its own call.
    both->MarkSyncNeededFor(QStringLiteral("A"));
    EXPECT_TRUE(both->Targets().Items(0)->SyncNeeded());
    EXPECT_FALSE(both->Targets().Items(1)->SyncNeeded());
    both->MarkSyncNeededFor(QStringLiteral("B"));
    EXPECT_TRUE(both->Targets().Items(1)->SyncPending()) << "a hand-held target is marked as well";
    // Both targets are marked by now, yet the count is 1: the hand-held B is pending but does not
    // count as a transfer.
    EXPECT_EQ(both->PendingSyncCount(), 1);

    // Device counts: "many" means more than seven.
    EXPECT_FALSE(both->HasSyncDevices());
    // The same target is added seven times and counts seven times, so entries are not merged by
    // target. Seven is the highest count that is not yet "many"; the eighth entry below crosses
    // the limit.
    for (int i = 0; i < 7; ++i)
        both->GetSyncDeviceManager()->AddDevice(both->Targets().Items(0), false);
    EXPECT_EQ(both->SyncDeviceCount(), 7);
    EXPECT_TRUE(both->HasSyncDevices());
    EXPECT_FALSE(both->HasManySyncDevices());
    both->GetSyncDeviceManager()->AddDevice(both->Targets().Items(1), false);
    EXPECT_TRUE(both->HasManySyncDevices());
}

TEST_F(HandPCManegerFiles, CustomerInformationCleanUp)
{
    std::vector<std::unique_ptr<TWinCEData>> targets;
    targets.push_back(target(QStringLiteral("Server"), TSyncPathType::sptFTPSyncFolderDB, dir.path()));
    auto m = manager(std::move(targets));
    TWinCEData *t = m->Targets().Items(0);
    const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
    // The fixed clock makes the time stamp in the import file's name predictable.
    m->SetClock([now] { return QDateTimeToDateTime(now); });

    // One file is named by an inspection file (in other letter case) and stays; the other goes to
    // its marker after its change file was saved into the import folder.
    write(dir.filePath(QStringLiteral("CustomerInfoU1-5-1.CINFO")), "x");
    write(dir.filePath(QStringLiteral("CustomerInfoKEEP-1-1.CINFO")), "kept");
    TExchangeFileLines lines;
    lines.Section(QStringLiteral("State"));
    // Adds 39 lines below the section header. The header has index 0, so the entry for i = 9 lands
    // at index 9, with filler lines before and after it.
    for (int i = 1; i < 40; ++i)
        lines.AddRaw(i == 9 ? QStringLiteral("CustomerInfoFilename = customerinfokeep-1-1.cinfo")
                            : QStringLiteral("Line%1 = %1").arg(i));
    lines.AddRaw(QStringLiteral("[End]"));
    lines.SaveTo(dir.filePath(QStringLiteral("Insp3#X.dat")));
    write(dir.filePath(QStringLiteral("CustomerInfoU1-5-1.CINFOX")), "changes");
    // A marker of the same name is already there. QFile::rename does not overwrite, so the
    // clean-up has to get rid of the old marker first; the content check below expects "x", not
    // "old marker".
    write(dir.filePath(QStringLiteral("CustomerInfoU1-5-1.CINFO_Remove")), "old marker");

    m->WithdrawUnusedCustomerInfoFiles();
    // The unused file and its change file each end in "_Remove", next to the kept file and the
    // inspection file that names it. The change file is thus both copied to the import folder and
    // renamed.
    EXPECT_EQ(names(dir.path()), (QStringList{"CustomerInfoKEEP-1-1.CINFO", "CustomerInfoU1-5-1.CINFOX_Remove",
                                              "CustomerInfoU1-5-1.CINFO_Remove", "Insp3#X.dat"}));
    QFile marker(dir.filePath(QStringLiteral("CustomerInfoU1-5-1.CINFO_Remove")));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll(), QByteArray("x"));
    // The import copy is prefixed with the clock's date and time. The time is written with middle
    // dots, 12·00·00, since a colon cannot stand in a Windows file name.
    EXPECT_EQ(names(dir.filePath(QStringLiteral("[[Import]]"))),
              QStringList{QStringLiteral("2026-06-15 12\u00B700\u00B700 CustomerInfoU1-5-1.CINFOX")});
    // Renaming files in a server folder has to be followed by a transfer, so the target must
    // report one after the clean-up.
    EXPECT_TRUE(t->SyncNeeded());
    // The name comes back as the inspection file spells it, in lower case, although the file on
    // disk has capitals. A comparison with names on disk therefore has to ignore case.
    EXPECT_EQ(m->ReadCustomerInfoFileName(dir.filePath(QStringLiteral("Insp3#X.dat"))),
              QStringLiteral("customerinfokeep-1-1.cinfo"));

    // An empty change file is only renamed; the stop flag ends the run before the next entry.
    write(dir.filePath(QStringLiteral("CustomerInfoE-2-1.CINFO")), "e");
    // No bytes are given, so this change file has length zero and there is nothing to import. The
    // import folder keeps the one file from the first run.
    write(dir.filePath(QStringLiteral("CustomerInfoE-2-1.CINFOX")));
    m->WithdrawUnusedCustomerInfoFiles();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("CustomerInfoE-2-1.CINFOX_Remove"))));
    EXPECT_EQ(names(dir.filePath(QStringLiteral("[[Import]]"))).size(), 1);
    write(dir.filePath(QStringLiteral("CustomerInfoZ-9-1.CINFO")), "z");
    // The flag is raised before the run starts, so not even the first entry is handled and the
    // unused file keeps its name. The fixture's destructor lowers the flag again.
    EvaluationStopRequested() = true;
    m->WithdrawUnusedCustomerInfoFiles();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("CustomerInfoZ-9-1.CINFO"))));
}

// Returned files against an inspection of two rooms kept by in-memory mappers.
class HandPCManegerResults : public SampleLevelTest {
protected:
    // Prepares an inspection that counts as sent, with stored rooms and a server target. The image
    // mapper is registered first, because reading a returned file adds images to a room's level.
    HandPCManegerResults()
    {
        SetPromptPort(&prompt);
        mappers.AddProxy(TLevelImage::StaticClassInfo(), &TLevelImageList::StaticClassInfo());
        registered.push_back(&TLevelImage::StaticClassInfo());
        scheme->SetNormalInspection(true);
        inspection = plan()->SetInspection(EncodeDate(2026, 4, 6));
        inspection->SetUniqueID(QStringLiteral("UID17"));
        // Three rooms make mix-ups visible: the returned file gives each one numbers derived from
        // its position, so a value taken from the neighbouring room differs from the expected one.
        for (int i = 0; i < 3; ++i) {
            rooms.push_back(sampleRoom(inspection));
            mappers.Update(rooms.back()->GetLevel()); // written, so each room has its key
            for (int s = 0; s < 4; ++s)
                scale(rooms.back(), TSampleLevel::TSurface(s));
        }
        // The scan takes returned files for an inspection in this state. With sNotStarted the same
        // complete file is left alone, as a later test checks.
        inspection->SetSampleState(TInspectionState::sSendToDevice);
        std::vector<std::unique_ptr<TWinCEData>> targets;
        targets.push_back(target(QStringLiteral("Server"), TSyncPathType::sptFTPSyncFolderDB, dir.path()));
        m = manager(std::move(targets));
    }
    ~HandPCManegerResults() override { SetPromptPort(nullptr); }

    // Gives the server naming: "Insp", the inspection's key, "#", its unique ID and the extension,
    // for example Insp5#UID17._dat for key 5. Hand-held names lack the "#" part.
    QString fileName(const QString &Ext) const
    {
        return QStringLiteral("Insp%1#UID17%2").arg(inspection->GetOID()).arg(Ext);
    }
    // A returned file: the state line, then per room its [Level], [RoomData] and [RoomRejectData]
    // with limits 1..3 plus the room's position.
    QString returned(const QString &Ext, bool Done, const QStringList &Extra = {})
    {
        // The lines below follow the order in which the manager writes its sections. Several
        // sections are read by position, so a line added or moved in the middle shifts the values
        // after it.
        TExchangeFileLines f;
        f.Section(QStringLiteral("State"));
        // The two blanks after the equals sign belong to the format; a file built by the manager
        // holds "Inspected =  0" in the same way.
        f.AddRaw(Done ? QStringLiteral("Inspected =  1") : QStringLiteral("Inspected =  0"));
        f.AddRaw(QStringLiteral("InspectedData =  0"));
        for (int r = 0; r < int(rooms.size()); ++r) {
            // This is the key of the room's level, not of the sample. The [Level] blocks below
            // carry the same "ID = 1" for the three rooms, so the results must find their room
            // through the ID in [RoomData] and [RoomRejectData].
            const QString id = QString::number(rooms[r]->GetLevel()->GetOID());
            f.Section(QStringLiteral("Level"));
            for (const char *line : {"ID = 1", "UserID = R", "IsExtraLevel = 0", "Name = R", "DoorNumber = 1",
                                     "Area = 20", "LevelType = 5", "InspectionID = 1", "OwnerID = 1"})
                f.AddRaw(QString::fromLatin1(line));
            f.AddRaw(QStringLiteral("SampleRound = 0"));
            f.Section(QStringLiteral("RoomData"));
            f.AddRaw(QStringLiteral("ID = ") + id);
            f.AddRaw(QStringLiteral("InspDateTim = 07-04-2026 10:30"));
            // The eight numbers alternate between easy and hard, from garbage to big spots. The
            // first one is the position plus 1, so the third room gets 3 as its easy garbage
            // count.
            f.AddRaw(QStringLiteral("Inventory = %1,2,3,4,5,6,7,8").arg(r + 1));
            f.AddRaw(QStringLiteral("Wall = 0,0,0,0,0,0,0,0"));
            f.AddRaw(QStringLiteral("Floor = 1,1,1,1,1,1,1,1"));
            // The ceiling has four numbers instead of eight, and they are the hard values: 9
            // becomes GarbageHard and 6 becomes BigSpotsHard.
            f.AddRaw(QStringLiteral("Ceiling = 9,8,7,6"));
            f.AddRaw(QStringLiteral("ExtraLevelID = 0"));
            f.AddRaw(QStringLiteral("Inspected = 1"));
            // The characters \*\. stand for a line break (CR LF), which keeps a comment of several
            // lines on one line of the file. Reading turns them back.
            f.AddRaw(r == 0 ? QStringLiteral("Comment = first\\*\\.second") : QStringLiteral("Comment = "));
            f.AddRaw(QStringLiteral("UseExtraLevel = 0"));
            f.AddRaw(QStringLiteral("Rejected = 0"));
            // The third name leads out of the folder through "../". It must not become an image,
            // so the first room ends up with two images and not three.
            f.AddRaw(r == 0 ? QStringLiteral("Images = \"a.jpg\";\"b.jpg\";\"../up.jpg\"") : QStringLiteral("Images = "));
            f.Section(QStringLiteral("RoomRejectData"));
            f.AddRaw(QStringLiteral("ID = ") + id);
            // Writes two limits per surface, position plus 1 and position plus 10. The second room
            // gets "2,11", read as the required Grees and BigSpots levels.
            for (const char *key : {"Inventory", "Wall", "Floor", "Ceiling"})
                f.AddRaw(QStringLiteral("%1 = %2,%3").arg(QLatin1String(key)).arg(r + 1).arg(r + 10));
        }
        for (const QString &line : Extra)
            f.AddRaw(line);
        // The end line has to come last, after the extra lines too: the scan takes a file without
        // it as incomplete and leaves it alone.
        f.AddRaw(QStringLiteral("[End]"));
        const QString path = dir.filePath(fileName(Ext));
        f.SaveTo(path);
        // Dates the file one minute back by the system clock. This has to follow the save, which
        // sets the time to now.
        age(path, QDateTime::currentDateTime().addSecs(-60));
        return path;
    }
    TSamplingSchemeList *schemes() const { return customer->GetSamplingSchemeList(); }

    TScriptedPrompt prompt;
    QTemporaryDir dir;
    TInspection *inspection = nullptr;
    std::vector<TSampleLevel *> rooms;
    // Declared last and therefore destroyed first, while the temporary folder and the prompt still
    // exist.
    std::unique_ptr<THandPCManeger> m;
};

TEST_F(HandPCManegerResults, ADoneReturnedFileFillsTheRoomsAndGoesToTheTrash)
{
    returned(QStringLiteral("._dat"), true);
    write(dir.filePath(QStringLiteral("Insp12.dat")), "[State]\r\n[End]\r\n");
    // This file is marked as inspected and has its end line, so its lower-case name is the reason
    // it is skipped. Its extension also differs from that of the returned file, so the two can
    // exist side by side where file names ignore case.
    write(dir.filePath(fileName(QStringLiteral(".dat")).toLower()), "[State]\r\nInspected =  1\r\n[End]\r\n");

    EXPECT_TRUE(m->EvaluateInspectionFiles(schemes()));
    EXPECT_TRUE(inspection->GetInspected());
    // Reading a finished file moves the state on from sSendToDevice, which together with the move
    // to the trash leaves a second scan with nothing to read.
    EXPECT_NE(inspection->GetSampleState(), TInspectionState::sSendToDevice);
    // The time of the file that was read is kept on the inspection. A later file has to be newer
    // than this to be read again.
    EXPECT_GT(inspection->GetFileDateTime(), 0);

    TSampleScale *inventory = rooms[0]->GetEquipmentLevel();
    // The line was "Inventory = 1,2,3,4,5,6,7,8" for the first room: the first number is the easy
    // garbage count and the eighth the hard count of big spots.
    EXPECT_EQ(inventory->GetGarbageEasy(), 1);
    EXPECT_EQ(inventory->GetBigSpotsHard(), 8);
    EXPECT_EQ(rooms[0]->GetLoftLevel()->GetGarbageHard(), 9);
    EXPECT_EQ(rooms[0]->GetLoftLevel()->GetBigSpotsHard(), 6);
    EXPECT_EQ(rooms[0]->GetComment(), QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(DateTimeToQDateTime(rooms[0]->GetInspectedDate()), QDateTime(QDate(2026, 4, 7), QTime(10, 30)));
    // Each room keeps its own limits, not the next room's.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(rooms[r]->GetFloorLevel()->GetRequiredGreesLevel(), r + 1) << r;
        EXPECT_EQ(rooms[r]->GetFloorLevel()->GetRequiredBigSpotsLevel(), r + 10) << r;
    }
    TLevelImageList *images = rooms[0]->GetLevel()->GetLevelImageList();
    // Three names were in the file; the one with a path in front was dropped.
    ASSERT_EQ(images->GetCount(), 2);
    EXPECT_TRUE(images->LocateByImageLink(QStringLiteral("a.jpg")));
    EXPECT_TRUE(images->LocateByImageLink(QStringLiteral("b.jpg")));

    EXPECT_FALSE(QFileInfo::exists(dir.filePath(fileName(QStringLiteral("._dat")))));
    const QStringList trash = names(dir.filePath(QStringLiteral("[[Trashbin]]")));
    ASSERT_EQ(trash.size(), 1);
    // The trash keeps the whole old name and adds a suffix that starts with " (". The suffix is
    // not fixed, so the test compares the beginning.
    EXPECT_TRUE(trash[0].startsWith(fileName(QStringLiteral("._dat")) + QStringLiteral(" (")));
    // The hand-held naming and the lower-case name were passed over.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Insp12.dat"))));

    // Nothing new: a second scan reads nothing.
    EXPECT_FALSE(m->EvaluateInspectionFiles(schemes()));
}

TEST_F(HandPCManegerResults, AnUnfinishedFileIsReadWithoutStateChangeAndKeepsItsName)
{
    // The file says "Inspected =  0". Its numbers are taken over and the scan returns true, but
    // the inspection stays with the device and the file stays in place, so a later version of it
    // can still be read.
    const QString path = returned(QStringLiteral(".dat"), false);
    EXPECT_TRUE(m->EvaluateInspectionFiles(schemes()));
    // The second room's inventory line starts with position 1 plus 1, which is 2.
    EXPECT_EQ(rooms[1]->GetEquipmentLevel()->GetGarbageEasy(), 2);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(inspection->GetSampleState(), TInspectionState::sSendToDevice);
    // Not newer than the one read: passed over.
    EXPECT_FALSE(m->EvaluateInspectionFile(path, schemes()));
}

TEST_F(HandPCManegerResults, IncompleteOrForeignFilesAreLeftAlone)
{
    const QString path = returned(QStringLiteral("._dat"), true);
    QStringList lines;
    QString error;
    ASSERT_TRUE(LoadExchangeFileLines(path, lines, error));
    // Drops the [End] line and saves the rest, which is how a file looks while it is still being
    // written. The sections before it are intact, so the missing end line alone has to stop the
    // scan.
    lines.removeLast();
    TExchangeFileLines cut;
    cut.Lines() = lines;
    cut.SaveTo(path);
    EXPECT_FALSE(m->EvaluateInspectionFiles(schemes()));
    EXPECT_TRUE(QFileInfo::exists(path));
    // The count is still 0, so the check for completeness comes before the first section is
    // applied and no room is half filled.
    EXPECT_EQ(rooms[0]->GetEquipmentLevel()->GetGarbageEasy(), 0);

    // Now the file is complete, but the inspection is not with a device. Its results must not
    // overwrite anything, so the scan reads nothing.
    inspection->SetSampleState(TInspectionState::sNotStarted);
    returned(QStringLiteral("._dat"), true);
    EXPECT_FALSE(m->EvaluateInspectionFiles(schemes()));
}

TEST_F(HandPCManegerResults, ABadSectionShowsItsMessageAndLaterSectionsAreStillRead)
{
    scheme->SetAddReqInspection(true);
    const QString room = QString::number(rooms[0]->GetLevel()->GetOID());
    TExchangeFileLines f;
    f.Section(QStringLiteral("State"));
    f.AddRaw(QStringLiteral("Inspected =  0"));
    f.Section(QStringLiteral("Additional Requirements"));
    // A requirement has 19 fields separated by semicolons. The tenth holds the checkpoints, where
    // "||" stands for a line break; room comments use a different code for the same thing.
    f.AddRaw(QStringLiteral("Additional Requirement 0 = \"A1\";\"Clean\";0;2;0;10;1;5;0;\"first||second\";0;0;0;0;1;\"\";0;\"\";0"));
    f.Section(QStringLiteral("RoomData Additional Requirements"));
    f.AddRaw(QStringLiteral("ID = ") + room);
    // The second field should be a number and is "x", which makes this section fail. The section
    // after it is the same but for the room and a valid number, so it shows that reading goes on.
    f.AddRaw(QStringLiteral("Additional Requirement 0 = 1;x;2,5;0;\"lot 7\""));
    f.Section(QStringLiteral("RoomData Additional Requirements"));
    f.AddRaw(QStringLiteral("ID = ") + QString::number(rooms[1]->GetLevel()->GetOID()));
    f.AddRaw(QStringLiteral("Additional Requirement 0 = 1;1;2,5;0;\"lot 7\""));
    f.AddRaw(QStringLiteral("[End]"));
    // The file name is shown as the first line of the error message, so it is set before the lines
    // are read.
    inspection->SetFileNamez(QStringLiteral("Insp.dat"));
    m->SetInspectionResults(inspection, f.Lines());

    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Insp.dat\r\n[SetInspectionResults] Error! Section line: 4/11\r\n"
                                                   "Value: [RoomData Additional Requirements]"));
    // The failed section leaves no half-filled answer behind.
    EXPECT_EQ(rooms[0]->GetAddReqInspectionList()->GetCount(), 0);
    TAdditionalRequirementInspectionList *answers = rooms[1]->GetAddReqInspectionList();
    ASSERT_EQ(answers->GetCount(), 1);
    TAdditionalRequirementInspection *answer = answers->GetItems(0);
    // The answer line carries no user ID or checkpoints. Both come from the requirement with the
    // same number, 0, in the section read earlier, so that section has to stand before the
    // answers.
    EXPECT_EQ(answer->GetUserID(), QStringLiteral("A1"));
    EXPECT_EQ(answer->GetCheckpoints(), QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(answer->GetResultStatus(), TAddReqResultStatus::arrsEntered);
    EXPECT_DOUBLE_EQ(answer->GetResultValue(), 2.5);
    EXPECT_EQ(answer->GetSampleLotNo(), QStringLiteral("lot 7"));
}

// The chosen profile's risk points take the profile row's maxima and the k-th input line's results.
TEST_F(HandPCManegerResults, NIRResultsOfTheChosenProfile)
{
    // A profile row has eight leading fields, then groups of a risk point ID and five maxima. P1
    // gives RP1 the maxima 1 to 5 and RP2 the maxima 5 to 1. The nines of P2 and the sevens of its
    // input line would show up if the wrong profile were used.
    const QString room = QString::number(rooms[0]->GetLevel()->GetOID());
    const QStringList lines{
        "[State]", "Inspected =  0",
        "[NIR Risc Points]", "NIR Risc Point 0 = \"RP1\";\"Door handle\";\"\"", "NIR Risc Point 1 = \"RP2\";\"Rail\";\"\"",
        "[NIR Profiles]",
        "NIR Profile 0 = \"P1\";\"Primary one\";\"\";\"I1\";\"\";\"\";\"\";\"\";\"RP1\";1;2;3;4;5;\"RP2\";5;4;3;2;1",
        "NIR Profile 1 = \"P2\";\"Secondary\";\"\";\"\";\"\";\"\";\"\";\"\";\"RP1\";9;9;9;9;9",
        "[RoomData NIR]", "ID = " + room, "NIRPrimary = P1", "NIRSecondary = P2", "NIRTertiary = ",
        "NIRPrimaryInfo = ", "NIRSecondaryInfo = ", "NIRTertiaryInfo = ", "Inspected = 1", "Rejected = 0",
        "InspectedProfile = 0",
        "[RoomData NIR Input]", "ID = " + room, "Primary 1 = 0,1,0,2,0", "Primary 2 = 3,3,3,3,x", "Secondary 1 = 7,7,7,7,7",
        "[End]"};
    // Passes the lines straight in, so the scan's checks of file name, end line and age do not
    // take part.
    m->SetInspectionResults(inspection, lines);
    EXPECT_TRUE(prompt.Shown.isEmpty());
    TSampleNIR *nir = rooms[0]->GetSampleNIRPrimary();
    EXPECT_EQ(nir->GetUsedNIRProfile(), TNIRHygieneProfileType::nptPrimary); // 0 with Inspected 1
    EXPECT_EQ(nir->GetInspectedNIRProfileID(), QStringLiteral("P1"));
    EXPECT_EQ(nir->GetInspectedNIRProfileName(), QStringLiteral("Primary one"));
    TInspectedNIRRiscPointList *points = rooms[0]->GetInspectedNIRRiscPointList();
    // Two points come from the two groups in P1's row. P2 also names RP1, but adds no third point.
    ASSERT_EQ(points->GetCount(), 2);
    TInspectedNIRRiscPoint *first = points->GetByRiscPointID(QStringLiteral("RP1"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetText(), QStringLiteral("Door handle"));
    EXPECT_EQ(first->GetImpurity1Max(), 1);
    EXPECT_EQ(first->GetImpurity5Max(), 5);
    // "Primary 1" belongs to the first risk point of the row. Its values are 0,1,0,2,0, so the
    // fourth is 2.
    EXPECT_EQ(first->GetImpurity4Result(), 2);
    TInspectedNIRRiscPoint *second = points->GetByRiscPointID(QStringLiteral("RP2"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetImpurity1Max(), 5);
    EXPECT_EQ(second->GetImpurity1Result(), 3);
    // The fifth value of "Primary 2" is "x". Here a value that is no number counts as 0 and raises
    // no error, unlike in an answer to an additional requirement.
    EXPECT_EQ(second->GetImpurity5Result(), 0); // no number
}

// Files cut after any line (as a device that stopped writing leaves them) are read as far as they
// go: the positional sections look only at lines that are there.
TEST_F(HandPCManegerResults, EveryCutOfAFileReadsSafely)
{
    QStringList lines;
    QString error;
    ASSERT_TRUE(LoadExchangeFileLines(returned(QStringLiteral("._dat"), true), lines, error));
    // Runs from no lines at all up to the complete file. The scan would refuse the shorter ones
    // for lack of an end line, so the reading method is called directly. The same inspection is
    // filled again each time, and the last round leaves the complete values.
    for (int n = 0; n <= lines.size(); ++n)
        m->SetInspectionResults(inspection, lines.mid(0, n));
    // A section that stops early is not an error: no message may appear, in contrast to a section
    // with a wrong value.
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_EQ(rooms[2]->GetEquipmentLevel()->GetGarbageEasy(), 3);
}

TEST_F(HandPCManegerResults, FreshnessAndBoundedWithdrawal)
{
    const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
    // Freshness is measured against this clock, so the file times below are set relative to it and
    // the result does not depend on the day the test runs.
    m->SetClock([now] { return QDateTimeToDateTime(now); });
    TWinCEData *t = m->Targets().Items(0);
    customer->SetUniqueID(QStringLiteral("CU"));
    const QString info = dir.filePath(m->CustomerInfoFileName(customer, false));
    EXPECT_TRUE(QFileInfo(info).fileName().startsWith(QStringLiteral("CustomerInfoCU-%1-").arg(customer->GetOID())));
    EXPECT_TRUE(info.endsWith(QStringLiteral(".CINFO")));
    EXPECT_TRUE(m->CustomerInfoFileName(customer, true).endsWith(QStringLiteral(".CINFOX")));
    // The file does not exist yet, which counts as not fresh.
    EXPECT_FALSE(m->CustomerInfoFileIsFresh(customer, t, 21));
    write(info, "i");
    age(info, now.addDays(-20));
    EXPECT_TRUE(m->CustomerInfoFileIsFresh(customer, t, 21));
    // The limit itself is too old: with 21 days allowed, a file of 20 days is fresh and one of
    // exactly 21 days is not.
    age(info, now.addDays(-21));
    EXPECT_FALSE(m->CustomerInfoFileIsFresh(customer, t, 21));
    // A limit of -1 switches the age check off, so the same file of 21 days is accepted.
    EXPECT_TRUE(m->CustomerInfoFileIsFresh(customer, t, -1));

    // A marker name held by a folder makes every rename fail: 20 attempts, then the file stays
    // and the failure is reported.
    int waits = 0;
    // Counts the waits instead of sleeping. The total has to equal the number of attempts, which
    // means one wait for each failed attempt, the last included.
    m->SetWait([&waits](int) { ++waits; });
    const QString file = dir.filePath(fileName(QStringLiteral(".dat")));
    write(file, "data");
    // The folder holds another folder, so it can be removed neither as a file nor as an empty
    // folder. The marker for "x.dat" is named "x._dat_Remove", with an underscore added before
    // "dat".
    ASSERT_TRUE(QDir(dir.path()).mkpath(fileName(QStringLiteral("._dat_Remove")) + QStringLiteral("/inner")));
    inspection->SetFileNamez(file);
    inspection->SetSyncPathType(TSyncPathType::sptFTPSyncFolderDB);
    m->WithdrawInspectionFiles({inspection});
    EXPECT_EQ(waits, THandPCManeger::MarkerRenameAttempts);
    EXPECT_TRUE(QFileInfo::exists(file));
    ASSERT_FALSE(prompt.Shown.isEmpty());
    EXPECT_TRUE(prompt.Shown.last().Text.contains(QStringLiteral("could not be withdrawn")));

    // Without the obstacle the file becomes its marker; a hand-held file goes to the trash.
    QDir(dir.filePath(fileName(QStringLiteral("._dat_Remove")))).removeRecursively();
    // The file name is not set again, so the failed withdrawal must have left it on the
    // inspection; otherwise this second try would have nothing to work on.
    m->WithdrawInspectionFiles({inspection});
    EXPECT_TRUE(QFileInfo(dir.filePath(fileName(QStringLiteral("._dat_Remove")))).isFile());
    const QString handHeld = dir.filePath(QStringLiteral("Insp99.dat"));
    write(handHeld, "h");
    inspection->SetFileNamez(handHeld);
    inspection->SetSyncPathType(TSyncPathType::sptPDA);
    m->WithdrawInspectionFiles({inspection});
    EXPECT_FALSE(QFileInfo::exists(handHeld));
    // One file is in the trash, the hand-held one. Withdrawing from the server folder renamed its
    // file there and moved nothing to the trash.
    EXPECT_EQ(names(dir.filePath(QStringLiteral("[[Trashbin]]"))).size(), 1);
}

// An INSTA 800 inspection of two rooms on one floor (one with an extra room on another floor) with
// additional requirements, written and read back.
class InspectionFileBuilding : public SampleLevelTest {
protected:
    InspectionFileBuilding()
    {
        SetPromptPort(&prompt);
        mappers.AddProxy(TAdditionalRequirement::StaticClassInfo(), &TAdditionalRequirementList::StaticClassInfo());
        registered.push_back(&TAdditionalRequirement::StaticClassInfo());
        // The decimal sign is a process-wide setting. The comma is set so that areas and result
        // values are written and read in the same form, such as 12,3456789 and 3,5.
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        customer->SetUserID(QStringLiteral("C"));
        building->SetUserID(QStringLiteral("BUILDING-LONG-ID"));
        floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetUserID(QStringLiteral("F"));
        TLevel *other = building->GetLevelList()->Add(TLevelType::ltFloor);
        other->SetUserID(QStringLiteral("G"));
        for (TLevel *l : {static_cast<TLevel *>(customer), building, floor, other})
            mappers.Update(l);
        scheme->SetNormalInspection(true);
        scheme->SetAddReqInspection(true);
        scheme->SetSampleSizeType(TSampleSizeType::ssSingleSample);
        TSamplingPlan *p = plan(QStringLiteral("PLAN-ID-OF-20-CHARS"));
        // The texts here are longer than the format allows, to show the cuts: 40 characters become
        // 30 for the plan's name, a room's 60 become 50, and the plan's user ID is cut to 15.
        p->SetText(QString(40, QLatin1Char('n')));
        p->SetUsedSampleSizeType(TSampleSizeType::ssSingleSample);
        scheme->SetUserID(QStringLiteral("S1"));
        scheme->SetText(QStringLiteral("Offices"));
        mappers.Update(scheme);
        inspection = p->SetInspection(EncodeDate(2026, 4, 6));
        inspection->SetComment(QStringLiteral("line one\r\nline two"));
        for (int i = 0; i < 2; ++i) {
            TLevel *level = floor->GetLevelList()->Add(TLevelType::ltRoom);
            mappers.Update(level);
            auto *sample = static_cast<TSampleLevel *>(inspection->GetSampleLevelList()->Add());
            sample->SetLevel(level);
            // The second name contains a quote, a line break and the text "[End]". Written as it
            // is, it would put an end line in the middle of the file.
            sample->SetText(i == 0 ? QString(60, QLatin1Char('r')) : QStringLiteral("Room \"two\"\r\n[End]"));
            sample->SetUserID(QStringLiteral("ROOM-USER-ID-LONGER-THAN-TEN-%1").arg(i));
            sample->SetArea(12.3456789012);
            for (int s = 0; s < 4; ++s)
                scale(sample, TSampleLevel::TSurface(s));
            rooms.push_back(sample);
        }
        // The extra room lies on floor G, where no sampled room is, so this floor reaches the file
        // through the extra room.
        TLevel *extra = other->GetLevelList()->Add(TLevelType::ltRoom);
        mappers.Update(extra);
        rooms[0]->SetExtraLevel(extra);
        auto *set = make<TBasisSet>();
        customer->SetBasisSet(set);
        auto *req = static_cast<TAdditionalRequirement *>(set->GetAdditionalRequirementList()->Add());
        req->SetUserID(QStringLiteral("A1"));
        req->SetText(QStringLiteral("Clean \"enough\""));
        req->SetCheckpoints(QStringLiteral("first\r\nsecond"));
        std::vector<std::unique_ptr<TWinCEData>> targets;
        targets.push_back(target(QStringLiteral("Server"), TSyncPathType::sptFTPSyncFolderDB, dir.path()));
        m = manager(std::move(targets));
        // The fixed time ends up in the file as "FileDateTime = 07-04-2026 08:15", which the
        // comparison with the stored file also relies on.
        m->SetClock([] { return EncodeDate(2026, 4, 7) + EncodeTime(8, 15, 0, 0); });
    }
    ~InspectionFileBuilding() override
    {
        SetPromptPort(nullptr);
        // Gives back the number format found at the start, so the comma does not carry over into
        // other tests.
        FormatSettings() = saved;
    }
    // Builds the lines in memory from the inspection's present state. A test that changes the plan
    // or the scheme calls it again to see the effect.
    QStringList build()
    {
        TExchangeFileLines f;
        m->BuildInspectionFile(f, inspection);
        return f.Lines();
    }
    // Collects the values of a key over the whole file, in file order and with repeats. An empty
    // list means the key is absent, so its size also serves as a count.
    static QStringList valuesOf(const QStringList &Lines, const QString &Key)
    {
        QStringList out;
        for (const QString &line : Lines)
            if (SplitExchangeKeyLine(line).Key == Key)
                out << SplitExchangeKeyLine(line).Value;
        return out;
    }

    // Initialised before the constructor body changes the decimal sign, so it holds the settings
    // from before the test.
    TFormatSettings saved = FormatSettings();
    TScriptedPrompt prompt;
    QTemporaryDir dir;
    TLevel *floor = nullptr;
    TInspection *inspection = nullptr;
    std::vector<TSampleLevel *> rooms;
    std::unique_ptr<THandPCManeger> m;
};

TEST_F(InspectionFileBuilding, SectionsCutsAndEncodings)
{
    const QStringList lines = build();
    QStringList sections;
    for (const QString &line : lines)
        if (line.startsWith(QLatin1Char('[')))
            sections << line;
    // The first room's block is followed by its extra room, which has a [Level] and a
    // [RoomRejectData] but no [RoomData]. The four [Level] blocks at the end are the parents. A
    // line break let through in a name would show up here as an additional section.
    EXPECT_EQ(sections, (QStringList{"[State]", "[FileInfo]", "[Settings]", "[Scheme]", "[Plan]", "[Inspection]",
                                     "[Additional Requirements]",
                                     "[Level]", "[RoomData]", "[RoomRejectData]", "[RoomData Additional Requirements]",
                                     "[Level]", "[RoomRejectData]",
                                     "[Level]", "[RoomData]", "[RoomRejectData]", "[RoomData Additional Requirements]",
                                     "[Level]", "[Level]", "[Level]", "[Level]", "[End]"}));
    EXPECT_EQ(lines[1], QStringLiteral("Inspected =  0"));
    EXPECT_EQ(lines.last(), QStringLiteral("[End]"));
    EXPECT_TRUE(lines.contains(QStringLiteral("FileDateTime = 07-04-2026 08:15")));
    EXPECT_TRUE(lines.contains(QStringLiteral("FileFormatVersion = 421")));
    EXPECT_TRUE(lines.contains(QStringLiteral("SampleAcceptanceValue0 = 0")));
    // Single sampling has one round, so there is an acceptance value with the number 0 and none
    // with the number 1.
    EXPECT_FALSE(valuesOf(lines, QStringLiteral("SampleAcceptanceValue1")).size());
    EXPECT_TRUE(lines.contains(QStringLiteral("SamplingType = 00: ISO 2859-1 Single Sampling")));
    EXPECT_TRUE(lines.contains(QStringLiteral("UserID = PLAN-ID-OF-20-C")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Name = ") + QString(30, QLatin1Char('n'))));
    EXPECT_TRUE(lines.contains(QStringLiteral("Name = ") + QString(50, QLatin1Char('r'))));
    EXPECT_TRUE(lines.contains(QStringLiteral("Comment = line one\\*\\.line two")));
    EXPECT_EQ(valuesOf(lines, QStringLiteral("Area")).first(), QStringLiteral("12,3456789"));
    // A room's user ID stays whole; a parent's is cut to 10.
    EXPECT_TRUE(lines.contains(QStringLiteral("UserID = ROOM-USER-ID-LONGER-THAN-TEN-0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("UserID = BUILDING-L")));
    // A name with a quote and a line break stays on its line and starts no section.
    EXPECT_TRUE(lines.contains(QStringLiteral("Name = Room \"two\"  [End]")));
    const QStringList req = ExchangeQuotedFields(valuesOf(lines, QStringLiteral("Additional Requirement 0")).first());
    ASSERT_EQ(req.size(), 19);
    // Double quotes delimit the fields, so each one inside a text is written as two single quotes.
    // The text does not get its original quotes back on reading.
    EXPECT_EQ(req[1], QStringLiteral("Clean ''enough''"));
    EXPECT_EQ(req[9], QStringLiteral("first||second"));

    // Parent blocks after the rooms, each once: the building, the customer, the floor, then the
    // extra room's floor.
    const int firstParent = int(lines.lastIndexOf(QStringLiteral("[RoomData Additional Requirements]")));
    QStringList parentIDs;
    for (int i = firstParent; i < lines.size(); ++i)
        if (lines[i] == QLatin1String("[Level]"))
            parentIDs << ExchangeValue(lines[i + 2]);
    EXPECT_EQ(parentIDs, (QStringList{"BUILDING-L", "C", "F", "G"}));

    // Double sampling adds the second round's numbers; an undefined kind has no SamplingType.
    inspection->SamplingPlan()->SetUsedSampleSizeType(TSampleSizeType::ssDoubleSample);
    EXPECT_EQ(valuesOf(build(), QStringLiteral("SampleAcceptanceValue1")).size(), 1);
    inspection->SamplingPlan()->SetUsedSampleSizeType(TSampleSizeType::ssUndefined);
    const QStringList undefined = build();
    EXPECT_TRUE(valuesOf(undefined, QStringLiteral("SamplingType")).isEmpty());
    EXPECT_TRUE(undefined.contains(QStringLiteral("SampleSizeType = 0")));
}


TEST_F(InspectionFileBuilding, AWrittenFileFilledInByADeviceReadsBack)
{
    QStringList lines = build();
    const int roomData = int(lines.indexOf(QStringLiteral("[RoomData]")));
    lines[roomData + 5] = QStringLiteral("Floor = 0,1,2,3,4,5,6,7");
    lines[roomData + 9] = QStringLiteral("Comment = seen\\*\\.twice");
    const int answers = int(lines.indexOf(QStringLiteral("[RoomData Additional Requirements]")));
    lines[answers + 2] = QStringLiteral("Additional Requirement 0 = 1;1;3,5;0;\"L1\"");
    inspection->SetSampleState(TInspectionState::sSendToDevice);
    m->SetInspectionResults(inspection, lines);
    EXPECT_TRUE(prompt.Shown.isEmpty());
    TSampleLevel *first = inspection->GetSampleLevelList()->GetItems(0);
    // The floor values are 0 to 7 in easy and hard pairs. The small spots are the third pair, 4
    // and 5, so the hard count is 5.
    EXPECT_EQ(first->GetFloorLevel()->GetSmallSpotsHard(), 5);
    EXPECT_EQ(first->GetComment(), QStringLiteral("seen\r\ntwice"));
    ASSERT_EQ(first->GetAddReqInspectionList()->GetCount(), 1);
    // The checkpoints were written with "||" in the requirement section and have to come back as a
    // real line break, although the edited answer line does not mention them.
    EXPECT_EQ(first->GetAddReqInspectionList()->GetItems(0)->GetCheckpoints(), QStringLiteral("first\r\nsecond"));
    EXPECT_DOUBLE_EQ(first->GetAddReqInspectionList()->GetItems(0)->GetResultValue(), 3.5);
}

TEST_F(InspectionFileBuilding, HygienicSectionsAreWrittenAndReadBack)
{
    scheme->SetHygienicInspection(true);
    QStringList lines = build();
    const int roomData = int(lines.indexOf(QStringLiteral("[RoomData]")));
    // The normal room section takes 13 lines with its header, and the hygienic one follows
    // directly. Its bedside values are on the third line below the header, at offset 16.
    ASSERT_EQ(lines[roomData + 13], QStringLiteral("[RoomData Hygienic]"));
    EXPECT_EQ(lines[roomData + 16], QStringLiteral("Hygienic_Bedside = 0,0,0,0,0"));
    EXPECT_EQ(lines.count(QStringLiteral("[RoomRejectData Hygienic]")), 3); // two rooms and the extra room
    EXPECT_TRUE(lines.contains(QStringLiteral("HygienicRoomTypeID = -1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Hygienic_HumanBio = 0")));

    lines[roomData + 16] = QStringLiteral("Hygienic_Bedside = 1,2,3,4,x");
    m->SetInspectionResults(inspection, lines);
    TSampleHygienic *bedside = inspection->GetSampleLevelList()->GetItems(0)->GetHygBedside();
    EXPECT_EQ(bedside->GetHumanBio(), 1);
    EXPECT_EQ(bedside->GetDustVisible(), 2);
    EXPECT_EQ(bedside->GetWasteLooseDirtVisible(), 4);
    // A value that is no number becomes -1 here, which keeps it apart from a real count of 0. The
    // NIR input takes such a value as 0.
    EXPECT_EQ(bedside->GetWasteLooseDirtHardlyVisible(), -1);
}

TEST_F(InspectionFileBuilding, NIRSectionsFollowTheRequirementsAndEachRoom)
{
    scheme->SetNIRInspection(true);
    scheme->SetSplittingType(TSampleSplittingType::ssplNIRHygieneProfiles);
    const QStringList lines = build();
    EXPECT_TRUE(lines.contains(QStringLiteral("Locked NIR = 1")));
    // There is one requirement line after the header, so the NIR sections start at offset 2. The
    // three headers follow each other directly: a section without entries is still written.
    const int req = int(lines.indexOf(QStringLiteral("[Additional Requirements]")));
    EXPECT_EQ(lines[req + 2], QStringLiteral("[NIR Impurities]"));
    EXPECT_EQ(lines[req + 3], QStringLiteral("[NIR Risc Points]"));
    EXPECT_EQ(lines[req + 4], QStringLiteral("[NIR Profiles]"));
    // Two rooms and the extra room make three. Unlike [RoomData], the NIR section is written for
    // the extra room as well.
    EXPECT_EQ(lines.count(QStringLiteral("[RoomData NIR]")), 3);
    EXPECT_EQ(lines.count(QStringLiteral("[RoomData NIR Input]")), 3);
    const int nir = int(lines.indexOf(QStringLiteral("[RoomData NIR]")));
    EXPECT_EQ(lines[nir + 2], QStringLiteral("NIRPrimary = "));
    EXPECT_EQ(lines[nir + 10], QStringLiteral("InspectedProfile = 0"));
    EXPECT_EQ(lines[nir + 11], QStringLiteral("[RoomData NIR Input]"));
}

// The catalogue's fields named anywhere in the editable properties, in registration order.
TEST_F(InspectionFileBuilding, PropertiesOfTheEditableProfile)
{
    // Points the variable at a path in the temporary folder, where no file exists yet, so the test
    // does not depend on settings of the user who runs it.
    TEnvironmentGuard hive{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    scheme->SetEditableProps(QStringLiteral("Name = Mine\r\nTab = Parameter10Value;[Name]"));
    const QStringList lines = build();
    const int properties = int(lines.indexOf(QStringLiteral("[Properties]")));
    ASSERT_GT(properties, 0);
    EXPECT_GT(properties, int(lines.indexOf(QStringLiteral("[Additional Requirements]"))));
    EXPECT_LT(properties, int(lines.indexOf(QStringLiteral("[Level]"))));
    QStringList names;
    int i = properties + 1;
    // Leaves i on the first line that is no property, where [Field Layout] is expected. The loop
    // has no bounds check of its own and relies on such a line following.
    for (; lines[i].startsWith(QLatin1String("Property = ")); ++i)
        names << ExchangeQuotedFields(ExchangeValue(lines[i])).value(0);
    // A plain substring test: the profile's own "Name = " line names the Name field too.
    EXPECT_EQ(names, (QStringList{"Name", "Parameter10Value"}));
    EXPECT_EQ(ExchangeQuotedFields(ExchangeValue(lines[properties + 1])).value(2), QStringLiteral("2"));
    EXPECT_EQ(ExchangeQuotedFields(ExchangeValue(lines[properties + 2])).value(2), QStringLiteral("1"));
    EXPECT_EQ(lines[i], QStringLiteral("[Field Layout]"));
    // The editable properties are copied line by line and unchanged below the layout header.
    EXPECT_EQ(lines[i + 1], QStringLiteral("Name = Mine"));
    EXPECT_EQ(lines[i + 2], QStringLiteral("Tab = Parameter10Value;[Name]"));
}

TEST_F(InspectionFileBuilding, AdressAndContactsOfARoom)
{
    // The second room is the last one written, so its address has to come after the last
    // [RoomData] header.
    TLevel *room = rooms[1]->GetLevel();
    auto *adress = static_cast<TAdress *>(room->GetAdressList()->Add());
    adress->SetAdressType(TAdress::atLevel);
    adress->SetCity(QStringLiteral("A city with a name far longer than thirty characters"));
    auto *contact = static_cast<TContact *>(room->GetContactList()->Add());
    contact->SetLastName(QStringLiteral("Smith"));
    const QStringList lines = build();
    const int at = int(lines.indexOf(QStringLiteral("[Adress]")));
    ASSERT_GT(at, int(lines.lastIndexOf(QStringLiteral("[RoomData]"))));
    // The ID in the address block is the key of the room it belongs to, which ties the two
    // together.
    EXPECT_EQ(lines[at + 1], QStringLiteral("ID = ") + QString::number(room->GetOID()));
    // The city is cut after 30 characters. The thirtieth is a blank, and it stays: the cut text is
    // not trimmed.
    EXPECT_EQ(lines[at + 5], QStringLiteral("City = A city with a name far longer "));
    EXPECT_EQ(lines[at + 7], QStringLiteral("[Contact]"));
    EXPECT_EQ(lines[at + 11], QStringLiteral("LastName = Smith"));
}

// The whole file of the fixture inspection, byte for byte: section order, cuts, encodings, CR LF
// and Windows-1252.
TEST_F(InspectionFileBuilding, EqualsTheCheckedInFile)
{
    customer->SetUniqueID(QStringLiteral("CUSTOMER1"));
    inspection->SetUserID(QStringLiteral("I-17"));
    // The middle dot is one byte in Windows-1252 and two in UTF-8, so the comparison would notice
    // a file written in the wrong encoding.
    inspection->SetText(QStringLiteral("Spring round \u00B7 1"));
    TExchangeFileLines f;
    m->BuildInspectionFile(f, inspection);
    const QString golden = SourcePath(QStringLiteral("quality/exchange/tests/golden/Inspection.dat"));
    // With this variable set, the stored file is replaced by the present output first, and the
    // comparison then reads back what was just saved. Check the changed file by eye before keeping
    // it.
    if (qEnvironmentVariableIsSet("KALVORA_WRITE_GOLDEN"))
        f.SaveTo(golden);
    // Opened without text mode, so line ends are not converted and CR LF is compared as it is.
    QFile file(golden);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << golden.toStdString();
    EXPECT_EQ(f.Bytes(), file.readAll());
}

// Sending over a joint plan of 40 stored rooms with a hand-held and an FTP target.
class HandPCManegerSending : public SampleLevelTest {
protected:
    HandPCManegerSending()
    {
        SetPromptPort(&prompt);
        scheme->SetINSTA800Inspection(false);
        // The rooms are stored before the scheme collects them, and the plans can be made only
        // after that. The order of these steps is what gives GetSamplingPlan(0) a plan to return.
        for (int i = 0; i < 40; ++i)
            mappers.Update(room(10));
        mappers.Update(nullptr);
        scheme->SetSplittingType(TSampleSplittingType::ssplJOINT);
        scheme->SetSampleSizeType(TSampleSizeType::ssSingleSample);
        scheme->AddAllAvailableRoomsToBowl();
        EXPECT_TRUE(scheme->NewMakeSamplingPlans());
        TSamplingPlan *p = scheme->GetSamplingPlanList()->GetSamplingPlan(0);
        // An AQL of 2.5 gives a number of rooms to inspect above 0. With 0 there is nothing to
        // inspect and sending refuses.
        p->SetAQL(2.5);
        inspection = p->SetInspection(EncodeDate(2026, 5, 4));
        std::vector<std::unique_ptr<TWinCEData>> targets;
        targets.push_back(target(QStringLiteral("FTP"), TSyncPathType::sptFTPSyncFolderDB, ftp.path()));
        targets.push_back(target(QStringLiteral("PDA"), TSyncPathType::sptPDA, pda.path()));
        m = manager(std::move(targets));
    }
    ~HandPCManegerSending() override { SetPromptPort(nullptr); }
    // The manager sorts its targets by name, so FTP is item 0 and PDA item 1. Renaming a target
    // could swap the two.
    TWinCEData *ftpTarget() const { return m->Targets().Items(0); }
    TWinCEData *pdaTarget() const { return m->Targets().Items(1); }

    TScriptedPrompt prompt;
    // Separate folders, so a listing of one target's files shows nothing of the other's.
    QTemporaryDir ftp, pda;
    TInspection *inspection = nullptr;
    std::unique_ptr<THandPCManeger> m;
};

TEST_F(HandPCManegerSending, FileNamesStateAndPendingFlag)
{
    ASSERT_GT(inspection->GetInspectCount(), 0);
    const QString id = QString::number(inspection->GetOID());
    EXPECT_TRUE(m->TrySendInspection(inspection, pdaTarget()));
    // A hand-held target gets the short name without a unique ID; the server target below gets
    // "#U9" after the key.
    EXPECT_EQ(inspection->GetFileNamez(), QDir(pda.path()).absoluteFilePath(QStringLiteral("Insp%1.dat").arg(id)));
    EXPECT_TRUE(QFileInfo::exists(inspection->GetFileNamez()));
    EXPECT_EQ(inspection->GetSampleState(), TInspectionState::sSendToDevice);
    EXPECT_EQ(inspection->GetSyncReferenceName(), QStringLiteral("PDA"));
    EXPECT_FALSE(inspection->GetDirectoryCode().isEmpty());
    EXPECT_GT(inspection->GetSampleLevelList()->GetCount(), 0);
    // A placed file waits for the device whatever the target's kind; only server targets report
    // a transfer to the window.
    EXPECT_TRUE(pdaTarget()->SyncPending());
    EXPECT_FALSE(pdaTarget()->SyncNeeded());
    EXPECT_EQ(m->PendingSyncCount(), 0);
    // Already sent: it cannot start again.
    EXPECT_FALSE(m->TrySendInspection(inspection, ftpTarget()));

    // Takes the sent inspection back, so that it can be sent a second time, now to the other
    // target.
    inspection->UndoInspection(true);
    // An old withdrawal marker goes to the trash before the file is written again.
    write(QDir(ftp.path()).filePath(QStringLiteral("Insp%1#U9._dat_Remove").arg(id)), "old");
    // The unique ID is part of the server file name. It has to match the marker written above, or
    // the marker would belong to another inspection and stay.
    inspection->SetUniqueID(QStringLiteral("U9"));
    EXPECT_TRUE(m->TrySendInspection(inspection, ftpTarget()));
    EXPECT_EQ(QFileInfo(inspection->GetFileNamez()).fileName(), QStringLiteral("Insp%1#U9.dat").arg(id));
    // The listing must hold the new file alone: the old marker is gone from the folder, and no
    // temporary file is left over from writing.
    EXPECT_EQ(names(ftp.path()), QStringList{QStringLiteral("Insp%1#U9.dat").arg(id)});
    EXPECT_EQ(names(QDir(ftp.path()).filePath(QStringLiteral("[[Trashbin]]"))).size(), 1);
    EXPECT_TRUE(ftpTarget()->SyncNeeded());
    EXPECT_EQ(m->PendingSyncCount(), 1);
    EXPECT_TRUE(m->AnySyncPending());
    EXPECT_FALSE(m->TrySendInspection(inspection, nullptr));
}

TEST_F(HandPCManegerSending, NothingToInspectIsNotSentAndAFailedWriteUndoes)
{
    inspection->SamplingPlan()->SetAQL(0);
    EXPECT_EQ(inspection->GetInspectCount(), 0);
    // Having nothing to inspect is not an error: the call returns false without a message and the
    // state does not change.
    EXPECT_FALSE(m->TrySendInspection(inspection, ftpTarget()));
    EXPECT_EQ(inspection->GetSampleState(), TInspectionState::sNotStarted);
    EXPECT_TRUE(prompt.Shown.isEmpty());

    inspection->SamplingPlan()->SetAQL(2.5);
    // Without its folder the file cannot be saved, although the inspection itself could be sent.
    ASSERT_TRUE(QDir(ftp.path()).removeRecursively());
    EXPECT_FALSE(m->TrySendInspection(inspection, ftpTarget()));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Error sending inspection!"));
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Error"));
    // The failure is undone completely: the state is back at the start, the file name is empty and
    // the flag for a file being generated is down, so sending can be tried again.
    EXPECT_EQ(inspection->GetSampleState(), TInspectionState::sNotStarted);
    EXPECT_TRUE(inspection->GetFileNamez().isEmpty());
    EXPECT_FALSE(inspection->GetGeneratingFile());
}

// A rewrite writes first: when the file cannot be saved the rooms and the state stay.
TEST_F(HandPCManegerSending, ARewriteKeepsTheSampleWhenItCannotWrite)
{
    ASSERT_TRUE(m->TrySendInspection(inspection, ftpTarget()));
    inspection->SetSampleState(TInspectionState::sSendToManualInput);
    const int rooms = inspection->GetSampleLevelList()->GetCount();
    // The folder "missing" does not exist, so the save fails. State and rooms must be as before,
    // which requires writing the file before anything on the inspection is changed.
    EXPECT_FALSE(m->RewriteInspectionFile(inspection, QDir(ftp.path()).filePath(QStringLiteral("missing/Insp.dat"))));
    EXPECT_EQ(inspection->GetSampleState(), TInspectionState::sSendToManualInput);
    EXPECT_EQ(inspection->GetSampleLevelList()->GetCount(), rooms);

    QFile::remove(inspection->GetFileNamez());
    // Uses the stored file name, so the failed call must not have replaced it with the path it
    // could not write. On success the state goes to sSendToDevice and the number of rooms stays
    // the same.
    EXPECT_TRUE(m->RewriteInspectionFile(inspection, inspection->GetFileNamez()));
    EXPECT_TRUE(QFileInfo::exists(inspection->GetFileNamez()));
    EXPECT_EQ(inspection->GetSampleState(), TInspectionState::sSendToDevice);
    EXPECT_EQ(inspection->GetSampleLevelList()->GetCount(), rooms);
}

} // namespace
} // namespace kv::test
