/*
 * Manages the plans of a level and the per-customer plan records that carry end calculation
 * values. Each list finds its plans by plan type, asks the customer above its owner which type is
 * active, and creates a missing plan on demand. A plan combines its related records with the
 * customer's period profile: the profile says which days belong to a period, the programme gives
 * the counts, and the cleaning days hold the resulting key. Checking a key, rewriting it and
 * listing the work of each day all start from that profile. Bulk loads put list and plan into
 * initialization first, so that filling them writes nothing back.
 */
#include "domain/planning/PlanTypes.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/ClassCast.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/RowBinding.h"
#include "domain/levels/Customers.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

using P = TPeriodType;
using TEndCalcValue = TCustomerPlan::TEndCalcValue;

// "EndCalcP1Active" … "EndCalcSpTimeOrigSetDateTime": the group's properties in field order.
// The table keeps, after the key, the owner, the plan type and the recalculation switch, each
// group's time, production and factor, then every group's kind, every group's average production
// and every group's original time; the time the original was set is not stored.
template <int G> void addEndCalcGroup(std::vector<TPropInfo> &Props, const QByteArray &Group)
{
    // The property name is built from three parts: group "P1" and value "Factor" give
    // "EndCalcP1Factor".
    const QByteArray n = "EndCalc" + Group;
    const auto value = [&](const char *Name, auto Get, auto Set, int At) {
        Props.push_back(kv::Published((n + Name).constData(), Get, Set).StoredIn(TFieldType::ftFloat).ColumnAt(At));
    };
    // A kind outside the enumeration (rows of older versions) means no end calculation.
    Props.push_back(kv::Published((n + "Active").constData(), &TCustomerPlan::GetEndCalcActiveN<G>,
                                  &TCustomerPlan::SetEndCalcActiveN<G>)
                        .OutOfRangeAs(TEndCalcFactor::ecNone)
                        .StoredIn(TFieldType::ftSmallint)
                        .ColumnAt(22 + G));
    // Time, production and factor take three neighbouring columns per group: 4, 5 and 6 for group
    // 0, up to 19, 20 and 21 for group 5. The kinds follow at 22 to 27, the average productions at
    // 28 to 33 and the original times at 34 to 39, so no two groups share a column.
    value("Factor", &TCustomerPlan::GetEndCalcValueN<G, TEndCalcValue::Factor>,
          &TCustomerPlan::SetEndCalcValueN<G, TEndCalcValue::Factor>, 6 + 3 * G);
    value("Production", &TCustomerPlan::GetEndCalcValueN<G, TEndCalcValue::Production>,
          &TCustomerPlan::SetEndCalcValueN<G, TEndCalcValue::Production>, 5 + 3 * G);
    value("AvgProduction", &TCustomerPlan::GetEndCalcValueN<G, TEndCalcValue::AvgProduction>,
          &TCustomerPlan::SetEndCalcValueN<G, TEndCalcValue::AvgProduction>, 28 + G);
    value("Time", &TCustomerPlan::GetEndCalcValueN<G, TEndCalcValue::Time>,
          &TCustomerPlan::SetEndCalcValueN<G, TEndCalcValue::Time>, 4 + 3 * G);
}

template <int G> void addTimeOrig(std::vector<TPropInfo> &Props, const QByteArray &Group)
{
    // Kept apart from addEndCalcGroup because the original times come after NeedsRecalc and
    // PlanType in the property order.
    Props.push_back(kv::Published(("EndCalc" + Group + "TimeOrig").constData(),
                                  &TCustomerPlan::GetEndCalcValueN<G, TEndCalcValue::TimeOrig>,
                                  &TCustomerPlan::SetEndCalcValueN<G, TEndCalcValue::TimeOrig>)
                        .StoredIn(TFieldType::ftFloat)
                        .ColumnAt(34 + G));
}

template <int G> void addTimeOrigSetDateTime(std::vector<TPropInfo> &Props, const QByteArray &Group)
{
    Props.push_back(kv::Published(("EndCalc" + Group + "TimeOrigSetDateTime").constData(),
                                  &TCustomerPlan::GetEndCalcTimeOrigSetDateTimeN<G>,
                                  &TCustomerPlan::SetEndCalcTimeOrigSetDateTimeN<G>));
}

