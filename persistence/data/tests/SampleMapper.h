#pragma once
// A small table mapper for the back-end tests: rooms owned by a building, with a name, an area,
// a flag and a note. List loads hand each row's values to a callback instead of making objects.

#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"

#include <functional>

namespace kv::test {

class TSampleMapper : public TProxyObject {
public:
    explicit TSampleMapper(TProxyList *list, bool withNote = true, bool userData = false)
        : TProxyObject(list), m_withNote(withNote), m_userData(userData)
    {
        Setup();
    }

    void SetProperties() override
    {
        TProxyObject::SetProperties();
        SetTableName(QStringLiteral("Rooms"));
        Attributes().AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
        Attributes().AddAttribute(QStringLiteral("Name"), TFieldType::ftString, 50, false, true);
        Attributes().AddAttribute(QStringLiteral("BuildingIDX"), TFieldType::ftInteger, 0, false, true, true);
        Attributes().AddAttribute(QStringLiteral("Size"), TFieldType::ftFloat, 0, false, true);
        Attributes().AddAttribute(QStringLiteral("Active"), TFieldType::ftBoolean);
        if (m_withNote)
            Attributes().AddAttribute(QStringLiteral("Note"), TFieldType::ftMemo, 1);
        TIndexItem *index = Attributes().IndexList().Add();
        index->Name = QStringLiteral("idxBuildingName");
        index->Attributes().Add(Attributes().AttByName(QStringLiteral("BuildingIDX")));
        index->Attributes().Add(Attributes().AttByName(QStringLiteral("Name")));
        SetIndexName(index->Name);
        if (m_userData)
            IncludeOption(TProxyOption::poUserData);
    }

    TBaseObject *AddElement() override
    {
        if (OnRow)
            OnRow(*this);
        return nullptr;
    }

    // Sets the values of one row (the key too) and marks them changed.
    void Set(const QString &name, const QVariant &value)
    {
        TCustomAttribute *a = Attributes().AttByName(name);
        a->SetValue(value);
        a->SetValueChange(true);
    }
    QVariant Get(const QString &name) { return Attributes().AttByName(name)->GetValue(); }

    std::function<void(TSampleMapper &)> OnRow;

private:
    bool m_withNote;
    bool m_userData;
};

} // namespace kv::test
