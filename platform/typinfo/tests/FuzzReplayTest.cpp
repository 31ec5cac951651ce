// Replays the component-stream fuzz corpus through the fuzz target.
#include "platform/tests/support/TestPaths.h"
#include "platform/tests/support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(ComponentStreamFuzzCorpus, EverySeedAndEveryPrefixReadsWithoutCrashing)
{
    const QList<QByteArray> seeds = kv::test::ReadFuzzCorpus(kv::test::SourcePath(QStringLiteral("platform/fuzz/corpus/componentstream")));
    ASSERT_FALSE(seeds.isEmpty());
    for (const QByteArray &bytes : seeds)
        for (qsizetype n = 0; n <= bytes.size(); ++n)
            EXPECT_EQ(kv::test::RunFuzzTarget(bytes, n), 0);
}
