/*
 * Paints one section of the grid in layers: coloured cells, background, grid lines, unions, single
 * cells and, in the client sector, borders. PaintSection hands the work to a TSectionPainter,
 * which turns line sizes into pixel positions and narrows the painter's clip so that later layers
 * leave finished areas alone. It takes info.Unions as it finds it, so CollectVisibleUnions has to
 * run before it with the same lines, sizes and origin. The remaining functions translate colours,
 * draw frame edges, invert pixels and compute with cell rectangles.
 */
#include "app/components/grid/XLPaint.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace kv {

namespace {

// Pixel positions are summed in 64 bits and kept inside what QRect and QRegion can hold.
constexpr std::int64_t kPixelLimit = std::int64_t(1) << 29;
// Two clamped positions differ by at most 2^30, so a width taken from them still fits an int.
int ClampPixel(std::int64_t v) { return int(std::clamp(v, -kPixelLimit, kPixelLimit)); }

// Asked before inverting pixels, which relies on raster operations that not every paint engine
// supports. The engine pointer is null while the painter is not active, which counts as no.
bool IsRaster(const QPainter &p)
{
    return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster;
}

// The one-pixel rings of the window edges, outer and inner, each with the colours of its top-left
// and bottom-right sides.
enum class TRing { None, RaisedOuter, RaisedInner, SunkenOuter, SunkenInner };

// The soft flag changes the top-left colour alone, swapping Light with Midlight or Dark with
// Shadow; the bottom-right colour depends on the ring. For None both colours stay as the caller
// passed them.
void RingColors(TRing ring, bool soft, const QPalette &pal, QColor &tl, QColor &br)
{
    switch (ring) {
    case TRing::RaisedOuter:
        tl = soft ? pal.color(QPalette::Light) : pal.color(QPalette::Midlight);
        br = pal.color(QPalette::Shadow);
        break;
    case TRing::RaisedInner:
        tl = soft ? pal.color(QPalette::Midlight) : pal.color(QPalette::Light);
        br = pal.color(QPalette::Dark);
        break;
    case TRing::SunkenOuter:
        tl = soft ? pal.color(QPalette::Shadow) : pal.color(QPalette::Dark);
        br = pal.color(QPalette::Light);
        break;
    case TRing::SunkenInner:
        tl = soft ? pal.color(QPalette::Dark) : pal.color(QPalette::Shadow);
        br = pal.color(QPalette::Midlight);
        break;
    case TRing::None:
        break;
    }
}

// The bottom and right sides come last, so the top-right and bottom-left corner pixels take the
// colour br.
void DrawRing(QPainter &p, const QRect &r, const QColor &tl, const QColor &br)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), tl);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), tl);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
}

// Pixel positions of a run of neighbouring lines. Each line ends where the next begins, so n lines
// need n + 1 entries. Begin and End do not check their argument; the line must lie in the range
// that Holds accepts.
struct TAxisPixels {
    // Start pixel of each visible line and one past the last.
    std::vector<int> Start;
    int First = 0;
    int Count() const { return int(Start.size()) - 1; }
    bool Holds(int line) const { return line >= First && line < First + Count(); }
    int Begin(int line) const { return Start[size_t(line - First)]; }
    int End(int line) const { return Start[size_t(line - First + 1)]; }
};

TAxisPixels BuildAxis(const TXLSizeList *sizes, int first, int last, int origin)
{
    TAxisPixels a;
    a.First = first;
    std::int64_t pos = origin;
    a.Start.push_back(ClampPixel(pos));
    for (int i = first; i <= last; ++i) {
        pos += sizes ? std::max(0, sizes->GetValue(i)) : 0;
        a.Start.push_back(ClampPixel(pos));
    }
    return a;
}

// Pixel start of any line, visible or not, by the size list's prefix sums.
int LinePixel(const TXLSizeList *sizes, int first, int origin, int line)
{
    if (!sizes)
        return origin;
    return ClampPixel(std::int64_t(origin) + sizes->Position(line) - sizes->Position(first));
}

