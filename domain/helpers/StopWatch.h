#pragma once
// Stopwatch for measuring the program: laps summed since the last reset, time-stamped lines in a
// log file; the process's working set; a marker routine for debugging.

#include <QString>

#include <cstdint>
#include <functional>

namespace kv {

// Ticks of a monotonic clock; Frequency ticks per second.
struct TTickSource {
    std::function<std::int64_t()> Now;
    std::int64_t Frequency = 0;
    // std::chrono::steady_clock in nanoseconds.
    static TTickSource Steady();
};

class TStopWatch {
public:
    explicit TStopWatch(bool AStartNow = false, TTickSource Source = TTickSource::Steady());

    void Start();
    // Ends the lap, adds it to the sum; returns the sum in ticks.
    std::int64_t Stop();
    void Reset();

    std::int64_t GetElapsedTicks() const { return m_stopStamp - m_startStamp; }
    std::int64_t GetElapsedMSec() const { return GetElapsedTicks() * 1000 / m_frequency; }
    std::int64_t GetSumOfMSec() const { return m_sumTicks * 1000 / m_frequency; }
    // The last lap as "<days> days, hh:nn:ss.z".
    QString GetElapsed() const;

    std::int64_t GetFrequency() const { return m_frequency; }
    bool GetHighResolution() const { return m_highResolution; }
    bool GetRunning() const { return m_running; }
    std::int64_t GetSumTicks() const { return m_sumTicks; }
    std::int64_t GetLapCount() const { return m_lapCount; }
    QString GetLogFileName() const { return m_logFileName; }

    // A new name starts the file anew with its header line; the same name leaves it untouched.
    void SetLogFile(const QString &Name);
    // Appends "yy/mm/dd - hh:nn:ss:zzz: " + Text when a log file is set.
    void WriteToLog(const QString &Text) const;

private:
    TTickSource m_source;
    std::int64_t m_frequency;
    bool m_highResolution;
    bool m_running = false;
    std::int64_t m_startStamp = 0;
    std::int64_t m_stopStamp = 0;
    std::int64_t m_sumTicks = 0;
    std::int64_t m_lapCount = 0;
    QString m_logFileName;
};

// Resident set size of this process in bytes; raises EOSError when procfs cannot be read.
std::int64_t UVA_MemoryInfoWorkingSetSize();

// A place to put a debugger breakpoint: a non-empty Text lands in DebugDummyStr.
extern QString DebugDummyStr;
void DebugStop(const QString &Text);

} // namespace kv
