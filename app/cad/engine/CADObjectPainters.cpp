/*
 * Paints a level's drawing onto the engine's canvas: room fills and outlines, free lines, texts,
 * and placed pictures and symbols. It also feeds the drawing-information refresh.
 * CAD_InstallObjectPainters enters these functions in the CAD_Painters() table, through which they
 * can be called. They share CAD_Engine(), whose SectionRendering flag switches from the screen to
 * a section picture: no clipping to the view, no selection colours, wider pens. The object, hole
 * or line table being drawn by the user is left out of the painting. Painter state such as the
 * composition mode carries over between steps, so each step sets what it needs.
 */
#include "app/cad/engine/CADObjectPainters.h"

#include "app/cad/engine/CADDxf.h"
#include "app/cad/engine/CADExternalDrawings.h"
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/CADQuality.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADSections.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/patterns/GridManagers.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/Grids.h"
#include "domain/users/UserSettingsParts.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/ui/Ports.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

using DS = TCAD_DrawStates;
using PT = TCAD_PointType;

constexpr TColor clPale = 0xBBFFFF;       // RGB(255, 255, 187)
constexpr TColor clPaleGrey = 0xEEEEEE;   // RGB(238, 238, 238)
// TColor keeps blue in the high byte and red in the low one, so this is pure blue, not red.
constexpr TColor clSelectionBlue = 0xFF0000;

bool checked(const char *Action)
{
    IDrawingHost *host = CAD_Engine().Host;
    // Without a host every action counts as unchecked, so whatever depends on one is not painted.
    return host && host->ActionChecked(QString::fromLatin1(Action));
}

bool nodeSelected(const QModelIndex &Node)
{
    IDrawingHost *host = CAD_Engine().Host;
    if (!host || !Node.isValid())
        return false;
    // The host is asked for the whole selection and it is searched linearly, so call this once per
    // level rather than once per object.
    const std::vector<QModelIndex> selected = host->SelectedNodes();
    return std::find(selected.begin(), selected.end(), Node) != selected.end();
}

int penWidth(int Width)
{
    const EngineState &e = CAD_Engine();
    // A factor below 1 is read as 1, so a section picture never has thinner lines than the screen.
    // Width 2 with factor 3 gives 6.
    return e.SectionRendering ? Width * std::max<int>(1, e.RenderPenFactor) : Width;
}

bool inView(const TCAD_CADObjectRec &Object)
{
    const EngineState &e = CAD_Engine();
    // ViewRect is not consulted for a section picture, so objects outside the screen's view are
    // painted too.
    if (e.SectionRendering)
        return true;
    const TCAD_Rect &v = e.ViewRect;
    return CADObjectInViewport({Object.MinX, Object.MinY}, {Object.MaxX, Object.MaxY}, {v.MinX, v.MinY, v.MaxX, v.MaxY});
}

bool isEdited(const TLevel *Level, int Index)
{
    const EngineState &e = CAD_Engine();
    return e.DrawingActive && Level == e.ActLevel && Index == e.ActObject;
}

// Count may differ from the vector's size; the smaller one keeps every index inside the vector.
int used(const TCAD_BasePtInfoTblRec &Tbl) { return std::min<int>(Tbl.Count, int(Tbl.Points.size())); }

// The ring's points followed by its first point again.
void appendRing(QPolygon &Out, const TCAD_BasePtInfoTblRec &Tbl)
{
    const int n = used(Tbl);
    for (int i = 0; i < n; ++i)
        Out << CAD_WorldToScreen(Tbl.Points[std::size_t(i)].Pt);
    if (n > 0)
        Out << CAD_WorldToScreen(Tbl.Points[0].Pt);
}

// The minus-walls tables painted for the object: the one being drawn is left out.
bool holeShown(const TLevel *Level, int Object, int Hole)
{
    return !(isEdited(Level, Object) && CAD_State.Draw == DS::dsDrawSubtract && Hole == CAD_Engine().ActTable);
}

