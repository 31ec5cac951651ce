/*
 * Moves a TWorkPlan between memory and its row in the table WorkPlans. SetProperties registers the
 * columns from one constant table; GetValues and SetValues then find them by name in the mapper's
 * attribute list, which holds the values of the row in hand. GetValues carries the attributes into
 * the plan and SetValues carries the plan into the attributes, both after the base class has done
 * its share. InternalUpdate stores the cost record ahead of the plan, with Validate as one of its
 * gates, and DoBeforExport clears the record references in the attributes alone. Keys, persons,
 * departments and work speeds each have their own rule for a missing value.
 */
#include "persistence/mappers/WorkPlanProxy.h"

#include "persistence/mappers/MapperHelpers.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/WorkPlans.h"
#include "domain/timestandards/ServiceInfos.h"

#include <algorithm>
#include <utility>

namespace kv {

KV_IMPLEMENT_CLASS(TWorkPlanProxy, TProxyNotifyer, nullptr)

namespace {

using F = TFieldType;

// One column as SetProperties registers it. GetValues and SetValues walk the same table to find
// the work-type columns, so an entry added here can take part in loading and storing as well as in
// the table's layout.
struct TWorkPlanColumn {
    const char *Name;
    F Type;
    int Size;
    // Of the entries below only ID names a property.
    const char *Property; // the TWorkPlan property; nullptr: moved by the mapper itself
};

// The columns that are no plain property of the plan (keys, owner, records, people and departments
// by user ID or key, the work-type pairs, the work speeds, the dates the hooks move), in their order
// in the table; the plan's published properties declare the others at their places
// (WorkPlanUsage.cpp).
constexpr TWorkPlanColumn Columns[] = {
    {"OwnerIDX", F::ftInteger, 0, nullptr}, {"Assistant", F::ftString, 12, nullptr},
    {"SplitOnDepA", F::ftString, 5, nullptr}, {"SplitOnDepB", F::ftString, 5, nullptr},
    {"SplitOnDepC", F::ftString, 5, nullptr}, {"DepartmentA", F::ftInteger, 0, nullptr},
    {"DepartmentB", F::ftInteger, 0, nullptr}, {"DepartmentC", F::ftInteger, 0, nullptr},
    {"Leader", F::ftString, 12, nullptr}, {"ISOInfoIDX", F::ftInteger, 0, nullptr},
    {"ServiceInfoIDX", F::ftInteger, 0, nullptr}, {"ParameterInfoIDX", F::ftInteger, 0, nullptr},
    {"ParameterTextInfoIDX", F::ftInteger, 0, nullptr}, {"Sup_Inspection", F::ftBoolean, 0, nullptr},
    {"Flo_Machine", F::ftBoolean, 0, nullptr}, {"Wal_Cleaning", F::ftBoolean, 0, nullptr},
    {"Out_OutdoorWork", F::ftBoolean, 0, nullptr}, {"Sup_Service", F::ftBoolean, 0, nullptr},
    {"Sup_OtherWorkType1", F::ftBoolean, 0, nullptr}, {"Cei_WindowCleaning", F::ftBoolean, 0, nullptr},
    {"Sup_Technical", F::ftBoolean, 0, nullptr}, {"Win_WindowCleaning", F::ftBoolean, 0, nullptr},
    {"Sup_Cleaning", F::ftBoolean, 0, nullptr}, {"Out_Machine", F::ftBoolean, 0, nullptr},
    {"Cei_Technical", F::ftBoolean, 0, nullptr}, {"Out_WindowCleaning", F::ftBoolean, 0, nullptr},
    {"Flo_Technical", F::ftBoolean, 0, nullptr}, {"Sup_QualInspection", F::ftBoolean, 0, nullptr},
    {"Inv_WindowCleaning", F::ftBoolean, 0, nullptr}, {"Cei_Cleaning", F::ftBoolean, 0, nullptr},
    {"Win_Technical", F::ftBoolean, 0, nullptr}, {"Sup_WindowCleaning", F::ftBoolean, 0, nullptr},
    {"Wal_WindowCleaning", F::ftBoolean, 0, nullptr}, {"Out_Technical", F::ftBoolean, 0, nullptr},
    {"Flo_Cleaning", F::ftBoolean, 0, nullptr}, {"Sup_OutdoorWork", F::ftBoolean, 0, nullptr},
    {"Inv_Technical", F::ftBoolean, 0, nullptr}, {"Sup_OtherWorkType3", F::ftBoolean, 0, nullptr},
    {"Win_Cleaning", F::ftBoolean, 0, nullptr}, {"Wal_Technical", F::ftBoolean, 0, nullptr},
    {"Sup_Machine", F::ftBoolean, 0, nullptr}, {"Out_Cleaning", F::ftBoolean, 0, nullptr},
    {"Out_QualInspection", F::ftBoolean, 0, nullptr}, {"Sup_OtherWorkType2", F::ftBoolean, 0, nullptr},
    {"Inv_Cleaning", F::ftBoolean, 0, nullptr}, {"WorkSpeedCleaning", F::ftSmallint, 0, nullptr},
    {"WorkSpeedTechnical", F::ftSmallint, 0, nullptr}, {"WorkSpeedService", F::ftSmallint, 0, nullptr},
    {"WorkSpeedOtherWorkType2", F::ftSmallint, 0, nullptr}, {"WorkSpeedInspection", F::ftSmallint, 0, nullptr},
    {"WorkSpeedQualInspection", F::ftSmallint, 0, nullptr}, {"WorkSpeedOtherWorkType1", F::ftSmallint, 0, nullptr},
    {"WorkSpeedMachine", F::ftSmallint, 0, nullptr}, {"WorkSpeedOtherWorkType3", F::ftSmallint, 0, nullptr},
    {"WorkSpeedWindowCleaning", F::ftSmallint, 0, nullptr}, {"WorkSpeedOutdoorWork", F::ftSmallint, 0, nullptr},
    {"IDX", F::ftAutoInc, 0, nullptr}, {"ID", F::ftString, 12, "UserID"},
    {"DoStdTrimInfoIDX", F::ftInteger, 0, nullptr}, {"CreateDateTime", F::ftDateTime, 0, nullptr},
    {"ChangeDateTime", F::ftDateTime, 0, nullptr}, {"Flo_OtherWorkType1", F::ftBoolean, 0, nullptr},
    {"Flo_OtherWorkType2", F::ftBoolean, 0, nullptr}, {"Flo_OtherWorkType3", F::ftBoolean, 0, nullptr},
    {"Inv_OtherWorkType1", F::ftBoolean, 0, nullptr}, {"Inv_OtherWorkType2", F::ftBoolean, 0, nullptr},
    {"Inv_OtherWorkType3", F::ftBoolean, 0, nullptr}, {"Wal_OtherWorkType1", F::ftBoolean, 0, nullptr},
    {"Wal_OtherWorkType2", F::ftBoolean, 0, nullptr}, {"Wal_OtherWorkType3", F::ftBoolean, 0, nullptr},
    {"Cei_OtherWorkType1", F::ftBoolean, 0, nullptr}, {"Cei_OtherWorkType2", F::ftBoolean, 0, nullptr},
    {"Cei_OtherWorkType3", F::ftBoolean, 0, nullptr}, {"Win_OtherWorkType1", F::ftBoolean, 0, nullptr},
    {"Win_OtherWorkType2", F::ftBoolean, 0, nullptr}, {"Win_OtherWorkType3", F::ftBoolean, 0, nullptr},
    {"Out_OtherWorkType1", F::ftBoolean, 0, nullptr}, {"Out_OtherWorkType2", F::ftBoolean, 0, nullptr},
    {"Out_OtherWorkType3", F::ftBoolean, 0, nullptr}, {"Team", F::ftString, 12, nullptr},
    {"CostInfoIDX", F::ftInteger, 0, nullptr}};


// The record references that an export sets to 0.
constexpr const char *RecordColumns[] = {"ISOInfoIDX", "CostInfoIDX", "ServiceInfoIDX", "ParameterInfoIDX",
                                         "ParameterTextInfoIDX", "DoStdTrimInfoIDX"};

// The OID of a stored record, else -1.
std::int32_t recordOID(const TBaseObject *Record) { return Record && Record->GetOID() > 0 ? Record->GetOID() : -1; }

// Tells the work-type pairs by an underscore after a three-letter prefix: "Sup_Service" matches,
// "Team" does not. The tests run left to right and stop at the terminating zero, so a short name
// such as "ID" ends at its third character and nothing is read beyond the string.
bool isPairColumn(const char *Name) { return Name[0] != 0 && Name[1] != 0 && Name[2] != 0 && Name[3] == '_'; }

// The department columns.
constexpr std::pair<const char *, TDepartmentType> DepartmentColumns[] = {
    {"DepartmentA", TDepartmentType::dtDepA}, {"DepartmentB", TDepartmentType::dtDepB},
    {"DepartmentC", TDepartmentType::dtDepC}};

// The columns of the old department ids.
constexpr std::pair<const char *, TDepartmentType> OldDepartmentColumns[] = {
    {"SplitOnDepA", TDepartmentType::dtDepA}, {"SplitOnDepB", TDepartmentType::dtDepB},
    {"SplitOnDepC", TDepartmentType::dtDepC}};

} // namespace

// Registers the classes, the table and its columns. The columns must be in place before the index
// is built, because the index takes its attribute from the list by name.
void TWorkPlanProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TWorkPlan::StaticClassInfo());
    SetListClass(&TWorkPlanList::StaticClassInfo());
    SetOwnerClass(&TCustomer::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetSPVersion(QStringLiteral("Vx02"));
    SetTableName(QStringLiteral("WorkPlans"));
    TAttributeList &a = Attributes();
    // The entries are added in the order of Columns, which is the order in the table, so a new
    // column belongs at its place there and not simply at the end.
    for (const TWorkPlanColumn &c : Columns) {
        const QString name = QLatin1String(c.Name);
        // IDX is picked by its type, as the one ftAutoInc entry; OwnerIDX and ID are picked by
        // name, since each needs its own flags. All the rest go to AddItem, where Team, having no
        // property, is registered with the property name "@Team".
        if (c.Type == F::ftAutoInc)
            a.AddAttribute(name, c.Type, 0, true);
        else if (name == QLatin1String("OwnerIDX"))
            a.AddAttribute(name, c.Type, 0, false, false, true);
        else if (name == QLatin1String("ID"))
            a.AddAttribute(name, c.Type, c.Size, false, true);
        else
            // Columns without a property of the plan's own are bound to nothing here.
            a.AddItem(name, c.Property ? QLatin1String(c.Property) : QStringLiteral("@") + name, c.Type, c.Size);
    }
    // The branch for ID passes no property name, so the binding to the plan's UserID is made here.
    a.AttByName(QStringLiteral("ID"))->SetPropertyName(QStringLiteral("UserID"));
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxOwnerIDX");
    index->Attributes().Add(a.AttByName(QStringLiteral("OwnerIDX")));
    SetIndexName(index->Name);
}

