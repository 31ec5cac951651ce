// The quality-control window's actions that move inspections between their states by hand:
// starting for manual inspection, entering results, cancelling started inspections (their files
// withdrawn from the targets), reopening ended ones, and the developer functions on an
// inspection's file. Every data-changing action needs the write right of the quality area.
#include "quality/windows/FrmQualControlManagement.h"

#include "quality/windows/FrmLevelResult.h"
#include "quality/windows/FrmSampleResult.h"
#include "quality/windows/HandPCDoor.h"
#include "quality/windows/InspectionOutsideFilterTimer.h"

#include "domain/helpers/ShellHelpers.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTreeWidget>

namespace kv::quality {

namespace {

// WindowShortcut makes the keys work while any widget of the same window has the focus, so the
// tree itself need not hold it.
QAction *inspectionAction(QObject *Owner, const char *Name, const QString &Caption, const QKeySequence &Keys = {})
{
    QAction *action = MakeWindowAction(Owner, Name, Caption, Keys);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

// Awaiting results counts as ended here along with the accepted and rejected states. The two
// reopening handlers and the focus test in UpdateInspectionActions share this list, so a state
// added here becomes reopenable in both ways at once.
bool ended(TInspectionState State)
{
    return State == TInspectionState::sAccepted || State == TInspectionState::sRejected ||
           State == TInspectionState::sAwaitingResults || State == TInspectionState::sAcceptedWithoutInspection;
}

// Anything but Yes counts as a refusal, including Cancel, No, Abort and closing the box.
bool confirmed(const QString &Text, TMsgDlgType Type, TMsgDlgButtons Buttons)
{
    return MessageDlg(Text, Type, Buttons) == TModalResult::mrYes;
}

} // namespace

void TfrQualControlManagement::buildInspectionActions()
{
    ActionManual = inspectionAction(this, "ActionManual", QStringLiteral("Manual inspection"), QKeySequence(Qt::CTRL | Qt::Key_M));
    ActionAddResult = inspectionAction(this, "ActionAddResult", QStringLiteral("Add Manual Inspection Results"));
    ActionUndoInspect =
        inspectionAction(this, "ActionUndoInspect", QStringLiteral("Cancel Started Inspection"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    acReOpenEndedInspection = inspectionAction(this, "acReOpenEndedInspection", QStringLiteral("Reopen Ended Inspection (Manual Input)"));
    acReOpenEndedInspectionFile = inspectionAction(this, "acReOpenEndedInspectionFile",
                                                   QStringLiteral("Reopen Ended Inspection For Updated Inspection File (Tulm File)"));
    acChangeInspectionFilePlacement =
        inspectionAction(this, "acChangeInspectionFilePlacement", QStringLiteral("Change Inspection File Placement"));
    acSpecialInputFileNameRef = inspectionAction(this, "acSpecialInputFileNameRef", QStringLiteral("acSpecialInputFileNameRef"));
    acRemakeInspectionFile = inspectionAction(this, "acRemakeInspectionFile", QStringLiteral("Remake Inspectionfile to C:\\"));
    // A QAction's shortcut works only once the action has been added to a widget. These two are
    // the ones created with keys, so they are the ones that are added.
    addActions({ActionManual, ActionUndoInspect});
    const std::pair<QAction *, void (TfrQualControlManagement::*)()> handlers[] = {
        {ActionManual, &TfrQualControlManagement::ActionManualExecute},
        {ActionAddResult, &TfrQualControlManagement::ActionAddResultExecute},
        {ActionUndoInspect, &TfrQualControlManagement::ActionUndoInspectExecute},
        {acReOpenEndedInspection, &TfrQualControlManagement::acReOpenEndedInspectionExecute},
        {acReOpenEndedInspectionFile, &TfrQualControlManagement::acReOpenEndedInspectionFileExecute},
        {acChangeInspectionFilePlacement, &TfrQualControlManagement::acChangeInspectionFilePlacementExecute},
        {acSpecialInputFileNameRef, &TfrQualControlManagement::acSpecialInputFileNameRefExecute},
        {acRemakeInspectionFile, &TfrQualControlManagement::acRemakeInspectionFileExecute}};
    // The handler is copied into the lambda because the table is a local array that is gone when
    // the action fires. Both updates follow the handler because it can change an inspection's
    // state without changing the selection, and the two connections below would not notice that.
    for (const auto &[action, handler] : handlers)
        connect(action, &QAction::triggered, this, [this, handler = handler] {
            (this->*handler)();
            UpdateInspectionActions();
            UpdateDeviceActions();
        });
    // Qt tracks the selection and the current item separately, and the enabled states depend on
    // both, so both signals are needed.
    connect(TreeView, &QTreeWidget::itemSelectionChanged, this, &TfrQualControlManagement::UpdateInspectionActions);
    connect(TreeView, &QTreeWidget::currentItemChanged, this, &TfrQualControlManagement::UpdateInspectionActions);
}

// Three views of the tree are combined here: the set of selected inspections, the focused node,
// and a selection of exactly one node. Each handler reads the same view as its enabled state, so
// changing one side means changing the other.
void TfrQualControlManagement::UpdateInspectionActions()
{
    // Calls that arrive before buildInspectionActions has run end here, as there is nothing to
    // enable yet.
    if (!ActionManual)
        return;
    const std::vector<TInspection *> selected = GetSelectedInspections();
    // One matching inspection is enough to set a flag. With one startable and one ended inspection
    // selected, startable is true and the manual action is offered; its handler then skips the
    // ended one.
    bool startable = false, nir = false, active = false;
    for (TInspection *inspection : selected) {
        startable = startable || inspection->CanBeStarted();
        nir = nir || inspection->NIRInspectionActivated();
        active = active || inspection->Status_IsActive();
    }
    QTreeWidgetItem *focusedNode = TreeView->currentItem();
    auto *focused = focusedNode ? dynamic_cast<TInspection *>(NodeObject(focusedNode)) : nullptr;
    const QList<QTreeWidgetItem *> nodes = TreeView->selectedItems();
    // Nodes are counted here, not inspections: an inspection selected together with a plan node
    // gives two nodes and therefore null.
    auto *single = nodes.size() == 1 ? dynamic_cast<TInspection *>(NodeObject(nodes.first())) : nullptr;
    const bool endedFocus = focused && focused->GetInspected() && ended(focused->GetSampleState());

    // A single inspection with NIR activated blocks the manual start for the whole selection.
    ActionManual->setEnabled(FWriteAccess && startable && !nir);
    // Results can be entered in just two states: sent to manual input, or reopened for it.
    ActionAddResult->setEnabled(FWriteAccess && single &&
                                (single->GetSampleState() == TInspectionState::sSendToManualInput ||
                                 single->GetSampleState() == TInspectionState::sReopenedForManualInput));
    ActionUndoInspect->setEnabled(FWriteAccess && focusedNode && active);
    // NIR blocks reopening for manual input, but not reopening for a new import of the file on the
    // next line.
    acReOpenEndedInspection->setEnabled(FWriteAccess && endedFocus && !nir);
    acReOpenEndedInspectionFile->setEnabled(FWriteAccess && endedFocus);
    acChangeInspectionFilePlacement->setEnabled(FWriteAccess && focused);
    acSpecialInputFileNameRef->setEnabled(FWriteAccess && focused);
    // Focus is not tested here; the handler itself returns when no inspection is focused or there
    // is no device manager.
    acRemakeInspectionFile->setEnabled(FWriteAccess);
}

void TfrQualControlManagement::ActionManualExecute()
{
    // The write right is tested first, so a user without it never sees the question.
    if (!FWriteAccess ||
        !confirmed(QStringLiteral("Are you sure that you want to start the selected inspection(s) for MANUAL inspection?"),
                   TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbCancel}))
        return;
    PauseTimers();
    const TBusyCursor busy;
    const std::vector<TInspection *> inspections = GetSelectedInspections();
    // The guard covers the early return below as well as an exception, so the timers cannot stay
    // paused. It is declared after the busy cursor and therefore runs before the cursor is
    // restored.
    const auto done = qScopeGuard([this] {
        SetStatus({});
        RefreshShownFrame();
        ResumeTimers();
    });
    SetStatus(QStringLiteral("Making the Inspection(s)..."));
    const QList<QTreeWidgetItem *> nodes = TreeView->selectedItems();
    // The first selected node decides for the whole batch: if it is not an inspection, or CheckAQL
    // refuses it, nothing is started.
    auto *first = nodes.isEmpty() ? nullptr : dynamic_cast<TInspection *>(NodeObject(nodes.first()));
    if (!first || !CheckAQL(first))
        return;
    const int count = int(inspections.size());
    for (int i = 0; i < count; ++i) {
        TInspection *inspection = inspections[size_t(i)];
        // Each inspection is tested again because the action is enabled as soon as one of them can
        // be started. The progress text counts positions in the selection: if the second of three
        // is skipped, it shows 1/3 and then 3/3.
        if (inspection->Status_StartedOrAssigned() || !inspection->CanBeStarted())
            continue;
        SetStatus(QStringLiteral("Making the Inspection(s)...") + QStringLiteral(" %1/%2").arg(i + 1).arg(count));
        inspection->MakeInspection(true);
        UpdateInspectionNode(inspection);
    }
}

void TfrQualControlManagement::ActionAddResultExecute()
{
    const QList<QTreeWidgetItem *> nodes = TreeView->selectedItems();
    auto *inspection = nodes.size() == 1 ? dynamic_cast<TInspection *>(NodeObject(nodes.first())) : nullptr;
    if (!FWriteAccess || !inspection)
        return;
    TSamplingScheme *scheme = inspection->SamplingScheme();
    // Schemes with level 1 to 5 inspection have their own result window. That branch leaves the
    // hide timers running, while the other pauses them for as long as its window is open.
    if (scheme && scheme->GetLevel1To5Inspection()) {
        ShowLevelResult(inspection);
    } else {
        HideTimers().SetPaused(true);
        // Locals are destroyed in reverse order, so the result window goes first, then the busy
        // cursor, and only then do the hide timers run again.
        const auto resume = qScopeGuard([this] {
            SetStatus({});
            HideTimers().SetPaused(false);
        });
        const TBusyCursor busy;
        SetStatus(QStringLiteral("Opening the Add Result window!"));
        TfrSampleResult result(this);
        // The entry window is filled from the inspection's sample levels, so a missing list and an
        // empty one both end in the error box instead of an empty window.
        if (!inspection->GetSampleLevelList() || inspection->GetSampleLevelList()->GetCount() == 0) {
            ShowErrorBox(QStringLiteral("There are no associated rooms to the inspection, repair the database!"));
        } else {
            result.SetInspection(inspection);
            // When ShowResultEntry is set, it receives the prepared window and takes the place of
            // the modal exec.
            if (ShowResultEntry)
                ShowResultEntry(result);
            else
                result.exec();
        }
    }
    // Node and page are refreshed after either kind of window, whether or not results were
    // entered, since the outcome is not reported back here.
    UpdateInspectionNode(inspection);
    RefreshShownFrame();
}

void TfrQualControlManagement::ActionUndoInspectExecute()
{
    if (!FWriteAccess)
        return;
    // Tiles in use block the cancellation unless FSyncingNecessary is set. With two tiles in use
    // and the flag false the user gets the message; with the flag true the method goes on to the
    // questions.
    if (FDeviceManager && FDeviceManager->DeviceTilesInUse() > 0 && !FSyncingNecessary) {
        MessageDlg(QStringLiteral("Cancellation of inspections, can't be done, when active synchronization is running.\r\n"
                                  "Please try again, when synchronization has finished."),
                   TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return;
    }
    // Both questions must be answered with Yes. The second is asked only after the first was
    // accepted, and nothing has been touched before that.
    if (!confirmed(QStringLiteral("Are you sure that you want to terminate the selected inspection(s),\r\n"
                                  "even though they could allready have been checked on a PDA, smartphone or manually?"),
                   TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbCancel}) ||
        !confirmed(QStringLiteral("Active inspections will be cancelled and removed from the device (when it's syncronized) !!!\r\n"
                                  "Are you REALLY sure?"),
                   TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbAbort}))
        return;
    // The busy count raised here must be lowered exactly once. The flag records that the normal
    // path has done so; otherwise the guard does it when an exception leaves the method.
    RaiseSyncBusy(1);
    bool lowered = false;
    PauseTimers();
    const std::vector<TInspection *> inspections = GetSelectedInspections();
    // Pending events are processed before the timers resume, so the cleared status and the
    // refreshed page are shown before timer work starts again.
    const auto done = qScopeGuard([this, &lowered] {
        if (!lowered)
            RaiseSyncBusy(-1);
        RefreshShownFrame();
        SetStatus({});
        QCoreApplication::processEvents();
        ResumeTimers();
    });
    SetStatus(QStringLiteral("Cancelling Inspection(s)... Handling Files..."));
    QCoreApplication::processEvents();
    // Files are withdrawn in one call for the whole selection before any undo, while the
    // inspections still carry the references that lead to their targets.
    if (FDeviceManager)
        FDeviceManager->WithdrawInspectionFiles(QList<TInspection *>(inspections.begin(), inspections.end()));
    const int count = int(inspections.size());
    for (int i = 0; i < count; ++i) {
        TInspection *inspection = inspections[size_t(i)];
        // The selection may mix active inspections with others; those that are not active keep
        // their state.
        if (!inspection->Status_IsActive())
            continue;
        SetStatus(QStringLiteral("Cancelling Inspection(s)...") + QStringLiteral(" %1/%2").arg(i + 1).arg(count));
        // The target is known only until the undo clears the reference.
        if (FDeviceManager)
            FDeviceManager->MarkSyncNeededFor(inspection->GetSyncReferenceName());
        inspection->UndoInspection(false);
        UpdateInspectionNode(inspection);
        // Events are processed after each undo so that the window keeps painting and the progress
        // text appears during a long run.
        QCoreApplication::processEvents();
        RefreshShownFrame();
    }
    // This has to follow the loop, so that it judges the customer files by the state that all the
    // undos have left behind.
    WithdrawUnusedCustomerFiles();
    // The count is lowered before the timer starts, so this method no longer holds the busy state
    // when the synchronization timer fires. Setting the flag keeps the guard from lowering it a
    // second time.
    RaiseSyncBusy(-1);
    lowered = true;
    TimerSyncNessesaryDevices->start();
}

void TfrQualControlManagement::acReOpenEndedInspectionExecute()
{
    QTreeWidgetItem *node = TreeView->currentItem();
    auto *inspection = node ? dynamic_cast<TInspection *>(NodeObject(node)) : nullptr;
    // The state is tested again here rather than relying on the enabled action, and it is the
    // focused node that counts, even if other nodes are selected.
    if (!FWriteAccess || !inspection || !ended(inspection->GetSampleState()))
        return;
    if (!confirmed(QStringLiteral("Are you sure that you want to reopen the selected inspection for manual input?"), TMsgDlgType::mtWarning,
                   {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbCancel}) ||
        !confirmed(QStringLiteral("We are changing the inspection for MANUAL INPUT?"), TMsgDlgType::mtWarning,
                   {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbCancel}))
        return;
    inspection->ReopenInspectionForManualInput();
    UpdateInspectionNode(inspection);
    RefreshShownFrame();
}

void TfrQualControlManagement::acReOpenEndedInspectionFileExecute()
{
    QTreeWidgetItem *node = TreeView->currentItem();
    auto *inspection = node ? dynamic_cast<TInspection *>(NodeObject(node)) : nullptr;
    if (!FWriteAccess || !inspection || !ended(inspection->GetSampleState()))
        return;
    if (!confirmed(QStringLiteral("Reopening an inspection for reimport requires that you will access to the importfile, and can't be "
                                  "canceled again.\r\nAre you sure that you want to reopen the selected inspection for reimporting?"),
                   TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbCancel}) ||
        !confirmed(QStringLiteral("Are you sure?"), TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbCancel}))
        return;
    // An empty name is handed on when the inspection still has both its directory code and its
    // file name; a path is passed only if the user had to supply one.
    QString file;
    // One missing part is enough to ask: a file name without a directory code does not locate the
    // file.
    if (inspection->GetDirectoryCode().isEmpty() || inspection->GetFileNamez().isEmpty()) {
        if (!confirmed(QStringLiteral("Reopening the inspection, requires placing the previous imported inspectionfile in a valid folder "
                                      "and pointing to this file.\r\nWant to continue?"),
                       TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbAbort}))
            return;
        QString answer;
        if (!InputQuery(QStringLiteral("Reopen \"done\" inspection"), QStringLiteral("Input path and filename for inspection"), answer))
            return;
        answer = answer.trimmed();
        // The path is trimmed and must name an existing file; a folder or a mistyped name ends the
        // method before the inspection has been changed.
        if (answer.isEmpty() || !QFileInfo(answer).isFile())
            return;
        file = answer;
    }
    inspection->ReopenInspectionForImportViaFile(file);
    UpdateInspectionNode(inspection);
    RefreshShownFrame();
}

