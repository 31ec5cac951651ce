/*
 * Runs the program's objects on a PostgreSQL server through three connections: m_serverDb stays on
 * the "postgres" database to look up and create databases, m_user holds the user database and
 * m_data the customer database. SetUserPath has to log in first; SetDataPath then opens a customer
 * database and LogOn joins the change synchronization. Each mapper works on m_user or m_data, and
 * its statements are kept in m_statements; GetDataSet makes that entry and has the table verified
 * before loads and writes call the mapper's server functions. When a connection leaves its
 * database, the entries bound to it are dropped first, so nothing prepared for one database is
 * used on another. Write batches span both connections and remember which tables were verified
 * inside them, because a rollback undoes those tables too.
 */
#include "persistence/data/SQLServerManager.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/helpers/TextHelpers.h"
#include "persistence/data/PgDialect.h"
#include "persistence/data/SQLSelector.h"
#include "persistence/data/SelectedAttributes.h"
#include "persistence/mapping/Attributes.h"
#include "persistence/data/Statements.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "persistence/mapping/ProxyVariants.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SettingsRow.h"
#include "persistence/settings/SystemSettings.h"
#include "persistence/settings/Version.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <vector>

namespace kv {

KV_IMPLEMENT_CLASS(TSQLServerInterface, TDataInterface, nullptr)

namespace {

// The program's own Exception carries its text as a QString; for other exceptions the bytes of
// what() are read as UTF-8.
QString messageOf(const std::exception &e)
{
    const auto *ours = dynamic_cast<const Exception *>(&e);
    return ours ? ours->Message() : QString::fromUtf8(e.what());
}

// Kept here untranslated: LogOn passes it through ResourceString and puts the text of the caught
// error in place of %1.
const char *const kSyncError = KV_TR_NOOP(
    "The synchronization service is not active!\n\rIt will not be possible to synchronize with other users.\n\r\n\r"
    "The error can occur if the server is not active or the service is not installed on the server.\n\r"
    "Contact your IT administrator.\n\r\n\rError message: %1");

// The information record of a database and the settings object that owns and saves it: the system
// settings' user-database record, or the data settings' record. None without settings, and none for a
// database without settings table (a mapper list that lacks the settings mappers keeps no record).
std::pair<TDBInfoSettings *, TSettings *> infoRecord(TDatabaseType databaseType)
{
    const TClassInfo &table =
        databaseType == TDatabaseType::dtUser ? TSettings::StaticClassInfo() : TDataSettings::StaticClassInfo();
    // Asks the mapper registered for the settings class, not the database, so the answer is the
    // same before and after a database is opened.
    if (!dynamic_cast<ISettingsRowMapper *>(TPDList::GetInstance()->GetProxy(table)))
        return {nullptr, nullptr};
    // The settings object keeps ownership of the record; callers change the record and then call
    // Save on the second part. They test the first part for null before they use the second.
    if (databaseType == TDatabaseType::dtUser) {
        auto *system = dynamic_cast<TSystemSettings *>(TSettingsFactory::GetSystem());
        return {system ? system->GetUserDataInfo() : nullptr, system};
    }
    auto *data = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
    return {data ? data->GetDataInfo() : nullptr, data};
}

} // namespace

// ChangePathOf starts as the registry look-up but is a replaceable callback, and may be empty; its
// users test it before the call.
TSQLServerInterface::TSQLServerInterface()
    : TDataInterface(TConnectionType::ctSQLServer), UserDatabaseName(ActiveSQLUserDBName()),
      ChangePathOf([](const QString &server) { return TSQLSelector::GetChangePath(server); })
{
}

TSQLServerInterface::~TSQLServerInterface()
{
    try {
        // Cleared before closeServer, whose resetMappers then finds no entries and touches no
        // mapper. The mappers may already be gone at this point. Whatever is raised is swallowed,
        // since an exception leaving a destructor ends the program.
        m_statements.clear();
        closeServer();
    } catch (...) {
    }
}

TPgConnection &TSQLServerInterface::pg(TDBConnection *connection)
{
    // The cast also gives null for a null connection, so a missing connection and one of another
    // kind raise the same error.
    auto *c = dynamic_cast<TPgConnection *>(connection);
    if (!c)
        throw EDBError(ResourceString("Error accessing data set"));
    return *c;
}

// One option of the mapper decides its database. Tables, functions, statements and queries of a
// mapper all go through this choice, unless a caller passes another connection for a verification.
TPgConnection &TSQLServerInterface::connectionOf(TProxyObject *mapper)
{
    return mapper->HasOption(TProxyOption::poUserData) ? m_user : m_data;
}

void TSQLServerInterface::closeServer()
{
    // The statements refer to their connection, so they go while it is still open. Log-in values
    // and server name are emptied last; after this call only a new SetUserPath gives a usable
    // server.
    resetMappers(m_user);
    resetMappers(m_data);
    m_data.Close();
    m_user.Close();
    m_serverDb.Close();
    m_server.clear();
    m_login = {};
}

// Unlike resetMappers this does not touch the mappers themselves: their data set pointers and
// verified flags stay as they are, so it can be called for mappers that are being given up.
void TSQLServerInterface::ForgetMappers() { m_statements.clear(); }

void TSQLServerInterface::resetMappers(const TPgConnection &connection)
{
    for (auto it = m_statements.begin(); it != m_statements.end();) {
        if (it->second->Connection() == &connection) {
            // The mapper's pointer is cleared before erase destroys the statements it points to.
            // With the verified flag off, the next GetDataSet checks the table again, this time in
            // whatever database the connection then has.
            it->first->SetDataSet(nullptr);
            it->first->SetVerified(false);
            // erase gives the next valid iterator; advancing the erased one would be undefined.
            it = m_statements.erase(it);
        } else {
            ++it;
        }
    }
}

void TSQLServerInterface::openDatabase(TPgConnection &connection, const QString &name)
{
    // Opening the database that is already open does nothing, so statements, verified flags and
    // settings survive. The names are compared with their case, as the server does for quoted
    // names.
    if (connection.Connected() && connection.Folder() == name)
        return;
    // Both resets come before Open because they concern the database being left. If Open then
    // fails, no mapper still counts as verified.
    resetMappers(connection);
    forgetSettingsOf(connection);
    connection.Open(m_login, name);
}

void TSQLServerInterface::forgetSettingsOf(const TPgConnection &connection)
{
    // Settings read through this connection belong to the database it leaves: the next use reads
    // them from the one it opens, so no database is ever saved with another's record.
    if (&connection == &m_user) {
        TSettingsFactory::Clear(TSettingsGroup::sgSystem);
        TSettingsFactory::Clear(TSettingsGroup::sgAccess);
    } else if (&connection == &m_data) {
        TSettingsFactory::Clear(TSettingsGroup::sgData);
    }
}

void TSQLServerInterface::returnTo(TPgConnection &connection, const QString &previous)
{
    // Puts a connection back on the database it had before another one was created through it. An
    // empty previous name means there was none to go back to, and the connection is closed.
    if (connection.Folder() == previous)
        return;
    if (!previous.isEmpty()) {
        openDatabase(connection, previous);
        return;
    }
    resetMappers(connection);
    forgetSettingsOf(connection);
    connection.Close();
}

// ---- change synchronisation ----

std::unique_ptr<IChangeManager> TSQLServerInterface::CreateSynchronization(const TOnRemoteChange &remoteChange)
{
    const QString path = ChangePathOf ? ChangePathOf(GetUserPath()) : QString();
    // Null tells LogOn that there is no synchronization; it then limits the program to one user.
    if (path.isEmpty() || !ChangeManagerFactory)
        return nullptr;
    return ChangeManagerFactory(path, remoteChange);
}

void TSQLServerInterface::LogOn(const QString &)
{
    try {
        LogOff();
        // With one permitted user there is nobody to exchange changes with, so no manager is asked
        // for.
        if (GetMaxUsers() <= 1)
            return;
        // An absolute path is a change folder (made when missing); any other value names the
        // service, which is no folder of this machine.
        QString path = ChangePathOf ? ChangePathOf(GetUserPath()) : QString();
        // A folder that cannot be made empties the path, which leads to single-user work below
        // without a message. A value such as "Scripts" is not absolute and goes on unchanged to
        // the manager.
        if (TSQLSelector::IsChangeFolder(path) && !QDir().mkpath(path))
            path.clear();
        IChangeManager *manager = path.isEmpty() ? nullptr : GetSynchronization();
        if (!manager) {
            SetMaxUsers(1);
            return;
        }
        try {
            const auto [info, owner] = infoRecord(TDatabaseType::dtData);
            // The manager receives the user, the customer database's own number and the path. Both
            // numbers fall back to 0 when no user callback is set or the database keeps no record.
            manager->LogIn(ActiveUserID ? ActiveUserID() : 0, info ? info->DatabaseID : 0, path);
        } catch (const std::exception &) {
            SetMaxUsers(1); // refused: the user works alone, as on the file database
        }
    } catch (const std::exception &e) {
        // Errors outside the log-in itself, such as those from creating the manager, end in
        // single-user work too, but here the user is told.
        SetMaxUsers(1);
        MessageDlgCaption(ResourceString("Error"), ResourceString(kSyncError).arg(messageOf(e)), TMsgDlgType::mtError,
                          {TMsgDlgBtn::mbOK});
    }
}

// ---- log-on and databases ----

// The base's clearing of the settings objects does not run here: the server's settings stay valid.
void TSQLServerInterface::SetUserPath(const QString &server)
{
    // Closing comes first, so a cancelled log-in leaves no server open rather than the former one.
    closeServer();
    try {
        TPgLogin login;
        if (!LogonToSQLServer || !LogonToSQLServer(server, login))
            return;
        m_login = TSQLSelector::LoginFor(server, login);
        // This connection must succeed before m_server is set. It stays apart from the two working
        // connections, because CheckDatabase and createDatabase need a session while the databases
        // themselves may not exist yet.
        m_serverDb.Open(m_login, QStringLiteral("postgres"));
        m_server = server;
        // When the user database is missing and may not be created, the server stays logged in
        // with m_user closed.
        if (CheckDatabase(UserDatabaseName, TDatabaseType::dtUser)) {
            // After a creation CheckDatabase has put m_user back to its previous state, so the
            // database is opened here in either case. For one that is already open this does
            // nothing.
            openDatabase(m_user, UserDatabaseName);
            if (MapperList)
                VerifyDatabase(MapperList, TDatabaseType::dtUser, {}, &m_user);
        }
    } catch (const std::exception &e) {
        // The caller gets no exception: a failed log-on shows in the log and in the closed server.
        // closeServer also takes back steps that had succeeded, such as the connection to
        // "postgres".
        AddErrorToLog(QStringLiteral("ERR: ") + messageOf(e), 1);
        closeServer();
    }
}

void TSQLServerInterface::SetDataPath(const QString &path)
{
    // Synchronization belongs to the customer database being left, so it ends before the
    // connection moves.
    LogOff();
    bool exists = false;
    // An empty path means the default database only where databases may be created; otherwise it
    // falls to the branches below and closes the customer database.
    if (path.isEmpty() && AccessDatabaseLookup) {
        m_dataPath = DefaultDataPath;
        exists = CheckDatabase(FullSQLDatabaseName(m_dataPath), TDatabaseType::dtData);
    } else if (path != m_dataPath || !m_data.Connected()) {
        m_dataPath = path;
        exists = !path.isEmpty() && CheckDatabase(FullSQLDatabaseName(path), TDatabaseType::dtData);
    } else {
        exists = true;
    }
    if (exists)
        openDatabase(m_data, FullSQLDatabaseName(m_dataPath));
    else {
        // Leaving the old database open would let mappers go on reading and writing it under the
        // new path.
        resetMappers(m_data);
        m_data.Close();
    }
    TDataInterface::SetDataPath(path);
}

bool TSQLServerInterface::DatabaseExists(const QString &name)
{
    // The name goes as a parameter, so it needs no quoting, and it must match in case. Callers
    // pass the full name.
    return m_serverDb.ExecPrepared(QStringLiteral("SELECT 1 FROM pg_catalog.pg_database WHERE datname = $1"), {name}).Rows() > 0;
}

// Answers true when the database is there on return, whether found or made now. False means it is
// missing and AccessDatabaseLookup does not allow making it; a failed creation raises.
bool TSQLServerInterface::CheckDatabase(const QString &name, TDatabaseType databaseType)
{
    if (!m_serverDb.Connected())
        throw Exception(ResourceString("The connection to the server is not open"));
    if (DatabaseExists(name))
        return true;
    if (!AccessDatabaseLookup)
        return false;
    const int user = ActiveUserID ? ActiveUserID() : 0;
    // User 0 stands for no active user and gives an empty text rather than "0".
    TDBInfo info(name, user ? QString::number(user) : QString(), {});
    CreateDatabase(name, databaseType, &info);
    const QString defaultData = FullSQLDatabaseName(DefaultDataPath);
    // A newly made user database brings the default customer database with it, unless that exists
    // already. An existing user database returned above and never gets here.
    if (databaseType == TDatabaseType::dtUser && !DatabaseExists(defaultData)) {
        m_dataPath = DefaultDataPath;
        info.Name = defaultData;
        CreateDatabase(defaultData, TDatabaseType::dtData, &info);
        // The default path was set only for the creation. With the path empty and m_data closed,
        // the next SetDataPath that names a database looks it up and opens it instead of taking it
        // as already current.
        m_dataPath.clear();
        resetMappers(m_data);
        m_data.Close();
    }
    return true;
}

void TSQLServerInterface::CreateDatabase(const QString &name, TDatabaseType databaseType, TDBInfo *dbInfo)
{
    TPgConnection &target = databaseType == TDatabaseType::dtUser ? m_user : m_data;
    // Remembered before createDatabase moves the connection to the new database; returnTo needs it
    // afterwards. With "ZVR_A" open, making "ZVR_B" moves the connection to B, saves B's record
    // there and opens A again.
    const QString previous = target.Folder();
    const QString full = createDatabase(name, databaseType);
    // The record goes into the new database's own settings row, before the open one is current again.
    recordCreation(full, databaseType, dbInfo);
    returnTo(target, previous);
}

// Differs from CreateDatabase in that no creation record is written, and the caller gets the full
// name that was really used.
QString TSQLServerInterface::NewDatabase(const QString &name, TDatabaseType databaseType)
{
    TPgConnection &target = databaseType == TDatabaseType::dtUser ? m_user : m_data;
    const QString previous = target.Folder();
    const QString full = createDatabase(name, databaseType);
    returnTo(target, previous);
    return full;
}

QString TSQLServerInterface::createDatabase(const QString &name, TDatabaseType databaseType)
{
    // Checked before the first statement, so an unusable name leaves nothing behind on the server.
    const QString full = TSQLSelector::CheckedDatabaseName(name);
    // CREATE DATABASE and COMMENT take no parameters for a name, so it must stand quoted in the
    // text. Quoting also keeps the case that DatabaseExists compares.
    const QString quoted = m_serverDb.QuoteIdentifier(full);
    // PostgreSQL accepts an encoding that differs from the server's default template only with
    // template0. The statement cannot run inside a transaction block, so m_serverDb must not be in
    // one here.
    m_serverDb.Exec(QStringLiteral("CREATE DATABASE ") + quoted + QStringLiteral(" ENCODING 'UTF8' TEMPLATE template0"));
    // The server keeps no creation date of a database: the comment holds it for the database lists.
    m_serverDb.Exec(QStringLiteral("COMMENT ON DATABASE ") + quoted + QStringLiteral(" IS ")
                    + m_serverDb.QuoteLiteral(TSQLSelector::CreatedComment(QDateTime::currentDateTime())));
    // From here the target connection is on the new database and its mappers count as unverified.
    // Callers rely on that and must put the connection back themselves.
    openDatabase(databaseType == TDatabaseType::dtUser ? m_user : m_data, full);
    // Without a mapper list the database is made but gets no mapped tables.
    if (MapperList)
        VerifyDatabase(MapperList, databaseType, {}, databaseType == TDatabaseType::dtUser ? &m_user : &m_data);
    if (databaseType == TDatabaseType::dtUser)
        CreateReportTables();
    return full;
}

void TSQLServerInterface::CloseDatabase(const QString &name)
{
    // PostgreSQL refuses to drop or rename a database that has sessions, so such work needs this
    // call first. Both connections are looked at, since either may have the database open;
    // connections of other programs are not affected.
    for (TPgConnection *c : {&m_data, &m_user})
        if (c->Connected() && c->Folder() == name) {
            resetMappers(*c);
            c->Close();
        }
}

// ---- table verification ----

void TSQLServerInterface::CheckTable(TProxyObject *mapper, TDBConnection *connection)
{
    // A connection given by the caller wins over the mapper's own; that is how VerifyDatabases
    // checks tables outside the open databases. CheckFields and CheckIndex follow the same rule.
    TPgConnection &c = connection ? pg(connection) : connectionOf(mapper);
    const TTableDef def = TableDefOf(mapper->Attributes());
    if (c.ExecPrepared(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = 'public' AND "
                                      "table_name = $1"),
                       {def.Name.toLower()})
            .Rows()
        > 0)
        return;
    // Only a table made here gets all its indexes at once. An existing one is left alone:
    // CheckFields adjusts its columns and CheckIndex adds what it lacks.
    c.Exec(TPgDialect::CreateTableSQL(def));
    for (const TIndexDef &index : def.Indexes)
        c.Exec(TPgDialect::CreateIndexSQL(def, index));
}

