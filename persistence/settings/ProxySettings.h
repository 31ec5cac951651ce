#pragma once
// Hands out exactly one settings object per group at a time, of the flavour of the connection type
// (Paradox: INI files beside the tables; SQL Server: a row of the database). The groups register
// how to make their flavours; the factory owns what it made until Clear or the end of the program.

#include "domain/vocabulary/StateEnums.h"
#include "persistence/settings/CustomSettings.h"

#include <functional>
#include <memory>

namespace kv {

enum class TSettingsGroup { sgLocal = 0, sgSystem = 1, sgData = 2, sgAccess = 3 };

// Makes the flavour of a group for a connection type (Paradox or SQL Server); nullptr when none.
// The constructor of a flavour loads it.
using TSettingsCreator = std::function<std::unique_ptr<TSettings>(TConnectionType connectionType)>;

// Where the file flavours find their files; an empty function counts as an empty folder.
struct TSettingsFolders {
    std::function<QString()> UserPath;               // the user database folder
    std::function<QString()> DataPath;               // the customer database folder
    std::function<QString()> SystemSettingsFilePath; // the folder of Settings.INI; empty: the program folder
};

class TSettingsFactory {
public:
    TSettingsFactory() = delete;

    // Where the flavours find their folders (the collector sets them at start).
    static void SetFolders(TSettingsFolders folders);
    static QString UserPath();
    static QString DataPath();
    static QString SystemSettingsFilePath();

    // Where the factory asks for the connection type (the collector sets it at start).
    static void SetConnectionTypeProvider(std::function<TConnectionType()> provider);
    // Registers how a group's flavours are made; replaces an earlier registration.
    static void RegisterGroup(TSettingsGroup group, TSettingsCreator creator);

    // The group's object, created and loaded at first use; nullptr while no connection type is chosen
    // (or the group is not registered). A load error propagates and leaves the group empty.
    static TSettings *Get(TSettingsGroup group);
    static TSettings *GetLocal() { return Get(TSettingsGroup::sgLocal); }
    static TSettings *GetSystem() { return Get(TSettingsGroup::sgSystem); }
    static TSettings *GetData() { return Get(TSettingsGroup::sgData); }
    static TSettings *GetAccess() { return Get(TSettingsGroup::sgAccess); }
    // Frees the four objects that exist (unsaved changes are lost).
    static void Clear();
    // Frees the group's object, so that the next Get loads it afresh from the store that is current
    // then (a server flavour's object belongs to the database it was read from).
    static void Clear(TSettingsGroup group);
};

} // namespace kv
