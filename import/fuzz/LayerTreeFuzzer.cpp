// Any bytes as layer-tree text: decoded as an import file and converted into record lines.
#include "import/engine/ImportList.h"
#include "import/engine/LayerTreeConverter.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const QStringList input = kv::TImportList::DecodeLines(QByteArray(reinterpret_cast<const char *>(Data), qsizetype(Size)));
    QStringList lines;
    kv::TLayerTreeConverter converter(lines, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    if (!converter.Convert(input) && converter.Error().Line <= 0)
        __builtin_trap();
    for (const QString &column : kv::TLayerTreeConverter::SplitColumns(input.value(0)))
        (void)column.size();
    return 0;
}
