#include "persistence/mappers/SyncFolders.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/PDInterface.h"

namespace kv {

KV_IMPLEMENT_CLASS(TSyncFolder, TBaseObject, KV_FACTORY(TSyncFolder),
                   Published<TSyncFolder, QString, const QString &>("Text", &TSyncFolder::GetText, &TSyncFolder::SetText)
                       .StoredAs("Name"),
                   Published("Filepath", &TSyncFolder::GetFilepath, &TSyncFolder::SetFilepath),
                   Published("ExternalFilepath", &TSyncFolder::GetExternalFilepath, &TSyncFolder::SetExternalFilepath),
                   Published("Description", &TSyncFolder::GetDescription, &TSyncFolder::SetDescription),
                   Published("SyncPathType", &TSyncFolder::GetSyncPathType, &TSyncFolder::SetSyncPathType),
                   Published("FTPServer", &TSyncFolder::GetFTPServer, &TSyncFolder::SetFTPServer),
                   Published("FTPUserName", &TSyncFolder::GetFTPUserName, &TSyncFolder::SetFTPUserName),
                   Published("FTPPassword", &TSyncFolder::GetFTPPassword, &TSyncFolder::SetFTPPassword),
                   Published("FTPFolder", &TSyncFolder::GetFTPFolder, &TSyncFolder::SetFTPFolder),
                   Published("FTPPort", &TSyncFolder::GetFTPPort, &TSyncFolder::SetFTPPort),
                   Published("FTPPassive", &TSyncFolder::GetFTPPassive, &TSyncFolder::SetFTPPassive),
                   Published("DisabledDevice", &TSyncFolder::GetDisabledDevice, &TSyncFolder::SetDisabledDevice),
                   Published("Grouping", &TSyncFolder::GetGrouping, &TSyncFolder::SetGrouping))
KV_IMPLEMENT_CLASS(TSyncFolderList, TBaseList, KV_FACTORY(TSyncFolderList))

namespace {
const bool kRegistered = (RegisterSyncFolderList(), true);
} // namespace

void RegisterSyncFolderList()
{
    TPDList::GetInstance()->SetListFactory(TGlobalListKind::glSyncFolder,
                                           [] { return static_cast<TBaseList *>(new TSyncFolderList()); });
}

TSyncFolder::TSyncFolder(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID) {}

#define KV_SYNC_FIELD(Type, Name, Field)                                                           \
    Type TSyncFolder::Get##Name() const { EnsureInit(); return Field; }                            \
    void TSyncFolder::Set##Name(Type Value) { Init(); if (assignChanged(Field, Value)) Update(); }
#define KV_SYNC_TEXT(Name, Field)                                                                  \
    QString TSyncFolder::Get##Name() const { EnsureInit(); return Field; }                         \
    void TSyncFolder::Set##Name(const QString &Value) { Init(); if (assignChanged(Field, Value)) Update(); }

KV_SYNC_TEXT(Filepath, m_filepath)
KV_SYNC_TEXT(ExternalFilepath, m_externalFilepath)
KV_SYNC_TEXT(Description, m_description)
KV_SYNC_FIELD(TSyncPathType, SyncPathType, m_syncPathType)
KV_SYNC_TEXT(FTPServer, m_ftpServer)
KV_SYNC_TEXT(FTPUserName, m_ftpUserName)
KV_SYNC_TEXT(FTPPassword, m_ftpPassword)
KV_SYNC_TEXT(FTPFolder, m_ftpFolder)
KV_SYNC_FIELD(int, FTPPort, m_ftpPort)
KV_SYNC_FIELD(bool, FTPPassive, m_ftpPassive)
KV_SYNC_FIELD(bool, DownloadFTPImages, m_downloadFTPImages)
KV_SYNC_FIELD(bool, DeleteFTPImages, m_deleteFTPImages)
KV_SYNC_FIELD(bool, DisabledDevice, m_disabledDevice)
KV_SYNC_TEXT(Grouping, m_grouping)
#undef KV_SYNC_FIELD
#undef KV_SYNC_TEXT

void TSyncFolder::AssignTo(const TSyncFolder &Source)
{
    SetText(Source.GetText());
    SetFilepath(Source.GetFilepath());
    SetExternalFilepath(Source.GetExternalFilepath());
    SetDescription(Source.GetDescription());
    SetSyncPathType(Source.GetSyncPathType());
    SetFTPServer(Source.GetFTPServer());
    SetFTPUserName(Source.GetFTPUserName());
    SetFTPPassword(Source.GetFTPPassword());
    SetFTPFolder(Source.GetFTPFolder());
    SetFTPPort(Source.GetFTPPort());
    SetFTPPassive(Source.GetFTPPassive());
    SetDownloadFTPImages(Source.GetDownloadFTPImages());
    SetDeleteFTPImages(Source.GetDeleteFTPImages());
    SetDisabledDevice(Source.GetDisabledDevice());
    SetGrouping(Source.GetGrouping());
}

TSyncFolderList::TSyncFolderList(TBaseObject *AOwner) : TBaseList(AOwner) {}

} // namespace kv
