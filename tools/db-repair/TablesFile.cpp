#include "tools/db-repair/TablesFile.h"

#include "persistence/data/SqliteDialect.h"
#include "platform/rtl/Translate.h"

#include <QFile>
#include <QSet>

#include <sqlite3.h>

namespace kv::dbrepair {

namespace {

QString quoted(const QString &Name) { return TSqliteDialect::Quote(Name); }

// The names are folded to upper case once, on the first call, and MustHaveAutoInc folds its
// argument the same way: "ISOInfo" is kept as "ISOINFO", so "isoinfo" is found.
const QSet<QString> &autoIncTables()
{
    static const QSet<QString> names = [] {
        const char *list[] = {
            "AddReq", "AddReqInsp", "AltCalcInfo", "BasisModels", "BasisModelSum", "BasisSets", "Cell",
            "CleaningDays", "CustomerPlan", "Departments", "DepartmentSum", "DepartmentTotalSum",
            "ExternalDrawing", "FactorInfo", "FurnishTimes", "HygRoomType", "Inspection", "InstructionInfo",
            "Instructions", "Investment", "ISOInfo", "LevelGraphics", "LevelImages", "Levels", "LevelSum",
            "LevelTotalSum", "MasterSheet", "Materials", "Methods", "ObjectFreqProfiles", "ObjectFreqs",
            "ObjectMethods", "ObjectRelations", "Objects", "ObjectSets", "ParameterInfo", "ParameterTextInfo",
            "PeriodTotalInfo", "Pgm", "PgmInfo", "Plan", "QualityProfile", "ResultField", "RoomGrp", "Salary",
            "SampleHygienic", "SampleLevel", "SampleScale", "SamplingPlan", "SamplingScheme", "Section",
            "ServiceInfo", "ServiceProfiles", "Sheet", "StrataData", "TrimInfo", "TrimInfoWP", "Variable",
            "WeekPlanning", "WorkPlans", "WorkPlanSum", "WorkPlanTime", "WorkPlanTotalSum", "WPParamInfo",
            "WPParamTextInfo", "WTSPInfo"};
        QSet<QString> set;
        for (const char *name : list)
            set.insert(QString::fromLatin1(name).toUpper());
        return set;
    }();
    return names;
}

struct TColumnInfo {
    QString Name;
    QString Type;
    bool NotNull = false;
    QString Default; // SQL text; empty when none
    // Place in the primary key counted from 1; 0 for a column outside the key.
    int KeyPosition = 0;
};

// A failure part way drops the columns already read, so callers get the full list or none. An
// unknown table gives an empty list as well.
std::vector<TColumnInfo> columnInfo(TSqliteConnection &C, const QString &Table)
{
    std::vector<TColumnInfo> columns;
    try {
        TSqliteStatement s(C, QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1)"));
        s.Bind(1, Table);
        while (s.Step())
            columns.push_back({s.ColumnText(0), s.ColumnText(1), s.ColumnInt64(2) != 0,
                               s.ColumnIsNull(3) ? QString() : s.ColumnText(3), int(s.ColumnInt64(4))});
    } catch (const EDBError &) {
        columns.clear();
    }
    return columns;
}

// Whether the SQLite text is one statement that makes an index: only those are run again when a
// table is re-created, whatever else a damaged or foreign file holds in its schema.
bool isOneCreateIndex(sqlite3 *Db, const QByteArray &Sql)
{
    sqlite3_stmt *statement = nullptr;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(Db, Sql.constData(), int(Sql.size()), &statement, &tail) != SQLITE_OK || !statement) {
        sqlite3_finalize(statement);
        return false;
    }
    sqlite3_finalize(statement);
    const QByteArray rest = QByteArray(tail).trimmed();
    const QByteArray head = Sql.simplified().toUpper();
    return (rest.isEmpty() || rest == ";") && (head.startsWith("CREATE INDEX ") || head.startsWith("CREATE UNIQUE INDEX "));
}

} // namespace

