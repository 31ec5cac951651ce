#pragma once
// "Object-/worktype": a small modal dialog over a selection of object type × work type pairs, one
// check-box column per object type (floor, inventory, wall, ceiling, window, outdoor,
// supplementary time) and one row per work type 1 … 11. A press in the title row sets a whole
// column, beside a row a whole work type, in the corner everything: ticked with the left button,
// cleared otherwise.
//
// Use: create, Selection().Assign(the caller's), ShowSelection, exec; after OK StoreSelection and
// copy Selection() back; free. The dialog owns its selection.

#include "app/shell/bases/FormBase.h"

#include <memory>

class QPushButton;

namespace kv {

class TXLGrid;
class TXLSheet;
namespace ObjectWorkTypes {
class TObjectWorkType;
}

class TFrObjectWorkType : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFrObjectWorkType(QWidget *Owner);
    ~TFrObjectWorkType() override;

    ObjectWorkTypes::TObjectWorkType &Selection() const { return *m_selection; }
    // The selection into the grid, and the grid's ticks back into it (valid pairs only).
    void ShowSelection();
    void StoreSelection();
    // Sets Column's object type (-1: every one) in Row's work type (-1: every one), for the pairs
    // allowed; columns and rows counted from 0 after the titles.
    void SetCells(int Column, int Row, bool Value);
    bool Cell(int Column, int Row) const;
    TXLGrid *Grid() const { return XLGridWorkTypes; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void XLGridWorkTypesMouseDown(QObject *View, QMouseEvent *Event);

    std::unique_ptr<ObjectWorkTypes::TObjectWorkType> m_selection;
    std::unique_ptr<TXLSheet> m_sheet;
    TXLGrid *XLGridWorkTypes;
    QPushButton *btnOK;
    QPushButton *btnCancel;
};

} // namespace kv
