/*
 * Loads the addresses of a level from database rows and keeps them in a list that can find, order
 * and import them by type. AddAdressesFromDBTable picks the rows of a shared scratch table whose
 * OwnerIDX is the level's id, and ReadFromRow puts each row straight into the members of a new
 * address. Later access goes through getters that call EnsureInit before they answer. List and
 * level share a flag on whether address data exist: Add sets it to deTrue, and the loader searches
 * no rows when it is deFalse.
 */
#include "domain/levels/Adresses.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// Two properties have a column name of their own: AdressType is stored as "Type" and Text as
// "Name". ReadFromRow looks the columns up by these stored names, so a renamed column has to
// change in both places. Column positions do not follow the order here: MobilePhone has 14,
// between 8 and 9.
KV_IMPLEMENT_CLASS(TAdress, TBaseObject, KV_FACTORY(TAdress),
                   kv::Published("AdressType", &TAdress::GetAdressType, &TAdress::SetAdressType)
                       .StoredAs("Type").StoredIn(TFieldType::ftInteger).ColumnAt(13).LoadedDirectly().NullAs(0),
                   kv::Published("Text", &TAdress::GetText, &TAdress::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 50).ColumnAt(1).NullAs(QString()),
                   kv::Published("SubName", &TAdress::GetSubName, &TAdress::SetSubName)
                       .StoredIn(TFieldType::ftString, 50).ColumnAt(2).NullAs(QString()),
                   kv::Published("Adress1", &TAdress::GetAdress1, &TAdress::SetAdress1)
                       .StoredIn(TFieldType::ftString, 40).ColumnAt(3).NullAs(QString()),
                   kv::Published("Adress2", &TAdress::GetAdress2, &TAdress::SetAdress2)
                       .StoredIn(TFieldType::ftString, 40).ColumnAt(4).NullAs(QString()),
                   kv::Published("ZipCode", &TAdress::GetZipCode, &TAdress::SetZipCode)
                       .StoredIn(TFieldType::ftString, 10).ColumnAt(5).NullAs(QString()),
                   kv::Published("City", &TAdress::GetCity, &TAdress::SetCity)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(6).NullAs(QString()),
                   kv::Published("StateCountry", &TAdress::GetStateCountry, &TAdress::SetStateCountry)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(7).NullAs(QString()),
                   kv::Published("Telephone", &TAdress::GetTelephone, &TAdress::SetTelephone)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(8).NullAs(QString()),
                   kv::Published("MobilePhone", &TAdress::GetMobilePhone, &TAdress::SetMobilePhone)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(14),
                   kv::Published("Facsimile", &TAdress::GetFacsimile, &TAdress::SetFacsimile)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(9).NullAs(QString()),
                   kv::Published("EMail", &TAdress::GetEMail, &TAdress::SetEMail)
                       .StoredIn(TFieldType::ftString, 80).ColumnAt(10).NullAs(QString()),
                   kv::Published("WebAdress", &TAdress::GetWebAdress, &TAdress::SetWebAdress)
                       .StoredIn(TFieldType::ftString, 80).ColumnAt(11).NullAs(QString()))
KV_IMPLEMENT_CLASS(TAdressList, TBaseList, KV_FACTORY(TAdressList))

TAdress::TAdress(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID) {}

std::uint8_t TAdress::GetAdressType() const
{
    // 0 can mean "not read yet", so only then is the object loaded; a type from 1 to 3 is returned
    // at once, which lets a list be searched by type without loading such addresses.
    if (m_type == 0)
        EnsureInit();
    return m_type;
}

void TAdress::SetAdressType(std::uint8_t Value)
{
    // Values above 3 leave before Init, so a refused type neither loads nor changes the object.
    // Value is unsigned, so no lower check is needed.
    if (Value > atInvoice)
        return;
    Init();
    // Update runs only for a real change; setting the same type again has no such effect.
    if (assignChanged(m_type, Value))
        Update();
}

// Makes the getter and setter of one text: the getter loads before it hands out the member, the
// setter leaves storing to SetStringField. A new text also needs its entry in the published
// properties, Clear, AnyData, AssignTo and ReadFromRow.
#define KV_ADRESS_TEXT(Name, field)                                                                \
    QString TAdress::Get##Name() const { EnsureInit(); return field; }                            \
    void TAdress::Set##Name(const QString &Value) { SetStringField(field, Value); }
