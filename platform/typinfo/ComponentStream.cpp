/*
 * Converts an object tree to and from a tagged binary stream, a text form and a resource wrapper
 * around the stream. TWriter walks the published properties straight into bytes, while TReader
 * first parses a stream into a tree of TComponentNode, which applyComponent then sets on the live
 * object. The text form uses the same nodes in both directions, so text is turned into a stream
 * before it reaches an object. ReadComponentStream takes a snapshot of the object before it
 * changes anything and replays it on failure. CheckComponentStream walks the same layout without
 * building nodes.
 */
#include "platform/typinfo/ComponentStream.h"
#include "platform/typinfo/ComponentStreamCheck.h"

#include "platform/codepage/CodePages.h"
#include "platform/typinfo/Collection.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSaveFile>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <variant>

namespace kv {

namespace {

// These numbers are bytes in the stream, so they cannot be renumbered. vaNull also ends property
// lists, child lists and collections. It is the same byte as the length of an empty short string,
// which is why property and class names must not be empty.
enum TValueType : std::uint8_t {
    vaNull = 0, vaList = 1, vaInt8 = 2, vaInt16 = 3, vaInt32 = 4, vaExtended = 5, vaString = 6, vaIdent = 7,
    vaFalse = 8, vaTrue = 9, vaBinary = 10, vaSet = 11, vaLString = 12, vaNil = 13, vaCollection = 14,
    vaSingle = 15, vaCurrency = 16, vaDate = 17, vaWString = 18, vaInt64 = 19, vaUTF8String = 20, vaDouble = 21,
};

// The array holds five bytes with its terminating zero, so each use passes the length 4.
constexpr char Signature[] = "TPF0";
// Bounds the recursion of the readers and the text parser. Components and collection items add to
// the same depth: an item in a component at depth 3 is at depth 4. Depth 32 is still accepted, 33
// is refused.
constexpr int MaxNesting = 32;

[[noreturn]] void invalidStream() { throw EReadError(QStringLiteral("Invalid stream format")); }

// 80-bit extended real of the old platform, from and to double (exact for every double).
void doubleToExtended(double value, std::uint8_t out[10])
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint16_t sign = (bits >> 63) ? 0x8000 : 0;
    const int exp = int((bits >> 52) & 0x7FF);
    const std::uint64_t frac = bits & ((std::uint64_t(1) << 52) - 1);
    std::uint64_t mant = 0;
    int e = 0;
    // Infinity and NaN: the all-ones exponent is widened and the fraction kept, so a NaN does not
    // turn into infinity.
    if (exp == 0x7FF) {
        e = 0x7FFF;
        mant = (std::uint64_t(1) << 63) | (frac << 11);
    } else if (exp != 0) {
        // The exponent is moved from bias 1023 to bias 16383. The extended format stores the
        // leading 1 that a double implies, so it goes in bit 63 with the 52 fraction bits shifted
        // by 11 to sit right below it. For 1.0 the exponent is 16383 and the mantissa has just bit
        // 63 set.
        e = exp - 1023 + 16383;
        mant = (std::uint64_t(1) << 63) | (frac << 11);
    } else if (frac != 0) {
        // A subnormal double is frac times 2^-1074 with no implied leading 1. Its highest set bit
        // is moved up to bit 63 and the exponent follows: frac 1 gives top 0, e 15309 and a
        // mantissa of just bit 63. Zero skips all branches and keeps its sign.
        const int top = 63 - std::countl_zero(frac);
        e = top - 1074 + 16383;
        mant = frac << (63 - top);
    }
    std::memcpy(out, &mant, 8); // little-endian hosts only, as the file format
    const std::uint16_t se = std::uint16_t(sign | e);
    std::memcpy(out + 8, &se, 2);
}

double extendedToDouble(const std::uint8_t in[10])
{
    std::uint64_t mant;
    std::uint16_t se;
    std::memcpy(&mant, in, 8);
    std::memcpy(&se, in + 8, 2);
    const bool negative = se & 0x8000;
    const int e = se & 0x7FFF;
    double v;
    // Shifting left by one drops the stored leading 1, so what remains tells NaN from infinity.
    // Otherwise the mantissa counts as a 64-bit integer, hence the extra 63: for 1.0 it is 2^63
    // scaled by 2^-63. A value too large for a double becomes infinity, which toVariant refuses.
    if (e == 0x7FFF)
        v = (mant << 1) ? std::nan("") : HUGE_VAL;
    else
        v = std::ldexp(double(mant), e - 16383 - 63);
    return negative ? -v : v;
}

// ---- writing ----

class TWriter {
public:
    QByteArray Out;

