/*
 * Provides the controls that edit grid cells in place and tells the manager which of them suit
 * which cell class. Registration runs during static initialisation; later CreateCellEditor looks
 * the class up in kEditorClasses and builds the control. EditStyle then sets alignment and indent,
 * EditLoad brings in the cell's value and EditStore writes it back. The controls size their own
 * height through EditorAutoHeight, and masked typing, pasting and blanking work on the places that
 * ParseEditMask returns, one character of text for each place.
 */
#include "app/components/grid/XLEdits.h"

#include "app/components/grid/XLVariant.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/MaskUtils.h"
#include "platform/rtl/SysUtils.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextOption>
#include <QTimer>

#include <cmath>
#include <memory>

namespace kv {

namespace {

template <class T>
IXLCellEditor *Make(QWidget *parent)
{
    return new T(parent);
}

// The function-local static gives each control class one object whose address is its identity:
// lookups compare pointers, not names. The second member is the factory that CreateCellEditor ends
// up calling.
#define KV_XL_EDITOR_CLASS(Name)                                                            \
    const TXLEditorControlClass &Name::Class()                                              \
    {                                                                                       \
        static const TXLEditorControlClass c{{QStringLiteral(#Name)}, &Make<Name>};          \
        return c;                                                                           \
    }

Qt::Alignment ToQtAlignment(THorzAlign align)
{
    switch (align) {
    case THorzAlign::haRight: return Qt::AlignRight;
    case THorzAlign::haCenter: return Qt::AlignHCenter;
    case THorzAlign::haLeft: break;
    }
    return Qt::AlignLeft;
}

int ParentHeight(const QWidget *w)
{
    // Without a parent the height is as good as unlimited.
    return w->parentWidget() ? w->parentWidget()->contentsRect().height() : QWIDGETSIZE_MAX;
}

// Delete goes to the edit as a plain key, past the shortcuts of the window's menus and actions.
bool TakeDeleteShortcut(QEvent *e)
{
    // Qt sends ShortcutOverride before it matches shortcuts, and accepting it makes the key arrive
    // as an ordinary key press. Delete with Ctrl or Alt is left to the shortcuts; Shift+Delete is
    // taken.
    if (e->type() != QEvent::ShortcutOverride)
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    if (k->key() == Qt::Key_Delete && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        e->accept();
        return true;
    }
    return false;
}

QStringList ValueLines(const QString &text)
{
    // An empty text gives one empty line, not an empty list, because split keeps empty parts. A
    // carriage return without a line feed after it is no break and stays in the line.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
}

} // namespace

KV_XL_EDITOR_CLASS(TXLMaskEdit)
KV_XL_EDITOR_CLASS(TXLNumEdit)
KV_XL_EDITOR_CLASS(TXLMemo)
KV_XL_EDITOR_CLASS(TXLPickEdit)
KV_XL_EDITOR_CLASS(TXLComboBox)
KV_XL_EDITOR_CLASS(TXLDateEdit)
KV_XL_EDITOR_CLASS(TXLTimeEdit)

namespace {
// A class missing from this table may still be registered for cells, but CreateCellEditor returns
// null for it.
const TXLEditorControlClass *const kEditorClasses[] = {
    &TXLMaskEdit::Class(), &TXLNumEdit::Class(), &TXLMemo::Class(),     &TXLPickEdit::Class(),
    &TXLComboBox::Class(), &TXLDateEdit::Class(), &TXLTimeEdit::Class(),
};

// The registry is complete before any sheet is read, so stored editor indexes keep their meaning.
[[maybe_unused]] const bool g_registered = (RegisterCellEditors(XLManager()), true);
} // namespace

const TXLEditorControlClass *FindEditorControlClass(const TXLEditorClass *editorClass)
{
    for (const TXLEditorControlClass *c : kEditorClasses)
        if (c == editorClass)
            return c;
    return nullptr;
}

IXLCellEditor *CreateCellEditor(const TXLEditorClass *editorClass, QWidget *parent)
{
    const TXLEditorControlClass *c = FindEditorControlClass(editorClass);
    return c ? c->Create(parent) : nullptr;
}

void RegisterCellEditors(TXLManager &m)
{
    // Keep the order of the calls and of the classes in them: stored editor indexes depend on the
    // registry.
    m.RegisterEditors({&TXLCString::Class()}, {&TXLPickEdit::Class(), &TXLMemo::Class(), &TXLMaskEdit::Class()});
    m.RegisterEditors({&TXLCStrings::Class()}, {&TXLMemo::Class(), &TXLPickEdit::Class(), &TXLComboBox::Class()});
    m.RegisterEditors({&TXLCInteger::Class(), &TXLCDouble::Class(), &TXLCCurrency::Class()}, {&TXLNumEdit::Class()});
    m.RegisterEditors({&TXLCDateTime::Class()}, {&TXLPickEdit::Class(), &TXLDateEdit::Class(), &TXLTimeEdit::Class()});
}

QMargins EditorTextMargins(THorzAlign align, int indent, int extra)
{
    // extra is room kept free on the right, as for a spinner. With indent 4 and extra 16 the left
    // and right margins are 4 and 16 for left alignment, 0 and 20 for right, 4 and 20 for centre.
    switch (align) {
    case THorzAlign::haRight: return QMargins(0, 0, indent + extra, 0);
    case THorzAlign::haCenter: return QMargins(indent, 0, indent + extra, 0);
    case THorzAlign::haLeft: break;
    }
    return QMargins(indent, 0, extra, 0);
}

int EditorAutoHeight(const QFont &font, const QString &text, int width, THorzAlign align, int indent, int maxHeight)
{
    // Left and right alignment lose one indent, centring loses two: width 100 and indent 5 leave
    // 95, 95 and 90. The measured width is kept at 1 or more, so a cell narrower than its indent
    // still gets a valid rectangle.
    if (align != THorzAlign::haRight)
        width -= indent;
    if (align != THorzAlign::haLeft)
        width -= indent;
    const QFontMetrics fm(font);
    const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, width), 10240),
                                    Qt::TextWordWrap | Qt::TextExpandTabs | ToQtAlignment(align), text);
    return std::min(r.height(), maxHeight);
}

void IXLCellEditor::EditClear()
{
    // Works on the widget that takes the focus, which may be a part of the editor. A spin box has
    // its text selected instead of cleared, so that the next key replaces it; a combo box without
    // a line edit stays as it is.
    QWidget *focus = EditInit();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        line->clear();
    else if (auto *text = qobject_cast<QPlainTextEdit *>(focus))
        text->clear();
    else if (auto *combo = qobject_cast<QComboBox *>(focus); combo && combo->lineEdit())
        combo->lineEdit()->clear();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(focus))
        spin->selectAll();
}

