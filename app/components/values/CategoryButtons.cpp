/*
 * Keeps a scrolling column of captioned categories with buttons, paints it and moves buttons by
 * mouse within one list or between lists. The buttons are plain data, not widgets: painting and
 * hit tests share one geometry worked out from the category sizes, the button height and the
 * scroll value, so they agree. Changes that affect the height end in layoutChanged, which renews
 * the scroll range. A press records the one drag shared by all lists, and the release passes it to
 * Drop of the list under the pointer, which asks the source to move the button.
 */
#include "app/components/values/CategoryButtons.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QToolTip>

#include <algorithm>

namespace kv::components {

namespace {
constexpr int kHeaderHeight = 20;
// How many pixels above and below the pointer Drop looks for a neighbouring button.
constexpr int kDropProbe = 13;

// The one drag in progress: a press on a button of Source that a release in any list may drop.
struct TPendingDrag {
    // Becomes null when the list is destroyed, and a release then drops nothing.
    QPointer<TCategoryButtons> Source;
    TButtonPlace Place;
    QPoint PressGlobal;
    bool Moved = false;
};
TPendingDrag &pendingDrag()
{
    static TPendingDrag drag;
    return drag;
}

// widgetAt gives the innermost widget, which for a list is its viewport, so the search climbs the
// parents. The result is null when the pointer is over no list.
TCategoryButtons *listAt(QPoint Global)
{
    for (QWidget *w = QApplication::widgetAt(Global); w; w = w->parentWidget())
        if (auto *list = qobject_cast<TCategoryButtons *>(w))
            return list;
    return nullptr;
}
} // namespace

TCategoryButtons::TCategoryButtons(QWidget *Parent) : QAbstractScrollArea(Parent)
{
    // Without tracking, moves arrive only while a mouse button is held, and the hot button could
    // not follow the pointer.
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(m_buttonHeight);
}

TCategoryButtons::~TCategoryButtons()
{
    // The recorded place means nothing without its list, so the whole record goes and not just the
    // pointer.
    if (pendingDrag().Source == this)
        pendingDrag() = {};
}

int TCategoryButtons::AddCategory(const QString &Caption, const QColor &Colour)
{
    m_categories.push_back(TCategory{Caption, Colour, {}});
    layoutChanged();
    return CategoryCount() - 1;
}

void TCategoryButtons::DeleteCategory(int Category)
{
    if (Category < 0 || Category >= CategoryCount())
        return;
    m_categories.erase(m_categories.begin() + Category);
    // Places are indexes, and after the erase they could name buttons of another category, so both
    // are dropped.
    m_hot = {};
    m_selected = {};
    layoutChanged();
}

void TCategoryButtons::ClearCategories()
{
    m_categories.clear();
    m_hot = {};
    m_selected = {};
    layoutChanged();
}

QString TCategoryButtons::CategoryCaption(int Category) const
{
    return Category >= 0 && Category < CategoryCount() ? m_categories[size_t(Category)].Caption : QString();
}

void TCategoryButtons::SetCategoryCaption(int Category, const QString &Caption)
{
    if (Category < 0 || Category >= CategoryCount())
        return;
    m_categories[size_t(Category)].Caption = Caption;
    viewport()->update();
}

int TCategoryButtons::ButtonCount(int Category) const
{
    return Category >= 0 && Category < CategoryCount() ? int(m_categories[size_t(Category)].Buttons.size()) : 0;
}

int TCategoryButtons::TotalButtonCount() const
{
    int count = 0;
    for (const TCategory &c : m_categories)
        count += int(c.Buttons.size());
    return count;
}

TCategoryButton TCategoryButtons::Button(TButtonPlace Place) const
{
    // ButtonCount gives 0 for a category out of range, so this one test refuses a bad category as
    // well as a bad index. The other methods that take a place use the same test.
    if (Place.Index < 0 || Place.Index >= ButtonCount(Place.Category))
        return {};
    return m_categories[size_t(Place.Category)].Buttons[size_t(Place.Index)];
}

TButtonPlace TCategoryButtons::AddButton(int Category, const TCategoryButton &Button)
{
    return InsertButton(Category, ButtonCount(Category), Button);
}

TButtonPlace TCategoryButtons::InsertButton(int Category, int Index, const TCategoryButton &Button)
{
    if (Category < 0 || Category >= CategoryCount())
        return {};
    auto &buttons = m_categories[size_t(Category)].Buttons;
    // An index out of range is moved to the nearest end: with three buttons, -1 becomes 0 and 9
    // becomes 3.
    Index = std::clamp(Index, 0, int(buttons.size()));
    buttons.insert(buttons.begin() + Index, Button);
    layoutChanged();
    return {Category, Index};
}

TCategoryButton TCategoryButtons::TakeButton(TButtonPlace Place)
{
    if (Place.Index < 0 || Place.Index >= ButtonCount(Place.Category))
        return {};
    auto &buttons = m_categories[size_t(Place.Category)].Buttons;
    // Copied before the erase, which destroys or overwrites the element.
    TCategoryButton taken = buttons[size_t(Place.Index)];
    buttons.erase(buttons.begin() + Place.Index);
    if (m_hot == Place)
        m_hot = {};
    if (m_selected == Place)
        m_selected = {};
    layoutChanged();
    return taken;
}

void TCategoryButtons::SetButtonImage(TButtonPlace Place, int ImageIndex)
{
    if (Place.Index < 0 || Place.Index >= ButtonCount(Place.Category))
        return;
    m_categories[size_t(Place.Category)].Buttons[size_t(Place.Index)].ImageIndex = ImageIndex;
    viewport()->update();
}

TButtonPlace TCategoryButtons::MoveButton(TButtonPlace From, TCategoryButtons &Target, int To, int Index)
{
    // Everything is checked before the button is taken out, so a refused move leaves it where it
    // was.
    if (From.Index < 0 || From.Index >= ButtonCount(From.Category) || To < 0 || To >= Target.CategoryCount())
        return {};
    // Within one category the index names the place among the buttons as they are now.
    if (&Target == this && To == From.Category && From.Index < Index)
        --Index;
    // The button is taken out before InsertButton's body runs, so the index is clamped against the
    // shortened category. With A, B, C, moving A to index 2 lowers the index to 1 and gives B, A,
    // C.
    return Target.InsertButton(To, Index, TakeButton(From));
}

TButtonPlace TCategoryButtons::FindCaption(const QString &Caption) const
{
    for (int c = 0; c < CategoryCount(); ++c)
        for (int i = 0; i < ButtonCount(c); ++i)
            if (m_categories[size_t(c)].Buttons[size_t(i)].Caption == Caption)
                return {c, i};
    return {};
}

void TCategoryButtons::ScrollIntoView(TButtonPlace Place)
{
    // The rectangle is relative to the viewport, so a negative top is the distance to scroll back:
    // at value 100 a top of -30 leads to 70. An invalid place gives a null rectangle and no
    // scrolling.
    const QRect r = ButtonRect(Place);
    if (r.isNull())
        return;
    QScrollBar *bar = verticalScrollBar();
    if (r.top() < 0)
        bar->setValue(bar->value() + r.top());
    else if (r.bottom() > viewport()->height())
        bar->setValue(bar->value() + r.bottom() - viewport()->height() + 1);
}

void TCategoryButtons::SetButtonHeight(int Value)
{
    // The lower bound also keeps the height above zero, since ButtonAt divides by it.
    m_buttonHeight = std::max(8, Value);
    verticalScrollBar()->setSingleStep(m_buttonHeight);
    layoutChanged();
}

void TCategoryButtons::SetImages(std::vector<QIcon> Images)
{
    m_images = std::move(Images);
    viewport()->update();
}

// --- Geometry ------------------------------------------------------------------------------------

int TCategoryButtons::categoryTop(int Category) const
{
    // Starting at minus the scroll value gives viewport coordinates. Scrolled by 30, with three
    // buttons of 24 in the first category, the second starts at -30 + 20 + 72 = 62. Category may
    // equal the count, which gives the end of the content.
    int top = -verticalScrollBar()->value();
    for (int c = 0; c < Category; ++c)
        top += kHeaderHeight + ButtonCount(c) * m_buttonHeight;
    return top;
}

// Adding the scroll value back cancels the offset in categoryTop, so the height does not depend on
// the scrolling.
int TCategoryButtons::contentHeight() const { return categoryTop(CategoryCount()) + verticalScrollBar()->value(); }

QRect TCategoryButtons::HeaderRect(int Category) const
{
    if (Category < 0 || Category >= CategoryCount())
        return {};
    return {0, categoryTop(Category), viewport()->width(), kHeaderHeight};
}

QRect TCategoryButtons::ButtonRect(TButtonPlace Place) const
{
    if (Place.Index < 0 || Place.Index >= ButtonCount(Place.Category))
        return {};
    return {0, categoryTop(Place.Category) + kHeaderHeight + Place.Index * m_buttonHeight, viewport()->width(),
            m_buttonHeight};
}

int TCategoryButtons::CategoryAt(QPoint Point) const
{
    if (Point.x() < 0 || Point.x() >= viewport()->width())
        return -1;
    for (int c = 0; c < CategoryCount(); ++c) {
        const int top = categoryTop(c);
        // The lower edge is excluded, so a point on the border belongs to one category only. A
        // point below the last category belongs to none.
        if (Point.y() >= top && Point.y() < top + kHeaderHeight + ButtonCount(c) * m_buttonHeight)
            return c;
    }
    return -1;
}

int TCategoryButtons::HeaderAt(QPoint Point) const
{
    const int c = CategoryAt(Point);
    return c >= 0 && HeaderRect(c).contains(Point) ? c : -1;
}

TButtonPlace TCategoryButtons::ButtonAt(QPoint Point) const
{
    const int c = CategoryAt(Point);
    if (c < 0)
        return {};
    const int offset = Point.y() - categoryTop(c) - kHeaderHeight;
    if (offset < 0)
        return {};
    // CategoryAt has already bounded the point, so the quotient is below the button count. With
    // buttons of 24, an offset of 50 gives index 2.
    return {c, offset / m_buttonHeight};
}

TButtonPlace TCategoryButtons::Drop(TCategoryButtons &Source, TButtonPlace Dragged, QPoint Point)
{
    if (Dragged.Index < 0 || Dragged.Index >= Source.ButtonCount(Dragged.Category) || CategoryCount() == 0)
        return {};
    int category = CategoryAt(Point);
    int index = -1;
    if (category < 0) {
        // A drop outside the categories goes to the last one; the check for an empty list above
        // makes sure there is one.
        category = CategoryCount() - 1;
    } else if (const TButtonPlace over = ButtonAt(Point); over.IsValid()) {
        // The probes tell the upper part of a button from the lower. With buttons of 30, offsets 0
        // to 12 reach the one above and insert before this button, 17 to 29 reach the one below
        // and insert after it, and 13 to 16 reach neither.
        const TButtonPlace above = ButtonAt(Point - QPoint(0, kDropProbe));
        const TButtonPlace below = ButtonAt(Point + QPoint(0, kDropProbe));
        // The category's own header above the first button counts as another one, so the upper
        // part of a first button puts the dropped one first, as on every other button.
        const bool headerAbove = over.Index == 0 && HeaderAt(Point - QPoint(0, kDropProbe)) == over.Category;
        if (headerAbove || (above.IsValid() && above != over))
            index = over.Index;
        else if (below.IsValid() && below != over && below.Category == over.Category)
            index = below.Index;
    }
    // A header, the middle of a tall button, the lower part of the last button and the empty area
    // all lead here, to the end of the category.
    if (index < 0)
        index = ButtonCount(category);
    // The returned place can be one less than index when the button moves down within its own
    // category, so the handler gets this place and not the requested one.
    const TButtonPlace placed = Source.MoveButton(Dragged, *this, category, index);
    if (OnDropped)
        OnDropped(category, placed);
    return placed;
}

void TCategoryButtons::layoutChanged()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    // A content of 500 in a viewport of 200 gives a range of 0 to 300; content that fits gives 0
    // to 0. The bar pulls its value back into the new range by itself.
    bar->setRange(0, std::max(0, contentHeight() - viewport()->height()));
    viewport()->update();
}

