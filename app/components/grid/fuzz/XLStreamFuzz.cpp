// Fuzz target: any bytes read as an "XLData" block and as a "Styles" block. Reading may refuse
// the input with EXLGridError; it must never crash, hang or allocate beyond the input's size.
#include "app/components/grid/XLCells.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace kv;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    TXLStyler styler;
    try {
        styler.ReadStyles(bytes);
    } catch (const EXLGridError &) {
    }
    TXLSheet sheet;
    sheet.SetStyler(&styler);
    sheet.SetColCount(8);
    sheet.SetRowCount(12);
    try {
        sheet.ReadData(bytes);
    } catch (const EXLGridError &) {
    }
    // Every read cell formats its text and writes back.
    sheet.ForEachStored([](TXLCell *cell) { (void)cell->DisplayText(); });
    (void)sheet.WriteData();
    (void)styler.WriteStyles();
    return 0;
}
