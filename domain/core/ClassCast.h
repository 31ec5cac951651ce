#pragma once
// A checked down-cast for the hot paths. Across the shared libraries a dynamic_cast compares the
// type names of every class on its way, several casts per object read or written. A class that
// declares KV_CLASS itself is found by walking the object's class table instead (its parents, a
// few pointers). A class without its own table shares its parent's, so only dynamic_cast can tell
// its objects apart; it keeps that.

#include "platform/typinfo/TypInfo.h"

#include <type_traits>

namespace kv {

namespace detail {
// True when T itself declares KV_CLASS: an inherited ClassType is a member of the declaring base.
template <typename T, typename = void> struct THasOwnClassInfo : std::false_type {};
template <typename T>
struct THasOwnClassInfo<T, std::void_t<decltype(&T::ClassType)>>
    : std::is_same<decltype(&T::ClassType), const TClassInfo *(T::*)() const> {};
} // namespace detail

template <typename T, typename S> T *ClassCast(S *Obj)
{
    using R = std::conditional_t<std::is_const_v<S>, const std::remove_const_t<T>, T>;
    using C = std::remove_const_t<T>;
    using B = std::remove_const_t<S>;
    if constexpr (detail::THasOwnClassInfo<C>::value && std::is_base_of_v<B, C> && std::is_base_of_v<TObject, B>) {
        static const TClassInfo *const wanted = &C::StaticClassInfo();
        if (!Obj)
            return nullptr;
        for (const TClassInfo *c = Obj->ClassType(); c; c = c->Parent)
            if (c == wanted)
                return static_cast<R *>(Obj);
        return nullptr;
    } else {
        return dynamic_cast<R *>(Obj);
    }
}

} // namespace kv
