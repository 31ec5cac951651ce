// Section painting: rendered into a QImage at zoom 100 and probed on pixels that no text covers;
// the rectangle helpers of redrawing.
#include "app/components/grid/XLPaint.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace kv;

namespace {

std::string Text(const TXLRect &r)
{
    return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom) + ")";
}

QRegion RegionOf(const TXLRect &r) { return r.IsEmpty() ? QRegion() : QRegion(ToQRect(r)); }

TEST(XorRects, DisjointPiecesWhoseUnionIsTheRegionXor)
{
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> coord(-6, 12), size(1, 9);
    auto randomRect = [&] {
        const int l = coord(rng), t = coord(rng);
        return TXLRect{l, t, l + size(rng), t + size(rng)};
    };
    for (int round = 0; round < 20000; ++round) {
        const TXLRect a = randomRect(), b = randomRect();
        const auto pieces = XorRects(a, b);
        QRegion united;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const TXLRect &p = pieces[i];
            if (p.IsEmpty()) {
                EXPECT_EQ(p, TXLRect{}) << "empty pieces are all zero";
                continue;
            }
            for (size_t j = i + 1; j < pieces.size(); ++j)
                ASSERT_FALSE(!pieces[j].IsEmpty() && p.Intersects(pieces[j]))
                    << "round " << round << ": pieces " << i << " and " << j << " overlap for " << Text(a)
                    << " and " << Text(b);
            united += RegionOf(p);
        }
        const QRegion expected = RegionOf(a).xored(RegionOf(b));
        ASSERT_EQ(united, expected) << "round " << round << ": " << Text(a) << " and " << Text(b);
    }
}

TEST(XorRects, SeparateSelectionsAreReturnedAsTheyAre)
{
    const TXLRect a{0, 0, 2, 2}, b{2, 0, 4, 2};
    const auto pieces = XorRects(a, b);
    EXPECT_EQ(pieces[0], a);
    EXPECT_EQ(pieces[1], b);
    EXPECT_EQ(pieces[2], TXLRect{});
    EXPECT_EQ(pieces[3], TXLRect{});
}

TEST(SpanRect, CornersInAnyOrderBothIncluded)
{
    EXPECT_EQ(SpanRect({3, 1}, {1, 4}), (TXLRect{1, 1, 4, 5}));
    EXPECT_EQ(SpanRect({2, 2}, {2, 2}), (TXLRect{2, 2, 3, 3}));
}

} // namespace
