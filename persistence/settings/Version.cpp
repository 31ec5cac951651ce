/*
 * Answers version questions about the running program and about other binaries. SetFilename picks
 * between two sources: the build's own macros for the running executable, a scanned version record
 * for another file; the outcome lands in one TResults. TVersion does this once, in its
 * constructor, and its number getters parse the stored text anew on each call, so a malformed text
 * raises there and not during construction. The static functions work on a given text alone, and
 * Compare sets such a text against the program's version.
 */
#include "persistence/settings/Version.h"

#include "domain/helpers/TextHelpers.h"
#include "platform/rtl/SysUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#ifndef KALVORA_PROGRAM_VERSION
// Stands in when the build passes no definition. It must be a string literal, because
// ProgramVersionText hands it to QStringLiteral; the pre-release macro must be a number, because
// it is compared with 0.
#define KALVORA_PROGRAM_VERSION "5.2.0.0"
#endif
#ifndef KALVORA_PROGRAM_PRERELEASE
#define KALVORA_PROGRAM_PRERELEASE 0
#endif

namespace kv {

KV_IMPLEMENT_CLASS(TResults, TObject, nullptr)

namespace {

QString partOf(const QString &version, int index)
{
    // An index past the last dot gives an empty text, which StrToInt then rejects: part 1 of "5"
    // raises instead of counting as 0.
    return version.section(QLatin1Char('.'), index, index);
}

// The build's version record in a binary: \x01 "KVREC" \x01 version \x01 flag \x02. Text that
// only looks like its start (this reader's own marker) is passed over.
bool readVersionRecord(const QString &fileName, QString &version, bool &preRelease)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return false;
    // The mapping lasts as long as file is open, so the text found is copied out before the
    // function returns.
    const uchar *mapped = file.map(0, file.size());
    if (!mapped)
        return false;
    const QByteArrayView bytes(reinterpret_cast<const char *>(mapped), file.size());
    static const QByteArray marker = QByteArray("\x01") + "KVREC" + '\x01';
    // One to four numbers of at most nine digits, so each fits an int (999,999,999 at most). The
    // longest match is 4 * 9 + 3 = 39 characters, within the limit of 40 used below.
    static const QRegularExpression versionPattern(QStringLiteral("^\\d{1,9}(\\.\\d{1,9}){0,3}$"));
    // The search resumes one byte after a rejected start, so a false marker cannot hide a real
    // record that begins shortly behind it. The first valid record wins.
    for (qsizetype at = bytes.indexOf(marker); at >= 0; at = bytes.indexOf(marker, at + 1)) {
        const qsizetype start = at + marker.size();
        const qsizetype end = bytes.indexOf('\x01', start);
        if (end < 0 || end - start > 40 || end + 2 >= bytes.size() || bytes[end + 2] != '\x02')
            continue;
        const QString text = QString::fromLatin1(bytes.sliced(start, end - start));
        const char flag = bytes[end + 1];
        if ((flag != '0' && flag != '1') || !versionPattern.match(text).hasMatch())
            continue;
        // The output arguments change only here, so after a failure the caller still has the
        // values it passed in.
        version = text;
        preRelease = flag == '1';
        return true;
    }
    return false;
}

} // namespace

int TResults::FileVersionMajor() const
{
    return StrToInt(FileVersion.size() > 1 && FileVersion[1] != QLatin1Char('.') ? FileVersion.left(2) : FileVersion.left(1));
}
int TResults::FileVersionMinor() const { return StrToInt(partOf(FileVersion, 1)); }
int TResults::FileVersionRelease() const { return StrToInt(partOf(FileVersion, 2)); }
// Takes the rest of the text from the fourth part on: "1.2.3.4.5" gives "4.5" and raises, while
// TVersion::GetBuild reads just the 4.
int TResults::FileVersionBuild() const { return StrToInt(FileVersion.section(QLatin1Char('.'), 3)); }

QString TResults::GetFileVersionText(bool full, bool withRelease) const
{
    if (full)
        return FileVersion;
    QString text = QString::number(FileVersionMajor()) + QLatin1Char('.') + QString::number(FileVersionMinor());
    if (withRelease)
        text += QLatin1Char('.') + QString::number(FileVersionRelease());
    return text;
}

void TResults::Clear()
{
    *this = TResults();
}

QString TFileVersionInfo::ProgramVersionText() { return QStringLiteral(KALVORA_PROGRAM_VERSION); }

