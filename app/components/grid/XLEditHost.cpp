// The in-place editor host of the grid.
#include "app/components/grid/XLEditHost.h"

#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLPaint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace kv {

TXLEdit::TXLEdit(TXLGrid *grid) : QWidget(grid), m_grid(grid)
{
    hide();
    setAutoFillBackground(true);
}

TXLEdit::~TXLEdit()
{
    // The cell can outlive the host and must not keep its editing flag.
    if (m_cell)
        m_cell->SetEditing(false);
}

void TXLEdit::DropEditor()
{
    if (m_focus)
        m_focus->removeEventFilter(this);
    delete m_control.data();
    // A plain pointer, unlike the two QPointers, so it has to be cleared by hand once the control
    // is gone.
    m_editor = nullptr;
    m_focus = nullptr;
}

void TXLEdit::EditCell(TXLView *view, TXLCell *cell)
{
    if (view && view != m_view)
        return;
    const bool was = Editing();
    if (cell) {
        const TXLEditorClass *editorClass = cell->GetEditorClass();
        // The control is reused while consecutive cells share an editor class. On a change of
        // class the old value is stored first, because DropEditor deletes the control that holds
        // it.
        if (!m_editor || &m_editor->EditorClass() != editorClass) {
            SetEditedCell(nullptr, true);
            DropEditor();
            m_editor = CreateCellEditor(editorClass, this);
            if (!m_editor)
                return;
            m_control = m_editor->Control();
            m_focus = m_editor->EditInit();
            m_focus->installEventFilter(this);
        }
        if (m_grid->HasOption(TXLOption::oPermEdit))
            m_navigation = true;
        SetEditedCell(cell, true);
    } else {
        SetEditedCell(nullptr, true);
    }
    // Moving straight from one edited cell to another fires nothing; the event marks the start or
    // end of editing.
    if (was != Editing())
        m_grid->FireEditModeChanged();
}

void TXLEdit::SetEditedCell(TXLCell *cell, bool store)
{
    if (m_cell) {
        TXLCell *previous = m_cell;
        // Cleared before the store, so whatever EditStore sets off finds Editing() false and
        // cannot store the same cell again.
        m_cell = nullptr;
        previous->SetEditing(false);
        if (store && m_editor) {
            try {
                m_editor->EditStore(*previous);
            } catch (const std::exception &) {
                // A refused value leaves the cell as it was.
            }
        }
        if (TXLSheet *sheet = previous->Sheet())
            sheet->InvalidateRect(previous->Section()->Sector(), previous->GetRect());
    }
    if (!cell || !m_editor) {
        // Asked before hide(), which itself takes the focus away; the view gets the focus back
        // just when the editor had it.
        const bool hadFocus = isAncestorOf(QApplication::focusWidget());
        hide();
        if (hadFocus && m_view)
            m_view->setFocus();
        return;
    }
    try {
        // m_cell comes first, since Place and ApplyCellStyle return at once without it. The style
        // precedes EditLoad because the editors compute their height from font and indent while
        // loading.
        m_cell = cell;
        Place();
        ApplyCellStyle();
        m_editor->EditLoad(*cell);
        m_control->show();
        show();
        raise();
        m_focus->setFocus();
        cell->SetEditing(true);
        if (m_view)
            m_view->UpdateSelectionRegion();
    } catch (const std::exception &) {
        // A cell that fails to load drops out of editing altogether: no flag, no visible host, and
        // the focus back on the view.
        m_cell = nullptr;
        cell->SetEditing(false);
        hide();
        if (m_view)
            m_view->setFocus();
    }
}

void TXLEdit::CancelEdit()
{
    const bool was = Editing();
    SetEditedCell(nullptr, false);
    if (was)
        m_grid->FireEditModeChanged();
}

void TXLEdit::ShowEditor(bool show)
{
    if (!m_view || !m_view->Section() || m_grid->Sheet() == nullptr || m_grid->Sheet()->Loading())
        return;
    const TXLPoint current = m_view->CurrentCell();
    if (show && m_view->CanEditCell(current))
        EditCell(m_view, m_view->Section()->GetCell(current.X, current.Y, true));
    else
        EditCell(m_view, nullptr);
}

