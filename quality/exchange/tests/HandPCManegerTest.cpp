// The device-exchange manager over temporary target folders: choosing a target, the freshness and
// clean-up of customer-information files, withdrawing inspection files, and returned inspection
// files read into an inspection kept by in-memory mappers.
#include "quality/exchange/HandPCManeger.h"
#include "quality/exchange/InspectionFile.h"
#include "quality/exchange/SyncTargetList.h"
#include "quality/exchange/WinCEData.h"

#include "domain/quality/LevelImages.h"
#include "domain/quality/tests/SampleLevelFixture.h"
#include "platform/ui/Ports.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

std::unique_ptr<TWinCEData> target(const QString &Name, TSyncPathType Kind, const QString &Folder)
{
    TSyncTargetSettings settings;
    settings.UniqueID = Name + QStringLiteral("-ref");
    settings.Name = Name;
    settings.Kind = Kind;
    settings.LocalFolder = Folder.isEmpty() ? QString() : QDir(Folder).absolutePath() + QLatin1Char('/');
    return std::make_unique<TWinCEData>(settings);
}

std::unique_ptr<THandPCManeger> manager(std::vector<std::unique_ptr<TWinCEData>> Targets)
{
    auto made = std::make_unique<THandPCManeger>(std::move(Targets), nullptr);
    made->SetDataPath(QStringLiteral("/data/customers"));
    made->SetWait([](int) {});
    return made;
}

void write(const QString &Path, const QByteArray &Bytes = {})
{
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
}

void age(const QString &Path, const QDateTime &When)
{
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(When, QFileDevice::FileModificationTime));
}

QStringList names(const QString &Folder)
{
    return QDir(Folder).entryList(QDir::Files, QDir::Name);
}

class HandPCManegerFiles : public ::testing::Test {
protected:
    HandPCManegerFiles() { SetPromptPort(&prompt); }
    ~HandPCManegerFiles() override
    {
        SetPromptPort(nullptr);
        EvaluationStopRequested() = false;
    }
    TScriptedPrompt prompt;
    QTemporaryDir dir;
};

TEST_F(HandPCManegerFiles, ChoosingATarget)
{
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
    two.push_back(target(QStringLiteral("A"), TSyncPathType::sptFTPSyncFolderDB, dir.path()));
    auto both = manager(std::move(two));
    EXPECT_EQ(both->GetDevice(-1), nullptr);
    EXPECT_EQ(prompt.Shown.last().Text, QStringLiteral("No Pocket PC is selected!"));
    EXPECT_EQ(both->GetDevice(0)->GetName(), QStringLiteral("A")); // sorted by name
    EXPECT_EQ(both->TargetNames(), (QStringList{"A", "B"}));

    both->MarkSyncNeededFor(QStringLiteral("A-ref"));
    EXPECT_TRUE(both->Targets().Items(0)->SyncNeeded());
    EXPECT_FALSE(both->Targets().Items(1)->SyncNeeded());
}

