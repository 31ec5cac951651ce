/*
 * Selects a database folder, checks whether it is in use, and verifies or repairs its tables.
 * SelectDatabase must come first, since it opens the connection, settles the kind and creates the
 * backup log that the runs dereference. Repair takes the file lock, has PackAndRebuildTables back
 * up and rebuild the tables if asked, and then gives a customer database to TCustomerPasses. The
 * three Check methods report by throwing, and neither run calls them, so that is up to the caller.
 * Log, counters and stop flag are members shared by all steps and are reset at the start of a run.
 */
#include "tools/db-repair/RepairTool.h"

#include "tools/db-repair/RepairPasses.h"
#include "tools/db-repair/TablesFile.h"

#include "app/shell/Startup.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/data/windows/FrmParadoxManager.h"
#include "persistence/settings/DBInfoSettings.h"
#include "persistence/settings/Version.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace kv::dbrepair {

namespace {

// Kept as untranslated source text and passed through ResourceString where it is used. A stopped
// run writes it both to the log and to the backup set.
const char *const StopMessage = KV_TR_NOOP("USER STOPPED THE REPAIR IN PROGRESS....");

// Whether the folder has a file of that name in any case ("KVUser.ini" is written "KVUSER.ini").
bool holdsFile(const QString &Folder, const QString &Name)
{
    // Names are compared one by one because a plain existence test follows the file system's own
    // case rules. A folder that does not exist gives an empty list, and so false.
    const QStringList names = QDir(Folder).entryList(QDir::Files | QDir::Hidden);
    return std::any_of(names.begin(), names.end(), [&](const QString &n) { return n.compare(Name, Qt::CaseInsensitive) == 0; });
}

} // namespace

// Options are matched in any case, but the folder is cut from the argument as typed.
// "/d:C:/Archive" gives the folder "C:/Archive". The folder test must stay first: that same
// argument also contains "/A" and would otherwise switch on Automatic. Unknown arguments are
// ignored.
TCommandLine TCommandLine::Parse(const QStringList &Arguments)
{
    TCommandLine line;
    for (const QString &argument : Arguments) {
        const QString upper = argument.toUpper();
        if (upper.contains(QLatin1String("/D:")))
            line.Folder = argument.mid(3);
        else if (upper.contains(QLatin1String("/A")))
            line.Automatic = true;
        else if (upper.contains(QLatin1String("/V")))
            line.VerifyOnly = true;
    }
    return line;
}

// The position in this list is the option number used elsewhere: it must match the states array in
// OpenBackupSet and the numbers Repair passes to workingOn.
QStringList OptionCaptions()
{
    return {ResourceString("Pack database tabels and remove old indexes"), ResourceString("Remove corrupt work plans and connections"),
            ResourceString("Repair room floor relations"), ResourceString("Check/correct for \"Unique indexes\" on levels"),
            ResourceString("Repair basismodel floor relations    (This option is time-consuming)"),
            ResourceString("Repair objects and objectsets relation")};
}

TRepairTool::TRepairTool() = default;
TRepairTool::~TRepairTool() = default;

// The Levels table is tested first, so a folder that also holds the ini file still counts as a
// customer database.
TDatabaseKind TRepairTool::KindOf(const QString &Folder)
{
    // An empty path means the current directory to QDir, which would then be judged in place of a
    // chosen folder.
    if (Folder.isEmpty())
        return TDatabaseKind::None;
    if (FolderHoldsTable(Folder, QStringLiteral("Levels")))
        return TDatabaseKind::Customer;
    if (holdsFile(Folder, QStringLiteral("KVUser.ini")))
        return TDatabaseKind::User;
    return TDatabaseKind::None;
}

void TRepairTool::CloseDatabase() { m_connection.Close(); }

// Any earlier connection is closed first, so a folder without a tables file ends up with no
// connection at all. The other methods test Connected() for that case. The backup log is replaced
// on each call, and with it the current set of the previous folder.
void TRepairTool::SelectDatabase(const QString &Folder)
{
    // Nothing of the folder is deleted or changed here: it may be shared, and its lock files are
    // other users'. The run takes the file's exclusive lock instead.
    CloseDatabase();
    m_folder = Folder;
    m_backupLog = std::make_unique<TBackupLog>(Folder);
    if (!Folder.isEmpty() && QFileInfo(QDir(Folder).filePath(TSqliteConnection::TablesFileName())).isFile())
        m_connection.Open(Folder);
    m_kind = KindOf(Folder);
}

void TRepairTool::CheckMainProgramNotRunning() const
{
    if (BypassRunningCheck)
        return;
    // The main program holds its instance lock while it runs; taking it here is only a test.
    TSingleInstance instance(RuntimeFolder);
    // Failing to get the lock is the sign that another holder has it.
    if (!instance.TryLock())
        throw Exception(ResourceString("Close the Kalvora"));
    instance.Release();
}

// The marker cannot tell a user who is logged on from an entry left by a crash. The message
// therefore names both cases, and the exception leaves the decision to the caller.
void TRepairTool::CheckLogOnMarker() const
{
    if (TDBIniFile(QDir(m_folder).filePath(QStringLiteral("KVDB.ini"))).GetUserDBID() != 0)
        throw Exception(ResourceString("The program have detected that a user may be log on to the database,\r\n"
                           "please make sure that no other user is log on before continuing.\r\n"
                           "This error could be the result of an earlier unexpected program failure in\r\n"
                           "Kalvora. If that's the case then it is safe to continue."));
}

// Without a connection or a Users table there is nothing to ask, and the check passes. Otherwise
// the online users are gathered first, so one exception names them together, one per line, as in
// "12, Demo".
void TRepairTool::CheckNoUsersOnline()
{
    if (!m_connection.Connected() || !m_connection.TableExists(QStringLiteral("Users")))
        return;
    TSqliteStatement online(m_connection, QStringLiteral("Select UserID, Name From Users Where Online = ?1"));
    online.BindStored(1, true, TFieldType::ftBoolean);
    QString users;
    while (online.Step())
        users += online.ColumnText(0) + QStringLiteral(", ") + online.ColumnText(1) + QStringLiteral("\n\r");
    if (!users.isEmpty())
        throw Exception(ResourceString("The following user(s) must log of:") + QStringLiteral("\n\r") + users);
}

QString TRepairTool::UserFolder()
{
    const QString folder = TCollectorRegistry::ReadString({regkeys::Base, QStringLiteral("UserDirectory"), TRegLookup::rlUserThenMachine});
    // An empty registry value falls back to the User-DB folder beside the program.
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/User-DB") : folder;
}

// Option is a position in OptionCaptions, or -1 when no option is being worked on. Repair sends -1
// on success, stop and failure alike, so the window does not keep an option marked.
void TRepairTool::workingOn(int Option)
{
    if (Hooks.WorkingOn)
        Hooks.WorkingOn(Option);
}

void TRepairTool::processEvents()
{
    if (Hooks.ProcessEvents)
        Hooks.ProcessEvents();
}

// Options is null for a verification, and the set then records no option states; neither does one
// for a database that is not a customer's. Callers add file names directly to the returned folder,
// so it has to end with a separator.
QString TRepairTool::OpenBackupSet(const TRepairOptions *Options)
{
    TBackupSetInfo info{TFileVersionInfo::ProgramVersionText(), RegisteredOwner(), QString(), {}};
    if (m_kind == TDatabaseKind::Customer && Options) {
        const QStringList captions = OptionCaptions();
        // Same order and number as OptionCaptions. The loop below runs over the captions, so a
        // caption added without a state here would read past the end of the array.
        const bool states[] = {Options->Pack, Options->WorkPlans, Options->RepairFloor, Options->Unique,
                               Options->BasisModelFloor, Options->ObjectSets};
        for (int i = 0; i < captions.size(); ++i)
            info.Options.emplace_back(captions[i], states[i]);
    }
    return m_backupLog->PrepareBackupSet(BackupSetsUsed(), info);
}

void TRepairTool::appendReport(const QString &SetFolder, const QString &Name, const QString &Table, const QStringList &Lines, bool &First)
{
    // The engine's error tables of the old store, as text: the first table of a run starts the
    // report, the later ones append to it.
    QFile file(SetFolder + Name);
    // A report that cannot be opened is skipped and the run goes on. First stays true in that
    // case, so the next table with problems tries to start the file again.
    if (!file.open(First ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::Append))
        return;
    First = false;
    QString text;
    for (const QString &line : Lines)
        text += Table + QStringLiteral(": ") + line + QStringLiteral("\r\n");
    file.write(text.toUtf8());
}