std::vector<TPropInfo> customerPlanProperties()
{
    // The number of each group must match the one EndCalcGroupOf returns for its period type, for
    // example 3 for "Pc1" and ptPeriodic1; otherwise a stored value would be used for another
    // period.
    std::vector<TPropInfo> props;
    addEndCalcGroup<0>(props, "P1");
    addEndCalcGroup<1>(props, "P2");
    addEndCalcGroup<2>(props, "P3");
    addEndCalcGroup<3>(props, "Pc1");
    addEndCalcGroup<4>(props, "Pc2");
    addEndCalcGroup<5>(props, "Sp");
    props.push_back(kv::Published("NeedsRecalc", &TCustomerPlan::GetNeedsRecalc, &TCustomerPlan::SetNeedsRecalc)
                        .StoredIn(TFieldType::ftBoolean)
                        .ColumnAt(3));
    // A stored number outside the enumeration is read as no plan type.
    props.push_back(kv::Published("PlanType", &TCustomerPlan::GetPlanType, &TCustomerPlan::SetPlanType)
                        .OutOfRangeAs(TPlanType::ptNoPlanType)
                        .StoredIn(TFieldType::ftSmallint)
                        .ColumnAt(2));
    addTimeOrig<0>(props, "P1");
    addTimeOrig<1>(props, "P2");
    addTimeOrig<2>(props, "P3");
    addTimeOrig<3>(props, "Pc1");
    addTimeOrig<4>(props, "Pc2");
    addTimeOrig<5>(props, "Sp");
    addTimeOrigSetDateTime<0>(props, "P1");
    addTimeOrigSetDateTime<1>(props, "P2");
    addTimeOrigSetDateTime<2>(props, "P3");
    addTimeOrigSetDateTime<3>(props, "Pc1");
    addTimeOrigSetDateTime<4>(props, "Pc2");
    addTimeOrigSetDateTime<5>(props, "Sp");
    return props;
}

// Every public accessor with a group number asks this before it indexes the arrays.
bool validGroup(int Group) { return Group >= 0 && Group < TCustomerPlan::EndCalcGroupCount; }

TDay dayAt(int Ordinal) { return EnumValue<TDay>(Ordinal); }

// The customer above Owner; nullptr when Owner is no grid object, has a negative OID or no customer.
TCustomer *customerOf(TBaseObject *Owner)
{
    auto *grid = ClassCast<TGridObject>(Owner);
    if (!grid || grid->GetOID() < 0)
        return nullptr;
    return ClassCast<TCustomer>(grid->GetCustomer());
}

// Missing items first, then ascending plan types.
template <typename T> int comparePlanTypes(TBaseObject *Item1, TBaseObject *Item2)
{
    // Two missing items compare as equal, which a sort needs for a consistent order.
    if (!Item1 || !Item2)
        return Item1 ? 1 : (Item2 ? -1 : 0);
    const int a = Ord(static_cast<T *>(Item1)->GetPlanType());
    const int b = Ord(static_cast<T *>(Item2)->GetPlanType());
    return a < b ? -1 : (a > b ? 1 : 0);
}

template <typename T> T *findPlan(TBaseList &List, TPlanType PlanType)
{
    // The first plan in list order wins, so a second plan of the same type would stay hidden. The
    // items are cast and used without a test, so the list must hold plans of type T and no empty
    // places.
    for (int i = 0, n = List.GetCount(); i < n; ++i)
        if (auto *plan = static_cast<T *>(List.GetItem(i)); plan->GetPlanType() == PlanType)
            return plan;
    return nullptr;
}

} // namespace

