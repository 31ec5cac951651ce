/*
 * Wraps file, link, folder and colour services of the system for the rest of the program. Whatever
 * is to be opened ends in openUrl, which hands it to the replaceable opener or to the desktop, so
 * the checks on schemes and file types have to come before that call. Deleting goes through
 * removeEntry for single names and wildcard matches alike. The colour functions share rgb, which
 * fixes the byte order. Apart from the opener, the code here keeps no changeable state of its own.
 */
#include "domain/helpers/ShellHelpers.h"

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace kv {

namespace {

TLinkOpener &linkOpener()
{
    static TLinkOpener opener;
    return opener;
}

// An opener set through SetLinkOpener takes the call completely; its result is returned and the
// desktop is not tried after it.
bool openUrl(const QUrl &Url)
{
    if (linkOpener())
        return linkOpener()(Url);
    return QDesktopServices::openUrl(Url);
}

bool openFolder(const QString &Folder)
{
    return openUrl(QUrl::fromLocalFile(QDir::cleanPath(Folder)));
}

// Files the link never starts: programs and scripts are shown in their folder instead.
bool isProgramFile(const QFileInfo &Info)
{
    static const QStringList suffixes = {QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"),
                                         QStringLiteral("cmd"), QStringLiteral("msi"), QStringLiteral("scr"),
                                         QStringLiteral("ps1"), QStringLiteral("vbs"), QStringLiteral("js"),
                                         QStringLiteral("sh"),  QStringLiteral("desktop"), QStringLiteral("lnk"),
                                         QStringLiteral("jar"), QStringLiteral("appimage")};
    // Two tests, since neither is enough: a script may lack the execute permission, and an
    // executable may have no suffix. The suffix is compared in lower case, so "setup.EXE" counts.
    return Info.isExecutable() || suffixes.contains(Info.suffix().toLower());
}

// Red is the lowest byte and blue the highest: (255, 128, 0) gives 255 + 32768 = 33023. Channels
// must lie in 0 to 255, or they spill into the next one.
TColor rgb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

bool removeEntry(const QFileInfo &Info)
{
    // A link to a folder is removed as a link; removing it recursively would empty the folder it
    // points to.
    if (Info.isDir() && !Info.isSymLink())
        return QDir(Info.absoluteFilePath()).removeRecursively();
    return QFile::remove(Info.absoluteFilePath());
}

} // namespace

bool IsAFolderAndExists(const QString &Path)
{
    const QFileInfo info(Path);
    return !Path.isEmpty() && info.exists() && info.isDir();
}

QString FolderToLink(const QString &Base, const QString &Folder)
{
    if (Folder.isEmpty() || Base.isEmpty())
        return Folder;
    const QString base = QFileInfo(Base).canonicalFilePath();
    const QString folder = QFileInfo(Folder).canonicalFilePath();
    // A path that does not exist has no canonical form, so the folder is then stored as it was
    // given.
    if (base.isEmpty() || folder.isEmpty())
        return Folder;
    if (QDir::cleanPath(base) == QDir::cleanPath(folder))
        return {};
    // The slash at the end keeps siblings out: with base "/data/p", the folder "/data/p/a/b" gives
    // "a/b", while "/data/p2" is not taken for a part of it.
    const QString prefix = QDir::cleanPath(base) + QLatin1Char('/');
    if (folder.startsWith(prefix))
        return folder.mid(prefix.size());
    return Folder;
}

void SetLinkOpener(TLinkOpener Opener)
{
    linkOpener() = std::move(Opener);
}

bool OpenMailTo(const QUrl &Url)
{
    return Url.scheme() == QStringLiteral("mailto") && openUrl(Url);
}

bool OpenRemoteFolder(const QUrl &Url)
{
    static const QStringList schemes = {QStringLiteral("ftp"), QStringLiteral("sftp"), QStringLiteral("file")};
    return Url.isValid() && schemes.contains(Url.scheme().toLower()) && Url.password().isEmpty() && openUrl(Url);
}

// The order of the tests decides what a text means: existing folder, existing file, existing
// parent folder, and only then a web address. An address normally reaches the last step because
// its text names no existing folder on disk.
bool ExecuteLink(const QString &Path, bool SelectInExplorer)
{
    if (Path.isEmpty())
        return false;
    if (IsAFolderAndExists(Path))
        return openFolder(Path);
    const QFileInfo info(Path);
    if (info.exists() && info.isFile()) {
        if (SelectInExplorer || isProgramFile(info))
            return openFolder(info.absolutePath());
        return openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    // For a bare name the path is ".", which always exists; without the second test any unknown
    // word would open the current folder.
    if (IsAFolderAndExists(info.path()) && info.path() != QStringLiteral("."))
        return openFolder(info.path());
    const QUrl url(Path, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !url.host().isEmpty())
        return openUrl(url);
    return false;
}

// Without wildcards the pattern names one file or folder, which must exist. With them, only the
// last part may hold "*" or "?", and the matches may be files, hidden entries or whole folders,
// which go with their contents. A pattern that matches nothing counts as success.
bool DeleteAllFiles(const QString &Pattern)
{
    if (Pattern.trimmed().isEmpty())
        return false;
    const QFileInfo info(Pattern);
    const QString name = info.fileName();
    const bool wildcard = name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
    if (!wildcard) {
        if (!info.exists() || QDir(info.absoluteFilePath()).isRoot())
            return false;
        return removeEntry(info);
    }
    const QDir folder(info.absolutePath());
    if (folder.isRoot() || !folder.exists() || info.path().contains(QLatin1Char('*')) || info.path().contains(QLatin1Char('?')))
        return false;
    bool ok = true;
    const QFileInfoList matches =
        folder.entryInfoList({name}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : matches)
        ok = removeEntry(entry) && ok;
    return ok;
}

bool SendToRecycleBin(const QString &Path, bool /*Confirm*/)
{
    if (Path.isEmpty() || !QFileInfo::exists(Path))
        return false;
    return QFile::moveToTrash(Path);
}

QString SymbolGetFilePath(TSymbolFileType Kind)
{
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    switch (Kind) {
    case TSymbolFileType::sftPreview:
        return folder + QStringLiteral("Symbols/Previews/");
    case TSymbolFileType::sftNormal:
        return folder + QStringLiteral("Symbols/");
    default:
        return QString();
    }
}

QString GetMyDocuments()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).left(260);
}

