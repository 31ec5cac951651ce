#include "persistence/mappers/CustomerProxy.h"

#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/MapperHelpers.h"
#include "persistence/mapping/ProxyList.h"
#include "platform/rtl/ScopeGuard.h"

#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/PeriodProfiles.h"

namespace kv {

KV_IMPLEMENT_CLASS(TCustomerProxy, TNoOwnerProxy, nullptr)

namespace {

using F = TFieldType;
using S = TBaseStateMember;

struct TCustomerColumn {
    const char *Name;
    TFieldType Type;
    int Size;
};

// Every column in declaration order. The customer's published properties name the columns they are
// stored in; the others (keys, record references, the work-speed and supplement records, the
// marker) are moved by the hooks.
const TCustomerColumn CustomerColumns[] = {
    {"OwnerIDX", F::ftInteger, 0},
    {"CostInfoIDX", F::ftInteger, 0},
    {"InclTechnicalFactor2", F::ftBoolean, 0},
    {"InclServiceFactor2", F::ftBoolean, 0},
    {"UseOwnContactNames", F::ftBoolean, 0},
    {"InclCleaningFactor1", F::ftBoolean, 0},
    {"InclServiceFactor1", F::ftBoolean, 0},
    {"InclTechnicalTime", F::ftBoolean, 0},
    {"InclCleaningFactor2", F::ftBoolean, 0},
    {"InclServiceTime", F::ftBoolean, 0},
    {"InclTechnicalFactor1", F::ftBoolean, 0},
    {"InclWindowCleanTime", F::ftBoolean, 0},
    {"InclOutdoorWorkTime", F::ftBoolean, 0},
    {"InclMachineTime", F::ftBoolean, 0},
    {"InclInspectionTime", F::ftBoolean, 0},
    {"InclQualInspecTime", F::ftBoolean, 0},
    {"InclOtherWork1Time", F::ftBoolean, 0},
    {"InclOtherWork2Time", F::ftBoolean, 0},
    {"InclOtherWork3Time", F::ftBoolean, 0},
    {"InclWindowCleanFactor1", F::ftBoolean, 0},
    {"InclWindowCleanFactor2", F::ftBoolean, 0},
    {"InclOutdoorWorkFactor1", F::ftBoolean, 0},
    {"InclOutdoorWorkFactor2", F::ftBoolean, 0},
    {"InclMachineFactor1", F::ftBoolean, 0},
    {"InclMachineFactor2", F::ftBoolean, 0},
    {"InclInspectionFactor1", F::ftBoolean, 0},
    {"InclInspectionFactor2", F::ftBoolean, 0},
    {"InclQualInspecFactor1", F::ftBoolean, 0},
    {"InclQualInspecFactor2", F::ftBoolean, 0},
    {"InclOtherWork1Factor1", F::ftBoolean, 0},
    {"InclOtherWork1Factor2", F::ftBoolean, 0},
    {"InclOtherWork2Factor1", F::ftBoolean, 0},
    {"InclOtherWork2Factor2", F::ftBoolean, 0},
    {"InclOtherWork3Factor1", F::ftBoolean, 0},
    {"InclOtherWork3Factor2", F::ftBoolean, 0},
    {"UseAltLevelNames", F::ftBoolean, 0},
    {"UseOwnISONames", F::ftBoolean, 0},
    {"PlanTypeAmountUsed", F::ftInteger, 0},
    {"CalendarIDX", F::ftInteger, 0},
    {"CalendarYear", F::ftInteger, 0},
    {"PersSuppService", F::ftFloat, 0},
    {"PersSuppTechnical", F::ftFloat, 0},
    {"PersSuppCleaning", F::ftFloat, 0},
    {"PersSuppWindowCleaning", F::ftFloat, 0},
    {"PersSuppOutdoorWork", F::ftFloat, 0},
    {"PersSuppMachine", F::ftFloat, 0},
    {"PersSuppInspection", F::ftFloat, 0},
    {"PersSuppQualInspection", F::ftFloat, 0},
    {"PersSuppOtherWorkType1", F::ftFloat, 0},
    {"PersSuppOtherWorkType2", F::ftFloat, 0},
    {"PersSuppOtherWorkType3", F::ftFloat, 0},
    {"RoundsPerYearSpring", F::ftFloat, 0},
    {"RoundsPerYearPeriodic2", F::ftFloat, 0},
    {"RoundsPerYearPeriodic1", F::ftFloat, 0},
    {"FreqSplitMDPeriodic1", F::ftInteger, 0},
    {"FreqSplitFPTPeriodic1", F::ftInteger, 0},
    {"FreqSplitMDPeriodic2", F::ftInteger, 0},
    {"FreqSplitFPTPeriodic2", F::ftInteger, 0},
    {"FreqSplitMDSpring", F::ftInteger, 0},
    {"FreqSplitFPTSpring", F::ftInteger, 0},
    {"ISOName1", F::ftString, 30},
    {"ISOName3", F::ftString, 30},
    {"ContactName4", F::ftString, 30},
    {"PlanTypeName1", F::ftString, 30},
    {"ISOName5", F::ftString, 30},
    {"PlanTypeName4", F::ftString, 30},
    {"FreqTxtShortLight", F::ftString, 6},
    {"FreqTxtLongDaily", F::ftString, 20},
    {"PlanTypeName2", F::ftString, 30},
    {"FreqTxtLongLight", F::ftString, 20},
    {"FreqTxtShortYearly", F::ftString, 6},
    {"PlanTypeName0", F::ftString, 30},
    {"ISOName4", F::ftString, 30},
    {"PlanTypeName3", F::ftString, 30},
    {"FreqTxtShort14Days", F::ftString, 6},
    {"ISOName6", F::ftString, 30},
    {"FreqTxtLongWeekly", F::ftString, 20},
    {"ContactName5", F::ftString, 30},
    {"AltLevel6Name", F::ftString, 30},
    {"FreqTxtLongTrim", F::ftString, 20},
    {"FreqTxtShortThorough", F::ftString, 6},
    {"AltLevel5Name", F::ftString, 30},
    {"FreqTxtLongYearly", F::ftString, 20},
    {"FreqTxtShortTrim", F::ftString, 6},
    {"FreqTxtLong14Days", F::ftString, 20},
    {"FreqTxtShortMonthly", F::ftString, 6},
    {"FreqTxtShortWeekly", F::ftString, 6},
    {"FreqTxtLongThorough", F::ftString, 20},
    {"CurrentStatus", F::ftString, 30},
    {"FreqTxtShortDaily", F::ftString, 6},
    {"ContactName1", F::ftString, 30},
    {"ISOName2", F::ftString, 30},
    {"Consultant", F::ftString, 30},
    {"FreqTxtLongMonthly", F::ftString, 20},
    {"ContactName2", F::ftString, 30},
    {"ContactName3", F::ftString, 30},
    {"CalcCommonAreaOnType", F::ftSmallint, 0},
    {"CalcCommonAreaType", F::ftSmallint, 0},
    {"ProductionType", F::ftSmallint, 0},
    {"BasisSetID", F::ftString, 12},
    {"UserLocked", F::ftInteger, 0},
    {"PeriodIDX", F::ftInteger, 0},
    {"ActivePlanType", F::ftSmallint, 0},
    {"WorkSpeedCleaning", F::ftSmallint, 0},
    {"WorkSpeedTechnical", F::ftSmallint, 0},
    {"WorkSpeedService", F::ftSmallint, 0},
    {"WorkSpeedOtherWorkType2", F::ftSmallint, 0},
    {"WorkSpeedInspection", F::ftSmallint, 0},
    {"WorkSpeedQualInspection", F::ftSmallint, 0},
    {"WorkSpeedOtherWorkType1", F::ftSmallint, 0},
    {"WorkSpeedMachine", F::ftSmallint, 0},
    {"WorkSpeedOtherWorkType3", F::ftSmallint, 0},
    {"WorkSpeedWindowCleaning", F::ftSmallint, 0},
    {"WorkSpeedOutdoorWork", F::ftSmallint, 0},
    {"DefaultRoomTextsIDX", F::ftInteger, 0},
    {"WeekPlanningDisplayMode", F::ftSmallint, 0},
    {"WeekPlanningThoroughTxt", F::ftSmallint, 0},
    {"ActiveCalcFactor", F::ftSmallint, 0},
    {"WeekPlanningSelPeriod", F::ftBoolean, 0},
    {"GridHDTxtFloorType", F::ftString, 50},
    {"GridHDTxtServiceProfile", F::ftString, 50},
    {"GridHDTxtProgramCode", F::ftString, 50},
    {"GridHDTxtQualityProfile", F::ftString, 50},
    {"GridHDTxtWorkPlan", F::ftString, 50},
    {"GridHDTxtWeekPlanning", F::ftString, 50},
    {"GridHDTxtBasisModel", F::ftString, 50},
    {"GridHDTxtDepartment", F::ftString, 50},
    {"GridHDTxtDepartmentA", F::ftString, 50},
    {"GridHDTxtDepartmentB", F::ftString, 50},
    {"GridHDTxtDepartmentC", F::ftString, 50},
    {"GridHDTxtInspection", F::ftString, 50},
    {"GridHDTxtFreqProfile", F::ftString, 50},
    {"GridHDTxtRoomGroup", F::ftString, 50},
    {"UseOwnHDTFloorType", F::ftBoolean, 0},
    {"UseOwnHDTServiceProfile", F::ftBoolean, 0},
    {"UseOwnHDTProgramCode", F::ftBoolean, 0},
    {"UseOwnHDTQualityProfile", F::ftBoolean, 0},
    {"UseOwnHDTWorkPlan", F::ftBoolean, 0},
    {"UseOwnHDTWeekPlanning", F::ftBoolean, 0},
    {"UseOwnHDTBasisModel", F::ftBoolean, 0},
    {"UseOwnHDTDepartment", F::ftBoolean, 0},
    {"UseOwnHDTDepartmentA", F::ftBoolean, 0},
    {"UseOwnHDTDepartmentB", F::ftBoolean, 0},
    {"UseOwnHDTDepartmentC", F::ftBoolean, 0},
    {"UseOwnHDTInspection", F::ftBoolean, 0},
    {"UseOwnHDTFreqProfile", F::ftBoolean, 0},
    {"UseOwnHDTRoomGroup", F::ftBoolean, 0},
    {"HideGridSubProgramCode", F::ftBoolean, 0},
    {"HideGridSubWorkPlan", F::ftBoolean, 0},
    {"HideGridSubWeekPlanning", F::ftBoolean, 0},
    {"HideGridSubDepartment", F::ftBoolean, 0},
    {"HideGridSubInspection", F::ftBoolean, 0},
    {"HideGridSubFreqProfile", F::ftBoolean, 0},
    {"TrimRoundP1R1Name", F::ftString, 30},
    {"TrimRoundP1R2Name", F::ftString, 30},
    {"TrimRoundP1R3Name", F::ftString, 30},
    {"TrimRoundP1R4Name", F::ftString, 30},
    {"TrimRoundP1R5Name", F::ftString, 30},
    {"TrimRoundP1R6Name", F::ftString, 30},
    {"TrimRoundP1R7Name", F::ftString, 30},
    {"TrimRoundP1R8Name", F::ftString, 30},
    {"TrimRoundP2R1Name", F::ftString, 30},
    {"TrimRoundP2R2Name", F::ftString, 30},
    {"TrimRoundP2R3Name", F::ftString, 30},
    {"TrimRoundP2R4Name", F::ftString, 30},
    {"TrimRoundP2R5Name", F::ftString, 30},
    {"TrimRoundP2R6Name", F::ftString, 30},
    {"TrimRoundP2R7Name", F::ftString, 30},
    {"TrimRoundP2R8Name", F::ftString, 30},
    {"TrimRoundP3R1Name", F::ftString, 30},
    {"TrimRoundP3R2Name", F::ftString, 30},
    {"TrimRoundP3R3Name", F::ftString, 30},
    {"TrimRoundP3R4Name", F::ftString, 30},
    {"TrimRoundP3R5Name", F::ftString, 30},
    {"TrimRoundP3R6Name", F::ftString, 30},
    {"TrimRoundP3R7Name", F::ftString, 30},
    {"TrimRoundP3R8Name", F::ftString, 30},
    {"BasisRndGfxShownInfo", F::ftSmallint, 0},
    {"BasisRndGfxText", F::ftString, 30},
    {"BasisRndGfxColorText", F::ftInteger, 0},
    {"BasisRndGfxColorBck", F::ftInteger, 0},
    {"TrimRndGfxShownInfo", F::ftSmallint, 0},
    {"TrimRndGfxTextBefore", F::ftString, 30},
    {"TrimRndGfxTextAfter", F::ftString, 30},
    {"TrimRndGfxColorText", F::ftInteger, 0},
    {"TrimRndGfxColorBck", F::ftInteger, 0},
    {"FolderLink", F::ftBlob, 240},
    {"UseUserNoAsPrimary", F::ftBoolean, 0},
    {"ShowResultOnTulmDevice", F::ftBoolean, 0},
    {"QuitInspectionOnRejection", F::ftBoolean, 0},
    {"GridHDTxtDepartmentD", F::ftString, 50},
    {"GridHDTxtDepartmentE", F::ftString, 50},
    {"GridHDTxtDepartmentF", F::ftString, 50},
    {"GridHDTxtDepartmentG", F::ftString, 50},
    {"GridHDTxtDepartmentH", F::ftString, 50},
    {"GridHDTxtDepartmentI", F::ftString, 50},
    {"GridHDTxtDepartmentJ", F::ftString, 50},
    {"UseOwnHDTDepartmentD", F::ftBoolean, 0},
    {"UseOwnHDTDepartmentE", F::ftBoolean, 0},
    {"UseOwnHDTDepartmentF", F::ftBoolean, 0},
    {"UseOwnHDTDepartmentG", F::ftBoolean, 0},
    {"UseOwnHDTDepartmentH", F::ftBoolean, 0},
    {"UseOwnHDTDepartmentI", F::ftBoolean, 0},
    {"UseOwnHDTDepartmentJ", F::ftBoolean, 0},
    {"ImageFolderLink", F::ftBlob, 240},
    {"PhotoFunctionEnabled", F::ftBoolean, 0},
    {"DisableInfluenceINSTA800", F::ftBoolean, 0},
    {"DisableInfluenceHygienic", F::ftBoolean, 0},
    {"DisableInfluenceAddReq", F::ftBoolean, 0},
    {"ProdFactorDefaultSet", F::ftBoolean, 0},
    {"DisableInfluenceNIR", F::ftBoolean, 0},
    {"DisplayedGroupingState", F::ftInteger, 0},
};
static_assert(std::size(CustomerColumns) == TCustomerProxy::CustomerColumnCount);
static_assert(std::size(WorkSpeedColumnFields) == FactorFieldCount);

// The record of OID through the mapper of Class; nullptr while that mapper is not registered.
TBaseObject *recordOf(TProxyList *List, const TClassInfo &Class, std::int32_t OID)
{
    auto *mapper = List ? dynamic_cast<TProxyObject *>(List->GetProxy(&Class)) : nullptr;
    return mapper ? mapper->CreateInstance(OID) : nullptr;
}

} // namespace

void TCustomerProxy::SetProperties()
{
    TNoOwnerProxy::SetProperties();
    SetObjectClass(&TCustomer::StaticClassInfo());
    SetOwnerClass(&TLevel::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("CustomerInfo"));
    SetSPVersion(QStringLiteral("Vx01"));
    for (const TCustomerColumn &c : CustomerColumns) {
        TCustomAttribute *a = Attributes().AddItem(QLatin1String(c.Name), QString(), c.Type, c.Size);
        if (a->Name() == QLatin1String("OwnerIDX")) {
            a->SetIsKey(true);
            a->SetDirectLoad(true);
        }
    }
}

TLevelProxy *TCustomerProxy::GetLevelProxy()
{
    if (!m_levelProxy)
        m_levelProxy = LevelProxyOf(GetMapperList());
    if (!m_levelProxy)
        throw EDBError(QStringLiteral("No mapper of levels for ") + ClassName());
    return m_levelProxy;
}

int TCustomerProxy::GetUserIDLength() { return GetLevelProxy()->GetUserIDLength(); }

TProxyObjectList &TCustomerProxy::GetObjectList() { return GetLevelProxy()->GetObjectList(); }

// New customers are made by the level mapper, whose identity map takes them once stored.
TBaseObject *TCustomerProxy::CreateInstance(std::int32_t AOID)
{
    return GetLevelProxy()->CreateInstanceOf(*GetObjectClass(), AOID);
}

void TCustomerProxy::DestroyInstance(TBaseObject *Obj)
{
    SetForceInsert(Obj, false);
    GetLevelProxy()->DestroyInstance(Obj);
}

int TCustomerProxy::GetFieldIndex(const QString &Name)
{
    const int own = TNoOwnerProxy::GetFieldIndex(Name);
    if (own >= 0)
        return own;
    const int level = GetLevelProxy()->GetFieldIndex(Name);
    return level >= 0 ? level + CustomerColumnCount : -1;
}

QVariant TCustomerProxy::GetOID(TCustomPersistent *Obj)
{
    if (auto *c = dynamic_cast<TCustomer *>(Obj); c && c->GetDefaultCustomer())
        return -1;
    return TNoOwnerProxy::GetOID(Obj);
}

void TCustomerProxy::UpdateKeys(TCustomPersistent *Obj)
{
    auto *o = dynamic_cast<TBaseObject *>(Obj);
    const std::int32_t owner = Attributes().GetItem(0)->GetAsInteger();
    if (o && owner > 0 && owner != o->GetOID())
        o->SetOID(owner);
}

// ---- loading ---------------------------------------------------------------------------------------

bool TCustomerProxy::InitDefault(TCustomer &Customer)
{
    TMapperLock lock(*this);
    Attributes().ClearValues();
    Attributes().GetItem(0)->SetAsInteger(Customer.GetOID());
    const bool found = GetDataManager().InitObject(this, true);
    if (found)
        GetValues(&Customer);
    return found;
}

bool TCustomerProxy::Init(TCustomPersistent *Obj)
{
    auto *customer = dynamic_cast<TCustomer *>(Obj);
    if (customer && customer->GetDefaultCustomer())
        return InitDefault(*customer);
    TMapperLock lock(*this);
    const bool levelPart = GetLevelProxy()->Init(Obj);
    if (auto *o = dynamic_cast<TBaseObject *>(Obj))
        SetOID(o, GetLevelProxy()->GetOID(Obj));
    if (!levelPart)
        return false;
    return TNoOwnerProxy::Init(Obj);
}

void TCustomerProxy::GetValues(TCustomPersistent *Obj)
{
    auto *c = dynamic_cast<TCustomer *>(Obj);
    if (!c)
        return;
    TNoOwnerProxy::GetValues(Obj); // the settings published under their names
    const TAttributeList &a = Attributes();
    auto column = [&](const char *Name) { return a.AttByName(QLatin1String(Name)); };
    try {
        if (const std::int32_t owner = column("OwnerIDX")->GetAsInteger(); owner > 0 && owner != c->GetOID())
            c->SetOIDEx(owner);
        if (const std::int32_t oid = column("CalendarIDX")->GetAsInteger(); oid > 0)
            if (TBaseObject *profile = recordOf(GetMapperList(), TCalendarProfile::StaticClassInfo(), oid))
                c->SetCalendarProfile(static_cast<TCalendarProfile *>(profile));
        if (const std::int32_t oid = column("PeriodIDX")->GetAsInteger(); oid > 0)
            if (TBaseObject *profile = recordOf(GetMapperList(), TPeriodProfile::StaticClassInfo(), oid))
                c->SetPeriodProfile(static_cast<TPeriodProfile *>(profile));
        // The sets are a global list of the facade: the customer links the listed one.
        if (const std::int32_t oid = column("DefaultRoomTextsIDX")->GetAsInteger(); oid > 0)
            if (TBaseList *sets = TPDList::GetInstance()->GetDefaultRoomTextsList())
                c->setLinked(c->m_defaultRoomTexts, sets->GetItemByID(oid));
        LoadRecord(GetMapperList(), *c, &TCustomer::SetCostInfo, column("CostInfoIDX")->GetAsInteger());
        if (const QString id = column("BasisSetID")->GetAsString(); !id.isEmpty()) {
            c->FreeObject(c->m_basisSet);
            c->m_basisSet = c->CreateEmptyObject(&TBasisSet::StaticClassInfo(), id);
        }
        for (int i = 0; i < FactorFieldCount; ++i)
            c->m_personalSupp->Set(TFactorField(i), column(PersSuppColumns[i])->GetAsFloat());
        for (const auto &[name, field] : WorkSpeedColumnFields)
            c->m_workSpeed->Set(field, std::uint8_t(std::clamp(column(name)->GetAsInteger(), 0, 255)));
        c->m_prodFactorDefaultSet = column("ProdFactorDefaultSet")->GetAsBoolean();
        // Rows from before the marker existed get every inclusion switch on; the next write stores them.
        if (!c->m_prodFactorDefaultSet) {
            c->m_prodFactorDefaultSet = true;
            for (int i = 0; i < TCustomer::FirstDefaultFalseBool; ++i)
                c->m_bools[std::size_t(i)] = true;
        }
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Error writing ") + ClassName() + QStringLiteral(" with message: ") +
                        MapperFailureText(e));
    }
}

