// The grid's section views: paint, scroll, select, hit-test and move by keys.
#include "app/components/grid/XLView.h"

#include "app/components/grid/XLEditHost.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLPaint.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace kv {

namespace {
// Pixel arithmetic runs in 64 bits and is clamped into what a widget coordinate can hold.
int Clamp32(std::int64_t v)
{
    // A quarter of the int range (536870911) leaves headroom: the difference of two clamped
    // values, or a shift by a few pixels, still fits in an int.
    constexpr std::int64_t limit = std::numeric_limits<int>::max() / 4;
    return int(std::clamp<std::int64_t>(v, -limit, limit));
}
} // namespace

TXLView::TXLView(TXLGrid *grid, TXLSector sector, QWidget *parent)
    : QWidget(parent), m_grid(grid), m_sector(sector), m_selection(this)
{
    // Qt does not erase the widget before an opaque paint event, so paintEvent has to cover the
    // requested area itself, even with no section set.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is down, and mouseMoveEvent could not
    // keep the cursor shape and cell hint up to date.
    setMouseTracking(true);
    if (sector == TXLSector::sClient) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_InputMethodEnabled);
    } else {
        setFocusPolicy(Qt::ClickFocus);
    }
}

TXLView::~TXLView() = default;

// Drops what was tied to the previous section. The fields are reset directly, so neither
// FireSelChanged nor FireCurChanged is called from here. The scroll origin and extent keep their
// values.
void TXLView::SetSection(TXLSection *section)
{
    m_section = section;
    m_selRect = {};
    m_current = m_anchor = {};
    m_selection.Bind(nullptr, {});
    // Emptied without working out a difference, because the update() below repaints the whole
    // view. A stale region would be inverted over the new section's cells by paintEvent.
    m_shownRegion = QRegion();
    m_marked = {};
    update();
}

const TXLSizeList &TXLView::Lines(TXLAxis axis) const
{
    // The grid keeps separate title and client size lists per axis: the client uses list 1 for
    // columns and list 3 for rows. A band whose sector number equals the axis number takes the
    // client's list along that axis, which keeps its lines aligned with the cells. On its other
    // axis it uses the title list.
    const bool client = m_sector == TXLSector::sClient || int(m_sector) == int(axis);
    return m_grid->LineList(int(axis) * 2 + (client ? 1 : 0));
}

int TXLView::ColCount() const
{
    return m_section ? m_section->ColCount() : 0;
}

int TXLView::RowCount() const
{
    return m_section ? m_section->RowCount() : 0;
}

bool TXLView::HoldsEditor() const
{
    return m_grid->EditorView() == this;
}

// Maps a cell covered by a union to the union's top-left cell, which stands for the whole union
// when selecting and moving. A cell outside the unions comes back unchanged.
TXLPoint TXLView::UnionOrigin(TXLPoint cell) const
{
    if (m_section)
        if (const TXLUnion *u = m_section->FindUnionAt(cell, true))
            return {u->Rect().Left, u->Rect().Top};
    return cell;
}

// Widens a half-open cell rectangle until it cuts through no union. One pass may not be enough:
// with columns 0-1 selected, a union over 2-4 listed before one over 1-2 is reached only in the
// second pass, which gives columns 0-4.
TXLRect TXLView::GrowToUnions(TXLRect rect) const
{
    if (!m_section)
        return rect;
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto &u : m_section->Unions()) {
            const TXLRect &r = u->Rect();
            if (!r.Intersects(rect))
                continue;
            const TXLRect before = rect;
            rect = {std::min(rect.Left, r.Left), std::min(rect.Top, r.Top), std::max(rect.Right, r.Right),
                    std::max(rect.Bottom, r.Bottom)};
            // Tests for a real change, not for an intersection: a union already inside the
            // rectangle intersects it on each pass and would keep the loop running forever.
            grown = grown || !(before == rect);
        }
    }
    return rect;
}

// Limits a rectangle to the section. One lying wholly outside ends up without width or height, so
// test the result with IsEmpty before using it.
TXLRect TXLView::Clip(TXLRect rect) const
{
    rect.Left = std::max(rect.Left, 0);
    rect.Top = std::max(rect.Top, 0);
    rect.Right = std::min(rect.Right, ColCount());
    rect.Bottom = std::min(rect.Bottom, RowCount());
    return rect;
}

// Finds the cell under a widget point. Once the section has cells, the nearest one is written to
// the output even when the point lies outside and the result is false; anyPosition makes that case
// succeed as well.
bool TXLView::CellAt(QPoint point, bool anyPosition, TXLPoint &cell) const
{
    if (!m_section || ColCount() == 0 || RowCount() == 0)
        return false;
    std::int64_t x = std::int64_t(point.x()) + m_origin.x(), y = std::int64_t(point.y()) + m_origin.y();
    // Must be worked out before the IndexAt calls, because IndexAt moves the position passed to it
    // back to the start of the line it finds.
    const bool inside = x >= 0 && y >= 0 && x < m_extent.width() && y < m_extent.height();
    const int col = std::clamp(Lines(TXLAxis::sCols).IndexAt(x), 0, ColCount() - 1);
    const int row = std::clamp(Lines(TXLAxis::sRows).IndexAt(y), 0, RowCount() - 1);
    cell = UnionOrigin({col, row});
    return inside || anyPosition;
}

// Gives the half-open range of cells touched by a pixel rectangle, including those it touches only
// in part.
bool TXLView::CellsInRect(const QRect &pixels, TXLRect &cells) const
{
    if (!m_section || pixels.isEmpty())
        return false;
    auto span = [&](TXLAxis axis, int from, int to, int &first, int &last) {
        const TXLSizeList &lines = Lines(axis);
        const std::int64_t origin = axis == TXLAxis::sCols ? m_origin.x() : m_origin.y();
        std::int64_t a = std::int64_t(from) + origin, b = std::int64_t(to) + origin;
        first = lines.IndexAt(a);
        const std::int64_t end = b;
        last = lines.IndexAt(b);
        if (b < end)
            ++last;
    };
    int l, r, t, b;
    // QRect's right() and bottom() name the last pixel inside the rectangle; adding 1 turns them
    // into the exclusive ends that span expects.
    span(TXLAxis::sCols, pixels.left(), pixels.right() + 1, l, r);
    span(TXLAxis::sRows, pixels.top(), pixels.bottom() + 1, t, b);
    cells = Clip({l, t, r, b});
    return !cells.IsEmpty();
}