QString GetDesktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).left(260);
}

QString GetTemporaryFolder()
{
    const QString folder = QDir::tempPath();
    // An empty result means that no usable folder is known, so callers must test for it before
    // appending a file name.
    if (folder.isEmpty() || folder.size() > 255)
        return QString();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The separator must differ from the decimal sign, or "1,5" would read as two fields.
QString GetWinListSeparator()
{
    return FormatSettings().DecimalSeparator == QLatin1Char(',') ? QStringLiteral(";") : QStringLiteral(",");
}

bool UpdateDatabaseQuestion(const QString &DataFolder, const QString &BackupFolder)
{
    QString text = ResourceString("Data in directory:\n\r#s#\n\r\n\ris from an older version of Kalvora.\n\r"
                                  "The data will be updated to the required version.\n\r\n\r"
                                  "To prevent any errors from occuring, be sure that you have a backup of this data.\n\r"
                                  "Do not continue before you are sure !!\n\r\n\r"
                                  "Kalvora will also try to create a backup,\n\rThe backup will be placed in\n\r#d#\n\r\n\r"
                                  "BUT DO NOT USE THIS AS THE ONLY BACKUP !!\n\r"
                                  "Brinlow disclaim any responsibility for any data loss\n\r"
                                  "due to the update. You are doing these on your own responsibility!\n\r\n\r"
                                  "THEREFORE BE SURE THAT YOU HAVE YOUR OWN BACKUP BEFORE PROCEEDING !!");
    // Only the first mark of each is replaced; a folder name holding "#d#" stays as it is.
    const qsizetype s = text.indexOf(QStringLiteral("#s#"));
    if (s >= 0)
        text.replace(s, 3, DataFolder);
    // The search starts behind the inserted DataFolder, which is how a "#d#" in that name is
    // passed over. A translated text therefore has to keep "#s#" ahead of "#d#".
    const qsizetype d = text.indexOf(QStringLiteral("#d#"), s >= 0 ? s + DataFolder.size() : 0);
    if (d >= 0)
        text.replace(d, 3, BackupFolder);
    // Any result but mrYes counts as a refusal.
    return MessageDlgCaption(ResourceString("Updating data is necessary"), text, TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
           == TModalResult::mrYes;
}

// Each channel is 32 * k + 31 for k from 0 to 7, and white, one of the 512 combinations, is drawn
// again. The numbers come from Qt's global generator, so seeding TRandomEngine does not repeat
// these colours.
TColor RandomColorSelection()
{
    for (;;) {
        auto channel = [] { return 32 * int(QRandomGenerator::global()->bounded(8)) + 31; };
        const int r = channel(), g = channel(), b = channel();
        if (r != 255 || g != 255 || b != 255)
            return rgb(r, g, b);
    }
}

// Works on the absolute index: fixed tables serve 0 to 9 and 250 to 255, a computed hue wheel 10
// to 249, and anything beyond 255 gives black.
TColor AutoCADToColor(int Index)
{
    static constexpr std::array<std::array<int, 3>, 10> fixedLow = {{{0, 0, 0}, {255, 0, 0}, {255, 255, 0},
                                                                    {0, 255, 0}, {0, 255, 255}, {0, 0, 255},
                                                                    {255, 0, 255}, {0, 0, 0}, {128, 128, 128},
                                                                    {192, 192, 192}}};
    static constexpr std::array<std::array<int, 3>, 6> fixedHigh = {{{0, 0, 0}, {45, 45, 45}, {91, 91, 91},
                                                                    {137, 137, 137}, {183, 183, 183},
                                                                    {179, 179, 179}}};
    // Widened before the sign is dropped, since the smallest int has no positive counterpart in
    // int.
    const long long index = std::llabs(static_cast<long long>(Index));
    if (index > 255)
        return 0;
    if (index < 10)
        return rgb(fixedLow[index][0], fixedLow[index][1], fixedLow[index][2]);
    if (index >= 250)
        return rgb(fixedHigh[index - 250][0], fixedHigh[index - 250][1], fixedHigh[index - 250][2]);
    // The hue wheel: 24 hues of ten shades; even offsets at full saturation, odd ones half.
    static constexpr std::array<int, 5> brightness = {255, 165, 127, 76, 38};
    // Index 10 to 249 gives 0 to 345 degrees in steps of 15; the last digit picks the shade.
    const int hue = static_cast<int>(index / 10 - 1) * 15; // degrees, red at index 10
    const int shade = static_cast<int>(index % 10);
    // Neighbouring shades share a brightness: 0 and 1 take 255, 8 and 9 take 38.
    const double v = brightness[shade / 2];
    const double low = (shade % 2) ? v / 2 : 0; // the weakest channel
    // Index 30 has hue 30, v 255 and low 0. Red is 30 degrees away and gets 255, green is 90 away
    // and gets half, 127.5 cut to 127, and blue is 150 away and gets 0. For index 11, low is
    // 127.5, so the result is (255, 127, 127).
    auto channel = [&](int offset) {
        // Piecewise-linear hue: full between -60 and 60 degrees from the channel's own hue,
        // falling to low at 120 degrees.
        const int x = ((hue - offset) % 360 + 360) % 360;
        const int d = std::min(x, 360 - x); // degrees from the channel's own hue
        double f = 0;
        if (d <= 60)
            f = 1;
        else if (d < 120)
            f = (120 - d) / 60.0;
        return static_cast<int>(std::floor(low + (v - low) * f + 1e-9));
    };
    return rgb(channel(0), channel(120), channel(240));
}

} // namespace kv
