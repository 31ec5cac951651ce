#pragma once
// The tables of the object-set bulk load, shared by the loads of many object rows: their columns
// are looked up once, and the method and frequency rows of an object are found where those of the
// object loaded before ended (a bulk load follows the tables' order), else by a search.

#include "domain/timestandards/ObjectFreqRows.h"

#include <QVariant>

#include <array>
#include <memory>

namespace kv {

class TDataBaseTable;

// The columns of an object or group row; -1 for a column the table lacks.
struct TObjectColumns {
    explicit TObjectColumns(const TDataBaseTable &Table);
    // The columns the row binding does not move.
    int IDX, NormalType, ObjectType, Name, ID;
    std::array<int, 12> Slots; // the floor method slots, in slot order
};

// The columns of an object-method row.
struct TObjectMethodColumns {
    explicit TObjectMethodColumns(const TDataBaseTable &Table);
    int IDX, SetID, ObjectID, MethodID, Cost, WorkType, Standard, Comment;
    std::array<int, 5> Time, FurnishIDX;
};

class TObjectRowTables {
public:
    // The tables, and every object table given to ObjectColumns, must stay unchanged while loads
    // use them.
    TObjectRowTables(TDataBaseTable &MethodTable, TDataBaseTable &FreqTable, TDataBaseTable &FurnishTable);
    TObjectRowTables(const TObjectRowTables &) = delete;
    TObjectRowTables &operator=(const TObjectRowTables &) = delete;

    TDataBaseTable &Methods;
    TDataBaseTable &Freqs;
    TDataBaseTable &Furnish;
    const TObjectMethodColumns MethodColumns;
    const TObjectFreqColumns FreqColumns;

    // The columns of ObjectTable (looked up again when another table comes).
    const TObjectColumns &ObjectColumns(const TDataBaseTable &ObjectTable);

    // The first method row of (SetID, ObjectID), -1 when none (TDataBaseTable::FindFirstRow, which
    // also sorts the table by the two keys unless it is sorted so).
    int FirstMethodRow(const QVariant &SetID, const QVariant &ObjectID);
    // Row + 1 while it has the same keys, else -1 (TDataBaseTable::FindNextRow).
    int NextMethodRow(int Row, const QVariant &SetID, const QVariant &ObjectID);

    // The frequency row where the rows of the next object would begin, when the last object's rows
    // were found (and the table thereby sorted); -1 before.
    int FreqCursor() const { return m_freqsSearched ? m_freqCursor : -1; }
    // The row after the rows of an object just found.
    void SetFreqCursor(int Row)
    {
        m_freqsSearched = true;
        m_freqCursor = Row;
    }

private:
    bool sameMethodKeys(int Row, const QVariant &SetID, const QVariant &ObjectID) const;

    const TDataBaseTable *m_objectTable = nullptr;
    int m_objectFields = -1;
    std::unique_ptr<TObjectColumns> m_objectColumns;
    bool m_methodsSearched = false, m_freqsSearched = false;
    int m_methodCursor = 0, m_freqCursor = 0;
};

} // namespace kv
