#pragma once
// Time and cost sums: one persistent record per owner and key (object type, work type, period type
// and, for level and department sums, plan type) with time, cost and areas. Levels keep their own
// sums and totals, departments sums and totals, basis models sums, work plans sums and totals.
// The calculation writes them through the calculation bracket, which writes only what changed and
// deletes what stayed empty.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kv {

class TCustomer;
class TDataBaseTable;
class TDepartment;
class TImportModifyer;
class TLevel;
class TSumWrites;
class TWeekPlanning;
class TWeekPlanningList;
class TWorkPlan;

// --- The packed key of the sum tables ("TimeCostType") ------------------------------------------

// Plain form: period x 1000 + work x 10 + object.
std::int32_t EncodeTimeCostType(TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType);
// Plan-type form: (period div 10) x 100000 + plan x 10000 + (period mod 10) x 1000 + work x 10 + object.
std::int32_t EncodeTimeCostType(TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType, TPlanType PlanType);
// The keys of a packed value; false (outputs untouched) when a part lies outside its range
// (period 0-30, work 0-11, object 0-7, plan 0-6), as a damaged row or import line may hold.
bool DecodeTimeCostType(std::int32_t Key, TObjectType &ObjectType, TWorkType &WorkType, TPeriodType &PeriodType);
bool DecodeTimeCostType(std::int32_t Key, TObjectType &ObjectType, TWorkType &WorkType, TPeriodType &PeriodType,
                        TPlanType &PlanType);

// Reads the import lines meant for List; with DeleteFirst the imported items replace the old ones,
// which are deleted once every line was read, and given back when reading fails.
void ImportReplacingItems(TBaseList &List, TImportModifyer &Modifyer, bool DeleteFirst);

// --- Sums ----------------------------------------------------------------------------------------

class TTimeCost : public TBaseObject {
    KV_CLASS(TTimeCost)
public:
    explicit TTimeCost(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);
    // Sums are made by the ten thousand, a list's one after another: their blocks side by side.
    static void *operator new(std::size_t Size);
    static void operator delete(void *Block, std::size_t Size) noexcept;

    TObjectType GetObjectType() const { return m_objectType; }
    void SetObjectType(TObjectType V);
    TWorkType GetWorkType() const { return m_workType; }
    void SetWorkType(TWorkType V);
    TPeriodType GetPeriodType() const { return m_periodType; }
    void SetPeriodType(TPeriodType V);
    // Centiminutes.
    double GetTime() const;
    void SetTime(double V);
    double GetCost() const;
    void SetCost(double V);
    double GetWorkingArea() const;
    void SetWorkingArea(double V);
    double GetAvgWorkingArea() const;
    void SetAvgWorkingArea(double V);
    // Derived from the areas and the time when read; the setters ignore the value.
    virtual double GetProductionArea() const;
    void SetProductionArea(double) {}
    virtual double GetAvgProductionArea() const;
    void SetAvgProductionArea(double) {}
    double GetOldTime() const { return m_oldTime; }
    double GetOldCost() const { return m_oldCost; }
    double GetOldWorkingArea() const { return m_oldWorkingArea; }
    double GetOldAvgWorkingArea() const { return m_oldAvgWorkingArea; }

    // Own values plus (minus) Other's, through the setters; nothing for nullptr.
    void AddValue(const TTimeCost *Other);
    void SubtractValue(const TTimeCost *Other);
    bool IsNormalTime() const;
    bool IsTrimTime() const;
    // Stored and time above 0.
    bool AnyData() const override;
    // Stored and old time above 0.
    virtual bool AnyOldData() const;
    bool ValuesChanged() const;
    void RestoreOldValues();
    // Both values give the same fixed-point text with 7 decimals.
    static bool CompareFloat(double A, double B);