void TSQLServerInterface::CheckFields(TProxyObject *mapper, TDBConnection *connection)
{
    TPgConnection &c = connection ? pg(connection) : connectionOf(mapper);
    const TTableDef def = TableDefOf(mapper->Attributes());
    const TPgResult stored = c.ExecPrepared(
        QStringLiteral("SELECT column_name, data_type, character_maximum_length, numeric_precision, numeric_scale, "
                       "datetime_precision FROM information_schema.columns WHERE table_schema = 'public' AND "
                       "table_name = $1"),
        {def.Name.toLower()});
    bool changed = false;
    bool indexesDropped = false;
    // Goes through the declared columns only, so a column that exists just in the database is
    // neither changed nor dropped.
    for (const TColumnDef &column : def.Columns) {
        // -1 marks a declared column without a match in the stored ones; names are compared
        // without regard to case.
        int row = -1;
        for (int r = 0; r < stored.Rows(); ++r)
            if (stored.Text(r, 0).compare(column.Name, Qt::CaseInsensitive) == 0)
                row = r;
        if (row < 0) {
            // A missing key column is never added: the rows would have no key.
            if (!column.IsKey) {
                c.Exec(TPgDialect::AddColumnSQL(def, column));
                changed = true;
            }
            continue;
        }
        const QString actual = TPgDialect::StoredType(stored.Text(row, 1), stored.Text(row, 2), stored.Text(row, 3),
                                                      stored.Text(row, 4), stored.Text(row, 5));
        // Both sides are brought to the same written form first, so a column that already fits
        // costs no ALTER TABLE.
        if (actual == TPgDialect::ComparedType(column))
            continue;
        // All declared indexes go once, before the first key or foreign key column changes its
        // type, and the flag keeps a second such column from dropping them again. They are not
        // made again here: CheckIndex creates the declared indexes it finds missing, so it has to
        // run afterwards.
        if ((column.IsKey || column.IsForeignKey) && !indexesDropped) {
            for (const TIndexDef &index : def.Indexes)
                c.Exec(TPgDialect::DropIndexSQL(def, index));
            indexesDropped = true;
        }
        c.Exec(TPgDialect::AlterColumnSQL(def, column));
        changed = true;
    }
    // Unchanged columns leave the table's server functions valid, so they are kept.
    if (!changed)
        return;
    // The functions were made for the old columns. Several mappers can share one table, each with
    // functions of its own, so those of all mappers on that table are dropped. Without a list only
    // this mapper is known.
    TProxyList *list = MapperList ? MapperList : mapper->GetMapperList();
    if (!list) {
        dropFunctions(mapper, c);
        return;
    }
    // The table name alone does not identify a table, as the user and the customer database may
    // each have one of that name; the poUserData option must agree as well.
    for (TProxyObject *other : list->ExtractList())
        if (other->GetTableName() == mapper->GetTableName()
            && other->HasOption(TProxyOption::poUserData) == mapper->HasOption(TProxyOption::poUserData))
            dropFunctions(other, c);
}

