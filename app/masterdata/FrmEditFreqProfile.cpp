/*
 * Sets the header, window title and write area on the shared edit form; showing, storing and the
 * OK rule are inherited.
 */
#include "app/masterdata/FrmEditFreqProfile.h"
#include "platform/rtl/Translate.h"

#include <QLabel>

namespace kv {

TFormEditFreqProfile::TFormEditFreqProfile(QWidget *Owner)
    : TFormEditBase(QStringLiteral("FormEditFreqProfile"), Owner)
{
    panelHeader->setText(ResourceString("Frequency profile"));
    setWindowTitle(ResourceString("Frequency profile"));
    SetWriteArea(TRightArea::raKeyFigures);
}

} // namespace kv
