#include "app/shell/StdFunctions.h"

#include "app/shell/OnlineUpdate.h"
#include "domain/planning/ParameterTextInfos.h"

#include "domain/core/BaseLists.h"
#include "domain/core/Proxies.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/helpers/ShellHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/WorkPlans.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "domain/vocabulary/ColumnGroups.h"
#include "platform/ini/IniFiles.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include "app/components/values/GridBox.h"
#include "app/shell/Messages.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QProcess>
#include <QSaveFile>
#include <QSysInfo>
#include <QUrl>

#include <cmath>
#include <limits>

#include <unistd.h>

namespace kv {

// --- TCalc ---------------------------------------------------------------------------------------

double TCalc::SafeDivide(double Divisor, double Dividend)
{
    // The divisor comes first in the parameter list: SafeDivide(4, 10) is 2.5. A zero divisor
    // gives 0 instead of infinity.
    return Divisor == 0 ? 0 : Dividend / Divisor;
}

double TCalc::RoundByType(TRoundType Type, double Value)
{
    // Zero leaves before the kinds with a minimum of 1 are reached, so nothing stays nothing and
    // is not lifted to 1.
    if (Value == 0)
        return 0;
    // Each kind adds its part and truncates toward zero, also for a negative value.
    switch (Type) {
    case TRoundType::rtStandard:
        // 2.5 becomes 3.0 and stays 3, while 2.4 becomes 2.9 and is cut to 2.
        return std::trunc(Value + 0.5);
    case TRoundType::rtStandardMin1: {
        const double r = std::trunc(Value + 0.5);
        // A small amount must not vanish: 0.3 would round to 0 and is returned as 1.
        return r == 0 ? 1 : r;
    }
    case TRoundType::rtAlwaysUp:
        // The part added is slightly below 1, so a whole number stays itself: 2 becomes 2.99999999
        // and is cut to 2, whereas 2.1 gives 3. An excess under about 0.00000001, such as
        // calculation noise, does not lift the result.
        return std::trunc(Value + 0.99999999);
    case TRoundType::rtAlwaysDown:
        return std::trunc(Value);
    case TRoundType::rtAlwaysDownMin1: {
        const double r = std::trunc(Value);
        // What truncation would lose keeps its sign: 0.4 gives 1 and -0.4 gives -1, while 3.9
        // gives 3.
        return r != 0 ? r : Value > 0 ? 1 : -1;
    }
    default:
        return Value;
    }
}

// --- TSFObjFuncs ---------------------------------------------------------------------------------

namespace {

// Indexed by the number of the TObjectType value, so the order must follow the enum and a new
// value needs its entry here.
constexpr const char *ObjectTypeNames[] = {KV_TR_NOOP("All types"), KV_TR_NOOP("Inventory"), "Floor_x", KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"),
                                           KV_TR_NOOP("Supplementary Time"), KV_TR_NOOP("Window"), KV_TR_NOOP("Outdoor")};
// This table and the short names below are both indexed by the TWorkType number. They must grow
// together with the enum, because WorkTypeCount is the only bound checked before an access.
constexpr const char *WorkTypeNames[] = {KV_TR_NOOP("All types"), KV_TR_NOOP("Cleaning"), KV_TR_NOOP("Technical"), KV_TR_NOOP("Service"), KV_TR_NOOP("Window cleaning"),
                                         KV_TR_NOOP("Outdoor work"), KV_TR_NOOP("Machine"), "Inspection_Cleaning", KV_TR_NOOP("Quality inspection"),
                                         KV_TR_NOOP("Other work, type 1"), KV_TR_NOOP("Other work, type 2"), KV_TR_NOOP("Other work, type 3")};
constexpr const char *WorkTypeShortNames[] = {
    "_WTShort_All types", "_WTShort_Cleaning", "_WTShort_Technical", "_WTShort_Service",
    "_WTShort_Window cleaning", "_WTShort_Outdoor work", "_WTShort_Machine", "_WTShort_Inspection",
    "_WTShort_Quality inspection", "_WTShort_Other work, type1", "_WTShort_Other work, type2",
    "_WTShort_Other work, type3"};
constexpr int WorkTypeCount = EnumCount<TWorkType>;

} // namespace

QString TSFObjFuncs::GetObjectTypeName(int ObjectType)
{
    // The range check has to come before the access, since the number arrives as a plain int and
    // may not be an enum value.
    if (ObjectType < 0 || ObjectType >= EnumCount<TObjectType>)
        return QStringLiteral("??");
    return ResourceString(ObjectTypeNames[ObjectType]);
}

QString TSFObjFuncs::GetWorkTypeName(int WorkType, const QString &Unchanged)
{
    // An unknown number returns the caller's own fallback text, so a caller can recognise it or
    // keep what it had.
    if (WorkType < 0 || WorkType >= WorkTypeCount)
        return Unchanged;
    return ResourceString(WorkTypeNames[WorkType]);
}

QString TSFObjFuncs::GetWorkTypeShortName(int WorkType, const QString &Unchanged)
{
    if (WorkType < 0 || WorkType >= WorkTypeCount)
        return Unchanged;
    return ResourceString(WorkTypeShortNames[WorkType]);
}

// The result is in ascending order of the type numbers, and a type's position in it is its line in
// a selection box. Both box index conversions rely on that order. An object type out of range
// yields an empty list.
QList<int> TSFObjFuncs::AllowedWorkTypes(int ObjectType)
{
    QList<int> result;
    if (ObjectType < 0 || ObjectType >= EnumCount<TObjectType>)
        return result;
    const TWorkTypes allowed = ValidObjectWorkTypes(TObjectType(ObjectType));
    // Object type 0 stands for all object types and therefore takes each work type without asking
    // the set.
    for (int w = 0; w < WorkTypeCount; ++w)
        if (ObjectType == 0 || allowed.Contains(TWorkType(w)))
            result.append(w);
    return result;
}

bool TSFObjFuncs::ObjectTypeHasWorkType(int ObjectType, int WorkType)
{
    if (ObjectType < 0 || ObjectType >= EnumCount<TObjectType>)
        return false;
    // Work type 0 fits each valid object type, whatever its set contains.
    if (WorkType == 0)
        return true;
    // Whether AllowedWorkTypes holds it, without making the list: the sums ask it per key.
    return WorkType > 0 && WorkType < WorkTypeCount &&
           (ObjectType == 0 || ValidObjectWorkTypes(TObjectType(ObjectType)).Contains(TWorkType(WorkType)));
}

void TSFObjFuncs::FillWorkTypeNames(QStringList &Strings, int ObjectType)
{
    // Appends without clearing, so lines that the caller has already put in stay in front.
    for (int w : AllowedWorkTypes(ObjectType))
        Strings.append(GetWorkTypeName(w));
}

// Overwrites the names line by line instead of rebuilding the list, so positions keep their
// meaning. Missing lines are added, and lines beyond the allowed types are left as they are.
void TSFObjFuncs::RefreshWorkTypeNames(QStringList &Strings, int ObjectType)
{
    int line = 0;
    for (int w : AllowedWorkTypes(ObjectType)) {
        if (line < Strings.size())
            Strings[line] = GetWorkTypeName(w);
        else
            Strings.append(GetWorkTypeName(w));
        ++line;
    }
}

int TSFObjFuncs::WorkTypeFromBoxIndex(int ObjectType, int BoxIndex)
{
    const QList<int> allowed = AllowedWorkTypes(ObjectType);
    // With allowed types 0, 2 and 5, index 2 gives work type 5; index -1 (nothing selected) or 3
    // gives 0.
    return BoxIndex >= 0 && BoxIndex < allowed.size() ? allowed[BoxIndex] : 0;
}

int TSFObjFuncs::BoxIndexFromWorkType(int ObjectType, int WorkType)
{
    // The inverse of WorkTypeFromBoxIndex; a work type that is not allowed for the object type
    // gives -1, which selects nothing in a box.
    return int(AllowedWorkTypes(ObjectType).indexOf(WorkType));
}

int TSFObjFuncs::GetDefaultWorkTypeIndex(int ObjectType)
{
    switch (ObjectType) {
    case int(TObjectType::otSuppTime):
    case int(TObjectType::otWindow):
        return 2;
    case int(TObjectType::otOutdoor):
        return 3;
    default:
        return 0;
    }
}

QString TSFObjFuncs::WorkTypeSetText(TWorkTypes Set, const QString &Separator)
{
    // Collects the real work types, starting at 1 because 0 is the collective entry.
    TWorkTypes all;
    for (int w = 1; w < WorkTypeCount; ++w)
        all = all + TWorkTypes{TWorkType(w)};
    // A set that names each single type reads the same as one holding wtAllTypes. The intersection
    // makes the comparison independent of whatever else the set contains.
    if (Set.Contains(TWorkType::wtAllTypes) || (Set * all) == all)
        return GetWorkTypeName(0);
    QStringList names;
    for (int w = 1; w < WorkTypeCount; ++w)
        if (Set.Contains(TWorkType(w)))
            names.append(GetWorkTypeName(w));
    // An empty set gives an empty text.
    return names.join(Separator);
}

// --- TDateFuncs ----------------------------------------------------------------------------------

void TDateFuncs::DateToWeek(TDateTime Date, int &Week, int &Year)
{
    const TDateTime day = DateOf(Date);
    // A week belongs to the year in which its Thursday falls. Friday 1 January 2021 has its
    // Thursday on 31 December 2020, so it counts as week 53 of 2020.
    const TDateTime thursday = day - (DayOfTheWeek(day) - 1) + 3;
    Year = YearOf(thursday);
    Week = WeekOfTheYear(day);
}

TDateTime TDateFuncs::MondayOfWeek(int Week, int Year)
{
    // 4 January lies in week 1 of its year by the ISO rule. For week 53 of 2020: 4 January 2020 is
    // a Saturday, its Monday is 30 December 2019, and 52 weeks later is 28 December 2020.
    const TDateTime january4 = EncodeDate(Year, 1, 4);
    return january4 - (DayOfTheWeek(january4) - 1) + (Week - 1) * 7;
}

TDateTime TDateFuncs::StartOfCurrentWeek()
{
    int week = 0, year = 0;
    DateToWeek(Now(), week, year);
    return MondayOfWeek(week, year);
}

// --- TErrorCorrection ----------------------------------------------------------------------------

void TErrorCorrection::CorrectActivePlanType(TCustomer *Customer)
{
    if (!Customer)
        return;
    // The active type is turned into the number of plan types that must be in use for it to exist:
    // 1 for ptPlanType0 up to 5 for ptPlanType4.
    const TPlanType active = Customer->GetActivePlanType();
    // A value outside the five types gets 100, so it is reset whenever fewer than 100 are in use.
    const int index = active >= TPlanType::ptPlanType0 && active <= TPlanType::ptPlanType4
                          ? int(active) - int(TPlanType::ptPlanType0) + 1
                          : 100;
    // With two plan types in use, ptPlanType2 needs three and falls back to ptPlanType0, while
    // ptPlanType1 needs two and stays.
    if (Customer->GetPlanTypeAmountUsed() < index)
        Customer->SetActivePlanType(TPlanType::ptPlanType0);
}

// --- TStdFunctions: frequencies ------------------------------------------------------------------

namespace {

// The active user's letter texts; all empty without an active user.
std::array<QString, TFrequencySymbols::SymbolCount> FrequencyLetters()
{
    std::array<QString, TFrequencySymbols::SymbolCount> letters;
    TUser *user = TUserList::GetActiveUser();
    // The empty texts returned here match nothing when parsing and add nothing when formatting, so
    // without a user only the digits of a frequency survive.
    if (!user || !user->GetSettings())
        return letters;
    const TFrequencyChar *chars = user->GetSettings()->GetFrequencyChar();
    for (int i = 0; i < TFrequencySymbols::SymbolCount; ++i)
        letters[std::size_t(i)] = chars->Symbol(TFrequencySymbols::TSymbol(i));
    return letters;
}

// Appends one decimal digit to Count. Digits of a negative number are subtracted, so -5 followed
// by 3 becomes -53.
void AddDigit(int &Count, int Digit, bool Negative)
{
    // Calculated in 64 bits so that the range can be tested before narrowing. When it throws,
    // Count still holds the digits read so far.
    const std::int64_t next = std::int64_t(Count) * 10 + (Negative ? -Digit : Digit);
    if (next > std::numeric_limits<int>::max() || next < std::numeric_limits<int>::min())
        throw EIntOverflow(QStringLiteral("Integer overflow"));
    Count = int(next);
}

} // namespace

// Reads an optional count, a unit letter, an optional modifier and, if no count came first, a
// trailing number. With T as the trim letter, "3Tb" gives count 3 and kind 23, and "T5" gives
// count -5 and kind 10. The outputs are reset first, so an empty text leaves 0, no period type and
// an empty text.
void TStdFunctions::ParseFrequencyText(const QString &Text, int &Count, TFreqPeriodType &Kind, QString &Normalised)
{
    using S = TFrequencySymbols;
    Count = 0;
    Kind = TFreqPeriodType::fptNoPeriodType;
    Normalised.clear();
    if (Text.isEmpty())
        return;
    const auto letters = FrequencyLetters();
    // Reading past the end gives a null character, so the steps below can look ahead without
    // testing the length.
    const auto at = [&Text](qsizetype Pos) { return Pos < Text.size() ? Text[Pos] : QChar(); };
    // An empty letter never matches, not even the end of the text.
    const auto is = [&letters](QChar C, S::TSymbol Symbol) {
        const QString &letter = letters[std::size_t(Symbol)];
        return !letter.isEmpty() && !C.isNull() && C == letter[0];
    };
    const auto isDigit = [](QChar C) { return C >= QLatin1Char('0') && C <= QLatin1Char('9'); };

    qsizetype pos = 0;
    while (isDigit(at(pos)))
        AddDigit(Count, at(pos++).digitValue(), false);

    int kind = 0;
    // The first match wins, so when a user has given two units the same letter, the earlier one in
    // this table is taken.
    static constexpr std::pair<S::TSymbol, int> units[] = {
        {S::sPeriod, 1}, {S::sDaily, 2}, {S::sWeekly, 3}, {S::sE14Day, 4}, {S::sMonthly, 5}, {S::sYearly, 6},
        {S::sPeriodic1, 7}, {S::sPeriodic2, 8}, {S::sSpring, 9}, {S::sTrim, 10}};
    for (const auto &[symbol, value] : units)
        if (is(at(pos), symbol)) {
            kind = value;
            break;
        }
    // Moves on even when no unit was recognised; an unknown character is skipped and the modifier
    // is still looked for behind it.
    ++pos;
    const QChar c = at(pos);
    // The letters a to h after the trim letter choose one of eight kinds: a is 22, b is 23, h is
    // 29. This comes first because otherwise the next branch would take the letter as a plain
    // follower of the trim letter.
    if (kind == 10 && c >= QLatin1Char('a') && c <= QLatin1Char('h')) {
        kind = 22 + (c.unicode() - 'a');
        ++pos;
    } else if (is(c, S::sTrim) || (!isDigit(c) && is(at(pos - 1), S::sTrim))) {
        // The letter before c is looked at only when c is no digit: "T5" (every 5th trim) keeps its 5.
        if (kind == 0)
            kind = 10;
        else if (kind == 2)
            kind = 11;
        // In the daily case the two letters merge into kind 11; other units keep their kind and
        // the letter is passed over.
        ++pos;
    } else if (is(c, S::sThorough)) {
        // Shifts kinds 1 to 5 to 12 to 16, so weekly (3) becomes 14. The light branch shifts the
        // same five to 17 to 21, so weekly becomes 19. Yearly and later units have no such
        // variants and stay unchanged.
        if (kind >= 1 && kind <= 5)
            kind += 11;
        ++pos;
    } else if (is(c, S::sLight)) {
        if (kind >= 1 && kind <= 5)
            kind += 16;
        ++pos;
    }
    // A trailing number counts only when no count stood in front. It is stored as a negative,
    // which is how the sign tells "every 5th" from "5 times".
    if (Count == 0)
        while (isDigit(at(pos)))
            AddDigit(Count, at(pos++).digitValue(), true);
    Kind = TFreqPeriodType(kind);
    // Written back from the parsed values, so characters that were skipped disappear from the
    // normalised text.
    Normalised = FormatFrequencyText(Count, Kind);
}

// The counterpart of ParseFrequencyText: a positive count goes before the letters, a negative one
// behind them without its sign, and zero is left out.
QString TStdFunctions::FormatFrequencyText(int Count, TFreqPeriodType Kind)
{
    using S = TFrequencySymbols;
    const auto letters = FrequencyLetters();
    const auto l = [&letters](S::TSymbol Symbol) { return letters[std::size_t(Symbol)]; };
    // Entry 0 is only a filler, so that the kind number can be the index. Kinds 12 to 16 and 17 to
    // 21 reach the same entries after 11 or 16 is subtracted: 14 and 19 both lead to index 3, the
    // weekly letter.
    static constexpr S::TSymbol unitOf[] = {S::sPeriod, S::sPeriod, S::sDaily, S::sWeekly, S::sE14Day, S::sMonthly,
                                           S::sYearly, S::sPeriodic1, S::sPeriodic2, S::sSpring, S::sTrim};
    QString text;
    if (Count > 0)
        text += QString::number(Count);
    const int kind = int(Kind);
    if (kind >= 1 && kind <= 10)
        text += l(unitOf[kind]);
    else if (kind == 11)
        text += l(S::sDaily) + l(S::sTrim);
    else if (kind >= 12 && kind <= 16)
        text += l(unitOf[kind - 11]) + l(S::sThorough);
    else if (kind >= 17 && kind <= 21)
        text += l(unitOf[kind - 16]) + l(S::sLight);
    else if (kind >= 22 && kind <= 29)
        text += l(S::sTrim) + QChar(u'a' + (kind - 22));
    // Widened before negating, because the smallest int has no positive counterpart in 32 bits.
    if (Count < 0)
        text += QString::number(-std::int64_t(Count));
    return text;
}

// --- TStdFunctions: texts and numbers ------------------------------------------------------------

bool TStdFunctions::HasNonBlank(const QString &Text)
{
    // Only the space character counts as blank; a tab or a line break makes the text non-blank.
    for (QChar c : Text)
        if (c != QLatin1Char(' '))
            return true;
    return false;
}

double TStdFunctions::StrToFloatAnySeparator(const QString &Text)
{
    QString text = Text;
    // A comma takes precedence over a dot, and only the first one found is replaced. "1,5" and
    // "1.5" therefore both read as one and a half, whatever separator the format settings use.
    qsizetype i = text.indexOf(QLatin1Char(','));
    if (i < 0)
        i = text.indexOf(QLatin1Char('.'));
    if (i >= 0)
        text[i] = FormatSettings().DecimalSeparator;
    return StrToFloat(text);
}

void TStdFunctions::ListViewCtrlA(QAbstractItemView *View, int Key, Qt::KeyboardModifiers Shift)
{
    // The modifiers must be exactly Ctrl; with Shift or Alt held as well nothing is selected.
    if (View && (Key == 65 || Key == 97) && Shift == Qt::ControlModifier)
        View->selectAll();
}

namespace {
QString Doubled(const QString &Text)
{
    // Works on a copy because replace changes the string it is called on.
    QString result = Text;
    return result.replace(QLatin1Char('"'), QStringLiteral("\"\""));
}
} // namespace

QString TStdFunctions::GetIDNameText(TBaseObject *Object)
{
    // The doubled quotes keep a quote inside a value from ending its field: the ID 3" and the text
    // Pipe give "3""", "Pipe". The object must not be null.
    return QLatin1Char('"') + Doubled(Object->GetUserID()) + QStringLiteral("\", \"") + Doubled(Object->GetText())
           + QLatin1Char('"');
}

void TStdFunctions::FillStrings(TStringList &Strings, TBaseList *List, bool Quoted)
{
    TBusyCursor busy;
    // Cleared before the null test, so a missing list leaves an empty result and not the previous
    // lines.
    Strings.Clear();
    if (!List)
        return;
    const int count = List->GetCount();
    for (int i = 0; i < count; ++i) {
        TBaseObject *object = List->GetItem(i);
        // The unquoted form has no surrounding quotes, but quotes within the ID are doubled all
        // the same. Each line carries its object next to the text.
        Strings.AddObject(Quoted ? GetIDNameText(object) : Doubled(object->GetUserID()), object);
    }
}

namespace {

// Replaces the box's items by one line per object that Passes, holding the object, and selects the
// item of the box's text; nothing while the drop-down is open.
template <typename List, typename Pass>
void fillGridBox(components::TCustomGridBox &Box, List *Objects, Pass Passes)
{
    // Rebuilding the items under an open drop-down would change the lines while the user is
    // choosing from them.
    if (Box.DroppedDown())
        return;
    Box.Items().Clear();
    const int count = Objects ? Objects->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        TBaseObject *object = Objects->GetItem(i);
        if (Passes(object))
            Box.Items().AddObject(TStdFunctions::GetIDNameText(object), object);
    }
    // Has to follow the filling, since the box's text is looked up among the new items.
    Box.UpdateItemIndexFromText();
}

} // namespace