void TSQLServerInterface::CheckIndex(TProxyObject *mapper, TDBConnection *connection)
{
    TPgConnection &c = connection ? pg(connection) : connectionOf(mapper);
    const TTableDef def = TableDefOf(mapper->Attributes());
    const TPgResult existing = c.ExecPrepared(
        QStringLiteral("SELECT indexname FROM pg_catalog.pg_indexes WHERE schemaname = 'public' AND tablename = $1"),
        {def.Name.toLower()});
    QStringList names;
    for (int r = 0; r < existing.Rows(); ++r)
        names << existing.Text(r, 0);
    // Presence is judged by the index's name alone: one that exists under its expected name is
    // left as it is, whatever columns it covers.
    for (const TIndexDef &index : def.Indexes)
        if (!names.contains(TPgDialect::IndexName(def.Name, index.Name), Qt::CaseInsensitive))
            c.Exec(TPgDialect::CreateIndexSQL(def, index));
}

void TSQLServerInterface::RemoveStoredProcedures(TProxyObject *mapper) { dropFunctions(mapper, connectionOf(mapper)); }

void TSQLServerInterface::dropFunctions(TProxyObject *mapper, TPgConnection &c)
{
    const TFunctionSource source = FunctionSourceOf(mapper);
    // DROP FUNCTION raises for a function that does not exist, and functions are made only on
    // first use, so each one is looked for first. No argument types are given, which PostgreSQL
    // accepts only while the name is unique.
    for (const QString &suffix : TPgDialect::FunctionSuffixes())
        if (TStatements::FunctionExists(c, TPgDialect::FunctionKey(source, suffix)))
            c.Exec(QStringLiteral("DROP FUNCTION ") + TPgDialect::FunctionName(source, suffix));
    // Statements prepared on this connection may still call the dropped functions.
    c.Unprepare();
    // The mapper's own calls are stale only when they run on that database.
    TPgConnection &own = connectionOf(mapper);
    // c can be a temporary connection of a verification. When the mapper works on a database of
    // another name, its own prepared calls remain valid and are kept.
    if (own.Folder() != c.Folder())
        return;
    own.Unprepare();
    // find is used rather than the index operator, which would add an empty entry for a mapper
    // that has no statements yet.
    if (auto it = m_statements.find(mapper); it != m_statements.end())
        it->second->Forget();
}

