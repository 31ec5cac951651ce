/*
 * Builds, saves, loads and picks apart the line-based text files of the device exchange, held as
 * QString lines in memory and as Windows-1252 bytes on disk. Output lines gather in
 * TExchangeFileLines until SaveTo encodes and writes them in one go. Input runs from
 * LoadExchangeFileLines to a line list, then through the key split to quoted fields, numbers or
 * image names. Unreadable numbers become the caller's default, while a failed save throws and a
 * failed load returns false with a message.
 */
#include "quality/exchange/InspectionFile.h"

#include "domain/helpers/NumberConversions.h"
#include "platform/codepage/CodePages.h"
#include "platform/rtl/SysUtils.h"
#include "quality/exchange/WinCEData.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

namespace kv {

namespace {

bool IsBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

// Only characters up to U+0020 are cut, so a no-break space stays part of the value.
QString TrimmedExchange(const QString &Text)
{
    qsizetype from = 0, to = Text.size();
    while (from < to && IsBlankOrControl(Text.at(from)))
        ++from;
    while (to > from && IsBlankOrControl(Text.at(to - 1)))
        --to;
    return Text.mid(from, to - from);
}

} // namespace

void TExchangeFileLines::Section(const QString &Name)
{
    FLines.append(QLatin1Char('[') + ExchangeSingleLine(Name) + QLatin1Char(']'));
}

void TExchangeFileLines::Add(const QString &Key, const QString &Value)
{
    // Only the value is flattened to one line; Key must already be free of line breaks.
    FLines.append(Key + QLatin1String(" = ") + ExchangeSingleLine(Value));
}

void TExchangeFileLines::Add(const QString &Key, int Value) { Add(Key, QString::number(Value)); }

// A line break inside Line would reach the file as is and be read back as several lines.
void TExchangeFileLines::AddRaw(const QString &Line) { FLines.append(Line); }

QByteArray TExchangeFileLines::Bytes() const
{
    QByteArray bytes;
    for (const QString &line : FLines) {
        bytes += EncodeCodePage(line, cpWindows1252);
        bytes += "\r\n";
    }
    return bytes;
}

void TExchangeFileLines::SaveTo(const QString &FileName) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file untouched.
    QSaveFile file(FileName);
    const QByteArray bytes = Bytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, file.errorString()));
}

