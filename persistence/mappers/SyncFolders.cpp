#include "persistence/mappers/SyncFolders.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/PDInterface.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// The stored fields declare their columns at their places; the key, the unique ID, the enciphered
// password, the two times and the port (0 read as 21) are the mapper's.
#define KV_FOLDER_P(Name, Type, Size, At)                                                          \
    Published(#Name, &TSyncFolder::Get##Name, &TSyncFolder::Set##Name).StoredIn(TFieldType::Type, Size).ColumnAt(At)
KV_IMPLEMENT_CLASS(TSyncFolder, TBaseObject, KV_FACTORY(TSyncFolder),
                   Published<TSyncFolder, QString, const QString &>("Text", &TSyncFolder::GetText, &TSyncFolder::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 50).ColumnAt(1).LoadedDirectly(),
                   KV_FOLDER_P(Filepath, ftMemo, 30, 2).LoadedDirectly(), KV_FOLDER_P(ExternalFilepath, ftMemo, 30, 13),
                   KV_FOLDER_P(Description, ftMemo, 30, 4).LoadedDirectly(), KV_FOLDER_P(SyncPathType, ftSmallint, 0, 5),
                   KV_FOLDER_P(FTPServer, ftMemo, 30, 6), KV_FOLDER_P(FTPUserName, ftString, 30, 7),
                   Published("FTPPassword", &TSyncFolder::GetFTPPassword, &TSyncFolder::SetFTPPassword),
                   KV_FOLDER_P(FTPFolder, ftMemo, 30, 9), Published("FTPPort", &TSyncFolder::GetFTPPort, &TSyncFolder::SetFTPPort),
                   KV_FOLDER_P(FTPPassive, ftBoolean, 0, 14), KV_FOLDER_P(DisabledDevice, ftBoolean, 0, 15),
                   KV_FOLDER_P(Grouping, ftString, 80, 16))
#undef KV_FOLDER_P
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
