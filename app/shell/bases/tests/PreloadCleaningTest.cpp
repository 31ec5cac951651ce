// The preload's cleaning passes on in-memory mappers: which rows go, batched delete statements in
// one pass, nothing deleted while others work, and the drawing-state repair.
#include "app/shell/bases/PreloadCleaning.h"
#include "app/shell/bases/ProblemDomain.h"

#include "domain/levels/Adresses.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "platform/ui/Ports.h"
#include "domain/timestandards/tests/TimeStandardFixture.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace kv::test {
namespace {

// Gives in-memory mapper proxies a fixture table, runs a cleaning pass and compares the IDs
// returned, the rows left in the table and the SQL the proxy recorded. The lookup knows one set,
// with SetID 1, and that set holds one method, M1, so rows naming another set count as orphans.
// DrawingStateRepair builds on this with user and level mappers and goes through TProblemDomain,
// where the number of users online decides whether an update is sent.
class PreloadCleaning : public TimeStandardTest {
protected:
    PreloadCleaning()
    {
        set = make<TWallObjectSet>();
        set->SetUserID(QStringLiteral("SET"));
        auto *method = set->GetMethodList()->Add();
        method->SetUserID(QStringLiteral("M1"));
        // Finds the column by name because SetID sits at different positions in the tables below.
        // Reading it as an integer lets 1, "1" and a long 1 all reach the set; a null result marks
        // the row's set as gone.
        setOf = [this](const TDataBaseTable &Table, int Row) -> TObjectBaseSet * {
            return Table.GetFieldAsInteger(Row, Table.FieldIndexByName(QStringLiteral("SetID"))) == 1 ? set : nullptr;
        };
    }
    ~PreloadCleaning() override { TCollectorFactory::FreeCollector(); }
    // Lets the expectations name which rows go without depending on the order in which the cleaner
    // reports them.
    static std::vector<std::int32_t> sorted(std::vector<std::int32_t> V)
    {
        std::sort(V.begin(), V.end());
        return V;
    }

