#pragma once
// In-memory result table: the rows of one select, read by typed accessors and searched by up to
// three key columns. Domain lists build their objects from it instead of reading object by object.

#include "platform/rtl/ChangeStamp.h"
#include "platform/typinfo/TypInfo.h"

#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class QImage;

namespace kv {

// Largest image memory, in megabytes, that decoding one stored picture may allocate.
inline constexpr int BitmapAllocationLimitMB = 64;

// One selected column: its name as the mapper declares it and the mapper's type code.
class TDBFieldAttr : public TObject {
public:
    TDBFieldAttr(QString name, int fieldType) : Name(std::move(name)), FieldType(fieldType) {}
    QString Name;
    int FieldType;
};

// One cell; no TObject, as a bulk load holds millions of them.
class TDatabaseField {
public:
    QVariant Value; // null, integer, float, Boolean, date-time (as TDateTime double), text or binary
};

// The fields of one row: a view of the cells its table holds for it. Tables keep the cells of many
// rows in one block, so that filling a table allocates per block rather than per row.
class TRowFields {
public:
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    TDatabaseField &operator[](std::size_t i) { return m_first[i]; }
    const TDatabaseField &operator[](std::size_t i) const { return m_first[i]; }
    TDatabaseField *begin() { return m_first; }
    TDatabaseField *end() { return m_first + m_count; }
    const TDatabaseField *begin() const { return m_first; }
    const TDatabaseField *end() const { return m_first + m_count; }

    TRowFields(const TRowFields &) = default;
    // Assigning would point the view at other cells, not copy the values: copy them one by one.
    TRowFields &operator=(const TRowFields &) = delete;

private:
    friend class TDataBaseRow;
    friend class TDataBaseTable;
    TRowFields(TDatabaseField *first, std::size_t count) : m_first(first), m_count(count) {}
    TDatabaseField *m_first = nullptr;
    std::size_t m_count = 0;
};

class TDataBaseRow {
public:
    TDataBaseRow(TDataBaseRow &&other) noexcept : Values(other.Values) {}
    // Rows change places when their table is sorted; their cells stay where they are.
    TDataBaseRow &operator=(TDataBaseRow &&other) noexcept
    {
        Values.m_first = other.Values.m_first;
        Values.m_count = other.Values.m_count;
        return *this;
    }

    TRowFields Values; // in the order of the table's fields

private:
    friend class TDataBaseTable;
    TDataBaseRow(TDatabaseField *first, std::size_t count) : Values(first, count) {}
};

// Description of a database handed to the persistence library when it creates one.
class TRowBinding;

class TDBInfo : public TObject {
public:
    TDBInfo(QString name, QString text1, QString text2)
        : Name(std::move(name)), Text1(std::move(text1)), Text2(std::move(text2)) {}
    QString Name;
    QString Text1;
    QString Text2;
};

class TDataBaseTable : public TObject {
public:
    TDataBaseTable();
    ~TDataBaseTable() override;
    TDataBaseTable(TDataBaseTable &&) noexcept;
    TDataBaseTable &operator=(TDataBaseTable &&) noexcept;

    // Frees rows and columns; keeps SelectFields, Distinct and the sort keys.
    void Clear();

    // Columns are added by the mapper that fills the table; the table owns them.
    void AddField(const QString &name, int fieldType);
    int FieldCount() const { return int(m_fields.size()); }
    const TDBFieldAttr &Field(int col) const { return *m_fields[size_t(col)]; }
    // Reserves room for count rows before a fill.
    void ReserveRows(int count);
    // Appends a row of FieldCount() null values and returns it for filling.
    TDataBaseRow &AddRow();
    int RowCount() const { return int(m_rows.size()); }
    const TDataBaseRow &Row(int row) const { return m_rows[size_t(row)]; }
    // Writes one value; ignored outside the table.
    void SetField(int row, int col, const QVariant &value);
    void SetField(int row, int col, QVariant &&value);

    QStringList SelectFields; // when not empty the mapper selects only these columns
    bool Distinct = false;