// --- Painting and the mouse ----------------------------------------------------------------------

void TCategoryButtons::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    QFont bold = font();
    bold.setBold(true);
    for (int c = 0; c < CategoryCount(); ++c) {
        const TCategory &category = m_categories[size_t(c)];
        const QRect header = HeaderRect(c);
        const QColor colour = category.Colour.isValid() ? category.Colour : palette().color(QPalette::Button);
        painter.fillRect(header, colour);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(header.bottomLeft(), header.bottomRight());
        painter.setFont(bold);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(header.adjusted(6, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, category.Caption);
        painter.setFont(font());
        for (int i = 0; i < int(category.Buttons.size()); ++i) {
            const TButtonPlace place{c, i};
            const QRect r = ButtonRect(place).adjusted(2, 1, -2, -1);
            // Buttons wholly outside the viewport are not drawn; their places are still computed,
            // as the geometry does not depend on painting.
            if (r.bottom() < 0 || r.top() > viewport()->height())
                continue;
            QStyleOptionButton option;
            option.initFrom(viewport());
            option.rect = r;
            option.state |= QStyle::State_Raised;
            if (place == m_hot)
                option.state |= QStyle::State_MouseOver;
            style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, viewport());
            // Filled after the bevel and before the icon and caption, so the mark covers the first
            // but not the others.
            if (place == m_selected)
                painter.fillRect(r.adjusted(1, 1, -1, -1), QColor(Qt::green));
            const TCategoryButton &button = category.Buttons[size_t(i)];
            int textLeft = r.left() + 6;
            // An image index without an image draws nothing, and the caption then starts at the
            // left edge instead of after an icon.
            if (button.ImageIndex >= 0 && size_t(button.ImageIndex) < m_images.size()) {
                const int side = std::min(16, r.height() - 2);
                m_images[size_t(button.ImageIndex)].paint(&painter, QRect(textLeft, r.center().y() - side / 2, side, side));
                textLeft += side + 4;
            }
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(QRect(textLeft, r.top(), r.right() - textLeft - 2, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                             button.Caption);
        }
    }
}

