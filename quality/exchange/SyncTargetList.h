#pragma once
// Sync targets: one per sync folder of the database, kept under its name. The device-exchange
// manager's list is sorted by name; the device list's keeps the folders' order. The list owns its
// targets.

#include "quality/exchange/WinCEData.h"

#include <memory>
#include <vector>

namespace kv {

class TBaseList;

class TSyncTargetList {
public:
    // Targets for the folders of Folders (the global sync-folder list; nullptr: none), sorted by
    // name unless not Sorted.
    explicit TSyncTargetList(TBaseList *Folders, bool Sorted = true);
    // Targets made elsewhere (the list takes them over), sorted by name unless not Sorted.
    explicit TSyncTargetList(std::vector<std::unique_ptr<TWinCEData>> Targets, bool Sorted = true);

    int Count() const { return int(m_targets.size()); }
    TWinCEData *Items(int Index) const { return m_targets.at(size_t(Index)).get(); }
    QString Names(int Index) const { return Items(Index)->GetName(); }
    // The target of that name; nullptr when there is none.
    TWinCEData *Find(const QString &Name) const;
    // The position of Target; -1 when the list does not hold it.
    int IndexOf(const TWinCEData *Target) const;
    // Takes Target over: before the first target whose name is greater (ignoring case) when
    // Sorted, else at the end.
    TWinCEData *Add(std::unique_ptr<TWinCEData> Target, bool Sorted);
    // Deletes the target's sync folder from the database and frees the target.
    void DeleteTarget(int Index);
    // True when a target that is not switched off has files waiting for transfer.
    bool AnySyncPending() const { return PendingSyncCount() > 0; }
    int PendingSyncCount() const;

private:
    void sort();
    std::vector<std::unique_ptr<TWinCEData>> m_targets;
};

} // namespace kv
