// The property profile editor over the collector's stored profiles: a stored profile reopened and
// saved line for line, an unknown property name kept, fewer tabs keeping the button order, the
// first opening, the tab-name question through the input-query port, and the stored form alone.
#include "quality/windows/FrmSelectHBTInspectionProps.h"
#include "quality/windows/PropertySelectionList.h"
#include "quality/windows/tests/QualityWindowFixture.h"

#include "app/components/values/CategoryButtons.h"
#include "persistence/collector/Collector.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace kv::test {
namespace {

using quality::TFormSelectHBTInspectionProps;

// Fixture for the profile editor. Unlike the window, the stored profiles live in the collector, so
// a test first puts there what it needs, then calls open(), and afterwards compares the widgets
// with what the collector holds.
class ProfileEditor : public TQualityWindowFixture {
protected:
    // No window is made here, so a test can still fill the collector before the editor reads it.
    ProfileEditor() { SetInputQueryPort(&queries); }
    ~ProfileEditor() override
    {
        // The editor goes first, while the port it may ask is still set. The port points at a
        // member, so it must be cleared before the fixture ends.
        editor.reset();
        SetInputQueryPort(nullptr);
    }
    // Must be called before any helper that reads the editor, since the pointer is null until
    // then. A second call replaces the window.
    TFormSelectHBTInspectionProps &open()
    {
        editor = std::make_unique<TFormSelectHBTInspectionProps>();
        editor->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        return *editor;
    }
    components::TCategoryButtons &tabs() const { return *editor->cbTabFields; }
    components::TCategoryButtons &available() const { return *editor->cbDataFields; }
    QStringList captionsOf(int Tab) const
    {
        QStringList captions;
        for (int i = 0; i < tabs().ButtonCount(Tab); ++i)
            captions << tabs().Button({Tab, i}).Caption;
        return captions;
    }
    // The property names of the first N catalogue properties, in the catalogue's order.
    QStringList catalogue(int N)
    {
        // The names come from an editor that is built but not shown. Call this before storing a
        // profile that the editor would open with, because placed properties are missing from its
        // list.
        TFormSelectHBTInspectionProps probe;
        QStringList names;
        // Stops at the end of the list, so fewer than N names can come back, and the caller checks
        // the size.
        for (int i = 0; i < N && i < probe.cbDataFields->ButtonCount(0); ++i)
            names << probe.cbDataFields->Button({0, i}).Key;
        return names;
    }
    ICollector &collector() const { return *TCollectorFactory::GetCollector(); }

    TScriptedInputQuery queries;
    std::unique_ptr<TFormSelectHBTInspectionProps> editor;
};

TEST_F(ProfileEditor, AStoredProfileReopensAndSavesLineForLine)
{
    const QStringList names = catalogue(3);
    ASSERT_EQ(names.size(), 3);
    // The first name is read-only, the second is editable, and the third is left out so that it
    // must head the available list.
    const QStringList stored{QStringLiteral("Name = \"P3\""),
                             QStringLiteral("Tab = \"Floors\";\"[%1]\";\"%2\"").arg(names[0], names[1]),
                             QStringLiteral("Tab = \"Doors\";\"NoSuchProperty\"")};
    collector().SetInspectionPropertySelectionList(3, stored);
    collector().SetInspectionPropertyPage(3);
    open();
    // Pages count from 1 and the buttons from 0, so page 3 checks the button at index 2.
    EXPECT_TRUE(editor->SpeedButtons[2]->isChecked());
    EXPECT_EQ(editor->edName->text(), QStringLiteral("P3"));
    ASSERT_EQ(tabs().CategoryCount(), 2);
    EXPECT_EQ(tabs().CategoryCaption(0), QStringLiteral("Floors"));
    EXPECT_EQ(tabs().Button({0, 0}).ImageIndex, 0) << "read-only";
    EXPECT_EQ(tabs().Button({0, 1}).ImageIndex, -1);
    EXPECT_FALSE(tabs().Button({0, 0}).Caption.isEmpty());
    EXPECT_EQ(tabs().Button({1, 0}).Caption, QStringLiteral("NoSuchProperty")) << "an unknown name shows as itself";
    EXPECT_EQ(editor->cbTabSelect->currentText(), QStringLiteral("2 Tabs"));
    // What is placed is not offered again.
    for (int i = 0; i < available().ButtonCount(0); ++i)
        EXPECT_TRUE(available().Button({0, i}).Key != names[0] && available().Button({0, i}).Key != names[1]);
    EXPECT_EQ(available().Button({0, 0}).Key, names[2]);

    // Saved by a click into the list, and at closing with the page.
    QTest::mouseClick(available().viewport(), Qt::LeftButton, {}, QPoint(5, available().viewport()->height() - 3));
    EXPECT_EQ(collector().GetInspectionPropertySelectionList(3), stored);
    // The button at index 4 opens profile 5. Nothing is stored for it, so it gets a name made from
    // its number.
    QTest::mouseClick(editor->SpeedButtons[4], Qt::LeftButton);
    EXPECT_EQ(editor->CurrentProfile(), 5);
    EXPECT_EQ(editor->edName->text(), QStringLiteral("Profile 5"));
    editor->close();
    EXPECT_EQ(collector().GetInspectionPropertyPage(), 5);
    // Going to another profile and closing the window left profile 3 as it was.
    EXPECT_EQ(collector().GetInspectionPropertySelectionList(3), stored);
    EXPECT_FALSE(collector().InspectionPropertySelectionExists(5)) << "nothing placed, nothing saved";
}

TEST_F(ProfileEditor, FirstOpeningAndFewerTabsKeepingTheButtonOrder)
{
    open();
    EXPECT_TRUE(editor->SpeedButtons[0]->isChecked());
    EXPECT_EQ(editor->edName->text(), QStringLiteral("Profile 1"));
    ASSERT_EQ(tabs().CategoryCount(), 1);
    EXPECT_EQ(tabs().CategoryCaption(0), QStringLiteral("TAB 1"));
    const int all = available().ButtonCount(0);
    EXPECT_GT(all, 3);

    editor->cbTabSelect->setCurrentIndex(2);
    emit editor->cbTabSelect->activated(2);
    ASSERT_EQ(tabs().CategoryCount(), 3);
    EXPECT_EQ(tabs().CategoryCaption(2), QStringLiteral("TAB 3"));
    // Places six properties, two on each tab. Every step takes the button now at the top of the
    // available list and inserts it at the tab's current count, which is its end.
    for (int tab = 0; tab < 3; ++tab)
        for (int n = 0; n < 2; ++n)
            available().MoveButton({0, 0}, tabs(), tab, tabs().ButtonCount(tab));
    // Read before the count changes: the tabs laid end to end are the order the single tab must
    // have.
    const QStringList order = captionsOf(0) + captionsOf(1) + captionsOf(2);
    editor->cbTabSelect->setCurrentIndex(0);
    emit editor->cbTabSelect->activated(0);
    ASSERT_EQ(tabs().CategoryCount(), 1);
    EXPECT_EQ(captionsOf(0), order);
    // The collector already has the result, with no click into a list and no closing in between.
    const QStringList saved = collector().GetInspectionPropertySelectionList(1);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0], QStringLiteral("Name = \"Profile 1\""));
    EXPECT_EQ(quality::ReadPropertySelection(saved).Tabs.at(0).Properties.size(), 6u);
}

