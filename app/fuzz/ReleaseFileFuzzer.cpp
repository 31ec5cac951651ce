// The online update's release file as the update server brings it: an INI file whose sections
// name releases. The section chosen is one of the file's own (or none), and the entry read from it
// is what that section holds; a section name that is no release number is refused with
// EConvertError, which the update check shows.
#include "app/shell/OnlineUpdate.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "tools/fuzz/FuzzInputFile.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = fuzz::WriteInputFile(QStringLiteral("release.ini"), data, size);
    if (path.isEmpty())
        return fuzz::Read;
    const QStringList sections = TMemIniFile(path).ReadSections();
    QString chosen;
    try {
        chosen = ChooseReleaseSection(sections);
    } catch (const EConvertError &) {
        return fuzz::Read;
    }
    if (!chosen.isEmpty() && !sections.contains(chosen))
        std::abort();
    const TReleaseEntry entry = ReadReleaseEntry(path);
    if (chosen.isEmpty() && (!entry.Version.isEmpty() || !entry.Filename.isEmpty()))
        std::abort();
    return fuzz::Read;
}
