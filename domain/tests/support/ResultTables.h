#pragma once
// Result tables built from literal rows, as the loaders receive them from a query.

#include "domain/core/DataBaseTable.h"

#include <QStringList>
#include <QVariant>

#include <vector>

namespace kv::test {

inline TDataBaseTable MakeTable(const QStringList &Columns, const std::vector<std::vector<QVariant>> &Rows)
{
    TDataBaseTable t;
    for (const QString &c : Columns)
        t.AddField(c, 0);
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        t.AddRow();
        for (std::size_t c = 0; c < Rows[r].size(); ++c)
            t.SetField(int(r), int(c), Rows[r][c]);
    }
    return t;
}

} // namespace kv::test
