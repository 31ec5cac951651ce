#pragma once
// Column attributes: one attribute per table column, in declaration order, holding the value that a
// mapper is moving between a domain object and a row. The attribute list of a mapper also holds the
// table name, the indexes and three derived sub-lists (keys, foreign keys, direct-load columns), and
// renders the SQL fragments and the value part of the object text.
//
// Attribute lists belong to one mapper and are used under the data lock; they lock nothing themselves.

#include "persistence/data/DataSet.h"
#include "persistence/data/FieldTypes.h"
#include "platform/rtl/Exception.h"
#include "platform/typinfo/ComponentStream.h"
#include "platform/typinfo/TypInfo.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kv {

// A text as a float; accepts "." or "," as the decimal separator. Raises EConvertError on bad text.
double AttrTextToFloat(const QString &text);
// A float as invariant text ("." decimal, shortest exact form).
QString AttrFloatToText(double value);
// A date-time as the fixed text "dd-mm-yyyy hh:nn:ss:zzz"; raises EConvertError for NaN and for
// values outside the years 1 to 9999.
QString AttrDateTimeToText(double value);
// The positional parse of "dd-mm-yyyy hh:nn:ss:zzz" (missing parts default); raises EConvertError
// when a part is out of range.
double AttrTextToDateTime(const QString &text);

// Converts object text to the variant of a field type (see ConvertValueDef for the default rules).
QVariant ConvertValue(const QString &text, TFieldType fieldType);
// As ConvertValue, with the declared default deciding integer and boolean texts.
QVariant ConvertValueDef(const QString &text, TFieldType fieldType, const QVariant &defaultValue);

class TCustomAttributeList;
class TAttributeList;

// One column. The value accessors convert between the attribute's kind and the asked type.
class TCustomAttribute : public TObject {
    KV_CLASS(TCustomAttribute)
public:
    // An attribute of list (the owning column list), or of none.
    explicit TCustomAttribute(TAttributeList *list);
    ~TCustomAttribute() override;
    TCustomAttribute(const TCustomAttribute &) = delete;
    TCustomAttribute &operator=(const TCustomAttribute &) = delete;

    // Flag setters; the list's attributes keep its sub-lists in step.
    virtual void SetDirectLoad(bool value);
    virtual void SetForeinKey(bool value);
    // Sets the null value explicitly: the column then takes part in the empty-record test.
    virtual void SetNullValue(const QVariant &value);
    virtual void SetIsKey(bool value);

    // The value in the kind's own variant type.
    virtual QVariant GetValue() const = 0;
    // Sets the value from a variant (Null gives the kind's zero); raises EConvertError when it does not convert.
    virtual void SetValue(const QVariant &value) = 0;
    virtual double GetAsDateTime() const = 0;
    virtual void SetAsDateTime(double value) = 0;
    virtual double GetAsFloat() const = 0;
    virtual void SetAsFloat(double value) = 0;
    virtual bool GetAsBoolean() const = 0;
    virtual void SetAsBoolean(bool value) = 0;
    virtual int GetAsInteger() const = 0;
    virtual void SetAsInteger(int value) = 0;
    // The value as object text; floats and date-times in the invariant forms.
    virtual QString GetAsString() const = 0;
    // Sets the value from text; raises EConvertError for text the kind cannot read.
    virtual void SetAsString(const QString &value) = 0;

    // Component and stream operations; only the blob kind stores anything.
    virtual void SetComponent(const TObject &component);
    virtual TObject *GetComponent() const { return nullptr; }
    // Reads the stored published properties into component; false when nothing is stored. Child
    // components are made only of the classes options allows.
    virtual bool ReadComponent(TObject &component, const TComponentReadOptions &options) const;
    bool ReadComponent(TObject &component) const { return ReadComponent(component, TComponentReadOptions{}); }
    virtual void LoadFromStream(const QByteArray &stream);
    virtual QByteArray SaveToStream() const;

