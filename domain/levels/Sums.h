#pragma once
// Time and cost sums of levels and departments, keyed by object type, work type, period type and
// plan type. The calculation model fills them; the level tree moves them between departments.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {

class TWeekPlanningList;
class TWorkPlan;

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
    // The area figures of the kinds that carry them.
    double GetWorkingArea() const;
    void SetWorkingArea(double V) { m_workingArea = V; }
    double GetAvgWorkingArea() const;
    void SetAvgWorkingArea(double V) { m_avgWorkingArea = V; }
    double GetProductionArea() const;
    void SetProductionArea(double V) { m_productionArea = V; }
    double GetAvgProductionArea() const;
    void SetAvgProductionArea(double V) { m_avgProductionArea = V; }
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
    double m_workingArea = 0, m_avgWorkingArea = 0, m_productionArea = 0, m_avgProductionArea = 0;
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
KV_SUM_KIND(TLevelTotalSum, TLevelTotalSumList)
KV_SUM_KIND(TBasisModelSum, TBasisModelSumList)
KV_SUM_KIND(TWorkPlanSum, TWorkPlanSumList)
KV_SUM_KIND(TWorkPlanTotalSum, TWorkPlanTotalSumList)
#undef KV_SUM_KIND

// The sum of one level, which a work plan can take into its work list at a position of its own.
class TLevelSum : public TTimeCost {
    KV_CLASS(TLevelSum)
public:
    using TTimeCost::TTimeCost;

    // The work plan the sum is assigned to; nullptr when none (not owned).
    TWorkPlan *GetWorkPlan() const;
    // Assigns the sum: it leaves the old plan's loaded work list, joins the new one's and is written;
    // the level's work-plan list is told to rebuild.
    void SetWorkPlan(TWorkPlan *Value);
    // Sets the work plan as loaded, without touching work lists and without a write.
    void InitWorkPlan(TWorkPlan *Value);
    int GetPlanOrder() const;
    void SetPlanOrder(int V) { m_planOrder = V; }
    // The week plannings of the sum (owned, made on first use).
    TWeekPlanningList *GetWeekPlanningList() const;

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;

protected:
    ~TLevelSum() override;

private:
    void linkWorkPlan(TWorkPlan *Value);

    TWorkPlan *m_workPlan = nullptr;
    int m_planOrder = 0;
    mutable TOwned<TWeekPlanningList> m_weekPlannings;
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

// The level sums assigned to one work plan (its owner); the items are the levels' own sums.
class TWorkList : public TBaseList {
    KV_CLASS(TWorkList)
public:
    using TBaseList::TBaseList;

    TLevelSum *GetItems(int Index) { return static_cast<TLevelSum *>(GetItem(Index)); }

protected:
    ~TWorkList() override = default;
};

// The planning of one week of a level sum (its owner): the days planned, with time, cost and factor.
class TWeekPlanning : public TBaseObject {
    KV_CLASS(TWeekPlanning)
public:
    using TBaseObject::TBaseObject;

    std::int8_t GetMultiplyDivide() const;
    void SetMultiplyDivide(std::int8_t V);
    TFreqPeriodType GetFreqPeriodType() const;
    void SetFreqPeriodType(TFreqPeriodType V);
    TDateTime GetWeekStartDate() const;
    void SetWeekStartDate(TDateTime V);
    TDays GetPlanningCode() const;
    void SetPlanningCode(TDays V);
    // Centiminutes.
    double GetTime() const;
    void SetTime(double V);
    double GetCost() const;
    void SetCost(double V);
    double GetFactor() const;
    void SetFactor(double V);

protected:
    ~TWeekPlanning() override = default;

private:
    std::int8_t m_multiplyDivide = 0;
    TFreqPeriodType m_freqPeriodType = TFreqPeriodType::fptNoPeriodType;
    TDateTime m_weekStartDate = 0;
    TDays m_planningCode;
    double m_time = 0, m_cost = 0, m_factor = 0;
};

class TWeekPlanningList : public TBaseList {
    KV_CLASS(TWeekPlanningList)
public:
    using TBaseList::TBaseList;

    TWeekPlanning *GetItems(int Index) { return static_cast<TWeekPlanning *>(GetItem(Index)); }

protected:
    ~TWeekPlanningList() override = default;
};

} // namespace kv
