// The grid control: views, scaled line lists, mouse operations, wheel, links and the sheet's
// notifications.
#include "app/components/grid/XLGrid.h"

#include "app/components/grid/XLEditHost.h"
#include "app/components/grid/XLPaint.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace kv {

const TXLOptions TXLGrid::DefaultOptions{TXLOption::oTitleCols, TXLOption::oTitleRows, TXLOption::oVertLines,
                                         TXLOption::oHorzLines, TXLOption::oDrawFocus, TXLOption::oRangeSelect,
                                         TXLOption::oTracking};

TXLGrid::TXLGrid(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    m_views[size_t(TXLSector::sClient)] = new TXLView(this, TXLSector::sClient, this);
    m_views[size_t(TXLSector::sCols)] = new TXLView(this, TXLSector::sCols, this);
    m_views[size_t(TXLSector::sRows)] = new TXLView(this, TXLSector::sRows, this);
    m_views[size_t(TXLSector::sTitle)] = new TXLView(this, TXLSector::sTitle, this);
    m_edit = new TXLEdit(this);
    // The editor needs a view to live in, so the views are created before it.
    m_edit->MoveToView(ClientView());
    for (int a = 0; a < 2; ++a) {
        m_bars[size_t(a)] = new QScrollBar(a == 0 ? Qt::Horizontal : Qt::Vertical, this);
        m_bars[size_t(a)]->hide();
    }
    ClientView()->SetScrollBars(m_bars[0], m_bars[1]);
    // Focus given to the grid goes to the client view, which handles the keys.
    setFocusProxy(ClientView());
    // While a drag is held outside its view, this gives at most 25 scroll steps a second.
    m_autoScroll.setInterval(40);
    connect(&m_autoScroll, &QTimer::timeout, this, &TXLGrid::AutoScroll);
    RebuildLineLists();
}

TXLGrid::~TXLGrid()
{
    // Set first, so that a SetSheet call reached during destruction emits no SheetChanged.
    m_destroying = true;
    m_edit->CancelEdit();
    // Unlinking also clears the partner's pointer, which would otherwise outlive this grid.
    SetHorzLink(nullptr);
    SetVertLink(nullptr);
    if (m_sheet)
        m_sheet->Detach(this);
}

TXLView *TXLGrid::EditorView() const
{
    return m_edit ? m_edit->View() : nullptr;
}

int TXLGrid::ToScreen(int sheetSize) const
{
    if (m_scale == 100)
        return sheetSize;
    // The product is formed in 64 bits and limited to a quarter of the int range, which leaves
    // room for later additions. Division truncates, so a round trip can lose a unit: 17 at 150
    // percent is 25 on screen, and ToSheet(25) is 16.
    return int(std::clamp<std::int64_t>(std::int64_t(sheetSize) * m_scale / 100, INT32_MIN / 4, INT32_MAX / 4));
}

int TXLGrid::ToSheet(int screenSize) const
{
    if (m_scale == 100)
        return screenSize;
    return int(std::clamp<std::int64_t>(std::int64_t(screenSize) * 100 / m_scale, INT32_MIN / 4, INT32_MAX / 4));
}

void TXLGrid::SetSheet(TXLSheet *sheet)
{
    if (sheet == m_sheet)
        return;
    // The edited cell belongs to the old sheet, so editing ends before that sheet is detached.
    m_edit->CancelEdit();
    if (m_sheet)
        m_sheet->Detach(this);
    m_sheet = sheet;
    if (m_sheet)
        m_sheet->Attach(this);
    // The views get their new sections before the line lists are rebuilt, as the rebuild reapplies
    // selections and repaints through them.
    for (int s = 0; s < 4; ++s)
        m_views[size_t(s)]->SetSection(m_sheet ? m_sheet->Section(TXLSector(s)) : nullptr);
    RebuildLineLists();
    for (TXLView *v : m_views)
        v->update();
    if (m_sheet)
        ClientView()->SetCurrentCell({0, 0}, true, false);
    if (!m_destroying)
        emit SheetChanged();
}

void TXLGrid::SetScale(int value)
{
    value = std::clamp(value, MinScale, MaxScale);
    if (value == m_scale)
        return;
    for (TXLView *v : m_views)
        v->BeginUpdate();
    m_scale = value;
    // The editor is placed after the rebuild because its position depends on the rescaled lines.
    // The update bracket holds the views until both are done.
    RebuildLineLists();
    m_edit->Place();
    for (TXLView *v : m_views)
        v->EndUpdate();
    emit ScaleChanged();
}

