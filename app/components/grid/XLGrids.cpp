// Sheet, sections, rows, cells and unions.
#include "app/components/grid/XLGrids.h"

#include "app/components/grid/XLPorts.h"

#include <QFontMetrics>

#include <algorithm>

namespace kv {

namespace {

// Lists 2 … 7 hold the stored values 4, 5, 8, 9, 10, 11.
int ListOfStored(int stored) { return stored < 6 ? stored - 2 : stored - 4; }
// The inverse of ListOfStored: list 3 gives stored value 5, list 4 jumps to 8. The gap is there
// because stored values 0 to 3, 6 and 7 are borders, which live in lists 0 and 1 and go through
// GetBorder and SetBorder.
int StoredOfList(int list) { return list < 4 ? list + 2 : list + 4; }

// The property lists of a section: lines of lists 2 … 7 start at the base style's value.
class TXLPropList : public TListSList {
public:
    // Lists 0 and 1 hold border lines, where a missing item reads as 0, so plain lists do. The
    // others need lines that carry a default.
    TXLPropList(TXLSection *section, int index)
        : TListSList(index < 2 ? TFactory([] { return new TSList; }) : TFactory([] { return new TDefSList; })),
          m_section(section), m_index(index)
    {
    }

protected:
    void ListCreated(TSList *list, int) override
    {
        // The default is taken when a line is first created, so columns not written in it go on
        // reading as the base style's value. ApplyBaseDefaults renews it for lines that already
        // exist.
        if (m_index >= 2)
            static_cast<TDefSList *>(list)->SetDefault(m_section->BaseStyle()->GetStored(StoredOfList(m_index)));
    }

private:
    TXLSection *m_section;
    int m_index;
};

} // namespace

// --- Cells ----------------------------------------------------------------------------------------

TXLCell::~TXLCell()
{
    // The editor must not keep a cell that is gone.
    if (m_editing && Sheet())
        Sheet()->NotifyViews([this](IXLSheetUser *v) { v->EditedCellChanged(this); });
    // The union outlives its master cell and goes on covering the area without one; PutCell links
    // a new cell to it later.
    if (m_union)
        m_union->m_master = nullptr;
    // Hints are keyed by the cell's address. A leftover entry would pass to whatever cell is later
    // allocated at the same address.
    if (m_row && m_row->Section())
        m_row->Section()->m_hints.remove(this);
}

int TXLCell::Row() const { return m_row ? m_row->Index() : -1; }
TXLSection *TXLCell::Section() const { return m_row ? m_row->Section() : nullptr; }
TXLSheet *TXLCell::Sheet() const { return Section() ? Section()->Sheet() : nullptr; }

// The area in section coordinates, with right and bottom exclusive: a lone cell at column 2, row 3
// gives {2, 3, 3, 4}, a master cell gives its whole union.
TXLRect TXLCell::GetRect() const
{
    if (m_union)
        return m_union->Rect();
    return {m_col, Row(), m_col + 1, Row() + 1};
}

TXLPoint TXLCell::SheetPos() const
{
    return Sheet()->ToSheet(Section()->Sector(), {m_col, Row()});
}

// The width is counted in columns, not pixels. SetCellRect clips the new area to the section and
// merges it, or dissolves the union when a single cell is left, so 1 on a one-row cell unmerges
// it.
void TXLCell::SetWidth(int value)
{
    TXLRect r = GetRect();
    r.Right = r.Left + value;
    Section()->SetCellRect(this, r);
}

void TXLCell::SetHeight(int value)
{
    TXLRect r = GetRect();
    r.Bottom = r.Top + value;
    Section()->SetCellRect(this, r);
}

QString TXLCell::Hint() const
{
    return Section() ? Section()->Hint(this) : QString();
}

void TXLCell::SetHint(const QString &value)
{
    // Hint() copes with a cell outside a section, but storing a different hint needs a section to
    // hold it.
    if (value == Hint())
        return;
    Section()->SetHint(this, value);
    if (value.isEmpty()) {
        // The text is already out of the section's map here; taking prHint out of the cell's own
        // groups makes FindPropOwner pass on to the style or the base style again.
        TXLProps p = Props();
        p.Exclude(TXLProp::prHint);
        SetPropsRaw(p);
        NotifyChanged(TXLProp::prHint, 0);
    } else {
        GroupChanged(TXLProp::prHint, 0);
    }
}

// Writes font, colour and alignment as one change, with a single redraw request for the lot. The
// cell must be in a section, since colour and layout are stored in the section's lines and not in
// the cell.
void TXLCell::SetLook(const TXLCellLook &look)
{
    // Starts from the present layout, so only the horizontal alignment is replaced and the rest of
    // the encoded layout is kept.
    TXLLayout layout = GetLayout();
    layout.HorzAlign = look.HorzAlign;
    SetOwnFont(look.Font);
    TXLProps p = Props();
    for (TXLProp group : {TXLProp::prColor, TXLProp::prLayout, TXLProp::prFont})
        p.Include(group);
    SetPropsRaw(p);
    // The lines' write asks the views to redraw the cell's rectangle: the notice below asks no more.
    Section()->SetListValues(GetRect(), {{kColorValue, look.Color}, {kLayoutValue, layout.Encode()}});
    m_invalidated = true;
    // Still needed although the redraw is taken care of: it reloads an open editor, touches the
    // row and marks the sheet modified.
    NotifyChanged(TXLProp::prFont, 0);
}

void TXLCell::SetStyle(TXLStyle *style)
{
    if (style == m_style)
        return;
    // A style is accepted only from the styler the sheet is attached to now, so a cell outside a
    // sheet can take none but null. SetStyler relies on this order: it switches m_styler before it
    // hands out the new styles.
    if (style && (!Sheet() || style->Styler() != Sheet()->Styler()))
        throw EXLGridError(QStringLiteral("Cannot use Style from disconnected Styler!"));
    m_style = style;
    TXLProps p = Props();
    if (!style) {
        // Without its style the cell drops all own formatting.
        p = p * TXLProps{TXLProp::prValue, TXLProp::prHint};
    } else {
        p.Include(TXLProp::prBasedOn);
    }
    SetPropsRaw(p);
    // Groups the cell has of its own keep their values; the others among 1 to 7 are inherited
    // anew. m_style is already replaced, so FindPropOwner answers with the new style by now.
    for (int g = 1; g <= 7; ++g)
        if (!p.Contains(TXLProp(g)))
            InheritProp(TXLProp(g), 0);
    NotifyChanged(TXLProp::prBasedOn, 0);
}

// Names the area in sheet coordinates with inclusive ends: a client union {2, 3, 4, 5} reads
// "Cells [2, 3 : 3, 4]". Title lines show as negative numbers.
QString TXLCell::GetNamePath() const
{
    const TXLRect r = GetRect();
    const TXLPoint tl = Sheet()->ToSheet(Section()->Sector(), {r.Left, r.Top});
    if (r.Width() == 1 && r.Height() == 1)
        return QStringLiteral("Cell [%1, %2]").arg(tl.X).arg(tl.Y);
    return QStringLiteral("Cells [%1, %2 : %3, %4]")
        .arg(tl.X).arg(tl.Y).arg(tl.X + r.Width() - 1).arg(tl.Y + r.Height() - 1);
}

// Indexes 0 to 3, 6 and 7 are borders and are gathered over the whole area; 4, 5 and from 8 on
// come from the property lines at the cell's own position. A border that differs along its edge
// reads as 0, the same as no border.
std::int32_t TXLCell::GetStored(int index) const
{
    const TXLSection *section = Section();
    if (index < 4 || index >= 6) {
        if (index < 8) {
            bool uniform = true;
            const std::int32_t v = section->GetBorder(GetRect(), TXLSide(index), uniform);
            return uniform ? v : 0;
        }
    }
    return section->ListValue(index, m_col, Row());
}

// Writes to the whole area of the cell, so a union's positions stay alike. A border on an outer
// edge is stored once for both neighbours, so the adjoining cell reads the new value too.
void TXLCell::PutStored(int index, std::int32_t value)
{
    TXLSection *section = Section();
    if (index < 4 || index == 6 || index == 7)
        section->SetBorder(GetRect(), TXLSide(index), value);
    else
        section->SetListValue(index, GetRect(), value);
}

TXLSides TXLCell::Sides() const
{
    TXLSides sides;
    for (int i = 0; i < 8; ++i) {
        bool uniform = true;
        const std::int32_t v = i == 4 || i == 5 ? GetStored(i) : Section()->GetBorder(GetRect(), TXLSide(i), uniform);
        // A side counts only when it is set and the same all along; a left edge drawn for two of a
        // union's three rows is not reported.
        if (uniform && v != 0)
            sides.Include(TXLSide(i));
    }
    return sides;
}

// The lookup order is the cell itself, then its style, then the section's base style. A style is
// not asked for prBasedOn, and a cell outside a section may get null.
const TXLPersistent *TXLCell::FindPropOwner(TXLProp group) const
{
    if (Props().Contains(group))
        return this;
    if (m_style && group != TXLProp::prBasedOn)
        return m_style;
    return Section() ? Section()->BaseStyle() : nullptr;
}

// Style, value and hint are copied only when the source is of a kind that has them; otherwise the
// call changes nothing. SetStyle throws if the source's style belongs to another styler.
void TXLCell::AssignProp(const TXLPersistent &source, TXLProp group, int mask)
{
    switch (group) {
    case TXLProp::prBasedOn:
        if (const auto *cell = dynamic_cast<const TXLCell *>(&source))
            SetStyle(cell->Style());
        break;
    case TXLProp::prValue:
        if (const auto *value = dynamic_cast<const TXLValue *>(&source))
            SetValue(value->GetValue());
        break;
    case TXLProp::prHint:
        if (const auto *cell = dynamic_cast<const TXLCell *>(&source))
            SetHint(cell->Hint());
        break;
    default:
        TXLPersistent::AssignProp(source, group, mask);
    }
}

QSize TXLCell::GetContentSize(const QFont &baseFont) const
{
    const QString &text = DisplayText();
    if (text.isEmpty())
        return {0, 0};
    const QFontMetrics fm(Props().Contains(TXLProp::prFont) ? Font().ToQFont() : baseFont);
    // The box is far larger than any usual text and no wrapping is asked for, so the natural size
    // comes back. Text of 40 by 12 pixels with an indent of 3 gives 45 by 14.
    const QRect r = fm.boundingRect(QRect(0, 0, 65535, 65535), Qt::TextExpandTabs, text);
    return {r.width() + Indent() + 2, r.height() + 2};
}

void TXLCell::ValueChanged()
{
    MarkTextStale();
    GroupChanged(TXLProp::prValue, 0);
}

void TXLCell::PropsReplaced()
{
    // A cell can have its properties set before it is put into a row.
    if (m_row)
        m_row->Touch();
}

// The common end of a property change: refreshes the text, asks for a redraw, keeps an open editor
// in step, then tells the sheet. Outside a sheet only the text is marked.
void TXLCell::NotifyChanged(TXLProp group, int)
{
    if (group == TXLProp::prControl || group == TXLProp::prValue)
        MarkTextStale();
    TXLSheet *sheet = Sheet();
    if (!sheet)
        return;
    // Colours and borders are left out because SetListValues and SetBorder already ask for the
    // redraw when they write the lines. For the rest, m_invalidated keeps a run of changes down to
    // one request.
    if (group != TXLProp::prColor && group != TXLProp::prBorder && group != TXLProp::prFrame && !m_invalidated) {
        m_invalidated = true;
        sheet->InvalidateRect(Section()->Sector(), GetRect());
    }
    // The editor was laid out and loaded for the cell as it was.
    if (m_editing && (group == TXLProp::prControl || group == TXLProp::prLayout || group == TXLProp::prFont))
        sheet->NotifyViews([this](IXLSheetUser *v) { v->EditedCellChanged(this); });
    // A value change is reported to the sheet's handler, and only for cells whose styles have
    // csNotify; other changes touch the row instead.
    if (group == TXLProp::prValue) {
        if (sheet->OnCellChanged && Styles().Contains(TXLCellStyle::csNotify))
            sheet->OnCellChanged(sheet, SheetPos());
    } else {
        m_row->Touch(); // a cell in a sheet sits in a row
    }
    sheet->SetModified(true);
}

// The error state only affects how the cell is shown, so it asks for a redraw but does not mark
// the sheet modified.
void TXLCell::SetErrorState(bool value)
{
    if (value == m_error)
        return;
    m_error = value;
    if (TXLSheet *sheet = Sheet())
        sheet->InvalidateRect(Section()->Sector(), GetRect());
}

void TXLRow::Clear()
{
    TObjectSList::Clear();
    // The index is dropped after the cells: a view that is told of an edited cell's end may still
    // ask for its position, which comes from the row.
    m_index = -1;
}

// The counterpart of the cell's destructor. Either side may go first, and each clears the other's
// pointer.
TXLUnion::~TXLUnion()
{
    if (m_master)
        m_master->m_union = nullptr;
}

// --- Sections -------------------------------------------------------------------------------------

TXLSection::TXLSection(TXLSheet *sheet, TXLSector sector)
    : TListSList([] { return new TXLRow(nullptr, -1); }), m_sheet(sheet), m_sector(sector)
{
    for (int i = 0; i < PropertyLists; ++i)
        m_lists[size_t(i)] = std::make_unique<TXLPropList>(this, i);
}

TXLSection::~TXLSection()
{
    // Must run while this class's members are alive: the destructors of cells reach into m_hints,
    // which would be gone by the time the base class cleaned up.
    TXLSection::Clear();
}

// The factory makes rows without a section and with index -1; this is where they get both. Until
// then their cells could find neither section nor sheet.
void TXLSection::ListCreated(TSList *list, int index)
{
    auto *row = static_cast<TXLRow *>(list);
    row->m_section = this;
    row->m_index = index;
}

TXLBaseStyle *TXLSection::BaseStyle() const
{
    // The three title sections share one base style.
    return m_sector == TXLSector::sClient ? &m_sheet->BaseClientStyle() : &m_sheet->BaseTitleStyle();
}

int TXLSection::ColCount() const
{
    return m_sector == TXLSector::sCols || m_sector == TXLSector::sClient ? m_sheet->ColCount() : m_sheet->TitleCols();
}

int TXLSection::RowCount() const
{
    return m_sector == TXLSector::sRows || m_sector == TXLSector::sClient ? m_sheet->RowCount() : m_sheet->TitleRows();
}

void TXLSection::Clear()
{
    // The order matters. Unions go first, clearing the links in cells that still exist; then the
    // rows delete their cells, which take themselves out of m_hints; the map is emptied only after
    // that.
    m_unions.clear();
    TListSList::Clear();
    m_hints.clear();
    for (auto &list : m_lists)
        list->Clear();
}

// Looks at the exact position and does not follow unions, so a position covered by a union gives
// null. GetCell is the one that leads to the master.
TXLCell *TXLSection::FindCell(int col, int row) const
{
    const TXLRow *r = Row(row);
    return r ? r->Cell(col) : nullptr;
}

// Meant for a walk down the rows. Standing at row 10 it asks for the row object and the lines of
// row 20, the storage of rows 18 and 16, the cells of row 14 and the values of row 12. Each level
// reads only what an earlier call fetched; nothing is created or changed.
void TXLSection::PrefetchAhead(int row) const
{
    // Rows between the levels: enough for a level's misses to be served before the next level
    // reads what they fetched.
    constexpr int step = 2;
    const auto rowAt = [this](int index) {
        // An item holds the address of the TSObject part, so it is cast to that first and then
        // down to the row.
        return static_cast<const TXLRow *>(reinterpret_cast<const TSObject *>(Peek(index)));
    };
    if (const TXLRow *r = rowAt(row + 5 * step)) {
        const char *p = reinterpret_cast<const char *>(r);
        __builtin_prefetch(p);
        __builtin_prefetch(p + sizeof(TXLRow) - 1);
        for (int stored : {kColorValue, kLayoutValue})
            if (const TSList::TItem line = m_lists[size_t(ListOfStored(stored))]->Peek(row + 5 * step))
                __builtin_prefetch(reinterpret_cast<const void *>(line));
    }
    if (const TXLRow *r = rowAt(row + 4 * step))
        r->Prefetch(0);
    if (const TXLRow *r = rowAt(row + 3 * step))
        r->Prefetch(1);
    // The lines of a cell at any alignment, with the value of a typed cell after it.
    constexpr std::size_t cellBytes = sizeof(TXLCell) + 32;
    static_assert(cellBytes > 128 && cellBytes <= 256);
    if (const TXLRow *r = rowAt(row + 2 * step))
        r->VisitItems([](TSList::TItem item) {
            const char *p = reinterpret_cast<const char *>(item);
            __builtin_prefetch(p);
            __builtin_prefetch(p + 64);
            __builtin_prefetch(p + 128);
            __builtin_prefetch(p + cellBytes - 1);
        });
    if (const TXLRow *r = rowAt(row + step))
        r->VisitItems([](TSList::TItem item) {
            static_cast<const TXLCell *>(reinterpret_cast<const TSObject *>(item))->PrefetchValue();
        });
}

TXLCell *TXLSection::GetCell(int col, int row, bool create)
{
    // A position inside a union stands for its top left cell: with a union {1, 1, 3, 3}, asking
    // for (2, 2) gives or creates the cell at (1, 1).
    if (const TXLUnion *u = FindUnionAt({col, row}, true)) {
        col = u->Rect().Left;
        row = u->Rect().Top;
    }
    TXLCell *cell = FindCell(col, row);
    if (!cell && create)
        cell = PutCell(col, row, BaseStyle()->ValueClass());
    return cell;
}

// Puts a cell of the given class at a position. A cell of another class is replaced, and its
// union, own font, value and hint are carried over. References to the replaced cell are invalid
// afterwards.
TXLCell *TXLSection::PutCell(int col, int row, const TXLCellClass *valueClass)
{
    TXLCell *old = FindCell(col, row);
    if (old && &old->CellClass() == valueClass)
        return old;
    if (col < 0 || row < 0)
        throw EXLGridError(QStringLiteral("Invalid cell position!"));
    auto *row_ = static_cast<TXLRow *>(GetList(row));
    // Held here until the row takes it over, so an exception on the way does not leak it.
    std::unique_ptr<TXLCell> cell(valueClass->Create());
    row_->Slot(col); // raises above the highest usable column before anything changes
    // The row and column are set before the control, so the cell can already find its section and
    // sheet while that is being set.
    cell->m_row = row_;
    cell->m_col = col;
    const QStringList *formats = XLManager().Formats(valueClass);
    cell->SetOwnControl(0, formats && !formats->isEmpty() ? formats->first() : QString());
    std::unique_ptr<TXLCell> previous;
    if (old) {
        // Taken out rather than overwritten, since the row deletes what PutObject replaces, and
        // the old cell's value and hint are still to be read. It is deleted when this method
        // returns.
        row_->Extract(col);
        previous.reset(old);
    }
    TXLCell *c = cell.release();
    row_->PutObject(col, c);
    // An old cell passes on its own union. With no old cell, a union may have been lying here
    // without a master.
    TXLUnion *u = previous ? previous->m_union : FindUnionAt({col, row}, true);
    // A cell placed elsewhere inside a union does not become its master; only the top left
    // position qualifies.
    if (u && u->Rect().Left == col && u->Rect().Top == row) {
        // Without this the old cell's destructor would find the union and clear the m_master that
        // is set just below.
        if (previous)
            previous->m_union = nullptr;
        u->m_master = c;
        c->m_union = u;
    }
    if (previous) {
        if (previous->Props().Contains(TXLProp::prFont))
            c->SetFont(previous->Font());
        // A value the new class refuses must not undo the replacement, which has already taken
        // place.
        try {
            const QVariant v = previous->GetValue();
            if (v.isValid())
                c->SetValue(v);
        } catch (const Exception &) {
            // the new cell keeps its empty value
        }
        // Read while the old cell still exists, because its destructor removes the entry.
        const QString hint = m_hints.value(previous.get());
        if (!hint.isEmpty())
            m_hints.insert(c, hint);
    }
    m_sheet->InvalidateRect(m_sector, c->GetRect());
    return c;
}

void TXLSection::DeleteCell(TXLCell *cell)
{
    // The area is read before the cell is deleted, and covers the whole union if it has one. The
    // union itself stays, without a master.
    const TXLRect r = cell->GetRect();
    cell->m_row->PutObject(cell->m_col, nullptr);
    m_sheet->InvalidateRect(m_sector, r);
}

// Removes the cells only; unions, borders and property lines of the area stay as they are.
void TXLSection::ClearCells(const TXLRect &rect)
{
    for (int r = rect.Top; r < rect.Bottom; ++r) {
        TXLRow *row = Row(r);
        if (!row)
            continue;
        // The columns are gathered first, so the row is not changed while ForEach walks it.
        std::vector<int> cols;
        row->ForEach([&](int c, TItem) {
            if (c >= rect.Left && c < rect.Right)
                cols.push_back(c);
            return 0;
        });
        for (int c : cols)
            row->PutObject(c, nullptr);
    }
}

TXLUnion *TXLSection::FindUnionAt(TXLPoint point, bool includeTopLeft) const
{
    // Searches from the newest back. A union being added sits last in the list and may still
    // overlap older ones until Normalise has removed them, and it has to win.
    for (auto it = m_unions.rbegin(); it != m_unions.rend(); ++it) {
        const TXLRect &r = (*it)->Rect();
        if (!r.Contains(point.X, point.Y))
            continue;
        // With includeTopLeft false only covered positions are found, which lets ForEachCell skip
        // them and still visit the master.
        if (!includeTopLeft && r.Left == point.X && r.Top == point.Y)
            continue;
        return it->get();
    }
    return nullptr;
}

// Returns false when nothing of the area lies inside the section. The rectangle has been changed
// even then.
bool TXLSection::ClipToBounds(TXLRect &rect) const
{
    rect.Left = std::max(rect.Left, 0);
    rect.Top = std::max(rect.Top, 0);
    rect.Right = std::min(rect.Right, ColCount());
    rect.Bottom = std::min(rect.Bottom, RowCount());
    return !rect.IsEmpty();
}

void TXLSection::UnifyUnions(const TXLRect &rect)
{
    // Gathered first because Normalise may erase from m_unions. The gathered pointers stay valid
    // since unions do not overlap each other once normalised, so one does not delete the next.
    std::vector<TXLUnion *> meet;
    for (const auto &u : m_unions)
        if (u->Rect().Intersects(rect))
            meet.push_back(u.get());
    for (TXLUnion *u : meet)
        Normalise(u);
}

// The union must belong to this section: the search has to find it for the erase to be valid. The
// rectangle is copied first because the object is gone afterwards.
void TXLSection::DeleteUnion(TXLUnion *u)
{
    const TXLRect r = u->Rect();
    m_unions.erase(std::find_if(m_unions.begin(), m_unions.end(), [&](const auto &p) { return p.get() == u; }));
    m_sheet->InvalidateRect(m_sector, r);
}

TXLUnion *TXLSection::AddUnion(const TXLRect &rect)
{
    m_unions.push_back(std::make_unique<TXLUnion>(this, rect));
    TXLUnion *u = m_unions.back().get();
    if (TXLCell *master = FindCell(rect.Left, rect.Top)) {
        // The cell may still be master of an older union that overlaps. If that one kept its
        // pointer, its deletion in Normalise would clear the link made here.
        if (master->m_union)
            master->m_union->m_master = nullptr;
        u->m_master = master;
        master->m_union = u;
    }
    // Runs after the master is linked, because it deletes every cell in the area except the
    // master.
    Normalise(u);
    return u;
}

void TXLSection::Merge(TXLRect rect)
{
    // An area of one cell is left alone; it does not dissolve a union lying there.
    if (!ClipToBounds(rect) || (rect.Width() == 1 && rect.Height() == 1))
        return;
    std::vector<TXLUnion *> meet;
    for (const auto &u : m_unions)
        if (u->Rect().Intersects(rect))
            meet.push_back(u.get());
    // Each union that the area so much as touches is dissolved whole, not joined. Merging over one
    // corner of an old union frees its remaining cells.
    for (TXLUnion *u : meet)
        DeleteUnion(u);
    AddUnion(rect);
    m_sheet->NotifyViews([](IXLSheetUser *v) { v->UnionsChanged(true); });
}

void TXLSection::SetCellRect(TXLCell *cell, TXLRect rect)
{
    const bool clipped = ClipToBounds(rect);
    // Nothing left, or a single cell, means the cell is not merged any more.
    if (!clipped || (rect.Width() == 1 && rect.Height() == 1)) {
        if (cell->m_union)
            DeleteUnion(cell->m_union);
    } else if (cell->m_union) {
        // The old area needs its own redraw, since Normalise asks only for the new one and a
        // shrinking union uncovers cells.
        m_sheet->InvalidateRect(m_sector, cell->m_union->m_rect);
        cell->m_union->m_rect = rect;
        Normalise(cell->m_union);
    } else {
        AddUnion(rect);
    }
    m_sheet->NotifyViews([](IXLSheetUser *v) { v->UnionsChanged(true); });
}

// Brings everything under a union to one state: no other union overlaps it, edges are uniform,
// inner borders are gone, property values agree and only the master cell is left. It is called
// after each change of a union's rectangle; values of the other cells are lost.
void TXLSection::Normalise(TXLUnion *u)
{
    const TXLRect r = u->Rect();
    std::vector<TXLUnion *> others;
    for (const auto &o : m_unions)
        if (o.get() != u && o->Rect().Intersects(r))
            others.push_back(o.get());
    for (TXLUnion *o : others)
        DeleteUnion(o);
    // Outer edges keep a border only when it is the same along the whole edge.
    for (TXLSide side : {TXLSide::sLeft, TXLSide::sTop, TXLSide::sRight, TXLSide::sBottom}) {
        bool uniform = true;
        GetBorder(r, side, uniform);
        // Two rows with border 1 and a third with 0 on the left edge lose the border on all three.
        if (!uniform)
            SetBorder(r, side, 0);
    }
    SetBorder(r, TXLSide::sHInside, 0);
    SetBorder(r, TXLSide::sVInside, 0);
    for (int li = 2; li < PropertyLists; ++li) {
        const int stored = StoredOfList(li);
        const std::int32_t first = ListValue(stored, r.Left, r.Top);
        bool uniform = true;
        for (int y = r.Top; y < r.Bottom && uniform; ++y)
            for (int x = r.Left; x < r.Right && uniform; ++x)
                uniform = ListValue(stored, x, y) == first;
        // Lists 2 and 3, stored values 4 and 5, fall back to the base value when mixed. Rows
        // without a line already read as that, so none is created for them.
        if (li < 4 && !uniform) {
            for (int y = r.Top; y < r.Bottom; ++y)
                if (auto *line = static_cast<TDefSList *>(m_lists[size_t(li)]->List(y)))
                    for (int x = r.Left; x < r.Right; ++x)
                        line->SetValue(x, line->Default());
        } else if (li >= 4 && !uniform) {
            // From list 4 on, the top left value spreads over the area. Here missing lines must be
            // created, as the value may differ from the base.
            for (int y = r.Top; y < r.Bottom; ++y) {
                auto *line = static_cast<TDefSList *>(m_lists[size_t(li)]->GetList(y));
                for (int x = r.Left; x < r.Right; ++x)
                    line->SetValue(x, first);
            }
        }
    }
    // Gathered first, so that deleting does not disturb the walk over the row.
    std::vector<TXLCell *> inside;
    for (int y = r.Top; y < r.Bottom; ++y)
        if (TXLRow *row = Row(y))
            row->ForEach([&](int x, TItem item) {
                if (x >= r.Left && x < r.Right && reinterpret_cast<TXLCell *>(item) != u->m_master)
                    inside.push_back(reinterpret_cast<TXLCell *>(item));
                return 0;
            });
    for (TXLCell *c : inside)
        c->m_row->PutObject(c->m_col, nullptr);
    m_sheet->InvalidateRect(m_sector, r, true);
}

TXLRect TXLSection::ExtendToUnions(TXLRect rect) const
{
    bool grown = true;
    // Growing to take in one union can reach another, so it repeats until nothing changes. From
    // {0, 0, 2, 1}, a union {1, 0, 3, 2} gives {0, 0, 3, 2}; that now meets {0, 1, 1, 4}, and the
    // result is {0, 0, 3, 4}.
    while (grown) {
        grown = false;
        for (const auto &u : m_unions) {
            const TXLRect &ur = u->Rect();
            if (!ur.Intersects(rect))
                continue;
            const TXLRect before = rect;
            rect.Left = std::min(rect.Left, ur.Left);
            rect.Top = std::min(rect.Top, ur.Top);
            rect.Right = std::max(rect.Right, ur.Right);
            rect.Bottom = std::max(rect.Bottom, ur.Bottom);
            grown = grown || !(before == rect);
        }
    }
    return rect;
}

void TXLSection::CutCols(int count)
{
    ForEach([&](int, TItem item) {
        reinterpret_cast<TXLRow *>(item)->SetCount(count);
        return 0;
    });
    // Sorted into two groups before acting, because DeleteUnion changes m_unions. With a count of
    // 5, a union over columns 6 to 7 goes, and one over columns 3 to 6 is cut to 3 and 4.
    std::vector<TXLUnion *> drop, clip;
    for (const auto &u : m_unions) {
        if (u->Rect().Left >= count)
            drop.push_back(u.get());
        else if (u->Rect().Right > count)
            clip.push_back(u.get());
    }
    for (TXLUnion *u : drop)
        DeleteUnion(u);
    for (TXLUnion *u : clip) {
        u->m_rect.Right = count;
        // The cut gives the union a new right edge, whose border may be mixed.
        Normalise(u);
    }
}

void TXLSection::CutRows(int count)
{
    // The rows are this list's own items, so cutting them takes their cells along, and masters are
    // already gone when their unions are dropped below.
    SetCount(count);
    std::vector<TXLUnion *> drop, clip;
    for (const auto &u : m_unions) {
        if (u->Rect().Top >= count)
            drop.push_back(u.get());
        else if (u->Rect().Bottom > count)
            clip.push_back(u.get());
    }
    for (TXLUnion *u : drop)
        DeleteUnion(u);
    for (TXLUnion *u : clip) {
        u->m_rect.Bottom = count;
        Normalise(u);
    }
}

// Only the map and the row are handled here; the cell's own groups and the notice are
// TXLCell::SetHint's part.
void TXLSection::SetHint(TXLCell *cell, const QString &hint)
{
    if (cell->m_row)
        cell->m_row->Touch();
    if (hint.isEmpty())
        m_hints.remove(cell);
    else
        m_hints.insert(cell, hint);
}

std::int32_t TXLSection::ListValue(int storedIndex, int col, int row) const
{
    const auto *line = static_cast<const TDefSList *>(m_lists[size_t(ListOfStored(storedIndex))]->List(row));
    // No line for the row means that nothing in it was ever set apart from the base style.
    return line ? line->GetValue(col) : BaseStyle()->GetStored(storedIndex);
}

const TDefSList *TXLSection::ListLine(int storedIndex, int row) const
{
    return static_cast<const TDefSList *>(m_lists[size_t(ListOfStored(storedIndex))]->List(row));
}

// Fills the values for columns from 0 on, as many as the span holds, with one lookup of the line
// for the whole row.
void TXLSection::RowListValues(int storedIndex, int row, std::span<std::int32_t> values) const
{
    const auto *line = static_cast<const TDefSList *>(m_lists[size_t(ListOfStored(storedIndex))]->List(row));
    if (!line) {
        std::fill(values.begin(), values.end(), BaseStyle()->GetStored(storedIndex));
        return;
    }
    line->GetValues(values);
}

void TXLSection::SetListValue(int storedIndex, TXLRect rect, std::int32_t value)
{
    SetListValues(rect, {{storedIndex, value}});
}

void TXLSection::SetListValues(TXLRect rect, std::initializer_list<std::pair<int, std::int32_t>> values)
{
    // Widened to whole unions, so positions under one merged cell cannot end up with different
    // values.
    rect = ExtendToUnions(rect);
    for (auto [storedIndex, value] : values) {
        // clNone stands for no colour of its own and is stored as the base style's colour.
        if (storedIndex == kColorValue && value == clNone)
            value = BaseStyle()->GetStored(kColorValue);
        const std::int32_t base = BaseStyle()->GetStored(storedIndex);
        TListSList &list = *m_lists[size_t(ListOfStored(storedIndex))];
        for (int y = rect.Top; y < rect.Bottom; ++y) {
            // A missing line already reads as the base value, so writing that value creates
            // nothing.
            if (!list.List(y) && value == base)
                continue;
            auto *line = static_cast<TDefSList *>(list.GetList(y));
            for (int x = rect.Left; x < rect.Right; ++x)
                line->SetValue(x, value);
        }
    }
    // One redraw and one notice for all values together, which is why SetLook passes colour and
    // layout in a single call.
    m_sheet->InvalidateRect(m_sector, rect);
    m_sheet->NotifyViews([&](IXLSheetUser *v) { v->SectorChanged(m_sector, rect); });
}

namespace {
// The border lines of a side: list, first and last line, first and last item.
struct TBorderSpan {
    // Both ranges are half-open: the To members lie one past the last.
    int List, FromLine, ToLine, FromItem, ToItem;
};
TBorderSpan SpanOf(const TXLRect &r, TXLSide side)
{
    switch (side) {
    case TXLSide::sLeft: return {0, r.Left, r.Left + 1, r.Top, r.Bottom};
    case TXLSide::sRight: return {0, r.Right, r.Right + 1, r.Top, r.Bottom};
    case TXLSide::sTop: return {1, r.Top, r.Top + 1, r.Left, r.Right};
    case TXLSide::sBottom: return {1, r.Bottom, r.Bottom + 1, r.Left, r.Right};
    // For an area one row high this is an empty range, so there are no inside lines to read or
    // write.
    case TXLSide::sHInside: return {1, r.Top + 1, r.Bottom, r.Left, r.Right};
    case TXLSide::sVInside: return {0, r.Left + 1, r.Right, r.Top, r.Bottom};
    default: return {0, 0, 0, 0, 0};
    }
}
} // namespace

// Returns the first value found and clears uniform when another differs. It does not set uniform
// to true, so the caller must. An empty range gives 0 and leaves uniform alone.
std::int32_t TXLSection::GetBorder(const TXLRect &rect, TXLSide side, bool &uniform) const
{
    if (side == TXLSide::sBias1 || side == TXLSide::sBias2) {
        const int stored = side == TXLSide::sBias1 ? 4 : 5;
        const std::int32_t first = ListValue(stored, rect.Left, rect.Top);
        for (int y = rect.Top; y < rect.Bottom; ++y)
            for (int x = rect.Left; x < rect.Right; ++x)
                if (ListValue(stored, x, y) != first)
                    uniform = false;
        return first;
    }
    const TBorderSpan s = SpanOf(rect, side);
    bool first = true;
    std::int32_t value = 0;
    for (int line = s.FromLine; line < s.ToLine; ++line) {
        const TSList *l = m_lists[size_t(s.List)]->List(line);
        for (int i = s.FromItem; i < s.ToItem; ++i) {
            const auto v = std::int32_t(l ? l->Get(i) : 0);
            if (first) {
                value = v;
                first = false;
            } else if (v != value) {
                uniform = false;
            }
        }
    }
    return value;
}

void TXLSection::SetBorder(const TXLRect &rect, TXLSide side, std::int32_t value)
{
    if (side == TXLSide::sBias1 || side == TXLSide::sBias2) {
        // These two are kept per cell and not on the lines between cells, so they go with the
        // property lists and widen to whole unions.
        SetListValue(side == TXLSide::sBias1 ? 4 : 5, rect, value);
        return;
    }
    const TBorderSpan s = SpanOf(rect, side);
    TListSList &list = *m_lists[size_t(s.List)];
    for (int line = s.FromLine; line < s.ToLine; ++line) {
        // Clearing a line that does not exist would only create an empty one.
        if (!list.List(line) && value == 0)
            continue;
        TSList *l = list.GetList(line);
        for (int i = s.FromItem; i < s.ToItem; ++i)
            l->Put(i, TItem(value));
    }
    m_sheet->InvalidateRect(m_sector, rect, true);
}

// Gives existing lines the new base values after the base style changed, so unwritten columns
// follow it. Rows without a line read the base style directly.
void TXLSection::ApplyBaseDefaults()
{
    for (int li = 2; li < PropertyLists; ++li) {
        const std::int32_t base = BaseStyle()->GetStored(StoredOfList(li));
        m_lists[size_t(li)]->ForEach([&](int, TItem item) {
            reinterpret_cast<TDefSList *>(item)->SetDefault(base);
            return 0;
        });
    }
}

// --- Sheet ----------------------------------------------------------------------------------------

TXLSheet::TXLSheet()
    : m_baseClient(std::make_unique<TXLBaseStyle>(this, true)),
      m_baseTitle(std::make_unique<TXLBaseStyle>(this, false))
{
    // A new sheet has five client lines and one title line each way, with columns 60 wide and rows
    // 15 high.
    for (int a = 0; a < 2; ++a)
        for (int k = 0; k < 2; ++k) {
            m_sizes[size_t(a)][size_t(k)].SetDefault(a == 0 ? 60 : 15);
            m_sizes[size_t(a)][size_t(k)].SetCount(k == 1 ? 5 : 1);
        }
    for (int s = 0; s < 4; ++s)
        m_sections[size_t(s)] = std::make_unique<TXLSection>(this, TXLSector(s));
    m_background->OnChange = [this] {
        InvalidateSector(TXLSector::sClient);
        SetModified(true);
    };
    UpdatePrintMetrics();
}

TXLSheet::~TXLSheet()
{
    m_destroying = true;
    for (auto it = m_views.rbegin(); it != m_views.rend(); ++it)
        (*it)->SheetDestroying();
    for (auto &s : m_sections)
        s.reset();
    // The sections no longer exist here, so SetStyler must not walk the cells; m_destroying keeps
    // it from doing so and from firing OnStylerChanged. What is left is to leave the styler's list
    // of sheets.
    if (m_styler)
        SetStyler(nullptr);
}

// Negative sheet coordinates are title lines, with -1 next to the client area. With two title
// columns, -1 becomes section column 1 and -2 becomes 0; -3 gives -1, which callers must reject.
// The upper end is not checked.
TXLSection *TXLSheet::SectionAt(int col, int row, int &sectionCol, int &sectionRow) const
{
    TXLSector sector;
    if (col >= 0)
        sector = row >= 0 ? TXLSector::sClient : TXLSector::sCols;
    else
        sector = row >= 0 ? TXLSector::sRows : TXLSector::sTitle;
    sectionCol = col < 0 ? col + TitleCols() : col;
    sectionRow = row < 0 ? row + TitleRows() : row;
    return Section(sector);
}

TXLPoint TXLSheet::ToSheet(TXLSector sector, TXLPoint p) const
{
    if (sector == TXLSector::sRows || sector == TXLSector::sTitle)
        p.X -= TitleCols();
    if (sector == TXLSector::sCols || sector == TXLSector::sTitle)
        p.Y -= TitleRows();
    return p;
}

void TXLSheet::ForEachStored(const std::function<void(TXLCell *)> &callback) const
{
    for (const auto &s : m_sections) {
        // The cells of a section are gathered before its first callback, so the callback may
        // change rows. It must not delete cells that are still to be visited.
        std::vector<TXLCell *> cells;
        s->ForEach([&](int, TSList::TItem row) {
            reinterpret_cast<TXLRow *>(row)->ForEach([&](int, TSList::TItem c) {
                cells.push_back(reinterpret_cast<TXLCell *>(c));
                return 0;
            });
            return 0;
        });
        for (TXLCell *c : cells)
            callback(c);
    }
}

// Creates the cell when it is absent, and leads into a union's master. Null comes back only for
// positions beyond the title lines.
TXLCell *TXLSheet::GetCell(int col, int row)
{
    int c, r;
    TXLSection *s = SectionAt(col, row, c, r);
    if (c < 0 || r < 0)
        return nullptr;
    return s->GetCell(c, r, true);
}

TXLCell *TXLSheet::FindCell(int col, int row) const
{
    int c, r;
    const TXLSection *s = SectionAt(col, row, c, r);
    return c < 0 || r < 0 ? nullptr : s->FindCell(c, r);
}

TXLCell *TXLSheet::PutCell(int col, int row, const TXLCellClass *cellClass)
{
    int c, r;
    TXLSection *s = SectionAt(col, row, c, r);
    if (c < 0 || r < 0)
        return nullptr;
    TXLCell *cell = s->FindCell(c, r);
    if (!cell && cellClass == s->BaseStyle()->ValueClass())
        return nullptr; // an absent cell already reads as one of the default class
    return s->PutCell(c, r, cellClass);
}

QVariant TXLSheet::GetCellValue(int col, int row) const
{
    const TXLCell *cell = FindCell(col, row);
    // Reading creates no cell, and a position covered by a union reads as an invalid value,
    // whereas SetCellValue writes through to the master.
    return cell ? cell->GetValue() : QVariant();
}

void TXLSheet::SetCellValue(int col, int row, const QVariant &value)
{
    if (TXLCell *cell = GetCell(col, row))
        cell->SetValue(value);
}

TXLCell *TXLSheet::WriteCell(int col, int row, const QVariant &value, const TXLCellLook &look)
{
    TXLCell *cell = GetCell(col, row);
    if (!cell)
        return nullptr;
    // The look first: its repaint request covers the value's change too.
    cell->SetLook(look);
    cell->SetValue(value);
    return cell;
}

// Takes an area in sheet coordinates, visits it section by section and returns the number of cells
// visited. The callback returns true to stop, and that last cell is counted.
int TXLSheet::ForEachCell(const TXLRect &rect, bool create, const std::function<bool(TXLCell *)> &callback)
{
    int visited = 0;
    for (int s = 0; s < 4; ++s) {
        TXLSection *section = Section(TXLSector(s));
        const TXLPoint origin = ToSheet(TXLSector(s), {0, 0});
        // Clips to the section and shifts into its coordinates. With one title column, {-1, 0, 2,
        // 1} becomes {0, 0, 1, 1} in the row titles and {0, 0, 2, 1} in the client section.
        TXLRect r{std::max(rect.Left, origin.X) - origin.X, std::max(rect.Top, origin.Y) - origin.Y,
                  std::min(rect.Right, origin.X + section->ColCount()) - origin.X,
                  std::min(rect.Bottom, origin.Y + section->RowCount()) - origin.Y};
        if (r.IsEmpty())
            continue;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                // A union is visited once, at its top left cell, and not at all when that cell
                // lies outside the area.
                if (section->FindUnionAt({x, y}, false))
                    continue;
                TXLCell *cell = create ? section->GetCell(x, y, true) : section->FindCell(x, y);
                if (!cell)
                    continue;
                ++visited;
                if (callback(cell))
                    return visited;
            }
    }
    return visited;
}

int TXLSheet::Count(TXLAxis axis) const { return SizeList(axis, true).Count(); }
int TXLSheet::TitleCount(TXLAxis axis) const { return SizeList(axis, false).Count(); }

void TXLSheet::SetCount(TXLAxis axis, int value)
{
    value = std::max(value, 0);
    if (value == Count(axis))
        return;
    // Both sections that share the axis are cut, so the titles and the client area keep matching.
    // The views are told only after the size list has its new count as well.
    if (value < Count(axis)) {
        if (axis == TXLAxis::sCols) {
            Section(TXLSector::sCols)->CutCols(value);
            Section(TXLSector::sClient)->CutCols(value);
        } else {
            Section(TXLSector::sRows)->CutRows(value);
            Section(TXLSector::sClient)->CutRows(value);
        }
    }
    SizeList(axis, true).SetCount(value);
    NotifyViews([&](IXLSheetUser *v) { v->LinesChanged({axis}); });
    SetModified(true);
}

void TXLSheet::SetTitleCount(TXLAxis axis, int value)
{
    value = std::max(value, 0);
    if (value == TitleCount(axis))
        return;
    if (value < TitleCount(axis)) {
        // Title columns are shared by the row titles and the corner, title rows by the column
        // titles and the corner.
        if (axis == TXLAxis::sCols) {
            Section(TXLSector::sRows)->CutCols(value);
            Section(TXLSector::sTitle)->CutCols(value);
        } else {
            Section(TXLSector::sCols)->CutRows(value);
            Section(TXLSector::sTitle)->CutRows(value);
        }
    }
    SizeList(axis, false).SetCount(value);
    NotifyViews([&](IXLSheetUser *v) { v->LinesChanged({axis}); });
    SetModified(true);
}

