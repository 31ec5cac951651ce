// Fuzz target: any bytes read as a JSON value, object and array. Reading may refuse the input with
// EJsonError; it must never crash, hang or recurse past its depth limit, and what it wrote must read
// back to the same text.
#include "app/shell/Jsons.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

template <typename Node>
void ReadAndWrite(const QString &Text)
{
    Node node;
    try {
        node.Parse(Text);
    } catch (const kv::EJsonError &) {
        return;
    }
    const QString written = node.Stringify();
    Node again;
    again.Parse(written);
    if (again.Stringify() != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    ReadAndWrite<kv::TJsonValue>(text);
    ReadAndWrite<kv::TJsonObject>(text);
    ReadAndWrite<kv::TJsonArray>(text);
    return 0;
}
