// Formatting properties, their inheritance and the style objects.
#include "app/components/grid/XLGrids.h"
#include "platform/rtl/ScopeGuard.h"

#include <algorithm>

namespace kv {

// The mask clears bits 29 and 30, which hold the width in an encoded border, so a border value can
// be decoded as a plain colour too. Zero is reserved for "not set".
TColor DecodeColor(std::int32_t stored)
{
    return stored == 0 ? clNone : TColor(std::uint32_t(stored) & 0x9FFFFFFFu);
}

// The width goes into bits 29 and 30 and is capped at 3, the most two bits can hold: width 5 is
// stored as 3. A real border has a width of at least 1, so its code is never 0, even for colour 0
// (width 1 gives 0x20000000).
std::int32_t EncodeBorder(int width, TColor color)
{
    if (width <= 0 || color == clNone)
        return 0;
    return std::int32_t((std::uint32_t(color) & 0x9FFFFFFFu) | (std::uint32_t(std::min(width, 3)) << 29));
}

// The reverse of EncodeBorder: 0x400000FF gives width 2 and colour 0xFF. Zero needs its own
// branch, since the mask alone would yield colour 0 instead of clNone.
void DecodeBorder(std::int32_t value, int &width, TColor &color)
{
    if (value == 0) {
        width = 0;
        color = clNone;
        return;
    }
    width = int((std::uint32_t(value) >> 29) & 3u);
    color = TColor(std::uint32_t(value) & 0x9FFFFFFFu);
}

QFont TXLFont::ToQFont() const
{
    QFont font(Name);
    // The sign of Height makes no difference: -12 and 12 both give 12 pixels. Zero leaves the size
    // at Qt's default, because setPixelSize does not accept 0.
    if (Height < 0)
        font.setPixelSize(-Height);
    else if (Height > 0)
        font.setPixelSize(Height);
    font.setBold(Style & 1);
    font.setItalic(Style & 2);
    font.setUnderline(Style & 4);
    font.setStrikeOut(Style & 8);
    return font;
}

std::int32_t TXLLayout::Encode() const
{
    // Indent fills the low 16 bits, followed by four bits for each enumeration; indent 3 with
    // values 1, 2 and 1 gives 0x01210003. The mask keeps a negative indent from spilling into the
    // alignment bits.
    return std::int32_t((std::uint32_t(Indent) & 0xFFFFu) | std::uint32_t(HorzAlign) << 16 |
                        std::uint32_t(VertAlign) << 20 | std::uint32_t(WrapMode) << 24);
}

TXLLayout TXLLayout::Decode(std::int32_t value)
{
    const auto u = std::uint32_t(value);
    // Four bits can hold up to 15, while the largest value accepted is 2, so larger stored numbers
    // are read as 2.
    auto clampEnum = [](std::uint32_t v) { return int(std::min<std::uint32_t>(v, 2)); };
    TXLLayout l;
    // The cast through int16_t restores the sign: 0xFFFF is read back as -1.
    l.Indent = int(std::int16_t(u & 0xFFFFu));
    l.HorzAlign = THorzAlign(clampEnum((u >> 16) & 0xF));
    l.VertAlign = TVertAlign(clampEnum((u >> 20) & 0xF));
    l.WrapMode = TWrapMode(clampEnum((u >> 24) & 0xF));
    return l;
}

// --- TXLPersistent --------------------------------------------------------------------------------

void TXLPersistent::SetProps(TXLProps props)
{
    // The exclusive or leaves just the groups that were added or removed.
    const TXLProps changed = TXLProps::FromBits(props.Bits() ^ m_props.Bits());
    m_props = props;
    if (!changed.Empty())
        PropsReplaced();
    // A group that has left the set takes its owner's value again. InheritProp raises
    // m_inheriting, so GroupChanged does not put the group straight back into the set stored
    // above.
    for (int g = 0; g < 10; ++g)
        if (changed.Contains(TXLProp(g)) && !props.Contains(TXLProp(g)))
            InheritProp(TXLProp(g), 0);
}

void TXLPersistent::GroupChanged(TXLProp group, int detail)
{
    // A direct change makes the group the object's own. A value copied down from an owner must
    // not, or the object would stop following that owner.
    if (!m_inheriting)
        m_props.Include(group);
    NotifyChanged(group, detail);
}

void TXLPersistent::SetLayout(const TXLLayout &layout)
{
    // Unlike the setters of single fields, this one stores and notifies even when the layout is
    // unchanged.
    PutStored(kLayoutValue, layout.Encode());
    GroupChanged(TXLProp::prLayout, 0);
}

void TXLPersistent::SetHorzAlign(THorzAlign value)
{
    TXLLayout l = GetLayout();
    // An equal value normally returns early, so the group is not marked as own. When
    // CarriesValueClass() holds, the value is stored and announced regardless; the setters below
    // follow the same rule.
    if (l.HorzAlign == value && !CarriesValueClass())
        return;
    l.HorzAlign = value;
    PutStored(kLayoutValue, l.Encode());
    // The details 1, 2, 4 and 8 used by the layout setters are the mask bits AssignProp reads, so
    // a style can pass on one field and leave the others in its cells alone.
    GroupChanged(TXLProp::prLayout, 1);
}

void TXLPersistent::SetVertAlign(TVertAlign value)
{
    TXLLayout l = GetLayout();
    if (l.VertAlign == value && !CarriesValueClass())
        return;
    l.VertAlign = value;
    PutStored(kLayoutValue, l.Encode());
    GroupChanged(TXLProp::prLayout, 2);
}

void TXLPersistent::SetIndent(int value)
{
    TXLLayout l = GetLayout();
    if (l.Indent == value && !CarriesValueClass())
        return;
    l.Indent = value;
    PutStored(kLayoutValue, l.Encode());
    GroupChanged(TXLProp::prLayout, 4);
}

void TXLPersistent::SetWrapMode(TWrapMode value)
{
    TXLLayout l = GetLayout();
    if (l.WrapMode == value && !CarriesValueClass())
        return;
    l.WrapMode = value;
    PutStored(kLayoutValue, l.Encode());
    GroupChanged(TXLProp::prLayout, 8);
}

void TXLPersistent::SetColor(TColor value)
{
    if (GetStored(kColorValue) == value && !CarriesValueClass())
        return;
    PutStored(kColorValue, value);
    GroupChanged(TXLProp::prColor, 0);
}

void TXLPersistent::SetFrame(TXLFrame value)
{
    if (Frame() == value && !CarriesValueClass())
        return;
    PutStored(kFrameValue, std::int32_t(value));
    GroupChanged(TXLProp::prFrame, 0);
}

void TXLPersistent::SetStyles(TXLCellStyles value)
{
    if (Styles() == value && !CarriesValueClass())
        return;
    PutStored(kStylesValue, std::int32_t(value.Bits()));
    GroupChanged(TXLProp::prStyles, 0);
}

TXLSides TXLPersistent::Sides() const
{
    // Stored values 0 to 7 are the border sides, where nonzero means the side is drawn.
    TXLSides sides;
    for (int i = 0; i < 8; ++i)
        if (GetStored(i) != 0)
            sides.Include(TXLSide(i));
    return sides;
}

void TXLPersistent::SetSides(TXLSides sides)
{
    const TXLSides old = Sides();
    for (int i = 0; i < 8; ++i) {
        const bool want = sides.Contains(TXLSide(i));
        // Only sides that change are written, so a side that stays on keeps its width and colour.
        // A side turned on starts as a black line of width 1.
        if (want != old.Contains(TXLSide(i)))
            PutStored(i, want ? EncodeBorder(1, clBlack) : 0);
    }
    GroupChanged(TXLProp::prBorder, 0);
}

const TXLFont &TXLPersistent::InheritedFont() const
{
    if (OwnsFont())
        return m_font;
    // When the search ends at this object or finds no owner, its own m_font is the answer; this
    // also prevents endless recursion.
    const TXLPersistent *owner = FindPropOwner(TXLProp::prFont);
    return owner && owner != this ? owner->Font() : m_font;
}

void TXLPersistent::SetFont(const TXLFont &font)
{
    // The test on m_props matters: setting a font equal to the current one still has to record the
    // group as the object's own.
    if (OwnsFont() && m_font == font && m_props.Contains(TXLProp::prFont))
        return;
    m_font = font;
    GroupChanged(TXLProp::prFont, 0);
}

int TXLPersistent::Editor() const
{
    if (OwnsControl())
        return m_editor;
    const TXLPersistent *owner = FindPropOwner(TXLProp::prControl);
    // An editor index has meaning only within one value class, so the index of an owner with
    // another class is ignored in favour of the local one.
    if (owner && owner != this && owner->ValueClass() == ValueClass())
        return owner->Editor();
    return m_editor;
}

void TXLPersistent::SetEditor(int value)
{
    // An index out of range falls back to editor 0 without an error, whereas SetEditorClass throws
    // for a class that is not registered.
    if (value < 0 || value >= XLManager().EditorCount(ValueClass()))
        value = 0;
    if (value == Editor() && m_props.Contains(TXLProp::prControl))
        return;
    m_editor = value;
    if (!OwnsControl()) // take the inherited format along, the group becomes the object's own
        m_format = Format();
    GroupChanged(TXLProp::prControl, 2);
}

const TXLEditorClass *TXLPersistent::GetEditorClass() const
{
    return XLManager().EditorClass(ValueClass(), Editor());
}

void TXLPersistent::SetEditorClass(const TXLEditorClass *editorClass)
{
    const int index = XLManager().IndexOfEditor(ValueClass(), editorClass);
    if (index < 0)
        throw EXLGridError(QStringLiteral("Unregistered cell editor!"));
    SetEditor(index);
}

QString TXLPersistent::Format() const
{
    if (OwnsControl())
        return m_format;
    const TXLPersistent *owner = FindPropOwner(TXLProp::prControl);
    if (owner && owner != this && owner->ValueClass() == ValueClass())
        return owner->Format();
    return m_format;
}

void TXLPersistent::SetFormat(const QString &value)
{
    if (value == Format() && m_props.Contains(TXLProp::prControl))
        return;
    // Editor and format form one group, so the editor in effect is copied before GroupChanged
    // makes the group the object's own; otherwise a stale m_editor would take over.
    if (!OwnsControl())
        m_editor = Editor();
    m_format = value;
    GroupChanged(TXLProp::prControl, 4);
}

QString TXLPersistent::DisplayFormat() const
{
    // Only the part before the first bar is for display: "0.00|0" gives "0.00", and a format
    // without a bar is returned whole.
    const QString f = Format();
    const qsizetype bar = f.indexOf(QLatin1Char('|'));
    return bar < 0 ? f : f.left(bar);
}

// By default an object owns all its groups, which makes InheritProp do nothing unless a subclass
// names another owner.
const TXLPersistent *TXLPersistent::FindPropOwner(TXLProp) const
{
    return this;
}

// Mask 0 copies the whole group; otherwise each bit picks one field. Values are read through the
// source's getters, so what the source itself inherits is copied as well.
void TXLPersistent::AssignProp(const TXLPersistent &source, TXLProp group, int mask)
{
    switch (group) {
    case TXLProp::prControl:
        // With different value classes neither index nor format would fit, so the group is left
        // untouched and no change is announced.
        if (source.ValueClass() == ValueClass()) {
            if (mask == 0 || (mask & 2))
                m_editor = source.Editor();
            if (mask == 0 || (mask & 4))
                m_format = source.Format();
            GroupChanged(group, mask);
        }
        break;
    case TXLProp::prLayout: {
        const TXLLayout s = source.GetLayout();
        TXLLayout l = GetLayout();
        if (mask == 0 || (mask & 1)) l.HorzAlign = s.HorzAlign;
        if (mask == 0 || (mask & 2)) l.VertAlign = s.VertAlign;
        if (mask == 0 || (mask & 4)) l.Indent = s.Indent;
        if (mask == 0 || (mask & 8)) l.WrapMode = s.WrapMode;
        PutStored(kLayoutValue, l.Encode());
        GroupChanged(group, mask);
        break;
    }
    case TXLProp::prColor:
        PutStored(kColorValue, source.GetStored(kColorValue));
        GroupChanged(group, 0);
        break;
    case TXLProp::prFont: {
        const TXLFont &s = source.Font();
        TXLFont f = Font();
        if (mask == 0) {
            f = s;
        } else {
            // Each style bit is taken over separately. With own style 5, source style 2 and mask
            // 3, bits 0 and 1 come from the source and bit 2 stays, giving 6.
            for (int bit = 0; bit < 4; ++bit)
                if (mask & (1 << bit))
                    f.Style = (f.Style & ~(1 << bit)) | (s.Style & (1 << bit));
            if (mask & 0x10) f.Name = s.Name;
            if (mask & 0x20) f.Height = s.Height;
            if (mask & 0x40) f.Color = s.Color;
            if (mask & 0x80) f.Charset = s.Charset;
        }
        m_font = f;
        GroupChanged(group, mask);
        break;
    }
    case TXLProp::prBorder:
        // Borders are copied only from style objects, and only the sides the source has; sides
        // missing there keep their value here.
        if (dynamic_cast<const TXLProStyle *>(&source)) {
            const TXLSides sides = source.TXLPersistent::Sides();
            for (int i = 0; i < 8; ++i)
                if (sides.Contains(TXLSide(i)))
                    PutStored(i, source.GetStored(i));
            GroupChanged(group, 0);
        }
        break;
    case TXLProp::prFrame:
        PutStored(kFrameValue, source.GetStored(kFrameValue));
        GroupChanged(group, 0);
        break;
    case TXLProp::prStyles:
        PutStored(kStylesValue, source.GetStored(kStylesValue));
        GroupChanged(group, 0);
        break;
    default:
        break;
    }
}

void TXLPersistent::InheritProp(TXLProp group, int mask)
{
    const TXLPersistent *owner = FindPropOwner(group);
    if (!owner || owner == this)
        return;
    // The earlier value is restored rather than false, so a nested call does not end the outer
    // one's inheriting. The scope guard does this on an exception too.
    const bool was = m_inheriting;
    m_inheriting = true;
    const auto restore = OnScopeExit([this, was] { m_inheriting = was; });
    AssignProp(*owner, group, mask);
}

void TXLPersistent::Assign(const TXLPersistent &source)
{
    // The set is emptied first and GroupChanged adds back each group actually copied. A control
    // group refused for its value class therefore stays out of the set.
    m_props = TXLProps();
    for (int g = 0; g < 10; ++g)
        AssignProp(source, TXLProp(g), 0);
}

// --- Styles ---------------------------------------------------------------------------------------

TXLProStyle::TXLProStyle() : m_class(XLManager().ClassAt(0))
{
    SetPropsRaw(kAllGroups);
    // The first registered format of the class is the default; with none registered, the format is
    // an empty string.
    const QStringList *formats = XLManager().Formats(m_class);
    SetOwnControl(0, formats && !formats->isEmpty() ? formats->first() : QString());
}

void TXLProStyle::SetValueClass(const TXLCellClass *valueClass)
{
    m_class = valueClass;
    // Editor index and format belong to the old class, so both return to the defaults of the new
    // one.
    const QStringList *formats = XLManager().Formats(m_class);
    SetOwnControl(0, formats && !formats->isEmpty() ? formats->first() : QString());
    GroupChanged(TXLProp::prControl, 1);
}

void TXLProStyle::PutStored(int index, std::int32_t value)
{
    m_values[size_t(index)] = value;
}

void TXLProStyle::AssignProp(const TXLPersistent &source, TXLProp group, int mask)
{
    // The base method skips a control group of another class, so the class is switched first. That
    // resets editor and format, which the base call then copies as the mask asks.
    if (group == TXLProp::prControl && (mask == 0 || (mask & 1)) && source.ValueClass() != m_class)
        SetValueClass(source.ValueClass());
    TXLPersistent::AssignProp(source, group, mask);
}

TXLBaseStyle::TXLBaseStyle(TXLSheet *sheet, bool client)
    : m_sheet(sheet), m_client(client), m_linesColor(client ? clBtnFace : clBlack)
{
    // The defaults are written straight into m_values, so no notification goes out during
    // construction.
    m_values[kColorValue] = client ? clWindow : clBtnFace;
    m_values[kFrameValue] = std::int32_t(client ? TXLFrame::frNone : TXLFrame::frFlatUp);
    TXLLayout l;
    l.WrapMode = client ? TWrapMode::wmWrapWords : TWrapMode::wmClip;
    l.VertAlign = client ? TVertAlign::vaBottom : TVertAlign::vaCenter;
    l.HorzAlign = client ? THorzAlign::haLeft : THorzAlign::haCenter;
    m_values[kLayoutValue] = l.Encode();
}

void TXLBaseStyle::SetErrorColor(TColor value)
{
    m_errorColor = value;
    NotifyChanged(TXLProp::prColor, 0);
}

void TXLBaseStyle::SetLinesColor(TColor value)
{
    m_linesColor = value;
    NotifyChanged(TXLProp::prColor, 0);
}

void TXLBaseStyle::NotifyChanged(TXLProp, int)
{
    if (!m_sheet)
        return;
    for (int s = 0; s < 4; ++s) {
        // The client style serves only the client sector, and the other base style serves the
        // three title sectors.
        if ((TXLSector(s) == TXLSector::sClient) != m_client)
            continue;
        TXLSection *section = m_sheet->Section(TXLSector(s));
        section->ApplyBaseDefaults();
        m_sheet->InvalidateSector(TXLSector(s));
    }
    m_sheet->SetModified(true);
}

void TXLStyle::SetAlias(const QString &alias)
{
    if (m_styler) {
        // The check comes before the assignment, so a refused alias leaves the old one in place.
        // Giving a style its own alias again is allowed, and aliases differing only in case count
        // as different.
        const TXLStyle *other = m_styler->Find(alias);
        if (other && other != this)
            throw EXLGridError(QStringLiteral("Style named ") + alias + QStringLiteral(" already exists!"));
    }
    m_alias = alias;
    if (m_styler)
        m_styler->Changed();
}

void TXLStyle::NotifyChanged(TXLProp group, int detail)
{
    if (!m_styler)
        return;
    // Cells using this style copy the changed group again unless they own it. The detail serves as
    // the copy mask, so a new indent does not disturb a cell's alignment.
    for (TXLSheet *sheet : m_styler->Sheets())
        sheet->ForEachStored([&](TXLCell *cell) {
            if (cell->Style() == this && !cell->Props().Contains(group))
                cell->InheritProp(group, detail);
        });
    m_styler->Changed();
}

namespace {
// Live stylers in the order they were made, for references by component name.
std::vector<TXLStyler *> &LiveStylers()
{
    static std::vector<TXLStyler *> stylers;
    return stylers;
}
} // namespace

TXLStyler::TXLStyler()
{
    LiveStylers().push_back(this);
}

TXLStyler *TXLStyler::FindByName(const QString &name)
{
    const auto &live = LiveStylers();
    // The search runs backwards, so among stylers of equal name the newest wins. Unnamed stylers
    // are never found, not even by an empty name.
    for (auto it = live.rbegin(); it != live.rend(); ++it)
        if (!(*it)->m_name.isEmpty() && (*it)->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return *it;
    return nullptr;
}

TXLStyler::~TXLStyler()
{
    auto &live = LiveStylers();
    live.erase(std::find(live.begin(), live.end(), this));
    // SetStyler(nullptr) has to take the sheet out of m_sheets, or this loop would not end. The
    // sheets let go before the styles are destroyed, while the pointers to them are still valid.
    while (!m_sheets.empty())
        m_sheets.back()->SetStyler(nullptr);
    m_styles.clear();
}

TXLStyle *TXLStyler::Style(int index) const
{
    return index >= 0 && index < Count() ? m_styles[size_t(index)].get() : nullptr;
}

int TXLStyler::IndexOf(const TXLStyle *style) const
{
    for (size_t i = 0; i < m_styles.size(); ++i)
        if (m_styles[i].get() == style)
            return int(i);
    return -1;
}

TXLStyle *TXLStyler::Find(const QString &alias) const
{
    for (const auto &s : m_styles)
        if (s->Alias() == alias)
            return s.get();
    return nullptr;
}

TXLStyle *TXLStyler::Add(const QString &alias)
{
    auto style = std::make_unique<TXLStyle>(this);
    // The alias is set before the style joins the list. If it is already taken, the exception
    // destroys the new style and the list stays as it was.
    style->SetAlias(alias);
    m_styles.push_back(std::move(style));
    Changed();
    return m_styles.back().get();
}

void TXLStyler::Delete(int index)
{
    TXLStyle *style = Style(index);
    if (!style)
        return;
    // Cells drop their pointers first, because the erase below destroys the style.
    for (TXLSheet *sheet : m_sheets)
        sheet->ForEachStored([&](TXLCell *cell) {
            if (cell->Style() == style)
                cell->SetStyle(nullptr);
        });
    m_styles.erase(m_styles.begin() + index);
    Changed();
}

void TXLStyler::SetModified(bool value)
{
    // OnModified reports only a real flip of the flag, whereas OnChange fires on each call of
    // Changed.
    if (m_modified == value)
        return;
    m_modified = value;
    if (OnModified)
        OnModified(this);
}

void TXLStyler::Changed()
{
    if (OnChange)
        OnChange(this);
    SetModified(true);
}

} // namespace kv
