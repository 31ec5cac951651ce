// The shown trim rounds as the round buttons set them, and the time and cost figures of one or
// several levels' stored sums: added up, key figures divided once by the summed area.
#include "app/recalc/AccumulatedParameters.h"
#include "app/recalc/ShownTrimRounds.h"
#include "app/recalc/TimeCostFigures.h"
#include "app/recalc/tests/RecalcFixture.h"

namespace kv::test {
namespace {

using P = TPeriodType;

TEST(ShownTrimRounds, TheButtonsShiftAndPlainClicksSetTheShownByte)
{
    TShownTrimRounds shown;
    std::array<bool, 8> down{true, false, false, false, false, false, false, false};
    // The array starts with round 1 pressed, and the true adds to it. Round n is bit n - 1 of the
    // byte, so rounds 1, 2 and 4 give 1 + 2 + 8 = 11.
    shown.ClickButton(2, true, down);
    shown.ClickButton(4, true, down);
    EXPECT_EQ(shown.Byte(), 11) << "rounds 1, 2 and 4";
    EXPECT_TRUE(shown.Multi());
    shown.ClickButton(3, false, down);
    EXPECT_EQ(shown.Byte(), 4) << "a plain click shows its round alone";
    EXPECT_FALSE(shown.Multi());
    shown.ClickButton(3, false, down);
    EXPECT_EQ(shown.Byte(), 4) << "the button already down stays down";

    shown.ClickButton(3, true, down);
    EXPECT_EQ(shown.Byte(), 0) << "the only pressed button released";
    // With no round shown, the single type falls back to that of round 1, while the set of types
    // is really empty.
    EXPECT_EQ(shown.SinglePeriodType(), P::ptPeriod1Trim);
    EXPECT_TRUE(shown.PeriodTypes(P::ptPeriod1).Empty());

    shown.ShowAllRounds(down);
    EXPECT_EQ(shown.Byte(), 255);
    // Eight trim types belong to period 1: ptPeriod1Trim and the values 10 to 16.
    TPeriodTypes period1{P::ptPeriod1Trim};
    for (int t = 10; t <= 16; ++t)
        period1.Include(EnumValue<P>(t));
    EXPECT_EQ(shown.PeriodTypes(P::ptPeriod1), period1);
    EXPECT_EQ(shown.SinglePeriodType(), P::ptPeriod1Trim8);
    shown.SetMulti(false);
    EXPECT_EQ(shown.Byte(), 255) << "all eight stay when several rounds are switched off";
    shown.SetMulti(true);
    // 6 is rounds 2 and 3, so round 1 is taken though it was not among the shown ones.
    shown.SetByte(6);
    shown.SetMulti(false);
    EXPECT_EQ(shown.Byte(), 1) << "otherwise round 1";

    // The step starts from the highest round shown: 18 is rounds 2 and 5, so 32, round 6, comes
    // next. Round 8 wraps to round 1, and no round at all counts as round 1.
    const std::pair<int, int> next[] = {{0, 2}, {1, 2}, {3, 4}, {18, 32}, {64, 128}, {128, 1}, {255, 1}};
    for (const auto &[byte, expected] : next)
        EXPECT_EQ(TShownTrimRounds::NextRound(std::uint8_t(byte)), expected) << byte;
}

TEST(AccumulatedParameters, TextsAreCollectedOnceEachWholeAndEightAtMost)
{
    const auto hintOf = [](std::initializer_list<const char *> Texts) {
        TCollectedTexts texts(QStringLiteral("Parameter 2"));
        for (const char *t : Texts)
            texts.Collect(QString::fromLatin1(t));
        return texts.Hint();
    };
    EXPECT_EQ(hintOf({"A", "B", "A"}), QStringLiteral("Parameter 2:\r\nA\r\nB"));
    // Texts are compared whole, so one that is a part of the heading or of a collected text still
    // gets its own line.
    EXPECT_EQ(hintOf({"2", "Parameter"}), QStringLiteral("Parameter 2:\r\n2\r\nParameter")) << "the heading hides nothing";
    EXPECT_EQ(hintOf({"Laboratory", "Lab"}), QStringLiteral("Parameter 2:\r\nLaboratory\r\nLab"));
    EXPECT_EQ(hintOf({"", ""}), QString());
    // The ninth text adds the dots, the tenth nothing more.
    EXPECT_EQ(hintOf({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}),
              QStringLiteral("Parameter 2:\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n..."));

    TAccumulatedParameters sums({QStringLiteral("Parameter 1"), QStringLiteral("Parameter 2")});
    sums.Add(1, 2.5, QString());
    sums.Add(1, 1, QString());
    sums.Add(2, 0, QString());
    EXPECT_DOUBLE_EQ(sums.Sum(1), 3.5);
    EXPECT_EQ(sums.SumText(1), QStringLiteral("3.5"));
    // Parameters count from 1, and the second argument is the number of marked levels. A panel
    // needs more than one level and either a sum other than 0 or a collected text.
    EXPECT_TRUE(sums.PanelVisible(1, 2));
    EXPECT_FALSE(sums.PanelVisible(1, 1)) << "one marked level shows no sums";
    EXPECT_FALSE(sums.PanelVisible(2, 2)) << "no texts and a sum of 0";
    sums.Add(2, 0, QStringLiteral("x"));
    EXPECT_TRUE(sums.PanelVisible(2, 2));
}

TEST(MarkedLevelProgress, ReportsTheSecondLevelEveryThousandthAndTheLast)
{
    std::vector<int> counts;
    // An index without a report gives an empty optional. 2499 is no multiple of 1000 and is
    // reported as the last index.
    for (int i = 0; i < 2500; ++i)
        if (const std::optional<int> count = MarkedLevelProgress(i, 2500))
            counts.push_back(*count);
    EXPECT_EQ(counts, (std::vector<int>{0, 1000, 2000, 2499}));
    EXPECT_EQ(MarkedLevelProgress(0, 1), 0) << "one level is the last";
}

class TimeCostFigures : public TRecalcFixture {};

TEST_F(TimeCostFigures, SeveralLevelsAddUpAndKeyFiguresDivideBySummedArea)
{
    TLevel *a = rooms().at(0), *b = rooms().at(2);
    const TPlanType plan = customer->GetActivePlanType();
    const double ta = total(*a->GetSumList(), plan), tb = total(*b->GetSumList(), plan);
    ASSERT_GT(ta, 0);
    ASSERT_GT(tb, 0);
    const double aa = a->GetAreaNetto(), ab = b->GetAreaNetto();
    // With equal areas the mean of the two key figures would equal the summed time over the summed
    // area, and the check could not tell the two apart.
    ASSERT_NE(aa, ab);
    TShownTrimRounds shown;
    const std::size_t sum = 7; // the all-objects row

    TTimeCostFigures figures;
    // The true marks the first level, which overwrites what the figures held; false adds to it.
    figures.AddSumList(*a->GetSumList(), TWorkType::wtAllTypes, true, aa, plan, shown);
    EXPECT_NEAR(figures.ShownTime(sum, pcP1, false), ta, 1e-9);
    figures.AddSumList(*b->GetSumList(), TWorkType::wtAllTypes, false, ab, plan, shown);
    EXPECT_NEAR(figures.ShownTime(sum, pcP1, false), ta + tb, 1e-9);
    EXPECT_NEAR(figures.ShownTime(sum, pcP1, true), (ta + tb) / (aa + ab), 1e-9);
    EXPECT_NEAR(figures.ShownTime(sum, pcP1Plus, false),
                figures.ShownTime(sum, pcP1, false) + figures.ShownTime(sum, pcP1Trim, false), 1e-9);
    const double areaA = a->GetSumList()->GetArea(TObjectType::otAllObjects, TWorkType::wtAllTypes, P::ptPeriod1, plan,
                                                   TAreaType::atWorkingArea, TEnterAs::eaM2);
    const double areaB = b->GetSumList()->GetArea(TObjectType::otAllObjects, TWorkType::wtAllTypes, P::ptPeriod1, plan,
                                                   TAreaType::atWorkingArea, TEnterAs::eaM2);
    EXPECT_NEAR(figures.Area(sum, pcP1), areaA + areaB, 1e-9) << "the areas add as the times do";
    // The area kind and unit chosen for the area pages.
    const TTimeCostFigures::TAreaSelection feet{TAreaType::atProductionArea, TEnterAs::eaSqFt};
    figures.AddSumList(*a->GetSumList(), TWorkType::wtAllTypes, true, aa, plan, shown, feet);
    const double production = a->GetSumList()->GetArea(TObjectType::otAllObjects, TWorkType::wtAllTypes, P::ptPeriod1, plan,
                                                        TAreaType::atProductionArea, TEnterAs::eaSqFt);
    ASSERT_GT(production, 0);
    // Were both areas equal, the next check would pass even with the selection ignored.
    ASSERT_NE(production, areaA);
    EXPECT_NEAR(figures.Area(sum, pcP1), production, 1e-9);

    // A fresh first level overwrites everything, key figures included.
    figures.AddSumList(*b->GetSumList(), TWorkType::wtAllTypes, true, 0, plan, shown);
    EXPECT_NEAR(figures.ShownTime(sum, pcP1, false), tb, 1e-9);
    // The area handed over with this level is 0, so the key figure is 0 and no division takes
    // place.
    EXPECT_EQ(figures.ShownTime(sum, pcP1, true), 0) << "no area: 0";

    // The key information: own figures of both, then no level zeroes them.
    figures.AddOwn(a->GetSumList(), false, plan, shown);
    // The flag reads the other way round from AddSumList: false starts afresh, true adds.
    figures.AddOwn(b->GetSumList(), true, plan, shown);
    EXPECT_NEAR(figures.Own().Time[pcP1], ta + tb, 1e-9);
    // A null list clears the own figures even with the adding flag set.
    figures.AddOwn(nullptr, true, plan, shown);
    EXPECT_EQ(figures.Own().Time[pcP1], 0);
    figures.AddAreas(*a, false);
    figures.AddAreas(*b, true);
    EXPECT_NEAR(figures.LevelAreas().Netto, aa + ab, 1e-9);
}

} // namespace
} // namespace kv::test
