/*
 * Moves departments and the department slots of levels between objects and table rows. Both
 * mappers pass values through the columns they hold, so a row's values must be used before the
 * next row refills them. A department is placed by customer, parent and dimension: loading ends by
 * resolving its owner, and saving first stores the records whose keys the row carries. A level's
 * slots are rows of their own; loading them tries the open bulk scope before selecting dimension
 * by dimension, and saving writes just the changed dimensions.
 */
#include "persistence/mappers/DepartmentProxy.h"

#include "persistence/mappers/CustomerRows.h"
#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/MapperHelpers.h"
#include "persistence/mapping/ProxyList.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Rooms.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/WTSPInfos.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"


namespace kv {

KV_IMPLEMENT_CLASS(TDepartmentProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TLevelDepartmentProxy, TProxyNotifyer, nullptr)

namespace {

using F = TFieldType;
using S = TBaseStateMember;

// The columns the hooks move, at their places in the table; the department's published properties
// declare the name, ID, comment and short note beside them (Departments.cpp).
enum TDepartmentColumn : int {
    // The places skip 1, 2 and 7, which belong to columns that come from the published properties.
    // A property added or moved there shifts these numbers, and the hooks would then move the
    // wrong columns.
    cIDX = 0, cWTSPInfoIDX = 3, cCustomerIDX = 4, cPrevious = 5, cDepartmentType = 6, cCostInfoIDX = 8
};
// Here the places equal the order of the AddAttribute calls in SetProperties, so the two must
// change together.
enum TLevelDepartmentColumn : int { cOwnerIDX, cDepartmentIDX, cLevelDepartmentType };

TIndexItem *addIndex(TAttributeList &Columns, const QString &Name, std::initializer_list<int> Positions)
{
    TIndexItem *index = Columns.IndexList().Add();
    index->Name = Name;
    for (int p : Positions)
        index->Attributes().Add(Columns.GetItem(p));
    return index;
}

// Finds the columns by name, so the index does not depend on the places in the enum.
TIndexItem *addIndex(TAttributeList &Columns, const QString &Name, std::initializer_list<const char *> Names)
{
    TIndexItem *index = Columns.IndexList().Add();
    index->Name = Name;
    for (const char *n : Names)
        index->Attributes().Add(Columns.AttByName(QLatin1String(n)));
    return index;
}

// Guards the cast from a stored number: 1 up to DepartmentDimensionCount gives that dimension,
// while 0, a negative number or one past the count gives dtNone.
TDepartmentType dimensionOf(int Ordinal)
{
    return Ordinal >= 1 && Ordinal <= DepartmentDimensionCount ? EnumValue<TDepartmentType>(Ordinal) : TDepartmentType::dtNone;
}

} // namespace

// ---- TDepartmentProxy --------------------------------------------------------------------------------

void TDepartmentProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TDepartment::StaticClassInfo());
    SetListClass(&TDepartmentList::StaticClassInfo());
    SetOwnerClass(&TCustomer::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("Departments"));
    SetSPVersion(QStringLiteral("Vx01"));
    TAttributeList &a = Attributes();
    // The key, the two records by their keys and the owner keys (customer, parent, dimension).
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("WTSPInfoIDX"), F::ftInteger);
    a.AddAttribute(QStringLiteral("CustomerIDX"), F::ftInteger, 0, false, false, true);
    // A cleared Previous means "directly under the customer"; it does not make the row empty.
    a.GetItem(a.AddAttribute(QStringLiteral("Previous"), F::ftInteger, 0, false, false, true))->SetNullValueEx(-1);
    a.AddAttribute(QStringLiteral("DepartmentType"), F::ftInteger, 0, false, false, true);
    a.AddAttribute(QStringLiteral("CostInfoIDX"), F::ftInteger);
    // The index covers the same three columns, in the same order, as the list key that GetOID
    // builds, so it fits the select of a department list.
    SetIndexName(addIndex(a, QStringLiteral("idxCustPrevDepType"), {"CustomerIDX", "Previous", "DepartmentType"})->Name);
}

// The suffix follows the owner's actual class. Anything that is not a department, a null owner
// included, gets "C".
QLatin1StringView TDepartmentProxy::UserIDCodeSuffix(TBaseObject *Owner)
{
    return dynamic_cast<TDepartment *>(Owner) ? QLatin1StringView("D") : QLatin1StringView("C");
}

// Sets the owner class to fit the row before the base resolves the owner, since one table holds
// children of both classes. The class stays set after the call. With no parent (OwnerOID 0 or -1)
// the customer key is taken from the current columns, so they must still hold this department's
// row.
void TDepartmentProxy::GetOwner(TBaseObject *Obj, std::int32_t OwnerOID)
{
    if (OwnerOID > 0) {
        SetOwnerClass(&TDepartment::StaticClassInfo());
        TProxyNotifyer::GetOwner(Obj, OwnerOID);
    } else {
        SetOwnerClass(&TCustomer::StaticClassInfo());
        TProxyNotifyer::GetOwner(Obj, Attributes().GetItem(cCustomerIDX)->GetAsInteger());
    }
}

