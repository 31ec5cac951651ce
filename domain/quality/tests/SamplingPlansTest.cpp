// Sampling plans: switching between normal, reduced and tightened inspection, the calculator's
// numbers and the grouping that finished inspections pin down.
#include "domain/quality/tests/SamplingFixture.h"

#include "platform/rtl/DateUtils.h"

#include <QRegularExpression>

namespace kv::test {
namespace {

using S = TInspectionState;
using M = TPlanMode;

// A new scheme starts with switching not used, so the constructor turns it on for every test here.
// It runs before each test, so a test that turns switching off again does not affect the next one.
class SamplingPlans : public SamplingTest {
protected:
    SamplingPlans() { scheme->SetSwitchingNotUsed(false); }
};

// Repeats Pair N times.
std::vector<std::pair<S, M>> times(int N, std::pair<S, M> Pair)
{
    return std::vector<std::pair<S, M>>(std::size_t(N), Pair);
}

// Each row builds a history, oldest first, and names the mode the next inspection should get. The
// rows pin both sides of each limit: ten accepted under normal lead to reduced but nine do not,
// five accepted under tightened lead back to normal but four do not, and five rejected under
// tightened cancel while four of five do not.
TEST_F(SamplingPlans, SwitchingFollowsTheLastFinishedInspections)
{
    const std::pair<S, M> okN{S::sAccepted, M::pmNormal}, badN{S::sRejected, M::pmNormal};
    const std::pair<S, M> okT{S::sAccepted, M::pmTightened}, badT{S::sRejected, M::pmTightened};
    const std::pair<S, M> okR{S::sAccepted, M::pmReduced}, badR{S::sRejected, M::pmReduced};
    // Joins the parts in the order given, so the last part holds the newest inspections.
    const auto join = [](std::initializer_list<std::vector<std::pair<S, M>>> Parts) {
        std::vector<std::pair<S, M>> all;
        for (const auto &part : Parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // The position of a rejection decides the rows. One rejection followed by ten accepted lies
    // outside the last ten and still gives reduced. In six accepted, one rejected, two accepted,
    // one rejected, the last five hold two rejections, which gives tightened. With three accepted
    // after a single rejection the last five hold only one, so the mode stays normal.
    const struct {
        const char *Name;
        std::vector<std::pair<S, M>> History;
        M Expected;
    } cases[] = {
        {"empty", {}, M::pmNormal},
        {"10 clean normal", times(10, okN), M::pmReduced},
        {"9 clean normal", times(9, okN), M::pmNormal},
        {"a rejection among the last 10", join({{badN}, times(9, okN), times(1, okN)}), M::pmReduced},
        {"a rejection inside the last 10", join({times(5, okN), {badN}, times(4, okN)}), M::pmNormal},
        {"clean reduced", times(3, okR), M::pmReduced},
        {"rejected under reduced", join({times(3, okR), {badR}}), M::pmNormal},
        {"2 of the last 5", join({times(6, okN), {badN}, times(2, okN), {badN}}), M::pmTightened},
        {"2 after only 2 normal", join({times(3, okT), {badN, badN}}), M::pmTightened},
        {"1 of the last 5", join({times(6, okN), {badN}, times(3, okN)}), M::pmNormal},
        {"5 clean tightened", times(5, okT), M::pmNormal},
        {"4 clean tightened", times(4, okT), M::pmTightened},
        {"5 rejected tightened", times(5, badT), M::pmCanceled},
        {"4 of 5 rejected", join({{okT}, times(4, badT)}), M::pmTightened},
        {"another mode", {{S::sAccepted, M::pmNotStarted}}, M::pmNormal},
    };
    for (const auto &c : cases) {
        // A plan of its own for each row keeps the histories of earlier rows out of the count.
        TSamplingPlan *p = plan(QString::fromLatin1(c.Name));
        std::vector<TInspection *> made;
        for (const auto &[state, mode] : c.History)
            made.push_back(inspections(p, {{state, mode}}).front());
        // The mode is asked for twice: once from the inspections passed in, once from the plan's
        // own list. Both ways must agree for each history.
        EXPECT_EQ(p->GetCurPlanMode(made), c.Expected) << c.Name;
        EXPECT_EQ(p->GetPlanModeForInspectionOne(), c.Expected) << c.Name;
    }
}

// Asking for the current mode also changes the inspections: of the unfinished ones after the last
// finished one, only the first keeps its mode and the others drop to pmNone.
TEST_F(SamplingPlans, UnfinishedInspectionsAfterTheLastFinishedLoseTheirModeButTheFirst)
{
    TSamplingPlan *p = plan();
    const std::vector<TInspection *> made = inspections(
        p, {{S::sAccepted, M::pmNormal}, {S::sNotStarted, M::pmTightened}, {S::sNotStarted, M::pmTightened},
            {S::sSendToDevice, M::pmTightened}});
    // This call has to come before the modes are read below, since it is what clears them. One
    // accepted normal inspection is too few to switch, so the answer is normal.
    EXPECT_EQ(p->GetCurPlanMode(made), M::pmNormal);
    EXPECT_EQ((std::array{made[1]->GetActivePlanMode(), made[2]->GetActivePlanMode(), made[3]->GetActivePlanMode()}),
              (std::array{M::pmTightened, M::pmNone, M::pmNone}));
    // The plan's mode for an inspection looks at the inspections up to it.
    EXPECT_EQ(p->GetPlanModeForInspection(made[0]), M::pmNormal);

    // With switching off the history no longer matters: five rejections under tightened, which
    // cancel in the table above, give normal here.
    scheme->SetSwitchingNotUsed(true);
    TSamplingPlan *q = plan(QStringLiteral("Q"));
    EXPECT_EQ(q->GetCurPlanMode(inspections(q, std::initializer_list<std::pair<S, M>>{
                  {S::sRejected, M::pmTightened}, {S::sRejected, M::pmTightened}, {S::sRejected, M::pmTightened},
                  {S::sRejected, M::pmTightened}, {S::sRejected, M::pmTightened}})),
              M::pmNormal);
}

// When the tables have no double plan for the letter, the calculator uses the single plan and the
// sampling plan remembers that it did so.
TEST_F(SamplingPlans, TheCalculatorsFallBackIsKept)
{
    // Ten rooms, a joint plan and ISO double sampling: letter B has no double plan.
    for (int i = 0; i < 10; ++i)
        room(10);
    scheme->SetSplittingType(TSampleSplittingType::ssplJOINT);
    scheme->SetSampleStatisticsType(TSampleStatisticsType::ssDSISO2859_1);
    scheme->SetSampleSizeType(TSampleSizeType::ssDoubleSample);
    // The bowl has to be filled before the plans are made, because the ten rooms of the joint plan
    // come from it.
    scheme->AddAllAvailableRoomsToBowl();
    ASSERT_TRUE(scheme->NewMakeSamplingPlans());
    TSamplingPlan *p = scheme->GetSamplingPlanList()->GetSamplingPlan(0);
    EXPECT_EQ(p->GetLevelCount(), 10);
    // Read before the numbers on purpose: the flag is still false here and turns true once the
    // calculated values below have been asked for. Moving this line down would make it fail.
    EXPECT_FALSE(p->GetAlternativeSampleSizeType());
    // Accept at 0 and reject at 1: among the three rooms to inspect, a single failed one rejects
    // the lot.
    EXPECT_EQ((std::array{p->GetAC(), p->GetRC()}), (std::array{0, 1}));
    EXPECT_EQ(p->GetUsedSampleSizeType(), TSampleSizeType::ssSingleSample);
    EXPECT_TRUE(p->GetAlternativeSampleSizeType());
    EXPECT_EQ(p->GetInspectCount(), 3);
    EXPECT_EQ(p->GetLevelChar(), QStringLiteral("B"));
}

TEST_F(SamplingPlans, GroupingIsPinnedOnceAnInspectionIsDone)
{
    TQualityProfile *a = namedProfile(QStringLiteral("A")), *b = namedProfile(QStringLiteral("B"));
    scheme->SetSplittingType(TSampleSplittingType::ssplQualityProfiles);
    TSamplingPlan *p = plan();
    ASSERT_TRUE(p->SetXQualityProfile(a));
    // Before anything is done a change drops the planned inspections.
    inspections(p, {{S::sNotStarted, M::pmNormal}, {S::sSendToDevice, M::pmNormal}});
    // Neither planned inspection is done, so the change is accepted and both are removed.
    ASSERT_TRUE(p->SetXQualityProfile(b));
    EXPECT_EQ(p->GetInspectionList()->GetCount(), 0);
    EXPECT_EQ(p->GetXQualityProfile(), b);

    // One accepted inspection is enough to pin the grouping, even with an unstarted one beside it.
    // Each setter then returns false, and the values and both inspections stay as they were.
    inspections(p, {{S::sAccepted, M::pmNormal}, {S::sNotStarted, M::pmNormal}});
    EXPECT_FALSE(p->SetXQualityProfile(a));
    EXPECT_FALSE(p->SetHygienicLevel(3));
    EXPECT_FALSE(p->SetGroupingObject(a));
    EXPECT_EQ(p->GetXQualityProfile(), b);
    EXPECT_EQ(p->GetHygienicLevel(), 0);
    EXPECT_EQ(p->GetInspectionList()->GetCount(), 2);
}

TEST_F(SamplingPlans, ANewInspectionIsNamedByItsDate)
{
    TSamplingPlan *p = plan();
    p->SetText(QStringLiteral("Offices"));
    TInspection *i = p->SetInspection(EncodeDate(2026, 3, 9));
    // The ID is the date as yy-mm-dd, then # and one to six digits. The digits are not fixed, so
    // only their form is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^26-03-09#\\d{1,6}$")).match(i->GetUserID()).hasMatch()) << qPrintable(i->GetUserID());
    EXPECT_TRUE(i->GetText().startsWith(QStringLiteral("Offices (")));
    EXPECT_EQ(i->SamplingPlan(), p);
    // The lookup goes by date and gives null for a day without an inspection.
    EXPECT_EQ(p->GetInspection(EncodeDate(2026, 3, 9)), i);
    EXPECT_EQ(p->GetInspection(EncodeDate(2026, 3, 10)), nullptr);

    // DeleteDate leaves a done inspection alone.
    i->SetSampleState(S::sAccepted);
    p->DeleteDate(EncodeDate(2026, 3, 9));
    EXPECT_EQ(p->GetInspectionList()->GetCount(), 1);
    // The counterpart: an inspection that is not done does go, so the count rises to 2 and falls
    // back to 1.
    p->SetInspection(EncodeDate(2026, 3, 11));
    p->DeleteDate(EncodeDate(2026, 3, 11));
    EXPECT_EQ(p->GetInspectionList()->GetCount(), 1);
}

TEST(WeekDays, DayAbbreviationsAnywhereInTheTextSetTheirBits)
{
    EXPECT_EQ(DaysTextToSet(QStringLiteral("Mo, We, Su")), 2 + 8 + 128);
    // Neither separators nor week order are needed: the sum is 116 for the four days run together.
    EXPECT_EQ(DaysTextToSet(QStringLiteral("SaTuFrTh")), 64 + 4 + 32 + 16);
    EXPECT_EQ(DaysTextToSet(QString()), 0);
    // Days count from 1 for Sunday to 7 for Saturday, and each must survive the way to its bit and
    // back.
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(WeekDayOfBit(WeekDayBit(day)), day);
}

} // namespace
} // namespace kv::test