// Converts cells to widget pixels. Mode 0 gives the full cells, and modes 1 and 2 give insets for
// the selection and the focus cell. A column at pixels 20 up to 40 gives 20-39, 21-37 and 22-36.
// On false the output is left untouched.
bool TXLView::CellRectToPixels(const TXLRect &cells, int mode, QRect &pixels) const
{
    if (!m_section || cells.IsEmpty() || !cells.Intersects({0, 0, ColCount(), RowCount()}))
        return false;
    const TXLSizeList &cols = Lines(TXLAxis::sCols), &rows = Lines(TXLAxis::sRows);
    const int left = Clamp32(cols.Position(cells.Left) - m_origin.x());
    const int right = Clamp32(cols.Position(cells.Right) - m_origin.x());
    const int top = Clamp32(rows.Position(cells.Top) - m_origin.y());
    const int bottom = Clamp32(rows.Position(cells.Bottom) - m_origin.y());
    pixels = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (mode == 1)
        pixels.adjust(1, 1, -2, -2);
    else if (mode == 2)
        pixels.adjust(2, 2, -3, -3);
    return true;
}

// Moves the view to an origin and keeps the client and its bands in step. The values are taken as
// they are, so callers limit them first, as ClampOrigin and ScrollAction do.
void TXLView::ScrollTo(int x, int y)
{
    // Also ends the mutual calls below: the client scrolls a band, the band calls the client back,
    // and the client finds itself already at that origin. For this to work, m_origin has to be set
    // before the other views are called.
    if (x == m_origin.x() && y == m_origin.y())
        return;
    const QPoint delta = m_origin - QPoint(x, y);
    m_origin = QPoint(x, y);
    if (!Locked() && isVisible())
        scroll(delta.x(), delta.y());
    else
        update();
    // The inverted pixels have moved with the scrolled contents, so their record moves too.
    // UpdateSelectionRegion then repaints only where the selection differs from the shifted
    // picture, such as at a newly exposed edge.
    m_shownRegion.translate(delta);
    UpdateSelectionRegion();
    UpdateScrollBars();
    if (m_sector == TXLSector::sClient) {
        if (TXLView *cols = m_grid->View(TXLSector::sCols))
            cols->ScrollTo(x, cols->Origin().y());
        if (TXLView *rows = m_grid->View(TXLSector::sRows))
            rows->ScrollTo(rows->Origin().x(), y);
        m_grid->ClientScrolled();
    } else if (m_sector != TXLSector::sTitle) {
        // A band drives the client along the axis they share and leaves the client's other
        // coordinate alone. The client then brings the remaining band along.
        TXLView *client = m_grid->ClientView();
        if (m_sector == TXLSector::sCols)
            client->ScrollTo(x, client->Origin().y());
        else
            client->ScrollTo(client->Origin().x(), y);
    }
}

// Scrolls to the nearest allowed origin. When the sheet is smaller than the widget, the upper
// bound is held at 0, because std::clamp needs a low bound no greater than the high one. Callers
// may overshoot on purpose: HandleKey passes the full extent to reach the end.
void TXLView::ClampOrigin(QPoint origin)
{
    const int x = std::clamp(origin.x(), 0, std::max(0, m_extent.width() - width()));
    const int y = std::clamp(origin.y(), 0, std::max(0, m_extent.height() - height()));
    ScrollTo(x, y);
}

// Scrolls the least distance that shows the cells, then aligns the origin to a line start. The
// alignment also applies when the cells were already visible.
void TXLView::ScrollIntoView(const TXLRect &cells)
{
    auto axisOrigin = [&](TXLAxis axis, int from, int to, int origin, int size) {
        const TXLSizeList &lines = Lines(axis);
        const std::int64_t start = lines.Position(from), end = lines.Position(to);
        std::int64_t o = origin;
        if (start < o)
            o = start;
        else if (end > o + size)
            o += end - (o + size);
        std::int64_t snap = o;
        const int line = lines.IndexAt(snap);
        // The step forward stops at the first wanted line. When that line is larger than the view,
        // the origin stays at the line's start, so its beginning is what shows.
        if (snap < o && line + 1 <= from)
            snap = lines.Position(line + 1);
        return Clamp32(snap);
    };
    ClampOrigin({axisOrigin(TXLAxis::sCols, cells.Left, cells.Right, m_origin.x(), width()),
                 axisOrigin(TXLAxis::sRows, cells.Top, cells.Bottom, m_origin.y(), height())});
}

void TXLView::SetExtent(int width, int height)
{
    const QSize old = m_extent;
    m_extent = QSize(width, height);
    if (old == m_extent || Locked())
        return;
    // Only the strip gained or lost between the two sizes needs repainting. The sizes are in sheet
    // coordinates, hence the shift by the origin.
    const QRegion diff = QRegion(QRect(QPoint(0, 0), old)).xored(QRegion(QRect(QPoint(0, 0), m_extent)));
    update(diff.translated(-m_origin));
}

// Makes a cell current, closing any open edit first, then updates selection, editor, scroll
// position and event in that order. Out-of-range cells are clamped, but a cell that cannot be
// selected leaves everything as it was.
void TXLView::SetCurrentCell(TXLPoint cell, bool collapse, bool reveal)
{
    if (!m_section || ColCount() == 0 || RowCount() == 0)
        return;
    cell.X = std::clamp(cell.X, 0, ColCount() - 1);
    cell.Y = std::clamp(cell.Y, 0, RowCount() - 1);
    cell = UnionOrigin(cell);
    // The same cell still goes through when nothing is selected, so that a cleared selection can
    // be set again on the current cell.
    if ((cell == m_current && !m_selRect.IsEmpty()) || !CanSelectCell(cell))
        return;
    TXLEdit *host = m_grid->EditorHost();
    // Has to come before m_current changes, so that the host gives up its cell while the view
    // still points at it.
    if (host->View() == this && host->Editing())
        host->EditCell(this, nullptr);
    const TXLPoint old = m_current;
    m_current = m_anchor = cell;
    if (m_sector == TXLSector::sClient) {
        // The bands follow by column or row alone. Their fields are written directly, because
        // going through SetCurrentCell would also change their selections.
        if (TXLView *cols = m_grid->View(TXLSector::sCols))
            cols->m_current.X = cell.X;
        if (TXLView *rows = m_grid->View(TXLSector::sRows))
            rows->m_current.Y = cell.Y;
    }
    const TXLRect single = GrowToUnions({cell.X, cell.Y, cell.X + 1, cell.Y + 1});
    // A range survives the move only if the caller did not ask to collapse it, range selection is
    // on and there is a range. SetSelection then sees an equal rectangle and returns without an
    // event.
    const bool keep = !collapse && m_grid->HasOption(TXLOption::oRangeSelect) && !m_selRect.IsEmpty();
    SetSelection(keep ? m_selRect : single, old);
    UpdateSelectionRegion(); // the focus frame moves even when the range stays
    if (host->View() == this)
        host->ShowEditor(m_grid->HasOption(TXLOption::oPermEdit));
    if (reveal)
        ScrollIntoView(single);
    // Fired last, so a handler finds the current cell, selection and scroll position already
    // updated.
    if (HoldsEditor())
        m_grid->FireCurChanged();
}

