#pragma once
// The file flavour's default databases: without a stored user directory the user database is
// "UserDB" in the per-user data folder, and a relative customer path lies in that folder too. Both
// are created through the SQLite store when missing; the folders are readable by their user only.

#include "platform/rtl/SysUtils.h"

#include <QString>

namespace kv {

class ICollector;

// The default user database folder (<user data folder>/UserDB).
QString EmbeddedUserDatabaseFolder();
// When no user directory is stored: creates the default user database when missing and stores it
// as the user directory. Returns the folder now stored (empty when one was stored already).
QString PrepareEmbeddedUserDatabase(ICollector &Collector);
// A relative customer path is taken inside the user data folder and created there when missing;
// the path to open is returned (an absolute path unchanged).
QString PrepareEmbeddedCustomerDatabase(const QString &Path);

} // namespace kv