bool linesShown(const TLevel *Level, int Object, int Table)
{
    return !(isEdited(Level, Object) && CAD_State.Draw == DS::dsDrawLines && Table == CAD_Engine().ActTable);
}

void drawFreeLines(QPainter &P, const TLevel *Level, int Index, const TCAD_CADObjectRec &Object)
{
    // A transparent room fill leaves the painter in exclusive-or mode, which would distort the
    // black lines.
    P.setCompositionMode(QPainter::CompositionMode_SourceOver);
    P.setPen(QPen(Qt::black, penWidth(1)));
    for (int t = 0; t < int(Object.Lines.size()); ++t) {
        if (!linesShown(Level, Index, t))
            continue;
        const TCAD_BasePtInfoTblRec &tbl = Object.Lines[std::size_t(t)];
        QPoint at;
        bool started = false;
        for (int i = 0; i < used(tbl); ++i) {
            const TCAD_PtInfoRec &pt = tbl.Points[std::size_t(i)];
            const QPoint to = CAD_WorldToScreen(pt.Pt);
            // A line start lifts the pen, and the three drawing types join the last position to
            // their point. Start A, line B, start C, line D draws AB and CD but nothing from B to
            // C. Points of other types are passed over without moving the position. A table that
            // opens with a drawing type uses that point as its start, since nothing precedes it.
            switch (pt.PointType) {
            case PT::ptLineStart:
                at = to;
                started = true;
                break;
            case PT::pt3PtArcEnd:
            case PT::ptLine:
            case PT::ptExp:
                if (started)
                    P.drawLine(at, to);
                at = to;
                started = true;
                break;
            default:
                break;
            }
        }
    }
}

const TDBSymbolLayer *symbolLayers()
{
    auto *data = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
    return data ? data->GetSymbolLayers() : nullptr;
}

// The level's drawing; a stored drawing that cannot be read is reported once (the level reads
// it as none afterwards) and painted as none.
TCAD_CADObjectsRec *drawingOf(TLevel *Level)
{
    if (!Level || !Level->HasDrawing())
        return nullptr;
    try {
        return Level->GetDrawing();
    } catch (const Exception &Error) {
        MessageDlg(Error.Message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return nullptr;
    }
}

TGridManager *gridManager()
{
    IDrawingHost *host = CAD_Engine().Host;
    return host ? host->GridManager() : nullptr;
}

} // namespace