void TXLGrid::SetOptions(TXLOptions value)
{
    const TXLOptions old = m_options;
    m_options = value;
    // Only the two title options change the room for the views; the others need just a fresh
    // selection region and a repaint.
    if (old.Contains(TXLOption::oTitleCols) != value.Contains(TXLOption::oTitleCols) ||
        old.Contains(TXLOption::oTitleRows) != value.Contains(TXLOption::oTitleRows))
        Realign();
    for (TXLView *v : m_views) {
        v->UpdateSelectionRegion();
        v->update();
    }
}

void TXLGrid::SetScrolls(TXLScrolls value)
{
    m_scrolls = value;
    Realign();
}

void TXLGrid::SetHorzLink(TXLGrid *grid)
{
    if (grid == this || grid == m_horzLink)
        return;
    if (TXLGrid *old = m_horzLink) {
        // The field is cleared before the old partner is told. The partner calls back with null,
        // finds it already equal to m_horzLink, and the recursion ends there.
        m_horzLink = nullptr;
        old->SetHorzLink(nullptr);
    }
    m_horzLink = grid;
    if (grid) {
        // The partner links back in the same way, and its own call returns early because
        // m_horzLink is already set. Within this call the partner passes on its position first, so
        // the newly linked grid moves to where the partner stands.
        grid->SetHorzLink(this);
        FollowLink(grid, true, false);
    }
}

void TXLGrid::SetVertLink(TXLGrid *grid)
{
    if (grid == this || grid == m_vertLink)
        return;
    if (TXLGrid *old = m_vertLink) {
        // The same handshake as for the horizontal link. The two links are independent, so each
        // axis may follow a different grid.
        m_vertLink = nullptr;
        old->SetVertLink(nullptr);
    }
    m_vertLink = grid;
    if (grid) {
        grid->SetVertLink(this);
        FollowLink(grid, false, true);
    }
}

void TXLGrid::FollowLink(TXLGrid *partner, bool horizontal, bool vertical)
{
    // Moving the partner can make it report a scroll and try to move this grid in return; the flag
    // on either side stops that echo.
    if (m_following || partner->m_following)
        return;
    m_following = true;
    TXLView *mine = ClientView(), *theirs = partner->ClientView();
    // Through sheet units, so grids at different scales show the same place.
    auto convert = [&](int pixel) {
        // Pixel 150 at 150 percent is sheet unit 100, which is pixel 200 in a partner at 200
        // percent.
        return int(std::int64_t(pixel) * 100 / m_scale * partner->m_scale / 100);
    };
    // An axis that is not followed keeps the partner's own origin.
    const int x = horizontal ? convert(mine->Origin().x()) : theirs->Origin().x();
    const int y = vertical ? convert(mine->Origin().y()) : theirs->Origin().y();
    theirs->ClampOrigin({x, y});
    m_following = false;
}

void TXLGrid::ClientScrolled()
{
    // With one partner for both axes a single move sets both, so the partner does not scroll
    // twice.
    if (m_horzLink && m_horzLink == m_vertLink) {
        FollowLink(m_horzLink, true, true);
        return;
    }
    if (m_horzLink)
        FollowLink(m_horzLink, true, false);
    if (m_vertLink)
        FollowLink(m_vertLink, false, true);
}

TXLPoint TXLGrid::CurPos() const
{
    const TXLView *v = EditorView();
    if (!v || !m_sheet)
        return {};
    // A view counts cells within its own section; the sheet translates them to sheet coordinates,
    // where title lines are negative.
    return m_sheet->ToSheet(v->Sector(), v->CurrentCell());
}

void TXLGrid::SetCurPos(int col, int row)
{
    if (!m_sheet)
        return;
    int sc = 0, sr = 0;
    const TXLSection *section = m_sheet->SectionAt(col, row, sc, sr);
    TXLView *view = View(section->Sector());
    // The editor moves first, so the target view is already the active one when its current cell
    // changes.
    if (EditorView() != view)
        m_edit->MoveToView(view);
    view->SetCurrentCell({sc, sr}, true, true);
}

TXLSelection *TXLGrid::Selection() const
{
    TXLView *v = EditorView();
    return m_sheet && v ? &v->Selection() : nullptr;
}

