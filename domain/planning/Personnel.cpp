/*
 * Stores the personal data of staff members and keeps each person's place in two kinds of list,
 * the global one and that of the owning customer. Plain text fields share one macro for loading,
 * comparing and writing, while the initials have their own setter because they double as the user
 * ID. Searching, clearing and bulk loading are handed to the staff helpers, which get the initials
 * or the customer's list through small functions defined here. A person has to leave both lists
 * before it is destroyed.
 */
#include "domain/planning/Personnel.h"
#include "domain/planning/StaffLists.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/FieldType.h"

#include <algorithm>
#include <utility>

namespace kv {

// StoredAs is used where column and property differ: Text is kept in "Name1" and PictureFilename
// in "Picture_Filename". AddPersonnelsFromDbTable repeats these column names, so a renamed column
// has to change in both places.
KV_IMPLEMENT_CLASS(TPersonnel, TGridObject, KV_FACTORY(TPersonnel),
                   kv::Published("UserID", &TPersonnel::GetUserID, &TPersonnel::SetUserID),
                   kv::Published("Comment", &TPersonnel::GetComment, &TPersonnel::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120).ColumnAt(14),
                   kv::Published("Text", &TPersonnel::GetText, &TPersonnel::SetText).StoredAs("Name1")
                       .StoredIn(TFieldType::ftString, 50).ColumnAt(3),
                   kv::Published("Adress1", &TPersonnel::GetAdress1, &TPersonnel::SetAdress1)
                       .StoredIn(TFieldType::ftString, 40).ColumnAt(6),
                   kv::Published("Adress2", &TPersonnel::GetAdress2, &TPersonnel::SetAdress2)
                       .StoredIn(TFieldType::ftString, 40).ColumnAt(7),
                   kv::Published("City", &TPersonnel::GetCity, &TPersonnel::SetCity)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(9),
                   kv::Published("EMail", &TPersonnel::GetEMail, &TPersonnel::SetEMail)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(12),
                   kv::Published("Inits", &TPersonnel::GetInits, &TPersonnel::SetInits),
                   kv::Published("MobilePhone", &TPersonnel::GetMobilePhone, &TPersonnel::SetMobilePhone)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(13),
                   kv::Published("Name2", &TPersonnel::GetName2, &TPersonnel::SetName2)
                       .StoredIn(TFieldType::ftString, 50).ColumnAt(4),
                   kv::Published("PictureFilename", &TPersonnel::GetPictureFilename, &TPersonnel::SetPictureFilename)
                       .StoredAs("Picture_Filename")
                       .StoredIn(TFieldType::ftMemo, 1).ColumnAt(5),
                   kv::Published("StateCountry", &TPersonnel::GetStateCountry, &TPersonnel::SetStateCountry)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(10),
                   kv::Published("Telephone", &TPersonnel::GetTelephone, &TPersonnel::SetTelephone)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(11),
                   kv::Published("ZipCode", &TPersonnel::GetZipCode, &TPersonnel::SetZipCode)
                       .StoredIn(TFieldType::ftString, 10).ColumnAt(8))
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
    // Init comes before the comparison, so the new value is compared with the loaded initials and
    // not with an empty field.
    Init();
    if (m_inits == Value)
        return;
    m_inits = Value;
    // The qualified call is needed: the own SetUserID would come back to this method, find m_inits
    // already equal and return, and the inherited user ID would stay old.
    TGridObject::SetUserID(Value);
    Update();
}

// The initials are the single source of the user ID for readers; the inherited copy is not asked.
QString TPersonnel::GetUserID() const { return GetInits(); }

void TPersonnel::SetUserID(const QString &Value)
{
    // Initials can still be emptied, but through SetInits alone.
    if (!Value.isEmpty())
        SetInits(Value);
}

// Decided by the owner's type at the time of the call; a person without an owner is not customer
// related.
bool TPersonnel::CustomerRelated() const { return dynamic_cast<const TCustomer *>(GetOwner()) != nullptr; }

