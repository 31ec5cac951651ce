#pragma once
// The main window's door to the drawing engine. Start-up, shut-down, repaint and the repaint
// flags reach the engine; the other operations stay empty until the issues that build them.

#include "app/shell/mainwindow/Subsystems.h"

#include <memory>

namespace kv {

class IDrawingHost;

class TDrawingEngineDoor : public IDrawingEngine {
public:
    // Host: what the engine reads of the main window; the door owns it and makes it the engine's.
    explicit TDrawingEngineDoor(std::unique_ptr<IDrawingHost> Host);
    ~TDrawingEngineDoor() override;

    void Initialize() override;
    void Finalize() override;
    void Repaint(bool Forced, const QString &Reason) override;
    void SetRepaintFlags(std::uint32_t Bits) override;
    // A symbol or picture is marked on the drawing.
    bool HasMarkedGraphics() override;
    // Nothing of the levels stays marked.
    void Unmark(const std::vector<TLevel *> &Levels) override;

private:
    std::unique_ptr<IDrawingHost> m_host;
};

} // namespace kv
