#pragma once
// The quality-control library ("KVINSTA").

#include "persistence/libraries/DllInterface.h"
#include "persistence/libraries/LibraryEntryPoints.h"

namespace kv {

class TQualityInterface : public TDllInterface {
public:
    TQualityInterface() : TDllInterface(QStringLiteral("KVINSTA.DLL")) {}
    // The single wrapper, made on the first call.
    static TQualityInterface &GetReference();

    // Opens the quality-control management on the customers, with the hour-glass cursor meanwhile.
    void QualityControlManagementShowCustomerList(TObjectPointers &Customers);
};

} // namespace kv
