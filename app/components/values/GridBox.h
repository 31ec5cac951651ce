#pragma once
// The combo box with a multi-column drop-down list: an edit with a drop-down button whose popup is
// a string grid. An item is one row of the grid (row mode: its text is the row's comma text, its
// object that of the row's first cell) or one cell (cell mode). The box shows the selected item,
// offers typing or pure picking, sizes the drop-down to its content, lets the owner draw items and
// veto clicks, and can copy a derived text into an associated edit.

#include "platform/typinfo/TypInfo.h"

#include <QAbstractTableModel>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QTableView>

#include <functional>
#include <vector>

class QToolButton;

namespace kv::components {

enum class TGBStyle { gsDropDown, gsDropDownList, gsOwnerDraw };
enum class TGBSelectType { stCell, stRow };
enum class TGBGridLines { glNone, glHorizontal, glVertical, glBoth };

class TCustomGridBox;

// The cells of the drop-down grid with an object per cell (not owned).
class TGridBoxCells : public QAbstractTableModel {
public:
    explicit TGridBoxCells(QObject *Parent = nullptr);
    int rowCount(const QModelIndex &Parent = QModelIndex()) const override { return Parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &Parent = QModelIndex()) const override { return Parent.isValid() ? 0 : m_cols; }
    QVariant data(const QModelIndex &Index, int Role) const override;

    int Rows() const { return m_rows; }
    int Cols() const { return m_cols; }
    void SetRows(int Rows);
    void SetCols(int Cols);
    const QString &Cell(int Col, int Row) const { return m_cells[size_t(Row * m_cols + Col)]; }
    void SetCell(int Col, int Row, const QString &Text);
    TObject *Object(int Col, int Row) const { return m_objects[size_t(Row * m_cols + Col)]; }
    void SetObject(int Col, int Row, TObject *Object) { m_objects[size_t(Row * m_cols + Col)] = Object; }

private:
    void reshape(int Rows, int Cols);
    int m_rows = 1;
    int m_cols = 2;
    std::vector<QString> m_cells;
    std::vector<TObject *> m_objects;
};

// The string grid of the drop-down (the box's own, not the system's grid of the domain).
class TGridBoxGrid : public QTableView {
public:
    explicit TGridBoxGrid(TCustomGridBox *Box, QWidget *Parent);

protected:
    bool viewportEvent(QEvent *Event) override;

private:
    TCustomGridBox *m_box;
    bool m_pendingClick = false;
    friend class TCustomGridBox;
    friend class TDropDownGrid;
};

// The popup window that holds the grid.
class TDropDownGrid : public QFrame {
public:
    explicit TDropDownGrid(TCustomGridBox *Box);
    TGridBoxGrid *Grid() const { return m_grid; }

protected:
    void hideEvent(QHideEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    TCustomGridBox *m_box;
    TGridBoxGrid *m_grid;
};

// The Items list of a box: reads and writes the grid by the box's addressing.
class TGridBoxStrings {
public:
    explicit TGridBoxStrings(TCustomGridBox *Box) : m_box(Box) {}
    int Count() const;
    QString Get(int Index) const;
    // Replaces the text and keeps the object.
    void Put(int Index, const QString &S);
    TObject *GetObject(int Index) const;
    void PutObject(int Index, TObject *Object);
    int Add(const QString &S);
    int AddObject(const QString &S, TObject *Object);
    void Insert(int Index, const QString &S);
    void Delete(int Index);
    void Clear();

private:
    TCustomGridBox *m_box;
};

class TCustomGridBox : public QLineEdit {
public:
    using TEditTextEvent = std::function<void(TCustomGridBox *Sender, QString &Text)>;
    using TDrawItemEvent =
        std::function<void(TCustomGridBox *Sender, int Index, int Col, const QRect &Rect, QStyle::State State, QPainter *Painter)>;
    using TClickItemEvent = std::function<void(TCustomGridBox *Sender, int Index, int Col, bool &CanSelect)>;

    explicit TCustomGridBox(QWidget *Parent = nullptr);
    ~TCustomGridBox() override;

