#pragma once
// The plan box of the area and week planning: a drop-down whose list shows each plan's ID, name,
// "[index: plan-type name]" and period name as four columns, while the closed box shows the ID. Each
// row carries its plan (Qt::UserRole of the ID column), so findData and currentData work as usual.

#include <QString>

#include <functional>

class QComboBox;

namespace kv {
class TCustomer;
class TWorkPlan;
}

namespace kv::planning {

// Gives Box the four-column model and a row-selecting list view; once, when the box is made.
void SetUpWorkPlanBox(QComboBox &Box);
// Lists Customer's plans that Shown accepts (all without Shown) and selects none, without signals.
// Without a customer the box is empty. The drop-down is made as wide as its columns.
void FillWorkPlanBox(QComboBox &Box, TCustomer *Customer, const std::function<bool(const TWorkPlan &)> &Shown = {});
// The selected plan's plan-type and period texts joined by a blank; empty without a selection.
QString WorkPlanBoxPeriodText(const QComboBox &Box);

} // namespace kv::planning
