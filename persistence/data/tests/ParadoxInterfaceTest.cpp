/*
 * Tests the file-store interface on two real SQLite databases in a temporary folder, one for users
 * and one for data. The fixture makes both, and a test logs on with open(), so that it can first
 * change the day, the version stamp or the number of users allowed. The tests follow a table
 * through its structure checks, rows through writing and reading, and a database through versions,
 * repair and several log-ons. List loads and held rows are checked by reading the same rows
 * through variants and comparing attribute by attribute.
 */
#include "persistence/data/DBErrorLog.h"
#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SqliteDialect.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/data/SqliteRowSet.h"
#include "persistence/mapping/RowMoves.h"
#include "persistence/data/tests/SampleMapper.h"
#include "persistence/settings/DBInfoSettings.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include "domain/core/DataBaseTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace kv;
using namespace kv::test;

namespace {

constexpr double kDay2024 = 45400; // a day in 2024: version 5.2.0.0
constexpr double kDay2022 = 44700; // a day in 2022: version 4.1.0.0

// Only CR LF ends a line here, and empty lines are dropped; a file that cannot be opened gives an
// empty list. The error log breaks lines inside a record with LF CR, so a whole record stays one
// entry.
QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// list is built on db and mapper on list, so they are made in this order and taken down in
// reverse. Both databases exist after SetUp, but nobody is logged on until a test calls open().
class ParadoxInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        userPath = root.filePath(QStringLiteral("User"));
        dataPath = root.filePath(QStringLiteral("Data"));
        db = std::make_unique<TParadoxInterface>();
        // Reads the member at each call, so a test changes the day by assigning today.
        db->SetTodayProvider([this] { return today; });
        TDBInfo userInfo(QStringLiteral("Users"), {}, {});
        TDBInfo dataInfo(QStringLiteral("Customers"), {}, {});
        db->CreateDatabase(userPath, TDatabaseType::dtUser, &userInfo);
        db->CreateDatabase(dataPath, TDatabaseType::dtData, &dataInfo);
        list = std::make_unique<TProxyList>(db.get(), false);
    }
    void TearDown() override
    {
        mapper.reset();
        list.reset();
        db.reset();
    }
    void open()
    {
        db->SetUserPath(userPath);
        db->SetDataPath(dataPath);
    }
    // A room mapper with a column of every plain kind (a date, a small integer and a currency as
    // well) and rows of building 7 in every stored form: NULL, another storage class, a value out
    // of range, texts beyond ASCII, repeated texts.
    // Extra columns (name, kind) come after those, NULL in every row until a test sets them.
    TSqliteConnection &storeRowsOfEveryForm(const std::vector<std::pair<QString, TFieldType>> &Extra = {})
    {
        open();
        mapper = std::make_unique<TSampleMapper>(list.get());
        // The attributes have to be declared before VerifyTable, which makes the columns the
        // inserts below name. The returned connection belongs to db.
        mapper->Attributes().AddAttribute(QStringLiteral("Visited"), TFieldType::ftDateTime);
        mapper->Attributes().AddAttribute(QStringLiteral("Count"), TFieldType::ftSmallint);
        mapper->Attributes().AddAttribute(QStringLiteral("Price"), TFieldType::ftCurrency);
        for (const auto &[name, kind] : Extra)
            mapper->Attributes().AddAttribute(name, kind);
        mapper->IncludeOption(TProxyOption::poAllAttribute);
        db->VerifyTable(mapper.get(), nullptr);
        auto &connection = static_cast<TSqliteConnection &>(*db->GetDatabase());
        // Written past the mapper, since SQLite stores values in a column that an attribute would
        // refuse: 3000000000 in Count is beyond the int range, whose top is 2147483647. Five rows
        // come out of it.
        const QString insert = QStringLiteral(
            "INSERT INTO \"Rooms\" (\"BuildingIDX\", \"Name\", \"Size\", \"Active\", \"Note\", \"Visited\", \"Count\", \"Price\") "
            "VALUES (7, %1)");
        for (const char *values : {
                 "'A', 2.5, 1, 'note', 45000.25, 3, 12.75",           // plain values
                 "NULL, NULL, NULL, NULL, NULL, NULL, NULL",           // every column NULL
                 "'B', '7.5', 2, '', '45001', 2.9, 'x'",               // other storage classes
                 "42, -0.0, 0, 'Zürich ✓', 1e300, 3000000000, -1",     // a number as name, a count out of range
                 "'C', 1e-300, -1, '∑', -693594, -32768, 0",           // extremes
             })
            connection.Execute(insert.arg(QString::fromUtf8(values)));
        return connection;
    }
    void insertRoom(TSampleMapper &m, const QString &name, int building, double size)
    {
        // Drops the key the last insert left in IDX, so that the new row gets one of its own;
        // after the insert IDX holds the new key.
        m.Attributes().ClearValues();
        m.Set(QStringLiteral("Name"), name);
        m.Set(QStringLiteral("BuildingIDX"), building);
        m.Set(QStringLiteral("Size"), size);
        m.Set(QStringLiteral("Active"), true);
        ASSERT_TRUE(db->InsertObject(&m));
    }

    // Comes first because logDir is built from it, and members are initialised in the order of
    // declaration.
    QTemporaryDir root;
    test::TEnvironmentGuard logDir{"KALVORA_DBLOG_DIR", QFile::encodeName(root.filePath(QStringLiteral("dblog")))};
    QString userPath, dataPath;
    double today = kDay2024;
    std::unique_ptr<TParadoxInterface> db;
    std::unique_ptr<TProxyList> list;
    std::unique_ptr<TSampleMapper> mapper;
};

} // namespace

