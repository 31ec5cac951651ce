#pragma once
// The mappers of the time-cost sums: one table per kind of sum (levels, level totals, departments,
// department totals, basis models, work plans, work-plan totals), all of one family whose rows pack
// object type, work type and period type (and for most kinds the plan type) into TimeCostType.
// The work-list mapper reads the level sums a second time, by work plan, into the same objects.

#include "persistence/mapping/ProxyVariants.h"

namespace kv {

class TTimeCost;
class TLevelSum;

// The family's root: the five columns every sum table starts with, and the plain packing.
class TTimeCostProxy : public TProxyNotifyer {
    KV_CLASS(TTimeCostProxy)
public:
    using TProxyNotifyer::TProxyNotifyer;

    // P × 1000 + W × 10 + O; raises EIntOverflow when the value does not fit.
    static std::int32_t GetTimeCostType(TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType);
    // Unpacks the plain packing.
    static void OWPPToTypes(std::int32_t Value, TObjectType &ObjectType, TWorkType &WorkType, TPeriodType &PeriodType);
    // The parts of a packed value, unpacked by the packing of this mapper's class.
    virtual void UnpackTypes(std::int32_t Value, TObjectType &ObjectType, TWorkType &WorkType, TPeriodType &PeriodType);
    // One part of a packed value, as UnpackTypes gives it.
    TObjectType GetCustomObjectType(std::int32_t Value);
    TWorkType GetWorkType(std::int32_t Value);
    TPeriodType GetPeriodType(std::int32_t Value);
    // The packed value of Sum by the packing of this mapper's class.
    virtual std::int32_t PackTypes(const TTimeCost &Sum);
    // Every part of a packed value lies in its range (a damaged row is skipped, not read).
    virtual bool ValidKey(std::int32_t Value);
    // Reads the current row unless its packed key is out of range (then nullptr: the row is skipped).
    TBaseObject *AddElement() override;
    // Not while the calculation bracket writes the sum: a sum cleared to zero is written with
    // zeros once and deleted by the next bracket that leaves it empty.
    bool IsEmpty(TCustomPersistent *Obj) override;

    QString GetUserIDName() override { return {}; }
    void SetProperties() override;
    // The time, the cost and the areas by the generic moves (the sums' published properties); the
    // hooks move the key, the owner and the packed types.
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;

protected:
    // Declares the four area columns after the others.
    void AddAreaColumns(bool DirectLoad);
    // The owner of the current row and the parts of TimeCostType, unpacked by the caller as
    // UnpackTypes gives them.
    void ReadKeys(TTimeCost &Sum, TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType);
};

// Sums that also carry their plan type in TimeCostType.
class TTimeCostPTProxy : public TTimeCostProxy {
    KV_CLASS(TTimeCostPTProxy)
public:
    using TTimeCostProxy::TTimeCostProxy;

    // (P div 10) × 100000 + T × 10000 + (P mod 10) × 1000 + W × 10 + O; raises EIntOverflow.
    static std::int32_t GetTimeCostType(TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType,
                                        TPlanType PlanType);
    static void OWPPToTypes(std::int32_t Value, TObjectType &ObjectType, TWorkType &WorkType, TPeriodType &PeriodType,
                            TPlanType &PlanType);
    static TPlanType GetPlanType(std::int32_t Value);
    void UnpackTypes(std::int32_t Value, TObjectType &ObjectType, TWorkType &WorkType, TPeriodType &PeriodType) override;
    std::int32_t PackTypes(const TTimeCost &Sum) override;
    bool ValidKey(std::int32_t Value) override;
    void GetValues(TCustomPersistent *Obj) override;
};

// Level sums: a sum may be assigned to a work plan at a position of its own.
class TLevelSumProxy : public TTimeCostPTProxy {
    KV_CLASS(TLevelSumProxy)
public:
    using TTimeCostPTProxy::TTimeCostPTProxy;

    void SetProperties() override;
    // The plan order by the generic moves; the hooks move the work plan.
    void GetValues(TCustomPersistent *Obj) override;
    void SetValues(TCustomPersistent *Obj) override;
    // The owning level, made with the class its row has (TCustomer, TRoom or TLevel).
    void GetOwner(TBaseObject *Obj, std::int32_t OwnerOID) override;
    // Not for a negative OID; a sum of an unstored level is not written.
    bool Validate(TCustomPersistent *Obj) override;
    // A level's sums from the open customer scope (CustomerRows.h), else selected.
    bool DoInit(TCustomPersistent *Obj) override;
    // No line for a sum with neither work plan nor week plannings.
    QString ExportObject(TCustomPersistent *Obj) override;
    // Appends the work plan's UserID under "1A".
    void DoAfterExport(QString &Line, TCustomPersistent *Obj) override;
    // Reads the line; the sum of a customer that is not being imported loses its work plan.
    void DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj) override;
};

// The level sums of one work plan, selected by WorkPlanIDX: the objects are the level-sum mapper's.
class TWorkListProxy : public TLevelSumProxy {
    KV_CLASS(TWorkListProxy)
public:
    using TLevelSumProxy::TLevelSumProxy;

    TLevelSumProxy *GetLevelSumProxy();
    void SetProperties() override;
    TBaseObject *AddElement() override;
    TBaseObject *CreateInstance(std::int32_t AOID) override;
    TProxyObjectList &GetObjectList() override;
    void DestroyInstance(TBaseObject *Obj) override;

private:
    TLevelSumProxy *m_levelSums = nullptr;
};

class TLevelTotalSumProxy : public TTimeCostPTProxy {
    KV_CLASS(TLevelTotalSumProxy)
public:
    using TTimeCostPTProxy::TTimeCostPTProxy;
    void SetProperties() override;
    // A level's totals from the open customer scope (CustomerRows.h), else selected.
    bool DoInit(TCustomPersistent *Obj) override;
    // The owner is made with the class its level row has.
    void GetOwner(TBaseObject *Obj, std::int32_t OwnerOID) override;
};

class TDepartmentSumProxy : public TTimeCostPTProxy {
    KV_CLASS(TDepartmentSumProxy)
public:
    using TTimeCostPTProxy::TTimeCostPTProxy;
    void SetProperties() override;
};

class TDepartmentTotalSumProxy : public TTimeCostPTProxy {
    KV_CLASS(TDepartmentTotalSumProxy)
public:
    using TTimeCostPTProxy::TTimeCostPTProxy;
    void SetProperties() override;
};

class TBasisModelSumProxy : public TTimeCostProxy {
    KV_CLASS(TBasisModelSumProxy)
public:
    using TTimeCostProxy::TTimeCostProxy;
    void SetProperties() override;
};

class TWorkPlanSumProxy : public TTimeCostProxy {
    KV_CLASS(TWorkPlanSumProxy)
public:
    using TTimeCostProxy::TTimeCostProxy;
    void SetProperties() override;
};

class TWorkPlanTotalSumProxy : public TTimeCostProxy {
    KV_CLASS(TWorkPlanTotalSumProxy)
public:
    using TTimeCostProxy::TTimeCostProxy;
    void SetProperties() override;
};

} // namespace kv