    // Calculation bracket: nested brackets count; only the outermost BeginCalc takes the old
    // values and only the outermost EndCalc writes, keeps, restores or deletes the sum.
    virtual void BeginCalc(bool Clear) { openCalc(Clear); }
    virtual void ClearSums();
    virtual void EndCalc();
    // The outermost EndCalc would delete the sum now.
    bool EndCalcDeletes() const;
    // The last EndCalc wrote the sum: its row is kept even with zero values until the next
    // bracket, which deletes it when it stays empty.
    bool GetCalcWriting() const { return m_calcWriting; }

    void AssignTo(TBaseObject *Source) override;
    // A sum loads and writes as every object does; final, so that its own calls (every setter,
    // every move of a recalculation) need no look-up and the load test stays inline.
    void Init() final
    {
        if (GetState().Empty())
            TBaseObject::Init();
    }
    bool Update() final { return TBaseObject::Update(); }

protected:
    ~TTimeCost() override;
    // EndCalc inside the end of the owning list's bracket: a stored sum's write joins Writes, which
    // the list hands to the store together; anything else the end does to the store (an insert, a
    // delete) sends what Writes holds first, so that the store sees the order EndCalc would give.
    virtual void closeCalc(TSumWrites &Writes);
    // The owning sum list keeps its order when a key changes.
    void KeyChanged();
    // The plain values; the kinds that compute production areas of their own use them.
    double timeField() const { return m_time; }
    double workingAreaField() const { return m_workingArea; }
    double avgWorkingAreaField() const { return m_avgWorkingArea; }
    // The plan type of the plan-type kinds, which the base keeps for the lists' key comparisons.
    TPlanType planTypeField() const { return m_planType; }
    void storePlanType(TPlanType V) { m_planType = V; }

private:
    // The bracket opening of every kind but the level sums', which open their week plannings too.
    void openCalc(bool Clear)
    {
        if (GetUpdating()) {
            BeginUpdate(); // nested: only counts
            return;
        }
        // BeginUpdate's opening with the sum's own Init, which is final, so that opening every
        // sum of a list makes no virtual call.
        Init();
        OpenUpdate();
        m_calcWriting = false;
        m_oldTime = m_time;
        m_oldCost = m_cost;
        m_oldWorkingArea = m_workingArea;
        m_oldAvgWorkingArea = m_avgWorkingArea;
        if (Clear)
            m_time = m_cost = m_workingArea = m_avgWorkingArea = 0;
    }
    // closeCalc of the plain kinds, inline where the list ends its items.
    void closePlain(TSumWrites &Writes);
    // ValuesChanged, inline.
    bool valuesMoved() const;
    // Own values plus (Subtract: minus) Other's, read as they stand; marked changed when one moved.
    template <bool Subtract> void moveBy(const TTimeCost &Other);
    // The same with the four values given (time, cost, working area, average working area).
    template <bool Subtract> void moveBy(const double (&By)[4]);
    // Update for a changed value: inside a calculation bracket only the mark for its end, which
    // is all the base Update does there.
    void valueChanged()
    {
        if (GetUpdating())
            MarkUpdatePending();
        else
            Update();
    }

    // The four values and the keys together, so that a move reads one cache line of each sum;
    // the old values, which only the bracket's ends read, behind them.
    double m_time = 0;
    double m_cost = 0;
    double m_workingArea = 0;
    double m_avgWorkingArea = 0;
    TObjectType m_objectType = TObjectType::otAllObjects;
    TWorkType m_workType = TWorkType::wtAllTypes;
    TPeriodType m_periodType = TPeriodType::ptNone;
    // The plan-type sums' plan type, kept here so that the lists compare keys without a cast;
    // ptNoPlanType for the plain sums.
    TPlanType m_planType = TPlanType::ptNoPlanType;
    bool m_calcWriting = false;
    double m_oldTime = -1;
    double m_oldCost = 0;
    double m_oldWorkingArea = 0;
    double m_oldAvgWorkingArea = 0;

    // The lists' calculation walks read the values without the load test and move them in place.
    friend class TTimeCostList;
};

class TTimeCostPT : public TTimeCost {
    KV_CLASS(TTimeCostPT)
public:
    using TTimeCost::TTimeCost;

