#pragma once
// The spreadsheet grid the cost-sheet editor shows a sheet on: one title row of column letters and
// one title column of row numbers, texts that spill into empty neighbours, whole-row and
// whole-column selection from the titles, a two-pixel frame around the selection, and an in-place
// editor that moves through the cells like a spreadsheet's. The grid keeps display strings and one
// object reference per cell and knows nothing of formulas: the editor puts what a cell shows, or
// while it is edited its formula, into the grid and listens to the cell events.
//
// Painted by hand over a scroll area: a table view's delegate paints inside its own cell and
// cannot spill a text over the empty cells beside it.

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QRect>
#include <QString>

class QPainter;

#include <functional>
#include <vector>

namespace kv {

class TObject;

namespace sheets {

class TCalcGrid;

// The in-place editor of the grid.
class TInplaceEditEx : public QLineEdit {
    Q_OBJECT
public:
    explicit TInplaceEditEx(TCalcGrid *Grid);
    TCalcGrid *GetGrid() const { return m_grid; }

protected:
    void keyPressEvent(QKeyEvent *Event) override;

private:
    TCalcGrid *m_grid;
};

class TCalcGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum TCellAlignment { caLeft = 0, caRight = 1, caCenter = 2 };
    static constexpr int DefaultRowHeight = 16;
    static constexpr int TitleColWidth = 20;
    static constexpr int DefaultColWidth = 64;

    explicit TCalcGrid(QWidget *Parent = nullptr);
    ~TCalcGrid() override;

    // --- Size and contents ----------------------------------------------------------------------
    // Counts include the title column / row; setting one rewrites the titles.
    int ColCount() const { return m_colCount; }
    void SetColCount(int Count);
    int RowCount() const { return m_rowCount; }
    void SetRowCount(int Count);
    int ColWidth(int Col) const;
    void SetColWidth(int Col, int Width);
    int RowHeight(int Row) const;
    void SetRowHeight(int Row, int Height);
    // The display text; empty outside the grid.
    QString Cells(int Col, int Row) const;
    void SetCells(int Col, int Row, const QString &Text);
    // The object of a cell (not owned); nullptr when none.
    TObject *Objects(int Col, int Row) const;
    void SetObjects(int Col, int Row, TObject *Object);
    // Every data column the default width, every data cell empty, every data row the default
    // height, every cell object (titles included) dropped.
    void ClearGrid();

    // --- Current cell and selection -------------------------------------------------------------
    int Col() const { return m_col; }
    int Row() const { return m_row; }
    // Moves the current cell (data cells only) and selects it alone.
    void SetCurrent(int Col, int Row);
    // Left, top, right, bottom in cell numbers.
    QRect Selection() const { return m_selection; }
    void SetSelection(const QRect &Selection);
    bool WholeRows() const { return m_wholeRows; }
    bool WholeCols() const { return m_wholeCols; }

    // --- Editor ---------------------------------------------------------------------------------
    bool Editing() const;
    // Opens or closes the in-place editor (closing writes its text into the cell), then Click.
    void SetEditing(bool On);
    TInplaceEditEx *Editor() const { return m_editor; }
    // While the editor is open: the clipboard's text at its caret (after the cell events), its
    // selected text cleared, its selected text copied to the clipboard.
    void PasteIntoEditor();
    void ClearEditorSelection();
    void CopyEditorSelection();

    // --- Look and events ------------------------------------------------------------------------
    bool GetFlat() const { return m_flat; }
    void SetFlat(bool Value);
    // Painting stops until EndUpdate, which also ends whole-row and whole-column mode.
    void BeginUpdate();
    void EndUpdate();
    // The cell's rectangle on the viewport; empty when it is not shown.
    QRect CellRect(int Col, int Row) const;
    bool IsCellVisible(int Col, int Row) const { return !CellRect(Col, Row).isEmpty(); }
    // Exit for the cell entered last, then enter for the current cell.
    void ChangeCell();

