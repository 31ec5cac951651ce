#include "app/masterdata/FrmEditFreqProfile.h"

#include "app/shell/bases/UserRights.h"

#include <QLabel>
#include <QPushButton>

namespace kv {

TFormEditFreqProfile::TFormEditFreqProfile(QWidget *Owner)
    : TFormEditBase(QStringLiteral("FormEditFreqProfile"), Owner)
{
    panelHeader->setText(QStringLiteral("Frequency profile"));
    setWindowTitle(QStringLiteral("Frequency profile"));
}

void TFormEditFreqProfile::UpdateOKButton()
{
    TFormEditBase::UpdateOKButton();
    if (!TUserRights::MayWrite(TRightArea::raKeyFigures))
        btnOK->setEnabled(false);
}

void TFormEditFreqProfile::Save()
{
    if (TUserRights::MayWrite(TRightArea::raKeyFigures))
        TFormEditBase::Save();
}

} // namespace kv
