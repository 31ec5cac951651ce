// The registry file as it is found on disk: every key and every value read by its type.
#include "platform/registry/Registry.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdint>

using namespace kv;

namespace {

void readTree(TRegistry &reg, const QString &path, int depth)
{
    if (!reg.OpenKeyReadOnly(path))
        return;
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
    if (depth > 8)
        return;
    for (const QString &key : reg.GetKeyNames())
        readTree(reg, (depth == 0 ? path : path + QLatin1Char('\\')) + key, depth + 1);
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
    readTree(reg, QStringLiteral("\\"), 0);
    return 0;
}
