/*
 * Fits printable sections to their paper, finds the levels inside them and paints a section page
 * with drawing, frame and legend. CAD_MakeSectionPicture drives the painting: it sets the device
 * values, points the engine's Canvas at a recording painter and calls CAD_RenderSection, which
 * lays the page out before it draws. The layout leaves its rectangles in the one shared
 * CAD_SectionPage, which the painting steps read. Resolution, pen sizes and canvas also travel
 * through the engine state, so device setup must precede layout, and layout must precede painting.
 */
#include "app/cad/engine/CADSections.h"

#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADQuality.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADTextValues.h"
#include "app/cad/engine/CADTexts.h"
#include "app/cad/engine/DrawingHost.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/PagePicture.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/SectionLayouts.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/Grids.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <map>

namespace kv {

namespace {

using FS = TSectionFrameStyle;

class TSystemPrinterInfo : public ICAD_PrinterInfoPort {
public:
    int PrinterResolution() const override
    {
        // No printer gives 0, which CAD_SetupSectionDevice takes as the sign to use the screen
        // resolution instead.
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            return 0;
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // Printers can be installed without one being the default; the first in the list then
        // stands in.
        if (info.isNull())
            info = QPrinterInfo::printerInfo(QPrinterInfo::availablePrinterNames().front());
        QPrinter printer(info, QPrinter::HighResolution);
        return printer.resolution();
    }
    int ScreenPixelsPerInch() const override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? int(std::lround(screen->logicalDotsPerInchX())) : 96;
    }
};

// Not owned, so the port must outlive its use here. Null selects the system's own printer
// information.
ICAD_PrinterInfoPort *g_printerPort = nullptr;

// The doubled patterns of the rendering running now, by pattern.
std::map<const TGrid *, QImage> g_patterns;
// True only while CAD_MakeSectionPicture runs. The cache is keyed by grid address, so its entries
// must not outlive one rendering: a grid may change its bitmap or be replaced at the same address.
bool g_collecting = false;

int N(double Value) { return int(NormRound(Value)); }

int screenPpi() { return std::max(1, CAD_PrinterInfo().ScreenPixelsPerInch()); }

TGridManager *gridManager()
{
    IDrawingHost *host = CAD_Engine().Host;
    return host ? host->GridManager() : nullptr;
}

// When this is true there is a grid manager, which is why callers use gridManager() afterwards
// without another check.
bool gridShown()
{
    TGridManager *m = gridManager();
    return m && m->GetGridType() != TGridType::gtNone;
}

// The first customer found wins: the grid manager's, then the host's current one, then the one the
// section belongs to. The result can still be null.
TCustomer *customerOf(TSection *Section)
{
    if (TGridManager *m = gridManager(); m && m->GetCustomer())
        return m->GetCustomer();
    if (IDrawingHost *host = CAD_Engine().Host; host && host->CurrentCustomer())
        return host->CurrentCustomer();
    return Section ? TLevel::CustomerOf(Section) : nullptr;
}

QColor qcolor(TColor Color) { return CAD_QColor(Color); }

QRect qrect(const TCAD_PixelRect &R) { return QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top); }

int penFactor() { return std::max<int>(1, CAD_Engine().RenderPenFactor); }

// One legend row with its flags.
struct TLegendRow {
    TGrid *Grid = nullptr;
    TGridLevelList *Levels = nullptr;
    bool DefaultRow = false, ProgramCodeRow = false, WeekPlanRow = false;
    // The level whose week-plan chart the row shows (week-plan rows only).
    TLevel *ChartLevel = nullptr;
};

// Returns one row per grid of the manager, in its order, including null grids, so that a row's
// place in the legend follows the grid's index. Without a grid manager the list is empty.
std::vector<TLegendRow> legendRows()
{
    std::vector<TLegendRow> rows;
    TGridManager *m = gridManager();
    if (!m)
        return rows;
    for (int i = 0; i < m->GridCount(); ++i) {
        TLegendRow row;
        row.Grid = m->GetGrid(i);
        row.Levels = row.Grid ? m->GetLegend().FindRow(row.Grid) : nullptr;
        if (row.Grid) {
            const TGridType type = row.Grid->GetGridType();
            row.DefaultRow = type == TGridType::gtDefault || type == TGridType::gtInactive;
            row.ProgramCodeRow = type == TGridType::gtProgramCode && row.Grid->GetSubType() >= 0 && row.Grid->GetSubType() <= 2;
            // A week-plan grid that has a text of its own is shown as text; only one without a
            // text gets the chart.
            row.WeekPlanRow = type == TGridType::gtWeekPlanning && row.Grid->GetText().isEmpty();
            // The pictogram kind keys a pattern per level: the row's level is the one it pictures.
            if (row.WeekPlanRow && row.Levels && !row.Levels->Levels.empty())
                row.ChartLevel = row.Levels->Levels.front();
        }
        rows.push_back(row);
    }
    return rows;
}

TWeekPlanWorkArray workOf(TLevel *Level)
{
    TWeekPlanWorkArray work;
    if (Level)
        Level->GetWeekPlanWorkArray(CAD_ShownDrawingPeriod(), false, work);
    return work;
}

// A default row shows its ID only when texts are off, because rowText gives the same ID as its
// text and it would otherwise appear twice. Other rows show it when the layout asks for IDs or
// they are program codes, but not while the week planning grid is active.
bool idShown(const TLegendRow &Row, const TLegendLayout &Legend)
{
    TGridManager *m = gridManager();
    const bool weekPlan = m && m->GetGridType() == TGridType::gtWeekPlanning;
    return ((Legend.GetShowID() || Row.ProgramCodeRow) && !weekPlan && !Row.DefaultRow)
           || (Row.DefaultRow && !Legend.GetShowText());
}

