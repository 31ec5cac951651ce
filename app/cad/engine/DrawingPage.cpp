#include "app/cad/engine/DrawingPage.h"

#include "app/cad/engine/CADGuard.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/EngineState.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
namespace kv {

TCAD_Viewport::TCAD_Viewport(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("CAD_Viewport"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TCAD_Viewport::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const EngineState &e = CAD_Engine();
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
        CAD_BitmapDblClick();
        CAD_BitmapMouseDown(buttonOf(*Event), shiftOf(*Event) | CAD_ssDouble, p.x(), p.y());
    });
}

TCAD_Page::TCAD_Page(QWidget *Parent)
    : QWidget(Parent), m_viewport(new TCAD_Viewport(this)), m_horiz(new QScrollBar(Qt::Horizontal, this)),
      m_vert(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("pnCAD"));
    m_horiz->setObjectName(QStringLiteral("CAD_HorizScrollBar"));
    m_vert->setObjectName(QStringLiteral("CAD_VertScrollBar"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_viewport, 0, 0);
    grid->addWidget(m_vert, 0, 1);
    grid->addWidget(m_horiz, 1, 0);
    EngineState &e = CAD_Engine();
    e.Viewport = m_viewport;
    e.HorizScrollBar = m_horiz;
    e.VertScrollBar = m_vert;
}

void TCAD_Page::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    internal::CAD_Guarded("drawing page:", [] { CAD_Repaint(false, QStringLiteral("TabSheet_CADShow")); });
}

TCAD_Page::~TCAD_Page()
{
    EngineState &e = CAD_Engine();
    if (e.Viewport == m_viewport) {
        e.Viewport = nullptr;
        e.HorizScrollBar = nullptr;
        e.VertScrollBar = nullptr;
    }
}

} // namespace kv
