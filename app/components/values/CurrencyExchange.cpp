/*
 * Converts amounts through rates that all refer to one standard currency, where a rate of 0 means
 * the currency is not available.
 */
#include "app/components/values/CurrencyExchange.h"

namespace kv::components {

const std::array<TCurrency, CurrencyCount> &PublishedCurrencyOrder()
{
    using C = TCurrency;
    static const std::array<TCurrency, CurrencyCount> order = {
        C::cAUD, C::cATS, C::cBEF, C::cCAD, C::cCNY, C::cDKK, C::cEUR, C::cFIM, C::cFRF, C::cDEM,
        C::cGBP, C::cGRD, C::cHKD, C::cINR, C::cITL, C::cJPY, C::cMXP, C::cNLG, C::cNOK, C::cPTE,
        C::cRUR, C::cSGD, C::cESP, C::cSEK, C::cCHF, C::cUSD, C::cISK, C::cIEP, C::cNZD, C::cMYR};
    return order;
}

QString TZVRCurrencyExchange::GetCode(TCurrency Currency)
{
    // Indexed by the enum value, so the codes must stay in the enum's order.
    static const char *const codes[CurrencyCount] = {"DKK", "EUR", "SEK", "NOK", "FIM", "GBP", "FRF", "DEM",
                                                     "NLG", "ITL", "PTE", "ESP", "AUD", "ATS", "BEF", "CAD",
                                                     "CNY", "GRD", "HKD", "ISK", "INR", "IEP", "JPY", "MYR",
                                                     "MXP", "NZD", "RUR", "SGD", "CHF", "USD"};
    // The unsigned cast turns a negative value into a huge one, so a single comparison rejects
    // both ends.
    const auto i = size_t(Currency);
    return i < size_t(CurrencyCount) ? QString::fromLatin1(codes[i]) : QString();
}

double TZVRCurrencyExchange::Convert(TCurrency From, TCurrency To, double Amount) const
{
    // The same currency needs no rate. Otherwise 100 at rate 7.5 into a currency of rate 1.5 gives
    // 500.
    if (From == To)
        return Amount;
    const double to = GetRate(To);
    return to == 0 ? 0.0 : Amount * GetRate(From) / to;
}

// Unlike Convert, this gives 0 even for From equal to To when that currency has no rate.
double TZVRCurrencyExchange::GetCrossRate(TCurrency From, TCurrency To) const
{
    const double to = GetRate(To);
    return to == 0 ? 0.0 : GetRate(From) / to;
}

void TZVRCurrencyExchange::SetStdCurrency(TCurrency Value)
{
    m_stdCurrency = Value;
    // Copied before the loop, which overwrites this rate too. Rates 7.5 and 1.5 become 1 and 0.2
    // when the first is made standard, so conversions between them keep their results.
    const double old = GetRate(Value);
    if (old == 0)
        return;
    for (double &rate : m_rates)
        rate /= old;
    SetRate(Value, 1);
}

} // namespace kv::components
