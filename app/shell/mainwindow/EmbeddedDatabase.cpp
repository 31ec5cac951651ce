/*
 * Picks the folder for the file-based user or customer database, creates the database there when
 * no usable tables file is found, and returns the path to open.
 */
#include "app/shell/mainwindow/EmbeddedDatabase.h"

#include "domain/core/DataBaseTable.h"
#include "persistence/collector/ICollector.h"
#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SqliteEngine.h"
#include "platform/rtl/SysUtils.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

namespace {
bool databaseExists(const QString &Folder)
{
    const QFileInfo tables(QDir(Folder).filePath(TSqliteConnection::TablesFileName()));
    // An empty tables file counts as no database, so a folder holding only a zero-byte file goes
    // through creation again.
    return tables.exists() && tables.size() > 0;
}

void createDatabase(const QString &Folder, TDatabaseType Kind, const QString &Name)
{
    if (!MakePrivateFolder(Folder))
        throw Exception(QStringLiteral("The folder %1 cannot be created").arg(QDir::toNativeSeparators(Folder)));
    TParadoxInterface store;
    TDBInfo info(Name, {}, {});
    store.CreateDatabase(Folder, Kind, &info);
}
} // namespace

QString EmbeddedUserDatabaseFolder() { return QDir(UserDataFolder()).filePath(QStringLiteral("UserDB")); }

QString PrepareEmbeddedUserDatabase(ICollector &Collector)
{
    if (!Collector.GetUserDirectory().isEmpty())
        return {};
    const QString folder = EmbeddedUserDatabaseFolder();
    if (!databaseExists(folder))
        createDatabase(folder, TDatabaseType::dtUser, QStringLiteral("UserDB"));
    // Stored only after creation has succeeded: if createDatabase throws, the setting stays empty
    // and the next call tries again.
    Collector.SetUserDirectory(folder);
    return folder;
}

QString PrepareEmbeddedCustomerDatabase(const QString &Path)
{
    if (Path.isEmpty() || QDir::isAbsolutePath(Path))
        return Path;
    if (!MakePrivateFolder(UserDataFolder()))
        return Path;
    // The dot segments are resolved before the prefix test: "../Other" becomes a neighbour of the
    // user data folder, fails the test and is returned as given, with nothing created.
    const QString folder = QDir::cleanPath(QDir(UserDataFolder()).filePath(Path));
    // A relative path names a folder inside the user data folder, never one beside it.
    if (!folder.startsWith(QDir::cleanPath(UserDataFolder()) + QLatin1Char('/')))
        return Path;
    if (!databaseExists(folder))
        createDatabase(folder, TDatabaseType::dtData, QFileInfo(folder).fileName());
    return folder;
}

} // namespace kv
