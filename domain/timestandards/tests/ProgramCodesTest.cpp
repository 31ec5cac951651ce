/*
 * Checks the default day patterns of programme keys, the key list that is filled up from stored
 * rows, and the lookup and text of programme codes. The pattern tests call static functions and
 * need no fixture, while the list tests run on PlanningTest, whose mappers supply stored keys and
 * codes. A key is a pair of period days and cleaning days, and the list holds the pairs up to 28
 * days in a fixed order that the index checks rely on. Tests that need stored keys add their rows
 * before they first ask for the list, so that it is completed around them.
 */
#include "domain/timestandards/tests/PlanningFixture.h"

#include <map>

namespace kv::test {
namespace {

// Ordinals count from zero, so days({0, 2, 4}) is the set behind the pattern "10101".
TDays days(std::initializer_list<int> Ordinals)
{
    TDays d;
    for (int o : Ordinals)
        d.Include(EnumValue<TDay>(o));
    return d;
}

TEST(ProgramKeyPattern, EveryKeyHoldsExactlyItsCleaningDaysAndTheTellingRowsMatch)
{
    for (int n = 1; n <= 28; ++n)
        for (int c = 1; c <= n; ++c) {
            const QString pattern = TProgramKey::DefaultValueStr(n, c);
            ASSERT_EQ(pattern.size(), n);
            EXPECT_EQ(pattern.count(QLatin1Char('1')), c) << n << "/" << c;
            EXPECT_EQ(TProgramKey::DefaultDays(n, c).Count(), c);
        }
    // The marks are spread over the cycle, not put at its start: 14/3 has them at positions 3, 8
    // and 12, which leaves gaps of 5 and 4 days and 5 more into the next cycle.
    const std::vector<std::tuple<int, int, const char *>> rows = {
        {5, 1, "10000"}, {5, 2, "01010"}, {5, 3, "10101"}, {5, 4, "11110"}, {5, 5, "11111"},
        {7, 2, "0010001"}, {7, 3, "0101010"}, {7, 5, "1101101"}, {3, 1, "100"}, {14, 3, "00010000100010"}};
    for (const auto &[n, c, pattern] : rows)
        EXPECT_EQ(TProgramKey::DefaultValueStr(n, c), QLatin1String(pattern)) << n << "/" << c;
    EXPECT_TRUE(TProgramKey::DefaultValueStr(0, 0).isEmpty());
}

TEST(ProgramKeyPattern, TheStandardKeysEqualTheFrozenTable)
{
    struct TKey {
        int PeriodDays, CleaningDays;
        const char *Pattern;
    };
    static const TKey golden[] = {
#include "domain/timestandards/tests/ProgramKeysGolden.inc"
    };
    // One row for each pair with c <= n gives 28 * 29 / 2 = 406. The check has to stop the test on
    // failure, because the loop below indexes the table without a bound of its own.
    ASSERT_EQ(std::size(golden), 406u);
    std::size_t i = 0;
    for (int n = 1; n <= TProgramKey::MaxPeriodDays; ++n)
        for (int c = 1; c <= n; ++c, ++i) {
            // The table must be sorted by period days and then by cleaning days, since i simply
            // runs along with both loops.
            ASSERT_EQ(golden[i].PeriodDays, n);
            ASSERT_EQ(golden[i].CleaningDays, c);
            EXPECT_EQ(TProgramKey::DefaultValueStr(n, c), QLatin1String(golden[i].Pattern)) << n << "/" << c;
            TDays marked;
            // Position d of the pattern stands for the day with ordinal d, which ties the text
            // form to the day set.
            for (int d = 0; d < n; ++d)
                if (golden[i].Pattern[d] == '1')
                    marked.Include(EnumValue<TDay>(d));
            EXPECT_EQ(TProgramKey::DefaultDays(n, c), marked) << n << "/" << c;
        }
}

using ProgramKeys = PlanningTest;

TEST_F(ProgramKeys, AFreshListIsCompletedAndFindsEveryPairInKeyOrder)
{
    auto *keys = dynamic_cast<TProgramKeyList *>(TPDList::GetInstance()->GetProgramKeyList());
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->GetCount(), 406);
    TProgramKey *key = keys->FindOrAdd(5, 3);
    // A pair's index is n * (n - 1) / 2 + c - 1, here 10 + 2 = 12. For 4/1 it is 6 and for 1/1 it
    // is 0.
    EXPECT_EQ(keys->GetIndex(key), 12);
    EXPECT_EQ(key->GetDays(), days({0, 2, 4}));
    EXPECT_EQ(keys->GetIndex(keys->Find(4, 1)), 6);
    EXPECT_EQ(keys->GetIndex(keys->Find(4, 2)), 7);
    EXPECT_EQ(keys->GetIndex(keys->Find(1, 1)), 0);
    EXPECT_EQ(keys->GetCount(), 406);
    // Pairs outside the stored range add nothing and use the default pattern.
    EXPECT_EQ(keys->FindOrAdd(29, 3), nullptr);
    EXPECT_EQ(keys->FindOrAdd(3, 0), nullptr);
    // KeyDays still answers for a pair that has no key, and the unchanged count below shows that
    // asking does not create one.
    EXPECT_EQ(keys->KeyDays(30, 1), days({0}));
    EXPECT_EQ(keys->GetCount(), 406);
    // The editor's cycles up to the day set's 31 days get keys; others still none.
    TProgramKey *longer = keys->FindOrAddForEditing(30, 2);
    ASSERT_NE(longer, nullptr);
    EXPECT_EQ(longer->GetDays(), TProgramKey::DefaultDays(30, 2));
    EXPECT_EQ(keys->FindOrAddForEditing(30, 2), longer);
    EXPECT_EQ(keys->FindOrAddForEditing(5, 3), keys->Find(5, 3));
    EXPECT_EQ(keys->FindOrAddForEditing(32, 1), nullptr);
    EXPECT_EQ(keys->FindOrAddForEditing(31, 0), nullptr);
    // Of the five editing calls only the first 30/2 added a key. The repeat and 5/3 found existing
    // ones, and 32/1 and 31/0 were refused.
    EXPECT_EQ(keys->GetCount(), 407);
}

TEST_F(ProgramKeys, AShuffledPartialListGetsNoSecondKeyAndKeepsAnEditedOne)
{
    TMemoryProxy &rows = proxy(TProgramKey::StaticClassInfo());
    const auto row = [&](int n, int c, TDays d) {
        rows.AddRow({{"PeriodDays", n}, {"CleaningDays", c}, {"Days", qlonglong(d.Bits())}});
    };
    // The four rows are neither sorted nor complete, so the list has to place them among the 402
    // keys that it adds itself.
    row(7, 2, TProgramKey::DefaultDays(7, 2));
    row(5, 3, days({0, 1, 2})); // edited
    row(1, 1, days({0}));
    row(28, 28, TProgramKey::DefaultDays(28, 28));
    auto *keys = dynamic_cast<TProgramKeyList *>(TPDList::GetInstance()->GetProgramKeyList());
    ASSERT_EQ(keys->GetCount(), 406);
    std::map<std::pair<int, int>, int> seen;
    for (int i = 0; i < keys->GetCount(); ++i)
        ++seen[{keys->GetItems(i)->GetPeriodDays(), keys->GetItems(i)->GetCleaningDays()}];
    // With 406 items and 406 different pairs no pair can occur twice. The loop below names the
    // pair if one does.
    EXPECT_EQ(seen.size(), 406u);
    for (const auto &[pair, count] : seen)
        EXPECT_EQ(count, 1) << pair.first << "/" << pair.second;
    EXPECT_EQ(keys->FindOrAdd(5, 3)->GetDays(), days({0, 1, 2}));
    EXPECT_FALSE(keys->Find(5, 3)->IsDaysDefault());
    EXPECT_EQ(keys->GetCount(), 406);

    keys->CreateDefaults(); // resets edited keys on purpose
    EXPECT_EQ(keys->Find(5, 3)->GetDays(), days({0, 2, 4}));
    EXPECT_EQ(keys->GetCount(), 406);
}

TEST_F(ProgramKeys, ValidDaysCountsTheCleaningDays)
{
    auto *keys = dynamic_cast<TProgramKeyList *>(TPDList::GetInstance()->GetProgramKeyList());
    TProgramKey *key = keys->FindOrAdd(5, 3);
    // Two days contradict the key's three cleaning days. The next set, 0, 1 and 4, is valid
    // although it differs from the default 0, 2 and 4, because the number of days decides and not
    // their position.
    key->SetDays(days({0, 1}));
    EXPECT_FALSE(key->ValidDays());
    key->SetDays(days({0, 1, 4}));
    EXPECT_TRUE(key->ValidDays());
    key->AssignDefaultValue();
    EXPECT_TRUE(key->IsDaysDefault());
}

TEST_F(ProgramKeys, ProgramCodesFindByKeyAndTypeAndShowTheirText)
{
    // Code parts are turned into text with the active user's symbols, so GetAsString needs a user
    // to be set first.
    activeUser();
    auto *codes = dynamic_cast<TProgramCodeList *>(TPDList::GetInstance()->GetProgramCodeList());
    ASSERT_NE(codes, nullptr);
    auto *code = static_cast<TProgramCode *>(codes->Add());
    code->SetUserID(QStringLiteral("W"));
    code->SetText(QStringLiteral("Weekly"));
    code->SetPgmType(TPgmType::ptAltP1);
    code->SetDays(12);
    code->SetFloorThorough(2);
    code->SetInventoryThorough(1);
    EXPECT_EQ(code->GetAsString(), QStringLiteral("12.2.1"));
    code->SetDays(3);
    code->SetFloorThorough(-2);
    // Each part now takes one character, with -2 shown as "-", so the dots that 12.2.1 needed are
    // dropped.
    EXPECT_EQ(code->GetAsString(), QStringLiteral("3-1"));

    EXPECT_EQ(codes->FindPgmCode(QStringLiteral("W"), TPgmType::ptAltP1), code);
    // The ID is compared with regard to case, and the type must match too. For an unknown pair
    // GetName returns a visible marker instead of an empty text.
    EXPECT_EQ(codes->FindPgmCode(QStringLiteral("w"), TPgmType::ptAltP1), nullptr);
    EXPECT_EQ(codes->GetName(QStringLiteral("W"), TPgmType::ptAltP1), QStringLiteral("Weekly"));
    EXPECT_EQ(codes->GetName(QStringLiteral("W"), TPgmType::ptP1), QStringLiteral("<< ? >>"));
    EXPECT_TRUE(codes->GetName(QString(), TPgmType::ptP1).isEmpty());
}

} // namespace
} // namespace kv::test
