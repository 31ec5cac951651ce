#pragma once
// Teams of cleaners that work plans are given to: global teams and teams of one customer, each
// known by its user ID.

#include "domain/core/BaseLists.h"
#include "domain/core/GridObjects.h"

#include <QString>

namespace kv {

class TTeam : public TGridObject {
    KV_CLASS(TTeam)
public:
    using TGridObject::TGridObject;

#define KV_TEAM_FIELD(Name)                                                                        \
    QString Get##Name() const;                                                                     \
    void Set##Name(const QString &Value);
    KV_TEAM_FIELD(Adress1)
    KV_TEAM_FIELD(Adress2)
    KV_TEAM_FIELD(City)
    KV_TEAM_FIELD(EMail)
    KV_TEAM_FIELD(MobilePhone)
    KV_TEAM_FIELD(DescriptionShort)
    KV_TEAM_FIELD(PictureFilename)
    KV_TEAM_FIELD(StateCountry)
    KV_TEAM_FIELD(Telephone)
    KV_TEAM_FIELD(ZipCode)
#undef KV_TEAM_FIELD

protected:
    ~TTeam() override = default;

private:
    QString m_adress1, m_adress2, m_city, m_eMail, m_mobilePhone, m_descriptionShort, m_pictureFilename,
        m_stateCountry, m_telephone, m_zipCode;
};

// The global list (no owner) or one customer's teams.
class TTeamList : public TBaseList {
    KV_CLASS(TTeamList)
public:
    using TBaseList::TBaseList;
    TTeam *GetItems(int Index) { return static_cast<TTeam *>(GetItem(Index)); }

protected:
    ~TTeamList() override = default;
};

// Registers how the facade makes the global person and team lists (done when the library loads;
// tests call it again).
void RegisterStaffLists();

} // namespace kv
