// The commands on marked drawing items: deleting rooms, texts, text groups and graphics in an
// order that keeps the indices still to come valid, the background-picture question, "&Delete"
// outside the draw state, font sizes, level-graphics scale and order, professional mode, the
// write right and locked levels; a section turned by a transform; the areas written from a
// drawing only beyond the tolerance.
#include "app/cad/engine/tests/PageFixture.h"

#include "app/cad/engine/CADAreas.h"
#include "app/cad/engine/CADCommands.h"
#include "app/cad/engine/CADDrawing.h"
#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADSaveTransform.h"
#include "domain/drawings/Sections.h"
#include "domain/users/UserSettingsParts.h"
#include "platform/ui/Ports.h"

namespace kv::test {
namespace {

// Runs the drawing commands on marked items, with the questions they ask answered by a script. A
// test builds levels, enters items in the engine's MarkedList through mark(), queues answers in
// prompt, calls a CAD_ function and compares the level's drawing, graphics list or guide-line
// tables with worked-out numbers. Side effects are read from three records: prompt.Shown,
// undo.Pushed and saved. Marks, state and MovingObjects live in the shared engine, not in the
// call, so a test that runs several commands has to clear or refill them in between. Areas come
// out in square metres with 100 world units to the metre.
class Commands : public TPageFixture {
protected:
    void SetUp() override
    {
        TPageFixture::SetUp();
        // The section list gets its proxy before a test can add sections to the customer, as the
        // rotation test does.
        mappers.AddProxy(TSectionLevelList::StaticClassInfo());
        SetPromptPort(&prompt);
        // The observer captures this fixture and stores bare level pointers: one entry for each
        // save reported, duplicates included, in the order of the saves.
        CAD_SetSaveObserver([this](TLevel *Level) { saved.push_back(Level); });
        // Drawing mode with no tool running is the state in which the delete question is asked, so
        // tests that don't choose a state themselves can delete.
        CAD_SetCADStateVars(int(GS::gsDraw), int(DS::dsNone));
    }
    void TearDown() override
    {
        // Observer and prompt port both refer to members of this fixture, so they are taken out of
        // the engine before the fixture goes; a call after that would reach a destroyed object.
        CAD_SetSaveObserver({});
        SetPromptPort(nullptr);
        // Sections added by a test hang on the customer's list, not on a level, and are removed
        // here before the base fixture takes down its data.
        customer->GetSectionList()->Clear();
        TPageFixture::TearDown();
    }
    // Appends one entry without looking for an existing one, so the list keeps the order of the
    // calls and marking twice gives two entries. Index counts objects, graphics or sections
    // depending on Kind; Text matters for the kind that names a single text. Level is null for a
    // section.
    void mark(TLevel *Level, OT Kind, int Index, int Text = 0)
    {
        CAD_Engine().MarkedList.push_back({Level, Kind, Index, 0, Text, false});
        // The bounds are derived from the list, which was changed directly here, so they have to
        // be brought up to date by hand.
        CAD_RecalcMarkedBounds();
    }
    // Rooms of 1 to N square metres side by side: the area names the room.
    static std::vector<TCAD_CADObjectRec> numberedRooms(int N)
    {
        std::vector<TCAD_CADObjectRec> out;
        // Room i starts at 1000 * i and is 100 * (i + 1) wide and 100 high: i = 2 spans 2000 to
        // 2300, which is 3 square metres. The rooms stay apart up to N = 9; the tenth touches the
        // place of an eleventh.
        for (int i = 0; i < N; ++i)
            out.push_back(room(1000.0 * i, 0, 1000.0 * i + 100.0 * (i + 1), 100));
        return out;
    }
    // Reads the stored net areas in index order, so the result shows both which numbered rooms are
    // left and that their order is unchanged. A level without a drawing gives an empty vector,
    // because the loop condition tests the pointer first.
    static std::vector<double> areas(TLevel *Level)
    {
        std::vector<double> out;
        const TCAD_CADObjectsRec *d = Level->GetDrawing();
        for (int i = 0; d && i < d->Count; ++i)
            out.push_back(d->Objects[std::size_t(i)].AreaNetto);
        return out;
    }
    // Sizes serve as names for texts here: tests give each text its own size and then see from the
    // list which ones remain.
    static std::vector<double> fontSizes(const TCAD_CADObjectRec &Object)
    {
        std::vector<double> out;
        for (int i = 0; i < Object.Texts.Count; ++i)
            out.push_back(Object.Texts.Texts[std::size_t(i)].FontSize);
        return out;
    }
    // Adds a grouped text and then overwrites size and position of the last entry, so it relies on
    // addText appending. Offset is the text's position as the font-size command scales it.
    static void addSizedText(TCAD_CADObjectRec &Object, double Size, TCAD_XYRec Offset = {})
    {
        addText(Object, 0, 0, 10, 10, true);
        Object.Texts.Texts.back().FontSize = Size;
        Object.Texts.Texts.back().Pos.Pt = Offset;
    }
    // Captions in the order the questions were shown; an empty list means that nothing was asked
    // since Shown was last cleared.
    QStringList captions() const
    {
        QStringList out;
        for (const TPrompt &p : prompt.Shown)
            out << p.Caption;
        return out;
    }