TTablesFile::TTablesFile(TSqliteConnection &Connection) : m_connection(Connection) {}

TTablesFile::~TTablesFile()
{
    // The handler holds a pointer to this object and the connection outlives it, so it is removed
    // here; otherwise a later statement would call into a destroyed object.
    if (m_connection.Handle())
        sqlite3_progress_handler(m_connection.Handle(), 0, nullptr, nullptr);
}

QStringList TTablesFile::Tables()
{
    QStringList tables;
    // The underscore is a wildcard in LIKE, so it is escaped; without that a table named
    // "sqlitedata" would be left out too.
    TSqliteStatement s(m_connection, QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    while (s.Step())
        tables << s.ColumnText(0);
    return tables;
}

bool TTablesFile::MustHaveAutoInc(const QString &Table) { return autoIncTables().contains(Table.toUpper()); }

TVerification TTablesFile::Verify(const QString &Table)
{
    TVerification result;
    try {
        TSqliteStatement check(m_connection, QStringLiteral("PRAGMA integrity_check(%1)").arg(quoted(Table)));
        while (check.Step()) {
            const QString line = check.ColumnText(0);
            if (line != QLatin1String("ok"))
                result.Problems << line;
        }
    } catch (const EDBError &e) {
        // Problems gathered before the failure stay in the list, with the engine's message last.
        result.Level = 2;
        result.Problems << e.Message();
        return result;
    }
    if (result.Problems.isEmpty())
        return result;
    // Messages about an index carry its name after the word, as in "row 5 missing from index X".
    // One line without that word is enough to leave level 1 and go on to the reading test.
    const bool indexesOnly = std::all_of(result.Problems.begin(), result.Problems.end(),
                                         [](const QString &p) { return p.contains(QLatin1String(" index ")); });
    if (indexesOnly) {
        result.Level = 1;
        return result;
    }
    try {
        TSqliteStatement rows(m_connection, QStringLiteral("SELECT * FROM %1").arg(quoted(Table)));
        // Reaching the last row without an exception is the whole test; the values are not looked
        // at.
        while (rows.Step()) {
        }
        result.Level = 3;
    } catch (const EDBError &) {
        result.Level = 4;
    }
    return result;
}

QStringList TTablesFile::Columns(const QString &Table)
{
    QStringList names;
    for (const TColumnInfo &c : columnInfo(m_connection, Table))
        names << c.Name;
    return names;
}

bool TTablesFile::FirstFieldIsAutoInc(const QString &Table)
{
    const std::vector<TColumnInfo> columns = columnInfo(m_connection, Table);
    // Position 1 also fits the first column of a key over several columns, so the table's own SQL
    // is searched for the keyword afterwards.
    if (columns.empty() || columns[0].KeyPosition != 1 || columns[0].Type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) != 0)
        return false;
    try {
        // AUTOINCREMENT is allowed on the one INTEGER PRIMARY KEY column only.
        TSqliteStatement s(m_connection, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1"));
        s.Bind(1, Table);
        return s.Step() && s.ColumnText(0).contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
    } catch (const EDBError &) {
        return false;
    }
}

qint64 TTablesFile::Counter(const QString &Table)
{
    try {
        // SQLite makes sqlite_sequence together with the first AUTOINCREMENT table. In a file that
        // never had one the query raises, and the answer is 0, the same as for a table without a
        // row there.
        TSqliteStatement s(m_connection, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?1"));
        s.Bind(1, Table);
        return s.Step() ? s.ColumnInt64(0) : 0;
    } catch (const EDBError &) {
        return 0;
    }
}

qint64 TTablesFile::LastKey(const QString &Table)
{
    if (!FirstFieldIsAutoInc(Table))
        return -1;
    try {
        const QString first = Columns(Table).value(0);
        TSqliteStatement s(m_connection, QStringLiteral("SELECT MAX(%1) FROM %2").arg(quoted(first), quoted(Table)));
        // MAX over an empty table still returns one row, holding NULL, hence the test besides
        // Step.
        return s.Step() && !s.ColumnIsNull(0) ? s.ColumnInt64(0) : -1;
    } catch (const EDBError &) {
        return -1;
    }
}

bool TTablesFile::WriteCounter(const QString &Table, qint64 Value)
{
    try {
        TSqliteTransaction t(m_connection);
        // sqlite_sequence has no unique key on name, so an insert would not notice an existing
        // row: the update runs first, and the insert follows when it changed nothing.
        m_connection.Execute(QStringLiteral("UPDATE sqlite_sequence SET seq = ?1 WHERE name = ?2"), {Value, Table});
        if (m_connection.Changes() == 0)
            m_connection.Execute(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?1, ?2)"), {Table, Value});
        t.Commit();
        return true;
    } catch (const EDBError &) {
        return false;
    }
}

// SQLite cannot turn an existing column into an AUTOINCREMENT key, so a new table is built from
// the column list, filled, and renamed into the old one's place. Key values are copied as they
// are: a duplicate in the first column breaks the insert and gives false, and a NULL there
// receives a fresh number.
bool TTablesFile::MakeFirstFieldAutoInc(const QString &Table)
{
    const std::vector<TColumnInfo> columns = columnInfo(m_connection, Table);
    // SMALLINT passes too; the new definition says INTEGER, the one type SQLite accepts with
    // AUTOINCREMENT.
    if (columns.empty() || !columns[0].Type.contains(QLatin1String("INT"), Qt::CaseInsensitive))
        return false;
    QStringList definitions{quoted(columns[0].Name) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT")};
    QStringList names{quoted(columns[0].Name)};
    std::vector<std::pair<int, QString>> otherKeys;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        const TColumnInfo &c = columns[i];
        QString definition = quoted(c.Name);
        if (!c.Type.isEmpty())
            definition += QLatin1Char(' ') + c.Type;
        if (c.NotNull)
            definition += QStringLiteral(" NOT NULL");
        if (!c.Default.isEmpty())
            definition += QStringLiteral(" DEFAULT ") + c.Default;
        definitions << definition;
        names << quoted(c.Name);
        if (c.KeyPosition > 0)
            otherKeys.emplace_back(c.KeyPosition, quoted(c.Name));
    }
    // A key over more columns than the first stays a unique constraint of the new table.
    if (!otherKeys.empty()) {
        std::sort(otherKeys.begin(), otherKeys.end());
        QStringList keyNames;
        if (columns[0].KeyPosition > 0)
            otherKeys.emplace_back(columns[0].KeyPosition, quoted(columns[0].Name));
        std::sort(otherKeys.begin(), otherKeys.end());
        // The pairs are sorted by key position, not by place in the table: with B at 1 and the
        // first column A at 2 the constraint becomes UNIQUE ("B", "A").
        for (const auto &k : otherKeys)
            keyNames << k.second;
        definitions << QStringLiteral("UNIQUE (") + keyNames.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    const QString work = QStringLiteral("KvDBRepair new table");
    try {
        QList<QByteArray> indexes;
        {
            // sql is NULL for the indexes SQLite makes itself for PRIMARY KEY and UNIQUE. The
            // texts are read before the drop because DROP TABLE removes them with the table, and
            // the inner block ends the query, since an open reader would make the drop fail.
            TSqliteStatement s(m_connection, QStringLiteral(
                "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 AND sql IS NOT NULL"));
            s.Bind(1, Table);
            while (s.Step())
                indexes << s.ColumnText(0).toUtf8();
        }
        for (const QByteArray &sql : indexes)
            if (!isOneCreateIndex(m_connection.Handle(), sql))
                return false;
        TSqliteTransaction t(m_connection);
        m_connection.Execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoted(work)));
        m_connection.Execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(work), definitions.join(QStringLiteral(", "))));
        m_connection.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                                 .arg(quoted(work), names.join(QStringLiteral(", ")), quoted(Table)));
        m_connection.Execute(QStringLiteral("DROP TABLE %1").arg(quoted(Table)));
        // The rename also carries over the table's row in sqlite_sequence, so the counter reached
        // by the copy goes on under the old name.
        m_connection.Execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(work), quoted(Table)));
        for (const QByteArray &sql : indexes)
            m_connection.Execute(QString::fromUtf8(sql));
        t.Commit();
    } catch (const EDBError &) {
        return false;
    }
    // The answer comes from the stored schema, not from the fact that the steps ran.
    return FirstFieldIsAutoInc(Table);
}

