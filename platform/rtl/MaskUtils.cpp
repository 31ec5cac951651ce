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

QString FormatMaskText(const QString &editMask, const QString &value, const TFormatSettings &settings)
{
    // The mask is everything before the last two ";" fields, when they are there.
    QString mask = editMask;
    bool saveLiterals = true;
    QChar blank = QLatin1Char('_');
    const qsizetype last = mask.lastIndexOf(QLatin1Char(';'));
    if (last > 0 && last >= mask.size() - 2) {
        const qsizetype second = mask.lastIndexOf(QLatin1Char(';'), last - 1);
        if (second > 0 && second == last - 2) {
            saveLiterals = mask[second + 1] != QLatin1Char('0');
            if (last + 1 < mask.size())
                blank = mask[last + 1];
            mask = mask.left(second);
        } else if (last == mask.size() - 2) {
            saveLiterals = mask[last + 1] != QLatin1Char('0');
            mask = mask.left(last);
        }
    }
    QString result;
    int caseMode = 0; // 1 upper, -1 lower
    qsizetype v = 0;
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
            QChar c = v < value.size() ? value[v++] : blank;
            if (caseMode > 0)
                c = c.toUpper();
            else if (caseMode < 0)
                c = c.toLower();
            result += c;
            continue;
        }
        QChar literal = m;
        if (m == QLatin1Char('\\') && i + 1 < mask.size())
            literal = mask[++i];
        else if (m == QLatin1Char(':'))
            literal = settings.TimeSeparator;
        else if (m == QLatin1Char('/'))
            literal = settings.DateSeparator;
        result += literal;
        if (saveLiterals && v < value.size())
            ++v; // the value carries the literal at this place
    }
    return result;
}

} // namespace kv
