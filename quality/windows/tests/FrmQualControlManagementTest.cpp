// The quality-control window offscreen over the two fixture customers stored on SQLite: the entry
// points, modal and modeless and through the built module, the decorated inspection nodes, the
// stored date options, the counted timer pause, the delayed hiding of nodes outside the filter,
// the tree's keys and expand/collapse action, the close reminder and the pages by selection.

#include "quality/windows/tests/QualityWindowFixture.h"

#include "quality/windows/DateGrid.h"
#include "quality/windows/FrameDate.h"
#include "quality/windows/FrameScheme.h"
#include "quality/windows/FrmQualControlManagement.h"
#include "quality/windows/HandPCDoor.h"
#include "quality/windows/InspectionOutsideFilterTimer.h"
#include "quality/windows/QualityEntryPoints.h"
#include "quality/windows/TreeNodes.h"

#include "domain/core/DomainExceptions.h"
#include "domain/core/ProcessVariables.h"
#include "persistence/libraries/QualityInterface.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTimer>

#include <stdexcept>

namespace kv::test {
namespace {

using quality::TfrQualControlManagement;

// Closes the shown quality-control window as soon as the event loop runs.
void closeWhenShown()
{
    // The zero timer is queued before a modal call and fires inside that call's own event loop,
    // since the caller is blocked until the window closes. The visibility check skips windows that
    // exist but are not shown.
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frQualControlManagement") && w->isVisible())
                w->close();
    });
}

// Each test opens its window through openQc() or openActive(), which keep it in qc. Customers,
// schemes, plans and inspections come from the base fixture and outlive the window, because this
// destructor runs before the base's.
class QualControlWindow : public TQualityWindowFixture {
protected:
    ~QualControlWindow() override
    {
        // The window goes first, while the prompt port it might use is still set. The port is
        // cleared here because prompt is a member and dies right after this body; the maker is
        // reset so that a throwing one does not reach the next test.
        qc.reset();
        quality::SetQualityWindowMaker({});
        SetPromptPort(nullptr);
    }
    TfrQualControlManagement &openQc()
    {
        // make_unique builds the new window before the assignment destroys an old one. A test that
        // reopens must therefore call qc.reset() first if the old window's settings are to be
        // stored before the new one reads them.
        qc = std::make_unique<TfrQualControlManagement>();
        customers = {c1, c2};
        qc->SetCustomers(&customers);
        // Rows inside a collapsed branch have no visual rectangle, so the click helpers depend on
        // the tree being open.
        qc->ExpandAllNodes();
        qc->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(qc.get()));
        return *qc;
    }
    // Returns null once the object's node is gone, which is how the tests observe a removal. Nodes
    // are looked up anew after changes, since a kept item pointer could dangle.
    QTreeWidgetItem *qnode(const TBaseObject *Object) const { return qc->FindNode(Object); }
    // Clicks the object's node (on its caption, or on its expand mark) and lets queued updates run.
    void qclick(const TBaseObject *Object, Qt::KeyboardModifiers Modifier = Qt::NoModifier, bool OnMark = false)
    {
        QTreeWidgetItem *n = qnode(Object);
        // ASSERT_NE leaves just this helper; the calling test runs on.
        ASSERT_NE(n, nullptr);
        qc->TreeView->scrollToItem(n);
        const QRect row = qc->TreeView->visualItemRect(n);
        // The expand mark lies in the indentation strip left of the row's rectangle. With an
        // indentation of 20 and a row starting at 40, the mark is hit at x = 30 and the caption at
        // x = 80.
        const int x = OnMark ? row.left() - qc->TreeView->indentation() / 2 : row.left() + 40;
        // Mouse events must go to the viewport, because visualItemRect() answers in viewport
        // coordinates. The scrolling above has to come first, as it shifts those coordinates.
        QTest::mouseClick(qc->TreeView->viewport(), Qt::LeftButton, Modifier, QPoint(x, row.center().y()));
        QCoreApplication::processEvents();
    }
    // The window shown and active, so that clicks and keys move the focus.
    TfrQualControlManagement &openActive()
    {
        openQc();
        qc->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(qc.get()));
        return *qc;
    }
    quality::TFraScheme &schemePage() const
    {
        // The frame depends on the selected object, so it is fetched at each call; the cast gives
        // null when the current page is not the scheme page.
        auto *page = dynamic_cast<quality::TFraScheme *>(qc->GetCurrentFrame());
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Replaces the edit's text by typing, as a user does.
    static void retype(QLineEdit *Edit, const QString &Text)
    {
        // The click gives the edit focus, Ctrl+A selects the old text and the first typed
        // character replaces it. Real keys also emit textEdited, which setText() would not.
        QTest::mouseClick(Edit, Qt::LeftButton);
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit, Text);
        QCoreApplication::processEvents();
    }
    static int stateImage(const QTreeWidgetItem *Node) { return Node->data(0, quality::nrStateIndex).toInt(); }

    TScriptedPrompt prompt;
    std::unique_ptr<TfrQualControlManagement> qc;
};

