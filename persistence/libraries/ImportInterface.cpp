/*
 * Passes import and export requests on to entry points of the import library, which Guarded looks
 * up by name. The two imports answer false when the library or function is missing or the call
 * fails.
 */
#include "persistence/libraries/ImportInterface.h"

namespace kv {

TImportInterface &TImportInterface::GetReference()
{
    return libraries_detail::Reference<TImportInterface>(libraries_detail::ImportSlot());
}

bool TImportInterface::Import(TObject *Obj, bool Flag, const QString &FileName)
{
    return Guarded<TImportData>(QStringLiteral("ImportData"), false, [&](auto *fn) { return fn(Obj, Flag, FileName); });
}

bool TImportInterface::ImportViaURLs(TObject *Obj, bool Flag)
{
    return Guarded<TImportDataViaURLs>(QStringLiteral("ImportDataViaURLs"), false,
                                       [&](auto *fn) { return fn(Obj, Flag); });
}

void TImportInterface::Export(TObjectPointers &Objects)
{
    // The entry point returns nothing, so the lambda hands Guarded a dummy 0 that is then dropped.
    Guarded<TExportData>(QStringLiteral("ExportData"), 0, [&](auto *fn) {
        fn(&Objects);
        return 0;
    });
}

void TImportInterface::ExportToExcel(TObjectPointers &Objects)
{
    Guarded<TExportData>(QStringLiteral("ExportDataExcel"), 0, [&](auto *fn) {
        fn(&Objects);
        return 0;
    });
}

} // namespace kv
