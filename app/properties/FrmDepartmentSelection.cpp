/*
 * Offers a department tree for picking one entry and leaves the result to be read after the dialog
 * closes. Filling walks the nested lists recursively and stores each department's address in its
 * tree item; reading the selection turns that address back into a pointer. The items neither own
 * nor watch the departments, so the lists must outlive the filled tree. Double click and Enter
 * both act by clicking the Select button, whose enabled state follows the tree's selection.
 */
#include "app/properties/FrmDepartmentSelection.h"

#include "domain/levels/Departments.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace kv {

// Select starts disabled because the tree is still empty; FillTree and the selection signals bring
// it up to date later.
TDepartmentSelectionForm::TDepartmentSelectionForm(QWidget *Owner)
    : TDialogMainBase(QStringLiteral("DepartmentSelectionForm"), Owner)
{
    setWindowTitle(ResourceString("Department Selection"));
    resize(420, 460);
    auto *column = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *header = new QLabel(ResourceString("Department Selection"), this);
    header->setObjectName(QStringLiteral("PanelHeader"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    top->addWidget(header, 1);
    BitBtnSelect = new QPushButton(ResourceString("Select"), this);
    BitBtnSelect->setObjectName(QStringLiteral("BitBtnSelect"));
    BitBtnSelect->setEnabled(false);
    BitBtnCancel = new QPushButton(ResourceString("Cancel"), this);
    BitBtnCancel->setObjectName(QStringLiteral("BitBtnCancel"));
    BitBtnHelp = new QPushButton(ResourceString("Help    "), this);
    BitBtnHelp->setObjectName(QStringLiteral("BitBtnHelp"));
    BitBtnHelp->setToolTip(ResourceString("Help (F1)"));
    BitBtnHelp->hide();
    for (QPushButton *b : {BitBtnSelect, BitBtnCancel, BitBtnHelp}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press one of them instead of reaching the tree's handling.
        b->setAutoDefault(false);
        top->addWidget(b);
    }
    column->addLayout(top);
    treeviewDepartments = new QTreeWidget(this);
    treeviewDepartments->setObjectName(QStringLiteral("treeviewDepartments"));
    treeviewDepartments->setHeaderHidden(true);
    treeviewDepartments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeviewDepartments->setExpandsOnDoubleClick(true);
    // The same filter is also installed on the application below, which Qt asks first. Returning
    // true there ends the delivery, so one Enter release clicks Select once.
    treeviewDepartments->installEventFilter(this);
    column->addWidget(treeviewDepartments, 1);

    connect(BitBtnSelect, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtnHelp, &QPushButton::clicked, this, &TDepartmentSelectionForm::BitBtnHelpClick);
    // Qt keeps the current item and the selection apart and may change one without the other, so
    // both signals lead to the same check.
    connect(treeviewDepartments, &QTreeWidget::currentItemChanged, this, &TDepartmentSelectionForm::UpdateSelectButton);
    connect(treeviewDepartments, &QTreeWidget::itemSelectionChanged, this, &TDepartmentSelectionForm::UpdateSelectButton);
    connect(treeviewDepartments, &QTreeWidget::itemDoubleClicked, this, &TDepartmentSelectionForm::treeviewDepartmentsDblClick);
    // F1 from every control of the window.
    qApp->installEventFilter(this);
}

// A null Parent makes top-level nodes; the recursion passes each new item as the parent of its
// sub-departments. Null list entries are skipped together with their node.
void TDepartmentSelectionForm::addDepartments(QTreeWidgetItem *Parent, TDepartmentList &List)
{
    for (int i = 0; i < List.GetCount(); ++i) {
        TDepartment *department = List.GetItems(i);
        if (!department)
            continue;
        const QString caption = department->GetUserID() + QStringLiteral(", ") + department->GetText();
        auto *item = Parent ? new QTreeWidgetItem(Parent, {caption}) : new QTreeWidgetItem(treeviewDepartments, {caption});
        // Stored as void*, so SelectedDepartment must read exactly that type before casting back
        // to TDepartment.
        item->setData(0, Qt::UserRole, QVariant::fromValue<void *>(department));
        if (TDepartmentList *children = department->DepartmentListRef())
            addDepartments(item, *children);
    }
}

// Replaces the earlier nodes, so item pointers from a previous fill become invalid.
void TDepartmentSelectionForm::FillTree(TDepartmentList *List)
{
    treeviewDepartments->clear();
    if (List)
        addDepartments(nullptr, *List);
    treeviewDepartments->expandAll();
    // Nothing is chosen until the user chooses.
    treeviewDepartments->setCurrentItem(nullptr);
    // SelectedDepartment and the button go by the selection, not by the current item, hence the
    // separate clearing.
    treeviewDepartments->clearSelection();
    // Called directly because no selection signal comes when nothing was selected before.
    UpdateSelectButton();
}

TDepartment *TDepartmentSelectionForm::SelectedDepartment() const
{
    const QList<QTreeWidgetItem *> selected = treeviewDepartments->selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<TDepartment *>(selected.first()->data(0, Qt::UserRole).value<void *>());
}

void TDepartmentSelectionForm::UpdateSelectButton() { BitBtnSelect->setEnabled(!treeviewDepartments->selectedItems().isEmpty()); }

void TDepartmentSelectionForm::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    UpdateSelectButton();
}

// Opening and closing a node is done by the tree itself through setExpandsOnDoubleClick; this
// handler only adds the accepting of a leaf.
void TDepartmentSelectionForm::treeviewDepartmentsDblClick()
{
    const QList<QTreeWidgetItem *> selected = treeviewDepartments->selectedItems();
    // A department with sub-departments only opens or closes.
    if (!selected.isEmpty() && selected.first()->childCount() == 0 && BitBtnSelect->isEnabled())
        BitBtnSelect->click();
}

void TDepartmentSelectionForm::BitBtnHelpClick()
{
    if (OnHelp)
        OnHelp(objectName());
    else
        QWhatsThis::showText(mapToGlobal(QPoint(0, 0)), objectName(), this);
}

void TDepartmentSelectionForm::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        // Enter belongs to the tree (its key-up), not to a default button.
        Event->accept();
        return;
    }
    TDialogMainBase::keyPressEvent(Event);
}

// As an application filter this sees the events of other windows too, so the F1 branch first
// checks that the receiver is a widget of this dialog.
bool TDepartmentSelectionForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F1) {
        auto *widget = qobject_cast<QWidget *>(Watched);
        if (widget && widget->window() == this) {
            BitBtnHelpClick();
            return true;
        }
    }
    if (Watched == treeviewDepartments && Event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(Event)->key();
        // Unlike the double click, Enter also takes a department that has sub-departments.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && BitBtnSelect->isEnabled()) {
            BitBtnSelect->click();
            return true;
        }
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv
