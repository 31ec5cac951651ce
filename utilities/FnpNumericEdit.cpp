/*
 * Turns keys, composed input and pasted text into edits that keep the number in its display
 * format. These sources feed TypeChar one character at a time; it overwrites or inserts a digit,
 * moves the caret, or hands over to ToggleSign or DeleteChar. The resulting textChanged signal
 * runs TextChanged, which raises OnChange and then, for a value in range, OnValidChange. A
 * ChangeSuppressor holds that back during SetDecimals and DeleteSelection. The bounds decide which
 * signals follow and whether a sign can be typed; they do not correct a value.
 */
#include "utilities/FnpNumericEdit.h"

#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace kv {

KV_IMPLEMENT_CLASS(TFnpNumericEdit, TObject, KV_FACTORY(TFnpNumericEdit),
                   Published("Alignment", &TFnpNumericEdit::Alignment, &TFnpNumericEdit::SetAlignment),
                   Published("Decimals", &TFnpNumericEdit::Decimals, &TFnpNumericEdit::SetDecimals),
                   Published("MaxValue", &TFnpNumericEdit::MaxValue, &TFnpNumericEdit::SetMaxValue),
                   Published("MinValue", &TFnpNumericEdit::MinValue, &TFnpNumericEdit::SetMinValue),
                   Published("Value", &TFnpNumericEdit::Value, &TFnpNumericEdit::SetValue),
                   Published("Version", &TFnpNumericEdit::Version, &TFnpNumericEdit::SetVersion),
                   Published("AutoSelect", &TFnpNumericEdit::AutoSelect, &TFnpNumericEdit::SetAutoSelect))

