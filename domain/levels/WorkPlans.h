#pragma once
// Work plans: a customer's plans of who cleans what; a work plan is furnished by relation lines
// of its own and covers the object and work types its table marks. It takes level sums into its
// work list and keeps its dated times; for the level tree it carries its plan and period type,
// leader, assistant and team, its totals and its planned times per level and day.

#include "domain/levels/Relations.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "platform/rtl/DateUtils.h"

#include <memory>
#include <vector>

namespace kv {

class TISOInfo;
class TLevel;
class TTimeCostPTList;
class TTrimInfoWP;
class TWorkList;
class TWorkPlanSumList;

// The planned times of a work plan, one entry per level and day.
class TWorkPlanDayTimes {
public:
    // Adds Time (minutes) for the level with LevelOID on Date's day.
    void Add(std::int32_t LevelOID, TDateTime Date, double Time);
    // The sum of the times on Date's day of the entries whose level has Level's OID.
    double GetTime(const TLevel &Level, TDateTime Date) const;

private:
    struct TEntry {
        std::int32_t LevelOID;
        int Day;
        double Time;
    };
    std::vector<TEntry> m_entries;
};

class TWorkPlan : public TRelation {
    KV_CLASS(TWorkPlan)
public:
    explicit TWorkPlan(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // The object and work types the plan covers (owned).
    ObjectWorkTypes::TObjectWorkType *GetObjectWorkType() const { return m_objectWorkType.get(); }
    TDBType GetRelationOwnerKind() const override { return TDBType::dbWorkPlan; }
    // The records of the plan, made on first read (the empty record of the class until one is stored).
    TISOInfo *GetISOInfo() const;
    void SetISOInfo(TISOInfo *Value);
    TTrimInfoWP *GetDoStdOnTrimRounds() const;
    void SetDoStdOnTrimRounds(TTrimInfoWP *Value);
    ObjectWorkTypes::TCostInfo *GetCostInfo() const;
    void SetCostInfo(ObjectWorkTypes::TCostInfo *Value);
    // The level sums assigned to the plan (owned list of the levels' own sums, made on first use).
    TWorkList *GetWorkList() const;

    TPlanType GetPlanType() const { return m_planType; }
    void SetPlanType(TPlanType Value) { m_planType = Value; }
    TPeriodType GetPeriodType() const { return m_periodType; }
    void SetPeriodType(TPeriodType Value) { m_periodType = Value; }
    // Persons and team of the customer (not owned); nullptr when none.
    TBaseObject *GetLeader() const { return m_leader; }
    void SetLeader(TBaseObject *Value) { m_leader = Value; }
    TBaseObject *GetAssistant() const { return m_assistant; }
    void SetAssistant(TBaseObject *Value) { m_assistant = Value; }
    TBaseObject *GetTeam() const { return m_team; }
    void SetTeam(TBaseObject *Value) { m_team = Value; }
    // The plan's own sums (owned, made on first use).
    TWorkPlanSumList *GetSumList() const;
    // The totals of the levels' sums planned here (owned, made on first use).
    TTimeCostPTList *GetSumTotalList() const;
    TWorkPlanDayTimes &GetDayTimes() { return m_dayTimes; }
    // True when the customer's period profile gives Date's weekday the plan's period type; false
    // without a customer or period profile.
    bool IsDateInWorkPlan(TDateTime Date) const;
    // The plan last made current for Customer by the work-plan windows (not stored); nullptr.
    static TWorkPlan *GetForceSetWPRelation(const TBaseObject *Customer);
    // Makes this plan the current one of its customer.
    void ForceSetWPRelation();

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TWorkPlan() override;
    TOwned<TTimeCostList> InitSums() override;
    TOwned<TTimeCostList> InitTotalSums() override;

private:
    // A level sum being freed leaves the work list (the list does not own its sums).
    void forgetSum(TBaseObject *Partner);

    std::unique_ptr<ObjectWorkTypes::TObjectWorkType> m_objectWorkType;
    mutable TBaseObject *m_isoInfo = nullptr, *m_doStdOnTrimRounds = nullptr, *m_costInfo = nullptr; // aggregations
    mutable TOwned<TWorkList> m_workList;
    TPlanType m_planType = TPlanType::ptNoPlanType;
    TPeriodType m_periodType = TPeriodType::ptNone;
    TBaseObject *m_leader = nullptr, *m_assistant = nullptr, *m_team = nullptr;
    TWorkPlanDayTimes m_dayTimes;
};

class TWorkPlanList : public TBaseList {
    KV_CLASS(TWorkPlanList)
public:
    using TBaseList::TBaseList;

    TWorkPlan *GetItems(int Index) { return static_cast<TWorkPlan *>(GetItem(Index)); }

protected:
    ~TWorkPlanList() override = default;
};

// The time and cost of a work plan (its owner) on one date.
class TWorkPlanTime : public TBaseObject {
    KV_CLASS(TWorkPlanTime)
public:
    using TBaseObject::TBaseObject;

    std::int8_t GetYear() const;
    void SetYear(std::int8_t V);
    TMonth GetMonth() const;
    void SetMonth(TMonth V);
    TDay GetDay() const;
    void SetDay(TDay V);
    // Centiminutes.
    double GetTime() const;
    void SetTime(double V);
    double GetCost() const;
    void SetCost(double V);

protected:
    ~TWorkPlanTime() override = default;

private:
    std::int8_t m_year = 0;
    TMonth m_month = TMonth::moNone;
    TDay m_day = TDay::d01;
    double m_time = 0, m_cost = 0;
};

class TWorkPlanTimeList : public TBaseList {
    KV_CLASS(TWorkPlanTimeList)
public:
    using TBaseList::TBaseList;

    TWorkPlanTime *GetItems(int Index) { return static_cast<TWorkPlanTime *>(GetItem(Index)); }

protected:
    ~TWorkPlanTimeList() override = default;
};

} // namespace kv
