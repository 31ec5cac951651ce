#pragma once
// Rooms, the levels that are furnished, calculated, planned and inspected, which can name the
// building and floor they lie in; and the list through which a department names its levels.

#include "domain/core/BaseLists.h"
#include "domain/levels/Levels.h"

namespace kv {

class TRoom : public TLevel {
    KV_CLASS(TRoom)
public:
    using TLevel::TLevel;

    // The first building above the room (or an ancestor placeholder), cached once found; nullptr
    // when the chain ends without one.
    TLevel *GetBuilding();
    // The same for the floor.
    TLevel *GetFloor();

    // A new owner or a reload forgets the cached building and floor.
    void SetOwner(TBaseObject *Value) override;
    void DoReload() override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;

protected:
    ~TRoom() override = default;

private:
    TLevel *walkTo(TLevelType Kind) const;
    void forgetPlaces();

    TLevel *m_building = nullptr; // not owned
    TLevel *m_floor = nullptr;    // not owned
};

// References to levels (a department's assigned levels); the levels keep their owner and list.
class TDepartmentsLevels : public TBaseList {
    KV_CLASS(TDepartmentsLevels)
public:
    using TBaseList::TBaseList;

    // The inherited add without preparation, whatever APrepare says.
    int Add(TBaseObject *Item, bool APrepare) override;
    using TBaseList::Add;
    TLevel *GetItems(int Index) { return static_cast<TLevel *>(GetItem(Index)); }

protected:
    ~TDepartmentsLevels() override = default;
};

} // namespace kv
