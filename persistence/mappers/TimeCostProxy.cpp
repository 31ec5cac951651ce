/*
 * Maps the time-cost sums between their objects and their database rows. On loading, AddElement
 * skips a row whose packed TimeCostType is out of range, and GetValues unpacks the key, attaches
 * the owner and leaves the plain columns to the generic base. On saving, SetValues does the
 * reverse, with PackTypes building the key. There are two packings, with and without a plan type,
 * and virtual methods choose the one of the mapper's class, so the root's code serves both. Key
 * columns are addressed by position, so the order of the AddAttribute calls matters. Work lists
 * share the table and the objects of the level sums.
 */
#include "persistence/mappers/TimeCostProxy.h"

#include "domain/planning/WorkList.h"

#include "persistence/mappers/CustomerRows.h"
#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/MapperHelpers.h"
#include "domain/core/ClassCast.h"
#include "persistence/mapping/ProxyList.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/Levels.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/levels/WorkPlans.h"
#include "domain/timestandards/BasisModels.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

namespace kv {

// The second argument repeats the direct C++ base of each mapper, so a change of base class in the
// header has to be made here as well.
KV_IMPLEMENT_CLASS(TTimeCostProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TTimeCostPTProxy, TTimeCostProxy, nullptr)
KV_IMPLEMENT_CLASS(TLevelSumProxy, TTimeCostPTProxy, nullptr)
KV_IMPLEMENT_CLASS(TWorkListProxy, TLevelSumProxy, nullptr)
KV_IMPLEMENT_CLASS(TLevelTotalSumProxy, TTimeCostPTProxy, nullptr)
KV_IMPLEMENT_CLASS(TDepartmentSumProxy, TTimeCostPTProxy, nullptr)
KV_IMPLEMENT_CLASS(TDepartmentTotalSumProxy, TTimeCostPTProxy, nullptr)
KV_IMPLEMENT_CLASS(TBasisModelSumProxy, TTimeCostProxy, nullptr)
KV_IMPLEMENT_CLASS(TWorkPlanSumProxy, TTimeCostProxy, nullptr)
KV_IMPLEMENT_CLASS(TWorkPlanTotalSumProxy, TTimeCostProxy, nullptr)

namespace {

using F = TFieldType;

// Positions of the root's keys, the same in every sum table; the time and the cost after them and the
// level sums' plan order are declared by the sums' published properties (TimeCosts.cpp), the areas
// of the tables that have them by AddAreaColumns.
enum TRootColumn { cIDX, cOwnerIDX, cTimeCostType, RootColumnCount = 5 };
// Position of the level sums' work plan.
enum TLevelSumColumn { cWorkPlanIDX = RootColumnCount };

// A + B × C with overflow checking.
std::int32_t addProduct(std::int32_t A, std::int32_t B, std::int32_t C)
{
    std::int32_t product = 0, sum = 0;
    // Both steps are checked, because the product can fit while the sum does not: 2147483 × 1000 =
    // 2147483000 still fits in 32 bits, but adding 1000 to it does not. Without the check a
    // wrapped value would be stored as a key that means something else.
    if (__builtin_mul_overflow(B, C, &product) || __builtin_add_overflow(A, product, &sum))
        throw EIntOverflow(QStringLiteral("Integer overflow"));
    return sum;
}

// The mapper of the level tree for a sum's owner, to make the owner with the class of its row.
void attachLevelOwner(TProxyObject &Mapper, TBaseObject *Obj, std::int32_t OwnerOID)
{
    // An owner that is already set is kept, and an OID of 0 or less means no owner (SetValues
    // writes -1 for that).
    if (OwnerOID <= 0 || Obj->OwnerRef())
        return;
    // The class comes from the level's own row, since the sum's row holds just the OID. If there
    // is no level mapper or no class is found for the OID, the sum stays without an owner.
    if (TLevelProxy *levels = LevelProxyOf(Mapper.GetMapperList()))
        if (const TClassInfo *cls = levels->GetObjectType(OwnerOID))
            Obj->SetOwner(levels->CreateInstanceOf(*cls, OwnerOID));
}

} // namespace

// ---- the plain packing -----------------------------------------------------------------------------

std::int32_t TTimeCostProxy::GetTimeCostType(TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType)
{
    // Ordinals O = 3, W = 2, P = 4 give 3 + 20 = 23, then 23 + 4000 = 4023. The period is the
    // topmost part, so it may take more than one digit here.
    return addProduct(addProduct(Ord(ObjectType), Ord(WorkType), 10), Ord(PeriodType), 1000);
}

void TTimeCostProxy::OWPPToTypes(std::int32_t Value, TObjectType &ObjectType, TWorkType &WorkType,
                                 TPeriodType &PeriodType)
{
    // Out of range: all keys 0 (such rows are not read, see AddElement).
    if (!DecodeTimeCostType(Value, ObjectType, WorkType, PeriodType)) {
        ObjectType = TObjectType::otAllObjects;
        WorkType = TWorkType::wtAllTypes;
        PeriodType = TPeriodType::ptNone;
    }
}

// Virtual, so that the root's AddElement tests a key by the packing of the derived mapper. It has
// to follow the same packing as UnpackTypes of the class.
bool TTimeCostProxy::ValidKey(std::int32_t Value)
{
    TObjectType o; TWorkType w; TPeriodType p;
    return DecodeTimeCostType(Value, o, w, p);
}

bool TTimeCostProxy::IsEmpty(TCustomPersistent *Obj)
{
    // A sum being written by the calculation is never empty here, whatever its values. Other
    // objects, and sums outside that writing, are judged by the base alone.
    const auto *sum = ClassCast<const TTimeCost>(Obj);
    return (!sum || !sum->GetCalcWriting()) && TProxyNotifyer::IsEmpty(Obj);
}

TBaseObject *TTimeCostProxy::AddElement()
{
    // The key is tested before any object is made. Unpacking alone would not reveal a bad row,
    // because OWPPToTypes turns an invalid value into the neutral types.
    if (!ValidKey(Attributes().GetItem(cTimeCostType)->GetAsInteger()))
        return nullptr;
    return TProxyNotifyer::AddElement();
}

void TTimeCostProxy::UnpackTypes(std::int32_t Value, TObjectType &ObjectType, TWorkType &WorkType, TPeriodType &PeriodType)
{
    OWPPToTypes(Value, ObjectType, WorkType, PeriodType);
}

// This getter and the two after it go through the virtual UnpackTypes, so the same number can mean
// different things: 12023 is the plain packing of period 12, but with a plan type it is period 2
// and plan type 1 (O = 3, W = 2 in both). An out-of-range value gives the neutral types, not an
// error.
TObjectType TTimeCostProxy::GetCustomObjectType(std::int32_t Value)
{
    TObjectType o; TWorkType w; TPeriodType p;
    UnpackTypes(Value, o, w, p);
    return o;
}

TWorkType TTimeCostProxy::GetWorkType(std::int32_t Value)
{
    TObjectType o; TWorkType w; TPeriodType p;
    UnpackTypes(Value, o, w, p);
    return w;
}

TPeriodType TTimeCostProxy::GetPeriodType(std::int32_t Value)
{
    TObjectType o; TWorkType w; TPeriodType p;
    UnpackTypes(Value, o, w, p);
    return p;
}

std::int32_t TTimeCostProxy::PackTypes(const TTimeCost &Sum)
{
    return GetTimeCostType(Sum.GetObjectType(), Sum.GetWorkType(), Sum.GetPeriodType());
}

// ---- the packing with plan type ------------------------------------------------------------------

std::int32_t TTimeCostPTProxy::GetTimeCostType(TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType,
                                               TPlanType PlanType)
{
    // The period is split so that the plan type can sit between its digits. O = 3, W = 2, P = 12,
    // T = 1 builds up as 23, 2023, 12023, 112023. With a period below 10 and plan type ordinal 0
    // the result equals the plain packing.
    const std::int32_t p = Ord(PeriodType);
    std::int32_t v = addProduct(Ord(ObjectType), Ord(WorkType), 10);
    v = addProduct(v, p % 10, 1000);
    v = addProduct(v, Ord(PlanType), 10000);
    return addProduct(v, p / 10, 100000);
}

void TTimeCostPTProxy::OWPPToTypes(std::int32_t Value, TObjectType &ObjectType, TWorkType &WorkType,
                                   TPeriodType &PeriodType, TPlanType &PlanType)
{
    if (!DecodeTimeCostType(Value, ObjectType, WorkType, PeriodType, PlanType)) {
        ObjectType = TObjectType::otAllObjects;
        WorkType = TWorkType::wtAllTypes;
        PeriodType = TPeriodType::ptNone;
        PlanType = TPlanType::ptNoPlanType;
    }
}

TPlanType TTimeCostPTProxy::GetPlanType(std::int32_t Value)
{
    TObjectType o; TWorkType w; TPeriodType p; TPlanType t;
    OWPPToTypes(Value, o, w, p, t);
    return t;
}

bool TTimeCostPTProxy::ValidKey(std::int32_t Value)
{
    TObjectType o; TWorkType w; TPeriodType p; TPlanType t;
    return DecodeTimeCostType(Value, o, w, p, t);
}

void TTimeCostPTProxy::UnpackTypes(std::int32_t Value, TObjectType &ObjectType, TWorkType &WorkType, TPeriodType &PeriodType)
{
    // The plan type is dropped because the root's signature has no place for it; GetPlanType
    // fetches it from the same value.
    TPlanType t;
    OWPPToTypes(Value, ObjectType, WorkType, PeriodType, t);
}

std::int32_t TTimeCostPTProxy::PackTypes(const TTimeCost &Sum)
{
    // A sum whose class carries no plan type is packed with ptNoPlanType. The call below takes the
    // four-argument GetTimeCostType of this class, which hides the root's.
    const auto *pt = ClassCast<const TTimeCostPT>(&Sum);
    return GetTimeCostType(Sum.GetObjectType(), Sum.GetWorkType(), Sum.GetPeriodType(),
                           pt ? pt->GetPlanType() : TPlanType::ptNoPlanType);
}

namespace {

// Does nothing for a sum whose class has no plan type.
void setPlanType(TTimeCost &Sum, TPlanType Value)
{
    if (auto *pt = ClassCast<TTimeCostPT>(&Sum))
        pt->SetPlanType(Value);
}

} // namespace

// ---- the root ------------------------------------------------------------------------------------

void TTimeCostProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TTimeCost::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("TimeCost"));
    TAttributeList &a = Attributes();
    // These three calls fix the positions that cIDX, cOwnerIDX and cTimeCostType stand for.
    // Inserting or reordering a column here shifts what GetValues, SetValues and AddElement read
    // and write.
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("OwnerIDX"), F::ftInteger, 0, false, true, true);
    a.AddAttribute(QStringLiteral("TimeCostType"), F::ftInteger, 0, false, true);
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxOwnerIDX");
    index->Attributes().Add(a.AttByName(QStringLiteral("OwnerIDX")));
    // Rows are reached by owner by default; TWorkListProxy replaces this index with one on the
    // work plan.
    SetIndexName(index->Name);
}

