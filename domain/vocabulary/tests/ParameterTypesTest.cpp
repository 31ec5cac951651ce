/*
 * Pins the ordinals, texts and text parsing of several domain enums, so that a change to a checked
 * position or wording fails at compile time or in a test run. One table of parameter names in
 * ordinal order serves both directions: one test turns its values into text, the next turns the
 * non-empty texts back into values. Smaller case tables cover the parsing of odd input and the
 * captions of room texts. The grid caption test puts a translator into the shared TPDList
 * instance, checks captions through it and then clears it, so its steps depend on their order.
 */
#include "domain/core/PDInterface.h"
#include "domain/vocabulary/ParameterTypes.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// One row ties a value to the text ParameterToStr must give for it. The row's index matters too,
// because the first test expects it to equal the value's ordinal: the row for P10 stands at index
// 12, after Amount, Area, Circ. and P1 to P9.
struct TParameterName {
    TParameterType Value;
    // An empty string means that the type has no short name, and the read-back test then skips the
    // row. The pointer must not be null, since that test reads the first character without
    // checking it.
    const char *Text;
};

// Every parameter type with its short name.
const TParameterName kParameterNames[] = {
    {TParameterType::ptAmount, "Amount"}, {TParameterType::ptAreaBased, "Area"},
    {TParameterType::ptCircumBased, "Circ."}, {TParameterType::ptParameter1, "P1"},
    {TParameterType::ptParameter2, "P2"}, {TParameterType::ptParameter3, "P3"},
    {TParameterType::ptParameter4, "P4"}, {TParameterType::ptParameter5, "P5"},
    {TParameterType::ptParameter6, "P6"}, {TParameterType::ptParameter7, "P7"},
    {TParameterType::ptParameter8, "P8"}, {TParameterType::ptParameter9, "P9"},
    {TParameterType::ptParameter10, "P10"}, {TParameterType::ptLevelAmount, "Rooms"},
    {TParameterType::ptLevelAmountWTime, "Rooms+"}, {TParameterType::ptLevelAreaWTime, "Area+"},
    {TParameterType::ptLevelCircumWTime, "Circ.+"}, {TParameterType::ptPersons, "Persons"},
    {TParameterType::ptWPParameter1, "WP1"}, {TParameterType::ptWPParameter2, "WP2"},
    {TParameterType::ptWPParameter3, "WP3"}, {TParameterType::ptWPParameter4, "WP4"},
    {TParameterType::ptWPParameter5, "WP5"}, {TParameterType::ptWPParameter6, "WP6"},
    {TParameterType::ptWPParameter7, "WP7"}, {TParameterType::ptWPParameter8, "WP8"},
    {TParameterType::ptWPParameter9, "WP9"}, {TParameterType::ptWindows, "Win"},
    {TParameterType::ptWindowsArea, "WinArea"}, {TParameterType::ptWindowsCurcumference, "WinCir."},
    {TParameterType::ptSmallSizePane, "Pane(S)"}, {TParameterType::ptNormalSizePane, "Pane(M)"},
    {TParameterType::ptLargeSizePane, "Pane(L)"}, {TParameterType::ptHeightBased, "H"},
    {TParameterType::ptVolumeBased, "Vol"}, {TParameterType::ptWallSpaceBased, "WS"},
    {TParameterType::ptWallSpacePercentage, ""}, {TParameterType::ptFactorFloor, "Fact.Flo"},
    {TParameterType::ptFactorInventory, "Fact.Inv"}, {TParameterType::ptFactorWalls, "Fact.Wall"},
    {TParameterType::ptFactorCeiling, "Fact.Cei"}, {TParameterType::ptFactorWindows, "Fact.Win"},
    {TParameterType::ptFactorSupplTime, "Fact.Suppl"}, {TParameterType::ptFactorOutdoor, "Fact.Outd"},
    {TParameterType::ptCustomerPersonalSuppService, "Pers.Serv"},
    {TParameterType::ptCustomerPersonalSuppTechnical, "Pers.Techn"},
    {TParameterType::ptCustomerPersonalSuppCleaning, "Pers.Clean"},
    {TParameterType::ptCustomerPersonalSuppWindowCleaning, "Pers.WP"},
    {TParameterType::ptCustomerPersonalSuppOutdoorWork, "Pers.Outd"},
    {TParameterType::ptCustomerPersonalSuppMachine, "Pers.Mach"},
    {TParameterType::ptCustomerPersonalSuppInspection, "Pers.Insp"},
    {TParameterType::ptCustomerPersonalSuppQualityInspection, "Pers.Qual"},
    {TParameterType::ptCustomerPersonalSuppOtherWorkType1, "Pers.OtherWork1"},
    {TParameterType::ptCustomerPersonalSuppOtherWorkType2, "Pers.OtherWk2"},
    {TParameterType::ptCustomerPersonalSuppOtherWorkType3, "Pers.OtherWk3"},
    {TParameterType::ptCustomerWorkSpeedService, "WkSpeed.Serv"},
    {TParameterType::ptCustomerWorkSpeedTechnical, "WkSpeed.Tech"},
    {TParameterType::ptCustomerWorkSpeedCleaning, "WkSpeed.Clean"},
    {TParameterType::ptCustomerWorkSpeedWindowCleaning, "WkSpeed.WP"},
    {TParameterType::ptCustomerWorkSpeedOutdoorWork, "WkSpeed.Outd"},
    {TParameterType::ptCustomerWorkSpeedMachine, "WkSpeed.Mach"},
    {TParameterType::ptCustomerWorkSpeedInspection, "WkSpeed.Insp"},
    {TParameterType::ptCustomerWorkSpeedQualityInspection, "WkSpeed.Qual"},
    {TParameterType::ptCustomerWorkSpeedOtherWorkType1, "WkSpeed.OtherWk1"},
    {TParameterType::ptCustomerWorkSpeedOtherWorkType2, "WkSpeed.OtherWk2"},
    {TParameterType::ptCustomerWorkSpeedOtherWorkType3, "WkSpeed.OtherWk3"},
    {TParameterType::ptHeightBasedWTime, "H+"}, {TParameterType::ptVolumeBasedWTime, "Vol+"},
    {TParameterType::ptWallSpaceBasedWTime, "WS+"}, {TParameterType::ptWindowsWTime, "Win+"},
    {TParameterType::ptWindowsAreaWTime, "WinArea+"},
    {TParameterType::ptWindowsCurcumferenceWTime, "WinCir.+"}, {TParameterType::ptBuildingAmount, "Buildings"},
    {TParameterType::ptBuildingShifts, "BuildingShifts"},
    {TParameterType::ptBuildingShiftsPlus, "BuildingShiftsPlus"},
    {TParameterType::ptBuildingFloorAmount, "BuildingFloors"},
    {TParameterType::ptBuildingFloorShifts, "BuildingFloorShifts"},
    {TParameterType::ptBuildingFloorShiftsPlus, "BuildingFloorShiftsPlus"},
    {TParameterType::ptParameterFormula, "Formula"}, {TParameterType::ptParameter11, "P11"},
    {TParameterType::ptParameter12, "P12"}, {TParameterType::ptParameter13, "P13"},
    {TParameterType::ptParameter14, "P14"}, {TParameterType::ptParameter15, "P15"},
    {TParameterType::ptParameter16, "P16"}, {TParameterType::ptParameter17, "P17"},
    {TParameterType::ptParameter18, "P18"}, {TParameterType::ptParameter19, "P19"},
    {TParameterType::ptParameter20, "P20"}, {TParameterType::ptCustomerParameter01, ""},
    {TParameterType::ptCustomerParameter02, ""}, {TParameterType::ptCustomerParameter03, ""},
    {TParameterType::ptCustomerParameter04, ""}, {TParameterType::ptCustomerParameter05, ""},
    {TParameterType::ptCustomerParameter06, ""}, {TParameterType::ptCustomerParameter07, ""},
    {TParameterType::ptCustomerParameter08, ""}, {TParameterType::ptCustomerParameter09, ""},
    {TParameterType::ptCustomerParameter10, ""}, {TParameterType::ptCustomerParameter11, ""},
    {TParameterType::ptCustomerParameter12, ""}, {TParameterType::ptCustomerParameter13, ""},
    {TParameterType::ptCustomerParameter14, ""}, {TParameterType::ptCustomerParameter15, ""},
    {TParameterType::ptCustomerParameter16, ""}, {TParameterType::ptCustomerParameter17, ""},
    {TParameterType::ptCustomerParameter18, ""}, {TParameterType::ptCustomerParameter19, ""},
    {TParameterType::ptCustomerParameter20, ""}, {TParameterType::ptRGParameter01, ""},
    {TParameterType::ptRGParameter02, ""}, {TParameterType::ptRGParameter03, ""},
    {TParameterType::ptRGParameter04, ""}, {TParameterType::ptRGParameter05, ""},
    {TParameterType::ptRGParameter06, ""}, {TParameterType::ptRGParameter07, ""},
    {TParameterType::ptRGParameter08, ""}, {TParameterType::ptRGParameter09, ""},
    {TParameterType::ptRGParameter10, ""}, {TParameterType::ptRGParameter11, ""},
    {TParameterType::ptRGParameter12, ""}, {TParameterType::ptRGParameter13, ""},
    {TParameterType::ptRGParameter14, ""}, {TParameterType::ptRGParameter15, ""},
    {TParameterType::ptRGParameter16, ""}, {TParameterType::ptRGParameter17, ""},
    {TParameterType::ptRGParameter18, ""}, {TParameterType::ptRGParameter19, ""},
    {TParameterType::ptRGParameter20, ""}, {TParameterType::ptRGParameterSwitch01, ""},
    {TParameterType::ptRGParameterSwitch02, ""}, {TParameterType::ptRGParameterSwitch03, ""},
    {TParameterType::ptRGParameterSwitch04, ""}, {TParameterType::ptRGParameterSwitch05, ""},
    {TParameterType::ptRGParameterSwitch06, ""}, {TParameterType::ptRGParameterSwitch07, ""},
    {TParameterType::ptRGParameterSwitch08, ""}, {TParameterType::ptRGParameterSwitch09, ""},
    {TParameterType::ptRGParameterSwitch10, ""}, {TParameterType::ptRGParameterSwitch11, ""},
    {TParameterType::ptRGParameterSwitch12, ""}, {TParameterType::ptRGParameterSwitch13, ""},
    {TParameterType::ptRGParameterSwitch14, ""}, {TParameterType::ptRGParameterSwitch15, ""},
    {TParameterType::ptRGParameterSwitch16, ""}, {TParameterType::ptRGParameterSwitch17, ""},
    {TParameterType::ptRGParameterSwitch18, ""}, {TParameterType::ptRGParameterSwitch19, ""},
    {TParameterType::ptRGParameterSwitch20, ""}, {TParameterType::ptDepAParameter1, ""},
    {TParameterType::ptDepAParameter2, ""}, {TParameterType::ptDepAParameter3, ""},
    {TParameterType::ptDepAParameter4, ""}, {TParameterType::ptDepAParameter5, ""},
    {TParameterType::ptDepAParameter6, ""}, {TParameterType::ptDepBParameter1, ""},
    {TParameterType::ptDepBParameter2, ""}, {TParameterType::ptDepBParameter3, ""},
    {TParameterType::ptDepBParameter4, ""}, {TParameterType::ptDepBParameter5, ""},
    {TParameterType::ptDepBParameter6, ""}, {TParameterType::ptDepCParameter1, ""},
    {TParameterType::ptDepCParameter2, ""}, {TParameterType::ptDepCParameter3, ""},
    {TParameterType::ptDepCParameter4, ""}, {TParameterType::ptDepCParameter5, ""},
    {TParameterType::ptDepCParameter6, ""}, {TParameterType::ptDepDParameter1, ""},
    {TParameterType::ptDepDParameter2, ""}, {TParameterType::ptDepDParameter3, ""},
    {TParameterType::ptDepDParameter4, ""}, {TParameterType::ptDepDParameter5, ""},
    {TParameterType::ptDepDParameter6, ""}, {TParameterType::ptDepEParameter1, ""},
    {TParameterType::ptDepEParameter2, ""}, {TParameterType::ptDepEParameter3, ""},
    {TParameterType::ptDepEParameter4, ""}, {TParameterType::ptDepEParameter5, ""},
    {TParameterType::ptDepEParameter6, ""}, {TParameterType::ptDepFParameter1, ""},
    {TParameterType::ptDepFParameter2, ""}, {TParameterType::ptDepFParameter3, ""},
    {TParameterType::ptDepFParameter4, ""}, {TParameterType::ptDepFParameter5, ""},
    {TParameterType::ptDepFParameter6, ""}, {TParameterType::ptDepGParameter1, ""},
    {TParameterType::ptDepGParameter2, ""}, {TParameterType::ptDepGParameter3, ""},
    {TParameterType::ptDepGParameter4, ""}, {TParameterType::ptDepGParameter5, ""},
    {TParameterType::ptDepGParameter6, ""}, {TParameterType::ptDepHParameter1, ""},
    {TParameterType::ptDepHParameter2, ""}, {TParameterType::ptDepHParameter3, ""},
    {TParameterType::ptDepHParameter4, ""}, {TParameterType::ptDepHParameter5, ""},
    {TParameterType::ptDepHParameter6, ""}, {TParameterType::ptDepIParameter1, ""},
    {TParameterType::ptDepIParameter2, ""}, {TParameterType::ptDepIParameter3, ""},
    {TParameterType::ptDepIParameter4, ""}, {TParameterType::ptDepIParameter5, ""},
    {TParameterType::ptDepIParameter6, ""}, {TParameterType::ptDepJParameter1, ""},
    {TParameterType::ptDepJParameter2, ""}, {TParameterType::ptDepJParameter3, ""},
    {TParameterType::ptDepJParameter4, ""}, {TParameterType::ptDepJParameter5, ""},
    {TParameterType::ptDepJParameter6, ""}, {TParameterType::ptRoomGrpParameter01, ""},
    {TParameterType::ptRoomGrpParameter02, ""}, {TParameterType::ptRoomGrpParameter03, ""},
    {TParameterType::ptRoomGrpParameter04, ""}, {TParameterType::ptRoomGrpParameter05, ""},
    {TParameterType::ptParameterSwitch01, ""}, {TParameterType::ptParameterSwitch02, ""},
    {TParameterType::ptParameterSwitch03, ""}, {TParameterType::ptParameterSwitch04, ""},
    {TParameterType::ptParameterSwitch05, ""}, {TParameterType::ptParameterSwitch06, ""},
    {TParameterType::ptParameterSwitch07, ""}, {TParameterType::ptParameterSwitch08, ""},
    {TParameterType::ptParameterSwitch09, ""}, {TParameterType::ptParameterSwitch10, ""},
    {TParameterType::ptDepartmentConnectionSwitchTypeA, ""},
    {TParameterType::ptDepartmentConnectionSwitchTypeB, ""},
    {TParameterType::ptDepartmentConnectionSwitchTypeC, ""},
    {TParameterType::ptDepartmentConnectionSwitchTypeD, ""},
    {TParameterType::ptDepartmentConnectionSwitchTypeE, ""},
    {TParameterType::ptDepartmentConnectionSwitchTypeF, ""},
    {TParameterType::ptDepartmentConnectionSwitchTypeG, ""},
    {TParameterType::ptDepartmentConnectionSwitchTypeH, ""},
    {TParameterType::ptDepartmentConnectionSwitchTypeI, ""},
    {TParameterType::ptDepartmentConnectionSwitchTypeJ, ""}, {TParameterType::ptParameterType109, ""},
    {TParameterType::ptParameterType110, ""}, {TParameterType::ptParameterType111, ""},
    {TParameterType::ptParameterType112, ""}, {TParameterType::ptParameterType113, ""},
    {TParameterType::ptParameterType114, ""}, {TParameterType::ptParameterType115, ""},
    {TParameterType::ptParameterType116, ""}, {TParameterType::ptParameterType117, ""},
    {TParameterType::ptParameterType118, ""}, {TParameterType::ptParameterType119, ""},
    {TParameterType::ptParameterType120, ""}, {TParameterType::ptParameterType121, ""},
    {TParameterType::ptParameterType122, ""}, {TParameterType::ptParameterType123, ""},
    {TParameterType::ptParameterType124, ""}, {TParameterType::ptParameterType125, ""},
    {TParameterType::ptParameterType126, ""}, {TParameterType::ptParameterType127, ""},
    {TParameterType::ptParameterType128, ""}, {TParameterType::ptParameterType129, ""},
    {TParameterType::ptParameterType130, ""}, {TParameterType::ptParameterType131, ""},
    {TParameterType::ptParameterType132, ""}, {TParameterType::ptParameterType133, ""},
    {TParameterType::ptParameterType134, ""}, {TParameterType::ptParameterType135, ""},
    {TParameterType::ptParameterType136, ""}, {TParameterType::ptParameterType137, ""},
    {TParameterType::ptParameterType138, ""}, {TParameterType::ptParameterType139, ""},
    {TParameterType::ptParameterType140, ""}, {TParameterType::ptParameterType141, ""},
    {TParameterType::ptParameterType142, ""}, {TParameterType::ptParameterType143, ""},
    {TParameterType::ptParameterType144, ""}, {TParameterType::ptParameterType145, ""},
    {TParameterType::ptParameterType146, ""}, {TParameterType::ptParameterType147, ""},
    {TParameterType::ptParameterType148, ""}, {TParameterType::ptParameterType149, ""},
    {TParameterType::ptParameterType150, ""}, {TParameterType::ptParameterType151, ""},
    {TParameterType::ptParameterType152, ""}, {TParameterType::ptParameterType153, ""},
    {TParameterType::ptParameterType154, ""}, {TParameterType::ptParameterType155, ""},
    {TParameterType::ptParameterType156, ""}, {TParameterType::ptParameterType157, ""},
    {TParameterType::ptParameterType158, ""}, {TParameterType::ptParameterType159, ""},
    {TParameterType::ptParameterType160, ""}, {TParameterType::ptParameterType161, ""},
    {TParameterType::ptParameterType162, ""}, {TParameterType::ptParameterType163, ""},
    {TParameterType::ptParameterType164, ""}, {TParameterType::ptParameterType165, ""},
    {TParameterType::ptParameterType166, ""}, {TParameterType::ptParameterType167, ""},
    {TParameterType::ptParameterType168, ""}, {TParameterType::ptParameterType169, ""},
    {TParameterType::ptParameterType170, ""}, {TParameterType::ptParameterType171, ""},
    {TParameterType::ptParameterType172, ""}, {TParameterType::ptParameterType173, ""},
    {TParameterType::ptParameterType174, ""}, {TParameterType::ptParameterType175, ""},
    {TParameterType::ptParameterType176, ""}, {TParameterType::ptParameterType177, ""},
    {TParameterType::ptParameterType178, ""}, {TParameterType::ptParameterType179, ""},
    {TParameterType::ptParameterType180, ""}, {TParameterType::ptParameterType181, ""},
    {TParameterType::ptParameterType182, ""}, {TParameterType::ptParameterType183, ""},
    {TParameterType::ptParameterType184, ""}, {TParameterType::ptParameterType185, ""},
    {TParameterType::ptParameterType186, ""}, {TParameterType::ptParameterType187, ""},
    {TParameterType::ptParameterType188, ""}, {TParameterType::ptParameterType189, ""},
    {TParameterType::ptParameterType190, ""}, {TParameterType::ptParameterType191, ""},
    {TParameterType::ptParameterType192, ""}, {TParameterType::ptParameterType193, ""},
    {TParameterType::ptParameterType194, ""}, {TParameterType::ptParameterType195, ""},
    {TParameterType::ptParameterType196, ""}, {TParameterType::ptParameterType197, ""},
    {TParameterType::ptParameterType198, ""}, {TParameterType::ptParameterType199, ""},
    {TParameterType::ptParameterTypeNone, ""},
};
// This size and the enum's own count, asserted to be 326 further down, have to change together.
// With equal sizes and the index check in the first test, no value can be missing or listed twice:
// a doubled row would push the next ones off their ordinals.
static_assert(std::size(kParameterNames) == 326);