void TWorkPlanProxy::GetValues(TCustomPersistent *Obj)
{
    // The base class runs first and for every object; the rest applies to a TWorkPlan only, and
    // any other object or null ends at the cast.
    TProxyNotifyer::GetValues(Obj);
    auto *plan = dynamic_cast<TWorkPlan *>(Obj);
    if (!plan)
        return;
    const TAttributeList &a = Attributes();
    auto integer = [&](const char *Name) { return a.AttByName(QLatin1String(Name))->GetAsInteger(); };
    GetOwner(plan, integer("OwnerIDX"));
    TProxyList *list = GetMapperList();
    // Each key goes with the setter that receives its record. These six calls mirror the six
    // StoredRecordOID calls in SetValues, and RecordColumns names the same six columns; a further
    // record reference needs an entry in all three places and in Columns.
    LoadRecord(list, *plan, &TWorkPlan::SetISOInfo, integer("ISOInfoIDX"));
    LoadRecord(list, *plan, &TWorkPlan::SetServiceInfo, integer("ServiceInfoIDX"));
    LoadRecord(list, *plan, &TWorkPlan::SetParameterInfo, integer("ParameterInfoIDX"));
    LoadRecord(list, *plan, &TWorkPlan::SetParameterTextInfo, integer("ParameterTextInfoIDX"));
    LoadRecord(list, *plan, &TWorkPlan::SetDoStdOnTrimRounds, integer("DoStdTrimInfoIDX"));
    LoadRecord(list, *plan, &TWorkPlan::SetCostInfo, integer("CostInfoIDX"));
    ObjectWorkTypes::TObjectWorkType &types = *plan->GetObjectWorkType();
    // The column name serves as the property name on the work-type object too, so the two must be
    // spelled alike. SetValues uses the same condition, which keeps both directions on the same
    // set of columns.
    for (const TWorkPlanColumn &c : Columns)
        if (c.Type == F::ftBoolean && isPairColumn(c.Name))
            SetPropValue(types, QLatin1String(c.Name), a.AttByName(QLatin1String(c.Name))->GetAsBoolean());
    plan->SetCreateDateTime(a.AttByName(QStringLiteral("CreateDateTime"))->GetAsDateTime());
    plan->SetChangeDateTime(a.AttByName(QStringLiteral("ChangeDateTime"))->GetAsDateTime());
    // Persons and team arrive as user IDs, resolved when the plan is asked for them. An empty
    // column names nobody and so leaves the plan's reference (and its old department id) as it is.
    auto text = [&](const char *Name) { return a.AttByName(QLatin1String(Name))->GetAsString(); };
    // Load is a pointer to a member function taking the text, so one helper serves both the Load
    // and the Set methods below.
    const auto ifNotEmpty = [&](const char *Name, auto Load) {
        if (const QString value = text(Name); !value.isEmpty())
            (plan->*Load)(value);
    };
    ifNotEmpty("Leader", &TWorkPlan::LoadLeader);
    ifNotEmpty("Assistant", &TWorkPlan::LoadAssistant);
    ifNotEmpty("Team", &TWorkPlan::LoadTeam);
    ifNotEmpty("SplitOnDepA", &TWorkPlan::SetOldDepAUserID);
    ifNotEmpty("SplitOnDepB", &TWorkPlan::SetOldDepBUserID);
    ifNotEmpty("SplitOnDepC", &TWorkPlan::SetOldDepCUserID);
    // Departments need their own mapper, so without a mapper list or a TDepartment mapper this
    // step is skipped. Only keys above 0 are followed: the -1 that SetValues writes for no
    // department, or a 0, leaves the plan's reference as it is.
    if (TProxyBase *departments = list ? list->GetProxy(&TDepartment::StaticClassInfo()) : nullptr)
        for (const auto &[name, type] : DepartmentColumns)
            if (const std::int32_t oid = integer(name); oid > 0)
                plan->LoadDepartment(type, static_cast<TDepartment *>(departments->CreateInstance(oid)));
    // Clamping comes before the narrowing to eight bits, which would otherwise wrap: 300 becomes
    // 255 and not 44, and -1 becomes 0 and not 255.
    for (const auto &[name, field] : WorkSpeedColumnFields)
        plan->GetWorkSpeed()->Set(field, std::uint8_t(std::clamp(integer(name), 0, 255)));
}

