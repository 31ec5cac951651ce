#include "quality/exchange/FrmSyncDevices.h"

#include "domain/core/BaseLists.h"
#include "domain/core/PDInterface.h"
#include "persistence/mappers/SyncFolders.h"
#include "platform/ui/Ports.h"
#include "quality/exchange/FrameSyncDevice.h"
#include "quality/exchange/FrmEditSyncDevice.h"
#include "quality/exchange/HandPCManeger.h"
#include "quality/exchange/SyncDevices.h"

#include <QAction>

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

bool listed(TSyncPathType Kind)
{
    return Kind == TSyncPathType::sptSyncFolderDB || Kind == TSyncPathType::sptFTPSyncFolderDB ||
           Kind == TSyncPathType::sptSFTPSyncFolderDB;
}

void loadEditor(TFrEditSyncDevice &Editor, TSyncFolder &Folder)
{
    Editor.edDisplayName->setText(Folder.GetText());
    Editor.edDescription->setText(Folder.GetDescription());
    Editor.SetLocalSyncFolder(Folder.GetFilepath());
    Editor.SetExternalSyncFolder(Folder.GetExternalFilepath());
    Editor.rxswDisabledDevice->setChecked(!Folder.GetDisabledDevice());
    Editor.edGrouping->setText(Folder.GetGrouping());
    Editor.edFTPServer->setText(Folder.GetFTPServer());
    Editor.edFTPUserName->setText(Folder.GetFTPUserName());
    Editor.edFTPPassword->setText(Folder.GetFTPPassword());
    Editor.edFTPFolder->setText(Folder.GetFTPFolder());
    if (Folder.GetFTPPort() > 0)
        Editor.fnumPort->setValue(Folder.GetFTPPort());
    Editor.cbFTPPassive->setChecked(Folder.GetFTPPassive());
    Editor.cbSFTP->setChecked(Folder.GetSyncPathType() == TSyncPathType::sptSFTPSyncFolderDB);
    Editor.cbDownloadImagesFromFTP->setChecked(Folder.GetDownloadFTPImages());
    Editor.cbDeleteDownloadedFTPImages->setChecked(Folder.GetDeleteFTPImages());
}

void storeEditor(const TFrEditSyncDevice &Editor, TSyncFolder &Folder)
{
    Folder.SetText(Editor.edDisplayName->text());
    Folder.SetDescription(Editor.edDescription->text());
    Folder.SetFilepath(Editor.edLocalSyncFolder->text());
    Folder.SetExternalFilepath(Editor.edExternalSyncFolder->text());
    Folder.SetDisabledDevice(!Editor.rxswDisabledDevice->isChecked());
    Folder.SetGrouping(Editor.edGrouping->text());
    Folder.SetFTPServer(Editor.edFTPServer->text());
    Folder.SetFTPUserName(Editor.edFTPUserName->text());
    Folder.SetFTPPassword(Editor.edFTPPassword->text());
    Folder.SetFTPFolder(Editor.edFTPFolder->text());
    Folder.SetFTPPort(Editor.fnumPort->value());
    Folder.SetFTPPassive(true);
    Folder.SetDownloadFTPImages(Editor.cbDownloadImagesFromFTP->isChecked());
    Folder.SetDeleteFTPImages(Editor.cbDeleteDownloadedFTPImages->isChecked());
    const bool server = !Editor.edFTPServer->text().isEmpty() && !Editor.edFTPUserName->text().isEmpty() &&
                        !Editor.edFTPPassword->text().isEmpty();
    Folder.SetSyncPathType(!server                        ? TSyncPathType::sptSyncFolderDB
                           : Editor.cbSFTP->isChecked() ? TSyncPathType::sptSFTPSyncFolderDB
                                                        : TSyncPathType::sptFTPSyncFolderDB);
}

} // namespace

TFormSyncDevices::TFormSyncDevices(QWidget *Owner, std::unique_ptr<THandPCManeger> Manager)
    : TDialogMainBase(QStringLiteral("FormSyncDevices"), Owner)
{
    setWindowTitle(QStringLiteral("Administrate Devices"));
    resize(300, 460);
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Synchronization Devices"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    scList = new QScrollArea(this);
    scList->setObjectName(QStringLiteral("scList"));
    scListContents = new QWidget;
    scListContents->setObjectName(QStringLiteral("scListContents"));
    scListContents->installEventFilter(this);
    scList->setWidget(scListContents);
    scList->setWidgetResizable(false);
    layout->addWidget(scList, 1);
    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char *Name, const QString &Caption) {
        auto *b = new QPushButton(Caption, this);
        b->setObjectName(QLatin1String(Name));
        buttons->addWidget(b);
        return b;
    };
    btnNew = button("btnNew", QStringLiteral("Add"));
    btnEdit = button("btnEdit", QStringLiteral("Edit"));
    btnDelete = button("btnDelete", QStringLiteral("Delete"));
    buttons->addStretch();
    btnClose = button("btnClose", QStringLiteral("&Closex"));
    layout->addLayout(buttons);
    connect(btnNew, &QPushButton::clicked, this, &TFormSyncDevices::NewDevice);
    connect(btnEdit, &QPushButton::clicked, this, &TFormSyncDevices::EditSelectedDevice);
    connect(btnDelete, &QPushButton::clicked, this, &TFormSyncDevices::DeleteSelectedDevices);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    m_manager = Manager ? std::move(Manager) : std::make_unique<THandPCManeger>(this);
    FillDeviceList();
}

