#pragma once
// Table mappers of the domain's test classes, shared by the mapping tests and the SQLite tests.

#include "persistence/mapping/ProxyVariants.h"

#include "domain/tests/support/TestClasses.h"

namespace kv::test {

// Items owned by items, with a user ID per owner.
class TItemMapper : public TProxyNotifyer {
public:
    using TProxyNotifyer::TProxyNotifyer;
    void SetProperties() override
    {
        using FT = TFieldType;
        SetObjectClass(&TTestItem::StaticClassInfo());
        SetListClass(&TTestItemList::StaticClassInfo());
        SetOwnerClass(&TTestItem::StaticClassInfo());
        SetTableName("Items");
        Attributes().AddAttribute("IDX", FT::ftAutoInc, 0, true);
        Attributes().AddAttribute("UserID", FT::ftString, 12, false, true);
        Attributes().AddAttribute("Text", FT::ftString, 50);
        Attributes().AddItem("OwnerIDX", "Owner", FT::ftInteger)->SetForeinKey(true);
    }
};

// An item with one field more, declared once with its column.
class TTestNotedItem : public TTestItem {
    KV_CLASS(TTestNotedItem)
public:
    using TTestItem::TTestItem;
    QString GetRemark() const
    {
        EnsureInit();
        return m_remark;
    }
    void SetRemark(const QString &Value) { SetStringField(m_remark, Value); }

protected:
    ~TTestNotedItem() override = default;

private:
    QString m_remark;
};

// Noted items' table: the remark column is the class's, not declared here.
class TNotedItemMapper : public TProxyNotifyer {
public:
    using TProxyNotifyer::TProxyNotifyer;
    void SetProperties() override
    {
        SetObjectClass(&TTestNotedItem::StaticClassInfo());
        SetTableName("NotedItems");
        Attributes().AddAttribute("IDX", TFieldType::ftAutoInc, 0, true);
        Attributes().AddAttribute("UserID", TFieldType::ftString, 12, false, true);
        Attributes().AddAttribute("Text", TFieldType::ftString, 50);
    }
};

// An optional record: a row whose Text is empty is not kept.
class TRecordMapper : public TNotAutoOID {
public:
    using TNotAutoOID::TNotAutoOID;
    void SetProperties() override
    {
        SetObjectClass(&TTestRecord::StaticClassInfo());
        SetTableName("Records");
        Attributes().AddAttribute("IDX", TFieldType::ftInteger, 0, true);
        Attributes().AddAttribute("Text", TFieldType::ftMemo, 120);
        Attributes().AttByName("Text")->SetNullValue(QString());
    }
};

} // namespace kv::test