// The counterpart of GetValues: fills the attributes from the plan and leaves the plan's own keys
// and texts to be read back by the same column names.
void TWorkPlanProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    auto *plan = dynamic_cast<TWorkPlan *>(Obj);
    if (!plan)
        return;
    TAttributeList &a = Attributes();
    auto integer = [&](const char *Name, std::int32_t V) { a.AttByName(QLatin1String(Name))->SetAsInteger(V); };
    const TBaseObject *owner = plan->OwnerRef();
    // The owner's OID is passed on as it stands, 0 included, and -1 means no owner. This differs
    // from the departments below, where recordOID turns 0 into -1; Validate likewise accepts an
    // owner with OID 0.
    integer("OwnerIDX", owner ? owner->GetOID() : -1);
    integer("IDX", plan->GetOID());
    // A department with OID 7 gives 7; a missing one, or one whose OID is 0 or less, gives -1,
    // which GetValues does not follow.
    for (const auto &[name, type] : DepartmentColumns)
        integer(name, recordOID(plan->DepartmentRef(type)));
    TProxyList *list = GetMapperList();
    integer("ISOInfoIDX", StoredRecordOID(list, *plan, &TWorkPlan::GetISOInfo));
    integer("ServiceInfoIDX", StoredRecordOID(list, *plan, &TWorkPlan::GetServiceInfo));
    integer("ParameterInfoIDX", StoredRecordOID(list, *plan, &TWorkPlan::GetParameterInfo));
    integer("ParameterTextInfoIDX", StoredRecordOID(list, *plan, &TWorkPlan::GetParameterTextInfo));
    integer("DoStdTrimInfoIDX", StoredRecordOID(list, *plan, &TWorkPlan::GetDoStdOnTrimRounds));
    integer("CostInfoIDX", StoredRecordOID(list, *plan, &TWorkPlan::GetCostInfo));
    const ObjectWorkTypes::TObjectWorkType &types = *plan->GetObjectWorkType();
    for (const TWorkPlanColumn &c : Columns)
        if (c.Type == F::ftBoolean && isPairColumn(c.Name))
            a.AttByName(QLatin1String(c.Name))->SetAsBoolean(GetPropValue(types, QLatin1String(c.Name)).toBool());
    a.AttByName(QStringLiteral("CreateDateTime"))->SetAsDateTime(plan->GetCreateDateTime());
    a.AttByName(QStringLiteral("ChangeDateTime"))->SetAsDateTime(plan->GetChangeDateTime());
    auto text = [&](const char *Name, const QString &V) { a.AttByName(QLatin1String(Name))->SetAsString(V); };
    // Texts are written even when empty, so an ID that the plan no longer has replaces the earlier
    // value in the attribute. Empty text is passed over only on reading.
    text("Leader", plan->LeaderID());
    text("Assistant", plan->AssistantID());
    text("Team", plan->TeamID());
    for (const auto &[name, type] : OldDepartmentColumns)
        text(name, plan->OldDepUserIDRef(type));
    for (const auto &[name, field] : WorkSpeedColumnFields)
        integer(name, plan->GetWorkSpeed()->Get(field));
}

