#pragma once
// Cells of a loaded table as the bulk loads read them, row after row: in place where the cell
// holds the column's plain type, else as the table reads it; a column the table lacks (-1) reads
// as the default.

#include "domain/core/DataBaseTable.h"

#include <QMetaType>
#include <QString>

#include <cstddef>

namespace kv::cells {

// The cell itself when it holds a V under V's own type descriptor; nullptr otherwise.
template <typename V> inline const V *plainCell(const TDataBaseTable &T, int Row, int Col)
{
    const auto &values = T.Row(Row).Values;
    if (std::size_t(Col) >= values.size())
        return nullptr;
    const QVariant &v = values[std::size_t(Col)].Value;
    // The cell's type descriptor is read in place: QVariant::metaType is a library call, paid for
    // every cell of every line. A cell of the type under another descriptor is read by the table.
    return v.data_ptr().typeInterface() == QMetaType::fromType<V>().iface() ? static_cast<const V *>(v.constData())
                                                                             : nullptr;
}
inline int intAt(const TDataBaseTable &T, int Row, int Col, int Default = 0)
{
    if (Col < 0)
        return Default;
    const int *cell = plainCell<int>(T, Row, Col);
    return cell ? *cell : T.GetFieldAsInteger(Row, Col);
}
inline bool boolAt(const TDataBaseTable &T, int Row, int Col, bool Default = false)
{
    if (Col < 0)
        return Default;
    const bool *cell = plainCell<bool>(T, Row, Col);
    return cell ? *cell : T.GetFieldAsBoolean(Row, Col);
}
inline double floatAt(const TDataBaseTable &T, int Row, int Col)
{
    if (Col < 0)
        return 0;
    const double *cell = plainCell<double>(T, Row, Col);
    return cell ? *cell : T.GetFieldAsFloat(Row, Col);
}
inline QString textAt(const TDataBaseTable &T, int Row, int Col)
{
    if (Col < 0)
        return QString();
    const QString *cell = plainCell<QString>(T, Row, Col);
    return cell ? *cell : T.GetFieldAsString(Row, Col);
}

} // namespace kv::cells
