#pragma once
// How the domain and the windows of every program touch the operating system: folders and files,
// links of a level, special folders, the symbol folder, the database-update question, and the
// colours of drawings. Choosers, fading and the keyboard state live in the widgets library
// (ShellWidgets.h), so that code without windows does not link Qt Widgets.

#include "domain/drawings/CADTypes.h"
#include "domain/vocabulary/StateEnums.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace kv {

// True when a folder of that name exists (and so no file of that name).
bool IsAFolderAndExists(const QString &Path);

// The link a folder chosen for a link below Base is stored as: empty for Base itself, the path
// below it for a folder inside it, else the folder whole. Inside is decided on canonical paths,
// so a symbolic link inside Base that leads out of it stays absolute.
QString FolderToLink(const QString &Base, const QString &Folder);

// Opens a level's link: a folder in the file manager; a file with its program, or (with
// SelectInExplorer, and always for a program file, which is never run) its folder; else the file's
// folder when that exists; else an http or https address. Nothing else is opened. No shell is used.
bool ExecuteLink(const QString &Path, bool SelectInExplorer);
// What ExecuteLink hands its address to (QDesktopServices::openUrl until set); tests record it.
using TLinkOpener = std::function<bool(const QUrl &Url)>;
void SetLinkOpener(TLinkOpener Opener);
// Hands a "mailto:" address to the same opener; any other scheme is refused (false).
bool OpenMailTo(const QUrl &Url);
// Hands a server or file address to the same opener: the schemes ftp, sftp and file only, and
// never an address that carries a password (false).
bool OpenRemoteFolder(const QUrl &Url);

// Deletes, without asking and without the recycle bin, a folder or the entries of one folder that
// match the pattern's wildcards. Nothing for an empty pattern or a root folder. True on success.
bool DeleteAllFiles(const QString &Pattern);
// Moves the file or folder to the trash. The platform asks nothing, so Confirm has no effect.
bool SendToRecycleBin(const QString &Path, bool Confirm);

// The program's folder with "Symbols/Previews/" or "Symbols/"; empty for sftBare.
QString SymbolGetFilePath(TSymbolFileType Kind);
QString GetMyDocuments();
QString GetDesktopFolder();
// The folder for temporary files, with its trailing separator.
QString GetTemporaryFolder();
// The field separator of comma-separated files: ";" where the decimal separator is ",", else ",".
QString GetWinListSeparator();

// Asks through the prompt port whether the data of DataFolder may be updated; true for Yes.
bool UpdateDatabaseQuestion(const QString &DataFolder, const QString &BackupFolder);

// A random colour of channels 31, 63 ... 255, never white.
TColor RandomColorSelection();
// The colour of an AutoCAD Color Index (a negative index is a layer switched off).
TColor AutoCADToColor(int Index);

} // namespace kv