    TScriptedPrompt prompt;
    std::vector<TLevel *> saved;
};

// Indices 2 and 5 are the rooms of 3 and 6 square metres. Taken in rising order, the first
// deletion would move the room of 7 to index 5 and the result would be 1, 2, 4, 5, 6.
TEST_F(Commands, DeletingMarkedRoomsTwoAndFiveOfOneLevelLeavesExactlyTheOthers)
{
    TLevel *r = addRoom("R1", numberedRooms(7));
    mark(r, OT::otWalls, 2);
    mark(r, OT::otWalls, 5);
    CAD_DeleteMarkedItems();
    EXPECT_EQ(areas(r), (std::vector<double>{1, 2, 4, 5, 7}));
    // Both deletions share one undo step, while the save observer is called twice although the two
    // rooms belong to the same level.
    EXPECT_EQ(undo.Pushed.size(), 1u);
    EXPECT_EQ(saved.size(), 2u);
    EXPECT_TRUE(CAD_Engine().MarkedList.empty());
    EXPECT_FALSE(CAD_Engine().Selection.FramePresent);
    // Painting is suspended during the command; left that way, the page would no longer repaint.
    EXPECT_FALSE(CAD_Engine().PaintSuspended);
}

TEST_F(Commands, TwoMarkedTextsOfOneObjectGoAndTheRestStay)
{
    TCAD_CADObjectRec o = room(0, 0, 400, 400);
    for (double size : {1, 2, 3, 4})
        addSizedText(o, size);
    TLevel *r = addRoom("R1", {o});
    // Marked in rising order: deleting the first shifts the second unless the larger goes first.
    mark(r, OT::otTexts, 0, 1);
    // With text 1 gone first, three texts would be left and index 3 would lie past the end.
    mark(r, OT::otTexts, 0, 3);
    CAD_DeleteMarkedItems();
    EXPECT_EQ(fontSizes(r->GetDrawing()->Objects[0]), (std::vector<double>{1, 3}));
}

TEST_F(Commands, AnObjectsTextsGoBeforeTheObjectItself)
{
    TCAD_CADObjectRec a = room(0, 0, 100, 100), b = room(1000, 0, 1200, 100);
    addSizedText(a, 1);
    addSizedText(b, 8);
    addSizedText(b, 9);
    TLevel *r = addRoom("R1", {a, b});
    // Were the room deleted first, its text's entry would name the next room's first text.
    mark(r, OT::otWalls, 0);
    mark(r, OT::otTexts, 0, 0);
    CAD_DeleteMarkedItems();
    const TCAD_CADObjectsRec *d = r->GetDrawing();
    // ASSERT, not EXPECT, because the next line indexes into the objects; the same holds for the
    // other counts asserted before an access.
    ASSERT_EQ(d->Count, 1);
    EXPECT_EQ(fontSizes(d->Objects[0]), (std::vector<double>{8, 9})) << "the second room keeps its texts";
}

// Deleting a text group empties an object's texts, and the object goes too if nothing else is in
// it. Object 1 has just a text and disappears; object 2 also has a line and stays, without its
// text.
TEST_F(Commands, ATextGroupWithoutOutlineOrLinesRemovesItsObject)
{
    TCAD_CADObjectRec textsOnly;
    addSizedText(textsOnly, 10);
    TCAD_CADObjectRec withLine;
    addSizedText(withLine, 10);
    // The line is what keeps this object alive after its texts are deleted.
    withLine.Lines.push_back(PointTable({{0, 0}, {100, 0}}, TCAD_PointType::ptLineStart));
    TLevel *r = addRoom("R1", {room(0, 0, 100, 100), textsOnly, withLine});
    mark(r, OT::otTextGroup, 1);
    mark(r, OT::otTextGroup, 2);
    CAD_DeleteMarkedItems();
    const TCAD_CADObjectsRec *d = r->GetDrawing();
    ASSERT_EQ(d->Count, 2) << "the object with a line stays";
    // Index 1 now means the object with the line, which moved down from 2 when the object before
    // it was removed.
    EXPECT_EQ(d->Objects[1].Texts.Count, 0);
    EXPECT_EQ(d->Objects[1].Lines.size(), 1u);
}

// The refusal must come before the question: in the two refused cases no caption is recorded and
// both rooms remain, even though a Yes is waiting.
TEST_F(Commands, DeleteOnlyInTheDrawStateWithNoActionRunning)
{
    struct Case {
        GS General;
        DS Sub;
        bool Asks;
    } cases[] = {{GS::gsSelect, DS::dsNone, false}, {GS::gsDraw, DS::dsDrawAdd, false}, {GS::gsDraw, DS::dsNone, true}};
    for (const Case &c : cases) {
        // Each pass gets a level of its own with two rooms, so the counts do not depend on what an
        // earlier pass deleted.
        TLevel *r = addRoom("R1", numberedRooms(2));
        CAD_State = {c.General, c.Sub};
        mark(r, OT::otWalls, 0);
        prompt.Shown.clear();
        // Assigned anew rather than appended, since a refused pass leaves its answer unused.
        prompt.Answers = {TModalResult::mrYes};
        CAD_AskDeleteMarkedGraphics();
        EXPECT_EQ(captions(), c.Asks ? QStringList{"Deleting Marked Graphics"} : QStringList{}) << int(c.General) << int(c.Sub);
        EXPECT_EQ(r->GetDrawing()->Count, c.Asks ? 1 : 2);
        // A refused command leaves its mark standing, and that mark would be deleted together with
        // the next pass's room.
        CAD_Engine().MarkedList.clear();
    }
}

// The marked item is a room, yet the level's graphics are affected as well: the symbol goes
// without a question, the picture only on Yes. No spares the picture alone and doesn't stop the
// deletion of the room.
TEST_F(Commands, DeletingARoomAsksAboutTheLevelsBackgroundPictureFirstAndNoKeepsIt)
{
    TLevel *r = addRoom("R1", numberedRooms(2));
    addGraphic(r, TLevelGraphicsType::lgtPicture, 50, 50);
    addGraphic(r, TLevelGraphicsType::lgtSymbol, 500, 50);
    mark(r, OT::otWalls, 0);
    prompt.Answers = {TModalResult::mrNo};
    CAD_DeleteMarkedItems();
    EXPECT_EQ(captions(), QStringList{"DELETING BACKGROUND GRAPHICS FILE"});
    // No is the default button, so confirming without reading keeps the picture.
    EXPECT_EQ(prompt.Shown[0].DefaultButton, TMsgDlgBtn::mbNo);
    ASSERT_EQ(r->GetLevelGraphicsList()->GetCount(), 1) << "the picture stays, the symbol goes";
    EXPECT_TRUE(r->GetLevelGraphicsList()->GetItems(0)->IsPicture());
    EXPECT_EQ(areas(r), std::vector<double>{2}) << "the room goes all the same";

    prompt.Shown.clear();
    prompt.Answers = {TModalResult::mrYes};
    // Index 0 is the former second room now, as the first one was deleted above. This time the
    // answer is Yes and the picture goes with it.
    mark(r, OT::otWalls, 0);
    CAD_DeleteMarkedItems();
    EXPECT_EQ(r->GetLevelGraphicsList()->GetCount(), 0);
}

// Here the graphics themselves are marked. Both kinds count in the same graphics list, the picture
// at 0 and the symbol at 1, and the single caption shows that no question was asked for the
// symbol.
TEST_F(Commands, AMarkedPictureGoesOnlyAfterItsQuestionASymbolAtOnce)
{
    TLevel *r = addRoom("R1", numberedRooms(1));
    addGraphic(r, TLevelGraphicsType::lgtPicture, 50, 50);
    addGraphic(r, TLevelGraphicsType::lgtSymbol, 500, 50);
    mark(r, OT::otLevelGraphics, 0);
    mark(r, OT::otSymbols, 1);
    prompt.Answers = {TModalResult::mrNo};
    CAD_DeleteMarkedItems();
    EXPECT_EQ(captions(), QStringList{"DELETING BACKGROUND GRAPHICS FILE"});
    ASSERT_EQ(r->GetLevelGraphicsList()->GetCount(), 1);
    EXPECT_TRUE(r->GetLevelGraphicsList()->GetItems(0)->IsPicture());
}

// Going from size 10 to 12 is a factor of 1.2, so a room's text at (20, -8) moves to (24, -9.6).
// The text marked by itself in the second room takes the new size and stays at (20, -8).
TEST_F(Commands, FontSizesScaleTheOffsetsOfARoomsTextsNotOfASingleText)
{
    TCAD_CADObjectRec o = room(0, 0, 400, 400);
    addSizedText(o, 10, {20, -8});
    // A text of size 0 has no old size to form a factor from; a division by it must not reach the
    // offset.
    addSizedText(o, 0, {5, 5});
    TCAD_CADObjectRec p = room(1000, 0, 1400, 400);
    addSizedText(p, 10, {20, -8});
    TLevel *r = addRoom("R1", {o, p});
    mark(r, OT::otWalls, 0);
    // Object index 1, text index 0: the single text of the second room, whose outline is not
    // marked.
    mark(r, OT::otTexts, 1, 0);
    CAD_FontsizeTexts(12);
    const TCAD_TxtRec &grown = r->GetDrawing()->Objects[0].Texts.Texts[0];
    EXPECT_EQ(grown.FontSize, 12);
    EXPECT_DOUBLE_EQ(grown.Pos.Pt.X, 24);
    EXPECT_DOUBLE_EQ(grown.Pos.Pt.Y, -9.6);
    const TCAD_TxtRec &sizeless = r->GetDrawing()->Objects[0].Texts.Texts[1];
    EXPECT_EQ(sizeless.FontSize, 12);
    EXPECT_EQ(sizeless.Pos.Pt, (TCAD_XYRec{5, 5})) << "a text without a size keeps its place";
    const TCAD_TxtRec &single = r->GetDrawing()->Objects[1].Texts.Texts[0];
    EXPECT_EQ(single.FontSize, 12);
    EXPECT_EQ(single.Pos.Pt, (TCAD_XYRec{20, -8}));
    // Two rooms' texts changed by one command are one step for undo.
    EXPECT_EQ(undo.Pushed.size(), 1u);
    EXPECT_FALSE(CAD_Engine().PaintSuspended);
}

TEST_F(Commands, LevelGraphicsScaleAndOrder)
{
    TLevel *r = addRoom("R1", numberedRooms(1));
    TLevelGraphics *g = addGraphic(r, TLevelGraphicsType::lgtSymbol, 50, 50);
    TLevelGraphics *other = addGraphic(r, TLevelGraphicsType::lgtSymbol, 500, 50);
    mark(r, OT::otSymbols, 0);
    // The argument is a percentage, the stored scale a factor: 7.5 becomes 0.075 in both
    // directions.
    CAD_ScaleLevelGraphics(7.5);
    EXPECT_DOUBLE_EQ(g->GetScaleX(), 0.075);
    EXPECT_DOUBLE_EQ(g->GetScaleY(), 0.075);
    EXPECT_DOUBLE_EQ(other->GetScaleX(), 1.0) << "not marked";
    // The repaint after each command drops marks of graphics the page does not show.
    CAD_Engine().MarkedList.clear();
    mark(r, OT::otSymbols, 0);
    CAD_MoveLevelGraphicsToBack();
    EXPECT_EQ(g->GetDisplayOrderType(), TDisplayOrderType::dotBackground);
    CAD_Engine().MarkedList.clear();
    mark(r, OT::otSymbols, 0);
    CAD_MoveLevelGraphicsToFront();
    EXPECT_EQ(g->GetDisplayOrderType(), TDisplayOrderType::dotForeground);
}

// Runs the same command twice on the same two marks. First both rooms already have the wanted
// quality, so there is neither a question nor a save; then one is a draft, and just that one is
// changed and saved.
TEST_F(Commands, ProfessionalModeAsksOnlyForRoomsOfTheOtherQuality)
{
    TLevel *a = addRoom("R1", numberedRooms(1));
    TLevel *b = addRoom("R2", {room(5000, 0, 5200, 100)});
    mark(a, OT::otWalls, 0);
    mark(b, OT::otWalls, 0);
    CAD_SetProfessionalMode(true);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << "every marked room is measured";
    EXPECT_TRUE(saved.empty());

    b->GetDrawing()->Quality = TCAD_QualityType::qlDraft;
    // Two answers for two questions in a fixed order: the quality first, then the areas.
    prompt.Answers = {TModalResult::mrYes, TModalResult::mrYes};
    CAD_SetProfessionalMode(true);
    EXPECT_EQ(captions(), (QStringList{"Changing drawing quality ...", "Changing drawing area(s) ..."}));
    EXPECT_EQ(b->GetDrawing()->Quality, TCAD_QualityType::qlMeasured);
    EXPECT_EQ(saved, std::vector<TLevel *>{b});
    // The second room is 200 by 100 units, which gives 2 square metres; the level receives this
    // value from its drawing.
    EXPECT_DOUBLE_EQ(b->GetAreaNetto(), 2.0) << "the areas written after Yes";
}

// Goes through the same item twice, first with the level locked, then unlocked with a lower user
// level. In both halves the commands return without a question, so a caption in prompt.Shown would
// be a failure too.
TEST_F(Commands, LockedLevelsAndUsersWithoutTheWriteRightChangeNothing)
{
    TCAD_CADObjectRec o = room(0, 0, 400, 400);
    addSizedText(o, 10, {20, -8});
    TLevel *r = addRoom("R1", {o});
    r->SetLockState(true);
    mark(r, OT::otWalls, 0);
    CAD_DeleteMarkedItems();
    CAD_FontsizeTexts(20);
    CAD_DeleteDrawingData({r}, false);
    CAD_ToggleTextsGrouped(true);
    CAD_StretchMarkedObjects(2);
    EXPECT_EQ(r->GetDrawing()->Count, 1);
    // Index 2 is the corner opposite the fixed one, so a stretch by 2 would have moved it to (800,
    // 800).
    EXPECT_EQ(r->GetDrawing()->Objects[0].Walls.Points[2].Pt, (TCAD_XYRec{400, 400})) << "not stretched";
    EXPECT_EQ(r->GetDrawing()->Objects[0].Texts.Texts[0].FontSize, 10);
    // The text was added grouped, so a toggle that took effect would have left 0 here.
    EXPECT_EQ(r->GetDrawing()->Objects[0].Texts.Flag, 1);
    EXPECT_TRUE(prompt.Shown.isEmpty()) << "skipped silently";
    EXPECT_TRUE(saved.empty());

    r->SetLockState(false);
    rights->SetLevel(1);
    // Marked again for the second half, so that a refusal cannot come from an empty list.
    mark(r, OT::otWalls, 0);
    CAD_FontsizeTexts(20);
    CAD_AskDeleteMarkedGraphics();
    CAD_DeleteMarkedItems();
    CAD_StretchMarkedObjects(2);
    EXPECT_EQ(r->GetDrawing()->Count, 1);
    EXPECT_EQ(r->GetDrawing()->Objects[0].Walls.Points[2].Pt, (TCAD_XYRec{400, 400}));
    EXPECT_EQ(r->GetDrawing()->Objects[0].Texts.Texts[0].FontSize, 10);
    EXPECT_TRUE(prompt.Shown.isEmpty());
    // Puts the write right back, so that TearDown does not run with the lowered level.
    rights->SetLevel(9);
}

// Distances are doubled from (100, 100), not from the origin: 100 + (300 - 100) * 2 gives 500. The
// new sides of 400 units make 16 square metres.
TEST_F(Commands, StretchingMarkedObjectsByAFactorKeepsTheFramesBottomLeftCorner)
{
    TLevel *r = addRoom("R1", {room(100, 100, 300, 300)});
    mark(r, OT::otWalls, 0);
    CAD_StretchMarkedObjects(2);
    std::vector<TCAD_XYRec> corners;
    for (const TCAD_PtInfoRec &p : r->GetDrawing()->Objects[0].Walls.Points)
        corners.push_back(p.Pt);
    EXPECT_EQ(corners, (std::vector<TCAD_XYRec>{{100, 100}, {500, 100}, {500, 500}, {100, 500}}));
    EXPECT_DOUBLE_EQ(r->GetAreaNetto(), 16.0) << "a stretch writes the area";
    EXPECT_EQ(saved, std::vector<TLevel *>{r});
}

// Places one symbol after another in the same room, and each step relies on the ones before: the
// first takes the alignment, the second then goes to the mouse, the third lines up beside the
// second, and the last one snaps to the third. Changing the order changes the expected positions.
TEST_F(Commands, ASymbolGoesIntoTheRoomAtItsAlignmentThenToTheMouseOrBesideTheOthers)
{
    TLevel *r = addRoom("R1", {room(0, 0, 1000, 1000)});
    // The graphic in the second room only supplies a symbol file to choose; the room receiving
    // symbols starts with an empty graphics list.
    const QString file = addGraphic(addRoom("R2", {}), TLevelGraphicsType::lgtSymbol, 0, 0)->GetFileName();
    // Both kinds of snapping are off at first, so the mouse position is taken exactly as it is
    // set.
    cad->SetGuidelinesSnap(false);
    cad->SetGridSnap(false);
    // Layer 2, alignment top left, scale 50 percent, as the checks on the placed symbol show.
    const TCAD_SymbolChoice choice{file, 2, std::uint8_t(TCAD_Placement::plTopLeft), 50};
    CAD_PlaceSymbol(r, choice);
    TLevelGraphicsList *list = r->GetLevelGraphicsList();
    ASSERT_EQ(list->GetCount(), 1);
    TLevelGraphics *first = list->GetItems(0);
    // 240 x 240 at 50 % is 480 world units: half of it and 12 in from the top-left corner.
    const TCAD_XYRec inside = CAD_GetTextOrigin(r->GetDrawing()->Objects[0].Walls, TCAD_Placement::plTopLeft, 252, 252);
    // Offsets are whole numbers and mark the symbol's centre, so the expected position is rounded
    // the same way before comparing.
    EXPECT_EQ(first->GetOffsetX(), NormRound(inside.X));
    EXPECT_EQ(first->GetOffsetY(), NormRound(inside.Y));
    EXPECT_TRUE(first->IsSymbol());
    EXPECT_DOUBLE_EQ(first->GetScaleX(), 0.5);
    EXPECT_EQ(first->GetLayer(), 2);
    EXPECT_EQ(first->GetAlignment(), TCAD_Placement::plTopLeft);
    EXPECT_EQ(first->GetDisplayOrderType(), TDisplayOrderType::dotForeground);

    CAD_Engine().MouseWorld = {700, 300};
    CAD_PlaceSymbol(r, choice);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetItems(1)->GetOffsetX(), 700) << "the alignment is taken: at the mouse";
    EXPECT_EQ(list->GetItems(1)->GetOffsetY(), 300);

