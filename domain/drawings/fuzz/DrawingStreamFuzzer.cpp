// Stored external drawings as their tables read them: a binary component stream ("TPF0") or, for
// any other bytes, the text form. Either reads with the drawing classes only or raises EReadError;
// what was read writes a stream that reads back to the same bytes.
#include "domain/drawings/DxfComponents.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <cstdint>

using namespace kv;

// The first step is the component signature of the binary or the text form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const TComponentReadOptions options{DrawingComponentClasses(), {}};
    TListHolder holder;
    try {
        if (input.startsWith("TPF0"))
            ReadComponentStream(input, holder, options);
        else
            ReadComponentText(input, holder, options);
    } catch (const EReadError &) {
        return fuzz::Verdict(fuzz::OpensAsComponent(input));
    }
    const QByteArray written = WriteComponentStream(holder);
    TListHolder again;
    ReadComponentStream(written, again, options);
    if (WriteComponentStream(again) != written)
        __builtin_trap();
    return fuzz::Read;
}
