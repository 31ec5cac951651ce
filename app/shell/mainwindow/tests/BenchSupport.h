#pragma once
// What the program-fixture benchmarks share: the fixture's unsynced writing, the desk lines their
// rooms carry, the room count they take from the environment and the median they report.

#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "persistence/collector/Collector.h"
#include "persistence/data/SqliteEngine.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace kv::test::bench {

// The fixture is written without waiting for the disk (a commit per stored room spent minutes);
// the timed runs start the program again, with its own settings.
inline void WriteFixtureUnsynced()
{
    auto *collector = dynamic_cast<TCollector *>(TCollectorFactory::Existing());
    static_cast<TSqliteConnection *>(collector->GetDataInterface()->GetDatabase())
        ->Execute(QStringLiteral("PRAGMA synchronous = OFF"));
}

// A daily inventory line of Amount desks on the room's own frequency.
inline void AddDeskLine(TLevel *Room, double Amount)
{
    auto *line = static_cast<TBaseRelation *>(Room->ObjectRelationList(TObjectType::otInventory)->Add());
    line->SetItemType(TItemType::itObject);
    line->SetUserID(QStringLiteral("DESK"));
    line->SetAmount(Amount);
    line->SetUseLocalFreq(true);
    line->SetFreqPeriodType(TFreqPeriodType::fptDaily);
    line->SetMultiplyDivide(1);
    line->SetLocalFreqPeriodConnection(TPeriodType::ptPeriod1);
}

// KALVORA_BENCH_ROOMS, when set, in place of Default (smaller counts for callgrind runs).
inline int RoomCount(int Default)
{
    return qEnvironmentVariableIsSet("KALVORA_BENCH_ROOMS") ? std::max(1, qEnvironmentVariableIntValue("KALVORA_BENCH_ROOMS"))
                                                            : Default;
}

inline double Median(std::vector<double> V)
{
    std::sort(V.begin(), V.end());
    return V.empty() ? 0 : V[V.size() / 2];
}

} // namespace kv::test::bench