TEST(ParameterTypes, EveryTypeHasItsShortName)
{
    for (std::size_t i = 0; i < std::size(kParameterNames); ++i) {
        // ASSERT stops the test at the first misplaced row, since one row out of place shifts
        // those after it and would bury the cause under follow-up failures. It also guards the
        // message below: once the ordinal equals i, Names[i] belongs to this very value. The
        // number in a type's name is not its ordinal; ptParameterType199, for example, must stand
        // at index 324.
        ASSERT_EQ(Ord(kParameterNames[i].Value), int(i));
        EXPECT_EQ(ParameterToStr(kParameterNames[i].Value), QString::fromLatin1(kParameterNames[i].Text))
            << EnumInfoOf<TParameterType>()->Names[i].toStdString();
    }
}

TEST(ParameterTypes, ShortNamesReadBack)
{
    // Every type with a short name except the formula reads back from it, ignoring case.
    for (const TParameterName &p : kParameterNames) {
        // An empty text is shared by many types, so no single value could come back from it.
        // Formula has a short name, but StrToParameter answers ptParameterTypeNone for it, which
        // the case table in the next test pins down. Another type whose short name is not meant to
        // be parsed would need an exception here as well.
        if (!*p.Text || p.Value == TParameterType::ptParameterFormula)
            continue;
        QString stripped;
        // Lower-casing the input shows that the match ignores case: "WinCir.+" goes in as
        // "wincir.+" and still has to give ptWindowsCurcumferenceWTime. The read-back also needs
        // the short names to stay distinct regardless of case, because two types sharing one could
        // not both come back.
        EXPECT_EQ(StrToParameter(QString::fromLatin1(p.Text).toLower(), stripped), p.Value) << p.Text;
    }
}

