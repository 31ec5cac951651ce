#pragma once
// Work plans: a customer's plans of who cleans what; a work plan is furnished by relation lines
// of its own and covers the object and work types its table marks. The planning model completes
// the plan; here it carries what the level tree asks of it: its plan and period type, leader,
// assistant and team, its totals and its list of planned times per level and date.

#include "domain/levels/Relations.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "platform/rtl/DateUtils.h"

#include <memory>
#include <vector>

namespace kv {

class TTimeCostPTList;
class TLevel;

// The planned times of a work plan, one entry per level and day.
class TWorkList {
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
    // The totals of the levels' sums planned here (owned, made on first use).
    TTimeCostPTList *GetSumTotalList() const;
    TWorkList &GetWorkList() { return m_workList; }
    // True when the customer's period profile gives Date's weekday the plan's period type; false
    // without a customer or period profile.
    bool IsDateInWorkPlan(TDateTime Date) const;
    // The plan last made current for Customer by the work-plan windows (not stored); nullptr.
    static TWorkPlan *GetForceSetWPRelation(const TBaseObject *Customer);
    // Makes this plan the current one of its customer.
    void ForceSetWPRelation();

protected:
    ~TWorkPlan() override;

private:
    std::unique_ptr<ObjectWorkTypes::TObjectWorkType> m_objectWorkType;
    TPlanType m_planType = TPlanType::ptNoPlanType;
    TPeriodType m_periodType = TPeriodType::ptNone;
    TBaseObject *m_leader = nullptr, *m_assistant = nullptr, *m_team = nullptr;
    mutable TOwned<TTimeCostPTList> m_sumTotalList;
    TWorkList m_workList;
};

} // namespace kv
