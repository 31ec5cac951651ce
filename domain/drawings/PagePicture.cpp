/*
 * Records what a QPainter draws as a list of value objects and plays that list back on another
 * painter. A painter opened on the picture gets its engine, which starts a fresh recording and
 * then appends state changes and drawing calls in the order they arrive. Play walks the list in
 * the same order, so a state change takes effect before the drawing that depends on it. The
 * recording sits behind a shared pointer that copies have in common; starting to paint or changing
 * the bounds gives a picture its own recording, so other copies keep what they had.
 */
#include "domain/drawings/PagePicture.h"

#include <QFontInfo>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRegion>

#include <variant>
#include <vector>

namespace kv {

namespace {

// The painter's state as far as the flags say it changed.
struct TStateOp {
    // Tells which of the fields below were captured. The others hold mere defaults and must not be
    // applied on replay. A new field needs a matching branch both in updateState and in Play.
    QPaintEngine::DirtyFlags Flags;
    QPen Pen;
    QBrush Brush;
    QPointF BrushOrigin;
    Qt::BGMode BackgroundMode = Qt::TransparentMode;
    QBrush Background;
    QFont Font;
    QTransform Transform;
    bool ClipEnabled = false;
    QRegion ClipRegion;
    QPainterPath ClipPath;
    // Belongs to the region as well as the path, whichever the flags name.
    Qt::ClipOperation ClipOperation = Qt::NoClip;
    QPainter::RenderHints Hints;
    QPainter::CompositionMode Composition = QPainter::CompositionMode_SourceOver;
    qreal Opacity = 1;
};
struct TPathOp {
    QPainterPath Path;
};
// The points are copied, because the array handed to the engine belongs to the caller and need not
// outlive the call. The same goes for rectangles, lines and points.
struct TPolygonOp {
    QPolygonF Points;
    QPaintEngine::PolygonDrawMode Mode;
};
struct TRectsOp {
    std::vector<QRectF> Rects;
};
struct TLinesOp {
    std::vector<QLineF> Lines;
};
struct TEllipseOp {
    QRectF Rect;
};
struct TPointsOp {
    QPolygonF Points;
};
struct TPixmapOp {
    QRectF Target;
    QPixmap Pixmap;
    QRectF Source;
};
struct TTiledPixmapOp {
    QRectF Target;
    QPixmap Pixmap;
    QPointF Offset;
};
struct TImageOp {
    QRectF Target;
    QImage Image;
    QRectF Source;
    Qt::ImageConversionFlags Flags;
};
// At is the start of the text's baseline. The font travels with the text, so replay does not
// depend on the font last set on the painter.
struct TTextOp {
    QPointF At;
    QString Text;
    QFont Font;
};

using TOperation = std::variant<TStateOp, TPathOp, TPolygonOp, TRectsOp, TLinesOp, TEllipseOp, TPointsOp, TPixmapOp,
                                TTiledPixmapOp, TImageOp, TTextOp>;

} // namespace

// One recording together with its page area, as shared by copies of a picture.
struct TPagePicture::TData {
    std::vector<TOperation> Operations;
    QRect Bounds;
};

class TPagePicture::TEngine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating some of them, such as breaking up
    // gradients or transforming coordinates itself. Shapes therefore arrive in logical
    // coordinates, and the transform has to be recorded as state.
    explicit TEngine(TPagePicture &Picture) : QPaintEngine(AllFeatures), m_picture(Picture) {}