int TXLSheet::DefSize(TXLAxis axis) const { return SizeList(axis, true).Default(); }

void TXLSheet::SetDefSize(TXLAxis axis, int value)
{
    TXLSizeList &client = SizeList(axis, true);
    TXLSizeList &title = SizeList(axis, false);
    // The present default is still written again while either list is not empty.
    if (value == client.Default() && client.IsEmpty() && title.IsEmpty())
        return;
    client.SetDefault(value);
    title.SetDefault(value);
    NotifyViews([&](IXLSheetUser *v) { v->LinesChanged({axis}); });
    SetModified(true);
}

void TXLSheet::SetMaxSize(TXLAxis axis, int value)
{
    m_maxSize[size_t(axis)] = value;
    // Zero or less means no limit, as in SetLineSize.
    if (value <= 0)
        return;
    if (value < DefSize(axis)) {
        SetDefSize(axis, value);
        return;
    }
    for (int i = -TitleCount(axis); i < Count(axis); ++i)
        if (GetLineSize(i, axis) > value)
            SetLineSize(i, axis, value);
}

// Title lines are kept from the client area outwards: index -1 is item 0, -2 is item 1.
int TXLSheet::GetLineSize(int index, TXLAxis axis) const
{
    return index >= 0 ? SizeList(axis, true).GetValue(index) : SizeList(axis, false).GetValue(-index - 1);
}