TEST_F(HandPCManegerFiles, CustomerInformationCleanUp)
{
    std::vector<std::unique_ptr<TWinCEData>> targets;
    targets.push_back(target(QStringLiteral("Server"), TSyncPathType::sptFTPSyncFolderDB, dir.path()));
    auto m = manager(std::move(targets));
    TWinCEData *t = m->Targets().Items(0);
    const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
    m->SetClock([now] { return QDateTimeToDateTime(now); });

    // One file is named by an inspection file (in other letter case) and stays; the other goes to
    // its marker after its change file was saved into the import folder.
    write(dir.filePath(QStringLiteral("CustomerInfoU1-5-1.CINFO")), "x");
    write(dir.filePath(QStringLiteral("CustomerInfoKEEP-1-1.CINFO")), "kept");
    TExchangeFileLines lines;
    lines.Section(QStringLiteral("State"));
    for (int i = 1; i < 40; ++i)
        lines.AddRaw(i == 9 ? QStringLiteral("CustomerInfoFilename = customerinfokeep-1-1.cinfo")
                            : QStringLiteral("Line%1 = %1").arg(i));
    lines.AddRaw(QStringLiteral("[End]"));
    lines.SaveTo(dir.filePath(QStringLiteral("Insp3#X.dat")));
    write(dir.filePath(QStringLiteral("CustomerInfoU1-5-1.CINFOX")), "changes");
    write(dir.filePath(QStringLiteral("CustomerInfoU1-5-1.CINFO_Remove")), "old marker");

    m->WithdrawUnusedCustomerInfoFiles();
    EXPECT_EQ(names(dir.path()), (QStringList{"CustomerInfoKEEP-1-1.CINFO", "CustomerInfoU1-5-1.CINFOX_Remove",
                                              "CustomerInfoU1-5-1.CINFO_Remove", "Insp3#X.dat"}));
    QFile marker(dir.filePath(QStringLiteral("CustomerInfoU1-5-1.CINFO_Remove")));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll(), QByteArray("x"));
    EXPECT_EQ(names(dir.filePath(QStringLiteral("[[Import]]"))),
              QStringList{QStringLiteral("2026-06-15 12\u00B700\u00B700 CustomerInfoU1-5-1.CINFOX")});
    EXPECT_TRUE(t->SyncNeeded());
    EXPECT_EQ(m->ReadCustomerInfoFileName(dir.filePath(QStringLiteral("Insp3#X.dat"))),
              QStringLiteral("customerinfokeep-1-1.cinfo"));

    // An empty change file is only renamed; the stop flag ends the run before the next entry.
    write(dir.filePath(QStringLiteral("CustomerInfoE-2-1.CINFO")), "e");
    write(dir.filePath(QStringLiteral("CustomerInfoE-2-1.CINFOX")));
    m->WithdrawUnusedCustomerInfoFiles();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("CustomerInfoE-2-1.CINFOX_Remove"))));
    EXPECT_EQ(names(dir.filePath(QStringLiteral("[[Import]]"))).size(), 1);
    write(dir.filePath(QStringLiteral("CustomerInfoZ-9-1.CINFO")), "z");
    EvaluationStopRequested() = true;
    m->WithdrawUnusedCustomerInfoFiles();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("CustomerInfoZ-9-1.CINFO"))));
}

// Returned files against an inspection of two rooms kept by in-memory mappers.
class HandPCManegerResults : public SampleLevelTest {
protected:
    HandPCManegerResults()
    {
        SetPromptPort(&prompt);
        mappers.AddProxy(TLevelImage::StaticClassInfo(), &TLevelImageList::StaticClassInfo());
        registered.push_back(&TLevelImage::StaticClassInfo());
        scheme->SetNormalInspection(true);
        inspection = plan()->SetInspection(EncodeDate(2026, 4, 6));
        inspection->SetUniqueID(QStringLiteral("UID17"));
        for (int i = 0; i < 3; ++i) {
            rooms.push_back(sampleRoom(inspection));
            mappers.Update(rooms.back()->GetLevel()); // written, so each room has its key
            for (int s = 0; s < 4; ++s)
                scale(rooms.back(), TSampleLevel::TSurface(s));
        }
        inspection->SetSampleState(TInspectionState::sSendToDevice);
        std::vector<std::unique_ptr<TWinCEData>> targets;
        targets.push_back(target(QStringLiteral("Server"), TSyncPathType::sptFTPSyncFolderDB, dir.path()));
        m = manager(std::move(targets));
    }
    ~HandPCManegerResults() override { SetPromptPort(nullptr); }

