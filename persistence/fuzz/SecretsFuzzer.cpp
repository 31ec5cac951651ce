// Stored secrets and user settings blobs as a database or registry may hold them: the first byte
// chooses the reader (0: Decryption, the key up to the first 0 byte; 1: the Settings blob of a user).
// Neither may crash; Decryption must undo Encrypt of what it returned.
#include "persistence/mappers/UserProxy.h"
#include "tools/fuzz/FuzzVerdict.h"
#include "persistence/settings/DecryptEncrypt.h"

#include "domain/users/UserSettings.h"
#include "platform/codepage/CodePages.h"

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return fuzz::Refused;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        const qsizetype split = rest.indexOf('\0');
        const QString key = DecodeCodePage(split < 0 ? QByteArray() : rest.left(split), cpWindows1252);
        const QString text = DecodeCodePage(split < 0 ? rest : rest.mid(split + 1), cpWindows1252);
        const QString plain = TEncryption::Decryption(text, key);
        if (TEncryption::Decryption(TEncryption::Encrypt(plain, key), key) != plain)
            std::abort();
        return 0;
    }
    // A settings blob's first step is its component signature; an empty blob reads as no settings.
    TUserSettings settings;
    try {
        ReadUserSettingsBlob(rest, settings);
    } catch (const Exception &) {
        return fuzz::Verdict(fuzz::OpensAsComponent(rest));
    }
    return fuzz::Read;
}
