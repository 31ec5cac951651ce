/*
 * Lets the user tick inspections in a tree and choose the statistics type they are grouped by.
 * SetLevel starts the load and disables OK; the tree manager then reports each node to
 * INSTATreeManAddNode and the end to INSTATreeManThreadEnded, which prunes the tree and enables OK
 * again. Inspections points to the caller's list: it is read while nodes arrive, to tick the
 * earlier choice, and rewritten by btnOkClick. It must therefore be set before SetLevel.
 */
#include "app/cad/patterns/FrmInspectSel.h"

#include "app/components/trees/INSTATreeManager.h"
#include "domain/core/ClassCast.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "app/cad/patterns/OptionDialogParts.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

TFormInspectSel::TFormInspectSel(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormInspectSel"), Owner)
{
    setWindowTitle(ResourceString("Inspection select"));
    auto *main = new QVBoxLayout(this);
    patterns::AddHeader(this, main, ResourceString("Inspection select"));
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(ResourceString("Group/mark inspections by"), this));
    pnStatisticsType = new QLabel(this);
    pnStatisticsType->setObjectName(QStringLiteral("pnStatisticsType"));
    pnStatisticsType->setFrameShape(QFrame::Panel);
    pnStatisticsType->setFrameShadow(QFrame::Sunken);
    // A QLabel has no clicked signal, so eventFilter opens the menu when the mouse is released on
    // it.
    pnStatisticsType->installEventFilter(this);
    sbStatisticsType = new QPushButton(QStringLiteral("..."), this);
    sbStatisticsType->setFixedWidth(28);
    typeRow->addWidget(pnStatisticsType, 1);
    typeRow->addWidget(sbStatisticsType);
    main->addLayout(typeRow);
    TreeInspection = new QTreeWidget(this);
    TreeInspection->setObjectName(QStringLiteral("TreeInspection"));
    TreeInspection->setHeaderHidden(true);
    main->addWidget(TreeInspection, 1);
    const patterns::TOptionButtons buttons = patterns::AddOptionButtons(this, main, true, false);
    btnOk = buttons.Ok;
    btnCancel = buttons.Cancel;
    btnHelp = buttons.Help;

    pmStatisticsType = new QMenu(this);
    auto *group = new QActionGroup(this);
    // The numbers are the statistics type values, not menu positions. A null caption makes a
    // separator, and its -1 is not used.
    const std::pair<const char *, int> entries[] = {
        {KV_TR_NOOP("Rooms Selected For Inspection / Inspected"), 0}, {KV_TR_NOOP("Inspection Result"), 1}, {nullptr, -1},
        {KV_TR_NOOP("Quality Profiles"), 2}, {KV_TR_NOOP("Inspector"), 9}, {KV_TR_NOOP("Hygienic Room Types"), 6}, {KV_TR_NOOP("Hygienic Levels"), 3}, {nullptr, -1}};
    // Each action joins the group and StatisticsActions even when it stays out of the menu, so
    // SetStatisticsType can still find its caption.
    auto addAction = [&](const QString &Caption, int Value, bool InMenu) {
        auto *action = new QAction(Caption, this);
        action->setCheckable(true);
        group->addAction(action);
        if (InMenu)
            pmStatisticsType->addAction(action);
        StatisticsActions.emplace_back(action, Value);
        // setChecked does not emit triggered, so SetStatisticsType can set the check marks without
        // calling itself again.
        connect(action, &QAction::triggered, this, [this, Value] { SetStatisticsType(std::uint8_t(Value)); });
    };
    for (const auto &[caption, value] : entries) {
        if (!caption)
            pmStatisticsType->addSeparator();
        else
            addAction(ResourceString(caption), value, true);
    }
    // Type A gets value 10 and type J value 19.
    for (int i = 0; i < 10; ++i)
        addAction(ResourceString("Departments, Type %1").arg(QChar(u'A' + i)), 10 + i, true);
    // Value 21 cannot be picked from the menu; it is there for callers of SetStatisticsType.
    addAction(ResourceString("Inspection Result, Accepted/Rejected"), 21, false);

    INSTATreeMan = new TINSTATreeManager(this);
    INSTATreeMan->SetTree(TreeInspection);
    INSTATreeMan->SetRemoveNodes(false);
    INSTATreeMan->SetLoadParent(false);
    // Not started (0), no state (5) and not started, cancelled (9) cannot be chosen.
    TInspectionStates shown;
    for (TInspectionState state : {TInspectionState::sSendToManualInput, TInspectionState::sSendToDevice,
                                   TInspectionState::sAccepted, TInspectionState::sRejected,
                                   TInspectionState::sAwaitingResults, TInspectionState::sAcceptedWithoutInspection,
                                   TInspectionState::sReopenedForManualInput})
        shown.Include(state);
    INSTATreeMan->SetSampleStates(shown);
    INSTATreeMan->OnAddNode = [this](QObject *, QTreeWidgetItem *Node, TBaseObject *Object) {
        INSTATreeManAddNode(Node, Object);
    };
    INSTATreeMan->ThreadEnded = [this](QObject *) { INSTATreeManThreadEnded(); };

    connect(TreeInspection, &QTreeWidget::itemDoubleClicked, this, [this] { TreeInspectionDblClick(); });
    connect(sbStatisticsType, &QPushButton::clicked, this, [this] { popupStatistics(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    // Has to follow the creation of the actions, since the label takes its text from them.
    SetStatisticsType(0);
}

// The manager is a child object and would be deleted only by the base class, after this form's own
// members. Its callbacks use those members, so the thread is stopped while they still exist.
TFormInspectSel::~TFormInspectSel()
{
    INSTATreeMan->StopThread();
}

// A null level is stored but starts no load and leaves the tree and the OK button as they are.
void TFormInspectSel::SetLevel(TLevel *Level)
{
    m_level = Level;
    if (!Level)
        return;
    // Choosing before the end of the load would keep only the inspections listed so far.
    btnOk->setEnabled(false);
    // The manager lists the schemes of a customer level: the level's own customer.
    TLevel *customer = Level->GetCustomerLevel();
    INSTATreeMan->LoadLevel(customer ? customer : Level, false);
}

// Picks the image index of an inspection node. Active plan mode 5 decides alone; otherwise the
// sample state does, and for state 2 also the sync path.
int TFormInspectSel::InspectionImage(TInspection &Inspection)
{
    if (int(Inspection.GetActivePlanMode()) == 5)
        return 8;
    // A file error outranks an update. For state 2 with sync path 5, an updated inspection gets
    // 14, but 15 if its file has an error too.
    auto byFile = [&Inspection](int Error, int Updated, int Plain) {
        if (Inspection.InspectionFileError())
            return Error;
        return Inspection.GetBeenUpdatedFromServerFile() ? Updated : Plain;
    };
    // The cases are the numeric values of the enums, so renumbering TInspectionState or the sync
    // path type would change the images without a compile error.
    switch (int(Inspection.GetSampleState())) {
    case 1: return 4;
    case 2:
        switch (int(Inspection.GetSyncPathType())) {
        case 0:
        case 1: return 8;
        case 2:
        case 4: return 12;
        case 5: return byFile(15, 14, 13);
        case 3:
        case 6: return byFile(11, 10, 9);
        default: return 0;
        }
    case 3: return 5;
    case 4:
    case 7: return 6;
    case 6: return 7;
    case 8: return 16;
    default: return 0;
    }
}

void TFormInspectSel::INSTATreeManAddNode(QTreeWidgetItem *Node, TBaseObject *Object)
{
    // Stays -1 for an object of any other class, whose node then keeps its image data.
    int image = -1;
    if (ClassCast<TSamplingScheme>(Object))
        image = 1;
    else if (auto *plan = ClassCast<TSamplingPlan>(Object)) {
        Node->setText(0, plan->GetUserID() + QStringLiteral(", ") + plan->GetText());
        image = 2;
    } else if (auto *inspection = ClassCast<TInspection>(Object)) {
        Node->setFlags(Node->flags() | Qt::ItemIsUserCheckable);
        // Matched by pointer, so the caller's list must hold the same objects the tree manager
        // delivers.
        const bool chosen = Inspections && std::find(Inspections->begin(), Inspections->end(), inspection) != Inspections->end();
        // Setting a check state is what makes the box appear, so schemes and plans show none.
        Node->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
        image = InspectionImage(*inspection);
    }
    if (image >= 0)
        Node->setData(0, nrImageIndex, image);
}

void TFormInspectSel::INSTATreeManThreadEnded()
{
    // Plans left without inspections are dropped, from the last node to the first.
    std::vector<QTreeWidgetItem *> nodes;
    // The nodes are collected first because deleting one during the walk could invalidate the
    // iterator. The walk lists parents before children; read backwards, a child is handled before
    // its parent, so a plan emptied by a deletion is still caught.
    for (QTreeWidgetItemIterator it(TreeInspection); *it; ++it)
        nodes.push_back(*it);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (ClassCast<TSamplingPlan>(TTreeManager::NodeObject(*it)) && (*it)->childCount() == 0)
            INSTATreeMan->DeleteNode(*it);
    if (TreeInspection->topLevelItemCount())
        TreeInspection->topLevelItem(0)->setExpanded(true);
    btnOk->setEnabled(true);
}

void TFormInspectSel::TreeInspectionDblClick()
{
    QTreeWidgetItem *node = TreeInspection->currentItem();
    // Other nodes have no check state to flip, so a double click on them changes nothing here.
    if (node && ClassCast<TInspection>(TTreeManager::NodeObject(node)))
        node->setCheckState(0, node->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TFormInspectSel::btnOkClick()
{
    if (Inspections) {
        // The list is rebuilt from the tree alone, in tree order. An earlier choice that is not in
        // the tree, for instance because its state is not among those shown, drops out.
        Inspections->clear();
        for (QTreeWidgetItemIterator it(TreeInspection); *it; ++it)
            if (auto *inspection = ClassCast<TInspection>(TTreeManager::NodeObject(*it)))
                if ((*it)->checkState(0) == Qt::Checked)
                    Inspections->push_back(inspection);
    }
    accept();
}

// Stores the value, checks its action and copies the caption to the label. A value without an
// action, such as 20, is stored too, but the label keeps its former text.
void TFormInspectSel::SetStatisticsType(std::uint8_t Value)
{
    m_statisticsType = Value;
    for (const auto &[action, value] : StatisticsActions) {
        action->setChecked(value == Value);
        if (value == Value)
            pnStatisticsType->setText(QStringLiteral(" ") + action->text());
    }
}

void TFormInspectSel::popupStatistics() { pmStatisticsType->popup(QCursor::pos()); }

bool TFormInspectSel::eventFilter(QObject *Watched, QEvent *Event)
{
    // Only the release on the label is consumed; other events take the base class's path.
    if (Watched == pnStatisticsType && Event->type() == QEvent::MouseButtonRelease) {
        popupStatistics();
        return true;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv
