/*
 * Turns the reference number stored in a room text into the string drawn for its level. GetTextStr
 * runs value() for the general references, lets floorValue() override it for the floor and method
 * ones, applies the legend's selection and leaves the split lines in the context. Reference 141
 * may also fill the text's pictograms and 166 the context's trim-round state, which the painters
 * read afterwards. Many numbers lie in regular blocks and are decoded by division and remainder,
 * so their order matters. A missing object on the way to a value gives an empty text or a zero.
 */
#include "app/cad/engine/CADTextValues.h"

#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/EngineState.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/TrimInfos.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"

#include <QDebug>

namespace kv {

namespace {

using PT = TPeriodType;
using DP = TCAD_DisplayPictogrammeType;

// The paint serial starts one ahead of the logged one, so a missing level is reported even before
// CAD_NextTextPaint has run.
std::uint32_t g_paintSerial = 1, g_loggedSerial = 0;

QString idOf(TBaseObject *Object) { return Object ? Object->GetUserID() : QString(); }
QString nameOf(TBaseObject *Object) { return Object ? Object->GetText() : QString(); }

bool isBasePeriod(PT Period) { return Period == PT::ptPeriod1 || Period == PT::ptPeriod2 || Period == PT::ptPeriod3; }
// A trim period directly follows its base period: values 1, 3 and 5 are the bases, 2, 4 and 6
// their trims. Call it for base periods only. baseIndex() relies on the same spacing: value 3
// gives (3 - 1) / 2 = 1.
PT trimOf(PT Period) { return PT(int(Period) + 1); }
// 0, 1, 2 for periods 1, 2, 3; -1 for the others.
int baseIndex(PT Period) { return isBasePeriod(Period) ? (int(Period) - 1) / 2 : -1; }

// An Index outside 0 to 2, such as the -1 of a period without a base index, gives null, which
// codePart() turns into an empty text.
TPgmCode *levelCode(TLevel &Level, int Index)
{
    TProgramInfo *info = Level.GetProgramInfo();
    if (!info)
        return nullptr;
    return Index == 0 ? info->GetP1() : Index == 1 ? info->GetP2() : Index == 2 ? info->GetP3() : nullptr;
}

// Reads the programme info of the active plan, while levelCode() reads the one held by the level
// itself.
TProgramInfo *planProgramInfo(TLevel &Level)
{
    TPlan *plan = Level.GetActivePlan();
    return plan ? plan->GetProgramInfo() : nullptr;
}

QString planPgm(TLevel &Level, int Index, bool Alternative)
{
    TProgramInfo *info = planProgramInfo(Level);
    if (!info)
        return {};
    switch (Index) {
    case 0: return Alternative ? info->GetAltPgmP1() : info->GetPgmP1();
    case 1: return Alternative ? info->GetAltPgmP2() : info->GetPgmP2();
    case 2: return Alternative ? info->GetAltPgmP3() : info->GetPgmP3();
    default: return {};
    }
}

// ID (Part 0), name (Part 1) of the programme of period Index; the kind names its list entry.
QString programValue(TLevel &Level, int Index, bool Alternative, bool WithName)
{
    const QString id = planPgm(Level, Index, Alternative);
    // Index -1 leaves here, because the kind computed from it below would wrap in the unsigned
    // byte.
    if (!WithName || Index < 0)
        return id;
    // Kinds alternate between normal and alternative programmes: index 1 gives 2 and 3, index 2
    // gives 4 and 5. An empty id gets an empty suffix, so the whole text stays empty.
    return id + CAD_ProgramCodeSuffix(id, std::uint8_t(2 * Index + (Alternative ? 1 : 0)));
}

QString codePart(TPgmCode *Code, int Which)
{
    if (!Code)
        return {};
    switch (Which) {
    case 0: return Code->GetDaysStr();
    case 1: return Code->GetThoFloStr();
    case 2: return Code->GetThoInvStr();
    default: return Code->GetStr();
    }
}

double sumOf(TLevel &Level, PT Period, bool Cost)
{
    TLevelSumList *sums = Level.GetSumList();
    if (!sums)
        return 0;
    // The sums are those of the level's active plan type, so the same reference shows another
    // number once that type changes.
    const TPlanType plan = Level.GetActivePlanType();
    return Cost ? sums->GetCost(TObjectType::otAllObjects, TWorkType::wtAllTypes, Period, plan)
                : sums->GetTime(TObjectType::otAllObjects, TWorkType::wtAllTypes, Period, plan);
}

QString formatSum(PT FormatFor, double Value, bool Cost)
{
    TDMTimeFormats *f = DMTimeFormats();
    if (!f)
        return QString::number(Value, 'f', 2);
    return Cost ? f->FormatCost(2, FormatFor, Value) : f->FormatTime(2, FormatFor, Value);
}

// The basis, trim or total (Which 0, 1, 2) time or cost of a base period.
QString periodSum(TLevel &Level, PT Period, int Which, bool Cost)
{
    double v = 0;
    if (Which == 0 || Which == 2)
        v += sumOf(Level, Period, Cost);
    if (Which == 1 || Which == 2)
        v += sumOf(Level, trimOf(Period), Cost);
    // Which 2 has run both branches, so basis and trim are added before the one formatting step.
    // The base period selects the format even when the trim alone is shown.
    return formatSum(Period, v, Cost);
}

QString actualSum(TLevel &Level, PT Shown, int Which, bool Cost)
{
    if (isBasePeriod(Shown))
        return periodSum(Level, Shown, Which, Cost);
    // Periods other than the three base ones have no separate trim value, so that text is empty;
    // basis and total then show the same sum.
    if (Which == 1)
        return {};
    return formatSum(Shown, sumOf(Level, Shown, Cost), Cost);
}

// Values 108-119 and 144-146 (times), shifted by 39 for the costs.
QString sumValue(TLevel &Level, PT Shown, int Value, bool Cost)
{
    if (Value >= 108 && Value <= 110)
        return actualSum(Level, Shown, Value - 108, Cost);
    // Three fixed periods with three values each: 115 gives 4 / 3 = 1 and 4 % 3 = 1, the trim of
    // period 2, whatever period is shown.
    if (Value >= 111 && Value <= 119) {
        static constexpr PT periods[] = {PT::ptPeriod1, PT::ptPeriod2, PT::ptPeriod3};
        return periodSum(Level, periods[(Value - 111) / 3], (Value - 111) % 3, Cost);
    }
    // What is left must be 144 to 146, because it indexes the array directly; value() checks the
    // range before it calls.
    static constexpr PT others[] = {PT::ptPeriodic1, PT::ptPeriodic2, PT::ptSpring};
    const PT p = others[Value - 144];
    return formatSum(p, sumOf(Level, p, Cost), Cost);
}

QString formattedArea(double Value)
{
    TDMTimeFormats *f = DMTimeFormats();
    return f ? f->FormatArea(Value) + QLatin1Char(' ') + f->GetAreaUnitText() : QString::number(Value, 'f', 2);
}

QString formattedLength(double Value)
{
    TDMTimeFormats *f = DMTimeFormats();
    return f ? f->FormatLength(Value) + QLatin1Char(' ') + f->GetLengthUnitText() : QString::number(Value, 'f', 2);
}

} // namespace

QString CAD_VolumeText(double CubicMetres, TEnterAs AreaUnit)
{
    QString unit;
    switch (AreaUnit) {
    case TEnterAs::eaSqIn: unit = QStringLiteral("in\u00b3"); break;
    case TEnterAs::eaSqFt: unit = QStringLiteral("ft\u00b3"); break;
    case TEnterAs::eaSqYd: unit = QStringLiteral("yd\u00b3"); break;
    // Other units fall back to cubic metres. AreaUnit is changed too, so that the conversion below
    // and the printed unit agree.
    default: unit = QStringLiteral("m\u00b3"); AreaUnit = TEnterAs::eaM2; break;
    }
    return QString::number(TDMTimeFormats::VolumeToUnit(AreaUnit, CubicMetres), 'f', 2) + QLatin1Char(' ') + unit;
}

namespace {

// The cube of the shown length unit (the one of the shown area unit), two decimals, its text.
QString formattedVolume(double CubicMetres)
{
    TDMTimeFormats *f = DMTimeFormats();
    return CAD_VolumeText(CubicMetres, f ? f->AreaEditAs.GetEnterAs() : TEnterAs::eaM2);
}

TFreqProfile *freqOf(TServiceInfo *Info, int Pair)
{
    if (!Info)
        return nullptr;
    switch (Pair) {
    case 0: return Info->GetFloorFreq();
    case 1: return Info->GetInventoryFreq();
    case 2: return Info->GetWallFreq();
    case 3: return Info->GetCeilingFreq();
    case 4: return Info->GetSupplTimeFreq();
    case 5: return Info->GetWindowFreq();
    default: return Info->GetOutDoorFreq();
    }
}

QString joinedInstructions(TLevel &Level)
{
    TInstructionInfoList *list = Level.GetInstructionInfoList();
    QStringList ids;
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (TInstructionInfo *info = list->GetItems(i))
            ids << idOf(info->GetInstruction());
    return ids.join(QStringLiteral(", "));
}

QString jobPlanIDs(TLevel &Level, PT Shown)
{
    TLevelWorkPlanList *plans = Level.GetWorkPlanList();
    QStringList ids;
    // The cast drops entries that are not work plans, and of the rest the shown period's count.
    // Two matches give two ids joined by a comma, none gives an empty text.
    for (int i = 0; plans && i < plans->GetCount(); ++i)
        if (auto *plan = dynamic_cast<TWorkPlan *>(plans->GetItems(i)); plan && plan->GetPeriodType() == Shown)
            ids << plan->GetUserID();
    return ids.join(QStringLiteral(", "));
}

// The lookup needs the customer's active plan type, so a level without a customer has no main
// plan. The cast passes a null result on as null.
TWorkPlan *mainPlan(TLevel &Level, PT Shown)
{
    TCustomer *customer = TLevel::CustomerOf(Level.GetCustomer());
    if (!customer)
        return nullptr;
    TPeriodTypes periods;
    periods.Include(Shown);
    return dynamic_cast<TWorkPlan *>(Level.MainlyUsedWorkplan(periods, customer->GetActivePlanType()));
}

// The method slots of the floor table, by shown period (values 14-25) or by block (26-61).
TModelFloorType actualSlot(int Kind, PT Shown)
{
    using M = TModelFloorType;
    // Kinds: 0 Norm1, 1 Norm2, 2 Thor1, 3 Thor2, 4 Trim1, 5 Trim2.
    const int base = baseIndex(Shown);
    // Each base period owns six consecutive slots: period 2 with Kind 3 lands 6 * 1 + 3 = 9 slots
    // after mftNormalMet1P1. The enum has to keep this order.
    if (base >= 0)
        return M(int(M::mftNormalMet1P1) + 6 * base + Kind);
    // The remaining periods have two methods at most, so kinds 2 to 5 give no slot.
    if (Kind > 1)
        return M::mftNo;
    switch (Shown) {
    case PT::ptPeriodic1: return Kind == 0 ? M::mftPeriodic1Met1 : M::mftPeriodic1Met2;
    case PT::ptPeriodic2: return Kind == 0 ? M::mftPeriodic2Met1 : M::mftPeriodic2Met2;
    case PT::ptSpring: return Kind == 0 ? M::mftSpringMet1 : M::mftSpringMet2;
    default: return M::mftNo;
    }
}

bool floorValue(TLevel &Level, int Value, PT Shown, QString &Out)
{
    // False tells GetTextStr to keep what value() returned. With a floor relation present the
    // result is true even if the text is empty.
    if (Value != 8 && Value != 9 && (Value < 14 || Value > 61))
        return false;
    TFloorRelation *floor = Level.GetFloorRelation();
    if (!floor)
        return false;
    if (Value == 8) {
        Out = floor->GetUserID();
        return true;
    }
    if (Value == 9) {
        Out = nameOf(floor->GetRelation());
        return true;
    }
    TModelFloorType slot = TModelFloorType::mftNo;
    const bool name = (Value % 2) == 1;
    if (Value <= 25)
        slot = actualSlot((Value - 14) / 2, Shown);
    else {
        // Twelve references per period, two per kind: 45 gives 19, so block 1 and kind 7 / 2 = 3,
        // Thor2 of period 2. Being odd, it asks for the name; 44 is the id of the same method.
        const int block = (Value - 26) / 12, kind = ((Value - 26) % 12) / 2;
        slot = TModelFloorType(int(TModelFloorType::mftNormalMet1P1) + 6 * block + kind);
    }
    TMethod *method = slot == TModelFloorType::mftNo ? nullptr : floor->GetTheMethod(slot);
    Out = name ? nameOf(method) : idOf(method);
    return true;
}

bool grid(TCAD_TextContextRec &C) { return C.GridManager != nullptr; }

bool levelMatchesLegend(TCAD_TextContextRec &C)
{
    return !C.GridManager || !C.GridManager->ShowOnlyWPInfoOnSpecific || C.GridManager->LevelInFilter(C.ActualLevel);
}

// Leaves its answer in the context: BasisRoundShown and one bit per round in TrimRounds. Both are
// reset first, since the texts of an object share the context and would otherwise inherit an
// earlier result.
void trimRoundState(TCAD_TextContextRec &C)
{
    C.BasisRoundShown = false;
    C.TrimRounds = 0;
    TLevel &level = *C.ActualLevel;
    const bool matches = levelMatchesLegend(C);
    // A work-plan filter in the legend decides alone; the level's plans are then not looked at.
    if (C.GridManager && C.GridManager->HasFilterFor(TSpecificListType::sltWorkPlan)) {
        C.BasisRoundShown = C.GridManager->LevelMatchesGrid(&level, true, 0);
        for (int r = 1; r <= 8; ++r)
            if (C.GridManager->LevelMatchesGrid(&level, false, std::uint8_t(r)))
                C.TrimRounds |= std::uint16_t(1u << r);
        return;
    }
    TCustomer *customer = TLevel::CustomerOf(level.GetCustomer());
    TLevelWorkPlanList *plans = level.GetWorkPlanList();
    if (!customer || !matches || !plans)
        return;
    // The results of several plans add up: rounds 1 and 3 from two plans give 2 + 8 = 10. Bit 0
    // stays free, and round 8 sets bit 8, which a byte could not hold.
    for (int i = 0; i < plans->GetCount(); ++i) {
        auto *plan = dynamic_cast<TWorkPlan *>(plans->GetItems(i));
        if (!plan || plan->GetPeriodType() != C.ShownPeriod)
            continue;
        if (bool(customer->GetBasisRoundGraphicsShownInfo()))
            C.BasisRoundShown = C.BasisRoundShown || plan->AssignedBasisWork(level);
        if (int(customer->GetTrimRoundGraphicsShownInfo()) != 0) {
            const TTrimRoundTypes rounds = plan->AssignedTrimRounds2(level);
            for (int r = 1; r <= 8; ++r)
                if (rounds.Contains(TTrimRoundType(r)))
                    C.TrimRounds |= std::uint16_t(1u << r);
        }
    }
}

QString weekPlanning(TCAD_TxtRec &Text, TCAD_TextContextRec &C)
{
    if (!C.ShowWeekPlanning || C.WeekPlanningMode == TDisplayModes::dmNothing)
        return {};
    if (C.WeekPlanningMode == TDisplayModes::dmPictogram) {
        CAD_BuildWeekPictograms(Text, C);
        QString s;
        for (DP p : Text.Display.Pictograms)
            s += p == DP::dpDelimiter1 ? QStringLiteral("I") : p == DP::dpDelimiter2 ? QStringLiteral("II") : QStringLiteral("J");
        return s;
    }
    TPlan *plan = C.ActualLevel->GetActivePlan();
    return plan ? plan->WeekPlanningAsText(C.ShownPeriod, C.WeekPlanningMode, C.ThoroughTxt, false, false, QString()) : QString();
}

bool hasUngroupedTexts(TLevel &Level)
{
    TCAD_CADObjectsRec *drawing = Level.HasDrawing() ? Level.GetDrawing() : nullptr;
    if (!drawing)
        return false;
    for (const TCAD_CADObjectRec &o : drawing->Objects)
        if (o.Texts.Flag == 0)
            return true;
    return false;
}

// The legend's NonSpecificTextInfo keeps Value for a level outside its selection.
bool keptByLegend(int Value, std::uint8_t Setting, TLevel &Level)
{
    // The identification, 185, counts as an id and stays visible under the same settings as 0 and
    // 1.
    const bool id = Value == 0 || Value == 1 || Value == 185;
    const bool name = Value == 2 || Value == 3;
    const auto freeTxt = [&] { return Value == 120 && hasUngroupedTexts(Level); };
    switch (TSpecificRoomTextShow(Setting)) {
    case TSpecificRoomTextShow::srtsStandard:
        return id || name || (Value >= 120 && Value <= 123) || Value == 125 || Value == 142;
    // Week planning, 141, is dropped under every setting, this one included.
    case TSpecificRoomTextShow::srtsAll: return Value != 141;
    case TSpecificRoomTextShow::srtsIDAndName: return id || name || freeTxt();
    case TSpecificRoomTextShow::srtsID: return id || freeTxt();
    case TSpecificRoomTextShow::srtsName: return name || freeTxt();
    default: return freeTxt();
    }
}

QString value(TCAD_TxtRec &Text, TCAD_TextContextRec &C)
{
    TLevel &l = *C.ActualLevel;
    const PT shown = C.ShownPeriod;
    const int v = int(Text.TextRef);
    // This is -1 for a period without a base index; the references to the shown period's codes and
    // programmes then give an empty text.
    const int base = baseIndex(shown);
    switch (v) {
    case 0: return l.GetUserID();
    case 1: return l.GetUserNumber();
    // Each name reference falls back to another name, so a level with only one of them is labelled
    // under both.
    case 2: { const QString s = l.GetText(); return s.isEmpty() ? l.GetShortNameDisplayed() : s; }
    case 3: { const QString s = l.GetShortNameDisplayed(); return s.isEmpty() ? l.GetTextDisplayed() : s; }
    case 4: return formattedArea(l.GetAreaBrutto());
    case 5: return formattedArea(l.GetAreaNetto());
    case 6: return formattedArea(l.GetAreaTotalNetto());
    case 7: return formattedLength(l.GetCircumference());
    case 186: return formattedLength(l.GetHeight());
    case 189: return formattedVolume(l.GetVolume());
    case 190: return formattedArea(l.GetWallSpace());
    case 10: case 11: {
        TServiceInfo *s = l.GetServiceInfo();
        TBaseObject *p = s ? s->GetServiceProfile() : nullptr;
        return v == 10 ? idOf(p) : nameOf(p);
    }
    case 12: case 13: {
        TServiceInfo *s = l.GetServiceInfo();
        TBaseObject *p = s ? s->GetQualityProfile() : nullptr;
        return v == 12 ? idOf(p) : nameOf(p);
    }
    case 74: return base >= 0 ? codePart(levelCode(l, base), 3) : QString();
    case 75: case 76: return base >= 0 ? programValue(l, base, false, v == 76) : QString();
    case 77: case 78: return base >= 0 ? programValue(l, base, true, v == 78) : QString();
    case 143: { TProgramInfo *i = planProgramInfo(l); return i ? i->GetPgmJointPlus() : QString(); }
    case 162: case 163: case 164: case 165: {
        TProgramInfo *i = planProgramInfo(l);
        static constexpr PT periods[] = {PT::ptPeriod1, PT::ptPeriod2, PT::ptPeriod3};
        return i ? i->GetPgmPrioritized(v == 162 ? shown : periods[v - 163]) : QString();
    }
    case 192: case 193: case 194: return base >= 0 ? codePart(levelCode(l, base), v - 192) : QString();
    case 120: case 121: case 122: case 123: return C.ShowComments ? l.GetDrawingText() : QString();
    case 125: return C.ShowComments ? l.GetComment() : QString();
    case 142: return C.ShowComments ? l.GetNote() : QString();
    case 124: return joinedInstructions(l);
    case 126: case 127: case 128: case 129: case 130: case 131: {
        // Id and name alternate: 126 and 127 belong to department A, 128 and 129 to B, 130 and 131
        // to C.
        TDepartment *d = v < 128 ? l.GetDepartmentA() : v < 130 ? l.GetDepartmentB() : l.GetDepartmentC();
        return (v % 2) == 0 ? idOf(d) : nameOf(d);
    }
    case 132: case 133: case 134: case 135: case 136: case 137: {
        TISOInfo *iso = l.GetISOInfo();
        return iso ? iso->GetISOCode(v - 131) : QString();
    }
    case 185: return l.GetIdentification();
    case 191: {
        auto *type = dynamic_cast<THygienicRoomType *>(l.GetHygienicRoomType());
        return type && type->GetHygienicLevel() > 0 ? QString::number(type->GetHygienicLevel()) : QString();
    }
    case 138: return jobPlanIDs(l, shown);
    case 139: case 183: case 140: case 184: {
        // 139 and 183 are the assistant's id and name, 140 and 184 the leader's.
        TWorkPlan *plan = mainPlan(l, shown);
        TBaseObject *who = !plan ? nullptr : (v == 139 || v == 183) ? static_cast<TBaseObject *>(plan->GetAssistant())
                                                                     : static_cast<TBaseObject *>(plan->GetLeader());
        return (v == 139 || v == 140) ? idOf(who) : nameOf(who);
    }
    case 181: return idOf(l.GetInspector());
    case 182: return nameOf(l.GetInspector());
    case 141: return weekPlanning(Text, C);
    // The boxes are painted from the state set here, so the string stays empty. Splitting it still
    // leaves one empty line, which the layout and paint loops need to run once.
    case 166: trimRoundState(C); return {};
    default: break;
    }
    if (v >= 79 && v <= 93) {
        // Five references per period: 88 gives 9 / 5 = 1 and 9 % 5 = 4, the alternative programme
        // of period 2 with its name. Kind 0 is the level's code, 1 and 2 the normal programme.
        const int period = (v - 79) / 5, kind = (v - 79) % 5;
        if (kind == 0)
            return codePart(levelCode(l, period), 3);
        return programValue(l, period, kind >= 3, kind == 2 || kind == 4);
    }
    if (v >= 94 && v <= 107) {
        // 101 gives 7 / 2 = 3, the ceiling frequency, and being odd it asks for the name.
        TFreqProfile *f = freqOf(l.GetServiceInfo(), (v - 94) / 2);
        return (v % 2) == 0 ? idOf(f) : nameOf(f);
    }
    if ((v >= 108 && v <= 119) || (v >= 144 && v <= 146))
        return sumValue(l, shown, v, false);
    if (v >= 147 && v <= 161) {
        // The costs follow the times' order: 147-158 as 108-119, 159-161 as 144-146.
        return sumValue(l, shown, v <= 158 ? v - 39 : v - 15, true);
    }
    // 199 gives 4 / 3 = 1 and 4 % 3 = 1, the second part of period 2's code.
    if (v >= 195 && v <= 203)
        return codePart(levelCode(l, (v - 195) / 3), (v - 195) % 3);
    // The floor references also end here with an empty text; floorValue() supplies theirs
    // afterwards.
    return {};
}

} // namespace

void CAD_NextTextPaint() { ++g_paintSerial; }

TPeriodType CAD_ShownDrawingPeriod()
{
    IDrawingHost *host = CAD_Engine().Host;
    // A number outside 1 to 9 is not cast to the enum but shown as period 1.
    const int p = host ? host->ShownDrawingPeriod() : 1;
    return p >= 1 && p <= 9 ? TPeriodType(p) : TPeriodType::ptPeriod1;
}

QString CAD_ProgramCodeSuffix(const QString &Code, std::uint8_t Kind)
{
    if (Code.isEmpty())
        return {};
    auto *list = dynamic_cast<TProgramCodeList *>(TPDList::GetInstance()->GetProgramCodeList());
    return QLatin1Char(' ') + (list ? list->GetName(Code, TPgmType(Kind)) : QString());
}

void CAD_SplitTextLines(const QString &Text, TCAD_TextContextRec &Context)
{
    QString s = Text;
    // An LF CR pair written the wrong way round counts as a line break.
    if (s.contains(QLatin1String("\n\r"))) {
        // An LF that already ends a CR LF is left alone: in CR LF CR LF the middle two characters
        // also read LF CR, and swapping them would tear two proper breaks apart.
        for (qsizetype i = 0; i + 1 < s.size(); ++i)
            if (s[i] == QLatin1Char('\n') && s[i + 1] == QLatin1Char('\r') && (i == 0 || s[i - 1] != QLatin1Char('\r'))) {
                s[i] = QLatin1Char('\r');
                s[i + 1] = QLatin1Char('\n');
                ++i;
            }
    }
    // Only CR LF separates lines; a lone LF or CR stays inside its line. An empty text gives one
    // empty line, not an empty list.
    Context.Lines = s.split(QLatin1String("\r\n"));
}

void CAD_BuildWeekPictograms(TCAD_TxtRec &Text, TCAD_TextContextRec &C)
{
    TLevel &l = *C.ActualLevel;
    TWeekPlanWorkArray work;
    bool weekdays = true, weekend = true;
    // Periods with a value above 6 are shown singly too, because the merge below reads just
    // periods 1 to 3.
    if (C.SelectedPeriodOnly || int(C.ShownPeriod) > 6) {
        l.GetWeekPlanWorkArray(C.ShownPeriod, false, work);
        weekdays = weekend = false;
        // Each half of the week appears only if one of its days holds 2 or more. If no day does,
        // both flags stay false and no pictogram results.
        for (std::size_t i = 0; i < work.size(); ++i)
            if (int(work[i]) >= 2)
                (i % 7 < 5 ? weekdays : weekend) = true;
    } else {
        l.GetWeekPlanWorkArray(PT::ptPeriod1, false, work);
        // Period 1 has priority; periods 2 and 3 in turn fill the days still without work. Both
        // halves of the week are shown here, whatever they hold.
        for (PT other : {PT::ptPeriod2, PT::ptPeriod3}) {
            TWeekPlanWorkArray more;
            l.GetWeekPlanWorkArray(other, false, more);
            for (std::size_t i = 0; i < work.size() && i < more.size(); ++i)
                if (work[i] == TWeekPlanWorkType::wpNoWorkDay)
                    work[i] = more[i];
        }
    }
    Text.Display.Pictograms = CAD_WeekPictograms(work, weekdays, weekend);
}

TCAD_DisplayPictogrammeArray CAD_WeekPictograms(const TWeekPlanWorkArray &Work, bool Weekdays, bool Weekend)
{
    TCAD_DisplayPictogrammeArray a;
    for (std::size_t i = 0; i < Work.size(); ++i) {
        const std::size_t d = i % 7;
        if ((d < 5 && Weekdays) || (d >= 5 && Weekend)) {
            const int w = int(Work[i]);
            a.push_back(w >= 0 && w <= 9 ? DP(w) : DP::dpNoWorkDay);
        }
        // With weekends only, the list is empty or ends with the Sunday delimiter at this point,
        // so no Friday delimiter is added.
        if (d == 4 && !a.empty() && a.back() != DP::dpDelimiter2)
            a.push_back(DP::dpDelimiter1);
        if (d == 6 && !a.empty()) {
            // With weekdays only, the list still ends with Friday's delimiter, which becomes the
            // Sunday one instead of getting a second beside it. Fourteen such days give 5 days,
            // one delimiter and 5 days: 11 entries once the trailing delimiter is removed.
            if (a.back() != DP::dpDelimiter1)
                a.push_back(DP::dpDelimiter2);
            a.back() = DP::dpDelimiter2;
        }
    }
    while (!a.empty() && (a.back() == DP::dpDelimiter1 || a.back() == DP::dpDelimiter2))
        a.pop_back();
    return a;
}

QString GetTextStr(TCAD_TxtRec &Text, TCAD_TextContextRec &Context)
{
    if (!Context.ActualLevel) {
        // Every text of the paint would repeat this; once per paint is enough to find it.
        if (g_loggedSerial != g_paintSerial) {
            g_loggedSerial = g_paintSerial;
            qWarning().noquote() << QStringLiteral("ActualLevel not assigned (GetTextStr).");
        }
        return {};
    }
    QString result = value(Text, Context);
    QString floor;
    if (floorValue(*Context.ActualLevel, int(Text.TextRef), Context.ShownPeriod, floor))
        result = floor;
    // The level can also fail without a legend. The text is then kept, but the round boxes are
    // dropped in both cases.
    if (!Context.LevelPassesFilter) {
        if (grid(Context) && !keptByLegend(int(Text.TextRef), Context.GridManager->NonSpecificTextInfo, *Context.ActualLevel))
            result.clear();
        Context.TrimRounds = 0;
        Context.BasisRoundShown = false;
    }
    CAD_SplitTextLines(result, Context);
    // The joined string has lost its line breaks; the layout and the painter take the lines from
    // the context.
    return Context.Lines.join(QString());
}

} // namespace kv