KV_ADRESS_TEXT(SubName, m_subName)
KV_ADRESS_TEXT(Adress1, m_adress1)
KV_ADRESS_TEXT(Adress2, m_adress2)
KV_ADRESS_TEXT(ZipCode, m_zipCode)
KV_ADRESS_TEXT(City, m_city)
KV_ADRESS_TEXT(StateCountry, m_stateCountry)
KV_ADRESS_TEXT(Telephone, m_telephone)
KV_ADRESS_TEXT(MobilePhone, m_mobilePhone)
KV_ADRESS_TEXT(Facsimile, m_facsimile)
KV_ADRESS_TEXT(EMail, m_eMail)
KV_ADRESS_TEXT(WebAdress, m_webAdress)
#undef KV_ADRESS_TEXT

QString TAdress::GetAdressAsText() const
{
    if (!AnyData())
        return {};
    QStringList parts;
    // Empty parts are skipped before joining, so no doubled separators appear: name "A", no street
    // and city "B" give "A, B". An address with only a telephone number passes the AnyData check
    // but still gives an empty text, as phone, mail and web are not among the parts.
    for (const QString &p : {GetText(), GetSubName(), GetAdress1(), GetAdress2(), GetZipCode(), GetCity(),
                             GetStateCountry()})
        if (!p.isEmpty())
            parts << p;
    return parts.join(QStringLiteral(", "));
}

void TAdress::Clear()
{
    SetTextEx(QString());
    // Works on the members themselves and so bypasses SetStringField. A text missing from this
    // list would keep its old value.
    for (QString *f : {&m_subName, &m_adress1, &m_adress2, &m_zipCode, &m_city, &m_stateCountry, &m_telephone,
                       &m_mobilePhone, &m_facsimile, &m_eMail, &m_webAdress})
        f->clear();
}

bool TAdress::AnyData() const
{
    // A yes from the base class is enough; the texts are looked at only after a no.
    if (TBaseObject::AnyData())
        return true;
    // An unsaved address counts once any of its texts is filled in.
    for (const QString *f : {&m_subName, &m_adress1, &m_adress2, &m_zipCode, &m_city, &m_stateCountry,
                             &m_telephone, &m_mobilePhone, &m_facsimile, &m_eMail, &m_webAdress})
        if (!f->isEmpty())
            return true;
    return !GetText().isEmpty();
}

void TAdress::AssignTo(TBaseObject *Source)
{
    // A null source or one of another class fails the cast, and only the inherited part runs.
    if (auto *src = dynamic_cast<TAdress *>(Source)) {
        SetOwner(src->GetOwner());
        SetText(src->GetText());
        SetSubName(src->GetSubName());
        SetAdress1(src->GetAdress1());
        SetAdress2(src->GetAdress2());
        SetZipCode(src->GetZipCode());
        SetCity(src->GetCity());
        SetStateCountry(src->GetStateCountry());
        SetTelephone(src->GetTelephone());
        SetMobilePhone(src->GetMobilePhone());
        SetFacsimile(src->GetFacsimile());
        SetEMail(src->GetEMail());
        SetWebAdress(src->GetWebAdress());
    }
    TBaseObject::AssignTo(Source);
}

void TAdress::ReadFromRow(const TDataBaseTable &Table, int Row)
{
    // Looks the column up by name for each text, so the order of columns in the result table does
    // not matter.
    auto text = [&](const char *col) { return Table.GetFieldAsString(Row, Table.FieldIndexByName(QLatin1String(col))); };
    SetTextEx(text("Name"));
    m_subName = text("SubName");
    m_adress1 = text("Adress1");
    m_adress2 = text("Adress2");
    m_zipCode = text("ZipCode");
    m_city = text("City");
    m_stateCountry = text("StateCountry");
    m_telephone = text("Telephone");
    m_facsimile = text("Facsimile");
    m_eMail = text("EMail");
    m_webAdress = text("WebAdress");
    const int type = Table.GetFieldAsInteger(Row, Table.FieldIndexByName(QStringLiteral("Type")));
    // The range is checked on the int, before narrowing: a stored 257 would otherwise turn into 1
    // and pass for a level address. It becomes 0 instead, as does -1.
    m_type = type >= 0 && type <= atInvoice ? std::uint8_t(type) : 0; // outside input: no other type
    m_mobilePhone = text("MobilePhone");
}