void TSQLServerInterface::verifyOn(TPgConnection &connection, TDatabaseType databaseType, const TVerifyProgress &progress)
{
    if (!MapperList)
        return;
    // The verified flags belong to the databases the mappers work on, not to this one.
    std::vector<std::pair<TProxyObject *, bool>> flags;
    // The verification marks mappers as verified against the database on this connection. Without
    // the saved flags a mapper could then skip the check of the database it really works on.
    for (TProxyObject *mapper : MapperList->ExtractList())
        flags.emplace_back(mapper, mapper->GetVerified());
    // Runs on an exception too, so a verification that breaks off halfway leaves the flags as they
    // were.
    const auto restore = OnScopeExit([&] {
        for (auto &[mapper, verified] : flags)
            mapper->SetVerified(verified);
    });
    VerifyDatabase(MapperList, databaseType, progress, &connection);
}

void TSQLServerInterface::VerifyDatabases(const QString &server, const QString &database, const TVerifyProgress &progress)
{
    // The values of the present log-in are used for the other server as well, so SetUserPath must
    // have succeeded before.
    const TPgLogin login = TSQLSelector::LoginFor(server, m_login);
    // Connections of its own keep m_data and m_user on their databases, with their statements and
    // settings untouched. The user database follows only when the customer database has been
    // verified without an exception.
    TPgConnection data(QStringLiteral("Verify customer"));
    data.Open(login, database);
    verifyOn(data, TDatabaseType::dtData, progress);
    TPgConnection user(QStringLiteral("Verify user"));
    user.Open(login, UserDatabaseName);
    verifyOn(user, TDatabaseType::dtUser, progress);
}