// Holds the state of a single Run: the pixel axes, the clip to return to, the area already
// finished, and the last brush and font made. It keeps references to the section, the paint info
// and the painter, which must outlive it.
class TSectionPainter {
public:
    TSectionPainter(const TXLSection &section, TXLPaintInfo &info)
        : m_section(section), m_info(info), m_p(*info.Painter),
          m_cols(BuildAxis(info.ColSizes, info.FirstCol, info.LastCol, info.Origin.x())),
          m_rows(BuildAxis(info.RowSizes, info.FirstRow, info.LastRow, info.Origin.y()))
    {
        // Exclude subtracts from a region, so an unclipped painter gets a huge rectangle as its
        // starting clip. m_hadClip remembers the difference, and RemoveClipping then turns
        // clipping off instead of setting that rectangle.
        m_hadClip = m_p.hasClipping();
        m_initialClip = m_hadClip ? m_p.clipRegion()
                                  : QRegion(QRect(int(-kPixelLimit), int(-kPixelLimit), int(2 * kPixelLimit),
                                                  int(2 * kPixelLimit)));
        m_baseColor = section.BaseStyle()->GetStored(kColorValue);
    }

    void Run()
    {
        m_p.save();
        m_p.setRenderHint(QPainter::Antialiasing, false);
        // Coloured cells go first and are then cut from the clip, so that neither the caller's
        // background nor the grid lines paint over them.
        PaintBackgrounds();
        if (m_info.PaintBackground)
            m_info.PaintBackground(m_p);
        // Keeps grid lines out of the inside of a union. The last pixel column and row stay open,
        // because the lines that close the union on the right and at the bottom run there.
        for (const TXLVisibleUnion &u : m_info.Unions)
            Exclude(QRect(u.Pixels.left(), u.Pixels.top(), u.Pixels.width() - 1, u.Pixels.height() - 1));
        PaintGridLines();
        // Contents and frames have to reach the coloured cells too, so the exclusions end here.
        // PaintUnions then builds up new ones for PaintCells, and the second call drops those so
        // that borders can run along and across unions.
        RemoveClipping();
        PaintUnions();
        PaintCells();
        RemoveClipping();
        if (m_section.Sector() == TXLSector::sClient)
            PaintBorders();
        m_p.restore();
    }

private:
    QRect CellPixels(int col, int row) const
    {
        // QRect includes its right and bottom edges, hence the − 1: a column from 30 to 60 covers
        // the pixels 30 to 59. A line of size 0 gives an empty rectangle.
        return QRect(QPoint(m_cols.Begin(col), m_rows.Begin(row)), QPoint(m_cols.End(col) - 1, m_rows.End(row) - 1));
    }

    void Exclude(const QRect &r)
    {
        if (r.isEmpty())
            return;
        // The clip is computed afresh from the initial one and the whole excluded area, so it does
        // not depend on what clip was set in between.
        m_excluded += r;
        m_p.setClipRegion(m_initialClip.subtracted(m_excluded));
    }

    void RemoveClipping()
    {
        m_excluded = QRegion();
        if (m_hadClip)
            m_p.setClipRegion(m_initialClip);
        else
            m_p.setClipping(false);
    }

    TXLFrame FrameAt(int col, int row) const
    {
        if (m_info.FrameAt)
            return m_info.FrameAt(col, row);
        return TXLFrame(m_section.ListValue(kFrameValue, col, row));
    }

    TXLCellStyles StylesAt(int col, int row) const
    {
        return TXLCellStyles::FromBits(std::uint32_t(m_section.ListValue(kStylesValue, col, row)));
    }

