/*
 * Owns the sync targets and finds, inserts, deletes and counts them by walking the vector. Sorting
 * happens once, in the constructor; after that the order holds only as far as Add is called with
 * Sorted.
 */
#include "quality/exchange/SyncTargetList.h"

#include "domain/core/BaseLists.h"
#include "persistence/mappers/SyncFolders.h"

#include <algorithm>

namespace kv {

TSyncTargetList::TSyncTargetList(TBaseList *Folders, bool Sorted)
{
    // Items that are not a TSyncFolder are skipped, so positions here can differ from those in
    // Folders.
    if (Folders)
        for (int i = 0; i < Folders->GetCount(); ++i)
            if (auto *folder = dynamic_cast<TSyncFolder *>(Folders->GetItem(i)))
                m_targets.push_back(std::make_unique<TWinCEData>(folder));
    if (Sorted)
        sort();
}

TSyncTargetList::TSyncTargetList(std::vector<std::unique_ptr<TWinCEData>> Targets, bool Sorted) : m_targets(std::move(Targets))
{
    if (Sorted)
        sort();
}

void TSyncTargetList::sort()
{
    // Stable, so names that differ only in case keep the order they came in.
    std::stable_sort(m_targets.begin(), m_targets.end(),
                     [](const auto &a, const auto &b) { return QString::compare(a->GetName(), b->GetName(), Qt::CaseInsensitive) < 0; });
}

TWinCEData *TSyncTargetList::Add(std::unique_ptr<TWinCEData> Target, bool Sorted)
{
    auto at = m_targets.end();
    if (Sorted)
        at = std::find_if(m_targets.begin(), m_targets.end(), [&Target](const auto &t) {
            return QString::compare(t->GetName(), Target->GetName(), Qt::CaseInsensitive) > 0;
        });
    return m_targets.insert(at, std::move(Target))->get();
}

TWinCEData *TSyncTargetList::Find(const QString &Name) const
{
    // Case counts here, unlike in the sorting: "Press" does not find "press".
    for (const auto &target : m_targets)
        if (target->GetName() == Name)
            return target.get();
    return nullptr;
}

int TSyncTargetList::IndexOf(const TWinCEData *Target) const
{
    const auto at = std::find_if(m_targets.begin(), m_targets.end(), [Target](const auto &t) { return t.get() == Target; });
    return at == m_targets.end() ? -1 : int(at - m_targets.begin());
}

void TSyncTargetList::DeleteTarget(int Index)
{
    // The record goes first, while the target still exists to delete it; at() throws on a bad
    // Index before anything is changed.
    m_targets.at(size_t(Index))->DeleteTarget();
    m_targets.erase(m_targets.begin() + Index);
}

int TSyncTargetList::PendingSyncCount() const
{
    return int(std::count_if(m_targets.begin(), m_targets.end(), [](const auto &t) { return !t->IsDisabled() && t->SyncNeeded(); }));
}

} // namespace kv
