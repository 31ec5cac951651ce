/*
 * Shows a list of objects above and, below it, either the selected object's methods or, for a
 * group, a table of its members with editable amounts. Selection changes and refills go through
 * ObjectChanged, which rebuilds the lower pane, lays it out and refreshes the commands. Observers
 * bring outside changes into the rows. While the frame fills or runs certain commands, m_filling
 * mutes its handlers and the rows are rebuilt afterwards; the flag is a plain bool, so muted
 * sections must not be nested. Method rows hold raw pointers and own nothing.
 */
#include "app/masterdata/FraObjMet.h"

#include "app/masterdata/FrmAddMethods.h"
#include "app/masterdata/FrmEditObjMeth.h"
#include "app/masterdata/FrmEditObject.h"
#include "app/shell/bases/CollSort.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/StdFunctions.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/mapping/ProxyObject.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>

namespace kv {

namespace {

// The distance in pixels from the split position to the lower pane; the drag bar fills all but 4
// of it.
constexpr int PaneTop = 10;

// False without an active user or without settings, so New then opens its dialog only once.
bool autoCreate()
{
    const TUser *user = TUserList::GetActiveUser();
    return user && user->GetSettings() && user->GetSettings()->GetAutoCreate();
}

// Two decimals whatever the value, so 12.5 shows as "12.50".
QString costText(double Cost) { return QString::number(Cost, 'f', 2); }

// The object editor of the list's kind.
std::unique_ptr<TFormEditObject> CreateObjectEditor(const TCustomObjectList *List, QWidget *Owner)
{
    // The class infos are compared by address, so only the exact class matches; a list of a class
    // derived from TInventoryObject would get the general editor at the end.
    if (&List->GetObjectClass() == &TInventoryObject::StaticClassInfo())
        return std::make_unique<TFormEditInventory>(Owner);
    if (&List->GetObjectClass() == &TFloorObject::StaticClassInfo())
        return std::make_unique<TFormEditFloor>(Owner);
    return std::make_unique<TFormEditObject>(Owner);
}

// Reads back the pointer that addMethodRow stored as a number. A null item or a row without that
// data gives nullptr. The pointer does not keep the method alive, so a row must not outlive its
// method.
TObjectMethod *methodOf(const QTreeWidgetItem *Item)
{
    return Item ? reinterpret_cast<TObjectMethod *>(Item->data(0, TFrameStdList::ObjectRole).value<quintptr>()) : nullptr;
}

} // namespace

// Builds the widgets first, then the actions, the connections and the observers. layoutPane and
// UpdateMethodActions come last because they touch the lists, buttons and actions made before
// them.
TFrameObjMet::TFrameObjMet(QWidget *Parent) : TFrameObjects(Parent, QStringLiteral("FrameObjMet"))
{
    setObjectName(QStringLiteral("FrameObjMet"));
    SetWriteArea(TRightArea::raKeyFigures);
    SetHideHeader(true);
    lvList->setHeaderLabels({ResourceString("ID"), ResourceString("Name"), ResourceString("Unit"), ResourceString("Work type")});
    lvList->setColumnWidth(0, 100);
    lvList->setColumnWidth(1, 250);
    lvList->setColumnWidth(2, 80);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };

    lvObjectMethods = new QTreeWidget(pnBack);
    lvObjectMethods->setObjectName(QStringLiteral("lvObjectMethods"));
    lvObjectMethods->setRootIsDecorated(false);
    lvObjectMethods->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvObjectMethods->setHeaderLabels({ResourceString("ID"), ResourceString("Method"), ResourceString("Time 1"),
                                      ResourceString("Time 2"), ResourceString("Time 3"), ResourceString("Time 4"),
                                      ResourceString("Time 5"), ResourceString("Cost"), ResourceString("Worktype")});
    // Sorting stays on, so a row's position says nothing about the method's index in its list;
    // rows are found by pointer instead.
    lvObjectMethods->setSortingEnabled(true);
    lvObjectMethods->sortByColumn(0, Qt::AscendingOrder);
    sgObjects = new QTableWidget(pnBack);
    sgObjects->setObjectName(QStringLiteral("sgObjects"));
    sgObjects->setColumnCount(4);
    sgObjects->setHorizontalHeaderLabels({QLatin1Char(' ') + ResourceString("Amount"), QLatin1Char(' ') + ResourceString("ID"),
                                          QLatin1Char(' ') + ResourceString("Name"), QString()});
    sgObjects->verticalHeader()->hide();
    // GroupShown reads this table's visibility as the frame's state, so it starts hidden, which
    // means "no group".
    sgObjects->hide();

