/*
 * Checks FormatMaskText, which fits a value into an edit mask: the second mask field tells whether
 * the value already holds the literals (1) or not (0), and the third gives the character for
 * unfilled places.
 */
#include "platform/rtl/MaskUtils.h"

#include <gtest/gtest.h>

using namespace kv;

TEST(FormatMaskText, LaysOutValuesByTheMask)
{
    // The slash and colon of a mask are replaced by these separators.
    TFormatSettings fs;
    fs.DateSeparator = QLatin1Char('.');
    fs.TimeSeparator = QLatin1Char(':');
    struct Case {
        const char *mask, *value, *expected;
    } cases[] = {
        {"000-000;0;_", "123456", "123-456"},
        {"000-000;1;_", "123-456", "123-456"},
        {"000-000;0;_", "12", "12_-___"},
        {"00/00/0000;0;*", "24122010", "24.12.2010"},
        {"!90:00;0;_", "1730", "17:30"},
        {">LL<ll;0;_", "abCD", "ABcd"},
        {"\\(000\\) 000;0;_", "123456", "(123) 456"},
        {"000", "12", "12_"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatMaskText(QString::fromLatin1(c.mask), QString::fromLatin1(c.value), fs),
                  QString::fromLatin1(c.expected))
            << c.mask << " " << c.value;
}
