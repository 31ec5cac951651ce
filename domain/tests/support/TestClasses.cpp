#include "domain/tests/support/TestClasses.h"

namespace kv::test {

KV_IMPLEMENT_CLASS(TTestItem, TBaseObject, KV_FACTORY(TTestItem),
                   kv::Published("UserID", &TTestItem::GetUserID, &TTestItem::SetUserID),
                   kv::Published("Text", &TTestItem::GetText, &TTestItem::SetText),
                   kv::Published("Comment", &TTestItem::GetComment, &TTestItem::SetComment))
KV_IMPLEMENT_CLASS(TTestItemList, TBaseList, KV_FACTORY(TTestItemList))
KV_IMPLEMENT_CLASS(TTestGroup, TContainerList, KV_FACTORY(TTestGroup))
KV_IMPLEMENT_CLASS(TTestRecord, TSingleObject, KV_FACTORY(TTestRecord),
                   kv::Published("Text", &TTestRecord::GetText, &TTestRecord::SetText))
KV_IMPLEMENT_CLASS(TTestHolder, TBaseObject, KV_FACTORY(TTestHolder),
                   kv::Published("UserID", &TTestHolder::GetUserID, &TTestHolder::SetUserID))

TTestHolder::~TTestHolder()
{
    // Runs while the holder is still a TTestHolder only when freed with Free; FreeObject frees only
    // what a field owns (a private placeholder), never a shared empty instance or a registered record.
    FreeObject(m_record);
    FreeObject(m_item);
}

TTestRecord *TTestHolder::GetRecord()
{
    CreateAggregation(TTestRecord::StaticClassInfo(), m_record, true);
    return static_cast<TTestRecord *>(m_record);
}

TTestItem *TTestHolder::GetItem()
{
    CreateAssociation(TTestItem::StaticClassInfo(), m_item, nullptr);
    return static_cast<TTestItem *>(m_item);
}

void TTestHolder::SetItem(TTestItem *Value)
{
    TBaseObject *v = Value;
    SetAssociation(m_item, v);
}

void TTestHolder::LoadItem(TRefValue Value)
{
    SetAssociation(m_item, std::move(Value));
}

void TTestHolder::Notification(TBaseObject *Partner, TOperation Operation)
{
    TBaseObject::Notification(Partner, Operation);
    if (Partner && Partner == m_record)
        ChangeAggregation(m_record, Partner, Operation, this);
    else if (Partner && Partner == m_item)
        ChangeAssociation(m_item, Partner, Operation, nullptr);
}

void TTestHolder::DropReference(TBaseObject *Partner)
{
    TBaseObject::DropReference(Partner);
    if (m_record == Partner)
        m_record = nullptr;
    if (m_item == Partner)
        m_item = nullptr;
}

} // namespace kv::test
