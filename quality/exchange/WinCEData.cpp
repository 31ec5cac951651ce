/*
 * Synchronises the files of one local folder with an FTP or SFTP server or with a second folder,
 * and fetches photos from the server. SyncWithServer and SyncWithExternalFolder first act on
 * marker files that ask for deletions, then compare modification times and copy the newer file
 * over the older. After a transfer the two copies are given equal stamps, which is how the next
 * run knows that nothing changed. MoveToTrashbin puts files aside in a subfolder, which the server
 * run clears by age. Transfer errors reach the caller through the Boolean answer and the Flags,
 * since exceptions are caught on the way.
 */
#include "quality/exchange/WinCEData.h"

#include "domain/helpers/NumberConversions.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/quality/Inspections.h"
#include "persistence/collector/Collector.h"
#include "persistence/mappers/SyncFolders.h"
#include "platform/rtl/StringList.h"
#include "quality/exchange/DataModuleFTPQual.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimeZone>

namespace kv {

namespace {

// The folder is made beside the file being moved. Listings that use QDir::Files do not return it,
// so its contents are not synchronised.
const QString kTrashFolder = QStringLiteral("[[Trashbin]]");
const QString kStandardNotes = QStringLiteral("TulmStandardNotes.txt");

std::function<TTrashRetention()> &retentionSource()
{
    // A function-local static is built on first use and shared by the whole process, so one source
    // serves all targets.
    static std::function<TTrashRetention()> source;
    return source;
}

std::function<QString()> &dataPathSource()
{
    static std::function<QString()> source;
    return source;
}

TTrashRetention currentRetention()
{
    // A source set by the caller goes before the collector; without either, the default values of
    // TTrashRetention apply.
    if (retentionSource())
        return retentionSource()();
    ICollector *collector = TCollectorFactory::Existing();
    if (!collector)
        return {};
    return {collector->GetKeepInspectionFilesBackupInSeconds(), collector->GetKeepInspectionFilesBackupInMonths(),
            collector->GetKeepInspectionFilesBackupInDays()};
}

QString currentDataPath()
{
    if (dataPathSource())
        return dataPathSource()();
    ICollector *collector = TCollectorFactory::Existing();
    return collector ? collector->GetDataPath() : QString();
}

// The name with its extension (from the last ".") replaced by Extension.
QString changeExtension(const QString &Name, const QString &Extension)
{
    // A dot inside a folder name must not count: "/a.b/file" stays whole and gets Extension
    // appended, while "Insp1._dat_Remove" with ".dat" becomes "Insp1.dat".
    const int dot = Name.lastIndexOf(QLatin1Char('.'));
    const int slash = Name.lastIndexOf(QLatin1Char('/'));
    return (dot > slash ? Name.left(dot) : Name) + Extension;
}

std::int64_t stampOf(const QString &File)
{
    return QFileInfo(File).lastModified().toSecsSinceEpoch();
}

bool setStamp(const QString &File, std::int64_t Stamp)
{
    QFile file(File);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::fromSecsSinceEpoch(Stamp, Qt::UTC), QFileDevice::FileModificationTime);
}

bool isInspectionFile(const QString &Name)
{
    // Matches "Insp1.dat" and "Insp1.dat_x" but not "Insp1._dat", so a returned file is not sent
    // again.
    return Name.startsWith(QLatin1String("Insp")) && Name.contains(QLatin1String(".dat"));
}

} // namespace

// --- Helpers -------------------------------------------------------------------------------------

bool MoveToTrashbin(const QString &File)
{
    const QFileInfo info(File);
    if (!info.isFile())
        return false;
    const QString trash = QDir(info.absolutePath()).filePath(kTrashFolder);
    if (!QDir().mkpath(trash))
        return false;
    // Middle dots take the place of colons, which Windows file names cannot hold. The time goes
    // behind the full name, so cleanTrash still recognises the beginning, and repeated moves of
    // one name do not collide unless they fall in the same second.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH\u00B7mm\u00B7ss"));
    return QFile::rename(File, QDir(trash).filePath(info.fileName() + QStringLiteral(" (") + stamp + QLatin1Char(')')));
}

