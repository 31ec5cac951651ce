/*
 * Holds the appearance settings of a section sheet in small part objects that share the load and
 * write state of one TSectionLayout. Each part keeps a plain pointer back to that layout: reading
 * a part's value first calls Init on it, and changing one calls Update on it. Setters of simple
 * values run through setValue, which fixes the order load, compare, write. Replacing a whole part
 * follows a similar path, with the new part pointed at the layout before it is taken over. A part
 * without a layout works as a plain value holder.
 */
#include "domain/drawings/SectionLayouts.h"

#include "domain/core/AssignChanged.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// The parts are published without setters, so through this table a part can be changed but not
// exchanged; exchanging goes through the C++ setters that take a unique_ptr.
KV_IMPLEMENT_CLASS(TLayoutBase, TObject, KV_FACTORY(TLayoutBase),
                   kv::Published("Color", &TLayoutBase::GetColor, &TLayoutBase::SetColor),
                   kv::Published("Enabled", &TLayoutBase::GetEnabled, &TLayoutBase::SetEnabled))
KV_IMPLEMENT_CLASS(TBackgroundLayout, TLayoutBase, KV_FACTORY(TBackgroundLayout))
KV_IMPLEMENT_CLASS(TFrameLayout, TLayoutBase, KV_FACTORY(TFrameLayout),
                   kv::Published("FrameStyle", &TFrameLayout::GetFrameStyle, &TFrameLayout::SetFrameStyle))
KV_IMPLEMENT_CLASS(TLegendLayout, TLayoutBase, KV_FACTORY(TLegendLayout),
                   kv::PublishedReadOnly("BackgroundLayout", &TLegendLayout::GetBackgroundLayout),
                   kv::Published("Columns", &TLegendLayout::GetColumns, &TLegendLayout::SetColumns),
                   kv::PublishedReadOnly("FrameLayout", &TLegendLayout::GetFrameLayout),
                   kv::Published("Placement", &TLegendLayout::GetPlacement, &TLegendLayout::SetPlacement),
                   kv::Published("ShowID", &TLegendLayout::GetShowID, &TLegendLayout::SetShowID),
                   kv::Published("ShowText", &TLegendLayout::GetShowText, &TLegendLayout::SetShowText))
KV_IMPLEMENT_CLASS(TSectionLayout, TBaseObject, KV_FACTORY(TSectionLayout),
                   // The name stands after the layout's colours, frames and legend fonts.
                   kv::Published("Text", &TSectionLayout::GetText, &TSectionLayout::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 50).ColumnAt(19),
                   kv::PublishedReadOnly("BackgroundLayout", &TSectionLayout::GetBackgroundLayout),
                   kv::PublishedReadOnly("FrameLayout", &TSectionLayout::GetFrameLayout),
                   kv::PublishedReadOnly("LegendLayout", &TSectionLayout::GetLegendLayout))
KV_IMPLEMENT_CLASS(TSectionLayoutList, TBaseList, KV_FACTORY(TSectionLayoutList))

// --- Parts ---------------------------------------------------------------------------------------

void TLayoutBase::load() const
{
    // A part created on its own has no layout yet and simply answers from its own fields.
    if (m_layout)
        m_layout->Init();
}

void TLayoutBase::changed()
{
    // One changed part value calls Update on the whole layout, as the parts have no write of their
    // own.
    if (m_layout)
        m_layout->Update();
}

// Defined in this source file, so only code here can instantiate it; a subclass in another source
// file could not link against it for a new type.
template <typename T> void TLayoutBase::setValue(T &Field, const T &Value)
{
    // Loading must come before the comparison. If the store holds 3 columns and the field still
    // has its initial 0, SetColumns(0) would otherwise compare 0 with 0 and skip the write.
    load();
    if (assignChanged(Field, Value))
        changed();
}

TColor TLayoutBase::GetColor() const { load(); return m_color; }
void TLayoutBase::SetColor(TColor Value) { setValue(m_color, Value); }
bool TLayoutBase::GetEnabled() const { load(); return m_enabled; }
void TLayoutBase::SetEnabled(bool Value) { setValue(m_enabled, Value); }

// A frame starts with colour 0, whereas the background and the legend keep the base default
// 0xFFFFFF.
TFrameLayout::TFrameLayout(TSectionLayout *Layout) : TLayoutBase(Layout, 0) {}

TSectionFrameStyle TFrameLayout::GetFrameStyle() const { load(); return m_frameStyle; }
void TFrameLayout::SetFrameStyle(TSectionFrameStyle Value) { setValue(m_frameStyle, Value); }

// The legend hands Layout on to its own background and frame, so a change in either of them
// reaches the same section layout directly, not by way of the legend.
TLegendLayout::TLegendLayout(TSectionLayout *Layout)
    : TLayoutBase(Layout), m_background(std::make_unique<TBackgroundLayout>(Layout)),
      m_frame(std::make_unique<TFrameLayout>(Layout))
{
}

