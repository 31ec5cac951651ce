/*
 * Holds the level sums of a work plan in the order the mapper delivers them, and totals times,
 * costs, areas and buildings over them. Time and cost are added for each item, but the measures of
 * a level are added once however many sums it has, by a shared walk that remembers the levels met.
 * Building and floor counts climb from items with time to the wanted ancestor and count it once as
 * well. An item's owner is its level, which is how questions about one level pick their items.
 */
#include "domain/planning/WorkList.h"

#include "domain/core/PDInterface.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/WeekPlannings.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/HashMap.h"
#include "platform/rtl/Translate.h"

#include <algorithm>
#include <unordered_map>
#include <cstdint>
#include <vector>

namespace kv {

KV_IMPLEMENT_CLASS(TWorkList, TLevelSumList, KV_FACTORY(TWorkList))

namespace {

// The level of a work-list item; raises for an item that no level owns.
TLevel &levelOf(TLevelSum &Item)
{
    auto *level = dynamic_cast<TLevel *>(Item.OwnerRef());
    if (!level)
        throw Exception(ResourceString("The sum belongs to no level"));
    return *level;
}

// The levels a walk has met, sized for the list so that a walk allocates once; consecutive items
// of one level skip the look-up.
class TSeenLevels {
public:
    // A negative count is raised to 0 first, since it would become a huge size in the conversion.
    explicit TSeenLevels(int Items) { m_seen.Reserve(std::size_t(std::max(Items, 0))); }
    // True when Level was not met before.
    bool insert(const TLevel *Level)
    {
        // For the levels A, A, B, A the answers are true, false, true, false. The second is
        // settled here, the last by the map.
        if (Level == m_last)
            return false;
        m_last = Level;
        return m_seen.Insert(Level, true).second;
    }

private:
    THashMap<const TLevel *, bool> m_seen;
    const TLevel *m_last = nullptr;
};

bool sameLevel(TLevelSum &Item, const TLevel &Level)
{
    // Compares keys rather than addresses, so two instances of the same stored level match. An
    // item that no level owns matches nothing and, unlike in levelOf, raises nothing.
    const auto *level = dynamic_cast<const TLevel *>(Item.OwnerRef());
    return level && level->GetOID() == Level.GetOID();
}

} // namespace

TWorkList::TWorkList(TBaseObject *AOwner) : TLevelSumList(AOwner)
{
    SetNeedSort(false);
    // The destructor takes the list out of this registry again, and the two calls have to stay
    // paired.
    TPDList::GetInstance()->RegisterObject(this);
}

TWorkList::~TWorkList() { TPDList::GetInstance()->UnRegisterObject(this); }

void TWorkList::Init()
{
    // Without an owner, or with a negative owner key, the base class's Init is not run.
    if (!OwnerRef() || OwnerRef()->GetOID() < 0)
        return;
    TLevelSumList::Init();
    // The items keep the mapper's order of rows.
    SetNeedSort(false);
}

// The empty body replaces the inherited handling, so notifications have no effect on a work list.
void TWorkList::Notify(TBaseObject *, TListNotification) {}

int TWorkList::Add(TBaseObject *Item, bool)
{
    Init();
    const auto &items = RawItems();
    // An item already present is not added again, and its existing index is returned. The search
    // is linear, so filling a long list this way grows with the square of its length.
    if (const auto it = std::find(items.begin(), items.end(), Item); it != items.end())
        return int(it - items.begin());
    // Calls TBaseList directly and so passes over what TLevelSumList does in its own Add.
    return TBaseList::Add(Item, false);
}

void TWorkList::Remove(TBaseObject *Item)
{
    const TBaseObject *plan = OwnerRef();
    // While the owner is being deleted, removals are ignored and the list keeps its items.
    if (plan && plan->GetDeleting())
        return;
    TLevelSumList::Remove(Item);
}

void TWorkList::Clear()
{
    // Index and items are emptied together, since an index left behind would still lead to dropped
    // items.
    m_oidIndex.Clear();
    m_items.clear();
}

void TWorkList::DeleteAll()
{
    // The order matters: ClearWorkPlan reaches the sums through the list, so they must give up
    // their plan before the list is emptied.
    ClearWorkPlan();
    Clear();
}

void TWorkList::ClearWorkPlan()
{
    // Runs backwards and checks the size again, because an item that loses its plan may leave the
    // list during the walk.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (i < int(m_items.size()))
            static_cast<TLevelSum *>(m_items[std::size_t(i)])->SetWorkPlan(nullptr);
}

// --- Time and cost -------------------------------------------------------------------------------

double TWorkList::GetTime(TDateTime Date, bool Normal, bool Trim)
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TLevelSum &s = *GetItems(i);
        // An item that meets both conditions is added once. With both flags false the total is 0.
        if ((Normal && s.IsNormalTime()) || (Trim && s.IsTrimTime()))
            total += s.GetTimeSum(Date);
    }
    return total;
}

