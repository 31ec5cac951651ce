// Inspections: states and their history lines, the verdict over the rooms, starting, the
// inspection file and what happens to it when the customer goes.
#include "domain/quality/tests/SampleLevelFixture.h"

#include "platform/rtl/DateUtils.h"
#include "platform/ui/Ports.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kv {

// A sync folder as the domain sees it: a published "Filepath".
class TTestSyncFolder : public TBaseObject {
    KV_CLASS(TTestSyncFolder)
public:
    using TBaseObject::TBaseObject;
    QString GetFilepath() const { return m_path; }
    void SetFilepath(const QString &Value) { m_path = Value; }

protected:
    // The protected destructor keeps code outside the class from deleting an instance directly or
    // putting one on the stack; the object framework has to create and release it.
    ~TTestSyncFolder() override = default;

private:
    QString m_path;
};

class TTestSyncFolderList : public TBaseList {
    KV_CLASS(TTestSyncFolderList)
public:
    using TBaseList::TBaseList;

protected:
    ~TTestSyncFolderList() override = default;
};

// The domain reaches the folder path through the published name, not through the C++ accessors, so
// the string "Filepath" is part of the contract and has to stay spelled this way.
KV_IMPLEMENT_CLASS(TTestSyncFolder, TBaseObject, KV_FACTORY(TTestSyncFolder),
                   kv::Published("Filepath", &TTestSyncFolder::GetFilepath, &TTestSyncFolder::SetFilepath))
KV_IMPLEMENT_CLASS(TTestSyncFolderList, TBaseList, KV_FACTORY(TTestSyncFolderList))

namespace test {
namespace {

using S = TInspectionState;
using W = TInspectionWorkState;

// Every test starts with one sampling plan p and builds its inspections on that plan by day
// offset. The helpers put rooms into an inspection, set up sync folders and create real files on
// disk; a test then changes states and reads back the verdict, the history or the files.
class Inspections : public SampleLevelTest {
protected:
    Inspections() : p(plan()) {}
    // The prompt port holds a plain pointer to an object local to a test body. Clearing it here,
    // rather than in the test, also covers a body that an ASSERT left early, so no later test asks
    // through a dead prompt.
    ~Inspections() override { SetPromptPort(nullptr); }

    // Day counts from 6 April 2026, so inspection(1) lies on the 7th. Different offsets give a
    // plan several inspections in date order.
    TInspection *inspection(int Day = 0) { return p->SetInspection(EncodeDate(2026, 4, 6) + Day); }
    // A room of Inspection, rejected on INSTA 800 or not, waiting for a test result or not.
    TSampleLevel *sample(TInspection *Inspection, bool Rejected, bool Awaiting = false, TDateTime Inspected = 0)
    {
        // The room starts out accepted in these tests; the two flags then add a rejection on the
        // floor or a pending test result. An Inspected value of 0 means the room has no inspection
        // date.
        TSampleLevel *made = sampleRoom(Inspection);
        if (Rejected)
            rejectOnFloor(made);
        if (Awaiting)
            awaiting(made);
        made->SetInspectedDate(Inspected);
        return made;
    }
    // The sync folders of the database, with one at Path.
    void syncFolderAt(const QString &Path)
    {
        mappers.AddProxy(TTestSyncFolder::StaticClassInfo(), &TTestSyncFolderList::StaticClassInfo());
        registered.push_back(&TTestSyncFolder::StaticClassInfo());
        // The factory sits in the process-wide TPDList and outlives the fixture. A test that calls
        // this helper therefore sets an empty factory again as its last step. It has to be in
        // place before the folder list is asked for below.
        TPDList::GetInstance()->SetListFactory(TGlobalListKind::glSyncFolder,
                                               [] { return static_cast<TBaseList *>(new TTestSyncFolderList()); });
        static_cast<TTestSyncFolder *>(TPDList::GetInstance()->GetSyncFolderList()->Add())->SetFilepath(Path);
    }
    static QString file(const QTemporaryDir &Dir, const QString &Name)
    {
        const QString path = Dir.filePath(Name);
        QFile f(path);
        // Opening for writing is enough to create an empty file. The QFile closes it when it goes
        // out of scope, so the caller gets the path of a file that nobody holds open and that can
        // be renamed or removed.
        f.open(QIODevice::WriteOnly);
        return path;
    }