// ---- data sets ----

TStatements &TSQLServerInterface::statementsOf(TProxyObject *mapper)
{
    // The entry is searched after GetDataSet, not held across it, because resetMappers can remove
    // entries. A missing one raises here instead of being used as a null pointer.
    GetDataSet(mapper);
    auto it = m_statements.find(mapper);
    if (it == m_statements.end())
        throw EDBError(ResourceString("Error accessing data set"));
    return *it->second;
}

void TSQLServerInterface::GetDataSet(TProxyObject *mapper)
{
    auto &slot = m_statements[mapper];
    // The entry is made even without an open connection, so the mapper has its data set early. Its
    // table then stays unverified until a later call finds the connection open.
    if (!slot) {
        slot = std::make_unique<TStatements>(mapper, connectionOf(mapper));
        mapper->SetDataSet(slot.get());
    }
    TPgConnection &connection = connectionOf(mapper);
    if (!connection.Connected())
        return;
    // Taken before VerifyTable sets the flag: only a check made now, inside a batch, can be undone
    // by that batch. A table verified earlier is not noted.
    const bool verifying = !mapper->GetVerified() && connection.BatchDepth() > 0;
    // The null connection makes CheckTable, CheckFields and CheckIndex use the mapper's own.
    VerifyTable(mapper, nullptr);
    // PostgreSQL rolls back created tables and altered columns with the transaction, so the depth
    // is kept to know which rollback takes this verification away.
    if (verifying && mapper->GetVerified())
        m_verifiedInBatch.emplace_back(mapper, connection.BatchDepth());
}

void TSQLServerInterface::forgetVerifiedFrom(int depth)
{
    for (auto it = m_verifiedInBatch.begin(); it != m_verifiedInBatch.end();) {
        // Entries from shallower levels survive, as their work is not undone. With entries noted
        // at depths 1 and 2, a rollback of level 2 forgets only the second; depth 0 forgets both.
        if (it->second < depth) {
            ++it;
            continue;
        }
        it->first->SetVerified(false);
        it = m_verifiedInBatch.erase(it);
    }
    // The functions made on first use may have gone too: each is looked for again before its next
    // call, and the statements prepared for them are prepared again.
    try {
        for (auto &[mapper, statements] : m_statements)
            if (statements && statements->Active())
                statements->Forget();
    } catch (const std::exception &e) {
        // Logged and not raised, so that a rollback or the report of a failed commit is not
        // replaced by this error.
        AddErrorToLog(QStringLiteral("ERR: ") + messageOf(e), 1);
    }
}

QString TSQLServerInterface::ConverReservedWord(TProxyObject *, const QString &name) { return TPgDialect::Name(name); }

// No error counts as handled here, whatever the attribute.
bool TSQLServerInterface::ErrorPropHandle(const std::exception &, TCustomAttribute *, TDataSet *) { return false; }

void TSQLServerInterface::ExeSQL(TDBConnection *connection, const QString &statement)
{
    try {
        pg(connection).Exec(statement);
    } catch (const std::exception &e) {
        // Logged here and raised again unchanged, so the caller still sees the original exception
        // type.
        AddErrorToLog(QStringLiteral("ERR: ") + messageOf(e), 1);
        throw;
    }
}

QString TSQLServerInterface::FieldTypeToStr(TCustomAttribute *attribute)
{
    return TPgDialect::ColumnType(attribute->GetFieldType(), attribute->GetSize());
}

bool TSQLServerInterface::InitObject(TProxyObject *mapper, bool)
{
    TStatements &st = statementsOf(mapper);
    // The function finds the row by the key values the mapper holds at this moment. Without a row
    // the attributes keep their values and the answer is false.
    const TPgResult result = st.Call(QStringLiteral("_Select"));
    if (result.Rows() == 0)
        return false;
    st.MapColumns(result);
    // Only the first row is taken. Errors are not caught here but go to the caller as they are.
    st.LoadRow(result, 0);
    TAttributeList &attributes = mapper->Attributes();
    for (int i = 0; i < attributes.GetCount(); ++i)
        SetAttribute(&st, attributes.GetItem(i));
    return true;
}

bool TSQLServerInterface::InitList(TProxyObject *mapper)
{
    try {
        TStatements &st = statementsOf(mapper);
        const TPgResult result = st.Call(QStringLiteral("_SelectList"));
        st.MapColumns(result);
        TAttributeList &attributes = mapper->Attributes();
        const bool allColumns = mapper->HasOption(TProxyOption::poAllAttribute);
        // Fields are found once per list, not once per row; the fields follow the declaration.
        std::vector<std::pair<TCustomAttribute *, TField *>> moved;
        // Without poAllAttribute only the attributes marked for direct load are filled. The field
        // is null when the result lacks the column, which the row loop tests.
        for (int i = 0; i < attributes.GetCount(); ++i)
            if (allColumns || attributes.GetItem(i)->GetDirectLoad())
                moved.emplace_back(attributes.GetItem(i), st.FindField(attributes.GetItem(i)->Name()));
        for (int r = 0; r < result.Rows(); ++r) {
            st.LoadRow(result, r);
            for (auto &[attribute, field] : moved) {
                if (!field) {
                    SetAttribute(&st, attribute); // logs the missing column
                    continue;
                }
                // A value that does not fit costs only that attribute: it is logged and the rest
                // of the row is still loaded.
                try {
                    attribute->GetFieldValue(*field);
                } catch (const std::exception &e) {
                    AddErrorToLog(QStringLiteral("Error setting attribut ") + attribute->Name() + QStringLiteral(", ")
                                      + messageOf(e), 3);
                }
            }
            // Must follow the attribute loop, as the new element is made from the values just
            // moved into the mapper.
            mapper->AddElement();
        }
        // An empty list is no error; it answers false.
        return result.Rows() > 0;
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 7, QStringLiteral("Error initializing"));
    }
}

