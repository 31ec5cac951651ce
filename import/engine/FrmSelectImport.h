#pragma once
// The import chooser: an import of the program's own data files or the attachment of a DXF
// drawing to the target level. The entry points run its two actions directly; a host may show it.

#include "import/engine/FrmSelect.h"

namespace kv {

class TObject;

class TFormSelectImport : public TFormSelect {
    Q_OBJECT
public:
    explicit TFormSelectImport(QWidget *Owner = nullptr);

    // Not owned.
    TObject *Target = nullptr;
    QString FileName;
    // The modal result of the action that ran.
    int ActionResult = 0;

    // A file-mode import dialog given FileName, shown modally; its modal result.
    int ImportDataFile();
    // Asks for a DXF file and adds it to the external drawings of a target level below a
    // customer; other targets are left alone. Answers Cancel.
    int AttachDXFDrawing();

protected:
    void DoubleClickAction() override;
};

} // namespace kv
