/*
 * Keeps one process-wide map from connection type to creator; CreateSelection gives nullptr until
 * a creator is registered for the type, and a later registration replaces the earlier one.
 */
#include "persistence/data/DataSelection.h"

#include <map>

namespace kv {

namespace {
std::map<TConnectionType, TDataSelectionCreator> &creators()
{
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::map<TConnectionType, TDataSelectionCreator> map;
    return map;
}
} // namespace

std::unique_ptr<IDataSelection> TDataSelectionFactory::CreateSelection(TConnectionType ConnectionType)
{
    auto it = creators().find(ConnectionType);
    return it == creators().end() || !it->second ? nullptr : it->second();
}

void TDataSelectionFactory::RegisterSelection(TConnectionType ConnectionType, TDataSelectionCreator Creator)
{
    creators()[ConnectionType] = std::move(Creator);
}

} // namespace kv
