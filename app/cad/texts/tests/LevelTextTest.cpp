// The room-text panel driven by the mouse: selection, dragging, snapping and alignment, with the
// positions going back into the stored room texts.

#include "app/cad/texts/LevelText.h"
#include "app/cad/texts/tests/TextsFixture.h"

namespace kv::test {
namespace {

// Shows the fixture's two room texts on a bare TTextLevelPanel of 400 by 300, without the dialog
// or the editor around it. Each TTextObject starts at the margins of its TRoomText, and mouse and
// keys then select and move it. The tests read positions from the widgets, and the last one frees
// the panel to check that they reach the database. The starting places, name at (40, 20) and area
// at (12, 60), are what most of the expected numbers are worked out from.
class RoomTextPanel : public TextsFixture {
protected:
    RoomTextPanel()
    {
        // Held by a unique_ptr so that a test can free the panel early and look at what was
        // stored.
        panel = std::make_unique<TTextLevelPanel>();
        panel->resize(400, 300);
        panel->show();
        nameObject = panel->AddRoomText(name);
        areaObject = panel->AddRoomText(area);
    }
    // Drags Object by its point (5, 5) so that its left edge lands on Left (and its top on Top).
    void dropAt(TTextObject *Object, int Left, int Top)
    {
        const QPoint grab(5, 5);
        // The drop point is needed in the coordinates of the text itself. For a text at (40, 20)
        // and a target of (34, 100), the panel point (39, 105) becomes (-1, 85).
        const QPoint to = Object->mapFromParent(QPoint(Left + grab.x(), Top + grab.y()));
        drag(Object, grab, to);
    }

