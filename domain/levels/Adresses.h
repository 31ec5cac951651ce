#pragma once
// Addresses of a level: its location, its postal and its invoice address, one of each type,
// owned by the level's address list.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"

#include <cstdint>

namespace kv {

class TDataBaseTable;

class TAdress : public TBaseObject {
    KV_CLASS(TAdress)
public:
    // Address types of the "Type" column.
    static constexpr std::uint8_t atLevel = 1, atPost = 2, atInvoice = 3;

    explicit TAdress(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // The type; reading 0 loads the object first.
    std::uint8_t GetAdressType() const;
    // Stores a type of 0 to 3 (others are ignored, they are no address type).
    void SetAdressType(std::uint8_t Value);
    QString GetSubName() const;
    void SetSubName(const QString &Value);
    QString GetAdress1() const;
    void SetAdress1(const QString &Value);
    QString GetAdress2() const;
    void SetAdress2(const QString &Value);
    QString GetZipCode() const;
    void SetZipCode(const QString &Value);
    QString GetCity() const;
    void SetCity(const QString &Value);
    QString GetStateCountry() const;
    void SetStateCountry(const QString &Value);
    QString GetTelephone() const;
    void SetTelephone(const QString &Value);
    QString GetMobilePhone() const;
    void SetMobilePhone(const QString &Value);
    QString GetFacsimile() const;
    void SetFacsimile(const QString &Value);
    QString GetEMail() const;
    void SetEMail(const QString &Value);
    QString GetWebAdress() const;
    void SetWebAdress(const QString &Value);

    // The non-empty parts of name, sub-name, street lines, zip code, city and country joined by
    // ", "; empty when the address holds no data.
    QString GetAdressAsText() const;
    // Empties the name and every string field without writing; the type stays.
    void Clear();
    // A stored address, or an unsaved one with any non-empty text field.
    bool AnyData() const override;
    // Takes the source's owner and its eleven texts (not its type).
    void AssignTo(TBaseObject *Source) override;

    // Fills the object from row Row of a result table inside its own bracket (the loader's part).
    void ReadFromRow(const TDataBaseTable &Table, int Row);

protected:
    ~TAdress() override = default;

private:
    std::uint8_t m_type = 0;
    QString m_subName, m_adress1, m_adress2, m_zipCode, m_city, m_stateCountry, m_telephone, m_mobilePhone,
        m_facsimile, m_eMail, m_webAdress;
};

class TAdressList : public TBaseList {
    KV_CLASS(TAdressList)
public:
    using TBaseList::TBaseList;

    TAdress *GetItems(int Index) { return static_cast<TAdress *>(GetItem(Index)); }
    void SetItems(int Index, TAdress *Item) { SetItem(Index, Item); }
    // The first address of type Type; nullptr when none.
    TAdress *FindAdress(std::uint8_t Type);
    // The inherited add; the owning level then knows it has addresses.
    int Add(TBaseObject *Item, bool APrepare) override;
    using TBaseList::Add;
    // The address of the record's "Type"; a new one when the value is missing, negative or unknown.
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;
    // Orders by address type; a missing object first.
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // Fills the list from the address rows of the loaded levels (scratch table 2), unless the
    // owning level is known to have none; the list is loaded afterwards.
    void AddAdressesFromDBTable();
    // Self-test of the sort order: two transient addresses of types 2 and 1 end up in type order.
    static bool Test();

protected:
    ~TAdressList() override = default;
};

} // namespace kv
