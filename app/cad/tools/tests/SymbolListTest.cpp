// The symbols page over a generated library in a temporary program folder: two categories with
// small GIF pictures, searched, clicked and sized through the page's own controls.

#include "app/cad/tools/FraSymbolList.h"

#include "app/cad/tools/FraCategoryButtons.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/registry/Registry.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <optional>

// Runs the symbols page on files that are written anew for each test: a category file, pictures,
// previews and a registry file. One helper builds and shows the page on that folder; others find a
// panel by its category number, click headers and buttons, and tell from the panel heights which
// one is open. As the registry file lies in the test's own folder, settings can pass from one page
// to the next within a test but not to another test. The printer in front shows a QString as
// quoted text when a comparison fails; it is in the global namespace, where lookup by the argument
// type finds it.
inline void PrintTo(const QString &Text, std::ostream *Out) { *Out << '"' << Text.toStdString() << '"'; }

namespace kv::test {
namespace {

const QByteArray TinyGif = QByteArray::fromHex("47494638396101000100800000ffffff0000002c00000000010001000002024401003b");

class SymbolList : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        RegisterUserList();
        // Must be set before a page is made, since the page takes its size and positioning from
        // the registry.
        qputenv("KALVORA_REGISTRY_USER", root.filePath(QStringLiteral("registry.json")).toUtf8());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Symbols/Previews")));
        // The numbers tie the sections together: "01-01-0002_Mop.gif" belongs to category 01 and
        // group 01-01, has the ID 01-01-0002 and the caption "Mop".
        write("Symbols/ZVR Standard Symbols 2010 - English.ini",
              "[Symbol Categories]\r\n01=Floors\r\n02=Walls\r\n"
              "[Symbol Groups]\r\n01-01=Cleaning\r\n01-02=Marks\r\n02-01=Paint\r\n"
              "[Symbol Names 01]\r\n01-01-0001_Broom.gif=Broom\r\n01-01-0002_Mop.gif=Mop\r\n01-02-0001_Arrow.gif=Arrow\r\n"
              "[Symbol Names 02]\r\n02-01-0001_Wallmop.gif=Wall mop\r\n02-01-0002_Brush.emf=Brush\r\n");
        // Brush is named in the category file but gets no picture here; its button is later
        // expected without an image.
        for (const char *name : {"01-01-0001_Broom", "01-01-0002_Mop", "01-02-0001_Arrow", "02-01-0001_Wallmop"}) {
            write(QStringLiteral("Symbols/%1.gif").arg(QLatin1String(name)), TinyGif);
            write(QStringLiteral("Symbols/Previews/%1.bmp").arg(QLatin1String(name)), TinyGif);
        }
    }
    void TearDown() override
    {
        // The page goes first, while the variable still points to the test's registry file, so
        // whatever it stores on closing ends up there.
        page.reset();
        qunsetenv("KALVORA_REGISTRY_USER");
    }
    void write(const QString &Name, const QByteArray &Data)
    {
        QFile file(root.filePath(Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Data);
    }
    TFrameSymbolList &open()
    {
        // emplace destroys a page that is still open, so a reference returned earlier is not valid
        // after a second call.
        page.emplace(nullptr, TLanguageIDType::ltEnglish, root.path());
        page->resize(230, 600);
        page->show();
        // Creates the panels, without which FindPanel has nothing to find.
        page->LoadCategories(false);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&*page));
        return *page;
    }
    TFrameCategoryButtons *panel(int Category) { return page->FindPanel(Category); }
    static void clickHeader(TFrameCategoryButtons *Panel) { QTest::mouseClick(Panel->Header(), Qt::LeftButton); }
    static void clickButton(TFrameCategoryButtons *Panel, const QString &Caption)
    {
        const components::TButtonPlace place = Panel->Buttons()->FindCaption(Caption);
        ASSERT_TRUE(place.IsValid()) << Caption.toStdString();
        // Scrolled first, because the click goes to a place in the viewport and would miss a
        // button that is out of view. The assertion above ends only this helper, not the test that
        // called it.
        Panel->Buttons()->ScrollIntoView(place);
        QTest::mouseClick(Panel->Buttons()->viewport(), Qt::LeftButton, {}, Panel->Buttons()->ButtonRect(place).center());
    }
    // The categories of the one open panel, each with its captions.
    QString expanded()
    {
        QStringList open;
        // A closed panel is as high as its header. Were two panels open at once, the result would
        // be "Floors,Walls" and the comparison would fail.
        for (TFrameCategoryButtons *p : page->Panels())
            if (p->height() > TFrameCategoryButtons::HeaderHeight)
                open << p->Header()->text();
        return open.join(u',');
    }
    int buttons(TFrameCategoryButtons *Panel, const QString &Group)
    {
        for (int c = 0; c < Panel->Buttons()->CategoryCount(); ++c)
            if (Panel->Buttons()->CategoryCaption(c) == Group)
                return Panel->Buttons()->ButtonCount(c);
        // Keeps a missing group apart from an empty one, which gives 0.
        return -1;
    }

    // Declared before the page, so the folder is removed only after the page is gone.
    QTemporaryDir root;
    std::optional<TFrameSymbolList> page;
};