// Levels 0 and 1 count as success and choose the second sentence of the line. Any other value is
// logged as an error and counted, which later decides the closing text of ReportSummary. The array
// is read only inside the range test, so an unexpected level cannot index outside it.
void TRepairTool::LogVerification(int Level, const QString &Table)
{
    static const char *const levels[] = {KV_TR_NOOP("Table has no structural error."), KV_TR_NOOP("Verification completed."),
                                         KV_TR_NOOP("Verification could not be completed."),
                                         KV_TR_NOOP("Table must be rebuild manually."), KV_TR_NOOP("Table cannot be rebuilt.")};
    if (Level == 0 || Level == 1) {
        m_log.AddLogLine(Table, ResourceString("Verification Successful.") + QLatin1Char(' ') + ResourceString(levels[Level]), TLogState::Success);
    } else {
        m_log.AddLogLine(Table, ResourceString("Verification unsuccessful."), TLogState::Error);
        ++m_counters.Errors;
    }
}

// Checks the tables and writes what it finds to the log and VERIFY.txt, without rebuilding
// anything.
void TRepairTool::VerifyTables()
{
    if (Hooks.Status)
        Hooks.Status(QString());
    m_counters = {};
    m_stop = false;
    if (!m_connection.Connected())
        return;
    TTablesFile tables(m_connection);
    // The callback keeps the window alive during work on a large table, and through it a stop can
    // arrive while a table is still being verified.
    tables.SetProgress([this] { processEvents(); });
    const QString setFolder = OpenBackupSet(nullptr);
    bool first = true;
    for (const QString &table : tables.Tables()) {
        const TVerification verdict = tables.Verify(table);
        if (!verdict.Problems.isEmpty())
            appendReport(setFolder, QStringLiteral("VERIFY.txt"), table, verdict.Problems, first);
        LogVerification(verdict.Level, table);
        // Tested after the table's result has been logged, so a stop never leaves a verified table
        // without its line.
        if (m_stop) {
            m_stop = false;
            break;
        }
        if (Hooks.ShowWindow)
            Hooks.ShowWindow();
        processEvents();
    }
}

// Returns true for a completed run and false for a stopped one; a failure leaves as an exception
// after the clean-up. Rebuilding comes before the customer passes, so those work on the rebuilt
// tables.
bool TRepairTool::Repair(const TRepairOptions &Options)
{
    m_log.Clear();
    m_counters = {};
    m_stop = false;
    m_closing.clear();
    // Optional because only an open database has a file to lock. Once it is taken, both ways out
    // of the run below release it.
    std::optional<TTablesFile> lock;
    if (m_connection.Connected()) {
        lock.emplace(m_connection);
        lock->Lock();
    }
    m_identifiersChanged = false;
    const bool customer = m_kind == TDatabaseKind::Customer && m_connection.Connected();
    try {
        TCustomerPasses passes(m_connection, m_log, m_counters, m_stop, Hooks);
        if (Clock)
            passes.Clock = Clock;
        if (Options.Pack) {
            workingOn(0);
            PackAndRebuildTables(Options);
            if (customer && !m_stop)
                passes.TablePasses();
        } else if (Hooks.ProgressRestart) {
            // With Pack on, PackAndRebuildTables sets the progress range itself, since only there
            // is the number of tables known. Without it, the range is just the customer passes.
            Hooks.ProgressRestart(customerPassCount(Options));
        }
        if (customer && !m_stop) {
            // The flag is tested again for each pass, because a stop inside a pass ends only that
            // pass's loop. One step is reported per pass run, which must agree with
            // customerPassCount.
            const auto run = [&](bool On, void (TCustomerPasses::*Pass)(), int Option) {
                if (!On || m_stop)
                    return;
                workingOn(Option);
                (passes.*Pass)();
                if (Hooks.ProgressStep)
                    Hooks.ProgressStep();
            };
            // Must run before the unique-index pass. That pass gives a new index to each level
            // with a blank one, after which CorruptLevels would no longer recognise the level as
            // corrupt.
            run(true, &TCustomerPasses::CorruptLevels, 1);
            run(Options.WorkPlans, &TCustomerPasses::WorkPlans, 1);
            run(Options.Unique, &TCustomerPasses::MakeLevelUserIndexesUnique, 3);
            run(Options.RepairFloor, &TCustomerPasses::RoomFloorRelations, 2);
            run(Options.BasisModelFloor, &TCustomerPasses::BasisModelFloorRelations, 4);
            run(Options.ObjectSets, &TCustomerPasses::ObjectSets, 5);
        }
        m_identifiersChanged = passes.IdentifiersChanged();
    } catch (...) {
        workingOn(-1);
        // The set stays "Not finished...": the run ended by a failure.
        if (lock)
            lock->Unlock();
        if (Hooks.Status)
            Hooks.Status(QString());
        throw;
    }
    workingOn(-1);
    if (Hooks.Status)
        Hooks.Status(QString());
    // Copied once, so the branch below and the return value agree even if the flag changes while
    // the summary's dialog is open.
    const bool stopped = m_stop;
    if (stopped) {
        m_log.AddLogLine({}, {}, TLogState::None);
        m_log.AddLogLine(ResourceString(StopMessage), ResourceString("Not all commands were succesfully accomplised."), TLogState::Error);
        // In a repair, the set is opened by PackAndRebuildTables, so a run without Pack may have
        // none to close.
        if (m_backupLog->CurrentSet() > 0)
            m_backupLog->EndBackupSet(m_backupLog->CurrentSet(), ResourceString(StopMessage));
    } else {
        ReportSummary();
    }
    if (lock)
        lock->Unlock();
    return !stopped;
}

