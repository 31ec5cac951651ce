#pragma once
// Table descriptions as data, made from a mapper's attribute list and read by every dialect: the
// mappers' column declarations are the schema; no back end writes table or index SQL from anything else.

#include "persistence/data/FieldTypes.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kv {

class TAttributeList;

struct TColumnDef {
    QString Name;
    TFieldType FieldType = TFieldType::ftString;
    int Size = 0;
    bool IsKey = false;
    bool IsForeignKey = false;
};

struct TIndexDef {
    QString Name;
    QStringList Columns;
};

// One table as the mapper declares it: columns in declaration order, keys in key order.
struct TTableDef {
    QString Name;
    std::vector<TColumnDef> Columns;
    QStringList KeyNames;
    std::vector<TIndexDef> Indexes;

    // The declared column of that name (case-insensitive); nullptr when none.
    const TColumnDef *Column(const QString &name) const;
};

// The declaration of a mapper's table as data (columns, keys, indexes) from its attribute list.
TTableDef TableDefOf(const TAttributeList &attributes);

} // namespace kv
