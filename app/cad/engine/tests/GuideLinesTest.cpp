// Guide-line tables and snapping: one value against a table (snapped onto a line or whole steps
// from it, entered, counted, removed), the rebuild's values merged into the same tables, drawing
// points against external-drawing points and guide lines, and level graphics dropped into rooms.
#include "app/cad/engine/tests/FloorFixture.h"

#include "app/cad/engine/CADExternalDrawings.h"
#include "app/cad/engine/CADGuideLines.h"
#include "app/cad/engine/CADObjectPainters.h"
#include "domain/drawings/CADFunc.h"

#include <map>
#include <random>

namespace kv::test {
namespace {

using Entries = std::vector<TCAD_GuideLineEntry>;

class GuideLines : public TFloorFixture {
protected:
    void SetUp() override
    {
        TFloorFixture::SetUp();
        // With the distance of 100 this gives a reach of 2.5 steps around a line: 240 from a line
        // at 0 still snaps to 200, while 260 is left alone.
        cad->SetGuidelinesInvisibles(2);
        cad->SetGuidelinesDistance(100);
        cad->SetGuidelinesSnap(true);
        cad->SetGridSnap(false);
        host.Checked.append(QStringLiteral("acViewDXFs"));
    }
    static TCAD_GuideLineTable table(Entries E)
    {
        TCAD_GuideLineTable t;
        t.Entries = std::move(E);
        return t;
    }
    // An external drawing of the floor, in use, with its guide points in columns.
    TExternalDrawing *external(std::vector<TCAD_ExternalColumn> Columns)
    {
        auto *d = static_cast<TExternalDrawing *>(floor->GetExternalDrawings()->Add());
        d->SetActive(true);
        TCAD_ExternalDrawingEntry entry;
        entry.Drawing = d;
        entry.Columns = std::move(Columns);
        entry.InUse = true;
        CAD_Engine().ExternalDrawings.List.push_back(std::move(entry));
        return d;
    }
};

TEST_F(GuideLines, OneValueAgainstATable)
{
    // The first fields are the table and the arguments, the rest is what must hold afterwards.
    // Moved is the return value and is true just where After differs from Value. Repaint is true
    // where a line appears or disappears, and false where a count alone changes.
    struct TCase {
        const char *Name;
        Entries Before;
        double Value;
        bool Snap, Insert, Remove;
        double Step;
        double After;
        bool Moved;
        Entries Table;
        bool Repaint;
    };
    // In the first row 240 is 2.4 steps from the line at 0, rounded to 2 steps, which gives 200.
    // Below a first line the steps run downwards: 770 is 230 under 1000, so 2 steps, which gives
    // 800. Between two lines the nearer one is the origin, so 760 is measured from 1000 and also
    // becomes 800.
    const TCase cases[] = {
        {"within the invisibles: two steps from the only line", {{0, 1}}, 240, true, true, false, 100, 200, true, {{0, 1}, {200, 1}}, true},
        {"beyond them: entered as it is", {{0, 1}}, 260, true, true, false, 100, 260, false, {{0, 1}, {260, 1}}, true},
        {"3 off a line: onto it, nothing added", {{0, 1}}, 3, true, true, false, 100, 0, true, {{0, 1}}, false},
        {"below the first line", {{1000, 1}}, 770, true, true, false, 100, 800, true, {{800, 1}, {1000, 1}}, true},
        {"between two, towards the lower: entered between", {{0, 1}, {1000, 1}}, 240, true, true, false, 100, 200, true,
         {{0, 1}, {200, 1}, {1000, 1}}, true},
        {"between two, towards the upper", {{0, 1}, {1000, 1}}, 760, true, true, false, 100, 800, true,
         {{0, 1}, {800, 1}, {1000, 1}}, true},
        {"an equal value counts once more", {{500, 1}}, 500, true, true, false, 100, 500, false, {{500, 2}}, false},
        {"an equal value while the mouse moves counts nothing", {{500, 1}}, 500, true, false, false, 100, 500, false, {{500, 1}}, false},
        {"one removal takes one count", {{500, 2}}, 500, false, false, true, -1, 500, false, {{500, 1}}, false},
        {"the last count takes the line", {{100, 1}, {500, 1}}, 500, false, false, true, -1, 500, false, {{100, 1}}, true},
        {"removing a value not in the table changes nothing", {{500, 1}}, 400, false, true, true, -1, 400, false, {{500, 1}}, false},
        {"removing from an empty table", {}, 400, false, false, true, -1, 400, false, {}, false},
        {"the first value of an empty table", {}, 400, true, true, false, 100, 400, false, {{400, 1}}, true},
        {"a step of 0 snaps nothing", {{0, 1}}, 3, true, true, false, 0, 3, false, {{0, 1}, {3, 1}}, true},
        {"a negative step snaps nothing", {{0, 1}}, 3, true, true, false, -1, 3, false, {{0, 1}, {3, 1}}, true},
        {"snapping without entering", {{0, 1}}, 240, true, false, false, 100, 200, true, {{0, 1}}, false},
    };
    for (const TCase &c : cases) {
        TCAD_GuideLineTable t = table(c.Before);
        // Lowered for each row, since a flag left up by the row before would fail the rows that
        // expect no repaint.
        CAD_Engine().FullRepaint = false;
        double v = c.Value;
        // The step comes before the removal flag here, the other way round from the fields of
        // TCase. v is changed in place, so it is a copy of the row's value.
        EXPECT_EQ(CAD_GuidelineSnap(v, t, c.Snap, c.Insert, c.Step, c.Remove), c.Moved) << c.Name;
        EXPECT_EQ(v, c.After) << c.Name;
        EXPECT_EQ(t.Entries, c.Table) << c.Name;
        EXPECT_EQ(CAD_Engine().FullRepaint, c.Repaint) << c.Name;
    }
}

TEST_F(GuideLines, TheRebuildsValuesMergeIntoTheSameEntriesAndCounts)
{
    std::mt19937 random(11);
    // 41 possible values, 25 apart from 0 to 1000, for 500 draws: duplicates are certain, and the
    // products are exact in a double, so equal draws compare equal.
    std::uniform_int_distribution<int> value(0, 40);
    // Neither 5 nor 17 is a multiple of 25, so these two lines must come through the merge with
    // their counts of 1 and 3 untouched.
    TCAD_GuideLineTable merged = table({{5, 1}, {17, 3}});
    std::map<double, int> expected{{5, 1}, {17, 3}};
    for (int i = 0; i < 500; ++i) {
        double v = value(random) * 25.0;
        ++expected[v];
        // Inserting without snapping puts the value aside in Recorded and leaves Entries as they
        // were; sorting and counting wait for the next reader.
        EXPECT_FALSE(CAD_GuidelineSnap(v, merged, false, true, -1, false));
    }
    EXPECT_EQ(merged.Entries.size(), 2u) << "not merged while the rebuild records";
    // A reader merges first.
    double probe = 5;
    // The probe lies on an existing line and is not inserted, so whatever changes in the table
    // comes from the merge that goes first.
    CAD_GuidelineSnap(probe, merged, true, false, 100, false);
    Entries want;
    for (const auto &[v, n] : expected)
        want.push_back({v, n});
    EXPECT_EQ(merged.Entries, want);
    EXPECT_TRUE(merged.Recorded.empty());

    // The rebuild of the drawing information ends in the merge.
    TLevel *r = addRoom("R1", {room(0, 0, 400, 300), room(400, 0, 800, 300)});
    host.Expanded.insert(items[0]->index());
    host.Focused = items[1]->index();
    cad->SetShowLevelType(TLevelType::ltFloor);
    CAD_InstallObjectPainters();
    CAD_Engine().FullRepaint = true;
    CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_ChangeDrawingInfo));
    CAD_Repaint(true, QStringLiteral("test"));
    ASSERT_TRUE(r->HasDrawing());
    // A room gives two wall points at its left side and two at its right. The rooms share the side
    // at 400, so that line gets 2 + 2 = 4 counts and the outer ones 2.
    EXPECT_EQ(CAD_Engine().GuideLines.X.Entries, (Entries{{0, 2}, {400, 4}, {800, 2}})) << "each wall point counts";
    EXPECT_EQ(CAD_Engine().GuideLines.Y.Entries, (Entries{{0, 4}, {300, 4}}));
}

