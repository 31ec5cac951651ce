#pragma once
// The confirm/undo command stack of the main program: each command keeps what the caller needs to
// undo one insert, delete or edit (a snapshot text) and the object and window control it concerned.
// A command can wait for confirmation before it joins the stack.
//
// OWNERSHIP: the list owns its commands. A command refers to its object (not owned); an edit
// command owns the vector of the edited objects, never the objects themselves.

#include "domain/vocabulary/StateEnums.h"
#include "platform/typinfo/TypInfo.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

namespace kv {

class TCommandList;

class TCommand : public TObject {
    KV_CLASS(TCommand)
public:
    // A command of AOwner (the list, not owned) with these values.
    TCommand(TCommandList *AOwner, TCommandType ACommandType, const QString &AText, TObject *AActiveObject,
             QObject *AActiveControl);

    // The values the caller stored (Text: the undo snapshot or a description).
    TCommandType GetCommandType() const { return m_commandType; }
    void SetCommandType(TCommandType Value) { m_commandType = Value; }
    QString GetText() const { return m_text; }
    void SetText(const QString &Value) { m_text = Value; }
    TObject *GetActiveObject() const { return m_activeObject; }
    void SetActiveObject(TObject *Value) { m_activeObject = Value; }
    // The control that had the focus; nullptr once that control has been destroyed.
    QObject *GetActiveControl() const { return m_activeControl.data(); }
    void SetActiveControl(QObject *Value) { m_activeControl = Value; }
    // The list the command was made by.
    TCommandList *GetOwner() const { return m_owner; }
    // The objects an edit command restores, in order (not owned); empty for other commands.
    const std::vector<TObject *> &GetEditedObjects() const { return m_editedObjects; }
    void SetEditedObjects(std::vector<TObject *> Objects) { m_editedObjects = std::move(Objects); }
    // True when the command's object is Obj or Obj is one of its edited objects.
    bool Concerns(const TObject *Obj) const;
    // A delete command's owner to re-insert under was deleted since: its undo cannot be done.
    bool GetObjectLost() const { return m_objectLost; }
    // "Insert", "Delete" or "Edit" (translated); empty for ctSystem.
    QString GetTypeText() const;

private:
    TCommandList *m_owner;
    TCommandType m_commandType;
    QString m_text;
    TObject *m_activeObject;
    QPointer<QObject> m_activeControl; // clears itself when the control is destroyed
    std::vector<TObject *> m_editedObjects;
    bool m_objectLost = false;
    friend class TCommandList;
};

class TCommandList : public TObject {
public:
    TCommandList() = default;
    // Frees the waiting command and every command on the stack.
    ~TCommandList() override;
    TCommandList(const TCommandList &) = delete;
    TCommandList &operator=(const TCommandList &) = delete;

    // A new command with these values. With AConfirm it becomes the waiting command (a previous
    // one is freed); without, any waiting command is freed and the new one is pushed.
    void Put(TCommandType ACommandType, const QString &AText, TObject *AActiveObject, QObject *AActiveControl,
             bool AConfirm);
    // An edit command restoring Objects from Text, put as Put does.
    void PutEdit(const QString &AText, std::vector<TObject *> Objects, QObject *AActiveControl, bool AConfirm);
    // Pushes the waiting command, if any.
    void Confirm();
    // The command waiting for confirmation (owned by the list); nullptr when none.
    TCommand *GetConfirmCommand() const { return m_confirmCommand.get(); }
    // Frees the waiting command and makes C (taken over) the waiting one.
    void SetConfirmCommand(std::unique_ptr<TCommand> C);
    // Takes the newest command off the stack and hands it to the caller; nullptr when empty.
    std::unique_ptr<TCommand> Pop();
    // The newest command, left on the stack; nullptr when empty.
    TCommand *Peek() const { return m_commands.empty() ? nullptr : m_commands.back().get(); }
    // True when the stack holds no command.
    bool Empty() const { return m_commands.empty(); }
    // Number of commands on the stack.
    int Count() const { return int(m_commands.size()); }
    // TypeText of the newest command; empty when none.
    QString GetCommandText() const;
    // Takes every command concerning Obj (its object, or one of an edit's objects) off the stack,
    // newest first, and hands them to the caller; a waiting command concerning Obj is freed. A
    // delete command that re-inserts under Obj stays, forgetting Obj (GetObjectLost), so that its
    // undo reports the lost owner.
    std::vector<std::unique_ptr<TCommand>> Remove(const TObject *Obj);
    // Frees every command on the stack.
    void Clear();

private:
    void push(std::unique_ptr<TCommand> Command, bool AConfirm);

    std::unique_ptr<TCommand> m_confirmCommand;
    std::vector<std::unique_ptr<TCommand>> m_commands; // oldest first
};

} // namespace kv