// Sets the canvas brush for one room from its first pattern, the selection and the transparent
// view. It may leave the painter in exclusive-or mode, so the caller has to restore the normal
// mode before drawing anything else.
void CAD_SetRoomFillBrush(const TGridRefs *Patterns, bool NodeSelected)
{
    EngineState &e = CAD_Engine();
    if (!e.Canvas)
        return;
    QPainter &p = *e.Canvas;
    const bool transparent = checked("acViewTransparent");
    TColor colour = transparent ? clPale : 0xFFFFFF;
    QBrush brush(Qt::SolidPattern);
    TGrid *grid = Patterns && !Patterns->empty() ? Patterns->front() : nullptr;
    if (grid && !grid->GetBitmap().isNull()) {
        const TCADSettings *cad = CAD_DrawingSettings();
        // Never true in a section picture, so the pattern image shared between sections is not the
        // one that gets darkened below.
        const bool darken = NodeSelected && cad && cad->GetDarkenSelection() && !e.SectionRendering;
        if (grid->GetOnlyColor()) {
            colour = grid->GetFillColor();
        } else if (transparent) {
            colour = clPaleGrey;
        } else {
            // A copy of the pattern, which the brush holds for this one fill; a section picture
            // shares one doubled image per pattern.
            QImage pattern = e.SectionRendering && !darken ? CAD_SectionPattern(grid)
                                                           : grid->GetBitmap().convertToFormat(QImage::Format_RGB32);
            if (darken)
                for (int y = 0; y < pattern.height(); ++y) {
                    auto *line = reinterpret_cast<QRgb *>(pattern.scanLine(y));
                    for (int x = 0; x < pattern.width(); ++x) {
                        const QRgb c = line[x];
                        // QRgb holds red in the high colour byte and TColor in the low one, so the
                        // channels are repacked before darkening. A pixel with red 0x10, green
                        // 0x20 and blue 0x30 becomes 0x302010, and CAD_QColor turns the darkened
                        // result back.
                        const TColor dark = CAD_DarkenColor(TColor(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)), 20);
                        line[x] = CAD_QColor(dark).rgb();
                    }
                }
            brush = QBrush(pattern);
        }
        if (darken)
            colour = CAD_DarkenColor(colour, 20);
    } else if (NodeSelected && !e.SectionRendering) {
        // A room without a pattern bitmap is darkened by 10 instead of 20 when selected, whatever
        // the darkening setting says.
        colour = CAD_DarkenColor(colour, 10);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (transparent && e.SectionRendering) {
        // Pictures, PDF pages and printers have no raster exclusive-or: the same pale colour, half
        // covering what lies below.
        QColor pale = CAD_QColor(colour);
        pale.setAlpha(128);
        p.setBrush(QBrush(pale, Qt::SolidPattern));
        return;
    }
    if (transparent) {
        // Exclusive-or with the inverted colour: over white the room shows the colour itself.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // Worked through for the pale colour: 0xBBFFFF inverted is 0x440000, and white 0xFFFFFF
        // exclusive-or 0x440000 gives 0xBBFFFF again. Where two rooms of the same colour overlap,
        // the second fill cancels the first and the background returns.
        colour ^= 0xFFFFFF;
        brush = QBrush(Qt::SolidPattern);
    }
    // A pattern brush keeps the pixels of its image; only a solid one takes the colour.
    if (brush.style() == Qt::SolidPattern)
        brush.setColor(CAD_QColor(colour));
    p.setBrush(brush);
}

// Paints the level's objects one by one: the fill first, then the outlines of walls and holes,
// then the free lines, so that lines lie on top of their own fill. A later object covers an
// earlier one.
void CAD_DrawClosedObject(TLevel *Level, const QModelIndex &Node, TCAD_DrawAction, std::uint8_t)
{
    EngineState &e = CAD_Engine();
    TCAD_CADObjectsRec *drawing = drawingOf(Level);
    if (!drawing || !e.Canvas)
        return;
    TGridManager *manager = gridManager();
    const TGridRefs *patterns = nullptr;
    if (manager && manager->GetGridType() != TGridType::gtNone) {
        // The early return for a missing drawing or canvas comes before this call, so a started
        // paint is always one that the bracket below ends.
        manager->BeginPaint();
        patterns = manager->GetGridLevels(Level);
    }
    // The destructor calls EndPaint however the function is left, an exception while painting
    // included. It acts only under the condition that led to BeginPaint, so the two calls stay
    // paired.
    struct TPaintBracket {
        TGridManager *Manager;
        ~TPaintBracket()
        {
            if (Manager)
                Manager->EndPaint();
        }
    } bracket{manager && manager->GetGridType() != TGridType::gtNone ? manager : nullptr};
    const bool selected = nodeSelected(Node);
    const bool hasPatterns = patterns && !patterns->empty();
    QPainter &p = *e.Canvas;
    p.setRenderHint(QPainter::Antialiasing, false);
    const int count = std::min<int>(drawing->Count, int(drawing->Objects.size()));
    QPolygon polygon;
    for (int i = 0; i < count; ++i) {
        const TCAD_CADObjectRec &object = drawing->Objects[std::size_t(i)];
        if (!inView(object))
            continue;
        // An object whose outline is still being drawn is skipped whole: fill, outline, holes and
        // lines.
        if (isEdited(Level, i) && CAD_State.Draw == DS::dsDrawAdd)
            continue;
        // One polygon: the outline, then each hole joined to the outline's first point by a
        // zero-width bridge, so the even-odd fill leaves the holes empty.
        polygon.clear();
        appendRing(polygon, object.Walls);
        const QPoint first = polygon.isEmpty() ? QPoint() : polygon.front();
        // With outline A B C D and a hole E F G the polygon runs A B C D A E F G E A. The bridge
        // from A to E is walked there and back, so it encloses no area. Returning to A after each
        // hole lets the next one start from the same point.
        for (int h = 0; h < int(object.MinusWalls.size()); ++h) {
            if (!holeShown(Level, i, h) || used(object.MinusWalls[std::size_t(h)]) == 0)
                continue;
            appendRing(polygon, object.MinusWalls[std::size_t(h)]);
            polygon << first;
        }
        // A ring of one point yields two entries, the point and its repeat, and is not filled.
        if (polygon.size() >= 3) {
            p.setPen(Qt::NoPen);
            // Chosen anew for every object, because the outline step below clears the brush and
            // resets the mode.
            CAD_SetRoomFillBrush(patterns, selected);
            p.drawPolygon(polygon, Qt::OddEvenFill);
        }
        // Undoes the exclusive-or mode of a transparent fill; without this the outline colour
        // would depend on what lies beneath.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setBrush(Qt::NoBrush);
        const bool blue = selected && !e.SectionRendering;
        // A selected room gets a blue outline, 2 wide when it has patterns, since a thin line is
        // easily lost against them; otherwise the width is 1.
        p.setPen(QPen(blue ? CAD_QColor(clSelectionBlue) : QColor(Qt::black), penWidth(blue && hasPatterns ? 2 : 1)));
        // The outlines are separate polylines, not the filled polygon's border, because that
        // border would show the bridges to the holes.
        QPolygon ring;
        appendRing(ring, object.Walls);
        p.drawPolyline(ring);
        for (int h = 0; h < int(object.MinusWalls.size()); ++h) {
            if (!holeShown(Level, i, h))
                continue;
            ring.clear();
            appendRing(ring, object.MinusWalls[std::size_t(h)]);
            p.drawPolyline(ring);
        }
        drawFreeLines(p, Level, i, object);
    }
}

