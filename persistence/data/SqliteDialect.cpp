/*
 * Builds the SQL text for tables, columns and indexes from their descriptions and brings a stored
 * table in line with its declaration. Synchronize ties the parts together: it reads the stored
 * columns and indexes, compares them with the declaration and then creates, extends or rebuilds
 * the table inside one transaction. The class holds no state; what the file holds is read anew
 * through the connection. Names pass through Quote and declared types through ColumnType, so
 * NeedsRebuild compares a stored type with the same text that CreateTableSQL writes.
 */
#include "persistence/data/SqliteDialect.h"

#include "persistence/data/SqliteEngine.h"

#include <QRegularExpression>

#include <algorithm>

namespace kv {

QString TSqliteDialect::Quote(const QString &identifier)
{
    // Every select quotes each of its columns: a name without a quote (all of ours) is only
    // wrapped, into room taken once.
    if (!identifier.contains(QLatin1Char('"'))) {
        QString q;
        q.reserve(identifier.size() + 2);
        q += QLatin1Char('"');
        q += identifier;
        q += QLatin1Char('"');
        return q;
    }
    // Doubling is how SQL escapes a quote inside a quoted name: a"b becomes "a""b".
    QString q = identifier;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString TSqliteDialect::ColumnType(TFieldType fieldType, int size)
{
    // The size takes the place of %1; a type text without that mark comes back unchanged and the
    // size has no effect.
    QString type = QLatin1String(FieldTypeInfo(fieldType).SqliteColumn);
    return type.replace(QLatin1String("%1"), QString::number(size));
}

TFieldType TSqliteDialect::FieldTypeOfColumn(const QString &DeclaredType)
{
    // ftUnknown shares the binary column of ftBlob; the first named type of a column wins.
    for (const TFieldTypeInfo &info : fieldtypes::kTable) {
        const QString pattern = QLatin1String(info.SqliteColumn);
        if (info.Type == TFieldType::ftUnknown || pattern.isEmpty())
            continue;
        // Split at the size so that the fixed parts can be escaped and brackets match literally. A
        // type text X(%1) becomes X\(\d+\), which accepts x(40) but not X() or X(40)Y.
        QStringList parts = pattern.split(QLatin1String("%1"));
        for (QString &part : parts)
            part = QRegularExpression::escape(part);
        const QString exact = parts.join(QLatin1String("\\d+"));
        if (QRegularExpression(QRegularExpression::anchoredPattern(exact), QRegularExpression::CaseInsensitiveOption)
                .match(DeclaredType.trimmed())
                .hasMatch())
            return info.Type;
    }
    return TFieldType::ftString;
}

bool TSqliteDialect::HasAutoIncKey(const TTableDef &table)
{
    // An auto-increment column inside a key of several columns gets its ordinary type, and the key
    // is then written as a separate clause.
    if (table.KeyNames.size() != 1)
        return false;
    const TColumnDef *key = table.Column(table.KeyNames.first());
    return key && key->FieldType == TFieldType::ftAutoInc;
}

namespace {

// A column's name and declared type; a type-less column is written with its name alone.
QString NameAndType(const QString &name, const QString &type)
{
    return type.isEmpty() ? TSqliteDialect::Quote(name) : TSqliteDialect::Quote(name) + QLatin1Char(' ') + type;
}

QString ColumnSQL(const TTableDef &table, const TColumnDef &c)
{
    // SQLite makes the row identifier of a key column only when it is declared exactly INTEGER.
    if (c.FieldType == TFieldType::ftAutoInc && TSqliteDialect::HasAutoIncKey(table))
        return TSqliteDialect::Quote(c.Name) + QLatin1String(" INTEGER PRIMARY KEY AUTOINCREMENT");
    return NameAndType(c.Name, TSqliteDialect::ColumnType(c.FieldType, c.Size));
}

} // namespace

QString TSqliteDialect::CreateTableSQL(const TTableDef &table)
{
    QStringList parts;
    // Keys come in the order of KeyNames, whatever their place in the declaration; the next loop
    // skips them without regard to case, so no column is written twice.
    for (const QString &key : table.KeyNames)
        if (const TColumnDef *c = table.Column(key))
            parts << ColumnSQL(table, *c);
    for (const TColumnDef &c : table.Columns)
        if (!table.KeyNames.contains(c.Name, Qt::CaseInsensitive))
            parts << ColumnSQL(table, c);
    // ColumnSQL has already written PRIMARY KEY into the column of a single auto-increment key,
    // and SQLite refuses a table with two primary keys.
    if (!table.KeyNames.isEmpty() && !HasAutoIncKey(table)) {
        QStringList keys;
        for (const QString &k : table.KeyNames)
            keys << Quote(k);
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(keys.join(QLatin1String(", ")));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(Quote(table.Name), parts.join(QLatin1String(", ")));
}

QString TSqliteDialect::CreateIndexSQL(const TTableDef &table, const TIndexDef &index)
{
    QStringList cols;
    for (const QString &c : index.Columns)
        cols << Quote(c);
    // Index names are per table in the mappers' declarations (every owner table has its
    // idxOwnerIDX) but per database in SQLite: the stored name carries the table's name in front.
    return QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
        .arg(Quote(table.Name + QLatin1Char('.') + index.Name), Quote(table.Name), cols.join(QLatin1String(", ")));
}

QString TSqliteDialect::AddColumnSQL(const TTableDef &table, const TColumnDef &column)
{
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
        .arg(Quote(table.Name), NameAndType(column.Name, ColumnType(column.FieldType, column.Size)));
}

QVariant TSqliteDialect::ToStorage(const QVariant &value, TFieldType fieldType)
{
    // The invalid variant given back here is what TSqliteStatement::Bind writes as NULL.
    if (value.isNull() || !value.isValid())
        return {};
    switch (StorageOf(fieldType)) {
    case TStorage::Integer: return QVariant(value.toLongLong());
    case TStorage::Boolean: return QVariant(qlonglong(value.toBool() ? 1 : 0));
    case TStorage::Real: return QVariant(value.toDouble());
    case TStorage::Text: return QVariant(value.toString());
    // A value that is not a byte array is stored as the UTF-8 bytes of its text.
    case TStorage::Blob: return value.metaType().id() == QMetaType::QByteArray ? value : QVariant(value.toString().toUtf8());
    }
    return value;
}

std::vector<TStoredColumn> TSqliteDialect::StoredColumns(TSqliteConnection &connection, const QString &table)
{
    std::vector<TStoredColumn> result;
    TSqliteStatement st(connection, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?1)"));
    st.Bind(1, table);
    while (st.Step())
        result.push_back({st.ColumnText(0), st.ColumnText(1), st.ColumnInt64(2) > 0});
    return result;
}

QStringList TSqliteDialect::StoredIndexes(TSqliteConnection &connection, const QString &table)
{
    QStringList result;
    TSqliteStatement st(connection, QStringLiteral("SELECT name, origin FROM pragma_index_list(?1)"));
    st.Bind(1, table);
    // Origin c marks an index made by CREATE INDEX; those SQLite makes for UNIQUE and PRIMARY KEY
    // carry other letters.
    while (st.Step())
        if (st.ColumnText(1) == QLatin1String("c")) {
            const QString name = st.ColumnText(0);
            // Takes off what CreateIndexSQL put in front: for table T the stored T.idxA answers
            // idxA. A name without the prefix is given back whole.
            const QString prefix = table + QLatin1Char('.');
            result << (name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : name);
        }
    return result;
}

bool TSqliteDialect::NeedsRebuild(const TStoredColumn &stored, const TColumnDef &declared, const TTableDef &table)
{
    // Key columns are never restructured: their values identify rows other tables refer to.
    if (table.KeyNames.contains(declared.Name, Qt::CaseInsensitive))
        return false;
    // The declared texts are compared, not the kinds of storage, so a new size alone also asks for
    // a rebuild where the type text carries the size, as from X(20) to X(40).
    return stored.DeclaredType.compare(ColumnType(declared.FieldType, declared.Size), Qt::CaseInsensitive) != 0;
}

void TSqliteDialect::Synchronize(TSqliteConnection &connection, const TTableDef &table)
{
    // Leaving by an exception before Commit lets the transaction's destructor undo the steps taken
    // so far.
    TSqliteTransaction transaction(connection);
    if (!connection.TableExists(table.Name)) {
        connection.Execute(CreateTableSQL(table));
    } else {
        const std::vector<TStoredColumn> stored = StoredColumns(connection, table.Name);
        bool rebuild = false;
        // The loop follows the declaration, so a stored column that is not declared neither causes
        // a rebuild nor is dropped.
        for (const TColumnDef &c : table.Columns) {
            const auto it = std::find_if(stored.begin(), stored.end(), [&](const TStoredColumn &s) {
                return s.Name.compare(c.Name, Qt::CaseInsensitive) == 0;
            });
            if (it == stored.end())
                connection.Execute(AddColumnSQL(table, c));
            else if (NeedsRebuild(*it, c, table))
                rebuild = true;
        }
        // The columns are read again because the loop may have added some since the first reading,
        // and Rebuild copies exactly the columns it is given.
        if (rebuild)
            Rebuild(connection, table, StoredColumns(connection, table.Name));
    }
    // Read after a possible rebuild: dropping the old table drops its indexes too, so the declared
    // ones are then found absent and created again.
    const QStringList indexes = StoredIndexes(connection, table.Name);
    for (const TIndexDef &index : table.Indexes)
        if (!indexes.contains(index.Name, Qt::CaseInsensitive))
            connection.Execute(CreateIndexSQL(table, index));
    transaction.Commit();
}

void TSqliteDialect::Rebuild(TSqliteConnection &connection, const TTableDef &table,
                             const std::vector<TStoredColumn> &stored)
{
    // SQLite cannot change a column's type in place: copy the rows into a table of the declared
    // shape, converting each value to its new storage, then swap the tables. Columns the table holds
    // beyond the declaration are kept with their stored type.
    TTableDef target = table;
    target.Name = table.Name + QLatin1String("_rebuild");
    target.Indexes.clear();
    QStringList extra;
    for (const TStoredColumn &s : stored)
        if (!table.Column(s.Name))
            extra << NameAndType(s.Name, s.DeclaredType);
    QString create = CreateTableSQL(target);
    if (!extra.isEmpty()) {
        create.chop(1);
        create += QLatin1String(", ") + extra.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    // A table already standing under the temporary name would make the create fail.
    connection.Execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(Quote(target.Name)));
    connection.Execute(create);

    // Both lists grow by one entry per stored column, so the value at a position belongs to the
    // name at that position.
    QStringList names, values;
    for (const TStoredColumn &s : stored) {
        names << Quote(s.Name);
        const TColumnDef *c = table.Column(s.Name);
        if (!c) {
            values << Quote(s.Name);
            continue;
        }
        // The cast fits the value to the new storage: the text '12' in a column now declared as an
        // integer is copied as 12.
        switch (StorageOf(c->FieldType)) {
        case TStorage::Integer:
        case TStorage::Boolean: values << QStringLiteral("CAST(%1 AS INTEGER)").arg(Quote(s.Name)); break;
        case TStorage::Real: values << QStringLiteral("CAST(%1 AS REAL)").arg(Quote(s.Name)); break;
        case TStorage::Text: values << QStringLiteral("CAST(%1 AS TEXT)").arg(Quote(s.Name)); break;
        case TStorage::Blob: values << Quote(s.Name); break;
        }
    }
    // CAST(NULL AS ...) stays NULL, so empty values survive the conversion.
    connection.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                           .arg(Quote(target.Name), names.join(QLatin1String(", ")),
                                values.join(QLatin1String(", ")), Quote(table.Name)));
    // The rows are copied by now, and the old table must go first because the rename needs its
    // name to be free.
    connection.Execute(QStringLiteral("DROP TABLE %1").arg(Quote(table.Name)));
    connection.Execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Quote(target.Name), Quote(table.Name)));
}

} // namespace kv
