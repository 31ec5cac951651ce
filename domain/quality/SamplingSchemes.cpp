#include "domain/quality/SamplingSchemes.h"

#include "domain/core/AssignChanged.h"

#include <algorithm>

namespace kv {

KV_IMPLEMENT_CLASS(TSampleLevel, TBaseObject, KV_FACTORY(TSampleLevel))
KV_IMPLEMENT_CLASS(TSampleLevelList, TBaseList, KV_FACTORY(TSampleLevelList))
KV_IMPLEMENT_CLASS(TInspection, TBaseObject, KV_FACTORY(TInspection),
                   kv::Published("UserID", &TInspection::GetUserID, &TInspection::SetUserID),
                   kv::Published("SampleState", &TInspection::GetSampleState, &TInspection::SetSampleState))
KV_IMPLEMENT_CLASS(TInspectionList, TBaseList, KV_FACTORY(TInspectionList))
KV_IMPLEMENT_CLASS(TSamplingPlan, TBaseObject, KV_FACTORY(TSamplingPlan),
                   kv::Published("UserID", &TSamplingPlan::GetUserID, &TSamplingPlan::SetUserID))
KV_IMPLEMENT_CLASS(TSamplingPlanList, TBaseList, KV_FACTORY(TSamplingPlanList))
KV_IMPLEMENT_CLASS(TSamplingScheme, TBaseObject, KV_FACTORY(TSamplingScheme),
                   kv::Published("UserID", &TSamplingScheme::GetUserID, &TSamplingScheme::SetUserID),
                   kv::Published("LastInspectionPrintResultDateTime",
                                 &TSamplingScheme::GetLastInspectionPrintResultDateTime,
                                 &TSamplingScheme::SetLastInspectionPrintResultDateTime, TTypeKind::tkDateTime),
                   kv::Published("LastInspectionExportDateTime", &TSamplingScheme::GetLastInspectionExportDateTime,
                                 &TSamplingScheme::SetLastInspectionExportDateTime, TTypeKind::tkDateTime))
KV_IMPLEMENT_CLASS(TSamplingSchemeList, TBaseList, KV_FACTORY(TSamplingSchemeList))

bool SampleStateAccepted(TInspectionState State)
{
    using S = TInspectionState;
    return State == S::sAccepted || State == S::sAwaitingResults || State == S::sAcceptedWithoutInspection;
}

// --- TSampleLevel --------------------------------------------------------------------------------

TBaseObject *TSampleLevel::GetLevel() const
{
    EnsureInit();
    return m_level;
}

void TSampleLevel::SetLevel(TBaseObject *Value)
{
    Init();
    SetAssociation(m_level, Value);
}

TInspectionState TSampleLevel::GetSampleState() const
{
    EnsureInit();
    return m_sampleState;
}

void TSampleLevel::SetSampleState(TInspectionState Value)
{
    Init();
    if (assignChanged(m_sampleState, Value))
        Update();
}

void TSampleLevel::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner == m_level && Operation == TOperation::opRemove)
        m_level = nullptr;
    TBaseObject::Notification(Partner, Operation);
}

void TSampleLevel::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    if (Partner == m_level)
        m_level = nullptr;
}

void TSampleLevel::ClearAssociations()
{
    TBaseObject::ClearAssociations();
    FreeObject(m_level);
}

// --- TInspection ---------------------------------------------------------------------------------

TInspectionState TInspection::GetSampleState() const
{
    EnsureInit();
    return m_sampleState;
}

void TInspection::SetSampleState(TInspectionState Value)
{
    Init();
    if (assignChanged(m_sampleState, Value))
        Update();
}

// --- The walk ------------------------------------------------------------------------------------

TSampleLevelList *TInspection::GetSampleLevelList() const
{
    if (!m_sampleLevels)
        m_sampleLevels = MakeSamplingList<TSampleLevelList>(const_cast<TInspection *>(this));
    return m_sampleLevels.get();
}

TInspectionList *TSamplingPlan::GetInspectionList() const
{
    if (!m_inspections)
        m_inspections = MakeSamplingList<TInspectionList>(const_cast<TSamplingPlan *>(this));
    return m_inspections.get();
}

TSamplingPlanList *TSamplingScheme::GetSamplingPlanList() const
{
    if (!m_plans)
        m_plans = MakeSamplingList<TSamplingPlanList>(const_cast<TSamplingScheme *>(this));
    return m_plans.get();
}

void TSamplingScheme::ForEachSampleLevel(const std::function<void(TSampleLevel &)> &Visit) const
{
    TSamplingPlanList *plans = GetSamplingPlanList();
    for (int p = 0; p < plans->GetCount(); ++p) {
        TInspectionList *inspections = plans->GetSamplingPlan(p)->GetInspectionList();
        for (int i = 0; i < inspections->GetCount(); ++i) {
            TSampleLevelList *samples = inspections->GetItems(i)->GetSampleLevelList();
            for (int s = 0; s < samples->GetCount(); ++s)
                Visit(*samples->GetItems(s));
        }
    }
}

std::int32_t TSamplingScheme::LevelRejectedInInspections(const TBaseObject *Level) const
{
    std::int32_t count = 0;
    ForEachSampleLevel([&](TSampleLevel &S) {
        count += S.GetLevel() == Level && S.GetSampleState() == TInspectionState::sRejected ? 1 : 0;
    });
    return count;
}

std::int32_t TSamplingScheme::LevelAcceptedInInspections(const TBaseObject *Level) const
{
    std::int32_t count = 0;
    ForEachSampleLevel([&](TSampleLevel &S) {
        count += S.GetLevel() == Level && SampleStateAccepted(S.GetSampleState()) ? 1 : 0;
    });
    return count;
}

TDateTime TSamplingScheme::GetLastInspectionPrintResultDateTime() const
{
    EnsureInit();
    return m_lastPrintResult;
}

void TSamplingScheme::SetLastInspectionPrintResultDateTime(TDateTime Value)
{
    Init();
    if (assignChanged(m_lastPrintResult, Value))
        Update();
}

TDateTime TSamplingScheme::GetLastInspectionExportDateTime() const
{
    EnsureInit();
    return m_lastExport;
}

void TSamplingScheme::SetLastInspectionExportDateTime(TDateTime Value)
{
    Init();
    if (assignChanged(m_lastExport, Value))
        Update();
}

// --- TSamplingSchemeList -------------------------------------------------------------------------

std::int32_t TSamplingSchemeList::LevelRejectedInInspections(const TBaseObject *Level)
{
    std::int32_t count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += GetItems(i)->LevelRejectedInInspections(Level);
    return count;
}

std::int32_t TSamplingSchemeList::LevelAcceptedInInspections(const TBaseObject *Level)
{
    std::int32_t count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += GetItems(i)->LevelAcceptedInInspections(Level);
    return count;
}

TDateTime TSamplingSchemeList::LastInspectionPrintResultDateTime()
{
    TDateTime latest = 0;
    for (int i = 0; i < GetCount(); ++i)
        latest = std::max(latest, GetItems(i)->GetLastInspectionPrintResultDateTime());
    return latest;
}

TDateTime TSamplingSchemeList::LastInspectionExportDateTime()
{
    TDateTime latest = 0;
    for (int i = 0; i < GetCount(); ++i)
        latest = std::max(latest, GetItems(i)->GetLastInspectionExportDateTime());
    return latest;
}

} // namespace kv
