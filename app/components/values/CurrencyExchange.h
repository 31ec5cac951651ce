#pragma once
// The exchange rates of the thirty currencies and the standard currency. A rate is the value of one
// unit of that currency in the standard currency (whose own rate is 1); a rate of 0 marks a
// currency as unavailable.

#include "app/components/values/WeakLinks.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kv::components {

// The currencies of the cost controls, in stored order. (Not the currency settings of the system
// settings, which hold the rates that are loaded into an exchange.)
enum class TCurrency : std::uint8_t {
    cDKK, cEUR, cSEK, cNOK, cFIM, cGBP, cFRF, cDEM, cNLG, cITL, cPTE, cESP, cAUD, cATS, cBEF,
    cCAD, cCNY, cGRD, cHKD, cISK, cINR, cIEP, cJPY, cMYR, cMXP, cNZD, cRUR, cSGD, cCHF, cUSD
};
inline constexpr int CurrencyCount = 30;

// The currencies in the order of the published rates and of the currency menus (AUD, ATS … MYR).
const std::array<TCurrency, CurrencyCount> &PublishedCurrencyOrder();

class TZVRCurrencyExchange : public TLinkable {
public:
    TZVRCurrencyExchange() = default;

    double GetRate(TCurrency Currency) const { return m_rates[size_t(Currency)]; }
    void SetRate(TCurrency Currency, double Rate) { m_rates[size_t(Currency)] = Rate; }
    // Amount when From is To; 0 when To has no rate; else Amount × rate(From) ÷ rate(To).
    double Convert(TCurrency From, TCurrency To, double Amount) const;
    // 0 when To has no rate, else rate(From) ÷ rate(To).
    double GetCrossRate(TCurrency From, TCurrency To) const;
    // The three-letter code ("DKK" … "USD").
    static QString GetCode(TCurrency Currency);

    TCurrency GetStdCurrency() const { return m_stdCurrency; }
    // Stores S; when S has a rate, every rate is expressed in S (rate(S) becomes 1).
    void SetStdCurrency(TCurrency Value);

private:
    std::array<double, CurrencyCount> m_rates{};
    TCurrency m_stdCurrency = TCurrency::cDKK;
};

} // namespace kv::components
