#pragma once
// The work of one work plan: the level sums assigned to it, in the order they came. The list
// refers to the sums of many levels and never owns them (each stays its level's); taking one out,
// clearing the list or deleting all its items never deletes or frees a sum. Besides the sum-list
// queries it answers the plan's time and cost on a date and its planned totals over the distinct
// levels (areas, circumference, height, volume, wall space, levels, buildings and floors).

#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/UObjectWorkType.h"

namespace kv {

class TLevel;

class TWorkList : public TLevelSumList {
    KV_CLASS(TWorkList)
public:
    // An empty list of the plan AOwner, registered with the domain facade.
    explicit TWorkList(TBaseObject *AOwner = nullptr);

    // Loads through the work-list mapper once; nothing without an owner or for a placeholder owner.
    void Init() override;
    // Items entering or leaving fire no change event.
    void Notify(TBaseObject *Item, TListNotification Action) override;
    // The item's index when it is listed already; otherwise appended. The list never becomes the
    // item's owner or owning list (APrepare is ignored).
    int Add(TBaseObject *Item, bool APrepare) override;
    using TLevelSumList::Add;
    // Takes Item out, except while the owning plan is being deleted.
    void Remove(TBaseObject *Item) override;
    // Empties the list; no item is deleted or freed.
    void Clear() override;
    // Every item's work plan to none, then Clear; nothing is deleted from storage.
    void DeleteAll() override;

    using TLevelSumList::GetTime;
    using TLevelSumList::GetCost;
    using TLevelSumList::ItemExists;
    // Sum of the items' time on Date (GetTimeSum): normal items with Normal, trim items with Trim.
    double GetTime(TDateTime Date, bool Normal, bool Trim);
    // Sum of the items' cost on Date (GetCostSum).
    double GetCost(TDateTime Date);
    // The time of Level's items (matched by key), in all and on Date.
    double GetTime(const TLevel &Level);
    double GetTime(const TLevel &Level, TDateTime Date);
    // The time of the item at Index by basis or trim kind; out of range fails as item access does.
    double CalcBasisTrim(int Index, TBasisTrimType Kind);
    double GetBasisTrimTime(const TLevel &Level, TBasisTrimType Kind);
    // (object type, work type) of each item of Level, in item order, duplicates kept.
    TObjectWorkTypeRecArray GetObjWorkTypeRepresent(const TLevel &Level);
    bool ItemExists(const TLevel &Level, TObjectType ObjectType, TPeriodType PeriodType, TWorkType WorkType);
    bool ItemExists(const TLevel &Level, TPeriodType PeriodType);
    bool ItemExists(const TLevel &Level, TPeriodTypes PeriodTypes);
    bool ItemExistsTest(const TLevel &Level, TPeriodType PeriodType);
    // An item's level is this very object (not only one with its key).
    bool LevelUsed(const TLevel *Level);
    void SetAllFreqsToAvg(const TLevel &Level);
    // Every item's work plan to none, from the last item to the first.
    void ClearWorkPlan();

    // Planned totals over the distinct levels (a level counts once, decided by its first
    // qualifying item); the WTime forms consider only items with time above 0. A failure while
    // walking (an item whose owner is no level, a climb that meets a level without owner) raises
    // Exception "IndexNumber: " + the item's index.
    double GetTotalArea();
    double GetTotalAreaWTime();
    double GetTotalAreaAverage();
    double GetTotalAreaWTimeAverage();
    double GetTotalCircumference();
    double GetTotalCircumferenceWTime();
    double GetTotalHeight();
    double GetTotalHeightWTime();
    double GetTotalVolume();
    double GetTotalVolumeWTime();
    double GetTotalWallSpace();
    double GetTotalWallSpaceWTime();
    int GetTotalLevelAmount();
    int GetTotalLevelAmountWTime();
    // Distinct buildings (floors) above the items with time.
    double GetTotalBuildings();
    double GetTotalBuildingFloors();
    // Buildings - 1, not below 0; plus one when above 0.
    double GetTotalBuildingShifts();
    double GetTotalBuildingShiftsPlus();
    // Floors - buildings, not below 0.
    double GetTotalBuildingFloorShifts();
    // Floors with time that share their parent with another such floor.
    double GetTotalBuildingFloorShiftsPlus();

protected:
    ~TWorkList() override;

private:
    template <typename Value> double distinctLevels(bool WithTime, Value &&ValueOf);
    std::vector<TLevel *> climbTo(TLevelType Target);
};

} // namespace kv
