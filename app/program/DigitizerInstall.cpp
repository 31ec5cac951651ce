#include "app/program/DigitizerInstall.h"

#include "app/cad/digitizer/DigitizerDoor.h"
#include "app/cad/digitizer/DigitizerIndicator.h"
#include "app/cad/digitizer/DigitizerPackets.h"
#include "app/cad/digitizer/DigitizerPort.h"
#include "app/cad/engine/EngineState.h"
#include "app/shell/mainwindow/MainForm.h"

#include <QAction>
#include <QStatusBar>

namespace kv {

void InstallDigitizer(TMainForm &Form)
{
    auto door = std::make_unique<TDigitizerDoor>();
    TDigitizerComPort &port = door->ComPort();
    QObject::connect(&port, &TDigitizerComPort::ReadyRead, &Form,
                     [&Form, &port] { Form.ComPort_DigitizerRxChar(port, int(port.BytesAvailable())); });
    auto *indicator = new TDigitizerIndicator(Form.statusBar());
    Form.statusBar()->addPermanentWidget(indicator);
    indicator->OnDoubleClick = [&Form] {
        if (QAction *settings = Form.MenuAction(QStringLiteral("acDigitizerSettings")))
            settings->trigger();
    };
    door->OnSwitched = [indicator](bool) { indicator->ShowImage(CAD_Engine().Digitizer.OnOffIndicator); };
    // The drivers' packets drive the drawing.
    CAD_DigitizerInput().ProcessPackets = [] { CAD_ProcessDigitizerPackets(); };
    Form.Doors().Digitizer = std::move(door);
}

} // namespace kv
