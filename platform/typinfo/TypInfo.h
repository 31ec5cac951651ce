#pragma once
// Published properties: the run-time type information that mappers, exchange lines and settings
// streams use to read and write objects generically by property name.
//
// Each class declares its table once (KV_CLASS in the class, KV_IMPLEMENT_CLASS in its .cpp);
// the table is per class, chained to the parent's, so objects pay nothing beyond their vtable.
//
// Values travel as QVariant, one representation per kind:
//   tkInteger, tkInt64 -> qlonglong      tkFloat, tkDateTime -> double     tkCurrency -> kv::Currency
//   tkString -> QString                  tkBoolean -> bool                 tkEnumeration -> int (ordinal)
//   tkSet -> qulonglong (bit image)      tkClass -> kv::TObject*

#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Set.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <new>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// Declared before any code below names the types in a QVariant (clang refuses a later declaration).
Q_DECLARE_METATYPE(kv::Currency)

namespace kv {

class TObject;
struct TClassInfo;

enum class TTypeKind { tkInteger, tkInt64, tkFloat, tkDateTime, tkCurrency, tkString, tkBoolean,
                       tkEnumeration, tkSet, tkClass };

KV_DECLARE_EXCEPTION(EPropertyError, Exception)

// Names of an enumeration's values by ordinal (the RTTI names such as "ltNone", not display texts).
struct TEnumInfo {
    QString TypeName;
    QStringList Names;
    // Ordinal of a value name (case-insensitive, as the RTTI lookup), -1 when unknown.
    int Ordinal(const QString &name) const;
};

// Enumeration info of E; nullptr unless KV_ENUM_INFO declared it.
template <typename E>
const TEnumInfo *EnumInfoOf() { return nullptr; }

// Use at namespace kv scope: KV_ENUM_INFO(TLevelType, "ltNone", "ltCountry", ...)
#define KV_ENUM_INFO(E, ...)                                                   \
    template <>                                                                \
    inline const ::kv::TEnumInfo *EnumInfoOf<E>()                              \
    {                                                                          \
        static const ::kv::TEnumInfo info{QStringLiteral(#E), {__VA_ARGS__}};  \
        return &info;                                                          \
    }

struct TPropInfo;

namespace typinfo_detail {

// One accessor of a property: a plain function and the few plain values it works on (the member
// pointers of the getter or setter, or a hand-built property's index). Made once per class table,
// trivially copied; nothing on the heap and nothing per object.
template <typename R, typename... A>
class TAccessor {
public:
    TAccessor() = default;
    // F is called as f(property, args...); its captures must be plain values.
    template <typename F>
    static TAccessor Of(F f)
    {
        static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                      "an accessor keeps plain values only");
        static_assert(sizeof(F) <= sizeof(TData) && alignof(F) <= alignof(TData), "an accessor keeps at most 16 bytes");
        TAccessor a;
        ::new (static_cast<void *>(a.m_data.Bytes)) F(f);
        a.m_fn = [](const TData &d, const TPropInfo &p, A... args) -> R {
            return (*std::launder(reinterpret_cast<const F *>(d.Bytes)))(p, std::forward<A>(args)...);
        };
        return a;
    }
    explicit operator bool() const { return m_fn != nullptr; }
    R operator()(const TPropInfo &p, A... args) const { return m_fn(m_data, p, std::forward<A>(args)...); }

private:
    struct TData {
        alignas(8) unsigned char Bytes[16];
    };
    R (*m_fn)(const TData &, const TPropInfo &, A...) = nullptr;
    TData m_data{};
};

} // namespace typinfo_detail

struct TPropInfo {
    QString Name;
    TTypeKind Kind = TTypeKind::tkInteger;
    const TEnumInfo *EnumType = nullptr; // enumerations and sets: the element type
    // A text property naming another component: streamed as an identifier, and not at all when
    // empty (no component referred to).
    bool Reference = false;
    // The value the component writer leaves out (the VCL's default specifier): a property holding it
    // is not written, and a reader leaves it at the object's own start value. None: always written.
    std::optional<QVariant> Default;
    // A text property that a component stream may also give as a number (the VCL's variants): the
    // number is read as its text.
    bool NumbersAsText = false;
    // For declarations: Published(...).WithDefault(QVariant(true)).
    TPropInfo &&WithDefault(QVariant Value) &&
    {
        Default = std::move(Value);
        return std::move(*this);
    }
    // For declarations: Published(...).ReadingNumbersAsText().
    TPropInfo &&ReadingNumbersAsText() &&
    {
        NumbersAsText = true;
        return std::move(*this);
    }
    // The name of the column that stores the property where it is not the property's own name.
    QString Column;
    const QString &StoredColumn() const { return Column.isEmpty() ? Name : Column; }
    // The property stored in column Name (for declarations: Published(...).StoredAs("...")).
    TPropInfo &&StoredAs(QString Name) &&
    {
        Column = std::move(Name);
        return std::move(*this);
    }
    // The column's declaration, for a column no mapper declares by hand: its field type (an ordinal
    // of the persistence layer's TFieldType) and size. A mapper of the class appends such a column to
    // its table after its own columns (which classes' columns a table takes: TProxyObject::
    // SetColumnsFrom, AddColumnsOf). ColumnType 0: the mapper declares the column, or there is none.
    int ColumnType = 0;
    int ColumnSize = 0;
    // The property stored in a column of its own name (or the StoredAs name) declared as Type and
    // Size (for declarations: Published(...).StoredIn(TFieldType::ftString, 40)).
    template <typename FT> TPropInfo &&StoredIn(FT Type, int Size = 0) &&
    {
        static_assert(std::is_enum_v<FT>, "a field type is an enumeration");
        ColumnType = int(Type);
        ColumnSize = Size;
        return std::move(*this);
    }
    // The declared column's place in its table (0 the first column) where the table's stored order
    // is not the declaration order; -1: after the mapper's own columns, in declaration order.
    int ColumnOrdinal = -1;
    // For declarations: Published(...).StoredIn(TFieldType::ftInteger).ColumnAt(5).
    TPropInfo &&ColumnAt(int Ordinal) &&
    {
        ColumnOrdinal = Ordinal;
        return std::move(*this);
    }
    // How the declared column takes part beyond its type: read by the list loads with the keys
    // (direct load); with a null value of its own, which makes it one of the columns a row of the
    // table is empty without (an empty row is not kept); with the value a text import falls back to.
    bool ColumnDirectLoad = false;
    std::optional<QVariant> ColumnNull;
    QVariant ColumnDefault;
    // For declarations: Published(...).StoredIn(TFieldType::ftString, 50).LoadedDirectly().
    TPropInfo &&LoadedDirectly() &&
    {
        ColumnDirectLoad = true;
        return std::move(*this);
    }
    // For declarations: Published(...).StoredIn(TFieldType::ftString, 12).NullAs(QString()).
    TPropInfo &&NullAs(QVariant Value) &&
    {
        ColumnNull = std::move(Value);
        return std::move(*this);
    }
    // For declarations: Published(...).StoredIn(TFieldType::ftBoolean).ImportedByDefaultAs(QStringLiteral("False")).
    TPropInfo &&ImportedByDefaultAs(QVariant Value) &&
    {
        ColumnDefault = std::move(Value);
        return std::move(*this);
    }

    // What windows that list the property by name show of it: the translation key of its caption,
    // its value kind, its property group and its role among the properties that follow one another
    // (one a master, others dependent on it), as ordinals of the domain's enumerations of them
    // (TFieldInputType, TLevelPropertyGroupType, TLevelPropertyDependencyType, whose first is none).
    // No key: no window lists it by name.
    struct TShownFacts {
        QByteArray CaptionKey;
        int ValueKind = 0;
        int Group = 0;
        int Dependency = 0;
    };
    TShownFacts Shown;
    // The property shown under that caption key, value kind, group and dependency role (for
    // declarations: Published(...).ShownAs("_list_...", TFieldInputType::..., TLevelPropertyGroupType::...
    // [, TLevelPropertyDependencyType::...])).
    template <typename K, typename G, typename D = int>
    TPropInfo &&ShownAs(const char *CaptionKey, K ValueKind, G Group, D Dependency = D{}) &&
    {
        Shown = {QByteArray(CaptionKey), int(ValueKind), int(Group), int(Dependency)};
        return std::move(*this);
    }

    // An enumeration whose stored ordinals may lie outside it (rows of older versions): such an
    // ordinal is written as Value (for declarations: Published(...).OutOfRangeAs(E::...)).
    // Without it an ordinal is taken as it is.
    template <typename E> TPropInfo &&OutOfRangeAs(E Value) &&
    {
        static_assert(std::is_enum_v<E>, "only an enumeration has a range");
        const TEnumInfo *info = EnumInfoOf<E>();
        m_outOfRange = {info ? int(info->Names.size()) : 0, int(Value)};
        if (m_stored)
            m_stored->m_outOfRange = m_outOfRange;
        return std::move(*this);
    }
    // Ordinal, or the declared value for an ordinal outside the enumeration.
    qlonglong InRange(qlonglong Ordinal) const
    {
        return m_outOfRange && (Ordinal < 0 || Ordinal >= m_outOfRange->Count) ? m_outOfRange->Value : Ordinal;
    }

    // The stored form of a property whose getter answers more than the stored value (a sum, a
    // number from the list position) or whose setter does more than store it (registering a key,
    // re-pointing references, rolling a change up): a read of the stored value and a write that
    // only stores it (for declarations: Published(...).StoredThrough(&C::StoredX, &C::LoadX); the write
    // may be nullptr for the published one). Row bindings move rows through it (loads, saves and
    // exchange lines); windows and settings streams keep the published pair.
    template <typename CG, typename R, typename CL, typename P>
    TPropInfo &&StoredThrough(R (CG::*Get)() const, void (CL::*Load)(P)) &&;
    template <typename C, typename R> TPropInfo &&StoredThrough(R (C::*Get)() const, std::nullptr_t) &&;
    // The same where the write only stores into a data member: the stored form then writes the
    // member itself (for declarations: Published(...).StoredThrough(&C::StoredX, &C::m_x)), with no
    // member function between a bulk load and the field.
    template <typename CG, typename R, typename CF, typename T>
        requires(!std::is_function_v<T>)
    TPropInfo &&StoredThrough(R (CG::*Get)() const, T CF::*Field) &&;
    // A Boolean stored as its opposite in column Name (a switch kept as "Dont..." or "Exclude...", so
    // that a column added later with false in every row leaves it on): its stored form reads and
    // writes the negated value through the property's own pair (for declarations:
    // Published(...).StoredInvertedAs("..."), after a StoredThrough where both are declared).
    TPropInfo &&StoredInvertedAs(QString Name) &&;
    // The property's stored form: itself unless declared with StoredThrough or StoredInvertedAs.
    const TPropInfo &Stored() const { return m_stored ? *m_stored : *this; }

    // The value as a variant (see the kinds above); Set raises EPropertyError when read-only.
    QVariant Get(const TObject &o) const { return m_get(*this, o); }
    void Set(TObject &o, const QVariant &v) const
    {
        if (!m_set)
            throw EPropertyError(QStringLiteral("Property \"%1\" is read-only").arg(Name));
        m_set(*this, o, v);
    }
    bool ReadOnly() const { return !m_set; }

    // Typed access for bulk movers, with the same conversions and errors as the variant pair:
    // ordinals for integers, Booleans, enumerations and sets (bit image); floats for floats,
    // date-times and currency; texts; objects. Each is there only where the Has... call says so.
    qlonglong GetOrdinal(const TObject &o) const { return m_getOrdinal(*this, o); }
    void SetOrdinal(TObject &o, qlonglong v) const { m_setOrdinal(*this, o, v); }
    double GetFloat(const TObject &o) const { return m_getFloat(*this, o); }
    void SetFloat(TObject &o, double v) const { m_setFloat(*this, o, v); }
    QString GetText(const TObject &o) const { return m_getText(*this, o); }
    void SetText(TObject &o, const QString &v) const { m_setText(*this, o, v); }
    TObject *GetObject(const TObject &o) const { return m_getObject(*this, o); }
    bool HasGetOrdinal() const { return bool(m_getOrdinal); }
    bool HasSetOrdinal() const { return bool(m_setOrdinal); }
    bool HasGetFloat() const { return bool(m_getFloat); }
    bool HasSetFloat() const { return bool(m_setFloat); }
    bool HasGetText() const { return bool(m_getText); }
    bool HasSetText() const { return bool(m_setText); }
    bool HasGetObject() const { return bool(m_getObject); }

    // Sets an accessor (the templates below do it for declared properties). F is called with the
    // object (and the value), optionally after the property itself (for its name in errors); its
    // captures are plain values of at most 16 bytes. A property needs DefineGet; the rest as it has them.
    template <typename F> void DefineGet(F f) { m_get = TGet::Of(withProp<QVariant, const TObject &>(f)); }
    template <typename F> void DefineSet(F f) { m_set = TSet::Of(withProp<void, TObject &, const QVariant &>(f)); }
    template <typename F> void DefineGetOrdinal(F f) { m_getOrdinal = TGetOrdinal::Of(withProp<qlonglong, const TObject &>(f)); }
    template <typename F> void DefineSetOrdinal(F f) { m_setOrdinal = TSetOrdinal::Of(withProp<void, TObject &, qlonglong>(f)); }
    template <typename F> void DefineGetFloat(F f) { m_getFloat = TGetFloat::Of(withProp<double, const TObject &>(f)); }
    template <typename F> void DefineSetFloat(F f) { m_setFloat = TSetFloat::Of(withProp<void, TObject &, double>(f)); }
    template <typename F> void DefineGetText(F f) { m_getText = TGetText::Of(withProp<QString, const TObject &>(f)); }
    template <typename F> void DefineSetText(F f) { m_setText = TSetText::Of(withProp<void, TObject &, const QString &>(f)); }
    template <typename F> void DefineGetObject(F f) { m_getObject = TGetObject::Of(withProp<TObject *, const TObject &>(f)); }

private:
    using TGet = typinfo_detail::TAccessor<QVariant, const TObject &>;
    using TSet = typinfo_detail::TAccessor<void, TObject &, const QVariant &>;
    using TGetOrdinal = typinfo_detail::TAccessor<qlonglong, const TObject &>;
    using TSetOrdinal = typinfo_detail::TAccessor<void, TObject &, qlonglong>;
    using TGetFloat = typinfo_detail::TAccessor<double, const TObject &>;
    using TSetFloat = typinfo_detail::TAccessor<void, TObject &, double>;
    using TGetText = typinfo_detail::TAccessor<QString, const TObject &>;
    using TSetText = typinfo_detail::TAccessor<void, TObject &, const QString &>;
    using TGetObject = typinfo_detail::TAccessor<TObject *, const TObject &>;

    template <typename R, typename... A, typename F>
    static auto withProp(F f)
    {
        if constexpr (std::is_invocable_v<F, const TPropInfo &, A...>)
            return f;
        else
            return [f](const TPropInfo &, A... args) -> R { return f(std::forward<A>(args)...); };
    }

    TGet m_get;
    TSet m_set; // empty when read-only
    TGetOrdinal m_getOrdinal;
    TSetOrdinal m_setOrdinal;
    TGetFloat m_getFloat;
    TSetFloat m_setFloat;
    TGetText m_getText;
    TSetText m_setText;
    TGetObject m_getObject;
    struct TOutOfRange {
        int Count, Value;
    };
    std::optional<TOutOfRange> m_outOfRange;
    std::shared_ptr<TPropInfo> m_stored; // shared by the copies of a declaration, not changed after it
    std::shared_ptr<const TPropInfo> m_negated; // an inverted stored form: the value it negates

    // Makes Stored, read and written as declared, this property's stored form: with its name,
    // element type, column and range.
    void adoptStored(std::shared_ptr<TPropInfo> Stored)
    {
        Stored->Name = Name;
        Stored->EnumType = EnumType;
        Stored->Column = Column;
        Stored->m_outOfRange = m_outOfRange;
        m_stored = std::move(Stored);
    }
    void takeWrites(const TPropInfo &From)
    {
        m_set = From.m_set;
        m_setOrdinal = From.m_setOrdinal;
        m_setFloat = From.m_setFloat;
        m_setText = From.m_setText;
    }
};

using TObjectFactory = TObject *(*)();

struct TClassInfo {
    TClassInfo(QString name, const TClassInfo *parent, TObjectFactory factory, std::vector<TPropInfo> props);

    QString ClassName;
    const TClassInfo *Parent;
    TObjectFactory Factory; // nullptr for abstract classes
    std::vector<TPropInfo> OwnProps;

    // Published properties, inherited ones first, each in declaration order.
    const std::vector<const TPropInfo *> &Properties() const;
    // Property by name (case-insensitive), nullptr when the class has none of that name.
    const TPropInfo *FindProperty(const QString &name) const;
    bool InheritsFrom(const TClassInfo *ancestor) const;

private:
    mutable std::vector<const TPropInfo *> m_all;
    mutable bool m_built = false;
};

struct TObjectDeleter;

// Root of every class with published properties. Its destructor is protected, so an object is not
// deleted through a TObject pointer: TObjectDeleter (TObjectPtr) destroys it by its class's rule,
// which lets the domain's objects run their destruction protocol. Descendants outside the domain
// keep public destructors and are deleted as usual through their own type.
class TObject {
public:
    static const TClassInfo &StaticClassInfo();
    virtual const TClassInfo *ClassType() const { return &StaticClassInfo(); }
    QString ClassName() const { return ClassType()->ClassName; }
    bool InheritsFrom(const TClassInfo &ancestor) const { return ClassType()->InheritsFrom(&ancestor); }

protected:
    virtual ~TObject() = default;
    // Destroys the object; a plain delete here, the domain's classes free it their own way.
    virtual void Destroy() { delete this; }

    friend struct TObjectDeleter;
};

// Deleter for objects held through the root type.
struct TObjectDeleter {
    void operator()(TObject *p) const
    {
        if (p)
            p->Destroy();
    }
};
template <typename T = TObject> using TObjectPtr = std::unique_ptr<T, TObjectDeleter>;

} // namespace kv

Q_DECLARE_METATYPE(kv::TObject *)

namespace kv {

// Reads a published property by name; raises EPropertyError when the class has none.
QVariant GetPropValue(const TObject &object, const QString &name);
// Writes a published property by name; raises EPropertyError when unknown or read-only.
void SetPropValue(TObject &object, const QString &name, const QVariant &value);
bool IsPublishedProp(const TObject &object, const QString &name);
// Copies every property of Source that declares its column (StoredIn) into Target, through their
// stored forms, leaving out the properties named in Without. Target is of Source's class or a
// descendant of the class that declares each copied property; others are skipped.
void CopyStoredProperties(const TObject &Source, TObject &Target, std::initializer_list<const char *> Without = {});

// Class registry by name, for FindClass-style lookups of stored class names.
class TClassRegistry {
public:
    static void Register(const TClassInfo *info);
    // nullptr when no class of that name (case-insensitive) is registered.
    static const TClassInfo *Find(const QString &className);
    // Creates an instance by class name; nullptr when unknown or abstract.
    static TObjectPtr<> Create(const QString &className);
};

// Takes back one registration of info (TClassRegistry::Register). Registrations are counted per
// class: the class stays findable while another registration of it remains. Of two classes of one
// name the later registered one is found; taking it back brings back the other. A class that was
// not registered is left alone.
void UnregisterClass(const TClassInfo *info);

// A class declared with KV_IMPLEMENT_CLASS stays registered while its library is loaded; the
// registration ends when the library is unloaded, so no entry points into unmapped code.
class TClassRegistrar {
public:
    explicit TClassRegistrar(const TClassInfo *info) : m_info(info) { TClassRegistry::Register(info); }
    ~TClassRegistrar() { UnregisterClass(m_info); }
    TClassRegistrar(const TClassRegistrar &) = delete;
    TClassRegistrar &operator=(const TClassRegistrar &) = delete;

private:
    const TClassInfo *m_info;
};

namespace typinfo_detail {

template <typename T> struct IsSet : std::false_type {};
template <typename E> struct IsSet<TSet<E>> : std::true_type { using Element = E; };

template <typename T>
constexpr TTypeKind KindOf()
{
    if constexpr (std::is_same_v<T, bool>) return TTypeKind::tkBoolean;
    else if constexpr (std::is_enum_v<T>) return TTypeKind::tkEnumeration;
    else if constexpr (IsSet<T>::value) return TTypeKind::tkSet;
    else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) return TTypeKind::tkInteger;
    else if constexpr (std::is_integral_v<T>) return TTypeKind::tkInt64;
    else if constexpr (std::is_floating_point_v<T>) return TTypeKind::tkFloat;
    else if constexpr (std::is_same_v<T, Currency>) return TTypeKind::tkCurrency;
    else if constexpr (std::is_same_v<T, QString>) return TTypeKind::tkString;
    else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<TObject, std::remove_pointer_t<T>>)
        return TTypeKind::tkClass;
    else static_assert(sizeof(T) == 0, "type cannot be published");
}

template <typename T>
QVariant ToVariant(const T &v)
{
    if constexpr (std::is_same_v<T, bool>) return QVariant(v);
    else if constexpr (std::is_enum_v<T>) return QVariant(static_cast<int>(v));
    else if constexpr (IsSet<T>::value) return QVariant(qulonglong(v.Bits()));
    else if constexpr (std::is_integral_v<T>) return QVariant(qlonglong(v));
    else if constexpr (std::is_floating_point_v<T>) return QVariant(double(v));
    else if constexpr (std::is_pointer_v<T>) return QVariant::fromValue(static_cast<TObject *>(const_cast<std::remove_const_t<std::remove_pointer_t<T>> *>(v)));
    else return QVariant::fromValue(v);
}

[[noreturn]] void RaiseBadValue(const QString &prop, const QVariant &value);

template <typename T>
T FromVariant(const QVariant &v, const QString &prop)
{
    bool ok = true;
    if constexpr (std::is_same_v<T, bool>) return v.toBool();
    else if constexpr (std::is_enum_v<T>) { const int o = v.toInt(&ok); if (!ok) RaiseBadValue(prop, v); return static_cast<T>(o); }
    else if constexpr (IsSet<T>::value) { const qulonglong b = v.toULongLong(&ok); if (!ok) RaiseBadValue(prop, v); return T::FromBits(b); }
    else if constexpr (std::is_integral_v<T>) { const qlonglong i = v.toLongLong(&ok); if (!ok || !std::in_range<T>(i)) RaiseBadValue(prop, v); return static_cast<T>(i); }
    else if constexpr (std::is_floating_point_v<T>) { const double d = v.toDouble(&ok); if (!ok) RaiseBadValue(prop, v); return static_cast<T>(d); }
    else if constexpr (std::is_same_v<T, Currency>) {
        if (v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
        const double d = v.toDouble(&ok); if (!ok) RaiseBadValue(prop, v); return Currency::FromDouble(d);
    }
    else if constexpr (std::is_same_v<T, QString>) return v.toString();
    else if constexpr (std::is_pointer_v<T>) {
        if (v.isNull()) return nullptr;
        // A non-null value that is no TObject* (another type, a pointer to an unrelated class) must not become nil.
        TObject *o = v.metaType() == QMetaType::fromType<TObject *>() ? v.value<TObject *>() : nullptr;
        auto *typed = dynamic_cast<T>(o);
        if (!typed) RaiseBadValue(prop, v);
        return typed;
    }
}

// The value of an ordinal as T, checked as FromVariant checks it.
template <typename T>
T FromOrdinal(qlonglong v, const QString &prop)
{
    if constexpr (std::is_same_v<T, bool>) return v != 0;
    else if constexpr (std::is_enum_v<T>) return static_cast<T>(int(v));
    else if constexpr (IsSet<T>::value) return T::FromBits(qulonglong(v));
    else { if (!std::in_range<T>(v)) RaiseBadValue(prop, QVariant(v)); return static_cast<T>(v); }
}

// The same for a property's setter: an enumeration's ordinal outside it as the property declares.
template <typename T>
T FromVariant(const QVariant &v, const TPropInfo &prop)
{
    if constexpr (std::is_enum_v<T>) {
        bool ok = true;
        const int o = v.toInt(&ok);
        if (!ok) RaiseBadValue(prop.Name, v);
        return static_cast<T>(int(prop.InRange(o)));
    } else {
        return FromVariant<T>(v, prop.Name);
    }
}

template <typename T>
T FromOrdinal(qlonglong v, const TPropInfo &prop)
{
    if constexpr (std::is_enum_v<T>) return static_cast<T>(int(prop.InRange(v)));
    else return FromOrdinal<T>(v, prop.Name);
}

template <typename T>
constexpr bool IsOrdinal = std::is_same_v<T, bool> || std::is_enum_v<T> || IsSet<T>::value || std::is_integral_v<T>;

} // namespace typinfo_detail

// A published property from a getter and an optional setter of class C.
// Kind is deduced from the value type; pass TTypeKind::tkDateTime for TDateTime properties.
template <typename C, typename R, typename P = R>
TPropInfo Published(const char *name, R (C::*get)() const, void (C::*set)(P) = nullptr,
                    std::optional<TTypeKind> kind = std::nullopt);

template <typename C, typename R, typename P>
TPropInfo Published(const char *name, R (C::*get)() const, void (C::*set)(P), std::optional<TTypeKind> kind)
{
    using T = std::remove_cvref_t<R>;
    using namespace typinfo_detail;
    TPropInfo p;
    p.Name = QString::fromLatin1(name);
    p.Kind = kind.value_or(KindOf<T>());
    if constexpr (std::is_enum_v<T>) p.EnumType = EnumInfoOf<T>();
    if constexpr (IsSet<T>::value) p.EnumType = EnumInfoOf<typename IsSet<T>::Element>();
    const auto value = [get](const TObject &o) -> T { return (static_cast<const C &>(o).*get)(); };
    p.DefineGet([value](const TObject &o) { return ToVariant<T>(value(o)); });
    if (set)
        p.DefineSet([set](const TPropInfo &i, TObject &o, const QVariant &v) {
            (static_cast<C &>(o).*set)(FromVariant<T>(v, i));
        });
    if constexpr (IsOrdinal<T>) {
        p.DefineGetOrdinal([value](const TObject &o) -> qlonglong {
            if constexpr (IsSet<T>::value) return qlonglong(value(o).Bits());
            else return qlonglong(value(o));
        });
        if (set)
            p.DefineSetOrdinal([set](const TPropInfo &i, TObject &o, qlonglong v) {
                (static_cast<C &>(o).*set)(FromOrdinal<T>(v, i));
            });
    } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, Currency>) {
        p.DefineGetFloat([value](const TObject &o) -> double {
            if constexpr (std::is_same_v<T, Currency>) return value(o).ToDouble();
            else return double(value(o));
        });
        if (set)
            p.DefineSetFloat([set](TObject &o, double d) {
                if constexpr (std::is_same_v<T, Currency>) (static_cast<C &>(o).*set)(Currency::FromDouble(d));
                else (static_cast<C &>(o).*set)(static_cast<T>(d));
            });
    } else if constexpr (std::is_same_v<T, QString>) {
        p.DefineGetText([value](const TObject &o) -> QString { return value(o); });
        if (set)
            p.DefineSetText([set](TObject &o, const QString &v) {
                (static_cast<C &>(o).*set)(v);
            });
    } else if constexpr (std::is_pointer_v<T>) {
        p.DefineGetObject([value](const TObject &o) -> TObject * {
            return static_cast<TObject *>(const_cast<std::remove_const_t<std::remove_pointer_t<T>> *>(value(o)));
        });
    }
    return p;
}

