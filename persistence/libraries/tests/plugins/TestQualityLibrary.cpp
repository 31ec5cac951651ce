// A stand-in of the quality-control library: marks the customer list it was given.
#include "persistence/libraries/LibraryEntryPoints.h"

using namespace kv;

extern "C" {
QWidget *ExecuteQualControlManagement(TObjectPointers *Customers, QCoreApplication *, bool Modal)
{
    if (Modal)
        Customers->clear();
    return nullptr;
}
}
