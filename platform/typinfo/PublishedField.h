#pragma once
// Published properties kept in plain data members, for records whose fields are their properties.

#include "platform/typinfo/TypInfo.h"

namespace kv {

namespace typinfo_detail {
template <typename M> struct MemberOf;
template <typename C, typename T> struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};
} // namespace typinfo_detail

// A published property kept in a plain data member (records whose fields are their properties),
// with the same conversions and checks as a getter and setter pair. Record is the published class
// when the member is one of a plain base of it.
template <auto Member, typename Record = typename typinfo_detail::MemberOf<decltype(Member)>::Class>
TPropInfo PublishedField(const char *name, std::optional<TTypeKind> kind = std::nullopt)
{
    using C = Record;
    using T = typename typinfo_detail::MemberOf<decltype(Member)>::Type;
    static_assert(!std::is_pointer_v<T> && !typinfo_detail::IsSet<T>::value, "publish these through a getter");
    TPropInfo p;
    p.Name = QString::fromLatin1(name);
    p.Kind = kind.value_or(typinfo_detail::KindOf<T>());
    if constexpr (std::is_enum_v<T>) p.EnumType = EnumInfoOf<T>();
    using namespace typinfo_detail;
    p.DefineGet([](const TObject &o) { return ToVariant<T>(static_cast<const C &>(o).*Member); });
    p.DefineSet([](const TPropInfo &i, TObject &o, const QVariant &v) { static_cast<C &>(o).*Member = FromVariant<T>(v, i); });
    if constexpr (IsOrdinal<T>) {
        p.DefineGetOrdinal([](const TObject &o) { return qlonglong(static_cast<const C &>(o).*Member); });
        p.DefineSetOrdinal([](const TPropInfo &i, TObject &o, qlonglong v) { static_cast<C &>(o).*Member = FromOrdinal<T>(v, i); });
    } else if constexpr (std::is_floating_point_v<T>) {
        p.DefineGetFloat([](const TObject &o) { return double(static_cast<const C &>(o).*Member); });
        p.DefineSetFloat([](TObject &o, double d) { static_cast<C &>(o).*Member = static_cast<T>(d); });
    } else if constexpr (std::is_same_v<T, QString>) {
        p.DefineGetText([](const TObject &o) { return static_cast<const C &>(o).*Member; });
        p.DefineSetText([](TObject &o, const QString &v) { static_cast<C &>(o).*Member = v; });
    }
    return p;
}

} // namespace kv