    QString fileName(const QString &Ext) const
    {
        return QStringLiteral("Insp%1#UID17%2").arg(inspection->GetOID()).arg(Ext);
    }
    // A returned file: the state line, then per room its [Level], [RoomData] and [RoomRejectData]
    // with limits 1..3 plus the room's position.
    QString returned(const QString &Ext, bool Done, const QStringList &Extra = {})
    {
        TExchangeFileLines f;
        f.Section(QStringLiteral("State"));
        f.AddRaw(Done ? QStringLiteral("Inspected =  1") : QStringLiteral("Inspected =  0"));
        f.AddRaw(QStringLiteral("InspectedData =  0"));
        for (int r = 0; r < int(rooms.size()); ++r) {
            const QString id = QString::number(rooms[r]->GetLevel()->GetOID());
            f.Section(QStringLiteral("Level"));
            for (const char *line : {"ID = 1", "UserID = R", "IsExtraLevel = 0", "Name = R", "DoorNumber = 1",
                                     "Area = 20", "LevelType = 5", "InspectionID = 1", "OwnerID = 1"})
                f.AddRaw(QString::fromLatin1(line));
            f.AddRaw(QStringLiteral("SampleRound = 0"));
            f.Section(QStringLiteral("RoomData"));
            f.AddRaw(QStringLiteral("ID = ") + id);
            f.AddRaw(QStringLiteral("InspDateTim = 07-04-2026 10:30"));
            f.AddRaw(QStringLiteral("Inventory = %1,2,3,4,5,6,7,8").arg(r + 1));
            f.AddRaw(QStringLiteral("Wall = 0,0,0,0,0,0,0,0"));
            f.AddRaw(QStringLiteral("Floor = 1,1,1,1,1,1,1,1"));
            f.AddRaw(QStringLiteral("Ceiling = 9,8,7,6"));
            f.AddRaw(QStringLiteral("ExtraLevelID = 0"));
            f.AddRaw(QStringLiteral("Inspected = 1"));
            f.AddRaw(r == 0 ? QStringLiteral("Comment = first\\*\\.second") : QStringLiteral("Comment = "));
            f.AddRaw(QStringLiteral("UseExtraLevel = 0"));
            f.AddRaw(QStringLiteral("Rejected = 0"));
            f.AddRaw(r == 0 ? QStringLiteral("Images = \"a.jpg\";\"b.jpg\";\"../up.jpg\"") : QStringLiteral("Images = "));
            f.Section(QStringLiteral("RoomRejectData"));
            f.AddRaw(QStringLiteral("ID = ") + id);
            for (const char *key : {"Inventory", "Wall", "Floor", "Ceiling"})
                f.AddRaw(QStringLiteral("%1 = %2,%3").arg(QLatin1String(key)).arg(r + 1).arg(r + 10));
        }
        for (const QString &line : Extra)
            f.AddRaw(line);
        f.AddRaw(QStringLiteral("[End]"));
        const QString path = dir.filePath(fileName(Ext));
        f.SaveTo(path);
        age(path, QDateTime::currentDateTime().addSecs(-60));
        return path;
    }
    TSamplingSchemeList *schemes() const { return customer->GetSamplingSchemeList(); }

    TScriptedPrompt prompt;
    QTemporaryDir dir;
    TInspection *inspection = nullptr;
    std::vector<TSampleLevel *> rooms;
    std::unique_ptr<THandPCManeger> m;
};

TEST_F(HandPCManegerResults, ADoneReturnedFileFillsTheRoomsAndGoesToTheTrash)
{
    returned(QStringLiteral("._dat"), true);
    write(dir.filePath(QStringLiteral("Insp12.dat")), "[State]\r\n[End]\r\n");
    write(dir.filePath(fileName(QStringLiteral(".dat")).toLower()), "[State]\r\nInspected =  1\r\n[End]\r\n");

    EXPECT_TRUE(m->EvaluateInspectionFiles(schemes()));
    EXPECT_TRUE(inspection->GetInspected());
    EXPECT_NE(inspection->GetSampleState(), TInspectionState::sSendToDevice);
    EXPECT_GT(inspection->GetFileDateTime(), 0);

    TSampleScale *inventory = rooms[0]->GetEquipmentLevel();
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
    ASSERT_EQ(images->GetCount(), 2);
    EXPECT_TRUE(images->LocateByImageLink(QStringLiteral("a.jpg")));
    EXPECT_TRUE(images->LocateByImageLink(QStringLiteral("b.jpg")));

    EXPECT_FALSE(QFileInfo::exists(dir.filePath(fileName(QStringLiteral("._dat")))));
    const QStringList trash = names(dir.filePath(QStringLiteral("[[Trashbin]]")));
    ASSERT_EQ(trash.size(), 1);
    EXPECT_TRUE(trash[0].startsWith(fileName(QStringLiteral("._dat")) + QStringLiteral(" (")));
    // The hand-held naming and the lower-case name were passed over.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Insp12.dat"))));

    // Nothing new: a second scan reads nothing.
    EXPECT_FALSE(m->EvaluateInspectionFiles(schemes()));
}

