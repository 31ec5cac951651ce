// The making actions of the quality-control window: "Add Scheme", "Select Spaces", "Make
// Plans/Inspections" and the removal of a calendar day's inspections. The model side is in
// SchemeMaking.cpp; the tree follows through the window's observers.

#include "quality/windows/FrmQualControlManagement.h"

#include "quality/windows/FrameBase.h"
#include "quality/windows/FrameDate.h"
#include "quality/windows/FrameScheme.h"
#include "quality/windows/FrmCollectRooms.h"
#include "quality/windows/SchemeMaking.h"
#include "quality/windows/TreeNodes.h"

#include "app/shell/Messages.h"
#include "domain/levels/Customers.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/vocabulary/InspectionEnums.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace kv::quality {

namespace {

QAction *makingAction(QObject *Owner, const char *Name, const QString &Caption, const QKeySequence &Keys)
{
    auto *action = new QAction(Caption, Owner);
    action->setObjectName(QLatin1String(Name));
    action->setShortcut(Keys);
    return action;
}

// Only direct children that hold an inspection are counted; a null plan node gives 0.
int inspectionNodeCount(const QTreeWidgetItem *PlanNode)
{
    int count = 0;
    for (int i = 0; PlanNode && i < PlanNode->childCount(); ++i)
        count += dynamic_cast<TInspection *>(NodeObject(PlanNode->child(i))) ? 1 : 0;
    return count;
}

void errorBox(const QString &Text) { MessageDlg(Text, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}); }

} // namespace