TEST_F(ParadoxInterfaceTest, CreateDatabaseWritesInformationFilesInKeyOrder)
{
    const QStringList data = fileLines(DBInfoFileName(dataPath, false));
    QStringList keys;
    // A section line has no '=' and stays whole, a key line loses its value, so names and order
    // are compared without the dates and ids that differ from run to run.
    for (const QString &line : data)
        keys << line.section(QLatin1Char('='), 0, 0);
    EXPECT_EQ(keys, (QStringList{QStringLiteral("[Create Info]"), QStringLiteral("Author"), QStringLiteral("Date"),
                                 QStringLiteral("Time"), QStringLiteral("Name"), QStringLiteral("Original location"),
                                 QStringLiteral("[Database]"), QStringLiteral("ID"), QStringLiteral("Version"),
                                 QStringLiteral("[Modify Info]"), QStringLiteral("Date"), QStringLiteral("Time"),
                                 QStringLiteral("User"), QStringLiteral("[LogOn Info]"), QStringLiteral("UserDBID")}));
    EXPECT_TRUE(data.contains(QStringLiteral("Name=Customers")));
    EXPECT_TRUE(data.contains(QStringLiteral("Version=5.2.0.0")));
    // No user database is recorded until the first log-on.
    EXPECT_TRUE(data.contains(QStringLiteral("UserDBID=0")));
    const QStringList user = fileLines(DBInfoFileName(userPath, true));
    EXPECT_FALSE(user.contains(QStringLiteral("[LogOn Info]")));
    EXPECT_GT(TDBIniFile(DBInfoFileName(userPath, true)).GetDatabaseID(), 0);
    EXPECT_TRUE(QFile::exists(QDir(dataPath).filePath(QStringLiteral("Desktop.ini"))));
    EXPECT_TRUE(QFile::exists(QDir(dataPath).filePath(TSqliteConnection::TablesFileName())));
}

TEST_F(ParadoxInterfaceTest, VerifyCreatesTablesAndAddsDeclaredColumnsKeepingRows)
{
    open();
    // The customer database now records the user database it works with.
    EXPECT_EQ(TDBIniFile(DBInfoFileName(dataPath, false)).GetUserDBID(),
              TDBIniFile(DBInfoFileName(userPath, true)).GetDatabaseID());
    {
        // The table is first made from a declaration without Note and given a row; the second
        // mapper, with Note, then has to add the column and keep the row.
        TSampleMapper old(list.get(), false);
        db->VerifyTable(&old, nullptr);
        EXPECT_TRUE(old.GetVerified());
        insertRoom(old, QStringLiteral("Hall"), 1, 12.5);
        old.SetDataSet(nullptr);
    }
    mapper = std::make_unique<TSampleMapper>(list.get(), true);
    db->VerifyTable(mapper.get(), nullptr);
    auto &c = static_cast<TSqliteConnection &>(*db->GetDatabase());
    const auto columns = TSqliteDialect::StoredColumns(c, QStringLiteral("Rooms"));
    // SQLite appends an added column at the end, which puts Note at index 5.
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_EQ(columns[5].Name, QStringLiteral("Note"));
    EXPECT_EQ(TSqliteDialect::StoredIndexes(c, QStringLiteral("Rooms")), QStringList{QStringLiteral("idxBuildingName")});
    mapper->Set(QStringLiteral("IDX"), 1);
    ASSERT_TRUE(db->InitObject(mapper.get(), true));
    EXPECT_EQ(mapper->Get(QStringLiteral("Name")).toString(), QStringLiteral("Hall"));
}

// A table checked once is not checked again at the next log-on unless its file's structure
// changed since, through this connection or another.
TEST_F(ParadoxInterfaceTest, ATableIsCheckedAgainOnlyWhenTheFilesStructureChangedSince)
{
    open();
    mapper = std::make_unique<TSampleMapper>(list.get());
    db->VerifyTable(mapper.get(), nullptr);
    insertRoom(*mapper, QStringLiteral("Hall"), 1, 12.5);
    auto &c = static_cast<TSqliteConnection &>(*db->GetDatabase());
    // What a log-on does to the mapper: it forgets its table and that it was verified.
    const auto logOnAgain = [this] {
        mapper->SetDataSet(nullptr);
        mapper->SetVerified(false);
        // Asking for the data set is what verifies the mapper's table again.
        db->GetDataSet(mapper.get());
        EXPECT_TRUE(mapper->GetVerified());
    };
    int structureStatements = 0;
    // Runs for each statement SQLite starts. It captures nothing so that it converts to a C
    // function pointer, and the counter comes in through the context pointer. Reading
    // schema_version is left out, as that is the cheap look that tells whether a full check is
    // needed.
    const auto count = [](unsigned, void *Count, void *Statement, void *) {
        if (!QByteArray(sqlite3_sql(static_cast<sqlite3_stmt *>(Statement))).contains("schema_version"))
            ++*static_cast<int *>(Count);
        return 0;
    };
    sqlite3_trace_v2(c.Handle(), SQLITE_TRACE_STMT, count, &structureStatements);
    logOnAgain();
    sqlite3_trace_v2(c.Handle(), 0, nullptr, nullptr);
    EXPECT_EQ(structureStatements, 0) << "an unchanged table is not checked again";

    // SQLite raises schema_version with each structure change, whichever connection makes it.
    // After each case the log-on has to bring the table back to six columns and its index, so the
    // next case starts from a whole table again. The index is stored as Rooms.idxBuildingName but
    // listed without the table's name.
    const struct {
        const char *Change;
        bool ByAnotherConnection;
    } cases[] = {
        {"DROP INDEX \"Rooms.idxBuildingName\"", false},
        {"ALTER TABLE \"Rooms\" DROP COLUMN \"Note\"", false},
        {"DROP INDEX \"Rooms.idxBuildingName\"", true},
        {"DROP TABLE \"Rooms\"", true},
    };
    for (const auto &change : cases) {
        SCOPED_TRACE(change.Change);
        if (change.ByAnotherConnection) {
            TSqliteConnection other(QStringLiteral("other"));
            other.Open(dataPath);
            other.Execute(QString::fromUtf8(change.Change));
        } else {
            c.Execute(QString::fromUtf8(change.Change));
        }
        logOnAgain();
        const auto columns = TSqliteDialect::StoredColumns(c, QStringLiteral("Rooms"));
        EXPECT_EQ(columns.size(), 6u);
        EXPECT_EQ(TSqliteDialect::StoredIndexes(c, QStringLiteral("Rooms")), QStringList{QStringLiteral("idxBuildingName")});
    }
}