    // Declared ahead of the guards, whose initialisers need its path.
    QTemporaryDir dir;
    TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machine{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    TObjectBaseSet *set = nullptr;
    TSetOfRow setOf;
};

TEST_F(PreloadCleaning, ObjectMethodsKeepTheRowWithTimesTheBaseMethodAndDropTheRest)
{
    const QStringList columns{"IDX", "SetID", "ObjectID", "MethodID", "Time1", "Time2", "Time3", "Time4", "Time5"};
    TDataBaseTable rows = MakeTable(columns, {
        {1, 1, "O1", "M1", 0, 0, 0, 0, 0},  // no times: goes for the next one, which has
        {2, 1, "o1", "m1", 5, 0, 0, 0, 0},
        {3, 1, "O2", "_STD", 0, 0, 0, 0, 0}, // the base method is in no list, and stays
        {4, 1, "O3", "MX", 0, 0, 0, 0, 0},   // no such method in the set
        {5, 2, "O4", "M1", 0, 0, 0, 0, 0},   // no such set
        {6, 1, "", "M1", 0, 0, 0, 0, 0},     // no object
        {7, 1, "O5", "M1", 0, 3, 0, 0, 0},   // has times: stays, the later one without goes
        {8, 1, "O5", "M1", 0, 0, 0, 0, 0},
        {9, 1, "O5", "M1", 0, 0, 0, 0, 0},   // a second pass takes this one too
    });
    TMemoryProxy &mapper = proxy(TObjectMethod::StaticClassInfo());
    mapper.SetFixtureTable(std::move(rows));
    TDataBaseTable table;
    // The false argument means others may be working: the unwanted rows are still reported and
    // dropped from the table handed back, but no delete statement reaches the mapper.
    const std::vector<std::int32_t> gone = TPreloadCleaner::Clean(
        mapper, QStringLiteral("ObjectMethods"), QStringLiteral("SetID >= 0\r\nOrder by SetID, ObjectID, MethodID, IDX"),
        TCleanKind::ckObjectMethods, setOf, false, table);
    // Rows 7, 8 and 9 share the key O5/M1. Row 7 has Time2 = 3 and stays although it comes first,
    // so having times outweighs position; 8 and 9 have none and go.
    EXPECT_EQ(sorted(gone), (std::vector<std::int32_t>{1, 4, 5, 6, 8, 9}));
    std::vector<std::int32_t> kept;
    for (int row = 0; row < table.RowCount(); ++row)
        kept.push_back(table.GetFieldAsInteger(row, table.FieldIndexByName(QStringLiteral("IDX"))));
    EXPECT_EQ(sorted(kept), (std::vector<std::int32_t>{2, 3, 7}));
    EXPECT_EQ(mapper.CallCount(QStringLiteral("DirectSQLStatement")), 0); // others may be working
}

// Keys compare by their trimmed text without case, whatever kind of value a cell holds: an
// integer and its text are one key, blank and null cells are missing.
TEST_F(PreloadCleaning, CellsOfEveryKindCompareByTheirTrimmedText)
{
    // A null that still carries the type int, unlike the untyped QVariant() in row 8, so both
    // forms of null are covered.
    const QVariant typedNull{QMetaType::fromType<int>()};
    const TDataBaseTable rows = MakeTable({"IDX", "SetID", "ObjectID", "MethodID", "FreqProfileID"},
                                          {
                                              {1, 1, " o1", "M1", "F1"}, // goes: the next is the same by text
                                              {2, "1", "O1 ", "m1", "f1"},
                                              {3, qlonglong(1), "O1", "M1", "F2"}, // goes: a long and an int
                                              {4, 1, "O1", "M1", "F2"},
                                              {5, 1, 7, "M1", "F2"}, // goes: an integer and its text
                                              {6, 1, "7", "M1", "F2"},
                                              {7, 1, "  ", "M1", "F3"},        // goes: blank
                                              {8, 1, QVariant(), "M1", "F3"},  // goes: null
                                              {9, 1, "O9", "M1", typedNull},  // goes: a null integer has no text
                                              {10, 1, "O9", "M1", 1},
                                              {11, 2, "O9", "M1", 0}, // goes: no set
                                              {12, 1, QString::fromUtf8("straße"), "M1", "F4"}, // goes: one upper case
                                              {13, 1, "STRASSE", "M1", "F4"},
                                              {14, 1, "O1", "M1", "F5"},
                                              {15, 1, "O10", "M1", "F5"},
                                          });
    // The result holds zero-based row positions, not IDX values: position 0 is IDX 1 and position
    // 11 is IDX 12. In each equal pair the earlier row goes. O1 and O10 with F5 both stay, since a
    // shared beginning does not make keys equal.
    EXPECT_EQ(TPreloadCleaner::RowsToDelete(rows, TCleanKind::ckObjectFreqs, setOf),
              (std::vector<int>{0, 2, 4, 6, 7, 8, 10, 11}));
}

TEST_F(PreloadCleaning, ManyDuplicatesAreDeletedInSeveralStatementsOfOnePass)
{
    std::vector<std::vector<QVariant>> rows;
    // 400 rows with one and the same key, IDX 1000 to 1399. The last one survives, so 399 of them
    // go.
    for (int idx = 1000; idx < 1400; ++idx)
        rows.push_back({idx, 3, 1, "M1"});
    rows.push_back({5, 3, 99, "M1"}); // its set has gone
    TMemoryProxy &mapper = proxy(TMethod::StaticClassInfo());
    mapper.SetFixtureTable(MakeTable({"IDX", "ObjectType", "SetID", "ID"}, rows));
    // The database: after the deletes only the last duplicate is left.
    mapper.SetOnCall([&](const TProxyCall &Call) {
        if (Call.Op == QLatin1String("DirectSQLStatement") && Call.Where.endsWith(QStringLiteral(",5)")))
            mapper.SetFixtureTable(MakeTable({"IDX", "ObjectType", "SetID", "ID"}, {{1399, 3, 1, "M1"}}));
    });
    TDataBaseTable table;
    const std::vector<std::int32_t> gone =
        TPreloadCleaner::Clean(mapper, QStringLiteral("Methods"), QStringLiteral("SetID >= 0\r\nOrder by ObjectType, SetID, ID"),
                               TCleanKind::ckMethods, setOf, true, table);
    // 399 duplicates plus the orphan with IDX 5.
    EXPECT_EQ(gone.size(), 400u);
    QStringList statements;
    for (const TProxyCall &call : mapper.Calls())
        if (call.Op == QLatin1String("DirectSQLStatement"))
            statements << call.Where;
    // An ID with its comma takes five characters, so 400 of them need nearly 2000; under the limit
    // of 1100 checked below they cannot fit into one statement.
    ASSERT_EQ(statements.size(), 2);
    for (const QString &statement : statements) {
        EXPECT_TRUE(statement.startsWith(QStringLiteral("Delete from \"Methods\"\r\nWhere IDX in ("))) << statement.left(40).toStdString();
        EXPECT_LT(statement.size(), 1100);
    }
    EXPECT_TRUE(statements[0].contains(QStringLiteral("(1000,1001,")));
    EXPECT_TRUE(statements[1].endsWith(QStringLiteral(",1398,5)")));
    EXPECT_EQ(table.RowCount(), 1);
    // One select before the deletes and one after. Had each batch been followed by its own reload,
    // the count would be higher.
    EXPECT_EQ(mapper.CallCount(QStringLiteral("SelectAllWhere")), 2);
}

TEST_F(PreloadCleaning, ADatabaseThatKeepsItsRowsIsNotAskedForEver)
{
    TMemoryProxy &mapper = proxy(TWallFreq::StaticClassInfo());
    // This table is never replaced, so a reload after the delete returns the same three rows: two
    // equal keys, F and f, and one without an ID.
    mapper.SetFixtureTable(MakeTable({"IDX", "SetID", "ID"}, {{1, 1, "F"}, {2, 1, "f"}, {3, 1, ""}}));
    TDataBaseTable table;
    TPreloadCleaner::Clean(mapper, QStringLiteral("ObjectFreqProfiles"), QStringLiteral("SetID >= 0\r\nOrder by SetID, ID"),
                           TCleanKind::ckFreqProfiles, setOf, true, table);
    // A single statement shows that rows which come back after a delete are not deleted again;
    // repeating until the table is clean would never end here.
    EXPECT_EQ(mapper.CallCount(QStringLiteral("DirectSQLStatement")), 1);
    ASSERT_EQ(table.RowCount(), 1);
    // Row 2 is the later of the two equal keys. The caller gets a cleaned table even though the
    // mapper still returns all three rows.
    EXPECT_EQ(table.GetFieldAsInteger(0, 0), 2);
}

class DrawingStateRepair : public PreloadCleaning {
protected:
    DrawingStateRepair()
    {
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        mappers.AddProxy(TLevel::StaticClassInfo());
        RegisterUserList();
        // Set without a condition, these three levels are the ones the repair gets to mark.
        proxy(TLevel::StaticClassInfo()).SetFixtureTable(MakeTable({"IDX"}, {{1}, {7}, {12}}));
    }
    void online(int Users)
    {
        std::vector<std::vector<QVariant>> rows;
        for (int i = 1; i <= Users; ++i)
            rows.push_back({i});
        // Stored under the where-text for online users, so it answers that query; online(2) gives
        // rows 1 and 2, and a later call replaces the answer.
        proxy(TUser::StaticClassInfo()).SetFixtureTable(TUserList::OnlineCondition(), MakeTable({"IDX"}, rows));
    }
    // Reads the whole record of calls to the level mapper, which is not cleared between steps of a
    // test.
    QStringList statements()
    {
        QStringList list;
        for (const TProxyCall &call : proxy(TLevel::StaticClassInfo()).Calls())
            if (call.Op == QLatin1String("DirectSQLStatement"))
                list << call.Where;
        return list;
    }
};

TEST_F(DrawingStateRepair, OnlyTheOnlyUserOnlineMarksTheLevelsWithoutDrawing)
{
    TProblemDomain pd;
    online(2);
    EXPECT_EQ(pd.RepairDrawingStates(), 0);
    EXPECT_TRUE(statements().isEmpty());
    online(1);
    EXPECT_EQ(pd.RepairDrawingStates(), 3);
    // The list also covers the earlier attempt with two users, so exactly one entry proves that
    // the first attempt sent nothing.
    EXPECT_EQ(statements(),
              QStringList{QStringLiteral("Update \"Levels\"\r\nSet DrawingDataExist = 1\r\nWhere \"Levels\".IDX in (1,7,12)")});
}

TEST_F(DrawingStateRepair, APreloadWithOneUserOnlineRepairsAndFillsTheScratchTables)
{
    mappers.AddProxy(TAdress::StaticClassInfo());
    mappers.AddProxy(ObjectWorkTypes::TCostInfo::StaticClassInfo());
    proxy(TAdress::StaticClassInfo()).SetFixtureTable(MakeTable({"IDX", "OwnerIDX"}, {{4, 1}, {5, 1}}));
    online(1);
    TRecordingStatusSink status;
    // The sink is a local object, so it is taken out again right after the preload; otherwise the
    // port would keep a pointer to a dead object.
    SetStatusSink(&status);
    TProblemDomain pd;
    pd.PreloadTables();
    SetStatusSink(nullptr);
    // The steps whose lists or mappers are here succeed and are numbered without gaps; the others
    // show their boxes.
    QStringList texts;
    for (int i = 0; i < status.Posts.size(); ++i) {
        // The number comes from the count of successful posts, not from the step's place among the
        // 46: the third success reads [3/46] even if steps before it failed.
        const QString prefix = QStringLiteral("Preloading tables ... [%1/46] ").arg(i + 1);
        ASSERT_TRUE(status.Posts[i].Text.startsWith(prefix)) << status.Posts[i].Text.toStdString();
        texts << status.Posts[i].Text.mid(prefix.size());
    }
    for (const char *text : {"ObjectSetMethods - OK", "ObjectSetFrqProfiles - OK", "Addresses - OK", "LevelPrevious - OK",
                             "CostInfo - OK"})
        EXPECT_TRUE(texts.contains(QLatin1String(text))) << text;
    EXPECT_EQ(texts.back(), QStringLiteral("CostInfo - OK"));
    // The two address rows set above arrive in the scratch table.
    EXPECT_EQ(TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctAddresses).RowCount(), 2);
    // The one statement on the level mapper is the drawing-state update, which one user online
    // permits.
    EXPECT_EQ(statements().size(), 1);
}

} // namespace
} // namespace kv::test
