#pragma once
// Reference fields of domain objects and what they are handed. A field either owns the object it
// names (a private placeholder made for it: OID -1, registered nowhere) or is a non-owning view
// (a registered object, a mapper's shared empty instance, another holder's placeholder). Which one
// is fixed when the value is handed over, by its type:
// - a plain TBaseObject * stored in a field is a view;
// - a TRefValue carries its ownership: only the makers of private placeholders
//   (TBaseObject::CreateEmptyObject, ChangeAssociation, TProxyBase::GetAssociation) hand out owning
//   ones. An owning value that nobody stores frees its placeholder.
// TBaseObject::FreeObject releases a field: it frees the object exactly when the field owns it and
// otherwise only drops the link.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kv {

class TBaseObject;
struct TFreeDeleter;

// An object handed to a reference field, with its ownership. Move only.
class [[nodiscard]] TRefValue {
public:
    TRefValue() = default;
    TRefValue(std::nullptr_t) {}
    // Obj, not owned.
    static TRefValue View(TBaseObject *Obj) { return TRefValue(Obj, false); }
    // Obj, owned: a private placeholder the caller just made and nobody else holds.
    static TRefValue Take(TBaseObject *Obj) { return TRefValue(Obj, Obj != nullptr); }
    // Takes Owned (owned when not null).
    explicit TRefValue(std::unique_ptr<TBaseObject, TFreeDeleter> Owned);
    TRefValue(TRefValue &&Other) noexcept : m_obj(Other.m_obj), m_owned(Other.m_owned) { Other.forget(); }
    TRefValue &operator=(TRefValue &&Other) noexcept;
    TRefValue(const TRefValue &) = delete;
    TRefValue &operator=(const TRefValue &) = delete;
    // Frees an owned object that was not handed on.
    ~TRefValue() { if (m_owned) freeOwned(); }

    TBaseObject *get() const { return m_obj; }
    TBaseObject *operator->() const { return m_obj; }
    explicit operator bool() const { return m_obj != nullptr; }
    bool Owns() const { return m_owned; }
    // Gives up ownership (someone else keeps the object now); the value stays a view of it.
    TBaseObject *Release() { m_owned = false; return m_obj; }

private:
    TRefValue(TBaseObject *Obj, bool Owned) : m_obj(Obj), m_owned(Owned) {}
    void forget() { m_obj = nullptr; m_owned = false; }
    void freeOwned() noexcept;

    TBaseObject *m_obj = nullptr;
    bool m_owned = false;

    friend class TRef;
};

// A reference field of a domain object: reads as the TBaseObject * it names. The holder releases it
// with FreeObject (its destructor and ClearAssociations do) before it is destroyed or given a new
// value; assigning over a field forgets what it named without freeing it (a partner that is being
// destroyed is dropped that way).
class TRef {
public:
    TRef() = default;
    TRef(const TRef &) = delete;
    TRef &operator=(const TRef &) = delete;

    TBaseObject *get() const { return reinterpret_cast<TBaseObject *>(m_bits & ~OwnedBit); }
    operator TBaseObject *() const { return get(); }
    TBaseObject *operator->() const { return get(); }
    // The object as a subclass pointer (static_cast<T *>(field)).
    template <typename T> explicit operator T *() const { return static_cast<T *>(get()); }
    bool Owns() const { return (m_bits & OwnedBit) != 0; }

    // A view of Obj.
    TRef &operator=(TBaseObject *Obj)
    {
        m_bits = reinterpret_cast<std::uintptr_t>(Obj);
        return *this;
    }
    // Value's object, owned when Value owned it.
    TRef &operator=(TRefValue &&Value) noexcept
    {
        m_bits = reinterpret_cast<std::uintptr_t>(Value.m_obj) | (Value.m_owned ? OwnedBit : 0);
        Value.forget();
        return *this;
    }
    // Empties the field and hands over what it named, with its ownership.
    TRefValue Take() noexcept
    {
        TRefValue v(get(), Owns());
        m_bits = 0;
        return v;
    }

private:
    // The address with its lowest bit set when the field owns the object (objects lie on word
    // boundaries, so the bit is free): a level holds two dozen fields, and a word each is what
    // a tree load of thousands of levels pays for in memory.
    static constexpr std::uintptr_t OwnedBit = 1;
    std::uintptr_t m_bits = 0;
};

} // namespace kv
