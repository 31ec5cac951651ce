#pragma once
// The editing overlays: the figures that follow the mouse over the painted drawing (rubber band
// and rectangle, corner marks with wall dimensions, the edited corner, the marked area's marks,
// moving outlines, the reference cross and ruler, the cross-hair, the selection rectangle and the
// section frames). Each painter takes Draw: true computes the figure, stores it and paints it;
// false paints the stored figure again in reverse order, which erases it (exclusive-or and
// not-exclusive-or), and frees it. Ruler labels and section frame lines are painted in copy mode:
// an erase paints them again, the next full repaint removes them.

#include "app/cad/engine/EngineState.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <array>
#include <vector>

namespace kv {

class TLevel;

// One paint operation of a stored figure, replayed as it was.
struct TCAD_OverlayOp {
    enum class TKind : std::uint8_t { Polyline, Polygon, Image, Label };
    TKind Kind = TKind::Polyline;
    QPen Pen;
    QBrush Brush;
    QPainter::CompositionMode Mode = QPainter::RasterOp_SourceXorDestination;
    QPolygon Points;
    // Image: the picture XORed on with its top-left corner at At. Label: the white box Box and the
    // text at At (its top-left corner) in Font.
    QImage Picture;
    QPoint At;
    QRect Box;
    QFont Font;
    QString Text;
};
using TCAD_OverlayFigure = std::vector<TCAD_OverlayOp>;

// The length label of a segment.
struct TCAD_LnTxtRecInfo {
    TColor FontColor = 0;
    QString FontName;
    double FontSize = 0;
    double TextAngle = 0;
    QString Text;
    QSize Size;
    QPoint Pos;
    bool Shown = false;
};

// One corner of a temporary corner table with its segment's dimension.
struct TCAD_OverlayCorner {
    TCAD_PtInfoRec Point;
    std::array<QPoint, 3> Triangle{};
    TCAD_LnTxtRecInfo Label;
    double Length = 0;
    QPoint StartPixel, EndPixel;
    double ForwardAngle = 0, BackwardAngle = 0, WorldForwardAngle = 0, WorldBackwardAngle = 0;
    bool LabelInside = false, StartsAtMarked = false, EndsAtMarked = false, IsLine = false;
};
struct TCAD_OverlayCorners {
    std::vector<QPoint> Pixels;
    std::vector<TCAD_OverlayCorner> Corners;
    int PlusCount = 0, MinusCount = 0, LinesCount = 0;
    int LastMinusStart = -1, LastLineStart = -1;
    // The object whose outline decides the labels' side (none: every probe lies outside).
    TLevel *Level = nullptr;
    int Object = -1;
};

// What the overlays keep between draw and erase.
struct TCAD_OverlayStore {
    int MarkSize = 3;
    TCAD_OverlayCorners Band;
    TCAD_OverlayFigure RubberBands, RubberRectangle, MarkedObjCorner, SelectedCorners, AreaMarks, MovingObjects,
        RefPoint, DrawingCross, SelectionRect, Sections;
    std::vector<TCAD_OverlayCorners> Marked;
    TCAD_PtInfoRec EditedCorner;
    TCAD_MarkPtsType AreaMarkPoints = TCAD_MarkPtsType::mpNone;
    // The cross-hair's view corners (left-bottom, right-top) and mouse pixel; the ruler's open end.
    QPoint CrossLeftBottom, CrossRightTop, CrossMouse, RulerEndPixel;
    // The moving outlines in pixels, and the caption position of the last section frame.
    std::vector<QPolygon> MovingPolylines;
    QPoint SectionCaption;
};
TCAD_OverlayStore &CAD_Overlays();

// The ten painters.
void CAD_PaintRubberBands(bool Draw);
void CAD_PaintRubberRectangle(bool Draw);
void CAD_PaintMarkedObjCorner(bool Draw);
void CAD_PaintSelectedObjectCorners(bool Draw);
void CAD_PaintSelectedObjectAreaMarks(bool Draw);
void CAD_PaintMovingObjects(bool Draw);
void CAD_PaintRefPoint(bool Draw);
void CAD_PaintDrawingCross(bool Draw);
void CAD_PaintSelectionRect(bool Draw);
void CAD_PaintSections(bool Draw);
// Fills the overlay slots of CAD_Painters() with the painters above.
void CAD_InstallOverlayPainters();

// The pixel positions of the marked frame's nine handles, where the area marks are painted and
// where a press finds them: the frame's corners, edge middles and centre, a margin outside the frame.
void CAD_UpdateFrameHandles();
// The corner-mark size in pixels from the zoom: 3 below 50 %, ... 13 from 3200 %.
int CAD_MarkSizeOfZoom(int ZoomPercent);
void CAD_UpdateMarkSize();
// Computes corner K's segment dimension (triangle, length, label) and paints it into Figure.
void CAD_PaintWallDimension(TCAD_OverlayCorners &Table, int K, bool LabelInside, TCAD_OverlayFigure &Figure);
// Decides whether corner K's label (its Size already measured) is shown, and where.
void CAD_PlaceWallLengthText(TCAD_OverlayCorners &Table, int K);
// Writes Text into a small picture and XORs it on at (X, Y) (its top-left corner), turned by Angle
// degrees counter-clockwise; painting it twice removes it.
void CAD_XorTextOut(TCAD_OverlayFigure &Figure, int X, int Y, const QFont &Font, TColor Color, double Angle,
                    const QString &Text);
// The end of the ruler's open segment: the mouse, made horizontal or vertical with Shift.
TCAD_XYRec CAD_RulerOpenEnd();
// Paints a stored figure again (the erase), last operation first.
void CAD_ReplayOverlay(const TCAD_OverlayFigure &Figure);

} // namespace kv
