/*
 * Answers the mappers' reads and writes from maps held in memory, one per table name, with rows
 * filed under an integer key. An insert or update copies the mapper's attributes into a row, and a
 * load copies the row back into them. StoreRow hands out keys, keyOf finds a single row through
 * the mapper's first key attribute, and ownerRows picks a list's rows by the foreign keys. SQL
 * text is not executed: SelectAllWhere interprets simple conditions itself, and statements are
 * recorded for tests to inspect.
 */
#include "persistence/mapping/tests/MemoryDataInterface.h"

#include "domain/core/DataBaseTable.h"
#include "persistence/data/SqliteDialect.h"

namespace kv::test {

std::int32_t TMemoryDataInterface::StoreRow(const QString &table, TMemoryRow row, std::int32_t key)
{
    std::int32_t &next = m_nextKey[table];
    // A key of 0 or less takes the next number; a given key pushes the counter up so that later
    // numbers cannot collide with it. In an empty table, storing under 42 makes the next generated
    // key 43.
    if (key <= 0)
        key = ++next;
    else
        next = std::max(next, key);
    row.insert(QStringLiteral("IDX"), key);
    m_tables[table][key] = std::move(row);
    return key;
}

QString TMemoryDataInterface::FieldTypeToStr(TCustomAttribute *attribute)
{
    return TSqliteDialect::ColumnType(attribute->GetFieldType(), attribute->GetSize());
}

std::int32_t TMemoryDataInterface::keyOf(TProxyObject *mapper) const
{
    const TWhereClauseList &keys = mapper->Attributes().KeyList();
    // Without a key attribute the answer is 0, a key StoreRow does not file rows under.
    return keys.GetCount() > 0 ? keys.GetItem(0)->GetAsInteger() : 0;
}

void TMemoryDataInterface::writeRow(TProxyObject *mapper, TMemoryRow &row, bool all)
{
    TAttributeList &attributes = mapper->Attributes();
    for (int i = 0; i < attributes.GetCount(); ++i) {
        TCustomAttribute *a = attributes.GetItem(i);
        // An insert (all) copies everything but auto-increment attributes; an update copies only
        // those marked for saving, so the row's other columns keep their values.
        if (all ? a->GetFieldType() != TFieldType::ftAutoInc : a->GetSaveValue())
            row.insert(a->Name(), a->GetValue());
    }
}

std::vector<std::int32_t> TMemoryDataInterface::ownerRows(TProxyObject *mapper)
{
    std::vector<std::int32_t> keys;
    const TWhereClauseList &fks = mapper->Attributes().ForeignKeyList();
    for (const auto &[key, row] : Table(mapper->GetTableName())) {
        bool match = true;
        // A mapper without foreign keys skips this loop and so matches every row.
        for (int i = 0; i < fks.GetCount() && match; ++i)
            match = row.value(fks.GetItem(i)->Name()).toInt() == fks.GetItem(i)->GetAsInteger();
        if (match)
            keys.push_back(key);
    }
    return keys;
}

bool TMemoryDataInterface::InitObject(TProxyObject *mapper, bool)
{
    auto &table = Table(mapper->GetTableName());
    const auto it = table.find(keyOf(mapper));
    if (it == table.end())
        return false;
    TAttributeList &attributes = mapper->Attributes();
    for (int i = 0; i < attributes.GetCount(); ++i)
        if (it->second.contains(attributes.GetItem(i)->Name()))
            attributes.GetItem(i)->SetValue(it->second.value(attributes.GetItem(i)->Name()));
    return true;
}

bool TMemoryDataInterface::InsertObject(TProxyObject *mapper)
{
    TMemoryRow row;
    writeRow(mapper, row, true);
    const TCustomAttribute *key = mapper->Attributes().KeyList().GetCount() ? mapper->Attributes().KeyList().GetItem(0) : nullptr;
    const bool generated = !key || key->GetFieldType() == TFieldType::ftAutoInc;
    // A generated or absent key becomes 0, which lets StoreRow choose. A given one is checked
    // below, since StoreRow would silently replace the row already there.
    const std::int32_t given = generated ? 0 : key->GetAsInteger();
    if (given > 0 && Table(mapper->GetTableName()).count(given))
        throw EDBError(QStringLiteral("Key violation"));
    const std::int32_t k = StoreRow(mapper->GetTableName(), row, given);
    if (TCustomAttribute *idx = mapper->Attributes().AttByName(QStringLiteral("IDX")))
        idx->SetAsInteger(k);
    return true;
}

bool TMemoryDataInterface::UpdateObject(TProxyObject *mapper)
{
    auto &table = Table(mapper->GetTableName());
    const auto it = table.find(keyOf(mapper));
    if (it == table.end())
        return false;
    writeRow(mapper, it->second, false);
    return true;
}

bool TMemoryDataInterface::DeleteObject(TProxyObject *mapper, bool)
{
    return Table(mapper->GetTableName()).erase(keyOf(mapper)) > 0;
}

bool TMemoryDataInterface::InitList(TProxyObject *mapper)
{
    auto &table = Table(mapper->GetTableName());
    const std::vector<std::int32_t> keys = ownerRows(mapper);
    for (const std::int32_t key : keys) {
        TAttributeList &attributes = mapper->Attributes();
        for (int i = 0; i < attributes.GetCount(); ++i) {
            TCustomAttribute *a = attributes.GetItem(i);
            // Foreign keys already hold the owner the list is loaded for. The other attributes are
            // overwritten for each row, so AddElement has to run before the next row is copied.
            if (!a->GetForeinKey())
                a->SetValue(table[key].value(a->Name()));
        }
        mapper->AddElement();
    }
    return !keys.empty();
}

void TMemoryDataInterface::DeleteList(TProxyObject *mapper)
{
    // ownerRows returns a finished list of keys, so erasing does not disturb an iteration over the
    // same map.
    for (const std::int32_t key : ownerRows(mapper))
        Table(mapper->GetTableName()).erase(key);
}

void TMemoryDataInterface::SelectAllWhere(TProxyObject *mapper, const QString &, const QString &where,
                                          TDataBaseTable *table, const QVariantList &params)
{
    Statements << where;
    Parameters << params;
    QString conditions = where;
    conditions.remove(QStringLiteral(" LIMIT 1"));
    // An empty condition gives no parts, and then every row matches.
    const QStringList parts = conditions.split(QStringLiteral(" AND "), Qt::SkipEmptyParts);
    table->Clear();
    const QStringList fields = table->SelectFields.isEmpty() ? mapper->Attributes().GetNames().split(QLatin1Char(';'))
                                                             : table->SelectFields;
    for (const QString &f : fields)
        table->AddField(f, int(TFieldType::ftString));
    for (const auto &[key, row] : Table(mapper->GetTableName())) {
        bool match = true;
        for (int i = 0; i < parts.size() && match; ++i) {
            // In "UserID" = ? COLLATE NOCASE the text between the first two quotes, UserID, names
            // the column. Condition i takes parameter i, so each needs exactly one placeholder.
            // Values are compared as text: the number 7 equals "7".
            const QString column = parts[i].section(QLatin1Char('"'), 1, 1);
            const bool nocase = parts[i].contains(QLatin1String("NOCASE"));
            const QVariant v = row.value(column);
            const QVariant p = params.value(i);
            match = nocase ? v.toString().compare(p.toString(), Qt::CaseInsensitive) == 0 : v.toString() == p.toString();
        }
        if (!match)
            continue;
        TDataBaseRow &r = table->AddRow();
        for (int c = 0; c < fields.size(); ++c)
            r.Values[size_t(c)].Value = row.value(fields[c]);
    }
}

void TMemoryDataInterface::DirectSQLStatement(TProxyObject *, const QString &statement, const QVariantList &params)
{
    Statements << statement;
    Parameters << params;
}

} // namespace kv::test
