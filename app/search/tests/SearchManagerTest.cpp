// The search manager over a fake level tree: which levels a search may select, all at once or one at
// a time with wrap-around, the domain's filter, the filter texts and the candidates built from the
// start selection.
#include "app/search/SearchManager.h"
#include "app/search/tests/SearchTreeDouble.h"

#include "domain/levels/tests/LevelViewsFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace kv::test {
namespace {

using namespace kv::search;
using LT = TLevelType;

using TFakeTree = TSearchTreeDouble;

// Builds one customer with floor F and rooms R1 to R4, registers each level as a node of the fake
// tree and makes the customer the start of the manager's candidates. The tests then add criteria,
// run or step the search, and read the outcome from the tree's Selected and Focused members, which
// the manager writes through the tree interface.
class SearchManager : public LevelViewsTest {
protected:
    SearchManager() : manager(&tree)
    {
        customer = storedCustomer();
        floor = level(customer, LT::ltFloor, "F");
        for (const char *id : {"R1", "R2", "R3", "R4"})
            rooms.push_back(level(floor, LT::ltRoom, id));
        // The customer needs its node before AddItem below: the fake tree's ExpandNode looks the
        // level up by OID and returns no children when the node is missing.
        tree.Add(customer);
        manager.Candidates().AddItem(customer->GetOID());
    }
    TLevel *level(TLevel *Owner, LT Type, const char *UserID)
    {
        TLevel *l = stored(Owner, Type, QString::fromLatin1(UserID));
        tree.Add(l);
        return l;
    }
    // A user-ID criterion with From (and To).
    TSearch *userID(const QString &From, const QString &To = {})
    {
        // The cast is unchecked, so position 0 has to remain a kind whose class derives from
        // TSearchInterval.
        auto *s = static_cast<TSearchInterval *>(manager.Criteria().AddKind(0));
        s->SetFromValue(From);
        s->SetToValue(To);
        return s;
    }
    // Unordered like the tree's Selected set, so the comparisons test which nodes are selected and
    // not the order in which that happened.
    std::unordered_set<std::int32_t> oids(std::initializer_list<TLevel *> Levels)
    {
        std::unordered_set<std::int32_t> out;
        for (TLevel *l : Levels)
            out.insert(l->GetOID());
        return out;
    }

