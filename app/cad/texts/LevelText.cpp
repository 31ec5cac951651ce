/*
 * Lets the user place, select, align and style room texts on a panel. AddRoomText makes a
 * TTextObject as a child widget of the panel and enters it in the panel's TTextList, which tracks
 * the current object and the multi-select flag. Objects handle their own mouse and key events,
 * call the list to select or move the others, and report through the panel's OnItemMove and
 * OnSelectItem. A font change reaches the room text at once, whereas a position is written back
 * only when the object is destroyed.
 */
#include "app/cad/texts/LevelText.h"

#include "app/cad/texts/FontPaint.h"
#include "domain/vocabulary/ParameterTypes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace kv {

// ---- TTextObject ------------------------------------------------------------------------------------

TTextObject::TTextObject(TTextLevelPanel *Panel) : QWidget(Panel)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    resize(100, 16);
}

// Moves change only the widget; its last position goes into the room text here. The room text must
// therefore outlive the object, except after Remove, which clears the pointer first.
TTextObject::~TTextObject()
{
    if (m_textList)
        m_textList->RemoveObject(this);
    if (m_roomText) {
        m_roomText->SetMarginX(x());
        m_roomText->SetMarginY(y());
    }
}

TTextLevelPanel *TTextObject::panel() const
{
    return qobject_cast<TTextLevelPanel *>(parentWidget());
}

// Takes position, type and caption from the room text and drops the object's own font, which
// GetTextFont no longer uses then. Null detaches the object but leaves its position and caption.
void TTextObject::SetRoomText(TRoomText *Value)
{
    m_roomText = Value;
    if (m_roomText) {
        move(m_roomText->GetMarginX(), m_roomText->GetMarginY());
        m_textType = m_roomText->GetTextType();
        SetCaption(TextRefTypeToStr(m_textType));
        m_textFont = nullptr;
    }
    fitSize();
    update();
}

void TTextObject::SetTextFont(TSystemFont *Value)
{
    if (m_roomText) {
        if (m_roomText->GetSystemFont() != Value)
            m_roomText->SetSystemFont(Value);
    } else {
        m_textFont = Value;
    }
    fitSize();
    update();
}

TSystemFont *TTextObject::GetTextFont() const
{
    // Read from the room text each time: the font of a room text is never a stale copy here.
    return m_roomText ? m_roomText->GetSystemFont() : m_textFont;
}

void TTextObject::SetCaption(const QString &Value)
{
    m_caption = Value;
    setToolTip(Value);
    update();
}

// The width is fixed at 100; the height is that of the font plus the frame above and below, so a
// font 14 high with a frame of 2 gives 18.
void TTextObject::fitSize()
{
    const TSystemFont *font = GetTextFont();
    const int frame = font && font->GetFrameOn() ? std::max(0, font->GetFrameSize()) : 0;
    const QFont qfont = font ? FontValueToQFont(font->GetFont()) : this->font();
    resize(100, QFontMetrics(qfont).height() + 2 * frame);
}

// SetSelected and SelectObject call each other, and the early return ends the loop: a click sets
// m_selected, SelectObject makes this object current and calls back, and that call finds nothing
// to change. It also means that pressing an already selected object leaves a group selected, ready
// to be dragged together.
void TTextObject::SetSelected(bool Value)
{
    if (m_selected == Value)
        return;
    m_selected = Value;
    if (Value && m_textList && m_textList->GetCurrent() != this)
        m_textList->SelectObject(this);
    update();
    // Deselecting reports too, so OnSelectItem can receive an object that has just lost its
    // selection.
    if (TTextLevelPanel *p = panel()) {
        p->DoItemMove(x(), y());
        p->DoSelectItem(this);
    }
}

void TTextObject::MoveBy(int DX, int DY)
{
    TTextLevelPanel *p = panel();
    if (!m_selected || !p)
        return;
    // std::clamp needs an upper bound not below the lower one, hence the max for an object larger
    // than the panel. In a panel 300 wide, an object 100 wide at x 198 moved by 5 stops at 200.
    const int left = std::clamp(x() + DX, 0, std::max(0, p->width() - width()));
    const int top = std::clamp(y() + DY, 0, std::max(0, p->height() - height()));
    move(left, top);
}

namespace {

// A drag keeps an edge at 1 at least and the far edge inside the panel.
int clampDrag(int Value, int Size, int PanelSize)
{
    // With Size 100 and PanelSize 300, a Value of 0 gives 1, 150 stays and 250 gives 200.
    if (Value <= 1)
        return 1;
    return Value + Size <= PanelSize ? Value : PanelSize - Size;
}

} // namespace

