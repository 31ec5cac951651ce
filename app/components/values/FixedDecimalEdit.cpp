/*
 * Edits a number in place while keeping its fixed count of decimals. keyPressEvent routes keys to
 * TypeChar, DeleteKey, CutToClipboard or PasteFromClipboard; these work on a TState copy of text
 * and caret, and apply writes the result back. That write raises textChanged, which leads to
 * TextChangedByUser unless setTextSilently made the change. The separator is found by counting
 * m_decimals from the end, so text and m_decimals must agree before a key is handled.
 */
#include "app/components/values/FixedDecimalEdit.h"

#include "platform/rtl/SysUtils.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

namespace kv::components {

TFixedDecimalEdit::TFixedDecimalEdit(QWidget *Parent) : QLineEdit(Parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(73, sizeHint().height());
    // textChanged, not textEdited, since apply uses setText, which does not emit textEdited.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_selfFormatting)
            TextChangedByUser();
    });
}

bool TFixedDecimalEdit::InLimits(double Value) const
{
    return m_minValue == m_maxValue || (m_minValue <= Value && Value <= m_maxValue);
}

double TFixedDecimalEdit::TextValue() const
{
    QString t = text();
    t.remove(FormatSettings().ThousandSeparator);
    return StrToFloatDef(t, 0.0);
}

void TFixedDecimalEdit::storeDecimals(int Value) { m_decimals = std::clamp(Value, 0, 9); }

void TFixedDecimalEdit::setTextSilently(const QString &Text)
{
    // Restoring the old value rather than false keeps the flag set through a nested call.
    const bool was = m_selfFormatting;
    m_selfFormatting = true;
    setText(Text);
    m_selfFormatting = was;
}

void TFixedDecimalEdit::apply(const TState &S)
{
    if (S.Text != text())
        setText(S.Text);
    // Comes last, since setText puts the caret at the end.
    setCursorPosition(std::clamp(S.Caret, 0, int(S.Text.size())));
}

void TFixedDecimalEdit::deleteOne(TState &S, int P, bool DeleteKey) const
{
    const int len = int(S.Text.size());
    if (P <= 0 || P > len)
        return;
    const bool sign = S.Text.startsWith(QLatin1Char('-'));
    if (m_decimals == 0) {
        if (!sign && len == 1) {
            S.Text = QStringLiteral("0");
            S.Caret = 1;
        } else if (sign && len == 2 && P == 2) {
            S.Text = QStringLiteral("-0");
            S.Caret = 1;
        } else {
            S.Text.remove(P - 1, 1);
            S.Caret = P - 1;
        }
        return;
    }
    // With 2 decimals, "12.34" has length 5 and separator 3. P = 4 removes the 3 and appends a 0,
    // giving "12.40" with the caret at 3; the length stays the same.
    const int separator = len - m_decimals; // 1-based position of the decimal separator
    if (P > separator) {
        S.Text.remove(P - 1, 1);
        S.Text += QLatin1Char('0');
        S.Caret = P - 1;
    } else if (P == separator) {
        // The separator itself stays: Delete steps over it to the right, Backspace to the left.
        S.Caret = DeleteKey ? P : P - 1;
    } else {
        const int integerDigits = separator - 1 - (sign ? 1 : 0);
        // The last integer digit becomes 0, so "5.00" turns into "0.00" and not ".00"; the sign at
        // P = 1 can still be removed.
        if (integerDigits == 1 && !(sign && P == 1)) {
            S.Text[P - 1] = QLatin1Char('0');
            S.Caret = 1;
        } else {
            S.Text.remove(P - 1, 1);
            S.Caret = P - 1;
        }
    }
}

void TFixedDecimalEdit::deleteSelection(TState &S, int Start, int Length) const
{
    S.Caret = Start + Length;
    // Runs backward from the end. "12.34" fully selected goes through "12.30", "12.00", a step
    // over the separator and "1.00" to "0.00".
    for (int i = 0; i < Length; ++i)
        deleteOne(S, S.Caret, false);
}

