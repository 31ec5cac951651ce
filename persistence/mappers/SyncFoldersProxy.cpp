#include "persistence/mappers/SyncFoldersProxy.h"

#include "persistence/mappers/MapperHelpers.h"
#include "persistence/mappers/SyncFolders.h"
#include "persistence/settings/DecryptEncrypt.h"
#include "persistence/settings/SecretKeys.h"

namespace kv {

KV_IMPLEMENT_CLASS(TSyncFolderProxy, TProxyUser, nullptr)

namespace {
// The columns the hooks move, at their places; the folder's properties declare the others beside
// them (SyncFolders.cpp).
enum Column { cUniqueID = 3, cFTPPassword = 8, cCreateDateTime = 10, cChangeDateTime, cFTPPort };
constexpr int kDefaultFTPPort = 21;
} // namespace

QString EncodeSyncFolderPassword(const QString &Password, const QString &UniqueID)
{
    // The key is the folder's own identifier, which is never empty once the folder is stored.
    return kSecretMarker + TEncryption::Encrypt(Password, UniqueID);
}

QString DecodeSyncFolderPassword(const QString &Stored, const QString &UniqueID)
{
    if (!TSecretKeys::IsMarked(Stored))
        return Stored;
    return TEncryption::Decryption(Stored.mid(kSecretMarker.size()), UniqueID);
}

void TSyncFolderProxy::SetProperties()
{
    using FT = TFieldType;
    TProxyUser::SetProperties();
    SetObjectClass(&TSyncFolder::StaticClassInfo());
    SetListClass(&TSyncFolderList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("SyncFolders"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("UniqueID"), FT::ftString, 20, false, true);
    // Stored encrypted and read with its default by the hooks.
    a.GetItem(a.AddAttribute(QStringLiteral("FTPPassword"), FT::ftMemo, 10))->SetPropertyName(QString());
    a.AddAttribute(QStringLiteral("CreateDateTime"), FT::ftDateTime);
    a.AddAttribute(QStringLiteral("ChangeDateTime"), FT::ftDateTime);
    a.GetItem(a.AddAttribute(QStringLiteral("FTPPort"), FT::ftSmallint))->SetPropertyName(QString());
}

void TSyncFolderProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyUser::GetValues(Obj);
    auto *f = dynamic_cast<TSyncFolder *>(Obj);
    if (!f)
        return;
    const TAttributeList &a = Attributes();
    f->SetUniqueID(a[cUniqueID]->GetAsString());
    f->SetFTPPassword(DecodeSyncFolderPassword(a[cFTPPassword]->GetAsString(), a[cUniqueID]->GetAsString()));
    f->SetCreateDateTime(a[cCreateDateTime]->GetAsDateTime());
    f->SetChangeDateTime(a[cChangeDateTime]->GetAsDateTime());
    const int port = a[cFTPPort]->GetAsInteger();
    f->SetFTPPort(port == 0 ? kDefaultFTPPort : port);
    f->SetFTPPassive(true);
}

void TSyncFolderProxy::SetValues(TCustomPersistent *Obj)
{
    auto *f = dynamic_cast<TSyncFolder *>(Obj);
    if (!f)
        return;
    if (f->GetUniqueID().isEmpty())
        f->SetNewUniqueIDInternally();
    TProxyUser::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    const QString uniqueID = f->GetUniqueID();
    TAttributeList &a = Attributes();
    a[cUniqueID]->SetAsString(uniqueID);
    a[cFTPPassword]->SetAsString(EncodeSyncFolderPassword(f->GetFTPPassword(), uniqueID));
    a[cCreateDateTime]->SetAsDateTime(f->GetCreateDateTime());
    a[cChangeDateTime]->SetAsDateTime(f->GetChangeDateTime());
    a[cFTPPort]->SetAsInteger(f->GetFTPPort());
}

} // namespace kv