// Brings the requested range into a valid shape, stores it, and then carries it over to the other
// views. The shape depends on the sector, on oRowSelect and on whether the editor is in this view;
// a band holding the editor selects plain ranges like the client.
void TXLView::SetSelection(TXLRect cells, TXLPoint)
{
    if (!m_section)
        return;
    const bool editorHere = HoldsEditor();
    TXLView *client = m_grid->ClientView();
    if (m_sector == TXLSector::sClient && m_grid->HasOption(TXLOption::oRowSelect)) {
        cells.Left = 0;
        cells.Right = ColCount();
    } else if (m_sector != TXLSector::sClient && !editorHere) {
        // Whole lines, grown through this band's unions and the client's over the same lines
        // until neither adds one.
        TXLRect before;
        do {
            before = cells;
            cells = Clip(GrowToUnions(WholeLines(cells)));
            // In a do-while loop, continue jumps to the condition, so this path also repeats until
            // the rectangle stops changing.
            if (m_sector == TXLSector::sTitle || !client->Section())
                continue;
            // The client's unions can pull in more lines. If column 2 is selected, a band union
            // over columns 2-3 and a client union over columns 3-5 make it 2-5. The next pass
            // checks the band's unions against the wider range.
            const TXLRect grown = client->GrowToUnions(ClientLines(cells));
            if (m_sector == TXLSector::sCols) {
                cells.Left = std::min(cells.Left, grown.Left);
                cells.Right = std::max(cells.Right, grown.Right);
            } else {
                cells.Top = std::min(cells.Top, grown.Top);
                cells.Bottom = std::max(cells.Bottom, grown.Bottom);
            }
            cells = Clip(WholeLines(cells));
        } while (!(cells == before));
    }
    cells = Clip(GrowToUnions(cells));
    // An empty request does not clear the selection; ClearSelection does that. The region is
    // refreshed even for an equal range, because it also depends on the current cell and on which
    // view holds the editor.
    if (cells.IsEmpty() || cells == m_selRect) {
        UpdateSelectionRegion();
        return;
    }
    m_selRect = cells;
    UpdateSelectionRegion();
    m_selection.Bind(m_section, cells);
    if (editorHere)
        m_grid->FireSelChanged(this);
    if (m_sector != TXLSector::sClient && !editorHere && client->Section()) {
        const TXLRect whole = client->Clip(ClientLines(cells));
        if (!whole.IsEmpty()) {
            // Written straight into the client's fields. Calling SetSelection on the client would
            // end in its branch that clears the bands, and wipe out the selection just made here.
            client->m_selRect = whole;
            client->m_selection.Bind(client->m_section, whole);
            // Keeps the client's current cell inside its range, since MoveCorner takes that cell
            // as the fixed corner when the range is extended.
            if (!whole.Contains(client->m_current.X, client->m_current.Y))
                client->m_current = client->m_anchor = {whole.Left, whole.Top};
            client->UpdateSelectionRegion();
        }
    } else if (m_sector == TXLSector::sClient) {
        // Client and band selections exclude each other, so selecting cells in the client empties
        // those of the bands and the title.
        for (TXLSector s : {TXLSector::sCols, TXLSector::sRows, TXLSector::sTitle})
            if (TXLView *v = m_grid->View(s))
                v->ClearSelection();
    }
}

// Stretches a rectangle to full lines of this view. The two tests are independent: the title
// sector passes both and gets its whole section.
TXLRect TXLView::WholeLines(TXLRect rect) const
{
    if (m_sector != TXLSector::sRows) { // whole columns
        rect.Top = 0;
        rect.Bottom = RowCount();
    }
    if (m_sector != TXLSector::sCols) { // whole rows
        rect.Left = 0;
        rect.Right = ColCount();
    }
    return rect;
}

// Translates this view's lines into client cells: a column band's columns over all client rows, a
// row band's rows over all client columns, and the entire client for the title.
TXLRect TXLView::ClientLines(const TXLRect &rect) const
{
    const TXLView *client = m_grid->ClientView();
    TXLRect whole{0, 0, client->ColCount(), client->RowCount()};
    if (m_sector == TXLSector::sCols) {
        whole.Left = rect.Left;
        whole.Right = rect.Right;
    } else if (m_sector == TXLSector::sRows) {
        whole.Top = rect.Top;
        whole.Bottom = rect.Bottom;
    }
    return whole;
}

// Tells which lines of this band lie along the client's selection, in the band's own cells. A band
// holding the editor shows its own selection instead and marks none.
TXLRect TXLView::MarkedLines() const
{
    if ((m_sector != TXLSector::sCols && m_sector != TXLSector::sRows) || !m_section || HoldsEditor())
        return {};
    const TXLRect &sel = m_grid->ClientView()->SelectionRect();
    if (sel.IsEmpty())
        return {};
    TXLRect lines = WholeLines(sel);
    if (m_sector == TXLSector::sCols) {
        lines.Left = sel.Left;
        lines.Right = sel.Right;
    } else {
        lines.Top = sel.Top;
        lines.Bottom = sel.Bottom;
    }
    lines = Clip(lines);
    // Turns the different empty rectangles that Clip can produce into a single one, so that the
    // equality test in UpdateTitleMarks does not see a change between two empty results.
    return lines.IsEmpty() ? TXLRect{} : lines;
}

void TXLView::UpdateTitleMarks()
{
    const TXLRect now = MarkedLines();
    if (now == m_marked)
        return;
    QRegion changed;
    QRect r;
    if (CellRectToPixels(m_marked, 0, r))
        changed += r;
    // Lines marked both before and after cancel out. Going from columns 1-3 to 1-4 repaints column
    // 4 alone.
    if (CellRectToPixels(now, 0, r))
        changed = changed.xored(QRegion(r));
    // Recorded even while updates are locked; EndUpdate repaints the whole view later.
    m_marked = now;
    if (!Locked())
        update(changed.intersected(rect()));
}

void TXLView::ClearSelection()
{
    m_selRect = {};
    m_selection.Bind(m_section, {});
    UpdateSelectionRegion();
}

