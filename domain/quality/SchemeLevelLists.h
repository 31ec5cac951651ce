#pragma once
// The levels a sampling scheme may draw from (its bowl) and each plan draws from (its available
// rooms): references to levels with a LoadAll flag per entry, and the order they are presented and
// drawn in.

#include "domain/core/BaseLists.h"
#include "domain/levels/LevelContainerList.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QString>

namespace kv {

class TLevel;
class TQualityProfile;

// The flag of one entry of a scheme level list; false when made.
class TBoolValue : public TAssociation {
    KV_CLASS(TBoolValue)
public:
    using TAssociation::TAssociation;
    bool Value = false;

protected:
    ~TBoolValue() override = default;
};

// The order of a scheme level list: levels of one type by text (rooms and room groups by user
// number when both have one), a level before its owners, unrelated levels of different types by
// text. Not a strict weak ordering over mixed lists, so it is only used by TSchemeLevelList::Sort.
class TSchemeLevelSort : public TSortDirector {
public:
    using TSortDirector::TSortDirector;
    // What the order reads of one entry; Level is nullptr for an entry that is not a level.
    struct TKey {
        TLevel *Level = nullptr;
        TLevelType Type{};
        QString UserNumber, Text;
    };
    static TKey KeyOf(TBaseObject *Item);
    // Negative, zero or positive as A sorts before, with or after B.
    static int Compare(const TKey &A, const TKey &B);
    int Sort(TBaseObject *Item1, TBaseObject *Item2) override { return Compare(KeyOf(Item1), KeyOf(Item2)); }
};

class TSchemeLevelList : public TLevelContainerList {
    KV_CLASS(TSchemeLevelList)
public:
    // Keeps its entries in the order they are added or sorted into (never by user ID).
    explicit TSchemeLevelList(TBaseObject *AOwner = nullptr);

    // Adds a reference (-1 when Level is in the list already); a list that is not stored (a plan's
    // available rooms, a draw) hands nothing to a mapper.
    int Add(TBaseObject *Level, bool APrepare) override;
    using TLevelContainerList::Add;
    TLevel *GetLevel(int Index);
    // Puts Level at Index (its flag is Level's own, false for a level not in the list before).
    void SetLevel(int Index, TLevel *Level);
    bool GetLoadAll(int Index);
    // Sets the entry's flag and writes the entry's link row when the list is stored.
    void SetLoadAll(int Index, bool Value);
    // Empties the list, then adds Source's levels in order with their flags.
    void Assign(TBaseList *Source) override;
    // The number of entries whose level's service information has Profile.
    int CountQualityProfile(const TQualityProfile *Profile);
    // Sorts by TSchemeLevelSort with a merge sort of its own: whatever the comparison answers, the
    // entries end as a permutation of themselves. A failing comparison leaves the order reached.
    void Sort();
    // The container's text of the entry followed by ":True" or ":False".
    void ExportItem(TBaseObject *Item, QString &Text) override;
    // The container's import, then the flag from the text after the last ":".
    void ImportItem(TBaseObject *Item, const QString &Text) override;
    // From the last entry to the first, repeats a level above 100 m² once for each further full
    // 100 m² (150: one more entry, 201: two). The repeats weight large rooms in a draw; they are
    // references only and no link rows.
    void AddingLargeRoomDublets();

protected:
    ~TSchemeLevelList() override = default;
};

} // namespace kv
