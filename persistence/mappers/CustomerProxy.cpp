/*
 * Reads and writes customers, whose data is split between a row of the level table and a row of
 * CustomerInfo that shares its key in OwnerIDX. The level mapper owns the identity map, creates
 * and destroys the objects and handles the level row; this mapper adds the customer's row around
 * those calls. Loading and saving both take the level part first, since the key comes from there.
 * The default customer is the exception: it has only a CustomerInfo row, under the key -1, and
 * takes its own path through Init and Update. Object text joins both column sets in one line.
 */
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
    // The column's name in the table, by which GetValues and SetValues look it up, so a renamed
    // entry has to be renamed there too.
    const char *Name;
    TFieldType Type;
    // The length of a text column, such as 12 for BasisSetID; the numeric and boolean columns have
    // 0.
    int Size;
};

// The columns that are no plain setting of the customer, in their order in the table: the key, the
// record references, the supplements, the basis set by user ID, the work speeds and the marker of
// rows written with the inclusion switches. The customer's settings declare the others beside
// their properties, each at its place (Customers.cpp, CustomerFields.h).
const TCustomerColumn CustomerColumns[] = {
    {"OwnerIDX", F::ftInteger, 0},
    {"CostInfoIDX", F::ftInteger, 0},
    {"CalendarIDX", F::ftInteger, 0},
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
    {"BasisSetID", F::ftString, 12},
    {"PeriodIDX", F::ftInteger, 0},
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
    {"ProdFactorDefaultSet", F::ftBoolean, 0},
};
// Holds the number of work speed columns equal to the number of factor fields, so a new field
// without its column stops the build. It checks the count only, not that each field occurs once.
static_assert(std::size(WorkSpeedColumnFields) == FactorFieldCount);

// The record of OID through the mapper of Class; nullptr while that mapper is not registered.
TBaseObject *recordOf(TProxyList *List, const TClassInfo &Class, std::int32_t OID)
{
    // A missing list, an unregistered class and a mapper that is no TProxyObject all end in
    // nullptr, so callers have to test the result before linking it.
    auto *mapper = List ? dynamic_cast<TProxyObject *>(List->GetProxy(&Class)) : nullptr;
    return mapper ? mapper->CreateInstance(OID) : nullptr;
}

} // namespace

void TCustomerProxy::SetProperties()
{
    TNoOwnerProxy::SetProperties();
    SetObjectClass(&TCustomer::StaticClassInfo());
    SetOwnerClass(&TLevel::StaticClassInfo());
    SetColumnsFrom(TCustomer::StaticClassInfo()); // the level part is a row of the level table
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("CustomerInfo"));
    SetSPVersion(QStringLiteral("Vx01"));
    // OwnerIDX, the first entry, becomes the only key among these columns. Other methods address
    // it as item 0, so it has to stay in front.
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
    // Looked up on first use and then kept, so the level mapper may be registered after this one.
    // Callers can use the result without a test, because a missing mapper ends in the exception.
    if (!m_levelProxy)
        m_levelProxy = LevelProxyOf(GetMapperList());
    if (!m_levelProxy)
        throw EDBError(QStringLiteral("No mapper of levels for ") + ClassName());
    return m_levelProxy;
}

int TCustomerProxy::GetUserIDLength() { return GetLevelProxy()->GetUserIDLength(); }

// Customers and other levels share one identity map, so an object is found there whichever of the
// two mappers asks.
TProxyObjectList &TCustomerProxy::GetObjectList() { return GetLevelProxy()->GetObjectList(); }

// New customers are made by the level mapper, whose identity map takes them once stored.
TBaseObject *TCustomerProxy::CreateInstance(std::int32_t AOID)
{
    // The level mapper is given this mapper's object class, so that it makes a customer and not a
    // plain level.
    return GetLevelProxy()->CreateInstanceOf(*GetObjectClass(), AOID);
}

