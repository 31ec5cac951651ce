// The quality-control window's device menus, sends, synchronisation runs, deferred and evaluation
// timers, change-file import and the start, cancel, reopen and file actions, offscreen over
// customers stored on SQLite with a recording device manager; nodes clicked, menu entries chosen,
// prompts and input boxes answered by script, results read from the tree and the status bar.
#include "quality/windows/FrmQualControlManagement.h"
#include "quality/windows/HandPCDoor.h"
#include "quality/windows/InspectionOutsideFilterTimer.h"
#include "quality/windows/tests/QualityWindowFixture.h"

#include "domain/helpers/ShellHelpers.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>

namespace kv {
namespace {

using quality::TfrQualControlManagement;
using quality::TSyncTargetInfo;
using quality::TTileHost;

// A device manager that records what the window asks of it.
class TRecordingDevices : public quality::IHandPCManeger {
public:
    // Writes no file; the name is recorded so a test can check where the window wanted it.
    bool RewriteInspectionFile(TInspection *, const QString &FileName) override
    {
        Rewritten << FileName;
        return true;
    }
    // Names come in the order of Targets, so a position in this list is also the target number the
    // other methods take.
    QStringList TargetNames() const override
    {
        QStringList names;
        for (const TSyncTargetInfo &target : Targets)
            names << target.Name;
        return names;
    }
    bool AnySyncPending() const override { return PendingSyncCount() > 0; }
    QList<TSyncTargetInfo> TargetInfos() const override { return Targets; }
    // Records the inspection together with the status text shown at that moment, because the
    // window empties the panel when the run is over. It then sets the state a sent inspection has,
    // so a later send skips it. It always succeeds.
    bool TrySendInspection(TInspection *Inspection, int) override
    {
        Sent << Inspection;
        SendStatus << (Status ? Status() : QString());
        Inspection->SetSampleState(TInspectionState::sSendToDevice);
        return true;
    }
    // The age is one number for every customer and target. The window's limit shows in the send
    // test: 20 days count as fresh and 21 do not, as 20 < 21 holds and 21 < 21 fails.
    bool CustomerInfoFileIsFresh(TBaseObject *, int, int MaxDays) const override { return InfoAgeDays < MaxDays; }
    bool TrySendCustomerInfo(TBaseObject *Customer, int) override
    {
        CustomerInfos << Customer;
        return true;
    }
    // Only the FTP and SFTP kinds can become pending; for a folder or PDA target the call changes
    // nothing. Target must be a valid index into Targets.
    void MarkSyncNeeded(int Target) override
    {
        const TSyncPathType kind = Targets[Target].Kind;
        if (kind == TSyncPathType::sptFTPSyncFolderDB || kind == TSyncPathType::sptSFTPSyncFolderDB)
            Targets[Target].SyncPending = true;
    }
    // The name is recorded even if no target bears it, so a test sees the request itself and not
    // just its effect.
    void MarkSyncNeededFor(const QString &Name) override
    {
        MarkedFor << Name;
        for (int i = 0; i < Targets.size(); ++i)
            if (Targets[i].Name == Name)
                MarkSyncNeeded(i);
    }
    // Switched-off targets do not count, even with their flag set.
    int PendingSyncCount() const override
    {
        return int(std::count_if(Targets.begin(), Targets.end(), [](const auto &T) { return !T.Disabled && T.SyncPending; }));
    }
    // Appends the inspections one by one, so several calls end up in one flat list.
    void WithdrawInspectionFiles(const QList<TInspection *> &Inspections) override { Withdrawn << Inspections; }
    int DeviceTilesInUse() const override { return Tiles; }
    // Plays a whole transfer in one call: the tile is handed to the window, During runs in the
    // middle as if the transfer were under way, and the tile is taken back. What a test does
    // inside During therefore happens nested in the window's own run.
    bool SynchronizeTarget(int Target, const TTileHost &Host, const QList<TCustomer *> &) override
    {
        // A transfer clears the pending flag when it starts, also when it fails.
        Targets[Target].SyncPending = false;
        // Like the device tile: a fixed size and no size hint.
        QFrame tile;
        tile.setFixedSize(280, 72);
        Host(&tile, true);
        // Raised while During runs, so a request made from there finds one tile in use.
        ++Tiles;
        if (During)
            During(Target);
        --Tiles;
        // The tile lives on the stack, so the host is told to let go of it before this function
        // returns and destroys it.
        Host(&tile, false);
        Synced << Target;
        // A failed target is listed in Synced as well. Its pending flag is not set again here;
        // that is left to the window.
        return !Failing.contains(Target);
    }
    // The list is recorded before the hook runs, so a customer whose evaluation triggers a stop
    // still counts as evaluated.
    bool EvaluateInspectionFiles(TSamplingSchemeList *Schemes) override
    {
        Evaluated << Schemes;
        if (Evaluating)
            Evaluating();
        return false;
    }
    // An unknown name gives an empty string.
    QString FolderOfReference(const QString &Name) const override { return Folders.value(Name); }
    void SetStopRequested(bool Value) override { Stop = Value; }
    bool StopRequested() const override { return Stop; }
    void WithdrawUnusedCustomerInfoFiles() override { ++CleanUps; }
    // Only notes the file and reports success. It neither reads nor moves it, so a renamed file
    // afterwards is the window's doing.
    bool LoadCustomerChangeFile(const QString &FileName, bool) override
    {
        Imported << FileName;
        return true;
    }