// Files older than the returned time may go. Seconds above 0 decide alone: 60 seconds with 6
// months gives Now minus 60 seconds. Otherwise months and days add up, negative ones counting as
// 0, and with nothing set the limit is three months back.
QDateTime TrashLimit(const TTrashRetention &Retention, const QDateTime &Now)
{
    if (Retention.Seconds > 0)
        return Now.addSecs(-Retention.Seconds);
    if (Retention.Months > 0 || Retention.Days > 0)
        return Now.addMonths(-std::max(Retention.Months, 0)).addDays(-std::max(Retention.Days, 0));
    return Now.addMonths(-3);
}

// The name comes from a server listing and is joined to a local folder, so it must not carry path
// parts, a drive colon or control characters.
bool IsSafePhotoName(const QString &Name)
{
    if (Name.isEmpty() || Name == QLatin1String(".") || Name == QLatin1String("..") || Name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : Name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            return false;
    // The size check wants at least one character before the extension: "a.jpg" has 5 and passes,
    // ".jpg" has 4 and fails. The comparison is case-sensitive, so "a.JPG" fails too.
    return Name.endsWith(QLatin1String(".jpg")) && Name.size() > 4;
}

QString CustomerFolderKey(const TCustomer &Customer, const QString &DataPath)
{
    // An ID "K7" with OID 42 gives "K7-42-" followed by the directory code. FetchPhotosFromServer
    // looks for a server folder of exactly this name.
    return Customer.GetUniqueID() + QLatin1Char('-') + QString::number(Customer.GetOID()) + QLatin1Char('-') +
           DirectoryCodeAsStringForInspections(DataPath);
}

// --- Target --------------------------------------------------------------------------------------

TWinCEData::TWinCEData(TSyncFolder *Folder) : m_folder(Folder) { ReloadSettings(); }

void TWinCEData::ReloadSettings()
{
    // A target built from settings alone has no folder and keeps what it was given, as does one
    // after DeleteTarget.
    TSyncFolder *Folder = m_folder;
    if (!Folder)
        return;
    m_settings = {};
    m_settings.UniqueID = Folder->GetUniqueID();
    m_settings.Name = Folder->GetText();
    m_settings.Description = Folder->GetDescription();
    m_settings.Kind = Folder->GetSyncPathType();
    m_settings.LocalFolder = Folder->GetFilepath();
    m_settings.ExternalFolder = Folder->GetExternalFilepath();
    m_settings.Server = Folder->GetFTPServer();
    m_settings.UserName = Folder->GetFTPUserName();
    m_settings.Password = Folder->GetFTPPassword();
    m_settings.RemoteFolder = Folder->GetFTPFolder();
    m_settings.Port = Folder->GetFTPPort();
    m_settings.Passive = Folder->GetFTPPassive();
    // The settings constructor applies the same rule, so LocalFolder is either empty or ends in a
    // slash, however the target was made.
    if (!m_settings.LocalFolder.isEmpty() && !m_settings.LocalFolder.endsWith(QLatin1Char('/')))
        m_settings.LocalFolder += QLatin1Char('/');
}

TWinCEData::TWinCEData(const TSyncTargetSettings &Settings) : m_settings(Settings)
{
    if (!m_settings.LocalFolder.isEmpty() && !m_settings.LocalFolder.endsWith(QLatin1Char('/')))
        m_settings.LocalFolder += QLatin1Char('/');
}

void TWinCEData::SetRetentionSource(std::function<TTrashRetention()> Source) { retentionSource() = std::move(Source); }

void TWinCEData::SetDataPathSource(std::function<QString()> Source) { dataPathSource() = std::move(Source); }

QString TWinCEData::KindCaption() const
{
    return remote() ? QStringLiteral("FTP Sync Folder") : QStringLiteral("Local Sync Folder");
}

bool TWinCEData::remote() const
{
    return m_settings.Kind == TSyncPathType::sptFTPSyncFolderDB || m_settings.Kind == TSyncPathType::sptSFTPSyncFolderDB;
}

void TWinCEData::DeleteTarget()
{
    // Delete frees the folder; the target no longer refers to it.
    if (m_folder)
        m_folder->Delete();
    m_folder = nullptr;
}

bool TWinCEData::IsDisabled() const { return m_folder && m_folder->GetDisabledDevice(); }

void TWinCEData::SetDisabled(bool Value)
{
    if (m_folder)
        m_folder->SetDisabledDevice(Value);
}

QString TWinCEData::GetGrouping() const { return m_folder ? m_folder->GetGrouping() : QString(); }

std::unique_ptr<TStringList> TWinCEData::GetGroups() const { return SplitTextToListUnknownSeparator(GetGrouping()); }

bool TWinCEData::HasGroup(const QString &Name) const
{
    // An empty name matches every target, also one without groups.
    if (Name.isEmpty())
        return true;
    const std::unique_ptr<TStringList> groups = GetGroups();
    for (int i = 0; i < groups->Count(); ++i)
        if ((*groups)[i] == Name)
            return true;
    return false;
}

bool TWinCEData::SyncFolderExists() const { return !m_settings.LocalFolder.isEmpty() && QFileInfo(m_settings.LocalFolder).isDir(); }

bool TWinCEData::ExternalFolderExists() const
{
    return !m_settings.ExternalFolder.isEmpty() && QFileInfo(m_settings.ExternalFolder).isDir();
}

void TWinCEData::MarkSyncNeeded()
{
    // A target that is not remote does not become pending, so PendingSyncCount leaves it out.
    if (remote())
        m_pending = true;
}

bool TWinCEData::SyncNeeded() const { return remote() && m_pending; }

QString TWinCEData::connectingText() const
{
    return m_settings.Kind == TSyncPathType::sptSFTPSyncFolderDB ? QStringLiteral("Connecting (SFTP)...") : QStringLiteral("Connecting (FTP)...");
}

void TWinCEData::show(const TSyncStepText &Status, const QString &Text, const QString &Name) const
{
    if (Status)
        Status(Name.isEmpty() ? Text : Text + QLatin1Char(' ') + Name);
}

QStringList TWinCEData::localFiles(const std::function<bool(const QString &)> &Keep) const
{
    // The result is a finished list of paths, so callers can move or delete the files while
    // walking it.
    QStringList out;
    const QDir dir(m_settings.LocalFolder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        if (Keep(name))
            out << dir.filePath(name);
    return out;
}

QString TWinCEData::FindInspectionFile() const
{
    // A ".dat" file goes before a returned "._dat" one. The first by name is taken, and value(0)
    // turns an empty list into an empty string.
    const QStringList dat = localFiles([](const QString &n) { return n.startsWith(QLatin1String("Insp")) && n.endsWith(QLatin1String(".dat")); });
    if (!dat.isEmpty())
        return dat.first();
    const QStringList returned = localFiles([](const QString &n) { return n.startsWith(QLatin1String("Insp")) && n.endsWith(QLatin1String("._dat")); });
    return returned.value(0);
}

QString TWinCEData::FindOldInspectionFile() const
{
    static const QRegularExpression old(QStringLiteral("^old_Insp.*\\.dat_"));
    return localFiles([](const QString &n) { return old.match(n).hasMatch(); }).value(0);
}

void TWinCEData::DeleteOldInspectionFiles(bool Ask, const std::function<int(const QString &)> &Confirm)
{
    // The first remaining file is looked up again after each removal. Confirm answers 1 to delete
    // this file and 2 to delete it and the rest unasked; any other number ends the run.
    bool all = !Ask;
    for (QString file = FindOldInspectionFile(); !file.isEmpty(); file = FindOldInspectionFile()) {
        if (!all && Confirm) {
            const int answer = Confirm(QStringLiteral("Delete File: ") + file);
            if (answer == 2)
                all = true;
            else if (answer != 1)
                return;
        }
        // A file that cannot be removed would be found again without end, so the loop stops.
        if (!QFile::remove(file))
            return;
    }
}

void TWinCEData::ApplyConnectionSettings(TDataModuleFTPQual &Module) const
{
    Module.SetConnectionKind(connectionKind());
    Module.SetPassive(m_settings.Passive);
    Module.SetHost(m_settings.Server);
    Module.SetPort(m_settings.Port);
    Module.SetUserName(m_settings.UserName);
    Module.SetPassword(m_settings.Password);
}

std::uint8_t TWinCEData::connectionKind() const { return ftp() ? TDataModuleFTPQual::ckFTP : TDataModuleFTPQual::ckSFTP; }

void TWinCEData::connectFresh(TDataModuleFTPQual &Module) const
{
    // Settings first, then a new connection, so an open one to another server or user is not
    // carried on.
    ApplyConnectionSettings(Module);
    if (Module.IsConnected())
        Module.Disconnect();
    Module.Connect();
    if (!Module.IsConnected())
        throw EFtpQualError(QStringLiteral("No connection."));
}

bool TWinCEData::CheckConnection(TDataModuleFTPQual &Module) const
{
    // The answer is the server's: a tile must not show a good server for a wrong host or password.
    bool ok = false;
    try {
        connectFresh(Module);
        ok = Module.ChangeFolder(m_settings.RemoteFolder, true);
    } catch (const Exception &) {
        ok = false;
    }
    // Done after success too, so a connection the module had before the check is closed as well.
    Module.Disconnect();
    return ok;
}

// --- With a server -------------------------------------------------------------------------------

bool TWinCEData::SyncWithServer(TDataModuleFTPQual &Module, bool WithCustomerInfo, const TSyncStepText &Status,
                                std::uint8_t &Flags, bool KeepConnection)
{
    Flags = 0;
    // Cleared whatever the outcome; the caller marks a failed target pending again after its run.
    m_pending = false;
    // An empty folder path has to stop here, because QDir would read it as the current directory.
    if (!SyncFolderExists()) {
        Flags |= srLocalFolderMissing;
        return false;
    }
    bool answer = false;
    try {
        show(Status, connectingText());
        // An open connection is reused only if kind, mode, port, host, user and password all match
        // the target; otherwise connectFresh replaces it. This lets a run over several targets on
        // one server log in once.
        const bool same = KeepConnection && Module.IsConnected() && Module.GetConnectionKind() == connectionKind() &&
                          Module.GetPassive() == m_settings.Passive &&
                          Module.GetPort() == m_settings.Port && Module.GetHost() == m_settings.Server &&
                          Module.GetUserName() == m_settings.UserName;
        if (!same || Module.GetPassword() != m_settings.Password)
            connectFresh(Module);
        // The target's remote folder is named from the log-in folder, also on a kept connection.
        Module.ReturnToLoginFolder();
        if (m_onConnected)
            m_onConnected();
        // An empty remote folder means the log-in folder, which needs no check.
        if (m_settings.RemoteFolder.isEmpty() || Module.FolderExists(m_settings.RemoteFolder, true)) {
            show(Status, QStringLiteral("Syncronizing..."));
            // Caught apart from the outer block, so an error while handling files is not reported
            // as srNoConnection and, with KeepConnection, leaves the connection open.
            try {
                syncServerFolder(Module, WithCustomerInfo, Status);
                answer = true;
            } catch (const Exception &) {
                answer = false;
            }
        } else {
            Flags |= srRemoteFolderMissing;
        }
    } catch (const Exception &) {
        if (m_onConnectionFailed)
            m_onConnectionFailed();
        Module.Disconnect();
        Flags |= srNoConnection;
        show(Status, QStringLiteral("No Connection Available..."));
        answer = false;
    }
    if (!KeepConnection && Module.IsConnected())
        Module.Disconnect();
    return answer;
}

// Enters the remote folder, works off the markers and old trash, then handles the files in name
// order. A single file that fails does not stop the others or change the caller's answer.
void TWinCEData::syncServerFolder(TDataModuleFTPQual &Module, bool WithCustomerInfo, const TSyncStepText &Status)
{
    if (!Module.ChangeFolder(TDataModuleFTPQual::NormalizePath(m_settings.RemoteFolder), false))
        throw EFtpQualError(QStringLiteral("The remote folder could not be entered."));
    withdrawOnServer(Module, Status);
    cleanTrash(Status);
    // The ".CINFO" test also lets ".CINFOX" files and ".CINFO_Remove" markers through; the loop
    // below skips the markers.
    const QStringList files = localFiles([WithCustomerInfo](const QString &n) {
        return isInspectionFile(n) || (WithCustomerInfo && n.contains(QLatin1String(".CINFO"))) || n == kStandardNotes;
    });
    for (const QString &file : files) {
        if (file.contains(QLatin1String("_Remove")) || file.endsWith(QLatin1String("._Delete")))
            continue; // markers were handled above
        show(Status, QStringLiteral("Syncronizing..."), QFileInfo(file).fileName());
        try {
            syncFileWithServer(Module, file, Status);
        } catch (const Exception &) {
            // The next file follows.
        }
    }
    // Takes up markers that were written while the files were being transferred.
    withdrawOnServer(Module, Status);
}

// Each marker names a file to withdraw: with its extension changed it gives the name on the
// server. The server's file is deleted first and the marker put away last, so an exception from
// DeleteFile leaves the marker for the next run.
void TWinCEData::withdrawOnServer(TDataModuleFTPQual &Module, const TSyncStepText &Status)
{
    const auto ends = [](const char *Ext) { return [Ext](const QString &n) { return n.endsWith(QLatin1String(Ext)); }; };
    for (const QString &marker : localFiles([](const QString &n) { return n.startsWith(QLatin1String("Insp")) && n.endsWith(QLatin1String("._Delete")); })) {
        const QString name = QFileInfo(marker).fileName();
        show(Status, QStringLiteral("Deleting"), name);
        Module.DeleteFile(changeExtension(name, QStringLiteral(".dat")));
        show(Status, QStringLiteral("Syncronizing..."), name);
        try {
            // The marker itself is treated like a file: if the server holds neither
            // "Insp1._Delete" nor "Insp1._dat" it is uploaded, and if a newer "Insp1._dat" is
            // there, that one is fetched. An error does not keep the marker out of the trash.
            syncFileWithServer(Module, marker, Status);
        } catch (const Exception &) {
        }
        MoveToTrashbin(marker);
    }
    for (const QString &marker : localFiles(ends("._dat_Remove"))) {
        const QString name = QFileInfo(marker).fileName();
        show(Status, QStringLiteral("Deleting"), name);
        Module.DeleteFile(changeExtension(name, QStringLiteral(".dat")));
        Module.DeleteFile(changeExtension(name, QStringLiteral("._dat")));
        MoveToTrashbin(marker);
    }
    for (const QString &marker : localFiles(ends(".CINFO_Remove"))) {
        const QString name = QFileInfo(marker).fileName();
        show(Status, QStringLiteral("Deleting"), name);
        Module.DeleteFile(changeExtension(name, QStringLiteral(".CINFO")));
        QFile::remove(marker);
    }
    for (const QString &marker : localFiles(ends(".CINFOX_Remove"))) {
        const QString name = QFileInfo(marker).fileName();
        show(Status, QStringLiteral("Deleting"), name);
        Module.DeleteFile(changeExtension(name, QStringLiteral(".CINFOX")));
        MoveToTrashbin(marker);
    }
}

void TWinCEData::cleanTrash(const TSyncStepText &Status) const
{
    const QDir trash(QDir(m_settings.LocalFolder).filePath(kTrashFolder));
    if (!trash.exists())
        return;
    const QDateTime limit = TrashLimit(currentRetention(), QDateTime::currentDateTime());
    for (const QFileInfo &info : trash.entryInfoList(QDir::Files, QDir::Name)) {
        const QString name = info.fileName();
        if (!(name.startsWith(QLatin1String("CustomerInfo")) || name.startsWith(QLatin1String("Insp"))))
            continue;
        // Age is the file's modification time, not the time written into its name.
        if (info.lastModified() < limit) {
            show(Status, QStringLiteral("Deleting old backup files"), name);
            QFile::remove(info.filePath());
        }
    }
}

// Decides by stamps which side wins. Local 100 against server 200 downloads, 200 against 100
// replaces the server's file, and equal stamps change nothing and count as success. A negative
// size means that the server lacks the file; a server stamp of 0 counts as unknown and leads to a
// download.
bool TWinCEData::syncFileWithServer(TDataModuleFTPQual &Module, const QString &Local, const TSyncStepText &Status)
{
    const std::int64_t localStamp = stampOf(Local);
    QString name = QFileInfo(Local).fileName();
    std::int64_t size = Module.FileSize(name);
    bool returned = false;
    if (size < 0) {
        // A file missing under its own name may have come back as "Insp1._dat"; if both are
        // absent, the local file is uploaded.
        const QString returnedName = changeExtension(name, QStringLiteral("._dat"));
        if (returnedName != name) {
            const std::int64_t returnedSize = Module.FileSize(returnedName);
            if (returnedSize >= 0) {
                name = returnedName;
                size = returnedSize;
                returned = true;
            }
        }
    }
    if (size < 0) {
        show(Status, QStringLiteral("Uploading"), name);
        return uploadFile(Module, Local, name);
    }
    const std::int64_t serverStamp = Module.FileDate(name);
    bool downloaded = false;
    if (serverStamp == 0 || localStamp < serverStamp) {
        downloaded = downloadFile(Module, Local, name, returned, size, serverStamp);
    } else if (serverStamp < localStamp) {
        show(Status, QStringLiteral("Deleting"), name);
        Module.DeleteFile(name);
        show(Status, QStringLiteral("Uploading"), name);
        return uploadFile(Module, Local, name);
    } else {
        return true;
    }
    // The returned file leaves the server only after a successful download; until then the server
    // still holds it.
    if (downloaded && returned)
        Module.DeleteFile(name);
    return downloaded;
}

bool TWinCEData::uploadFile(TDataModuleFTPQual &Module, const QString &Local, const QString &Name)
{
    // FTP gets five tries, SFTP one. A try counts only if the server reports the local size and a
    // stamp that could be set on the local file.
    const int attempts = ftp() ? 5 : 1;
    const std::int64_t localSize = QFileInfo(Local).size();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        try {
            if (Module.Upload(Local, Name) && Module.FileSize(Name) == localSize) {
                // Both copies carry the server's stamp, so the next run sees them equal.
                const std::int64_t stamp = Module.FileDate(Name);
                if (stamp > 0 && setStamp(Local, stamp))
                    return true;
            }
        } catch (const Exception &) {
        }
        // Removes an incomplete or unconfirmed file, so that the next try or the next run does not
        // compare against it.
        Module.DeleteFile(Name);
    }
    return false;
}

// A normal download arrives as "Insp1._Temp" and takes the place of "Insp1.dat"; a returned one
// stays as "Insp1._dat" while "Insp1.dat" goes to the trash. Size and Stamp are the server's
// values, read by the caller beforehand.
bool TWinCEData::downloadFile(TDataModuleFTPQual &Module, const QString &Local, const QString &Name, bool Returned,
                              std::int64_t Size, std::int64_t Stamp)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString fetched = changeExtension(Local, Returned ? QStringLiteral("._dat") : QStringLiteral("._Temp"));
        try {
            // The order is size check, local file to the trash, rename. QFile::rename does not
            // overwrite, so Local must have been moved away before.
            const bool verified = Module.Download(Name, fetched) && QFileInfo(fetched).size() == Size;
            // The local file goes into the trash only after a verified download.
            if (verified && MoveToTrashbin(Local) && (Returned || QFile::rename(fetched, Local))) {
                // Takes over the server's stamp, so the next comparison finds both sides equal.
                if (Stamp > 0)
                    setStamp(Returned ? fetched : Local, Stamp);
                return true;
            }
        } catch (const Exception &) {
        }
        QFile::remove(fetched);
        if (!QFileInfo::exists(Local))
            return false; // moved away; nothing left to replace
    }
    return false;
}

