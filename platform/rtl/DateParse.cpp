// Reading dates and times from text by the locale's formats.
#include "platform/rtl/DateUtils.h"

namespace kv {

namespace {

// Walks a text from left to right. It refers to the caller's string, which must outlive it. The
// readers skip blanks first and answer false when nothing fits; characters they do not take stay
// for the next reader.
struct TScanner {
    const QString &s;
    int pos = 0;
    void SkipBlanks()
    {
        while (pos < s.size() && s[pos] == QLatin1Char(' '))
            ++pos;
    }
    bool AtEnd() { SkipBlanks(); return pos >= s.size(); }
    // Up to maxDigits decimal digits; false when none.
    bool Number(int &value, int &digits, int maxDigits = 4)
    {
        SkipBlanks();
        value = 0;
        digits = 0;
        // The test below 128 keeps to ASCII digits: isDigit also accepts other scripts' digits,
        // for which subtracting '0' gives no digit value. Digits beyond maxDigits stay unread, so
        // "20240101" yields 2024 first.
        while (pos < s.size() && s[pos].isDigit() && s[pos].unicode() < 128 && digits < maxDigits) {
            value = value * 10 + (s[pos].unicode() - '0');
            ++pos;
            ++digits;
        }
        return digits > 0;
    }
    bool Char(QChar c)
    {
        SkipBlanks();
        if (pos < s.size() && s[pos].toUpper() == c.toUpper()) {
            ++pos;
            return true;
        }
        return false;
    }
    bool Word(const QString &w)
    {
        SkipBlanks();
        // An empty word must not match, or a locale without an AM text would turn each time into a
        // morning one.
        if (!w.isEmpty() && s.mid(pos, w.size()).compare(w, Qt::CaseInsensitive) == 0) {
            pos += int(w.size());
            return true;
        }
        return false;
    }
};

enum class TDateOrder { DMY, MDY, YMD };

// Takes the order from where the first D, M and Y stand: "yyyy-mm-dd" gives YMD, "m/d/yyyy" MDY.
// Anything else, a format lacking letters included, counts as DMY.
TDateOrder OrderOf(const QString &shortDateFormat)
{
    const QString f = shortDateFormat.toUpper();
    const qsizetype d = f.indexOf(QLatin1Char('D')), m = f.indexOf(QLatin1Char('M')), y = f.indexOf(QLatin1Char('Y'));
    if (y >= 0 && (d < 0 || y < d) && (m < 0 || y < m))
        return TDateOrder::YMD;
    if (m >= 0 && d >= 0 && m < d)
        return TDateOrder::MDY;
    return TDateOrder::DMY;
}

// Reads two or three numbers joined by the date separator and leaves the scanner behind them, so
// that a time may follow. The range check is left to TryEncodeDate.
bool ScanDate(TScanner &sc, TDateTime &value, const TFormatSettings &fs)
{
    int n[3], digits[3];
    int count = 0;
    int yearDigits = 0;
    if (!sc.Number(n[0], digits[0]))
        return false;
    count = 1;
    // A separator taken here must be followed by a number, so "12.5." fails, while "12.5.2024."
    // passes through the extra separator accepted after the third number.
    while (count < 3 && sc.Char(fs.DateSeparator)) {
        if (!sc.Number(n[count], digits[count]))
            return false;
        ++count;
    }
    if (count == 1)
        return false; // a lone number is no date
    int year, month, day;
    const QDate today = QDate::currentDate();
    const TDateOrder order = OrderOf(fs.ShortDateFormat);
    // Without a year the current one is used. In YMD order the two numbers are then month and day,
    // as in MDY.
    if (count == 2) {
        year = today.year();
        if (order == TDateOrder::MDY || order == TDateOrder::YMD) {
            month = n[0];
            day = n[1];
        } else {
            day = n[0];
            month = n[1];
        }
    } else {
        switch (order) {
        case TDateOrder::YMD: year = n[0]; yearDigits = digits[0]; month = n[1]; day = n[2]; break;
        case TDateOrder::MDY: month = n[0]; day = n[1]; year = n[2]; yearDigits = digits[2]; break;
        default: day = n[0]; month = n[1]; year = n[2]; yearDigits = digits[2]; break;
        }
        // Goes by the digits typed, not the value: "0024" stays year 24. With 2024 as the current
        // year, "74" becomes 2074, while "80" gives 2080, more than 50 years ahead, and so 1980.
        if (yearDigits <= 2) {
            // Within 50 years of today.
            const int century = today.year() / 100 * 100;
            year += century;
            if (year > today.year() + 50)
                year -= 100;
            else if (year < today.year() - 50)
                year += 100;
        }
    }
    // A trailing separator after the year is allowed (dd.mm.yyyy.)
    sc.Char(fs.DateSeparator);
    return TryEncodeDate(year, month, day, value);
}

// Reads an hour, then optional minutes, seconds and milliseconds, then an optional AM or PM mark.
// Each separator found commits to a number after it, so "10:" fails.
bool ScanTime(TScanner &sc, TDateTime &value, const TFormatSettings &fs)
{
    int hour = 0, minute = 0, second = 0, ms = 0, digits = 0;
    if (!sc.Number(hour, digits, 2))
        return false;
    const bool hasMinutes = sc.Char(fs.TimeSeparator);
    if (hasMinutes) {
        if (!sc.Number(minute, digits, 2))
            return false;
        if (sc.Char(fs.TimeSeparator)) {
            if (!sc.Number(second, digits, 2))
                return false;
            if (sc.Char(fs.DecimalSeparator) && !sc.Number(ms, digits, 3))
                return false;
        }
    }
    bool pm = false, ampm = false;
    // The locale's own marks are tried before the English ones, which are accepted under any
    // settings.
    if (sc.Word(fs.TimeAMString) || sc.Word(QStringLiteral("AM"))) {
        ampm = true;
    } else if (sc.Word(fs.TimePMString) || sc.Word(QStringLiteral("PM"))) {
        ampm = pm = true;
    }
    if (!hasMinutes && !ampm)
        return false; // a lone number is no time
    if (ampm) {
        if (hour < 1 || hour > 12)
            return false;
        // The remainder turns 12 into 0 first: 12 AM is hour 0, 12 PM is 12 and 3 PM is 15.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    return TryEncodeTime(hour, minute, second, ms, value);
}

[[noreturn]] void Invalid(const QString &text, const char *what)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid %2").arg(text, QString::fromLatin1(what)));
}

} // namespace

bool TryStrToDate(const QString &text, TDateTime &value, const TFormatSettings &settings)
{
    TScanner sc{text};
    TDateTime d;
    // Text left over after the date makes the whole input invalid. The result goes through a
    // local, so value keeps its content on failure.
    if (!ScanDate(sc, d, settings) || !sc.AtEnd())
        return false;
    value = d;
    return true;
}

bool TryStrToTime(const QString &text, TDateTime &value, const TFormatSettings &settings)
{
    TScanner sc{text};
    TDateTime t;
    if (!ScanTime(sc, t, settings) || !sc.AtEnd())
        return false;
    value = t;
    return true;
}

bool TryStrToDateTime(const QString &text, TDateTime &value, const TFormatSettings &settings)
{
    TScanner sc{text};
    TDateTime d = 0, t = 0;
    // A date may stand alone, which leaves the time at midnight. Once a date has been read, a bad
    // rest fails the call; only a text that does not begin with a date is read again from its
    // start as a time.
    if (ScanDate(sc, d, settings)) {
        if (!sc.AtEnd()) {
            if (!ScanTime(sc, t, settings) || !sc.AtEnd())
                return false;
        }
        // Before 1899-12-30 the fraction still counts forward from midnight.
        value = d < 0 ? d - t : d + t;
        return true;
    }
    return TryStrToTime(text, value, settings);
}

TDateTime StrToDate(const QString &text, const TFormatSettings &settings)
{
    TDateTime v;
    if (!TryStrToDate(text, v, settings))
        Invalid(text, "date");
    return v;
}

TDateTime StrToTime(const QString &text, const TFormatSettings &settings)
{
    TDateTime v;
    if (!TryStrToTime(text, v, settings))
        Invalid(text, "time");
    return v;
}

TDateTime StrToDateTime(const QString &text, const TFormatSettings &settings)
{
    TDateTime v;
    if (!TryStrToDateTime(text, v, settings))
        Invalid(text, "date and time");
    return v;
}

} // namespace kv