// --- TXLMaskEdit ---------------------------------------------------------------------------------

TXLMaskEdit::TXLMaskEdit(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    connect(this, &QLineEdit::textChanged, this, [this] { AdjustHeight(); });
    ApplyMargins();
}

void TXLMaskEdit::SetIndent(int value)
{
    if (value == m_indent)
        return;
    m_indent = value;
    ApplyMargins();
}

void TXLMaskEdit::SetTextAlignment(THorzAlign value)
{
    if (value == m_alignment)
        return;
    m_alignment = value;
    ApplyMargins();
}

void TXLMaskEdit::SetEditMask(const QString &mask)
{
    m_mask = mask;
    // The text already shown is laid out again on the new mask; clearing the mask leaves the text
    // as it stands, literals included.
    if (!mask.isEmpty())
        setText(FormatMaskText(mask, text()));
}

void TXLMaskEdit::ApplyMargins()
{
    setTextMargins(EditorTextMargins(m_alignment, m_indent, ExtraWidth()));
    setAlignment(ToQtAlignment(m_alignment) | Qt::AlignVCenter);
}

void TXLMaskEdit::AdjustHeight()
{
    // The added full stop gives an empty text the height of a line and leaves room for the next
    // character before the text wraps.
    const int h = EditorAutoHeight(font(), text() + QLatin1Char('.'), width(), m_alignment, m_indent, ParentHeight(this));
    // resize() comes back here through resizeEvent. The width stays the same, so the next pass
    // computes the same height and this test ends the loop.
    if (h != height())
        resize(width(), h);
}

void TXLMaskEdit::PostDeselect()
{
    // Runs from the event loop, after the host has shown and focused the control, and so removes a
    // selection made on the way.
    QTimer::singleShot(0, this, [this] { deselect(); });
}

void TXLMaskEdit::EditLoad(TXLCell &cell)
{
    // The cell's format serves as the mask. It is assigned directly, since SetEditMask would first
    // lay out the text left from the previous cell.
    m_mask = cell.Format();
    setText(cell.DisplayText());
    AdjustHeight();
    if (m_mask.isEmpty())
        PostDeselect();
}

void TXLMaskEdit::EditStore(TXLCell &cell) { cell.SetValue(MaskedValue()); }

QString TXLMaskEdit::MaskedValue() const
{
    if (m_mask.isEmpty())
        return text();
    // Character i of the text belongs to place i. With places digit, digit, literal '-', digit and
    // blank '_', the text 1_-4 gives "1 -4" when literals are saved and "1 4" when they are not.
    // Places beyond the end of the text count as blank.
    const TMaskLayout layout = ParseEditMask(m_mask);
    const QString t = text();
    QString value;
    for (qsizetype i = 0; i < qsizetype(layout.Places.size()); ++i) {
        const TMaskPlace &place = layout.Places[size_t(i)];
        if (place.IsLiteral()) {
            if (layout.SaveLiterals)
                value += place.Literal;
            continue;
        }
        const QChar c = i < t.size() ? t[i] : layout.Blank;
        // A blank keeps its place as a space, so the value lays out again as it was typed.
        value += c == layout.Blank ? QLatin1Char(' ') : c;
    }
    return value;
}

