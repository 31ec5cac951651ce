#pragma once
// The observers a window puts beside its list views and trees. Each binds one control to the
// collector: the collector finds it by the control for the Edit commands and by domain class name
// when an object of that class is stored, inserted or deleted. Every behaviour comes from the
// window's handlers; without a handler the observer gives the answer that lets the caller do the
// work itself.
//
// These are the windows' components; the collector's own registry of observers is another class
// (kv::TObserverList), hence the namespace.

#include "persistence/collector/ObserverBases.h"

#include "domain/vocabulary/StateEnums.h"
#include "platform/typinfo/TypInfo.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace kv::shell {

// What the collector hands to Copy, Cut, Delete and Undo: the clipboard or undo text (filled by the
// handler for Copy, Cut and Delete) and, for Undo, the kind of command.
class TObserverText : public TObject {
public:
    TObserverText() = default;
    TObserverText(const QString &AText, TCommandType ACommandType) : Text(AText), CommandType(ACommandType) {}
    QString Text;
    TCommandType CommandType = TCommandType::ctInsert;
};

// What a paste hands to CanPaste: the object the pasted one would go under and its export line.
class TObserverPasteData : public TObject {
public:
    TObserverPasteData(TObject *AOwner, const QString &ALine) : Owner(AOwner), Line(ALine) {}
    TObject *Owner;
    QString Line;
};

// What the collector hands to AfterPaste: the objects a paste created.
class TObserverInstances : public TObject {
public:
    std::vector<TObject *> Instances;
};

class TObserverList;

using TUpdateEvent = std::function<void(QObject *Sender, TObject *UpdateObj, QObject *Associate, TUpdateType UpdateType)>;
using THandleSelected = std::function<void(QObject *Sender, std::vector<TObject *> &List)>;
using TGetOwner = std::function<TObject *()>;
using TCanPaste = std::function<bool(TObject *AOwner, TProxyObject *Proxy, const QString &Str)>;
using TGetClass = std::function<const TClassInfo *()>;
using TCopyEvent = std::function<void(QString &AText)>;
using TCutEvent = std::function<void(QString &AText)>;
using TDeleteEvent = std::function<void(QString &UndoText)>;
using TAfterPasteEvent = std::function<void(std::vector<TObject *> &Instances)>;
using TUndoEvent = std::function<void(const QString &AText, TCommandType CommandType)>;

class TObserver : public TObserverBase {
    Q_OBJECT
public:
    explicit TObserver(QObject *Owner = nullptr);

    QObject *GetAssociateControl() const { return GetAssociate(); }
    // Unregisters, takes the control (watched until it goes) and registers again.
    void SetAssociateControl(QObject *Control) { SetAssociate(Control); }
    const QString &GetPDClassName() const { return GetPDObjectType(); }
    void SetPDClassName(const QString &Name) { SetPDObjectType(Name); }
    // Grouping only; forgotten when the list goes.
    TObserverList *GetParentList() const;
    void SetParentList(TObserverList *List);

    TUpdateEvent OnUpdate;
    THandleSelected OnGetSelected;
    THandleSelected OnSetSelected;
    TGetOwner OnGetOwner;
    TCanPaste OnCanPaste;
    TGetClass OnGetClass;
    TCopyEvent OnCopy;
    TCutEvent OnCut;
    TDeleteEvent OnDelete;
    TAfterPasteEvent AfterPasteEvent;
    TUndoEvent OnUndo;

    TObject *GetOwner() override;
    // Data is a TObserverPasteData (the owner and the export line), or the owner alone.
    bool CanPaste(TObject *Data, TProxyObject *Mapper, bool Flag) override;
    const TClassInfo *GetClass() override;
    void GetSelected(std::vector<TObject *> &List) override;
    void SetSelected(std::vector<TObject *> &List) override;
    // Obj is a TObserverText; the handler's text is written back into it. False without a handler
    // (or without a text object): the caller then copies, cuts or deletes the selected objects.
    bool Copy(TObject *Obj) override;
    bool Cut(TObject *Obj) override;
    bool Delete(TObject *Obj) override;
    // Obj is a TObserverInstances.
    bool AfterPaste(TObject *Obj) override;
    // Data is a TObserverText with the command's text and kind.
    bool Undo(TObject *Data, bool Flag) override;
    void Update(TBaseObject *Obj, TUpdateType Kind) override;

private:
    QPointer<TObserverList> m_parent;
};

// Groups a window's observers; no behaviour of its own.
class TObserverList : public TObserverListBase {
    Q_OBJECT
public:
    using TObserverListBase::TObserverListBase;
};

} // namespace kv::shell
