#pragma once
// The "Area-/Simple Calc." page of the basis-model editor: the 30 area-based values (per square
// metre) and the 30 simple values of the editor's calculation model, a time and a cost edit per
// period code. Each entered value goes straight into the model, which recalculates. An edit is
// greyed while its data kind is not included in the time, highlighted while it holds a value.
//
// Period codes: 11-14 daily, weekly, thorough, trim of period 1; 21-24 and 31-34 the same for
// periods 2 and 3; 41 periodic 1, 51 periodic 2, 61 spring.

#include "app/masterdata/FraBasisModelSum.h"
#include "domain/planning/AltCalcInfos.h"

#include <optional>
#include <vector>

namespace kv {

namespace calc {
class TAltCalcInfo;
}
namespace components {
class TZVRNumEdit;
}

class TFrTimeParamsBasisModel : public TFrBasisModelSum {
    Q_OBJECT
public:
    static const std::array<int, 15> PeriodCodes;

    explicit TFrTimeParamsBasisModel(QWidget *Parent = nullptr);

    // Remembers the model and shows its 60 values.
    void ShowModel(calc::TCalcModel *Model);
    void RefreshView() override;
    // Write one value at a period code into the model's area-based / simple data; a code outside
    // the table changes nothing.
    void SetAreaTime(int Code, double Value) { setValue(true, true, Code, Value); }
    void SetAreaCost(int Code, double Value) { setValue(true, false, Code, Value); }
    void SetSimpleTime(int Code, double Value) { setValue(false, true, Code, Value); }
    void SetSimpleCost(int Code, double Value) { setValue(false, false, Code, Value); }
    // The value of a period code's time or cost; nullopt outside the table.
    static std::optional<kv::TAltCalcInfo::TValue> ValueOf(int Code, bool Time);

    // The edit of a grid (area or simple), kind (time or cost) and code; nullptr outside the table.
    components::TZVRNumEdit *Edit(bool Area, bool Time, int Code) const;
    // Button face when the grid's data kind is off, else highlighted for a value, plain for 0.
    void ColorValueEdit(components::TZVRNumEdit &Edit);
    // The grids' period captions.
    void SetPeriodCaptions(const QString &P1, const QString &P2, const QString &P3);

private:
    struct TCell {
        components::TZVRNumEdit *Edit;
        bool Area, Time;
        int Code;
    };
    QWidget *buildGrid(bool Area);
    void setValue(bool Area, bool Time, int Code, double Value);
    calc::TAltCalcInfo *data(bool Area) const;
    void entered(const TCell &Cell);
    const TCell *cellOf(const components::TZVRNumEdit *Edit) const;

    std::vector<TCell> m_cells;
    std::vector<QLabel *> m_periodLabels;
};

} // namespace kv