TEST_F(ProfileEditor, TheTabNameQuestionKeepsTheCaptionOnAnEmptyAnswer)
{
    open();
    // An empty answer and no answer at all both leave TAB 1, and only the third renames it. None
    // of them is refused, so no prompt port is needed.
    queries.Answers = {QString(), std::nullopt, QStringLiteral("Floors")};
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(tabs().viewport(), Qt::RightButton, {}, tabs().HeaderRect(0).center());
    EXPECT_EQ(tabs().CategoryCaption(0), QStringLiteral("TAB 1"));
    QTest::mouseClick(tabs().viewport(), Qt::RightButton, {}, tabs().HeaderRect(0).center());
    EXPECT_EQ(tabs().CategoryCaption(0), QStringLiteral("Floors"));
    ASSERT_EQ(queries.Asked.size(), 3);
    EXPECT_EQ(queries.Asked[0].Caption, QStringLiteral("Tab Name"));
    EXPECT_EQ(queries.Asked[0].Prompt, QStringLiteral("Please enter the tab name"));
    EXPECT_EQ(queries.Asked[0].Value, QStringLiteral("TAB 1"));
}

// Checks the two conversion functions alone, without a window or a collector.
TEST(PropertySelectionList, ReadsAndWritesTheStoredForm)
{
    using quality::TPropertySelection;
    // Written differs from Lines where reading filled something in: text without a name line gets
    // Name = "", and the unclosed name "Cut is written with its closing quote. In Expected, the
    // brackets of "[A]" have become the flag true and the bare name A.
    struct TCase {
        QStringList Lines;
        TPropertySelection Expected;
        QStringList Written;
    };
    const TCase cases[] = {
        {{"Name = \"P3\"", "Tab = \"Floors\";\"[A]\";\"B\""},
         {"P3", {{"Floors", {{"A", true}, {"B", false}}}}},
         {"Name = \"P3\"", "Tab = \"Floors\";\"[A]\";\"B\""}},
        {{"Name = \"Only\""}, {"Only", {}}, {"Name = \"Only\""}},
        {{"Tab = \"T\";\"X\""}, {"", {{"T", {{"X", false}}}}}, {"Name = \"\"", "Tab = \"T\";\"X\""}},
        {{"Name = \"Cut"}, {"Cut", {}}, {"Name = \"Cut\""}},
        {{}, {"", {}}, {"Name = \"\""}},
        // A name holding the tab mark makes no tab; a caption holding the name mark stays a tab.
        {{"Name = \"Tab = x\"", "Tab = \"Name = y\""}, {"Tab = x", {{"Name = y", {}}}},
         {"Name = \"Tab = x\"", "Tab = \"Name = y\""}},
    };
    for (const TCase &c : cases) {
        // Adds the row's text to a failure message, since all the rows share the same two checks.
        SCOPED_TRACE(c.Lines.join(QLatin1Char('|')).toStdString());
        const TPropertySelection read = quality::ReadPropertySelection(c.Lines);
        EXPECT_EQ(read, c.Expected);
        // Writes what was just read, so each row follows the whole way from text to selection and
        // back.
        EXPECT_EQ(quality::WritePropertySelection(read), c.Written);
    }
}

} // namespace
} // namespace kv::test