void TStdFunctions::FillMethodGridBox(components::TCustomGridBox &Box, TObjectMethodList *List)
{
    // Entries whose ID is that of a base method are left out, so the box can have fewer lines than
    // the list.
    fillGridBox(Box, List, [](TBaseObject *Entry) { return !IsBaseMethodID(Entry->GetUserID()); });
}

void TStdFunctions::FillBasisModelGridBox(components::TCustomGridBox &Box, TBasisModelList *List, TLevelType LevelType)
{
    TBusyCursor busy;
    // Levels come in threes of group, whole and part, and a basis model is kept for the whole
    // only. Level 11 (floor) and its neighbours 10 and 12 all ask for floor models.
    const int level = Ord(LevelType);
    TLevelType wanted = TLevelType::ltNone;
    if (level >= 7 && level <= 9)
        wanted = TLevelType::ltBuilding;
    else if (level >= 10 && level <= 12)
        wanted = TLevelType::ltFloor;
    else if (level >= 13 && level <= 15)
        wanted = TLevelType::ltRoom;
    fillGridBox(Box, List, [&](TBaseObject *Model) {
        // Level 0 lets each model through. Levels 1 to 6, from country to customer part, keep
        // ltNone as the wanted type and leave the box empty.
        if (level == 0)
            return true;
        // The cast is unchecked and relies on the list being a TBasisModelList.
        return wanted != TLevelType::ltNone && static_cast<TBasisModel *>(Model)->GetLevelType() == wanted;
    });
}

