#include "persistence/data/ReportDataInterface.h"

#include "persistence/data/DataManagerBase.h"
#include "persistence/data/ParadoxReportData.h"
#include "persistence/data/PgConnection.h"
#include "persistence/data/SQLServerReportData.h"

namespace kv {

QStringList ReportTableNames()
{
    return {QStringLiteral("ReportFolder"), QStringLiteral("ReportItem"), QStringLiteral("ReportTable"),
            QStringLiteral("ReportJoin"), QStringLiteral("ReportField")};
}

int TReportTable::ColumnOf(const QString &name) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void TReportTable::Edit(int row)
{
    m_editRow = row;
    m_edit = m_rows[size_t(row)];
}

void TReportTable::Append()
{
    m_editRow = kNewRow;
    m_edit = QVariantList(qsizetype(m_columns.size()));
}

void TReportTable::SetValue(int column, const QVariant &value)
{
    const TReportColumn &c = m_columns[size_t(column)];
    QVariant v = value;
    if (!v.isNull() && (c.Type.contains(QLatin1String("int")) || c.Type == QLatin1String("boolean"))) {
        bool ok = false;
        const qlonglong n = v.metaType().id() == QMetaType::Bool ? qlonglong(v.toBool()) : v.toString().toLongLong(&ok);
        if (!ok && v.metaType().id() != QMetaType::Bool)
            throw EDBError(QStringLiteral("'%1' is not a valid integer value for field '%2'").arg(v.toString(), c.Name));
        v = c.Type == QLatin1String("boolean") ? QVariant(n != 0) : QVariant(n);
    } else if (!v.isNull() && (c.Type.contains(QLatin1String("real")) || c.Type.contains(QLatin1String("double"))
                               || c.Type.contains(QLatin1String("float")) || c.Type.contains(QLatin1String("numeric")))) {
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        if (!ok)
            throw EDBError(QStringLiteral("'%1' is not a valid floating point value for field '%2'").arg(v.toString(), c.Name));
        v = d;
    }
    m_edit[column] = v;
}

void TReportTable::SetNull(int column) { m_edit[column] = QVariant(); }

void TReportTable::Post()
{
    if (m_editRow == kNoRow)
        return;
    const QVariant key = Write(m_editRow == kNewRow ? QVariant() : m_keys[size_t(m_editRow)], m_edit);
    if (m_editRow == kNewRow) {
        m_rows.push_back(m_edit);
        m_keys.push_back(key);
    } else {
        m_rows[size_t(m_editRow)] = m_edit;
    }
    m_editRow = kNoRow;
}

std::unique_ptr<IReportData> TReportDataFactory::CreateReportData(TConnectionType connectionType, TDataInterface &data,
                                                                  const QString &userTemplateFolder)
{
    switch (connectionType) {
    case TConnectionType::ctParadox: return std::make_unique<TParadoxReportData>(data.GetUserPath(), userTemplateFolder);
    case TConnectionType::ctSQLServer:
        return std::make_unique<TSQLServerReportData>(*static_cast<TPgConnection *>(data.GetUserDatabase()), userTemplateFolder);
    default: return nullptr;
    }
}

} // namespace kv
