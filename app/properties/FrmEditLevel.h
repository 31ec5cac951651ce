#pragma once
// The dialog with which the main window creates a level: the edit dialog's three fields, the
// identifier kept in the case typed, and the level type the caller chose.

#include "app/shell/bases/FormEditBase.h"
#include "domain/vocabulary/DomainEnums.h"

namespace kv {

class TFormEditLevel : public TFormEditBase {
    Q_OBJECT
public:
    explicit TFormEditLevel(QWidget *Owner = nullptr);

    void ShowObject() override;
    // Identifier, name and comment; then a level takes LevelType (a type not below its owner's is ignored).
    void StoreObject() override;

    // Set by the caller before the dialog is shown.
    TLevelType LevelType = TLevelType::ltNone;
};

} // namespace kv
