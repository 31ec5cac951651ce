// Ranges as formatting brushes over a section, and the selection that reports to its grid.
#include "app/components/grid/XLRanges.h"

namespace kv {

namespace {
// The attribute bits of AssignProp's font mask that differ between two fonts.
int FontDifference(const TXLFont &a, const TXLFont &b)
{
    // Bits 0 to 3 mirror the style bits and the next four stand for name, height, colour and
    // charset. Fonts differing in style bit 1 and in height give 0x02 | 0x20 = 0x22.
    int mask = 0;
    for (int bit = 0; bit < 4; ++bit)
        if ((a.Style ^ b.Style) & (1 << bit))
            mask |= 1 << bit;
    if (a.Name != b.Name) mask |= 0x10;
    if (a.Height != b.Height) mask |= 0x20;
    if (a.Color != b.Color) mask |= 0x40;
    if (a.Charset != b.Charset) mask |= 0x80;
    return mask;
}
} // namespace

// Visits positions row by row. f may create or replace the cell at its position, as NotifyChanged
// does, so positions inside a union have to be left out.
template <typename F>
void TXLProRange::ForEachPosition(F f)
{
    for (int y = m_rect.Top; y < m_rect.Bottom; ++y)
        for (int x = m_rect.Left; x < m_rect.Right; ++x)
            if (!m_section->FindUnionAt({x, y}, false))
                f(x, y);
}

// Takes the starting values from the top-left cell, else the section's base style, else the
// defaults of class 0 and an empty font. The raw setters are used so that binding does not format
// the cells.
void TXLProRange::Bind(TXLSection *section, const TXLRect &rect)
{
    m_section = section;
    m_rect = rect;
    const TXLPersistent *source = nullptr;
    if (section) {
        source = section->FindCell(rect.Left, rect.Top);
        if (!source)
            source = section->BaseStyle();
    }
    m_class = source ? source->ValueClass() : XLManager().ClassAt(0);
    SetPropsRaw(TXLProps());
    const TXLFont font = source ? source->Font() : TXLFont();
    SetOwnFont(font);
    // The baseline for NotifyChanged: only attributes that later differ from this font are pushed
    // to the cells.
    m_applied = font;
    SetOwnControl(source ? source->Editor() : 0, source ? source->Format() : QString());
    MarkTextStale();
}

// m_class and the control group are set before the change is announced, because NotifyChanged
// reads both. Detail 1 has bit 0 set, which makes it convert the cells. The format becomes the
// class's first one, or empty if it has none.
void TXLProRange::SetValueClass(const TXLCellClass *valueClass)
{
    m_class = valueClass;
    const QStringList *formats = XLManager().Formats(valueClass);
    SetOwnControl(0, formats && !formats->isEmpty() ? formats->first() : QString());
    GroupChanged(TXLProp::prControl, 1);
}

// Looks the cell up without creating it, so reading an empty position gives an invalid QVariant
// and leaves the section as it was.
QVariant TXLProRange::GetValue() const
{
    const TXLCell *cell = Usable() ? m_section->FindCell(m_rect.Left, m_rect.Top) : nullptr;
    return cell ? cell->GetValue() : QVariant();
}

void TXLProRange::SetValue(const QVariant &value)
{
    if (!Usable())
        return;
    m_section->GetCell(m_rect.Left, m_rect.Top, true)->SetValue(value);
    MarkTextStale();
    Changed();
}

QString TXLProRange::GetText() const
{
    const TXLCell *cell = Usable() ? m_section->FindCell(m_rect.Left, m_rect.Top) : nullptr;
    return cell ? cell->DisplayText() : QString();
}

TXLStyle *TXLProRange::Style() const
{
    const TXLCell *cell = Usable() ? m_section->FindCell(m_rect.Left, m_rect.Top) : nullptr;
    return cell ? cell->Style() : nullptr;
}

void TXLProRange::SetStyle(TXLStyle *style)
{
    if (!Usable())
        return;
    m_section->GetCell(m_rect.Left, m_rect.Top, true)->SetStyle(style);
    Changed();
}

// Indexes 0 to 7 are border sides, higher ones the other lists. A side whose border varies along
// the range reads as 0, the same as no border, so Sides leaves it out.
std::int32_t TXLProRange::GetStored(int index) const
{
    if (!Usable())
        return 0;
    if (index < 8) {
        bool uniform = true;
        const std::int32_t v = m_section->GetBorder(m_rect, TXLSide(index), uniform);
        return uniform ? v : 0;
    }
    return m_section->ListValue(index, m_rect.Left, m_rect.Top);
}

void TXLProRange::PutStored(int index, std::int32_t value)
{
    // A range never pushes inherited values into the lists.
    if (Inheriting() || !Usable())
        return;
    m_section->Sheet()->InvalidateRect(m_section->Sector(), m_rect, true);
    if (index < 8)
        m_section->SetBorder(m_rect, TXLSide(index), value);
    else
        m_section->SetListValue(index, m_rect, value);
    // Runs after the write, as the new values may have touched only part of a union that reaches
    // into the range.
    m_section->UnifyUnions(m_rect);
    if (index < 8)
        m_section->Sheet()->NotifyViews([&](IXLSheetUser *v) { v->SectorChanged(m_section->Sector(), m_rect); });
}

TXLSides TXLProRange::Sides() const
{
    TXLSides sides;
    for (int i = 0; i < 8; ++i)
        if (GetStored(i) != 0)
            sides.Include(TXLSide(i));
    return sides;
}

// Pushes a changed group into the cells. Font and control values live in the cells, so GetCell
// creates missing ones here, whereas borders and other list values were already stored by
// PutStored.
void TXLProRange::NotifyChanged(TXLProp group, int detail)
{
    if (Inheriting() || !Usable())
        return;
    TXLSheet *sheet = m_section->Sheet();
    sheet->InvalidateRect(m_section->Sector(), m_rect);
    switch (group) {
    case TXLProp::prFont: {
        // Only changed attributes are assigned, so cells with differing fonts keep the rest. If
        // just the colour was changed, the mask is 0x40 and each cell retains its own name, height
        // and style.
        const int mask = FontDifference(m_applied, Font());
        if (mask != 0)
            ForEachPosition([&](int x, int y) {
                m_section->GetCell(x, y, true)->AssignProp(*this, TXLProp::prFont, mask);
            });
        // Moves the baseline forward only after the cells were updated; doing it earlier would
        // make the mask 0.
        m_applied = Font();
        break;
    }
    case TXLProp::prControl:
        // Conversion comes first so that the control values land in the cells of the new class. A
        // detail of 0 counts as the whole group and converts too.
        if (detail == 0 || (detail & 1))
            ForEachPosition([&](int x, int y) { m_section->PutCell(x, y, m_class); });
        ForEachPosition([&](int x, int y) {
            m_section->GetCell(x, y, true)->AssignProp(*this, TXLProp::prControl, detail);
        });
        MarkTextStale();
        break;
    case TXLProp::prHint:
        // Uses FindCell because positions without a cell have no hint to clear, and creating cells
        // for that would be pointless.
        ForEachPosition([&](int x, int y) {
            if (TXLCell *cell = m_section->FindCell(x, y))
                cell->SetHint(QString());
        });
        break;
    default:
        break; // list-held groups were written by PutStored
    }
    sheet->SetModified(true);
    Changed();
}

bool TXLProRange::Merge()
{
    if (!Usable() || (m_rect.Width() == 1 && m_rect.Height() == 1))
        return false;
    // Only an exact match counts as already merged. A union that is smaller or larger than the
    // range still goes on to Merge.
    const TXLUnion *u = m_section->FindUnionAt({m_rect.Left, m_rect.Top}, true);
    if (u && u->Rect() == m_rect)
        return false;
    m_section->Merge(m_rect);
    Changed();
    return true;
}

void TXLProRange::MergeRows()
{
    if (!Usable())
        return;
    // Each rectangle is one row high: for columns 1 to 3 and rows 2 to 3, held as {1, 2, 4, 4},
    // the calls get {1, 2, 4, 3} and {1, 3, 4, 4}.
    for (int y = m_rect.Top; y < m_rect.Bottom; ++y)
        m_section->Merge({m_rect.Left, y, m_rect.Right, y + 1});
    Changed();
}

void TXLProRange::ClearCells()
{
    if (!Usable())
        return;
    m_section->ClearCells(m_rect);
    m_section->Sheet()->InvalidateRect(m_section->Sector(), m_rect);
    m_section->Sheet()->SetModified(true);
    // The top-left cell may be gone now, so the cached text must be dropped before the grid is
    // told.
    MarkTextStale();
    Changed();
}

// Passes on only the sector, not the rectangle. Without a grid or a bound section the change goes
// unreported.
void TXLSelection::Changed()
{
    if (m_grid && Section())
        m_grid->SelectionChanged(Section()->Sector());
}

} // namespace kv
