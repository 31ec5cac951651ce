#pragma once
// Observers: non-visual objects on a window that name the domain class they watch and the control
// they serve. The collector calls Update when an object of that class is stored, inserted or
// deleted, here or by another user, and hands the clipboard and selection requests of a control
// to its observer. The concrete observers belong to the programs.

#include "domain/vocabulary/StateEnums.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace kv {

class TBaseObject;
class TObject;
class TProxyObject;
struct TClassInfo;

class TObserverBase : public QObject {
    Q_OBJECT
public:
    explicit TObserverBase(QObject *parent = nullptr);
    // Unregisters from the collector before the object goes.
    ~TObserverBase() override;

    // Name of the watched domain class ("TLevel"); empty: no updates.
    const QString &GetPDObjectType() const { return m_pdObjectType; }
    // The control served; nullptr: the observer cannot be found by control. It is watched through
    // its destroyed signal and forgotten when it goes.
    QObject *GetAssociate() const { return m_associate; }
    // Each setter unregisters, stores the value and registers again.
    void SetAssociate(QObject *Control);
    void SetPDObjectType(const QString &Name);

    // The domain object that owns what the control shows.
    virtual TObject *GetOwner() = 0;
    // May the clipboard data be pasted here.
    virtual bool CanPaste(TObject *Data, TProxyObject *Mapper, bool Flag) = 0;
    // The domain class the control shows.
    virtual const TClassInfo *GetClass() = 0;
    // Fills List with the selected objects.
    virtual void GetSelected(std::vector<TObject *> &List) = 0;
    // Selects the objects of List.
    virtual void SetSelected(std::vector<TObject *> &List) = 0;
    virtual bool Copy(TObject *Obj) = 0;
    virtual bool Cut(TObject *Obj) = 0;
    virtual bool Delete(TObject *Obj) = 0;
    // Obj has been pasted.
    virtual bool AfterPaste(TObject *Obj) = 0;
    virtual bool Undo(TObject *Data, bool Flag) = 0;
    // Obj was stored (utUpdate), inserted (utInsert) or deleted (utDelete).
    virtual void Update(TBaseObject *Obj, TUpdateType Kind) = 0;

private:
    void controlDestroyed();

    QString m_pdObjectType;
    QObject *m_associate = nullptr;
    QMetaObject::Connection m_watch;
};

// Base of the programs' observer lists.
class TObserverListBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

} // namespace kv
