#pragma once
// Shared cost settings (shown currency, decimals, exchange, period definitions) of many cost
// displays and currency edits, and the cost formatter.

#include "app/components/values/CurrencyExchange.h"
#include "app/components/values/ShowPeriod.h"

#include <QChar>

#include <functional>

namespace kv::components {

class TZVRCurrencyEdit;
class TZVRShowCost;

class TZVRCurrencyEditAs : public TPeriodClient {
public:
    TZVRCurrencyEditAs() = default;
    ~TZVRCurrencyEditAs() override;

    // Joining pushes nothing: a control keeps its currency and decimals until the settings change.
    void AddDisplay(TZVRCurrencyEdit *Edit) { m_controls.Add(linkOf(Edit)); }
    void AddDisplay(TZVRShowCost *Display) { m_controls.Add(linkOf(Display)); }
    void RemoveDisplay(TZVRCurrencyEdit *Edit) { m_controls.Remove(linkOf(Edit)); }
    void RemoveDisplay(TZVRShowCost *Display) { m_controls.Remove(linkOf(Display)); }
    int DisplayCount() const { return m_controls.Count(); }

    TCurrency GetEnterAs() const { return m_enterAs; }
    // Stores (no comparison), gives it to every edit (EnterAs) and display (ValueShowAs), then fires
    // OnEnterAsChange.
    void SetEnterAs(TCurrency Value);
    int GetDecimals() const { return m_decimals; }
    void SetDecimals(int Value);
    // Not owned; when it is destroyed the reference empties and EnterAs is pushed again.
    TZVRCurrencyExchange *GetZVRCurrencyExchange() const { return m_exchange.get(); }
    void SetZVRCurrencyExchange(TZVRCurrencyExchange *Value);
    TZVRShowPeriod *GetZVRShowPeriod() const { return m_showPeriod.get(); }
    void SetZVRShowPeriod(TZVRShowPeriod *Value);

    // From EnterAs to the next (previous) currency with a rate, any currency without exchange.
    void NextCurrency() { SetEnterAs(StepCurrency(m_enterAs, m_exchange.get(), true)); }
    void PreviousCurrency() { SetEnterAs(StepCurrency(m_enterAs, m_exchange.get(), false)); }
    static TCurrency StepCurrency(TCurrency From, const TZVRCurrencyExchange *Exchange, bool Forward);

    // The definitions' shown factor; 1 without definitions.
    double GetShownFactor(TPeriodType PeriodType) const;
    void RefreshDisplays() override;
    // NullChar alone for exactly 0 (unless NullChar is the zero character); otherwise Value × the
    // shown factor with Decimals. No currency conversion.
    QString FormatCost(TPeriodType PeriodType, QChar NullChar, double Value) const;

    std::function<void()> OnEnterAsChange;

private:
    static TLinkable *linkOf(TZVRCurrencyEdit *Edit);
    static TLinkable *linkOf(TZVRShowCost *Display);
    void pushEnterAs();

    TCurrency m_enterAs = TCurrency::cDKK;
    int m_decimals = 2;
    TWeakRef<TZVRCurrencyExchange> m_exchange;
    TWeakRef<TZVRShowPeriod> m_showPeriod;
    TWeakList<TLinkable> m_controls;
};

} // namespace kv::components