int TXLGrid::EditMode() const
{
    if (!m_edit->Editing())
        return 0;
    // Mode 0 is closed, 1 is open for navigation and 2 is open for typing.
    return m_edit->NavigationMode() ? 1 : 2;
}

void TXLGrid::SetEditMode(int mode)
{
    // The navigation mode is set before the editor is shown. A mode other than 1 or 2 closes the
    // editor.
    m_edit->SetNavigationMode(mode == 1);
    if (mode == 1 || mode == 2)
        m_edit->ShowEditor(true);
    else
        m_edit->EditCell(nullptr, nullptr);
}

void TXLGrid::MoveByEnter(TXLDirection direction, bool reverse)
{
    TXLView *view = EditorView();
    if (!m_sheet || !view)
        return;
    // An automatic direction becomes the configured Enter direction, or the last direction moved
    // if that is automatic too. Reversal comes afterwards, so it also applies to a direction found
    // this way.
    if (direction == TXLDirection::dAuto)
        direction = m_enterDir == TXLDirection::dAuto ? m_lastDir : m_enterDir;
    if (reverse) {
        switch (direction) {
        case TXLDirection::dRight: direction = TXLDirection::dLeft; break;
        case TXLDirection::dLeft: direction = TXLDirection::dRight; break;
        case TXLDirection::dDown: direction = TXLDirection::dUp; break;
        case TXLDirection::dUp: direction = TXLDirection::dDown; break;
        default: break;
        }
    }
    TXLPoint cell = view->Anchor();
    // If there is no cell to move to, the editor closes, unless it is meant to stay open
    // permanently.
    if (view->MoveInDirection(cell, direction, true))
        view->SetCurrentCell(cell, false, true);
    else if (!HasOption(TXLOption::oPermEdit))
        m_edit->EditCell(nullptr, nullptr);
}

void TXLGrid::FireCurChanged()
{
    emit CurChanged(m_edit);
}

void TXLGrid::CellClicked(TXLView *view, TXLPoint cell, bool doubleClick)
{
    TXLSection *section = view->Section();
    if (!section)
        return;
    // The position is worked out before any handler runs, since a handler may change the sheet.
    // The cell hears of the click first, then the signal's receivers, then the sheet's callback,
    // which is why m_sheet is tested again.
    const TXLPoint pos = m_sheet->ToSheet(view->Sector(), cell);
    if (TXLCell *c = section->FindCell(cell.X, cell.Y)) {
        if (doubleClick)
            c->DblClick();
        else
            c->Click();
    }
    if (doubleClick) {
        emit CellDblClick(pos);
        if (m_sheet && m_sheet->OnCellDblClick)
            m_sheet->OnCellDblClick(m_sheet, pos);
    } else {
        emit CellClick(pos);
        if (m_sheet && m_sheet->OnCellClick)
            m_sheet->OnCellClick(m_sheet, pos);
    }
}

// --- Line lists and layout -------------------------------------------------------------------------

void TXLGrid::RebuildLineLists()
{
    for (int a = 0; a < 2; ++a)
        for (int client = 0; client < 2; ++client) {
            // The four lists sit at axis * 2 + client, the same formula LineSizeChanged uses.
            TXLSizeList &list = m_lines[size_t(a * 2 + client)];
            if (!m_sheet) {
                list.SetCount(0);
                continue;
            }
            const TXLAxis axis = TXLAxis(a);
            const TXLSizeList &source = m_sheet->SizeList(axis, client == 1);
            // The default is scaled first, and only the lines ForEach visits get a size of their
            // own.
            list.SetDefault(ToScreen(source.Default()));
            const int count = source.Count();
            list.SetCount(count);
            // Title lines in section order: title line i of n is the sheet's line i − n.
            source.ForEach([&](int index, TSList::TItem) {
                // The sheet stores title sizes outward from the client area. With three title
                // lines, index 0 goes to place 2 (sheet line -1) and index 2 to place 0 (sheet
                // line -3).
                const int at = client ? index : count - 1 - index;
                list.SetValue(at, ToScreen(source.GetValue(index)));
                return 0;
            });
        }
    for (TXLView *v : m_views) {
        // The position just past the last line is the total size of all lines. It is summed in 64
        // bits and limited before it becomes an int.
        const std::int64_t w = v->Lines(TXLAxis::sCols).Position(v->Lines(TXLAxis::sCols).Count());
        const std::int64_t h = v->Lines(TXLAxis::sRows).Position(v->Lines(TXLAxis::sRows).Count());
        v->SetExtent(int(std::min<std::int64_t>(w, INT32_MAX / 4)), int(std::min<std::int64_t>(h, INT32_MAX / 4)));
    }
    Realign();
    for (TXLView *v : m_views) {
        v->ReapplySelection();
        v->update();
    }
}