TEST_F(SymbolList, PanelsLoadTheirButtonsWhenFirstOpened)
{
    TFrameSymbolList &p = open();
    // The two categories of the file and the panel of recent symbols, which has the category
    // number -1.
    ASSERT_EQ(p.Panels().size(), 3u);
    EXPECT_EQ(panel(-1)->Header()->text(), "[Recent used]");
    EXPECT_EQ(panel(1)->Header()->text(), "Floors");
    EXPECT_EQ(panel(1)->Buttons()->CategoryCount(), 0) << "not opened yet";
    EXPECT_EQ(p.LoadCategories(false), nullptr) << "once";
    clickHeader(panel(1));
    EXPECT_EQ(expanded(), "Floors");
    EXPECT_EQ(panel(1)->Buttons()->CategoryCount(), 2);
    EXPECT_EQ(panel(1)->Buttons()->CategoryCaption(0), "01-01  Cleaning");
    // The pair is group and button, both from zero: the second button of "Cleaning".
    EXPECT_EQ(panel(1)->Buttons()->Button({0, 1}).Caption, "Mop");
    EXPECT_EQ(panel(1)->Buttons()->Button({0, 1}).Hint, "Mop  [ID: 01-01-0002]");
    EXPECT_GE(panel(1)->Buttons()->Button({0, 1}).ImageIndex, 0);
    // The open panel takes all the height that the other headers leave.
    EXPECT_EQ(panel(1)->height(), p.GetFreeHeight(panel(1)));
    // One panel open at a time; its header again closes it.
    clickHeader(panel(2));
    EXPECT_EQ(expanded(), "Walls");
    EXPECT_EQ(panel(2)->Buttons()->Button({0, 1}).ImageIndex, -1) << "a metafile has no picture here";
    clickHeader(panel(2));
    EXPECT_EQ(expanded(), "");
}

