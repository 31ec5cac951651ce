/*
 * Finds the building and floor of a room by climbing its chain of owners, and caches both until
 * the owner changes, the room reloads or one of them goes away.
 */
#include "domain/levels/Rooms.h"

namespace kv {

KV_IMPLEMENT_CLASS(TRoom, TLevel, KV_FACTORY(TRoom))
KV_IMPLEMENT_CLASS(TDepartmentsLevels, TBaseList, KV_FACTORY(TDepartmentsLevels))

TLevel *TRoom::walkTo(TLevelType Kind) const
{
    // The climb starts at the owner, so the room itself is not a candidate. It stops at the wanted
    // kind, at a negative OID or at the end of the chain. From a room in floor 12 of building 5,
    // GetBuilding passes 12 and returns 5. A null result is not remembered, so the next call
    // climbs again.
    TLevel *current = dynamic_cast<TLevel *>(OwnerRef());
    while (current && current->GetOID() >= 0 && current->GetLevelType() != Kind)
        current = dynamic_cast<TLevel *>(current->OwnerRef());
    return current;
}

TLevel *TRoom::GetBuilding()
{
    if (!m_building)
        m_building = walkTo(TLevelType::ltBuilding);
    return m_building;
}

TLevel *TRoom::GetFloor()
{
    if (!m_floor)
        m_floor = walkTo(TLevelType::ltFloor);
    return m_floor;
}

void TRoom::forgetPlaces()
{
    m_building = nullptr;
    m_floor = nullptr;
}

void TRoom::SetOwner(TBaseObject *Value)
{
    if (Value != OwnerRef())
        forgetPlaces();
    TLevel::SetOwner(Value);
}

void TRoom::DoReload()
{
    forgetPlaces();
    TLevel::DoReload();
}

void TRoom::Notification(TBaseObject *Partner, TOperation Operation)
{
    // A freed ancestor must not stay cached.
    if (Operation == TOperation::opRemove && Partner && (Partner == m_building || Partner == m_floor))
        forgetPlaces();
    TLevel::Notification(Partner, Operation);
}

void TRoom::DropReference(TBaseObject *Partner)
{
    if (Partner == m_building || Partner == m_floor)
        forgetPlaces();
    TLevel::DropReference(Partner);
}

int TDepartmentsLevels::Add(TBaseObject *Item, bool) { return TBaseList::Add(Item, false); }

} // namespace kv
