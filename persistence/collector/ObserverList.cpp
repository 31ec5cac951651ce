#include "persistence/collector/ObserverList.h"

#include "persistence/collector/ObserverBases.h"

#include <algorithm>

namespace kv {

void TObserverList::Register(TObserverBase *Observer)
{
    if (!Observer)
        return;
    if (!Observer->GetPDObjectType().isEmpty()) {
        std::vector<TObserverBase *> &list = m_byClass[keyOf(Observer->GetPDObjectType())];
        if (std::find(list.begin(), list.end(), Observer) == list.end())
            list.push_back(Observer);
    }
    if (const QObject *control = Observer->GetAssociate())
        if (!m_byControl.contains(control))
            m_byControl.insert(control, Observer);
}

void TObserverList::Unregister(TObserverBase *Observer)
{
    if (!Observer)
        return;
    if (!Observer->GetPDObjectType().isEmpty()) {
        const QString key = keyOf(Observer->GetPDObjectType());
        auto it = m_byClass.find(key);
        if (it != m_byClass.end()) {
            std::erase(*it, Observer);
            if (it->empty())
                m_byClass.erase(it);
        }
    }
    if (const QObject *control = Observer->GetAssociate())
        m_byControl.remove(control);
}

const std::vector<TObserverBase *> *TObserverList::ObserversOf(const QString &ClassName) const
{
    auto it = m_byClass.constFind(keyOf(ClassName));
    return it == m_byClass.constEnd() ? nullptr : &*it;
}

TObserverBase *TObserverList::ObserverOf(const QObject *Control) const
{
    return Control ? m_byControl.value(Control, nullptr) : nullptr;
}

TObserverBase *TObserverList::ObserverOf(const QObject *Control, const QString &ClassName) const
{
    if (const auto *list = ObserversOf(ClassName))
        for (TObserverBase *observer : *list)
            if (observer->GetAssociate() == Control)
                return observer;
    return nullptr;
}

bool TObserverList::IsRegistered(const TObserverBase *Observer, const QString &ClassName) const
{
    const auto *list = ObserversOf(ClassName);
    return list && std::find(list->begin(), list->end(), Observer) != list->end();
}

} // namespace kv
