#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/UVarAndConsts.h"

#include "EnumTestSupport.h"

#include <cmath>

using namespace kv;
using kvtest::ForEachValue;
using kvtest::Xx;

// The RTTI names are what mappers show and look up; they must follow the stored ordinals exactly.
TEST(DomainEnums, RttiNamesFollowOrdinals)
{
    struct Case {
        const TEnumInfo *Info;
        int Count;
        int Ordinal;
        const char *Name;
    };
    const Case cases[] = {
        {EnumInfoOf<TLevelType>(), EnumCount<TLevelType>, 16, "ltChanges"},
        {EnumInfoOf<TLevelType>(), EnumCount<TLevelType>, 0, "ltNone"},
        {EnumInfoOf<TPeriodType>(), EnumCount<TPeriodType>, 30, "ptPeriod3Trim8"},
        {EnumInfoOf<TPeriodType>(), EnumCount<TPeriodType>, 10, "ptPeriod1Trim2"},
        {EnumInfoOf<TFreqPeriodType>(), EnumCount<TFreqPeriodType>, 19, "fptWeeklyLight"},
        {EnumInfoOf<TMonth>(), EnumCount<TMonth>, 12, "moNowember"},
        {EnumInfoOf<TWeekAndDayNo>(), EnumCount<TWeekAndDayNo>, 28, "wadWeek5Day1"},
        {EnumInfoOf<TKVCalendar>(), EnumCount<TKVCalendar>, 20, "calUKW"},
        {EnumInfoOf<TTimeFrameState>(), EnumCount<TTimeFrameState>, 23, "tfsTimeFrame0000_0030"},
        {EnumInfoOf<TTimeFrameState>(), EnumCount<TTimeFrameState>, 70, "tfsTimeFrame2330_0000"},
        {EnumInfoOf<TAttentionState>(), EnumCount<TAttentionState>, 18, "asBasisModelRelation"},
        {EnumInfoOf<TURLTempFieldDef>(), EnumCount<TURLTempFieldDef>, 17, "utDrawing_DrawingData"},
    };
    for (const Case &c : cases) {
        ASSERT_NE(c.Info, nullptr) << c.Name;
        EXPECT_EQ(c.Info->Names.size(), c.Count) << c.Info->TypeName.toStdString();
        EXPECT_EQ(c.Info->Names.value(c.Ordinal), QString::fromLatin1(c.Name));
        EXPECT_EQ(c.Info->Ordinal(QString::fromLatin1(c.Name)), c.Ordinal);
    }
    EXPECT_EQ(EnumInfoOf<TLevelType>()->TypeName, "TLevelType");
    EXPECT_EQ(EnumInfoOf<TLevelType>()->Ordinal("ltNoSuchValue"), -1);
    EXPECT_EQ(sizeof(TLevelType), 1u);
}

using DomainTexts = kvtest::TranslatedTexts;

// Every value's text goes through the translation function, except the few the rules keep fixed.
TEST_F(DomainTexts, LevelTypesTranslateAllButNoneAndFloor)
{
    ForEachValue<TLevelType>([](TLevelType v) {
        const QString text = LevelTypeToStr(v);
        if (v == TLevelType::ltNone || v == TLevelType::ltChanges)
            EXPECT_EQ(text, "None");
        else if (v == TLevelType::ltFloor)
            EXPECT_EQ(text, "Floor");
        else
            EXPECT_TRUE(text.startsWith("xx:")) << text.toStdString();
    });
    EXPECT_EQ(LevelTypeToStr(TLevelType::ltCustomerGrp), Xx("Customer group"));
    EXPECT_EQ(LevelTypeToStr(TLevelType::ltRoomPart), Xx("Room part"));
    EXPECT_EQ(LevelTypeToStr(EnumValue<TLevelType>(200)), "None");
}

