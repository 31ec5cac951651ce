#pragma once
// A dynamic_cast for the hot paths of the mappers. Across shared libraries a failing or deep
// dynamic_cast compares the type names of every class on the way (hundreds of instructions per
// cast, several casts per object written or read); whether a class converts is the same for all
// its objects, so the answer is looked up once per class and thread.

#include "platform/typinfo/TypInfo.h"

#include <array>
#include <cstdint>

namespace kv {

template <typename To, typename From> To *ClassCast(From *Obj)
{
    struct TEntry {
        const TClassInfo *Class = nullptr;
        bool Converts = false;
    };
    thread_local std::array<TEntry, 32> known{};
    if (!Obj)
        return nullptr;
    const TClassInfo *cls = Obj->ClassType();
    TEntry &e = known[(reinterpret_cast<std::uintptr_t>(cls) >> 4) % known.size()];
    if (e.Class != cls) {
        e.Class = cls;
        e.Converts = dynamic_cast<To *>(Obj) != nullptr;
    }
    // Objects reporting one class share its bases: the cast is the fixed one of that base.
    return e.Converts ? static_cast<To *>(Obj) : nullptr;
}

} // namespace kv
