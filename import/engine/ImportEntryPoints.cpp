/*
 * Opens the import and export dialogs with the active window as owner and turns the import results
 * into the answers of the entry points. Both imports meet in RunDialog. Both exports do nothing
 * for an empty list and meet in ShowExport, which hands all the objects to a dialog chosen by the
 * first one alone.
 */
#include "import/engine/ImportEntryPoints.h"

#include "import/engine/FrmExportBasisSet.h"
#include "import/engine/FrmExportCustomer.h"
#include "import/engine/FrmExportLevel.h"
#include "import/engine/FrmExportObjectSet.h"
#include "import/engine/FrmImportProgress.h"
#include "import/engine/FrmImportViaURLs.h"
#include "import/engine/FrmSelectImport.h"
#include "domain/levels/Customers.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ObjectSet.h"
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
    // Tested before the mode, so in URL mode too a drawing is attached and no import runs.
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
    // A selection that is already installed is kept; one has to be in place before the dialog
    // runs.
    if (!ImportURLSelection())
        InstallImportURLSelection();
    return RunDialog(TImportMode::imURL, Target, DrawingOnly, QString());
}

namespace {
// The export dialog that fits Object's class; nullptr for any other class.
std::unique_ptr<TFormExport> ExportDialogFor(TObject *Object)
{
    QWidget *owner = QApplication::activeWindow();
    // A customer is a level too, so it has to be tested first or it would get the plain level
    // dialog. A null object fails each cast and ends in nullptr.
    if (dynamic_cast<TCustomer *>(Object))
        return std::make_unique<TFormExportCustomer>(owner);
    if (dynamic_cast<TLevel *>(Object))
        return std::make_unique<TFormExportLevel>(owner);
    if (dynamic_cast<TBasisSet *>(Object))
        return std::make_unique<TFormExportBasisSet>(owner);
    if (dynamic_cast<TObjectBaseSet *>(Object))
        return std::make_unique<TFormExportObjectSet>(owner);
    return nullptr;
}

void ShowExport(std::unique_ptr<TFormExport> Dialog, const TObjectPointers &Objects)
{
    if (!Dialog)
        return;
    Dialog->SetList(Objects);
    Dialog->exec();
}
} // namespace

void RunExportData(TObjectPointers *Objects)
{
    if (!Objects || Objects->empty())
        return;
    ShowExport(ExportDialogFor(Objects->front()), *Objects);
}

void RunExportDataExcel(TObjectPointers *Objects)
{
    // A customer passes this test as well and gets the level dialog here, unlike in RunExportData.
    if (!Objects || Objects->empty() || !dynamic_cast<TLevel *>(Objects->front()))
        return;
    ShowExport(std::make_unique<TFormExportLevel>(QApplication::activeWindow()), *Objects);
}

} // namespace kv