    paMethodBtns = new QWidget(pnBack);
    paMethodBtns->setObjectName(QStringLiteral("paMethodBtns"));
    const auto button = [this](const char *Name, const QString &Text) {
        auto *b = new QPushButton(Text, paMethodBtns);
        b->setObjectName(QLatin1String(Name));
        return b;
    };
    btnEditObjMet = button("btnEditObjMet", ResourceString("Edit"));
    btnNewObjMet = button("btnNewObjMet", ResourceString("New"));
    btnDeleteObjMet = button("btnDeleteObjMet", ResourceString("Delete"));
    const auto action = [this](const char *Name, const QString &Text) {
        auto *a = new QAction(Text, this);
        a->setObjectName(QLatin1String(Name));
        return a;
    };
    acNewObjMet = action("acNewObjMet", ResourceString("New"));
    acEditObjMet = action("acEditObjMet", ResourceString("Edit"));
    acDeleteObjMet = action("acDeleteObjMet", ResourceString("Delete"));
    acAddMethods = action("acAddMethods", ResourceString("Add Methods To Multiple Selected Objects"));
    connect(acNewObjMet, &QAction::triggered, this, [this] { NewObjMet(); });
    connect(acEditObjMet, &QAction::triggered, this, [this] { EditObjMet(); });
    connect(acDeleteObjMet, &QAction::triggered, this, [this] { DeleteObjMet(); });
    connect(acAddMethods, &QAction::triggered, this, [this] { AddMethodsToSelected(); });
    acChangeMethodWorkType = action("acChangeMethodWorkType", ResourceString("Change Worktype (On Slelected Methods)"));
    miChangeWorktypeOnSelectedMethods = new QMenu(acChangeMethodWorkType->text(), this);
    miChangeWorktypeOnSelectedMethods->setObjectName(QStringLiteral("miChangeWorktypeOnSelectedMethods"));
    acChangeMethodWorkType->setMenu(miChangeWorktypeOnSelectedMethods);
    // Work types count from 1 and the array from 0: type 1 sits in slot 0, type 11 in slot 10. The
    // type is captured by value, so each action keeps its own number after the loop has moved on.
    for (int type = 1; type <= 11; ++type) {
        QAction *a = miChangeWorktypeOnSelectedMethods->addAction(TSFObjFuncs::GetWorkTypeName(type));
        a->setData(type);
        connect(a, &QAction::triggered, this, [this, type] { ChangeMethodWorkType(type); });
        MethodWorkTypeActions[std::size_t(type - 1)] = a;
    }
    connect(miChangeWorktypeOnSelectedMethods, &QMenu::aboutToShow, this, &TFrameObjMet::miChangeMethodWorkTypeShow);
    lvObjectMethods->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Each button triggers its action, so the button and the context menu share one command. A
    // disabled action ignores the trigger.
    for (auto [b, a] : {std::pair{btnNewObjMet, acNewObjMet}, std::pair{btnEditObjMet, acEditObjMet},
                        std::pair{btnDeleteObjMet, acDeleteObjMet}}) {
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        lvObjectMethods->addAction(a);
    }
    lvObjectMethods->addAction(acChangeMethodWorkType);
    lvList->addAction(acAddMethods);
    paResize = new QWidget(pnBack);
    paResize->setObjectName(QStringLiteral("paResize"));
    paResize->setCursor(Qt::SplitVCursor);
    paResize->installEventFilter(this);

    connect(lvList, &QTreeWidget::itemSelectionChanged, this, [this] { ObjectChanged(); });
    // Filling the table also raises itemChanged, so only changes made outside a fill count as user
    // input, and only those in the amount column.
    connect(sgObjects, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *Item) {
        if (!m_filling && Item->column() == 0)
            AmountEdited(Item->row());
    });
    connect(lvObjectMethods, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateMethodActions(); });
    // The enabled state is asked because a double click reaches this handler whatever state the
    // action is in.
    connect(lvObjectMethods, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (acEditObjMet->isEnabled())
            EditObjMet();
    });
    // Reports the column and the direction in one number: the four columns give 0 to 3 when
    // descending and 4 to 7 otherwise, so the name column gives 1 or 5.
    connect(lvList->header(), &QHeaderView::sectionClicked, this, [this](int Column) {
        if (OnSortCode)
            OnSortCode(CollSort().IsDescending(lvList) ? Column : Column + 4);
    });
    makeObjectObservers();
    makeMethodObservers();
    layoutPane();
    UpdateMethodActions();
}

TFrameObjMet::~TFrameObjMet()
{
    // The observers go first: no notification reaches a half-destroyed frame.
    for (shell::TObserver *observer : ObjectObservers)
        delete observer;
    delete obObjectMethod;
    delete obMethod;
}