namespace {

// The control character for Backspace, so that TypeChar can take the key like any typed character.
constexpr QChar kBackspace(8);
constexpr QChar kMinus(u'-');
constexpr QChar kZero(u'0');

// Accepts ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Keys the line edit may handle itself: they move the caret or the selection and never change the text.
bool IsNavigation(QKeyEvent *event)
{
    static const QKeySequence::StandardKey keys[] = {
        QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock, QKeySequence::MoveToEndOfBlock, QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument, QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord, QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument, QKeySequence::SelectAll,
        QKeySequence::Deselect};
    for (const auto key : keys)
        if (event->matches(key))
            return true;
    // Catches the caret keys with modifiers that match no standard binding of the platform.
    switch (event->key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

// Holds the change handling back while a multi-step edit runs; restores it on every way out.
class TFnpNumericEdit::ChangeSuppressor {
public:
    // A counter instead of a flag lets suppressors nest: handling resumes when the outermost one
    // is gone.
    explicit ChangeSuppressor(TFnpNumericEdit &edit) : m_edit(edit) { ++m_edit.m_changeSuppressed; }
    ~ChangeSuppressor() { --m_edit.m_changeSuppressed; }
    ChangeSuppressor(const ChangeSuppressor &) = delete;
    ChangeSuppressor &operator=(const ChangeSuppressor &) = delete;

private:
    TFnpNumericEdit &m_edit;
};

TFnpNumericEdit::TFnpNumericEdit(QWidget *parent)
    : QLineEdit(parent)
{
    resize(73, sizeHint().height());
    setAlignment(ToQtAlignment(m_alignment));
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setAcceptDrops(false); // a dropped text would bypass the typing rules
    setText(Format(0));
    // Connected after the first setText, so the initial text raises no OnChange.
    connect(this, &QLineEdit::textChanged, this, &TFnpNumericEdit::TextChanged);
}

void TFnpNumericEdit::SetAlignment(TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    setAlignment(ToQtAlignment(alignment));
}

void TFnpNumericEdit::SetDecimals(int decimals)
{
    // Read before the text is replaced; text that is no number becomes 0. Fewer decimals lose
    // digits for good: 12.34 with 1 decimal becomes 12.3, and going back to 2 gives 12.30.
    const std::optional<double> value = TryValue();
    m_decimals = std::clamp(decimals, 0, 9);
    const ChangeSuppressor suppressor(*this);
    setText(Format(value.value_or(0)));
}

void TFnpNumericEdit::SetValue(double value)
{
    const QString formatted = Format(value);
    // setText moves the caret to the end and clears selection and undo history, so it is skipped
    // when nothing would change.
    if (formatted != text())
        setText(formatted);
}

double TFnpNumericEdit::GetAsFloat() const
{
    const std::optional<double> value = TryValue();
    if (!value)
        throw EConvertError(QString(ResourceString("'%1' is not a valid floating point value")).arg(text()));
    return *value;
}

qint64 TFnpNumericEdit::GetAsInteger() const
{
    // Cuts towards zero: 2.75 gives 2 and -2.75 gives -2.
    return qint64(std::trunc(GetAsFloat()));
}

void TFnpNumericEdit::SetAsInteger(qint64 value)
{
    setText(Format(double(value)));
}

QString TFnpNumericEdit::Version() const
{
    return QStringLiteral("1.00.08");
}

QChar TFnpNumericEdit::DecimalSeparator() const
{
    const QString point = locale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

QString TFnpNumericEdit::Format(double value) const
{
    // QString::number writes a point in any locale and no group separators. The typing rules rely
    // on that: they find the separator by counting m_decimals back from the end.
    QString result = QString::number(value, 'f', m_decimals);
    if (result.startsWith(kMinus) && result.toDouble() == 0)
        result.remove(0, 1); // a value that rounds to zero shows as zero, not as "-0.00"
    if (m_decimals > 0)
        result.replace(QLatin1Char('.'), DecimalSeparator());
    return result;
}

std::optional<double> TFnpNumericEdit::TryValue() const
{
    QString t = text();
    const QChar separator = DecimalSeparator();
    if (separator != QLatin1Char('.')) {
        if (t.contains(QLatin1Char('.')))
            return std::nullopt;
        t.replace(separator, QLatin1Char('.'));
    }
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

void TFnpNumericEdit::TextChanged()
{
    if (m_changeSuppressed > 0)
        return;
    emit OnChange();
    // Read after OnChange, so the range check sees the text as an OnChange handler may have left
    // it.
    const std::optional<double> value = TryValue();
    if (value && m_minValue <= *value && *value <= m_maxValue)
        emit OnValidChange();
}

void TFnpNumericEdit::SetCaret(int caret)
{
    // Callers may pass a position just outside the text, such as -1 from ToggleSign when the caret
    // stood before the sign.
    setCursorPosition(std::clamp(caret, 0, int(text().size())));
}

void TFnpNumericEdit::SetTextAndCaret(const QString &newText, int caret)
{
    // The text has to come first, because setText puts the caret at the end. Handlers of OnChange
    // therefore run before the caret reaches its final place.
    setText(newText);
    SetCaret(caret);
}

void TFnpNumericEdit::keyPressEvent(QKeyEvent *event)
{
    // The clipboard shortcuts are taken first, so that cutting and pasting run through Cut and
    // Paste here instead of the line edit's own versions.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        Cut();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        return;
    }
    // Keys of the numeric keypad carry an extra modifier; without this mask its Delete key would
    // not count as unmodified.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // The line edit passes these on to the dialog, whose default or cancel button reacts.
        QLineEdit::keyPressEvent(event);
        return;
    case Qt::Key_Delete:
        if (modifiers == Qt::NoModifier) {
            if (!isReadOnly()) {
                // DeleteChar counts from 1, so the character behind the caret is cursorPosition()
                // + 1. At the end of the text that is length + 1, which DeleteChar ignores.
                if (hasSelectedText())
                    DeleteSelection();
                else
                    DeleteChar(cursorPosition() + 1, true);
            }
            return;
        }
        break;
    case Qt::Key_Backspace:
        if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
            TypeChar(kBackspace);
            return;
        }
        break;
    default:
        break;
    }
    const QString typed = event->text();
    // AltGr arrives as Ctrl with Alt on Windows and types characters, so only Ctrl without Alt
    // marks a command.
    const bool control = (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
    if (!typed.isEmpty() && !control && typed.at(0).isPrint()) {
        for (const QChar c : typed)
            TypeChar(c);
        return;
    }
    if (IsNavigation(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Every other editing key of the line edit (undo, word and line deletion) would break the format.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    // Other keys, such as function keys, are left for the parent widget.
    event->ignore();
}

void TFnpNumericEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Only committed text is typed; the base class is not called, so text still being composed
    // does not enter the edit.
    for (const QChar c : event->commitString())
        TypeChar(c);
    event->accept();
}

// Applies one character by the format rules. The order matters: a selection is resolved first,
// then refused keys, sign and separator are dealt with, and what remains is Backspace or a digit
// to place.
void TFnpNumericEdit::TypeChar(QChar key)
{
    if (isReadOnly())
        return;
    const QChar separator = DecimalSeparator();
    if (key == separator) {
        // The separator only moves the caret, so a selection is dropped, not deleted.
        if (hasSelectedText())
            setCursorPosition(selectionStart());
    } else if (hasSelectedText()) {
        DeleteSelection();
        if (key == kBackspace)
            return; // removing the selection is all Backspace does; a further character would be lost
    }
    const bool hadMinus = text().contains(kMinus);
    const bool digit = IsDigit(key);
    if (!digit && key != kBackspace && key != kMinus && key != separator)
        return;
    int caret = cursorPosition();
    // A zero typed at the very front would only add a leading zero, as in "05.00".
    if (key == kZero && caret == 0)
        return;
    if (key == separator && m_decimals == 0)
        return;
    if (key == kMinus) {
        if (m_minValue < 0)
            ToggleSign();
        return;
    }
    QString t = text();
    const int length = int(t.size());
    // Behind the last decimal there is no digit left to overwrite, and adding one would break the
    // fixed count.
    if (caret == length && key != kBackspace && key != separator && m_decimals > 0)
        return;
    if (key == separator) {
        // Places the caret right behind the separator: "12.34" has length 5, and 5 - 2 = 3.
        SetCaret(length - m_decimals);
        return;
    }
    // Nothing may stand before the sign, so a caret in front of it first moves behind it.
    if (hadMinus && caret == 0) {
        caret = 1;
        SetCaret(caret);
    }
    if (key == kBackspace) {
        DeleteChar(caret, false);
        return;
    }
    // A lone zero is a placeholder that the typed digit replaces: 5 turns "-0.00" into "-5.00" and
    // "0.00" into "5.00".
    const bool minusZero = caret <= 2 && length >= 2 && t.at(1) == kZero && hadMinus;
    const bool leadingZero = caret <= 1 && t.startsWith(kZero);
    if (m_decimals > 0) {
        if (minusZero)
            SetTextAndCaret(QString(kMinus) + key + t.mid(2), 2);
        else if (leadingZero) {
            t[0] = key;
            SetTextAndCaret(t, 1);
        } else if (caret >= length - m_decimals) {
            // Decimals are overwritten so that their count stays fixed: 9 typed at caret 3 of
            // "12.34" gives "12.94" with the caret at 4.
            t[caret] = key;
            SetTextAndCaret(t, caret + 1);
        } else if (caret < length - m_decimals - 1) {
            t.insert(caret, key);
            SetTextAndCaret(t, caret + 1);
        } else {
            insert(QString(key));
        }
    } else {
        if (minusZero)
            SetTextAndCaret(QString(kMinus) + key, 2); // behind the digit, so the next one follows it
        else if (leadingZero)
            SetTextAndCaret(QString(key), 1);
        else
            insert(QString(key));
    }
}

void TFnpNumericEdit::ToggleSign()
{
    // The caret moves with the text and stays beside the same digit: "-12" with caret 2 becomes
    // "12" with caret 1.
    const int caret = cursorPosition();
    QString t = text();
    if (t.startsWith(kMinus))
        SetTextAndCaret(t.mid(1), caret - 1);
    else
        SetTextAndCaret(kMinus + t, caret + 1);
}

void TFnpNumericEdit::DeleteChar(int p, bool forward)
{
    QString t = text();
    const int length = int(t.size());
    if (p <= 0 || p > length)
        return;
    const bool hasMinus = t.contains(kMinus);
    if (m_decimals == 0) {
        // The last digit is replaced by 0 instead of removed, so the text stays a number: "-5"
        // becomes "-0" and "5" becomes "0".
        if (p == 2 && length == 2 && hasMinus)
            SetTextAndCaret(QStringLiteral("-0"), 1);
        else if (p == 1 && length == 1)
            SetTextAndCaret(QString(kZero), 1);
        else
            SetTextAndCaret(t.remove(p - 1, 1), p - 1);
        return;
    }
    // In "12.34" this is 5 - 2 = 3, the place of the separator.
    const int separatorAt = length - m_decimals; // counted from 1
    if (p > separatorAt) {
        // Later decimals move up and a zero fills the end: deleting character 4 of "12.34" gives
        // "12.40".
        t.remove(p - 1, 1);
        SetTextAndCaret(t + kZero, p - 1);
    } else if (p == separatorAt) {
        // The separator is never removed; the caret steps over it, to the right for Delete and to
        // the left for Backspace.
        SetCaret(forward ? p : p - 1);
    } else {
        // This length includes the sign, so "-5.00" has 2 and its only digit is character 2.
        const int integerLength = separatorAt - 1;
        if (p == 2 && integerLength == 2 && hasMinus)
            SetTextAndCaret(QStringLiteral("-0") + t.mid(2), 1);
        else if (p == 1 && integerLength == 1)
            SetTextAndCaret(kZero + t.mid(1), 1);
        else
            SetTextAndCaret(t.remove(p - 1, 1), p - 1);
    }
}

// Works backwards from the end of the selection. With all of "12.34" selected the steps are
// "12.30", "12.00", a move over the separator, "1.00" and "0.00". It does not test for read-only;
// the callers here do that first.
void TFnpNumericEdit::DeleteSelection()
{
    if (!hasSelectedText())
        return;
    const QString before = text();
    {
        const ChangeSuppressor suppressor(*this);
        // Count and start must be read before SetCaret, which clears the selection.
        const int count = int(selectedText().size());
        SetCaret(selectionStart() + count);
        for (int i = 0; i < count; ++i)
            DeleteChar(cursorPosition(), false);
    }
    // Runs after the suppressor's scope has ended, or TextChanged would return at once. Deleting
    // only the separator, or decimals that are already zero, leaves the text as it was and raises
    // nothing.
    if (text() != before)
        TextChanged();
}

void TFnpNumericEdit::Cut()
{
    if (isReadOnly() || !hasSelectedText())
        return;
    // Copied first, since the deletion clears the selection.
    QApplication::clipboard()->setText(selectedText());
    DeleteSelection();
}

void TFnpNumericEdit::Paste()
{
    if (isReadOnly())
        return;
    DeleteSelection();
    // Unlike the deletion, each character that changes the text raises OnChange by itself. Pasting
    // "12.34" over "0.00" with the caret at 1 passes through "1.00", "12.00" and "12.30".
    for (const QChar c : QApplication::clipboard()->text())
        TypeChar(c);
}

void TFnpNumericEdit::focusInEvent(QFocusEvent *event)
{
    // Noted before the base class runs, because that selects the whole text on keyboard focus.
    // With AutoSelect off, deselect undoes this but keeps a selection that was there before.
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);
    if (m_autoSelect && event->reason() != Qt::MouseFocusReason)
        selectAll();
    else if (!m_autoSelect && !hadSelection)
        deselect();
}

void TFnpNumericEdit::focusOutEvent(QFocusEvent *event)
{
    // Equal bounds, the initial state, turn this check off. Otherwise text that is no number
    // counts as invalid too; the entry is reported but not corrected.
    if (m_minValue != m_maxValue) {
        const std::optional<double> value = TryValue();
        if (!value || *value < m_minValue || *value > m_maxValue)
            emit OnInvalidEntry();
    }
    QLineEdit::focusOutEvent(event);
}

void TFnpNumericEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // Our own menu: the line edit's would cut, paste and undo around the typing rules.
    QMenu menu(this);
    const bool editable = !isReadOnly();
    const bool selection = hasSelectedText();
    menu.addAction(ResourceString("Cu&t"), this, &TFnpNumericEdit::Cut)->setEnabled(editable && selection);
    menu.addAction(ResourceString("&Copy"), this, &QLineEdit::copy)->setEnabled(selection);
    menu.addAction(ResourceString("&Paste"), this, &TFnpNumericEdit::Paste)
        ->setEnabled(editable && !QApplication::clipboard()->text().isEmpty());
    menu.addAction(ResourceString("Delete"), this, &TFnpNumericEdit::DeleteSelection)->setEnabled(editable && selection);
    menu.addSeparator();
    menu.addAction(ResourceString("Select All"), this, &QLineEdit::selectAll)->setEnabled(!text().isEmpty());
    menu.exec(event->globalPos());
}

} // namespace kv
