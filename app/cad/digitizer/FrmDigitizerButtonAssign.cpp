/*
 * Shows the eight button codes of one profile as labels and lets a puck press overwrite the row
 * under the mouse. The labels hold the edited values: SelectProfile fills them, ShowButtonCode
 * changes the hovered one, and SaveButtons reads the texts back into the profile. An event filter
 * on the rows keeps the hovered row current from a number stored on each control. OK only accepts
 * the dialog, so the rows reach the profile through a separate SaveButtons or StoreButtons call.
 */
#include "app/cad/digitizer/FrmDigitizerButtonAssign.h"

#include "persistence/settings/SystemSettings.h"
#include "platform/rtl/Translate.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

namespace {

constexpr std::array<int, 8> DefaultCodes{1, 2, 4, 8, 0, 0, 0, 0};
// A control without this property reads as 0, which means no row.
const char *const TagProperty = "Tag";

} // namespace

TFrDigitizerButtonAssign::TFrDigitizerButtonAssign(TDigitizerProfileList &Profiles, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FrDigitizerButtonAssign"), Owner), m_profiles(Profiles)
{
    setWindowTitle(ResourceString("Digitizer button assigning"));
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(ResourceString("Digitizer button assigning"), this);
    QFont bold = header->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    header->setFont(bold);
    layout->addWidget(header);
    auto *hint = new QLabel(ResourceString("Point at a row with the mouse and press the puck button that shall do it."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnButtons"));
    // Tag 0 on the panel clears the hovered row when the mouse is between two rows.
    watch(panel, 0);
    auto *grid = new QGridLayout(panel);
    const std::array<QString, 8> captions{ResourceString("Left button"), ResourceString("Right button"),
                                          ResourceString("Zoom in"),     ResourceString("Zoom out"),
                                          ResourceString("Button %1").arg(5),    ResourceString("Button %1").arg(6),
                                          ResourceString("Button %1").arg(7),    ResourceString("Button %1").arg(8)};
    for (int row = 1; row <= 8; ++row) {
        auto *shape = new QFrame(panel);
        shape->setObjectName(QStringLiteral("shMouseReg%1").arg(row));
        shape->setFrameShape(QFrame::StyledPanel);
        auto *line = new QHBoxLayout(shape);
        line->setContentsMargins(6, 2, 6, 2);
        auto *caption = new QLabel(captions[size_t(row - 1)], shape);
        auto *code = new QLabel(QStringLiteral("0"), shape);
        code->setObjectName(QStringLiteral("lbMouseReg%1").arg(row));
        code->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        code->setMinimumWidth(60);
        line->addWidget(caption, 1);
        line->addWidget(code);
        grid->addWidget(shape, row - 1, 0);
        // Frame, caption and code label each get the row number, because a mouse event goes to the
        // innermost control under the pointer.
        for (QWidget *w : {static_cast<QWidget *>(shape), static_cast<QWidget *>(caption), static_cast<QWidget *>(code)})
            watch(w, row);
        m_codes[size_t(row - 1)] = code;
    }
    layout->addWidget(panel, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The defaults of a profile come back through its settings; this button stays without action.
    buttons->addButton(ResourceString("Default"), QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(360, 420);
}

TFrDigitizerButtonAssign::~TFrDigitizerButtonAssign() = default;

void TFrDigitizerButtonAssign::watch(QWidget *Control, int Tag)
{
    Control->setProperty(TagProperty, Tag);
    // Without tracking, Qt sends moves only while a mouse button is held, and pointing alone would
    // not choose a row.
    Control->setMouseTracking(true);
    Control->installEventFilter(this);
}

// Observes moves and enters without consuming them; the base class decides what happens to the
// event.
bool TFrDigitizerButtonAssign::eventFilter(QObject *Watched, QEvent *Event)
{
    // A move over a label also reaches its row and the panel on its way up; the control under the
    // mouse decides.
    if (Event->type() == QEvent::MouseMove)
        MouseMoveOverAComponent(childAt(mapFromGlobal(static_cast<QMouseEvent *>(Event)->globalPosition().toPoint())));
    else if (Event->type() == QEvent::Enter)
        MouseMoveOverAComponent(Watched);
    return TDialogMainBase::eventFilter(Watched, Event);
}

// childAt gives null where the dialog has no child under the mouse, which counts as no row.
void TFrDigitizerButtonAssign::MouseMoveOverAComponent(QObject *Control)
{
    m_hoveredRow = Control ? Control->property(TagProperty).toInt() : 0;
}

bool TFrDigitizerButtonAssign::SelectProfile(int Index)
{
    if (Index < 0 || Index >= m_profiles.Count())
        return false;
    m_profileIndex = Index;
    ShowProfileButtons(*m_profiles.GetItem(Index));
    return true;
}

void TFrDigitizerButtonAssign::ShowProfileButtons(const TDigitizerProfile &Profile)
{
    for (int row = 1; row <= 8; ++row)
        RowLabel(row)->setText(QString::number(Profile.GetButton(row)));
}

void TFrDigitizerButtonAssign::ShowButtonCode(int Code)
{
    if (IsRowHovered())
        RowLabel(m_hoveredRow)->setText(QString::number(Code));
}

// A label reading 0 is a valid code and is stored as 0; only text that fails to parse takes the
// default, in row 4 DefaultCodes[3], which is 8.
void TFrDigitizerButtonAssign::StoreButtons(TDigitizerProfile *Profile) const
{
    if (!Profile)
        return;
    for (int row = 1; row <= 8; ++row) {
        bool ok = false;
        const int code = RowLabel(row)->text().toInt(&ok);
        Profile->SetButton(row, ok ? code : DefaultCodes[size_t(row - 1)]);
    }
}

void TFrDigitizerButtonAssign::SaveButtons()
{
    // The index is checked again, as the list may have shrunk since SelectProfile; it is -1 when
    // no profile was chosen.
    if (m_profileIndex >= 0 && m_profileIndex < m_profiles.Count())
        StoreButtons(m_profiles.GetItem(m_profileIndex));
}

} // namespace kv
