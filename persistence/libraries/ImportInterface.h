#pragma once
// The import and export library ("KVImport").

#include "persistence/libraries/DllInterface.h"
#include "persistence/libraries/LibraryEntryPoints.h"

namespace kv {

class TImportInterface : public TDllInterface {
public:
    TImportInterface() : TDllInterface(QStringLiteral("KVImport.DLL")) {}
    static TImportInterface &GetReference();

    // True when imported; false when the library or the function is missing, or on error.
    bool Import(TObject *Obj, bool Flag, const QString &FileName);
    bool ImportViaURLs(TObject *Obj, bool Flag);
    void Export(TObjectPointers &Objects);
    void ExportToExcel(TObjectPointers &Objects);
};

} // namespace kv