    void PaintBackgrounds()
    {
        const TListSList &colours = m_section.PropList(4);
        QRegion filled;
        for (int row = m_info.FirstRow; row <= m_info.LastRow; ++row) {
            const auto *line = static_cast<const TDefSList *>(colours.List(row));
            if (!line)
                continue;
            const int last = std::min(m_info.LastCol, line->Last());
            for (int col = m_info.FirstCol; col <= last; ++col) {
                const std::int32_t stored = line->GetValue(col);
                if (stored == m_baseColor)
                    continue;
                // A default QBrush has the style NoBrush, which tells that none was made yet;
                // m_brushStored alone cannot, as its initial 0 may also be a stored colour.
                if (stored != m_brushStored || m_brush.style() == Qt::NoBrush) {
                    m_brushStored = stored;
                    m_brush = QBrush(ToQColor(DecodeColor(stored), m_info.Palette));
                }
                const QRect r = CellPixels(col, row);
                // The fill reaches one pixel to the left and up, onto the grid line before the
                // cell, while just r is excluded afterwards. A cell from 30 to 60 fills 29 to 59
                // but protects 30 to 59, so PaintGridLines can still draw at 29 unless the
                // neighbour is coloured too.
                m_p.fillRect(r.adjusted(-1, -1, 0, 0), m_brush);
                filled += r;
            }
        }
        // The clip is changed after the loop, not cell by cell, as otherwise the extra pixel of a
        // later cell would be cut off at a coloured neighbour painted before it.
        if (!filled.isEmpty()) {
            m_excluded += filled;
            m_p.setClipRegion(m_initialClip.subtracted(m_excluded));
        }
    }

    void PaintGridLines()
    {
        const TXLBaseStyle &base = *m_section.BaseStyle();
        // Lines in the base colour would not show on it, and at a zoom of 25 percent or less they
        // are left out altogether.
        if (base.Color() == base.LinesColor() || m_info.Zoom <= 25)
            return;
        const QColor c = ToQColor(base.LinesColor(), m_info.Palette);
        const int top = m_info.Origin.y(), left = m_info.Origin.x();
        if (m_info.VertLines) {
            const int height = m_info.Limit.y() - top + 1;
            // Three columns give four lines: one just before the origin, then one on the last
            // pixel of each column.
            for (int i = 0; i <= m_cols.Count(); ++i)
                m_p.fillRect(QRect(m_cols.Start[size_t(i)] - 1, top, 1, height), c);
        }
        if (m_info.HorzLines) {
            const int width = m_info.Limit.x() - left + 1;
            for (int i = 0; i <= m_rows.Count(); ++i)
                m_p.fillRect(QRect(left, m_rows.Start[size_t(i)] - 1, width, 1), c);
        }
    }

    void PaintUnions()
    {
        for (const TXLVisibleUnion &u : m_info.Unions) {
            // The top-left cell supplies frame, styles and diagonals for the whole union, and the
            // master cell its content. Without a master the frame and marks are still drawn.
            const TXLRect &r = u.Union->Rect();
            const TXLFrame frame = FrameAt(r.Left, r.Top);
            const TXLCellStyles styles = StylesAt(r.Left, r.Top);
            if (const TXLCell *master = u.Union->Master())
                PaintContent(*master, u.Pixels, frame, styles);
            PaintFrameAndMarks(u.Pixels, frame, styles, r.Left, r.Top);
            // Excluded after painting, so that later unions and PaintCells cannot draw over this
            // one.
            Exclude(u.Pixels);
        }
    }

    bool InVisibleUnion(int col, int row) const
    {
        for (const TXLVisibleUnion &u : m_info.Unions)
            if (u.Union->Rect().Contains(col, row))
                return true;
        return false;
    }

