// Any bytes as a stored column profile of the spreadsheet export: read into the level-property
// catalogue, written back and read again, which must give the same columns.
#include "app/properties/columns/LevelPropManagers.h"
#include "import/engine/ExportProfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

kv::props::TLevelPropManager &Manager()
{
    // The manager stores its layout when it goes: into a hive of its own, never the user's.
    static QTemporaryDir hive;
    static const bool set = qputenv("KALVORA_REGISTRY_USER", QFile::encodeName(hive.filePath(QStringLiteral("user.json"))));
    (void)set;
    static auto manager = kv::props::TPropManager::Create<kv::props::TLevelPropManager>(QStringLiteral("FuzzProfile"), true);
    return *manager;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    kv::props::TLevelPropManager &manager = Manager();
    manager.HideAll();
    kv::ApplyExportProfile(manager, QString::fromUtf8(reinterpret_cast<const char *>(Data), qsizetype(Size)));
    const QString written = kv::ExportProfileText(manager.Columns());
    const QStringList shown = manager.Columns().GetShownCaptions();
    manager.HideAll();
    kv::ApplyExportProfile(manager, written);
    if (!written.isEmpty() && manager.Columns().GetShownCaptions() != shown)
        std::abort();
    return 0;
}