// --- With an external folder ---------------------------------------------------------------------

namespace {

// Copies Source to Target (never over a file) with up to 5 attempts; the copy must have the
// source's size and gets its stamp.
bool verifiedCopy(const QString &Source, const QString &Target)
{
    const QFileInfo source(Source);
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (QFile::copy(Source, Target) && QFileInfo(Target).size() == source.size() &&
            setStamp(Target, source.lastModified().toSecsSinceEpoch()))
            return true;
        // Clears the way for the next attempt, as QFile::copy refuses an existing target.
        QFile::remove(Target);
    }
    return false;
}

} // namespace

// Follows the stamp rule of syncFileWithServer, but reaches the other side through plain file
// operations and therefore needs no connection.
bool TWinCEData::syncFileWithFolder(const QString &Local, const QString &Folder, const TSyncStepText &Status)
{
    const QDir dest(Folder);
    QString name = QFileInfo(Local).fileName();
    bool returned = false;
    if (!QFileInfo::exists(dest.filePath(name))) {
        const QString returnedName = changeExtension(name, QStringLiteral("._dat"));
        if (returnedName != name && QFileInfo::exists(dest.filePath(returnedName))) {
            name = returnedName;
            returned = true;
        } else {
            show(Status, QStringLiteral("Uploading"), name);
            if (!QFile::copy(Local, dest.filePath(name)))
                return false;
            // The local file takes the copy's stamp, so both are equal in the next run.
            return setStamp(Local, stampOf(dest.filePath(name)));
        }
    }
    const QString remoteFile = dest.filePath(name);
    const std::int64_t localStamp = stampOf(Local), remoteStamp = stampOf(remoteFile);
    if (remoteStamp == 0 || remoteStamp > localStamp) {
        if (returned) {
            const QString fetched = changeExtension(Local, QStringLiteral("._dat"));
            if (!verifiedCopy(remoteFile, fetched) || !MoveToTrashbin(Local))
                return false;
            // MoveToTrashbin works beside the file it is given, so this one lands in a trash
            // subfolder of the external folder.
            MoveToTrashbin(remoteFile);
            return true;
        }
        // The local file is swapped through two side names: the newer file arrives as
        // "Insp1._Temp", the old one becomes "Insp1._TempOri", and only then does the new one get
        // its real name. If that last rename fails, the old file is put back.
        const QString temp = changeExtension(Local, QStringLiteral("._Temp"));
        const QString original = changeExtension(Local, QStringLiteral("._TempOri"));
        if (!verifiedCopy(remoteFile, temp))
            return false;
        if (!QFile::rename(Local, original)) {
            QFile::remove(temp);
            return false;
        }
        if (!QFile::rename(temp, Local)) {
            QFile::remove(temp);
            QFile::rename(original, Local);
            return false;
        }
        QFile::remove(original);
        return true;
    }
    if (remoteStamp < localStamp) {
        show(Status, QStringLiteral("Deleting"), name);
        // Frees the name for the copy and keeps the old content in the external folder's trash.
        MoveToTrashbin(remoteFile);
        show(Status, QStringLiteral("Uploading"), name);
        return verifiedCopy(Local, remoteFile);
    }
    return true;
}