void TfrQualControlManagement::buildMakingActions()
{
    ActionNew = makingAction(this, "ActionNew", QStringLiteral("Add Scheme"), QKeySequence(Qt::Key_Insert));
    // setShortcuts replaces the single key given above, so Insert has to be listed again next to
    // Shift+Insert.
    ActionNew->setShortcuts({QKeySequence(Qt::Key_Insert), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    ActionAddRooms = makingAction(this, "ActionAddRooms", QStringLiteral("Select Spaces"), QKeySequence(Qt::CTRL | Qt::Key_R));
    ActionAutoGenNew =
        makingAction(this, "ActionAutoGenNew", QStringLiteral("Make Plans/Inspections"), QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(ActionNew, &QAction::triggered, this, &TfrQualControlManagement::ActionNewExecute);
    connect(ActionAddRooms, &QAction::triggered, this, &TfrQualControlManagement::ActionAddRoomsExecute);
    connect(ActionAutoGenNew, &QAction::triggered, this, &TfrQualControlManagement::ActionAutoGenNewExecute);
    addActions({ActionNew, ActionAddRooms, ActionAutoGenNew});
    // Enabled states follow the selection and the calendar's focus.
    auto *update = new QTimer(this);
    // Moving the focus into or out of the calendar sends no selection signal, so the states are
    // also polled four times a second. Whatever updateMakingActions calls must therefore stay
    // cheap and free of side effects.
    update->setInterval(250);
    connect(update, &QTimer::timeout, this, &TfrQualControlManagement::updateMakingActions);
    update->start();
    connect(TreeView, &QTreeWidget::itemSelectionChanged, this, &TfrQualControlManagement::updateMakingActions);
    updateMakingActions();
}

bool TfrQualControlManagement::CanAddNew() const
{
    TBaseObject *object = SelectedObject();
    // Focus in the calendar grid takes precedence over the tree: the date page then decides alone,
    // whatever is selected.
    if (FraDate && FraDate->DateGrid->hasFocus())
        return FraDate->CanAddInspection();
    if (dynamic_cast<TCustomer *>(object) || dynamic_cast<TSamplingScheme *>(object))
        return true;
    TSamplingPlan *plan = dynamic_cast<TSamplingPlan *>(object);
    // A selected inspection stands for its plan, so a sibling can be added from either node.
    if (auto *inspection = dynamic_cast<TInspection *>(object))
        plan = inspection->SamplingPlan();
    if (!plan || !plan->GetSamplingScheme())
        return false;
    // The scheme's inspect count is the upper limit per plan. With a count of 4, a plan with three
    // inspection nodes may get one more and a plan with four may not.
    return inspectionNodeCount(FindNode(plan)) < plan->GetSamplingScheme()->GetInspectCount();
}

void TfrQualControlManagement::updateMakingActions()
{
    TFraBase *frame = GetCurrentFrame();
    // Unsaved changes on the shown page disable all three making actions until they are saved or
    // dropped; having no page counts as unmodified.
    const bool clean = !frame || !frame->GetEditState().Contains(TEditStateFlag::esModified);
    const bool may = FWriteAccess && clean;
    TBaseObject *object = SelectedObject();
    ActionNew->setEnabled(may && CanAddNew());
    ActionAddRooms->setEnabled(may && dynamic_cast<TSamplingScheme *>(object));
    // Generation needs something to draw from: at least one room in the scheme's bowl, or at least
    // one entry in the plan's level list, which may be null. Any other selection leaves this
    // false.
    bool generate = false;
    if (auto *scheme = dynamic_cast<TSamplingScheme *>(object))
        generate = scheme->GetAvailableRoomListBowl()->GetCount() > 0;
    else if (auto *plan = dynamic_cast<TSamplingPlan *>(object))
        generate = plan->GetAvailablePlanLevelList() && plan->GetAvailablePlanLevelList()->GetCount() > 0;
    ActionAutoGenNew->setEnabled(may && generate);
}

bool TfrQualControlManagement::insertOnCalendarDay(TSamplingPlan *Plan)
{
    TInspection *made = nullptr;
    const TDateTime day = FraDate->DateGrid->SelectedDate();
    // An empty text means success, and made then points to the new inspection. Any other text is
    // the reason for the refusal, which is shown to the user, and the false result tells the
    // caller to stop.
    const QString refusal = InsertInspectionOnDay(*Plan, day, &made);
    if (!refusal.isEmpty()) {
        MessageDlgCaption(InsertInspectionErrorCaption(), refusal, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
    // The tree selection moves to the new inspection only while the main page is shown; on the
    // calendar page the selected plan or scheme stays selected for further insertions.
    if (PageControl->currentIndex() == pgMain)
        SelectNodeOf(made);
    FraDate->DateGrid->MarkDate(day);
    return true;
}

void TfrQualControlManagement::ActionNewExecute()
{
    // The enabled state can be up to one timer interval old, so it is computed afresh before it is
    // relied on.
    updateMakingActions();
    if (!ActionNew->isEnabled())
        return;
    TBaseObject *object = SelectedObject();
    TreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView->setUpdatesEnabled(false);
    // Painting is switched off while nodes are inserted. The destructor switches it on again on
    // every way out, including the early returns and exceptions, as the tree would otherwise stay
    // frozen.
    struct TRestore {
        QTreeWidget *Tree;
        ~TRestore()
        {
            Tree->setUpdatesEnabled(true);
            Tree->viewport()->update();
        }
    } restore{TreeView};
    if ((FraDate && FraDate->DateGrid->hasFocus()) || PageControl->currentIndex() == pgCalender) {
        if (auto *plan = dynamic_cast<TSamplingPlan *>(object)) {
            insertOnCalendarDay(plan);
        } else if (auto *scheme = dynamic_cast<TSamplingScheme *>(object)) {
            QTreeWidgetItem *schemeNode = FindNode(scheme);
            // Each plan under the scheme gets one inspection on the selected day until the first
            // refusal. If the second of three plans is refused, the first keeps its new inspection
            // and the third is not tried.
            for (int i = 0; schemeNode && i < schemeNode->childCount(); ++i)
                if (auto *p = dynamic_cast<TSamplingPlan *>(NodeObject(schemeNode->child(i))); p && !insertOnCalendarDay(p))
                    break;
        }
        return;
    }
    TBaseObject *made = nullptr;
    if (dynamic_cast<TCustomer *>(object) || dynamic_cast<TSamplingScheme *>(object)) {
        if (TCustomer *customer = SelectedCustomer()) {
            TSamplingScheme *scheme = AddNewScheme(*customer);
            // The window's observers may already have added the node, so it is inserted only when
            // it cannot be found; otherwise the scheme would appear twice. The inspection branch
            // below does the same.
            if (!FindNode(scheme))
                InsertSchemeNode(scheme);
            made = scheme;
        }
    } else {
        TSamplingPlan *plan = dynamic_cast<TSamplingPlan *>(object);
        if (auto *inspection = dynamic_cast<TInspection *>(object))
            plan = inspection->SamplingPlan();
        if (plan) {
            TInspection *inspection = AddInspectionAtStop(*plan);
            if (!FindNode(inspection))
                AddInspectionNode(inspection, FindNode(plan));
            made = inspection;
        }
    }
    if (!made)
        return;
    RefreshNode(made);
    TreeView->clearSelection();
    SelectNodeOf(made);
    // The current item is set as well as the selection, because several actions work on the
    // focused node.
    if (QTreeWidgetItem *node = FindNode(made))
        TreeView->setCurrentItem(node);
    if (TFraBase *frame = GetCurrentFrame()) {
        frame->setFocus();
        // The new object's page is marked as modified, which also blocks further making until the
        // edit is finished. This does not apply when the scheme was added from a customer node;
        // object is still the node selected before the insertion.
        if (!dynamic_cast<TCustomer *>(object))
            frame->SetEditState(frame->GetEditState() + TEditState{TEditStateFlag::esModified});
    }
}

void TfrQualControlManagement::ActionAddRoomsExecute()
{
    auto *scheme = dynamic_cast<TSamplingScheme *>(SelectedObject());
    if (!scheme || !FWriteAccess)
        return;
    const TBusyCursor busy;
    TFormRoomCollection dialog(this, scheme);
    dialog.SetCustomer(scheme->GetCustomer());
    dialog.SetRoomList(scheme->GetAvailableRoomListBowl());
    if (dialog.exec() == QDialog::Accepted) {
        repaint();
        // The selection goes back into the same bowl the dialog was filled from, then the level
        // count and the time stamp follow the new content. If the dialog is cancelled, all three
        // stay as they were.
        dialog.StoreSelection(scheme->GetAvailableRoomListBowl());
        scheme->UpdateLevelCount();
        scheme->SetBowlDateTime(Now());
    }
    RefreshNode(scheme);
    if (auto *page = dynamic_cast<TFraScheme *>(GetCurrentFrame()))
        page->UpdatePopulationInfo();
}

void TfrQualControlManagement::ActionAutoGenNewExecute()
{
    updateMakingActions();
    if (!ActionAutoGenNew->isEnabled())
        return;
    const TBusyCursor busy;
    // The busy clip "LOAD" plays in the status bar while the generation runs.
    auto *clip = findChild<TLoadAnimation *>(QStringLiteral("AnimateLoading"));
    // The animation is created on first use and later found again by its object name, so repeated
    // runs do not add more widgets to the status bar.
    if (!clip) {
        clip = new TLoadAnimation(statusBar());
        clip->setObjectName(QStringLiteral("AnimateLoading"));
        statusBar()->addPermanentWidget(clip);
    }
    clip->show();
    clip->Play();
    const TSampleCalcType options = SampleCalcTypeOf(FDateOptions);
    try {
        for (QTreeWidgetItem *node : TreeView->selectedItems()) {
            TBaseObject *object = NodeObject(node);
            if (auto *scheme = dynamic_cast<TSamplingScheme *>(object)) {
                if (GenerateForScheme(*scheme, options))
                    FraDate->ShowScheme(scheme);
            } else if (auto *plan = dynamic_cast<TSamplingPlan *>(object)) {
                TSamplingScheme *owner = plan->GetSamplingScheme();
                // A stratified plan, or one with joint splitting, cannot be generated on its own:
                // the whole scheme is generated instead, so its other plans are affected too. A
                // plan without an owning scheme takes the single-plan path.
                if (owner && (plan->GetSampleStratificationType() != TSampleStratificationType::sstrNone
                              || plan->GetSampleSplittingType() == TSampleSplittingType::ssplJOINT))
                    GenerateForScheme(*owner, options);
                else if (GenerateForPlan(*plan, options, true))
                    FraDate->ShowPlan(plan);
            } else {
                continue;
            }
            // The node is looked up again by its object because the generation can change the tree
            // below it.
            if (QTreeWidgetItem *again = FindNode(object))
                TreeView->expandRecursively(TreeView->indexFromItem(again));
        }
    } catch (const Exception &e) {
        // An exception ends the loop, so nodes after the failing one are not generated. Since it
        // is caught here, the clip is still stopped and hidden below.
        errorBox(e.Message());
    }
    if (QTreeWidgetItem *focused = TreeView->currentItem())
        TreeView->expandRecursively(TreeView->indexFromItem(focused));
    TreeView->viewport()->update();
    clip->Stop();
    clip->hide();
}

void TfrQualControlManagement::RemoveInspectionsOnCalendarDay()
{
    TBaseObject *object = SelectedObject();
    if (!object || !FraDate)
        return;
    RemoveInspectionsOnDay(*object, FraDate->DateGrid->SelectedDate());
    // The removal works on the object selected in the tree, but the page is redrawn for the object
    // it is showing, which may be a different one.
    if (auto *plan = dynamic_cast<TSamplingPlan *>(FraDate->ShownObject()))
        FraDate->ShowPlan(plan);
    else if (auto *scheme = dynamic_cast<TSamplingScheme *>(FraDate->ShownObject()))
        FraDate->ShowScheme(scheme);
}

} // namespace kv::quality