// A declaration that differs from the checked one in any part the check compares (a size by a
// digit, a type, a key mark, an index's columns or name, a column fewer) is checked at the next
// log-on, though the file did not change since.
TEST_F(ParadoxInterfaceTest, ADeclarationOtherThanTheCheckedOneIsCheckedAgain)
{
    open();
    mapper = std::make_unique<TSampleMapper>(list.get());
    db->VerifyTable(mapper.get(), nullptr);
    auto &c = static_cast<TSqliteConnection &>(*db->GetDatabase());
    // The structure checks of a log-on of Mapper: a check reads the file's indexes, which opening
    // the table for another mapper does not.
    const auto logOn = [&](TProxyObject &Mapper) {
        int statements = 0;
        const auto count = [](unsigned, void *Count, void *Statement, void *) {
            if (QByteArray(sqlite3_sql(static_cast<sqlite3_stmt *>(Statement))).contains("pragma_index_list"))
                ++*static_cast<int *>(Count);
            return 0;
        };
        Mapper.SetDataSet(nullptr);
        Mapper.SetVerified(false);
        sqlite3_trace_v2(c.Handle(), SQLITE_TRACE_STMT, count, &statements);
        db->GetDataSet(&Mapper);
        sqlite3_trace_v2(c.Handle(), 0, nullptr, nullptr);
        EXPECT_TRUE(Mapper.GetVerified());
        return statements;
    };
    const auto column = [](TAttributeList &A, const char *Name) { return A.AttByName(QLatin1String(Name)); };
    // Each case changes one part of the declaration; the last one changes nothing by hand but
    // builds the mapper without Note.
    const struct {
        const char *Change;
        bool WithNote;
        std::function<void(TAttributeList &)> Apply;
    } cases[] = {
        {"a size a digit shorter", true, [&](TAttributeList &A) { column(A, "Name")->SetSize(5); }},
        {"a size a digit longer", true, [&](TAttributeList &A) { column(A, "Name")->SetSize(500); }},
        {"another type", true, [&](TAttributeList &A) { column(A, "Size")->SetFieldType(TFieldType::ftCurrency); }},
        {"a foreign key more", true, [&](TAttributeList &A) { column(A, "Size")->SetForeinKey(true); }},
        {"the index's columns the other way round", true,
         [&](TAttributeList &A) {
             // Column order matters in an index: (Name, BuildingIDX) sorts otherwise than
             // (BuildingIDX, Name), so this is another index though it has the same columns.
             TAttributeView &index = A.IndexList().GetItem(0)->Attributes();
             index.SetItem(0, column(A, "Name"));
             index.SetItem(1, column(A, "BuildingIDX"));
         }},
        {"another index name", true, [](TAttributeList &A) { A.IndexList().GetItem(0)->Name = QStringLiteral("idxBuilding"); }},
        {"a column fewer", false, [](TAttributeList &) {}},
    };
    for (const auto &change : cases) {
        SCOPED_TRACE(change.Change);
        // The case before left its own declaration as the one checked last, so the original is
        // checked first to take its place. The second log-on must then count 0; without that, a
        // count above 0 for the changed mapper would prove nothing.
        logOn(*mapper); // the table as first declared is the checked one again
        ASSERT_EQ(logOn(*mapper), 0);
        TSampleMapper changed(list.get(), change.WithNote);
        change.Apply(changed.Attributes());
        EXPECT_GT(logOn(changed), 0);
    }
}

