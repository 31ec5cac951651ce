// Stored property profiles read back: whatever the lines, what is read writes back into lines that
// read the same again.
#include "quality/windows/PropertySelectionList.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const quality::TPropertySelection read = quality::ReadPropertySelection(lines);
    // A name with a quote cannot come from a stored line; the rest must survive a write.
    if (read.Name.contains(QLatin1Char('"')))
        std::abort();
    if (quality::ReadPropertySelection(quality::WritePropertySelection(read)) != read)
        std::abort();
    return 0;
}
