// Amount formulas: references, left-to-right arithmetic, brackets, signs, separators.

#include "domain/levels/Formulas.h"
#include "domain/levels/tests/LevelViewsFixture.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

namespace kv::test {
namespace {

class FormulasTest : public LevelViewsTest {};

TEST_F(FormulasTest, ArithmeticRunsLeftToRightWithBracketsAndSigns)
{
    TLevel *room = stored(nullptr, TLevelType::ltRoom);
    room->SetAreaNetto(12.5);
    room->SetCircumference(10);
    room->SetHeight(2);
    params(room)->SetValue(1, 4);
    // Operators have no precedence: 2+3*4 is (2+3)*4 = 20. [P1]*2+([AreaM2]-10)/4 solves the
    // bracket to 2.5, then 4*2 = 8, plus 2.5 = 10.5, divided by 4 = 2.625. Division by zero gives
    // 0, the exponent loses its fraction (2^0.9 is 2^0 = 1), unknown names and unreadable operands
    // count as 0, and an unclosed or stray bracket does not stop the calculation.
    const struct {
        const char *Formula;
        double Value;
    } cases[] = {
        {"2+3*4", 20}, {"2+(3*4)", 14}, {"10/0", 0}, {"2^3", 8}, {"2^0.9", 1}, {"2^0", 1},
        {"(1+2)*(3+4)", 21}, {"((2+3)*2", 10}, {"[AreaM2]*2", 25}, {"[Unknown]+1", 1}, {"]5+[P1]", 9},
        {"[P1]*2+([AreaM2]-10)/4", 2.625}, {"[CircFt]*0+[Circ]", 10}, {"[Volume]", 25}, {"[WallSpace]", 20},
        {"[AreaYd2]", 12.5 / 0.83612736}, {"[CircumfFt]", 0}, {"[CirccumfFt]", 10 / 0.3048}, {"[Area]", 12.5},
        {"[3]", 4}, {"5*-2", -10}, {"-5+3", -2}, {"5*(1-3)", -10}, {"-(2+3)*2", -10}, {"4-", 0},
        {"2 + 3", 5}, {"abc+2", 2}, {"(-2)^3", -8}, {"(-1)^1e18", 1}, {"0.5^1e18", 0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(StrToFloat(CalculateFormula(QString::fromLatin1(c.Formula), *room)), c.Value, 1e-9) << c.Formula << " gives " << CalculateFormula(QString::fromLatin1(c.Formula), *room).toStdString();
    // A power with a huge exponent ends at once.
    EXPECT_EQ(CalculateFormula(QStringLiteral("2^1e18"), *room), FloatToStr(std::numeric_limits<double>::infinity()));
}

TEST_F(FormulasTest, BothDecimalMarksReadUnderEitherSeparator)
{
    TLevel *room = stored(nullptr, TLevelType::ltRoom);
    const QChar saved = FormatSettings().DecimalSeparator;
    // The separator setting outlives this test, so it is put back however the test ends.
    const auto restore = OnScopeExit([saved] { FormatSettings().DecimalSeparator = saved; });
    EXPECT_EQ(CalculateFormula(QStringLiteral("1.5+1,5"), *room), QStringLiteral("3"));
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(CalculateFormula(QStringLiteral("1.5+1,5"), *room), QStringLiteral("3"));
    EXPECT_EQ(CalculateFormula(QStringLiteral("1.5*1"), *room), QStringLiteral("1,5"));
}

TEST_F(FormulasTest, StrongestBracketIsTheLeftmostDeepest)
{
    int left = 0, right = 0;
    // Positions count from 1: the bracket around 2*3 opens at character 4 and closes at 8. It lies
    // two deep and so wins over (4), which lies one deep.
    EXPECT_TRUE(StrongestBracketPos(QStringLiteral("(1+(2*3))+(4)"), left, right));
    EXPECT_EQ(left, 4);
    EXPECT_EQ(right, 8);
    EXPECT_FALSE(StrongestBracketPos(QStringLiteral("1+2"), left, right));
    EXPECT_EQ(left, 0);
    // An opening bracket without its partner does not count as a pair.
    EXPECT_FALSE(StrongestBracketPos(QStringLiteral("2*(3"), left, right));
    EXPECT_EQ(ExchangeBrachetsToReal(QStringLiteral("[Nope]"), *stored(nullptr, TLevelType::ltRoom)),
              QStringLiteral("#X#"));
}

} // namespace
} // namespace kv::test
