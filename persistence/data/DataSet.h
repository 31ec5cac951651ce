#pragma once
// The engine layer's row objects as the mappers see them: a connection is one database folder,
// a data set is the table (or query result) of one mapper with the fields of its current row.
// The column attributes read and write these fields (GetFieldValue / SetFieldValue).

#include "domain/core/DomainExceptions.h"
#include "persistence/data/FieldTypes.h"
#include "platform/typinfo/TypInfo.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace kv {

// Database failures: every failed read, write or structure change of a table is raised as this.
KV_DECLARE_EXCEPTION(EDBError, EZVRException)

// One column of a data set's current row. The value is null, an integer (qlonglong), a float
// (double; date-times as TDateTime days), a Boolean, a text (QString) or binary (QByteArray).
// Rows are written column by column, so a plain number or Boolean is kept as itself, without a
// variant; it reads back as the variant of its type would.
class TField {
public:
    // How the value is held: typed for the plain kinds, else as a variant.
    enum class TKind : std::uint8_t { Null, Int, LongLong, Double, Bool, Variant };

    TField(QString fieldName, TFieldType dataType, int size)
        : m_name(std::move(fieldName)), m_dataType(dataType), m_size(size) {}

    // Column name as stored in the table.
    const QString &FieldName() const { return m_name; }
    // The column's declared field type.
    TFieldType DataType() const { return m_dataType; }
    // Declared size (texts: characters); 0 when the type has none.
    int Size() const { return m_size; }

    // The current row's value; null for SQL NULL.
    QVariant AsVariant() const;
    // Sets the value that the next Post writes and marks the field modified.
    void SetAsVariant(const QVariant &value) { m_value = value; m_kind = TKind::Variant; m_modified = true; }
    // The same for a plain value: AsVariant then gives the variant of that type.
    void SetAsInt(int value) { setNumber(TKind::Int); m_number.Int = value; }
    void SetAsDouble(double value) { setNumber(TKind::Double); m_number.Double = value; }
    void SetAsBool(bool value) { setNumber(TKind::Bool); m_number.Bool = value; }
    bool IsNull() const { return m_kind == TKind::Null || (m_kind == TKind::Variant && m_value.isNull()); }
    QString AsString() const { return AsVariant().toString(); }
    qlonglong AsInteger() const { return AsVariant().toLongLong(); }
    double AsFloat() const { return AsVariant().toDouble(); }
    bool AsBoolean() const { return AsVariant().toBool(); }
    // Clears the value to null without marking the field modified.
    void Clear() { clearValue(); }

    // Engine use: how the value is held, and the plain value of each typed kind.
    TKind Kind() const { return m_kind; }
    int IntValue() const { return m_number.Int; }
    qlonglong LongLongValue() const { return m_number.LongLong; }
    double DoubleValue() const { return m_number.Double; }
    bool BoolValue() const { return m_number.Bool; }
    // Engine use: whether a value was set since the row was loaded or posted.
    bool Modified() const { return m_modified; }
    // Engine use: loads a value read from the database.
    void Load(QVariant value) { m_value.swap(value); m_kind = TKind::Variant; m_modified = false; }
    // Engine use: loads a generated key.
    void LoadKey(qlonglong value) { setNumber(TKind::LongLong); m_number.LongLong = value; m_modified = false; }
    // Engine use: empties the field for a new row (null, not modified).
    void Reset() { clearValue(); m_modified = false; }
    // Engine use: the column was written.
    void ClearModified() { m_modified = false; }

private:
    void clearValue()
    {
        if (m_kind == TKind::Variant)
            m_value = QVariant();
        m_kind = TKind::Null;
    }
    void setNumber(TKind kind)
    {
        clearValue();
        m_kind = kind;
        m_modified = true;
    }

    QString m_name;
    TFieldType m_dataType;
    int m_size;
    TKind m_kind = TKind::Null;
    bool m_modified = false;
    union {
        int Int;
        qlonglong LongLong;
        double Double;
        bool Bool;
    } m_number{};
    QVariant m_value; // only for the Variant kind
};

// A database connection: one database folder of the back end.
class TDBConnection : public TObject {
    KV_CLASS(TDBConnection)
public:
    ~TDBConnection() override;
    // The connection's name ("Customer", "User").
    virtual QString Name() const = 0;
    // The folder the connection is open on; empty when not connected.
    virtual QString Folder() const = 0;
    virtual bool Connected() const = 0;
};

// The table object (or query result) of a mapper, with the fields of its current row.
// The data interface owns every data set; a mapper keeps a non-owning pointer until its Reset.
class TDataSet : public TObject {
    KV_CLASS(TDataSet)
public:
    ~TDataSet() override;

    // True for a table object, false for a query result.
    virtual bool IsTable() const = 0;
    // The table's name; empty for a query.
    virtual QString TableName() const = 0;
    // The connection the data set belongs to (not owned).
    virtual TDBConnection *Connection() const = 0;
    // Whether the data set is open.
    virtual bool Active() const = 0;

    int FieldCount() const { return int(m_fields.size()); }
    // Field by position (0-based).
    TField &Fields(int index) { return m_fields[size_t(index)]; }
    const TField &Fields(int index) const { return m_fields[size_t(index)]; }
    // Field of that name (case-insensitive); nullptr when the data set has none.
    TField *FindField(const QString &fieldName);
    // Field of that name (case-insensitive); raises EDBError "Field '<name>' not found" when missing.
    TField &FieldByName(const QString &fieldName);

protected:
    // Replaces the field list (the engine calls it when the data set is opened).
    void SetFields(std::vector<TField> fields) { m_fields = std::move(fields); }
    std::vector<TField> &FieldList() { return m_fields; }

private:
    std::vector<TField> m_fields;
};

} // namespace kv
