#include "persistence/mappers/InstructionProxy.h"

#include "domain/planning/Instructions.h"
#include "domain/quality/QualityProfiles.h"

namespace kv {

KV_IMPLEMENT_CLASS(TInstructionProxy, TNoOwnerProxy, nullptr)
KV_IMPLEMENT_CLASS(THygienicRoomTypeProxy, TProxyObject, nullptr)

namespace {

enum InstructionColumn { iIDX, iID, iText, iComment };

} // namespace

void TInstructionProxy::SetProperties()
{
    TNoOwnerProxy::SetProperties();
    SetObjectClass(&TInstruction::StaticClassInfo());
    SetListClass(&TInstructionList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("Instructions"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("ID"), TFieldType::ftString, 12, false, true);
    a.AddAttribute(QStringLiteral("Text"), TFieldType::ftString, 30);
    a.AddAttribute(QStringLiteral("Comment"), TFieldType::ftMemo, 0);
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxID");
    index->Attributes().Add(a[iID]);
}

void TInstructionProxy::GetValues(TCustomPersistent *Obj)
{
    auto *instruction = dynamic_cast<TInstruction *>(Obj);
    if (!instruction)
        return;
    const TAttributeList &a = Attributes();
    SetOID(instruction, a[iIDX]->GetValue());
    instruction->SetUserID(a[iID]->GetAsString());
    instruction->SetText(a[iText]->GetAsString());
    instruction->SetComment(a[iComment]->GetAsString());
}

void TInstructionProxy::SetValues(TCustomPersistent *Obj)
{
    auto *instruction = dynamic_cast<TInstruction *>(Obj);
    if (!instruction)
        return;
    TAttributeList &a = Attributes();
    a[iIDX]->SetAsInteger(instruction->GetOID());
    a[iID]->SetAsString(instruction->GetUserID());
    a[iText]->SetAsString(instruction->GetText());
    a[iComment]->SetAsString(instruction->GetComment());
}

void THygienicRoomTypeProxy::SetProperties()
{
    SetObjectClass(&THygienicRoomType::StaticClassInfo());
    SetListClass(&THygienicRoomTypeList::StaticClassInfo());
}

} // namespace kv