// The input may be a short name or a number in square brackets, and names may be bracketed too. A
// name is matched by its text while a number picks the type by ordinal, so "[P10" and "[12]" both
// give ptParameter10.
TEST(ParameterTypes, StrToParameterCases)
{
    // Stripped is the expected second result: the input without its outer blanks and brackets but
    // with its letter case kept, so " [p05] " gives "p05". It is filled in even when no type
    // matches, as "Unknown" shows.
    struct TCase { const char *Text; TParameterType Value; const char *Stripped; };
    // These are the edges to keep when the parsing changes. Ordinal 324 is the highest below
    // ptParameterTypeNone, which is 325 itself, and 400 and -1 fall back to that value too. One
    // leading zero is accepted before a single digit, so "p05" is P5 and "WP09" is WP9, but "P010"
    // matches nothing. Brackets need not pair up, as "[P10" shows, and "[]" leaves an empty text
    // that gives ptParameterTypeNone although many types have an empty short name.
    const TCase cases[] = {
        {" [p05] ", TParameterType::ptParameter5, "p05"},
        {"[12]", TParameterType::ptParameter10, "12"},
        {"[400]", TParameterType::ptParameterTypeNone, "400"},
        {"325", TParameterType::ptParameterTypeNone, "325"},
        {"[0]", TParameterType::ptAmount, "0"},
        {"[324]", TParameterType::ptParameterType199, "324"},
        {"-1", TParameterType::ptParameterTypeNone, "-1"},
        {"Formula", TParameterType::ptParameterTypeNone, "Formula"},
        {"[WP09]", TParameterType::ptWPParameter9, "WP09"},
        {"[P10", TParameterType::ptParameter10, "P10"},
        {"]P3[", TParameterType::ptParameter3, "P3"}, // the first "]" goes wherever it stands
        {"[]", TParameterType::ptParameterTypeNone, ""},
        {"Fact.Flo", TParameterType::ptFactorFloor, "Fact.Flo"},
        {"P010", TParameterType::ptParameterTypeNone, "P010"},
        {"Unknown", TParameterType::ptParameterTypeNone, "Unknown"},
    };
    for (const TCase &c : cases) {
        // Declared inside the loop so that each case starts with an empty string and text left
        // over from an earlier case cannot pass for a result.
        QString stripped;
        EXPECT_EQ(StrToParameter(c.Text, stripped), c.Value) << c.Text;
        EXPECT_EQ(stripped, c.Stripped) << c.Text;
    }
}

