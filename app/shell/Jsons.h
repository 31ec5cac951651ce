#pragma once
// A small JSON document model with its own reader and writer, for the cloud-service test window.
//
// Ownership: every node owns its children (an object its pairs, a pair its value, an array its
// values, a value its object or array); each child keeps a plain pointer to its owner node, nullptr
// at the root. Freeing a node frees its subtree.
//
// The reader cuts a text at its top-level separators and lets each part parse itself. The parts are
// views into the caller's one text, never copies. A text longer than MaxTextLength or nested deeper
// than MaxDepth gives a parse error instead of running out of memory or stack.
//
// Every error is an EJsonError whose text is "<" + the raising node's class name + ">" + message.

#include "platform/rtl/Exception.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace kv {

KV_DECLARE_EXCEPTION(EJsonError, Exception)

enum class TJsonValueType { jvNone, jvNull, jvString, jvNumber, jvBoolean, jvObject, jvArray };

// "jvNone" … "jvArray", as the error texts name the kinds.
QString JsonValueTypeName(TJsonValueType Type);

class TJsonArray;
class TJsonObject;
class TJsonPair;

class TJsonBase {
public:
    static constexpr qsizetype MaxTextLength = 256 * 1024 * 1024;
    static constexpr int MaxDepth = 512;

    explicit TJsonBase(TJsonBase *Owner) : m_owner(Owner) {}
    virtual ~TJsonBase() = default;
    TJsonBase(const TJsonBase &) = delete;
    TJsonBase &operator=(const TJsonBase &) = delete;

    // Replaces the node's content by the parsed text; raises EJsonError on a malformed text.
    void Parse(const QString &Text);
    // The node as JSON text, without blanks or line breaks.
    virtual QString Stringify() const = 0;
    // A deep copy of Source after clearing; raises the assign error for a source of another kind.
    virtual void Assign(const TJsonBase *Source) = 0;
    virtual QString ClassName() const = 0;

    TJsonBase *Owner() const { return m_owner; }

protected:
    // Parses a view into the text that Parse was given; Depth counts the enclosing nodes.
    virtual void ParseView(QStringView Text, int Depth) = 0;
    static void ParseChild(TJsonBase &Child, QStringView Text, int Depth) { Child.ParseView(Text, Depth); }

    [[noreturn]] void RaiseError(const QString &Message) const;
    [[noreturn]] void RaiseParseError(QStringView Text) const;
    [[noreturn]] void RaiseAssignError(const TJsonBase *Source) const;
    // The name of the nearest pair at or above this node; empty at the root.
    QString PairName() const;
    // The parts of a bracketed Text's inside, cut at ","; a parse error when they nest too deep.
    std::vector<QStringView> SplitInside(QStringView Text, int Depth) const;

private:
    TJsonBase *m_owner;
};

class TJsonValue final : public TJsonBase {
public:
    explicit TJsonValue(TJsonBase *Owner = nullptr);
    ~TJsonValue() override;

    QString Stringify() const override;
    void Assign(const TJsonBase *Source) override;
    QString ClassName() const override { return QStringLiteral("TJsonValue"); }

    // Drops the payload; the kind becomes none.
    void Clear();
    TJsonValueType ValueType() const { return m_type; }
    // The text of a string, number or Boolean; empty for null and none; type error otherwise.
    QString AsString() const;
    // The object (a value of kind none becomes an empty object first); type error otherwise.
    TJsonObject &AsObject();
    // The array (a value of kind none becomes an empty array first); type error otherwise.
    TJsonArray &AsArray();
    double AsNumber() const { return m_number; }
    bool AsBoolean() const { return m_boolean; }

protected:
    void ParseView(QStringView Text, int Depth) override;

private:
    [[noreturn]] void RaiseTypeError(TJsonValueType Asked) const;

    TJsonValueType m_type = TJsonValueType::jvNone;
    QString m_string;
    double m_number = 0;
    bool m_boolean = false;
    std::unique_ptr<TJsonObject> m_object;
    std::unique_ptr<TJsonArray> m_array;
};

class TJsonArray final : public TJsonBase {
public:
    explicit TJsonArray(TJsonBase *Owner = nullptr) : TJsonBase(Owner) {}

    QString Stringify() const override;
    void Assign(const TJsonBase *Source) override;
    QString ClassName() const override { return QStringLiteral("TJsonArray"); }

    int Count() const { return int(m_items.size()); }
    TJsonValue &Items(int Index) const { return *m_items.at(size_t(Index)); }
    // Appends a new value of kind none and returns it.
    TJsonValue &Add();
    void Clear() { m_items.clear(); }

protected:
    void ParseView(QStringView Text, int Depth) override;

private:
    std::vector<std::unique_ptr<TJsonValue>> m_items;
};

class TJsonPair final : public TJsonBase {
public:
    explicit TJsonPair(TJsonBase *Owner = nullptr, QString Name = {});

    QString Stringify() const override;
    void Assign(const TJsonBase *Source) override;
    QString ClassName() const override { return QStringLiteral("TJsonPair"); }

    const QString &Name() const { return m_name; }
    void SetName(const QString &Name) { m_name = Name; }
    TJsonValue &Value() const { return *m_value; }

protected:
    void ParseView(QStringView Text, int Depth) override;

private:
    QString m_name;
    std::unique_ptr<TJsonValue> m_value;
};

class TJsonObject final : public TJsonBase {
public:
    explicit TJsonObject(TJsonBase *Owner = nullptr) : TJsonBase(Owner) {}

    QString Stringify() const override;
    void Assign(const TJsonBase *Source) override;
    QString ClassName() const override { return QStringLiteral("TJsonObject"); }

    int Count() const { return int(m_pairs.size()); }
    TJsonPair &Pairs(int Index) const { return *m_pairs.at(size_t(Index)); }
    // Appends a new pair named Name with a value of kind none.
    TJsonPair &Add(const QString &Name = {});
    // The index of the first pair whose name equals Name ignoring case; -1 when none.
    int Find(const QString &Name) const;
    // The value of the pair Name; a missing pair is added when AutoAdd is on, else "%s not found".
    TJsonValue &Values(const QString &Name);
    void Clear() { m_pairs.clear(); }
    bool AutoAdd() const { return m_autoAdd; }
    void SetAutoAdd(bool AutoAdd) { m_autoAdd = AutoAdd; }

protected:
    void ParseView(QStringView Text, int Depth) override;

private:
    std::vector<std::unique_ptr<TJsonPair>> m_pairs;
    bool m_autoAdd = true;
};

} // namespace kv
