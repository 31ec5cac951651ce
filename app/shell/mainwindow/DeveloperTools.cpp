/*
 * Builds two plain-text diagnostics: a check of how number texts are read, and a list of memory
 * figures. For the first, each sample passes through NormaliseNumberText, which settles which
 * separators group thousands, and then NumberFromNormalisedText, which converts the rest. For the
 * second, the files under /proc are parsed into kilobyte figures by name and printed one per line.
 * The functions keep no state between calls, apart from the constant sample table.
 */
#include "app/shell/mainwindow/DeveloperTools.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <array>

namespace kv {

// Decides by count and position which separators are grouping marks. A lone separator stays and
// counts as the decimal one, so "6,789" is later read as 6.789, not as 6789.
QString NormaliseNumberText(const QString &Text)
{
    QString text = Text;
    while (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    int commas = 0;
    int points = 0;
    // The scan runs from the end so that removing a character does not shift the ones still to be
    // visited. Separators are counted on the way: "3 456 789,22" becomes "3456789,22" with one
    // comma and no point.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c == u',')
            ++commas;
        else if (c == u'.')
            ++points;
        else if (c == u'-' ? i != 0 : !c.isDigit())
            text.remove(i, 1);
    }
    // A number has only one decimal separator, so a repeated one with no other kind present must
    // be grouping: "123,456,789" becomes "123456789".
    if (commas > 1 && points == 0)
        text.remove(QLatin1Char(','));
    if (points > 1 && commas == 0)
        text.remove(QLatin1Char('.'));
    // Separators in front of the other kind are thousands separators.
    const qsizetype firstPoint = text.indexOf(QLatin1Char('.'));
    // Both positions are taken after the removals above and stay fixed while the copy is made. In
    // "1.235,1234" the point at 1 stands before the comma at 5 and is dropped, giving "1235,1234";
    // in "123,456,789.12" both commas go.
    const qsizetype firstComma = text.indexOf(QLatin1Char(','));
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == u',' && firstPoint >= 0 && i < firstPoint) || (c == u'.' && firstComma >= 0 && i < firstComma))
            continue;
        out += c;
    }
    return out;
}

// Expects the output of NormaliseNumberText; grouping marks still in the text are not removed
// here.
double NumberFromNormalisedText(const QString &Normalised)
{
    QString text = Normalised;
    qsizetype separator = text.indexOf(QLatin1Char(','));
    if (separator < 0)
        separator = text.indexOf(QLatin1Char('.'));
    // The separator is replaced by the one in the settings, and the same settings go to the
    // conversion, so the result does not depend on which sign the text used. With "." set,
    // "1235,1234" is read as 1235.1234.
    const TFormatSettings settings = FormatSettings();
    if (separator >= 0)
        text[separator] = settings.DecimalSeparator;
    double value = 0;
    return TryStrToFloat(text, value, settings) ? value : 0;
}

// The character codes make look-alike signs and blanks distinguishable; "5.1" would show as
// 53|46|49|. Each line ends in a carriage return alone.
QString NumberTextCheckReport()
{
    static const std::array<const char *, 16> samples{
        "5.1234",         "5,1234",          "1.235,1234",      "5.1234",         "6,789.1234",      "3 456 789,22",
        "123,456,789.12", "123456,789.23",   "123'456'789.34",  "3456789.22",     "123'456'789,34",  "123.456.789,12",
        "3'45 6,789.22",  "13'4`56,789.22",  "123.456.789",     "123,456,789"};
    QString report;
    for (const char *sample : samples) {
        const QString text = QString::fromLatin1(sample);
        QString codes;
        for (const QChar c : text)
            codes += QString::number(c.unicode()) + QLatin1Char('|');
        const QString normalised = NormaliseNumberText(text);
        report += text + QStringLiteral("\t\t") + codes + QStringLiteral("\t\t") + normalised + QStringLiteral("\t\t")
                  + FloatToStr(NumberFromNormalisedText(normalised)) + QLatin1Char('\r');
    }
    return report;
}

namespace {

// "Name:   1234 kB" lines of a /proc file as kilobytes by name.
QHash<QString, double> KilobyteFields(const QString &Path)
{
    // A file that cannot be opened gives an empty hash, which the caller can test or read as
    // zeros.
    QHash<QString, double> fields;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return fields;
    // Files in /proc report a size of 0, so the content is read in one go instead of being
    // measured first.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        // Runs of blanks and tabs shrink to one blank, so the number comes first and the unit
        // after it. A value that is not a number, such as the process name, is stored as 0.
        const QList<QByteArray> value = line.mid(colon + 1).simplified().split(' ');
        fields.insert(QString::fromLatin1(line.left(colon)), value.value(0).toDouble());
    }
    return fields;
}