void TXLSheet::SetLineSize(int index, TXLAxis axis, int size)
{
    if (size == -1)
        size = BestFit(index, axis);
    if (OnSizing)
        OnSizing(this, axis, index, size);
    // The limit is applied after the best fit and the handler, so neither can get past it.
    const int max = MaxSize(axis);
    if (max > 0 && size > max)
        size = max;
    const bool client = index >= 0;
    TXLSizeList &list = SizeList(axis, client);
    const int li = client ? index : -index - 1;
    if (li >= list.Count())
        return;
    if (list.GetValue(li) == size)
        return;
    list.SetValue(li, size);
    NotifyViews([&](IXLSheetUser *v) { v->LineSizeChanged(axis, client, li); });
    SetModified(true);
}

int TXLSheet::BestFit(int index, TXLAxis axis)
{
    int best = 0;
    auto measure = [&](const TXLRect &rect, const TXLBaseStyle &base) {
        const QFont font = base.Font().ToQFont();
        ForEachCell(rect, false, [&](TXLCell *cell) {
            const TXLRect r = cell->GetRect();
            // A cell spanning several lines along this axis does not say how large a single one
            // must be, so it is left out.
            if ((axis == TXLAxis::sCols ? r.Width() : r.Height()) > 1)
                return false;
            const QSize size = cell->GetContentSize(font);
            best = std::max(best, axis == TXLAxis::sCols ? size.width() : size.height());
            return false;
        });
    };
    if (axis == TXLAxis::sCols) {
        measure({index, 0, index + 1, RowCount()}, BaseClientStyle());
        measure({index, -TitleRows(), index + 1, 0}, BaseTitleStyle());
    } else {
        measure({0, index, ColCount(), index + 1}, BaseClientStyle());
        measure({-TitleCols(), index, 0, index + 1}, BaseTitleStyle());
    }
    // A line with no content to measure falls back to the default size instead of closing to zero.
    return best == 0 ? DefSize(axis) : best;
}

