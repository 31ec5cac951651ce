#pragma once
// The sampling walk of the quality-inspection model as the level tree reads it: a customer's
// sampling schemes, their sampling plans, the plans' inspections and the inspections' sample levels
// (each standing for one level of the tree, in an inspection state). Here each class carries what
// the level's inspection counts and the customer's last-inspection times read; the inspection model
// adds the rest.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/core/Proxies.h"
#include "domain/vocabulary/InspectionEnums.h"

#include <functional>

namespace kv {

// A level drawn into an inspection's sample, with its state.
class TSampleLevel : public TBaseObject {
    KV_CLASS(TSampleLevel)
public:
    using TBaseObject::TBaseObject;
    // The level the sample stands for; nullptr when none. Not owned.
    TBaseObject *GetLevel() const;
    void SetLevel(TBaseObject *Value);
    TInspectionState GetSampleState() const;
    void SetSampleState(TInspectionState Value);

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TSampleLevel() override = default;

private:
    TRef m_level; // association
    TInspectionState m_sampleState = TInspectionState::sNotStarted;
};

#define KV_SAMPLING_LIST(List, Item)                                                               \
    class List : public TBaseList {                                                                \
        KV_CLASS(List)                                                                             \
    public:                                                                                        \
        using TBaseList::TBaseList;                                                                \
        Item *GetItems(int Index) { return static_cast<Item *>(GetItem(Index)); }                  \
                                                                                                   \
    protected:                                                                                     \
        ~List() override = default;                                                                \
    };
KV_SAMPLING_LIST(TSampleLevelList, TSampleLevel)

class TInspection : public TBaseObject {
    KV_CLASS(TInspection)
public:
    using TBaseObject::TBaseObject;
    // Made on first use.
    TSampleLevelList *GetSampleLevelList() const;
    // Where the inspection stands as a whole.
    TInspectionState GetSampleState() const;
    void SetSampleState(TInspectionState Value);

protected:
    ~TInspection() override = default;

private:
    mutable TOwned<TSampleLevelList> m_sampleLevels;
    TInspectionState m_sampleState = TInspectionState::sNotStarted;
};
KV_SAMPLING_LIST(TInspectionList, TInspection)

class TSamplingPlan : public TBaseObject {
    KV_CLASS(TSamplingPlan)
public:
    using TBaseObject::TBaseObject;
    TInspectionList *GetInspectionList() const;

protected:
    ~TSamplingPlan() override = default;

private:
    mutable TOwned<TInspectionList> m_inspections;
};

class TSamplingPlanList : public TBaseList {
    KV_CLASS(TSamplingPlanList)
public:
    using TBaseList::TBaseList;
    TSamplingPlan *GetSamplingPlan(int Index) { return static_cast<TSamplingPlan *>(GetItem(Index)); }

protected:
    ~TSamplingPlanList() override = default;
};

class TSamplingScheme : public TBaseObject {
    KV_CLASS(TSamplingScheme)
public:
    using TBaseObject::TBaseObject;
    TSamplingPlanList *GetSamplingPlanList() const;
    // Calls Visit for every sample level of the scheme's plans' inspections, plan by plan.
    void ForEachSampleLevel(const std::function<void(TSampleLevel &)> &Visit) const;
    // The scheme's sample levels standing for Level that are rejected / accepted (accepted, awaiting
    // results or accepted without inspection).
    std::int32_t LevelRejectedInInspections(const TBaseObject *Level) const;
    std::int32_t LevelAcceptedInInspections(const TBaseObject *Level) const;
    TDateTime GetLastInspectionPrintResultDateTime() const;
    void SetLastInspectionPrintResultDateTime(TDateTime Value);
    TDateTime GetLastInspectionExportDateTime() const;
    void SetLastInspectionExportDateTime(TDateTime Value);

protected:
    ~TSamplingScheme() override = default;

private:
    mutable TOwned<TSamplingPlanList> m_plans;
    TDateTime m_lastPrintResult = 0, m_lastExport = 0;
};

class TSamplingSchemeList : public TBaseList {
    KV_CLASS(TSamplingSchemeList)
public:
    using TBaseList::TBaseList;
    TSamplingScheme *GetItems(int Index) { return static_cast<TSamplingScheme *>(GetItem(Index)); }
    // Sums of the schemes' counts for Level.
    std::int32_t LevelRejectedInInspections(const TBaseObject *Level);
    std::int32_t LevelAcceptedInInspections(const TBaseObject *Level);
    // The latest time of the schemes; 0 for an empty list.
    TDateTime LastInspectionPrintResultDateTime();
    TDateTime LastInspectionExportDateTime();

protected:
    ~TSamplingSchemeList() override = default;
};
#undef KV_SAMPLING_LIST

// Whether a sample in State counts as accepted for the level's counts.
bool SampleStateAccepted(TInspectionState State);

// A list made by its owner: while no mapper serves its class there is nothing stored to read, so it
// starts loaded (empty) instead of failing on its first read.
template <typename List> TOwned<List> MakeSamplingList(TBaseObject *Owner)
{
    TOwned<List> list = MakeOwned<List>(Owner);
    TProxyListBase *mappers = ProcessProxyList();
    if (!mappers || !mappers->GetProxy(&List::StaticClassInfo()))
        list->SetLoaded(true);
    return list;
}

} // namespace kv
