#include "persistence/mappers/PersonnelProxy.h"

#include "domain/core/BaseLists.h"
#include "domain/levels/Customers.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "platform/rtl/ScopeGuard.h"

namespace kv {

KV_IMPLEMENT_CLASS(TStaffProxy, TNotAutoOID, nullptr)
KV_IMPLEMENT_CLASS(TPersonnelProxy, TStaffProxy, nullptr)
KV_IMPLEMENT_CLASS(TTeamProxy, TStaffProxy, nullptr)

namespace {

using F = TFieldType;

// Personnel and Team share their layout but for the third and fourth columns (and Team's fifth).
enum PersonColumn {
    pIDX, pCustomerIDX, pInits, pName1, pName2, pPictureFilename, pAdress1, pAdress2, pZipCode, pCity,
    pStateCountry, pTelephone, pEMail, pMobilePhone, pComment
};
enum TeamColumn {
    tIDX, tCustomerIDX, tID, tName, tDescriptionShort, tPictureFilename, tAdress1, tAdress2, tZipCode, tCity,
    tStateCountry, tTelephone, tEMail, tMobilePhone, tComment
};

// IDX and CustomerIDX with the list index on (CustomerIDX, UserIDColumn).
void declareHead(TProxyObject &M, const QString &Table, const QString &Index)
{
    M.SetTableName(Table);
    M.SetOwnerClass(&TCustomer::StaticClassInfo());
    TAttributeList &a = M.Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("CustomerIDX"), F::ftInteger, 0, false, true, true);
    a.AddAttribute(M.GetUserIDName(), F::ftString, 10, false, true);
    TIndexItem *index = a.IndexList().Add();
    index->Name = Index;
    index->Attributes().Add(a.AttByName(QStringLiteral("CustomerIDX")));
    index->Attributes().Add(a.AttByName(M.GetUserIDName()));
    M.SetIndexName(Index);
}

// The address columns both tables end with, from Picture_Filename on.
void declareTail(TAttributeList &A)
{
    A.AddAttribute(QStringLiteral("Picture_Filename"), F::ftMemo, 1);
    A.AddAttribute(QStringLiteral("Adress1"), F::ftString, 40);
    A.AddAttribute(QStringLiteral("Adress2"), F::ftString, 40);
    A.AddAttribute(QStringLiteral("ZipCode"), F::ftString, 10);
    A.AddAttribute(QStringLiteral("City"), F::ftString, 30);
    A.AddAttribute(QStringLiteral("StateCountry"), F::ftString, 30);
    A.AddAttribute(QStringLiteral("Telephone"), F::ftString, 30);
    A.AddAttribute(QStringLiteral("EMail"), F::ftString, 30);
    A.AddAttribute(QStringLiteral("MobilePhone"), F::ftString, 30);
    A.AddAttribute(QStringLiteral("Comment"), F::ftMemo, 120);
}

std::int32_t customerOID(const TBaseObject &Obj) { return Obj.OwnerRef() ? Obj.OwnerRef()->GetOID() : 0; }

} // namespace

bool TStaffProxy::Validate(TCustomPersistent *Obj)
{
    auto *o = dynamic_cast<TBaseObject *>(Obj);
    if (!o || !GetObjectClass() || !o->InheritsFrom(*GetObjectClass()))
        return false;
    return o->GetInitializing() || (o->GetOID() >= 0 && !o->GetUserID().isEmpty());
}

void TStaffProxy::DoBeforInitList(TBaseList *List)
{
    if (List && List->OwnerRef())
        ExcludeOption(TProxyOption::poListLoadAll);
    else
        IncludeOption(TProxyOption::poListLoadAll);
}

TBaseObject *TStaffProxy::AddElement()
{
    TBaseObject *obj = TNotAutoOID::AddElement();
    // Added to the ownerless global list, a customer's person or team lost its customer, and its
    // next write would have stored it as one without customer.
    if (obj && GetLoadingList() && !GetLoadingList()->OwnerRef() && !obj->OwnerRef()) {
        obj->BeginInit();
        const auto finish = OnScopeExit([obj] { obj->EndInit(); });
        GetOwner(obj, Attributes()[pCustomerIDX]->GetAsInteger());
    }
    return obj;
}

void TStaffProxy::DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj)
{
    TNotAutoOID::DoImport(Line, ConverterChar, Obj);
    auto *o = dynamic_cast<TBaseObject *>(Obj);
    if (!o)
        return;
    QString userID;
    ExtractValue(Line, GetUserIDName(), userID);
    o->SetUserID(userID);
}

// ---- TPersonnelProxy --------------------------------------------------------------------------------

