// The Grid page of the drawing tools over the pattern customer (one building, one floor, three
// rooms, work plan W1 on the second room, persons AB and CD): assign mode, colours, the painted
// legend, search, the week-planning information and the specific filters with their pickers.

#include "app/cad/tools/FraGridManager.h"

#include "app/cad/engine/DrawingHost.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/cad/patterns/tests/PatternFixture.h"
#include "app/cad/tools/DrawingDepth.h"
#include "app/cad/tools/FraGridInfoWeekPlanning.h"
#include "app/cad/tools/SpecificPickers.h"
#include "app/shell/bases/FrameStdList.h"
#include "domain/levels/Departments.h"
#include "domain/planning/PlanTypes.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/users/UserSettingsParts.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <random>

namespace kv::test {
namespace {

// A paint device that keeps the texts drawn on it, each with its font's italic flag.
class TTextRecorder : public QPaintDevice {
public:
    struct TText {
        QString Text;
        bool Italic;
    };
    // The engine receives a reference to the device while the device is still being built. That
    // holds because the engine's constructor only stores the reference and reads the device's
    // Texts later, when text is drawn.
    explicit TTextRecorder(QSize Size) : m_size(Size), m_engine(*this) {}
    ~TTextRecorder() override = default;
    // QPaintDevice declares this function const but wants a pointer the painter can change, which
    // is why m_engine is mutable.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    std::vector<TText> Texts;

protected:
    // QPainter and the style code take their geometry from these answers. The millimetres are
    // pixels divided by 4, which matches 96 dots per inch closely: 320 pixels give 80 mm, where
    // the exact value is about 85. The default branch answers 96 to the dots-per-inch questions,
    // and a pixel ratio of 1 keeps logical and device coordinates equal.
    int metric(PaintDeviceMetric Metric) const override
    {
        switch (Metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() / 4;
        case PdmHeightMM: return m_size.height() / 4;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 96;
        }
    }

private:
    // Everything but text is dropped. The engine claims AllFeatures so that QPainter hands its
    // calls over as they are instead of emulating missing features with other drawing calls, in
    // which a text could no longer be recognised.
    class TEngine : public QPaintEngine {
    public:
        explicit TEngine(TTextRecorder &Owner) : QPaintEngine(AllFeatures), m_owner(Owner) {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
        void drawRects(const QRectF *, int) override {}
        void drawRects(const QRect *, int) override {}
        void drawLines(const QLineF *, int) override {}
        void drawLines(const QLine *, int) override {}
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        // The painter reports only what changed since the last call, so the italic flag is kept
        // until the next font change and applies to the texts drawn in between.
        void updateState(const QPaintEngineState &State) override
        {
            if (State.state() & DirtyFont)
                m_italic = State.font().italic();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &, const QTextItem &Item) override
        {
            // A text counts as italic when either its own item font or the font last set on the
            // painter is italic, so it does not matter which of the two carries the flag.
            m_owner.Texts.push_back({Item.text(), Item.font().italic() || m_italic});
        }
        Type type() const override { return User; }

    private:
        TTextRecorder &m_owner;
        bool m_italic = false;
    };
    QSize m_size;
    mutable TEngine m_engine;
};

// Joins a real grid manager, its frame in a visible window and a set of drawing settings that the
// tests can change. The frame works on grid by pointer, so grid must outlive it; TearDown deletes
// the frame explicitly because the members themselves are destroyed only after TearDown has run.
class GridManagerFrame : public TPatternFixture {
protected:
    void SetUp() override
    {
        TPatternFixture::SetUp();
        // Rooms as the level type lets assign mode start, and amount on with area off makes the
        // legend suffix a plain count such as " [1]". Tests that need other settings change
        // drawing afterwards.
        drawing.SetShowLevelType(drawing_depth::Rooms);
        drawing.SetShowGridAmount(true);
        drawing.SetShowGridArea(false);
        // The source is global and its lambda holds this fixture, so TearDown must replace it with
        // an empty one before the fixture goes away.
        CAD_SetSettingsSource([this] { return &drawing; });
        grid.SetProblemDomain(&domain);
        grid.PeriodType = TPeriodType::ptPeriod1;
        frame = new TFrameGridManager(&host);
        host.resize(320, 640);
        frame->resize(320, 640);
        host.show();
        host.activateWindow();
        // The tests type keys and click into the frame, and keyboard focus needs an active window,
        // so the set-up waits for the activation instead of assuming it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
        frame->SetGridManager(&grid);
        // The customer comes last, when the problem domain, the period and the frame are in place,
        // so the frame is already attached when the grid manager gets its data.
        grid.SetCustomer(customer);
    }
    void TearDown() override
    {
        // The frame is a child of host, and deleting it here takes it out of host's children, so
        // host does not delete it again. Left to host, it would go only after grid, because
        // members are destroyed in reverse order of declaration.
        delete frame;
        CAD_SetSettingsSource({});
        TPatternFixture::TearDown();
    }
    // The type chosen, the legend of all its values shown and the rooms painted into it.
    void show(TGridType Type)
    {
        frame->SelectGridType(Type);
        frame->RefreshLegend();
        // The rooms painted into the legend, as the drawing's paint does before the repaint ends.
        for (TLevel *room : rooms())
            grid.GetGridLevels(room);
        // The results of GetGridLevels above are not used; the calls are made for what they record
        // in the legend, and this repaint has to follow them to bring the counts onto the screen.
        frame->DoGridManagerRepaint();
    }
    // An action has no button of its own: each tool bar makes one when the action is added. The
    // search takes the first bar that holds the action and gives null when none does or when the
    // bar's widget is no QToolButton.
    QToolButton *button(QAction *Action) const
    {
        for (QToolBar *bar : frame->findChildren<QToolBar *>())
            if (QWidget *w = bar->widgetForAction(Action))
                return qobject_cast<QToolButton *>(w);
        return nullptr;
    }
    QStandardItemModel &model() const { return grid.GetLegend().Model(); }
    // Column 0 holds a row's key and column 1 its shown text. The text item may be absent, which
    // reads as an empty text, while rowOf expects a key item in every row.
    QString rowText(int Row) const { return model().item(Row, 1) ? model().item(Row, 1)->text() : QString(); }
    // Matches the key or the shown text and returns the first such row, or -1. Callers check for
    // -1 before they use the row as an index.
    int rowOf(const QString &Key) const
    {
        for (int r = 0; r < model().rowCount(); ++r)
            if (model().item(r, 0)->text() == Key || rowText(r) == Key)
                return r;
        return -1;
    }
    void clickRow(int Row, Qt::KeyboardModifiers Keys = {})
    {
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // view. The row must be scrolled into view, or the point lies outside the viewport.
        const QRect r = frame->lvGrids->visualRect(model().index(Row, 1));
        QTest::mouseClick(frame->lvGrids->viewport(), Qt::LeftButton, Keys, r.center());
    }
    std::vector<int> selectedRows() const
    {
        std::vector<int> rows;
        for (const QModelIndex &i : frame->lvGrids->selectionModel()->selectedRows())
            rows.push_back(i.row());
        // The selection model does not promise row order, so the rows are sorted to make them
        // comparable with a fixed list.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The texts the legend paints, in paint order.
    std::vector<TTextRecorder::TText> paintedTexts()
    {
        // Pending layout and repaint events run first, so the recorded texts show the legend's
        // present state. Rendering the viewport then sends the view's ordinary painting into the
        // recorder.
        QApplication::processEvents();
        TTextRecorder recorder(frame->lvGrids->viewport()->size());
        frame->lvGrids->viewport()->render(&recorder);
        return recorder.Texts;
    }
    // Makes a work plan through the database mapper, with its owner set between BeginInit and
    // EndInit. The plan gets the customer's active plan type and period 1, the period the
    // fixture's grid shows, so that it turns up in the legend. Callers run db.List->Update before
    // they show the legend.
    TWorkPlan *newPlan(const char *UserID)
    {
        auto *p = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
        p->BeginInit();
        p->SetOwner(customer);
        p->EndInit();
        p->SetUserID(QLatin1String(UserID));
        p->SetPlanType(customer->GetActivePlanType());
        p->SetPeriodType(TPeriodType::ptPeriod1);
        return p;
    }

    QWidget host;
    TGridManager grid;
    TCADSettings drawing;
    TFrameGridManager *frame = nullptr;
};

// --- Assign mode ---------------------------------------------------------------------------------

TEST_F(GridManagerFrame, AssignAndRemoveAreExclusiveAndASecondClickSwitchesOff)
{
    show(TGridType::gtWorkPlan);
    QToolButton *assign = button(frame->acAssignItem), *remove = button(frame->acRemoveItem);
    ASSERT_TRUE(assign->isEnabled());

    QTest::mouseClick(assign, Qt::LeftButton);
    EXPECT_TRUE(frame->acAssignItem->isChecked());
    EXPECT_TRUE(grid.IsAssignModeActive());
    EXPECT_FALSE(grid.RemoveMode);
    // The shape is kept so that the remove brush can be compared with it; the test asks only that
    // the two differ, not which shapes they are.
    const Qt::CursorShape assignCursor = frame->lvGrids->cursor().shape();

    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_FALSE(frame->acAssignItem->isChecked());
    EXPECT_TRUE(frame->acRemoveItem->isChecked());
    // Removing is a form of assign mode, so the mode stays active when the remove button takes
    // over and only RemoveMode tells the two apart.
    EXPECT_TRUE(grid.IsAssignModeActive());
    EXPECT_TRUE(grid.RemoveMode);
    EXPECT_NE(frame->lvGrids->cursor().shape(), assignCursor) << "the remove brush";

    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_FALSE(frame->acRemoveItem->isChecked());
    EXPECT_FALSE(grid.AssignMode);
    EXPECT_FALSE(grid.RemoveMode);
    EXPECT_EQ(frame->lvGrids->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(assign, Qt::LeftButton);
    QTest::mouseClick(assign, Qt::LeftButton);
    EXPECT_FALSE(frame->acAssignItem->isChecked());
    EXPECT_FALSE(grid.AssignMode);
    // Covers the whole sequence: no click since the start of the test has brought up a message.
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST_F(GridManagerFrame, AssignModeIsRefusedWhileTheDrawingShowsLevelsAboveTheCustomer)
{
    show(TGridType::gtWorkPlan);
    QToolButton *assign = button(frame->acAssignItem), *remove = button(frame->acRemoveItem);
    // Two rounds cover both refused depths and both buttons: depth 4 with assign, depth 3 with
    // remove. The prompts are cleared in each round so that exactly one message must come from
    // that round's click.
    for (int depth : {4, 3}) {
        drawing.SetShowLevelType(EnumValue<TLevelType>(depth));
        prompt.Shown.clear();
        QTest::mouseClick(depth == 4 ? assign : remove, Qt::LeftButton);
        EXPECT_FALSE(frame->acAssignItem->isChecked()) << depth;
        EXPECT_FALSE(frame->acRemoveItem->isChecked()) << depth;
        EXPECT_FALSE(grid.AssignMode) << depth;
        ASSERT_EQ(prompt.Shown.size(), 1) << depth;
        EXPECT_EQ(prompt.Shown.front().Text, AssignModeRefusedText());
    }
    // The customer itself is the highest level at which the mode still starts, which makes this
    // the boundary next to the refused depth 3.
    drawing.SetShowLevelType(drawing_depth::Customer);
    prompt.Shown.clear();
    QTest::mouseClick(assign, Qt::LeftButton);
    EXPECT_TRUE(frame->acAssignItem->isChecked());
    EXPECT_TRUE(grid.IsAssignModeActive());
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST_F(GridManagerFrame, AssignModeAsksForTheLevelDataRightWhenItRuns)
{
    show(TGridType::gtWorkPlan);
    QToolButton *assign = button(frame->acAssignItem);
    ASSERT_TRUE(assign->isEnabled());
    // The right goes while the button is still enabled: the click does not start assign mode.
    rights->SetLevel(1);
    // Triggering the action directly bypasses the tool button. A disabled action ignores
    // trigger(), so the check that the button is enabled matters: it shows that the refusal comes
    // from the action's own test of the right.
    frame->acAssignItem->trigger();
    EXPECT_FALSE(frame->acAssignItem->isChecked());
    EXPECT_FALSE(grid.AssignMode);
}

// --- Colours -------------------------------------------------------------------------------------

TEST_F(GridManagerFrame, RandomColoursAreNeverWhiteAndSpareAssignedRows)
{
    show(TGridType::gtInspector);
    ASSERT_GE(grid.GridCount(), 2);
    // A generator that draws white often: every white draw is drawn again.
    std::mt19937 random(197);
    int whites = 0;
    // The seed is fixed, so each run sees the same draws. About three draws in four give the
    // highest value, Bound - 1, which makes white frequent; the rest are spread over the whole
    // range, so drawing again comes to an end.
    frame->Random = [&](int Bound) {
        const int v = random() % 4 == 0 ? int(random() % unsigned(Bound)) : Bound - 1;
        return v;
    };
    TGrid *first = grid.GetGrid(0);
    grid.BeginUpdate();
    for (int i = 0; i < 10000; ++i) {
        frame->SetRandomGridColor(0, false);
        const TColor c = first->GetFillColor();
        // White has to be counted separately because it passes the channel check below: each of
        // its channels is 255, and 255 % 32 is 31.
        whites += c == clWhite;
        // TColor keeps red in the lowest byte, then green, then blue. Each channel must be one of
        // the eight values 31, 63, 95 and so on up to 255.
        const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        ASSERT_TRUE(r % 32 == 31 && g % 32 == 31 && b % 32 == 31) << c;
    }
    grid.EndUpdate();
    EXPECT_EQ(whites, 0);

    // "Random - On Unassigned" changes only the white rows.
    first->SetFillColor(0x0000FF);
    // Both rows lose their bitmap, so the only difference left between them is the colour: red for
    // the first, white for the second.
    first->SetBitmap(QImage());
    TGrid *second = grid.GetGrid(1);
    second->SetFillColor(clWhite);
    second->SetBitmap(QImage());
    // The IDs are noted before the action runs and the rows are looked up by them afterwards, so
    // the check does not depend on the row order or on the grid objects staying the same.
    const QString firstKey = first->GetUserID(), secondKey = second->GetUserID();
    frame->acRandomUnassigned->trigger();
    for (int r = 0; r < grid.GridCount(); ++r) {
        TGrid *g = grid.GetGrid(r);
        if (g->GetUserID() == firstKey)
            EXPECT_EQ(g->GetFillColor(), 0x0000FF);
        if (g->GetUserID() == secondKey)
            EXPECT_NE(g->GetFillColor(), clWhite);
    }
}

TEST_F(GridManagerFrame, AColourRangeChangesOnlyTheRowsBetweenItsEnds)
{
    // The customer starts with only AB and CD, and a range needs a row between its two ends, so
    // two more persons are added.
    for (const char *id : {"EF", "GH"}) {
        auto *p = static_cast<TPersonnel *>(customer->GetPersonnelList()->Add());
        p->SetUserID(QLatin1String(id));
    }
    db.List->Update(nullptr);
    show(TGridType::gtInspector);
    ASSERT_GE(grid.GridCount(), 3);
    const auto colours = [&] {
        std::vector<TColor> c;
        for (int r = 0; r < grid.GridCount(); ++r)
            c.push_back(grid.GetGrid(r)->GetFillColor());
        return c;
    };
    // The ends are written channel by channel: row 0 is red 10, green 21, blue 30 and row 2 is red
    // 21, green 0, blue 255. Green falls while the others rise, so the range is tested in both
    // directions.
    grid.GetGrid(0)->SetFillColor(10 + 256 * 21 + 65536 * 30);
    grid.GetGrid(1)->SetFillColor(0x123456);
    grid.GetGrid(2)->SetFillColor(21 + 256 * 0 + 65536 * 255);
    const std::vector<TColor> before = colours();

    frame->SetColorRange(0, 1);
    EXPECT_EQ(colours(), before) << "two rows: nothing between them";
    frame->SetColorRange(0, 2);
    std::vector<TColor> expected = before;
    // Channel steps truncated toward zero: (21-10)/2 = 5, (0-21)/2 = -10, (255-30)/2 = 112.
    expected[1] = 15 + 256 * 11 + 65536 * 142;
    EXPECT_EQ(colours(), expected);
}

// --- Painting ------------------------------------------------------------------------------------

TEST_F(GridManagerFrame, ARowWithoutLevelsIsItalicAndHasNoSuffix)
{
    // The inspector is set before the legend is built, so that painting the rooms finds one level
    // for AB and none for CD.
    rooms().at(2)->SetInspector(person("AB"));
    show(TGridType::gtInspector);
    const int ab = rowOf(QStringLiteral("AB")), cd = rowOf(QStringLiteral("CD"));
    ASSERT_GE(ab, 0);
    ASSERT_GE(cd, 0);
    // Person patterns carry no text of their own; named here, they show the text and suffix.
    grid.GetGrid(ab)->SetText(QStringLiteral("Inspector AB"));
    grid.GetGrid(cd)->SetText(QStringLiteral("Inspector CD"));
    const QString abText = grid.GetGrid(ab)->GetText(), cdText = grid.GetGrid(cd)->GetText();
    const std::vector<TTextRecorder::TText> texts = paintedTexts();
    // The painted text may have a suffix, so it is matched by its start. An empty start would
    // match every text and is refused. The result points into texts, which must stay unchanged
    // while it is used.
    const auto find = [&](const QString &Start) -> const TTextRecorder::TText * {
        for (const auto &t : texts)
            if (!Start.isEmpty() && t.Text.startsWith(Start))
                return &t;
        return nullptr;
    };
    const TTextRecorder::TText *used = find(abText), *unused = find(cdText);
    ASSERT_NE(used, nullptr);
    ASSERT_NE(unused, nullptr);
    EXPECT_FALSE(used->Italic);
    EXPECT_TRUE(used->Text.endsWith(QStringLiteral(" [1]"))) << used->Text.toStdString();
    EXPECT_TRUE(unused->Italic) << unused->Text.toStdString();
    EXPECT_FALSE(unused->Text.contains(u'[')) << unused->Text.toStdString();
}

TEST_F(GridManagerFrame, LegendSuffixFollowsTheAmountAndAreaSettings)
{
    // The third argument switches the amount and the fourth the area. The area-only suffix is
    // taken first as a sample, so that the test does not fix how 12.5 is written.
    const QString area = TFrameGridManager::LegendSuffix(12.5, 3, false, true);
    ASSERT_TRUE(area.startsWith(QStringLiteral(" [")) && area.endsWith(u']'));
    // Cuts the leading space and bracket and the closing bracket, three characters in all; from "
    // [3]" with its four characters this would leave "3".
    const QString areaPart = area.mid(2, area.size() - 3);
    EXPECT_EQ(TFrameGridManager::LegendSuffix(12.5, 3, true, true), QStringLiteral(" [%1 / 3]").arg(areaPart));
    EXPECT_EQ(TFrameGridManager::LegendSuffix(12.5, 3, true, false), QStringLiteral(" [3]"));
    // With both settings off the suffix is empty altogether, without a pair of empty brackets.
    EXPECT_EQ(TFrameGridManager::LegendSuffix(12.5, 3, false, false), QString());
}

TEST_F(GridManagerFrame, ThePictogramPutsTheWeekendAndTheSecondWeekApart)
{
    QImage image(140, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    TWeekPlanWorkArray work(14, TWeekPlanWorkType::wpLtInvLtFlo);
    QPainter painter(&image);
    const int width = TFrameGridManager::DrawWeekPictogram(painter, image.rect(), work, nullptr);
    painter.end();
    // The returned width counts 8 pixels a day, gaps included: 14 days give 112, although the last
    // box starts at 101.
    EXPECT_EQ(width, 8 * 14);
    // The left frame line of each day's box, on row 3 (inside the upper half).
    const auto framed = [&](int X) { return image.pixelColor(X, 3) == QColor(Qt::black); };
    // The days stand 7 pixels apart, the weekend is moved 3 further and a week takes 56. Day 5 is
    // thus at 5 * 7 + 3 = 38, day 7 at 56, and day 12, the sixth day of the second week, at 56 +
    // 38 = 94.
    const std::pair<int, int> days[] = {{0, 0}, {4, 28}, {5, 38}, {6, 45}, {7, 56}, {12, 94}, {13, 101}};
    for (const auto &[day, x] : days) {
        EXPECT_TRUE(framed(x)) << "day " << day << " at " << x;
    }
    EXPECT_FALSE(framed(36) || framed(37)) << "the weekend gap after day 4's box (28 to 35)";
    // 49 is 7 * 7, the place of day 7 if the days simply followed one another without any gap.
    EXPECT_FALSE(framed(49)) << "no box where the second week would start without its gap";

    // Days past the right edge are not drawn.
    QImage narrow(40, 16, QImage::Format_RGB32);
    narrow.fill(Qt::white);
    QPainter clipped(&narrow);
    TFrameGridManager::DrawWeekPictogram(clipped, QRect(0, 0, 30, 16), work, nullptr);
    clipped.end();
    EXPECT_EQ(narrow.pixelColor(35, 3), QColor(Qt::white)) << "day 4 would end at 35";
    EXPECT_EQ(narrow.pixelColor(28, 3), QColor(Qt::black)) << "day 3 ends at 28";
}

// --- Search --------------------------------------------------------------------------------------

TEST_F(GridManagerFrame, SearchWrapsOnceAndStopsWhenNoRowHoldsTheText)
{
    show(TGridType::gtInspector);
    ASSERT_GE(grid.GridCount(), 2);
    const int first = 0;
    const QString key = model().item(first, 0)->text();
    QTest::mouseClick(frame->edSearchField, Qt::LeftButton);
    EXPECT_TRUE(frame->edSearchField->text().isEmpty()) << "the prompt goes on entry";

    QTest::keyClicks(frame->edSearchField, key);
    // Typing alone has selected the row; neither the button nor a key that starts a search has
    // been used yet.
    EXPECT_EQ(selectedRows(), std::vector<int>{first});
    // Past the row, the next search finds it again after one restart from the top.
    frame->lvGrids->clearSelection();
    QTest::mouseClick(frame->btnSearch, Qt::LeftButton);
    EXPECT_EQ(selectedRows(), std::vector<int>{first});
    frame->lvGrids->clearSelection();
    QTest::keyClick(frame->edSearchField, Qt::Key_F3);
    EXPECT_EQ(selectedRows(), std::vector<int>{first});

    frame->lvGrids->clearSelection();
    // The old key is selected so that the typed text replaces it instead of being added to it.
    frame->edSearchField->selectAll();
    QTest::keyClicks(frame->edSearchField, QStringLiteral("#nowhere#"));
    EXPECT_TRUE(selectedRows().empty());
    EXPECT_FALSE(frame->SearchNext(QStringLiteral("#nowhere#"))) << "the search stops after its one restart";
}

// --- Information panel ---------------------------------------------------------------------------

TEST_F(GridManagerFrame, TheInformationPanelFollowsTheGridType)
{
    frame->SelectGridType(TGridType::gtWorkPlan);
    ASSERT_NE(frame->InfoFrame(), nullptr);
    EXPECT_EQ(frame->InfoTargetHeight(), 194);
    EXPECT_TRUE(frame->btnMinMax->isEnabled());
    // The target height and the animation's end value are known at once, while the panel reaches
    // that height only when the slide ends, so the real height is waited for.
    EXPECT_EQ(frame->InfoAnimation()->endValue().toInt(), 194);
    QTRY_COMPARE(frame->pnGridInfo->height(), 194);

    frame->SelectGridType(TGridType::gtWeekPlanning);
    ASSERT_NE(dynamic_cast<TFrameGridInfoWeekPlanning *>(frame->InfoFrame()), nullptr);
    EXPECT_EQ(frame->InfoTargetHeight(), 81);
    QTRY_COMPARE(frame->pnGridInfo->height(), 81);

    QTest::mouseClick(frame->btnMinMax, Qt::LeftButton);
    EXPECT_FALSE(frame->InfoExpanded());
    // Replacing the frame mid-slide ends the slide first.
    frame->SelectGridType(TGridType::gtWorkPlan);
    // The height is read without waiting. The panel was collapsed by the click, and choosing
    // another type has to finish the running slide at height 1 straight away.
    EXPECT_EQ(frame->pnGridInfo->height(), 1);
    EXPECT_EQ(frame->InfoAnimation()->state(), QAbstractAnimation::Stopped);

    frame->SelectGridType(TGridType::gtFloorType);
    EXPECT_EQ(frame->InfoFrame(), nullptr);
    EXPECT_FALSE(frame->btnMinMax->isEnabled());
    // A type without an information frame leaves the panel at the same height of 1 as a collapsed
    // one, and with nothing to expand the button is disabled.
    EXPECT_EQ(frame->InfoTargetHeight(), 1);
}

// --- Week-planning information -------------------------------------------------------------------

TEST_F(GridManagerFrame, ShiftCtrlRotationMovesOnlyTheThoroughDaysAndLeftThenRightRestoresThem)
{
    TLevel *room = rooms().at(1);
    TPlan *plan = room->GetActivePlan();
    ASSERT_NE(plan, nullptr);
    using D = TDay;
    // The two thorough days are different days and both are cleaning days, so a change in either
    // can be seen by itself while the cleaning days are checked apart from them.
    const TDays cleaning{D::d01, D::d03, D::d05}, thoFlo{D::d03}, thoInv{D::d05};
    // The first write replaces the plan's empty record: each through a fresh look-up.
    plan->GetCleaningDays()->SetDays(TPeriodType::ptPeriod1, cleaning);
    plan->GetCleaningDays()->SetThoFlo(TPeriodType::ptPeriod1, thoFlo);
    plan->GetCleaningDays()->SetThoInv(TPeriodType::ptPeriod1, thoInv);
    // Looks the record up again on each access. A pointer taken before the first write would still
    // refer to the empty record that the write replaces.
    struct TDaysOf {
        TPlan *Plan;
        TCleaningDays *operator->() const { return Plan->GetCleaningDays(); }
    } days{plan};
    ASSERT_TRUE(days->GetDays(TPeriodType::ptPeriod1) == cleaning);
    int refreshed = 0;
    // The panel reaches the drawing only through two callbacks: one counted here as a refresh, the
    // other filling in the marked rooms, which is this one room.
    TFrameGridInfoWeekPlanning info(&host, [&] { ++refreshed; }, [&](std::vector<TLevel *> &Levels) { Levels = {room}; });
    info.show();

    // The keys are read from the keyboard state, as the window system reports it.
    const auto click = [&](QToolButton *Button, Qt::KeyboardModifiers Keys) {
        QWindow *window = host.windowHandle();
        if (Keys & Qt::ShiftModifier)
            QTest::keyPress(window, Qt::Key_Shift, Keys & Qt::ShiftModifier);
        if (Keys & Qt::ControlModifier)
            QTest::keyPress(window, Qt::Key_Control, Keys);
        QTest::mouseClick(Button, Qt::LeftButton, Keys);
        if (Keys & Qt::ControlModifier)
            QTest::keyRelease(window, Qt::Key_Control, Keys & Qt::ShiftModifier);
        if (Keys & Qt::ShiftModifier)
            QTest::keyRelease(window, Qt::Key_Shift, {});
    };
    click(info.btShiftLeft, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(days->GetDays(TPeriodType::ptPeriod1) == cleaning) << "the cleaning days stay";
    EXPECT_FALSE(days->GetThoFlo(TPeriodType::ptPeriod1) == thoFlo);
    EXPECT_FALSE(days->GetThoInv(TPeriodType::ptPeriod1) == thoInv);
    // One step right must undo one step left exactly, for the floor and the inventory days alike.
    click(info.btShiftRight, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(days->GetDays(TPeriodType::ptPeriod1) == cleaning);
    EXPECT_TRUE(days->GetThoFlo(TPeriodType::ptPeriod1) == thoFlo);
    EXPECT_TRUE(days->GetThoInv(TPeriodType::ptPeriod1) == thoInv);

    // Shift alone the inventory days, no key the work; no marked room still refreshes.
    click(info.btShiftRight, Qt::ShiftModifier);
    EXPECT_TRUE(days->GetThoFlo(TPeriodType::ptPeriod1) == thoFlo);
    EXPECT_FALSE(days->GetThoInv(TPeriodType::ptPeriod1) == thoInv);
    // Takes the inventory rotation back first, so that the next click, without keys, starts from
    // the original days.
    click(info.btShiftLeft, Qt::ShiftModifier);
    click(info.btShiftRight, {});
    EXPECT_FALSE(days->GetDays(TPeriodType::ptPeriod1) == cleaning) << "the work moved";
    // Without the work-planning write right the days stay; the legend is still refreshed.
    const TDays moved = days->GetDays(TPeriodType::ptPeriod1);
    rights->SetLevel(1);
    // The counter is noted just before the click, so the check asks for exactly one refresh from
    // it, whatever came before.
    const int beforeRight = refreshed;
    click(info.btShiftRight, {});
    EXPECT_TRUE(days->GetDays(TPeriodType::ptPeriod1) == moved);
    EXPECT_EQ(refreshed, beforeRight + 1);
    TFrameGridInfoWeekPlanning empty(&host, [&] { ++refreshed; }, [](std::vector<TLevel *> &) {});
    const int before = refreshed;
    // Rotate is called directly, without a button, on a panel whose callback names no rooms; the
    // refresh must still come exactly once.
    empty.Rotate(true, {});
    EXPECT_EQ(refreshed, before + 1);
}

// --- Specific filters ----------------------------------------------------------------------------

TEST(SpecificText, EntriesAreTakenOffTheFrontUpToEachSemicolon)
{
    // A semicolon ends an entry, and text left after the last one is an entry of its own. So
    // "A1;B2" and "A1;B2;" give the same two, ";" gives one empty entry and an empty text gives
    // none.
    const std::pair<const char *, QStringList> cases[] = {
        {"A1;B2", {"A1", "B2"}}, {"A1;B2;", {"A1", "B2"}}, {";", {""}}, {"A1", {"A1"}}, {"", {}}, {"A1;;B2", {"A1", "", "B2"}},
    };
    for (const auto &[text, entries] : cases)
        EXPECT_EQ(SplitSpecificText(QLatin1String(text)), entries) << text;
}

TEST_F(GridManagerFrame, TypedIDsAreLookedUpAtTheNextGridTypeChoice)
{
    frame->edtWorkPlan[0]->setText(QStringLiteral("W1;XX;"));
    // A choice in the grid-type box applies the type after reading slot 1.
    frame->cbGrids->setCurrentIndex(frame->cbGrids->findData(Ord(TGridType::gtWorkPlan)));
    EXPECT_EQ(grid.GetGridType(), TGridType::gtWorkPlan);
    EXPECT_NE(frame->InfoFrame(), nullptr);
    ASSERT_EQ(frame->SpecificList(1).size(), 1u);
    EXPECT_EQ(frame->SpecificList(1).front(), plan());
    // The grid manager reads the frame's own list through this pointer, so the list has to be
    // changed in place and must live as long as the pointer is set.
    EXPECT_EQ(grid.SpecificList1, &frame->SpecificList(1));
    EXPECT_EQ(frame->edtWorkPlan[0]->text(), "W1;XX;") << "the text keeps an ID not found";
    // isHidden tells that the button itself is hidden, which a false isVisible would not prove,
    // since a hidden parent gives the same answer.
    EXPECT_TRUE(frame->btnDetachSpecificWorkplans[0]->isHidden()) << "shown by the pickers, drops and detaching";

    frame->ReloadSpecificFilters(true);
    EXPECT_TRUE(frame->btnDetachSpecificWorkplans[0]->isVisible());
    QTest::mouseClick(frame->btnDetachSpecificWorkplans[0], Qt::LeftButton);
    EXPECT_TRUE(frame->SpecificList(1).empty());
    EXPECT_TRUE(frame->edtWorkPlan[0]->text().isEmpty());
    EXPECT_FALSE(frame->btnDetachSpecificWorkplans[0]->isVisible());
}

TEST_F(GridManagerFrame, WorkPlanRowsDroppedOnTheSecondSlotFillItInRowOrder)
{
    newPlan("W2");
    newPlan("W3");
    db.List->Update(nullptr);
    show(TGridType::gtWorkPlan);
    std::vector<int> planRows;
    for (const char *id : {"W1", "W2", "W3"}) {
        planRows.push_back(rowOf(QLatin1String(id)));
        ASSERT_GE(planRows.back(), 0) << id;
    }
    // The rows are clicked in the order W3, W1, W2, and the slot must still list W1, W2, W3. The
    // first click has no key and starts a new selection; Ctrl adds the others.
    clickRow(planRows[2]);
    clickRow(planRows[0], Qt::ControlModifier);
    clickRow(planRows[1], Qt::ControlModifier);
    // Slots are counted from 1 in the methods, while the arrays of edits, labels and buttons start
    // at 0, so slot 2 is checked at index 1.
    frame->DropLegendRows(2);
    EXPECT_EQ(frame->SpecificKind(2), TSpecificListType::sltWorkPlan);
    EXPECT_EQ(frame->edtWorkPlan[1]->text(), "W1;W2;W3;");
    EXPECT_EQ(frame->SpecificList(2).size(), 3u);
    EXPECT_EQ(frame->lbSpecificFor[1]->text(), "Specific For Workplan(s)");
    EXPECT_TRUE(frame->btnDetachSpecificWorkplans[1]->isVisible());
    EXPECT_TRUE(frame->acNonSpecificTextInfo->isEnabled());

    // A type whose values no filter takes refuses the drop.
    show(TGridType::gtBuilding);
    EXPECT_FALSE(frame->CanDragToSpecific());
}

TEST_F(GridManagerFrame, ChoosingAKindClearsTheSlotBeforeItsPickerAndCancellingLeavesItEmpty)
{
    frame->edtWorkPlan[0]->setText(QStringLiteral("W1;"));
    frame->SelectGridType(TGridType::gtWorkPlan);
    ASSERT_EQ(frame->SpecificList(1).size(), 1u);
    QString textAtPicker;
    // The start values 99 and sltNone differ from what is expected later, so the checks fail if
    // the picker is not run at all. An empty text alone would not show that.
    std::size_t countAtPicker = 99;
    TSpecificListType kindAtPicker = TSpecificListType::sltNone;
    // The replacement picker records the slot as it finds it and returns nullopt, which stands for
    // a cancelled choice, so no modal dialog opens in this test.
    frame->RunPicker = [&](int Slot, TSpecificListType Kind) -> std::optional<std::vector<TBaseObject *>> {
        textAtPicker = frame->edtWorkPlan[std::size_t(Slot - 1)]->text();
        countAtPicker = frame->SpecificList(Slot).size();
        kindAtPicker = Kind;
        return std::nullopt;
    };
    // The kind menu of slot 1, "Assistant(s)".
    QTest::mouseClick(frame->btnSpecificType[0], Qt::LeftButton);
    QAction *assistants = nullptr;
    for (QAction *a : frame->pmSpecificType->actions())
        if (a->text() == QStringLiteral("Assistant(s)"))
            assistants = a;
    ASSERT_NE(assistants, nullptr);
    assistants->trigger();
    // Triggering an action from code does not close the open menu, so it is hidden by hand before
    // the test goes on.
    frame->pmSpecificType->hide();
    EXPECT_EQ(kindAtPicker, TSpecificListType::sltAssistant);
    EXPECT_TRUE(textAtPicker.isEmpty());
    EXPECT_EQ(countAtPicker, 0u);
    EXPECT_TRUE(frame->SpecificList(1).empty());
    EXPECT_TRUE(frame->edtWorkPlan[0]->text().isEmpty());
    EXPECT_EQ(frame->lbSpecificFor[0]->text(), "Specific For Assistant(s)");

    // A picker that chooses fills the slot in its order and writes the IDs.
    frame->RunPicker = [&](int, TSpecificListType) -> std::optional<std::vector<TBaseObject *>> {
        return std::vector<TBaseObject *>{person("CD"), person("AB")};
    };
    QTest::mouseClick(frame->btnWorkPlan[0], Qt::LeftButton);
    EXPECT_EQ(frame->edtWorkPlan[0]->text(), "CD;AB;");
    EXPECT_EQ(frame->SpecificList(1), (TSpecificList{person("CD"), person("AB")}));
}

// Every kind's picker opens modally over the grid manager's customer; closing it chooses nothing,
// and Select gives the selected rows' objects.
TEST_F(GridManagerFrame, EveryKindsPickerOpensAndGivesItsSelection)
{
    using K = TSpecificListType;
    // RunSpecificPicker blocks in the dialog's own event loop, so the closing step is queued
    // beforehand and runs inside that loop. The flag is captured by value because the queued
    // function runs after this one has returned.
    const auto closeWith = [](bool SelectFirst) {
        QTimer::singleShot(0, [SelectFirst] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto *frame = dialog->findChild<TFrameStdList *>();
            if (SelectFirst && frame && frame->lvList->topLevelItemCount() > 0) {
                QTreeWidget *view = frame->lvList;
                view->topLevelItem(0)->setSelected(true);
                QTest::mouseClick(frame->btnSelection, Qt::LeftButton);

            }
            // Ends the dialog when Select was not clicked or did not close it. Without this the
            // modal loop would go on and the test would hang.
            if (dialog->isVisible())
                dialog->reject();
        });
    };
    for (K kind : {K::sltWorkPlan, K::sltDepartment, K::sltInspector, K::sltAssistant, K::sltSupervisor, K::sltServiceProfile,
                   K::sltQualityProfile, K::sltRoomGroup, K::sltBasisModel, K::sltFloorType, K::sltHygienicRoomType, K::sltTeam,
                   K::sltNIRHygieneProfile}) {
        closeWith(false);
        EXPECT_FALSE(RunSpecificPicker(&host, grid, kind, 1).has_value()) << Ord(kind);
    }
    // Nothing is queued for this call because no dialog opens. A step left waiting would run in
    // the next picker's loop and close it before its row is selected.
    EXPECT_FALSE(RunSpecificPicker(&host, grid, K::sltWorkState, 1).has_value()) << "work states have no picker";
    closeWith(true);
    const auto chosen = RunSpecificPicker(&host, grid, K::sltQualityProfile, 1);

    ASSERT_TRUE(chosen.has_value());
    ASSERT_EQ(chosen->size(), 1u);
    EXPECT_EQ(chosen->front()->GetUserID(), "QP1");
    closeWith(true);
    const auto persons = RunSpecificPicker(&host, grid, K::sltInspector, 1);
    ASSERT_TRUE(persons.has_value());
    EXPECT_EQ(persons->size(), 1u);
}

TEST_F(GridManagerFrame, TheDepartmentPickerReadsNoneWithoutASelection)
{
    TDepartmentList *list = customer->DepartmentList(TDepartmentType::dtDepA);
    ASSERT_NE(list, nullptr);
    static_cast<TDepartment *>(list->Add())->SetUserID(QStringLiteral("D1"));
    TFormDepartments form(&host);
    form.SetDepartmentType(1);
    form.SetDepartmentList(list);
    form.show();
    EXPECT_EQ(form.Frame->pnHeader->text(), "Select Department(s), Type A");
    EXPECT_EQ(form.Frame->btnSelection->text(), "None");
    QTreeWidget *view = form.Frame->lvList;
    ASSERT_GE(view->topLevelItemCount(), 1);
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport, as a
    // user's click on the row would.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->topLevelItem(0)).center());
    EXPECT_EQ(form.Frame->btnSelection->text(), "Select");
    view->clearSelection();
    EXPECT_EQ(form.Frame->btnSelection->text(), "None");
    // The same button carries both meanings: with rows selected it accepts them, and while it
    // reads "None" it closes the dialog as rejected.
    QTest::mouseClick(form.Frame->btnSelection, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Rejected) << "closing with None chooses nothing";
}

TEST_F(GridManagerFrame, AGlobalTeamTheCustomerAlsoHasIsListedOnceAsTheCustomersAfterTheOthers)
{
    TTeamList *own = customer->GetTeamList();
    auto *ownT2 = static_cast<TTeam *>(own->Add());
    ownT2->SetUserID(QStringLiteral("T2"));
    // The list is declared before the form, so it is destroyed after it and the form's view does
    // not outlast the teams it shows.
    TOwned<TTeamList> global = MakeOwned<TTeamList>();
    for (const char *id : {"T1", "T2", "T3"})
        static_cast<TTeam *>(global->Add())->SetUserID(QLatin1String(id));
    TFormTeams form(&host);
    form.SetTeamLists(global.get(), own);
    QTreeWidget *view = form.Frame->lvList;
    QStringList ids;
    std::vector<TBaseObject *> objects;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        ids << view->topLevelItem(i)->text(0);
        objects.push_back(TFrameStdList::ObjectOf(view->topLevelItem(i)));
    }
    EXPECT_EQ(ids, QStringList({"T1", "T3", "T2"})) << ids.join(u',').toStdString();
    // Both lists have a T2, so the ID alone does not tell which one is shown; comparing the
    // pointers proves that it is the customer's own.
    EXPECT_EQ(objects.back(), ownT2);
    // Without a customer list nothing is replaced, so the same form must now show each of the
    // three global teams, T2 among them.
    form.SetTeamLists(global.get(), nullptr);
    QStringList all;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        all << view->topLevelItem(i)->text(0) + u'/' + view->topLevelItem(i)->text(1);
    EXPECT_EQ(view->topLevelItemCount(), global->GetCount()) << all.join(u',').toStdString();
}

} // namespace
} // namespace kv::test