// Runs the present range through SetSelection again, so that it is clipped and grown to the
// section's current size and unions. It is emptied first, because SetSelection returns early on an
// equal rectangle.
void TXLView::ReapplySelection()
{
    const TXLRect r = m_selRect;
    m_selRect = {};
    if (!r.IsEmpty())
        SetSelection(r, m_current);
}

void TXLView::SelectionChanged(TXLSector)
{
    // Reports this view's own sector and ignores the one passed in.
    m_grid->SelectionChanged(m_sector);
}

// Decides whether a cell may become current. Lines of zero size count as hidden. For a union only
// its representative cell qualifies, which is why SetCurrentCell, MoveInDirection and HandleKey
// pass a cell through UnionOrigin first.
bool TXLView::CanSelectCell(TXLPoint cell) const
{
    if (!m_section || cell.X < 0 || cell.Y < 0 || cell.X >= ColCount() || cell.Y >= RowCount())
        return false;
    if (Lines(TXLAxis::sCols).GetValue(cell.X) < 1 || Lines(TXLAxis::sRows).GetValue(cell.Y) < 1)
        return false;
    if (m_section->FindUnionAt(cell, false))
        return false;
    const auto styles = TXLCellStyles::FromBits(std::uint32_t(m_section->ListValue(kStylesValue, cell.X, cell.Y)));
    return !styles.Contains(TXLCellStyle::csHidden) && !styles.Contains(TXLCellStyle::csProtect);
}

bool TXLView::CanEditCell(TXLPoint cell) const
{
    if (!m_section || m_section->Sheet()->ReadOnly() || m_grid->HasOption(TXLOption::oReadOnly))
        return false;
    const auto styles = TXLCellStyles::FromBits(std::uint32_t(m_section->ListValue(kStylesValue, cell.X, cell.Y)));
    if (styles.Contains(TXLCellStyle::csReadOnly))
        return false;
    const TXLCell *stored = m_section->FindCell(cell.X, cell.Y);
    // A position without a stored cell takes its value class from the section's base style, so
    // empty cells can be edited too. A class with no registered editor makes the cell uneditable.
    const TXLCellClass *valueClass = stored ? stored->ValueClass() : m_section->BaseStyle()->ValueClass();
    return XLManager().EditorCount(valueClass) >= 1 && CanSelectCell(cell);
}

void TXLView::InvalidateCells(const TXLRect &cells, bool ring)
{
    QRect r;
    if (Locked() || !CellRectToPixels(cells, 0, r))
        return;
    // The ring reaches 4 pixels to each side of the border and spares the interior: for a cell at
    // 20-59 it covers 16-23 and 56-63. In a cell under 8 pixels the inner rectangle is empty, so
    // nothing is cut out and the whole cell is repainted.
    QRegion region = ring ? QRegion(r.adjusted(-4, -4, 4, 4)).subtracted(QRegion(r.adjusted(4, 4, -4, -4)))
                          : QRegion(r.adjusted(-3, -3, 3, 3));
    update(region.intersected(rect()));
}

// Steps from a cell to the next selectable one. The cell is changed only on success; false means
// an edge was met without wrapping, or nothing else could be selected.
bool TXLView::MoveInDirection(TXLPoint &cell, TXLDirection direction, bool rangeFirst) const
{
    if (!m_section || ColCount() == 0 || RowCount() == 0 || direction == TXLDirection::dNone ||
        direction == TXLDirection::dAuto)
        return false;
    TXLRect bounds{0, 0, ColCount(), RowCount()};
    bool wrap = m_grid->HasOption(TXLOption::oWrapKeys);
    // With rangeFirst, a selection of several cells confines the movement to itself and wraps at
    // its edges, whatever oWrapKeys says.
    if (rangeFirst && m_selRect.Width() * m_selRect.Height() > 1) {
        bounds = m_selRect;
        wrap = true;
    }
    TXLPoint c = cell;
    // Each pass moves by at least one cell, so the cell count plus a small margin bounds the
    // search when no cell in the area can be selected.
    const std::int64_t limit = std::int64_t(bounds.Width()) * bounds.Height() + 2;
    for (std::int64_t step = 0; step < limit; ++step) {
        // Jumps to the union's far edge in the direction of travel, so that the step below leaves
        // it. Moving right from column 2 in a union over columns 2-4 sets column 4, and the step
        // gives 5.
        if (const TXLUnion *u = m_section->FindUnionAt(c, true)) {
            const TXLRect &r = u->Rect();
            switch (direction) {
            case TXLDirection::dRight: c.X = r.Right - 1; break;
            case TXLDirection::dDown: c.Y = r.Bottom - 1; break;
            case TXLDirection::dLeft: c.X = r.Left; break;
            default: c.Y = r.Top; break;
            }
        }
        switch (direction) {
        case TXLDirection::dRight:
            // Wrapping goes on to the next line, and from the last line to the first. In an area
            // of columns 0-2 and rows 0-1, moving right from column 2, row 1 arrives at column 0,
            // row 0. The other directions do the same along their own axis.
            if (++c.X >= bounds.Right) {
                if (!wrap) return false;
                c.X = bounds.Left;
                if (++c.Y >= bounds.Bottom) c.Y = bounds.Top;
            }
            break;
        case TXLDirection::dDown:
            if (++c.Y >= bounds.Bottom) {
                if (!wrap) return false;
                c.Y = bounds.Top;
                if (++c.X >= bounds.Right) c.X = bounds.Left;
            }
            break;
        case TXLDirection::dLeft:
            if (--c.X < bounds.Left) {
                if (!wrap) return false;
                c.X = bounds.Right - 1;
                if (--c.Y < bounds.Top) c.Y = bounds.Bottom - 1;
            }
            break;
        default:
            if (--c.Y < bounds.Top) {
                if (!wrap) return false;
                c.Y = bounds.Bottom - 1;
                if (--c.X < bounds.Left) c.X = bounds.Right - 1;
            }
            break;
        }
        // Back at the starting cell: the walk has gone full circle without finding another.
        if (c == cell)
            return false;
        const TXLPoint origin = UnionOrigin(c);
        if (CanSelectCell(origin)) {
            if (origin == cell)
                continue; // still inside the union we started in
            cell = origin;
            return true;
        }
    }
    return false;
}

