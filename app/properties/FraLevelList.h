#pragma once
// The level list of the main window's "Listview" page: one list of levels (the children of one
// level, or the top-level list) as the rows of a grid with one column per shown column of the
// level-property manager. Cells are edited in place, by typing or through a drop-down for columns
// with choices; a new level is typed into the new-level row; the columns are reordered, resized
// and chosen with the layout dialog, and up to five layouts are kept as view references. Rows
// follow the domain observers.
//
// The grid is positional like a string grid: after the data rows come the new-level row (the
// row before the last, where a level is typed) and the last row, which is never edited. An object
// inserted elsewhere takes the last row and a new last row is added.
//
// A typed cell stays pending until the user moves to another cell, the frame is hidden or
// CommitPendingEdit runs; a pending cell whose level goes or whose list is replaced is dropped.
//
// OWNERSHIP: the frame owns its manager, model, drop-down and observers. The list and its levels
// belong to the domain.

#include "app/properties/columns/PropManagers.h"
#include "domain/vocabulary/StateEnums.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

namespace kv::props {
class TLevelPropManager;
}

namespace kv::shell {
class TObserver;
}

namespace kv {

class TBaseList;
class TLevel;
class TProblemDomain;

// The grid's rows: each row's cell texts and its level (none for the new-level and the last row).
class TLevelListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct TRow {
        TBaseObject *Level = nullptr;
        QStringList Cells;
    };

    explicit TLevelListModel(QObject *Owner = nullptr) : QAbstractTableModel(Owner) {}

    int rowCount(const QModelIndex &Parent = {}) const override;
    int columnCount(const QModelIndex &Parent = {}) const override;
    QVariant data(const QModelIndex &Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex &Index) const override;
    bool setData(const QModelIndex &Index, const QVariant &Value, int Role) override;

    // Replaces columns and rows; rows are re-read from their levels.
    void Reset(std::vector<props::TColumn *> Columns, std::vector<TRow> Rows);
    // Re-reads every cell of the row from its level.
    void RefreshRow(int Row);
    void SetCellText(int Row, int Column, const QString &Text);
    void SetRowLevel(int Row, TBaseObject *Level);
    void InsertRow(int Row);
    void RemoveRow(int Row);
    // Sorts rows [First, Last) by the levels' order, rows without a level first.
    void SortRows(int First, int Last);

    const TRow &Row(int Index) const { return m_rows[std::size_t(Index)]; }
    props::TColumn *Column(int Index) const { return m_columns[std::size_t(Index)]; }
    const std::vector<props::TColumn *> &Columns() const { return m_columns; }
    // The row of the level; -1 when it has none.
    int RowOf(const TBaseObject *Level) const { return m_rowOf.value(Level, -1); }
    QString CellText(int Row, int Column) const { return m_rows[std::size_t(Row)].Cells.value(Column); }

    // What the frame decides for the cells.
    std::function<bool(int Row)> IsRowLocked;
    std::function<bool(int Row)> IsNewLevelRow;
    std::function<bool()> ShowHints;
    // A typed text reached the cell.
    std::function<void(int Row, int Column)> OnTyped;
    // The row of the marker.
    int MarkedRow = -1;

private:
    QString textOf(int Row, int Column) const;
    void reindex();

    std::vector<props::TColumn *> m_columns;
    std::vector<TRow> m_rows;
    QHash<const TBaseObject *, int> m_rowOf;
};

// Draws the current cell as a black rectangle over the cell's brush.
class TLevelListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override;
};

class TFrameLevelList : public QWidget {
    Q_OBJECT
public:
    explicit TFrameLevelList(QWidget *Owner = nullptr);
    ~TFrameLevelList() override;

    // Shows the list (nullptr: keeps the rows and ignores updates until a list is set again).
    void SetLevelList(TBaseList *List);
    TBaseList *LevelList() const { return m_list; }
    // Makes the object's row the current one; nothing for an object without a row.
    void SelectObject(TBaseObject *Object);
    void BuildColumns();
    void SortRows();
    void ReloadList();
    // Drops the pending choice of the drop-down and puts it back on the current cell.
    void CancelComboEdit();
    // Writes the pending cell (nothing when none is pending).
    void CommitPendingEdit();
    // An insert, update or delete of a level, room or customer.
    void obLevelUpdate(TObject *Object, TUpdateType Kind);
    // The rows as comma text, one line per row from the header to the new-level row, CR LF apart.
    QString CopyAllText() const;
    void acCopyAllExecute();
    // Loads / saves the view reference N.
    void LoadQuickRef(int N);
    void SaveQuickRef(int N);
    // Opens the layout dialog; after OK the grid is rebuilt and the layout saved.
    void btnColsClick();

    // Whether the grid offers a new-level row (there is a level type below the list's owner).
    bool OffersNewLevel() const { return m_offerNew; }
    // The grid row of the new-level row; -1 when none is offered.
    int NewLevelRow() const;
    int LastRow() const;
    int IDColumnIndex() const;
    bool IsRowLocked(int Row) const;
    // The message of the last refused write (shown in a balloon).
    const QString &LastError() const { return m_lastError; }

    QTableView *Grid() const { return StringGrid; }
    TLevelListModel &Model() const { return *m_model; }
    props::TLevelPropManager *PropManager() const { return m_manager.get(); }
    QComboBox *Choices() const { return ChoiceBox; }
    QLabel *PathLine() const { return Panel1; }

    std::function<void(TLevel *)> OnLevelSelected;
    std::function<void(TLevel *, int Kind)> OnRecalcLevel;
    // The active user's write right on level data; by default the access levels' answer.
    std::function<bool()> CanWrite;

    QPushButton *btnCols = nullptr;

protected:
    void hideEvent(QHideEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildControls();
    void currentChanged(const QModelIndex &Current, const QModelIndex &Previous);
    void commitCell(int Row, int Column);
    void commitChoice(int Row, int Column);
    bool writeCell(int Row, int Column, const std::function<void(TBaseObject *)> &Write);
    TBaseObject *createNewLevel(int Row);
    bool rowHasLevelOrID(int Row) const;
    void updateChoiceBox(int Row, int Column);
    void showChoiceBox(int Row, int Column);
    void hideChoiceBox();
    void refuse(const QString &Message);
    void deleteRow(int Row);
    void storeColumnWidths();
    void recalcLevel(TBaseObject *Row, int Kind);
    void timeFormatsChanged();
    void fireLevelSelected(int Row);
    void dropPending();
    bool insertAutomaticID();
    int dataRowEnd() const;

    std::unique_ptr<props::TLevelPropManager> m_manager;
    TLevelListModel *m_model = nullptr;
    TProblemDomain *m_problemDomain = nullptr;
    std::vector<shell::TObserver *> m_observers;
    TBaseList *m_list = nullptr;
    bool m_offerNew = true;
    bool m_building = false;
    bool m_inSelect = false;
    bool m_choiceDirty = false;
    bool m_ownsTimeFormats = false;
    std::function<void()> m_savedTimeFormatsChange;
    // The pending typed cell; its level held so that one freed meanwhile is not written.
    int m_pendingRow = -1;
    int m_pendingColumn = -1;
    TOwned<props::TObjectHold> m_pendingLevel{new props::TObjectHold};
    QString m_lastError;

    QLabel *paHeader = nullptr;
    QLabel *Panel1 = nullptr;
    QTableView *StringGrid = nullptr;
    QComboBox *ChoiceBox = nullptr;
    QMenu *pmSave = nullptr;
    QMenu *pmStd = nullptr;
    int m_choiceRow = -1;
    int m_choiceColumn = -1;
};

} // namespace kv