    // Grid snapping on, the mouse on no guide line: 10 right of the rightmost symbol of that
    // alignment, on its bottom.
    cad->SetGridSnap(true);
    CAD_PlaceSymbol(r, choice);
    ASSERT_EQ(list->GetCount(), 3);
    const TLevelGraphicsBox &box = list->GetItems(1)->GetBox();
    // The offset is the centre, hence half a width of 240 on top of the gap: with the second
    // symbol centred on (700, 300) that is 700 + 240 + 10 + 240 = 1190, and 300 for Y, its bottom
    // plus 240.
    EXPECT_EQ(list->GetItems(2)->GetOffsetX(), NormRound(box.Right + 10 + 240));
    EXPECT_EQ(list->GetItems(2)->GetOffsetY(), NormRound(box.Bottom + 240));

    // The alignment comes as a plain byte and can hold values beyond the known placements; 0x8B is
    // 139, far past 8, and must end up as a valid one.
    const TCAD_SymbolChoice odd{file, 1, 0x8B, 100};
    CAD_PlaceSymbol(r, odd);
    EXPECT_EQ(list->GetItems(3)->GetAlignment(), TCAD_Placement::plBottomRight) << "past 8: bottom right";

    r->SetLockState(true);
    CAD_PlaceSymbol(r, choice);
    EXPECT_EQ(list->GetCount(), 4) << "a locked room gets none";