    // The position in this list is the target number that appears in Synced, Failing and the
    // argument of During.
    QList<TSyncTargetInfo> Targets;
    // Set by openQc() to read the status bar. A manager made elsewhere has none, which
    // TrySendInspection() allows for.
    std::function<QString()> Status;
    std::function<void(int)> During;
    std::function<void()> Evaluating;
    QHash<QString, QString> Folders;
    bool Stop = false;
    QList<TInspection *> Sent, Withdrawn;
    QStringList SendStatus, MarkedFor, Rewritten, Imported;
    QList<TBaseObject *> CustomerInfos;
    QList<int> Synced;
    QList<TSamplingSchemeList *> Evaluated;
    int CleanUps = 0;
    QSet<int> Failing;
    // Zero days means fresh, so customer information is rewritten only in a test that raises this.
    int InfoAgeDays = 0;
    // Tests also set this directly to pretend that connections are open.
    int Tiles = 0;
};

// Describes a target that is ready for use, with an existing folder; groups and the disabled flag
// are added by the tests that need them.
TSyncTargetInfo target(const char *Name, TSyncPathType Kind, bool Pending = false)
{
    TSyncTargetInfo info;
    info.Name = QLatin1String(Name);
    info.Kind = Kind;
    info.FolderExists = true;
    info.SyncPending = Pending;
    return info;
}

// Fixture adding two plans and four inspections to the inherited customers. The window is not
// opened here, so a test can still change rights, states or file names beforehand.
class QualDevices : public test::TQualityWindowFixture {
protected:
    QualDevices()
    {
        SetPromptPort(&prompt);
        SetInputQueryPort(&queries);
        s2->SetSwitchingNotUsed(true);
        pa = plan(s2, "PA", "Kitchens A", nullptr);
        // PA has an AQL and PB gets none, which makes b1 the inspection that stops a send.
        pa->SetAQL(2.5);
        pa->SetPlanMode(TPlanMode::pmNotStarted);
        pb = plan(s2, "PB", "Kitchens B", nullptr);
        a1 = inspection(pa, "A1", "First", 46100);
        a2 = inspection(pa, "A2", "Second", 46110);
        a3 = inspection(pa, "A3", "Third", 46120);
        b1 = inspection(pb, "B1", "Unset", 46130);
        // One of the three in PA starts as already sent, for the skipping and cancelling tests.
        a2->SetSampleState(TInspectionState::sSendToDevice);
        p1b->SetAQL(2.5);
        flush();
    }
    ~QualDevices() override
    {
        // The tooltip text belongs to the whole application, so a reminder left showing could
        // satisfy a check in the next test.
        QToolTip::hideText();
        // The window is destroyed while its ports are still in place, and devices is not to be
        // used after that.
        qc.reset();
        SetInputQueryPort(nullptr);
        SetPromptPort(nullptr);
    }
    // Opens the window with a recording manager holding the given targets. The nodes are expanded
    // before the window shows, so that qclick() can reach the inspections as visible rows.
    TfrQualControlManagement &openQc(QList<TSyncTargetInfo> Targets = {target("FTP North", TSyncPathType::sptFTPSyncFolderDB)})
    {
        qc = std::make_unique<TfrQualControlManagement>();
        customers = {c1, c2};
        // The window gets a pointer to the fixture's list, which has to stay alive as long as the
        // window.
        qc->SetCustomers(&customers);
        qc->ExpandAllNodes();
        auto made = std::make_unique<TRecordingDevices>();
        // Ownership moves to the window below; this raw pointer is good only while the window
        // keeps that manager.
        devices = made.get();
        devices->Targets = std::move(Targets);
        devices->Status = [this] { return statusText(0); };
        qc->SetDeviceManager(std::move(made));
        qc->show();
        qc->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(qc.get()));
        return *qc;
    }
    // Finds the panel's label by its object name. A panel without such a label reads as empty
    // text.
    QString statusText(int Panel) const
    {
        auto *label = qc->StatusBar->findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(Panel));
        return label ? label->text() : QString();
    }
    // Clicks the object's row in the tree. A plain click replaces the selection and one with
    // Control adds to it. The ASSERT leaves only this helper, so the calling test carries on after
    // a missing node.
    void qclick(const TBaseObject *Object, Qt::KeyboardModifiers Modifier = Qt::NoModifier)
    {
        QTreeWidgetItem *n = qc->FindNode(Object);
        ASSERT_NE(n, nullptr);
        // The row's rectangle is in viewport coordinates, so it is read after scrolling, when the
        // row is inside the area that can be clicked.
        qc->TreeView->scrollToItem(n);
        const QRect row = qc->TreeView->visualItemRect(n);
        QTest::mouseClick(qc->TreeView->viewport(), Qt::LeftButton, Modifier, QPoint(row.left() + 40, row.center().y()));
        QCoreApplication::processEvents();
    }
    // Returns the first action with exactly this caption, or null, which lets tests also check
    // that an entry is absent, hidden or disabled.
    static QAction *entry(QMenu *Menu, const QString &Caption)
    {
        for (QAction *action : Menu->actions())
            if (action->text() == Caption)
                return action;
        return nullptr;
    }
    // Triggers the entry without opening the menu, so no popup has to be closed, and then runs the
    // events the action has queued.
    void choose(QMenu *Menu, const QString &Caption)
    {
        QAction *action = entry(Menu, Caption);
        ASSERT_NE(action, nullptr) << Caption.toStdString();
        action->trigger();
        QCoreApplication::processEvents();
    }
    QString lastText() const { return prompt.Shown.isEmpty() ? QString() : prompt.Shown.back().Text; }
    QStringList promptTexts() const
    {
        QStringList texts;
        for (const TPrompt &shown : prompt.Shown)
            texts << shown.Text;
        return texts;
    }

