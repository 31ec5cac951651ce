// The colour drop-down button, the pop-up panel and the font list.
#include "app/components/grid/XLColors.h"
#include "app/components/grid/XLFonts.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionToolButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace kv;

namespace {

// The grabbed image is read pixel by pixel, so the 23 by 22 size set below fixes the coordinates;
// another size could move the bar away from them.
TEST(ColorToolButton, PaintsTheColourBarUnderTheGlyph)
{
    TColorToolButton button;
    EXPECT_EQ(button.Color(), clBlack);
    button.SetColor(clRed);
    button.resize(23, 22);
    const QImage image = button.grab().toImage();
    const QColor red(255, 0, 0);
    // The four corners and the middle of the bar: columns 3 to 18 and rows 17 to 19, so 16 by 3
    // pixels.
    for (const QPoint p : {QPoint(3, 17), QPoint(18, 17), QPoint(3, 19), QPoint(18, 19), QPoint(10, 18)})
        EXPECT_EQ(image.pixelColor(p), red) << p.x() << "," << p.y();
    // One point just beyond each edge, which catches a bar that has grown or shifted by a pixel.
    for (const QPoint p : {QPoint(2, 18), QPoint(19, 18), QPoint(10, 16), QPoint(10, 20)})
        EXPECT_NE(image.pixelColor(p), red) << p.x() << "," << p.y();
}

TEST(ColorToolButton, TheArrowAsksTheOwnerInsteadOfOpeningAMenu)
{
    QWidget window;
    auto *button = new TColorToolButton(&window);
    QMenu menu;
    menu.addAction(QStringLiteral("More..."));
    button->SetDropdownMenu(&menu);
    button->setGeometry(0, 0, 40, 22);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy drops(button, &TColorToolButton::DropDown);
    QSignalSpy clicks(button, &QToolButton::clicked);
    // The style is asked where the arrow lies, because that differs between styles. The option has
    // to describe a button with a separate menu part for the answer to fit.
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    const QRect arrow =
        button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, button);
    ASSERT_FALSE(arrow.isEmpty());
    QTest::mouseClick(button, Qt::LeftButton, {}, arrow.center());
    EXPECT_EQ(drops.count(), 1);
    EXPECT_FALSE(menu.isVisible());
    // This point is left of the arrow. That clicked ends at 1 also shows that the arrow press
    // before it emitted none.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(drops.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
}

class PopupPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(100, 50, 200, 100);
        button = new QToolButton(&window);
        button->setGeometry(0, 0, 23, 22);
        panel = new TPopupPanel(&window);
        panel->resize(150, 80);
        grid = new QLabel(QStringLiteral("colours"), panel);
        grid->setGeometry(4, 4, 100, 40);
        more = new QPushButton(QStringLiteral("More..."), panel);
        more->setGeometry(4, 50, 100, 24);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The popup positions expected by the tests are absolute screen coordinates, so a window
        // manager that placed the window elsewhere must stop the test here.
        ASSERT_EQ(button->mapToGlobal(QPoint(0, 0)), QPoint(100, 50));
    }

    QWidget window;
    QToolButton *button = nullptr;
    TPopupPanel *panel = nullptr;
    QLabel *grid = nullptr;
    QPushButton *more = nullptr;
};

TEST_F(PopupPanel, OpensUnderTheButtonByAlignment)
{
    panel->Popup(button, 0);
    TPopup *popup = panel->OpenPopup();
    ASSERT_NE(popup, nullptr);
    // Below the button: 50 + 22 = 72, with the left edges aligned at 100.
    EXPECT_EQ(popup->pos(), QPoint(100, 72));
    EXPECT_EQ(popup->size(), QSize(150, 80));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(grid->parentWidget(), popup);
    EXPECT_EQ(more->geometry(), QRect(4, 50, 100, 24));
    panel->Popup(button, 1);
    ASSERT_NE(panel->OpenPopup(), nullptr);
    // Alignment 1 lines up the right edges: 100 + 23 - 150 = -27. The negative position is kept as
    // it is.
    EXPECT_EQ(panel->OpenPopup()->pos(), QPoint(-27, 72));
    EXPECT_EQ(panel->LastButton(), button);
    panel->ClosePopup();
}

TEST_F(PopupPanel, AnOutsideClickClosesItOnceAndGivesTheControlsBack)
{
    QSignalSpy closes(panel, &TPopupPanel::Close);
    panel->Popup(button, 0);
    // A QPointer turns null when its object is destroyed, so the wait below proves that the popup
    // was deleted and not merely hidden.
    QPointer<TPopup> popup = panel->OpenPopup();
    ASSERT_TRUE(popup);
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-20, -20));
    QTRY_VERIFY(!popup);
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(closes.at(0).at(0).value<TPopupPanel *>(), panel);
    EXPECT_EQ(panel->OpenPopup(), nullptr);
    EXPECT_EQ(grid->parentWidget(), panel);
    EXPECT_EQ(more->parentWidget(), panel);
    EXPECT_EQ(more->geometry(), QRect(4, 50, 100, 24));
    EXPECT_FALSE(panel->isVisible());
    // Asking again once it is gone changes nothing.
    panel->ClosePopup();
    QTest::qWait(10);
    EXPECT_EQ(closes.count(), 1);
}

TEST(FontList, FaceBitsAreOredUnderTheTrueTypeFlag)
{
    // Weights 400 and 700 give bits 1 and 2, or 4 and 8 when the flag is true; here 1 + 8 = 9.
    EXPECT_EQ(TrueTypeFontMark({{400, false}, {700, true}}), 0x10009);
    EXPECT_EQ(TrueTypeFontMark({{400, false}, {700, false}, {400, true}, {700, true}}), 0x1000F);
    // 500 still counts as the light weight and 600 as the heavy one: 4 + 2 = 6.
    EXPECT_EQ(TrueTypeFontMark({{500, true}, {600, false}}), 0x10006);
    EXPECT_EQ(TrueTypeFontMark({}), 0);
}

TEST(FontList, SortedWithoutDuplicatesOrDefault)
{
    // Names compare without case and the first spelling wins: "arial" keeps its mark 0x10003 and
    // the later "Arial" with 15 is dropped. "Default" goes too, leaving arial, Courier and
    // Verdana.
    const TXLFontList list({{"Verdana", 0x10001}, {"arial", 0x10003}, {"Default", 0}, {"Arial", 15}, {"Courier", 15}});
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Entry(0).Name, QStringLiteral("arial"));
    EXPECT_EQ(list.Entry(0).Mark, 0x10003);
    EXPECT_EQ(list.Entry(1).Name, QStringLiteral("Courier"));
    EXPECT_EQ(list.IndexOf(QStringLiteral("VERDANA")), 2);
    EXPECT_EQ(list.IndexOf(QStringLiteral("Default")), -1);

    const TXLFontList &installed = TXLFontList::Instance();
    const int dejaVu = installed.IndexOf(QStringLiteral("DejaVu Sans"));
    // Needs DejaVu Sans on the machine that runs the test.
    ASSERT_GE(dejaVu, 0);
    EXPECT_EQ(installed.Entry(dejaVu).Mark & 0x10003, 0x10003); // scalable, regular and bold
    EXPECT_FALSE(TXLFontList::TrueTypeGlyph().isNull());
    EXPECT_TRUE(TXLFontList::TrueTypeGlyph().hasAlphaChannel());
}

} // namespace
