#include "app/masterdata/FrmEditFreqProfile.h"

#include <QLabel>

namespace kv {

TFormEditFreqProfile::TFormEditFreqProfile(QWidget *Owner)
    : TFormEditBase(QStringLiteral("FormEditFreqProfile"), Owner)
{
    panelHeader->setText(QStringLiteral("Frequency profile"));
    setWindowTitle(QStringLiteral("Frequency profile"));
    SetWriteArea(TRightArea::raKeyFigures);
}

} // namespace kv