void TCustomerProxy::DestroyInstance(TBaseObject *Obj)
{
    // The insert mark is taken off while the object still exists.
    SetForceInsert(Obj, false);
    GetLevelProxy()->DestroyInstance(Obj);
}

int TCustomerProxy::GetFieldIndex(const QString &Name)
{
    // Customer and level columns form one numbering: the customer's own come first, the level's
    // follow from CustomerColumnCount on. Level column 3 is reported as CustomerColumnCount + 3,
    // and a name known to neither gives -1. The object text uses the same offset.
    const int own = TNoOwnerProxy::GetFieldIndex(Name);
    if (own >= 0)
        return own;
    const int level = GetLevelProxy()->GetFieldIndex(Name);
    return level >= 0 ? level + CustomerColumnCount : -1;
}

QVariant TCustomerProxy::GetOID(TCustomPersistent *Obj)
{
    // The default customer has no level row to take a key from, so its key is fixed at -1.
    if (auto *c = dynamic_cast<TCustomer *>(Obj); c && c->GetDefaultCustomer())
        return -1;
    return TNoOwnerProxy::GetOID(Obj);
}

void TCustomerProxy::UpdateKeys(TCustomPersistent *Obj)
{
    auto *o = dynamic_cast<TBaseObject *>(Obj);
    // Only a key above 0 is taken over, so the -1 in the default customer's row never becomes an
    // OID here.
    const std::int32_t owner = Attributes().GetItem(0)->GetAsInteger();
    if (o && owner > 0 && owner != o->GetOID())
        o->SetOID(owner);
}

// ---- loading ---------------------------------------------------------------------------------------

bool TCustomerProxy::InitDefault(TCustomer &Customer)
{
    // Only CustomerInfo is read; no level row is asked for. The lock covers the whole span from
    // clearing the columns to GetValues, since the row found is held in them. Without a row the
    // customer stays as it was.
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
    // The level row is read first, and the key it yields is set before the base reads the
    // CustomerInfo row by it. If the level row is missing, the result is false and CustomerInfo is
    // not read.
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
        // The row's key wins over the object's OID, but only when it is above 0 and differs.
        if (const std::int32_t owner = column("OwnerIDX")->GetAsInteger(); owner > 0 && owner != c->GetOID())
            c->SetOIDEx(owner);
        // A reference of 0 or -1 means none: the customer then keeps the profile it has, as it
        // also does when no record can be made for the key. The period profile below follows the
        // same rule.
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
            // The earlier set is released before the member is overwritten. The new one is a
            // placeholder with just the user ID; an empty column leaves the present set in place.
            c->FreeObject(c->m_basisSet);
            c->m_basisSet = c->CreateEmptyObject(&TBasisSet::StaticClassInfo(), id);
        }
        // PersSuppColumns is indexed by the factor field's number, so its names have to stand in
        // the order of TFactorField.
        for (int i = 0; i < FactorFieldCount; ++i)
            c->m_personalSupp->Set(TFactorField(i), column(PersSuppColumns[i])->GetAsFloat());
        // The speed is held in one byte. Clamping turns a stored 300 into 255 and -5 into 0, where
        // a bare cast would wrap 300 round to 44.
        for (const auto &[name, field] : WorkSpeedColumnFields)
            c->m_workSpeed->Set(field, std::uint8_t(std::clamp(column(name)->GetAsInteger(), 0, 255)));
        c->m_prodFactorDefaultSet = column("ProdFactorDefaultSet")->GetAsBoolean();
        // Rows from before the marker existed get every inclusion switch on; the next write stores them.
        if (!c->m_prodFactorDefaultSet) {
            // This has to come after the base moves, which could otherwise put the row's values
            // back. Only the switches below FirstDefaultFalseBool are turned on; the later ones
            // keep what they have. Setting the marker makes the next load leave the switches
            // alone.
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
        // The base moves have run by now, so the columns set here by name get the final say.
        column("OwnerIDX")->SetAsInteger(c->GetOID());
        const TBaseObject *cost = c->m_costInfo;
        // An empty instance or a record without a key is stored as -1. The key therefore has to
        // exist already, which is why InternalUpdate stores the cost record before it calls this
        // method.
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
    // The default customer skips the base Update and goes straight to InternalUpdate, so the lock
    // has to be taken here.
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
    // SetValues has just put the object's OID into the key column, so -1 can only be set after it.
    Attributes().GetItem(0)->SetAsInteger(-1);
    if (UpdateObject(&Customer))
        return true;
    // A new database has no row of the default customer yet: the first write inserts it.
    SetForceInsert(&Customer, true);
    const bool inserted = UpdateObject(&Customer);
    // Taken off again so that the next write tries an update first and does not insert a second
    // row.
    SetForceInsert(&Customer, false);
    return inserted;
}

