/*
 * Draws a random sample of rooms: it groups them by quality profile, splits the wanted count over
 * the groups and then picks levels from each group into one result list. BuildList must run before
 * ExtractSamples, since a group's share is 0 until Calculate sets it; the static ExtractLevels
 * keeps that order. Levels are held as plain pointers, so they must outlive the draw.
 */
#include "domain/quality/PrepareList.h"

#include "domain/helpers/RandomEngine.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace kv {

namespace {

TQualityProfile *profileOf(TLevel *Level)
{
    TServiceInfo *info = Level->GetServiceInfo();
    return info ? info->GetQualityProfile() : nullptr;
}

} // namespace

int TQualityItem::GetDistinctLevelCount() const
{
    // The set drops a level that was added twice, because the draw can yield it only once.
    return int(std::unordered_set<TLevel *>(m_levels.begin(), m_levels.end()).size());
}

void TQualityItem::ExtractLevels(TSchemeLevelList &Result)
{
    std::vector<TLevel *> candidates;
    for (TLevel *level : m_levels) {
        const double area = level->GetAreaNetto();
        // An area of 250 gives ceil(2.5) = 3 candidates, so three times the chance of a room of
        // 100 or less.
        const int copies = area > 100 ? int(std::ceil(area / 100.0)) : 1;
        candidates.insert(candidates.end(), std::size_t(copies), level);
    }
    int drawn = 0;
    while (drawn < m_count && !candidates.empty()) {
        TLevel *level = candidates[std::size_t(TRandomEngine::Instance().Uniform(int(candidates.size())))];
        // Without replacement: the level's other candidates leave the pool with it.
        std::erase(candidates, level);
        // A refused level does not count towards the share, yet it has left the pool, so the loop
        // still ends.
        if (Result.Add(level, false) >= 0)
            ++drawn;
    }
}

void TQualityList::Add(TLevel *Level)
{
    TQualityProfile *profile = profileOf(Level);
    TQualityItem *item = Find(profile);
    if (!item)
        item = m_items.emplace_back(std::make_unique<TQualityItem>(profile)).get();
    item->Add(Level);
}

TQualityItem *TQualityList::Find(const TQualityProfile *Profile) const
{
    for (const auto &item : m_items)
        if (item->GetProfile() == Profile)
            return item.get();
    return nullptr;
}

int TQualityList::CountFromIndex(int Index) const
{
    int count = 0;
    for (std::size_t i = std::size_t(std::max(Index, 0)); i < m_items.size(); ++i)
        count += m_items[i]->GetLevelCount();
    return count;
}

void TQualityList::Calculate(int Count)
{
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const auto &A, const auto &B) { return A->GetLevelCount() < B->GetLevelCount(); });
    // A share beyond a group's rooms could never be drawn: it is cut there, and what is left goes
    // on to the following groups.
    auto clamp = [](int Share, const TQualityItem &Item) { return std::clamp(Share, 0, Item.GetDistinctLevelCount()); };
    int left = Count;
    const int last = GetCount() - 1;
    for (int i = 0; i < last; ++i) {
        TQualityItem &item = *m_items[std::size_t(i)];
        // Groups of 2, 8 and 10 levels sharing 5: 5*2/20 = 0.5 rounds to 0 and becomes 1, 4*8/18
        // gives 2, and the last group takes the remaining 2.
        int share = int(Round(double(left) * item.GetLevelCount() / CountFromIndex(i)));
        if (share == 0)
            share = 1;
        share = clamp(share, item);
        item.SetCount(share);
        left -= share;
    }
    // Without groups last is -1 and nothing is set; a single group skips the loop and is offered
    // all of Count.
    if (last >= 0)
        m_items[std::size_t(last)]->SetCount(clamp(left, *m_items[std::size_t(last)]));
}

void TPrepareList::BuildList()
{
    for (int i = 0, n = m_levels.GetCount(); i < n; ++i)
        if (auto *level = dynamic_cast<TLevel *>(m_levels.GetItem(i)))
            m_qualityList.Add(level);
    m_qualityList.Calculate(m_count);
}

TOwned<TSchemeLevelList> TPrepareList::ExtractSamples()
{
    TOwned<TSchemeLevelList> result = MakeOwned<TSchemeLevelList>();
    result->SetPersistent(false);
    result->SetLoaded(true);
    for (int i = 0; i < m_qualityList.GetCount(); ++i)
        m_qualityList.GetItem(i)->ExtractLevels(*result);
    return result;
}

TOwned<TSchemeLevelList> TPrepareList::ExtractLevels(TBaseList &Levels, int Count)
{
    TPrepareList prepare(Levels, Count);
    prepare.BuildList();
    return prepare.ExtractSamples();
}

} // namespace kv
