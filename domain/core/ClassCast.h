#pragma once
// A checked down-cast for the hot paths. Across the shared libraries a dynamic_cast compares the
// type names of every class on its way, several casts per object read or written. A class that
// declares KV_CLASS itself is found by walking the object's class table instead (its parents, a
// few pointers). A class without its own table shares its parent's, so only dynamic_cast can tell
// its objects apart; it keeps that.

#include "platform/typinfo/TypInfo.h"

#include <atomic>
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

// The answer of one class test (whether a class is of a kind, which its parents decide and which
// never changes) kept for the class found of the kind and for the last two other classes asked
// for: a walk up the tree asks for the same few classes again and again. Safe on any thread; a
// lost store only costs a test again.
class TKeptClassTest {
public:
    // Test() for Class, unless kept. Class is not nullptr.
    template <typename Test> bool Ask(const TClassInfo *Class, Test &&test)
    {
        constexpr auto relaxed = std::memory_order_relaxed;
        if (Class == m_of.load(relaxed))
            return true;
        if (Class == m_other.load(relaxed) || Class == m_otherBefore.load(relaxed))
            return false;
        const bool of = test();
        if (of) {
            m_of.store(Class, relaxed);
        } else {
            m_otherBefore.store(m_other.load(relaxed), relaxed);
            m_other.store(Class, relaxed);
        }
        return of;
    }

private:
    std::atomic<const TClassInfo *> m_of{nullptr}, m_other{nullptr}, m_otherBefore{nullptr};
};

} // namespace kv
