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

namespace kv::elements {

using P = TParameterType;

int IndexOfCode(const TChoices &Choices, int Code)
{
    for (std::size_t i = 0; i < Choices.size(); ++i)
        if (Choices[i].Code == Code)
            return int(i);
    return -1;
}

int CodeAt(const TChoices &Choices, int Index, int Default)
{
    return Index >= 0 && std::size_t(Index) < Choices.size() ? Choices[std::size_t(Index)].Code : Default;
}

const TChoices &RoundingChoices()
{
    static const TChoices choices = {{QStringLiteral("Not rounded"), 0},
                                     {QStringLiteral("Standard rounded"), 1},
                                     {QStringLiteral("Standard rounded (min.1)"), 2},
                                     {QStringLiteral("Always round up"), 3},
                                     {QStringLiteral("Always round down"), 4},
                                     {QStringLiteral("Always round down (min.1)"), 5}};
    return choices;
}

TChoices LocalPeriodChoices(const TPeriodProfile *Profile)
{
    TChoices choices = {{QStringLiteral("All periods"), 0}};
    if (Profile) {
        choices.push_back({Profile->GetPeriodName1(), Ord(TPeriodType::ptPeriod1)});
        choices.push_back({Profile->GetPeriodName2(), Ord(TPeriodType::ptPeriod2)});
        choices.push_back({Profile->GetPeriodName3(), Ord(TPeriodType::ptPeriod3)});
    }
    return choices;
}

const TChoices &PlanTypeChoices()
{
    static const TChoices choices = {{QStringLiteral("All Plantypes"), 1}, {QStringLiteral("Plantype 0"), 2},
                                     {QStringLiteral("Plantype 1"), 3},    {QStringLiteral("Plantype 2"), 4},
                                     {QStringLiteral("Plantype 3"), 5},    {QStringLiteral("Plantype 4"), 6}};
    return choices;
}

const TChoices &IncludeMethodChoices()
{
    static const TChoices choices = {{QStringLiteral("Don't include methods"), 0},
                                     {QStringLiteral("Include 'standard' methods"), 1},
                                     {QStringLiteral("Include all the methods"), 2}};
    return choices;
}

namespace {

void addParameters(TChoices &Choices, const calc::TCalcModel &Model, int From, int To, P First)
{
    for (int n = From; n <= To; ++n)
        Choices.push_back({QStringLiteral("P%1: %2").arg(n).arg(Model.GetParamText(n)), Ord(First) + n - From});
}

void addWindows(TChoices &Choices, const calc::TCalcModel &Model)
{
    for (auto [text, type] : {std::pair{"Windows amount", P::ptWindows}, {"Windows area", P::ptWindowsArea},
                              {"Windows circumference", P::ptWindowsCurcumference},
                              {"Small size windowspanes", P::ptSmallSizePane},
                              {"Normal size windowspanes", P::ptNormalSizePane},
                              {"Large size windowspanes", P::ptLargeSizePane}})
        Choices.push_back({QString::fromLatin1(text), Ord(type)});
    for (int n = 1; n <= 8; ++n)
        Choices.push_back({QStringLiteral("WC P%1: %2").arg(n).arg(Model.GetWPParameterText(n)),
                           Ord(P::ptWPParameter1) + n - 1});
}

void addNamed(TChoices &Choices, std::initializer_list<std::pair<const char *, P>> Entries)
{
    for (const auto &[text, type] : Entries)
        Choices.push_back({QString::fromLatin1(text), Ord(type)});
}

} // namespace

TChoices ParameterChoices(const calc::TCalcModel &Model, bool Second)
{
    TChoices choices = {{Second ? QStringLiteral("[Not used]") : QStringLiteral("Unit based"), Ord(P::ptAmount)}};
    if (dynamic_cast<const calc::TCalcWorkPlan *>(&Model)) {
        addNamed(choices, {{"Area based w/time", P::ptLevelAreaWTime},
                           {"Area based", P::ptAreaBased},
                           {"Circumference based w/time", P::ptLevelCircumWTime},
                           {"Circumference based", P::ptCircumBased},
                           {"Height based w/time", P::ptHeightBasedWTime},
                           {"Height based", P::ptHeightBased},
                           {"Volume based w/time", P::ptVolumeBasedWTime},
                           {"Volume based", P::ptVolumeBased},
                           {"Wall space based w/time", P::ptWallSpaceBasedWTime},
                           {"Wall space based", P::ptWallSpaceBased},
                           {"Room amount w/time", P::ptLevelAmountWTime},
                           {"Room amount", P::ptLevelAmount},
                           {"Buildings", P::ptBuildingAmount},
                           {"Building shifts", P::ptBuildingShifts},
                           {"Building shifts (+ return)", P::ptBuildingShiftsPlus},
                           {"Building floors", P::ptBuildingFloorAmount},
                           {"Building floor shifts", P::ptBuildingFloorShifts},
                           {"Building floor shifts (+ down)", P::ptBuildingFloorShiftsPlus}});
        addParameters(choices, Model, 1, 10, P::ptParameter1);
        addParameters(choices, Model, 11, 20, P::ptParameter11);
        if (!Second)
            choices.push_back({QStringLiteral("Formula"), Ord(P::ptParameterFormula)});
        return choices;
    }
    addNamed(choices, {{"Area based", P::ptAreaBased},
                       {"Circumference based", P::ptCircumBased},
                       {"Height based", P::ptHeightBased},
                       {"Volume based", P::ptVolumeBased},
                       {"Wall space based", P::ptWallSpaceBased}});
    addParameters(choices, Model, 1, 10, P::ptParameter1);
    addParameters(choices, Model, 11, 20, P::ptParameter11);
    if (!Second)
        choices.push_back({QStringLiteral("Formula"), Ord(P::ptParameterFormula)});
    addWindows(choices, Model);
    return choices;
}

int PlanTypeIndexOf(TPlanType PlanType)
{
    const int index = IndexOfCode(PlanTypeChoices(), Ord(PlanType));
    return index > 0 ? index : 0;
}

int RoundingIndexOf(TRoundType RoundType) { return IndexOfCode(RoundingChoices(), Ord(RoundType) & 0x7F); }

QString PeriodConnectionText(const TPeriodProfile *Profile, int PeriodType)
{
    const TChoices periods = LocalPeriodChoices(Profile);
    const int index = IndexOfCode(periods, PeriodType);
    return index >= 0 ? periods[std::size_t(index)].Text : QStringLiteral("Error");
}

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
    m_last.clear();
}

