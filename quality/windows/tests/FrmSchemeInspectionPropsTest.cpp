// Editable room properties dialog: the text read and written back, the tab count, choosing
// properties by double-click, the read-only mark, the hint, the profile menu, renaming a tab
// through the input-query port, and the scheme page opening the dialog.
#include "quality/windows/FrmSchemeInspectionProps.h"
#include "quality/windows/tests/SchemePageFixture.h"

#include "app/components/values/CategoryButtons.h"
#include "persistence/collector/Collector.h"

#include <QComboBox>
#include <QTimer>

namespace kv::test {
namespace {

// Every caption and key in the stored text stands between these quotes.
const QString Q = QStringLiteral("\"");
// Builds one stored line: caption Floors with the key DepartmentC gives Tab =
// "Floors";"DepartmentC". Keys go in unchanged, so a caller marks a read-only property by passing
// it in square brackets, as "[DepartmentB]".
QString tabLine(const QString &Caption, const QStringList &Keys)
{
    QString line = QStringLiteral("Tab = ") + Q + Caption + Q;
    for (const QString &key : Keys)
        line += QLatin1Char(';') + Q + key + Q;
    return line;
}

// Fixture that owns one shown dialog and drives it with real mouse events on its two lists, tabs()
// for the assigned properties and available() for the rest. Questions and messages go to scripted
// ports, so no real modal box can stop a test.
class PropsDialog : public TQualityWindowFixture {
protected:
    PropsDialog()
    {
        // Both ports are in place before the dialog exists, so whatever it asks from its
        // construction on reaches the scripts.
        SetInputQueryPort(&queries);
        SetPromptPort(&prompts);
        dialog = std::make_unique<quality::TFormSchemeInspectionProps>();
        dialog->show();
        // Clicks need a window that is on screen with its layout done. ASSERT macros cannot be
        // used in a constructor, so a failure is only recorded here and the test body still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    ~PropsDialog() override
    {
        // A menu left open by a failed test is closed first, since an open popup takes the mouse
        // input meant for other widgets.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        // The dialog goes before the ports are cleared, so it has them for its whole life.
        // Clearing them is needed because they point at members that end with this fixture.
        dialog.reset();
        SetInputQueryPort(nullptr);
        SetPromptPort(nullptr);
    }
    components::TCategoryButtons &tabs() const { return *dialog->cbTabFields; }
    components::TCategoryButtons &available() const { return *dialog->cbDataFields; }
    QStringList tabCaptions() const
    {
        QStringList captions;
        for (int t = 0; t < tabs().CategoryCount(); ++t)
            captions << tabs().CategoryCaption(t);
        return captions;
    }
    // Point is in viewport coordinates, which is what ButtonRect and HeaderRect are used for here,
    // so their results are passed on without mapping.
    static void press(components::TCategoryButtons &List, QPoint Point, Qt::MouseButton Button = Qt::LeftButton)
    {
        QTest::mouseClick(List.viewport(), Button, {}, Point);
    }
    // Points at the button and presses twice, as a double-click.
    static void doubleClick(components::TCategoryButtons &List, components::TButtonPlace Place)
    {
        // Scrolling comes before the rectangle is read, because it can move the button within the
        // viewport.
        List.ScrollIntoView(Place);
        const QPoint at = List.ButtonRect(Place).center();
        QTest::mouseMove(List.viewport(), at);
        // Two plain clicks at one point with no wait between them. The same pair with a 300 ms
        // wait is expected to count as two single presses.
        press(List, at);
        press(List, at);
    }
    // Clicks the entry of the open popup menu.
    static bool chooseFromPopup(const QString &Caption)
    {
        // The menu must already be open when the click that asked for it returns. A menu run by a
        // blocking exec() would hold that click and this code would not be reached.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        for (QAction *action : menu->actions())
            if (action->text() == Caption) {
                // The entry is clicked at its place in the menu instead of being triggered, so the
                // menu closes and reports the choice as it does for a user.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return true;
            }
        // Without a matching entry the menu is closed, so that it does not swallow the clicks that
        // follow.
        menu->close();
        return false;
    }
    // Opens the profile menu, reads its entries and closes it without a choice, so the dialog's
    // tabs stay as they are. The list is empty if no menu came up.
    QStringList offeredProfiles()
    {
        QTest::mouseClick(dialog->btFromProfile, Qt::LeftButton);
        QStringList captions;
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                captions << action->text();
            menu->close();
        }
        return captions;
    }

