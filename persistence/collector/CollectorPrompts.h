#pragma once
// The questions the collector puts to the user while it connects to the databases.

#include <QString>

namespace kv {

// "Updating data is necessary": may the database in DataFolder be updated, with a backup in
// BackupFolder? True when the user answers Yes.
bool UpdateDatabaseQuestion(const QString &DataFolder, const QString &BackupFolder);

} // namespace kv
