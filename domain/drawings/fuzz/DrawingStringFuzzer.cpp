// Stored drawing strings as the level drawing reads them from the database: any bytes decode or
// raise ECADException; a decoded drawing writes a string that decodes again.
#include "domain/drawings/DrawingConvert.h"

#include <cstdint>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    std::unique_ptr<TCAD_CADObjectsRec> drawing;
    try {
        drawing = TDrawingToPtr(nullptr).Convert(bytes);
    } catch (const ECADException &) {
        return 0;
    }
    if (!drawing)
        return 0;
    const QByteArray written = TDrawingToStr(nullptr).Convert(drawing.get());
    std::unique_ptr<TCAD_CADObjectsRec> again = TDrawingToPtr(nullptr).Convert(written);
    if (!written.isEmpty() && (!again || again->Count != drawing->Count))
        __builtin_trap();
    return 0;
}