namespace {

// Writes the identity the update function returned into the auto-increment key; true when it differs
// from the key the object had (the row was inserted).
bool takeIdentity(TProxyObject *mapper, const TPgResult &result)
{
    TWhereClauseList &keys = mapper->Attributes().KeyList();
    // Only a single auto-increment key can take an identity. Compound keys, other key types and an
    // empty or null answer leave the object alone and count as no insert.
    if (keys.GetCount() != 1 || keys.GetItem(0)->GetFieldType() != TFieldType::ftAutoInc || result.Rows() == 0
        || result.IsNull(0, 0))
        return false;
    TCustomAttribute *key = keys.GetItem(0);
    // An object with key 0 that gets back 57 takes 57 and answers true. One that had 57 and gets
    // 57 back was updated, and the answer is false.
    const qlonglong identity = result.Text(0, 0).toLongLong();
    if (key->GetAsInteger() == identity)
        return false;
    key->SetValue(identity);
    return true;
}

} // namespace

void TSQLServerInterface::BeginWriteBatch()
{
    // Both connections begin and end their batches together, so their depths stay equal;
    // EndWriteBatch and RollbackWriteBatch rely on this when they read the depth of m_data alone.
    m_data.BeginBatch();
    m_user.BeginBatch();
}

void TSQLServerInterface::BeginUndoableWriteBatch()
{
    m_data.BeginBatch(true);
    m_user.BeginBatch(true);
}

void TSQLServerInterface::EndWriteBatch()
{
    // Runs last, after a possible forgetVerifiedFrom. Ending an inner batch keeps the notes: a
    // table verified at depth 2 can still be lost when level 1 is rolled back.
    const auto settle = OnScopeExit([this] {
        if (m_data.BatchDepth() == 0)
            m_verifiedInBatch.clear(); // committed, or forgotten below when the commit failed
    });
    std::exception_ptr failure;
    // The two databases commit separately, so the second batch is ended even when the first fails;
    // otherwise it would stay open. The first error is kept and raised after both, later ones are
    // only logged.
    for (TPgConnection *c : {&m_data, &m_user}) {
        try {
            c->EndBatch();
        } catch (const std::exception &e) {
            AddErrorToLog(QStringLiteral("ERR: ") + messageOf(e), 1);
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure) {
        forgetVerifiedFrom(0); // the whole transaction went
        std::rethrow_exception(failure);
    }
}

void TSQLServerInterface::RollbackWriteBatch()
{
    // Read before the rollback, while it still names the level that is being undone.
    const int depth = m_data.BatchDepth();
    m_data.RollbackBatch();
    m_user.RollbackBatch();
    forgetVerifiedFrom(depth);
}

bool TSQLServerInterface::InsertObject(TProxyObject *mapper)
{
    try {
        TStatements &st = statementsOf(mapper);
        // "_Update" serves inserts too: it makes the row when the key is not found and gives back
        // its identity, which the mapper then holds before UpdateRemote is called.
        takeIdentity(mapper, st.Call(QStringLiteral("_Update")));
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 5, QStringLiteral("Error updating"));
    }
    UpdateRemote(mapper, TUpdateType::utInsert);
    return true;
}

bool TSQLServerInterface::UpdateObject(TProxyObject *mapper)
{
    bool inserted = false;
    try {
        TStatements &st = statementsOf(mapper);
        TCustomAttribute *ownKey = SuppliedAutoIncKey(mapper);
        // Kept before the call, because takeIdentity overwrites the key with the identity the
        // server gave.
        const qlonglong own = ownKey ? ownKey->GetAsInteger() : 0;
        inserted = takeIdentity(mapper, st.Call(QStringLiteral("_Update")));
        if (inserted && ownKey) {
            // The update function inserted the missing row under a new identity: it takes back the
            // key its object brings (the identity column accepts given values), so references stay valid.
            const QString key = TPgDialect::Name(ownKey->Name());
            // Suppose the object brings key 12 and no such row exists: the function inserts it as
            // 58, and takeIdentity puts 58 into the key. This statement then runs with $1 = 12 and
            // $2 = 58, and the key goes back to 12 below.
            connectionOf(mapper).Exec(QStringLiteral("UPDATE ") + TPgDialect::TableName(mapper->GetTableName())
                                          + QStringLiteral(" SET ") + key + QStringLiteral(" = $1 WHERE ") + key
                                          + QStringLiteral(" = $2"),
                                      {own, ownKey->GetValue()});
            ownKey->SetValue(own);
        }
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 5, QStringLiteral("Error updating"));
    }
    // Others are told of an insert when the row was missing, even though the caller asked for an
    // update.
    UpdateRemote(mapper, inserted ? TUpdateType::utInsert : TUpdateType::utUpdate);
    return true;
}

bool TSQLServerInterface::DeleteObject(TProxyObject *mapper, bool notify)
{
    bool deleted = false;
    try {
        TStatements &st = statementsOf(mapper);
        const TPgResult result = st.Call(QStringLiteral("_Delete"));
        // The first cell holds the number of rows removed. A row that was already gone gives false
        // and is no error.
        deleted = result.Rows() > 0 && result.Text(0, 0).toInt() > 0;
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 2, QStringLiteral("Error deleting"));
    }
    // Only a real deletion is announced, and only when the caller wants it.
    if (deleted && notify)
        UpdateRemote(mapper, TUpdateType::utDelete);
    return deleted;
}

void TSQLServerInterface::DeleteList(TProxyObject *mapper)
{
    try {
        // Unlike DeleteObject this neither reports how many rows went nor announces the deletion
        // through UpdateRemote.
        statementsOf(mapper).Call(QStringLiteral("_DeleteList"));
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 2, QStringLiteral("Error deleting"));
    }
}

