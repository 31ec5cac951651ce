#pragma once
// Hash list from positive 32-bit keys to objects, each bucket a 2-3 tree so that a crowded bucket
// still answers in logarithmic time. The mappers' identity maps (1000 buckets) and the mapper
// list's lookup by class use it; StrToHash turns names into keys.

#include "domain/core/BTree.h"
#include "platform/rtl/Exception.h"
#include "platform/typinfo/TypInfo.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kv {

KV_DECLARE_EXCEPTION(EHashListError, Exception)

// Payload of the self test: one integer.
class TTestObject : public TObject {
public:
    explicit TTestObject(int Value) : m_value(Value) {}
    int GetValue() const { return m_value; }

private:
    int m_value;
};

class TCustomHashList {
public:
    // A list of 100 buckets.
    TCustomHashList() : TCustomHashList(100) {}
    // A list of ACapacity buckets (at least 1).
    explicit TCustomHashList(int ACapacity);
    TCustomHashList(const TCustomHashList &) = delete;
    TCustomHashList &operator=(const TCustomHashList &) = delete;

    // Stores Obj under Key; false for Key <= 0 or a key already held (the first object stays), or,
    // with RaiseOnCollision, EHashListError "A collision has accrued id: <key>".
    bool Put(std::int32_t Key, TObject *Obj);
    // The object under Key; nullptr when absent.
    TObject *Get(std::int32_t Key) const;
    // Removes Key and returns its object; nullptr when absent. An emptied bucket tree is freed.
    TObject *Remove(std::int32_t Key);
    // Number of keys held.
    int GetCount() const;
    // Sets the number of buckets and drops all entries (the objects are not freed).
    void SetCapacity(int N);
    // Frees every stored object when AFreeObjects, then restores the initial capacity, empty.
    void Clear(bool AFreeObjects);
    // The non-empty bucket trees in bucket order; the list keeps them.
    std::vector<TBTree *> ExtractBuckets() const;
    // The non-empty bucket trees in bucket order, taken out of the list (the caller owns them).
    std::vector<std::unique_ptr<TBTree>> DetachBuckets();
    // All stored objects, bucket by bucket, each in its tree's post order.
    std::vector<TObject *> ExtractObjects() const;

    int GetCapacity() const { return m_capacity; }
    int GetInitialCapacity() const { return m_initialCapacity; }
    // Bucket trees created since the buckets were last initialised (removals do not lower it).
    int GetUsedBuckets() const { return m_usedBuckets; }
    bool GetRaiseOnCollision() const { return m_raiseOnCollision; }
    void SetRaiseOnCollision(bool Value) { m_raiseOnCollision = Value; }

    // Nibble-wise reflected CRC-16 step (polynomial 0x8408) over the text's character bytes in a
    // 32-bit register starting at all ones, read as signed; "" gives -1, "abc" gives 28253.
    static std::int32_t StrToHash(const QString &Text);
    // Self test: 100,000 random puts, count check, find and remove of one remembered key.
    static bool Test();

private:
    int hashFunction(std::int32_t Key) const;
    void initBuckets();
    void reHashing();
    void putNew(std::int32_t Key, TObject *Obj);

    std::vector<std::unique_ptr<TBTree>> m_buckets;
    int m_usedBuckets = 0;
    int m_capacity;
    int m_initialCapacity;
    bool m_raiseOnCollision = false;
};

} // namespace kv
