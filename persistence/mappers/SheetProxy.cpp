#include "persistence/mappers/SheetProxy.h"

#include "persistence/mappers/MapperHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/planning/Sheets.h"

namespace kv {

KV_IMPLEMENT_CLASS(TMasterSheetProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TMasterSystemSheetProxy, TProxyUser, nullptr)
KV_IMPLEMENT_CLASS(TSheetProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TSystemSheetProxy, TSheetProxy, nullptr)
KV_IMPLEMENT_CLASS(TCellProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TSystemCellProxy, TCellProxy, nullptr)

namespace {

using F = TFieldType;

// The columns the hooks move, at their places; the objects' properties declare the others beside
// them (Sheets.cpp, SheetCells.cpp).
enum SheetColumn { sMasterSheetIDX = 10 };
enum CellColumn { cSheetIDX = 7, cFont, cResultField = 11 };

// The key both master-sheet tables start with; the sheets declare the columns they share.
void declareMasterColumns(TAttributeList &A) { A.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true); }

void addIndex(TProxyObject &M, const QString &Name, const QString &Column)
{
    TIndexItem *index = M.Attributes().IndexList().Add();
    index->Name = Name;
    index->Attributes().Add(M.Attributes().AttByName(Column));
    M.SetIndexName(Name);
}

std::int32_t ownerOID(const TBaseObject &Obj) { return Obj.OwnerRef() ? Obj.OwnerRef()->GetOID() : -1; }

} // namespace

// ---- master sheets ------------------------------------------------------------------------------------

void TMasterSheetProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TMasterSheet::StaticClassInfo());
    SetListClass(&TMasterSheetList::StaticClassInfo());
    SetOwnerClass(&TCustomer::StaticClassInfo());
    SetTableName(QStringLiteral("MasterSheet"));
    TAttributeList &a = Attributes();
    declareMasterColumns(a);
    a.AddAttribute(QStringLiteral("Owner"), F::ftInteger, 0, false, false, true);
    addIndex(*this, QStringLiteral("idxCustomerIDX"), QStringLiteral("Owner"));
}

void TMasterSystemSheetProxy::SetProperties()
{
    TProxyUser::SetProperties();
    SetObjectClass(&TMasterSystemSheet::StaticClassInfo());
    SetListClass(&TMasterSystemSheetList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("SystemMasterSheet"));
    TAttributeList &a = Attributes();
    declareMasterColumns(a);
}

// ---- sheets -------------------------------------------------------------------------------------------

void TSheetProxy::declareSheet(const TClassInfo &ObjectClass, const TClassInfo &ListClass,
                               const TClassInfo &OwnerClass, const QString &Table)
{
    SetObjectClass(&ObjectClass);
    SetListClass(&ListClass);
    SetOwnerClass(&OwnerClass);
    SetTableName(Table);
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("MasterSheetIDX"), F::ftInteger, 0, false, false, true);
    addIndex(*this, QStringLiteral("idxMasterSheetIDX"), QStringLiteral("MasterSheetIDX"));
}

void TSheetProxy::SetProperties()
{
    TProxyObject::SetProperties();
    declareSheet(TSheet::StaticClassInfo(), TSheetList::StaticClassInfo(), TMasterSheet::StaticClassInfo(),
                 QStringLiteral("Sheet"));
}

void TSystemSheetProxy::SetProperties()
{
    TProxyObject::SetProperties();
    IncludeOption(TProxyOption::poUserData);
    declareSheet(TSystemSheet::StaticClassInfo(), TSystemSheetList::StaticClassInfo(),
                 TMasterSystemSheet::StaticClassInfo(), QStringLiteral("SystemSheet"));
}

void TSheetProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyObject::GetValues(Obj);
    if (auto *s = dynamic_cast<TSheet *>(Obj))
        GetOwner(s, Attributes()[sMasterSheetIDX]->GetAsInteger());
}

void TSheetProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyObject::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    if (auto *s = dynamic_cast<TSheet *>(Obj))
        Attributes()[sMasterSheetIDX]->SetAsInteger(ownerOID(*s));
}

// ---- cells --------------------------------------------------------------------------------------------

void TCellProxy::declareCell(const TClassInfo &ObjectClass, const TClassInfo &ListClass,
                             const TClassInfo &OwnerClass, const QString &Table)
{
    SetObjectClass(&ObjectClass);
    SetListClass(&ListClass);
    SetOwnerClass(&OwnerClass);
    SetTableName(Table);
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("SheetIDX"), F::ftInteger, 0, false, false, true);
    // The look: a component stream, read only into the cell's own graphics (the hooks).
    a.AddAttribute(QStringLiteral("Font"), F::ftBlob, 240);
    // The result field by its user ID, read back as a placeholder by the hooks (the generic move
    // of a reference would rename the field the cell holds).
    a.GetItem(a.AddAttribute(QStringLiteral("ResultField"), F::ftString, 12))->SetPropertyName(QString());
    addIndex(*this, QStringLiteral("idxSheetIDX"), QStringLiteral("SheetIDX"));
}

void TCellProxy::SetProperties()
{
    TProxyObject::SetProperties();
    declareCell(TCell::StaticClassInfo(), TCellList::StaticClassInfo(), TSheet::StaticClassInfo(),
                QStringLiteral("Cell"));
}

void TSystemCellProxy::SetProperties()
{
    TProxyObject::SetProperties();
    IncludeOption(TProxyOption::poUserData);
    declareCell(TSystemCell::StaticClassInfo(), TSystemCellList::StaticClassInfo(), TSystemSheet::StaticClassInfo(),
                QStringLiteral("SystemCell"));
}

void TCellProxy::InitValues(TBaseObject *Obj)
{
    if (auto *c = dynamic_cast<TCell *>(Obj)) {
        c->SetRow(Attributes().AttByName(QStringLiteral("Row"))->GetAsInteger());
        c->SetCol(Attributes().AttByName(QStringLiteral("Col"))->GetAsInteger());
    }
    TProxyObject::InitValues(Obj);
}

void TCellProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyObject::GetValues(Obj);
    auto *c = dynamic_cast<TCell *>(Obj);
    if (!c)
        return;
    const TAttributeList &a = Attributes();
    GetOwner(c, a[cSheetIDX]->GetAsInteger());
    // The stored look is outside input: only a TCellGraphics with its own parts is read into the
    // cell's look, and a damaged stream raises the streaming error with the look left as it was.
    a[cFont]->ReadComponent(*c->GetCellGraphics());
    c->LoadResultField(c->CreateEmptyObject(&TResultField::StaticClassInfo(), a[cResultField]->GetAsString()));
}

void TCellProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyObject::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    auto *c = dynamic_cast<TCell *>(Obj);
    if (!c)
        return;
    TAttributeList &a = Attributes();
    a[cSheetIDX]->SetAsInteger(ownerOID(*c));
    a[cFont]->SetComponent(*c->GetCellGraphics());
    const TResultField *field = c->GetResultField();
    a[cResultField]->SetAsString(field ? field->GetUserID() : QString());
}

bool TCellProxy::IsEmpty(TCustomPersistent *Obj)
{
    if (auto *c = dynamic_cast<TCell *>(Obj))
        return !c->AnyData();
    return TProxyObject::IsEmpty(Obj);
}

} // namespace kv