TEST_F(DomainTexts, EveryValueHasItsTexts)
{
    ForEachValue<TWorkType>([](TWorkType v) {
        EXPECT_TRUE(WorkTypeToStr(v, false).startsWith("xx:"));
        EXPECT_TRUE(WorkTypeToStr(v, true).startsWith("xx:"));
    });
    ForEachValue<TAreaType>([](TAreaType v) {
        EXPECT_EQ(AreaTypeToStr(v, true), AreaTypeToStrShort(v, false)); // short form = plain short form
        EXPECT_NE(AreaTypeToStr(v, false), AreaTypeToStr(v, true));
        EXPECT_NE(AreaTypeToStrShort(v, true), AreaTypeToStrShort(v, false));
    });
    ForEachValue<TDisplayModes>([](TDisplayModes v) { EXPECT_TRUE(DisplayModesToStr(v).startsWith("xx:")); });
    ForEachValue<TWeekPlanningThoroughTxt>([](TWeekPlanningThoroughTxt v) {
        EXPECT_TRUE(WeekPlanningThoroughTxtToStr(v).startsWith("xx:"));
        EXPECT_TRUE(WeekPlanningThoroughTxtShortToStr(v).startsWith("xx:"));
    });
    EXPECT_EQ(WorkTypeToStr(TWorkType::wtAllTypes, true), Xx("All ")); // the trailing blank is kept
    EXPECT_EQ(WorkTypeToStr(TWorkType::wtWindowCleaning, true), Xx("WP"));
    EXPECT_EQ(WorkTypeToStr(TWorkType::wtOtherWorkType3, false), Xx("Other work, type 3"));
    EXPECT_EQ(AreaTypeToStr(TAreaType::atAvgProductionArea, false), Xx("Production, m²/hour (average daily)"));
    EXPECT_EQ(AreaTypeToStrShort(TAreaType::atAvgWorkingArea, true), Xx("Area/Working(Avg.Daily)"));
    EXPECT_EQ(DisplayModesToStr(TDisplayModes::dmTextPartlyShort), Xx("Texts, partly short"));
    EXPECT_EQ(WeekPlanningThoroughTxtShortToStr(TWeekPlanningThoroughTxt::wptFloorOrInventoryDividedSymbols),
              Xx("Xxx"));
    EXPECT_TRUE(WorkTypeToStr(EnumValue<TWorkType>(12), false).isEmpty());
    EXPECT_TRUE(DisplayModesToStr(EnumValue<TDisplayModes>(6)).isEmpty());
}

TEST_F(DomainTexts, DepartmentsAndWeekDays)
{
    const char letters[] = "ABCDEFGHIJ";
    ForEachValue<TDepartmentType>([&](TDepartmentType v) {
        if (v == TDepartmentType::dtNone) {
            EXPECT_TRUE(DepartmentResourceString(v).isEmpty());
            EXPECT_TRUE(DepartmentResourceStringShort(v).isEmpty());
            return;
        }
        const QString key = QStringLiteral("_list_Department ") + QChar::fromLatin1(letters[Ord(v) - 1]);
        EXPECT_EQ(DepartmentResourceString(v), "xx:" + key);
        EXPECT_EQ(DepartmentResourceStringShort(v), "xx:" + key + " Short");
    });
    ForEachValue<TDisplayedGroupingState>([](TDisplayedGroupingState s) {
        const int o = Ord(s);
        const TDepartmentType expected = o >= 3 ? EnumValue<TDepartmentType>(o - 2) : TDepartmentType::dtNone;
        EXPECT_EQ(DisplayedGroupingStateToDepartmentType(s), expected) << o;
    });

    EXPECT_EQ(WeekDaysShortToStr(0), Xx("_DayShort_Monday"));
    EXPECT_EQ(WeekDaysPartlyShortToStr(2), Xx("_DayPartlyShort_Wednesday"));
    EXPECT_EQ(WeekDaysLongToStr(6), Xx("Sunday"));
    for (int bad : {-1, 7, 1000}) {
        EXPECT_TRUE(WeekDaysShortToStr(bad).isEmpty());
        EXPECT_TRUE(WeekDaysPartlyShortToStr(bad).isEmpty());
        EXPECT_TRUE(WeekDaysLongToStr(bad).isEmpty());
    }
}