QString rowText(const TLegendRow &Row, const TSection &Section)
{
    if (!Row.Grid)
        return {};
    if (Row.DefaultRow)
        return Row.Grid->GetUserID();
    QString text = Row.Grid->GetText();
    const bool amount = Section.GetShowGridAmountOnPrint(), area = Section.GetShowGridAreaOnPrint();
    const double sum = Row.Levels ? TGridLevelList::SumAreaNetto(*Row.Levels) : 0.0;
    const int count = Row.Levels ? int(Row.Levels->Levels.size()) : 0;
    TDMTimeFormats *formats = DMTimeFormats();
    const QString areaText = formats ? formats->FormatArea(sum) : QString::number(sum, 'f', 2);
    const QString unit = formats ? formats->GetAreaUnitText() : QStringLiteral("m²");
    if (amount && area)
        text += QStringLiteral(" [") + areaText + QLatin1Char(' ') + unit + QStringLiteral(" / ") + QString::number(count) + QLatin1Char(']');
    else if (amount)
        text += QStringLiteral(" [") + QString::number(count) + QLatin1Char(']');
    else if (area)
        text += QStringLiteral(" [") + areaText + QLatin1Char(' ') + unit + QLatin1Char(']');
    return text;
}

QString headerText(TSection *Section)
{
    TGridManager *m = gridManager();
    TCustomer *customer = customerOf(Section);
    return customer && m ? customer->GetGridTypeNameUsed(m->GetGridType()) : QString();
}

// True implies that a grid manager exists, and both callers rely on that. Without a customer the
// sub header is shown.
bool subHeaderShown(TSection *Section)
{
    TGridManager *m = gridManager();
    TCustomer *customer = customerOf(Section);
    return m && !(customer && customer->GetHideGridSub(m->GetGridType()));
}

// The inverse of CAD_MmToDevice without the rounding: 150 pixels at 300 per inch are 12.7 mm. The
// lower bound of 1 avoids a division by zero before the device is set up.
double pxToMm(double Pixels) { return Pixels / std::max<int>(1, CAD_Engine().RenderResolution) * 25.4; }

int chartWidth(const TWeekPlanWorkArray &Work)
{
    int width = 0;
    for (std::size_t k = 0; k < Work.size(); ++k)
        width += k % 7 == 5 ? CAD_MmToDevice(2.7) : CAD_MmToDevice(1.8);
    if (Work.size() > 7)
        width += CAD_MmToDevice((double(Work.size() / 7) - 1) * 1.8);
    return width;
}

// The user's pictogram colours of a half cell: upper halves inventory, lower halves floor, as the
// room texts show them.
QColor halfCellColour(int Type, bool Upper)
{
    // Type 1 has the same colour 0 in both halves. Above that the halves differ: type 2 takes
    // colour 1 in the upper half and 3 in the lower, type 3 takes 2 and 4.
    if (Type <= 1)
        return CAD_PictoColor(0);
    return CAD_PictoColor(Upper ? Type - 1 : Type + 1);
}

} // namespace

// Paints one cell per day from X0 to the right, in device units. Value 0 is a grey cell with a
// dash, 1 to 9 a cell of two coloured halves; other values leave their place empty, but the later
// days keep their position.
void CAD_PaintWeekPlanChart(QPainter &P, int X0, int Y0, const TWeekPlanWorkArray &Work)
{
    const int cw = CAD_MmToDevice(1.8), ch = CAD_MmToDevice(3.1), top = CAD_MmToDevice(0.6), gap = CAD_MmToDevice(0.9);
    const int width = penFactor();
    // Days 5 and 6 of a week stand one gap to the right, and each full week before adds three
    // gaps: day 7 starts at 7 × 1.8 + 2.7 = 15.3 mm.
    const auto dayX = [&](int k) {
        int x = X0 + k * cw;
        if (k % 7 == 5 || k % 7 == 6)
            x += gap;
        x += (k / 7) * 3 * gap;
        return x;
    };
    const int y = Y0 + top;
    for (int k = 0; k < int(Work.size()); ++k) {
        if (int(Work[std::size_t(k)]) != 0)
            continue;
        const int x = dayX(k);
        P.setPen(QPen(qcolor(0x666666), width));
        P.setBrush(qcolor(0xDDDDDD));
        P.drawRect(x, y, cw, ch);
        P.drawLine(x + cw / 3, y + ch / 2, x + 2 * cw / 3, y + ch / 2);
    }
    // A second pass, because neighbouring cells share an edge: the black outlines of these days
    // have to lie over the grey ones of the first pass.
    for (int k = 0; k < int(Work.size()); ++k) {
        const int v = int(Work[std::size_t(k)]);
        if (v < 1 || v > 9)
            continue;
        const int x = dayX(k);
        P.setPen(QPen(Qt::black, width));
        // The value packs two types of 1 to 3 each. For 6 the upper type is 5 / 3 + 1 = 2 and the
        // lower 5 % 3 + 1 = 3, which gives picto colours 1 and 4.
        P.setBrush(halfCellColour((v - 1) / 3 + 1, true));
        P.drawRect(x, y, cw, ch / 2);
        P.setBrush(halfCellColour((v - 1) % 3 + 1, false));
        P.drawRect(x, y + ch / 2, cw, ch / 2);
    }
}

namespace {

// The legend background and content by the legend frame style.
TCAD_PixelRect legendBackground(const TCAD_PixelRect &R, FS Style, int U)
{
    // Insets are multiples of the pen unit U and follow the lines CAD_PaintFrame draws for the
    // same style, so a change to one has to be matched in the other. The shadow styles keep more
    // room on the sides where the shadow falls.
    switch (Style) {
    case FS::sfsSingle:
    case FS::sfsDouble: return {R.Left + U, R.Top + U, R.Right, R.Bottom};
    case FS::sfsBold: return {R.Left + 3 * U, R.Top + 3 * U, R.Right - 2 * U, R.Bottom - 2 * U};
    case FS::sfsShadowLeft: return {R.Left + 4 * U, R.Top + U, R.Right - U, R.Bottom - 4 * U};
    case FS::sfsShadowRight: return {R.Left + U, R.Top + U, R.Right - 4 * U, R.Bottom - 4 * U};
    case FS::sfsBoldSingle:
    case FS::sfsSingleBold: return {R.Left + U, R.Top + U, R.Right - U, R.Bottom - U};
    default: return R;
    }
}

void fillRect(QPainter &P, const TCAD_PixelRect &R, TColor Colour)
{
    // The clip stays set after the call. Whoever paints next sets its own, which replaces this
    // one, or restores the painter.
    P.setClipRect(qrect(R));
    P.fillRect(qrect(R), qcolor(Colour));
}

} // namespace

