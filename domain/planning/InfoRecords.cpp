#include "domain/planning/InfoRecords.h"

#include "domain/core/DataBaseTable.h"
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
    TBaseObject *record = TBaseObject::CreateInstance(AClass, nullptr, OID);
    record->BeginInit();
    {
        const auto done = OnScopeExit([record] { record->EndInit(); });
        record->SetOwner(AOwner);
        Fill(*record, row);
    }
    record->SetLoaded(true);
    return record;
}

} // namespace kv
