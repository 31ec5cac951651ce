// Replays the fuzz target's seed corpus, so every build runs it over each seed.
#include "platform/tests/support/TestPaths.h"
#include "platform/tests/support/FuzzCorpus.h"

#include <gtest/gtest.h>

#include <algorithm>

using kv::test::RunFuzzTarget;

TEST(GridStreamFuzz, CorpusReplays)
{
    const QList<QByteArray> seeds = kv::test::ReadFuzzCorpus(kv::test::SourcePath(QStringLiteral("app/fuzz/corpus/xlstream")));
    ASSERT_FALSE(seeds.isEmpty());
    for (const QByteArray &bytes : seeds) {
        EXPECT_EQ(RunFuzzTarget(bytes, bytes.size()), 0);
        // Every fifth prefix and a flipped byte in each position of the first 512.
        for (qsizetype n = 0; n < bytes.size(); n += 5)
            RunFuzzTarget(bytes, n);
        for (qsizetype i = 0; i < std::min<qsizetype>(bytes.size(), 512); ++i) {
            QByteArray flipped = bytes;
            flipped[i] = char(flipped[i] ^ 0xFF);
            RunFuzzTarget(flipped, flipped.size());
        }
    }
}