void TStdFunctions::FillGridBox(components::TCustomGridBox &Box, TBaseList *List)
{
    fillGridBox(Box, List, [](TBaseObject *) { return true; });
}

// Three outcomes: the selected object with Created empty, a new object held by Created with Object
// pointing to it, or both empty when there is no text or no object could be made. The caller can
// tell a new object by Created.
TStdFunctions::TGridBoxObject TStdFunctions::GetOrCreateGridBoxObject(components::TCustomGridBox &Box,
                                                                      const TClassInfo &Class)
{
    TGridBoxObject result;
    result.Object = dynamic_cast<TBaseObject *>(Box.GetSelectedObject());
    // A selection wins over the text, so a new object is made only for a text that belongs to no
    // selected line.
    if (result.Object || Box.text().isEmpty())
        return result;
    result.Created = MakeObjectOf(&Class);
    if (!result.Created)
        return result;
    TBaseObject &made = *result.Created;
    made.SetOIDEx(-1);
    // A new object is not stored until the caller decides.
    made.BeginInit();
    // The typed text becomes the new object's ID. It is set between BeginInit and EndInit, which
    // belong together as a pair.
    made.SetUserID(Box.text());
    made.EndInit();
    result.Object = &made;
    return result;
}

QString TStdFunctions::GetLevelTypeName(TLevelType LevelType)
{
    static constexpr const char *names[] = {KV_TR_NOOP("Country"), KV_TR_NOOP("Region"), KV_TR_NOOP("Branch"), KV_TR_NOOP("Customer Group"), KV_TR_NOOP("Customer"),
                                            KV_TR_NOOP("Customer Part"), KV_TR_NOOP("Building Group"), KV_TR_NOOP("Building"), KV_TR_NOOP("Building Part"),
                                            KV_TR_NOOP("Floor Group"), KV_TR_NOOP("Floor"), KV_TR_NOOP("Floor Part"), KV_TR_NOOP("Space Group"), KV_TR_NOOP("Space"),
                                            KV_TR_NOOP("Space Part")};
    const int t = int(LevelType);
    // The table starts at level 1, hence the shift by one below; other numbers get the error text
    // instead of reading outside the table.
    if (t < 1 || t > 15)
        return QStringLiteral("Error!!!");
    return ResourceString(names[t - 1]);
}

