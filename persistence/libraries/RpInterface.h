#pragma once
// The report generator ("KVRepGen"), which lies outside the system: only its entry points are fixed.

#include "domain/vocabulary/StateEnums.h"
#include "persistence/libraries/DllInterface.h"
#include "persistence/libraries/LibraryEntryPoints.h"

namespace kv {

class TRpInterface : public TDllInterface {
public:
    TRpInterface() : TDllInterface(QStringLiteral("KVRepGen.DLL")) {}
    static TRpInterface &GetReference();

    // Loads the library; right after the first load its "InitDll" runs once with the application.
    bool InitDll() override;

    // True when printed; false when the library or the function is missing, or on error.
    bool Print(bool Preview, TObject *Obj, bool Flag);
    bool PrintToFile(TObject *Obj);
    void SaveAliases(const QString &Aliases);
    // The designer on Obj; the generator is not told the user level (TRpUserLevel of the domain).
    void Show(TRpUserLevel UserLevel, TObject *Obj);
    void UpdateSystemReports();
    // The library's objects (not owned by the caller); nullptr when missing or on error.
    TObject *GetReportDrawing();
    void PageSetup();
    TObject *GetDrawingList();

private:
    bool m_initialised = false;
};

} // namespace kv
