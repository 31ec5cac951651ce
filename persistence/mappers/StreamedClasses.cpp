#include "persistence/mappers/StreamedClasses.h"

#include "domain/drawings/DxfComponents.h"
#include "domain/planning/SheetCells.h"
#include "platform/typinfo/ClassRegistrations.h"

#include <memory>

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

// Stored streams name these classes; the library registers them while it is loaded and takes the
// registrations back when it is unloaded.
const std::vector<std::unique_ptr<TScopedClassRegistration>> registrars = [] {
    std::vector<std::unique_ptr<TScopedClassRegistration>> all;
    for (const TClassInfo *c : StreamedClasses())
        all.push_back(std::make_unique<TScopedClassRegistration>(c));
    return all;
}();

} // namespace

} // namespace kv
