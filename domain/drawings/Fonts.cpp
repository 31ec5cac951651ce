/*
 * Registers the text-style and room-text classes with their stored columns and implements their
 * behaviour. Setters finish the pending load, change the member and then call Update if the value
 * differs, so a new property should keep that order. A room text points to a shared system font,
 * while a set of default room texts holds its own list of room texts, made on demand. Both global
 * lists fill themselves in DoInit after the inherited load, and the standard entries are created
 * and looked up through one helper, so their names match.
 */
#include "domain/drawings/Fonts.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/PDInterface.h"
#include "domain/drawings/CADFunc.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// The property called Text is stored under the column name "Name", which is also the key the font
// import looks up. The ColumnAt positions are independent of the order of the entries here:
// FontName is listed second but sits at column 2, FontSize third at column 1. Reordering entries
// is therefore different from renumbering columns.
KV_IMPLEMENT_CLASS(TSystemFont, TBaseObject, KV_FACTORY(TSystemFont),
                   kv::Published("Text", &TSystemFont::GetText, &TSystemFont::SetText).StoredAs("Name")
                       .StoredIn(TFieldType::ftString, 50).ColumnAt(0),
                   kv::Published("FontName", &TSystemFont::GetFontName, &TSystemFont::SetFontName)
                       .StoredIn(TFieldType::ftString, 100).ColumnAt(2),
                   kv::Published("FontSize", &TSystemFont::GetFontSize, &TSystemFont::SetFontSize)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(1),
                   kv::Published("FontColor", &TSystemFont::GetFontColor, &TSystemFont::SetFontColor)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(3),
                   kv::Published("FontStyle", &TSystemFont::GetFontStyle, &TSystemFont::SetFontStyle)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(4),
                   kv::Published("FontBackgroundColor", &TSystemFont::GetFontBackgroundColor,
                                 &TSystemFont::SetFontBackgroundColor)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(6),
                   kv::Published("FontBackgroundOn", &TSystemFont::GetFontBackgroundOn, &TSystemFont::SetFontBackgroundOn)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(5),
                   kv::Published("FrameColor", &TSystemFont::GetFrameColor, &TSystemFont::SetFrameColor)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(8),
                   kv::Published("FrameOn", &TSystemFont::GetFrameOn, &TSystemFont::SetFrameOn)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(7),
                   kv::Published("FrameSize", &TSystemFont::GetFrameSize, &TSystemFont::SetFrameSize)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(9))
