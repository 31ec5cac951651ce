/*
 * Turns the ordinals of the domain's enumerations into short names, captions or class names, and
 * parses parameter and grid texts back into values. Most conversions index a constant table by
 * ordinal, so table order and enumeration order have to agree. Grid types are searched as value
 * and caption pairs instead, and a few conversions are plain switches. Parameter names and class
 * names are fixed Latin-1 texts, while captions are resolved through the resource and translation
 * functions on each call. Unknown input is never reported as an error: it yields an empty string,
 * the "[None]" caption or the none value of the target type.
 */
#include "domain/vocabulary/ParameterTypes.h"

#include "domain/vocabulary/DomainEnums.h"
#include "domain/core/PDInterface.h"
#include "platform/rtl/Translate.h"

#include <iterator>

namespace kv {

namespace {

// Short names of the parameter types 0 … 88, by ordinal; the later kinds have none.
const char *const kParameterNames[] = {
    "Amount", "Area", "Circ.", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "Rooms", "Rooms+",
    "Area+", "Circ.+", "Persons", "WP1", "WP2", "WP3", "WP4", "WP5", "WP6", "WP7", "WP8", "WP9", "Win",
    "WinArea", "WinCir.", "Pane(S)", "Pane(M)", "Pane(L)", "H", "Vol", "WS", "", "Fact.Flo", "Fact.Inv",
    "Fact.Wall", "Fact.Cei", "Fact.Win", "Fact.Suppl", "Fact.Outd", "Pers.Serv", "Pers.Techn", "Pers.Clean",
    "Pers.WP", "Pers.Outd", "Pers.Mach", "Pers.Insp", "Pers.Qual", "Pers.OtherWork1", "Pers.OtherWk2",
    "Pers.OtherWk3", "WkSpeed.Serv", "WkSpeed.Tech", "WkSpeed.Clean", "WkSpeed.WP", "WkSpeed.Outd",
    "WkSpeed.Mach", "WkSpeed.Insp", "WkSpeed.Qual", "WkSpeed.OtherWk1", "WkSpeed.OtherWk2", "WkSpeed.OtherWk3",
    "H+", "Vol+", "WS+", "Win+", "WinArea+", "WinCir.+", "Buildings", "BuildingShifts", "BuildingShiftsPlus",
    "BuildingFloors", "BuildingFloorShifts", "BuildingFloorShiftsPlus", "Formula", "P11", "P12", "P13", "P14",
    "P15", "P16", "P17", "P18", "P19", "P20",
};
// Adjacent string literals merge when a comma is lost, which would shift each later name by one
// ordinal; the fixed count catches that at build time. It can't catch two swapped names. The
// number is written out rather than taken from EnumCount because the enumeration goes on past the
// table.
static_assert(std::size(kParameterNames) == 89);

// Captions of the room-text kinds 0 … 203, by ordinal (resource texts); the later kinds have none.
const char *const kTextRefCaptions[] = {
    KV_TR_NOOP("Index"), "_list_Number", "_list_Name", "_list_Name, short", "_list_Area, brutto", "_list_Area, netto",
    "_list_Area, total netto", "_list_Circumference", KV_TR_NOOP("Floor type id"), KV_TR_NOOP("Floor type name"),
    KV_TR_NOOP("Service profile id"), KV_TR_NOOP("Service profile Name"), KV_TR_NOOP("Quality profile id"),
    KV_TR_NOOP("Quality profile name"), KV_TR_NOOP("Actual period normal methode 1 id"),
    KV_TR_NOOP("Actual period normal methode 1 Name"), KV_TR_NOOP("Actual period normal methode 2 id"),
    KV_TR_NOOP("Actual period normal methode 2 name"), KV_TR_NOOP("Actual period thorough method 1 id"),
    KV_TR_NOOP("Actual period thorough method 1 name"), KV_TR_NOOP("Actual period thorough method 2 id"),
    KV_TR_NOOP("Actual period thorough method 2 name"), KV_TR_NOOP("Actual period trim method 1 id"),
    KV_TR_NOOP("Actual period trim method 1 Name"), KV_TR_NOOP("Actual period trim method 2 id"),
    KV_TR_NOOP("Actual period trim method 2 name"), KV_TR_NOOP("Period 1 normal methode 1 id"),
    KV_TR_NOOP("Period 1 normal methode 1 name"), KV_TR_NOOP("Period 1 normal methode 2 id"),
    KV_TR_NOOP("Period 1 normal methode 2 name"), KV_TR_NOOP("Period 1 thorough methode 1 id"),
    KV_TR_NOOP("Period 1 thorough methode 1 name"), KV_TR_NOOP("Period 1 thorough methode 2 id"),
    KV_TR_NOOP("Period 1 thorough methode 2 name"), KV_TR_NOOP("Period 1 trim methode 1 id"),
    KV_TR_NOOP("Period 1 trim methode 1 name"), KV_TR_NOOP("Period 1 trim methode 2 id"),
    KV_TR_NOOP("Period 1 trim methode 2 name"), KV_TR_NOOP("Period 2 normal methode 1 id"),
    KV_TR_NOOP("Period 2 normal methode 1 name"), KV_TR_NOOP("Period 2 normal methode 2 id"),
    KV_TR_NOOP("Period 2 normal methode 2 name"), KV_TR_NOOP("Period 2 thorough methode 1 id"),
    KV_TR_NOOP("Period 2 thorough methode 1 name"), KV_TR_NOOP("Period 2 thorough methode 2 id"),
    KV_TR_NOOP("Period 2 thorough methode 2 name"), KV_TR_NOOP("Period 2 trim methode 1 id"),
    KV_TR_NOOP("Period 2 trim methode 1 name"), KV_TR_NOOP("Period 2 trim methode 2 id"),
    KV_TR_NOOP("Period 2 trim methode 2 name"), KV_TR_NOOP("Period 3 normal methode 1 id"),
    KV_TR_NOOP("Period 3 normal methode 1 name"), KV_TR_NOOP("Period 3 normal methode 2 id"),
    KV_TR_NOOP("Period 3 normal methode 2 name"), KV_TR_NOOP("Period 3 thorough methode 1 id"),
    KV_TR_NOOP("Period 3 thorough methode 1 name"), KV_TR_NOOP("Period 3 thorough methode 2 id"),
    KV_TR_NOOP("Period 3 thorough methode 2 name"), KV_TR_NOOP("Period 3 trim methode 1 id"),
    KV_TR_NOOP("Period 3 trim methode 1 name"), KV_TR_NOOP("Period 3 trim methode 2 id"),
    KV_TR_NOOP("Period 3 trim methode 2 name"), KV_TR_NOOP("Periodic 1 methode 1 id"),
    KV_TR_NOOP("Periodic 1 methode 1 name"), KV_TR_NOOP("Periodic 1 methode 2 id"),
    KV_TR_NOOP("Periodic 1 methode 2 name"), KV_TR_NOOP("Periodic 2 methode 1 id"),
    KV_TR_NOOP("Periodic 2 methode 1 name"), KV_TR_NOOP("Periodic 2 methode 2 id"),
    KV_TR_NOOP("Periodic 2 methode 2 name"), KV_TR_NOOP("Spring methode 1 id"), KV_TR_NOOP("Spring methode 1 name"),
    KV_TR_NOOP("Spring methode 2 id"), KV_TR_NOOP("Spring methode 2 name"), KV_TR_NOOP("Actual period program Code"),
    KV_TR_NOOP("Actual period program id"), KV_TR_NOOP("Actual period program name"),
    KV_TR_NOOP("Actual period alternative program id"), KV_TR_NOOP("Actual period alternative program name"),
    KV_TR_NOOP("Period 1 program Code"), KV_TR_NOOP("Period 1 program id"), KV_TR_NOOP("Period 1 program name"),
    KV_TR_NOOP("Period 1 alternative program id"), KV_TR_NOOP("Period 1 alternative program name"),
    KV_TR_NOOP("Period 2 program Code"), KV_TR_NOOP("Period 2 program id"), KV_TR_NOOP("Period 2 program name"),
    KV_TR_NOOP("Period 2 alternative program id"), KV_TR_NOOP("Period 2 alternative program name"),
    KV_TR_NOOP("Period 3 program Code"), KV_TR_NOOP("Period 3 program id"), KV_TR_NOOP("Period 3 program name"),
    KV_TR_NOOP("Period 3 alternative program id"), KV_TR_NOOP("Period 3 alternative program name"),
    KV_TR_NOOP("Frequency floor id"), KV_TR_NOOP("Frequency floor name"), KV_TR_NOOP("Frequency inventory id"),
    KV_TR_NOOP("Frequency inventory name"), KV_TR_NOOP("Frequency walls id"), KV_TR_NOOP("Frequency walls name"),
    KV_TR_NOOP("Frequency ceiling id"), KV_TR_NOOP("Frequency ceiling name"), KV_TR_NOOP("Frequency suppl.time id"),
    KV_TR_NOOP("Frequency suppl.time name"), KV_TR_NOOP("Frequency windows id"), KV_TR_NOOP("Frequency windows name"),
    KV_TR_NOOP("Frequency outdoor id"), KV_TR_NOOP("Frequency outdoor name"),
    KV_TR_NOOP("Actual period average daily time basis"), KV_TR_NOOP("Actual period average daily time trim"),
    KV_TR_NOOP("Actual period average daily time total"), KV_TR_NOOP("Period 1 average daily time basis"),
    KV_TR_NOOP("Period 1 average daily time trim"), KV_TR_NOOP("Period 1 average daily time total"),
    KV_TR_NOOP("Period 2 average daily time basis"), KV_TR_NOOP("Period 2 average daily time trim"),
    KV_TR_NOOP("Period 2 average daily time total"), KV_TR_NOOP("Period 3 average daily time basis"),
    KV_TR_NOOP("Period 3 average daily time trim"), KV_TR_NOOP("Period 3 average daily time total"),
    KV_TR_NOOP("Free text"), "", "", "", KV_TR_NOOP("Instruction list"), KV_TR_NOOP("CommentField"),
    KV_TR_NOOP("Department A ID"), KV_TR_NOOP("Department A Name"), KV_TR_NOOP("Department B ID"),
    KV_TR_NOOP("Department B Name"), KV_TR_NOOP("Department C ID"), KV_TR_NOOP("Department C Name"),
    KV_TR_NOOP("ISO Text 1"), KV_TR_NOOP("ISO Text 2"), KV_TR_NOOP("ISO Text 3"), KV_TR_NOOP("ISO Text 4"),
    KV_TR_NOOP("ISO Text 5"), KV_TR_NOOP("ISO Text 6"), KV_TR_NOOP("Jobplan ID"), KV_TR_NOOP("Assistant ID"),
    KV_TR_NOOP("Leader ID"), KV_TR_NOOP("Weekplanning"), KV_TR_NOOP("NoteField"), KV_TR_NOOP("Joint programcode"),
    KV_TR_NOOP("Periodic 1 average daily time"), KV_TR_NOOP("Periodic 2 average daily time"),
    KV_TR_NOOP("Spring cleaning average daily time"), KV_TR_NOOP("Actual period average daily cost basis"),
    KV_TR_NOOP("Actual period average daily cost trim"), KV_TR_NOOP("Actual period average daily cost total"),
    KV_TR_NOOP("Period 1 average daily cost basis"), KV_TR_NOOP("Period 1 average daily cost trim"),
    KV_TR_NOOP("Period 1 average daily cost total"), KV_TR_NOOP("Period 2 average daily cost basis"),
    KV_TR_NOOP("Period 2 average daily cost trim"), KV_TR_NOOP("Period 2 average daily cost total"),
    KV_TR_NOOP("Period 3 average daily cost basis"), KV_TR_NOOP("Period 3 average daily cost trim"),
    KV_TR_NOOP("Period 3 average daily cost total"), KV_TR_NOOP("Periodic 1 average daily cost"),
    KV_TR_NOOP("Periodic 2 average daily cost"), KV_TR_NOOP("Spring cleaning average daily cost"),
    KV_TR_NOOP("Prioritized code, actual period"), KV_TR_NOOP("Prioritized code, period 1"),
    KV_TR_NOOP("Prioritized code, period 2"), KV_TR_NOOP("Prioritized code, period 3"), KV_TR_NOOP("Trim rounds"),
    KV_TR_NOOP("Department D ID"), KV_TR_NOOP("Department D Name"), KV_TR_NOOP("Department E ID"),
    KV_TR_NOOP("Department E Name"), KV_TR_NOOP("Department F ID"), KV_TR_NOOP("Department F Name"),
    KV_TR_NOOP("Department G ID"), KV_TR_NOOP("Department G Name"), KV_TR_NOOP("Department H ID"),
    KV_TR_NOOP("Department H Name"), KV_TR_NOOP("Department I ID"), KV_TR_NOOP("Department I Name"),
    KV_TR_NOOP("Department J ID"), KV_TR_NOOP("Department J Name"), KV_TR_NOOP("Inspector ID"),
    KV_TR_NOOP("Inspector Name"), KV_TR_NOOP("Assistant Name"), KV_TR_NOOP("Leader Name"), KV_TR_NOOP("Identification"),
    "_list_Height", "_list_WallPercentage", "_list_WindowPercentage", "_list_Volume", "_list_WallSpace",
    "_list_Hygienic Level", KV_TR_NOOP("Clean.days, act.per."), KV_TR_NOOP("Tho.flo.days, act.per."),
    KV_TR_NOOP("Tho.inv.days, act.per."), KV_TR_NOOP("Clean.days, period 1"), KV_TR_NOOP("Tho.flo.days, period 1"),
    KV_TR_NOOP("Tho.inv.days, period 1"), KV_TR_NOOP("Clean.days, period 2"), KV_TR_NOOP("Tho.flo.days, period 2"),
    KV_TR_NOOP("Tho.inv.days, period 2"), KV_TR_NOOP("Clean.days, period 3"), KV_TR_NOOP("Tho.flo.days, period 3"),
    KV_TR_NOOP("Tho.inv.days, period 3"),
};
// Guards against a lost or doubled entry in the long list, which would give wrong captions to the
// kinds after it. The four empty-looking positions count as well: three "" entries after "Free
// text" hold the place of their ordinals and must stay.
static_assert(std::size(kTextRefCaptions) == 204);

// Pairs a grid type with the source text of its caption. The explicit value lets the table leave
// out grid types and use its own order, unlike the tables that are indexed by ordinal.
struct TGridCaption {
    TGridType Value;
    const char *Caption;
};

// The grid types with a caption, in the order StrToGridType searches them.
const TGridCaption kGridCaptions[] = {
    {TGridType::gtFloorType, KV_TR_NOOP("Floor types")},
    {TGridType::gtServiceProfile, KV_TR_NOOP("Serviceprofiles")},
    {TGridType::gtProgramCode, KV_TR_NOOP("Programcodes")},
    {TGridType::gtQualityProfile, KV_TR_NOOP("Qualityprofiles")},
    {TGridType::gtWorkPlan, KV_TR_NOOP("Work Plans")},
    {TGridType::gtWeekPlanning, KV_TR_NOOP("Weekplanning")},
    {TGridType::gtBasisModel, KV_TR_NOOP("Basis Models")},
    {TGridType::gtDepartment, KV_TR_NOOP("Departments")},
    {TGridType::gtInspection, KV_TR_NOOP("Inspections")},
    {TGridType::gtInspectionResult, KV_TR_NOOP("Inspection Results")},
    {TGridType::gtInspectionResultAcceptedRejected, KV_TR_NOOP("Inspection Results, Accepted/Rejected")},
    {TGridType::gtFreqProfile, KV_TR_NOOP("Frequencyprofiles")},
    {TGridType::gtDefault, KV_TR_NOOP("Default")},
    {TGridType::gtRoomGroup, KV_TR_NOOP("Room groups")},
    {TGridType::gtActiveInactiveState, "_list_Active/Inactive"},
    {TGridType::gtLockUnlockState, "_list_Lock/Unlock"},
    {TGridType::gtWorkState, "_list_WorkState"},
    {TGridType::gtFurnishLevel, "_list_Furnish level"},
    {TGridType::gtHygienicRoomType, KV_TR_NOOP("Hygienic Roomtype")},
    {TGridType::gtHygienicLevel, KV_TR_NOOP("Hygienic Level")},
    {TGridType::gtInspector, "_list_Inspector"},
    {TGridType::gtAssistant, "_list_Assistant"},
    {TGridType::gtSupervisor, "_list_Supervisor"},
    {TGridType::gtWPBasisModel, "_list_WPBasismodel"},
    {TGridType::gtTeam, "_list_Team"},
    {TGridType::gtNIRHygieneProfile, "_list_NIR Hygiene Profile"},
};

// Captions of the programme sub-types, by ordinal of TPgmSubType.
const char *const kPgmSubCaptions[] = {
    KV_TR_NOOP("Program 1"), KV_TR_NOOP("Program 2"), KV_TR_NOOP("Program 3"), KV_TR_NOOP("Program 1, text"),
    KV_TR_NOOP("Program 2, text"), KV_TR_NOOP("Program 3, text"),
    KV_TR_NOOP("Program 1, alt."), KV_TR_NOOP("Program 2, alt."), KV_TR_NOOP("Program 3, alt."),
    KV_TR_NOOP("Joint pgm."), KV_TR_NOOP("Separated pgm."), KV_TR_NOOP("Separated alt. pgm."),
    KV_TR_NOOP("Program 1, prioritized"), KV_TR_NOOP("Program 2, prioritized"), KV_TR_NOOP("Program 3, prioritized"),
};
// Ties the table to the enumeration: a sub-type added without a caption stops the build.
// GridTypeSubToStr relies on this, since it checks a number only against the enumeration range
// before it indexes the table.
static_assert(int(std::size(kPgmSubCaptions)) == EnumCount<TPgmSubType>);

// Captions of the property groups, by ordinal of TLevelPropertyGroupType. A new group needs its
// caption at the same position here, for example ordinal 2 gives "Location".
const char *const kLevelPropertyGroupCaptions[] = {
    KV_TR_NOOP("No Group"), KV_TR_NOOP("Default"), KV_TR_NOOP("Location"), KV_TR_NOOP("Floor And Floor Method"),
    KV_TR_NOOP("Parameters"), KV_TR_NOOP("Other Parameters"), KV_TR_NOOP("Factors"),
    KV_TR_NOOP("Service Info"), KV_TR_NOOP("Quality Level"), KV_TR_NOOP("Department"),
    KV_TR_NOOP("Dimensions (Area etc.)"), KV_TR_NOOP("Statistics"), KV_TR_NOOP("Time"), KV_TR_NOOP("Cost"),
    KV_TR_NOOP("Workplan"), KV_TR_NOOP("Window Polish"), KV_TR_NOOP("ISO Definitions"),
};
// Proves equal length only; a group inserted in the middle of the enumeration with its caption
// appended at the end would still build and mislabel the groups between.
static_assert(int(std::size(kLevelPropertyGroupCaptions)) == EnumCount<TLevelPropertyGroupType>);

// Class names by ordinal of TDBType, fixed and not translated. The empty entries, such as ordinals
// 0, 14 and 18, are kinds without a name and keep the later ones in place. Callers receive the
// spellings exactly as they stand, "TAdress" included, so changing one changes the result of
// DBTypeToStr.
const char *const kDBTypeClassNames[] = {
    "", "TRelation", "TLevel", "TAdress", "TContact", "TDepartment", "TBasisSet", "TBasisModel", "TBasisModelObj",
    "TServiceProfile", "TQualityProfile", "TPersonnel", "TCalendarProfile", "TCalendarData", "", "TWorkPlan",
    "TPeriodProfile", "TProgramCode", "", "TCustomObject", "TObjectMethod", "TMethod", "TFreqProfile",
    "TObjectBaseSet", "", "",
};
// Trailing "" entries are needed for this check to hold, as the last two kinds have no class name
// but still count.
static_assert(int(std::size(kDBTypeClassNames)) == EnumCount<TDBType>);

// Captions by ordinal of TErrorType. The last kind has an empty source text, kept so that the
// table covers the whole enumeration.
const char *const kErrorTypeCaptions[] = {
    KV_TR_NOOP("Department"), KV_TR_NOOP("Program code"), KV_TR_NOOP("Frequencyprofile"), "_list_Basismodel",
    "_list_Quality profile", "",
};
static_assert(int(std::size(kErrorTypeCaptions)) == EnumCount<TErrorType>);

// Resolves a caption in two steps: the resource text of the source first, then the translation by
// the TPDList instance. GridTypeToStr and StrToGridType both go through here, and this is what
// makes a displayed caption comparable with the table again; changing one side alone would break
// the way back.
QString gridCaption(const char *source)
{
    return TPDList::GetInstance()->TranslateText(ResourceString(source));
}

} // namespace

// Gives the fixed short name of a parameter type, for example ordinal 3 gives "P1" and ordinal 79
// gives "P11". The result is empty for ordinal 36, whose entry is "", and for the kinds past the
// end of the table.
QString ParameterToStr(TParameterType Value)
{
    // The conversion to an unsigned type turns a negative ordinal into a huge number, so the
    // single comparison below covers both ends of the table. The other table lookups by ordinal
    // use the same form.
    const std::size_t o = std::size_t(Ord(Value));
    return o < std::size(kParameterNames) ? QString::fromLatin1(kParameterNames[o]) : QString();
}

// Parses a parameter given as a name or as an ordinal, optionally in square brackets. The tests
// run in a fixed order: number, table name, two-digit form. Stripped receives the text without
// brackets and outer spaces even when nothing matches, so a caller can go on with it: " [p5] "
// leaves "p5" and gives the type named "P5", while "[abc]" leaves "abc" and gives
// ptParameterTypeNone.
TParameterType StrToParameter(const QString &Text, QString &Stripped)
{
    Stripped = Text;
    // Only the first "[" is removed, and a "]" is touched only if there was a "[". Further
    // brackets stay in the text and normally keep it from matching a name.
    if (const qsizetype open = Stripped.indexOf(QLatin1Char('[')); open >= 0) {
        Stripped.remove(open, 1);
        // The search starts at the beginning again, not at the position of the removed "[", so the
        // first "]" goes wherever it stands.
        if (const qsizetype close = Stripped.indexOf(QLatin1Char(']')); close >= 0)
            Stripped.remove(close, 1);
    }
    // Trimming comes after the brackets are gone, so spaces inside them vanish too: "[ P1 ]"
    // becomes "P1". Text that held nothing but a bracket pair and spaces ends as empty and is
    // answered at once.
    Stripped = Stripped.trimmed();
    if (Stripped.isEmpty())
        return TParameterType::ptParameterTypeNone;

    bool isNumber = false;
    // Base 10 is fixed, so a leading zero has no special meaning and "010" is ordinal 10. Text
    // with other characters, or a number too large for 64 bits, clears isNumber and goes on to the
    // name search.
    const qlonglong number = Stripped.toLongLong(&isNumber, 10);
    // A whole number is taken as an ordinal and decided here, never compared with names. This is
    // the only way to reach the kinds without a name, such as ordinal 36 or those after 88. The
    // range test has to come before EnumValue and the narrowing to int; "-1" gives
    // ptParameterTypeNone.
    if (isNumber)
        return number >= 0 && number < EnumCount<TParameterType> ? EnumValue<TParameterType>(int(number))
                                                                 : TParameterType::ptParameterTypeNone;

    // The loop index doubles as the ordinal, so it runs over the table and not over the whole
    // enumeration, which is longer.
    for (int o = 0; o < int(std::size(kParameterNames)); ++o) {
        const TParameterType value = EnumValue<TParameterType>(o);
        // The formula kind is not recognised by its name, so the text "Formula" ends as
        // ptParameterTypeNone, although ParameterToStr can produce a name for it. Entries without
        // a name are skipped as well.
        if (value == TParameterType::ptParameterFormula || !*kParameterNames[o])
            continue;
        // The whole text has to match, apart from case: "p1" finds "P1" but "P1" never matches
        // "P10", so the order of the table does not matter for prefixes.
        if (Stripped.compare(QLatin1String(kParameterNames[o]), Qt::CaseInsensitive) == 0)
            return value;
    }
    // The two-digit forms of the first nine parameters.
    for (int n = 1; n <= 9; ++n) {
        // The table holds "P1" and "WP1" without a zero, so "P01" to "P09" and "WP01" to "WP09"
        // need this extra pass. "P10" is already found by name.
        const QString digits = QStringLiteral("0%1").arg(n);
        // Adds an offset to the first parameter: "P05" gives ptParameter1 + 4. This needs the
        // first nine to have consecutive ordinals, as they do in the name table (3 to 11). The
        // range can't simply be extended past P10, because P10 stands at 12 while P11 stands at
        // 79.
        if (Stripped.compare(QLatin1Char('P') + digits, Qt::CaseInsensitive) == 0)
            return EnumValue<TParameterType>(Ord(TParameterType::ptParameter1) + n - 1);
        // The same offset rule for the WP parameters, which sit together at 18 to 26 in the name
        // table: "WP07" gives ptWPParameter1 + 6.
        if (Stripped.compare(QStringLiteral("WP") + digits, Qt::CaseInsensitive) == 0)
            return EnumValue<TParameterType>(Ord(TParameterType::ptWPParameter1) + n - 1);
    }
    // The same value is returned for empty text, a number out of range and an unknown name; a
    // caller can tell these apart only by looking at Stripped.
    return TParameterType::ptParameterTypeNone;
}

// Gives the translated caption of a room-text kind by its ordinal, for example 2 for the
// "_list_Name" entry. Kinds from 204 on lie past the table and give an empty string.
QString TextRefTypeToStr(TCAD_TextRefType Value)
{
    const std::size_t o = std::size_t(Ord(Value));
    return o < std::size(kTextRefCaptions) ? enum_detail::Translated(kTextRefCaptions[o]) : QString();
}

// Searches the pairs for the grid type and translates only the caption that matches.
QString GridTypeToStr(TGridType Value)
{
    for (const TGridCaption &c : kGridCaptions)
        if (c.Value == Value)
            return gridCaption(c.Caption);
    // Grid types missing from the table, gtNone among them, share this caption, so the text alone
    // does not tell which one it was.
    return gridCaption(KV_TR_NOOP("[None]"));
}

// Finds the grid type whose caption, as currently translated, equals the text exactly, including
// case. A caption saved under another language may therefore not be found again. If two captions
// translate to the same text, the earlier table entry wins, which is why the order matters.
// "[None]" is not in the table and normally falls through to gtNone.
TGridType StrToGridType(const QString &Text)
{
    for (const TGridCaption &c : kGridCaptions)
        if (gridCaption(c.Caption) == Text)
            return c.Value;
    return TGridType::gtNone;
}

// Gives the caption of a sub-type, where the meaning of Sub depends on the grid type: an ordinal
// of TPgmSubType for programme codes, so 3 gives "Program 1, text", or of TDepartmentType for
// departments. The last parameter is ignored.
QString GridTypeSubToStr(TGridType Value, int Sub, int)
{
    // Sub is a plain int from the caller, so the range check must come before it is used as an
    // index. An invalid number falls through to the empty result.
    if (Value == TGridType::gtProgramCode && InEnumRange<TPgmSubType>(Sub))
        return gridCaption(kPgmSubCaptions[Sub]);
    if (Value == TGridType::gtDepartment && InEnumRange<TDepartmentType>(Sub))
        return DepartmentResourceString(EnumValue<TDepartmentType>(Sub));
    return QString();
}

// Maps a grid type to its specific list. Having a caption does not imply having a list:
// gtProgramCode and gtInspection, for instance, give sltNone.
TSpecificListType GridTypeToSpecificListType(TGridType Value)
{
    switch (Value) {
    case TGridType::gtFloorType: return TSpecificListType::sltFloorType;
    case TGridType::gtServiceProfile: return TSpecificListType::sltServiceProfile;
    case TGridType::gtQualityProfile: return TSpecificListType::sltQualityProfile;
    case TGridType::gtWorkPlan: return TSpecificListType::sltWorkPlan;
    case TGridType::gtBasisModel: return TSpecificListType::sltBasisModel;
    case TGridType::gtDepartment: return TSpecificListType::sltDepartment;
    case TGridType::gtRoomGroup: return TSpecificListType::sltRoomGroup;
    case TGridType::gtHygienicRoomType: return TSpecificListType::sltHygienicRoomType;
    case TGridType::gtInspector: return TSpecificListType::sltInspector;
    case TGridType::gtAssistant: return TSpecificListType::sltAssistant;
    case TGridType::gtSupervisor: return TSpecificListType::sltSupervisor;
    case TGridType::gtTeam: return TSpecificListType::sltTeam;
    // Because of this default, a newly added grid type silently gives sltNone and the compiler
    // won't point it out; add a case above if it has a list.
    default: return TSpecificListType::sltNone;
    }
}

// Gives the caption of a property group through ResourceString alone, without the TPDList
// translation step that grid captions pass through. Values out of range give an empty string.
QString LevelPropertyGroupTypeToStr(TLevelPropertyGroupType Value)
{
    const std::size_t o = std::size_t(Ord(Value));
    return o < std::size(kLevelPropertyGroupCaptions) ? ResourceString(kLevelPropertyGroupCaptions[o]) : QString();
}

// Gives the class name of a database type. An empty result means either a kind without a name or a
// value out of range.
QString DBTypeToStr(TDBType Value)
{
    const std::size_t o = std::size_t(Ord(Value));
    return o < std::size(kDBTypeClassNames) ? QString::fromLatin1(kDBTypeClassNames[o]) : QString();
}

// Gives the fixed class name of an object type, not meant to vary with the language.
QString PDObjectTypeToStr(TPDObjectType Value)
{
    switch (Value) {
    case TPDObjectType::pdLevel: return QStringLiteral("TLevel");
    case TPDObjectType::pdCustomer: return QStringLiteral("TCustomer");
    case TPDObjectType::pdRoom: return QStringLiteral("TRoom");
    }
    // Reached only for a value outside the cases above. With no default in the switch, compilers
    // can warn when a new enumerator is left out.
    return QString();
}

// Gives the translated caption of an error type by ordinal; 0 stands for "Department". A value out
// of range gives an empty string.
QString ErrorTypeToStr(TErrorType Value)
{
    const std::size_t o = std::size_t(Ord(Value));
    return o < std::size(kErrorTypeCaptions) ? enum_detail::Translated(kErrorTypeCaptions[o]) : QString();
}

} // namespace kv