int TTextObject::ClampLeft(int Value) const
{
    const TTextLevelPanel *p = panel();
    return p ? clampDrag(Value, width(), p->width()) : std::max(Value, 1);
}

int TTextObject::ClampTop(int Value) const
{
    const TTextLevelPanel *p = panel();
    return p ? clampDrag(Value, height(), p->height()) : std::max(Value, 1);
}

void TTextObject::DragTo(const QPoint &Point)
{
    if (!m_dragging || !m_selected)
        return;
    // Point is in panel coordinates, m_grab in the object's own: a pointer at x 60 with a grip at
    // 10 puts the left edge at 50.
    const int left = ClampLeft(Point.x() - m_grab.x());
    const int top = ClampTop(Point.y() - m_grab.y());
    // Taken after clamping and before the move, so the others follow by the distance this object
    // really moves.
    const int dx = left - x(), dy = top - y();
    move(left, top);
    if (m_textList)
        m_textList->MoveOthers(this, dx, dy);
    if (TTextLevelPanel *p = panel())
        p->DoItemMove(left, top);
}

void TTextObject::SnapToPanelGrid()
{
    TTextLevelPanel *p = panel();
    if (!p || !p->GetSnapToGrid() || p->GetGridSize() <= 0)
        return;
    const int g = p->GetGridSize();
    // The threshold is 5 pixels whatever the grid size.
    const auto snap = [g](int V) { return V % g < 5 ? (V / g) * g : (V / g) * g + g; };
    // With a grid of 10, 14 goes to 10 and 15 to 20; with a grid of 20, 26 already goes to 40.
    move(snap(x()), snap(y()));
}

void TTextObject::Remove()
{
    if (m_textList)
        m_textList->RemoveObject(this);
    m_textList = nullptr;
    if (m_roomText)
        m_roomText->Delete();
    // Cleared so that the destructor does not write a position into a room text on which Delete
    // has been called.
    m_roomText = nullptr;
    m_textFont = nullptr;
    delete this;
}

void TTextObject::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const TSystemFont *font = GetTextFont();
    if (font) {
        const int frame = font->GetFrameOn() ? std::max(0, font->GetFrameSize()) : 0;
        if (font->GetFontBackgroundOn())
            painter.fillRect(rect(), TextColorToQColor(font->GetFontBackgroundColor(), palette()));
        else
            painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setFont(FontValueToQFont(font->GetFont()));
        painter.setPen(TextColorToQColor(font->GetFontColor(), palette()));
        painter.drawText(QRect(frame, frame, width() - 2 * frame, height() - 2 * frame),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
        painter.setPen(TextColorToQColor(font->GetFrameColor(), palette()));
        // Nested one-pixel outlines build the frame. Such a pen draws one pixel beyond the
        // rectangle's size, hence the extra -1 that keeps the line inside the widget.
        for (int i = 0; i < frame; ++i)
            painter.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
    } else {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_selected) {
        // The solid line goes first so that the gaps of the dotted one show the button colour.
        painter.setPen(palette().color(QPalette::Button));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TTextObject::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(Event);
    m_dragging = true;
    m_grab = Event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    SetSelected(true);
}

void TTextObject::mouseMoveEvent(QMouseEvent *Event)
{
    // The event position is relative to the object, which itself moves during the drag, so it is
    // mapped to the panel.
    DragTo(mapToParent(Event->position().toPoint()));
}

void TTextObject::mouseReleaseEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(Event);
    // Snapping comes before the report below, so the handler gets the final position. It takes in
    // all selected objects, since the drag moved them together.
    if (m_textList)
        m_textList->SnapSelected();
    m_dragging = false;
    if (TTextLevelPanel *p = panel())
        p->DoItemMove(x(), y());
}