void TXLGrid::Realign()
{
    // The layout stays fixed during a press or drag, so the views do not shift under the pointer.
    // StopOperation realigns once the operation is over.
    if (m_op.State == 1 || m_op.State == 2)
        return;
    const QRect area = contentsRect();
    TXLView *corner = View(TXLSector::sTitle);
    const int cornerW = HasOption(TXLOption::oTitleRows) ? corner->Extent().width() : 0;
    const int cornerH = HasOption(TXLOption::oTitleCols) ? corner->Extent().height() : 0;
    TXLView *client = ClientView();
    // A bar shows when the client extent passes the room left; showing one narrows the other.
    bool showH = false, showV = false;
    // The second pass lets one bar's thickness count against the other axis. With room for 100 by
    // 100, an extent of 95 by 120 and bars of 16, the first pass shows the vertical bar; the
    // second finds 84 left for 95 and shows the horizontal one too.
    for (int pass = 0; pass < 2; ++pass) {
        const int roomW = area.width() - cornerW - (showV ? m_bars[1]->sizeHint().width() : 0);
        const int roomH = area.height() - cornerH - (showH ? m_bars[0]->sizeHint().height() : 0);
        showH = m_scrolls.Contains(TXLScroll::sbHorizontal) && client->Extent().width() > roomW;
        showV = m_scrolls.Contains(TXLScroll::sbVertical) && client->Extent().height() > roomH;
    }
    const int barW = showV ? m_bars[1]->sizeHint().width() : 0;
    const int barH = showH ? m_bars[0]->sizeHint().height() : 0;
    const QRect clientRect(area.left() + cornerW, area.top() + cornerH, std::max(0, area.width() - cornerW - barW),
                           std::max(0, area.height() - cornerH - barH));
    // Header and client views share their edges, so columns and rows line up across them. The
    // lower limit of 0 covers a grid smaller than its titles.
    client->setGeometry(clientRect);
    View(TXLSector::sCols)->setGeometry(clientRect.left(), area.top(), clientRect.width(), cornerH);
    View(TXLSector::sRows)->setGeometry(area.left(), clientRect.top(), cornerW, clientRect.height());
    corner->setGeometry(area.left(), area.top(), cornerW, cornerH);
    View(TXLSector::sCols)->setVisible(cornerH > 0);
    View(TXLSector::sRows)->setVisible(cornerW > 0);
    corner->setVisible(cornerW > 0 && cornerH > 0);
    m_bars[0]->setGeometry(clientRect.left(), clientRect.bottom() + 1, clientRect.width(), barH);
    m_bars[1]->setGeometry(clientRect.right() + 1, clientRect.top(), barW, clientRect.height());
    m_bars[0]->setVisible(showH);
    m_bars[1]->setVisible(showV);
    client->UpdateScrollBars();
    // After the view has grown, the old origin may lie too far along, so it is limited again for
    // the new size.
    client->ClampOrigin(client->Origin());
}

void TXLGrid::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    Realign();
}

void TXLGrid::focusInEvent(QFocusEvent *event)
{
    if (TXLView *v = EditorView())
        v->setFocus(event->reason());
}

void TXLGrid::wheelEvent(QWheelEvent *event)
{
    // Accepted even when nothing scrolls, so that a surrounding scroll area does not move instead.
    event->accept();
    if (Sizing())
        return;
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    if (event->modifiers() & Qt::ControlModifier) {
        int scale = m_scale;
        // The steps are 15 below 100 percent and 25 above, and they meet at 100: 85, 100, 125. The
        // wheel goes no higher than 200.
        if (delta > 0)
            scale += scale < 100 ? 15 : 25;
        else
            scale -= scale <= 100 ? 15 : 25;
        SetScale(std::clamp(scale, MinScale, 200));
        return;
    }
    if (!m_sheet)
        return;
    // A sheet whose default row height is 0 still scrolls a line per notch.
    const int lines = std::abs(delta) / 2 / std::max(1, m_sheet->RowDefHeight()) + 1;
    TXLView *client = ClientView();
    const TXLSizeList &rows = client->Lines(TXLAxis::sRows);
    std::int64_t pos = client->Origin().y();
    int line = rows.IndexAt(pos);
    // Only the upper end is limited here; ClampOrigin handles scrolling past the last row.
    line = delta > 0 ? std::max(0, line - lines) : line + lines;
    client->ClampOrigin({client->Origin().x(), int(std::min<std::int64_t>(rows.Position(line), INT32_MAX / 4))});
}

