#pragma once
// The settings rows of the server flavours. The settings-table mappers keep each settings object whole
// as a stream in row 1 of their table: the mapper of TSettings (user database, table "Settings", one
// column per flavour class) and the mapper of TDataSettings (customer database, table "DataSettings").
// The flavours reach them through the mapper list that the domain facade holds (the collector's).

namespace kv {

struct TClassInfo;
class TSettings;

// What a settings-table mapper offers the settings objects.
class ISettingsRowMapper {
public:
    // Reads row 1 and fills Settings from its column; false (Settings unchanged) without row 1.
    // Raises EReadError for a damaged or oversized stream or one of another class.
    virtual bool InitSettings(TSettings &Settings) = 0;
    // Writes Settings into its column of row 1 and nothing else; row 1 is created when missing.
    virtual void UpdateSettings(const TSettings &Settings) = 0;

protected:
    ~ISettingsRowMapper() = default;
};

class TSettingsRow {
public:
    TSettingsRow() = delete;

    // The settings-table mapper that the facade's mapper list holds for objects of MapperClass.
    // Raises EDBError when there is none (no database open): a save must not vanish unnoticed.
    static ISettingsRowMapper &MapperOf(const TClassInfo &MapperClass);
    // Restores Settings from its column of that mapper's row; false (Settings unchanged) without row 1.
    static bool Init(TSettings &Settings, const TClassInfo &MapperClass);
    // Stores Settings' published properties in its column of that mapper's row.
    static void InternalUpdate(const TSettings &Settings, const TClassInfo &MapperClass);
};

} // namespace kv