void TTimeCostProxy::AddAreaColumns(bool DirectLoad)
{
    TAttributeList &a = Attributes();
    for (const char *name : {"WorkingArea", "AvgWorkingArea", "ProductionArea", "AvgProductionArea"})
        a.AddAttribute(QLatin1String(name), F::ftFloat, 0, false, DirectLoad);
}

void TTimeCostProxy::ReadKeys(TTimeCost &Sum, TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType)
{
    // GetOwner is virtual: mappers whose owners are levels override it to make the owner with the
    // class of its row.
    GetOwner(&Sum, Attributes().GetItem(cOwnerIDX)->GetAsInteger());
    Sum.SetPeriodType(PeriodType);
    Sum.SetObjectType(ObjectType);
    Sum.SetWorkType(WorkType);
}

void TTimeCostProxy::GetValues(TCustomPersistent *Obj)
{
    auto *sum = ClassCast<TTimeCost>(Obj);
    if (!sum)
        return;
    TObjectType objectType;
    TWorkType workType;
    TPeriodType periodType;
    UnpackTypes(Attributes().GetItem(cTimeCostType)->GetAsInteger(), objectType, workType, periodType);
    ReadKeys(*sum, objectType, workType, periodType);
    TProxyNotifyer::GetValues(Obj);
}

