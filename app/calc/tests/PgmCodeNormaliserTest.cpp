#include "app/calc/PgmCodeNormaliser.h"

#include <gtest/gtest.h>

namespace kv::calc {
namespace {

TEST(PgmCodeNormaliser, CodesFitTheirPeriod)
{
    TPgmCodeNormaliser fresh;
    EXPECT_EQ(fresh.GetDays(), -1);
    EXPECT_EQ(fresh.GetFloorThorough(), -1);
    EXPECT_EQ(fresh.GetInventoryThorough(), -1);
    EXPECT_EQ(fresh.GetPeriodDays(), 255);

    struct Case {
        std::uint8_t dayCount;
        std::int8_t in[3];
        std::int8_t out[3];
    };
    for (const Case &c : {
             Case{5, {9, 7, -1}, {5, 5, 0}},
             Case{5, {-2, 3, 3}, {-2, -2, -2}},
             Case{255, {3, 1, 1}, {-1, -1, -1}},   // unknown day count
             Case{5, {3, 1, 4}, {3, 1, 3}},
             Case{5, {-1, 2, -1}, {-1, -1, -1}},  // no days code
             Case{10, {-3, 7, 2}, {-3, 5, 2}},    // half the period's days
             Case{7, {-5, -1, -2}, {-5, -1, -2}}, // a symbol keeps the unset codes
             Case{7, {-5, 3, 0}, {-5, -5, -5}},
             Case{7, {0, -1, 2}, {0, 0, 0}},
             Case{31, {-7, 0, 0}, {-7, -7, -7}},  // against a symbol, on values only
         }) {
        TPgmCodeNormaliser n;
        n.SetPeriodDays(c.dayCount);
        n.SetCodes(c.in[0], c.in[1], c.in[2]);
        EXPECT_EQ(n.GetDays(), c.out[0]) << int(c.dayCount) << " " << int(c.in[0]) << " " << int(c.in[1]) << " " << int(c.in[2]);
        EXPECT_EQ(n.GetFloorThorough(), c.out[1]) << int(c.dayCount) << " " << int(c.in[0]) << " " << int(c.in[1]);
        EXPECT_EQ(n.GetInventoryThorough(), c.out[2]) << int(c.dayCount) << " " << int(c.in[0]) << " " << int(c.in[2]);
    }

    // A smaller day count fits the stored codes again; Clear unsets them.
    TPgmCodeNormaliser n;
    n.SetPeriodDays(7);
    n.SetCodes(6, 4, 2);
    n.SetPeriodDays(3);
    EXPECT_EQ(n.GetDays(), 3);
    EXPECT_EQ(n.GetFloorThorough(), 3);
    EXPECT_EQ(n.GetInventoryThorough(), 2);
    n.Clear();
    EXPECT_EQ(n.GetDays(), -1);
    EXPECT_EQ(n.GetFloorThorough(), -1);
    EXPECT_EQ(n.GetInventoryThorough(), -1);
}

} // namespace
} // namespace kv::calc
