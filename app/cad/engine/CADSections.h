#pragma once
// Sections on the drawing and section pictures: fitting a section's print rectangle to its paper
// and scale, the levels a section covers, and the rendering of one section into a recorded picture
// (page background, the drawing at the section's scale, the page frame and the pattern legend)
// that the printing and PDF output replay onto their device. The picture is a recorded page
// (TPagePicture) in device pixels of the section's resolution: there are no metafiles on this
// platform, and a page image at print resolution would be far too large.

#include "app/cad/engine/EngineState.h"
#include "domain/vocabulary/DomainEnums.h"

class QPainter;
class QObject;
class QPoint;

namespace kv {

class TBaseObject;
class TPagePicture;
class TFrameLayout;
class TGrid;
class TSection;
class TSectionList;
struct TFontValue;

// The printer and screen answers the section device is set up from.
class ICAD_PrinterInfoPort {
public:
    virtual ~ICAD_PrinterInfoPort() = default;
    // The horizontal resolution of the default printer in dots per inch; 0 when no printer is
    // installed.
    virtual int PrinterResolution() const = 0;
    virtual int ScreenPixelsPerInch() const = 0;
};
// The port in use (the caller keeps it alive); nullptr: the system's printers and screen.
void CAD_SetPrinterInfoPort(ICAD_PrinterInfoPort *Port);
ICAD_PrinterInfoPort &CAD_PrinterInfo();

// A rectangle in device pixels; Right and Bottom lie just outside it.
struct TCAD_PixelRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TCAD_PixelRect &) const = default;
};

// The page rectangles of the last section laid out; they stay set after a rendering (the section
// overlays show the legend area from them).
struct TCAD_SectionPage {
    TCAD_PixelRect Outline, Background, DrawingArea, LegendOutline, LegendBackground;
    // The legend's size and place in millimetres on the unturned paper.
    double LegendWidth = 0, LegendHeight = 0;
};
TCAD_SectionPage &CAD_SectionPage();

// The section-list events of the drawing-tool panel: both refit the section's print rectangle.
void CAD_SectionAdded(QObject *Sender, TSection *Section);
void CAD_SectionEdited(QObject *Sender, TSection *Section);
// Sets the print rectangle from the paper size and the scale: a new section (zero width) is
// centred on the drawing's extents, an existing one keeps its centre. Then collects its levels and
// asks for a full repaint. Raises EInvalidCast when Object is not a section.
void CAD_FitSectionRect(QObject *Sender, TBaseObject *Object);
// The section's level list becomes the levels of the rooms overlapping its rectangle; the user's
// marking, the candidates and the marked bounds are as they were afterwards.
void CAD_CollectSectionLevels(TSection *Section);
// A full repaint when the Drawing page is shown, the drawing-mode button is up and the Sections
// page shows.
void CAD_RepaintSections();
// The section list of the customer selected in the main tree; nullptr when none.
TSectionList *CAD_CurrentSectionList();
// The print rectangle shrunk by Distance on every side (negative: grown), as four ptClear corners
// (left-bottom, left-top, right-top, right-bottom).
void CAD_SectionFrame(const TSection *Section, TCAD_BasePtInfoTblRec &Out, double Distance);

// Renders the section into Picture (empty when it cannot be drawn). The screen state (canvas,
// section mode, current section) is restored whatever happens.
void CAD_MakeSectionPicture(TSection *Section, TPagePicture &Picture);
// Replays a section picture onto Painter with its top-left corner at At, one picture unit to one
// unit of Painter's coordinates.
void CAD_PlaySectionPicture(QPainter &Painter, const TPagePicture &Picture, const QPoint &At = {});
// The device resolution, pen unit and pen factor of the section.
void CAD_SetupSectionDevice(const TSection *Section);
// Millimetres in device pixels at the section's resolution.
int CAD_MmToDevice(double Millimetres);
// The paper of the section's report drawing in millimetres (at least 10 each way).
double CAD_SectionPaperWidth(const TSection *Section);
double CAD_SectionPaperHeight(const TSection *Section);
// The font at the device's size, turned by Angle degrees (counter-clockwise), on CAD_Canvas.
void CAD_SelectRotatedFont(const TFontValue &Font, int Angle);
// Measures (and with Draw writes, its top-left corner at X, Y) Text in Font turned by Angle.
void CAD_MeasureText(int X, int Y, const QString &Text, int &Height, int &Width, bool Draw, const TFontValue &Font,
                     int Angle);
// Lays out the page rectangles of the section (CAD_SectionPage) and the legend's columns, all in
// millimetres; Both is 1 when IDs and texts are both shown.
void CAD_LayoutSectionPage(TSection *Section, double &ColumnWidth, double &IDWidth, int &Both, double &TextWidth);
// Draws the frame of one of the eight styles into Rect on CAD_Canvas.
void CAD_PaintFrame(const TFrameLayout *Frame, const TCAD_PixelRect &Rect);
// The legend's header, swatches, IDs, texts and week-plan charts.
void CAD_PaintSectionLegend(TSection *Section);
// A week-plan chart of one cell per day from (X0, Y0): free days grey and crossed, work days split
// into an inventory (upper) and a floor (lower) half in the user's pictogram colours.
void CAD_PaintWeekPlanChart(QPainter &P, int X0, int Y0, const TWeekPlanWorkArray &Work);
// Draws the section onto CAD_Canvas in section mode (its page, drawing, frame and legend).
void CAD_RenderSection(TSection *Section);

// The pattern of a grid doubled to 32 x 32, made once per pattern while a section renders (one
// image per pattern, which the PDF output shares); outside a rendering made anew.
QImage CAD_SectionPattern(TGrid *Grid);

} // namespace kv
