#pragma once
// The identity map's index from user-ID code (owner OID, user ID and the mapper's suffix; written
// "<owner OID>:<USERID><suffix>") to object: codes match whatever the case of their letters. The
// code is held in its parts, the user ID shared with the object, so that registering a loaded
// object builds no text. The index owns nothing.

#include "platform/rtl/HashMap.h"

#include <QLatin1StringView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace kv {

class TBaseObject;

// A user-ID code in its parts. Two codes are the same when their owners are and the user ID
// followed by the suffix is the same text, ignoring case.
struct TUserIDCode {
    static constexpr std::int64_t NoOwner = std::numeric_limits<std::int64_t>::min();
    std::int64_t Owner = NoOwner; // the owner's OID; NoOwner without an owner ("X")
    QString Text;                 // the user ID (a text beyond ASCII upper-cased as toUpper does)
    QLatin1StringView Suffix;     // the mapper's kind mark, static text

    // The code as text: "<owner OID>:" or "X:", then the user ID and the suffix upper-cased.
    QString ToString() const;
};

class TUserIDCodeIndex {
public:
    // The hash of a code: each letter of the user ID and the suffix folded as the comparison folds
    // it (surrogates, which the comparison folds in pairs, are left out), then the owner.
    static std::size_t HashOf(const TUserIDCode &Code) noexcept;
    static bool Same(const TUserIDCode &A, const TUserIDCode &B);

    // The object under Code; nullptr when none.
    TBaseObject *Find(const TUserIDCode &Code) const
    {
        TBaseObject *const *obj = m_codes.Find(Code);
        return obj ? *obj : nullptr;
    }
    // Stores Obj under Code unless the code is held already (the first object stays); true when stored.
    bool Insert(TUserIDCode Code, TBaseObject *Obj);
    // Removes Code when Obj is the object under it; true when removed.
    bool Erase(const TUserIDCode &Code, const TBaseObject *Obj);
    // Makes room for Count more codes without growing on the way.
    void Reserve(std::size_t Count);
    std::size_t Size() const { return m_codes.Size(); }
    bool Empty() const { return m_codes.Empty(); }
    void Clear() { m_codes.Clear(); }

private:
    struct TKeys {
        static std::size_t Hash(const TUserIDCode &Code) noexcept { return HashOf(Code); }
        static bool Same(const TUserIDCode &A, const TUserIDCode &B) { return TUserIDCodeIndex::Same(A, B); }
    };
    THashMap<TUserIDCode, TBaseObject *, TKeys> m_codes;
};

} // namespace kv
