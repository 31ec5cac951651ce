/*
 * Builds two grids of 30 number edits each and keeps them in step with two sets of values in one
 * calculation model. buildGrid records every edit in m_cells with its grid, kind and period code,
 * and the methods that move values work through those records. RefreshView carries values from the
 * model to the edits, entered carries a typed value back, and ValueOf names the model value on
 * both paths. While CalcModel is null the edits show 0 and entries are dropped.
 */
#include "app/masterdata/FraTimeParamsBasisModel.h"

#include "app/calc/UAltCalcInfo.h"
#include "app/calc/UCalcModel.h"
#include "app/components/values/NumEdit.h"
#include "platform/rtl/Translate.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace kv {

namespace {

using V = kv::TAltCalcInfo::TValue;

struct TCodeValues {
    int Code;
    V Time, Cost;
};

// In the codes 11-34 the tens digit is the period and the units digit the kind of cleaning, which
// is how buildGrid computes them. A code without a row here makes ValueOf return nullopt, so its
// edit would show 0 and its entries would not be stored.
const std::array<TCodeValues, 15> kCodes{{
    {11, V::avDailyP1Time, V::avDailyP1Cost},       {12, V::avWeeklyP1Time, V::avWeeklyP1Cost},
    {13, V::avThoroughP1Time, V::avThoroughP1Cost}, {14, V::avTrimP1Time, V::avTrimP1Cost},
    {21, V::avDailyP2Time, V::avDailyP2Cost},       {22, V::avWeeklyP2Time, V::avWeeklyP2Cost},
    {23, V::avThoroughP2Time, V::avThoroughP2Cost}, {24, V::avTrimP2Time, V::avTrimP2Cost},
    {31, V::avDailyP3Time, V::avDailyP3Cost},       {32, V::avWeeklyP3Time, V::avWeeklyP3Cost},
    {33, V::avThoroughP3Time, V::avThoroughP3Cost}, {34, V::avTrimP3Time, V::avTrimP3Cost},
    {41, V::avPeriodic1Time, V::avPeriodic1Cost},   {51, V::avPeriodic2Time, V::avPeriodic2Cost},
    {61, V::avSpringTime, V::avSpringCost},
}};

} // namespace

// Same codes in the same order as kCodes. A new code has to go into both lists and needs an edit
// in buildGrid.
const std::array<int, 15> TFrTimeParamsBasisModel::PeriodCodes{11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41, 51, 61};

std::optional<kv::TAltCalcInfo::TValue> TFrTimeParamsBasisModel::ValueOf(int Code, bool Time)
{
    for (const TCodeValues &c : kCodes)
        if (c.Code == Code)
            return Time ? c.Time : c.Cost;
    return std::nullopt;
}

TFrTimeParamsBasisModel::TFrTimeParamsBasisModel(QWidget *Parent) : TFrBasisModelSum(Parent)
{
    setObjectName(QStringLiteral("FrTimeParamsBasisModel"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildGrid(true));
    layout->addWidget(buildGrid(false));
    layout->addStretch();
}

// Row 0 holds the captions, rows 1-4 the work per period, row 5 a heading and rows 6-8 periodic
// and spring cleaning. Period index p uses column 1 + 2p for time and 2 + 2p for cost, so the
// third period ends in column 6. Edits and period labels are appended to lists shared by both
// grids.
QWidget *TFrTimeParamsBasisModel::buildGrid(bool Area)
{
    auto *box = new QGroupBox(Area ? ResourceString("Area based calculation data, min/m²") : ResourceString("Simple calculation data, minutes"), this);
    box->setObjectName(Area ? QStringLiteral("gbAreaBased") : QStringLiteral("gbSimple"));
    auto *grid = new QGridLayout(box);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    const QString timeHint = Area ? ResourceString("min/m²") : ResourceString("minutes");
    const QString costHint = Area ? ResourceString("costs per m²") : ResourceString("costs");
    // Creates an edit owned by the group box, registers it in m_cells and returns it for placing.
    // Its object name joins grid, kind and code, for example AreaTime_23.
    const auto edit = [&](bool Time, int Code) {
        auto *e = new components::TZVRNumEdit(box);
        e->setObjectName(QStringLiteral("%1%2_%3").arg(Area ? QStringLiteral("Area") : QStringLiteral("Simple"),
                                                        Time ? QStringLiteral("Time") : QStringLiteral("Cost"))
                             .arg(Code));
        e->SetEnterAs(TEnterAs::eaMin);
        e->SetDecimals(Time ? 3 : 4);
        e->setToolTip(Time ? timeHint : costHint);
        m_cells.push_back({e, Area, Time, Code});
        // The handler keeps the index, not a reference to the cell: later push_back calls can move
        // the vector's elements and would leave a reference dangling.
        const std::size_t index = m_cells.size() - 1;
        e->OnNewValueEntered = [this, index] { entered(m_cells[index]); };
        return e;
    };
    grid->addWidget(new QLabel(ResourceString("Inventory"), box), 0, 0);
    // The period columns: a time and a cost column each.
    const char *periods[] = {KV_TR_NOOP("Period 1"), KV_TR_NOOP("Period 2"), KV_TR_NOOP("Period 3")};
    for (int p = 0; p < 3; ++p) {
        auto *label = new QLabel(ResourceString(periods[p]), box);
        m_periodLabels.push_back(label);
        grid->addWidget(label, 0, 1 + p * 2);
        grid->addWidget(new QLabel(ResourceString("Costs"), box), 0, 2 + p * 2);
    }
    const char *rows[] = {KV_TR_NOOP("Daily"), KV_TR_NOOP("Weekly"), KV_TR_NOOP("Thorough"), KV_TR_NOOP("Trim")};
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(new QLabel(ResourceString(rows[r]), box), 1 + r, 0);
        for (int p = 0; p < 3; ++p) {
            // Period index 1 and row index 2 give 2 * 10 + 2 + 1 = 23, thorough cleaning in period
            // 2.
            const int code = (p + 1) * 10 + r + 1;
            grid->addWidget(edit(true, code), 1 + r, 1 + p * 2);
            grid->addWidget(edit(false, code), 1 + r, 2 + p * 2);
        }
    }
    grid->addWidget(new QLabel(ResourceString("Periodic/Spring cleaning"), box), 5, 0, 1, 7);
    const std::pair<const char *, const char *> periodic[] = {{KV_TR_NOOP("Periodic"), "1"}, {KV_TR_NOOP("Periodic"), "2"},
                                                              {KV_TR_NOOP("Spring"), ""}};
    for (int i = 0; i < 3; ++i) {
        const int code = 41 + i * 10;
        grid->addWidget(new QLabel(ResourceString(periodic[i].first) + QLatin1Char(' ') + QLatin1String(periodic[i].second), box), 6 + i, 0);
        grid->addWidget(edit(true, code), 6 + i, 1);
        grid->addWidget(edit(false, code), 6 + i, 2);
    }
    return box;
}

