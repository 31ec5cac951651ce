#include "domain/core/CommandList.h"

#include "platform/rtl/Translate.h"

#include <algorithm>

namespace kv {

KV_IMPLEMENT_CLASS(TCommand, TObject, nullptr,
                   kv::Published("CommandType", &TCommand::GetCommandType, &TCommand::SetCommandType),
                   kv::Published("Text", &TCommand::GetText, &TCommand::SetText),
                   kv::Published("ActiveObject", &TCommand::GetActiveObject, &TCommand::SetActiveObject),
                   kv::PublishedReadOnly("TypeText", &TCommand::GetTypeText))

TCommand::TCommand(TCommandList *AOwner, TCommandType ACommandType, const QString &AText, TObject *AActiveObject,
                   QObject *AActiveControl)
    : m_owner(AOwner), m_commandType(ACommandType), m_text(AText), m_activeObject(AActiveObject),
      m_activeControl(AActiveControl)
{
}

bool TCommand::Concerns(const TObject *Obj) const
{
    return m_activeObject == Obj || std::find(m_editedObjects.begin(), m_editedObjects.end(), Obj) != m_editedObjects.end();
}

QString TCommand::GetTypeText() const
{
    switch (m_commandType) {
    case TCommandType::ctInsert: return ResourceString("Insert");
    case TCommandType::ctDelete: return ResourceString("Delete");
    case TCommandType::ctEdit: return ResourceString("Edit");
    case TCommandType::ctSystem: break;
    }
    return QString();
}

TCommandList::~TCommandList()
{
    Clear();
}

void TCommandList::Put(TCommandType ACommandType, const QString &AText, TObject *AActiveObject,
                       QObject *AActiveControl, bool AConfirm)
{
    push(std::make_unique<TCommand>(this, ACommandType, AText, AActiveObject, AActiveControl), AConfirm);
}

void TCommandList::PutEdit(const QString &AText, std::vector<TObject *> Objects, QObject *AActiveControl, bool AConfirm)
{
    auto command = std::make_unique<TCommand>(this, TCommandType::ctEdit, AText, nullptr, AActiveControl);
    command->SetEditedObjects(std::move(Objects));
    push(std::move(command), AConfirm);
}

void TCommandList::push(std::unique_ptr<TCommand> Command, bool AConfirm)
{
    m_confirmCommand.reset();
    if (AConfirm)
        m_confirmCommand = std::move(Command);
    else
        m_commands.push_back(std::move(Command));
}

void TCommandList::Confirm()
{
    if (m_confirmCommand)
        m_commands.push_back(std::move(m_confirmCommand));
}

void TCommandList::SetConfirmCommand(std::unique_ptr<TCommand> C)
{
    m_confirmCommand = std::move(C);
}

std::unique_ptr<TCommand> TCommandList::Pop()
{
    if (m_commands.empty())
        return nullptr;
    std::unique_ptr<TCommand> newest = std::move(m_commands.back());
    m_commands.pop_back();
    return newest;
}

QString TCommandList::GetCommandText() const
{
    return m_commands.empty() ? QString() : m_commands.back()->GetTypeText();
}

std::vector<std::unique_ptr<TCommand>> TCommandList::Remove(const TObject *Obj)
{
    std::vector<std::unique_ptr<TCommand>> removed;
    for (auto i = m_commands.size(); i-- > 0;) {
        TCommand &command = *m_commands[i];
        if (command.GetCommandType() == TCommandType::ctDelete && Obj && command.GetActiveObject() == Obj) {
            command.m_activeObject = nullptr;
            command.m_objectLost = true;
            continue;
        }
        if (command.Concerns(Obj)) {
            removed.push_back(std::move(m_commands[i]));
            m_commands.erase(m_commands.begin() + std::ptrdiff_t(i));
        }
    }
    if (m_confirmCommand && m_confirmCommand->Concerns(Obj))
        m_confirmCommand.reset();
    return removed;
}

void TCommandList::Clear()
{
    m_commands.clear();
}

} // namespace kv