    TScriptedPrompt prompt;
    TScriptedInputQuery queries;
    TSamplingPlan *pa = nullptr, *pb = nullptr;
    TInspection *a1 = nullptr, *a2 = nullptr, *a3 = nullptr, *b1 = nullptr;
    TRecordingDevices *devices = nullptr;
    std::unique_ptr<TfrQualControlManagement> qc;
};

TEST_F(QualDevices, SendingSkipsTheSentOneCountsPositionsAndRewritesOldCustomerInformation)
{
    openQc();
    qclick(a1);
    qclick(a2, Qt::ControlModifier);
    // Three are selected and a2 is already sent. It is skipped but keeps its place in the count,
    // so the two sends report 1/3 and 3/3 and 2/3 never appears.
    qclick(a3, Qt::ControlModifier);
    ASSERT_TRUE(qc->acToDevice->isEnabled());
    devices->InfoAgeDays = 20;
    choose(qc->SendMenu, QStringLiteral("FTP North"));
    EXPECT_EQ(devices->Sent, (QList<TInspection *>{a1, a3}));
    EXPECT_EQ(devices->SendStatus,
              (QStringList{"Generating Inspection File(s)... 1/3", "Generating Inspection File(s)... 3/3"}));
    EXPECT_TRUE(devices->CustomerInfos.isEmpty()) << "20 days old is fresh enough";
    // The first send takes the plan out of pmNotStarted.
    EXPECT_EQ(pa->GetPlanMode(), TPlanMode::pmNormal);
    EXPECT_TRUE(devices->Targets[0].SyncPending);
    EXPECT_TRUE(qc->TimerSyncNessesaryDevices->isActive()) << "the deferred synchronisation follows";
    EXPECT_EQ(statusText(0), QString());
    EXPECT_EQ(qc->FindNode(a1)->text(1), StateToStrExt(TInspectionState::sSendToDevice));
    EXPECT_TRUE(qc->ActionUndoInspect->isEnabled()) << "the sent ones can be cancelled at once";
    EXPECT_FALSE(qc->ActionManual->isEnabled());
    EXPECT_FALSE(qc->acToDevice->isEnabled());

    // At 21 days the customer information is written again with the inspection.
    a1->SetSampleState(TInspectionState::sNotStarted);
    devices->InfoAgeDays = 21;
    qclick(a1);
    choose(qc->SendMenu, QStringLiteral("FTP North"));
    // The information goes to c1, the customer the inspection's plan belongs to.
    EXPECT_EQ(devices->CustomerInfos, (QList<TBaseObject *>{c1}));
}

TEST_F(QualDevices, APlanWithoutAqlStopsTheSendAndEarlierPlansBecomeNormal)
{
    openQc();
    a1->SetSampleState(TInspectionState::sNotStarted);
    qclick(a1);
    // a1 has a plan with an AQL and b1 one without. PA is passed first and already becomes normal,
    // then PB stops the send before any file is made, so a1 is not sent either.
    qclick(b1, Qt::ControlModifier);
    choose(qc->SendMenu, QStringLiteral("FTP North"));
    // The plan's own error comes first and the summary for the whole send second.
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Error!"));
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("The AQL is not set!"));
    EXPECT_EQ(prompt.Shown[1].Caption, QStringLiteral("Error"));
    EXPECT_EQ(prompt.Shown[1].Text, QStringLiteral("One or more AQL is not set"));
    EXPECT_TRUE(devices->Sent.isEmpty());
    EXPECT_EQ(pa->GetPlanMode(), TPlanMode::pmNormal);
    EXPECT_FALSE(devices->Targets[0].SyncPending);
}

