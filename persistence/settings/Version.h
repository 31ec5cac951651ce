#pragma once
// The program's own version (about box, SQL Server structure version, update check): four numbers
// major.minor.release.build. The build supplies them (there is no version resource on this platform).

#include "platform/rtl/Exception.h"
#include "platform/rtl/Set.h"
#include "platform/typinfo/TypInfo.h"

#include <QString>

#include <array>
#include <functional>

namespace kv {

KV_DECLARE_EXCEPTION(EVersionExcption, Exception)

enum class TModuleAttribute { maDebug = 0, maPreRelease = 1, maPatched = 2, maPrivatBuild = 3, maInfoInferred = 4,
                              maSpecialBuild = 5 };
using TModuleAttributes = TSet<TModuleAttribute>;

// The texts and flags read for one file.
class TResults : public TObject {
    KV_CLASS(TResults)
public:
    QString CompanyName, FileDescription, FileVersion, InternalName, LegalCopyright, LegalTrademarks,
        OriginalFilename, ProductName, ProductVersion, Comment;
    TModuleAttributes ModuleAttributes;

    // The first two characters when the second is not ".", else the first; raises EConvertError.
    int FileVersionMajor() const;
    // The text between the first and second "."; raises EConvertError when it is no number.
    int FileVersionMinor() const;
    int FileVersionRelease() const;
    int FileVersionBuild() const;
    // Full: FileVersion; else "major.minor", with withRelease also ".release".
    QString GetFileVersionText(bool full, bool withRelease) const;
    // Empties every text and the attributes.
    void Clear();
};

// Version information of a file: the running program's from its build, any other binary's from the
// version record the build writes into it.
class TFileVersionInfo {
public:
    // Reads the file's version information.
    void SetFilename(const QString &fileName);
    const QString &GetFilename() const { return m_fileName; }
    // True when the last read found version information.
    bool GetFileExists() const { return m_exists; }
    const TResults &Results() const { return m_results; }

    std::function<void()> OnValidDataFound;
    std::function<void()> OnInvalidDataFound;

    // The version text the build gives the program ("5.2.0.0").
    static QString ProgramVersionText();

private:
    QString m_fileName;
    bool m_exists = false;
    TResults m_results;
};

class TVersion {
public:
    // Reads the running program's version.
    TVersion();
    // The four numbers; raise EConvertError on a malformed version text.
    int GetMajor() const;
    int GetMinor() const;
    int GetRelease() const;
    int GetBuild() const;
    bool GetPreRelease() const;
    // "major.minor.release.build" in decimal.
    QString GetVersionString() const;
    // "ver. " + GetVersionString(), with " Beta" for a pre-release build.
    QString GetFileVersion() const;

    // major*1,000,000 + minor*10,000 + release*100 + build; raises EIntOverflow beyond 32 bits.
    static int VersionAsInteger(int major, int minor, int release, int build);
    // The same of a dotted text; missing parts count 0. Raises EVersionExcption for a part that is no number.
    static int VersionAsInteger(const QString &text);
    // The four parts of a dotted text, missing parts 0; raises EVersionExcption "The version number is not correct".
    static std::array<int, 4> VersionParts(const QString &text);
    // The number before the first "." (text loses it and the dot), or the whole text as a number
    // (text becomes empty); raises EVersionExcption for a part that is no number.
    static int CutNumber(QString &text);
    // -1 / 0 / 1 as text's version is below / equal to / above the program's (CompareVersion);
    // raises EVersionExcption for a part that is no number.
    int Compare(const QString &text) const;

    const TFileVersionInfo &Info() const { return m_info; }

private:
    TFileVersionInfo m_info;
};

} // namespace kv
