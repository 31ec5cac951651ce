// Search profiles against golden files (the seeds of the profile fuzz target): the written layout, the
// round trip, a profile under another translation, refused profiles that keep the current search,
// saving a loaded profile again, and the quick slots through the collector.
#include "app/search/SearchProfiles.h"

#include "persistence/collector/Collector.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/tests/support/TestPaths.h"

#include "domain/levels/tests/LevelViewsFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using namespace kv::search;

// Reads the bytes unchanged, without text mode, so that line endings take part in the comparison.
// The check is an EXPECT because ASSERT needs a function returning void; if the file cannot be
// opened, the failure is recorded and the result is empty.
QByteArray golden(const char *Name)
{
    QFile file(SourcePath(QStringLiteral("app/search/fuzz/corpus/search_profile/") + QLatin1String(Name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Name;
    return file.readAll();
}
// Texts compare as strings, so that a failure shows the lines.
std::string str(const QByteArray &Text) { return Text.toStdString(); }

// A translation that marks every text it serves.
class TMarkingTranslator : public QTranslator {
public:
    explicit TMarkingTranslator(QString Mark) : m_mark(std::move(Mark)) {}
    // The base class reports itself empty when no translation file was loaded; this one serves
    // texts without a file and has to say otherwise.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural count are ignored, so the mark alone tells which
    // translator served a text.
    QString translate(const char *, const char *Source, const char *, int) const override
    {
        return m_mark + QString::fromUtf8(Source);
    }

private:
    QString m_mark;
};

// Fills managers with known options and criteria for comparison with the golden files. fillOptions
// goes with options.seh and fillKinds with kinds.seh, so a change to either method has to be
// matched in its file. describe compares two managers by their values, independent of the written
// text.
class SearchProfile : public LevelViewsTest {
protected:
    // One at a time, rooms not restricted, inverted; a name and a two-ID department selection.
    void fillOptions(TSearchManager &M)
    {
        M.SetSelectAll(false);
        M.SetRoomTypesOnly(false);
        M.SetInvertedSearch(true);
        auto *name = static_cast<TSearchInterval *>(M.Criteria().AddKind(59));
        // The apostrophe and the line break in the next value are there to exercise the quoting of
        // strings in the written profile.
        name->SetFromValue(QStringLiteral("Hall's"));
        name->SetToValue(QStringLiteral("Line 1\r\nLine 2"));
        static_cast<TSearchObject *>(M.Criteria().AddKind(7))->SetObjectIDs(QStringLiteral("A;B"));
    }
    // Default options; one criterion of each family.
    void fillKinds(TSearchManager &M)
    {
        // The casts in this method are unchecked and tie each position to a class: if the table of
        // kinds is reordered, both the positions and the golden file have to follow.
        static_cast<TSearchLevelType *>(M.Criteria().AddKind(148))->SetLevelTypes({TLevelType::ltFloor, TLevelType::ltRoom});
        auto *parameter = static_cast<TSearchInterval *>(M.Criteria().AddKind(150));
        parameter->SetFromValue(QStringLiteral("2"));
        parameter->SetToValue(QStringLiteral("3.5"));
        parameter->SetBetween(false);
        static_cast<TSearchMethod *>(M.Criteria().AddKind(32))->SetPeriodType(TPeriodType::ptPeriod2);
        static_cast<TSearchBoolean *>(M.Criteria().AddKind(70))->SetMarked(true);
        static_cast<TSearchWorkstate *>(M.Criteria().AddKind(69))->SetWorkstate(TWorkState::wsNew);
        M.Criteria().AddKind(61)->SetAdded(false);
        static_cast<TSearchObject *>(M.Criteria().AddKind(119))->SetObjectIDs(QStringLiteral("P1"));
    }
    // Class, name and every published value of each criterion.
    static std::string describe(const TSearchManager &M)
    {
        QStringList out;
        for (int i = 0; i < M.Criteria().Count(); ++i) {
            const TSearch &c = *M.Criteria().GetItem(i);
            QString line = c.ClassName() + u' ' + c.GetComponentName();
            // Walks the class's property table, so a property published later joins the comparison
            // without a change here.
            for (const TPropInfo *p : c.ClassType()->Properties())
                if (!p->ReadOnly()) // the texts shown follow the language
                    line += u' ' + p->Name + u'=' + p->Get(c).toString();
            out << line;
        }
        return out.join(u'\n').toStdString();
    }
};

TEST_F(SearchProfile, OptionsAndCriteriaAreWrittenAsTheGoldenFile)
{
    // A manager without a tree is enough here, since writing and reading a profile touches no
    // nodes.
    TSearchLevel options;
    fillOptions(options);
    EXPECT_EQ(str(ManagerToText(options)), str(golden("options.seh")));
    TSearchLevel kinds;
    fillKinds(kinds);
    const QByteArray text = ManagerToText(kinds);
    EXPECT_EQ(str(text), str(golden("kinds.seh")));
    EXPECT_FALSE(text.contains("SelectAll")); // default options write no line
    // Reads each golden file and writes it again: the text has to come back byte for byte.
    for (const char *name : {"options.seh", "kinds.seh"}) {
        const auto read = ComponentFromText(golden(name));
        EXPECT_EQ(str(ManagerToText(*read)), str(golden(name))) << name;
    }
    const auto read = ComponentFromText(text);
    // Equal text alone would not reveal a value that is lost in writing, so the properties
    // themselves are compared as well.
    EXPECT_EQ(describe(*read), describe(kinds));
    // The text has no SelectAll line, so reading has to leave the default, true. The options file
    // below covers the opposite case, with values that differ from the defaults.
    EXPECT_TRUE(read->GetSelectAll());
    const auto readOptions = ComponentFromText(golden("options.seh"));
    EXPECT_FALSE(readOptions->GetSelectAll());
    EXPECT_FALSE(readOptions->GetRoomTypesOnly());
    EXPECT_TRUE(readOptions->GetInvertedSearch());
    EXPECT_EQ(static_cast<TSearchInterval *>(readOptions->Criteria().GetItem(0))->GetToValue(), "Line 1\r\nLine 2");
}

TEST_F(SearchProfile, OldFormsReadAsTheirValues)
{
    // Bounds written as numbers, no LevelTypes line, lines ending in a bare line feed.
    const QByteArray old = "object SearchManager: TSearchLevel\n"
                           "  object SearchParameter110: TSearchParameter11\n"
                           "    Added = True\n    FromValue = 2\n    ToValue = 3.5\n    Between = True\n  end\n"
                           "  object SearchLevelType1: TSearchLevelType\n    Added = True\n  end\n"
                           "end\n";
    const auto read = ComponentFromText(old);
    // Stops the test on a wrong count, because the items at index 0 and 1 are used unchecked
    // below.
    ASSERT_EQ(read->Criteria().Count(), 2);
    const auto *parameter = static_cast<TSearchInterval *>(read->Criteria().GetItem(0));
    // The unquoted numbers 2 and 3.5 arrive as strings; joining them with a bar checks both bounds
    // at once.
    EXPECT_EQ(parameter->GetFromValue() + u'|' + parameter->GetToValue(), "2|3.5");
    // A missing LevelTypes line reads as the empty set and is not an error.
    EXPECT_TRUE(static_cast<TSearchLevelType *>(read->Criteria().GetItem(1))->GetLevelTypes().Empty());
    EXPECT_EQ(read->Criteria().GetItem(1)->GetComponentName(), "SearchLevelType1"); // names as written
}

TEST_F(SearchProfile, AProfileNamesClassesSoAnotherTranslationLoadsTheSameCriteria)
{
    TSearchLevel kinds;
    QByteArray text;
    {
        // The criteria are both created and written under this translator, so a display name that
        // slipped into the text would carry the mark EN: and fail to load as the same criterion
        // under the second one.
        TMarkingTranslator english(QStringLiteral("EN:"));
        QCoreApplication::installTranslator(&english);
        fillKinds(kinds);
        text = ManagerToText(kinds);
        QCoreApplication::removeTranslator(&english);
    }
    TMarkingTranslator german(QStringLiteral("DE:"));
    QCoreApplication::installTranslator(&german);
    const auto read = ComponentFromText(text);
    // describe leaves out read-only properties, so the texts that differ between the two
    // translations do not disturb the comparison.
    EXPECT_EQ(describe(*read), describe(kinds));
    // The display name is taken from the translation in force now, not from the one used when the
    // profile was written.
    EXPECT_TRUE(read->Criteria().GetItem(0)->GetDisplayName().startsWith("DE:"));
    QCoreApplication::removeTranslator(&german);
}

TEST_F(SearchProfile, ARefusedProfileKeepsTheCurrentSearchForTheDomain)
{
    TSearchSession session;
    ASSERT_TRUE(session.LoadFromText(golden("options.seh")));
    // Kept as an address: if a refused load replaced the manager or its list, the pointer
    // comparison below would show it.
    TSearchList *before = &session.Manager().Criteria();
    // The domain's three events, bound as the main window binds them, reach the session's manager.
    TPDInterface &pd = *TPDList::GetInstance();
    // The handlers capture the session by reference, while the interface object is shared and
    // outlives this test. Declared after the session, this guard runs before the session is
    // destroyed, also when an ASSERT leaves the test early.
    const auto unbind = OnScopeExit([&pd] {
        pd.OnSearchMatchEvent = {};
        pd.OnSearchFilterAsTextSingleLineEvent = {};
    });
    // The handlers go through the session on every call instead of holding a manager, so they
    // follow whatever manager a load installs.
    pd.OnSearchMatchEvent = [&session](TObject *Obj) { return session.SearchMatches(Obj); };
    pd.OnSearchFilterAsTextSingleLineEvent = [&session](QString &Text) { session.SearchFilterText(Text, false); };
    TLevel *hall = stored(storedCustomer(), TLevelType::ltRoom);
    hall->SetText(QStringLiteral("Hall"));
    const QString filter = pd.SearchFilterAsTextSingleLine();

    // Besides wrong classes, the list has a text cut off after 60 bytes, one that exceeds
    // MaxProfileSize because the header and end line come on top of that many spaces, and one with
    // criteria nested five deep.
    const QByteArray refused[] = {
        golden("options.seh").replace("TSearchText", "TSearchManager"), // a registered class, not a kind
        golden("options.seh").replace("TSearchText", "TNoSuchClass"),
        golden("options.seh").replace("TSearchLevel", "TSearchText"),
        golden("options.seh").left(60),
        "object SearchManager: TSearchLevel\r\n" + QByteArray(MaxProfileSize, ' ') + "end\r\n",
        "object SearchManager: TSearchLevel\r\n  object A: TSearchText\r\n    object B: TSearchText\r\n"
        "      object C: TSearchText\r\n        object D: TSearchText\r\n          object E: TSearchText\r\n"
        "end\r\nend\r\nend\r\nend\r\nend\r\nend\r\n",
    };
    for (const QByteArray &text : refused) {
        // The parser throws for each text, while the session turns the same failure into false.
        // Both are checked, since callers of the session rely on getting no exception.
        EXPECT_THROW(ComponentFromText(text), EReadError) << text.left(80).constData();
        EXPECT_FALSE(session.LoadFromText(text));
        EXPECT_EQ(&session.Manager().Criteria(), before);
        EXPECT_EQ(pd.SearchFilterAsTextSingleLine(), filter);
        EXPECT_EQ(pd.SearchMatch(hall), session.Manager().Criteria().FilterMatch(hall));
    }
    EXPECT_FALSE(session.LoadFromFile(QStringLiteral("/nonexistent/profile.seh")));
    EXPECT_EQ(&session.Manager().Criteria(), before);
}

TEST_F(SearchProfile, ALoadedProfileKeepsItsCandidatesAndSavesTheSameText)
{
    TSearchSession session;
    // The candidates are not part of the profile text. They are set before the load to show that
    // the session carries them over to the loaded search.
    session.Manager().Candidates().SetOIDs({5, 6, 7});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.seh"));
    ASSERT_TRUE(session.LoadFromText(golden("options.seh")));
    EXPECT_EQ(session.Manager().Candidates().OIDs(), (std::vector<std::int32_t>{5, 6, 7}));
    for (int round = 0; round < 2; ++round) { // ;A;B; saved twice stays ;A;B;
        ASSERT_TRUE(session.SaveToFile(file));
        ASSERT_TRUE(session.LoadFromFile(file));
    }
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // The IDs were set as A;B and are written with a separator at both ends. Adding separators
    // again on each save would make the text differ from the golden file after the second round.
    EXPECT_EQ(str(text), str(golden("options.seh")));
    EXPECT_TRUE(text.contains("ObjectIDs = ';A;B;'\r\n"));
}

TEST_F(SearchProfile, QuickSlotsGoThroughTheCollector)
{
    QTemporaryDir root;
    // Has to be in place before GetCollector, so that the collector keeps its user settings in the
    // temporary directory.
    TEnvironmentGuard hive{"KALVORA_REGISTRY_USER", QFile::encodeName(root.filePath(QStringLiteral("user.json")))};
    ICollector &collector = *TCollectorFactory::GetCollector();
    TSearchSession session;
    EXPECT_FALSE(session.LoadFromQuickRef(collector, 2)); // an empty slot loads nothing
    ASSERT_TRUE(session.LoadFromText(golden("kinds.seh")));
    session.SaveToQuickRef(collector, 2);
    EXPECT_TRUE(collector.QuickSearchExists(2));
    // Slot 3 stays empty, which shows that the slot number is respected.
    EXPECT_FALSE(collector.QuickSearchExists(3));
    // A second session loads the slot, so the criteria can come from nowhere but the collector.
    TSearchSession other;
    ASSERT_TRUE(other.LoadFromQuickRef(collector, 2));
    EXPECT_EQ(str(ManagerToText(other.Manager())), str(golden("kinds.seh")));
    // The collector is shared through its factory; freeing it here, while the temporary directory
    // still exists, keeps it from being handed to a later test.
    TCollectorFactory::FreeCollector();
}

} // namespace
} // namespace kv::test
