/*
 * Gives each repair run a numbered backup set, reusing the numbers in a ring, and keeps one INI
 * section per set. PrepareBackupSet reads the last number, picks the next, writes the opening
 * record and then makes the folder; EndBackupSet later overwrites the provisional end in the same
 * section. Nothing but the log file carries the position in the ring from one run to the next.
 */
#include "tools/db-repair/BackupSets.h"

#include "persistence/collector/CollectorRegistry.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/DateUtils.h"

#include <QDir>

#include <cstdint>

#include <pwd.h>
#include <unistd.h>

namespace kv::dbrepair {

namespace {
const QString BackupSection = QStringLiteral("Backup");
const QString LastSetKey = QStringLiteral("Last Backup Set ID");

QString setSection(int Set) { return QStringLiteral("Backup Set ") + QString::number(Set); }
} // namespace

TBackupLog::TBackupLog(QString DatabaseFolder) : m_folder(std::move(DatabaseFolder)) {}

QString TBackupLog::FileName() const { return QDir(m_folder).filePath(QStringLiteral("#Backup Log.INI")); }

// With 3 sets, 1 is followed by 2, 2 by 3, and 3 by 1, since 3 > 3 fails. A Last of 200 becomes
// -56 as a signed byte and so gives 1.
int TBackupLog::NextSetNumber(int Last, int SetsUsed)
{
    // The set number is one signed byte in the log. A number below 1 (a log edited by hand) starts
    // again at the first set instead of naming a folder "Backup -55".
    const int last = std::int8_t(Last);
    return last >= 1 && std::int8_t(SetsUsed) > last ? last + 1 : 1;
}

QString TBackupLog::SetFolderName(int Set)
{
    return Set == 1 ? QStringLiteral("Backup") : QStringLiteral("Backup ") + QString::number(Set);
}

QString TBackupLog::PrepareBackupSet(int SetsUsed, const TBackupSetInfo &Info)
{
    // The default 100 stands for a log without a last number: with 3 sets, 3 > 100 fails and the
    // first run gets set 1.
    const int last = TMemIniFile(FileName()).ReadInteger(BackupSection, LastSetKey, 100);
    m_set = NextSetNumber(last, SetsUsed);
    BeginBackupSet(m_set, Info);
    const QString folder = QDir(m_folder).filePath(SetFolderName(m_set));
    // A folder that cannot be made shows when the first copy into it fails.
    QDir().mkpath(folder);
    return folder + QLatin1Char('/');
}

void TBackupLog::BeginBackupSet(int Set, const TBackupSetInfo &Info)
{
    TMemIniFile ini(FileName());
    const QString section = setSection(Set);
    const QString now = DateTimeToStr(Now());
    ini.WriteInteger(BackupSection, LastSetKey, Set);
    ini.WriteString(section, QStringLiteral("Repair Program Version"), Info.ProgramVersion);
    ini.WriteString(section, QStringLiteral("Backup Started"), now);
    ini.WriteString(section, QStringLiteral("Backup Ended"), now);
    // Until EndBackupSet replaces them, the end time equals the start time and this message
    // stands, so a run that breaks off stays recognisable in the log.
    ini.WriteString(section, QStringLiteral("End Message"), QStringLiteral("Not finished..."));
    ini.WriteString(section, QStringLiteral("Owner Name"), Info.OwnerName);
    ini.WriteString(section, QStringLiteral("Organization"), Info.Organization);
    for (const auto &[caption, on] : Info.Options)
        ini.WriteBool(section, caption, on);
    ini.UpdateFile();
}

void TBackupLog::EndBackupSet(int Set, const QString &Message)
{
    TMemIniFile ini(FileName());
    ini.WriteString(setSection(Set), QStringLiteral("Backup Ended"), DateTimeToStr(Now()));
    ini.WriteString(setSection(Set), QStringLiteral("End Message"), Message);
    ini.UpdateFile();
}

int BackupSetsUsed()
{
    return TCollectorRegistry::ReadInteger({regkeys::Policy, QStringLiteral("Backup Sets Used"), TRegLookup::rlUser, true}, 3);
}

QString RegisteredOwner()
{
    // An unknown user id yields a null record and an empty owner; a null comment field is read as
    // empty text and falls through to the user name.
    const passwd *account = getpwuid(getuid());
    if (!account)
        return {};
    // The full name is the first field of the comment ("Ann Smith,Room 4,...").
    const QString fullName = QString::fromLocal8Bit(account->pw_gecos ? account->pw_gecos : "").section(QLatin1Char(','), 0, 0).trimmed();
    return fullName.isEmpty() ? QString::fromLocal8Bit(account->pw_name) : fullName;
}

} // namespace kv::dbrepair
