// The customer and dragged-level lists over a stored tree: a region with a customer group of three
// customers, each with a building, a floor and two rooms.
#include "app/shell/bases/ListOfCustomers.h"

#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using T = TPlanType;

// Builds a small level tree, stores it and checks how a selection in it is turned into customers
// or dragged levels. The helpers customersOf() and dragged() each fill a fresh list from the
// selection and return plain pointers, so a test can compare them with the fixture's own. The
// order of the selection matters in both lists, so the same levels appear below in different
// orders.
class ListsTest : public testing::Test {
protected:
    ListsTest()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        region = top->Add(TLevelType::ltRegion);
        group = region->GetLevelList()->Add(TLevelType::ltCustomerGrp);
        for (int c = 0; c < 3; ++c) {
            auto *customer = static_cast<TCustomer *>(group->GetLevelList()->Add(TLevelType::ltCustomer));
            customer->SetUserID(QStringLiteral("C%1").arg(c + 1));
            // Two plan types each is the starting point; the usage test changes the first two
            // customers and relies on the third keeping its 2.
            customer->SetPlanTypeAmountUsed(2);
            TLevel *floor = customer->GetLevelList()->Add(TLevelType::ltBuilding)->GetLevelList()->Add(TLevelType::ltFloor);
            customers.push_back(customer);
            floors.push_back(floor);
            rooms.push_back({floor->GetLevelList()->Add(TLevelType::ltRoom), floor->GetLevelList()->Add(TLevelType::ltRoom)});
        }
        db.List->Update(nullptr);
    }
    ~ListsTest() override
    {
        // This has to come before reset(), while the tree still exists; db is a member and
        // outlives this body.
        top->SetPersistent(false);
        top.reset();
    }
    std::vector<TCustomer *> customersOf(const std::vector<TLevel *> &Selected)
    {
        // The list is temporary, but the customers belong to the tree, so the returned pointers
        // stay valid.
        TListOfCustomers list;
        list.FillFromTree(Selected);
        return list.Customers();
    }
    std::vector<TLevel *> dragged(const std::vector<TLevel *> &Selected)
    {
        TListOfDraggedLevels list;
        list.FillFromTree(Selected);
        std::vector<TLevel *> result;
        for (int i = 0; i < list.GetCount(); ++i)
            result.push_back(list.GetLevel(i));
        return result;
    }

    TMapperDatabase db;
    TOwned<TLevelList> top;
    TLevel *region = nullptr, *group = nullptr;
    std::vector<TCustomer *> customers;
    std::vector<TLevel *> floors;
    // The first index is the customer, as in customers and floors: rooms[1][0] is the first room
    // of customers[1].
    std::vector<std::vector<TLevel *>> rooms;
};

TEST_F(ListsTest, CustomersStandInSelectionOrderOnceEach)
{
    TCustomer *c1 = customers[0], *c2 = customers[1];
    // A room, its floor and the building all lead up to the same customer, who is listed once.
    EXPECT_EQ(customersOf({rooms[0][0], floors[0], floors[0]->GetParentLevel()}), std::vector<TCustomer *>{c1});
    // The second customer comes first because its room was selected first; its other room at the
    // end adds nothing.
    EXPECT_EQ(customersOf({rooms[1][0], rooms[0][1], rooms[1][1]}), (std::vector<TCustomer *>{c2, c1}));
    // The search goes up from a level and not down, so a region or group brings in none of the
    // customers below it.
    EXPECT_TRUE(customersOf({region, group}).empty());
    TListOfCustomers above;
    above.FillFromTree({region});
    EXPECT_EQ(above.GetMaxPlanTypesUsed(), 0);
    EXPECT_EQ(above.GetPlanTypeUsage(T::ptPlanType0), 0);
    TListOfCustomers only;
    only.FillFromTree({c2, c1});
    EXPECT_TRUE(only.GetOnlyCustomersMarked());
    // A room leads to its customer but is not one itself, so the selection no longer consists of
    // customers only.
    only.FillFromTree({c2, rooms[0][0]});
    EXPECT_FALSE(only.GetOnlyCustomersMarked());
}

