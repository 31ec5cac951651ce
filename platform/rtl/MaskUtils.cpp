/*
 * Turns an edit mask into a list of places and lays a value out over them. ParseEditMask cuts the
 * save and blank fields off the end, then makes one place of each mask character or literal,
 * tagged with the case switch in force. FormatMaskText walks that list and takes characters from
 * the value in order. MaskAccepts judges a single character against a mask character and is not
 * consulted during layout.
 */
#include "platform/rtl/MaskUtils.h"

namespace kv {

namespace {

bool IsMaskChar(QChar c)
{
    switch (c.unicode()) {
    case 'L': case 'l': case 'A': case 'a': case 'C': case 'c': case '0': case '9': case '#':
        return true;
    default:
        return false;
    }
}

} // namespace

TMaskLayout ParseEditMask(const QString &editMask, const TFormatSettings &settings)
{
    // The mask is everything before the last two ";" fields, when they are there.
    TMaskLayout layout;
    QString mask = editMask;
    const qsizetype last = mask.lastIndexOf(QLatin1Char(';'));
    if (last > 0 && last >= mask.size() - 2) {
        const qsizetype second = mask.lastIndexOf(QLatin1Char(';'), last - 1);
        // Both fields count only when the save field is one character long: in "00/00;0;_" the
        // semicolons stand at 5 and 7, so save is '0' and blank is '_'. With nothing after the
        // last semicolon the default blank stays.
        if (second > 0 && second == last - 2) {
            layout.SaveLiterals = mask[second + 1] != QLatin1Char('0');
            if (last + 1 < mask.size())
                layout.Blank = mask[last + 1];
            mask = mask.left(second);
        } else if (last == mask.size() - 2) {
            layout.SaveLiterals = mask[last + 1] != QLatin1Char('0');
            mask = mask.left(last);
        }
    }
    int caseMode = 0;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar m = mask[i];
        if (m == QLatin1Char('!'))
            continue;
        if (m == QLatin1Char('>')) {
            if (i + 1 < mask.size() && mask[i + 1] == QLatin1Char('<')) {
                caseMode = 0;
                ++i;
            } else {
                caseMode = 1;
            }
            continue;
        }
        if (m == QLatin1Char('<')) {
            caseMode = -1;
            continue;
        }
        if (IsMaskChar(m)) {
            layout.Places.push_back({m, QChar(), caseMode});
            continue;
        }
        QChar literal = m;
        // A backslash at the very end of the mask has nothing to escape and stands as a literal
        // itself.
        if (m == QLatin1Char('\\') && i + 1 < mask.size())
            literal = mask[++i];
        else if (m == QLatin1Char(':'))
            literal = settings.TimeSeparator;
        else if (m == QLatin1Char('/'))
            literal = settings.DateSeparator;
        // Literals carry case 0, so > and < leave them unchanged.
        layout.Places.push_back({QChar(), literal, 0});
    }
    return layout;
}

bool MaskAccepts(QChar kind, QChar c)
{
    switch (kind.unicode()) {
    case 'L': case 'l':
        return c.isLetter();
    case 'A': case 'a':
        return c.isLetterOrNumber();
    case 'C': case 'c':
        return c.isPrint();
    case '0': case '9':
        return c.isDigit();
    case '#':
        return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
    default:
        return false;
    }
}

QString FormatMaskText(const QString &editMask, const QString &value, const TFormatSettings &settings)
{
    const TMaskLayout layout = ParseEditMask(editMask, settings);
    QString result;
    qsizetype v = 0;
    for (const TMaskPlace &place : layout.Places) {
        if (place.IsLiteral()) {
            result += place.Literal;
            if (layout.SaveLiterals && v < value.size())
                ++v; // the value carries the literal at this place
            continue;
        }
        // A value too short for the mask is filled up with Blank.
        QChar c = v < value.size() ? value[v++] : layout.Blank;
        if (place.Case > 0)
            c = c.toUpper();
        else if (place.Case < 0)
            c = c.toLower();
        result += c;
    }
    return result;
}

} // namespace kv