bool TWinCEData::SyncWithExternalFolder(std::uint8_t &Flags, const TSyncStepText &Status)
{
    Flags = 0;
    m_pending = false;
    if (!SyncFolderExists()) {
        Flags |= srLocalFolderMissing;
        return false;
    }
    show(Status, QStringLiteral("Syncronizing External Folder"));
    if (!ExternalFolderExists()) {
        Flags |= srExternalFolderMissing;
        return false;
    }
    const QDir external(m_settings.ExternalFolder);
    for (const QString &marker : localFiles([](const QString &n) { return n.endsWith(QLatin1String("._dat_Remove")); })) {
        const QString name = QFileInfo(marker).fileName();
        show(Status, QStringLiteral("Deleting"), name);
        QFile::remove(external.filePath(changeExtension(name, QStringLiteral(".dat"))));
        QFile::remove(external.filePath(changeExtension(name, QStringLiteral("._dat"))));
        MoveToTrashbin(marker);
    }
    // The "_Remove" test keeps out names such as "Insp1.dat_Remove", which isInspectionFile
    // accepts.
    for (const QString &file : localFiles([](const QString &n) { return (isInspectionFile(n) && !n.endsWith(QLatin1String("_Remove"))) || n == kStandardNotes; })) {
        show(Status, QStringLiteral("Syncronizing External Folder"), QFileInfo(file).fileName());
        syncFileWithFolder(file, m_settings.ExternalFolder, Status);
    }
    return true;
}