    // Declared before the manager, which keeps a pointer to it: members are built in declaration
    // order and destroyed in reverse.
    TFakeTree tree;
    TSearchLevel manager;
    TCustomer *customer = nullptr;
    TLevel *floor = nullptr;
    std::vector<TLevel *> rooms;
};

TEST_F(SearchManager, CandidatesAreTheSelectionWithItsSubtreesInPreOrder)
{
    const std::vector<std::int32_t> expected{customer->GetOID(), floor->GetOID(), rooms[0]->GetOID(), rooms[1]->GetOID(),
                                             rooms[2]->GetOID(), rooms[3]->GetOID()};
    EXPECT_EQ(manager.Candidates().OIDs(), expected);
    TLevelSelectedList twice(&tree);
    int progress = 0;
    // The floor brings itself and four rooms, R2 brings itself once more: 5 + 1 = 6 entries.
    // Duplicates are kept, and the progress callback ends at the same number.
    twice.AddSelection({floor->GetOID(), rooms[1]->GetOID()}, [&progress](int N) { progress = N; });
    EXPECT_EQ(twice.Count(), 6); // a room below two selected nodes stands there twice
    EXPECT_EQ(progress, 6);
}

TEST_F(SearchManager, AnEmptyListSelectsNothingButTheFilterPassesAll)
{
    // Two rooms are selected beforehand to show that a search without criteria clears the old
    // selection and still returns true.
    tree.Selected = {rooms[0]->GetOID(), rooms[1]->GetOID()};
    EXPECT_TRUE(manager.RunSearch());
    EXPECT_TRUE(tree.Selected.empty());
    // The cast gives the braced list one element type; a mix of TCustomer and TLevel pointers
    // would not compile here.
    for (TLevel *l : {static_cast<TLevel *>(customer), floor, rooms[0]})
        EXPECT_TRUE(manager.Criteria().FilterMatch(l));
    EXPECT_TRUE(manager.Criteria().FilterMatch(nullptr));
}

TEST_F(SearchManager, WhichLevelsCanMatch)
{
    userID(QStringLiteral("*")); // every level has a user ID
    manager.Criteria().SelectAllMatches();
    EXPECT_EQ(tree.Selected, oids({rooms[0], rooms[1], rooms[2], rooms[3]})); // rooms only
    manager.SetRoomTypesOnly(false);
    manager.Criteria().SelectAllMatches();
    EXPECT_EQ(tree.Selected, oids({floor, rooms[0], rooms[1], rooms[2], rooms[3]})); // never the customer
    EXPECT_FALSE(manager.Criteria().MatchesLevel(customer));
    // The filter tests only leaf levels.
    auto *s = static_cast<TSearchInterval *>(manager.Criteria().GetItem(0));
    s->SetFromValue(QStringLiteral("R2"));
    // The floor's ID F does not match R2, yet it passes because it has child levels. R1 below is a
    // leaf and is really tested.
    EXPECT_TRUE(manager.Criteria().FilterMatch(floor));
    EXPECT_TRUE(manager.Criteria().FilterMatch(rooms[1]));
    EXPECT_FALSE(manager.Criteria().FilterMatch(rooms[0]));
}

TEST_F(SearchManager, InvertedPassesOnlyWhenEveryCriterionFails)
{
    // The two ranges overlap in R2. Negating the combined result would also select R1 and R3;
    // requiring each criterion to fail leaves R4.
    userID(QStringLiteral("R1"), QStringLiteral("R2"));
    userID(QStringLiteral("R2"), QStringLiteral("R3"));
    manager.SetInvertedSearch(true);
    manager.Criteria().SelectAllMatches();
    EXPECT_EQ(tree.Selected, oids({rooms[3]})); // R1 and R3 fail one criterion only, R2 none
}

TEST_F(SearchManager, SteppingWrapsAround)
{
    userID(QStringLiteral("R2"), QStringLiteral("R3"));
    // With select-all off, RunSearch takes one step forward instead of selecting every match.
    manager.SetSelectAll(false);
    TSearchList &list = manager.Criteria();
    // The candidates are customer 0, floor 1 and R1 to R4 at 2 to 5. First stops at index 3, the
    // next step at 4, and the one after runs past 5 and wraps round to 3.
    EXPECT_TRUE(list.First());
    EXPECT_EQ(tree.Selected, oids({rooms[1]}));
    EXPECT_TRUE(manager.RunSearch()); // Next
    EXPECT_EQ(tree.Selected, oids({rooms[2]}));
    EXPECT_TRUE(list.Next());
    EXPECT_EQ(tree.Selected, oids({rooms[1]})); // after the last, the first again
    EXPECT_TRUE(list.Previous());
    EXPECT_EQ(tree.Selected, oids({rooms[2]})); // before the first, the last
    EXPECT_EQ(tree.Focused.back(), rooms[2]->GetOID());

    // With a single match, a step in either direction goes once round the list and lands on the
    // same room, which still counts as found.
    static_cast<TSearchInterval *>(list.GetItem(0))->SetToValue(QString()); // R2 alone
    for (bool forward : {true, false, true}) {
        EXPECT_TRUE(forward ? list.Next() : list.Previous());
        EXPECT_EQ(tree.Selected, oids({rooms[1]}));
    }
    // Without a match a step returns false and also takes away the selection left by the step
    // before.
    static_cast<TSearchInterval *>(list.GetItem(0))->SetFromValue(QStringLiteral("none"));
    EXPECT_FALSE(list.Next());
    EXPECT_TRUE(tree.Selected.empty());
    EXPECT_FALSE(list.Previous());
    EXPECT_TRUE(tree.Selected.empty());
}

TEST_F(SearchManager, SelectAllFocusesTheFirstMatchAndLeavesTheCursorPastTheEnd)
{
    userID(QStringLiteral("R2"), QStringLiteral("R4"));
    manager.Criteria().SelectAllMatches();
    EXPECT_EQ(tree.Selected, oids({rooms[1], rooms[2], rooms[3]}));
    // Comparing the whole vector shows that focus was set once, although three rooms were
    // selected.
    EXPECT_EQ(tree.Focused, std::vector<std::int32_t>{rooms[1]->GetOID()});
    // There are six candidates with indexes 0 to 5, so the cursor stands at 6. A following Next
    // therefore begins at index 0 and finds R2.
    EXPECT_EQ(manager.Criteria().Cursor(), manager.Candidates().Count());
    EXPECT_TRUE(manager.Criteria().Next());
    EXPECT_EQ(tree.Selected, oids({rooms[1]})); // starts again at the first candidate
}

TEST_F(SearchManager, CandidatesWhoseNodesAreGoneAreSkipped)
{
    userID(QStringLiteral("R1"), QStringLiteral("R4"));
    // The candidate list still holds the OID of R1, but NodeLevel now returns null for it, and the
    // search has to pass over the entry.
    tree.Nodes.erase(rooms[0]->GetOID()); // the tree was rebuilt without it
    manager.Criteria().SelectAllMatches();
    EXPECT_EQ(tree.Selected, oids({rooms[1], rooms[2], rooms[3]}));
    manager.SetLevelList(nullptr);
    EXPECT_FALSE(manager.Criteria().Next()); // no candidate list
    EXPECT_FALSE(manager.Criteria().First());
}

TEST_F(SearchManager, FilterTextsAndAbandonedSearches)
{
    QString text;
    manager.GetFilterAsTextSingleLine(text);
    EXPECT_EQ(text, QString());
    TSearch *a = userID(QStringLiteral("R1"));
    TSearch *b = manager.Criteria().AddKind(66); // furnish level 5 - 5
    manager.GetFilterAsTextSingleLine(text);
    // Equal bounds, or a From without a To, appear as one value: "5" and not "5 - 5".
    EXPECT_EQ(text, a->GetDisplayName() + ": R1  /  " + b->GetDisplayName() + ": 5");
    manager.GetFilterAsTextMultiLine(text);
    EXPECT_EQ(text, a->GetDisplayName() + ": R1\r\n" + b->GetDisplayName() + ": 5");

    a->SetSelected(true);
    b->SetSelected(true);
    EXPECT_EQ(manager.Criteria().SelectedCount(), 2);
    // Passing null while criteria are selected does not leave the list without a current one: b
    // takes the place. Once b is removed, Current is null even though a is still selected.
    manager.Criteria().SetCurrent(nullptr);
    EXPECT_EQ(manager.Criteria().Current(), b);
    manager.Criteria().Remove(b);
    EXPECT_EQ(manager.Criteria().Current(), nullptr);
    EXPECT_EQ(manager.Criteria().SelectedCount(), 1);

    auto *amount = static_cast<TSearchInterval *>(manager.Criteria().AddKind(66));
    // This kind compares numbers, so a bound that is not one makes RunSearch return false and fill
    // the error text.
    amount->SetToValue(QStringLiteral("many"));
    QString error;
    EXPECT_FALSE(manager.RunSearch(&error));
    EXPECT_EQ(error, "Search value is not a number");
}

TEST_F(SearchManager, MixedBasisSetsAreThoseOfTwoCandidateCustomers)
{
    // Each call takes a fresh OID, so a and b are two distinct basis sets.
    const auto basisSet = [this] {
        return static_cast<TBasisSet *>(TBaseObject::CreateInstance(TBasisSet::StaticClassInfo(), nullptr, ++nextOID));
    };
    TBasisSet *a = basisSet(), *b = basisSet();
    EXPECT_FALSE(manager.HasMixedBasisSets()); // no customer with a basis set
    customer->SetBasisSet(a);
    EXPECT_FALSE(manager.HasMixedBasisSets());
    TCustomer *other = storedCustomer();
    tree.Add(other);
    TLevel *otherRoom = level(other, LT::ltRoom, "X1");
    // Until this call the second customer is a node but no candidate. Adding it appends its
    // subtree, so X1 becomes the last entry.
    manager.Candidates().AddItem(other->GetOID());
    EXPECT_EQ(manager.Candidates().OIDs().back(), otherRoom->GetOID());
    EXPECT_FALSE(manager.HasMixedBasisSets()); // the other customer has none
    other->SetBasisSet(a);
    EXPECT_FALSE(manager.HasMixedBasisSets());
    other->SetBasisSet(b);
    EXPECT_TRUE(manager.HasMixedBasisSets());
}

TEST_F(SearchManager, NamesStayUniqueAfterDeletions)
{
    TSearchList &list = manager.Criteria();
    TSearch *first = list.AddKind(0);
    EXPECT_EQ(first->GetComponentName(), "SearchUserID0");
    list.AddKind(0);
    list.AddKind(59);
    // Three criteria become two, and two more follow. The set below merges equal names, so its
    // size reaches the list's count of 4 only if no name was given twice.
    list.Remove(first);
    list.AddKind(0);
    list.AddKind(0);
    std::set<QString> names;
    for (int i = 0; i < list.Count(); ++i)
        names.insert(list.GetItem(i)->GetComponentName());
    EXPECT_EQ(int(names.size()), list.Count());
    // A position that names no kind yields null, so callers have to check the result before using
    // it.
    EXPECT_EQ(list.AddKind(167), nullptr);
    EXPECT_EQ(list.AddByName(TSearchList::GetKindName(59))->ClassName(), "TSearchText");
    QStringList kinds;
    TSearchManager::ListKinds(kinds);
    EXPECT_EQ(kinds.size(), SearchKindCount);
}

} // namespace
} // namespace kv::test
