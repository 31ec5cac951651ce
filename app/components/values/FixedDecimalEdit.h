#pragma once
// The single-line edit of a number with a fixed count of decimals, shared by the number edit and
// the currency edit. Typing edits the fixed form digit by digit: the separator jumps, a removed
// decimal is replaced by a trailing 0, the sign toggles; no input mask or validator is involved.
// Key, delete, cut and paste all go through one character handler.

#include "app/components/values/WeakLinks.h"

#include <QLineEdit>

#include <functional>

class QMenu;

namespace kv::components {

class TFixedDecimalEdit : public QLineEdit, public TLinkable {
public:
    explicit TFixedDecimalEdit(QWidget *Parent = nullptr);

    int GetDecimals() const { return m_decimals; }
    double GetMinValue() const { return m_minValue; }
    void SetMinValue(double Value) { m_minValue = Value; }
    double GetMaxValue() const { return m_maxValue; }
    void SetMaxValue(double Value) { m_maxValue = Value; }
    bool GetAutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool Value) { m_autoSelect = Value; }
    // True when the limits are equal (no limits) or Value lies within them.
    bool InLimits(double Value) const;
    // The number of the text (thousands separators removed, the locale's decimal separator); 0 for
    // a text that is no number.
    double TextValue() const;

    // One typed character (Backspace as '\b') through the key rules.
    void TypeChar(QChar Key);
    // Deletes the selection, or the character after the caret, and runs the change handling.
    void DeleteKey();
    // Copies the selection to the clipboard and deletes it.
    void CutToClipboard();
    // Deletes the selection and types every character of the clipboard text.
    void PasteFromClipboard();

    // The right-click menu, built afresh on each right click (owned by the caller); nullptr for none.
    virtual QMenu *BuildPopupMenu() { return nullptr; }

    std::function<void()> OnChange;
    std::function<void()> OnValidChange;
    std::function<void()> OnInvalidEntry;

protected:
    // Whether "-" toggles the sign.
    virtual bool MinusToggles() const = 0;
    // The change handling of a text change that the edit did not make by re-formatting.
    virtual void TextChangedByUser() = 0;
    virtual void Entering();
    virtual void Leaving();
    // Stores the decimals (0 … 9) without re-formatting.
    void storeDecimals(int Value);
    // Sets the text without running the change handling.
    void setTextSilently(const QString &Text);
    bool selfFormatting() const { return m_selfFormatting; }

    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;

private:
    struct TState {
        QString Text;
        int Caret = 0;
    };
    // Deletes the character at 1-based position P (Backspace: the one before the caret).
    void deleteOne(TState &S, int P, bool DeleteKey) const;
    void deleteSelection(TState &S, int Start, int Length) const;
    void apply(const TState &S);

    int m_decimals = 0;
    double m_minValue = 0;
    double m_maxValue = 0;
    bool m_autoSelect = true;
    bool m_selfFormatting = false;
};

} // namespace kv::components
