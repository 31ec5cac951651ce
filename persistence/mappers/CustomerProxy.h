#pragma once
// The mapper of the table CustomerInfo: a customer's settings beside its row in Levels. The level
// part is read first and written first (its insert gives the OID that keys CustomerInfo); the
// default customer (OID -1) has a CustomerInfo row only and is written at once.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TCustomer;
class TLevelProxy;

class TCustomerProxy : public TNoOwnerProxy {
    KV_CLASS(TCustomerProxy)
public:
    using TNoOwnerProxy::TNoOwnerProxy;

    // The number of CustomerInfo columns; the Levels columns follow in the object text.
    static constexpr int CustomerColumnCount = 212;

    TLevelProxy *GetLevelProxy();
    // Reads the default customer's row; false when there is none.
    bool InitDefault(TCustomer &Customer);
    // Writes the default customer's row, inserting it when there is none; true when written.
    bool UpdateDefault(TCustomer &Customer);

    QString GetUserIDName() override { return QStringLiteral("UserIndex"); }
    int GetUserIDLength() override;
    bool Init(TCustomPersistent *Obj) override;
    void DeleteInstance(TCustomPersistent *Obj) override;
    void Refresh() override;
    void Update(TCustomPersistent *Obj) override;
    int GetFieldIndex(const QString &Name) override;
    TProxyObjectList &GetObjectList() override;
    TBaseObject *CreateInstance(std::int32_t AOID) override;
    void DestroyInstance(TBaseObject *Obj) override;
    bool Validate(TCustomPersistent *) override { return true; }
    void DeleteList(TBaseList *List) override;
    void DoAfterExport(QString &Line, TCustomPersistent *Obj) override;
    void DoBeforExport(TCustomPersistent *Obj) override;
    void DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj) override;
    void SetProperties() override;
    void UpdateKeys(TCustomPersistent *Obj) override;
    QVariant GetOID(TCustomPersistent *Obj) override;
    void GetValues(TCustomPersistent *Obj) override;
    void InternalUpdate(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;

private:
    TLevelProxy *m_levelProxy = nullptr;
};

} // namespace kv
