#pragma once
// The cells of a cost sheet: one cell (formula, mask, look, size, the result field it delivers),
// the cell list of a sheet with its sparse matrix that places cells by column and row, and the
// look of a cell as plain data. How a formula is evaluated lives in CellFormulas.cpp.
//
// Ownership: cells are made through their mapper and belong to its identity map (BaseObjects.h);
// the cell list and the matrix only refer to them. A cell owns its look, its dependents list and
// its result-cell list.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/planning/CellFormulas.h"
#include "domain/vocabulary/EnumDecl.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kv {

class TCellList;
class TCustomer;
class TResultField;
class TSheet;

KV_DECLARE_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)

// Row and column numbers a cell may take; stored or imported places outside are refused.
inline constexpr std::int32_t MaxCellIndex = 65535;
inline bool ValidCellIndex(std::int32_t Index) { return Index >= 0 && Index <= MaxCellIndex; }

class TCellGraphics;

// A border line: colour, style and width (0 draws nothing).
class TPenEx : public TObject {
    KV_CLASS(TPenEx)
public:
    std::int32_t GetColor() const { return m_color; }
    void SetColor(std::int32_t Value);
    std::int32_t GetStyle() const { return m_style; }
    void SetStyle(std::int32_t Value);
    std::int32_t GetWidth() const { return m_width; }
    void SetWidth(std::int32_t Value);
    // A line is data once it has a width.
    bool AnyData() const { return m_width != 0; }
    void Assign(const TPenEx &Source);

private:
    friend class TCellGraphics;
    void changed();
    TCellGraphics *m_graphics = nullptr;
    std::int32_t m_color = 0; // clBlack
    std::int32_t m_style = 0; // psSolid
    std::int32_t m_width = 0;
};

// The fill of a cell.
class TCellBrush : public TObject {
    KV_CLASS(TCellBrush)
public:
    std::int32_t GetColor() const { return m_color; }
    void SetColor(std::int32_t Value);
    std::int32_t GetStyle() const { return m_style; }
    void SetStyle(std::int32_t Value);
    void Assign(const TCellBrush &Source);

private:
    friend class TCellGraphics;
    TCellGraphics *m_graphics = nullptr;
    std::int32_t m_color;
    std::int32_t m_style = 0; // bsSolid
};

// The text font of a cell; Style holds the bits bold 1, italic 2, underline 4, strike-out 8.
class TCellFont : public TObject {
    KV_CLASS(TCellFont)
public:
    QString GetName() const { return m_name; }
    void SetName(const QString &Value);
    std::int32_t GetSize() const { return m_size; }
    void SetSize(std::int32_t Value);
    std::int32_t GetColor() const { return m_color; }
    void SetColor(std::int32_t Value);
    std::int32_t GetStyle() const { return m_style; }
    void SetStyle(std::int32_t Value);
    void Assign(const TCellFont &Source);

private:
    friend class TCellGraphics;
    TCellGraphics *m_graphics = nullptr;
    QString m_name = QStringLiteral("MS Sans Serif");
    std::int32_t m_size = 8;
    std::int32_t m_color;
    std::int32_t m_style = 0;
};

// The look of a cell as plain values, published so that the cost-sheet tables can stream it. The
// domain paints nothing; colours are TColor values, the window colours kept symbolic.
class TCellGraphics : public TObject {
    KV_CLASS(TCellGraphics)
public:
    // The symbolic system colours a new look takes (the window's background and text).
    static constexpr std::int32_t clWindow = std::int32_t(0x80000005u);
    static constexpr std::int32_t clWindowText = std::int32_t(0x80000008u);

    TCellGraphics();
    TCellGraphics(const TCellGraphics &) = delete;
    TCellGraphics &operator=(const TCellGraphics &) = delete;

    TPenEx *GetBottomLine() const { return &m_bottom; }
    TPenEx *GetLeftLine() const { return &m_left; }
    TPenEx *GetRightLine() const { return &m_right; }
    TPenEx *GetTopLine() const { return &m_top; }
    TCellBrush *GetBrush() const { return &m_brush; }
    TCellFont *GetFont() const { return &m_font; }
    bool GetTransparent() const { return m_transparent; }
    void SetTransparent(bool Value);
    // The setters of the parts copy the given values into the owned part.
    void SetBottomLine(const TPenEx &Value) { m_bottom.Assign(Value); }
    void SetLeftLine(const TPenEx &Value) { m_left.Assign(Value); }
    void SetRightLine(const TPenEx &Value) { m_right.Assign(Value); }
    void SetTopLine(const TPenEx &Value) { m_top.Assign(Value); }
    void SetBrush(const TCellBrush &Value) { m_brush.Assign(Value); }
    void SetFont(const TCellFont &Value) { m_font.Assign(Value); }

