#pragma once
// The mapper of the work-instruction catalogue ("Instructions", one whole list with every column)
// and the table-less mapper of the standard hygienic room types, which are built in memory and
// never stored: it gives their class a mapper in the mapper list and moves no value.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TInstructionProxy : public TNoOwnerProxy {
    KV_CLASS(TInstructionProxy)
public:
    using TNoOwnerProxy::TNoOwnerProxy;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    // Its columns are the instruction's published properties: the generic moves carry them.
    void SetProperties() override;
    // The generic moves, and the row's own key.
    void SetValues(TCustomPersistent *Obj) override;
};

class THygienicRoomTypeProxy : public TProxyObject {
    KV_CLASS(THygienicRoomTypeProxy)
public:
    using TProxyObject::TProxyObject;
    // Names the classes only: no table, no column, no option.
    void SetProperties() override;
    void GetValues(TCustomPersistent *) override {}
    void SetValues(TCustomPersistent *) override {}
};

} // namespace kv
