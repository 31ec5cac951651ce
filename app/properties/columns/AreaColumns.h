#pragma once
// The columns of a level's areas and dimensions and of its window-cleaning dimensions. Areas and
// lengths are stored in square metres and metres and shown and entered in the unit the manager's
// hooks choose. A text that is no number is rejected with EPropException and the stored value kept.

#include "app/properties/columns/PropManagers.h"

namespace kv {
class TWPParameterInfo;
}

namespace kv::props {

// Recalculating and numeric; area and length formatting and entry go to the manager.
class TAreaColumn : public TRecalcColumn {
public:
    explicit TAreaColumn(TPropManager &Manager);

protected:
    QString FormatArea(double Value) const;
    double AreaFromShownUnit(double Value) const;
    QString FormatLength(double Value) const;
    double LengthFromShownUnit(double Value) const;
};

// How a dimension column shows and takes its value: areas and lengths in the manager's units, counts
// with FormatNumber and no unit.
enum class TDimensionKind : std::uint8_t { dkArea, dkLength, dkCount };

// A level value shown as an area or a length. Typing back the shown text writes nothing; another
// number is converted from the shown unit and written. Read-only without a setter.
class TLevelDimensionColumn : public TAreaColumn {
public:
    using TGetter = double (*)(TLevel &);
    using TSetter = void (*)(TLevel &, double);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;

protected:
    TLevelDimensionColumn(TPropManager &Manager, TDimensionKind Kind, TGetter Get, TSetter Set);

private:
    QString shown(double Value) const;
    TDimensionKind m_kind;
    TGetter m_get;
    TSetter m_set;
};

// Writes net and gross area alike.
class TAreaNettoColumn : public TLevelDimensionColumn {
public:
    explicit TAreaNettoColumn(TPropManager &Manager);
};
class TAreaTotalNettoColumn : public TLevelDimensionColumn {
public:
    explicit TAreaTotalNettoColumn(TPropManager &Manager);
};
class TCircumferenceColumn : public TLevelDimensionColumn {
public:
    explicit TCircumferenceColumn(TPropManager &Manager);
};
class THeightColumn : public TLevelDimensionColumn {
public:
    explicit THeightColumn(TPropManager &Manager);
};
class TAreaActiveColumn : public TLevelDimensionColumn {
public:
    explicit TAreaActiveColumn(TPropManager &Manager);
};
class TAreaInActiveColumn : public TLevelDimensionColumn {
public:
    explicit TAreaInActiveColumn(TPropManager &Manager);
};

// The period areas of the level's total sums; read-only.
enum class TPeriodAreaKind : std::uint8_t { pakWorking, pakAvgWorking, pakProduction, pakAvgProduction };
class TPeriodAreaColumn : public TAreaColumn {
public:
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *, const QVariant &) override { return false; }

protected:
    TPeriodAreaColumn(TPropManager &Manager, TPeriodAreaKind Kind, int Period);

private:
    TPeriodAreaKind m_kind;
    int m_period;
};
template <TPeriodAreaKind K, int P> class TPeriodAreaColumnOf : public TPeriodAreaColumn {
public:
    explicit TPeriodAreaColumnOf(TPropManager &Manager) : TPeriodAreaColumn(Manager, K, P) {}
};
using TWorkingAreaPeriod1Column = TPeriodAreaColumnOf<TPeriodAreaKind::pakWorking, 1>;
using TWorkingAreaPeriod2Column = TPeriodAreaColumnOf<TPeriodAreaKind::pakWorking, 2>;
using TWorkingAreaPeriod3Column = TPeriodAreaColumnOf<TPeriodAreaKind::pakWorking, 3>;
using TAvgWorkingAreaPeriod1Column = TPeriodAreaColumnOf<TPeriodAreaKind::pakAvgWorking, 1>;
using TAvgWorkingAreaPeriod2Column = TPeriodAreaColumnOf<TPeriodAreaKind::pakAvgWorking, 2>;
using TAvgWorkingAreaPeriod3Column = TPeriodAreaColumnOf<TPeriodAreaKind::pakAvgWorking, 3>;
using TProductionAreaPeriod1Column = TPeriodAreaColumnOf<TPeriodAreaKind::pakProduction, 1>;
using TProductionAreaPeriod2Column = TPeriodAreaColumnOf<TPeriodAreaKind::pakProduction, 2>;
using TProductionAreaPeriod3Column = TPeriodAreaColumnOf<TPeriodAreaKind::pakProduction, 3>;
using TAvgProductionAreaPeriod1Column = TPeriodAreaColumnOf<TPeriodAreaKind::pakAvgProduction, 1>;
using TAvgProductionAreaPeriod2Column = TPeriodAreaColumnOf<TPeriodAreaKind::pakAvgProduction, 2>;
using TAvgProductionAreaPeriod3Column = TPeriodAreaColumnOf<TPeriodAreaKind::pakAvgProduction, 3>;

// Wall or window percentage: written on every entry (the setter skips an equal value), so
// retyping the shown value still asks for a recalculation.
class TPercentageColumn : public TAreaColumn {
public:
    using TGetter = double (TLevel::*)() const;
    using TSetter = void (TLevel::*)(double);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;

protected:
    TPercentageColumn(TPropManager &Manager, TGetter Get, TSetter Set);

private:
    TGetter m_get;
    TSetter m_set;
};
class TWallPercentageColumn : public TPercentageColumn {
public:
    explicit TWallPercentageColumn(TPropManager &Manager);
};
class TWindowPercentageColumn : public TPercentageColumn {
public:
    explicit TWindowPercentageColumn(TPropManager &Manager);
};

// A dimension of the level's window-cleaning record. Length and width also write the area
// (length × width) and the circumference (twice their sum); a pane count is compared as a number.
class TWindowsDimensionColumn : public TAreaColumn {
public:
    using TGetter = double (TWPParameterInfo::*)() const;
    using TSetter = void (TWPParameterInfo::*)(double);
    QString GetText(TBaseObject *Row) override;
    bool SetValue(TBaseObject *Row, const QVariant &Value) override;

protected:
    TWindowsDimensionColumn(TPropManager &Manager, TDimensionKind Kind, TGetter Get, TSetter Set, TGetter Other);

private:
    QString shown(double Value) const;
    TDimensionKind m_kind;
    TGetter m_get;
    TSetter m_set;
    TGetter m_other; // the other side of length and width; nullptr for the others
};
class TWindowsLengthColumn : public TWindowsDimensionColumn {
public:
    explicit TWindowsLengthColumn(TPropManager &Manager);
};
class TWindowsWidthColumn : public TWindowsDimensionColumn {
public:
    explicit TWindowsWidthColumn(TPropManager &Manager);
};
class TWindowsAreaColumn : public TWindowsDimensionColumn {
public:
    explicit TWindowsAreaColumn(TPropManager &Manager);
};
class TWindowsCircumferenceColumn : public TWindowsDimensionColumn {
public:
    explicit TWindowsCircumferenceColumn(TPropManager &Manager);
};

class TWindowsSmallPanesColumn : public TWindowsDimensionColumn {
public:
    explicit TWindowsSmallPanesColumn(TPropManager &Manager);
};
class TWindowsNormalPanesColumn : public TWindowsDimensionColumn {
public:
    explicit TWindowsNormalPanesColumn(TPropManager &Manager);
};
class TWindowsLargeColumn : public TWindowsDimensionColumn {
public:
    explicit TWindowsLargeColumn(TPropManager &Manager);
};

} // namespace kv::props