// --- Photos --------------------------------------------------------------------------------------

bool TWinCEData::fetchPhoto(TDataModuleFTPQual &Module, const QString &Name, const QString &ImageFolder, const TSyncStepText &Status)
{
    // Long names are cut for display: 60 characters become the first 10, three dots and the last
    // 28, 41 in all.
    show(Status, QStringLiteral("Download Images..."), (Name.size() > 50 ? Name.left(10) + QStringLiteral("...") + Name.right(28) : Name));
    if (!IsSafePhotoName(Name) || !QDir().mkpath(ImageFolder))
        return false;
    const QDir folder(ImageFolder);
    QString target = folder.filePath(Name);
    // An existing photo is not overwritten: with "a.jpg" and "a~1.jpg" present, the new one
    // becomes "a~2.jpg".
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = folder.filePath(changeExtension(Name, QStringLiteral("~%1.jpg").arg(n)));
    try {
        if (!Module.Download(Name, target))
            return false;
        const std::int64_t stamp = Module.FileDate(Name);
        if (stamp > 0)
            setStamp(target, stamp);
        const std::int64_t size = QFileInfo(target).size();
        // The server's photo is deleted only when the local copy has the same size and is not
        // empty; otherwise it stays there.
        if (size > 0 && size == Module.FileSize(Name)) {
            Module.DeleteFile(Name);
            return true;
        }
    } catch (const Exception &) {
    }
    return false;
}

