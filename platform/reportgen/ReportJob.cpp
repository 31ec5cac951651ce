#include "platform/reportgen/ReportJob.h"

namespace kv::reportgen {

// Out of line: one type identity for the program and the generator library.
IReportJob::~IReportJob() = default;

} // namespace kv::reportgen
