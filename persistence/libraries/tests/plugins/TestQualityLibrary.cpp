// A stand-in of the quality-control library: marks the customer list it was given.
#include "persistence/libraries/LibraryEntryPoints.h"

using namespace kv;

extern "C" {
void ExecuteQualControlManagement(TObjectPointers *Customers, QCoreApplication *, bool Flag)
{
    if (Flag)
        Customers->clear();
}
}
