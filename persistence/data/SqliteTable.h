#pragma once
// The table object of one mapper's table in a database folder's tables file: locates rows by key
// values, reads the rows of one owner, inserts, updates and deletes rows, each write under the
// table file's write lock. Values travel through the data set's fields and the column attributes.

#include "persistence/data/SqliteDialect.h"
#include "persistence/data/SqliteEngine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kv {

class TAttributeList;
class TCustomAttribute;
class TCustomAttributeList;

class TSqliteTable : public TDataSet {
    KV_CLASS(TSqliteTable)
public:
    TSqliteTable(TSqliteConnection &connection, QString tableName);
    ~TSqliteTable() override;

    bool IsTable() const override { return true; }
    QString TableName() const override { return m_tableName; }
    TDBConnection *Connection() const override { return &m_connection; }
    bool Active() const override { return m_active; }

    // Reads the table's columns into the field list; field types from the declaration. Raises EDBError
    // when the table does not exist.
    void Open(const TAttributeList &declaration);
    void Close();
    // Re-reads the column list when the table's structure or the declaration changed since it was read.
    void Refresh(const TAttributeList &declaration);

    // Loads the row whose key columns equal the keys' values into the fields; false when none.
    bool Locate(const TCustomAttributeList &keys);
    // Empties the fields for a new row (all null, none modified).
    void NewRow();
    // Inserts a row of the modified fields; returns its rowid. The auto-increment key is generated,
    // unless withKey: then the key field's value is the new row's key. Raises EDBError.
    qlonglong InsertRow(bool withKey = false);
    // Writes the modified fields into the row of the key values; false when there is no row. Raises EDBError.
    bool UpdateRow(const TCustomAttributeList &keys);
    // Deletes the row of the key values; false when there is none.
    bool Delete(const TCustomAttributeList &keys);
    // Deletes every row whose columns equal the values of the given attributes; the number deleted.
    int DeleteWhere(const TCustomAttributeList &criteria);
    // How a column read by ForEachRow reaches its attribute. Typed moves read the statement's value
    // straight into an attribute of the kind that the column's storage gives (exactly what the
    // field's variant would give it); the rest load the field and the attribute takes its variant.
    enum class TColumnMove : std::uint8_t { Field, Integer, Float, Text, Boolean };
    // The move for an attribute read from the field at that position.
    TColumnMove MoveOf(const TCustomAttribute &attribute, int field) const;
    // The move for an attribute read from a column of that field type.
    static TColumnMove MoveOf(const TCustomAttribute &attribute, TFieldType type);
    // Moves the value of the current row's column into attribute (the field at that position for a
    // Field move); raises what the attribute raises for a value it cannot take.
    void MoveColumn(const TSqliteStatement &row, int column, int field, TColumnMove move, TCustomAttribute &attribute);
    // Reads the rows of the owner (the foreign-key values; every row with loadAll) in the order of
    // orderBy's columns, selecting the fields at the given positions (column i is fields[i]), and
    // calls row() per row with the statement on it. Returns whether a row was found.
    bool ForEachRow(const TCustomAttributeList &owner, bool loadAll, const QStringList &orderBy,
                    const std::vector<int> &fields, const std::function<void(const TSqliteStatement &)> &row);

    // The field position of each attribute of declaration, as FindField finds it (-1 when the table
    // has no such column); looked up once per column list and declaration layout, not per row.
    const std::vector<int> &FieldPositions(const TAttributeList &declaration);

private:
    void loadRow(TSqliteStatement &statement);
    QString whereOf(const TCustomAttributeList &criteria, QVariantList &params) const;

    TSqliteConnection &m_connection;
    QString m_tableName;
    bool m_active = false;
    int m_autoIncField = -1; // the field of the generated key; -1 without one
    std::unique_ptr<TSqliteStatement> m_locate; // the last key look-up, kept prepared
    QString m_locateSQL;
    std::unique_ptr<TSqliteStatement> m_update; // the last UPDATE, kept prepared
    std::vector<int> m_updateFields;             // the columns it writes (field positions)
    QStringList m_updateKeys;                    // the key columns of its WHERE
    std::unique_ptr<TSqliteStatement> m_insert; // the last INSERT, kept prepared
    std::vector<int> m_insertFields;             // the columns it writes (field positions)
    std::vector<int> m_written;                  // the columns a write finds modified (kept for its capacity)
    // What the column list was read from: the file's schema version and the declaration's layout.
    int m_schemaVersion = -1;
    const TAttributeList *m_declaration = nullptr;
    std::uint64_t m_declarationLayout = 0;
    // What FieldPositions answered last, and for which declaration and layout (reset on Open).
    std::vector<int> m_positions;
    const TAttributeList *m_positionsOf = nullptr;
    std::uint64_t m_positionsLayout = 0;
};

} // namespace kv