    TPlanType GetPlanType() const { return planTypeField(); }
    void SetPlanType(TPlanType V);
    bool HasKeys(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan) const
    {
        return GetObjectType() == ot && GetWorkType() == wt && GetPeriodType() == pt && planTypeField() == plan;
    }
    void AssignTo(TBaseObject *Source) override;

protected:
    ~TTimeCostPT() override = default;
};

class TLevelTimeSum : public TTimeCostPT {
    KV_CLASS(TLevelTimeSum)
public:
    using TTimeCostPT::TTimeCostPT;

protected:
    ~TLevelTimeSum() override = default;
};

// A level's total over its subtree; over all work types its production areas count only the
// work types the customer takes as production time.
class TLevelTotalSum : public TLevelTimeSum {
    KV_CLASS(TLevelTotalSum)
public:
    using TLevelTimeSum::TLevelTimeSum;

    // The level's customer (owner a level), or the work plan's owner (owner a work plan).
    TCustomer *GetCustomer() const;
    double GetProductionArea() const override;
    double GetAvgProductionArea() const override;

protected:
    ~TLevelTotalSum() override = default;

private:
    double productionAreaOf(double Area) const;
};

// A level's own sum: the unit of work planning, with its work plan, plan order and week plannings.
class TLevelSum : public TLevelTotalSum {
    KV_CLASS(TLevelSum)
public:
    using TLevelTotalSum::TLevelTotalSum;

    TLevel *GetLevel() const;
    // The assigned work plan; nullptr when none (not owned).
    TWorkPlan *GetWorkPlan() const;
    // Assigns the sum: its plan order passes to the next sum of the old plan, it leaves the old
    // plan's work list, joins the new one's and is written.
    void SetWorkPlan(TWorkPlan *Value);
    // Sets the reference only (a row being read).
    void InitWorkPlan(TWorkPlan *Value);
    bool IsAssigned() const;
    int GetPlanOrder() const;
    void SetPlanOrder(int V);
    // The first other sum of the same list in WorkPlan gets Order (when Order > 0).
    void SetOtherPlanOrder(int Order, TWorkPlan *WorkPlan);
    // The plan of this user ID in the customer's work-plan list; nullptr when none.
    TWorkPlan *GetNewWorkPlan(const QString &UserID) const;
    // The week plannings of the sum (owned, made on first use).
    TWeekPlanningList *GetWeekPlanningList() const;
    // The loaders' mark that the sum's plannings were read with it and there are none: the list,
    // made on first use, is then loaded and empty rather than asking the mapper.
    void MarkPlanningsLoaded() { m_planningsLoaded = true; }
    // The list as it stands, without making or loading it.
    TWeekPlanningList *WeekPlanningListRef() const { return m_weekPlannings.get(); }
    // Time by basis or trim kind of the period type.
    double CalcBasisTrim(TBasisTrimType Type) const;
    // The time (centiminutes) and cost that fall on Date's day: the period averages turned back
    // into the amounts of that day by the cleaning days and programme of the level's plan of the
    // sum's plan type and by the week plannings. 0 without such a plan (the cost still applies its
    // plannings). Reading never writes.
    double GetTimeSum(TDateTime Date) const;
    double GetCostSum(TDateTime Date) const;
    // The cycle of a planning in days (the period definition's days for fptPeriod; 0 without one).
    static double PlanningCycleDays(const TWeekPlanning &Planning);
    // The period days one cycle of Planning covers; 0 without a period profile or for a monthly
    // period definition.
    double PlanningCycleShare(const TWeekPlanning &Planning) const;
    // ClearSums reached the sum inside the open calculation bracket (its plan type is calculated).
    bool ClearedInCalc() const { return m_clearedInCalc; }

