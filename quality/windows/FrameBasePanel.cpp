#include "quality/windows/FrameBasePanel.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::quality {

TFraBasePanel::TFraBasePanel(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("FraBasePanel"));
    resize(513, 600);
    setFocusPolicy(Qt::TabFocus);
    PanelBack = new QFrame(this);
    PanelBack->setObjectName(QStringLiteral("PanelBack"));
    PanelBack->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelBack->setLineWidth(2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PanelBack);

    ShapeLeft = new QFrame(PanelBack);
    ShapeLeft->setObjectName(QStringLiteral("ShapeLeft"));
    ShapeLeft->setAutoFillBackground(true);
    QPalette strip = ShapeLeft->palette();
    strip.setColor(QPalette::Window, palette().color(QPalette::Inactive, QPalette::Highlight));
    ShapeLeft->setPalette(strip);

    paHeaderBase = new QLabel(PanelBack);
    paHeaderBase->setObjectName(QStringLiteral("paHeaderBase"));
    paHeaderBase->setAutoFillBackground(true);
    QPalette caption = paHeaderBase->palette();
    caption.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    caption.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::HighlightedText));
    paHeaderBase->setPalette(caption);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(16);
    font.setBold(true);
    paHeaderBase->setFont(font);
    paHeaderBase->setIndent(4);
}

void TFraBasePanel::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    ShapeLeft->setGeometry(2, 2, 116, std::max(0, height() - 4));
    paHeaderBase->setGeometry(10, 10, std::max(0, width() - 17), 24);
}

} // namespace kv::quality