void TXLMaskEdit::EditStyle(const TXLLayout &layout)
{
    m_indent = layout.Indent;
    m_alignment = layout.HorzAlign;
    ApplyMargins();
}

bool TXLMaskEdit::event(QEvent *e)
{
    if (TakeDeleteShortcut(e))
        return true;
    return QLineEdit::event(e);
}

void TXLMaskEdit::keyPressEvent(QKeyEvent *e)
{
    // At the ends of a masked text the arrows belong to the grid, which moves to the next cell.
    if (!m_mask.isEmpty() && selectedText().size() <= 1 && !(e->modifiers() & Qt::ShiftModifier)) {
        if ((e->key() == Qt::Key_Left && cursorPosition() == 0) ||
            (e->key() == Qt::Key_Right && cursorPosition() == text().size())) {
            e->ignore();
            return;
        }
    }
    if (!m_mask.isEmpty() && !isReadOnly()) {
        // Paste and Cut are caught before the base class, whose versions insert or remove
        // characters and so push the rest of the text off its places.
        if (e == QKeySequence::Paste) {
            e->accept();
            PasteText(QGuiApplication::clipboard()->text());
            return;
        }
        if (e == QKeySequence::Cut && hasSelectedText()) {
            e->accept();
            copy();
            BlankSelection();
            return;
        }
        if (TypeMasked(e))
            return;
    }
    QLineEdit::keyPressEvent(e);
}

namespace {
// The text laid out on the mask: literals in their places, missing places blank.
QString LaidOut(const TMaskLayout &layout, const QString &text)
{
    // The result has exactly one character per place, so callers can index it by place. With
    // places digit, digit, literal '-', digit and blank '_', the text 12 becomes 12-_ and 12345
    // becomes 12-4: the surplus is cut and whatever stands on a literal's place is overwritten.
    const int n = int(layout.Places.size());
    QString t = text.left(n);
    for (int i = 0; i < n; ++i) {
        const TMaskPlace &place = layout.Places[size_t(i)];
        if (place.IsLiteral())
            t = t.left(i) + place.Literal + t.mid(i + 1);
        else if (i >= t.size())
            t += layout.Blank;
    }
    return t;
}

bool Editable(const TMaskLayout &layout, int i)
{
    return i >= 0 && i < int(layout.Places.size()) && !layout.Places[size_t(i)].IsLiteral();
}

void BlankOut(const TMaskLayout &layout, QString &t, int from, int to)
{
    // Literals inside the range are passed over, so blanking a selection cannot damage the layout.
    for (int i = from; i < to && i < t.size(); ++i)
        if (Editable(layout, i))
            t[i] = layout.Blank;
}
} // namespace

// Typing, Backspace and Delete overwrite the places of the mask, so the layout never shifts: a
// typed character lands on the next place that takes one, literals are stepped over and a
// character the place does not take is refused.
bool TXLMaskEdit::TypeMasked(QKeyEvent *e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool back = e->key() == Qt::Key_Backspace, del = e->key() == Qt::Key_Delete;
    const QString typed = e->text();
    // Keys without a single printable character, such as Home or the arrows, go on to the base
    // class.
    if (!back && !del && !(typed.size() == 1 && typed[0].isPrint()))
        return false;
    e->accept();
    if (!back && !del) {
        // The result is ignored on purpose: a refused character still counts as handled, or the
        // base class would insert it.
        TypeIntoMask(typed);
        return true;
    }
    if (hasSelectedText()) {
        BlankSelection();
        return true;
    }
    const TMaskLayout layout = ParseEditMask(m_mask);
    const int n = int(layout.Places.size());
    QString t = LaidOut(layout, text());
    const int from = cursorPosition();
    int pos = from;
    // Backspace in 12-4 with the caret at 3 steps over the literal and blanks the 2, giving 1_-4
    // with the caret at 1. Delete with the caret at 2 steps the other way, blanks the 4 and leaves
    // the caret at 2. Where no editable place is left in that direction, the key is swallowed.
    if (back) {
        --pos;
        while (pos >= 0 && !Editable(layout, pos))
            --pos;
        if (pos < 0)
            return true;
    } else {
        while (pos < n && !Editable(layout, pos))
            ++pos;
        if (pos >= n)
            return true;
    }
    t[pos] = layout.Blank;
    setText(t);
    setCursorPosition(back ? pos : from);
    return true;
}

