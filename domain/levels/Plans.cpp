/*
 * Stores plans by plan type, for levels and for customers, and looks them up or adds them on
 * demand. The lists search for a type first and append a plan only when none is found, so asking
 * for the active plan can change the list. The setters share one pattern: Init, compare with the
 * stored value, and Update only on a difference. A customer plan also keeps a table of
 * end-calculation values by group and kind, reached through range-checked accessors that the
 * generated properties use too.
 */
#include "domain/levels/Plans.h"

#include "domain/core/AssignChanged.h"
#include "domain/levels/Customers.h"

#include <utility>

namespace kv {

namespace {

using TEndCalcValue = TCustomerPlan::TEndCalcValue;

// "EndCalcP1Time" … "EndCalcSpTimeOrig", "EndCalcP1Active" …: one property per group and value.
template <int G> void addEndCalcGroup(std::vector<TPropInfo> &Props, const QByteArray &Group)
{
    // Group and value are template arguments because a property getter takes no parameters; each
    // pair therefore needs its own instantiation.
    const QByteArray n = "EndCalc" + Group;
    Props.push_back(kv::Published((n + "Time").constData(), &TCustomerPlan::GetEndCalcValueN<G, TEndCalcValue::Time>,
                                  &TCustomerPlan::SetEndCalcValueN<G, TEndCalcValue::Time>));
    Props.push_back(kv::Published((n + "Production").constData(),
                                  &TCustomerPlan::GetEndCalcValueN<G, TEndCalcValue::Production>,
                                  &TCustomerPlan::SetEndCalcValueN<G, TEndCalcValue::Production>));
    Props.push_back(kv::Published((n + "Factor").constData(), &TCustomerPlan::GetEndCalcValueN<G, TEndCalcValue::Factor>,
                                  &TCustomerPlan::SetEndCalcValueN<G, TEndCalcValue::Factor>));
    Props.push_back(kv::Published((n + "Active").constData(), &TCustomerPlan::GetEndCalcActiveN<G>,
                                  &TCustomerPlan::SetEndCalcActiveN<G>));
    Props.push_back(kv::Published((n + "AvgProduction").constData(),
                                  &TCustomerPlan::GetEndCalcValueN<G, TEndCalcValue::AvgProduction>,
                                  &TCustomerPlan::SetEndCalcValueN<G, TEndCalcValue::AvgProduction>));
    Props.push_back(kv::Published((n + "TimeOrig").constData(), &TCustomerPlan::GetEndCalcValueN<G, TEndCalcValue::TimeOrig>,
                                  &TCustomerPlan::SetEndCalcValueN<G, TEndCalcValue::TimeOrig>));
}

// Yields 38 properties: the 2 listed directly plus 6 for each of the 6 groups.
std::vector<TPropInfo> customerPlanProperties()
{
    std::vector<TPropInfo> props{
        kv::Published("PlanType", &TCustomerPlan::GetPlanType, &TCustomerPlan::SetPlanType),
        kv::Published("NeedsRecalc", &TCustomerPlan::GetNeedsRecalc, &TCustomerPlan::SetNeedsRecalc)};
    // The index paired with each name must agree with the KV_ENDCALC_GROUP lines in the header, or
    // a property and its named accessor would reach different groups.
    addEndCalcGroup<0>(props, "P1");
    addEndCalcGroup<1>(props, "P2");
    addEndCalcGroup<2>(props, "P3");
    addEndCalcGroup<3>(props, "Pc1");
    addEndCalcGroup<4>(props, "Pc2");
    addEndCalcGroup<5>(props, "Sp");
    return props;
}

// Tested before the casts to std::size_t, where a negative group would become a huge index.
bool validGroup(int Group) { return Group >= 0 && Group < TCustomerPlan::EndCalcGroupCount; }

} // namespace

// Tagging spells out its types because its getter returns QString while its setter takes const
// QString &.
KV_IMPLEMENT_CLASS(TPlan, TRelation, KV_FACTORY(TPlan),
                   kv::Published("PlanType", &TPlan::GetPlanType, &TPlan::SetPlanType),
                   kv::Published("InActive", &TPlan::GetInActive, &TPlan::SetInActive),
                   kv::Published<TPlan, QString, const QString &>("Tagging", &TPlan::GetTagging, &TPlan::SetTagging))
KV_IMPLEMENT_CLASS(TPlanList, TBaseList, KV_FACTORY(TPlanList))
KV_IMPLEMENT_CLASS(TCustomerPlan, TBaseObject, KV_FACTORY(TCustomerPlan), customerPlanProperties())
KV_IMPLEMENT_CLASS(TCustomerPlanList, TBaseList, KV_FACTORY(TCustomerPlanList))

TPlanType TPlan::GetPlanType() const { EnsureInit(); return m_planType; }

void TPlan::SetPlanType(TPlanType Value)
{
    Init();
    // A new plan already holds ptNoPlanType, so setting that type on it ends here without an
    // Update.
    if (m_planType == Value)
        return;
    m_planType = Value;
    Update();
}

bool TPlan::GetInActive() const { EnsureInit(); return m_inActive; }

void TPlan::SetInActive(bool Value)
{
    Init();
    if (m_inActive == Value)
        return;
    m_inActive = Value;
    Update();
}

QString TPlan::GetTagging() const { EnsureInit(); return m_tagging; }

void TPlan::SetTagging(const QString &Value) { SetStringField(m_tagging, Value); }

TPlan *TPlanList::FindPlan(TPlanType PlanType)
{
    // The count is read once, so nothing in the loop may add or remove items. If two plans share a
    // type, the one at the lower index is returned.
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->GetPlanType() == PlanType)
            return GetItems(i);
    return nullptr;
}