void TFixedDecimalEdit::TypeChar(QChar Key)
{
    const QChar separator = FormatSettings().DecimalSeparator;
    TState s{text(), cursorPosition()};
    bool hadSelection = false;
    if (Key == separator) {
        if (hasSelectedText())
            s.Caret = selectionStart();
    } else if (hasSelectedText()) {
        deleteSelection(s, selectionStart(), int(selectedText().size()));
        hadSelection = true;
    }
    const bool backspace = Key == QLatin1Char('\b');
    const bool minus = Key == QLatin1Char('-');
    const bool digit = Key >= QLatin1Char('0') && Key <= QLatin1Char('9');
    const auto done = [&] { apply(s); };
    if (!backspace && !minus && !digit && Key != separator)
        return done();
    if ((Key == QLatin1Char('0') && s.Caret == 0) || (Key == separator && m_decimals == 0))
        return done();
    if (minus) {
        if (MinusToggles()) {
            if (s.Text.startsWith(QLatin1Char('-'))) {
                s.Text.remove(0, 1);
                s.Caret = std::max(0, s.Caret - 1);
            } else {
                s.Text.prepend(QLatin1Char('-'));
                ++s.Caret;
            }
        }
        return done();
    }
    const int len = int(s.Text.size());
    // After the last decimal there is no place for another digit.
    if (s.Caret >= len && m_decimals > 0 && !backspace && Key != separator)
        return done();
    if (Key == separator) {
        s.Caret = len - m_decimals;
        return done();
    }
    const bool sign = s.Text.startsWith(QLatin1Char('-'));
    if (sign && s.Caret == 0)
        s.Caret = 1;
    if (backspace) {
        // With a selection, deleteSelection has done the work; another step would remove one
        // character too many.
        if (!hadSelection)
            deleteOne(s, s.Caret, false);
        return done();
    }
    // A digit.
    if (s.Caret <= 2 && sign && s.Text.size() > 1 && s.Text[1] == QLatin1Char('0')) {
        // A leading 0 is overwritten, so 5 typed into "-0.00" gives "-5.00" and not "-50.00".
        s.Text[1] = Key;
        s.Caret = 2;
    } else if (s.Caret <= 1 && !s.Text.isEmpty() && s.Text[0] == QLatin1Char('0')) {
        s.Text[0] = Key;
        s.Caret = 1;
    } else if (m_decimals > 0 && s.Caret >= len - m_decimals) {
        // Decimals are overwritten, not inserted: 9 typed at caret 3 of "12.34" gives "12.94",
        // caret 4.
        s.Text[s.Caret] = Key;
        ++s.Caret;
    } else {
        s.Text.insert(s.Caret, Key);
        ++s.Caret;
    }
    done();
}

void TFixedDecimalEdit::DeleteKey()
{
    TState s{text(), cursorPosition()};
    if (hasSelectedText())
        deleteSelection(s, selectionStart(), int(selectedText().size()));
    else
        deleteOne(s, s.Caret + 1, true);
    apply(s);
}

void TFixedDecimalEdit::CutToClipboard()
{
    if (!hasSelectedText())
        return;
    QApplication::clipboard()->setText(selectedText());
    TState s{text(), cursorPosition()};
    deleteSelection(s, selectionStart(), int(selectedText().size()));
    apply(s);
}

void TFixedDecimalEdit::PasteFromClipboard()
{
    if (hasSelectedText()) {
        TState s{text(), cursorPosition()};
        deleteSelection(s, selectionStart(), int(selectedText().size()));
        apply(s);
    }
    const QString pasted = QApplication::clipboard()->text();
    // Each character takes effect on its own. "1.5" pasted into an emptied "0.00" gives "1.00", a
    // caret jump and "1.50"; characters with no key rule, such as spaces, change nothing.
    for (QChar c : pasted)
        TypeChar(c);
}

void TFixedDecimalEdit::keyPressEvent(QKeyEvent *Event)
{
    const int key = Event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        Event->ignore(); // the dialog's default and cancel buttons act
        return;
    }
    if (Event->matches(QKeySequence::Copy))
        return QLineEdit::keyPressEvent(Event);
    // Checked before the editing keys, because setText would change a read-only field too. Keys
    // without text, such as the arrows, still move the caret.
    if (isReadOnly()) {
        if (Event->text().isEmpty())
            QLineEdit::keyPressEvent(Event);
        return;
    }
    if (Event->matches(QKeySequence::Paste))
        return PasteFromClipboard();
    if (Event->matches(QKeySequence::Cut))
        return CutToClipboard();
    if (key == Qt::Key_Delete)
        return DeleteKey();
    if (key == Qt::Key_Backspace)
        return TypeChar(QLatin1Char('\b'));
    const QString typed = Event->text();
    if (typed.isEmpty() || !typed[0].isPrint() || (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QLineEdit::keyPressEvent(Event); // caret movement and shortcuts
    for (QChar c : typed)
        TypeChar(c);
}

void TFixedDecimalEdit::Entering()
{
    // A left button still down means the focus came from a click, which places the caret.
    if (m_autoSelect && !(QApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
}

void TFixedDecimalEdit::Leaving()
{
    // Only reports: the text stays as typed. With limits 1 and 10, leaving "12.00" runs
    // OnInvalidEntry.
    if (m_minValue != m_maxValue && !InLimits(TextValue()) && OnInvalidEntry)
        OnInvalidEntry();
}

void TFixedDecimalEdit::focusInEvent(QFocusEvent *Event)
{
    QLineEdit::focusInEvent(Event);
    Entering();
}

void TFixedDecimalEdit::focusOutEvent(QFocusEvent *Event)
{
    QLineEdit::focusOutEvent(Event);
    Leaving();
}

void TFixedDecimalEdit::contextMenuEvent(QContextMenuEvent *Event)
{
    // The menu is deleted after exec returns; with none, the standard line edit menu does not
    // appear either.
    std::unique_ptr<QMenu> menu(BuildPopupMenu());
    if (menu)
        menu->exec(Event->globalPos());
}

} // namespace kv::components