TEST_F(ParadoxInterfaceTest, InsertUpdateDeleteAndListByOwnerRoundTrip)
{
    open();
    mapper = std::make_unique<TSampleMapper>(list.get());
    // B goes in before A, so the list order A, B2 below can only come from the sort, not from the
    // order of insertion.
    insertRoom(*mapper, QStringLiteral("B"), 7, 2.0);
    const int first = mapper->Get(QStringLiteral("IDX")).toInt();
    EXPECT_GT(first, 0); // the generated key came back
    insertRoom(*mapper, QStringLiteral("A"), 7, 1.0);
    // The quote would end a text literal if the name were pasted into SQL; it has to come back as
    // it went in.
    insertRoom(*mapper, QStringLiteral("O'Neil; DROP TABLE Rooms;--"), 8, 3.0);

    // Only the key and the name are set. B2 is still listed under building 7 afterwards, so the
    // update leaves the stored building alone although its attribute is unset.
    mapper->Attributes().ClearValues();
    mapper->Set(QStringLiteral("IDX"), first);
    mapper->Set(QStringLiteral("Name"), QStringLiteral("B2"));
    EXPECT_TRUE(db->UpdateObject(mapper.get()));

    QStringList names;
    // Called for each row that InitList loads, with the row in the mapper's attributes.
    mapper->OnRow = [&](TSampleMapper &m) { names << m.Get(QStringLiteral("Name")).toString(); };
    mapper->Attributes().ClearValues();
    mapper->Set(QStringLiteral("BuildingIDX"), 7);
    EXPECT_TRUE(db->InitList(mapper.get()));
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("B2")})); // in the index order
    names.clear();
    mapper->Set(QStringLiteral("BuildingIDX"), 8);
    EXPECT_TRUE(db->InitList(mapper.get()));
    EXPECT_EQ(names, QStringList{QStringLiteral("O'Neil; DROP TABLE Rooms;--")});

    QVariant value;
    TAttributeList criteria;
    criteria.AddAttribute(QStringLiteral("Name"), TFieldType::ftString, 50);
    criteria.GetItem(0)->SetValue(QStringLiteral("b2"));
    db->GetValue(&criteria, QStringLiteral("IDX"), value, mapper.get());
    EXPECT_EQ(value.toInt(), first); // text criteria ignore the case
    // A value that is not found gives -1, so the key of the search before does not linger in
    // value.
    criteria.GetItem(0)->SetValue(QStringLiteral("nobody"));
    db->GetValue(&criteria, QStringLiteral("IDX"), value, mapper.get());
    EXPECT_EQ(value.toInt(), -1);

    mapper->Attributes().ClearValues();
    mapper->Set(QStringLiteral("IDX"), first);
    EXPECT_TRUE(db->DeleteObject(mapper.get(), true));
    EXPECT_FALSE(db->DeleteObject(mapper.get(), true));
    // IDX still names the deleted row, so the update matches nothing and says so by returning
    // false.
    mapper->Set(QStringLiteral("Name"), QStringLiteral("gone"));
    EXPECT_FALSE(db->UpdateObject(mapper.get())); // the row was deleted: nothing is written

    TDataBaseTable table;
    // The condition text carries the ORDER BY along, and 7 is bound to the question mark. A is the
    // only row left, since B2 was deleted.
    db->SelectAllWhere(mapper.get(), QString(), QStringLiteral("\"BuildingIDX\" = ? ORDER BY \"Name\""), &table, {7});
    ASSERT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.GetFieldAsString(0, table.FieldIndexByName(QStringLiteral("Name"))), QStringLiteral("A"));
    EXPECT_TRUE(table.GetFieldAsBoolean(0, table.FieldIndexByName(QStringLiteral("Active"))));

    mapper->Attributes().ClearValues();
    mapper->Set(QStringLiteral("BuildingIDX"), 7);
    db->DeleteList(mapper.get());
    names.clear();
    EXPECT_FALSE(db->InitList(mapper.get()));
}

// A select's texts equal to the row before are handed out shared instead of decoded again: every
// neighbour that differs only a little (case, one letter, an accent, letters whose codes are the
// next text's bytes, empty, NULL) must still read back exactly as stored.
TEST_F(ParadoxInterfaceTest, SelectedTextsEqualToTheRowBeforeReadBackAsStored)
{
    open();
    mapper = std::make_unique<TSampleMapper>(list.get());
    const QString e = QString::fromUtf8("\xC3\xA9"); // one letter, two bytes
    const QString eBytes = QString::fromLatin1("\xC3\xA9"); // two letters whose codes are e's bytes
    // The order is the test: each text is read right after the one before it. AB then ab differ in
    // case only, e then a plain "e" in the accent, and eBytes then e would pass for equal if
    // stored bytes were compared with letters one by one. NULL after an empty text and AB after
    // NULL show that none is taken for its neighbour.
    const QList<QVariant> names{QStringLiteral("AB"), QStringLiteral("AB"), QStringLiteral("ab"), QStringLiteral("AC"),
                                QStringLiteral("AC"), e + QStringLiteral("1"), e + QStringLiteral("1"), QStringLiteral("ab1"),
                                QStringLiteral("ab1"), QStringLiteral("x"), e, QStringLiteral("e"), eBytes, e, QStringLiteral(""), QStringLiteral(""),
                                QVariant(), QVariant(), QStringLiteral("AB"), QStringLiteral("AB")};
    for (const QVariant &name : names) {
        mapper->Attributes().ClearValues();
        mapper->Set(QStringLiteral("BuildingIDX"), 9);
        mapper->Set(QStringLiteral("Size"), 1.0);
        mapper->Set(QStringLiteral("Note"), QStringLiteral("same note"));
        ASSERT_TRUE(db->InsertObject(mapper.get()));
        // Name is written by SQL so that NULL and the empty text reach the column as two different
        // values, whatever the mapper would make of them.
        db->DirectSQLStatement(mapper.get(), QStringLiteral("UPDATE \"Rooms\" SET \"Name\" = ? WHERE \"IDX\" = ?"),
                               {name, mapper->Get(QStringLiteral("IDX"))});
    }
    TDataBaseTable table;
    // Keys grow with each insert, so ordering by IDX puts row r beside names[r].
    db->SelectAllWhere(mapper.get(), QString(), QStringLiteral("\"BuildingIDX\" = ? ORDER BY \"IDX\""), &table, {9});
    ASSERT_EQ(table.RowCount(), names.size());
    const int name = table.FieldIndexByName(QStringLiteral("Name"));
    const int note = table.FieldIndexByName(QStringLiteral("Note"));
    for (int r = 0; r < table.RowCount(); ++r) {
        const QVariant got = table.GetField(r, name);
        EXPECT_EQ(got.isNull(), names[r].isNull()) << r;
        if (!names[r].isNull()) {
            EXPECT_EQ(got.typeId(), QMetaType::QString) << r;
            EXPECT_EQ(got.toString(), names[r].toString()) << r;
        }
        EXPECT_EQ(table.GetFieldAsString(r, note), QStringLiteral("same note")) << r;
    }
}