TEST_F(GuideLines, DrawingPoints)
{
    TCAD_GuideLineTableType &g = CAD_Engine().GuideLines;
    g.X = table({{0, 1}});
    g.Y = table({{0, 1}});
    TCAD_PtInfoRec p;
    p.PointType = TCAD_PointType::ptPlusWall;
    p.Pt = {240, 3};
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, true), (TCAD_XYRec{200, 0}));
    EXPECT_EQ(g.X.Entries, (Entries{{0, 1}, {200, 1}}));
    // Moving onto a line that is already there adds no count here, unlike a value that equals the
    // line from the start.
    EXPECT_EQ(g.Y.Entries, (Entries{{0, 1}}));
    p.PointType = TCAD_PointType::ptExp;
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, true), p.Pt) << "arc points come back as given";
    EXPECT_EQ(g.X.Entries.size(), 2u) << "and are not recorded";
    // Without snapping in the settings the point is the point as given.
    p.PointType = TCAD_PointType::ptPlusWall;
    cad->SetGuidelinesSnap(false);
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, false), p.Pt);
    // Grid snapping alone gives the point after the (off) guideline snapping: unchanged too.
    cad->SetGridSnap(true);
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, false), p.Pt);
    // A guide-line distance of 0 snaps nothing.
    cad->SetGuidelinesSnap(true);
    cad->SetGuidelinesDistance(0);
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, false), p.Pt);
}