// A list is selected by three columns instead of one owner key. GetOID supplies them in the order
// customer, parent, dimension, and the indexes 0 to 2 below rely on that order.
void TDepartmentProxy::SetForeingKeys(TCustomPersistent *Obj)
{
    auto *list = dynamic_cast<TDepartmentList *>(Obj);
    if (!list) {
        TProxyNotifyer::SetForeingKeys(Obj);
        return;
    }
    const QVariantList keys = GetOID(list).toList();
    TAttributeList &a = Attributes();
    for (int c : {cCustomerIDX, cPrevious, cDepartmentType})
        a.GetItem(c)->Clear();
    a.GetItem(cCustomerIDX)->SetAsInteger(keys[0].toInt());
    a.GetItem(cPrevious)->SetAsInteger(keys[1].toInt());
    a.GetItem(cDepartmentType)->SetAsInteger(keys[2].toInt());
}

// The owner of a list is either a customer or a department; the cast tells which. Dimension 3
// directly under customer 12 gives [12, -1, 3]; under that customer's department 40 it gives [12,
// 40, 3].
QVariant TDepartmentProxy::GetOID(TCustomPersistent *Obj)
{
    auto *list = dynamic_cast<TDepartmentList *>(Obj);
    if (!list)
        return TProxyNotifyer::GetOID(Obj);
    const TBaseObject *customer = list->GetCustomer();
    auto *parent = dynamic_cast<TDepartment *>(list->OwnerRef());
    return QVariantList{customer ? customer->GetOID() : -1, parent ? parent->GetOID() : -1,
                        Ord(list->GetDepartmentType())};
}

void TDepartmentProxy::GetValues(TCustomPersistent *Obj)
{
    auto *d = dynamic_cast<TDepartment *>(Obj);
    if (!d)
        return;
    const TAttributeList &a = Attributes();
    try {
        // The object takes the row's key when it has another one; a key of 0 or less never
        // replaces what it holds.
        if (const std::int32_t idx = a.GetItem(cIDX)->GetAsInteger(); idx > 0 && idx != d->GetOID())
            d->SetOIDEx(idx);
        // Its own mapper reads the supplement on use.
        LoadRecord(GetMapperList(), *d, &TDepartment::SetWTSPInfo, a.GetItem(cWTSPInfoIDX)->GetAsInteger());
        LoadRecord(GetMapperList(), *d, &TDepartment::SetCostInfo, a.GetItem(cCostInfoIDX)->GetAsInteger());
        d->LoadDepType(dimensionOf(a.GetItem(cDepartmentType)->GetAsInteger()));
    } catch (const std::exception &e) {
        // "Writing" is meant from the object's side: the row's values are being written into it.
        // Failures in the base call below are not wrapped here.
        throw Exception(QStringLiteral("Error writing ") + ClassName() + QStringLiteral(" with message: ") +
                        MapperFailureText(e));
    }
    TProxyNotifyer::GetValues(Obj); // the key, the name, the comment and the short note, by property
    // Comes last, while the columns still hold this row, because GetOwner may read CustomerIDX
    // from them.
    GetOwner(d, a.GetItem(cPrevious)->GetAsInteger());
}

void TDepartmentProxy::SetValues(TCustomPersistent *Obj)
{
    auto *d = dynamic_cast<TDepartment *>(Obj);
    if (!d)
        return;
    TProxyNotifyer::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    TAttributeList &a = Attributes();
    try {
        // A missing supplement, or one with a negative key, is stored as 0; a missing cost record
        // below is stored as -1.
        a.GetItem(cWTSPInfoIDX)->SetAsInteger(d->m_wtspInfo ? std::max(0, d->m_wtspInfo->GetOID()) : 0);
        const TBaseObject *customer = d->GetCustomer();
        a.GetItem(cCustomerIDX)->SetAsInteger(customer ? customer->GetOID() : -1);
        auto *parent = dynamic_cast<TDepartment *>(d->OwnerRef());
        a.GetItem(cPrevious)->SetAsInteger(parent ? parent->GetOID() : -1);
        a.GetItem(cDepartmentType)->SetAsInteger(Ord(d->GetDepType()));
        const TBaseObject *cost = d->m_costInfo;
        // An empty instance counts as no record, as does one that has no positive key yet.
        a.GetItem(cCostInfoIDX)->SetAsInteger(cost && !cost->GetEmptyInstance() && cost->GetOID() > 0 ? cost->GetOID() : -1);
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Error reading ") + ClassName() + QStringLiteral(" with message: ") +
                        MapperFailureText(e));
    }
}

