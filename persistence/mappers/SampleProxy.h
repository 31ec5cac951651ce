#pragma once
// The mappers of the sampling tables: a basis set's quality profiles ("QualityProfile"), a
// customer's sampling schemes ("SamplingScheme") and the link rows of the levels a scheme covers
// ("SamplingSchemeLevel"), a scheme's plans ("SamplingPlan"), a plan's inspections ("Inspection")
// and the strata of an inspection ("StrataData").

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

// The published values move by property; the owner, the references by user ID, the hygienic
// level and the creation and change times by hand.
class TSamplingPlanProxy : public TProxyObject {
    KV_CLASS(TSamplingPlanProxy)
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // After an insert the object's OID becomes the new ID.
    void UpdateKeys(TCustomPersistent *Obj) override;
};

// An inspection is known within its plan by its start date (the user-ID column). It gets its plan
// from the list it is loaded into: the owner column is not read.
class TInspectionProxy : public TProxyObject {
    KV_CLASS(TInspectionProxy)
public:
    using TProxyObject::TProxyObject;
    QString GetUserIDName() override { return QStringLiteral("StartDate"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    void UpdateKeys(TCustomPersistent *Obj) override;

protected:
    // The start date as user ID (as text) and as date.
    void InitValues(TBaseObject *Obj) override;
    // An imported inspection is a new one: its key is dropped before the row is read again, and
    // the line's plan key, which names a plan of the exporting database, is not followed.
    void DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj) override;

private:
    bool m_importing = false;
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