void TSQLServerInterface::GetValue(TAttributeList *criteria, const QString &fieldName, QVariant &value,
                                   TProxyObject *mapper)
{
    // The answer when no row matches, so callers must be able to tell -1 from a real value.
    value = -1;
    try {
        GetDataSet(mapper);
        QStringList conditions;
        QVariantList params;
        for (int i = 0; i < criteria->GetCount(); ++i) {
            const TCustomAttribute *a = criteria->GetItem(i);
            // Markers count from 1 in the order of the criteria, and params grows in the same
            // loop, so both stay in step. A text a and a number b give "lower(a) = lower($1) AND b
            // = $2".
            const QString marker = QStringLiteral("$%1").arg(i + 1);
            // Texts match whatever the case of their letters, as the file database's look-up does.
            conditions << (a->GetFieldType() == TFieldType::ftString
                               ? QStringLiteral("lower(%1) = lower(%2)").arg(TPgDialect::Name(a->Name()), marker)
                               : TPgDialect::Name(a->Name()) + QStringLiteral(" = ") + marker);
            params << TPgConnection::ToServer(a->GetValue(), a->GetFieldType());
        }
        QString sql = QStringLiteral("SELECT ") + TPgDialect::Name(fieldName) + QStringLiteral(" FROM ")
            + TPgDialect::TableName(mapper->GetTableName());
        // Without criteria the condition is left out and the value comes from some row of the
        // table.
        if (!conditions.isEmpty())
            sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        // No order is given, so when several rows match, which of them answers is up to the
        // server.
        const TPgResult result = connectionOf(mapper).ExecPrepared(sql + QStringLiteral(" LIMIT 1"), params);
        if (result.Rows() > 0) {
            const TCustomAttribute *a = mapper->Attributes().AttByName(fieldName);
            // A field that is no attribute of the mapper is read as text.
            value = result.Value(0, 0, a ? a->GetFieldType() : TFieldType::ftString);
        }
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 8, QStringLiteral("Error initializing"));
    }
}

void TSQLServerInterface::Select(TProxyObject *mapper, const QStringList &fieldNames, QStringList &values)
{
    TDataInterface::Select(mapper, fieldNames, values);
    QStringList names;
    for (const QString &n : fieldNames)
        names << TPgDialect::Name(n);
    const TPgResult result = connectionOf(mapper).Exec(QStringLiteral("SELECT DISTINCT %1 FROM %2")
                                                           .arg(names.join(QLatin1String(", ")),
                                                                TPgDialect::TableName(mapper->GetTableName())));
    for (int r = 0; r < result.Rows(); ++r)
        for (int c = 0; c < result.Columns(); ++c) {
            const QString v = result.IsNull(r, c) ? QString() : result.Text(r, c);
            // DISTINCT works on whole rows, so a value can still come back in several of them. The
            // rows (A, B) and (A, C) add A, B and C once each; null and empty values are left out.
            if (!v.isEmpty() && !values.contains(v))
                values << v;
        }
}

void TSQLServerInterface::SelectAllWhere(TProxyObject *mapper, const QString &join, const QString &where,
                                         TDataBaseTable *table, const QVariantList &params)
{
    TDataInterface::SelectAllWhere(mapper, join, where, table, params);
    table->Clear();
    // The described attributes must stand in the order of the selected columns, since the cells
    // below are filled by position.
    const std::vector<const TCustomAttribute *> described = SelectedAttributes(*mapper, *table);
    QStringList columns;
    const QString tableName = TPgDialect::Name(mapper->GetTableName());
    if (table->SelectFields.isEmpty()) {
        // The table name in front keeps a column unambiguous when a join brings another of the
        // same name. The names in SelectFields are used without it.
        for (const TCustomAttribute *a : described)
            columns << tableName + QLatin1Char('.') + TPgDialect::Name(a->Name());
    } else {
        for (const QString &name : table->SelectFields)
            columns << TPgDialect::Name(name);
    }
    QString sql = (table->Distinct ? QStringLiteral("SELECT DISTINCT ") : QStringLiteral("SELECT "))
        + columns.join(QLatin1String(", ")) + QStringLiteral("\n\rFROM ") + TPgDialect::TableName(mapper->GetTableName())
        + QStringLiteral(" AS ") + tableName;
    if (!join.isEmpty())
        sql += QStringLiteral("\n\r") + TPgDialect::ConvertFragment(join);
    if (!where.isEmpty())
        sql += QStringLiteral("\n\rWHERE ") + TPgDialect::ConvertFragment(where);
    try {
        const TPgResult result = connectionOf(mapper).Exec(sql, params);
        std::vector<TFieldType> types;
        for (const TCustomAttribute *a : described) {
            table->AddField(a->Name(), int(a->GetFieldType()));
            types.push_back(a->GetFieldType());
        }
        // Bulk loads read many thousands of rows: the cells of each new row are filled in place,
        // null ones (the most, in wide tables) stay as the row was made.
        types.resize(std::size_t(std::min(table->FieldCount(), result.Columns())));
        const int rows = result.Rows();
        table->ReserveRows(rows);
        for (int r = 0; r < rows; ++r) {
            // The reference serves this row only; the next AddRow may move the rows.
            TRowFields &cells = table->AddRow().Values;
            for (std::size_t c = 0; c < types.size(); ++c)
                if (!result.IsNull(r, int(c)))
                    cells[c].Value = result.Value(r, int(c), types[c]);
        }
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 7, QStringLiteral("Error initializing"));
    }
}

namespace {

// The rows of a select held in a result table, each cell as the server's value for its column.
class TTableRowSet final : public TRowSet {
public:
    // SelectRows fills this table in place through SelectAllWhere, so the row set owns its cells
    // and needs the connection no longer.
    TDataBaseTable Table;