void TFrameObjMet::makeObjectObservers()
{
    // The list shows one kind, but the frame is kept while the browser switches kinds, and a group
    // is of another class than the objects beside it: every class gets its observer. Each observer
    // is found by the class of a pasted object; the object observers make any object one of the
    // shown kind, the group observers take a group only into a list of their own kind (the kind's
    // group class for the shown list; floors have none).
    struct TWatched {
        const char *Name;
        const TClassInfo *Kind; // a group's object class; nullptr for an object class
    };
    // The table is static and shared by all frames of this class, so it may hold only what does
    // not depend on one frame.
    static const TWatched watched[] = {
        {"TInventoryObject", nullptr},
        {"TWallObject", nullptr},
        {"TFloorObject", nullptr},
        {"TCeilingObject", nullptr},
        {"TSuppTimeObject", nullptr},
        {"TWindowObject", nullptr},
        {"TOutdoorObject", nullptr},
        {"TInventoryGroup", &TInventoryObject::StaticClassInfo()},
        {"TWallGroup", &TWallObject::StaticClassInfo()},
        {"TCeilingGroup", &TCeilingObject::StaticClassInfo()},
        {"TSuppTimeGroup", &TSuppTimeObject::StaticClassInfo()},
        {"TWindowGroup", &TWindowObject::StaticClassInfo()},
        {"TOutDoorGroup", &TOutdoorObject::StaticClassInfo()},
        {"TFloorGroup", &TFloorObject::StaticClassInfo()},
    };
    for (const TWatched &w : watched) {
        auto *observer = new shell::TObserver(this);
        observer->setObjectName(QStringLiteral("ob") + QLatin1String(w.Name));
        observer->SetParentList(osList);
        // The class first: an observer that registers for a control already served keeps out of
        // its entry, so the Edit commands of the list stay with obGen.
        observer->SetPDClassName(QLatin1String(w.Name));
        observer->SetAssociateControl(lvList);
        observer->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { objectUpdate(Obj, Kind); };
        // The handlers are taken from obGen as they are now, so obGen must have its own before
        // this runs.
        observer->OnGetSelected = obGen->OnGetSelected;
        observer->OnSetSelected = obGen->OnSetSelected;
        observer->OnGetOwner = obGen->OnGetOwner;
        const TClassInfo *kind = w.Kind;
        if (!kind) {
            observer->OnGetClass = [this]() -> const TClassInfo * {
                const TCustomObjectList *list = ObjectList();
                return list ? &list->GetObjectClass() : nullptr;
            };
            observer->OnCanPaste = [this](TObject *, TProxyObject *Mapper, const QString &) {
                const TClassInfo *pasted = Mapper ? Mapper->GetObjectClass() : nullptr;
                return ObjectList() && pasted && pasted->InheritsFrom(&TCustomObject::StaticClassInfo());
            };
        } else if (kind == &TFloorObject::StaticClassInfo()) {
            // Floors have no groups: nothing of this class is ever pasted.
            observer->OnCanPaste = [](TObject *, TProxyObject *, const QString &) { return false; };
        } else {
            observer->OnGetClass = [this]() -> const TClassInfo * {
                const TCustomObjectList *list = ObjectList();
                return list ? list->GetGroupClass() : nullptr;
            };
            // The kind is captured by value, as the loop variable is gone when the handler is
            // called.
            observer->OnCanPaste = [this, kind](TObject *, TProxyObject *, const QString &) {
                const TCustomObjectList *list = ObjectList();
                return list && &list->GetObjectClass() == kind;
            };
        }
        ObjectObservers.push_back(observer);
    }
}

// Sets up two observers on the method list: one for the object's own method entries, one for the
// methods they refer to. The second takes over three handlers of the first, so the first must be
// complete by then.
void TFrameObjMet::makeMethodObservers()
{
    obObjectMethod = new shell::TObserver(this);
    obObjectMethod->setObjectName(QStringLiteral("obObjectMethod"));
    obObjectMethod->SetParentList(osList);
    obObjectMethod->SetPDClassName(QStringLiteral("TObjectMethod"));
    obObjectMethod->SetAssociateControl(lvObjectMethods);
    obObjectMethod->OnGetSelected = [this](QObject *, std::vector<TObject *> &List) {
        for (QTreeWidgetItem *item : lvObjectMethods->selectedItems())
            List.push_back(methodOf(item));
    };
    // Replaces the selection by the given objects. One that is no object method, or has no row, is
    // skipped, since methodRow answers nullptr for a null method.
    obObjectMethod->OnSetSelected = [this](QObject *, std::vector<TObject *> &List) {
        lvObjectMethods->clearSelection();
        for (TObject *o : List)
            if (QTreeWidgetItem *row = methodRow(dynamic_cast<TObjectMethod *>(o))) {
                row->setSelected(true);
                // With the Select flag the row becomes current without clearing the others; the
                // plain call would leave only the last one selected.
                lvObjectMethods->setCurrentItem(row, 0, QItemSelectionModel::Select);
                lvObjectMethods->scrollToItem(row);
            }
    };
    // The selected object is the owner, so without a selection there is none.
    obObjectMethod->OnGetOwner = [this]() -> TObject * { return SelectedObject(); };
    obObjectMethod->OnCanPaste = [](TObject *, TProxyObject *Mapper, const QString &) {
        const TClassInfo *pasted = Mapper ? Mapper->GetObjectClass() : nullptr;
        return pasted && pasted->InheritsFrom(&TObjectMethod::StaticClassInfo());
    };
    obObjectMethod->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { objectMethodUpdate(Obj, Kind); };

    // The rows show the methods' names; a method belongs to the set's method list, never to an
    // object, so none is pasted here.
    obMethod = new shell::TObserver(this);
    obMethod->setObjectName(QStringLiteral("obMethod"));
    obMethod->SetParentList(osList);
    obMethod->SetPDClassName(QStringLiteral("TMethod"));
    obMethod->SetAssociateControl(lvObjectMethods);
    obMethod->OnGetSelected = obObjectMethod->OnGetSelected;
    obMethod->OnSetSelected = obObjectMethod->OnSetSelected;
    obMethod->OnGetOwner = obObjectMethod->OnGetOwner;
    obMethod->OnCanPaste = [](TObject *, TProxyObject *, const QString &) { return false; };
    obMethod->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { methodUpdate(Obj, Kind); };
}