TEST_F(QualDevices, MenusHoldTheTargetsGroupsAndCollectiveEntriesAndEmptyMenusInform)
{
    TSyncTargetInfo north = target("FTP North", TSyncPathType::sptFTPSyncFolderDB);
    // Given as West, East, but the menu lists East first, so the order below comes from sorting
    // and not from the target.
    north.Groups = {QStringLiteral("West"), QStringLiteral("East")};
    TSyncTargetInfo off = target("Tablet", TSyncPathType::sptPDA);
    off.Disabled = true;
    openQc({north, off});
    QStringList sync;
    for (QAction *action : qc->SyncMenu->actions())
        sync << action->text();
    EXPECT_EQ(sync, (QStringList{"[All Devices]", "[All Necessary Devices]", "- DEVICE GROUPS -", "[ - East - ]", "[ - West - ]",
                                 "- DEVICES -", "FTP North", "Tablet"}));
    EXPECT_FALSE(entry(qc->SyncMenu, QStringLiteral("Tablet"))->isEnabled()) << "a switched-off target";
    qc->PopupDeviceMenu(qc->SendMenu, false);
    EXPECT_FALSE(entry(qc->SendMenu, QStringLiteral("[ - East - ]"))->isVisible()) << "groups only in the synchronisation menu";
    // The popup does not block, so it is closed here before the next one is opened.
    qc->SendMenu->close();

    // The window now has a manager without targets, and devices no longer stands for the one in
    // use.
    qc->SetDeviceManager(std::make_unique<TRecordingDevices>());
    qc->PopupDeviceMenu(qc->SendMenu, false);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(QStringLiteral("You'll need at least one device")));
    EXPECT_FALSE(qc->acSyncronizeSyncFolders->isEnabled());
}

TEST_F(QualDevices, TheNecessaryRunShowsTilesAndTheQueueAndKeepsFailedTargetsPending)
{
    openQc({target("FTP A", TSyncPathType::sptFTPSyncFolderDB, true), target("FTP B", TSyncPathType::sptFTPSyncFolderDB, true),
            target("SFTP C", TSyncPathType::sptSFTPSyncFolderDB, true)});
    QStringList queues;
    QList<int> heights;
    bool closedDuring = false;
    // Runs inside each of the three transfers and takes the readings that are gone once the run
    // ends.
    devices->During = [this, &queues, &heights, &closedDuring](int) {
        queues << statusText(2);
        heights << qc->scSyncDevices->height();
        // A second request while the run goes on only refreshes the queue.
        choose(qc->SyncMenu, QStringLiteral("[All Necessary Devices]"));
        // Nor does a close end the window under the running synchronisation.
        qc->close();
        closedDuring = closedDuring || !qc->isVisible();
    };
    devices->Failing = {1};
    choose(qc->SyncMenu, QStringLiteral("[All Necessary Devices]"));
    // Neither the repeated requests nor the failure of target 1 makes a target run twice or cuts
    // the run short.
    EXPECT_EQ(devices->Synced, (QList<int>{0, 1, 2})) << "each target once";
    ASSERT_EQ(queues.size(), 3);
    // During the first transfer its own flag is already cleared, so two of the three targets are
    // left and the queue shows two bullets.
    EXPECT_EQ(queues[0], QStringLiteral("Synchronization Queue: [ \u2022 \u2022 ]"));
    for (const int height : heights)
        EXPECT_GE(height, 4 + 72) << "the tile stands below the tree";
    // The area below the tree shrinks back from at least 76 to 4 once the pending events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(qc->scSyncDevices->height(), 4);
    EXPECT_TRUE(devices->Targets[1].SyncPending) << "a failed transfer stays pending";
    EXPECT_FALSE(devices->Targets[0].SyncPending);
    // The queue shows what the run still has to do, so it is empty although FTP B is pending
    // again.
    EXPECT_EQ(statusText(2), QStringLiteral("Synchronization Queue: [ ]"));
    EXPECT_FALSE(qc->FSyncingNecessary);
    EXPECT_TRUE(qc->TimerSyncro->isActive());
    EXPECT_EQ(qc->TimerSyncro->interval(), 1000) << "returned files are evaluated a second later";

    EXPECT_FALSE(closedDuring);
    // The next close still reminds of the waiting transfer.
    qc->FClosing = false;
    qc->close();
    EXPECT_TRUE(qc->isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Needs FTP Sync")));
}

TEST_F(QualDevices, TheDeferredRunWaitsWhileBusyAndNoAutoSyncRemindsAtClose)
{
    openQc({target("FTP North", TSyncPathType::sptFTPSyncFolderDB, true)});
    // The busy state is a counter, so each raise needs its matching -1 before a deferred run can
    // start.
    qc->RaiseSyncBusy(1);
    qc->TimerSyncNessesaryDevices->start();
    // Called directly, so the test does not have to wait for the interval.
    qc->TimerSyncNessesaryDevicesTimer();
    EXPECT_TRUE(devices->Synced.isEmpty());
    EXPECT_TRUE(qc->TimerSyncNessesaryDevices->isActive()) << "a busy tick keeps the timer running";
    qc->RaiseSyncBusy(-1);
    qc->TimerSyncNessesaryDevicesTimer();
    EXPECT_EQ(devices->Synced, (QList<int>{0}));
    EXPECT_FALSE(qc->TimerSyncNessesaryDevices->isActive());

    // With this filter setting a send no longer starts the deferred timer; the window reminds the
    // user at close instead.
    qc->Filter.SetNoAutoSyncWhileSending(true);
    // Cleared first, so the true value checked below can only come from the send.
    qc->FRemindSyncOnClose = false;
    a1->SetSampleState(TInspectionState::sNotStarted);
    qclick(a1);
    choose(qc->SendMenu, QStringLiteral("FTP North"));
    EXPECT_FALSE(qc->TimerSyncNessesaryDevices->isActive());
    EXPECT_TRUE(qc->FRemindSyncOnClose);
    qc->close();
    EXPECT_TRUE(qc->isVisible()) << "the first close is refused";
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Needs FTP Sync")));
}

TEST_F(QualDevices, TheEvaluationTickReadsEachCustomerOnceAndThenWaitsLonger)
{
    openQc();
    // Stopped so that only the direct calls below make a tick.
    qc->TimerSyncro->stop();
    qc->PauseTimers();
    qc->TimerSyncroTimer();
    EXPECT_TRUE(devices->Evaluated.isEmpty()) << "nothing while the timers are paused";
    qc->ResumeTimers();
    // Starting by hand disables the action until the tick is done and shortens the interval to one
    // second.
    qc->acStartEvaluationOfInspectionFiles->trigger();
    EXPECT_FALSE(qc->acStartEvaluationOfInspectionFiles->isEnabled());
    EXPECT_EQ(qc->TimerSyncro->interval(), 1000);
    qc->TimerSyncroTimer();
    EXPECT_EQ(devices->Evaluated, (QList<TSamplingSchemeList *>{c1->GetSamplingSchemeList(), c2->GetSamplingSchemeList()}));
    // The clean-up runs once per tick, not once per customer: two lists are evaluated and one
    // clean-up is counted.
    EXPECT_EQ(devices->CleanUps, 1);
    EXPECT_EQ(qc->TimerSyncro->interval(), 10000);
    EXPECT_FALSE(qc->TimerSyncro->isActive()) << "the tick leaves the timer off";
    EXPECT_TRUE(qc->acStartEvaluationOfInspectionFiles->isEnabled());
    EXPECT_FALSE(qc->FEvaluating);
}

TEST_F(QualDevices, TooManyTilesRefuseASendAndACancellationWaitsForARunningSync)
{
    openQc();
    // Eight open connections are too many for a new send. For a cancellation a single one is
    // enough to refuse, as the second half shows with Tiles at 1.
    devices->Tiles = 8;
    qclick(a1);
    choose(qc->SendMenu, QStringLiteral("FTP North"));
    EXPECT_TRUE(devices->Sent.isEmpty());
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(QStringLiteral("There is too many active synchronization connections.")));

    devices->Tiles = 1;
    qclick(a2);
    qc->ActionUndoInspect->trigger();
    EXPECT_EQ(prompt.Shown.size(), 2);
    EXPECT_TRUE(prompt.Shown[1].Text.startsWith(QStringLiteral("Cancellation of inspections, can't be done")));
    // The refused cancellation leaves the inspection as it was.
    EXPECT_EQ(a2->GetSampleState(), TInspectionState::sSendToDevice);
}

