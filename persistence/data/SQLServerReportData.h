#pragma once
// The report tables of the server's user database, and the report file "Report.mdb" of the user
// template folder (an exchange file with the report tables) as the source of the server's update.

#include "persistence/data/ReportDataInterface.h"

namespace kv {

class TPgConnection;

// A table of a server database on a connection the caller keeps open.
class TPgReportTable : public TReportTable {
public:
    TPgReportTable(TPgConnection &connection, QString tableName) : TReportTable(std::move(tableName)), m_connection(connection) {}
    // Raises EDBError when the table is missing.
    void Open() override;

protected:
    QVariant Write(const QVariant &key, const QVariantList &values) override;

private:
    TPgConnection &m_connection;
};

class TSQLServerReportData : public IReportData {
public:
    // connection: the user database (not owned).
    TSQLServerReportData(TPgConnection &connection, QString userTemplateFolder)
        : m_connection(connection), m_templateFolder(std::move(userTemplateFolder)) {}
    std::unique_ptr<TReportTable> GetFolderTable() override { return table(QStringLiteral("ReportFolder")); }
    std::unique_ptr<TReportTable> GetItemTable() override { return table(QStringLiteral("ReportItem")); }
    std::unique_ptr<TReportTable> GetTableTable() override { return table(QStringLiteral("ReportTable")); }
    std::unique_ptr<TReportTable> GetJoinTable() override { return table(QStringLiteral("ReportJoin")); }
    std::unique_ptr<TReportTable> GetFieldTable() override { return table(QStringLiteral("ReportField")); }
    void UpdateReport(const TUpdateEvent &updateEvent) override;

private:
    std::unique_ptr<TReportTable> table(const QString &name) const { return std::make_unique<TPgReportTable>(m_connection, name); }
    TPgConnection &m_connection;
    QString m_templateFolder;
};

} // namespace kv
