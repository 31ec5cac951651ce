// The database folders of the Paradox back end: creation, information files, marking, version
// rule, backup and version update, copies.

#include "persistence/data/ParadoxManager.h"

#include "domain/core/DataBaseTable.h"
#include "domain/helpers/TextHelpers.h"
#include "persistence/settings/DBInfoSettings.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/DateUtils.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kv {

namespace {

// A consistent copy of a tables file that another user may be writing: SQLite's online backup.
bool copyTablesFile(const QString &source, const QString &destination)
{
    sqlite3 *from = nullptr;
    sqlite3 *to = nullptr;
    // The second open is reached only when the first succeeded, so a source that cannot be opened
    // creates no destination file. A failed open can still hand back a handle, so both are closed
    // below in every case; closing null does nothing.
    bool ok = sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_open_v2(QFile::encodeName(destination).constData(), &to,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (ok) {
        // Without a timeout, a lock held by another user would fail the copy at once instead of
        // being waited for.
        sqlite3_busy_timeout(from, TSqliteConnection::kBusyTimeoutMs);
        sqlite3_busy_timeout(to, TSqliteConnection::kBusyTimeoutMs);
        sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
        // A step of -1 copies all remaining pages in one call; SQLITE_DONE is the only result that
        // means the copy is complete.
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        // The finish call stands first so that it runs even after a failed step: an unfinished
        // backup would keep the connections from closing. On a null backup it does nothing, and ok
        // stays false.
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    sqlite3_close(from);
    sqlite3_close(to);
    return ok;
}

// Copies the files directly in the source, hidden and system ones included, but no subfolders. The
// result is false as soon as one copy failed, even when the others went on; an empty source gives
// true.
bool copyFolderFiles(const QString &source, const QString &destination, bool stopOnFailure)
{
    bool ok = true;
    const QFileInfoList files = QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files) {
        if (!TParadoxInterface::CopyAFile(file.absoluteFilePath(), QDir(destination).filePath(file.fileName()), false)) {
            ok = false;
            if (stopOnFailure)
                break;
        }
    }
    return ok;
}

} // namespace

void TParadoxInterface::CreateDatabase(const QString &path, TDatabaseType databaseType, TDBInfo *dbInfo)
{
    // mkpath also succeeds for a folder that already exists, so a database can be created in one.
    if (!QDir().mkpath(path))
        throw Exception(QStringLiteral("The folder %1 cannot be created").arg(QDir::toNativeSeparators(path)));
    SetAsSystemFolder(path, databaseType == TDatabaseType::dtUser);
    CreateInformation(path, databaseType, dbInfo);
    // The tables file is made now, holding no tables yet; they follow when the structure is verified.
    TSqliteConnection temp(QStringLiteral("Temp"));
    temp.Create(path);
}

void TParadoxInterface::openDatabase(TSqliteConnection &connection, const QString &folder, bool isUser)
{
    const QFileInfo tables(QDir(folder).filePath(TSqliteConnection::TablesFileName()));
    if (!tables.exists() || tables.size() == 0) {
        // Opening such a file would give an empty database, and verification would fill it with
        // empty tables: the rows of a created database would silently be gone.
        TDBInfoSettings info;
        info.LoadFromIni(TMemIniFile(DBInfoFileName(folder, isUser)), isUser);
        // A creation date in the information file, as CreateInformation writes it, tells a
        // database that lost its tables from a folder that never held one.
        if (!info.CreateDate.isEmpty())
            throw EDBError(QStringLiteral("The tables of the database in %1 are lost: the file %2 is missing or empty. "
                                          "Restore the database from a backup.")
                               .arg(QDir::toNativeSeparators(folder), TSqliteConnection::TablesFileName()));
        throw EDBError(QStringLiteral("There is no database in %1.").arg(QDir::toNativeSeparators(folder)));
    }
    connection.Open(folder);
    (isUser ? m_userOpenedEmpty : m_customerOpenedEmpty) = connection.HoldsNoTables();
}

void TParadoxInterface::checkIntegrity(TSqliteConnection &connection)
{
    // The check runs once per folder for the life of this object. Only a folder that passed is
    // remembered, so a damaged one is checked and refused again at the next attempt.
    if (m_checkedFolders.count(connection.Folder()))
        return;
    const QStringList problems = connection.QuickCheck();
    if (!problems.isEmpty())
        throw EDBError(QStringLiteral("The database in %1 is damaged (%2). Restore the database from a backup.")
                           .arg(QDir::toNativeSeparators(connection.Folder()), problems.first()));
    m_checkedFolders.insert(connection.Folder());
}

void TParadoxInterface::CreateInformation(const QString &path, TDatabaseType databaseType, TDBInfo *dbInfo)
{
    const bool isUser = databaseType == TDatabaseType::dtUser;
    if (isUser) {
        // The templates come before the information file is saved, since copying replaces files of
        // the same name and could overwrite the new entries. For the same reason a language file
        // wins over a user template file. Missing templates do not stop the creation.
        CopyFiles(path);
        CopySubFiles(path);
    }
    TDBInfoSettings info;
    info.Name = dbInfo ? dbInfo->Name : QString();
    info.Author = QString::number(ActiveUserID ? ActiveUserID() : 0);
    info.ModifyUser = info.Author;
    info.OriginalLocation = path;
    // The clock is read once, so date and time belong together even around midnight, and creation
    // and modification start out equal.
    const TDateTime now = Now();
    info.CreateDate = info.ModifyDate = DateToStr(now);
    info.CreateTime = info.ModifyTime = TimeToStr(now);
    info.DatabaseVersion = GetDBVersionNo();
    info.DatabaseID = GetNewDBID();
    TMemIniFile ini(DBInfoFileName(path, isUser));
    info.SaveToIni(ini, isUser);
}

void TParadoxInterface::SetAsSystemFolder(const QString &path, bool isUser)
{
    // An empty path would make QDir mean the current directory, and Desktop.ini would be written
    // there.
    if (path.isEmpty())
        return;
    const QDir dir(path);
    const QString icon = isUser ? QStringLiteral("UserFolder.ico") : QStringLiteral("CustomerFolder.ico");
    if (dir.exists(QStringLiteral("Desktop.ini")) && dir.exists(icon))
        return;
    TMemIniFile ini(dir.filePath(QStringLiteral("Desktop.ini")));
    const QString section = QStringLiteral(".ShellClassInfo");
    ini.WriteString(section, QStringLiteral("IconFile"), icon);
    ini.WriteString(section, QStringLiteral("InfoTip"),
                    isUser ? QStringLiteral("This is a User Database, used in Kalvora, Developed by Brinlow, Zevurer.")
                           : QStringLiteral("This is a Customer Database, used in Kalvora, Developed by Brinlow, Zevurer."));
    ini.WriteString(section, QStringLiteral("IconIndex"), QStringLiteral("0"));
    ini.UpdateFile();
}

QString TParadoxInterface::GetDBVersionNo() const { return CurrentVersioning(); }

// Works on the version recorded in the database, not on the one a caller has already read;
// CheckVersion must therefore adjust its own copy afterwards.
void TParadoxInterface::ForceVersionUpdate4100to5200(TDatabaseType databaseType)
{
    if (CurrentVersioning() != QLatin1String("5.2.0.0"))
        return;
    if (RecordedVersion(databaseType) == QLatin1String("4.1.0.0"))
        RecordVersion(databaseType, QStringLiteral("5.2.0.0"));
}

bool TParadoxInterface::CheckVersion(const QString &recordedVersion, TDatabaseType databaseType)
{
    if (recordedVersion.isEmpty())
        throw Exception(QStringLiteral("The database version could not be read!"));
    ForceVersionUpdate4100to5200(databaseType);
    // Before this day every non-empty version is accepted, even a higher one; the restamp has been
    // tried by then.
    if (Today() < kVersion52Day)
        return true;
    // The restamp above has made a 4.1.0.0 database a 5.2.0.0 one.
    const QString recorded = recordedVersion == QLatin1String("4.1.0.0") ? QStringLiteral("5.2.0.0") : recordedVersion;
    const int c = CompareVersion(recorded, GetDBVersionNo());
    if (c < 0)
        throw EVersionToLow(QStringLiteral("The database version is to low. Update the database."));
    if (c > 0)
        throw EVersionToHigh(QStringLiteral("The database version is to high. Update the program."));
    return true;
}

void TParadoxInterface::RepairDB(TDatabaseType databaseType)
{
    const bool isUser = databaseType == TDatabaseType::dtUser;
    const QString folder = isUser ? GetUserPath() : GetDataPath();
    try {
        // Only a version that is too low is handled here. One that is too high or unreadable
        // leaves RepairDB as an exception for the caller.
        CheckVersion(RecordedVersion(databaseType), databaseType);
    } catch (const EVersionToLow &) {
        // The backup is a subfolder of the database folder itself; the copy takes files only, so
        // earlier backups are not copied into it. The middle dots stand where a time has colons,
        // which Windows does not allow in file names.
        const QString backup = folder + QStringLiteral("/Backup ")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH\u00B7mm\u00B7ss"));
        // The version is stamped only after the user agreed and the whole folder was backed up:
        // a database stamped without its update would never be offered the update again.
        const bool agreed = UpdateDatabaseQuestion && UpdateDatabaseQuestion(folder, backup);
        // The order matters: without an answer handler or with a refusal no folder is made, and
        // one file that fails to copy leaves the old version recorded, so the next call asks
        // again.
        if (agreed && QDir().mkpath(backup) && CopyFilesFromSource(folder, backup))
            UpdateVer(databaseType);
    }
}

void TParadoxInterface::UpdateVer(TDatabaseType databaseType)
{
    SetDBVersion(databaseType == TDatabaseType::dtUser, GetDBVersionNo());
}

void TParadoxInterface::SetDBVersion(bool isUser, const QString &version)
{
    RecordVersion(isUser ? TDatabaseType::dtUser : TDatabaseType::dtData, version);
}

bool TParadoxInterface::CopyAFile(const QString &source, const QString &destination, bool failIfExists)
{
    if (QFileInfo::exists(destination)) {
        if (failIfExists)
            return false;
        // The old file has to go first because QFile::copy never overwrites. Write permission is
        // added before that, since Windows refuses to delete a read-only file.
        QFile::setPermissions(destination, QFile::permissions(destination) | QFileDevice::WriteOwner);
        if (!QFile::remove(destination))
            return false;
    }
    // The tables file may be in the middle of a write by another user, so it goes through SQLite;
    // a plain copy could mix pages from before and after that write.
    const bool copied = QFileInfo(source).fileName() == TSqliteConnection::TablesFileName()
        ? copyTablesFile(source, destination)
        : QFile::copy(source, destination);
    // QFile::copy carries the permissions over, so a copy of a read-only template would otherwise
    // be read-only too.
    if (copied)
        QFile::setPermissions(destination, QFile::permissions(destination) | QFileDevice::WriteOwner);
    return copied;
}

bool TParadoxInterface::CopyFiles(const QString &destination)
{
    // False here means that no template folder is set up or found, as well as that a file failed
    // to copy.
    if (UserTemplateFolder.isEmpty() || !QFileInfo(UserTemplateFolder).isDir())
        return false;
    return copyFolderFiles(UserTemplateFolder, destination, false);
}

bool TParadoxInterface::CopySubFiles(const QString &destination)
{
    if (LanguageTemplateFolder.isEmpty() || !QFileInfo(LanguageTemplateFolder).isDir())
        return false;
    return copyFolderFiles(LanguageTemplateFolder, destination, false);
}

bool TParadoxInterface::CopyFilesFromSource(const QString &source, const QString &destination)
{
    // The destination must already exist; RepairDB creates it just before the call.
    if (!QFileInfo(source).isDir() || !QFileInfo(destination).isDir())
        return false;
    static const QStringList skipped{QStringLiteral("paradox.lck"), QStringLiteral("pdoxusrs.lck"),
                                     QStringLiteral("pdoxusrs.net")};
    bool ok = true;
    const QFileInfoList files = QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files) {
        // Names are compared in lower case, so PARADOX.LCK is skipped like paradox.lck.
        const QString lower = file.fileName().toLower();
        // The rollback journal belongs to a running write; the backup copy of the file is consistent without it.
        if (skipped.contains(lower) || lower.endsWith(QLatin1String("-journal")))
            continue;
        // A failure does not end the loop: the remaining files are still copied, but the result
        // tells the caller that the copy is incomplete.
        if (!CopyAFile(file.absoluteFilePath(), QDir(destination).filePath(file.fileName()), false))
            ok = false;
    }
    return ok;
}