// --- TAdressList -----------------------------------------------------------------------------------

TAdress *TAdressList::FindAdress(std::uint8_t Type)
{
    // With two addresses of one type, the one earlier in the list wins.
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->GetAdressType() == Type)
            return GetItems(i);
    return nullptr;
}

int TAdressList::Add(TBaseObject *Item, bool APrepare)
{
    const int pos = TBaseList::Add(Item, APrepare);
    // An owner that is no level has no such flag, and the add then stands alone.
    if (auto *level = dynamic_cast<TLevel *>(OwnerRef()))
        level->SetAdressDataExist(TDataExistState::deTrue);
    return pos;
}

TBaseObject *TAdressList::GetImportObject(TImportModifyer &Modifyer)
{
    bool ok = false;
    const int type = Modifyer.GetValue(QStringLiteral("Type")).toInt(&ok);
    // The upper limit protects the cast to eight bits: 258 would become 2 and match the postal
    // address. Any value without a match, 258 included, leads to a new address.
    if (ok && type >= 0 && type <= 255)
        if (TAdress *found = FindAdress(std::uint8_t(type)))
            return found;
    return Add();
}

int TAdressList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    // One missing item gives 1 or -1 so that it sorts first, and two missing ones are equal; the
    // casts below need both pointers.
    if (!Item1 || !Item2)
        return Item1 ? 1 : (Item2 ? -1 : 0);
    const int a = static_cast<TAdress *>(Item1)->GetAdressType();
    const int b = static_cast<TAdress *>(Item2)->GetAdressType();
    return a < b ? -1 : (a > b ? 1 : 0);
}

void TAdressList::AddAdressesFromDBTable()
{
    BeginInit();
    auto *level = dynamic_cast<TLevel *>(OwnerRef());
    TDataBaseTable &table = TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctAddresses);
    // Only a definite deFalse skips the search; a level whose state is not known yet is still
    // looked up.
    if (level && level->GetAdressDataExist() != TDataExistState::deFalse && table.RowCount() > 0) {
        const QString owner = QStringLiteral("OwnerIDX");
        const int cIDX = table.FieldIndexByName(QStringLiteral("IDX"));
        // Visits just the rows whose OwnerIDX equals the level's id; a negative row number ends
        // the search.
        for (int r = table.FindFirstRow(level->GetOID(), {}, {}, owner); r >= 0;
             r = table.FindNextRow(r, level->GetOID(), {}, {}, owner)) {
            auto *adress = static_cast<TAdress *>(
                TBaseObject::CreateInstance(TAdress::StaticClassInfo(), nullptr, table.GetFieldAsInteger(r, cIDX)));
            adress->BeginInit();
            {
                // The guard closes the address's bracket at the end of this inner block, even if
                // reading throws, and so before the address is marked as loaded and added.
                const auto endInit = OnScopeExit([adress] { adress->EndInit(); });
                adress->SetOwnerList(this);
                adress->SetOwner(OwnerRef());
                adress->ReadFromRow(table, r);
            }
            adress->SetLoaded(true);
            Add(adress, false);
        }
    }
    // Also reached without a level or a matching row: an empty list counts as loaded too.
    SetLoaded(true);
    EndInit();
}

bool TAdressList::Test()
{
    TOwned<TAdressList> list = MakeOwned<TAdressList>();
    list->SetPersistent(false);
    list->SetLoaded(true);
    list->BeginInit(); // transient: nothing is written
    TOwned<TAdress> first = MakeOwned<TAdress>();
    TOwned<TAdress> second = MakeOwned<TAdress>();
    for (TAdress *a : {first.get(), second.get()})
        a->SetPersistent(false);
    first->SetAdressType(TAdress::atLevel);
    second->SetAdressType(TAdress::atPost);
    list->Add(first.get(), false);
    list->Add(second.get(), false);
    list->SetNeedSort(true);
    // atLevel is 1 and atPost is 2, so in type order the postal address stands at index 1. The
    // answer is taken before Clear empties the list.
    const bool ok = list->GetItem(1) == second.get();
    list->Clear();
    list->EndInit();
    return ok;
}

} // namespace kv