void CAD_DrawClosedObjectLines(TLevel *Level, const QModelIndex &, TCAD_DrawAction, std::uint8_t)
{
    EngineState &e = CAD_Engine();
    TCAD_CADObjectsRec *drawing = drawingOf(Level);
    // The lines CAD_DrawClosedObject has drawn are drawn once more here, tied to the same switch
    // as the texts.
    if (!drawing || !e.Canvas || !checked("acViewTexts"))
        return;
    const int count = std::min<int>(drawing->Count, int(drawing->Objects.size()));
    for (int i = 0; i < count; ++i) {
        const TCAD_CADObjectRec &object = drawing->Objects[std::size_t(i)];
        if (inView(object) && !object.Lines.empty())
            drawFreeLines(*e.Canvas, Level, i, object);
    }
}

void CAD_DrawClosedObjectText(TLevel *Level, const QModelIndex &, TCAD_DrawAction, std::uint8_t)
{
    TCAD_CADObjectsRec *drawing = drawingOf(Level);
    if (!drawing || !checked("acViewTexts"))
        return;
    const int count = std::min<int>(drawing->Count, int(drawing->Objects.size()));
    for (int i = 0; i < count; ++i) {
        if (!inView(drawing->Objects[std::size_t(i)]))
            continue;
        // A room still being outlined gets no texts, just as it gets no fill or outline.
        if (isEdited(Level, i) && CAD_State.Draw == DS::dsDrawAdd)
            continue;
        CAD_DrawObjectTexts(Level, i);
    }
}

