/*
 * Runs the SQL repairs on an open customer database and reports them in the run log. A pass
 * selects the faulty keys, changes rows with bound parameters and then replaces its "Working..."
 * line with a closing mark. The table passes run as one group through TablePasses, while the
 * customer passes are called one at a time by TRepairTool::Repair. The passes share the
 * connection, the log, the counters and the stop flag by reference, so those objects must outlive
 * this one. Some passes swallow EDBError after logging it; others let it through, and that ends
 * the run.
 */
#include "tools/db-repair/RepairPasses.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Translate.h"

namespace kv::dbrepair {

namespace {

// How often a pass's progress line is renewed: often enough to be seen moving, rarely enough that
// showing it costs nothing next to the records.
constexpr int kProgressEveryMs = 200;
// How often a loop over records lets the window process its messages (Stop among them).
constexpr int kEventsEveryMs = 40;

// The closing mark of a pass whose failure ends the run: "Error completing job" unless Done gave
// the mark first, so that a failed pass never reads as accomplished.
class TFailureMark {
public:
    // Create the mark after begin has written the "Working..." line, because both Done and the
    // destructor overwrite whatever line is last at that moment.
    explicit TFailureMark(TRunLog &Log) : m_log(Log) {}
    ~TFailureMark()
    {
        if (!m_done)
            m_log.SetLastLogLine(TLogState::Error, ResourceString("Error completing job"));
    }
    // Const with a mutable flag, so the passes can hold the mark as a const local and still close
    // it. Call it after the commit: if the commit throws, Done is never reached and the destructor
    // writes the error line.
    void Done(TLogState State, const QString &Text) const
    {
        m_log.SetLastLogLine(State, Text);
        m_done = true;
    }

private:
    TRunLog &m_log;
    mutable bool m_done = false;
};

QString verifiedLine() { return ResourceString("Verification Successful.") + QLatin1Char(' ') + ResourceString("Verification completed."); }

} // namespace

// Integer division rounds down, and the multiplication is done in 64 bits before the cast. In a
// loop over 200 records, index 50 gives 25 and the last index, 199, gives 99, so a running pass
// does not show 100. The zero test prevents a division by zero.
int PassPercent(qint64 Current, qint64 Count) { return Count == 0 ? 0 : int(Current * 100 / Count); }

// The default clock is read at the moment a pass calls it, not here, and a caller may replace it
// before the first pass, as Repair does when it has a clock of its own.
TCustomerPasses::TCustomerPasses(TSqliteConnection &Connection, TRunLog &Log, TRunCounters &Counters, const bool &Stop,
                                 const TRunHooks &Hooks)
    : Clock([] { return double(Now()); }), m_connection(Connection), m_log(Log), m_counters(Counters), m_stop(Stop), m_hooks(Hooks)
{
    // Both timers must run before the first elapsed() call, since a QElapsedTimer that was never
    // started gives no defined value.
    m_shown.start();
    m_events.start();
}

bool TCustomerPasses::exists(const QString &Table) { return m_connection.TableExists(Table); }

void TCustomerPasses::status(const QString &Text)
{
    if (m_hooks.Status)
        m_hooks.Status(Text);
}

// Call this once per record. The flag is read on each call, but messages are processed only when
// 40 ms have passed, so a fast loop is not slowed by the window. A stop raised by a click is
// therefore seen at the first call that processes messages again.
bool TCustomerPasses::stopRequested()
{
    if (m_events.elapsed() >= kEventsEveryMs) {
        if (m_hooks.ProcessEvents)
            m_hooks.ProcessEvents();
        // Restarted after the hook returns, so time spent handling messages does not count towards
        // the next interval.
        m_events.restart();
    }
    return m_stop;
}

// Replaces the last log line instead of adding one, so the caller must make sure that line is a
// progress line and not an entry worth keeping. A text that comes within 200 ms of the previous
// one is dropped, not shown later.
void TCustomerPasses::progress(const QString &Text, bool Force)
{
    if (!Force && m_shown.elapsed() < kProgressEveryMs)
        return;
    m_log.SetLastLogLine(TLogState::None, Text);
    m_shown.restart();
}

// Leaves the header line as the last line of the log, which the pass relies on when it later
// overwrites it with its closing mark.
void TCustomerPasses::begin(const QString &Header, const QString &Line, const QString &Status)
{
    m_log.AddLogLine({}, {}, TLogState::None);
    m_log.AddLogLine(Header, Line, TLogState::None);
    status(Status);
}

// When entries were added, the last line is one of them, and overwriting it would lose the record
// of a change. The mark then gets its own line and "Working..." stays above the entries.
void TCustomerPasses::finish(const QString &Header, TLogState State, const QString &Text, bool EntriesAdded)
{
    if (EntriesAdded)
        m_log.AddLogLine(Header, Text, State);
    else
        m_log.SetLastLogLine(State, Text);
}

// --- After the packing ----------------------------------------------------------------------------

void TCustomerPasses::TablePasses()
{
    WeekPlanning();
    PlanCleaningDays();
    UnassignedLevelDepartments();
    OrphanLevelDepartments();
    DepartmentOwners();
}

void TCustomerPasses::WeekPlanning()
{
    if (!exists(QStringLiteral("WeekPlanning")))
        return;
    try {
        m_connection.Execute(QStringLiteral("Delete from WeekPlanning where OwnerIDX = ?1"), {0});
        m_log.AddLogLine(ResourceString("Updating WeekPlanning"), verifiedLine(), TLogState::Success);
    } catch (const EDBError &e) {
        m_log.AddLogLine(e.Message(), verifiedLine(), TLogState::Success);
    }
}

// Turns the link value 0 into -1, the value these passes write for "no link". There is no handler
// here, so an EDBError leaves TablePasses and ends the run in Repair. The table name is quoted
// because PLAN is an SQLite keyword.
void TCustomerPasses::PlanCleaningDays()
{
    m_connection.Execute(QStringLiteral("update \"Plan\" set CleaningDaysIDX = ?1 where CleaningDaysIDX = ?2"), {-1, 0});
}

void TCustomerPasses::UnassignedLevelDepartments()
{
    if (!exists(QStringLiteral("LevelDepartment")))
        return;
    m_log.AddLogLine({}, {}, TLogState::None);
    try {
        m_connection.Execute(QStringLiteral("Delete from LevelDepartment where DepartmentIDX = ?1"), {-1});
        m_log.AddLogLine(ResourceString("Updating LevelDepartment"), verifiedLine(), TLogState::Success);
    } catch (const EDBError &e) {
        m_log.AddLogLine(e.Message(), verifiedLine(), TLogState::Success);
    }
}

// Deletes rows whose owning level is gone. With OwnerIDX 12 and no level 12 the row goes, while a
// row with OwnerIDX -1 stays because the test starts at 0.
void TCustomerPasses::OrphanLevelDepartments()
{
    try {
        if (exists(QStringLiteral("LevelDepartment"))) {
            begin(ResourceString("Remove corrupt leveldepartments and connections"), ResourceString("Working..."),
                  ResourceString("Remove corrupt leveldepartments and connections"));
            m_connection.Execute(QStringLiteral(
                "Delete from LevelDepartment where OwnerIDX >= ?1 and not exists (select 1 from Levels L where L.IDX = LevelDepartment.OwnerIDX)"),
                {0});
        }
        m_log.SetLastLogLine(TLogState::Success, ResourceString("Accomplished"));
    } catch (const EDBError &) {
        m_log.SetLastLogLine(TLogState::Error, ResourceString("Error completing job"));
    }
}

// Clears departments that name themselves as their parent: department 7 with Previous 7 gets
// Previous -1. Longer cycles, such as 7 under 8 and 8 under 7, are not matched.
void TCustomerPasses::DepartmentOwners()
{
    try {
        int corrected = 0;
        if (exists(QStringLiteral("Departments"))) {
            begin(ResourceString("Remove corrupt department owner identifications"), ResourceString("Working..."),
                  ResourceString("Remove corrupt department owner identifications"));
            m_connection.Execute(QStringLiteral("update Departments set Previous = ?1 where Previous >= ?2 and Previous = IDX"), {-1, 0});
            // Read directly after the update, since the count belongs to the latest statement that
            // changed rows.
            corrected = m_connection.Changes();
        }
        if (corrected == 0)
            m_log.SetLastLogLine(TLogState::Success, ResourceString("Accomplished"));
        else
            m_log.SetLastLogLine(TLogState::Corrected, ResourceString("%1 department(s) corrected").arg(corrected));
    } catch (const EDBError &) {
        m_log.SetLastLogLine(TLogState::Error, ResourceString("Error completing job"));
    }
}

// --- Customer passes ------------------------------------------------------------------------------

QList<qlonglong> TCustomerPasses::keys(const QString &Sql, const QVariantList &Params)
{
    QList<qlonglong> found;
    TSqliteStatement s(m_connection, Sql);
    s.BindAll(Params);
    while (s.Step())
        found << s.ColumnInt64(0);
    return found;
}

// EntriesAdded is set but never cleared here, so one flag can collect the result of several steps.
// Being a reference, it is also right in the caller's handler when a later delete throws, and
// finish then keeps the entries already written.
void TCustomerPasses::deleteLogged(const QString &Table, const QList<qlonglong> &Keys, const QString &Header, bool &EntriesAdded)
{
    // SQLite cannot bind a table name as a parameter, so the name is put into the text and must
    // come from the code itself. The key is bound.
    const QString sql = QStringLiteral("delete from %1 where IDX = ?1").arg(Table);
    for (qlonglong idx : Keys) {
        if (stopRequested())
            return;
        m_connection.Execute(sql, {idx});
        m_log.AddLogLine(Header, ResourceString("Level with IDX") + QLatin1Char(' ') + QString::number(idx) + QLatin1Char(' ') + ResourceString("Deleted"),
                         TLogState::Corrected);
        EntriesAdded = true;
        ++m_counters.Changes;
    }
}

void TCustomerPasses::CorruptLevels()
{
    const QString header = ResourceString("Removing corrupted levels from db");
    bool entries = false;
    try {
        begin(header, ResourceString("Working..."), ResourceString("Remove corrupt levels"));
        // coalesce lets a NULL count as blank, which a plain comparison would miss. A level goes
        // only if its index and number are both blank and Previous and LevelType are both 0.
        const QList<qlonglong> corrupt = keys(QStringLiteral(
            "select IDX from Levels where coalesce(UserIndex, '') = '' and coalesce(UserNumber, '') = '' and Previous = ?1 and LevelType = ?2"),
            {0, 0});
        deleteLogged(QStringLiteral("Levels"), corrupt, header, entries);
        finish(header, TLogState::Success, ResourceString("Accomplished"), entries);
    } catch (const EDBError &) {
        finish(header, TLogState::Error, ResourceString("Error completing job"), entries);
    }
}

// Works in two steps whose order matters: first the work plans with OwnerIDX -1 are deleted, then
// the sums pointing to a missing plan are unlinked. If plan 31 is deleted in the first step, sum 8
// with WorkPlanIDX 31 is found by the second and set to -1. In the opposite order that link would
// be left behind.
void TCustomerPasses::WorkPlans()
{
    const QString header = ResourceString("Removing plan link to Level sum");
    bool entries = false;
    try {
        if (exists(QStringLiteral("LevelSum"))) {
            begin(header, ResourceString("Working..."), ResourceString("Remove corrupt work plans and connections"));
            deleteLogged(QStringLiteral("WorkPlans"), keys(QStringLiteral("select IDX from WorkPlans where OwnerIDX = ?1"), {-1}), header, entries);
            QList<std::pair<qlonglong, qlonglong>> links;
            {
                // The inner block ends the select before LevelSum is updated. The old plan number
                // is kept with each key because the log line needs it after the link has been
                // overwritten.
                TSqliteStatement s(m_connection, QStringLiteral(
                    "select S.IDX, S.WorkPlanIDX from LevelSum S where S.WorkPlanIDX >= ?1 and not exists "
                    "(select 1 from WorkPlans W where W.IDX = S.WorkPlanIDX)"));
                s.Bind(1, 0);
                while (s.Step())
                    links.append({s.ColumnInt64(0), s.ColumnInt64(1)});
            }
            for (const auto &[idx, plan] : links) {
                if (stopRequested())
                    break;
                m_connection.Execute(QStringLiteral("update LevelSum set WorkPlanIDX = ?1 where IDX = ?2"), {-1, idx});
                m_log.AddLogLine(header, ResourceString("Level sum with IDX") + QLatin1Char(' ') + QString::number(idx) + QLatin1Char(' ')
                                             + ResourceString("has Workplan, with IDX") + QLatin1Char(' ') + QString::number(plan) + QStringLiteral(", ")
                                             + ResourceString("referens set to -1"),
                                 TLogState::None);
                entries = true;
                ++m_counters.Changes;
            }
        }
        finish(header, TLogState::Success, ResourceString("Accomplished"), entries);
    } catch (const EDBError &) {
        finish(header, TLogState::Error, ResourceString("Error completing job"), entries);
    }
}

// Gives a new index to levels whose UserIndex is blank or shared with a sibling, meaning a level
// with the same Previous. Two levels "A1" under parent 5 both change, while an "A1" under parent 6
// stays if it is alone there. The mark added to the name lets users find the changed levels
// afterwards.
void TCustomerPasses::MakeLevelUserIndexesUnique()
{
    const QString header = ResourceString("Checking for unique indexes");
    status(ResourceString("Check for Unique indexes"));
    m_log.AddLogLine({}, {}, TLogState::None);
    m_log.AddLogLine(header, ResourceString("Working..."), TLogState::None);
    // The start value comes from the time, 10000 units a day or one for each 8.64 seconds. A clock
    // of 45000.5 gives 450005000, so the first new index is "#450005001". The value fits an int up
    // to about 214748 days.
    int counter = int(Clock() * 10000);
    bool changed = false;
    // Runs only when the loop has ended without an exception. The last line is then the open
    // "Working..." line, so the mark overwrites no changed index.
    const auto close = [&] {
        m_log.SetLastLogLine(TLogState::Success, changed ? ResourceString("Accomplished") : ResourceString("Accomplished - No colliding id's were found."));
        if (changed)
            m_log.AddLogLine(header, ResourceString("Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name."),
                             TLogState::None);
    };
    try {
        // Collisions are judged on the levels as they were before the pass, so that both siblings
        // of a pair change, not only the second one met.
        struct TLevel {
            qlonglong IDX;
            QString UserIndex, Name;
        };
        std::vector<TLevel> levels;
        {
            TSqliteStatement s(m_connection, QStringLiteral(
                "select L.IDX, L.UserIndex, L.Name from Levels L where coalesce(L.UserIndex, '') = '' or exists "
                "(select 1 from Levels O where O.UserIndex = L.UserIndex and O.Previous = L.Previous and O.IDX <> L.IDX) "
                "order by L.IDX"));
            while (s.Step())
                levels.push_back({s.ColumnInt64(0), s.ColumnText(1), s.ColumnText(2)});
        }
        // One transaction spans the loop. A stop only breaks out of the loop, so the commit below
        // still keeps the levels changed up to then, which matches the log lines already written.
        TSqliteTransaction transaction(m_connection);
        TSqliteStatement update(m_connection, QStringLiteral("update Levels set UserIndex = ?1, Name = ?2 where IDX = ?3"));
        const QString mark = ResourceString("(Check ID)");
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (stopRequested())
                break;
            progress(ResourceString("Checking") + QLatin1Char(' ') + QString::number(PassPercent(qint64(i), qint64(levels.size()))) + QLatin1Char('%'));
            const TLevel &level = levels[i];
            const QString userIndex = QLatin1Char('#') + QString::number(++counter);
            // The mark is added once, so a name that carries it from an earlier run does not grow.
            const QString name = level.Name.contains(mark) ? level.Name : level.Name + QLatin1Char(' ') + mark;
            update.BindAll({userIndex, name, level.IDX});
            update.Step();
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the reset must come before the next round.
            update.Reset();
            ++m_counters.Changes;
            changed = m_identifiersChanged = true;
            // Turns the current "Working..." line into the permanent entry for this level. The
            // line added next gives progress and the closing mark something to overwrite, so the
            // entry survives.
            m_log.SetLastLogLine(TLogState::None, ResourceString("ID:") + level.UserIndex + QLatin1Char(' ') + ResourceString("changed to") + QLatin1Char(' ')
                                                      + userIndex + QLatin1Char(' ') + ResourceString("(Write down, search, check & correct)"));
            m_log.AddLogLine(header, ResourceString("Working..."), TLogState::None);
        }
        transaction.Commit();
    } catch (const EDBError &) {
        // The run ends with the engine's message; the pass did not finish.
        m_log.SetLastLogLine(TLogState::Error, ResourceString("Error completing job"));
        throw;
    }
    close();
}

