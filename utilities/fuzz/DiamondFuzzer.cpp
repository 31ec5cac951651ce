// The Diamond text form: any text decodes; any bytes encode and decode back unchanged.
#include "utilities/Diamond.h"

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TDiamond::Base64Decode(QString::fromUtf8(bytes));
    TDiamond::Base64Decode(QString::fromLatin1(bytes));
    if (TDiamond::Base64Decode(TDiamond::Base64Encode(bytes)) != bytes)
        std::abort();
    return 0;
}
