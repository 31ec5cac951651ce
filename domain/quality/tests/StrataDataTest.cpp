// The strata of a stratified draw: keys by stratification type, quotas and their balancing, the
// weighted draw of remainders, rounding and the strata's order.
#include "domain/quality/tests/SamplingFixture.h"

#include "platform/typinfo/TypInfo.h"

#include <set>

namespace kv::test {
namespace {

using T = TSampleStratificationType;

class StrataData : public SamplingTest {
protected:
    // strata is read from i, so i has to be set first. Members are initialised in the order of
    // their declaration, not of this list, so the two declarations below must not be swapped.
    StrataData() : i(plan()->SetInspection(EncodeDate(2026, 3, 2))), strata(i->GetStrataDataList()) {}

    // Strata keyed 1, 2, … with the given numbers of rooms, then the first quotas for Total.
    void sized(std::initializer_list<int> Rooms, int Total)
    {
        int key = 0;
        for (int n : Rooms) {
            ++key;
            // Adding the same key again does not make a second stratum but raises its number of
            // rooms.
            for (int k = 0; k < n; ++k)
                strata->AddStrataObjectAsLevelValue(key);
        }
        // The total has to be set before the first calculation, which divides it among the strata.
        strata->SetTotalQuotaAmount(Total);
        strata->CalcQuotaFirstTime();
    }
    std::vector<int> needed()
    {
        std::vector<int> out;
        for (int k = 0; k < strata->GetCount(); ++k)
            out.push_back(strata->GetItems(k)->GetNeededQuotaAmount());
        return out;
    }