TEST_F(QualDevices, ChangeFilesAreImportedAndOnlyTheDevicesSpellingIsOfferedForTheTrash)
{
    openQc();
    const QString lower = dir.filePath(QStringLiteral("CustomerInfo1-2-3.cinfox"));
    const QString upper = dir.filePath(QStringLiteral("CustomerInfo4-5-6.CINFOX"));
    // The files must exist, though empty, because accepting the trash question renames the chosen
    // one on disk.
    for (const QString &file : {lower, upper}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    QString chosen = lower;
    // Stands in for the file dialog. It holds chosen by reference, so assigning a new path below
    // changes the next import.
    qc->ChooseChangeFile = [&chosen] { return chosen; };
    qc->acImportCustomerChanges->trigger();
    EXPECT_EQ(devices->Imported, (QStringList{lower}));
    EXPECT_TRUE(prompt.Shown.isEmpty()) << "no trash question for a lower-case extension";

    chosen = upper;
    prompt.Answers = {TModalResult::mrYes};
    qc->acImportCustomerChanges->trigger();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Importing file is complete..."));
    // "No" is the default, so the file is set aside only on a deliberate "Yes", which appends
    // _Remove to its name.
    EXPECT_EQ(prompt.Shown[0].DefaultButton, TMsgDlgBtn::mbNo);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("CustomerInfo4-5-6.CINFOX_Remove"))));
    EXPECT_FALSE(QFile::exists(upper));
}