void CAD_SetPrinterInfoPort(ICAD_PrinterInfoPort *Port) { g_printerPort = Port; }

ICAD_PrinterInfoPort &CAD_PrinterInfo()
{
    static TSystemPrinterInfo system;
    return g_printerPort ? *g_printerPort : system;
}

// There is one page for the whole program: CAD_LayoutSectionPage overwrites it, and a reference to
// it sees the new values at once.
TCAD_SectionPage &CAD_SectionPage()
{
    static TCAD_SectionPage page;
    return page;
}

void CAD_SectionAdded(QObject *Sender, TSection *Section) { CAD_FitSectionRect(Sender, Section); }

void CAD_SectionEdited(QObject *Sender, TSection *Section) { CAD_FitSectionRect(Sender, Section); }

// Recomputes the rectangle from paper, orientation and scale and keeps only the old centre, so
// fitting again with nothing changed leaves it in place. Afterwards the level list is collected
// anew, since the covered area may differ. An object that is not a section, null included, raises
// EInvalidCast.
void CAD_FitSectionRect(QObject *, TBaseObject *Object)
{
    auto *section = dynamic_cast<TSection *>(Object);
    if (!section)
        throw EInvalidCast(QStringLiteral("Invalid class typecast"));
    EngineState &e = CAD_Engine();
    TReportDrawing *paper = section->GetReportDrawing();
    const double ppi = screenPpi();
    const double n = section->GetScale();
    int paperW = paper ? paper->GetWidth() : 0, paperH = paper ? paper->GetHeight() : 0;
    if (section->GetLandScape())
        std::swap(paperW, paperH);
    // Paper pixels over pixels per inch times 2.54 are centimetres, and the scale takes them to
    // drawing size: 794 pixels at 96 per inch and scale 100 give about 2101 units. Without a paper
    // both sizes are 0.
    const int w = N(n * paperW / ppi * 2.54), h = N(n * paperH / ppi * 2.54);
    const TRect old = section->GetRect();
    // Extents that were not measured still hold their unset values; the section is then centred on
    // 0.
    const auto centre = [](double Min, double Max) { return Min < CAD_UnsetMin && Max > CAD_UnsetMax ? N(Min + (Max - Min) / 2) : 0; };
    TRect r;
    const int top = std::max(old.Top, old.Bottom), bottom = std::min(old.Top, old.Bottom);
    // A rectangle without width marks a section that has not been placed yet; it goes to the
    // middle of the drawing.
    if (old.Right == old.Left) {
        r.Left = centre(e.Extents.MinX, e.Extents.MaxX) - w / 2;
        r.Bottom = centre(e.Extents.MinY, e.Extents.MaxY) - h / 2;
    } else {
        r.Left = (old.Right - old.Left) / 2 + old.Left - w / 2;
        r.Bottom = (top - bottom) / 2 + bottom - h / 2;
    }
    r.Right = r.Left + w;
    r.Top = r.Bottom + h;
    section->SetRect(r);
    CAD_CollectSectionLevels(section);
    e.FullRepaint = true;
}

// Borrows the marquee marking of the engine: the section's rectangle becomes the marquee,
// CAD_MarkByRectangle fills MarkedList, and the levels are read from there. The user's own marking
// is copied beforehand and put back on the way out.
void CAD_CollectSectionLevels(TSection *Section)
{
    if (!Section)
        return;
    EngineState &e = CAD_Engine();
    const TCAD_SelectionRec selection = e.Selection;
    const TCAD_Rect extents = e.Extents;
    const bool single = e.SingleMarkedSection;
    const std::uint8_t shift = e.MouseShift;
    const std::vector<TCAD_SelectionEntry> candidates = e.CandidateList, marked = e.MarkedList;
    // The reset comes first because it clears the same fields; after the assignments it would wipe
    // what they restore.
    const auto restore = OnScopeExit([&] {
        CAD_ResetMarkState();
        e.Selection = selection;
        e.Extents = extents;
        e.SingleMarkedSection = single;
        e.MouseShift = shift;
        e.CandidateList = candidates;
        e.MarkedList = marked;
    });
    CAD_ResetMarkState();
    // No shift: collecting must not touch the main tree's selection.
    e.MouseShift = 0;
    e.Selection.MarqueeActive = false;
    const TRect r = Section->GetRect();
    // Rectangles hold Bottom as the smaller Y, so bottom-left is the minimum corner and top-right
    // the maximum.
    e.Selection.MarkedMin = {double(r.Left), double(r.Bottom)};
    e.Selection.MarkedMax = {double(r.Right), double(r.Top)};
    CAD_MarkByRectangle(true);
    TSectionLevelList *levels = Section->GetLevelList();
    levels->Clear();
    // A level may be marked through several objects but enters the list once; entries without a
    // level are passed over. This has to finish before the guard puts the old marking back.
    for (const TCAD_SelectionEntry &entry : e.MarkedList)
        if (entry.Level && levels->GetIndex(entry.Level) < 0)
            levels->Add(entry.Level, false);
}

// Does nothing unless the sections page is visible on the drawing page and the host's drawing mode
// is off.
void CAD_RepaintSections()
{
    EngineState &e = CAD_Engine();
    IDrawingHost *host = e.Host;
    if (!host || !host->DrawingPageShown() || host->DrawingModeDown() || !host->SectionsPageShown())
        return;
    e.FullRepaint = true;
    CAD_Repaint(false, QStringLiteral("TMainFormRepaintSection"));
}

TSectionList *CAD_CurrentSectionList()
{
    IDrawingHost *host = CAD_Engine().Host;
    TCustomer *customer = host ? host->CurrentCustomer() : nullptr;
    return customer ? customer->GetSectionList() : nullptr;
}

