/*
 * Builds the drawing page and links its widgets to the engine. Mouse events are turned into
 * back-buffer pixels, shift bits and a button, then handed to the engine's routines, which work on
 * CAD_Engine(); painting only copies the bitmap found there. The page enters its controls in the
 * engine state once they are set up and takes them out again when it is destroyed, so the engine
 * can reach them only in between.
 */
#include "app/cad/engine/DrawingPage.h"

#include "app/cad/engine/CADGuard.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/CADViewport.h"
#include "app/cad/engine/EngineState.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
namespace kv {

TCAD_Viewport::TCAD_Viewport(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("CAD_Viewport"));
    // Promises Qt that paintEvent covers every pixel, so Qt does not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
}

void TCAD_Viewport::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const EngineState &e = CAD_Engine();
    // Needed for the opaque promise: the bitmap may be null or leave part of the widget bare.
    painter.fillRect(rect(), Qt::white);
    if (!e.Bitmap.isNull())
        painter.drawImage(e.BitmapPos, e.Bitmap);
}

namespace {

std::uint8_t shiftOf(const QMouseEvent &Event)
{
    std::uint8_t shift = 0;
    const Qt::KeyboardModifiers mods = Event.modifiers();
    if (mods & Qt::ShiftModifier)
        shift |= CAD_ssShift;
    if (mods & Qt::AltModifier)
        shift |= CAD_ssAlt;
    if (mods & Qt::ControlModifier)
        shift |= CAD_ssCtrl;
    // These are the buttons held after the event. When the left button is released with Ctrl down,
    // the result is CAD_ssCtrl alone, and only buttonOf still names the left button.
    const Qt::MouseButtons buttons = Event.buttons();
    if (buttons & Qt::LeftButton)
        shift |= CAD_ssLeft;
    if (buttons & Qt::RightButton)
        shift |= CAD_ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= CAD_ssMiddle;
    return shift;
}

TCAD_MouseButton buttonOf(const QMouseEvent &Event)
{
    switch (Event.button()) {
    case Qt::RightButton: return TCAD_MouseButton::mbRight;
    case Qt::MiddleButton: return TCAD_MouseButton::mbMiddle;
    default: return TCAD_MouseButton::mbLeft;
    }
}

// Undoes the offset at which paintEvent draws the bitmap. With BitmapPos at (-200, -100), a click
// at (50, 30) is buffer pixel (250, 130).
QPoint bufferPixel(const QMouseEvent &Event) { return Event.position().toPoint() - CAD_Engine().BitmapPos; }

} // namespace

void TCAD_Viewport::mousePressEvent(QMouseEvent *Event)
{
    const QPoint p = bufferPixel(*Event);
    internal::CAD_Guarded("CAD_BitmapMouseDown", [&] { CAD_BitmapMouseDown(buttonOf(*Event), shiftOf(*Event), p.x(), p.y()); });
}

void TCAD_Viewport::mouseReleaseEvent(QMouseEvent *Event)
{
    const QPoint p = bufferPixel(*Event);
    internal::CAD_Guarded("CAD_BitmapMouseUp", [&] { CAD_BitmapMouseUp(buttonOf(*Event), shiftOf(*Event), p.x(), p.y()); });
}

void TCAD_Viewport::mouseMoveEvent(QMouseEvent *Event)
{
    const QPoint p = bufferPixel(*Event);
    internal::CAD_Guarded("CAD_BitmapMouseMove", [&] { CAD_BitmapMouseMove(shiftOf(*Event), p.x(), p.y()); });
}

void TCAD_Viewport::mouseDoubleClickEvent(QMouseEvent *Event)
{
    const QPoint p = bufferPixel(*Event);
    internal::CAD_Guarded("CAD_BitmapDblClick", [&] {
        // Qt sends a double-click event in place of the second press, so the press is passed on
        // here, marked with CAD_ssDouble.
        CAD_BitmapDblClick();
        CAD_BitmapMouseDown(buttonOf(*Event), shiftOf(*Event) | CAD_ssDouble, p.x(), p.y());
    });
}

