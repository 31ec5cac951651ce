#include "import/engine/ImportEntryPoints.h"

#include "domain/drawings/ExternalDrawings.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "import/engine/FrmImportProgress.h"
#include "platform/ui/Ports.h"

#include <QApplication>

namespace kv {

namespace {

// Adds the chosen DXF file to a level's external drawings; other targets are left alone.
void AttachDXFDrawing(TObject *Target)
{
    const QString file = ImportOpenFileChooser()(QApplication::activeWindow(), QStringLiteral("DXF drawing (*.DXF);;All files (*.*)"));
    if (file.isEmpty())
        return;
    TBusyCursor busy;
    // Only the levels below a customer take an attached drawing.
    if (auto *level = dynamic_cast<TLevel *>(Target); level && !dynamic_cast<TCustomer *>(Target))
        if (TExternalDrawingList *drawings = level->GetExternalDrawings())
            drawings->AddFile(file);
}

bool RunDialog(TImportMode Mode, TObject *Target, bool DrawingOnly, const QString &FileName)
{
    if (DrawingOnly) {
        AttachDXFDrawing(Target);
        return true;
    }
    TFormImportProgress dialog(Mode, QApplication::activeWindow());
    dialog.SetImportFileName(FileName);
    return dialog.exec() == int(TModalResult::mrOk);
}

} // namespace

bool RunImportData(TObject *Target, bool DrawingOnly, const QString &FileName)
{
    return RunDialog(TImportMode::imFile, Target, DrawingOnly, FileName);
}

bool RunImportDataViaURLs(TObject *Target, bool DrawingOnly)
{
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