// Writes the four corners from the bottom left up and round to the bottom right, moved inwards by
// Distance. A rectangle from (0, 0) to (100, 200) with distance 5 gives (5, 5), (5, 195), (95,
// 195) and (95, 5). A null section gives an empty table.
void CAD_SectionFrame(const TSection *Section, TCAD_BasePtInfoTblRec &Out, double Distance)
{
    Out = {};
    if (!Section)
        return;
    const TRect r = Section->GetRect();
    const double a = Distance;
    for (const TCAD_XYRec &pt : {TCAD_XYRec{r.Left + a, r.Bottom + a}, TCAD_XYRec{r.Left + a, r.Top - a},
                                 TCAD_XYRec{r.Right - a, r.Top - a}, TCAD_XYRec{r.Right - a, r.Bottom + a}}) {
        TCAD_PtInfoRec p;
        p.PointType = TCAD_PointType::ptClear;
        p.Pt = pt;
        Out.Points.push_back(p);
    }
    Out.Count = int(Out.Points.size());
}

void CAD_PlaySectionPicture(QPainter &Painter, const TPagePicture &Picture, const QPoint &At)
{
    // Keeps the shift and whatever the recorded picture sets on the painter from reaching the
    // caller's later drawing.
    Painter.save();
    Painter.translate(At);
    Picture.Play(Painter);
    Painter.restore();
}

// Sets the resolution and the two pen sizes that CAD_MmToDevice, the text sizes and the frames
// depend on, so it has to run before any of them.
void CAD_SetupSectionDevice(const TSection *Section)
{
    EngineState &e = CAD_Engine();
    const int printer = CAD_PrinterInfo().PrinterResolution();
    // A printer below 300 per inch is treated as 300, so that lines and patterns do not become too
    // coarse.
    const int d = printer > 0 ? std::max(300, printer) : screenPpi();
    e.RenderResolution = std::uint16_t(std::clamp(d, 1, 65535));
    // One hundredth of the resolution: 3 device pixels at 300, 6 at 600. It is the line width of
    // the frames and the step of their insets.
    e.RenderPenUnit = std::uint16_t(N(d / 150.0 * 1.5));
    const int n = Section ? std::max(1, Section->GetScale()) : 200;
    // Lines grow with the resolution and shrink with the scale: 600 per inch at scale 50 gives 1 ×
    // 4 = 4, and at scale 200 it gives 1. The result is at least 1.
    e.RenderPenFactor = std::uint16_t(std::max(1, N(50.0 / n * d / 150.0)));
}

// At 300 per inch 25.4 mm are 300 pixels and 10 mm are 118. Rounding happens here, so sums are
// best formed in millimetres and converted once.
int CAD_MmToDevice(double Millimetres) { return N(CAD_Engine().RenderResolution * Millimetres / 25.4); }

// Gives the upright paper in millimetres, whatever the section's orientation: 794 pixels at 96 per
// inch are about 210. A missing section or paper gives the minimum of 10, which keeps the layout
// from working with nothing.
double CAD_SectionPaperWidth(const TSection *Section)
{
    TReportDrawing *paper = Section ? Section->GetReportDrawing() : nullptr;
    const double w = paper ? paper->GetWidth() / double(screenPpi()) * 25.4 : 0.0;
    return std::max(10.0, w);
}

double CAD_SectionPaperHeight(const TSection *Section)
{
    TReportDrawing *paper = Section ? Section->GetReportDrawing() : nullptr;
    const double h = paper ? paper->GetHeight() / double(screenPpi()) * 25.4 : 0.0;
    return std::max(10.0, h);
}

namespace {

// The font of CAD_SelectRotatedFont and its turn; kept for the next text written.
QFont g_font;
TColor g_fontColour = 0;
int g_angle = 0;

// Measures against the canvas's device when there is one, so that the widths match what is later
// drawn on it.
QFontMetricsF fontMetrics()
{
    QPainter *canvas = CAD_Engine().Canvas;
    return canvas && canvas->device() ? QFontMetricsF(g_font, canvas->device()) : QFontMetricsF(g_font);
}

} // namespace

void CAD_SelectRotatedFont(const TFontValue &Font, int Angle)
{
    const EngineState &e = CAD_Engine();
    QPainter *canvas = e.Canvas;
    const int fontPpi = canvas && canvas->device() ? canvas->device()->logicalDpiY() : screenPpi();
    // Font points are scaled from screen to render resolution: size 10 at 300 per inch, with
    // screen and canvas at 96, gives 10 × 3.125 × 96 / 72, or 42 pixels.
    const int height = N(Font.Size * (double(e.RenderResolution) / screenPpi()) * fontPpi / 72.0);
    g_font = QFont(Font.Name);
    // Qt accepts only pixel sizes above zero.
    g_font.setPixelSize(std::max(1, height));
    g_font.setBold(Font.Style.Contains(TFontStyle::fsBold));
    g_font.setItalic(Font.Style.Contains(TFontStyle::fsItalic));
    g_font.setUnderline(Font.Style.Contains(TFontStyle::fsUnderline));
    g_font.setStrikeOut(Font.Style.Contains(TFontStyle::fsStrikeOut));
    g_fontColour = Font.Color;
    g_angle = Angle;
    if (canvas)
        canvas->setFont(g_font);
}

// Height and Width are those of the unturned text and are set even when nothing is drawn. X and Y
// name the top left corner of the text before the turn; at angle 90 it runs upwards from that
// point.
void CAD_MeasureText(int X, int Y, const QString &Text, int &Height, int &Width, bool Draw, const TFontValue &Font, int Angle)
{
    CAD_SelectRotatedFont(Font, Angle);
    const QFontMetricsF metrics = fontMetrics();
    Height = int(std::ceil(metrics.height()));
    Width = int(std::ceil(metrics.horizontalAdvance(Text)));
    QPainter *canvas = CAD_Engine().Canvas;
    if (!Draw || !canvas)
        return;
    canvas->save();
    canvas->setBrush(Qt::NoBrush);
    canvas->setFont(g_font);
    // Font colours are system colours at times (high byte set); those write in black.
    canvas->setPen(qcolor(g_fontColour < 0 || (g_fontColour & 0xFF000000) ? 0 : g_fontColour));
    canvas->translate(X, Y);
    if (Angle != 0)
        canvas->rotate(-Angle);
    // Qt places text by its baseline, so the ascent is added to make the given point the top edge.
    canvas->drawText(QPointF(0, metrics.ascent()), Text);
    canvas->restore();
}

