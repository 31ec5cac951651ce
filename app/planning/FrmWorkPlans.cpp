/*
 * Wraps the work-plan list frame in a dialog and passes the list, the filters and the picker mode
 * on to it. The filter setters only store a value in the frame, while SetWorkPlanList is the call
 * that reloads, so filters belong before it. The caption of the selection button follows the
 * selected rows through a signal and is computed again after a reload, a mode change and a
 * showing.
 */
#include "app/planning/FrmWorkPlans.h"

#include "app/planning/FraWorkPlans.h"
#include "domain/levels/WorkPlans.h"
#include "platform/rtl/Translate.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

TFormWorkPlans::TFormWorkPlans(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormWorkPlans"), Owner)
{
    setWindowTitle(ResourceString("Workplans"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    FrameWorkPlans = new TFrameWorkPlans(this);
    layout->addWidget(FrameWorkPlans);
    FrameWorkPlans->SetButtons({TFrameStdList::TStdButton::sbNew, TFrameStdList::TStdButton::sbEdit,
                                TFrameStdList::TStdButton::sbDelete, TFrameStdList::TStdButton::sbClose});
    connect(FrameWorkPlans->lvList, &QTreeWidget::itemSelectionChanged, this, &TFormWorkPlans::selectCaption);
    resize(420, 360);
}

void TFormWorkPlans::SetWorkPlanList(TWorkPlanList *List)
{
    FrameWorkPlans->SetList(List);
    FrameWorkPlans->Reload();
    selectCaption();
}

void TFormWorkPlans::SetSelectionMode()
{
    FrameWorkPlans->SetupAsPicker(true);
    FrameWorkPlans->pnHeader->setText(ResourceString("Select Workplan(s)"));
    selectCaption();
}

void TFormWorkPlans::SetOnlyActivePlanType(bool Value) { FrameWorkPlans->OnlyActivePlanType = Value; }
void TFormWorkPlans::SetFilterByPeriodType(bool Value) { FrameWorkPlans->FilterByPeriodType = Value; }
void TFormWorkPlans::SetPeriodType(TPeriodType Value) { FrameWorkPlans->PeriodType = Value; }

TWorkPlan *TFormWorkPlans::GetSelectedWorkPlan() const
{
    // The count is tested before the item is asked for, and an item that is no TWorkPlan also
    // gives nullptr through the cast, so callers need just one null check.
    return FrameWorkPlans->GetSelectedCount() > 0 ? dynamic_cast<TWorkPlan *>(FrameWorkPlans->GetSelectedItem()) : nullptr;
}

void TFormWorkPlans::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    selectCaption();
}

void TFormWorkPlans::selectCaption()
{
    FrameWorkPlans->btnSelection->setText(FrameWorkPlans->GetSelectedCount() > 0 ? ResourceString("Select")
                                                                                  : ResourceString("None"));
}

} // namespace kv
