#pragma once
// The administration of sync devices ("Administrate Devices"): one tile per sync folder, FTP or
// SFTP device, and the adding, editing and deleting of devices through the device editor. A
// device's kind follows from what the editor holds: SFTP or FTP when server, user name and password
// are all filled, else a sync folder. A stored password is never shown again.
//
// Ownership: the window owns its device-exchange manager (with the targets, entries and tiles);
// the sync folders belong to the global list.

#include "app/shell/bases/FormBase.h"
#include "quality/exchange/HandPCManeger.h"

#include <functional>
#include <memory>

class QPushButton;
class QScrollArea;

namespace kv {

class TFrEditSyncDevice;
class TSyncDevice;
class TSyncDeviceManager;
class TWinCEData;

class TFormSyncDevices : public TDialogMainBase {
    Q_OBJECT
public:
    // At most this many devices are listed; "Add" is off at the limit.
    static constexpr int MaxDevices = 80;

    // Manager: the one to show (the window takes it over); none: one for the database's folders.
    explicit TFormSyncDevices(QWidget *Owner = nullptr, std::unique_ptr<THandPCManeger> Manager = nullptr);
    ~TFormSyncDevices() override;

    TSyncDeviceManager &Devices() const;
    void FillDeviceList();
    void AddTile(TSyncDevice *Device);
    void NewDevice();
    void EditSelectedDevice();
    void DeleteSelectedDevices();
    // Edits Target, or a new device without one.
    void EditDevice(TWinCEData *Target);
    int TileCount() const;
    // How the editor is shown (default: modally); the answer is the dialog's result.
    std::function<int(TFrEditSyncDevice &Editor)> ShowEditor;

    QScrollArea *scList;
    QWidget *scListContents;
    QPushButton *btnNew, *btnEdit, *btnDelete, *btnClose;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void updateButtons();
    std::unique_ptr<THandPCManeger> m_manager;
};

} // namespace kv
