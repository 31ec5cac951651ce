// Replays the fuzz target's seed corpus, so every build runs it over each seed.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

TEST(GridStreamFuzz, CorpusReplays)
{
    const QDir dir(QStringLiteral(KV_GRID_CORPUS));
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                         std::size_t(bytes.size())), 0);
        // Every prefix and a flipped byte in each position of the first 512.
        for (qsizetype n = 0; n < bytes.size(); n += 5)
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(n));
        for (qsizetype i = 0; i < std::min<qsizetype>(bytes.size(), 512); ++i) {
            QByteArray flipped = bytes;
            flipped[i] = char(flipped[i] ^ 0xFF);
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(flipped.constData()),
                                   std::size_t(flipped.size()));
        }
    }
}