// The ordinals are the stored ones.
static_assert(EnumCount<TParameterType> == 326);
// Fixed points along the enum: inserting or removing a value before one of them moves its ordinal
// and stops the build. A swap between two points leaves these asserts true; for the parameter
// types the index check in EveryTypeHasItsShortName catches that.
static_assert(Ord(TParameterType::ptWallSpacePercentage) == 36 && Ord(TParameterType::ptParameterFormula) == 78);
static_assert(Ord(TParameterType::ptDepartmentConnectionSwitchTypeA) == 224);
// The none value stands last, not first, so a zero-initialised parameter type is ptAmount and not
// none. A new type placed before it would push it off 325, and stored values of 325 would then
// mean something else.
static_assert(Ord(TParameterType::ptParameterTypeNone) == 325);
static_assert(EnumCount<TCAD_TextRefType> == 322);
static_assert(Ord(TCAD_TextRefType::trParameterAll) == 300);
static_assert(Ord(TCAD_TextRefType::trParameterPersonnelIfPresent) == 321);
static_assert(EnumCount<TGridType> == 37 && Ord(TGridType::gtNIRHygieneProfile) == 36);
// Only this one position is fixed for TDBType, without a count, so values added after
// dbWPBasisModel do not fail here.
static_assert(Ord(TDBType::dbWPBasisModel) == 25);