// The modal call returns null after closing, the modeless one returns the open window, and a maker
// that throws ends in a prompt and a null result instead of an exception.
TEST_F(QualControlWindow, EntryPointShowsModalOrModelessAndReportsFailures)
{
    customers = {c1, c2};
    // Must be queued before the call below, which blocks until the window is closed.
    closeWhenShown();
    EXPECT_EQ(quality::ExecuteQualityControl(&customers, true), nullptr);
    // topLevelWidgets() lists hidden windows too, so finding none proves that the window was
    // destroyed and not merely closed.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QLatin1String("frQualControlManagement")) << "the modal window is freed";

    QWidget *shown = quality::ExecuteQualityControl(&customers, false);
    ASSERT_NE(shown, nullptr);
    // The modeless window is still alive when the call returns; qc takes it over so that it is
    // destroyed even if a later check fails.
    qc.reset(static_cast<TfrQualControlManagement *>(shown));
    EXPECT_TRUE(qc->isVisible());
    EXPECT_EQ(qc->windowTitle(), QStringLiteral("Quality Control Management"));
    EXPECT_EQ(qc->TreeView->topLevelItemCount(), 2);
    qc->close();
    EXPECT_FALSE(qc->isVisible());
    qc.reset();

    SetPromptPort(&prompt);
    // An EZVRException has its own message shown under "Error!". Other exceptions get a fixed text
    // under "Error", so "outside" does not appear in the second prompt.
    quality::SetQualityWindowMaker([]() -> TfrQualControlManagement * { throw EZVRException(QStringLiteral("No customers today")); });
    EXPECT_EQ(quality::ExecuteQualityControl(&customers, false), nullptr);
    quality::SetQualityWindowMaker([]() -> TfrQualControlManagement * { throw std::runtime_error("outside"); });
    // The maker throws before a window exists, so this modal call returns without
    // closeWhenShown().
    EXPECT_EQ(quality::ExecuteQualityControl(&customers, true), nullptr);
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Error!"));
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("No customers today"));
    EXPECT_EQ(prompt.Shown[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(prompt.Shown[1].Caption, QStringLiteral("Error"));
    EXPECT_EQ(prompt.Shown[1].Text, QStringLiteral("An error occurred while showing the Sampling view"));
}

TEST_F(QualControlWindow, TheHostsBindingOpensTheWindowFromTheBuiltModule)
{
    TObjectPointers list{c1, c2};
    // The start value -1 tells a window that never appeared from one that opened with an empty
    // tree, which would give 0.
    int seenCustomers = -1;
    // The local is captured by reference, which holds because the call below runs the event loop
    // itself and returns after the window is closed.
    QTimer::singleShot(0, [&seenCustomers] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<TfrQualControlManagement *>(w); window && window->isVisible()) {
                seenCustomers = window->TreeView->topLevelItemCount();
                window->close();
            }
    });
    TQualityInterface::GetReference().QualityControlManagementShowCustomerList(list);
    EXPECT_EQ(seenCustomers, 2);
    EXPECT_EQ(list.size(), 2u) << "the host's list is left as it was";
}

