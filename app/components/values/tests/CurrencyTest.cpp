// Exchange rates, cost settings and displays, the currency edit and the value display.
#include "app/components/values/CurrencyEdit.h"
#include "app/components/values/CurrencyEditAs.h"
#include "app/components/values/CurrencyExchange.h"
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowValue.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kv::components {
namespace {

using C = TCurrency;

// Follows money amounts from a table of rates to the text on screen. DkkEur builds the exchange
// most tests share, with 1 for DKK, 7.45 for EUR and no other rate. TZVRCurrencyEditAs takes that
// exchange and an entry currency and formats amounts, TZVRShowCost reads those settings together
// with a period definition, and TZVRCurrencyEdit is linked to the exchange directly. The objects
// are linked by plain pointers, and one test destroys the exchange first to see the display fall
// back to the unconverted value.
std::unique_ptr<TZVRCurrencyExchange> DkkEur()
{
    auto e = std::make_unique<TZVRCurrencyExchange>();
    e->SetRate(C::cDKK, 1);
    e->SetRate(C::cEUR, 7.45);
    return e;
}

TEST(CurrencyExchange, ConvertAndStandardCurrency)
{
    auto e = DkkEur();
    // Amounts go through the rates: 10 × 7.45 / 1 = 74.5, and back 74.5 / 7.45 = 10. A currency
    // without a rate gives 0, except when both currencies are the same, where the amount comes
    // back unchanged.
    EXPECT_DOUBLE_EQ(e->Convert(C::cEUR, C::cDKK, 10), 74.5);
    EXPECT_DOUBLE_EQ(e->Convert(C::cDKK, C::cEUR, 74.5), 10);
    EXPECT_EQ(e->Convert(C::cDKK, C::cUSD, 10), 0);
    EXPECT_EQ(e->Convert(C::cUSD, C::cUSD, 10), 10);
    EXPECT_EQ(e->GetCrossRate(C::cEUR, C::cSEK), 0);
    EXPECT_EQ(TZVRCurrencyExchange::GetCode(C::cMYR), "MYR");
    EXPECT_EQ(TZVRCurrencyExchange::GetCode(C::cDKK), "DKK");
    e->SetStdCurrency(C::cUSD); // no rate: only the standard currency changes
    EXPECT_EQ(e->GetStdCurrency(), C::cUSD);
    EXPECT_EQ(e->GetRate(C::cEUR), 7.45);
    // A rated currency as the standard rescales the table: EUR becomes 7.45 / 7.45 = 1 and DKK 1 /
    // 7.45, about 0.1342.
    e->SetStdCurrency(C::cEUR);
    EXPECT_EQ(e->GetRate(C::cEUR), 1);
    EXPECT_NEAR(e->GetRate(C::cDKK), 0.1342, 1e-4);
}

TEST(CurrencyEditAs, NextCurrencySkipsUnratedOnesAndFormatCostWritesTheNullChar)
{
    auto e = DkkEur();
    TZVRCurrencyEditAs s;
    s.SetZVRCurrencyExchange(e.get());
    s.SetEnterAs(C::cEUR);
    s.NextCurrency();
    EXPECT_EQ(s.GetEnterAs(), C::cDKK);
    s.PreviousCurrency();
    EXPECT_EQ(s.GetEnterAs(), C::cEUR);
    // The null character stands in for a zero amount; QChar(0) means that there is none, and the
    // zero is written out as a number.
    EXPECT_EQ(s.FormatCost(TPeriodType::ptNone, QLatin1Char('-'), 0), "-");
    EXPECT_EQ(s.FormatCost(TPeriodType::ptNone, QChar(0), 0), "0.00");
    EXPECT_EQ(s.FormatCost(TPeriodType::ptNone, QLatin1Char('-'), 12.345), "12.35");
    // Without an exchange every currency counts.
    TZVRCurrencyEditAs free;
    free.NextCurrency();
    EXPECT_EQ(free.GetEnterAs(), C::cEUR);
    free.PreviousCurrency();
    // The first step back undoes the step to EUR, the second shows that USD comes before the
    // currency a new object starts with.
    free.PreviousCurrency();
    EXPECT_EQ(free.GetEnterAs(), C::cUSD);
}

TEST(ShowCost, ConvertedIntoTheShownStepAndCurrency)
{
    auto e = DkkEur();
    TZVRShowPeriod period;
    period.SetPeriod1DaysPerYear(260);
    period.SetWeeksPerYear(52);
    period.SetShownCalcPeriod(TCalcPeriod::cpWeek);
    TZVRCurrencyEditAs s;
    s.SetZVRCurrencyExchange(e.get());
    s.SetZVRShowPeriod(&period);
    TZVRShowCost d;
    d.SetShowNullChar(true);
    EXPECT_EQ(d.text(), "-");
    d.SetShowNullChar(false);
    EXPECT_EQ(d.text(), "0.00");
    d.SetZVRCurrencyEditAs(&s);
    d.SetPeriodType(TPeriodType::ptPeriod1);
    d.SetValue(74.5);
    // 260 days over 52 weeks make 5 days a week, and 74.5 × 5 = 372.5. Shown in EUR that is 372.5
    // / 7.45 = 50, and for a single day 74.5 / 7.45 = 10.
    EXPECT_EQ(d.text(), "372.50");
    s.SetEnterAs(C::cEUR);
    EXPECT_EQ(d.text(), "50.00");
    period.SetShownCalcPeriod(TCalcPeriod::cpDay);
    EXPECT_EQ(d.text(), "10.00");
    // The settings still name EUR and the step is still the day, so the plain 74.50 shows that
    // just the conversion has dropped out.
    e.reset(); // the exchange goes: no conversion any more
    EXPECT_EQ(d.text(), "74.50");
}

TEST(CurrencyEdit, KeysLimitsAndConversion)
{
    TZVRCurrencyEdit edit;
    EXPECT_EQ(edit.text(), "0.00");
    edit.SetValue(12.5);
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, '-'); // both limits 0: the sign never toggles
    EXPECT_EQ(edit.text(), "12.50");
    // A negative lower limit is enough to let the minus key toggle the sign.
    edit.SetMinValue(-5);
    QTest::keyClick(&edit, '-');
    EXPECT_EQ(edit.text(), "-12.50");
    // Decimals are held between 0 and 9, so 12 becomes 9 and -1 becomes 0. Without decimals -12.5
    // is shown as -13: the half is rounded away from zero.
    edit.SetDecimals(12);
    EXPECT_EQ(edit.GetDecimals(), 9);
    edit.SetDecimals(-1);
    EXPECT_EQ(edit.GetDecimals(), 0);
    EXPECT_EQ(edit.text(), "-13");

    auto e = DkkEur();
    TZVRCurrencyEdit money;
    money.SetZVRCurrencyExchange(e.get());
    money.SetMinValue(1);
    money.SetMaxValue(10);
    int invalid = 0;
    money.OnInvalidEntry = [&] { ++invalid; };
    // SetValue accepts 11 although the upper limit is 10. The limits are reported when the edit
    // loses the focus, and the counter must then stand at exactly one.
    money.SetValue(11);
    EXPECT_EQ(money.GetValueEntered(), 11);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&money, &out);
    EXPECT_EQ(invalid, 1);
    money.SetValue(74.5);
    // Changing the currency converts the text, 74.5 / 7.45 = 10, but the amount stays recorded as
    // entered in DKK. That is why going back shows 74.50 again.
    money.SetEnterAs(C::cEUR);
    EXPECT_EQ(money.text(), "10.00");
    EXPECT_EQ(money.GetValueEnteredAs(), C::cDKK);
    QLabel label;
    money.SetTextLabel(&label);
    EXPECT_EQ(label.text(), "EUR");
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    // A left press on the linked label moves to the next rated currency, and label and amount
    // change together.
    QApplication::sendEvent(&label, &left);
    EXPECT_EQ(label.text(), "DKK");
    EXPECT_EQ(money.text(), "74.50");
    // The caller owns the menu that BuildPopupMenu returns. Its first action holds the submenu of
    // currencies, which lists the rated ones; without an exchange the submenu is still there but
    // empty.
    std::unique_ptr<QMenu> menu(money.BuildPopupMenu());
    QStringList codes;
    for (QAction *a : menu->actions().at(0)->menu()->actions())
        codes << a->text();
    EXPECT_EQ(codes, QStringList({"DKK", "EUR"}));
    TZVRCurrencyEdit none;
    std::unique_ptr<QMenu> empty(none.BuildPopupMenu());
    EXPECT_TRUE(empty->actions().at(0)->menu()->actions().isEmpty());
}

TEST(ShowValue, Texts)
{
    TZVRShowValue v;
    EXPECT_EQ(v.text(), "-");
    v.SetValue(1234.567);
    EXPECT_EQ(v.text(), "1234.57");
    v.SetThousandSeparator(true);
    EXPECT_EQ(v.text(), "1,234.57");
    v.SetValue(-1234.567);
    // Negative values are not grouped, even with the thousand separator on.
    EXPECT_EQ(v.text(), "-1234.57");
    v.SetValue(0);
    v.SetExtensionText(QStringLiteral("%"));
    // The extension follows after a blank, behind the null character as well as behind a number.
    EXPECT_EQ(v.text(), "- %");
    v.SetShowNullChar(false);
    EXPECT_EQ(v.text(), "0.00 %");
}

} // namespace
} // namespace kv::components
