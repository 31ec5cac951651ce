#pragma once
// Cells of a loaded table as the bulk loads read them, row after row: in place where the cell
// holds the column's plain type, else as the table reads it; a column the table lacks (-1) reads
// as the default.

#include "domain/core/DataBaseTable.h"

#include <QMetaType>
#include <QString>

#include <cstddef>

namespace kv::cells {

// The cells of one row, found once for all of them a loader reads: the row's place is then not
// looked up again for every cell.
class TRowCells {
public:
    TRowCells(const TDataBaseTable &T, int Row) : m_table(T), m_row(Row), m_cells(T.Row(Row).Values.begin()),
                                                  m_count(T.Row(Row).Values.size()) {}

    // The cell itself when it holds a V under V's own type descriptor; nullptr otherwise.
    template <typename V> const V *Plain(int Col) const
    {
        if (std::size_t(Col) >= m_count)
            return nullptr;
        const QVariant &v = m_cells[std::size_t(Col)].Value;
        // The cell's type descriptor is read in place: QVariant::metaType is a library call, paid
        // for every cell of every line. A cell of the type under another descriptor is read by the
        // table.
        return v.data_ptr().typeInterface() == QMetaType::fromType<V>().iface() ? static_cast<const V *>(v.constData())
                                                                                 : nullptr;
    }
    int Int(int Col, int Default = 0) const
    {
        if (Col < 0)
            return Default;
        const int *cell = Plain<int>(Col);
        return cell ? *cell : m_table.GetFieldAsInteger(m_row, Col);
    }
    bool Bool(int Col, bool Default = false) const
    {
        if (Col < 0)
            return Default;
        const bool *cell = Plain<bool>(Col);
        return cell ? *cell : m_table.GetFieldAsBoolean(m_row, Col);
    }
    double Float(int Col) const
    {
        if (Col < 0)
            return 0;
        const double *cell = Plain<double>(Col);
        return cell ? *cell : m_table.GetFieldAsFloat(m_row, Col);
    }
    QString Text(int Col) const
    {
        if (Col < 0)
            return QString();
        const QString *cell = Plain<QString>(Col);
        return cell ? *cell : m_table.GetFieldAsString(m_row, Col);
    }

private:
    const TDataBaseTable &m_table;
    int m_row;
    const TDatabaseField *m_cells;
    std::size_t m_count;
};

// The same for a single cell.
template <typename V> inline const V *plainCell(const TDataBaseTable &T, int Row, int Col)
{
    return TRowCells(T, Row).Plain<V>(Col);
}

// Asks for the cells of Row ahead of their reads.
inline void prefetchRow(const TDataBaseTable &T, int Row)
{
    const TRowFields &cells = T.Row(Row).Values;
    const auto *p = reinterpret_cast<const char *>(cells.begin()), *e = reinterpret_cast<const char *>(cells.end());
    for (; p < e; p += 64)
        __builtin_prefetch(p);
}

} // namespace kv::cells