bool TXLMaskEdit::TypeIntoMask(const QString &typed)
{
    // Takes typed keys and pasted text alike. Pasting 1a2 at the start of an empty mask of two
    // digits, a literal '-' and a digit refuses the a, gives 12-_ and leaves the caret at 3, past
    // the literal.
    const TMaskLayout layout = ParseEditMask(m_mask);
    const int n = int(layout.Places.size());
    QString t = LaidOut(layout, text());
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? selectionEnd() : from;
    BlankOut(layout, t, from, to);
    int pos = from, placed = 0;
    for (const QChar typedChar : typed) {
        while (pos < n && !Editable(layout, pos))
            ++pos;
        if (pos >= n)
            break;
        const TMaskPlace &place = layout.Places[size_t(pos)];
        if (!MaskAccepts(place.Kind, typedChar))
            continue; // refused, as a typed key is; the place waits for the next character
        t[pos++] = place.Case > 0 ? typedChar.toUpper() : place.Case < 0 ? typedChar.toLower() : typedChar;
        ++placed;
    }
    // The selection was blanked in the copy t alone, so returning before setText leaves text,
    // selection and caret untouched when no character was accepted.
    if (placed == 0)
        return false;
    while (pos < n && !Editable(layout, pos))
        ++pos;
    setText(t);
    setCursorPosition(pos);
    return true;
}

void TXLMaskEdit::BlankSelection()
{
    const TMaskLayout layout = ParseEditMask(m_mask);
    QString t = LaidOut(layout, text());
    const int from = selectionStart();
    // Positions stay valid because the layout keeps one character per place; the caret goes to the
    // start, ready for typing over the blanks.
    BlankOut(layout, t, from, from + int(selectedText().size()));
    setText(t);
    setCursorPosition(from);
}

void TXLMaskEdit::PasteText(const QString &pasted)
{
    if (isReadOnly())
        return;
    // With a mask, pasted characters fill the places one by one and those beyond the last place
    // are dropped; without one they are inserted as usual.
    if (m_mask.isEmpty())
        insert(pasted);
    else
        TypeIntoMask(pasted);
}

void TXLMaskEdit::contextMenuEvent(QContextMenuEvent *e)
{
    if (m_mask.isEmpty()) {
        QLineEdit::contextMenuEvent(e);
        return;
    }
    // The menu's Cut, Paste and Delete would shift the masked text; they go through the mask.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction *action : menu->actions()) {
        // Qt sets these object names on the standard actions; unlike the captions they do not
        // change with the language.
        const QString name = action->objectName();
        if (name != QLatin1String("edit-cut") && name != QLatin1String("edit-paste") &&
            name != QLatin1String("edit-delete"))
            continue;
        // The built-in handlers are cut off first, otherwise they would run as well as the masked
        // version.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this, name] {
            if (name == QLatin1String("edit-paste")) {
                PasteText(QGuiApplication::clipboard()->text());
                return;
            }
            if (name == QLatin1String("edit-cut"))
                copy();
            BlankSelection();
        });
    }
    menu->exec(e->globalPos());
}

void TXLMaskEdit::changeEvent(QEvent *e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        ApplyMargins();
        AdjustHeight();
    }
}

void TXLMaskEdit::resizeEvent(QResizeEvent *e)
{
    QLineEdit::resizeEvent(e);
    AdjustHeight();
}

// --- TXLNumEdit ----------------------------------------------------------------------------------

TXLNumEdit::TXLNumEdit(QWidget *parent) : TXLMaskEdit(parent)
{
    // Set before SetValue, which formats the text with it.
    m_format = QStringLiteral("0");
    SetValue(0);
}

void TXLNumEdit::SetFormat(const QString &value)
{
    // Example: 0.00%;-0.00|S keeps the part before the semicolon, drops the percent sign and gets
    // two more digits, so m_format is 0.00## and the step is 0.0001. A percentage is thus edited
    // as a fraction, one step being a hundredth of a percent. The S after the bar turns the
    // spinner on.
    const QString main = value.section(QLatin1Char('|'), 0, 0);
    const QString part = main.section(QLatin1Char(';'), 0, 0);
    const bool percent = part.contains(QLatin1Char('%'));
    QString filtered;
    for (const QChar c : part)
        if (c.isDigit() || QStringLiteral("+-#,.Ee").contains(c))
            filtered += c;
    if (filtered != m_format) {
        m_whole = !filtered.contains(QLatin1Char('.'));
        if (!m_whole && percent)
            filtered += QStringLiteral("##");
        m_format = filtered;
        // Shows the current value in the new format; when the format has no decimal point this
        // also rounds it.
        SetValue(m_value);
        m_increment = 1;
        const int dot = m_format.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            for (const QChar c : m_format.mid(dot + 1))
                if (c == QLatin1Char('#') || c == QLatin1Char('0'))
                    m_increment /= 10;
    }
    const QString options = value.section(QLatin1Char('|'), 1);
    SetSpinner(options.contains(QLatin1Char('S'), Qt::CaseInsensitive));
}