    TGridBoxStrings &Items() { return m_items; }
    int GetItemIndex() const { return m_itemIndex; }
    // Only for another index below the count: the text becomes the item's (its first cell in row
    // mode, empty for -1), OnChange fires, the grid's current cell follows.
    void SetItemIndex(int Index);
    // The object of the selected item; nullptr when none is selected.
    TObject *GetSelectedObject() const;
    // nullptr clears the selection; else the first item carrying Object becomes the selected index
    // without changing the text or firing anything.
    void SelectObject(TObject *Object);
    // The first item whose text begins with the box text (quoted as a comma-text field) and a
    // comma, regardless of case; -1 for an empty text.
    void UpdateItemIndexFromText();
    // OnEditText fills a text for the associated edit.
    void EditTextChanged();
    void DrawItem(int Index, int Col, QStyle::State State, const QRect &Rect, QPainter *Painter);
    bool ClickItem(int Index, int Col);
    // Empties the text and the items.
    void Clear();

    TGBStyle GetStyle() const { return m_style; }
    void SetStyle(TGBStyle Value);
    TGBSelectType GetSelectType() const { return m_selectType; }
    // Clears the items.
    void SetSelectType(TGBSelectType Value);
    int GetDropDownRows() const { return m_dropDownRows; }
    void SetDropDownRows(int Value);
    int GetDropDownCols() const;
    void SetDropDownCols(int Value);
    int GetDefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int Value);
    int GetDefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int Value);
    int GetColWidth(int Col) const;
    // Widths are no longer uniform.
    void SetColWidth(int Col, int Width);
    TGBGridLines GetGridLines() const { return m_gridLines; }
    void SetGridLines(TGBGridLines Value);
    int GetGridLineWidth() const { return m_gridLineWidth; }
    void SetGridLineWidth(int Value);
    bool GetAutoColWidth() const { return m_autoColWidth; }
    void SetAutoColWidth(bool Value);
    bool GetFlat() const { return m_flat; }
    void SetFlat(bool Value);
    QLineEdit *GetAssociatedEdit() const { return m_associatedEdit; }
    void SetAssociatedEdit(QLineEdit *Edit) { m_associatedEdit = Edit; }

    // Opens the drop-down, sizing it first when the layout changed.
    void DropDown();
    void CloseUp();
    bool DroppedDown() const;
    TDropDownGrid *DropDownWindow() const { return m_dropDown; }
    // The rows the drop-down shows and whether it has a scroll bar (after the last sizing).
    int VisibleRows() const { return m_visibleRows; }
    bool HasScrollBar() const { return m_scrollBar; }
    TGridBoxCells &Cells() { return *m_cells; }

    TEditTextEvent OnEditText;
    TDrawItemEvent OnDrawItem;
    TClickItemEvent OnClickItem;
    std::function<void()> OnChange;

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    friend class TGridBoxStrings;
    friend class TGridBoxGrid;
    friend class TDropDownGrid;

    bool listStyle() const { return m_style != TGBStyle::gsDropDown; }
    // Column and row of an item by the addressing.
    void cellOf(int Index, int &Col, int &Row) const;
    QString itemText(int Index) const;
    void setItemText(int Index, const QString &S);
    void moveItem(int From, int To);
    void layoutChanged() { m_layoutDirty = true; }
    void textChangedByUser();
    void setOwnText(const QString &Text);
    void computeColWidths();
    void sizeDropDown();
    void accept(int Col, int Row);
    void placeButton();

    TGridBoxStrings m_items;
    TGridBoxCells *m_cells;
    TDropDownGrid *m_dropDown;
    QToolButton *m_button;
    int m_count = 0;
    int m_itemIndex = -1;
    bool m_layoutDirty = true;
    bool m_uniformWidths = true;
    bool m_uniformHeights = true;
    TGBStyle m_style = TGBStyle::gsDropDown;
    TGBSelectType m_selectType = TGBSelectType::stRow;
    int m_dropDownRows = 5;
    int m_defaultRowHeight = 15;
    int m_defaultColWidth = 64;
    TGBGridLines m_gridLines = TGBGridLines::glBoth;
    int m_gridLineWidth = 1;
    bool m_autoColWidth = true;
    bool m_flat = false;
    QPointer<QLineEdit> m_associatedEdit;
    bool m_settingText = false;
    int m_visibleRows = 0;
    bool m_scrollBar = false;
};

class TGridBox : public TCustomGridBox {
public:
    using TCustomGridBox::TCustomGridBox;
};

} // namespace kv::components