// A list load moves each column into its attribute without the field's variant where the kinds
// agree: every stored form (NULL, another storage class, a value out of range, texts beyond
// ASCII) must give the attribute what the variant gave it, row after row.
TEST_F(ParadoxInterfaceTest, ListLoadsGiveEachAttributeWhatTheRowsVariantGives)
{
    TSqliteConnection &connection = storeRowsOfEveryForm();

    // The variant path on a copy of the declaration, fed the same rows in the load's order.
    TAttributeList expected;
    const TAttributeList &declared = mapper->Attributes();
    for (int i = 0; i < declared.GetCount(); ++i)
        expected.AddAttribute(declared.GetItem(i)->Name(), declared.GetItem(i)->GetFieldType(), declared.GetItem(i)->GetSize());
    QStringList columns;
    for (int i = 0; i < expected.GetCount(); ++i)
        columns << QLatin1Char('"') + expected.GetItem(i)->Name() + QLatin1Char('"');
    // This order has to be the one the list load uses, because OnRow steps this statement once per
    // loaded row and compares the two as they stand; the key decides between rows of equal name.
    TSqliteStatement rows(connection, QStringLiteral("SELECT %1 FROM \"Rooms\" ORDER BY \"BuildingIDX\", \"Name\", \"IDX\"")
                                          .arg(columns.join(QStringLiteral(", "))));
    int raised = 0;
    int loaded = 0;
    mapper->OnRow = [&](TSampleMapper &m) {
        ASSERT_TRUE(rows.Step());
        ++loaded;
        for (int i = 0; i < expected.GetCount(); ++i) {
            TCustomAttribute *want = expected.GetItem(i);
            try {
                // Count 3000000000 raises here and the attribute keeps what the row before left,
                // as expected is not cleared between rows. The comparison still runs after it, so
                // the load must skip the value in just the same way.
                want->SetValue(rows.Column(i, want->GetFieldType()));
            } catch (const EConvertError &) {
                ++raised;
            }
            const TCustomAttribute *got = m.Attributes().AttByName(want->Name());
            const QVariant w = want->GetValue(), g = got->GetValue();
            // The type is compared as well, because QVariant's == converts between numbers and
            // would let 1 pass for 1.0.
            EXPECT_EQ(g.metaType(), w.metaType()) << "row " << loaded << ", " << qPrintable(want->Name());
            EXPECT_EQ(g, w) << "row " << loaded << ", " << qPrintable(want->Name());
            EXPECT_EQ(g.isNull(), w.isNull()) << "row " << loaded << ", " << qPrintable(want->Name());
        }
    };
    mapper->Attributes().ClearValues();
    mapper->Set(QStringLiteral("BuildingIDX"), 7);
    EXPECT_TRUE(db->InitList(mapper.get()));
    EXPECT_EQ(loaded, 5);
    EXPECT_EQ(raised, 1); // the count out of range, which the load logs and skips
    // The load is over, and the statement has to be at its end too: neither side has a row more.
    EXPECT_FALSE(rows.Step());
}

// Rows held as stored and moved later must give each attribute what the result table's variants
// give it through the same moves, row after row, and read the same integer keys.
void expectHeldRowsAsTheResultTable(TParadoxInterface *db, TSampleMapper *mapper, int Rows)
{
    // IDX settles the order of rows with equal names, so that both selects give them alike and row
    // r means the same row in both.
    const QString where = QStringLiteral("\"BuildingIDX\" = 7 ORDER BY \"Name\", \"IDX\"");
    TDataBaseTable table;
    db->SelectAllWhere(mapper, QString(), where, &table);
    TSqliteRowSet held;
    db->SelectRowsWhere(mapper, QString(), where, held);
    // These end the function before the loops below index either set beyond its rows or columns.
    ASSERT_EQ(held.RowCount(), Rows);
    ASSERT_EQ(held.RowCount(), table.RowCount());
    ASSERT_EQ(held.ColumnCount(), table.FieldCount());

    TAttributeList expected;
    const TAttributeList &declared = mapper->Attributes();
    for (int i = 0; i < declared.GetCount(); ++i)
        expected.AddAttribute(declared.GetItem(i)->Name(), declared.GetItem(i)->GetFieldType(), declared.GetItem(i)->GetSize());
    for (int r = 0; r < held.RowCount(); ++r) {
        // Neither list is cleared between rows, so where a value is refused both have to keep the
        // same earlier one.
        MoveRowIntoAttributes(expected, table.Row(r).Values, table.FieldCount(), *db);
        held.MoveRow(r, mapper->Attributes(), *db);
        for (int i = 0; i < expected.GetCount(); ++i) {
            const QString name = expected.GetItem(i)->Name();
            const QVariant w = expected.GetItem(i)->GetValue(), g = mapper->Attributes().GetItem(i)->GetValue();
            EXPECT_EQ(g.metaType(), w.metaType()) << "row " << r << ", " << qPrintable(name);
            EXPECT_EQ(g, w) << "row " << r << ", " << qPrintable(name);
            EXPECT_EQ(g.isNull(), w.isNull()) << "row " << r << ", " << qPrintable(name);
            if (expected.GetItem(i)->GetFieldType() == TFieldType::ftInteger || name == QLatin1String("IDX"))
                EXPECT_EQ(held.GetFieldAsInteger(r, i), table.GetFieldAsInteger(r, i)) << "row " << r << ", " << qPrintable(name);
        }
    }
    EXPECT_EQ(held.FieldIndexByName(QStringLiteral("BuildingIDX")), table.FieldIndexByName(QStringLiteral("BuildingIDX")));
}

TEST_F(ParadoxInterfaceTest, HeldRowsGiveEachAttributeWhatTheResultTablesVariantsGive)
{
    storeRowsOfEveryForm();
    for (int r = 0; r < 2; ++r) // the same texts twice over: later rows share the earlier strings
        insertRoom(*mapper, QStringLiteral("Zürich ✓"), 7, 1.5);
    // Five stored rows and the two added above.
    expectHeldRowsAsTheResultTable(db.get(), mapper.get(), 7);
}

