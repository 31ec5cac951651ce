/*
 * Lets the user browse, rename, add and delete the fill patterns of one type, and edit the
 * selected one in an embedded grid editor. The rows hold plain pointers into the system and
 * customer lists, so both lists must outlive the frame. Choosing a type refills the tree; choosing
 * a row runs ShowGridInEditor, which either loads the pattern into the editor or copies pending
 * edits back from it. Filling holds the editor back while rows change, m_editing keeps captions
 * set by code from being read as typed IDs, and GridChanged marks edits not yet copied back.
 */
#include "app/cad/texts/FraPatterns.h"

#include "app/cad/patterns/FraGrid.h"
#include "domain/core/BaseObjects.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// Column 0 of a row keeps its pattern under this role as a void pointer; GridOf casts it back. The
// row does not own the pattern.
constexpr int GridRole = Qt::UserRole;

} // namespace

// The signals are connected after the type combo is filled, so filling it starts no refill. The
// tree stays empty until one of the list setters is called.
TFramePatterns::TFramePatterns(TProblemDomain *Domain, QWidget *Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("FramePatterns"));
    auto *main = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(ResourceString("Pattern Type"), this));
    ComboBoxType = new QComboBox(this);
    // The enum value travels as item data, so ChosenType stays right when the rows shift after
    // "Default" is removed.
    for (int t = int(TGridType::gtFloorType); t <= int(TGridType::gtPriorityState); ++t)
        ComboBoxType->addItem(GridTypeToStr(TGridType(t)), t);
    left->addWidget(ComboBoxType);
    left->addWidget(new QLabel(ResourceString("Patterns"), this));
    ListViewGrids = new QTreeWidget(this);
    ListViewGrids->setObjectName(QStringLiteral("ListViewGrids"));
    ListViewGrids->setColumnCount(2);
    ListViewGrids->setHeaderLabels({ResourceString("ID"), ResourceString("S/C")});
    ListViewGrids->setRootIsDecorated(false);
    // Several rows can be selected: delete and the program sub type work on the whole selection,
    // while the editor follows the current row.
    ListViewGrids->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewGrids->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewGrids->header()->setSectionsClickable(false);
    ListViewGrids->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    left->addWidget(ListViewGrids, 1);
    lbProgramType = new QLabel(ResourceString("Program type"), this);
    left->addWidget(lbProgramType);
    cbProgramSubType = new QComboBox(this);
    // The index in this combo is the stored sub type, "Program 1" being 0 and "Program alternative
    // 3" being 8. Reordering the captions would change the meaning of stored patterns.
    for (const char *caption : {KV_TR_NOOP("Program 1"), KV_TR_NOOP("Program 2"), KV_TR_NOOP("Program 3"), KV_TR_NOOP("Program Text 1"), KV_TR_NOOP("Program Text 2"),
                                KV_TR_NOOP("Program Text 3"), KV_TR_NOOP("Program alternative 1"), KV_TR_NOOP("Program alternative 2"), KV_TR_NOOP("Program alternative 3")})
        cbProgramSubType->addItem(ResourceString(caption));
    left->addWidget(cbProgramSubType);
    acAdd = new QAction(ResourceString("Add"), this);
    acDelete = new QAction(ResourceString("Delete"), this);
    acImportSystemData = new QAction(ResourceString("Import System Patterns"), this);
    auto *buttons = new QHBoxLayout;
    ButtonAdd = new QPushButton(acAdd->text(), this);
    ButtonDelete = new QPushButton(acDelete->text(), this);
    buttons->addWidget(ButtonAdd);
    buttons->addWidget(ButtonDelete);
    buttons->addStretch();
    left->addLayout(buttons);
    main->addLayout(left, 1);
    FrameGrid = new TFrameGrid(Domain, this);
    main->addWidget(FrameGrid);

    auto *menu = new QMenu(this);
    menu->addAction(acAdd);
    menu->addAction(acDelete);
    menu->addSeparator();
    menu->addAction(acImportSystemData);
    ListViewGrids->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the menu position in viewport coordinates, hence the mapping through
    // viewport().
    connect(ListViewGrids, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &At) { menu->popup(ListViewGrids->viewport()->mapToGlobal(At)); });
    connect(acAdd, &QAction::triggered, this, [this] { acAddExecute(); });
    connect(acDelete, &QAction::triggered, this, [this] { acDeleteExecute(); });
    connect(ButtonAdd, &QPushButton::clicked, acAdd, &QAction::trigger);
    connect(ButtonDelete, &QPushButton::clicked, acDelete, &QAction::trigger);
    connect(ComboBoxType, &QComboBox::currentIndexChanged, this, [this] { ComboBoxTypeChange(); });
    // activated fires on a user's choice alone, so ShowGridInEditor can set the index without
    // starting a sub type change.
    connect(cbProgramSubType, &QComboBox::activated, this, [this] { cbProgramSubTypeChange(); });
    connect(ListViewGrids, &QTreeWidget::currentItemChanged, this, [this] { ListViewGridsChange(); });
    // itemChanged also fires when code sets a caption; m_editing filters those out, and column 0
    // is the ID.
    connect(ListViewGrids, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *Item, int Column) {
        if (Column == 0 && !m_editing)
            ListViewGridsEdited(Item, Item->text(0));
    });
    FrameGrid->OnChange = [this](TFrameGrid *) { EditorChanged(); };
    // The user cannot switch a pattern between system and customer here. FillGridList and
    // ShowGridInEditor repeat this after refilling and loading.
    FrameGrid->rbSystem->setEnabled(false);
    FrameGrid->rbCustomer->setEnabled(false);
}

