/*
 * Decides which entry units may be chosen and keeps a group of linked number edits on one shared
 * choice. The free functions work from a unit and a set of flags alone. The settings object stores
 * a changed flag or unit system first and calls them afterwards, so the next unit is judged by the
 * new state. A unit that has to move goes through SetEnterAs, which hands it to the edits and
 * fires the change event, while SetDecimals and SetText reach the edits without an event.
 */
#include "app/components/values/NumEditAs.h"

#include "app/components/values/NumEdit.h"
#include "app/components/values/ShowTimeAs.h"
#include "platform/rtl/SysUtils.h"

namespace kv::components {

using E = TEnterAs;

// One flag gates each family of times, areas and lengths. The unit system then splits areas and
// lengths, while times are the same in both systems. Hours and square inches need a second flag of
// their own. With the default flags only eaM2 passes.
bool UnitAllowed(TEnterAs Unit, const TUnitFlags &F)
{
    const bool metric = F.UnitSystem == TUnitSystem::usMetric;
    switch (Unit) {
    case E::eaMeters:
        return F.UseLengthUnits && metric;
    case E::eaFeet:
    case E::eaYards:
        return F.UseLengthUnits && !metric;
    case E::eaHours:
        return F.UseTimeUnits && F.UseHourUnit;
    case E::eaCmin:
    case E::eaMin:
    case E::eaSec:
        return F.UseTimeUnits;
    case E::eaSqFt:
    case E::eaSqYd:
        return F.M2Enabled && !metric;
    case E::eaSqIn:
        return F.M2Enabled && F.UseSquareInchUnit && !metric;
    case E::eaM2:
        return F.M2Enabled && metric;
    }
    return false;
}

// Tries the ten other units in enum order and never Current itself, so a Current that is not
// allowed is still returned when nothing else is. Going back i places is written as adding 11 - i,
// which keeps the remainder from turning negative: from eaCmin (0) the first try backwards is (0 +
// 10) % 11 = 10, eaHours.
TEnterAs StepUnit(TEnterAs Current, const TUnitFlags &Flags, bool Forward)
{
    for (int i = 1; i < UnitCount; ++i) {
        const int o = (Ord(Current) + (Forward ? i : UnitCount - i)) % UnitCount;
        if (UnitAllowed(EnumValue<TEnterAs>(o), Flags))
            return EnumValue<TEnterAs>(o);
    }
    return Current;
}

// Swaps an area or length unit for one of the same family in the other system, and steps on to
// another unit only when a flag the unit needs is off. The way back is not exact: eaSqYd becomes
// eaM2 in metric, but eaM2 becomes eaSqFt in imperial, or eaSqIn when that unit is in use.
TEnterAs CheckedUnit(TEnterAs Current, const TUnitFlags &F)
{
    const bool metric = F.UnitSystem == TUnitSystem::usMetric;
    const auto next = [&] { return StepUnit(Current, F, true); };
    switch (Current) {
    case E::eaCmin:
    case E::eaMin:
    case E::eaSec:
        return F.UseTimeUnits ? Current : next();
    case E::eaM2:
        if (!F.M2Enabled)
            return next();
        return metric ? Current : (F.UseSquareInchUnit ? E::eaSqIn : E::eaSqFt);
    case E::eaSqIn:
        if (!F.M2Enabled)
            return next();
        if (metric)
            return E::eaM2;
        return F.UseSquareInchUnit ? Current : E::eaSqFt;
    case E::eaSqFt:
    case E::eaSqYd:
        if (!F.M2Enabled)
            return next();
        return metric ? E::eaM2 : Current;
    case E::eaMeters:
        if (!F.UseLengthUnits)
            return next();
        return metric ? Current : E::eaFeet;
    case E::eaFeet:
    case E::eaYards:
        if (!F.UseLengthUnits)
            return next();
        return metric ? E::eaMeters : Current;
    case E::eaHours:
        return F.UseTimeUnits && F.UseHourUnit ? Current : next();
    }
    return Current;
}

const std::array<std::int8_t, UnitCount> &DefaultUnitDecimals()
{
    static const std::array<std::int8_t, UnitCount> decimals = {0, 3, 0, 0, 2, 4, 4, 2, 2, 2, 2};
    return decimals;
}

// Divides by the size of one unit in square metres, so 10 in eaSqFt gives 10 / 0.09290304, about
// 107.64.
double AreaToUnit(TEnterAs Unit, double SquareMetres)
{
    constexpr double SqInM2 = 0.00064516, SqFtM2 = 0.09290304, SqYdM2 = 0.83612736;
    if (SquareMetres == 0)
        return 0;
    switch (Unit) {
    case TEnterAs::eaSqIn: return SquareMetres / SqInM2;
    case TEnterAs::eaSqFt:
    case TEnterAs::eaFeet: return SquareMetres / SqFtM2;
    case TEnterAs::eaSqYd:
    case TEnterAs::eaYards: return SquareMetres / SqYdM2;
    case TEnterAs::eaHours: return 0;
    default: return SquareMetres;
    }
}

const std::array<const char *, UnitCount> &DefaultUnitTexts()
{
    static const std::array<const char *, UnitCount> texts = {"Cmin.", "Min.", "Sec.", "m\u00b2", "Sq In", "Sq Ft",
                                                              "Sq Yd", "M",     "Ft.",  "Yd.",     "Hours"};
    return texts;
}

TZVRNumEditAs::TZVRNumEditAs() : m_decimals(DefaultUnitDecimals())
{
    for (int i = 0; i < UnitCount; ++i)
        m_texts[size_t(i)] = QString::fromUtf8(DefaultUnitTexts()[size_t(i)]);
}

void TZVRNumEditAs::SetEnterAs(TEnterAs Value)
{
    m_enterAs = Value;
    // Each edit takes the unit before the system, because taking the system may move an entry unit
    // that the system does not offer.
    for (TZVRNumEdit *edit : m_edits.Items()) {
        edit->SetEnterAs(Value);
        edit->SetUnitSystem(m_flags.UnitSystem);
    }
    if (OnEnterAsChange)
        OnEnterAsChange();
}

void TZVRNumEditAs::SetUnitSystem(TUnitSystem Value)
{
    if (m_flags.UnitSystem == Value)
        return;
    m_flags.UnitSystem = Value;
    for (TZVRNumEdit *edit : m_edits.Items())
        edit->SetUnitSystem(Value);
    // The edits already have the new system here. The shared unit is pushed again only if it
    // moved, so OnEnterAsChange stays silent when, for example, eaCmin is current and time units
    // are on.
    const TEnterAs checked = CheckedUnit(m_enterAs, m_flags);
    if (checked != m_enterAs)
        SetEnterAs(checked);
}

void TZVRNumEditAs::SetDecimals(TEnterAs Unit, std::int8_t Value)
{
    m_decimals[size_t(Unit)] = Value;
    for (TZVRNumEdit *edit : m_edits.Items())
        edit->SetUnitDecimals(Unit, Value);
}

void TZVRNumEditAs::SetText(TEnterAs Unit, const QString &Value)
{
    m_texts[size_t(Unit)] = Value;
    for (TZVRNumEdit *edit : m_edits.Items())
        edit->SetUnitText(Unit, Value);
}

// Must run after the flag is cleared, since StepUnit reads m_flags and could otherwise land on
// another unit of the same family. If no other unit is allowed the current one stays, yet
// SetEnterAs still pushes it and fires OnEnterAsChange.
void TZVRNumEditAs::switchedOff(bool Belongs)
{
    if (Belongs)
        SetEnterAs(StepUnit(m_enterAs, m_flags, true));
}

void TZVRNumEditAs::SetM2Enabled(bool Value)
{
    if (m_flags.M2Enabled == Value)
        return;
    m_flags.M2Enabled = Value;
    if (!Value)
        switchedOff(m_enterAs == E::eaM2);
}

void TZVRNumEditAs::SetUseTimeUnits(bool Value)
{
    if (m_flags.UseTimeUnits == Value)
        return;
    m_flags.UseTimeUnits = Value;
    // eaHours belongs here too, because it needs this flag as well as its own.
    if (!Value)
        switchedOff(m_enterAs == E::eaCmin || m_enterAs == E::eaMin || m_enterAs == E::eaSec ||
                    m_enterAs == E::eaHours);
}

void TZVRNumEditAs::SetUseHourUnit(bool Value)
{
    if (m_flags.UseHourUnit == Value)
        return;
    m_flags.UseHourUnit = Value;
    // With time units still on, the step from eaHours wraps round to eaCmin: (10 + 1) % 11 = 0.
    if (!Value)
        switchedOff(m_enterAs == E::eaHours);
}

void TZVRNumEditAs::SetUseLengthUnits(bool Value)
{
    if (m_flags.UseLengthUnits == Value)
        return;
    m_flags.UseLengthUnits = Value;
    if (!Value)
        switchedOff(m_enterAs == E::eaMeters || m_enterAs == E::eaFeet || m_enterAs == E::eaYards);
}

void TZVRNumEditAs::AddEdit(TZVRNumEdit *Edit)
{
    if (!Edit)
        return;
    m_edits.Add(Edit);
    Edit->SetEnterAs(m_enterAs);
    Edit->SetUnitSystem(m_flags.UnitSystem);
    for (int i = 0; i < UnitCount; ++i)
        Edit->SetUnitDecimals(EnumValue<TEnterAs>(i), m_decimals[size_t(i)]);
    for (int i = 0; i < UnitCount; ++i)
        Edit->SetUnitText(EnumValue<TEnterAs>(i), m_texts[size_t(i)]);
}

// OnEnterAsChange fires first, from SetEnterAs, and OnFormatChange follows once the edits have the
// new unit.
void TZVRNumEditAs::SetEnterAsByUser(TEnterAs Unit)
{
    SetEnterAs(Unit);
    if (OnFormatChange)
        OnFormatChange();
}

void TZVRNumEditAs::SetUnitDecimals(TEnterAs Unit, std::int8_t Decimals)
{
    SetDecimals(Unit, Decimals);
    if (OnFormatChange)
        OnFormatChange();
}

// Value must already be in the entry unit, as nothing is converted here. The larger limit is
// tested first because a million also passes the test for 1000.
QString TZVRNumEditAs::FormatValue(double Value) const
{
    QString pattern = DecimalsPattern(GetUnitDecimals(m_enterAs));
    if (Value >= 1000000)
        pattern.prepend(QStringLiteral("#,###,##"));
    else if (Value >= 1000)
        pattern.prepend(QStringLiteral("#,##"));
    return FormatFloat(pattern, Value);
}

} // namespace kv::components