void TFrameObjMet::objectUpdate(TObject *Obj, TUpdateType Kind)
{
    // The object list is brought up to date first, because ObjectChanged then reads the selection
    // from it.
    obGenUpdate(Obj, Kind);
    // The lower pane may have shown the removed object.
    if (Kind == TUpdateType::utDelete && !m_filling)
        ObjectChanged();
}

// Keeps the method rows in step with single changes, without refilling the list. Methods of other
// objects arrive here too and get no row.
void TFrameObjMet::objectMethodUpdate(TObject *Obj, TUpdateType Kind)
{
    auto *method = dynamic_cast<TObjectMethod *>(Obj);
    // While the frame fills or runs a command of its own it rebuilds the rows itself afterwards.
    if (!method || m_filling || GroupShown())
        return;
    QTreeWidgetItem *row = methodRow(method);
    TCustomObject *object = SelectedObject();
    // A method belongs to the shown object when both name the same method list; the lists are
    // compared by address.
    const bool ownMethod = object && method->GetOwnerList() == object->GetObjectMethodList();
    switch (Kind) {
    case TUpdateType::utUpdate:
        if (row)
            setMethodRow(row, method);
        break;
    case TUpdateType::utInsert:
        // No second row for a method already shown, and none for the standard method, which
        // FillMethodList leaves out as well.
        if (!row && ownMethod && !IsBaseMethodID(method->GetUserID()))
            addMethodRow(method);
        break;
    // Deleting the item also takes it out of the tree, and deleting a null row does nothing. A row
    // left behind would hold a dangling pointer.
    case TUpdateType::utDelete: delete row; break;
    default: break;
    }
    // The object's row shows whether it has two or more methods.
    if (ownMethod && Kind != TUpdateType::utUpdate)
        UpdateListItem(object);
    UpdateMethodActions();
}

void TFrameObjMet::methodUpdate(TObject *Obj, TUpdateType Kind)
{
    if (m_filling || GroupShown())
        return;
    if (Kind == TUpdateType::utUpdate) {
        for (int i = 0; i < lvObjectMethods->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = lvObjectMethods->topLevelItem(i);
            if (TObjectMethod *method = methodOf(row); method && method->GetMethod() == Obj)
                setMethodRow(row, method);
        }
    }
    // Whether the object still lacks one of its set's methods.
    UpdateMethodActions();
}

// Gives nullptr when no list is set or when it is not an object list; callers must test for it.
TCustomObjectList *TFrameObjMet::ObjectList() const { return dynamic_cast<TCustomObjectList *>(GetList()); }

TCustomObject *TFrameObjMet::SelectedObject() { return dynamic_cast<TCustomObject *>(GetSelectedItem()); }

// Asks whether the table would be visible if pnBack were, so the answer is right even while the
// frame itself is not on screen. With isVisible, a hidden frame would always seem to show methods.
bool TFrameObjMet::GroupShown() const { return sgObjects->isVisibleTo(pnBack); }

void TFrameObjMet::FillList()
{
    // The method rows go first, since they point to methods of the objects about to be replaced.
    lvObjectMethods->clear();
    {
        // Selection changes during the fill would otherwise rebuild the lower pane again and
        // again. The scope ends before ObjectChanged is called below, which returns at once while
        // the flag is set.
        m_filling = true;
        const auto done = OnScopeExit([this] { m_filling = false; });
        TFrameStdList::FillList();
    }
    sgObjects->setColumnWidth(0, 100);
    sgObjects->setColumnWidth(1, 100);
    sgObjects->setColumnWidth(2, std::max(20, sgObjects->width() - 230));
    sgObjects->setColumnWidth(3, 20);
    ObjectChanged();
    lvList->setFocus();
}

// Chooses the lower pane by the selected object: the member table for a group, the method list for
// anything else, including no selection, where the list is simply empty.
void TFrameObjMet::ObjectChanged()
{
    if (m_filling)
        return;
    TCustomObject *object = SelectedObject();
    if (object && dynamic_cast<TGroupObject *>(object)) {
        FillGroupTable();
        lvObjectMethods->hide();
        sgObjects->show();
    } else {
        FillMethodList();
        sgObjects->hide();
        lvObjectMethods->show();
    }
    // Both calls ask GroupShown, so they must follow the hiding and showing above; before it they
    // would place and enable the buttons for the previous pane.
    layoutPane();
    UpdateMethodActions();
}

void TFrameObjMet::addMethodRow(TObjectMethod *Method)
{
    auto *item = new QTreeWidgetItem(lvObjectMethods);
    // The pointer is the row's only link to its method; selection, editing and updates all go
    // through it.
    item->setData(0, ObjectRole, QVariant::fromValue(quintptr(Method)));
    setMethodRow(item, Method);
}

