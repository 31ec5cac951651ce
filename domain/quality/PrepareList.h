#pragma once
// The draw of a modified INSTA 800 inspection: the sample is shared out over the quality profiles
// of the rooms in proportion to their numbers, and within each profile rooms are drawn at random,
// large rooms weighted by their area.

#include "domain/core/BaseObjects.h"
#include "domain/quality/SchemeLevelLists.h"

#include <memory>
#include <vector>

namespace kv {

class TLevel;
class TQualityProfile;

// The rooms of one quality profile and the number to draw from them.
class TQualityItem {
public:
    explicit TQualityItem(TQualityProfile *Profile) : m_profile(Profile) {}
    // Appends Level (not owned).
    void Add(TLevel *Level) { m_levels.push_back(Level); }
    int GetLevelCount() const { return int(m_levels.size()); }
    // The number of different levels of the group.
    int GetDistinctLevelCount() const;
    TQualityProfile *GetProfile() const { return m_profile; }
    int GetCount() const { return m_count; }
    void SetCount(int Value) { m_count = Value; }
    // Draws the group's share into Result without replacement: every candidate has the same chance,
    // a level above 100 m² being one candidate per started 100 m². Levels already in Result are
    // passed over; ends early when the group runs out of levels.
    void ExtractLevels(TSchemeLevelList &Result);

private:
    std::vector<TLevel *> m_levels;
    TQualityProfile *m_profile;
    int m_count = 0;
};

// The groups of one draw, one per quality profile met (nullptr: rooms without a profile).
class TQualityList {
public:
    // Adds Level to the group of its quality profile, appending a group when none matches.
    void Add(TLevel *Level);
    // The group of Profile; nullptr when none.
    TQualityItem *Find(const TQualityProfile *Profile) const;
    TQualityItem *GetItem(int Index) const { return m_items.at(std::size_t(Index)).get(); }
    int GetCount() const { return int(m_items.size()); }
    // Orders the groups by size, smallest first, and shares Count out over them: each group but
    // the last its rounded (half to even) proportion of what is left, at least 1, the last the
    // rest; every share is kept within 0 and the group's different levels.
    void Calculate(int Count);
    // The levels of the group at Index and of all groups after it.
    int CountFromIndex(int Index) const;

private:
    std::vector<std::unique_ptr<TQualityItem>> m_items;
};

class TPrepareList {
public:
    TPrepareList(TBaseList &Levels, int Count) : m_levels(Levels), m_count(Count) {}

    // Draws Count rooms of Levels; a shorter list when there are fewer rooms. The caller owns the
    // list (not persistent), not the levels.
    static TOwned<TSchemeLevelList> ExtractLevels(TBaseList &Levels, int Count);
    // Groups the levels by quality profile and shares the count out.
    void BuildList();
    // Draws each group's share, in the order of the groups.
    TOwned<TSchemeLevelList> ExtractSamples();
    const TQualityList &GetQualityList() const { return m_qualityList; }

private:
    TQualityList m_qualityList;
    TBaseList &m_levels; // not owned
    int m_count;
};

} // namespace kv