void TXLSheet::SetStyler(TXLStyler *styler)
{
    if (styler == m_styler)
        return;
    TXLStyler *old = m_styler;
    if (old && styler && !m_loading) {
        // On a change from one styler to another, cells keep their style by alias. The aliases are
        // noted while the old styles are still assigned.
        std::vector<std::pair<TXLCell *, QString>> aliases;
        ForEachStored([&](TXLCell *cell) {
            if (cell->Style())
                aliases.emplace_back(cell, cell->Style()->Alias());
        });
        // Must come before the loop, as TXLCell::SetStyle throws for a style whose styler is not
        // the sheet's. An alias for which Find gives null costs the cell its own formatting.
        m_styler = styler;
        for (auto &[cell, alias] : aliases)
            cell->SetStyle(styler->Find(alias));
    } else {
        if (old && !m_destroying)
            ForEachStored([&](TXLCell *cell) { cell->SetStyle(nullptr); });
        m_styler = styler;
    }
    if (old)
        std::erase(old->m_sheets, this);
    if (styler)
        styler->m_sheets.push_back(this);
    if (OnStylerChanged && !m_destroying)
        OnStylerChanged(this);
}

void TXLSheet::SetModified(bool value)
{
    // The handler fires only on a real change, so the many calls after each edit cost little.
    if (m_modified == value)
        return;
    m_modified = value;
    if (OnModified)
        OnModified(this);
}

