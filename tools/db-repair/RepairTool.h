#pragma once
// The repair tool without its window: the command line, the choice of a database and its refusals,
// the verify-only run and the repair run with their backup set, run log and counters. The window
// binds it; the tests drive it directly.

#include "tools/db-repair/BackupSets.h"
#include "tools/db-repair/RunLog.h"

#include "persistence/data/SqliteEngine.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kv::dbrepair {

class TTablesFile;

// 0 none, 1 a user database (the folder holds "KVUser.ini"), 2 a customer database (its tables
// file holds Levels).
enum class TDatabaseKind { None = 0, User = 1, Customer = 2 };

struct TCommandLine {
    QString Folder;          // empty when no "/D:" was given
    bool Automatic = false;  // "/A"
    bool VerifyOnly = false; // "/V"
    // Parameters are matched in upper case; the folder keeps its own.
    static TCommandLine Parse(const QStringList &Arguments);
};

// The options of a run, in the order the backup log records them.
struct TRepairOptions {
    bool Pack = true;
    bool WorkPlans = true;
    bool RepairFloor = true;
    bool Unique = true;
    bool BasisModelFloor = true;
    bool ObjectSets = true;
};

// The options' captions (translated), in the backup log's order.
QStringList OptionCaptions();

struct TRunCounters {
    int Errors = 0;
    int Corrected = 0;
    int Changes = 0;
    int AutoIncrement = 0;
};

// What a run tells the window. Every member may be empty.
struct TRunHooks {
    std::function<void()> ProcessEvents;      // pending window messages (Stop may be pressed)
    std::function<void()> ShowWindow;         // the window when hidden (a run from the command line)
    std::function<void(const QString &)> Status;
    std::function<void(int)> ProgressRestart; // the general bar with this many steps
    std::function<void()> ProgressStep;
    std::function<void(int)> RebuildPercent;
    // The option being worked on, by its place in OptionCaptions; -1 when the run is over.
    std::function<void(int)> WorkingOn;
    std::function<void(const QString &)> WatchFile; // the file the size display shows; empty: off
};

class TRepairTool {
public:
    TRepairTool();
    ~TRepairTool();

    TRunHooks Hooks;
    // The folder of the main program's instance lock (empty: its default folder).
    QString RuntimeFolder;
    // "Bypass checking for running application".
    bool BypassRunningCheck = false;
    bool Automatic = false;
    // The clock of the new level user indexes (days since 30 December 1899); empty: the current time.
    std::function<double()> Clock;

    // Opens the folder's tables file (when it has one) without touching any file of it, and sets
    // the kind. An empty folder closes the database.
    void SelectDatabase(const QString &Folder);
    const QString &Folder() const { return m_folder; }
    TDatabaseKind Kind() const { return m_kind; }
    void SetKind(TDatabaseKind Kind) { m_kind = Kind; }
    static TDatabaseKind KindOf(const QString &Folder);
    void CloseDatabase();

    // The refusals; each raises Exception with the text the user sees.
    void CheckMainProgramNotRunning() const;
    void CheckLogOnMarker() const;
    void CheckNoUsersOnline();

    // The repair run with Options; true when it completed (not stopped, no failure). Failures of
    // the engine raise EDBError after the run has been ended.
    bool Repair(const TRepairOptions &Options);
    // The verify-only run over every table.
    void VerifyTables();
    void RequestStop() { m_stop = true; }
    bool StopRequested() const { return m_stop; }

    TRunLog &Log() { return m_log; }
    const TRunCounters &Counters() const { return m_counters; }
    // The closing message of the last completed run (empty before).
    const QString &ClosingMessage() const { return m_closing; }
    TBackupLog &BackupLog() { return *m_backupLog; }
    // The last run gave at least one level a new user index (the window then offers "Print").
    bool IdentifiersChanged() const { return m_identifiersChanged; }

    // The user folder: "UserDirectory" of the current user, else of the machine, else the program
    // folder's "User-DB".
    static QString UserFolder();

private:
    void LogVerification(int Level, const QString &Table);
    void PackAndRebuildTables(const TRepairOptions &Options);
    void CheckAutoIncrement(TTablesFile &Tables, const QString &Table);
    void ReportSummary();
    QString OpenBackupSet(const TRepairOptions *Options);
    void appendReport(const QString &SetFolder, const QString &Name, const QString &Table, const QStringList &Lines, bool &First);
    void processEvents();
    void workingOn(int Option);
    int customerPassCount(const TRepairOptions &Options) const;

    TSqliteConnection m_connection{QStringLiteral("MainDB")};
    QString m_folder;
    TDatabaseKind m_kind = TDatabaseKind::None;
    bool m_stop = false;
    TRunLog m_log;
    TRunCounters m_counters;
    QString m_closing;
    bool m_identifiersChanged = false;
    std::unique_ptr<TBackupLog> m_backupLog;
};

} // namespace kv::dbrepair