// Opens the backup set, copies the tables file into it and then treats the tables one by one:
// verify, check the counter, rebuild. Without a connection the list is empty and only the set and
// the log header are made.
void TRepairTool::PackAndRebuildTables(const TRepairOptions &Options)
{
    m_stop = false;
    TTablesFile tables(m_connection);
    const QStringList list = m_connection.Connected() ? tables.Tables() : QStringList();
    // The range must equal the steps reported later, one per table here and one per pass in
    // Repair. With 40 tables, WorkPlans and Unique it is 40 + 1 + 2 = 43 for a customer database.
    if (Hooks.ProgressRestart)
        Hooks.ProgressRestart(int(list.size()) + customerPassCount(Options));
    const QString setFolder = OpenBackupSet(&Options);
    if (m_connection.Connected()) {
        // Everything the run changes can be had back from this copy.
        tables.SetProgress([this] { processEvents(); });
        tables.BackUp(setFolder + TSqliteConnection::TablesFileName());
    }
    const QString file = QDir(m_folder).filePath(TSqliteConnection::TablesFileName());
    if (Hooks.WatchFile)
        Hooks.WatchFile(file);
    m_log.AddLogLine(ResourceString("Packing tables and updating indexes"), QDir::toNativeSeparators(m_folder), TLogState::None);
    m_log.AddLogLine({}, {}, TLogState::None);
    bool firstVerify = true, firstProblem = true;
    for (const QString &table : list) {
        // Tested only between tables, so a table that has been started is still verified and
        // rebuilt as a whole.
        if (m_stop)
            break;
        if (Hooks.ShowWindow)
            Hooks.ShowWindow();
        processEvents();
        m_log.AddLogLine(table, {}, TLogState::None);
        if (Hooks.Status)
            Hooks.Status(QString());
        if (Hooks.RebuildPercent)
            Hooks.RebuildPercent(0);
        // Verified before the counter repair and the rebuild, so the report describes the table as
        // it was found.
        const TVerification verdict = tables.Verify(table);
        if (!verdict.Problems.isEmpty())
            appendReport(setFolder, QStringLiteral("VERIFY.txt"), table, verdict.Problems, firstVerify);
        LogVerification(verdict.Level, table);
        // A table whose columns cannot be listed is verified but neither has its counter checked
        // nor is rebuilt.
        if (!tables.Columns(table).isEmpty()) {
            CheckAutoIncrement(tables, table);
            if (Hooks.Status)
                Hooks.Status(ResourceString("Rebuilding") + QLatin1Char(' ') + table);
            const QString failure = tables.Rebuild(table);
            if (failure.isEmpty()) {
                m_log.AddLogLine(table, ResourceString("Rebuild was successful."), TLogState::Success);
            } else {
                m_log.AddLogLine(table, ResourceString("Rebuild was not successful."), TLogState::Error);
                // SQLite's message for a duplicate key starts with "UNIQUE constraint failed",
                // which separates key violations from the other failures.
                appendReport(setFolder, failure.contains(QLatin1String("UNIQUE")) ? QStringLiteral("KEYVIOL.txt") : QStringLiteral("PROBLEM.txt"),
                             table, {failure}, firstProblem);
            }
            if (Hooks.RebuildPercent)
                Hooks.RebuildPercent(100);
        }
        m_log.AddLogLine({}, {}, TLogState::None);
        if (Hooks.ProgressStep)
            Hooks.ProgressStep();
    }
    // Packing the file is the last step of the rebuild; a stopped run leaves it as it is.
    if (!m_stop && m_connection.Connected())
        tables.Pack();
    tables.SetProgress({});
    if (Hooks.WatchFile)
        Hooks.WatchFile(QString());
}

