/*
 * Fills the chooser with two import types and maps the chosen one to a modal file import or to the
 * attachment of a DXF drawing. Both actions can run without the form being shown: they read
 * FileName or Target, which the caller sets first, while DoubleClickAction alone stores a result
 * in ActionResult.
 */
#include "import/engine/FrmSelectImport.h"

#include "app/shell/Messages.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "import/engine/FrmImportProgress.h"
#include "platform/ui/Ports.h"

#include <QApplication>

namespace kv {

TFormSelectImport::TFormSelectImport(QWidget *Owner) : TFormSelect(Owner, QStringLiteral("FormSelectImport"))
{
    SetHeaderText(QStringLiteral("Select import type"));
    // The last argument is the image and also the case number in DoubleClickAction, so the two
    // have to change together.
    AddItem(QStringLiteral("ZVR"), QStringLiteral("Import from a intanal format"), 0);
    AddItem(QStringLiteral("DXF"), QStringLiteral("Import a DXF file"), 1);
}

int TFormSelectImport::ImportDataFile()
{
    TFormImportProgress dialog(TImportMode::imFile, QApplication::activeWindow());
    dialog.SetImportFileName(FileName);
    return dialog.exec();
}

int TFormSelectImport::AttachDXFDrawing()
{
    const QString file = ImportOpenFileChooser()(QApplication::activeWindow(), QStringLiteral("DXF drawing (*.DXF);;All files (*.*)"));
    if (!file.isEmpty()) {
        TBusyCursor busy;
        if (QWidget *main = QApplication::activeWindow())
            main->repaint();
        // Only the levels below a customer take an attached drawing.
        if (auto *level = dynamic_cast<TLevel *>(Target); level && !dynamic_cast<TCustomer *>(Target))
            if (TExternalDrawingList *drawings = level->GetExternalDrawings())
                drawings->AddFile(file);
    }
    return int(TModalResult::mrCancel);
}

void TFormSelectImport::DoubleClickAction()
{
    hide();
    switch (SelectedImage()) {
    case 0: ActionResult = ImportDataFile(); break;
    case 1: ActionResult = AttachDXFDrawing(); break;
    // With nothing selected the number is -1, and ActionResult stays as it was.
    default: break;
    }
}

} // namespace kv
