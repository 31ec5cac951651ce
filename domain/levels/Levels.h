#pragma once
// Levels: the nodes of a customer's premises (buildings, floors, rooms …), each furnished by its
// relation lines and served as its service information says.

#include "domain/levels/Departments.h"

namespace kv {

class TServiceInfo;

class TLevel : public TDepartmentRelation {
    KV_CLASS(TLevel)
public:
    using TDepartmentRelation::TDepartmentRelation;

    // The service record, made on first read (the empty record until one is stored).
    TServiceInfo *GetServiceInfo() const;
    void SetServiceInfo(TServiceInfo *Value);

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TLevel() override = default;

private:
    mutable TBaseObject *m_serviceInfo = nullptr; // aggregate
};

} // namespace kv
