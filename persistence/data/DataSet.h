#pragma once
// The engine layer's row objects as the mappers see them: a connection is one database folder,
// a data set is the table (or query result) of one mapper with the fields of its current row.
// The column attributes read and write these fields (GetFieldValue / SetFieldValue).

#include "domain/core/DomainExceptions.h"
#include "persistence/data/FieldTypes.h"
#include "platform/typinfo/TypInfo.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace kv {

// Database failures: every failed read, write or structure change of a table is raised as this.
KV_DECLARE_EXCEPTION(EDBError, EZVRException)

// One column of a data set's current row. The value is null, an integer (qlonglong), a float
// (double; date-times as TDateTime days), a Boolean, a text (QString) or binary (QByteArray).
class TField {
public:
    TField(QString fieldName, TFieldType dataType, int size)
        : m_name(std::move(fieldName)), m_dataType(dataType), m_size(size) {}

    // Column name as stored in the table.
    const QString &FieldName() const { return m_name; }
    // The column's declared field type.
    TFieldType DataType() const { return m_dataType; }
    // Declared size (texts: characters); 0 when the type has none.
    int Size() const { return m_size; }

    // The current row's value; null for SQL NULL.
    const QVariant &AsVariant() const { return m_value; }
    // Sets the value that the next Post writes and marks the field modified.
    void SetAsVariant(const QVariant &value) { m_value = value; m_modified = true; }
    bool IsNull() const { return m_value.isNull(); }
    QString AsString() const { return m_value.toString(); }
    qlonglong AsInteger() const { return m_value.toLongLong(); }
    double AsFloat() const { return m_value.toDouble(); }
    bool AsBoolean() const { return m_value.toBool(); }
    // Clears the value to null without marking the field modified.
    void Clear() { m_value = QVariant(); }

    // Engine use: whether SetAsVariant was called since the row was loaded or posted.
    bool Modified() const { return m_modified; }
    // Engine use: loads a value read from the database.
    void Load(QVariant value) { m_value.swap(value); m_modified = false; }
    // Engine use: the column was written.
    void ClearModified() { m_modified = false; }

private:
    QString m_name;
    TFieldType m_dataType;
    int m_size;
    QVariant m_value;
    bool m_modified = false;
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
