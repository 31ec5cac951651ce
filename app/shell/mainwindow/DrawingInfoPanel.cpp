/*
 * Shows up to six drawing figures, each a text label with a small icon, in a fixed-size panel. The
 * constructor makes all the labels and icons once; ApplyStyle then picks a row of the style table
 * and sets fonts, positions and visibility from it. SetTexts fills in the values independently of
 * the style. No layout manager is involved, so each change of font or text has to resize the
 * labels itself. A left click anywhere on the panel goes to OnClick.
 */
#include "app/shell/mainwindow/DrawingInfoPanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace kv {

namespace {

// Positions are pixels from the panel's top left corner. The default is a hidden item, which is
// what the table's "off" entries use.
struct TPlace {
    bool Shown = false;
    int LabelLeft = 0, LabelTop = 0, IconLeft = 0, IconTop = 0;
};

// One style: the panel's bold font, where each label and its icon go (hidden where not shown) and,
// in style 5 only, a font of the A-to-B label's own. Families the platform lacks fall back
// through Qt's font matching at the same size.
struct TStyle {
    const char *Family;
    int Points;
    // Indexed by TItem, so the columns of the table must keep the order of that enumeration.
    std::array<TPlace, TDrawingInfoPanel::ItemCount> Places;
    // Null means that the A-to-B label shares the panel's font; rows that leave out the last two
    // values get this.
    const char *AtoBFamily = nullptr;
    int AtoBPoints = 0;
};

constexpr TPlace off{};
constexpr TPlace at(int LabelLeft, int LabelTop, int IconLeft, int IconTop) { return {true, LabelLeft, LabelTop, IconLeft, IconTop}; }

//                               X                  Y                   width              height             A to B              m²
const TStyle styles[] = {
    {"Small Fonts", 7, {at(31, 1, 25, 4), at(31, 11, 25, 14), at(84, 1, 78, 4), at(84, 11, 78, 14), at(147, 1, 134, 4), at(147, 11, 134, 13)}},
    {"Microsoft Sans Serif", 11, {at(33, 2, 26, 9), at(113, 2, 106, 9), off, off, off, off}},
    {"Microsoft Sans Serif", 9, {at(33, -3, 26, 3), at(33, 7, 26, 13), off, off, at(119, -3, 106, 4), at(119, 7, 106, 11)}},
    {"Microsoft Sans Serif", 9, {at(33, -3, 26, 3), at(33, 7, 26, 13), at(119, -3, 106, 3), at(119, 7, 106, 13), off, off}},
    {"Small Fonts", 7, {at(31, 1, 25, 4), at(31, 11, 25, 14), off, off, at(119, 0, 102, 9), off}, "Microsoft Sans Serif", 14},
};

QFont boldFont(const char *Family, int Points)
{
    QFont font(QString::fromLatin1(Family), Points);
    font.setBold(true);
    return font;
}

// The small glyph beside each label.
QPixmap iconPicture(TDrawingInfoPanel::TItem Item)
{
    QPixmap picture(6, 6);
    // A new pixmap has undefined content, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QColor(0, 0, 128));
    switch (Item) {
    case TDrawingInfoPanel::CoordX: p.drawLine(0, 3, 5, 3); break;
    case TDrawingInfoPanel::CoordY: p.drawLine(3, 0, 3, 5); break;
    case TDrawingInfoPanel::Width: p.drawLine(0, 3, 5, 3), p.drawLine(0, 1, 0, 5), p.drawLine(5, 1, 5, 5); break;
    case TDrawingInfoPanel::Height: p.drawLine(3, 0, 3, 5), p.drawLine(1, 0, 5, 0), p.drawLine(1, 5, 5, 5); break;
    case TDrawingInfoPanel::AtoB: p.drawLine(0, 5, 5, 0); break;
    // With a pen one pixel wide, a rectangle of width 5 covers pixels 0 to 5 and so fills the
    // 6-pixel picture exactly.
    default: p.drawRect(0, 0, 5, 5); break;
    }
    return picture;
}

} // namespace

TDrawingInfoPanel::TDrawingInfoPanel(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("pnCadInfo"));
    setFrameShape(QFrame::StyledPanel);
    setFixedSize(210, 24);
    // Both name lists are read with the same index as the items, so their order must follow TItem.
    static const char *labels[] = {"lbCADInfoCoordX", "lbCADInfoCoordY", "lbCADInfoWidth", "lbCADInfoHeight", "lbCADInfoAtoB", "lbCADInfoM2"};
    static const char *icons[] = {"imCADInfoCoordX", "imCADInfoCoordY", "imCadInfoWidth", "imCadInfoHeight", "imCadInfoAtoB", "imCadInfoM2"};
    for (int i = 0; i < ItemCount; ++i) {
        // The panel is the parent and frees the labels and icons. Until a style is applied they
        // all sit in its top left corner.
        m_icons[i] = new QLabel(this);
        m_icons[i]->setObjectName(QString::fromLatin1(icons[i]));
        m_icons[i]->setPixmap(iconPicture(TItem(i)));
        m_icons[i]->adjustSize();
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QString::fromLatin1(labels[i]));
    }
}

void TDrawingInfoPanel::ApplyStyle(int Style)
{
    // Styles count from 1, so style 1 is row 0 of the table. A number outside the table keeps the
    // present look.
    if (Style < 1 || Style > int(std::size(styles)))
        return;
    const TStyle &style = styles[Style - 1];
    // The fonts come before the loop because adjustSize measures the text with the font in force.
    // The A-to-B font is set for every style, or the large one of style 5 would remain after a
    // switch.
    setFont(boldFont(style.Family, style.Points));
    // An empty font inherits the panel's.
    m_labels[AtoB]->setFont(style.AtoBFamily ? boldFont(style.AtoBFamily, style.AtoBPoints) : QFont());
    for (int i = 0; i < ItemCount; ++i) {
        const TPlace &place = style.Places[size_t(i)];
        // Everything is hidden first, so an item that the new style does not show disappears, and
        // the shown ones are moved while out of sight.
        for (QLabel *control : {m_labels[i], m_icons[i]})
            control->hide();
        m_labels[i]->move(place.LabelLeft, place.LabelTop);
        m_labels[i]->adjustSize();
        m_icons[i]->move(place.IconLeft, place.IconTop);
        if (place.Shown)
            for (QLabel *control : {m_labels[i], m_icons[i]})
                control->show();
    }
}

void TDrawingInfoPanel::SetTexts(const std::array<QString, ItemCount> &Texts)
{
    // Hidden labels are filled too, so a later change of style shows current values at once.
    // Unchanged texts are skipped, which spares needless resizing and repainting when the values
    // are sent often.
    for (int i = 0; i < ItemCount; ++i)
        if (m_labels[i]->text() != Texts[size_t(i)]) {
            m_labels[i]->setText(Texts[size_t(i)]);
            m_labels[i]->adjustSize();
        }
}

// The labels and icons leave their mouse presses to the panel.
void TDrawingInfoPanel::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::LeftButton && OnClick)
        OnClick();
}

void TDrawingInfoPanel::mouseDoubleClickEvent(QMouseEvent *Event)
{
    // Qt reports the second press of a quick pair as a double click, so two fast clicks call
    // OnClick twice.
    if (Event->button() == Qt::LeftButton && OnClick)
        OnClick();
}

} // namespace kv
