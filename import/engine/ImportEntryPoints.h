#pragma once
// What the import and export library's entry points do; KVImport.cpp exports them by name.

#include "persistence/libraries/LibraryEntryPoints.h"

namespace kv {

// The import dialog on FileName (none: the dialog opens empty), or with DrawingOnly the DXF file
// chosen for Target. True when Start was pressed (also when the run was stopped or failed) and
// always after the drawing attachment.
bool RunImportData(TObject *Target, bool DrawingOnly, const QString &FileName);
bool RunImportDataViaURLs(TObject *Target, bool DrawingOnly);
// The export dialog that fits the first object; the exchange-file and spreadsheet exports come
// with their dialogs, until then nothing is shown.
void RunExportData(TObjectPointers *Objects);
void RunExportDataExcel(TObjectPointers *Objects);

} // namespace kv