void TfrQualControlManagement::acChangeInspectionFilePlacementExecute()
{
    QTreeWidgetItem *node = TreeView->currentItem();
    auto *inspection = node ? dynamic_cast<TInspection *>(NodeObject(node)) : nullptr;
    if (!FWriteAccess || !inspection)
        return;
    // The old name is kept for two uses: to detect an unchanged answer and to record the move in
    // the comment.
    const QString old = inspection->GetFileNamez();
    QString answer = old;
    if (!InputQuery(QStringLiteral("Problems with the current selected database path."), QStringLiteral("Please select a valid database path."),
                    answer) ||
        answer.isEmpty() || answer == old)
        return;
    // The move is appended to the existing comment, never written over it. A comment "Late" with a
    // change from a.dat to b.dat becomes four lines: Late, Filename Changed with the time, From:
    // a.dat, To: b.dat.
    QString comment = inspection->GetComment();
    if (!comment.isEmpty())
        comment += QStringLiteral("\r\n");
    // In this format nn stands for minutes, since mm is the month.
    comment += QStringLiteral("Filename Changed ") + FormatDateTime(QStringLiteral("yyyy/mm/dd hh:nn"), Now()) + QStringLiteral("\r\n") +
               QStringLiteral("From:") + QLatin1Char(' ') + old + QStringLiteral("\r\n") + QStringLiteral("To:") + QLatin1Char(' ') + answer;
    inspection->SetComment(comment);
    inspection->SetFileNamez(answer);
    RefreshShownFrame();
}