    void PaintCells()
    {
        for (int row = m_info.FirstRow; row <= m_info.LastRow; ++row) {
            const TXLRow *cells = m_section.Row(row);
            for (int col = m_info.FirstCol; col <= m_info.LastCol; ++col) {
                if (!m_info.Unions.empty() && InVisibleUnion(col, row))
                    continue;
                const QRect r = CellPixels(col, row);
                const TXLFrame frame = FrameAt(col, row);
                const TXLCellStyles styles = StylesAt(col, row);
                const TXLCell *cell = cells ? cells->Cell(col) : nullptr;
                // A master's content belongs to PaintUnions, which has the full rectangle; here it
                // would be squeezed into one cell.
                if (cell && !cell->IsMaster())
                    PaintContent(*cell, r, frame, styles);
                PaintFrameAndMarks(r, frame, styles, col, row);
            }
        }
    }

    void PaintDiagonal(const QRect &r, int storedIndex, int col, int row, bool first)
    {
        int width = 0;
        TColor color = 0;
        DecodeBorder(m_section.ListValue(storedIndex, col, row), width, color);
        if (width <= 0)
            return;
        QPen pen(ToQColor(color, m_info.Palette));
        pen.setWidth(width);
        m_p.setPen(pen);
        if (first)
            m_p.drawLine(r.topLeft(), r.bottomRight());
        else
            m_p.drawLine(r.topRight(), r.bottomLeft());
    }

    void PaintFrameAndMarks(const QRect &r, TXLFrame frame, TXLCellStyles styles, int col, int row)
    {
        const bool hidden = styles.Contains(TXLCellStyle::csHidden);
        if (!hidden || m_info.StyleMarks)
            DrawFrameEdge(m_p, r, frame, m_info.Palette);
        int w1 = 0, w2 = 0;
        TColor c = 0;
        DecodeBorder(m_section.ListValue(4, col, row), w1, c);
        DecodeBorder(m_section.ListValue(5, col, row), w2, c);
        // Diagonals wider than two pixels stick out at the corners of the cell, so these are
        // clipped to r. The save and restore also keep the diagonal's pen and clip from reaching
        // later drawing.
        if (w1 > 0 || w2 > 0) {
            m_p.save();
            if (w1 > 2 || w2 > 2)
                m_p.setClipRect(r, Qt::IntersectClip);
            PaintDiagonal(r, 4, col, row, true);
            PaintDiagonal(r, 5, col, row, false);
            m_p.restore();
        }
        if (!m_info.StyleMarks)
            return;
        if (styles.Contains(TXLCellStyle::csProtect))
            InvertRect(m_p, QRect(r.topLeft(), QSize(3, 3)));
        if (hidden) {
            m_p.save();
            // Starts the hatch at the cell's own corner, so the pattern looks the same in each
            // hidden cell wherever it lies.
            m_p.setBrushOrigin(r.topLeft());
            InvertRect(m_p, r, &HatchBrush());
            m_p.restore();
        }
        if (styles.Contains(TXLCellStyle::csNotify))
            DrawFocusRect(r);
    }

    // A dotted rectangle inverted pixel by pixel, as focus rectangles are.
    void DrawFocusRect(const QRect &r)
    {
        if (!IsRaster(m_p) || r.width() <= 0 || r.height() <= 0)
            return;
        // The dots are gathered in one path and inverted in one go. A path fills by the odd-even
        // rule, under which two equal squares cancel out; hence the tests for a rectangle one
        // pixel high or wide, and sides that start at top + 2 and stop before the bottom row. With
        // left 10 and right 15 the top dots lie at 10, 12 and 14.
        QPainterPath dots;
        for (int x = r.left(); x <= r.right(); x += 2) {
            dots.addRect(x, r.top(), 1, 1);
            if (r.bottom() != r.top())
                dots.addRect(x, r.bottom(), 1, 1);
        }
        for (int y = r.top() + 2; y < r.bottom(); y += 2) {
            dots.addRect(r.left(), y, 1, 1);
            if (r.right() != r.left())
                dots.addRect(r.right(), y, 1, 1);
        }
        m_p.save();
        m_p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        m_p.fillPath(dots, Qt::white);
        m_p.restore();
    }

