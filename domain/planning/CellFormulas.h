#pragma once
// The parts of the formula language of cost-sheet cells: reference texts (column letters, cell
// names), the evaluation stack, the dependents of a cell and the cells its result-field references
// were found in. The evaluation itself is TCell's (CellFormulas.cpp).

#include <QString>

#include <cstdint>
#include <vector>

namespace kv {

class TCell;
class TMasterCustomSheet;
class TResultField;

// Makes reference texts; holds no state.
class TCellFunction {
public:
    // The column letters of Col (bijective base 26: 1 A, 26 Z, 27 AA); "A" for 1 or less.
    static QString ColToStr(std::int32_t Col);
    // Steps column letters one column on at Position (-1: the last letter); Z carries.
    static void IncLetter(QString &Text, int Position = -1);
    // The cell name: column letters and row number.
    static QString CellToStr(std::int32_t Col, std::int32_t Row);
    static QString CellToStr(const TCell &Cell);
};

// One entry of an evaluation stack: a number (operator '0') or one of ( ) * + - /.
struct TCalcItem {
    char Operator = '0';
    double Value = 0;
    void SetOperator(char Value_) { Operator = Value_; }
    void SetValue(double Value_) { Value = Value_; }
    bool IsNumber() const { return Operator == '0'; }
};

// A last-in-first-out stack of items.
class TCalcStack {
public:
    void Push(char Operator, double Value) { m_items.push_back({Operator, Value}); }
    void Push(const TCalcItem &Item) { m_items.push_back(Item); }
    // False on an empty stack.
    bool Pop(TCalcItem &Item);
    bool Peek(TCalcItem &Item) const;
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }

private:
    std::vector<TCalcItem> m_items;
};

// The cells whose formulas have read the owner; filled by evaluations, never stored.
class TCellDepentList {
public:
    explicit TCellDepentList(TCell *AOwner) : m_owner(AOwner) {}
    TCellDepentList(const TCellDepentList &) = delete;
    TCellDepentList &operator=(const TCellDepentList &) = delete;

    // Lists Cell once and links the two cells, so that the list drops it when it goes.
    void Add(TCell *Cell);
    void Remove(TCell *Cell);
    int GetCount() const { return int(m_items.size()); }
    TCell *GetItems(int Index) const { return m_items.at(std::size_t(Index)); }
    bool Contains(const TCell *Cell) const;
    void Clear() { m_items.clear(); }
    // In Cell's formula the first OldName (sought in the upper-cased formula) becomes NewName.
    static void ChangeRef(const QString &OldName, const QString &NewName, TCell *Cell);
    // The owner is about to move to NewCol / NewRow: rewrites the dependents' references, then
    // the owner's own reference across its new place.
    void ChangeCol(std::int32_t NewCol);
    void ChangeRow(std::int32_t NewRow);

private:
    void changePlace(std::int32_t NewCol, std::int32_t NewRow, bool ColMove);
    TCell *m_owner;
    std::vector<TCell *> m_items;
};

// The cells the owner's result-field references were found in.
class TResultCellList {
public:
    explicit TResultCellList(TCell *AOwner) : m_owner(AOwner) {}
    TResultCellList(const TResultCellList &) = delete;
    TResultCellList &operator=(const TResultCellList &) = delete;

    // Keeps Cell, registers the owner as its dependent and links the two.
    void Add(TCell *Cell);
    void Remove(TCell *Cell);
    void Clear() { m_items.clear(); }
    int GetCount() const { return int(m_items.size()); }
    // A kept cell delivering the field whose user ID is Name; nullptr when none.
    TCell *FindInList(const QString &Name) const;
    // The first cell of the owner's master sheet delivering the global field Name (kept).
    TCell *FindInOwner(const QString &Name);
    TMasterCustomSheet *GetMasterSheet() const;
    // The global result field with user ID Name; nullptr when none.
    static TResultField *GetResultField(const QString &Name);
    // The delivering cell of Name (FindInList, else FindInOwner); nullptr when none.
    TCell *Find(const QString &Name);

private:
    TCell *m_owner;
    std::vector<TCell *> m_items;
};

// Bounds of one evaluation request: how deep references may nest and how long a formula text
// may be (longer ones count 0); a range adds at most one term per row or column index.
inline constexpr int MaxReferenceDepth = 64;
inline constexpr int MaxFormulaLength = 32768;

} // namespace kv
