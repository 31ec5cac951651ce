#pragma once
// Change records: which object (key and domain class name) changed, and how. TChangeItem is the
// record the change service sends and receives; TChangeCollection is the queue of one workstation.
//
// Keys are counters per table, so one key names different objects in different classes: changes merge
// by class name and key together.

#include "domain/vocabulary/StateEnums.h"
#include "persistence/sync/ChangeXML.h"

#include <QHashFunctions>
#include <QString>

#include <unordered_map>
#include <vector>

namespace kv {

// One change as the change service carries it: OID, Name, UpdateType, serialised in this order.
struct TChangeItem {
    int OID = 0;
    QString Name;
    TUpdateType UpdateType = TUpdateType::utNone;
    bool operator==(const TChangeItem &) const = default;
};

using TChangeList = std::vector<TChangeItem>;

struct TChange {
    int OID = 0;
    QString Name;
    TUpdateType UpdateType = TUpdateType::utNone;
};

// The higher update type wins a merge: delete over insert over update.
inline TUpdateType MergedUpdateType(TUpdateType A, TUpdateType B) { return int(A) >= int(B) ? A : B; }

class TChangeCollection {
public:
    // Merges into the queued change of that class and key (the higher update type wins), else appends.
    void Add(int OID, const QString &Name, TUpdateType UpdateType);
    // The queued change of that class and key; nullptr when none.
    const TChange *FindItem(int OID, const QString &Name) const;
    // Adds every change of Other in its order.
    void Assign(const TChangeCollection &Other);
    // Adds every change element in document order.
    void Assign(const std::vector<TFileChange> &Elements);
    // Replaces the queue by the items of List in their order and empties List.
    void Assign(TChangeList &List);
    // One item per queued change, in queue order; the queue keeps its changes.
    TChangeList Extract() const;
    void Clear();
    int GetCount() const { return int(m_items.size()); }
    const TChange &GetItem(int Index) const { return m_items.at(size_t(Index)); }

private:
    struct TKey {
        int OID;
        QString Name;
        bool operator==(const TKey &) const = default;
    };
    struct THash {
        size_t operator()(const TKey &Key) const { return qHashMulti(0, Key.OID, Key.Name); }
    };

    std::vector<TChange> m_items;
    std::unordered_map<TKey, size_t, THash> m_index;
};

} // namespace kv
