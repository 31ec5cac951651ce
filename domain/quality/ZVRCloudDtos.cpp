/*
 * Parses a written time stamp into its separate fields, shifts them to local time on request and
 * packs them into one date-time; the rest is the bookkeeping of an owning point list.
 * SplitUTCString does the reading by fixed character positions and sets ZoneKind, which decides
 * what the other two methods do. UTCToNative starts from default fields, splits, and overwrites
 * them with local time only when the zone is known. AsDateTime packs the fields as they stand, so
 * it is called after either of them.
 */
#include "domain/quality/ZVRCloudDtos.h"

#include "platform/rtl/SysUtils.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>
#include <stdexcept>

namespace kv {

namespace {

// The number in Text[From, From + Count) (positions from 0); Default when it is not one.
int numberAt(const QString &Text, int From, int Count, int Default)
{
    // The length test rejects a text that ends early: for "2024-05-04T1" the hour slice is "1", a
    // valid number but one character short, so the default 0 is used.
    bool ok = false;
    const int value = Text.mid(From, Count).toInt(&ok);
    return ok && Text.mid(From, Count).size() == Count ? value : Default;
}

} // namespace

bool TUTCDateTime::SplitUTCString(const QString &Text)
{
    // Positions below count from 0: the T or blank at 10 is position 11 when counted from 1.
    if (Text.indexOf(QLatin1Char('T')) != 10 && Text.indexOf(QLatin1Char(' ')) != 10)
        return false;
    Year = std::uint16_t(numberAt(Text, 0, 4, 1900));
    Month = std::uint16_t(numberAt(Text, 5, 2, 1));
    Day = std::uint16_t(numberAt(Text, 8, 2, 1));
    Hour = std::uint16_t(numberAt(Text, 11, 2, 0));
    Minute = std::uint16_t(numberAt(Text, 14, 2, 0));
    Second = std::uint16_t(numberAt(Text, 17, 2, 0));

    int p = 19; // the first position after the seconds
    if (Text.indexOf(QLatin1Char('.')) == 19 || Text.indexOf(QLatin1Char(',')) == 19) {
        int end = 20;
        while (end < Text.size() && Text[end].isDigit())
            ++end;
        const QString fraction = Text.mid(20, end - 20);
        p = end;
        if (!fraction.isEmpty()) {
            // At most eight digits are divided by the matching power of ten: "25" gives 25 / 100 =
            // 0.25.
            const QString digits = fraction.left(8);
            Fraction = digits.toDouble() / std::pow(10.0, double(digits.size()));
            // Milliseconds are padded or cut, not rounded: "5" gives 500, "25" gives 250 and
            // "1239" gives 123.
            const int ms = fraction.left(3).toInt();
            MilliSecond = std::uint16_t(fraction.size() == 1 ? ms * 100 : fraction.size() == 2 ? ms * 10 : ms);
        }
    }

    // Stays 0 when something follows the time that none of the branches knows.
    ZoneKind = 0;
    if (Text.size() <= p)
        ZoneKind = 1;
    else if (Text.endsWith(QLatin1Char('Z')) || Text.contains(QStringLiteral("+00:00")) || Text.contains(QStringLiteral("+0000"))
             || (Text.contains(QStringLiteral("+00")) && Text.size() == p + 3))
        ZoneKind = 2;
    else if (Text[p] == QLatin1Char('+') || Text[p] == QLatin1Char('-')) {
        // "+00:30" also lands here, since the bare "+00" test above needs the text to end right
        // after it.
        ZoneKind = 3;
        const int sign = Text[p] == QLatin1Char('-') ? -1 : 1;
        OffsetHours = sign * numberAt(Text, p + 1, 2, 0);
        // "-05:30" and "-0530" both give -5 and -30; "-05" has no minutes and gives -5 and 0.
        const int minutesAt = Text.mid(p + 3, 1) == QStringLiteral(":") ? p + 4 : p + 3;
        OffsetMinutes = sign * numberAt(Text, minutesAt, 2, 0);
    }
    return true;
}

void TUTCDateTime::UTCToNative(const QString &Text)
{
    *this = TUTCDateTime();
    if (!SplitUTCString(Text) || (ZoneKind != 2 && ZoneKind != 3))
        return;
    // The instant in UTC, then the local time at that instant: the offset in force then, not now
    // (an hour apart across a change of daylight-saving time).
    EncodeDateTime(Year, Month, Day, Hour, Minute, Second, MilliSecond); // raises for an impossible one
    // The written offset is subtracted to reach UTC: 12:00 at +02:00 becomes 10:00, and 12:00 at
    // -05:30 becomes 17:30.
    const QDateTime utc = QDateTime(QDate(Year, Month, Day), QTime(Hour, Minute, Second, MilliSecond), QTimeZone::utc()).addSecs(-(std::int64_t(OffsetHours) * 3600 + std::int64_t(OffsetMinutes) * 60));
    const QDateTime local = utc.toTimeZone(QTimeZone::systemTimeZone());
    const QDate date = local.date();
    const QTime time = local.time();
    Year = std::uint16_t(date.year());
    Month = std::uint16_t(date.month());
    Day = std::uint16_t(date.day());
    Hour = std::uint16_t(time.hour());
    Minute = std::uint16_t(time.minute());
    Second = std::uint16_t(time.second());
    MilliSecond = std::uint16_t(time.msec());
}

TDateTime TUTCDateTime::AsDateTime() const
{
    if (ZoneKind == 0)
        return 0;
    return EncodeDateTime(Year, Month, Day, Hour, Minute, Second, MilliSecond);
}

TCoordinatePointDto *TCoordinatePointArray::Add()
{
    // The list holds pointers, so a point handed out earlier keeps its address when the vector
    // grows.
    m_points.push_back(std::make_unique<TCoordinatePointDto>());
    return m_points.back().get();
}

TCoordinatePointDto *TCoordinatePointArray::Insert(int Index)
{
    // Index equal to the count is allowed and appends; Delete excludes it.
    if (Index < 0 || Index > GetCount())
        throw std::out_of_range("TCoordinatePointArray::Insert");
    return m_points.insert(m_points.begin() + Index, std::make_unique<TCoordinatePointDto>())->get();
}

void TCoordinatePointArray::Delete(int Index)
{
    if (Index < 0 || Index >= GetCount())
        throw std::out_of_range("TCoordinatePointArray::Delete");
    m_points.erase(m_points.begin() + Index);
}

} // namespace kv
