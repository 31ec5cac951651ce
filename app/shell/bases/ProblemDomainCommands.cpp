// The domain door's undo and delete: the commands every window leaves on the facade's command list
// and their reversal.
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/FormCancel.h"
#include "app/shell/bases/Observers.h"

#include "domain/core/BaseObjects.h"
#include "domain/core/CollectionModifyers.h"
#include "persistence/collector/ICollector.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace kv {

namespace {

// The text controls that keep an undo of their own.
bool ControlCanUndo(const QObject *Control)
{
    // qobject_cast gives null for a null Control as well as for another class, so the focus widget
    // can be passed here without a check.
    if (const auto *edit = qobject_cast<const QLineEdit *>(Control))
        return edit->isUndoAvailable();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(Control))
        return memo->document()->isUndoAvailable();
    if (const auto *text = qobject_cast<const QTextEdit *>(Control))
        return text->document()->isUndoAvailable();
    // Reached when nothing has the focus, and for controls of other kinds.
    return false;
}

// Knows the same three classes as ControlCanUndo and must be kept in step with it; on any other
// control it does nothing.
void ControlUndo(QObject *Control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(Control))
        edit->undo();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(Control))
        memo->undo();
    else if (auto *text = qobject_cast<QTextEdit *>(Control))
        text->undo();
}

// Clears the control's selected text, one character after the cursor when none is selected.
void ControlClear(QObject *Control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(Control)) {
        // The step to the right selects the next character, which del() then removes; at the end
        // of the text nothing gets selected and nothing is removed.
        if (!edit->hasSelectedText())
            edit->cursorForward(true, 1);
        edit->del();
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(Control)) {
        // textCursor() returns a copy, but the copy works on the memo's own document, so the text
        // is really taken out without a setTextCursor.
        memo->textCursor().removeSelectedText();
    } else if (auto *text = qobject_cast<QTextEdit *>(Control)) {
        text->textCursor().removeSelectedText();
    }
}

} // namespace

// May return null, when List gives no object; then no command is left either, as its undo would
// have nothing to delete.
TBaseObject *TProblemDomain::AddNewObject(TBaseList &List)
{
    TBaseObject *obj = List.Add();
    if (obj)
        PushInsertCommand(obj);
    return obj;
}

// Obj goes in as the active object, which Undo reads back to delete it. No text is needed, since
// undoing an insertion restores nothing.
void TProblemDomain::PushInsertCommand(TBaseObject *Obj)
{
    GetCommandList().Put(TCommandType::ctInsert, QString(), Obj, nullptr, false);
}

// Marks the place of a text change in the command order. It carries neither text nor object: the
// control keeps the old text, and Undo answers this command with ControlUndo.
void TProblemDomain::PushSystemCommand() { GetCommandList().Put(TCommandType::ctSystem, QString(), nullptr, nullptr, false); }

// An empty command list is not the end: the focused text control may still have a change of its
// own to take back.
bool TProblemDomain::CanUndo() { return !GetCommandList().Empty() || ControlCanUndo(QApplication::focusWidget()); }

QString TProblemDomain::UndoCaption()
{
    const QString kind = GetCommandList().GetCommandText();
    return kind.isEmpty() ? ResourceString("Undo") : ResourceString("Undo") + QLatin1Char(' ') + kind;
}

// Has to run before the objects are changed, because the text exported here is what restoreEdit
// writes back. The order of Objects is kept with it, and restoreEdit matches blocks to objects by
// that order.
void TProblemDomain::PushEditCommand(const std::vector<TObject *> &Objects, bool Confirm)
{
    const QString text = exportBlocks(Objects, false, {}).join(QStringLiteral("\r\n"));
    GetCommandList().PutEdit(text, Objects, QApplication::focusWidget(), Confirm);
}

