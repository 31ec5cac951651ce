// The day pattern of the day grid: rows moved along the cycle and checked against a code.

#include "app/planning/CleanAndThoDays.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using planning::TCleanAndThoDays;

// Ordinals count from Monday as 0, so days({0, 2}) is Monday and Wednesday. An empty list gives
// the empty set.
TDays days(std::initializer_list<int> Ordinals)
{
    TDays d;
    for (int o : Ordinals)
        d.Include(EnumValue<TDay>(o));
    return d;
}

// Holds the three numbers a row is checked against. Besides counts, the tests pass negative marks
// that need a signed type: -1 for an empty code, -2 for a dash and -7 for monthly.
TPgmCode code(int Days, int ThoFlo, int ThoInv)
{
    TPgmCode c;
    c.SetDays(std::int8_t(Days));
    c.SetThoFlo(std::int8_t(ThoFlo));
    c.SetThoInv(std::int8_t(ThoInv));
    return c;
}

TEST(CleanAndThoDays, RowsMoveToTheNeighbouringTargetDayOrStay)
{
    TCleanAndThoDays p;
    p.PeriodDays = days({0, 1, 2, 3, 4});
    p.CleaningDays = days({0, 2});
    // The places to go are the period days 0 to 4. Day 2 steps back to 1, and day 0 has none
    // before it, so it takes the last one, 4.
    p.ShiftLeftCleaningDays(); // Monday wraps back over the weekend to Friday
    EXPECT_EQ(p.CleaningDays, days({1, 4}));
    p.CleaningDays = days({0, 2});
    p.ShiftRightCleaningDays();
    EXPECT_EQ(p.CleaningDays, days({1, 3}));

    // Thorough days move between cleaning days, not period days: from 1 the next place to the
    // right is 3, skipping 2, and to the left it is 0.
    p.CleaningDays = days({0, 1, 3});
    p.ThoFloDays = days({1});
    p.ShiftRightThoFlo();
    EXPECT_EQ(p.ThoFloDays, days({3}));
    p.ThoFloDays = days({1});
    p.ShiftLeftThoFlo();
    EXPECT_EQ(p.ThoFloDays, days({0}));

    // More days than places: nothing moves.
    p.PeriodDays = days({0, 1});
    p.CleaningDays = days({0, 2, 4});
    p.ShiftRightCleaningDays();
    EXPECT_EQ(p.CleaningDays, days({0, 2, 4}));
    p.CleaningDays = days({1});
    p.ThoInvDays = days({0, 1});
    p.ShiftLeftThoInv();
    EXPECT_EQ(p.ThoInvDays, days({0, 1}));

    // Nothing to move and nowhere to go.
    TCleanAndThoDays empty;
    empty.ShiftLeft();
    EXPECT_EQ(empty.CleaningDays, TDays());
    EXPECT_EQ(empty.PeriodDays, TDays());
}

TEST(CleanAndThoDays, TheWholePatternMovesCleaningDaysFirstSoThoroughDaysTravelAlong)
{
    TCleanAndThoDays p;
    p.PeriodDays = days({0, 1, 2, 3, 4});
    p.CleaningDays = days({1, 3});
    p.ThoFloDays = days({3});
    p.ThoInvDays = days({1});
    // The order matters. Once the cleaning days are {2, 4}, floor day 3 goes on to 4 and inventory
    // day 1 to 2. Moved first, day 3 would wrap to 1 among the old cleaning days {1, 3} and then
    // lie off the new ones.
    p.ShiftRight();
    EXPECT_EQ(p.CleaningDays, days({2, 4}));
    EXPECT_EQ(p.ThoFloDays, days({4}));
    EXPECT_EQ(p.ThoInvDays, days({2}));
    p.ShiftLeft();
    EXPECT_EQ(p.CleaningDays, days({1, 3}));
    EXPECT_EQ(p.ThoFloDays, days({3}));
    // Two thorough days between cleaning days land on one.
    p.ThoInvDays = days({0, 1});
    p.ShiftRightThoInv();
    EXPECT_EQ(p.ThoInvDays, days({1, 3}));
    // Both 1 and 2 have 3 as their next cleaning day, so the set ends with a single day.
    p.ThoInvDays = days({1, 2});
    p.ShiftRightThoInv();
    EXPECT_EQ(p.ThoInvDays, days({3}));
}

TEST(CleanAndThoDays, RowsAreValidAgainstTheCode)
{
    struct TCase {
        const char *What;
        int Days, ThoFlo, ThoInv;
        TDays Cleaning, Floor, Inventory;
        bool CleaningValid, FloorValid, InventoryValid;
    };
    const TDays five = days({0, 1, 2, 3, 4});
    // A thorough row needs the right count and days that are cleaning days. In the second case
    // floor day 0 passes although the cleaning row is one day short, while inventory day 5 fails.
    // A dash forbids marked days for cleaning and floor but accepts them for inventory.
    const TCase cases[] = {
        {"five of five", 5, 1, 1, five, days({0}), days({4}), true, true, true},
        {"four of five", 5, 1, 1, days({0, 1, 2, 3}), days({0}), days({5}), false, true, false},
        {"dash, none marked", -2, -2, -2, {}, {}, {}, true, true, true},
        {"dash, one marked", -2, -2, -2, days({1}), days({1}), days({1}), false, false, true},
        {"monthly, none marked", -7, -7, -7, {}, {}, {}, true, true, true},
        {"empty code, none marked", -1, -1, -1, {}, {}, {}, true, true, true},
        {"thorough floor off the cleaning days", 2, 1, 0, days({0, 2}), days({1}), {}, true, false, true},
        {"thorough inventory dash with days", 2, 0, -2, days({0, 2}), {}, days({5, 6}), true, true, true},
        {"no day asked, none marked", 0, 0, 0, {}, {}, {}, true, true, true},
    };
    for (const TCase &c : cases) {
        TCleanAndThoDays p;
        const TPgmCode pgm = code(c.Days, c.ThoFlo, c.ThoInv);
        p.SetPgmCode(&pgm);
        p.CleaningDays = c.Cleaning;
        p.ThoFloDays = c.Floor;
        p.ThoInvDays = c.Inventory;
        EXPECT_EQ(p.CleaningDaysValid(), c.CleaningValid) << c.What;
        EXPECT_EQ(p.ThoFloValid(), c.FloorValid) << c.What;
        EXPECT_EQ(p.ThoInvValid(), c.InventoryValid) << c.What;
    }
    // Having no code differs from a code of zeros: without one even the empty rows are invalid.
    TCleanAndThoDays none;
    EXPECT_FALSE(none.CleaningDaysValid());
    EXPECT_FALSE(none.ThoFloValid());
    EXPECT_FALSE(none.ThoInvValid());
    // The code is a copy: changing the original does not change the pattern's.
    TPgmCode pgm = code(1, 0, 0);
    none.SetPgmCode(&pgm);
    pgm.SetDays(3);
    EXPECT_EQ(none.GetPgmCode()->GetDays(), 1);
    none.SetPgmCode(nullptr);
    EXPECT_EQ(none.GetPgmCode(), nullptr);
}

} // namespace
} // namespace kv::test
