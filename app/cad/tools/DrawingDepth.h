#pragma once
// The deepest level a drawing shows, as the drawing settings store it (`ShowLevelType`): the
// ordinal of the part level below the level kind drawn. The tool panel, the grid-manager frame and
// the drawing view compare the setting with these names only.

#include "domain/vocabulary/DomainEnums.h"

namespace kv::drawing_depth {

inline constexpr TLevelType Customers = TLevelType::ltBranch;       // 3
inline constexpr TLevelType Customer = TLevelType::ltCustomerPart;  // 6
inline constexpr TLevelType Buildings = TLevelType::ltBuildingPart; // 9
inline constexpr TLevelType Floors = TLevelType::ltFloorPart;       // 12
inline constexpr TLevelType Rooms = TLevelType::ltRoomPart;         // 15

static_assert(int(Customers) == 3 && int(Customer) == 6 && int(Buildings) == 9 && int(Floors) == 12 && int(Rooms) == 15);

} // namespace kv::drawing_depth