KV_IMPLEMENT_CLASS(TPlan, TRelation, KV_FACTORY(TPlan),
                   kv::Published("CleaningDays", &TPlan::GetCleaningDays, &TPlan::SetCleaningDays),
                   kv::Published("FactorInfo", &TPlan::GetFactorInfo, &TPlan::SetFactorInfo),
                   kv::Published("ParameterInfo", &TPlan::GetParameterInfo, &TPlan::SetParameterInfo),
                   kv::Published("ProgramInfo", &TPlan::GetProgramInfo, &TPlan::SetProgramInfo),
                   kv::Published("ServiceInfo", &TPlan::GetServiceInfo, &TPlan::SetServiceInfo),
                   kv::Published<TPlan, QString, const QString &>("Tagging", &TPlan::GetTagging, &TPlan::SetTagging)
                       .StoredIn(TFieldType::ftMemo, 1).ColumnAt(10).NullAs(QString()),
                   kv::Published("InActive", &TPlan::GetInActive, &TPlan::SetInActive).StoredAs("InactiveMode")
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(9).NullAs(false),
                   kv::Published("PlanType", &TPlan::GetPlanType, &TPlan::SetPlanType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(2).LoadedDirectly())
KV_IMPLEMENT_CLASS(TPlanList, TBaseList, KV_FACTORY(TPlanList))
KV_IMPLEMENT_CLASS(TCustomerPlan, TBaseObject, KV_FACTORY(TCustomerPlan), customerPlanProperties())
KV_IMPLEMENT_CLASS(TCustomerPlanList, TBaseList, KV_FACTORY(TCustomerPlanList))

int ImportedPlanType(TImportModifyer &Modifyer)
{
    const QString text = Modifyer.GetValue(QStringLiteral("PlanType"));
    // Only plain decimal digits: no sign, blank, hexadecimal or trailing text.
    if (text.isEmpty() || text.size() > 3)
        return -1;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    // At most three digits get here, so the number is 999 or less and cannot overflow. Leading
    // zeros are accepted: "007" is 7.
    const int value = text.toInt();
    return InEnumRange<TPlanType>(value) ? value : -1;
}

// --- TPlan ---------------------------------------------------------------------------------------

TPlanType TPlan::GetPlanType() const
{
    // A type that is already known is returned without loading the record, which lets a search by
    // type pass over plans that are not loaded yet.
    if (m_planType == TPlanType::ptNoPlanType)
        EnsureInit();
    return m_planType;
}

void TPlan::SetPlanType(TPlanType Value)
{
    // The stored state is loaded before the comparison; a type set on an unloaded plan would
    // otherwise be compared with the default.
    Init();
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

bool TPlan::AnyData() const
{
    if (TRelation::AnyData())
        return true;
    // A related record counts once it is stored, that is with an OID of 1 or more; one that exists
    // in memory alone does not make the plan count as filled.
    for (const TBaseObject *r : {static_cast<const TBaseObject *>(GetServiceInfo()),
                                 static_cast<const TBaseObject *>(GetProgramInfo()),
                                 static_cast<const TBaseObject *>(GetFactorInfo()),
                                 static_cast<const TBaseObject *>(GetCleaningDays())})
        if (r && r->GetOID() >= 1)
            return true;
    return GetInActive() || !GetTagging().isEmpty();
}

void TPlan::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TPlan *>(Source)) {
        // The source is read through its getters so that it is loaded first; the own fields are
        // set directly and cause no write here.
        m_planType = src->GetPlanType();
        m_inActive = src->GetInActive();
        m_tagging = src->GetTagging();
    }
    TRelation::AssignTo(Source);
}

void TPlan::ModifyChildren(TCustomModifyer &Modifyer)
{
    // The modifier visits the related records in this fixed order. The results are used without a
    // test, so each getter has to give a record even for a plan without one of its own.
    GetCleaningDays()->Modify(Modifyer);
    GetFactorInfo()->Modify(Modifyer);
    GetParameterInfo()->Modify(Modifyer);
    GetProgramInfo()->Modify(Modifyer);
    GetServiceInfo()->Modify(Modifyer);
}

TPeriodProfile *TPlan::GetPeriodProfile() const
{
    // Needs an owner that is a level with a customer above it. Without a profile each caller has
    // its own answer: DaysInPeriodType says no, periodFits says yes, and the key methods do
    // nothing.
    auto *level = ClassCast<TLevel>(GetOwner());
    TCustomer *customer = level ? level->GetCustomerLevel() : nullptr;
    return customer ? customer->GetPeriodProfile() : nullptr;
}

TDays TPlan::GetDays(TPeriodType PeriodType) const { return GetCleaningDays()->GetDays(PeriodType); }

void TPlan::GetIntValues(TPeriodType PeriodType, int &DayCount, int &ThoFloCount, int &ThoInvCount,
                         TDateTime &WeekStartDate) const
{
    GetCleaningDays()->GetIntValues(PeriodType, DayCount, ThoFloCount, ThoInvCount, WeekStartDate);
}

bool TPlan::DaysInPeriodType(TPeriodType PeriodType, TDays Days) const
{
    // Tested before the profile, so an empty set of days fits even a plan that has no profile.
    if (Days.Empty())
        return true;
    const TPeriodProfile *profile = GetPeriodProfile();
    if (!profile)
        return false;
    const int cycle = profile->PeriodDefDays();
    // Day indexes start at 0 and the cycle counts from 1: with a cycle of 7, index 6 is the last
    // day allowed and index 7 fails. One day outside the period or the cycle rejects the whole
    // set.
    for (int i = 0; i < EnumCount<TDay>; ++i)
        if (Days.Contains(dayAt(i)) && (profile->DayBelongToPeriod(dayAt(i)) != PeriodType || i + 1 > cycle))
            return false;
    return true;
}

