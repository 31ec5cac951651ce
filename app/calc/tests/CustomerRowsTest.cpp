// Reading a stored customer's tree in bulk: what the mappers load from the scope's rows is what
// their own selects load, the lists of parts let go are selected as before, and a customer
// recalculation reads the tree in a number of selects that does not grow with the rooms.

#include "app/calc/UCalcRoom.h"
#include "app/calc/tests/RoomCustomer.h"
#include "persistence/mappers/CustomerRows.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <vector>

namespace kv::test {
namespace {

using T = TPlanType;

// Counts the selects of table rows on a connection while alive (not the stores' checks of their
// tables' structure).
class TSelectCounter {
public:
    explicit TSelectCounter(TSqliteConnection &Connection) : m_db(Connection.Handle())
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &TSelectCounter::trace, this);
    }
    ~TSelectCounter() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    TSelectCounter(const TSelectCounter &) = delete;
    TSelectCounter &operator=(const TSelectCounter &) = delete;
    int Selects = 0;

private:
    static int trace(unsigned, void *Self, void *Statement, void *)
    {
        const QByteArray sql = QByteArray(sqlite3_sql(static_cast<sqlite3_stmt *>(Statement))).trimmed();
        if (sql.startsWith("SELECT") && !sql.contains("sqlite_master") && !sql.contains("pragma_"))
            ++static_cast<TSelectCounter *>(Self)->Selects;
        return 0;
    }
    sqlite3 *m_db;
};

// A stored customer of Buildings buildings whose lines have sub-lines (every other line of a
// room), recalculated once so that its sums, totals and week plannings are stored too; on SQLite
// unless a flavour is named.
struct TStoredCustomer {
    explicit TStoredCustomer(int Buildings, int LinesPerRoom = TRoomCustomerShape().LinesPerRoom,
                             TStoreFlavour Flavour = TStoreFlavour::sqlite)
        : store(MakeMapperStore(Flavour)), db(*store)
    {
        TRoomCustomer builder(db);
        TRoomCustomerShape shape;
        shape.Buildings = Buildings;
        shape.LinesPerRoom = LinesPerRoom;
        CustomerOID = builder.Build(shape);
        db.Reload();
        addSubLines();
        logOn();
        Recalculate();
    }
    void logOn()
    {
        if (db.Sqlite())
            db.Reload();
        else
            db.ReloadAsOpened(); // the server type's tree loads read the level parents
        Customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(CustomerOID));
    }
    void Recalculate()
    {
        calc::TCalcRoom model(Customer);
        model.RecalculateCustomer(TPlanTypes{T::ptPlanType0, T::ptPlanType1}, {});
        db.List->Update(nullptr);
    }
    // Every other line of every room gets a sub-line.
    void addSubLines()
    {
        logOn();
        const std::function<void(TLevel &)> walk = [&](TLevel &Level) {
            TLevelList *children = Level.GetLevelList();
            for (int i = 0; i < children->GetCount(); ++i)
                walk(*children->GetItems(i));
            for (int t = 1; t <= 7; ++t) {
                TRelationList *lines = Level.ObjectRelationList(TObjectType(t));
                for (int i = 0, n = lines ? lines->GetCount() : 0; i < n; i += 2) {
                    auto *line = static_cast<TBaseRelation *>(lines->GetItem(i));
                    TRelationList *subs = line->GetRelationList();
                    if (!subs)
                        continue;
                    auto *sub = static_cast<TBaseRelation *>(subs->Add());
                    sub->SetItemType(TItemType::itObject);
                    sub->SetUserID(line->GetUserID());
                    sub->SetAmount(i + 0.5);
                }
            }
        };
        walk(*Customer);
        db.List->Update(nullptr);
    }

    std::unique_ptr<TMapperStore> store;
    TMapperStore &db;
    std::int32_t CustomerOID = 0;
    TCustomer *Customer = nullptr;
};

