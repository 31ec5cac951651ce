// Any bytes as an XML table document: converted into record lines, twice into one list so that
// outlines meet the room lines of an earlier document.
#include "import/engine/XMLTableConverter.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const QByteArray document(reinterpret_cast<const char *>(Data), qsizetype(Size));
    QStringList lines;
    for (int pass = 0; pass < 2; ++pass) {
        kv::TXMLTableConverter converter(lines);
        if (!converter.Convert(document) && converter.Error().Text().isEmpty())
            __builtin_trap();
    }
    return 0;
}
