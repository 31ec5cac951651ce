// Replays the component-stream fuzz corpus through the fuzz target.
#include "platform/tests/support/FuzzCorpus.h"

#include <gtest/gtest.h>

TEST(ComponentStreamFuzzCorpus, EverySeedAndEveryPrefixReadsWithoutCrashing)
{
    const QList<QByteArray> seeds = kv::test::ReadFuzzCorpus(QStringLiteral(KALVORA_FUZZ_CORPUS));
    ASSERT_FALSE(seeds.isEmpty());
    for (const QByteArray &bytes : seeds)
        for (qsizetype n = 0; n <= bytes.size(); ++n)
            EXPECT_EQ(kv::test::RunFuzzTarget(bytes, n), 0);
}
