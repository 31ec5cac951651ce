/*
 * Wraps the room-text frame in a modal dialog, governs its OK button and carries the panel's grid
 * settings to and from the registry. ShowLevelTextsDialog builds the dialog, hands it a set and
 * runs it. Loading a set and the frame's nameChanged signal both lead to acOKUpdate, which reads
 * the name and the set from the frame, so the dialog keeps no copy of either.
 */
#include "app/cad/texts/FrmLevelText.h"

#include "app/cad/texts/FraLevelText.h"
#include "app/shell/bases/ProblemDomain.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TFormLevelText::TFormLevelText(TProblemDomain *Domain, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FormLevelText"), Owner)
{
    setWindowTitle(ResourceString("Room texts"));
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(ResourceString("Room drawing texts"), this);
    QFont bold = header->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    header->setFont(bold);
    layout->addWidget(header);
    m_frame = new TFrameLevelText(Domain, this);
    layout->addWidget(m_frame, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    ButtonOK = new QPushButton(ResourceString("OK"), this);
    ButtonOK->setDefault(true);
    buttons->addWidget(ButtonOK);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_frame, &TFrameLevelText::nameChanged, this, [this] { acOKUpdate(); });
    acOKUpdate();
}

TFormLevelText::~TFormLevelText() = default;

void TFormLevelText::SetRoomTextSet(TDefaultRoomTexts *Set)
{
    m_frame->LoadRoomTextSet(Set);
    // The rule for OK also depends on whether a set is loaded, so a name change is not the only
    // trigger.
    acOKUpdate();
}

// OK is blocked only while a set is loaded and its name field is empty; with no set there is
// nothing to name.
void TFormLevelText::acOKUpdate()
{
    ButtonOK->setEnabled(!m_frame->edtName->text().isEmpty() || !m_frame->GetRoomTextSet());
}

void TFormLevelText::WriteFormSettings(TRegistry &Registry)
{
    TDialogMainBase::WriteFormSettings(Registry);
    const TTextLevelPanel *panel = m_frame->TextLevelPanel;
    Registry.WriteInteger(QStringLiteral("GridSize"), panel->GetGridSize());
    Registry.WriteBool(QStringLiteral("SnapToGrid"), panel->GetSnapToGrid());
    Registry.WriteBool(QStringLiteral("ShowGrid"), panel->GetShowGrid());
}

void TFormLevelText::ReadFormSettings(TRegistry &Registry)
{
    TDialogMainBase::ReadFormSettings(Registry);
    // SnapToGrid stands for the whole group: without it, ShowGrid and GridSize are not read
    // either.
    if (!Registry.ValueExists(QStringLiteral("SnapToGrid")))
        return;
    // A value of the wrong type reads as not set.
    const auto readInt = [&Registry](const char *Name, int Default) {
        try {
            return Registry.ValueExists(QLatin1String(Name)) ? Registry.ReadInteger(QLatin1String(Name)) : Default;
        } catch (const std::exception &) {
            return Default;
        }
    };
    TTextLevelPanel *panel = m_frame->TextLevelPanel;
    // Written as a bool, read as an integer: nonzero switches on, 0 changes nothing. setChecked
    // does not emit triggered, so the panel is set as well.
    if (readInt("SnapToGrid", 0) != 0) {
        m_frame->ActionSnapToGrid->setChecked(true);
        panel->SetSnapToGrid(true);
    }
    if (readInt("ShowGrid", 0) != 0) {
        m_frame->ActionShowGrid->setChecked(true);
        panel->SetShowGrid(true);
    }
    // -1 stands for a missing or unreadable size. If no action carries the size, they all end up
    // unchecked and no size is applied here.
    const int size = readInt("GridSize", -1);
    for (QAction *action : m_frame->ActionGridSize)
        if (action->data().toInt() == size) {
            m_frame->ActionGridSizeExecute(action);
            return;
        }
    for (QAction *action : m_frame->ActionGridSize)
        action->setChecked(false);
}

void ShowLevelTextsDialog(TProblemDomain &Domain, QWidget *Owner)
{
    TFormLevelText dialog(&Domain, Owner);
    TDefaultRoomTextsList *sets = Domain.GetDefaultRoomTextsList();
    dialog.SetRoomTextSet(sets && sets->GetCount() > 0 ? sets->GetItems(0) : nullptr);
    dialog.exec();
}

} // namespace kv
