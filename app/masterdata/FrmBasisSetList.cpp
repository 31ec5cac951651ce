#include "app/masterdata/FrmBasisSetList.h"

#include "app/masterdata/FrmBasisSet.h"
#include "app/shell/bases/CollSort.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/libraries/ImportInterface.h"
#include "persistence/libraries/RpInterface.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// The shared column sorter's slot of this list.
constexpr int BasisSetSortSlot = 10;

TBasisSet *setOf(const QTreeWidgetItem *Row)
{
    return Row ? static_cast<TBasisSet *>(Row->data(0, Qt::UserRole).value<void *>()) : nullptr;
}

bool mayWrite() { return TUserRights::MayWrite(TRightArea::raModelData); }

// Runs Work under the hourglass cursor.
template <typename F> void busy(F Work)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TRestore {
        ~TRestore() { QApplication::restoreOverrideCursor(); }
    } restore;
    Work();
}

} // namespace

TFmBasisSetList::TFmBasisSetList(QWidget *Owner, IMasterDataEditors *Editors)
    : TDialogMainBase(QStringLiteral("FmBasisSetList"), Owner), m_editors(Editors)
{
    setWindowTitle(ResourceString("Basis Sets"));
    RunModal = [](TBasisSetForm &Form) { return Form.exec(); };
    PD = new TProblemDomain(this);
    PD->setObjectName(QStringLiteral("PD"));

    lstviewSets = new QTreeWidget(this);
    lstviewSets->setObjectName(QStringLiteral("lstviewSets"));
    lstviewSets->setHeaderLabels({ResourceString("ID"), ResourceString("Name")});
    lstviewSets->setColumnWidth(0, 100);
    lstviewSets->header()->setStretchLastSection(true);
    lstviewSets->setRootIsDecorated(false);
    lstviewSets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstviewSets->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A header click sorts by its column through the shared sorter, a second click reverses.
    lstviewSets->setSortingEnabled(false);
    lstviewSets->header()->setSectionsClickable(true);
    lstviewSets->header()->setSortIndicatorShown(true);
    connect(lstviewSets->header(), &QHeaderView::sectionClicked, this,
            [this](int Column) { CollSort().SortBySlot(BasisSetSortSlot, lstviewSets, Column); });

    const auto action = [this](const char *Name, const QString &Caption) {
        auto *a = new QAction(Caption, this);
        a->setObjectName(QLatin1String(Name));
        addAction(a);
        return a;
    };
    acNew = action("acNew", ResourceString("New..."));
    acEdit = action("acEdit", ResourceString("Edit..."));
    acExport = action("acExport", ResourceString("Export..."));
    acPrint = action("acPrint", ResourceString("&Print ..."));
    acPrint->setToolTip(ResourceString("Print Basis set"));
    acPreview = action("acPreview", ResourceString("Print Pre&view ..."));
    acPreview->setToolTip(ResourceString("Preview Basis set"));
    acRefresh = action("acRefresh", ResourceString("Refresh"));
    acClose = action("acClose", ResourceString("Close"));
    EditCut1 = action("EditCut1", ResourceString("Cu&t"));
    EditCopy1 = action("EditCopy1", ResourceString("&Copy"));
    EditPaste1 = action("EditPaste1", ResourceString("&Paste"));
    EditDelete1 = action("EditDelete1", ResourceString("&Delete"));
    EditUndo1 = action("EditUndo1", ResourceString("&Undo"));
    EditSelectAll1 = action("EditSelectAll1", ResourceString("Select &All"));
    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    for (QAction *a : {acNew, acEdit, EditCut1, EditCopy1, EditPaste1, EditDelete1, EditUndo1})
        tbMain->addAction(a);
    tbMain->addSeparator();
    for (QAction *a : {acExport, acPrint, acPreview, acRefresh, acClose})
        tbMain->addAction(a);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tbMain);
    layout->addWidget(lstviewSets);

    connect(acNew, &QAction::triggered, this, &TFmBasisSetList::NewClick);
    connect(acEdit, &QAction::triggered, this, &TFmBasisSetList::EditClick);
    connect(acExport, &QAction::triggered, this, [this] {
        std::vector<TObject *> selected;
        for (QTreeWidgetItem *row : lstviewSets->selectedItems())
            selected.push_back(setOf(row));
        TImportInterface::GetReference().Export(selected);
    });
    connect(acPrint, &QAction::triggered, this, [] { TRpInterface::GetReference().Print(false, nullptr, false); });
    connect(acPreview, &QAction::triggered, this, [] { TRpInterface::GetReference().Print(true, nullptr, false); });
    connect(acRefresh, &QAction::triggered, this, [] { TCollectorFactory::GetCollector()->RefreshSynchronization(); });
    connect(acClose, &QAction::triggered, this, &QDialog::accept);
    connect(EditDelete1, &QAction::triggered, this, [this] {
        if (!mayWrite() || !SelectedSet())
            return;
        lstviewSets->setFocus();
        TUser *user = TUserList::GetActiveUser();
        const bool noQuestion = user && user->GetSettings() && user->GetSettings()->GetAcceptDelete();
        busy([this, noQuestion] { PD->DeleteSelected(noQuestion, lstviewSets); });
    });
    connect(EditUndo1, &QAction::triggered, this, [this] {
        if (mayWrite())
            busy([this] { PD->Undo(lstviewSets); });
    });
    connect(EditCopy1, &QAction::triggered, this, [this] {
        UpdateActions();
        if (EditCopy1->isEnabled())
            busy([this] { PD->CopyToClipboard(lstviewSets); });
        UpdateActions();
    });
    connect(EditCut1, &QAction::triggered, this, [this] {
        UpdateActions();
        if (EditCut1->isEnabled())
            busy([this] { PD->CutToClipboard(lstviewSets); });
        UpdateActions();
    });
    connect(EditPaste1, &QAction::triggered, this, [this] {
        UpdateActions();
        if (EditPaste1->isEnabled())
            busy([this] { PD->PasteFromClipboard(lstviewSets); });
        UpdateActions();
    });
    connect(EditSelectAll1, &QAction::triggered, lstviewSets, &QTreeWidget::selectAll);
    pmList = new QMenu(this);
    pmList->setObjectName(QStringLiteral("pmList"));
    pmList->addActions({EditUndo1, EditCut1, EditCopy1, EditPaste1, EditDelete1});
    connect(pmList, &QMenu::aboutToShow, this, &TFmBasisSetList::UpdateActions);
    lstviewSets->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstviewSets, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &At) { pmList->popup(lstviewSets->viewport()->mapToGlobal(At)); });
    connect(lstviewSets, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (acEdit->isEnabled())
            EditClick();
    });
    connect(lstviewSets, &QTreeWidget::itemSelectionChanged, this, &TFmBasisSetList::UpdateActions);

    Observer1 = new shell::TObserver(this);
    Observer1->setObjectName(QStringLiteral("Observer1"));
    Observer1->SetPDClassName(QStringLiteral("TBasisSet"));
    Observer1->SetAssociateControl(lstviewSets);
    Observer1->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) {
        auto *set = dynamic_cast<TBasisSet *>(Obj);
        if (!set)
            return;
        switch (Kind) {
        case TUpdateType::utUpdate: UpdateListItem(set); break;
        case TUpdateType::utInsert: AddListItem(set); break;
        case TUpdateType::utDelete: RemoveListItem(set); break;
        default: break;
        }
        UpdateActions();
    };
    Observer1->OnGetSelected = [this](QObject *, std::vector<TObject *> &List) {
        for (QTreeWidgetItem *row : lstviewSets->selectedItems())
            List.push_back(setOf(row));
    };
    Observer1->OnSetSelected = [this](QObject *, std::vector<TObject *> &List) {
        lstviewSets->clearSelection();
        for (TObject *o : List)
            if (QTreeWidgetItem *row = FindListItem(dynamic_cast<TBasisSet *>(o))) {
                row->setSelected(true);
                lstviewSets->scrollToItem(row);
            }
        if (isActiveWindow() && lstviewSets->isEnabled())
            lstviewSets->setFocus();
    };
    Observer1->OnGetOwner = []() -> TObject * { return nullptr; };
    UpdateActions();
}

