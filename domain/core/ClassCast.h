#pragma once
// A checked down-cast through the class table of the published-type system. On hot paths it is
// much cheaper than dynamic_cast, which compares type names across the shared libraries. T must
// declare KV_CLASS itself (a class without it would answer its parent's table).

#include "platform/typinfo/TypInfo.h"

#include <type_traits>

namespace kv {

template <typename T, typename S> T *ClassCast(S *Obj)
{
    static_assert(std::is_base_of_v<TObject, T> && std::is_base_of_v<std::remove_const_t<S>, T>);
    static const TClassInfo *const wanted = &T::StaticClassInfo();
    if (!Obj)
        return nullptr;
    for (const TClassInfo *c = Obj->ClassType(); c; c = c->Parent)
        if (c == wanted) {
            using R = std::conditional_t<std::is_const_v<S>, const T, T>;
            return const_cast<T *>(static_cast<R *>(Obj));
        }
    return nullptr;
}

} // namespace kv
