// Printing, exporting and the developer tests of the quality-control window: print and preview by
// the selection's state group through the report generator, the printing before the start that
// draws the samples, the six export actions and "Test" over InspectionResultsExport, and
// "TESTER". Printing before the start changes data, so it needs the write right; an export
// without it writes its file but marks nothing.

#include "quality/windows/FrmQualControlManagement.h"

#include "quality/windows/InspectionReport.h"
#include "quality/windows/InspectionResultsExport.h"
#include "quality/windows/TreeNodes.h"

#include "domain/helpers/ProgramSwitches.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "persistence/libraries/RpInterface.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTreeWidget>

#include <unordered_set>

namespace kv::quality {

namespace {

using S = TInspectionState;

// The three groups share no state, so the state of one inspection picks at most one of them; Print
// relies on this when it chooses its branch. sAcceptedWithoutInspection and sNone belong to none
// of them.
const TInspectionStates kNotStarted{S::sNotStarted, S::sNotStartedCanceled};
const TInspectionStates kActive{S::sSendToManualInput, S::sSendToDevice, S::sReopenedForManualInput};
const TInspectionStates kWithResults{S::sAccepted, S::sRejected, S::sAwaitingResults};

// The action becomes a child of Owner, which deletes it and can find it by its object name. An
// empty key sequence leaves the action without a shortcut.
QAction *printAction(QObject *Owner, const char *Name, const QString &Caption, const QKeySequence &Keys = {})
{
    auto *action = new QAction(Caption, Owner);
    action->setObjectName(QLatin1String(Name));
    action->setShortcut(Keys);
    return action;
}

// "Text|pattern|…" as Qt's "Text (pattern);;…".
QStringList qtFilters(const QString &Filter)
{
    // Only the even parts are kept: "Text (*.txt)|*.txt|All (*.*)|*.*" splits into four parts, and
    // the loop takes 0 and 2, giving "Text (*.txt)" and "All (*.*)". Qt reads the pattern from the
    // parentheses, so each text must already carry its own. A last text with no pattern part after
    // it is dropped by the i + 1 bound.
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << parts.at(i);
    return entries;
}

} // namespace

// Returns a reference to a single function object shared by the whole process, so assigning to the
// result installs an answer for each later Execute, and assigning an empty function brings the
// real dialog back.
std::function<QString(const TSaveTextFileDialog &)> &TSaveTextFileDialog::Chooser()
{
    static std::function<QString(const TSaveTextFileDialog &)> chooser;
    return chooser;
}

bool TSaveTextFileDialog::Execute(QWidget *Parent)
{
    QString chosen;
    if (Chooser()) {
        chosen = Chooser()(*this);
    } else {
        QFileDialog dialog(Parent);
        dialog.setObjectName(QStringLiteral("SaveTextFileDialog1"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters(qtFilters(Filter));
        // The folder is set before the name is selected, so that a bare offered name is resolved
        // in that folder and not in the dialog's default one.
        if (!InitialDir.isEmpty())
            dialog.setDirectory(InitialDir);
        dialog.selectFile(FileName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    // A cancelled dialog and an empty answer from Chooser both end here. FileName keeps the
    // offered name then, so callers must go by the return value and not by FileName.
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    return true;
}

// Creates the print, export and tester actions and connects them. It needs TreeView to exist, and
// a File1 menu gets its refresh only if it has been built before this runs.
void TfrQualControlManagement::buildPrintActions()
{
    ActionPrint = printAction(this, "ActionPrint", QStringLiteral("Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    ActionPreview = printAction(this, "ActionPreview", QStringLiteral("Preview..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(ActionPrint, &QAction::triggered, this, [this] { Print(false); });
    connect(ActionPreview, &QAction::triggered, this, [this] { Print(true); });
    ActionExportResults = printAction(this, "ActionExportResults", QStringLiteral("Export Results"));
    ActionExportResultsOnlyStrata = printAction(this, "ActionExportResultsOnlyStrata", QStringLiteral("Export Results (Only Strata)"));
    ActionExportResultsAddReqOnly =
        printAction(this, "ActionExportResultsAddReqOnly", QStringLiteral("Export Results (Additional Requirements Only)"));
    ActionExportAddReqSpecial =
        printAction(this, "ActionExportAddReqSpecial", QStringLiteral("Export Additional Requirement Results (Special)"));
    ActionExportInspections = printAction(this, "ActionExportInspections", QStringLiteral("Export Inspections"));
    ActionExportInspectionsAndResults =
        printAction(this, "ActionExportInspectionsAndResults", QStringLiteral("Export Inspections And Results"));
    // The flags are positional, in the order IncludeResults, IncludePlanned, OnlyStrata,
    // AddReqOnly, WithAddReq, WithWorkPlans. The five actions that use this function differ only
    // in the first four: results alone start with true, false, planned inspections alone with
    // false, true, and both together with true, true.
    connect(ActionExportResults, &QAction::triggered, this, [this] { ExportInspectionResults(true, false, false, false, true, false); });
    connect(ActionExportResultsOnlyStrata, &QAction::triggered, this,
            [this] { ExportInspectionResults(true, false, true, false, true, false); });
    connect(ActionExportResultsAddReqOnly, &QAction::triggered, this,
            [this] { ExportInspectionResults(true, false, false, true, true, false); });
    connect(ActionExportInspections, &QAction::triggered, this, [this] { ExportInspectionResults(false, true, false, false, true, false); });
    connect(ActionExportInspectionsAndResults, &QAction::triggered, this,
            [this] { ExportInspectionResults(true, true, false, false, true, false); });
    connect(ActionExportAddReqSpecial, &QAction::triggered, this, [this] {
        // The column set travels as its bit mask in one byte; ExportAddReqResultsSpecial turns it
        // back into a set. Here it holds the single member rcFromBasisSet.
        ExportAddReqResultsSpecial(true, false, false, true, true, std::uint8_t(TRequirementColumns{TRequirementColumn::rcFromBasisSet}.Bits()));
    });
    miTESTER = printAction(this, "miTESTER", QStringLiteral("TESTER"));
    connect(miTESTER, &QAction::triggered, this, &TfrQualControlManagement::TesterExecute);
    // Qt only reacts to an action's shortcut when the action is attached to a widget. Adding these
    // two to the window makes Ctrl+P and Ctrl+Shift+P work without a menu being open.
    addActions({ActionPrint, ActionPreview});
    // A state changed elsewhere (a print, a returned file) shows when the menu opens.
    if (QMenu *file = findChild<QMenu *>(QStringLiteral("File1")))
        connect(file, &QMenu::aboutToShow, this, &TfrQualControlManagement::UpdatePrintActions);
    // Selection and current item are separate in a Qt tree and can change one without the other,
    // so both signals are connected.
    connect(TreeView, &QTreeWidget::itemSelectionChanged, this, &TfrQualControlManagement::UpdatePrintActions);
    connect(TreeView, &QTreeWidget::currentItemChanged, this, &TfrQualControlManagement::UpdatePrintActions);
    UpdatePrintActions();
}

void TfrQualControlManagement::UpdatePrintActions()
{
    // With nothing selected the object is null, each cast yields null, and all the actions end up
    // disabled.
    TBaseObject *object = SelectedObject();
    bool print = dynamic_cast<TSamplingScheme *>(object) != nullptr;
    // An inspection that has not started also needs the write right, because printing it draws
    // samples and changes its state. Print tests the same right before it enters that branch.
    if (auto *inspection = dynamic_cast<TInspection *>(object))
        print = inspection->Status_DoneOrAwaitingResults() || inspection->Status_IsActive() ||
                (FWriteAccess && inspection->CanBeStarted());
    ActionPrint->setEnabled(print);
    ActionPreview->setEnabled(print);
    const bool exportable = dynamic_cast<TSamplingScheme *>(object) || dynamic_cast<TSamplingPlan *>(object) ||
                            dynamic_cast<TInspection *>(object);
    // The null test is needed because buildPrintActions calls this function without having created
    // miTest itself.
    for (QAction *action : {ActionExportResults, ActionExportResultsOnlyStrata, ActionExportResultsAddReqOnly,
                            ActionExportAddReqSpecial, ActionExportInspections, ActionExportInspectionsAndResults, miTest})
        if (action)
            action->setEnabled(exportable);
}

// --- Printing ----------------------------------------------------------------------------------

std::vector<TInspection *> TfrQualControlManagement::SelectedInspectionsInStates(TInspectionStates Group)
{
    // An empty result means either that no inspection is selected or that one was outside Group,
    // and only the second shows the error. For states sSendToDevice, sAccepted, sSendToDevice with
    // the active group, the first is collected, the second clears the list and ends the loop, so
    // the box appears once and nothing is printed partially.
    std::vector<TInspection *> inspections;
    for (TInspection *inspection : SelectedInspections()) {
        if (!Group.Contains(inspection->GetSampleState())) {
            inspections.clear();
            MessageDlg(QStringLiteral("Inspection State difference !!\r\n\r\nThe selected inspections IS NOT at the same state, "
                                      "therefor not possible to print together..."),
                       TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
            break;
        }
        inspections.push_back(inspection);
    }
    return inspections;
}

// The first selected node decides what happens: its type selects object or inspection printing,
// and its state selects the group that all the other selected inspections must belong to. Marks
// are set only after the generator reports success, for print and preview alike.
void TfrQualControlManagement::Print(bool Preview)
{
    const TBusyCursor busy;
    const QList<QTreeWidgetItem *> selected = TreeView->selectedItems();
    TBaseObject *first = selected.isEmpty() ? nullptr : NodeObject(selected.first());
    if (!first)
        return;
    // The generator is called without a job; what it prints is the current report, the pages of
    // the printed objects.
    const auto printObjects = [Preview](const std::vector<TInspection *> &Inspections, TBaseObject *Other) {
        // The generator finds its pages through the current report, so the call must happen while
        // current is in scope. Being declared after report, current is also destroyed before the
        // report it was built from.
        TInspectionReport report;
        for (TInspection *i : Inspections)
            report.AddInspection(i);
        report.AddObject(Other);
        const TCurrentReport current(report);
        return TRpInterface::GetReference().Print(Preview, nullptr, false);
    };
    auto *inspection = dynamic_cast<TInspection *>(first);
    // For a scheme or plan only this first object is printed, whatever else is selected. No
    // inspection changes, so the node refresh at the end is skipped.
    if (!inspection) {
        if (dynamic_cast<TSamplingScheme *>(first) || dynamic_cast<TSamplingPlan *>(first))
            printObjects({}, first);
        return;
    }
    const S state = inspection->GetSampleState();
    if (state == S::sAcceptedWithoutInspection)
        return;
    if (kActive.Contains(state)) {
        const std::vector<TInspection *> collected = SelectedInspectionsInStates(kActive);
        if (!collected.empty() && printObjects(collected, nullptr))
            for (TInspection *i : collected)
                i->SetBeenPrintedBeforeInspection(true);
    } else if (kWithResults.Contains(state)) {
        const std::vector<TInspection *> collected = SelectedInspectionsInStates(kWithResults);
        if (!collected.empty() && printObjects(collected, nullptr))
            for (TInspection *i : collected) {
                i->SetBeenPrintedResult(true);
                i->SetPrintedResultDateTime(Now());
            }
    } else if (FWriteAccess) {
        // Before the start (sNone too: its collection refuses it with the state-difference error).
        PauseTimers();
        // The guard closes the pause on every way out of this branch, including the early return
        // below and an exception. Without it the evaluation and state-refresh timers would stay
        // off.
        const auto resume = OnScopeExit([this] { ResumeTimers(); });
        const std::vector<TInspection *> collected = SelectedInspectionsInStates(kNotStarted);
        if (collected.empty())
            return;
        // The samples must be drawn before the report is built, since the report shows the
        // inspections as they are at that moment.
        for (TInspection *i : collected)
            i->MakeInspection(false);
        if (printObjects(collected, nullptr)) {
            for (TInspection *i : collected) {
                i->SetBeenPrintedBeforeInspection(true);
                // The state moves on only after a successful print. That is why the failure branch
                // has to remove the drawn samples, strata data and sample count, but has no state
                // to restore.
                i->SetSampleState(S::sSendToManualInput);
            }
        } else {
            // Not printed: the drawn samples go again and the inspections stay as they were.
            for (TInspection *i : collected) {
                i->GetSampleLevelList()->DeleteAll();
                i->GetStrataDataList()->DeleteAll();
                i->SetSampleCount(0);
            }
        }
    }
    // The nodes are refreshed for the whole selection, whether or not the print succeeded, because
    // a failed print may have drawn samples and taken them back.
    for (TInspection *i : SelectedInspections())
        UpdateInspectionNode(i);
    // A print changes states without changing the selection, so no tree signal would refresh the
    // actions.
    UpdatePrintActions();
}

// --- Exporting ---------------------------------------------------------------------------------

void TfrQualControlManagement::runExport(bool IncludeResults, bool IncludePlanned,
                                         const std::function<int(const TResultsExportScope &, const QString &)> &Write)
{
    SaveTextFileDialog1.Filter = ExportFileFilter();
    // The name has to be offered anew on each run, because Execute overwrites FileName with the
    // chosen path.
    SaveTextFileDialog1.FileName = OfferedExportFileName(IncludeResults, IncludePlanned, Now());
    // The dialog opens in the kept folder; the export leaves that folder as it was.
    const QString folder = SaveTextFileDialog1.InitialDir;
    const bool chosen = SaveTextFileDialog1.Execute(this);
    const QString file = WithCsvExtension(SaveTextFileDialog1.FileName);
    SaveTextFileDialog1.InitialDir = folder;
    std::vector<TInspection *> exported;
    QString error;
    if (chosen) {
        const TBusyCursor busy;
        TResultsExportScope scope;
        if (const TObjectPointers *customers = GivenCustomers())
            scope.Customers.assign(customers->begin(), customers->end());
        // The tree's selection is copied into a set of objects, so the export can ask about any
        // object without walking the nodes. The scope's callbacks capture local variables by
        // reference and must not be used after Write has returned.
        std::unordered_set<const TBaseObject *> selection;
        for (QTreeWidgetItem *node : TreeView->selectedItems())
            if (TBaseObject *object = NodeObject(node))
                selection.insert(object);
        scope.IsSelectedInTree = [&selection](const TBaseObject *Object) { return selection.count(Object) > 0; };
        scope.MarkExported = FWriteAccess;
        scope.OnExported = [&exported](TInspection *Inspection) { exported.push_back(Inspection); };
        // A failure is kept as text so that the steps below still run: inspections reported
        // through OnExported before the failure get their new pictures, and the error box comes
        // last, after the busy cursor is gone.
        try {
            Write(scope, file);
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        // The exported inspections show their new state pictures at once.
        for (TInspection *inspection : exported)
            UpdateInspectionNode(inspection);
    }
    // The count comes from the inspections collected through OnExported, not from the return value
    // of Write.
    if (Filter.GetShowInfoBoxAfterExport())
        MessageDlg(ExportResultMessage(int(exported.size()), file), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    if (!error.isEmpty())
        ShowErrorBox(error);
}

void TfrQualControlManagement::ExportInspectionResults(bool IncludeResults, bool IncludePlanned, bool OnlyStrata, bool AddReqOnly,
                                                       bool WithAddReq, bool WithWorkPlans)
{
    // Exports with work plans are limited to developer mode and end silently otherwise, before any
    // dialog is shown.
    if (WithWorkPlans && !DeveloperFunctions())
        return;
    const TResultsExportOptions options{IncludeResults, IncludePlanned, OnlyStrata, AddReqOnly, WithAddReq, WithWorkPlans};
    runExport(IncludeResults, IncludePlanned, [&options](const TResultsExportScope &Scope, const QString &File) {
        // The namespace qualifier is required: inside the class the unqualified name would find
        // this member function, which hides the free function of the same name.
        return quality::ExportInspectionResults(Scope, File, options);
    });
}

void TfrQualControlManagement::ExportAddReqResultsSpecial(bool IncludeResults, bool IncludePlanned, bool OnlyStrata, bool AddReqOnly,
                                                          bool WithScales, std::uint8_t RequirementColumns)
{
    const TSpecialExportOptions options{IncludeResults, IncludePlanned, OnlyStrata, AddReqOnly, WithScales,
                                        TRequirementColumns::FromBits(RequirementColumns)};
    runExport(IncludeResults, IncludePlanned, [&options](const TResultsExportScope &Scope, const QString &File) {
        return quality::ExportAddReqResultsSpecial(Scope, File, options);
    });
}

// --- Developer tests ---------------------------------------------------------------------------

void TfrQualControlManagement::TesterExecute()
{
    if (!DeveloperFunctions())
        return;
    auto *inspection = dynamic_cast<TInspection *>(SelectedObject());
    if (!inspection)
        return;
    TStrataDataList *strata = inspection->GetStrataDataList();
    // This sorts the inspection's own list in place, so the new order remains after the box is
    // closed.
    strata->SortList();
    const QChar tab(QLatin1Char('\t'));
    QStringList lines;
    for (int i = 0; i < strata->GetCount(); ++i) {
        TStrataData *d = strata->GetItems(i);
        QString line;
        // These twelve figures are each followed by a tab; the group figures after them use
        // commas, and the strata ID and name end the line.
        for (const QString &value :
             {QString::number(d->GetSpacesInStrata()), FloatToStr(d->GetCalculatedQuota()), QString::number(d->GetNeededQuotaAmount()),
              QString::number(d->GetPickedQuotaAmount()), QString::number(d->GetTotalSpacesInspected()),
              QString::number(d->GetSpacesRejectedOnINSTAError()), QString::number(d->GetSpacesRejectedOnAddRequirementsError()),
              QString::number(d->GetSpacesRejectedOnHygieneError()), QString::number(d->GetInventorySpacesWithError()),
              QString::number(d->GetWallSpacesWithError()), QString::number(d->GetFloorSpacesWithError()),
              QString::number(d->GetCeilingSpacesWithError())})
            line += value + tab;
// The macro pastes E into the getter names, so KV_GROUP(Wall) reads GetWallGr1TotalError and its
// siblings. It uses d and line from the loop around it. Counts of 3, 2, 1, 4 and 0 with an average
// of 2 add 3,2,1,4,0,"2", to the line.
#define KV_GROUP(E)                                                                                \
    for (std::int32_t value : {d->Get##E##Gr1TotalError(), d->Get##E##Gr1SpacesWithError(), d->Get##E##Gr1SpacesRejected(), \
                               d->Get##E##Gr2SpacesWithError(), d->Get##E##Gr2SpacesRejected()})  \
        line += QString::number(value) + QLatin1Char(',');                                         \
    line += QLatin1Char('"') + FloatToStr(d->Get##E##Gr2AvgErrorPct()) + QStringLiteral("\",");
        KV_GROUP(Inventory) KV_GROUP(Wall) KV_GROUP(Floor) KV_GROUP(Ceiling)
#undef KV_GROUP
        lines << line + d->GetStrataID() + tab + d->GetStrataName();
    }
    MessageDlg(lines.join(QStringLiteral("\r\n")), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

} // namespace kv::quality