void TTextObject::keyPressEvent(QKeyEvent *Event)
{
    if (Event->modifiers() & Qt::ShiftModifier) {
        const int step = 5;
        int dx = 0, dy = 0;
        switch (Event->key()) {
        case Qt::Key_Left: dx = -step; break;
        case Qt::Key_Right: dx = step; break;
        case Qt::Key_Up: dy = -step; break;
        case Qt::Key_Down: dy = step; break;
        default: break;
        }
        if (dx != 0 || dy != 0) {
            // Moves this object alone, not the rest of the selection. MoveBy does nothing while it
            // is unselected, yet the key is still consumed.
            MoveBy(dx, dy);
            if (TTextLevelPanel *p = panel())
                p->DoItemMove(x(), y());
            Event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(Event);
}

void TTextObject::focusInEvent(QFocusEvent *Event)
{
    QWidget::focusInEvent(Event);
    // Focus from the keyboard selects as a click does.
    if (Event->reason() == Qt::TabFocusReason || Event->reason() == Qt::BacktabFocusReason)
        SetSelected(true);
}

// ---- TTextList -------------------------------------------------------------------------------------

void TTextList::Add(TTextObject *Object)
{
    m_items.push_back(Object);
    Object->SetTextList(this);
    m_multiSelect = false;
}

void TTextList::RemoveObject(TTextObject *Object)
{
    m_items.erase(std::remove(m_items.begin(), m_items.end(), Object), m_items.end());
    if (m_current == Object)
        m_current = nullptr;
}

void TTextList::SelectObject(TTextObject *Object)
{
    // Set before SetSelected is called below, which would otherwise call back into this method.
    m_current = Object;
    if (Object) {
        // psAdding overrides multi-selecting: an object selected in that state clears the others
        // even with Shift held.
        if ((m_panel->GetPanelState() & TTextLevelPanel::psAdding) || !IsMultiSelecting())
            for (TTextObject *item : std::vector<TTextObject *>(m_items))
                if (item != Object)
                    item->SetSelected(false);
        Object->SetSelected(true);
    } else {
        DeselectAll();
    }
    RepaintAll();
}

void TTextList::DeselectAll()
{
    for (TTextObject *item : std::vector<TTextObject *>(m_items))
        item->SetSelected(false);
}

void TTextList::SelectInRect(const QRect &Rect)
{
    // Must come first: SetSelected(true) can call SelectObject, which without the flag would
    // deselect the objects the band has already taken. The flag outlasts this call, until Add or
    // SetMultiSelect(false) clears it.
    m_multiSelect = true;
    for (TTextObject *item : std::vector<TTextObject *>(m_items)) {
        const QRect g = item->geometry();
        // Only objects wholly inside are selected: a rectangle from x 10 with width 120 takes an
        // object 100 wide at 20, but not at 40.
        item->SetSelected(g.left() >= Rect.left() && g.left() + g.width() <= Rect.left() + Rect.width() &&
                          g.top() >= Rect.top() && g.top() + g.height() <= Rect.top() + Rect.height());
    }
}

bool TTextList::IsMultiSelecting() const
{
    return (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) || m_multiSelect;
}

void TTextList::SetMultiSelect(bool Value)
{
    m_multiSelect = Value;
    RepaintAll();
}

void TTextList::MoveOthers(TTextObject *Object, int DX, int DY)
{
    for (TTextObject *item : m_items)
        if (item != Object)
            item->MoveBy(DX, DY);
}

void TTextList::RepaintAll()
{
    for (TTextObject *item : m_items)
        item->update();
}

void TTextList::SnapSelected()
{
    for (TTextObject *item : m_items)
        if (item->GetSelected())
            item->SnapToPanelGrid();
}

void TTextList::SetFontOfSelected(TSystemFont *Font)
{
    for (TTextObject *item : m_items)
        if (item->GetSelected())
            item->SetTextFont(Font);
}

void TTextList::DeleteSelected()
{
    // A copy is walked because Remove erases the object from m_items and then frees it.
    for (TTextObject *item : std::vector<TTextObject *>(m_items))
        if (item->GetSelected())
            item->Remove();
    m_current = nullptr;
}

void TTextList::Clear()
{
    // Detached first so that an object destroyed later does not call back into the list. The
    // objects are not freed here.
    for (TTextObject *item : m_items)
        item->SetTextList(nullptr);
    m_items.clear();
    m_current = nullptr;
}

// ---- TTextLevelPanel ---------------------------------------------------------------------------------

TTextLevelPanel::TTextLevelPanel(QWidget *Parent) : QWidget(Parent), m_textList(std::make_unique<TTextList>(this))
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::ClickFocus);
}

TTextLevelPanel::~TTextLevelPanel()
{
    // Has to run here: left to the QWidget base, the child objects would be destroyed after
    // m_textList, which their destructors call.
    ClearTexts();
}

void TTextLevelPanel::ClearTexts()
{
    std::vector<TTextObject *> items;
    for (int i = 0; i < m_textList->Count(); ++i)
        items.push_back(m_textList->Items(i));
    m_textList->Clear();
    for (TTextObject *item : items)
        delete item;
}