    bool AnyData() const override;
    bool AnyOldData() const override;
    void BeginCalc(bool Clear) override;
    void ClearSums() override;
    void EndCalc() override;
    void AddChild(TBaseObject *Child) override;
    // Copies the values and the plan type, and takes the plan of the source's plan's user ID
    // (GetNewWorkPlan); the plan order and the week plannings are not copied.
    void AssignTo(TBaseObject *Source) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TLevelSum() override;
    // The week plannings' writes come between: the sum ends on its own.
    void closeCalc(TSumWrites &Writes) override;

private:
    void linkWorkPlan(TWorkPlan *Value);
    void tellLevel();

    int m_planOrder = 0;
    bool m_clearedInCalc = false;
    mutable bool m_planningsLoaded = false;
    mutable TOwned<TWeekPlanningList> m_weekPlannings;
    TWorkPlan *m_workPlan = nullptr;
};

class TDepartmentSum : public TTimeCostPT {
    KV_CLASS(TDepartmentSum)
public:
    using TTimeCostPT::TTimeCostPT;

protected:
    ~TDepartmentSum() override = default;
};

class TDepartmentTotalSum : public TTimeCostPT {
    KV_CLASS(TDepartmentTotalSum)
public:
    using TTimeCostPT::TTimeCostPT;

protected:
    ~TDepartmentTotalSum() override = default;
};

class TBasisModelSum : public TTimeCost {
    KV_CLASS(TBasisModelSum)
public:
    using TTimeCost::TTimeCost;

protected:
    ~TBasisModelSum() override = default;
};

// A work plan's own sum: every change of its time or cost is passed on to the customer's totals
// and to the plan's departments.
class TWorkPlanSum : public TBasisModelSum {
    KV_CLASS(TWorkPlanSum)
public:
    using TBasisModelSum::TBasisModelSum;

    TWorkPlan *GetWorkPlan() const;
    TLevelTotalSum *GetCustomerTotalSum() const;
    TLevelTotalSum *AddCustomerTotalSum();
    // Department A, B or C of the plan when stored; nullptr otherwise.
    TDepartment *GetDepartment(TDepartmentType Type) const;
    void UpdateTime(double Value);
    void UpdateCost(double Value);
    // Withdraws the whole contribution from the customer totals and departments.
    void UpdateCustomerSums();
    void DoDelete(TDeleteModifyer &Modifyer) override;

protected:
    ~TWorkPlanSum() override = default;

private:
    void passOn(double Time, double Cost);
};

class TWorkPlanTotalSum : public TTimeCost {
    KV_CLASS(TWorkPlanTotalSum)
public:
    using TTimeCost::TTimeCost;

protected:
    ~TWorkPlanTotalSum() override = default;
};

// --- Sum lists -----------------------------------------------------------------------------------

// Sums kept in key order (object type, work type, period type, then plan type), searched by halving.
class TTimeCostList : public TBaseList {
    KV_CLASS(TTimeCostList)
public:
    using TBaseList::TBaseList;

    TTimeCost *GetItems(int Index) { return static_cast<TTimeCost *>(GetItem(Index)); }
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // The item's index when it is in the list already; otherwise appended at its key's place.
    int Add(TBaseObject *Item, bool APrepare) override;
    // A new sum of the list's mapper, added at its key's place.
    TBaseObject *Add() override;
    TBaseObject *GetItemByItem(const TBaseObject *Item) override;
    void Modify(TCustomModifyer &Modifyer) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;

    TTimeCost *GetSum(TObjectType ot, TWorkType wt, TPeriodType pt);
    TTimeCost *GetTimeCost(TObjectType ot, TWorkType wt, TPeriodType pt) { return GetSum(ot, wt, pt); }
    virtual double GetTime(TObjectType ot, TWorkType wt, TPeriodType pt);
    virtual double GetCost(TObjectType ot, TWorkType wt, TPeriodType pt);
    bool SumExists(TObjectType ot, TWorkType wt, TPeriodType pt) { return GetSum(ot, wt, pt) != nullptr; }
    bool AnyTime();
    double GetTotalTime();
    double GetTotalCost();
    // Other's items added to (subtracted from) their counterparts; items without one are skipped.
    void AddSums(TTimeCostList &Other);
    void SubtractSums(TTimeCostList &Other);
    virtual void ClearSums();

