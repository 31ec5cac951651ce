/*
 * Checks how text is read into TDateTime values: dates by the order of the parts in
 * ShortDateFormat, times with or without am/pm, and the two together. Expected values are built
 * with the Encode functions, so the parsers are held against the encoders rather than against raw
 * day numbers. Failure is checked in both styles, a false from the Try functions and an
 * EConvertError from the others.
 */
#include "platform/rtl/DateUtils.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {
TFormatSettings DayMonthYear()
{
    // DateSeparator is a field of its own, so it is set to match the dots in the pattern.
    TFormatSettings fs;
    fs.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    fs.DateSeparator = QLatin1Char('.');
    return fs;
}
} // namespace

TEST(DateParse, ReadsByTheLocalesDateOrder)
{
    const TFormatSettings dmy = DayMonthYear();
    EXPECT_EQ(StrToDate(QStringLiteral("24.12.2010"), dmy), EncodeDate(2010, 12, 24));
    TFormatSettings mdy;
    mdy.ShortDateFormat = QStringLiteral("mm/dd/yyyy");
    EXPECT_EQ(StrToDate(QStringLiteral("12/24/2010"), mdy), EncodeDate(2010, 12, 24));
    TFormatSettings ymd;
    ymd.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    ymd.DateSeparator = QLatin1Char('-');
    EXPECT_EQ(StrToDate(QStringLiteral("2010-12-24"), ymd), EncodeDate(2010, 12, 24));
    // Two parts take the current year.
    EXPECT_EQ(YearOf(StrToDate(QStringLiteral("24.12"), dmy)), QDate::currentDate().year());
    TDateTime d;
    EXPECT_FALSE(TryStrToDate(QStringLiteral("31.02.2010"), d, dmy));
    EXPECT_FALSE(TryStrToDate(QStringLiteral("24"), d, dmy));
    EXPECT_FALSE(TryStrToDate(QStringLiteral("24.12.2010x"), d, dmy));
    EXPECT_THROW(StrToDate(QStringLiteral("abc"), dmy), EConvertError);
}

TEST(DateParse, TimesAndDateTimes)
{
    const TFormatSettings dmy = DayMonthYear();
    EXPECT_DOUBLE_EQ(StrToTime(QStringLiteral("17:30"), dmy), EncodeTime(17, 30, 0, 0));
    EXPECT_DOUBLE_EQ(StrToTime(QStringLiteral("5:30 PM"), dmy), EncodeTime(17, 30, 0, 0));
    // Twelve AM is hour 0, so the fraction is 0.0 and not 0.5.
    EXPECT_DOUBLE_EQ(StrToTime(QStringLiteral("12:00 AM"), dmy), 0.0);
    EXPECT_DOUBLE_EQ(StrToDateTime(QStringLiteral("24.12.2010 17:30:15"), dmy),
                     EncodeDateTime(2010, 12, 24, 17, 30, 15, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime(QStringLiteral("17:30"), dmy), EncodeTime(17, 30, 0, 0)); // day 0
    EXPECT_DOUBLE_EQ(StrToDateTime(QStringLiteral("24.12.2010"), dmy), EncodeDate(2010, 12, 24));
    TDateTime t;
    EXPECT_FALSE(TryStrToTime(QStringLiteral("25:00"), t, dmy));
    // An hour without minutes is refused as a time.
    EXPECT_FALSE(TryStrToTime(QStringLiteral("17"), t, dmy));
    EXPECT_THROW(StrToDateTime(QStringLiteral("24.12.2010 99:00"), dmy), EConvertError);
}
