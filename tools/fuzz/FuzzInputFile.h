// An input handed to a reader of files: written to a file of that name in a folder of the process's
// own. Answers the file's path, empty when it cannot be written.
#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace kv::fuzz {

inline QString WriteInputFile(const QString &Name, const std::uint8_t *Data, std::size_t Size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(Name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(reinterpret_cast<const char *>(Data), qint64(Size)) != qint64(Size))
        return {};
    return path;
}

} // namespace kv::fuzz
