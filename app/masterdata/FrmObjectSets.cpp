#include "app/masterdata/FrmObjectSets.h"

#include "app/masterdata/FrmSetForm.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/libraries/ImportInterface.h"
#include "persistence/libraries/RpInterface.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

// ---- the list frame ---------------------------------------------------------------------------------

TFrameObjectSets::TFrameObjectSets(QWidget *Parent) : TFrameStdList(QStringLiteral("FrameObjectSets"), Parent)
{
    setObjectName(QStringLiteral("FrameObjectSets"));
    pnHeader->setText(ResourceString("Object set"));
    obGen->SetPDClassName(QStringLiteral("TFloorObjectSet"));
    for (const char *kind : {"TInventoryObjectSet", "TWallObjectSet", "TCeilingObjectSet", "TSuppTimeObjectSet",
                             "TWindowObjectSet", "TOutdoorObjectSet"}) {
        auto *observer = new shell::TObserver(this);
        observer->setObjectName(QStringLiteral("ob") + QLatin1String(kind));
        observer->SetParentList(osList);
        observer->SetAssociateControl(lvList);
        observer->SetPDClassName(QLatin1String(kind));
        observer->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { obGenUpdate(Obj, Kind); };
        observer->OnGetSelected = obGen->OnGetSelected;
        observer->OnSetSelected = obGen->OnSetSelected;
        observer->OnGetOwner = obGen->OnGetOwner;
    }
    lvList->setColumnWidth(0, 100);
    SetWriteArea(TRightArea::raModelData);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete, TStdButton::sbClose});
    RunModal = [](TSetForm &Form) { return Form.exec(); };
}

void TFrameObjectSets::SetObjectType(TObjectType Kind)
{
    m_kind = Kind;
    SetList(GlobalObjectSetList(Kind));
    Reload();
    if (lvList->topLevelItemCount() > 0)
        SelectObject(ObjectOf(lvList->topLevelItem(0)));
    UpdateActions();
}

void TFrameObjectSets::NewItem()
{
    while (editSet(true)) {
        const TUser *user = TUserList::GetActiveUser();
        if (!user || !user->GetSettings() || !user->GetSettings()->GetAutoCreate())
            return;
    }
}

void TFrameObjectSets::EditItem() { editSet(false); }

bool TFrameObjectSets::editSet(bool New)
{
    auto *selected = dynamic_cast<TObjectBaseSet *>(GetSelectedItem());
    if (!GetList() || (!New && !selected) || (New && !MayWrite()))
        return false;
    TSetForm form(this);
    form.SetList(GetList());
    form.SetObjectType(m_kind);
    form.SetMode(New ? TFormMode::fmAdd : TFormMode::fmUpdate);
    if (!New)
        form.ShowSet(*selected);
    if (RunModal(form) != QDialog::Accepted || !MayWrite())
        return false;
    auto *set = New ? dynamic_cast<TObjectBaseSet *>(PD->AddNewObject(*GetList())) : selected;
    if (!set)
        return false;
    form.StoreSet(*set);
    New ? MarkAdded() : MarkEdited();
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
    const auto action = [this](const char *Name, const char *Caption) {
        auto *a = new QAction(ResourceString(Caption), this);
        a->setObjectName(QLatin1String(Name));
        addAction(a);
        return a;
    };
    acExport = action("acExport", "Export...");
    acPrint = action("acPrint", "Print ...");
    acPreview = action("acPreview", "Print Pre&view ...");
    acRefresh = action("acRefresh", "Refresh");
    acRefresh->setShortcut(QKeySequence(Qt::Key_F5));
    FrameSets = new TFrameObjectSets(this);
    FrameSets->SetHideHeader(true); // the kind buttons say what is shown
    FrameSets->SetButtons({TFrameStdList::TStdButton::sbNew, TFrameStdList::TStdButton::sbEdit,
                           TFrameStdList::TStdButton::sbDelete, TFrameStdList::TStdButton::sbClose});
    tbMain = new QToolBar(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    for (QAction *a : {FrameSets->acNew, FrameSets->acEdit, FrameSets->EditDelete1, FrameSets->EditUndo1})
        tbMain->addAction(a);
    tbMain->addSeparator();
    for (QAction *a : {acExport, acPrint, acPreview, acRefresh})
        tbMain->addAction(a);

    auto *kinds = new QVBoxLayout;
    auto *group = new QButtonGroup(this);
    static const char *const captions[] = {"Floor_x", "Inventory", "Wall", "Ceiling", "Window", "Supp. time", "Outdoor"};
    for (std::size_t i = 0; i < ButtonKinds.size(); ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("btnKind%1").arg(i));
        button->setText(ResourceString(captions[i]));
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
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
    layout->addWidget(tbMain);
    layout->addLayout(body, 1);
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
    SetObjectType(TObjectType::otFloor);
}

void TFmObjectSetList::SetObjectType(TObjectType Kind)
{
    for (std::size_t i = 0; i < ButtonKinds.size(); ++i)
        if (ButtonKinds[i] == Kind)
            btnKinds[i]->setChecked(true);
    FrameSets->SetObjectType(Kind);
    UpdateActions();
}

void TFmObjectSetList::UpdateActions()
{
    FrameSets->UpdateActions();
    const bool selected = FrameSets->GetSelectedCount() > 0;
    for (QAction *a : {acExport, acPrint, acPreview})
        a->setEnabled(selected);
}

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
    return set && TRpInterface::GetReference().Print(Preview, set, false);
}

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
    if (position < 0 || position >= int(ButtonKinds.size()))
        position = 0;
    SetObjectType(ButtonKinds[std::size_t(position)]);
}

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
    connect(FrameObjectSets->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 400);
}

void TFormObjectSets::SetObjectType(TObjectType Kind) { FrameObjectSets->SetObjectType(Kind); }

void TFormObjectSets::SetupAsPicker() { FrameObjectSets->SetupAsPicker(false); }

} // namespace kv