// --- Mouse operation -------------------------------------------------------------------------------

TXLGrid::THandler TXLGrid::HandlerFor(TXLView *view, QPoint point, int *line, TXLAxis *axis)
{
    // A read-only sheet starts no mouse operation at all, selecting included.
    if (!m_sheet || m_sheet->ReadOnly() || !view->Section())
        return THandler::hNone;
    int at = 0;
    // Borders are tested before cells, so a press on a border starts sizing where that is enabled.
    // Where it is not, the press falls through to the cell test and selects.
    const TXLHit hit = view->SizingHitTest(point, &at);
    if (hit == TXLHit::hColBorder && HasOption(TXLOption::oColSizing)) {
        if (line) *line = at;
        if (axis) *axis = TXLAxis::sCols;
        return THandler::hSizing;
    }
    if (hit == TXLHit::hRowBorder && HasOption(TXLOption::oRowSizing)) {
        if (line) *line = at;
        if (axis) *axis = TXLAxis::sRows;
        return THandler::hSizing;
    }
    TXLPoint cell;
    if (!view->CellAt(point, true, cell) || !view->CanSelectCell(cell))
        return THandler::hNone;
    // Without range selection only client cells react to a press, since a header press would
    // select whole lines.
    if (!HasOption(TXLOption::oRangeSelect) && view->Sector() != TXLSector::sClient)
        return THandler::hNone;
    return THandler::hSelecting;
}

Qt::CursorShape TXLGrid::CursorForPoint(TXLView *view, QPoint point)
{
    TXLAxis axis = TXLAxis::sCols;
    // This asks the same question as MouseDown, so the cursor shows what a press would do.
    if (HandlerFor(view, point, nullptr, &axis) == THandler::hSizing)
        return axis == TXLAxis::sCols ? Qt::SplitHCursor : Qt::SplitVCursor;
    return Qt::ArrowCursor;
}

void TXLGrid::MouseDown(TXLView *view, QPoint point, Qt::KeyboardModifiers modifiers, bool doublePress)
{
    int line = 0;
    TXLAxis axis = TXLAxis::sCols;
    const THandler handler = HandlerFor(view, point, &line, &axis);
    if (handler == THandler::hNone)
        return;
    // The handlers read everything from m_op, so it is filled completely before the first one
    // runs. State is 1 for press, 2 for drag, 3 for release and 4 for cancel, and moves and
    // releases count only after 1 or 2.
    m_op = TMouseOp();
    m_op.Handler = handler;
    m_op.View = view;
    m_op.Line = line;
    m_op.Axis = axis;
    m_op.State = 1;
    RunHandler(view, point, modifiers, doublePress);
}

void TXLGrid::MouseMove(TXLView *view, QPoint point, Qt::KeyboardModifiers modifiers)
{
    if (m_op.State != 1 && m_op.State != 2)
        return;
    m_op.State = 2;
    RunHandler(view, point, modifiers, false);
}

void TXLGrid::MouseUp(TXLView *view, QPoint point, Qt::KeyboardModifiers modifiers)
{
    if (m_op.State != 1 && m_op.State != 2)
        return;
    // A release that follows no drag of a line is a cancel.
    m_op.State = m_op.State == 2 || m_op.Handler == THandler::hSelecting ? 3 : 4;
    RunHandler(view, point, modifiers, false);
    StopOperation();
}

void TXLGrid::CancelMouseOperation()
{
    if (m_op.State != 1 && m_op.State != 2)
        return;
    m_op.State = 4;
    // The handler sees state 4 before the operation is cleared, so it can still end its work using
    // the fields of m_op.
    if (m_op.View)
        RunHandler(m_op.View, QPoint(), Qt::NoModifier, false);
    StopOperation();
}