// Tells whether a point is on a line border that can be dragged. Within the client's extent the
// answer is plainly a cell. The line number is written only when a border is reported.
TXLHit TXLView::SizingHitTest(QPoint point, int *line) const
{
    if (!m_section)
        return TXLHit::hNone;
    std::int64_t x = std::int64_t(point.x()) + m_origin.x(), y = std::int64_t(point.y()) + m_origin.y();
    if (x < 0 || y < 0 || x >= m_extent.width() || y >= m_extent.height())
        return TXLHit::hNone;
    if (m_sector == TXLSector::sClient)
        return TXLHit::hCell;
    auto nearBorder = [&](TXLAxis axis, std::int64_t pos, int count) {
        const TXLSizeList &lines = Lines(axis);
        std::int64_t start = pos;
        const int index = lines.IndexAt(start);
        const std::int64_t end = start + lines.GetValue(index);
        if (pos - start < 2)
            return index - 1;
        if (end - 1 - pos < 2 && index < count)
            return index;
        return -1;
    };
    // The lookups work on copies, because IndexAt changes its argument and nearBorder still needs
    // the exact point.
    const int rowAt = [&] { std::int64_t p = y; return Lines(TXLAxis::sRows).IndexAt(p); }();
    const int colAt = [&] { std::int64_t p = x; return Lines(TXLAxis::sCols).IndexAt(p); }();
    const int col = nearBorder(TXLAxis::sCols, x, ColCount());
    if (col >= 0) {
        const TXLUnion *u = m_section->FindUnionAt({col, rowAt}, true);
        // A border between two columns of the same union is not visible there, so it cannot be
        // grabbed. Columns are tested before rows, so where two borders cross the column wins.
        if (!(u && u->Rect().Contains(col + 1, rowAt))) {
            if (line) *line = col;
            return TXLHit::hColBorder;
        }
    }
    const int row = nearBorder(TXLAxis::sRows, y, RowCount());
    if (row >= 0) {
        const TXLUnion *u = m_section->FindUnionAt({colAt, row}, true);
        if (!(u && u->Rect().Contains(colAt, row + 1))) {
            if (line) *line = row;
            return TXLHit::hRowBorder;
        }
    }
    return TXLHit::hCell;
}

void TXLView::LineSizeChanged(TXLAxis axis, int line, int newSize, int oldSize)
{
    const int diff = newSize - oldSize;
    // A line's start depends on the sizes before it and not on its own, so it marks where the
    // picture begins to change. The line itself and whatever follows it are repainted.
    const int start = Clamp32(Lines(axis).Position(line) - (axis == TXLAxis::sCols ? m_origin.x() : m_origin.y()));
    if (axis == TXLAxis::sCols) {
        m_extent.setWidth(Clamp32(std::int64_t(m_extent.width()) + diff));
        if (!Locked())
            update(QRect(start, 0, std::max(0, width() - start), height()));
    } else {
        m_extent.setHeight(Clamp32(std::int64_t(m_extent.height()) + diff));
        if (!Locked())
            update(QRect(0, start, width(), std::max(0, height() - start)));
    }
    UpdateScrollBars();
}

void TXLView::EndUpdate()
{
    // Updates may be nested; the last EndUpdate makes up for the repaints skipped while locked
    // with one full update. A surplus call is ignored.
    if (m_updates > 0 && --m_updates == 0)
        update();
}

void TXLView::SetScrollBars(QScrollBar *horizontal, QScrollBar *vertical)
{
    m_bars[0] = horizontal;
    m_bars[1] = vertical;
    for (int a = 0; a < 2; ++a)
        if (m_bars[a])
            connect(m_bars[a], &QScrollBar::actionTriggered, this,
                    [this, a](int action) { ScrollAction(TXLAxis(a), action); });
}

void TXLView::UpdateScrollBars()
{
    for (int a = 0; a < 2; ++a) {
        QScrollBar *bar = m_bars[a];
        if (!bar)
            continue;
        std::int64_t range = std::int64_t(a == 0 ? m_extent.width() : m_extent.height()) - 1;
        std::int64_t page = a == 0 ? width() : height();
        std::int64_t pos = a == 0 ? m_origin.x() : m_origin.y();
        int factor = 1;
        // Large extents are halved until they fit the bar, and the factor remembers by how much.
        // An extent of 100000 goes from 99999 to 49999 to 24999 with factor 4; a page of 800
        // becomes 200. The maximum of 24800 times 4 is 99200, exactly the extent less one page.
        while (range > 32000) {
            range /= 2;
            page /= 2;
            pos /= 2;
            factor *= 2;
        }
        m_factor[size_t(a)] = factor;
        m_settingBars = true;
        // The range has to be set before the value, because the bar limits a value to the range it
        // has at that moment.
        bar->setRange(0, int(std::max<std::int64_t>(0, range - page + 1)));
        bar->setPageStep(int(std::max<std::int64_t>(1, page)));
        // Dividing a small line size by a large factor can give 0, and the arrows would then stop
        // moving; hence the minimum of 1.
        bar->setSingleStep(std::max(1, Lines(TXLAxis(a)).Default() / factor));
        bar->setValue(int(pos));
        m_settingBars = false;
    }
}

void TXLView::ScrollAction(TXLAxis axis, int action)
{
    QScrollBar *bar = m_bars[size_t(axis)];
    const TXLSizeList &lines = Lines(axis);
    const int factor = m_factor[size_t(axis)];
    const int client = axis == TXLAxis::sCols ? width() : height();
    const int extent = axis == TXLAxis::sCols ? m_extent.width() : m_extent.height();
    const int origin = axis == TXLAxis::sCols ? m_origin.x() : m_origin.y();
    // Uses IndexAt for its side effect alone: it moves pos back to the start of the line that
    // contains it.
    auto lineStart = [&](std::int64_t pos) {
        lines.IndexAt(pos);
        return pos;
    };
    std::int64_t target = origin;
    const bool tracking = m_grid->HasOption(TXLOption::oTracking);
    switch (action) {
    // One pixel back lands in the previous line when the origin is at a line start, and in the
    // same line otherwise. With lines of 20 pixels, 40 goes to 20 and 50 goes to 40.
    case QAbstractSlider::SliderSingleStepSub: target = lineStart(std::int64_t(origin) - 1); break;
    case QAbstractSlider::SliderSingleStepAdd: {
        std::int64_t pos = origin;
        const int line = lines.IndexAt(pos);
        target = lines.Position(line + 1);
        break;
    }
    case QAbstractSlider::SliderPageStepSub: target = lineStart(std::int64_t(origin) - client); break;
    // The line cut off at the far edge becomes the first one of the next page: with lines of 20
    // pixels and a view of 50, origin 0 goes to 40.
    case QAbstractSlider::SliderPageStepAdd: target = lineStart(std::int64_t(origin) + client); break;
    case QAbstractSlider::SliderMove:
        if (!tracking)
            return;
        // The slider position is in reduced units, so the factor from UpdateScrollBars turns it
        // back into pixels.
        target = std::int64_t(bar->sliderPosition()) * factor;
        break;
    case QAbstractSlider::SliderToMinimum: target = 0; break;
    case QAbstractSlider::SliderToMaximum: target = std::int64_t(extent) - client; break;
    default: return;
    }
    // Takes care of the overshoots above, such as a negative step at the start or a sheet smaller
    // than the view.
    target = std::clamp<std::int64_t>(target, 0, std::max(0, extent - client));
    if (axis == TXLAxis::sCols)
        ScrollTo(int(target), m_origin.y());
    else
        ScrollTo(m_origin.x(), int(target));
    // Gives the bar the aligned position in place of the one it had worked out, so that slider and
    // view agree.
    bar->setSliderPosition(int(target / factor));
}

