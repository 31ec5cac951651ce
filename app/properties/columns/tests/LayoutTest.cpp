// The layout string of a manager through the registry of a temporary user hive, and the layout
// operations of the column list.

#include "app/properties/columns/tests/TestManager.h"

#include "app/properties/columns/IdentityColumns.h"
#include "domain/helpers/RegistryHelpers.h"
#include "persistence/collector/CollectorRegistry.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using props::TColumn;
using props::TPropManager;

// Each test gets a fresh fixture, so text stored by one test never reaches another. Most tests
// store a layout text, build a manager of the same name over it, and then check its columns or the
// text left in the registry. An entry has the form caption:tag:width and is closed by a semicolon.
class Layout : public testing::Test {
protected:
    // ID, Name, then the note columns A … D, the read-only identification column "R" and, with
    // Fixed, an always-shown note column "Fixed".
    std::unique_ptr<TTestManager> make(const QString &Name, bool IncludeReadOnly = false, bool Fixed = false)
    {
        // Fixed is captured by value because the manager keeps the callback in a member, which
        // outlives this call.
        return TPropManager::Create<TTestManager>(Name, IncludeReadOnly, [Fixed](TTestManager &M) {
            M.Add<props::TIDColumn>(TPropManager::IDCaption());
            M.Add<props::TNameColumn>(TPropManager::NameCaption());
            for (const char *caption : {"A", "B", "C", "D"})
                M.Add<props::TNoteColumn>(QString::fromLatin1(caption));
            M.Add<props::TIdentificationColumn>(QStringLiteral("R"));
            if (Fixed)
                M.Add<props::TNoteColumn>(QStringLiteral("Fixed"), true);
        });
    }
    // It returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper,
    // and the calling test goes on.
    static void store(const QString &Name, const QString &Text)
    {
        TRegistry registry;
        registry.SetRootKey(RegRootKeyCurrentUser());
        ASSERT_TRUE(registry.OpenKey(regkeys::Base, true));
        registry.WriteString(Name, Text);
    }
    // The marker keeps a missing key or value apart from an empty text that was really stored.
    static QString stored(const QString &Name)
    {
        TRegistry registry;
        registry.SetRootKey(RegRootKeyCurrentUser());
        return registry.OpenKey(regkeys::Base, false) && registry.ValueExists(Name) ? registry.ReadString(Name)
                                                                                    : QStringLiteral("<none>");
    }
    // The shown captions in list order with their positions, as "caption@position".
    static QStringList shown(const TPropManager &M)
    {
        QStringList out;
        for (int i = 0; i < M.Columns().Count(); ++i)
            if (const TColumn *c = M.Columns().Items(i); c->IsShown())
                out << QStringLiteral("%1@%2").arg(c->GetCaption()).arg(c->GetPosition());
        return out;
    }
    // As a fixture member it outlives the managers local to a test body, so whatever they write on
    // destruction still goes to the temporary hive.
    TUserHive hive;
};

TEST_F(Layout, AnEmptyValueGivesTheDefaultAndIsSavedAsTwoEntries)
{
    store(QStringLiteral("Grid"), QString());
    {
        // The inner block ends the manager before the value is read back. No explicit save is
        // called here.
        auto m = make(QStringLiteral("Grid"));
        EXPECT_EQ(m->FindColumn(TPropManager::IDCaption())->GetWidth(), 50);
        EXPECT_EQ(m->FindColumn(TPropManager::NameCaption())->GetWidth(), 100);
        // A is not part of the default layout, yet it still has a width of its own.
        EXPECT_EQ(m->FindColumn(QStringLiteral("A"))->GetWidth(), 125);
    }
    EXPECT_EQ(stored(QStringLiteral("Grid")), QStringLiteral("_list_ID:0:50;_list_Name:0:100;"));
}

