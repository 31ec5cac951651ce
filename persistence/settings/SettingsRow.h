#pragma once
// The settings row of the server flavours: one stream per settings class, kept under the class's
// column name ("TSQLSysSettings", "TSQLAccessLevelsSettings", "TSQLDataSettings"). Until the
// settings-table mappers serve it, the row lives in memory for the run of the program.

#include <QByteArray>
#include <QString>

namespace kv {

class TSettings;

class TSettingsRow {
public:
    TSettingsRow() = delete;

    // Restores Settings from its column; false (Settings unchanged) when the column holds nothing.
    // Raises EReadError for a damaged or oversized stream or one of another class.
    static bool Init(TSettings &Settings, const QString &Column);
    // Stores Settings' published properties in its column.
    static void InternalUpdate(const TSettings &Settings, const QString &Column);
    // Empties the row.
    static void Clear();
};

} // namespace kv
