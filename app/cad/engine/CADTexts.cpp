/*
 * Lays out and paints the texts of a drawing object on the engine's canvas. CAD_DrawObjectTexts
 * builds one context and walks the texts twice: CAD_LayoutText measures each text, stores its
 * outline and draws its frame, then CAD_PaintTextLines writes the lines, week pictograms or round
 * boxes at the stored position. Measuring and writing both read the font last set by
 * CAD_SetTextFont, so that call must come before either. Positions are world units with Y upwards
 * until CAD_TransformTextPoint rotates them and converts them to the screen.
 */
#include "app/cad/engine/CADTexts.h"

#include "app/cad/engine/CADDrawing.h"
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/patterns/GridManagers.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/Fonts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/TrimInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintDevice>
#include <QPolygon>

#include <algorithm>

namespace kv {

namespace {

using DP = TCAD_DisplayPictogrammeType;

TCAD_TextFontState g_font;

bool hostChecked(const char *Action)
{
    IDrawingHost *host = CAD_Engine().Host;
    return host && host->ActionChecked(QString::fromLatin1(Action));
}

// Pen widths are multiplied by this, so that lines keep their weight in a section picture. It is 1
// on screen and does not fall below 1.
int factor() { const EngineState &e = CAD_Engine(); return e.SectionRendering ? std::max<int>(1, e.RenderPenFactor) : 1; }

// World units per device pixel: the zoom on screen; in a section picture the section transform's
// n x 2.54 / d, so that texts keep to their boxes and to the drawing.
double unitsPerPixel()
{
    const EngineState &e = CAD_Engine();
    // A scale of 100 and a resolution of 254 give 100 * 2.54 / 254 = 1 unit per pixel.
    if (e.SectionRendering && e.RenderResolution > 0)
        return e.RenderScale * 2.54 / e.RenderResolution;
    return e.UnitsPerPixel;
}

int deviceDpi()
{
    const EngineState &e = CAD_Engine();
    QPaintDevice *d = e.Canvas ? e.Canvas->device() : nullptr;
    return d ? d->logicalDpiY() : 96;
}

QFontMetricsF metrics()
{
    const EngineState &e = CAD_Engine();
    QPaintDevice *d = e.Canvas ? e.Canvas->device() : nullptr;
    // Measures against the canvas's device if there is one, so that widths agree with what is
    // drawn there.
    return d ? QFontMetricsF(g_font.Font, d) : QFontMetricsF(g_font.Font);
}

TCustomer *customerOf(TLevel *Level) { return Level ? TLevel::CustomerOf(Level->GetCustomer()) : nullptr; }

bool roundShown(TCAD_TextContextRec &C, int Round)
{
    // The round needs both its bit and a value in the trim info for the shown period. Measuring
    // and painting both ask here, so the frame is sized for the same rounds that are drawn.
    if (!(C.TrimRounds & (1u << Round)))
        return false;
    TTrimInfo *trim = C.ActualLevel ? C.ActualLevel->GetUsedTrimRounds() : nullptr;
    return trim && trim->GetTrimRoundValue(C.ShownPeriod, TTrimRoundType(Round));
}

// Writes s with its top-left corner at Pt in the canvas font, turned by the escapement.
void textOut(QPainter &P, const QPoint &Pt, const QString &S)
{
    P.save();
    P.setFont(g_font.Font);
    P.setPen(CAD_QColor(g_font.Color));
    // Moving before turning makes the text rotate about Pt. The escapement counts tenths of a
    // degree counter-clockwise, while the painter turns clockwise: 900 becomes -90.
    P.translate(Pt);
    if (g_font.Escapement != 0)
        P.rotate(-g_font.Escapement / 10.0);
    // drawText places the baseline, so the text is moved down by the ascent to bring its top to
    // Pt.
    P.drawText(QPointF(0, metrics().ascent()), S);
    P.restore();
}

QPolygon transformed(const TCAD_TxtRec &Text, std::initializer_list<TCAD_XYRec> Pts, TCAD_TextContextRec &C)
{
    QPolygon poly;
    // Corners are transformed one by one, so a box follows the rotation and also widens the
    // drawing's extents.
    for (const TCAD_XYRec &p : Pts)
        poly << CAD_TransformTextPoint(Text, p, C);
    return poly;
}

QColor pictoColor(int Which) { return CAD_PictoColor(Which); }

void box(QPainter &P, const TCAD_TxtRec &Text, TCAD_TextContextRec &C, double Left, double Top, double W, double H,
         const QColor &Brush, const QColor &Pen)
{
    P.setPen(QPen(Pen, factor(), Qt::SolidLine));
    P.setBrush(QBrush(Brush, Qt::SolidPattern));
    P.setCompositionMode(QPainter::CompositionMode_SourceOver);
    P.drawPolygon(transformed(Text, {{Left, Top}, {Left + W, Top}, {Left + W, Top - H}, {Left, Top - H}, {Left, Top}}, C));
}

void delimiter(QPainter &P, const TCAD_TxtRec &Text, TCAD_TextContextRec &C, double X, double Y0, double H)
{
    P.setPen(QPen(Qt::black, factor(), Qt::SolidLine));
    P.drawLine(CAD_TransformTextPoint(Text, {X, Y0 - 0.15 * H}, C), CAD_TransformTextPoint(Text, {X, Y0 - 0.85 * H}, C));
}

} // namespace

QColor CAD_PictoColor(int Which)
{
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    TPictoColor *c = settings ? settings->GetPictoColor() : nullptr;
    // Which must be 0 to 4, since it indexes this array and the one below; both have to keep the
    // same order.
    static constexpr int defaults[] = {16777215, 65535, 32768, 65535, 255};
    if (!c)
        return CAD_QColor(defaults[Which]);
    const int values[] = {c->GetNoCleaning(), c->GetLtInv(), c->GetThoInv(), c->GetLtFlo(), c->GetThoFlo()};
    return CAD_QColor(values[Which]);
}

// The reference shows the live state, so its content changes with the next CAD_SetTextFont.
const TCAD_TextFontState &CAD_CurrentTextFont() { return g_font; }

void CAD_AddObjectText(TCAD_CADObjectRec &Object, TCAD_TextRefType Type, int MarginX, int MarginY, TSystemFont *Font)
{
    TCAD_TxtRec t;
    t.Layer = 0;
    t.Pos.PointType = TCAD_PointType::ptText;
    // Margins count in steps of 4 world units: 2 and 3 give 8 and 12. The layout takes the Y part
    // downwards from the anchor.
    t.Pos.Pt = {4.0 * MarginX, 4.0 * MarginY};
    t.Pos.Flag = 0;
    t.TextRef = Type;
    if (Font) {
        const TFontValue &f = Font->GetFont();
        t.Color = f.Color;
        t.FontName = f.Name;
        t.FontSize = f.Size;
        t.FontStyle = f.Style;
        t.Frame.BrushColor = Font->GetFontBackgroundColor();
        t.Frame.BrushStyle = Font->GetFontBackgroundOn() ? TBrushStyle::bsSolid : TBrushStyle::bsClear;
        t.Frame.FrameColor = Font->GetFrameColor();
        t.Frame.FrameWidth = std::uint8_t(std::clamp(Font->GetFrameSize(), 0, 255));
        t.Frame.FrameStyle = Font->GetFrameSize() > 0 ? TCAD_FrameStyle::fsSolidFrame : TCAD_FrameStyle::fsNoFrame;
    }
    // Count and the stored vector may differ. Resizing first puts the new text right behind the
    // last counted one: with Count 2 and 5 entries, three are dropped and the new text becomes the
    // third. A negative Count is taken as 0.
    Object.Texts.Texts.resize(std::size_t(std::max(0, Object.Texts.Count)));
    Object.Texts.Texts.push_back(std::move(t));
    Object.Texts.Count = std::int32_t(Object.Texts.Texts.size());
}

bool CAD_SetTextFont(const TCAD_TxtRec &Text, const TCAD_StretchRotateRec &Object, bool Rotate)
{
    const EngineState &e = CAD_Engine();
    const double upp = unitsPerPixel();
    // Font size 9 at 2 units per pixel gives 4 * 9 / 2 = 18, and at 96 dpi a height of -18 * 96 /
    // 72 = -24. A scale of 0 or less gives 0, and the text then counts as not shown.
    g_font.PixelSize = upp > 0 ? NormRound(4 * Text.FontSize / upp) : 0;
    g_font.Height = NormRound(-double(g_font.PixelSize) * deviceDpi() / 72.0);
    double a = 0;
    // Rotation is left out while measuring and applied while painting. The extra quarter turn
    // belongs to landscape section pictures.
    if (Rotate) {
        a = Object.Rotation + Text.StretchRotate.Rotation;
        if (e.SectionRendering && e.RenderLandscape)
            a += 90;
    }
    g_font.Escapement = a != 0 ? NormRound(10 * a) : 0;
    // The pixel size set below is the negated height, raised to at least 1 because Qt does not
    // accept a size of 0.
    QFont f(Text.FontName.left(31));
    // The logical height is the em height in device pixels.
    f.setPixelSize(int(std::clamp<std::int64_t>(-g_font.Height, 1, 100000)));
    f.setWeight(Text.FontStyle.Contains(TFontStyle::fsBold) ? QFont::Bold : QFont::Normal);
    f.setItalic(Text.FontStyle.Contains(TFontStyle::fsItalic));
    f.setUnderline(Text.FontStyle.Contains(TFontStyle::fsUnderline));
    f.setStrikeOut(Text.FontStyle.Contains(TFontStyle::fsStrikeOut));
    g_font.Font = f;
    g_font.Color = Text.Color;
    if (e.Canvas) {
        e.Canvas->setFont(f);
    }
    // Tells the caller whether the text is large enough to draw. The limit applies to PixelSize,
    // before the dpi conversion: a text of 3 is drawn in a section picture but not on screen.
    return g_font.PixelSize >= (e.SectionRendering ? 3 : 4);
}

void CAD_TextOut(const QPoint &Pt, const QString &Text)
{
    if (QPainter *p = CAD_Engine().Canvas)
        textOut(*p, Pt, Text);
}

void CAD_TextWorldSize(const QString &Text, double &Height, double &Width)
{
    // An empty text has no height either, so a text of only empty lines gets no frame.
    if (Text.isEmpty()) {
        Height = Width = 0;
        return;
    }
    const QFontMetricsF m = metrics();
    const double f = unitsPerPixel();
    Height = m.height() * f;
    Width = m.horizontalAdvance(Text) * f;
}

// CAD_LayoutText draws its polygon with the brush and pen set here, so this has to run before it
// for each shown text.
void CAD_SetTextFrameBrush(const TCAD_TxtRec &Text)
{
    QPainter *p = CAD_Engine().Canvas;
    if (!p)
        return;
    p->setBrush(Text.Frame.BrushStyle == TBrushStyle::bsClear ? QBrush(Qt::NoBrush)
                                                               : QBrush(CAD_QColor(Text.Frame.BrushColor), Qt::SolidPattern));
    QPen pen = p->pen();
    switch (Text.Frame.FrameStyle) {
    case TCAD_FrameStyle::fsNoFrame: pen.setStyle(Qt::NoPen); break;
    case TCAD_FrameStyle::fsSolidFrame: pen.setStyle(Qt::SolidLine); break;
    // Another frame style leaves the pen as it was, though the brush has already been changed.
    default: return;
    }
    pen.setColor(CAD_QColor(Text.Frame.FrameColor));
    pen.setWidth(Text.Frame.FrameWidth * factor());
    p->setPen(pen);
}

QPoint CAD_TransformTextPoint(const TCAD_TxtRec &Text, const TCAD_XYRec &Pt, TCAD_TextContextRec &C)
{
    TCAD_XYRec p = Pt;
    // The object's rotation about its text anchor comes first, then the text's own about its first
    // outline point. The centres differ, so swapping the steps would move the text.
    if (C.DrawingObject) {
        const TCAD_CADObjectRec &o = *C.DrawingObject;
        if (o.StretchRotate.Rotation != 0)
            CAD_RotatePoint(p.X, p.Y, o.Texts.Anchor.Pt.X, o.Texts.Anchor.Pt.Y, p.X, p.Y, o.StretchRotate.Rotation);
    }
    // The first outline point must be set before a rotated text is transformed; without an outline
    // this rotation is skipped.
    if (Text.StretchRotate.Rotation != 0 && !Text.Display.Outline.Points.empty()) {
        const TCAD_XYRec &c = Text.Display.Outline.Points[0].Pt;
        CAD_RotatePoint(p.X, p.Y, c.X, c.Y, p.X, p.Y, Text.StretchRotate.Rotation);
    }
    // A drawing found here is kept in the context, so later points skip the lookup.
    if (!C.Drawing && C.ActualLevel && C.ActualLevel->HasDrawing())
        C.Drawing = C.ActualLevel->GetDrawing();
    // The extents are checked while the point is rotated but still in world units, which is why
    // this comes before the conversion to the screen.
    if (C.Drawing && C.ObjectIndex >= 0 && C.ObjectIndex < int(C.Drawing->Objects.size()))
        CAD_CheckMinAndMaxCoords(p, *C.Drawing, C.ObjectIndex, true);
    return CAD_WorldToScreen(p);
}

namespace {

// Each box takes its text width plus 0.2 of the height, with gaps of 0.15 between boxes. A height
// of 10 and widths of 20 and 30 give 22 + 32 + 1.5 = 55.5. CAD_PaintTrimRounds uses the same
// shares, so change both together. With no box, width and height are both 0.
double trimRoundWidth(TCAD_TextContextRec &C, double &LastHeight)
{
    double s = 0, h = 0, w = 0;
    int n = 0;
    if (C.BasisRoundShown) {
        CAD_TextWorldSize(CAD_TrimRoundText(true, 0, C), h, w);
        s += 0.2 * h + w;
        n = 1;
    }
    for (int r = 1; r <= 8; ++r)
        if (roundShown(C, r)) {
            CAD_TextWorldSize(CAD_TrimRoundText(false, r, C), h, w);
            s += 0.2 * h + w;
            ++n;
        }
    LastHeight = h;
    return n == 0 ? 0 : s + 0.15 * h * (n - 1);
}

} // namespace

void CAD_LayoutText(TCAD_TxtRec &Text, bool Shown, TCAD_TextContextRec &C)
{
    // The returned string is not needed; the call is made for the lines, round state and
    // pictograms it leaves behind.
    GetTextStr(Text, C);
    double H = 0, W = 0;
    for (const QString &line : C.Lines) {
        double h = 0, w = 0;
        CAD_TextWorldSize(line, h, w);
        // This reference has one empty line, so its size comes from the boxes instead.
        if (Text.TextRef == TCAD_TextRefType::trTrimRounds)
            w = trimRoundWidth(C, h);
        H = std::max(H, h);
        W = std::max(W, w);
    }
    // Each line gets the height of the tallest. Two lines with H 10 and W 50 give T 20 and a frame
    // 52 wide, with the text starting 1 unit in from its left edge.
    const double T = C.Lines.size() * H, m = 0.2 * H;
    Text.Display.LineHeight = H;
    const TCAD_XYRec anchor = C.DrawingObject ? C.DrawingObject->Texts.Anchor.Pt : TCAD_XYRec{};
    const double x0 = anchor.X + Text.Pos.Pt.X, y0 = anchor.Y - Text.Pos.Pt.Y;
    TCAD_BasePtInfoTblRec &out = Text.Display.Outline;
    out.Points.assign(1, TCAD_PtInfoRec());
    out.Points[0].Pt = {x0, y0};
    // A text too small to draw keeps a single outline point. It is still transformed, so that its
    // position counts in the drawing's extents.
    if (!Shown) {
        out.Count = 1;
        Text.Display.DisplayPos = {0, 0};
        CAD_TransformTextPoint(Text, {x0, y0}, C);
        return;
    }
    Text.Display.DisplayPos = {x0 + m / 2, y0};
    const TCAD_XYRec corners[4] = {{x0, y0}, {x0 + W + m, y0}, {x0 + W + m, y0 - T}, {x0, y0 - T}};
    out.Points.assign(4, TCAD_PtInfoRec());
    for (int i = 0; i < 4; ++i)
        out.Points[std::size_t(i)].Pt = corners[i];
    out.Count = 4;
    QPolygon poly;
    for (const TCAD_XYRec &c : corners)
        poly << CAD_TransformTextPoint(Text, c, C);
    QPainter *p = CAD_Engine().Canvas;
    if (p && T > 0 && W > 0)
        p->drawPolygon(poly, Qt::OddEvenFill);
}

void CAD_PaintTextLines(TCAD_TxtRec &Text, TCAD_TextContextRec &C)
{
    // The context is shared, so after the layout pass it holds the lines and rounds of the last
    // text; they are made again for this one.
    GetTextStr(Text, C);
    QPainter *p = CAD_Engine().Canvas;
    if (!p)
        return;
    for (int i = 0; i < C.Lines.size(); ++i) {
        double h = 0, w = 0;
        CAD_TextWorldSize(C.Lines[i], h, w);
        const QPoint at = CAD_TransformTextPoint(Text, {Text.Display.DisplayPos.X, Text.Display.DisplayPos.Y - i * h}, C);
        p->setBrush(Qt::NoBrush);
        // Pictograms and round boxes are drawn in place of the string, which in pictogram mode
        // holds just the letters used for measuring.
        if (C.ShowWeekPlanning && Text.TextRef == TCAD_TextRefType::trWeekplanning
            && C.WeekPlanningMode == TDisplayModes::dmPictogram && C.LevelPassesFilter)
            CAD_PaintWeekPictograms(Text, C);
        else if (Text.TextRef == TCAD_TextRefType::trTrimRounds) {
            if (C.TrimRounds != 0 || C.BasisRoundShown)
                CAD_PaintTrimRounds(Text, C);
        } else
            textOut(*p, at, C.Lines[i]);
    }
}

void CAD_PaintWeekPictograms(TCAD_TxtRec &Text, TCAD_TextContextRec &C)
{
    QPainter *p = CAD_Engine().Canvas;
    const TCAD_DisplayPictogrammeArray &a = Text.Display.Pictograms;
    if (!p || a.empty() || Text.Display.Outline.Points.empty())
        return;
    p->save();
    const double H = Text.Display.LineHeight;
    double hI = 0, wI = 0, hJ = 0, wJ = 0;
    CAD_TextWorldSize(QStringLiteral("I"), hI, wI);
    CAD_TextWorldSize(QStringLiteral("J"), hJ, wJ);
    const TCAD_XYRec o = Text.Display.Outline.Points[0].Pt;
    const double top = o.Y - 0.15 * H;
    const auto left = [&](double x) { return o.X + x + 0.1 * H; };
    // The first walk draws the grey boxes of days without work, the second the black-edged ones,
    // so an edge shared by two days ends up black. Each walk also advances over the boxes it does
    // not draw; the double lines are drawn in both at the same place.
    for (int walk = 0; walk < 2; ++walk) {
        double x = 0;
        for (DP v : a) {
            if (v == DP::dpDelimiter1) {
                x += wI;
            } else if (v == DP::dpDelimiter2) {
                delimiter(*p, Text, C, left(x) + 0.8 * wI, o.Y, H);
                delimiter(*p, Text, C, left(x) + 1.2 * wI, o.Y, H);
                x += 2 * wI;
            } else if (walk == 0 && v == DP::dpNoWorkDay) {
                box(*p, Text, C, left(x), top, wJ, 0.7 * H, CAD_QColor(0xDDDDDD), CAD_QColor(0x666666));
                p->setPen(QPen(CAD_QColor(0x666666), factor()));
                p->drawLine(CAD_TransformTextPoint(Text, {left(x) + 0.33 * wJ, top - 0.35 * H}, C),
                            CAD_TransformTextPoint(Text, {left(x) + 0.67 * wJ, top - 0.35 * H}, C));
                x += wJ;
            } else if (walk == 1 && int(v) >= 1 && int(v) <= 9) {
                // Values 1 to 9 combine two kinds of three steps: 6 gives 5 / 3 = 1 and 5 % 3 = 2,
                // so the upper half takes colour 1 and the lower half colour 2 + 2 = 4. Step 0
                // takes colour 0 in either half.
                const int kindInv = (int(v) - 1) / 3, kindFlo = (int(v) - 1) % 3;
                box(*p, Text, C, left(x), top, wJ, 0.35 * H, pictoColor(kindInv == 0 ? 0 : kindInv), Qt::black);
                box(*p, Text, C, left(x), top - 0.35 * H, wJ, 0.35 * H, pictoColor(kindFlo == 0 ? 0 : kindFlo + 2), Qt::black);
                x += wJ;
            } else {
                x += wJ;
            }
        }
    }
    p->restore();
}

QString CAD_TrimRoundText(bool Basis, int Round, TCAD_TextContextRec &C)
{
    TCustomer *customer = customerOf(C.ActualLevel);
    if (!customer)
        return {};
    if (Basis)
        return customer->GetBasisRoundGraphicsText();
    // In text mode a round shows its name, or N/A if it has no value or no name. The other modes
    // put the number between the customer's two texts.
    if (customer->GetTrimRoundGraphicsShownInfo() == TTrimRoundInfoGraphicsType::tgText) {
        TTrimInfo *trim = C.ActualLevel->GetUsedTrimRounds();
        if (trim && trim->GetTrimRoundValue(C.ShownPeriod, TTrimRoundType(Round))) {
            const QString name = customer->GetTrimRoundName(C.ShownPeriod, Round);
            return name.isEmpty() ? QStringLiteral("N/A") : name;
        }
        return QStringLiteral("N/A");
    }
    return customer->GetTrimRoundGraphicsTextBefore() + QString::number(Round) + customer->GetTrimRoundGraphicsTextAfter();
}

void CAD_PaintTrimRounds(TCAD_TxtRec &Text, TCAD_TextContextRec &C)
{
    QPainter *p = CAD_Engine().Canvas;
    TCustomer *customer = customerOf(C.ActualLevel);
    if (!p || Text.Display.Outline.Points.empty())
        return;
    p->save();
    const EngineState &e = CAD_Engine();
    const double H = Text.Display.LineHeight;
    // The lift of the text in its box, as a share of the line height. It is smaller for an
    // unrotated text in a section picture and larger for a rotated one on screen.
    double d = 0.075 * H;
    if (e.SectionRendering && Text.StretchRotate.Rotation == 0)
        d = 0.015 * H;
    else if (!e.SectionRendering && Text.StretchRotate.Rotation != 0)
        d = 0.2 * H;
    const TCAD_XYRec o = Text.Display.Outline.Points[0].Pt;
    double x = 0;
    const auto paintBox = [&](bool Basis, int Round) {
        const QString s = CAD_TrimRoundText(Basis, Round, C);
        double th = 0, tw = 0;
        CAD_TextWorldSize(s, th, tw);
        const double bw = tw + 0.2 * H, bh = 0.8 * th, c = 0.125 * H;
        const double ex = o.X + x + 0.1 * H, f = o.Y - 0.1 * H;
        const int back = !customer ? 0xFFFFFF : Basis ? customer->GetBasisRoundGraphicsColorBackground()
                                                     : customer->GetTrimRoundGraphicsColorBackground();
        const int fore = !customer ? 0 : Basis ? customer->GetBasisRoundGraphicsColorText()
                                               : customer->GetTrimRoundGraphicsColorText();
        p->setPen(QPen(Qt::black, factor(), Qt::SolidLine));
        p->setBrush(QBrush(CAD_QColor(back), Qt::SolidPattern));
        // The corners are cut by c, which makes the box eight-sided.
        p->drawPolygon(transformed(Text, {{ex, f - c}, {ex + c, f}, {ex + bw - c, f}, {ex + bw, f - c}, {ex + bw, f - bh + c},
                                          {ex + bw - c, f - bh}, {ex + c, f - bh}, {ex, f - bh + c}}, C));
        p->setBrush(Qt::NoBrush);
        // textOut takes its colour from the shared font state, so the round's colour is put there
        // for one call and the text's own is restored.
        const TColor kept = g_font.Color;
        g_font.Color = fore;
        textOut(*p, CAD_TransformTextPoint(Text, {ex + 0.1 * H, f + d}, C), s);
        g_font.Color = kept;
        x += bw + 0.15 * H;
    };
    if (C.BasisRoundShown)
        paintBox(true, 0);
    for (int r = 1; r <= 8; ++r)
        if (roundShown(C, r))
            paintBox(false, r);
    p->restore();
}

void CAD_DrawObjectTexts(TLevel *Level, int ObjectIndex)
{
    EngineState &e = CAD_Engine();
    TCAD_CADObjectsRec *drawing = Level && Level->HasDrawing() ? Level->GetDrawing() : nullptr;
    if (!drawing || !e.Canvas || ObjectIndex < 0 || ObjectIndex >= int(drawing->Objects.size()))
        return;
    TCAD_CADObjectRec &object = drawing->Objects[std::size_t(ObjectIndex)];
    const int count = std::min<int>(object.Texts.Count, int(object.Texts.Texts.size()));
    // Nothing to lay out, and the anchor mark needs a shown text.
    if (count <= 0)
        return;
    TCAD_TextContextRec c;
    c.ActualLevel = Level;
    c.Drawing = drawing;
    c.DrawingObject = &object;
    c.ObjectIndex = ObjectIndex;
    c.ShowWeekPlanning = hostChecked("acViewWeekplanning");
    c.ShowComments = hostChecked("acViewComments");
    c.ShownPeriod = CAD_ShownDrawingPeriod();
    c.GridManager = e.Host ? e.Host->GridManager() : nullptr;
    // Without a customer the context keeps its defaults, and dmNothing leaves the week planning
    // empty even if its action is checked.
    if (TCustomer *customer = customerOf(Level)) {
        c.WeekPlanningMode = customer->GetWeekPlanningDisplayMode();
        c.ThoroughTxt = customer->GetWeekPlanningThoroughTxt();
        c.SelectedPeriodOnly = customer->GetWeekPlanningSelectedPeriod();
    }
    // An inactive level fails even when there is no legend.
    c.LevelPassesFilter = !Level->GetInActive()
                          && !(c.GridManager && c.GridManager->ShowOnlyWPInfoOnSpecific && !c.GridManager->LevelInFilter(Level));
    QPainter &p = *e.Canvas;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.setBrush(QBrush(CAD_QColor(CAD_LightenColor(0x00FF00, 50)), Qt::SolidPattern));
    // All frames are drawn before any letters, so the frame of one text cannot cover the writing
    // of another. The font is unrotated here because widths are measured along the text.
    for (int i = 0; i < count; ++i) {
        TCAD_TxtRec &t = object.Texts.Texts[std::size_t(i)];
        const bool shown = CAD_SetTextFont(t, object.StretchRotate, false);
        if (shown)
            CAD_SetTextFrameBrush(t);
        CAD_LayoutText(t, shown, c);
    }
    // After the loop this holds the state of the last text alone, and the anchor mark below
    // depends on it.
    bool lastShown = false;
    for (int i = 0; i < count; ++i) {
        TCAD_TxtRec &t = object.Texts.Texts[std::size_t(i)];
        lastShown = CAD_SetTextFont(t, object.StretchRotate, true);
        if (lastShown) {
            CAD_SetTextFrameBrush(t);
            CAD_PaintTextLines(t, c);
        }
    }
    c.Lines.clear();
    const TCADSettings *cad = CAD_DrawingSettings();
    // The mark appears on screen only, and only while the guidelines are shown and lie at least
    // one pixel apart.
    if (cad && cad->GetGuidelinesShow() && e.CmInch && e.CmInch->GuidelinesDistance() >= e.UnitsPerPixel && lastShown
        && !e.SectionRendering) {
        const QPoint a = CAD_WorldToScreen(object.Texts.Anchor.Pt);
        p.setPen(QPen(CAD_QColor(cad->GetGuidelinesColor()), 1, Qt::SolidLine));
        p.setBrush(Qt::black);
        // Not-xor: painting the same mark again takes it away.
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        // Two nested squares around the anchor, reaching 1 and 2 pixels to each side.
        for (int r : {1, 2})
            p.drawPolyline(QPolygon({a + QPoint(-r, -r), a + QPoint(r, -r), a + QPoint(r, r), a + QPoint(-r, r), a + QPoint(-r, -r)}));
    }
    // Brings back the pen, brush and composition mode, so that the not-xor mode does not reach
    // whatever is painted next.
    p.restore();
}

} // namespace kv
