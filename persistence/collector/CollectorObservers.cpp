// The collector's observer operations: notification and the requests handed to the observer of a control.
#include "persistence/collector/Collector.h"

#include "domain/core/BaseObjects.h"
#include "persistence/collector/ObserverBases.h"
#include "persistence/mapping/ProxyObject.h"

namespace kv {

void TCollector::RegisterObserver(TObserverBase *Observer) { m_observers.Register(Observer); }

void TCollector::UnregisterObserver(TObserverBase *Observer) { m_observers.Unregister(Observer); }

void TCollector::EnableNotify() { m_notifyEnabled = true; }

void TCollector::DisableNotify() { m_notifyEnabled = false; }

void TCollector::NotifyObservers(TBaseObject *Obj, TUpdateType Kind)
{
    if (!m_notifyEnabled || !Obj)
        return;
    const QString className = Obj->ClassName();
    const std::vector<TObserverBase *> *observers = m_observers.ObserversOf(className);
    if (!observers)
        return;
    // An Update may unregister observers (itself or others): walk a copy, skipping those gone meanwhile.
    const std::vector<TObserverBase *> walk = *observers;
    for (TObserverBase *observer : walk)
        if (m_observers.IsRegistered(observer, className))
            observer->Update(Obj, Kind);
}

bool TCollector::ObserverExists(QObject *Control) { return m_observers.ObserverOf(Control) != nullptr; }

bool TCollector::ObserverAfterPaste(QObject *Control, TObject *Obj)
{
    TObserverBase *observer = m_observers.ObserverOf(Control);
    return observer && observer->AfterPaste(Obj);
}

bool TCollector::ObserverCanPaste(QObject *Control, TObject *Data, bool Flag, TProxyObject *Mapper)
{
    const TClassInfo *domainClass = Mapper ? Mapper->GetObjectClass() : nullptr;
    TObserverBase *observer = domainClass ? m_observers.ObserverOf(Control, domainClass->ClassName)
                                          : m_observers.ObserverOf(Control);
    return !observer || observer->CanPaste(Data, Mapper, Flag);
}

bool TCollector::ObserverCopy(QObject *Control, TObject *Obj)
{
    TObserverBase *observer = m_observers.ObserverOf(Control);
    return observer && observer->Copy(Obj);
}

bool TCollector::ObserverCut(QObject *Control, TObject *Obj)
{
    TObserverBase *observer = m_observers.ObserverOf(Control);
    return observer && observer->Cut(Obj);
}

bool TCollector::ObserverDelete(QObject *Control, TObject *Obj)
{
    TObserverBase *observer = m_observers.ObserverOf(Control);
    return observer && observer->Delete(Obj);
}

bool TCollector::ObserverUndo(QObject *Control, TObject *Data, bool Flag)
{
    TObserverBase *observer = m_observers.ObserverOf(Control);
    return observer && observer->Undo(Data, Flag);
}

const TClassInfo *TCollector::ObserverGetClass(QObject *Control, const TClassInfo *DomainClass)
{
    TObserverBase *observer = DomainClass ? m_observers.ObserverOf(Control, DomainClass->ClassName)
                                          : m_observers.ObserverOf(Control);
    return observer ? observer->GetClass() : nullptr;
}

TBaseObject *TCollector::ObserverGetOwner(QObject *Control)
{
    TObserverBase *observer = m_observers.ObserverOf(Control);
    TObject *owner = observer ? observer->GetOwner() : nullptr;
    if (!owner)
        return nullptr;
    auto *domainOwner = dynamic_cast<TBaseObject *>(owner);
    if (!domainOwner)
        throw Exception(QStringLiteral("Invalid class typecast: the owner of the observer is no domain object"));
    return domainOwner;
}

void TCollector::ObserverGetSelected(QObject *Control, std::vector<TObject *> *List)
{
    TObserverBase *observer = m_observers.ObserverOf(Control);
    if (observer && List)
        observer->GetSelected(*List);
}

void TCollector::ObserverSetSelected(QObject *Control, std::vector<TObject *> *List)
{
    TObserverBase *observer = m_observers.ObserverOf(Control);
    if (observer && List)
        observer->SetSelected(*List);
}

} // namespace kv
