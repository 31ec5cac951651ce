// Prints the holidays of every calendar and year as the built library answers them, one line a
// year: the calendar's number, the year and the dates (yyyy-mm-dd). Read by compare_with_python_holidays.py.
#include "persistence/libraries/KVCalendarInterface.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    using namespace kv;
    TKVCalendarInterface &library = TKVCalendarInterface::GetReference();
    if (!library.FileExists()) {
        std::fprintf(stderr, "%s is not in the program folder\n", qPrintable(library.FileName()));
        return 1;
    }
    QTextStream out(stdout);
    for (int c = 1; c <= Ord(TKVCalendar::calUKW); ++c) {
        const auto calendar = EnumValue<TKVCalendar>(c);
        for (int year = library.StartYear(calendar); year > 0 && year <= library.EndYear(calendar); ++year) {
            std::vector<TDateTime> days;
            if (!library.GetCalendarHolidays(calendar, year, days))
                continue;
            out << c << ' ' << year;
            for (TDateTime day : days)
                out << ' ' << FormatDateTime(QStringLiteral("yyyy-mm-dd"), day);
            out << '\n';
        }
    }
    out.flush();
    FreeLibraryWrappers();
    return 0;
}
