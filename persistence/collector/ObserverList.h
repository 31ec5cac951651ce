#pragma once
// The collector's registry of observers: by watched class name (trimmed, upper case; each list in
// registration order without duplicates) and by control (the first observer of a control keeps it).
// Owns no observer.

#include <QHash>
#include <QString>

#include <vector>

class QObject;

namespace kv {

class TObserverBase;

class TObserverList {
public:
    void Register(TObserverBase *Observer);
    void Unregister(TObserverBase *Observer);

    // The observers of a class name; nullptr when none.
    const std::vector<TObserverBase *> *ObserversOf(const QString &ClassName) const;
    // The observer of a control; nullptr when none.
    TObserverBase *ObserverOf(const QObject *Control) const;
    // The observer of a control among those of a class name; nullptr when none.
    TObserverBase *ObserverOf(const QObject *Control, const QString &ClassName) const;
    // True while Observer is in the list of ClassName.
    bool IsRegistered(const TObserverBase *Observer, const QString &ClassName) const;

private:
    // Matching ignores case and surrounding blanks; two different names never share an entry.
    static QString keyOf(const QString &ClassName) { return ClassName.trimmed().toUpper(); }

    QHash<QString, std::vector<TObserverBase *>> m_byClass;
    QHash<const QObject *, TObserverBase *> m_byControl;
};

} // namespace kv