// A row is read run by run of neighbouring columns read alike: runs of several integers, a flag
// between integers, floats, texts and dates side by side read as the columns one by one do.
TEST_F(ParadoxInterfaceTest, HeldRowsOfNeighbouringColumnsOfAKindGiveWhatTheResultTableGives)
{
    TSqliteConnection &connection = storeRowsOfEveryForm({{QStringLiteral("Rank"), TFieldType::ftInteger},
                                                          {QStringLiteral("Shown"), TFieldType::ftBoolean},
                                                          {QStringLiteral("Level"), TFieldType::ftInteger},
                                                          {QStringLiteral("Weight"), TFieldType::ftFloat},
                                                          {QStringLiteral("Ratio"), TFieldType::ftFloat},
                                                          {QStringLiteral("Label"), TFieldType::ftString},
                                                          {QStringLiteral("Remark"), TFieldType::ftMemo},
                                                          {QStringLiteral("Seen"), TFieldType::ftDateTime},
                                                          {QStringLiteral("Until"), TFieldType::ftDateTime}});
    // In the fresh table the keys are 1 to 5, and the condition leaves out 1 and 4: those rows
    // keep NULL in the nine extra columns, while row 2 gets Rank 6, Shown 0, Level -2, Weight 0.5
    // and Until 45002. So a run is read both filled and empty.
    connection.Execute(QStringLiteral("UPDATE \"Rooms\" SET \"Rank\" = \"IDX\" * 3, \"Shown\" = \"IDX\" % 2, "
                                      "\"Level\" = -\"IDX\", \"Weight\" = \"IDX\" / 4.0, \"Ratio\" = 0.5, "
                                      "\"Label\" = 'L' || \"IDX\", \"Remark\" = 'same', \"Seen\" = 45000.5, "
                                      "\"Until\" = \"IDX\" + 45000 WHERE \"IDX\" % 3 <> 1"));
    expectHeldRowsAsTheResultTable(db.get(), mapper.get(), 5);
}

// A held row answered for as moving whole leaves the attributes as clearing them and then moving
// it does, whatever they held before (another row, other values); a row with a value an attribute
// refuses, or any row once the declaration changed, is not answered for.
TEST_F(ParadoxInterfaceTest, AHeldRowMovedWholeLeavesTheAttributesAsAClearedMoveDoes)
{
    storeRowsOfEveryForm();
    TSqliteRowSet held;
    db->SelectRowsWhere(mapper.get(), QString(), QStringLiteral("\"BuildingIDX\" = 7 ORDER BY \"IDX\""), held);
    ASSERT_EQ(held.RowCount(), 5);
    TAttributeList &attributes = mapper->Attributes();
    // Each attribute's value, whether it is null and whether it changed.
    const auto state = [&] {
        QStringList s;
        for (int i = 0; i < attributes.GetCount(); ++i) {
            const TCustomAttribute *a = attributes.GetItem(i);
            s << a->Name() + QLatin1Char('=') + a->GetValue().toString() + QLatin1String(a->IsNull() ? " null" : "")
                    + QLatin1String(a->GetValueChange() ? " changed" : "");
        }
        return s;
    };
    // The attributes as row Before left them, or holding values of no row (-1) or cleared (-2).
    const auto leave = [&](int Before) {
        attributes.ClearValues();
        if (Before >= 0)
            held.MoveRow(Before, attributes, *db);
        else if (Before == -1)
            for (int i = 0; i < attributes.GetCount(); ++i)
                attributes.GetItem(i)->SetAsInteger(1);
    };
    int refused = 0;
    for (int r = 0; r < held.RowCount(); ++r) {
        // What MovesWhole promises is that ClearValues can be left out before MoveRow: the move
        // then overwrites whatever each attribute held.
        const bool whole = held.MovesWhole(r, attributes);
        refused += whole ? 0 : 1;
        // Seven starting states for each row: cleared, filled with 1, and left by each of the five
        // rows.
        for (int before = -2; before < held.RowCount(); ++before) {
            SCOPED_TRACE(QStringLiteral("row %1 after %2").arg(r).arg(before).toStdString());
            leave(before);
            // The reference comes first: cleared, then moved. After that the same start is set up
            // again and moved without clearing.
            attributes.ClearValues();
            held.MoveRow(r, attributes, *db);
            const QStringList cleared = state();
            leave(before);
            held.MoveRow(r, attributes, *db);
            // For the refused row only the start with 1 in each attribute is sure to differ: Count
            // keeps the 1, where clearing had emptied it. From a cleared start, for one, both ways
            // end alike.
            if (whole)
                EXPECT_EQ(state(), cleared);
            else if (before == -1)
                EXPECT_NE(state(), cleared) << "the refused value keeps what was there";
        }
    }
    EXPECT_EQ(refused, 1); // the count beyond the int range

    // Another mapper's list of the same columns shares the set: answered for alike while each
    // attribute is of the kind its column's move was chosen for, else not at all.
    const auto copyOf = [&](const char *OtherKindFor) {
        auto copy = std::make_unique<TAttributeList>();
        for (int i = 0; i < attributes.GetCount(); ++i) {
            const TCustomAttribute *a = attributes.GetItem(i);
            // Turns one named column into an integer and leaves the others as they are declared.
            const bool other = a->Name() == QLatin1String(OtherKindFor);
            copy->AddAttribute(a->Name(), other ? TFieldType::ftInteger : a->GetFieldType(), a->GetSize());
        }
        return copy;
    };
    for (int r = 0; r < held.RowCount(); ++r) {
        EXPECT_EQ(held.MovesWhole(r, *copyOf("")), held.MovesWhole(r, attributes)) << "row " << r;
        EXPECT_FALSE(held.MovesWhole(r, *copyOf("Name"))) << "row " << r; // a text into an integer
    }
    // An attribute for which the set holds no column is enough to withdraw the answer for all five
    // rows.
    attributes.AddAttribute(QStringLiteral("Extra"), TFieldType::ftInteger);
    for (int r = 0; r < held.RowCount(); ++r)
        EXPECT_FALSE(held.MovesWhole(r, attributes)) << "row " << r;
}