// Counts CorruptLevels, which always runs on a customer database, plus one for each option
// switched on. A pass added to Repair must be added here too, or the progress bar and the work no
// longer match.
int TRepairTool::customerPassCount(const TRepairOptions &Options) const
{
    if (m_kind != TDatabaseKind::Customer)
        return 0;
    return 1 + int(Options.WorkPlans) + int(Options.Unique) + int(Options.RepairFloor) + int(Options.BasisModelFloor)
           + int(Options.ObjectSets);
}

// Compares the stored counter with the highest key in use and raises one that lags behind. Counter
// 120 with last key 135 is written as 135 and logged as "[120->135]". A counter of 140 is ahead of
// the keys and is logged as verified, not lowered.
void TRepairTool::CheckAutoIncrement(TTablesFile &Tables, const QString &Table)
{
    const qint64 counter = Tables.Counter(Table);
    const qint64 last = Tables.LastKey(Table);
    // With -1 there is no key to compare, so only the column itself is looked at. Tables that need
    // no autoincrement column, or already have it, return without a log line.
    if (last == -1) {
        if (!TTablesFile::MustHaveAutoInc(Table) || Tables.FirstFieldIsAutoInc(Table))
            return;
        if (Tables.MakeFirstFieldAutoInc(Table)) {
            m_log.AddLogLine(Table, ResourceString("Missing Autoincrement Index (Repaired)"), TLogState::Corrected);
            ++m_counters.Corrected;
        } else {
            m_log.AddLogLine(Table, ResourceString("Missing Autoincrement Index (Unchangeable)"), TLogState::Error);
            ++m_counters.Errors;
        }
    } else if (counter < last) {
        const QString line = ResourceString("Repaired AutoInc index") + QStringLiteral(" [%1->%2]").arg(counter).arg(last);
        if (Tables.WriteCounter(Table, last)) {
            m_log.AddLogLine(Table, line, TLogState::Corrected);
            ++m_counters.Corrected;
        } else {
            // A counter that could not be written is not repaired, whatever the line would say.
            m_log.AddLogLine(Table, line, TLogState::Error);
            ++m_counters.Errors;
        }
        // Counts the counter as found whether or not the write succeeded; the outcome itself is in
        // Corrected or Errors.
        ++m_counters.AutoIncrement;
    } else {
        m_log.AddLogLine(Table, ResourceString("Verified Autoincrement Index"), TLogState::Success);
        ++m_counters.AutoIncrement;
    }
}

// Builds the closing text once and uses it for the log, the backup set and the dialog, so the
// three agree. It depends only on Errors: a run with 2 corrected counters and no errors reads as
// free of errors and adds the line "2 Errors Found And Corrected".
void TRepairTool::ReportSummary()
{
    const QString header = ResourceString("Repair complete");
    m_log.AddLogLine({}, {}, TLogState::None);
    m_log.AddLogLine(header, {}, TLogState::None);
    m_closing = m_counters.Errors > 0 ? ResourceString("The repair is finish and there were errors!")
                                      : ResourceString("The repair is finish and there were no errors!");
    m_log.AddLogLine(header, m_closing, m_counters.Errors > 0 ? TLogState::Error : TLogState::Success);
    // Zero counts add no line, so the summary lists just what happened.
    const auto count = [&](int n, const char *text, TLogState state) {
        if (n > 0)
            m_log.AddLogLine(header, QString::number(n) + QLatin1Char(' ') + ResourceString(text), state);
    };
    count(m_counters.Errors, KV_TR_NOOP("Errors Found"), TLogState::Error);
    count(m_counters.Corrected, KV_TR_NOOP("Errors Found And Corrected"), TLogState::Corrected);
    count(m_counters.Changes, KV_TR_NOOP("Changes Made"), TLogState::Success);
    count(m_counters.AutoIncrement, KV_TR_NOOP("Autoincrement Index Found"), TLogState::Success);
    // A completed run closes its set, an automatic one too: it has finished as much as any other.
    if (m_backupLog->CurrentSet() > 0)
        m_backupLog->EndBackupSet(m_backupLog->CurrentSet(), m_closing);
    // Shown last because the dialog waits for the user, and by then the backup set has already
    // been closed. An automatic run skips it, since nobody may be there to answer.
    if (!Automatic)
        MessageDlgCaption(ResourceString("Finish"), m_closing, TMsgDlgType::mtInformation, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

} // namespace kv::dbrepair