void TfrQualControlManagement::acSpecialInputFileNameRefExecute()
{
    QTreeWidgetItem *node = TreeView->currentItem();
    auto *inspection = node ? dynamic_cast<TInspection *>(NodeObject(node)) : nullptr;
    if (!FWriteAccess || !inspection)
        return;
    QString answer = inspection->GetFileNamez();
    // The current reference serves as the prompt text and also as the prefilled answer. Unlike the
    // placement action, an unchanged answer is accepted, so the state can be reset without
    // renaming.
    if (!InputQuery(QStringLiteral("Input New FileName Reference:"), inspection->GetFileNamez(), answer) || answer.isEmpty())
        return;
    inspection->SetFileNamez(answer);
    // State and inspected flag are set together to put the inspection back to waiting for a
    // device. With the flag false, UpdateInspectionActions no longer treats it as ended, and both
    // reopening actions are disabled.
    inspection->SetSampleState(TInspectionState::sSendToDevice);
    inspection->SetInspected(false);
    UpdateInspectionNode(inspection);
    RefreshShownFrame();
}

void TfrQualControlManagement::acRemakeInspectionFileExecute()
{
    QTreeWidgetItem *node = TreeView->currentItem();
    auto *inspection = node ? dynamic_cast<TInspection *>(NodeObject(node)) : nullptr;
    // The cancel action can go on without a device manager, but here it does the writing itself,
    // so nothing happens without one.
    if (!FWriteAccess || !inspection || !FDeviceManager)
        return;
    // The folder for temporary files, never a fixed drive.
    FDeviceManager->RewriteInspectionFile(inspection, GetTemporaryFolder() + QStringLiteral("Temp.xxx"));
    UpdateInspectionNode(inspection);
}

} // namespace kv::quality
