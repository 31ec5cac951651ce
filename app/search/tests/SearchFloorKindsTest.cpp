// The floor-type and floor-method kinds against a room whose floor line was filled from a floor
// type: the floor type by user ID, a method kind in the period its period type names (a trim period
// type reads its period's method), the periodic and spring kinds without one.
#include "app/search/Search.h"

#include "domain/levels/tests/RelationFixture.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/Objects.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using namespace kv::search;

class SearchFloorKinds : public RelationTest {
protected:
    // A floor type PVC whose twelve slots hold the methods S0 … S11, chosen for the level.
    void chooseFloorType()
    {
        auto *floor = static_cast<TFloorObject *>(floSet->GetObjectList()->Add(TFloorObject::StaticClassInfo()));
        floor->SetUserID(QStringLiteral("PVC"));
        for (int i = 0; i < 12; ++i) {
            auto *method = static_cast<TMethod *>(floSet->GetMethodList()->Add());
            method->SetUserID(QStringLiteral("S%1").arg(i));
            auto *om = static_cast<TObjectMethod *>(floor->GetObjectMethodList()->Add());
            om->SetMethod(method);
            floor->SetSlot(i, om);
        }
        flush();
        auto *line = static_cast<TFloorRelation *>(level->GetFloorRelationList()->Add());
        line->SetItemType(TItemType::itObject);
        line->SetFloorRelatedType(TModelFloorType::mftFloor);
        line->SetRelation(floor);
    }
    static std::unique_ptr<TSearch> criterion(int Position, const QString &IDs)
    {
        auto s = CreateSearch(SearchKinds()[std::size_t(Position)]);
        static_cast<TSearchObject &>(*s).SetObjectIDs(IDs);
        return s;
    }
};

TEST_F(SearchFloorKinds, FloorTypeAndMethodsOfTheFloorLine)
{
    makeCustomer();
    auto floorType = criterion(3, QStringLiteral("PVC"));
    EXPECT_FALSE(floorType->Matches(level)); // no floor line yet
    EXPECT_TRUE(criterion(3, QString())->Matches(level));
    chooseFloorType();
    EXPECT_TRUE(floorType->Matches(level));
    EXPECT_FALSE(criterion(3, QString())->Matches(level));

    // The floor type gives every programme the same methods; period 2 gets one of its own here.
    TFloorRelation *line = level->GetFloorRelation();
    auto *own = static_cast<TMethod *>(floSet->GetMethodList()->Add());
    own->SetUserID(QStringLiteral("P2"));
    flush();
    line->SetTheMethod(own, TModelFloorType::mftNormalMet2P2);
    auto normal2 = criterion(32, QString());
    auto &method = static_cast<TSearchMethod &>(*normal2);
    const std::pair<TPeriodType, TModelFloorType> periods[] = {
        {TPeriodType::ptPeriod1, TModelFloorType::mftNormalMet2P1}, {TPeriodType::ptPeriod2Trim, TModelFloorType::mftNormalMet2P2},
        {TPeriodType::ptPeriod3, TModelFloorType::mftNormalMet2P3}};
    for (const auto &[period, slot] : periods) {
        method.SetPeriodType(period);
        TBaseObject *expected = line->GetTheMethod(slot);
        ASSERT_NE(expected, nullptr) << Ord(period);
        EXPECT_EQ(method.GetObject(*level), expected) << Ord(period);
        method.SetObjectIDs(expected->GetUserID());
        EXPECT_TRUE(normal2->Matches(level)) << Ord(period);
    }
    method.SetPeriodType(TPeriodType::ptPeriod2Trim);
    EXPECT_EQ(method.GetObject(*level), own);
    method.SetObjectIDs(QStringLiteral("S1"));
    EXPECT_FALSE(normal2->Matches(level)); // period 1's method is not period 2's
    method.SetPeriodType(TPeriodType::ptPeriod1Trim);
    EXPECT_TRUE(normal2->Matches(level));
    method.SetPeriodType(TPeriodType::ptPeriodic1);
    EXPECT_EQ(method.GetObject(*level), nullptr);
    for (int kind = 31; kind <= 36; ++kind) // the six method kinds read six different slots
        for (int other = kind + 1; other <= 36; ++other)
            EXPECT_NE(static_cast<TSearchObject &>(*criterion(kind, {})).GetObject(*level),
                      static_cast<TSearchObject &>(*criterion(other, {})).GetObject(*level)) << kind << " " << other;
    EXPECT_EQ(static_cast<TSearchObject &>(*criterion(41, {})).GetObject(*level), line->GetTheMethod(TModelFloorType::mftSpringMet1));
}

} // namespace
} // namespace kv::test