TDays TPlan::MoveDaysToPgmDays(TDays Days, TDays Positions, int Count)
{
    return TCleaningDays::MoveDaysToPgmDays(Days, Positions, Count);
}

TDays TPlan::MoveDaysToPeriodType(TPeriodType PeriodType, TDays Positions) const
{
    TDays result;
    const TPeriodProfile *profile = GetPeriodProfile();
    if (!profile)
        return result;
    // Each position is translated by the profile into the day it stands for within the period. As
    // the result is a set, positions that lead to the same day leave one entry.
    for (int i = 0; i < EnumCount<TDay>; ++i)
        if (Positions.Contains(dayAt(i)))
            result.Include(profile->GetActiveDayNo(dayAt(i), PeriodType));
    return result;
}

void TPlan::SetAsPgmKey(TPeriodType PeriodType)
{
    if (!GetPeriodProfile())
        return;
    GetCleaningDays()->SetAsPgmKey(this, PeriodType);
}

// Goes through the three main periods and writes a new key where the present one no longer fits. A
// key is kept when its days belong to the period, its counts equal those the programme would give
// now, and it has a week start. Without a profile nothing can be judged and nothing changes.
void TPlan::CheckOrSetAsPgmKey()
{
    const TPeriodProfile *profile = GetPeriodProfile();
    if (!profile)
        return;
    // The programme is looked up once: a key write reads it but never replaces it.
    TProgramInfo *program = nullptr;
    // Fetches the programme on the first call and returns the same pointer afterwards; if all
    // three keys are kept or written without it, it is never fetched.
    const auto programme = [&] { return program ? program : (program = GetProgramInfo()); };
    for (TPeriodType t : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3}) {
        // Looked up once per period, not once per question: a written key can swap in a new record.
        TCleaningDays *record = GetCleaningDays();
        // The plan's own record, or the shared one that the key write links to the plan: the
        // record would find the plan's profile and programme, the key write takes them from here.
        const bool ours = record->GetEmptyInstance() || record->OwnerRef() == this;
        // A period without a week start takes a new key whatever its days and counts (a new plan's
        // three periods all do): the programme is read by the key write then.
        bool keep = !(ours && record->GetWeekStartDate(t) == 0) && DaysInPeriodType(t, record->GetDays(t));
        if (keep) {
            std::int8_t c = 0, f = 0, i = 0;
            // Fills days, floor and inventory in that order, the same order in which FitPgmCodes
            // takes them.
            programme()->GetValuesRev(t, c, f, i);
            // The counts the key would be made of: fitted to the period as SetAsPgmKey fits them.
            const TPgmCodes counts = FitPgmCodes(PgmPeriodDayCount(profile->GetDays(t)), c, f, i);
            int days = 0, thoFlo = 0, thoInv = 0;
            TDateTime weekStart = 0;
            record->GetIntValues(t, days, thoFlo, thoInv, weekStart);
            // All three counts must agree: with 3 days wanted and 2 in the record, the key is
            // written again. The week start is tested here too, because the earlier test asks for
            // it just when the record is the plan's own or the shared one.
            keep = counts.Days == days && counts.ThoFlo == thoFlo && counts.ThoInv == thoInv && weekStart != 0;
        }
        if (keep)
            continue;
        // SetAsPgmKey without its profile test: the profile was found above.
        if (ours)
            record->SetAsPgmKey(this, t, *profile, programme());
        else
            record->SetAsPgmKey(this, t);
    }
}

bool TPlan::periodFits(TPeriodType PeriodType) const
{
    // Without a profile there is no limit to break, so the period passes.
    const TPeriodProfile *profile = GetPeriodProfile();
    if (!profile)
        return true;
    // A part of a day does not count: 2.5 days in the profile give 2, so a plan with 3 days, or
    // with 3 thorough floor cleanings, does not fit.
    const int n = int(std::trunc(profile->GetDays(PeriodType)));
    int days = 0, thoFlo = 0, thoInv = 0;
    TDateTime weekStart = 0;
    GetIntValues(PeriodType, days, thoFlo, thoInv, weekStart);
    return n >= days && n >= thoFlo && n >= thoInv;
}

