/*
 * Fetches the update settings from their library at the first request and keeps the shared
 * interface for later ones.
 */
#include "persistence/libraries/ModuleAccessInterface.h"

namespace kv {

TModuleAccessInterface &TModuleAccessInterface::GetReference()
{
    return libraries_detail::Reference<TModuleAccessInterface>(libraries_detail::ModuleAccessSlot());
}

std::shared_ptr<IInternet> TModuleAccessInterface::GetInternet()
{
    // A failed fetch leaves the member null, so the next call tries again.
    if (!m_internet)
        m_internet = Guarded<TGetInternet>(QStringLiteral("GetInternet"), std::shared_ptr<IInternet>(), [](auto *fn) {
            std::shared_ptr<IInternet> internet;
            fn(internet);
            return internet;
        });
    return m_internet;
}

} // namespace kv