void TCustomerProxy::SetValues(TCustomPersistent *Obj)
{
    auto *c = dynamic_cast<TCustomer *>(Obj);
    if (!c)
        return;
    TNoOwnerProxy::SetValues(Obj);
    TAttributeList &a = Attributes();
    auto column = [&](const char *Name) { return a.AttByName(QLatin1String(Name)); };
    try {
        column("OwnerIDX")->SetAsInteger(c->GetOID());
        const TBaseObject *cost = c->m_costInfo;
        column("CostInfoIDX")->SetAsInteger(cost && !cost->GetEmptyInstance() && cost->GetOID() > 0 ? cost->GetOID() : -1);
        const TBaseObject *calendar = c->m_calendarProfile;
        column("CalendarIDX")->SetAsInteger(calendar && calendar->GetOID() > 0 ? calendar->GetOID() : -1);
        const TBaseObject *period = c->m_periodProfile;
        column("PeriodIDX")->SetAsInteger(period ? period->GetOID() : -1);
        const TBaseObject *roomTexts = c->m_defaultRoomTexts;
        column("DefaultRoomTextsIDX")->SetAsInteger(roomTexts ? roomTexts->GetOID() : -1);
        // The basis set as resolved may not be read yet: its stored user ID is asked for (which
        // loads it), else the customer's write would drop the connection.
        column("BasisSetID")->SetAsString(c->m_basisSet ? c->m_basisSet->GetUserID() : QString());
        for (int i = 0; i < FactorFieldCount; ++i)
            column(PersSuppColumns[i])->SetAsFloat(c->m_personalSupp->Get(TFactorField(i)));
        for (const auto &[name, field] : WorkSpeedColumnFields)
            column(name)->SetAsInteger(c->m_workSpeed->Get(field));
        column("ProdFactorDefaultSet")->SetAsBoolean(c->m_prodFactorDefaultSet);
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Error reading ") + ClassName() + QStringLiteral(" with message: ") +
                        MapperFailureText(e));
    }
}