    TSamplingPlan *p;
};

TEST_F(Inspections, ResettingASentInspectionClearsItAndWritesTheStateLine)
{
    TInspection *i = inspection();
    // The name is set before the state changes, because the history line written by the change
    // quotes it in brackets.
    i->SetSyncReferenceName(QStringLiteral("Tablet 3"));
    i->SetSampleState(S::sSendToDevice);
    i->SetSampleCount(12);
    i->SetFileDateTime(46000);
    i->SetBeenUpdatedFromServerFile(true);
    i->SetBeenPrintedBeforeInspection(true);
    i->SetBeenPrintedResult(true);
    ASSERT_TRUE(i->GetActionHistory().contains(QStringLiteral("State: Send to Device Server (Tablet 3)")));
    ASSERT_TRUE(i->GetActionHistory().contains(QStringLiteral("Workstate: Printed Inspection Result [ON]")));

    // Going back to a not started state drops what belonged to the sending: the sample count, the
    // file time and two of the three work states. Only the note that the result was printed
    // survives.
    i->SetSampleState(S::sNotStartedCanceled);
    EXPECT_EQ(i->GetSampleCount(), 0);
    EXPECT_EQ(i->GetFileDateTime(), 0);
    EXPECT_EQ(i->GetInspStates(), (TInspectionWorkStates{W::iwsPrintedResult}));
    // New history lines go in front and end with CR LF, so section 0 is the line the last state
    // change wrote.
    const QString newest = i->GetActionHistory().section(QStringLiteral("\r\n"), 0, 0);
    // The line must end in "#0", the number of the history type, a tab and the state text. The
    // closing anchor also proves that no device name in brackets follows this state, unlike the
    // line for sending to a device.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^.+#0%1\tState: Not Started, Canceled$")
                                       .arg(int(TActionHistoryPropertyType::ahptInspectionState)))
                    .match(newest)
                    .hasMatch())
        << qPrintable(newest);
}

