/*
 * Adds a check box to the standard option frame and lets its two labels act as part of it.
 * Configure hands the common texts to Setup and fills in the rest; SetValues then loads the state
 * that Changed compares with. Clicks on the labels arrive through eventFilter, and other watched
 * events go on to the base frame.
 */
#include "tools/policy-editor/FrOptionCheckBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>

namespace kv::policy {

TFrameOptionCheckBox::TFrameOptionCheckBox(QWidget *Parent)
    : TFrameOptionStandard(Parent)
{
    lbCheckHeader = new QLabel(pnBack);
    lbCheckHeader->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbCheckHeader->setGeometry(0, 26, 114, 15);
    CheckBox1 = new QCheckBox(pnBack);
    CheckBox1->setGeometry(118, 25, 251, 17);
    lbDescription = new QLabel(pnBack);
    lbDescription->setGeometry(136, 42, 236, 15);
    for (QLabel *l : {lbCheckHeader, lbDescription})
        l->installEventFilter(this);
    SetBackHeight(72);
}

// Setup only stores the kind, so the switch looks as before until Reset applies it. Reset belongs
// before SetValues: run afterwards, it puts the switch back to the kind's state and can make
// Changed answer true.
void TFrameOptionCheckBox::Configure(TActivationKind Kind, const QString &Description, const QString &CheckCaption,
                                     const QString &CheckHeader, const QString &Help, const QString &Title,
                                     const QString &Header)
{
    Setup(Kind, Help, Title, Header);
    lbCheckHeader->setText(CheckHeader);
    CheckBox1->setText(CheckCaption);
    lbDescription->setText(Description);
}

void TFrameOptionCheckBox::SetValues(bool Activation, bool Ticked)
{
    SetLoadedActivation(Activation);
    CheckBox1->setChecked(Ticked);
    m_loaded = Ticked;
}

std::pair<bool, bool> TFrameOptionCheckBox::GetValues() const { return {IsActivated(), CheckBox1->isChecked()}; }

bool TFrameOptionCheckBox::Changed() const
{
    return TFrameOptionStandard::Changed() || CheckBox1->isChecked() != m_loaded;
}

bool TFrameOptionCheckBox::eventFilter(QObject *Watched, QEvent *Event)
{
    // The release is consumed even when the check box is disabled; the label click then has no
    // effect at all.
    if (Event->type() == QEvent::MouseButtonRelease && (Watched == lbCheckHeader || Watched == lbDescription)) {
        if (CheckBox1->isEnabled())
            CheckBox1->toggle();
        return true;
    }
    return TFrameOptionStandard::eventFilter(Watched, Event);
}

} // namespace kv::policy