// A reference to another component by its name (a QString getter and setter).
template <typename C>
TPropInfo PublishedReference(const char *name, QString (C::*get)() const, void (C::*set)(const QString &))
{
    TPropInfo p = Published<C, QString, const QString &>(name, get, set);
    p.Reference = true;
    return p;
}

template <typename C, typename R>
TPropInfo PublishedReadOnly(const char *name, R (C::*get)() const, std::optional<TTypeKind> kind = std::nullopt)
{
    return Published<C, R, R>(name, get, nullptr, kind);
}

template <typename CG, typename R, typename CL, typename P>
TPropInfo &&TPropInfo::StoredThrough(R (CG::*Get)() const, void (CL::*Load)(P)) &&
{
    // The read and the write may come from a class and one of its bases.
    static_assert(std::is_base_of_v<CG, CL> || std::is_base_of_v<CL, CG>, "the stored form of one class");
    using C = std::conditional_t<std::is_base_of_v<CG, CL>, CL, CG>;
    auto stored = std::make_shared<TPropInfo>(
        Published<C, R, P>("", static_cast<R (C::*)() const>(Get), static_cast<void (C::*)(P)>(Load), Kind));
    if (!Load)
        stored->takeWrites(*this);
    adoptStored(std::move(stored));
    return std::move(*this);
}