    void PaintContent(const TXLCell &cell, const QRect &r, TXLFrame frame, TXLCellStyles styles)
    {
        // Also when its content is left out: a hidden or edited cell still has to ask for its
        // next redraw.
        cell.Painted();
        // With style marks on, the content of a hidden cell is drawn, and PaintFrameAndMarks lays
        // the hatch over it.
        if (cell.Editing() || (styles.Contains(TXLCellStyle::csHidden) && !m_info.StyleMarks))
            return;
        QRect content;
        const int inset = FrameInset(frame);
        // Without a frame the last pixel column and row are spared for the grid lines. A cell of
        // 60 × 20 leaves 59 × 19 without a frame and 56 × 16 with a two-ring frame, before the
        // indent narrows it on both sides.
        if (frame == TXLFrame::frNone)
            content = QRect(r.left(), r.top(), r.width() - 1, r.height() - 1);
        else
            content = r.adjusted(inset, inset, -inset, -inset);
        const int indent = cell.Indent();
        content.adjust(indent, 0, -indent, 0);
        const TXLFont &xf = cell.Font();
        // Neighbouring cells mostly share one font; making a QFont is the dearest step per cell.
        if (!m_fontValid || !(xf == m_lastFont)) {
            m_lastFont = xf;
            m_fontValid = true;
            m_font = xf.ToQFont();
            // A font sized in points reports a pixel size of −1 and is left as it is. Otherwise 13
            // pixels at 50 percent become 6, and the lower bound of 1 is needed because Qt does
            // not accept a pixel size of 0.
            if (m_font.pixelSize() > 0)
                m_font.setPixelSize(std::max(1, int(std::int64_t(m_font.pixelSize()) * m_info.Zoom / 100)));
            m_fontColor = ToQColor(xf.Color, m_info.Palette);
        }
        if (!content.isEmpty()) {
            m_p.save();
            // Intersecting, not replacing, keeps the exclusions around unions already painted. An
            // indent wider than the cell makes content empty, and the block is skipped.
            m_p.setClipRect(content, Qt::IntersectClip);
            m_p.setFont(m_font);
            m_p.setPen(cell.ErrorState() ? ToQColor(m_section.BaseStyle()->ErrorColor(), m_info.Palette) : m_fontColor);
            m_p.setBackgroundMode(Qt::TransparentMode);
            DrawCellContent(m_p, cell, content, m_info.Zoom);
            m_p.restore();
        }
        if (m_info.HintMarkers && !m_section.Hint(&cell).isEmpty()) {
            // The triangle (right − 5, top), (right − 1, top), (right − 1, top + 4), edges included,
            // row by row so that every engine gives the same pixels.
            const int right = r.left() + r.width(), top = r.top();
            for (int k = 0; k < 5; ++k)
                m_p.fillRect(QRect(right - 5 + k, top + k, 5 - k, 1), Qt::red);
        }
    }

