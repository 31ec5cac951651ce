#pragma once
// The seed files of a fuzz corpus folder, for tests that run a fuzz target over them and their
// variations.
#include <QDir>
#include <QFile>
#include <QList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace kv::test {

// The contents of every file in folder, in name order; empty when there are none.
inline QList<QByteArray> ReadFuzzCorpus(const QString &folder)
{
    const QDir dir(folder);
    QList<QByteArray> seeds;
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            seeds << f.readAll();
    }
    return seeds;
}

// The fuzz target's answer for the first size bytes of input.
inline int RunFuzzTarget(const QByteArray &input, qsizetype size)
{
    return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(size));
}

} // namespace kv::test
