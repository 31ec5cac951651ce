#include "domain/planning/InfoRecords.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/Proxies.h"
#include "platform/rtl/ScopeGuard.h"

namespace kv {

TBaseObject *LoadRecordRow(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner,
                           const std::function<void(TBaseObject &Record, int Row)> &Fill)
{
    if (OID <= 0)
        return nullptr;
    const int row = Table.FindRow(OID, QStringLiteral("IDX"));
    if (row < 0)
        return nullptr;
    // A record this call makes and cannot fill goes again, so that no half-built record stays in
    // the identity map; one known before keeps its place (its owner may refer to it).
    const bool known = TBaseObject::GetProxy(AClass).FindSubject(OID) != nullptr;
    TBaseObject *record = TBaseObject::CreateInstance(AClass, nullptr, OID);
    record->BeginInit();
    try {
        const auto done = OnScopeExit([record] { record->EndInit(); });
        record->SetOwner(AOwner);
        Fill(*record, row);
    } catch (...) {
        if (!known) {
            try {
                record->Free();
            } catch (...) {
                LogHandledFailure(QStringLiteral("Error freeing a record that could not be loaded: ") + AClass.ClassName);
            }
        }
        throw;
    }
    record->SetLoaded(true);
    return record;
}

} // namespace kv