QString sumsText(TTimeCostPTList &List)
{
    QString text;
    for (int i = 0, n = List.GetCount(); i < n; ++i) {
        TTimeCostPT *sum = List.GetItems(i);
        text += QStringLiteral(" %1:%2/%3/%4/%5@%6").arg(sum->GetOID()).arg(Ord(sum->GetObjectType())).arg(Ord(sum->GetWorkType()))
                    .arg(Ord(sum->GetPeriodType())).arg(Ord(sum->GetPlanType())).arg(sum->GetTime());
        if (auto *levelSum = dynamic_cast<TLevelSum *>(sum)) {
            TWeekPlanningList *plannings = levelSum->GetWeekPlanningList();
            for (int k = 0, m = plannings->GetCount(); k < m; ++k) {
                auto *planning = static_cast<TWeekPlanning *>(plannings->GetItem(k));
                text += QStringLiteral(" w%1:%2").arg(planning->GetOID()).arg(planning->GetTime());
            }
        }
    }
    return text;
}

QString linesText(TRelationList *Lines, int Depth)
{
    QString text;
    for (int i = 0, n = Lines ? Lines->GetCount() : 0; i < n; ++i) {
        auto *line = static_cast<TBaseRelation *>(Lines->GetItem(i));
        text += QStringLiteral(" [%1%2 %3 %4 %5 %6 %7").arg(QLatin1String(Depth == 0 ? "" : "sub ")).arg(line->GetOID()).arg(line->ClassName(), line->GetUserID())
                    .arg(line->GetAmount()).arg(Ord(line->GetFreqPeriodType())).arg(line->GetMultiplyDivide());
        if (Depth == 0)
            text += linesText(line->GetRelationList(), 1);
        text += QLatin1Char(']');
    }
    return text;
}

// What the mappers loaded of the customer's tree, level by level: the levels, their departments,
// sums with week plannings and lines with sub-lines in walk order, their plans and totals when
// the walk comes back up (so that a part read early has been let go by then).
QString treeText(TCustomer &Customer)
{
    QString text;
    const std::function<void(TLevel &, int)> walk = [&](TLevel &Level, int Depth) {
        text += QStringLiteral("\n%1%2 %3 %4 %5 %6").arg(QString(Depth, QLatin1Char(' '))).arg(Level.GetOID())
                    .arg(Level.ClassName(), Level.GetUserID(), Level.GetText()).arg(Level.GetAreaTotalNetto());
        for (TDepartmentType d : {TDepartmentType::dtDepA, TDepartmentType::dtDepB, TDepartmentType::dtDepC})
            text += QStringLiteral(" d%1").arg(Level.Department(d) ? Level.Department(d)->GetOID() : 0);
        text += QStringLiteral("\n sums") + sumsText(*Level.GetSumList());
        for (int t = 1; t <= 7; ++t)
            text += QStringLiteral("\n lines%1").arg(t) + linesText(Level.ObjectRelationList(TObjectType(t)), 0);
        TLevelList *children = Level.GetLevelList();
        for (int i = 0; i < children->GetCount(); ++i)
            walk(*children->GetItems(i), Depth + 1);
        text += QStringLiteral("\n totals") + sumsText(*Level.GetSumTotalList());
        TPlanList *plans = Level.GetPlanList();
        text += QStringLiteral("\n plans");
        for (int i = 0, n = plans->GetCount(); i < n; ++i)
            text += QStringLiteral(" %1:%2").arg(plans->GetItem(i)->GetOID()).arg(Ord(static_cast<TPlan *>(plans->GetItem(i))->GetPlanType()));
    };
    walk(Customer, 0);
    return text;
}

class CustomerRowsOnEitherStore : public testing::TestWithParam<TStoreFlavour> {
protected:
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }
};

