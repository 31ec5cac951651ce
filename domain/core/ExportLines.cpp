/*
 * Turns an object's class name and fields into one line of text and back. FormatExportLine quotes
 * each piece, and ParseExportLine walks the line with a single position that every quoted read
 * moves past its closing quote. ExportLineValue parses the whole line again on each call, so a
 * caller needing several keys does better to parse once.
 */
#include "domain/core/ExportLines.h"

namespace kv {

namespace {

QString quoted(const QString &text)
{
    QString doubled = text;
    // Doubling lets readQuoted tell an inner quote from the closing one: a"b is written as "a""b".
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// Reads the quoted text starting at pos (on its opening quote); pos ends after the closing quote.
bool readQuoted(const QString &line, qsizetype &pos, QString &text)
{
    if (pos >= line.size() || line[pos] != QLatin1Char('"'))
        return false;
    text.clear();
    for (++pos; pos < line.size(); ++pos) {
        if (line[pos] != QLatin1Char('"')) {
            text += line[pos];
        } else if (pos + 1 < line.size() && line[pos + 1] == QLatin1Char('"')) {
            text += QLatin1Char('"');
            ++pos;
        } else {
            ++pos;
            return true;
        }
    }
    return false; // unterminated
}

} // namespace

QString FormatExportLine(std::int32_t ExchangeIndex, const QString &ClassName, const QList<TExportField> &Fields)
{
    QString line = QString::number(ExchangeIndex) + QLatin1Char(' ') + quoted(ClassName);
    for (const TExportField &field : Fields)
        line += QLatin1Char(',') + quoted(field.first + QLatin1Char(':') + field.second);
    return line;
}

bool ParseExportLine(const QString &Line, QString &ClassName, QList<TExportField> &Fields)
{
    Fields.clear();
    // Whatever stands before the first quote is skipped unchecked. On false, ClassName and Fields
    // may already hold part of the line.
    qsizetype pos = Line.indexOf(QLatin1Char('"'));
    if (pos < 0 || !readQuoted(Line, pos, ClassName))
        return false;
    while (pos < Line.size()) {
        if (Line[pos] != QLatin1Char(','))
            return false;
        ++pos;
        QString field;
        if (!readQuoted(Line, pos, field))
            return false;
        // Only the first colon splits, so a value may hold colons: 7:10:30 gives key 7 and value
        // 10:30.
        const qsizetype colon = field.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return false;
        Fields.append({field.left(colon), field.mid(colon + 1)});
    }
    return true;
}

QString ExportLineValue(const QString &Line, const QString &Key)
{
    QString className;
    QList<TExportField> fields;
    if (!ParseExportLine(Line, className, fields))
        return QString();
    for (const TExportField &field : fields)
        if (field.first == Key)
            return field.second.trimmed();
    return QString();
}

} // namespace kv