    // True when any border line has a width; font, brush and transparency alone are no data.
    bool AnyData() const;
    // Copies transparency, font, the four lines and the brush of Source.
    void Assign(const TCellGraphics &Source);
    // Sets the width of the four lines to 0.
    void ClearLines();
    // Calls the change event when one is bound.
    void Changed();
    void ChildrenChanged() { Changed(); }
    void SetOnChange(std::function<void()> Event) { m_onChange = std::move(Event); }

private:
    void bind();
    mutable TPenEx m_bottom, m_left, m_right, m_top;
    mutable TCellBrush m_brush;
    mutable TCellFont m_font;
    bool m_transparent = true;
    std::function<void()> m_onChange;
};

// One cell of a sheet.
class TCell : public TBaseObject {
    KV_CLASS(TCell)
public:
    explicit TCell(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // --- Stored values --------------------------------------------------------------------------
    QString GetFormula() const;
    // Ignored while the cell is locked (except while loading); forgets remembered look-ups.
    void SetFormula(const QString &Value);
    std::int32_t GetCol() const;
    // Moves the cell in its list (references to it are rewritten) before storing the column.
    void SetCol(std::int32_t Value);
    std::int32_t GetRow() const;
    void SetRow(std::int32_t Value);
    std::int32_t GetHeight() const;
    void SetHeight(std::int32_t Value);
    std::int32_t GetWidth() const;
    void SetWidth(std::int32_t Value);
    TAlignment GetAlignment() const;
    void SetAlignment(TAlignment Value);
    QString GetMask() const;
    // A number, date or time mask right-aligns a loaded cell; "S" and loading leave the alignment.
    void SetMask(const QString &Value);
    bool GetLocked() const;
    void SetLocked(bool Value);
    // The named value this cell delivers; nullptr when none.
    TResultField *GetResultField() const;
    void SetResultField(TResultField *Value);
    // Gives the cell the result field a row names (a placeholder it owns until it is released).
    void LoadResultField(TRefValue Value);
    // The look, made at first access; changes of it store the cell.
    TCellGraphics *GetCellGraphics() const;
    void SetCellGraphics(TCellGraphics *Value);
    void GraphicsChange() { Update(); }
    void ClearLines();

    // The mark of a cell made to keep the sheet's size (memory only).
    bool GetCountCell() const { return m_countCell; }
    void SetCountCell(bool Value) { m_countCell = Value; }
    // AnyData without the count-cell mark: what the user put into the cell.
    bool HoldsData() const;

    TCellList *GetCellList() const;
    TSheet *GetSheet() const;
    TCustomer *GetCustomer() const;
    // Pixels from the sheet's first data column / row; 0 outside a sheet.
    std::int32_t GetLeft() const;
    std::int32_t GetTop() const;
    // Forgets what earlier evaluations remembered (the formula changed).
    void Change();

    bool AnyData() const override;
    bool ContainClassName(const QString &Text) const override;
    // Copies the values (not through the setters), a stored result field and the look.
    void AssignTo(TBaseObject *Source) override;
    void DoDelete(TDeleteModifyer &Modifyer) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;

    // --- Values and references (CellFormulas.cpp) -----------------------------------------------
    // The value: the formula evaluated.
    double AsFloat();
    // Whether a request computes a cell once when nothing below it was dropped (on by default;
    // off only to compare with the plain evaluation).
    static void SetRequestCache(bool Value);
    // The display text under the mask.
    QString AsString();
    // The value of Text evaluated as a formula of this cell.
    double Calculate(const QString &Text);
    // The formula (blanks trimmed) begins with "=", or a mask is set.
    bool GetCalcCell() const;
    // Text is wholly one number in the locale's notation.
    static bool IsNumber(const QString &Text);
    // The first "SUM(" in any case becomes "(".
    static QString PrepareFormula(const QString &Text);
    static double ApplyOperator(char Operator, double Left, double Right);
    // The display text of the value under a mask; the format part of a mask.
    QString FormatValue(const QString &Mask);
    static QString RemoveHeader(const QString &Mask);
    // Column letters into a column number (A = 1); -1 for anything but letters.
    static std::int32_t StrToCol(const QString &Text);
    QString GetLetterCol() const;
    QString ColRowToStr() const;
    static QString DecLetter(const QString &Text);
    // Cells whose formulas read this one.
    TCellDepentList &GetDependents() { return m_dependents; }
    // Where the result-field references were found; nullptr before the first one.
    TResultCellList *GetResultCells() const { return m_resultCells.get(); }

protected:
    ~TCell() override;
    void BeforeDestruction() override;

private:
    friend class TCellList;
    friend class TCellEvaluator;
    friend class TCellDepentList;
    friend class TMatrixList;
    void linkResultField(TRefValue Value);
    // Stores the place without moving (the list moves the cell).
    void setPlace(std::int32_t Col, std::int32_t Row) { m_col = Col; m_row = Row; }

    TAlignment m_alignment = TAlignment::taLeftJustify;
    mutable std::unique_ptr<TCellGraphics> m_graphics;
    std::int32_t m_col = -1;
    TCellDepentList m_dependents;
    QString m_formula;
    std::int32_t m_height = 16;
    QString m_mask;
    TRef m_resultField;
    std::int32_t m_row = -1;
    std::int32_t m_width = 64;
    bool m_countCell = false;
    bool m_locked = false;
    std::unique_ptr<TResultCellList> m_resultCells;
};

// A cell of a master system sheet.
class TSystemCell : public TCell {
    KV_CLASS(TSystemCell)
public:
    using TCell::TCell;

protected:
    ~TSystemCell() override = default;
};

// The cell matrix: cells by (column, row), stored sparsely; the counts are kept apart, so a
// large empty sheet costs nothing per index. Refers to cells without owning them.
class TMatrixList {
public:
    explicit TMatrixList(TCellList *AList) : m_list(AList) {}
    TMatrixList(const TMatrixList &) = delete;
    TMatrixList &operator=(const TMatrixList &) = delete;