TEST_F(SymbolList, SearchFindsTheHitsOfAllPanelsAndGoesRoundOnce)
{
    TFrameSymbolList &p = open();
    // Takes the focus away from the search field. The placeholder is real text in the edit, so the
    // page has to tell it apart from a search and clear it on focus.
    p.PanelFrameList->setFocus();
    EXPECT_EQ(p.edSearchField->text(), TFrameSymbolList::SearchPlaceholder());
    EXPECT_FALSE(p.acSearch->isEnabled()) << "the placeholder is no search text";
    p.edSearchField->setFocus();
    EXPECT_EQ(p.edSearchField->text(), "");
    // Typing alone already searches and opens the panel with the hit.
    QTest::keyClicks(p.edSearchField, QStringLiteral("mop"));
    EXPECT_EQ(expanded(), "Floors");
    EXPECT_EQ(p.CurrentSymbolCaption(), "Mop");
    EXPECT_EQ(p.CurrentSymbolID(), "01-01-0002");
    EXPECT_EQ(p.CurrentSymbolFile(), root.filePath(QStringLiteral("Symbols/01-01-0002_Mop.gif")));
    // Goes on after the current hit. "Wall mop" shows that the text may stand anywhere in the
    // caption, and the next click wraps round to the first panel.
    QTest::mouseClick(p.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(expanded(), "Walls");
    EXPECT_EQ(p.CurrentSymbolCaption(), "Wall mop");
    QTest::mouseClick(p.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(expanded(), "Floors");
    EXPECT_EQ(p.CurrentSymbolCaption(), "Mop");

    // A new text starts at the first panel again.
    QTest::mouseClick(p.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(p.CurrentSymbolCaption(), "Wall mop");
    // The current symbol is in the second panel, yet "Broom" in the first is found, in spite of
    // the capitals.
    EXPECT_TRUE(p.SearchNext(QStringLiteral("BRO")));
    EXPECT_EQ(p.CurrentSymbolCaption(), "Broom");

    // No hit anywhere: false after one pass round, the selection kept.
    EXPECT_FALSE(p.SearchNext(QStringLiteral("ladder")));
    EXPECT_EQ(p.CurrentSymbolCaption(), "Broom");
    EXPECT_EQ(expanded(), "Floors");
}

TEST_F(SymbolList, ClickedLibrarySymbolsJoinTheRecentGroupOnce)
{
    TFrameSymbolList &p = open();
    clickHeader(panel(1));
    clickButton(panel(1), QStringLiteral("Broom"));
    // The second click on the same symbol must not add a second recent button.
    clickButton(panel(1), QStringLiteral("Broom"));
    EXPECT_EQ(p.CurrentSymbolCaption(), "Broom");
    EXPECT_EQ(buttons(panel(-1), TFrameCategoryButtons::RecentGroup()), 1);
    EXPECT_EQ(panel(-1)->Buttons()->Button({0, 0}).Hint, "Broom  [ID: 01-01-0001]");
    EXPECT_GE(panel(-1)->Buttons()->Button({0, 0}).ImageIndex, 0);

    // Clicked in the quick-access panel itself, it is chosen and not added again.
    clickHeader(panel(-1));
    // A recent button carries the ID in its caption, unlike the one in the library panel, so it is
    // looked up by the longer text.
    clickButton(panel(-1), QStringLiteral("Broom  [ID: 01-01-0001]"));
    EXPECT_EQ(buttons(panel(-1), TFrameCategoryButtons::RecentGroup()), 1);
    EXPECT_EQ(p.CurrentSymbolID(), "01-01-0001");
    EXPECT_TRUE(p.acDeleteUserDefinedUserSymbol->isEnabled());
    p.acDeleteUserDefinedUserSymbol->trigger();
    // Zero and not -1: the group stays after its last symbol is deleted.
    EXPECT_EQ(buttons(panel(-1), TFrameCategoryButtons::RecentGroup()), 0);
}

TEST_F(SymbolList, SizePositionAndLayerShowTheirImages)
{
    EXPECT_EQ(TFrameSymbolList::SizeIndexOf(10), 3);
    EXPECT_EQ(TFrameSymbolList::SizeIndexOf(11), 1);
    EXPECT_EQ(TFrameSymbolList::SizeOfTag(12), 10);
    EXPECT_EQ(TFrameSymbolList::SizeOfTag(2), 7.5);
    TFrameSymbolList &p = open();
    // Without registry values: size 15, lower right, layer 1.
    EXPECT_EQ(p.SymbolSize(), 15);
    EXPECT_EQ(p.Positioning(), 9);
    EXPECT_EQ(p.Layer(), 1);
    EXPECT_EQ(TFrameSymbolList::ImageIndexOf(p.tbSizing), 20);
    EXPECT_EQ(TFrameSymbolList::ImageIndexOf(p.tbPositioning), 14);
    EXPECT_EQ(TFrameSymbolList::ImageIndexOf(p.tbLayers), 29);

    p.SetSymbolSize(11);
    EXPECT_EQ(TFrameSymbolList::ImageIndexOf(p.tbSizing), 16);
    p.SizeActions.at(9)->trigger(); // "Size 10"
    // The stored value is a code and not the size in the caption: "Size 10" gives 75.
    EXPECT_EQ(p.SymbolSize(), 75);
    EXPECT_TRUE(p.SizeActions.at(9)->isChecked());
    EXPECT_EQ(TFrameSymbolList::ImageIndexOf(p.tbSizing), 25);

    // No action stands for position 2, so none is checked, but the tool button still shows an
    // image for it.
    p.SetPositioning(2);
    for (QAction *a : p.PositionActions) {
        // -1 is a real expectation, no image, so -2 marks the actions whose image is not checked
        // here.
        const int expected = a->objectName() == "acPos6None" ? -1 : a->objectName() == "acPos4UL" ? 9 : -2;
        if (expected != -2)
            EXPECT_EQ(TFrameSymbolList::ImageIndexOf(a), expected) << a->objectName().toStdString();
        EXPECT_FALSE(a->isChecked()) << "no action has tag 2";
    }
    EXPECT_EQ(TFrameSymbolList::ImageIndexOf(p.tbPositioning), 12);
    p.PositionActions.at(0)->trigger(); // "Upper Left", tag 1
    EXPECT_EQ(p.Positioning(), 1);
    // The chosen action loses its image, and the one at index 5 has its image back.
    EXPECT_EQ(TFrameSymbolList::ImageIndexOf(p.PositionActions.at(0)), -1);
    EXPECT_EQ(TFrameSymbolList::ImageIndexOf(p.PositionActions.at(5)), 15);

    // The layers count from one, so index 3 is layer 4. The tool button image is 28 plus the
    // layer: 29 for layer 1 and 32 for layer 4.
    p.LayerActions.at(3)->trigger();
    EXPECT_EQ(p.Layer(), 4);
    EXPECT_EQ(TFrameSymbolList::ImageIndexOf(p.tbLayers), 32);
    EXPECT_EQ(TFrameSymbolList::ImageIndexOf(p.LayerActions.at(3)), -1);
    EXPECT_EQ(TFrameSymbolList::ImageIndexOf(p.LayerActions.at(0)), 29);

    // Size and positioning come back from the registry with the next page.
    page.reset();
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\FormSettings\\FrameSymbolList")));
    EXPECT_EQ(registry.ReadInteger(QStringLiteral("Symbol Positioning")), 1);
    TFrameSymbolList &again = open();
    EXPECT_EQ(again.SymbolSize(), 75);
    EXPECT_EQ(again.Positioning(), 1);
    // The layer was 4 on the first page and is 1 again: unlike size and positioning it is not
    // kept.
    EXPECT_EQ(again.Layer(), 1);
}

TEST_F(SymbolList, PlacingNeedsTheRightToChangeLevelData)
{
    TMapperDatabase db;
    RegisterUserList();
    TFrameSymbolList &p = open();
    EXPECT_FALSE(p.acAssignMode->isEnabled()) << "nobody logged on";
    // Without the right the request has no effect, even when made directly and not through the
    // action.
    p.SetPlacing(true);
    EXPECT_FALSE(p.IsPlacingSymbol());
    {
        // The rights last until the end of this block, which the final check depends on.
        TRightsScope rights(9);
        int started = 0;
        p.OnStartPlacing = [&] { ++started; };
        clickHeader(panel(1)); // the actions are renewed with the page
        EXPECT_TRUE(p.acAssignMode->isEnabled());
        p.acAssignMode->trigger();
        EXPECT_TRUE(p.IsPlacingSymbol());
        EXPECT_EQ(started, 1);
        // Hiding only suspends the placing: once shown again, the page is still placing without
        // another trigger.
        p.hide();
        EXPECT_FALSE(p.IsPlacingSymbol()) << "the page is not shown";
        p.show();
        EXPECT_TRUE(p.IsPlacingSymbol());
    }
    // The right is asked when the drawing places, not only when the action was enabled.
    EXPECT_FALSE(p.IsPlacingSymbol());
}

} // namespace
} // namespace kv::test
