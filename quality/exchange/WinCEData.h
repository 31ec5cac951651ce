#pragma once
// One sync target of the device exchange: a sync folder's settings and the two-way copying between
// its local folder and an FTP or SFTP server or an external folder. Per file the newer copy wins;
// marker files withdraw files; a file taken away goes into the "[[Trashbin]]" folder beside it.
//
// Ownership: a target does not own its sync folder (the global list does) and owns nothing but its
// texts. The transfer module belongs to the caller (the device tile).

#include "domain/vocabulary/InspectionEnums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace kv {

class TCustomer;
class TDataModuleFTPQual;
class TInspection;
class TStringList;
class TSyncFolder;

// Bits of the result flags the synchronisations fill for their caller.
enum TSyncResultFlag : std::uint8_t {
    srLocalFolderMissing = 1,
    srRemoteFolderMissing = 2,
    srNoConnection = 16,
    srExternalFolderMissing = 32,
    srExternalFolderFailed = 64,
};

// The settings a target copies from its sync folder.
struct TSyncTargetSettings {
    QString UniqueID, Name, Description;
    TSyncPathType Kind = TSyncPathType::sptNone;
    QString LocalFolder, ExternalFolder;
    QString Server, UserName, Password, RemoteFolder;
    int Port = 21;
    bool Passive = true;
};

// How long trash files are kept: Seconds when above 0, else Months and Days (3 months when both
// are 0 or less).
struct TTrashRetention {
    int Seconds = 0, Months = 0, Days = 0;
};

// A customer as the photo fetch needs it: its folder key on the server and its image folder.
struct TPhotoCustomer {
    QString Key, ImageFolder;
};

// Shows the step in hand (and lets the window process its messages); may be empty.
using TSyncStepText = std::function<void(const QString &)>;

class TWinCEData {
public:
    explicit TWinCEData(TSyncFolder *Folder);
    explicit TWinCEData(const TSyncTargetSettings &Settings);
    TWinCEData(const TWinCEData &) = delete;
    TWinCEData &operator=(const TWinCEData &) = delete;

    TSyncFolder *SyncFolder() const { return m_folder; }
    // Copies the sync folder's settings again (after the folder was edited); the pending flag stays.
    void ReloadSettings();
    const TSyncTargetSettings &Settings() const { return m_settings; }
    QString GetName() const { return m_settings.Name; }
    // "FTP Sync Folder" for FTP and SFTP targets, else "Local Sync Folder".
    QString KindCaption() const;
    TSyncPathType GetKind() const { return m_settings.Kind; }
    // The local folder, ending in "/" unless empty.
    QString LocalFolder() const { return m_settings.LocalFolder; }

    // Deletes the sync folder from the database; the list that owns the target frees it
    // (TSyncTargetList::DeleteTarget).
    void DeleteTarget();
    bool IsDisabled() const;
    void SetDisabled(bool Value);
    QString GetGrouping() const;
    // The group names; the caller owns the list.
    std::unique_ptr<TStringList> GetGroups() const;
    bool HasGroup(const QString &Name) const;
    bool SyncFolderExists() const;
    bool ExternalFolderExists() const;
    bool FileSyncEnabled() const { return true; }
    // Transfer needed: set for FTP and SFTP targets only; SyncNeeded answers for those kinds alone.
    void MarkSyncNeeded();
    bool SyncNeeded() const;
    // A file was placed into the local folder for the device, whatever the target's kind.
    void SetSyncPending() { m_pending = true; }
    bool SyncPending() const { return m_pending; }
    void SetOnConnected(std::function<void()> Handler) { m_onConnected = std::move(Handler); }
    void SetOnConnectionFailed(std::function<void()> Handler) { m_onConnectionFailed = std::move(Handler); }

