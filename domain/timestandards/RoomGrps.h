#pragma once
// Room groups of a basis set: a named group that basis models belong to, carrying a time
// supplement of its own.

#include "domain/core/BaseLists.h"
#include "domain/core/GridObjects.h"

namespace kv {

class TDataBaseTable;
class TWTSPInfo;

class TRoomGrp : public TGridObject {
    KV_CLASS(TRoomGrp)
public:
    using TGridObject::TGridObject;

    // The supplement (the shared empty record until one is stored).
    TWTSPInfo *GetWTSPInfo() const;
    // Installs Value as the group's supplement.
    void SetWTSPInfo(TWTSPInfo *Value);

    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void AddChild(TBaseObject *Child) override;
    void ClearAssociations() override;

protected:
    ~TRoomGrp() override;

private:
    friend class TRoomGrpList; // the bulk load links the supplement record without storing
    mutable TRef m_wtspInfo; // aggregation
};

class TRoomGrpList : public TBaseList {
    KV_CLASS(TRoomGrpList)
public:
    using TBaseList::TBaseList;

    TRoomGrp *GetItems(int Index) { return static_cast<TRoomGrp *>(GetItem(Index)); }
    // Bulk load of one group row with its supplement; a new group goes to List.
    void AddRoomGroupFromDbTable(TDataBaseTable &GroupTable, TDataBaseTable &SupplementTable, TBaseList *List, int Row);

protected:
    ~TRoomGrpList() override = default;
};

} // namespace kv