    // Copies type, name, key flag, null value, changed flag, size, direct-load flag and the value.
    virtual void Assign(const TCustomAttribute &other);
    // Resets the value to the (explicit) null value or the kind's zero; clears the changed flag.
    virtual void Clear() = 0;
    // Writes the value into the field and clears the changed flag.
    virtual void SetFieldValue(TField &field);
    // Whether GetValue() gives a null variant (the value of a plain kind never is one).
    virtual bool ValueIsNull() const { return GetValue().isNull(); }
    // Takes the value from the field.
    virtual void GetFieldValue(const TField &field);
    virtual bool IsNull() const = 0;
    virtual bool IsEmpty() const = 0;

    void SetValueChange(bool value) { m_changed = value; }
    bool GetValueChange() const { return m_changed; }
    // Sets the field type, which clears the value.
    void SetFieldType(TFieldType fieldType);
    TFieldType GetFieldType() const { return m_fieldType; }
    // True when the value changed since the last clear or write and the column is not generated.
    bool GetSaveValue() const { return m_changed && m_fieldType != TFieldType::ftAutoInc; }
    bool GetDirectLoad() const { return m_directLoad || m_isKey; }
    // Sets the null value without making the column part of the empty-record test.
    void SetNullValueEx(const QVariant &value) { m_nullValue = value; }
    // The hash of the column name (cached).
    int GetHashCode() const;
    // Removes the attribute from its list, which frees it.
    void Delete();

    const QString &Name() const { return m_name; }
    void SetName(const QString &name) { m_name = name; }
    const QString &PropertyName() const { return m_propertyName; }
    // Binds the attribute to another property (a new layout of its list).
    void SetPropertyName(const QString &name);
    bool GetIsKey() const { return m_isKey; }
    bool GetForeinKey() const { return m_foreignKey; }
    int GetSize() const { return m_size; }
    void SetSize(int size) { m_size = size; }
    const QVariant &GetNullValue() const { return m_nullValue; }
    bool GetNullValueSet() const { return m_nullValueSet; }
    const QVariant &DefaultValue() const { return m_defaultValue; }
    void SetDefaultValue(const QVariant &value)
    {
        m_defaultValue = value;
        m_hasDefault = !value.isNull();
    }
    TAttributeList *GetList() const { return m_list; }

protected:
    bool m_nullValueSet = false;
    TFieldType m_fieldType = TFieldType::ftUnknown;
    QString m_name;
    bool m_isKey = false;
    QVariant m_nullValue = QVariant(0);
    TAttributeList *m_list;
    bool m_changed = false;
    int m_size = 0;
    bool m_directLoad = false;
    bool m_foreignKey = false;
    QString m_propertyName;
    mutable int m_hashCode = 0;
    QVariant m_defaultValue;
    bool m_hasDefault = false; // m_defaultValue is not null: a boolean read row after row asks it
};

// An attribute of a TAttributeList: keeps the list's sub-lists in step with its flags.
class TAttribute : public TCustomAttribute {
    KV_CLASS(TAttribute)
public:
    using TCustomAttribute::TCustomAttribute;
    // Leaves the index, key, direct-load and foreign-key lists.
    ~TAttribute() override;
    void SetDirectLoad(bool value) override;
    void SetForeinKey(bool value) override;
    void SetNullValue(const QVariant &value) override;
    void SetIsKey(bool value) override;

protected:
    TAttributeList *attributeList() const;
};

class TStringAttribute : public TAttribute {
    KV_CLASS(TStringAttribute)
public:
    explicit TStringAttribute(TAttributeList *list);
    QVariant GetValue() const override { return m_value; }
    void SetValue(const QVariant &value) override;
    double GetAsDateTime() const override;
    void SetAsDateTime(double value) override;
    double GetAsFloat() const override;
    void SetAsFloat(double value) override;
    bool GetAsBoolean() const override { return m_value == QLatin1String("True"); }
    void SetAsBoolean(bool value) override;
    int GetAsInteger() const override;
    void SetAsInteger(int value) override;
    QString GetAsString() const override { return m_value; }
    // The text itself, for readers that compare it row after row without taking a copy.
    const QString &Text() const { return m_value; }
    void SetAsString(const QString &value) override;
    bool ValueIsNull() const override { return false; }
    void Clear() override;
    bool IsNull() const override;
    bool IsEmpty() const override { return IsNull(); }

private:
    QString m_value;
};