// ---- writing ---------------------------------------------------------------------------------------

void TCustomerProxy::Update(TCustomPersistent *Obj)
{
    if (auto *c = dynamic_cast<TCustomer *>(Obj); c && c->GetDefaultCustomer()) {
        TMapperLock lock(*this);
        InternalUpdate(Obj);
        return;
    }
    TNoOwnerProxy::Update(Obj);
}

bool TCustomerProxy::UpdateDefault(TCustomer &Customer)
{
    TMapperStateScope scope(&Customer, {S::bsUpdating, S::bsUpdatingInternal});
    Attributes().ClearValues();
    SetValues(&Customer);
    Attributes().GetItem(0)->SetAsInteger(-1);
    if (UpdateObject(&Customer))
        return true;
    // A new database has no row of the default customer yet: the first write inserts it.
    SetForceInsert(&Customer, true);
    const bool inserted = UpdateObject(&Customer);
    SetForceInsert(&Customer, false);
    return inserted;
}

void TCustomerProxy::InternalUpdate(TCustomPersistent *Obj)
{
    auto *c = dynamic_cast<TCustomer *>(Obj);
    if (!c)
        return;
    Attributes().ClearValues();
    if (c->GetDefaultCustomer()) {
        UpdateDefault(*c);
        return;
    }
    if (!c->GetLoaded())
        return;
    const std::int32_t oid = TNoOwnerProxy::GetOID(c).toInt();
    if (oid < 0)
        return;
    TLevelProxy &levels = *GetLevelProxy();
    levels.InternalUpdate(c); // the Levels row first: its insert gives the key
    if (c->GetOID() <= 0)
        return;
    {
        TMapperStateScope scope(c, {S::bsUpdating, S::bsUpdatingInternal});
        StoreHeldRecord(GetMapperList(), c->m_costInfo);
        SetForceInsert(c, oid == 0);
        const auto clear = OnScopeExit([this, c] { SetForceInsert(c, false); });
        Attributes().ClearValues();
        SetValues(c);
        UpdateObject(c);
    }
    // The row written by the insert could not hold the customer's own key yet.
    if (oid == 0)
        levels.InternalUpdate(c);
}

