#pragma once
// The update-settings library ("KVUpdateInfo").

#include "persistence/libraries/DllInterface.h"
#include "persistence/libraries/LibraryEntryPoints.h"

namespace kv {

class TModuleAccessInterface : public TDllInterface {
public:
    TModuleAccessInterface() : TDllInterface(QStringLiteral("KVUpdateInfo.DLL")) {}
    static TModuleAccessInterface &GetReference();

    // The update settings; the first interface obtained is kept and returned by every later call.
    // nullptr when missing or on error.
    std::shared_ptr<IInternet> GetInternet();

private:
    // Released before the base class unloads the library that holds its code.
    std::shared_ptr<IInternet> m_internet;
};

} // namespace kv
