#pragma once
// The mappers of the user-database table Users: TUserProxy maps a whole user, TUserNotifyProxy
// rewrites only the four on-line columns of a user's row, at once. A user's personal settings go to
// the Settings blob on the server flavour and to the user's own INI file on the file-database flavour.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TUserSettings;

// Reads a Settings blob into Settings: only the settings class is accepted and only up to the
// component size limit; raises EReadError (Settings unchanged) otherwise. An empty blob changes nothing.
void ReadUserSettingsBlob(const QByteArray &Blob, TUserSettings &Settings);

class TUserProxy : public TNotAutoOID {
    KV_CLASS(TUserProxy)
public:
    using TNotAutoOID::TNotAutoOID;
    // No column carries the initials' name, so user-ID lookups find none on this table.
    QString GetUserIDName() override { return QStringLiteral("Inits"); }
    // Deletes the row; on the file-database flavour also the user's settings file (a failure is ignored).
    void DeleteInstance(TCustomPersistent *Obj) override;
    // A TUser whose ID is not 0.
    bool Validate(TCustomPersistent *Obj) override;
    void SetProperties() override;
    // After a write the user's ID is the stored UserID.
    void UpdateKeys(TCustomPersistent *Obj) override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // The user numbered -1 holds the installation's default settings. Its number is the OID the
    // identity map keeps no object under, so this mapper owns that one user itself: every ask for
    // -1 answers the same user, and Reset(true) frees it.
    TBaseObject *CreateInstance(std::int32_t AOID) override;
    // Also inserts the row of the user numbered -1 when an update wrote none.
    bool UpdateObject(TCustomPersistent *Obj) override;
    void Reset(bool FreeObjects) override;

    // The user's settings file in the user database folder.
    QString GetFileName(std::int32_t UserNumber);
    void ReadSettings(std::int32_t UserNumber, TUserSettings &Settings);
    void WriteSettings(std::int32_t UserNumber, const TUserSettings &Settings);

private:
    TBaseObject *m_defaultUser = nullptr;
};

class TUserNotifyProxy : public TUserProxy {
    KV_CLASS(TUserNotifyProxy)
public:
    using TUserProxy::TUserProxy;
    void SetProperties() override;
    // Nothing is ever read through this mapper.
    void GetValues(TCustomPersistent *) override {}
    void SetValues(TCustomPersistent *Obj) override;
    // Writes the user's on-line columns at once (not through the write-behind); Obj is the user.
    void Update(TCustomPersistent *Obj) override;
    // Rewrites an existing row only: the on-line mark never makes a user row.
    bool UpdateObject(TCustomPersistent *Obj) override { return TProxyObject::UpdateObject(Obj); }
};

} // namespace kv