TEST_F(ParadoxInterfaceTest, ReadOnlyDatabaseRaisesWriteProtectionAndLogsTheRecord)
{
    open();
    mapper = std::make_unique<TSampleMapper>(list.get());
    // The table has to exist before the file is write-protected, since it could not be made
    // afterwards.
    insertRoom(*mapper, QStringLiteral("A"), 1, 1.0);
    mapper->SetDataSet(nullptr);
    mapper->SetVerified(false);
    const QString file = QDir(dataPath).filePath(TSqliteConnection::TablesFileName());
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    // File rights are checked when a file is opened, and db has it open already; a second
    // interface opens it afresh and meets the protection.
    auto ro = std::make_unique<TParadoxInterface>();
    ro->SetTodayProvider([] { return kDay2024; });
    TProxyList roList(ro.get(), false);
    TSampleMapper roMapper(&roList);
    ro->SetUserPath(userPath);
    ro->SetDataPath(dataPath);
    roMapper.Attributes().ClearValues();
    roMapper.Set(QStringLiteral("Name"), QStringLiteral("B"));
    try {
        ro->InsertObject(&roMapper);
        FAIL() << "the write succeeded";
    } catch (const EDBError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Data is write protected and cannot be modified"));
    }
    const QStringList log = fileLines(ro->ErrorLog().FileName());
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log[0], ro->ErrorLog().FileName());
    // The record is the last entry but one. Its own line breaks are LF CR, which the expected text
    // repeats in that order.
    const QString record = log[log.size() - 2];
    EXPECT_TRUE(record.contains(QStringLiteral("  Error nr    : DB 5\n\r  Message     : Error updating ")));
    EXPECT_TRUE(record.contains(QStringLiteral("Cannot modify a read-only dataset")));
    EXPECT_TRUE(record.contains(QStringLiteral("  DataDB path : ") + QDir::cleanPath(dataPath)));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(ParadoxInterfaceTest, FailedStructureChangeRaisesNamingTableAndMapper)
{
    open();
    mapper = std::make_unique<TSampleMapper>(list.get());
    // An index over an attribute that belongs to another list and has no column in Rooms, so
    // SQLite refuses to create it.
    TIndexItem *bad = mapper->Attributes().IndexList().Add();
    bad->Name = QStringLiteral("idxBroken");
    TAttributeList foreign;
    foreign.AddAttribute(QStringLiteral("NoSuchColumn"), TFieldType::ftInteger);
    bad->Attributes().Add(foreign.GetItem(0));
    try {
        db->VerifyTable(mapper.get(), nullptr);
        FAIL() << "verified";
    } catch (const EDBError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral(" on Rooms in "))) << e.Message().toStdString();
    }
    EXPECT_FALSE(mapper->GetVerified());
    // foreign ends with this body and the mapper only in TearDown, so the index must not keep
    // pointing at its attribute.
    bad->Attributes().Remove(foreign.GetItem(0));
}

TEST_F(ParadoxInterfaceTest, VersionChecksFollowTheDay)
{
    const QString dataIni = DBInfoFileName(dataPath, false);
    // Stamped before open(), so the log-on already meets the old version; the day makes it
    // acceptable.
    TDBIniFile(dataIni).SetDatabaseVersion(QStringLiteral("4.1.0.0"));
    today = kDay2022;
    open();
    EXPECT_TRUE(db->CheckVersion(QStringLiteral("4.1.0.0"), TDatabaseType::dtData)); // accepted before 2023-12-31
    EXPECT_EQ(TDBIniFile(dataIni).GetDatabaseVersion(), QStringLiteral("4.1.0.0"));

    today = kDay2024;
    EXPECT_TRUE(db->CheckVersion(QStringLiteral("4.1.0.0"), TDatabaseType::dtData));
    EXPECT_EQ(TDBIniFile(dataIni).GetDatabaseVersion(), QStringLiteral("5.2.0.0")); // restamped

    try {
        db->CheckVersion(QStringLiteral("5.3.0.0"), TDatabaseType::dtData);
        FAIL() << "accepted";
    } catch (const EVersionToHigh &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The database version is to high. Update the program."));
    }
    EXPECT_THROW(db->CheckVersion(QStringLiteral("5.1.0.0"), TDatabaseType::dtData), EVersionToLow);
    // Parts are compared from the left: in 5.1.1.1000 the second part, 1 below 2, decides whatever
    // follows. 5.2.0.1000 is equal up to the last part, and 1000 above 0 makes it too high.
    EXPECT_THROW(db->CheckVersion(QStringLiteral("5.1.1.1000"), TDatabaseType::dtData), EVersionToLow);
    EXPECT_THROW(db->CheckVersion(QStringLiteral("5.2.0.1000"), TDatabaseType::dtData), EVersionToHigh);
    EXPECT_TRUE(db->CheckVersion(QStringLiteral("5.2"), TDatabaseType::dtData)); // the short form of 5.2.0.0
    EXPECT_THROW(db->CheckVersion(QString(), TDatabaseType::dtData), Exception);
}

