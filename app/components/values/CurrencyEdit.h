#pragma once
// The edit of an amount of money: fixed decimals, a chosen currency and optional limits. The
// amount is kept as entered (ValueEntered in ValueEnteredAs) and shown converted into EnterAs.

#include "app/components/values/CurrencyEditAs.h"
#include "app/components/values/FixedDecimalEdit.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QLabel>
#include <QPointer>

namespace kv::components {

class TZVRCurrencyEdit : public TFixedDecimalEdit {
public:
    explicit TZVRCurrencyEdit(QWidget *Parent = nullptr);
    ~TZVRCurrencyEdit() override;

    double GetValue() const { return TextValue(); }
    // Formats the number; when the text differs it is replaced and recorded as entered in EnterAs.
    void SetValue(double Value);
    TCurrency GetEnterAs() const { return m_enterAs; }
    // Stores (no comparison), refreshes the shown amount and the label.
    void SetEnterAs(TCurrency Value);
    double GetValueEntered() const { return m_valueEntered; }
    void SetValueEntered(double Value);
    TCurrency GetValueEnteredAs() const { return m_valueEnteredAs; }
    void SetValueEnteredAs(TCurrency Value) { m_valueEnteredAs = Value; }
    TPeriodType GetPeriodType() const { return m_periodType; }
    void SetPeriodType(TPeriodType Value);
    // 0 … 9; the text is re-formatted without the change handling.
    void SetDecimals(int Value);
    bool GetPopupCurrency() const { return m_popupCurrency; }
    void SetPopupCurrency(bool Value) { m_popupCurrency = Value; }
    bool GetAutoHint() const { return m_autoHint; }
    void SetAutoHint(bool Value) { m_autoHint = Value; }

    // Not owned; each becomes empty when its object is destroyed.
    TZVRCurrencyExchange *GetZVRCurrencyExchange() const { return m_exchange.get(); }
    void SetZVRCurrencyExchange(TZVRCurrencyExchange *Value);
    TZVRCurrencyEditAs *GetZVRCurrencyEditAs() const { return m_editAs.get(); }
    void SetZVRCurrencyEditAs(TZVRCurrencyEditAs *Value);
    // Shows the code of EnterAs; a left click selects the next currency, a right click the previous.
    QLabel *GetTextLabel() const { return m_label; }
    void SetTextLabel(QLabel *Label);

    // The shown amount: ValueEntered × the shown factor converted into EnterAs (0 without exchange).
    void RefreshAmount();
    // The text as entered in the current currency (after every key release).
    void RecordEntered();
    void NextCurrency();
    void PreviousCurrency();

    // A "Currency" submenu of the rated currencies and a "Decimals" submenu 0 … 4.
    QMenu *BuildPopupMenu() override;

protected:
    bool MinusToggles() const override { return GetMinValue() < 0; }
    void TextChangedByUser() override;
    void keyReleaseEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The exchange of the settings when they have one, else the own one.
    TZVRCurrencyExchange *exchange() const;
    QString pattern() const;
    void updateLabel();

    TCurrency m_enterAs = TCurrency::cDKK;
    double m_valueEntered = 0;
    TCurrency m_valueEnteredAs = TCurrency::cDKK;
    TPeriodType m_periodType = TPeriodType::ptNone;
    bool m_popupCurrency = true;
    bool m_autoHint = false;
    TWeakRef<TZVRCurrencyExchange> m_exchange;
    TWeakRef<TZVRCurrencyEditAs> m_editAs;
    QPointer<QLabel> m_label;
};

} // namespace kv::components
