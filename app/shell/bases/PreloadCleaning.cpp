#include "app/shell/bases/PreloadCleaning.h"

#include "domain/core/Proxies.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "persistence/collector/Collector.h"
#include "platform/rtl/ScopeGuard.h"

#include <QLoggingCategory>

#include <set>

namespace kv {

namespace {

Q_LOGGING_CATEGORY(lcPreload, "kalvora.preload")

QStringList SortKeys(TCleanKind Kind)
{
    switch (Kind) {
    case TCleanKind::ckMethods:
    case TCleanKind::ckObjects: return {"ObjectType", "SetID", "ID"};
    case TCleanKind::ckFreqProfiles: return {"SetID", "ID"};
    case TCleanKind::ckObjectMethods: return {"SetID", "ObjectID", "MethodID", "IDX"};
    case TCleanKind::ckObjectFreqs: return {"SetID", "ObjectID", "MethodID", "FreqProfileID"};
    }
    return {};
}

// The columns whose equality makes two adjacent rows duplicates.
QStringList DuplicateKeys(TCleanKind Kind)
{
    switch (Kind) {
    case TCleanKind::ckMethods:
    case TCleanKind::ckObjects: return {"ObjectType", "ID", "SetID"};
    case TCleanKind::ckFreqProfiles: return {"ID", "SetID"};
    case TCleanKind::ckObjectMethods: return {"ObjectID", "MethodID", "SetID"};
    case TCleanKind::ckObjectFreqs: return {"FreqProfileID", "ObjectID", "MethodID", "SetID"};
    }
    return {};
}

QStringList RequiredIDs(TCleanKind Kind)
{
    switch (Kind) {
    case TCleanKind::ckMethods:
    case TCleanKind::ckFreqProfiles:
    case TCleanKind::ckObjects: return {"ID"};
    case TCleanKind::ckObjectMethods: return {"ObjectID"};
    case TCleanKind::ckObjectFreqs: return {"ObjectID", "MethodID", "FreqProfileID"};
    }
    return {};
}

QString Text(const TDataBaseTable &Table, int Row, const QString &Column)
{
    const int col = Table.FieldIndexByName(Column);
    return col < 0 ? QString() : Table.GetFieldAsString(Row, col).trimmed();
}

// Identifiers are compared on their upper-case forms.
bool SameKeys(const TDataBaseTable &Table, int A, int B, const QStringList &Keys)
{
    for (const QString &key : Keys)
        if (Text(Table, A, key).toUpper() != Text(Table, B, key).toUpper())
            return false;
    return true;
}

bool HasTime(const TDataBaseTable &Table, int Row)
{
    for (int i = 1; i <= 5; ++i) {
        const int col = Table.FieldIndexByName(QStringLiteral("Time%1").arg(i));
        if (col >= 0 && Table.GetFieldAsInteger(Row, col) != 0)
            return true;
    }
    return false;
}

std::vector<std::int32_t> IdxOf(const TDataBaseTable &Table, const std::vector<int> &Rows)
{
    const int col = Table.FieldIndexByName(QStringLiteral("IDX"));
    std::vector<std::int32_t> idx;
    idx.reserve(Rows.size());
    for (int row : Rows)
        idx.push_back(col < 0 ? 0 : Table.GetFieldAsInteger(row, col));
    return idx;
}

} // namespace

void TPreloadCleaner::Sort(TDataBaseTable &Table, TCleanKind Kind)
{
    const QStringList keys = SortKeys(Kind);
    Table.SortDBTable(keys.value(0), keys.value(1), keys.value(2), keys.value(3));
}

std::vector<int> TPreloadCleaner::RowsToDelete(const TDataBaseTable &Table, TCleanKind Kind, const TSetOfRow &SetOf)
{
    const QStringList required = RequiredIDs(Kind);
    const QStringList duplicateKeys = DuplicateKeys(Kind);
    std::set<int> rows;
    for (int row = 0; row < Table.RowCount(); ++row) {
        bool goes = false;
        for (const QString &column : required)
            goes = goes || Text(Table, row, column).isEmpty();
        TObjectBaseSet *set = goes ? nullptr : SetOf(Table, row);
        goes = goes || !set;
        if (!goes && Kind == TCleanKind::ckObjectMethods) {
            const QString method = Text(Table, row, QStringLiteral("MethodID"));
            goes = !IsBaseMethodID(method) && !set->GetMethodList()->GetItemByID(method);
        }
        if (goes) {
            rows.insert(row);
            continue;
        }
        const int next = row + 1;
        if (next >= Table.RowCount() || !SameKeys(Table, row, next, duplicateKeys))
            continue;
        // Of two equal object methods the earlier stays when only it has times.
        if (Kind == TCleanKind::ckObjectMethods && HasTime(Table, row) && !HasTime(Table, next))
            rows.insert(next);
        else
            rows.insert(row);
    }
    return {rows.begin(), rows.end()};
}

QStringList TPreloadCleaner::DeleteStatements(const QString &TableName, const std::vector<std::int32_t> &Idx)
{
    QStringList statements;
    const QString head = QStringLiteral("Delete from \"%1\"\r\nWhere IDX in (").arg(TableName);
    QString list;
    for (std::int32_t idx : Idx) {
        if (!list.isEmpty())
            list += QLatin1Char(',');
        list += QString::number(idx);
        if (list.size() > 1000) {
            statements << head + list + QLatin1Char(')');
            list.clear();
        }
    }
    if (!list.isEmpty())
        statements << head + list + QLatin1Char(')');
    return statements;
}

TDataBaseTable TPreloadCleaner::WithoutRows(const TDataBaseTable &Table, const std::vector<int> &Rows)
{
    TDataBaseTable result;
    for (int col = 0; col < Table.FieldCount(); ++col)
        result.AddField(Table.Field(col).Name, Table.Field(col).FieldType);
    const std::set<int> skip(Rows.begin(), Rows.end());
    result.ReserveRows(Table.RowCount() - int(skip.size()));
    for (int row = 0; row < Table.RowCount(); ++row) {
        if (skip.count(row))
            continue;
        result.AddRow();
        for (int col = 0; col < Table.FieldCount(); ++col)
            result.SetField(result.RowCount() - 1, col, Table.GetField(row, col));
    }
    return result;
}

std::vector<std::int32_t> TPreloadCleaner::Clean(TProxyBase &Mapper, const QString &TableName, const QString &Where,
                                                 TCleanKind Kind, const TSetOfRow &SetOf, bool Delete,
                                                 TDataBaseTable &Table)
{
    std::vector<std::int32_t> gone;
    Table.Clear();
    Mapper.SelectAllWhere(QString(), Where, Table);
    Sort(Table, Kind);
    std::vector<std::int32_t> previous;
    for (;;) {
        const std::vector<int> rows = RowsToDelete(Table, Kind, SetOf);
        if (rows.empty())
            break;
        const std::vector<std::int32_t> idx = IdxOf(Table, rows);
        // A database that keeps rows it was told to delete would otherwise be asked for ever.
        if (Delete && idx != previous) {
            ICollector *collector = TCollectorFactory::GetCollector();
            const bool started = collector->BeginTransaction();
            auto end = OnScopeExit([&] {
                if (started)
                    collector->EndTransaction();
            });
            for (const QString &statement : DeleteStatements(TableName, idx))
                Mapper.DirectSQLStatement(statement);
            QStringList logged;
            for (std::int32_t i : idx)
                logged << QString::number(i);
            qCInfo(lcPreload).noquote() << "Deleted from" << TableName << "IDX" << logged.join(QLatin1Char(','));
            gone.insert(gone.end(), idx.begin(), idx.end());
            previous = idx;
            Table.Clear();
            Mapper.SelectAllWhere(QString(), Where, Table);
            Sort(Table, Kind);
            continue;
        }
        gone.insert(gone.end(), idx.begin(), idx.end());
        Table = WithoutRows(Table, rows);
        Sort(Table, Kind);
    }
    return gone;
}

} // namespace kv
