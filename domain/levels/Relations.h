#pragma once
// Relations: owners of relation lines that carry their own calculation parameters (model
// rooms, work plans, plans).

#include "domain/levels/Departments.h"

namespace kv {

class TServiceInfo;

class TRelation : public TDepartmentRelation {
    KV_CLASS(TRelation)
public:
    using TDepartmentRelation::TDepartmentRelation;

    // The service record, made on first read (the empty record until one is stored).
    TServiceInfo *GetServiceInfo() const;
    void SetServiceInfo(TServiceInfo *Value);

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TRelation() override = default;

private:
    mutable TBaseObject *m_serviceInfo = nullptr; // aggregate
};

} // namespace kv
