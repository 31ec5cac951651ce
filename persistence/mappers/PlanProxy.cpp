/*
 * Moves the planning tables' rows into objects and back. SetProperties declares a table with its
 * two keys first and its owner index last; GetValues then fills an object from the mapper's
 * columns and SetValues fills the columns from an object. Both let the base move the published
 * properties before they handle what no property carries: owner keys, packed days and record
 * references. Those columns are addressed by their final place in the table, except in the
 * customer plan, which looks them up by name. Lists of week plannings and plans are first sought
 * in the open customer scope, then selected.
 */
#include "persistence/mappers/PlanProxy.h"

#include "persistence/mappers/CustomerRows.h"
#include "persistence/mappers/MapperHelpers.h"

#include "domain/core/ClassCast.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/levels/WorkPlans.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"

namespace kv {

KV_IMPLEMENT_CLASS(TWeekPlanningProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TWorkPlanTimeProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TPlanProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TCustomerPlanProxy, TProxyNotifyer, nullptr)

namespace {

using F = TFieldType;

// Runs before any other column is added in a mapper's SetProperties, so that IDX and OwnerIDX lead
// the table; the column enums below count on OwnerIDX at place 1.
void keyAndOwner(TProxyObject &M)
{
    TAttributeList &a = M.Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("OwnerIDX"), F::ftInteger, 0, false, false, true);
}

// Needs keyAndOwner to have run, since it finds OwnerIDX by name. The index holds the attribute
// itself and not its place, so columns that the properties add later do not disturb it.
void ownerIndex(TProxyObject &M)
{
    TAttributeList &a = M.Attributes();
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxOwnerIDX");
    index->Attributes().Add(a.AttByName(QStringLiteral("OwnerIDX")));
    M.SetIndexName(index->Name);
}

// An object without an owner gives -1. Writing that value matters because the columns belong to
// the mapper: left alone, they could still hold the owner key of the object handled before.
std::int32_t ownerOID(const TBaseObject &Obj) { return Obj.OwnerRef() ? Obj.OwnerRef()->GetOID() : -1; }

// The owner keys, the packed days and the record keys; the other columns are the objects'
// published properties.
enum TWeekPlanningColumn { wOwnerIDX = 1, wPlanningCode = 5 };
enum TWorkPlanTimeColumn { tOwnerIDX = 1 };
// The six references run from 3 to 8 without a gap, and DoBeforExport loops over exactly that
// range. A further reference belongs inside it, a column of another kind outside.
enum TPlanColumn { pOwnerIDX = 1, pServiceInfoIDX = 3, pProgramInfoIDX, pFactorInfoIDX, pCleaningDaysIDX,
                   pCleaningAreaInfoIDX, pAvgDailyAreaInfoIDX };

} // namespace

// ---- week plannings ------------------------------------------------------------------------------

void TWeekPlanningProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TWeekPlanning::StaticClassInfo());
    SetListClass(&TWeekPlanningList::StaticClassInfo());
    SetOwnerClass(&TLevelSum::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("WeekPlanning"));
    keyAndOwner(*this);
    TAttributeList &a = Attributes();
    // The planned days as their bits, moved by the hooks; the others are declared by the planning's
    // properties (WeekPlannings.cpp).
    TCustomAttribute *code = a.GetItem(a.AddAttribute(QStringLiteral("PlanningCode"), F::ftInteger));
    // Zero, no day planned, counts as null. Without a property name the generic moves pass this
    // column by, which leaves the conversion to the hooks. It is reached through the index
    // AddAttribute returns, because wPlanningCode (5) is its place only once the properties'
    // columns stand before it.
    code->SetNullValue(0);
    code->SetPropertyName(QString());
    ownerIndex(*this);
}

void TWeekPlanningProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::GetValues(Obj);
    auto *w = dynamic_cast<TWeekPlanning *>(Obj);
    if (!w)
        return;
    const TAttributeList &a = Attributes();
    GetOwner(w, a.GetItem(wOwnerIDX)->GetAsInteger());
    // The inverse of DaysToInt in SetValues. The two must change together, or rows already stored
    // would read back as other days.
    w->SetPlanningCode(IntToDays(a.GetItem(wPlanningCode)->GetAsInteger()));
}

