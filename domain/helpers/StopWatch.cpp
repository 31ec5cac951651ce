/*
 * Sums laps in the ticks of an exchangeable clock, appends lines to a log file and reads the
 * process's memory use from procfs. Start stamps the lap and Stop adds the distance to the sum, so
 * each Stop needs a Start before it. Elapsed values cover only the last lap, sums all laps since
 * Reset.
 */
#include "domain/helpers/StopWatch.h"

#include "domain/helpers/RegistryHelpers.h"
#include "platform/rtl/DateUtils.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <unistd.h>

namespace kv {

QString DebugDummyStr;

TTickSource TTickSource::Steady()
{
    using clock = std::chrono::steady_clock;
    return {[] { return std::int64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(clock::now().time_since_epoch()).count()); },
            1000000000};
}

// The frequency is read from m_source, not from the moved-from Source, so m_source must stay
// declared first. A source without a positive frequency counts as 1000 ticks per second, which
// keeps the conversions from dividing by zero.
TStopWatch::TStopWatch(bool AStartNow, TTickSource Source)
    : m_source(std::move(Source)), m_frequency(m_source.Frequency > 0 ? m_source.Frequency : 1000),
      m_highResolution(m_source.Frequency > 1000)
{
    if (AStartNow)
        Start();
}

void TStopWatch::Start()
{
    m_startStamp = m_source.Now();
    m_running = true;
}

std::int64_t TStopWatch::Stop()
{
    m_stopStamp = m_source.Now();
    m_sumTicks += m_stopStamp - m_startStamp;
    ++m_lapCount;
    m_running = false;
    return m_sumTicks;
}

// The two stamps stay, so GetElapsed still reports the last lap afterwards.
void TStopWatch::Reset()
{
    m_sumTicks = 0;
    m_lapCount = 0;
    m_running = false;
}

QString TStopWatch::GetElapsed() const
{
    const std::int64_t ms = GetElapsedMSec();
    const std::int64_t days = ms / 86400000;
    // The remainder is passed as a fraction of a day: 90061000 ms gives 1 day and 3661000 ms,
    // shown as 01:01:01.
    return QStringLiteral("%1 days, %2").arg(days).arg(FormatDateTime(QStringLiteral("hh:nn:ss.z"), double(ms % 86400000) / 86400000.0));
}

void TStopWatch::SetLogFile(const QString &Name)
{
    if (Name == m_logFileName)
        return;
    m_logFileName = Name;
    QFile file(Name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("Time measurement - Kalvora\r\n");
}

void TStopWatch::WriteToLog(const QString &Text) const
{
    if (m_logFileName.isEmpty())
        return;
    QFile file(m_logFileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write((FormatDateTime(QStringLiteral("yy/mm/dd - hh:nn:ss:zzz"), Now()) + QStringLiteral(": ") + Text +
                    QStringLiteral("\r\n")).toUtf8());
}

std::int64_t UVA_MemoryInfoWorkingSetSize()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        RaiseWin32Error(errno ? errno : EIO);
    const QList<QByteArray> fields = statm.readAll().split(' ');
    bool ok = false;
    // The second field counts resident pages; 2560 pages of 4096 bytes give 10485760.
    const std::int64_t pages = fields.size() > 1 ? fields[1].toLongLong(&ok) : 0;
    if (!ok)
        RaiseWin32Error(EIO);
    return pages * std::int64_t(sysconf(_SC_PAGESIZE));
}

void DebugStop(const QString &Text)
{
    if (!Text.isEmpty())
        DebugDummyStr = Text;
}

} // namespace kv
