// The two readers of outside change text: the shared change file (any user can write it) and the
// change service's replies (they come from the network). The first byte picks the reader; whatever
// either accepts must write and read back to the same content.
#include "persistence/sync/ChangeIntf.h"
#include "persistence/sync/ChangeXML.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    if (Size == 0)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(Data + 1), qsizetype(Size - 1));
    if (Data[0] & 1) {
        kv::soap::TSoapMessage message;
        if (kv::soap::ReadMessage(text, message) && !message.Fault && message.HasChangeList) {
            kv::soap::TSoapMessage again;
            const QByteArray written = kv::soap::WriteResponse(message.Operation, &message.ChangeList, Data[0] & 2);
            if (!kv::soap::ReadMessage(written, again) || again.ChangeList != message.ChangeList)
                std::abort();
        }
    } else {
        kv::TChangeDocument clients;
        if (kv::ReadChangeDocument(text, clients)) {
            kv::TChangeDocument again;
            if (!kv::ReadChangeDocument(kv::WriteChangeDocument(clients), again) || again != clients)
                std::abort();
        }
    }
    return 0;
}
