/*
 * Translates a Qt locale's date and time patterns into the platform's letters and keeps them in
 * the process-wide FormatSettings. The two getters and the setter first make sure that the system
 * locale has been loaded, then read or write that shared record directly. LoadLocaleFormats fills
 * four patterns in it, each through FromLocalePattern, which keeps no state of its own.
 */
#include "domain/helpers/PlatformUpgrUtils.h"

#include "platform/rtl/SysUtils.h"

#include <algorithm>

namespace kv {

namespace {

void ensureLocaleLoaded()
{
    // The initialiser of a function-local static runs once, so a pattern set later is not
    // overwritten by a second load.
    static const bool loaded = [] {
        TPlatformUpgrUtils::LoadLocaleFormats(QLocale::system());
        return true;
    }();
    (void)loaded;
}

} // namespace

QString TPlatformUpgrUtils::FromLocalePattern(const QString &QtPattern)
{
    QString out;
    for (int i = 0; i < QtPattern.size();) {
        const QChar c = QtPattern[i];
        int run = 1;
        while (i + run < QtPattern.size() && QtPattern[i + run] == c)
            ++run;
        if (c == QLatin1Char('\'')) { // quoted literal: copied in double quotes
            const int end = QtPattern.indexOf(QLatin1Char('\''), i + 1);
            const QString text = QtPattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
            if (!text.isEmpty())
                out += QLatin1Char('"') + text + QLatin1Char('"');
            i = end < 0 ? int(QtPattern.size()) : end + 1;
            continue;
        }
        // Qt's M is the month and its m the minute, so the two must not be mixed up: "HH:mm:ss t"
        // gives "hh:nn:ss" and a space, which the final trim removes.
        switch (c.unicode()) {
        case 'M': out += QString(run, QLatin1Char('m')); break;
        case 'm': out += QString(run, QLatin1Char('n')); break;
        case 'H': case 'h': out += QString(std::min(run, 2), QLatin1Char('h')); break;
        case 'A': case 'a':
            // Takes the marker as a pair ("h:mm AP" gives "h:nn ampm"); i moves past both letters
            // here, so the step by run below is skipped.
            if (i + 1 < QtPattern.size() && QtPattern[i + 1].toLower() == QLatin1Char('p')) {
                out += QLatin1String("ampm");
                i += 2;
                continue;
            }
            out += c;
            break;
        case 't': break; // time zone: the platform's patterns have none
        case 'z': out += QString(run, QLatin1Char('z')); break;
        default: out += QString(run, c); break;
        }
        i += run;
    }
    return out.trimmed();
}

void TPlatformUpgrUtils::LoadLocaleFormats(const QLocale &Locale)
{
    TFormatSettings &fs = FormatSettings();
    fs.ShortDateFormat = FromLocalePattern(Locale.dateFormat(QLocale::ShortFormat));
    fs.LongDateFormat = FromLocalePattern(Locale.dateFormat(QLocale::LongFormat));
    fs.ShortTimeFormat = FromLocalePattern(Locale.timeFormat(QLocale::ShortFormat));
    fs.LongTimeFormat = FromLocalePattern(Locale.timeFormat(QLocale::LongFormat));
}

QString TPlatformUpgrUtils::ShortDateFmt()
{
    ensureLocaleLoaded();
    return FormatSettings().ShortDateFormat;
}

QString TPlatformUpgrUtils::ShortTimeFmt()
{
    ensureLocaleLoaded();
    return FormatSettings().ShortTimeFormat;
}

void TPlatformUpgrUtils::SetShortDateFmt(const QString &Pattern)
{
    // Loading comes first, or the next getter would load the locale over Pattern.
    ensureLocaleLoaded();
    FormatSettings().ShortDateFormat = Pattern;
}

} // namespace kv