QString TStdFunctions::GetKeyInfoCaption(TLevelType LevelType)
{
    // ltNone has a general caption of its own and does not go through the table of level names.
    return LevelType == TLevelType::ltNone ? ResourceString("Level information") : GetLevelTypeName(LevelType);
}

QString TStdFunctions::GetPeriodTypeName(TCustomer *Customer, TPeriodType PeriodType, bool Plain, bool InBrackets,
                                         bool WithRoundNumber)
{
    const int t = int(PeriodType);
    // Thirty type numbers fall into three period families plus the single types 7, 8 and 9. Family
    // 1 holds 1, 2 and 10 to 16, family 2 holds 3, 4 and 17 to 23, family 3 holds 5, 6 and 24 to
    // 30.
    const bool family1 = t == 1 || t == 2 || (t >= 10 && t <= 16);
    const bool family2 = t == 3 || t == 4 || (t >= 17 && t <= 23);
    const bool family3 = t == 5 || t == 6 || (t >= 24 && t <= 30);
    QString text;
    if (Customer && Customer->GetPeriodProfile()) {
        TPeriodProfile *profile = Customer->GetPeriodProfile();
        if (family1)
            text = profile->GetPeriodName1();
        else if (family2)
            text = profile->GetPeriodName2();
        else if (family3)
            text = profile->GetPeriodName3();
    }
    // Reached when there is no customer or profile, when the profile's name is empty, and for the
    // types outside the families. The built-in names then fill the gap, and an unknown type stays
    // empty.
    if (text.isEmpty()) {
        if (family2)
            text = ResourceString("Period 2");
        else if (family3)
            text = ResourceString("Period 3");
        else if (t == 7)
            text = ResourceString("Periodic 1");
        else if (t == 8)
            text = ResourceString("Periodic 2");
        else if (t == 9)
            text = ResourceString("Spring cleaning");
        else if (family1)
            text = ResourceString("Period 1");
    }
    const bool trim = t == 2 || t == 4 || t == 6 || (t >= 10 && t <= 30);
    if (!Plain && trim) {
        text += QStringLiteral(", ") + ResourceString("_ShortID_Trim");
        if (WithRoundNumber) {
            // Types 2, 4 and 6 are round 1 of their family, and each run of seven from 10 on holds
            // rounds 2 to 8. Type 19 gives 2 + 9 % 7 = 4, so it reads as round 4 of period 2.
            const int round = t <= 6 ? 1 : 2 + (t - 10) % 7;
            text += QLatin1Char(' ') + QString::number(round);
        }
    }
    // Applied last so that the brackets also enclose the trim suffix and its number.
    if (InBrackets)
        text = QLatin1Char('[') + text + QLatin1Char(']');
    return text;
}

