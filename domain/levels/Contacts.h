#pragma once
// Contact persons of a level, of five kinds the customer names, owned by the level's contact list.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"

#include <cstdint>

namespace kv {

class TDataBaseTable;

class TContact : public TBaseObject {
    KV_CLASS(TContact)
public:
    // Highest contact kind of the "Type" column.
    static constexpr std::int32_t MaxContactType = 5;

    explicit TContact(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // The kind 1-5; reading 0 loads the object first.
    std::int32_t GetContactType() const;
    // Stores a kind of 0 to 5 (others are ignored).
    void SetContactType(std::int32_t Value);
    QString GetTitle() const;
    void SetTitle(const QString &Value);
    QString GetFirstName() const;
    void SetFirstName(const QString &Value);
    QString GetLastName() const;
    void SetLastName(const QString &Value);
    QString GetTelephone() const;
    void SetTelephone(const QString &Value);
    QString GetMobilePhone() const;
    void SetMobilePhone(const QString &Value);
    QString GetFacsimile() const;
    void SetFacsimile(const QString &Value);
    QString GetEmail() const;
    void SetEmail(const QString &Value);
    // FirstName, then a blank and LastName when LastName is not empty.
    QString GetFullName() const;

    // A stored contact with at least one non-empty text.
    bool AnyData() const override;
    // Copies the kind and the seven texts.
    void AssignTo(TBaseObject *Source) override;
    // Fills the object from row Row of a result table (the loader's part).
    void ReadFromRow(const TDataBaseTable &Table, int Row);

protected:
    ~TContact() override = default;

private:
    std::int32_t m_type = 0;
    QString m_title, m_firstName, m_lastName, m_telephone, m_mobilePhone, m_facsimile, m_email;
};

class TContactList : public TBaseList {
    KV_CLASS(TContactList)
public:
    using TBaseList::TBaseList;

    TContact *GetItems(int Index) { return static_cast<TContact *>(GetItem(Index)); }
    void SetItems(int Index, TContact *Item) { SetItem(Index, Item); }
    // The first contact of kind Type; nullptr when none.
    TContact *FindContact(std::int32_t Type);
    bool ContactExists(std::int32_t Type) { return FindContact(Type) != nullptr; }
    // The inherited add; the owning level then knows it has contacts.
    int Add(TBaseObject *Item, bool APrepare) override;
    using TBaseList::Add;
    // The contact of the record's "Type" (missing or not a number: 0); a new one when none.
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;
    // Loads; the first contact of Item's kind and class; nullptr when none.
    TBaseObject *GetItemByItem(const TBaseObject *Item) override;
    // Full names ignoring case; a missing object first.
    int TextCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // Orders by kind; a missing object first.
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // Fills the list from the contact rows of the loaded levels (scratch table 3), unless the
    // owning level is known to have none; the list is loaded afterwards.
    void AddContactsFromDBTable();

protected:
    ~TContactList() override = default;
};

} // namespace kv