    void Byte(std::uint8_t b) { Out.append(char(b)); }
    // The argument's type decides how many bytes are written, so callers cast first:
    // Raw(std::int16_t(v)) appends two. Bytes go out in host order.
    template <typename T> void Raw(T v) { Out.append(reinterpret_cast<const char *>(&v), sizeof v); }
    void ShortStr(const QString &s)
    {
        // The length is one byte, so longer text is cut to 255. The code page has one byte per
        // character, so the cut cannot split one.
        const QByteArray b = EncodeCodePage(s, cpWindows1252).left(255);
        Byte(std::uint8_t(b.size()));
        Out.append(b);
    }
    void Integer(qlonglong v)
    {
        // Takes the smallest width that holds the value: 100 becomes vaInt8 and one byte, 200 no
        // longer fits there and becomes vaInt16 and two bytes. TReader widens them all back to
        // qlonglong.
        if (v >= -128 && v <= 127) { Byte(vaInt8); Raw(std::int8_t(v)); }
        else if (v >= -32768 && v <= 32767) { Byte(vaInt16); Raw(std::int16_t(v)); }
        else if (v >= INT32_MIN && v <= INT32_MAX) { Byte(vaInt32); Raw(std::int32_t(v)); }
        else { Byte(vaInt64); Raw(std::int64_t(v)); }
    }
    void String(const QString &s)
    {
        const QByteArray utf8 = s.toUtf8();
        // UTF-8 is used only when it is shorter than UTF-16: "abc" takes 3 bytes against 6. Empty
        // text is not shorter (0 against 0), so it goes out as vaWString with count 0. The
        // vaWString count is in 16-bit units, the vaUTF8String count in bytes.
        if (utf8.size() < s.size() * 2) {
            Byte(vaUTF8String);
            Raw(std::int32_t(utf8.size()));
            Out.append(utf8);
        } else {
            Byte(vaWString);
            Raw(std::int32_t(s.size()));
            Out.append(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
        }
    }

    void Value(const TPropInfo &p, const QVariant &v)
    {
        switch (p.Kind) {
        case TTypeKind::tkInteger: case TTypeKind::tkInt64: Integer(v.toLongLong()); break;
        case TTypeKind::tkFloat: {
            std::uint8_t ext[10];
            doubleToExtended(v.toDouble(), ext);
            Byte(vaExtended);
            Out.append(reinterpret_cast<const char *>(ext), 10);
            break;
        }
        case TTypeKind::tkDateTime: Byte(vaDate); Raw(v.toDouble()); break;
        // The raw scaled integer is stored, so no rounding through a floating-point value takes
        // place.
        case TTypeKind::tkCurrency: Byte(vaCurrency); Raw(std::int64_t(v.value<Currency>().Raw())); break;
        case TTypeKind::tkString: String(v.toString()); break;
        case TTypeKind::tkBoolean: Byte(v.toBool() ? vaTrue : vaFalse); break;
        case TTypeKind::tkEnumeration: {
            const int o = v.toInt();
            // An ordinal that has a name is written by name, so the stream does not depend on the
            // order of the enumeration. One without a name, such as -1, is written as a number.
            if (p.EnumType && o >= 0 && o < p.EnumType->Names.size()) { Byte(vaIdent); ShortStr(p.EnumType->Names[o]); }
            else Integer(o);
            break;
        }
        case TTypeKind::tkSet: {
            const qulonglong bits = v.toULongLong();
            // Names can only stand for the set if each bit has one. With three names, bits 5
            // becomes the names 0 and 2, but bits 8 leaves 1 after the shift and the set is
            // written as a number. The size test comes first because shifting a 64-bit value by 64
            // is undefined.
            if (!p.EnumType || (p.EnumType->Names.size() < 64 && (bits >> p.EnumType->Names.size()) != 0)) {
                Integer(qlonglong(bits));
                break;
            }
            Byte(vaSet);
            for (int i = 0; i < p.EnumType->Names.size() && i < 64; ++i)
                if (bits & (qulonglong(1) << i))
                    ShortStr(p.EnumType->Names[i]);
            // An empty short string ends the names; an empty set is just the tag and this byte.
            Byte(0);
            break;
        }
        case TTypeKind::tkClass: break; // handled by Properties
        }
    }

    void Properties(const TObject &object, const QString &prefix)
    {
        // The caller writes the closing vaNull, because this method also calls itself for nested
        // objects, whose entries belong to the same list.
        for (const TPropInfo *p : object.ClassType()->Properties()) {
            const QVariant v = p->Get(object);
            // Class-typed properties are handled before the read-only test, so an owned object
            // without a setter still has its contents written.
            if (p->Kind == TTypeKind::tkClass) {
                const TObject *child = v.value<TObject *>();
                if (!child)
                    continue;
                if (const auto *collection = dynamic_cast<const TCollection *>(child)) {
                    ShortStr(prefix + p->Name);
                    Byte(vaCollection);
                    for (int i = 0; i < collection->Count(); ++i) {
                        Byte(vaList);
                        // The prefix starts empty again, since names inside an item are relative
                        // to that item and not to the object that holds the collection.
                        Properties(*collection->Item(i), QString());
                        Byte(vaNull);
                    }
                    Byte(vaNull);
                } else {
                    // A nested object gets no record of its own; its properties join the outer
                    // list under dotted names. A property Size of an object held in Font is
                    // written as Font.Size, and applyNodes splits the name again.
                    Properties(*child, prefix + p->Name + QLatin1Char('.'));
                }
                continue;
            }
            if (p->ReadOnly())
                continue;
            if (p->Default && v == *p->Default)
                continue;
            // A reference is stored as the name of its target, tagged as an identifier; toVariant
            // accepts an identifier for a string property only when Reference is set. An empty
            // reference leaves no entry.
            if (p->Reference) {
                const QString target = v.toString();
                if (target.isEmpty())
                    continue;
                ShortStr(prefix + p->Name);
                Byte(vaIdent);
                ShortStr(target);
                continue;
            }
            ShortStr(prefix + p->Name);
            Value(*p, v);
        }
        // DefineProperties declares reading and writing at once, so it is not const; writing only
        // calls the write side.
        if (auto *defines = dynamic_cast<IDefinesProperties *>(const_cast<TObject *>(&object))) {
            // Binary properties follow the published ones in the same list and take the same
            // prefix, so those of nested objects get dotted names too.
            TBinaryWriter filer(*this, prefix);
            defines->DefineProperties(filer);
        }
    }

    void Component(const TObject &object)
    {
        const auto *owner = dynamic_cast<const IStreamedComponent *>(&object);
        // The layout is class name, name, properties, vaNull, children, vaNull. A child starts
        // with the nonzero length of its class name, which is how a reader tells another child
        // from the end of the list. An object that is not an IStreamedComponent has an empty name
        // and no children.
        ShortStr(object.ClassName());
        ShortStr(owner ? owner->GetComponentName() : QString()); // settings objects have no name
        Properties(object, QString());
        Byte(vaNull);
        for (int i = 0; owner && i < owner->GetChildCount(); ++i)
            Component(owner->GetChild(i));
        Byte(vaNull);
    }

private:
    // Passed to DefineProperties to turn each declared binary property into a stream entry. It
    // keeps references to the writer and the prefix, so it must not outlive the Properties call
    // that made it.
    class TBinaryWriter : public TFiler {
    public:
        TBinaryWriter(TWriter &writer, const QString &prefix) : m_writer(writer), m_prefix(prefix) {}
        void DefineBinaryProperty(const QString &name, TReadProc, TWriteProc write, bool hasData) override
        {
            // Leaves before write is called, so a class can declare a property it has no data for
            // at the moment.
            if (!hasData)
                return;
            const QByteArray data = write();
            m_writer.ShortStr(m_prefix + name);
            m_writer.Byte(vaBinary);
            // The count is a signed 32-bit number, read back by the vaBinary case of Value and
            // SkimValue.
            m_writer.Raw(std::int32_t(data.size()));
            m_writer.Out.append(data);
        }

    private:
        TWriter &m_writer;
        const QString &m_prefix;
    };
};

// ---- reading: first the whole stream into values, then onto the object ----

struct TNode;
// TNode is still incomplete here, which std::vector permits. This indirection lets a value hold
// nodes that in turn hold values.
struct TItems { std::vector<std::vector<TNode>> List; };
// A type of its own, so that a bare identifier and a quoted string stay apart: toVariant takes an
// enumeration name only from a TIdent.
struct TIdent { QString Name; };
struct TSetNames { QStringList Names; };
using TValue = std::variant<std::monostate, qlonglong, double, Currency, QString, bool, TIdent, TSetNames, TItems, QByteArray>;
// One property entry as read. Name may be a dotted path; it is resolved against the object only in
// applyNodes.
struct TNode {
    QString Name;
    TValue Value;
};
// A parsed component that has not been created yet. For a child, Class is never null once parsing
// by TReader succeeds, and applyComponent relies on that. Trees from the text parser leave it null
// and are only written out again.
struct TComponentNode {
    QString ClassName;
    QString Name;
    const TClassInfo *Class = nullptr; // the allowed class of a child; nullptr at the top
    std::vector<TNode> Properties;
    std::vector<TComponentNode> Children;
};
// Resolves a child's class name to a class the reader may create; nullptr refuses it.
using TClassResolver = std::function<const TClassInfo *(const QString &)>;

[[noreturn]] void classNotFound(const QString &className)
{
    throw EReadError(QStringLiteral("Class %1 not found").arg(className));
}

class TReader {
public:
    // The bytes are referenced, not copied, so they must outlive the reader and the views it hands
    // out.
    explicit TReader(const QByteArray &data) : m_data(data) {}