// Writes every column of an existing row, so it serves new rows and updates alike.
void TFrameObjMet::setMethodRow(QTreeWidgetItem *Item, TObjectMethod *Method) const
{
    // Without the time-format module (a bare frame) the times show as plain numbers.
    const TDMTimeFormats *formats = DMTimeFormats();
    Item->setText(0, Method->GetUserID());
    Item->setText(1, Method->GetMethod() ? Method->GetMethod()->GetText() : QString());
    const double times[] = {Method->GetTime1(), Method->GetTime2(), Method->GetTime3(), Method->GetTime4(), Method->GetTime5()};
    // The five times fill columns 2 to 6, between the method's name and the cost.
    for (int i = 0; i < 5; ++i)
        Item->setText(2 + i, formats ? formats->FormatRoomTime(times[i]) : QString::number(times[i]));
    Item->setText(7, costText(Method->GetCost()));
    Item->setText(8, TSFObjFuncs::GetWorkTypeName(int(Method->GetWorkType())));
    // A comment counts 1 and the standard mark 2, so 0 is plain and 3 means both. The icon tells
    // only the standard mark apart: 2 and 3 get the check mark, 0 and 1 the file icon.
    const int image = (Method->GetComment().isEmpty() ? 0 : 1) + (Method->GetStandardMethod() ? 2 : 0);
    Item->setData(0, ImageRole, image);
    Item->setIcon(0, QApplication::style()->standardIcon(image >= 2 ? QStyle::SP_DialogApplyButton : QStyle::SP_FileIcon));
}

// Searches by pointer from the top and gives nullptr for a null method or one without a row.
QTreeWidgetItem *TFrameObjMet::methodRow(const TObjectMethod *Method) const
{
    for (int i = 0; Method && i < lvObjectMethods->topLevelItemCount(); ++i)
        if (methodOf(lvObjectMethods->topLevelItem(i)) == Method)
            return lvObjectMethods->topLevelItem(i);
    return nullptr;
}

void TFrameObjMet::FillMethodList()
{
    // Cleared before the selection is tested, so an empty selection leaves an empty list and no
    // rows of the former object.
    lvObjectMethods->clear();
    TCustomObject *object = SelectedObject();
    if (!object)
        return;
    TBusyCursor busy;
    lvObjectMethods->setUpdatesEnabled(false);
    // The guard turns painting back on at every way out; without it an early exit would freeze the
    // list.
    const auto updates = OnScopeExit([this] { lvObjectMethods->setUpdatesEnabled(true); });
    TObjectMethodList *methods = object->GetObjectMethodList();
    for (int i = 0; i < methods->GetCount(); ++i) {
        TObjectMethod *method = methods->GetItems(i);
        if (IsBaseMethodID(method->GetUserID()))
            continue;
        addMethodRow(method);
    }
}

void TFrameObjMet::FillGroupTable()
{
    auto *group = dynamic_cast<TGroupObject *>(SelectedObject());
    // A group without a member list is left with an empty table.
    sgObjects->setRowCount(0);
    if (!group || !group->GetMemberList())
        return;
    TGroupBaseList *members = group->GetMemberList();
    // Setting the cells raises itemChanged; without the flag each amount written here would come
    // back through AmountEdited.
    m_filling = true;
    const auto done = OnScopeExit([this] { m_filling = false; });
    // An empty group still gets one blank row. No member stands behind it, so row numbers must be
    // checked against the member count, not the row count.
    sgObjects->setRowCount(std::max(1, members->GetCount()));
    for (int i = 0; i < members->GetCount(); ++i) {
        TCustomObject *member = members->GetItems(i);
        const QString texts[] = {QLatin1Char(' ') + QString::number(members->GetAmount(i)),
                                 QLatin1Char(' ') + member->GetUserID(), QLatin1Char(' ') + member->GetText()};
        for (int c = 0; c < 3; ++c) {
            auto *cell = new QTableWidgetItem(texts[c]);
            // Only the amount can be edited; ID and name belong to the member object.
            if (c > 0)
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            sgObjects->setItem(i, c, cell);
        }
    }
}

// Stores an amount typed into the table. The row must have a member behind it, which the blank row
// of an empty group has not, and the user must hold the write right.
void TFrameObjMet::AmountEdited(int Row)
{
    auto *group = dynamic_cast<TGroupObject *>(SelectedObject());
    QTableWidgetItem *item = sgObjects->item(Row, 0);
    if (!group || !item || Row >= group->GetMemberList()->GetCount() || !MayWrite())
        return;
    // The cells are written with a leading blank, which would otherwise count as a wrong
    // character.
    const QString text = item->text().trimmed();
    // The position of the first character that is no digit, or the text's length when there is
    // none: "1x2" gives 1, while "12" gives 2 and passes. A minus sign is no digit, so negative
    // amounts never pass.
    const qsizetype wrong = std::find_if(text.begin(), text.end(), [](QChar c) { return !c.isDigit(); }) - text.begin();
    if (wrong < text.size()) {
        QString kept = text;
        kept.remove(wrong, 1);
        // Writing the cell raises itemChanged again; the flag keeps this method from calling
        // itself.
        m_filling = true;
        const auto done = OnScopeExit([this] { m_filling = false; });
        item->setText(QLatin1Char(' ') + (kept.isEmpty() ? QStringLiteral("0") : kept));
        return;
    }
    bool ok = false;
    // Empty text passes the digit test but is no number, and a value too large for int fails too;
    // in both cases the stored amount stays.
    const int amount = text.toInt(&ok);
    if (ok)
        group->GetMemberList()->SetAmounts(Row, amount);
}

