#pragma once
// Day patterns of week planning: the work of a plan grouped by object type, work type, period and
// frequency, each group with the days of a cycle it is done on. The calculation engine fills the
// sums; the week-planning editor marks the days. Plain records, owned by their lists.

#include "domain/vocabulary/DomainEnums.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kv {

class TPeriodProfile;

class TObjWorkTypeFreq {
public:
    std::int32_t MultiplyDivide = 0;
    TFreqPeriodType FreqPeriodType = TFreqPeriodType::fptNoPeriodType;
    TObjectType ObjectType = TObjectType::otAllObjects;
    TPeriodType PeriodType = TPeriodType::ptNone;
    TWorkType WorkType = TWorkType::wtAllTypes;
    TDays MarkedDays;
    double TimeSum = 0;
    double CostSum = 0;
    // Filled by the calculation engine from its frequency evaluation: the occurrences (the factor
    // the week plannings take) and the extra occurrences.
    double FreqValue = 0;
    double ExtraFreqValue = 0;
    std::int32_t FreqCount1 = 0;
    std::int32_t FreqCount2 = 0;
    std::uint8_t Flag = 0;

    // The cycle length in days; -1 when the kind has none (or a period without profile). Raises
    // EIntOverflow when a negative MultiplyDivide overflows the product.
    int GetDayCyclus(const TPeriodProfile *Profile) const;
    // No day marked, or as many as MultiplyDivide, or one for MultiplyDivide <= 0.
    bool ValidDays() const;
    // The days the work really falls on: marked days, for daily work every c-th day of the period
    // after a marked one, else the first cycle's marks repeated every c days.
    TDays ReallyMarkedDays(const TPeriodProfile *Profile, TPeriodType Period) const;
};

class TObjWorkTypeFreqList {
public:
    int Count() const { return int(m_items.size()); }
    TObjWorkTypeFreq *GetItems(int Index) const { return m_items.at(std::size_t(Index)).get(); }
    // The first record with these five keys; nullptr when none.
    TObjWorkTypeFreq *Find(TObjectType ObjectType, TWorkType WorkType, std::int32_t MultiplyDivide,
                           TPeriodType PeriodType, TFreqPeriodType FreqPeriodType) const;
    // Find, else a new record with these keys appended.
    TObjWorkTypeFreq *FindOrAdd(TObjectType ObjectType, TWorkType WorkType, std::int32_t MultiplyDivide,
                                TPeriodType PeriodType, TFreqPeriodType FreqPeriodType);
    // The first record of that object type, work type and period; the next one after Record;
    // nullptr when none follows or Record is not in the list.
    TObjWorkTypeFreq *FindFirst(TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType) const;
    TObjWorkTypeFreq *FindNext(const TObjWorkTypeFreq *Record, TObjectType ObjectType, TWorkType WorkType,
                               TPeriodType PeriodType) const;
    // By object type, work type, frequency kind, multiply/divide.
    void SortIt();

private:
    std::vector<std::unique_ptr<TObjWorkTypeFreq>> m_items;
};

// An item of a time sheet, keyed by a day.
class TTimeSheetItem {
public:
    explicit TTimeSheetItem(TDay ADay) : Day(ADay) {}
    TDay Day;
};

class TTimeSheet {
public:
    int Count() const { return int(m_items.size()); }
    TTimeSheetItem *GetItems(int Index) const { return m_items.at(std::size_t(Index)).get(); }
    // Appends an item (the sheet owns it).
    TTimeSheetItem *Add(TDay Day);
    // The first item of that day; nullptr when none.
    TTimeSheetItem *Find(TDay Day) const;

private:
    std::vector<std::unique_ptr<TTimeSheetItem>> m_items;
};

} // namespace kv
