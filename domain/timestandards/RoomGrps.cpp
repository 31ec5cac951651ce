/*
 * Keeps room groups, each with one supplement record, and reads them from database rows. A group
 * owns its TWTSPInfo: GetWTSPInfo obtains it on demand, the destructor frees it, and Notification
 * and DropReference keep the pointer from outliving the object. AddRoomGroupFromDbTable joins two
 * tables, the group's own row and the supplement row named by its WTSPInfoIDX.
 */
#include "domain/timestandards/RoomGrps.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/RowBinding.h"
#include "domain/timestandards/WTSPInfos.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// Two properties have other names in the table: UserID is stored as ID and Text as Name. Their
// stored side has its own setters, SetUserIDEx and SetTextEx.
KV_IMPLEMENT_CLASS(TRoomGrp, TGridObject, KV_FACTORY(TRoomGrp),
                   kv::Published("Comment", &TRoomGrp::GetComment, &TRoomGrp::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120).ColumnAt(4),
                   kv::Published("LinkRef1", &TRoomGrp::GetLinkRef1, &TRoomGrp::SetLinkRef1)
                       .StoredIn(TFieldType::ftMemo).ColumnAt(6),
                   kv::Published("LinkRef2", &TRoomGrp::GetLinkRef2, &TRoomGrp::SetLinkRef2)
                       .StoredIn(TFieldType::ftMemo).ColumnAt(7),
                   kv::Published("LinkRef3", &TRoomGrp::GetLinkRef3, &TRoomGrp::SetLinkRef3)
                       .StoredIn(TFieldType::ftMemo).ColumnAt(8),
                   kv::Published("UserID", &TRoomGrp::GetUserID, &TRoomGrp::SetUserID)
                       .StoredAs("ID")
                       .StoredThrough(&TRoomGrp::GetUserIDEx, &TRoomGrp::SetUserIDEx),
                   kv::Published("Text", &TRoomGrp::GetText, &TRoomGrp::SetText)
                       .StoredAs("Name")
                       .StoredThrough(&TRoomGrp::GetText, &TRoomGrp::SetTextEx)
                       .StoredIn(TFieldType::ftString, 50).ColumnAt(3),
                   kv::Published("WTSPInfo", &TRoomGrp::GetWTSPInfo, &TRoomGrp::SetWTSPInfo))
KV_IMPLEMENT_CLASS(TRoomGrpList, TBaseList, KV_FACTORY(TRoomGrpList))

TRoomGrp::~TRoomGrp()
{
    FreeObject(m_wtspInfo);
}

TWTSPInfo *TRoomGrp::GetWTSPInfo() const
{
    // The getter is const, yet it may have to create the supplement and fill m_wtspInfo, hence the
    // cast.
    const_cast<TRoomGrp *>(this)->CreateAggregation(TWTSPInfo::StaticClassInfo(), m_wtspInfo, true);
    return static_cast<TWTSPInfo *>(m_wtspInfo);
}

void TRoomGrp::SetWTSPInfo(TWTSPInfo *Value)
{
    SetAggregation(m_wtspInfo, Value);
}

void TRoomGrp::ModifyChildren(TCustomModifyer &Modifyer)
{
    TGridObject::ModifyChildren(Modifyer);
    if (TWTSPInfo *info = GetWTSPInfo())
        info->Modify(Modifyer);
}

void TRoomGrp::AssignTo(TBaseObject *Source)
{
    // Copies the contents into this group's own supplement and not the pointer, so the two groups
    // never share one owned record.
    if (auto *src = dynamic_cast<TRoomGrp *>(Source))
        if (TWTSPInfo *info = GetWTSPInfo())
            info->Assign(src->GetWTSPInfo());
    TGridObject::AssignTo(Source);
}

void TRoomGrp::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner && Partner == m_wtspInfo)
        ChangeAggregation(m_wtspInfo, Partner, Operation, this);
    TGridObject::Notification(Partner, Operation);
}

void TRoomGrp::DropReference(TBaseObject *Partner)
{
    TGridObject::DropReference(Partner);
    // Only forgets the pointer, whereas ClearAssociations frees the object.
    if (Partner == m_wtspInfo)
        m_wtspInfo = nullptr;
}

void TRoomGrp::AddChild(TBaseObject *Child)
{
    if (auto *info = dynamic_cast<TWTSPInfo *>(Child))
        SetWTSPInfo(info);
    else
        TGridObject::AddChild(Child);
}

void TRoomGrp::ClearAssociations()
{
    TGridObject::ClearAssociations();
    FreeObject(m_wtspInfo);
}

void TRoomGrpList::AddRoomGroupFromDbTable(TDataBaseTable &GroupTable, TDataBaseTable &SupplementTable,
                                           TBaseList *List, int Row)
{
    auto col = [&](const char *name) { return GroupTable.FieldIndexByName(QLatin1String(name)); };
    const std::int32_t idx = GroupTable.GetFieldAsInteger(Row, col("IDX"));
    // A group table without the column gives -1, which skips the supplement further down.
    const std::int32_t wtspIdx = col("WTSPInfoIDX") >= 0 ? GroupTable.GetFieldAsInteger(Row, col("WTSPInfoIDX")) : -1;
    TBaseList *target = List ? List : this;
    auto *group = dynamic_cast<TRoomGrp *>(TBaseList::GetItemByID(idx, true));
    // A group already known under this IDX is refreshed in place and not added again.
    if (!group) {
        group = static_cast<TRoomGrp *>(TBaseObject::CreateInstance(TRoomGrp::StaticClassInfo(), nullptr, idx));
        target->BeginInit();
        target->Add(group, false);
        target->EndInit();
    }
    group->BeginInit();
    // Done for a reused group too, so it ends up belonging to the target list.
    group->SetOwner(target->OwnerRef());
    group->SetOwnerList(target);
    group->SetOIDEx(idx);
    // Inside the init bracket the setters store without writing; the supplement record is linked
    // here, as its row is in another table.
    GroupTable.Binding(TRoomGrp::StaticClassInfo()).Load(GroupTable, Row, *group);
    if (wtspIdx >= 0)
        if (TWTSPInfo *info = TWTSPInfo::AddWTSPInfo(SupplementTable, wtspIdx, group)) {
            group->FreeObject(group->m_wtspInfo);
            group->m_wtspInfo = info;
            // The field was set directly, so the parent link and the registration for the
            // supplement's removal are made by hand; without the latter, Notification might not
            // hear of it.
            info->SetCurrentParent(group);
            group->FreeNotification(info);
        }
    group->EndInit();
    group->SetLoaded(true);
}

} // namespace kv
