// The cloud's time stamps, read under the Copenhagen zone rules, and the owning point list.
#include "domain/quality/ZVRCloudDtos.h"

#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <ctime>

namespace kv::test {
namespace {

// Runs each test with the process's TZ set to Copenhagen and puts the former value back
// afterwards, so tests that follow in the same process see the zone they started with.
class CloudTimeStamps : public testing::Test {
protected:
    CloudTimeStamps() : saved(qgetenv("TZ"))
    {
        qputenv("TZ", "Europe/Copenhagen");
        // The C library keeps the zone rules it has read; without this call a changed TZ need not
        // reach the local-time functions.
        tzset();
    }
    ~CloudTimeStamps() override
    {
        // qgetenv gives an empty array for a variable that is not set, so empty means removing TZ
        // rather than setting it to nothing.
        if (saved.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved);
        tzset();
    }
    QByteArray saved;
};

// Rows of the table below and fieldsOf fill this by position, so a field moved here must move in
// both.
struct TFields {
    int Year, Month, Day, Hour, Minute, Second, MilliSecond, ZoneKind, OffsetHours, OffsetMinutes;
    bool operator==(const TFields &) const = default;
};

TFields fieldsOf(const TUTCDateTime &T)
{
    return {T.Year, T.Month, T.Day, T.Hour, T.Minute, T.Second, T.MilliSecond, T.ZoneKind, T.OffsetHours, T.OffsetMinutes};
}

TEST_F(CloudTimeStamps, TextsSplitIntoTheirFields)
{
    // ZoneKind in these rows is 1 without a zone, 2 for Z or a zero offset, 3 for another offset
    // and 0 for a zone text such as CET. The sign goes into both parts of an offset: -0530 gives
    // -5 and -30. Fraction keeps eight digits, MilliSecond three. A refused text leaves 1 January
    // 1900 with zeros.
    const struct {
        const char *Text;
        bool Accepted;
        TFields Fields;
        double Fraction;
    } cases[] = {
        {"2015-06-01T10:30:00Z", true, {2015, 6, 1, 10, 30, 0, 0, 2, 0, 0}, 0},
        {"2015-06-01T10:30:00.5+01:00", true, {2015, 6, 1, 10, 30, 0, 500, 3, 1, 0}, 0.5},
        {"2015-06-01 10:30:00", true, {2015, 6, 1, 10, 30, 0, 0, 1, 0, 0}, 0},
        {"2015-06-01T10:30:00.123456789Z", true, {2015, 6, 1, 10, 30, 0, 123, 2, 0, 0}, 0.12345678},
        {"2015-06-01T10:30:00+0530", true, {2015, 6, 1, 10, 30, 0, 0, 3, 5, 30}, 0},
        {"2015-06-01T10:30:00-0530", true, {2015, 6, 1, 10, 30, 0, 0, 3, -5, -30}, 0},
        {"2015-06-01T10:30:00,25+00", true, {2015, 6, 1, 10, 30, 0, 250, 2, 0, 0}, 0.25},
        {"2015-06-01T10:30:00-03", true, {2015, 6, 1, 10, 30, 0, 0, 3, -3, 0}, 0},
        {"2015-06-01T10:30:00 CET", true, {2015, 6, 1, 10, 30, 0, 0, 0, 0, 0}, 0},
        {"1.6.2015 10:30", false, {1900, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto &c : cases) {
        TUTCDateTime t;
        EXPECT_EQ(t.SplitUTCString(QString::fromLatin1(c.Text)), c.Accepted) << c.Text;
        EXPECT_EQ(fieldsOf(t), c.Fields) << c.Text;
        EXPECT_DOUBLE_EQ(t.Fraction, c.Fraction) << c.Text;
    }
}

TEST_F(CloudTimeStamps, LocalTimeTakesTheOffsetInForceAtThatInstant)
{
    // The offset is applied before the zone: 10:30:00.5+01:00 is 09:30 UTC, which summer time
    // makes 11:30. One minute on from 00:59 UTC on 29 March the local clock goes from 01:59 to
    // 03:00.
    const struct {
        const char *Text;
        int Month, Day, Hour, Minute;
        bool Zero; // AsDateTime is 0
    } cases[] = {
        {"2015-06-01T10:30:00Z", 6, 1, 12, 30, false},    // summer time
        {"2015-01-15T10:30:00Z", 1, 15, 11, 30, false},   // winter time
        {"2015-06-01T10:30:00.5+01:00", 6, 1, 11, 30, false},
        {"2015-03-29T00:59:00Z", 3, 29, 1, 59, false},    // the last minute before the change
        {"2015-03-29T01:00:00Z", 3, 29, 3, 0, false},     // the first after it
        {"2015-06-01 10:30:00", 6, 1, 10, 30, false},     // no zone: as written
        {"1.6.2015 10:30", 1, 1, 0, 0, true},
    };
    for (const auto &c : cases) {
        TUTCDateTime t;
        t.UTCToNative(QString::fromLatin1(c.Text));
        // UTCToNative leaves the local time in the same fields that SplitUTCString fills.
        EXPECT_EQ((std::array{int(t.Month), int(t.Day), int(t.Hour), int(t.Minute)}),
                  (std::array{c.Month, c.Day, c.Hour, c.Minute}))
            << c.Text;
        EXPECT_EQ(t.AsDateTime() == 0, c.Zero) << c.Text;
    }
    TUTCDateTime t;
    t.UTCToNative(QStringLiteral("2015-06-01 10:30:00"));
    EXPECT_EQ(t.AsDateTime(), EncodeDateTime(2015, 6, 1, 10, 30, 0, 0));
}

TEST_F(CloudTimeStamps, AnImpossibleDateIsAConversionError)
{
    TUTCDateTime t;
    EXPECT_THROW(t.UTCToNative(QStringLiteral("2015-13-01T10:30:00Z")), EConvertError);
    TUTCDateTime u;
    // Hour 25 passes the split, which looks at the form of the text; the range error comes when
    // the fields are turned into a date.
    ASSERT_TRUE(u.SplitUTCString(QStringLiteral("2015-06-01T25:30:00Z")));
    EXPECT_THROW(u.AsDateTime(), EConvertError);
}

TEST(CoordinatePointArray, OwnsItsPointsInOrder)
{
    TCoordinatePointArray points;
    TCoordinatePointDto *a = points.Add(), *c = points.Add();
    // Insert(1) puts b between a and c, so after Delete(0) b is first and two points are left.
    // Index 2 is then one past the end, and 5 is too far even for inserting.
    TCoordinatePointDto *b = points.Insert(1);
    EXPECT_EQ((std::array{points.GetItems(0), points.GetItems(1), points.GetItems(2)}), (std::array{a, b, c}));
    points.Delete(0);
    EXPECT_EQ(points.GetCount(), 2);
    EXPECT_EQ(points.GetItems(0), b);
    EXPECT_THROW(points.Insert(5), std::out_of_range);
    EXPECT_THROW(points.GetItems(2), std::out_of_range);
    points.Clear();
    EXPECT_EQ(points.GetCount(), 0);
}

} // namespace
} // namespace kv::test
