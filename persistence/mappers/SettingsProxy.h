#pragma once
// The mappers of the server flavour's settings rows: Settings (user database; one column per
// settings class: access levels, system and data settings) and DataSettings (customer database).
// Each table has one row, key 1; a settings object is stored whole as a component stream in the
// column named like its class. Settings objects are not persistent domain objects, so they are
// loaded and saved through InitSettings and UpdateSettings.

#include "persistence/mapping/ProxyVariants.h"
#include "persistence/settings/SettingsRow.h"

namespace kv {

class TSettings;

// The common base; not registered by itself.
class TDefaulSettingsProxy : public TProxyUser, public ISettingsRowMapper {
    KV_CLASS(TDefaulSettingsProxy)
public:
    using TProxyUser::TProxyUser;
    // Reads row 1 and fills Settings from its column; false (Settings unchanged) without row 1.
    // An object of a class no column names is left as it is. Raises EReadError for a stream that
    // is too large, damaged or of another class.
    bool InitSettings(TSettings &Settings) override;
    // Writes Settings into its column of row 1 and nothing else: the other columns keep what they
    // hold; row 1 is created when it is missing. Nothing for a class no column names.
    void UpdateSettings(const TSettings &Settings) override;

protected:
    // The column that holds objects of Settings' class; nullptr when none does.
    virtual TCustomAttribute *ColumnOf(const TSettings &Settings) = 0;
};

class TUserSettingsProxy : public TDefaulSettingsProxy {
    KV_CLASS(TUserSettingsProxy)
public:
    using TDefaulSettingsProxy::TDefaulSettingsProxy;
    void SetProperties() override;

protected:
    // The first declared settings column named exactly like the class.
    TCustomAttribute *ColumnOf(const TSettings &Settings) override;
};

class TDataSettingsProxy : public TDefaulSettingsProxy {
    KV_CLASS(TDataSettingsProxy)
public:
    using TDefaulSettingsProxy::TDefaulSettingsProxy;
    void SetProperties() override;

protected:
    // The one column, for the data settings and their flavours.
    TCustomAttribute *ColumnOf(const TSettings &Settings) override;
};

} // namespace kv
