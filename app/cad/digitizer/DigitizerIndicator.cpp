/*
 * Draws the on/off picture in code and replaces it only when the image number changes. The number
 * starts at -1, so the constructor's ShowImage(0) counts as a change and sets the first picture.
 */
#include "app/cad/digitizer/DigitizerIndicator.h"

#include <QMouseEvent>
#include <QPainter>

namespace kv {

TDigitizerIndicator::TDigitizerIndicator(QWidget *Parent) : QLabel(Parent)
{
    setObjectName(QStringLiteral("DigitizerIndicator"));
    setFixedSize(34, 18);
    setAlignment(Qt::AlignCenter);
    ShowImage(0);
}

QPixmap TDigitizerIndicator::Picture(int Image)
{
    QPixmap picture(32, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Every number other than 1 is drawn as off.
    const bool on = Image == 1;
    p.setPen(QColor(60, 60, 60));
    p.setBrush(on ? QColor(40, 170, 60) : QColor(170, 170, 170));
    // The half-pixel offset centres the one-pixel outline on whole pixels, so it stays sharp and
    // fits the 32 x 16 picture exactly.
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 15), 3, 3);
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(on ? Qt::white : QColor(90, 90, 90));
    p.drawText(QRect(0, 0, 32, 16), Qt::AlignCenter, QStringLiteral("DIG"));
    return picture;
}

void TDigitizerIndicator::ShowImage(int Image)
{
    if (Image == m_image)
        return;
    m_image = Image;
    setPixmap(Picture(Image));
}

void TDigitizerIndicator::mouseDoubleClickEvent(QMouseEvent *Event)
{
    if (OnDoubleClick)
        OnDoubleClick();
    Event->accept();
}

} // namespace kv
