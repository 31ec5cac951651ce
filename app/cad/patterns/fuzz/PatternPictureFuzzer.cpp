// The pattern editor's outside input: a picture file chosen with "Browse...". The reader either
// gives a picture within 1024 x 1024 pixels or an empty one with a message, never both.
#include "app/cad/patterns/FraGrid.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir root;
    if (!root.isValid())
        std::abort();
    const QString path = root.filePath(QStringLiteral("pattern.bmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    QString error;
    const QImage image = ReadPatternPicture(path, error);
    if (image.isNull() == error.isEmpty())
        std::abort();
    if (!image.isNull() && (image.width() > MaxPatternPictureSide || image.height() > MaxPatternPictureSide))
        std::abort();
    return 0;
}