template <typename CG, typename R, typename CF, typename T>
    requires(!std::is_function_v<T>)
TPropInfo &&TPropInfo::StoredThrough(R (CG::*Get)() const, T CF::*Field) &&
{
    using namespace typinfo_detail;
    static_assert(std::is_same_v<std::remove_cvref_t<R>, T>, "the member holds what the read answers");
    static_assert(std::is_base_of_v<CG, CF> || std::is_base_of_v<CF, CG>, "the stored form of one class");
    static_assert(!std::is_pointer_v<T> && !IsSet<T>::value, "store these through a write");
    using C = std::conditional_t<std::is_base_of_v<CG, CF>, CF, CG>;
    T C::*field = Field;
    auto stored = std::make_shared<TPropInfo>(Published<C, R, R>("", static_cast<R (C::*)() const>(Get), nullptr, Kind));
    stored->DefineSet([field](const TPropInfo &i, TObject &o, const QVariant &v) {
        static_cast<C &>(o).*field = FromVariant<T>(v, i);
    });
    if constexpr (IsOrdinal<T>)
        stored->DefineSetOrdinal([field](const TPropInfo &i, TObject &o, qlonglong v) {
            static_cast<C &>(o).*field = FromOrdinal<T>(v, i);
        });
    else if constexpr (std::is_same_v<T, Currency>)
        stored->DefineSetFloat([field](TObject &o, double d) { static_cast<C &>(o).*field = Currency::FromDouble(d); });
    else if constexpr (std::is_floating_point_v<T>)
        stored->DefineSetFloat([field](TObject &o, double d) { static_cast<C &>(o).*field = static_cast<T>(d); });
    else if constexpr (std::is_same_v<T, QString>)
        stored->DefineSetText([field](TObject &o, const QString &v) { static_cast<C &>(o).*field = v; });
    adoptStored(std::move(stored));
    return std::move(*this);
}

