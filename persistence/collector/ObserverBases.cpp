#include "persistence/collector/ObserverBases.h"

#include "persistence/collector/Collector.h"

namespace kv {

TObserverBase::TObserverBase(QObject *parent) : QObject(parent) {}

TObserverBase::~TObserverBase()
{
    // After the collector has gone (at the end of the program) there is nothing to unregister from.
    if (ICollector *collector = TCollectorFactory::Existing())
        collector->UnregisterObserver(this);
}

void TObserverBase::SetAssociate(QObject *Control)
{
    if (m_associate)
        disconnect(m_watch);
    ICollector *collector = TCollectorFactory::GetCollector();
    collector->UnregisterObserver(this);
    m_associate = Control;
    if (m_associate)
        m_watch = connect(m_associate, &QObject::destroyed, this, &TObserverBase::controlDestroyed);
    collector->RegisterObserver(this);
}

void TObserverBase::SetPDObjectType(const QString &Name)
{
    ICollector *collector = TCollectorFactory::GetCollector();
    collector->UnregisterObserver(this);
    m_pdObjectType = Name;
    collector->RegisterObserver(this);
}

void TObserverBase::controlDestroyed()
{
    // The control's address only serves as the key here; it is never used as an object again.
    SetAssociate(nullptr);
}

} // namespace kv
