// Room texts: their values for a level and the shown period, the line splitting and week
// pictograms, and the layout and painting on the back buffer (font size from the zoom and in
// section pictures, box and corners, rotation, frames and the not-xor anchor mark).
#include "app/cad/engine/tests/FloorFixture.h"

#include "app/cad/engine/CADDrawing.h"
#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADTexts.h"
#include "app/cad/engine/CADTextValues.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/drawings/Fonts.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelRecords.h"
#include "domain/planning/Instructions.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/quality/QualityProfiles.h"

#include <QPainter>

namespace kv::test {
namespace {

using TR = TCAD_TextRefType;
using DP = TCAD_DisplayPictogrammeType;

QString placeholders(const TCAD_DisplayPictogrammeArray &A)
{
    QStringList s;
    for (DP p : A)
        s << (p == DP::dpDelimiter1 ? "I" : p == DP::dpDelimiter2 ? "II" : "J");
    return s.join(' ');
}

class Texts : public TFloorFixture {
protected:
    void SetUp() override
    {
        TFloorFixture::SetUp();
        mappers.AddProxy(TPlan::StaticClassInfo(), &TPlanList::StaticClassInfo());
        mappers.AddProxy(TFloorRelation::StaticClassInfo(), &TFloorRelationList::StaticClassInfo());
        mappers.AddProxy(TSystemFont::StaticClassInfo());
        mappers.AddProxy(TLevelSum::StaticClassInfo(), &TLevelSumList::StaticClassInfo());
        r1 = addRoom("R1", {room(0, 0, 1600, 1200)});
        context.ActualLevel = r1;
    }
    QString text(TR Ref)
    {
        TCAD_TxtRec t;
        t.TextRef = Ref;
        return GetTextStr(t, context);
    }
    TLevel *r1 = nullptr;
    TCAD_TextContextRec context;
};

TEST_F(Texts, NamesFallBackAndCommentsFollowTheView)
{
    r1->SetShortName(QStringLiteral("Sh"));
    EXPECT_EQ(text(TR::trIndex), "R1");
    EXPECT_EQ(text(TR::trName), "Sh");
    r1->SetText(QStringLiteral("Office"));
    EXPECT_EQ(text(TR::trName), "Office");
    EXPECT_EQ(text(TR::trShortName), "Sh");
    r1->SetShortName(QString());
    EXPECT_EQ(text(TR::trShortName), "Office");

    r1->SetDrawingText(QStringLiteral("free"));
    r1->SetComment(QStringLiteral("comment"));
    r1->SetNote(QStringLiteral("note"));
    context.ShowComments = false;
    for (TR ref : {TR::trFreeTxt, TR::trFreeTxtPeriod2, TR::trComment, TR::trNote})
        EXPECT_EQ(text(ref), "") << int(ref);
    context.ShowComments = true;
    EXPECT_EQ(text(TR::trFreeTxt), "free");
    EXPECT_EQ(text(TR::trFreeTxtPeriod3), "free");
    EXPECT_EQ(text(TR::trComment), "comment");
    EXPECT_EQ(text(TR::trNote), "note");
}

TEST_F(Texts, ReservedValuesAreAlwaysEmpty)
{
    r1->SetText(QStringLiteral("Office"));
    context.ShowComments = context.ShowWeekPlanning = true;
    std::vector<int> empty;
    for (int v = 62; v <= 73; ++v) empty.push_back(v);
    for (int v = 167; v <= 180; ++v) empty.push_back(v);
    empty.push_back(187), empty.push_back(188);
    for (int v = 204; v <= 321; ++v) empty.push_back(v);
    for (int v : empty)
        EXPECT_EQ(text(TR(v)), "") << v;
}

TEST_F(Texts, TimesFollowTheShownPeriodAndTheTotalsAddTheTrimTime)
{
    using PT = TPeriodType;
    const TPlanType plan = r1->GetActivePlanType();
    const auto set = [&](PT Period, double Time, double Cost) {
        TTimeCostPT *sum = r1->GetSumList()->GetOrAddSum(TObjectType::otAllObjects, TWorkType::wtAllTypes, Period, plan);
        sum->SetTime(Time);
        sum->SetCost(Cost);
    };
    set(PT::ptPeriod1, 700, 7);
    set(PT::ptPeriod1Trim, 30, 3);
    set(PT::ptPeriod2, 1000, 10);
    set(PT::ptPeriod2Trim, 200, 2);
    set(PT::ptPeriodic1, 500, 5);
    const auto time = [](PT Period, double Value) {
        TDMTimeFormats *f = DMTimeFormats();
        return f ? f->FormatTime(2, Period, Value) : QString::number(Value, 'f', 2);
    };
    const auto cost = [](PT Period, double Value) {
        TDMTimeFormats *f = DMTimeFormats();
        return f ? f->FormatCost(2, Period, Value) : QString::number(Value, 'f', 2);
    };
    ASSERT_NE(time(PT::ptPeriod2, 1200), time(PT::ptPeriod2, 1000)) << "the formats tell the sums apart";
    for (PT shown : {PT::ptPeriod1, PT::ptPeriodic1}) {
        context.ShownPeriod = shown;
        EXPECT_EQ(text(TR::trAvgDailyTimeTotalPeriod2), time(PT::ptPeriod2, 1200));
        EXPECT_EQ(text(TR::trAvgDailyCostTotalPeriod2), cost(PT::ptPeriod2, 12));
        EXPECT_EQ(text(TR::trAvgDailyTimeTrimPeriod1), time(PT::ptPeriod1, 30));
        EXPECT_EQ(text(TR::trAvgDailyTimePeriodic1), time(PT::ptPeriodic1, 500));
    }
    context.ShownPeriod = PT::ptPeriod1;
    EXPECT_EQ(text(TR::trAvgDailyTimeBasisActualPeriod), time(PT::ptPeriod1, 700));
    EXPECT_EQ(text(TR::trAvgDailyTimeTrimActualPeriod), time(PT::ptPeriod1, 30));
    EXPECT_EQ(text(TR::trAvgDailyTimeTotalActualPeriod), time(PT::ptPeriod1, 730));
    EXPECT_EQ(text(TR::trAvgDailyCostTotalActivePeriod), cost(PT::ptPeriod1, 10));

    // In periodic 1 the programme values and the trim time are empty, the total its own time.
    context.ShownPeriod = PT::ptPeriodic1;
    for (TR ref : {TR::trProgramActualPeriodCode, TR::trProgramActualPeriodID, TR::trProgramActualPeriodName,
                   TR::trAltProgramActualPeriodID, TR::trAvgDailyTimeTrimActualPeriod, TR::trAvgDailyCostTrimActivePeriod})
        EXPECT_EQ(text(ref), "") << int(ref);
    EXPECT_EQ(text(TR::trAvgDailyTimeTotalActualPeriod), time(PT::ptPeriodic1, 500));
    EXPECT_EQ(text(TR::trAvgDailyCostTotalActivePeriod), cost(PT::ptPeriodic1, 5));
}

TEST_F(Texts, NoActualLevelGivesAnEmptyTextAndOneLogLinePerPaint)
{
    context.ActualLevel = nullptr;
    context.Lines = {QStringLiteral("kept")};
    static int warnings;
    warnings = 0;
    const QtMessageHandler old = qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext &, const QString &Msg) {
        if (Type == QtWarningMsg && Msg.contains("ActualLevel not assigned (GetTextStr)."))
            ++warnings;
    });
    CAD_NextTextPaint();
    EXPECT_EQ(text(TR::trIndex), "");
    EXPECT_EQ(text(TR::trName), "");
    EXPECT_EQ(warnings, 1);
    CAD_NextTextPaint();
    EXPECT_EQ(text(TR::trIndex), "");
    qInstallMessageHandler(old);
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(context.Lines, QStringList{QStringLiteral("kept")});
}