// Prefers the current row, but a row can be current without being selected, for instance after
// Ctrl+click has deselected it. Then the first selected row counts, and nullptr means that none is
// selected.
TObjectMethod *TFrameObjMet::selectedMethod() const
{
    QTreeWidgetItem *item = lvObjectMethods->currentItem();
    if (!item || !item->isSelected()) {
        const QList<QTreeWidgetItem *> selected = lvObjectMethods->selectedItems();
        item = selected.isEmpty() ? nullptr : selected.first();
    }
    return methodOf(item);
}

// Works out every command from the selection, the shown pane and the write right. Actions are set
// first and the buttons copy their state, so a new rule belongs on the action.
void TFrameObjMet::UpdateMethodActions()
{
    TCustomObject *object = SelectedObject();
    const bool write = MayWrite();
    const bool group = GroupShown();
    // The order matters: the object is tested before it is asked for its methods. Several selected
    // objects enable New even if this one lacks no method, because NewObjMet then adds to all of
    // them.
    acNewObjMet->setEnabled(object && write && (group || object->AnyUnassignedMethods() || GetSelectedCount() > 1));
    acAddMethods->setEnabled(write && GetSelectedCount() > 1);
    const bool methodRow = !group && selectedMethod();
    // The write right is left out on purpose of viewing: without it the command reads "Show" and
    // editObjMet opens the dialog with editing off.
    acEditObjMet->setEnabled(methodRow);
    const QString edit = write ? ResourceString("Edit") : ResourceString("Show");
    acEditObjMet->setText(edit);
    acEditObjMet->setToolTip(edit);
    btnEditObjMet->setText(edit);
    // In a group the current member row is what gets deleted, otherwise the selected methods.
    acDeleteObjMet->setEnabled(write && (group ? sgObjects->currentRow() >= 0 && sgObjects->rowCount() > 0 : methodRow));
    btnNewObjMet->setText(group ? ResourceString("Add") : ResourceString("New"));
    btnNewObjMet->setEnabled(acNewObjMet->isEnabled());
    acChangeMethodWorkTypeUpdate();
    btnEditObjMet->setEnabled(acEditObjMet->isEnabled());
    btnDeleteObjMet->setEnabled(acDeleteObjMet->isEnabled());
}

// Opens even without the write right, but then with editing off. After a confirmed edit the
// object's row and the lower pane are both refreshed.
void TFrameObjMet::EditItem()
{
    TCustomObjectList *list = ObjectList();
    TBaseObject *selected = GetSelectedItem();
    if (!list || !selected)
        return;
    std::unique_ptr<TFormEditObject> dialog = CreateObjectEditor(list, this);
    dialog->SetList(list);
    dialog->SetObject(selected);
    dialog->SetNewMode(false);
    if (!MayWrite())
        dialog->SetEditable(false);
    if (RunModal(*dialog) == QDialog::Accepted) {
        MarkEdited();
        UpdateListItem(selected);
        ObjectChanged();
    }
}

void TFrameObjMet::NewItem()
{
    TCustomObjectList *list = ObjectList();
    if (!list || !MayWrite())
        return;
    std::unique_ptr<TFormEditObject> dialog = CreateObjectEditor(list, this);
    dialog->SetList(list);
    dialog->SetNewMode(true);
    if (RunModal(*dialog) != QDialog::Accepted || !dialog->GetObject())
        return;
    MarkAdded();
    // The row may be there already, for instance through an observer's insert; a second one would
    // show the object twice.
    if (!FindItem(dialog->GetObject()))
        AddListItem(dialog->GetObject());
    SelectObject(dialog->GetObject());
}

// New needs only a selected object, Edit also a selected method. The result is true when the
// dialog was confirmed, which NewObjMet uses to decide whether to go on.
bool TFrameObjMet::editObjMet(bool New)
{
    TCustomObject *object = SelectedObject();
    TObjectMethod *method = New ? nullptr : selectedMethod();
    if (!object || (!New && !method))
        return false;
    TFormEditObjMeth dialog(this);
    dialog.SetOwnerObject(object);
    dialog.SetList(object->GetObjectMethodList());
    if (method)
        dialog.SetObject(method);
    dialog.SetNewMode(New);
    if (!MayWrite())
        dialog.SetEditable(false);
    const bool ok = RunModal(dialog) == QDialog::Accepted;
    if (ok) {
        // The refill throws away all row items, so the edited method is looked up again by its
        // pointer, while the dialog that knows it still exists.
        FillMethodList();
        if (QTreeWidgetItem *row = methodRow(dynamic_cast<TObjectMethod *>(dialog.GetObject())))
            lvObjectMethods->setCurrentItem(row);
        UpdateMethodActions();
    }
    return ok;
}

