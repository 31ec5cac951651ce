/*
 * Opens the library's quality-control window on a customer list, modally and under a busy cursor.
 */
#include "persistence/libraries/QualityInterface.h"

#include <QCoreApplication>

namespace kv {

TQualityInterface &TQualityInterface::GetReference()
{
    return libraries_detail::Reference<TQualityInterface>(libraries_detail::QualitySlot());
}

void TQualityInterface::QualityControlManagementShowCustomerList(TObjectPointers &Customers)
{
    const TBusyCursor busy;
    Guarded<TExecuteQualControlManagement>(QStringLiteral("ExecuteQualControlManagement"), 0, [&](auto *fn) {
        // A modal run gives back no window pointer, so the result is dropped.
        fn(&Customers, QCoreApplication::instance(), true);
        return 0;
    });
}

} // namespace kv
