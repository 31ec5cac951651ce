/*
 * Runs a mapper's database work through PostgreSQL functions that are created on first use.
 * FunctionSourceOf collects from the mapper what the function texts are made of, and the
 * constructor turns the same columns into the field list. Call makes sure that the function
 * exists, gathers its parameters from the mapper's current attribute values and runs it. To read a
 * result, MapColumns has to come first, as LoadRow finds each field's column through the positions
 * it stored.
 */
#include "persistence/data/Statements.h"

#include "persistence/mapping/ProxyObject.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace kv {

KV_IMPLEMENT_CLASS(TStatements, TDataSet, nullptr)

TFunctionSource FunctionSourceOf(TProxyObject *mapper)
{
    TFunctionSource source;
    source.Table = TableDefOf(mapper->Attributes());
    const TClassInfo *objectClass = mapper->GetObjectClass();
    // A mapper without an object class supplies its own class name instead.
    source.ClassName = objectClass ? objectClass->ClassName : mapper->ClassName();
    source.VersionPart = mapper->Get_SQL_SP_VersionStr();
    const TWhereClauseList &owners = mapper->Attributes().ForeignKeyList();
    for (int i = 0; i < owners.GetCount(); ++i)
        source.OwnerKeys << owners.GetItem(i)->Name();
    source.ListAll = mapper->HasOption(TProxyOption::poListLoadAll);
    // Rows of one owner come in the order of the mapper's index, then of the keys.
    if (const TIndexItem *index = mapper->Attributes().IndexList().FieldByName(mapper->GetIndexName()))
        for (int i = 0; i < index->Attributes().GetCount(); ++i)
            source.ListOrder << index->Attributes().GetItem(i)->Name();
    source.ListOrder << source.Table.KeyNames;
    return source;
}

TStatements::TStatements(TProxyObject *mapper, TPgConnection &connection)
    : m_mapper(mapper), m_connection(connection), m_source(FunctionSourceOf(mapper))
{
    std::vector<TField> fields;
    for (const TColumnDef &c : m_source.Table.Columns)
        fields.emplace_back(c.Name, c.FieldType, c.Size);
    SetFields(std::move(fields));
}

TStatements::~TStatements() = default;

// Only the name is compared, as exact text: a function of that name counts whatever its parameters
// or body are.
bool TStatements::FunctionExists(TPgConnection &connection, const QString &key)
{
    return connection
               .ExecPrepared(QStringLiteral("SELECT 1 FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = "
                                            "p.pronamespace WHERE n.nspname = 'public' AND p.proname = $1"),
                             {key})
               .Rows()
        > 0;
}

void TStatements::ensure(const QString &suffix)
{
    // Each suffix is looked up in the catalog once, until Forget clears the set.
    if (m_ready.count(suffix))
        return;
    if (!FunctionExists(m_connection, TPgDialect::FunctionKey(m_source, suffix))) {
        try {
            m_connection.Exec(TPgDialect::CreateFunctionSQL(m_source, suffix));
        } catch (const EDBError &) {
            // Another session may have created it in the meantime.
            if (!FunctionExists(m_connection, TPgDialect::FunctionKey(m_source, suffix)))
                throw;
        }
    }
    // Reached only when the function is there, so a failed creation is tried again on the next
    // call.
    m_ready.insert(suffix);
}

namespace {

// A parameter value as JSON for a function that takes its parameters as one object: the server reads
// each member with the column type's input, as it would read the bound text.
QJsonValue jsonOf(const QVariant &value)
{
    // Null becomes a JSON null, distinct from an empty string.
    if (value.isNull() || !value.isValid())
        return QJsonValue::Null;
    switch (value.metaType().id()) {
    // PostgreSQL's hex form for bytea: the bytes 10 and 255 become \x0aff.
    case QMetaType::QByteArray: return QString(QLatin1String("\\x") + QLatin1String(value.toByteArray().toHex()));
    case QMetaType::Bool: return value.toBool();
    case QMetaType::LongLong: return QString::number(value.toLongLong());
    // Seventeen significant digits bring every double back unchanged; 0.1 is sent as
    // 0.10000000000000001.
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 17);
    default: return value.toString();
    }
}

} // namespace

TPgResult TStatements::Call(const QString &suffix)
{
    TAttributeList &attributes = m_mapper->Attributes();
    const auto valuesOf = [&attributes](const QStringList &names) {
        QVariantList values;
        for (const QString &name : names) {
            const TCustomAttribute *a = attributes.AttByName(name);
            if (!a) {
                // A name without an attribute still takes its place as a null, or the later values
                // would move to the wrong parameters.
                values << QVariant();
                continue;
            }
            const TFieldTypeInfo &info = FieldTypeInfo(a->GetFieldType());
            values << TPgConnection::ToServer(info.Kind == TAttributeKind::Blob ? QVariant(a->SaveToStream()) : a->GetValue(),
                                              a->GetFieldType());
        }
        return values;
    };
    if (suffix == QLatin1String("_SelectList") && m_mapper->HasOption(TProxyOption::poListLoadAll) != m_source.ListAll) {
        // Some mappers choose per load between every row and one owner's: the list function reads
        // the rows chosen when it was made, the other choice is the same select as a statement.
        TFunctionSource other = m_source;
        // Only the copy is changed, so m_source keeps describing the function as made. The
        // parameter names come from the copy too, since they have to fit the statement that is
        // run.
        other.ListAll = !other.ListAll;
        return m_connection.ExecPrepared(TPgDialect::ListSQL(other), valuesOf(TPgDialect::FunctionParameters(other, suffix)));
    }
    ensure(suffix);
    const QStringList names = TPgDialect::FunctionParameters(m_source, suffix);
    QVariantList values = valuesOf(names);
    if (TPgDialect::PacksParameters(m_source, suffix)) {
        QJsonObject row;
        // Names and values run in parallel, so index i pairs them. Member names are lower-cased;
        // two names differing only in case would share a member, with the later value kept.
        for (qsizetype i = 0; i < names.size(); ++i)
            row.insert(names[i].toLower(), jsonOf(values[i]));
        values = {QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact))};
    }
    return m_connection.ExecPrepared(TPgDialect::CallSQL(m_source, suffix), values);
}

// Looks the names up once per result instead of once per row. It has to run again for a result
// whose columns are arranged differently.
void TStatements::MapColumns(const TPgResult &result)
{
    m_columnOfField.clear();
    for (const TField &f : FieldList())
        m_columnOfField.push_back(result.ColumnOf(f.FieldName()));
}

void TStatements::LoadRow(const TPgResult &result, int row)
{
    std::vector<TField> &fields = FieldList();
    for (size_t i = 0; i < fields.size(); ++i) {
        const int column = m_columnOfField[i];
        // A field the result has no column for is loaded as null, so it does not keep the previous
        // row's value. With stored positions 2, -1, 0 the second field becomes null.
        fields[i].Load(column < 0 ? QVariant() : result.Value(row, column, fields[i].DataType()));
    }
}

void TStatements::Forget()
{
    // Both go together: the next Call checks the catalog again and prepares its statement anew, as
    // is needed once functions may have been dropped or replaced.
    m_ready.clear();
    m_connection.Unprepare();
}

} // namespace kv
