#pragma once
// The repair passes of a customer database: records without owner, links to records that are gone,
// duplicate floor relations of rooms, wrong plan types, objects whose type differs from their set's,
// and level user indexes that collide under one parent. Each pass writes to the run log and raises
// the run's counters; loops over records let the window process its messages and end on a stop.

#include "tools/db-repair/RepairTool.h"

#include <QElapsedTimer>

namespace kv::dbrepair {

class TCustomerPasses {
public:
    // Works on the open customer database; Stop is read before every record.
    TCustomerPasses(TSqliteConnection &Connection, TRunLog &Log, TRunCounters &Counters, const bool &Stop, const TRunHooks &Hooks);

    // The clock of the new user indexes, as days since 30 December 1899 (the current time by default).
    std::function<double()> Clock;

    // The passes after the table packing, in their order. A failure of the plan pass raises EDBError.
    void TablePasses();
    // The customer passes; those that end the run on a failure raise EDBError after their log line.
    void CorruptLevels();
    void WorkPlans();
    void MakeLevelUserIndexesUnique();
    void RoomFloorRelations();
    void BasisModelFloorRelations();
    void ObjectSets();
    // At least one level got a new user index.
    bool IdentifiersChanged() const { return m_identifiersChanged; }

private:
    bool exists(const QString &Table);
    void status(const QString &Text);
    // Processes the window's messages; true when a stop was requested.
    bool stopRequested();
    // The last log line shows Text at most every few tenths of a second (and always when Force).
    void progress(const QString &Text, bool Force = false);
    void begin(const QString &Header, const QString &Line, const QString &Status);
    // The closing mark of a pass: the pass's own last line when it added no entries, else a line of its own.
    void finish(const QString &Header, TLogState State, const QString &Text, bool EntriesAdded);
    // The first column of Sql's rows.
    QList<qlonglong> keys(const QString &Sql, const QVariantList &Params);
    // Deletes the rows of Table (one of the passes' own names) with the keys given, one by one, each
    // with its log entry, until a stop.
    void deleteLogged(const QString &Table, const QList<qlonglong> &Keys, const QString &Header, bool &EntriesAdded);
    void WeekPlanning();
    void PlanCleaningDays();
    void UnassignedLevelDepartments();
    void OrphanLevelDepartments();
    void DepartmentOwners();

    TSqliteConnection &m_connection;
    TRunLog &m_log;
    TRunCounters &m_counters;
    const bool &m_stop;
    const TRunHooks &m_hooks;
    bool m_identifiersChanged = false;
    QElapsedTimer m_shown;  // since the progress line was last renewed
    QElapsedTimer m_events; // since the window last processed its messages
};

// The percentage of passes with a progress line: 0 for no records.
int PassPercent(qint64 Current, qint64 Count);

} // namespace kv::dbrepair