class TIntegerAttribute : public TAttribute {
    KV_CLASS(TIntegerAttribute)
public:
    using TAttribute::TAttribute;
    QVariant GetValue() const override { return m_value; }
    void SetValue(const QVariant &value) override;
    double GetAsDateTime() const override { return m_value; }
    void SetAsDateTime(double value) override;
    double GetAsFloat() const override { return m_value; }
    void SetAsFloat(double value) override;
    bool GetAsBoolean() const override { return m_value == 1; }
    void SetAsBoolean(bool value) override;
    int GetAsInteger() const override { return m_value; }
    void SetAsInteger(int value) override;
    QString GetAsString() const override { return QString::number(m_value); }
    void SetAsString(const QString &value) override;
    void SetFieldValue(TField &field) override { field.SetAsInt(m_value); m_changed = false; }
    void GetFieldValue(const TField &field) override;
    bool ValueIsNull() const override { return false; }
    void Clear() override;
    bool IsNull() const override;
    bool IsEmpty() const override { return IsNull(); }

private:
    int m_value = 0;
};

class TFloatAttribute : public TAttribute {
    KV_CLASS(TFloatAttribute)
public:
    using TAttribute::TAttribute;
    QVariant GetValue() const override { return m_value; }
    void SetValue(const QVariant &value) override;
    double GetAsDateTime() const override { return m_value; }
    void SetAsDateTime(double value) override;
    double GetAsFloat() const override { return m_value; }
    void SetAsFloat(double value) override;
    bool GetAsBoolean() const override { return false; }
    void SetAsBoolean(bool value) override;
    int GetAsInteger() const override;
    void SetAsInteger(int value) override;
    QString GetAsString() const override { return AttrFloatToText(m_value); }
    void SetAsString(const QString &value) override;
    void SetFieldValue(TField &field) override { field.SetAsDouble(m_value); m_changed = false; }
    bool ValueIsNull() const override { return false; }
    void Clear() override;
    bool IsNull() const override;
    bool IsEmpty() const override { return IsNull(); }

private:
    double m_value = 0.0;
};

// Date-times as days since 30 December 1899. Booleans are stored as 1 (true) and 0 (false), as in
// the integer kind.
class TDateTimeAttribute : public TAttribute {
    KV_CLASS(TDateTimeAttribute)
public:
    using TAttribute::TAttribute;
    QVariant GetValue() const override { return m_value; }
    void SetValue(const QVariant &value) override;
    double GetAsDateTime() const override { return m_value; }
    void SetAsDateTime(double value) override;
    double GetAsFloat() const override { return m_value; }
    void SetAsFloat(double value) override;
    bool GetAsBoolean() const override { return m_value == 1.0; }
    void SetAsBoolean(bool value) override;
    int GetAsInteger() const override;
    void SetAsInteger(int value) override;
    QString GetAsString() const override { return AttrDateTimeToText(m_value); }
    void SetAsString(const QString &value) override;
    void SetFieldValue(TField &field) override { field.SetAsDouble(m_value); m_changed = false; }
    bool ValueIsNull() const override { return false; }
    void Clear() override;
    bool IsNull() const override { return m_value == 0.0; }
    bool IsEmpty() const override;

private:
    double m_value = 0.0;
};

class TBooleanAttribute : public TAttribute {
    KV_CLASS(TBooleanAttribute)
public:
    explicit TBooleanAttribute(TAttributeList *list);
    QVariant GetValue() const override { return m_value; }
    void SetValue(const QVariant &value) override;
    double GetAsDateTime() const override { return m_value ? 1.0 : 0.0; }
    void SetAsDateTime(double value) override;
    double GetAsFloat() const override { return m_value ? 1.0 : 0.0; }
    void SetAsFloat(double value) override;
    // The value, or the declared default while the value equals the null value.
    bool GetAsBoolean() const override;
    void SetAsBoolean(bool value) override;
    int GetAsInteger() const override { return m_value ? 1 : 0; }
    void SetAsInteger(int value) override;
    QString GetAsString() const override;
    void SetAsString(const QString &value) override;
    void SetFieldValue(TField &field) override { field.SetAsBool(m_value); m_changed = false; }
    bool ValueIsNull() const override { return false; }
    void Clear() override;
    bool IsNull() const override;
    bool IsEmpty() const override;

private:
    bool m_value = false;
};