// Row pointers are followed here, so the pattern lists must still exist. The IDs are compared
// first, so that the editor's content does not land in a different pattern.
TFramePatterns::~TFramePatterns()
{
    // The callback captures this frame, but the editor is a child widget and is destroyed later
    // than this body runs.
    FrameGrid->OnChange = nullptr;
    // The last edit of the selected pattern is kept.
    if (TGrid *grid = GridOf(ListViewGrids->currentItem()); grid && GridChanged &&
                                                            grid->GetUserID() == FrameGrid->GetEditedGrid()->GetUserID())
        grid->Assign(FrameGrid->GetEditedGrid());
}

// Gives nullptr for a null item and for a row without a stored pattern, so callers can pass
// currentItem() unchecked.
TGrid *TFramePatterns::GridOf(const QTreeWidgetItem *Item)
{
    return Item ? static_cast<TGrid *>(Item->data(0, GridRole).value<void *>()) : nullptr;
}

void TFramePatterns::SetGridList(TGridList *List)
{
    // Removing "Default" while it is the chosen type moves the combo on and runs
    // ComboBoxTypeChange, so the list has to be set before that. A second call finds no such entry
    // and just refills.
    CustomerGridList = List;
    const int defaultItem = ComboBoxType->findData(int(TGridType::gtDefault));
    if (defaultItem >= 0)
        ComboBoxType->removeItem(defaultItem);
    FillGridList();
    showFirst();
}

void TFramePatterns::SetSystemGridList(TSystemGridList *List)
{
    SystemGridList = List;
    FillGridList();
    showFirst();
}

TGridType TFramePatterns::ChosenType() const { return TGridType(ComboBoxType->currentData().toInt()); }