// Builds the area that paintEvent inverts. Without the editor it is the full range; with it, the
// range is inset and the current cell is taken out, apart from a thin frame around it.
QRegion TXLView::SelectionRegion() const
{
    QRect r;
    if (m_selRect.IsEmpty() || !CellRectToPixels(m_selRect, 0, r))
        return QRegion();
    // A huge range is cut to just beyond the widget. The margin of 10 pixels keeps the cut edges
    // out of sight.
    const QRect bounds = rect().adjusted(-10, -10, 10, 10);
    if (!HoldsEditor())
        return QRegion(r.intersected(bounds));
    CellRectToPixels(m_selRect, 1, r);
    QRegion region(r.intersected(bounds));
    if (m_grid->HasOption(TXLOption::oDrawFocus) || m_grid->HasOption(TXLOption::oPermEdit)) {
        QRect focus;
        const TXLRect cell = GrowToUnions({m_current.X, m_current.Y, m_current.X + 1, m_current.Y + 1});
        // The focus rectangle lies one pixel further in than the range, so xor clears the inside
        // of the current cell. For a single selected cell what remains is a frame one pixel wide.
        if (CellRectToPixels(cell, 2, focus))
            region = region.xored(QRegion(focus.intersected(bounds)));
    }
    return region;
}

// Repaints just the pixels whose inverted state changes. Call it after a change to the range,
// current cell or origin; from the client it also refreshes the line marks in both bands.
void TXLView::UpdateSelectionRegion()
{
    if (m_sector == TXLSector::sClient)
        for (TXLSector band : {TXLSector::sCols, TXLSector::sRows})
            if (TXLView *v = m_grid->View(band))
                v->UpdateTitleMarks();
    const QRegion now = SelectionRegion();
    if (now == m_shownRegion)
        return;
    const QRegion changed = now.xored(m_shownRegion);
    m_shownRegion = now;
    if (!Locked())
        update(changed);
}

void TXLView::resizeEvent(QResizeEvent *)
{
    // Stored without an update of its own, since Qt repaints the widget after a resize. It must be
    // recomputed because the region is cut to the widget's size.
    m_shownRegion = SelectionRegion();
    UpdateScrollBars();
}

void TXLView::PaintBackground(QPainter &painter, const QRect &area)
{
    const TColor color = m_section ? m_section->BaseStyle()->Color() : clBtnFace;
    const QImage *picture = nullptr;
    if (m_section && m_sector == TXLSector::sClient) {
        const QImage &image = m_section->Sheet()->Background()->Picture().Image();
        if (image.width() > 0 && image.height() > 0)
            picture = &image;
    }
    // The colour goes underneath when there is no picture or when the picture may let it show
    // through.
    if (!picture || picture->hasAlphaChannel())
        painter.fillRect(area, ToQColor(color, palette()));
    if (!picture)
        return;
    // Tiled from the sheet's origin, so that it scrolls with the cells.
    if (m_tileKey != picture->cacheKey()) {
        // Converting an image to a pixmap is costly, so the tile is kept until the image's cache
        // key changes.
        m_tile = QPixmap::fromImage(*picture);
        m_tileKey = picture->cacheKey();
    }
    // The offset into the tile at the area's corner: with a tile 64 wide, left edge 10 and origin
    // 100, it is 110 % 64 = 46. In C++ the remainder of a negative number is negative, so one tile
    // size is added below in that case.
    const QPoint offset((std::int64_t(area.left()) + m_origin.x()) % m_tile.width(),
                        (std::int64_t(area.top()) + m_origin.y()) % m_tile.height());
    painter.drawTiledPixmap(area, m_tile, QPoint(offset.x() < 0 ? offset.x() + m_tile.width() : offset.x(),
                                                 offset.y() < 0 ? offset.y() + m_tile.height() : offset.y()));
}

// Paints in layers: background and cells, page breaks, the line shown while sizing, and the
// inverted selection last.
void TXLView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    TXLRect cells;
    if (!m_section || !CellsInRect(area, cells)) {
        PaintBackground(painter, area);
    } else {
        const TXLSizeList &cols = Lines(TXLAxis::sCols), &rows = Lines(TXLAxis::sRows);
        TXLPaintInfo info;
        info.Painter = &painter;
        info.FirstCol = cells.Left;
        // The paint information takes inclusive last indexes, while the cell range is half-open.
        info.LastCol = cells.Right - 1;
        info.FirstRow = cells.Top;
        info.LastRow = cells.Bottom - 1;
        // The pixel position of the first cell itself, which may lie left of or above the area
        // when that cell is only partly inside it.
        info.Origin = QPoint(Clamp32(cols.Position(cells.Left) - m_origin.x()),
                             Clamp32(rows.Position(cells.Top) - m_origin.y()));
        info.Limit = QPoint(Clamp32(std::int64_t(m_extent.width()) - m_origin.x()),
                            Clamp32(std::int64_t(m_extent.height()) - m_origin.y()));
        info.ColSizes = &cols;
        info.RowSizes = &rows;
        info.Zoom = m_grid->Scale();
        info.VertLines = m_grid->HasOption(TXLOption::oVertLines);
        info.HorzLines = m_grid->HasOption(TXLOption::oHorzLines);
        info.Palette = palette();
        info.PaintBackground = [&](QPainter &p) { PaintBackground(p, area); };
        // The title lines of the client's selected range stand out raised.
        const TXLRect marked = MarkedLines();
        if (!marked.IsEmpty())
            info.FrameAt = [this, marked](int col, int row) {
                return marked.Contains(col, row) ? TXLFrame::frDeepUp
                                                 : TXLFrame(m_section->ListValue(kFrameValue, col, row));
            };
        // Must run before PaintSection, which receives the same info object.
        CollectVisibleUnions(*m_section, info);
        PaintSection(*m_section, info);
        if (m_sector == TXLSector::sClient && m_grid->HasOption(TXLOption::oPrintLayout))
            PaintPageBreaks(painter);
    }
    TXLAxis axis;
    int pixel = 0;
    if (m_grid->SizingLine(this, axis, pixel)) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        if (axis == TXLAxis::sCols)
            painter.drawLine(pixel, 0, pixel, height());
        else
            painter.drawLine(0, pixel, width(), pixel);
    }
    // The inversion needs freshly drawn pixels beneath it: inverting twice would bring back the
    // normal look. The rectangles of a QRegion do not overlap, so each pixel is inverted once.
    for (const QRect &r : m_shownRegion.intersected(area))
        InvertRect(painter, r);
}

