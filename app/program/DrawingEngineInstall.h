#pragma once
// The drawing engine in the main window: its page in the drawing tab, its door, and the drawing
// module that holds its timer.

#include <QObject>

#include <memory>

namespace kv {

class TMainForm;

// Puts the drawing page into TabSheet_CAD, installs the engine's door and starts the engine.
void InstallDrawingEngine(TMainForm &Form);
// The drawing module, made at start-up before the main window (the caller owns it).
std::unique_ptr<QObject> MakeDrawingModule();

} // namespace kv