    // The shown texts of rows 1 … RowCount − 1 as comma text without the title column; false (with
    // the reason in Error) when the file cannot be written, which then keeps what it held.
    bool SaveToCsv(const QString &FileName, QString *Error = nullptr) const;

    // Asked for every data cell before it is drawn: the font and the alignment (caLeft default).
    std::function<void(QFont &Font, int Col, int Row, int &Alignment)> OnDrawFont;
    // Asked for every data cell before it is drawn: the text colour (the palette's text at first).
    std::function<void(int Col, int Row, QColor &Color)> OnDrawTextColor;
    // Asked for every cell: the background (the grid's colour at first).
    std::function<void(TCalcGrid *Sender, int Col, int Row, QColor &Color)> OnDrawBack;
    // Entering and leaving cells, with whether the editor was open at entry.
    std::function<void(TCalcGrid *Sender, int Col, int Row, bool Editor)> OnEnterCell;
    std::function<void(TCalcGrid *Sender, int Col, int Row, bool Editor)> OnExitCell;
    // After a cell is drawn; CurrentPainter paints over it.
    std::function<void(TCalcGrid *Sender, int Col, int Row, const QRect &Rect)> OnDrawCell;
    // The painter of the paint under way; nullptr outside a paint.
    QPainter *CurrentPainter() const { return m_painter; }
    // After a click, a title selection and the editor's opening or closing.
    std::function<void(TCalcGrid *Sender)> OnClick;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void scrollContentsBy(int Dx, int Dy) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    bool viewportEvent(QEvent *Event) override;

private:
    friend class TInplaceEditEx;
    // A text that spills over its neighbours in the current paint.
    struct TOverflow {
        int Col, Row, FirstCol, LastCol;
        QRect Rect;
    };

    int leftCol() const;
    int topRow() const;
    // The cell under a viewport point; false outside the cells.
    bool cellAt(const QPoint &At, int &Col, int &Row) const;
    // The data column / row whose right / bottom edge in the titles lies at the point; 0 for none.
    int sizingColAt(const QPoint &At) const;
    int sizingRowAt(const QPoint &At) const;
    void writeTitles();
    void updateScrollBars();
    void ensureVisible(int Col, int Row);
    bool inSelection(int Col, int Row) const { return m_selection.contains(Col, Row); }
    QColor cellBackColor(int Col, int Row) const;
    void prepareCellFont(QFont &Font, QColor &TextColor, int Col, int Row) const;
    void paintRow(QPainter &Painter, int Row, int Top, int Height);
    void drawTitle(QPainter &Painter, int Col, int Row, const QRect &Rect);
    void drawSelectionFrame(QPainter &Painter);
    // Moves the current cell by a step and selects it (Extend: the selection grows from the anchor).
    void moveBy(int DCol, int DRow, bool Extend);
    void openEditor(bool SelectAll);
    // Writes the editor's text into its cell and hides it.
    void closeEditor();
    void placeEditor();
    // The keys the editor hands on: true when it was handled as a grid move.
    bool editorKey(QKeyEvent *Event);
    void click();
    void pasteMessage();

    int m_colCount = 0, m_rowCount = 0;
    std::vector<int> m_colWidths, m_rowHeights;
    std::vector<QString> m_cells;
    std::vector<TObject *> m_objects;
    int m_col = 1, m_row = 1;
    QRect m_selection{1, 1, 1, 1};
    QPoint m_anchor{1, 1};
    bool m_dragging = false;
    // The column or row whose size the mouse drags (0: none).
    int m_sizingCol = 0, m_sizingRow = 0;
    bool m_wholeRows = false, m_wholeCols = false;
    // The cell entered last (column 0: none) and whether the editor was open then.
    int m_enteredCol = 0, m_enteredRow = 0;
    bool m_enteredEditor = false;
    int m_keyInProgress = 0;
    bool m_flat = false;
    int m_updateLock = 0;
    bool m_paintAllowed = true;
    std::vector<TOverflow> m_overflows;
    TInplaceEditEx *m_editor;
    QPainter *m_painter = nullptr;
};

} // namespace sheets
} // namespace kv
