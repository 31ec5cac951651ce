#pragma once
// The mapper of an inspection's sampled rooms ("SampleLevel"): the room and its extra level, the
// dates, state and round, the texts and results published by the sampled room, and the keys of
// its sixteen records (four scales, ten hygiene kinds, two NIR records), which the record
// mappers of SampleRecordProxy.h write.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TCustomer;

class TSampleLevelProxy : public TProxyObject {
    KV_CLASS(TSampleLevelProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("UserIndex"); }
    // Published values move by property; the state, levels, room types and record keys by hand.
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // The records first, each here and now, so that the room's row carries their keys.
    void InternalUpdate(TCustomPersistent *Obj) override;
    // The value of Key ("L1", "L2") in Line with the part after its last colon replaced by the
    // customer's user ID; unchanged without a colon. Empty when the value is missing or too long.
    QString ReplaceUserID(const QString &Key, const QString &Line, const TCustomer &Customer);

protected:
    // An exported room carries no record keys, and its levels by their unique user IDs.
    void DoBeforExport(TCustomPersistent *Obj) override;
    void DoAfterExport(QString &Line, TCustomPersistent *Obj) override;
    // The levels are found again in the importing customer's tree by those paths.
    void DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj) override;
};

} // namespace kv