double TWorkList::GetCost(TDateTime Date)
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        total += GetItems(i)->GetCostSum(Date);
    return total;
}

double TWorkList::GetTime(const TLevel &Level)
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TLevelSum &s = *GetItems(i); sameLevel(s, Level))
            total += s.GetTime();
    return total;
}

double TWorkList::GetTime(const TLevel &Level, TDateTime Date)
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TLevelSum &s = *GetItems(i); sameLevel(s, Level))
            total += s.GetTimeSum(Date);
    return total;
}

double TWorkList::CalcBasisTrim(int Index, TBasisTrimType Kind) { return GetItems(Index)->CalcBasisTrim(Kind); }

double TWorkList::GetBasisTrimTime(const TLevel &Level, TBasisTrimType Kind)
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (sameLevel(*GetItems(i), Level))
            total += CalcBasisTrim(i, Kind);
    return total;
}

TObjectWorkTypeRecArray TWorkList::GetObjWorkTypeRepresent(const TLevel &Level)
{
    TObjectWorkTypeRecArray pairs;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TLevelSum &s = *GetItems(i); sameLevel(s, Level))
            pairs.push_back({s.GetObjectType(), s.GetWorkType()});
    return pairs;
}

bool TWorkList::ItemExists(const TLevel &Level, TObjectType ObjectType, TPeriodType PeriodType, TWorkType WorkType)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TLevelSum &s = *GetItems(i); sameLevel(s, Level) && s.GetObjectType() == ObjectType &&
                                          s.GetPeriodType() == PeriodType && s.GetWorkType() == WorkType)
            return true;
    return false;
}

bool TWorkList::ItemExists(const TLevel &Level, TPeriodType PeriodType)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TLevelSum &s = *GetItems(i); sameLevel(s, Level) && s.GetPeriodType() == PeriodType)
            return true;
    return false;
}

bool TWorkList::ItemExists(const TLevel &Level, TPeriodTypes PeriodTypes)
{
    // Walks the list once for each type in the set and stops at the first hit. An empty set gives
    // false.
    for (int p = 0; p <= 30; ++p)
        if (PeriodTypes.Contains(TPeriodType(p)) && ItemExists(Level, TPeriodType(p)))
            return true;
    return false;
}

bool TWorkList::ItemExistsTest(const TLevel &Level, TPeriodType PeriodType)
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (TLevelSum &s = *GetItems(i); sameLevel(s, Level) && s.GetPeriodType() == PeriodType)
            return true;
    return false;
}

bool TWorkList::LevelUsed(const TLevel *Level)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->OwnerRef() == Level)
            return true;
    return false;
}

void TWorkList::SetAllFreqsToAvg(const TLevel &Level)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TLevelSum &s = *GetItems(i); sameLevel(s, Level))
            s.GetWeekPlanningList()->SetAllToAvg();
}

// --- Planned totals ------------------------------------------------------------------------------

template <typename Value> double TWorkList::distinctLevels(bool WithTime, Value &&ValueOf)
{
    const int n = GetCount();
    TSeenLevels seen(n);
    double total = 0;
    const TBaseObject *lastOwner = nullptr; // the owner of the last qualifying item: seen already
    // Declared outside the try block so that the handler can report the position of the failing
    // item.
    int i = 0;
    try {
        for (; i < n; ++i) {
            TLevelSum &s = *GetItems(i);
            // Comes before the level is recorded: if a level's first sum has no time and its
            // second has 5, the level still counts through the second, and ValueOf receives that
            // one.
            if (WithTime && !(s.GetTime() > 0))
                continue;
            // Spares the cast and the look-up for consecutive items of one level.
            if (lastOwner && s.OwnerRef() == lastOwner)
                continue;
            TLevel &level = levelOf(s);
            lastOwner = s.OwnerRef();
            if (seen.insert(&level))
                total += ValueOf(level, s);
        }
    } catch (...) {
        // Whatever failed is replaced by the item's index, so the message of the first exception
        // is lost here.
        throw Exception(QStringLiteral("IndexNumber: ") + QString::number(i));
    }
    return total;
}

namespace {

double averageArea(TLevel &Level, TLevelSum &Item)
{
    // The walk calls this once per level, so the plan of the level's first qualifying item chooses
    // the area. Without a plan the net area is used.
    const TWorkPlan *plan = Item.GetWorkPlan();
    if (!plan)
        return Level.GetAreaNetto();
    TPeriodType period;
    // A trim period uses the area of its base period, ptPeriod2Trim that of ptPeriod2. Other
    // period types fall back to the net area.
    switch (plan->GetPeriodType()) {
    case TPeriodType::ptPeriod1:
    case TPeriodType::ptPeriod1Trim: period = TPeriodType::ptPeriod1; break;
    case TPeriodType::ptPeriod2:
    case TPeriodType::ptPeriod2Trim: period = TPeriodType::ptPeriod2; break;
    case TPeriodType::ptPeriod3:
    case TPeriodType::ptPeriod3Trim: period = TPeriodType::ptPeriod3; break;
    default: return Level.GetAreaNetto();
    }
    return Level.GetSumTotalList()->GetAreaByPlanType(TObjectType::otAllObjects, TWorkType::wtAllTypes, period,
                                                      plan->GetPlanType(), TAreaType::atAvgWorkingArea);
}

} // namespace

