/*
 * Turns a level's areas, lengths, percentages and window-cleaning dimensions into cell texts and
 * writes typed values back. The concrete columns differ in the accessors, kind or period they hand
 * to their base class, which does the work. GetText reads the stored number and formats it by
 * kind. SetValue resolves the row to a level, parses the entry, converts it from the shown unit
 * where there is one and calls the setter. A false result means that nothing was written.
 */
#include "app/properties/columns/AreaColumns.h"

#include "domain/levels/Levels.h"
#include "domain/planning/WPParameterInfos.h"
#include "platform/rtl/SysUtils.h"

namespace kv::props {

TAreaColumn::TAreaColumn(TPropManager &Manager) : TRecalcColumn(Manager)
{
    SetNumeric(true);
}

// No unit is kept in the column: each call asks the manager, so formatting and entry follow
// whatever unit it uses at that moment.
QString TAreaColumn::FormatArea(double Value) const { return Manager().FormatArea(Value); }
double TAreaColumn::AreaFromShownUnit(double Value) const { return Manager().AreaFromShownUnit(Value); }
QString TAreaColumn::FormatLength(double Value) const { return Manager().FormatLength(Value); }
double TAreaColumn::LengthFromShownUnit(double Value) const { return Manager().LengthFromShownUnit(Value); }

// --- Level dimensions ----------------------------------------------------------------------------

TLevelDimensionColumn::TLevelDimensionColumn(TPropManager &Manager, TDimensionKind Kind, TGetter Get, TSetter Set)
    : TAreaColumn(Manager), m_kind(Kind), m_get(Get), m_set(Set)
{
    // The missing setter alone makes the column read-only. SetValue tests m_set again, so a write
    // that still reaches it is refused.
    SetReadOnly(Set == nullptr);
}

QString TLevelDimensionColumn::shown(double Value) const
{
    // Only areas and lengths are expected here. A dkCount would be formatted as a length, which is
    // why the count columns derive from TWindowsDimensionColumn.
    return m_kind == TDimensionKind::dkArea ? FormatArea(Value) : FormatLength(Value);
}

QString TLevelDimensionColumn::GetText(TBaseObject *Row)
{
    return shown(m_get(LevelRow(Row)));
}

bool TLevelDimensionColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    // The condition below depends on its order: setter and level are tested before m_get
    // dereferences the level.
    TLevel *level = LevelOf(Row);
    // Retyping what is shown keeps the stored value, which the shown unit may have rounded.
    if (!m_set || !level || shown(m_get(*level)) == Value.toString())
        return false;
    // Parsing comes before the setter call, so a rejected text leaves the level untouched.
    const double entered = NumberOf(Value);
    // If the manager showed areas in a unit of which ten make a square metre, an entry of 50 would
    // be stored as 5.
    m_set(*level, m_kind == TDimensionKind::dkArea ? AreaFromShownUnit(entered) : LengthFromShownUnit(entered));
    return true;
}

TAreaNettoColumn::TAreaNettoColumn(TPropManager &Manager)
    : TLevelDimensionColumn(
          Manager, TDimensionKind::dkArea, [](TLevel &L) { return L.GetAreaNetto(); },
          [](TLevel &L, double V) {
              // The column shows and compares the net area only; the gross area follows it. Typing
              // 25 sets both to 25 and replaces a gross area that differed, while retyping the
              // shown net text returns earlier in SetValue and leaves the gross area alone.
              L.SetAreaNetto(V);
              L.SetAreaBrutto(V);
          })
{
}

TAreaTotalNettoColumn::TAreaTotalNettoColumn(TPropManager &Manager)
    : TLevelDimensionColumn(Manager, TDimensionKind::dkArea, [](TLevel &L) { return L.GetAreaTotalNetto(); }, nullptr)
{
}

TCircumferenceColumn::TCircumferenceColumn(TPropManager &Manager)
    : TLevelDimensionColumn(
          Manager, TDimensionKind::dkLength, [](TLevel &L) { return L.GetCircumference(); },
          [](TLevel &L, double V) { L.SetCircumference(V); })
{
}