    // Calculation bracket of the list and its items (nested brackets only count).
    void BeginCalc(bool Clear);
    void EndCalc();
    int CalcCount() const { return m_calcCount; }

    // Asks the cache for the lines of every item that a move of the list's sums reads (state and
    // values), so that the misses of a list not read lately overlap instead of coming one by one.
    void PrefetchItems() const;

    // A sum's key changed: keeps the order without a full sort.
    void KeyChanged(TTimeCost *Item);
    int GetCount() override;

protected:
    ~TTimeCostList() override = default;
    // The first item whose key compares equal to Probe's (Probe need not be in the list).
    TTimeCost *findByKey(const TTimeCost &Probe);
    // The list's key of a sum as one number in key order: object, work and period type, then (on
    // the plan-type lists) plan type, a byte each.
    virtual std::uint32_t keyOf(const TTimeCost &Sum) const;
    int compareKeys(const TTimeCost &A, const TTimeCost &B) const;
    static std::uint32_t packKey(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan = TPlanType(0))
    {
        return std::uint32_t(Ord(ot)) << 24 | std::uint32_t(Ord(wt)) << 16 | std::uint32_t(Ord(pt)) << 8 |
               std::uint32_t(Ord(plan));
    }
    // True for the export visitor, which sums and totals do not follow.
    virtual bool walksExport() const { return false; }
    // The first item whose key, masked, is Key (Key has 0 where Mask has).
    TTimeCost *search(std::uint32_t Key, std::uint32_t Mask);
    // The bulk load shared by the lists: the rows of Table whose column Selection holds the
    // owner's OID, in table order, each into the mapper's instance for its "IDX" (reused when in
    // memory), filled inside its init bracket and added. A row whose packed key is out of range is
    // skipped. ReadRow reads what a kind adds (called with the sum still initializing).
    void addSumsFromTable(TDataBaseTable &Table, const QString &Selection,
                          const std::function<void(TTimeCost &, int Row)> &ReadRow = {});
    // The item's owner and list link as a loaded row (owner RowOwner) gives them.
    virtual void linkLoaded(TTimeCost &Sum, std::int32_t RowOwner);
    static TPlanType planOf(const TTimeCost &Sum) { return Sum.m_planType; }
    // Moves the sum made last by Add() to its key's place, once its keys are set.
    void placePending();
    // AddSums / SubtractSums of two sorted lists by one walk over their keys, reading the sums'
    // values in place. Answers how many of Other's items it took: all, or those before the first
    // it cannot take (a sum still to be read, a counterpart to add, a list changed meanwhile); -1,
    // with nothing changed, for a list out of order or the same list.
    template <bool Subtract> int moveSumsByKeys(TTimeCostList &Other, TPlanType Plan);
    // Opens the bracket of a list that has none open, reading and sorting done (Count items), and
    // subtracts Other's items (OtherCount, in order) of plan type Plan with time above 0 from
    // their counterparts with time above 0 on the way. Answers how many of Other's items it took,
    // in order; the rest are left to the long way.
    int openSubtractingByKeys(TTimeCostList &Other, TPlanType Plan, int Count, int OtherCount);

private:
    // Moves the item at Index to its key's place among the others, which are in order; its new index.
    int placeSorted(int Index);
    // Sorts a list that SortList leaves as it is because it is not loaded.
    void sortUnloaded();
    // Item's index, -1 when it is not in the list.
    int indexOf(const TBaseObject *Item) const;
    // Adds Item, which is not in the list, at its key's place when the list is in order.
    // Fresh: a new sum of the list's mapper, keyed next.
    int addNew(TBaseObject *Item, bool APrepare, bool Fresh);
    // The keys beside the items, read again from the items when they are not in step.
    void syncKeys();
    bool keysInStep() const { return m_keysValid && m_keys.size() == m_items.size(); }

