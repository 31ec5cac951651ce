#include "persistence/data/DataSet.h"

namespace kv {

KV_IMPLEMENT_CLASS(TDBConnection, TObject, nullptr)
KV_IMPLEMENT_CLASS(TDataSet, TObject, nullptr)

QVariant TField::AsVariant() const
{
    switch (m_kind) {
    case TKind::Null:
        return {};
    case TKind::Int:
        return QVariant(m_number.Int);
    case TKind::LongLong:
        return QVariant(m_number.LongLong);
    case TKind::Double:
        return QVariant(m_number.Double);
    case TKind::Bool:
        return QVariant(m_number.Bool);
    case TKind::Variant:
        break;
    }
    return m_value;
}

TDBConnection::~TDBConnection() = default;
TDataSet::~TDataSet() = default;

TField *TDataSet::FindField(const QString &fieldName)
{
    // Callers nearly always spell the name as the table does: an exact match is found without
    // folding the case of every column name (column names differ in more than case).
    for (TField &f : m_fields)
        if (f.FieldName() == fieldName)
            return &f;
    for (TField &f : m_fields)
        if (f.FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

TField &TDataSet::FieldByName(const QString &fieldName)
{
    if (TField *f = FindField(fieldName))
        return *f;
    throw EDBError(QStringLiteral("Field '%1' not found").arg(fieldName));
}

} // namespace kv
