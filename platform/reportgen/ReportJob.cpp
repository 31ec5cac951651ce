#include "platform/reportgen/ReportDrawingStore.h"
#include "platform/reportgen/ReportJob.h"

namespace kv::reportgen {

// Out of line: one type identity for the program and the generator library.
IReportJob::~IReportJob() = default;
IReportDrawingStore::~IReportDrawingStore() = default;

namespace {
IReportDrawingStore *g_store = nullptr;
IReportJob *g_currentReport = nullptr;
} // namespace

void SetCurrentReport(IReportJob *Job) { g_currentReport = Job; }
IReportJob *GetCurrentReport() { return g_currentReport; }

void SetReportDrawingStore(IReportDrawingStore *Store) { g_store = Store; }
IReportDrawingStore *GetReportDrawingStore() { return g_store; }

} // namespace kv::reportgen
