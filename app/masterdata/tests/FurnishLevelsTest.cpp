// The furnish-level rules of one time set (factor times, the exact-equality boxes, a new standard
// moving only the automated levels) and their dialog, whose Cancel leaves the row alone.

#include "app/components/values/NumEdit.h"
#include "app/masterdata/FrmEditObjMethTime.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCheckBox>
#include <QTest>

namespace kv::test {
namespace {

TFurnishRow automatedRow(double Standard)
{
    TFurnishRow row;
    for (TFurnishLevel &level : row)
        level = {0, true};
    row[4] = {Standard, false};
    return row;
}

std::array<double, 9> times(const TFurnishRow &Row)
{
    std::array<double, 9> result{};
    for (std::size_t i = 0; i < 9; ++i)
        result[i] = Row[i].Time;
    return result;
}

TEST(FurnishLevels, AutomatedLevelsFollowTheStandardTimeByTheFactor)
{
    TFurnishRow row = automatedRow(200);
    RecomputeFurnishRow(row, 10);
    EXPECT_EQ(times(row), (std::array<double, 9>{120, 140, 160, 180, 200, 220, 240, 260, 280}));

    // Level 4 with its own time unticks; its factor time ticks it again.
    EnterFurnishTime(row, 10, 4, 185);
    EXPECT_FALSE(row[3].Automated);
    EnterFurnishTime(row, 10, 4, 180);
    EXPECT_TRUE(row[3].Automated);

    // A new standard moves only the ticked levels.
    EnterFurnishTime(row, 10, 2, 150);
    EnterFurnishTime(row, 10, 5, 300);
    EXPECT_EQ(times(row), (std::array<double, 9>{180, 150, 240, 270, 300, 330, 360, 390, 420}));
    EXPECT_FALSE(row[1].Automated);
    EXPECT_TRUE(row[0].Automated);

    // A box cannot stay ticked against another time; ticking takes the factor time.
    ClickFurnishBox(row, 10, 2, true);
    EXPECT_EQ(row[1].Time, 210);
    EXPECT_TRUE(row[1].Automated);
    ClickFurnishBox(row, 10, 2, false);
    EXPECT_TRUE(row[1].Automated) << "the time still equals the factor time";

    TFurnishRow flat = automatedRow(200);
    RecomputeFurnishRow(flat, 0);
    for (const TFurnishLevel &level : flat)
        EXPECT_EQ(level.Time, 200);
}

TEST(FurnishLevels, TheDialogEditsACopyOfTheRow)
{
    TFurnishRow row = automatedRow(200);
    row[0] = {99, true}; // stale: recomputed when the dialog opens
    row[8] = {500, false};
    TFormEditObjMethTime dialog(nullptr, 10, row);
    EXPECT_EQ(dialog.edtTime(1)->GetValueCmin(), 120);
    EXPECT_TRUE(dialog.cbAuto(1)->isChecked());
    EXPECT_FALSE(dialog.cbAuto(9)->isChecked());
    EXPECT_EQ(dialog.cbAuto(5), nullptr);

    dialog.edtTime(5)->setFocus();
    dialog.edtTime(5)->selectAll();
    QTest::keyClicks(dialog.edtTime(5), QStringLiteral("300"));
    EXPECT_EQ(dialog.GetRow()[0].Time, 180);
    EXPECT_EQ(dialog.edtTime(9)->GetValueCmin(), 500);
    dialog.cbAuto(9)->click();
    EXPECT_EQ(dialog.GetRow()[8].Time, 420);
    EXPECT_TRUE(dialog.cbAuto(9)->isChecked());
    EXPECT_EQ(row[8].Time, 500) << "the caller's row is untouched";
}

} // namespace
} // namespace kv::test
