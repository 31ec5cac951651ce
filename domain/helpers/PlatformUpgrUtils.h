#pragma once
// The process's short date and time patterns, in the platform's format letters (n = minute).
// They start from the user's locale at the first use; everything runs on the main thread.

#include <QLocale>
#include <QString>

namespace kv {

class TPlatformUpgrUtils {
public:
    static QString ShortDateFmt();
    static QString ShortTimeFmt();
    // Every later date formatting of the process uses Pattern.
    static void SetShortDateFmt(const QString &Pattern);
    // A locale's Qt date/time pattern in the platform's letters ("dd.MM.yyyy HH:mm" -> "dd.mm.yyyy hh:nn").
    static QString FromLocalePattern(const QString &QtPattern);
    // Fills the process-wide short and long patterns from Locale (done once from the system locale).
    static void LoadLocaleFormats(const QLocale &Locale);
};

} // namespace kv
