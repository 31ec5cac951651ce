// The table of the 167 criterion kinds, in the order of the kind factory: what each compares and how.
// Profiles name kinds by class name, so class names never change; display names are resource texts.
#include "app/search/Search.h"

#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/Translate.h"

#include <QHash>

#include <memory>

namespace kv::search {

namespace {

using F = TSearchFamily;
using PT = TPeriodType;
using TText = QString (*)(TLevel &);
using TNumber = double (*)(TLevel &);
using TState = bool (*)(TLevel &);
using TObjectOf = TBaseObject *(*)(TLevel &, TPeriodType);

// Builds a kind whose value is text. Get must be a plain function or a lambda without captures,
// since only those convert to the TText pointer. The family still decides how the text is used:
// the table calls this helper for sfInterval, sfLines, sfProgram and sfSupervisors rows.
TSearchKind text(int Pos, const char *Class, const char *Name, F Family, TText Get)
{
    // The values fill the members of TSearchKind in their declared order, so the text getter has
    // to stay the fifth member. Moving a member there changes what this line sets.
    return {Pos, Class, Name, Family, Get};
}
// Builds a kind whose value is a number. Get has to return exactly double, because a lambda
// converts only to a function pointer with its own return type; that is why the furnish level row
// wraps its value in double(...). ShownUnit is true for the level's own areas, lengths and volume,
// and stays false for percentages, parameters and the values read from the WP record.
TSearchKind amount(int Pos, const char *Class, const char *Name, F Family, TNumber Get, bool ShownUnit = false)
{
    // Only the first four members are set in the braces. The fifth is the text getter, so the
    // number getter has to be assigned by name below.
    TSearchKind k{Pos, Class, Name, Family};
    k.Number = Get;
    k.ShownUnit = ShownUnit;
    return k;
}
// Builds a two-state kind; its family is fixed to sfOnOff. On goes with a getter result of true
// and Off with false, so the sense of the getter and the order of the two texts belong together.
// In the TSearchInactive row the getter negates InActiveSelfOrParent(), and therefore "Active
// level" comes first. Period differs from its default only in the unassigned work rows.
TSearchKind onOff(int Pos, const char *Class, const char *Name, TState Get, const char *On, const char *Off,
                  PT Period = PT::ptPeriod1)
{
    // The texts arrive marked with KV_TR_NOOP and are stored as they are, so this step translates
    // nothing.
    TSearchKind k{Pos, Class, Name, F::sfOnOff};
    k.State = Get;
    k.OnText = On;
    k.OffText = Off;
    k.Period = Period;
    return k;
}
// Builds a kind whose value is another object. Get receives the level and a period; rows that
// don't depend on a period leave that parameter unnamed. The default family is sfObject, and the
// floor method, primary work plan and primary team rows pass their own. Get may return null, which
// happens whenever the record on the way to the object is missing.
TSearchKind object(int Pos, const char *Class, const char *Name, TObjectOf Get, F Family = F::sfObject,
                   PT Period = PT::ptPeriod1)
{
    TSearchKind k{Pos, Class, Name, Family};
    k.Object = Get;
    k.Period = Period;
    return k;
}
// Adds limits to a kind that another helper has built. Kind is taken by value, changed and
// returned, so calls can be nested, as in bounded(amount(...), "1", "5") for the hygienic level.
// The limits are texts, even though both rows that use them compare numbers.
TSearchKind bounded(TSearchKind Kind, const char *From, const char *To)
{
    Kind.From = From;
    Kind.To = To;
    return Kind;
}

// The level's records; each may be missing.
TFreqRelation *service(TLevel &L) { return L.GetServiceInfo(); }
// Fetches the program code of period 1, 2 or 3. Null means that the level has no program info or
// that the getter itself returned null, so callers have to test the result.
TPgmCode *code(TLevel &L, int N)
{
    TProgramInfo *info = L.GetProgramInfo();
    if (!info)
        return nullptr;
    // A value of N other than 1 or 2 ends up at the third code, so N is not checked here; the
    // table passes 1, 2 and 3.
    return N == 1 ? info->GetP1() : N == 2 ? info->GetP2() : info->GetP3();
}
// Turns a missing code into an empty text, so the three program code rows can return the result
// without a test of their own.
QString codeText(TLevel &L, int N)
{
    const TPgmCode *c = code(L, N);
    return c ? c->GetStr() : QString();
}
// Reads one method slot of the level's floor relation. A level without a floor relation gives
// null, just as an empty slot may, so the two cases look alike to the criterion.
TBaseObject *floorMethod(TLevel &L, TModelFloorType Slot)
{
    TFloorRelation *floor = L.GetFloorRelation();
    return floor ? floor->GetTheMethod(Slot) : nullptr;
}
// Slot Index (0 normal 1, 1 normal 2, 2 thorough 1, 3 thorough 2, 4 trim 1, 5 trim 2) of the period.
TBaseObject *periodMethod(TLevel &L, int Index, PT Period)
{
    // The group number is 0 to 2, and a period other than 2 or 3 falls back to the group of period
    // 1. For example, period 2 with Index 3 gives 1 * 6 + 3 = 9, the tenth slot counted from
    // mftNormalMet1P1: thorough, method 2, of period 2.
    const int p = Period == PT::ptPeriod2 ? 1 : Period == PT::ptPeriod3 ? 2 : 0;
    return floorMethod(L, TModelFloorType(Ord(TModelFloorType::mftNormalMet1P1) + p * 6 + Index));
}
// Returns 0 when the level has no factor info, so a missing record and a stored factor of 0 give
// the same result. KV_FACTOR turns this number into text, which makes it "0" and not an empty
// text.
std::int32_t factor(TLevel &L, TObjectType Type)
{
    const TFactorInfo *info = L.GetFactorInfo();
    return info ? info->GetFactor(Type) : 0;
}
// N counts from 1 to 20 in the table, spread over two runs of rows: 1 to 9 at positions 50 to 58,
// and 10 to 20 at positions 149 to 159. A level without the record counts as 0.
double parameter(TLevel &L, int N)
{
    const TParameterInfo *info = L.GetParameterInfo();
    return info ? info->GetParameterValue(N) : 0;
}
TWPParameterInfo *wp(TLevel &L) { return L.GetWPParameterInfo(); }
// Takes a pointer to a member function, so one null test serves all the rows that read a plain
// value of this record. The getter has to be const and return double to match the pointer type. A
// missing record gives 0.
double wpValue(TLevel &L, double (TWPParameterInfo::*Get)() const)
{
    const TWPParameterInfo *info = wp(L);
    return info ? (info->*Get)() : 0;
}
// Covers the numbered parameters of the same record, which need an argument and so can't go
// through wpValue. N runs from 1 to 8 in the table, and a missing record gives 0.
double wpParameter(TLevel &L, int N)
{
    const TWPParameterInfo *info = wp(L);
    return info ? info->GetParameterValue(N) : 0;
}
// Here a missing record gives an empty text, unlike the numeric readers, which give 0.
QString isoCode(TLevel &L, int N)
{
    const TISOInfo *info = L.GetISOInfo();
    return info ? info->GetISOCode(N) : QString();
}
// The user IDs of the leaders of the level's work plans, each once, joined with "; ".
QString supervisors(TLevel &L)
{
    QStringList ids;
    TLevelWorkPlanList *plans = L.GetWorkPlanList();
    // The test of plans stands inside the loop condition, so a missing list ends the loop before
    // GetCount() is called.
    for (int i = 0; plans && i < plans->GetCount(); ++i) {
        // The cast gives null for an entry that is null or not a TWorkPlan; such an entry then
        // passes through the tests below as an empty ID and adds nothing.
        const auto *plan = dynamic_cast<TWorkPlan *>(plans->GetItems(i));
        const TPersonnel *leader = plan ? plan->GetLeader() : nullptr;
        const QString id = leader ? leader->GetUserID() : QString();
        // Leaving out empty IDs keeps stray separators out of the joined text. The comparison is
        // case-sensitive, so "ab" and "AB" would both be listed.
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    }
    return ids.join(QStringLiteral("; "));
}
// The braces turn the single period into the collection of periods that the call takes. The plan
// type is read from the level at each call, so the result follows the level's active plan type.
// The signature matches TObjectOf, which lets KV_PRIMARY_WP pass the function by name without a
// lambda.
TBaseObject *primaryWorkPlan(TLevel &L, PT Period) { return L.MainlyUsedWorkplan({Period}, L.GetActivePlanType()); }
// Works like primaryWorkPlan, with the search for the team left to FindPrimaryTeam.
TBaseObject *primaryTeam(TLevel &L, PT Period) { return FindPrimaryTeam(L, {Period}, L.GetActivePlanType()); }

// These macros paste their arguments into the lambda bodies. The lambdas then capture nothing and
// can convert to the function pointers a kind stores, which a lambda capturing a number or a
// getter could not. The level is called Lv here because L is the macro's own parameter and would
// be replaced by the department letter. KV_DEP(7, A, ...) gives the class name "TSearchDepA" and a
// call of GetDepartmentA().
#define KV_DEP(Pos, L, Name)                                                                                  \
    object(Pos, "TSearchDep" #L, Name, [](TLevel &Lv, PT) -> TBaseObject * { return Lv.GetDepartment##L(); })
// The return type is spelled out because the lambda must return exactly TBaseObject *; without it,
// the type would be deduced from the more specific pointer that the getter may return.
#define KV_FREQ(Pos, Suffix, Name, Getter)                                                                    \
    object(Pos, "TSearchFreq" #Suffix, Name, [](TLevel &L, PT) -> TBaseObject * { \
        TFreqRelation *s = service(L);                                                                      \
        return s ? s->Getter() : nullptr;                                                                   \
    })
// The period is not fixed in the row but arrives as the lambda's argument P, and TSearchMethod
// publishes a PeriodType to go with it. Index is the slot within the period, 0 to 5.
#define KV_METHOD(Pos, Class, Name, Index)                                                                    \
    object(Pos, Class, Name, [](TLevel &L, PT P) { return periodMethod(L, Index, P); }, F::sfMethod)
// Serves the periodic and spring cleaning slots, which exist once and not per period. The period
// argument is ignored and the slot is named directly, so no arithmetic on the enumeration is
// involved.
#define KV_SLOT(Pos, Class, Name, Slot)                                                                       \
    object(Pos, Class, Name, [](TLevel &L, PT) { return floorMethod(L, TModelFloorType::Slot); })
// The factor is a number but becomes a text kind of family sfInterval, so it is handed over as
// text such as "12".
#define KV_FACTOR(Pos, N, Name, Type)                                                                         \
    text(Pos, "TSearchFactor" #N, Name, F::sfInterval,                                        \
         [](TLevel &L) { return QString::number(factor(L, TObjectType::Type)); })
#define KV_PARAM(Pos, N, Name)                                                                                \
    amount(Pos, "TSearchParameter" #N, Name, F::sfAmount, [](TLevel &L) { return parameter(L, N); })
#define KV_WPPARAM(Pos, N, Name)                                                                              \
    amount(Pos, "TSearchWPParameter" #N, Name, F::sfAmount, [](TLevel &L) { return wpParameter(L, N); })
// Getter is a bare member name, from which the macro forms the pointer that wpValue calls. The
// family varies by row, because the same record holds an area, lengths and counts.
#define KV_WPVALUE(Pos, Class, Name, Family, Getter)                                                          \
    amount(Pos, Class, Name, Family, [](TLevel &L) { return wpValue(L, &TWPParameterInfo::Getter); })
#define KV_ISO(Pos, N, Name)                                                                                  \
    text(Pos, "TSearchISOCode" #N, Name, F::sfInterval, [](TLevel &L) { return isoCode(L, N); })
// The getter has to return bool itself, since the lambda takes over its return type and must match
// TState. Both texts are marked for translation here, once for all the rows that use the macro.
#define KV_YESNO(Pos, Class, Name, Getter)                                                                  \
    onOff(Pos, Class, Name, [](TLevel &L) { return L.Getter(); }, KV_TR_NOOP("Yes"), KV_TR_NOOP("No"))
// Passes true for ShownUnit, which KV_WPVALUE does not, even for its own row of family sfArea.
#define KV_AREA(Pos, Class, Name, Getter)                                                                     \
    amount(Pos, Class, Name, F::sfArea, [](TLevel &L) { return L.Getter(); }, true)
// All rows share one function and differ in the period stored in the kind, which covers periodic
// 1, periodic 2 and spring cleaning as well as the three normal periods. Suffix only completes the
// class name: Period1 gives "TSearchPrimaryWorkPlanPeriod1".
#define KV_PRIMARY_WP(Pos, Suffix, Name, Period)                                                              \
    object(Pos, "TSearchPrimaryWorkPlan" #Suffix, Name, primaryWorkPlan,           \
           F::sfPrimaryWorkPlan, PT::Period)
#define KV_PRIMARY_TEAM(Pos, Suffix, Name, Period)                                                            \
    object(Pos, "TSearchPrimaryTeam" #Suffix, Name, primaryTeam, F::sfPrimaryTeam, PT::Period)

// Builds the rows in position order. The first argument of each row has to equal its index in the
// vector, because the lookups below use Position as an index into Kinds and ClassOf. A new kind
// therefore goes at the end, with the next number, 167; inserting one in the middle would shift
// all the rows after it away from their positions. This is why related rows, such as parameters 9
// and 10, can stand far apart.
std::vector<TSearchKind> makeKinds()
{
    return {
        text(0, "TSearchUserID", "_list_ID", F::sfInterval, [](TLevel &L) { return L.GetUserID(); }),
        text(1, "TSearchDoorNr", "_list_Number", F::sfInterval, [](TLevel &L) { return L.GetUserNumber(); }),
        object(2, "TSearchBasisModel", "_list_Basismodel", [](TLevel &L, PT) { return L.GetBasisModel(); }),
        object(3, "TSearchFloor", "_list_Floor type", [](TLevel &L, PT) -> TBaseObject * {
            // The object compared is the one the floor relation points to, not the relation record
            // itself.
            TFloorRelation *floor = L.GetFloorRelation();
            return floor ? floor->GetRelation() : nullptr;
        }),
        KV_AREA(4, "TSearchAreaNetto", "_list_Area, netto", GetAreaNetto),
        KV_AREA(5, "TSearchAreaBrutto", "_list_Area, brutto", GetAreaBrutto),
        object(6, "TSearchRoomGrp", "_list_Room group", [](TLevel &L, PT) -> TBaseObject * {
            // The level hands out its basis model as a general object, so the cast is needed to
            // reach the room group. It gives null both for a level without a model and for an
            // object of another class, so one test covers both.
            const auto *model = dynamic_cast<TBasisModel *>(L.GetBasisModel());
            return model ? model->GetRoomGrp() : nullptr;
        }),
        KV_DEP(7, A, "_list_Department A"),
        KV_DEP(8, B, "_list_Department B"),
        KV_DEP(9, C, "_list_Department C"),
        KV_DEP(10, D, "_list_Department D"),
        KV_DEP(11, E, "_list_Department E"),
        KV_DEP(12, F, "_list_Department F"),
        KV_DEP(13, G, "_list_Department G"),
        KV_DEP(14, H, "_list_Department H"),
        KV_DEP(15, I, "_list_Department I"),
        KV_DEP(16, J, "_list_Department J"),
        object(17, "TSearchService", "_list_Service profile", [](TLevel &L, PT) -> TBaseObject * {
            // The service profile is read through TServiceInfo, while service() returns the same
            // record as a TFreqRelation, which is enough for the frequency and quality rows.
            TServiceInfo *s = L.GetServiceInfo();
            return s ? s->GetServiceProfile() : nullptr;
        }),
        KV_FREQ(18, Flo, "_list_Frequency profile, floor", GetFloorFreq),
        KV_FREQ(19, Inv, "_list_Frequency profile, inventory", GetInventoryFreq),
        KV_FREQ(20, Wal, "_list_Frequency profile, wall", GetWallFreq),
        KV_FREQ(21, Cei, "_list_Frequency profile, ceiling", GetCeilingFreq),
        KV_FREQ(22, Sup, "_list_Frequency profile, supplementary time", GetSupplTimeFreq),
        KV_FREQ(23, Win, "_list_Frequency profile, window", GetWindowFreq),
        object(24, "TSearchQuality", "_list_Quality profile", [](TLevel &L, PT) -> TBaseObject * {
            TFreqRelation *s = service(L);
            return s ? s->GetQualityProfile() : nullptr;
        }),
        text(25, "TSearchPgmP1", "_list_Programcode, periode 1", F::sfProgram, [](TLevel &L) { return codeText(L, 1); }),
        text(26, "TSearchPgmP2", "_list_Programcode, periode 2", F::sfProgram, [](TLevel &L) { return codeText(L, 2); }),
        text(27, "TSearchPgmP3", "_list_Programcode, periode 3", F::sfProgram, [](TLevel &L) { return codeText(L, 3); }),
        text(28, "TSearchPgmAlt1", "_list_Programcode, alt. period 1", F::sfProgram,
             [](TLevel &L) { return L.GetProgramInfo() ? L.GetProgramInfo()->GetAltPgmP1() : QString(); }),
        text(29, "TSearchPgmAlt2", "_list_Programcode, alt. period 2", F::sfProgram,
             [](TLevel &L) { return L.GetProgramInfo() ? L.GetProgramInfo()->GetAltPgmP2() : QString(); }),
        text(30, "TSearchPgmAlt3", "_list_Programcode, alt. period 3", F::sfProgram,
             [](TLevel &L) { return L.GetProgramInfo() ? L.GetProgramInfo()->GetAltPgmP3() : QString(); }),
        KV_METHOD(31, "TSearchNormalMet1", "_list_Floor method, normal, method 1", 0),
        KV_METHOD(32, "TSearchNormalMet2", "_list_Floor method, normal, method 2", 1),
        KV_METHOD(33, "TSearchThoroughMet1", "_list_Floor method, thorough, method 1", 2),
        KV_METHOD(34, "TSearchThoroughMet2", "_list_Floor method, thorough, method 2", 3),
        KV_METHOD(35, "TSearchTrimMet1", "_list_Floor method, trim, method 1", 4),
        KV_METHOD(36, "TSearchTrimMet2", "_list_Floor method, trim, method 2", 5),
        KV_SLOT(37, "TSearchPeriodic1Met1", "_list_Floor method, periodic 1, method 1", mftPeriodic1Met1),
        KV_SLOT(38, "TSearchPeriodic1Met2", "_list_Floor method, periodic 1, method 2", mftPeriodic1Met2),
        KV_SLOT(39, "TSearchPeriodic2Met1", "_list_Floor method, periodic 2, method 1", mftPeriodic2Met1),
        KV_SLOT(40, "TSearchPeriodic2Met2", "_list_Floor method, periodic 2, method 2", mftPeriodic2Met2),
        KV_SLOT(41, "TSearchSpringMet1", "_list_Floor method, spring cleaning, method 1", mftSpringMet1),
        KV_SLOT(42, "TSearchSpringMet2", "_list_Floor method, spring cleaning, method 2", mftSpringMet2),
        KV_FACTOR(43, 1, "_list_Factor, floor", otFloor),
        KV_FACTOR(44, 2, "_list_Factor, inventory", otInventory),
        KV_FACTOR(45, 3, "_list_Factor, wall", otWall),
        KV_FACTOR(46, 4, "_list_Factor, ceiling", otCeiling), KV_FACTOR(47, 5, "_list_Factor, window", otWindow),
        KV_FACTOR(48, 6, "_list_Factor, supplementary time", otSuppTime),
        KV_FACTOR(49, 7, "_list_Factor, outdoor work", otOutdoor),
        KV_PARAM(50, 1, "_list_Parameter, type 1"),
        KV_PARAM(51, 2, "_list_Parameter, type 2"),
        KV_PARAM(52, 3, "_list_Parameter, type 3"),
        KV_PARAM(53, 4, "_list_Parameter, type 4"),
        KV_PARAM(54, 5, "_list_Parameter, type 5"),
        KV_PARAM(55, 6, "_list_Parameter, type 6"),
        KV_PARAM(56, 7, "_list_Parameter, type 7"),
        KV_PARAM(57, 8, "_list_Parameter, type 8"),
        KV_PARAM(58, 9, "_list_Parameter, type 9"),
        text(59, "TSearchText", "_list_Name", F::sfInterval, [](TLevel &L) { return L.GetText(); }),
        text(60, "TSearchShortName", "_list_Name, short", F::sfInterval, [](TLevel &L) { return L.GetShortName(); }),
        text(61, "TSearchNote", "_list_Note", F::sfLines, [](TLevel &L) { return L.GetNote(); }),
        text(62, "TSearchComment", "_list_Comment", F::sfInterval, [](TLevel &L) { return L.GetComment(); }),
        text(63, "TSearchFreeText", "_list_Free Text", F::sfLines, [](TLevel &L) { return L.GetDrawingText(); }),
        onOff(64, "TSearchInactive", "_list_Active/Inactive", [](TLevel &L) { return !L.InActiveSelfOrParent(); },
              KV_TR_NOOP("Active level"), KV_TR_NOOP("Inactive level")),
        amount(65, "TSearchCircumference", "_list_Circumference", F::sfLength, [](TLevel &L) { return L.GetCircumference(); }, true),
        bounded(amount(66, "TSearchFurnishLevel", "_list_Furnish level", F::sfAmount,
                       [](TLevel &L) { return double(L.GetFurnishLevel()); }),
                "5", "5"),
        onOff(67, "TSearchObjectsOnLevel", "_list_ObjectsOnLevel", [](TLevel &L) { return !L.GetObjectsOnLevel().empty(); },
              KV_TR_NOOP("YES"), KV_TR_NOOP("NO")),
        onOff(68, "TSearchLockState", "_list_LockState", [](TLevel &L) { return L.LockStateSelfOrParent(); }, KV_TR_NOOP("Locked"),
              KV_TR_NOOP("Unlocked")),
        TSearchKind{69, "TSearchWorkstate", "_list_WorkState", F::sfWorkState},
        onOff(70, "TSearchDrawingState", "_list_DrawingState", [](TLevel &L) { return L.HasDrawing(); }, KV_TR_NOOP("Drawn"), KV_TR_NOOP("Not drawn")),
        onOff(71, "TSearchExternalDrawingState", "_list_ExternalDrawingState", [](TLevel &L) { return L.HasExternalDrawings(); },
              KV_TR_NOOP("Drawing(s) present"), KV_TR_NOOP("No drawing(s)")),
        onOff(72, "TSearchLevelGraphicsState", "_list_LevelGraphicsState", [](TLevel &L) { return L.HasLevelGraphics(); },
              KV_TR_NOOP("Drawing(s) present"), KV_TR_NOOP("No drawing(s)")),
        object(73, "TSearchHygienicRoomType", "_list_Hygienic Roomtype", [](TLevel &L, PT) { return L.GetHygienicRoomType(); }),
        bounded(amount(74, "TSearchHygienicLevel", "_list_Hygienic Level", F::sfAmount,
                       [](TLevel &L) {
                           // The cast covers a level without a room type as well as an object of
                           // another class; both give 0, which lies below the lower limit of "1"
                           // set for this kind.
                           const auto *type = dynamic_cast<THygienicRoomType *>(L.GetHygienicRoomType());
                           // Both branches are double, so the lambda's deduced return type matches
                           // TNumber.
                           return type ? double(type->GetHygienicLevel()) : 0.0;
                       }),
                "1", "5"),
        KV_WPPARAM(75, 1, "_list_WP_Parameter, type 1"),
        KV_WPPARAM(76, 2, "_list_WP_Parameter, type 2"),
        KV_WPPARAM(77, 3, "_list_WP_Parameter, type 3"),
        KV_WPPARAM(78, 4, "_list_WP_Parameter, type 4"),
        KV_WPPARAM(79, 5, "_list_WP_Parameter, type 5"),
        KV_WPVALUE(80, "TSearchWPArea", "_list_WP_Area", F::sfArea, GetArea),
        KV_WPVALUE(81, "TSearchWPCircumference", "_list_WP_Circumference", F::sfLength, GetCircumference),
        KV_WPVALUE(82, "TSearchWPPanesLarge", "_list_WP_LargePanes", F::sfAmount, GetLargePanes),
        KV_WPVALUE(83, "TSearchWPLength", "_list_WP_Length", F::sfLength, GetLength),
        KV_WPVALUE(84, "TSearchWPPanesNormal", "_list_WP_NormalPanes", F::sfAmount, GetNormalPanes),
        KV_WPVALUE(85, "TSearchWPPanesSmall", "_list_WP_SmallPanes", F::sfAmount, GetSmallPanes),
        KV_WPVALUE(86, "TSearchWPWidth", "_list_WP_Width", F::sfLength, GetWidth),
        onOff(87, "TSearchISOCodeAny", "_list_ISO Code Any", [](TLevel &L) { return L.GetISOInfo() && L.GetISOInfo()->AnyData(); },
              KV_TR_NOOP("ISO-Code(s) present"), KV_TR_NOOP("No ISO-Code(s)")),
        KV_ISO(88, 1, "_list_ISO Code 1"),
        KV_ISO(89, 2, "_list_ISO Code 2"),
        KV_ISO(90, 3, "_list_ISO Code 3"),
        KV_ISO(91, 4, "_list_ISO Code 4"),
        KV_ISO(92, 5, "_list_ISO Code 5"),
        KV_ISO(93, 6, "_list_ISO Code 6"),
        onOff(94, "TSearchUnassignedWorkPeriod1", "_list_Unassigned work, Period 1",
              [](TLevel &L) { return L.UnassignedWork(PT::ptPeriod1); }, KV_TR_NOOP("Available"), KV_TR_NOOP("Not Available"), PT::ptPeriod1),
        onOff(95, "TSearchUnassignedWorkPeriod2", "_list_Unassigned work, Period 2",
              [](TLevel &L) { return L.UnassignedWork(PT::ptPeriod2); }, KV_TR_NOOP("Available"), KV_TR_NOOP("Not Available"), PT::ptPeriod2),
        onOff(96, "TSearchUnassignedWorkPeriod3", "_list_Unassigned work, Period 3",
              [](TLevel &L) { return L.UnassignedWork(PT::ptPeriod3); }, KV_TR_NOOP("Available"), KV_TR_NOOP("Not Available"), PT::ptPeriod3),
        KV_YESNO(97, "TSearchCalcObjectBasedTime", "_list_Calc Time, Object Based", GetCOBT),
        KV_YESNO(98, "TSearchCalcAreaBasedTime", "_list_Calc Time, Area Based", GetCABT),
        KV_YESNO(99, "TSearchCalcSimpleBasedTime", "_list_Calc Time, Simple Based", GetCSBT),
        KV_YESNO(100, "TSearchDailyFreqInPeriod1", "_list_Calc Time, Calc Daily freq on period 1", GetIDFIP1),
        KV_YESNO(101, "TSearchDailyFreqInPeriod2", "_list_Calc Time, Calc Daily freq on period 2", GetIDFIP2),
        KV_YESNO(102, "TSearchDailyFreqInPeriod3", "_list_Calc Time, Calc Daily freq on period 3", GetIDFIP3),
        KV_AREA(103, "TSearchAreaActive", "_list_Area, Active", GetAreaActive),
        KV_AREA(104, "TSearchAreaInActive", "_list_Area, InActive", GetAreaInActive),
        amount(105, "TSearchHeight", "_list_Height", F::sfLength, [](TLevel &L) { return L.GetHeight(); }, true),
        amount(106, "TSearchWallPercentage", "_list_WallPercentage", F::sfPercentage, [](TLevel &L) { return L.GetWallPercentage(); }),
        amount(107, "TSearchWindowPercentage", "_list_WindowPercentage", F::sfPercentage,
               [](TLevel &L) { return L.GetWindowPercentage(); }),
        onOff(108, "TSearchLevelImagesState", "_list_LevelImagesState", [](TLevel &L) { return L.HasLevelImages(); },
              KV_TR_NOOP("Image(s) present"), KV_TR_NOOP("No Image(s)")),
        amount(109, "TSearchVolume", "_list_Volume", F::sfVolume, [](TLevel &L) { return L.GetVolume(); }, true),
        KV_AREA(110, "TSearchWallSpace", "_list_WallSpace", GetWallSpace),
        KV_FREQ(111, Out, "_list_Frequency profile, outdoor work", GetOutDoorFreq),
        KV_PRIMARY_WP(112, Period1, "_list_Workplan Primary, Period 1", ptPeriod1),
        KV_PRIMARY_WP(113, Period2, "_list_Workplan Primary, Period 2", ptPeriod2),
        KV_PRIMARY_WP(114, Period3, "_list_Workplan Primary, Period 3", ptPeriod3),
        KV_PRIMARY_WP(115, Periodic1, "_list_Workplan Primary, Periodic 1", ptPeriodic1),
        KV_PRIMARY_WP(116, Periodic2, "_list_Workplan Primary, Periodic 2", ptPeriodic2),
        KV_PRIMARY_WP(117, SpringCleaning, "_list_Workplan Primary, Spring Cleaning", ptSpring),
        object(118, "TSearchInspector", "_list_Inspector", [](TLevel &L, PT) { return L.GetInspector(); }),
        text(119, "TSearchSupervisorsUsed", "_list_Supervisor", F::sfSupervisors, supervisors),
        onOff(120, "TSearchInstructionsPresent", KV_TR_NOOP("Instructions prensent"),
              [](TLevel &L) { return L.GetInstructionInfoList() && L.GetInstructionInfoList()->GetCount() > 0; }, KV_TR_NOOP("Present"),
              KV_TR_NOOP("Not present")),
        KV_WPVALUE(121, "TSearchWPAmount", "_list_WP_Amount", F::sfAmount, GetAmount),
        text(122, "TSearchUniqueID", "_list_Unique ID", F::sfInterval, [](TLevel &L) { return L.GetUniqueID(); }),
        KV_PRIMARY_TEAM(123, Period1, "_list_Team Primary, Period 1", ptPeriod1),
        KV_PRIMARY_TEAM(124, Period2, "_list_Team Primary, Period 2", ptPeriod2),
        KV_PRIMARY_TEAM(125, Period3, "_list_Team Primary, Period 3", ptPeriod3),
        KV_PRIMARY_TEAM(126, Periodic1, "_list_Team Primary, Periodic 1", ptPeriodic1),
        KV_PRIMARY_TEAM(127, Periodic2, "_list_Team Primary, Periodic 2", ptPeriodic2),
        KV_PRIMARY_TEAM(128, SpringCleaning, "_list_Team Primary, Spring Cleaning", ptSpring),
        KV_AREA(129, "TSearchWorkAreaPeriod1", "_list_Area, Workarea, Period 1", GetWorkingAreaPeriod1),
        KV_AREA(130, "TSearchWorkAreaPeriod2", "_list_Area, Workarea, Period 2", GetWorkingAreaPeriod2),
        KV_AREA(131, "TSearchWorkAreaPeriod3", "_list_Area, Workarea, Period 3", GetWorkingAreaPeriod3),
        KV_AREA(132, "TSearchWorkAreaAvgPeriod1", "_list_Area, Workarea, Average, Period 1", GetAvgWorkingAreaPeriod1),
        KV_AREA(133, "TSearchWorkAreaAvgPeriod2", "_list_Area, Workarea, Average, Period 2", GetAvgWorkingAreaPeriod2),
        KV_AREA(134, "TSearchWorkAreaAvgPeriod3", "_list_Area, Workarea, Average, Period 3", GetAvgWorkingAreaPeriod3),
        KV_AREA(135, "TSearchProductionAreaPeriod1", "_list_Area, Production, Period 1", GetProductionAreaPeriod1),
        KV_AREA(136, "TSearchProductionAreaPeriod2", "_list_Area, Production, Period 2", GetProductionAreaPeriod2),
        KV_AREA(137, "TSearchProductionAreaPeriod3", "_list_Area, Production, Period 3", GetProductionAreaPeriod3),
        KV_AREA(138, "TSearchProductionAreaAvgPeriod1", "_list_Area, Production, Average, Period 1", GetAvgProductionAreaPeriod1),
        KV_AREA(139, "TSearchProductionAreaAvgPeriod2", "_list_Area, Production, Average, Period 2", GetAvgProductionAreaPeriod2),
        KV_AREA(140, "TSearchProductionAreaAvgPeriod3", "_list_Area, Production, Average, Period 3", GetAvgProductionAreaPeriod3),
        KV_YESNO(141, "TSearchCalcCustomerBasedCosts", "_list_Calc Costs, Use Customer Related", GetCalcCustomerBasedCosts),
        KV_YESNO(142, "TSearchCalcWorkPlanBasedCosts", "_list_Calc Costs, Use WorkPlan Related", GetCalcWorkPlanBasedCosts),
        KV_YESNO(143, "TSearchCalcDepartmentBasedCosts", "_list_Calc Costs, Use Department Related", GetCalcDepartmentBasedCosts),
        KV_YESNO(144, "TSearchCalcObjectAndMethodBasedCosts", "_list_Calc Costs, Use Object And Method Related",
                 GetCalcObjectAndMethodBasedCosts),
        KV_YESNO(145, "TSearchIncludePeriodic1Calculation", "_list_Calc Time, Include Periodic 1 Calculation", GetIncludePeriodic1Calc),
        KV_YESNO(146, "TSearchIncludePeriodic2Calculation", "_list_Calc Time, Include Periodic 2 Calculation", GetIncludePeriodic2Calc),
        KV_YESNO(147, "TSearchIncludeSpringCleaningCalculation", "_list_Calc Time, Include Spring Cleaning Calculation",
                 GetIncludeSpringCleaningCalc),
        TSearchKind{148, "TSearchLevelType", "_list_Level type", F::sfLevelType},
        KV_PARAM(149, 10, "_list_Parameter, type 10"),
        KV_PARAM(150, 11, "_list_Parameter, type 11"),
        KV_PARAM(151, 12, "_list_Parameter, type 12"),
        KV_PARAM(152, 13, "_list_Parameter, type 13"),
        KV_PARAM(153, 14, "_list_Parameter, type 14"),
        KV_PARAM(154, 15, "_list_Parameter, type 15"),
        KV_PARAM(155, 16, "_list_Parameter, type 16"),
        KV_PARAM(156, 17, "_list_Parameter, type 17"),
        KV_PARAM(157, 18, "_list_Parameter, type 18"),
        KV_PARAM(158, 19, "_list_Parameter, type 19"),
        KV_PARAM(159, 20, "_list_Parameter, type 20"),
        KV_WPPARAM(160, 6, "_list_WP_Parameter, type 6"),
        KV_WPPARAM(161, 7, "_list_WP_Parameter, type 7"),
        KV_WPPARAM(162, 8, "_list_WP_Parameter, type 8"),
        object(163, "TSearchNIRProfilePrimary", "_list_NIR Hygiene Profile, Primary",
               [](TLevel &L, PT) { return L.GetNIRProfilePrimary(); }),
        object(164, "TSearchNIRProfileSecondary", "_list_NIR Hygiene Profile, Secondary",
               [](TLevel &L, PT) { return L.GetNIRProfileSecondary(); }),
        object(165, "TSearchNIRProfileTertiary", "_list_NIR Hygiene Profile, Tertiary",
               [](TLevel &L, PT) { return L.GetNIRProfileTertiary(); }),
        object(166, "TSearchWPBasisModel", "_list_WPBasismodel", [](TLevel &L, PT) { return L.GetWPBasisModel(); }),
    };
}

#undef KV_DEP
#undef KV_FREQ
#undef KV_METHOD
#undef KV_SLOT
#undef KV_FACTOR
#undef KV_PARAM
#undef KV_WPPARAM
#undef KV_WPVALUE
#undef KV_ISO
#undef KV_YESNO
#undef KV_AREA
#undef KV_PRIMARY_WP
#undef KV_PRIMARY_TEAM

// Maps a family to the class that the classes of its kinds derive from. CreateSearch switches over
// the same families and creates an object of the matching C++ class, so a new family has to be
// added to both switches.
const TClassInfo &familyClass(TSearchFamily Family)
{
    switch (Family) {
    case F::sfInterval: return TSearchInterval::StaticClassInfo();
    case F::sfLines: return TSearchIntervalStrings::StaticClassInfo();
    case F::sfAmount: return TSearchAmountUnit::StaticClassInfo();
    case F::sfArea: return TSearchArea::StaticClassInfo();
    case F::sfLength: return TSearchLengthUnit::StaticClassInfo();
    case F::sfVolume: return TSearchVolumeUnit::StaticClassInfo();
    case F::sfPercentage: return TSearchPercentageUnit::StaticClassInfo();
    case F::sfOnOff: return TSearchBoolean::StaticClassInfo();
    case F::sfMethod: return TSearchMethod::StaticClassInfo();
    // Five families share TSearchObject. The kinds of sfProgram and sfSupervisors are built with
    // text() and so carry a text getter, while the kinds of the other three carry an object
    // getter.
    case F::sfObject: case F::sfProgram: case F::sfSupervisors: case F::sfPrimaryWorkPlan: case F::sfPrimaryTeam:
        return TSearchObject::StaticClassInfo();
    case F::sfWorkState: return TSearchWorkstate::StaticClassInfo();
    case F::sfLevelType: return TSearchLevelType::StaticClassInfo();
    }
    // Reached only by a value outside the cases above; the common base class then stands in.
    return TSearch::StaticClassInfo();
}

// The kinds with their classes: a kind whose class is its family's (work state, level type) uses
// that class; every other kind gets a class of its own under its family, registered for as long as
// the library is loaded.
struct TKindTable {
    // Filled before the constructor body runs, which loops over it. The vector is not changed
    // afterwards, so pointers to its elements stay valid as long as the table lives.
    std::vector<TSearchKind> Kinds = makeKinds();
    // Owns the classes made for single kinds. Holding each through a pointer keeps its address
    // fixed while the vector grows, which ClassOf and the registrars depend on.
    std::vector<std::unique_ptr<TClassInfo>> Classes;
    // Has one entry per kind, in the order of Kinds, and owns nothing: an entry points either to a
    // family's class or into Classes.
    std::vector<const TClassInfo *> ClassOf;
    // Declared after Classes on purpose of order: members are destroyed in reverse, so the
    // registrars go before the classes they refer to.
    std::vector<std::unique_ptr<TClassRegistrar>> Registrations;
    // Maps the class name in upper case to the kind's position. Two names that differ only in case
    // would share one key, and the later row would replace the earlier one.
    QHash<QString, int> ByName;

    TKindTable()
    {
        for (const TSearchKind &kind : Kinds) {
            const TClassInfo &family = familyClass(kind.Family);
            const QString name = QString::fromLatin1(kind.ClassName);
            // Holds for TSearchWorkstate and TSearchLevelType, whose rows bear the name of the
            // family's class. Creating another class for them would register the same name twice.
            if (family.ClassName == name) {
                ClassOf.push_back(&family);
            } else {
                // The new class differs from its family by name and adds no properties; the
                // published ones come from the family given as its parent. TSearchUserID, for
                // example, gets FromValue, ToValue and Between from TSearchInterval.
                Classes.push_back(std::make_unique<TClassInfo>(name, &family, nullptr, std::vector<TPropInfo>{}));
                ClassOf.push_back(Classes.back().get());
                Registrations.push_back(std::make_unique<TClassRegistrar>(Classes.back().get()));
            }
            ByName.insert(name.toUpper(), kind.Position);
        }
    }
};

// The table is built on the first call, and C++ guarantees that this happens once even with
// several threads. A call made while other static objects are still being set up therefore finds a
// complete table. The constructor must not call this function, directly or through what it
// registers, because the table would then be entered again while being built.
const TKindTable &kindTable()
{
    static const TKindTable table;
    return table;
}

// Registers the kinds' classes when the library is loaded.
const TKindTable &kvKindRegistration = kindTable();

} // namespace

// The span looks into the table itself, so it copies nothing and its index equals a kind's
// Position.
std::span<const TSearchKind> SearchKinds() { return kindTable().Kinds; }

// Finds a kind by class name without regard to case, since both the stored keys and the name asked
// for are put in upper case: "tsearchuserid" finds position 0. An unknown or empty name gives
// null. The result points into the table, so the caller must not delete it.
const TSearchKind *FindSearchKind(const QString &ClassName)
{
    const auto it = kindTable().ByName.constFind(ClassName.toUpper());
    return it == kindTable().ByName.constEnd() ? nullptr : &kindTable().Kinds[std::size_t(*it)];
}

// Uses the position as an index without a range check, so Kind has to carry the position of a
// table row, 0 to 166.
const TClassInfo &SearchKindClass(const TSearchKind &Kind) { return *kindTable().ClassOf[std::size_t(Kind.Position)]; }

// Creates a new criterion, which the caller owns. The object is of the family's C++ class, not of
// a class per kind: the classes made in TKindTable exist only as class descriptions, and what sets
// TSearchUserID apart from TSearchDoorNr is the Kind passed to the constructor.
std::unique_ptr<TSearch> CreateSearch(const TSearchKind &Kind)
{
    switch (Kind.Family) {
    case F::sfInterval: return std::make_unique<TSearchInterval>(Kind);
    case F::sfLines: return std::make_unique<TSearchIntervalStrings>(Kind);
    case F::sfAmount: return std::make_unique<TSearchAmountUnit>(Kind);
    case F::sfArea: return std::make_unique<TSearchArea>(Kind);
    case F::sfLength: return std::make_unique<TSearchLengthUnit>(Kind);
    case F::sfVolume: return std::make_unique<TSearchVolumeUnit>(Kind);
    case F::sfPercentage: return std::make_unique<TSearchPercentageUnit>(Kind);
    case F::sfOnOff: return std::make_unique<TSearchBoolean>(Kind);
    case F::sfMethod: return std::make_unique<TSearchMethod>(Kind);
    case F::sfObject: case F::sfProgram: case F::sfSupervisors: case F::sfPrimaryWorkPlan: case F::sfPrimaryTeam:
        return std::make_unique<TSearchObject>(Kind);
    case F::sfWorkState: return std::make_unique<TSearchWorkstate>(Kind);
    case F::sfLevelType: return std::make_unique<TSearchLevelType>(Kind);
    }
    // Only a family value outside the cases gets here, so callers that pass a kind from the table
    // receive an object.
    return nullptr;
}

// ---- the families' published properties -------------------------------------------------------

KV_IMPLEMENT_CLASS(TSearch, TObject, nullptr, Published("Added", &TSearch::GetAdded, &TSearch::SetAdded),
                   PublishedReadOnly("DisplayName", &TSearch::GetDisplayName),
                   PublishedReadOnly("CriteriaAsText", &TSearch::GetCriteriaAsText),
                   PublishedReadOnly("FilterTotalAsText", &TSearch::GetFilterTotalAsText))
KV_IMPLEMENT_CLASS(TSearchInterval, TSearch, nullptr,
                   Published("FromValue", &TSearchInterval::GetFromValue, &TSearchInterval::SetFromValue).ReadingNumbersAsText(),
                   Published("ToValue", &TSearchInterval::GetToValue, &TSearchInterval::SetToValue).ReadingNumbersAsText(),
                   Published("Between", &TSearchInterval::GetBetween, &TSearchInterval::SetBetween))
KV_IMPLEMENT_CLASS(TSearchIntervalStrings, TSearchInterval, nullptr)
KV_IMPLEMENT_CLASS(TSearchAmountUnit, TSearchInterval, nullptr)
KV_IMPLEMENT_CLASS(TSearchArea, TSearchAmountUnit, nullptr)
KV_IMPLEMENT_CLASS(TSearchLengthUnit, TSearchAmountUnit, nullptr)
KV_IMPLEMENT_CLASS(TSearchVolumeUnit, TSearchAmountUnit, nullptr)
KV_IMPLEMENT_CLASS(TSearchPercentageUnit, TSearchAmountUnit, nullptr)
KV_IMPLEMENT_CLASS(TSearchBoolean, TSearch, nullptr, Published("Marked", &TSearchBoolean::GetMarked, &TSearchBoolean::SetMarked))
KV_IMPLEMENT_CLASS(TSearchObject, TSearch, nullptr,
                   Published("ObjectIDs", &TSearchObject::GetObjectIDs, &TSearchObject::SetObjectIDs).WithDefault(QString()))
KV_IMPLEMENT_CLASS(TSearchMethod, TSearchObject, nullptr,
                   Published("PeriodType", &TSearchMethod::GetPeriodType, &TSearchMethod::SetPeriodType))
KV_IMPLEMENT_CLASS(TSearchWorkstate, TSearch, nullptr,
                   Published("Workstate", &TSearchWorkstate::GetWorkstate, &TSearchWorkstate::SetWorkstate))
KV_IMPLEMENT_CLASS(TSearchLevelType, TSearchInterval, nullptr,
                   Published("LevelTypes", &TSearchLevelType::GetLevelTypes, &TSearchLevelType::SetLevelTypes))

} // namespace kv::search
