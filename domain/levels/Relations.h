#pragma once
// Relations: owners of relation lines that carry their own calculation parameters (model rooms,
// work plans, plans). Besides the department slots and the furnishing they own eight information
// records, each made on first read and replaced through its setter.

#include "domain/levels/Departments.h"

#include <array>

namespace kv {

class TCleaningDays;
class TFactorInfo;
class TParameterInfo;
class TParameterTextInfo;
class TProgramInfo;
class TServiceInfo;
class TWPParameterInfo;
class TWPParameterTextInfo;

class TRelation : public TDepartmentRelation {
    KV_CLASS(TRelation)
public:
    using TDepartmentRelation::TDepartmentRelation;

    // The records, made on first read (the empty record of the class until one is stored).
    TCleaningDays *GetCleaningDays() const;
    void SetCleaningDays(TCleaningDays *Value);
    TFactorInfo *GetFactorInfo() const;
    void SetFactorInfo(TFactorInfo *Value);
    TParameterInfo *GetParameterInfo() const;
    void SetParameterInfo(TParameterInfo *Value);
    TParameterTextInfo *GetParameterTextInfo() const;
    void SetParameterTextInfo(TParameterTextInfo *Value);
    TProgramInfo *GetProgramInfo() const;
    void SetProgramInfo(TProgramInfo *Value);
    TServiceInfo *GetServiceInfo() const;
    void SetServiceInfo(TServiceInfo *Value);
    TWPParameterInfo *GetWPParameterInfo() const;
    void SetWPParameterInfo(TWPParameterInfo *Value);
    TWPParameterTextInfo *GetWPParameterTextInfo() const;
    void SetWPParameterTextInfo(TWPParameterTextInfo *Value);

    // Stored (OID > 0), or programme, service, factor information or cleaning days hold data.
    bool AnyData() const override;
    // Each record copies the source's record of its kind; then the furnishing. Department slots
    // are not copied.
    void AssignTo(TBaseObject *Source) override;
    // A record child becomes the record of its kind; others go to the furnishing.
    void AddChild(TBaseObject *Child) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TRelation() override;

private:
    enum TRecord { rCleaningDays, rFactor, rParameter, rParameterText, rProgram, rService, rWPParameter,
                   rWPParameterText, RecordCount };
    TBaseObject *record(TRecord Kind, const TClassInfo &Class) const;

    mutable std::array<TRef, RecordCount> m_records{}; // aggregations
};

} // namespace kv