TEST_F(Inspections, AnInspectionWithoutRoomsIsAccepted)
{
    TInspection *i = inspection();
    EXPECT_EQ((std::array{i->AcceptedCount(), i->RejectedCount(), i->PTR(), i->WarningsCount()}), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(i->InspectStart(), 0);
    EXPECT_EQ(i->InspectEnd(), 0);
    // Recomputing the state has no effect before the inspection is marked as inspected, even
    // though zero rejected rooms would be enough to accept it.
    i->SetNewState();
    EXPECT_EQ(i->GetSampleState(), S::sNotStarted); // not inspected yet
    i->SetSampleState(S::sSendToManualInput);
    // Finishing sets the inspected mark, derives the state from the rooms and stamps the
    // finalization time. With no rooms there is nothing to reject or wait for, so the result is
    // accepted.
    i->FinishInspection(true);
    EXPECT_TRUE(i->GetInspected());
    EXPECT_EQ(i->GetSampleState(), S::sAccepted);
    EXPECT_GT(i->GetFinalizationDateTime(), 0);
}

TEST_F(Inspections, TheVerdictReadsTheRooms)
{
    const TDateTime day = EncodeDate(2026, 4, 7);
    TInspection *i = inspection();
    i->SetSampleState(S::sSendToManualInput);
    // A TDateTime counts days, so day + 0.5 is noon on 7 April. The latest room is added first,
    // which shows that the end date does not depend on the order of the rooms.
    sample(i, false, false, day + 0.5);
    TSampleLevel *waiting = sample(i, false, true, 0);
    sample(i, false, false, day);
    EXPECT_EQ(i->AcceptedCount(), 0); // not inspected
    // One undated room is enough to make the start read 0, while the end is still the latest date
    // found.
    EXPECT_EQ(i->InspectStart(), 0);
    EXPECT_EQ(i->InspectEnd(), day + 0.5);

    // A single room waiting for its result holds back the whole verdict. The counts below split
    // the three rooms into 2 accepted and 1 pending.
    i->FinishInspection(true);
    EXPECT_EQ(i->GetSampleState(), S::sAwaitingResults);
    EXPECT_EQ((std::array{i->AcceptedCount(), i->AcceptedWithoutInspectionCount(), i->PTR()}), (std::array{2, 0, 1}));

    // Entering the result takes the room out of the waiting ones, but the inspection keeps its old
    // state until SetNewState runs again.
    waiting->GetAddReqInspectionList()->GetItems(0)->SetResultStatus(TAddReqResultStatus::arrsEnteredAfterAwaiting);
    TSampleLevel *bad = sample(i, true);
    i->SetNewState();
    EXPECT_EQ(i->GetSampleState(), S::sRejected); // no rooms in the plan: a rejection number of 0
    EXPECT_EQ(i->LevelRejectedInInspections(bad->GetLevel()), 1);
    EXPECT_EQ(i->LevelRejectedInInspections(waiting->GetLevel()), 0);
    // Without the dust the room is no longer rejected. Comparing 0 rejected rooms with a rejection
    // number of 0 would still reject by "at least", so zero rejections has to be its own case.
    bad->GetFloorLevel()->SetDustEasy(0);
    i->SetNewState();
    EXPECT_EQ(i->GetSampleState(), S::sAccepted); // 0 rejected rooms never reject
}

TEST_F(Inspections, ComponentRejectionHonoursTheInfluenceFlagAndTheSecondSample)
{
    TInspection *i = inspection();
    // The limit is inclusive: 3 rejected rooms pass and 4 reject. That 4 already rejects, although
    // the number for the second sample is 5, shows that the first number applies here.
    i->SetRejectionNo(4);
    i->SetRejectionNoRound2(5);
    const struct {
        TInspectionType Kind;
        int Rejected;
        bool Expected;
    } cases[] = {{TInspectionType::itINSTA800, 3, false}, {TInspectionType::itINSTA800, 4, true},
                 {TInspectionType::itNIR, 9, true}, {TInspectionType::itAddReq, 0, false}};
    // The loop variable must be a reference, since the failure message subtracts the array start
    // from its address to print the index of the case.
    for (const auto &c : cases)
        EXPECT_EQ(i->RejectedOnComponent(c.Kind, c.Rejected), c.Expected) << &c - cases;
    // The flag takes only the NIR component out of the verdict; the same 9 rooms that rejected
    // above no longer count, and INSTA 800 still rejects at 4.
    i->SetDisableInfluenceNIR(true);
    EXPECT_FALSE(i->RejectedOnComponent(TInspectionType::itNIR, 9));
    EXPECT_TRUE(i->RejectedOnComponent(TInspectionType::itINSTA800, 4));
}

TEST_F(Inspections, StartingWaitsForTheEarlierInspections)
{
    scheme->SetSwitchingNotUsed(false);
    TInspection *first = inspection(0), *second = inspection(1);
    first->SetSampleState(S::sSendToManualInput);
    // The first inspection is already on its way to manual input and cannot start again. The
    // second is blocked by it, because with switching in use the outcome of the earlier one must
    // be known.
    EXPECT_FALSE(first->CanBeStarted());
    EXPECT_FALSE(second->CanBeStarted());
    scheme->SetSwitchingNotUsed(true);
    EXPECT_TRUE(second->CanBeStarted());
    // An inspection whose file is being generated cannot be started, whatever the switching
    // setting says.
    second->SetGeneratingFile(true);
    EXPECT_FALSE(second->CanBeStarted());
    second->SetGeneratingFile(false);
    // Once the first one has its verdict, the second may start even with switching in use again.
    first->SetSampleState(S::sAccepted);
    scheme->SetSwitchingNotUsed(false);
    EXPECT_TRUE(second->CanBeStarted());
    // A canceled plan blocks its inspections, the existing one as well as one added afterwards.
    p->SetPlanMode(TPlanMode::pmCanceled);
    EXPECT_FALSE(second->CanBeStarted());
    EXPECT_FALSE(inspection(2)->CanBeStarted());
}

TEST_F(Inspections, HiddenOnlyWhenDoneAndLookupsByKeyAndIdentifier)
{
    TInspection *i = inspection();
    i->SetBeenHidden(true);
    // Hiding is ignored without an error while the inspection has no verdict, so a caller has to
    // read the flag back to know whether it took.
    EXPECT_FALSE(i->GetBeenHidden());
    i->SetSampleState(S::sRejected);
    i->SetBeenHidden(true);
    EXPECT_TRUE(i->GetBeenHidden());

    TInspectionList *list = p->GetInspectionList();
    EXPECT_EQ(list->GetInspection(i->GetOID(), i->GetUniqueID()), i);
    // When an identifier is given, it has to match along with the key; the key alone finds the
    // inspection only when no identifier is passed.
    EXPECT_EQ(list->GetInspection(i->GetOID(), QStringLiteral("another")), nullptr);
    EXPECT_EQ(customer->GetSamplingSchemeList()->GetInspection(i->GetOID(), QStringLiteral("another")), nullptr);
    EXPECT_EQ(customer->GetSamplingSchemeList()->GetInspection(i->GetOID()), i);
}

TEST_F(Inspections, LastInspectedIsTheLastAcceptedOrRejected)
{
    const struct {
        std::vector<S> States;
        int Expected; // position, -1 none
    } cases[] = {{{}, -1},
                 {{S::sNotStarted, S::sAwaitingResults}, -1},
                 {{S::sAccepted}, 0},
                 {{S::sRejected, S::sAccepted, S::sNotStarted}, 1},
                 {{S::sAccepted, S::sNotStarted, S::sRejected, S::sSendToDevice}, 2}};
    for (const auto &c : cases) {
        // Each case gets a plan of its own, named L0, L1 and so on, so that inspections of one
        // case cannot be found by the next.
        TSamplingPlan *q = plan(QStringLiteral("L%1").arg(&c - cases));
        std::vector<TInspection *> made;
        for (S state : c.States)
            made.push_back(inspections(q, {{state, TPlanMode::pmNormal}}).front());
        // In the last case position 3 is only sent and position 2 is rejected, so 2 is expected.
        // The conditional keeps -1 from being used as an index.
        EXPECT_EQ(q->GetInspectionList()->LastInspected(), c.Expected < 0 ? nullptr : made[std::size_t(c.Expected)])
            << &c - cases;
    }
}

TEST_F(Inspections, AFileErrorIsAMissingFileWithoutItsTemporaryForms)
{
    QTemporaryDir dir;
    TInspection *i = inspection();
    i->SetFileNamez(dir.filePath(QStringLiteral("Insp.zvr")));
    EXPECT_FALSE(i->InspectionFileError()); // not sent
    i->SetSampleState(S::sSendToDevice);
    EXPECT_TRUE(i->InspectionFileError());
    // Any one of the three names is enough to clear the error. Each file is removed before the
    // next is made, so every form is proved by itself.
    for (const QString &name : {QStringLiteral("Insp._dat"), QStringLiteral("Insp._Temp"), QStringLiteral("Insp.zvr")}) {
        const QString path = file(dir, name);
        EXPECT_FALSE(i->InspectionFileError()) << qPrintable(name);
        QFile::remove(path);
    }
    // The history names the file without its folder: the tab stands directly before the bare name.
    EXPECT_TRUE(i->GetActionHistory().contains(QStringLiteral("\tInsp.zvr\r\n")));
}

TEST_F(Inspections, DeletingTheCustomerAsksOnceAndRetiresOnlyFilesInSyncFolders)
{
    QTemporaryDir synced, elsewhere;
    syncFolderAt(synced.path());
    TScriptedPrompt prompt;
    // One answer is scripted, since the three sent inspections below must lead to a single
    // question.
    prompt.Answers = {TModalResult::mrYes};
    SetPromptPort(&prompt);
    const QString a = file(synced, QStringLiteral("A.zvr")), b = file(synced, QStringLiteral("B.zvr"));
    const QString outside = file(elsewhere, QStringLiteral("C.zvr"));
    int day = 0;
    for (const QString &path : {a, b, outside}) {
        TInspection *i = inspection(day++);
        i->SetFileNamez(path);
        i->SetSampleState(S::sSendToDevice);
    }
    // One inspection alone goes without a question and keeps its file.
    TInspection *single = inspection(9);
    // This inspection was given a file but never sent, so its state is still the initial one.
    const QString own = file(synced, QStringLiteral("D.zvr"));
    single->SetFileNamez(own);
    single->Delete();
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_TRUE(QFile::exists(own));

    customer->Delete();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].Text.contains(QStringLiteral("Should active inspection files be deleted?")));
    EXPECT_FALSE(QFile::exists(a));
    // Yes does not erase the files but renames them, A.zvr to A._Delete. The file outside the sync
    // folder stays under its own name despite the same answer.
    EXPECT_TRUE(QFile::exists(synced.filePath(QStringLiteral("A._Delete"))));
    EXPECT_TRUE(QFile::exists(synced.filePath(QStringLiteral("B._Delete"))));
    EXPECT_TRUE(QFile::exists(outside));
    TPDList::GetInstance()->SetListFactory(TGlobalListKind::glSyncFolder, {});
}