void TTimeCostProxy::SetValues(TCustomPersistent *Obj)
{
    auto *sum = ClassCast<TTimeCost>(Obj);
    if (!sum)
        return;
    // The generic moves run first; the own key, the owner and the packed types are then set on top
    // of them.
    TProxyNotifyer::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    TAttributeList &a = Attributes();
    const TBaseObject *owner = sum->OwnerRef();
    // A sum without an owner is stored with -1, which attachLevelOwner reads back as no owner.
    a.GetItem(cOwnerIDX)->SetAsInteger(owner ? owner->GetOID() : -1);
    a.GetItem(cTimeCostType)->SetAsInteger(PackTypes(*sum));
}

void TTimeCostPTProxy::GetValues(TCustomPersistent *Obj)
{
    // The root's GetValues knows nothing of plan types, so this part of the key is taken here and
    // the rest is unpacked there from the same column.
    if (auto *sum = ClassCast<TTimeCost>(Obj))
        setPlanType(*sum, GetPlanType(Attributes().GetItem(cTimeCostType)->GetAsInteger()));
    TTimeCostProxy::GetValues(Obj);
}

// ---- level sums ----------------------------------------------------------------------------------

void TLevelSumProxy::SetProperties()
{
    TTimeCostPTProxy::SetProperties();
    SetObjectClass(&TLevelSum::StaticClassInfo());
    SetListClass(&TLevelSumList::StaticClassInfo());
    SetOwnerClass(&TLevel::StaticClassInfo());
    SetTableName(QStringLiteral("LevelSum"));
    TAttributeList &a = Attributes();
    // Must be added before the area columns, because GetValues and SetValues find it at position
    // cWorkPlanIDX, directly after the root's five columns. The null value -1 matches what
    // SetValues writes for a sum without a plan.
    a.GetItem(a.AddAttribute(QStringLiteral("WorkPlanIDX"), F::ftInteger, 0, false, true))->SetNullValue(-1);
    AddAreaColumns(true);
}