    int RowCount() const override { return Table.RowCount(); }
    int FieldIndexByName(const QString &Name) const override { return Table.FieldIndexByName(Name); }
    int GetFieldAsInteger(int Row, int Column) const override { return Table.GetFieldAsInteger(Row, Column); }
    void MoveRow(int Row, TAttributeList &Attributes, TDataInterface &Log) const override
    {
        // Cells and attributes are matched by position, not by name: column 0 goes into attribute
        // 0 and so on, up to the shorter of the two.
        const TRowFields &cells = Table.Row(Row).Values;
        const int columns = std::min(Attributes.GetCount(), int(cells.size()));
        for (int c = 0; c < columns; ++c) {
            if (cells[std::size_t(c)].Value.isNull())
                continue; // cleared before the move
            TCustomAttribute *a = Attributes.GetItem(c);
            try {
                a->SetValue(cells[std::size_t(c)].Value);
            } catch (const std::exception &e) {
                // One unsuitable value is logged and the remaining columns are still moved.
                Log.AddErrorToLog(QStringLiteral("Error setting attribut ") + a->Name() + QStringLiteral(", ") + messageOf(e), 3);
            }
        }
    }
    bool MovesWhole(int, const TAttributeList &) const override { return false; }
};

} // namespace

std::unique_ptr<TRowSet> TSQLServerInterface::SelectRows(TProxyObject *mapper, const TRowSelect &select)
{
    QString where = select.Where;
    QVariantList params = select.Params;
    if (!select.KeyColumn.isEmpty()) {
        QStringList keys;
        keys.reserve(qsizetype(select.Keys.size()));
        for (const std::int32_t key : select.Keys)
            keys << QString::number(key);
        // The brackets keep an OR in the caller's condition together. "a = 1 OR b = 2" with column
        // ID and keys 3 and 5 becomes "(a = 1 OR b = 2) AND ID = ANY(CAST(? AS integer[]))".
        if (!where.isEmpty())
            where = QLatin1Char('(') + where + QStringLiteral(") AND ");
        where += select.KeyColumn + QStringLiteral(" = ANY(CAST(? AS integer[]))");
        // All keys travel as one array text, such as "{3,5}", so their number does not change the
        // statement. The parameter goes last because its marker follows those of the caller's
        // condition. Without keys the text is "{}", which matches no row.
        params << QLatin1Char('{') + keys.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    if (!select.Order.isEmpty())
        where += QStringLiteral("\r\nORDER BY ") + select.Order;
    // Has the table verified before it is read, when the connection is open.
    GetDataSet(mapper);
    auto rows = std::make_unique<TTableRowSet>();
    SelectAllWhere(mapper, select.Join, where, &rows->Table, params);
    return rows;
}

bool TSQLServerInterface::BeginReadTransaction()
{
    // The COMMIT of EndReadTransaction would end a running batch early, so none is begun inside
    // one. Callers may call EndReadTransaction only after true.
    if (!m_data.Connected() || m_data.BatchDepth() > 0)
        return false; // inside a write batch the batch's transaction holds the reads
    try {
        // All selects up to the COMMIT see the state at the first of them. The server refuses
        // writes meanwhile, including the creation of tables and functions. Only m_data is
        // covered; reads from the user database are not held.
        m_data.Exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
        return true;
    } catch (const std::exception &) {
        return false; // the reads then see the state of each statement
    }
}

void TSQLServerInterface::EndReadTransaction()
{
    try {
        m_data.Exec(QStringLiteral("COMMIT"));
    } catch (const std::exception &) {
        // A read transaction has nothing to lose.
    }
}

void TSQLServerInterface::DirectSQLStatement(TProxyObject *mapper, const QString &statement, const QVariantList &params)
{
    TDataInterface::DirectSQLStatement(mapper, statement, params);
    try {
        connectionOf(mapper).Exec(TPgDialect::ConvertFragment(statement), params);
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 5, QStringLiteral("Error updating"));
    }
}

// The program's version is what databases are stamped with, so CheckVersion compares program
// versions.
QString TSQLServerInterface::GetDBVersionNo() const { return TFileVersionInfo::ProgramVersionText(); }

// A database without a recorded version is verified (and then stamped); one made by a later program
// is refused; an older one is accepted, its tables are brought up to date by the verification.
bool TSQLServerInterface::CheckVersion(const QString &recordedVersion, TDatabaseType)
{
    if (recordedVersion.isEmpty())
        return false;
    // An equal or older version passes; only a newer one raises.
    if (CompareVersion(recordedVersion, GetDBVersionNo()) > 0)
        throw EVersionToHigh(ResourceString("The database version is to high. Update the program."));
    return true;
}

QString TSQLServerInterface::RecordedVersion(TDatabaseType databaseType)
{
    const auto [info, owner] = infoRecord(databaseType);
    // Without a record the text is empty, which CheckVersion answers with false.
    return info ? info->DatabaseVersion : QString();
}

void TSQLServerInterface::RecordVersion(TDatabaseType databaseType, const QString &version)
{
    const auto [info, owner] = infoRecord(databaseType);
    // A version already recorded is not saved again. This test also guards owner, which is used
    // only when there is a record.
    if (!info || info->DatabaseVersion == version)
        return;
    info->DatabaseVersion = version;
    owner->Save();
}

void TSQLServerInterface::recordCreation(const QString &name, TDatabaseType databaseType, const TDBInfo *dbInfo)
{
    // Must run while the connection is on the new database: openDatabase has cleared the settings,
    // so the record fetched here is that database's own.
    const auto [info, owner] = infoRecord(databaseType);
    if (!info)
        return;
    // A name given by the caller wins over the full name the database got on the server.
    info->Name = dbInfo ? dbInfo->Name : name;
    info->Author = QString::number(ActiveUserID ? ActiveUserID() : 0);
    info->ModifyUser = info->Author;
    info->OriginalLocation = info->Name;
    // The clock is read once, so date and time belong together and creation and change carry the
    // same moment.
    const TDateTime now = Now();
    info->CreateDate = info->ModifyDate = DateToStr(now);
    info->CreateTime = info->ModifyTime = TimeToStr(now);
    info->DatabaseVersion = GetDBVersionNo();
    // A number already in the record is kept. It identifies the database to the change manager in
    // LogOn, so it must not change later.
    if (info->DatabaseID == 0)
        info->DatabaseID = GetNewDBID();
    owner->Save();
}

} // namespace kv