TEST_F(GuideLines, ExternalPointsNearestFirstOnTies)
{
    TCAD_GuideLineTableType &g = CAD_Engine().GuideLines;
    // Lines at 1000 reach down to 750, so a point near 500 can be pulled by an external drawing
    // but not by a guide line.
    g.X = table({{1000, 1}});
    g.Y = table({{1000, 1}});
    // Within 3 guide-line distances (300) of (500, 500): (560, 520) and, at the same distance,
    // (440, 480) in a later drawing.
    external({{100, {100}}, {560, {200, 520}}, {900, {500}}});
    // Nearness in one direction is not enough: x 510 is 10 away from 500, but its point at y 900
    // is 400 away and out of reach.
    external({{440, {480}}, {510, {900}}});
    TCAD_PtInfoRec p;
    p.Pt = {500, 500};
    // Both candidates are 60 and 20 away along the axes, about 63 in all. The first drawing in the
    // list wins the tie.
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, false), (TCAD_XYRec{560, 520}));
    EXPECT_EQ(CAD_Engine().ExternalDrawings.Current, 0);
    p.Pt = {450, 490};
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, false), (TCAD_XYRec{440, 480}));
    EXPECT_EQ(CAD_Engine().ExternalDrawings.Current, 1) << "the drawing of the point found";
    // A point with nothing near falls back on the guide lines.
    p.Pt = {2000, 2000};
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, false), (TCAD_XYRec{2000, 2000})) << "beyond 2.5 steps of the lines";
    p.Pt = {1190, 1210};
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, false), (TCAD_XYRec{1200, 1200}));
    // With the DXF view off no external point pulls.
    host.Checked.removeAll(QStringLiteral("acViewDXFs"));
    p.Pt = {500, 500};
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, false), (TCAD_XYRec{500, 500}));
    // An inactive drawing does not pull either.
    host.Checked.append(QStringLiteral("acViewDXFs"));
    CAD_Engine().ExternalDrawings.List[0].Drawing->SetActive(false);
    p.Pt = {550, 515};
    // (560, 520) is 11 away but belongs to the inactive drawing, so the point goes to the active
    // one's, about 115 away.
    EXPECT_EQ(CAD_SnapDrawingPoint(p, true, false), (TCAD_XYRec{440, 480}));
    TCAD_XYRec q{550, 515};
    EXPECT_FALSE(CAD_SnapToExternalPoint(q, false)) << "not enabled";
    EXPECT_EQ(q, (TCAD_XYRec{550, 515}));

    // A deleted drawing takes its entry and columns along; the current index stays as it is.
    TExternalDrawing *first = CAD_Engine().ExternalDrawings.List[0].Drawing;
    TExternalDrawing *second = CAD_Engine().ExternalDrawings.List[1].Drawing;
    ASSERT_EQ(CAD_Engine().ExternalDrawings.Current, 1);
    CAD_RemoveExternalDrawing(first);
    ASSERT_EQ(CAD_Engine().ExternalDrawings.List.size(), 1u);
    EXPECT_EQ(CAD_Engine().ExternalDrawings.List[0].Drawing, second);
    EXPECT_EQ(CAD_Engine().ExternalDrawings.List[0].Columns.size(), 2u);
    EXPECT_EQ(CAD_Engine().ExternalDrawings.Current, 1);
    CAD_RemoveExternalDrawing(first);
    EXPECT_EQ(CAD_Engine().ExternalDrawings.List.size(), 1u) << "a drawing not in the list changes nothing";
}

