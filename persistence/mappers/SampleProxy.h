#pragma once
// The mappers of the sampling tables: a basis set's quality profiles ("QualityProfile"), a
// customer's sampling schemes ("SamplingScheme") and the link rows of the levels a scheme covers
// ("SamplingSchemeLevel"), and the strata of an inspection ("StrataData").

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TQualityProfileProxy : public TProxyObject {
    KV_CLASS(TQualityProfileProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TSamplingSchemeProxy : public TProxyObject {
    KV_CLASS(TSamplingSchemeProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
    // Reads the row; a row of the first layout (RevisionType 0) is upgraded in the object.
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // After an insert the object's OID becomes the new ID.
    void UpdateKeys(TCustomPersistent *Obj) override;
};

// One row per level of a scheme with the entry's LoadAll flag. A LoadAll entry stands for its
// level and every level below it with a quality profile: loading adds those too, without rows.
class TSchemeLevelListProxy : public TContainerProxy {
    KV_CLASS(TSchemeLevelListProxy)
public:
    using TContainerProxy::TContainerProxy;
    void SetProperties() override;
    void SetValues(TCustomPersistent *Obj) override;

protected:
    // Loads the scheme's link rows into its list; true for a list without stored owner.
    bool DoInit(TCustomPersistent *Obj) override;
};

// The strata get their inspection from the list they are loaded into: the owner column is not read.
class TStrataDataProxy : public TProxyObject {
    KV_CLASS(TStrataDataProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

} // namespace kv
