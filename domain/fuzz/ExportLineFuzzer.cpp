// Export lines as the tree walks read them: class name, fields, single values and the line written
// again from what was read.
#include "domain/core/ExportLines.h"

#include <cstdint>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    ExportLineValue(line, QStringLiteral("Owner"));
    ExportLineValue(line, QStringLiteral("1"));
    QString className;
    QList<TExportField> fields;
    if (!ParseExportLine(line, className, fields))
        return 0;
    // What was read must read back the same once written in the export form.
    const QString again = FormatExportLine(0, className, fields);
    QString className2;
    QList<TExportField> fields2;
    if (!ParseExportLine(again, className2, fields2) || className2 != className || fields2 != fields)
        __builtin_trap();
    return 0;
}
