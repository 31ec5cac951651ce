#include "domain/levels/LevelAttachments.h"

#include "domain/core/AssignChanged.h"

namespace kv {

KV_IMPLEMENT_CLASS(TLevelImage, TBaseObject, KV_FACTORY(TLevelImage),
                   kv::Published("ImageLink", &TLevelImage::GetImageLink, &TLevelImage::SetImageLink))
KV_IMPLEMENT_CLASS(TLevelImageList, TBaseList, KV_FACTORY(TLevelImageList))
KV_IMPLEMENT_CLASS(TInstructionInfoList, TBaseList, KV_FACTORY(TInstructionInfoList))


QString TLevelImage::GetImageLink() const
{
    EnsureInit();
    return m_imageLink;
}

void TLevelImage::SetImageLink(const QString &Value)
{
    Init();
    if (assignChanged(m_imageLink, Value))
        Update();
}

TBaseObject *TLevelImage::GetSampleLevel() const
{
    EnsureInit();
    return m_sampleLevel;
}

void TLevelImage::SetSampleLevel(TBaseObject *Value)
{
    Init();
    SetAssociation(m_sampleLevel, Value);
}

void TLevelImage::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner == m_sampleLevel && Operation == TOperation::opRemove)
        m_sampleLevel = nullptr;
    TBaseObject::Notification(Partner, Operation);
}

void TLevelImage::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    if (Partner == m_sampleLevel)
        m_sampleLevel = nullptr;
}

void TLevelImage::ClearAssociations()
{
    TBaseObject::ClearAssociations();
    FreeObject(m_sampleLevel);
}

} // namespace kv
