#include "domain/planning/Instructions.h"

#include "domain/core/PDInterface.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

KV_IMPLEMENT_CLASS(TInstruction, TBaseObject, KV_FACTORY(TInstruction),
                   kv::Published("UserID", &TInstruction::GetUserID, &TInstruction::SetUserID).StoredAs("ID"),
                   kv::Published("Text", &TInstruction::GetText, &TInstruction::SetText)
                       .StoredIn(TFieldType::ftString, 30),
                   kv::Published("Comment", &TInstruction::GetComment, &TInstruction::SetComment)
                       .StoredIn(TFieldType::ftMemo))
KV_IMPLEMENT_CLASS(TInstructionList, TBaseList, KV_FACTORY(TInstructionList))

void RegisterInstructionList()
{
    TPDList::GetInstance()->SetListFactory(TGlobalListKind::glInstruction,
                                           [] { return static_cast<TBaseList *>(new TInstructionList()); });
}

namespace {

const bool kRegistered = (RegisterInstructionList(), true);

} // namespace

} // namespace kv