void TCategoryButtons::SetSelected(TButtonPlace Place)
{
    // A place that names no button clears the selection.
    m_selected = Place.IsValid() && Place.Index < ButtonCount(Place.Category) ? Place : TButtonPlace{};
    viewport()->update();
}

void TCategoryButtons::setHot(TButtonPlace Place)
{
    if (!Place.IsValid() || Place.Index >= ButtonCount(Place.Category))
        Place = {};
    // Moves within the same button stop here, so OnHotButton is called once on entering it.
    // Leaving for no button repaints but does not call the handler.
    if (Place == m_hot)
        return;
    m_hot = Place;
    viewport()->update();
    if (Place.IsValid() && OnHotButton)
        OnHotButton(Place);
}

void TCategoryButtons::press(QMouseEvent *Event)
{
    const QPoint point = Event->position().toPoint();
    const TButtonPlace place = ButtonAt(point);
    if (place.IsValid() && place.Index < ButtonCount(place.Category))
        setHot(place);
    // Any other press, with another mouse button or beside the buttons, discards a drag still on
    // record.
    if (Event->button() == Qt::LeftButton && place.IsValid() && place.Index < ButtonCount(place.Category))
        pendingDrag() = TPendingDrag{this, place, Event->globalPosition().toPoint(), false};
    else
        pendingDrag() = {};
    if (OnMouseDown)
        OnMouseDown(Event->button(), point);
}