// Does not look for an existing plan of the type; both callers run FindPlan first, which keeps
// them from adding duplicates.
TPlan *TPlanList::addPlan(TPlanType PlanType)
{
    auto *plan = static_cast<TPlan *>(Add());
    plan->SetPlanType(PlanType);
    return plan;
}

TPlan *TPlanList::GetActivePlan()
{
    auto *level = dynamic_cast<TLevel *>(OwnerRef());
    // Without an owning TLevel the search falls back to ptNoPlanType, and a plan of that type is
    // added if there is none. Unlike GetPlan, this does not ask whether the customer uses the
    // type.
    const TPlanType active = level ? level->GetActivePlanType() : TPlanType::ptNoPlanType;
    if (TPlan *found = FindPlan(active))
        return found;
    return addPlan(active);
}

TPlan *TPlanList::GetPlan(TPlanType PlanType)
{
    if (TPlan *found = FindPlan(PlanType))
        return found;
    auto *level = dynamic_cast<TLevel *>(OwnerRef());
    TCustomer *customer = level ? level->GetCustomerLevel() : nullptr;
    // This only gates adding: a plan already in the list was returned above, even if the customer
    // does not use its type. An owner that is no level, or a level without a customer, yields
    // nullptr.
    if (!customer || !customer->PlanTypeUsed(PlanType))
        return nullptr;
    return addPlan(PlanType);
}

TPlanType TCustomerPlan::GetPlanType() const { EnsureInit(); return m_planType; }

void TCustomerPlan::SetPlanType(TPlanType Value)
{
    Init();
    if (m_planType == Value)
        return;
    m_planType = Value;
    Update();
}

bool TCustomerPlan::GetNeedsRecalc() const { EnsureInit(); return m_needsRecalc; }

void TCustomerPlan::SetNeedsRecalc(bool Value)
{
    Init();
    if (m_needsRecalc == Value)
        return;
    m_needsRecalc = Value;
    Update();
}

double TCustomerPlan::GetEndCalcValue(int Group, TEndCalcValue Kind) const
{
    // Count is the number of kinds and not a kind itself, so it is refused as well. A refused read
    // gives 0 even for Factor, which starts at 1 in the valid groups.
    if (!validGroup(Group) || Kind >= TEndCalcValue::Count)
        return 0;
    EnsureInit();
    return m_endCalc[std::size_t(Group)][std::size_t(Kind)];
}

void TCustomerPlan::SetEndCalcValue(int Group, TEndCalcValue Kind, double Value)
{
    if (!validGroup(Group) || Kind >= TEndCalcValue::Count)
        return;
    Init();
    // Update runs only when assignChanged returns true, matching the compare-and-return in the
    // setters above.
    if (assignChanged(m_endCalc[std::size_t(Group)][std::size_t(Kind)], Value))
        Update();
}

TEndCalcFactor TCustomerPlan::GetEndCalcActive(int Group) const
{
    if (!validGroup(Group))
        return TEndCalcFactor::ecNone;
    EnsureInit();
    return m_endCalcActive[std::size_t(Group)];
}

void TCustomerPlan::SetEndCalcActive(int Group, TEndCalcFactor Value)
{
    if (!validGroup(Group))
        return;
    Init();
    if (assignChanged(m_endCalcActive[std::size_t(Group)], Value))
        Update();
}

// Copies through the setters, so fields that already agree cause no Update. A Source of another
// type, or nullptr, fails the cast and goes straight to the base class.
void TCustomerPlan::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TCustomerPlan *>(Source)) {
        // Brackets up to 38 setter calls, 2 for the plan and 6 for each group; the matching
        // EndUpdate must be reached before the base class takes its turn.
        BeginUpdate();
        SetPlanType(src->GetPlanType());
        SetNeedsRecalc(src->GetNeedsRecalc());
        for (int g = 0; g < EndCalcGroupCount; ++g) {
            // Runs up to Count, so a kind added before Count in the enum is copied without a
            // change here. The active marker lives in a separate array and is copied on its own.
            for (int k = 0; k < int(TEndCalcValue::Count); ++k)
                SetEndCalcValue(g, TEndCalcValue(k), src->GetEndCalcValue(g, TEndCalcValue(k)));
            SetEndCalcActive(g, src->GetEndCalcActive(g));
        }
        EndUpdate();
    }
    TBaseObject::AssignTo(Source);
}

TCustomerPlan *TCustomerPlanList::FindPlan(TPlanType PlanType)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->GetPlanType() == PlanType)
            return GetItems(i);
    return nullptr;
}

TCustomerPlan *TCustomerPlanList::GetActivePlan()
{
    auto *customer = dynamic_cast<TCustomer *>(OwnerRef());
    // The fallback for an owner that is no customer is ptPlanType0, whereas TPlanList falls back
    // to ptNoPlanType.
    const TPlanType active = customer ? customer->GetActivePlanType() : TPlanType::ptPlanType0;
    if (TCustomerPlan *found = FindPlan(active))
        return found;
    auto *plan = static_cast<TCustomerPlan *>(Add());
    // The added plan starts as ptNoPlanType with factors of 1; until its type is set, FindPlan
    // would not find it under the active type.
    plan->SetPlanType(active);
    return plan;
}

} // namespace kv
