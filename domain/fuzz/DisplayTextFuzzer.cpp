// Level names with placeholders as a user types them: the walk ends for every text, plain or
// stripped, and a text without "~" comes back unchanged.
#include "domain/fuzz/LevelFuzzEnv.h"

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TLevel &room = fuzz::FuzzRoom();
    const QString shown = room.FormattingDisplayText(text, false);
    room.FormattingDisplayText(text, true);
    if (!text.contains(QLatin1Char('~')) && shown != text)
        std::abort();
    return 0;
}