// Expects one folder per customer key inside "Photo" below the remote folder. Customers without a
// key or without such a folder are passed over, and a missing "Photo" folder is no error: the
// answer is still true.
bool TWinCEData::FetchPhotosFromServer(TDataModuleFTPQual &Module, const QList<TPhotoCustomer> &Customers,
                                       const TSyncStepText &Status, std::uint8_t &Flags)
{
    Flags = 0;
    bool answer = false;
    try {
        show(Status, connectingText());
        Module.PrepareFtpClient();
        Module.PrepareSftpClient();
        connectFresh(Module);
        if (!m_settings.RemoteFolder.isEmpty() && !Module.ChangeFolder(m_settings.RemoteFolder, true)) {
            Flags |= srRemoteFolderMissing;
            Module.Disconnect();
            return false;
        }
        show(Status, QStringLiteral("Syncronizing..."));
        if (Module.FolderExists(QStringLiteral("Photo"), false) && Module.ChangeFolder(QStringLiteral("Photo"), false)) {
            for (const TPhotoCustomer &customer : Customers) {
                if (customer.Key.isEmpty() || !Module.FolderExists(customer.Key, false) || !Module.ChangeFolder(customer.Key, false))
                    continue;
                bool listed = false;
                for (const QString &name : Module.ListNames(QStringLiteral("*.jpg"), &listed))
                    if (name.endsWith(QLatin1String(".jpg")))
                        fetchPhoto(Module, name, customer.ImageFolder, Status);
                // Only a folder known to be empty is removed; a failed listing tells nothing.
                const int left = listed ? Module.CountNames(QStringLiteral("*")) : -1;
                // Back to "Photo", since the removal below and the next customer's key are
                // relative to it.
                Module.ChangeFolder(QStringLiteral(".."), false);
                if (left == 0)
                    Module.RemoveFolder(customer.Key, false);
            }
        }
        Module.ChangeFolder(QStringLiteral("/"), true);
        answer = true;
    } catch (const Exception &) {
        Module.Disconnect();
        Flags |= srNoConnection;
        show(Status, QStringLiteral("No Connection Available..."));
    }
    if (Module.IsConnected())
        Module.Disconnect();
    return answer;
}

bool TWinCEData::FetchCustomerPhotosFromServer(TDataModuleFTPQual &Module, const QList<TCustomer *> &Customers,
                                               const TSyncStepText &Status, std::uint8_t &Flags)
{
    const QString dataPath = currentDataPath();
    QList<TPhotoCustomer> list;
    for (TCustomer *c : Customers)
        if (c)
            list << TPhotoCustomer{CustomerFolderKey(*c, dataPath), c->ImageFolderLinkLong(dataPath, c->GetImageFolderLink())};
    return FetchPhotosFromServer(Module, list, Status, Flags);
}

bool TWinCEData::FetchInspectionPhotosFromServer(TDataModuleFTPQual &Module, const QList<TInspection *> &Inspections,
                                                 const TSyncStepText &Status, std::uint8_t &Flags)
{
    // Customers are not merged: two inspections of one customer give two entries, and the second
    // visit finds only what the first left, or no folder at all.
    QList<TCustomer *> customers;
    for (TInspection *i : Inspections)
        if (i && i->Customer())
            customers << i->Customer();
    return FetchCustomerPhotosFromServer(Module, customers, Status, Flags);
}

} // namespace kv
