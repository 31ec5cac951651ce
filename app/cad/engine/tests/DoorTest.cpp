// The main window's door and the drawing page: start, repaint through the door (no exception
// leaves it), and the page showing the back buffer at its place.
#include "app/cad/engine/tests/EngineFixture.h"

#include "app/cad/engine/DrawingEngineDoor.h"
#include "app/cad/engine/DrawingPage.h"

#include <QScrollBar>
#include <QTest>

namespace kv::test {
namespace {

// The door owns its host; the test keeps a view of it.
class Door : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto owned = std::make_unique<TRecordingHost>();
        doorHost = owned.get();
        doorHost->Window = {1600, 1300};
        door = std::make_unique<TDrawingEngineDoor>(std::move(owned));
    }
    void TearDown() override
    {
        door.reset();
        EngineFixture::TearDown();
    }
    TRecordingHost *doorHost = nullptr;
    std::unique_ptr<TDrawingEngineDoor> door;
};

TEST_F(Door, StartsRepaintsAndKeepsErrorsIn)
{
    EXPECT_EQ(CAD_Engine().Host, doorHost);
    door->Initialize();
    EXPECT_EQ(CAD_Engine().Bitmap.size(), QSize(3200, 2600));
    door->SetRepaintFlags(0x10000000);
    EXPECT_TRUE(CAD_RepaintFlagsSet(0x10000000 | CAD_StartRepaintFlags));
    CAD_Painters().DrawingCross = [](bool) { throw ECADException(QStringLiteral("painter failed")); };
    door->SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_DrawDrawingCross));
    EXPECT_NO_THROW(door->Repaint(false, QStringLiteral("RepaintCAD")));
    EXPECT_TRUE(CAD_TryLockPaint());
    CAD_UnlockPaint();
    CAD_Painters().DrawingCross = {};
    door->Repaint(false, QStringLiteral("RepaintCAD"));
    EXPECT_EQ(CAD_Engine().RepaintFlags, POP_Bit(TCAD_POPSItem::POP_DrawDrawingCross) | POP_Bit(TCAD_POPSItem::POP_EraseDrawingCross));
    ASSERT_FALSE(doorHost->Shown.empty());
    door->Finalize();
}

TEST_F(Door, PageShowsTheBufferWhereTheViewIs)
{
    cad->SetAxisShow(true);
    cad->SetAxisColor(0x0000FF);
    TCAD_Page page;
    page.resize(620, 420);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    doorHost->Viewport = page.Viewport()->size();
    door->Initialize();
    EXPECT_EQ(page.HorizScrollBar()->maximum(), 1000);
    door->Repaint(false, QStringLiteral("RepaintCAD"));
    QTest::qWait(20);
    const QImage shown = page.Viewport()->grab().toImage();
    shown.save(QStringLiteral("cad_page.png"));
    // The origin of the world is the viewport's bottom-left corner: the axes run along its edges.
    const int bottom = page.Viewport()->height() - 1;
    // (Near the top: further down the axis carries its metre marks.)
    EXPECT_EQ(shown.pixel(0, 20), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(page.Viewport()->width() / 2, bottom), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(page.Viewport()->width() / 2, bottom / 2), qRgb(255, 255, 255));

    // What was asked while the page was hidden is painted when it shows again.
    page.hide();
    doorHost->PageShown = false;
    door->SetRepaintFlags(CAD_StartRepaintFlags);
    door->Repaint(false, QStringLiteral("RepaintCAD"));
    EXPECT_EQ(CAD_Engine().RepaintFlags, CAD_StartRepaintFlags) << "the door's repaint waits for the page";
    doorHost->PageShown = true;
    page.show();
    EXPECT_EQ(CAD_Engine().RepaintFlags, 0u);
}

} // namespace
} // namespace kv::test
