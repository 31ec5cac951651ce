/*
 * Runs an editable combo box that completes typed text from its list and settles it on a matching
 * item when the focus leaves. textEdited completes during typing, leaving passes the text to
 * SelectText, and both match without regard to case. The flags m_settingText and m_selectingText
 * mark changes made by the code itself, during which textEdited does nothing. A delegate paints
 * the list so that one default item stands out.
 */
#include "app/components/values/ZVRComboBox.h"

#include "platform/rtl/SysUtils.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace kv::components {

namespace {

// Draws the box's default item in its brush and font style, every item's text 3 pixels in.
class TDefaultItemDelegate : public QStyledItemDelegate {
public:
    explicit TDefaultItemDelegate(TZVRComboBox *Box) : QStyledItemDelegate(Box), m_box(Box) {}

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        QStyleOptionViewItem opt(Option);
        initStyleOption(&opt, Index);
        const QString text = opt.text;
        // With the text emptied, the style draws the rest of the item; the text follows below in
        // the chosen font.
        opt.text.clear();
        QStyle *style = opt.widget ? opt.widget->style() : m_box->style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, Painter, opt.widget);
        const bool highlighted = opt.state & QStyle::State_Selected;
        QFont font = opt.font;
        if (Index.row() == m_box->GetDefaultItem()) {
            // The brush would cover the selection colour, so a highlighted default item is marked
            // by its font style alone.
            if (!highlighted)
                Painter->fillRect(opt.rect, m_box->GetDefaultItemBrush());
            const TFontStyles s = m_box->GetDefaultItemFontStyle();
            font.setBold(s.Contains(TFontStyle::fsBold));
            font.setItalic(s.Contains(TFontStyle::fsItalic));
            font.setUnderline(s.Contains(TFontStyle::fsUnderline));
            font.setStrikeOut(s.Contains(TFontStyle::fsStrikeOut));
        }
        Painter->save();
        Painter->setFont(font);
        Painter->setPen(opt.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        Painter->drawText(opt.rect.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        Painter->restore();
    }

private:
    TZVRComboBox *m_box;
};

} // namespace

TZVRComboBox::TZVRComboBox(QWidget *Parent) : QComboBox(Parent)
{
    // Comes first, because lineEdit() is null and setCompleter has no effect until the box is
    // editable. The built-in completer is removed so that it does not compete with textEdited.
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new TDefaultItemDelegate(this));
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TZVRComboBox::textEdited);
    // An item picked from the list changes the text as typing does.
    connect(this, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TZVRComboBox::SetText(const QString &S)
{
    if (S == currentText())
        return;
    m_settingText = true;
    if (S.isEmpty())
        setCurrentIndex(-1);
    setEditText(S);
    m_settingText = false;
    if (m_doOnChangeOnSetText && OnChange)
        OnChange();
}

void TZVRComboBox::SelectText(const QString &S)
{
    m_selectingText = true;
    const QString wanted = AnsiUpperCase(S);
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (AnsiUpperCase(itemText(i)) == wanted)
            found = i;
    // A match writes the item's own spelling into the edit line; -1 empties it, and SetText below
    // puts the unmatched text back.
    setCurrentIndex(found);
    if (OnChange)
        OnChange();
    if (currentIndex() < 0)
        SetText(S);
    m_selectingText = false;
}

void TZVRComboBox::textEdited(const QString &Text)
{
    if (m_selectingText || m_settingText)
        return;
    const bool focused = hasFocus() || lineEdit()->hasFocus();
    // The memory holds what was last typed. After "be" became "Berlin", deleting the selected rest
    // gives "be" again, which equals the memory and is not completed; otherwise the rest would
    // come straight back.
    if (focused && (m_completionMemory.isEmpty() || AnsiUpperCase(Text) != AnsiUpperCase(m_completionMemory))) {
        m_completionMemory = Text;
        const int typed = int(Text.size());
        const QString upper = AnsiUpperCase(Text);
        for (int i = 0; i < count(); ++i) {
            if (!AnsiUpperCase(itemText(i)).startsWith(upper))
                continue;
            m_settingText = true;
            setCurrentIndex(i);
            lineEdit()->setText(itemText(i));
            // Selects the added part, 4 characters from position 2 for "be" and "Berlin", so the
            // next key replaces it. This must follow setText, which drops a selection.
            lineEdit()->setSelection(typed, int(itemText(i).size()) - typed);
            m_settingText = false;
            break;
        }
    }
    if (OnChange)
        OnChange();
}

void TZVRComboBox::SetDefaultItem(int Index) { m_defaultItem = Index; }

void TZVRComboBox::SetDefaultItemBrush(const QBrush &Value)
{
    m_defaultItemBrush = Value;
    view()->viewport()->update();
}

void TZVRComboBox::SetDefaultItemFontStyle(TFontStyles Value)
{
    m_defaultItemFontStyle = Value;
    view()->viewport()->update();
}

// SelectText calls OnChange on each exit, even when the text stays the same.
void TZVRComboBox::leaving() { SelectText(currentText()); }

void TZVRComboBox::focusOutEvent(QFocusEvent *Event)
{
    leaving();
    QComboBox::focusOutEvent(Event);
}

bool TZVRComboBox::eventFilter(QObject *Watched, QEvent *Event)
{
    // The line edit takes the focus itself; a focus change inside the box is no exit.
    if (Event->type() == QEvent::FocusOut && Watched == lineEdit()) {
        const auto *focus = static_cast<QFocusEvent *>(Event);
        // A popup such as the list takes the focus just for a while, so the typed text is not
        // settled yet.
        if (focus->reason() != Qt::PopupFocusReason)
            leaving();
    }
    return QComboBox::eventFilter(Watched, Event);
}

} // namespace kv::components