void TXLSheet::EndUpdate()
{
    // Only the outermost of nested calls repaints, and a surplus call does nothing. The full
    // repaint stands in for the requests dropped while updates were held.
    if (m_updates > 0 && --m_updates == 0)
        NotifyViews([](IXLSheetUser *v) { v->InvalidateAll(); });
}

void TXLSheet::Attach(IXLSheetUser *view)
{
    // A view attached twice would get each notice twice.
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void TXLSheet::Detach(IXLSheetUser *view)
{
    std::erase(m_views, view);
}

void TXLSheet::InvalidateRect(TXLSector sector, const TXLRect &rect, bool borders)
{
    // Requests made during an update are dropped, not queued. Other notices, such as LinesChanged,
    // still go out at once.
    if (m_updates == 0)
        NotifyViews([&](IXLSheetUser *v) { v->InvalidateRect(sector, rect, borders); });
}

void TXLSheet::InvalidateSector(TXLSector sector)
{
    if (m_updates == 0)
        NotifyViews([&](IXLSheetUser *v) { v->InvalidateSector(sector); });
}

void TXLSheet::NotifyViews(const std::function<void(IXLSheetUser *)> &call) const
{
    const auto views = m_views; // a view may detach itself
    for (IXLSheetUser *v : views)
        call(v);
}

QString TXLSheet::CellHint(TXLSector sector, int col, int row)
{
    TXLSection *section = Section(sector);
    // Looks through unions without creating a cell, so any position in a merged area shows the
    // master's hint. The handler is asked only when there is no such text and the position's
    // styles have csExtHint.
    const TXLCell *cell = section->GetCell(col, row, false);
    QString text = cell ? cell->Hint() : QString();
    if (text.isEmpty() && OnGetCellHint &&
        TXLCellStyles::FromBits(std::uint32_t(section->ListValue(kStylesValue, col, row)))
            .Contains(TXLCellStyle::csExtHint))
        OnGetCellHint(this, {col, row}, text);
    return text;
}

void TXLSheet::UpdatePrintMetrics()
{
    try {
        const TPrinterMetrics m = PrinterPort().Metrics();
        // Without a usable resolution the previous page size stays, and the division below cannot
        // be by zero.
        if (m.DpiX <= 0 || m.DpiY <= 0)
            return;
        m_printDpi = m.DpiX;
        // Converted to 96 dpi units: 4960 dots at 600 dpi become 793. The product is taken in 64
        // bits so that it cannot overflow an int.
        m_printPage = QSize(int(std::int64_t(m.PageWidth) * 96 / m.DpiX), int(std::int64_t(m.PageHeight) * 96 / m.DpiY));
    } catch (const Exception &) {
        return; // the previous values stay
    }
    NotifyViews([](IXLSheetUser *v) { v->PrintAreaChanged(); });
}

std::vector<int> TXLSheet::PrintBreaks(TXLAxis axis) const
{
    // Page and line sizes are both in 96-dpi units, so they compare directly.
    std::int64_t space = axis == TXLAxis::sCols ? m_printPage.width() : m_printPage.height();
    // Title lines take up room on each page, so only the rest is left for client lines.
    for (int i = 0; i < TitleCount(axis); ++i)
        space -= SizeList(axis, false).GetValue(i);
    std::vector<int> breaks;
    std::int64_t sum = 0;
    for (int i = 0; i < Count(axis); ++i) {
        const int size = GetLineSize(i, axis);
        // With a space of 100 and sizes 60, 30, 20 and 60, the third line would bring the sum to
        // 110, so a break goes before index 2 and the result is {2, 4}. A line larger than the
        // page gets a page to itself.
        if (sum > 0 && sum + size > space) { // never a break before a page's first line
            breaks.push_back(i);
            sum = 0;
        }
        sum += size;
    }
    // Each entry is the index after a page's last line, so the count closes the last page. With no
    // lines at all there is still one entry, and GetPrintPageCount is at least 1.
    breaks.push_back(Count(axis));
    return breaks;
}

int TXLSheet::GetPrintPageCount() const
{
    return int(PrintBreaks(TXLAxis::sCols).size() * PrintBreaks(TXLAxis::sRows).size());
}

} // namespace kv