void CAD_DrawGraphicsFile(TLevel *Level, const QModelIndex &, TCAD_DrawAction, std::uint8_t Pass)
{
    EngineState &e = CAD_Engine();
    TLevelGraphicsList *list = Level ? Level->GetLevelGraphicsList() : nullptr;
    if (!list || !e.Canvas)
        return;
    const bool pictures = checked("acViewLevelGraphics"), symbols = checked("acViewSymbols");
    const TDBSymbolLayer *layers = symbolLayers();
    QPainter &p = *e.Canvas;
    for (int i = 0; i < list->GetCount(); ++i) {
        TLevelGraphics *graphic = list->GetItems(i);
        // One call paints just the graphics whose display order equals Pass, so a level needs a
        // call for each order in use. Within a pass the list order decides which graphic lies on
        // top.
        if (!graphic || !graphic->GetVisible() || int(graphic->GetDisplayOrderType()) != int(Pass))
            continue;
        if (!(graphic->IsPicture() && pictures) && !(graphic->IsSymbol() && symbols))
            continue;
        // Without symbol layers in the settings no graphic is hidden by its layer.
        if (layers && !layers->GetLayerVisible(graphic->GetLayer()))
            continue;
        const QImage *picture = graphic->GetPicture();
        if (!picture)
            continue;
        const TLevelGraphicsBox &box = graphic->GetBox();
        // Normalized, so a box whose corners map in reverse order still gives a rectangle with
        // positive sides.
        const QRect rect = QRect(CAD_WorldToScreen({box.Left, box.Top}), CAD_WorldToScreen({box.Right, box.Bottom})).normalized();
        int c = 0;
        if (graphic->GetFrameWidth() != 0) {
            // On paper the width is divided by the scale, turned from centimetres into inches and
            // multiplied by the resolution: 50 at 1:100 and 300 dots per inch gives 0.5 / 2.54 x
            // 300, about 59 pixels. On screen 48 at 4 units per pixel gives 12. A frame that
            // rounds to 0 is still drawn 1 pixel wide.
            c = e.SectionRendering
                    ? int(NormRound(graphic->GetFrameWidth() / double(std::max(1, e.RenderScale)) / 2.54 * e.RenderResolution))
                    : int(NormRound(graphic->GetFrameWidth() / e.UnitsPerPixel));
            c = std::max(1, c);
        }
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // The frame is a filled rectangle that the picture then covers, so the order matters. It
        // is filled even with a frame width of 0, and the frame colour then shows through
        // transparent parts of the picture.
        p.fillRect(rect.adjusted(-c, -c, c, c), CAD_QColor(graphic->GetFrameColor()));
        p.drawImage(rect, *picture);
        // What follows marks a locked graphic with red corner brackets, on the screen only.
        if (!graphic->GetLocked() || e.SectionRendering)
            continue;
        // The pen stands for 5 drawing units but never drops under 2 pixels: 5 at 1 unit per
        // pixel, 2 at 4, where rounding alone would give 1.
        const int d = std::max(2, int(NormRound(5 / e.UnitsPerPixel)));
        const QRect g = rect.adjusted(-d / 2, -d / 2, d / 2, d / 2);
        // Both arms of a bracket take a tenth of the shorter side, so a rectangle of 300 by 120
        // gets arms of 12.
        const int h = std::min(int(NormRound(std::abs(g.height()) / 10.0)), int(NormRound(std::abs(g.width()) / 10.0)));
        p.setPen(QPen(Qt::red, d, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // QRect's right() and bottom() name the last pixel inside, one short of the edge. With
        // left 10 and width 20, right() is 29 and r becomes 30.
        const int l = g.left(), t = g.top(), r = g.right() + 1, b = g.bottom() + 1;
        p.drawPolyline(QPolygon({QPoint(l, t + h), QPoint(l, t), QPoint(l + h, t)}));
        p.drawPolyline(QPolygon({QPoint(r, t + h), QPoint(r, t), QPoint(r - h, t)}));
        p.drawPolyline(QPolygon({QPoint(l, b - h), QPoint(l, b), QPoint(l + h, b)}));
        p.drawPolyline(QPolygon({QPoint(r, b - h), QPoint(r, b), QPoint(r - h, b)}));
    }
}

// Refreshes what the engine knows about one level. The order matters: graphics may first create
// the drawing and update its bounds, and only then is the drawing fetched, indexed, recorded for
// the guide lines and added to the extents.
void CAD_ChangeDrawingInfo(TLevel *Level, const QModelIndex &Node, TCAD_DrawAction, std::uint8_t)
{
    if (!Level)
        return;
    IDrawingHost *host = CAD_Engine().Host;
    TExternalDrawingList *external = Level->GetExternalDrawings();
    // External drawings are registered for a node without children or an expanded one, not for a
    // collapsed parent. A node that is not valid counts as having no children.
    const bool noChildren = !Node.isValid() || !Node.model() || Node.model()->rowCount(Node) == 0;
    if (external && external->GetCount() > 0 && (noChildren || (host && host->IsExpanded(Node))))
        CAD_RegisterExternalDrawings(Level);
    TLevelGraphicsList *graphics = Level->GetLevelGraphicsList();
    if (graphics && graphics->GetCount() > 0) {
        // The bounds of the graphics are kept with a drawing, so a level holding graphics alone
        // gets an empty one first and is not dropped by the null test below.
        if (!Level->HasDrawing())
            CAD_CreateEmptyDrawing(Level);
        CAD_UpdateLevelGraphicsBounds(Level);
    }
    // A stored drawing that cannot be read counts as none.
    TCAD_CADObjectsRec *drawing = drawingOf(Level);
    if (!drawing)
        return;
    CAD_IndexLevelDrawing(Level);
    CAD_RecordDrawingGuidelines(*drawing);
    // Only a selected level enters its graphics in the level-graphics tables. The arguments false
    // and true mean no snapping and record, so the graphics are not moved by the refresh.
    if (graphics && nodeSelected(Node))
        for (int i = 0; i < graphics->GetCount(); ++i) {
            TLevelGraphics *graphic = graphics->GetItems(i);
            if (graphic && graphic->GetVisible() && graphic->PictureExists())
                CAD_SnapLevelGraphic(graphic, false, true);
        }
    CAD_ExtendExtentsByDrawing(Level);
    CAD_KeepValidMarks(Level);
}

void CAD_CollectLevelGraphicsGuidelines(TLevel *Level)
{
    TLevelGraphicsList *graphics = Level ? Level->GetLevelGraphicsList() : nullptr;
    for (int i = 0; graphics && i < graphics->GetCount(); ++i) {
        TLevelGraphics *graphic = graphics->GetItems(i);
        // The same record as in CAD_ChangeDrawingInfo, but without the selection test. Equal
        // values add to an entry's count, so recording a level twice in one rebuild counts its
        // graphics twice.
        if (graphic && graphic->GetVisible() && graphic->PictureExists())
            CAD_SnapLevelGraphic(graphic, false, true);
    }
}

void CAD_ExtendExtentsByDrawing(TLevel *Level)
{
    const TCAD_CADObjectsRec *drawing = drawingOf(Level);
    // A minimum above its maximum marks bounds that hold nothing; merging them would stretch the
    // extents to meaningless values.
    if (!drawing || drawing->MinX > drawing->MaxX || drawing->MinY > drawing->MaxY)
        return;
    TCAD_Rect &x = CAD_Engine().Extents;
    // The extents only ever grow here: 0 to 1000 merged with -200 to 800 gives -200 to 1000.
    // Shrinking them after a deletion takes a reset and a new pass over the levels.
    x.MinX = std::min(x.MinX, drawing->MinX);
    x.MinY = std::min(x.MinY, drawing->MinY);
    x.MaxX = std::max(x.MaxX, drawing->MaxX);
    x.MaxY = std::max(x.MaxY, drawing->MaxY);
}

void CAD_InstallObjectPainters()
{
    // Plain assignments into the shared table, so a repeated call changes nothing, and it has to
    // run before the first repaint that relies on these entries.
    TCAD_Painters &p = CAD_Painters();
    p.DrawClosedObject = CAD_DrawClosedObject;
    p.DrawClosedObjectLines = CAD_DrawClosedObjectLines;
    p.DrawClosedObjectText = CAD_DrawClosedObjectText;
    p.DrawGraphicsFile = CAD_DrawGraphicsFile;
    p.DrawDxfFile = CAD_DrawDxfFile;
    p.ChangeDrawingInfo = CAD_ChangeDrawingInfo;
}

} // namespace kv
