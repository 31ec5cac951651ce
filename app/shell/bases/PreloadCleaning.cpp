/*
 * Finds and removes the rows of a selection that lack an identifier or a set, name an unknown
 * method, or repeat the keys of a neighbour. Clean selects and sorts, then repeats RowsToDelete
 * until it reports nothing; a pass either deletes in the database and selects again, or drops the
 * rows from the table in memory. Duplicates are sought between adjacent rows only, so the table
 * has to be sorted before each pass. The comparisons read texts and integers where they are stored
 * and fall back to the cell's text for other types.
 */
#include "app/shell/bases/PreloadCleaning.h"

#include "domain/core/Proxies.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "persistence/collector/Collector.h"
#include "platform/rtl/ScopeGuard.h"

#include <QLoggingCategory>

#include <algorithm>
#include <set>

namespace kv {

namespace {

Q_LOGGING_CATEGORY(lcPreload, "kalvora.preload")

QStringList SortKeys(TCleanKind Kind)
{
    // These are the columns of DuplicateKeys in another order, for the object methods with IDX
    // added at the end. The two lists must name the same columns, or equal rows would no longer
    // lie side by side.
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
    // The order here has no effect on the result; SameKeys stops at the first column that differs.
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

// Text without surrounding blanks; most identifiers have none.
QStringView Trimmed(QStringView Text)
{
    // Plain means ASCII above the blank. When both ends are plain there is nothing to trim; any
    // other character at an end goes to trimmed(), because Unicode has blanks outside ASCII too,
    // such as the no-break space.
    auto plain = [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x80; };
    return Text.isEmpty() || (plain(Text.front()) && plain(Text.back())) ? Text : Text.trimmed();
}

// The text of a cell as the cleaning compares it: without surrounding blanks.
QStringView Text(const TDataBaseTable &Table, int Row, int Column, QString &Holder)
{
    if (Column < 0)
        return {};
    // The returned view points into Holder and is good only until Holder is assigned again or
    // destroyed. Two cells that are compared with each other therefore need two holders.
    Holder = Table.GetFieldAsString(Row, Column);
    return Trimmed(Holder);
}

// Identifiers are compared on their upper-case forms; plain ASCII texts without making them: up to
// the first other character the upper-case forms match character for character.
bool SameText(QStringView A, QStringView B)
{
    const qsizetype n = std::min(A.size(), B.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t a = A[i].unicode(), b = B[i].unicode();
        // Beyond ASCII one letter can become two: for "strasse" and "straße" the loop passes
        // "stra", meets the ß, and compares the full upper-case forms, which are both "STRASSE".
        // The different lengths must not decide before that.
        if (a >= 0x80 || b >= 0x80)
            return A.toString().toUpper() == B.toString().toUpper();
        if (a == b)
            continue;
        a = a >= u'a' && a <= u'z' ? char16_t(a - 32) : a;
        b = b >= u'a' && b <= u'z' ? char16_t(b - 32) : b;
        if (a != b)
            return false;
    }
    if (A.size() == B.size())
        return true;
    // The longer one's rest decides only when it holds a character whose upper case is longer.
    const QStringView rest = (A.size() > B.size() ? A : B).mid(n);
    for (QChar c : rest)
        if (c.unicode() >= 0x80)
            return A.toString().toUpper() == B.toString().toUpper();
    return false;
}

// The stored value of a cell; nullptr outside the table.
const QVariant *Cell(const TDataBaseTable &Table, int Row, int Column)
{
    if (Row < 0 || Row >= Table.RowCount() || Column < 0)
        return nullptr;
    const TRowFields &values = Table.Row(Row).Values;
    return std::size_t(Column) < values.size() ? &values[std::size_t(Column)].Value : nullptr;
}

const QString *StoredText(const QVariant *Value)
{
    // A text cell is handed out as a pointer into the stored variant, without a copy, so it must
    // not be kept once the table changes.
    return Value && Value->typeId() == QMetaType::QString ? static_cast<const QString *>(Value->constData()) : nullptr;
}

// An integer cell's value: its text is its decimal form, never empty.
bool StoredInteger(const QVariant *Value, qlonglong &Result)
{
    if (!Value || Value->isNull())
        return false;
    switch (Value->typeId()) {
    case QMetaType::Int: Result = *static_cast<const int *>(Value->constData()); return true;
    case QMetaType::LongLong: Result = *static_cast<const qlonglong *>(Value->constData()); return true;
    default: return false;
    }
}

// Whether the cell's text is empty once trimmed; texts and integers are read where they lie (every
// row asks), anything else through its text.
bool EmptyText(const TDataBaseTable &Table, int Row, int Column, QString &Holder)
{
    const QVariant *value = Cell(Table, Row, Column);
    if (const QString *text = StoredText(value))
        return Trimmed(*text).isEmpty();
    qlonglong number = 0;
    if (StoredInteger(value, number))
        return false;
    // A negative column also ends here and gives an empty text, so a required column that the
    // table lacks counts as empty in each row.
    return Text(Table, Row, Column, Holder).isEmpty();
}

// Whether two cells of a column have the same text once trimmed, compared as SameText does.
bool SameCell(const TDataBaseTable &Table, int A, int B, int Column, QString &HolderA, QString &HolderB)
{
    const QVariant *a = Cell(Table, A, Column), *b = Cell(Table, B, Column);
    const QString *textA = StoredText(a), *textB = StoredText(b);
    if (textA && textB)
        return SameText(Trimmed(*textA), Trimmed(*textB));
    // Numbers are compared as such only when both cells are integers. A text "7" beside the
    // integer 7 goes through the texts below and is equal.
    qlonglong numberA = 0, numberB = 0;
    if (!textA && !textB && StoredInteger(a, numberA) && StoredInteger(b, numberB))
        return numberA == numberB;
    return SameText(Text(Table, A, Column, HolderA), Text(Table, B, Column, HolderB));
}

// The kind's columns, looked up once per pass.
struct TCleanColumns {
    TCleanColumns(const TDataBaseTable &Table, TCleanKind Kind)
    {
        auto indexes = [&Table](const QStringList &Names) {
            std::vector<int> cols;
            for (const QString &name : Names)
                cols.push_back(Table.FieldIndexByName(name));
            return cols;
        };
        Required = indexes(RequiredIDs(Kind));
        Duplicate = indexes(DuplicateKeys(Kind));
        MethodID = Table.FieldIndexByName(QStringLiteral("MethodID"));
        // The index starts at 0, so the names run from Time1 to Time5. A column the table lacks
        // keeps a negative index, which HasTime passes over.
        for (int i = 0; i < 5; ++i)
            Time[i] = Table.FieldIndexByName(QStringLiteral("Time%1").arg(i + 1));
    }
    std::vector<int> Required, Duplicate;
    int MethodID;
    int Time[5];
};

bool SameKeys(const TDataBaseTable &Table, int A, int B, const std::vector<int> &Keys)
{
    QString a, b;
    for (int key : Keys)
        if (!SameCell(Table, A, B, key, a, b))
            return false;
    return true;
}

bool HasTime(const TDataBaseTable &Table, int Row, const TCleanColumns &Columns)
{
    for (int col : Columns.Time)
        if (col >= 0 && Table.GetFieldAsInteger(Row, col) != 0)
            return true;
    return false;
}

// Whether a set's catalogue knows a method: every object of the set names the same few methods.
class TKnownMethods {
public:
    // Answers from a short list searched from the front, keyed by the set and the exact trimmed
    // text; "m1" and "M1" get an entry each. Set must not be null, as its method list is asked
    // unless the method is a base one. Beyond 64 entries the oldest goes.
    bool Known(TObjectBaseSet *Set, QStringView Method)
    {
        for (const TEntry &e : m_entries)
            if (e.Set == Set && e.Method == Method)
                return e.Known;
        const QString method = Method.toString();
        const bool known = IsBaseMethodID(method) || Set->GetMethodList()->GetItemByID(method);
        m_entries.push_back({Set, method, known});
        if (m_entries.size() > 64)
            m_entries.erase(m_entries.begin());
        return known;
    }

private:
    struct TEntry {
        TObjectBaseSet *Set;
        QString Method;
        bool Known;
    };
    std::vector<TEntry> m_entries;
};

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
    // value() gives an empty name past the end of the list, so a kind with two keys passes those
    // two and two empty ones.
    Table.SortDBTable(keys.value(0), keys.value(1), keys.value(2), keys.value(3));
}

std::vector<int> TPreloadCleaner::RowsToDelete(const TDataBaseTable &Table, TCleanKind Kind, const TSetOfRow &SetOf)
{
    const TCleanColumns columns(Table, Kind);
    TKnownMethods methods;
    std::vector<int> rows;
    QString holder;
    auto goes = [&rows](int Row) {
        // Rows are visited in order; a duplicate's later row may already be in.
        if (rows.empty() || rows.back() < Row)
            rows.push_back(Row);
    };
    for (int row = 0; row < Table.RowCount(); ++row) {
        bool missing = false;
        for (int column : columns.Required)
            missing = missing || EmptyText(Table, row, column, holder);
        TObjectBaseSet *set = missing ? nullptr : SetOf(Table, row);
        missing = missing || !set;
        if (!missing && Kind == TCleanKind::ckObjectMethods) {
            const QString *stored = StoredText(Cell(Table, row, columns.MethodID));
            missing = !methods.Known(set, stored ? Trimmed(*stored) : Text(Table, row, columns.MethodID, holder));
        }
        if (missing) {
            goes(row);
            continue;
        }
        // Of three equal rows 4, 5 and 6, rows 4 and 5 go and 6 stays. For object methods where
        // only row 4 has times, row 5 goes twice over but is entered once, and row 6 stays for
        // now; it becomes the neighbour of row 4 in the next pass and goes then. This is why Clean
        // repeats the search until nothing is found.
        const int next = row + 1;
        if (next >= Table.RowCount() || !SameKeys(Table, row, next, columns.Duplicate))
            continue;
        // Of two equal object methods the earlier stays when only it has times.
        if (Kind == TCleanKind::ckObjectMethods && HasTime(Table, row, columns) && !HasTime(Table, next, columns))
            goes(next);
        else
            goes(row);
    }
    return rows;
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
        // Tested after a number was added, so a list is never closed empty and can pass the limit
        // by its last number. With seven-digit values 125 numbers make 999 characters; the 126th
        // brings 1007 and closes the list.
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
            // The guard lives to the end of this block: the new selection below still runs before
            // EndTransaction, and the transaction is ended also when a statement throws. When
            // BeginTransaction answered false, nothing is ended here.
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
            // Remembered for the test above. If the new selection yields the same values again,
            // the next pass leaves the rows out in memory instead, which shrinks the table and so
            // brings the loop to its end.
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