void TFileVersionInfo::SetFilename(const QString &fileName)
{
    m_fileName = fileName;
    // Cleared before the read, so a failed one leaves no texts of the previous file behind.
    m_results.Clear();
    // applicationFilePath needs an application object; before one exists the path comes from the
    // system's link to the running executable.
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                         : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // Both sides are resolved to canonical paths, so a symbolic link to the program still counts
    // as the program.
    const bool own = !fileName.isEmpty() && QFileInfo(fileName).canonicalFilePath() == QFileInfo(program).canonicalFilePath();
    QString version = ProgramVersionText();
    bool preRelease = KALVORA_PROGRAM_PRERELEASE != 0;
    // For the program itself the scan is skipped and the two build values set above stay; for
    // another file the record overwrites them.
    m_exists = own || (!fileName.isEmpty() && readVersionRecord(fileName, version, preRelease));
    if (!m_exists) {
        if (OnInvalidDataFound)
            OnInvalidDataFound();
        return;
    }
    m_results.FileVersion = version;
    m_results.ProductVersion = version;
    if (preRelease)
        m_results.ModuleAttributes.Include(TModuleAttribute::maPreRelease);
    m_results.ProductName = QStringLiteral("Kalvora");
    // Taken from the path as passed, not the resolved one: "/proc/self/exe" gives "exe", and
    // "tool.1.so" gives "tool.1".
    m_results.InternalName = QFileInfo(fileName).completeBaseName();
    m_results.OriginalFilename = QFileInfo(fileName).fileName();
#ifndef NDEBUG
    m_results.ModuleAttributes.Include(TModuleAttribute::maDebug);
#endif
    // Called last, so a handler already sees the filled results.
    if (OnValidDataFound)
        OnValidDataFound();
}

TVersion::TVersion()
{
    m_info.SetFilename(QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                    : QStringLiteral("/proc/self/exe"));
}

namespace {

// Without a readable own file the build's version text still holds.
QString versionText(const TFileVersionInfo &info)
{
    return info.GetFileExists() ? info.Results().FileVersion : TFileVersionInfo::ProgramVersionText();
}

} // namespace

int TVersion::GetMajor() const { return StrToInt(partOf(versionText(m_info), 0)); }
int TVersion::GetMinor() const { return StrToInt(partOf(versionText(m_info), 1)); }
int TVersion::GetRelease() const { return StrToInt(partOf(versionText(m_info), 2)); }
int TVersion::GetBuild() const { return StrToInt(partOf(versionText(m_info), 3)); }
// Has no fallback to the build's flag: after a failed read the attributes are empty and the answer
// is false.
bool TVersion::GetPreRelease() const { return m_info.Results().ModuleAttributes.Contains(TModuleAttribute::maPreRelease); }

QString TVersion::GetVersionString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(GetMajor()).arg(GetMinor()).arg(GetRelease()).arg(GetBuild());
}

QString TVersion::GetFileVersion() const
{
    return QStringLiteral("ver. ") + GetVersionString() + (GetPreRelease() ? QStringLiteral(" Beta") : QString());
}

int TVersion::VersionAsInteger(int major, int minor, int release, int build)
{
    const qint64 value = qint64(major) * 1000000 + qint64(minor) * 10000 + qint64(release) * 100 + build;
    if (value > INT32_MAX || value < INT32_MIN)
        throw EIntOverflow(QStringLiteral("Integer overflow"));
    return int(value);
}

int TVersion::CutNumber(QString &text)
{
    const int dot = text.indexOf(QLatin1Char('.'));
    const QString part = dot >= 0 ? text.left(dot) : text;
    // The text is shortened before the part is checked, so it has lost that part even when the
    // call raises.
    text = dot >= 0 ? text.mid(dot + 1) : QString();
    bool ok = false;
    const int value = part.trimmed().toInt(&ok);
    if (!ok)
        throw EVersionExcption(QStringLiteral("The version number is not correct"));
    return value;
}

std::array<int, 4> TVersion::VersionParts(const QString &text)
{
    // A short text ends where it ends: "5.2" is 5.2.0.0, not 5.2.2.2.
    std::array<int, 4> parts{0, 0, 0, 0};
    QString rest = text;
    parts[0] = CutNumber(rest);
    for (size_t i = 1; i < parts.size() && !rest.isEmpty(); ++i)
        parts[i] = CutNumber(rest);
    return parts;
}

int TVersion::VersionAsInteger(const QString &text)
{
    const std::array<int, 4> p = VersionParts(text);
    return VersionAsInteger(p[0], p[1], p[2], p[3]);
}

int TVersion::Compare(const QString &text) const
{
    VersionParts(text); // a text that is no version raises here, before it could compare as older
    return CompareVersion(text, GetVersionString());
}

} // namespace kv
