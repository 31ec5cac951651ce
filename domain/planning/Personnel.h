#pragma once
// Persons of the cleaning staff (leaders, assistants, inspectors of work plans). A person is in the
// global list of the facade and, when a customer owns it, also in that customer's list; its initials
// are its user ID.

#include "domain/core/BaseLists.h"
#include "domain/core/GridObjects.h"

#include <QString>

namespace kv {

class TPersonnel : public TGridObject {
    KV_CLASS(TPersonnel)
public:
    using TGridObject::TGridObject;

#define KV_PERSON_FIELD(Name)                                                                      \
    QString Get##Name() const;                                                                     \
    void Set##Name(const QString &Value);
    KV_PERSON_FIELD(Adress1)
    KV_PERSON_FIELD(Adress2)
    KV_PERSON_FIELD(City)
    KV_PERSON_FIELD(EMail)
    KV_PERSON_FIELD(MobilePhone)
    KV_PERSON_FIELD(Name2)
    KV_PERSON_FIELD(PictureFilename)
    KV_PERSON_FIELD(StateCountry)
    KV_PERSON_FIELD(Telephone)
    KV_PERSON_FIELD(ZipCode)
#undef KV_PERSON_FIELD
    QString GetInits() const;
    // Also sets the user ID to the same value.
    void SetInits(const QString &Value);

    // The initials.
    QString GetUserID() const override;
    // An empty value is ignored; any other sets the initials.
    void SetUserID(const QString &Value) override;

protected:
    ~TPersonnel() override = default;

private:
    QString m_adress1, m_adress2, m_city, m_eMail, m_inits, m_mobilePhone, m_name2, m_pictureFilename,
        m_stateCountry, m_telephone, m_zipCode;
};

// The global list (no owner) or one customer's persons.
class TPersonnelList : public TBaseList {
    KV_CLASS(TPersonnelList)
public:
    using TBaseList::TBaseList;
    TPersonnel *GetItems(int Index) { return static_cast<TPersonnel *>(GetItem(Index)); }

protected:
    ~TPersonnelList() override = default;
};

} // namespace kv
