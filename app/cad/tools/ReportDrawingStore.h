#pragma once
// The report generator's view of the stored report drawings: the domain's report-drawing list,
// with the paper in millimetres at the screen resolution the drawing engine fits sections with.

#include "platform/reportgen/ReportDrawingStore.h"

namespace kv {

class TReportDrawingStore : public reportgen::IReportDrawingStore {
public:
    std::vector<reportgen::TReportPaper> Drawings() override;
    TObject *Drawing(std::int32_t OID) override;
    // Raises the domain's error when the drawing cannot be stored.
    TObject *Add(const QString &Name, QSizeF SizeMM) override;
};

// Installs the program's one store for the report generator.
void InstallReportDrawingStore();

} // namespace kv
