// The quality-control window's device side: the send, customer-information and synchronisation
// menus, the sending of inspections and customer information, the synchronisation runs with a
// tile per target, the deferred synchronisation, the evaluation of returned files, the photo
// downloads, the import of change files and the device administration.
#include "quality/windows/FrmQualControlManagement.h"

#include "quality/windows/HandPCDoor.h"

#include "app/shell/Messages.h"
#include "domain/levels/Customers.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::quality {

namespace {

constexpr int tagAllDevices = -100, tagNecessary = -3, tagGroupHeader = -5, tagDeviceHeader = -6, tagGroup = -10;
// More tiles than this in use refuse a further send.
constexpr int kManyTiles = 7;

// Pictures of the menu entries: 27 the collective entries, 28 a target, 47 the cloud.
QIcon menuPicture(int Number)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = Number == 27 ? QColor(90, 140, 220) : Number == 47 ? QColor(120, 180, 240) : QColor(110, 110, 110);
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    if (Number == 27)
        painter.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 2, 2);
    else if (Number == 47)
        painter.drawEllipse(QRectF(1.5, 4.5, 13, 8));
    else
        painter.drawRect(QRectF(4.5, 1.5, 7, 13));
    return QIcon(pixmap);
}

QIcon targetPicture(TSyncPathType Kind)
{
    if (Kind == TSyncPathType::sptZVRCloud)
        return menuPicture(47);
    return int(Kind) >= 1 && int(Kind) <= 6 ? menuPicture(28) : QIcon();
}

int tagOf(const QAction *Action) { return Action->data().toInt(); }

QAction *menuEntry(QMenu *Menu, const QString &Caption, int Tag)
{
    QAction *entry = Menu->addAction(Caption);
    entry->setData(Tag);
    return entry;
}

} // namespace

