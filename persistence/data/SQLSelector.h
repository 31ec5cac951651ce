#pragma once
// What the program does with the PostgreSQL server as a server rather than as the store of one
// log-on: log-in values, database names and their checks, listing, creating, renaming and dropping
// databases, and the per-server values in the machine-wide registry (ServerInfo\<server>).

#include "persistence/data/ConnectionString.h"
#include "persistence/data/DTSTasks.h"
#include "persistence/data/DataManagerBase.h"
#include "persistence/data/ParadoxImport.h"
#include "persistence/data/PgConnection.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

namespace kv {

class TSQLServerInterface;

// Asks for one text: value holds the default on entry and the answer on OK; false for Cancel.
using TInputQuery = std::function<bool(const QString &caption, const QString &prompt, QString &value)>;
// Edits a server's connection string (the change folder under "Extended Properties"); false for Cancel.
using TConnectionDialog = std::function<bool(const QString &server, TConnectionString &connection)>;

class TSQLSelector {
public:
    // ---- per-server registry values ----
    // "ChangePath"; "Scripts" (the change service) when missing.
    static QString GetChangePath(const QString &server);
    static void SetChangePath(const QString &server, const QString &path);
    // "LastChangesXMLPath"; empty when missing.
    static QString GetChangesXMLPath(const QString &server);
    static void SetChangesXMLPath(const QString &server, const QString &path);
    // Whether a "ChangePath" value names a change folder (an absolute path); any other non-empty
    // value names the change service.
    static bool IsChangeFolder(const QString &changePath);
    // The server's connection string: how the collector's values log in (never a password), the
    // server and the program's name; "Ole DB Services=0;" when servicesOff. Stored for the server.
    static QString GetConnectionString(const QString &server, bool servicesOff);
    // Stores the text, enciphered under the installation's stored-secret key, as the server's
    // "ConnectionString" (nothing is kept without that key). A password item is never stored.
    static void SetConnectionString(const QString &server, const QString &text);
    // The servers known in the registry; without any, the server box asks for one, which is then
    // known (an empty answer adds nothing).
    static QStringList GetServerNames(const TInputQuery &ask);
    // No server enumeration exists for PostgreSQL: the servers are GetServerNames'.
    static QStringList GetServers(const TInputQuery &ask);
    // The server's connection properties in the dialog; a changed change folder is stored and the
    // user told to restart. True when the dialog closed with OK.
    static bool ConnectionPorerties(const QString &server, const TConnectionDialog &dialog);

    // ---- names ----
    // The text before the first "/" of a compound name (empty without "/") and the text after it.
    static QString ExtractServer(const QString &compound);
    static QString ExtractDatabase(const QString &compound);
    // The database's full name ("ZVR_" added when missing); raises Exception for a name the server
    // would not keep as typed: empty, holding NUL, or over 63 bytes (it would be cut, and two names
    // would meet in one database).
    static QString CheckedDatabaseName(const QString &name);
    // The log-in for a server "host" or "host:port": without a user name, the operating-system user
    // without password (the counterpart of Windows authentication).
    static TPgLogin LoginFor(const QString &server, const TPgLogin &typed);
    // The comment that records a database's creation, and the date it records (invalid when none).
    static QString CreatedComment(const QDateTime &created);
    static QDateTime CreatedOf(const QString &comment);

    // ---- databases on the interface's server ----
    // The program's databases without "ZVR_", sorted; withCreated adds ";" and the creation date.
    static QStringList GetDatabases(TSQLServerInterface &server, bool withCreated);
    // Creates a customer database with every table of the interface's mapper list.
    static void NewDatabase(TSQLServerInterface &server, const QString &database);
    // Renames a database; the program's own connections to it are closed first.
    static void Rename(TSQLServerInterface &server, const QString &oldName, const QString &newName);
    // Drops a database; the program's own connections to it are closed first.
    static void DeleteDatabase(TSQLServerInterface &server, const QString &database);
    // The customers (top levels) of the compound's database as "UserIndex;Name", on a connection of
    // its own with the interface's log-in; an empty server part means the interface's server.
    static QStringList GetCustomers(TSQLServerInterface &server, const QString &compound);
    // Verifies the tables of the compound's customer database and of the user database on that
    // server (missing tables and columns are made), with the progress callback.
    static void VerifyDatabase(TSQLServerInterface &server, const QString &compound, const TVerifyProgress &progress);

    // ---- copy, export and import jobs (the calls return when the job has started) ----
    // Creates the destination database, then copies the source into it through "Exchange.dat".
    static void Copy(TSQLServerInterface &server, const QString &sourceCompound, const QString &destCompound,
                     TJobFinish onFinish);
    // Exports a database into an exchange file.
    static void Export(TSQLServerInterface &server, const QString &sourceCompound, const QString &fileName,
                       TJobFinish onFinish);
    // Creates the destination database and imports the exchange file into it; without a finish event
    // the call returns when the job has ended.
    static void Import(TSQLServerInterface &server, const QString &fileName, const QString &destCompound,
                       TJobFinish onFinish);
    // Makes a new database from a database folder of the file store; any error drops the half-made
    // database and ends there. Answers the tables that ended early.
    static QStringList ImportParadox(TSQLServerInterface &server, const QString &folder, const QString &destCompound,
                                     const TNotifyParadoxImport &onNotify);
    // Writes the template folder's system reports into the user database's item table, then starts
    // the export of the user database's report tables into the template's report file.
    static void ImportParadoxReports(TSQLServerInterface &server, const QString &userTemplateFolder,
                                     TJobFinish onExported = {});
};

} // namespace kv