    // The items' keys in item order, so that a lookup or a placement reads no item. Valid only
    // while every change of the items and their keys went through this list: a size that differs,
    // an order left to the base sort or an item that belongs to another list as well makes them be
    // read again.
    std::vector<std::uint32_t> m_keys;
    bool m_keysValid = false;
    // A new sum at the end of the list, not yet at its key's place (the sort is due meanwhile).
    const TBaseObject *m_pending = nullptr;
    int m_calcCount = 0;
    // Where the item placed last stands: its setters change its key one part after another.
    int m_placed = -1;
    bool m_addingNew = false;
};

class TTimeCostPTList : public TTimeCostList {
    KV_CLASS(TTimeCostPTList)
public:
    using TTimeCostList::TTimeCostList;

    TTimeCostPT *GetItems(int Index) { return static_cast<TTimeCostPT *>(GetItem(Index)); }
    TTimeCostPT *GetSum(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan);
    TTimeCostPT *GetTimeCost(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan)
    {
        return GetSum(ot, wt, pt, plan);
    }
    // The sum with these keys, added when missing.
    TTimeCostPT *GetOrAddSum(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan);
    bool SumExists(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan)
    {
        return GetSum(ot, wt, pt, plan) != nullptr;
    }
    using TTimeCostList::GetTime;
    using TTimeCostList::GetCost;
    // With the list's active plan type.
    double GetTime(TObjectType ot, TWorkType wt, TPeriodType pt) override;
    double GetTime(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan);
    double GetCost(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan);
    double GetTime(TObjectType ot, TWorkType wt, TPeriodTypes pts, TPlanType plan);
    double GetTimePeriodTypes(TObjectType ot, TWorkType wt, TPeriodTypes pts, TPlanType plan)
    {
        return GetTime(ot, wt, pts, plan);
    }
    double GetCost(TObjectType ot, TWorkType wt, TPeriodTypes pts, TPlanType plan);
    double GetArea(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan, TAreaType Area, TEnterAs Unit);
    double GetAreaPeriodTypes(TObjectType ot, TWorkType wt, TPeriodTypes pts, TPlanType plan, TAreaType Area,
                              TEnterAs Unit);
    double GetTotalTimeNormal();
    double GetTotalTimeTrim();
    virtual TPlanType GetActivePlanType() { return TPlanType::ptNoPlanType; }

    using TTimeCostList::AddSums;
    using TTimeCostList::SubtractSums;
    using TTimeCostList::ClearSums;
    // Other's items of plan type Plan (ptAllPlanTypes: all) with time above 0 added to their
    // counterparts; missing counterparts are made.
    void AddSums(TTimeCostPTList &Other, TPlanType Plan);
    // Other's items of plan type Plan with time above 0 subtracted from their counterparts (only
    // what AddSums would have added, so totals keep no cost of a zero-time sum).
    void SubtractSums(TTimeCostPTList &Other, TPlanType Plan);
    // BeginCalc(false), then SubtractSums(Other, Plan): where both lists are in order, by one walk
    // that opens each item and lowers it by its counterparts, as a recalculation does to every
    // ancestor's totals.
    void BeginCalcSubtracting(TTimeCostPTList &Other, TPlanType Plan);
    virtual void ClearSums(TPlanType Plan);
    // Deletes every item of exactly this plan type; false when a deletion raised.
    bool DeleteWithPlanType(TPlanType Plan);

protected:
    ~TTimeCostPTList() override = default;
    std::uint32_t keyOf(const TTimeCost &Sum) const override;

private:
    // SubtractSums' long way for Other's items from From on (Count: Other's count when it began).
    void subtractFrom(TTimeCostPTList &Other, TPlanType Plan, int From, int Count);
};

class TLevelTotalSumList : public TTimeCostPTList {
    KV_CLASS(TLevelTotalSumList)
public:
    using TTimeCostPTList::TTimeCostPTList;

    // The level's totals from a result table of "LevelTotalSum" rows.
    void AddSumTotalsFromDBTable(TDataBaseTable &Table);

