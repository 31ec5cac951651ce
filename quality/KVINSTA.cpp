// The quality-control library that the persistence library loads by file name from the program
// folder. Its windows live in KalvoraQuality, which it links, so that it shares the program's one
// domain facade, collector and application; the entry points only hand over to it.
#include "quality/exchange/FrmSyncDevices.h"
#include "quality/exchange/HandPCManeger.h"
#include "quality/exchange/WinCEData.h"
#include "quality/windows/HandPCDoor.h"
#include "quality/windows/QualityEntryPoints.h"

#include <QtGlobal>

using namespace kv;

extern "C" {

Q_DECL_EXPORT QWidget *ExecuteQualControlManagement(TObjectPointers *Customers, QCoreApplication *, bool Modal)
{
    // The windows reach the device exchange through their door; the module is where both meet.
    quality::SetHandPCManegerMaker([](QWidget *Parent) { return std::make_unique<THandPCManeger>(Parent); });
    quality::SetDeviceAdministration([](QWidget *Owner) {
        TFormSyncDevices administration(Owner);
        administration.exec();
    });
    return quality::ExecuteQualityControl(Customers, Modal);
}

// Library and program share one application object through the shared libraries: nothing to
// install or give back.
Q_DECL_EXPORT void InitDll(QCoreApplication *) {}
Q_DECL_EXPORT void FinDll()
{
    quality::SetHandPCManegerMaker({});
    quality::SetDeviceAdministration({});
}

} // extern "C"
