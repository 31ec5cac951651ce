/*
 * Passes everything on to the grid manager it holds by value: binding a level swaps only the
 * customer, while a reset also clears the legend.
 */
#include "app/cad/patterns/DrawingToolsDoor.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Levels.h"

namespace kv {

TDrawingToolsDoor::TDrawingToolsDoor(TProblemDomain *Domain) { m_gridManager.SetProblemDomain(Domain); }

void TDrawingToolsDoor::Reset()
{
    m_gridManager.SetCustomer(nullptr);
    m_gridManager.ClearLegend();
}

void TDrawingToolsDoor::BindLevel(TLevel *Level, bool)
{
    m_gridManager.SetCustomer(Level ? Level->GetCustomerLevel() : nullptr);
}

} // namespace kv