void TXLNumEdit::SetValue(double value)
{
    // Clamps silently, whereas Value() throws when the typed number is outside the range.
    if (RangeActive())
        value = std::clamp(value, m_min, m_max);
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    if (m_whole)
        value = std::nearbyint(value); // halves to even
    m_value = value;
    m_busy = true;
    setText(FormatFloat(m_format, m_value));
    m_busy = false;
}

double TXLNumEdit::Value()
{
    // Characters that cannot belong to a number are dropped before conversion: with a point as
    // decimal separator and fractions allowed, 1,234.5 reads as 1234.5. A text with nothing left
    // counts as 0. m_value changes only once the number has passed the range check.
    const QChar sep = FormatSettings().DecimalSeparator;
    QString kept;
    for (const QChar c : text())
        if (c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') ||
            (!m_whole && (c == sep || c == QLatin1Char('E') || c == QLatin1Char('e'))))
            kept += c;
    const double v = kept.isEmpty() ? 0.0 : StrToFloat(kept);
    if (RangeActive() && (v < m_min || v > m_max))
        throw EXLGridError(QStringLiteral("Value out of range!"));
    m_value = v;
    return v;
}

void TXLNumEdit::SetSpinner(bool value)
{
    if (value == Spinner())
        return;
    if (value) {
        m_spinner = new QScrollBar(Qt::Vertical, this);
        m_spinner->setRange(-100, 100);
        m_spinner->setValue(0);
        m_spinner->setFocusPolicy(Qt::NoFocus);
        // The bar rests at 0, and a move is read for its sign alone, so a larger move is still one
        // step. Putting it back to 0 with signals blocked keeps it from reaching an end and from
        // reporting the return.
        connect(m_spinner, &QScrollBar::valueChanged, this, [this](int v) {
            if (v == 0)
                return;
            // The upper arrow lowers the bar's position.
            Step(v < 0 ? m_increment : -m_increment);
            const QSignalBlocker block(m_spinner);
            m_spinner->setValue(0);
        });
        PlaceSpinner();
        m_spinner->show();
    } else {
        delete m_spinner;
        m_spinner = nullptr;
    }
    // The text's right margin includes the spinner's width, so it is set anew whenever the spinner
    // comes or goes.
    ApplyMargins();
}

int TXLNumEdit::ExtraWidth() const
{
    return m_spinner ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
}

void TXLNumEdit::PlaceSpinner()
{
    if (!m_spinner)
        return;
    const int w = ExtraWidth();
    // At most twice as high as wide: a bar 16 wide in an edit 60 high is 32 high.
    m_spinner->setGeometry(width() - w, 0, w, std::min(height(), 2 * w));
}

void TXLNumEdit::resizeEvent(QResizeEvent *e)
{
    TXLMaskEdit::resizeEvent(e);
    PlaceSpinner();
}

void TXLNumEdit::Step(double delta)
{
    try {
        SetValue(Value() + delta);
    } catch (const Exception &) {
        // A text that is no number or out of range stays for the user to mend.
    }
}

bool TXLNumEdit::AcceptsKey(QChar c) const
{
    if (c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('\b'))
        return true;
    // A minus sign is refused when the active range starts at zero or above.
    if (c == QLatin1Char('-'))
        return !(RangeActive() && m_min >= 0);
    const QChar sep = FormatSettings().DecimalSeparator;
    if (!m_whole && !text().contains(sep))
        return c == sep || c == QLatin1Char('E') || c == QLatin1Char('e');
    return false;
}

void TXLNumEdit::keyPressEvent(QKeyEvent *e)
{
    if ((e->modifiers() & Qt::ShiftModifier) && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
        Step(e->key() == Qt::Key_Up ? m_increment : -m_increment);
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        !AcceptsKey(t[0])) {
        // Accepted although nothing is inserted, so the refused character does not travel on to
        // the parent widget.
        e->accept();
        return;
    }
    TXLMaskEdit::keyPressEvent(e);
}

void TXLNumEdit::EditLoad(TXLCell &cell)
{
    SetValue(-1);
    SetFormat(cell.Format());
    // SetFormat takes a format without a decimal point for whole numbers, and an empty format has
    // none. The cell's class decides here instead, or a double without a format would be rounded.
    if (m_format.isEmpty())
        m_whole = dynamic_cast<const TXLCInteger *>(&cell) != nullptr;
    // A cell whose content is no number is loaded as 0 instead of failing to open.
    double v = 0;
    try {
        v = cell.AsFloat();
    } catch (const Exception &) {
        v = 0;
    }
    SetValue(v);
    PostDeselect();
}