TEST_F(Layout, ReadingPlacesMatchedEntriesInOrderAndSavingWritesThemBack)
{
    // An unknown caption uses no position, a repeated tag and width survive, the unclosed tail and
    // the captions that match nothing are not written back.
    store(QStringLiteral("Grid"), QStringLiteral("Gone:1:20;C:7:80;A:0:60;B:9;tail:0:5"));
    {
        auto m = make(QStringLiteral("Grid"));
        // Positions count only matched entries: Gone is skipped, so C, the second entry, gets 1.
        EXPECT_EQ(shown(*m), QStringList({"C@1", "A@2", "B@3"}));
        EXPECT_EQ(m->FindColumn(QStringLiteral("C"))->GetLayoutTag(), 7);
        // With only two fields the number is the width: B:9 gives tag 0 and width 9, and is
        // written back as B:0:9.
        EXPECT_EQ(m->FindColumn(QStringLiteral("B"))->GetLayoutTag(), 0);
        EXPECT_EQ(m->FindColumn(QStringLiteral("B"))->GetWidth(), 9);
        // One matching entry is enough to replace the default layout, so the ID column is hidden
        // here.
        EXPECT_EQ(m->FindColumn(QStringLiteral("_list_ID"))->IsShown(), false);
    }
    EXPECT_EQ(stored(QStringLiteral("Grid")), QStringLiteral("C:7:80;A:0:60;B:0:9;"));
}

TEST_F(Layout, NumbersThatAreJunkOrTooLargeReadZeroAndWidthsAreBounded)
{
    struct TCase {
        const char *Entry;
        // The expected width stays within 0 to 4000: 99999 becomes 4000 and -7 becomes 0. The tag
        // has no such lower bound, so -2 survives. A fourth field spoils the width, so 1:2:3 gives
        // tag 1 and width 0.
        int Tag, Width;
    } cases[] = {{"A:99999999999:x;", 0, 0},
                 {"A:x:99999999999;", 0, 0},
                 {"A:3:99999;", 3, 4000},
                 {"A:-2:-7;", -2, 0},
                 {"A:1:2:3;", 1, 0}};
    for (const TCase &c : cases) {
        // The text must be stored before the manager is made, as it is read during creation. This
        // also overwrites whatever the previous round left under the same name.
        store(QStringLiteral("Grid"), QString::fromLatin1(c.Entry));
        auto m = make(QStringLiteral("Grid"));
        const TColumn *a = m->FindColumn(QStringLiteral("A"));
        EXPECT_EQ(a->GetLayoutTag(), c.Tag) << c.Entry;
        EXPECT_EQ(a->GetWidth(), c.Width) << c.Entry;
        // A bad number does not drop the entry, since the caption alone decides whether the column
        // is shown.
        EXPECT_TRUE(a->IsShown()) << c.Entry;
    }
}

TEST_F(Layout, MovingAndRemovingKeepThePositionsWithoutGaps)
{
    store(QStringLiteral("Grid"), QStringLiteral("_list_ID:0:50;_list_Name:0:100;A:0:1;B:0:1;C:0:1;"));
    auto m = make(QStringLiteral("Grid"));
    const QStringList start{"_list_ID@1", "_list_Name@2", "A@3", "B@4", "C@5"};
    ASSERT_EQ(shown(*m), start);

    // Both arguments are positions counted from 1. Moving 3 to 1 shifts the columns at 1 and 2 up
    // by one, and moving 1 to 3 undoes that exactly.
    m->Columns().MoveColumn(3, 1);
    EXPECT_EQ(shown(*m), QStringList({"A@1", "_list_ID@2", "_list_Name@3", "B@4", "C@5"}));
    m->Columns().MoveColumn(1, 3);
    EXPECT_EQ(shown(*m), start);

    m->Columns().RemoveFromLayout(m->FindColumn(QStringLiteral("_list_Name")));
    EXPECT_EQ(shown(*m), QStringList({"_list_ID@1", "A@2", "B@3", "C@4"}));
    // A column added now lands after the last shown one, not in the gap.
    TColumn *d = m->FindColumn(QStringLiteral("D"));
    // Four columns are shown, so the next position is 5. Setting it does not reorder the list by
    // itself, which is why Sort follows before the list is walked again.
    d->SetPosition(m->Columns().NextPosition());
    m->Columns().Sort();
    EXPECT_EQ(shown(*m), QStringList({"_list_ID@1", "A@2", "B@3", "C@4", "D@5"}));
}

