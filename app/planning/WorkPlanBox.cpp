/*
 * Builds and fills a combo box whose drop-down is a tree view used as a flat four-column table.
 * SetUpWorkPlanBox must run first, because FillWorkPlanBox casts the box's model and view to the
 * types installed there. Each fill starts from an empty model, so it can be repeated whenever the
 * customer or the filter changes.
 */
#include "app/planning/WorkPlanBox.h"

#include "app/planning/WeekPlanningRules.h"
#include "domain/levels/Customers.h"
#include "domain/levels/WorkPlans.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTreeView>

namespace kv::planning {

namespace {
// The columns: ID, name, plan type, period.
constexpr int PlanBoxColumns = 4, PlanBoxPlanType = 2, PlanBoxPeriod = 3;
} // namespace

void SetUpWorkPlanBox(QComboBox &Box)
{
    // The box is the parent, so it deletes the model with itself.
    Box.setModel(new QStandardItemModel(0, PlanBoxColumns, &Box));
    auto *rows = new QTreeView(&Box);
    rows->setRootIsDecorated(false);
    rows->setHeaderHidden(true);
    rows->setAllColumnsShowFocus(true);
    rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Without stretching, the header's length is the plain sum of the column widths, which
    // FillWorkPlanBox uses as the drop-down's width.
    rows->header()->setStretchLastSection(false);
    Box.setView(rows);
}

void FillWorkPlanBox(QComboBox &Box, TCustomer *Customer, const std::function<bool(const TWorkPlan &)> &Shown)
{
    // Removing rows and adding the first one to an empty box can move the current index, which
    // would otherwise reach the listeners as selections.
    QSignalBlocker block(&Box);
    auto *model = static_cast<QStandardItemModel *>(Box.model());
    model->removeRows(0, model->rowCount());
    if (Customer) {
        TWorkPlanList *plans = Customer->GetWorkPlanList();
        for (int i = 0; i < plans->GetCount(); ++i) {
            TWorkPlan *p = plans->GetItems(i);
            if (Shown && !Shown(*p))
                continue;
            QList<QStandardItem *> row;
            for (const QString &field : WorkPlanBoxFields(*Customer, *p)) {
                row << new QStandardItem(field);
                row.back()->setEditable(false);
            }
            // The item holds the bare address and does not own the plan, so the box has to be
            // filled again before a listed plan is deleted.
            row.front()->setData(QVariant::fromValue(quintptr(p)), Qt::UserRole);
            model->appendRow(row);
        }
    }
    Box.setCurrentIndex(-1);
    // The drop-down is as wide as its columns, even when the box is narrower.
    auto *view = static_cast<QTreeView *>(Box.view());
    view->header()->resizeSections(QHeaderView::ResizeToContents);
    view->setMinimumWidth(view->header()->length() + 2 * view->frameWidth());
}

QString WorkPlanBoxPeriodText(const QComboBox &Box)
{
    const int row = Box.currentIndex();
    if (row < 0)
        return {};
    const QAbstractItemModel *model = Box.model();
    return model->index(row, PlanBoxPlanType).data().toString() + QLatin1Char(' ') +
        model->index(row, PlanBoxPeriod).data().toString();
}

} // namespace kv::planning