    // The first "Insp*.dat" of the local folder, else the first "Insp*._dat"; empty when none.
    QString FindInspectionFile() const;
    bool HasNoInspectionFile() const { return FindInspectionFile().isEmpty(); }
    // The first "old_Insp*.dat_*" file; empty when none.
    QString FindOldInspectionFile() const;
    // Deletes every old inspection file; with Ask, Confirm is asked for each (0 No, 1 Yes, 2 Yes to all).
    void DeleteOldInspectionFiles(bool Ask, const std::function<int(const QString &)> &Confirm = {});

    void ApplyConnectionSettings(TDataModuleFTPQual &Module) const;
    // Connects, enters the remote folder and disconnects; true only when both worked.
    bool CheckConnection(TDataModuleFTPQual &Module) const;
    bool SyncWithServer(TDataModuleFTPQual &Module, bool WithCustomerInfo, const TSyncStepText &Status,
                        std::uint8_t &Flags, bool KeepConnection);
    bool SyncWithExternalFolder(std::uint8_t &Flags, const TSyncStepText &Status);
    bool FetchPhotosFromServer(TDataModuleFTPQual &Module, const QList<TPhotoCustomer> &Customers,
                               const TSyncStepText &Status, std::uint8_t &Flags);
    bool FetchCustomerPhotosFromServer(TDataModuleFTPQual &Module, const QList<TCustomer *> &Customers,
                                       const TSyncStepText &Status, std::uint8_t &Flags);
    bool FetchInspectionPhotosFromServer(TDataModuleFTPQual &Module, const QList<TInspection *> &Inspections,
                                         const TSyncStepText &Status, std::uint8_t &Flags);

    // Where the retention and the customer database folder come from (default: the collector).
    static void SetRetentionSource(std::function<TTrashRetention()> Source);
    static void SetDataPathSource(std::function<QString()> Source);

private:
    bool ftp() const { return m_settings.Kind == TSyncPathType::sptFTPSyncFolderDB; }
    bool remote() const;
    QString connectingText() const;
    std::uint8_t connectionKind() const;
    // Applies the settings and connects anew; raises when no connection comes about.
    void connectFresh(TDataModuleFTPQual &Module) const;
    void show(const TSyncStepText &Status, const QString &Text, const QString &Name = {}) const;
    QStringList localFiles(const std::function<bool(const QString &)> &Keep) const;
    void syncServerFolder(TDataModuleFTPQual &Module, bool WithCustomerInfo, const TSyncStepText &Status);
    void withdrawOnServer(TDataModuleFTPQual &Module, const TSyncStepText &Status);
    void cleanTrash(const TSyncStepText &Status) const;
    bool syncFileWithServer(TDataModuleFTPQual &Module, const QString &Local, const TSyncStepText &Status);
    bool uploadFile(TDataModuleFTPQual &Module, const QString &Local, const QString &Name);
    bool downloadFile(TDataModuleFTPQual &Module, const QString &Local, const QString &Name, bool Returned,
                      std::int64_t Size, std::int64_t Stamp);
    bool syncFileWithFolder(const QString &Local, const QString &Folder, const TSyncStepText &Status);
    bool fetchPhoto(TDataModuleFTPQual &Module, const QString &Name, const QString &ImageFolder, const TSyncStepText &Status);

    TSyncFolder *m_folder = nullptr;
    TSyncTargetSettings m_settings;
    bool m_pending = false;
    std::function<void()> m_onConnected, m_onConnectionFailed;
};

// The key of a customer's files: unique ID, "-", database ID, "-", the directory code of the
// customer database's folder.
QString CustomerFolderKey(const TCustomer &Customer, const QString &DataPath);

// A photo name of a server listing that may be written into an image folder: a bare ".jpg" name
// without separators, "..", or control characters.
bool IsSafePhotoName(const QString &Name);

// Moves File into "[[Trashbin]]" beside it, the time of the move added to its name; false when the
// file does not exist or the move fails.
bool MoveToTrashbin(const QString &File);

// The trash files older than this are deleted: the retention taken back from Now.
QDateTime TrashLimit(const TTrashRetention &Retention, const QDateTime &Now);

} // namespace kv