TFormSyncDevices::~TFormSyncDevices()
{
    const TBusyCursor busy;
    m_manager.reset();
}

TSyncDeviceManager &TFormSyncDevices::Devices() const { return *m_manager->GetSyncDeviceManager(); }

int TFormSyncDevices::TileCount() const { return Devices().DeviceList().Count(); }

void TFormSyncDevices::FillDeviceList()
{
    TSyncDeviceList &list = Devices().DeviceList();
    while (list.Count() > 0)
        list.Delete(list.Items(list.Count() - 1));
    TSyncTargetList &targets = Devices().Targets();
    for (int i = 0; i < targets.Count(); ++i)
        if (listed(targets.Items(i)->GetKind()) && list.Count() < MaxDevices)
            AddTile(Devices().AddDevice(targets.Items(i), true));
    updateButtons();
}

void TFormSyncDevices::AddTile(TSyncDevice *Device)
{
    // The tiles stand in list order; a sorted insert moves the ones after it down.
    TSyncDeviceList &list = Devices().DeviceList();
    Device->GetFrame()->OnDblClick = [this](TFraSyncDevice *) { EditSelectedDevice(); };
    int top = 1;
    for (int i = 0; i < list.Count(); ++i) {
        TFraSyncDevice *tile = list.Items(i)->GetFrame();
        if (tile->parentWidget() != scListContents)
            tile->setParent(scListContents);
        tile->setGeometry(1, top, 240, std::max(tile->sizeHint().height(), tile->minimumHeight()));
        tile->show();
        top = tile->geometry().bottom() + 1 + 3;
    }
    scListContents->resize(244, top);
    Device->SetAdded(true);
    updateButtons();
}

void TFormSyncDevices::updateButtons() { btnNew->setEnabled(TileCount() < MaxDevices); }

void TFormSyncDevices::NewDevice() { EditDevice(nullptr); }

void TFormSyncDevices::EditSelectedDevice()
{
    TSyncDeviceList &list = Devices().DeviceList();
    for (int i = 0; i < list.Count(); ++i) {
        TSyncDevice *entry = list.Items(i);
        if (!entry->Selected())
            continue;
        if (entry->WinCEData() && entry->WinCEData()->SyncFolder()) {
            EditDevice(entry->WinCEData());
            entry->GetFrame()->ShowTarget(entry->WinCEData());
        }
        return;
    }
}

void TFormSyncDevices::DeleteSelectedDevices()
{
    TSyncDeviceList &list = Devices().DeviceList();
    for (int i = list.Count() - 1; i >= 0; --i) {
        TSyncDevice *entry = list.Items(i);
        if (!entry->Selected() || !entry->WinCEData())
            continue;
        if (!entry->WinCEData()->FindInspectionFile().isEmpty()) {
            MessageDlg(QStringLiteral("There is still active inspectiondata on the device.\r\nTherefore, You can't delete the the syncronize device."),
                       TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
            continue;
        }
        if (MessageDlg(QStringLiteral("Delete the sync device?") + QStringLiteral("\r\n") + entry->WinCEData()->GetName() +
                           QStringLiteral("\r\n") +
                           QStringLiteral("There could still be some files left to syncronize.\r\nAre you sure that you want to delete it?"),
                       TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == TModalResult::mrYes)
            entry->Remove();
    }
    // The remaining tiles close up.
    if (list.Count() > 0)
        AddTile(list.Items(0));
    else
        scListContents->resize(244, 1);
    updateButtons();
}

void TFormSyncDevices::EditDevice(TWinCEData *Target)
{
    TFrEditSyncDevice editor(this);
    TSyncFolder *folder = Target ? Target->SyncFolder() : nullptr;
    if (folder) {
        loadEditor(editor, *folder);
        // A stored password stays masked.
        editor.miShowHidePassword->setEnabled(false);
    }
    const int result = ShowEditor ? ShowEditor(editor) : editor.exec();
    TBaseList *folders = TPDList::GetInstance()->GetSyncFolderList();
    if (result == QDialog::Accepted && folders) {
        if (!folder)
            folder = dynamic_cast<TSyncFolder *>(folders->Add());
        if (folder) {
            storeEditor(editor, *folder);
            if (Target) {
                Target->ReloadSettings();
            } else {
                TWinCEData *made = Devices().Targets().Add(std::make_unique<TWinCEData>(folder), true);
                if (listed(made->GetKind()))
                    AddTile(Devices().AddDevice(made, true));
            }
        }
    }
    if (folders)
        folders->SortList();
}

bool TFormSyncDevices::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == scListContents && Event->type() == QEvent::MouseButtonDblClick) {
        EditSelectedDevice();
        return true;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv
