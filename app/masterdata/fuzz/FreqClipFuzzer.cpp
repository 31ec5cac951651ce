// The reader of copied frequency blocks: any text reads or is refused, and every cell it gives
// lies inside the grid with a period digit 0-3.
#include "app/masterdata/FraTables.h"

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    constexpr int Columns = 7, Rows = 40;
    if (const auto clip = ParseFreqClipboard(text, Columns, Rows))
        for (const TFreqClipCell &cell : clip->Cells)
            if (cell.Column < 0 || cell.Column >= Columns || cell.Row < 0 || cell.Row >= Rows || cell.Period < 0 || cell.Period > 3)
                std::abort();
    return 0;
}
