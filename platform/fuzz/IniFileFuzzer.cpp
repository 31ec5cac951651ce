// INI files as they come from disk: every section, key and value read back, one key added and
// the file written and read again.
#include "platform/ini/IniFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // One directory serves all runs of the process; each run truncates and refills the same file
    // in it.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    {
        // The inner block closes the file, and so flushes it, before the INI object opens the same
        // path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    // The input is written once, before this loop, so the UTF-8 pass reads the file as the 1252
    // pass saved it, with the added key.
    for (const int codePage : {cpWindows1252, cpUtf8}) {
        TMemIniFile ini(path, codePage);
        for (const QString &section : ini.ReadSections()) {
            ini.ReadSectionValues(section);
            for (const QString &key : ini.ReadSection(section)) {
                ini.ReadString(section, key, QString());
                ini.ReadInteger(section, key, 0);
                ini.ReadFloat(section, key, 0);
                ini.ReadBool(section, key, false);
            }
        }
        ini.WriteString(QStringLiteral("Fuzz"), QStringLiteral("Added"), QStringLiteral("value"));
        // Deleting a key that is not there is allowed and changes nothing.
        ini.DeleteKey(QStringLiteral("Fuzz"), QStringLiteral("Other"));
        ini.UpdateFile();
        TMemIniFile reread(path, codePage);
        reread.ReadSections();
    }
    return 0;
}
