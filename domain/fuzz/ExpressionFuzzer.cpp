// The arithmetic evaluators over typed texts; a division by zero is their one refusal.
#include "domain/helpers/NumberConversions.h"

#include <cstdint>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        ReduceAndCalculateAnExpression(text);
    } catch (const EZeroDivide &) {
    }
    EvalFunction(text);
    return 0;
}