    bool begin(QPaintDevice *) override
    {
        // A new recording; copies made before keep the old one.
        auto fresh = std::make_shared<TData>();
        // Carried over because the device metrics are derived from the bounds; with an empty
        // rectangle the page would report a size of 1 x 1 while it is being painted.
        fresh->Bounds = m_picture.m_data->Bounds;
        m_picture.m_data = std::move(fresh);
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // QPainter passes the state with flags for what has changed since the last call. Just those
    // parts are copied, and pens, brushes and fonts are implicitly shared, so the copies cost
    // little.
    void updateState(const QPaintEngineState &State) override
    {
        TStateOp op;
        op.Flags = State.state();
        if (op.Flags & DirtyPen)
            op.Pen = State.pen();
        if (op.Flags & DirtyBrush)
            op.Brush = State.brush();
        if (op.Flags & DirtyBrushOrigin)
            op.BrushOrigin = State.brushOrigin();
        if (op.Flags & DirtyBackgroundMode)
            op.BackgroundMode = State.backgroundMode();
        if (op.Flags & DirtyBackground)
            op.Background = State.backgroundBrush();
        if (op.Flags & DirtyFont)
            op.Font = State.font();
        if (op.Flags & DirtyTransform)
            op.Transform = State.transform();
        if (op.Flags & DirtyClipEnabled)
            op.ClipEnabled = State.isClipEnabled();
        if (op.Flags & (DirtyClipRegion | DirtyClipPath))
            op.ClipOperation = State.clipOperation();
        if (op.Flags & DirtyClipRegion)
            op.ClipRegion = State.clipRegion();
        if (op.Flags & DirtyClipPath)
            op.ClipPath = State.clipPath();
        if (op.Flags & DirtyHints)
            op.Hints = State.renderHints();
        if (op.Flags & DirtyCompositionMode)
            op.Composition = State.compositionMode();
        if (op.Flags & DirtyOpacity)
            op.Opacity = State.opacity();
        add(std::move(op));
    }

    void drawPath(const QPainterPath &Path) override { add(TPathOp{Path}); }
    // Calls with integer coordinates end up here too, since the base class converts them to
    // floating point.
    void drawPolygon(const QPointF *Points, int Count, PolygonDrawMode Mode) override
    {
        add(TPolygonOp{QPolygonF(QList<QPointF>(Points, Points + Count)), Mode});
    }
    void drawRects(const QRectF *Rects, int Count) override { add(TRectsOp{std::vector<QRectF>(Rects, Rects + Count)}); }
    void drawLines(const QLineF *Lines, int Count) override { add(TLinesOp{std::vector<QLineF>(Lines, Lines + Count)}); }
    void drawEllipse(const QRectF &Rect) override { add(TEllipseOp{Rect}); }
    void drawPoints(const QPointF *Points, int Count) override { add(TPointsOp{QPolygonF(QList<QPointF>(Points, Points + Count))}); }
    void drawPixmap(const QRectF &Target, const QPixmap &Pixmap, const QRectF &Source) override { add(TPixmapOp{Target, Pixmap, Source}); }
    void drawTiledPixmap(const QRectF &Target, const QPixmap &Pixmap, const QPointF &Offset) override
    {
        add(TTiledPixmapOp{Target, Pixmap, Offset});
    }
    void drawImage(const QRectF &Target, const QImage &Image, const QRectF &Source, Qt::ImageConversionFlags Flags) override
    {
        add(TImageOp{Target, Image, Source, Flags});
    }
    void drawTextItem(const QPointF &At, const QTextItem &Item) override
    {
        // The painter draws underline and strike-out lines itself; the size goes in pixels, so a
        // replay on a device of another resolution keeps it.
        QFont font = Item.font();
        font.setUnderline(false);
        font.setStrikeOut(false);
        font.setOverline(false);
        // A font given in points has no pixel size and reports -1. The size is then resolved from
        // the item's original font: 12 points at 96 dpi become 16 pixels. The minimum of 1 is
        // there because setPixelSize rejects zero.
        if (font.pixelSize() <= 0)
            font.setPixelSize(std::max(1, QFontInfo(Item.font()).pixelSize()));
        add(TTextOp{At, Item.text(), font});
    }

private:
    void add(TOperation Operation) { m_picture.m_data->Operations.push_back(std::move(Operation)); }

    // The engine looks up m_data through this reference on each append, so it follows the
    // replacement made in begin. It is tied to one picture and must not be handed to another.
    TPagePicture &m_picture;
};

// At least 1, because metric divides by it. The recording is allocated at once, and since the
// class declares its copy operations a move is carried out as a copy, so m_data is never null and
// is used without a check.
TPagePicture::TPagePicture(int Dpi) : m_data(std::make_shared<TData>()), m_dpi(std::max(1, Dpi)) {}

// The engine is not taken over, as it refers to Other; the copy makes its own when first painted
// on.
TPagePicture::TPagePicture(const TPagePicture &Other) : QPaintDevice(), m_data(Other.m_data), m_dpi(Other.m_dpi) {}

TPagePicture &TPagePicture::operator=(const TPagePicture &Other)
{
    if (this != &Other) {
        m_data = Other.m_data;
        m_dpi = Other.m_dpi;
    }
    return *this;
}

TPagePicture::~TPagePicture() = default;

// State changes count as operations too, here and in OperationCount, so the count can exceed the
// number of shapes drawn.
bool TPagePicture::isNull() const { return m_data->Operations.empty(); }
int TPagePicture::OperationCount() const { return int(m_data->Operations.size()); }
QRect TPagePicture::boundingRect() const { return m_data->Bounds; }

// Copying the recording duplicates the list, but pixmaps, images and fonts inside it stay shared.
// A recording held by a running Play also counts as shared and is left alone.
void TPagePicture::setBoundingRect(const QRect &Rect)
{
    // The bounds belong to the recording its copies share; a copy keeps its own.
    if (m_data.use_count() > 1)
        m_data = std::make_shared<TData>(*m_data);
    m_data->Bounds = Rect;
}

// Qt declares this method const although painting changes the picture, hence the cast and the
// mutable member. The engine is created on first use and stays owned by the picture; there is one
// per picture, so it serves one active painter at a time.
QPaintEngine *TPagePicture::paintEngine() const
{
    if (!m_engine)
        m_engine = std::make_unique<TEngine>(const_cast<TPagePicture &>(*this));
    return m_engine.get();
}

// Sizes are measured from the origin, not from the left edge of the bounds: right() is left +
// width - 1, so a rectangle starting at x = 10 with width 100 gives 110. For 794 x 1123 units at
// 96 dpi the millimetre values are 794 * 25.4 / 96 = 210 and 297, cut to whole numbers.
int TPagePicture::metric(PaintDeviceMetric Metric) const
{
    const QRect bounds = m_data->Bounds;
    switch (Metric) {
    case PdmWidth:
        return std::max(1, bounds.right() + 1);
    case PdmHeight:
        return std::max(1, bounds.bottom() + 1);
    case PdmWidthMM:
        return int(std::max(1, bounds.right() + 1) * 25.4 / m_dpi);
    case PdmHeightMM:
        return int(std::max(1, bounds.bottom() + 1) * 25.4 / m_dpi);
    case PdmNumColors:
        // 2 to the power of 24, in step with the depth of 24 bits below.
        return 16777216;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

void TPagePicture::Play(QPainter &Painter) const
{
    const std::shared_ptr<TData> data = m_data; // alive while it plays, whatever the painter does
    Painter.save();
    // Recorded transforms are absolute within the page, while setTransform replaces the current
    // one. The target's own transform is therefore kept here and combined with each of them.
    const QTransform base = Painter.transform();
    for (const TOperation &operation : data->Operations) {
        // The chain of type tests has no final else, so a new operation type without a branch here
        // would compile and be skipped silently.
        std::visit(
            [&](const auto &Op) {
                using T = std::decay_t<decltype(Op)>;
                if constexpr (std::is_same_v<T, TStateOp>) {
                    const QPaintEngine::DirtyFlags f = Op.Flags;
                    if (f & QPaintEngine::DirtyPen)
                        Painter.setPen(Op.Pen);
                    if (f & QPaintEngine::DirtyBrush)
                        Painter.setBrush(Op.Brush);
                    if (f & QPaintEngine::DirtyBrushOrigin)
                        Painter.setBrushOrigin(Op.BrushOrigin);
                    if (f & QPaintEngine::DirtyBackgroundMode)
                        Painter.setBackgroundMode(Op.BackgroundMode);
                    if (f & QPaintEngine::DirtyBackground)
                        Painter.setBackground(Op.Background);
                    if (f & QPaintEngine::DirtyFont)
                        Painter.setFont(Op.Font);
                    // The recorded transform acts first, then the target's. With a recorded shift
                    // of 10 and a target scale of 2, x = 5 becomes 30; the other order would give
                    // 20. This has to come before the clip, whose coordinates are read under the
                    // transform in force.
                    if (f & QPaintEngine::DirtyTransform)
                        Painter.setTransform(Op.Transform * base);
                    // A restore that drops the clip says "no clip" (with clipping still on).
                    const bool dropped = (f & (QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipPath)) && Op.ClipOperation == Qt::NoClip;
                    if (dropped)
                        Painter.setClipping(false);
                    else if (f & QPaintEngine::DirtyClipRegion)
                        Painter.setClipRegion(Op.ClipRegion, Op.ClipOperation);
                    else if (f & QPaintEngine::DirtyClipPath)
                        Painter.setClipPath(Op.ClipPath, Op.ClipOperation);
                    // Skipped after a dropped clip, because the recorded flag may still say
                    // enabled and would switch clipping back on.
                    if ((f & QPaintEngine::DirtyClipEnabled) && !dropped)
                        Painter.setClipping(Op.ClipEnabled);
                    // Setting hints adds to those already on, so the current ones are cleared
                    // first. Otherwise antialiasing on the target would remain for shapes recorded
                    // without it.
                    if (f & QPaintEngine::DirtyHints) {
                        Painter.setRenderHints(Painter.renderHints(), false);
                        Painter.setRenderHints(Op.Hints, true);
                    }
                    if (f & QPaintEngine::DirtyCompositionMode)
                        Painter.setCompositionMode(Op.Composition);
                    if (f & QPaintEngine::DirtyOpacity)
                        Painter.setOpacity(Op.Opacity);
                } else if constexpr (std::is_same_v<T, TPathOp>) {
                    Painter.drawPath(Op.Path);
                } else if constexpr (std::is_same_v<T, TPolygonOp>) {
                    // The fill rule matters for outlines that cross themselves: the middle of a
                    // five-pointed star drawn in one stroke is filled under the winding rule and
                    // left empty under odd-even.
                    switch (Op.Mode) {
                    case QPaintEngine::PolylineMode:
                        Painter.drawPolyline(Op.Points);
                        break;
                    case QPaintEngine::ConvexMode:
                        Painter.drawConvexPolygon(Op.Points);
                        break;
                    case QPaintEngine::WindingMode:
                        Painter.drawPolygon(Op.Points, Qt::WindingFill);
                        break;
                    default:
                        Painter.drawPolygon(Op.Points, Qt::OddEvenFill);
                        break;
                    }
                } else if constexpr (std::is_same_v<T, TRectsOp>) {
                    Painter.drawRects(Op.Rects.data(), int(Op.Rects.size()));
                } else if constexpr (std::is_same_v<T, TLinesOp>) {
                    Painter.drawLines(Op.Lines.data(), int(Op.Lines.size()));
                } else if constexpr (std::is_same_v<T, TEllipseOp>) {
                    Painter.drawEllipse(Op.Rect);
                } else if constexpr (std::is_same_v<T, TPointsOp>) {
                    Painter.drawPoints(Op.Points);
                } else if constexpr (std::is_same_v<T, TPixmapOp>) {
                    Painter.drawPixmap(Op.Target, Op.Pixmap, Op.Source);
                } else if constexpr (std::is_same_v<T, TTiledPixmapOp>) {
                    Painter.drawTiledPixmap(Op.Target, Op.Pixmap, Op.Offset);
                } else if constexpr (std::is_same_v<T, TImageOp>) {
                    Painter.drawImage(Op.Target, Op.Image, Op.Source, Op.Flags);
                } else if constexpr (std::is_same_v<T, TTextOp>) {
                    // Stays set on the painter afterwards; later text operations bring their own
                    // font, and the final restore removes it.
                    Painter.setFont(Op.Font);
                    Painter.drawText(Op.At, Op.Text);
                }
            },
            operation);
    }
    // Pairs with the save at the start, giving back the caller's pen, clip, transform and the
    // rest.
    Painter.restore();
}

} // namespace kv
