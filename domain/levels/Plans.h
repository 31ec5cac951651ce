#pragma once
// Plans of the calculation and planning model that the level tree holds: a level's plan of one
// plan type and a customer's end-calculation settings per plan type (with the recalculation
// mark). The planning model completes them; here they carry what levels and customers use.

#include "domain/core/BaseLists.h"
#include "domain/levels/Relations.h"

#include <array>

namespace kv {

class TPlan : public TRelation {
    KV_CLASS(TPlan)
public:
    using TRelation::TRelation;

    TPlanType GetPlanType() const;
    void SetPlanType(TPlanType Value);
    bool GetInActive() const;
    // Writes only on a change.
    void SetInActive(bool Value);
    QString GetTagging() const;
    void SetTagging(const QString &Value);

protected:
    ~TPlan() override = default;

private:
    TPlanType m_planType = TPlanType::ptNoPlanType;
    bool m_inActive = false;
    QString m_tagging;
};

class TPlanList : public TBaseList {
    KV_CLASS(TPlanList)
public:
    using TBaseList::TBaseList;

    TPlan *GetItems(int Index) { return static_cast<TPlan *>(GetItem(Index)); }
    // The first plan of PlanType; nullptr when none.
    TPlan *FindPlan(TPlanType PlanType);
    // The plan of the owning level's active plan type, added when missing (never nullptr).
    TPlan *GetActivePlan();
    // FindPlan, or a plan of PlanType added when the owning level's customer uses that type;
    // nullptr otherwise.
    TPlan *GetPlan(TPlanType PlanType);

protected:
    ~TPlanList() override = default;

private:
    TPlan *addPlan(TPlanType PlanType);
};

class TCustomerPlan : public TBaseObject {
    KV_CLASS(TCustomerPlan)
public:
    using TBaseObject::TBaseObject;

    TPlanType GetPlanType() const;
    void SetPlanType(TPlanType Value);
    bool GetNeedsRecalc() const;
    // Writes on a change.
    void SetNeedsRecalc(bool Value);
    void AssignTo(TBaseObject *Source) override;

    // The end calculation of each period group (P1, P2, P3, Pc1, Pc2, Sp: 0-5): the end-calculated
    // time, production and factor, the average production, a saved copy of the time, and which
    // value is in force. Groups outside 0-5 read 0 and ecNone and store nothing.
    static constexpr int EndCalcGroupCount = 6;
    enum class TEndCalcValue { Time, Production, Factor, AvgProduction, TimeOrig, Count };
    double GetEndCalcValue(int Group, TEndCalcValue Kind) const;
    // Writes on a change.
    void SetEndCalcValue(int Group, TEndCalcValue Kind, double Value);
    TEndCalcFactor GetEndCalcActive(int Group) const;
    void SetEndCalcActive(int Group, TEndCalcFactor Value);
    // The end-calculation factor of a group, by name: 1 stands for no correction.
    double GetEndCalcFactor(int Group) const { return GetEndCalcValue(Group, TEndCalcValue::Factor); }
    void SetEndCalcFactor(int Group, double Value) { SetEndCalcValue(Group, TEndCalcValue::Factor, Value); }
#define KV_ENDCALC_GROUP(Name, I)                                                                  \
    TEndCalcFactor GetEndCalc##Name##Active() const { return GetEndCalcActive(I); }                \
    void SetEndCalc##Name##Active(TEndCalcFactor V) { SetEndCalcActive(I, V); }                    \
    double GetEndCalc##Name##Factor() const { return GetEndCalcFactor(I); }                        \
    void SetEndCalc##Name##Factor(double V) { SetEndCalcFactor(I, V); }
    KV_ENDCALC_GROUP(P1, 0) KV_ENDCALC_GROUP(P2, 1) KV_ENDCALC_GROUP(P3, 2)
    KV_ENDCALC_GROUP(Pc1, 3) KV_ENDCALC_GROUP(Pc2, 4) KV_ENDCALC_GROUP(Sp, 5)
#undef KV_ENDCALC_GROUP
    template <int G, TEndCalcValue K> double GetEndCalcValueN() const { return GetEndCalcValue(G, K); }
    template <int G, TEndCalcValue K> void SetEndCalcValueN(double V) { SetEndCalcValue(G, K, V); }
    template <int G> TEndCalcFactor GetEndCalcActiveN() const { return GetEndCalcActive(G); }
    template <int G> void SetEndCalcActiveN(TEndCalcFactor V) { SetEndCalcActive(G, V); }

protected:
    ~TCustomerPlan() override = default;

private:
    TPlanType m_planType = TPlanType::ptNoPlanType;
    bool m_needsRecalc = false;
    using TEndCalcValues = std::array<std::array<double, std::size_t(TEndCalcValue::Count)>, EndCalcGroupCount>;
    // A new plan corrects by factor 1, i.e. not at all.
    static constexpr TEndCalcValues newEndCalc()
    {
        TEndCalcValues values{};
        for (auto &group : values)
            group[std::size_t(TEndCalcValue::Factor)] = 1;
        return values;
    }
    TEndCalcValues m_endCalc = newEndCalc();
    std::array<TEndCalcFactor, EndCalcGroupCount> m_endCalcActive{};
};

class TCustomerPlanList : public TBaseList {
    KV_CLASS(TCustomerPlanList)
public:
    using TBaseList::TBaseList;

    TCustomerPlan *GetItems(int Index) { return static_cast<TCustomerPlan *>(GetItem(Index)); }
    // The first plan of PlanType; nullptr when none.
    TCustomerPlan *FindPlan(TPlanType PlanType);
    // The plan of the owning customer's active plan type, added when missing.
    TCustomerPlan *GetActivePlan();

protected:
    ~TCustomerPlanList() override = default;
};

} // namespace kv