void TXLGrid::StopOperation()
{
    m_autoScroll.stop();
    // The view is remembered because m_op is reset next. The reset has to precede Realign, which
    // does nothing while a press or drag is on.
    TXLView *view = m_op.View;
    m_op = TMouseOp();
    if (view)
        view->update();
    Realign();
}

void TXLGrid::RunHandler(TXLView *view, QPoint point, Qt::KeyboardModifiers modifiers, bool doublePress)
{
    try {
        if (m_op.Handler == THandler::hSelecting)
            Selecting(view, point, modifiers, doublePress);
        else if (m_op.Handler == THandler::hSizing)
            SizingStep(view, point, modifiers, doublePress);
    } catch (const std::exception &) {
        // Nothing leaves an event handler; the operation ends.
        m_op.State = 4;
    }
    // Starting a running QTimer restarts its interval, so a tick comes 40 ms after the latest drag
    // step.
    if (m_op.State == 2 && m_op.Handler == THandler::hSelecting)
        m_autoScroll.start();
}

void TXLGrid::Selecting(TXLView *view, QPoint point, Qt::KeyboardModifiers modifiers, bool doublePress)
{
    TXLPoint cell;
    // A point that yields no cell ends the step, except on a cancel, which does not need one.
    if (!view->CellAt(point, true, cell) && m_op.State != 4)
        return;
    if (m_op.State == 4) {
        CellClicked(view, view->CurrentCell(), false);
        return;
    }
    // A plain press makes the cell current and so fixes the start of a range. With Shift the
    // current cell stays, and the range grows from it.
    if (m_op.State == 1 && !(modifiers & Qt::ShiftModifier)) {
        if (EditorView() != view)
            m_edit->MoveToView(view);
        view->SetCurrentCell(cell, true, false);
        if (doublePress && EditorView() == view) {
            // A double press on an existing cell opens it for typing; on an empty position it
            // opens in navigation mode.
            const bool exists = view->Section()->FindCell(cell.X, cell.Y) != nullptr;
            SetEditMode(exists ? 2 : 1);
        }
    }
    if (!HasOption(TXLOption::oRangeSelect)) {
        if (view->CanSelectCell(cell))
            view->SetCurrentCell(cell, true, false);
    } else {
        // The range always spans from the current cell to the one under the pointer, so dragging
        // back shrinks it again.
        view->SetSelection(SpanRect(view->CurrentCell(), cell), view->CurrentCell());
    }
    if (m_op.State == 3)
        view->ScrollIntoView({cell.X, cell.Y, cell.X + 1, cell.Y + 1});
    if (doublePress)
        CellClicked(view, cell, true);
    else if (m_op.State == 3)
        CellClicked(view, cell, false);
}

int TXLGrid::SheetLineIndex(TXLAxis axis, bool client, int line) const
{
    return client ? line : line - m_sheet->TitleCount(axis);
}