    // Guideline snapping on, the lines are the symbols' places: 540 right of the rightmost one
    // and 20 above it, it goes one step of 528 (1.1 x 480) right of it, on its line.
    r->SetLockState(false);
    cad->SetGuidelinesSnap(true);
    cad->SetGuidelinesInvisibles(1);
    const TLevelGraphics *third = list->GetItems(2);
    // The mouse is 12 units beyond the step of 528 and 20 above the line, near enough on both axes
    // for the snap to take over.
    CAD_Engine().MouseWorld = {third->GetOffsetX() + 540.0, third->GetOffsetY() + 20.0};
    CAD_PlaceSymbol(r, choice);
    ASSERT_EQ(list->GetCount(), 5);
    EXPECT_EQ(list->GetItems(4)->GetOffsetX(), third->GetOffsetX() + 528);
    EXPECT_EQ(list->GetItems(4)->GetOffsetY(), third->GetOffsetY());
}

// A moved symbol snaps to the level-graphics lines (a picture is only moved); dropped on a room
// without graphics it goes centred into that room's level, and the marks follow it.
TEST_F(Commands, AMovedSymbolSnapsToTheGraphicsLinesAndDropsIntoARoomWithoutGraphics)
{
    TLevel *r1 = addRoom("R1", {room(0, 0, 1000, 1000)});
    TLevel *r2 = addRoom("R2", {room(3000, 0, 4000, 1000)});
    TLevelGraphics *symbol = addGraphic(r1, TLevelGraphicsType::lgtSymbol, 200, 200);
    TLevelGraphics *picture = addGraphic(r1, TLevelGraphicsType::lgtPicture, 500, 500);
    symbol->SetScaleX(0.5), symbol->SetScaleY(0.5), picture->SetScaleX(0.5), picture->SetScaleY(0.5);
    // The boxes depend on the scales just set, and the snapping steps depend on the boxes, so this
    // comes before the guide lines are collected.
    CAD_UpdateLevelGraphicsBounds(r1);
    cad->SetGuidelinesSnap(true);
    cad->SetGuidelinesInvisibles(1);
    CAD_CollectLevelGraphicsGuidelines(r1);
    // The candidate is the room the move ends on. Here it is the symbol's own room, so the symbol
    // snaps but does not change its level.
    CAD_Engine().CandidateList = {{r1, OT::otWalls, 0, 100, 0, false}};
    mark(r1, OT::otSymbols, 0);
    mark(r1, OT::otLevelGraphics, 1);
    TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
    // A move is described in the engine's MovingObjects rather than passed as arguments; scale
    // factors of 1 leave the sizes alone.
    m.Kind = TCAD_msrActionType::msrMove;
    m.ScaleX = m.ScaleY = 1;
    m.DX = 280, m.DY = 330;
    CAD_TransformMarkedItems();
    // Boxes of 20 x 20, steps of 22: (480, 530) snaps one step left of the picture's place and
    // one step above it.
    EXPECT_EQ(symbol->GetOffsetX(), 478);
    EXPECT_EQ(symbol->GetOffsetY(), 522);
    EXPECT_EQ(picture->GetOffsetX(), 780);
    EXPECT_EQ(picture->GetOffsetY(), 830);

    CAD_Engine().CandidateList = {{r2, OT::otWalls, 0, 100, 0, false}};
    // Kind and scales still stand from the first move, and so do the marks; only the distances and
    // the candidate room are new.
    m.DX = 3000, m.DY = 0;
    CAD_TransformMarkedItems();
    ASSERT_EQ(r2->GetLevelGraphicsList()->GetCount(), 1);
    // The same object changes lists, it is not copied, so the pointer held by the test stays
    // valid.
    EXPECT_EQ(r2->GetLevelGraphicsList()->GetItems(0), symbol);
    const TCAD_XYRec centre = CAD_GetTextOrigin(r2->GetDrawing()->Objects[0].Walls, TCAD_Placement::plCenterCenter, 23, 23);
    EXPECT_EQ(symbol->GetOffsetX(), NormRound(centre.X));
    EXPECT_EQ(symbol->GetOffsetY(), NormRound(centre.Y));
    ASSERT_EQ(r1->GetLevelGraphicsList()->GetCount(), 1);
    // The symbol left index 0 of the first room's list and the picture moved down from 1 to 0.
    // With its mark still at 1 it would not have moved by 3000; a picture also stays in its own
    // level when it is dropped over another room.
    EXPECT_EQ(picture->GetOffsetX(), 3780) << "the picture's mark followed it to index 0";
    EXPECT_TRUE(CAD_IsMarked(OT::otSymbols, r2, 0));
    EXPECT_TRUE(CAD_IsMarked(OT::otLevelGraphics, r1, 0));
}

// The level-graphics lines are the graphics' places: a moved symbol takes its own lines along,
// the others keep theirs, and what the move leaves is what a rebuild finds.
TEST_F(Commands, AMovedSymbolTakesItsGuideLinesAlongAndTheNextSnapsToItsNewPlace)
{
    TLevel *r1 = addRoom("R1", {room(0, 0, 3000, 3000)});
    const QString file = addGraphic(addRoom("R2", {}), TLevelGraphicsType::lgtSymbol, 0, 0)->GetFileName();
    cad->SetGuidelinesSnap(false);
    cad->SetGridSnap(false);
    const TCAD_SymbolChoice choice{file, 1, std::uint8_t(TCAD_Placement::plNoAlignment), 100};
    CAD_Engine().MouseWorld = {500, 500};
    CAD_PlaceSymbol(r1, choice);
    CAD_Engine().MouseWorld = {1500, 500};
    CAD_PlaceSymbol(r1, choice);
    TLevelGraphicsList *list = r1->GetLevelGraphicsList();
    ASSERT_EQ(list->GetCount(), 2);
    TLevelGraphics *a = list->GetItems(0), *b = list->GetItems(1);
    ASSERT_EQ(a->GetBox().Right - a->GetBox().Left, 40) << "10 pixels at scale 1";
    // Gives each line as its value and the number of graphics on it. The table is finished before
    // it is read, so entries made by the last move are included.
    const auto lines = [](const TCAD_GuideLineTable &Table) {
        CAD_FinishGuidelines();
        std::vector<std::pair<double, int>> out;
        for (const TCAD_GuideLineEntry &entry : Table.Entries)
            out.emplace_back(entry.Value, entry.Count);
        return out;
    };
    using Lines = std::vector<std::pair<double, int>>;
    const TCAD_GuideLineTableType &tables = CAD_Engine().GuideLines;
    for (const QModelIndex &node : host.Nodes)
        if (host.LevelOf(node) == r1)
            host.Selected.push_back(node);
    show();
    EXPECT_EQ(lines(tables.LevelGraphicsX), (Lines{{500, 1}, {1500, 1}}));
    // Both symbols share Y = 500: one entry with count 2, not two entries. Moving one away has to
    // lower the count and keep the line.
    EXPECT_EQ(lines(tables.LevelGraphicsY), (Lines{{500, 2}}));

    cad->SetGuidelinesSnap(true);
    cad->SetGuidelinesInvisibles(1);
    const auto move = [&](TLevelGraphics *G, double DX, double DY) {
        CAD_Engine().CandidateList = {{r1, OT::otWalls, 0, 900, 0, false}};
        // Clearing first keeps the other symbol from moving along; the index then follows from
        // which symbol is passed, a at 0 and b at 1.
        CAD_Engine().MarkedList.clear();
        mark(r1, OT::otSymbols, G == a ? 0 : 1);
        TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
        m.Kind = TCAD_msrActionType::msrMove;
        m.ScaleX = m.ScaleY = 1;
        m.DX = DX, m.DY = DY;
        CAD_TransformMarkedItems();
    };
    // Far from every line (steps of 44, 66 either side snap): A goes where it is moved.
    move(a, 300, 1000);
    EXPECT_EQ(a->GetOffsetX(), 800);
    EXPECT_EQ(a->GetOffsetY(), 1500);
    EXPECT_EQ(lines(tables.LevelGraphicsX), (Lines{{800, 1}, {1500, 1}})) << "A's old line left, B's stayed";
    EXPECT_EQ(lines(tables.LevelGraphicsY), (Lines{{500, 1}, {1500, 1}}));

    // B moved to (850, 1510) lands one step right of A's new place, on its line.
    move(b, -650, 1010);
    EXPECT_EQ(b->GetOffsetX(), 844);
    EXPECT_EQ(b->GetOffsetY(), 1500);
    EXPECT_EQ(lines(tables.LevelGraphicsX), (Lines{{800, 1}, {844, 1}}));
    EXPECT_EQ(lines(tables.LevelGraphicsY), (Lines{{1500, 2}}));
    show();
    EXPECT_EQ(lines(tables.LevelGraphicsX), (Lines{{800, 1}, {844, 1}})) << "the rebuild finds the same";
    EXPECT_EQ(lines(tables.LevelGraphicsY), (Lines{{1500, 2}}));

    // A move that is not whole units enters the place stored, so that the next move takes it out.
    cad->SetGuidelinesSnap(false);
    // 800.4 is stored as 800 and 1199.4 as 1199. Were 1199.4 put into the table, the next move
    // would look for 1199, not find it, and leave a stale line behind.
    move(a, 0.4, -300.6);
    EXPECT_EQ(a->GetOffsetY(), 1199);
    EXPECT_EQ(lines(tables.LevelGraphicsX), (Lines{{800, 1}, {844, 1}}));
    EXPECT_EQ(lines(tables.LevelGraphicsY), (Lines{{1199, 1}, {1500, 1}}));
    move(a, 0, 301);
    EXPECT_EQ(lines(tables.LevelGraphicsY), (Lines{{1500, 2}}));

    // A deleted symbol's lines go with the repaint that follows; A's stay.
    CAD_Engine().MarkedList.clear();
    // Index 1 is B, so the lines of A at 800 and 1500 must survive with count 1 each.
    mark(r1, OT::otSymbols, 1);
    CAD_DeleteMarkedItems();
    show();
    EXPECT_EQ(lines(tables.LevelGraphicsX), (Lines{{800, 1}}));
    EXPECT_EQ(lines(tables.LevelGraphicsY), (Lines{{1500, 1}}));
}

// A scale of 0.525 on a width of 40 gives 21, so the middle of the box lies on a half unit. A
// centre worked out from the box would be rounded and drift by one; the pair at 1000 and -1000
// covers rounding on both sides of zero.
TEST_F(Commands, AMarkedGraphicAnOddNumberOfUnitsWideMovesByExactlyTheMove)
{
    TLevel *r = addRoom("R1", {room(0, 0, 1000, 1000)});
    TLevelGraphics *picture = addGraphic(r, TLevelGraphicsType::lgtPicture, 1000, 1000);
    TLevelGraphics *symbol = addGraphic(r, TLevelGraphicsType::lgtSymbol, -1000, -1000);
    for (TLevelGraphics *g : {picture, symbol})
        g->SetScaleX(0.525), g->SetScaleY(0.525);
    CAD_UpdateLevelGraphicsBounds(r);
    ASSERT_EQ(picture->GetBox().Right - picture->GetBox().Left, 21);
    cad->SetGuidelinesSnap(false);
    mark(r, OT::otLevelGraphics, 0);
    mark(r, OT::otSymbols, 1);
    TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
    m.Kind = TCAD_msrActionType::msrMove;
    m.ScaleX = m.ScaleY = 1;
    m.DX = 100, m.DY = 50;
    CAD_TransformMarkedItems();
    EXPECT_EQ(picture->GetOffsetX(), 1100);
    EXPECT_EQ(picture->GetOffsetY(), 1050);
    EXPECT_EQ(symbol->GetOffsetX(), -900);
    EXPECT_EQ(symbol->GetOffsetY(), -950);
}

// Three marks lead to the same level: two rooms and the picture. Applying the move once for each
// would shift the picture by 300 instead of 100.
TEST_F(Commands, TwoMarkedRoomsOfOneLevelMoveItsGraphicsOnce)
{
    TLevel *r = addRoom("R1", numberedRooms(2));
    TLevelGraphics *g = addGraphic(r, TLevelGraphicsType::lgtPicture, 1000, 1000);
    CAD_UpdateLevelGraphicsBounds(r);
    mark(r, OT::otWalls, 0);
    mark(r, OT::otWalls, 1);
    mark(r, OT::otLevelGraphics, 0);
    TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
    m.Kind = TCAD_msrActionType::msrMove;
    m.DX = 100, m.DY = 50;
    CAD_TransformMarkedItems();
    EXPECT_EQ(g->GetOffsetX(), 1100);
    EXPECT_EQ(g->GetOffsetY(), 1050);
}

// One question and one undo step cover both levels. The undo step lists the levels' drawing
// objects in the order of the call, and those are still there to compare with after their contents
// are gone.
TEST_F(Commands, DeletingDrawingDataAsksOnceAndLeavesTheLevelsWithoutDrawing)
{
    TLevel *a = addRoom("R1", numberedRooms(2));
    TLevel *b = addRoom("R2", {room(5000, 0, 5200, 100)});
    prompt.Answers = {TModalResult::mrYes};
    CAD_AskDeleteDrawingData({a, b});
    EXPECT_EQ(captions(), QStringList{"DELETING MAINTREE MARKED RELATED GRAPHICS"});
    EXPECT_FALSE(a->HasDrawing());
    EXPECT_FALSE(b->HasDrawing());
    ASSERT_EQ(undo.Pushed.size(), 1u);
    EXPECT_EQ(undo.Pushed[0], (std::vector<TObject *>{a->GetLevelDrawing(), b->GetLevelDrawing()}));
}

// No answer is scripted, and the reset is expected nevertheless; the default button is Yes.
// Besides the anchor, the rotation and the stretch are checked to be back at 0 and 1.
TEST_F(Commands, ResetTextAnchorPutsItAtTheOutlinesTopLeft)
{
    TCAD_CADObjectRec o = room(0, 0, 400, 400);
    addSizedText(o, 10);
    o.StretchRotate = {2, 3, 45};
    TLevel *r = addRoom("R1", {o});
    mark(r, OT::otWalls, 0);
    CAD_AskResetTextAnchor();
    ASSERT_EQ(captions(), QStringList{"RESETTING TEXT ANCHOR"});
    EXPECT_EQ(prompt.Shown[0].DefaultButton, TMsgDlgBtn::mbYes);
    const TCAD_CADObjectRec &back = r->GetDrawing()->Objects[0];
    EXPECT_EQ(back.Texts.Anchor.PointType, TCAD_PointType::ptTextAnchor);
    EXPECT_EQ(back.Texts.Anchor.Pt, CAD_GetTextOrigin(back.Walls, TCAD_Placement::plTopLeft, 12, 12));
    EXPECT_EQ(back.StretchRotate.Rotation, 0);
    EXPECT_EQ(back.StretchRotate.StretchX, 1);
}

// The three turns build on each other, as the section keeps its orientation between passes: 90
// makes it landscape, 180 leaves it so, -90 turns it back. Reordering the cases breaks the
// expectations.
TEST_F(Commands, ASectionTurnedByNinetySwitchesToLandscapeByHundredEightyNot)
{
    host.SectionsShown = true;
    auto *section = static_cast<TSection *>(customer->GetSectionList()->Add());
    section->SetRect({0, 1000, 2000, 0});
    section->SetScale(100);
    section->SetSectionActive(true);
    for (const auto &[angle, landscape] : {std::pair{90.0, true}, std::pair{180.0, true}, std::pair{-90.0, false}}) {
        CAD_Engine().MarkedList.clear();
        // Sections belong to the customer and not to a level, hence the null level; the index
        // counts in the customer's section list.
        mark(nullptr, OT::otSections, 0);
        TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
        m.Kind = TCAD_msrActionType::msrRotate;
        m.Angle = angle;
        // The centre of the section's rectangle, 2000 by 1000 units.
        m.CentreX = 1000, m.CentreY = 500;
        CAD_TransformMarkedItems();
        EXPECT_EQ(section->GetLandScape(), landscape) << angle;
        // The command consumes the angle, so each pass has to set it again and a later transform
        // does not repeat the turn.
        EXPECT_EQ(m.Angle, 0);
    }
}

TEST_F(Commands, AreasAreWrittenOnlyBeyondTheToleranceFromAMeasuredDrawingWithObjects)
{
    TLevel *r = addRoom("R1", numberedRooms(2));
    for (TCAD_CADObjectRec &o : r->GetDrawing()->Objects)
        o.AreaBrutto = o.AreaNetto, o.Circumference = 4;
    struct Case {
        double Difference;
        TCAD_QualityType Quality;
        bool Writes;
    } cases[] = {{0.0005, TCAD_QualityType::qlMeasured, false},
                 {0.002, TCAD_QualityType::qlMeasured, true},
                 {0.5, TCAD_QualityType::qlDraft, false}};
    for (const Case &c : cases) {
        r->SetAreaBrutto(3);
        r->SetAreaNetto(3 + c.Difference);
        r->SetCircumference(8);
        r->GetDrawing()->Quality = c.Quality;
        // Recalculations are counted for each pass; one is expected exactly when the area is
        // written.
        host.Recalculated.clear();
        CAD_UpdateAreaFromDrawing(r, true, true);
        EXPECT_DOUBLE_EQ(r->GetAreaNetto(), c.Writes ? 3 : 3 + c.Difference) << c.Difference;
        EXPECT_EQ(host.Recalculated.size(), c.Writes ? 1u : 0u) << c.Difference;
    }
    TLevel *empty = addRoom("R2", {});
    empty->SetAreaNetto(7);
    CAD_UpdateAreaFromDrawing(empty, true, true);
    EXPECT_DOUBLE_EQ(empty->GetAreaNetto(), 7) << "a drawing without objects writes nothing";
}

// The argument decides between asking and acting: false reports whether the marked rooms' texts
// are grouped, true switches them and returns the new state. A mixed selection counts as
// ungrouped, so the first switch groups it.
TEST_F(Commands, TogglingGroupsAllWhenOneIsUngroupedAndThenUngroupsAll)
{
    std::vector<TCAD_CADObjectRec> objects = numberedRooms(3);
    // The second room's text alone is ungrouped, which is enough for the query below to return
    // false.
    for (std::size_t i = 0; i < objects.size(); ++i)
        addText(objects[i], 0, 0, 10, 10, i != 1);
    TLevel *r = addRoom("R1", objects);
    EXPECT_FALSE(CAD_ToggleTextsGrouped(false)) << "nothing marked";
    for (int i = 0; i < 3; ++i)
        mark(r, OT::otWalls, i);
    EXPECT_FALSE(CAD_ToggleTextsGrouped(false));
    EXPECT_TRUE(CAD_ToggleTextsGrouped(true));
    for (const TCAD_CADObjectRec &o : r->GetDrawing()->Objects)
        EXPECT_EQ(o.Texts.Flag, 1);
    // The query changes nothing; it sees the grouped state left by the switch before, and the next
    // call turns that into ungrouped for all three.
    EXPECT_TRUE(CAD_ToggleTextsGrouped(false));
    EXPECT_FALSE(CAD_ToggleTextsGrouped(true));
    for (const TCAD_CADObjectRec &o : r->GetDrawing()->Objects)
        EXPECT_EQ(o.Texts.Flag, 0);
}

} // namespace
} // namespace kv::test