// Leaves one floor relation per room, then sets PlanType to 1 on the rows with ObjectType 2 and
// DBType 2. That update covers rooms without duplicates too, and it also runs when a stop has
// ended the loop.
void TCustomerPasses::RoomFloorRelations()
{
    begin(ResourceString("Floortype relation to rooms!"), ResourceString("Repairing, please wait..."), ResourceString("Repair room floor relations"));
    const TFailureMark failed(m_log);
    {
        TSqliteTransaction transaction(m_connection);
        const QList<qlonglong> rooms = keys(QStringLiteral(
            "select L.IDX from Levels L, ObjectRelations O where L.IDX = O.OwnerIDX and O.DBType = ?1 and O.ObjectType = ?2 "
            "group by L.IDX having count(*) > 1"), {2, 2});
        TSqliteStatement relations(m_connection, QStringLiteral(
            "select IDX from ObjectRelations where DBType = ?1 and ObjectType = ?2 and OwnerIDX = ?3 order by IDX"));
        TSqliteStatement remove(m_connection, QStringLiteral(
            "delete from ObjectRelations where (IDX = ?1 and ObjectType = ?2 and DBType = ?3) or (OwnerIDX = ?1 and ObjectType = ?2 and DBType = ?4)"));
        for (qlonglong room : rooms) {
            if (stopRequested())
                break;
            QList<qlonglong> ids;
            relations.BindAll({2, 2, room});
            while (relations.Step())
                ids << relations.ColumnInt64(0);
            // Ends the read before rows of the same table are deleted, and makes the statement
            // ready for the next room.
            relations.Reset();
            // The newest relation stays; the others go with the relations they own.
            for (qsizetype i = ids.size() - 2; i >= 0; --i) {
                remove.BindAll({ids[i], 2, 2, 1});
                remove.Step();
                remove.Reset();
            }
        }
        m_connection.Execute(QStringLiteral("update ObjectRelations set PlanType = ?1 where ObjectType = ?2 and DBType = ?3 and PlanType <> ?1"),
                             {1, 2, 2});
        transaction.Commit();
    }
    failed.Done(TLogState::Success, ResourceString("Accomplished"));
}

