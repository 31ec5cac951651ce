#pragma once
// Shared entry settings of the number edits: the entry unit, the unit system, each unit's
// decimals and text, and which units an edit of that kind offers. The time-format data module owns
// one for times, object times, areas, lengths and costs, so one choice applies to every such edit.

#include "app/components/values/WeakLinks.h"
#include "domain/vocabulary/StateEnums.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace kv::components {

class TZVRNumEdit;

inline constexpr int UnitCount = 11;

// The unit flags that decide which units are allowed.
struct TUnitFlags {
    bool M2Enabled = true;
    bool UseTimeUnits = false;
    bool UseHourUnit = false;
    bool UseSquareInchUnit = false;
    bool UseLengthUnits = false;
    TUnitSystem UnitSystem = TUnitSystem::usMetric;
};

// Whether Unit may be chosen as entry unit besides the current one.
bool UnitAllowed(TEnterAs Unit, const TUnitFlags &Flags);
// The first allowed unit after (Forward) or before Current, wrapping; Current when none is.
TEnterAs StepUnit(TEnterAs Current, const TUnitFlags &Flags, bool Forward);
// The entry unit that Current becomes after a change of the unit system or of the flags.
TEnterAs CheckedUnit(TEnterAs Current, const TUnitFlags &Flags);
// The default decimals and texts of the units, in unit order.
const std::array<std::int8_t, UnitCount> &DefaultUnitDecimals();
const std::array<const char *, UnitCount> &DefaultUnitTexts();
// An area in square metres in Unit (square inches, feet or yards, the length units by their squares);
// 0 in hours, square metres for the other units.
double AreaToUnit(TEnterAs Unit, double SquareMetres);

class TZVRNumEditAs : public TLinkable {
public:
    TZVRNumEditAs();

    TEnterAs GetEnterAs() const { return m_enterAs; }
    // Stores (no comparison), pushes the entry unit and the unit system to every edit, then fires
    // OnEnterAsChange.
    void SetEnterAs(TEnterAs Value);
    TUnitSystem GetUnitSystem() const { return m_flags.UnitSystem; }
    void SetUnitSystem(TUnitSystem Value);
    std::int8_t GetUnitDecimals(TEnterAs Unit) const { return m_decimals[size_t(Unit)]; }
    void SetDecimals(TEnterAs Unit, std::int8_t Value);
    QString GetUnitTextOf(TEnterAs Unit) const { return m_texts[size_t(Unit)]; }
    void SetText(TEnterAs Unit, const QString &Value);

    // Switching a flag off moves an entry unit that belongs to it to the next allowed unit.
    // None of them is pushed to the edits.
    bool GetM2Enabled() const { return m_flags.M2Enabled; }
    void SetM2Enabled(bool Value);
    bool GetUseTimeUnits() const { return m_flags.UseTimeUnits; }
    void SetUseTimeUnits(bool Value);
    bool GetUseHourUnit() const { return m_flags.UseHourUnit; }
    void SetUseHourUnit(bool Value);
    bool GetUseSquareInchUnit() const { return m_flags.UseSquareInchUnit; }
    void SetUseSquareInchUnit(bool Value) { m_flags.UseSquareInchUnit = Value; }
    bool GetUseLengthUnits() const { return m_flags.UseLengthUnits; }
    void SetUseLengthUnits(bool Value);
    const TUnitFlags &Flags() const { return m_flags; }

    // Joining pushes the entry unit, the unit system, all decimals and all texts into Edit.
    void AddEdit(TZVRNumEdit *Edit);
    void RemoveEdit(TZVRNumEdit *Edit) { m_edits.Remove(Edit); }
    bool HasEdit(TZVRNumEdit *Edit) const { return m_edits.Contains(Edit); }

    void NextEnterAs() { SetEnterAs(StepUnit(m_enterAs, m_flags, true)); }
    void PreviousEnterAs() { SetEnterAs(StepUnit(m_enterAs, m_flags, false)); }
    // A choice of the user: writes EnterAs, then fires OnFormatChange.
    void SetEnterAsByUser(TEnterAs Unit);
    void SetUnitDecimals(TEnterAs Unit, std::int8_t Decimals);
    // The text of the entry unit.
    QString GetUnitText() const { return GetUnitTextOf(m_enterAs); }
    // Value with the entry unit's decimals, thousands grouped from 1 000 on (never when negative).
    QString FormatValue(double Value) const;

    std::function<void()> OnEnterAsChange;
    std::function<void()> OnFormatChange;

private:
    void switchedOff(bool Belongs);

    TEnterAs m_enterAs = TEnterAs::eaCmin;
    TUnitFlags m_flags;
    std::array<std::int8_t, UnitCount> m_decimals;
    std::array<QString, UnitCount> m_texts;
    TWeakList<TZVRNumEdit> m_edits;
};

} // namespace kv::components
