// A stand-in of the import library: imports only files it can name, exports by counting.
#include "persistence/libraries/LibraryEntryPoints.h"

using namespace kv;

extern "C" {
bool ImportData(TObject *Obj, bool Flag, const QString &FileName)
{
    return Obj != nullptr && Flag && FileName.endsWith(QLatin1String(".kvx"));
}

void ExportData(TObjectPointers *Objects) { Objects->push_back(nullptr); }
}
