#pragma once
// The tree manager of the quality-inspection pickers: customers, their sampling schemes, the
// schemes' sampling plans and the plans' inspections.

#include "app/components/trees/TreeManager.h"
#include "domain/vocabulary/InspectionEnums.h"

namespace kv {

class TINSTATreeManager;

class TINSTALoadThread : public TLoadThread {
public:
    // Takes copies of the manager's sample states, lock user and node removal.
    TINSTALoadThread(TINSTATreeManager &Manager, bool KeepExpanded);

protected:
    void SetNodeImages(TBaseObject *Object, QTreeWidgetItem *Node) override;
    // Raises when the level given to the load is not a customer.
    void LoadTopList() override;
    void BeginList(TBaseList *List, int Depth) override;
    void VisitObject(TBaseObject *Object, int Depth, std::vector<TBaseList *> &Next) override;
    void FinishLoad() override;

private:
    bool includeObject(TBaseObject *Object) const;
    // Deletes the top nodes with no node below depth 1: customers without a sampling plan.
    void removeEmptyNodes();

    TInspectionStates m_sampleStates;
    std::int32_t m_lockUser;
    bool m_removeNodes;
    bool m_loadParent;
};

class TINSTATreeManager : public TTreeManager {
    Q_OBJECT
public:
    using TTreeManager::TTreeManager;

    // The inspection states shown; holding sNone admits every inspection.
    TInspectionStates SampleStates() const { return m_sampleStates; }
    void SetSampleStates(TInspectionStates Value) { m_sampleStates = Value; }
    // Drops the customers that carry no sampling plan at the end of a load.
    bool RemoveNodes() const { return m_removeNodes; }
    void SetRemoveNodes(bool Value) { m_removeNodes = Value; }
    // With a level given to the load: true heads the tree with the level's customer and loads the
    // level's children too; false lists only the customer's sampling schemes, at the top.
    bool LoadParent() const { return m_loadParent; }
    void SetLoadParent(bool Value) { m_loadParent = Value; }
    // A customer locked by another user than this one shows the lock picture.
    std::int32_t LockUser() const { return m_lockUser; }
    void SetLockUser(std::int32_t Value) { m_lockUser = Value; }

    // The pictures of the inspection nodes.
    static constexpr int LockedCustomerImage = 20, SchemeImage = 17, PlanImage = 18, InspectionImage = 19;

protected:
    void StartThread(bool KeepExpanded) override;

private:
    TInspectionStates m_sampleStates{TInspectionState::sNone};
    std::int32_t m_lockUser = 0;
    bool m_removeNodes = false;
    bool m_loadParent = true;
};

} // namespace kv
