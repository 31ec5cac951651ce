#pragma once
// Rows of a customer's work plans written straight into the server's tables, for the bulk load's
// test and benchmark. Plan g (1 … Plans) has IDX 100 + g; a plan with an even number carries the
// records ISO 1000 + g, trim 2000 + g, service 3000 + g (floor frequency "F" g and quality "Q",
// which load as references by user ID), parameters 4000 + g, parameter texts 5000 + g, a cost record
// (6000 + g, rate 2 of g / 2, rate 3 locked, salary 1 "S", floor cleaning state 3), two own sums (10000 + 2g and + 1), a total (20000 + g),
// LinesPerPlan relation lines (2000000 + g·LinesPerPlan + k, the last a wall line, the others
// floor lines; the first with a sub-line 3000000 + g) and SumsPerPlan assigned level sums
// (1000000 + g·SumsPerPlan + k) of the rooms 201 … 200 + Rooms. Besides: a plan of customer 43, an
// unassigned level sum and a sum of a room that is not there.

#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/ObjectWorkTypes.h"

namespace kv::test {

struct TWorkPlanRowCounts {
    std::int32_t Customer = 42;
    int Plans = 50;
    int SumsPerPlan = 2;
    int LinesPerPlan = 3;
    int Rooms = 10;
};

inline void InsertWorkPlanRows(TMapperStore &Db, const TWorkPlanRowCounts &N)
{
    // Counts and keys enter as bound values (CAST where nothing else gives their type).
    const QString day = QStringLiteral("timestamp '1899-12-30' + (%1) * interval '1 day'");
    Db.Execute(QStringLiteral(
                   "INSERT INTO workplans (idx, owneridx, id, name, comment, disptimeoverall, disptimemonday, "
                   "disptimefriday, trimround, plantype, periodtype, leader, team, departmenta, departmentb, departmentc, "
                   "remark1, groupinga, displayedgroupingstate, plannedcircumfoverall, startdatetime, enddate, "
                   "enddateactive, starttimetuesday, flo_cleaning, win_technical, workspeedmachine, isoinfoidx, "
                   "dostdtriminfoidx, serviceinfoidx, parameterinfoidx, parametertextinfoidx, costinfoidx) "
                   "SELECT 100 + g, CAST($1 AS integer), 'WP' || g, 'Plan ' || g, 'note ' || g, 1000 * g, 60 * g, 30, mod(g, 4), mod(g, 3), "
                   "1 + mod(g, 5), 'L' || g, 'T', -1, -1, -1, 'r' || g, 'North', 1, g + 0.5, %1, %2, mod(g, 2) = 0, "
                   "timestamp '1899-12-30 06:00', mod(g, 3) = 0, true, 90 + mod(g, 100), "
                   "CASE WHEN mod(g, 2) = 0 THEN 1000 + g ELSE -1 END, CASE WHEN mod(g, 2) = 0 THEN 2000 + g ELSE -1 END, "
                   "CASE WHEN mod(g, 2) = 0 THEN 3000 + g ELSE -1 END, CASE WHEN mod(g, 2) = 0 THEN 4000 + g ELSE -1 END, "
                   "CASE WHEN mod(g, 2) = 0 THEN 5000 + g ELSE -1 END, CASE WHEN mod(g, 2) = 0 THEN 6000 + g ELSE 0 END "
                   "FROM generate_series(1, $2) g")
                   .arg(day.arg(QStringLiteral("45000 + g")), day.arg(45100)),
               {N.Customer, N.Plans});
    Db.Execute(QStringLiteral("INSERT INTO workplans (idx, owneridx, id) VALUES (99, CAST($1 AS integer), 'OTHER')"), {N.Customer + 1});
    // Each record with one value of its own (a record of declared defaults only counts as none).
    const char *records[][2] = {{"isoinfo", ", isocode1) SELECT $1 + g, 'A'"},
                                {"triminfowp", ") SELECT $1 + g"},
                                {"serviceinfo", ", flo_freqid, qualityid) SELECT $1 + g, 'F' || g, 'Q'"},
                                {"parameterinfo", ", param1) SELECT $1 + g, 1.5"},
                                {"parametertextinfo", ", paramtext1) SELECT $1 + g, 'x'"},
                                {"costinfo", ", costvalue2, costlocked3, costrelation1, costflocleaning) SELECT $1 + g, g * 0.5, true, 'S', 3"}};
    for (int i = 0; i < 6; ++i)
        Db.Execute(QStringLiteral("INSERT INTO %1 (idx%2 FROM generate_series(2, $2, 2) g")
                       .arg(QLatin1String(records[i][0]), QLatin1String(records[i][1])),
                   {(i + 1) * 1000, N.Plans});
    const std::int32_t floorKey = EncodeTimeCostType(TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1);
    const std::int32_t wallKey = EncodeTimeCostType(TObjectType::otWall, TWorkType::wtCleaning, TPeriodType::ptPeriod1);
    Db.Execute(QStringLiteral("INSERT INTO workplansum (idx, owneridx, timecosttype, timecmin, cost) "
                              "SELECT 10000 + 2 * g, 100 + g, CAST($1 AS integer), 10 * g, g FROM generate_series(2, $3, 2) g "
                              "UNION ALL SELECT 10001 + 2 * g, 100 + g, CAST($2 AS integer), 5, 1 FROM generate_series(2, $3, 2) g"),
               {floorKey, wallKey, N.Plans});
    Db.Execute(QStringLiteral("INSERT INTO workplantotalsum (idx, owneridx, timecosttype, timecmin, cost) "
                              "SELECT 20000 + g, 100 + g, CAST($1 AS integer), 7 * g, 2 FROM generate_series(2, $2, 2) g"),
               {floorKey, N.Plans});
    Db.Execute(QStringLiteral("INSERT INTO objectrelations (idx, owneridx, dbtype, objecttype, amount) "
                              "SELECT 2000000 + g * $1 + k, 100 + g, CAST($2 AS integer), CASE WHEN k = $1 - 1 THEN CAST($3 AS integer) ELSE CAST($4 AS integer) END, k + 1 "
                              "FROM generate_series(2, $5, 2) g, generate_series(0, $1 - 1) k"),
               {N.LinesPerPlan, Ord(TDBType::dbWorkPlan), Ord(TObjectType::otWall), Ord(TObjectType::otFloor), N.Plans});
    Db.Execute(QStringLiteral("INSERT INTO objectrelations (idx, owneridx, dbtype, objecttype, amount) "
                              "SELECT 3000000 + g, 2000000 + g * $1, CAST($2 AS integer), CAST($3 AS integer), 9 FROM generate_series(2, $4, 2) g"),
               {N.LinesPerPlan, Ord(TDBType::dbRelation), Ord(TObjectType::otFloor), N.Plans});
    Db.Execute(QStringLiteral("INSERT INTO levels (idx, customeridx, previous, leveltype, name) "
                              "SELECT 200 + r, CAST($1 AS integer), CAST($1 AS integer), CAST($2 AS integer), 'Room ' || r FROM generate_series(1, $3) r"),
               {N.Customer, Ord(TLevelType::ltRoom), N.Rooms});
    const std::int32_t assigned =
        EncodeTimeCostType(TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0);
    Db.Execute(QStringLiteral("INSERT INTO levelsum (idx, owneridx, timecosttype, timecmin, cost, workplanidx) "
                              "SELECT 1000000 + g * $2 + k, 201 + mod(g * $2 + k, $3), CAST($1 AS integer), 30, 12, 100 + g "
                              "FROM generate_series(2, $4, 2) g, generate_series(0, $2 - 1) k"),
               {assigned, N.SumsPerPlan, N.Rooms, N.Plans});
    Db.Execute(QStringLiteral("INSERT INTO levelsum (idx, owneridx, timecosttype, workplanidx) VALUES "
                              "(999998, 201, CAST($1 AS integer), -1), (999999, 999, CAST($1 AS integer), 102)"),
               {assigned});
}

// The customer and its rooms in memory, as the level tree's load leaves them, with the rooms' level
// sums too when SumsInMemory (their lists were read), and every cost record in scratch table 1, as
// the program's preloading leaves it.
inline TCustomer *OpenWorkPlanCustomer(TMapperStore &Db, const TWorkPlanRowCounts &N, bool SumsInMemory = true)
{
    auto *customer = static_cast<TCustomer *>(TBaseObject::CreateInstance(TCustomer::StaticClassInfo(), nullptr, N.Customer));
    customer->SetLoaded(true);
    for (int r = 1; r <= N.Rooms; ++r)
        TBaseObject::CreateInstance(TLevel::StaticClassInfo(), customer, 200 + r)->SetLoaded(true);
    if (SumsInMemory) {
        TDataBaseTable sums;
        Db.MapperOf(TLevelSum::StaticClassInfo()).SelectAllWhere(QString(), QStringLiteral("IDX > 0"), sums);
        const int idx = sums.FieldIndexByName(QStringLiteral("IDX")), owner = sums.FieldIndexByName(QStringLiteral("OwnerIDX"));
        for (int r = 0; r < sums.RowCount(); ++r) {
            const std::int32_t room = sums.GetFieldAsInteger(r, owner);
            if (room > 200 + N.Rooms)
                continue;
            TBaseObject *level = TBaseObject::CreateInstance(TLevel::StaticClassInfo(), customer, room);
            TBaseObject::CreateInstance(TLevelSum::StaticClassInfo(), level, sums.GetFieldAsInteger(r, idx))->SetLoaded(true);
        }
    }
    Db.MapperOf(ObjectWorkTypes::TCostInfo::StaticClassInfo())
        .SelectAllWhere(QString(), QStringLiteral("IDX > 0"), TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctCostInfos));
    return customer;
}

} // namespace kv::test