TEST(DomainEnums, ObjectTypeToProgramObjectType)
{
    const TPgmObjType expected[] = {TPgmObjType::poOther,     TPgmObjType::poInventory, TPgmObjType::poFloor,
                                    TPgmObjType::poInventory, TPgmObjType::poInventory, TPgmObjType::poInventory,
                                    TPgmObjType::poInventory, TPgmObjType::poInventory};
    ForEachValue<TObjectType>([&](TObjectType v) { EXPECT_EQ(ObjTypeToPgmObjType(v), expected[Ord(v)]) << Ord(v); });
}

// Every trim round of every family maps to a distinct period value of that family and back.
TEST(DomainEnums, TrimRoundsRoundTripInEveryFamily)
{
    const TPeriodType heads[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    ForEachValue<TPeriodType>([&](TPeriodType member) {
        const auto head = std::find_if(std::begin(heads), std::end(heads),
                                       [&](TPeriodType h) { return PeriodOrTrimRound(h, member); });
        TPeriodTypes seen;
        ForEachValue<TTrimRoundType>([&](TTrimRoundType round) {
            const TPeriodType p = TrimRoundToPeriodType(round, member);
            if (head == std::end(heads) || round == TTrimRoundType::trNone) {
                EXPECT_EQ(p, TPeriodType::ptNone) << Ord(member) << "/" << Ord(round);
                return;
            }
            EXPECT_EQ(PeriodTypeToTrimRound(p), round) << Ord(member) << "/" << Ord(round);
            EXPECT_TRUE(PeriodOrTrimRound(*head, p));
            EXPECT_FALSE(seen.Contains(p));
            seen.Include(p);
        });
        if (head != std::end(heads)) {
            EXPECT_EQ(TrimRoundsToPeriodTypes(TTrimRoundTypes::FromBits(0x1FE), member), seen);
        }
    });
    EXPECT_EQ(TrimRoundToPeriodType(TTrimRoundType::trTrimRound3, TPeriodType::ptPeriod2Trim7),
              TPeriodType::ptPeriod2Trim3);
    EXPECT_EQ(TrimRoundToPeriodType(TTrimRoundType::trTrimRound1, TPeriodType::ptPeriod3), TPeriodType::ptPeriod3Trim);
    EXPECT_EQ(TrimRoundToPeriodType(TTrimRoundType::trTrimRound1, TPeriodType::ptSpring), TPeriodType::ptNone);
    EXPECT_EQ(PeriodTypeToTrimRound(TPeriodType::ptPeriod3Trim), TTrimRoundType::trTrimRound1);
    EXPECT_EQ(PeriodTypeToTrimRound(TPeriodType::ptPeriod3), TTrimRoundType::trNone);
    EXPECT_EQ(PeriodTypeToTrimRound(TPeriodType::ptPeriod1Trim8), TTrimRoundType::trTrimRound8);
    EXPECT_EQ(TrimRoundsToPeriodTypes({TTrimRoundType::trNone, TTrimRoundType::trTrimRound2}, TPeriodType::ptPeriod1),
              (TPeriodTypes{TPeriodType::ptNone, TPeriodType::ptPeriod1Trim2}));
}

TEST(DomainEnums, PeriodOrTrimRoundNeedsAPeriodItself)
{
    EXPECT_TRUE(PeriodOrTrimRound(TPeriodType::ptPeriod1, TPeriodType::ptPeriod1));
    EXPECT_TRUE(PeriodOrTrimRound(TPeriodType::ptPeriod2, TPeriodType::ptPeriod2Trim8));
    EXPECT_FALSE(PeriodOrTrimRound(TPeriodType::ptPeriod2, TPeriodType::ptPeriod3Trim2));
    EXPECT_FALSE(PeriodOrTrimRound(TPeriodType::ptPeriod1Trim, TPeriodType::ptPeriod1));
    for (TPeriodType other : {TPeriodType::ptNone, TPeriodType::ptPeriodic1, TPeriodType::ptPeriodic2,
                              TPeriodType::ptSpring}) {
        EXPECT_FALSE(PeriodOrTrimRound(other, other));
        EXPECT_FALSE(PeriodOrTrimRound(TPeriodType::ptPeriod1, other));
    }
}

TEST(DomainEnums, FrequencyListFilters)
{
    using P = TFreqPeriodType;
    struct Case {
        P Type;
        int Frequency;
        bool Add;
        bool Show;
    };
    const Case cases[] = {
        {P::fptMonthly, 4, true, true},        {P::fptMonthly, 5, false, false},
        {P::fptMonthly, -1, false, false},     {P::fptMonthly, 0, true, true},
        {P::fptDaily, -2, true, true},         {P::fptDaily, 1, false, false},
        {P::fptDaily, 0, false, false},        {P::fptWeekly, 3, true, true},
        {P::fptNoPeriodType, 0, true, true},   {P::fpt14Days, -5, true, true},
        {P::fptYearly, 1, false, false},       {P::fptDailyThorough, -1, false, false},
        {P::fptWeeklyThorough, 1, true, false}, {P::fpt14DaysThorough, 1, false, false},
        {P::fptDailyLight, -1, false, false},  {P::fptWeeklyLight, 1, true, false},
        {P::fpt14DaysLight, 1, false, false},  {P::fptTrim1, 1, false, false},
        {P::fptTrim8, 1, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(OkToAddFreqToList(c.Type, c.Frequency), c.Add) << Ord(c.Type) << " " << c.Frequency;
        EXPECT_EQ(OkToShowFreqInList(c.Type, c.Frequency), c.Show) << Ord(c.Type) << " " << c.Frequency;
    }
}

TEST(DomainEnums, DaySetsAndWeekdays)
{
    const TDays days{TDay::d01, TDay::d15, TDay::d31};
    EXPECT_EQ(DaysToInt(days), (1 << 0) | (1 << 14) | (1 << 30));
    EXPECT_EQ(IntToDays(DaysToInt(days)), days);
    EXPECT_EQ(IntToDays(-1).Count(), 31); // bit 31 names no day
    EXPECT_TRUE(IntToDays(0).Empty());

    EXPECT_EQ(DayIsWeekday(TDay::d01), TDayInWeek::dwMonday);
    EXPECT_EQ(DayIsWeekday(TDay::d02), TDayInWeek::dwTuesday);
    EXPECT_EQ(DayIsWeekday(TDay::d08), TDayInWeek::dwMonday);
    EXPECT_EQ(DayIsWeekday(TDay::d31), TDayInWeek::dwWednesday);
}

TEST(DomainEnums, ProgramDayValues)
{
    struct Case {
        int Code;
        bool Light;
        double Expected;
    };
    // 5 days in the period, 261 period days a year, 12 months.
    const Case cases[] = {
        {2, true, 3.0},          {2, false, 2.0},          {0, true, 5.0},          {31, false, 31.0},
        {-1, false, 0.0},        {-2, true, 0.0},          {-3, false, 2.5},        {-4, false, 0.5},
        {-5, false, 1.0 / 3.0},  {-6, true, 0.25},         {-7, false, 5.0 / 261 * 12},
        {-8, false, 5.0 / 261 * 6}, {-9, false, 5.0 / 261 * 4}, {-10, false, 5.0 / 261 * 3},
        {-11, false, 5.0 / 261 * 2}, {-12, false, 5.0 / 261}, {-13, false, 0.0},   {32, false, 0.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(PgmDayValue(std::int8_t(c.Code), 5, 261, 99, 12, c.Light), c.Expected) << c.Code;
    EXPECT_DOUBLE_EQ(PgmDayLightValue(2, 5, 261, 0, 12), 3.0);
    EXPECT_DOUBLE_EQ(PgmDayValue(-7, 5, 0, 0, 12, false), 0.0); // no period days a year: no ratio
    EXPECT_DOUBLE_EQ(PgmDayValue(-12, 5, 0, 0, 12, false), 0.0);
}
