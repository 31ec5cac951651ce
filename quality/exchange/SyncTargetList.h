#pragma once
// The device-exchange manager's sync targets: one per sync folder of the database, sorted by name
// and kept under it. The list owns its targets.

#include "quality/exchange/WinCEData.h"

#include <memory>
#include <vector>

namespace kv {

class TBaseList;

class TSyncTargetList {
public:
    // Targets for the folders of Folders (the global sync-folder list; nullptr: none).
    explicit TSyncTargetList(TBaseList *Folders);
    // Targets made elsewhere (the list takes them over), sorted by name.
    explicit TSyncTargetList(std::vector<std::unique_ptr<TWinCEData>> Targets);

    int Count() const { return int(m_targets.size()); }
    TWinCEData *Items(int Index) const { return m_targets.at(size_t(Index)).get(); }
    QString Names(int Index) const { return Items(Index)->GetName(); }
    // The target of that name; nullptr when there is none.
    TWinCEData *Find(const QString &Name) const;
    // True when a target that is not switched off has files waiting for transfer.
    // Deletes the target's sync folder from the database and frees the target.
    void DeleteTarget(int Index);
    bool AnySyncPending() const { return PendingSyncCount() > 0; }
    int PendingSyncCount() const;

private:
    void sort();
    std::vector<std::unique_ptr<TWinCEData>> m_targets;
};

} // namespace kv