TTextObject *TTextLevelPanel::AddRoomText(TRoomText *RoomText)
{
    m_panelState |= psAdding;
    auto *object = new TTextObject(this);
    object->SetRoomText(RoomText);
    m_textList->Add(object);
    object->show();
    DoItemMove(object->x(), object->y());
    // Also drops psMouseDown, so mouse moves start no band until the next press.
    m_panelState &= ~(psMouseDown | psAdding);
    update();
    return object;
}

void TTextLevelPanel::AlignSelectedLeft()
{
    int left = INT_MAX;
    for (int i = 0; i < m_textList->Count(); ++i)
        if (m_textList->Items(i)->GetSelected())
            left = std::min(left, m_textList->Items(i)->x());
    if (left == INT_MAX)
        return;
    for (int i = 0; i < m_textList->Count(); ++i)
        if (TTextObject *item = m_textList->Items(i); item->GetSelected())
            item->move(left, item->y());
    if (TTextObject *current = m_textList->GetCurrent())
        DoItemMove(current->x(), current->y());
}

void TTextLevelPanel::AlignSelectedRight()
{
    // Aligns the right edges and keeps the widths: objects 100 wide at x 40 and 70 have edges at
    // 140 and 170, so both end at 70.
    int right = INT_MIN;
    for (int i = 0; i < m_textList->Count(); ++i)
        if (TTextObject *item = m_textList->Items(i); item->GetSelected())
            right = std::max(right, item->x() + item->width());
    if (right == INT_MIN)
        return;
    for (int i = 0; i < m_textList->Count(); ++i)
        if (TTextObject *item = m_textList->Items(i); item->GetSelected())
            item->move(right - item->width(), item->y());
    if (TTextObject *current = m_textList->GetCurrent())
        DoItemMove(current->x(), current->y());
}

void TTextLevelPanel::SetSnapToGrid(bool Value)
{
    m_snapToGrid = Value && m_gridSize > 0;
}

void TTextLevelPanel::SetGridSize(int Value)
{
    m_gridSize = Value;
    // A later positive size does not switch snapping on again.
    if (Value <= 0)
        m_snapToGrid = false;
    update();
}

void TTextLevelPanel::SetShowGrid(bool Value)
{
    m_showGrid = Value;
    update();
}

void TTextLevelPanel::DoItemMove(int X, int Y)
{
    if (OnItemMove)
        OnItemMove(X, Y);
}

void TTextLevelPanel::DoSelectItem(TTextObject *Item)
{
    if (OnSelectItem)
        OnSelectItem(Item);
}

void TTextLevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A size of 0 or less draws no grid: the steps would never end.
    if (m_showGrid && m_gridSize > 0) {
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        for (int x = 0; x < width(); x += m_gridSize)
            painter.drawLine(x, 0, x, height() - 1);
        for (int y = 0; y < height(); y += m_gridSize)
            painter.drawLine(0, y, width() - 1, y);
    }
    if (m_panelState & psBand) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawPolygon(m_bandPolygon);
    }
}

void TTextLevelPanel::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(Event);
    m_panelState |= psMouseDown;
    m_bandStart = Event->position().toPoint();
}

void TTextLevelPanel::mouseMoveEvent(QMouseEvent *Event)
{
    if (!(m_panelState & psMouseDown))
        return;
    const QPoint mouse = Event->position().toPoint();
    m_bandPolygon = QPolygon({m_bandStart, QPoint(mouse.x(), m_bandStart.y()), mouse, QPoint(m_bandStart.x(), mouse.y())});
    m_panelState |= psBand;
    update();
    m_textList->RepaintAll();
}

void TTextLevelPanel::mouseReleaseEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(Event);
    // False when the press was not on the panel or AddRoomText has dropped it since; the release
    // then neither selects nor clicks.
    const bool wasDown = m_panelState & psMouseDown;
    if (wasDown && (m_panelState & psBand)) {
        m_textList->SelectInRect(m_bandPolygon.boundingRect().normalized());
        m_panelState &= ~psBand;
    } else if (wasDown && rect().contains(Event->position().toPoint())) {
        // A click without a band: nothing stays selected; the editor may insert a text here.
        m_textList->SetMultiSelect(false);
        m_textList->SelectObject(nullptr);
        // Cleared before OnClick so that mouse moves arriving while the handler runs do not start
        // a band.
        m_panelState &= ~psMouseDown;
        if (OnClick)
            OnClick(Event->position().toPoint());
    }
    m_panelState &= ~psMouseDown;
    update();
}

} // namespace kv