QString ExchangeSingleLine(const QString &Text)
{
    QString line = Text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

QString ExchangeQuoted(const QString &Text)
{
    QString text = ExchangeSingleLine(Text);
    // A double quote would end the field early for ExchangeQuotedFields, so it becomes two
    // apostrophes; reading does not turn them back.
    text.replace(QLatin1Char('"'), QLatin1String("''"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString ExchangeFlag(bool Value) { return Value ? QStringLiteral("1") : QStringLiteral("0"); }

QString ExchangeDecimal(double Value) { return FloatToStr(Value); }

QString ExchangeDateTime(TDateTime Value)
{
    // Zero stands for no date and gives an empty value instead of the calendar's base date.
    if (Value == 0)
        return {};
    return FormatDateTime(QStringLiteral("dd-mm-yyyy hh:nn"), Value);
}

QString ExchangeDateCode(TDateTime Value) { return FloatToStr(Value); }

QString ExchangeLeft(const QString &Text, int Count) { return Text.left(Count); }

TExchangeKeyLine SplitExchangeKeyLine(const QString &Line)
{
    // The first equals sign splits, so "A = b=c" gives key "A" and value "b=c". Without one, both
    // parts are empty.
    const qsizetype eq = Line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    return {TrimmedExchange(Line.left(eq)), TrimmedExchange(Line.mid(eq + 1))};
}

QString ExchangeValue(const QString &Line) { return SplitExchangeKeyLine(Line).Value; }

bool ExchangeLineBegins(const QString &Line, const QString &Text) { return Line.startsWith(Text); }

QStringList ExchangeQuotedFields(const QString &Value, bool CommaMode)
{
    QStringList fields;
    QString rest = Value;
    const QChar quote = QLatin1Char('"');
    while (!rest.isEmpty()) {
        qsizetype end;
        // A quoted field may contain separators: "a;b";"c" yields a;b and c. An unquoted one ends
        // at the comma in CommaMode, otherwise at the semicolon.
        if (rest.startsWith(quote)) {
            rest.remove(0, 1);
            end = rest.indexOf(quote);
        } else {
            end = rest.indexOf(CommaMode ? QLatin1Char(',') : QLatin1Char(';'));
        }
        // An unclosed or last unquoted field takes all the remaining text.
        if (end < 0) {
            fields.append(rest);
            break;
        }
        fields.append(rest.left(end));
        rest.remove(0, end);
        if (rest.startsWith(quote))
            rest.remove(0, 1);
        if (rest.startsWith(QLatin1Char(';')))
            rest.remove(0, 1);
        if (CommaMode && rest.startsWith(QLatin1Char(',')))
            rest.remove(0, 1);
    }
    return fields;
}

QString ExchangeNumberField(const QString &Text, int N)
{
    qsizetype from = 0;
    // N counts from 1: in "10,20,30", N = 2 gives "20". When the commas run out, the last field is
    // returned.
    for (int i = 1; i < N; ++i) {
        const qsizetype comma = Text.indexOf(QLatin1Char(','), from);
        if (comma < 0)
            break;
        from = comma + 1;
    }
    const qsizetype comma = Text.indexOf(QLatin1Char(','), from);
    return comma < 0 ? Text.mid(from) : Text.mid(from, comma - from);
}

bool ExchangeFlagValue(const QString &Text)
{
    return Text == QLatin1String("1") || Text.toUpper() == QLatin1String("TRUE");
}

double ExchangeDecimalValue(const QString &Text, double Default)
{
    // Empty text means 0; Default is only for text that is not a finite number.
    if (Text.isEmpty())
        return 0;
    QString text = Text;
    const QChar separator = FormatSettings().DecimalSeparator;
    // Comma and point are both accepted whatever the locale, so "2,5" and "2.5" read alike;
    // "1.234,5" ends up with two separators and gives Default.
    text.replace(QLatin1Char(','), separator);
    text.replace(QLatin1Char('.'), separator);
    double value = 0;
    if (!TryStrToFloat(text, value) || !std::isfinite(value))
        return Default;
    return value;
}

int ExchangeIntValue(const QString &Text, int Default) { return StrToIntDef(TrimmedExchange(Text), Default); }

int ExchangeNumberFieldValue(const QString &Text, int N, int Default)
{
    return ExchangeIntValue(ExchangeNumberField(Text, N), Default);
}

QStringList ExchangeLinesFromBytes(const QByteArray &Bytes)
{
    QString text = DecodeCodePage(Bytes, cpWindows1252);
    // Pairs must go first; otherwise each CRLF would become two breaks and add an empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The line end after the last line leaves one empty entry, which is dropped; further blank
    // lines at the end stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool LoadExchangeFileLines(const QString &FileName, QStringList &Lines, QString &Error)
{
    Lines.clear();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Error = QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString());
        return false;
    }
    if (file.size() > MaxExchangeFileBytes) {
        Error = QStringLiteral("The file \"%1\" is too large to be an exchange file.").arg(FileName);
        return false;
    }
    // Reading one byte past the limit catches a file that grew after the size check.
    const QByteArray bytes = file.read(MaxExchangeFileBytes + 1);
    if (bytes.size() > MaxExchangeFileBytes) {
        Error = QStringLiteral("The file \"%1\" is too large to be an exchange file.").arg(FileName);
        return false;
    }
    Lines = ExchangeLinesFromBytes(bytes);
    return true;
}

bool ExchangeFileIsComplete(const QStringList &Lines)
{
    // The marker must be in the very last line, so a file cut short, or one with a blank line
    // after the marker, counts as incomplete.
    return Lines.size() >= 2 && Lines.last().contains(QLatin1String("[End]"));
}

QStringList ExchangeImageNames(const QString &Value)
{
    QStringList names;
    QString rest = Value;
    const QChar quote = QLatin1Char('"');
    for (;;) {
        if (rest.startsWith(quote))
            rest.remove(0, 1);
        if (rest.startsWith(QLatin1Char(';')))
            rest.remove(0, 1);
        if (rest.startsWith(quote))
            rest.remove(0, 1);
        const qsizetype end = rest.indexOf(quote);
        // Text without a closing quote is dropped here, unlike in ExchangeQuotedFields.
        if (end < 0)
            break;
        const QString name = rest.left(end);
        rest.remove(0, end + 1);
        if (IsSafePhotoName(name) && !names.contains(name))
            names.append(name);
    }
    return names;
}

bool ParseInspectionFileName(const QString &FileName, int &InspectionID, QString &UniqueID)
{
    const QString name = QFileInfo(FileName).fileName();
    const qsizetype hash = name.indexOf(QLatin1Char('#'));
    InspectionID = -1;
    UniqueID.clear();
    if (hash < 0)
        return false;
    // The number lies between a four-character prefix and the hash: "abcd12#X7.txt" gives 12 and
    // "X7". An unreadable number leaves -1, yet the result is still true.
    InspectionID = StrToIntDef(name.mid(4, hash - 4), -1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'), hash + 1);
    UniqueID = dot < 0 ? name.mid(hash + 1) : name.mid(hash + 1, dot - hash - 1);
    return true;
}

QString ExchangeCommentValue(const QString &Value) { return Replace4CharsToCRLF(Value); }

} // namespace kv
