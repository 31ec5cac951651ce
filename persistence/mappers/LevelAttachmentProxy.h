#pragma once
// The mappers of what hangs on a level in the customer database besides its own row: contacts,
// instruction links, images and placed graphics (each a table with an owner column), and the
// level's floor-plan drawing, which lives in two columns of the level's own row in "Levels".

#include "domain/vocabulary/DomainEnums.h"
#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TContactProxy : public TProxyNotifyer {
    KV_CLASS(TContactProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    void InitValues(TBaseObject *Obj) override;
};

class TInstructionInfoProxy : public TProxyNotifyer {
    KV_CLASS(TInstructionInfoProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TLevelImageProxy : public TProxyNotifyer {
    KV_CLASS(TLevelImageProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
};

class TLevelGraphicsProxy : public TProxyNotifyer {
    KV_CLASS(TLevelGraphicsProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    QString GetUserIDName() override { return QStringLiteral("SortOrder"); }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;

    // The stored form of a symbol's file name: the bare name for a file directly in the symbol
    // folder (exact comparison of the folder parts), else the whole name.
    static QString StoredSymbolName(const QString &FileName, const QString &SymbolFolder);
    // The file name of a stored symbol name: a bare name lies in the symbol folder.
    static QString SymbolFileName(const QString &Stored, const QString &SymbolFolder);
};

// The level's drawing record is keyed by its level: it reads and updates the two drawing columns of
// the level's existing row and never adds a row.
class TLevelDrawingProxy : public TProxyNotifyer {
    KV_CLASS(TLevelDrawingProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // The owning level's OID, whatever the record's own.
    QVariant GetOID(TCustomPersistent *Obj) override;
    // A record is read for a stored level and written only under one.
    bool Validate(TCustomPersistent *Obj) override;
    void SetOIDValues(TBaseObject *Obj) override;
    // Updates the level's row; false (nothing written) when the row is not there.
    bool UpdateObject(TCustomPersistent *Obj) override;
};

} // namespace kv