bool TPlan::CheckValidationOfPgmCode(TPeriodType PeriodType) const
{
    switch (PeriodType) {
    // ptNone stands for the whole plan here and asks for all three main periods, stopping at the
    // first that fails.
    case P::ptNone: return periodFits(P::ptPeriod1) && periodFits(P::ptPeriod2) && periodFits(P::ptPeriod3);
    case P::ptPeriod1: case P::ptPeriod2: case P::ptPeriod3: return periodFits(PeriodType);
    // The remaining period types have no counts to check against the profile and pass.
    default: return true;
    }
}

void TPlan::GetWeekPlanWorkArray(TPeriodType PeriodType, bool PeriodDaysOnly, TWeekPlanWorkArray &Work) const
{
    // Emptied before the tests below, so a caller who reuses the list gets an empty result and not
    // the days of the previous call.
    Work.clear();
    const TPeriodProfile *profile = GetPeriodProfile();
    const TDays days = GetDays(PeriodType);
    // Period types from 7 on, the periodic and spring cleanings, have no week plan. With
    // PeriodDaysOnly a period without cleaning days gives an empty list; otherwise the loop still
    // fills in its days.
    if (!profile || Ord(PeriodType) >= 7 || (PeriodDaysOnly && days.Empty()))
        return;
    const TDays thoFlo = GetCleaningDays()->GetThoFlo(PeriodType);
    const TDays thoInv = GetCleaningDays()->GetThoInv(PeriodType);
    // A period without a programme code of its own (the trim periods) has no cleaning days.
    const TPgmCode *code = GetProgramInfo()->GetPgmCode(PeriodType);
    // A count of -2 is treated like a missing code: that kind of work does not take place in the
    // period.
    const bool noDays = !code || code->GetDays() == -2;
    const bool noThoFlo = !code || code->GetThoFlo() == -2;
    const bool noThoInv = !code || code->GetThoInv() == -2;
    using W = TWeekPlanWorkType;
    // A monthly definition (no cycle length) lists every day a month can have.
    const int cycle = profile->PeriodDefDays() > 0 ? std::min(profile->PeriodDefDays(), EnumCount<TDay>) : EnumCount<TDay>;
    // Without PeriodDaysOnly the list gets one entry for each day of the cycle, so position and
    // day index agree. With it the days of other periods are left out and later entries move up.
    for (int i = 0; i < cycle; ++i) {
        const TDay day = dayAt(i);
        if (profile->DayBelongToPeriod(day) != PeriodType) {
            if (!PeriodDaysOnly)
                Work.push_back(W::wpNoWorkDay);
            continue;
        }
        // The day belongs to the period but nothing is cleaned on it, so it keeps its place with
        // an entry of its own.
        if (noDays || !days.Contains(day)) {
            Work.push_back(W::wpNoInvNoFlo);
            continue;
        }
        // 1 + 3 x inventory + floor, each 0 none, 1 light, 2 thorough. Without thorough
        // inventory the floor is always cleaned (at least lightly).
        const int floorKind = thoFlo.Contains(day) ? 2 : 1;
        // Thorough inventory without thorough floor work in the programme gives 1 + 3 x 2 + 0 = 7.
        // With both in the programme, a day in neither set gives 1 + 3 x 1 + 1 = 5. Without
        // inventory the floor is at least 1, so the sum runs from 2 to 9 and the enumeration must
        // keep its values in that order.
        const int inventory = noThoInv ? 0 : (thoInv.Contains(day) ? 2 : 1);
        const int floor = (noThoFlo && !noThoInv) ? 0 : floorKind;
        Work.push_back(EnumValue<W>(1 + 3 * inventory + floor));
    }
}

// --- TPlanList -----------------------------------------------------------------------------------

int TPlanList::Add(TBaseObject *Item, bool APrepare)
{
    // A new plan replaces an unsaved one of the same type. During a bulk load this is skipped, so
    // that rows being read do not delete plans already in the list.
    if (!GetInitializing())
        if (auto *plan = dynamic_cast<TPlan *>(Item))
            RemovePlan(plan->GetPlanType());
    return TBaseList::Add(Item, APrepare);
}

void TPlanList::RemovePlan(TPlanType PlanType)
{
    TPlan *plan = FindPlan(PlanType);
    // An OID of 0 means the plan was never stored. Stored plans stay, and so does one that is just
    // being initialized or updated, since deleting it would pull it away from the code working on
    // it.
    if (plan && plan->GetOID() == 0 && !plan->GetInitializing() && !plan->GetUpdating())
        plan->Delete();
}

TPlan *TPlanList::FindPlan(TPlanType PlanType) { return findPlan<TPlan>(*this, PlanType); }