    bool AtEnd() const { return m_pos >= m_data.size(); }
    std::uint8_t Byte()
    {
        Need(1);
        return std::uint8_t(m_data[m_pos++]);
    }
    std::uint8_t Peek()
    {
        // Throws at the end of the data, so the loops that wait for vaNull fail on a cut-off
        // stream and cannot run on.
        Need(1);
        return std::uint8_t(m_data[m_pos]);
    }
    template <typename T> T Raw()
    {
        Need(sizeof(T));
        T v;
        // Copied because a value can start at any byte offset, where reading it through a cast
        // pointer could be misaligned.
        std::memcpy(&v, m_data.constData() + m_pos, sizeof v);
        m_pos += sizeof v;
        return v;
    }
    QByteArray Bytes(qint64 n)
    {
        // Lengths come from signed 32-bit fields. A negative one must be refused first, because
        // Need would accept it and the cursor would then move backwards.
        if (n < 0)
            invalidStream();
        Need(n);
        QByteArray b = m_data.mid(m_pos, n);
        m_pos += n;
        return b;
    }
    QString ShortStr() { return DecodeCodePage(Bytes(Byte()), cpWindows1252); }

    std::vector<TNode> Properties(int depth)
    {
        if (depth > MaxNesting)
            invalidStream();
        std::vector<TNode> nodes;
        while (Peek() != vaNull) {
            TNode n;
            n.Name = ShortStr();
            if (n.Name.isEmpty())
                invalidStream();
            // A plain value stays at this depth; only the items of a collection go one deeper.
            n.Value = Value(depth);
            nodes.push_back(std::move(n));
        }
        Byte();
        return nodes;
    }

    // One component with its children; Resolve (nullptr: none allowed) checks each child's class.
    TComponentNode Component(int depth, const TClassResolver &resolve)
    {
        // The depth limits one branch, while m_components counts over the whole stream, so a flat
        // list of very many children is stopped as well.
        if (depth > MaxNesting || ++m_components > MaxStreamComponents)
            invalidStream();
        TComponentNode c;
        // The first byte is either flags or the length of the class name, so values from 0xF0 up
        // are always taken as flags. The bytes F2 02 05 are flags with a position, tagged vaInt8,
        // with value 5. The position is read past and dropped; children keep their stream order.
        if ((Peek() & 0xF0) == 0xF0) { // filer flags; a child position follows ffChildPos
            const std::uint8_t flags = Byte();
            if (flags & 0x02) {
                const std::uint8_t t = Byte();
                if (t < vaInt8 || t > vaInt32)
                    invalidStream();
                Bytes(t == vaInt8 ? 1 : t == vaInt16 ? 2 : 4);
            }
        }
        c.ClassName = ShortStr();
        if (c.ClassName.isEmpty())
            invalidStream();
        // The top component is read into an object that already exists, so its class is not
        // resolved here; the caller compares the name. A child's class is checked before its
        // properties are parsed, so a refused class ends the reading early.
        if (depth > 0) {
            c.Class = resolve ? resolve(c.ClassName) : nullptr;
            if (!c.Class)
                classNotFound(c.ClassName);
        }
        c.Name = ShortStr();
        c.Properties = Properties(depth);
        while (Peek() != vaNull)
            c.Children.push_back(Component(depth + 1, resolve));
        Byte();
        return c;
    }

    // The walk of Component that keeps nothing: the same layout, limits and classes are checked,
    // each run of equal class names resolved once. Gives the component's class name.
    QByteArrayView SkimComponent(int depth, const TClassResolver &resolve)
    {
        // Must stay in step with Component: if the two accepted different layouts, a stream could
        // pass the check and then fail to parse.
        if (depth > MaxNesting || ++m_components > MaxStreamComponents)
            invalidStream();
        if ((Peek() & 0xF0) == 0xF0) {
            const std::uint8_t flags = Byte();
            if (flags & 0x02) {
                const std::uint8_t t = Byte();
                if (t < vaInt8 || t > vaInt32)
                    invalidStream();
                Skip(t == vaInt8 ? 1 : t == vaInt16 ? 2 : 4);
            }
        }
        const QByteArrayView className = SkimShortStr();
        if (className.isEmpty())
            invalidStream();
        // The comparison is by exact bytes, so the same class spelled in another case is simply
        // resolved again. The remembered view points into m_data and costs no copy.
        if (depth > 0 && className != m_resolvedClass) {
            if (!resolve || !resolve(DecodeCodePage(className.toByteArray(), cpWindows1252)))
                classNotFound(DecodeCodePage(className.toByteArray(), cpWindows1252));
            m_resolvedClass = className;
        }
        SkimShortStr();
        SkimProperties(depth);
        while (Peek() != vaNull)
            SkimComponent(depth + 1, resolve);
        Byte();
        // The returned view is valid only as long as the stream bytes are.
        return className;
    }

