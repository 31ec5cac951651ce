/*
 * Passes one choice of currency and decimals on to a mixed list of edits and cost displays,
 * telling them apart by dynamic_cast. Changes of currency or exchange go through pushEnterAs,
 * which makes the edits compute their text and label again. The period definitions are reached as
 * their client and supply the factor used by the edits and by FormatCost.
 */
#include "app/components/values/CurrencyEditAs.h"

#include "app/components/values/CurrencyEdit.h"
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTimeAs.h"
#include "platform/rtl/SysUtils.h"

namespace kv::components {

TZVRCurrencyEditAs::~TZVRCurrencyEditAs()
{
    if (TZVRShowPeriod *period = m_showPeriod.get())
        period->RemoveClient(this);
}

// Defined here because the conversion to the base class needs the complete types, which the header
// only declares.
TLinkable *TZVRCurrencyEditAs::linkOf(TZVRCurrencyEdit *Edit) { return Edit; }
TLinkable *TZVRCurrencyEditAs::linkOf(TZVRShowCost *Display) { return Display; }

void TZVRCurrencyEditAs::pushEnterAs()
{
    for (TLinkable *control : m_controls.Items()) {
        if (auto *edit = dynamic_cast<TZVRCurrencyEdit *>(control))
            edit->SetEnterAs(m_enterAs);
        else if (auto *display = dynamic_cast<TZVRShowCost *>(control))
            display->SetValueShowAs(m_enterAs);
    }
}

void TZVRCurrencyEditAs::SetEnterAs(TCurrency Value)
{
    m_enterAs = Value;
    pushEnterAs();
    if (OnEnterAsChange)
        OnEnterAsChange();
}

void TZVRCurrencyEditAs::SetDecimals(int Value)
{
    m_decimals = Value;
    for (TLinkable *control : m_controls.Items()) {
        if (auto *edit = dynamic_cast<TZVRCurrencyEdit *>(control))
            edit->SetDecimals(Value);
        else if (auto *display = dynamic_cast<TZVRShowCost *>(control))
            display->SetDecimals(Value);
    }
}

void TZVRCurrencyEditAs::SetZVRCurrencyExchange(TZVRCurrencyExchange *Value)
{
    if (m_exchange.get() == Value)
        return;
    m_exchange = Value;
    // When the exchange is destroyed, the push makes edits without an exchange of their own show 0
    // and the missing connection.
    if (Value)
        Value->NotifyOnDestroy(this, [this] { pushEnterAs(); });
    pushEnterAs();
}

void TZVRCurrencyEditAs::SetZVRShowPeriod(TZVRShowPeriod *Value)
{
    // Leaving before joining keeps a repeated call with the same definitions from registering
    // twice.
    if (TZVRShowPeriod *old = m_showPeriod.get())
        old->RemoveClient(this);
    m_showPeriod = Value;
    if (Value)
        Value->AddClient(this);
}

TCurrency TZVRCurrencyEditAs::StepCurrency(TCurrency From, const TZVRCurrencyExchange *Exchange, bool Forward)
{
    // Walks the enum order, not the menu's, and wraps around. With 30 currencies, one step back
    // from 0 is (0 + 29) % 30 = 29; adding the count keeps the sum from going negative. From
    // itself is not tried and comes back when no other currency has a rate.
    for (int i = 1; i < CurrencyCount; ++i) {
        const auto c = TCurrency((int(From) + (Forward ? i : CurrencyCount - i)) % CurrencyCount);
        if (!Exchange || Exchange->GetRate(c) != 0)
            return c;
    }
    return From;
}

double TZVRCurrencyEditAs::GetShownFactor(TPeriodType PeriodType) const
{
    const TZVRShowPeriod *p = m_showPeriod.get();
    return p ? p->GetShownFactor(PeriodType) : 1.0;
}

void TZVRCurrencyEditAs::RefreshDisplays()
{
    for (TLinkable *control : m_controls.Items()) {
        if (auto *edit = dynamic_cast<TZVRCurrencyEdit *>(control))
            edit->RefreshAmount();
        else if (auto *display = dynamic_cast<TZVRShowCost *>(control))
            display->Refresh();
    }
}

QString TZVRCurrencyEditAs::FormatCost(TPeriodType PeriodType, QChar NullChar, double Value) const
{
    // Only an exact 0 gives NullChar; a tiny cost that rounds to zero is still formatted as a
    // number.
    if (Value == 0 && NullChar != QChar(0))
        return QString(NullChar);
    return FormatFloat(DecimalsPattern(m_decimals), Value * GetShownFactor(PeriodType));
}

} // namespace kv::components
