#include "domain/planning/Teams.h"

#include "domain/core/PDInterface.h"
#include "domain/planning/Personnel.h"

namespace kv {

KV_IMPLEMENT_CLASS(TTeam, TGridObject, KV_FACTORY(TTeam),
                   kv::Published("UserID", &TTeam::GetUserID, &TTeam::SetUserID),
                   kv::Published("Comment", &TTeam::GetComment, &TTeam::SetComment),
                   kv::Published("Text", &TTeam::GetText, &TTeam::SetText),
                   kv::Published("Adress1", &TTeam::GetAdress1, &TTeam::SetAdress1),
                   kv::Published("Adress2", &TTeam::GetAdress2, &TTeam::SetAdress2),
                   kv::Published("City", &TTeam::GetCity, &TTeam::SetCity),
                   kv::Published("EMail", &TTeam::GetEMail, &TTeam::SetEMail),
                   kv::Published("MobilePhone", &TTeam::GetMobilePhone, &TTeam::SetMobilePhone),
                   kv::Published("DescriptionShort", &TTeam::GetDescriptionShort, &TTeam::SetDescriptionShort),
                   kv::Published("PictureFilename", &TTeam::GetPictureFilename, &TTeam::SetPictureFilename),
                   kv::Published("StateCountry", &TTeam::GetStateCountry, &TTeam::SetStateCountry),
                   kv::Published("Telephone", &TTeam::GetTelephone, &TTeam::SetTelephone),
                   kv::Published("ZipCode", &TTeam::GetZipCode, &TTeam::SetZipCode))
KV_IMPLEMENT_CLASS(TTeamList, TBaseList, KV_FACTORY(TTeamList))

#define KV_TEAM_FIELD(Name, field)                                                                 \
    QString TTeam::Get##Name() const                                                               \
    {                                                                                              \
        EnsureInit();                                                                              \
        return field;                                                                              \
    }                                                                                              \
    void TTeam::Set##Name(const QString &Value) { SetStringField(field, Value); }
KV_TEAM_FIELD(Adress1, m_adress1)
KV_TEAM_FIELD(Adress2, m_adress2)
KV_TEAM_FIELD(City, m_city)
KV_TEAM_FIELD(EMail, m_eMail)
KV_TEAM_FIELD(MobilePhone, m_mobilePhone)
KV_TEAM_FIELD(DescriptionShort, m_descriptionShort)
KV_TEAM_FIELD(PictureFilename, m_pictureFilename)
KV_TEAM_FIELD(StateCountry, m_stateCountry)
KV_TEAM_FIELD(Telephone, m_telephone)
KV_TEAM_FIELD(ZipCode, m_zipCode)
#undef KV_TEAM_FIELD

void RegisterStaffLists()
{
    TPDList &facade = *TPDList::GetInstance();
    facade.SetListFactory(TGlobalListKind::glPersonnel, [] { return static_cast<TBaseList *>(new TPersonnelList()); });
    facade.SetListFactory(TGlobalListKind::glTeam, [] { return static_cast<TBaseList *>(new TTeamList()); });
}

namespace {

const bool kRegistered = (RegisterStaffLists(), true);

} // namespace

} // namespace kv