// Generates a pair of totals for one measure. The WTime variant takes in just the levels that have
// an item with time above 0.
#define KV_WORK_LIST_TOTAL(Name, Expr)                                                             \
    double TWorkList::GetTotal##Name()                                                             \
    {                                                                                              \
        return distinctLevels(false, [](TLevel &L, TLevelSum &S) { (void)S; return double(Expr); }); \
    }                                                                                              \
    double TWorkList::GetTotal##Name##WTime()                                                      \
    {                                                                                              \
        return distinctLevels(true, [](TLevel &L, TLevelSum &S) { (void)S; return double(Expr); });  \
    }
KV_WORK_LIST_TOTAL(Area, L.GetAreaNetto())
KV_WORK_LIST_TOTAL(Circumference, L.GetCircumference())
KV_WORK_LIST_TOTAL(Height, L.GetHeight())
KV_WORK_LIST_TOTAL(Volume, L.GetVolume())
KV_WORK_LIST_TOTAL(WallSpace, L.GetWallSpace())
#undef KV_WORK_LIST_TOTAL

double TWorkList::GetTotalAreaAverage() { return distinctLevels(false, averageArea); }
double TWorkList::GetTotalAreaWTimeAverage() { return distinctLevels(true, averageArea); }
// Counts by adding 1.0 per level, which stays exact for whole numbers of this size.
int TWorkList::GetTotalLevelAmount() { return int(distinctLevels(false, [](TLevel &, TLevelSum &) { return 1.0; })); }
int TWorkList::GetTotalLevelAmountWTime() { return int(distinctLevels(true, [](TLevel &, TLevelSum &) { return 1.0; })); }

std::vector<TLevel *> TWorkList::climbTo(TLevelType Target)
{
    std::vector<TLevel *> found;
    const int n = GetCount();
    TSeenLevels seen(n);
    int i = 0;
    try {
        for (; i < n; ++i) {
            TLevelSum &s = *GetItems(i);
            if (!(s.GetTime() > 0))
                continue;
            TLevel *level = &levelOf(s);
            // Relies on deeper levels having higher ordinals. The climb stops at the target type
            // or above it.
            while (Ord(level->GetLevelType()) > Ord(Target)) {
                level = dynamic_cast<TLevel *>(level->GetOwner());
                if (!level)
                    throw Exception(ResourceString("The level has no owner"));
            }
            // An item that starts above the target, or whose chain skips that type, is left out
            // without an error.
            if (level->GetLevelType() == Target && seen.insert(level))
                found.push_back(level);
        }
    } catch (...) {
        throw Exception(QStringLiteral("IndexNumber: ") + QString::number(i));
    }
    return found;
}

double TWorkList::GetTotalBuildings() { return double(climbTo(TLevelType::ltBuilding).size()); }
double TWorkList::GetTotalBuildingFloors() { return double(climbTo(TLevelType::ltFloor).size()); }
// Moves between buildings: three buildings need two, and the lower bound keeps an empty list from
// giving -1.
double TWorkList::GetTotalBuildingShifts() { return std::max(0.0, GetTotalBuildings() - 1); }

double TWorkList::GetTotalBuildingShiftsPlus()
{
    const double shifts = GetTotalBuildingShifts();
    // Three buildings give 2 + 1 = 3, but a single building gives 0 instead of 1.
    return shifts > 0 ? shifts + 1 : 0;
}

double TWorkList::GetTotalBuildingFloorShifts()
{
    // Five floors in two buildings give 3 changes of floor. The lower bound matters because a
    // building can count without a floor, when the work sits on the building itself.
    return std::max(0.0, GetTotalBuildingFloors() - GetTotalBuildings());
}

// Counts the floors that share their parent with another counted floor. Three floors in one
// building and one in another give 3, because the single floor adds nothing.
double TWorkList::GetTotalBuildingFloorShiftsPlus()
{
    const std::vector<TLevel *> floors = climbTo(TLevelType::ltFloor);
    std::unordered_map<std::int32_t, int> parents; // parent key -> floors under it
    const auto parentKey = [](const TLevel *Floor) {
        const TBaseObject *parent = Floor->OwnerRef();
        // Floors without a parent share the key -1 and are treated as one group.
        return parent ? parent->GetOID() : -1;
    };
    for (const TLevel *floor : floors)
        ++parents[parentKey(floor)];
    double shared = 0;
    // Needs a second pass, since the size of a group is known only after the first has gone
    // through the floors.
    for (const TLevel *floor : floors)
        if (parents[parentKey(floor)] > 1)
            ++shared;
    return shared;
}

} // namespace kv
