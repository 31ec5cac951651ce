// The process's one random engine: reseeding repeats it, a scripted source replaces it for every
// draw, the unique identifiers' included.
#include "domain/helpers/RandomEngine.h"
#include "domain/helpers/UniqueIDs.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv::test {
namespace {

class RandomEngine : public testing::Test {
protected:
    ~RandomEngine() override { engine().SetSource({}); }
    static TRandomEngine &engine() { return TRandomEngine::Instance(); }
    static std::vector<int> draws(int Count, int N)
    {
        std::vector<int> out;
        for (int i = 0; i < Count; ++i)
            out.push_back(engine().Uniform(N));
        return out;
    }
};

TEST_F(RandomEngine, ASeedRepeatsItsSequence)
{
    engine().Seed(42);
    const std::vector<int> first = draws(50, 1000);
    engine().Seed(42);
    EXPECT_EQ(draws(50, 1000), first);
    engine().Seed(43);
    EXPECT_NE(draws(50, 1000), first);
    for (int v : first)
        EXPECT_TRUE(v >= 0 && v < 1000) << v;
    EXPECT_EQ(engine().Uniform(1), 0);
    EXPECT_EQ(engine().Uniform(0), 0);
    // Seeding through the unique identifiers' seam seeds the same engine.
    SeedUniqueIDRandom(42);
    EXPECT_EQ(draws(50, 1000), first);
}

TEST_F(RandomEngine, AScriptedSourceServesEveryDraw)
{
    std::vector<int> asked;
    SetUniqueIDRandom([&](int N) {
        asked.push_back(N);
        return N - 1;
    });
    EXPECT_TRUE(engine().Scripted());
    EXPECT_EQ(engine().Uniform(7), 6);
    const QString id = GetUniqueIDStr19();
    EXPECT_EQ(id.mid(12, 2), QStringLiteral("99"));
    EXPECT_EQ(asked.front(), 7);
    EXPECT_EQ(asked[1], 100);
    engine().SetSource({});
    EXPECT_FALSE(engine().Scripted());
}

} // namespace
} // namespace kv::test
