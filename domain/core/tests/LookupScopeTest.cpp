#include "domain/core/LookupScope.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// What a reader keeps is stamped with the outermost scope's mark: an inner scope must not end the
// outer one's answers, and no later scope may take a mark that an earlier one handed out.
TEST(LookupScopeTest, InnerScopesShareTheOutermostMarkAndEveryOutermostScopeHasItsOwn)
{
    EXPECT_EQ(TLookupScope::Current(), 0u);
    std::uint64_t first = 0;
    {
        const TLookupScope outer;
        first = TLookupScope::Current();
        EXPECT_NE(first, 0u);
        {
            const TLookupScope inner;
            EXPECT_EQ(TLookupScope::Current(), first);
        }
        EXPECT_EQ(TLookupScope::Current(), first);
    }
    EXPECT_EQ(TLookupScope::Current(), 0u);
    const TLookupScope next;
    EXPECT_NE(TLookupScope::Current(), first);
    EXPECT_NE(TLookupScope::Current(), 0u);
}

} // namespace
} // namespace kv