// Does not look for an existing plan of the type; callers search first, because FindPlan would not
// reach a second one.
TPlan *TPlanList::addPlan(TPlanType PlanType)
{
    auto *plan = static_cast<TPlan *>(Add());
    plan->SetPlanType(PlanType);
    return plan;
}

TPlanType TPlanList::GetActivePlanType()
{
    // An owner without a customer leads to ptNoPlanType and not to an error.
    TCustomer *customer = customerOf(OwnerRef());
    return customer ? customer->GetActivePlanType() : TPlanType::ptNoPlanType;
}

TPlan *TPlanList::GetActivePlan()
{
    // Gives a plan in every case: with no customer it finds or creates one of type ptNoPlanType.
    // Calling it can therefore change the list.
    const TPlanType active = GetActivePlanType();
    if (TPlan *found = FindPlan(active))
        return found;
    return addPlan(active);
}

bool TPlanList::PlanTypeUsed(TPlanType PlanType)
{
    TCustomer *customer = customerOf(OwnerRef());
    // Without a customer no type counts as used, so GetPlan creates nothing there.
    return customer && customer->PlanTypeUsed(PlanType);
}

TPlan *TPlanList::GetPlan(TPlanType PlanType)
{
    if (TPlan *found = FindPlan(PlanType))
        return found;
    // Unlike GetActivePlan it adds a plan just for a type the customer uses; callers must expect
    // nullptr for any other type that is not in the list.
    return PlanTypeUsed(PlanType) ? addPlan(PlanType) : nullptr;
}

TBaseObject *TPlanList::GetImportObject(TImportModifyer &Modifyer)
{
    const int planType = ImportedPlanType(Modifyer);
    // A plan type that cannot be read yields no object, so the import cannot create a plan of
    // unknown type in this list.
    if (planType < 0)
        return nullptr;
    // The cast needs no range test because ImportedPlanType has already checked the number against
    // the enumeration.
    if (TPlan *found = FindPlan(TPlanType(planType)))
        return found;
    // The added plan does not get its type here, unlike one made by addPlan.
    return Add();
}

TBaseObject *TPlanList::GetItemByItem(const TBaseObject *Item)
{
    // Plans correspond by type, not by OID, so a plan of another level finds its counterpart in
    // this list.
    auto *plan = dynamic_cast<const TPlan *>(Item);
    return plan ? FindPlan(plan->GetPlanType()) : nullptr;
}

int TPlanList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) { return comparePlanTypes<TPlan>(Item1, Item2); }

void TPlanList::AddPlansFromDBTable(TDataBaseTable &Plans, TDataBaseTable &ServiceInfos, TDataBaseTable &ProgramInfos,
                                    TDataBaseTable &FactorInfos, TDataBaseTable &CleaningDays)
{
    // Initialization stays on until the guard ends it, and meanwhile Add does not call RemovePlan.
    // The guard also runs on the early return, so a list with no rows or no owner counts as loaded
    // too and is not read again.
    BeginInit();
    const auto leave = OnScopeExit([this] {
        SetLoaded(true);
        EndInit();
    });
    if (Plans.RowCount() == 0 || !OwnerRef())
        return;
    const QString ownerKey = QStringLiteral("OwnerIDX");
    const auto column = [&](const char *Name) { return Plans.FieldIndexByName(QLatin1String(Name)); };
    // Columns are looked up once before the loop, as a name search per row would repeat the same
    // work. "InactiveMode" and "Tagging" may be absent from the table; a negative index then reads
    // as active and without tagging.
    const int cIDX = column("IDX"), cPlanType = column("PlanType"), cService = column("ServiceInfoIDX"),
              cProgram = column("ProgramInfoIDX"), cFactor = column("FactorInfoIDX"),
              cCleaning = column("CleaningDaysIDX"), cInactive = column("InactiveMode"), cTagging = column("Tagging");
    // A null reference reads as none.
    const auto reference = [&](int Row, int Col) { return Plans.GetField(Row, Col).isNull() ? -1 : Plans.GetFieldAsInteger(Row, Col); };
    const std::int32_t owner = OwnerRef()->GetOID();
    // Visits just the rows whose "OwnerIDX" is the list's owner, so one result table can serve
    // many levels. A negative row number ends the loop.
    for (int r = Plans.FindFirstRow(owner, {}, {}, ownerKey); r >= 0; r = Plans.FindNextRow(r, owner, {}, {}, ownerKey)) {
        // Made without an owner; owner and list are set below, once the plan is initializing, so
        // that linking it does not count as a change.
        auto *plan = static_cast<TPlan *>(TBaseObject::CreateInstance(TPlan::StaticClassInfo(), nullptr, Plans.GetFieldAsInteger(r, cIDX)));
        plan->BeginInit();
        {
            // The inner block ends the plan's initialization before it is added to the list, also
            // when a loader throws.
            const auto done = OnScopeExit([plan] { plan->EndInit(); });
            plan->SetOwner(OwnerRef());
            plan->SetOwnerList(this);
            const int planType = Plans.GetFieldAsInteger(r, cPlanType);
            // An unknown number becomes ptNoPlanType and the row is still loaded, whereas
            // ImportedPlanType rejects such a value.
            plan->SetPlanType(InEnumRange<TPlanType>(planType) ? TPlanType(planType) : TPlanType::ptNoPlanType);
            // Each related record is made with the plan as its owner and then linked. When a
            // loader finds nothing the setter is not called and the plan keeps the reference it
            // had.
            if (auto *s = TServiceInfo::AddServiceInfoFromDBTable(ServiceInfos, reference(r, cService), plan))
                plan->SetServiceInfo(s);
            if (auto *p = TProgramInfoList::AddProgramInfoFromDBTable(ProgramInfos, reference(r, cProgram), plan))
                plan->SetProgramInfo(p);
            if (auto *f = TFactorInfo::AddFactorInfoFromDBTable(FactorInfos, reference(r, cFactor), plan))
                plan->SetFactorInfo(f);
            if (auto *c = TCleaningDays::AddCleaningDaysFromDBTable(CleaningDays, reference(r, cCleaning), plan))
                plan->SetCleaningDays(c);
            plan->SetInActive(cInactive >= 0 && Plans.GetFieldAsBoolean(r, cInactive));
            plan->SetTagging(cTagging >= 0 ? Plans.GetFieldAsString(r, cTagging) : QString());
            // Marked as loaded while still initializing, so that the getters used afterwards do
            // not read the plan again.
            plan->SetLoaded(true);
        }
        // A plan that is already in the list has been refilled from the row above and is not added
        // a second time.
        if (!ItemExists(plan))
            Add(plan, true);
    }
}

