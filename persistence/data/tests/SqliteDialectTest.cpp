#include "persistence/data/SqliteDialect.h"
#include "persistence/data/SqliteEngine.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <limits>
#include <vector>

using namespace kv;
using enum kv::TFieldType;

namespace {

TTableDef departments()
{
    TTableDef t;
    t.Name = QStringLiteral("Departments");
    t.Columns = {{QStringLiteral("IDX"), ftAutoInc, 0, true},
                 {QStringLiteral("Name"), ftString, 50, false},
                 {QStringLiteral("CustomerIDX"), ftInteger, 0, false},
                 {QStringLiteral("Size"), ftFloat, 0, false}};
    t.KeyNames = {QStringLiteral("IDX")};
    t.Indexes = {{QStringLiteral("idxCust"), {QStringLiteral("CustomerIDX"), QStringLiteral("Name")}}};
    return t;
}

int count(TSqliteConnection &c, const QString &table)
{
    TSqliteStatement s(c, QStringLiteral("SELECT COUNT(*) FROM ") + TSqliteDialect::Quote(table));
    s.Step();
    return int(s.ColumnInt64(0));
}

} // namespace

TEST(SqliteDialectTest, CreateTableStatementKeysFirstWithOldTypeNames)
{
    TTableDef t;
    t.Name = QStringLiteral("Link");
    t.Columns = {{QStringLiteral("Memo"), ftMemo, 120, false}, {QStringLiteral("A"), ftInteger, 0, true},
                 {QStringLiteral("B"), ftString, 12, true}};
    t.KeyNames = {QStringLiteral("A"), QStringLiteral("B")};
    EXPECT_EQ(TSqliteDialect::CreateTableSQL(t),
              QStringLiteral("CREATE TABLE \"Link\" (\"A\" INTEGER, \"B\" VARCHAR(12), \"Memo\" BLOB(120,1), "
                             "PRIMARY KEY (\"A\", \"B\"))"));
    EXPECT_EQ(TSqliteDialect::CreateTableSQL(departments()).left(62),
              QStringLiteral("CREATE TABLE \"Departments\" (\"IDX\" INTEGER PRIMARY KEY AUTOINCR"));
    EXPECT_EQ(TSqliteDialect::Quote(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}

// The column types and storages come from the one field-type table, the ordinal counted modulo 128.
TEST(SqliteDialectTest, ColumnTypesAndStoragesFollowTheFieldTypeTable)
{
    struct Case { TFieldType type; int size; const char *column; TStorage storage; };
    const Case cases[] = {
        {ftString, 50, "VARCHAR(50)", TStorage::Text},   {ftMemo, 120, "BLOB(120,1)", TStorage::Text},
        {ftAutoInc, 0, "AUTOINC", TStorage::Integer},    {ftBoolean, 0, "BOOLEAN", TStorage::Boolean},
        {ftDateTime, 0, "TIMESTAMP", TStorage::Real},    {ftGraphic, 9, "BLOB(9,5)", TStorage::Blob},
        {ftVarBytes, 4, "BYTES(4)", TStorage::Blob},     {ftCursor, 0, "", TStorage::Text},
        {TFieldType(128 + 1), 8, "VARCHAR(8)", TStorage::Text}, {TFieldType(200), 0, "", TStorage::Text},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TSqliteDialect::ColumnType(c.type, c.size), QLatin1String(c.column)) << int(c.type);
        EXPECT_EQ(TSqliteDialect::StorageOf(c.type), c.storage) << int(c.type);
    }
    // Only the one auto-increment key becomes the row identifier; elsewhere the column keeps its type
    // and a type-less column its bare name.
    TTableDef t;
    t.Name = QStringLiteral("Odd");
    t.Columns = {{QStringLiteral("A"), ftAutoInc, 0, true}, {QStringLiteral("B"), ftInteger, 0, true},
                 {QStringLiteral("C"), ftCursor, 0, false}};
    t.KeyNames = {QStringLiteral("A"), QStringLiteral("B")};
    EXPECT_EQ(TSqliteDialect::CreateTableSQL(t),
              QStringLiteral("CREATE TABLE \"Odd\" (\"A\" AUTOINC, \"B\" INTEGER, \"C\", PRIMARY KEY (\"A\", \"B\"))"));
    EXPECT_EQ(TSqliteDialect::AddColumnSQL(t, t.Columns[2]), QStringLiteral("ALTER TABLE \"Odd\" ADD COLUMN \"C\""));
}

TEST(SqliteDialectTest, SynchronizeCreatesAddsAndConvertsKeepingRows)
{
    QTemporaryDir dir;
    TSqliteConnection c(QStringLiteral("Customer"));
    c.Create(dir.path());
    TTableDef t = departments();
    TSqliteDialect::Synchronize(c, t);
    EXPECT_TRUE(c.TableExists(QStringLiteral("departments")));
    EXPECT_EQ(TSqliteDialect::StoredIndexes(c, t.Name), QStringList{QStringLiteral("idxCust")});
    c.Execute(QStringLiteral("INSERT INTO Departments (Name, CustomerIDX, Size) VALUES (?, ?, ?)"),
              {QStringLiteral("O'Brien; DROP TABLE x"), 7, 2.5});
    c.Execute(QStringLiteral("INSERT INTO Departments (Name, CustomerIDX) VALUES (?, ?)"), {QStringLiteral("B"), 8});

    // A new declared column is added; the rows stay.
    t.Columns.push_back({QStringLiteral("Comment"), ftMemo, 1, false});
    t.Indexes.push_back({QStringLiteral("idxName"), {QStringLiteral("Name")}});
    TSqliteDialect::Synchronize(c, t);
    EXPECT_EQ(TSqliteDialect::StoredColumns(c, t.Name).size(), 5u);
    EXPECT_EQ(count(c, t.Name), 2);
    EXPECT_EQ(TSqliteDialect::StoredIndexes(c, t.Name).size(), 2);

    // A changed type rebuilds the table with converted values; the key sequence and indexes survive.
    t.Columns[3].FieldType = ftInteger; // Size: float -> integer
    t.Columns[1].Size = 80;             // Name widened
    TSqliteDialect::Synchronize(c, t);
    const auto stored = TSqliteDialect::StoredColumns(c, t.Name);
    EXPECT_EQ(stored[3].DeclaredType, QStringLiteral("INTEGER"));
    EXPECT_EQ(stored[1].DeclaredType, QStringLiteral("VARCHAR(80)"));
    EXPECT_EQ(TSqliteDialect::StoredIndexes(c, t.Name).size(), 2);
    TSqliteStatement s(c, QStringLiteral("SELECT Name, Size, typeof(Size) FROM Departments ORDER BY IDX"));
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnText(0), QStringLiteral("O'Brien; DROP TABLE x"));
    EXPECT_EQ(s.ColumnText(2), QStringLiteral("integer"));
    ASSERT_TRUE(s.Step());
    EXPECT_TRUE(s.ColumnIsNull(1));
    c.Execute(QStringLiteral("INSERT INTO Departments (Name) VALUES ('C')"));
    EXPECT_EQ(c.LastInsertRowId(), 3);
}

