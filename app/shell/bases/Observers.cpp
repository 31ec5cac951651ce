/*
 * Answers the collector's calls by passing each one to the handler the window has set for it. The
 * text commands and AfterPaste first cast the object they are given and answer false when the
 * handler or the expected type is missing; the selection calls and Update simply do nothing
 * without a handler. Copy, Cut and Delete give the handler a reference to the caller's own text,
 * so what it writes is there when the call returns.
 */
#include "app/shell/bases/Observers.h"

#include "domain/core/BaseObjects.h"

namespace kv::shell {

TObserver::TObserver(QObject *Owner) : TObserverBase(Owner) {}

TObserverList *TObserver::GetParentList() const { return m_parent.data(); }

void TObserver::SetParentList(TObserverList *List) { m_parent = List; }

TObject *TObserver::GetOwner() { return OnGetOwner ? OnGetOwner() : nullptr; }

bool TObserver::CanPaste(TObject *Data, TProxyObject *Mapper, bool)
{
    if (!OnCanPaste)
        return true;
    // A paste object is unpacked into its owner and line; anything else, null included, is itself
    // taken for the owner and goes with an empty line.
    if (auto *paste = dynamic_cast<TObserverPasteData *>(Data))
        return OnCanPaste(paste->Owner, Mapper, paste->Line);
    return OnCanPaste(Data, Mapper, QString());
}

const TClassInfo *TObserver::GetClass() { return OnGetClass ? OnGetClass() : nullptr; }

void TObserver::GetSelected(std::vector<TObject *> &List)
{
    if (OnGetSelected)
        OnGetSelected(this, List);
}

void TObserver::SetSelected(std::vector<TObject *> &List)
{
    if (OnSetSelected)
        OnSetSelected(this, List);
}

namespace {

template <typename Event>
bool CallWithText(const Event &Handler, TObject *Obj)
{
    auto *text = dynamic_cast<TObserverText *>(Obj);
    if (!Handler || !text)
        return false;
    Handler(text->Text);
    return true;
}

} // namespace

bool TObserver::Copy(TObject *Obj) { return CallWithText(OnCopy, Obj); }

bool TObserver::Cut(TObject *Obj) { return CallWithText(OnCut, Obj); }

bool TObserver::Delete(TObject *Obj) { return CallWithText(OnDelete, Obj); }

bool TObserver::AfterPaste(TObject *Obj)
{
    auto *instances = dynamic_cast<TObserverInstances *>(Obj);
    if (!AfterPasteEvent || !instances)
        return false;
    AfterPasteEvent(instances->Instances);
    return true;
}

bool TObserver::Undo(TObject *Data, bool)
{
    auto *text = dynamic_cast<TObserverText *>(Data);
    if (!OnUndo || !text)
        return false;
    OnUndo(text->Text, text->CommandType);
    return true;
}

void TObserver::Update(TBaseObject *Obj, TUpdateType Kind)
{
    if (OnUpdate)
        OnUpdate(this, Obj, GetAssociate(), Kind);
}

} // namespace kv::shell