void TLevelSumProxy::GetValues(TCustomPersistent *Obj)
{
    auto *sum = ClassCast<TLevelSum>(Obj);
    if (!sum)
        return TTimeCostPTProxy::GetValues(Obj);
    const TAttributeList &a = Attributes();
    // The key unpacked once, for the plan type and the root's parts alike (the level sums' packing
    // is the plan type's, UnpackTypes of this class): thousands of sums a recalculation.
    TObjectType objectType;
    TWorkType workType;
    TPeriodType periodType;
    TPlanType planType;
    OWPPToTypes(a.GetItem(cTimeCostType)->GetAsInteger(), objectType, workType, periodType, planType);
    sum->SetPlanType(planType);
    ReadKeys(*sum, objectType, workType, periodType);
    // Calls the generic base directly and passes over GetValues of both classes between, since
    // their work is done above. A step added to either of those has to be repeated here.
    TProxyNotifyer::GetValues(Obj);
    // Only a positive OID names a plan; for other values the sum's plan is not touched. The plan
    // is requested from the work-plan mapper of the same mapper list, and without that mapper the
    // sum gets none.
    if (const std::int32_t plan = a.GetItem(cWorkPlanIDX)->GetAsInteger(); plan > 0) {
        auto *plans = dynamic_cast<TProxyObject *>(GetMapperList() ? GetMapperList()->GetProxy(&TWorkPlan::StaticClassInfo()) : nullptr);
        sum->InitWorkPlan(plans ? static_cast<TWorkPlan *>(plans->CreateInstance(plan)) : nullptr);
    }
}

void TLevelSumProxy::SetValues(TCustomPersistent *Obj)
{
    TTimeCostPTProxy::SetValues(Obj);
    auto *sum = ClassCast<TLevelSum>(Obj);
    if (!sum)
        return;
    const TWorkPlan *plan = sum->GetWorkPlan();
    // A plan without a positive OID has no row to refer to, so it is written as -1, like no plan.
    Attributes().GetItem(cWorkPlanIDX)->SetAsInteger(plan && plan->GetOID() > 0 ? plan->GetOID() : -1);
}

void TLevelSumProxy::GetOwner(TBaseObject *Obj, std::int32_t OwnerOID) { attachLevelOwner(*this, Obj, OwnerOID); }

bool TLevelSumProxy::Validate(TCustomPersistent *Obj)
{
    auto *sum = ClassCast<TBaseObject>(Obj);
    if (!sum || sum->GetOID() < 0)
        return false;
    // The owner's OID is tested only for a sum that has finished initializing and has an owner; a
    // sum still being read passes.
    if (sum->GetInitializing() || !sum->OwnerRef())
        return true;
    return sum->OwnerRef()->GetOID() > 0;
}

QString TLevelSumProxy::ExportObject(TCustomPersistent *Obj)
{
    auto *sum = ClassCast<TLevelSum>(Obj);
    if (sum) {
        const TWorkPlan *plan = sum->GetWorkPlan();
        // A plan with a negative OID counts as none. The week plannings are asked for only when no
        // plan justifies the line.
        if ((!plan || plan->GetOID() < 0) && sum->GetWeekPlanningList()->GetCount() == 0)
            return {};
    }
    return TTimeCostPTProxy::ExportObject(Obj);
}

