/*
 * Shows one risk point of a profile as a row of limit boxes, with buttons to switch single columns
 * off and to delete or restore the row. Setters and buttons only change flags such as used, off,
 * added, deleted and edit mode; updateState turns these into visible controls and the panel
 * colour. The header class reuses the row's geometry and replaces its controls with an image of
 * slanted column names. Column numbers are 1-based in the methods and 0-based in the arrays.
 */
#include "app/shell/bases/FrameNIRProfileRiscPoint.h"

#include "domain/quality/NIRHygieneProfiles.h"
#include "platform/rtl/Translate.h"

#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace kv {

namespace {
// The value boxes stand 48 pixels apart from x = 180, as the header's names do from its image.
constexpr int FirstBox = 180, BoxStep = 48, BoxWidth = 40;
} // namespace

TFrameNIRProfileRiscPoint::TFrameNIRProfileRiscPoint(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("FrameNIRProfileRiscPoint"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFixedHeight(RowHeight);
    // Room for all columns plus a strip at the right for the delete and re-add buttons, which
    // resizeEvent places 22 pixels from the edge.
    setMinimumWidth(FirstBox + Columns * BoxStep + 30);
    lbID = new QLabel(QStringLiteral("IDXXXXXXX"), this);
    lbID->setObjectName(QStringLiteral("lbID"));
    lbID->setGeometry(6, 3, 160, 16);
    lbName = new QLabel(ResourceString("PDA / Folder name"), this);
    lbName->setObjectName(QStringLiteral("lbName"));
    lbName->setGeometry(6, 20, 170, 16);
    QFont bold = font();
    bold.setBold(true);
    for (int c = 0; c < Columns; ++c) {
        auto *box = edMax[std::size_t(c)] = new QSpinBox(this);
        box->setObjectName(QStringLiteral("edMax%1").arg(c + 1));
        box->setRange(0, 99); // Up on 99 and Down on 0 stay
        box->setFont(bold);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // Placed by hand, without a layout: column index 2 starts at 180 + 2 * 48 = 276. The
        // header's picture relies on the same constants.
        box->setGeometry(FirstBox + c * BoxStep, 9, BoxWidth, 22);
        // Fires for setValue from code as well as for typing, which is why SetRelation clears the
        // flag after loading.
        connect(box, &QSpinBox::valueChanged, this, [this] { m_changed = true; });
        auto *off = btOff[std::size_t(c)] = new QToolButton(this);
        off->setText(QStringLiteral("x"));
        off->setToolTip(ResourceString("Not counted at this point"));
        auto *on = btOn[std::size_t(c)] = new QToolButton(this);
        on->setText(QStringLiteral("+"));
        on->setToolTip(ResourceString("Counted at this point"));
        for (QToolButton *b : {off, on}) {
            b->setFixedSize(14, 14);
            // Both buttons flip the same flag; updateState shows just the one that fits the
            // present state.
            connect(b, &QToolButton::clicked, this, [this, c] { ToggleColumn(c + 1); });
        }
    }
    btDelete = new QToolButton(this);
    btDelete->setObjectName(QStringLiteral("btDelete"));
    btDelete->setText(QStringLiteral("-"));
    btReAdd = new QToolButton(this);
    btReAdd->setObjectName(QStringLiteral("btReAdd"));
    btReAdd->setText(QStringLiteral("+"));
    for (QToolButton *b : {btDelete, btReAdd})
        b->setFixedSize(18, 18);
    connect(btDelete, &QToolButton::pressed, this, &TFrameNIRProfileRiscPoint::DeletePressed);
    connect(btReAdd, &QToolButton::clicked, this, &TFrameNIRProfileRiscPoint::ReAddPressed);
    // Removes the row shortly after the press through deleteLater, so the frame is not destroyed
    // while its own button is still delivering the signal.
    tmFree = new QTimer(this);
    tmFree->setSingleShot(true);
    tmFree->setInterval(100);
    connect(tmFree, &QTimer::timeout, this, &QObject::deleteLater);
    updateState();
}

void TFrameNIRProfileRiscPoint::SetRiskPoint(TBaseObject *RiskPoint)
{
    m_riskPoint = RiskPoint;
    const QString id = RiskPoint ? RiskPoint->GetUserID() : QString();
    const QString name = RiskPoint ? RiskPoint->GetText() : QString();
    lbID->setText(id.isEmpty() ? QStringLiteral("??") : id);
    lbName->setText(name.isEmpty() ? QStringLiteral("???") : name);
}

void TFrameNIRProfileRiscPoint::SetRelation(TNIRProfileRel *Relation)
{
    m_relation = Relation;
    // A null relation is remembered, but the row keeps the texts and values it showed before.
    if (!Relation)
        return;
    SetRiskPoint(Relation->GetNIRRiscPoint());
    for (int c = 1; c <= Columns; ++c)
        SetMax(c, Relation->GetImpurityMax(c));
    // Must stay last: SetMax changes the boxes, and their signal would otherwise leave a freshly
    // loaded row marked as changed.
    m_changed = false;
}

// -1 means the column is not counted, and the box then keeps its former number. Other values are
// clamped by the box's range, so 120 is read back as 99. Visibility follows only with the next
// updateState.
void TFrameNIRProfileRiscPoint::SetMax(int Column, int Value)
{
    const auto i = std::size_t(Column - 1);
    m_off[i] = Value == -1;
    if (Value != -1)
        edMax[i]->setValue(Value);
}

int TFrameNIRProfileRiscPoint::GetMax(int Column) const
{
    const auto i = std::size_t(Column - 1);
    return m_off[i] ? -1 : edMax[i]->value();
}

void TFrameNIRProfileRiscPoint::SetColumnUsed(int Column, bool Used)
{
    m_used[std::size_t(Column - 1)] = Used;
    updateState();
}

void TFrameNIRProfileRiscPoint::SetEditMode(bool Value)
{
    if (Value == m_editMode)
        return;
    m_editMode = Value;
    updateState();
}

void TFrameNIRProfileRiscPoint::SetAdded(bool Value)
{
    m_added = Value;
    updateState();
}

void TFrameNIRProfileRiscPoint::SetProfileIsNew(bool Value)
{
    m_profileIsNew = Value;
    updateState();
}

QString TFrameNIRProfileRiscPoint::RiskPointID() const { return lbID->text(); }

// Deleted wins over added, and both colours show only in edit mode. Rows added to a new profile
// keep the normal colour.
QColor TFrameNIRProfileRiscPoint::PanelColour() const
{
    if (m_editMode && m_deleted)
        return DeletedColour;
    if (m_editMode && m_added && !m_profileIsNew)
        return AddedColour;
    return palette().color(QPalette::Button);
}

void TFrameNIRProfileRiscPoint::ToggleColumn(int Column)
{
    const auto i = std::size_t(Column - 1);
    // The number in the box survives: with 25 in it, switching off makes GetMax return -1 and
    // switching on again returns 25.
    m_off[i] = !m_off[i];
    // Set by hand, because flipping the flag does not touch the box and so sends no valueChanged.
    m_changed = true;
    updateState();
}

void TFrameNIRProfileRiscPoint::DeletePressed()
{
    // An added row is removed for good, without being marked deleted. Any other row stays as a
    // frame with the deleted flag set, so that ReAddPressed can bring it back.
    if (m_added) {
        tmFree->start();
        return;
    }
    m_deleted = true;
    // Both buttons occupy the same spot, so the one now valid is brought to the front.
    btReAdd->raise();
    updateState();
}

void TFrameNIRProfileRiscPoint::ReAddPressed()
{
    m_deleted = false;
    btDelete->raise();
    updateState();
}

void TFrameNIRProfileRiscPoint::updateState()
{
    for (std::size_t i = 0; i < Columns; ++i) {
        // For a used column in edit mode, off shows only the "+" button, while on shows the box
        // with its "x". Outside edit mode an off column is blank, and an unused column shows
        // nothing in either mode.
        edMax[i]->setVisible(m_used[i] && !m_off[i]);
        btOff[i]->setVisible(m_editMode && m_used[i] && !m_off[i]);
        btOn[i]->setVisible(m_editMode && m_used[i] && m_off[i]);
    }
    btDelete->setVisible(!m_deleted);
    btReAdd->setVisible(m_deleted);
    // Only a row this rule hid is shown again.
    if (m_deleted && !m_editMode) {
        // Remembers that the row was hidden here. Entering edit mode or restoring the row then
        // shows it again, while a hide done by the owner is left alone.
        m_hiddenAsDeleted = true;
        hide();
    } else if (m_hiddenAsDeleted) {
        m_hiddenAsDeleted = false;
        show();
    }
    QPalette p = palette();
    // PanelColour reads the Button role and only Window is written, so the normal colour survives
    // repeated calls.
    p.setColor(QPalette::Window, PanelColour());
    setPalette(p);
}

void TFrameNIRProfileRiscPoint::resizeEvent(QResizeEvent *Event)
{
    QFrame::resizeEvent(Event);
    btDelete->move(width() - 22, (height() - btDelete->height()) / 2);
    btReAdd->move(width() - 22, (height() - btReAdd->height()) / 2);
    for (std::size_t i = 0; i < Columns; ++i) {
        const QRect box = edMax[i]->geometry();
        // Derived from the box's geometry, so the column buttons follow if the boxes are laid out
        // differently.
        btOff[i]->move(box.left() - 3 - btOff[i]->width(), box.top());
        btOn[i]->move(box.left() - 3 - btOn[i]->width(), box.top());
    }
}

// ---- header -------------------------------------------------------------------------------------------

TFrameNIRProfileRiscPointHeader::TFrameNIRProfileRiscPointHeader(QWidget *Parent)
    : TFrameNIRProfileRiscPoint(Parent), m_image(271, 102, QImage::Format_ARGB32)
{
    setObjectName(QStringLiteral("FrameNIRProfileRiscPointHeader"));
    setFixedHeight(HeaderHeight);
    setFrameShape(QFrame::NoFrame);
    // The base constructor has already built a full row; the header needs its geometry but none of
    // these controls.
    for (QWidget *w : {static_cast<QWidget *>(lbID), static_cast<QWidget *>(lbName),
                       static_cast<QWidget *>(btDelete), static_cast<QWidget *>(btReAdd)})
        w->hide();
    for (QSpinBox *box : edMax)
        box->hide();
    m_picture = new QLabel(this);
    // Starts 8 pixels left of the first box, and the names are drawn from x = 8 in the image, so
    // each name begins above its box.
    m_picture->setGeometry(FirstBox - 8, 2, m_image.width(), m_image.height());
    m_image.fill(Qt::transparent);
    m_picture->setPixmap(QPixmap::fromImage(m_image));
}

void TFrameNIRProfileRiscPointHeader::SetImpurityNames(const std::array<QString, Columns> &Names)
{
    m_names = Names;
    // The image is kept between calls, so the old names must be wiped before new ones are drawn.
    m_image.fill(Qt::transparent);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Arial on the design; the metric-compatible Liberation Sans here.
    QFont font(QStringLiteral("Liberation Sans"), 9, QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int c = 0; c < Columns; ++c) {
        // Save and restore make each name start from the untouched origin; without them shifts and
        // rotations would add up.
        painter.save();
        // For column index 2 the text starts at 8 + 96 = 104 in the image, which is 172 + 104 =
        // 276 in the frame, the left edge of that box. The baseline starts 10 pixels above the
        // bottom and the rotation lets the text rise to the right.
        painter.translate(8 + BoxStep * c, m_image.height() - 10);
        painter.rotate(-65);
        painter.drawText(0, 0, Names[std::size_t(c)]);
        painter.restore();
    }
    // The painter has to let go of the image before it is converted to a pixmap.
    painter.end();
    m_picture->setPixmap(QPixmap::fromImage(m_image));
    // Repeated because an updateState in between, for example through SetColumnUsed, can make the
    // boxes visible again. Set the used columns first and the names last.
    for (QSpinBox *box : edMax)
        box->hide();
}

} // namespace kv
