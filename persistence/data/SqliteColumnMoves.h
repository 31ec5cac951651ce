#pragma once
// The typed moves of a result column into its attribute, for the two readers of the embedded store
// (the table's row loop and the row cursor). Inline: a list load runs them once per column and row,
// and each reads its value with one sqlite3 call (two for a text: its value and its length).
// Internal to the data layer.

#include "persistence/data/SqliteTable.h"
#include "persistence/mapping/Attributes.h"

#include <sqlite3.h>

#include <QString>

#include <utility>

namespace kv::sqlitemoves {

// The text of a column of the current row, nullptr for NULL, with its length in bytes. One look-up
// of the column serves the test and the read (each sqlite3_column_* call looks it up again).
struct TColumnText {
    const char *Text;
    int Bytes;
};
inline TColumnText TextOf(sqlite3_stmt *Row, int Column)
{
    sqlite3_value *value = sqlite3_column_value(Row, Column);
    if (!value || sqlite3_value_type(value) == SQLITE_NULL)
        return {nullptr, 0};
    // value_text before value_bytes: the length is that of the text form.
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return {text ? text : "", text ? sqlite3_value_bytes(value) : 0};
}

// Moves the column as a typed move does; false for a Field move (the caller loads the field).
// What each move gives the attribute is what SetValue would make of the field's variant: NULL
// reads as the kind's zero (a null text), an integer out of range goes as a float, as its
// conversion does.
[[gnu::always_inline]] inline bool MoveTyped(sqlite3_stmt *Row, int Column, TSqliteTable::TColumnMove Move, TCustomAttribute &Attribute)
{
    using M = TSqliteTable::TColumnMove;
    switch (Move) {
    case M::Integer:
        if (const sqlite3_int64 v = sqlite3_column_int64(Row, Column); std::in_range<int>(v))
            Attribute.SetAsInteger(int(v));
        else
            Attribute.SetAsFloat(double(v));
        return true;
    case M::Float:
        Attribute.SetAsFloat(sqlite3_column_double(Row, Column));
        return true;
    case M::Text: {
        const TColumnText t = TextOf(Row, Column);
        Attribute.SetAsString(t.Text ? QString::fromUtf8(t.Text, t.Bytes) : QString());
        return true;
    }
    case M::Boolean:
        Attribute.SetAsBoolean(sqlite3_column_int64(Row, Column) != 0);
        return true;
    case M::Field:
        break;
    }
    return false;
}

} // namespace kv::sqlitemoves