void TFrameObjMet::NewObjMet()
{
    if (!acNewObjMet->isEnabled())
        return;
    // Several selected objects go first, even when a group is shown; only a single selection
    // reaches the group and dialog branches.
    if (GetSelectedCount() > 1) {
        AddMethodsToSelected();
        return;
    }
    if (GroupShown()) {
        addGroupMembers();
        return;
    }
    // Repeats until the dialog is cancelled, AutoCreate is off or the object has every method. The
    // selected object is asked last, after a confirmed dialog has shown that there was one.
    while (editObjMet(true) && autoCreate() && SelectedObject()->AnyUnassignedMethods()) {
    }
}

void TFrameObjMet::addGroupMembers()
{
    auto *group = dynamic_cast<TGroupObject *>(SelectedObject());
    TCustomObjectList *objects = ObjectList();
    if (!group || !objects || !group->GetMemberList())
        return;
    TFormObjectList picker(this);
    // Groups are not offered, so a group cannot become a member of another one through this
    // picker.
    picker.SetShowGroups(false);
    picker.FrameObjects->SetupAsPicker(true);
    picker.FrameObjects->SetButtons({TStdButton::sbSelect, TStdButton::sbClose});
    picker.SetObjectList(objects);
    if (RunModal(picker) != QDialog::Accepted)
        return;
    TGroupBaseList *members = group->GetMemberList();
    // The picker's selection is read by index until it answers nullptr. The group itself and
    // objects that are already members are passed over, so no member appears twice and existing
    // amounts stay.
    for (int i = 0; TBaseObject *chosen = picker.FrameObjects->GetSelectedObject(i); ++i)
        if (chosen != group && members->ItemIndex(chosen) < 0)
            members->Add(chosen, true); // a new member counts once
    FillGroupTable();
    UpdateMethodActions();
}

void TFrameObjMet::EditObjMet() { editObjMet(false); }

void TFrameObjMet::acChangeMethodWorkTypeUpdate()
{
    acChangeMethodWorkType->setEnabled(!GroupShown() && selectedMethod() && MayWrite());
}

// Runs each time the menu opens: names are read afresh, and only work types that fit the selected
// object's type can be chosen. Without an object the type is 0.
void TFrameObjMet::miChangeMethodWorkTypeShow()
{
    const TCustomObject *object = SelectedObject();
    const int objectType = object ? Ord(object->GetObejctType()) : 0;
    for (QAction *a : MethodWorkTypeActions) {
        const int workType = a->data().toInt();
        a->setText(TSFObjFuncs::GetWorkTypeName(workType));
        a->setEnabled(TSFObjFuncs::ObjectTypeHasWorkType(objectType, workType));
    }
}

