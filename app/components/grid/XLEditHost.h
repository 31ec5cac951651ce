#pragma once
// The host of the grid's in-place editor: makes the editor control registered for the cell,
// places it over the cell, loads and stores the value and routes the keys that belong to the
// grid back to the view.

#include "app/components/grid/XLEdits.h"

#include <QPointer>
#include <QWidget>

namespace kv {

class TXLGrid;
class TXLView;

class TXLEdit : public QWidget {
    Q_OBJECT
public:
    explicit TXLEdit(TXLGrid *grid);
    ~TXLEdit() override;

    TXLGrid *Grid() const { return m_grid; }
    IXLCellEditor *Editor() const { return m_editor; }
    TXLCell *EditedCell() const { return m_cell; }
    TXLView *View() const { return m_view; }
    bool Editing() const { return m_cell != nullptr; }
    bool NavigationMode() const { return m_navigation; }
    void SetNavigationMode(bool value) { m_navigation = value; }

    // Edits cell (nullptr ends editing, storing the value); ignored for a view other than its own.
    void EditCell(TXLView *view, TXLCell *cell);
    void SetEditedCell(TXLCell *cell, bool store);
    void CancelEdit();
    // Shows the editor on the view's current cell when it can be edited, else ends editing.
    void ShowEditor(bool show);
    // The typed key replaces the editor's text.
    void StartTyping(QKeyEvent *event);
    void MoveToView(TXLView *view);
    void ApplyCellStyle();
    // Places the host over the edited cell.
    void Place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void DropEditor();
    TXLGrid *m_grid;
    TXLView *m_view = nullptr;
    IXLCellEditor *m_editor = nullptr;
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_focus;
    TXLCell *m_cell = nullptr;
    bool m_navigation = false;
    int m_placement = 0; // 0 top, 1 bottom, 2 centre
};

} // namespace kv