    TInspection *i;
    TStrataDataList *strata;
};

// Four of ten rooms give the quotas 2, 1.2 and 0.8. Rounded they are 2, 1 and 1, which add up to 4
// and leave no stratum empty, so no further balancing is needed.
TEST_F(StrataData, StandardRoundingStandsWhenItHitsTheTotalWithNoEmptyStratum)
{
    sized({5, 3, 2}, 4);
    EXPECT_DOUBLE_EQ(strata->GetItems(1)->GetCalculatedQuota(), 1.2);
    EXPECT_EQ(needed(), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(strata->GetSpacesInStrataSUM(), 10);
}

// Two places for three strata of one room give 2/3 each. Rounding would make three places, so the
// first pass leaves all at 0 and the draw hands out the two places one at a time.
TEST_F(StrataData, RemaindersAreHandedOutOnceEachByTheWeightedDraw)
{
    for (std::uint64_t seed : {1u, 7u, 2026u, 31337u, 99u}) {
        // Strata of the previous seed would otherwise take part in the new quotas.
        strata->DeleteAll();
        TRandomEngine::Instance().Seed(seed);
        sized({1, 1, 1}, 2);
        EXPECT_EQ(needed(), (std::vector<int>{0, 0, 0}));
        // Ends when the total is reached or when nothing more can be handed out; the second
        // condition keeps the loop from running on if a call adds nothing.
        while (strata->GetNeededQuotaAmountSUM() < 2 && strata->CalcQuotaAddStrata(false)) {
        }
        const std::vector<int> quotas = needed();
        // Which strata win depends on the seed, so only the counts are checked: two strata with
        // one place and one with none. No stratum may win twice.
        EXPECT_EQ(std::count(quotas.begin(), quotas.end(), 1), 2) << seed;
        EXPECT_EQ(std::count(quotas.begin(), quotas.end(), 0), 1) << seed;
    }
    // Every remainder used up: nothing is left to draw.
    strata->GetItems(0)->SetNeededQuotaAmount(1);
    strata->GetItems(1)->SetNeededQuotaAmount(1);
    strata->GetItems(2)->SetNeededQuotaAmount(1);
    // Each stratum now holds more than its 2/3, so none has a remainder left. The search answers
    // -1 and the step reports that it added nothing.
    EXPECT_EQ(strata->FindMostSuitableStrataRandom(), -1);
    EXPECT_FALSE(strata->CalcQuotaAddStrata(false));
}

TEST_F(StrataData, RoundingFollowsItsType)
{
    struct Case {
        TRoundType Type;
        double Value, Expected;
    };
    // A minimum of 1 lifts 0.3 to 1 but leaves a true 0 alone. Rounding up ignores a tiny excess,
    // so 2.0000001 stays 2, and standard rounding takes a half upwards.
    for (const Case c : {Case{TRoundType::rtStandardMin1, 0.3, 1}, Case{TRoundType::rtStandardMin1, 0, 0},
                         Case{TRoundType::rtAlwaysUp, 2.0000001, 2}, Case{TRoundType::rtStandard, 2.5, 3},
                         Case{TRoundType::rtStandard, 2.4, 2}, Case{TRoundType::rtAlwaysDown, 2.9, 2},
                         Case{TRoundType::rtNotRounded, 2.4, 2.4}, Case{TRoundType::rtAlwaysDownMin1, 0.4, 0.4}})
        EXPECT_DOUBLE_EQ(TStrataDataList::RoundValue(c.Type, c.Value), c.Expected) << int(c.Type) << ' ' << c.Value;
}

TEST_F(StrataData, KeysFollowTheStratificationType)
{
    TLevel *alone = room(10); // directly under the building: no floor above it
    // A customer has no building to be grouped under, so it is refused.
    EXPECT_FALSE(strata->AddStrata(customer, T::sstrBuildings));
    EXPECT_FALSE(strata->AddStrata(alone, T::sstrBuildingFloors));
    // Without stratification the call succeeds but adds no stratum, which is why the count below
    // is still 0.
    EXPECT_TRUE(strata->AddStrata(alone, T::sstrNone));
    EXPECT_EQ(strata->GetCount(), 0);

    EXPECT_TRUE(strata->AddStrata(alone, T::sstrBuildings));
    ASSERT_EQ(strata->GetCount(), 1);
    // For buildings the key is the OID of the building above the level.
    EXPECT_EQ(strata->GetItems(0)->GetStrataOID(), building->GetOID());
    EXPECT_TRUE(TStrataDataList::CompareStrata(alone, building->GetOID(), T::sstrBuildings));

    auto *type = make<THygienicRoomType>();
    type->SetHygienicLevel(3);
    alone->SetHygienicRoomType(type);
    EXPECT_TRUE(strata->AddStrata(alone, T::sstrHygienicLevels));
    // For hygienic levels the key is the level's value itself, and it also serves as ID and name
    // of the stratum.
    TStrataData *three = strata->FindStrataAsLevelValue(3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->GetStrataID(), QStringLiteral("3"));
    EXPECT_EQ(three->GetStrataName(), QStringLiteral("3"));
    EXPECT_TRUE(TStrataDataList::CompareStrata(alone, 3, T::sstrHygienicLevels));
    // Without stratification no key matches, not even the one that fits the level.
    EXPECT_FALSE(TStrataDataList::CompareStrata(alone, 3, T::sstrNone));

    // A level lacking its quality profile falls into the stratum keyed -1.
    EXPECT_TRUE(strata->AddStrata(alone, T::sstrQualityProfiles));
    EXPECT_TRUE(strata->FindStrataAsLevelValue(-1));
}

TEST_F(StrataData, StrataSortByTheirIDsAsNumbersWhenTheyAreNumbers)
{
    // Added in the wrong order on purpose, so that SortList has something to move. As text "10"
    // would come before "9".
    strata->AddStrataObjectAsLevelValue(10);
    strata->AddStrataObjectAsLevelValue(9);
    EXPECT_LT(TStrataDataList::SortStrata(strata->FindStrataAsLevelValue(9), strata->FindStrataAsLevelValue(10)), 0);
    // A missing stratum is allowed in the comparison and sorts first.
    EXPECT_LT(TStrataDataList::SortStrata(nullptr, strata->FindStrataAsLevelValue(9)), 0);
    strata->SortList();
    EXPECT_EQ(strata->GetItems(0)->GetStrataOID(), 9);
}

// Reports look these totals up by name, so the exact spelling counts. The names are not formed
// evenly: some parts are shortened and some carry an extra T, and the two similar names at the end
// must not be found.
TEST_F(StrataData, AStratumPublishesItsTotalsUnderTheReportNames)
{
    strata->AddStrataObjectAsLevelValue(-1);
    TStrataData *stratum = strata->GetItems(0);
    for (const char *name : {"WallGr1EasyTSpacesWithError", "WallGr1EasyTSpacesRejected", "WallGr2EasyTAvgErrorPct",
                             "WallGr2EasyTSpacesWithError", "WallGr2EasyTSpacesRejected", "WallGr1HardSpacesRejected",
                             "TotalSpacesInspected", "FloorGr2EasyAvgErrorPct", "CeiAgreedSpotLevel",
                             "HygGripAcceptedAsInteger", "NIRRejectedAsInteger"}) {
        // Checked before the value, because a 0 alone would not show that the name is known.
        EXPECT_TRUE(IsPublishedProp(*stratum, QLatin1String(name))) << name;
        EXPECT_EQ(GetPropValue(*stratum, QLatin1String(name)).toDouble(), 0) << name;
    }
    EXPECT_FALSE(IsPublishedProp(*stratum, QStringLiteral("WallGr1EasySpacesWithError")));
    EXPECT_FALSE(IsPublishedProp(*stratum, QStringLiteral("CeilingGr2EasyAvgErrorPct")));
}

} // namespace
} // namespace kv::test