// --- TCustomerPlan -------------------------------------------------------------------------------

TCustomerPlan::TCustomerPlan(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID) { Clear(); }

// Sets the fields directly and therefore works from the constructor, before anything is loaded.
// The factor starts at 1, which leaves a product unchanged, and the other values at 0. The plan
// type and the times at which the originals were set are left alone.
void TCustomerPlan::Clear()
{
    for (auto &group : m_endCalc) {
        group.fill(0);
        group[std::size_t(TEndCalcValue::Factor)] = 1;
    }
    m_endCalcActive.fill(TEndCalcFactor::ecNone);
    m_needsRecalc = false;
}

TPlanType TCustomerPlan::GetPlanType() const
{
    // As in TPlan, a known type is answered without a load, which keeps findPlan cheap.
    if (m_planType == TPlanType::ptNoPlanType)
        EnsureInit();
    return m_planType;
}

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
    // Count is the number of kinds and not a kind itself, so it is rejected together with anything
    // above it.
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
    // assignChanged stores the value and reports whether it differed; setting the same value again
    // causes no write.
    if (assignChanged(m_endCalc[std::size_t(Group)][std::size_t(Kind)], Value))
        Update();
}

TEndCalcFactor TCustomerPlan::GetEndCalcActive(int Group) const
{
    if (!validGroup(Group))
        return TEndCalcFactor::ecNone;
    // Loaded after the check, so a wrong group number answers ecNone without reading the record.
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

TDateTime TCustomerPlan::GetEndCalcTimeOrigSetDateTime(int Group) const
{
    if (!validGroup(Group))
        return 0;
    EnsureInit();
    return m_timeOrigSetDateTime[std::size_t(Group)];
}

void TCustomerPlan::SetEndCalcTimeOrigSetDateTime(int Group, TDateTime Value)
{
    if (!validGroup(Group))
        return;
    Init();
    // Changing this time calls Update like the other setters, although its property has no column.
    if (assignChanged(m_timeOrigSetDateTime[std::size_t(Group)], Value))
        Update();
}

int TCustomerPlan::EndCalcGroupOf(TPeriodType PeriodType)
{
    switch (PeriodType) {
    case P::ptPeriod1: return 0;
    case P::ptPeriod2: return 1;
    case P::ptPeriod3: return 2;
    case P::ptPeriodic1: return 3;
    case P::ptPeriodic2: return 4;
    case P::ptSpring: return 5;
    // The trim periods and ptNone have no end calculation group. The -1 is rejected by the
    // accessors, so passing it on reads no array.
    default: return -1;
    }
}

bool TCustomerPlan::PeriodActive(TPeriodType PeriodType) const
{
    const int group = EndCalcGroupOf(PeriodType);
    return group >= 0 && GetEndCalcActive(group) != TEndCalcFactor::ecNone;
}

double TCustomerPlan::GetEndCalculation(TPeriodType PeriodType) const
{
    // The stored factor counts only while the group is active: a factor of 1.2 with the kind
    // ecNone still gives 1.0, so callers can multiply without asking first.
    return PeriodActive(PeriodType) ? GetEndCalcFactor(EndCalcGroupOf(PeriodType)) : 1.0;
}

void TCustomerPlan::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TCustomerPlan *>(Source))
        m_needsRecalc = src->GetNeedsRecalc();
    TBaseObject::AssignTo(Source);
}