TEST_F(HandPCManegerResults, AnUnfinishedFileIsReadWithoutStateChangeAndKeepsItsName)
{
    const QString path = returned(QStringLiteral(".dat"), false);
    EXPECT_TRUE(m->EvaluateInspectionFiles(schemes()));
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
    lines.removeLast();
    TExchangeFileLines cut;
    cut.Lines() = lines;
    cut.SaveTo(path);
    EXPECT_FALSE(m->EvaluateInspectionFiles(schemes()));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(rooms[0]->GetEquipmentLevel()->GetGarbageEasy(), 0);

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
    f.AddRaw(QStringLiteral("Additional Requirement 0 = \"A1\";\"Clean\";0;2;0;10;1;5;0;\"first||second\";0;0;0;0;1;\"\";0;\"\";0"));
    f.Section(QStringLiteral("RoomData Additional Requirements"));
    f.AddRaw(QStringLiteral("ID = ") + room);
    f.AddRaw(QStringLiteral("Additional Requirement 0 = 1;x;2,5;0;\"lot 7\""));
    f.Section(QStringLiteral("RoomData Additional Requirements"));
    f.AddRaw(QStringLiteral("ID = ") + QString::number(rooms[1]->GetLevel()->GetOID()));
    f.AddRaw(QStringLiteral("Additional Requirement 0 = 1;1;2,5;0;\"lot 7\""));
    f.AddRaw(QStringLiteral("[End]"));
    inspection->SetFileNamez(QStringLiteral("Insp.dat"));
    m->SetInspectionResults(inspection, f.Lines());

    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Insp.dat\r\n[SetInspectionResults] Error! Section line: 4/11\r\n"
                                                   "Value: [RoomData Additional Requirements]"));
    EXPECT_EQ(rooms[0]->GetAddReqInspectionList()->GetCount(), 0);
    TAdditionalRequirementInspectionList *answers = rooms[1]->GetAddReqInspectionList();
    ASSERT_EQ(answers->GetCount(), 1);
    TAdditionalRequirementInspection *answer = answers->GetItems(0);
    EXPECT_EQ(answer->GetUserID(), QStringLiteral("A1"));
    EXPECT_EQ(answer->GetCheckpoints(), QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(answer->GetResultStatus(), TAddReqResultStatus::arrsEntered);
    EXPECT_DOUBLE_EQ(answer->GetResultValue(), 2.5);
    EXPECT_EQ(answer->GetSampleLotNo(), QStringLiteral("lot 7"));
}

TEST_F(HandPCManegerResults, FreshnessAndBoundedWithdrawal)
{
    const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
    m->SetClock([now] { return QDateTimeToDateTime(now); });
    TWinCEData *t = m->Targets().Items(0);
    customer->SetUniqueID(QStringLiteral("CU"));
    const QString info = dir.filePath(m->CustomerInfoFileName(customer, false));
    EXPECT_TRUE(QFileInfo(info).fileName().startsWith(QStringLiteral("CustomerInfoCU-%1-").arg(customer->GetOID())));
    EXPECT_TRUE(info.endsWith(QStringLiteral(".CINFO")));
    EXPECT_TRUE(m->CustomerInfoFileName(customer, true).endsWith(QStringLiteral(".CINFOX")));
    EXPECT_FALSE(m->CustomerInfoFileIsFresh(customer, t, 21));
    write(info, "i");
    age(info, now.addDays(-20));
    EXPECT_TRUE(m->CustomerInfoFileIsFresh(customer, t, 21));
    age(info, now.addDays(-21));
    EXPECT_FALSE(m->CustomerInfoFileIsFresh(customer, t, 21));
    EXPECT_TRUE(m->CustomerInfoFileIsFresh(customer, t, -1));

    // A marker name held by a folder makes every rename fail: 20 attempts, then the file stays
    // and the failure is reported.
    int waits = 0;
    m->SetWait([&waits](int) { ++waits; });
    const QString file = dir.filePath(fileName(QStringLiteral(".dat")));
    write(file, "data");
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
    m->WithdrawInspectionFiles({inspection});
    EXPECT_TRUE(QFileInfo(dir.filePath(fileName(QStringLiteral("._dat_Remove")))).isFile());
    const QString handHeld = dir.filePath(QStringLiteral("Insp99.dat"));
    write(handHeld, "h");
    inspection->SetFileNamez(handHeld);
    inspection->SetSyncPathType(TSyncPathType::sptPDA);
    m->WithdrawInspectionFiles({inspection});
    EXPECT_FALSE(QFileInfo::exists(handHeld));
    EXPECT_EQ(names(dir.filePath(QStringLiteral("[[Trashbin]]"))).size(), 1);
}

} // namespace
} // namespace kv::test