    // The scripts are declared before the dialog, so they are also destroyed after it.
    TScriptedInputQuery queries;
    TScriptedPrompt prompts;
    std::unique_ptr<quality::TFormSchemeInspectionProps> dialog;
};

TEST_F(PropsDialog, TheTextReadsBackAsWrittenAndFewerTabsKeepEveryProperty)
{
    const QStringList text{QStringLiteral("Name = ") + Q + QStringLiteral("Doors") + Q,
                           tabLine(QStringLiteral("TAB 1"), {"DepartmentA", "[DepartmentB]"}),
                           tabLine(QStringLiteral("Floors"), {"DepartmentC"}),
                           tabLine(QStringLiteral("Last"), {"DepartmentD", "[DepartmentE]"})};
    dialog->LoadList(text);
    EXPECT_EQ(dialog->Result(), text.mid(1)) << "the name line is never written";
    EXPECT_EQ(dialog->cbTabSelect->currentText(), "3 Tabs");
    // Image 0 marks a property whose key was read in brackets, and -1 means no image. The brackets
    // become this mark on loading and are written again by Result().
    EXPECT_EQ(tabs().Button({0, 1}).ImageIndex, 0) << "read-only: the lock";
    EXPECT_EQ(tabs().Button({0, 0}).ImageIndex, -1);
    EXPECT_FALSE(tabs().Button({0, 0}).Caption.isEmpty());
    // Assigned properties are not offered.
    EXPECT_FALSE(available().FindCaption(tabs().Button({1, 0}).Caption).IsValid());

    // The user lowers the count to one tab.
    dialog->cbTabSelect->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // signal is sent by hand.
    emit dialog->cbTabSelect->activated(0);
    // The properties of the dropped tabs are added to the last tab kept, in tab order and with
    // their marks: A, [B] from the first, C from the second, then D, [E] from the third.
    EXPECT_EQ(dialog->Result(),
              QStringList({tabLine(QStringLiteral("TAB 1"), {"DepartmentA", "[DepartmentB]", "DepartmentC", "DepartmentD",
                                                             "[DepartmentE]"})}));
    // Up to two again: a new empty tab after it.
    emit dialog->cbTabSelect->activated(1);
    // The box was not moved this time, so the new count comes from the signal's argument: index 1
    // means two tabs. The added tab is named after its position, TAB 2.
    EXPECT_EQ(tabCaptions(), QStringList({"TAB 1", "TAB 2"}));
    EXPECT_EQ(dialog->CurrentTab(), 1);
}

TEST_F(PropsDialog, OddTextsGiveOneEmptyTabAndUnknownKeysAnEmptyOne)
{
    // Loading leaves at least one tab, so a text without a tab line ends as an empty TAB 1 instead
    // of an empty result.
    const QStringList empty{tabLine(QStringLiteral("TAB 1"), {})};
    for (const QStringList &text : {QStringList(), QStringList({QStringLiteral("Name = \"Only a name\"")}),
                                    // Entries before the first tab line have no tab: ignored.
                                    QStringList({QStringLiteral(";\"DepartmentA\""), tabLine(QStringLiteral("TAB 1"), {})})}) {
        dialog->LoadList(text);
        EXPECT_EQ(dialog->Result(), empty) << text.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dialog->AssignedCount(), 0);
    }
    dialog->LoadList({tabLine(QStringLiteral("T"), {"NoSuchKey", "DepartmentA"})});
    // The unknown key keeps its position but is written back as an empty key, so DepartmentA stays
    // second.
    EXPECT_EQ(dialog->Result(), QStringList({tabLine(QStringLiteral("T"), {"", "DepartmentA"})}));
}

TEST_F(PropsDialog, DoubleClicksMoveAPropertyToTheCurrentTabAndBack)
{
    dialog->LoadList({tabLine(QStringLiteral("TAB 1"), {}), tabLine(QStringLiteral("TAB 2"), {})});
    // Counted while nothing is assigned, so this is the full number of properties.
    const int offered = available().ButtonCount(0);
    const QString first = available().Button({0, 0}).Caption;
    // No tab chosen yet: the last one takes it.
    doubleClick(available(), {0, 0});
    EXPECT_EQ(tabs().ButtonCount(1), 1);
    EXPECT_EQ(tabs().Button({1, 0}).Caption, first);
    EXPECT_EQ(available().ButtonCount(0), offered - 1);
    // A press on the first tab makes it current.
    press(tabs(), tabs().HeaderRect(0).center());
    QTest::qWait(250);
    doubleClick(available(), {0, 0});
    EXPECT_EQ(tabs().ButtonCount(0), 1);
    // Back to the top of the available list, its tab current.
    doubleClick(tabs(), {1, 0});
    EXPECT_EQ(available().Button({0, 0}).Caption, first);
    EXPECT_EQ(tabs().ButtonCount(1), 0);
    EXPECT_EQ(dialog->CurrentTab(), 1);
    // Two presses further apart are no double-click.
    const QPoint at = available().ButtonRect({0, 0}).center();
    QTest::mouseMove(available().viewport(), at);
    press(available(), at);
    // Longer than the double-click time, so the second press starts afresh and nothing moves. The
    // one property still assigned is the one on the first tab.
    QTest::qWait(300);
    press(available(), at);
    EXPECT_EQ(dialog->AssignedCount(), 1);
}

TEST_F(PropsDialog, ADragIntoATabMakesItCurrentAndADragBackOffersThePropertyAgain)
{
    dialog->LoadList({tabLine(QStringLiteral("TAB 1"), {"DepartmentA"}), tabLine(QStringLiteral("TAB 2"), {})});
    const QString moved = available().Button({0, 1}).Caption;
    // Start is in the coordinates of the source list and End in those of the target, which may be
    // the same list.
    const auto drag = [](components::TCategoryButtons &From, QPoint Start, components::TCategoryButtons &To, QPoint End) {
        QTest::mouseMove(From.viewport(), Start);
        QTest::mousePress(From.viewport(), Qt::LeftButton, {}, Start);
        // The 12 pixels moved with the button down turn the press into a drag. Qt's default start
        // distance is 10.
        QTest::mouseMove(From.viewport(), Start + QPoint(0, 12));
        // The release goes straight to the target list with no moves in between, so the drop place
        // follows from End alone.
        QTest::mouseRelease(To.viewport(), Qt::LeftButton, {}, End);
    };
    // Onto the upper part of DepartmentA: before it, and the first tab becomes current.
    drag(available(), available().ButtonRect({0, 1}).center(), tabs(), tabs().ButtonRect({0, 0}).topLeft() + QPoint(30, 3));
    EXPECT_EQ(tabs().Button({0, 0}).Caption, moved);
    EXPECT_EQ(dialog->CurrentTab(), 0);
    EXPECT_FALSE(available().FindCaption(moved).IsValid());
    // Onto the second tab's header: its end.
    QTest::qWait(250);
    // The first tab now holds the dragged property and then DepartmentA, so index 1 is
    // DepartmentA. A drop on a header appends to that tab.
    drag(tabs(), tabs().ButtonRect({0, 1}).center(), tabs(), tabs().HeaderRect(1).center());
    EXPECT_EQ(tabs().ButtonCount(0), 1);
    EXPECT_EQ(tabs().ButtonCount(1), 1);
    EXPECT_EQ(dialog->CurrentTab(), 1);
    // Back into the available list, before its first button.
    QTest::qWait(250);
    // The caption is kept before the drag, because afterwards this place in the tab is empty.
    const QString back = tabs().Button({1, 0}).Caption;
    drag(tabs(), tabs().ButtonRect({1, 0}).center(), available(), available().ButtonRect({0, 0}).topLeft() + QPoint(30, 3));
    EXPECT_EQ(tabs().ButtonCount(1), 0);
    EXPECT_EQ(available().Button({0, 0}).Caption, back);
    EXPECT_EQ(dialog->AssignedCount(), 1);
}

TEST_F(PropsDialog, ARightClickTogglesReadOnlyAndTheHintComesOnceAfterTheSixth)
{
    dialog->LoadList({});
    // Each double-click takes the current top property, and the wait keeps its last press from
    // being paired with the first press of the next round.
    for (int i = 0; i < 5; ++i)
        doubleClick(available(), {0, 0}), QTest::qWait(250);
    ASSERT_EQ(dialog->AssignedCount(), 5);
    // The timer's handler is called directly, so the test does not depend on the interval. With
    // five properties assigned it says nothing; with six it shows the hint.
    dialog->Timer1Timer();
    EXPECT_TRUE(dialog->Balloon().LastText().isEmpty());
    doubleClick(available(), {0, 0});
    dialog->Timer1Timer();
    EXPECT_EQ(dialog->Balloon().LastText(), "Right-click on the properties to toggle the Read-Only mode on each property.");
    EXPECT_FALSE(dialog->Timer1->isActive()) << "shown once";

    // Only one tab exists, so all six properties are on it and index 2 is there.
    const QPoint at = tabs().ButtonRect({0, 2}).center();
    QTest::mouseMove(tabs().viewport(), at);
    press(tabs(), at, Qt::RightButton);
    ASSERT_TRUE(chooseFromPopup(QStringLiteral("Read Only")));
    EXPECT_EQ(tabs().Button({0, 2}).ImageIndex, 0);
    // Nothing was read-only before, so an opening bracket right after a separator and quote can
    // only come from this toggle.
    EXPECT_TRUE(dialog->Result()[0].contains(QStringLiteral(";\"[")));
    QTest::mouseMove(tabs().viewport(), at);
    press(tabs(), at, Qt::RightButton);
    ASSERT_TRUE(chooseFromPopup(QStringLiteral("Read Only")));
    EXPECT_EQ(tabs().Button({0, 2}).ImageIndex, -1);
}

TEST_F(PropsDialog, TheTabNameQuestionRefusesQuotesAndKeepsTheCaptionOnAnEmptyAnswer)
{
    dialog->LoadList({});
    // One answer is used for each right-click. A quote or a semicolon is refused because both are
    // separators in the stored tab line; an empty answer and no answer at all leave the caption as
    // it is without a message.
    queries.Answers = {QStringLiteral("Floors \"x\""), QStringLiteral("a;b"), QString(), std::nullopt, QStringLiteral("Floors")};
    for (int i = 0; i < 4; ++i)
        press(tabs(), tabs().HeaderRect(0).center(), Qt::RightButton);
    EXPECT_EQ(tabCaptions(), QStringList({"TAB 1"}));
    EXPECT_EQ(prompts.Shown.size(), 2) << "the two refusals are told";
    press(tabs(), tabs().HeaderRect(0).center(), Qt::RightButton);
    EXPECT_EQ(tabCaptions(), QStringList({"Floors"}));
    // Five clicks made five questions, so a refused name ends its question and is not asked again
    // within the same click.
    ASSERT_EQ(queries.Asked.size(), 5);
    EXPECT_EQ(queries.Asked[0].Caption, "Tab Name");
    EXPECT_EQ(queries.Asked[0].Prompt, "Please enter the tab name");
    EXPECT_EQ(queries.Asked[0].Value, "TAB 1");
    EXPECT_EQ(dialog->Result(), QStringList({tabLine(QStringLiteral("Floors"), {})}));
}

TEST_F(PropsDialog, TheProfileMenuLoadsStoredSelectionsBlankAndLastSettings)
{
    ICollector *collector = TCollectorFactory::GetCollector();
    // The profile has two name lines and the menu shows the later one, so slot 3 is listed as "3:
    // Doors".
    collector->SetInspectionPropertySelectionList(
        3, {QStringLiteral("Name = \"Old\""), QStringLiteral("Name = \"Doors\""), tabLine(QStringLiteral("D"), {"DepartmentB"})});
    dialog->LoadList({tabLine(QStringLiteral("X"), {"DepartmentA"})});
    EXPECT_EQ(offeredProfiles(), QStringList({"[Blank]", "3: Doors"}));
    dialog->SetOfferLastSettings(true);
    EXPECT_EQ(offeredProfiles(), QStringList({"[Blank]", "[Last Settings]", "3: Doors"}));

    QTest::mouseClick(dialog->btFromProfile, Qt::LeftButton);
    ASSERT_TRUE(chooseFromPopup(QStringLiteral("3: Doors")));
    // A chosen profile replaces what was there: tab X with DepartmentA is gone, and the profile's
    // name is left out of the result.
    EXPECT_EQ(dialog->Result(), QStringList({tabLine(QStringLiteral("D"), {"DepartmentB"})}));
    // Exactly one property is assigned at this point, so the offered ones plus one make the total.
    const int all = available().ButtonCount(0) + 1;
    for (const QString &entry : {QStringLiteral("[Blank]"), QStringLiteral("[Last Settings]")}) {
        QTest::mouseClick(dialog->btFromProfile, Qt::LeftButton);
        ASSERT_TRUE(chooseFromPopup(entry));
        EXPECT_EQ(dialog->Result(), QStringList({tabLine(QStringLiteral("TAB 1"), {})})) << entry.toStdString();
        EXPECT_EQ(available().ButtonCount(0), all);
    }
}

// Here the scheme page opens the dialog itself, so the test has no dialog member and must find the
// window while it is open.
class SchemePageProps : public TSchemePageFixture {};

TEST_F(SchemePageProps, AssignEditOpensTheDialogWithTheSchemesListAndOKTakesItsResult)
{
    const QStringList stored{tabLine(QStringLiteral("TAB 1"), {"DepartmentA"})};
    // The scheme keeps the list as one string with each line ended by CR LF, the last one too,
    // while the dialog works on a list of lines.
    s2->SetEditableProps(stored.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    page->SetObject(s2);
    quality::InstallSchemeInspectionPropsDialog();
    QStringList shown;
    // Queued before the choice because the dialog is modal: choose() does not return until it
    // closes, so this code runs from the dialog's own event loop. Capturing locals by reference
    // holds for the same reason.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<quality::TFormSchemeInspectionProps *>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only the lambda. The test then goes on with an empty list in
        // shown, and the comparison with the stored lines fails as well.
        ASSERT_NE(dialog, nullptr);
        shown = dialog->Result();
        QTest::mouseMove(dialog->cbDataFields->viewport(), dialog->cbDataFields->ButtonRect({0, 0}).center());
        QTest::mouseClick(dialog->cbDataFields->viewport(), Qt::LeftButton, {}, dialog->cbDataFields->ButtonRect({0, 0}).center());
        QTest::mouseClick(dialog->cbDataFields->viewport(), Qt::LeftButton, {}, dialog->cbDataFields->ButtonRect({0, 0}).center());
        // Closing the dialog lets the blocked choose() return.
        QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(choose(page->PropertyEditabilitySel, QStringLiteral("[Assign/Edit Properties...]")));
    EXPECT_EQ(shown, stored);
    ASSERT_EQ(page->EditableProperties().size(), 1);
    // The new property went to the end of the only tab, after DepartmentA, so the stored line is a
    // prefix of the new one.
    EXPECT_TRUE(page->EditableProperties()[0].startsWith(stored[0] + QStringLiteral(";\"")));
    // Clicked only while unchecked, so the type ends up checked either way.
    if (!typeChecked(1))
        clickType(1);
    ok();
    EXPECT_TRUE(s2->GetEditableProps().endsWith(QStringLiteral("\r\n")));
    // Each key starts with a semicolon and a quote, so the two matches are DepartmentA and the
    // property added in the dialog.
    EXPECT_EQ(s2->GetEditableProps().count(QStringLiteral(";\"")), 2);
}

} // namespace
} // namespace kv::test
