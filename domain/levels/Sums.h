#pragma once
// Time and cost sums of levels and departments, keyed by object type, work type, period type and
// plan type. The calculation model fills them; the level tree moves them between departments.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {

// One sum entry.
class TTimeCost : public TBaseObject {
    KV_CLASS(TTimeCost)
public:
    using TBaseObject::TBaseObject;

    TObjectType GetObjectType() const { return m_objectType; }
    void SetObjectType(TObjectType V) { m_objectType = V; }
    TWorkType GetWorkType() const { return m_workType; }
    void SetWorkType(TWorkType V) { m_workType = V; }
    TPeriodType GetPeriodType() const { return m_periodType; }
    void SetPeriodType(TPeriodType V) { m_periodType = V; }
    TPlanType GetPlanType() const { return m_planType; }
    void SetPlanType(TPlanType V) { m_planType = V; }
    // Minutes.
    double GetTime() const;
    void SetTime(double V);
    double GetCost() const;
    void SetCost(double V);
    // True when the four keys are the given ones.
    bool HasKeys(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan) const
    {
        return m_objectType == ot && m_workType == wt && m_periodType == pt && m_planType == plan;
    }

protected:
    ~TTimeCost() override = default;

private:
    TObjectType m_objectType = TObjectType::otAllObjects;
    TWorkType m_workType = TWorkType::wtAllTypes;
    TPeriodType m_periodType = TPeriodType::ptNone;
    TPlanType m_planType = TPlanType::ptNoPlanType;
    double m_time = 0;
    double m_cost = 0;
};

// Sum entries keyed by the four keys.
class TTimeCostPTList : public TBaseList {
    KV_CLASS(TTimeCostPTList)
public:
    using TBaseList::TBaseList;

    TTimeCost *GetItems(int Index) { return static_cast<TTimeCost *>(GetItem(Index)); }
    // The entry with these keys; nullptr when none.
    TTimeCost *GetSum(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan);
    // The entry with these keys, added from the mapper when missing.
    TTimeCost *GetOrAddSum(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan);
    // Adds Other's entries of plan type Plan (ptAllPlanTypes: every one) with time above 0 to the
    // matching entries, copying in those without a match.
    void AddSums(TTimeCostPTList &Other, TPlanType Plan);
    // Subtracts Other's entries of plan type Plan from the matching entries; others are skipped.
    void SubtractSums(TTimeCostPTList &Other, TPlanType Plan);
    // Calculation bracket: nested brackets count; the outermost EndCalc writes the list.
    void BeginCalc(bool Flag);
    void EndCalc();
    int CalcCount() const { return m_calcCount; }
    // The sum of the entries' times; true when some entry's time is above 0.
    double GetTotalTime();
    bool AnyTime();

protected:
    ~TTimeCostPTList() override = default;

private:
    int m_calcCount = 0;
};

#define KV_SUM_KIND(Entry, List)                                                                   \
    class Entry : public TTimeCost {                                                               \
        KV_CLASS(Entry)                                                                            \
    public:                                                                                        \
        using TTimeCost::TTimeCost;                                                                \
                                                                                                   \
    protected:                                                                                     \
        ~Entry() override = default;                                                               \
    };                                                                                             \
    class List : public TTimeCostPTList {                                                          \
        KV_CLASS(List)                                                                             \
    public:                                                                                        \
        using TTimeCostPTList::TTimeCostPTList;                                                    \
                                                                                                   \
    protected:                                                                                     \
        ~List() override = default;                                                                \
    };

KV_SUM_KIND(TDepartmentSum, TDepartmentSumList)
KV_SUM_KIND(TDepartmentTotalSum, TDepartmentTotalSumList)
#undef KV_SUM_KIND

// A level's own sum; it may be assigned to a work plan of the customer.
class TLevelSum : public TTimeCost {
    KV_CLASS(TLevelSum)
public:
    using TTimeCost::TTimeCost;

    // The work plan the sum is planned in; nullptr while unassigned. Not owned: work plans belong
    // to the customer's list, which outlives the sums of its levels.
    TBaseObject *GetWorkPlan() const { return m_workPlan; }
    // Stores Value and tells the level's work-plan list to rebuild.
    void SetWorkPlan(TBaseObject *Value);

protected:
    ~TLevelSum() override = default;

private:
    TBaseObject *m_workPlan = nullptr;
};

class TLevelSumList : public TTimeCostPTList {
    KV_CLASS(TLevelSumList)
public:
    using TTimeCostPTList::TTimeCostPTList;

    TLevelSum *GetItems(int Index) { return static_cast<TLevelSum *>(GetItem(Index)); }
    // The basis (btBasis) or basis-and-trim time of the entries planned in WorkPlan, and their
    // number. Trim rounds are told apart by their period type.
    double GetBasisTrimTime(const TBaseObject *WorkPlan, TBasisTrimType Type);
    int GetBasisTrimRepresentation(const TBaseObject *WorkPlan, TBasisTrimType Type);

protected:
    ~TLevelSumList() override = default;
};

#define KV_SUM_KIND(Entry, List)                                                                   \
    class Entry : public TTimeCost {                                                               \
        KV_CLASS(Entry)                                                                            \
    public:                                                                                        \
        using TTimeCost::TTimeCost;                                                                \
                                                                                                   \
    protected:                                                                                     \
        ~Entry() override = default;                                                               \
    };                                                                                             \
    class List : public TTimeCostPTList {                                                          \
        KV_CLASS(List)                                                                             \
    public:                                                                                        \
        using TTimeCostPTList::TTimeCostPTList;                                                    \
                                                                                                   \
    protected:                                                                                     \
        ~List() override = default;                                                                \
    };
KV_SUM_KIND(TLevelTotalSum, TLevelTotalSumList)
#undef KV_SUM_KIND

// The week planning of a level sum (its owner key is the sum's IDX).
class TWeekPlanning : public TBaseObject {
    KV_CLASS(TWeekPlanning)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TWeekPlanning() override = default;
};

} // namespace kv
