/*
 * Reads and writes one SQLite table through a list of fields. Open reads the stored columns into
 * that list, and positions in it then tie the rest together: the modified fields a write picks,
 * the cached positions of a declaration's attributes and the columns ForEachRow selects. Locate,
 * InsertRow and UpdateRow each keep their last prepared statement and build another when its
 * columns or keys change. Open drops these statements along with the old column list, so it has to
 * run, directly or through Refresh, before the fields are used.
 */
#include "persistence/data/SqliteTable.h"

#include "persistence/data/SqliteColumnMoves.h"
#include "persistence/mapping/Attributes.h"
#include "platform/rtl/ScopeGuard.h"

#include <typeinfo>
#include <utility>

namespace kv {

KV_IMPLEMENT_CLASS(TSqliteTable, TDataSet, nullptr)

TSqliteTable::TSqliteTable(TSqliteConnection &connection, QString tableName)
    : m_connection(connection), m_tableName(std::move(tableName))
{
}

TSqliteTable::~TSqliteTable() = default;

void TSqliteTable::Open(const TAttributeList &declaration)
{
    m_locate.reset();
    m_locateSQL.clear();
    m_update.reset(); // it names columns by their positions in the field list
    m_insert.reset();
    // The declaration's address and layout could still match after the table itself gained a
    // column, so forgetting the list is what makes FieldPositions look every position up again.
    m_positionsOf = nullptr;
    // Taken before the columns are read: a structure change in between leaves the older number
    // here, so the next Refresh reads the columns again. A number taken afterwards could hide that
    // change.
    m_schemaVersion = m_connection.SchemaVersion();
    m_declaration = &declaration;
    m_declarationLayout = declaration.GetLayout();
    const std::vector<TStoredColumn> stored = TSqliteDialect::StoredColumns(m_connection, m_tableName);
    if (stored.empty())
        throw EDBError(QStringLiteral("Table does not exist: %1").arg(m_tableName));
    std::vector<TField> fields;
    m_autoIncField = -1;
    for (const TStoredColumn &c : stored) {
        const TCustomAttribute *a = declaration.AttByName(c.Name);
        // A column another mapper of the table declares keeps its stored kind: a drawing written
        // through a table the level mapper opened stays binary.
        TFieldType type = a ? a->GetFieldType() : TSqliteDialect::FieldTypeOfColumn(c.DeclaredType);
        // A second search without regard to case, for names AttByName did not match: a column "ID"
        // takes the type of an attribute "Id". If several match, the last one decides; the size
        // stays 0.
        if (!a)
            for (int i = 0; i < declaration.GetCount(); ++i)
                if (declaration.GetItem(i)->Name().compare(c.Name, Qt::CaseInsensitive) == 0)
                    type = declaration.GetItem(i)->GetFieldType();
        // Fields follow the order of the stored columns, which loadRow relies on when it fills
        // them by index from a SELECT *.
        fields.emplace_back(c.Name, type, a ? a->GetSize() : 0);
        // Position of the field just added: with the key as third column the list holds three
        // fields and the position is 2.
        if (type == TFieldType::ftAutoInc && c.PrimaryKey) {
            m_autoIncField = int(fields.size()) - 1;
        }
    }
    SetFields(std::move(fields));
    m_active = true;
}

void TSqliteTable::Refresh(const TAttributeList &declaration)
{
    // One difference is enough to reopen. The list is compared by address and by layout, because
    // the same list can have changed its attributes since.
    if (!m_active || m_declaration != &declaration || m_declarationLayout != declaration.GetLayout()
        || m_schemaVersion != m_connection.SchemaVersion())
        Open(declaration);
}

const std::vector<int> &TSqliteTable::FieldPositions(const TAttributeList &declaration)
{
    // The answer is reused while list, layout and count agree. The reference returned is to the
    // one shared vector, so a call for another declaration overwrites what an earlier caller still
    // holds.
    if (m_positionsOf != &declaration || m_positionsLayout != declaration.GetLayout()
        || int(m_positions.size()) != declaration.GetCount()) {
        m_positions.clear();
        const std::vector<TField> &fields = FieldList();
        for (int i = 0; i < declaration.GetCount(); ++i) {
            const TField *f = FindField(declaration.GetItem(i)->Name());
            // FindField points into the field vector, so the distance from its start is the
            // position. An attribute without a column gets -1 rather than being left out, which
            // keeps entry i the answer for attribute i.
            m_positions.push_back(f ? int(f - fields.data()) : -1);
        }
        m_positionsOf = &declaration;
        m_positionsLayout = declaration.GetLayout();
    }
    return m_positions;
}

// The fields and the remembered declaration stay, but with m_active false the next Refresh opens
// the table again whatever else matches.
void TSqliteTable::Close()
{
    m_locate.reset();
    m_update.reset();
    m_insert.reset();
    m_active = false;
}

// Appends one value to params per question mark, in the same order, so callers can bind them in
// sequence. Two attributes A and B give WHERE "A" = ? AND "B" = ?. An empty list gives no WHERE at
// all, so the statement then covers every row. In SQL a null never equals anything, so a null
// value finds no row.
QString TSqliteTable::whereOf(const TCustomAttributeList &criteria, QVariantList &params) const
{
    QStringList parts;
    for (int i = 0; i < criteria.GetCount(); ++i) {
        const TCustomAttribute *a = criteria.GetItem(i);
        parts << TSqliteDialect::Quote(a->Name()) + QStringLiteral(" = ?");
        params << TSqliteDialect::ToStorage(a->GetValue(), a->GetFieldType());
    }
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QLatin1String(" AND "));
}

