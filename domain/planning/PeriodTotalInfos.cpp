#include "domain/planning/PeriodTotalInfos.h"

#include "domain/planning/InfoRecords.h"

namespace kv {

#define KV_TOTAL_PROP(Name) kv::Published(#Name, &TPeriodTotalInfo::Get##Name, &TPeriodTotalInfo::Set##Name)
KV_IMPLEMENT_CLASS(TPeriodTotalInfo, TSingleObject, KV_FACTORY(TPeriodTotalInfo), KV_TOTAL_PROP(Period1),
                   KV_TOTAL_PROP(Period1Trim), KV_TOTAL_PROP(Period2), KV_TOTAL_PROP(Period2Trim),
                   KV_TOTAL_PROP(Period3), KV_TOTAL_PROP(Period3Trim), KV_TOTAL_PROP(Periodic1),
                   KV_TOTAL_PROP(Periodic2), KV_TOTAL_PROP(Spring))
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
    if (auto *src = dynamic_cast<TPeriodTotalInfo *>(Source))
        for (int i = 0; i < TotalCount; ++i)
            m_totals[std::size_t(i)] = src->get(i);
    TSingleObject::AssignTo(Source);
}

} // namespace kv
