// Editable-properties texts as stored with a scheme or a property profile: the property count
// never exceeds the property pieces (";" and a quote) the text holds, whatever the text.
#include "quality/windows/FrameScheme.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const int count = quality::TFraScheme::CountEditableProperties(lines);
    if (count < 0 || count > text.count(QStringLiteral(";\"")))
        std::abort();
    return 0;
}