// Draws the inner page breaks as thin blue lines and the last break on each axis as a thick black
// edge. With column breaks 0, 5 and 9, a blue line runs before column 5 and the black edge ends at
// column 9.
void TXLView::PaintPageBreaks(QPainter &painter)
{
    const TXLSheet *sheet = m_section->Sheet();
    const std::vector<int> across = sheet->PrintBreaks(TXLAxis::sCols);
    const std::vector<int> down = sheet->PrintBreaks(TXLAxis::sRows);
    if (across.empty() || down.empty())
        return;
    const TXLSizeList &cols = Lines(TXLAxis::sCols), &rows = Lines(TXLAxis::sRows);
    const int right = Clamp32(cols.Position(across.back()) - m_origin.x());
    const int bottom = Clamp32(rows.Position(down.back()) - m_origin.y());
    painter.save();
    painter.setPen(QPen(Qt::blue, 1));
    for (size_t i = 1; i + 1 < across.size(); ++i) {
        // One pixel back puts the line on the last pixel before the break.
        const int x = Clamp32(cols.Position(across[i]) - m_origin.x()) - 1;
        painter.drawLine(x, -m_origin.y(), x, bottom);
    }
    for (size_t i = 1; i + 1 < down.size(); ++i) {
        const int y = Clamp32(rows.Position(down[i]) - m_origin.y()) - 1;
        painter.drawLine(-m_origin.x(), y, right, y);
    }
    // The sheet's top lies at -m_origin.y() in the widget, so the height down to the last break is
    // bottom plus the origin.
    painter.fillRect(QRect(right - 2, -m_origin.y(), 2, bottom + m_origin.y()), Qt::black);
    painter.fillRect(QRect(-m_origin.x(), bottom - 2, right + m_origin.x(), 2), Qt::black);
    painter.restore();
}

// Extends the selection by moving one corner while the current cell stays fixed. home and end send
// the corner to the first or last column and leave its row alone.
void TXLView::MoveCorner(int dx, int dy, bool home, bool end)
{
    // The moving corner is the one opposite the current cell.
    TXLRect r = m_selRect.IsEmpty() ? TXLRect{m_current.X, m_current.Y, m_current.X + 1, m_current.Y + 1} : m_selRect;
    TXLPoint corner{r.Left == m_current.X ? r.Right - 1 : r.Left, r.Top == m_current.Y ? r.Bottom - 1 : r.Top};
    const TXLRect before = r;
    for (;;) {
        if (home)
            corner.X = 0;
        else if (end)
            corner.X = ColCount() - 1;
        else {
            corner.X += dx;
            corner.Y += dy;
        }
        // Running off the section while stepping leaves the selection as it was.
        if (corner.X < 0 || corner.Y < 0 || corner.X >= ColCount() || corner.Y >= RowCount())
            return;
        r = GrowToUnions(SpanRect(m_current, corner));
        // One step can be swallowed by a union. With the current cell in column 0 and a union over
        // columns 2-4, moving left from corner 4 gives the same range for 3 and 2; only corner 1
        // shrinks it. The loop goes on until something changes.
        if (!(r == before) || home || end)
            break;
    }
    SetSelection(r, m_current);
    // Only the moving corner is brought into view; a large range might not fit.
    ScrollIntoView({corner.X, corner.Y, corner.X + 1, corner.Y + 1});
}

