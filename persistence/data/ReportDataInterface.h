#pragma once
// Uniform access to the report generator's five tables of the user database, for the file store and
// the server: each table is read whole and written row by row, and the report update copies the
// system reports of the user template folder into the item table.

#include "domain/vocabulary/StateEnums.h"
#include "persistence/data/DataSet.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace kv {

class TDataInterface;
class IUpdateData;
using TUpdateEvent = std::function<void(IUpdateData &updateNotifyer)>;

// The report generator's tables, in the order the report data names them.
QStringList ReportTableNames();

struct TReportColumn {
    QString Name;
    QString Type;         // the declared type, lower case
    bool AutoKey = false; // filled by the database: never written
};

// One report table with its rows in memory; one row at a time is edited or appended and posted.
class TReportTable {
public:
    explicit TReportTable(QString tableName) : m_tableName(std::move(tableName)) {}
    virtual ~TReportTable() = default;
    TReportTable(const TReportTable &) = delete;
    TReportTable &operator=(const TReportTable &) = delete;

    const QString &TableName() const { return m_tableName; }
    // Reads the columns and every row; raises EDBError.
    virtual void Open() = 0;
    const std::vector<TReportColumn> &Columns() const { return m_columns; }
    // The column of that name, compared without case; -1 when none.
    int ColumnOf(const QString &name) const;
    int RowCount() const { return int(m_rows.size()); }
    const QVariant &Value(int row, int column) const { return m_rows[size_t(row)][size_t(column)]; }

    void Edit(int row);
    void Append();
    // Sets a column of the edited row; raises EDBError for a value the column cannot take.
    void SetValue(int column, const QVariant &value);
    void SetNull(int column);
    // Writes the edited row; raises EDBError. Without an edited row nothing happens.
    void Post();
    void Cancel() { m_editRow = kNoRow; }

protected:
    // Writes the values of every column; key is the stored row's key, null for a new row. Answers
    // the row's key.
    virtual QVariant Write(const QVariant &key, const QVariantList &values) = 0;

    std::vector<TReportColumn> m_columns;
    std::vector<QVariantList> m_rows;
    std::vector<QVariant> m_keys;

private:
    static constexpr int kNoRow = -2, kNewRow = -1;
    QString m_tableName;
    int m_editRow = kNoRow;
    QVariantList m_edit;
};

class IReportData {
public:
    virtual ~IReportData() = default;
    // Each a new, unopened table; the caller owns it.
    virtual std::unique_ptr<TReportTable> GetFolderTable() = 0;
    virtual std::unique_ptr<TReportTable> GetItemTable() = 0;
    virtual std::unique_ptr<TReportTable> GetTableTable() = 0;
    virtual std::unique_ptr<TReportTable> GetJoinTable() = 0;
    virtual std::unique_ptr<TReportTable> GetFieldTable() = 0;
    // Runs the report update into the item table.
    virtual void UpdateReport(const TUpdateEvent &updateEvent) = 0;
};

class TReportDataFactory {
public:
    TReportDataFactory() = delete;
    // The report data of the user database the data interface has open (a folder of the file store
    // or a server database); nullptr for any other connection type.
    static std::unique_ptr<IReportData> CreateReportData(TConnectionType connectionType, TDataInterface &data,
                                                         const QString &userTemplateFolder);
};

} // namespace kv
