/*
 * Loads the contact persons of a level from database rows and keeps them in a list that compares
 * by type or by full name. The loader walks the scratch table rows that carry the level's id,
 * fills a new contact from each inside its own BeginInit and EndInit bracket, and passes it to
 * Add, which also tells the level that contacts exist. A level marked as having none is not
 * searched. The contact type serves as the key for lookup, import and matching a contact from
 * elsewhere.
 */
#include "domain/levels/Contacts.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// ContactType is stored as "Type" and Comment as "ContactMemo", the names ReadFromRow asks for.
// FullName has no column: it is put together from first and last name at each call.
KV_IMPLEMENT_CLASS(TContact, TBaseObject, KV_FACTORY(TContact),
                   kv::Published("ContactType", &TContact::GetContactType, &TContact::SetContactType)
                       .StoredAs("Type").StoredIn(TFieldType::ftInteger).ColumnAt(2).LoadedDirectly().NullAs(0),
                   kv::Published("Title", &TContact::GetTitle, &TContact::SetTitle)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(6),
                   kv::Published("FirstName", &TContact::GetFirstName, &TContact::SetFirstName)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(7),
                   kv::Published("LastName", &TContact::GetLastName, &TContact::SetLastName)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(3),
                   kv::Published("Telephone", &TContact::GetTelephone, &TContact::SetTelephone)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(5),
                   kv::Published("MobilePhone", &TContact::GetMobilePhone, &TContact::SetMobilePhone)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(9),
                   kv::Published("Facsimile", &TContact::GetFacsimile, &TContact::SetFacsimile)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(4),
                   kv::Published("Email", &TContact::GetEmail, &TContact::SetEmail)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(8),
                   kv::Published("Comment", &TContact::GetComment, &TContact::SetComment)
                       .StoredAs("ContactMemo").StoredIn(TFieldType::ftMemo, 1).ColumnAt(10),
                   kv::PublishedReadOnly("FullName", &TContact::GetFullName))
KV_IMPLEMENT_CLASS(TContactList, TBaseList, KV_FACTORY(TContactList))

TContact::TContact(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID) {}

std::int32_t TContact::GetContactType() const
{
    // Only a type of 0 triggers loading, since it may just mean that nothing was read yet; any
    // other value is answered from memory.
    if (m_type == 0)
        EnsureInit();
    return m_type;
}

void TContact::SetContactType(std::int32_t Value)
{
    // The type is signed here, so both ends are checked. A value outside 0 to MaxContactType
    // returns before Init and leaves the contact untouched.
    if (Value < 0 || Value > MaxContactType)
        return;
    Init();
    if (assignChanged(m_type, Value))
        Update();
}

// Generates getter and setter for one text member. A further text needs more than a line below:
// AnyData, AssignTo, ReadFromRow and the published properties each name the texts one by one.
#define KV_CONTACT_TEXT(Name, field)                                                               \
    QString TContact::Get##Name() const { EnsureInit(); return field; }                           \
    void TContact::Set##Name(const QString &Value) { SetStringField(field, Value); }
KV_CONTACT_TEXT(Title, m_title)
KV_CONTACT_TEXT(FirstName, m_firstName)
KV_CONTACT_TEXT(LastName, m_lastName)
KV_CONTACT_TEXT(Telephone, m_telephone)
KV_CONTACT_TEXT(MobilePhone, m_mobilePhone)
KV_CONTACT_TEXT(Facsimile, m_facsimile)
KV_CONTACT_TEXT(Email, m_email)
#undef KV_CONTACT_TEXT

QString TContact::GetFullName() const
{
    const QString last = GetLastName();
    // Without a last name the first name stands alone, with no trailing space.
    return last.isEmpty() ? GetFirstName() : GetFirstName() + QLatin1Char(' ') + last;
}

bool TContact::AnyData() const
{
    // Both conditions must hold: the base class says yes and at least one text is filled. A
    // contact that has only a type therefore reports no data. TAdress::AnyData differs, as there a
    // yes from the base class is enough.
    if (!TBaseObject::AnyData())
        return false;
    for (const QString *f : {&m_title, &m_firstName, &m_lastName, &m_telephone, &m_mobilePhone, &m_facsimile, &m_email})
        if (!f->isEmpty())
            return true;
    return false;
}

void TContact::AssignTo(TBaseObject *Source)
{
    // The type is copied along with the texts, so the target takes the source's key. A source that
    // is no contact skips this block.
    if (auto *src = dynamic_cast<TContact *>(Source)) {
        SetContactType(src->GetContactType());
        SetTitle(src->GetTitle());
        SetFirstName(src->GetFirstName());
        SetLastName(src->GetLastName());
        SetTelephone(src->GetTelephone());
        SetMobilePhone(src->GetMobilePhone());
        SetFacsimile(src->GetFacsimile());
        SetEmail(src->GetEmail());
    }
    TBaseObject::AssignTo(Source);
}

