#pragma once
// The report tables of the file store: tables of a database folder's tables file, and the template
// item rows read from the user template folder.

#include "persistence/data/ReportDataInterface.h"

struct sqlite3;

namespace kv {

// A table of an SQLite file; a read-only table opens its file read-only and never makes it.
class TSqliteReportTable : public TReportTable {
public:
    TSqliteReportTable(QString fileName, QString tableName, bool readOnly);
    ~TSqliteReportTable() override;
    // Raises EDBError when the file or the table is missing.
    void Open() override;

protected:
    QVariant Write(const QVariant &key, const QVariantList &values) override;

private:
    QString m_fileName;
    bool m_readOnly;
    sqlite3 *m_db = nullptr;
};

class TParadoxReportData : public IReportData {
public:
    TParadoxReportData(QString userFolder, QString userTemplateFolder)
        : m_userFolder(std::move(userFolder)), m_templateFolder(std::move(userTemplateFolder)) {}
    std::unique_ptr<TReportTable> GetFolderTable() override { return table(QStringLiteral("ReportFolder")); }
    std::unique_ptr<TReportTable> GetItemTable() override { return table(QStringLiteral("ReportItem")); }
    std::unique_ptr<TReportTable> GetTableTable() override { return table(QStringLiteral("ReportTable")); }
    std::unique_ptr<TReportTable> GetJoinTable() override { return table(QStringLiteral("ReportJoin")); }
    std::unique_ptr<TReportTable> GetFieldTable() override { return table(QStringLiteral("ReportField")); }
    void UpdateReport(const TUpdateEvent &updateEvent) override;

private:
    std::unique_ptr<TReportTable> table(const QString &name) const;
    QString m_userFolder;
    QString m_templateFolder;
};

} // namespace kv