void TFrTimeParamsBasisModel::SetPeriodCaptions(const QString &P1, const QString &P2, const QString &P3)
{
    const QString names[] = {P1, P2, P3};
    // Each grid appended three labels, so indexes 0-2 and 3-5 both run through P1 to P3; label 4,
    // for instance, gets names[1].
    for (std::size_t i = 0; i < m_periodLabels.size(); ++i)
        m_periodLabels[i]->setText(names[i % 3]);
}

// Returns nullptr while no model is set, so callers test the result before using it.
calc::TAltCalcInfo *TFrTimeParamsBasisModel::data(bool Area) const
{
    if (!CalcModel)
        return nullptr;
    return Area ? &CalcModel->GetAreaCalcInfo() : &CalcModel->GetSimpleCalcInfo();
}

components::TZVRNumEdit *TFrTimeParamsBasisModel::Edit(bool Area, bool Time, int Code) const
{
    for (const TCell &c : m_cells)
        if (c.Area == Area && c.Time == Time && c.Code == Code)
            return c.Edit;
    return nullptr;
}

// The result points into m_cells and holds only while the vector does not grow. An edit that
// belongs to neither grid gives nullptr.
const TFrTimeParamsBasisModel::TCell *TFrTimeParamsBasisModel::cellOf(const components::TZVRNumEdit *Edit) const
{
    for (const TCell &c : m_cells)
        if (c.Edit == Edit)
            return &c;
    return nullptr;
}

void TFrTimeParamsBasisModel::ShowModel(calc::TCalcModel *Model)
{
    CalcModel = Model;
    RefreshView();
}

void TFrTimeParamsBasisModel::RefreshView()
{
    for (const TCell &c : m_cells) {
        const calc::TAltCalcInfo *info = data(c.Area);
        const std::optional<V> value = ValueOf(c.Code, c.Time);
        const double v = info && value ? info->GetValue(*value) : 0.0;
        // Times are written in minutes here and read in minutes by entered, so both directions
        // agree on the unit.
        if (c.Time)
            c.Edit->SetUnitValue(TEnterAs::eaMin, v);
        else
            c.Edit->SetValue(v);
        // Has to follow the new value, because ColorValueEdit reads the value back from the edit.
        ColorValueEdit(*c.Edit);
    }
}

// Does not itself update the edit; after a change through one of the public setters, RefreshView
// brings the new value into view.
void TFrTimeParamsBasisModel::setValue(bool Area, bool Time, int Code, double Value)
{
    calc::TAltCalcInfo *info = data(Area);
    const std::optional<V> value = ValueOf(Code, Time);
    if (info && value)
        info->SetValue(*value, Value);
}

void TFrTimeParamsBasisModel::entered(const TCell &Cell)
{
    setValue(Cell.Area, Cell.Time, Cell.Code, Cell.Time ? Cell.Edit->GetValueMin() : Cell.Edit->GetValue());
    // The entry may have turned the value to or from 0, which changes the highlight.
    ColorValueEdit(*Cell.Edit);
}

void TFrTimeParamsBasisModel::ColorValueEdit(components::TZVRNumEdit &Edit)
{
    const TCell *cell = cellOf(&Edit);
    if (!cell)
        return;
    // Without a model neither kind counts as included, so every edit is greyed.
    const bool included =
        CalcModel && (cell->Area ? CalcModel->GetCalcAreaBasedTime() : CalcModel->GetCalcSimpleBasedTime());
    const double value = cell->Time ? Edit.GetValueMin() : Edit.GetValue();
    QPalette palette = Edit.palette();
    // The default palette supplies the colours because the edit's own Base may already have been
    // replaced by an earlier call.
    const QPalette &standard = QPalette();
    // The excluded state wins over the value: an edit holding 5 is still grey while its grid's
    // kind is off.
    palette.setColor(QPalette::Base, !included ? standard.color(QPalette::Button)
                                     : value != 0 ? standard.color(QPalette::ToolTipBase)
                                                  : standard.color(QPalette::Base));
    Edit.setPalette(palette);
}

} // namespace kv
