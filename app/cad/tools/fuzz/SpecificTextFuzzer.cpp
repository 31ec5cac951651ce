// The text of a specific filter slot as typed or pasted: the entries taken off its front up to
// each ";" must give the text back when joined again (with or without its closing ";"), and no
// entry may hold a ";".
#include "app/cad/tools/SpecificPickers.h"

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList entries = SplitSpecificText(text);
    const QString joined = entries.join(u';');
    if (joined != text && joined + u';' != text)
        std::abort();
    for (const QString &entry : entries)
        if (entry.contains(u';'))
            std::abort();
    if (text.isEmpty() != entries.isEmpty())
        std::abort();
    return 0;
}