QString TTablesFile::Rebuild(const QString &Table)
{
    // REINDEX builds the indexes anew from the table's rows, so rows that break a unique index
    // make it fail.
    try {
        m_connection.Execute(QStringLiteral("REINDEX %1").arg(quoted(Table)));
        return {};
    } catch (const EDBError &e) {
        return e.Message();
    }
}

// VACUUM fails inside an open transaction, so the caller must have none.
void TTablesFile::Pack() { m_connection.Execute(QStringLiteral("VACUUM")); }

void TTablesFile::BackUp(const QString &FileName)
{
    QFile::remove(FileName);
    sqlite3 *target = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(FileName).constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup *backup = sqlite3_backup_init(target, "main", m_connection.Handle(), "main");
        if (backup) {
            // One step copies up to 256 pages and the callback runs between steps. SQLITE_OK means
            // that pages remain; SQLITE_DONE or an error ends the loop.
            while ((rc = sqlite3_backup_step(backup, 256)) == SQLITE_OK) {
                if (m_progress)
                    m_progress();
            }
            sqlite3_backup_finish(backup);
        }
        // A failed sqlite3_backup_init leaves its error on the target connection, so this read
        // also covers the case where no backup was made.
        rc = sqlite3_errcode(target);
    }
    // The text has to be fetched before the close, which frees it. sqlite3_open_v2 can hand back a
    // handle even when it fails, so the close runs on that path as well.
    const QString text = QString::fromUtf8(target ? sqlite3_errmsg(target) : sqlite3_errstr(rc));
    sqlite3_close(target);
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw EDBError(ResourceString("Cannot back up the database to %1: %2").arg(FileName, text));
}