TEST_F(QualDevices, CancellingWithdrawsOnlyStartedInspectionsAndMarksTheirTarget)
{
    openQc();
    // Cancelling marks the target named here for synchronisation, so the started inspection needs
    // the name of an existing one.
    late->SetSyncReferenceName(QStringLiteral("FTP North"));
    qclick(middle);
    qclick(late, Qt::ControlModifier);
    ASSERT_TRUE(qc->ActionUndoInspect->isEnabled());
    // One answer for each question; the second question also offers to abort.
    prompt.Answers = {TModalResult::mrYes, TModalResult::mrYes};
    qc->ActionUndoInspect->trigger();
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown[1].Buttons, (TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbAbort}));
    EXPECT_EQ(late->GetSampleState(), TInspectionState::sNotStartedCanceled);
    EXPECT_EQ(middle->GetSampleState(), TInspectionState::sNotStarted) << "a not-started one keeps its state";
    // Both inspections have their files withdrawn, even though only the started one changes state
    // and marks its target.
    EXPECT_EQ(devices->Withdrawn, (QList<TInspection *>{middle, late}));
    EXPECT_EQ(devices->MarkedFor, (QStringList{"FTP North"}));
    EXPECT_TRUE(devices->Targets[0].SyncPending);
    EXPECT_TRUE(qc->TimerSyncNessesaryDevices->isActive());
    // Any raise of the busy counter during the cancellation has been taken back, so deferred runs
    // are not blocked afterwards.
    EXPECT_EQ(qc->SyncBusy(), 0);

    // A "No" to the second question changes nothing.
    a2->SetSyncReferenceName(QStringLiteral("FTP North"));
    qclick(a2);
    prompt.Answers = {TModalResult::mrYes, TModalResult::mrNo};
    qc->ActionUndoInspect->trigger();
    EXPECT_EQ(a2->GetSampleState(), TInspectionState::sSendToDevice);
}

TEST_F(QualDevices, ReopeningAndFileActionsAskThroughTheInputPort)
{
    openQc();
    early->SetInspected(true);
    // Without a file name the window has to ask for one, which brings the input box into play.
    early->SetFileNamez(QString());
    qclick(early);
    ASSERT_TRUE(qc->acReOpenEndedInspectionFile->isEnabled());
    prompt.Answers = {TModalResult::mrYes, TModalResult::mrYes, TModalResult::mrYes};
    queries.Answers = {QStringLiteral("  %1  ").arg(dir.filePath(QStringLiteral("missing.dat")))};
    qc->acReOpenEndedInspectionFile->trigger();
    ASSERT_EQ(queries.Asked.size(), 1);
    EXPECT_EQ(queries.Asked[0].Caption, QStringLiteral("Reopen \"done\" inspection"));
    EXPECT_EQ(early->GetSampleState(), TInspectionState::sAccepted) << "a missing file reopens nothing";

    // With directory code and file name kept, no file is asked for.
    early->SetDirectoryCode(QStringLiteral("D1"));
    // This file is never created, so the reopening goes by the stored directory code and name
    // alone.
    early->SetFileNamez(dir.filePath(QStringLiteral("kept.dat")));
    prompt.Answers = {TModalResult::mrYes, TModalResult::mrYes};
    qc->acReOpenEndedInspectionFile->trigger();
    // Still one, the question from the first attempt.
    EXPECT_EQ(queries.Asked.size(), 1);
    EXPECT_EQ(early->GetSampleState(), TInspectionState::sSendToDevice);
    EXPECT_FALSE(early->GetInspected());

    // The same file placement changes nothing, not even the comment; another name is noted.
    const QString old = early->GetFileNamez();
    early->SetComment(QStringLiteral("Checked"));
    // One answer for each of the two triggers below: first the unchanged name, then a new one.
    queries.Answers = {old, QStringLiteral("/srv/new.dat")};
    qc->acChangeInspectionFilePlacement->trigger();
    EXPECT_EQ(early->GetComment(), QStringLiteral("Checked"));
    qc->acChangeInspectionFilePlacement->trigger();
    EXPECT_EQ(early->GetFileNamez(), QStringLiteral("/srv/new.dat"));
    // The note is appended after the existing comment. Its start and its end are compared, and the
    // part between them is left open.
    EXPECT_TRUE(early->GetComment().startsWith(QStringLiteral("Checked\r\nFilename Changed ")));
    EXPECT_TRUE(early->GetComment().endsWith(QStringLiteral("\r\nFrom: ") + old + QStringLiteral("\r\nTo: /srv/new.dat")));

    // The developer's remake writes into the temporary folder.
    qc->acRemakeInspectionFile->trigger();
    ASSERT_EQ(devices->Rewritten.size(), 1);
    EXPECT_EQ(devices->Rewritten[0], GetTemporaryFolder() + QStringLiteral("Temp.xxx"));
    EXPECT_FALSE(devices->Rewritten[0].startsWith(QStringLiteral("C:")));
}

TEST_F(QualDevices, ResultEntryNeedsOneManualInspectionAndPausesTheHideTimers)
{
    openQc();
    a1->SetSampleState(TInspectionState::sSendToManualInput);
    a3->SetSampleState(TInspectionState::sSendToManualInput);
    qclick(a1);
    qclick(a3, Qt::ControlModifier);
    EXPECT_FALSE(qc->ActionAddResult->isEnabled()) << "two selected";
    // A plain click drops the other inspection from the selection, leaving the single one the
    // action needs.
    qclick(a1);
    ASSERT_TRUE(qc->ActionAddResult->isEnabled());
    qc->ActionAddResult->trigger();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("There are no associated rooms to the inspection, repair the database!"));
    // The error path has to resume the hide timers too, or they would stay paused after the
    // message.
    EXPECT_FALSE(qc->HideTimers().GetPaused()) << "resumed after the error";
}

