#include "app/masterdata/FrmEditMethod.h"

#include "app/shell/bases/UserRights.h"
#include "platform/rtl/Translate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kv {

TFormEditMethod::TFormEditMethod(QWidget *Owner) : TFormEditBase(QStringLiteral("FormEditMethod"), Owner)
{
    panelHeader->setText(ResourceString("Method"));
    edtName->setMaxLength(80);
}

void TFormEditMethod::UpdateOKButton()
{
    TFormEditBase::UpdateOKButton();
    if (!TUserRights::MayWrite(TRightArea::raKeyFigures))
        btnOK->setEnabled(false);
}

void TFormEditMethod::Save()
{
    if (TUserRights::MayWrite(TRightArea::raKeyFigures))
        TFormEditBase::Save();
}

} // namespace kv