void TSqliteTable::loadRow(TSqliteStatement &statement)
{
    std::vector<TField> &fields = FieldList();
    // The smaller count bounds the loop, so neither the row nor the field list is read past its
    // end.
    const int n = std::min(statement.ColumnCount(), int(fields.size()));
    for (int i = 0; i < n; ++i)
        fields[size_t(i)].Load(statement.Column(i, fields[size_t(i)].DataType()));
}

bool TSqliteTable::Locate(const TCustomAttributeList &keys)
{
    QVariantList params;
    const QString sql = QStringLiteral("SELECT * FROM ") + TSqliteDialect::Quote(m_tableName) + whereOf(keys, params)
        + QStringLiteral(" LIMIT 1");
    // The text holds key names but no key values, so looking up row after row by the same keys
    // reuses the statement and only binds anew.
    if (!m_locate || sql != m_locateSQL) {
        m_locate = std::make_unique<TSqliteStatement>(m_connection, sql);
        m_locateSQL = sql;
    } else {
        m_locate->Reset();
    }
    m_locate->BindAll(params);
    const bool found = m_locate->Step();
    // The values have to be loaded before the Reset below ends the row. When no row is found, the
    // fields keep their former contents.
    if (found)
        loadRow(*m_locate);
    m_locate->Reset(); // releases the read lock at once, so other users can write
    return found;
}

void TSqliteTable::NewRow()
{
    for (TField &f : FieldList())
        f.Reset();
}