    // Draws the stored vertical and horizontal borders over everything else in the section.
    // Neighbouring pieces often share width and colour, so usePen sets a pen just when one of them
    // changes.
    void PaintBorders()
    {
        int penWidth = 0;
        TColor penColor = 0;
        auto usePen = [&](std::int32_t value) {
            int width = 0;
            TColor color = 0;
            DecodeBorder(value, width, color);
            if (width != penWidth || color != penColor || m_p.pen().style() == Qt::NoPen) {
                penWidth = width;
                penColor = color;
                QPen pen(ToQColor(color, m_info.Palette));
                pen.setWidth(width);
                pen.setCapStyle(Qt::FlatCap);
                m_p.setPen(pen);
            }
        };
        // Makes the first usePen set a pen in any case; otherwise a first border matching the
        // initial width and colour of 0 would be drawn with whatever pen the painter held before.
        m_p.setPen(Qt::NoPen);
        const TListSList &vertical = m_section.PropList(0);
        const TListSList &horizontal = m_section.PropList(1);
        // Border x lies on the last pixel before column x, so one more than the visible columns is
        // needed to close the last one.
        for (int x = m_info.FirstCol; x <= m_info.LastCol + 1; ++x) {
            const TSList *line = vertical.List(x);
            if (!line)
                continue;
            const int px = LinePixel(m_info.ColSizes, m_info.FirstCol, m_info.Origin.x(), x) - 1;
            for (int row = m_info.FirstRow; row <= m_info.LastRow; ++row)
                if (const std::int32_t v = std::int32_t(line->Get(row))) {
                    usePen(v);
                    // Starts on the last pixel of the row above, where the horizontal border runs,
                    // so that the two meet at the corner.
                    m_p.drawLine(px, m_rows.Begin(row) - 1, px, m_rows.End(row) - 1);
                }
        }
        // Horizontal borders come second and so lie on top where they cross vertical ones.
        for (int y = m_info.FirstRow; y <= m_info.LastRow + 1; ++y) {
            const TSList *line = horizontal.List(y);
            if (!line)
                continue;
            const int py = LinePixel(m_info.RowSizes, m_info.FirstRow, m_info.Origin.y(), y) - 1;
            for (int col = m_info.FirstCol; col <= m_info.LastCol; ++col)
                if (const std::int32_t v = std::int32_t(line->Get(col))) {
                    usePen(v);
                    m_p.drawLine(m_cols.Begin(col) - 1, py, m_cols.End(col) - 1, py);
                }
        }
    }

    const TXLSection &m_section;
    TXLPaintInfo &m_info;
    QPainter &m_p;
    TAxisPixels m_cols, m_rows;
    bool m_hadClip = false;
    QRegion m_initialClip;
    QRegion m_excluded;
    std::int32_t m_baseColor = 0;
    std::int32_t m_brushStored = 0;
    QBrush m_brush;
    TXLFont m_lastFont;
    // Needed because a default m_lastFont may equal the first cell's font before m_font has been
    // made.
    bool m_fontValid = false;
    QFont m_font;
    QColor m_fontColor;
};

} // namespace

void CollectVisibleUnions(const TXLSection &section, TXLPaintInfo &info)
{
    info.Unions.clear();
    // The right and bottom edges of a TXLRect lie one past the last line, hence the + 1.
    const TXLRect visible{info.FirstCol, info.FirstRow, info.LastCol + 1, info.LastRow + 1};
    for (const auto &u : section.Unions()) {
        const TXLRect &r = u->Rect();
        if (!r.Intersects(visible))
            continue;
        // A union may begin before the first visible line or end after the last, where the
        // painter's axes hold no positions, so LinePixel is used for its edges.
        const int left = LinePixel(info.ColSizes, info.FirstCol, info.Origin.x(), r.Left);
        const int right = LinePixel(info.ColSizes, info.FirstCol, info.Origin.x(), r.Right);
        const int top = LinePixel(info.RowSizes, info.FirstRow, info.Origin.y(), r.Top);
        const int bottom = LinePixel(info.RowSizes, info.FirstRow, info.Origin.y(), r.Bottom);
        // Stores plain pointers to unions the section owns; collect again after its unions have
        // changed.
        info.Unions.push_back({u.get(), QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))});
    }
}

void PaintSection(const TXLSection &section, TXLPaintInfo &info)
{
    // Has to come before the painter object is made, because its constructor dereferences
    // info.Painter.
    if (!info.Painter || info.LastCol < info.FirstCol || info.LastRow < info.FirstRow)
        return;
    TSectionPainter(section, info).Run();
}

void DrawCellContent(QPainter &painter, const TXLCell &cell, const QRect &content, int zoom)
{
    cell.Draw(painter, content, zoom);
}