// Column 1 holds the status, column 2 the target, and the state image index sits in column 0 under
// its own data role. The marks are set before the window opens, so this checks the first build of
// the tree.
TEST_F(QualControlWindow, InspectionNodesShowStateSendToAndMarks)
{
    middle->SetSampleState(TInspectionState::sSendToManualInput);
    middle->SetSyncReferenceName(QStringLiteral("Tablet 7"));
    late->SetSyncReferenceName(QStringLiteral("FTP North"));
    // early gets a target name as well, yet its row is expected to show none: an accepted
    // inspection leaves the column empty.
    early->SetSyncReferenceName(QStringLiteral("Tablet 7"));
    early->SetBeenExportedToCSV(true);
    early->SetBeenPrintedResult(true);
    middle->SetBeenExportedToCSV(true);
    late->SetBeenPrintedBeforeInspection(true);
    flush();
    openQc();
    // Customer → scheme → plan → inspection.
    ASSERT_NE(qnode(early), nullptr);
    EXPECT_EQ(qnode(early)->parent(), qnode(p1b));
    EXPECT_EQ(qnode(p1b)->parent(), qnode(s1));
    EXPECT_EQ(qnode(s1)->parent(), qnode(c1));
    struct TRow {
        TInspection *Inspection;
        const char *Status, *SendTo;
        int State;
    };
    // The image follows the marks: middle, exported, gives 7; late, printed before inspection,
    // gives 5; early, exported and with its result printed, gives 9.
    for (const TRow &r : {TRow{middle, "Manual Input", "Tablet 7", 7}, TRow{late, "Send to Device Server", "FTP North", 5},
                          TRow{early, "Accepted", "", 9}}) {
        SCOPED_TRACE(r.Status);
        EXPECT_EQ(qnode(r.Inspection)->text(1), QLatin1String(r.Status));
        EXPECT_EQ(qnode(r.Inspection)->text(2), QLatin1String(r.SendTo));
        EXPECT_EQ(stateImage(qnode(r.Inspection)), r.State);
    }
    // Printing marks follow at the next refresh tick.
    early->SetBeenPrintedResult(false);
    flush();
    // The tick is called directly instead of waiting for the interval. Without the printed mark
    // early drops from 9 to 7, the same image as the exported middle.
    qc->TimerIntervalStateChangeTimer();
    EXPECT_EQ(stateImage(qnode(early)), 7);
}

TEST_F(QualControlWindow, DateOptionsFirstUseAndStoredValues)
{
    openQc();
    EXPECT_TRUE(qc->ActionSameDates->isChecked());
    EXPECT_FALSE(qc->ActionRandom->isChecked());
    EXPECT_FALSE(qc->ActionNoInspections->isChecked());
    EXPECT_EQ(qc->GetDateOptions(), quality::TDateOptions{quality::TDateOption::doSameDates});
    // Destroying the window before the registry is touched keeps a late save from overwriting the
    // values written below.
    qc.reset();
    {
        // "Random" without "SameDates" is not read.
        TRegistry reg;
        // The key is opened without creating it, so it must already exist at this point.
        ASSERT_TRUE(reg.OpenKey(TFormBase::SettingsRoot() + QStringLiteral("\\frQualControlManagement"), false));
        reg.DeleteValue(QStringLiteral("SameDates"));
        reg.WriteBool(QStringLiteral("Random"), true);
    }
    openQc();
    EXPECT_FALSE(qc->ActionRandom->isChecked());
    EXPECT_EQ(qc->GetDateOptions(), quality::TDateOptions{quality::TDateOption::doSameDates});
    // Both actions toggle independently: from same dates alone, the first trigger adds random and
    // the second takes same dates away, leaving random alone.
    qc->ActionRandom->trigger();
    qc->ActionSameDates->trigger();
    EXPECT_EQ(qc->GetDateOptions(), quality::TDateOptions{quality::TDateOption::doRandomDates});
    qc.reset();
    openQc();
    EXPECT_TRUE(qc->ActionRandom->isChecked());
    EXPECT_FALSE(qc->ActionSameDates->isChecked());
    EXPECT_EQ(qc->GetDateOptions(), quality::TDateOptions{quality::TDateOption::doRandomDates});
}

// Pauses are counted: two pauses and one resume leave one outstanding, so both timers stay off
// until the second resume restarts them.
TEST_F(QualControlWindow, NestedPausesKeepTheTimersOffUntilTheLastResume)
{
    openQc();
    // Started by hand so that both timers are known to run before the pause; otherwise the final
    // check could not tell a restart from a timer that was never on.
    qc->TimerSyncro->start();
    ASSERT_TRUE(qc->TimerIntervalStateChange->isActive());
    qc->PauseTimers();
    qc->PauseTimers();
    qc->ResumeTimers();
    EXPECT_TRUE(qc->TimersPaused());
    EXPECT_FALSE(qc->TimerSyncro->isActive());
    EXPECT_FALSE(qc->TimerIntervalStateChange->isActive());
    qc->ResumeTimers();
    EXPECT_FALSE(qc->TimersPaused());
    EXPECT_TRUE(qc->TimerSyncro->isActive());
    EXPECT_TRUE(qc->TimerIntervalStateChange->isActive());
}