TEST_F(QualDevices, CustomerInformationGoesOncePerSelectedNodeAndIsSynchronisedAtOnce)
{
    openQc({target("Office", TSyncPathType::sptSyncFolderDB), target("FTP North", TSyncPathType::sptFTPSyncFolderDB)});
    qclick(c1);
    // The plan belongs to c1, so c1 is reached through two of the three selected nodes and gets
    // its information twice; nothing is merged.
    qclick(pa, Qt::ControlModifier);
    qclick(c2, Qt::ControlModifier);
    ASSERT_TRUE(qc->acSyncCustomerInfos->isEnabled());
    choose(qc->CustomerInfoMenu, QStringLiteral("FTP North"));
    EXPECT_EQ(devices->CustomerInfos, (QList<TBaseObject *>{c1, c1, c2})) << "the plan's customer through its own node";
    // Index 1 is FTP North. The run does not wait for the deferred timer as it does after sending
    // an inspection.
    EXPECT_EQ(devices->Synced, (QList<int>{1})) << "the target is synchronised at once";
    EXPECT_FALSE(devices->Targets[1].SyncPending);

    // A target without its folder stops before anything is written.
    devices->Targets[0].FolderExists = false;
    choose(qc->CustomerInfoMenu, QStringLiteral("Office"));
    // Still the three from before, so the missing folder was noticed ahead of the first write.
    EXPECT_EQ(devices->CustomerInfos.size(), 3);
    EXPECT_EQ(lastText(), QStringLiteral("No valid syncronization directory connected to the device."));
}

TEST_F(QualDevices, AGroupSynchronisesItsTargetsAndTheInfoBoxFollowsASuccessfulRun)
{
    TSyncTargetInfo a = target("FTP A", TSyncPathType::sptFTPSyncFolderDB);
    a.Groups = {QStringLiteral("West")};
    TSyncTargetInfo b = target("FTP B", TSyncPathType::sptFTPSyncFolderDB);
    b.Groups = {QStringLiteral("East")};
    TSyncTargetInfo c = target("SFTP C", TSyncPathType::sptSFTPSyncFolderDB);
    c.Groups = {QStringLiteral("East"), QStringLiteral("West")};
    openQc({a, b, c});
    qc->Filter.SetShowInfoBoxAfterSync(true);
    choose(qc->SyncMenu, QStringLiteral("[ - West - ]"));
    // SFTP C is in both groups and FTP A only in West, so indexes 0 and 2 run and FTP B is left
    // alone.
    EXPECT_EQ(devices->Synced, (QList<int>{0, 2}));
    EXPECT_FALSE(devices->Targets[1].SyncPending);
    EXPECT_EQ(lastText(), QStringLiteral("Syncronization of all devices is done..."));

    // "[All Devices]" marks every target and leaves the run to the deferred timer.
    choose(qc->SyncMenu, QStringLiteral("[All Devices]"));
    EXPECT_EQ(devices->PendingSyncCount(), 3);
    EXPECT_TRUE(qc->TimerSyncNessesaryDevices->isActive());
    // The tick is made by hand and runs all three, which adds 0, 1, 2 to the 0, 2 of the group
    // run.
    qc->TimerSyncNessesaryDevicesTimer();
    EXPECT_EQ(devices->Synced, (QList<int>{0, 2, 0, 1, 2}));

    // A failed target: no "done" box.
    const int boxes = int(prompt.Shown.size());
    devices->Failing = {1};
    choose(qc->SyncMenu, QStringLiteral("FTP B"));
    EXPECT_EQ(devices->Synced.last(), 1);
    EXPECT_EQ(int(prompt.Shown.size()), boxes);
    EXPECT_TRUE(devices->Targets[1].SyncPending);
}

TEST_F(QualDevices, TheTreeSendMenuTheLevelHintAndTheStopButton)
{
    openQc({target("FTP North", TSyncPathType::sptFTPSyncFolderDB), target("Office", TSyncPathType::sptSyncFolderDB)});
    qclick(a1);
    // Emitted by hand, since the tree's send menu is filled when the popup is about to show; this
    // way no popup opens.
    emit qc->PopupMenuTree->aboutToShow();
    QStringList captions;
    for (QAction *action : qc->TreeSendMenu->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"FTP North", "Office"}));
    QStringList popup, advanced;
    for (QAction *action : qc->PopupMenuTree->actions()) {
        popup << action->text();
        if (action->menu() && action->text() == QLatin1String("Advanced Options"))
            for (QAction *sub : action->menu()->actions())
                advanced << sub->text();
    }
    EXPECT_EQ(popup.mid(0, 7), (QStringList{"Send inspection(s) to Smart Device", "Cancel Started Inspection", "Add Scheme", "Select Spaces",
                                           "Make Plans/Inspections", "Manual inspection", "Add Manual Inspection Results"}));
    EXPECT_TRUE(advanced.contains(QStringLiteral("Download Photos For Selected Inspection(s)"))) << advanced.join('|').toStdString();
    EXPECT_TRUE(qc->TreeSendMenu->menuAction()->isEnabled());
    choose(qc->TreeSendMenu, QStringLiteral("Office"));
    EXPECT_EQ(devices->Sent, QList<TInspection *>{a1});
    EXPECT_EQ(qc->acToDevice->toolTip(), QStringLiteral("Send inspection(s) to Smart Device"));

    s2->SetLevel1To5Inspection(true);
    // The hint is worked out when the selection changes, so another inspection is clicked after
    // the scheme has been altered.
    qclick(a3);
    EXPECT_EQ(qc->acToDevice->toolTip(),
              QStringLiteral("Can't send to Smart Device due to choise of \"Level 1 to 5 inspection\" on inspection scheme."));

    // The stop button ends the evaluation after the customer in hand.
    devices->Evaluating = [this] { qc->btnStopEvaluation->click(); };
    qc->acStartEvaluationOfInspectionFiles->trigger();
    qc->TimerSyncroTimer();
    EXPECT_EQ(devices->Evaluated, QList<TSamplingSchemeList *>{c1->GetSamplingSchemeList()});
}