    void Need(qint64 n) const
    {
        // Compares against what is left instead of adding n to the position, so a huge n cannot
        // overflow the sum.
        if (n > m_data.size() - m_pos)
            invalidStream();
    }

private:
    void Skip(qint64 n)
    {
        // The same rule as in Bytes, without making a copy.
        if (n < 0)
            invalidStream();
        Need(n);
        m_pos += n;
    }
    QByteArrayView SkimShortStr()
    {
        const std::uint8_t n = Byte();
        Need(n);
        const QByteArrayView s(m_data.constData() + m_pos, n);
        m_pos += n;
        return s;
    }
    void SkimProperties(int depth)
    {
        if (depth > MaxNesting)
            invalidStream();
        while (Peek() != vaNull) {
            if (SkimShortStr().isEmpty())
                invalidStream();
            SkimValue(depth);
        }
        Byte();
    }
    void SkimValue(int depth)
    {
        // Each tag here must use up exactly as many bytes as the same tag does in Value; a
        // difference would shift all that follows.
        switch (Byte()) {
        case vaInt8: return Skip(1);
        case vaInt16: return Skip(2);
        case vaInt32: case vaSingle: return Skip(4);
        case vaInt64: case vaDouble: case vaDate: case vaCurrency: return Skip(8);
        case vaExtended: return Skip(10);
        case vaString: case vaIdent: SkimShortStr(); return;
        case vaLString: case vaUTF8String: case vaBinary: return Skip(Raw<std::int32_t>());
        case vaWString: {
            const std::int32_t n = Raw<std::int32_t>();
            // Keeps the byte count, twice n, within 32 bits.
            if (n < 0 || n > (std::numeric_limits<std::int32_t>::max() / 2))
                invalidStream();
            return Skip(qint64(n) * 2);
        }
        case vaFalse: case vaTrue: return;
        case vaSet:
            // The loop has no body because reading the name already moves the cursor; the empty
            // name ends the set.
            while (!SkimShortStr().isEmpty()) {
            }
            return;
        case vaCollection:
            while (Peek() != vaNull) {
                const std::uint8_t t = Byte();
                // An item may start with an order number in front of vaList: 02 05 01 is vaInt8,
                // the number 5, then vaList. Without a number the item starts with vaList
                // directly.
                if (t == vaInt8 || t == vaInt16 || t == vaInt32) {
                    Skip(t == vaInt8 ? 1 : t == vaInt16 ? 2 : 4);
                    if (Byte() != vaList)
                        invalidStream();
                } else if (t != vaList) {
                    invalidStream();
                }
                SkimProperties(depth + 1);
            }
            Byte();
            return;
        default: invalidStream();
        }
    }

    TValue Value(int depth)
    {
        // Widths are merged on reading: all integer tags give qlonglong, all floating-point tags
        // and vaDate give double. The original tag is not kept in the node.
        switch (Byte()) {
        case vaInt8: return qlonglong(Raw<std::int8_t>());
        case vaInt16: return qlonglong(Raw<std::int16_t>());
        case vaInt32: return qlonglong(Raw<std::int32_t>());
        case vaInt64: return qlonglong(Raw<std::int64_t>());
        case vaExtended: {
            const QByteArray b = Bytes(10);
            return extendedToDouble(reinterpret_cast<const std::uint8_t *>(b.constData()));
        }
        case vaDouble: return Raw<double>();
        case vaSingle: return double(Raw<float>());
        case vaDate: return Raw<double>();
        case vaCurrency: return Currency::FromRaw(Raw<std::int64_t>());
        case vaString: return ShortStr();
        case vaLString: return DecodeCodePage(Bytes(Raw<std::int32_t>()), cpWindows1252);
        case vaUTF8String: return QString::fromUtf8(Bytes(Raw<std::int32_t>()));
        case vaWString: {
            const std::int32_t n = Raw<std::int32_t>();
            // Refused before the multiplication below, so the count of 16-bit units cannot give a
            // byte count beyond 32 bits.
            if (n < 0 || n > (std::numeric_limits<std::int32_t>::max() / 2))
                invalidStream();
            const QByteArray b = Bytes(qint64(n) * 2);
            return QString(reinterpret_cast<const QChar *>(b.constData()), n);
        }
        case vaBinary: return Bytes(Raw<std::int32_t>());
        case vaFalse: return false;
        case vaTrue: return true;
        case vaIdent: return TIdent{ShortStr()};
        case vaSet: {
            TSetNames s;
            for (QString name = ShortStr(); !name.isEmpty(); name = ShortStr())
                s.Names << name;
            return s;
        }
        case vaCollection: {
            TItems items;
            while (Peek() != vaNull) {
                const std::uint8_t t = Byte();
                if (t == vaInt8 || t == vaInt16 || t == vaInt32) { // an item order number, unused here
                    Bytes(t == vaInt8 ? 1 : t == vaInt16 ? 2 : 4);
                    if (Byte() != vaList)
                        invalidStream();
                } else if (t != vaList) {
                    invalidStream();
                }
                // Properties reads up to and including the vaNull of the item; the vaNull after
                // the last item ends the collection and is taken below.
                items.List.push_back(Properties(depth + 1));
            }
            Byte();
            return items;
        }
        default: invalidStream();
        }
    }