TEST_F(QualControlWindow, NodesOutsideTheFilterGreyThenGo)
{
    openQc();
    // Shrinks each second of the hiding delay to 4 ms, so that the removal falls well inside the
    // 2000 ms wait below.
    qc->HideTimers().MillisecondsPerSecond = 4;
    qc->Filter.SetHideOutOfFilterScope(true);
    qc->Filter.SetHideExportedToCSV(true);
    qc->Filter.SetFiltersActive(true);
    ASSERT_NE(qnode(middle), nullptr);
    ASSERT_NE(qnode(late), nullptr);
    // The colour is taken before the change, so the test needs no fixed value for the normal or
    // the grey one.
    const QColor normal = qnode(middle)->foreground(0).color();
    middle->SetBeenExportedToCSV(true);
    late->SetBeenExportedToCSV(true);
    flush();
    // The node must still be there after the flush: leaving the filter greys it and starts a
    // timer, and the removal comes when that timer ends.
    ASSERT_NE(qnode(middle), nullptr);
    EXPECT_NE(qnode(middle)->foreground(0).color(), normal);
    EXPECT_EQ(qc->HideTimers().Count(), 2);
    // Decorated again: the first timer stays.
    qc->TimerIntervalStateChangeTimer();
    EXPECT_EQ(qc->HideTimers().Count(), 2);
    // The inspection goes before its delay is over: its timer with it.
    qc->RemoveNode(late);
    EXPECT_EQ(qc->HideTimers().IndexOf(late), -1);
    EXPECT_EQ(qc->HideTimers().Count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return qnode(middle) == nullptr; }, 2000));
    EXPECT_EQ(qc->HideTimers().Count(), 0);
    // early was not marked as exported here, so the filter leaves it alone.
    EXPECT_NE(qnode(early), nullptr);
}

