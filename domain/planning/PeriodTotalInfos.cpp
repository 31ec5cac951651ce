/*
 * Holds nine totals of a plan as one array of doubles that the named properties, the lookup by
 * period type and copying all share. The index given to each accessor in the header, the column
 * position here and the period type less one are the same number, so a new or moved total has to
 * change in all three places.
 */
#include "domain/planning/PeriodTotalInfos.h"

#include "domain/planning/InfoRecords.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// The totals in column order, the key last; a record of zeros only is empty.
#define KV_TOTAL_PROP(Name, At)                                                                    \
    kv::Published(#Name, &TPeriodTotalInfo::Get##Name, &TPeriodTotalInfo::Set##Name)              \
        .StoredIn(TFieldType::ftFloat)                                                             \
        .ColumnAt(At)                                                                              \
        .NullAs(0.0)
KV_IMPLEMENT_CLASS(TPeriodTotalInfo, TSingleObject, KV_FACTORY(TPeriodTotalInfo), KV_TOTAL_PROP(Period1, 0),
                   KV_TOTAL_PROP(Period1Trim, 1), KV_TOTAL_PROP(Period2, 2), KV_TOTAL_PROP(Period2Trim, 3),
                   KV_TOTAL_PROP(Period3, 4), KV_TOTAL_PROP(Period3Trim, 5), KV_TOTAL_PROP(Periodic1, 6),
                   KV_TOTAL_PROP(Periodic2, 7), KV_TOTAL_PROP(Spring, 8))
#undef KV_TOTAL_PROP

TPeriodTotalInfo::TPeriodTotalInfo(TBaseObject *AOwner, std::int32_t AOID) : TSingleObject(AOwner, AOID) {}

void TPeriodTotalInfo::set(int I, double Value)
{
    SetRecordField(*this, m_totals[std::size_t(I)], Value);
}

double TPeriodTotalInfo::GetTotal(TPeriodType PeriodType) const
{
    // Period types 1-9 are the nine totals in field order.
    const int t = Ord(PeriodType);
    // Type 1 reads index 0 and type 9 index 8; type 0 or 10 gives 0 without touching the array.
    return t >= 1 && t <= TotalCount ? get(t - 1) : 0;
}

bool TPeriodTotalInfo::AnyData() const
{
    if (TSingleObject::AnyData())
        return true;
    for (double v : m_totals)
        if (v != 0)
            return true;
    return false;
}

void TPeriodTotalInfo::AssignTo(TBaseObject *Source)
{
    // The source's getter loads it before the first value is read, and the own array is set
    // without a write.
    if (auto *src = dynamic_cast<TPeriodTotalInfo *>(Source))
        for (int i = 0; i < TotalCount; ++i)
            m_totals[std::size_t(i)] = src->get(i);
    TSingleObject::AssignTo(Source);
}

} // namespace kv
