// Editable-properties texts read into tabs: whatever the text, what is read writes back into a
// text that reads the same again, and no property is read that has no ';"' piece in the text.
#include "quality/windows/EditablePropsText.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const std::vector<quality::TEditableTab> tabs = quality::ReadEditableProps(lines);
    qsizetype properties = 0;
    for (const quality::TEditableTab &tab : tabs)
        properties += qsizetype(tab.Properties.size());
    if (properties > text.count(QStringLiteral(";\"")))
        std::abort();
    if (quality::ReadEditableProps(quality::WriteEditableProps(tabs)) != tabs)
        std::abort();
    return 0;
}
