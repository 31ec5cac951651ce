/*
 * Maps instruction rows and hygienic room types to their classes. For instructions, SetProperties
 * adds the automatic key IDX and the user key ID with its index, and SetValues completes the
 * inherited move with the object's own key. The room types get class names and nothing else.
 */
#include "persistence/mappers/InstructionProxy.h"

#include "persistence/mappers/MapperHelpers.h"
#include "domain/planning/Instructions.h"
#include "domain/quality/QualityProfiles.h"

namespace kv {

KV_IMPLEMENT_CLASS(TInstructionProxy, TNoOwnerProxy, nullptr)
KV_IMPLEMENT_CLASS(THygienicRoomTypeProxy, TProxyObject, nullptr)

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
    const int id = a.AddAttribute(QStringLiteral("ID"), TFieldType::ftString, 12, false, true);
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxID");
    // AddAttribute returned the column's position, so the index takes the ID column itself without
    // a search by name.
    index->Attributes().Add(a[id]);
}

void TInstructionProxy::SetValues(TCustomPersistent *Obj)
{
    TNoOwnerProxy::SetValues(Obj);
    StoreOwnKey(*this, Obj);
}

void THygienicRoomTypeProxy::SetProperties()
{
    SetObjectClass(&THygienicRoomType::StaticClassInfo());
    SetListClass(&THygienicRoomTypeList::StaticClassInfo());
}

} // namespace kv
