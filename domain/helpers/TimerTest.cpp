/*
 * Times steps between marks, groups the laps by label and reports them to a log file or a message
 * box. StartTimer sets the first mark, each WriteActualTime closes a lap and moves the mark, and
 * StopTimer reports without clearing anything. Every time comes from m_clock, so a scripted clock
 * decides all results.
 */
#include "domain/helpers/TimerTest.h"

#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QFile>

namespace kv {

namespace {

QString ClockText(TDateTime Moment) { return FormatDateTime(QStringLiteral("hh:nn:ss.zzz"), TimeOf(Moment)); }
// A span of less than a day: "nn.ss.zzz" of the platform's formatting, so a full hour is not shown.
QString SpanText(TDateTime Span) { return FormatDateTime(QStringLiteral("nn.ss.zzz"), Span < 0 ? 0 : TimeOf(Span)); }

} // namespace

TTimerTest::TTimerTest(TClock Clock) : m_clock(Clock ? std::move(Clock) : TClock([] { return Now(); })) {}

void TTimerTest::SetLogFile(const QString &Path)
{
    m_logFile = Path;
    QFile file(Path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write("Time-testing for KV-v4\n");
}

// Opens and closes the file for each line, so earlier lines are already handed over if the program
// ends abruptly. A file that cannot be opened drops the line silently.
void TTimerTest::writeLine(const QString &Line) const
{
    if (m_logFile.isEmpty())
        return;
    QFile file(m_logFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        file.write((Line + QLatin1Char('\n')).toUtf8());
}

void TTimerTest::StartTimer(const QString &Label)
{
    m_startTime = m_clock();
    m_lastMark = m_startTime;
    m_totals.clear();
    writeLine(ClockText(m_startTime) + QStringLiteral(" --- Timer Started --- ") + Label);
}

void TTimerTest::WriteActualTime(const QString &Label, bool Write)
{
    const TDateTime now = m_clock();
    const TDateTime lap = now - m_lastMark;
    // The mark moves even without Write; otherwise the next label would be charged with this lap
    // as well.
    m_lastMark = now;
    if (Write)
        writeLine(ClockText(now) + QStringLiteral("  ") + SpanText(lap) + QStringLiteral("  ") + Label);
    // Labels match exactly, including case. Laps of 2 s and 3 s under one label give Total 5 s and
    // Count 2, which StopTimer averages to "00.02.500".
    for (RTotalTime &entry : m_totals)
        if (entry.Label == Label) {
            entry.Total += lap;
            ++entry.Count;
            return;
        }
    m_totals.append({Label, lap, 1});
}

QString TTimerTest::ElapsedText() const
{
    return SpanText(m_clock() - m_startTime) + QStringLiteral(" <<< Elapsed Time >>>");
}

void TTimerTest::StopTimer()
{
    // Taken before the box opens, so the time the user leaves it open is not counted.
    const QString elapsed = ElapsedText();
    if (m_logFile.isEmpty()) {
        MessageDlgCaption(ResourceString("Test"), elapsed, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return;
    }
    writeLine(ClockText(m_clock()) + QStringLiteral(" --- Timer Stopped ---"));
    writeLine(elapsed);
    // Count is at least 1 because an entry is created together with its first lap, so the average
    // never divides by zero.
    for (const RTotalTime &entry : m_totals)
        writeLine(SpanText(entry.Total) + QStringLiteral("  (") + QString::number(entry.Count) + QStringLiteral(")  ")
                  + SpanText(entry.Total / entry.Count) + QStringLiteral("  ") + entry.Label);
    writeLine(QString());
}

} // namespace kv
