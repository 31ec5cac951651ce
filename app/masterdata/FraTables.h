#pragma once
// The "Time Table" and "Frequency Table" pages of the object-set browser: two spreadsheet grids
// scrolling together, a fixed left one with a row per object (ID, name, unit) and per further
// object method ("  - " and the method's name), and an editable right one with the five times and
// the cost, or the frequency under each frequency profile of the set coloured by its period. The
// rows follow the sort the objects page last reported.

#include "app/components/grid/XLGrids.h"
#include "app/shell/bases/FrameStdList.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QFontMetrics;
class QMenu;

namespace kv {

class TCustomObject;
class TFreqProfile;
class TObjectBaseSet;
class TObjectFreq;
class TObjectMethod;
class TXLGrid;

// The order of a table's objects by a sort code 0-7: ID, name, unit text, base-method work type;
// codes 0-3 descending, 4-7 ascending.
class TDefaultSort {
public:
    explicit TDefaultSort(int Code) : m_code(Code) {}
    // True when A comes before B.
    bool operator()(TCustomObject *A, TCustomObject *B) const;

private:
    int m_code;
};

// One frequency cell of the clipboard text: where it goes relative to the current cell.
struct TFreqClipCell {
    int Column = 0, Row = 0;
    QString Text;
    int Period = 0; // 0 all periods, 1-3 period 1-3
};
struct TFreqClip {
    int Column = 0, Row = 0;
    std::vector<TFreqClipCell> Cells;
};
// Reads a "ZVROBJECT" text back: nothing for anything malformed (wrong header, a column or row
// that is no non-negative number, a period digit outside 0-3). Cells beyond the grid's Columns
// and Rows from the header's position are left out.
std::optional<TFreqClip> ParseFreqClipboard(const QString &Text, int Columns, int Rows);

class TFrameTable : public TFrameStdList {
    Q_OBJECT
public:
    static constexpr TColor RowColorOdd = 0xB3ECE8; // RGB(232, 236, 179)

    explicit TFrameTable(const QString &Name, QWidget *Parent = nullptr);
    ~TFrameTable() override;

    void SetSortCode(int Code) { m_sortCode = Code >= 0 && Code <= 7 ? Code : 4; }
    int GetSortCode() const { return m_sortCode; }
    void FillList() override;
    void EditItem() override {}
    // Ends the right grid's in-place editing, which stores the current cell.
    void NewItem() override;

    // The object method of a right-grid row; nullptr outside the rows.
    TObjectMethod *RowMethod(int Row) const;
    int RowCount() const { return int(m_rows.size()); }
    // Stores the right grid's cell after its text was edited.
    virtual void StoreCell(int Column, int Row) = 0;
    // The selected cells of the right grid (client coordinates, right and bottom exclusive).
    TXLRect SelectedCells() const;
    void SetSelectedCells(const TXLRect &Cells);

    TXLSheet *LeftSheet() const { return m_left.get(); }
    // The right grid's pop-up menu; its entries are enabled when it opens.
    QMenu *pmTable;
    TXLSheet *RightSheet() const { return m_right.get(); }
    TXLGrid *grObjMeth, *grEditTable;

protected:
    void resizeEvent(QResizeEvent *Event) override;
    virtual void buildColumns() = 0;
    // Writes the right grid's cells of one row.
    virtual void fillRow(int Row, TObjectMethod *Method) = 0;
    virtual void updateMenu() {}
    // The selection lies in one column: its index, else -1.
    int singleColumn() const;
    // Yes on a question with the caption.
    static bool confirm(const QString &Caption, const QString &Text);
    TObjectBaseSet *shownSet() const;
    QString text(int Column, int Row) const;
    // Writes a right-grid cell in the row's colour; the cell, or nullptr outside the grid.
    TXLCell *setText(int Column, int Row, const QString &Text, TColor FontColor = clBlack, bool Bold = false,
                     THorzAlign Align = THorzAlign::haRight);
    TColor rowColor(int Row) const { return m_rowColors.at(std::size_t(Row)); }
    bool m_storing = false;

private:
    // Names are cut to the name column's width in NameMetrics, the left grid's font.
    void addRow(TObjectMethod *Method, const QString &ID, const QString &Name, const QString &Unit, TColor Color,
                const QFontMetrics &NameMetrics);
    void layoutGrids();

    int m_sortCode = 4;
    std::unique_ptr<TXLSheet> m_left, m_right;
    std::vector<TObjectMethod *> m_rows;
    std::vector<TColor> m_rowColors;
};

class TFrameTableTime : public TFrameTable {
    Q_OBJECT
public:
    explicit TFrameTableTime(QWidget *Parent = nullptr);
    // "Copy selected to time column 1" … 5, to all other time columns, "Clear all selected".
    std::array<QAction *, 5> acCopyToColumn{};
    QAction *acCopyToAll, *acClearSelected;
    // Only the edited cell is stored, at full precision; the others keep their values.
    void StoreCell(int Column, int Row) override;
    // Copies the time column Source (0-4) of the selected rows into column Target (0-4).
    void CopyTimeColumn(int Source, int Target, const TXLRect &Cells);
    // Every selected time and cost becomes 0.
    void ClearCells(const TXLRect &Cells);

    static QString TimeText(double Value);
    static QString CostText(double Value);

protected:
    void buildColumns() override;
    void fillRow(int Row, TObjectMethod *Method) override;
    void updateMenu() override;
};

class TFrameTableFreq : public TFrameTable {
    Q_OBJECT
public:
    explicit TFrameTableFreq(QWidget *Parent = nullptr);
    // The four period entries, the copy menu (rebuilt with every fill) and its items, the copy to
    // all other columns, "Clear all selected", and the clipboard's Copy, Cut, Delete and Undo.
    std::array<QAction *, 4> acPeriod{};
    QMenu *pmCopy;
    std::vector<QAction *> acCopyToColumn;
    QAction *acCopyToAll, *acClearSelected, *acCopy, *acCut, *acDelete, *acUndo;
    // Stores the cell's text as its frequency: empty deletes it, unreadable restores the old one.
    void StoreCell(int Column, int Row) override;
    // Period digit 0-3 to every cell of Cells: the colour and the frequency's period type.
    void AssignPeriod(int Period, const TXLRect &Cells);
    // The clipboard text of Cells with the current cell at (Column, Row).
    QString CopyText(int Column, int Row, const TXLRect &Cells) const;
    // CopyText, then the cells emptied and their frequencies deleted.
    QString CutCells(int Column, int Row, const TXLRect &Cells);
    // Puts a copied text back from its own current cell on; false when it is not readable.
    bool PasteText(const QString &Text);
    // Copies the frequency column Source into Target over the selected rows.
    void CopyFreqColumn(int Source, int Target, const TXLRect &Cells);
    void ClearCells(const TXLRect &Cells);

    // The period digit 0-3 of a period type and back; the colour of a digit.
    static int PeriodDigit(TPeriodType Type);
    static TPeriodType PeriodOfDigit(int Digit);
    static TColor PeriodColor(int Digit);
    int CellPeriod(int Column, int Row) const;
    TObjectFreq *CellFreq(int Column, int Row, bool Create);

protected:
    void buildColumns() override;
    void fillRow(int Row, TObjectMethod *Method) override;
    void updateMenu() override;

private:
    void rebuildCopyMenu();
    TFreqProfile *columnProfile(int Column) const;
    void showFreq(int Column, int Row, TObjectFreq *Freq);
    std::vector<TFreqProfile *> m_profiles;
    QString m_undoText;
};

} // namespace kv
