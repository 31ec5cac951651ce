/*
 * Shows rows of ID and name and gives back the objects behind the selected ones. AddItem stores
 * each object's pointer in its row, and SelectedObjects reads the pointers back once the dialog
 * has closed. The selection drives the OK button, and a double click accepts only if OK could. The
 * options have to be set before the rows are added, because AddItem applies them row by row.
 */
#include "app/shell/bases/FormSelect.h"

#include "platform/rtl/Translate.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace kv::picklist {

namespace {
// The data role under which column 0 carries the object pointer; AddItem and SelectedObjects must
// agree on it.
constexpr int ObjectRole = Qt::UserRole + 1;
}

TFormSelect::TFormSelect(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormSelect"), Owner)
{
    setWindowTitle(ResourceString("Select"));
    resize(460, 294);
    pnHeader = new QLabel(ResourceString("Select"), this);
    pnHeader->setObjectName(QStringLiteral("pnHeader"));
    pnHeader->setFrameShape(QFrame::StyledPanel);
    pnHeader->setMinimumHeight(28);
    lbCriteria = new QLabel(ResourceString("Criteria"), this);
    lbCriteria->setObjectName(QStringLiteral("lbCriteria"));

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({ResourceString("ID"), ResourceString("Name")});
    ListView1->setRootIsDecorated(false);
    ListView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Nothing is selected yet; selectionChanged takes over from here.
    btnOK->setEnabled(false);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancelx"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    pnAddDelete = new QWidget(this);
    pnAddDelete->setObjectName(QStringLiteral("pnAddDelete"));
    auto *extra = new QHBoxLayout(pnAddDelete);
    extra->setContentsMargins(0, 0, 0, 0);
    btnNew = new QPushButton(ResourceString("New"), pnAddDelete);
    btnHelp = new QPushButton(ResourceString("Help"), pnAddDelete);
    btnDelete = new QPushButton(ResourceString("Delete"), pnAddDelete);
    for (QPushButton *b : {btnNew, btnHelp, btnDelete})
        extra->addWidget(b);
    // The panel's buttons close the dialog: New and Delete as OK, Help as Cancel.
    connect(btnNew, &QPushButton::clicked, this, &QDialog::accept);
    // New and Delete end with the same Accepted result as OK, so the result code does not tell
    // them apart. They also work without a selection, in which case SelectedObjects is empty.
    connect(btnDelete, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHelp, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout();
    buttons->addWidget(pnAddDelete);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnHeader);
    layout->addWidget(lbCriteria);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &TFormSelect::selectionChanged);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListDoubleClicked(); });
}

void TFormSelect::SetHeaderText(const QString &Text) { pnHeader->setText(Text); }

void TFormSelect::SetCriteriaText(const QString &Text) { lbCriteria->setText(Text); }

// Hiding the panel takes its three child buttons along; OK and Cancel sit outside it and stay.
void TFormSelect::HideAddAndDelete() { pnAddDelete->hide(); }

// Extended selection lets Ctrl and Shift add rows; single selection drops the previous row when
// another is picked.
void TFormSelect::SetMultiSelect(bool Value)
{
    ListView1->setSelectionMode(Value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TFormSelect::AddItem(const QString &Caption, const QString &Text, TBaseObject *Obj)
{
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Passing the view as parent appends the row and makes the view its owner.
    auto *item = new QTreeWidgetItem(ListView1, {Caption, Text});
    // Stored as a plain void pointer, so it must be read back as exactly that type. The object has
    // to stay alive as long as SelectedObjects may be called.
    item->setData(0, ObjectRole, QVariant::fromValue(static_cast<void *>(Obj)));
    // Editability is fixed per row at this moment; changing AllowEditCaptions later does not alter
    // rows already there. An edit changes the row's text, while nothing here writes it to the
    // object.
    if (AllowEditCaptions)
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    ListView1->setEditTriggers(AllowEditCaptions ? QAbstractItemView::EditKeyPressed : QAbstractItemView::NoEditTriggers);
}

std::vector<TBaseObject *> TFormSelect::SelectedObjects() const
{
    std::vector<TBaseObject *> objects;
    // Walks the rows instead of using selectedItems, so the order is that of the list: picking the
    // third row and then the first returns first, third. A row added with a null object yields a
    // null entry.
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *item = ListView1->topLevelItem(i); item->isSelected())
            objects.push_back(static_cast<TBaseObject *>(item->data(0, ObjectRole).value<void *>()));
    return objects;
}

// OK follows whether any row is selected: unselecting one of two selected rows keeps it on.
void TFormSelect::selectionChanged() { btnOK->setEnabled(!ListView1->selectedItems().isEmpty()); }

void TFormSelect::ListDoubleClicked()
{
    // The OK test also respects a caller that has switched the public button off itself.
    if (DoubleClickAccepts && !ListView1->selectedItems().isEmpty() && btnOK->isEnabled())
        accept();
}

} // namespace kv::picklist