THeightColumn::THeightColumn(TPropManager &Manager)
    : TLevelDimensionColumn(
          Manager, TDimensionKind::dkLength, [](TLevel &L) { return L.GetHeight(); },
          [](TLevel &L, double V) { L.SetHeight(V); })
{
}

TAreaActiveColumn::TAreaActiveColumn(TPropManager &Manager)
    : TLevelDimensionColumn(Manager, TDimensionKind::dkArea, [](TLevel &L) { return L.GetAreaActive(); }, nullptr)
{
}

TAreaInActiveColumn::TAreaInActiveColumn(TPropManager &Manager)
    : TLevelDimensionColumn(Manager, TDimensionKind::dkArea, [](TLevel &L) { return L.GetAreaInActive(); }, nullptr)
{
}

TPeriodAreaColumn::TPeriodAreaColumn(TPropManager &Manager, TPeriodAreaKind Kind, int Period)
    : TAreaColumn(Manager), m_kind(Kind), m_period(Period)
{
    // There is no setter argument to derive this from, so the flag is set outright.
    SetReadOnly(true);
}

QString TPeriodAreaColumn::GetText(TBaseObject *Row)
{
    TLevel &level = LevelRow(Row);
    switch (m_kind) {
    case TPeriodAreaKind::pakWorking:
        return FormatArea(level.GetWorkingAreaPeriod(m_period));
    case TPeriodAreaKind::pakAvgWorking:
        return FormatArea(level.GetAvgWorkingAreaPeriod(m_period));
    case TPeriodAreaKind::pakProduction:
        return FormatArea(level.GetProductionAreaPeriod(m_period));
    // This kind leaves the switch and is served by the return below it, so every path out of the
    // function yields a value.
    case TPeriodAreaKind::pakAvgProduction:
        break;
    }
    return FormatArea(level.GetAvgProductionAreaPeriod(m_period));
}

// --- Percentages ---------------------------------------------------------------------------------

TPercentageColumn::TPercentageColumn(TPropManager &Manager, TGetter Get, TSetter Set)
    : TAreaColumn(Manager), m_get(Get), m_set(Set)
{
}

QString TPercentageColumn::GetText(TBaseObject *Row)
{
    // Percentages have no unit, so they bypass the manager's hooks and are formatted here with two
    // decimals.
    return FloatToStrF((LevelRow(Row).*m_get)(), TFloatFormat::ffNumber, 8, 2);
}

bool TPercentageColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel *level = LevelOf(Row);
    // Only a missing level stops the write; there is no comparison with the stored value and no
    // unit conversion.
    if (!level)
        return false;
    (level->*m_set)(NumberOf(Value));
    return true;
}

TWallPercentageColumn::TWallPercentageColumn(TPropManager &Manager)
    : TPercentageColumn(Manager, &TLevel::GetWallPercentage, &TLevel::SetWallPercentage)
{
}

TWindowPercentageColumn::TWindowPercentageColumn(TPropManager &Manager)
    : TPercentageColumn(Manager, &TLevel::GetWindowPercentage, &TLevel::SetWindowPercentage)
{
}

// --- Window cleaning -----------------------------------------------------------------------------

TWindowsDimensionColumn::TWindowsDimensionColumn(TPropManager &Manager, TDimensionKind Kind, TGetter Get, TSetter Set,
                                                 TGetter Other)
    : TAreaColumn(Manager), m_kind(Kind), m_get(Get), m_set(Set), m_other(Other)
{
}

QString TWindowsDimensionColumn::shown(double Value) const
{
    switch (m_kind) {
    case TDimensionKind::dkArea:
        return FormatArea(Value);
    case TDimensionKind::dkLength:
        return FormatLength(Value);
    case TDimensionKind::dkCount:
        break;
    }
    return FormatNumber(Value);
}

QString TWindowsDimensionColumn::GetText(TBaseObject *Row)
{
    return shown((LevelRow(Row).GetWPParameterInfo()->*m_get)());
}

bool TWindowsDimensionColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel *level = LevelOf(Row);
    if (!level)
        return false;
    TWPParameterInfo *info = level->GetWPParameterInfo();
    // Counts have no unit that could round them, so the entry is parsed first and compared as a
    // number: a text written differently but parsed as 3 still equals a stored 3.
    if (m_kind == TDimensionKind::dkCount) {
        const double count = NumberOf(Value);
        if ((info->*m_get)() == count)
            return false;
        (info->*m_set)(count);
        return true;
    }
    // Areas and lengths are compared as shown text, before parsing. A stored 1.2345 shown as 1.23
    // survives retyping 1.23, where a conversion would cut it to 1.23.
    if (shown((info->*m_get)()) == Value.toString())
        return false;
    const double entered = NumberOf(Value);
    const double value = m_kind == TDimensionKind::dkArea ? AreaFromShownUnit(entered) : LengthFromShownUnit(entered);
    (info->*m_set)(value);
    // Set only for length and width. Both sides are in stored metres here, so the results need no
    // conversion: a length of 2 with a width of 1.5 gives an area of 3 and a circumference of 2 ×
    // 1.5 + 2 × 2 = 7.
    if (m_other) {
        const double other = (info->*m_other)();
        info->SetArea(value * other);
        info->SetCircumference(2 * other + 2 * value);
    }
    return true;
}

// Length and width name each other as the last accessor, so an entry in either column recomputes
// area and circumference from both sides.
TWindowsLengthColumn::TWindowsLengthColumn(TPropManager &Manager)
    : TWindowsDimensionColumn(Manager, TDimensionKind::dkLength, &TWPParameterInfo::GetLength,
                              &TWPParameterInfo::SetLength, &TWPParameterInfo::GetWidth)
{
}

TWindowsWidthColumn::TWindowsWidthColumn(TPropManager &Manager)
    : TWindowsDimensionColumn(Manager, TDimensionKind::dkLength, &TWPParameterInfo::GetWidth,
                              &TWPParameterInfo::SetWidth, &TWPParameterInfo::GetLength)
{
}

// Without another side, a typed area is stored alone; the next changed length or width replaces
// it.
TWindowsAreaColumn::TWindowsAreaColumn(TPropManager &Manager)
    : TWindowsDimensionColumn(Manager, TDimensionKind::dkArea, &TWPParameterInfo::GetArea, &TWPParameterInfo::SetArea,
                              nullptr)
{
}

TWindowsCircumferenceColumn::TWindowsCircumferenceColumn(TPropManager &Manager)
    : TWindowsDimensionColumn(Manager, TDimensionKind::dkLength, &TWPParameterInfo::GetCircumference,
                              &TWPParameterInfo::SetCircumference, nullptr)
{
}

// The pane columns pass dkCount, which keeps the unit hooks away from both display and entry.
TWindowsSmallPanesColumn::TWindowsSmallPanesColumn(TPropManager &Manager)
    : TWindowsDimensionColumn(Manager, TDimensionKind::dkCount, &TWPParameterInfo::GetSmallPanes,
                              &TWPParameterInfo::SetSmallPanes, nullptr)
{
}

TWindowsNormalPanesColumn::TWindowsNormalPanesColumn(TPropManager &Manager)
    : TWindowsDimensionColumn(Manager, TDimensionKind::dkCount, &TWPParameterInfo::GetNormalPanes,
                              &TWPParameterInfo::SetNormalPanes, nullptr)
{
}

TWindowsLargeColumn::TWindowsLargeColumn(TPropManager &Manager)
    : TWindowsDimensionColumn(Manager, TDimensionKind::dkCount, &TWPParameterInfo::GetLargePanes,
                              &TWPParameterInfo::SetLargePanes, nullptr)
{
}

} // namespace kv::props