TEST_F(Texts, InstructionsAreListedByTheirIDs)
{
    mappers.AddProxy(TInstructionInfo::StaticClassInfo(), &TInstructionInfoList::StaticClassInfo());
    mappers.AddProxy(TInstruction::StaticClassInfo());
    EXPECT_EQ(text(TR::trInstructionList), "");
    std::vector<TOwned<TInstruction>> instructions;
    for (const char *id : {"A", "B", "C"}) {
        instructions.push_back(MakeOwned<TInstruction>(nullptr, int(instructions.size()) + 300));
        instructions.back()->SetUserIDEx(QString::fromLatin1(id));
        static_cast<TInstructionInfo *>(r1->GetInstructionInfoList()->Add())->SetInstruction(instructions.back().get());
    }
    EXPECT_EQ(text(TR::trInstructionList), "A, B, C");
}

TEST_F(Texts, VolumesAreInTheCubeOfTheShownLengthWithTwoDecimals)
{
    const struct { TEnterAs Unit; const char *Text; } cases[] = {
        {TEnterAs::eaM2, "2.50 m\u00b3"},
        {TEnterAs::eaSqFt, "88.29 ft\u00b3"},
        {TEnterAs::eaSqYd, "3.27 yd\u00b3"},
        {TEnterAs::eaSqIn, "152559.36 in\u00b3"},
        {TEnterAs::eaHours, "2.50 m\u00b3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CAD_VolumeText(2.5, c.Unit), QString::fromUtf8(c.Text)) << int(c.Unit);
}

TEST_F(Texts, TheHygieneLevelComesFromTheRoomsHygienicRoomType)
{
    EXPECT_EQ(text(TR::trHygieneLevel), "");
    auto type = MakeOwned<THygienicRoomType>(nullptr, 77);
    type->SetHygienicLevel(3);
    r1->SetHygienicRoomType(type.get());
    EXPECT_EQ(text(TR::trHygieneLevel), "3");
    type->SetHygienicLevel(0);
    EXPECT_EQ(text(TR::trHygieneLevel), "");
    r1->SetHygienicRoomType(nullptr);
}

TEST_F(Texts, LinesSplitAtCrLfAndTurnedLfCr)
{
    const struct { QString In; QStringList Lines; } cases[] = {
        {"x\n\ry", {"x", "y"}},
        {"x\r\n\r\ny", {"x", "", "y"}},
        {"", {""}},
        {"a\r\nb\r\n", {"a", "b", ""}},
    };
    for (const auto &c : cases) {
        CAD_SplitTextLines(c.In, context);
        EXPECT_EQ(context.Lines, c.Lines) << c.In.toStdString();
    }
    r1->SetDrawingText(QStringLiteral("x\r\ny"));
    context.ShowComments = true;
    EXPECT_EQ(text(TR::trFreeTxt), "xy");
    EXPECT_EQ(context.Lines, (QStringList{"x", "y"}));
}

TEST_F(Texts, WeekPictogramsHaveDelimitersBetweenWeeksAndNoneAtTheEnd)
{
    using W = TWeekPlanWorkType;
    TWeekPlanWorkArray work;
    for (int week = 0; week < 2; ++week)
        for (int d = 0; d < 7; ++d)
            work.push_back(d < 5 ? W::wpLtInvLtFlo : W::wpNoWorkDay);
    EXPECT_EQ(placeholders(CAD_WeekPictograms(work, true, false)), "J J J J J II J J J J J");
    EXPECT_EQ(placeholders(CAD_WeekPictograms(work, true, true)), "J J J J J I J J II J J J J J I J J");
    EXPECT_TRUE(CAD_WeekPictograms({}, true, true).empty());
}

TEST_F(Texts, ALevelOutsideTheLegendKeepsOnlyWhatItsSettingShows)
{
    TGridManager grids;
    grids.SetNonSpecificTextInfo(std::uint8_t(TSpecificRoomTextShow::srtsID));
    context.GridManager = &grids;
    context.LevelPassesFilter = false;
    r1->SetText(QStringLiteral("Office"));
    EXPECT_EQ(text(TR::trIndex), "R1");
    EXPECT_EQ(text(TR::trName), "");
    context.TrimRounds = 0x6;
    context.BasisRoundShown = true;
    text(TR::trTrimRounds);
    EXPECT_EQ(context.TrimRounds, 0);
    EXPECT_FALSE(context.BasisRoundShown);
}

// ---- layout and painting ----------------------------------------------------------------------

class TextPaint : public Texts {
protected:
    void SetUp() override
    {
        Texts::SetUp();
        image = QImage(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        painter = std::make_unique<QPainter>(&image);
        CAD_Engine().Canvas = painter.get();
        CAD_Engine().UnitsPerPixel = 2;
        CAD_Engine().ViewRect = {0, 0, 800, 600};
        CAD_Engine().BitmapRect = {0, 0, 800, 600};
        CAD_Engine().Bitmap = QImage(image.size(), QImage::Format_RGB32);
        object.Texts.Anchor.Pt = {100, 500};
        context.DrawingObject = &object;
    }
    void TearDown() override
    {
        CAD_Engine().Canvas = nullptr;
        painter.reset();
        CAD_Engine().SectionRendering = false;
        Texts::TearDown();
    }
    static TCAD_TxtRec txt(double Size)
    {
        TCAD_TxtRec t;
        t.FontName = QStringLiteral("Arial");
        t.FontSize = Size;
        t.TextRef = TR::trFreeTxt;
        return t;
    }
    QImage image;
    std::unique_ptr<QPainter> painter;
    TCAD_CADObjectRec object;
};

TEST_F(TextPaint, TheFontFollowsTheZoomAndTheSectionTransform)
{
    const TCAD_TxtRec t = txt(10);
    EXPECT_TRUE(CAD_SetTextFont(t, {}, true));
    EXPECT_EQ(CAD_CurrentTextFont().PixelSize, 20);
    EXPECT_EQ(CAD_CurrentTextFont().Height, -27 * image.logicalDpiY() / 96);
    CAD_Engine().UnitsPerPixel = 20;
    EXPECT_FALSE(CAD_SetTextFont(t, {}, true));
    EXPECT_EQ(CAD_CurrentTextFont().PixelSize, 2);

    // Scale 1:100 at 300 dpi: 0.8467 cm a pixel as the drawing itself, so p = 47; threshold 3.
    EngineState &e = CAD_Engine();
    e.SectionRendering = true;
    e.RenderScale = 100;
    e.RenderResolution = 300;
    EXPECT_TRUE(CAD_SetTextFont(t, {}, true));
    EXPECT_EQ(CAD_CurrentTextFont().PixelSize, 47);
    double h = 0, w = 0;
    CAD_TextWorldSize(QStringLiteral("Ab"), h, w);
    EXPECT_NEAR(h, QFontMetricsF(CAD_CurrentTextFont().Font, &image).height() * 100 * 2.54 / 300, 1e-9);
    EXPECT_TRUE(CAD_SetTextFont(txt(0.6), {}, true));
    EXPECT_EQ(CAD_CurrentTextFont().PixelSize, 3);
    EXPECT_FALSE(CAD_SetTextFont(txt(0.5), {}, true));
}

TEST_F(TextPaint, RotationTurnsTheFontAndTheCornersAboutTheAnchor)
{
    TCAD_StretchRotateRec turned;
    turned.Rotation = 30;
    const TCAD_TxtRec t = txt(10);
    CAD_SetTextFont(t, turned, false);
    EXPECT_EQ(CAD_CurrentTextFont().Escapement, 0);
    CAD_SetTextFont(t, turned, true);
    EXPECT_EQ(CAD_CurrentTextFont().Escapement, 300);
    CAD_Engine().SectionRendering = true;
    CAD_Engine().RenderLandscape = true;
    CAD_Engine().RenderResolution = 300;
    CAD_SetTextFont(t, turned, true);
    EXPECT_EQ(CAD_CurrentTextFont().Escapement, 1200);
    CAD_Engine().SectionRendering = false;
    CAD_Engine().RenderLandscape = false;

    object.StretchRotate.Rotation = 30;
    TCAD_TxtRec r = t;
    r.Pos.Pt = {40, 0};
    CAD_SetTextFont(r, object.StretchRotate, false);
    CAD_LayoutText(r, true, context);
    // The first corner (140, 500) lies 40 right of the anchor; turned by 30 degrees.
    const QPoint expected = CAD_WorldToScreen({100 + 40 * std::cos(M_PI / 6), 500 + 40 * std::sin(M_PI / 6)});
    EXPECT_EQ(CAD_TransformTextPoint(r, {140, 500}, context), expected);
}

TEST_F(TextPaint, TwoLinesGiveABoxOfTheWiderLineWithAMarginAndTwoLineHeights)
{
    r1->SetDrawingText(QStringLiteral("Ab\r\nAbcdefgh"));
    context.ShowComments = true;
    TCAD_TxtRec t = txt(10);
    t.Pos.Pt = {20, 10};
    ASSERT_TRUE(CAD_SetTextFont(t, {}, false));
    double h0 = 0, w0 = 0, h1 = 0, w1 = 0;
    CAD_TextWorldSize(QStringLiteral("Ab"), h0, w0);
    CAD_TextWorldSize(QStringLiteral("Abcdefgh"), h1, w1);
    CAD_LayoutText(t, true, context);
    const double x0 = 120, y0 = 490, H = std::max(h0, h1), W = std::max(w0, w1);
    ASSERT_EQ(t.Display.Outline.Count, 4);
    EXPECT_EQ(t.Display.Outline.Points[0].Pt, (TCAD_XYRec{x0, y0}));
    EXPECT_EQ(t.Display.Outline.Points[2].Pt, (TCAD_XYRec{x0 + W + 0.2 * H, y0 - 2 * H}));
    EXPECT_EQ(t.Display.DisplayPos, (TCAD_XYRec{x0 + 0.1 * H, y0}));
    EXPECT_DOUBLE_EQ(t.Display.LineHeight, H);

    // Not shown: one corner at the top-left point, position (0, 0).
    CAD_Engine().UnitsPerPixel = 20;
    ASSERT_FALSE(CAD_SetTextFont(t, {}, false));
    CAD_LayoutText(t, false, context);
    EXPECT_EQ(t.Display.Outline.Count, 1);
    EXPECT_EQ(t.Display.Outline.Points[0].Pt, (TCAD_XYRec{x0, y0}));
    EXPECT_EQ(t.Display.DisplayPos, (TCAD_XYRec{0, 0}));
}

TEST_F(TextPaint, AClearUnframedBoxPaintsNothingButKeepsItsCorners)
{
    r1->SetDrawingText(QStringLiteral("Ab"));
    context.ShowComments = true;
    TCAD_TxtRec t = txt(10);
    t.Frame.BrushStyle = TBrushStyle::bsClear;
    t.Frame.FrameStyle = TCAD_FrameStyle::fsNoFrame;
    ASSERT_TRUE(CAD_SetTextFont(t, {}, false));
    CAD_SetTextFrameBrush(t);
    const QImage before = image.copy();
    CAD_LayoutText(t, true, context);
    EXPECT_EQ(t.Display.Outline.Count, 4);
    painter->end();
    EXPECT_EQ(image, before);

    // A solid red background with a blue frame fills the box.
    painter->begin(&image);
    t.Frame.BrushStyle = TBrushStyle::bsSolid;
    t.Frame.BrushColor = 0x0000FF;
    t.Frame.FrameStyle = TCAD_FrameStyle::fsSolidFrame;
    t.Frame.FrameColor = 0xFF0000;
    t.Frame.FrameWidth = 1;
    CAD_SetTextFrameBrush(t);
    CAD_LayoutText(t, true, context);
    painter->end();
    const QPoint c0 = CAD_WorldToScreen(t.Display.Outline.Points[0].Pt);
    const QPoint c2 = CAD_WorldToScreen(t.Display.Outline.Points[2].Pt);
    EXPECT_EQ(image.pixel(c0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel((c0 + c2) / 2), qRgb(255, 0, 0));
}

TEST_F(TextPaint, WeekPictogramsAndTheNoWorkBoxTakeTheirColours)
{
    TCAD_TxtRec t = txt(20);
    t.TextRef = TR::trWeekplanning;
    t.Display.Pictograms = {DP::dpNoWorkDay, DP::dpThInvLtFlo};
    t.Display.LineHeight = 60;
    t.Display.Outline = PointTable({{120, 480}}, TCAD_PointType::ptClear);
    CAD_SetTextFont(t, {}, false);
    CAD_PaintWeekPictograms(t, context);
    painter->end();
    double hJ = 0, wJ = 0;
    painter->begin(&image);
    CAD_SetTextFont(t, {}, false);
    CAD_TextWorldSize(QStringLiteral("J"), hJ, wJ);
    painter->end();
    const auto at = [&](double X, double Y) { return image.pixel(CAD_WorldToScreen({X, Y})); };
    const double left = 120 + 6;
    // No-work day: $DDDDDD inside, a $666666 dash at half its height.
    EXPECT_EQ(at(left + 0.15 * wJ, 480 - 9 - 10), qRgb(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(at(left + 0.5 * wJ, 480 - 9 - 21), qRgb(0x66, 0x66, 0x66));
    // Thorough inventory (upper, ThoInv $008000) over light floor (lower, LtFlo $00FFFF).
    EXPECT_EQ(at(left + 1.5 * wJ, 480 - 9 - 10), qRgb(0, 0x80, 0));
    EXPECT_EQ(at(left + 1.5 * wJ, 480 - 9 - 21 - 10), qRgb(0xFF, 0xFF, 0));
}

TEST_F(TextPaint, TheAnchorMarkPaintedTwiceLeavesTheImageAsItWas)
{
    TCADSettings *cad = CAD_DrawingSettings();
    ASSERT_NE(cad, nullptr);
    cad->SetGuidelinesShow(true);
    cad->SetGuidelinesColor(0x00FF00);
    cad->SetGuidelinesDistance(100);
    CAD_Engine().CmInch = std::make_unique<TCmInch>([] { return 0; });
    painter.reset();
    CAD_Engine().Canvas = nullptr;
    TCAD_CADObjectRec o = room(0, 0, 1600, 1200);
    o.Texts.Anchor.Pt = {200, 400};
    // A shown text with an empty value: no box, no lines, only the mark.
    TCAD_TxtRec t = txt(10);
    t.TextRef = TR::trWallPercentage;
    o.Texts.Texts.push_back(t);
    o.Texts.Count = 1;
    r1->GetDrawing()->Objects[0] = o;
    image.fill(Qt::gray);
    const QImage before = image.copy();
    const auto paintOnce = [&] {
        QPainter p(&image);
        CAD_Engine().Canvas = &p;
        CAD_DrawObjectTexts(r1, 0);
        CAD_Engine().Canvas = nullptr;
    };
    paintOnce();
    EXPECT_NE(image, before);
    const QPoint a = CAD_WorldToScreen({200, 400});
    EXPECT_NE(image.pixel(a + QPoint(2, 2)), before.pixel(a + QPoint(2, 2)));
    paintOnce();
    EXPECT_EQ(image, before);
}

TEST_F(Texts, AddedTextsTakeTheSystemFontAndTheMargins)
{
    auto font = MakeOwned<TSystemFont>(nullptr, 3);
    TFontValue v;
    v.Name = QStringLiteral("Tahoma");
    v.Size = 12;
    v.Color = 0x123456;
    font->SetFont(v);
    font->SetFontBackgroundOn(true);
    font->SetFontBackgroundColor(0x00FFFF);
    font->SetFrameSize(0);
    TCAD_CADObjectRec o;
    CAD_AddObjectText(o, TR::trName, 3, 5, font.get());
    font->SetFontBackgroundOn(false);
    font->SetFrameSize(2);
    CAD_AddObjectText(o, TR::trAreaNetto, 0, 0, font.get());
    ASSERT_EQ(o.Texts.Count, 2);
    const TCAD_TxtRec &a = o.Texts.Texts[0], &b = o.Texts.Texts[1];
    EXPECT_EQ(a.Pos.PointType, TCAD_PointType::ptText);
    EXPECT_EQ(a.Pos.Pt, (TCAD_XYRec{12, 20}));
    EXPECT_EQ(a.TextRef, TR::trName);
    EXPECT_EQ(a.FontName, "Tahoma");
    EXPECT_EQ(a.FontSize, 12);
    EXPECT_EQ(a.Color, 0x123456);
    EXPECT_EQ(a.Frame.BrushStyle, TBrushStyle::bsSolid);
    EXPECT_EQ(a.Frame.FrameStyle, TCAD_FrameStyle::fsNoFrame);
    EXPECT_EQ(b.Frame.BrushStyle, TBrushStyle::bsClear);
    EXPECT_EQ(b.Frame.FrameStyle, TCAD_FrameStyle::fsSolidFrame);
    EXPECT_EQ(b.Frame.FrameWidth, 2);
}

} // namespace
} // namespace kv::test
