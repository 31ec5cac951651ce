#pragma once
// The classes that the component streams of stored blobs hold (the entities of external drawings
// and the look of cost-sheet cells), registered by name when this library is loaded.

#include "platform/typinfo/TypInfo.h"

#include <vector>

namespace kv {

// In the order of registration.
const std::vector<const TClassInfo *> &StreamedClasses();

} // namespace kv