// Returns how many deletions were begun, not how many ran to their end. With three objects and a
// cancel during the second, the loop stops before the third and the answer is 2. DeleteSelected
// uses the number to cut its undo text.
int TProblemDomain::deleteObjects(const std::vector<TBaseObject *> &Objects)
{
    int begun = 0;
    for (TBaseObject *obj : Objects) {
        if (TFormCancel *window = CurrentCancelWindow(); window && window->Cancelled())
            break;
        ++begun;
        TDeleteModifyer walk;
        // No command may keep an object the walk frees, the edit commands' lists included.
        walk.SetOnModify([this](TObject *Instance, bool &Continue) {
            // Runs for each object the walk reports. ImportProgress may clear Continue, and then
            // the commands keep their hold on Instance.
            ImportProgress(Instance, Continue);
            if (Continue)
                GetCommandList().Remove(Instance);
        });
        obj->Delete(walk);
    }
    return begun;
}

// Reads the text and the object list side by side: one position in lines runs through the whole
// text, and each Modify takes up where the one before it left off.
void TProblemDomain::restoreEdit(const TCommand &Command)
{
    TImportModifyer lines;
    lines.SetOnModify(progress());
    lines.SetText(Command.GetText());
    lines.SetCurrent(0);
    for (TObject *o : Command.GetEditedObjects()) {
        // When the text runs out first, the remaining objects stay as they are.
        if (lines.GetCurrent() >= lines.Count())
            break;
        auto *obj = dynamic_cast<TCustomPersistent *>(o);
        if (!obj)
            continue;
        // The opening line of a block speaks of a new object, but here the object exists and is
        // changed in place, so that line is dropped before Modify reads on.
        if (lines.GetSelected().contains(QStringLiteral("NewObject")))
            lines.Delete(lines.GetCurrent());
        obj->Modify(lines);
    }
}