    // Stands for the table's rows and columns as they are: it changes with every row or column
    // added or dropped and every sort or clear (not with the cells' values), and no other table
    // shows the same one. A reader that keeps what it found out about the rows tells by it that
    // they still stand where they stood.
    using TLayout = TChangeStamp;
    TLayout Layout() const { return m_layout.Stamp(); }

    // The binding of the columns to the properties of Class, made at the first call after the
    // columns changed. A table is read on one thread at a time (its searches sort it).
    const TRowBinding &Binding(const TClassInfo &Class) const;
    // The same, leaving out the columns named in Without, which the loader moves itself (as a key
    // that is stored without the published setter's registration).
    const TRowBinding &Binding(const TClassInfo &Class, std::initializer_list<const char *> Without) const;

    // Position of the first column named exactly Name (case-sensitive); -1 when none.
    int FieldIndexByName(const QString &name) const;

    // The stored value; the empty text outside the table.
    QVariant GetField(int row, int col) const;
    int GetFieldAsInteger(int row, int col) const;
    double GetFieldAsFloat(int row, int col) const;
    bool GetFieldAsBoolean(int row, int col) const;
    QString GetFieldAsString(int row, int col) const;
    double GetFieldAsDateTime(int row, int col) const;
    QVariant GetFieldAsVariant(int row, int col) const;
    // Decodes the value's bytes into bitmap (at most BitmapAllocationLimitMB of image memory); false,
    // bitmap unchanged, when the value is empty or not a readable picture.
    bool GetFieldAsBitmap(int row, int col, QImage &bitmap) const;

    static QVariant VarStrToUpperCase(const QVariant &value);

    // Sorts by up to four columns by name; an empty or unknown name leaves that key unused.
    void SortDBTable(const QString &f1, const QString &f2 = {}, const QString &f3 = {}, const QString &f4 = {});

    // A row whose column FieldName equals Value, or -1. Sorts the table by that column first
    // unless it already is.
    int FindRow(const QVariant &value, const QString &fieldName);
    // First row whose named keys equal the values, or -1; sorts by the keys first unless sorted so.
    int FindFirstRow(const QVariant &v1, const QVariant &v2, const QVariant &v3,
                     const QString &f1, const QString &f2 = {}, const QString &f3 = {});
    // Row + 1 when that row matches the same keys, else -1.
    int FindNextRow(int row, const QVariant &v1, const QVariant &v2, const QVariant &v3,
                    const QString &f1, const QString &f2 = {}, const QString &f3 = {}) const;

    // Comma list of the positive integers of column FieldName over the rows whose FilterField
    // equals FilterValue (all rows when FilterField is empty); empty when there is none.
    QString MakeIDXListStr(const QString &fieldName, const QString &filterField = {},
                           const QVariant &filterValue = {}) const;

    // The one key comparison of sorting and searching: numbers as numbers, texts case-insensitively
    // with digits-first texts in numeric order; null sorts first.
    static int CompareValues(const QVariant &a, const QVariant &b);

private:
    bool sortedBy(const int *keys, std::size_t count) const;
    // The stored value; nullptr outside the table.
    const QVariant *valueAt(int row, int col) const;
    int compareKeys(const TDataBaseRow &row, const int *cols, std::size_t count, const QVariant *values) const;
    TDatabaseField *takeCells(std::size_t count);
    void widenRows();

    void changed() { m_layout.Changed(); }

    TChangeCounter m_layout;
    std::vector<std::unique_ptr<TDBFieldAttr>> m_fields;
    // Cell blocks in the order they were made; a row's cells lie together in one of them.
    std::vector<std::unique_ptr<TDatabaseField[]>> m_blocks;
    std::size_t m_blockUsed = 0, m_blockSize = 0; // cells of the last block
    std::size_t m_reservedRows = 0;
    std::vector<TDataBaseRow> m_rows;
    mutable std::vector<std::unique_ptr<TRowBinding>> m_bindings; // of the present columns
    int m_sortKeys[4] = {-1, -1, -1, -1};
    bool m_sorted = false; // rows are in the order of m_sortKeys
    // The columns the last FindFirstRow found for its three names: the searches of a bulk load ask
    // by the same names again and again (checked against the name before use).
    int m_lastFound[3] = {-1, -1, -1};
};

} // namespace kv
