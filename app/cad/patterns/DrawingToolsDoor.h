#pragma once
// The main window's door to the drawing tools: for now the grid manager, which follows the
// customer of the level the drawing shows.

#include "app/cad/patterns/GridManagers.h"
#include "app/shell/mainwindow/Subsystems.h"

namespace kv {

class TProblemDomain;

class TDrawingToolsDoor : public IDrawingTools {
public:
    // The manager talks to the domain through Domain (not owned).
    explicit TDrawingToolsDoor(TProblemDomain *Domain);

    // Forgets the customer and empties the legend.
    void Reset() override;
    // The legend follows the customer of Level (none without level).
    void BindLevel(TLevel *Level, bool Force) override;
    TGridManager *GridManager() override { return &m_gridManager; }

private:
    TGridManager m_gridManager;
};

} // namespace kv