void TContact::ReadFromRow(const TDataBaseTable &Table, int Row)
{
    auto text = [&](const char *col) { return Table.GetFieldAsString(Row, Table.FieldIndexByName(QLatin1String(col))); };
    const int type = Table.GetFieldAsInteger(Row, Table.FieldIndexByName(QStringLiteral("Type")));
    // An unknown type from the table is stored as 0 rather than refused, so the rest of the row is
    // still read.
    m_type = type >= 0 && type <= MaxContactType ? type : 0; // outside input: no other kind
    m_lastName = text("LastName");
    m_facsimile = text("Facsimile");
    m_telephone = text("Telephone");
    m_title = text("Title");
    m_firstName = text("FirstName");
    m_email = text("Email");
    m_mobilePhone = text("MobilePhone");
    // The comment has no member in this class and goes through its setter, whereas the texts above
    // are written directly. The loader calls this between BeginInit and EndInit.
    SetComment(text("ContactMemo"));
}

// --- TContactList ----------------------------------------------------------------------------------

TContact *TContactList::FindContact(std::int32_t Type)
{
    // Returns the first match in list order. Asking a contact whose type is 0 may load it.
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->GetContactType() == Type)
            return GetItems(i);
    return nullptr;
}

int TContactList::Add(TBaseObject *Item, bool APrepare)
{
    const int pos = TBaseList::Add(Item, APrepare);
    if (auto *level = dynamic_cast<TLevel *>(OwnerRef()))
        level->SetContactDataExist(TDataExistState::deTrue);
    return pos;
}

TBaseObject *TContactList::GetImportObject(TImportModifyer &Modifyer)
{
    // Unlike the address import, a record without a usable type is looked up as type 0, so it can
    // land on an existing contact of that type. A new contact is added only when the lookup fails.
    const int type = Modifyer.GetValue(QStringLiteral("Type")).toInt(); // missing or no number: 0
    if (TContact *found = FindContact(type))
        return found;
    return Add();
}

TBaseObject *TContactList::GetItemByItem(const TBaseObject *Item)
{
    // The loop below goes over m_items directly, so the list has to be initialised first.
    Init();
    const auto *contact = dynamic_cast<const TContact *>(Item);
    // Covers a null Item as well, because the cast of a null pointer gives null.
    if (!contact)
        return nullptr;
    for (TBaseObject *obj : m_items)
        if (auto *c = dynamic_cast<TContact *>(obj);
            c && c->GetContactType() == contact->GetContactType() && c->ClassName() == Item->ClassName())
            return c;
    return nullptr;
}

int TContactList::TextCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    if (!Item1 || !Item2)
        return Item1 ? 1 : (Item2 ? -1 : 0);
    // Upper and lower case count as equal. The names are built anew for each comparison.
    return static_cast<TContact *>(Item1)->GetFullName().compare(static_cast<TContact *>(Item2)->GetFullName(),
                                                                 Qt::CaseInsensitive);
}

int TContactList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    if (!Item1 || !Item2)
        return Item1 ? 1 : (Item2 ? -1 : 0);
    const int a = static_cast<TContact *>(Item1)->GetContactType();
    const int b = static_cast<TContact *>(Item2)->GetContactType();
    // Two contacts of the same type compare as 0, so this comparison does not settle their order.
    return a < b ? -1 : (a > b ? 1 : 0);
}

void TContactList::AddContactsFromDBTable()
{
    BeginInit();
    auto *level = dynamic_cast<TLevel *>(OwnerRef());
    TDataBaseTable &table = TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctContacts);
    // The level check comes first because the loop needs its id; without a level the list stays as
    // it is and is merely marked as loaded.
    if (level && level->GetContactDataExist() != TDataExistState::deFalse && table.RowCount() > 0) {
        const QString owner = QStringLiteral("OwnerIDX");
        const int cIDX = table.FieldIndexByName(QStringLiteral("IDX"));
        for (int r = table.FindFirstRow(level->GetOID(), {}, {}, owner); r >= 0;
             r = table.FindNextRow(r, level->GetOID(), {}, {}, owner)) {
            auto *contact = static_cast<TContact *>(
                TBaseObject::CreateInstance(TContact::StaticClassInfo(), nullptr, table.GetFieldAsInteger(r, cIDX)));
            contact->BeginInit();
            {
                // Ends the bracket when the inner block is left, also by an exception, so it is
                // closed before SetLoaded and Add.
                const auto endInit = OnScopeExit([contact] { contact->EndInit(); });
                contact->SetOwnerList(this);
                contact->SetOwner(OwnerRef());
                contact->ReadFromRow(table, r);
            }
            contact->SetLoaded(true);
            // Runs the override above, so the first row found already sets the level's flag to
            // deTrue.
            Add(contact, false);
        }
    }
    SetLoaded(true);
    EndInit();
}

} // namespace kv