KV_IMPLEMENT_CLASS(TSystemFontList, TBaseList, KV_FACTORY(TSystemFontList))
KV_IMPLEMENT_CLASS(TRoomText, TBaseObject, KV_FACTORY(TRoomText),
                   kv::Published("Text", &TRoomText::GetText, &TRoomText::SetText).StoredAs("Name")
                       .StoredIn(TFieldType::ftString, 50).ColumnAt(5),
                   kv::Published("Align", &TRoomText::GetAlign, &TRoomText::SetAlign)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(2),
                   kv::Published("SystemFont", &TRoomText::GetSystemFont, &TRoomText::SetSystemFont),
                   kv::Published("MarginX", &TRoomText::GetMarginX, &TRoomText::SetMarginX)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(0),
                   kv::Published("MarginY", &TRoomText::GetMarginY, &TRoomText::SetMarginY)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(1),
                   kv::Published("TextType", &TRoomText::GetTextType, &TRoomText::SetTextType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(4))
KV_IMPLEMENT_CLASS(TRoomTextList, TBaseList, KV_FACTORY(TRoomTextList))
KV_IMPLEMENT_CLASS(TDefaultRoomTexts, TBaseObject, KV_FACTORY(TDefaultRoomTexts),
                   kv::Published("Text", &TBaseObject::GetText, &TBaseObject::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 50).ColumnAt(1).LoadedDirectly(),
                   kv::Published("UserID", &TDefaultRoomTexts::GetUserID, &TDefaultRoomTexts::SetUserID),
                   kv::Published("RoomTextList", &TDefaultRoomTexts::GetRoomTextList))
KV_IMPLEMENT_CLASS(TDefaultRoomTextsList, TBaseList, KV_FACTORY(TDefaultRoomTextsList))

namespace {

QString standardName()
{
    return ResourceString("[Standard]");
}

} // namespace

int FontStylesToBits(TFontStyles Styles)
{
    // The stored form leaves bit 0 unused, hence the shift by one. Bold with underline is 1 + 4 =
    // 5 in the set and is stored as 10.
    return static_cast<int>(Styles.Bits() << 1);
}

TFontStyles FontStylesFromBits(int Bits)
{
    // Undoes the shift and keeps four style bits, so unknown bits in a stored value are dropped:
    // 10 gives 5 (bold, underline), while 1 and 32 both give no style at all.
    return TFontStyles::FromBits(static_cast<std::uint64_t>(Bits >> 1) & 0x0F);
}

// --- TSystemFont ---------------------------------------------------------------------------------

const TFontValue &TSystemFont::GetFont() const { EnsureInit(); return m_font; }
// Init runs before the assignment, as otherwise a later lazy load could read the stored font over
// the new one. An equal value causes no Update.
void TSystemFont::SetFont(const TFontValue &Value) { Init(); if (assignChanged(m_font, Value)) Update(); }
// This and the other single-field setters change a copy of the whole font and hand it to SetFont,
// so comparison and Update happen in one place. Changing the member directly would make SetFont
// see no difference.
void TSystemFont::SetFontName(const QString &Value) { TFontValue f = GetFont(); f.Name = Value; SetFont(f); }
void TSystemFont::SetFontSize(int Value) { TFontValue f = GetFont(); f.Size = Value; SetFont(f); }
void TSystemFont::SetFontColor(TColor Value) { TFontValue f = GetFont(); f.Color = Value; SetFont(f); }
int TSystemFont::GetFontStyle() const { return FontStylesToBits(GetFont().Style); }
void TSystemFont::SetFontStyle(int Bits) { TFontValue f = GetFont(); f.Style = FontStylesFromBits(Bits); SetFont(f); }
TColor TSystemFont::GetFontBackgroundColor() const { EnsureInit(); return m_backgroundColor; }
void TSystemFont::SetFontBackgroundColor(TColor Value) { Init(); if (assignChanged(m_backgroundColor, Value)) Update(); }
bool TSystemFont::GetFontBackgroundOn() const { EnsureInit(); return m_backgroundOn; }
void TSystemFont::SetFontBackgroundOn(bool Value) { Init(); if (assignChanged(m_backgroundOn, Value)) Update(); }
TColor TSystemFont::GetFrameColor() const { EnsureInit(); return m_frameColor; }
void TSystemFont::SetFrameColor(TColor Value) { Init(); if (assignChanged(m_frameColor, Value)) Update(); }
bool TSystemFont::GetFrameOn() const { EnsureInit(); return m_frameOn; }
void TSystemFont::SetFrameOn(bool Value) { Init(); if (assignChanged(m_frameOn, Value)) Update(); }
int TSystemFont::GetFrameSize() const { EnsureInit(); return m_frameSize; }
void TSystemFont::SetFrameSize(int Value) { Init(); if (assignChanged(m_frameSize, Value)) Update(); }

void TSystemFont::AssignTo(TBaseObject *Source)
{
    // A null Source or one of another class fails the cast, and then just the inherited part is
    // copied. The members are set directly instead of through the setters, so copying six values
    // does not cause an Update for each. The source is read through its getters, which load it
    // first if needed.
    if (auto *src = dynamic_cast<TSystemFont *>(Source)) {
        Init();
        m_font = src->GetFont();
        m_frameOn = src->GetFrameOn();
        m_backgroundOn = src->GetFontBackgroundOn();
        m_frameSize = src->GetFrameSize();
        m_frameColor = src->GetFrameColor();
        m_backgroundColor = src->GetFontBackgroundColor();
    }
    TBaseObject::AssignTo(Source);
}

TSystemFont *TSystemFontList::Find(const QString &Name)
{
    // The comparison is case-sensitive and empty slots are skipped. With duplicate names the
    // lowest index wins.
    for (int i = 0; i < GetCount(); ++i)
        if (GetItems(i) && GetItems(i)->GetText() == Name)
            return GetItems(i);
    return nullptr;
}

TBaseObject *TSystemFontList::GetImportObject(TImportModifyer &Modifyer)
{
    // Importing a name that already exists hands back that font to be filled again, so repeated
    // imports do not pile up duplicates. An empty name always makes a new font.
    const QString name = Modifyer.GetValue(QStringLiteral("Name"));
    if (!name.isEmpty())
        if (TSystemFont *font = Find(name))
            return font;
    return Add();
}

void TSystemFontList::DoInit()
{
    // The stored fonts must be loaded before the search, or a standard font that is already stored
    // would be added a second time. A newly made one keeps the member defaults: Arial, size 8, no
    // frame, no background.
    TBaseList::DoInit();
    if (Find(standardName()))
        return;
    auto *font = static_cast<TSystemFont *>(Add());
    font->SetText(standardName());
}

// --- TRoomText -----------------------------------------------------------------------------------

TRoomText::~TRoomText()
{
    FreeObject(m_systemFont);
}

TRoomTextAlign TRoomText::GetAlign() const { EnsureInit(); return m_align; }
void TRoomText::SetAlign(TRoomTextAlign Value) { Init(); if (assignChanged(m_align, Value)) Update(); }
int TRoomText::GetMarginX() const { EnsureInit(); return m_marginX; }
void TRoomText::SetMarginX(int Value) { Init(); if (assignChanged(m_marginX, Value)) Update(); }
int TRoomText::GetMarginY() const { EnsureInit(); return m_marginY; }
void TRoomText::SetMarginY(int Value) { Init(); if (assignChanged(m_marginY, Value)) Update(); }
TCAD_TextRefType TRoomText::GetTextType() const { EnsureInit(); return m_textType; }
void TRoomText::SetTextType(TCAD_TextRefType Value) { Init(); if (assignChanged(m_textType, Value)) Update(); }

TSystemFont *TRoomText::GetSystemFont() const
{
    // The font is shared by many room texts: it is not owned by this one.
    const_cast<TRoomText *>(this)->CreateAggregation(TSystemFont::StaticClassInfo(), m_systemFont, false);
    return static_cast<TSystemFont *>(m_systemFont);
}

void TRoomText::SetSystemFont(TSystemFont *Value)
{
    // As in the other setters, the load comes first so that it cannot replace the newly set font
    // afterwards.
    Init();
    SetAssociation(m_systemFont, Value);
}

void TRoomText::Notification(TBaseObject *Partner, TOperation Operation)
{
    // The null test matters for a text without a font: a null Partner would otherwise equal the
    // null reference. The inherited handling runs in either case, since Partner may also be known
    // to the base class.
    if (Partner && Partner == m_systemFont)
        ChangeAssociation(m_systemFont, Partner, Operation, nullptr);
    TBaseObject::Notification(Partner, Operation);
}

void TRoomText::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    // The pointer is just forgotten here, without a call on the partner, so that no reference to
    // it stays behind.
    if (Partner == m_systemFont)
        m_systemFont = nullptr;
}