TEST_F(Layout, NamedLayoutsStartFromHiddenColumns)
{
    auto m = make(QStringLiteral("Grid"), false, true);
    // Nothing is stored under Grid1, and a named layout does not fall back to the ID and Name
    // default. Only the always-shown column remains, without a position.
    m->LoadNamedLayout(QStringLiteral("Grid1"));
    EXPECT_EQ(shown(*m), QStringList({"Fixed@0"}));

    m->FindColumn(QStringLiteral("B"))->SetPosition(1);
    m->SaveNamedLayout(QStringLiteral("Grid2"));
    // Fixed still has position 0 and so is written before B at 1. Positions are not part of the
    // text; the order of entries carries them, and loading numbers the two 1 and 2.
    EXPECT_EQ(stored(QStringLiteral("Grid2")), QStringLiteral("Fixed:0:125;B:0:125;"));
    // Loading the absent layout first hides B again, so the next check proves that Grid2 brings it
    // back.
    m->LoadNamedLayout(QStringLiteral("Grid1"));
    m->LoadNamedLayout(QStringLiteral("Grid2"));
    EXPECT_EQ(shown(*m), QStringList({"Fixed@1", "B@2"}));

    // The hooks replace the text on both ways.
    QString seen;
    m->OnSetLayout = [&](const QString &Text) { seen = Text; };
    m->OnGetLayout = [] { return QStringLiteral("X:1:2;"); };
    m->LoadNamedLayout(QStringLiteral("Grid2"));
    // The hook receives the stored text unchanged, and on saving the text from the other hook is
    // stored as it is, although no column X exists.
    EXPECT_EQ(seen, QStringLiteral("Fixed:0:125;B:0:125;"));
    m->SaveNamedLayout(QStringLiteral("Grid3"));
    EXPECT_EQ(stored(QStringLiteral("Grid3")), QStringLiteral("X:1:2;"));
}

TEST_F(Layout, ReadOnlyColumnsAreLeftOutUnlessIncluded)
{
    auto without = make(QStringLiteral("Grid"));
    auto with = make(QStringLiteral("Grid"), true);
    EXPECT_EQ(without->FindColumn(QStringLiteral("R")), nullptr);
    ASSERT_NE(with->FindColumn(QStringLiteral("R")), nullptr);
    EXPECT_EQ(with->Columns().Count(), without->Columns().Count() + 1);
    // Registration indexes stay without a gap.
    EXPECT_EQ(without->FindColumn(QStringLiteral("D"))->GetIndex(), 5);
    EXPECT_EQ(with->FindColumn(QStringLiteral("R"))->GetIndex(), 6);
}

TEST(DisplayTexts, ObjectDisplayTextAndIdentifierPart)
{
    EXPECT_EQ(props::ObjectDisplayText(nullptr), QString());
    // The part before the comma is trimmed, while a text without a comma comes back untouched,
    // blanks included.
    EXPECT_EQ(props::IdentifierPart(QStringLiteral(" 12 , Office")), QStringLiteral("12"));
    EXPECT_EQ(props::IdentifierPart(QStringLiteral(" 12 ")), QStringLiteral(" 12 "));
}

TEST(Numbers, TypedNumbersAcceptGroupSeparatorsOnlyInTheirPlaces)
{
    // A comma must be followed by groups of three digits and preceded by one to three: 1000,000
    // fails on its first group, ",100" has none, and 1.000,5 has its comma after the point. The
    // accepted values are exact in binary, so plain equality is enough.
    struct TCase {
        const char *Text;
        bool Ok;
        double Value;
    } cases[] = {{"1,000.00", true, 1000},   {"-1,234,567.5", true, -1234567.5}, {" 12.5 ", true, 12.5},
                 {"1,00", false, 0},         {"1000,000", false, 0},           {",100", false, 0},
                 {"1.000,5", false, 0},      {"abc", false, 0},                {"", false, 0}};
    for (const TCase &c : cases) {
        double value = 0;
        EXPECT_EQ(props::TryParseNumber(QString::fromLatin1(c.Text), value), c.Ok) << c.Text;
        if (c.Ok)
            EXPECT_EQ(value, c.Value) << c.Text;
    }
}

// Whole numbers outside the 32-bit range are refused, not converted.
TEST(Numbers, WholeNumbersStayWithinTheirRange)
{
    // The first two cases are the exact limits and the third is one below the lower limit. 1e308
    // is a valid double but far out of range, and 12.5 is refused rather than rounded.
    struct TCase {
        const char *Text;
        bool Ok;
        std::int32_t Value;
    } cases[] = {{"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN}, {"-2147483649", false, 0},
                 {"1e308", false, 0},            {"12.5", false, 0}};
    for (const TCase &c : cases) {
        std::int32_t value = 0;
        EXPECT_EQ(props::TryParseInteger(QString::fromLatin1(c.Text), value), c.Ok) << c.Text;
        if (c.Ok)
            EXPECT_EQ(value, c.Value) << c.Text;
    }
}

} // namespace
} // namespace kv::test