// --- TCustomerPlanList ---------------------------------------------------------------------------

TCustomerPlan *TCustomerPlanList::FindPlan(TPlanType PlanType) { return findPlan<TCustomerPlan>(*this, PlanType); }

TPlanType TCustomerPlanList::GetActivePlanType()
{
    TCustomer *customer = customerOf(OwnerRef());
    return customer ? customer->GetActivePlanType() : TPlanType::ptNoPlanType;
}

TCustomerPlan *TCustomerPlanList::GetActivePlan()
{
    // Works like the method of the same name in TPlanList, including the plan of type ptNoPlanType
    // when no customer is found.
    const TPlanType active = GetActivePlanType();
    if (TCustomerPlan *found = FindPlan(active))
        return found;
    auto *plan = static_cast<TCustomerPlan *>(Add());
    plan->SetPlanType(active);
    return plan;
}

TBaseObject *TCustomerPlanList::GetImportObject(TImportModifyer &Modifyer)
{
    const int planType = ImportedPlanType(Modifyer);
    // Differs from TPlanList: a type that cannot be read does not stop the import here but leads
    // to a new plan.
    if (planType >= 0)
        if (TCustomerPlan *found = FindPlan(TPlanType(planType)))
            return found;
    return Add();
}

TBaseObject *TCustomerPlanList::GetItemByItem(const TBaseObject *Item)
{
    auto *plan = dynamic_cast<const TCustomerPlan *>(Item);
    // An item of another class, or none, has no counterpart.
    return plan ? FindPlan(plan->GetPlanType()) : nullptr;
}

int TCustomerPlanList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    return comparePlanTypes<TCustomerPlan>(Item1, Item2);
}

void TCustomerPlanList::AddPlansFromDbTable(TDataBaseTable &Table)
{
    // The same pairing as in TPlanList: whichever way the method is left, the list is marked
    // loaded first and its initialization ends after that.
    BeginInit();
    const auto leave = OnScopeExit([this] {
        SetLoaded(true);
        EndInit();
    });
    if (Table.RowCount() == 0 || !OwnerRef())
        return;
    // Key and owner are no properties: the key makes the plan, the owner is the list's. Every other
    // stored column moves into its property, found once per column layout of the table.
    const TRowBinding &properties = Table.Binding(TCustomerPlan::StaticClassInfo());
    const int idx = Table.FieldIndexByName(QStringLiteral("IDX"));
    const QString ownerKey = QStringLiteral("OwnerIDX");
    const std::int32_t owner = OwnerRef()->GetOID();
    // Rows of other owners are skipped, so the table may hold the plans of several customers.
    for (int r = Table.FindFirstRow(owner, {}, {}, ownerKey); r >= 0; r = Table.FindNextRow(r, owner, {}, {}, ownerKey)) {
        auto *plan = static_cast<TCustomerPlan *>(
            TBaseObject::CreateInstance(TCustomerPlan::StaticClassInfo(), nullptr, Table.GetFieldAsInteger(r, idx)));
        // Must come before the owner, the list and the columns are set; outside initialization
        // each of the plan's setters would write the row that is being read.
        plan->BeginInit();
        {
            const auto done = OnScopeExit([plan] { plan->EndInit(); });
            plan->SetOwner(OwnerRef());
            plan->SetOwnerList(this);
            // The plan initializes: its setters only store (no write).
            properties.Load(Table, r, *plan);
            plan->SetLoaded(true);
        }
        // Tested after the plan is complete, and it keeps repeated loads from listing a plan
        // twice.
        if (!ItemExists(plan))
            Add(plan, true);
    }
}

} // namespace kv
