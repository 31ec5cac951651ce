#pragma once
// Week plannings: under a level sum, one planning per frequency kind and multiplier of the sum's
// key, with the share's time, cost and factor, and the days of a cycle the planner marked. From the
// marked days a planning answers its occasions in any date range, stepping by its cycle and keeping
// only days of the sum's period.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <memory>
#include <vector>

namespace kv {

class TDataBaseTable;
class TLevelSum;
class TPeriodProfile;

class TADate {
public:
    explicit TADate(TDateTime ADate = 0) : Date(ADate) {}
    TDateTime Date;
};

// Dates, owning their items.
class TDateList {
public:
    int Count() const { return int(m_items.size()); }
    TADate *GetItems(int Index) const { return m_items.at(std::size_t(Index)).get(); }
    void Add(TDateTime Date) { m_items.push_back(std::make_unique<TADate>(Date)); }
    // The first item with exactly this date; nullptr when none.
    TADate *Find(TDateTime Date) const;
    void SortList();
    // Same count and equal dates position by position after sorting both; false for nullptr.
    bool CompareToDateList(TDateList *Other);

private:
    std::vector<std::unique_ptr<TADate>> m_items;
};

class TWeekPlanning : public TBaseObject {
    KV_CLASS(TWeekPlanning)
public:
    using TBaseObject::TBaseObject;

    double GetCost() const;
    void SetCost(double V);
    double GetFactor() const;
    void SetFactor(double V);
    TFreqPeriodType GetFreqPeriodType() const;
    void SetFreqPeriodType(TFreqPeriodType V);
    // Positive values divide the frequency; negative ones take every |n|-th cycle.
    std::int8_t GetMultiplyDivide() const;
    void SetMultiplyDivide(std::int8_t V);
    // The marked days counted from WeekStartDate (d01 = that day).
    TDays GetPlanningCode() const;
    void SetPlanningCode(TDays V);
    // Centiminutes.
    double GetTime() const;
    void SetTime(double V);
    TDateTime GetWeekStartDate() const;
    void SetWeekStartDate(TDateTime V);
    // The first day of Date's week.
    void SetWeekStart(TDateTime Date);
    double GetOldCost() const { return m_oldCost; }
    double GetOldTime() const { return m_oldTime; }
    double GetOldFactor() const { return m_oldFactor; }

    TLevelSum *GetLevelSum() const;
    // The period profile of the customer of the sum's level; nullptr where the chain breaks.
    TPeriodProfile *GetPeriodProfile() const;
    // The cycle in days (0 for kinds without one).
    int GetCyclus() const;
    // WeekStartDate + n for every marked day n, ascending.
    std::unique_ptr<TDateList> GetExactDates() const;
    static void AddToDateList(TDateList &List, TDateTime Date) { List.Add(Date); }
    // The next (previous) occasion after (before) an occasion X; X itself when the period has no
    // day to step to or the cycle is 0.
    TDateTime FindNextOccation(TDateTime X) const;
    TDateTime FindPrevOccation(TDateTime X) const;
    TDateTime FindNextOccationDaily(TDateTime X) const;
    TDateTime FindPrevOccationDaily(TDateTime X) const;
    // The occasions from From to To, both included, ascending (a date reached from two marked
    // days is listed twice).
    std::unique_ptr<TDateList> ListOfDates(TDateTime From, TDateTime To) const;
    bool WorkDate(TDateTime Date) const;

    bool AnyData() const override;
    // Stored and old time above 0.
    bool AnyOldData() const;
    bool ValuesChanged() const;
    void RestoreOldValues();
    // Calculation bracket: the values are zeroed at the outermost BeginCalc; the outermost EndCalc
    // writes a changed planning, deletes one the calculation emptied and gives every other its old
    // values back (a planning of a sum the calculation did not clear is kept as it was).
    void BeginCalc();
    void EndCalc();

protected:
    ~TWeekPlanning() override = default;

private:
    // The day belongs to the sum's period (by the profile's weekday); false without a profile.
    bool belongs(const TPeriodProfile *Profile, TDateTime Date) const;
    TPeriodType sumPeriod() const;
    // Calls F for every occasion reached from E within [From, To] (E itself excluded).
    template <typename F> void eachOccasion(TDateTime E, TDateTime From, TDateTime To, F &&f) const;

    double m_cost = 0;
    double m_factor = 0;
    TFreqPeriodType m_freqPeriodType = TFreqPeriodType::fptNoPeriodType;
    std::int8_t m_multiplyDivide = 0;
    TDays m_planningCode;
    double m_time = 0;
    TDateTime m_weekStartDate = 0;
    double m_oldCost = 0, m_oldTime = 0, m_oldFactor = 0;
};

class TWeekPlanningList : public TBaseList {
    KV_CLASS(TWeekPlanningList)
public:
    using TBaseList::TBaseList;

    TWeekPlanning *GetItems(int Index) { return static_cast<TWeekPlanning *>(GetItem(Index)); }
    // The first planning with this multiplier and kind; nullptr when none.
    TWeekPlanning *Find(std::int8_t MultiplyDivide, TFreqPeriodType FreqPeriodType);
    // Every share back to the period average.
    void SetAllToAvg();
    // Time and cost 0 on every item (the factor stays).
    void ClearSums();
    void BeginCalc();
    void EndCalc();
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // The imported plannings replace the list's (see ImportReplacingItems).
    void Import(TImportModifyer &Modifyer) override;
    // The plannings of the owning sum from a result table of "WeekPlanning" rows (those whose
    // "OwnerIDX" is the sum's OID), each into the mapper's instance for its "IDX".
    void AddWeekPlanningsFromDBTable(TDataBaseTable &Table);

protected:
    ~TWeekPlanningList() override = default;

private:
    int m_calcCount = 0;
};

} // namespace kv