void TXLGrid::SizingStep(TXLView *view, QPoint point, Qt::KeyboardModifiers modifiers, bool doublePress)
{
    TXLView *owner = m_op.View;
    const bool cols = m_op.Axis == TXLAxis::sCols;
    const TXLSizeList &lines = owner->Lines(m_op.Axis);
    switch (m_op.State) {
    case 1: {
        // The editor closes first, since its cell may be about to change size.
        m_edit->EditCell(nullptr, nullptr);
        // A header shares the client's lines along its own axis: the column header sizes client
        // columns. The test relies on a header sector and its axis having the same number.
        m_op.Client = owner->Sector() == TXLSector::sClient || int(owner->Sector()) == int(m_op.Axis);
        const int sheetLine = SheetLineIndex(m_op.Axis, m_op.Client, m_op.Line);
        if (doublePress) {
            // State 4 makes later moves and the release do nothing, so a double press on a border
            // never starts a drag.
            m_op.State = 4;
            if (cols)
                emit ColDblClick(QPoint(sheetLine, 0));
            else
                emit RowDblClick(QPoint(0, sheetLine));
            return;
        }
        // Start is in screen pixels without the scroll offset, whereas Before and NewSize are in
        // sheet units.
        m_op.Start = int(lines.Position(m_op.Line));
        m_op.Before = m_sheet->GetLineSize(sheetLine, m_op.Axis);
        m_op.NewSize = m_op.Before;
        m_op.LastDrawn = lines.GetValue(m_op.Line);
        return;
    }
    case 2: {
        const QPoint inOwner = owner->mapFrom(view, point);
        // Leaving the owning view brings back the old size, and returning to it resumes the drag.
        if (!owner->rect().contains(inOwner)) {
            m_op.NewSize = m_op.Before;
        } else {
            const std::int64_t pos = std::int64_t(cols ? inOwner.x() + owner->Origin().x() : inOwner.y() + owner->Origin().y());
            // The distance is converted to sheet units and then held to at least 5: at 200
            // percent, 60 pixels give 30, while 4 pixels give 2 and therefore 5. OnSizing is
            // called after this limit has been applied.
            int size = std::max(5, ToSheet(int(std::clamp<std::int64_t>(pos - m_op.Start, 0, INT32_MAX / 4))));
            if (m_sheet->OnSizing)
                m_sheet->OnSizing(m_sheet, m_op.Axis, SheetLineIndex(m_op.Axis, m_op.Client, m_op.Line), size);
            m_op.NewSize = size;
        }
        const int screen = ToScreen(m_op.NewSize);
        // In the client view the guide line moves only in jumps of 5 pixels or more, which saves
        // repaints; in a title view it follows each move. NewSize stays exact either way.
        if (owner->Sector() != TXLSector::sClient || std::abs(screen - m_op.LastDrawn) >= 5) {
            m_op.LastDrawn = screen;
            owner->update();
            ClientView()->update();
        }
        return;
    }
    case 3: {
        const int sheetLine = SheetLineIndex(m_op.Axis, m_op.Client, m_op.Line);
        const TXLView *ev = EditorView();
        // With Alt, the size goes to each selected line of the owning view, provided the editor is
        // elsewhere. The right and bottom ends of the selection are exclusive.
        if ((modifiers & Qt::AltModifier) && ev != owner && !owner->SelectionRect().IsEmpty()) {
            const TXLRect &sel = owner->SelectionRect();
            for (TXLView *v : m_views)
                v->BeginUpdate();
            for (int i = cols ? sel.Left : sel.Top; i < (cols ? sel.Right : sel.Bottom); ++i)
                m_sheet->SetLineSize(SheetLineIndex(m_op.Axis, m_op.Client, i), m_op.Axis, m_op.NewSize);
            for (TXLView *v : m_views)
                v->EndUpdate();
        } else {
            m_sheet->SetLineSize(sheetLine, m_op.Axis, m_op.NewSize);
        }
        break;
    }
    case 4:
        // Nothing is written to the sheet before the release, so a cancel has nothing to undo
        // there.
        m_op.NewSize = m_op.Before;
        break;
    }
    // Only release and cancel get here, because press and drag return above; a permanent editor
    // closed at the press is shown again.
    if (HasOption(TXLOption::oPermEdit))
        m_edit->ShowEditor(true);
}

bool TXLGrid::SizingLine(const TXLView *view, TXLAxis &axis, int &pixel) const
{
    if (!Sizing() || m_op.State != 2 || !m_op.View)
        return false;
    // The guide line appears in the view where the drag began and runs on through the client view.
    const bool inBand = view == m_op.View;
    if (!inBand && view != ClientView())
        return false;
    axis = m_op.Axis;
    // Taking off the scroll offset gives the line's start in view coordinates. With a start of 100
    // and a drawn size of 40, the guide is at pixel 139, the last one of the line.
    const int start = m_op.Start - (axis == TXLAxis::sCols ? m_op.View->Origin().x() : m_op.View->Origin().y());
    const QPoint end = view->mapFrom(m_op.View, axis == TXLAxis::sCols ? QPoint(start + m_op.LastDrawn - 1, 0)
                                                                          : QPoint(0, start + m_op.LastDrawn - 1));
    pixel = axis == TXLAxis::sCols ? end.x() : end.y();
    return true;
}

