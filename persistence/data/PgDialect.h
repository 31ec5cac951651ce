#pragma once
// The one class that turns table descriptions (TableDef.h) into PostgreSQL statements and writes the
// per-mapper server functions. Declared names are written lower-case and double-quoted, which is how
// the server folds unquoted names, so hand-written fragments that leave them unquoted still match
// and reserved words (a column "Window") need no list of their own.

#include "persistence/data/TableDef.h"

#include <QString>
#include <QStringList>

namespace kv {

// What the server functions of one mapper are made from.
struct TFunctionSource {
    TTableDef Table;
    QString ClassName;      // the mapper's domain class, e.g. "TRoom"
    QString VersionPart;    // "_" + version tag, or empty
    QStringList OwnerKeys;  // the owner-key (foreign-key) columns
    QStringList ListOrder;  // the columns the list function sorts by
    bool ListAll = false;   // the list function reads every row, not one owner's
};

class TPgDialect {
public:
    // The kinds of server function a mapper has, in the order they are dropped.
    static const QStringList &FunctionSuffixes();

    // A declared name lower-case in double quotes (inner quotes doubled).
    static QString Name(const QString &declared);
    // A table of the public schema: public."name".
    static QString TableName(const QString &declared) { return QStringLiteral("public.") + Name(declared); }
    // The column type for a field type and size (the field-type table); empty for a type without one.
    static QString ColumnType(TFieldType fieldType, int size);
    // The type a column of the declaration is compared by: ColumnType without the identity clause.
    static QString ComparedType(const TColumnDef &column);
    // The same form from what information_schema.columns reports for a stored column.
    static QString StoredType(const QString &dataType, const QString &characterLength, const QString &numericPrecision,
                              const QString &numericScale, const QString &datetimePrecision);
    // "CREATE TABLE ..." with keys first, then the other columns in declaration order.
    static QString CreateTableSQL(const TTableDef &table);
    // The stored name of a table's index (lower case, unquoted).
    static QString IndexName(const QString &table, const QString &index);
    static QString CreateIndexSQL(const TTableDef &table, const TIndexDef &index);
    static QString DropIndexSQL(const TTableDef &table, const TIndexDef &index);
    static QString AddColumnSQL(const TTableDef &table, const TColumnDef &column);
    // Changes a column to its declared type, converting the stored values.
    static QString AlterColumnSQL(const TTableDef &table, const TColumnDef &column);

    // public."<class><version><suffix>" in lower case, e.g. public."troom_vx01_select".
    static QString FunctionName(const TFunctionSource &source, const QString &suffix);
    // The bare function name (without schema and quotes), as pg_proc holds it.
    static QString FunctionKey(const TFunctionSource &source, const QString &suffix);
    // "CREATE FUNCTION ..." of one kind ("_Select", "_SelectList", "_Update", "_Delete", "_DeleteList").
    static QString CreateFunctionSQL(const TFunctionSource &source, const QString &suffix);
    // The columns whose values a call of that kind passes, in parameter order.
    static QStringList FunctionParameters(const TFunctionSource &source, const QString &suffix);
    // The statement that calls a function of that kind with its parameters as $1..$n.
    static QString CallSQL(const TFunctionSource &source, const QString &suffix);
    // The list function's select as a statement, with the owner keys (none when ListAll) as $1..$n.
    static QString ListSQL(const TFunctionSource &source);
    // True when the function has more parameters than the server allows: it then takes them as one
    // JSON object by column name (TStatements::Call packs them).
    static bool PacksParameters(const TFunctionSource &source, const QString &suffix);

    // A caller's SQL fragment for this server: double-quoted identifiers lower-cased, "?" and ":Name"
    // markers numbered $1..$n (names, in order of first use, into markerNames); literals untouched.
    static QString ConvertFragment(const QString &fragment, QStringList *markerNames = nullptr);
};

} // namespace kv
