#include "persistence/data/SqliteRowSet.h"

#include "persistence/data/DataManagerBase.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/mapping/Attributes.h"
#include "platform/rtl/Exception.h"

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

int TSqliteRowSet::GetFieldAsInteger(int Row, int Column) const
{
    if (Row < 0 || Row >= m_rows || Column < 0 || Column >= ColumnCount())
        return 0;
    const TCell &value = cell(Row, Column);
    switch (MoveOf(Column)) {
    case M::Integer:
    case M::Boolean:
        return std::in_range<int>(value.Int) ? int(value.Int) : 0;
    case M::Float:
        return QVariant(value.Real).toInt();
    case M::Text:
        return m_texts[value.Index].toInt();
    case M::Field:
        break;
    }
    return m_variants[value.Index].toInt();
}

void TSqliteRowSet::MoveRow(int Row, TAttributeList &Attributes, TDataInterface &Log) const
{
    // Each typed move gives the attribute what SetValue makes of the variant a result table holds
    // for the value (the plain kinds only, see TSqliteTable::MoveOf).
    const int columns = std::min(Attributes.GetCount(), ColumnCount());
    for (int c = 0; c < columns; ++c) {
        TCustomAttribute *a = Attributes.GetItem(c);
        const TCell &value = cell(Row, c);
        try {
            switch (MoveOf(c)) {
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

void TSqliteRowSet::AddColumn(const QString &Name, TSqliteTable::TColumnMove Move) { m_columns.push_back({Name, Move}); }

void TSqliteRowSet::AddRow() { ++m_rows; }

void TSqliteRowSet::SetText(const unsigned char *Text, int Bytes, bool Null)
{
    TColumn &column = m_columns[m_cells.size() % m_columns.size()];
    if (Null) {
        m_cells.push_back({.Index = 0});
        return;
    }
    // Sorted selects repeat their key texts row after row (owner and profile IDs): an ASCII text
    // equal to the column's previous one shares its string.
    if (column.LastText != 0 && IsSameAsciiText(m_texts[column.LastText], Text, Bytes)) {
        m_cells.push_back({.Index = column.LastText});
        return;
    }
    column.LastText = m_texts.size();
    m_texts.push_back(QString::fromUtf8(reinterpret_cast<const char *>(Text), Bytes));
    m_cells.push_back({.Index = column.LastText});
}

void TSqliteRowSet::SetVariant(QVariant Value)
{
    m_cells.push_back({.Index = m_variants.size()});
    m_variants.push_back(std::move(Value));
}

} // namespace kv
