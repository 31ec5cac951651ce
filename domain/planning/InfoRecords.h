#pragma once
// The common steps of the calculation's one-to-one information records: a setter that loads first
// and writes only a change, and the bulk load of one record from a preloaded result table.

#include "domain/core/AssignChanged.h"
#include "domain/core/BaseObjects.h"

#include <cstdint>
#include <functional>

namespace kv {

class TDataBaseTable;

// Loads Record, stores Value in Field and writes Record when the value changed.
template <typename T> void SetRecordField(TBaseObject &Record, T &Field, const T &Value)
{
    Record.Init();
    if (assignChanged(Field, Value))
        Record.Update();
}

// The row of Table whose "IDX" is OID as the mapper's instance of AClass for that OID, owned by
// AOwner and filled by Fill (Record, Row) inside BeginInit/EndInit, then marked loaded; nullptr for
// an OID of 0 or less or when no row holds it. The mapper's identity map owns the record. When Fill
// raises, a record made by this call is freed (one found in the identity map stays) and the error
// goes on.
TBaseObject *LoadRecordRow(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner,
                           const std::function<void(TBaseObject &Record, int Row)> &Fill);

} // namespace kv
