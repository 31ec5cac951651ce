#pragma once
// The one class that turns table descriptions (TableDef.h) into SQLite statements.

#include "persistence/data/FieldTypes.h"
#include "persistence/data/TableDef.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace kv {

class TSqliteConnection;

// A column as the tables file holds it.
struct TStoredColumn {
    QString Name;
    QString DeclaredType;
    bool PrimaryKey = false;
};

class TSqliteDialect {
public:
    // An identifier in double quotes with inner quotes doubled.
    static QString Quote(const QString &identifier);
    // The declared column type for a field type and size (the old engine's type names, from the
    // field-type table); empty for a type without one.
    static QString ColumnType(TFieldType fieldType, int size);
    // The field type whose column type reads as DeclaredType (any size); ftString when none does.
    static TFieldType FieldTypeOfColumn(const QString &DeclaredType);
    // How values of the field type are stored (the field-type table).
    static TStorage StorageOf(TFieldType fieldType) { return FieldTypeInfo(fieldType).SqliteStorage; }
    // Whether the table's primary key is the one auto-increment column (a rowid alias).
    static bool HasAutoIncKey(const TTableDef &table);
    // "CREATE TABLE ..." with keys first, then the other columns in declaration order.
    static QString CreateTableSQL(const TTableDef &table);
    // "CREATE INDEX ..." of one declared index, stored as "<table>.<index>".
    static QString CreateIndexSQL(const TTableDef &table, const TIndexDef &index);
    // "ALTER TABLE ... ADD COLUMN ..." of one declared column.
    static QString AddColumnSQL(const TTableDef &table, const TColumnDef &column);
    // A value converted to the form its column stores (Booleans as 0/1, texts as text, ...).
    static QVariant ToStorage(const QVariant &value, TFieldType fieldType);

    // The columns the tables file holds for a table, in table order; empty when it has none.
    static std::vector<TStoredColumn> StoredColumns(TSqliteConnection &connection, const QString &table);
    // The declared names of the indexes the tables file holds for a table (automatic indexes excluded).
    static QStringList StoredIndexes(TSqliteConnection &connection, const QString &table);

    // Creates a missing table, adds missing columns (rows kept), rebuilds the table when a declared
    // column's type differs from the stored one (values converted), creates missing indexes.
    // Everything runs in one transaction; raises EDBError on failure and leaves the table unchanged.
    static void Synchronize(TSqliteConnection &connection, const TTableDef &table);
    // Whether the stored column differs from the declaration so that the table must be rebuilt.
    static bool NeedsRebuild(const TStoredColumn &stored, const TColumnDef &declared, const TTableDef &table);

private:
    static void Rebuild(TSqliteConnection &connection, const TTableDef &table,
                        const std::vector<TStoredColumn> &stored);
};

} // namespace kv