double TStdFunctions::GetPeriodKindDays(TFreqPeriodType Kind, TCustomer *Customer)
{
    // A profile that is not null implies a customer that is not null, which is why the yearly case
    // may use Customer without another test.
    TPeriodProfile *profile = Customer ? Customer->GetPeriodProfile() : nullptr;
    switch (Kind) {
    case TFreqPeriodType::fptPeriod:
        return profile ? profile->PeriodDefDays() : 0;
    case TFreqPeriodType::fptDaily:
        return 1;
    case TFreqPeriodType::fptWeekly:
        return 7;
    case TFreqPeriodType::fpt14Days:
        return 14;
    case TFreqPeriodType::fptMonthly:
        // A month counts as 31 days, not as an average length.
        return 31;
    case TFreqPeriodType::fptYearly: {
        if (!profile)
            return 0;
        const TCalendarProfile *calendar = Customer->GetCalendarProfile();
        // May end up null when the customer has no calendar, the calendar no data list, or the
        // list no entry for the customer's year; the profile is asked all the same.
        const TCalendarData *data = calendar && calendar->GetCalendarDataList()
                                        ? calendar->GetCalendarDataList()->FindCalendarData(Customer->GetCalendarYear())
                                        : nullptr;
        double weeks = 0, months = 0, holidays = 0, p1 = 0, p2 = 0, p3 = 0;
        profile->CalculateYearData(data, weeks, months, holidays, p1, p2, p3);
        // Only the days of the three periods make up the year; weeks, months and holidays are
        // filled because the call demands them.
        return p1 + p2 + p3;
    }
    default:
        // Kinds without a fixed length in days, such as the trim and thorough variants, give 0, so
        // a caller must not divide by the result unchecked.
        return 0;
    }
}

