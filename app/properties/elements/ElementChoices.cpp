/*
 * Supplies the element properties with choice lists, frequency texts and a calculated preview.
 * Each choice pairs a translated text with a numeric code, mostly an enum ordinal, and IndexOfCode
 * and CodeAt convert between list position and code. TLocalFrequency keeps a typed frequency
 * together with its hint and the flag for using it. PreviewText takes the values of up to two
 * chosen parameters from a calculation model, multiplies them by the amount, rounds the product
 * and shows both the working and the result.
 */
#include "app/properties/elements/ElementChoices.h"

#include "app/calc/UCalcModel.h"
#include "app/calc/UCalcRoom.h"
#include "app/calc/UCalcWorkPlan.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Formulas.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

namespace kv::elements {

using P = TParameterType;

// Returns the first position with this code, or -1 when the list does not hold it. Callers have to
// handle -1 before using it as an index.
int IndexOfCode(const TChoices &Choices, int Code)
{
    for (std::size_t i = 0; i < Choices.size(); ++i)
        if (Choices[i].Code == Code)
            return int(i);
    return -1;
}

// The reverse of IndexOfCode. A negative index, such as the -1 of an empty selection, or one past
// the end gives Default. The sign is tested first, since a negative number cast to size_t would
// become huge.
int CodeAt(const TChoices &Choices, int Index, int Default)
{
    return Index >= 0 && std::size_t(Index) < Choices.size() ? Choices[std::size_t(Index)].Code : Default;
}

// Built on each call, so that the texts follow the language in use.
TChoices RoundingChoices()
{
    // Codes run from 0 to 5 in list order, so here code and position are the same number;
    // RoundingIndexOf looks them up in this list.
    return {{ResourceString("Not rounded"), 0},
            {ResourceString("Standard rounded"), 1},
            {ResourceString("Standard rounded (min.1)"), 2},
            {ResourceString("Always round up"), 3},
            {ResourceString("Always round down"), 4},
            {ResourceString("Always round down (min.1)"), 5}};
}

// Without a profile the list has just "All periods" with code 0, so the code of a single period is
// not found in it.
TChoices LocalPeriodChoices(const TPeriodProfile *Profile)
{
    TChoices choices = {{ResourceString("All periods"), 0}};
    if (Profile) {
        choices.push_back({Profile->GetPeriodName1(), Ord(TPeriodType::ptPeriod1)});
        choices.push_back({Profile->GetPeriodName2(), Ord(TPeriodType::ptPeriod2)});
        choices.push_back({Profile->GetPeriodName3(), Ord(TPeriodType::ptPeriod3)});
    }
    return choices;
}

TChoices PlanTypeChoices()
{
    TChoices choices = {{ResourceString("All Plantypes"), 1}};
    // Code 1 is taken by "All Plantypes", so the numbered types are shifted by two: Plantype 0 has
    // code 2 and Plantype 4 has code 6.
    for (int n = 0; n <= 4; ++n)
        choices.push_back({ResourceString("Plantype %1").arg(n), n + 2});
    return choices;
}

TChoices IncludeMethodChoices()
{
    return {{ResourceString("Don't include methods"), 0},
            {ResourceString("Include 'standard' methods"), 1},
            {ResourceString("Include all the methods"), 2}};
}

namespace {

// First must be the enum value that belongs to parameter From, and the values after it must follow
// without a gap. With From 11 and n 13 the code is Ord(First) + 2, the third value of that block.
void addParameters(TChoices &Choices, const calc::TCalcModel &Model, int From, int To, P First)
{
    for (int n = From; n <= To; ++n)
        Choices.push_back({QStringLiteral("P%1: %2").arg(n).arg(Model.GetParamText(n)), Ord(First) + n - From});
}

void addWindows(TChoices &Choices, const calc::TCalcModel &Model)
{
    // The first entry is spelled out as std::pair so that the type of the whole braced list can be
    // deduced from it; the others may then be plain braces.
    for (auto [text, type] : {std::pair{KV_TR_NOOP("Windows amount"), P::ptWindows}, {KV_TR_NOOP("Windows area"), P::ptWindowsArea},
                              {KV_TR_NOOP("Windows circumference"), P::ptWindowsCurcumference},
                              {KV_TR_NOOP("Small size windowspanes"), P::ptSmallSizePane},
                              {KV_TR_NOOP("Normal size windowspanes"), P::ptNormalSizePane},
                              {KV_TR_NOOP("Large size windowspanes"), P::ptLargeSizePane}})
        Choices.push_back({ResourceString(text), Ord(type)});
    // Numbers are shown from 1, hence the - 1: "WC P1" gets the code of ptWPParameter1 itself.
    // ShownParameterValue undoes this shift.
    for (int n = 1; n <= 8; ++n)
        Choices.push_back({QStringLiteral("WC P%1: %2").arg(n).arg(Model.GetWPParameterText(n)),
                           Ord(P::ptWPParameter1) + n - 1});
}

// The entries carry untranslated texts; ResourceString translates them here, on each call, so the
// list follows the language in use.
void addNamed(TChoices &Choices, std::initializer_list<std::pair<const char *, P>> Entries)
{
    for (const auto &[text, type] : Entries)
        Choices.push_back({ResourceString(text), Ord(type)});
}

} // namespace

// The first entry has the code of ptAmount in both lists, but reads "Unit based" for the first
// parameter and "[Not used]" for the second. PreviewText relies on this and leaves a second
// parameter of ptAmount out of the product. "Formula" is offered for the first parameter only.
TChoices ParameterChoices(const calc::TCalcModel &Model, bool Second)
{
    TChoices choices = {{Second ? ResourceString("[Not used]") : ResourceString("Unit based"), Ord(P::ptAmount)}};
    // A work plan gets the "w/time", room amount and building entries and no window entries; any
    // other model gets the basic measures and the windows. The cast is made on a pointer, so
    // another model type gives null instead of an exception.
    if (dynamic_cast<const calc::TCalcWorkPlan *>(&Model)) {
        addNamed(choices, {{KV_TR_NOOP("Area based w/time"), P::ptLevelAreaWTime},
                           {KV_TR_NOOP("Area based"), P::ptAreaBased},
                           {KV_TR_NOOP("Circumference based w/time"), P::ptLevelCircumWTime},
                           {KV_TR_NOOP("Circumference based"), P::ptCircumBased},
                           {KV_TR_NOOP("Height based w/time"), P::ptHeightBasedWTime},
                           {KV_TR_NOOP("Height based"), P::ptHeightBased},
                           {KV_TR_NOOP("Volume based w/time"), P::ptVolumeBasedWTime},
                           {KV_TR_NOOP("Volume based"), P::ptVolumeBased},
                           {KV_TR_NOOP("Wall space based w/time"), P::ptWallSpaceBasedWTime},
                           {KV_TR_NOOP("Wall space based"), P::ptWallSpaceBased},
                           {KV_TR_NOOP("Room amount w/time"), P::ptLevelAmountWTime},
                           {KV_TR_NOOP("Room amount"), P::ptLevelAmount},
                           {KV_TR_NOOP("Buildings"), P::ptBuildingAmount},
                           {KV_TR_NOOP("Building shifts"), P::ptBuildingShifts},
                           {KV_TR_NOOP("Building shifts (+ return)"), P::ptBuildingShiftsPlus},
                           {KV_TR_NOOP("Building floors"), P::ptBuildingFloorAmount},
                           {KV_TR_NOOP("Building floor shifts"), P::ptBuildingFloorShifts},
                           {KV_TR_NOOP("Building floor shifts (+ down)"), P::ptBuildingFloorShiftsPlus}});
        addParameters(choices, Model, 1, 10, P::ptParameter1);
        // A second call is needed because parameters 11 to 20 start from their own enum value;
        // ShownParameterValue treats the two blocks separately as well.
        addParameters(choices, Model, 11, 20, P::ptParameter11);
        if (!Second)
            choices.push_back({ResourceString("Formula"), Ord(P::ptParameterFormula)});
        return choices;
    }
    addNamed(choices, {{KV_TR_NOOP("Area based"), P::ptAreaBased},
                       {KV_TR_NOOP("Circumference based"), P::ptCircumBased},
                       {KV_TR_NOOP("Height based"), P::ptHeightBased},
                       {KV_TR_NOOP("Volume based"), P::ptVolumeBased},
                       {KV_TR_NOOP("Wall space based"), P::ptWallSpaceBased}});
    addParameters(choices, Model, 1, 10, P::ptParameter1);
    addParameters(choices, Model, 11, 20, P::ptParameter11);
    if (!Second)
        choices.push_back({ResourceString("Formula"), Ord(P::ptParameterFormula)});
    addWindows(choices, Model);
    return choices;
}

// An unknown plan type falls back to position 0, "All Plantypes", so the result can be used as an
// index without a check.
int PlanTypeIndexOf(TPlanType PlanType)
{
    const int index = IndexOfCode(PlanTypeChoices(), Ord(PlanType));
    return index > 0 ? index : 0;
}

// The mask drops the high bit of the byte before the lookup: 0x83 becomes 3, "Always round up". A
// remaining value above 5 is not in the list and gives -1.
int RoundingIndexOf(TRoundType RoundType) { return IndexOfCode(RoundingChoices(), Ord(RoundType) & 0x7F); }

// A period code that the profile's list lacks gives the text "Error". With a null profile that is
// true of every code but 0.
QString PeriodConnectionText(const TPeriodProfile *Profile, int PeriodType)
{
    const TChoices periods = LocalPeriodChoices(Profile);
    const int index = IndexOfCode(periods, PeriodType);
    return index >= 0 ? periods[std::size_t(index)].Text : ResourceString("Error");
}

// The hint is the short ID, a line break and the long ID. It is empty when there is no active
// user, the user has no settings, or the settings give no short ID for this frequency.
QString FrequencyHint(int Count, TFreqPeriodType Kind)
{
    const TUser *user = TUserList::GetActiveUser();
    const TUserSettings *settings = user ? user->GetSettings() : nullptr;
    if (!settings)
        return {};
    const QString shortID = settings->DecodeFreqShortID(Count, Kind);
    if (shortID.isEmpty())
        return {};
    return shortID + QLatin1Char('\n') + settings->DecodeFreqLongID(Count, Kind);
}

// Returns true only for a period type together with a count other than 0. When parsing throws, the
// outputs are reset and Normalised keeps the text as typed. When the text parses but lacks a type
// or count, the result is false while the outputs keep what was parsed.
bool ParseFrequency(const QString &Text, int &Count, TFreqPeriodType &Kind, QString &Normalised)
{
    try {
        TStdFunctions::ParseFrequencyText(Text, Count, Kind, Normalised);
    } catch (const std::exception &) {
        Count = 0;
        Kind = TFreqPeriodType::fptNoPeriodType;
        Normalised = Text;
        return false;
    }
    return Kind != TFreqPeriodType::fptNoPeriodType && Count != 0;
}

void TLocalFrequency::Clear()
{
    Text.clear();
    Hint.clear();
    UseLocal = false;
    // The remembered text is cleared as well, so the next typed text is compared with an empty
    // one.
    m_last.clear();
}

void TLocalFrequency::Load(int Count, TFreqPeriodType Kind, bool Use)
{
    UseLocal = Use;
    Text = TStdFunctions::FormatFrequencyText(Count, Kind);
    Hint = FrequencyHint(Count, Kind);
    // The loaded text becomes the baseline for Typed. Confirming it unchanged then leaves the
    // stored Use flag alone, even where a frequency is present but switched off.
    m_last = Text;
}

// The argument works both ways: it brings the typed text and receives the normalised form, so the
// edit can show it.
void TLocalFrequency::Typed(QString &Typed)
{
    int count = 0;
    TFreqPeriodType kind = TFreqPeriodType::fptNoPeriodType;
    QString normal;
    // The result is not needed here: text that cannot be parsed comes back unchanged in normal,
    // with count 0 and no period type.
    ParseFrequency(Typed, count, kind, normal);
    Typed = normal;
    Text = normal;
    Hint = FrequencyHint(count, kind);
    // The flag moves only when the normalised text differs from the last one. A new text switches
    // the local frequency on and an emptied field switches it off, while retyping the same
    // frequency keeps the user's own setting.
    if (Text != m_last) {
        UseLocal = !Text.isEmpty();
        m_last = Text;
    }
}

void TLocalFrequency::Parsed(int &Count, TFreqPeriodType &Kind) const
{
    QString normal;
    // ParseFrequency can return false with one of the two outputs still filled, so both are reset
    // here and callers never see half a frequency.
    if (!ParseFrequency(Text, Count, Kind, normal)) {
        Count = 0;
        Kind = TFreqPeriodType::fptNoPeriodType;
    }
}

namespace {

// Converts a model value to the unit shown to the user; without a formats object the value passes
// unchanged. The length and volume helpers below work the same way.
double area(double Value)
{
    const TDMTimeFormats *formats = DMTimeFormats();
    return formats ? formats->AreaToShownUnit(Value) : Value;
}
double length(double Value)
{
    const TDMTimeFormats *formats = DMTimeFormats();
    return formats ? formats->LengthToShownUnit(Value) : Value;
}
double volume(double Value)
{
    const TDMTimeFormats *formats = DMTimeFormats();
    return formats ? formats->VolumeToShownUnit(Value) : Value;
}

// Two decimals, for display only; the product in PreviewText is calculated from the unformatted
// values.
QString number(double Value) { return FloatToStrF(Value, TFloatFormat::ffNumber, 7, 2); }

} // namespace

// Numbered parameters are picked out by range first, since their enum values map to an index by
// subtraction; the remaining types go through the switch. Areas, lengths and volumes are converted
// to the shown unit, while counts and numbered parameters are returned as the model gives them.
double ShownParameterValue(const calc::TCalcModel &Model, TParameterType Type, const QString &Formula)
{
    const int n = Ord(Type);
    if (n >= Ord(P::ptParameter1) && n <= Ord(P::ptParameter10))
        return Model.GetParamValue(n - Ord(P::ptParameter1) + 1);
    // The third value of this block gives 2 + 11, so parameter 13 is read.
    if (n >= Ord(P::ptParameter11) && n <= Ord(P::ptParameter20))
        return Model.GetParamValue(n - Ord(P::ptParameter11) + 11);
    if (n >= Ord(P::ptWPParameter1) && n <= Ord(P::ptWPParameter9))
        return Model.GetWPParamValue(n - Ord(P::ptWPParameter1) + 1);
    switch (Type) {
    // 1 is the neutral factor: a unit based element is calculated from its amount alone.
    case P::ptAmount: return 1;
    case P::ptAreaBased: return area(Model.GetAreaNetto());
    case P::ptLevelAreaWTime: return area(Model.GetLevelAreaWTime());
    case P::ptWindowsArea: return area(Model.GetWPArea());
    case P::ptVolumeBased: return volume(Model.GetVolume());
    case P::ptWallSpaceBased: return area(Model.GetWallSpace());
    case P::ptVolumeBasedWTime: return volume(Model.GetLevelVolumeWTime());
    case P::ptWallSpaceBasedWTime: return area(Model.GetLevelWallSpaceWTime());
    case P::ptCircumBased: return length(Model.GetCircumference());
    case P::ptLevelCircumWTime: return length(Model.GetLevelCircumWTime());
    case P::ptWindowsCurcumference: return length(Model.GetWPCircumference());
    case P::ptHeightBased: return length(Model.GetHeight());
    case P::ptHeightBasedWTime: return length(Model.GetLevelHeightWTime());
    case P::ptLevelAmount: return Model.GetLevelAmount();
    case P::ptLevelAmountWTime: return Model.GetLevelAmountWTime();
    case P::ptPersons: return Model.GetParamPersonsValue();
    case P::ptWindows: return Model.GetWPAmount();
    case P::ptSmallSizePane: return Model.GetWPSmallPanes();
    case P::ptNormalSizePane: return Model.GetWPNormalPanes();
    case P::ptLargeSizePane: return Model.GetWPLargePanes();
    case P::ptBuildingAmount: return Model.GetBuildingAmount();
    case P::ptBuildingShifts: return Model.GetBuildingShifts();
    case P::ptBuildingShiftsPlus: return Model.GetBuildingShiftsPlus();
    case P::ptBuildingFloorAmount: return Model.GetBuildingFloorAmount();
    case P::ptBuildingFloorShifts: return Model.GetBuildingFloorShifts();
    case P::ptBuildingFloorShiftsPlus: return Model.GetBuildingFloorShiftsPlus();
    case P::ptParameterFormula: {
        // A formula needs a room level to resolve its references, so another model, or a room
        // without a level, gives 0.
        const auto *room = dynamic_cast<const calc::TCalcRoom *>(&Model);
        if (!room || !room->GetLevel())
            return 0;
        // The domain's own evaluator: references resolve against the room level, nothing else runs.
        bool ok = false;
        const double value = CalculateFormula(Formula, *room->GetLevel()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? value : 0;
    }
    default: return 0;
    }
}

QString PreviewText(const calc::TCalcModel &Model, TParameterType ParameterA, TParameterType ParameterB,
                    double Amount, TRoundType RoundType, const QString &Formula)
{
    const double a = ShownParameterValue(Model, ParameterA, Formula);
    // The second parameter is ignored when the first is unit based, so it is not evaluated in that
    // case.
    const double b = ParameterA != P::ptAmount ? ShownParameterValue(Model, ParameterB, Formula) : 0;
    double raw = 0;
    QString text;
    // With amount 2 and values 10 and 1.5 the text starts with 2 X 10 X 1.5 and the raw result is
    // 30, each number shown with two decimals. If either parameter is ptAmount, just the amount
    // and the first value are multiplied and shown.
    if (ParameterA != P::ptAmount && ParameterB != P::ptAmount) {
        raw = a * Amount * b;
        text = number(Amount) + QStringLiteral(" X ") + number(a) + QStringLiteral(" X ") + number(b);
    } else {
        raw = Amount * a;
        text = number(Amount) + QStringLiteral(" X ") + number(a);
    }
    const double rounded = TCalc::RoundByType(RoundType, raw);
    text += QStringLiteral(" = ") + number(rounded);
    // The unrounded product is added in brackets when rounding changed it: if 2.4 is rounded to 2,
    // the text ends in 2 followed by 2.4 in brackets.
    if (rounded != raw)
        text += QStringLiteral(" (") + number(raw) + QLatin1Char(')');
    return text;
}

} // namespace kv::elements
