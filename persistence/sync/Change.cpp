/*
 * Replaces the changes an exchanger holds by those of another collection.
 */
#include "persistence/sync/Change.h"

namespace kv {

void TChanger::SetChanges(const TChangeCollection &Collection)
{
    Changes.Clear();
    Changes.Assign(Collection);
}

} // namespace kv