// Value() runs before the cell is touched, so when it throws the cell still has its old value.
void TXLNumEdit::EditStore(TXLCell &cell) { cell.SetValue(Value()); }

// --- TXLMemo -------------------------------------------------------------------------------------

TXLMemo::TXLMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // The document's own margin would add to the margins that ApplyMargins sets.
    document()->setDocumentMargin(0);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { AdjustHeight(); });
}

void TXLMemo::SetIndent(int value)
{
    m_indent = value;
    ApplyMargins();
}

void TXLMemo::SetTextAlignment(THorzAlign value)
{
    m_alignment = value;
    ApplyMargins();
}

void TXLMemo::ApplyMargins()
{
    setViewportMargins(EditorTextMargins(m_alignment, m_indent, 0));
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(ToQtAlignment(m_alignment));
    document()->setDefaultTextOption(option);
}

void TXLMemo::AdjustHeight()
{
    // The added full stop also makes a line break at the end count, so the empty last line gets
    // its height.
    const int h =
        EditorAutoHeight(font(), toPlainText() + QLatin1Char('.'), width(), m_alignment, m_indent, ParentHeight(this));
    if (h != height())
        resize(width(), h);
}

void TXLMemo::EditLoad(TXLCell &cell)
{
    if (const auto *strings = dynamic_cast<const TXLCStrings *>(&cell))
        setPlainText(strings->Lines().join(QLatin1Char('\n')));
    else
        setPlainText(ValueLines(cell.AsString()).join(QLatin1Char('\n')));
    AdjustHeight();
    // Queued, so that it runs after the host has shown and focused the memo.
    QTimer::singleShot(0, this, [this] {
        QTextCursor c = textCursor();
        c.clearSelection();
        setTextCursor(c);
    });
}

void TXLMemo::EditStore(TXLCell &cell)
{
    // Breaks are written as carriage return and line feed, the pair that ValueLines folds on
    // loading; a text that held bare line feeds therefore comes back with pairs.
    cell.SetAsString(toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("\r\n")));
}

void TXLMemo::EditStyle(const TXLLayout &layout)
{
    m_indent = layout.Indent;
    m_alignment = layout.HorzAlign;
    ApplyMargins();
}

bool TXLMemo::event(QEvent *e)
{
    if (TakeDeleteShortcut(e))
        return true;
    return QPlainTextEdit::event(e);
}

void TXLMemo::changeEvent(QEvent *e)
{
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        ApplyMargins();
        AdjustHeight();
    }
}

void TXLMemo::resizeEvent(QResizeEvent *e)
{
    QPlainTextEdit::resizeEvent(e);
    AdjustHeight();
}

// --- TXLPickEdit ---------------------------------------------------------------------------------

TPickList::TPickList(QWidget *parent) : QComboBox(parent) {}

void TPickList::showPopup()
{
    // Sent before the list opens, so a receiver can still fill or change the items.
    emit DropDown();
    QComboBox::showPopup();
}

TXLPickEdit::TXLPickEdit(QWidget *parent) : TXLPickEdit(true, parent) {}

TXLPickEdit::TXLPickEdit(bool editable, QWidget *parent) : QWidget(parent), m_list(new TPickList(this))
{
    m_list->setEditable(editable);
    m_list->setMaxVisibleItems(12);
    if (editable) {
        // Completion is the edit's own: the first item that begins with the typed text.
        m_list->setCompleter(nullptr);
        m_list->setInsertPolicy(QComboBox::NoInsert);
        m_list->lineEdit()->setFrame(false);
        m_list->lineEdit()->installEventFilter(this);
        connect(m_list->lineEdit(), &QLineEdit::textEdited, this, [this] { emit Change(); });
    }
    connect(m_list, &QComboBox::activated, this, [this] { emit Change(); });
    connect(m_list, &TPickList::DropDown, this, &TXLPickEdit::DropDown);
    setFocusProxy(m_list);
    AdjustHeight();
}

QStringList TXLPickEdit::Items() const
{
    QStringList items;
    for (int i = 0; i < m_list->count(); ++i)
        items << m_list->itemText(i);
    return items;
}

void TXLPickEdit::SetItems(const QStringList &items)
{
    // clear() would empty the edit too, so the typed text is kept aside. No item is current
    // afterwards, even if one equals the text; ItemIndex finds it again by its text.
    const QString text = m_list->currentText();
    m_list->clear();
    QStringList sortedItems = items;
    if (m_sorted)
        sortedItems.sort(Qt::CaseInsensitive);
    m_list->addItems(sortedItems);
    m_list->setCurrentIndex(-1);
    if (m_list->isEditable())
        m_list->setEditText(text);
}

