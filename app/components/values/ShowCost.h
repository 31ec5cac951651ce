#pragma once
// The read-only display of one cost, converted into the shown step and the shown currency.

#include "app/components/values/CurrencyEditAs.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QLineEdit>

#include <functional>

namespace kv::components {

class TZVRShowCost : public QLineEdit, public TLinkable {
public:
    explicit TZVRShowCost(QWidget *Parent = nullptr);
    // Never narrower than the figure it shows.
    QSize minimumSizeHint() const override;
    ~TZVRShowCost() override;

    double GetValue() const { return m_value; }
    // Stores (no comparison) and refreshes.
    void SetValue(double Value);
    int GetDecimals() const { return m_decimals; }
    void SetDecimals(int Value);
    bool GetShowNullChar() const { return m_showNullChar; }
    void SetShowNullChar(bool Value);
    QChar GetShownNullChar() const { return m_shownNullChar; }
    void SetShownNullChar(QChar Value);
    TPeriodType GetPeriodType() const { return m_periodType; }
    void SetPeriodType(TPeriodType Value);
    TCurrency GetValueShowAs() const { return m_valueShowAs; }
    // Stores and refreshes.
    void SetValueShowAs(TCurrency Value);
    // Stored only, used at the next refresh.
    TCurrency GetValueEnteredAs() const { return m_valueEnteredAs; }
    void SetValueEnteredAs(TCurrency Value) { m_valueEnteredAs = Value; }
    bool GetShowTextsAsHint() const { return m_showTextsAsHint; }
    void SetShowTextsAsHint(bool Value) { m_showTextsAsHint = Value; }

    TZVRCurrencyEditAs *GetZVRCurrencyEditAs() const { return m_editAs.get(); }
    void SetZVRCurrencyEditAs(TZVRCurrencyEditAs *Value);

    void Refresh();
    // Fires for text changes that do not come from Refresh.
    std::function<void()> OnChange;

private:
    double m_value = 0;
    int m_decimals = 2;
    bool m_showNullChar = false;
    QChar m_shownNullChar = QLatin1Char('-');
    TPeriodType m_periodType = TPeriodType::ptNone;
    TCurrency m_valueShowAs = TCurrency::cDKK;
    TCurrency m_valueEnteredAs = TCurrency::cDKK;
    bool m_showTextsAsHint = false;
    TWeakRef<TZVRCurrencyEditAs> m_editAs;
    bool m_refreshing = false;
};

} // namespace kv::components