void TCAD_Viewport::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    internal::CAD_Guarded("CAD_ViewportResize", [] { CAD_ViewportResize(); });
}

TCAD_Page::TCAD_Page(QWidget *Parent)
    : QWidget(Parent), m_viewport(new TCAD_Viewport(this)), m_horiz(new QScrollBar(Qt::Horizontal, this)),
      m_vert(new QScrollBar(Qt::Vertical, this)), m_zoom(new QComboBox(this)), m_scale(new QLineEdit(QStringLiteral("1:100"), this))
{
    setObjectName(QStringLiteral("pnCAD"));
    m_horiz->setObjectName(QStringLiteral("CAD_HorizScrollBar"));
    m_vert->setObjectName(QStringLiteral("CAD_VertScrollBar"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_viewport, 0, 0);
    grid->addWidget(m_vert, 0, 1);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    bottom->addWidget(m_zoom);
    m_scale->setObjectName(QStringLiteral("edScale"));
    m_scale->setReadOnly(true);
    m_scale->setFocusPolicy(Qt::NoFocus);
    // Fits the text 1:50000 in the field's font plus 12 pixels.
    m_scale->setFixedWidth(m_scale->fontMetrics().horizontalAdvance(QStringLiteral("1:50000")) + 12);
    bottom->addWidget(m_scale);
    bottom->addWidget(m_horiz, 1);
    grid->addLayout(bottom, 1, 0);
    m_zoom->setObjectName(QStringLiteral("CAD_ZoomPercentage"));
    m_zoom->setEditable(true);
    // Keeps typed percentages out of the list.
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    m_zoom->addItems(CAD_ZoomPercentageItems());
    m_zoom->setEditText(m_zoom->itemText(0));
    // Must follow setEditable(true), since a combo box has no line edit before that.
    m_zoom->lineEdit()->installEventFilter(this);
    // The activated signal comes from the user's choice only, so text set by the program does not
    // start a zoom.
    connect(m_zoom, &QComboBox::activated, this,
            [] { internal::CAD_Guarded("CAD_ZoomPercentageCloseUp", [] { CAD_ApplyZoomPercentageChoice(); }); });
    // Unlike activated, valueChanged also fires when the program moves the bar; the handlers' lock
    // is there for that.
    connect(m_horiz, &QScrollBar::valueChanged, this,
            [] { internal::CAD_Guarded("CAD_HorizScrollBarChange", [] { CAD_HorizScrollBarChange(); }); });
    connect(m_vert, &QScrollBar::valueChanged, this,
            [] { internal::CAD_Guarded("CAD_VertScrollBarChange", [] { CAD_VertScrollBarChange(); }); });
    EngineState &e = CAD_Engine();
    e.Viewport = m_viewport;
    e.HorizScrollBar = m_horiz;
    e.VertScrollBar = m_vert;
    e.ZoomPercentage = m_zoom;
    e.ScaleBox = m_scale;
}

bool TCAD_Page::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == m_zoom->lineEdit() && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            internal::CAD_Guarded("CAD_ZoomPercentageKeyDown", [] { CAD_ZoomPercentageKeyDown(13); });
            // Consumes Enter from either key, so the line edit and the combo box do not handle it
            // as well.
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TCAD_Page::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    internal::CAD_Guarded("drawing page:", [] { CAD_Repaint(false, QStringLiteral("TabSheet_CADShow")); });
}

TCAD_Page::~TCAD_Page()
{
    EngineState &e = CAD_Engine();
    // Another page may have entered its own controls since; those stay. The child widgets are
    // deleted later, by the QWidget base destructor, when the engine no longer points to them.
    if (e.Viewport == m_viewport) {
        e.Viewport = nullptr;
        e.HorizScrollBar = nullptr;
        e.VertScrollBar = nullptr;
        e.ZoomPercentage = nullptr;
        e.ScaleBox = nullptr;
    }
}

} // namespace kv
