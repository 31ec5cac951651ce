#pragma once
// The calculation of one level of the level tree (most often a room): it reads the level, its
// customer, its plan of the selected plan type and its basis models into the model, and writes the
// results back into the level's sums, the totals of the tree, the department sums and totals and
// the area totals. It also drives the recalculation of a whole customer.
//
// Ownership: the room model owns its two loaded time-and-cost lists; it only refers to the level,
// the customer and the basis models, which the caller keeps alive while the model holds them.
//
// A customer recalculation that is stopped (a veto of the instance handler) or fails leaves every
// level whose calculation did not finish, and the department lists, with their old sums, and the
// customer stays marked as needing recalculation. Its writes go through the mapper list's
// transactions in batches of levels, not one commit per row.

#include "app/calc/UCalcModel.h"
#include "app/calc/UTimeCost.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace kv {
class TCustomer;
class TDepartment;
class TDepartmentList;
class TLevel;
class TTimeCostPTList;
} // namespace kv

namespace kv::calc {

class TCalcRoom : public TCalcModel {
public:
    explicit TCalcRoom(TCustomer *Customer);
    ~TCalcRoom() override;

    TLevel *GetLevel() const { return m_level; }
    double GetAreaBrutto() const { return m_areaBrutto; }
    TTimeAndCostList &GetLoadedTimeAndCosts() const { return *m_loadedTimeAndCosts; }
    TTimeAndCostList &GetLoadedTimeAndCostTotals() const { return *m_loadedTimeAndCostTotals; }
    bool GetPreventCalcOfLockedLevels() const { return m_preventCalcOfLockedLevels; }
    void SetPreventCalcOfLockedLevels(bool Value) { m_preventCalcOfLockedLevels = Value; }
    // The bound level's customer when a level is bound, else the stored one.
    TCustomer *GetCustomer() const;
    void SetCustomer(TCustomer *Customer);

    // Binds Level and loads it for the customer's active plan type; the bound level again does
    // nothing.
    void AssignLevel(TLevel *Level);
    // Reads the level's inputs and, unless it is inactive, its basis models and relations as rows.
    void LoadLevel(TLevel *Level, bool RecalcInactive);
    // The periodic split of Customer (all 0 without one); raises its rounds per year to what the
    // split implies.
    void CalcSplitFactors(TCustomer *Customer);

    // Stores the calculated sums into the bound level; WithTotals moves the totals of the tree
    // along (in one transaction; a failure puts the totals back), else the level's own totals are
    // rebuilt from its children.
    void SaveTimes(bool WithTotals);
    // What a confirmed edit of the room's elements keeps: the sums with the totals of the tree,
    // then the rows of the level's own lines back into the level.
    void SaveAll();
    // A new entry owned by the caller: the model's period time and cost plus what the level's
    // loaded totals hold beyond its loaded sums; never negative, 0 for an inactive level.
    std::unique_ptr<TTimeAndCost> GetTotalTimeAndCost(TObjectType ObjectType, TWorkType WorkType,
                                                      TPeriodType PeriodType) const;

    // Recalculates every level and department of the stored customer for the plan types of
    // PlanTypes, first resetting the end-calculation corrections of those also in ResetPlanTypes.
    void RecalculateCustomer(TPlanTypes PlanTypes, TPlanTypes ResetPlanTypes);

    // --- Overrides ---------------------------------------------------------------------------
    void SetSelectedPlanType(TPlanType Value) override;
    bool IsLevelBound() const override { return m_level != nullptr; }
    // The rows the room model adds itself (floor, floor methods, new rows) belong to the level.
    TDBType OwnRowKind() const override { return TDBType::dbLevel; }
    void Clear() override;
    // The customer's rates; 0 without a customer.
    double GetCustomerCostPerHour(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const override;
    double GetWorkPlanCostPerHour(TPlanType PlanType, TPeriodType PeriodType, TObjectType ObjectType,
                                  TWorkType WorkType) const override;
    // The sum of the rates of the level's departments A to J; 0 without a level.
    double GetDepartmentsCostPerHour(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const override;
    // The rate of the level's department 1 to 10 (A to J); 0 when it has none or no stored rates.
    double GetDepartmentCostPerHour(int Department, TPeriodType PeriodType, TObjectType ObjectType,
                                    TWorkType WorkType) const override;
    void AddTraceColumns(TPeriodTypes PeriodTypes, TObjectType ObjectType, TWorkType WorkType, TPlanType PlanType,
                         bool AddEmpty) override;

private:
    class TWriteBatch;

    void applyPlanType(TPlanType PlanType);
    void applyLevelFactors();
    // The accumulated factors of the level's object types 1-7 (index 0 unused).
    std::array<double, 8> levelFactors(TLevel &Level);
    void loadLevelElements();
    void rebuildTotals();
    void storeSums();

    // The customer recalculation.
    void recalculateLevelTree(TLevel &Level, TPlanTypes PlanTypes);
    // True when every plan type of the level was calculated and stored.
    bool recalculateLevel(TLevel &Level, TPlanTypes PlanTypes);
    void beginDepartmentSums(TDepartmentList *List, TPlanTypes PlanTypes);
    void endDepartmentSums(TDepartmentList *List, TPlanTypes PlanTypes);
    void totalDepartment(TDepartment &Department, TPlanType PlanType);
    // Adds the level's stored sums of PlanType to each of its own departments A to J.
    // Loaded: the departments LoadLevel read for Level (A to J) instead of asking the level again.
    void calcDepartments(TLevel &Level, TPlanType PlanType, bool Loaded);
    void addSumsToDepartment(TLevel &Level, TDepartment *Department, TPlanType PlanType);
    // A locked level and its subtree keep their sums; they still count in their departments.
    void addLockedSubtreeToDepartments(TLevel &Level, TPlanTypes PlanTypes);
    void updateAreaTotals(TLevel &Level);
    void writeLevelPath(TLevel &Level);
    bool accepted(TBaseObject *Instance, TCalcState State, bool Ping);

    TLevel *m_level = nullptr;
    double m_areaBrutto = 0;
    std::unique_ptr<TTimeAndCostList> m_loadedTimeAndCosts;
    std::unique_ptr<TTimeAndCostList> m_loadedTimeAndCostTotals;
    TCustomer *m_customer = nullptr;
    bool m_preventCalcOfLockedLevels = false;

    // State of one customer recalculation: whether every step finished (no veto, no failure), the
    // departments whose lists were opened, and the batch the writes go into.
    bool m_runComplete = true;
    std::unordered_set<const TDepartment *> m_openDepartments;
    TWriteBatch *m_batch = nullptr;
    // While a customer is recalculated, the factor products of the levels above its rooms, by
    // level and active plan type: every room of a floor, in every plan type it is worked through
    // for, multiplies its own factors into the same products, and the run changes no factor.
    struct TKeptProduct {
        const TLevel *Level = nullptr;
        TPlanType ActivePlanType = TPlanType::ptNoPlanType;
        bool Complete = false; // false: the chain above is too deep to be kept
        std::array<double, 8> Product{};
    };
    bool m_keepProducts = false;
    std::vector<TKeptProduct> m_keptProducts;
};

} // namespace kv::calc