void TCustomerPasses::BasisModelFloorRelations()
{
    begin(ResourceString("Connections between basismodel methods and floor."), ResourceString("Repairing, please wait..."), ResourceString("Repair basismodel floor relations"));
    const TFailureMark failed(m_log);
    // Forced, because the 200 ms limit could drop the text, and no other progress line follows
    // during the single statement below.
    progress(ResourceString("Repairing") + QStringLiteral(" 0%"), true);
    // One statement does for all basis-model relations what one update per relation did.
    m_connection.Execute(QStringLiteral(
        "update ObjectRelations set PlanType = ?1 where OwnerIDX in (select IDX from ObjectRelations where DBType = ?2)"), {1, 7});
    // The statement runs as a whole, so the stop flag is first looked at here, after the update.
    if (stopRequested())
        failed.Done(TLogState::Error, ResourceString("Error completing job"));
    else
        failed.Done(TLogState::Success, ResourceString("Accomplished"));
}

// The set decides: an object of type 3 in a set of type 5 becomes type 5. Objects whose SetID
// matches no set are not touched by the join.
void TCustomerPasses::ObjectSets()
{
    begin(ResourceString("ObjectType ID between objects and objectsets."), ResourceString("Repairing, please wait..."), ResourceString("Repair object and objectset relations"));
    const TFailureMark failed(m_log);
    {
        TSqliteTransaction transaction(m_connection);
        // Each pair holds the object's key first and the set's type second; the update binds them
        // the other way round. Collecting them first keeps the select from running over rows that
        // are being updated.
        std::vector<std::pair<qlonglong, qlonglong>> objects;
        {
            TSqliteStatement s(m_connection, QStringLiteral(
                "Select O.IDX, S.ObjectType from ObjectSets S, Objects O where (O.SetID = S.IDX) and (O.ObjectType <> S.ObjectType)"));
            while (s.Step())
                objects.emplace_back(s.ColumnInt64(0), s.ColumnInt64(1));
        }
        TSqliteStatement update(m_connection, QStringLiteral("update Objects set ObjectType = ?1 where IDX = ?2"));
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (stopRequested())
                break;
            progress(ResourceString("Repairing") + QLatin1Char(' ') + QString::number(PassPercent(qint64(i), qint64(objects.size()))) + QLatin1Char('%'));
            update.BindAll({objects[i].second, objects[i].first});
            update.Step();
            update.Reset();
        }
        transaction.Commit();
    }
    // Reads the flag without processing messages again, so the mark follows the stop as the loop
    // last saw it. The records updated before a stop are committed in either case.
    if (m_stop)
        failed.Done(TLogState::Error, ResourceString("Error completing job"));
    else
        failed.Done(TLogState::Success, ResourceString("Accomplished"));
}

} // namespace kv::dbrepair