TDBInfoSettings TParadoxInterface::GetDBInfo(bool isUser)
{
    TDBInfoSettings info;
    const QString folder = isUser ? GetUserPath() : GetDataPath();
    // With no folder open, the settings come back with their defaults.
    if (!folder.isEmpty())
        info.LoadFromIni(TMemIniFile(DBInfoFileName(folder, isUser)), isUser);
    return info;
}

// Gives the ID of the user database that the customer database is tied to. A positive recorded ID
// is kept, even if another user database is open now; otherwise the open one's ID is recorded and
// returned. With 0 recorded and 17 in the user database, 17 is stored and later calls read it from
// the customer file. Without a customer folder the result is 0.
int TParadoxInterface::GetOrSetUserDataBaseID()
{
    if (GetDataPath().isEmpty())
        return 0;
    TDBIniFile data(DBInfoFileName(GetDataPath(), false));
    int recorded = data.GetUserDBID();
    if (recorded <= 0 && !GetUserPath().isEmpty()) {
        recorded = TDBIniFile(DBInfoFileName(GetUserPath(), true)).GetDatabaseID();
        // Only a positive ID is stored, so a customer database without a valid one stays open to
        // being tied later.
        if (recorded > 0)
            data.SetUserDBID(recorded);
    }
    return recorded;
}

} // namespace kv