QColor ToQColor(TColor color, const QPalette &palette)
{
    // Tested before the sign, so that clNone is taken neither for a system colour nor for a
    // mixture of red, green and blue.
    if (color == clNone)
        return QColor(Qt::transparent);
    if (color < 0) {
        // Windows system colour numbers.
        switch (color & 0xFF) {
        case 1: return palette.color(QPalette::Window);          // desktop
        case 4: return palette.color(QPalette::Window);          // menu
        case 5: return palette.color(QPalette::Base);            // window
        case 6: return palette.color(QPalette::Shadow);          // window frame
        case 7: return palette.color(QPalette::WindowText);      // menu text
        case 8: return palette.color(QPalette::Text);            // window text
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        case 15: return palette.color(QPalette::Button);         // button face
        case 16: return palette.color(QPalette::Dark);           // button shadow
        case 17: return palette.color(QPalette::Disabled, QPalette::Text); // grey text
        case 18: return palette.color(QPalette::ButtonText);
        case 20: return palette.color(QPalette::Light);          // button highlight
        case 21: return palette.color(QPalette::Shadow);         // 3-D dark shadow
        case 22: return palette.color(QPalette::Midlight);       // 3-D light
        case 23: return palette.color(QPalette::ToolTipText);
        case 24: return palette.color(QPalette::ToolTipBase);
        default: return palette.color(QPalette::Window);
        }
    }
    // Red sits in the lowest byte: 0x336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The number of one-pixel rings that DrawFrameEdge draws for the frame. The two must agree, or
// content would run over the frame or leave a gap.
int FrameInset(TXLFrame frame)
{
    switch (frame) {
    case TXLFrame::frNone: return 0;
    case TXLFrame::frFlatUp:
    case TXLFrame::frFlatDown: return 1;
    default: return 2;
    }
}

void DrawFrameEdge(QPainter &painter, const QRect &rect, TXLFrame frame, const QPalette &palette)
{
    TRing outer = TRing::None, inner = TRing::None;
    bool soft = false;
    switch (frame) {
    case TXLFrame::frNone: return;
    case TXLFrame::frFlatUp: inner = TRing::RaisedInner; break;
    case TXLFrame::frFlatDown: inner = TRing::SunkenInner; soft = true; break;
    case TXLFrame::frDeepUp: outer = TRing::RaisedOuter; inner = TRing::RaisedInner; soft = true; break;
    case TXLFrame::frDeepDown: outer = TRing::SunkenOuter; inner = TRing::SunkenInner; soft = true; break;
    case TXLFrame::frBevelUp: outer = TRing::RaisedOuter; inner = TRing::SunkenInner; break;
    case TXLFrame::frBevelDown: outer = TRing::SunkenOuter; inner = TRing::RaisedInner; break;
    }
    QColor tl, br;
    QRect r = rect;
    // Two-ring frames move the inner ring in by one pixel. A flat frame skips this step and draws
    // its single ring on the edge of rect itself.
    if (outer != TRing::None) {
        RingColors(outer, soft, palette, tl, br);
        DrawRing(painter, r, tl, br);
        r.adjust(1, 1, -1, -1);
    }
    RingColors(inner, soft, palette, tl, br);
    DrawRing(painter, r, tl, br);
}

const QBrush &HatchBrush()
{
    // Built on the first call and kept, so the picture must be available by then.
    static const QBrush brush = [] {
        const QImage bits(QStringLiteral(":/kalvora/grid/HATCH"));
        // Set pixels (black in the picture) invert: white under XOR; the others leave the pixel.
        QImage pattern(8, 8, QImage::Format_RGB32);
        // A smaller picture repeats through the remainder. The null test has to stand first,
        // because a missing picture has width 0 and the remainder would divide by zero; the
        // pattern is then all black and inverts nothing.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                pattern.setPixel(x, y, !bits.isNull() && qGray(bits.pixel(x % bits.width(), y % bits.height())) < 128
                                           ? 0xFFFFFFFFu
                                           : 0xFF000000u);
        return QBrush(pattern);
    }();
    return brush;
}

