#pragma once
// The tile of one sync device: a picture of its kind, its name, type or server, groups, a status
// lamp, the on/off switch and a context menu. It runs the device's connection check, transfer and
// photo downloads through its target with a transfer module of its own and shows their progress
// and outcome. No password is ever shown.
//
// Ownership: the tile belongs to its device entry (TSyncDevice), which frees it; it owns its
// transfer module. The entry and its target are not the tile's.

#include "quality/exchange/DataModuleFTPQual.h"

#include <QFrame>
#include <QList>
#include <QPixmap>

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QMenu;
class QAction;

namespace kv {

class TCustomer;
class TInspection;
class TLoadAnimation;
class TSyncDevice;
class TWinCEData;

class TFraSyncDevice : public QFrame {
    Q_OBJECT
public:
    explicit TFraSyncDevice(QWidget *Parent = nullptr);
    ~TFraSyncDevice() override;

    TSyncDevice *Device() const { return m_device; }
    // Attaches the tile to its entry and shows the entry's target.
    void SetDevice(TSyncDevice *Device);
    // The target of the entry; nullptr without one.
    TWinCEData *Target() const;
    TDataModuleFTPQual &TransferModule() { return *m_module; }

    // --- Looks -----------------------------------------------------------------------------------
    virtual void ShowSelected();
    virtual void ShowUnselected();
    bool IsSelected() const { return m_selected; }
    // Kind picture, name, type or server, groups, folders and the switch from Target.
    void ShowTarget(TWinCEData *Target);
    // Picture 0 no state yet, 1 connected or good, 2 working, 3 failed; Message is shown when the
    // lamp is clicked (empty: none).
    void SetConnectionLamp(int Picture, const QString &Message = {});
    void ShowStateUnknown() { SetConnectionLamp(0); }
    void ShowStateConnected() { SetConnectionLamp(1); }
    void ShowStateSyncing() { SetConnectionLamp(2); }
    void ShowStateFailed() { SetConnectionLamp(3); }
    int Lamp() const { return m_lamp; }
    QString LampMessage() const { return m_lampMessage; }
    // The lamp's pictures by number, as the lamp shows them.
    static QPixmap LampPicture(int Picture);
    // The loading animation in place of the switch, and back.
    void ShowBusy();
    void HideBusy();

    // --- Operations ------------------------------------------------------------------------------
    // Checks the local folder and, for a server device, the server; false for a disabled device or
    // a tile without target (the lamp then stays as it was).
    bool CheckConnection();
    // True when the transfer (or, for a folder device, the folder check and copy) went through.
    bool Synchronize(bool WithCustomerInfo);
    void DownloadPhotos(const QList<TCustomer *> &Customers);
    void DownloadInspectionPhotos(const QList<TInspection *> &Inspections);

    // Called when the panel, the name, type or group label or the lamp is double-clicked.
    std::function<void(TFraSyncDevice *)> OnDblClick;

    QFrame *paSearch;
    QLabel *imPDA, *imFolder, *imFTP, *imSFTP, *imConnection;
    QLabel *lbName, *lbDeviceType, *lbGrouping, *lbPath, *lbFTPHost;
    QCheckBox *rxswDisabledDevice;
    TLoadAnimation *AnimateLoading;
    QMenu *PopupMenu;
    QAction *ShowLocalSyncFolder, *CheckConnectionItem, *SyncronizeDevice, *MakeCopy, *EditStandardNotes,
        *CopyStandardNotes;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void buildMenu();
    // Panel, labels, lamp, switch and animation for the tile's width.
    void placeParts();
    void updateMenu();
    void openLocalFolder() const;
    void openStandardNotes() const;
    void switchClicked();
    // The photo download of a server device around Fetch: busy, lamp 1, the type label kept.
    using TPhotoFetch = std::function<void(TWinCEData &, const std::function<void(const QString &)> &, std::uint8_t &)>;
    void downloadPhotos(const TPhotoFetch &Fetch);
    // Writes the steps of a transfer into the type label.
    std::function<void(const QString &)> statusLabel();

    TSyncDevice *m_device = nullptr;
    std::unique_ptr<TDataModuleFTPQual> m_module;
    bool m_selected = false;
    int m_kind = 0;
    int m_lamp = 0;
    QString m_lampMessage;
};

} // namespace kv