void TXLEdit::StartTyping(QKeyEvent *event)
{
    if (!Editing() || !m_focus)
        return;
    m_navigation = true;
    QWidget *target = m_focus;
    if (auto *combo = qobject_cast<QComboBox *>(target); combo && combo->lineEdit())
        target = combo->lineEdit();
    // Called by name, as line edits, text edits and spin boxes have this slot but no common base
    // that declares it. With the old text selected, the key sent next replaces it.
    QMetaObject::invokeMethod(target, "selectAll");
    QKeyEvent typed(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
    QApplication::sendEvent(target, &typed);
    show();
}

void TXLEdit::MoveToView(TXLView *view)
{
    // Ends editing and stores the value while m_view is still the old view; a null view passes the
    // check in EditCell.
    EditCell(nullptr, nullptr);
    for (TXLSector s : {TXLSector::sClient, TXLSector::sCols, TXLSector::sRows, TXLSector::sTitle})
        if (TXLView *v = m_grid->View(s))
            v->ClearSelection();
    m_view = view;
    setParent(view);
    hide();
    m_grid->setFocusProxy(view);
}

void TXLEdit::Place()
{
    if (!m_cell || !m_view)
        return;
    QRect r;
    if (!m_view->CellRectToPixels(m_cell->GetRect(), 2, r))
        return;
    r.adjust(-2, -2, 2, 2);
    setGeometry(r);
    if (!m_control)
        return;
    const int h = std::min(r.height(), std::max(1, m_control->sizeHint().height()));
    const bool fill = qobject_cast<TXLMemo *>(m_control.data()) != nullptr;
    const int ch = fill ? r.height() : h;
    // In a cell 40 high, a control 16 high gets top 24 at the bottom, 12 in the centre and 0 at
    // the top. A memo fills the cell, so its top is 0 in each case.
    const int top = m_placement == 1 ? r.height() - ch : m_placement == 2 ? (r.height() - ch) / 2 : 0;
    m_control->setGeometry(0, top, r.width(), ch);
}

void TXLEdit::ApplyCellStyle()
{
    if (!m_cell || !m_editor)
        return;
    // A cell without a colour of its own takes the one of the section's base style.
    TColor color = m_cell->Color();
    if (color == clNone)
        color = m_cell->Section()->BaseStyle()->Color();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(color, pal));
    pal.setColor(QPalette::Base, ToQColor(color, pal));
    setPalette(pal);
    TXLFont font = m_cell->Font();
    font.Height = m_grid->ToScreen(font.Height);
    setFont(font.ToQFont());
    m_control->setFont(font.ToQFont());
    const TXLLayout layout = m_cell->GetLayout();
    m_editor->EditStyle(layout);
    m_placement = layout.VertAlign == TVertAlign::vaTop ? 0 : layout.VertAlign == TVertAlign::vaBottom ? 1 : 2;
    // Placed again, because the font and m_placement set above change the control's height and
    // top.
    Place();
}

bool TXLEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_focus || !m_view)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Delete edits the text; a window's Delete action must not take it.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            event->accept();
            return false;
        }
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const int k = key->key();
    const bool alt = key->modifiers() & Qt::AltModifier;
    switch (k) {
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
        // In navigation mode these keys leave the cell; otherwise they move the caret. With Alt
        // they stay with the editor, as a combo box uses Alt+Down to open its list.
        if (m_navigation && !alt) {
            m_view->HandleKey(key);
            return true;
        }
        return false;
    case Qt::Key_F2:
        if (key->modifiers() == Qt::NoModifier) {
            // F2 switches between moving in the text and moving between cells, without ending the
            // edit.
            m_navigation = !m_navigation;
            m_grid->FireEditModeChanged();
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The control itself never gets Return, Enter or Escape from here; the view decides what
        // they do, whatever the modifiers.
        m_view->HandleKeyPress(QLatin1Char('\r'), key->modifiers());
        return true;
    case Qt::Key_Escape:
        m_view->HandleKeyPress(QChar(27), key->modifiers());
        return true;
    default:
        return false;
    }
}

} // namespace kv
