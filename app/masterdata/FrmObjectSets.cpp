/*
 * Lists, edits, exports and prints object sets of one kind at a time, in a full window and in a
 * small picker built on the same list frame. Choosing a kind passes from the window's
 * SetObjectType to the frame, which swaps in the list for that kind and selects its first row. New
 * and changed sets go through editSet, which stores nothing until its form is accepted and the
 * write right confirmed. The window has its own actions beside the frame's: UpdateActions keeps
 * their enabled states in step, and some simply trigger the frame's action.
 */
#include "app/masterdata/FrmObjectSets.h"

#include "app/masterdata/DialogButtons.h"
#include "app/masterdata/FrmSetForm.h"
#include "app/shell/bases/CollSort.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/data/windows/AboutBox.h"
#include "persistence/libraries/ImportInterface.h"
#include "persistence/libraries/RpInterface.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace kv {

namespace {
constexpr int ObjectSetSortSlot = 11;
}

// ---- the list frame ---------------------------------------------------------------------------------

TFrameObjectSets::TFrameObjectSets(QWidget *Parent) : TFrameStdList(QStringLiteral("FrameObjectSets"), Parent)
{
    setObjectName(QStringLiteral("FrameObjectSets"));
    pnHeader->setText(ResourceString("Object set"));
    obGen->SetPDClassName(QStringLiteral("TFloorObjectSet"));
    // With the floor sets named above, these make up the seven kinds the window has buttons for; a
    // further kind would need its class name here as well as its entries in ButtonKinds and
    // captions.
    ObserveAlso({"TInventoryObjectSet", "TWallObjectSet", "TCeilingObjectSet", "TSuppTimeObjectSet", "TWindowObjectSet",
                 "TOutdoorObjectSet"});
    lvList->setColumnWidth(0, 100);
    SetWriteArea(TRightArea::raModelData);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete, TStdButton::sbClose});
    RunModal = [](TSetForm &Form) { return Form.exec(); };
}

// Remembers the kind for the form that editSet opens, then loads that kind's list. The first row
// can be selected only after Reload has built the rows, and the actions come last because they
// depend on the selection; an empty list simply leaves nothing selected.
void TFrameObjectSets::SetObjectType(TObjectType Kind)
{
    m_kind = Kind;
    SetList(GlobalObjectSetList(Kind));
    Reload();
    if (lvList->topLevelItemCount() > 0)
        SelectObject(ObjectOf(lvList->topLevelItem(0)));
    UpdateActions();
}

// Keeps opening empty forms as long as a set was really added and the active user has automatic
// creation switched on. Cancelling a form makes editSet return false and ends the loop; without a
// user or settings one form is shown.
void TFrameObjectSets::NewItem()
{
    while (editSet(true)) {
        const TUser *user = TUserList::GetActiveUser();
        if (!user || !user->GetSettings() || !user->GetSettings()->GetAutoCreate())
            return;
    }
}

void TFrameObjectSets::EditItem() { editSet(false); }

// Handles both adding and editing. The result is true just when a new set was stored, which is
// what NewItem's loop relies on; a finished edit returns false like a cancelled one.
bool TFrameObjectSets::editSet(bool New)
{
    auto *selected = dynamic_cast<TObjectBaseSet *>(GetSelectedItem());
    // Adding needs the write right before the form opens, editing needs a selected set. An edit
    // form may open without the right, because the check after the form stops the storing.
    if (!GetList() || (!New && !selected) || (New && !MayWrite()))
        return false;
    TSetForm form(this);
    // List, kind and mode are handed over before ShowSet puts the chosen set's values into the
    // form.
    form.SetList(GetList());
    form.SetObjectType(m_kind);
    form.SetMode(New ? TFormMode::fmAdd : TFormMode::fmUpdate);
    if (!New)
        form.ShowSet(*selected);
    // The right is asked again here since it can change while the form is open.
    if (RunModal(form) != QDialog::Accepted || !MayWrite())
        return false;
    // The new set is created only at this point, so a cancelled form leaves no empty set in the
    // list. If the object made is not an object set, the method ends without storing.
    auto *set = New ? dynamic_cast<TObjectBaseSet *>(PD->AddNewObject(*GetList())) : selected;
    if (!set)
        return false;
    form.StoreSet(*set);
    New ? MarkAdded() : MarkEdited();
    // Creating the set may already have brought its row into the list; the lookup prevents a
    // second one. The row is then refreshed in either case, as StoreSet has just changed the
    // values it shows.
    if (!FindItem(set))
        AddListItem(set);
    UpdateListItem(set);
    SelectObject(set);
    return New;
}