void TLevelSumProxy::DoAfterExport(QString &Line, TCustomPersistent *Obj)
{
    TTimeCostPTProxy::DoAfterExport(Line, Obj);
    auto *sum = ClassCast<TLevelSum>(Obj);
    const TWorkPlan *plan = sum ? sum->GetWorkPlan() : nullptr;
    // The field is appended even without a plan: a plan with UserID X gives , "1A: X" and a sum
    // without one gives an empty value, which DoImport takes as nothing to assign.
    Line += QStringLiteral(", \"1A: ") + (plan ? plan->GetUserID() : QString()) + QLatin1Char('"');
}

void TLevelSumProxy::DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj)
{
    // The base has to read the line first, as the plan search below uses the sum's plan type and
    // period type.
    TTimeCostPTProxy::DoImport(Line, ConverterChar, Obj);
    auto *sum = ClassCast<TLevelSum>(Obj);
    auto *level = sum ? ClassCast<TLevel>(sum->OwnerRef()) : nullptr;
    TCustomer *customer = level ? level->GetCustomerLevel() : nullptr;
    if (!customer || !sum->GetPersistent())
        return;
    QString userID;
    ExtractValue(Line, QStringLiteral("1A"), userID);
    if (userID.isEmpty())
        return;
    // A customer being imported gives the sum its imported plan of that name; any other has no
    // work plan of that name to give.
    if (!customer->GetImportInProgress()) {
        sum->SetWorkPlan(nullptr);
        return;
    }
    sum->SetWorkPlan(customer->GetWorkPlanList()->FindWorkPlan(userID, sum->GetPlanType(), sum->GetPeriodType()));
}

// ---- work lists ----------------------------------------------------------------------------------

void TWorkListProxy::SetProperties()
{
    TLevelSumProxy::SetProperties();
    SetObjectClass(&TWorkList::StaticClassInfo());
    SetListClass(&TWorkList::StaticClassInfo());
    // The rows are level sums, with their declared columns.
    AddColumnsOf(TLevelSum::StaticClassInfo());
    TAttributeList &a = Attributes();
    // Moves the foreign key from the owner to the work plan, and the index with it, so that the
    // rows are selected by plan and not by level.
    a.AttByName(QStringLiteral("OwnerIDX"))->SetForeinKey(false);
    TCustomAttribute *plan = a.AttByName(QStringLiteral("WorkPlanIDX"));
    plan->SetForeinKey(true);
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxWorkPlanIDX");
    index->Attributes().Add(plan);
    SetIndexName(index->Name);
}

TLevelSumProxy *TWorkListProxy::GetLevelSumProxy()
{
    // Looked up on first use and then kept; a failed lookup is tried again on the next call. The
    // pointer is not owned, so the level-sum mapper has to live as long as this one uses it.
    if (!m_levelSums && GetMapperList())
        m_levelSums = dynamic_cast<TLevelSumProxy *>(GetMapperList()->GetProxy(&TLevelSum::StaticClassInfo()));
    return m_levelSums;
}

TBaseObject *TWorkListProxy::CreateInstance(std::int32_t AOID)
{
    // CreateInstance, GetObjectList and DestroyInstance are redirected together, so that a sum
    // reached through its level and through its plan is one object in one list. Redirecting only
    // some of them would register an object with one mapper and remove it from another. Without a
    // level-sum mapper this class manages its own objects.
    TLevelSumProxy *sums = GetLevelSumProxy();
    return sums ? sums->CreateInstance(AOID) : TLevelSumProxy::CreateInstance(AOID);
}

TProxyObjectList &TWorkListProxy::GetObjectList()
{
    TLevelSumProxy *sums = GetLevelSumProxy();
    return sums ? sums->GetObjectList() : TLevelSumProxy::GetObjectList();
}

void TWorkListProxy::DestroyInstance(TBaseObject *Obj)
{
    if (TLevelSumProxy *sums = GetLevelSumProxy())
        sums->DestroyInstance(Obj);
    else
        TLevelSumProxy::DestroyInstance(Obj);
}

