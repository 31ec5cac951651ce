// Number texts: the platform's strict readers (both decimal marks) and the tolerant readers of
// texts from devices and imported files, with the folder codes of the same text.
#include "domain/helpers/NumberConversions.h"

#include "platform/rtl/SysUtils.h"

#include <cstdint>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TFormatSettings comma;
    comma.DecimalSeparator = QLatin1Char(',');
    comma.ThousandSeparator = QLatin1Char('.');
    for (const TFormatSettings &settings : {FormatSettings(), comma}) {
        double d = 0;
        TryStrToFloat(text, d, settings);
        Currency c;
        TryStrToCurr(text, c, settings);
    }
    int i = 0;
    TryStrToInt(text, i);
    std::int64_t i64 = 0;
    TryStrToInt64(text, i64);

    QString reduced = text;
    RemoveThousandAndOtherSeparators(reduced);
    TrimAndConvertStringToReal(text);
    TDateTime when = 0;
    TryReadingDateTimeString(text, 0, when);
    DirectoryCodeAsString(text, QStringLiteral("-"));
    DirectoryCodeAsStringForInspections(text);
    Replace4CharsToCRLF(ReplaceCRLFto4Chars(text));
    return 0;
}
