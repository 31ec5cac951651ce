#pragma once
// The mappers of the printed sections: in the customer database the table Section (one row per
// section of a customer, its report drawing and page layout by key) and the link table SectionLevel
// (the levels a section shows); in the user database the page layouts (SectionLayout), the report
// drawings (the rows of ReportItem that have a width) and the program keys (ProgramKey).

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TSectionProxy : public TProxyNotifyer {
    KV_CLASS(TSectionProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    QString GetUserIDName() override { return QStringLiteral("Name"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // A report drawing that was never stored is stored first, so that DrawingID carries its key.
    void InternalUpdate(TCustomPersistent *Obj) override;
};

// Link rows keyed by (SectionIDX, LevelIDX).
class TSectionLevelListProxy : public TContainerProxy {
    KV_CLASS(TSectionLevelListProxy)
public:
    using TContainerProxy::TContainerProxy;

    void SetProperties() override;
    // The two keys of the link being written.
    void SetValues(TCustomPersistent *Obj) override;
    // A section's level list reads its link rows and takes the levels that exist.
    bool DoInit(TCustomPersistent *Obj) override;
};

class TReportDrawingProxy : public TProxyUser {
    KV_CLASS(TReportDrawingProxy)
public:
    using TProxyUser::TProxyUser;

    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // A list without owner (the report drawings at the top) is that of OwnerItem 0.
    QVariant GetOID(TCustomPersistent *Obj) override;
    void SetForeingKeys(TCustomPersistent *Obj) override;
    // A listed row becomes a lazy drawing; a row without width is a report item and is skipped.
    TBaseObject *AddElement() override;
    void UpdateKeys(TCustomPersistent *Obj) override;
};

class TSectionLayoutProxy : public TProxyUser {
    KV_CLASS(TSectionLayoutProxy)
public:
    using TProxyUser::TProxyUser;

    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TProgramKeyProxy : public TProxyUser {
    KV_CLASS(TProgramKeyProxy)
public:
    using TProxyUser::TProxyUser;

    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
};

} // namespace kv