TBaseObject *TWorkListProxy::AddElement()
{
    if (!ValidKey(Attributes().GetItem(cTimeCostType)->GetAsInteger()))
        return nullptr;
    const std::int32_t oid = Attributes().GetItem(cIDX)->GetAsInteger();
    auto *sum = static_cast<TTimeCost *>(CreateInstance(oid));
    {
        // The sum counts as initializing while its values are set; the block ends that state
        // before the sum is returned.
        TMapperStateScope initializing(sum, {TBaseStateMember::bsInitializing});
        GetValues(sum);
        sum->SetLoaded(true);
        // The sum is shared and may already be in the list being loaded, so it is added only when
        // absent.
        if (TBaseList *list = GetLoadingList(); list && !list->ItemExists(sum))
            list->Add(sum, false);
    }
    return sum;
}

// ---- the other members ---------------------------------------------------------------------------

void TLevelTotalSumProxy::SetProperties()
{
    TTimeCostPTProxy::SetProperties();
    SetObjectClass(&TLevelTotalSum::StaticClassInfo());
    SetListClass(&TLevelTotalSumList::StaticClassInfo());
    SetOwnerClass(&TLevel::StaticClassInfo());
    SetTableName(QStringLiteral("LevelTotalSum"));
    AddAreaColumns(true);
}

void TLevelTotalSumProxy::GetOwner(TBaseObject *Obj, std::int32_t OwnerOID)
{
    // An existing owner of any class is kept, since attachLevelOwner also stops when one is set.
    if (!ClassCast<TLevel>(Obj->OwnerRef()))
        attachLevelOwner(*this, Obj, OwnerOID);
}

void TDepartmentSumProxy::SetProperties()
{
    // Department mappers do not override GetOwner: the owner comes from the inherited one, without
    // the lookup of a row's class that levels need.
    TTimeCostPTProxy::SetProperties();
    SetObjectClass(&TDepartmentSum::StaticClassInfo());
    SetListClass(&TDepartmentSumList::StaticClassInfo());
    SetOwnerClass(&TDepartment::StaticClassInfo());
    SetTableName(QStringLiteral("DepartmentSum"));
    AddAreaColumns(true);
}

void TDepartmentTotalSumProxy::SetProperties()
{
    TTimeCostPTProxy::SetProperties();
    SetObjectClass(&TDepartmentTotalSum::StaticClassInfo());
    SetListClass(&TDepartmentTotalSumList::StaticClassInfo());
    SetOwnerClass(&TDepartment::StaticClassInfo());
    SetTableName(QStringLiteral("DepartmentTotalSum"));
    AddAreaColumns(true);
}

void TBasisModelSumProxy::SetProperties()
{
    TTimeCostProxy::SetProperties();
    SetObjectClass(&TBasisModelSum::StaticClassInfo());
    SetListClass(&TBasisModelSumList::StaticClassInfo());
    SetOwnerClass(&TBasisModel::StaticClassInfo());
    SetTableName(QStringLiteral("BasisModelSum"));
    // Unlike the other sum tables with area columns, this one declares them without direct load.
    AddAreaColumns(false);
}

void TWorkPlanSumProxy::SetProperties()
{
    TTimeCostProxy::SetProperties();
    SetObjectClass(&TWorkPlanSum::StaticClassInfo());
    SetListClass(&TWorkPlanSumList::StaticClassInfo());
    SetOwnerClass(&TWorkPlan::StaticClassInfo());
    SetTableName(QStringLiteral("WorkPlanSum"));
    AddAreaColumns(true);
}

void TWorkPlanTotalSumProxy::SetProperties()
{
    TTimeCostProxy::SetProperties();
    SetObjectClass(&TWorkPlanTotalSum::StaticClassInfo());
    SetListClass(&TWorkPlanTotalSumList::StaticClassInfo());
    SetOwnerClass(&TWorkPlan::StaticClassInfo());
    // No area columns are added for this table; it keeps to the root's columns.
    SetTableName(QStringLiteral("WorkPlanTotalSum"));
}

// ---- loads from the customer scope ------------------------------------------------------------------

bool TLevelSumProxy::DoInit(TCustomPersistent *Obj)
{
    bool found = false;
    // InitList tells whether the customer scope answered the request, and found tells the outcome.
    // An answer with found = false is final and returns false without a select; only an unanswered
    // request goes to the base.
    return TCustomerRows::InitList(*this, Obj, found) ? found : TTimeCostPTProxy::DoInit(Obj);
}

bool TLevelTotalSumProxy::DoInit(TCustomPersistent *Obj)
{
    // Same rule as for the level sums: the base loads only when the scope did not answer.
    bool found = false;
    return TCustomerRows::InitList(*this, Obj, found) ? found : TTimeCostPTProxy::DoInit(Obj);
}

} // namespace kv
