#pragma once
// The export of object sets as an exchange file: objects, methods and frequency profiles as chosen.

#include "import/engine/FrmExport.h"

namespace kv {

class TFormExportObjectSet : public TFormExport {
    Q_OBJECT
public:
    explicit TFormExportObjectSet(QWidget *Owner = nullptr);

    void FilterObject(TObject *Obj, bool &Include) override;

private:
    QCheckBox *cbObjects, *cbMethods, *cbFrequencyProfiles;
};

} // namespace kv
