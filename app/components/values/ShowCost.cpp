/*
 * Shows a daily cost as text after multiplying it by the factor of the shown step and by the
 * currency cross rate. Both come from the linked settings, which keep a list of their displays, so
 * the link is undone on destruction and on a change of settings. The setters that redraw end in
 * Refresh, which sets a flag so that its own text change does not reach OnChange.
 */
#include "app/components/values/ShowCost.h"

#include "app/components/values/FigureBox.h"

#include "app/components/values/ShowTimeAs.h"
#include "platform/rtl/SysUtils.h"

namespace kv::components {

QSize TZVRShowCost::minimumSizeHint() const { return FigureMinimumSize(*this, QLineEdit::minimumSizeHint()); }

TZVRShowCost::TZVRShowCost(QWidget *Parent) : QLineEdit(Parent)
{
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
    resize(57, sizeHint().height());
    // Connected before the first Refresh. The layout is told about every new text, as the minimum
    // width depends on the figure, but OnChange is held back while Refresh is writing.
    connect(this, &QLineEdit::textChanged, this, [this] {
        updateGeometry();
        if (!m_refreshing && OnChange)
            OnChange();
    });
    Refresh();
}

TZVRShowCost::~TZVRShowCost()
{
    if (TZVRCurrencyEditAs *settings = m_editAs.get())
        settings->RemoveDisplay(this);
}

void TZVRShowCost::SetValue(double Value)
{
    m_value = Value;
    Refresh();
}

void TZVRShowCost::SetDecimals(int Value)
{
    if (m_decimals == Value)
        return;
    m_decimals = Value;
    Refresh();
}

void TZVRShowCost::SetShowNullChar(bool Value)
{
    if (m_showNullChar == Value)
        return;
    m_showNullChar = Value;
    Refresh();
}

void TZVRShowCost::SetShownNullChar(QChar Value)
{
    if (m_shownNullChar == Value)
        return;
    m_shownNullChar = Value;
    Refresh();
}

void TZVRShowCost::SetPeriodType(TPeriodType Value)
{
    if (m_periodType == Value)
        return;
    m_periodType = Value;
    Refresh();
}

// Without a comparison, setting the same currency again still redraws and so picks up a changed
// m_valueEnteredAs.
void TZVRShowCost::SetValueShowAs(TCurrency Value)
{
    m_valueShowAs = Value;
    Refresh();
}

void TZVRShowCost::SetZVRCurrencyEditAs(TZVRCurrencyEditAs *Value)
{
    if (TZVRCurrencyEditAs *old = m_editAs.get())
        old->RemoveDisplay(this);
    m_editAs = Value;
    if (Value)
        Value->AddDisplay(this);
}

void TZVRShowCost::Refresh()
{
    QString text;
    // Only an exact 0 gives the null character; a cost that merely rounds to 0 is shown as a
    // number.
    if (m_value == 0 && m_showNullChar) {
        text = QString(m_shownNullChar);
    } else {
        const TZVRCurrencyEditAs *settings = m_editAs.get();
        // Without settings the value is shown unconverted. With a step factor of 5 and a cross
        // rate of 0.5, a daily cost of 10 becomes 10 * 5 * 0.5 = 25.
        double x = m_value * (settings ? settings->GetShownFactor(m_periodType) : 1.0);
        if (const TZVRCurrencyExchange *exchange = settings ? settings->GetZVRCurrencyExchange() : nullptr)
            x *= exchange->GetCrossRate(m_valueEnteredAs, m_valueShowAs);
        text = FormatFloat(DecimalsPattern(m_decimals), x);
    }
    m_refreshing = true;
    setText(text);
    setToolTip(m_showTextsAsHint ? text : QString());
    m_refreshing = false;
}

} // namespace kv::components
