// DXF files as the external drawings read them: any bytes parse into components, or raise
// EConvertError for a handle that is no hexadecimal number.
#include "domain/drawings/DxfReader.h"
#include "platform/rtl/SysUtils.h"

#include <QBuffer>

#include <cstdint>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    TListHolder holder;
    TDxfReader reader(holder);
    try {
        reader.Parse(buffer);
    } catch (const EConvertError &) {
        return 0;
    }
    for (int i = 0; i < holder.EntitiesTable.GetCount(); ++i)
        if (auto *insert = holder.EntitiesTable.Item<TInsert_2>(i))
            if (insert->BlockEndRow >= holder.BlocksTable.GetCount() || insert->BlockStRow >= holder.BlocksTable.GetCount())
                __builtin_trap();
    return 0;
}