    std::unique_ptr<TTextLevelPanel> panel;
    TTextObject *nameObject = nullptr;
    TTextObject *areaObject = nullptr;
};

TEST_F(RoomTextPanel, TextsShowTheirTypeAtTheirMargins)
{
    EXPECT_EQ(nameObject->pos(), QPoint(40, 20));
    EXPECT_EQ(nameObject->GetCaption(), TextRefTypeToStr(TCAD_TextRefType::trName));
    EXPECT_EQ(nameObject->toolTip(), nameObject->GetCaption());
    EXPECT_EQ(nameObject->width(), 100);
    EXPECT_EQ(nameObject->GetTextFont(), title);
    EXPECT_NE(areaObject->GetTextFont(), title);
}

TEST_F(RoomTextPanel, DroppedTextsSnapToTheGridWithAFivePixelThreshold)
{
    struct Case {
        int Grid, Left, Snapped;
    };
    // The threshold is a fixed five pixels and not half a cell: with a grid of 25, 29 is 4 past a
    // line and goes back to 25, while 30 is 5 past and goes on to 50.
    for (const Case c : {Case{10, 34, 30}, Case{10, 35, 40}, Case{25, 29, 25}, Case{25, 30, 50}}) {
        panel->SetGridSize(c.Grid);
        panel->SetSnapToGrid(true);
        // A top of 100 lies on a line of both grids, so the left edge is the one that has to snap.
        dropAt(nameObject, c.Left, 100);
        EXPECT_EQ(nameObject->x(), c.Snapped) << c.Grid << " " << c.Left;
    }
}

TEST_F(RoomTextPanel, GridSizeZeroSnapsAndPaintsNothing)
{
    panel->SetSnapToGrid(true);
    panel->SetGridSize(0);
    // A size of zero switches snapping off by itself, and the next lines show that it cannot be
    // switched on again at that size.
    EXPECT_FALSE(panel->GetSnapToGrid());
    panel->SetSnapToGrid(true);
    EXPECT_FALSE(panel->GetSnapToGrid());
    panel->SetShowGrid(true);
    for (int size : {0, -5}) {
        panel->SetGridSize(size);
        const QImage shot = panel->grab().toImage();
        // Two neighbouring columns of the same colour mean that no vertical line was drawn, for
        // zero as well as for a negative size.
        EXPECT_EQ(shot.pixelColor(0, 150), panel->grab().toImage().pixelColor(1, 150)); // no line at x = 0
    }
    dropAt(nameObject, 34, 100);
    EXPECT_EQ(nameObject->x(), 34);
    panel->SetGridSize(10);
    // The grid was left switched on above, so a valid size brings the lines back, here at x = 10.
    EXPECT_EQ(panel->grab().toImage().pixelColor(10, 150), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(RoomTextPanel, ADragPastTheLeftEdgeStopsTheTextAtOneAndTheOthersAtZero)
{
    QTest::mouseClick(nameObject, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(areaObject, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    ASSERT_TRUE(nameObject->GetSelected());
    ASSERT_TRUE(areaObject->GetSelected());
    // The area text is the leftmost (12): dragging the name text far left moves both.
    drag(nameObject, QPoint(5, 5), QPoint(-200, 5));
    // The two texts start 28 apart. With the dragged one held at 1, the other would land at -27
    // and is held at 0 instead.
    EXPECT_EQ(nameObject->x(), 1);
    EXPECT_EQ(areaObject->x(), 0);
    // Past the right edge the text stops at the panel's width.
    drag(nameObject, QPoint(5, 5), QPoint(1000, 5));
    // The panel is 400 wide and the text 100, so the furthest left edge is 300.
    EXPECT_EQ(nameObject->x(), 300);
}

TEST_F(RoomTextPanel, ClicksSelectAloneWithShiftTogetherAndAnEmptyClickDeselects)
{
    QTest::mouseClick(nameObject, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(areaObject, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(nameObject->GetSelected());
    EXPECT_TRUE(areaObject->GetSelected());
    EXPECT_EQ(panel->GetTextList()->GetCurrent(), areaObject);
    QTest::mouseClick(nameObject, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    EXPECT_TRUE(nameObject->GetSelected());
    EXPECT_TRUE(areaObject->GetSelected());
    // The point is inside the panel but away from both texts.
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, QPoint(350, 280));
    EXPECT_FALSE(nameObject->GetSelected());
    EXPECT_FALSE(areaObject->GetSelected());
}

TEST_F(RoomTextPanel, ARubberBandSelectsOnlyWhatItWhollyCovers)
{
    // The band covers the name text (40, 20, 100 wide) wholly and the area text (12, 60) only in part.
    drag(panel.get(), QPoint(30, 10), QPoint(150, 75));
    // The band runs from x = 30 to 150 and so holds the name text from 40 to 140, while the area
    // text begins at 12, outside it.
    EXPECT_TRUE(nameObject->GetSelected());
    EXPECT_FALSE(areaObject->GetSelected());
    drag(panel.get(), QPoint(5, 5), QPoint(200, 150));
    EXPECT_TRUE(nameObject->GetSelected());
    EXPECT_TRUE(areaObject->GetSelected());
}

TEST_F(RoomTextPanel, AligningTakesTheLeftmostOrRightmostEdgeOfTheSelection)
{
    TRoomText *third = addText(plan, TCAD_TextRefType::trIndex, 25, 120, nullptr);
    TTextObject *thirdObject = panel->AddRoomText(third);
    nameObject->move(40, 20);
    // Nothing is selected yet, so clicking each text with Shift collects all three.
    for (TTextObject *o : {nameObject, areaObject, thirdObject})
        QTest::mouseClick(o, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    panel->AlignSelectedLeft();
    // The left edges are 40, 12 and 25, so 12 wins and the area text stays where it is.
    for (TTextObject *o : {nameObject, areaObject, thirdObject})
        EXPECT_EQ(o->x(), 12);
    // All three are at 12 after the first alignment. Moving one back to 40 makes its right edge,
    // 140, the furthest for the second.
    nameObject->move(40, 20);
    panel->AlignSelectedRight();
    // The texts are equally wide, so a shared right edge shows as the same x.
    for (TTextObject *o : {nameObject, areaObject, thirdObject})
        EXPECT_EQ(o->x(), 40);
}

TEST_F(RoomTextPanel, ShiftArrowsNudgeTheFocusedTextByFivePixels)
{
    // The click gives the text the focus that the keys need.
    QTest::mouseClick(nameObject, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(nameObject, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(nameObject, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(nameObject->pos(), QPoint(45, 25));
    // Without Shift an arrow key leaves the text where it is.
    QTest::keyClick(nameObject, Qt::Key_Right);
    EXPECT_EQ(nameObject->pos(), QPoint(45, 25));
}

TEST_F(RoomTextPanel, FreeingThePanelStoresEveryPositionAndRemoveDeletesTheRoomText)
{
    dropAt(nameObject, 70, 90);
    // Read before the delete, because area must not be used after it.
    const std::int32_t areaOID = area->GetOID();
    QTest::mouseClick(areaObject, Qt::LeftButton, {}, QPoint(5, 5));
    panel->GetTextList()->DeleteSelected();
    EXPECT_EQ(panel->GetTextList()->Count(), 1);
    // Freeing the panel writes the position of the text that is left; the row of the deleted text
    // must be gone and not written again.
    panel.reset();
    EXPECT_EQ(stored(name, "MarginX").toInt(), 70);
    EXPECT_EQ(stored(name, "MarginY").toInt(), 90);
    EXPECT_EQ(db.UserCount(QStringLiteral("RoomText"), QStringLiteral("\"IDX\" = ?"), {areaOID}), 0);
}

} // namespace
} // namespace kv::test