int TXLPickEdit::ItemIndex() const
{
    const int current = m_list->currentIndex();
    if (!m_list->isEditable())
        return current;
    // Typing can leave the current index behind the text, so it counts only while its item still
    // equals the text. It is tried before the search because that returns the first match, which
    // would be wrong for a later duplicate. Without a match the result is -1.
    if (current >= 0 && m_list->itemText(current) == m_list->currentText())
        return current;
    return m_list->findText(m_list->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TXLPickEdit::SetItemIndex(int value) { m_list->setCurrentIndex(value); }

void TXLPickEdit::SetText(const QString &value)
{
    if (m_list->isEditable())
        m_list->setEditText(value);
    else
        m_list->setCurrentIndex(m_list->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

int TXLPickEdit::MaxLength() const { return m_list->lineEdit() ? m_list->lineEdit()->maxLength() : 0; }

void TXLPickEdit::SetMaxLength(int value)
{
    // Zero or less restores 32767, the default limit of a line edit.
    if (m_list->lineEdit())
        m_list->lineEdit()->setMaxLength(value > 0 ? value : 32767);
}

void TXLPickEdit::SetSorted(bool value)
{
    m_sorted = value;
    // Sorts the items already in the list; turning sorting off later does not bring back their
    // former order.
    if (value)
        SetItems(Items());
}

void TXLPickEdit::Complete()
{
    QLineEdit *edit = m_list->lineEdit();
    const QString typed = edit->text();
    if (typed.isEmpty())
        return;
    for (int i = 0; i < m_list->count(); ++i) {
        const QString item = m_list->itemText(i);
        if (!item.startsWith(typed, Qt::CaseInsensitive))
            continue;
        // Typing be with Berlin in the list gives berlin: the typed letters keep their case and
        // rlin is added. The selection has a negative length, so it runs backwards from the end
        // and leaves the caret at 2, where the next key replaces the added part.
        const int caret = edit->cursorPosition();
        const QString completed = typed.left(caret) + item.mid(caret);
        edit->setText(completed);
        edit->setSelection(completed.size(), caret - int(completed.size()));
        emit Change();
        return;
    }
}

bool TXLPickEdit::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_list->lineEdit()) {
        if (TakeDeleteShortcut(e))
            return true;
        if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            const QString t = k->text();
            // The key goes straight to event(), as sendEvent would come back through this filter.
            // Returning true then keeps Qt from delivering it a second time.
            if (t.size() == 1 && t[0].isPrint() && k->key() != Qt::Key_Backspace) {
                // Let the edit take the key first, then complete what it holds.
                m_list->lineEdit()->event(e);
                Complete();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TXLPickEdit::PlaceList()
{
    // The list is 3 pixels larger than this widget on each side, so its frame is clipped away. An
    // editable list also has its arrow pushed out on the right: width 100 and a button 18 wide
    // give a list 124 wide.
    int button = 0;
    if (m_list->isEditable()) {
        QStyleOptionComboBox option;
        option.initFrom(m_list);
        option.editable = true;
        option.rect = QRect(0, 0, width() + 6, height() + 6);
        button = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, m_list).width();
    }
    m_list->setGeometry(-3, -3, width() + 6 + button, height() + 6);
}

void TXLPickEdit::AdjustHeight()
{
    const int h = EditorAutoHeight(font(), QStringLiteral("Aj"), width(), THorzAlign::haLeft, 0, ParentHeight(this));
    if (h != height())
        resize(width(), h);
}

void TXLPickEdit::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    AdjustHeight();
    PlaceList();
}

void TXLPickEdit::EditLoad(TXLCell &cell)
{
    if (const auto *strings = dynamic_cast<const TXLCStrings *>(&cell)) {
        m_list->clear();
        m_list->addItems(strings->Lines());
        // A stored index beyond the last line selects nothing instead of a wrong item.
        m_list->setCurrentIndex(strings->AsInteger() < m_list->count() ? strings->AsInteger() : -1);
        return;
    }
    // Suggestions: the first lines of the column's cells from the first row down to this one.
    QStringList suggestions;
    if (const TXLSection *section = cell.Section()) {
        // Stops at fifty different lines, which bounds the comparison with those already found.
        // Rows without a cell are skipped, and lines that differ only in case count as one, the
        // first spelling being kept.
        for (int row = 0; row <= cell.Row() && suggestions.size() < 50; ++row) {
            try {
                const TXLCell *other = section->FindCell(cell.Col(), row);
                if (!other)
                    continue;
                const QString line = ValueLines(other->DisplayText()).value(0);
                bool known = false;
                for (const QString &s : suggestions)
                    known = known || s.compare(line, Qt::CaseInsensitive) == 0;
                if (!known)
                    suggestions << line;
            } catch (const Exception &) {
                // A cell whose text cannot be built adds nothing.
            }
        }
    }
    suggestions.sort(Qt::CaseInsensitive);
    m_list->clear();
    m_list->addItems(suggestions);
    m_list->setCurrentIndex(-1);
    m_list->setEditText(cell.DisplayText());
}

void TXLPickEdit::EditStore(TXLCell &cell)
{
    // A cell with a list of lines stores the index of the chosen line, which is -1 when the text
    // equals none of them; other cells store the text.
    if (dynamic_cast<const TXLCStrings *>(&cell))
        cell.SetAsInteger(ItemIndex());
    else
        cell.SetValue(Text());
}

void TXLPickEdit::EditStyle(const TXLLayout &layout)
{
    if (QLineEdit *edit = m_list->lineEdit()) {
        edit->setTextMargins(layout.Indent, 0, 0, 0);
        edit->setAlignment(ToQtAlignment(layout.HorzAlign) | Qt::AlignVCenter);
    }
}

// --- TXLComboBox ---------------------------------------------------------------------------------

// The list's items drawn as the style draws view items, each as high as the control.
class TFixedHeightItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int Height = 0;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Until a height is set, items keep the size the style gives them.
        if (Height > 0)
            size.setHeight(Height);
        return size;
    }
};

TXLComboBox::TXLComboBox(QWidget *parent) : TXLPickEdit(false, parent), m_items(new TFixedHeightItems(this))
{
    m_items->Height = height();
    PickList()->setItemDelegate(m_items);
    // The delegate gives all items the same height, so the view need not measure each one.
    if (auto *view = qobject_cast<QListView *>(PickList()->view()))
        view->setUniformItemSizes(true);
}

void TXLComboBox::resizeEvent(QResizeEvent *e)
{
    TXLPickEdit::resizeEvent(e);
    // Read after the base class, whose AdjustHeight may have corrected the height.
    m_items->Height = height();
}

void TXLComboBox::EditLoad(TXLCell &cell)
{
    TPickList *list = PickList();
    list->clear();
    if (const auto *strings = dynamic_cast<const TXLCStrings *>(&cell)) {
        list->addItems(strings->Lines());
        list->setCurrentIndex(strings->AsInteger() < list->count() ? strings->AsInteger() : -1);
    } else {
        // A cell without a list of its own offers the lines of its text, with none chosen.
        list->addItems(ValueLines(cell.AsString()));
        list->setCurrentIndex(-1);
    }
}

// The index is stored whatever the cell's class, and is -1 when nothing is chosen.
void TXLComboBox::EditStore(TXLCell &cell) { cell.SetAsInteger(ItemIndex()); }

// --- Date-time pickers ---------------------------------------------------------------------------

TXLDateTimePicker::TXLDateTimePicker(QWidget *parent) : QWidget(parent), m_picker(new QDateTimeEdit(this))
{
    setFocusPolicy(Qt::NoFocus);
    m_picker->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    m_picker->setCalendarPopup(false);
    m_picker->setFrame(false);
    // The picker takes the focus on behalf of this widget, which only clips and sizes it.
    setFocusProxy(m_picker);
    AdjustHeight();
}

void TXLDateTimePicker::AdjustHeight()
{
    const int h = EditorAutoHeight(font(), QStringLiteral("Aj"), width(), THorzAlign::haLeft, 0, ParentHeight(this));
    if (h != height())
        resize(width(), h);
}

void TXLDateTimePicker::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    AdjustHeight();
    // Larger by 3 pixels on each side, so the picker's edges fall outside this widget and are
    // clipped.
    m_picker->setGeometry(-3, -3, width() + 6, height() + 6);
}

void TXLDateTimePicker::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        AdjustHeight();
}

void TXLDateTimePicker::LoadDateTime(double value)
{
    const QDateTime dt = DateTimeToQDateTime(value);
    // A value that gives no valid date and time is shown as the moment that stands for 0.
    m_picker->setDateTime(dt.isValid() ? dt : DateTimeToQDateTime(0));
}

void TXLDateTimePicker::EditStore(TXLCell &cell)
{
    cell.SetValue(VarFromDate(QDateTimeToDateTime(m_picker->dateTime())));
}

TXLDateEdit::TXLDateEdit(QWidget *parent) : TXLDateTimePicker(parent) {}

void TXLDateEdit::EditLoad(TXLCell &cell)
{
    // Read from the locale at each load, so a changed default locale applies to the next edit. The
    // format is set before the value, so the text is built in it.
    m_picker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    LoadDateTime(cell.AsDateTime());
}

TXLTimeEdit::TXLTimeEdit(QWidget *parent) : TXLDateTimePicker(parent) {}

void TXLTimeEdit::EditLoad(TXLCell &cell)
{
    m_picker->setDisplayFormat(QLocale().timeFormat(QLocale::ShortFormat));
    LoadDateTime(cell.AsDateTime());
}

} // namespace kv
