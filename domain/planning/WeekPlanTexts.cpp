// The week plan of a plan shown: a code string and bit mask per cycle day for the week-planning
// editor, and texts of day names or of the active user's planning symbols.

#include "domain/planning/PlanTypes.h"

#include "domain/users/UserSettings.h"
#include "domain/users/UserSymbols.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

namespace kv {

namespace {

using W = TWeekPlanWorkType;
using K = TWeekPlanningThoroughTxt;

// True for the three combinations with thorough floor work, whatever the inventory part is.
// thoroughInventory mirrors it, and wpThInvThFlo satisfies both.
bool thoroughFloor(W w) { return w == W::wpNoInvThFlo || w == W::wpLtInvThFlo || w == W::wpThInvThFlo; }
bool thoroughInventory(W w) { return w == W::wpThInvNoFlo || w == W::wpThInvLtFlo || w == W::wpThInvThFlo; }
// Relies on the order of the enum: the two lowest values, wpNoWorkDay and wpNoInvNoFlo, are not
// cleaning days, and everything from wpNoInvLtFlo up is. A value inserted into the enum changes
// the result here.
bool cleaningDay(W w) { return Ord(w) >= Ord(W::wpNoInvLtFlo); }

// The days a mask marks: the display's class, with the divided kinds marking either thorough work.
bool maskShows(W w, int Kind)
{
    // Works on the ordinal of the kind, so callers pass Ord(Kind) and the numbers must stay in
    // step with the enum. Kind 2 needs both thorough works on the same day, while 3 to 5 accept
    // either.
    switch (Kind) {
    case 0: return thoroughFloor(w);
    case 1: return thoroughInventory(w);
    case 2: return w == W::wpThInvThFlo;
    case 3: case 4: case 5: return thoroughFloor(w) || thoroughInventory(w);
    case 6: return cleaningDay(w);
    default: return false;
    }
}

// Days past 28 would reach the mark bits 29 and 30 and the sign bit.
constexpr int kMaskDays = 28;

using TDayName = QString (*)(int);

QString dayNames(TPeriodType PeriodType, const TWeekPlanWorkArray &Work, K Kind, bool CommaWithBlank,
                 TDisplayModes Mode, const char *EveryDay)
{
    // A plan that qualifies on its whole cycle gets one fixed text instead of a list of names.
    if (TPlan::WeekPlanningEveryDay(Work, Kind))
        return ResourceString(EveryDay);
    // Week marks are needed once a weekday can occur twice: 14 entries get them, 7 do not.
    const bool weekMarks = Work.size() > 7;
    const QString comma = CommaWithBlank ? QStringLiteral(", ") : QStringLiteral(",");
    QString text;
    for (int i = 0, n = int(Work.size()); i < n; ++i) {
        if (!TPlan::WeekPlanningShowText(Work[std::size_t(i)], Kind))
            continue;
        // The comma is put before a name rather than after it, so skipped days leave no stray
        // comma at either end.
        if (!text.isEmpty())
            text += comma;
        text += TPlan::GetPlanText(i, PeriodType, Mode, weekMarks);
    }
    return text;
}

} // namespace

// Builds the code by appending one character per day of the cycle, so a character's position is
// its day index. The kind chooses the alphabet.
QString TPlan::GetWeekPlanWorkCode(TPeriodType PeriodType, K Kind) const
{
    TWeekPlanWorkArray work;
    GetWeekPlanWorkArray(PeriodType, false, work);
    QString code;
    for (W w : work)
        switch (Ord(Kind)) {
        case 4:
            code += (w == W::wpNoInvThFlo || w == W::wpLtInvThFlo) ? QLatin1Char('G')
                  : (w == W::wpThInvNoFlo || w == W::wpThInvLtFlo) ? QLatin1Char('I')
                  : w == W::wpThInvThFlo                           ? QLatin1Char('B')
                                                                   : QLatin1Char('-');
            break;
        // The ordinal itself is the character. The ten work types run from 0 to 9, which keeps it
        // to one digit per day.
        case 5: code += QString::number(Ord(w)); break;
        case 0: case 1: case 2: case 3: case 6: code += maskShows(w, Ord(Kind)) ? QLatin1Char('2') : QLatin1Char('1'); break;
        default: break;
        }
    // The suffix comes after the day characters, so this kind's code is one longer than the cycle,
    // and an empty plan still gives "P".
    if (Kind == K::wptFloorOrInventoryDividedSymbols)
        code += QLatin1Char('P');
    return code;
}

// Day i sets bit i + 1 and bit 0 stays clear: marked days 0 and 2 give 2 + 8 = 10. For the divided
// symbols kind, two high bits and the sign also describe the first day that has just one thorough
// work.
std::int32_t TPlan::GetWeekPlanWorkCodeSubtype(TPeriodType PeriodType, K Kind) const
{
    TWeekPlanWorkArray work;
    GetWeekPlanWorkArray(PeriodType, false, work);
    std::int32_t mask = 0;
    bool marked = false, negate = false;
    for (int i = 0, n = int(work.size()); i < n; ++i) {
        const W w = work[std::size_t(i)];
        if (!maskShows(w, Ord(Kind)))
            continue;
        if (i < kMaskDays)
            mask += std::int32_t(1) << (i + 1);
        // The first such day decides and later ones are ignored. Bit 29 says the other work is
        // absent, bit 30 that it is light, and a negative result says the thorough work is
        // inventory. With wpThInvLtFlo on day 0 as the single marked day, the mask is 2 +
        // 1073741824, returned as -1073741826.
        if (Kind == K::wptFloorOrInventoryDividedSymbols && !marked && w != W::wpThInvThFlo) {
            marked = true;
            mask += (w == W::wpNoInvThFlo || w == W::wpThInvNoFlo) ? (1 << 29) : (1 << 30);
            negate = w == W::wpThInvNoFlo || w == W::wpThInvLtFlo;
        }
    }
    return negate ? -mask : mask;
}

bool TPlan::WeekPlanningShowText(W Work, K Kind)
{
    // Kinds 4 and 5 show no day here although maskShows marks days for them: they are expressed by
    // the code string and the mask, not by day names.
    switch (Ord(Kind)) {
    case 0: case 1: case 2: case 3: case 6: return maskShows(Work, Ord(Kind));
    default: return false;
    }
}

bool TPlan::WeekPlanningEveryDay(const TWeekPlanWorkArray &Work, K Kind)
{
    if (Work.empty())
        return false;
    // Days without work are passed over, so five shown days and two wpNoWorkDay entries still
    // count as every day. A working day with nothing planned breaks it.
    for (W w : Work)
        if (w != W::wpNoWorkDay && (w == W::wpNoInvNoFlo || !WeekPlanningShowText(w, Kind)))
            return false;
    return true;
}

// Splits the day index into weekday and week: index 15 is weekday 1 of the third week, so its name
// is followed by a superscript three. Modes other than the three text modes give an empty string.
QString TPlan::GetPlanText(int Index, TPeriodType, TDisplayModes Mode, bool WeekMarks)
{
    QString text;
    switch (Mode) {
    case TDisplayModes::dmTextShort: text = WeekDaysShortToStr(Index % 7); break;
    case TDisplayModes::dmTextPartlyShort: text = WeekDaysPartlyShortToStr(Index % 7); break;
    case TDisplayModes::dmTextLong: text = WeekDaysLongToStr(Index % 7); break;
    default: return {};
    }
    if (WeekMarks) {
        static const QString marks[] = {QStringLiteral("\u00B9"), QStringLiteral("\u00B2"), QStringLiteral("\u00B3"),
                                        QStringLiteral("^4")};
        // The table covers four weeks. From index 28 on the name stands without a mark, which also
        // keeps the access in bounds.
        if (const int week = Index / 7; week < 4)
            text += marks[week];
    }
    return text;
}

QString TPlan::WeekPlanningAsTextShort(TPeriodType PeriodType, const TWeekPlanWorkArray &Work, K Kind, bool CommaWithBlank)
{
    return dayNames(PeriodType, Work, Kind, CommaWithBlank, TDisplayModes::dmTextShort, "_ShortID_Daily");
}

QString TPlan::WeekPlanningAsTextPartlyShort(TPeriodType PeriodType, const TWeekPlanWorkArray &Work, K Kind,
                                             bool CommaWithBlank)
{
    return dayNames(PeriodType, Work, Kind, CommaWithBlank, TDisplayModes::dmTextPartlyShort, "Every day");
}

QString TPlan::WeekPlanningAsTextLong(TPeriodType PeriodType, const TWeekPlanWorkArray &Work, K Kind, bool CommaWithBlank)
{
    return dayNames(PeriodType, Work, Kind, CommaWithBlank, TDisplayModes::dmTextLong, "Every day");
}

QString TPlan::WeekPlanningAsSymbols(const TWeekPlanWorkArray &Work, bool Blank, bool WithNoWorkDays, const QString &Separator)
{
    const TUser *user = TUserList::GetActiveUser();
    // Without an active user, settings or symbols the result is an empty string, not a fallback
    // notation.
    const TPlanningSymbols *symbols = user && user->GetSettings() ? user->GetSettings()->GetPlanningSymbols() : nullptr;
    if (!symbols)
        return {};
    using TGet = QString (TPlanningSymbols::*)() const;
    // Indexed by the ordinal of the work type, so the getters must stand in the order of the enum.
    static const TGet byWork[] = {&TPlanningSymbols::GetNoWork,     &TPlanningSymbols::GetNoInvNoFlo,
                                  &TPlanningSymbols::GetNoInvLtFlo, &TPlanningSymbols::GetNoInvThFlo,
                                  &TPlanningSymbols::GetLtInvNoFlo, &TPlanningSymbols::GetLtInvLtFlo,
                                  &TPlanningSymbols::GetLtInvThFlo, &TPlanningSymbols::GetThInvNoFlo,
                                  &TPlanningSymbols::GetThInvLtFlo, &TPlanningSymbols::GetThInvThFlo};
    QString text;
    for (W w : Work) {
        // A suppressed day adds an empty symbol but still gets its separator once text exists: A,
        // suppressed, B with a comma gives "A,,B". Suppressed days at the start leave no trace.
        const QString symbol = (w == W::wpNoWorkDay && !WithNoWorkDays) ? QString() : (symbols->*byWork[Ord(w)])();
        if (!text.isEmpty()) {
            if (Blank)
                text += QLatin1Char(' ');
            text += Separator;
        }
        text += symbol;
    }
    return text;
}

QString TPlan::WeekPlanningAsText(TPeriodType PeriodType, TDisplayModes Mode, K Kind, bool FirstFlag, bool SecondFlag,
                                  const QString &Separator) const
{
    TWeekPlanWorkArray work;
    GetWeekPlanWorkArray(PeriodType, false, work);
    // The two flags change meaning with the mode: FirstFlag is the blank before the separator for
    // symbols and the blank after the comma for names, while SecondFlag matters for symbols alone.
    const auto byMode = [&](K Shown) -> QString {
        switch (Mode) {
        case TDisplayModes::dmSymbols: return WeekPlanningAsSymbols(work, FirstFlag, SecondFlag, Separator);
        case TDisplayModes::dmTextShort: return WeekPlanningAsTextShort(PeriodType, work, Shown, FirstFlag);
        case TDisplayModes::dmTextPartlyShort: return WeekPlanningAsTextPartlyShort(PeriodType, work, Shown, FirstFlag);
        case TDisplayModes::dmTextLong: return WeekPlanningAsTextLong(PeriodType, work, Shown, FirstFlag);
        default: return {};
        }
    };
    if (Kind != K::wptFloorOrInventoryDivided)
        return byMode(Kind);
    QString text;
    // The divided kind is put together from a floor part and an inventory part, each with its own
    // lead-in. An empty part drops out together with its lead-in.
    if (const QString floor = byMode(K::wptFloor); !floor.isEmpty())
        text = ResourceString("_Special1_Flo") + floor;
    if (const QString inventory = byMode(K::wptInventory); !inventory.isEmpty()) {
        // The separator is needed just when both parts are present, and two blanks stand in for an
        // empty one.
        if (!text.isEmpty())
            text += Separator.isEmpty() ? QStringLiteral("  ") : Separator;
        text += ResourceString("_Special1_Inv") + inventory;
    }
    return text;
}

} // namespace kv