TEST_F(QualDevices, MissingFilesAreFoundInTheirTargetsFolderWhenTheWindowShows)
{
    const QString moved = dir.filePath(QStringLiteral("moved"));
    QDir().mkpath(moved);
    // The temporary closes the file at the end of the statement and leaves an empty I3.dat in the
    // folder.
    QFile(moved + QStringLiteral("/I3.dat")).open(QIODevice::WriteOnly);
    late->SetSyncReferenceName(QStringLiteral("FTP North"));
    // The old folder does not exist, but the last part of the path matches the file in the
    // target's folder, and that is enough to find it.
    late->SetFileNamez(QStringLiteral("C:\\Old Place\\I3.dat"));
    a2->SetSyncReferenceName(QStringLiteral("FTP North"));
    a2->SetFileNamez(dir.filePath(QStringLiteral("elsewhere/A2.dat")));
    // The window is built here and not with openQc(), because the folder entry must be in the
    // manager before the window shows and looks for the files.
    qc = std::make_unique<TfrQualControlManagement>();
    customers = {c1, c2};
    qc->SetCustomers(&customers);
    auto made = std::make_unique<TRecordingDevices>();
    made->Targets = {target("FTP North", TSyncPathType::sptFTPSyncFolderDB)};
    made->Folders.insert(QStringLiteral("FTP North"), moved);
    qc->SetDeviceManager(std::move(made));
    qc->show();
    EXPECT_EQ(late->GetFileNamez(), moved + QStringLiteral("/I3.dat"));
    EXPECT_EQ(a2->GetFileNamez(), dir.filePath(QStringLiteral("elsewhere/A2.dat"))) << "not in the folder either";
}

TEST_F(QualDevices, TheAdministrationIsFollowedByMenusOfTheTargetsAsTheyAreNow)
{
    openQc();
    int shown = 0;
    qc->ShowDeviceAdministration = [&shown] { ++shown; };
    // The window gets its new manager from this maker once the administration closes, and devices
    // no longer stands for the one in use.
    quality::SetHandPCManegerMaker([](QWidget *) {
        auto fresh = std::make_unique<TRecordingDevices>();
        fresh->Targets = {target("Added", TSyncPathType::sptSyncFolderDB), target("FTP North", TSyncPathType::sptFTPSyncFolderDB)};
        return fresh;
    });
    // The maker is global, so it is cleared on every way out, including an early return from the
    // ASSERT below.
    const auto reset = qScopeGuard([] { quality::SetHandPCManegerMaker({}); });
    ASSERT_TRUE(qc->acAdministrateSyncFolders->isEnabled());
    qc->acAdministrateSyncFolders->trigger();
    EXPECT_EQ(shown, 1);
    for (QMenu *menu : {qc->SendMenu, qc->CustomerInfoMenu, qc->SyncMenu})
        EXPECT_NE(entry(menu, QStringLiteral("Added")), nullptr) << menu->objectName().toStdString();
}

TEST_F(QualDevices, ReadOnlyUsersCannotStartCancelOrReopen)
{
    // Set before the window opens, so that it starts with the lower rights.
    rights->SetLevel(1);
    openQc();
    late->SetInspected(true);
    qclick(late);
    EXPECT_FALSE(qc->ActionUndoInspect->isEnabled());
    EXPECT_FALSE(qc->acToDevice->isEnabled());
    qclick(early);
    early->SetInspected(true);
    // The state was changed after the click, so the actions are refreshed by hand; otherwise they
    // would still reflect the inspection before it was inspected.
    qc->UpdateInspectionActions();
    EXPECT_FALSE(qc->acReOpenEndedInspection->isEnabled());
    EXPECT_FALSE(qc->acReOpenEndedInspectionFile->isEnabled());
    EXPECT_FALSE(qc->acAdministrateSyncFolders->isEnabled());
    EXPECT_FALSE(qc->acImportCustomerChanges->isEnabled());
}

} // namespace
} // namespace kv