void TCustomerProxy::InternalUpdate(TCustomPersistent *Obj)
{
    auto *c = dynamic_cast<TCustomer *>(Obj);
    if (!c)
        return;
    // The columns may still hold the values of the object handled before.
    Attributes().ClearValues();
    if (c->GetDefaultCustomer()) {
        UpdateDefault(*c);
        return;
    }
    // A customer that has not been loaded does not hold its row's values, and writing it would
    // replace them.
    if (!c->GetLoaded())
        return;
    // The key is remembered before the level write changes it, as 0 marks a new customer. With 0
    // the level insert might give 57; CustomerInfo is then inserted with OwnerIDX 57 and the level
    // row is written once more. A customer that already has 57 gets one update of each row.
    const std::int32_t oid = TNoOwnerProxy::GetOID(c).toInt();
    if (oid < 0)
        return;
    TLevelProxy &levels = *GetLevelProxy();
    levels.InternalUpdate(c); // the Levels row first: its insert gives the key
    // Without a key from the level row there is nothing to file the customer's row under, so the
    // write ends here.
    if (c->GetOID() <= 0)
        return;
    {
        TMapperStateScope scope(c, {S::bsUpdating, S::bsUpdatingInternal});
        // The cost record goes first, so that SetValues finds its key and does not store -1.
        StoreHeldRecord(GetMapperList(), c->m_costInfo);
        SetForceInsert(c, oid == 0);
        // The mark is removed on every way out of the block, also when SetValues or UpdateObject
        // throws; otherwise a later write of this customer would try to insert again.
        const auto clear = OnScopeExit([this, c] { SetForceInsert(c, false); });
        // Cleared again because other records have been written since the first time.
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
        // The whole mapper list is updated before the deletion starts. The level mapper then
        // deletes its part ahead of the base, which gets the same pointer afterwards, so the
        // object has to outlive the first call.
        if (GetMapperList())
            GetMapperList()->Update(nullptr);
        GetLevelProxy()->DeleteInstance(Obj);
    }
    TNoOwnerProxy::DeleteInstance(Obj);
}

// A list of customers is deleted entirely through the level mapper; this mapper adds no step of
// its own.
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
    // The text carries 0 at place 1 instead of the stored value. The item is addressed by
    // position, so a column declared ahead of it would shift the reset to another one.
    Attributes().GetItem(1)->SetAsInteger(0);
}

void TCustomerProxy::DoAfterExport(QString &Line, TCustomPersistent *Obj)
{
    TNoOwnerProxy::DoAfterExport(Line, Obj);
    TLevelProxy &levels = *GetLevelProxy();
    // The level mapper's columns are emptied and filled from the same customer. Its own export
    // preparation follows SetValues, so that it can still replace values before they go into the
    // text. The offset CustomerColumnCount makes the level items continue the numbering of the
    // customer's items.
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
    // The offset has to equal the one used in DoAfterExport, or level values would be read from
    // the wrong items. The customer's part has already been applied, and the level part then
    // completes the same object.
    levels.Attributes().Import(Line, ConverterChar, CustomerColumnCount);
    levels.GetValues(Obj);
}

} // namespace kv
