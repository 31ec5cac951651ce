/*
 * Moves addresses between the Adresses table and the objects of a level. The base class carries
 * the columns that the address's properties declare; this code adds the owner key in both
 * directions, takes the kind over in InitValues, and decides whether an address may be stored.
 */
#include "persistence/mappers/AdressProxy.h"

#include "domain/levels/Adresses.h"
#include "domain/levels/Levels.h"

namespace kv {

KV_IMPLEMENT_CLASS(TAdressProxy, TProxyNotifyer, nullptr)

void TAdressProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TAdress::StaticClassInfo());
    SetListClass(&TAdressList::StaticClassInfo());
    SetOwnerClass(&TLevel::StaticClassInfo());
    IncludeOption(TProxyOption::poUpdateOwner);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("Adresses"));
    TAttributeList &a = Attributes();
    // The key and the owner; the address's properties declare the texts, the kind and the mobile
    // phone beside them (Adresses.cpp): an address whose texts are all empty and whose kind is 0 is empty.
    a.AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("OwnerIDX"), TFieldType::ftInteger, 0, false, false, true);
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxOwnerIDX");
    index->Attributes().Add(a.AttByName(QStringLiteral("OwnerIDX")));
    SetIndexName(index->Name);
}

void TAdressProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::GetValues(Obj);
    if (auto *adress = dynamic_cast<TAdress *>(Obj))
        GetOwner(adress, Attributes().AttByName(QStringLiteral("OwnerIDX"))->GetAsInteger());
}

void TAdressProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    // Without an owner the column is not set here; Validate turns such an address down once it is
    // past initialising.
    if (auto *adress = dynamic_cast<TAdress *>(Obj))
        if (const TBaseObject *owner = adress->OwnerRef())
            Attributes().AttByName(QStringLiteral("OwnerIDX"))->SetAsInteger(owner->GetOID());
}

void TAdressProxy::InitValues(TBaseObject *Obj)
{
    TProxyNotifyer::InitValues(Obj);
    // The cast keeps the low eight bits, so kinds from 0 to 255 come through unchanged.
    if (auto *adress = dynamic_cast<TAdress *>(Obj))
        adress->SetAdressType(std::uint8_t(Attributes().AttByName(QStringLiteral("Type"))->GetAsInteger()));
}

// While the address is initialising, the base class decides; after that only the kind and the
// owner count. A kind of 2 under a level with OID 0 is refused, and passes once the level has an
// OID above 0.
bool TAdressProxy::Validate(TCustomPersistent *Obj)
{
    auto *adress = dynamic_cast<TAdress *>(Obj);
    if (!adress || adress->GetInitializing())
        return TProxyNotifyer::Validate(Obj);
    const TBaseObject *owner = adress->OwnerRef();
    return adress->GetAdressType() != 0 && owner && owner->GetOID() > 0;
}

} // namespace kv
