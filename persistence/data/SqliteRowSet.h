#pragma once
// The rows of one select on the file store, held as their columns store them, for a reader that
// hands them out later and in another order than they came (a whole customer's tree read a part
// at a time while its levels load). Numbers stay numbers and a text repeated row after row is one
// shared string, so that filling, holding and freeing the rows costs much less than a result
// table of variants. A row moves into the mapper's attributes as a list load moves a statement's
// row: the plain kinds straight from their values, the others through the variant of the field.
//
// Ownership: the set owns its values and refers to nothing it was read for; the attribute list a
// row moves into is the caller's.

#include "persistence/data/RowSet.h"
#include "persistence/data/SqliteTable.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <utility>
#include <vector>

namespace kv {

class TSqliteRowSet final : public TRowSet {
public:
    int RowCount() const override { return m_rows; }
    int ColumnCount() const { return int(m_columns.size()); }
    int FieldIndexByName(const QString &Name) const override;
    // An integer column's 0 for NULL and outside the int range, as a result table's
    // GetFieldAsInteger reads it; other columns as their variant converts.
    int GetFieldAsInteger(int Row, int Column) const override
    {
        // The keys are integer columns, asked for row after row: those are read here.
        if (Row < 0 || Row >= m_rows || Column < 0 || Column >= ColumnCount())
            return 0;
        const TSqliteTable::TColumnMove move = m_moves[std::size_t(Column)];
        if (move != TSqliteTable::TColumnMove::Integer && move != TSqliteTable::TColumnMove::Boolean)
            return convertedInteger(Row, Column);
        const qlonglong value = cell(Row, Column).Int;
        return std::in_range<int>(value) ? int(value) : 0;
    }
    void MoveRow(int Row, TAttributeList &Attributes, TDataInterface &Log) const override;
    // True when there is a column per attribute, each moved by the plain setter of the attribute's
    // own kind (as the columns were chosen for), no integer beyond the int range.
    bool MovesWhole(int Row, const TAttributeList &Attributes) const override;

    // Filling, by the store that runs the select: the columns first (FieldType is what a column
    // of the Field move is read as), then the rows.
    void AddColumn(const QString &Name, TSqliteTable::TColumnMove Move, TFieldType FieldType);
    TSqliteTable::TColumnMove MoveOf(int Column) const { return m_moves[std::size_t(Column)]; }
    // Appends Statement's current row, column i into column i, each into its own kind.
    void AddRow(const TSqliteStatement &Statement);

private:
    struct TColumn {
        QString Name;
        TFieldType FieldType;
        std::size_t LastText = 0; // the column's previous text (index into m_texts); 0 for none
    };
    // One value: the number of an Integer, Boolean or Float move, else the index of its text
    // (0: NULL) or of its variant.
    union TCell {
        TCell() {} // a row's cells are written as its columns are read: nothing to clear first
        qlonglong Int;
        double Real;
        std::size_t Index;
    };
    const TCell &cell(int Row, int Column) const { return m_cells[std::size_t(Row) * m_columns.size() + std::size_t(Column)]; }
    // Every column's move is the one chosen for the kind of its attribute in Attributes.
    bool takesEveryColumn(const TAttributeList &Attributes) const;
    // The value of a column that is not an integer one, as its variant converts it.
    int convertedInteger(int Row, int Column) const;
    // Column's text, not NULL. A text equal to the column's previous one shares it.
    std::size_t textIndex(std::size_t Column, const unsigned char *Text, int Bytes);

    std::vector<TColumn> m_columns;
    std::vector<TSqliteTable::TColumnMove> m_moves; // by column, apart: every cell of a row looks its move up
    std::vector<std::size_t> m_integerColumns;      // the columns of the Integer move
    // Neighbouring columns read alike (an integer and a flag are both read as a number), in column
    // order: a row is read run by run rather than asking each cell's move.
    struct TReadRun {
        TSqliteTable::TColumnMove Move;
        std::size_t From, To;
    };
    std::vector<TReadRun> m_readRuns;
    std::vector<TCell> m_cells; // row after row
    std::vector<QString> m_texts{QString()};
    std::vector<QVariant> m_variants;
    int m_rows = 0;
    // The attribute lists takesEveryColumn answered for, each at the layout it had then.
    struct TTaker {
        const TAttributeList *List;
        std::uint64_t Layout;
        bool Takes;
    };
    mutable std::vector<TTaker> m_takers;
};

} // namespace kv
