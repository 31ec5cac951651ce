/*
 * Builds the translation keys of the column groups from compact patterns and tests whether a
 * column caption belongs to a group. The small key builders feed one table of lists, indexed by
 * the group's ordinal and filled on first use; the caption tests walk one of those lists and
 * translate its keys as they go. The table therefore stays valid when the language changes. The
 * rest pins down at compile time how many object and work type pairs are allowed, and looks up the
 * short plan type captions in a constant table.
 */
#include "domain/vocabulary/ColumnGroups.h"

#include <initializer_list>

namespace kv {

using namespace enum_detail;

namespace {

using TKeys = QList<QByteArray>;

// Appends pattern with each placeholder ("{N}") replaced by each value in turn (all combinations).
void Expand(TKeys &keys, const QByteArray &pattern,
            std::initializer_list<std::pair<const char *, QList<QByteArray>>> substitutions)
{
    // Starts with the bare pattern and multiplies the list once per placeholder. Six values for
    // {K} and two for {M} turn 1 text into 6 and then 12, with the last placeholder varying
    // fastest. A placeholder with no values empties the list, so nothing is appended.
    TKeys current{pattern};
    for (const auto &[placeholder, values] : substitutions) {
        TKeys next;
        for (const QByteArray &text : current)
            for (const QByteArray &value : values)
                next.append(QByteArray(text).replace(placeholder, value));
        current = next;
    }
    keys.append(current);
}

QList<QByteArray> Numbers(int from, int to)
{
    // Both ends are included, so 1 to 3 gives "1", "2", "3"; when from is greater than to the list
    // is empty.
    QList<QByteArray> result;
    for (int i = from; i <= to; ++i)
        result.append(QByteArray::number(i));
    return result;
}

TKeys TimeOrCostKeys(const QByteArray &what)
{
    // Time and cost share one layout and differ in the word after "_list_" alone. Each gets 12
    // keys: three kinds for three periods, plus the three cleanings that have no period number.
    TKeys keys;
    const QByteArray prefix = "_list_" + what;
    Expand(keys, prefix + ", period {N}, basis", {{"{N}", Numbers(1, 3)}});
    Expand(keys, prefix + ", period {N}, trim", {{"{N}", Numbers(1, 3)}});
    Expand(keys, prefix + ", period {N}, total", {{"{N}", Numbers(1, 3)}});
    keys << prefix + ", periodic 1" << prefix + ", periodic 2" << prefix + ", spring cleaning";
    return keys;
}

TKeys DimensionKeys()
{
    // The first 12 keys have no period; the four patterns below add three each, which makes 24.
    TKeys keys{"_list_Area, brutto", "_list_Area, netto", "_list_Area, diff.", "_list_Area, total netto",
               "_list_Circumference", "_list_Height", "_list_WallPercentage", "_list_WindowPercentage",
               "_list_Volume", "_list_WallSpace", "_list_Area, Active", "_list_Area, InActive"};
    Expand(keys, "_list_Area, Working, period {N}", {{"{N}", Numbers(1, 3)}});
    Expand(keys, "_list_Area, Working Avg., period {N}", {{"{N}", Numbers(1, 3)}});
    Expand(keys, "_list_Area, Production, period {N}", {{"{N}", Numbers(1, 3)}});
    Expand(keys, "_list_Area, Production Avg., period {N}", {{"{N}", Numbers(1, 3)}});
    return keys;
}

TKeys LocationKeys()
{
    return {"_list_Database Name", "_list_Database Path and Name", "_list_Customer Group ID",
            "_list_Customer Group Number", "_list_Customer Group Name", "_list_Customer Group ID and Name",
            "_list_Customer ID", "_list_Customer Number", "_list_Customer ID or Number", "_list_Customer Name",
            "_list_Customer ID and Name", "_list_Building ID", "_list_Building Number",
            "_list_Building ID or Number", "_list_Building Name", "_list_Building ID and Name",
            "_list_Building Floor ID", "_list_Building Floor Number", "_list_Building Floor ID or Number",
            "_list_Building Floor Name", "_list_Building Floor ID and Name"};
}

TKeys FloorAndMethodsKeys()
{
    TKeys keys{"_list_Floor type"};
    // All six kinds get a key per method here, 12 in total. The next pattern adds the period, but
    // just for the three kinds that are planned per period: 3 x 2 x 3 = 18 more.
    Expand(keys, "_list_Floor method, {K}, method {M}",
           {{"{K}", {"normal", "thorough", "trim", "periodic 1", "periodic 2", "spring cleaning"}},
            {"{M}", Numbers(1, 2)}});
    Expand(keys, "_list_Floor method, {K}, method {M}, period {P}",
           {{"{K}", {"normal", "thorough", "trim"}}, {"{M}", Numbers(1, 2)}, {"{P}", Numbers(1, 3)}});
    return keys;
}

TKeys WindowPolishKeys()
{
    TKeys keys{"_list_WPBasismodel"};
    // Parameter and text keys run over the same numbers 1 to 9, so widening one range without the
    // other leaves a parameter whose text column is not recognised.
    Expand(keys, "_list_WP_Parameter, type {N}", {{"{N}", Numbers(1, 9)}});
    Expand(keys, "_list_WP_ParameterText, type {N}", {{"{N}", Numbers(1, 9)}});
    keys << "_list_WP_Amount" << "_list_WP_Area" << "_list_WP_SmallPanes" << "_list_WP_NormalPanes"
         << "_list_WP_LargePanes" << "_list_WP_Length" << "_list_WP_Width" << "_list_WP_Circumference";
    return keys;
}

TKeys ParameterKeys()
{
    TKeys keys;
    // Types 1 to 20 have both a parameter and a text key; "Persons" stands outside the numbering
    // and has no text key.
    Expand(keys, "_list_Parameter, type {N}", {{"{N}", Numbers(1, 20)}});
    keys << "_list_Parameter, Persons";
    Expand(keys, "_list_ParameterText, type {N}", {{"{N}", Numbers(1, 20)}});
    return keys;
}

TKeys FactorKeys()
{
    return {"_list_Factor, floor", "_list_Factor, inventory", "_list_Factor, wall", "_list_Factor, ceiling",
            "_list_Factor, window", "_list_Factor, supplementary time", "_list_Factor, outdoor work"};
}

TKeys ServiceInfoKeys()
{
    TKeys keys;
    // The seven names are the same as in FactorKeys, though in another order; a new object kind
    // has to be added to both lists.
    Expand(keys, "_list_Frequency profile, {X}",
           {{"{X}", {"floor", "inventory", "wall", "ceiling", "supplementary time", "window", "outdoor work"}}});
    keys << "_list_Service profile" << "_list_Quality profile" << "_list_Hygienic Roomtype" << "_list_Hygienic Level";
    // The spellings "periode" and "alt. period" are part of the key text handed to ResourceString,
    // so altering one changes what is looked up.
    Expand(keys, "_list_Programcode, periode {N}", {{"{N}", Numbers(1, 3)}});
    Expand(keys, "_list_Programcode, alt. period {N}", {{"{N}", Numbers(1, 3)}});
    Expand(keys, "_list_Programcode, periode {N}, text", {{"{N}", Numbers(1, 3)}});
    return keys;
}

TKeys DepartmentKeys()
{
    // These 20 keys are also written out in the department table of DomainEnums.cpp; a renamed key
    // or an added letter must be changed in both places.
    const QList<QByteArray> letters{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    TKeys keys;
    Expand(keys, "_list_Department {X}", {{"{X}", letters}});
    Expand(keys, "_list_Department {X} Short", {{"{X}", letters}});
    return keys;
}

TKeys WorkplanKeys()
{
    // Plan types count from 0, unlike periods and trims, which count from 1. With three periods,
    // each PT pattern yields 15 keys.
    const QList<QByteArray> planTypes = Numbers(0, 4);
    TKeys keys;
    Expand(keys, "_list_Workplan Primary, Period {N}", {{"{N}", Numbers(1, 3)}});
    keys << "_list_Workplan Primary, Periodic 1" << "_list_Workplan Primary, Periodic 2"
         << "_list_Workplan Primary, Spring Cleaning";
    Expand(keys, "_list_Workplan Primary,Per.{N}/PT{K}", {{"{N}", Numbers(1, 3)}, {"{K}", planTypes}});
    Expand(keys, "_list_Workplans, Period {N}", {{"{N}", Numbers(1, 3)}});
    Expand(keys, "_list_Supervisors, Period {N}", {{"{N}", Numbers(1, 3)}});
    Expand(keys, "_list_Workplans,Per.{N}/PT{K}", {{"{N}", Numbers(1, 3)}, {"{K}", planTypes}});
    // Eight trims for each of three periods give 24 keys, matching the trim rounds 1 to 8 that the
    // period types distinguish.
    Expand(keys, "_list_Workplan Primary, Period {N}, Trim {T}",
           {{"{N}", Numbers(1, 3)}, {"{T}", Numbers(1, 8)}});
    Expand(keys, "_list_Workplans, Period {N}, Trim {T}", {{"{N}", Numbers(1, 3)}, {"{T}", Numbers(1, 8)}});
    Expand(keys, "_list_Unassigned work, Period {N}", {{"{N}", Numbers(1, 3)}});
    return keys;
}

// One row per plan type; the two values that name no single plan type carry an empty text.
struct TPlanTypeText {
    TPlanType Value;
    const char *Short;
};
constexpr TPlanTypeText kPlanTypeTexts[] = {
    {TPlanType::ptNoPlanType, ""}, {TPlanType::ptAllPlanTypes, ""}, {TPlanType::ptPlanType0, "PT0"},
    {TPlanType::ptPlanType1, "PT1"}, {TPlanType::ptPlanType2, "PT2"}, {TPlanType::ptPlanType3, "PT3"},
    {TPlanType::ptPlanType4, "PT4"},
};
// Stops the build when a plan type is added or moved without its row here.
static_assert(CoversInOrder(kPlanTypeTexts));

// Every object type and work type that may be combined: the object work types' columns are named
// after these pairs, so their number is part of the stored format.
constexpr int CountValidPairs()
{
    // otAllObjects adds 0, the four surface types 6 each, the floor 6, supplementary time 11 and
    // outdoor 9: 24 + 6 + 11 + 9 = 50.
    int pairs = 0;
    for (int o = 0; o < EnumCount<TObjectType>; ++o)
        pairs += ValidObjectWorkTypes(EnumValue<TObjectType>(o)).Count();
    return pairs;
}
static_assert(CountValidPairs() == 50);
// The total would not notice one allowed pair being swapped for another, so a few single pairs are
// checked as well.
static_assert(!ValidObjectWorkType(TObjectType::otFloor, TWorkType::wtWindowCleaning));
static_assert(ValidObjectWorkType(TObjectType::otOutdoor, TWorkType::wtMachine));
static_assert(!ValidObjectWorkType(TObjectType::otOutdoor, TWorkType::wtInspection));

} // namespace

using TGroup = TLevelPropColumnGroup;

const QList<QByteArray> &LevelPropColumnGroupKeys(TLevelPropColumnGroup group)
{
    // In the order of TLevelPropColumnGroup.
    static const TKeys groups[] = {TimeOrCostKeys("Time"), TimeOrCostKeys("Cost"), DimensionKeys(),
                                   LocationKeys(), FloorAndMethodsKeys(), WindowPolishKeys(), ParameterKeys(),
                                   FactorKeys(), ServiceInfoKeys(), DepartmentKeys(), WorkplanKeys()};
    // Compares the number of lists with the number of groups; it can't detect two lists in the
    // wrong order, which would silently answer for the wrong group.
    static_assert(std::size(groups) == std::size_t(EnumCount<TLevelPropColumnGroup>));
    // A static empty list, because the function returns a reference that must outlive the call.
    static const TKeys none;
    // Converting to an unsigned type makes a negative ordinal huge, so the single comparison below
    // rejects values on both sides of the range.
    const std::size_t o = std::size_t(Ord(group));
    return o < std::size(groups) ? groups[o] : none;
}

bool LevelPropManagerRelatedField(TLevelPropColumnGroup group, const QString &caption)
{
    // Translated on every call: the captions are in the current language, which may change at run time.
    for (const QByteArray &key : LevelPropColumnGroupKeys(group))
        if (caption.contains(ResourceString(key.constData())))
            return true;
    // Reached when no key matches, and also for an out-of-range group, whose key list is empty.
    return false;
}

// This and the wrappers that follow do nothing but fix the group, so a change to the matching rule
// belongs in LevelPropManagerRelatedField.
bool LevelPropManagerRelatedFieldForTime(const QString &caption) { return LevelPropManagerRelatedField(TGroup::lpcgTime, caption); }
bool LevelPropManagerRelatedFieldForCost(const QString &caption) { return LevelPropManagerRelatedField(TGroup::lpcgCost, caption); }
bool LevelPropManagerRelatedFieldForDimension(const QString &caption)
{
    return LevelPropManagerRelatedField(TGroup::lpcgDimension, caption);
}
bool LevelPropManagerRelatedFieldForLocation(const QString &caption)
{
    return LevelPropManagerRelatedField(TGroup::lpcgLocation, caption);
}
bool LevelPropManagerRelatedFieldForFloorAndMethods(const QString &caption)
{
    return LevelPropManagerRelatedField(TGroup::lpcgFloorAndMethods, caption);
}
bool LevelPropManagerRelatedFieldForWindowPolish(const QString &caption)
{
    return LevelPropManagerRelatedField(TGroup::lpcgWindowPolish, caption);
}
bool LevelPropManagerRelatedFieldForParameters(const QString &caption)
{
    return LevelPropManagerRelatedField(TGroup::lpcgParameters, caption);
}
bool LevelPropManagerRelatedFieldForFactors(const QString &caption)
{
    return LevelPropManagerRelatedField(TGroup::lpcgFactors, caption);
}
bool LevelPropManagerRelatedFieldForServiceInfo(const QString &caption)
{
    return LevelPropManagerRelatedField(TGroup::lpcgServiceInfo, caption);
}
bool LevelPropManagerRelatedFieldForDepartments(const QString &caption)
{
    return LevelPropManagerRelatedField(TGroup::lpcgDepartments, caption);
}
bool LevelPropManagerRelatedFieldForWorkplan(const QString &caption)
{
    return LevelPropManagerRelatedField(TGroup::lpcgWorkplan, caption);
}

QString PlanToStrSHORT(TPlanType value)
{
    // RowOf yields null for a value without a row, which becomes an empty string instead of a
    // dereference.
    const TPlanTypeText *row = RowOf(kPlanTypeTexts, value);
    return row ? Translated(row->Short) : QString();
}

} // namespace kv