void TWeekPlanningProxy::SetValues(TCustomPersistent *Obj)
{
    // The base goes first, so that the keys and day bits written after it stand whatever it puts
    // into the columns.
    TProxyNotifyer::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    auto *w = dynamic_cast<TWeekPlanning *>(Obj);
    if (!w)
        return;
    TAttributeList &a = Attributes();
    a.GetItem(wOwnerIDX)->SetAsInteger(ownerOID(*w));
    a.GetItem(wPlanningCode)->SetAsInteger(DaysToInt(w->GetPlanningCode()));
}

// Keeps a planning from being written with an owner key that names no stored level sum. An owner
// with OID -1 or 0 fails, one with OID 12 passes. A planning that is initializing or has no owner
// passes without that test.
bool TWeekPlanningProxy::Validate(TCustomPersistent *Obj)
{
    if (!TProxyNotifyer::Validate(Obj))
        return false;
    auto *w = static_cast<TBaseObject *>(Obj);
    return w->GetInitializing() || !w->OwnerRef() || w->OwnerRef()->GetOID() > 0;
}

bool TWeekPlanningProxy::DoInit(TCustomPersistent *Obj)
{
    // InitList returns whether the scope answered for this list, and found carries the answer. If
    // it answered, found is returned even when false, so the base does not select the rows a
    // second time.
    bool found = false;
    return TCustomerRows::InitList(*this, Obj, found) ? found : TProxyNotifyer::DoInit(Obj);
}

// ---- work-plan times -----------------------------------------------------------------------------

void TWorkPlanTimeProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TWorkPlanTime::StaticClassInfo());
    SetListClass(&TWorkPlanTimeList::StaticClassInfo());
    SetOwnerClass(&TWorkPlan::StaticClassInfo());
    SetTableName(QStringLiteral("WorkPlanTime"));
    keyAndOwner(*this); // the date, time and cost are declared by the time's properties (WorkPlanTimes.cpp)
    ownerIndex(*this);
}

void TWorkPlanTimeProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    // The owner's key is the one value added by hand here; it is what ties the row to its work
    // plan when the list is selected again.
    if (auto *t = dynamic_cast<TWorkPlanTime *>(Obj))
        Attributes().GetItem(tOwnerIDX)->SetAsInteger(ownerOID(*t));
}

// ---- plans ---------------------------------------------------------------------------------------

void TPlanProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TPlan::StaticClassInfo());
    SetListClass(&TPlanList::StaticClassInfo());
    SetOwnerClass(&TLevel::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetSPVersion(QStringLiteral("Vx01"));
    SetTableName(QStringLiteral("Plan"));
    keyAndOwner(*this);
    // The null value -1 set below is also what StoredRecordOID gives for a slot without a stored
    // record, so an empty slot and a null column mean the same.
    TAttributeList &a = Attributes();
    // A plan type alone does not make a plan worth a row. The type, the switch and the tagging are
    // declared by the plan's properties (PlanTypes.cpp).
    for (const char *name : {"ServiceInfoIDX", "ProgramInfoIDX", "FactorInfoIDX", "CleaningDaysIDX",
                             "CleaningAreaInfoIDX", "AvgDailyAreaInfoIDX"})
        a.GetItem(a.AddAttribute(QLatin1String(name), F::ftInteger))->SetNullValue(-1);
    ownerIndex(*this);
}

// Restores four of the six references. The two area references have no counterpart in the plan
// here and are passed over in both directions.
void TPlanProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::GetValues(Obj);
    auto *plan = dynamic_cast<TPlan *>(Obj);
    if (!plan)
        return;
    const TAttributeList &a = Attributes();
    GetOwner(plan, a.GetItem(pOwnerIDX)->GetAsInteger());
    // A positive reference is the OID of the record, which its own mapper reads on first use.
    LoadRecord(GetMapperList(), *plan, &TPlan::SetServiceInfo, a.GetItem(pServiceInfoIDX)->GetAsInteger());
    LoadRecord(GetMapperList(), *plan, &TPlan::SetProgramInfo, a.GetItem(pProgramInfoIDX)->GetAsInteger());
    LoadRecord(GetMapperList(), *plan, &TPlan::SetFactorInfo, a.GetItem(pFactorInfoIDX)->GetAsInteger());
    LoadRecord(GetMapperList(), *plan, &TPlan::SetCleaningDays, a.GetItem(pCleaningDaysIDX)->GetAsInteger());
}

void TPlanProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    auto *plan = dynamic_cast<TPlan *>(Obj);
    if (!plan)
        return;
    TAttributeList &a = Attributes();
    a.GetItem(pOwnerIDX)->SetAsInteger(ownerOID(*plan));
    // HoldsNoRow repeats these four calls. A reference added here must be added there too, or a
    // plan holding nothing but that record would count as one without a row.
    a.GetItem(pServiceInfoIDX)->SetAsInteger(StoredRecordOID(GetMapperList(), *plan, &TPlan::GetServiceInfo));
    a.GetItem(pProgramInfoIDX)->SetAsInteger(StoredRecordOID(GetMapperList(), *plan, &TPlan::GetProgramInfo));
    a.GetItem(pFactorInfoIDX)->SetAsInteger(StoredRecordOID(GetMapperList(), *plan, &TPlan::GetFactorInfo));
    a.GetItem(pCleaningDaysIDX)->SetAsInteger(StoredRecordOID(GetMapperList(), *plan, &TPlan::GetCleaningDays));
}

// A plan that has only its type gives true. One stored record, say cleaning days with OID 7, makes
// it false, and so does the inactive switch or a tagging text alone. An object of another class
// gives false, so it is not mistaken for an empty plan.
bool TPlanProxy::HoldsNoRow(TCustomPersistent *Obj)
{
    // The columns with a null value, read as SetValues reads them; the two area references are
    // never filled.
    const auto *plan = ClassCast<const TPlan>(Obj);
    if (!plan)
        return false;
    TProxyList *list = GetMapperList();
    return StoredRecordOID(list, *plan, &TPlan::GetServiceInfo) == -1
           && StoredRecordOID(list, *plan, &TPlan::GetProgramInfo) == -1
           && StoredRecordOID(list, *plan, &TPlan::GetFactorInfo) == -1
           && StoredRecordOID(list, *plan, &TPlan::GetCleaningDays) == -1 && !plan->GetInActive()
           && plan->GetTagging().isEmpty();
}

void TPlanProxy::InitValues(TBaseObject *Obj)
{
    TProxyNotifyer::InitValues(Obj);
    if (auto *plan = dynamic_cast<TPlan *>(Obj)) {
        // The plan stays in its initializing state while the setter runs, so that taking the type
        // from the row counts as loading and not as a change.
        TMapperStateScope initializing(plan, {TBaseStateMember::bsInitializing});
        plan->SetPlanType(TPlanType(Attributes().AttByName(QStringLiteral("PlanType"))->GetAsInteger()));
    }
}

bool TPlanProxy::DoInit(TCustomPersistent *Obj)
{
    bool found = false;
    return TCustomerRows::InitList(*this, Obj, found) ? found : TProxyNotifyer::DoInit(Obj);
}

void TPlanProxy::DoBeforExport(TCustomPersistent *Obj)
{
    TProxyNotifyer::DoBeforExport(Obj);
    // Record OIDs have a meaning in their own database alone. Zero is not a positive reference, so
    // a reader of the line attaches no record for it. The zeros follow the base call so that
    // nothing it does to the columns can undo them.
    for (int c = pServiceInfoIDX; c <= pAvgDailyAreaInfoIDX; ++c)
        Attributes().GetItem(c)->SetAsInteger(0);
}

// ---- customer plans ------------------------------------------------------------------------------

void TCustomerPlanProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TCustomerPlan::StaticClassInfo());
    SetListClass(&TCustomerPlanList::StaticClassInfo());
    SetOwnerClass(&TCustomer::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetSPVersion(QStringLiteral("Vx01"));
    SetTableName(QStringLiteral("CustomerPlan"));
    keyAndOwner(*this);
    // The plan declares its type, switch and end calculations beside its properties (PlanTypes.cpp).
    ownerIndex(*this);
}

// Finding the owner column by name keeps this mapper independent of column places, which is why it
// has no enum above.
void TCustomerPlanProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::GetValues(Obj);
    if (auto *plan = dynamic_cast<TCustomerPlan *>(Obj))
        GetOwner(plan, Attributes().AttByName(QStringLiteral("OwnerIDX"))->GetAsInteger());
}

void TCustomerPlanProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    if (auto *plan = dynamic_cast<TCustomerPlan *>(Obj)) {
        // The key is written straight from the plan's OID, after the base has moved the
        // properties. A plan without a customer gets -1 as its owner key.
        Attributes().AttByName(QStringLiteral("IDX"))->SetAsInteger(plan->GetOID());
        Attributes().AttByName(QStringLiteral("OwnerIDX"))->SetAsInteger(ownerOID(*plan));
    }
}

} // namespace kv
