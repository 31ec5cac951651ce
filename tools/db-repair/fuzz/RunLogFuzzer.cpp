// A saved run log, loaded again: any text gives a log whose saved form loads to the same log.
#include "tools/db-repair/RunLog.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    kv::dbrepair::TRunLog log;
    log.FromText(QString::fromUtf8(reinterpret_cast<const char *>(Data), qsizetype(Size)));
    const QString saved = log.ToText();
    kv::dbrepair::TRunLog again;
    again.FromText(saved);
    if (again.ToText() != saved)
        std::abort();
    return 0;
}
