// Fuzz target: any bytes read as an "XLData" block and as a "Styles" block. Reading may refuse
// the input with EXLGridError; it must never crash, hang or allocate beyond the input's size.
#include "app/components/grid/XLCells.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace kv;
    // Fonts need a GUI application; the fuzzer and the corpus driver have none of their own.
    static int argc = 1;
    static char name[] = "app_xlstream_fuzzer";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static const QGuiApplication *app = new QGuiApplication(argc, argv); // lives to the end
        (void)app;
    }
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    TXLStyler styler;
    bool stylesRead = true;
    try {
        styler.ReadStyles(bytes);
    } catch (const EXLGridError &) {
        stylesRead = false;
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
    // The first step: the sheet's signature "XLG", or a styles block that reads (it has no signature).
    return fuzz::Verdict(stylesRead || bytes.startsWith("XLG"));
}
