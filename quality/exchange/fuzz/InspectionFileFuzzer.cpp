// Returned inspection files: the bytes as lines and every line through the reading rules.
#include "quality/exchange/InspectionFile.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = ExchangeLinesFromBytes(bytes);
    (void)ExchangeFileIsComplete(lines);
    for (const QString &line : lines) {
        const TExchangeKeyLine keyLine = SplitExchangeKeyLine(line);
        if (keyLine.Value.contains(QLatin1Char('\n')) || keyLine.Value.contains(QLatin1Char('\r')))
            std::abort();
        for (const bool comma : {false, true})
            (void)ExchangeQuotedFields(keyLine.Value, comma);
        for (int n = 1; n <= 9; ++n)
            (void)ExchangeNumberFieldValue(keyLine.Value, n, -1);
        (void)ExchangeDecimalValue(keyLine.Value, 0);
        (void)ExchangeCommentValue(keyLine.Value);
        for (const QString &name : ExchangeImageNames(keyLine.Value))
            if (QDir::cleanPath(QStringLiteral("/img/") + name) != QStringLiteral("/img/") + name)
                std::abort();
        int id = 0;
        QString uid;
        (void)ParseInspectionFileName(line, id, uid);
    }
    return 0;
}
