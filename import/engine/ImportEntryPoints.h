#pragma once
// What the import and export library's entry points do; KVImport.cpp exports them by name.

#include "persistence/libraries/LibraryEntryPoints.h"

namespace kv {

// The import dialog on FileName (none: the dialog opens empty), or with DrawingOnly the DXF file
// chosen for Target. True when Start was pressed (also when the run was stopped or failed) and
// always after the drawing attachment.
bool RunImportData(TObject *Target, bool DrawingOnly, const QString &FileName);
bool RunImportDataViaURLs(TObject *Target, bool DrawingOnly);
// The export dialog that fits the first object (customer, other level, basis set, object set),
// shown modally; nothing for an empty list or another class. ExportDataExcel: the spreadsheet
// export when the first object is a level.
void RunExportData(TObjectPointers *Objects);
void RunExportDataExcel(TObjectPointers *Objects);

} // namespace kv
