/*
 * Works out which days marked work falls on and keeps the records that hold the marks.
 * ReallyMarkedDays takes its cycle length from GetDayCyclus and projects the marks over the range
 * of TDay; ValidDays checks the number of marks on its own and is not consulted there. The lists
 * own their records through unique_ptr and search linearly, so the plain pointers they return stay
 * valid when the vector grows or is sorted.
 */
#include "domain/timestandards/ObjWorkTypeFreqs.h"

#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <algorithm>
#include <tuple>

namespace kv {

int TObjWorkTypeFreq::GetDayCyclus(const TPeriodProfile *Profile) const
{
    int length;
    switch (FreqPeriodType) {
    case TFreqPeriodType::fptPeriod: length = Profile ? Profile->PeriodDefDays() : -1; break;
    case TFreqPeriodType::fptDaily: length = 1; break;
    case TFreqPeriodType::fptWeekly: length = 7; break;
    case TFreqPeriodType::fpt14Days: length = 14; break;
    default: length = -1; break;
    }
    // A negative MultiplyDivide stretches the base length: weekly with -2 gives 7 * 2 = 14 days.
    // Leaving early on -1 keeps that marker from being multiplied into another number.
    if (length == -1 || MultiplyDivide >= 0)
        return length;
    int product;
    // Widened before the negation because the smallest int32 has no positive counterpart in 32
    // bits.
    if (__builtin_mul_overflow(length, -std::int64_t(MultiplyDivide), &product))
        throw EIntOverflow(ResourceString("Integer overflow"));
    return product;
}

bool TObjWorkTypeFreq::ValidDays() const
{
    if (MarkedDays.Empty())
        return true;
    const int n = MarkedDays.Count();
    // With MultiplyDivide 3 exactly three marks pass; with 0 or -2 exactly one.
    return n == MultiplyDivide || (MultiplyDivide <= 0 && n == 1);
}

TDays TObjWorkTypeFreq::ReallyMarkedDays(const TPeriodProfile *Profile, TPeriodType Period) const
{
    TDays result;
    if (MarkedDays.Empty())
        return result;
    // A cycle of no length (a period on a monthly profile) repeats nothing, like one of unknown
    // length: "d mod 0" has no answer.
    int cycle = GetDayCyclus(Profile);
    if (cycle <= 0)
        cycle = -1;
    if (FreqPeriodType == TFreqPeriodType::fptDaily) {
        int weekday = 1;
        // Counts the unmarked days of Period since the last included day; days outside Period
        // neither count nor reset it.
        int counted = 0;
        for (int d = 0; d < EnumCount<TDay>; ++d) {
            const TDay day = EnumValue<TDay>(d);
            if (MarkedDays.Contains(day)) {
                result.Include(day);
                counted = 0;
            } else if (Profile && Profile->DayNoBelongToPeriod(weekday) == Period) {
                // With cycle 2, index 0 marked and all days in Period, index 1 brings the count to
                // 1 and index 2 to 2, so 0, 2, 4 and so on are included.
                if (++counted == cycle) {
                    result.Include(day);
                    counted = 0;
                }
            }
            weekday = weekday == 7 ? 1 : weekday + 1;
        }
        return result;
    }
    for (int d = 0; d < EnumCount<TDay>; ++d) {
        const TDay day = EnumValue<TDay>(d);
        // Tests the marks, not the result: with cycle 7 a mark at index 2 also gives 9 and 16,
        // while a mark at 9 stands only for itself.
        if (MarkedDays.Contains(day) || (cycle != -1 && d >= cycle && MarkedDays.Contains(EnumValue<TDay>(d % cycle))))
            result.Include(day);
    }
    return result;
}

TObjWorkTypeFreq *TObjWorkTypeFreqList::Find(TObjectType ObjectType, TWorkType WorkType, std::int32_t MultiplyDivide,
                                             TPeriodType PeriodType, TFreqPeriodType FreqPeriodType) const
{
    for (const auto &r : m_items)
        if (r->ObjectType == ObjectType && r->WorkType == WorkType && r->MultiplyDivide == MultiplyDivide
            && r->PeriodType == PeriodType && r->FreqPeriodType == FreqPeriodType)
            return r.get();
    return nullptr;
}

TObjWorkTypeFreq *TObjWorkTypeFreqList::FindOrAdd(TObjectType ObjectType, TWorkType WorkType,
                                                  std::int32_t MultiplyDivide, TPeriodType PeriodType,
                                                  TFreqPeriodType FreqPeriodType)
{
    // A record found here keeps its sums and marks; only a new one starts from the defaults.
    if (TObjWorkTypeFreq *found = Find(ObjectType, WorkType, MultiplyDivide, PeriodType, FreqPeriodType))
        return found;
    auto record = std::make_unique<TObjWorkTypeFreq>();
    record->ObjectType = ObjectType;
    record->WorkType = WorkType;
    record->MultiplyDivide = MultiplyDivide;
    record->PeriodType = PeriodType;
    record->FreqPeriodType = FreqPeriodType;
    m_items.push_back(std::move(record));
    return m_items.back().get();
}

TObjWorkTypeFreq *TObjWorkTypeFreqList::FindFirst(TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType) const
{
    for (const auto &r : m_items)
        if (r->ObjectType == ObjectType && r->WorkType == WorkType && r->PeriodType == PeriodType)
            return r.get();
    return nullptr;
}

TObjWorkTypeFreq *TObjWorkTypeFreqList::FindNext(const TObjWorkTypeFreq *Record, TObjectType ObjectType,
                                                 TWorkType WorkType, TPeriodType PeriodType) const
{
    // Record is matched by address, so its position in the present order decides what follows;
    // sorting during a walk can skip or repeat records.
    auto it = std::find_if(m_items.begin(), m_items.end(), [Record](const auto &r) { return r.get() == Record; });
    if (it == m_items.end())
        return nullptr;
    for (++it; it != m_items.end(); ++it)
        if ((*it)->ObjectType == ObjectType && (*it)->WorkType == WorkType && (*it)->PeriodType == PeriodType)
            return it->get();
    return nullptr;
}

void TObjWorkTypeFreqList::SortIt()
{
    std::stable_sort(m_items.begin(), m_items.end(), [](const auto &a, const auto &b) {
        // PeriodType is not part of the key; records differing only in it keep their relative
        // order, as the sort is stable.
        return std::make_tuple(Ord(a->ObjectType), Ord(a->WorkType), Ord(a->FreqPeriodType), a->MultiplyDivide)
               < std::make_tuple(Ord(b->ObjectType), Ord(b->WorkType), Ord(b->FreqPeriodType), b->MultiplyDivide);
    });
}

TTimeSheetItem *TTimeSheet::Add(TDay Day)
{
    // Days are not checked for duplicates; Find returns the earliest added.
    m_items.push_back(std::make_unique<TTimeSheetItem>(Day));
    return m_items.back().get();
}

TTimeSheetItem *TTimeSheet::Find(TDay Day) const
{
    for (const auto &item : m_items)
        if (item->Day == Day)
            return item.get();
    return nullptr;
}

} // namespace kv