// Binary content (pictures, drawings, stored settings objects).
class TBlobAttribute : public TAttribute {
    KV_CLASS(TBlobAttribute)
public:
    using TAttribute::TAttribute;
    QVariant GetValue() const override { return GetAsString(); }
    void SetValue(const QVariant &value) override;
    double GetAsDateTime() const override { return 0.0; }
    void SetAsDateTime(double) override {}
    double GetAsFloat() const override { return 0.0; }
    void SetAsFloat(double) override {}
    bool GetAsBoolean() const override { return false; }
    void SetAsBoolean(bool) override {}
    int GetAsInteger() const override { return 0; }
    void SetAsInteger(int) override {}
    // The binary component form byte for byte (one character per byte), the text form as UTF-8.
    QString GetAsString() const override;
    void SetAsString(const QString &value) override;
    // Stores the component's published properties in the binary component form.
    void SetComponent(const TObject &component) override;
    // Reads back what SetComponent stored; false for an empty blob, EReadError (nothing changed)
    // for a damaged one.
    bool ReadComponent(TObject &component, const TComponentReadOptions &options) const override;
    using TCustomAttribute::ReadComponent;
    void LoadFromStream(const QByteArray &stream) override;
    QByteArray SaveToStream() const override { return m_stream; }
    void Assign(const TCustomAttribute &other) override;
    void Clear() override { m_stream.clear(); }
    // Writes the bytes into the field and clears the changed flag.
    void SetFieldValue(TField &field) override;
    void GetFieldValue(const TField &field) override;
    bool IsNull() const override { return m_stream.isEmpty(); }
    bool IsEmpty() const override { return m_stream.isEmpty(); }
    const QByteArray &Stream() const { return m_stream; }

private:
    QByteArray m_stream;
};

// An ordered list of attributes with the table name and the quotes: what reads and renders a list.
// Ownership is the kind's: TAttributeList owns its attributes, TAttributeView and its kinds do not.
class TCustomAttributeList : public TObject {
    KV_CLASS(TCustomAttributeList)
public:
    TCustomAttributeList(const TCustomAttributeList &) = delete;
    TCustomAttributeList &operator=(const TCustomAttributeList &) = delete;

    // Empties the list and the cached select text (an owning list frees its attributes).
    virtual void Clear();

    int GetCount() const { return int(m_items.size()); }
    // Attribute at position index; raises EListError on a bad index.
    TCustomAttribute *GetItem(int index) const
    {
        if (index < 0 || index >= GetCount())
            raiseOutOfBounds(index);
        return m_items[std::size_t(index)];
    }
    TCustomAttribute *operator[](int index) const { return GetItem(index); }
    // The attributes in their order, for a walk over a whole row.
    std::span<TCustomAttribute *const> Items() const { return m_items; }
    int IndexOf(const TCustomAttribute *attribute) const;
    // First attribute of that column name (case-sensitive), nullptr when none.
    TCustomAttribute *AttByName(const QString &name) const;
    int IndexOfName(const QString &name) const;

    // The value of each attribute (one attribute: its plain value; else a list, empty for none).
    QVariant AsVariant() const;
    // Clear on every attribute.
    void ClearValues();
    // The column names joined by ";".
    QString GetNames() const;
    // `"Table"."A", "Table"."B"` (cached at the first non-empty result).
    QString GetSelecteAttributes() const;

    // Changes whenever attributes are added, removed, replaced or bound to other properties, so
    // that what was derived from the layout (a mapper's property binding) knows when to rebuild.
    // No two lists share a value: one made where a freed one was is not taken for it.
    std::uint64_t GetLayout() const { return m_layout; }
    const QString &LeftQuote() const { return m_leftQuote; }
    const QString &RightQuote() const { return m_rightQuote; }
    void SetQuotes(const QString &left, const QString &right) { m_leftQuote = left; m_rightQuote = right; }
    const QString &GetTableName() const { return m_tableName; }
    void SetTableName(const QString &name) { m_tableName = name; }

protected:
    TCustomAttributeList() = default;
    ~TCustomAttributeList() override = default;
    // Forgets the pointer without freeing it (an attribute leaving a sub-list).
    void extract(const TCustomAttribute *attribute);
    // Raises the out-of-bounds Exception of GetItem (kept out of the inline path).
    [[noreturn]] static void raiseOutOfBounds(int index);
    // A layout value no list had before.
    static std::uint64_t nextLayout();
    friend class TAttribute;
    friend class TCustomAttribute;
    friend class TIndexList;

