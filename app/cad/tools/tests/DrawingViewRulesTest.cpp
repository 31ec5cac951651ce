// The drawing view's rules without a window: the actions' enabled states from the drawing state,
// the level, the settings and the rights; the scale, length and calibration entries; the
// visible-levels codes; the user IDs of rooms made from a DXF layer.
#include "app/cad/tools/DrawingViewRules.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv::test {
namespace {

using namespace drawing_view;
using A = TDrawingAction;

// The Drawing page in drawing mode on an unlocked room with a drawing, one walls item marked, every right.
TDrawingViewState drawingARoom()
{
    // The state in which the wall tools are enabled. Tests change single fields of a copy, so a
    // value altered here shifts the meaning of the whole table below.
    TDrawingViewState s;
    s.DrawingShown = s.HasCustomer = true;
    // General is the mode code: 2 is drawing here, and the table below uses 1 for selection and 9
    // for the ruler.
    s.General = 2;
    s.DrawModeChecked = s.DrawModeButtonDown = true;
    s.MayDraw = s.MayEditLevels = true;
    // With OneDrawing on, a level that has a drawing takes no further walls. It is off here so
    // that drawing walls is enabled although the room has one.
    s.OneDrawing = false;
    s.Level = {true, 14, false, true};
    s.MarkedItems = 1;
    s.MarkedIsWalls = true;
    return s;
}

TEST(DrawingViewRules, EachConditionDisablesTheActionsThatNeedIt)
{
    // What names the case in failures, Change makes it out of the base state, and Off and On list
    // the actions whose state it must settle. Actions in neither list are not checked for that
    // case.
    struct TCase {
        const char *What;
        std::function<void(TDrawingViewState &)> Change;
        std::vector<A> Off, On;
    };
    const std::vector<A> editing{A::DrawPlusWalls, A::DrawMinusWalls, A::DrawLines, A::CreateNewDrawingLevel};
    // Rows differ from the base in one condition, so a failure points at one rule. Two pairs are
    // worth comparing. Sub 1, a tool half way, blocks the mode changes and leaves closing, while
    // Sub 9, copying a drawing, still allows selecting and going to the next object. With two
    // marked items, wall openings and lines go off because they need exactly one marked walls
    // item, but adding walls stays on.
    const TCase cases[] = {
        {"nothing changed", [](TDrawingViewState &) {}, {A::Ruler, A::CopyDrawingToLevel},
         {A::DrawMode, A::DrawPlusWalls, A::DrawMinusWalls, A::DrawLines, A::CreateNewDrawingLevel, A::SnapToGuidelines, A::NextObject}},
        {"a locked level", [](TDrawingViewState &S) { S.Level.Locked = true; }, {A::DrawPlusWalls, A::DrawMinusWalls, A::DrawLines}, {A::DrawMode}},
        {"OneDrawing on with a drawing", [](TDrawingViewState &S) { S.OneDrawing = true; }, {A::DrawPlusWalls}, {A::DrawMinusWalls, A::DrawLines}},
        {"OneDrawing off keeps draw plus walls", [](TDrawingViewState &S) { S.OneDrawing = false; }, {}, {A::DrawPlusWalls}},
        {"no CADDrawing right", [](TDrawingViewState &S) { S.MayDraw = false; },
         {A::DrawMode, A::DrawPlusWalls, A::DrawMinusWalls, A::DrawLines, A::CreateNewDrawingLevel, A::SetFixPoint, A::SetCalibrate},
         {A::SelectMode, A::ZoomIn}},
        {"no LevelData right", [](TDrawingViewState &S) { S.MayEditLevels = false; }, {A::CreateNewDrawingLevel}, {A::DrawPlusWalls}},
        {"two marked items", [](TDrawingViewState &S) { S.MarkedItems = 2; }, {A::DrawMinusWalls, A::DrawLines}, {A::DrawPlusWalls, A::ZoomToFitSelected}},
        {"a text marked", [](TDrawingViewState &S) { S.MarkedIsWalls = false; }, {A::DrawMinusWalls, A::DrawLines}, {A::DrawPlusWalls}},
        {"a tool half way", [](TDrawingViewState &S) { S.Sub = 1; }, {A::DrawPlusWalls, A::SelectMode, A::DrawMode, A::NextObject}, {A::CloseObject}},
        {"copying a drawing", [](TDrawingViewState &S) { S.Sub = 9; }, {A::DrawPlusWalls}, {A::SelectMode, A::NextObject, A::CloseObject}},
        {"a level without drawing", [](TDrawingViewState &S) { S.Level.HasDrawing = false; }, {A::DrawMinusWalls, A::DrawLines},
         {A::CopyDrawingToLevel, A::DrawPlusWalls}},
        {"a floor above the building group", [](TDrawingViewState &S) { S.Level = {true, 6, false, false}; },
         {A::DrawPlusWalls, A::CopyDrawingToLevel, A::CreateNewDrawingLevel}, {A::DrawMode}},
        {"no customer", [](TDrawingViewState &S) { S.HasCustomer = false; },
         {A::ZoomIn, A::ZoomToFitAll, A::RoomInfo, A::Period, A::SetFixPoint, A::CreateNewDrawingLevel, A::NextObject},
         {A::SelectMode, A::DrawPlusWalls, A::ZoomChoice}},
        {"another page shown", [](TDrawingViewState &S) { S.DrawingShown = false; },
         {A::SelectMode, A::DrawMode, A::ZoomIn, A::ZoomChoice, A::VisibleLevels, A::DrawPlusWalls, A::CloseObject}, {A::Period}},
        {"selection mode", [](TDrawingViewState &S) { S.General = 1; }, {A::NextObject, A::CloseObject}, {A::DrawPlusWalls}},
        {"drawing mode off", [](TDrawingViewState &S) { S.DrawModeChecked = false; },
         {A::DrawPlusWalls, A::SnapToGuidelines, A::CreateNewDrawingLevel, A::NextObject}, {A::SnapToGrid}},
        {"the ruler in use", [](TDrawingViewState &S) { S.General = 9; }, {A::NextObject}, {A::CloseObject}},
        {"fix point and calibration set", [](TDrawingViewState &S) { S.FixPointOffsetY = 2, S.CalibrationAngle = 3; }, {},
         {A::ResetFixPoint, A::ResetCalibrate}},
    };
    // The base state has no fix point offset and no calibration angle, so there is nothing to
    // reset. The last row of the table sets both, to 2 and 3, and the two actions come on.
    EXPECT_FALSE(Enabled(A::ResetFixPoint, drawingARoom()));
    EXPECT_FALSE(Enabled(A::ResetCalibrate, drawingARoom()));
    for (const TCase &c : cases) {
        // A fresh copy for each case keeps the changes from adding up.
        TDrawingViewState s = drawingARoom();
        c.Change(s);
        for (A a : c.Off)
            EXPECT_FALSE(Enabled(a, s)) << c.What << ": action " << int(a);
        for (A a : c.On)
            EXPECT_TRUE(Enabled(a, s)) << c.What << ": action " << int(a);
    }
}

TEST(DrawingViewRules, PrintSectionsNeedTheSectionsPageWithTheDrawingModeUp)
{
    TDrawingViewState s = drawingARoom();
    s.SectionsPageShown = true;
    EXPECT_FALSE(Enabled(A::ViewPrintSections, s));
    // The button state is a field of its own: DrawModeChecked stays true here, and raising the
    // button alone enables the printing of sections.
    s.DrawModeButtonDown = false;
    EXPECT_TRUE(Enabled(A::ViewPrintSections, s));
    s.SectionsPageShown = false;
    EXPECT_FALSE(Enabled(A::ViewPrintSections, s));
}

TEST(DrawingViewRules, ScaleAndLengthEntries)
{
    struct TCase {
        const char *Text;
        TEntryKind Kind;
        int Value;
    };
    // The current scale passed in is 100, so typing "100" changes nothing and counts as Nothing.
    // The limits 25 and 5000 belong to the range, blanks around the number are ignored, and a
    // refused entry still carries the number typed.
    for (const TCase &c : {TCase{"25", TEntryKind::Apply, 25}, {"5000", TEntryKind::Apply, 5000}, {"24", TEntryKind::Refused, 24},
                           {"5001", TEntryKind::Refused, 5001}, {"abc", TEntryKind::Nothing, 0}, {"100", TEntryKind::Nothing, 0},
                           {" 250 ", TEntryKind::Apply, 250}, {"", TEntryKind::Nothing, 0}}) {
        const TEntry e = ScaleEntry(QString::fromLatin1(c.Text), 100);
        EXPECT_EQ(e.Kind, c.Kind) << c.Text;
        // Value has a meaning for applied and refused entries; for Nothing the test leaves it
        // open.
        if (c.Kind != TEntryKind::Nothing)
            EXPECT_EQ(e.Value, c.Value) << c.Text;
    }
    // Zero is treated like an empty box, as no entry. A negative number is a real entry out of
    // range: "-5" is refused, and so are 9 and 10001 just outside the limits of 10 and 10000.
    for (const TCase &c : {TCase{"0", TEntryKind::Nothing, 0}, {"", TEntryKind::Nothing, 0}, {"x", TEntryKind::Nothing, 0},
                           {"9", TEntryKind::Refused, 9}, {"10", TEntryKind::Apply, 10}, {"10000", TEntryKind::Apply, 10000},
                           {"10001", TEntryKind::Refused, 10001}, {"-5", TEntryKind::Refused, -5}}) {
        const TEntry e = CalculatedLengthEntry(QString::fromLatin1(c.Text));
        EXPECT_EQ(e.Kind, c.Kind) << c.Text;
        if (c.Kind != TEntryKind::Nothing)
            EXPECT_EQ(e.Value, c.Value) << c.Text;
    }
}

TEST(DrawingViewRules, CalibrationIsShownAsTheShorterTurn)
{
    struct TCase {
        double Degrees, Angle;
        const char *Caption, *Panel;
    };
    // A turn above 180 is shown as the negative one: 350 becomes 350 - 360 = -10, while 180 itself
    // stays positive. The caption has two decimals throughout. The panel drops decimals as the
    // number grows, and it chooses them before rounding: 99.96 is still below 100, gets one
    // decimal and reads "100.0", whereas 120 has none.
    for (const TCase &c : {TCase{350, -10, " [-10.00]", "-10.00"}, {45.25, 45.25, " [45.25]", "45.3"}, {120, 120, " [120.00]", "120"},
                           {180, 180, " [180.00]", "180"}, {99.96, 99.96, " [99.96]", "100.0"}, {0, 0, " [0.00]", "0.00"}}) {
        const TCalibrationLook look = CalibrationLook(c.Degrees);
        EXPECT_DOUBLE_EQ(look.Angle, c.Angle) << c.Degrees;
        EXPECT_EQ(look.CaptionSuffix, QString::fromLatin1(c.Caption)) << c.Degrees;
        EXPECT_EQ(look.PanelText, QString::fromLatin1(c.Panel)) << c.Degrees;
    }
}

TEST(DrawingViewRules, VisibleLevelsBoxAndCodes)
{
    // The codes go up by 3 from row to row of the box, so row 0 is 3 and row 4 is 15. A row
    // outside the box gives 11.
    const int codes[] = {3, 6, 9, 12, 15};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(LevelTypeOfVisibleLevelIndex(i), codes[i]);
    for (int i : {-1, 5, 9})
        EXPECT_EQ(LevelTypeOfVisibleLevelIndex(i), 11) << i;
    // The way back accepts codes that no row has: 11, 0 and 14 go to row 3, the row of code 12. So
    // a row of -1 gives 11, and 11 leads back to row 3.
    for (auto [code, index] : {std::pair{3, 0}, {6, 1}, {9, 2}, {15, 4}, {12, 3}, {11, 3}, {0, 3}, {14, 3}})
        EXPECT_EQ(VisibleLevelIndexOfLevelType(code), index) << code;
}

TEST(DrawingViewRules, RoomIDsGoInAutomaticSteps)
{
    // A step of zero or less falls back to 10, which also keeps the division below away from zero.
    EXPECT_EQ(AutomaticStep(10), 10);
    EXPECT_EQ(AutomaticStep(0), 10);
    EXPECT_EQ(AutomaticStep(-3), 10);
    EXPECT_EQ(AutomaticStep(5), 5);
    // The number is the ID divided by the step as whole numbers: "120" in steps of 10 gives 12,
    // and "35" gives 3 with the rest dropped. An ID that is not a number, like "A10", is returned
    // as it is.
    for (auto [id, step, number] : {std::tuple{"30", 10, "3"}, {"120", 10, "12"}, {"7", 1, "7"}, {"A10", 10, "A10"}, {"35", 10, "3"}})
        EXPECT_EQ(UserNumberOfID(QString::fromLatin1(id), step), QString::fromLatin1(number)) << id;

}

} // namespace
} // namespace kv::test