void TfrQualControlManagement::buildDeviceActions()
{
    acToDevice = MakeWindowAction(this, "acToDevice", QStringLiteral("Send inspection(s) to Smart Device"));
    acSyncronizeSyncFolders = MakeWindowAction(this, "acSyncronizeSyncFolders", QStringLiteral("Syncronize Device(s)"));
    acSyncCustomerInfos = MakeWindowAction(this, "acSyncCustomerInfos", QStringLiteral("Send Customer Info"));
    acDownloadAllPhotoFilesFromFTP = MakeWindowAction(this, "acDownloadAllPhotoFilesFromFTP", QStringLiteral("Download All Photo Files From FTP"));
    acDownloadInspectionSpecificPhotos =
        MakeWindowAction(this, "acDownloadInspectionSpecificPhotos", QStringLiteral("Download Photos For Selected Inspection(s)"));
    acImportCustomerChanges = MakeWindowAction(this, "acImportCustomerChanges", QStringLiteral("Import Customer Changes"));
    acAdministrateSyncFolders = MakeWindowAction(this, "acAdministrateSyncFolders", QStringLiteral("Administrate Devices / Sync Folders"));
    acStartEvaluationOfInspectionFiles =
        MakeWindowAction(this, "acStartEvaluationOfInspectionFiles", QStringLiteral("Start Evaluation Of Inspection Files"), QKeySequence(Qt::Key_F5));
    for (QAction *action : {acToDevice, acSyncronizeSyncFolders, acSyncCustomerInfos, acStartEvaluationOfInspectionFiles})
        action->setShortcutContext(Qt::WindowShortcut);
    addActions({acStartEvaluationOfInspectionFiles});

    SendMenu = new QMenu(this);
    SendMenu->setObjectName(QStringLiteral("SendMenu"));
    CustomerInfoMenu = new QMenu(this);
    CustomerInfoMenu->setObjectName(QStringLiteral("CustomerInfoMenu"));
    SyncMenu = new QMenu(this);
    SyncMenu->setObjectName(QStringLiteral("SyncMenu"));
    connect(acToDevice, &QAction::triggered, this, [this] { PopupDeviceMenu(SendMenu, false); });
    connect(acSyncCustomerInfos, &QAction::triggered, this, [this] { PopupDeviceMenu(CustomerInfoMenu, false); });
    connect(acSyncronizeSyncFolders, &QAction::triggered, this, [this] { PopupDeviceMenu(SyncMenu, true); });
    connect(acStartEvaluationOfInspectionFiles, &QAction::triggered, this, [this] {
        TimerSyncro->setInterval(1000);
        TimerSyncro->start();
        UpdateDeviceActions();
    });
    connect(acDownloadAllPhotoFilesFromFTP, &QAction::triggered, this, [this] { DownloadPhotos(false); });
    connect(acDownloadInspectionSpecificPhotos, &QAction::triggered, this, [this] { DownloadPhotos(true); });
    connect(acImportCustomerChanges, &QAction::triggered, this, [this] {
        const QString file = ChooseChangeFile ? ChooseChangeFile()
                                              : QFileDialog::getOpenFileName(this, QString(), QString(),
                                                                             QStringLiteral("Customer Import Change File (*.cinfox *.CINFOX)"));
        if (!file.isEmpty())
            ImportCustomerChanges(file);
    });
    connect(acAdministrateSyncFolders, &QAction::triggered, this, &TfrQualControlManagement::AdministrateDevices);
    connect(TimerSyncro, &QTimer::timeout, this, &TfrQualControlManagement::TimerSyncroTimer);
    connect(TimerSyncNessesaryDevices, &QTimer::timeout, this, &TfrQualControlManagement::TimerSyncNessesaryDevicesTimer);

    // The tiles of a running synchronisation stand at the bottom of the tree panel.
    scSyncDevices = new QWidget(paLeft);
    scSyncDevices->setObjectName(QStringLiteral("scSyncDevices"));
    auto *tiles = new QVBoxLayout(scSyncDevices);
    tiles->setContentsMargins(2, 0, 2, 0);
    tiles->setSpacing(0);
    scSyncDevices->setFixedHeight(4);
    if (paLeft->layout())
        paLeft->layout()->addWidget(scSyncDevices);
    btnStopEvaluation = new QPushButton(QStringLiteral("Stop Evaluation"), PanelBottom);
    btnStopEvaluation->setObjectName(QStringLiteral("btnStopEvaluation"));
    btnStopEvaluation->hide();
    if (PanelBottom->layout())
        PanelBottom->layout()->addWidget(btnStopEvaluation);
    connect(btnStopEvaluation, &QPushButton::clicked, this, [this] {
        if (FDeviceManager)
            FDeviceManager->SetStopRequested(true);
    });

    TreeSendMenu = new QMenu(QStringLiteral("Send inspection(s) to Smart Device"), this);
    TreeSendMenu->setObjectName(QStringLiteral("TreeSendMenu"));
    PopupMenuTree->insertMenu(PopupMenuTree->actions().value(0), TreeSendMenu);
    // Below the send sub-menu: cancelling, making and starting, then the edit actions.
    if (QAction *cut = PopupMenuTree->actions().value(1)) {
        PopupMenuTree->insertActions(cut, {ActionUndoInspect, ActionNew, ActionAddRooms, ActionAutoGenNew, ActionManual, ActionAddResult});
        PopupMenuTree->insertSeparator(cut);
    }
    for (QAction *entry : PopupMenuTree->actions())
        if (entry->menu() && entry->text() == QLatin1String("Advanced Options"))
            entry->menu()->addAction(acDownloadInspectionSpecificPhotos);
    connect(PopupMenuTree, &QMenu::aboutToShow, this, [this] {
        TreeSendMenu->clear();
        addTargetEntries(TreeSendMenu, [this](int Target) { SendMenuClick(Target); });
        TreeSendMenu->menuAction()->setEnabled(acToDevice->isEnabled());
    });

    const TInspectionFilterActions &f = *FilterActions;
    Functions1->addSeparator();
    Functions1->addActions({ActionManual, ActionUndoInspect, ActionAddResult});
    Functions1->addSeparator();
    Functions1->addActions({acSyncronizeSyncFolders, acSyncCustomerInfos});
    QMenu *advancedSync = Functions1->addMenu(QStringLiteral("Advanced Syncronization Functionality"));
    advancedSync->addActions({acDownloadAllPhotoFilesFromFTP, acDownloadInspectionSpecificPhotos, acImportCustomerChanges});
    QMenu *advanced = Functions1->addMenu(QStringLiteral("Advanced Options"));
    advanced->addActions({acSetManualHiddenInspection, acRemoveManualHiddenInspectionFlag, acReOpenEndedInspection,
                          acReOpenEndedInspectionFile});
    Functions1->addAction(acStartEvaluationOfInspectionFiles);
    Settings1->addSeparator();
    Settings1->addAction(acAdministrateSyncFolders);
    if (DeveloperFunctions1)
        DeveloperFunctions1->addActions({acRemakeInspectionFile, acReOpenEndedInspection, acSpecialInputFileNameRef,
                                         acChangeInspectionFilePlacement});
    ToolBarInspection->addActions({acToDevice, acSyncronizeSyncFolders, acSyncCustomerInfos});
    ToolBarInspection->addSeparator();
    ToolBarInspection->addActions({ActionManual, ActionAddResult, ActionUndoInspect});
    int shape = 0;
    for (QAction *action : ToolBarInspection->actions())
        if (!action->isSeparator() && action->icon().isNull()) {
            QPixmap pixmap(16, 16);
            pixmap.fill(QColor::fromHsv((shape++ * 67 + 20) % 360, 140, 200));
            action->setIcon(QIcon(pixmap));
        }
    // The device-administration pop-up on the send button's right side.
    if (auto *button = ToolBarInspection->widgetForAction(acToDevice)) {
        auto *administration = new QMenu(button);
        administration->addAction(acAdministrateSyncFolders);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this,
                [button, administration](const QPoint &At) { administration->popup(button->mapToGlobal(At)); });
    }
    Q_UNUSED(f);

    connect(TreeView, &QTreeWidget::itemSelectionChanged, this, &TfrQualControlManagement::UpdateDeviceActions);
    connect(TreeView, &QTreeWidget::currentItemChanged, this, &TfrQualControlManagement::UpdateDeviceActions);
}

// --- Menus ---------------------------------------------------------------------------------------

void TfrQualControlManagement::addTargetEntries(QMenu *Menu, const std::function<void(int)> &Click)
{
    const QList<TSyncTargetInfo> targets = FDeviceManager ? FDeviceManager->TargetInfos() : QList<TSyncTargetInfo>();
    for (int i = 0; i < targets.size(); ++i) {
        QAction *entry = menuEntry(Menu, targets[i].Name, i);
        entry->setToolTip(targets[i].Name);
        entry->setIcon(targetPicture(targets[i].Kind));
        entry->setEnabled(!targets[i].Disabled);
        connect(entry, &QAction::triggered, this, [Click, i] { Click(i); });
    }
}

void TfrQualControlManagement::BuildDeviceMenus()
{
    if (!SendMenu)
        return;
    const QList<TSyncTargetInfo> targets = FDeviceManager ? FDeviceManager->TargetInfos() : QList<TSyncTargetInfo>();
    QStringList groups;
    for (const TSyncTargetInfo &target : targets)
        for (const QString &group : target.Groups)
            if (!groups.contains(group))
                groups << group;
    std::sort(groups.begin(), groups.end(), [](const QString &A, const QString &B) {
        return QString::compare(A, B, Qt::CaseInsensitive) < 0;
    });
    const auto addGroups = [this, &groups](QMenu *Menu) {
        if (groups.isEmpty())
            return;
        menuEntry(Menu, QStringLiteral("- ") + QStringLiteral("DEVICE GROUPS") + QStringLiteral(" -"), tagGroupHeader)->setEnabled(false);
        for (const QString &group : groups) {
            QAction *entry = menuEntry(Menu, QStringLiteral("[ - ") + group + QStringLiteral(" - ]"), tagGroup);
            entry->setIcon(menuPicture(27));
            connect(entry, &QAction::triggered, this, [this, entry] { SyncMenuClick(entry); });
        }
        menuEntry(Menu, QStringLiteral("- ") + QStringLiteral("DEVICES") + QStringLiteral(" -"), tagDeviceHeader)->setEnabled(false);
    };

    SendMenu->clear();
    addGroups(SendMenu);
    addTargetEntries(SendMenu, [this](int Target) { SendMenuClick(Target); });
    CustomerInfoMenu->clear();
    addGroups(CustomerInfoMenu);
    addTargetEntries(CustomerInfoMenu, [this](int Target) { CustomerInfoMenuClick(Target); });

    SyncMenu->clear();
    for (const auto &[caption, tag] : {std::pair{QStringLiteral("[All Devices]"), tagAllDevices},
                                       std::pair{QStringLiteral("[All Necessary Devices]"), tagNecessary}}) {
        QAction *entry = menuEntry(SyncMenu, caption, tag);
        entry->setIcon(menuPicture(27));
        connect(entry, &QAction::triggered, this, [this, entry] { SyncMenuClick(entry); });
    }
    addGroups(SyncMenu);
    if (groups.isEmpty())
        menuEntry(SyncMenu, QStringLiteral("- ") + QStringLiteral("DEVICES") + QStringLiteral(" -"), tagDeviceHeader)->setEnabled(false);
    addTargetEntries(SyncMenu, [this](int Target) { SynchronizeDevices(Target); });
    UpdateDeviceActions();
}