int TStdFunctions::CountDays(std::uint32_t DaySet)
{
    int count = 0;
    // Bits 0 to 30 stand for 31 days and the top bit is ignored: 0x80000005 counts 2.
    for (int bit = 0; bit <= 30; ++bit)
        if (DaySet & (std::uint32_t(1) << bit))
            ++count;
    return count;
}

// Steps round the same 31 positions that CountDays looks at: 29 goes to 30, and 30 goes back to 0.
void TStdFunctions::NextDayIndex(int &Index) { Index = Index >= 30 ? 0 : Index + 1; }

// The opposite direction: 1 goes to 0, and 0 goes to 30.
void TStdFunctions::PrevDayIndex(int &Index) { Index = Index <= 0 ? 30 : Index - 1; }

double TStdFunctions::SignedFactor(double Value)
{
    // Zero means no change and becomes the neutral factor 1. A negative value stands for a
    // division: 4 multiplies by 4, and -4 gives 0.25.
    if (Value == 0)
        return 1;
    return Value > 0 ? Value : 1 / -Value;
}

namespace {
void SelectValues(const TClassInfo &Class, const QString &Columns, QStringList &Strings)
{
    // Cleared here, so each of the value lists below replaces what the caller's list held.
    Strings.clear();
    TBaseObject::GetProxy(Class).Select(Columns, Strings);
}
} // namespace

void TStdFunctions::GetRemarkValues(QStringList &Strings)
{
    SelectValues(TWorkPlan::StaticClassInfo(), QStringLiteral("Remark1,Remark2"), Strings);
}

namespace {
QString paramTextColumns()
{
    // Built from TextCount, so the query follows when the number of texts changes. The numbering
    // starts at 1: ParamText1,ParamText2 and so on.
    QStringList columns;
    for (int n = 1; n <= TParameterTextInfo::TextCount; ++n)
        columns << QStringLiteral("ParamText%1").arg(n);
    return columns.join(QLatin1Char(','));
}
} // namespace

void TStdFunctions::GetParamTextValues(QStringList &Strings)
{
    SelectValues(TParameterTextInfo::StaticClassInfo(), paramTextColumns(), Strings);
}

void TStdFunctions::GetWPParamTextValues(QStringList &Strings)
{
    // The same column names as in GetParamTextValues, but read from the other class.
    SelectValues(TWPParameterTextInfo::StaticClassInfo(), paramTextColumns(), Strings);
}

void TStdFunctions::GetGroupingAValues(QStringList &Strings)
{
    SelectValues(TWorkPlan::StaticClassInfo(), QStringLiteral("GroupingA"), Strings);
}

