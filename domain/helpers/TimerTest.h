#pragma once
// Stopwatch for test runs: times a step of start-up, update or drawing work. With a log file it
// writes time-stamped lines and per-label totals; without one, stopping shows the elapsed time in a
// box titled "Test". Callers use it only while the installation runs in its test phase.

#include "platform/rtl/DateUtils.h"

#include <QList>
#include <QString>

#include <functional>

namespace kv {

class TTimerTest {
public:
    // The moment now; tests hand in a clock of their own.
    using TClock = std::function<TDateTime()>;
    explicit TTimerTest(TClock Clock = {});

    // Starts the log file anew with its header line "Time-testing for KV-v4".
    void SetLogFile(const QString &Path);
    QString GetLogFile() const { return m_logFile; }

    // Remembers the moment, logs "hh:nn:ss.zzz --- Timer Started --- " + Label and empties the totals.
    void StartTimer(const QString &Label);
    // Adds the time since the previous mark (start or actual time) to Label's total; with Write,
    // logs the time of day, that lap as "nn.ss.zzz" and Label.
    void WriteActualTime(const QString &Label, bool Write);
    // Logs the stop, the time since the start with " <<< Elapsed Time >>>", one line per label and
    // an empty line; without a log file shows that text in the "Test" box instead.
    void StopTimer();

    TDateTime GetStartTime() const { return m_startTime; }
    // The time since the start as "nn.ss.zzz <<< Elapsed Time >>>" (hours are not shown).
    QString ElapsedText() const;

    struct RTotalTime {
        QString Label;
        TDateTime Total = 0;
        int Count = 0;
    };
    const QList<RTotalTime> &GetTotals() const { return m_totals; }

private:
    void writeLine(const QString &Line) const;

    TClock m_clock;
    TDateTime m_startTime = 0;
    TDateTime m_lastMark = 0;
    QString m_logFile;
    QList<RTotalTime> m_totals;
};

} // namespace kv