QString Figure(const QString &Caption, double Value, const QString &Unit = QString())
{
    return Caption + FormatFloat(QStringLiteral(",.#"), Value) + Unit;
}

} // namespace

QString MemoryUsageText()
{
    const QHash<QString, double> machine = KilobyteFields(QStringLiteral("/proc/meminfo"));
    const QHash<QString, double> process = KilobyteFields(QStringLiteral("/proc/self/status"));
    QFile statFile(QStringLiteral("/proc/self/stat"));
    // Only the process files are required. Without the machine's file its figures read 0 and the
    // text is still made.
    if (process.isEmpty() || !statFile.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("The process memory counters cannot be read"));
    // The fields after the command name, which may hold blanks itself: minor faults are field 10,
    // major faults field 12.
    const QByteArray stat = statFile.readAll();
    // The list starts two characters after the last closing bracket, at field 3, so index n holds
    // field n + 3: index 7 is field 10 and index 9 is field 12.
    const QList<QByteArray> counters = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double faults = counters.value(7).toDouble() + counters.value(9).toDouble();

    // A name that is not in the file yields 0, hence the test of the total before the division
    // below. With 16000 in total and 4000 available, 75 % is in use.
    const double total = machine.value(QStringLiteral("MemTotal"));
    const double available = machine.value(QStringLiteral("MemAvailable"));
    // A 64-bit process has 128 TiB of user address space (47 bits).
    const double addressSpace = double(1ULL << 47) / 1024;
    // The address space is 2^47 / 1024 = 137438953472 kilobytes, the same unit as VmSize, so the
    // two can be subtracted directly.
    QStringList lines{
        Figure(QStringLiteral("'MemoryStatus' record size: "), 32),
        Figure(QStringLiteral("Memory in use: "), total > 0 ? qRound((total - available) * 100 / total) : 0, QStringLiteral(" %")),
        Figure(QStringLiteral("Total Physical Memory in bytes: "), total, QStringLiteral(" K")),
        Figure(QStringLiteral("Available Physical Memory in bytes: "), available, QStringLiteral(" K")),
        Figure(QStringLiteral("Total Bytes of Paging File: "), machine.value(QStringLiteral("SwapTotal")), QStringLiteral(" K")),
        Figure(QStringLiteral("Available bytes in paging file: "), machine.value(QStringLiteral("SwapFree")), QStringLiteral(" K")),
        Figure(QStringLiteral("User Bytes of Address space: "), addressSpace, QStringLiteral(" K")),
        Figure(QStringLiteral("Available User bytes of address space: "), addressSpace - process.value(QStringLiteral("VmSize")),
               QStringLiteral(" K")),
        Figure(QStringLiteral("Memory used: "), process.value(QStringLiteral("VmRSS")), QStringLiteral(" K")),
        Figure(QStringLiteral("the number of page faults.: "), faults, QStringLiteral(" K")),
        Figure(QStringLiteral("the peak working set size, in bytes.: "), process.value(QStringLiteral("VmHWM")), QStringLiteral(" K")),
        Figure(QStringLiteral("the current working set size, in bytes.: "), process.value(QStringLiteral("VmRSS")), QStringLiteral(" K")),
        // The pools are a Windows kernel notion; they read 0 here.
        Figure(QStringLiteral("The peak paged pool usage, in bytes.: "), 0, QStringLiteral(" K")),
        Figure(QStringLiteral("The current paged pool usage, in bytes.: "), 0, QStringLiteral(" K")),
        Figure(QStringLiteral("The peak nonpaged pool usage, in bytes.: "), 0, QStringLiteral(" K")),
        Figure(QStringLiteral("The current nonpaged pool usage, in bytes.: "), 0, QStringLiteral(" K")),
        // The private data committed, and the peak of the whole mapping, stand for the page-file figures.
        Figure(QStringLiteral("The current space allocated for the pagefile, in bytes. Those pages may or may not be in memory.: "),
               process.value(QStringLiteral("VmData")), QStringLiteral(" K")),
        Figure(QStringLiteral("The peak space allocated for the pagefile, in bytes.: "), process.value(QStringLiteral("VmPeak")),
               QStringLiteral(" K")),
    };
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace kv
