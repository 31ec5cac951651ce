// Server name listings: split into names, each checked as a photo name may be written locally.
#include "quality/exchange/DataModuleFTPQual.h"
#include "quality/exchange/WinCEData.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray listing(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &name : ParseNameListing(listing)) {
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            std::abort();
        // A name let through must stay a plain file name inside the image folder.
        if (IsSafePhotoName(name) && QDir::cleanPath(QStringLiteral("/img/") + name) != QStringLiteral("/img/") + name)
            std::abort();
    }
    return 0;
}
