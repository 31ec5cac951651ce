// Category-button lists: where a dragged button lands, drags by the mouse within and between two
// lists, the pointed-at button.
#include "app/components/values/CategoryButtons.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kv::components {
namespace {

// Runs TCategoryButtons through two lists standing side by side on one shown window. The fixture
// fills the left list with A to D in one category and the right one with X and Y in two, then
// waits until the window is exposed, so that the tests can ask for rectangles and send mouse
// events. One test calls Drop with chosen points, another goes through press, move and release in
// drag, and both read the outcome back with captions. The last test records what the callbacks
// report.
class CategoryButtons : public testing::Test {
protected:
    CategoryButtons()
    {
        host.resize(420, 300);
        // host is the parent of both lists and deletes them with itself, so the fixture keeps
        // plain pointers and frees nothing.
        left = new TCategoryButtons(&host);
        right = new TCategoryButtons(&host);
        left->setGeometry(0, 0, 200, 300);
        right->setGeometry(210, 0, 200, 300);
        left->SetButtonHeight(20);
        right->SetButtonHeight(20);
        left->AddCategory(QStringLiteral("AVAILABLE"));
        for (const char *c : {"A", "B", "C", "D"})
            left->AddButton(0, {QLatin1String(c), QLatin1String(c)});
        right->AddCategory(QStringLiteral("TAB 1"));
        right->AddCategory(QStringLiteral("TAB 2"));
        right->AddButton(0, {QStringLiteral("X"), {}});
        right->AddButton(1, {QStringLiteral("Y"), {}});
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    static QStringList captions(const TCategoryButtons &List, int Category)
    {
        QStringList texts;
        for (int i = 0; i < List.ButtonCount(Category); ++i)
            texts << List.Button({Category, i}).Caption;
        return texts;
    }
    // Start counts from the viewport of From, End from the viewport of To. The release is sent
    // straight to the target's viewport, so a drag between lists has its press and its release on
    // different widgets.
    static void drag(TCategoryButtons &From, QPoint Start, TCategoryButtons &To, QPoint End)
    {
        QTest::mousePress(From.viewport(), Qt::LeftButton, {}, Start);
        // The move is what turns the press into a drag: a click without it must leave the order
        // alone, as checked further below.
        QTest::mouseMove(From.viewport(), Start + QPoint(0, 12));
        QTest::mouseRelease(To.viewport(), Qt::LeftButton, {}, End);
    }
    QWidget host;
    TCategoryButtons *left = nullptr, *right = nullptr;
};

TEST_F(CategoryButtons, ADropLandsByTheButtonsThirteenPixelsAboveAndBelowThePoint)
{
    // Buttons of 20 pixels: the upper part of a button puts the dragged one before it, the lower
    // part after it; below the last button and outside every category it goes to the end.
    struct Case {
        // With X 20 pixels high, a drop 4 below its top has the point 13 higher above X and the
        // point 13 lower still on X, at 17. A drop 2 above its bottom has it the other way round.
        // A drop on the header of TAB 1 appends to that category.
        int Y;
        QStringList Expected;
    } cases[] = {
        {right->ButtonRect({0, 0}).top() + 4, {"A", "X"}},
        {right->ButtonRect({0, 0}).bottom() - 2, {"X", "A"}},
        {right->HeaderRect(0).center().y(), {"X", "A"}},
        {290, {"X"}}, // no category: the last one takes it
    };
    for (const Case &c : cases) {
        // Each drop moves A out of the left list, so both lists are built anew. The same buttons
        // go back in, which keeps the heights read before the loop valid.
        right->ClearCategories();
        right->AddCategory(QStringLiteral("TAB 1"));
        right->AddCategory(QStringLiteral("TAB 2"));
        right->AddButton(0, {QStringLiteral("X"), {}});
        right->AddButton(1, {QStringLiteral("Y"), {}});
        left->ClearCategories();
        left->AddCategory(QStringLiteral("AVAILABLE"));
        left->AddButton(0, {QStringLiteral("A"), {}});
        // No category has the index -1, so a callback that never comes fails the checks below.
        int dropped = -1;
        right->OnDropped = [&dropped](int Category, TButtonPlace) { dropped = Category; };
        right->Drop(*left, {0, 0}, QPoint(50, c.Y));
        // The drop at 290 is checked in category 1, where A follows Y; the other drops are checked
        // in category 0.
        if (c.Y == 290) {
            EXPECT_EQ(captions(*right, 1), QStringList({"Y", "A"}));
            EXPECT_EQ(dropped, 1);
        } else {
            EXPECT_EQ(captions(*right, 0), c.Expected) << "drop at y " << c.Y;
            EXPECT_EQ(dropped, 0);
        }
        EXPECT_EQ(left->ButtonCount(0), 0);
    }
}

TEST_F(CategoryButtons, TheMouseDragsAButtonIntoTheOtherListAndReordersWithinOne)
{
    drag(*left, left->ButtonRect({0, 1}).center(), *right, right->ButtonRect({1, 0}).bottomLeft() + QPoint(20, -2));
    // With B gone the buttons behind it move up, so D is now at index 2, where the next drag picks
    // it up.
    EXPECT_EQ(captions(*left, 0), QStringList({"A", "C", "D"}));
    EXPECT_EQ(captions(*right, 1), QStringList({"Y", "B"}));

    // D onto the upper part of A: first.
    drag(*left, left->ButtonRect({0, 2}).center(), *left, left->ButtonRect({0, 0}).topLeft() + QPoint(20, 3));
    // D is now at index 0 and C at index 2; the next drag asks for both rectangles again because
    // the old ones belong to the former order.
    EXPECT_EQ(captions(*left, 0), QStringList({"D", "A", "C"}));
    // D onto the lower part of C: last again.
    drag(*left, left->ButtonRect({0, 0}).center(), *left, left->ButtonRect({0, 2}).bottomLeft() + QPoint(20, -2));
    EXPECT_EQ(captions(*left, 0), QStringList({"A", "C", "D"}));

    // A click without moving drags nothing.
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, left->ButtonRect({0, 0}).center());
    EXPECT_EQ(captions(*left, 0), QStringList({"A", "C", "D"}));
}

TEST_F(CategoryButtons, PointingAndPressingReportTheButtonAndThePlace)
{
    std::vector<TButtonPlace> hot;
    std::vector<std::pair<Qt::MouseButton, int>> presses;
    right->OnHotButton = [&hot](TButtonPlace P) { hot.push_back(P); };
    // The handler gets a point, which HeaderAt turns into a category index: a press on the header
    // of TAB 2 is stored as 1.
    right->OnMouseDown = [&presses, this](Qt::MouseButton B, QPoint P) { presses.emplace_back(B, right->HeaderAt(P)); };
    QTest::mouseMove(right->viewport(), right->ButtonRect({1, 0}).center());
    // A fatal check, since hot[0] must not be read from an empty vector.
    ASSERT_EQ(hot.size(), 1u);
    EXPECT_EQ(hot[0], (TButtonPlace{1, 0}));
    QTest::mouseClick(right->viewport(), Qt::RightButton, {}, right->HeaderRect(1).center());
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], std::make_pair(Qt::RightButton, 1));
    EXPECT_EQ(right->FindCaption(QStringLiteral("Y")), (TButtonPlace{1, 0}));
    EXPECT_FALSE(right->FindCaption(QStringLiteral("nothing")).IsValid());
    EXPECT_EQ(right->TotalButtonCount(), 2);
}

} // namespace
} // namespace kv::components
