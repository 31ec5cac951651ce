/*
 * Spreads positive integer keys over buckets by remainder and keeps the entries of each bucket in
 * a tree that is made on first use. Put refuses bad and duplicate keys, doubles the buckets when
 * too many have been used, and leaves the storing to putNew, which rehashing shares. The list
 * holds plain object pointers: its trees are its own, but objects are freed only by Clear(true),
 * so whoever drops entries in another way must look after the objects.
 */
#include "domain/core/HashList.h"

#include <QRandomGenerator>

#include <utility>

namespace kv {

TCustomHashList::TCustomHashList(int ACapacity)
    : m_capacity(ACapacity < 1 ? 1 : ACapacity), m_initialCapacity(m_capacity)
{
    initBuckets();
}

int TCustomHashList::hashFunction(std::int32_t Key) const
{
    // With 100 buckets key 250 lands in bucket 50. The capacity is kept at 1 or more, so the
    // division never meets zero.
    const int r = Key % m_capacity;
    return r < 0 ? 0 : r;
}

void TCustomHashList::initBuckets()
{
    m_buckets.clear();
    m_buckets.resize(std::size_t(m_capacity));
    m_usedBuckets = 0;
}

void TCustomHashList::putNew(std::int32_t Key, TObject *Obj)
{
    // No duplicate check is made here; Put has done it, and entries moved by a rehash are already
    // unique.
    auto &slot = m_buckets[std::size_t(hashFunction(Key))];
    if (!slot) {
        slot = std::make_unique<TBTree>();
        ++m_usedBuckets;
    }
    slot->Add(Key, Obj);
}

bool TCustomHashList::Put(std::int32_t Key, TObject *Obj)
{
    if (Key <= 0)
        return false;
    if (Get(Key)) {
        if (m_raiseOnCollision)
            throw EHashListError(QStringLiteral("A collision has accrued id: ") + QString::number(Key));
        return false;
    }
    // Tested before storing: with 100 buckets, 75 used ones still pass and the 76th makes the next
    // Put double to 200.
    if (double(m_usedBuckets) > double(m_capacity) * 75.0 / 100.0)
        reHashing();
    putNew(Key, Obj);
    return true;
}

// Doubles the buckets and moves every entry; the moved entries do not trigger a further rehash
// (the next Put looks at the threshold again).
void TCustomHashList::reHashing()
{
    // The old trees are moved out first because initBuckets clears m_buckets, and the capacity is
    // doubled before putNew runs because the bucket of each key depends on it.
    std::vector<std::unique_ptr<TBTree>> old = std::move(m_buckets);
    m_capacity *= 2;
    initBuckets();
    for (const auto &tree : old)
        if (tree)
            tree->ForEach([this](std::int32_t key, TObject *obj) { putNew(key, obj); });
}

TObject *TCustomHashList::Get(std::int32_t Key) const
{
    if (Key <= 0)
        return nullptr;
    const auto &slot = m_buckets[std::size_t(hashFunction(Key))];
    return slot ? slot->GetData(Key) : nullptr;
}

TObject *TCustomHashList::Remove(std::int32_t Key)
{
    if (Key <= 0)
        return nullptr;
    auto &slot = m_buckets[std::size_t(hashFunction(Key))];
    if (!slot)
        return nullptr;
    // The object has to be fetched before Delete, which takes away the entry that leads to it.
    TObject *obj = slot->GetData(Key);
    if (!slot->Delete(Key))
        return nullptr;
    if (slot->GetCount() == 0)
        slot.reset();
    return obj;
}

int TCustomHashList::GetCount() const
{
    int n = 0;
    for (const auto &tree : m_buckets)
        if (tree)
            n += tree->GetCount();
    return n;
}

void TCustomHashList::SetCapacity(int N)
{
    // m_initialCapacity is left alone, so a later Clear returns to the size given at construction.
    m_capacity = N < 1 ? 1 : N;
    initBuckets();
}

void TCustomHashList::Clear(bool AFreeObjects)
{
    if (AFreeObjects) {
        // The objects are gathered into a separate vector, so no tree is being walked while they
        // are freed.
        for (const auto &obj : ExtractObjects())
            TObjectDeleter{}(obj);
    }
    SetCapacity(m_initialCapacity);
}

std::vector<TBTree *> TCustomHashList::ExtractBuckets() const
{
    std::vector<TBTree *> list;
    for (const auto &tree : m_buckets)
        if (tree)
            list.push_back(tree.get());
    return list;
}

// The taken slots stay behind as null, so the list reads as empty but keeps its capacity and its
// used-bucket count.
std::vector<std::unique_ptr<TBTree>> TCustomHashList::DetachBuckets()
{
    std::vector<std::unique_ptr<TBTree>> list;
    for (auto &tree : m_buckets)
        if (tree)
            list.push_back(std::move(tree));
    return list;
}

std::vector<TObject *> TCustomHashList::ExtractObjects() const
{
    std::vector<TObject *> list;
    for (const auto &tree : m_buckets)
        if (tree)
            tree->ExtractData(list);
    return list;
}

std::int32_t TCustomHashList::StrToHash(const QString &Text)
{
    std::uint32_t h = 0xFFFFFFFFu;
    for (const QChar ch : Text) {
        // Only the low byte of each character counts, so characters that differ in the high byte
        // alone hash alike. From two characters on the result lies within 0 to 65535, so different
        // names can share a key.
        const std::uint32_t c = std::uint8_t(ch.unicode());
        h = (h >> 4) ^ (((h ^ c) & 15u) * 4225u);
        h = (h >> 4) ^ (((h ^ (c >> 4)) & 15u) * 4225u);
    }
    return std::int32_t(h);
}

bool TCustomHashList::Test()
{
    TCustomHashList list;
    QRandomGenerator random(QRandomGenerator::global()->generate());
    int stored = 0;
    std::int32_t remembered = 0;
    for (int i = 1; i <= 100000; ++i) {
        const std::int32_t key = std::int32_t(random.bounded(1, 1000000));
        auto obj = std::make_unique<TTestObject>(key);
        if (list.Put(key, obj.get())) {
            // The list holds the object only after a successful Put; a refused duplicate is freed
            // by the unique_ptr.
            obj.release();
            ++stored;
        }
        // Even if this Put was refused, the key is held by an earlier object, so the later Get
        // must find it.
        if (i == 50000)
            remembered = key;
    }
    bool ok = list.GetCount() == stored && list.Get(remembered) != nullptr;
    if (ok) {
        TObjectDeleter{}(list.Remove(remembered));
        ok = list.Get(remembered) == nullptr;
    }
    list.Clear(true);
    return ok;
}

} // namespace kv