void TStdFunctions::GetGroupingBValues(QStringList &Strings)
{
    SelectValues(TWorkPlan::StaticClassInfo(), QStringLiteral("GroupingB"), Strings);
}

void TStdFunctions::GetNIRInfoTextValues(QStringList &Strings)
{
    SelectValues(TBasisModel::StaticClassInfo(),
                 QStringLiteral("NIRInfoTextPrimary,NIRInfoTextSecondary,NIRInfoTextTertiary"), Strings);
}

int TStdFunctions::VersionNumber(int Major, int Minor, int Release, int Build)
{
    const std::int64_t n = std::int64_t(Major) * 1000000 + std::int64_t(Minor) * 10000 + std::int64_t(Release) * 100 + Build;
    // The sum is formed in 64 bits, so a major number of 2148 or more is noticed here and throws
    // instead of wrapping.
    if (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min())
        throw EIntOverflow(QStringLiteral("Integer overflow"));
    return int(n);
}

QString TStdFunctions::GetDefaultMailAddress()
{
    try {
        const QString base = QStringLiteral("\\Software\\Microsoft\\Office\\Outlook\\OMI Account Manager");
        TRegistry reg;
        if (!reg.OpenKeyReadOnly(base))
            return {};
        // Two steps are needed: the base key names the default account, and the address stands
        // under that account's own key. A missing key or name at either step gives an empty text.
        const QString account = reg.ReadString(QStringLiteral("Default Mail Account"));
        reg.CloseKey();
        if (account.isEmpty() || !reg.OpenKeyReadOnly(base + QStringLiteral("\\Accounts\\") + account))
            return {};
        return reg.ReadString(QStringLiteral("SMTP Email Address"));
    } catch (const Exception &) {
        return {};
    }
}

void TStdFunctions::FillShowTimeAsNames(QStringList &Strings)
{
    Strings.clear();
    // Stops at step 8, so "Time per period" (step 9) is not offered here although
    // GetShowTimeAsName knows it. The line number equals the step.
    for (int step = 0; step <= 8; ++step)
        Strings.append(GetShowTimeAsName(step));
}

QString TStdFunctions::GetShowTimeAsName(int Step)
{
    static constexpr const char *names[] = {KV_TR_NOOP("Average daily time"), KV_TR_NOOP("Time per week"),    KV_TR_NOOP("Time per 2 weeks"),
                                            KV_TR_NOOP("Time per 3 weeks"),   KV_TR_NOOP("Time per 4 weeks"), KV_TR_NOOP("Time per month"),
                                            KV_TR_NOOP("Time per quarter year"), KV_TR_NOOP("Time per half year"), KV_TR_NOOP("Time per year"),
                                            KV_TR_NOOP("Time per period")};
    if (Step < 0 || Step > 9)
        return QStringLiteral("??");
    return ResourceString(names[Step]);
}

int TStdFunctions::PlanTypeIndex(TPlanType PlanType)
{
    // Counts from 0, unlike the number in CorrectActivePlanType, which starts at 1; -1 marks a
    // value that is none of the five.
    if (PlanType >= TPlanType::ptPlanType0 && PlanType <= TPlanType::ptPlanType4)
        return int(PlanType) - int(TPlanType::ptPlanType0);
    return -1;
}

bool TStdFunctions::IsWindowsNT()
{
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
}

void TStdFunctions::GetOSVersion(int &Platform, int &Major, int &Minor, int &Build, QString &ServicePack)
{
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    Platform = int(os.type());
    Major = os.majorVersion();
    Minor = os.minorVersion();
    Build = os.microVersion();
    // Carries the system's readable product name, cut to 128 characters.
    ServicePack = QSysInfo::prettyProductName().left(128);
}

// --- TStdFunctions: starting programs, documents and links ---------------------------------------

TStdFunctions::TStdFunctions() = default;

TStdFunctions::~TStdFunctions()
{
    // The program's object outlives the application; the start-up has written the log by then.
    if (QCoreApplication::instance())
        WriteRunTimeLog();
}

void TStdFunctions::WriteRunTimeLog() const
{
    // The destructor calls this too, and an exception leaving a destructor would terminate the
    // program, so everything is caught.
    try {
        if (!WritingLogToDisk())
            return;
        QDir().mkpath(UserDataFolder());
        // QSaveFile writes to a temporary file and puts it in place only at commit, so an
        // interrupted write leaves the previous log whole.
        QSaveFile file(QDir(UserDataFolder()).filePath(QStringLiteral("RunTime.log")));
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            for (const QString &line : std::as_const(m_runTimeLog))
                file.write((line + QLatin1Char('\n')).toUtf8());
            file.commit();
        }
    } catch (...) {
        // The log is a diagnostic aid; the program ends either way.
    }
}

// A launcher set here replaces QProcess in all the Run functions of this object; an empty one
// brings QProcess back.
void TStdFunctions::SetLauncher(TProcessLauncher Launcher) { m_launcher = std::move(Launcher); }

QString TStdFunctions::ProgramPath(const QString &BaseName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(BaseName);
}

bool TStdFunctions::RunProgram(const QString &File, const QStringList &Arguments)
{
    const QFileInfo info(File);
    // Only programs of the program folder, by absolute path: the restart runs the program's own file.
    if (!info.isAbsolute() || info.absolutePath() != QFileInfo(QCoreApplication::applicationDirPath()).absoluteFilePath())
        return false;
    const QString program = info.absoluteFilePath();
    return m_launcher ? m_launcher(program, Arguments) : QProcess::startDetached(program, Arguments);
}