    const QByteArray &m_data;
    qint64 m_pos = 0;
    // Counts all components of the stream, not just one branch, and is never reset, so a reader is
    // good for one stream.
    qint64 m_components = 0;
    QByteArrayView m_resolvedClass; // the latest child class name SkimComponent resolved
};

[[noreturn]] void badValue(const QString &path)
{
    throw EReadError(QStringLiteral("Error reading %1: Invalid property value").arg(path));
}

QVariant toVariant(const TPropInfo &p, const TNode &n, const QString &path)
{
    const TValue &v = n.Value;
    const auto *i = std::get_if<qlonglong>(&v);
    const auto *d = std::get_if<double>(&v);
    // The kind of the property decides which stored values fit. A case either returns or breaks to
    // badValue at the end, so a boolean offered to an integer property is an error and not a
    // silent 1.
    switch (p.Kind) {
    case TTypeKind::tkInteger: case TTypeKind::tkInt64:
        if (i) return *i;
        break;
    case TTypeKind::tkFloat: case TTypeKind::tkDateTime:
        // Infinity and NaN are refused. A whole number is taken for a real property too, so the
        // text entry "Width = 5" sets 5.0.
        if (d && std::isfinite(*d)) return *d;
        if (i) return double(*i);
        break;
    case TTypeKind::tkCurrency:
        if (auto *c = std::get_if<Currency>(&v)) return QVariant::fromValue(*c);
        if (i && std::abs(*i) <= INT64_MAX / Currency::Scale) return QVariant::fromValue(Currency::FromInt(*i));
        break;
    case TTypeKind::tkString:
        if (auto *s = std::get_if<QString>(&v)) return *s;
        if (auto *id = std::get_if<TIdent>(&v); id && p.Reference) return id->Name;
        // Numbers become text only for properties that ask for it; elsewhere a number in a string
        // property is an error.
        if (i && p.NumbersAsText) return QString::number(*i);
        if (d && p.NumbersAsText && std::isfinite(*d)) return QString::number(*d, 'g', QLocale::FloatingPointShortest);
        break;
    case TTypeKind::tkBoolean:
        if (auto *b = std::get_if<bool>(&v)) return *b;
        break;
    case TTypeKind::tkEnumeration:
        if (auto *id = std::get_if<TIdent>(&v); id && p.EnumType) {
            // An unknown name gives a negative ordinal and ends in badValue. A number is also
            // accepted, and must lie within the names when the enumeration is known.
            const int o = p.EnumType->Ordinal(id->Name);
            if (o >= 0) return o;
        }
        if (i && *i >= 0 && (!p.EnumType || *i < p.EnumType->Names.size())) return int(*i);
        break;
    case TTypeKind::tkSet:
        if (auto *s = std::get_if<TSetNames>(&v); s && p.EnumType) {
            qulonglong bits = 0;
            for (const QString &name : s->Names) {
                const int o = p.EnumType->Ordinal(name);
                // One unknown name makes the whole set invalid. Ordinals from 64 up have no bit in
                // a 64-bit value. Names with ordinals 0 and 2 give bits 1 and 4, together 5; no
                // names give 0.
                if (o < 0 || o >= 64)
                    badValue(path);
                bits |= qulonglong(1) << o;
            }
            return bits;
        }
        if (i) return qulonglong(*i);
        break;
    case TTypeKind::tkClass: break;
    }
    badValue(path);
}

// The reader of the binary property name of target, empty when target defines none of that name.
TFiler::TReadProc binaryReader(TObject &target, const QString &name)
{
    // Answers DefineProperties by remembering one read callback instead of reading or writing. The
    // first property whose name matches, ignoring case, wins.
    class TFinder : public TFiler {
    public:
        explicit TFinder(const QString &name) : m_name(name) {}
        void DefineBinaryProperty(const QString &name, TReadProc read, TWriteProc, bool) override
        {
            if (!Found && name.compare(m_name, Qt::CaseInsensitive) == 0)
                Found = std::move(read);
        }
        TReadProc Found;

    private:
        const QString &m_name;
    };
    auto *defines = dynamic_cast<IDefinesProperties *>(&target);
    if (!defines)
        return {};
    TFinder finder(name);
    // This only collects the callback; no data is read until applyNodes calls what is returned.
    defines->DefineProperties(finder);
    return finder.Found;
}

void applyNodes(TObject &object, const std::vector<TNode> &nodes)
{
    // Entries take effect one by one in stream order, so an error leaves the earlier ones set.
    // Undoing that is the job of ReadComponentStream.
    for (const TNode &n : nodes) {
        QStringList parts = n.Name.contains(QLatin1Char('.')) ? n.Name.split(QLatin1Char('.')) : QStringList{n.Name};
        TObject *target = &object;
        // Walks all but the last part of a dotted name: for Font.Size the target becomes the
        // object in Font, and Size is looked up there. A collection cannot be a step on the path,
        // since its contents arrive as items.
        while (parts.size() > 1) {
            const TPropInfo *p = target->ClassType()->FindProperty(parts.first());
            TObject *child = p && p->Kind == TTypeKind::tkClass ? p->Get(*target).value<TObject *>() : nullptr;
            if (!child || dynamic_cast<TCollection *>(child))
                throw EReadError(QStringLiteral("Error reading %1: property does not exist").arg(n.Name));
            target = child;
            parts.removeFirst();
        }
        const TPropInfo *p = target->ClassType()->FindProperty(parts.first());
        // Published properties are looked up first; a binary property is tried only when there is
        // none of that name.
        if (!p) {
            const TFiler::TReadProc read = binaryReader(*target, parts.first());
            if (!read)
                throw EReadError(QStringLiteral("Error reading %1: property does not exist").arg(n.Name));
            const auto *bytes = std::get_if<QByteArray>(&n.Value);
            if (!bytes)
                badValue(n.Name);
            try {
                read(*bytes);
            } catch (const EReadError &) {
                // Read errors pass unchanged; the handler below turns other Exception types into
                // an error that names this property.
                throw;
            } catch (const Exception &) {
                badValue(n.Name); // bytes the class refuses
            }
            continue;
        }
        if (const auto *items = std::get_if<TItems>(&n.Value)) {
            auto *collection = p->Kind == TTypeKind::tkClass ? dynamic_cast<TCollection *>(p->Get(*target).value<TObject *>()) : nullptr;
            if (!collection)
                badValue(n.Name);
            // The stream replaces the items instead of adding to them. The old items are destroyed
            // here, so pointers to them become invalid. An empty list just clears the collection.
            collection->Clear();
            for (const std::vector<TNode> &item : items->List)
                applyNodes(*collection->Add(), item);
            continue;
        }
        // Tested after the collection case, so a collection without a setter can still be filled.
        if (p->ReadOnly())
            throw EReadError(QStringLiteral("Error reading %1: property is read-only").arg(n.Name));
        try {
            p->Set(*target, toVariant(*p, n, n.Name));
        } catch (const EReadError &) {
            throw;
        } catch (const Exception &) {
            badValue(n.Name); // a value the property refuses (out of its range)
        }
    }
}

void applyComponent(TObject &object, const TComponentNode &node, const TComponentReadOptions &options)
{
    // The object's own properties are set before any child exists.
    applyNodes(object, node.Properties);
    if (node.Children.empty())
        return;
    auto *owner = dynamic_cast<IStreamedComponent *>(&object);
    if (!owner)
        classNotFound(node.Children.front().ClassName);
    for (const TComponentNode &child : node.Children) {
        // Runs before each child is created, but not for the top object. An exception from it
        // takes the same way out as a bad value.
        if (options.OnReadComponent)
            options.OnReadComponent();
        // Class can be dereferenced because parsing already refused children without one. The
        // result must be of exactly this class; a derived one is refused too.
        TObject *target = owner->ReadChild(*child.Class, child.Name);
        if (!target || target->ClassType() != child.Class)
            classNotFound(child.ClassName);
        applyComponent(*target, child, options);
    }
}

// The children's classes options allow. A class the caller allows is made only while it is
// registered: a library that took its classes back on unloading leaves nothing a stream could
// still create.
TClassResolver allowedClasses(const TComponentReadOptions &options)
{
    QHash<QString, const TClassInfo *> allowed;
    // Keys are upper case because class names are matched without regard to case. With no allowed
    // classes the map is empty and each child is refused.
    for (const TClassInfo *c : options.AllowedClasses)
        allowed.insert(c->ClassName.toUpper(), c);
    // The map is moved into the function, so the resolver does not refer to a local that is gone
    // after the return.
    return [allowed = std::move(allowed)](const QString &name) -> const TClassInfo * {
        const TClassInfo *c = allowed.value(name.toUpper());
        return c && TClassRegistry::Find(c->ClassName) == c ? c : nullptr;
    };
}

TComponentNode parseStream(const QByteArray &stream, const TClassResolver &resolve)
{
    TReader r(stream);
    if (r.Bytes(4) != QByteArray(Signature, 4))
        invalidStream();
    return r.Component(0, resolve);
}

} // namespace

QByteArray WriteComponentStream(const TObject &object)
{
    TWriter w;
    w.Out.append(Signature, 4);
    w.Component(object);
    return w.Out;
}

void ReadComponentStream(const QByteArray &stream, TObject &object)
{
    ReadComponentStream(stream, object, TComponentReadOptions{});
}

void ReadComponentStream(const QByteArray &stream, TObject &object, const TComponentReadOptions &options)
{
    // The whole stream is parsed, and the class of each child checked, before the object is
    // touched, so a malformed stream changes nothing.
    const TComponentNode top = parseStream(stream, allowedClasses(options));
    if (top.ClassName.compare(object.ClassName(), Qt::CaseInsensitive) != 0)
        classNotFound(top.ClassName);

    // Taken after the class check and before the first change, the only point where it still shows
    // the old state.
    const QByteArray before = WriteComponentStream(object);
    try {
        applyComponent(object, top, options);
    } catch (...) {
        // What the object held came from its own classes, so they may all be made again.
        const TComponentNode back = parseStream(before, [](const QString &name) { return TClassRegistry::Find(name); });
        // Children made by the failed attempt go first, because replaying the snapshot calls
        // ReadChild again for each child it holds.
        if (auto *owner = dynamic_cast<IStreamedComponent *>(&object))
            owner->ClearChildren();
        // The caller's options are not passed on, so its callback does not run during the replay.
        applyComponent(object, back, TComponentReadOptions{});
        throw;
    }
}

void CheckComponentStream(const QByteArray &stream, const QString &className, const TComponentReadOptions &options)
{
    const TClassResolver resolve = allowedClasses(options);
    TReader r(stream);
    if (r.Bytes(4) != QByteArray(Signature, 4))
        invalidStream();
    // Only layout, limits and classes are checked. A stream that passes can still be refused by
    // ReadComponentStream for a property name or value that does not fit the object.
    const QString top = DecodeCodePage(r.SkimComponent(0, resolve).toByteArray(), cpWindows1252);
    if (top.compare(className, Qt::CaseInsensitive) != 0)
        classNotFound(top);
}

namespace {

// ---- the text form ----

void writeNodeValue(TWriter &w, const TValue &value);

void writeNodes(TWriter &w, const std::vector<TNode> &nodes)
{
    for (const TNode &n : nodes) {
        w.ShortStr(n.Name);
        writeNodeValue(w, n.Value);
    }
    // Unlike TWriter::Properties, this writes the terminator itself. A second one from the caller
    // would be read as the end of the children or of the collection.
    w.Byte(vaNull);
}

void writeNodeValue(TWriter &w, const TValue &value)
{
    if (const auto *i = std::get_if<qlonglong>(&value)) {
        // The width is chosen anew from the value, so it may be smaller than in the stream the
        // node came from.
        w.Integer(*i);
    } else if (const auto *d = std::get_if<double>(&value)) {
        // A value read as vaSingle, vaDouble or vaDate goes out as vaExtended. toVariant treats
        // them alike, since all arrive as double.
        std::uint8_t ext[10];
        doubleToExtended(*d, ext);
        w.Byte(vaExtended);
        w.Out.append(reinterpret_cast<const char *>(ext), 10);
    } else if (const auto *c = std::get_if<Currency>(&value)) {
        w.Byte(vaCurrency);
        w.Raw(std::int64_t(c->Raw()));
    } else if (const auto *s = std::get_if<QString>(&value)) {
        w.String(*s);
    } else if (const auto *b = std::get_if<bool>(&value)) {
        w.Byte(*b ? vaTrue : vaFalse);
    } else if (const auto *id = std::get_if<TIdent>(&value)) {
        w.Byte(vaIdent);
        w.ShortStr(id->Name);
    } else if (const auto *set = std::get_if<TSetNames>(&value)) {
        w.Byte(vaSet);
        for (const QString &name : set->Names)
            w.ShortStr(name);
        w.Byte(0);
    } else if (const auto *items = std::get_if<TItems>(&value)) {
        w.Byte(vaCollection);
        for (const std::vector<TNode> &item : items->List) {
            w.Byte(vaList);
            writeNodes(w, item);
        }
        w.Byte(vaNull);
    } else if (const auto *bytes = std::get_if<QByteArray>(&value)) {
        w.Byte(vaBinary);
        w.Raw(std::int32_t(bytes->size()));
        w.Out.append(*bytes);
    } else {
        w.Byte(vaNil);
    }
}

void writeNodeComponent(TWriter &w, const TComponentNode &c)
{
    w.ShortStr(c.ClassName);
    w.ShortStr(c.Name);
    writeNodes(w, c.Properties);
    for (const TComponentNode &child : c.Children)
        writeNodeComponent(w, child);
    w.Byte(vaNull);
}

QByteArray quoted(const QString &s)
{
    if (s.isEmpty())
        return "''";
    QByteArray out;
    bool inQuote = false;
    for (const QChar ch : s) {
        const char16_t u = ch.unicode();
        // Printable ASCII goes inside quotes, and each other UTF-16 unit becomes # and its decimal
        // code outside them, so the result is plain ASCII. The letters a and b with a line feed
        // between them give 'a'#10'b', and It's gives 'It''s'.
        if (u >= 32 && u < 127) {
            if (!inQuote) { out += '\''; inQuote = true; }
            out += char(u);
            if (u == '\'')
                out += '\'';
        } else {
            if (inQuote) { out += '\''; inQuote = false; }
            out += '#' + QByteArray::number(u);
        }
    }
    if (inQuote)
        out += '\'';
    return out;
}

QByteArray realText(double d)
{
    // The shortest digits that read back as the same double. 3.0 prints as 3 and gets ".0" added,
    // while 1e+20 is already seen as a real by its e.
    QByteArray t = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(d) && !t.contains('.') && !t.contains('e'))
        t += ".0"; // keeps a real apart from an integer
    return t;
}

void textNodes(QByteArray &out, const std::vector<TNode> &nodes, int indent);

void textValue(QByteArray &out, const TValue &value, int indent)
{
    // The spelling carries the type, and TTextParser::Value depends on it: 5 is an integer, 5.0 a
    // real, 50000c a currency of 5, 'x' a string and a bare word an identifier.
    const QByteArray pad(indent * 2, ' ');
    if (const auto *i = std::get_if<qlonglong>(&value)) out += QByteArray::number(*i);
    else if (const auto *d = std::get_if<double>(&value)) out += realText(*d);
    else if (const auto *c = std::get_if<Currency>(&value)) out += QByteArray::number(c->Raw()) + "c";
    else if (const auto *s = std::get_if<QString>(&value)) out += quoted(*s);
    else if (const auto *b = std::get_if<bool>(&value)) out += *b ? "True" : "False";
    else if (const auto *id = std::get_if<TIdent>(&value)) out += id->Name.toUtf8();
    else if (const auto *set = std::get_if<TSetNames>(&value)) out += '[' + set->Names.join(QStringLiteral(", ")).toUtf8() + ']';
    else if (const auto *items = std::get_if<TItems>(&value)) {
        out += '<';
        for (const std::vector<TNode> &item : items->List) {
            out += '\n' + pad + "  item\n";
            // Two levels deeper, because the item line itself already stands one level in.
            textNodes(out, item, indent + 2);
            out += pad + "  end";
        }
        out += '>';
    } else if (const auto *bytes = std::get_if<QByteArray>(&value)) {
        out += '{';
        // Breaks after 32 bytes, or 64 hex digits; the parser skips white space between digits.
        for (qsizetype i = 0; i < bytes->size(); i += 32)
            out += '\n' + pad + "  " + bytes->mid(i, 32).toHex().toUpper();
        out += '}';
    } else {
        out += "nil";
    }
}

void textNodes(QByteArray &out, const std::vector<TNode> &nodes, int indent)
{
    for (const TNode &n : nodes) {
        out += QByteArray(indent * 2, ' ') + n.Name.toUtf8() + " = ";
        textValue(out, n.Value, indent);
        out += '\n';
    }
}

void textComponent(QByteArray &out, const TComponentNode &c, int indent)
{
    const QByteArray pad(indent * 2, ' ');
    out += pad + "object ";
    if (!c.Name.isEmpty())
        out += c.Name.toUtf8() + ": ";
    out += c.ClassName.toUtf8() + '\n';
    // Properties must come before children, because the parser refuses a property after the first
    // child.
    textNodes(out, c.Properties, indent + 1);
    for (const TComponentNode &child : c.Children)
        textComponent(out, child, indent + 1);
    out += pad + "end\n";
}

// Reads the text form into the same nodes the binary reader makes.
class TTextParser {
public:
    explicit TTextParser(const QByteArray &text) : m_text(text) {}