void TDepartmentProxy::InternalUpdate(TCustomPersistent *Obj)
{
    if (auto *d = dynamic_cast<TDepartment *>(Obj)) {
        // A new supplement that holds data is saved before the department, so that SetValues finds
        // its key for WTSPInfoIDX. One that already has a key is not saved from here.
        if (TBaseObject *wtsp = d->m_wtspInfo; wtsp && wtsp->GetOID() == 0 && wtsp->AnyData())
            wtsp->Update();
        if (d->GetLoaded() && Validate(d)) // no record row without the department's row
            StoreHeldRecord(GetMapperList(), d->m_costInfo);
    }
    TProxyNotifyer::InternalUpdate(Obj);
}

// A list needs a department or customer as its owner. A department needs a customer with a key of
// at least 1 and a non-empty user ID, except while it is initializing, when neither is checked.
bool TDepartmentProxy::Validate(TCustomPersistent *Obj)
{
    if (auto *list = dynamic_cast<TBaseList *>(Obj))
        return dynamic_cast<TDepartment *>(list->OwnerRef()) || dynamic_cast<TCustomer *>(list->OwnerRef());
    auto *d = dynamic_cast<TDepartment *>(Obj);
    if (!d)
        return false;
    if (d->GetInitializing())
        return true;
    const TBaseObject *customer = d->GetCustomer();
    return customer && customer->GetOID() >= 1 && !d->GetUserIDEx().isEmpty();
}

// Works in a pair with DoAfterExport: the foreign key mark taken off DepartmentType here is put
// back there, once the line is built. The mark sits on the mapper's own column, so it would
// otherwise affect later work with the mapper.
void TDepartmentProxy::DoBeforExport(TCustomPersistent *Obj)
{
    TProxyNotifyer::DoBeforExport(Obj);
    Attributes().GetItem(cWTSPInfoIDX)->SetAsInteger(0);
    Attributes().GetItem(cCostInfoIDX)->SetAsInteger(0);
    // Foreign keys are exported as 0; the line carries the real dimension.
    Attributes().GetItem(cDepartmentType)->SetForeinKey(false);
}

void TDepartmentProxy::DoAfterExport(QString &Line, TCustomPersistent *Obj)
{
    TProxyNotifyer::DoAfterExport(Line, Obj);
    Attributes().GetItem(cDepartmentType)->SetForeinKey(true);
}

// ---- TLevelDepartmentProxy ---------------------------------------------------------------------------

void TLevelDepartmentProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TDepartmentsLevels::StaticClassInfo());
    IncludeOption(TProxyOption::poNoRemoteNotify);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("LevelDepartment"));
    TAttributeList &a = Attributes();
    // A link row: the level, the department and its dimension, all keys.
    a.AddAttribute(QStringLiteral("OwnerIDX"), F::ftInteger, 0, true, true);
    a.AddAttribute(QStringLiteral("DepartmentIDX"), F::ftInteger, 0, false, false, true);
    // -1 stands for no department; SetValues writes it for an empty slot.
    a.GetItem(cDepartmentIDX)->SetNullValueEx(-1);
    a.AddAttribute(QStringLiteral("DepartmentType"), F::ftInteger, 0, true, true);
    SetIndexName(addIndex(a, QStringLiteral("idxDepartmentIDX"), {cDepartmentIDX, cLevelDepartmentType})->Name);
}

bool TLevelDepartmentProxy::Validate(TCustomPersistent *Obj)
{
    auto *o = dynamic_cast<TBaseObject *>(Obj);
    return o && o->GetOID() > 0;
}

// A level is filled slot by slot; any other object, such as a department's list of levels, goes to
// the base. A level without a positive key has no rows to look for.
bool TLevelDepartmentProxy::DoInit(TCustomPersistent *Obj)
{
    auto *level = dynamic_cast<TLevel *>(Obj);
    if (!level)
        return TProxyNotifyer::DoInit(Obj);
    if (!Validate(level))
        return false;
    bool found = false;
    if (TCustomerRows::InitDepartments(*this, *level, found))
        return found;
    TAttributeList &a = Attributes();
    for (int d = 1; d <= DepartmentDimensionCount; ++d) {
        // Clears what the previous dimension's row left, so its department cannot carry over into
        // this select. A dimension without a row leaves its slot untouched.
        a.ClearValues();
        a.GetItem(cOwnerIDX)->SetAsInteger(level->GetOID());
        a.GetItem(cLevelDepartmentType)->SetAsInteger(d);
        found = GetDataManager().InitObject(this, true);
        if (found)
            GetValues(level);
    }
    return found;
}