void TCategoryButtons::mousePressEvent(QMouseEvent *Event) { press(Event); }

// Qt sends a double click in place of the second press, so it is handled alike and can start a
// drag too.
void TCategoryButtons::mouseDoubleClickEvent(QMouseEvent *Event) { press(Event); }

void TCategoryButtons::mouseMoveEvent(QMouseEvent *Event)
{
    const QPoint point = Event->position().toPoint();
    TPendingDrag &drag = pendingDrag();
    // During a drag the source list keeps getting the moves, even outside its area. Once the
    // pointer has gone far enough the hot button stays as it is.
    if (drag.Source && (Event->buttons() & Qt::LeftButton)
        && (Event->globalPosition().toPoint() - drag.PressGlobal).manhattanLength() >= QApplication::startDragDistance()) {
        drag.Moved = true;
        viewport()->setCursor(Qt::DragMoveCursor);
        return;
    }
    const TButtonPlace place = ButtonAt(point);
    setHot(place.Index < ButtonCount(place.Category) ? place : TButtonPlace{});
}

void TCategoryButtons::mouseReleaseEvent(QMouseEvent *Event)
{
    viewport()->unsetCursor();
    // Copied and cleared before the drop, so the record is already empty when OnDropped runs.
    const TPendingDrag drag = pendingDrag();
    pendingDrag() = {};
    if (!drag.Source || Event->button() != Qt::LeftButton)
        return;
    const QPoint global = Event->globalPosition().toPoint();
    // The pressed list keeps the mouse during a drag; the list under the pointer takes the drop.
    TCategoryButtons *target = viewport()->rect().contains(Event->position().toPoint()) ? this : listAt(global);
    // The distance is measured again because a release can come without a move event beyond the
    // threshold. A plain click stays on the source list within that distance and drops nothing.
    const bool moved = drag.Moved || target != drag.Source.data()
                       || (global - drag.PressGlobal).manhattanLength() >= QApplication::startDragDistance();
    if (target && moved)
        target->Drop(*drag.Source, drag.Place, target == this ? Event->position().toPoint() : target->viewport()->mapFromGlobal(global));
}

void TCategoryButtons::resizeEvent(QResizeEvent *Event)
{
    // The new viewport height changes both the page step and the range, so the layout is renewed
    // after the base class has dealt with the resize.
    QAbstractScrollArea::resizeEvent(Event);
    layoutChanged();
}

bool TCategoryButtons::viewportEvent(QEvent *Event)
{
    if (Event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(Event);
        const TButtonPlace place = ButtonAt(help->pos());
        // Over a header or empty area the place is invalid and Button returns a default one, whose
        // hint decides below between hiding and showing.
        const QString hint = Button(place).Hint;
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, viewport(), ButtonRect(place));
        return true;
    }
    // No further move arrives once the pointer is outside, so the hot button is cleared here.
    if (Event->type() == QEvent::Leave)
        setHot({});
    return QAbstractScrollArea::viewportEvent(Event);
}

} // namespace kv::components