    std::vector<TCustomAttribute *> m_items;
    std::uint64_t m_layout = nextLayout();
    mutable QString m_selectCache;
    QString m_leftQuote = QStringLiteral("\"");
    QString m_rightQuote = QStringLiteral("\"");
    QString m_tableName;
};

// A non-owning view of attributes that a TAttributeList owns.
class TAttributeView : public TCustomAttributeList {
    KV_CLASS(TAttributeView)
public:
    TAttributeView() = default;
    ~TAttributeView() override = default;
    // Replaces the attribute at index.
    void SetItem(int index, TCustomAttribute *attribute);
    // Resizes the view; new places hold nullptr.
    void SetCount(int count);
    // Appends and returns the position.
    int Add(TCustomAttribute *attribute);
    // Takes the attribute out; returns its former position or -1.
    int Remove(TCustomAttribute *attribute);
    // Removes position index.
    void Delete(int index);
};

// The key or foreign-key columns; renders the parameterised where clause.
class TWhereClauseList : public TAttributeView {
    KV_CLASS(TWhereClauseList)
public:
    TWhereClauseList() = default;
    void Clear() override;
    // `Where "A" = :AKey and "B" = :BKey ` (empty for an empty list; cached).
    QString GetWhereClause() const;

private:
    mutable QString m_whereCache;
};

// The direct-load columns (direct load or key); renders their bare column list.
class TDirectLoadList : public TAttributeView {
    KV_CLASS(TDirectLoadList)
public:
    TDirectLoadList() = default;
    void Clear() override;
    // `"A", "B"` without table prefix (cached).
    QString GetSelecteAttributes() const;

private:
    mutable QString m_columnCache;
};

// One index of a table: its name and columns in the order the mapper added them.
class TIndexItem : public TObject {
    KV_CLASS(TIndexItem)
public:
    QString Name;
    TAttributeView &Attributes() { return m_attributes; }
    const TAttributeView &Attributes() const { return m_attributes; }
    // `Create Index <name> On "<table>"(A, B)`.
    QString GetSQL(const QString &tableName) const;
    // True when every attribute of attributes is a column of the index (true for an empty list).
    bool InIndex(const TCustomAttributeList &attributes) const;

private:
    TAttributeView m_attributes;
};

class TIndexList : public TObject {
    KV_CLASS(TIndexList)
public:
    // A new empty index appended to the list (owned by the list).
    TIndexItem *Add();
    // First index of that name (case-sensitive), nullptr when none.
    TIndexItem *FieldByName(const QString &name) const;
    int GetCount() const { return int(m_items.size()); }
    TIndexItem *GetItem(int index) const { return m_items.at(size_t(index)).get(); }
    void Clear() { m_items.clear(); }
    // Takes the attribute out of every index.
    void RemoveAttribute(const TCustomAttribute *attribute);

private:
    std::vector<std::unique_ptr<TIndexItem>> m_items;
};

// The column list of one mapper (owning), with its sub-lists and indexes.
class TAttributeList : public TCustomAttributeList {
    KV_CLASS(TAttributeList)
public:
    TAttributeList();
    // Frees the attributes (each leaving the sub-lists), then the sub-lists.
    ~TAttributeList() override;
    // Empties the sub-lists and the indexes, then frees the attributes.
    void Clear() override;
    // Removes position index and frees its attribute (it leaves the sub-lists).
    void Delete(int index);

    // Creates the attribute of the field type's kind (the caller owns it; not yet in a list).
    static std::unique_ptr<TCustomAttribute> CreateAttribute(TFieldType fieldType, TAttributeList *list);
    // Declares a column; returns its position.
    int AddAttribute(const QString &name, TFieldType fieldType, int size = 0, bool isKey = false,
                     bool directLoad = false, bool foreignKey = false);
    // Declares column name bound to property propertyName (the column itself when empty); no flags.
    TCustomAttribute *AddItem(const QString &name, const QString &propertyName, TFieldType fieldType, int size = 0);
    // The same placed at position index (appended when index is past the end).
    TCustomAttribute *InsertItem(int index, const QString &name, const QString &propertyName, TFieldType fieldType,
                                 int size = 0);
    // A boolean column whose default is "False" / "True"; returns its position.
    int AddAttributeBoolDefaultFalse(const QString &name);
    int AddAttributeBoolDefaultTrue(const QString &name);
    void SetKeyFieldNames(const QString &names) { m_keyFieldNames = names; }