TEST_F(Inspections, APathCountsAsSyncedOnlyInsideAConfiguredFolder)
{
    QTemporaryDir synced, elsewhere;
    syncFolderAt(synced.path());
    QDir(synced.path()).mkdir(QStringLiteral("sub"));
    // The file itself need not exist, but its folder must. Dots are resolved before the
    // comparison: "sub/../../x.zvr" climbs from sub to the sync folder and on to its parent, so it
    // lies outside. The sync folder itself does not count as inside, nor does an empty path.
    const struct {
        QString Path;
        bool Inside;
    } cases[] = {
        {file(synced, QStringLiteral("A.zvr")), true},
        {synced.filePath(QStringLiteral("sub/New.zvr")), true},   // still to be written
        {synced.filePath(QStringLiteral("gone/New.zvr")), false}, // its folder does not exist
        {synced.filePath(QStringLiteral("sub/../../x.zvr")), false},
        {synced.path(), false},
        {file(elsewhere, QStringLiteral("C.zvr")), false},
        {elsewhere.filePath(QStringLiteral("New.zvr")), false},
        {QString(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InsideSyncFolder(c.Path), c.Inside) << c.Path.toStdString();
    TPDList::GetInstance()->SetListFactory(TGlobalListKind::glSyncFolder, {});
}

TEST_F(Inspections, ThePlanDropsItsInspectionsWhileItsListIsMarkedDestroying)
{
    TSamplingPlan *q = plan(QStringLiteral("D"));
    const std::vector<TInspection *> made =
        inspections(q, {{S::sNotStarted, TPlanMode::pmNormal}, {S::sSendToDevice, TPlanMode::pmNormal},
                        {S::sNotStartedCanceled, TPlanMode::pmNormal}, {S::sAccepted, TPlanMode::pmNormal}});
    TInspectionList *list = q->GetInspectionList();
    std::vector<bool> markedWhileGoing;
    // Each change notice records whether the list was marked as destroying at that moment. A
    // listener can rely on this mark to tell a mass removal from a single change.
    list->SetOnChange([&](TListNotification, TBaseObject *) { markedWhileGoing.push_back(list->GetDestroying()); });

    list->DeleteAllNotStarted();
    // Positions 0 and 2 go, since the canceled form of not started counts as not started too. The
    // sent and the accepted inspection stay in their order.
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetItems(0), made[1]);
    EXPECT_EQ(list->GetItems(1), made[3]);
    // Without any notice the count of unmarked ones below would be 0 as well, and the check would
    // prove nothing.
    ASSERT_FALSE(markedWhileGoing.empty());
    EXPECT_EQ(std::count(markedWhileGoing.begin(), markedWhileGoing.end(), false), 0);
    // The mark must come off again, because the list goes on being used after the removal.
    EXPECT_FALSE(list->GetDestroying());

    markedWhileGoing.clear();
    list->DeleteAll();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(std::count(markedWhileGoing.begin(), markedWhileGoing.end(), false), 0);
    EXPECT_FALSE(list->GetDestroying());
    // The listener refers to locals of this test while the list belongs to the plan, so it has to
    // be detached before they go out of scope.
    list->SetOnChange({});
}

} // namespace
} // namespace test
} // namespace kv
