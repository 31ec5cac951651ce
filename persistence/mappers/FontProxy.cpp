/*
 * Moves room fonts, room-text lines and their named sets between objects and table rows. Each
 * SetProperties describes one table: its classes, its options and the key columns added by hand.
 * When a row is read or written, the base class moves the published properties through the
 * attribute list, and the overrides here then handle the links to an owner or a font. They find
 * those columns by fixed position, so the positions must follow the order in which the columns are
 * declared.
 */
#include "persistence/mappers/FontProxy.h"

#include "persistence/mappers/MapperHelpers.h"

#include "domain/drawings/Fonts.h"

namespace kv {

KV_IMPLEMENT_CLASS(TSystemFontProxy, TProxyUser, nullptr)
KV_IMPLEMENT_CLASS(TRoomTextProxy, TProxyUser, nullptr)
KV_IMPLEMENT_CLASS(TDefaultRoomTextsProxy, TProxyUser, nullptr)

namespace {

using F = TFieldType;

// The keys to other rows; the other columns are the objects' published properties.
enum FontColumn { fCustomerIDX = 10 };
// Positions count the columns declared by published properties too, so adding or moving such a
// property can shift both numbers.
enum RoomTextColumn { rSystemFontIDX = 3, rOwnerIDX = 6 };

std::int32_t ownerOID(const TBaseObject &Obj) { return Obj.OwnerRef() ? Obj.OwnerRef()->GetOID() : -1; }

} // namespace

// ---- TSystemFontProxy ---------------------------------------------------------------------------------

void TSystemFontProxy::SetProperties()
{
    TProxyUser::SetProperties();
    SetObjectClass(&TSystemFont::StaticClassInfo());
    SetListClass(&TSystemFontList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("DefaultFont"));
    TAttributeList &a = Attributes();
    // The owner and the key; the font's properties declare the others before them (Fonts.cpp).
    a.AddAttribute(QStringLiteral("CustomerIDX"), F::ftInteger);
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
}

void TSystemFontProxy::GetValues(TCustomPersistent *Obj)
{
    // The base call has to come first or last as a whole: it covers the property columns, while
    // the owner key in column 10 is resolved only here.
    TProxyUser::GetValues(Obj);
    if (auto *f = dynamic_cast<TSystemFont *>(Obj))
        GetOwner(f, Attributes()[fCustomerIDX]->GetAsInteger());
}

void TSystemFontProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyUser::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    if (auto *f = dynamic_cast<TSystemFont *>(Obj))
        Attributes()[fCustomerIDX]->SetAsInteger(ownerOID(*f));
}

// ---- TRoomTextProxy -----------------------------------------------------------------------------------

void TRoomTextProxy::SetProperties()
{
    TProxyUser::SetProperties();
    SetObjectClass(&TRoomText::StaticClassInfo());
    SetListClass(&TRoomTextList::StaticClassInfo());
    SetOwnerClass(&TDefaultRoomTexts::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("RoomText"));
    TAttributeList &a = Attributes();
    // The font and owner keys and the key; the text's properties declare the others at their
    // places (Fonts.cpp).
    a.AddAttribute(QStringLiteral("SystemFontIDX"), F::ftInteger);
    a.AddAttribute(QStringLiteral("OwnerIDX"), F::ftInteger, 0, false, false, true);
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    // The index is built over the column found by name, so it does not depend on the
    // RoomTextColumn positions.
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxOwnerIDX");
    index->Attributes().Add(a.AttByName(QStringLiteral("OwnerIDX")));
    SetIndexName(index->Name);
}

void TRoomTextProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyUser::GetValues(Obj);
    auto *t = dynamic_cast<TRoomText *>(Obj);
    if (!t)
        return;
    const TAttributeList &a = Attributes();
    // The setter is passed as a member pointer, so LoadRecord can attach the font that belongs to
    // the key.
    LoadRecord(GetMapperList(), *t, &TRoomText::SetSystemFont, a[rSystemFontIDX]->GetAsInteger());
    GetOwner(t, a[rOwnerIDX]->GetAsInteger());
}

void TRoomTextProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyUser::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    auto *t = dynamic_cast<TRoomText *>(Obj);
    if (!t)
        return;
    TAttributeList &a = Attributes();
    // A font not stored yet leaves the key as it was.
    if (const TSystemFont *font = t->GetSystemFont(); font && font->GetOID() > 0)
        a[rSystemFontIDX]->SetAsInteger(font->GetOID());
    // Unlike the font key, this one is written each time: a text whose owner has OID 7 stores 7,
    // one without owner stores -1.
    a[rOwnerIDX]->SetAsInteger(ownerOID(*t));
}

// ---- TDefaultRoomTextsProxy ---------------------------------------------------------------------------

void TDefaultRoomTextsProxy::SetProperties()
{
    TProxyUser::SetProperties();
    SetObjectClass(&TDefaultRoomTexts::StaticClassInfo());
    SetListClass(&TDefaultRoomTextsList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("DefaultRoomText"));
    TAttributeList &a = Attributes();
    // The key; the texts declare their name beside their property (Fonts.cpp).
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
}

void TDefaultRoomTextsProxy::DoBeforInitList(TBaseList *List)
{
    // The option belongs to the mapper and not to the list, so both branches must set it;
    // otherwise a load of the whole table would leave it on for the next owner's list. An OID that
    // is no number converts to 0 and takes the second branch.
    if (GetOID(List).toInt() == -1)
        IncludeOption(TProxyOption::poListLoadAll);
    else
        ExcludeOption(TProxyOption::poListLoadAll);
}

void TDefaultRoomTextsProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyUser::SetValues(Obj);
    StoreOwnKey(*this, Obj);
}

} // namespace kv
