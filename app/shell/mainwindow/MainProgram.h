#pragma once
// The main program's modules and windows in the order of its start-up: the time-format, main and
// memo data modules, then the drawing module, the main window and the room information window. They
// live for the message loop and are freed after it, before the start-up releases its instance lock.

#include "app/shell/Startup.h"

#include <QObject>

#include <functional>
#include <memory>

namespace kv {

class TDMNewMain;
class TDMTimeFormats;
class TMainForm;
namespace components {
class TDMMemo;
}

class TMainProgram {
public:
    // Fills the parts' modules, windows and loop.
    explicit TMainProgram(TStartupParts &Parts);
    ~TMainProgram();
    TMainProgram(const TMainProgram &) = delete;
    TMainProgram &operator=(const TMainProgram &) = delete;

    // Called with the main window right after it was made (tests script its dialogs here).
    std::function<void(TMainForm &)> OnMainFormCreated;
    // Makes the drawing module, the first window of the start-up (none when empty).
    std::function<std::unique_ptr<QObject>()> MakeDrawingModule;
    // Makes the room information window of the main window, the last window of the start-up
    // (none when empty; the main window owns what it makes).
    std::function<void(TMainForm &)> MakeRoomInformation;
    // The message loop; QApplication::exec when empty.
    std::function<int()> Loop;
    TMainForm *Form() const { return m_form.get(); }

private:
    void freeAll();

    std::unique_ptr<TDMTimeFormats> m_timeFormats;
    std::unique_ptr<TDMNewMain> m_main;
    std::unique_ptr<components::TDMMemo> m_memo;
    std::unique_ptr<QObject> m_drawingModule;
    std::unique_ptr<TMainForm> m_form;
};

} // namespace kv
