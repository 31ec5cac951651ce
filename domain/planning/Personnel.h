#pragma once
// Persons of the cleaning staff (leaders, assistants, inspectors of work plans). A person is in the
// global list of the facade and, when a customer owns it, also in that customer's list; its initials
// are its user ID.

#include "domain/core/BaseLists.h"
#include "domain/core/GridObjects.h"

#include <QString>

#include <cstdint>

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
    bool CommentExists() const { return !GetComment().isEmpty(); }
    // The owner is a customer (not a person of the global list).
    bool CustomerRelated() const;
    // The source's fields and initials without writing, then the inherited part.
    void AssignTo(TBaseObject *Source) override;
    // A customer's person also leaves the global list.
    void DoDelete(TDeleteModifyer &Modifyer) override;
    // Leaves the customer's and the global list: freed by its mapper, it may be in both.
    void BeforeDestruction() override;

protected:
    ~TPersonnel() override = default;

private:
    QString m_adress1, m_adress2, m_city, m_eMail, m_inits, m_mobilePhone, m_name2, m_pictureFilename,
        m_stateCountry, m_telephone, m_zipCode;
};

// The global list (no owner) or one customer's persons; removing a person from either never
// frees it. Initials are compared exactly (letter case counts).
class TPersonnelList : public TBaseList {
    KV_CLASS(TPersonnelList)
public:
    using TBaseList::TBaseList;
    TPersonnel *GetItems(int Index) { return static_cast<TPersonnel *>(GetItem(Index)); }

    // Loads first, then the inherited Add.
    int Add(TBaseObject *Item, bool APrepare) override;
    using TBaseList::Add;
    // The first person in list order with these initials and, unless Key is -1, this OID.
    TPersonnel *FindPerson(const QString &Inits, std::int32_t Key);
    using TBaseList::GetItemByID;
    // The first person in list order with these initials; nullptr when none.
    TBaseObject *GetItemByID(const QString &Inits) override;
    // From Index on; on a hit Index becomes its position, otherwise it stays.
    TPersonnel *GetNextItemByID(const QString &Inits, int &Index);
    using TBaseList::GetName;
    // The person's text; "<< The object do not exists! >>" when nobody has the initials.
    QString GetName(const QString &Inits) override;
    // A customer's loaded list takes its persons out of the global list and out of itself, deleting
    // nobody; any other list clears as usual.
    void Clear() override;
    // A customer's list only clears (nothing leaves storage); the global list deletes every person.
    void DeleteAll() override;
    // The persons of the list's owner (CustomerIDX = its OID, 0 for the global list) from a result
    // table of "Personnel" rows in ascending CustomerIDX.
    void AddPersonnelsFromDbTable(TDataBaseTable &Table);

protected:
    ~TPersonnelList() override = default;
};

} // namespace kv
