/*
 * Hooks the data modules, windows and message loop into the start-up as callbacks, and takes the
 * modules down again in reverse. The constructor creates none of them itself. The callbacks
 * capture this object, so it has to outlive each call made through the parts it filled.
 */
#include "app/shell/mainwindow/MainProgram.h"

#include "app/components/values/MemoMask.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/FormEditBase.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/MainForm.h"
#include "persistence/collector/Collector.h"

#include <QApplication>

namespace kv {

TMainProgram::TMainProgram(TStartupParts &Parts)
{
    Parts.CreateDataModules = [this] {
        m_timeFormats = std::make_unique<TDMTimeFormats>();
        m_main = std::make_unique<TDMNewMain>();
        m_memo = std::make_unique<components::TDMMemo>();
        TFormEditBase::SetStampMask(&m_memo->ZVRMemoMask());
    };
    Parts.Windows = {[this] {
                         // The public hooks are read when the callback runs, not in the
                         // constructor, so they can still be assigned after construction.
                         if (MakeDrawingModule)
                             m_drawingModule = MakeDrawingModule();
                     },
                     [this] {
        m_form = std::make_unique<TMainForm>();
        if (OnMainFormCreated)
            OnMainFormCreated(*m_form);
    },
                     [this] {
                         if (MakeRoomInformation)
                             MakeRoomInformation(*m_form);
                     }};
    Parts.RunLoop = [this] {
        m_form->show();
        const int code = Loop ? Loop() : QApplication::exec();
        // The destructor calls freeAll again, which covers a start-up that never reached the loop;
        // resetting an already empty pointer does nothing.
        freeAll();
        return code;
    };
}

TMainProgram::~TMainProgram() { freeAll(); }

void TMainProgram::freeAll()
{
    // Reverse order of creation; the room information window goes with the form that owns it.
    m_form.reset();
    m_drawingModule.reset();
    m_memo.reset();
    m_main.reset();
    m_timeFormats.reset();
    // The collector disconnects: the log-off and the data interface go with it.
    TCollectorFactory::FreeCollector();
}

} // namespace kv