void TPersonnelProxy::SetProperties()
{
    TStaffProxy::SetProperties();
    SetObjectClass(&TPersonnel::StaticClassInfo());
    SetListClass(&TPersonnelList::StaticClassInfo());
    declareHead(*this, QStringLiteral("Personnel"), QStringLiteral("idxCustomerIDXInits"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("Name1"), F::ftString, 50);
    a.AddAttribute(QStringLiteral("Name2"), F::ftString, 50);
    declareTail(a);
}

void TPersonnelProxy::GetValues(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TPersonnel *>(Obj);
    if (!p)
        return;
    const TAttributeList &a = Attributes();
    SetOID(p, a[pIDX]->GetValue());
    GetOwner(p, a[pCustomerIDX]->GetAsInteger());
    p->SetInits(a[pInits]->GetAsString());
    p->SetText(a[pName1]->GetAsString());
    p->SetName2(a[pName2]->GetAsString());
    p->SetPictureFilename(a[pPictureFilename]->GetAsString());
    p->SetAdress1(a[pAdress1]->GetAsString());
    p->SetAdress2(a[pAdress2]->GetAsString());
    p->SetZipCode(a[pZipCode]->GetAsString());
    p->SetCity(a[pCity]->GetAsString());
    p->SetStateCountry(a[pStateCountry]->GetAsString());
    p->SetTelephone(a[pTelephone]->GetAsString());
    p->SetEMail(a[pEMail]->GetAsString());
    p->SetMobilePhone(a[pMobilePhone]->GetAsString());
    p->SetComment(a[pComment]->GetAsString());
}

void TPersonnelProxy::SetValues(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TPersonnel *>(Obj);
    if (!p)
        return;
    TAttributeList &a = Attributes();
    a[pIDX]->SetAsInteger(p->GetOID());
    a[pCustomerIDX]->SetAsInteger(customerOID(*p));
    a[pInits]->SetAsString(p->GetInits());
    a[pName1]->SetAsString(p->GetText());
    a[pName2]->SetAsString(p->GetName2());
    a[pPictureFilename]->SetAsString(p->GetPictureFilename());
    a[pAdress1]->SetAsString(p->GetAdress1());
    a[pAdress2]->SetAsString(p->GetAdress2());
    a[pZipCode]->SetAsString(p->GetZipCode());
    a[pCity]->SetAsString(p->GetCity());
    a[pStateCountry]->SetAsString(p->GetStateCountry());
    a[pTelephone]->SetAsString(p->GetTelephone());
    a[pEMail]->SetAsString(p->GetEMail());
    a[pMobilePhone]->SetAsString(p->GetMobilePhone());
    a[pComment]->SetAsString(p->GetComment());
}

// ---- TTeamProxy ---------------------------------------------------------------------------------------

void TTeamProxy::SetProperties()
{
    TStaffProxy::SetProperties();
    SetObjectClass(&TTeam::StaticClassInfo());
    SetListClass(&TTeamList::StaticClassInfo());
    declareHead(*this, QStringLiteral("Team"), QStringLiteral("idxCustomerIDXID"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("Name"), F::ftString, 50);
    a.AddAttribute(QStringLiteral("DescriptionShort"), F::ftString, 50);
    declareTail(a);
}

void TTeamProxy::GetValues(TCustomPersistent *Obj)
{
    auto *t = dynamic_cast<TTeam *>(Obj);
    if (!t)
        return;
    const TAttributeList &a = Attributes();
    SetOID(t, a[tIDX]->GetValue());
    GetOwner(t, a[tCustomerIDX]->GetAsInteger());
    t->SetUserID(a[tID]->GetAsString());
    t->SetText(a[tName]->GetAsString());
    t->SetDescriptionShort(a[tDescriptionShort]->GetAsString());
    t->SetPictureFilename(a[tPictureFilename]->GetAsString());
    t->SetAdress1(a[tAdress1]->GetAsString());
    t->SetAdress2(a[tAdress2]->GetAsString());
    t->SetZipCode(a[tZipCode]->GetAsString());
    t->SetCity(a[tCity]->GetAsString());
    t->SetStateCountry(a[tStateCountry]->GetAsString());
    t->SetTelephone(a[tTelephone]->GetAsString());
    t->SetEMail(a[tEMail]->GetAsString());
    t->SetMobilePhone(a[tMobilePhone]->GetAsString());
    t->SetComment(a[tComment]->GetAsString());
}

void TTeamProxy::SetValues(TCustomPersistent *Obj)
{
    auto *t = dynamic_cast<TTeam *>(Obj);
    if (!t)
        return;
    TAttributeList &a = Attributes();
    a[tIDX]->SetAsInteger(t->GetOID());
    a[tCustomerIDX]->SetAsInteger(customerOID(*t));
    a[tID]->SetAsString(t->GetUserID());
    a[tName]->SetAsString(t->GetText());
    a[tDescriptionShort]->SetAsString(t->GetDescriptionShort());
    a[tPictureFilename]->SetAsString(t->GetPictureFilename());
    a[tAdress1]->SetAsString(t->GetAdress1());
    a[tAdress2]->SetAsString(t->GetAdress2());
    a[tZipCode]->SetAsString(t->GetZipCode());
    a[tCity]->SetAsString(t->GetCity());
    a[tStateCountry]->SetAsString(t->GetStateCountry());
    a[tTelephone]->SetAsString(t->GetTelephone());
    a[tEMail]->SetAsString(t->GetEMail());
    a[tMobilePhone]->SetAsString(t->GetMobilePhone());
    a[tComment]->SetAsString(t->GetComment());
}

} // namespace kv