// Works out the page rectangles in device units and the legend's column sizes in millimetres. The
// page is laid out on upright paper even for landscape, where the legend is placed on the turned
// page and then mapped back.
void CAD_LayoutSectionPage(TSection *Section, double &ColumnWidth, double &IDWidth, int &Both, double &TextWidth)
{
    ColumnWidth = IDWidth = TextWidth = 0;
    Both = 0;
    // Comes before the pen unit and the millimetre conversions below, which read what it sets.
    CAD_SetupSectionDevice(Section);
    EngineState &e = CAD_Engine();
    TCAD_SectionPage &page = CAD_SectionPage();
    const double W = CAD_SectionPaperWidth(Section), H = CAD_SectionPaperHeight(Section);
    const int u = e.RenderPenUnit;
    const int pw = CAD_MmToDevice(W), ph = CAD_MmToDevice(H);
    // The outline is one pen unit larger so that the right and bottom lines fit. At 300 per inch a
    // 210 mm paper has pw 2480 and u 3: the outline ends at 2483, and a single frame leaves the
    // drawing 6 to 2474.
    page.Outline = {0, 0, pw + u, ph + u};
    TSectionLayout *layout = Section ? Section->GetSectionLayout() : nullptr;
    const FS style = layout ? layout->GetFrameLayout()->GetFrameStyle() : FS::sfsNoFrame;
    switch (style) {
    case FS::sfsSingle:
        page.DrawingArea = {2 * u, 2 * u, pw - 2 * u, ph - 2 * u};
        page.Background = {u, u, pw, ph};
        break;
    case FS::sfsDouble:
        page.DrawingArea = {4 * u, 4 * u, pw - 4 * u, ph - 4 * u};
        page.Background = {u, u, pw, ph};
        break;
    case FS::sfsBold:
        page.DrawingArea = {4 * u, 4 * u, pw - 4 * u, ph - 4 * u};
        page.Background = {3 * u, 3 * u, pw - 2 * u, ph - 2 * u};
        break;
    case FS::sfsShadowLeft:
        page.DrawingArea = {5 * u, 2 * u, pw - 2 * u, ph - 5 * u};
        page.Background = {4 * u, u, pw - u, ph - 4 * u};
        break;
    case FS::sfsShadowRight:
        page.DrawingArea = {2 * u, 2 * u, pw - 5 * u, ph - 5 * u};
        page.Background = {u, u, pw - 4 * u, ph - 4 * u};
        break;
    case FS::sfsBoldSingle:
    case FS::sfsSingleBold:
        page.DrawingArea = {5 * u, 5 * u, pw - 5 * u, ph - 5 * u};
        page.Background = {u, u, pw - u, ph - u};
        break;
    default:
        page.DrawingArea = page.Background = {0, 0, pw, ph};
        break;
    }

    TLegendLayout *legend = layout ? layout->GetLegendLayout() : nullptr;
    const bool landscape = Section && Section->GetLandScape();
    const int angle = landscape ? 90 : 0;
    const int columns = std::max(1, Section ? Section->GetColumns() : 1);
    const std::vector<TLegendRow> rows = legendRows();
    double LW = 10;
    // A legend can exist only with a section, so Section is dereferenced freely inside this block.
    if (gridShown() && legend) {
        int h = 0, w = 0;
        CAD_MeasureText(0, 0, headerText(Section), h, w, false, legend->GetHeaderFont(), angle);
        // The text starts 4 mm from the left edge and has another 4 mm to its right.
        LW = N(pxToMm(w)) + 8;
        if (subHeaderShown(Section)) {
            QString sub;
            gridManager()->GetGridHeaderSub(sub);
            CAD_MeasureText(0, 0, sub, h, w, false, legend->GetHeaderFont(), angle);
            LW = std::max(LW, pxToMm(w) + 8);
        }
        int idPx = 0, textPx = 0;
        for (const TLegendRow &row : rows) {
            if (row.WeekPlanRow && row.ChartLevel)
                textPx = std::max(textPx, chartWidth(workOf(row.ChartLevel)));
            if (idShown(row, *legend) && row.Grid) {
                CAD_MeasureText(0, 0, row.Grid->GetUserID(), h, w, false, legend->GetFont(), angle);
                idPx = std::max(idPx, w);
            }
            if (legend->GetShowText()) {
                CAD_MeasureText(0, 0, rowText(row, *Section), h, w, false, legend->GetFont(), angle);
                textPx = std::max(textPx, w);
            }
        }
        // One millimetre between ID and text, needed only when both are present.
        Both = idPx >= 1 && textPx >= 1 ? 1 : 0;
        // The 8 mm hold the swatch and its margins. With an ID of 5 mm and a text of 30 mm the
        // column is 44 wide: the text runs from 16 to 46, and the next column's swatch starts at
        // 48.
        ColumnWidth = N(pxToMm(idPx + textPx)) + Both + 8;
        IDWidth = pxToMm(idPx);
        TextWidth = pxToMm(textPx);
        LW = std::max(LW, columns * ColumnWidth + 8);
    }
    // 17 mm for header and margins and 5 mm per line: 7 rows in 2 columns need 6 / 2 + 1 = 4
    // lines, so 37 mm. CAD_PaintSectionLegend uses the same 5 mm step.
    double LH = (int(rows.size() - 1) / columns + 1) * 5 + 17;
    // With no rows the division above would still count one line as soon as there are two columns,
    // since -1 / 2 is 0.
    if (rows.empty())
        LH = 17;
    // A legend larger than the paper is cut to the whole millimetres of the paper less 10, both
    // here and for the width.
    if (LH > H)
        LH = std::trunc(H) - 10;
    if (LW > W)
        LW = std::trunc(W) - 10;
    page.LegendWidth = LW;
    page.LegendHeight = LH;

    // Placement is worked out on the page as it is read, so landscape swaps the two sides.
    const double PW = landscape ? H : W, PH = landscape ? W : H;
    double x = 0, y = 0;
    switch (Section ? Section->GetLegendPlacment() : TPlacement::plHidden) {
    case TPlacement::plLeftUp: x = 5; y = 5; break;
    case TPlacement::plLeftMiddle: x = 5; y = (PH - LH) / 2; break;
    case TPlacement::plLeftDown: x = 5; y = PH - LH - 5; break;
    case TPlacement::plRightUp: x = PW - LW - 5; y = 5; break;
    case TPlacement::plRightMiddle: x = PW - LW - 5; y = (PH - LH) / 2; break;
    case TPlacement::plRightDown: x = PW - LW - 5; y = PH - LH - 5; break;
    case TPlacement::plTopMiddle: x = (PW - LW) / 2; y = 5; break;
    case TPlacement::plBottomMiddle: x = (PW - LW) / 2; y = PH - LH - 5; break;
    default: break;
    }
    // In landscape the reading direction runs up the paper, and the page's top lies at the paper's
    // left. On 210 × 297 paper a legend of 60 × 27 placed at (5, 5) covers 5 to 32 across and 232
    // to 292 down.
    TCAD_PixelRect r = landscape ? TCAD_PixelRect{CAD_MmToDevice(y), CAD_MmToDevice(PW - x - LW), CAD_MmToDevice(y + LH), CAD_MmToDevice(PW - x)}
                                 : TCAD_PixelRect{CAD_MmToDevice(x), CAD_MmToDevice(y), CAD_MmToDevice(x + LW), CAD_MmToDevice(y + LH)};
    const FS legendStyle = legend ? legend->GetFrameLayout()->GetFrameStyle() : FS::sfsNoFrame;
    page.LegendBackground = legendBackground(r, legendStyle, u);
    page.LegendOutline = {r.Left, r.Top, r.Right + u, r.Bottom + u};
    // Leaves an unturned font selected.
    int h = 0, w = 0;
    CAD_MeasureText(0, 0, QStringLiteral("Reset orientation"), h, w, false, legend ? legend->GetFont() : TFontValue{}, 0);
}