TEST_F(ListsTest, PlanTypeNamesAndUsageOfTheGroup)
{
    struct TCase {
        const char *First, *Second;
        T Code;
        const char *Caption;
    };
    // A name shared by both customers is shown as it is. Different names give the general name in
    // brackets, and empty ones give it without. The codes for all and for none have no name, hence
    // the question marks.
    for (const TCase &c : {TCase{"Night", "Night", T::ptPlanType1, "1: Night"},
                           TCase{"Night", "Day", T::ptPlanType1, "1: [Plantype 1]"},
                           TCase{"", "", T::ptPlanType1, "1: Plantype 1"},
                           TCase{"Night", "Night", T::ptAllPlanTypes, "??"},
                           TCase{"", "", T::ptNoPlanType, "??"}}) {
        customers[0]->SetPlanTypeName1(QLatin1String(c.First));
        customers[1]->SetPlanTypeName1(QLatin1String(c.Second));
        TListOfCustomers list;
        list.FillFromTree({customers[0], customers[1]});
        EXPECT_EQ(list.GetPlanTypeName(c.Code), QLatin1String(c.Caption)) << c.Caption;
    }
    EXPECT_EQ(TListOfCustomers::GetPlanTypePrefix(T::ptPlanType4), QStringLiteral("4: "));
    EXPECT_EQ(TListOfCustomers::GetPlanTypePrefix(T::ptAllPlanTypes), QString());
    TListOfCustomers three;
    three.FillFromTree({customers[0], customers[1], customers[2]});
    // The list was filled before these changes and still reports them, so it reads the amounts
    // from the customers when asked.
    customers[0]->SetPlanTypeAmountUsed(3);
    customers[1]->SetPlanTypeAmountUsed(1);
    // The amounts are now 3, 1 and 2, and types count from 0, so only the amount of 3 reaches type
    // 2. The answer is 0 for no customer, 1 for some and 2 for all.
    EXPECT_EQ(three.GetPlanTypeUsage(T::ptPlanType2), 1); // one of three
    EXPECT_EQ(three.GetPlanTypeUsage(T::ptPlanType0), 2); // all
    EXPECT_EQ(three.GetPlanTypeUsage(T::ptPlanType4), 0); // none
    EXPECT_EQ(three.GetMaxPlanTypesUsed(), 3);
}

TEST_F(ListsTest, DraggedLevelsAreReducedBySelectionOrder)
{
    TCustomer *c1 = customers[0];
    EXPECT_EQ(dragged({c1, rooms[0][0], rooms[0][1]}), std::vector<TLevel *>{c1});
    EXPECT_EQ(dragged({group, c1}), std::vector<TLevel *>{c1});   // the ancestor goes
    EXPECT_EQ(dragged({c1, group}), std::vector<TLevel *>{group}); // the direct child goes
    EXPECT_EQ(dragged({region, c1}), std::vector<TLevel *>{c1});
    // A room ahead of its own customer: the customer is still what is dragged.
    EXPECT_EQ(dragged({rooms[0][0], c1}), std::vector<TLevel *>{c1});
    EXPECT_EQ(dragged({region, rooms[0][0], c1}), std::vector<TLevel *>{c1});
    // The last room belongs to the second customer and not to c1, yet it is dropped as well.
    EXPECT_EQ(dragged({rooms[0][0], c1, rooms[1][0]}), std::vector<TLevel *>{c1});

    TListOfDraggedLevels two;
    two.FillFromTree({rooms[0][0], rooms[0][1]});
    ASSERT_EQ(two.GetCount(), 2);
    EXPECT_TRUE(two.IsSingleCustomer());
    EXPECT_FALSE(two.LevelTypesAllowed());
    EXPECT_EQ(two.GetMinLevelType(), TLevelType::ltRoom);
    EXPECT_EQ(two.GetMaxLevelType(), TLevelType::ltRoom);
    EXPECT_TRUE(two.HasConnectedLevelType14());
    EXPECT_TRUE(two.HasCustomer(c1));
    EXPECT_FALSE(two.HasCustomer(customers[1]));
    EXPECT_FALSE(two.HasCustomer(nullptr));
    EXPECT_FALSE(two.GetAnyLocked());
    // The lock is on the floor, while the list holds only rooms, so a locked level above counts
    // too.
    floors[0]->SetLockState(true);
    two.FillFromTree({rooms[0][0], rooms[0][1]});
    EXPECT_TRUE(two.GetAnyLocked());

    TListOfDraggedLevels upper;
    // The group is an ancestor of both customers and goes, which leaves ltCustomer as the lowest
    // type and two different customers in the list.
    upper.FillFromTree({group, customers[1], customers[2]});
    EXPECT_TRUE(upper.LevelTypesAllowed());
    EXPECT_FALSE(upper.IsSingleCustomer());
    EXPECT_EQ(upper.GetMinLevelType(), TLevelType::ltCustomer);
}

} // namespace
} // namespace kv::test