TEST_F(QualControlWindow, HideTimerListPausesAndKeepsTheFirstDelay)
{
    std::vector<TInspection *> removed;
    // The list runs without a window: the callback merely records which inspections it was asked
    // to remove, and in what order.
    quality::TInspectionOutsideFilterTimerList list([&removed](TInspection *I) { removed.push_back(I); });
    list.MillisecondsPerSecond = 5;
    // At 5 ms per second the first delay is 20 ms. The second start, which would mean 2000 ms, is
    // ignored because early already has a timer.
    list.StartTimer(early, 4);
    list.StartTimer(early, 400);
    EXPECT_EQ(list.Count(), 1);
    list.SetPaused(true);
    list.StartTimer(late, 1);
    list.CancelTimer(early);
    EXPECT_EQ(list.Count(), 1) << "starting and cancelling do nothing while paused";
    // 60 ms is three times early's delay, so an empty result shows that the pause holds the timer
    // back.
    QTest::qWait(60);
    EXPECT_TRUE(removed.empty());
    list.SetPaused(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !removed.empty(); }, 2000));
    // early comes once and late not at all: the cancel and the start made during the pause were
    // dropped, not postponed.
    EXPECT_EQ(removed, std::vector<TInspection *>{early});
    list.StartTimer(late, 100);
    // middle has no timer, so cancelling it changes nothing. ClearAll then drops late without
    // reporting it, and removed stays at one entry.
    list.CancelTimer(middle);
    list.ClearAll();
    QTest::qWait(20);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(QualControlWindow, TreeKeysAndExpandCollapse)
{
    openQc();
    qc->TreeView->setFocus();
    qc->TreeView->setCurrentItem(qnode(c1));
    ASSERT_TRUE(qnode(p1b)->isExpanded());
    // Ctrl and Shift together match neither shortcut, so the branch stays open.
    QTest::keyClick(qc->TreeView, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(qnode(c1)->isExpanded()) << "exactly Ctrl or exactly Alt";
    QTest::keyClick(qc->TreeView, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_FALSE(qnode(c1)->isExpanded());
    // The nested nodes keep their own expanded flag even when hidden under a closed parent, so
    // these checks show that the whole branch was collapsed, not just its top.
    EXPECT_FALSE(qnode(s1)->isExpanded());
    EXPECT_FALSE(qnode(p1b)->isExpanded());
    QTest::keyClick(qc->TreeView, Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(qnode(p1b)->isExpanded());

    // s1 fully open collapses; c1 open with a collapsed child that has children opens fully.
    qnode(s2)->setExpanded(true);
    qnode(c1)->setExpanded(true);
    qc->TreeView->clearSelection();
    // setSelected() does not move the current item, so the action is seen to work on the selection
    // rather than on the current node.
    qnode(s1)->setSelected(true);
    qc->acExpandCollapseAutomatic->trigger();
    EXPECT_FALSE(qnode(s1)->isExpanded());
    EXPECT_FALSE(qnode(p1b)->isExpanded());
    qc->TreeView->clearSelection();
    qnode(c1)->setSelected(true);
    // c1 is itself open here, but s1 below it is closed and has children, so the same action
    // expands this time instead of collapsing.
    qc->acExpandCollapseAutomatic->trigger();
    EXPECT_TRUE(qnode(s1)->isExpanded());
    EXPECT_TRUE(qnode(p1b)->isExpanded());
}

// A device manager whose FTP targets wait for a transfer.
class TPendingDevices : public quality::IHandPCManeger {
public:
    bool RewriteInspectionFile(TInspection *, const QString &) override { return false; }
    QStringList TargetNames() const override { return {QStringLiteral("Tablet 7"), QStringLiteral("FTP North")}; }
    bool AnySyncPending() const override { return Pending; }
    bool Pending = true;
};

TEST_F(QualControlWindow, AWaitingTransferRefusesTheFirstCloseOnly)
{
    openQc();
    qc->SetDeviceManager(std::make_unique<TPendingDevices>());
    // The two entries come from TargetNames() of the manager just handed over.
    EXPECT_EQ(qc->cbDevices->count(), 2);
    qc->close();
    EXPECT_TRUE(qc->isVisible()) << "the first close is refused";
    EXPECT_TRUE(qc->FClosing);
    // The refused close uses up the reminder, which is why the second close succeeds although
    // Pending is still true.
    EXPECT_FALSE(qc->FRemindSyncOnClose);
    qc->close();
    EXPECT_FALSE(qc->isVisible());

    // Without a waiting transfer the window closes at once.
    qc.reset();
    openQc();
    auto idle = std::make_unique<TPendingDevices>();
    // Set before the move, since the window owns the manager afterwards and idle is empty.
    idle->Pending = false;
    qc->SetDeviceManager(std::move(idle));
    qc->close();
    EXPECT_FALSE(qc->isVisible());
}

TEST_F(QualControlWindow, PagesFollowTheSelectedObject)
{
    early->SetInspected(true);
    flush();
    openQc();
    using W = TfrQualControlManagement;
    struct TCase {
        const TBaseObject *Object;
        bool Calender, Details;
    };
    // Schemes and plans bring the calendar, the inspected early brings the result details, and a
    // customer or the uninspected middle brings neither.
    for (const TCase &c : {TCase{s1, true, false}, TCase{p1b, true, false}, TCase{early, false, true}, TCase{middle, false, false},
                           TCase{c1, false, false}}) {
        SCOPED_TRACE(c.Object->GetText().toStdString());
        QTreeWidgetItem *n = qnode(c.Object);
        qc->TreeView->scrollToItem(n);
        const QRect row = qc->TreeView->visualItemRect(n);
        QTest::mouseClick(qc->TreeView->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 40, row.center().y()));
        EXPECT_EQ(qc->PageControl->isTabVisible(W::pgCalender), c.Calender);
        EXPECT_EQ(qc->PageControl->isTabVisible(W::pgResultDetails), c.Details);
    }
}

TEST_F(QualControlWindow, TheTreeRefusesToMoveOrCloseWhileThePageKeepsItsEdits)
{
    s1->SetINSTA800Inspection(true);
    flush();
    openActive();
    qclick(s1);
    ASSERT_EQ(qc->TreeView->currentItem()->text(0), qnode(s1)->text(0));
    // An amount of 0 is refused by the scheme page's OK: the edits stay, and so does the tree.
    retype(schemePage().edtInspectCount, QStringLiteral("0"));
    // Visible buttons are the sign that the page holds edits not yet accepted.
    ASSERT_TRUE(schemePage().PanelButtons->isVisible());
    qclick(p1b);
    EXPECT_EQ(qc->TreeView->currentItem(), qnode(s1)) << "the selection stays";
    EXPECT_TRUE(schemePage().PanelButtons->isVisible());
    EXPECT_EQ(schemePage().edtInspectCount->text(), QStringLiteral("0"));
    qclick(c1, Qt::NoModifier, true);
    EXPECT_TRUE(qnode(c1)->isExpanded()) << "the customer's branch stays open";
    // Typing left the focus in the edit; without this the keys below would not test the tree.
    // Left, Ctrl+Left and Minus would close a branch and Down would move the selection, and none
    // may happen while the page's edits are refused.
    qc->TreeView->setFocus();
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Left, Qt::KeyboardModifiers{}}, {Qt::Key_Left, Qt::ControlModifier},
                                         {Qt::Key_Down, Qt::KeyboardModifiers{}}, {Qt::Key_Minus, Qt::KeyboardModifiers{}}})
        QTest::keyClick(qc->TreeView, key, modifiers);
    EXPECT_TRUE(qnode(s1)->isExpanded());
    EXPECT_EQ(qc->TreeView->currentItem(), qnode(s1));
    qc->acExpandCollapseAutomatic->trigger();
    EXPECT_TRUE(qnode(s1)->isExpanded()) << "Expand/Collapse closes nothing either";

    // With an amount the page accepts, its OK goes through first and the tree moves on.
    retype(schemePage().edtInspectCount, QStringLiteral("4"));
    qclick(p1b);
    EXPECT_EQ(qc->TreeView->currentItem(), qnode(p1b));
    // The new amount has reached the scheme itself, so the edits were applied on leaving the page
    // and not thrown away.
    EXPECT_EQ(s1->GetInspectCount(), 4);
    // Without pending edits a click on the mark closes the branch at once.
    qclick(c1, Qt::NoModifier, true);
    EXPECT_FALSE(qnode(c1)->isExpanded());
}