void TProblemDomain::Undo(QObject *Control)
{
    // A Control that is no widget leaves the target control null, while m_targetObject holds it in
    // either case.
    SetTargetControl(qobject_cast<QWidget *>(Control));
    m_targetObject = Control;
    // An edit is put back only outside a transaction, and the one open here cannot end while
    // this waits: the command stays for a later Undo.
    if (const TCommand *newest = GetCommandList().Peek();
        newest && newest->GetCommandType() == TCommandType::ctEdit && GetCollector()->GetInTransaction()) {
        MessageDlg(ResourceString("The change cannot be undone while data are being stored.\r\nPlease try again."),
                   TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return;
    }
    try {
        // Pop hands over ownership, so the command is off the list from here on, even if the
        // reversal throws.
        std::unique_ptr<TCommand> command = GetCommandList().Pop();
        if (!command)
            return;
        // Commands recorded without a control are passed over, and the focus moves only to a
        // control that can take it now.
        if (auto *control = qobject_cast<QWidget *>(command->GetActiveControl()))
            if (control->isEnabled() && control->isVisible() && control->focusPolicy() != Qt::NoFocus)
                control->setFocus();
        // The observers are offered the command first; if one of them undoes it, the general
        // handling below is skipped.
        shell::TObserverText offered(command->GetText(), command->GetCommandType());
        if (GetCollector()->ObserverUndo(Control, &offered, false))
            return;
        switch (command->GetCommandType()) {
        case TCommandType::ctSystem:
            // Works on the Control given by the caller, since a system command holds none.
            ControlUndo(Control);
            break;
        case TCommandType::ctInsert:
            // The same walk as any deletion, so older commands let go of the object too. No delete
            // command is pushed, as only DeleteSelected does that.
            if (auto *obj = dynamic_cast<TBaseObject *>(command->GetActiveObject()))
                deleteObjects({obj});
            break;
        case TCommandType::ctDelete:
            // Without the owner there is nothing to read the objects back into.
            if (command->GetObjectLost())
                throw EPDError(ResourceString("The owner of the deleted objects is gone."));
            // The owner is null where none was recorded, as after a deletion done by an observer.
            ImportText(command->GetActiveControl(), command->GetText(), {},
                       dynamic_cast<TBaseObject *>(command->GetActiveObject()));
            break;
        case TCommandType::ctEdit:
            restoreEdit(*command);
            break;
        }
    } catch (const std::exception &) {
        // Callers see one kind of error with one general text; the message of the inner exception
        // is not passed on.
        throw EPDError(ResourceString("Error undoing!") + QStringLiteral("\n\r") +
                       ResourceString("The error can occur when an owner of an object is deleted.") +
                       QStringLiteral("\n\r") +
                       ResourceString("For example if a drawing is deleted and the room is deleted afterwards."));
    }
}

bool TProblemDomain::DeleteSelected(bool NoQuestion, QObject *Control)
{
    if (!Control)
        return false;
    // Declared outside the try so that a failure after the deletion, such as while the command is
    // stored, still answers true.
    bool deleted = false;
    try {
        std::vector<TObject *> selected;
        GetCollector()->ObserverGetSelected(Control, &selected);
        // With no object selected the deletion goes to the text in the control, and the system
        // command lets Undo reach it. The answer is false because no object went.
        if (selected.empty()) {
            ControlClear(Control);
            PushSystemCommand();
            return false;
        }
        if (!NoQuestion) {
            TPrompt prompt;
            prompt.Caption = ResourceString("Deleting object?");
            prompt.Text = ResourceString("Are you sure that you want to delete this object\r\nand its connected elements?");
            prompt.Type = TMsgDlgType::mtConfirmation;
            prompt.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
            prompt.DefaultButton = TMsgDlgBtn::mbNo;
            // Anything but Yes leaves the data alone, closing the prompt included.
            if (PromptPort().Show(prompt) != TModalResult::mrYes)
                return false;
        }
        // Shown only after the question. deleteObjects polls this window between objects, and the
        // guard closes it on every way out.
        ShowCancelWindow(TFormCancel::cmDeleting);
        const auto close = OnScopeExit([] { CloseCancelWindow(); });
        shell::TObserverText undo;
        // An observer that deletes by itself supplies the undo text; the steps below are then left
        // out.
        if (GetCollector()->ObserverDelete(Control, &undo)) {
            GetCommandList().Put(TCommandType::ctDelete, undo.Text, nullptr, Control, false);
            return true;
        }
        GetCollector()->EndAutoUpdate();
        // Paired with the EndAutoUpdate above, also when the deletion throws. It runs before
        // close, since guards unwind in reverse order.
        const auto resume = OnScopeExit([this] { GetCollector()->BeginAutoUpdate(); });
        std::vector<TBaseObject *> tops;
        for (TObject *o : selected)
            if (auto *obj = dynamic_cast<TBaseObject *>(o))
                tops.push_back(obj);
        // A subtree goes once, from its top.
        const auto ownerSelected = [&](TBaseObject *Obj) {
            // If A owns B, B owns C, and A and C are selected, the chain from C reaches A and C is
            // left out; A's walk takes it along.
            for (TBaseObject *owner = Obj->GetOwner(); owner; owner = owner->GetOwner())
                if (std::find(tops.begin(), tops.end(), owner) != tops.end())
                    return true;
            return false;
        };
        std::vector<TBaseObject *> doomed;
        std::vector<TObject *> exported;
        for (TBaseObject *obj : tops)
            if (!ownerSelected(obj)) {
                doomed.push_back(obj);
                exported.push_back(obj);
            }
        std::vector<int> starts;
        // The export must come before the deletion, while the objects still exist. starts receives
        // the index in blocks at which each object begins.
        QStringList blocks = exportBlocks(exported, true, {}, &starts);
        // Also read beforehand, because the object it is asked from is about to go.
        TBaseObject *owner = doomed.empty() ? nullptr : doomed.back()->GetOwner();
        const int begun = deleteObjects(doomed);
        deleted = begun > 0;
        // Objects never begun must not be in the undo text, or Undo would add them a second time.
        // With starts 0, 3, 7 and begun 2, blocks 0 to 6 stay. With begun 0 nothing stays and no
        // command is put.
        if (begun < int(starts.size()))
            blocks = blocks.mid(0, starts[size_t(begun)]);
        if (!blocks.isEmpty())
            GetCommandList().Put(TCommandType::ctDelete, blocks.join(QStringLiteral("\r\n")), owner, Control, false);
        return deleted;
    } catch (const std::exception &) {
        MessageDlg(ResourceString("There seems to be some problems\r\nwith deleting current level!"), TMsgDlgType::mtError,
                   {TMsgDlgBtn::mbOK});
        return deleted;
    }
}

} // namespace kv