void TRoomText::ClearAssociations()
{
    TBaseObject::ClearAssociations();
    FreeObject(m_systemFont);
}

TRoomText *TRoomTextList::GetRoomText(TCAD_TextRefType Type)
{
    // If several texts have the same type, the first in list order is returned and the later ones
    // are not reachable this way.
    for (int i = 0; i < GetCount(); ++i)
        if (GetItems(i) && GetItems(i)->GetTextType() == Type)
            return GetItems(i);
    return nullptr;
}

// --- TDefaultRoomTexts ---------------------------------------------------------------------------

TRoomTextList *TDefaultRoomTexts::GetRoomTextList() const
{
    // The list is made at the first request with this set as its owner, so callers never get null.
    // The getter is const, which is why the member is mutable and the owner needs a const_cast.
    if (!m_roomTexts)
        m_roomTexts.reset(new TRoomTextList(const_cast<TDefaultRoomTexts *>(this)));
    return m_roomTexts.get();
}

TRoomText *TDefaultRoomTexts::AddTextObject(const TCAD_XYRec &Point, TCAD_TextRefType Type)
{
    TPDList &facade = *TPDList::GetInstance();
    auto *text = static_cast<TRoomText *>(GetRoomTextList()->Add());
    // The setters below each call Update on a change; BeginUpdate and EndUpdate bracket them as
    // one group.
    text->BeginUpdate();
    // The owner becomes the set itself, although the text was added through its list.
    text->SetOwner(this);
    text->SetMarginX(NormRound32(Point.X));
    text->SetMarginY(NormRound32(Point.Y));
    // The text is the translated type name followed by the type's number, so a type with value 3
    // ends in " [3,0]".
    text->SetText(facade.TranslateText(TextRefTypeToStr(Type)) + QStringLiteral(" [")
                  + QString::number(static_cast<int>(Type)) + QStringLiteral(",0]"));
    text->SetTextType(Type);
    // If the facade's list is not a system font list, the text is left without an explicit font.
    if (auto *fonts = dynamic_cast<TSystemFontList *>(facade.GetSystemFontList()))
        text->SetSystemFont(fonts->Find(standardName()));
    text->EndUpdate();
    return text;
}