TEST_F(QualControlWindow, EditActionsFollowFocusSelectionAndDistribution)
{
    TRecordingClipboard clipboard;
    clipboard.Stored = QStringLiteral("Pasted text");
    SetClipboardPort(&clipboard);
    // Declared after clipboard, so it runs before clipboard is destroyed and the port does not
    // keep a pointer to a dead object.
    const auto restore = OnScopeExit([] { SetClipboardPort(nullptr); });
    openActive();
    struct TCase {
        const TBaseObject *Clicked;
        bool Delete;
    };
    // late is out on a device: its plan and scheme keep their branches; customers are never deleted here.
    for (const TCase &c : {TCase{s2, true}, TCase{p0, true}, TCase{early, true}, TCase{late, false}, TCase{p1b, false},
                           TCase{s1, false}, TCase{c1, false}}) {
        SCOPED_TRACE(c.Clicked->GetText().toStdString());
        qclick(c.Clicked);
        EXPECT_EQ(qc->EditDelete->isEnabled(), c.Delete);
        EXPECT_FALSE(qc->EditCut->isEnabled());
        EXPECT_FALSE(qc->EditCopy->isEnabled());
        EXPECT_FALSE(qc->EditPaste->isEnabled()) << "nothing is pasted into the tree";
    }
    qclick(p0);
    // Ctrl adds c2 to the selected p0. p0 alone can be deleted, as the table above shows, so it is
    // the customer that turns the action off.
    qclick(c2, Qt::ControlModifier);
    EXPECT_FALSE(qc->EditDelete->isEnabled()) << "a customer among the selection";

    // In a page's edit: cut and copy with selected text, paste with text on the clipboard, no delete.
    qclick(s2);
    QLineEdit *name = schemePage().edtName;
    QTest::mouseClick(name, Qt::LeftButton);
    // End puts the cursor behind the text and clears a selection, so cut is off while paste
    // depends just on the clipboard text.
    QTest::keyClick(name, Qt::Key_End);
    QCoreApplication::processEvents();
    EXPECT_FALSE(qc->EditCut->isEnabled());
    EXPECT_FALSE(qc->EditDelete->isEnabled());
    EXPECT_TRUE(qc->EditPaste->isEnabled());
    // Shift+Home from the end selects the complete name, which the copy below then yields as
    // "Kitchens".
    QTest::keyClick(name, Qt::Key_Home, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(qc->EditCut->isEnabled());
    EXPECT_TRUE(qc->EditCopy->isEnabled());
    qc->EditCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Kitchens"));
    // The paste state is read from the recording port, not from the Qt clipboard that has just
    // received "Kitchens"; emptying the port is enough to turn paste off.
    clipboard.Stored.clear();
    QTest::keyClick(name, Qt::Key_End);
    QCoreApplication::processEvents();
    EXPECT_FALSE(qc->EditPaste->isEnabled()) << "nothing to paste";
}

TEST_F(QualControlWindow, WithoutTheWriteRightNothingIsDeleted)
{
    // Set before the window opens. s2 and p0 are deletable in the test above with the fixture's
    // usual level, so the level is what disables the action here.
    rights->SetLevel(1);
    openActive();
    for (const TBaseObject *deletable : {static_cast<const TBaseObject *>(s2), static_cast<const TBaseObject *>(p0)}) {
        qclick(deletable);
        EXPECT_FALSE(qc->EditDelete->isEnabled());
        EXPECT_FALSE(qc->EditCut->isEnabled());
    }
}

TEST_F(QualControlWindow, DeleteOnTheTreeGoesThroughTheDomainDoor)
{
    SetPromptPort(&prompt);
    prompt.DefaultResult = TModalResult::mrYes;
    openActive();
    // The click also puts the focus on the tree, where the Delete key is sent.
    qclick(s2);
    ASSERT_TRUE(qc->EditDelete->isEnabled());
    QTest::keyClick(qc->TreeView, Qt::Key_Delete);
    // The node may disappear after the key event has returned, so its removal is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return qnode(s2) == nullptr; }, 2000));
    EXPECT_EQ(prompt.Shown.size(), 1u) << "asked first: the user's setting does not skip the question";
    EXPECT_NE(qnode(s1), nullptr);
}

TEST_F(QualControlWindow, DeleteOnTheCalendarRemovesTheDaysNotStartedInspection)
{
    // The scheme's period from 45990 to 46040 covers both days clicked below, 46000 with early and
    // 46010 with middle.
    s1->SetInspectStart(45990);
    s1->SetInspectStop(46040);
    flush();
    openActive();
    qclick(p1b);
    qc->PageControl->setCurrentIndex(TfrQualControlManagement::pgCalender);
    quality::TDateGrid &grid = *qc->FraDate->DateGrid;
    const auto clickDay = [&grid](TDateTime Day) {
        int col = 0, row = 0;
        // FindDateCell() fills column then row, while index() takes row then column.
        grid.FindDateCell(Day, col, row);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, col)).center());
        QCoreApplication::processEvents();
    };
    clickDay(46000);
    // With the focus on the grid, Delete concerns the inspection of the chosen day. The plan p1b
    // is still selected in the tree and must not be deleted in its place.
    ASSERT_TRUE(grid.hasFocus());
    EXPECT_FALSE(qc->EditDelete->isEnabled()) << "the accepted inspection stays";
    clickDay(46010);
    ASSERT_TRUE(qc->EditDelete->isEnabled());
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(qnode(middle), nullptr);
    EXPECT_NE(qnode(early), nullptr);
    EXPECT_NE(qnode(p1b), nullptr) << "the plan itself stays";
}

TEST_F(QualControlWindow, TheEvaluationTimerWaitsLongerOnAServerDatabase)
{
    // The connection type is global, so it is put back at the end for the tests that follow.
    const TConnectionType before = CurrConnectionType;
    for (const auto &[type, interval] : {std::pair{TConnectionType::ctParadox, 5000}, {TConnectionType::ctSQLServer, 15000}}) {
        // Set before the window is created, so that each window finds its type from the start:
        // 5000 ms for Paradox, 15000 ms for SQL Server.
        CurrConnectionType = type;
        openQc();
        // repaint() paints at once instead of queuing, so the timer is examined after the window
        // has been painted.
        qc->repaint();
        EXPECT_EQ(qc->TimerSyncro->interval(), interval);
        EXPECT_TRUE(qc->TimerSyncro->isActive());
        qc.reset();
    }
    CurrConnectionType = before;
}

} // namespace
} // namespace kv::test
