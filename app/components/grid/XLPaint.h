#pragma once
// Drawing one section of a sheet into any QPainter: cell backgrounds, grid lines, frames,
// diagonals, content, hint markers, style marks and border lines. The view chooses the visible
// range, scrolls, paints its own background and inverts its selection; the rectangle helpers
// below tell it what to redraw. Inversions are raster XOR and need the raster engine (QImage,
// the widgets' backing store); other engines leave them out.

#include "app/components/grid/XLCells.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>
#include <vector>

class QWidget;

namespace kv {

// A union reaching into the visible area, with its pixel rectangle.
struct TXLVisibleUnion {
    const TXLUnion *Union = nullptr;
    QRect Pixels;
};

// What the view asks the section to draw.
struct TXLPaintInfo {
    QPainter *Painter = nullptr;
    // Visible columns and rows in section coordinates, inclusive.
    int FirstCol = 0, LastCol = -1, FirstRow = 0, LastRow = -1;
    // Pixel of the left edge of the first visible column and of the top edge of the first row.
    QPoint Origin;
    // Right and bottom pixel up to which lines are drawn.
    QPoint Limit;
    // The view's line sizes, already scaled by the zoom.
    const TXLSizeList *ColSizes = nullptr;
    const TXLSizeList *RowSizes = nullptr;
    int Zoom = 100;
    bool VertLines = true;
    bool HorzLines = true;
    // Makes cell styles visible, hidden cells included.
    bool StyleMarks = false;
    bool HintMarkers = true;
    std::vector<TXLVisibleUnion> Unions;
    // The frame at a section position; by default the stored frame value.
    std::function<TXLFrame(int col, int row)> FrameAt;
    // Paints whatever the cells leave unpainted (the clipping excludes coloured cells).
    std::function<void(QPainter &)> PaintBackground;
    // Window edges and system colours.
    QPalette Palette;
};

// Fills Unions with the section's unions that reach into the visible range of info.
void CollectVisibleUnions(const TXLSection &section, TXLPaintInfo &info);
// Draws the section; the painter's clipping and state are as before afterwards.
void PaintSection(const TXLSection &section, TXLPaintInfo &info);

// Draws a cell's content (text, check box or picture) into its content rectangle, in the
// painter's font.
void DrawCellContent(QPainter &painter, const TXLCell &cell, const QRect &content, int zoom);

// A stored colour as Qt colour; system colours come from the palette.
QColor ToQColor(TColor color, const QPalette &palette);
// Pixels inside a cell rectangle that the frame's edges take.
int FrameInset(TXLFrame frame);
// The edges of a frame around a half-open rectangle.
void DrawFrameEdge(QPainter &painter, const QRect &rect, TXLFrame frame, const QPalette &palette);
// The shared 8 × 8 brush of the "HATCH" picture (set pixels invert).
const QBrush &HatchBrush();
// Inverts rect by raster XOR (through brush when given); nothing on other engines.
void InvertRect(QPainter &painter, const QRect &rect, const QBrush *brush = nullptr);

// The cells spanned by two positions, corners in any order, both included (half-open result).
TXLRect SpanRect(TXLPoint p1, TXLPoint p2);
// Up to four rectangles covering what changed between two selections (empty ones all zero).
std::array<TXLRect, 4> XorRects(const TXLRect &a, const TXLRect &b);
// True when parent is child or one of the windows above it.
bool IsAncestorWindow(const QWidget *parent, const QWidget *child);

// Half-open grid rectangle to Qt's inclusive QRect and back.
inline QRect ToQRect(const TXLRect &r) { return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)); }
inline TXLRect FromQRect(const QRect &r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

} // namespace kv