// The loop runs backwards because taking a row shifts those below it. Only the row goes; the
// hidden pattern stays in its list. With system "A1" of sub type 0 shown, adding customer "a1" of
// sub type 0 replaces the row, while "a1" of sub type 1 gets a row of its own.
void TFramePatterns::addItem(TGrid *Grid)
{
    // A customer pattern takes the place of the system pattern of the same ID and sub type.
    for (int i = ListViewGrids->topLevelItemCount() - 1; i >= 0; --i) {
        TGrid *shown = GridOf(ListViewGrids->topLevelItem(i));
        if (shown && shown->GetUserID().compare(Grid->GetUserID(), Qt::CaseInsensitive) == 0 &&
            shown->GetSubType() == Grid->GetSubType())
            delete ListViewGrids->takeTopLevelItem(i);
    }
    // The item joins the tree at once, so the calls below raise itemChanged. Callers set m_editing
    // first, or the new row would be handled as a rename.
    auto *item = new QTreeWidgetItem(ListViewGrids);
    item->setText(0, Grid->GetUserID());
    item->setText(1, Grid->GetIsSystemGrid() ? QStringLiteral("S") : QStringLiteral("C"));
    item->setData(0, GridRole, QVariant::fromValue(static_cast<void *>(Grid)));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
}

void TFramePatterns::FillGridList()
{
    const TGridType type = ChosenType();
    m_editing = true;
    ListViewGrids->clear();
    // Rows that come and go during the fill can move the current item; with Filling set that does
    // not reach the editor.
    Filling = true;
    // The system list comes first so that addItem lets customer patterns replace system ones. The
    // other order would hide the customer's patterns.
    for (TGridList *list : {static_cast<TGridList *>(SystemGridList), CustomerGridList}) {
        if (!list)
            continue;
        for (int i = 0; i < list->GetCount(); ++i) {
            TGrid *grid = list->GetItems(i);
            const TGridType kind = grid->GetGridType();
            // "Default" also gathers the inactive patterns; they therefore count towards the limit
            // in CanAdd.
            if (kind == type || (type == TGridType::gtDefault && kind == TGridType::gtInactive))
                addItem(grid);
        }
    }
    // The hold ends here, so acAddExecute and acDeleteExecute set Filling again after calling this
    // method.
    Filling = false;
    m_editing = false;
    FrameGrid->rbSystem->setEnabled(false);
    FrameGrid->rbCustomer->setEnabled(false);
    UpdateButtons();
    const bool inspection = type == TGridType::gtInspection;
    // Inspection IDs are locked because InspectionGridName tells the two patterns apart by
    // caption.
    for (int i = 0; i < ListViewGrids->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = ListViewGrids->topLevelItem(i);
        item->setFlags(inspection ? item->flags() & ~Qt::ItemIsEditable : item->flags() | Qt::ItemIsEditable);
    }
    const bool program = type == TGridType::gtProgramCode;
    cbProgramSubType->setEnabled(program);
    lbProgramType->setEnabled(program);
    FrameGrid->RedrawExample();
}

// The limits count the rows shown, system ones included: one for "Default", two for inspection.
// Without a list there is nowhere to add to.
bool TFramePatterns::CanAdd() const
{
    const TGridType type = ChosenType();
    const int count = ListViewGrids->topLevelItemCount();
    if (type == TGridType::gtDefault && count >= 1)
        return false;
    if (type == TGridType::gtInspection && count >= 2)
        return false;
    return CustomerGridList || SystemGridList;
}

void TFramePatterns::UpdateButtons()
{
    acAdd->setEnabled(CanAdd());
    ButtonAdd->setEnabled(acAdd->isEnabled());
    const TGridType type = ChosenType();
    // Default and inactive patterns cannot be deleted. With a customer list set, a system pattern
    // is locked too; without one, system patterns are what is being edited and can go.
    bool del = ListViewGrids->currentItem() != nullptr && type != TGridType::gtDefault && type != TGridType::gtInactive;
    if (TGrid *grid = GridOf(ListViewGrids->currentItem()); del && CustomerGridList && grid && grid->GetIsSystemGrid())
        del = false;
    acDelete->setEnabled(del);
    ButtonDelete->setEnabled(del);
}