TEST_F(GuideLines, ASymbolDroppedOnARoomWithoutGraphicsIsCentredThereAndMovesToIt)
{
    TLevel *r1 = addRoom("R1", {room(0, 0, 1000, 800)});
    TLevelGraphics *symbol = addGraphic(floor, TLevelGraphicsType::lgtSymbol, 5000, 5000);
    CAD_Engine().CandidateList = {{r1, TCAD_ObjType::otWalls, 0, 8, 0, false}};
    TCAD_XYRec out;
    // The result is false although out is set: the symbol was placed by the room's centre and not
    // by guide lines.
    EXPECT_FALSE(CAD_SnapLevelGraphic({300, 200}, true, 40, out, symbol, 40));
    EXPECT_EQ(out, CAD_GetTextOrigin(r1->GetDrawing()->Objects[0].Walls, TCAD_Placement::plCenterCenter, 32, 32));
    EXPECT_EQ(r1->GetLevelGraphicsList()->GetCount(), 1);
    EXPECT_EQ(r1->GetLevelGraphicsList()->GetItems(0), symbol);
    EXPECT_EQ(floor->GetLevelGraphicsList()->GetCount(), 0);

    // A room with graphics takes the symbol's level but not its place: it snaps to the
    // level-graphics lines.
    CAD_Engine().GuideLines.LevelGraphicsX = table({{100, 1}});
    CAD_Engine().GuideLines.LevelGraphicsY = table({{100, 1}});
    // The step is 40 here: 135 is 35 off the line and rounds to one step, 140; 90 is 10 off and
    // rounds to none, 100.
    EXPECT_TRUE(CAD_SnapLevelGraphic({135, 90}, true, 40, out, symbol, 40));
    EXPECT_EQ(out, (TCAD_XYRec{140, 100}));
    // Merges what the snap recorded, which has to happen before a test reads Entries directly.
    CAD_FinishGuidelines();
    EXPECT_EQ(CAD_Engine().GuideLines.LevelGraphicsX.Entries, table({{100, 1}, {140, 1}}).Entries);
    EXPECT_EQ(CAD_Engine().GuideLines.LevelGraphicsY.Entries, table({{100, 2}}).Entries)
        << "a place right on a line counts there: the other graphic on it keeps its line when this one goes";
    // Pictures do not snap; without snapping the place is the position itself.
    TLevelGraphics *picture = addGraphic(r1, TLevelGraphicsType::lgtPicture, 0, 0);
    EXPECT_TRUE(CAD_SnapLevelGraphic({135, 90}, true, 40, out, picture, 40));
    EXPECT_EQ(out, (TCAD_XYRec{135, 90}));
    EXPECT_TRUE(CAD_SnapLevelGraphic({137, 91}, false, -1, out, symbol, -1));
    EXPECT_EQ(out, (TCAD_XYRec{137, 91}));
    // Removing takes the values it added out again.
    CAD_FinishGuidelines();
    const std::size_t before = CAD_Engine().GuideLines.LevelGraphicsX.Entries.size();
    CAD_RemoveLevelGraphicGuidelines({137, 91});
    // 137 was entered once, by the unsnapped drop above, so its removal takes the whole line and
    // not just a count.
    EXPECT_EQ(CAD_Engine().GuideLines.LevelGraphicsX.Entries.size(), before - 1);
}

} // namespace
} // namespace kv::test
