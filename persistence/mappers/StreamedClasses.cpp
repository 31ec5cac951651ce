#include "persistence/mappers/StreamedClasses.h"

#include "domain/drawings/DxfComponents.h"
#include "domain/planning/SheetCells.h"

namespace kv {

const std::vector<const TClassInfo *> &StreamedClasses()
{
    static const std::vector<const TClassInfo *> classes = [] {
        std::vector<const TClassInfo *> all = DrawingComponentClasses();
        all.push_back(&TCellGraphics::StaticClassInfo());
        return all;
    }();
    return classes;
}

namespace {

// Stored streams name these classes; the library registers them when it is loaded.
const bool registered = [] {
    for (const TClassInfo *c : StreamedClasses())
        TClassRegistry::Register(c);
    return true;
}();

} // namespace

} // namespace kv
