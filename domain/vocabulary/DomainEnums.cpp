/*
 * Turns values of the domain enumerations into display texts and converts between related
 * enumerations, day sets and planning codes. The texts come from constant tables with one row per
 * value, found by RowOf or, for weekdays, directly by index, and are translated at the time of the
 * call. The conversions compute with ordinals instead of listing cases, which works only while the
 * enumerations keep their numbering. A long block of compile-time checks therefore fixes value
 * counts and key ordinals. Nothing here keeps changeable state, and values outside a range get a
 * neutral result such as an empty text, a none value or zero.
 */
#include "domain/vocabulary/DomainEnums.h"
#include "platform/rtl/Translate.h"

namespace kv {

using namespace enum_detail;

namespace {

// Text is a translation key when Translate is set, and otherwise the finished output.
struct TLevelTypeText {
    TLevelType Value;
    const char *Text;
    bool Translate; // "None" and "Floor" read the same in every language
};
// ltNone and ltChanges both read "None", so the text can't be turned back into a unique level
// type.
constexpr TLevelTypeText kLevelTypeTexts[] = {
    {TLevelType::ltNone, "None", false},
    {TLevelType::ltCountry, KV_TR_NOOP("Country"), true},
    {TLevelType::ltRegion, KV_TR_NOOP("Region"), true},
    {TLevelType::ltBranch, KV_TR_NOOP("Branch"), true},
    {TLevelType::ltCustomerGrp, KV_TR_NOOP("Customer group"), true},
    {TLevelType::ltCustomer, KV_TR_NOOP("Customer"), true},
    {TLevelType::ltCustomerPart, KV_TR_NOOP("Customer part"), true},
    {TLevelType::ltBuildingGrp, KV_TR_NOOP("Building group"), true},
    {TLevelType::ltBuilding, KV_TR_NOOP("Building"), true},
    {TLevelType::ltBuildingPart, KV_TR_NOOP("Building part"), true},
    {TLevelType::ltFloorGrp, KV_TR_NOOP("Floor group"), true},
    {TLevelType::ltFloor, "Floor", false},
    {TLevelType::ltFloorPart, KV_TR_NOOP("Floor part"), true},
    {TLevelType::ltRoomGrp, KV_TR_NOOP("Room group"), true},
    {TLevelType::ltRoom, KV_TR_NOOP("Room"), true},
    {TLevelType::ltRoomPart, KV_TR_NOOP("Room part"), true},
    {TLevelType::ltChanges, "None", false},
};
static_assert(CoversInOrder(kLevelTypeTexts));

// Both texts are translation keys; WorkTypeToStr chooses between them.
struct TWorkTypeText {
    TWorkType Value;
    const char *Long;
    const char *Short;
};
// The trailing space in the short text "All " belongs to the key, so trimming it would change what
// is looked up.
constexpr TWorkTypeText kWorkTypeTexts[] = {
    {TWorkType::wtAllTypes, KV_TR_NOOP("All worktypes"), KV_TR_NOOP("All ")},
    {TWorkType::wtCleaning, KV_TR_NOOP("Cleaning"), KV_TR_NOOP("Cleaning")},
    {TWorkType::wtTechnical, KV_TR_NOOP("Technical"), KV_TR_NOOP("Technical")},
    {TWorkType::wtService, KV_TR_NOOP("Service"), KV_TR_NOOP("Service")},
    {TWorkType::wtWindowCleaning, KV_TR_NOOP("Window cleaning"), KV_TR_NOOP("WP")},
    {TWorkType::wtOutdoorWork, KV_TR_NOOP("Outdoor work"), KV_TR_NOOP("Outdoor")},
    {TWorkType::wtMachine, KV_TR_NOOP("Machine"), KV_TR_NOOP("Machine")},
    {TWorkType::wtInspection, KV_TR_NOOP("Inspection cleaning"), KV_TR_NOOP("Insp.Clean.")},
    {TWorkType::wtQualityInspection, KV_TR_NOOP("Quality inspection"), KV_TR_NOOP("Qual.Insp.")},
    {TWorkType::wtOtherWorkType1, KV_TR_NOOP("Other work, type 1"), KV_TR_NOOP("Other Wk.1")},
    {TWorkType::wtOtherWorkType2, KV_TR_NOOP("Other work, type 2"), KV_TR_NOOP("Other Wk.2")},
    {TWorkType::wtOtherWorkType3, KV_TR_NOOP("Other work, type 3"), KV_TR_NOOP("Other Wk.3")},
};
static_assert(CoversInOrder(kWorkTypeTexts));

// Three lengths of the same caption. AreaTypeToStr offers Long and Short, AreaTypeToStrShort
// offers Longer and Short.
struct TAreaTypeText {
    TAreaType Value;
    const char *Long;
    const char *Short;
    const char *Longer;
};
constexpr TAreaTypeText kAreaTypeTexts[] = {
    {TAreaType::atWorkingArea, KV_TR_NOOP("Working area, m²"), KV_TR_NOOP("Area/Work."), KV_TR_NOOP("Area/Working")},
    {TAreaType::atAvgWorkingArea, KV_TR_NOOP("Average daily working area, m²"), KV_TR_NOOP("Area/Work./Avg."), KV_TR_NOOP("Area/Working(Avg.Daily)")},
    {TAreaType::atProductionArea, KV_TR_NOOP("Production, m²/hour"), KV_TR_NOOP("Area/Prod."), KV_TR_NOOP("Area/Product.")},
    {TAreaType::atAvgProductionArea, KV_TR_NOOP("Production, m²/hour (average daily)"), KV_TR_NOOP("Area/Prod./Avg."),
     KV_TR_NOOP("Area/Product.(Avg.Daily)")},
};
static_assert(CoversInOrder(kAreaTypeTexts));

struct TDepartmentText {
    TDepartmentType Value;
    const char *Long;
    const char *Short;
};
constexpr TDepartmentText kDepartmentTexts[] = {
    {TDepartmentType::dtNone, "", ""},
    {TDepartmentType::dtDepA, "_list_Department A", "_list_Department A Short"},
    {TDepartmentType::dtDepB, "_list_Department B", "_list_Department B Short"},
    {TDepartmentType::dtDepC, "_list_Department C", "_list_Department C Short"},
    {TDepartmentType::dtDepD, "_list_Department D", "_list_Department D Short"},
    {TDepartmentType::dtDepE, "_list_Department E", "_list_Department E Short"},
    {TDepartmentType::dtDepF, "_list_Department F", "_list_Department F Short"},
    {TDepartmentType::dtDepG, "_list_Department G", "_list_Department G Short"},
    {TDepartmentType::dtDepH, "_list_Department H", "_list_Department H Short"},
    {TDepartmentType::dtDepI, "_list_Department I", "_list_Department I Short"},
    {TDepartmentType::dtDepJ, "_list_Department J", "_list_Department J Short"},
};
static_assert(CoversInOrder(kDepartmentTexts));

// The two shorter forms use symbolic keys, while the long form uses the English day name itself as
// its key.
struct TWeekDayText {
    TDayInWeek Value;
    const char *Short;
    const char *PartlyShort;
    const char *Long;
};
constexpr TWeekDayText kWeekDayTexts[] = {
    {TDayInWeek::dwMonday, "_DayShort_Monday", "_DayPartlyShort_Monday", KV_TR_NOOP("Monday")},
    {TDayInWeek::dwTuesday, "_DayShort_Tuesday", "_DayPartlyShort_Tuesday", KV_TR_NOOP("Tuesday")},
    {TDayInWeek::dwWednesday, "_DayShort_Wednesday", "_DayPartlyShort_Wednesday", KV_TR_NOOP("Wednesday")},
    {TDayInWeek::dwThursday, "_DayShort_Thursday", "_DayPartlyShort_Thursday", KV_TR_NOOP("Thursday")},
    {TDayInWeek::dwFriday, "_DayShort_Friday", "_DayPartlyShort_Friday", KV_TR_NOOP("Friday")},
    {TDayInWeek::dwSaturday, "_DayShort_Saturday", "_DayPartlyShort_Saturday", KV_TR_NOOP("Saturday")},
    {TDayInWeek::dwSunday, "_DayShort_Sunday", "_DayPartlyShort_Sunday", KV_TR_NOOP("Sunday")},
};
// Order matters more here than for the other tables: the weekday functions index the rows
// directly, so a misplaced row would show the wrong day.
static_assert(CoversInOrder(kWeekDayTexts));

struct TDisplayModeText {
    TDisplayModes Value;
    const char *Text;
};
constexpr TDisplayModeText kDisplayModeTexts[] = {
    {TDisplayModes::dmNothing, KV_TR_NOOP("Nothing")},
    {TDisplayModes::dmPictogram, KV_TR_NOOP("Pictogram")},
    {TDisplayModes::dmSymbols, KV_TR_NOOP("Symbols")},
    {TDisplayModes::dmTextShort, KV_TR_NOOP("Texts, short")},
    {TDisplayModes::dmTextPartlyShort, KV_TR_NOOP("Texts, partly short")},
    {TDisplayModes::dmTextLong, KV_TR_NOOP("Texts, long")},
};
static_assert(CoversInOrder(kDisplayModeTexts));

// Long and Short are separate keys even where they read the same, so each function can stay a
// plain column lookup.
struct TThoroughText {
    TWeekPlanningThoroughTxt Value;
    const char *Long;
    const char *Short;
};
constexpr TThoroughText kThoroughTexts[] = {
    {TWeekPlanningThoroughTxt::wptFloor, KV_TR_NOOP("Thorough floor"), KV_TR_NOOP("Thorough floor")},
    {TWeekPlanningThoroughTxt::wptInventory, KV_TR_NOOP("Thorough inventory"), KV_TR_NOOP("Thorough inv.")},
    {TWeekPlanningThoroughTxt::wptFloorAndInventory, KV_TR_NOOP("Thorough floor and inventory"), KV_TR_NOOP("Thorough floor+inv.")},
    {TWeekPlanningThoroughTxt::wptFloorOrInventory, KV_TR_NOOP("Thorough floor or inventory"), KV_TR_NOOP("Thorough floor or inv.")},
    {TWeekPlanningThoroughTxt::wptFloorOrInventoryDivided, KV_TR_NOOP("Thorough floor or inventory, divided"),
     KV_TR_NOOP("Thorough floor or inv., divided")},
    {TWeekPlanningThoroughTxt::wptFloorOrInventoryDividedSymbols, KV_TR_NOOP("Thorough floor or inventory, divided, symbols"),
     KV_TR_NOOP("Xxx")},
    {TWeekPlanningThoroughTxt::wptCleaningDays, KV_TR_NOOP("Cleaning days"), KV_TR_NOOP("Cleaning days")},
};
static_assert(CoversInOrder(kThoroughTexts));

// Value counts of every stored enumeration: a value added or lost anywhere changes the stored format.
static_assert(EnumCount<TLevelType> == 17 && EnumCount<TDepartmentType> == 11);
// A failure here means that stored values may no longer match; adjusting the number alone does not
// convert existing data.
static_assert(EnumCount<TDisplayedGroupingState> == 13 && EnumCount<TRelationToType> == 6);
static_assert(EnumCount<TAboveAndBeneathType> == 4 && EnumCount<TObjectType> == 8 && EnumCount<TPgmObjType> == 3);
static_assert(EnumCount<TFreqProfileType> == 7 && EnumCount<TWorkType> == 12 && EnumCount<TAreaType> == 4);
static_assert(EnumCount<TProductionType> == 2 && EnumCount<TEndCalcFactor> == 5);
static_assert(EnumCount<TCalcCommonAreaType> == 2 && EnumCount<TCalcCommonAreaOnType> == 3);
static_assert(EnumCount<TIncludeMethods> == 3 && EnumCount<TItemType> == 7 && EnumCount<TRoundType> == 6);
static_assert(EnumCount<TModelFloorType> == 26 && EnumCount<TBasisTrimType> == 4);
static_assert(EnumCount<TConditionsType> == 7 && EnumCount<TCalcPeriod> == 12 && EnumCount<TPeriodType> == 31);
static_assert(EnumCount<TTrimRoundType> == 9 && EnumCount<TFreqPeriodType> == 30);
static_assert(EnumCount<TFreqAttachedPeriodType> == 7 && EnumCount<TPeriodDef> == 5 && EnumCount<TPgmType> == 7);
static_assert(EnumCount<TPgmSubType> == 15 && EnumCount<TCodeType> == 6 && EnumCount<TPlanType> == 7);
static_assert(EnumCount<TPlanningType> == 4 && EnumCount<TWeekPlanWorkType> == 10);
static_assert(EnumCount<TWeekPlanningThoroughTxt> == 7 && EnumCount<TDisplayModes> == 6);
static_assert(EnumCount<TWPTFreeStatus> == 3 && EnumCount<TTasksShownType> == 2);
static_assert(EnumCount<TWorkPlanGroupingType> == 2 && EnumCount<TDayInWeek> == 7 && EnumCount<TMonth> == 14);
static_assert(EnumCount<TKVCalendar> == 21);

// Ordinals that other code computes with: the period families and the trim-round arithmetic below.
static_assert(Ord(TPeriodType::ptPeriod1Trim) == 2 && Ord(TPeriodType::ptPeriod2Trim) == 4 &&
              Ord(TPeriodType::ptPeriod3Trim) == 6);
// Trims 2 to 8 lie in blocks of seven, one per period: 10 to 16, 17 to 23 and 24 to 30. The
// divisions and remainders by 7 below depend on this, as does the separate treatment of first
// trims at 2, 4 and 6.
static_assert(Ord(TPeriodType::ptPeriod1Trim2) == 10 && Ord(TPeriodType::ptPeriod2Trim2) == 17 &&
              Ord(TPeriodType::ptPeriod3Trim2) == 24 && Ord(TPeriodType::ptPeriod3Trim8) == 30);
static_assert(EnumCount<TPeriodType> == 31 && EnumCount<TTrimRoundType> == 9);
// The frequency list filters below compare with bare numbers, in which 14 and 19 are exceptions
// and 22 to 29 are the trims.
static_assert(Ord(TFreqPeriodType::fptWeeklyThorough) == 14 && Ord(TFreqPeriodType::fptWeeklyLight) == 19 &&
              Ord(TFreqPeriodType::fptTrim1) == 22 && Ord(TFreqPeriodType::fptTrim8) == 29);
static_assert(Ord(TLevelType::ltRoomPart) == 15 && Ord(TLevelType::ltChanges) == 16);
// Two values precede January, so a month's ordinal is its number plus one: December is 12 + 1 =
// 13.
static_assert(Ord(TMonth::moJanuary) == 2 && Ord(TMonth::moNowember) == 12 && Ord(TMonth::moDecember) == 13);
// The ordinal is 7 x (week - 1) + day - 1: week 4 day 7 gives 21 + 6 = 27, and week 5 day 3 gives
// 28 + 2 = 30.
static_assert(Ord(TWeekAndDayNo::wadWeek4Day7) == 27 && Ord(TWeekAndDayNo::wadWeek5Day3) == 30);
// A day's ordinal is its number minus one. DayIsWeekday and the bit layout of DaysToInt rely on
// it.
static_assert(Ord(TDay::d31) == 30 && EnumCount<TDay> == 31);
static_assert(Ord(TKVCalendar::calUKW) == 20);
static_assert(Ord(TWorkType::wtOtherWorkType3) == 11 && Ord(TObjectType::otOutdoor) == 7);
static_assert(Ord(TModelFloorType::mftSpringMet2) == 25 && Ord(TPgmSubType::psPgmPrioritizedP3) == 14);
static_assert(Ord(TPlanType::ptPlanType0) == 2 && Ord(TPlanType::ptPlanType4) == 6);
// Ten departments without a gap, which lets DisplayedGroupingStateToDepartmentType convert by a
// fixed offset.
static_assert(Ord(TDisplayedGroupingState::dgsDepartmentA) == 3 && Ord(TDisplayedGroupingState::dgsDepartmentJ) == 12);
static_assert(Ord(TCalcPeriod::cpCleaningDays) == 11 && Ord(TWeekPlanWorkType::wpThInvThFlo) == 9);

// 1, 2 or 3 for the members of a period's family; 0 for the periodic and spring cleanings and ptNone.
int PeriodFamily(TPeriodType value)
{
    const int o = Ord(value);
    // Ordinals 1 to 6 are pairs of a period and its first trim, so 3 and 4 both give 2 after
    // integer division.
    if (o >= 1 && o <= 6)
        return (o + 1) / 2;
    // Later trims come in blocks of seven: 16 gives 6 / 7 + 1 = 1, and 17 gives 7 / 7 + 1 = 2.
    if (o >= 10 && o <= 30)
        return (o - 10) / 7 + 1;
    return 0;
}

} // namespace

QString LevelTypeToStr(TLevelType value)
{
    const TLevelTypeText *row = RowOf(kLevelTypeTexts, value);
    // An unknown level type reads "None" rather than empty, unlike the other text functions here.
    if (!row)
        return QStringLiteral("None");
    // The untranslated texts are plain ASCII, so reading them as Latin-1 is exact.
    return row->Translate ? ResourceString(row->Text) : QString::fromLatin1(row->Text);
}

QString WorkTypeToStr(TWorkType value, bool Short)
{
    // The flag selects the column; a value without a row gives an empty string whichever form is
    // asked for.
    const TWorkTypeText *row = RowOf(kWorkTypeTexts, value);
    return row ? Translated(Short ? row->Short : row->Long) : QString();
}

QString AreaTypeToStr(TAreaType value, bool Short)
{
    const TAreaTypeText *row = RowOf(kAreaTypeTexts, value);
    return row ? Translated(Short ? row->Short : row->Long) : QString();
}

QString AreaTypeToStrShort(TAreaType value, bool Longer)
{
    // Uses the same Short column as AreaTypeToStr, so with Longer false both functions give the
    // same short caption.
    const TAreaTypeText *row = RowOf(kAreaTypeTexts, value);
    return row ? Translated(Longer ? row->Longer : row->Short) : QString();
}

QString DepartmentResourceString(TDepartmentType value)
{
    const TDepartmentText *row = RowOf(kDepartmentTexts, value);
    return row ? Translated(row->Long) : QString();
}

QString DepartmentResourceStringShort(TDepartmentType value)
{
    const TDepartmentText *row = RowOf(kDepartmentTexts, value);
    return row ? Translated(row->Short) : QString();
}

TDepartmentType DisplayedGroupingStateToDepartmentType(TDisplayedGroupingState value)
{
    // States outside departments A to J, such as the three before A, have no department and give
    // dtNone.
    const int first = Ord(TDisplayedGroupingState::dgsDepartmentA);
    const int o = Ord(value);
    if (o < first || o > Ord(TDisplayedGroupingState::dgsDepartmentJ))
        return TDepartmentType::dtNone;
    // Shifts from one numbering to the other: department J has ordinal 12 here, and 1 + 12 - 3 =
    // 10 is dtDepJ.
    return EnumValue<TDepartmentType>(Ord(TDepartmentType::dtDepA) + o - first);
}

QString WeekDaysShortToStr(int index)
{
    // The index counts from 0 for Monday to 6 for Sunday. It is a plain int from the caller, so it
    // is checked before it addresses the table.
    return InEnumRange<TDayInWeek>(index) ? ResourceString(kWeekDayTexts[index].Short) : QString();
}

QString WeekDaysPartlyShortToStr(int index)
{
    return InEnumRange<TDayInWeek>(index) ? ResourceString(kWeekDayTexts[index].PartlyShort) : QString();
}

QString WeekDaysLongToStr(int index)
{
    return InEnumRange<TDayInWeek>(index) ? ResourceString(kWeekDayTexts[index].Long) : QString();
}

QString DisplayModesToStr(TDisplayModes value)
{
    const TDisplayModeText *row = RowOf(kDisplayModeTexts, value);
    return row ? Translated(row->Text) : QString();
}

QString WeekPlanningThoroughTxtToStr(TWeekPlanningThoroughTxt value)
{
    const TThoroughText *row = RowOf(kThoroughTexts, value);
    return row ? Translated(row->Long) : QString();
}

QString WeekPlanningThoroughTxtShortToStr(TWeekPlanningThoroughTxt value)
{
    const TThoroughText *row = RowOf(kThoroughTexts, value);
    return row ? Translated(row->Short) : QString();
}

TPgmObjType ObjTypeToPgmObjType(TObjectType value)
{
    // Without a default label the compiler can warn when a new object type is not handled.
    // otAllObjects and values outside the enumeration both end at poOther.
    switch (value) {
    case TObjectType::otFloor:
        return TPgmObjType::poFloor;
    case TObjectType::otInventory:
    case TObjectType::otWall:
    case TObjectType::otCeiling:
    case TObjectType::otSuppTime:
    case TObjectType::otWindow:
    case TObjectType::otOutdoor:
        return TPgmObjType::poInventory;
    case TObjectType::otAllObjects:
        break;
    }
    return TPgmObjType::poOther;
}

bool PeriodOrTrimRound(TPeriodType APeriod, TPeriodType AType)
{
    // APeriod must be one of the three main periods. Without this test two trims of the same
    // period would also count as a match.
    if (APeriod != TPeriodType::ptPeriod1 && APeriod != TPeriodType::ptPeriod2 && APeriod != TPeriodType::ptPeriod3)
        return false;
    // AType may be the period itself or any of its eight trims. Values without a period have
    // family 0, which never equals the 1 to 3 on the left.
    return PeriodFamily(APeriod) == PeriodFamily(AType);
}

TPeriodType TrimRoundToPeriodType(TTrimRoundType ATrimRound, TPeriodType APeriod)
{
    // Any member of the family will do as APeriod, so passing a trim of period 2 works like
    // passing period 2.
    const int family = PeriodFamily(APeriod);
    const int round = Ord(ATrimRound); // trTrimRoundK has ordinal K
    if (family == 0 || round < 1 || round > 8)
        return TPeriodType::ptNone;
    // The first trim follows its period directly, outside the blocks of seven: family 3 gives 6,
    // which is ptPeriod3Trim.
    if (round == 1)
        return EnumValue<TPeriodType>(2 * family);
    // Skips the blocks of earlier periods, then counts from round 2. Period 2 with round 5 gives
    // 10 + 7 + 3 = 20; period 3 with round 8 gives 10 + 14 + 6 = 30, the last value.
    return EnumValue<TPeriodType>(Ord(TPeriodType::ptPeriod1Trim2) + 7 * (family - 1) + round - 2);
}

TPeriodTypes TrimRoundsToPeriodTypes(TTrimRoundTypes ATrimRounds, TPeriodType APeriod)
{
    TPeriodTypes result;
    // Starts at 0, so trNone in the input puts ptNone in the result. A period without trims does
    // the same for every round given, while an empty input stays empty.
    for (int r = 0; r < EnumCount<TTrimRoundType>; ++r)
        if (ATrimRounds.Contains(EnumValue<TTrimRoundType>(r)))
            result.Include(TrimRoundToPeriodType(EnumValue<TTrimRoundType>(r), APeriod));
    return result;
}

TTrimRoundType PeriodTypeToTrimRound(TPeriodType value)
{
    const int o = Ord(value);
    // Reverses TrimRoundToPeriodType, but the period itself is lost: all three first trims give
    // round 1.
    if (value == TPeriodType::ptPeriod1Trim || value == TPeriodType::ptPeriod2Trim ||
        value == TPeriodType::ptPeriod3Trim)
        return TTrimRoundType::trTrimRound1;
    // The remainder is the position within a block of seven, which starts at round 2: ordinal 20
    // gives 10 % 7 + 2 = 5.
    if (o >= Ord(TPeriodType::ptPeriod1Trim2) && o <= Ord(TPeriodType::ptPeriod3Trim8))
        return EnumValue<TTrimRoundType>((o - Ord(TPeriodType::ptPeriod1Trim2)) % 7 + 2);
    return TTrimRoundType::trNone;
}

bool OkToAddFreqToList(TFreqPeriodType APeriodType, int AFrequency)
{
    const int o = Ord(APeriodType);
    // The gaps are deliberate in effect: 14 (fptWeeklyThorough) and 19 (fptWeeklyLight) pass with
    // any frequency, whereas their neighbours are refused.
    if ((o >= 6 && o <= 13) || (o >= 15 && o <= 18) || (o >= 20 && o <= 29))
        return false;
    // Daily entries pass with a negative frequency alone, and monthly ones with 0 to 4.
    if (APeriodType == TFreqPeriodType::fptDaily && AFrequency >= 0)
        return false;
    if (APeriodType == TFreqPeriodType::fptMonthly && (AFrequency < 0 || AFrequency >= 5))
        return false;
    return true;
}

bool OkToShowFreqInList(TFreqPeriodType APeriodType, int AFrequency)
{
    const int o = Ord(APeriodType);
    // Covers 14 and 19 too, so thorough and light weekly entries can be added but are not shown.
    // That is the one difference from OkToAddFreqToList; the daily and monthly rules accept the
    // same numbers.
    if (o >= 6 && o <= 29)
        return false;
    if (APeriodType == TFreqPeriodType::fptDaily && AFrequency >= 0)
        return false;
    if (APeriodType == TFreqPeriodType::fptMonthly && (AFrequency < 0 || AFrequency > 4))
        return false;
    return true;
}

std::int32_t DaysToInt(TDays days)
{
    // Each day is the bit of its ordinal, so days 1 and 3 give 1 + 4 = 5. Day 31 uses bit 30,
    // which leaves the sign bit clear and the result non-negative.
    return std::int32_t(std::uint32_t(days.Bits()));
}

TDays IntToDays(std::int32_t value)
{
    // Sets bits 0 to 30, one per day. The mask drops the sign bit, which stands for no day, so -1
    // becomes the set of all 31 days.
    constexpr std::uint32_t dayBits = (std::uint32_t(1) << EnumCount<TDay>) - 1;
    return TDays::FromBits(std::uint32_t(value) & dayBits);
}

TDayInWeek DayIsWeekday(TDay day)
{
    // Counts day 1 as a Monday and repeats every seven days without consulting a calendar: day 31
    // has ordinal 30, and 30 % 7 = 2 is Wednesday.
    return EnumValue<TDayInWeek>(Ord(day) % 7);
}

double PgmDayValue(std::int8_t ACode, int ADaysInPeriod, int ADaysInPeriodPerYear, int /*AUnused*/,
                   int AMonthsPerYear, bool ALight)
{
    // Share of the year's period days that one period is, times the cleanings per year.
    const auto perYear = [&](double timesPerYear) {
        // The cast keeps the division from truncating to 0, and a year without period days gives 0
        // instead of dividing by zero. With 20 of 240 days and 12 times a year the result is 20 /
        // 240 x 12 = 1 cleaning per period.
        return ADaysInPeriodPerYear == 0 ? 0.0 : double(ADaysInPeriod) / ADaysInPeriodPerYear * timesPerYear;
    };
    // Codes 0 to 31 are a number of days. The light value is what remains of the period: code 5 in
    // 20 days gives 5, or 15 when ALight is set.
    if (ACode >= 0 && ACode <= 31)
        return ALight ? double(ADaysInPeriod - ACode) : double(ACode);
    // Negative codes ignore ALight. Code -3 scales with the period length, -4 to -6 are fixed
    // fractions, and -7 to -12 depend on the share of the year.
    switch (ACode) {
    case -3:
        return ADaysInPeriod / 2.0;
    case -4:
        return 0.5;
    case -5:
        return 1.0 / 3.0;
    case -6:
        return 0.25;
    case -7:
        return perYear(AMonthsPerYear);
    case -8:
        // Six times a year is half the monthly value of a 12-month year: 20 of 240 days give 0.5.
        // The codes below go down to once a year in the same way.
        return perYear(6);
    case -9:
        return perYear(4);
    case -10:
        return perYear(3);
    case -11:
        return perYear(2);
    case -12:
        return perYear(1);
    default:
        return 0.0; // -1, -2 and unknown codes: no cleaning
    }
}

double PgmDayLightValue(std::int8_t ACode, int ADaysInPeriod, int ADaysInPeriodPerYear, int AUnused,
                        int AMonthsPerYear)
{
    // Differs from the normal value for codes 0 to 31 alone; code 0 gives the whole period as
    // light days.
    return PgmDayValue(ACode, ADaysInPeriod, ADaysInPeriodPerYear, AUnused, AMonthsPerYear, true);
}

} // namespace kv
