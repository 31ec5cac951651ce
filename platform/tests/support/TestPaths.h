#pragma once
// Where a test finds its data files and the programs and libraries it starts or loads. The folders are
// found at run time: a path compiled into a test differs between two clones of the tree and keeps the
// compiler cache from reusing the test's objects in a fresh clone.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace kv::test {

// The folder of the running test program, where the build puts every program and library.
inline QString BinFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

// relative below the program folder, e.g. "plugin-tests/KVCalendar.so".
inline QString BinPath(const QString &relative) { return QDir(BinFolder()).filePath(relative); }

// relative below the source root, e.g. "domain/drawings/fuzz/corpus/dxf". The build writes the source
// root into "source-root" in the program folder.
inline QString SourcePath(const QString &relative)
{
    static const QString root = [] {
        QFile file(BinPath(QStringLiteral("source-root")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }();
    return QDir(root).filePath(relative);
}

} // namespace kv::test
