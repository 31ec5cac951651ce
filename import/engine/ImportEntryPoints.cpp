#include "import/engine/ImportEntryPoints.h"

#include "import/engine/FrmImportProgress.h"
#include "import/engine/FrmImportViaURLs.h"
#include "import/engine/FrmSelectImport.h"
#include "platform/ui/Ports.h"

#include <QApplication>

namespace kv {

namespace {

// The chooser holds the target and the file name and runs the action without being shown.
bool RunDialog(TImportMode Mode, TObject *Target, bool DrawingOnly, const QString &FileName)
{
    TFormSelectImport select;
    select.FileName = FileName;
    select.Target = Target;
    if (DrawingOnly) {
        select.AttachDXFDrawing();
        return true;
    }
    if (Mode == TImportMode::imFile)
        return select.ImportDataFile() == int(TModalResult::mrOk);
    TFormImportProgress dialog(Mode, QApplication::activeWindow());
    return dialog.exec() == int(TModalResult::mrOk);
}

} // namespace

bool RunImportData(TObject *Target, bool DrawingOnly, const QString &FileName)
{
    return RunDialog(TImportMode::imFile, Target, DrawingOnly, FileName);
}

bool RunImportDataViaURLs(TObject *Target, bool DrawingOnly)
{
    if (!ImportURLSelection())
        InstallImportURLSelection();
    return RunDialog(TImportMode::imURL, Target, DrawingOnly, QString());
}

void RunExportData(TObjectPointers *Objects)
{
    if (!Objects || Objects->empty())
        return;
    // The customer, level, basis-set and object-set export dialogs are picked here by the first
    // object's class once they exist.
}

void RunExportDataExcel(TObjectPointers *Objects)
{
    if (!Objects || Objects->empty())
        return;
}

} // namespace kv
