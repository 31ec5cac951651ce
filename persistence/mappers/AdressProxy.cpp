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
    a.AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
    // The texts and the kind: an address whose texts are all empty and whose kind is 0 is empty.
    const std::pair<const char *, int> texts[] = {{"Name", 50}, {"SubName", 50}, {"Adress1", 40}, {"Adress2", 40},
                                                  {"ZipCode", 10}, {"City", 30}, {"StateCountry", 30},
                                                  {"Telephone", 30}, {"Facsimile", 30}, {"EMail", 80},
                                                  {"WebAdress", 80}};
    for (const auto &[name, size] : texts) {
        const QString column = QLatin1String(name);
        a.AddItem(column, column == QLatin1String("Name") ? QStringLiteral("Text") : column, TFieldType::ftString, size)
            ->SetNullValue(QString());
    }
    a.AddAttribute(QStringLiteral("OwnerIDX"), TFieldType::ftInteger, 0, false, false, true);
    TCustomAttribute *type = a.GetItem(a.AddAttribute(QStringLiteral("Type"), TFieldType::ftInteger, 0, false, true));
    type->SetPropertyName(QStringLiteral("AdressType"));
    type->SetNullValue(0);
    a.AddAttribute(QStringLiteral("MobilePhone"), TFieldType::ftString, 30);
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
    if (auto *adress = dynamic_cast<TAdress *>(Obj))
        if (const TBaseObject *owner = adress->OwnerRef())
            Attributes().AttByName(QStringLiteral("OwnerIDX"))->SetAsInteger(owner->GetOID());
}

void TAdressProxy::InitValues(TBaseObject *Obj)
{
    TProxyNotifyer::InitValues(Obj);
    if (auto *adress = dynamic_cast<TAdress *>(Obj))
        adress->SetAdressType(std::uint8_t(Attributes().AttByName(QStringLiteral("Type"))->GetAsInteger()));
}

bool TAdressProxy::Validate(TCustomPersistent *Obj)
{
    auto *adress = dynamic_cast<TAdress *>(Obj);
    if (!adress || adress->GetInitializing())
        return TProxyNotifyer::Validate(Obj);
    const TBaseObject *owner = adress->OwnerRef();
    return adress->GetAdressType() != 0 && owner && owner->GetOID() > 0;
}

} // namespace kv