void TXLGrid::AutoScroll()
{
    if (m_op.State != 2 || !m_op.View) {
        m_autoScroll.stop();
        return;
    }
    TXLView *view = m_op.View;
    // The cursor is asked directly, because a pointer held still outside the view sends no move
    // events.
    const QPoint p = view->mapFromGlobal(QCursor::pos());
    if (view->rect().contains(p))
        return;
    TXLView *client = ClientView();
    // A header scrolls the client only along its own axis, and the corner scrolls neither.
    const bool scrollsX = view->Sector() == TXLSector::sClient || view->Sector() == TXLSector::sCols;
    const bool scrollsY = view->Sector() == TXLSector::sClient || view->Sector() == TXLSector::sRows;
    QPoint origin = client->Origin();
    auto step = [&](TXLAxis axis, int pos, int size, int o) {
        const TXLSizeList &lines = client->Lines(axis);
        std::int64_t at = o;
        // Scrolling goes line by line: back to the start of the previous line, not below 0, or on
        // to the next, with the far end left to ClampOrigin.
        const int line = lines.IndexAt(at);
        if (pos < 0)
            return int(lines.Position(std::max(0, line - 1)));
        if (pos >= size)
            return int(lines.Position(line + 1));
        return o;
    };
    if (scrollsX)
        origin.setX(step(TXLAxis::sCols, p.x(), view->width(), origin.x()));
    if (scrollsY)
        origin.setY(step(TXLAxis::sRows, p.y(), view->height(), origin.y()));
    client->ClampOrigin(origin);
    // A repeated move extends the selection to the cells that have just come into view, and it
    // restarts the timer for the next step.
    MouseMove(view, p, Qt::NoModifier);
}

// --- Sheet notifications ---------------------------------------------------------------------------

void TXLGrid::InvalidateRect(TXLSector sector, const TXLRect &rect, bool borders)
{
    View(sector)->InvalidateCells(rect, borders);
}

void TXLGrid::InvalidateSector(TXLSector sector)
{
    View(sector)->update();
}

void TXLGrid::InvalidateAll()
{
    for (TXLView *v : m_views)
        v->update();
}

void TXLGrid::PrintAreaChanged()
{
    if (m_sheet && HasOption(TXLOption::oPrintLayout))
        ClientView()->update();
}

void TXLGrid::SelectionChanged(TXLSector sector)
{
    // Only the selection of the view holding the editor counts as the grid's own, so changes in
    // other views raise no signal.
    if (EditorView() == View(sector))
        emit SelChanged(View(sector));
}

void TXLGrid::LinesChanged(TSet<TXLAxis>)
{
    // Inserted or removed lines shift all that follow, so the lists are rebuilt for both axes,
    // whichever was reported.
    RebuildLineLists();
}

void TXLGrid::LineSizeChanged(TXLAxis axis, bool client, int index)
{
    TXLSizeList &list = m_lines[size_t(int(axis) * 2 + (client ? 1 : 0))];
    const int line = client ? index : list.Count() - 1 - index;
    // Title lines count outward: index 0 is sheet line -1 and the last place in the list.
    const int sheetIndex = client ? index : -index - 1;
    const int size = ToScreen(m_sheet->GetLineSize(sheetIndex, axis));
    const int old = list.GetValue(line);
    // Scaling can swallow a change: at 50 percent, 20 and 21 both become 10 pixels, and nothing
    // has to move.
    if (size == old)
        return;
    list.SetValue(line, size);
    // A header and the client view can share one list, so each view using it is told, after the
    // list already holds the new size.
    for (TXLView *v : m_views)
        if (&v->Lines(axis) == &list)
            v->LineSizeChanged(axis, line, size, old);
    Realign();
    if (HasOption(TXLOption::oPrintLayout))
        ClientView()->update();
}

void TXLGrid::SectorChanged(TXLSector sector, const TXLRect &rect)
{
    if (!m_edit->Editing() || EditorView() != View(sector))
        return;
    const TXLCell *cell = m_edit->EditedCell();
    // The editor takes over the new formatting only if the change touches the cell being edited.
    if (rect.Intersects(cell->GetRect()))
        m_edit->ApplyCellStyle();
}

void TXLGrid::SheetDestroying()
{
    // Going through SetSheet also takes the sections away from the views and empties the line
    // lists, so none of them keeps pointing into the dying sheet.
    SetSheet(nullptr);
}

void TXLGrid::EditedCellChanged(TXLCell *cell)
{
    // The edit is cancelled rather than stored, so it does not overwrite the change just made to
    // the cell.
    if (m_edit->EditedCell() == cell)
        m_edit->CancelEdit();
}

void TXLGrid::UnionsChanged(bool rebuild)
{
    for (TXLView *v : m_views) {
        // A rebuild drops the selections, while a smaller change keeps them and fits them to the
        // new unions.
        if (rebuild)
            v->ClearSelection();
        else
            v->ReapplySelection();
    }
}

} // namespace kv
