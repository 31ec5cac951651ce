#pragma once
// The backup sets of a database folder: numbered folders ("Backup", "Backup 2", …) that receive the
// copy of the tables file taken before a run changes it and the run's text reports, and the file
// "#Backup Log.INI" that records who ran which version of the tool, when, with which options, and
// how the run ended.

#include <QString>

#include <utility>
#include <vector>

namespace kv::dbrepair {

struct TBackupSetInfo {
    QString ProgramVersion;
    QString OwnerName;
    QString Organization;
    // The options' captions and states, in their order; empty for a user database.
    std::vector<std::pair<QString, bool>> Options;
};

class TBackupLog {
public:
    explicit TBackupLog(QString DatabaseFolder);

    // The log file of the folder.
    QString FileName() const;
    // The number after Last when SetsUsed (both taken as signed bytes) is greater and Last is a set
    // number (1 or more), else 1.
    static int NextSetNumber(int Last, int SetsUsed);
    // "Backup" for set 1, "Backup <n>" for the others.
    static QString SetFolderName(int Set);
    // Opens the next set: records it in the log and creates its folder when missing. Returns the
    // set's folder with a trailing "/". Raises EIniFileException when the log cannot be written.
    QString PrepareBackupSet(int SetsUsed, const TBackupSetInfo &Info);
    // The set opened last by PrepareBackupSet (0 before).
    int CurrentSet() const { return m_set; }
    // Closes Set with its end time and Message. Raises EIniFileException when the log cannot be written.
    void EndBackupSet(int Set, const QString &Message);

private:
    void BeginBackupSet(int Set, const TBackupSetInfo &Info);
    QString m_folder;
    int m_set = 0;
};

// The number of backup sets ("Backup Sets Used" of the policies); 3, written, when absent.
int BackupSetsUsed();
// The registered owner of this installation: the user's full name from the account database
// (the user name when it has none).
QString RegisteredOwner();

} // namespace kv::dbrepair
