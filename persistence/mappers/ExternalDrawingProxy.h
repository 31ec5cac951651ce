#pragma once
// The mapper of the table ExternalDrawing: a level's outside (DXF) drawings with the file's name
// and dates and the read drawing itself, stored as its component stream in the blob "Drawing".
// A list load reads only the keys; each drawing is read in full on first use.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TExternalDrawingProxy : public TProxyNotifyer {
    KV_CLASS(TExternalDrawingProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    QString GetUserIDName() override { return QStringLiteral("FileName"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

} // namespace kv
