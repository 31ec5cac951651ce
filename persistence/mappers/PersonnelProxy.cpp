#include "persistence/mappers/PersonnelProxy.h"

#include "persistence/mappers/MapperHelpers.h"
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

// Personnel and Team share their layout but for the third and fourth columns (and Team's fifth). The
// mapper declares the keys; the names, the picture and the address columns are declared by the
// objects' published properties (Personnel.cpp, Teams.cpp).
enum StaffColumn { cIDX, cCustomerIDX };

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
        GetOwner(obj, Attributes()[cCustomerIDX]->GetAsInteger());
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

void TStaffProxy::GetValues(TCustomPersistent *Obj)
{
    TNotAutoOID::GetValues(Obj);
    if (auto *o = dynamic_cast<TBaseObject *>(Obj))
        GetOwner(o, Attributes()[cCustomerIDX]->GetAsInteger());
}

void TStaffProxy::SetValues(TCustomPersistent *Obj)
{
    TNotAutoOID::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    if (auto *o = dynamic_cast<TBaseObject *>(Obj))
        Attributes()[cCustomerIDX]->SetAsInteger(customerOID(*o));
}

// ---- TPersonnelProxy --------------------------------------------------------------------------------

void TPersonnelProxy::SetProperties()
{
    TStaffProxy::SetProperties();
    SetObjectClass(&TPersonnel::StaticClassInfo());
    SetListClass(&TPersonnelList::StaticClassInfo());
    declareHead(*this, QStringLiteral("Personnel"), QStringLiteral("idxCustomerIDXInits"));
}

// ---- TTeamProxy ---------------------------------------------------------------------------------------

void TTeamProxy::SetProperties()
{
    TStaffProxy::SetProperties();
    SetObjectClass(&TTeam::StaticClassInfo());
    SetListClass(&TTeamList::StaticClassInfo());
    declareHead(*this, QStringLiteral("Team"), QStringLiteral("idxCustomerIDXID"));
}

} // namespace kv
