// Scheme level lists (flags, text form, large-room repeats, the tolerant sort) and the modified
// draw over quality profiles.
#include "domain/quality/tests/QualityFixture.h"

#include "domain/helpers/RandomEngine.h"
#include "domain/helpers/UniqueIDs.h"
#include "domain/quality/PrepareList.h"
#include "domain/quality/SchemeLevelLists.h"

#include <algorithm>
#include <set>

namespace kv::test {
namespace {

class SchemeLevels : public QualityTest {
protected:
    // The random source and the ID clock are shared by the whole process, so whatever a test
    // installs has to be taken out again. One test installs a source that refers to its own local
    // vector; left in place, it would be called after that vector is gone.
    ~SchemeLevels() override
    {
        TRandomEngine::Instance().SetSource({});
        SetUniqueIDClock({});
    }
    // A plan's list (never stored) of Levels in order.
    static TOwned<TSchemeLevelList> listOf(std::initializer_list<TLevel *> Levels)
    {
        TOwned<TSchemeLevelList> list = MakeOwned<TSchemeLevelList>();
        list->SetPersistent(false);
        list->SetLoaded(true);
        for (TLevel *level : Levels)
            list->Add(level, false);
        return list;
    }
    // Copies the pointers in stored order, so comparisons check that the very same objects stand
    // in the same places, repeats included.
    static std::vector<TBaseObject *> entries(TBaseList &List) { return {List.RawItems().begin(), List.RawItems().end()}; }
};

// The load flag belongs to the entry and not to the level itself. It therefore has to follow the
// entry through export, Assign and import.
TEST_F(SchemeLevels, FlagsTravelWithTheirEntriesAndTheirText)
{
    TLevel *a = room(10), *b = room(20);
    TOwned<TSchemeLevelList> list = listOf({a, b});
    EXPECT_FALSE(list->GetLoadAll(0));
    list->SetLoadAll(1, true);
    EXPECT_TRUE(list->GetLoadAll(1));
    EXPECT_EQ(list->GetLevel(1), b);

    QString text;
    list->ExportItem(b, text);
    // The text form is the letter O, the level's OID, a colon and then True or False.
    EXPECT_EQ(text, QStringLiteral("O%1:True").arg(b->GetOID()));
    list->ExportItem(a, text);
    EXPECT_TRUE(text.endsWith(QStringLiteral(":False")));

    // The copy starts with a room of its own, to show that Assign replaces the entries and does
    // not add to them.
    TOwned<TSchemeLevelList> copy = listOf({room(30)});
    copy->Assign(list.get());
    EXPECT_EQ(entries(*copy), (std::vector<TBaseObject *>{a, b}));
    EXPECT_EQ((std::array{copy->GetLoadAll(0), copy->GetLoadAll(1)}), (std::array{false, true}));

    TOwned<TSchemeLevelList> imported = listOf({});
    imported->ImportItem(a, QStringLiteral("O1:True"));
    // Only the exact spelling "True" sets the flag. The lower-case form is read as false, so
    // whatever writes this text must keep the capital.
    imported->ImportItem(b, QStringLiteral("O2:true"));
    EXPECT_EQ((std::array{imported->GetLoadAll(0), imported->GetLoadAll(1)}), (std::array{true, false}));
}

TEST_F(SchemeLevels, CountsTheEntriesOfAProfile)
{
    TQualityProfile *p = profile(), *q = profile();
    TOwned<TSchemeLevelList> list = listOf({room(10, p), room(10, q), room(10, p), room(10)});
    EXPECT_EQ(list->CountQualityProfile(p), 2);
    EXPECT_EQ(list->CountQualityProfile(q), 1);
    // Null is a valid question here and counts the entries that have no profile.
    EXPECT_EQ(list->CountQualityProfile(nullptr), 1);
}

// The rows pin where a further repeat starts: 100.5 is still a single entry, 101 adds one, 200
// stays at one and 201 adds a second, so that room stands in the list three times. An area of 0
// adds nothing.
TEST_F(SchemeLevels, LargeRoomsAreRepeatedPerFurtherHundredSquareMetres)
{
    const struct {
        double Area;
        int Repeats;
    } cases[] = {{100, 0}, {100.5, 0}, {101, 1}, {200, 1}, {201, 2}, {0, 0}};
    for (const auto &c : cases) {
        TLevel *small = room(50), *large = room(c.Area);
        TOwned<TSchemeLevelList> list = listOf({small, large});
        list->AddingLargeRoomDublets();
        // Repeats go to the end of the list, behind all original entries, and are the same object
        // again, not a copy.
        std::vector<TBaseObject *> expected{small, large};
        expected.insert(expected.end(), std::size_t(c.Repeats), large);
        EXPECT_EQ(entries(*list), expected) << c.Area;
    }
}

// The texts are chosen against the expected order. By text r2 would come before r1 and the
// building before both; the numbers turn the rooms round, and ownership puts the building last.
TEST_F(SchemeLevels, SortPutsLevelsBeforeTheirOwnersAndByNumberOrText)
{
    TLevel *r2 = room(10, nullptr, QStringLiteral("b")), *r1 = room(10, nullptr, QStringLiteral("c"));
    r2->SetUserNumber(QStringLiteral("2"));
    r1->SetUserNumber(QStringLiteral("1"));
    TLevel *unnumbered = room(10, nullptr, QStringLiteral("a"));
    building->SetText(QStringLiteral("A building"));
    TOwned<TSchemeLevelList> list = listOf({building, r2, r1});
    list->Sort();
    EXPECT_EQ(entries(*list), (std::vector<TBaseObject *>{r1, r2, building}));
    // Without a number on both sides the texts decide.
    TOwned<TSchemeLevelList> texts = listOf({r1, unnumbered});
    texts->Sort();
    EXPECT_EQ(entries(*texts), (std::vector<TBaseObject *>{unnumbered, r1}));
    // The order stays as sorted on reading.
    EXPECT_EQ(list->GetLevel(0), r1);
}

// No order can satisfy a cycle, and std::sort has no defined behaviour for such a comparison. The
// list's own sort has to cope with it, so each of the six starting orders is tried and only the
// content of the result is checked.
TEST_F(SchemeLevels, AnInconsistentOrderStillGivesAPermutation)
{
    // A cycle: the room before its building (owner), the building "M" before the floor "Z" and
    // the floor before the room "Zz" (unrelated levels of different types, by text).
    TLevel *floor = topLevel(TLevelType::ltFloor);
    floor->SetText(QStringLiteral("Z"));
    building->SetText(QStringLiteral("M"));
    TLevel *inBuilding = room(10, nullptr, QStringLiteral("Zz"));
    std::vector<TBaseObject *> order{floor, inBuilding, building};
    // next_permutation returns false once it wraps round to the sorted order, so the loop visits
    // every order only if it starts from there.
    std::sort(order.begin(), order.end());
    do {
        TOwned<TSchemeLevelList> list = listOf({});
        for (TBaseObject *o : order)
            list->Add(o, false);
        list->Sort();
        const std::vector<TBaseObject *> got = entries(*list);
        // Comparing as multisets shows an entry that was lost or doubled without asking for any
        // particular order.
        EXPECT_EQ(std::multiset<TBaseObject *>(got.begin(), got.end()),
                  (std::multiset<TBaseObject *>{floor, inBuilding, building}));
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(SchemeLevels, AConsistentOrderIsTheStableOrder)
{
    // Numbered rooms compare by number alone: equal numbers keep their places.
    std::vector<TBaseObject *> order;
    for (int i = 0; i < 40; ++i) {
        TLevel *r = room(10, nullptr, QStringLiteral("R%1").arg(i));
        // Gives the numbers 0 to 8 and, for every fourth room, 10 to 18. For example, i = 9 gives
        // 0 and i = 4 gives 8 + 10 = 18. Forty rooms share these values, so many numbers are equal
        // and the stability of the sort shows.
        r->SetUserNumber(QString::number((i * 11) % 9 + (i % 4 ? 0 : 10)));
        order.push_back(r);
    }
    TOwned<TSchemeLevelList> list = listOf({});
    for (TBaseObject *o : order)
        list->Add(o, false);
    list->Sort();
    // The expected order comes from the same comparison as the list's sort, so this part checks
    // the sorting method and not the comparison.
    std::stable_sort(order.begin(), order.end(), [](TBaseObject *A, TBaseObject *B) {
        return TSchemeLevelSort::Compare(TSchemeLevelSort::KeyOf(A), TSchemeLevelSort::KeyOf(B)) < 0;
    });
    EXPECT_EQ(entries(*list), order);
    // Checks the comparison itself by fixed values: as text "18" would come before "2", as numbers
    // it is the largest.
    EXPECT_EQ(static_cast<TLevel *>(order.front())->GetUserNumber(), QStringLiteral("0"));
    EXPECT_EQ(static_cast<TLevel *>(order.back())->GetUserNumber(), QStringLiteral("18"));
}

TEST_F(SchemeLevels, SharesOfTheProfiles)
{
    TQualityProfile *p = profile(), *q = profile(), *r = profile();
    // The count of an item is its calculated share of the draw, not the number of its rooms.
    auto shares = [](TQualityList &Groups) {
        std::vector<std::pair<TQualityProfile *, int>> out;
        for (int i = 0; i < Groups.GetCount(); ++i)
            out.emplace_back(Groups.GetItem(i)->GetProfile(), Groups.GetItem(i)->GetCount());
        return out;
    };
    TQualityList groups;
    // Rooms 3 and 8 get q, the other ten get p.
    for (int i = 0; i < 12; ++i)
        groups.Add(room(10, i == 3 || i == 8 ? q : p));
    groups.Calculate(6);
    // Six of twelve rooms are to be drawn: q with two rooms gets 6 * 2 / 12 = 1 and p with ten
    // gets 5. The smaller group comes first although p was added first.
    EXPECT_EQ(shares(groups), (std::vector<std::pair<TQualityProfile *, int>>{{q, 1}, {p, 5}}));
    EXPECT_EQ(groups.CountFromIndex(0), 12);
    // Counts the rooms of the groups from the index on: all twelve from 0, and the ten of p from
    // 1.
    EXPECT_EQ(groups.CountFromIndex(1), 10);

    TQualityList three;
    for (TQualityProfile *profile : {p, q, r})
        three.Add(room(10, profile));
    three.Calculate(2);
    // Each group is due 2/3, which would round to 1 for all three and give one too many. The last
    // group gets 0, so the shares still add up to 2.
    EXPECT_EQ(shares(three), (std::vector<std::pair<TQualityProfile *, int>>{{p, 1}, {q, 1}, {r, 0}}));

    // A share beyond a group's rooms is cut to them: 1.5 rounds to 2, the group has one room.
    TQualityList two;
    two.Add(room(10, p));
    two.Add(room(10, q));
    two.Calculate(3);
    EXPECT_EQ(shares(two), (std::vector<std::pair<TQualityProfile *, int>>{{p, 1}, {q, 1}}));
    TQualityList none;
    // With no groups there is nothing to share out, and the list stays empty.
    none.Calculate(4);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST_F(SchemeLevels, LargeRoomsAreMoreCandidates)
{
    // One group of a 250 m² and a 100 m² room: four candidates, the large one three of them.
    TQualityProfile *p = profile();
    TLevel *large = room(250, p), *plain = room(100, p);
    std::vector<int> asked;
    // Replaces the random numbers by a fixed answer and records the limit of each request. That
    // way the test sees how many candidates the draw chooses from.
    TRandomEngine::Instance().SetSource([&](int N) {
        asked.push_back(N);
        return 2; // a candidate of the large room
    });
    TOwned<TSchemeLevelList> one = listOf({large, plain});
    TOwned<TSchemeLevelList> drawn = TPrepareList::ExtractLevels(*one, 1);
    // One room to draw means exactly one request, over three candidates for the large room and one
    // for the plain one. The answer 2 counts from zero and so picks the third.
    EXPECT_EQ(asked, (std::vector<int>{4}));
    EXPECT_EQ(entries(*drawn), (std::vector<TBaseObject *>{large}));
    EXPECT_FALSE(drawn->GetPersistent());
}

// A draw that looks for rooms not yet taken could run on when there are none left. The rows
// therefore ask for more rooms than exist, for none, and from an empty list, and each has to
// return with the stated number.
TEST_F(SchemeLevels, SeededDrawsAlwaysEnd)
{
    TQualityProfile *p = profile(), *q = profile();
    TLevel *a = room(10, p), *b = room(150, p), *c = room(10, q), *d = room(300, nullptr);
    const struct {
        std::vector<TLevel *> Levels;
        bool Repeats; // the large rooms repeated as in a plan's list
        int Count;
        std::size_t Drawn;
    } cases[] = {
        {{a, c}, false, 3, 2},       // one room of each of two profiles
        {{a, b, c, d}, false, 6, 4}, // more than there are
        {{a, b, c, d}, true, 6, 4},  // repeated entries count once
        {{a, b, c, d}, true, 2, 2},
        {{}, false, 3, 0},
        {{a, c}, false, 0, 1},       // a share of 0 becomes 1, the remainder below 0 is 0
    };
    for (std::uint64_t seed : {1u, 7u, 12345u})
        for (const auto &k : cases) {
            // Seeding again for each row makes its draw independent of the rows before it.
            TRandomEngine::Instance().Seed(seed);
            TOwned<TSchemeLevelList> from = listOf({});
            for (TLevel *level : k.Levels)
                from->Add(level, false);
            // Room b of 150 is then listed twice and room d of 300 three times: seven entries but
            // four rooms. Asking for six still gives four.
            if (k.Repeats)
                from->AddingLargeRoomDublets();
            TOwned<TSchemeLevelList> drawn = TPrepareList::ExtractLevels(*from, k.Count);
            EXPECT_EQ(std::size_t(drawn->GetCount()), k.Drawn) << seed << " " << k.Count;
            const std::set<TBaseObject *> distinct(drawn->RawItems().begin(), drawn->RawItems().end());
            // No room may be drawn twice, even when it is listed several times.
            EXPECT_EQ(distinct.size(), std::size_t(drawn->GetCount()));
        }
}

TEST_F(SchemeLevels, ReseedingRepeatsTheDrawAndTheIdentifiersAfterIt)
{
    TQualityProfile *p = profile();
    TOwned<TSchemeLevelList> from = listOf({});
    // The areas run from 10 to 580 and every third room has no profile, so large rooms and both
    // groups take part in the draw.
    for (int i = 0; i < 20; ++i)
        from->Add(room(10 + 30 * i, i % 3 ? p : nullptr), false);
    // One complete run from a known state. Both the clock and the seed have to be set before the
    // draw, since the identifiers taken afterwards are compared as well.
    auto run = [&] {
        // Pinning the clock anew also forgets the identifiers drawn before, which would be drawn again.
        SetUniqueIDClock([] { return EncodeDateTime(2026, 12, 28, 3, 4, 5, 0); });
        TRandomEngine::Instance().Seed(20261228);
        TOwned<TSchemeLevelList> drawn = TPrepareList::ExtractLevels(*from, 7);
        // Braces evaluate from left to right, so the list is read first and the two identifiers
        // follow in a fixed order.
        return std::pair{entries(*drawn), std::array{GetUniqueIDStr19(), GetUniqueIDStr19()}};
    };
    const auto first = run();
    EXPECT_EQ(first.first.size(), 7u);
    EXPECT_EQ(run(), first);
    // Another seed only has to draw something; that it draws other rooms is not asked, as it could
    // pick the same ones.
    TRandomEngine::Instance().Seed(3);
    EXPECT_NE(TPrepareList::ExtractLevels(*from, 7)->RawItems().size(), 0u);
}

} // namespace
} // namespace kv::test
