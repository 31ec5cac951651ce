// Making an inspection: the count, the draws that always end, the copied numbers, a re-make with
// nothing to draw, and rooms added when results name a room that was not drawn.
#include "domain/quality/tests/SamplingFixture.h"

#include "domain/quality/SampleLevels.h"

#include <set>

namespace kv::test {
namespace {

using S = TInspectionState;

class InspectionMaking : public SamplingTest {
protected:
    // Rooms, a joint plan over them and its first inspection.
    TInspection *planned(int Rooms, TSampleSizeType Type = TSampleSizeType::ssSingleSample)
    {
        for (int i = 0; i < Rooms; ++i) {
            made.push_back(room(10));
            mappers.Update(made.back()); // written, so each room has its key
        }
        mappers.Update(nullptr);
        scheme->SetSplittingType(TSampleSplittingType::ssplJOINT);
        scheme->SetSampleSizeType(Type);
        scheme->AddAllAvailableRoomsToBowl();
        EXPECT_TRUE(scheme->NewMakeSamplingPlans());
        p = scheme->GetSamplingPlanList()->GetSamplingPlan(0);
        p->SetAQL(2.5);
        return p->SetInspection(EncodeDate(2026, 5, 4));
    }
    static std::set<TBaseObject *> levels(TInspection *I)
    {
        std::set<TBaseObject *> out;
        for (int k = 0; k < I->GetSampleLevelList()->GetCount(); ++k)
            out.insert(I->GetSampleLevelList()->GetItems(k)->GetLevel());
        return out;
    }

    std::vector<TLevel *> made;
    TSamplingPlan *p = nullptr;
};

TEST_F(InspectionMaking, ARandomSampleHasDistinctRoomsAndTheFirstPairTwice)
{
    TInspection *i = planned(40);
    const int count = i->GetInspectCount();
    ASSERT_GT(count, 0);
    ASSERT_LT(count, 40);
    ASSERT_TRUE(i->MakeInspection(true));
    EXPECT_EQ(i->GetSampleCount(), count);
    EXPECT_EQ(int(levels(i).size()), count);
    EXPECT_EQ(i->GetSampleState(), S::sSendToManualInput);
    EXPECT_EQ(i->GetLevelCountEx(), 40);
    EXPECT_EQ(i->GetAcceptanceNoRound2(), i->GetAcceptanceNo());
    EXPECT_EQ(i->GetRejectionNoRound2(), i->GetRejectionNo());
    EXPECT_EQ(i->GetRejectionNo(), p->GetRC());
    EXPECT_EQ(i->GetDrawShortfall(), 0);
}

TEST_F(InspectionMaking, WithoutTheManualFlagTheStateStays)
{
    TInspection *i = planned(40);
    ASSERT_TRUE(i->MakeInspection(false));
    EXPECT_EQ(i->GetSampleState(), S::sNotStarted);
    EXPECT_FALSE(i->GetInspected());
}

TEST_F(InspectionMaking, AReMakeWithNothingToDrawKeepsTheSample)
{
    TInspection *i = planned(40);
    ASSERT_TRUE(i->MakeInspection(false));
    const auto before = levels(i);
    p->SetAQL(0);
    EXPECT_EQ(i->GetInspectCount(), 0);
    EXPECT_FALSE(i->MakeInspection(true));
    EXPECT_EQ(levels(i), before);
    EXPECT_EQ(i->GetSampleState(), S::sNotStarted);
}

TEST_F(InspectionMaking, DrawsEndWhenEligibleRoomsRunOut)
{
    // Inactive rooms and rooms that only repeat another's identity leave two to draw.
    TInspection *i = planned(40);
    const int count = i->GetInspectCount();
    ASSERT_GT(count, 2);
    for (std::size_t k = 2; k < made.size(); ++k) {
        if (k % 2) {
            made[k]->SetInActive(true);
        } else {
            made[k]->SetUserID(QStringLiteral("r1"));
            made[k]->SetText(made[0]->GetText());
        }
    }
    made[0]->SetUserID(QStringLiteral("R1"));
    ASSERT_TRUE(i->MakeInspection(true));
    EXPECT_EQ(i->GetSampleLevelList()->GetCount(), 2);
    EXPECT_TRUE(levels(i).count(made[1]));
    EXPECT_EQ(i->GetDrawShortfall(), count - 2);
    EXPECT_TRUE(i->GetActionHistory().contains(QStringLiteral("Too few eligible rooms for the sample, missing: %1").arg(count - 2)));
}

TEST_F(InspectionMaking, ADoubleSampleDrawsTwoRoundsOfDistinctRooms)
{
    scheme->SetSampleStatisticsType(TSampleStatisticsType::ssDSISO2859_1);
    TInspection *i = planned(200, TSampleSizeType::ssDoubleSample);
    ASSERT_TRUE(i->MakeInspection(false));
    ASSERT_EQ(p->GetUsedSampleSizeType(), TSampleSizeType::ssDoubleSample);
    const int count = i->GetInspectCount();
    ASSERT_GT(count, 0);
    EXPECT_EQ(int(levels(i).size()), 2 * count);
    int second = 0;
    for (int k = 0; k < i->GetSampleLevelList()->GetCount(); ++k)
        second += i->GetSampleLevelList()->GetItems(k)->GetSampleRound();
    EXPECT_EQ(second, count);
    EXPECT_EQ(i->GetAcceptanceNoRound2(), p->GetAC2());
    EXPECT_EQ(i->GetRejectionNoRound2(), p->GetRC2());
}

TEST_F(InspectionMaking, ATotalSampleTakesEveryActiveRoomWithoutDrawing)
{
    TInspection *i = planned(8, TSampleSizeType::ssTotalSample);
    made[5]->SetInActive(true);
    int draws = 0;
    TRandomEngine::Instance().SetSource([&draws](int) {
        ++draws;
        return 0;
    });
    ASSERT_TRUE(i->MakeInspection(false));
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(i->GetSampleLevelList()->GetCount(), 7);
    EXPECT_FALSE(levels(i).count(made[5]));
}

TEST_F(InspectionMaking, ResultsNamingAnUndrawnRoomAddItOrSayWhyNot)
{
    TInspection *i = planned(40);
    ASSERT_TRUE(i->MakeInspection(false));
    TLevel *outside = nullptr;
    for (TLevel *level : made)
        if (!levels(i).count(level))
            outside = level;
    ASSERT_TRUE(outside);

    bool added = false;
    TSampleLevel *sampled = i->GetSampleLevelList()->GetItems(0);
    EXPECT_EQ(i->FindOrAddSampleLevel(sampled->GetLevel()->GetOID(), 0, -1, added), sampled);
    EXPECT_FALSE(added);

    TSampleLevel *room = i->FindOrAddSampleLevel(outside->GetOID(), 1, -1, added);
    ASSERT_TRUE(room);
    EXPECT_TRUE(added);
    EXPECT_EQ(room->GetLevel(), outside);
    EXPECT_EQ(room->GetSampleRound(), 1);
    EXPECT_TRUE(i->GetActionHistory().contains(QStringLiteral("Correction: Adding Room (%1) ").arg(outside->GetOID())));

    EXPECT_EQ(i->FindOrAddSampleLevel(987654, 0, -1, added), nullptr);
    EXPECT_TRUE(added);
    EXPECT_TRUE(i->GetActionHistory().contains(QStringLiteral("Correction: Unknown ref., could not add 987654")));
    // The building is no room.
    EXPECT_EQ(i->FindOrAddSampleLevel(building->GetOID(), 0, -1, added), nullptr);
}

} // namespace
} // namespace kv::test
