#include "app/cad/engine/DrawingPage.h"

#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/EngineState.h"

#include <QGridLayout>
#include <QPainter>
#include <QScrollBar>
#include <QtDebug>

#include <exception>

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
    try {
        CAD_Repaint(false, QStringLiteral("TabSheet_CADShow"));
    } catch (const std::exception &error) {
        qWarning() << "drawing page:" << error.what();
    }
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
