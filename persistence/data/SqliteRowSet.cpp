#include "persistence/data/SqliteRowSet.h"

#include "persistence/data/DataManagerBase.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/mapping/Attributes.h"
#include "platform/rtl/Exception.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace kv {

using M = TSqliteTable::TColumnMove;

int TSqliteRowSet::FieldIndexByName(const QString &Name) const
{
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].Name == Name)
            return int(c);
    return -1;
}

int TSqliteRowSet::convertedInteger(int Row, int Column) const
{
    const TCell &value = cell(Row, Column);
    switch (MoveOf(Column)) {
    case M::Float:
        return QVariant(value.Real).toInt();
    case M::Text:
        return m_texts[value.Index].toInt();
    case M::Integer:
    case M::Boolean:
    case M::Field:
        break;
    }
    return m_variants[value.Index].toInt();
}

void TSqliteRowSet::MoveRow(int Row, TAttributeList &Attributes, TDataInterface &Log) const
{
    // Each typed move gives the attribute what SetValue makes of the variant a result table holds
    // for the value (the plain kinds only, see TSqliteTable::MoveOf).
    const std::span<TCustomAttribute *const> attributes = Attributes.Items();
    const std::size_t columns = std::min(attributes.size(), m_columns.size());
    const TCell *row = m_cells.data() + std::size_t(Row) * m_columns.size();
    const M *moves = m_moves.data();
    for (std::size_t c = 0; c < columns; ++c) {
        TCustomAttribute *a = attributes[c];
        const TCell value = row[c];
        try {
            switch (moves[c]) {
            case M::Integer:
                if (std::in_range<int>(value.Int))
                    a->SetAsInteger(int(value.Int));
                else
                    a->SetAsFloat(double(value.Int));
                break;
            case M::Float:
                a->SetAsFloat(value.Real);
                break;
            case M::Text:
                a->SetAsString(m_texts[value.Index]);
                break;
            case M::Boolean:
                a->SetAsBoolean(value.Int != 0);
                break;
            case M::Field:
                a->SetValue(m_variants[value.Index]);
                break;
            }
        } catch (const std::exception &e) {
            const auto *k = dynamic_cast<const Exception *>(&e);
            Log.AddErrorToLog(QStringLiteral("Error setting attribut ") + a->Name() + QStringLiteral(", ")
                                  + (k ? k->Message() : QString::fromLocal8Bit(e.what())),
                              3);
        }
    }
}

bool TSqliteRowSet::MovesWhole(int Row, const TAttributeList &Attributes) const
{
    if (Row < 0 || Row >= m_rows || !takesEveryColumn(Attributes))
        return false;
    // An integer attribute refuses a number beyond the int range (MoveRow hands it as a float).
    const TCell *row = m_cells.data() + std::size_t(Row) * m_columns.size();
    return std::all_of(m_integerColumns.begin(), m_integerColumns.end(),
                       [row](std::size_t C) { return std::in_range<int>(row[C].Int); });
}

bool TSqliteRowSet::takesEveryColumn(const TAttributeList &Attributes) const
{
    // Asked for every list a part's rows fill: the answer is kept per list and layout (the mappers
    // of one column layout share a set).
    const std::uint64_t layout = Attributes.GetLayout();
    for (const TTaker &t : m_takers)
        if (t.List == &Attributes && t.Layout == layout)
            return t.Takes;
    const std::span<TCustomAttribute *const> attributes = Attributes.Items();
    bool takes = attributes.size() == m_columns.size();
    for (std::size_t c = 0; takes && c < m_columns.size(); ++c)
        takes = m_moves[c] != M::Field && attributes[c]
                && TSqliteTable::MoveOf(*attributes[c], m_columns[c].FieldType) == m_moves[c];
    m_takers.push_back({&Attributes, layout, takes});
    return takes;
}

void TSqliteRowSet::AddColumn(const QString &Name, TSqliteTable::TColumnMove Move, TFieldType FieldType)
{
    if (Move == M::Integer)
        m_integerColumns.push_back(m_columns.size());
    const M read = Move == M::Boolean ? M::Integer : Move;
    if (m_readRuns.empty() || m_readRuns.back().Move != read)
        m_readRuns.push_back({read, m_columns.size(), m_columns.size()});
    ++m_readRuns.back().To;
    m_columns.push_back({Name, FieldType});
    m_moves.push_back(Move);
}

void TSqliteRowSet::AddRow(const TSqliteStatement &Statement)
{
    sqlite3_stmt *statement = Statement.Handle();
    const std::size_t width = m_columns.size(), at = m_cells.size();
    m_cells.resize(at + width);
    TCell *row = m_cells.data() + at;
    ++m_rows;
    // Each column is read as the result table's cell would be, into its own kind, in column order.
    for (const TReadRun &run : m_readRuns) {
        switch (run.Move) {
        case M::Integer:
        case M::Boolean:
            for (std::size_t c = run.From; c < run.To; ++c)
                row[c].Int = sqlite3_column_int64(statement, int(c));
            break;
        case M::Float:
            for (std::size_t c = run.From; c < run.To; ++c)
                row[c].Real = sqlite3_column_double(statement, int(c));
            break;
        case M::Text:
            for (std::size_t c = run.From; c < run.To; ++c) {
                // NULL is text 0; most text columns of a row are NULL. The cell's value is asked
                // for once: its type, characters and length then come without the statement's checks.
                sqlite3_value *value = sqlite3_column_value(statement, int(c));
                if (sqlite3_value_type(value) == SQLITE_NULL) {
                    row[c].Index = 0;
                    continue;
                }
                const unsigned char *text = sqlite3_value_text(value);
                row[c].Index = textIndex(c, text, sqlite3_value_bytes(value));
            }
            break;
        case M::Field:
            for (std::size_t c = run.From; c < run.To; ++c) {
                row[c].Index = m_variants.size();
                m_variants.push_back(Statement.Column(int(c), m_columns[c].FieldType));
            }
            break;
        }
    }
}

std::size_t TSqliteRowSet::textIndex(std::size_t Column, const unsigned char *Text, int Bytes)
{
    TColumn &column = m_columns[Column];
    // Sorted selects repeat their key texts row after row (owner and profile IDs): an ASCII text
    // equal to the column's previous one shares its string.
    if (column.LastText != 0 && IsSameAsciiText(m_texts[column.LastText], Text, Bytes))
        return column.LastText;
    column.LastText = m_texts.size();
    m_texts.push_back(QString::fromUtf8(reinterpret_cast<const char *>(Text), Bytes));
    return column.LastText;
}

} // namespace kv