void TFrameObjMet::ChangeMethodWorkType(int WorkType)
{
    // The menu may be stale: the right and the rows are asked again.
    if (!MayWrite() || GroupShown() || lvObjectMethods->selectedItems().isEmpty())
        return;
    // Any answer but Yes leaves the methods untouched.
    if (MessageDlg(ResourceString("Are you sure, that you want to change the worktype connection for all selected methods?"),
                   TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
        != TModalResult::mrYes)
        return;
    {
        // Each change may notify the frame; muted, the rows stay in place while the loop walks
        // them, and one refill afterwards shows the result.
        m_filling = true;
        const auto done = OnScopeExit([this] { m_filling = false; });
        for (QTreeWidgetItem *item : lvObjectMethods->selectedItems())
            if (TObjectMethod *method = methodOf(item))
                method->SetWorkType(EnumValue<TWorkType>(WorkType));
    }
    FillMethodList();
}

// Removes the current member from a shown group, or the selected methods from the object, and then
// puts the cursor on a neighbouring row so that deletion can go on from the keyboard.
void TFrameObjMet::DeleteObjMet()
{
    if (!acDeleteObjMet->isEnabled())
        return;
    if (GroupShown()) {
        auto *group = dynamic_cast<TGroupObject *>(SelectedObject());
        const int row = sgObjects->currentRow();
        if (!group || row < 0 || row >= group->GetMemberList()->GetCount())
            return;
        group->GetMemberList()->DeleteGroupItem(row);
        FillGroupTable();
        // The cursor keeps its row or moves up at the end: deleting row 2 of rows 0 to 2 leaves
        // two rows and selects row 1. After the only member it stays on row 0, the blank row.
        sgObjects->setCurrentCell(std::min(row, sgObjects->rowCount() - 1), 0);
        return;
    }
    lvObjectMethods->setFocus();
    // Noted before the deletion, since the refill destroys the items. It is the place in the
    // sorted view, or -1 without a current row.
    const int position = lvObjectMethods->indexOfTopLevelItem(lvObjectMethods->currentItem());
    const TUser *user = TUserList::GetActiveUser();
    const bool accepted = user && user->GetSettings() && user->GetSettings()->GetAcceptDelete();
    bool deleted = false;
    {
        // The rows are rebuilt once the command is through, not at each notification.
        m_filling = true;
        const auto done = OnScopeExit([this] { m_filling = false; });
        deleted = PD->DeleteSelected(accepted, lvObjectMethods);
    }
    // Nothing was deleted, so rows and selection stay as they are.
    if (!deleted)
        return;
    FillMethodList();
    const int count = lvObjectMethods->topLevelItemCount();
    if (count > 0) {
        // The old place is forced into the remaining rows: place 4 of five rows becomes 3 when
        // four are left, and -1 becomes 0.
        QTreeWidgetItem *item = lvObjectMethods->topLevelItem(std::clamp(position, 0, count - 1));
        lvObjectMethods->setCurrentItem(item);
        lvObjectMethods->scrollToItem(item);
    }
    UpdateMethodActions();
}

// Adds one chosen method to all selected objects. The methods on offer come from the object set
// above the object that SelectedObject returns.
void TFrameObjMet::AddMethodsToSelected()
{
    TCustomObject *object = SelectedObject();
    TObjectBaseSet *set = object ? ObjectSetAbove(object) : nullptr;
    if (!set || !MayWrite())
        return;
    TOKRightDlgAddMethods dialog(this, set->GetMethodList(), int(set->GetObjectType()));
    if (RunModal(dialog) != QDialog::Accepted || !dialog.GetMethod())
        return;
    // Collected before anything is added, so the additions work on a fixed list and not on the
    // live selection.
    std::vector<TCustomObject *> objects;
    for (int i = 0; TBaseObject *obj = GetSelectedObject(i); ++i)
        if (auto *o = dynamic_cast<TCustomObject *>(obj))
            objects.push_back(o);
    AddMethodToObjects(objects, *dialog.GetMethod(), dialog.GetStandardMethod(), dialog.GetWorkTypeIndex());
    FillMethodList();
    UpdateMethodActions();
}

// Places everything around the split line, in pnBack's coordinates. It only reads the list's left
// edge, top and width, and changes its height, so it can be called repeatedly.
void TFrameObjMet::layoutPane()
{
    const int w = pnBack->width(), h = pnBack->height();
    // Until the user has moved the bar, m_split is not positive and half the height is used, but
    // at least 96: a height of 400 splits at 200, one of 150 at 96.
    const int split = m_split > 0 ? m_split : std::max(96, h / 2);
    paResize->setGeometry(0, split, w, PaneTop - 4);
    const QRect list = lvList->geometry();
    lvList->setGeometry(list.x(), list.y(), list.width(), std::max(20, split - list.y() - 20));
    // With a height of 400 and the split at 200, the lower pane starts at 210 and is 182 high.
    const int lowerTop = split + PaneTop, lowerHeight = std::max(88, h - lowerTop - 8);
    const QRect pane(list.x(), lowerTop, list.width(), lowerHeight);
    lvObjectMethods->setGeometry(pane);
    sgObjects->setGeometry(pane);
    // The name column takes what is left after 210 pixels; the test keeps it at 1 or more.
    if (sgObjects->width() >= 211)
        sgObjects->setColumnWidth(2, sgObjects->width() - 210);
    const bool group = GroupShown();
    // A group has two buttons, the lower one ending at 58, so 60 is enough; three buttons end at
    // 86 and need 88.
    paMethodBtns->setGeometry(pane.right() + 8, lowerTop, std::max(60, w - pane.right() - 12), group ? 60 : 88);
    const int bw = paMethodBtns->width() - 4;
    btnEditObjMet->setGeometry(0, 0, bw, 26);
    btnNewObjMet->setGeometry(0, group ? 0 : 30, bw, 26);
    btnEditObjMet->setVisible(!group);
    btnDeleteObjMet->setGeometry(0, group ? 32 : 60, bw, 26);
    lbCountCaption->move(lbCountCaption->x(), split - 40);
    lbCount->move(lbCount->x(), split - 40);
    lbSelectCountCaption->move(lbSelectCountCaption->x(), split - 20);
    lbSelectedCount->move(lbSelectedCount->x(), split - 20);
}

void TFrameObjMet::resizeEvent(QResizeEvent *Event)
{
    // The base class handles the resize first, as layoutPane builds on the list geometry it finds
    // and has the last word on the height.
    TFrameObjects::resizeEvent(Event);
    layoutPane();
}

// Moves the split to a position in the frame's coordinates. Both panes keep a minimum: in a frame
// 400 high, 97 to 290 is accepted. Anything else returns false and leaves the split where it was.
bool TFrameObjMet::MoveSplit(int Top)
{
    const int lower = height() - Top - 21;
    if (Top <= 96 || lower <= 88)
        return false;
    // layoutPane works in pnBack's coordinates, so the position is converted before it is kept.
    m_split = pnBack->mapFrom(this, QPoint(0, Top)).y();
    layoutPane();
    return true;
}

// Turns mouse events on the bar into split moves. Press, release and move end here; other events,
// and those of other widgets, go on to the base class.
bool TFrameObjMet::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched && Watched == paResize) {
        switch (Event->type()) {
        case QEvent::MouseButtonPress: m_dragging = true; return true;
        case QEvent::MouseButtonRelease: m_dragging = false; return true;
        case QEvent::MouseMove:
            // The global position is used because the bar moves along during the drag, so a
            // position relative to it would shift with every step.
            if (m_dragging)
                MoveSplit(mapFromGlobal(static_cast<QMouseEvent *>(Event)->globalPosition().toPoint()).y());
            return true;
        default: break;
        }
    }
    return TFrameObjects::eventFilter(Watched, Event);
}

} // namespace kv
