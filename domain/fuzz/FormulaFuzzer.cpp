// Amount formulas as a user types them: every text gives a value, without raising or hanging.
#include "domain/fuzz/LevelFuzzEnv.h"
#include "domain/levels/Formulas.h"

#include <cstdint>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TLevel &room = fuzz::FuzzRoom();
    CalculateFormula(text, room);
    ReduceFormulaPart(text);
    return 0;
}
