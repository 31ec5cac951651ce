#include "persistence/mappers/SheetProxy.h"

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

enum SheetColumn {
    sIDX, sID, sName, sComment, sPrintFromX, sPrintFromY, sPrintToX, sPrintToY, sCreateDateTime, sChangeDateTime,
    sMasterSheetIDX
};
enum CellColumn {
    cIDX, cFormula, cRow, cCol, cComment, cHeight, cWidth, cSheetIDX, cFont, cAlignment, cMask, cResultField, cLocked
};

// The columns both master-sheet tables share, each bound to the property of its name.
void declareMasterColumns(TAttributeList &A)
{
    A.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    A.AddAttribute(QStringLiteral("UserID"), F::ftString, 12);
    A.AddAttribute(QStringLiteral("Text"), F::ftString, 30);
    for (const char *flag : {"UseUserID", "UseName", "UseAmount", "UseResult"})
        A.AddAttribute(QLatin1String(flag), F::ftBoolean);
    for (const char *offset : {"ValueOffSet", "UserIDOffSet", "NameOffSet", "AmountOffSet", "ResultOffSet"})
        A.AddAttribute(QLatin1String(offset), F::ftInteger);
}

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
    a.AddAttribute(QStringLiteral("AutoCreate"), F::ftBoolean);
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
    a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    a.AddAttribute(QStringLiteral("Name"), F::ftString, 50);
    a.AddAttribute(QStringLiteral("Comment"), F::ftMemo, 120);
    for (const char *corner : {"PrintFromX", "PrintFromY", "PrintToX", "PrintToY"})
        a.AddAttribute(QLatin1String(corner), F::ftSmallint);
    a.AddAttribute(QStringLiteral("CreateDateTime"), F::ftDateTime);
    a.AddAttribute(QStringLiteral("ChangeDateTime"), F::ftDateTime);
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
    auto *s = dynamic_cast<TSheet *>(Obj);
    if (!s)
        return;
    const TAttributeList &a = Attributes();
    SetOID(s, a[sIDX]->GetValue());
    s->SetUserID(a[sID]->GetAsString());
    s->SetText(a[sName]->GetAsString());
    s->SetComment(a[sComment]->GetAsString());
    s->SetPrintFrom(QPoint(a[sPrintFromX]->GetAsInteger(), a[sPrintFromY]->GetAsInteger()));
    s->SetPrintTo(QPoint(a[sPrintToX]->GetAsInteger(), a[sPrintToY]->GetAsInteger()));
    s->SetCreateDateTime(a[sCreateDateTime]->GetAsDateTime());
    s->SetChangeDateTime(a[sChangeDateTime]->GetAsDateTime());
    GetOwner(s, a[sMasterSheetIDX]->GetAsInteger());
}

void TSheetProxy::SetValues(TCustomPersistent *Obj)
{
    auto *s = dynamic_cast<TSheet *>(Obj);
    if (!s)
        return;
    TAttributeList &a = Attributes();
    a[sIDX]->SetAsInteger(s->GetOID());
    a[sID]->SetAsString(s->GetUserID());
    a[sName]->SetAsString(s->GetText());
    a[sComment]->SetAsString(s->GetComment());
    const QPoint from = s->GetPrintFrom();
    const QPoint to = s->GetPrintTo();
    a[sPrintFromX]->SetAsInteger(from.x());
    a[sPrintFromY]->SetAsInteger(from.y());
    a[sPrintToX]->SetAsInteger(to.x());
    a[sPrintToY]->SetAsInteger(to.y());
    a[sCreateDateTime]->SetAsDateTime(s->GetCreateDateTime());
    a[sChangeDateTime]->SetAsDateTime(s->GetChangeDateTime());
    a[sMasterSheetIDX]->SetAsInteger(ownerOID(*s));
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
    a.AddAttribute(QStringLiteral("Formula"), F::ftString, 200);
    a.AddAttribute(QStringLiteral("Row"), F::ftInteger, 0, false, true);
    a.AddAttribute(QStringLiteral("Col"), F::ftInteger, 0, false, true);
    a.AddAttribute(QStringLiteral("Comment"), F::ftMemo, 120);
    a.AddAttribute(QStringLiteral("Height"), F::ftInteger);
    a.AddAttribute(QStringLiteral("Width"), F::ftInteger);
    a.AddAttribute(QStringLiteral("SheetIDX"), F::ftInteger, 0, false, false, true);
    a.AddAttribute(QStringLiteral("Font"), F::ftBlob, 240);
    a.AddAttribute(QStringLiteral("Alignment"), F::ftInteger);
    a.AddAttribute(QStringLiteral("Mask"), F::ftString, 50);
    a.AddAttribute(QStringLiteral("ResultField"), F::ftString, 12);
    a.AddAttribute(QStringLiteral("Locked"), F::ftBoolean);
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
        c->SetRow(Attributes()[cRow]->GetAsInteger());
        c->SetCol(Attributes()[cCol]->GetAsInteger());
    }
    TProxyObject::InitValues(Obj);
}

void TCellProxy::GetValues(TCustomPersistent *Obj)
{
    auto *c = dynamic_cast<TCell *>(Obj);
    if (!c)
        return;
    const TAttributeList &a = Attributes();
    SetOID(c, a[cIDX]->GetValue());
    c->SetFormula(a[cFormula]->GetAsString());
    c->SetRow(a[cRow]->GetAsInteger());
    c->SetCol(a[cCol]->GetAsInteger());
    c->SetComment(a[cComment]->GetAsString());
    c->SetHeight(a[cHeight]->GetAsInteger());
    c->SetWidth(a[cWidth]->GetAsInteger());
    GetOwner(c, a[cSheetIDX]->GetAsInteger());
    // The stored look is outside input: only a TCellGraphics with its own parts is read into the
    // cell's look, and a damaged stream raises the streaming error with the look left as it was.
    a[cFont]->ReadComponent(*c->GetCellGraphics());
    c->SetAlignment(TAlignment(std::uint8_t(a[cAlignment]->GetAsInteger())));
    c->SetMask(a[cMask]->GetAsString());
    c->LoadResultField(c->CreateEmptyObject(&TResultField::StaticClassInfo(), a[cResultField]->GetAsString()));
    c->SetLocked(a[cLocked]->GetAsBoolean());
}

void TCellProxy::SetValues(TCustomPersistent *Obj)
{
    auto *c = dynamic_cast<TCell *>(Obj);
    if (!c)
        return;
    TAttributeList &a = Attributes();
    a[cIDX]->SetAsInteger(c->GetOID());
    a[cFormula]->SetAsString(c->GetFormula());
    a[cRow]->SetAsInteger(c->GetRow());
    a[cCol]->SetAsInteger(c->GetCol());
    a[cComment]->SetAsString(c->GetComment());
    a[cHeight]->SetAsInteger(c->GetHeight());
    a[cWidth]->SetAsInteger(c->GetWidth());
    a[cSheetIDX]->SetAsInteger(ownerOID(*c));
    a[cFont]->SetComponent(*c->GetCellGraphics());
    a[cAlignment]->SetAsInteger(std::uint8_t(c->GetAlignment()));
    a[cMask]->SetAsString(c->GetMask());
    const TResultField *field = c->GetResultField();
    a[cResultField]->SetAsString(field ? field->GetUserID() : QString());
    a[cLocked]->SetAsBoolean(c->GetLocked());
}

bool TCellProxy::IsEmpty(TCustomPersistent *Obj)
{
    if (auto *c = dynamic_cast<TCell *>(Obj))
        return !c->AnyData();
    return TProxyObject::IsEmpty(Obj);
}

} // namespace kv
