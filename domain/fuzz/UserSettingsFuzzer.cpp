// A user's settings file as it lies beside the user database: whatever it holds is read, refused
// with Exception, or read back the same after it was saved again.
#include "domain/users/UserSettings.h"
#include "tools/fuzz/FuzzInputFile.h"
#include "tools/fuzz/FuzzVerdict.h"

#include "platform/typinfo/ComponentStream.h"


#include <cstdint>
#include <cstdlib>

using namespace kv;

// The first step is the resource header of the settings file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = fuzz::WriteInputFile(QStringLiteral("User1.settings"), data, size);
    if (path.isEmpty())
        return fuzz::Read;
    TUserSettings settings;
    try {
        settings.LoadFromFile(path);
    } catch (const Exception &) {
        return fuzz::Verdict(fuzz::OpensAsResource(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))));
    }
    const QByteArray saved = WriteComponentRes(settings);
    TUserSettings again;
    ReadComponentRes(saved, again);
    if (WriteComponentRes(again) != saved)
        std::abort();
    return fuzz::Read;
}
