#pragma once
// The mappers of the NIR catalogue: impurities, risk points, hygiene profiles and profile relations,
// each in two tables of the same columns, the basis set's library ("NIR...") and an inspection's
// copy ("QCNIR..."). One base per kind declares the columns and hooks the keys and references
// (the other columns move by property); its two twins name only their classes and table, so the
// exact class of an object chooses its table.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

// A mapper that learns its classes, options and table from SetClassAndTable.
class TClassAndTableSetProxy : public TProxyObject {
    KV_CLASS(TClassAndTableSetProxy)
public:
    using TProxyObject::TProxyObject;

protected:
    // Sets object class, list class, owner class (where there is one), options and table.
    virtual void SetClassAndTable() = 0;
};

class TNIRImputityProxy : public TClassAndTableSetProxy {
    KV_CLASS(TNIRImputityProxy)
public:
    using TClassAndTableSetProxy::TClassAndTableSetProxy;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TNIRRiscPointProxy : public TClassAndTableSetProxy {
    KV_CLASS(TNIRRiscPointProxy)
public:
    using TClassAndTableSetProxy::TClassAndTableSetProxy;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

// The five impurities are stored by UserID and load as placeholders of the library class.
class TNIRHygieneProfileProxy : public TClassAndTableSetProxy {
    KV_CLASS(TNIRHygieneProfileProxy)
public:
    using TClassAndTableSetProxy::TClassAndTableSetProxy;
    QString GetUserIDName() override { return QStringLiteral("ID"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

// The risk point is stored by UserID and loads as a placeholder of the library class; the owner
// column is written but not read (a relation gets its profile from the list it is loaded into).
class TNIRProfileRelProxy : public TClassAndTableSetProxy {
    KV_CLASS(TNIRProfileRelProxy)
public:
    using TClassAndTableSetProxy::TClassAndTableSetProxy;
    QString GetUserIDName() override { return QStringLiteral("UserID"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

#define KV_NIR_TWIN(Twin, Base)                                                                    \
    class Twin : public Base {                                                                     \
        KV_CLASS(Twin)                                                                             \
    public:                                                                                        \
        using Base::Base;                                                                          \
                                                                                                   \
    protected:                                                                                     \
        void SetClassAndTable() override;                                                          \
    };
KV_NIR_TWIN(TBM_NIRImputityProxy, TNIRImputityProxy)
KV_NIR_TWIN(TQC_NIRImputityProxy, TNIRImputityProxy)
KV_NIR_TWIN(TBM_NIRRiscPointProxy, TNIRRiscPointProxy)
KV_NIR_TWIN(TQC_NIRRiscPointProxy, TNIRRiscPointProxy)
KV_NIR_TWIN(TBM_NIRHygieneProfileProxy, TNIRHygieneProfileProxy)
KV_NIR_TWIN(TQC_NIRHygieneProfileProxy, TNIRHygieneProfileProxy)
KV_NIR_TWIN(TBM_NIRProfileRelProxy, TNIRProfileRelProxy)
KV_NIR_TWIN(TQC_NIRProfileRelProxy, TNIRProfileRelProxy)
#undef KV_NIR_TWIN

} // namespace kv