// ---- the list window --------------------------------------------------------------------------------

const std::array<TObjectType, 7> TFmObjectSetList::ButtonKinds{
    TObjectType::otFloor,  TObjectType::otInventory, TObjectType::otWall,   TObjectType::otCeiling,
    TObjectType::otWindow, TObjectType::otSuppTime,  TObjectType::otOutdoor};

TFmObjectSetList::TFmObjectSetList(QWidget *Owner) : TDialogMainBase(QStringLiteral("FmObjectSetList"), Owner)
{
    setWindowTitle(ResourceString("Object sets"));
    const auto action = [this](const char *Name, const char *Caption, QKeySequence Keys = {}) {
        auto *a = new QAction(ResourceString(Caption), this);
        a->setObjectName(QLatin1String(Name));
        a->setShortcut(Keys);
        // The shortcut works while the focus is in this window or one of its children, so F5 or
        // Ctrl+C pressed elsewhere in the program does not reach these actions. An action made
        // without Keys gets an empty sequence, which means no shortcut.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    FrameSets = new TFrameObjectSets(this);
    FrameSets->SetHideHeader(true); // the kind buttons say what is shown
    FrameSets->SetButtons({TFrameStdList::TStdButton::sbNew, TFrameStdList::TStdButton::sbEdit,
                           TFrameStdList::TStdButton::sbDelete, TFrameStdList::TStdButton::sbClose});
    acNew = action("acNew", KV_TR_NOOP("New..."));
    acEdit = action("acEdit", KV_TR_NOOP("Edit..."));
    acClose = action("acClose", KV_TR_NOOP("Close"));
    acExport = action("acExport", KV_TR_NOOP("Export..."));
    acPrint = action("acPrint", KV_TR_NOOP("Print ..."));
    acPreview = action("acPreview", KV_TR_NOOP("Print Pre&view ..."));
    acRefresh = action("acRefresh", KV_TR_NOOP("Refresh"), QKeySequence(Qt::Key_F5));
    EditUndo = action("EditUndo", KV_TR_NOOP("&Undo"), QKeySequence::Undo);
    EditCut = action("EditCut", KV_TR_NOOP("Cu&t"), QKeySequence::Cut);
    EditCopy = action("EditCopy", KV_TR_NOOP("&Copy"), QKeySequence::Copy);
    EditPaste = action("EditPaste", KV_TR_NOOP("&Paste"), QKeySequence::Paste);
    EditDelete = action("EditDelete", KV_TR_NOOP("&Delete")); // the list takes the Delete key itself
    EditSelectAll = action("EditSelectAll", KV_TR_NOOP("Select &All"), QKeySequence::SelectAll);
    acHelpIndex = action("acHelpIndex", KV_TR_NOOP("Index"));
    acAbout = action("acAbout", KV_TR_NOOP("About..."));
    // Ties a window action to the frame's action of the same purpose. The states are refreshed
    // first so that the enabled test is not based on an old selection, and again afterwards
    // because the command may have changed rows or selection.
    const auto forward = [this](QAction *Own, QAction *Frames) {
        connect(Own, &QAction::triggered, this, [this, Frames] {
            UpdateActions();
            if (Frames->isEnabled())
                Frames->trigger();
            UpdateActions();
        });
    };
    forward(acNew, FrameSets->acNew);
    forward(acEdit, FrameSets->acEdit);
    forward(EditUndo, FrameSets->EditUndo1);
    forward(EditDelete, FrameSets->EditDelete1);
    forward(EditSelectAll, FrameSets->acSelectAll);
    connect(acClose, &QAction::triggered, this, &QDialog::accept);
    connect(EditCut, &QAction::triggered, this, &TFmObjectSetList::EditCutExecute);
    connect(EditCopy, &QAction::triggered, this, &TFmObjectSetList::EditCopyExecute);
    connect(EditPaste, &QAction::triggered, this, &TFmObjectSetList::EditPasteExecute);
    connect(acHelpIndex, &QAction::triggered, this, [this] {
        QWhatsThis::showText(mapToGlobal(QPoint(0, 0)), objectName(), this);
    });
    connect(acAbout, &QAction::triggered, this, [] {
        // Without a collector there is no connection to describe, so the box is given a fixed
        // connection type.
        ICollector *collector = TCollectorFactory::Existing();
        TAboutBox::Execute(collector ? collector->GetConnectionType() : TConnectionType::ctParadox, false);
    });

    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // A nullptr among the items stands for a separator: {EditUndo, nullptr, EditCut} gives two
    // entries with a line between them.
    const auto menu = [this](const char *Name, const char *Caption, std::initializer_list<QAction *> Items) {
        QMenu *m = mmMain->addMenu(ResourceString(Caption));
        m->setObjectName(QLatin1String(Name));
        for (QAction *a : Items)
            if (a)
                m->addAction(a);
            else
                m->addSeparator();
        // Refreshed on opening because the clipboard can change without any signal from the list,
        // and Paste depends on it.
        connect(m, &QMenu::aboutToShow, this, &TFmObjectSetList::UpdateActions);
        return m;
    };
    menu("miFiles", KV_TR_NOOP("&Files"), {acNew, nullptr, acExport, nullptr, acPreview, acPrint, nullptr, acClose});
    menu("miEdit", KV_TR_NOOP("&Edit"), {EditUndo, nullptr, EditCut, EditCopy, EditPaste, EditDelete, nullptr, EditSelectAll});
    menu("miView", KV_TR_NOOP("&View"), {acRefresh});
    menu("miFunction", KV_TR_NOOP("F&unction"), {acEdit});
    menu("miHelp", KV_TR_NOOP("&Help"), {acHelpIndex, nullptr, acAbout});

    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    for (QAction *a : {acNew, acEdit, EditCut, EditCopy, EditPaste, EditDelete})
        tbMain->addAction(a);
    // The tool bar shows the plain captions; the menus keep theirs.
    const std::pair<QAction *, const char *> plain[] = {{acNew, KV_TR_NOOP("New")}, {acEdit, KV_TR_NOOP("Edit")},
                                                        {EditCut, KV_TR_NOOP("Cut")}, {EditCopy, KV_TR_NOOP("Copy")},
                                                        {EditPaste, KV_TR_NOOP("Paste")}, {EditDelete, KV_TR_NOOP("Delete")}};
    for (const auto &[a, caption] : plain)
        if (auto *button = qobject_cast<QToolButton *>(tbMain->widgetForAction(a)))
            button->setText(ResourceString(caption));

    pmEdit = new QMenu(this);
    pmEdit->setObjectName(QStringLiteral("pmEdit"));
    pmEdit->addAction(EditUndo);
    pmEdit->addSeparator();
    pmEdit->addActions({EditCut, EditCopy, EditPaste, EditDelete});
    connect(pmEdit, &QMenu::aboutToShow, this, &TFmObjectSetList::UpdateActions);
    // The window's pop-up takes the list frame's place.
    QTreeWidget *list = FrameSets->lvList;
    // Drops every receiver of the list's menu request first; a handler left connected would open
    // its own pop-up along with this one.
    disconnect(list, &QWidget::customContextMenuRequested, nullptr, nullptr);
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint &At) { pmEdit->popup(list->viewport()->mapToGlobal(At)); });
    sbMain = new QStatusBar(this);
    sbMain->setObjectName(QStringLiteral("sbMain"));
    // The window's sets sort through the shared sorter's slot of this list.
    disconnect(list->header(), &QHeaderView::sectionClicked, FrameSets, nullptr);
    connect(list->header(), &QHeaderView::sectionClicked, this,
            [list](int Column) { CollSort().SortBySlot(ObjectSetSortSlot, list, Column); });

    auto *kinds = new QVBoxLayout;
    auto *group = new QButtonGroup(this);
    static const char *const captions[] = {"Floor_x", KV_TR_NOOP("Inventory"), KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"),
                                           KV_TR_NOOP("Window"), KV_TR_NOOP("Supp. time"), KV_TR_NOOP("Outdoor")};
    // The index ties four things together: the caption, the kind, the button's ID in the group and
    // its object name. For i = 3 that is "Ceiling", otCeiling, ID 3 and btnKind3, so captions and
    // ButtonKinds must keep the same order.
    for (std::size_t i = 0; i < ButtonKinds.size(); ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("btnKind%1").arg(i));
        button->setText(ResourceString(captions[i]));
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // A button group is exclusive by default, so checking one kind unchecks the one before;
        // SetObjectType depends on this and clears no button itself.
        group->addButton(button, int(i));
        kinds->addWidget(button);
        btnKinds[i] = button;
        const TObjectType kind = ButtonKinds[i];
        connect(button, &QToolButton::clicked, this, [this, kind] { SetObjectType(kind); });
    }
    kinds->addStretch();
    auto *body = new QHBoxLayout;
    body->addLayout(kinds);
    body->addWidget(FrameSets, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(mmMain);
    layout->addWidget(tbMain);
    layout->addLayout(body, 1);
    layout->addWidget(sbMain);
    resize(560, 420);

    connect(FrameSets->btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(FrameSets->lvList, &QTreeWidget::itemSelectionChanged, this, &TFmObjectSetList::UpdateActions);
    connect(acExport, &QAction::triggered, this, [this] { ExportSelected(); });
    connect(acPrint, &QAction::triggered, this, [this] { PrintSelected(false); });
    connect(acPreview, &QAction::triggered, this, [this] { PrintSelected(true); });
    connect(acRefresh, &QAction::triggered, this, [] {
        if (ICollector *collector = TCollectorFactory::GetCollector())
            collector->RefreshSynchronization();
    });
    // Must stay at the end: it uses the kind buttons, the frame and the actions, which all have to
    // exist by now. Floor sets are the start until ReadFormSettings brings back a saved kind.
    SetObjectType(TObjectType::otFloor);
}

// Serves both a click and a call from code. setChecked does not emit clicked, so marking the
// button here does not call this method again.
void TFmObjectSetList::SetObjectType(TObjectType Kind)
{
    for (std::size_t i = 0; i < ButtonKinds.size(); ++i)
        if (ButtonKinds[i] == Kind)
            btnKinds[i]->setChecked(true);
    FrameSets->SetObjectType(Kind);
    UpdateActions();
}

// The frame goes first, because New, Undo and Delete copy their state from its actions and would
// otherwise lag one change behind. The remaining states follow from the selection, the write
// right, the clipboard and the number of rows.
void TFmObjectSetList::UpdateActions()
{
    FrameSets->UpdateActions();
    const bool selected = FrameSets->GetSelectedCount() > 0;
    const bool mayWrite = FrameSets->MayWrite();
    // These four need a selection but no write right: three of them only read the sets, and Edit
    // may open a form that is then not stored.
    for (QAction *a : {acExport, acPrint, acPreview, acEdit})
        a->setEnabled(selected);
    acNew->setEnabled(FrameSets->acNew->isEnabled());
    EditUndo->setEnabled(FrameSets->EditUndo1->isEnabled());
    EditDelete->setEnabled(FrameSets->EditDelete1->isEnabled());
    EditCopy->setEnabled(selected);
    EditCut->setEnabled(selected && mayWrite);
    // Pasting adds to the list, so it needs the write right and some clipboard text, but no
    // selected row.
    EditPaste->setEnabled(mayWrite && !FrameSets->PD->GetClipboardObjectText().isEmpty());
    EditSelectAll->setEnabled(FrameSets->lvList->topLevelItemCount() > 0);
}

// Copy, Cut and Paste share one pattern: refresh the states, act only if the action is still
// enabled, refresh again. A direct call to the method thus obeys the same conditions as the menu.
void TFmObjectSetList::EditCopyExecute()
{
    UpdateActions();
    if (EditCopy->isEnabled())
        FrameSets->PD->CopyToClipboard(FrameSets->lvList);
    UpdateActions();
}

void TFmObjectSetList::EditCutExecute()
{
    UpdateActions();
    // Cut takes the rows out of the list, which is why its enabled state asks for the write right
    // where Copy's does not.
    if (EditCut->isEnabled())
        FrameSets->PD->CutToClipboard(FrameSets->lvList);
    UpdateActions();
}

void TFmObjectSetList::EditPasteExecute()
{
    UpdateActions();
    if (EditPaste->isEnabled())
        FrameSets->PD->PasteFromClipboard(FrameSets->lvList);
    UpdateActions();
}

void TFmObjectSetList::keyPressEvent(QKeyEvent *Event)
{
    if (!ShowHelpOnF1(*this, *Event))
        TDialogMainBase::keyPressEvent(Event);
}

// Collects selected sets by index until GetSelectedObject returns null, and hands them over in one
// call. With nothing selected no export is started and the result is empty; otherwise it holds the
// exported pointers, which still belong to their list.
std::vector<TObject *> TFmObjectSetList::ExportSelected()
{
    std::vector<TObject *> selected;
    for (int i = 0; TBaseObject *set = FrameSets->GetSelectedObject(i); ++i)
        selected.push_back(set);
    if (!selected.empty())
        TImportInterface::GetReference().Export(selected);
    return selected;
}

bool TFmObjectSetList::PrintSelected(bool Preview)
{
    // The report generator is told which set: a print of no set shows nothing of it.
    TBaseObject *set = FrameSets->GetSelectedItem();
    // Takes a single set, unlike the export. Without one the && stops before the report interface
    // is touched and the result is false.
    return set && TRpInterface::GetReference().Print(Preview, set, false);
}

// Restores the kind last shown. The stored number is a position in ButtonKinds and not a
// TObjectType value, so reordering that array would change what saved settings mean.
void TFmObjectSetList::ReadFormSettings(TRegistry &Registry)
{
    TDialogMainBase::ReadFormSettings(Registry);
    // A value from outside the seven buttons reads as the first.
    int position = 0;
    try {
        if (Registry.ValueExists(QStringLiteral("ObjectType")))
            position = Registry.ReadInteger(QStringLiteral("ObjectType"));
    } catch (const std::exception &) {
        position = 0; // not a number
    }
    // Checked before it is used as an index: 2 opens the wall sets, while -1 or 7 falls back to 0,
    // the floor sets, as do a missing value and an unreadable one.
    if (position < 0 || position >= int(ButtonKinds.size()))
        position = 0;
    SetObjectType(ButtonKinds[std::size_t(position)]);
}

// Saves the position of the current kind among the buttons, for instance 4 for window sets. A kind
// without a button would be written as 0, which ReadFormSettings reads as floor.
void TFmObjectSetList::WriteFormSettings(TRegistry &Registry)
{
    TDialogMainBase::WriteFormSettings(Registry);
    int position = 0;
    for (std::size_t i = 0; i < ButtonKinds.size(); ++i)
        if (ButtonKinds[i] == GetObjectType())
            position = int(i);
    Registry.WriteInteger(QStringLiteral("ObjectType"), position);
}

// ---- the picker -------------------------------------------------------------------------------------

TFormObjectSets::TFormObjectSets(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormObjectSets"), Owner)
{
    setWindowTitle(ResourceString("Object set"));
    FrameObjectSets = new TFrameObjectSets(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FrameObjectSets);
    // Closing the picker counts as a rejection, whereas the list window accepts on Close, so a
    // caller can tell from the result that no set was picked this way.
    connect(FrameObjectSets->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 400);
}

void TFormObjectSets::SetObjectType(TObjectType Kind) { FrameObjectSets->SetObjectType(Kind); }

void TFormObjectSets::SetupAsPicker() { FrameObjectSets->SetupAsPicker(false); }

} // namespace kv