bool TStdFunctions::RunUpdater(const QString &File)
{
    const QFileInfo info(File);
    const QFileInfo updater(UpdaterFileName());
    // A missing file has an empty canonical path, and two empty paths would be equal, so isFile is
    // tested first. Comparing canonical paths lets a link to the updater match the updater itself.
    if (!info.isAbsolute() || !info.isFile() || info.canonicalFilePath() != updater.canonicalFilePath())
        return false;
    const QString program = updater.canonicalFilePath();
    // The updater receives the program folder as its only argument.
    const QStringList arguments{QDir::toNativeSeparators(QCoreApplication::applicationDirPath())};
    return m_launcher ? m_launcher(program, arguments) : QProcess::startDetached(program, arguments);
}

bool TStdFunctions::IsTrustedRemoteGuest(const QString &File)
{
    const QFileInfo info(File);
    if (File.isEmpty() || !info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return false;
    // A client someone else could replace would run as this user: group and others must not write
    // it, nor its folder, and it belongs to the user or to root.
    const QFileInfo folder(info.absolutePath());
    const auto othersWrite = QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const uint owner = info.ownerId();
    return !(info.permissions() & othersWrite) && !(folder.permissions() & othersWrite) && (owner == 0 || owner == uint(geteuid()));
}

QString TStdFunctions::RemoteGuestClient()
{
    const QString client = InstallationSetting(QStringLiteral("RemoteGuestClient"));
    // An empty result covers both an unset client and one that does not pass the checks;
    // RunRemoteGuest starts nothing in either case.
    return IsTrustedRemoteGuest(client) ? QFileInfo(client).canonicalFilePath() : QString();
}

bool TStdFunctions::RunRemoteGuest()
{
    const QString program = RemoteGuestClient();
    if (program.isEmpty())
        return false;
    return m_launcher ? m_launcher(program, {}) : QProcess::startDetached(program, {});
}

bool TStdFunctions::RunRepairTool(const QString &Parameters)
{
    const QString program = ProgramPath(QStringLiteral("KvDBRepair"));
    // Handed over as a single argument, so blanks in it do not split it: "/D:/data/my base"
    // arrives in one piece.
    const QStringList arguments{Parameters};
    return m_launcher ? m_launcher(program, arguments) : QProcess::startDetached(program, arguments);
}

bool TStdFunctions::OpenFolder(const QString &Folder)
{
    QString folder = Folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The existence test comes first, so a folder that is gone gives false and no link is opened.
    return IsAFolderAndExists(folder) && ExecuteLink(folder, false);
}

bool SetInstallationSetting(const QString &Key, const QString &Value)
{
    try {
        TMemIniFile ini(ProgramIniFileName());
        ini.WriteString(QStringLiteral("Installation"), Key, Value);
        // TMemIniFile changes only its copy in memory; without this call the new value would be
        // lost when ini is destroyed.
        ini.UpdateFile();
        return true;
    } catch (const Exception &) {
        return false;
    }
}

QString InstallationSetting(const QString &Key)
{
    try {
        // Loads the file on each call, so a value stored by SetInstallationSetting is seen at
        // once. A missing key and an unreadable file both give an empty text.
        return TMemIniFile(ProgramIniFileName()).ReadString(QStringLiteral("Installation"), Key, QString());
    } catch (const Exception &) {
        return {};
    }
}

namespace {
bool OpenDocument(const QString &Key, TLanguageIDType Language, void (*Missing)(const QString &))
{
    // The key ends in the language's number, so language 2 looks up "Manual2" or "QuickGuide2".
    const QString path = InstallationSetting(Key + QString::number(int(Language)));
    if (!path.isEmpty() && QFileInfo(path).isFile())
        return ExecuteLink(path, false);
    // The message gets the path as configured, which is empty when the setting itself is missing.
    Missing(path);
    return false;
}
} // namespace

bool TStdFunctions::OpenManual(TLanguageIDType Language)
{
    return OpenDocument(QStringLiteral("Manual"), Language, &TMessages::ManualMissing);
}

bool TStdFunctions::OpenQuickGuide(TLanguageIDType Language)
{
    return OpenDocument(QStringLiteral("QuickGuide"), Language, &TMessages::QuickGuideMissing);
}

bool TStdFunctions::OpenHotlinePage(TLanguageIDType Language)
{
    QString key = QStringLiteral("HotlineOther");
    // Languages 1 and 3 share one page, 2 has its own, and the rest use the general key.
    if (Language == TLanguageIDType(1) || Language == TLanguageIDType(3))
        key = QStringLiteral("HotlineDanishNorwegian");
    else if (Language == TLanguageIDType(2))
        key = QStringLiteral("HotlineSwedish");
    const QString address = InstallationSetting(key);
    return !address.isEmpty() && ExecuteLink(address, false);
}

bool TStdFunctions::SendMail(const QString &Address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(Address); // percent-encoded by QUrl: no "?" or "&" of the address adds fields
    return OpenMailTo(url);
}

bool TStdFunctions::OpenLink(const QString &Link) { return ExecuteLink(Link, false); }

TStdFunctions &StdFunctions()
{
    // Made at the first call and destroyed after main has returned, which is why the destructor
    // asks whether the application still exists.
    static TStdFunctions instance;
    return instance;
}

} // namespace kv
