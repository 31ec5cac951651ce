#pragma once
// A single-line edit for a number with a fixed count of decimals. Its text always holds a formatted
// number: typing overwrites and inserts digits in place, the decimal separator jumps to the decimals,
// "-" toggles the sign, and Backspace, Delete, cut and paste keep the format intact.

#include "platform/rtl/Exception.h"
#ifndef Q_MOC_RUN
#include "platform/rtl/SysUtils.h"
#endif
#include "utilities/Alignment.h"

#include <QLineEdit>

#include <optional>

namespace kv {

class TFnpNumericEdit : public QLineEdit, public TObject {
    Q_OBJECT
    KV_CLASS(TFnpNumericEdit)

public:
    // A right-aligned edit, 73 pixels wide, with 2 decimals and both bounds 0, showing 0.00; parent
    // owns it when given.
    explicit TFnpNumericEdit(QWidget *parent = nullptr);

    TAlignment Alignment() const { return m_alignment; }
    // Aligns the text; does nothing when alignment is already set.
    void SetAlignment(TAlignment alignment);

    int Decimals() const { return m_decimals; }
    // Sets the count of decimals, limited to 0 ... 9, and reformats the value without OnChange.
    void SetDecimals(int decimals);

    double MinValue() const { return m_minValue; }
    // Lower bound of the valid range; negative numbers can be typed only when it is below 0.
    void SetMinValue(double value) { m_minValue = value; }
    double MaxValue() const { return m_maxValue; }
    // Upper bound of the valid range.
    void SetMaxValue(double value) { m_maxValue = value; }

    // The number the text shows; raises EConvertError when the text is no number.
    double Value() const { return GetAsFloat(); }
    // Shows value in the display format; leaves the text alone when it already shows that.
    void SetValue(double value);
    // The number the text shows; raises EConvertError when the text is no number.
    double GetAsFloat() const;
    // The number the text shows with its fractional part cut off; raises EConvertError as GetAsFloat.
    qint64 GetAsInteger() const;
    // Shows value in the display format.
    void SetAsInteger(qint64 value);

    // The component's version, "1.00.08".
    QString Version() const;
    // Writing the version has no effect; it exists so that stored forms that carry it still load.
    void SetVersion(const QString &) {}

    // When set (the default), entering the edit other than by a mouse click on it selects the whole text.
    bool AutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool value) { m_autoSelect = value; }

    // Deletes the selection as Backspace would, character by character, then raises the change
    // handling once when the text changed.
    void DeleteSelection();
    // Copies the selection to the clipboard and deletes it; nothing when read-only.
    void Cut();
    // Deletes the selection and types each character of the clipboard text; nothing when read-only.
    void Paste();

signals:
    // After every change of the text.
    void OnChange();
    // After a change that leaves the value within MinValue ... MaxValue (with both 0 only 0 is valid).
    void OnValidChange();
    // On leaving the edit with a value outside the range, when MinValue differs from MaxValue.
    void OnInvalidEntry();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    class ChangeSuppressor;

    QChar DecimalSeparator() const;
    QString Format(double value) const;
    // The text as a number; nullopt when it is none.
    std::optional<double> TryValue() const;
    void TypeChar(QChar key);
    void ToggleSign();
    // Deletes character p (counted from 1) by the format-keeping rules; forward for the Delete key.
    void DeleteChar(int p, bool forward);
    void SetTextAndCaret(const QString &text, int caret);
    void SetCaret(int caret);
    void TextChanged();

    TAlignment m_alignment = TAlignment::taRightJustify;
    int m_decimals = 2;
    double m_minValue = 0;
    double m_maxValue = 0;
    bool m_autoSelect = true;
    int m_changeSuppressed = 0;
};

} // namespace kv
