#include "domain/planning/Personnel.h"

namespace kv {

KV_IMPLEMENT_CLASS(TPersonnel, TGridObject, KV_FACTORY(TPersonnel),
                   kv::Published("UserID", &TPersonnel::GetUserID, &TPersonnel::SetUserID),
                   kv::Published("Comment", &TPersonnel::GetComment, &TPersonnel::SetComment),
                   kv::Published("Text", &TPersonnel::GetText, &TPersonnel::SetText),
                   kv::Published("Adress1", &TPersonnel::GetAdress1, &TPersonnel::SetAdress1),
                   kv::Published("Adress2", &TPersonnel::GetAdress2, &TPersonnel::SetAdress2),
                   kv::Published("City", &TPersonnel::GetCity, &TPersonnel::SetCity),
                   kv::Published("EMail", &TPersonnel::GetEMail, &TPersonnel::SetEMail),
                   kv::Published("Inits", &TPersonnel::GetInits, &TPersonnel::SetInits),
                   kv::Published("MobilePhone", &TPersonnel::GetMobilePhone, &TPersonnel::SetMobilePhone),
                   kv::Published("Name2", &TPersonnel::GetName2, &TPersonnel::SetName2),
                   kv::Published("PictureFilename", &TPersonnel::GetPictureFilename, &TPersonnel::SetPictureFilename),
                   kv::Published("StateCountry", &TPersonnel::GetStateCountry, &TPersonnel::SetStateCountry),
                   kv::Published("Telephone", &TPersonnel::GetTelephone, &TPersonnel::SetTelephone),
                   kv::Published("ZipCode", &TPersonnel::GetZipCode, &TPersonnel::SetZipCode))
KV_IMPLEMENT_CLASS(TPersonnelList, TBaseList, KV_FACTORY(TPersonnelList))

#define KV_PERSON_FIELD(Name, field)                                                               \
    QString TPersonnel::Get##Name() const                                                          \
    {                                                                                              \
        EnsureInit();                                                                              \
        return field;                                                                              \
    }                                                                                              \
    void TPersonnel::Set##Name(const QString &Value) { SetStringField(field, Value); }
KV_PERSON_FIELD(Adress1, m_adress1)
KV_PERSON_FIELD(Adress2, m_adress2)
KV_PERSON_FIELD(City, m_city)
KV_PERSON_FIELD(EMail, m_eMail)
KV_PERSON_FIELD(MobilePhone, m_mobilePhone)
KV_PERSON_FIELD(Name2, m_name2)
KV_PERSON_FIELD(PictureFilename, m_pictureFilename)
KV_PERSON_FIELD(StateCountry, m_stateCountry)
KV_PERSON_FIELD(Telephone, m_telephone)
KV_PERSON_FIELD(ZipCode, m_zipCode)
#undef KV_PERSON_FIELD

QString TPersonnel::GetInits() const
{
    EnsureInit();
    return m_inits;
}

void TPersonnel::SetInits(const QString &Value)
{
    Init();
    if (m_inits == Value)
        return;
    m_inits = Value;
    TGridObject::SetUserID(Value);
    Update();
}

QString TPersonnel::GetUserID() const { return GetInits(); }

void TPersonnel::SetUserID(const QString &Value)
{
    if (!Value.isEmpty())
        SetInits(Value);
}

} // namespace kv