// Serves a single row: the dimension picks the slot, and a number outside the range is ignored.
// The department comes from the mapper registered for TDepartment, which is what the static cast
// relies on.
void TLevelDepartmentProxy::GetValues(TCustomPersistent *Obj)
{
    auto *level = dynamic_cast<TLevel *>(Obj);
    if (!level)
        return;
    const TDepartmentType type = dimensionOf(Attributes().GetItem(cLevelDepartmentType)->GetAsInteger());
    if (type == TDepartmentType::dtNone)
        return;
    const std::int32_t oid = Attributes().GetItem(cDepartmentIDX)->GetAsInteger();
    auto *mapper = dynamic_cast<TProxyObject *>(GetMapperList()->GetProxy(&TDepartment::StaticClassInfo()));
    // No department in a dimension reads as the slot's empty placeholder.
    auto *department = oid > 0 && mapper ? static_cast<TDepartment *>(mapper->CreateInstance(oid)) : nullptr;
    level->LoadDepartment(type, department);
}

// Turns a link row of a department's list into the level it names: OwnerIDX is the level's key,
// and the level mapper supplies the object.
TBaseObject *TLevelDepartmentProxy::AddElement()
{
    TLevelProxy *levels = LevelProxyOf(GetMapperList());
    if (!levels)
        return nullptr;
    TBaseObject *level = levels->CreateInstanceOf(TLevel::StaticClassInfo(), Attributes().GetItem(cOwnerIDX)->GetAsInteger());
    if (TBaseList *list = GetLoadingList())
        list->Add(level, true);
    return level;
}

// Depends on m_currentType, which InternalUpdate sets before each call. Emptying slot 3 of level
// 70 gives the row (70, -1, 3), so the link row is kept without a department rather than removed.
void TLevelDepartmentProxy::SetValues(TCustomPersistent *Obj)
{
    auto *level = dynamic_cast<TLevel *>(Obj);
    if (!level)
        return;
    TAttributeList &a = Attributes();
    const TDepartment *department = level->Department(EnumValue<TDepartmentType>(m_currentType));
    a.GetItem(cOwnerIDX)->SetAsInteger(level->GetOID());
    a.GetItem(cDepartmentIDX)->SetAsInteger(department && department->GetOID() > 0 ? department->GetOID() : -1);
    // The key is the slot written, whatever department it holds.
    a.GetItem(cLevelDepartmentType)->SetAsInteger(m_currentType);
}

void TLevelDepartmentProxy::InternalUpdate(TCustomPersistent *Obj)
{
    auto *level = dynamic_cast<TLevel *>(Obj);
    if (!level || !level->GetDepartmentChanged())
        return;
    TMapperStateScope scope(level, {S::bsUpdating, S::bsUpdatingInternal});
    const auto forget = OnScopeExit([level] { level->SetDepartmentChangedSet({}); });
    // A copy, so the loop works through the dimensions marked at this point. If 2 and 5 are
    // marked, two rows are written.
    const TDepartmentTypeSet changed = level->GetDepartmentChangedSet();
    for (int d = 1; d <= DepartmentDimensionCount; ++d) {
        if (!changed.Contains(EnumValue<TDepartmentType>(d)))
            continue;
        m_currentType = d;
        Attributes().ClearValues();
        level->SetChangeDateTime(Now());
        SetValues(level);
        UpdateObject(level);
    }
}

// Tries an update first. When that reports failure, the same column values are sent again with
// insert forced, which covers a slot that has no row yet. The force mark is removed on every way
// out, so the level's next slot starts with an update again.
bool TLevelDepartmentProxy::UpdateObject(TCustomPersistent *Obj)
{
    if (TProxyNotifyer::UpdateObject(Obj))
        return true;
    auto *o = dynamic_cast<TBaseObject *>(Obj);
    if (!o)
        return false;
    SetForceInsert(o, true);
    const auto clear = OnScopeExit([this, o] { SetForceInsert(o, false); });
    return TProxyNotifyer::UpdateObject(Obj);
}

void TLevelDepartmentProxy::DeleteInstance(TCustomPersistent *Obj)
{
    auto *level = dynamic_cast<TLevel *>(Obj);
    if (!level) {
        TProxyNotifyer::DeleteInstance(Obj);
        return;
    }
    // Held for the whole loop, because each pass refills the mapper's columns with the next key.
    TMapperLock lock(*this);
    for (int d = 1; d <= DepartmentDimensionCount; ++d) {
        Attributes().ClearValues();
        Attributes().GetItem(cOwnerIDX)->SetAsInteger(level->GetOID());
        Attributes().GetItem(cLevelDepartmentType)->SetAsInteger(d);
        // The result is not looked at, so a dimension without a row does not stop the remaining
        // deletes.
        GetDataManager().DeleteObject(this, false);
    }
}

} // namespace kv