void TPersonnel::AssignTo(TBaseObject *Source)
{
    if (const auto *src = dynamic_cast<const TPersonnel *>(Source)) {
        // Pairs of target and source field, copied directly so that no setter compares or writes.
        // A new text field of the class has to be added here, or copies will lack it. Text and
        // comment are not in the list because they are no fields of this class.
        for (auto [field, value] : {std::pair{&m_name2, &src->m_name2}, std::pair{&m_pictureFilename, &src->m_pictureFilename},
                                    std::pair{&m_adress1, &src->m_adress1}, std::pair{&m_adress2, &src->m_adress2},
                                    std::pair{&m_zipCode, &src->m_zipCode}, std::pair{&m_city, &src->m_city},
                                    std::pair{&m_stateCountry, &src->m_stateCountry},
                                    std::pair{&m_telephone, &src->m_telephone}, std::pair{&m_eMail, &src->m_eMail},
                                    std::pair{&m_mobilePhone, &src->m_mobilePhone}, std::pair{&m_inits, &src->m_inits}})
            *field = *value;
    }
    TGridObject::AssignTo(Source);
}

namespace {

// May give nullptr when the facade has no personnel list; DoDelete tests for that before using it.
TPersonnelList *globalPersonnel() { return static_cast<TPersonnelList *>(TPDList::GetInstance()->GetPersonnelList()); }

// Tells the shared search templates which text of a person to compare.
QString personInits(const TPersonnel &P) { return P.GetInits(); }

} // namespace

void TPersonnel::BeforeDestruction()
{
    // The function names the customer's list to leave, and the last argument the global list. This
    // comes before the inherited step so that neither list still points to the person when its
    // destruction goes on.
    staff::LeaveLists(*this, [](TCustomer &C) -> TBaseList * { return C.GetPersonnelList(); }, TGlobalListKind::glPersonnel);
    TGridObject::BeforeDestruction();
}

void TPersonnel::DoDelete(TDeleteModifyer &Modifyer)
{
    // The owner is asked after the inherited deletion, so this relies on the owner still being set
    // then.
    TGridObject::DoDelete(Modifyer);
    if (!CustomerRelated())
        return;
    // The test for membership makes the removal harmless for a person who has already left the
    // global list.
    if (TPersonnelList *global = globalPersonnel(); global && global->ItemExists(this))
        global->Remove(this);
}

// --- TPersonnelList ------------------------------------------------------------------------------

int TPersonnelList::Add(TBaseObject *Item, bool APrepare)
{
    Init();
    return TBaseList::Add(Item, APrepare);
}

TPersonnel *TPersonnelList::FindPerson(const QString &Inits, std::int32_t Key)
{
    // Both this search and GetNextItemByID use personInits, so they agree on what counts as a
    // match.
    return staff::Find<TPersonnel>(*this, Inits, Key, personInits);
}

TBaseObject *TPersonnelList::GetItemByID(const QString &Inits) { return FindPerson(Inits, -1); }

TPersonnel *TPersonnelList::GetNextItemByID(const QString &Inits, int &Index)
{
    return staff::FindNext<TPersonnel>(*this, Inits, Index, personInits);
}

QString TPersonnelList::GetName(const QString &Inits)
{
    // A Key of -1 leaves the OID open. A person who is found but has no text gives an empty
    // string, not the message.
    const TPersonnel *p = FindPerson(Inits, -1);
    return p ? p->GetText() : ResourceString("<< The object do not exists! >>");
}

// The global list is passed along so that a customer's persons can be taken out of it too.
void TPersonnelList::Clear() { staff::Clear(*this, globalPersonnel()); }

void TPersonnelList::DeleteAll() { staff::DeleteAll(*this); }

void TPersonnelList::AddPersonnelsFromDbTable(TDataBaseTable &Table)
{
    using TText = staff::TTextColumn<TPersonnel>;
    // Each column is paired with the setter that receives its text. "Inits" goes through SetInits,
    // which also fills the inherited user ID. The table is static because it is the same for every
    // list and load.
    static const TText texts[] = {{"Inits", &TPersonnel::SetInits}, {"Name1", &TPersonnel::SetText},
                                  {"Name2", &TPersonnel::SetName2}, {"Adress1", &TPersonnel::SetAdress1},
                                  {"Adress2", &TPersonnel::SetAdress2}, {"ZipCode", &TPersonnel::SetZipCode},
                                  {"City", &TPersonnel::SetCity}, {"StateCountry", &TPersonnel::SetStateCountry},
                                  {"Telephone", &TPersonnel::SetTelephone}, {"EMail", &TPersonnel::SetEMail},
                                  {"MobilePhone", &TPersonnel::SetMobilePhone},
                                  {"Picture_Filename", &TPersonnel::SetPictureFilename},
                                  {"Comment", &TPersonnel::SetComment}};
    staff::AddFromDbTable(*this, Table, texts);
}

} // namespace kv