// Alternates between the two fixed names by looking at the first row: an empty list gives
// "Inspect", and a first row "Inspect" gives "No inspection". This relies on the limit of two rows
// in CanAdd.
QString TFramePatterns::InspectionGridName() const
{
    const QTreeWidgetItem *first = ListViewGrids->topLevelItem(0);
    return first && first->text(0) == ResourceString("Inspect") ? ResourceString("No inspection") : ResourceString("Inspect");
}

void TFramePatterns::showFirst()
{
    if (QTreeWidgetItem *first = ListViewGrids->topLevelItem(0)) {
        ListViewGrids->setCurrentItem(first);
        // Called directly as well, since setCurrentItem raises no signal when the first row is
        // already current.
        ShowGridInEditor(GridOf(first));
    }
    UpdateButtons();
}

void TFramePatterns::ComboBoxTypeChange()
{
    TBusyCursor busy;
    FillGridList();
    showFirst();
    ListViewGrids->setFocus();
}

void TFramePatterns::ListViewGridsChange()
{
    if (!Filling)
        ShowGridInEditor(GridOf(ListViewGrids->currentItem()));
    UpdateButtons();
}

// Works in two directions. If the editor holds another ID or type, Grid is loaded into it; if it
// already holds this one and was changed, the edits are copied into Grid. Does nothing while
// Filling is set.
void TFramePatterns::ShowGridInEditor(TGrid *Grid)
{
    if (Filling || !Grid)
        return;
    TGrid *edited = FrameGrid->GetEditedGrid();
    if (Grid->GetUserID() != edited->GetUserID() || Grid->GetGridType() != edited->GetGridType())
        FrameGrid->LoadGrid(Grid);
    else if (GridChanged) {
        // The sub type is read before Assign and set afterwards, so the editor's copy does not
        // decide it. A program pattern takes the combo's index, another type gets its old value
        // back.
        const std::int32_t subType = Grid->GetSubType();
        Grid->Assign(edited);
        Grid->SetSubType(Grid->GetGridType() == TGridType::gtProgramCode ? cbProgramSubType->currentIndex() : subType);
    }
    if (Grid->GetGridType() == TGridType::gtProgramCode) {
        cbProgramSubType->setCurrentIndex(FrameGrid->WorkingGrid()->GetSubType());
        Grid->SetSubType(cbProgramSubType->currentIndex());
    }
    // Cleared after loading, so a change reported on the way here does not count as a user's edit.
    GridChanged = false;
    FrameGrid->rbSystem->setEnabled(false);
    FrameGrid->rbCustomer->setEnabled(false);
    UpdateButtons();
}

// Just records the edit; the domain pattern is written later, by ShowGridInEditor or the
// destructor. Ending Filling lets row changes reach the editor again.
void TFramePatterns::EditorChanged()
{
    Filling = false;
    GridChanged = true;
}

