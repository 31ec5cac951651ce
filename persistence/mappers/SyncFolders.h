#pragma once
// The destinations through which inspections travel to hand-held devices and the inspection app and
// results come back: a local or shared folder, or a folder on an FTP or SFTP server.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/InspectionEnums.h"

namespace kv {

class TSyncFolder : public TBaseObject {
    KV_CLASS(TSyncFolder)
public:
    explicit TSyncFolder(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // Getters load first; setters write the folder when the value differs.
    QString GetFilepath() const;
    void SetFilepath(const QString &Value);
    QString GetExternalFilepath() const;
    void SetExternalFilepath(const QString &Value);
    QString GetDescription() const;
    void SetDescription(const QString &Value);
    TSyncPathType GetSyncPathType() const;
    void SetSyncPathType(TSyncPathType Value);
    QString GetFTPServer() const;
    void SetFTPServer(const QString &Value);
    QString GetFTPUserName() const;
    void SetFTPUserName(const QString &Value);
    // The password in the clear while in memory; the mapper stores it enciphered.
    QString GetFTPPassword() const;
    void SetFTPPassword(const QString &Value);
    QString GetFTPFolder() const;
    void SetFTPFolder(const QString &Value);
    int GetFTPPort() const;
    void SetFTPPort(int Value);
    bool GetFTPPassive() const;
    void SetFTPPassive(bool Value);
    // Kept in memory only.
    bool GetDownloadFTPImages() const;
    void SetDownloadFTPImages(bool Value);
    bool GetDeleteFTPImages() const;
    void SetDeleteFTPImages(bool Value);
    bool GetDisabledDevice() const;
    void SetDisabledDevice(bool Value);
    QString GetGrouping() const;
    void SetGrouping(const QString &Value);

    using TBaseObject::AssignTo;
    // Copies the editable values of Source through the setters (an equal folder writes nothing).
    void AssignTo(const TSyncFolder &Source);

protected:
    ~TSyncFolder() override = default;

private:
    QString m_filepath, m_externalFilepath, m_description, m_ftpServer, m_ftpUserName, m_ftpPassword, m_ftpFolder,
        m_grouping;
    TSyncPathType m_syncPathType = TSyncPathType::sptNone;
    int m_ftpPort = 0;
    bool m_ftpPassive = false;
    bool m_downloadFTPImages = false;
    bool m_deleteFTPImages = false;
    bool m_disabledDevice = false;
};

static_assert(FreedByFreeOnly<TSyncFolder>);

// The sync folders of the database, handed out by the domain facade.
class TSyncFolderList : public TBaseList {
    KV_CLASS(TSyncFolderList)
public:
    explicit TSyncFolderList(TBaseObject *AOwner = nullptr);
    TSyncFolder *GetItems(int Index) { return static_cast<TSyncFolder *>(GetItem(Index)); }

protected:
    ~TSyncFolderList() override = default;
};

// Makes the facade hand out the sync-folder list (done when the library is loaded).
void RegisterSyncFolderList();

} // namespace kv
