/*
 * Sets the header, the name limit and the write area on the shared edit form; showing and storing
 * are inherited.
 */
#include "app/masterdata/FrmEditMethod.h"

#include "platform/rtl/Translate.h"

#include <QLabel>
#include <QLineEdit>

namespace kv {

TFormEditMethod::TFormEditMethod(QWidget *Owner) : TFormEditBase(QStringLiteral("FormEditMethod"), Owner)
{
    panelHeader->setText(ResourceString("Method"));
    edtName->setMaxLength(80);
    SetWriteArea(TRightArea::raKeyFigures);
}

} // namespace kv
