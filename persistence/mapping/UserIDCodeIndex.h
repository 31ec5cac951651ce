#pragma once
// The identity map's index from user-ID code ("<owner OID>:<USERID>") to object: codes match
// whatever the case of their letters. One flat array with linear probing, so that registering a
// loaded object stores its code without a node of its own. The index owns nothing.

#include <QString>

#include <cstddef>
#include <vector>

namespace kv {

class TBaseObject;

class TUserIDCodeIndex {
public:
    // The hash of a code: each letter folded as the comparison folds it (surrogates, which the
    // comparison folds in pairs, are left out).
    static std::size_t HashOf(const QString &Code) noexcept;
    static bool Same(const QString &A, const QString &B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

    // The object under Code; nullptr when none.
    TBaseObject *Find(const QString &Code) const;
    // Stores Obj under Code unless the code is held already (the first object stays); true when stored.
    bool Insert(QString Code, TBaseObject *Obj);
    // Removes Code when Obj is the object under it; true when removed.
    bool Erase(const QString &Code, const TBaseObject *Obj);
    // Makes room for Count more codes without growing on the way.
    void Reserve(std::size_t Count);
    std::size_t Size() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    void Clear();

private:
    struct TSlot {
        std::size_t Hash = 0;
        QString Code;
        TBaseObject *Obj = nullptr; // nullptr: free
    };
    // The slot holding Code, or the free slot where its run ends.
    std::size_t slotOf(const QString &Code, std::size_t Hash) const;
    void rehash(std::size_t Capacity);

    std::vector<TSlot> m_slots;
    std::size_t m_count = 0;
};

} // namespace kv
