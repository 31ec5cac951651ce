#include "app/masterdata/FrmBasisModels.h"

#include "app/masterdata/FraBasisModels.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/timestandards/BasisModels.h"
#include "platform/rtl/Translate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

TFormBasisModels::TFormBasisModels(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormBasisModels"), Owner)
{
    setWindowTitle(ResourceString("Basis models"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FrameBasisModels = new TFrameBasisModels(this);
    FrameBasisModels->pnHeader->setText(ResourceString("Basis models"));
    using B = TFrameStdList::TStdButton;
    FrameBasisModels->SetButtons({B::sbNew, B::sbEdit, B::sbDelete, B::sbSelect, B::sbClose});
    FrameBasisModels->OnSelect = [this](QObject *) { accept(); };
    layout->addWidget(FrameBasisModels);
    resize(800, 500);
}

void TFormBasisModels::SetSelectionMode(bool MultiSelect)
{
    FrameBasisModels->SetupAsPicker(MultiSelect);
    FrameBasisModels->lvList->setSelectionMode(MultiSelect ? QAbstractItemView::ExtendedSelection
                                                           : QAbstractItemView::SingleSelection);
    FrameBasisModels->pnHeader->setText(ResourceString("Select Basis Model(s)"));
}

void TFormBasisModels::SetHeaderText(const QString &Text) { FrameBasisModels->pnHeader->setText(Text); }

void TFormBasisModels::SetBasisModelList(TBasisModelList *List)
{
    FrameBasisModels->SetList(List);
    FrameBasisModels->Reload();
}

void TFormBasisModels::SetLevelTypeFilter(TLevelType Value)
{
    FrameBasisModels->SetLevelTypeFilter(Value);
    if (FrameBasisModels->GetList())
        FrameBasisModels->Reload();
}

void TFormBasisModels::SelectBasisModel(TBasisModel *Model)
{
    if (Model && FrameBasisModels->FindItem(Model))
        FrameBasisModels->SelectObject(Model);
}

TBasisModel *TFormBasisModels::GetSelectedBasisModel() const
{
    return dynamic_cast<TBasisModel *>(FrameBasisModels->GetSelectedItem());
}

std::vector<TBasisModel *> TFormBasisModels::GetSelectedBasisModels() const
{
    std::vector<TBasisModel *> models;
    for (int i = 0; TBaseObject *obj = FrameBasisModels->GetSelectedObject(i); ++i)
        if (auto *model = dynamic_cast<TBasisModel *>(obj))
            models.push_back(model);
    return models;
}

void TFormBasisModels::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    TProblemDomain::AssignAccelerators(this, QString());
    startOnList();
}

void TFormBasisModels::changeEvent(QEvent *Event)
{
    TDialogMainBase::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        startOnList();
}

void TFormBasisModels::startOnList()
{
    QTreeWidget *list = FrameBasisModels->lvList;
    if (list->topLevelItemCount() > 0 && list->selectedItems().isEmpty()) {
        list->setCurrentItem(list->topLevelItem(0));
        list->topLevelItem(0)->setSelected(true);
    }
    if (list->isEnabled() && list->isVisibleTo(this))
        list->setFocus();
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &home);
}

void TFormBasisModels::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() != Qt::Key_Home || Event->modifiers() != Qt::NoModifier)
        return TDialogMainBase::keyPressEvent(Event);
    // The chosen row stays chosen (a picker may start on the caller's model); it is brought into
    // view with the list's leading columns.
    QTreeWidget *list = FrameBasisModels->lvList;
    if (QTreeWidgetItem *current = list->currentItem())
        list->scrollToItem(current);
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->minimum());
    Event->accept();
}

} // namespace kv