TFmBasisSetList::~TFmBasisSetList() = default;

void TFmBasisSetList::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    TProblemDomain::AssignAccelerators(this, QString());
}

void TFmBasisSetList::LoadBasisSets()
{
    lstviewSets->setUpdatesEnabled(false);
    lstviewSets->clear();
    if (TBasisSetList *list = PD->GetBasisSetList())
        for (int i = 0; i < list->GetCount(); ++i)
            AddListItem(static_cast<TBasisSet *>(list->GetItem(i)));
    lstviewSets->setUpdatesEnabled(true);
    if (lstviewSets->topLevelItemCount() > 0)
        lstviewSets->setCurrentItem(lstviewSets->topLevelItem(0));
    UpdateActions();
}

void TFmBasisSetList::AddListItem(TBasisSet *Set)
{
    if (!Set || FindListItem(Set))
        return;
    auto *row = new QTreeWidgetItem(lstviewSets);
    row->setData(0, Qt::UserRole, QVariant::fromValue<void *>(Set));
    row->setText(0, Set->GetUserID());
    row->setText(1, Set->GetText());
}

void TFmBasisSetList::UpdateListItem(TBasisSet *Set)
{
    if (QTreeWidgetItem *row = FindListItem(Set)) {
        row->setText(0, Set->GetUserID());
        row->setText(1, Set->GetText());
    }
}