template <typename C, typename R>
TPropInfo &&TPropInfo::StoredThrough(R (C::*Get)() const, std::nullptr_t) &&
{
    return std::move(*this).StoredThrough(Get, static_cast<void (C::*)(R)>(nullptr));
}

} // namespace kv

// Inside a class body (after the opening brace): declares its class information.
#define KV_CLASS(Class)                                                        \
public:                                                                        \
    static const ::kv::TClassInfo &StaticClassInfo();                          \
    const ::kv::TClassInfo *ClassType() const override { return &StaticClassInfo(); } \
                                                                               \
private:

// Creates a default instance; for classes whose default constructor is public.
#define KV_FACTORY(Class) ([]() -> ::kv::TObject * { return new Class(); })

// In the class's .cpp, at namespace scope: the property table, inherited properties come from Parent.
// Factory is KV_FACTORY(Class) or nullptr; the properties follow as kv::Published(...) entries.
#define KV_IMPLEMENT_CLASS(Class, Parent, Factory, ...)                        \
    const ::kv::TClassInfo &Class::StaticClassInfo()                           \
    {                                                                          \
        static const ::kv::TClassInfo info(QStringLiteral(#Class), &Parent::StaticClassInfo(), \
                                           Factory, std::vector<::kv::TPropInfo>{__VA_ARGS__}); \
        return info;                                                           \
    }                                                                          \
    static const ::kv::TClassRegistrar kvRegistrar_##Class(&Class::StaticClassInfo());