// Turns a key into a movement, an edit command or typed text. Movements work on a copy of m_anchor
// and end in SetCurrentCell, which makes the actual change.
void TXLView::HandleKey(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = mods & Qt::ShiftModifier, ctrl = mods & Qt::ControlModifier;
    TXLEdit *host = m_grid->EditorHost();
    if (key == Qt::Key_Escape && m_grid->MouseOperationRunning()) {
        m_grid->CancelMouseOperation();
        return;
    }
    if (!m_section)
        return;
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    auto arrowDir = [&] {
        switch (key) {
        case Qt::Key_Right: return TXLDirection::dRight;
        case Qt::Key_Down: return TXLDirection::dDown;
        case Qt::Key_Left: return TXLDirection::dLeft;
        default: return TXLDirection::dUp;
        }
    };
    // Shift with a movement key changes the range instead of the current cell. The page keys, and
    // all of these when range selection is off, are dropped here so that they do not fall through
    // to the plain movements below.
    if (shift && (arrow || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp ||
                  key == Qt::Key_PageDown)) {
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown || !m_grid->HasOption(TXLOption::oRangeSelect))
            return;
        if (!m_grid->HasOption(TXLOption::oPermEdit) && host->View() == this && host->Editing())
            host->EditCell(this, nullptr);
        if (arrow)
            m_grid->SetLastDirection(arrowDir());
        const int dx = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
        const int dy = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
        MoveCorner(dx, dy, key == Qt::Key_Home, key == Qt::Key_End);
        return;
    }
    if (mods & Qt::AltModifier)
        return;
    TXLPoint anchor = m_anchor;
    TXLDirection dir = TXLDirection::dNone;
    bool moves = true, searched = false;
    const TXLSizeList &rows = Lines(TXLAxis::sRows);
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const bool up = key == Qt::Key_PageUp;
        // The direction is for the search further down, not the key's own: if the target cell
        // cannot be selected, the search goes back into the sheet. Home and End do likewise.
        dir = up ? TXLDirection::dDown : TXLDirection::dUp;
        if (ctrl) {
            anchor.Y = up ? 0 : RowCount() - 1;
            ClampOrigin({m_origin.x(), up ? 0 : m_extent.height()});
        } else {
            // Pages by pixels, since row heights may differ. With rows of 20 and a view of 200,
            // row 5 at 100 goes to 300, which is row 15. The view then scrolls by the same
            // distance, as far as the limits allow.
            std::int64_t pos = rows.Position(anchor.Y) + (up ? -height() : height());
            pos = std::clamp<std::int64_t>(pos, 0, std::max(0, m_extent.height() - 1));
            anchor.Y = std::min(rows.IndexAt(pos), RowCount() - 1);
            ClampOrigin({m_origin.x(), m_origin.y() + (up ? -height() : height())});
        }
        break;
    }
    case Qt::Key_Home:
        dir = TXLDirection::dRight;
        anchor.X = 0;
        if (ctrl) {
            anchor.Y = 0;
            ClampOrigin({0, 0});
        }
        break;
    case Qt::Key_End:
        dir = TXLDirection::dLeft;
        anchor.X = ColCount() - 1;
        if (ctrl) {
            anchor.Y = RowCount() - 1;
            ClampOrigin({m_extent.width(), m_extent.height()});
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        dir = arrowDir();
        if (ctrl) {
            // Ctrl with an arrow scrolls by a line in addition to moving the cell.
            QScrollBar *bar = m_bars[key == Qt::Key_Left || key == Qt::Key_Right ? 0 : 1];
            const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
            if (bar)
                ScrollAction(key == Qt::Key_Left || key == Qt::Key_Right ? TXLAxis::sCols : TXLAxis::sRows,
                             back ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        }
        // MoveInDirection has already found a selectable cell, so the search after the switch is
        // skipped. The direction is recorded even when no move was possible.
        searched = true;
        if (!MoveInDirection(anchor, dir, false))
            moves = false;
        break;
    }
    case Qt::Key_F2:
        if (mods == Qt::NoModifier)
            m_grid->SetEditMode(2);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_grid->MoveByEnter(TXLDirection::dAuto, shift);
        return;
    case Qt::Key_Escape:
        host->CancelEdit();
        return;
    default:
        moves = false;
        if (!event->text().isEmpty())
            HandleKeyPress(event->text().front(), mods);
        // Backspace yields no printable character, so HandleKeyPress does not open the editor for
        // it; that is done here, and the original event is passed on.
        if (key == Qt::Key_Backspace && CanEditCell(m_current)) {
            host->EditCell(this, m_section->GetCell(m_current.X, m_current.Y, true));
            host->StartTyping(event);
        }
        return;
    }
    m_grid->SetLastDirection(dir);
    if (!moves)
        return;
    // If this search fails too, anchor stays unselectable and SetCurrentCell refuses it.
    if (!searched && !CanSelectCell(UnionOrigin(anchor)))
        MoveInDirection(anchor, dir, false);
    SetCurrentCell(anchor, true, true);
}

// Handles a single character: Enter moves on, Escape cancels the edit, and a printable character
// opens the editor and becomes its first input.
void TXLView::HandleKeyPress(QChar key, Qt::KeyboardModifiers modifiers)
{
    if (!m_section)
        return;
    if (key == QLatin1Char('\r') || key == QLatin1Char('\n')) {
        m_grid->MoveByEnter(TXLDirection::dAuto, modifiers & Qt::ShiftModifier);
        return;
    }
    if (key == QChar(27)) {
        m_grid->EditorHost()->CancelEdit();
        return;
    }
    if (TXLCell *cell = m_section->FindCell(m_current.X, m_current.Y)) {
        cell->KeyPress(key);
        // A key that is null after the cell has handled it goes no further, so no editor opens.
        if (key.isNull())
            return;
    }
    if (key.isPrint() && CanEditCell(m_current)) {
        TXLEdit *host = m_grid->EditorHost();
        host->EditCell(this, m_section->GetCell(m_current.X, m_current.Y, true));
        // The editor expects a key event, so one is made up with the text but no key code. It
        // lives on the stack and is valid only during the StartTyping call.
        QKeyEvent typed(QEvent::KeyPress, 0, modifiers, QString(key));
        host->StartTyping(&typed);
    }
}

void TXLView::keyPressEvent(QKeyEvent *event)
{
    HandleKey(event);
    // Accepted even when the key had no effect; otherwise Qt would offer it to the parent widget.
    event->accept();
}

void TXLView::mousePressEvent(QMouseEvent *event)
{
    if (TXLView *v = m_grid->EditorView(); v && !m_grid->EditorHost()->Editing())
        v->setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton && !m_grid->MouseOperationRunning())
        m_grid->MouseDown(this, event->position().toPoint(), event->modifiers(), false);
    else if (event->button() == Qt::RightButton) {
        TXLPoint cell;
        // A right click inside the selection keeps it, so that a context menu can act on the whole
        // range. Elsewhere the clicked cell becomes current, without scrolling the view under the
        // pointer.
        if (CellAt(event->position().toPoint(), false, cell) && !m_selRect.Contains(cell.X, cell.Y))
            SetCurrentCell(cell, true, false);
    }
}

void TXLView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !m_grid->MouseOperationRunning())
        m_grid->MouseDown(this, event->position().toPoint(), event->modifiers(), true);
}

void TXLView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // During a running operation such as a drag, the grid gets the moves and neither cursor nor
    // hint is updated.
    if (m_grid->MouseOperationRunning()) {
        m_grid->MouseMove(this, p, event->modifiers());
        return;
    }
    setCursor(m_grid->CursorForPoint(this, p));
    TXLPoint cell;
    if (m_section && CellAt(p, false, cell)) {
        const QString hint = m_section->Sheet()->CellHint(m_sector, cell.X, cell.Y);
        // The old tip is hidden only when the text changes, so it does not flicker while the
        // pointer moves within a cell.
        if (hint != toolTip()) {
            QToolTip::hideText();
            setToolTip(hint);
        }
    }
}

void TXLView::contextMenuEvent(QContextMenuEvent *event)
{
    const std::int64_t x = std::int64_t(event->pos().x()) + m_origin.x();
    const std::int64_t y = std::int64_t(event->pos().y()) + m_origin.y();
    const bool inside = x >= 0 && y >= 0 && x < m_extent.width() && y < m_extent.height();
    // An ignored event goes on to the parent. A right click beside the cells is swallowed, while a
    // menu requested from the keyboard passes wherever its position lies.
    if (inside || event->reason() != QContextMenuEvent::Mouse)
        event->ignore(); // on to the grid
    else
        event->accept();
}

void TXLView::mouseReleaseEvent(QMouseEvent *event)
{
    // Unlike press and move, this does not ask whether an operation is running, so MouseUp is also
    // called when there is none.
    if (event->button() == Qt::LeftButton)
        m_grid->MouseUp(this, event->position().toPoint(), event->modifiers());
}

} // namespace kv