void TFramePatterns::ListViewGridsEdited(QTreeWidgetItem *Item, const QString &Text)
{
    TGrid *grid = GridOf(Item);
    if (!grid)
        return;
    Filling = true;
    bool taken = false;
    // Program patterns may share an ID, since their sub type tells them apart. For the others,
    // with "A" and "B" shown, renaming "B" to "a" is refused, while renaming "A" to "a" passes.
    if (grid->GetGridType() != TGridType::gtProgramCode)
        for (int i = 0; i < ListViewGrids->topLevelItemCount() && !taken; ++i) {
            // The edited item itself does not count: confirming its ID or changing its case passes.
            QTreeWidgetItem *other = ListViewGrids->topLevelItem(i);
            taken = other != Item && other->text(0).compare(Text, Qt::CaseInsensitive) == 0;
        }
    // Both branches write the caption, which would call this method again without the flag.
    m_editing = true;
    if (taken) {
        Item->setText(0, grid->GetUserID());
        MessageDlgCaption(ResourceString("Error!"), ResourceString("ID exists!"), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    } else {
        grid->SetUserID(Text);
        // The domain takes a change of letter case alone as no change: the caption shows what is kept.
        Item->setText(0, grid->GetUserID());
    }
    m_editing = false;
    Filling = false;
    // Comes after Filling is cleared, as ShowGridInEditor returns at once while it is set. After a
    // new ID the editor no longer matches and loads the pattern afresh.
    ShowGridInEditor(grid);
}

void TFramePatterns::acAddExecute()
{
    if (!CanAdd())
        return;
    Filling = true;
    const TGridType type = ChosenType();
    // With a customer list set, new patterns go there and the system list is left alone.
    TGridList *list = CustomerGridList ? CustomerGridList : SystemGridList;
    auto *grid = static_cast<TGrid *>(list->Add());
    // The name depends on the rows shown before the new one, so it is taken ahead of addItem.
    if (type == TGridType::gtInspection)
        grid->SetUserID(InspectionGridName());
    grid->SetGridType(type);
    m_editing = true;
    addItem(grid);
    m_editing = false;
    if (type != TGridType::gtInspection) {
        if (CustomerGridList) {
            FillGridList();
            // FillGridList has just ended the hold. It is kept on while the ID is being typed;
            // ListViewGridsEdited ends it and shows the pattern.
            Filling = true;
        }
        // The refill rebuilt the rows, so the new one is found by its pattern pointer.
        for (int i = 0; i < ListViewGrids->topLevelItemCount(); ++i)
            if (QTreeWidgetItem *item = ListViewGrids->topLevelItem(i); GridOf(item) == grid) {
                ListViewGrids->setCurrentItem(item);
                ListViewGrids->editItem(item, 0);
            }
    } else {
        // An inspection pattern has a fixed name and opens no inline edit, so the hold ends here.
        Filling = false;
    }
    UpdateButtons();
}

void TFramePatterns::acDeleteExecute()
{
    if (!acDelete->isEnabled())
        return;
    // Deleting rows moves the current item, which would otherwise load patterns in the middle of
    // the loop.
    Filling = true;
    QTreeWidgetItem *current = ListViewGrids->currentItem();
    int position = current ? ListViewGrids->indexOfTopLevelItem(current) : 0;
    QList<QTreeWidgetItem *> items = ListViewGrids->selectedItems();
    if (items.isEmpty() && current)
        items << current;
    for (QTreeWidgetItem *item : items) {
        if (TGrid *grid = GridOf(item)) {
            // A mixed selection can contain system rows although the button was enabled for a
            // customer row; those are passed over.
            if (CustomerGridList && grid->GetIsSystemGrid())
                continue;
            grid->Delete();
        }
        delete item;
    }
    // Refilling brings back system patterns that the deleted customer patterns had covered.
    if (CustomerGridList)
        FillGridList();
    const int count = ListViewGrids->topLevelItemCount();
    // The row that moved up is chosen next. Deleting row 4 of five leaves four rows, so position
    // becomes 3; an empty list gives -1 and nothing is selected.
    if (position >= count)
        position = count - 1;
    Filling = true;
    if (position >= 0) {
        ListViewGrids->setCurrentItem(ListViewGrids->topLevelItem(position));
        ListViewGrids->scrollToItem(ListViewGrids->currentItem());
    }
    ListViewGrids->setFocus();
    Filling = false;
    ShowGridInEditor(GridOf(ListViewGrids->currentItem()));
    UpdateButtons();
}

void TFramePatterns::cbProgramSubTypeChange()
{
    for (QTreeWidgetItem *item : ListViewGrids->selectedItems())
        if (TGrid *grid = GridOf(item))
            grid->SetSubType(cbProgramSubType->currentIndex());
    // With extended selection the current row can lie outside the selection, so it is handled
    // separately.
    if (TGrid *grid = GridOf(ListViewGrids->currentItem()))
        grid->SetSubType(cbProgramSubType->currentIndex());
    TBusyCursor busy;
    // The sub type is part of the key by which addItem hides rows, so a change can cover or
    // uncover a system pattern.
    FillGridList();
    showFirst();
}

} // namespace kv