    int GetIndex(const QString &name) const { return IndexOfName(name); }
    // First attribute bound to the property (case-sensitive), nullptr when none.
    TCustomAttribute *AttByPropName(const QString &propertyName) const;
    // The names set by SetKeyFieldNames, else the key columns joined by ";".
    QString GetKeyFieldNames() const;
    // The foreign-key columns joined by ";" (cached).
    QString GetOwnerKeyNames() const;
    // The first key column's value as integer; -1 without key.
    int KeyValue() const;

    // Sets the first attribute named name at or after startIndex; returns its position, 0 when none.
    int AddValue(const QString &name, const QVariant &value, int startIndex = 0);
    // As AddValue with the value read from text by ConvertValueDef.
    int AddValueText(const QString &name, const QString &text, int startIndex = 0);
    // True when some column has an explicit null value and all such columns are empty.
    bool IsEmpty() const;
    // Every attribute that has a field of its name in the data set reads it.
    void AddData(TDataSet &dataSet);

    // `Select <direct-load columns> From "<table>" <foreign-key where clause>`.
    QString GetSelectList() const;

    // The value items `,"<n>:<text>"` of the non-null attributes, n counted from startIndex.
    QString Export(int startIndex = 0) const;
    // Sets the attributes from the value items of a line (keys are cleared, never imported).
    void Import(const QString &line, const QString &converterChar, int startIndex = 0);
    // The line with quote marks and control characters encoded and the converter item appended.
    static QString RemoveTerminaterNEW(const QString &line);
    // Decodes text encoded with the converter text (the converter and two decimal digits give the
    // character of that code; anything else stays as written); unchanged when converterChar is empty.
    static QString InsertTerminaterNEW(const QString &text, const QString &converterChar);
    // The value after key in line, up to the next double quote, trimmed; empty when key is absent.
    static QString GetProperty(const QString &key, const QString &line);
    // Splits comma text: items separated by commas or blanks; double-quoted items may hold both.
    // Raises EConvertError, quoting the text, for a NUL outside quotes.
    static QStringList SplitCommaText(const QString &text);

    TWhereClauseList &KeyList() { return m_keyList; }
    const TWhereClauseList &KeyList() const { return m_keyList; }
    TWhereClauseList &ForeignKeyList() { return m_foreignKeyList; }
    const TWhereClauseList &ForeignKeyList() const { return m_foreignKeyList; }
    TDirectLoadList &DirectLoadList() { return m_directLoadList; }
    const TDirectLoadList &DirectLoadList() const { return m_directLoadList; }
    TIndexList &IndexList() { return m_indexList; }
    const TIndexList &IndexList() const { return m_indexList; }
    bool HasExplicitNullValue() const { return m_hasNullValue; }

    // The five characters that stand for a double quote inside a value until the line is encoded.
    static const QString &QuoteMark();

private:
    friend class TAttribute;
    // Frees every attribute and empties the list.
    void freeAttributes();

    QString m_keyFieldNames;
    TWhereClauseList m_keyList;
    TWhereClauseList m_foreignKeyList;
    mutable QString m_ownerKeyNames;
    TIndexList m_indexList;
    TDirectLoadList m_directLoadList;
    mutable QString m_selectList;
    bool m_hasNullValue = false;
};

// Rows of key values: each row holds copies of a mapper's direct-load attributes.
class TIDList : public TObject {
    KV_CLASS(TIDList)
public:
    // A new row copying the direct-load attributes and reading their fields of the data set.
    TAttributeList *Add(TDataSet &dataSet, const TAttributeList &attributes);
    TAttributeList *GetItems(int index) const { return m_rows.at(size_t(index)).get(); }
    int GetCount() const { return int(m_rows.size()); }

private:
    std::vector<std::unique_ptr<TAttributeList>> m_rows;
};

} // namespace kv