// Draws the lines of a frame just inside Rect and leaves Rect as the clip, which the legend's
// content relies on. Without a canvas or a frame it does nothing.
void CAD_PaintFrame(const TFrameLayout *Frame, const TCAD_PixelRect &Rect)
{
    QPainter *canvas = CAD_Engine().Canvas;
    if (!canvas || !Frame)
        return;
    QPainter &p = *canvas;
    p.setClipRect(qrect(Rect));
    const int P = CAD_Engine().RenderPenUnit;
    QPen pen(qcolor(Frame->GetColor()), P, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so half a pen width keeps the outer half of the line inside
    // the clip.
    const int b2 = N(P * 0.5);
    const int x1 = Rect.Left + b2, y1 = Rect.Top + b2, x2 = Rect.Right - 3 * b2, y2 = Rect.Bottom - 3 * b2;
    const auto rect = [&p](int L, int T, int R, int B) { p.drawRect(QRect(QPoint(L, T), QPoint(R, B))); };
    const auto poly = [&p](std::initializer_list<QPoint> Pts) { p.drawPolyline(QPolygon(QList<QPoint>(Pts))); };
    switch (Frame->GetFrameStyle()) {
    case FS::sfsSingle: rect(x1, y1, x2, y2); break;
    case FS::sfsDouble:
        rect(x1, y1, x2, y2);
        rect(x1 + 2 * P, y1 + 2 * P, x2 - 2 * P, y2 - 2 * P);
        break;
    case FS::sfsBold:
        // One line three units thick; moving the path in by one unit puts its outer edge where a
        // single line would have it. The painter holds a copy of the pen, so it has to be set
        // again.
        pen.setWidth(3 * P);
        p.setPen(pen);
        rect(x1 + P, y1 + P, x2 - P, y2 - P);
        break;
    case FS::sfsShadowLeft:
        rect(x1 + 3 * P, y1, x2, y2 - 3 * P);
        // Three angled lines side by side, each one unit further out and starting one unit lower,
        // build the slanted shadow along the left and bottom sides. The right-hand style mirrors
        // this.
        poly({{x1 + 2 * P, y1 + P}, {x1 + 2 * P, y2 - 2 * P}, {x2 - P, y2 - 2 * P}});
        poly({{x1 + P, y1 + 2 * P}, {x1 + P, y2 - P}, {x2 - 2 * P, y2 - P}});
        poly({{x1, y1 + 3 * P}, {x1, y2}, {x2 - 3 * P, y2}});
        break;
    case FS::sfsShadowRight:
        rect(x1, y1, x2 - 3 * P, y2 - 3 * P);
        poly({{x2 - 2 * P, y1 + P}, {x2 - 2 * P, y2 - 2 * P}, {x1 + P, y2 - 2 * P}});
        poly({{x2 - P, y1 + 2 * P}, {x2 - P, y2 - P}, {x1 + 2 * P, y2 - P}});
        poly({{x2, y1 + 3 * P}, {x2, y2}, {x1 + 3 * P, y2}});
        break;
    case FS::sfsBoldSingle:
        rect(x1 + 3 * P, y1 + 3 * P, x2 - 3 * P, y2 - 3 * P);
        // This line and the outermost one touch and form the thick outer band; a gap of one unit
        // separates them from the thin inner line. The next style has the band inside and the thin
        // line outside.
        rect(x1 + P, y1 + P, x2 - P, y2 - P);
        rect(x1, y1, x2, y2);
        break;
    case FS::sfsSingleBold:
        rect(x1 + 3 * P, y1 + 3 * P, x2 - 3 * P, y2 - 3 * P);
        rect(x1 + 2 * P, y1 + 2 * P, x2 - 2 * P, y2 - 2 * P);
        rect(x1, y1, x2, y2);
        break;
    default: break;
    }
}

// Returns the grid's bitmap as a doubled brush pattern, or a null image without a grid. During a
// picture rendering each pattern is built once and then taken from the cache; otherwise it is
// built on each call.
QImage CAD_SectionPattern(TGrid *Grid)
{
    if (!Grid)
        return {};
    const EngineState &e = CAD_Engine();
    if (e.SectionRendering && g_collecting)
        if (auto it = g_patterns.find(Grid); it != g_patterns.end())
            return it->second;
    QImage pattern = Grid->GetBitmap().convertToFormat(QImage::Format_RGB32);
    CAD_DoubleBrushPattern(pattern);
    if (e.SectionRendering && g_collecting)
        g_patterns.emplace(Grid, pattern);
    return pattern;
}

// Fills the legend rectangle that the last layout left in the shared page. Portrait measures from
// the top left corner; landscape turns everything by 90 degrees, so lines advance to the right
// from Lx and text runs upwards from By.
void CAD_PaintSectionLegend(TSection *Section)
{
    EngineState &e = CAD_Engine();
    QPainter *canvas = e.Canvas;
    TSectionLayout *layout = Section ? Section->GetSectionLayout() : nullptr;
    TLegendLayout *legend = layout ? layout->GetLegendLayout() : nullptr;
    if (!canvas || !legend)
        return;
    QPainter &p = *canvas;
    const TCAD_SectionPage &page = CAD_SectionPage();
    const bool landscape = Section->GetLandScape();
    const int angle = landscape ? 90 : 0;
    const int Lx = page.LegendOutline.Left, Ty = page.LegendOutline.Top, By = page.LegendOutline.Bottom;
    const auto mm = [](double V) { return CAD_MmToDevice(V); };
    const auto setPen = [&] {
        p.setPen(QPen(qcolor(legend->GetFrameLayout()->GetColor()), penFactor(), Qt::SolidLine));
        p.setBrush(Qt::NoBrush);
    };
    setPen();
    int hh = 0, w = 0;
    if (landscape)
        CAD_MeasureText(Lx + mm(4), By - mm(4), headerText(Section), hh, w, true, legend->GetHeaderFont(), angle);
    else
        CAD_MeasureText(Lx + mm(4), Ty + mm(4), headerText(Section), hh, w, true, legend->GetHeaderFont(), angle);
    // The sub header goes below the header by the height just measured, which in landscape means
    // further to the right.
    if (subHeaderShown(Section)) {
        QString sub;
        gridManager()->GetGridHeaderSub(sub);
        int h = 0;
        if (landscape)
            CAD_MeasureText(Lx + mm(4) + hh, By - mm(4), sub, h, w, true, legend->GetHeaderFont(), angle);
        else
            CAD_MeasureText(Lx + mm(4), Ty + mm(4) + hh, sub, h, w, true, legend->GetHeaderFont(), angle);
    }
    double CW = 0, IDW = 0, TW = 0;
    int both = 0;
    {
        // The column sizes of the layout; the page rectangles come out the same again.
        const TCAD_SectionPage kept = page;
        // Needed for the column sizes, which the shared page does not hold. It overwrites that
        // page, and page refers to it, so the copy is put back right after.
        CAD_LayoutSectionPage(Section, CW, IDW, both, TW);
        CAD_SectionPage() = kept;
    }
    const int columns = std::max(1, Section->GetColumns());
    const std::vector<TLegendRow> rows = legendRows();
    for (int i = 0; i < int(rows.size()); ++i) {
        const TLegendRow &row = rows[std::size_t(i)];
        // Rows fill across before down: with two columns, row 3 stands in the second column of the
        // second line.
        const int k = i % columns, r = i / columns;
        QBrush brush(Qt::white, Qt::SolidPattern);
        if (row.Grid) {
            if (row.Grid->GetOnlyColor())
                brush = QBrush(qcolor(row.Grid->GetFillColor()), Qt::SolidPattern);
            else if (!row.Grid->GetBitmap().isNull())
                brush = QBrush(CAD_SectionPattern(row.Grid));
        }
        setPen();
        p.setBrush(brush);
        // The swatch is 4 mm square in a line of 5 mm. With 44 mm columns, the second column of
        // the second line covers 48 to 52 mm across and 19 to 23 mm down from the legend's corner.
        QRect swatch = landscape ? QRect(QPoint(Lx + mm(r * 5 + 14), By - mm(CW * k + 8)), QPoint(Lx + mm(r * 5 + 18), By - mm(CW * k + 4)))
                                 : QRect(QPoint(Lx + mm(CW * k + 4), Ty + mm(r * 5 + 14)), QPoint(Lx + mm(CW * k + 8), Ty + mm(r * 5 + 18)));
        // Starts the pattern at the swatch's own corner, so that it looks the same in every swatch
        // wherever it lies on the page.
        p.setBrushOrigin(swatch.topLeft());
        p.drawRect(swatch);
        p.setBrushOrigin(0, 0);
        int h = 0;
        // Has to match the column width of the layout: the ID starts at 10 mm, and the text
        // follows after the ID's width and the gap.
        const double textX = CW * k + IDW + both + 10;
        if (row.WeekPlanRow && row.ChartLevel) {
            const TWeekPlanWorkArray work = workOf(row.ChartLevel);
            if (landscape) {
                // The chart paints upright only, so the painter is moved and turned for it. The
                // state is restored because the later rows use paper coordinates.
                p.save();
                p.translate(Lx + mm(r * 5 + 14), By - mm(textX));
                p.rotate(-90);
                CAD_PaintWeekPlanChart(p, 0, 0, work);
                p.restore();
            } else {
                CAD_PaintWeekPlanChart(p, Lx + mm(textX), Ty + mm(r * 5 + 14), work);
            }
            // The chart takes the place of both ID and text.
            continue;
        }
        if (idShown(row, *legend) && row.Grid) {
            if (landscape)
                CAD_MeasureText(Lx + mm(r * 5 + 14), By - mm(CW * k + 10), row.Grid->GetUserID(), h, w, true, legend->GetFont(), angle);
            else
                CAD_MeasureText(Lx + mm(CW * k + 10), Ty + mm(r * 5 + 14), row.Grid->GetUserID(), h, w, true, legend->GetFont(), angle);
        }
        if (legend->GetShowText()) {
            if (landscape)
                CAD_MeasureText(Lx + mm(r * 5 + 14), By - mm(textX), rowText(row, *Section), h, w, true, legend->GetFont(), angle);
            else
                CAD_MeasureText(Lx + mm(textX), Ty + mm(r * 5 + 14), rowText(row, *Section), h, w, true, legend->GetFont(), angle);
        }
    }
}

// Lays the page out and paints it on the engine's canvas, from back to front: background, drawing,
// frame, legend. CAD_SetupSectionDevice runs inside the layout, so the caller has to provide only
// the canvas and the render values for the drawing.
void CAD_RenderSection(TSection *Section)
{
    EngineState &e = CAD_Engine();
    TSectionLayout *layout = Section ? Section->GetSectionLayout() : nullptr;
    TReportDrawing *paper = Section ? Section->GetReportDrawing() : nullptr;
    // A message is shown and nothing painted; this comes before the canvas check, so it appears
    // without a canvas too.
    if (!layout || !paper || paper->GetWidth() <= 0 || paper->GetHeight() <= 0) {
        MessageDlgCaption(ResourceString("Error in section"), ResourceString("Missing Layout or Reportdrawing property"),
                          TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return;
    }
    QPainter *canvas = e.Canvas;
    if (!canvas)
        return;
    double cw = 0, idw = 0, tw = 0;
    int both = 0;
    CAD_LayoutSectionPage(Section, cw, idw, both, tw);
    const TCAD_SectionPage &page = CAD_SectionPage();
    if (layout->GetBackgroundLayout()->GetEnabled())
        fillRect(*canvas, page.Background, layout->GetBackgroundLayout()->GetColor());

    canvas->save();
    // Replaces the clip left by the background fill and keeps the rooms from running over the
    // frame.
    canvas->setClipRect(qrect(page.DrawingArea));
    const TCAD_Painters &painters = CAD_Painters();
    // Later passes cover earlier ones, so the order decides what stays visible: texts come last
    // and lie over everything else in the drawing.
    CAD_ForEachShownLevel(painters.DrawGraphicsFile, 0, TCAD_DrawAction::daDrawGraphicsFile, 2);
    CAD_ForEachShownLevel(painters.DrawClosedObject, 0, TCAD_DrawAction::daDrawClosedObject, 0);
    CAD_ForEachShownLevel(painters.DrawClosedObjectLines, 0, TCAD_DrawAction::daDrawClosedObjectLines, 0);
    CAD_ForEachShownLevel(painters.DrawDxfFile, 0, TCAD_DrawAction::daDrawDxfFile, 0);
    CAD_ForEachShownLevel(painters.DrawGraphicsFile, 0, TCAD_DrawAction::daDrawGraphicsFile, 1);
    CAD_ForEachShownLevel(painters.DrawClosedObjectText, 0, TCAD_DrawAction::daDrawClosedObjectText, 0);
    canvas->restore();

    canvas->save();
    // Drawn after the drawing so that the frame's lines are on top. The save around it confines
    // its clip and pen.
    CAD_PaintFrame(layout->GetFrameLayout(), page.Outline);
    canvas->restore();

    TLegendLayout *legend = layout->GetLegendLayout();
    // The grid check also ensures a grid manager, which the legend's header needs.
    if (gridShown() && legend->GetEnabled() && Section->GetLegendPlacment() != TPlacement::plHidden) {
        canvas->save();
        if (legend->GetBackgroundLayout()->GetEnabled())
            fillRect(*canvas, page.LegendBackground, legend->GetBackgroundLayout()->GetColor());
        // The frame leaves the legend outline as the clip of the legend's content.
        CAD_PaintFrame(legend->GetFrameLayout(), page.LegendOutline);
        CAD_PaintSectionLegend(Section);
        canvas->restore();
    }
}

// Records the section as a picture in device pixels. Picture is emptied at the start, so a null or
// incomplete section leaves it blank rather than holding an older page.
void CAD_MakeSectionPicture(TSection *Section, TPagePicture &Picture)
{
    // Fonts given in points are measured as on the screen; sizes in device pixels come out so.
    Picture = TPagePicture(screenPpi());
    if (!Section)
        return;
    EngineState &e = CAD_Engine();
    TReportDrawing *paper = Section->GetReportDrawing();
    if (!Section->GetSectionLayout() || !paper || paper->GetWidth() <= 0 || paper->GetHeight() <= 0) {
        // The message only; no page.
        QPainter *canvas = e.Canvas;
        // Without a canvas CAD_RenderSection can do no more than show its message.
        e.Canvas = nullptr;
        CAD_RenderSection(Section);
        e.Canvas = canvas;
        return;
    }
    CAD_SetupSectionDevice(Section);
    const double W = CAD_SectionPaperWidth(Section), H = CAD_SectionPaperHeight(Section);
    // The paper in whole device pixels, cut rather than rounded: 794 screen pixels at 96 per inch
    // are 2481.25 pixels at 300, so 2481.
    const int width = int(std::trunc(W / 25.4 * e.RenderResolution)), height = int(std::trunc(H / 25.4 * e.RenderResolution));
    TPagePicture picture(screenPpi());
    picture.setBoundingRect(QRect(0, 0, width, height));
    QPainter *screenCanvas = e.Canvas;
    // Declared before the painter and therefore run after it is gone, also on an exception.
    // Otherwise Canvas would go on pointing at a destroyed painter, and screen painting would take
    // itself for a section rendering.
    const auto restore = OnScopeExit([&e, screenCanvas] {
        e.SectionRendering = false;
        e.Canvas = screenCanvas;
        e.RenderSection = nullptr;
        g_collecting = false;
        g_patterns.clear();
    });
    {
        QPainter painter(&picture);
        e.Canvas = &painter;
        e.SectionRendering = true;
        e.RenderSection = Section;
        const TRect r = Section->GetRect();
        // The sides are sorted so that Left is below Right and, with Y upwards, Bottom is below
        // Top, whichever way the rectangle was stored.
        e.RenderLeft = std::min(r.Left, r.Right);
        e.RenderRight = std::max(r.Left, r.Right);
        e.RenderTop = std::max(r.Top, r.Bottom);
        e.RenderBottom = std::min(r.Top, r.Bottom);
        e.RenderScale = std::max(1, Section->GetScale());
        e.RenderLandscape = Section->GetLandScape();
        g_collecting = true;
        g_patterns.clear();
        CAD_RenderSection(Section);
        // Ends the recording before the picture is copied, because a QPainter may still hold back
        // output until then.
        painter.end();
    }
    Picture = picture;
    Picture.setBoundingRect(QRect(0, 0, width, height));
}

} // namespace kv
