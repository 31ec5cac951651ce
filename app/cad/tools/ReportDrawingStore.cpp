/*
 * Gives the report generator access to the domain's report drawings, converting between the pixel
 * sizes stored there and millimetres. Each call fetches the list anew, and reading and adding
 * share one pixels-per-millimetre factor, so a size survives the round trip up to the rounding to
 * whole pixels.
 */
#include "app/cad/tools/ReportDrawingStore.h"

#include "app/cad/engine/CADSections.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/core/BaseLists.h"
#include "domain/drawings/ReportDrawings.h"

#include <cmath>

namespace kv {

namespace {

// At 96 pixels per inch this is about 3.78. The lower bound of 1 keeps the divisor in Drawings
// above 0.
double pixelsPerMM() { return std::max(1, CAD_PrinterInfo().ScreenPixelsPerInch()) / 25.4; }

TBaseList *drawingList()
{
    TProblemDomain domain;
    return domain.GetReportDrawingList();
}

} // namespace

std::vector<reportgen::TReportPaper> TReportDrawingStore::Drawings()
{
    std::vector<reportgen::TReportPaper> papers;
    TBaseList *list = drawingList();
    if (!list)
        return papers;
    const double ppmm = pixelsPerMM();
    // Entries without a positive OID are left out, because Drawing refuses such an OID.
    for (int i = 0; i < list->GetCount(); ++i)
        if (auto *drawing = dynamic_cast<TReportDrawing *>(list->GetItem(i)); drawing && drawing->GetOID() > 0)
            papers.push_back({drawing->GetOID(), drawing->GetText(), QSizeF(drawing->GetWidth() / ppmm, drawing->GetHeight() / ppmm)});
    return papers;
}

TObject *TReportDrawingStore::Drawing(std::int32_t OID)
{
    TBaseList *list = drawingList();
    return list && OID > 0 ? list->GetItemByID(OID) : nullptr;
}

TObject *TReportDrawingStore::Add(const QString &Name, QSizeF SizeMM)
{
    TBaseList *list = drawingList();
    if (!list)
        return nullptr;
    const double ppmm = pixelsPerMM();
    auto *drawing = static_cast<TReportDrawing *>(list->Add());
    drawing->BeginUpdate();
    drawing->SetText(Name);
    // A width of 210 mm at 96 pixels per inch is 793.7 and is stored as 794.
    drawing->SetWidth(int(std::lround(SizeMM.width() * ppmm)));
    drawing->SetHeight(int(std::lround(SizeMM.height() * ppmm)));
    drawing->EndUpdate();
    return drawing;
}

void InstallReportDrawingStore()
{
    // Static, because the generator is handed a bare pointer that must stay valid after this
    // function returns.
    static TReportDrawingStore store;
    reportgen::SetReportDrawingStore(&store);
}

} // namespace kv
