// Sections on the drawing and their pictures: the device values from an injected printer, the page
// layout per frame style, legend places and cut, the missing-property message, fitting and level
// collecting, and the rendered page probed in an image and in a PDF turned into PNG by pdftoppm
// (both saved beside the results).
#include "app/cad/engine/tests/FloorFixture.h"
#include "app/cad/engine/tests/StubPatterns.h"

#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADSections.h"
#include "domain/drawings/PagePicture.h"
#include "app/cad/engine/CADTexts.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/drawings/SectionReport.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/Grids.h"
#include "platform/ui/Ports.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTreeView>

namespace kv::test {
namespace {

using FS = TSectionFrameStyle;

// Printer values the cases can change between two calls. A Resolution of 0 means that there is no
// printer, and the device values are then expected to follow Screen.
class TFakePrinter : public ICAD_PrinterInfoPort {
public:
    int PrinterResolution() const override { return Resolution; }
    int ScreenPixelsPerInch() const override { return Screen; }
    int Resolution = 300;
    int Screen = 96;
};

// True for the black frame lines, but also for the room colours: pure green of 128 has the grey
// value 128 x 16 / 32 = 64. Runs of dark pixels are therefore counted just in a narrow strip at
// the page's left edge.
bool dark(QRgb C) { return qGray(C) < 100; }

// Fixture for one section on A4 paper, with a layout, a grid manager and an injected printer. The
// engine's state is global, reached through CAD_Engine(), so what SetUp installs there has to be
// taken out again in TearDown or it would reach the next case.
class Sections : public TFloorFixture {
protected:
    void SetUp() override
    {
        TFloorFixture::SetUp();
        mappers.AddProxy(TGrid::StaticClassInfo());
        mappers.AddProxy(TPlan::StaticClassInfo(), &TPlanList::StaticClassInfo());
        mappers.AddProxy(TSectionLevelList::StaticClassInfo());
        cad->SetShowLevelType(TLevelType::ltFloor);
        host.Expanded.insert(items[0]->index());
        host.Checked.clear();
        CAD_InstallObjectPainters();
        // The engine and the prompt port get the addresses of members of this fixture; TearDown
        // sets both back to null before the members are destroyed.
        CAD_SetPrinterInfoPort(&printer);
        SetPromptPort(&prompts);
        paper = MakeOwned<TReportDrawing>(nullptr, 7);
        // Pixels at 96 per inch: 794 / 96 x 25.4 = 210.08 mm and 1123 / 96 x 25.4 = 297.13 mm,
        // which at 300 dpi is 2481 x 3509. The expected numbers of the cases below rest on this
        // size.
        paper->SetWidth(794);
        paper->SetHeight(1123);
        layout = MakeOwned<TSectionLayout>(nullptr, 8);
        section = static_cast<TSection *>(customer->GetSectionList()->Add());
        section->SetReportDrawing(paper.get());
        section->SetSectionLayout(layout.get());
        section->SetScale(100);
        section->SetColumns(1);
        view = std::make_unique<QTreeView>();
        grids.SetListView(view.get());
        // A repaint asked for by the grid manager runs the same full paint that the cases call
        // themselves.
        grids.OnRepaint = [this](TGridManager &) { paint(); };
    }
    void TearDown() override
    {
        // The links between host, grid manager and view are cut before the view is freed, so that
        // nothing repaints through them while the fixture is taken apart.
        host.Grids = nullptr;
        grids.OnRepaint = nullptr;
        grids.SetListView(nullptr);
        view.reset();
        SetPromptPort(nullptr);
        CAD_SetPrinterInfoPort(nullptr);
        section = nullptr;
        patterns.clear();
        grids.Patterns.clear();
        CAD_Engine().MarkedList.clear();
        // The section refers to the layout and the paper, so it goes first and those two after it.
        customer->GetSectionList()->Clear();
        layout.reset();
        paper.reset();
        TFloorFixture::TearDown();
    }
    void paint()
    {
        host.Focused = items[1]->index();
        // Asks for a full repaint so that the result doesn't depend on what an earlier call has
        // drawn.
        CAD_Engine().FullRepaint = true;
        CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_ChangeDrawingInfo));
        CAD_Repaint(true, QStringLiteral("test"));
    }
    TGrid *colourGrid(TColor Colour)
    {
        // The number of patterns so far gives each grid its own id and user id; hatchGrid counts
        // on from the same vector, so the two kinds don't collide.
        auto grid = MakeOwned<TGrid>(nullptr, 100 + int(patterns.size()));
        grid->BeginInit();
        grid->SetFillColor(Colour);
        grid->SetGridBackColor(-1);
        grid->SetUserID(QStringLiteral("G%1").arg(patterns.size()));
        grid->EndInit();
        patterns.push_back(std::move(grid));
        // The pointer stays valid when the vector grows: that moves the owners, not the grids they
        // own.
        return patterns.back().get();
    }
    // A 16 x 16 hatch of one-pixel lines in Colour on white.
    TGrid *hatchGrid(QRgb Colour)
    {
        auto grid = MakeOwned<TGrid>(nullptr, 100 + int(patterns.size()));
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Lines at x = 0, 4, 8 and 12, so a quarter of the pixels has the colour and the rest
        // stays white.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; x += 4)
                image.setPixel(x, y, Colour);
        grid->BeginInit();
        grid->SetFillColor(0);
        grid->SetGridBackColor(0xFFFFFF);
        grid->SetBitmap(image);
        grid->SetUserID(QStringLiteral("H%1").arg(patterns.size()));
        grid->EndInit();
        patterns.push_back(std::move(grid));
        return patterns.back().get();
    }
    // Shows the patterns by floor type and collects the legend.
    void showPatterns()
    {
        // Until this runs the fixture shows no grid type. Cases without a call to it get a page
        // with no legend rows, even if rooms already have patterns.
        host.Grids = &grids;
        grids.SetGridType(TGridType::gtFloorType, 0);
        grids.Reload();
    }
    TCAD_SectionPage layoutPage()
    {
        double cw = 0, idw = 0, tw = 0;
        int both = 0;
        // The four numbers returned through the arguments are not needed; the rectangles are read
        // from the engine. The result is a copy, so a later layout doesn't change a page already
        // held by a case.
        CAD_LayoutSectionPage(section, cw, idw, both, tw);
        return CAD_SectionPage();
    }
    // The section's picture replayed onto a white image of its page.
    QImage render()
    {
        TPagePicture picture;
        CAD_MakeSectionPicture(section, picture);
        return replay(picture);
    }
    static QImage replay(const TPagePicture &Picture)
    {
        // The pixel size of the A4 page at 300 dpi. It is fixed, so the helper suits pictures made
        // with the printer's default Resolution and the paper of SetUp.
        QImage image(2481, 3509, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        CAD_PlaySectionPicture(p, Picture);
        return image;
    }

    TFakePrinter printer;
    TScriptedPrompt prompts;
    TOwned<TReportDrawing> paper;
    TOwned<TSectionLayout> layout;
    TSection *section = nullptr;
    TTableGridManager grids;
    std::unique_ptr<QTreeView> view;
    // Owns the grids; grids.Patterns holds plain pointers to them.
    std::vector<TOwned<TGrid>> patterns;
};

TEST_F(Sections, DeviceValuesFollowThePrinterOrTheScreen)
{
    // A printer of 200 dpi is raised to 300, one of 600 is kept, and without a printer the
    // screen's 96 counts. The pen unit is one per 100 dpi, at least 1. The factors fit resolution
    // / 300 x 100 / scale: 600 dpi at 1:50 gives 2 x 2 = 4, and 300 dpi at 1:10 gives 10.
    const struct {
        int Printer, Scale, Resolution, PenUnit, PenFactor;
    } cases[] = {{0, 100, 96, 1, 1}, {200, 100, 300, 3, 1}, {300, 100, 300, 3, 1}, {600, 50, 600, 6, 4}, {300, 10, 300, 3, 10}};
    for (const auto &c : cases) {
        printer.Resolution = c.Printer;
        section->SetScale(c.Scale);
        // Called again in each round, because the values have to follow a printer or scale that
        // changed in between.
        CAD_SetupSectionDevice(section);
        const EngineState &e = CAD_Engine();
        EXPECT_EQ(e.RenderResolution, c.Resolution) << c.Printer;
        EXPECT_EQ(e.RenderPenUnit, c.PenUnit) << c.Printer;
        EXPECT_EQ(e.RenderPenFactor, c.PenFactor) << c.Printer << " 1:" << c.Scale;
    }
    // 20 pixels would be 5.3 mm. The height keeps its own value, so the lower limit is applied to
    // each side by itself.
    paper->SetWidth(20);
    EXPECT_DOUBLE_EQ(CAD_SectionPaperWidth(section), 10.0) << "never below 10 mm";
    EXPECT_NEAR(CAD_SectionPaperHeight(section), 297.13, 0.01);
}

TEST_F(Sections, PageRectanglesPerFrameStyle)
{
    // The rectangles are written in pen units of 3 pixels. For sfsDouble the drawing area is inset
    // by 4 x 3 = 12, which gives 12, 12, 2469, 3497. The shadow styles are not symmetric: they
    // give up more room at the bottom and on the side that carries the shadow.
    const int W = 2481, H = 3509, u = 3;
    const struct {
        FS Style;
        TCAD_PixelRect Drawing, Background;
    } cases[] = {
        {FS::sfsNoFrame, {0, 0, W, H}, {0, 0, W, H}},
        {FS::sfsSingle, {2 * u, 2 * u, W - 2 * u, H - 2 * u}, {u, u, W, H}},
        {FS::sfsDouble, {4 * u, 4 * u, W - 4 * u, H - 4 * u}, {u, u, W, H}},
        {FS::sfsBold, {4 * u, 4 * u, W - 4 * u, H - 4 * u}, {3 * u, 3 * u, W - 2 * u, H - 2 * u}},
        {FS::sfsShadowLeft, {5 * u, 2 * u, W - 2 * u, H - 5 * u}, {4 * u, u, W - u, H - 4 * u}},
        {FS::sfsShadowRight, {2 * u, 2 * u, W - 5 * u, H - 5 * u}, {u, u, W - 4 * u, H - 4 * u}},
        {FS::sfsBoldSingle, {5 * u, 5 * u, W - 5 * u, H - 5 * u}, {u, u, W - u, H - u}},
        {FS::sfsSingleBold, {5 * u, 5 * u, W - 5 * u, H - 5 * u}, {u, u, W - u, H - u}},
    };
    for (const auto &c : cases) {
        layout->GetFrameLayout()->SetFrameStyle(c.Style);
        const TCAD_SectionPage page = layoutPage();
        // The table holds for this pen unit alone; if the device setup changes, this line fails
        // along with the rectangles and shows the cause.
        EXPECT_EQ(CAD_Engine().RenderPenUnit, u);
        // The outline is the same for each style and one pen unit larger than the page. The
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ(page.Outline, (TCAD_PixelRect{0, 0, W + u, H + u})) << int(c.Style);
        EXPECT_EQ(page.DrawingArea, c.Drawing) << int(c.Style);
        EXPECT_EQ(page.Background, c.Background) << int(c.Style);
    }
}

TEST_F(Sections, LegendPlacesAndItsCutToThePaper)
{
    section->SetLegendPlacment(TPlacement::plLeftUp);
    TCAD_SectionPage page = layoutPage();
    // The legend keeps 5 mm from the edges: 5 / 25.4 x 300 = 59 pixels.
    EXPECT_EQ(page.LegendOutline.Left, 59);
    EXPECT_EQ(page.LegendOutline.Top, 59);
    section->SetLegendPlacment(TPlacement::plInMiddle);
    page = layoutPage();
    // The middle is no place for a legend, so its outline falls back to the page's corner without
    // the margin.
    EXPECT_EQ(page.LegendOutline.Left, 0);
    EXPECT_EQ(page.LegendOutline.Top, 0);
    EXPECT_EQ(page.LegendHeight, 17) << "no rows";
    EXPECT_EQ(page.LegendWidth, 10) << "no grid type shown";
    // Right down: 210.08 - 10 - 5 and 297.13 - 17 - 5 mm; the outline a pen unit larger.
    section->SetLegendPlacment(TPlacement::plRightDown);
    // In pixels, 195.08 mm is 2304 and 275.13 mm is 3250. Right and bottom lie 5 mm inside the
    // paper, at 2422 and 3450, before the 3 pixels of the pen unit are added.
    EXPECT_EQ(layoutPage().LegendOutline, (TCAD_PixelRect{2304, 3250, 2422 + 3, 3450 + 3}));
    // Turned: the page's axes exchanged, x counted from the bottom.
    section->SetLandScape(true);
    section->SetLegendPlacment(TPlacement::plLeftUp);
    // The legend's 17 mm of height now run along x, from 5 to 22 mm or 59 to 260 pixels. Its 10 mm
    // of width run along y and end 5 mm above the lower edge, at 3509 - 59 = 3450.
    EXPECT_EQ(layoutPage().LegendOutline, (TCAD_PixelRect{59, 3332, 260 + 3, 3450 + 3}));
    section->SetLandScape(false);

    // Sixty rows in one column need 317 mm: cut to the paper's 297 mm less 10.
    for (int i = 0; i < 60; ++i) {
        // Each room gets a pattern of its own, so that each adds a row to the legend: 17 + 60 x 5
        // = 317 mm.
        TLevel *r = addRoom(QStringLiteral("R%1").arg(i).toLatin1().constData(), {room(i * 100, 0, i * 100 + 90, 90)});
        grids.Patterns[r] = colourGrid(0x0000FF + i);
    }
    showPatterns();
    // The cut is worth checking only if all sixty rows were collected, so the case stops here
    // otherwise.
    ASSERT_EQ(grids.GridCount(), 60);
    section->SetLegendPlacment(TPlacement::plLeftUp);
    page = layoutPage();
    EXPECT_EQ(page.LegendHeight, 287);
    // Taking off the pen unit leaves the inner edge at 292 mm: the margin of 5 and the cut height
    // of 287. The cut has to reach the outline too, not just the reported height.
    EXPECT_EQ(page.LegendOutline.Bottom - 3, CAD_MmToDevice(5 + 287));
}

TEST_F(Sections, MissingLayoutOrPaperGivesTheMessageAndNoPage)
{
    // Without a report drawing the section makes an empty one: no paper size.
    section->SetReportDrawing(nullptr);
    TPagePicture picture;
    CAD_MakeSectionPicture(section, picture);
    EXPECT_TRUE(picture.isNull());
    section->SetReportDrawing(paper.get());
    // The second way to the same message: the report drawing is there, but one side of its paper
    // is zero.
    paper->SetHeight(0);
    CAD_MakeSectionPicture(section, picture);
    EXPECT_TRUE(picture.isNull());
    // One message for each of the two failed calls.
    ASSERT_EQ(prompts.Shown.size(), 2);
    EXPECT_EQ(prompts.Shown[0].Caption, "Error in section");
    EXPECT_EQ(prompts.Shown[0].Text, "Missing Layout or Reportdrawing property");
    EXPECT_EQ(prompts.Shown[0].Type, TMsgDlgType::mtError);
    // The engine is switched to section rendering for a picture and has to be switched back on the
    // failing path as well, as the screen is painted from the same state.
    EXPECT_FALSE(CAD_Engine().SectionRendering) << "the screen state is back";
    EXPECT_EQ(CAD_Engine().RenderSection, nullptr);
}

TEST_F(Sections, FittingCentresNewSectionsAndKeepsTheCentreOfEditedOnes)
{
    // The sides are in centimetres of the real building: 210.08 mm x 200 = 4202 cm and 297.13 mm x
    // 200 = 5943 cm. Y grows upwards, so Top is the larger value.
    section->SetScale(200);
    CAD_FitSectionRect(nullptr, section);
    TRect r = section->GetRect();
    EXPECT_EQ(r.Right - r.Left, 4202);
    EXPECT_EQ(r.Top - r.Bottom, 5943);
    // An odd side can't be split evenly in whole numbers, so the sum of the two edges may be off
    // by one.
    EXPECT_LE(std::abs(r.Left + r.Right), 1) << "centred on (0, 0)";
    EXPECT_LE(std::abs(r.Top + r.Bottom), 1);
    EXPECT_TRUE(CAD_Engine().FullRepaint);

    section->SetScale(100);
    // The section has a rectangle by now, so this call takes the other path: new size, old centre.
    CAD_FitSectionRect(nullptr, section);
    const TRect half = section->GetRect();
    EXPECT_EQ(half.Right - half.Left, 2101) << "half the side";
    EXPECT_EQ(half.Top - half.Bottom, 2971);
    EXPECT_LE(std::abs(half.Left + half.Right), 1) << "the same centre";
    EXPECT_LE(std::abs(half.Top + half.Bottom), 1);

    // The paper itself stays upright; the section's own flag has to exchange the sides.
    auto *turned = static_cast<TSection *>(customer->GetSectionList()->Add());
    turned->SetReportDrawing(paper.get());
    turned->SetLandScape(true);
    CAD_FitSectionRect(nullptr, turned);
    r = turned->GetRect();
    EXPECT_GT(r.Right - r.Left, r.Top - r.Bottom) << "a landscape section on A4 portrait";

    // The argument is accepted as a general object, and one that isn't a section is refused with
    // an exception.
    EXPECT_THROW(CAD_FitSectionRect(nullptr, paper.get()), EInvalidCast);
}

TEST_F(Sections, CollectingMarksOverlappingRoomsOnlyAndRestoresTheUsersMarking)
{
    TLevel *inside = addRoom("R1", {room(0, 0, 800, 800)});
    TLevel *far = addRoom("R2", {room(9000, 9000, 9800, 9800)});
    TLevel *edge = addRoom("R3", {room(1900, 0, 2600, 800)});
    // The user's marking is put on the room outside the section. If collecting picked up existing
    // marks, that room would turn up in the level list; if it dropped them, the comparison of
    // marked() would fail.
    CAD_Mark({far, OT::otWalls, 0, 0.64, 0, false});
    const std::vector<QString> before = marked();
    const TCAD_SelectionRec selection = CAD_Engine().Selection;
    // Left, top, right, bottom. R1 from 0 to 800 lies inside; R3 from 1900 to 2600 crosses the
    // right side at 2000 and counts although most of it is outside.
    section->SetRect({-100, 1000, 2000, -100});
    CAD_CollectSectionLevels(section);
    TSectionLevelList *levels = section->GetLevelList();
    EXPECT_EQ(levels->GetCount(), 2);
    EXPECT_GE(levels->GetIndex(inside), 0);
    EXPECT_GE(levels->GetIndex(edge), 0) << "overlapping counts";
    // A negative index means that the level is not in the list.
    EXPECT_LT(levels->GetIndex(far), 0);
    EXPECT_EQ(marked(), before);
    EXPECT_EQ(CAD_Engine().Selection.MarkedMin, selection.MarkedMin);
    EXPECT_EQ(CAD_Engine().Selection.MarkedMax, selection.MarkedMax);
    EXPECT_TRUE(host.TreeCalls.isEmpty()) << "the tree's selection is left alone";
}

TEST_F(Sections, FrameCornersAndRepaintOnlyWhileTheSectionsPageShows)
{
    section->SetRect({0, 1000, 2000, 0});
    TCAD_BasePtInfoTblRec frame;
    CAD_SectionFrame(section, frame, 10);
    ASSERT_EQ(frame.Count, 4);
    // The corners start at the lower left, go up and then round to the right, each moved inwards
    // by 10 on both axes. The top side, for example, goes from 1000 to 990.
    const std::vector<TCAD_XYRec> corners = {{10, 10}, {10, 990}, {1990, 990}, {1990, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frame.Points[std::size_t(i)].Pt, corners[std::size_t(i)]) << i;
        EXPECT_EQ(frame.Points[std::size_t(i)].PointType, TCAD_PointType::ptClear);
    }
    // The same record is used again, so its points have to be replaced and not added to.
    CAD_SectionFrame(section, frame, -5);
    EXPECT_EQ(frame.Points[0].Pt, (TCAD_XYRec{-5, -5})) << "a negative distance grows it";

    EXPECT_EQ(CAD_CurrentSectionList(), customer->GetSectionList());
    // The first row meets the three conditions: page shown, no drawing mode, sections shown. Each
    // other row breaks exactly one of them, so a missing condition shows up in its own row.
    const struct {
        bool Page, DrawingMode, Sections, Repaints;
    } cases[] = {{true, false, true, true}, {false, false, true, false}, {true, true, true, false}, {true, false, false, false}};
    for (const auto &c : cases) {
        host.PageShown = c.Page;
        host.DrawingMode = c.DrawingMode;
        host.SectionsShown = c.Sections;
        // Without this a repaint recorded in the first row would count for the rows after it.
        host.Shown.clear();
        CAD_RepaintSections();
        EXPECT_EQ(!host.Shown.empty(), c.Repaints) << c.Page << c.DrawingMode << c.Sections;
    }
}

TEST_F(Sections, WeekPlanChartUsesTheRoomTextColours)
{
    printer.Resolution = 300;
    // Fixes the device at 300 dpi; the cell sizes in pixels used below hold for that resolution.
    CAD_SetupSectionDevice(section);
    using W = TWeekPlanWorkType;
    // The second and the third day are mirror images, light with thorough and thorough with light,
    // so exchanged halves or exchanged colours would both be noticed.
    const TWeekPlanWorkArray work = {W::wpNoWorkDay, W::wpLtInvThFlo, W::wpThInvLtFlo, W::wpNoInvNoFlo};
    QImage image(200, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved and probed.
        QPainter p(&image);
        CAD_PaintWeekPlanChart(p, 10, 10, work);
    }
    image.save(QStringLiteral("section_weekplan_chart.png"));
    // Cells of 21 px from x = 10, halves of 18 px from y = 17.
    const auto upper = [&](int Day) { return image.pixel(10 + Day * 21 + 10, 17 + 9); };
    // Both probes hit the middle of a half cell. For day 1 that is x = 10 + 21 + 10 = 41, with y =
    // 26 in the upper half and 44 in the lower.
    const auto lower = [&](int Day) { return image.pixel(10 + Day * 21 + 10, 17 + 18 + 9); };
    EXPECT_EQ(upper(0), qRgb(0xDD, 0xDD, 0xDD)) << "a free day";
    EXPECT_EQ(upper(1), CAD_PictoColor(1).rgb()) << "light inventory";
    EXPECT_EQ(lower(1), CAD_PictoColor(4).rgb()) << "thorough floor";
    EXPECT_EQ(upper(2), CAD_PictoColor(2).rgb()) << "thorough inventory";
    EXPECT_EQ(lower(2), CAD_PictoColor(3).rgb()) << "light floor";
    EXPECT_EQ(upper(3), CAD_PictoColor(0).rgb());
    EXPECT_EQ(lower(3), CAD_PictoColor(0).rgb());
}

// Adds two rooms with different patterns and a fitted section, so that its cases can probe the
// pixels of a finished page. The frame is black and double, the legend sits at the upper left, and
// the helpers below rely on both.
class SectionPages : public Sections {
protected:
    void SetUp() override
    {
        Sections::SetUp();
        layout->GetFrameLayout()->SetFrameStyle(FS::sfsDouble);
        layout->GetFrameLayout()->SetColor(0);
        layout->GetLegendLayout()->GetFrameLayout()->SetColor(0);
        section->SetLegendPlacment(TPlacement::plLeftUp);
        green = addRoom("R1", {room(0, 0, 800, 800)});
        hatched = addRoom("R2", {room(1000, 0, 1800, 800)});
        grids.Patterns[green] = colourGrid(0x008000);
        grids.Patterns[hatched] = hatchGrid(qRgb(200, 0, 0));
        // Painted before the fit, so that the new section is centred on the two rooms. Without any
        // rooms the fitting case above gets (0, 0) as the centre.
        paint();
        CAD_FitSectionRect(nullptr, section);
    }
    // What the two swatches show, sorted: "green" (the colour grid), "red" (the hatch: some pixel
    // reddish, as a PDF renderer smooths the pattern) or "white".
    static std::vector<std::string> swatches(const QImage &Page)
    {
        std::vector<std::string> out;
        for (int row = 0; row < 2; ++row) {
            // Rows are 5 mm apart, and the first swatch lies 14 to 18 mm below the legend's top
            // edge. The 59 pixels are the legend's margin, so this works for plLeftUp alone.
            const int y0 = 59 + CAD_MmToDevice(row * 5 + 14), y1 = 59 + CAD_MmToDevice(row * 5 + 18);
            const int x0 = 59 + CAD_MmToDevice(4), x1 = 59 + CAD_MmToDevice(8);
            bool red = false, green = false;
            // Four pixels at each side are left out, so that the border of the swatch doesn't take
            // part.
            for (int y = y0 + 4; y < y1 - 4; ++y)
                for (int x = x0 + 4; x < x1 - 4; ++x) {
                    const QRgb c = Page.pixel(x, y);
                    // One matching pixel is enough, as the hatch is mostly white. The green range
                    // lies around the 128 of the colour grid and leaves room for small shifts by a
                    // renderer.
                    red = red || (qRed(c) > 120 && qGreen(c) < 60 && qBlue(c) < 60);
                    green = green || (qRed(c) < 40 && qGreen(c) > 100 && qGreen(c) < 160 && qBlue(c) < 40);
                }
            // Red is asked first, so a swatch with both colours would count as the hatch.
            out.push_back(red ? "red" : green ? "green" : "white");
        }
        // The order of the legend's rows is not part of what the cases check.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Along a row at mid-height from the left edge: where the dark runs start.
    static std::vector<int> darkRuns(const QImage &Page, int Y, int Width)
    {
        std::vector<int> starts;
        bool inRun = false;
        // A run is entered at its first dark pixel, also when that is x = 0. Dark pixels at 1 to 3
        // and 7 to 9 give 1 and 7.
        for (int x = 0; x < Width; ++x) {
            const bool d = dark(Page.pixel(x, Y));
            if (d && !inRun)
                starts.push_back(x);
            inRun = d;
        }
        return starts;
    }
    TLevel *green = nullptr, *hatched = nullptr;
};

TEST_F(SectionPages, TheRenderedPageHasTheDoubleFrameTheDrawingAndTheLegend)
{
    showPatterns();
    ASSERT_EQ(grids.GridCount(), 2);
    const QImage page = render();
    page.save(QStringLiteral("section_page.png"));
    // Height 1750 is about the middle of the 3509 rows. Twenty columns end well before the legend
    // at 59, so just the frame is seen.
    EXPECT_EQ(darkRuns(page, 1750, 20), (std::vector<int>{1, 7})) << "sfsDouble: two lines";
    EXPECT_EQ(swatches(page), (std::vector<std::string>{"green", "red"}));
    // The green room at 1:100 and 300 dpi: 800 cm = 945 px, the section centred on both rooms.
    const QPoint centre = [&] {
        const TRect r = section->GetRect();
        // Pixels per centimetre of the building at 1:100: 300 / 100 / 2.54 = 1.18. The middle of
        // the room at (400, 400) is measured from the section's left and top edge, as the image's
        // y runs downwards and the drawing's upwards.
        const double perUnit = 300.0 / 100 / 2.54;
        return QPoint(int((400 - std::min(r.Left, r.Right)) * perUnit), int((std::max(r.Top, r.Bottom) - 400) * perUnit));
    }();
    EXPECT_EQ(page.pixel(centre), qRgb(0, 128, 0)) << "the drawing at the section's scale";

    report::TDrawing job;
    // A temporary list for the print job. The section already sits in the customer's list, so this
    // one is set to be not persistent before the section is added.
    auto list = MakeOwned<TSectionList>();
    list->SetPersistent(false);
    list->Add(section, false);
    job.SetSectionList(std::move(list));
    job.OnDrawPicture = [](TSection *Section, TPagePicture &Picture) { CAD_MakeSectionPicture(Section, Picture); };
    // Compares the images pixel by pixel, so the way through the job may not change anything on
    // the page.
    EXPECT_EQ(replay(job.GetPicture()), page) << "the print job replays the same page";
}

TEST_F(SectionPages, EachFrameStyleDrawsItsLines)
{
    // Dark runs along the page's mid-height from its left edge: pen 3 px, lines centred on 2 + k x 3.
    const struct {
        FS Style;
        std::vector<int> Starts;
        int FirstRunLength;
    } cases[] = {{FS::sfsNoFrame, {}, 0},      {FS::sfsSingle, {1}, 3},      {FS::sfsDouble, {1, 7}, 3},
                 {FS::sfsBold, {1}, 9},        {FS::sfsBoldSingle, {1, 10}, 6}, {FS::sfsSingleBold, {1, 7}, 3},
                 {FS::sfsShadowLeft, {1}, 12}, {FS::sfsShadowRight, {1}, 3}};
    // With lines centred on 2 + k x 3, the double frame uses k = 0 and 2, which start at 1 and 7.
    // Bold uses three adjoining lines, 3 x 3 = 9 pixels, and the left shadow four, 12 pixels. The
    // right shadow shows a single line here, as its broad side is at the other edge.
    for (const auto &c : cases) {
        layout->GetFrameLayout()->SetFrameStyle(c.Style);
        const QImage page = render();
        const std::vector<int> starts = darkRuns(page, 1750, 30);
        EXPECT_EQ(starts, c.Starts) << int(c.Style);
        int length = 0;
        // Measures the first run up to its first light pixel; a page without a frame has no start
        // and keeps the length 0.
        while (!starts.empty() && dark(page.pixel(starts.front() + length, 1750)))
            ++length;
        EXPECT_EQ(length, c.FirstRunLength) << int(c.Style);
    }
}

TEST_F(SectionPages, NoLegendWhileNoGridTypeIsShown)
{
    // SetUp gave both rooms a pattern, but showPatterns() was not called. The places of the
    // swatches must therefore stay white.
    const QImage page = render();
    EXPECT_EQ(swatches(page), (std::vector<std::string>{"white", "white"}));
}

TEST_F(SectionPages, TransparentRoomsAreHalfCoveredInsteadOfExclusiveOr)
{
    // Replaces the checked actions, so the transparent view is the one that is on.
    host.Checked = {QStringLiteral("acViewTransparent")};
    const QImage page = render();
    const TRect r = section->GetRect();
    const double perUnit = 300.0 / 100 / 2.54;
    // The point (1400, 400) is the middle of the second room. No patterns are shown in this case,
    // so the room has its plain colour and not the hatch.
    const QPoint inRoom(int((1400 - std::min(r.Left, r.Right)) * perUnit), int((std::max(r.Top, r.Bottom) - 400) * perUnit));
    const QColor c = page.pixelColor(inRoom);
    // Pale yellow at half cover over white.
    EXPECT_EQ(c.red(), 255);
    EXPECT_EQ(c.green(), 255);
    // Blue goes halfway from 187 to 255, to 221. An exclusive or on white would give quite
    // different values.
    EXPECT_NEAR(c.blue(), (187 + 255) / 2, 2);
}

TEST_F(SectionPages, ThePdfPageShowsTheSame)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    showPatterns();
    TPagePicture picture;
    CAD_MakeSectionPicture(section, picture);
    const QString pdf = QStringLiteral("section_page.pdf");
    {
        // Painter and writer live in this block, so the PDF is finished and closed before the
        // other program opens it.
        QPdfWriter writer(pdf);
        // The picture is in pixels of 300 dpi. The same resolution here, and margins of zero
        // below, put its units one to one on the page with no shift of the origin.
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QSizeF(CAD_SectionPaperWidth(section), CAD_SectionPaperHeight(section)), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&writer);
        CAD_PlaySectionPicture(p, picture);
    }
    QProcess run;
    // Rendered at 300 dpi again, so the pixel positions of the other cases can be used. With
    // -singlefile the output name gets no page number, which is why the file can be opened by a
    // fixed name below.
    run.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                         QStringLiteral("section_page_pdf")});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QImage page(QStringLiteral("section_page_pdf.png"));
    ASSERT_FALSE(page.isNull());
    // The page size passes through millimetres and the PDF's own units, so a side may round to a
    // slightly different number of pixels.
    EXPECT_NEAR(page.width(), 2481, 2);
    EXPECT_NEAR(page.height(), 3509, 2);
    const std::vector<int> runs = darkRuns(page.convertToFormat(QImage::Format_RGB32), 1750, 20);
    ASSERT_EQ(runs.size(), 2u) << "sfsDouble: two lines";
    // Smoothing by the PDF renderer can move the edge of a line by a pixel, so the starts are
    // compared with a tolerance and not exactly.
    EXPECT_NEAR(runs[0], 1, 1);
    EXPECT_NEAR(runs[1], 7, 1);
    EXPECT_EQ(swatches(page.convertToFormat(QImage::Format_RGB32)), (std::vector<std::string>{"green", "red"}));
}

} // namespace
} // namespace kv::test
