// Replays the component-stream fuzz corpus through the fuzz target.
#include "platform/tests/support/TestPaths.h"
#include "platform/tests/support/FuzzCorpus.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <gtest/gtest.h>

// Every prefix of every seed is read or refused at its signature, without a crash; every whole seed
// gets past the signature, so the corpus drives the reader behind it.
TEST(ComponentStreamFuzzCorpus, EverySeedAndEveryPrefixReadsWithoutCrashing)
{
    const QList<QByteArray> seeds = kv::test::ReadFuzzCorpus(kv::test::SourcePath(QStringLiteral("platform/fuzz/corpus/componentstream")));
    ASSERT_FALSE(seeds.isEmpty());
    for (const QByteArray &bytes : seeds) {
        for (qsizetype n = 0; n < bytes.size(); ++n) {
            const int verdict = kv::test::RunFuzzTarget(bytes, n);
            EXPECT_TRUE(verdict == kv::fuzz::Read || verdict == kv::fuzz::Refused) << "prefix of " << n;
        }
        EXPECT_EQ(kv::test::RunFuzzTarget(bytes, bytes.size()), kv::fuzz::Read) << bytes.left(16).toStdString();
    }
}