TEST_F(ParadoxInterfaceTest, RepairStampsOnlyAfterYesAndACompleteBackup)
{
    open();
    const QString dataIni = DBInfoFileName(dataPath, false);
    TDBIniFile(dataIni).SetDatabaseVersion(QStringLiteral("5.1.0.0"));
    QString backup;
    // The question is given the backup folder's path; it is kept here to check that a no leaves no
    // folder behind.
    db->UpdateDatabaseQuestion = [&](const QString &, const QString &b) { backup = b; return false; };
    db->RepairDB(TDatabaseType::dtData);
    EXPECT_EQ(TDBIniFile(dataIni).GetDatabaseVersion(), QStringLiteral("5.1.0.0")); // declined: no stamp
    EXPECT_FALSE(QFileInfo::exists(backup));

    // A file that cannot be read makes the backup incomplete: no stamp either.
    QFile locked(QDir(dataPath).filePath(QStringLiteral("Locked.dat")));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.close();
    QFile::setPermissions(locked.fileName(), QFileDevice::Permissions());
    db->UpdateDatabaseQuestion = [&](const QString &, const QString &b) { backup = b; return true; };
    // A user such as root can read the file despite its missing rights; the backup would be
    // complete then, so this part is left out.
    const bool unreadable = !QFile(locked.fileName()).open(QIODevice::ReadOnly);
    if (unreadable) {
        db->RepairDB(TDatabaseType::dtData);
        EXPECT_EQ(TDBIniFile(dataIni).GetDatabaseVersion(), QStringLiteral("5.1.0.0"));
    }
    // Has to go, or the next backup would be incomplete too and the stamp would not come.
    QFile::remove(locked.fileName());

    // A lock file lying in the data folder must neither be copied into the backup nor make it
    // count as incomplete. The question set above still answers yes.
    QFile lck(QDir(dataPath).filePath(QStringLiteral("PDOXUSRS.LCK")));
    ASSERT_TRUE(lck.open(QIODevice::WriteOnly));
    lck.close();
    db->RepairDB(TDatabaseType::dtData);
    EXPECT_EQ(TDBIniFile(dataIni).GetDatabaseVersion(), QStringLiteral("5.2.0.0"));
    EXPECT_TRUE(QFileInfo::exists(QDir(backup).filePath(TSqliteConnection::TablesFileName())));
    EXPECT_TRUE(QFileInfo::exists(QDir(backup).filePath(QStringLiteral("KVDB.ini"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(backup).filePath(QStringLiteral("PDOXUSRS.LCK"))));
    EXPECT_TRUE(QFileInfo::exists(lck.fileName())); // lock files are never deleted
}

TEST_F(ParadoxInterfaceTest, LogOnIsRefusedWhenMoreUsersHoldTheDatabaseThanAllowed)
{
    open();
    // The session's own presence counts as one user.
    EXPECT_EQ(db->GetUserCount(), 1);
    TParadoxInterface second;
    second.SetTodayProvider([] { return kDay2024; });
    // One user is allowed and db is already there, so the second log-on has to be refused.
    second.SetMaxUsers(1);
    second.SetUserPath(userPath);
    try {
        second.SetDataPath(dataPath);
        FAIL() << "logged on";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error logging on to the database, with message The database is in use by 1 users")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(db->GetUserCount(), 1); // the refused session left no presence behind
    // The same object is used again: a refused log-on must leave it fit to try once more.
    second.SetMaxUsers(2);
    second.LogOn(dataPath);
    EXPECT_EQ(db->GetUserCount(), 2);
    second.LogOff();
    EXPECT_EQ(db->GetUserCount(), 1);
}

namespace {

// What the change manager was told, kept outside it because the factory gives the manager away to
// db. interval starts at -1, so that 0 can only come from a call to SetInterval.
struct TChangeLog {
    int logIns = 0;
    std::vector<std::pair<int, TUpdateType>> changes;
    int interval = -1;
};

class TRecordingChanges : public IChangeManager {
public:
    explicit TRecordingChanges(TChangeLog &log) : m_log(log) {}
    void LogIn(int, int, const QString &) override { ++m_log.logIns; }
    // Must not touch the log: db, and the manager with it, goes only in TearDown, when the test's
    // local log no longer exists.
    void LogOut() override {}
    void Notify(int oid, const QString &, TUpdateType type) override { m_log.changes.push_back({oid, type}); }
    void SetInterval(int interval) override { m_log.interval = interval; }
    bool GetPaused() const override { return false; }

private:
    TChangeLog &m_log;
};

} // namespace

TEST_F(ParadoxInterfaceTest, WritesAreAnnouncedOnlyWhileSeveralUsersAreAllowed)
{
    TChangeLog log;
    // Set before open(), because the log-on is what makes the manager log in.
    db->ChangeManagerFactory = [&](const TOnRemoteChange &) { return std::make_unique<TRecordingChanges>(log); };
    db->SetMaxUsers(5);
    open();
    EXPECT_EQ(log.logIns, 1);
    mapper = std::make_unique<TSampleMapper>(list.get());
    insertRoom(*mapper, QStringLiteral("A"), 1, 1.0);
    const int oid = mapper->Get(QStringLiteral("IDX")).toInt();
    // IDX still holds the key from the insert, so the update and the delete meet the same row.
    mapper->Set(QStringLiteral("Name"), QStringLiteral("A2"));
    EXPECT_TRUE(db->UpdateObject(mapper.get()));
    EXPECT_TRUE(db->DeleteObject(mapper.get(), false)); // without Notify: not announced
    ASSERT_EQ(log.changes.size(), 2u);
    EXPECT_EQ(log.changes[0], std::make_pair(oid, TUpdateType::utInsert));
    EXPECT_EQ(log.changes[1], std::make_pair(oid, TUpdateType::utUpdate));

    db->SetMaxUsers(1);
    EXPECT_EQ(log.interval, 0); // synchronisation is off
    // This insert goes through without being announced: the count stays at 2.
    insertRoom(*mapper, QStringLiteral("B"), 1, 1.0);
    EXPECT_EQ(log.changes.size(), 2u);
}