// Both stores read the scope's rows through the data interface, and load the same tree from them.
TEST_P(CustomerRowsOnEitherStore, TheScopesRowsLoadTheTreeAsTheSelectsDoInWholeAndInParts)
{
    TStoredCustomer stored(2, TRoomCustomerShape().LinesPerRoom, GetParam());
    stored.logOn();
    const QString selected = treeText(*stored.Customer);
    ASSERT_TRUE(selected.contains(QStringLiteral("[sub "))) << "the fixture has sub-lines";
    ASSERT_TRUE(selected.contains(QStringLiteral(" w"))) << "the fixture has week plannings";

    for (const std::size_t partLevels : {std::size_t(256), std::size_t(3), std::size_t(1)}) {
        stored.logOn();
        const TCustomerRows rows(stored.db.List.get(), stored.CustomerOID, partLevels);
        ASSERT_TRUE(rows.Active());
        EXPECT_EQ(treeText(*stored.Customer), selected) << "parts of " << partLevels << " levels";
        // Each owner's rows are handed out once: a second load selects.
        bool found = false;
        EXPECT_FALSE(TCustomerRows::InitList(stored.db.MapperOf(TPlan::StaticClassInfo()), stored.Customer->GetPlanList(), found));
        EXPECT_FALSE(TCustomerRows::InitLevel(stored.db.MapperOf(TLevel::StaticClassInfo()), *stored.Customer, found));
    }
}

