#include "domain/core/CommandList.h"

#include "platform/rtl/Translate.h"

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
    auto command = std::make_unique<TCommand>(this, ACommandType, AText, AActiveObject, AActiveControl);
    m_confirmCommand.reset();
    if (AConfirm)
        m_confirmCommand = std::move(command);
    else
        m_commands.push_back(std::move(command));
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
        if (m_commands[i]->GetActiveObject() == Obj) {
            removed.push_back(std::move(m_commands[i]));
            m_commands.erase(m_commands.begin() + std::ptrdiff_t(i));
        }
    }
    return removed;
}

void TCommandList::Clear()
{
    m_commands.clear();
}

} // namespace kv