QString TDefaultRoomTexts::GetUserID() const
{
    const QString id = TBaseObject::GetUserID();
    // A set without a user ID of its own shows its name instead.
    return id.isEmpty() ? GetText() : id;
}

void TDefaultRoomTexts::SetText(const QString &Value)
{
    // This must be worked out before the name changes, because it compares the user ID with the
    // old name. With name "Plan" and ID "plan", renaming to "Office" moves the ID to "Office"; an
    // ID of "X1" stays. An empty new name leaves the ID as it was.
    const bool follows = GetUserIDEx().isEmpty() || GetUserIDEx().compare(GetText(), Qt::CaseInsensitive) == 0;
    TBaseObject::SetText(Value);
    if (follows && !Value.isEmpty())
        TBaseObject::SetUserID(Value);
}

void TDefaultRoomTexts::AddChild(TBaseObject *Child)
{
    // Room texts go into the set's own list, where GetRoomText finds them; other children take the
    // inherited path.
    if (dynamic_cast<TRoomText *>(Child))
        GetRoomTextList()->Add(Child, true);
    else
        TBaseObject::AddChild(Child);
}

void TDefaultRoomTexts::ModifyChildren(TCustomModifyer &Modifyer)
{
    TBaseObject::ModifyChildren(Modifyer);
    // The room texts live in a separate list, so the modifyer has to be passed on to it
    // explicitly, after the inherited children.
    GetRoomTextList()->Modify(Modifyer);
}

void TDefaultRoomTextsList::DoInit()
{
    TBaseList::DoInit();
    // Any loaded set, whatever its name, is enough to skip the default one. The system font list
    // differs: it looks for the standard name itself.
    if (!RawItems().empty())
        return;
    auto *set = static_cast<TDefaultRoomTexts *>(Add());
    // Naming the new set also gives it a user ID, without which it would not be written.
    set->SetText(standardName());
    // The three texts share a left margin of 10 and are spaced 30 apart vertically, at 10, 40 and
    // 70.
    set->AddTextObject({10, 10}, TCAD_TextRefType::trIndex);
    set->AddTextObject({10, 40}, TCAD_TextRefType::trNumber);
    set->AddTextObject({10, 70}, TCAD_TextRefType::trName);
}

} // namespace kv