void InvertRect(QPainter &painter, const QRect &rect, const QBrush *brush)
{
    if (!IsRaster(painter) || rect.isEmpty())
        return;
    painter.save();
    // XOR with white flips every colour bit, so the same call a second time restores the pixels.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(rect, brush ? *brush : QBrush(Qt::white));
    painter.restore();
}

// Both points are cells inside the result, in either order: (5, 2) and (3, 4) give left 3, top 2,
// right 6, bottom 5.
TXLRect SpanRect(TXLPoint p1, TXLPoint p2)
{
    return {std::min(p1.X, p2.X), std::min(p1.Y, p2.Y), std::max(p1.X, p2.X) + 1, std::max(p1.Y, p2.Y) + 1};
}

// Cuts the area covered by exactly one of a and b into at most four rectangles that do not
// overlap. They circle the intersection i like a pinwheel, in the order left, top, right, bottom,
// each along one side of the bounding rectangle u.
std::array<TXLRect, 4> XorRects(const TXLRect &a, const TXLRect &b)
{
    std::array<TXLRect, 4> r{};
    if (!a.Intersects(b)) {
        r[0] = a;
        r[1] = b;
        return r;
    }
    const TXLRect u{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                    std::max(a.Bottom, b.Bottom)};
    const TXLRect i{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                    std::min(a.Bottom, b.Bottom)};
    // Edges count as covered.
    auto covered = [&](TXLPoint p) {
        auto in = [&](const TXLRect &q) { return p.X >= q.Left && p.X <= q.Right && p.Y >= q.Top && p.Y <= q.Bottom; };
        return in(a) || in(b);
    };
    // The three corners follow one side of u. The strip starts at the first covered one of c1 and
    // c2 and ends at the farthest covered one; its thickness is still 0, and the caller moves one
    // edge to the intersection.
    auto build = [&](TXLPoint c1, TXLPoint c2, TXLPoint c3, TXLRect &out) {
        if (covered(c1)) {
            const TXLPoint to = covered(c3) ? c3 : c2;
            out = {c1.X, c1.Y, to.X, to.Y};
        } else if (covered(c2)) {
            out = {c2.X, c2.Y, c3.X, c3.Y};
        } else {
            return false;
        }
        return true;
    };
    // For a = (0, 0, 4, 4) and b = (2, 2, 6, 6), given as left, top, right, bottom, i is (2, 2, 4,
    // 4). The strips become (0, 0, 2, 4), (2, 0, 4, 2), (4, 2, 6, 6) and (2, 4, 4, 6), together 24
    // cells: 16 + 16 less the shared 4 counted twice.
    if (build({u.Left, u.Top}, {u.Left, i.Top}, {u.Left, i.Bottom}, r[0]))
        r[0].Right = i.Left;
    if (build({i.Left, u.Top}, {i.Right, u.Top}, {u.Right, u.Top}, r[1]))
        r[1].Bottom = i.Top;
    if (build({u.Right, i.Top}, {u.Right, i.Bottom}, {u.Right, u.Bottom}, r[2]))
        r[2].Left = i.Right;
    if (build({u.Left, u.Bottom}, {i.Left, u.Bottom}, {i.Right, u.Bottom}, r[3]))
        r[3].Top = i.Bottom;
    // Where the two share an edge a strip has no extent; it is reset to a plain empty rectangle.
    for (TXLRect &q : r)
        if (q.IsEmpty())
            q = TXLRect{};
    return r;
}

// A widget counts as its own ancestor here. A null parent or child gives false.
bool IsAncestorWindow(const QWidget *parent, const QWidget *child)
{
    for (const QWidget *w = child; w; w = w->parentWidget())
        if (w == parent)
            return true;
    return false;
}

} // namespace kv