void TWorkPlanProxy::InternalUpdate(TCustomPersistent *Obj)
{
    // The tests run in this order, so the plan is not touched unless the cast succeeded. A plan
    // that is not loaded or fails Validate gets no cost record stored from here.
    if (auto *plan = dynamic_cast<TWorkPlan *>(Obj); plan && plan->GetLoaded() && Validate(plan))
        StoreHeldRecord(GetMapperList(), plan->GetCostInfo());
    // Runs whatever the condition gave, and must stay after the cost record is stored, as the
    // plan's row refers to that record by key.
    TProxyNotifyer::InternalUpdate(Obj);
}

void TWorkPlanProxy::DoBeforExport(TCustomPersistent *Obj)
{
    TProxyNotifyer::DoBeforExport(Obj);
    // Changes the attribute values only, not the plan, and comes after the base class's step so
    // that the zeros are what remains. OwnerIDX and the department keys are not in RecordColumns.
    for (const char *name : RecordColumns)
        Attributes().AttByName(QLatin1String(name))->SetAsInteger(0);
}

bool TWorkPlanProxy::Validate(TCustomPersistent *Obj)
{
    // The cast is to TBaseObject, as nothing specific to a work plan is needed; null or an object
    // of another kind is refused.
    auto *plan = dynamic_cast<TBaseObject *>(Obj);
    if (!plan)
        return false;
    const TBaseObject *owner = plan->OwnerRef();
    // An owner, once there, decides alone: with an owner of OID -1 a plan of OID 5 is refused,
    // while the same plan without an owner passes. A new plan of OID -1 without an owner passes
    // only while initializing.
    return plan->GetInitializing() || (owner && owner->GetOID() >= 0) || (!owner && plan->GetOID() >= 0);
}

} // namespace kv