void TLocalFrequency::Load(int Count, TFreqPeriodType Kind, bool Use)
{
    UseLocal = Use;
    Text = TStdFunctions::FormatFrequencyText(Count, Kind);
    Hint = FrequencyHint(Count, Kind);
    m_last = Text;
}

void TLocalFrequency::Typed(QString &Typed)
{
    int count = 0;
    TFreqPeriodType kind = TFreqPeriodType::fptNoPeriodType;
    QString normal;
    ParseFrequency(Typed, count, kind, normal);
    Typed = normal;
    Text = normal;
    Hint = FrequencyHint(count, kind);
    if (Text != m_last) {
        UseLocal = !Text.isEmpty();
        m_last = Text;
    }
}

void TLocalFrequency::Parsed(int &Count, TFreqPeriodType &Kind) const
{
    QString normal;
    if (!ParseFrequency(Text, Count, Kind, normal)) {
        Count = 0;
        Kind = TFreqPeriodType::fptNoPeriodType;
    }
}

namespace {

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

QString number(double Value) { return FloatToStrF(Value, TFloatFormat::ffNumber, 7, 2); }

} // namespace

double ShownParameterValue(const calc::TCalcModel &Model, TParameterType Type, const QString &Formula)
{
    const int n = Ord(Type);
    if (n >= Ord(P::ptParameter1) && n <= Ord(P::ptParameter10))
        return Model.GetParamValue(n - Ord(P::ptParameter1) + 1);
    if (n >= Ord(P::ptParameter11) && n <= Ord(P::ptParameter20))
        return Model.GetParamValue(n - Ord(P::ptParameter11) + 11);
    if (n >= Ord(P::ptWPParameter1) && n <= Ord(P::ptWPParameter9))
        return Model.GetWPParamValue(n - Ord(P::ptWPParameter1) + 1);
    switch (Type) {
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
    const double b = ParameterA != P::ptAmount ? ShownParameterValue(Model, ParameterB, Formula) : 0;
    double raw = 0;
    QString text;
    if (ParameterA != P::ptAmount && ParameterB != P::ptAmount) {
        raw = a * Amount * b;
        text = number(Amount) + QStringLiteral(" X ") + number(a) + QStringLiteral(" X ") + number(b);
    } else {
        raw = Amount * a;
        text = number(Amount) + QStringLiteral(" X ") + number(a);
    }
    const double rounded = TCalc::RoundByType(RoundType, raw);
    text += QStringLiteral(" = ") + number(rounded);
    if (rounded != raw)
        text += QStringLiteral(" (") + number(raw) + QLatin1Char(')');
    return text;
}

} // namespace kv::elements