void TCustomerProxy::DeleteInstance(TCustomPersistent *Obj)
{
    if (dynamic_cast<TBaseObject *>(Obj)) {
        if (GetMapperList())
            GetMapperList()->Update(nullptr);
        GetLevelProxy()->DeleteInstance(Obj);
    }
    TNoOwnerProxy::DeleteInstance(Obj);
}

void TCustomerProxy::DeleteList(TBaseList *List) { GetLevelProxy()->DeleteList(List); }

void TCustomerProxy::Refresh()
{
    TNoOwnerProxy::Refresh();
    GetLevelProxy()->Refresh();
}

// ---- object text -----------------------------------------------------------------------------------

void TCustomerProxy::DoBeforExport(TCustomPersistent *Obj)
{
    TNoOwnerProxy::DoBeforExport(Obj);
    Attributes().GetItem(1)->SetAsInteger(0);
}

void TCustomerProxy::DoAfterExport(QString &Line, TCustomPersistent *Obj)
{
    TNoOwnerProxy::DoAfterExport(Line, Obj);
    TLevelProxy &levels = *GetLevelProxy();
    levels.Attributes().ClearValues();
    levels.SetValues(Obj);
    levels.DoBeforExport(Obj);
    Line += levels.Attributes().Export(CustomerColumnCount);
}

void TCustomerProxy::DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj)
{
    TNoOwnerProxy::DoImport(Line, ConverterChar, Obj);
    TLevelProxy &levels = *GetLevelProxy();
    levels.Attributes().ClearValues();
    levels.Attributes().Import(Line, ConverterChar, CustomerColumnCount);
    levels.GetValues(Obj);
}

} // namespace kv