    // nullptr for a negative index or an empty place.
    TCell *GetCell(std::int32_t Col, std::int32_t Row) const;
    // Places Cell (nullptr empties the place), growing the counts; an other cell that held the
    // place is deleted unless a move or a load is under way.
    void SetCell(std::int32_t Col, std::int32_t Row, TCell *Cell);
    std::int32_t GetColCount() const { return m_colCount; }
    // Deletes the cells of dropped columns; the row count stays.
    void SetColCount(std::int32_t Count);
    std::int32_t GetRowCount() const { return m_rowCount; }
    void SetRowCount(std::int32_t Count);
    bool GetBusy() const { return m_busy; }
    bool GetMoving() const { return m_moving; }
    void SetMoving(bool Value) { m_moving = Value; }
    // Empties the place of Cell when it holds it (without deleting).
    void Forget(const TCell *Cell);
    // The placed cells, in no order.
    std::vector<TCell *> Cells() const;
    int PlacedCount() const { return int(m_cells.size()); }

private:
    static std::uint32_t key(std::int32_t Col, std::int32_t Row) { return (std::uint32_t(Col) << 16) | std::uint32_t(Row); }
    void deleteCell(TCell *Cell);
    void dropWhere(const std::function<bool(std::int32_t Col, std::int32_t Row)> &Test);

    TCellList *m_list;
    std::unordered_map<std::uint32_t, TCell *> m_cells;
    std::int32_t m_colCount = 0;
    std::int32_t m_rowCount = 0;
    bool m_busy = false;
    bool m_moving = false;
};

// The cells of one sheet, in the order they were added (never sorted).
class TCellList : public TBaseList {
    KV_CLASS(TCellList)
public:
    explicit TCellList(TBaseObject *AOwner = nullptr);

    TCell *GetItems(int Index) { return static_cast<TCell *>(GetItem(Index)); }
    // A new cell at (Col, Row), of the system kind in a system sheet; nullptr outside the bounds.
    TCell *AddCell(std::int32_t Col, std::int32_t Row);
    TCell *GetCell(std::int32_t Col, std::int32_t Row);
    void SetCell(std::int32_t Col, std::int32_t Row, TCell *Cell);
    // Empties the place, deleting its cell.
    void Delete(std::int32_t Col, std::int32_t Row);
    using TBaseList::Delete;
    // Counts include row and column 0 (the header cells).
    std::int32_t GetColCount();
    // Bounded to 0 … 65 536; moves the count cell to the new bottom-right place.
    void SetColCount(std::int32_t Count);
    std::int32_t GetRowCount();
    void SetRowCount(std::int32_t Count);
    // Deletes the cells of consecutive ascending columns, moves the cells right of them left and
    // drops the count.
    void DeleteCols(const std::vector<std::int32_t> &Cols);
    void DeleteRows(const std::vector<std::int32_t> &Rows);
    // Rewrites the references of Cell's dependents and moves it (a cell at the new place goes).
    void MoveCol(std::int32_t NewCol, TCell *Cell);
    void MoveRow(std::int32_t NewRow, TCell *Cell);
    // The cell at (Col, Row), or a new count cell there (-1 counts as 0).
    TCell *AddCountCell(std::int32_t Col, std::int32_t Row);
    // The first cell delivering Field; nullptr when none.
    TCell *FindCell(const TResultField *Field);
    TMatrixList &Matrix() { return m_matrix; }

    int Add(TBaseObject *Item, bool APrepare) override;
    using TBaseList::Add;
    TBaseObject *GetItemByItem(const TBaseObject *Item) override;
    void Assign(TBaseList *Source) override;
    void DoChange(TListNotification Action, TBaseObject *Item) override;
    void DoInit() override;
    bool ContainClassName(const QString &Text) const override;
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;

protected:
    ~TCellList() override;

private:
    friend class TCell;
    const TClassInfo &cellClass() const;
    std::int32_t m_colCountSet = 0;
    std::int32_t m_rowCountSet = 0;
    TMatrixList m_matrix;
};

class TSystemCellList : public TCellList {
    KV_CLASS(TSystemCellList)
public:
    using TCellList::TCellList;

protected:
    ~TSystemCellList() override = default;
};

static_assert(FreedByFreeOnly<TCell> && FreedByFreeOnly<TCellList>);

} // namespace kv
