#include "domain/vocabulary/ColumnGroups.h"

#include "EnumTestSupport.h"

#include <QSet>

using namespace kv;
using kvtest::ForEachValue;
using G = TLevelPropColumnGroup;

// Each group holds exactly its listed texts, none twice, all translation keys.
TEST(ColumnGroups, GroupsHoldTheirKeys)
{
    struct Case {
        G Group;
        int Count;
        std::vector<const char *> Samples;
    };
    const Case cases[] = {
        {G::lpcgTime, 12, {"_list_Time, period 1, basis", "_list_Time, period 3, total", "_list_Time, spring cleaning"}},
        {G::lpcgCost, 12, {"_list_Cost, period 2, trim", "_list_Cost, periodic 2"}},
        {G::lpcgDimension, 24, {"_list_Area, diff.", "_list_Area, InActive", "_list_Area, Production Avg., period 3"}},
        {G::lpcgLocation, 21, {"_list_Database Path and Name", "_list_Building Floor ID and Name"}},
        {G::lpcgFloorAndMethods, 31, {"_list_Floor type", "_list_Floor method, periodic 1, method 2",
                                      "_list_Floor method, trim, method 2, period 3"}},
        {G::lpcgWindowPolish, 27, {"_list_WPBasismodel", "_list_WP_ParameterText, type 9", "_list_WP_Circumference"}},
        {G::lpcgParameters, 41, {"_list_Parameter, type 20", "_list_Parameter, Persons", "_list_ParameterText, type 1"}},
        {G::lpcgFactors, 7, {"_list_Factor, supplementary time", "_list_Factor, outdoor work"}},
        {G::lpcgServiceInfo, 20, {"_list_Frequency profile, supplementary time", "_list_Hygienic Level",
                                  "_list_Programcode, alt. period 2", "_list_Programcode, periode 3, text"}},
        {G::lpcgDepartments, 20, {"_list_Department A", "_list_Department J Short"}},
        {G::lpcgWorkplan, 93, {"_list_Workplan Primary,Per.2/PT3", "_list_Workplans, Period 3, Trim 8",
                               "_list_Workplan Primary, Period 1, Trim 1", "_list_Workplans,Per.3/PT0",
                               "_list_Supervisors, Period 2", "_list_Unassigned work, Period 3",
                               "_list_Workplan Primary, Spring Cleaning"}},
    };
    static_assert(std::size(cases) == std::size_t(EnumCount<G>));
    for (const Case &c : cases) {
        const QList<QByteArray> &keys = LevelPropColumnGroupKeys(c.Group);
        EXPECT_EQ(keys.size(), c.Count) << Ord(c.Group);
        EXPECT_EQ(QSet<QByteArray>(keys.begin(), keys.end()).size(), keys.size()) << Ord(c.Group);
        for (const QByteArray &key : keys)
            EXPECT_TRUE(key.startsWith("_list_") && !key.contains('{')) << key.constData();
        for (const char *sample : c.Samples)
            EXPECT_TRUE(keys.contains(sample)) << sample;
    }
    EXPECT_TRUE(LevelPropColumnGroupKeys(EnumValue<G>(11)).isEmpty());
}

TEST(ColumnGroups, CaptionsMatchBySubstringWithCase)
{
    kvtest::App();
    EXPECT_TRUE(LevelPropManagerRelatedFieldForTime("_list_Time, period 2, trim"));
    EXPECT_FALSE(LevelPropManagerRelatedFieldForTime("_list_Cost, period 2, trim"));
    EXPECT_TRUE(LevelPropManagerRelatedFieldForCost("_list_Cost, period 2, trim"));
    EXPECT_TRUE(LevelPropManagerRelatedFieldForTime("Sum: _list_Time, periodic 1 (h)"));
    EXPECT_FALSE(LevelPropManagerRelatedFieldForTime("_list_time, period 2, trim"));
    EXPECT_TRUE(LevelPropManagerRelatedFieldForDimension("_list_Area, Working Avg., period 2"));
    EXPECT_TRUE(LevelPropManagerRelatedFieldForLocation("_list_Customer ID or Number"));
    EXPECT_TRUE(LevelPropManagerRelatedFieldForFloorAndMethods("_list_Floor method, normal, method 1, period 2"));
    EXPECT_TRUE(LevelPropManagerRelatedFieldForWindowPolish("_list_WP_LargePanes"));
    EXPECT_TRUE(LevelPropManagerRelatedFieldForParameters("_list_ParameterText, type 17"));
    EXPECT_TRUE(LevelPropManagerRelatedFieldForFactors("_list_Factor, ceiling"));
    EXPECT_TRUE(LevelPropManagerRelatedFieldForServiceInfo("_list_Quality profile"));
    EXPECT_TRUE(LevelPropManagerRelatedFieldForDepartments("_list_Department E Short"));
    EXPECT_TRUE(LevelPropManagerRelatedFieldForWorkplan("_list_Workplans,Per.1/PT4"));
    EXPECT_FALSE(LevelPropManagerRelatedFieldForWorkplan("_list_Workplans,Per.1/PT5"));
    EXPECT_FALSE(LevelPropManagerRelatedFieldForFactors(""));
}

using ColumnGroupsTranslated = kvtest::TranslatedTexts;

// The captions are shown in the current language, so the group texts are compared translated.
TEST_F(ColumnGroupsTranslated, CaptionsCompareInTheCurrentLanguage)
{
    EXPECT_TRUE(LevelPropManagerRelatedFieldForTime("xx:_list_Time, period 2, trim"));
    EXPECT_FALSE(LevelPropManagerRelatedFieldForTime("_list_Time, period 2, trim"));
    EXPECT_TRUE(LevelPropManagerRelatedFieldForDepartments("xx:_list_Department C"));
}

TEST(ColumnGroups, WorkTypesPerObjectType)
{
    using O = TObjectType;
    using W = TWorkType;
    EXPECT_FALSE(ValidObjectWorkType(O::otFloor, W::wtWindowCleaning));
    EXPECT_TRUE(ValidObjectWorkType(O::otFloor, W::wtMachine));
    EXPECT_FALSE(ValidObjectWorkType(O::otWall, W::wtMachine));
    EXPECT_TRUE(ValidObjectWorkType(O::otCeiling, W::wtWindowCleaning));
    EXPECT_TRUE(ValidObjectWorkType(O::otOutdoor, W::wtMachine));
    EXPECT_FALSE(ValidObjectWorkType(O::otOutdoor, W::wtInspection));
    EXPECT_FALSE(ValidObjectWorkType(O::otOutdoor, W::wtService));
    EXPECT_TRUE(ValidObjectWorkType(O::otSuppTime, W::wtQualityInspection));
    ForEachValue<W>([](W w) {
        EXPECT_FALSE(ValidObjectWorkType(O::otAllObjects, w));
        EXPECT_EQ(ValidObjectWorkType(O::otSuppTime, w), w != W::wtAllTypes);
    });
    EXPECT_TRUE(ValidObjectWorkTypes(EnumValue<O>(8)).Empty());
}

TEST_F(ColumnGroupsTranslated, ShortPlanTypeCaptions)
{
    ForEachValue<TPlanType>([](TPlanType p) {
        const int k = Ord(p) - Ord(TPlanType::ptPlanType0);
        EXPECT_EQ(PlanToStrSHORT(p), k >= 0 ? kvtest::Xx(("PT" + std::to_string(k)).c_str()) : QString()) << Ord(p);
    });
    EXPECT_TRUE(PlanToStrSHORT(TPlanType::ptAllPlanTypes).isEmpty());
}