void TTablesFile::Lock()
{
    sqlite3 *db = m_connection.Handle();
    // Another user's lock fails at once: the run must not wait for a colleague's work to end.
    sqlite3_busy_timeout(db, 0);
    try {
        // In this mode the lock taken by BEGIN EXCLUSIVE is kept after COMMIT, so an empty
        // transaction is enough to hold the file.
        m_connection.Execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        m_connection.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
        m_connection.Execute(QStringLiteral("COMMIT"));
    } catch (const EDBError &) {
        // Without an open transaction this ROLLBACK just returns an error, which is ignored.
        // Unlock then puts back the normal mode and the busy timeout before the exception goes on.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        Unlock();
        throw;
    }
    sqlite3_busy_timeout(db, TSqliteConnection::kBusyTimeoutMs);
}

void TTablesFile::Unlock()
{
    sqlite3 *db = m_connection.Handle();
    if (!db)
        return;
    sqlite3_exec(db, "PRAGMA locking_mode = NORMAL", nullptr, nullptr, nullptr);
    // The lock is given up at the next access in the normal mode.
    sqlite3_exec(db, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, TSqliteConnection::kBusyTimeoutMs);
}

void TTablesFile::SetProgress(std::function<void()> Progress)
{
    m_progress = std::move(Progress);
    // Without an open handle just the member is set and no handler is installed.
    if (!m_connection.Handle())
        return;
    // The engine calls back about once in 20000 of its virtual machine instructions; a count of 0
    // removes the handler.
    sqlite3_progress_handler(m_connection.Handle(), m_progress ? 20000 : 0, m_progress ? &progressCallback : nullptr, this);
}

int TTablesFile::progressCallback(void *Self)
{
    auto *self = static_cast<TTablesFile *>(Self);
    if (self->m_progress)
        self->m_progress();
    // A value other than 0 would interrupt the running statement.
    return 0;
}

} // namespace kv::dbrepair
