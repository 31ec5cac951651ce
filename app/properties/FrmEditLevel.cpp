/*
 * Adapts the shared edit dialog to levels: identifiers are not validated, and the chosen type is
 * stored after the base fields.
 */
#include "app/properties/FrmEditLevel.h"

#include "domain/levels/Levels.h"

#include <QLineEdit>

namespace kv {

TFormEditLevel::TFormEditLevel(QWidget *Owner) : TFormEditBase(QStringLiteral("FormEditLevel"), Owner)
{
    setWindowTitle(QStringLiteral("FormEditLevel"));
    // Level identifiers keep the case typed.
    edtID->setValidator(nullptr);
}

void TFormEditLevel::ShowObject() { TFormEditBase::ShowObject(); }

void TFormEditLevel::StoreObject()
{
    TFormEditBase::StoreObject();
    // An object that is no level gets the base fields only.
    if (auto *level = dynamic_cast<TLevel *>(GetObject()))
        level->SetLevelType(LevelType);
}

} // namespace kv
