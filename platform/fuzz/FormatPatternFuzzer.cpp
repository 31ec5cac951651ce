// FormatFloat, FormatCurr and FormatDateTime patterns: the first eight bytes give the value, the
// rest is the pattern. Values stay in the ranges the callers pass (dates of years 1 to 9999).
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    const QString pattern = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TFormatSettings comma;
    comma.DecimalSeparator = QLatin1Char(',');
    comma.ThousandSeparator = QLatin1Char('.');
    for (const TFormatSettings &settings : {FormatSettings(), comma}) {
        FormatFloat(pattern, value, settings);
        if (std::isfinite(value) && std::fabs(value) < 9e14)
            FormatCurr(pattern, Currency::FromDouble(value), settings);
        const double date = std::isfinite(value) ? std::fmod(value, 2958466.0) : 0.0;
        FormatDateTime(pattern, date < -693593.0 ? -date : date, settings);
    }
    return 0;
}
