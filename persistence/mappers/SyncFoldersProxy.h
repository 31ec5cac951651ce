#pragma once
// The mapper of the user-database table SyncFolders. The published properties of a folder move by
// the generic moves; the hooks move the unique ID, the password (whose key the unique ID is), the
// port and the times.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TSyncFolderProxy : public TProxyUser {
    KV_CLASS(TSyncFolderProxy)
public:
    using TProxyUser::TProxyUser;
    void SetProperties() override;
    // Row to folder: a marked password is deciphered under the folder's UniqueID (an unmarked one is an
    // older clear text and taken as it stands); port 0 becomes 21; passive transfer is always on.
    void GetValues(TCustomPersistent *Obj) override;
    // Folder to row: the password always marked and enciphered under the UniqueID (made when missing).
    void SetValues(TCustomPersistent *Obj) override;
};

// The stored form of a sync-folder password: the marker and the password enciphered under the
// folder's UniqueID. Peers read this form byte for byte; it hides the password, it does not protect it.
QString EncodeSyncFolderPassword(const QString &Password, const QString &UniqueID);
// The password of a stored form; a value without the marker as it stands.
QString DecodeSyncFolderPassword(const QString &Stored, const QString &UniqueID);

} // namespace kv
