// The import and export library's entry points, exported by their plain names.
#include "import/engine/ImportEntryPoints.h"

#include <type_traits>

class QCoreApplication;

extern "C" {

// The library runs in the program's process with the program's own application object.
void InitDll(QCoreApplication *) {}
void FinDll() {}

bool ImportData(kv::TObject *Obj, bool Flag, const QString &FileName) { return kv::RunImportData(Obj, Flag, FileName); }
bool ImportDataViaURLs(kv::TObject *Obj, bool Flag) { return kv::RunImportDataViaURLs(Obj, Flag); }
void ExportData(kv::TObjectPointers *Objects) { kv::RunExportData(Objects); }
void ExportDataExcel(kv::TObjectPointers *Objects) { kv::RunExportDataExcel(Objects); }
}

static_assert(std::is_same_v<decltype(ImportData), kv::TImportData>);
static_assert(std::is_same_v<decltype(ImportDataViaURLs), kv::TImportDataViaURLs>);
static_assert(std::is_same_v<decltype(ExportData), kv::TExportData>);
static_assert(std::is_same_v<decltype(ExportDataExcel), kv::TExportData>);