void TFmBasisSetList::RemoveListItem(TBasisSet *Set) { delete FindListItem(Set); }

QTreeWidgetItem *TFmBasisSetList::FindListItem(TBasisSet *Set) const
{
    for (int i = 0; i < lstviewSets->topLevelItemCount(); ++i)
        if (setOf(lstviewSets->topLevelItem(i)) == Set)
            return lstviewSets->topLevelItem(i);
    return nullptr;
}

TBasisSet *TFmBasisSetList::SelectedSet() const
{
    const QList<QTreeWidgetItem *> rows = lstviewSets->selectedItems();
    return rows.isEmpty() ? nullptr : setOf(rows.first());
}

void TFmBasisSetList::NewClick()
{
    if (!mayWrite())
        return;
    TBasisSetForm editor(this, m_editors);
    editor.SetNewMode(true);
    for (;;) {
        editor.ClearFields();
        editor.FillObjectSetBoxes();
        if (RunModal(editor) != QDialog::Accepted)
            break;
        AddListItem(dynamic_cast<TBasisSet *>(editor.GetObject()));
        UpdateActions();
        TUser *user = TUserList::GetActiveUser();
        if (!user || !user->GetSettings() || !user->GetSettings()->GetAutoCreate())
            break;
        editor.SetNewMode(true);
    }
}

void TFmBasisSetList::EditClick()
{
    TBasisSet *set = SelectedSet();
    if (!set)
        return;
    TBasisSetForm editor(this, m_editors);
    editor.SetNewMode(false);
    editor.FillObjectSetBoxes();
    editor.SetObject(set);
    RunModal(editor);
}

void TFmBasisSetList::UpdateActions()
{
    const bool selected = SelectedSet() != nullptr;
    const bool write = mayWrite();
    acNew->setEnabled(write);
    acEdit->setEnabled(selected);
    acEdit->setText(write ? ResourceString("Edit...") : ResourceString("Show..."));
    acExport->setEnabled(selected);
    acPrint->setEnabled(selected);
    acPreview->setEnabled(selected);
    EditDelete1->setEnabled(selected && write);
    EditUndo1->setEnabled(PD->CanUndo() && write);
    const bool copyable = PD->CanCopy(lstviewSets);
    EditCopy1->setEnabled(copyable);
    EditCut1->setEnabled(copyable && write);
    EditPaste1->setEnabled(write && PD->CanPaste(lstviewSets) && !PD->GetClipboardObjectText().isEmpty());
}

} // namespace kv