    TLevelTotalSum *GetItems(int Index) { return static_cast<TLevelTotalSum *>(GetItem(Index)); }
    TPlanType GetActivePlanType() override;
    using TTimeCostPTList::GetArea;
    // In square metres, with the customer's active plan type.
    double GetArea(TObjectType ot, TWorkType wt, TPeriodType pt, TAreaType Area);
    double GetAreaByPlanType(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan, TAreaType Area);

protected:
    ~TLevelTotalSumList() override = default;
};

class TLevelSumList : public TLevelTotalSumList {
    KV_CLASS(TLevelSumList)
public:
    using TLevelTotalSumList::TLevelTotalSumList;

    TLevelSum *GetItems(int Index) { return static_cast<TLevelSum *>(GetItem(Index)); }
    using TLevelTotalSumList::GetSum;
    // The first sum assigned to WorkPlan.
    TLevelSum *GetSum(const TWorkPlan *WorkPlan);
    bool WorkPlanUsed(const TWorkPlan *WorkPlan);
    bool AnyFreqsSet(const TWorkPlan *WorkPlan);
    double GetBasisTrimTime(const TBaseObject *WorkPlan, TBasisTrimType Type);
    int GetBasisTrimRepresentation(const TBaseObject *WorkPlan, TBasisTrimType Type);
    double GetAssignedTime(const TWorkPlan *WorkPlan, TPeriodTypes PeriodTypes);
    bool PeriodSumExists(TPeriodType PeriodType);
    // The import of a customer being imported replaces the sums (see ImportReplacingItems).
    void Import(TImportModifyer &Modifyer) override;
    // The sum of the selected line's key: the list's own when it has one, else a new one added;
    // nullptr (the line is skipped) for a key out of range.
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;
    // The sums from a result table of "LevelSum" rows (those of the owning level, or of the owning
    // work plan by "WorkPlanIDX") with their week plannings from a table of "WeekPlanning" rows.
    void AddSumsFromDBTable(TDataBaseTable &Sums, TDataBaseTable &WeekPlannings);

protected:
    ~TLevelSumList() override = default;
    bool walksExport() const override { return true; }
    void linkLoaded(TTimeCost &Sum, std::int32_t RowOwner) override;
};

class TDepartmentSumList : public TTimeCostPTList {
    KV_CLASS(TDepartmentSumList)
public:
    using TTimeCostPTList::TTimeCostPTList;
    TPlanType GetActivePlanType() override;
    void AddSumsFromDBTable(TDataBaseTable &Table);

protected:
    ~TDepartmentSumList() override = default;
};

class TDepartmentTotalSumList : public TTimeCostPTList {
    KV_CLASS(TDepartmentTotalSumList)
public:
    using TTimeCostPTList::TTimeCostPTList;
    TPlanType GetActivePlanType() override;
    void AddSumTotalsFromDBTable(TDataBaseTable &Table);

protected:
    ~TDepartmentTotalSumList() override = default;
};

class TBasisModelSumList : public TTimeCostList {
    KV_CLASS(TBasisModelSumList)
public:
    using TTimeCostList::TTimeCostList;
    void AddBasisModelSumsFromDBTable(TDataBaseTable &Table);

protected:
    ~TBasisModelSumList() override = default;
};

class TWorkPlanSumList : public TTimeCostList {
    KV_CLASS(TWorkPlanSumList)
public:
    using TTimeCostList::TTimeCostList;
    TWorkPlanSum *GetItems(int Index) { return static_cast<TWorkPlanSum *>(GetItem(Index)); }
    void AddWorkPlanSumsFromDBTable(TDataBaseTable &Table);

protected:
    ~TWorkPlanSumList() override = default;
};

class TWorkPlanTotalSumList : public TTimeCostList {
    KV_CLASS(TWorkPlanTotalSumList)
public:
    using TTimeCostList::TTimeCostList;
    void AddWorkPlanSumTotalsFromDBTable(TDataBaseTable &Table);

protected:
    ~TWorkPlanTotalSumList() override = default;
};

} // namespace kv
