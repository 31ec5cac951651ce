/*
 * Supplies the steps of a sliced load for a tree of customers, sampling schemes, plans and
 * inspections. The manager starts a load holding its settings; the base class then calls
 * LoadTopList once, BeginList and VisitObject tier by tier, and FinishLoad after a walk that did
 * not fail. Depth decides how an object is read: depth 0 holds levels to resolve to customers,
 * deeper tiers hold schemes, plans and inspections.
 */
#include "app/components/trees/INSTATreeManager.h"

#include "domain/core/BaseLists.h"
#include "domain/core/ClassCast.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/quality/SamplingSchemes.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace kv {

TINSTALoadThread::TINSTALoadThread(TINSTATreeManager &Manager, bool KeepExpanded)
    : TLoadThread(Manager, KeepExpanded), m_sampleStates(Manager.SampleStates()), m_lockUser(Manager.LockUser()),
      m_removeNodes(Manager.RemoveNodes()), m_loadParent(Manager.LoadParent())
{
}

void TINSTATreeManager::StartThread(bool KeepExpanded)
{
    Begin(new TINSTALoadThread(*this, KeepExpanded));
}

void TINSTALoadThread::LoadTopList()
{
    // Must precede any AddNode: with KeepExpanded it also clears the tree.
    SaveExpanded();
    TLevelList *top = TopList();
    if (!top)
        return;
    // The level given to the load, when it is one, heads the tree with its schemes.
    TBaseObject *owner = top->GetOwner();
    if (ClassCast<TLevel>(owner)) {
        TCustomer *customer = TLevel::CustomerOf(owner);
        if (!customer)
            throw Exception(QCoreApplication::translate("TINSTALoadThread", "The level is not a customer"));
        if (!m_loadParent) {
            // The schemes alone: with no customer node they become the top nodes.
            SecondTier().push_back(customer->GetSamplingSchemeList());
            // The first tier stays empty, so the walk moves straight on to depth 1, where
            // VisitObject expects schemes.
            return;
        }
        // AddNode looks parents up in the index, so this node goes in before the walk reaches the
        // schemes.
        AddNode(customer);
        SecondTier().push_back(customer->GetSamplingSchemeList());
    }
    FirstTier().push_back(top);
}

void TINSTALoadThread::BeginList(TBaseList *List, int Depth)
{
    if (Depth > 0)
        List->SortList();
}

void TINSTALoadThread::VisitObject(TBaseObject *Object, int Depth, std::vector<TBaseList *> &Next)
{
    if (Depth == 0) {
        TCustomer *customer = TLevel::CustomerOf(Object);
        // A customer already indexed, such as the one LoadTopList added, is skipped together with
        // its schemes.
        if (customer && includeObject(customer)) {
            AddNode(customer);
            Next.push_back(customer->GetSamplingSchemeList());
        }
        return;
    }
    // A scheme or plan that already has a node gets no second one, yet its children are still
    // walked.
    if (includeObject(Object))
        AddNode(Object);
    if (auto *scheme = ClassCast<TSamplingScheme>(Object))
        Next.push_back(scheme->GetSamplingPlanList());
    else if (auto *plan = ClassCast<TSamplingPlan>(Object))
        Next.push_back(plan->GetInspectionList());
}

void TINSTALoadThread::FinishLoad()
{
    // Runs before the expansion is restored, so that only the remaining nodes are expanded.
    if (m_removeNodes)
        removeEmptyNodes();
    RestoreExpanded();
}

bool TINSTALoadThread::includeObject(TBaseObject *Object) const
{
    if (Indexed(Object))
        return false;
    auto *inspection = ClassCast<TInspection>(Object);
    if (!inspection || m_sampleStates.Contains(TInspectionState::sNone))
        return true;
    const TInspectionState state = inspection->GetSampleState();
    return int(state) <= 15 && m_sampleStates.Contains(state);
}

void TINSTALoadThread::removeEmptyNodes()
{
    QTreeWidget *tree = Tree();
    if (!tree)
        return;
    // The index advances only past a kept node: after node 1 is deleted, the former node 2 is at
    // 1.
    for (int i = 0; i < tree->topLevelItemCount() && !Terminated();) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        bool deep = false;
        for (int c = 0; c < top->childCount() && !deep; ++c)
            deep = top->child(c)->childCount() > 0;
        if (deep)
            ++i;
        else
            DeleteNode(top);
    }
}

void TINSTALoadThread::SetNodeImages(TBaseObject *Object, QTreeWidgetItem *Node)
{
    int image = -1, state = -1;
    // Asked before the plain level, whose branch knows no lock picture.
    if (TCustomer *customer = ClassCast<TCustomer>(Object)) {
        image = customer->GetUserLocked() != m_lockUser ? TINSTATreeManager::LockedCustomerImage
                                                        : int(customer->GetLevelType());
    } else if (auto *level = ClassCast<TLevel>(Object)) {
        image = int(level->GetLevelType());
    } else if (ClassCast<TSamplingScheme>(Object)) {
        image = TINSTATreeManager::SchemeImage;
    } else if (ClassCast<TSamplingPlan>(Object)) {
        image = TINSTATreeManager::PlanImage;
    } else if (auto *inspection = ClassCast<TInspection>(Object)) {
        image = TINSTATreeManager::InspectionImage;
        // Shifted by one: state 3 is stored as 4.
        state = int(inspection->GetSampleState()) + 1;
    }
    if (image >= 0)
        Node->setData(0, nrImageIndex, image);
    if (state >= 0)
        Node->setData(0, nrStateIndex, state);
}

} // namespace kv