TEST(ParameterTypes, RegisteredNamesCoverEveryValue)
{
    EXPECT_EQ(EnumInfoOf<TParameterType>()->Names.size(), 326);
    // Looking at the last name shows more than a size would: a name dropped or doubled further up
    // would move this one away from index 321.
    EXPECT_EQ(EnumInfoOf<TCAD_TextRefType>()->Names[321], "trParameterPersonnelIfPresent");
}

// Samples captions across TCAD_TextRefType instead of listing all 322 values, so a caption outside
// the table needs its own row before a change to it is noticed.
TEST(RoomTexts, Captions)
{
    struct TCase { TCAD_TextRefType Value; const char *Text; };
    // The texts are compared exactly, so the mix of "method" and "methode", the varying capitals
    // and the "_list_" prefix of trHeight all belong to the expected result. Values without a
    // caption, such as trFreeTxtPeriod2, must give an empty string.
    const TCase cases[] = {
        {TCAD_TextRefType::trIndex, "Index"},
        {TCAD_TextRefType::trFlMethNorm1ActualPeriodName, "Actual period normal methode 1 Name"},
        {TCAD_TextRefType::trFlMethThor2ActualPeriodName, "Actual period thorough method 2 name"},
        {TCAD_TextRefType::trFlMethTrim2Period2Name, "Period 2 trim methode 2 name"},
        {TCAD_TextRefType::trFlMethMet2Periodic1Name, "Periodic 1 methode 2 name"},
        {TCAD_TextRefType::trFlMethMet2SpringName, "Spring methode 2 name"},
        {TCAD_TextRefType::trAltProgramPeriod3Name, "Period 3 alternative program name"},
        {TCAD_TextRefType::trFreqSupplTimeName, "Frequency suppl.time name"},
        {TCAD_TextRefType::trAvgDailyTimeTotalPeriod3, "Period 3 average daily time total"},
        {TCAD_TextRefType::trFreeTxtPeriod2, ""},
        {TCAD_TextRefType::trISOString6, "ISO Text 6"},
        {TCAD_TextRefType::trAvgDailyCostTotalActivePeriod, "Actual period average daily cost total"},
        {TCAD_TextRefType::trPgmPrioritizedP3, "Prioritized code, period 3"},
        {TCAD_TextRefType::trDepartmentJName, "Department J Name"},
        {TCAD_TextRefType::trIdentification, "Identification"},
        {TCAD_TextRefType::trHeight, "_list_Height"},
        {TCAD_TextRefType::trProgramPeriod3CodeThoroughInventory, "Tho.inv.days, period 3"},
        {TCAD_TextRefType::trTextType204, ""},
        {TCAD_TextRefType::trParameterAll, ""},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(TextRefTypeToStr(c.Value), c.Text) << Ord(c.Value);
}

// The checks between setting and clearing the translator expect its angle brackets, those after
// clearing do not. They use EXPECT, which carries on after a failure, so the clearing call is
// still reached; a failing ASSERT would return early and leave the translator set for later tests
// in the same process.
TEST(GridTypes, CaptionsGoThroughTheFacadeAndReadBack)
{
    // The angle brackets mark text that has been through the translator, so a caption that
    // bypassed it would show up without them.
    TPDList::GetInstance()->SetTranslateTextEvent([](const QString &Text) { return "<" + Text + ">"; });
    EXPECT_EQ(GridTypeToStr(TGridType::gtFloorType), "<Floor types>");
    EXPECT_EQ(GridTypeToStr(TGridType::gtAreaNetto), "<[None]>");
    for (int o = 0; o < EnumCount<TGridType>; ++o) {
        const TGridType value = EnumValue<TGridType>(o);
        // Tells types with and without a caption apart by the translated fallback text, so this
        // literal has to change along with the brackets in the translator above.
        const bool captioned = GridTypeToStr(value) != "<[None]>";
        // Both calls see the same translator, so the text read back is the translated one.
        // Captioned types have to return as themselves, which also means that no two of them may
        // share a caption. The rest, gtAreaNetto among them, give "<[None]>" and can only come
        // back as gtNone.
        EXPECT_EQ(StrToGridType(GridTypeToStr(value)), captioned ? value : TGridType::gtNone) << o;
    }
    EXPECT_EQ(StrToGridType("Floor types"), TGridType::gtNone); // untranslated: no exact match
    // The second argument picks a text within the grid type: for gtProgramCode, 9 gives this one,
    // and 15, checked below, gives an empty string. These texts pass through the translator too.
    EXPECT_EQ(GridTypeSubToStr(TGridType::gtProgramCode, 9, 0), "<Joint pgm.>");
    // An empty function takes the translator out again. The instance is shared beyond this test,
    // so without this step the angle brackets could turn up in captions asked for later.
    TPDList::GetInstance()->SetTranslateTextEvent({});
    EXPECT_EQ(GridTypeSubToStr(TGridType::gtProgramCode, 15, 0), QString());
    // Departments are numbered from 1, which is dtDepA. The expected text comes from
    // DepartmentResourceString and not from a literal, so the two functions must agree while the
    // wording may change. An index of 11 gives an empty string.
    EXPECT_EQ(GridTypeSubToStr(TGridType::gtDepartment, 1, 0), DepartmentResourceString(TDepartmentType::dtDepA));
    EXPECT_EQ(GridTypeSubToStr(TGridType::gtDepartment, 11, 0), QString());
    EXPECT_EQ(GridTypeSubToStr(TGridType::gtTeam, 1, 0), QString());
}

// Only some grid types have a specific list type, and the two at the end have to map to sltNone.
// gtNIRHygieneProfile has the highest ordinal of the grid types, so it also covers the upper end
// of the range.
TEST(GridTypes, SpecificListTypes)
{
    EXPECT_EQ(GridTypeToSpecificListType(TGridType::gtFloorType), TSpecificListType::sltFloorType);
    EXPECT_EQ(GridTypeToSpecificListType(TGridType::gtTeam), TSpecificListType::sltTeam);
    EXPECT_EQ(GridTypeToSpecificListType(TGridType::gtHygienicRoomType), TSpecificListType::sltHygienicRoomType);
    EXPECT_EQ(GridTypeToSpecificListType(TGridType::gtProgramCode), TSpecificListType::sltNone);
    EXPECT_EQ(GridTypeToSpecificListType(TGridType::gtNIRHygieneProfile), TSpecificListType::sltNone);
}

TEST(PropertyVocabularies, Texts)
{
    EXPECT_EQ(LevelPropertyGroupTypeToStr(TLevelPropertyGroupType::lpgtNone), "No Group");
    EXPECT_EQ(LevelPropertyGroupTypeToStr(TLevelPropertyGroupType::lpgtISODefinitions), "ISO Definitions");
    // The text is not built from the value's name: dbObject gives "TCustomObject" and dbObjectSet
    // gives "TObjectBaseSet". Nor does every value have one, as dbRoomSet, dbInstruction and
    // dbCustomer show with their empty strings.
    EXPECT_EQ(DBTypeToStr(TDBType::dbNone), QString());
    EXPECT_EQ(DBTypeToStr(TDBType::dbCalendarData), "TCalendarData");
    EXPECT_EQ(DBTypeToStr(TDBType::dbRoomSet), QString());
    EXPECT_EQ(DBTypeToStr(TDBType::dbWorkPlan), "TWorkPlan");
    EXPECT_EQ(DBTypeToStr(TDBType::dbInstruction), QString());
    EXPECT_EQ(DBTypeToStr(TDBType::dbObject), "TCustomObject");
    EXPECT_EQ(DBTypeToStr(TDBType::dbObjectSet), "TObjectBaseSet");
    EXPECT_EQ(DBTypeToStr(TDBType::dbCustomer), QString());
    EXPECT_EQ(PDObjectTypeToStr(TPDObjectType::pdRoom), "TRoom");
    // The "_list_" prefix is part of the returned text. etWorkPlan below gives an empty string
    // although dbWorkPlan gives "TWorkPlan", so a text in one enum says nothing about the other.
    EXPECT_EQ(ErrorTypeToStr(TErrorType::etQualityProfile), "_list_Quality profile");
    EXPECT_EQ(ErrorTypeToStr(TErrorType::etWorkPlan), QString());
}

} // namespace
