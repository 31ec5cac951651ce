// The quality-control library that the persistence library loads by file name from the program
// folder. Its windows live in KalvoraQuality, which it links, so that it shares the program's one
// domain facade, collector and application; the entry points only hand over to it.
#include "quality/windows/QualityEntryPoints.h"

#include <QtGlobal>

using namespace kv;

extern "C" {

Q_DECL_EXPORT QWidget *ExecuteQualControlManagement(TObjectPointers *Customers, QCoreApplication *, bool Modal)
{
    return quality::ExecuteQualityControl(Customers, Modal);
}

// Library and program share one application object through the shared libraries: nothing to
// install or give back.
Q_DECL_EXPORT void InitDll(QCoreApplication *) {}
Q_DECL_EXPORT void FinDll() {}

} // extern "C"