TLegendLayout::~TLegendLayout() = default;

// Carries the nested parts along, which would otherwise keep loading and updating the former
// layout. The base method is not virtual, so this version runs only when called through a
// TLegendLayout.
void TLegendLayout::SetSectionLayout(TSectionLayout *Value)
{
    TLayoutBase::SetSectionLayout(Value);
    m_background->SetSectionLayout(Value);
    m_frame->SetSectionLayout(Value);
}

TBackgroundLayout *TLegendLayout::GetBackgroundLayout() const { load(); return m_background.get(); }
TFrameLayout *TLegendLayout::GetFrameLayout() const { load(); return m_frame.get(); }

void TLegendLayout::SetBackgroundLayout(std::unique_ptr<TBackgroundLayout> Value)
{
    load();
    // A null Value leaves the legend with its current background, so m_background is never empty
    // and the getters need no check.
    if (!Value || Value.get() == m_background.get())
        return;
    // The new part joins the layout while Value still owns it; after the move Value is empty and
    // could not be dereferenced.
    Value->SetSectionLayout(GetSectionLayout());
    m_background = std::move(Value);
    changed();
}

void TLegendLayout::SetFrameLayout(std::unique_ptr<TFrameLayout> Value)
{
    load();
    if (!Value || Value.get() == m_frame.get())
        return;
    Value->SetSectionLayout(GetSectionLayout());
    // Frees the former frame, so pointers obtained earlier from GetFrameLayout end here.
    m_frame = std::move(Value);
    changed();
}

int TLegendLayout::GetColumns() const { load(); return m_columns; }
void TLegendLayout::SetColumns(int Value) { setValue(m_columns, Value); }
const TFontValue &TLegendLayout::GetFont() const { load(); return m_font; }
// Fonts go through setValue like the numbers, so setting an equal font causes no write.
void TLegendLayout::SetFont(const TFontValue &Value) { setValue(m_font, Value); }
const TFontValue &TLegendLayout::GetHeaderFont() const { load(); return m_headerFont; }
void TLegendLayout::SetHeaderFont(const TFontValue &Value) { setValue(m_headerFont, Value); }
TPlacement TLegendLayout::GetPlacement() const { load(); return m_placement; }
void TLegendLayout::SetPlacement(TPlacement Value) { setValue(m_placement, Value); }
bool TLegendLayout::GetShowID() const { load(); return m_showID; }
void TLegendLayout::SetShowID(bool Value) { setValue(m_showID, Value); }
bool TLegendLayout::GetShowText() const { load(); return m_showText; }
void TLegendLayout::SetShowText(bool Value) { setValue(m_showText, Value); }

// --- TSectionLayout ------------------------------------------------------------------------------

TSectionLayout::TSectionLayout(TBaseObject *AOwner, std::int32_t AOID)
    : TBaseObject(AOwner, AOID), m_background(std::make_unique<TBackgroundLayout>(this)),
      m_frame(std::make_unique<TFrameLayout>(this)), m_legend(std::make_unique<TLegendLayout>(this))
{
}

// The parts are freed with their back pointers still set, which works because their destructors do
// not touch the layout.
TSectionLayout::~TSectionLayout() = default;

TBackgroundLayout *TSectionLayout::GetBackgroundLayout() const { return m_background.get(); }
TFrameLayout *TSectionLayout::GetFrameLayout() const { EnsureInit(); return m_frame.get(); }
TLegendLayout *TSectionLayout::GetLegendLayout() const { EnsureInit(); return m_legend.get(); }

void TSectionLayout::SetBackgroundLayout(std::unique_ptr<TBackgroundLayout> Value)
{
    Init();
    if (!Value || Value.get() == m_background.get())
        return;
    // The part may come from another layout or from none; from here on its getters load this one.
    Value->SetSectionLayout(this);
    m_background = std::move(Value);
    Update();
}

void TSectionLayout::SetFrameLayout(std::unique_ptr<TFrameLayout> Value)
{
    Init();
    if (!Value || Value.get() == m_frame.get())
        return;
    Value->SetSectionLayout(this);
    m_frame = std::move(Value);
    Update();
}

void TSectionLayout::SetLegendLayout(std::unique_ptr<TLegendLayout> Value)
{
    Init();
    if (!Value || Value.get() == m_legend.get())
        return;
    // Called on a TLegendLayout, so the legend's nested background and frame change their layout
    // too.
    Value->SetSectionLayout(this);
    m_legend = std::move(Value);
    Update();
}

void TSectionLayoutList::DoInit()
{
    TBaseList::DoInit();
    // The test is for emptiness, not for the name: a list that already holds one layout called "A"
    // is left as it is. It follows the base call, so that stored layouts count.
    if (!RawItems().empty())
        return;
    // The cast relies on this list's Add creating a TSectionLayout.
    auto *layout = static_cast<TSectionLayout *>(Add());
    layout->SetText(ResourceString("[Standard]"));
}

} // namespace kv