INSTANTIATE_TEST_SUITE_P(Flavours, CustomerRowsOnEitherStore, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

TEST(CustomerRowsTest, ARecalculationReadsTheTreeInSelectsThatDoNotGrowWithTheRooms)
{
    int selects[2] = {};
    for (int buildings : {1, 2}) {
        TStoredCustomer stored(buildings);
        stored.logOn();
        TSelectCounter counter(stored.db.Sqlite()->Connection());
        stored.Recalculate();
        selects[buildings - 1] = counter.Selects;
    }
    // Twice the levels, lines and sums, read by the same selects.
    EXPECT_EQ(selects[1], selects[0]);
}

TEST(CustomerRowsTest, TheSubLinesOfALevelsLinesAreHandedOutOnceWithOrWithoutRows)
{
    TStoredCustomer stored(1, 8); // two lines of each kind a room: the first gets a sub-line
    stored.logOn();
    const TCustomerRows rows(stored.db.List.get(), stored.CustomerOID, 1);
    TLevel *room = stored.Customer;
    while (room->GetLevelList()->GetCount() > 0)
        room = room->GetLevelList()->GetItems(0);
    int withSubLines = 0, without = 0;
    for (int t = 1; t <= 7; ++t) {
        TRelationList *lines = room->ObjectRelationList(TObjectType(t));
        TProxyObject &mapper = stored.db.MapperOf(TRelationList::RelationClassOf(TObjectType(t)));
        for (int i = 0, n = lines ? lines->GetCount() : 0; i < n; ++i) {
            TRelationList *subs = static_cast<TBaseRelation *>(lines->GetItem(i))->GetRelationList();
            ASSERT_NE(subs, nullptr);
            (subs->GetCount() > 0 ? withSubLines : without) += 1;
            // The part is still held: a second load of the same lines selects.
            bool found = false;
            EXPECT_FALSE(TCustomerRows::InitList(mapper, subs, found)) << "type " << t << ", line " << i;
        }
    }
    EXPECT_GT(withSubLines, 0);
    EXPECT_GT(without, 0);
}

// The week plannings of a room's sums, sum by sum: " sum:planning@time …".
QString planningsText(TLevel &Room)
{
    QString text;
    TLevelSumList *sums = Room.GetSumList();
    for (int i = 0, n = sums->GetCount(); i < n; ++i) {
        auto *sum = dynamic_cast<TLevelSum *>(sums->GetItem(i));
        if (!sum)
            continue;
        text += QStringLiteral(" %1:").arg(sum->GetOID());
        TWeekPlanningList *plannings = sum->GetWeekPlanningList();
        for (int k = 0, m = plannings->GetCount(); k < m; ++k)
            text += QStringLiteral("%1@%2,").arg(plannings->GetItem(k)->GetOID()).arg(static_cast<TWeekPlanning *>(plannings->GetItem(k))->GetTime());
    }
    return text;
}

// The first floor's rooms in walk order.
std::vector<TLevel *> firstRooms(TCustomer &Customer)
{
    TLevel *floor = &Customer;
    while (floor->GetLevelList()->GetCount() > 0 && floor->GetLevelList()->GetItems(0)->GetLevelList()->GetCount() > 0)
        floor = floor->GetLevelList()->GetItems(0);
    std::vector<TLevel *> rooms;
    for (int i = 0; i < floor->GetLevelList()->GetCount(); ++i)
        rooms.push_back(floor->GetLevelList()->GetItems(i));
    return rooms;
}

TEST(CustomerRowsTest, ASumsPlanningsComeFromItsPartAndASumWithoutAnyIsLoadedEmptyWithoutReading)
{
    TStoredCustomer stored(1);
    stored.logOn();
    std::vector<TLevel *> rooms = firstRooms(*stored.Customer);
    ASSERT_GE(rooms.size(), std::size_t(3));
    const QString selected[2] = {planningsText(*rooms[2]), planningsText(*rooms[0])};

    stored.logOn();
    const TCustomerRows rows(stored.db.List.get(), stored.CustomerOID, 1);
    rooms = firstRooms(*stored.Customer);
    // The parts of one room each: the first room's is let go once the third's is read, and read
    // again when its sums are asked for.
    for (std::size_t r = 0; r < 3; ++r)
        rooms[r]->ObjectRelationList(TObjectType(1))->GetCount();
    TProxyObject &mapper = stored.db.MapperOf(TWeekPlanning::StaticClassInfo());
    int withPlannings = 0, without = 0;
    for (const std::size_t r : {std::size_t(2), std::size_t(0)}) {
        TLevelSumList *sums = rooms[r]->GetSumList();
        for (int i = 0, n = sums->GetCount(); i < n; ++i) {
            auto *sum = dynamic_cast<TLevelSum *>(sums->GetItem(i));
            if (!sum)
                continue;
            TWeekPlanningList *plannings = sum->GetWeekPlanningList();
            if (plannings->GetLoaded()) {
                TSelectCounter counter(stored.db.Sqlite()->Connection());
                EXPECT_EQ(plannings->GetCount(), 0) << "room " << r << ", sum " << sum->GetOID();
                EXPECT_EQ(counter.Selects, 0) << "room " << r << ", sum " << sum->GetOID();
                ++without;
            } else {
                EXPECT_GT(plannings->GetCount(), 0) << "room " << r << ", sum " << sum->GetOID();
                ++withPlannings;
            }
            // Handed out once: a second load, a reload of the list too, selects.
            bool found = false;
            EXPECT_FALSE(TCustomerRows::InitList(mapper, plannings, found));
            const int count = plannings->GetCount();
            TSelectCounter counter(stored.db.Sqlite()->Connection());
            plannings->Reload();
            EXPECT_EQ(plannings->GetCount(), count);
            EXPECT_GT(counter.Selects, 0);
        }
    }
    EXPECT_GT(withPlannings, 0);
    EXPECT_GT(without, 0);
    EXPECT_EQ(planningsText(*rooms[2]), selected[0]);
    EXPECT_EQ(planningsText(*rooms[0]), selected[1]);
}

TEST(CustomerRowsTest, OnlyOneScopeIsOpenAndItServesOnlyItsCustomer)
{
    TStoredCustomer stored(1);
    stored.logOn();
    const TCustomerRows rows(stored.db.List.get(), stored.CustomerOID);
    const TCustomerRows second(stored.db.List.get(), stored.CustomerOID);
    EXPECT_TRUE(rows.Active());
    EXPECT_FALSE(second.Active());
    EXPECT_FALSE(TCustomerRows(stored.db.List.get(), -1).Active());
    EXPECT_FALSE(TCustomerRows(nullptr, stored.CustomerOID).Active());
}

} // namespace
} // namespace kv::test