TEST(SqliteDialectTest, FailedStructureChangeRaisesAndRollsBack)
{
    QTemporaryDir dir;
    TSqliteConnection c(QStringLiteral("Customer"));
    c.Create(dir.path());
    TTableDef t = departments();
    t.Indexes.push_back({QStringLiteral("idxBad"), {QStringLiteral("NoSuchColumn")}});
    EXPECT_THROW(TSqliteDialect::Synchronize(c, t), EDBError);
    EXPECT_FALSE(c.TableExists(t.Name)); // the CREATE was rolled back with the failed index
}

TEST(SqliteDialectTest, ReadOnlyFileReportsWriteProtection)
{
    QTemporaryDir dir;
    {
        TSqliteConnection c(QStringLiteral("Customer"));
        c.Create(dir.path());
        TSqliteDialect::Synchronize(c, departments());
    }
    const QString file = dir.filePath(TSqliteConnection::TablesFileName());
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    TSqliteConnection c(QStringLiteral("Customer"));
    c.Open(dir.path());
    try {
        c.Execute(QStringLiteral("INSERT INTO Departments (Name) VALUES (?)"), {QStringLiteral("x")});
        FAIL() << "write succeeded";
    } catch (const EDBError &e) {
        EXPECT_EQ(e.Message(), QString::fromLatin1(kReadOnlyDataSetText));
    }
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A row write binds the plain numbers of its fields without their variants: for every field type,
// each typed value must be stored with the storage class and value that binding its variant gives.
TEST(SqliteDialectTest, TypedFieldsBindAsTheirVariantsBind)
{
    QTemporaryDir dir;
    TSqliteConnection c(QStringLiteral("Customer"));
    c.Create(dir.path());
    TSqliteStatement probe(c, QStringLiteral("SELECT typeof(?1), quote(?1), typeof(?2), quote(?2)"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<std::function<void(TField &)>> values;
    for (int v : {0, 1, -1, 7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        values.push_back([v](TField &f) { f.SetAsInt(v); });
    for (double v : {0.0, -0.0, 2.5, -1e-300, 1e300, 3e9, 45284.5, nan, inf, -inf})
        values.push_back([v](TField &f) { f.SetAsDouble(v); });
    for (bool v : {false, true})
        values.push_back([v](TField &f) { f.SetAsBool(v); });
    for (qlonglong v : {0LL, 3000000000LL, std::numeric_limits<qlonglong>::min()})
        values.push_back([v](TField &f) { f.LoadKey(v); });
    for (int type = 0; type <= int(ftGuid); ++type)
        for (const auto &set : values) {
            TField f(QStringLiteral("C"), TFieldType(type), 20);
            set(f);
            probe.Reset();
            probe.BindField(1, f);
            probe.BindStored(2, f.AsVariant(), f.DataType());
            ASSERT_TRUE(probe.Step());
            const QString at = QStringLiteral("type %1, value %2").arg(type).arg(f.AsVariant().toString());
            EXPECT_EQ(probe.ColumnText(0), probe.ColumnText(2)) << qPrintable(at);
            EXPECT_EQ(probe.ColumnText(1), probe.ColumnText(3)) << qPrintable(at);
        }
}

// A typed value reads back as the variant of its type; a reset field is null again.
TEST(SqliteDialectTest, TypedFieldsReadAsTheVariantOfTheirType)
{
    TField f(QStringLiteral("C"), ftInteger, 0);
    EXPECT_TRUE(f.IsNull());
    f.SetAsInt(-5);
    EXPECT_TRUE(f.Modified());
    EXPECT_EQ(f.AsVariant().metaType(), QMetaType::fromType<int>());
    EXPECT_EQ(f.AsInteger(), -5);
    EXPECT_EQ(f.AsString(), QStringLiteral("-5"));
    f.SetAsDouble(2.5);
    EXPECT_EQ(f.AsVariant().metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(f.AsString(), QVariant(2.5).toString());
    f.SetAsBool(true);
    EXPECT_EQ(f.AsVariant(), QVariant(true));
    f.LoadKey(3000000000LL);
    EXPECT_FALSE(f.Modified());
    EXPECT_EQ(f.AsVariant().metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(f.AsInteger(), 3000000000LL);
    f.SetAsVariant(QStringLiteral("text"));
    EXPECT_EQ(f.AsString(), QStringLiteral("text"));
    f.SetAsInt(1); // a text held before is let go
    EXPECT_EQ(f.AsVariant(), QVariant(1));
    f.Reset();
    EXPECT_TRUE(f.IsNull());
    EXPECT_FALSE(f.Modified());
    EXPECT_FALSE(f.AsVariant().isValid());
    f.SetAsVariant(QVariant());
    EXPECT_TRUE(f.IsNull());
    EXPECT_TRUE(f.Modified());
}

namespace {

// Counts the statements the connection starts, as SQLite's statement trace reports them.
int traceStart(unsigned, void *Count, void *, void *)
{
    ++*static_cast<int *>(Count);
    return 0;
}

QString failureOf(const std::function<void()> &Run)
{
    try {
        Run();
    } catch (const EDBError &e) {
        return e.Message();
    }
    return QStringLiteral("(nothing raised)");
}

} // namespace

// A read statement that is done is kept prepared for the next select of the same text: that one
// starts as a new statement, without the values bound before and without holding the read it
// was left in, and a text still in use is prepared apart.
TEST(SqliteDialectTest, KeptSelectRunsAgainAsAFreshOneWould)
{
    QTemporaryDir dir;
    TSqliteConnection c(QStringLiteral("Customer"));
    c.Create(dir.path());
    TSqliteDialect::Synchronize(c, departments());
    for (const char *name : {"A", "B", "C"})
        c.Execute(QStringLiteral("INSERT INTO Departments (Name, CustomerIDX) VALUES (?, 7)"), {QLatin1String(name)});
    int started = 0;
    sqlite3_trace_v2(c.Handle(), SQLITE_TRACE_STMT, &traceStart, &started);
    const QString select = QStringLiteral("SELECT Name, ?2 IS NULL FROM Departments WHERE CustomerIDX = ?1 ORDER BY IDX");
    sqlite3_stmt *first = nullptr;
    {
        TSqliteStatement s(c, select);
        s.BindAll({7, 1});
        ASSERT_TRUE(s.Step()); // left in the middle of its rows
        EXPECT_EQ(s.ColumnText(0), QStringLiteral("A"));
        first = s.Handle();
    }
    // Another user writes while the statement is kept: it holds no read of the file.
    TSqliteConnection other(QStringLiteral("Other"));
    other.Open(dir.path());
    sqlite3_busy_timeout(other.Handle(), 0);
    EXPECT_NO_THROW(other.Execute(QStringLiteral("INSERT INTO Departments (Name, CustomerIDX) VALUES ('D', 7)")));
    {
        TSqliteStatement s(c, select);
        EXPECT_EQ(s.Handle(), first);
        s.Bind(1, 7); // ?2 is not bound this time: NULL, as in a statement prepared anew
        QStringList names;
        while (s.Step()) {
            names << s.ColumnText(0);
            EXPECT_EQ(s.ColumnInt64(1), 1);
        }
        EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
        TSqliteStatement nested(c, select); // the kept one is in use
        EXPECT_NE(nested.Handle(), first);
        nested.Bind(1, 7);
        EXPECT_TRUE(nested.Step());
    }
    EXPECT_EQ(started, 3); // each run of a kept statement is a statement of its own
    sqlite3_trace_v2(c.Handle(), 0, nullptr, nullptr);
}

// A kept statement fails as a statement prepared anew fails: after a structure change its first
// step prepares it again (a column added shows, a table dropped raises what preparing raises),
// and a step that fails for its values raises what that step raises.
TEST(SqliteDialectTest, KeptSelectFailsAsAFreshOneWould)
{
    QTemporaryDir dir;
    TSqliteConnection c(QStringLiteral("Customer"));
    c.Create(dir.path());
    TSqliteDialect::Synchronize(c, departments());
    const QString all = QStringLiteral("SELECT * FROM Departments");
    const QString overflow = QStringLiteral("SELECT abs(?1)");
    const auto run = [&c](const QString &Sql, const QVariantList &Values) {
        TSqliteStatement s(c, Sql);
        s.BindAll(Values);
        s.Step();
        return s.ColumnCount();
    };
    const QVariantList lowest{std::numeric_limits<qlonglong>::min()};
    const QString stepFailure = failureOf([&] { run(overflow, lowest); });
    EXPECT_TRUE(stepFailure.startsWith(QStringLiteral("integer overflow"))) << qPrintable(stepFailure);
    EXPECT_EQ(failureOf([&] { run(overflow, lowest); }), stepFailure); // kept, and failing the same
    EXPECT_EQ(run(all, {}), 4);
    c.Execute(QStringLiteral("ALTER TABLE Departments ADD COLUMN Note VARCHAR(10)"));
    EXPECT_EQ(run(all, {}), 5);
    c.Execute(QStringLiteral("DROP TABLE Departments"));
    TSqliteConnection fresh(QStringLiteral("Fresh"));
    fresh.Open(dir.path());
    const QString prepareFailure = failureOf([&] { TSqliteStatement s(fresh, all); });
    EXPECT_TRUE(prepareFailure.contains(QStringLiteral("no such table"))) << qPrintable(prepareFailure);
    EXPECT_EQ(failureOf([&] { run(all, {}); }), prepareFailure);
}
