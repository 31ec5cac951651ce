#include "persistence/mappers/FontProxy.h"

#include "persistence/mappers/MapperHelpers.h"

#include "domain/drawings/Fonts.h"

namespace kv {

KV_IMPLEMENT_CLASS(TSystemFontProxy, TProxyUser, nullptr)
KV_IMPLEMENT_CLASS(TRoomTextProxy, TProxyUser, nullptr)
KV_IMPLEMENT_CLASS(TDefaultRoomTextsProxy, TProxyUser, nullptr)

namespace {

using F = TFieldType;

enum FontColumn {
    fName, fFontSize, fFontName, fFontColor, fFontStyle, fFontBackgroundOn, fFontBackgroundColor, fFrameOn,
    fFrameColor, fFrameSize, fCustomerIDX, fIDX
};
enum RoomTextColumn { rMarginX, rMarginY, rAlign, rSystemFontIDX, rTextType, rName, rOwnerIDX, rIDX };
enum SetColumn { sIDX, sName };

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
    a.AddAttribute(QStringLiteral("Name"), F::ftString, 50);
    a.AddAttribute(QStringLiteral("FontSize"), F::ftInteger);
    a.AddAttribute(QStringLiteral("FontName"), F::ftString, 100);
    a.AddAttribute(QStringLiteral("FontColor"), F::ftInteger);
    a.AddAttribute(QStringLiteral("FontStyle"), F::ftInteger);
    a.AddAttribute(QStringLiteral("FontBackgroundOn"), F::ftBoolean);
    a.AddAttribute(QStringLiteral("FontBackgroundColor"), F::ftInteger);
    a.AddAttribute(QStringLiteral("FrameOn"), F::ftBoolean);
    a.AddAttribute(QStringLiteral("FrameColor"), F::ftInteger);
    a.AddAttribute(QStringLiteral("FrameSize"), F::ftInteger);
    a.AddAttribute(QStringLiteral("CustomerIDX"), F::ftInteger);
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
}

void TSystemFontProxy::GetValues(TCustomPersistent *Obj)
{
    auto *f = dynamic_cast<TSystemFont *>(Obj);
    if (!f)
        return;
    const TAttributeList &a = Attributes();
    f->SetText(a[fName]->GetAsString());
    TFontValue font = f->GetFont();
    font.Size = a[fFontSize]->GetAsInteger();
    font.Name = a[fFontName]->GetAsString();
    font.Color = a[fFontColor]->GetAsInteger();
    font.Style = FontStylesFromBits(a[fFontStyle]->GetAsInteger());
    f->SetFont(font);
    f->SetFontBackgroundOn(a[fFontBackgroundOn]->GetAsBoolean());
    f->SetFontBackgroundColor(a[fFontBackgroundColor]->GetAsInteger());
    f->SetFrameOn(a[fFrameOn]->GetAsBoolean());
    f->SetFrameColor(a[fFrameColor]->GetAsInteger());
    f->SetFrameSize(a[fFrameSize]->GetAsInteger());
    GetOwner(f, a[fCustomerIDX]->GetAsInteger());
    SetOID(f, a[fIDX]->GetValue());
}

void TSystemFontProxy::SetValues(TCustomPersistent *Obj)
{
    auto *f = dynamic_cast<TSystemFont *>(Obj);
    if (!f)
        return;
    TAttributeList &a = Attributes();
    const TFontValue &font = f->GetFont();
    a[fName]->SetAsString(f->GetText());
    a[fFontSize]->SetAsInteger(font.Size);
    a[fFontName]->SetAsString(font.Name);
    a[fFontColor]->SetAsInteger(font.Color);
    a[fFontStyle]->SetAsInteger(FontStylesToBits(font.Style));
    a[fFontBackgroundOn]->SetAsBoolean(f->GetFontBackgroundOn());
    a[fFontBackgroundColor]->SetAsInteger(f->GetFontBackgroundColor());
    a[fFrameOn]->SetAsBoolean(f->GetFrameOn());
    a[fFrameColor]->SetAsInteger(f->GetFrameColor());
    a[fFrameSize]->SetAsInteger(f->GetFrameSize());
    a[fCustomerIDX]->SetAsInteger(ownerOID(*f));
    a[fIDX]->SetAsInteger(f->GetOID());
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
    a.AddAttribute(QStringLiteral("MarginX"), F::ftInteger);
    a.AddAttribute(QStringLiteral("MarginY"), F::ftInteger);
    a.AddAttribute(QStringLiteral("Align"), F::ftSmallint);
    a.AddAttribute(QStringLiteral("SystemFontIDX"), F::ftInteger);
    a.AddAttribute(QStringLiteral("TextType"), F::ftSmallint);
    a.AddAttribute(QStringLiteral("Name"), F::ftString, 50);
    a.AddAttribute(QStringLiteral("OwnerIDX"), F::ftInteger, 0, false, false, true);
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxOwnerIDX");
    index->Attributes().Add(a[rOwnerIDX]);
    SetIndexName(index->Name);
}

void TRoomTextProxy::GetValues(TCustomPersistent *Obj)
{
    auto *t = dynamic_cast<TRoomText *>(Obj);
    if (!t)
        return;
    const TAttributeList &a = Attributes();
    t->SetMarginX(a[rMarginX]->GetAsInteger());
    t->SetMarginY(a[rMarginY]->GetAsInteger());
    t->SetAlign(TRoomTextAlign(std::uint8_t(a[rAlign]->GetAsInteger())));
    LoadRecord(GetMapperList(), *t, &TRoomText::SetSystemFont, a[rSystemFontIDX]->GetAsInteger());
    t->SetTextType(TCAD_TextRefType(std::uint16_t(a[rTextType]->GetAsInteger())));
    t->SetText(a[rName]->GetAsString());
    GetOwner(t, a[rOwnerIDX]->GetAsInteger());
    SetOID(t, a[rIDX]->GetValue());
}

void TRoomTextProxy::SetValues(TCustomPersistent *Obj)
{
    auto *t = dynamic_cast<TRoomText *>(Obj);
    if (!t)
        return;
    TAttributeList &a = Attributes();
    a[rMarginX]->SetAsInteger(t->GetMarginX());
    a[rMarginY]->SetAsInteger(t->GetMarginY());
    a[rAlign]->SetAsInteger(std::uint8_t(t->GetAlign()));
    if (const TSystemFont *font = t->GetSystemFont(); font && font->GetOID() > 0)
        a[rSystemFontIDX]->SetAsInteger(font->GetOID());
    a[rTextType]->SetAsInteger(std::uint16_t(t->GetTextType()));
    a[rName]->SetAsString(t->GetText());
    a[rOwnerIDX]->SetAsInteger(ownerOID(*t));
    a[rIDX]->SetAsInteger(t->GetOID());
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
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("Name"), F::ftString, 50, false, true);
}

void TDefaultRoomTextsProxy::DoBeforInitList(TBaseList *List)
{
    if (GetOID(List).toInt() == -1)
        IncludeOption(TProxyOption::poListLoadAll);
    else
        ExcludeOption(TProxyOption::poListLoadAll);
}

void TDefaultRoomTextsProxy::GetValues(TCustomPersistent *Obj)
{
    auto *s = dynamic_cast<TDefaultRoomTexts *>(Obj);
    if (!s)
        return;
    SetOID(s, Attributes()[sIDX]->GetValue());
    s->SetText(Attributes()[sName]->GetAsString());
}

void TDefaultRoomTextsProxy::SetValues(TCustomPersistent *Obj)
{
    auto *s = dynamic_cast<TDefaultRoomTexts *>(Obj);
    if (!s)
        return;
    Attributes()[sIDX]->SetAsInteger(s->GetOID());
    Attributes()[sName]->SetAsString(s->GetText());
}

} // namespace kv