qlonglong TSqliteTable::InsertRow(bool withKey)
{
    std::vector<TField> &fields = FieldList();
    std::vector<int> &written = m_written;
    written.clear();
    // Without withKey a modified key field is left out, so that SQLite generates the key. Since
    // the list of positions then differs, switching withKey also leads to a new statement.
    for (int i = 0; i < int(fields.size()); ++i)
        if (fields[size_t(i)].Modified() && (withKey || i != m_autoIncField))
            written.push_back(i);
    // Rows of one table are inserted with the same columns one after the other: the statement stays
    // prepared, and its text is built only when the written columns change.
    if (!m_insert || written != m_insertFields) {
        // Dropped before the new one is prepared: if that raises, no old statement is left beside
        // a column list it does not fit.
        m_insert.reset();
        QStringList names, marks;
        for (int f : written) {
            names << TSqliteDialect::Quote(fields[size_t(f)].FieldName());
            marks << QStringLiteral("?");
        }
        const QString sql = names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(TSqliteDialect::Quote(m_tableName))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(TSqliteDialect::Quote(m_tableName), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
        m_insert = std::make_unique<TSqliteStatement>(m_connection, sql);
        m_insertFields = written;
    }
    TSqliteTransaction transaction(m_connection, TSqliteTransaction::TScope::SingleStatement);
    {
        // Every parameter is bound again on each run: the bindings need no clearing.
        const auto rewind = OnScopeExit([this] { m_insert->Rewind(); });
        // SQLite numbers parameters from 1. With fields 1 and 3 modified, field 1 goes to
        // parameter 1 and field 3 to parameter 2.
        int p = 1;
        for (int f : m_insertFields)
            m_insert->BindField(p++, fields[size_t(f)]);
        while (m_insert->Step()) {
        }
    }
    // The connection holds only the rowid of its latest insert, so it is read before anything else
    // can insert.
    const qlonglong rowId = m_connection.LastInsertRowId();
    transaction.Commit();
    // Done after the commit: a write that raises earlier leaves the fields marked as modified.
    for (TField &f : fields)
        f.ClearModified();
    if (m_autoIncField >= 0)
        fields[size_t(m_autoIncField)].LoadKey(rowId);
    return rowId;
}

bool TSqliteTable::UpdateRow(const TCustomAttributeList &keys)
{
    std::vector<TField> &fields = FieldList();
    std::vector<int> &written = m_written;
    written.clear();
    for (int i = 0; i < int(fields.size()); ++i)
        if (fields[size_t(i)].Modified())
            written.push_back(i);
    TSqliteTransaction transaction(m_connection, TSqliteTransaction::TScope::SingleStatement);
    bool found = false;
    // An UPDATE needs at least one column to set, so with nothing modified the row is only looked
    // for, and the result still tells whether it exists.
    if (written.empty()) {
        QVariantList keyParams;
        const QString where = whereOf(keys, keyParams);
        TSqliteStatement exists(m_connection, QStringLiteral("SELECT 1 FROM %1%2").arg(TSqliteDialect::Quote(m_tableName), where));
        exists.BindAll(keyParams);
        found = exists.Step();
    } else {
        // A save writes the same columns of row after row: the statement stays prepared, and its
        // text is built only when the written columns or the keys change.
        bool sameKeys = m_update && keys.GetCount() == m_updateKeys.size();
        // Names and their order must agree, since both shape the WHERE; the values may differ, as
        // they are bound on each run.
        for (int i = 0; sameKeys && i < keys.GetCount(); ++i)
            sameKeys = keys.GetItem(i)->Name() == m_updateKeys[i];
        if (!sameKeys || written != m_updateFields) {
            m_update.reset();
            QStringList sets;
            for (int f : written)
                sets << TSqliteDialect::Quote(fields[size_t(f)].FieldName()) + QStringLiteral(" = ?");
            QVariantList unused;
            const QString sql = QStringLiteral("UPDATE %1 SET %2%3").arg(TSqliteDialect::Quote(m_tableName),
                                                                       sets.join(QLatin1String(", ")), whereOf(keys, unused));
            m_update = std::make_unique<TSqliteStatement>(m_connection, sql);
            m_updateFields = written;
            m_updateKeys.clear();
            for (int i = 0; i < keys.GetCount(); ++i)
                m_updateKeys << keys.GetItem(i)->Name();
        }
        const auto rewind = OnScopeExit([this] { m_update->Rewind(); });
        // Parameters run on from the SET part into the WHERE part: with fields 2 and 5 written and
        // one key, the fields take 1 and 2 and the key takes 3.
        int p = 1;
        for (int f : m_updateFields)
            m_update->BindField(p++, fields[size_t(f)]);
        for (int i = 0; i < keys.GetCount(); ++i) {
            const TCustomAttribute *a = keys.GetItem(i);
            m_update->BindStored(p++, a->GetValue(), a->GetFieldType());
        }
        while (m_update->Step()) {
        }
        // SQLite counts the rows the WHERE matched, even where the new values equal the old ones,
        // so an update without effect still reports its row as found.
        found = m_connection.Changes() > 0;
    }
    transaction.Commit();
    for (TField &f : fields)
        f.ClearModified();
    return found;
}

bool TSqliteTable::Delete(const TCustomAttributeList &keys)
{
    return DeleteWhere(keys) > 0;
}

// With an empty criteria list this empties the table, as whereOf then adds no condition.
int TSqliteTable::DeleteWhere(const TCustomAttributeList &criteria)
{
    QVariantList params;
    const QString sql = QStringLiteral("DELETE FROM ") + TSqliteDialect::Quote(m_tableName) + whereOf(criteria, params);
    TSqliteTransaction transaction(m_connection, TSqliteTransaction::TScope::SingleStatement);
    m_connection.Execute(sql, params);
    const int count = m_connection.Changes();
    transaction.Commit();
    return count;
}

TSqliteTable::TColumnMove TSqliteTable::MoveOf(const TCustomAttribute &attribute, int field) const
{
    return MoveOf(attribute, Fields(field).DataType());
}

// The exact class is compared, so a class derived from TIntegerAttribute gets the Field move even
// on an integer column. A plain attribute whose storage differs, such as a string attribute on an
// integer column, gets it too.
TSqliteTable::TColumnMove TSqliteTable::MoveOf(const TCustomAttribute &attribute, TFieldType type)
{
    // Only the plain kinds: a kind of their own may read a variant its own way.
    const std::type_info &kind = typeid(attribute);
    switch (TSqliteDialect::StorageOf(type)) {
    case TStorage::Integer:
        return kind == typeid(TIntegerAttribute) ? TColumnMove::Integer : TColumnMove::Field;
    case TStorage::Real:
        return kind == typeid(TFloatAttribute) || kind == typeid(TDateTimeAttribute) ? TColumnMove::Float : TColumnMove::Field;
    case TStorage::Text:
        return kind == typeid(TStringAttribute) ? TColumnMove::Text : TColumnMove::Field;
    case TStorage::Boolean:
        return kind == typeid(TBooleanAttribute) ? TColumnMove::Boolean : TColumnMove::Field;
    case TStorage::Blob:
        break;
    }
    return TColumnMove::Field;
}

void TSqliteTable::MoveColumn(const TSqliteStatement &row, int column, int field, TColumnMove move,
                              TCustomAttribute &attribute)
{
    if (sqlitemoves::MoveTyped(row.Handle(), column, move, attribute))
        return;
    // The fallback overwrites the table's own field at that position. Column counts within the
    // selected row and field within the field list: when positions 4 and 7 are selected, column 1
    // belongs to field 7.
    TField &f = Fields(field);
    f.Load(row.Column(column, f.DataType()));
    attribute.GetFieldValue(f);
}

bool TSqliteTable::ForEachRow(const TCustomAttributeList &owner, bool loadAll, const QStringList &orderBy,
                              const std::vector<int> &fields, const std::function<void(const TSqliteStatement &)> &row)
{
    // Only the columns the reader moves are selected: list loads are the bulk reads of the system.
    std::vector<TField> &all = FieldList();
    QStringList columns;
    for (int f : fields)
        columns << TSqliteDialect::Quote(all[size_t(f)].FieldName());
    QVariantList params;
    // Without any field a constant is selected, so that row() is still called once per matching
    // row.
    QString sql = QStringLiteral("SELECT ") + (columns.isEmpty() ? QStringLiteral("1") : columns.join(QLatin1String(", ")))
        + QStringLiteral(" FROM ") + TSqliteDialect::Quote(m_tableName);
    if (!loadAll)
        sql += whereOf(owner, params);
    QStringList order;
    for (const QString &c : orderBy)
        order << TSqliteDialect::Quote(c);
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order.join(QLatin1String(", "));
    // The statement is local, so a Locate made from within row() does not disturb the rows being
    // read. It moves on after each call, so row() must take what it needs before returning.
    TSqliteStatement statement(m_connection, sql);
    statement.BindAll(params);
    bool any = false;
    while (statement.Step()) {
        any = true;
        row(statement);
    }
    return any;
}

} // namespace kv