void TfrQualControlManagement::PopupDeviceMenu(QMenu *Menu, bool SyncMenuShown)
{
    int visible = 0;
    for (QAction *entry : Menu->actions()) {
        const int tag = tagOf(entry);
        const bool collective = tag == tagAllDevices || tag == tagGroupHeader || tag == tagDeviceHeader || tag == tagGroup;
        entry->setVisible(!collective || SyncMenuShown);
        if (entry->isVisible())
            ++visible;
    }
    if (!SyncMenuShown && visible == 0) {
        MessageDlg(QStringLiteral("You'll need at least one device (such as a PDA) or dynamic created syncronization folder.\r\n\r\n"
                                  "Please connect/install external device and enter quality control window again."),
                   TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return;
    }
    Menu->popup(QCursor::pos());
}

void TfrQualControlManagement::UpdateDeviceActions()
{
    if (!acToDevice)
        return;
    const std::vector<TInspection *> selected = GetSelectedInspections();
    bool startable = false, levels = false;
    for (TInspection *inspection : selected) {
        startable = startable || inspection->CanBeStarted();
        TSamplingScheme *scheme = inspection->SamplingScheme();
        levels = levels || (inspection->Status_NotStarted() && scheme && scheme->GetLevel1To5Inspection());
    }
    acToDevice->setEnabled(FWriteAccess && startable);
    acToDevice->setToolTip(levels ? QStringLiteral("Can't send to Smart Device due to choise of \"Level 1 to 5 inspection\" on inspection scheme.")
                                  : QStringLiteral("Send inspection(s) to Smart Device"));
    const int targets = FDeviceManager ? int(FDeviceManager->TargetInfos().size()) : 0;
    acSyncronizeSyncFolders->setEnabled(targets > 0);
    acSyncCustomerInfos->setEnabled(FWriteAccess);
    acDownloadAllPhotoFilesFromFTP->setEnabled(FWriteAccess);
    acDownloadInspectionSpecificPhotos->setEnabled(FWriteAccess && !selected.empty());
    acImportCustomerChanges->setEnabled(FWriteAccess);
    acAdministrateSyncFolders->setEnabled(FWriteAccess);
    acStartEvaluationOfInspectionFiles->setEnabled(!TimerSyncro->isActive());
}

// --- Sending -------------------------------------------------------------------------------------

void TfrQualControlManagement::SetStatus(const QString &Text)
{
    if (auto *panel = StatusBar->findChild<QLabel *>(QStringLiteral("StatusPanel0")))
        panel->setText(Text);
}

void TfrQualControlManagement::RaiseSyncBusy(int Step)
{
    TimerSyncNessesaryDevices->setProperty("busy", std::max(0, SyncBusy() + Step));
}

void TfrQualControlManagement::RefreshShownFrame()
{
    if (PageIsEditing())
        return;
    if (TFraBase *page = GetCurrentFrame())
        ShowPageFrame(page);
}

bool TfrQualControlManagement::targetUsable(int Target)
{
    const QList<TSyncTargetInfo> targets = FDeviceManager ? FDeviceManager->TargetInfos() : QList<TSyncTargetInfo>();
    QString problem;
    if (Target < 0 || Target >= targets.size())
        problem = QStringLiteral("No valid device is selected.");
    else if (!targets[Target].FolderExists)
        problem = QStringLiteral("No valid syncronization directory connected to the device.");
    else if (!targets[Target].FileSyncEnabled)
        problem = QStringLiteral("The device do not syncronize files on this pc.\r\nChange settings in the syncronization program.");
    if (problem.isEmpty())
        return true;
    MessageDlgCaption(QStringLiteral("Error"), problem, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    return false;
}

bool TfrQualControlManagement::CheckAQL(TInspection *Inspection)
{
    TSamplingPlan *plan = Inspection ? Inspection->SamplingPlan() : nullptr;
    if (!plan || plan->GetAQL() == 0) {
        MessageDlgCaption(QStringLiteral("Error!"), QStringLiteral("The AQL is not set!"), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
    if (plan->GetPlanMode() == TPlanMode::pmNotStarted || plan->GetPlanMode() == TPlanMode::pmNone)
        plan->SetPlanMode(TPlanMode::pmNormal);
    return true;
}

void TfrQualControlManagement::SendMenuClick(int Target)
{
    if (FDeviceManager && FDeviceManager->DeviceTilesInUse() > kManyTiles) {
        MessageDlg(QStringLiteral("There is too many active synchronization connections.\r\nPlease wait until some syncronnization activities have finished!"),
                   TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return;
    }
    SendInspections(Target, true);
}

void TfrQualControlManagement::SendInspections(int Target, bool WithCustomerInfo)
{
    PauseTimers();
    const auto done = qScopeGuard([this] {
        SetStatus({});
        RefreshShownFrame();
        ResumeTimers();
        // The sent inspections can be cancelled now and no longer started.
        UpdateInspectionActions();
        UpdateDeviceActions();
    });
    WithdrawUnusedCustomerFiles();
    const TBusyCursor busy;
    SetStatus(QStringLiteral("Generating Inspection File(s)..."));
    if (!FDeviceManager || !targetUsable(Target))
        return;
    const std::vector<TInspection *> inspections = GetSelectedInspections();
    for (TInspection *inspection : inspections)
        if (!CheckAQL(inspection)) {
            MessageDlgCaption(QStringLiteral("Error"), QStringLiteral("One or more AQL is not set"), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
            return;
        }
    RaiseSyncBusy(1);
    {
        const auto lower = qScopeGuard([this] { RaiseSyncBusy(-1); });
        const int count = int(inspections.size());
        for (int i = 0; i < count; ++i) {
            TInspection *inspection = inspections[size_t(i)];
            if (inspection->Status_StartedOrAssigned() || !inspection->CanBeStarted())
                continue;
            SetStatus(QStringLiteral("Generating Inspection File(s)...") + QStringLiteral(" %1/%2").arg(i + 1).arg(count));
            if (FDeviceManager->TrySendInspection(inspection, Target) && WithCustomerInfo && inspection->Customer() &&
                !FDeviceManager->CustomerInfoFileIsFresh(inspection->Customer(), Target, 21))
                FDeviceManager->TrySendCustomerInfo(inspection->Customer(), Target);
            UpdateInspectionNode(inspection);
        }
    }
    FDeviceManager->MarkSyncNeeded(Target);
    if (Filter.GetNoAutoSyncWhileSending())
        FRemindSyncOnClose = true;
    else
        TimerSyncNessesaryDevices->start();
}

void TfrQualControlManagement::CustomerInfoMenuClick(int Target) { SendCustomerInfos(Target); }

void TfrQualControlManagement::SendCustomerInfos(int Target)
{
    PauseTimers();
    const auto done = qScopeGuard([this] {
        SetStatus({});
        RefreshShownFrame();
        ResumeTimers();
    });
    const TBusyCursor busy;
    SetStatus(QStringLiteral("Generating Customer File(s)..."));
    if (!FDeviceManager || !targetUsable(Target))
        return;
    for (QTreeWidgetItem *node : TreeView->selectedItems()) {
        if (!NodeObject(node))
            continue;
        // The customer is the top of the node's branch.
        QTreeWidgetItem *top = node;
        while (top->parent())
            top = top->parent();
        if (auto *customer = dynamic_cast<TCustomer *>(NodeObject(top)))
            FDeviceManager->TrySendCustomerInfo(customer, Target);
    }
    FDeviceManager->MarkSyncNeeded(Target);
    SynchronizeDevices(Target);
}

// --- Synchronising -------------------------------------------------------------------------------

void TfrQualControlManagement::SyncMenuClick(QAction *Entry)
{
    QString group;
    if (tagOf(Entry) == tagGroup) {
        group = Entry->text();
        if (group.startsWith(QStringLiteral("[ - ")))
            group = group.mid(4);
        if (group.endsWith(QStringLiteral(" - ]")))
            group.chop(4);
    }
    SynchronizeDevices(tagOf(Entry), group);
}

QString TfrQualControlManagement::SyncQueueText() const
{
    const int pending = FDeviceManager ? FDeviceManager->PendingSyncCount() : 0;
    if (pending <= 0)
        return {};
    QString text = QStringLiteral("Synchronization Queue:") + QStringLiteral(" [ ");
    for (int i = 0; i < pending - 1; ++i)
        text += QChar(0x2022) + QStringLiteral(" ");
    return text + QStringLiteral("]");
}

void TfrQualControlManagement::SynchronizeDevices(int Tag, const QString &Group)
{
    PauseTimers();
    const auto done = qScopeGuard([this] {
        SetStatus({});
        RefreshShownFrame();
        ResumeTimers();
        // Returned files are looked at one second after every synchronisation.
        TimerSyncro->setInterval(1000);
        TimerSyncro->start();
    });
    SetStatus(QStringLiteral("Synching Devices And Folders..."));
    if (!FDeviceManager)
        return;
    auto *queue = StatusBar->findChild<QLabel *>(QStringLiteral("StatusPanel2"));
    const auto showQueue = [this, queue] {
        if (queue)
            queue->setText(SyncQueueText());
    };
    const QList<TSyncTargetInfo> targets = FDeviceManager->TargetInfos();
    if (Tag == tagAllDevices) {
        for (int i = 0; i < targets.size(); ++i)
            FDeviceManager->MarkSyncNeeded(i);
        TimerSyncNessesaryDevices->start();
    } else if (Tag == tagNecessary) {
        if (FSyncingNecessary) {
            showQueue();
        } else {
            FSyncingNecessary = true;
            const auto clear = qScopeGuard([this] { FSyncingNecessary = false; });
            SynchronizeNecessaryDevices();
        }
    } else if (Tag == tagGroup) {
        for (int i = 0; i < targets.size(); ++i)
            if (targets[i].Groups.contains(Group))
                FDeviceManager->MarkSyncNeeded(i);
        SynchronizeDevices(tagNecessary);
        showQueue();
    } else if (Tag >= 0) {
        if (targetUsable(Tag)) {
            FDeviceManager->MarkSyncNeeded(Tag);
            SynchronizeDevices(tagNecessary);
            showQueue();
        }
    }
}

QList<TCustomer *> TfrQualControlManagement::windowCustomers() const
{
    const std::vector<TCustomer *> customers = CustomerList();
    return QList<TCustomer *>(customers.begin(), customers.end());
}

void TfrQualControlManagement::showTile(QWidget *Tile, bool Shown)
{
    // The panel gives back what it grew by, whatever the tile's hint says by then.
    // A tile of fixed size has no size hint of its own.
    const int height = Shown ? std::max(Tile->sizeHint().height(), Tile->minimumHeight()) : Tile->property("kvTileHeight").toInt();
    if (Shown) {
        Tile->setProperty("kvTileHeight", height);
        Tile->setParent(scSyncDevices);
        Tile->setFixedWidth(std::max(40, scSyncDevices->width() - 4));
        scSyncDevices->layout()->addWidget(Tile);
        scSyncDevices->setFixedHeight(scSyncDevices->maximumHeight() + height);
        Tile->show();
    } else {
        scSyncDevices->layout()->removeWidget(Tile);
        Tile->hide();
        Tile->setParent(nullptr);
        scSyncDevices->setFixedHeight(std::max(4, scSyncDevices->maximumHeight() - height));
    }
    // The transfer that follows blocks while it waits for the server: the panel is laid out and
    // painted now, so the tile is on screen meanwhile.
    if (QLayout *layout = paLeft->layout())
        layout->activate();
    paLeft->repaint();
    QCoreApplication::processEvents();
}

void TfrQualControlManagement::SynchronizeNecessaryDevices()
{
    auto *queue = StatusBar->findChild<QLabel *>(QStringLiteral("StatusPanel2"));
    const auto setQueue = [queue](const QString &Text) {
        if (queue)
            queue->setText(Text);
    };
    // A failed transfer has cleared its target's pending flag; it is set again when the run ends,
    // so the close reminder and the next deferred run still know the target.
    QSet<int> failed;
    const auto remark = qScopeGuard([this, &failed, &setQueue] {
        for (const int target : failed)
            FDeviceManager->MarkSyncNeeded(target);
        if (!failed.isEmpty())
            setQueue(SyncQueueText());
    });
    const TTileHost host = [this](QWidget *Tile, bool Shown) { showTile(Tile, Shown); };
    for (;;) {
        const int count = int(FDeviceManager->TargetInfos().size());
        bool worked = false;
        for (int i = 0; i < count; ++i) {
            if (FDeviceManager->PendingSyncCount() == 0) {
                setQueue({});
                if (Filter.GetShowInfoBoxAfterSync() && failed.isEmpty())
                    MessageDlg(QStringLiteral("Syncronization of all devices is done..."), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
                return;
            }
            setQueue(SyncQueueText());
            const QList<TSyncTargetInfo> targets = FDeviceManager->TargetInfos();
            if (i >= targets.size() || targets[i].Disabled || !targets[i].SyncPending)
                continue;
            worked = true;
            if (!FDeviceManager->SynchronizeTarget(i, host, windowCustomers()))
                failed.insert(i);
        }
        // A pass that moved nothing ends the run (the pending targets are switched off).
        if (!worked || count == 0) {
            setQueue(SyncQueueText());
            return;
        }
    }
}

void TfrQualControlManagement::TimerSyncNessesaryDevicesTimer()
{
    if (SyncBusy() > 0)
        return;
    TimerSyncNessesaryDevices->stop();
    SynchronizeDevices(tagNecessary);
}

// --- Evaluation ----------------------------------------------------------------------------------

void TfrQualControlManagement::TimerSyncroTimer()
{
    if (TimersPaused() || FEvaluating)
        return;
    TimerSyncro->stop();
    FEvaluating = true;
    const auto done = qScopeGuard([this] { FEvaluating = false; });
    EvaluateReturnedFiles();
    if (TimerSyncro->interval() == 5000 || TimerSyncro->interval() == 1000)
        TimerSyncro->setInterval(10000);
    // Returned files may have ended inspections: the reopen actions follow.
    UpdateInspectionActions();
    UpdateDeviceActions();
}

void TfrQualControlManagement::EvaluateReturnedFiles()
{
    PauseTimers();
    const auto done = qScopeGuard([this] {
        ResumeTimers();
        RefreshShownFrame();
    });
    if (FDeviceManager)
        FDeviceManager->SetStopRequested(false);
    SetStatus(QStringLiteral("Evaluate Inspection Files..."));
    for (TCustomer *customer : windowCustomers()) {
        if (FClosing || !FDeviceManager || FDeviceManager->StopRequested())
            break;
        SetStatus(QStringLiteral("Evaluate Inspection Files...") + QStringLiteral(" [") + customer->GetText() + QStringLiteral("]"));
        FDeviceManager->EvaluateInspectionFiles(customer->GetSamplingSchemeList());
    }
    SetStatus({});
    WithdrawUnusedCustomerFiles();
}

void TfrQualControlManagement::WithdrawUnusedCustomerFiles()
{
    if (!FDeviceManager)
        return;
    SetStatus(QStringLiteral("Evaluate Unused Customer Info Files..."));
    FDeviceManager->WithdrawUnusedCustomerInfoFiles();
    SetStatus({});
}

// --- Photos, change files, missing files, administration -----------------------------------------

void TfrQualControlManagement::DownloadPhotos(bool ForSelectedInspections)
{
    if (!FDeviceManager)
        return;
    QList<TInspection *> inspections;
    if (ForSelectedInspections) {
        const std::vector<TInspection *> selected = GetSelectedInspections();
        inspections = QList<TInspection *>(selected.begin(), selected.end());
        if (inspections.isEmpty())
            return;
    }
    const TTileHost host = [this](QWidget *Tile, bool Shown) { showTile(Tile, Shown); };
    const QList<TSyncTargetInfo> targets = FDeviceManager->TargetInfos();
    for (int i = 0; i < targets.size(); ++i)
        if (!targets[i].Disabled)
            FDeviceManager->DownloadPhotos(i, host, windowCustomers(), inspections);
}

void TfrQualControlManagement::ImportCustomerChanges(const QString &FileName)
{
    const bool inImportFolder = FileName.contains(QStringLiteral("[[Import]]"));
    try {
        if (FDeviceManager)
            FDeviceManager->LoadCustomerChangeFile(FileName, inImportFolder);
    } catch (const std::exception &e) {
        // The values applied before the error stay; the file stays where it is.
        ShowErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    if (inImportFolder)
        return;
    const QFileInfo info(FileName);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    if (QFile::exists(base + QStringLiteral(".CINFO")) && !QFile::exists(base + QStringLiteral(".CINFO_Remove")))
        return;
    // Only the device's own spelling of the extension is offered for the trash.
    if (info.suffix() != QLatin1String("CINFOX"))
        return;
    TPrompt question;
    question.Caption = QStringLiteral("Importing file is complete...");
    question.Text = QStringLiteral("The customer \"change-file\" was imported and implemented...\r\n\r\nDo you want to trash/delete the imported file?");
    question.Type = TMsgDlgType::mtConfirmation;
    question.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    question.DefaultButton = TMsgDlgBtn::mbNo;
    if (PromptPort().Show(question) != TModalResult::mrYes)
        return;
    const QString removed = base + QStringLiteral(".CINFOX_Remove");
    if (!QFile::rename(FileName, removed))
        QFile::rename(FileName, removed + QDateTime::currentDateTime().toString(QStringLiteral(" (yyyy-MM-dd HH\u00B7mm\u00B7ss)")));
}

void TfrQualControlManagement::RelocateMissingInspectionFiles()
{
    if (!FDeviceManager)
        return;
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it) {
        auto *inspection = dynamic_cast<TInspection *>(NodeObject(*it));
        if (!inspection || inspection->GetSyncReferenceName().isEmpty() || inspection->GetFileNamez().isEmpty() ||
            QFile::exists(inspection->GetFileNamez()))
            continue;
        QString folder = FDeviceManager->FolderOfReference(inspection->GetSyncReferenceName());
        if (folder.isEmpty())
            continue;
        QString name = inspection->GetFileNamez();
        name = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
        if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
            folder += QLatin1Char('/');
        if (QFile::exists(folder + name))
            inspection->SetFileNamez(folder + name);
    }
}

void TfrQualControlManagement::AdministrateDevices()
{
    if (!FWriteAccess)
        return;
    if (ShowDeviceAdministration)
        ShowDeviceAdministration();
    else
        quality::ShowDeviceAdministration(this);
    // The administration may have added, changed or deleted targets: a manager reads them anew.
    if (std::unique_ptr<IHandPCManeger> fresh = MakeHandPCManeger(this))
        SetDeviceManager(std::move(fresh));
    else
        BuildDeviceMenus();
}

} // namespace kv::quality
