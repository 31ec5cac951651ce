/*
 * Paints the back buffer from a word of pass bits, then fills the status line. CAD_Repaint takes
 * the paint lock, opens a painter on the bitmap as the shared canvas and runs paintPasses, which
 * first rebuilds cached drawing data, then erases old overlays, paints background, grid, drawings
 * and guide lines, and lays the overlays on top. A finished pass clears its bit, but an overlay
 * that stays keeps its draw bit and arms its erase bit for the next repaint. Level contents come
 * from the painters in CAD_Painters(), called while walking the host's tree.
 */
#include "app/cad/engine/CADRepaint.h"

#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADGuideLines.h"
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADTextValues.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/drawings/CADFunc.h"
#include "app/cad/engine/CADExternalDrawings.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettingsParts.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace kv {

namespace {

using P = TCAD_POPSItem;
using GS = TCAD_GeneralStates;

// Blue is the high byte in these values, so 0x0000FF is red and not blue.
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGuideSide = 0xD8D8D8;
constexpr TColor clLevelGraphicsLine = 0x008000;
constexpr TColor clFixPointBar = 0x0000FF;

Qt::PenStyle qtPenStyle(TPenStyle Style)
{
    switch (Style) {
    case TPenStyle::psDash: return Qt::DashLine;
    case TPenStyle::psDot: return Qt::DotLine;
    case TPenStyle::psDashDot: return Qt::DashDotLine;
    case TPenStyle::psDashDotDot: return Qt::DashDotDotLine;
    case TPenStyle::psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// The settings hold the style as a plain number; one outside the enum's range gives a solid line
// instead of an invalid enum value.
TPenStyle penStyleOf(int Stored)
{
    return Stored >= 0 && Stored <= int(TPenStyle::psAlternate) ? TPenStyle(Stored) : TPenStyle::psSolid;
}

// Without a host every action counts as unchecked.
bool hostChecked(const char *Action)
{
    IDrawingHost *host = CAD_Engine().Host;
    return host && host->ActionChecked(QString::fromLatin1(Action));
}

// An overlay pass: its painter in erase or draw mode.
void overlay(const TCAD_OverlayPainter &Painter, bool Erase)
{
    if (Painter)
        Painter(Erase);
}

// Ties the two bits of an overlay to the one painter that serves both. The painter is a pointer to
// member, so the table can stay constant while the function itself is looked up in CAD_Painters()
// at each repaint.
struct TOverlayPass {
    P Erase, Draw;
    TCAD_OverlayPainter TCAD_Painters::*Painter;
    // The draw pass stays and arms its erase pass.
    bool Stays;
};

// Erase passes in bit order, and the draw passes in their order of painting.
const TOverlayPass kErasePasses[] = {
    {P::POP_EraseRefPoint, P::POP_DrawRefPoint, &TCAD_Painters::RefPoint, true},
    {P::POP_EraseDrawingCross, P::POP_DrawDrawingCross, &TCAD_Painters::DrawingCross, true},
    {P::POP_EraseSelectionrect, P::POP_DrawSelectionRect, &TCAD_Painters::SelectionRect, true},
    {P::POP_EraseRubberBands, P::POP_DrawRubberBands, &TCAD_Painters::RubberBands, true},
    {P::POP_EraseRubberRectangle, P::POP_DrawRubberRectangle, &TCAD_Painters::RubberRectangle, true},
    {P::POP_EraseSections, P::POP_DrawSections, &TCAD_Painters::Sections, false},
    {P::POP_EraseMarkedObjCorner, P::POP_DrawMarkedObjCorner, &TCAD_Painters::MarkedObjCorner, true},
    {P::POP_EraseSelectedObjectAreaMarks, P::POP_DrawSelectedObjectAreaMarks, &TCAD_Painters::SelectedObjectAreaMarks, false},
    {P::POP_EraseSelectedObjectCorners, P::POP_DrawSelectedObjectCorners, &TCAD_Painters::SelectedObjectCorners, false},
    {P::POP_EraseMovingObjects, P::POP_DrawMovingObjects, &TCAD_Painters::MovingObjects, true},
};
// Apart from the sections, which go first, this is the erase order reversed: what is painted last
// lies on top and is erased first.
const P kDrawOrder[] = {P::POP_DrawSections, P::POP_DrawMovingObjects, P::POP_DrawSelectedObjectCorners,
                        P::POP_DrawSelectedObjectAreaMarks, P::POP_DrawMarkedObjCorner, P::POP_DrawRubberRectangle,
                        P::POP_DrawRubberBands, P::POP_DrawSelectionRect, P::POP_DrawDrawingCross, P::POP_DrawRefPoint};

// Every pass in kDrawOrder has a row in kErasePasses, so the last return is only a fallback. A new
// overlay must be entered in both arrays, or it would run with the painter and erase bit of the
// first row.
const TOverlayPass &passOfDraw(P Draw)
{
    for (const TOverlayPass &pass : kErasePasses)
        if (pass.Draw == Draw)
            return pass;
    return kErasePasses[0];
}

bool isSet(P Pass) { return (CAD_Engine().RepaintFlags & POP_Bit(Pass)) != 0; }
void clear(P Pass) { CAD_ClearRepaintFlags(POP_Bit(Pass)); }

// Runs in a fixed order: empty the caches, let the level walk fill them through ChangeDrawingInfo,
// then finish the guide lines, drop marks that were not kept and recompute the bounds. The walk
// also clears POP_ChangeDrawingInfo, so the rebuild happens once per request.
void rebuildCaches()
{
    EngineState &e = CAD_Engine();
    CAD_ResetExtentsAndGuidelines();
    CAD_ClearKeepMarks();
    CAD_ResetExternalDrawingsInUse();
    CAD_ForEachShownLevel(CAD_Painters().ChangeDrawingInfo, POP_Bit(P::POP_ChangeDrawingInfo), TCAD_DrawAction::daChangeDrawingInfo, 0);
    // The first room of a level is stored only when it is closed, so the walk passed its level
    // by: the points placed so far stay guide lines all the same.
    if (e.DrawingActive && e.ActLevel && !e.ActLevel->HasDrawing())
        if (const TCAD_CADObjectsRec *drawing = e.ActLevel->GetDrawing())
            CAD_RecordDrawingGuidelines(*drawing);
    CAD_FinishGuidelines();
    CAD_DropUnkeptMarks();
    CAD_RecalcMarkedBounds();
    // The rebuild emptied the items under the mouse; a click that follows without a move must
    // still find them.
    CAD_HitTest(e.MouseWorld, true);
    // Selection overlays that were showing are asked for again, since the rebuild may have changed
    // what they are drawn from. paintPasses reaches the draw passes later in the same repaint, so
    // they appear at once.
    const TCAD_SelectionRec &s = e.Selection;
    if (s.SelectedAreaMarksShown)
        CAD_SetRepaintFlags(POP_Bit(P::POP_DrawSelectedObjectAreaMarks));
    if (s.SelectedCornersShown)
        CAD_SetRepaintFlags(POP_Bit(P::POP_DrawSelectedObjectCorners));
    if (s.RubberBandsShown)
        CAD_SetRepaintFlags(POP_Bit(P::POP_DrawRubberBands));
    if (s.MarkedCornerShown)
        CAD_SetRepaintFlags(POP_Bit(P::POP_DrawMarkedObjCorner));
}

void drawPass(P Draw)
{
    if (!isSet(Draw))
        return;
    const TOverlayPass &pass = passOfDraw(Draw);
    // Sections are painted only while their page shows and no drawing mode is down. The bit is
    // dropped either way, so a request made at another time does not wait for the page to open.
    if (Draw == P::POP_DrawSections) {
        IDrawingHost *host = CAD_Engine().Host;
        if (host && !host->DrawingModeDown() && host->SectionsPageShown())
            overlay(CAD_Painters().*pass.Painter, false);
        clear(Draw);
        return;
    }
    overlay(CAD_Painters().*pass.Painter, false);
    // A staying overlay keeps its draw bit. With POP_DrawRefPoint set, this repaint paints the
    // point and sets POP_EraseRefPoint; the next one erases it at the old place and paints it
    // again.
    if (pass.Stays)
        CAD_SetRepaintFlags(POP_Bit(pass.Erase));
    else
        clear(Draw);
}

void paintPasses()
{
    EngineState &e = CAD_Engine();
    const TCAD_Painters &painters = CAD_Painters();
    // Both requests make the cell index stale. Only the list bit is cleared here, because the next
    // test still needs POP_ChangeDrawingInfo.
    if (isSet(P::POP_ClearDrawingLists) || isSet(P::POP_ChangeDrawingInfo)) {
        CAD_ClearCellIndex();
        clear(P::POP_ClearDrawingLists);
    }
    if (isSet(P::POP_ChangeDrawingInfo))
        rebuildCaches();
    // Old overlays go before anything new is painted. An erase pass clears only its own bit, so
    // whether the overlay comes back depends on its draw bit further down.
    for (const TOverlayPass &pass : kErasePasses)
        if (isSet(pass.Erase)) {
            overlay(painters.*pass.Painter, true);
            clear(pass.Erase);
        }
    if (isSet(P::POP_PaintBackGround))
        CAD_PaintBackground();
    if (isSet(P::POP_DrawGrid))
        CAD_DrawGrid();
    if (isSet(P::POP_DrawAxes))
        CAD_DrawAxes();
    // One bit drives two blocks with the guide lines and the fix-point bar between them. The
    // graphics walk just below passes 0 as the flag to clear, so the bit is dropped only by the
    // DrawClosedObject walk.
    const bool closedObjects = isSet(P::POP_DrawClosedObjects);
    if (closedObjects)
        CAD_ForEachShownLevel(painters.DrawGraphicsFile, 0, TCAD_DrawAction::daDrawGraphicsFile, 2);
    if (isSet(P::POP_DrawGuidelines))
        CAD_DrawGuidelines();
    if (isSet(P::POP_DrawFixPoint))
        CAD_DrawFixPoint();
    if (closedObjects) {
        CAD_ForEachShownLevel(painters.DrawClosedObject, POP_Bit(P::POP_DrawClosedObjects), TCAD_DrawAction::daDrawClosedObject, 0);
        CAD_ForEachShownLevel(painters.DrawClosedObjectLines, 0, TCAD_DrawAction::daDrawClosedObjectLines, 0);
        CAD_ForEachShownLevel(painters.DrawDxfFile, 0, TCAD_DrawAction::daDrawDxfFile, 0);
        // Graphics files are walked twice: with pass 2 before the guide lines, so those lie over
        // them, and here with pass 1, above the closed objects but below their texts.
        CAD_ForEachShownLevel(painters.DrawGraphicsFile, 0, TCAD_DrawAction::daDrawGraphicsFile, 1);
        CAD_ForEachShownLevel(painters.DrawClosedObjectText, 0, TCAD_DrawAction::daDrawClosedObjectText, 0);
    }
    for (P draw : kDrawOrder)
        drawPass(draw);
    CAD_UpdateStatusLine();
    // update() only schedules a paint event, so the widget shows the finished bitmap later and not
    // in the middle of these passes.
    if (e.Viewport)
        e.Viewport->update();
}

// A null level shows nothing. One without a drawing of its own still counts when it has at least
// one external drawing or level graphic.
bool levelShowsSomething(TLevel *Level)
{
    if (!Level)
        return false;
    if (Level->HasDrawing())
        return true;
    TExternalDrawingList *external = Level->GetExternalDrawings();
    TLevelGraphicsList *graphics = Level->GetLevelGraphicsList();
    return (external && external->GetCount() > 0) || (graphics && graphics->GetCount() > 0);
}

// Goes depth first, with a level painted before its children. Children of a collapsed node are
// left out, which makes the tree's expansion decide what the drawing shows.
void visitChildren(IDrawingHost &Host, const QModelIndex &Node, const TCAD_LevelPainter &Painter, TCAD_DrawAction Action,
                   std::uint8_t Pass)
{
    if (!Host.IsExpanded(Node))
        return;
    const QAbstractItemModel *model = Node.model();
    for (int row = 0; row < model->rowCount(Node); ++row) {
        const QModelIndex child = model->index(row, 0, Node);
        TLevel *level = Host.LevelOf(child);
        if (levelShowsSomething(level) && Painter)
            Painter(level, child, Action, Pass);
        // The descent goes on below a level that has nothing to show, since its children may have
        // drawings.
        visitChildren(Host, child, Painter, Action, Pass);
    }
}

QString number(double Value, int Decimals) { return QString::number(Value, 'f', Decimals); }

// Takes metres. Without the format module the value stays in metres, which matches the "m" that
// lengthUnitText gives in that case.
QString shownLength(double Metres)
{
    const TDMTimeFormats *formats = DMTimeFormats();
    return number(formats ? formats->LengthToShownUnit(Metres) : Metres, 2);
}

QString lengthUnitText() { return DMTimeFormats() ? DMTimeFormats()->GetLengthUnitText() : QStringLiteral("m"); }

QString areaWithUnit(double SquareMetres)
{
    const TDMTimeFormats *formats = DMTimeFormats();
    const double shown = formats ? formats->AreaToShownUnit(SquareMetres) : SquareMetres;
    return number(shown, 2) + QLatin1Char(' ') + (formats ? formats->GetAreaUnitText() : QStringLiteral("m²"));
}

QString statusTextOfState()
{
    const EngineState &e = CAD_Engine();
    // A point counts as placed once its X differs from CAD_UnsetCoordinate; Y is not looked at.
    const auto set = [](const TCAD_XYRec &Pt) { return Pt.X != CAD_UnsetCoordinate; };
    const TCAD_Digitizer &d = e.Digitizer;
    switch (CAD_State.General) {
    case GS::gsSetFixPoint:
        return set(d.FixPointFirst) ? QStringLiteral("Fixpoint: Set 2nd point ... (on the digitizer)")
                                    : QStringLiteral("Fixpoint: Set 1st point ... (on the screen)");
    case GS::gsSetCalibration:
        return set(d.CalibrationFirst) ? QStringLiteral("Calibration: Set 2nd point ... (on the digitizer)")
                                       : QStringLiteral("Calibration: Set 1st point ... (on the digitizer)");
    case GS::gsCalcScale:
        return set(d.CalcScaleFirst) ? QStringLiteral("Calculate new scale: Set 2nd point ... (on the digitizer)")
                                     : QStringLiteral("Calculate new scale: Set 1st point ... (on the digitizer)");
    case GS::gsCalcLevelGraphicsScale:
    case GS::gsUseRuler:
    case GS::gsScaleByRuler:
        return e.Ruler.Points.Count > 0 ? QStringLiteral("Calculate length: Set next point ...")
                                        : QStringLiteral("Calculate length: Set 1st point ...");
    default:
        return {};
    }
}

// The items under the mouse as text; Under gets the first one's level.
QString candidatesText(TLevel *&Under)
{
    QString text;
    Under = nullptr;
    for (const TCAD_SelectionEntry &item : CAD_Engine().CandidateList) {
        if (!item.Level)
            continue;
        QString part;
        if (item.Kind == TCAD_ObjType::otWalls && item.Level->HasDrawing()) {
            part = CAD_LevelCaption(item.Level);
        } else if (item.Kind == TCAD_ObjType::otSymbols || item.Kind == TCAD_ObjType::otLevelGraphics) {
            TLevelGraphicsList *graphics = item.Level->GetLevelGraphicsList();
            // The entry holds only an index into the level's graphics list, so it is checked
            // against the present count and an entry that no longer fits is skipped.
            if (!graphics || item.Index < 0 || item.Index >= graphics->GetCount())
                continue;
            part = QLatin1Char('[') + graphics->GetItems(item.Index)->GetFileName() + QLatin1Char(']');
        } else {
            continue;
        }
        // Entries skipped above never get here, so Under is the level of the first item that
        // really appears in the text.
        if (!Under)
            Under = item.Level;
        text += part + QStringLiteral(", ");
    }
    // Cuts the last ", " and puts a space in front: "[a.png], [b.png], " becomes " [a.png],
    // [b.png]".
    if (!text.isEmpty())
        text = QLatin1Char(' ') + text.left(text.size() - 2);
    return text;
}

// The port hears only of changes. LastInfoLevel holds the OID sent last, or -1 for none, so moving
// the mouse within one level sends nothing and leaving it sends a single null.
void sendLevelUnderMouse(TLevel *Level)
{
    EngineState &e = CAD_Engine();
    ICADRoomInfoPort *port = CAD_RoomInfoPort();
    if (!Level) {
        if (e.LastInfoLevel != -1 && port)
            port->ShowLevelUnderMouse(nullptr);
        e.LastInfoLevel = -1;
        return;
    }
    if (Level->GetOID() == e.LastInfoLevel)
        return;
    e.LastInfoLevel = Level->GetOID();
    if (port)
        port->ShowLevelUnderMouse(Level);
}

} // namespace

// Red is the lowest byte: 0x00A5FF gives red 255, green 165, blue 0. The top byte is ignored.
QColor CAD_QColor(TColor Color)
{
    const std::uint32_t c = std::uint32_t(Color);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void CAD_Repaint(bool Forced, const QString &)
{
    EngineState &e = CAD_Engine();
    if (!Forced && !(e.Host && e.Host->DrawingPageShown()))
        return;
    // A painter that asks for a repaint while one is running ends here, which keeps a second
    // QPainter off the same bitmap.
    if (!CAD_TryLockPaint())
        return;
    // The lock is held by now but the guard below does not exist yet, so this early return has to
    // release it itself.
    if (e.PaintSuspended || e.ApplyingRoomTexts || e.Bitmap.isNull()) {
        CAD_UnlockPaint();
        return;
    }
    // Pending erase bits are dropped before the full set of passes is added, so the erase loop in
    // paintPasses does not run for overlays of the previous picture.
    if (e.FullRepaint)
        e.RepaintFlags = (e.RepaintFlags & ~CAD_ErasePasses) | CAD_FullRepaintAdd;
    // The lock is released and the canvas dropped also when a painter fails.
    struct TGuard {
        EngineState &E;
        QPainter Painter;
        explicit TGuard(EngineState &State) : E(State), Painter(&State.Bitmap) { E.Canvas = &Painter; }
        // The order matters: the canvas pointer goes first so nobody draws through a closing
        // painter, then the painter lets go of the bitmap, and only then may another repaint take
        // the lock.
        ~TGuard()
        {
            E.Canvas = nullptr;
            Painter.end();
            CAD_UnlockPaint();
        }
    } guard(e);
    CAD_NextTextPaint();
    paintPasses();
    // Reached only when every pass has returned. If a painter throws, the flag stays set and the
    // next repaint is a full one again.
    e.FullRepaint = false;
}

void CAD_DrawWorldLine(const TCAD_XYRec &From, const TCAD_XYRec &To, TColor Color, TPenStyle Style, TCAD_PenMode Mode, int Width)
{
    EngineState &e = CAD_Engine();
    if (!e.Canvas)
        return;
    // The range test relies on the order in which the states are declared; a state added between
    // these two would be darkened as well.
    if (CAD_State.General >= GS::gsSetFixPoint && CAD_State.General <= GS::gsCalcLevelGraphicsScale)
        Color = CAD_DarkenColor(Color, 15);
    if (e.SectionRendering)
        Width *= e.RenderPenFactor;
    QPainter &p = *e.Canvas;
    p.setBrush(Qt::white);
    QPen pen(CAD_QColor(Color), Width, qtPenStyle(Style), Qt::FlatCap);
    p.setPen(pen);
    // With exclusive or, drawing the same line a second time restores the pixels below it. The
    // mode stays set on the canvas, so other drawing code has to choose its own.
    p.setCompositionMode(Mode == TCAD_PenMode::pmXor ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
    p.drawLine(CAD_WorldToScreen(From), CAD_WorldToScreen(To));
}

// Each measuring state gets its own light tint, and copying a drawing gets one too; the rest stay
// white. The base colours have blue in the high byte, so 0xFF0000 is a blue tint and 0x00FFFF a
// yellow one.
void CAD_PaintBackground()
{
    EngineState &e = CAD_Engine();
    TColor colour = clWhite;
    switch (CAD_State.General) {
    case GS::gsDraw:
        if (CAD_State.Draw == TCAD_DrawStates::dsCopyDrawing)
            colour = CAD_LightenColor(0xFF0000, 80);
        break;
    case GS::gsSetFixPoint: colour = CAD_LightenColor(0x008000, 80); break;
    case GS::gsSetCalibration: colour = CAD_LightenColor(0x0000FF, 80); break;
    case GS::gsCalcScale:
    case GS::gsScaleByRuler: colour = CAD_LightenColor(0x00FFFF, 80); break;
    case GS::gsCalcLevelGraphicsScale: colour = CAD_LightenColor(0x00A5FF, 80); break;
    case GS::gsUseRuler: colour = CAD_LightenColor(0xC0DCC0, 50); break;
    default: break;
    }
    if (e.Canvas) {
        // Source mode replaces the old pixels instead of blending with them, so nothing of the
        // last picture shows through.
        e.Canvas->setCompositionMode(QPainter::CompositionMode_Source);
        e.Canvas->fillRect(e.Bitmap.rect(), CAD_QColor(colour));
    }
    clear(P::POP_PaintBackGround);
}

void CAD_DrawGrid()
{
    EngineState &e = CAD_Engine();
    // Cleared ahead of the early returns, so a grid that is switched off does not leave its pass
    // pending. The axes and guide lines do the same.
    clear(P::POP_DrawGrid);
    const TCADSettings *cad = CAD_DrawingSettings();
    if (!cad || !e.CmInch)
        return;
    const double distance = e.CmInch->GridDistance();
    if (!cad->GetGridShow() || distance <= 0)
        return;
    // This is the condition under which CAD_DrawGuidelines draws its lines, so the grid gives way
    // to the guide lines and returns when they are zoomed too small.
    if (cad->GetGuidelinesShow() && e.CmInch->GuidelinesDistance() >= e.UnitsPerPixel)
        return;
    // Keeps grid lines at least 25 pixels apart by widening the step to a whole multiple of the
    // distance. With a distance of 100 and 10 units per pixel, lines would be 10 pixels apart; 10
    // * 25 / 100 = 2.5 is cut to 2, plus 1 makes 3, so the step is 300 units or 30 pixels.
    const double s = distance / e.UnitsPerPixel >= 25 ? distance : distance * (std::trunc(e.UnitsPerPixel * 25 / distance) + 1);
    const TCAD_Rect &r = e.BitmapRect;
    const TPenStyle style = penStyleOf(cad->GetGridStyle());
    // Lines lie on whole multiples of the step, so the grid stays fixed to the world origin while
    // the view moves.
    for (std::int64_t k = NormRound(r.MinY / s); s * k < r.MaxY; ++k)
        CAD_DrawWorldLine({r.MinX, s * k}, {r.MaxX, s * k}, cad->GetGridColor(), style, TCAD_PenMode::pmCopy, 1);
    for (std::int64_t k = NormRound(r.MinX / s); s * k < r.MaxX; ++k)
        CAD_DrawWorldLine({s * k, r.MinY}, {s * k, r.MaxY}, cad->GetGridColor(), style, TCAD_PenMode::pmCopy, 1);
}

void CAD_DrawAxes()
{
    const EngineState &e = CAD_Engine();
    clear(P::POP_DrawAxes);
    const TCADSettings *cad = CAD_DrawingSettings();
    if (!cad || !cad->GetAxisShow())
        return;
    const TCAD_Rect &r = e.BitmapRect;
    // The axes run through world zero across the visible rectangle. When zero is out of view the
    // line simply falls outside the bitmap.
    CAD_DrawWorldLine({r.MinX, 0}, {r.MaxX, 0}, cad->GetAxisColor(), TPenStyle::psSolid, TCAD_PenMode::pmCopy, 3);
    CAD_DrawWorldLine({0, r.MinY}, {0, r.MaxY}, cad->GetAxisColor(), TPenStyle::psSolid, TCAD_PenMode::pmCopy, 3);
}

void CAD_DrawGuidelines()
{
    EngineState &e = CAD_Engine();
    clear(P::POP_DrawGuidelines);
    const TCADSettings *cad = CAD_DrawingSettings();
    if (!cad || !e.CmInch || !cad->GetGuidelinesShow())
        return;
    const double d = e.CmInch->GuidelinesDistance();
    if (d < e.UnitsPerPixel)
        return;
    const int m = cad->GetGuidelinesInvisibles();
    // Reach of the side lines on each side of a guide line. With d = 10 and m = 3, a guide at 500
    // gets side lines at 470, 480, 490, 510, 520 and 530; with m = 0 there are none.
    const double b = d * m;
    const TCAD_Rect &r = e.BitmapRect;
    const TPenStyle style = penStyleOf(cad->GetGuidelinesStyle());
    const TColor colour = cad->GetGuidelinesColor();
    const auto horizontal = [&](double Y, TColor C) { CAD_DrawWorldLine({r.MinX, Y}, {r.MaxX, Y}, C, style, TCAD_PenMode::pmCopy, 1); };
    const auto vertical = [&](double X, TColor C) { CAD_DrawWorldLine({X, r.MinY}, {X, r.MaxY}, C, style, TCAD_PenMode::pmCopy, 1); };
    const auto within = [](double V, double Lo, double Hi) { return V >= Lo && V <= Hi; };
    // Side lines are drawn when an outer end of their band lies in view. They all come before the
    // main lines, so a main line is never covered by the grey of a neighbour.
    for (double y : CAD_GuideLineValues(e.GuideLines.Y))
        if (within(y - b, r.MinY, r.MaxY) || within(y + b, r.MinY, r.MaxY))
            for (int k = 1; k <= m; ++k) {
                horizontal(y + k * d, clGuideSide);
                horizontal(y - k * d, clGuideSide);
            }
    for (double x : CAD_GuideLineValues(e.GuideLines.X))
        if (within(x - b, r.MinX, r.MaxX) || within(x + b, r.MinX, r.MaxX))
            for (int k = 1; k <= m; ++k) {
                vertical(x + k * d, clGuideSide);
                vertical(x - k * d, clGuideSide);
            }
    // While a section renders, the main lines are drawn without the test against BitmapRect. The
    // column squares further down are tested in either case.
    const bool all = e.SectionRendering;
    for (double y : CAD_GuideLineValues(e.GuideLines.Y))
        if (all || within(y, r.MinY, r.MaxY))
            horizontal(y, colour);
    for (double x : CAD_GuideLineValues(e.GuideLines.X))
        if (all || within(x, r.MinX, r.MaxX))
            vertical(x, colour);
    for (double y : CAD_GuideLineValues(e.GuideLines.LevelGraphicsY))
        if (all || within(y, r.MinY, r.MaxY))
            horizontal(y, clLevelGraphicsLine);
    for (double x : CAD_GuideLineValues(e.GuideLines.LevelGraphicsX))
        if (all || within(x, r.MinX, r.MaxX))
            vertical(x, clLevelGraphicsLine);
    if (!hostChecked("acViewDXFs") || !e.Canvas)
        return;
    QPainter &p = *e.Canvas;
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(CAD_QColor(colour), 1));
    p.setBrush(CAD_QColor(colour));
    // The squares reach three guide line distances each way from the column's centre, so they grow
    // and shrink with the zoom like the drawing.
    const double half = 3 * d;
    for (int i = 0; i < int(e.ExternalDrawings.List.size()); ++i) {
        // Current is shared engine state. It moves on to each entry, including those skipped
        // below, and stays at the last index after the loop.
        e.ExternalDrawings.Current = i;
        const TCAD_ExternalDrawingEntry &entry = e.ExternalDrawings.List[std::size_t(i)];
        if (!entry.InUse || !entry.Drawing || !entry.Drawing->GetActive())
            continue;
        for (const TCAD_ExternalColumn &column : entry.Columns) {
            if (!within(column.X, r.MinX, r.MaxX))
                continue;
            for (double y : column.Y)
                if (within(y, r.MinY, r.MaxY))
                    p.drawRect(QRect(CAD_WorldToScreen({column.X - half, y + half}), CAD_WorldToScreen({column.X + half, y - half})));
        }
    }
}

void CAD_DrawFixPoint()
{
    const EngineState &e = CAD_Engine();
    const TCAD_Digitizer &d = e.Digitizer;
    const double ox = d.FixPointOffsetX, oy = d.FixPointOffsetY;
    const double n = d.DrawingScale;
    // The scale bars are 100 units each way (the digitizer's own size does not change them).
    const double sx = 100.0, sy = 100.0;
    const double upp = e.UnitsPerPixel;
    // With a DrawingScale of 100 this is 100 / 100 * 10 * 100 = 1000 world units, which is 10 m at
    // 100 units per metre.
    const std::int64_t a = NormRound(n / 100 * (sx / 10) * 100);
    CAD_DrawWorldLine({ox, oy}, {ox + double(a), oy}, clFixPointBar, TPenStyle::psSolid, TCAD_PenMode::pmCopy, 5);
    // Three thin lines one pixel apart make a white strip narrower than the red bar, so a red edge
    // remains. For a = 1000, j runs from 1 to 5 and gives white from 100 to 200, 300 to 400 and so
    // on up to 900 to 1000, so the colour changes every 100 units.
    for (int i = -1; i <= 1; ++i)
        for (std::int64_t j = 1; j <= a / 200; ++j) {
            const double y = oy + i * upp - 0.1;
            CAD_DrawWorldLine({ox + double(2 * j - 1) * 100, y}, {ox + double(2 * j) * 100, y}, clWhite, TPenStyle::psSolid,
                              TCAD_PenMode::pmCopy, 1);
        }
    const std::int64_t b = NormRound(n / 100 * (sy / 10) * 100);
    CAD_DrawWorldLine({ox, oy}, {ox, oy + double(b)}, clFixPointBar, TPenStyle::psSolid, TCAD_PenMode::pmCopy, 5);
    for (int i = -1; i <= 1; ++i)
        for (std::int64_t j = 1; j <= b / 200; ++j) {
            const double x = ox + i * upp - 0.1;
            CAD_DrawWorldLine({x, oy + double(2 * j - 1) * 100}, {x, oy + double(2 * j) * 100}, clWhite, TPenStyle::psSolid,
                              TCAD_PenMode::pmCopy, 1);
        }
    clear(P::POP_DrawFixPoint);
}

// Finds the starting nodes, climbs from each to the highest level that the setting allows, paints
// that level and then its expanded children. Without a host or settings nothing is painted.
void CAD_ForEachShownLevel(const TCAD_LevelPainter &Painter, std::uint32_t FlagToClear, TCAD_DrawAction Action, std::uint8_t Pass)
{
    IDrawingHost *host = CAD_Engine().Host;
    const TCADSettings *cad = CAD_DrawingSettings();
    if (host && cad) {
        const int showType = int(cad->GetShowLevelType());
        // Setting 15 starts from every selected node, the others from the focused node alone.
        const std::vector<QModelIndex> starts = showType == 15 ? host->SelectedNodes() : std::vector<QModelIndex>{host->FocusedNode()};
        for (QModelIndex node : starts) {
            // A node without a parent is no starting point; this also drops an invalid index when
            // nothing is focused.
            if (!node.isValid() || !node.parent().isValid())
                continue;
            // Climbs while the level's type number is above the setting. With the setting at 3 and
            // a focused level of type 5 under types 4 and 3, it goes up two nodes and starts at
            // type 3. A node without a level, or one without a parent, ends the climb.
            while (node.parent().isValid()) {
                TLevel *level = host->LevelOf(node);
                if (!level || int(level->GetLevelType()) <= showType)
                    break;
                node = node.parent();
            }
            TLevel *top = host->LevelOf(node);
            if (levelShowsSomething(top) && Painter)
                Painter(top, node, Action, Pass);
            visitChildren(*host, node, Painter, Action, Pass);
        }
    }
    // Also runs when nothing was painted; otherwise the same pass would come up again at each
    // repaint.
    CAD_ClearRepaintFlags(FlagToClear);
}

QString CAD_LevelCaption(const TLevel *Level)
{
    if (!Level)
        return {};
    QString caption = Level->GetUserID();
    if (const QString number = Level->GetUserNumber(); !number.isEmpty())
        caption += QStringLiteral(", ") + number;
    if (const QString text = Level->GetText(); !text.isEmpty())
        caption += QStringLiteral(", ") + text;
    return caption;
}

void CAD_UpdateStatusLine()
{
    EngineState &e = CAD_Engine();
    const GS state = CAD_State.General;
    QString status = statusTextOfState();
    TLevel *under = nullptr;
    // While measuring, under stays null, so the room info port is told once that no level is under
    // the mouse. The range again depends on the declared order of the states.
    const bool measuring = state >= GS::gsSetFixPoint && state <= GS::gsScaleByRuler;
    if (!measuring)
        status = candidatesText(under);
    QString marked;
    if (!e.MarkedList.empty()) {
        // Joins both parts, as in " [a.png]; 2 marked object(s)"; the space after the semicolon
        // comes from the marked text.
        if (!status.isEmpty())
            status += QLatin1Char(';');
        marked = QStringLiteral(" %1 marked object(s)").arg(e.MarkedList.size());
    }
    sendLevelUnderMouse(under);

    TCAD_StatusTexts texts;
    texts.Panel4 = status + marked;
    // World coordinates are hundredths of a metre, so 250 is passed on as 2.5 m.
    texts.CoordX = shownLength(e.MouseWorld.X / 100);
    texts.CoordY = shownLength(e.MouseWorld.Y / 100);
    QString special;
    if (state >= GS::gsCalcLevelGraphicsScale && state <= GS::gsScaleByRuler && e.Ruler.Points.Count > 0
        && !e.Ruler.Points.Points.empty()) {
        const TCAD_PtInfoRec &last = e.Ruler.Points.Points[std::size_t(e.Ruler.Points.Count - 1)];
        // The status line also updates the ruler here: the stored segment runs from the last point
        // set to the current one. Offsets of 300 and 400 give 500 units, shown as 5.00 in metres.
        e.Ruler.SegmentLength = std::hypot(e.Ruler.Current.X - last.Pt.X, e.Ruler.Current.Y - last.Pt.Y);
        special = QStringLiteral("Length: ") + shownLength(e.Ruler.SegmentLength / 100);
        if (state == GS::gsUseRuler) {
            if (e.Ruler.TotalLength != 0)
                special += QStringLiteral("  Total: ") + shownLength(e.Ruler.TotalLength / 100);
            // The measured length appears in brackets only when it is set and differs from the
            // total.
            if (e.Ruler.MeasuredLength != 0 && e.Ruler.MeasuredLength != e.Ruler.TotalLength)
                special += QStringLiteral("  [") + shownLength(e.Ruler.MeasuredLength / 100) + QLatin1Char(']');
        }
    }
    double width = 0, height = 0, length = 0, area = 0;
    // A segment being drawn supplies the values. Its length is taken as metres already, while
    // width and height are divided by 100. Without one, the area is the sum over the marked walls.
    if (e.DrawingInfo.SegmentLength > 0) {
        width = e.DrawingInfo.SegmentWidth / 100;
        height = e.DrawingInfo.SegmentHeight / 100;
        length = e.DrawingInfo.SegmentLength;
        area = e.DrawingInfo.ObjectArea > 0 ? e.DrawingInfo.ObjectArea : 0;
    } else {
        for (const TCAD_SelectionEntry &entry : e.MarkedList)
            if (entry.Kind == TCAD_ObjType::otWalls)
                area += entry.Area;
    }
    bool percent = false;
    const TCAD_MovingObjectsRec &m = e.MovingObjects;
    if (m.Moving) {
        // Bit 4 is Ctrl and bit 1 is Shift. A held key is written in capitals, so stretching with
        // only Ctrl down ends in " [CTRL,Shift]". Shift is named only for stretching.
        const bool ctrl = (e.MouseShift & 4) != 0, shift = (e.MouseShift & 1) != 0;
        QString modifiers = ctrl ? QStringLiteral("CTRL") : QStringLiteral("Ctrl");
        if (m.Kind == TCAD_msrActionType::msrMove) {
            special = QStringLiteral("X: %1 m  Y: %2 m").arg(number(m.DX / 100, 2), number(m.DY / 100, 2));
            width = m.DX / 100;
            height = m.DY / 100;
        } else if (m.Kind == TCAD_msrActionType::msrStretch) {
            // Factors are shown as change in percent: a ScaleX of 1.25 reads 25.0%. The area grows
            // with both factors, so 1.25 and 2 turn 10 m² into 25 m².
            special = QStringLiteral("X: %1%  Y: %2%").arg(number((m.ScaleX - 1) * 100, 1), number((m.ScaleY - 1) * 100, 1));
            modifiers += shift ? QStringLiteral(",SHIFT") : QStringLiteral(",Shift");
            width = (m.ScaleX - 1) * 100;
            height = (m.ScaleY - 1) * 100;
            area *= m.ScaleX * m.ScaleY;
            percent = true;
        } else if (m.Kind == TCAD_msrActionType::msrRotate) {
            special = QStringLiteral("Angle: ") + number(CAD_NormalizeAngle(m.Angle), 1) + QStringLiteral("°");
        }
        special += QStringLiteral(" [") + modifiers + QLatin1Char(']');
    }
    const QString unit = lengthUnitText();
    const auto withUnit = [&](double Metres) { return shownLength(Metres) + QLatin1Char(' ') + unit; };
    texts.Special = special;
    // Width and height hold percentages while stretching and must then bypass the length
    // conversion, which would treat them as metres.
    texts.Width = percent ? number(width, 2) + QLatin1Char('%') : withUnit(width);
    texts.Height = percent ? number(height, 2) + QLatin1Char('%') : withUnit(height);
    texts.AtoB = withUnit(length);
    texts.M2 = areaWithUnit(area);
    texts.SecondStyle = m.Moving != 0;
    if (e.Host)
        e.Host->ShowStatus(texts);
}

} // namespace kv