    TComponentNode Component(int depth)
    {
        // The same limits as in TReader, so text cannot describe a tree that is too deep or too
        // large for the stream reader.
        if (depth > MaxNesting || ++m_components > MaxStreamComponents)
            fail();
        if (Ident().toLower() != QLatin1String("object"))
            fail();
        TComponentNode c;
        QString first = Ident();
        // The first word is the name only if a colon follows it; otherwise it is the class of an
        // unnamed component. Skip runs first, so blanks before the colon are allowed.
        if (Skip(), Peek() == ':') {
            ++m_pos;
            c.Name = first;
            c.ClassName = Ident();
        } else {
            c.ClassName = first;
        }
        for (;;) {
            const QString word = Ident();
            if (word.toLower() == QLatin1String("end"))
                return c;
            if (word.toLower() == QLatin1String("object")) {
                // Steps back so that the nested call reads the word "object" itself. This works
                // because each character of an identifier is one byte of the text and nothing
                // after the word has been skipped yet.
                m_pos -= word.size();
                c.Children.push_back(Component(depth + 1));
                continue;
            }
            if (!c.Children.empty())
                fail(); // properties come before children
            c.Properties.push_back(Property(word, depth));
        }
    }

    void End()
    {
        Skip();
        // Compares positions instead of using Peek, whose '\0' at the end looks the same as a zero
        // byte in the text.
        if (m_pos != m_text.size())
            fail();
    }

private:
    [[noreturn]] void fail() const
    {
        throw EReadError(QStringLiteral("Invalid component text near offset %1").arg(m_pos));
    }
    void Skip()
    {
        // The cast is needed because std::isspace is undefined for negative values, which a char
        // above 127 can have.
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    // The '\0' returned at the end matches no token, so scanning loops stop there without a test
    // of their own.
    char Peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
    void Expect(char ch)
    {
        Skip();
        if (Peek() != ch)
            fail();
        ++m_pos;
    }
    static bool identChar(char ch, bool first)
    {
        const auto u = static_cast<unsigned char>(ch);
        // A dot is allowed after the first character, so a path such as Font.Size is read as one
        // identifier.
        return std::isalpha(u) || ch == '_' || (!first && (std::isdigit(u) || ch == '.'));
    }
    QString Ident()
    {
        Skip();
        const qsizetype start = m_pos;
        if (!identChar(Peek(), true))
            fail();
        while (identChar(Peek(), m_pos == start))
            ++m_pos;
        // The limit of a short string in the stream; without it ShortStr would cut the name.
        if (m_pos - start > 255)
            fail();
        return QString::fromLatin1(m_text.mid(start, m_pos - start));
    }

    TNode Property(const QString &name, int depth)
    {
        Expect('=');
        return TNode{name, Value(depth)};
    }

    TValue Value(int depth)
    {
        Skip();
        const char ch = Peek();
        // The first character settles the kind of value, except that Number still has to tell
        // integer, real and currency apart.
        if (ch == '\'' || ch == '#')
            return String();
        if (ch == '-' || ch == '+' || std::isdigit(static_cast<unsigned char>(ch)))
            return Number();
        if (ch == '[') {
            ++m_pos;
            TSetNames set;
            Skip();
            if (Peek() == ']') { ++m_pos; return set; }
            for (;;) {
                // A name must follow each comma, so a comma right before the closing bracket is an
                // error.
                set.Names << Ident();
                Skip();
                if (Peek() == ']') { ++m_pos; return set; }
                Expect(',');
            }
        }
        if (ch == '<') {
            ++m_pos;
            // The same bound as for item properties in TReader, tested before the recursion.
            if (depth + 1 > MaxNesting)
                fail();
            TItems items;
            for (;;) {
                Skip();
                if (Peek() == '>') { ++m_pos; return items; }
                if (Ident().toLower() != QLatin1String("item"))
                    fail();
                std::vector<TNode> props;
                for (QString word = Ident(); word.toLower() != QLatin1String("end"); word = Ident())
                    props.push_back(Property(word, depth + 1));
                items.List.push_back(std::move(props));
            }
        }
        if (ch == '{') {
            ++m_pos;
            QByteArray hex;
            for (;;) {
                Skip();
                const char h = Peek();
                if (h == '}') { ++m_pos; break; }
                // Checked here because QByteArray::fromHex skips characters that are not hex
                // digits instead of reporting them.
                if (!std::isxdigit(static_cast<unsigned char>(h)))
                    fail();
                hex += h;
                ++m_pos;
            }
            if (hex.size() % 2 != 0)
                fail();
            return QByteArray::fromHex(hex);
        }
        // True, False and nil are recognised in any case; other words stay identifiers, to be
        // matched against the property later.
        const QString word = Ident();
        if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
        if (word.compare(QLatin1String("nil"), Qt::CaseInsensitive) == 0) return std::monostate{};
        return TIdent{word};
    }

    TValue Number()
    {
        const qsizetype start = m_pos;
        if (Peek() == '-' || Peek() == '+')
            ++m_pos;
        bool real = false;
        while (m_pos < m_text.size()) {
            const char ch = m_text[m_pos];
            if (std::isdigit(static_cast<unsigned char>(ch))) { ++m_pos; continue; }
            // The scan is loose and the conversion below is the judge: 1.2.3 is gathered whole and
            // then refused. A sign inside the number belongs to it only right after an e, as in
            // 1e-5.
            if (ch == '.' || ch == 'e' || ch == 'E') { real = true; ++m_pos; continue; }
            if ((ch == '-' || ch == '+') && (m_text[m_pos - 1] == 'e' || m_text[m_pos - 1] == 'E')) { ++m_pos; continue; }
            break;
        }
        const QByteArray t = m_text.mid(start, m_pos - start);
        bool ok = false;
        if (Peek() == 'c' || Peek() == 'C') { // currency, as its raw ten-thousandths
            ++m_pos;
            // Must be a whole number: 125000c stands for 12.5, while 12.5c is refused because it
            // does not convert.
            const qlonglong raw = t.toLongLong(&ok);
            if (!ok)
                fail();
            return Currency::FromRaw(raw);
        }
        if (real) {
            const double d = t.toDouble(&ok);
            if (!ok)
                fail();
            return d;
        }
        // A number beyond 64 bits fails here and is not wrapped.
        const qlonglong i = t.toLongLong(&ok);
        if (!ok)
            fail();
        return i;
    }

    // Quoted parts and #code characters, also joined across lines by "+".
    QString String()
    {
        QString s;
        bool any = false;
        for (;;) {
            Skip();
            if (Peek() == '\'') {
                ++m_pos;
                QByteArray part;
                for (;;) {
                    if (m_pos >= m_text.size())
                        fail();
                    const char ch = m_text[m_pos++];
                    if (ch == '\'') {
                        // A quote followed by another stands for one quote in the text; a single
                        // one ends the part.
                        if (Peek() != '\'')
                            break;
                        ++m_pos;
                    }
                    part += ch;
                }
                // Decoded per part and not per byte, since a character can take several bytes.
                s += QString::fromUtf8(part);
                any = true;
            } else if (Peek() == '#') {
                ++m_pos;
                const qsizetype start = m_pos;
                while (std::isdigit(static_cast<unsigned char>(Peek())) && m_pos - start < 6)
                    ++m_pos;
                bool ok = false;
                const int code = m_text.mid(start, m_pos - start).toInt(&ok);
                // A # without digits fails the conversion. The code is one UTF-16 unit, so a
                // character above 0xFFFF needs two codes, which is how quoted writes it.
                if (!ok || code > 0xFFFF)
                    fail();
                s += QChar(char16_t(code));
                any = true;
            } else if (Peek() == '+' && any) {
                ++m_pos;
                Skip();
                if (Peek() != '\'' && Peek() != '#')
                    fail();
            } else {
                return s;
            }
        }
    }

    const QByteArray &m_text;
    qsizetype m_pos = 0;
    qint64 m_components = 0;
};

} // namespace

QByteArray ComponentStreamToText(const QByteArray &stream)
{
    // Converting to text creates no object, so the resolver accepts any class name; the reader
    // only needs a result that is not null.
    const TComponentNode top = parseStream(stream, [](const QString &) { return &TObject::StaticClassInfo(); });
    QByteArray out;
    textComponent(out, top, 0);
    return out;
}

QByteArray ComponentTextToStream(const QByteArray &text)
{
    TTextParser parser(text);
    const TComponentNode top = parser.Component(0);
    // Refuses anything but white space after the top component, before any bytes are written.
    parser.End();
    TWriter w;
    w.Out.append(Signature, 4);
    writeNodeComponent(w, top);
    return w.Out;
}

QByteArray WriteComponentText(const TObject &object)
{
    // Goes through the stream, so both forms leave out the same properties.
    return ComponentStreamToText(WriteComponentStream(object));
}

void ReadComponentText(const QByteArray &text, TObject &object, const TComponentReadOptions &options)
{
    // The text gets the same class checks and the same replay on failure as a binary stream.
    ReadComponentStream(ComponentTextToStream(text), object, options);
}

QByteArray WriteComponentRes(const TObject &object)
{
    const QByteArray stream = WriteComponentStream(object);
    QByteArray res;
    res.append(char(0xFF));
    // The length is given because the literal contains a zero byte. The two bytes are the number
    // 10 in little-endian order, which ReadComponentRes compares.
    res.append("\x0A\x00", 2); // RT_RCDATA
    res.append(EncodeCodePage(object.ClassName().toUpper(), cpWindows1252).left(63));
    res.append('\0');
    res.append("\x30\x10", 2); // moveable, pure, discardable
    const std::int32_t size = std::int32_t(stream.size());
    res.append(reinterpret_cast<const char *>(&size), 4);
    return res + stream;
}

void ReadComponentRes(const QByteArray &resource, TObject &object)
{
    TReader r(resource);
    if (r.Byte() != 0xFF || r.Raw<std::uint16_t>() != 10)
        throw EReadError(QStringLiteral("Invalid stream format"));
    // The name is skipped, not compared; the class is checked from the stream inside. Up to 255
    // bytes are accepted, although the writer stops at 63.
    int nameLength = 0;
    while (r.Byte() != 0)
        if (++nameLength > 255)
            invalidStream();
    r.Raw<std::uint16_t>();
    const std::int32_t size = r.Raw<std::int32_t>();
    // Bytes refuses a negative size or one beyond the data, so the stream reader sees only the
    // part the header declares.
    ReadComponentStream(r.Bytes(size), object);
}

void WriteComponentResFile(const QString &fileName, const TObject &object)
{
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed write
    // leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(WriteComponentRes(object)) < 0 || !file.commit())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\"").arg(fileName));
}

void ReadComponentResFile(const QString &fileName, TObject &object)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\"").arg(fileName));
    if (file.size() > MaxComponentFileSize)
        invalidStream();
    // The read is capped as well, because the file could grow after its size was tested.
    ReadComponentRes(file.read(MaxComponentFileSize), object);
}

} // namespace kv
