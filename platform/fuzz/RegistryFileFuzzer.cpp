// The registry file as it is found on disk: every key and every value read by its type.
#include "platform/registry/Registry.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>

using namespace kv;

namespace {

// Each key once: names that are empty or hold backslashes can lead back to a key already read.
void readTree(TRegistry &reg, const QString &path, QSet<QString> &seen)
{
    if (seen.size() > 256 || seen.contains(path.toLower()) || !reg.OpenKeyReadOnly(path))
        return;
    seen.insert(path.toLower());
    for (const QString &name : reg.GetValueNames()) {
        switch (reg.GetDataType(name)) {
        case TRegDataType::rdString:
        case TRegDataType::rdExpandString: reg.ReadString(name); break;
        case TRegDataType::rdInteger: reg.ReadInteger(name); break;
        case TRegDataType::rdBinary:
            reg.ReadBinaryData(name);
            try {
                reg.ReadFloat(name);
                reg.ReadCurrency(name);
            } catch (const ERegistryException &) { // not eight bytes: refused, as for any wrong size
            }
            break;
        case TRegDataType::rdMultiString: reg.ReadMultiString(name); break;
        case TRegDataType::rdUnknown: break;
        }
    }
    for (const QString &key : reg.GetKeyNames())
        readTree(reg, (path.endsWith(QLatin1Char('\\')) ? path : path + QLatin1Char('\\')) + key, seen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("registry-user.json"));
        qputenv("KALVORA_REGISTRY_USER", QFile::encodeName(p));
        return p;
    }();
    {
        // A new file each time, so the store sees the change however fast the runs follow.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
        if (!file.commit())
            return 0;
    }
    TRegistry reg;
    QSet<QString> seen;
    readTree(reg, QStringLiteral("\\"), seen);
    return 0;
}
