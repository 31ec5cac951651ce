#pragma once
// Departments: ten independent department trees A to J per customer. A department carries its
// sub-departments, a time supplement, cost settings and the sums of the levels assigned to it;
// a department relation (levels, relations) holds one department per dimension and records which
// dimensions changed since the assignments were last saved.

#include "domain/core/BaseLists.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>

namespace kv {

class TDepartment;
class TDepartmentList;
class TDepartmentsLevels;
class TDepartmentSumList;
class TDepartmentTotalSumList;
class TTimeCostPTList;
class TWTSPInfo;
namespace ObjectWorkTypes {
class TCostInfo;
}

inline constexpr int DepartmentDimensionCount = 10;

class TDepartmentRelation : public TObjectRelation {
    KV_CLASS(TDepartmentRelation)
public:
    using TObjectRelation::TObjectRelation;

    // The department of dimension Type (the empty department placeholder when unset, its DepType
    // set to Type); nullptr for dtNone.
    TDepartment *Department(TDepartmentType Type) const;
    // ChangeDepartment(current, Value, Type), then the slot is replaced (writes when it differs).
    void SetDepartment(TDepartmentType Type, TDepartment *Value);
    // Puts Value into the slot of its own DepType; false for nullptr, a department already in its
    // slot or a type outside A-J.
    bool DepartmentAssign(TDepartment *Value);
    // Outside loading (or during an import): DoChangeDepartment and marks dimension Type changed.
    void ChangeDepartment(TDepartment *Old, TDepartment *New, TDepartmentType Type);
    // Hook of a department change; nothing here.
    virtual void DoChangeDepartment(TDepartment *Old, TDepartment *New);
    // The dimensions changed since the assignment rows were last written.
    TDepartmentTypeSet GetDepartmentChangedSet() const { return m_changed; }
    void SetDepartmentChangedSet(TDepartmentTypeSet Value) { m_changed = Value; }
    bool GetDepartmentChanged() const { return !m_changed.Empty(); }
    // The slot as stored, without loading or placeholders. Inline: a recalculation reads all ten
    // slots of the level twice.
    TBaseObject *DepartmentRef(TDepartmentType Type) const
    {
        return validType(Type) ? m_deps[std::size_t(Ord(Type) - 1)].get() : nullptr;
    }
    // The loaders' direct store of a slot (no change hook, no write).
    void LoadDepartment(TDepartmentType Type, TDepartment *Value);

#define KV_DEP_ACCESSORS(L)                                                                        \
    TDepartment *GetDepartment##L() const { return Department(TDepartmentType::dtDep##L); }        \
    void SetDepartment##L(TDepartment *V) { SetDepartment(TDepartmentType::dtDep##L, V); }
    KV_DEP_ACCESSORS(A) KV_DEP_ACCESSORS(B) KV_DEP_ACCESSORS(C) KV_DEP_ACCESSORS(D) KV_DEP_ACCESSORS(E)
    KV_DEP_ACCESSORS(F) KV_DEP_ACCESSORS(G) KV_DEP_ACCESSORS(H) KV_DEP_ACCESSORS(I) KV_DEP_ACCESSORS(J)
#undef KV_DEP_ACCESSORS

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TDepartmentRelation() override;
    // Reads slot Type (A-J) and returns its department: an unset slot gives the empty placeholder,
    // a stored one is fetched; nullptr when the slot holds no department.
    TDepartment *InitDep(TDepartmentType Type) const;

private:
    static bool validType(TDepartmentType Type)
    {
        return Ord(Type) >= 1 && Ord(Type) <= DepartmentDimensionCount;
    }

    mutable std::array<TRef, DepartmentDimensionCount> m_deps{}; // associations, not owned
    TDepartmentTypeSet m_changed;
};

class TDepartment : public TObjectRelation {
    KV_CLASS(TDepartment)
public:
    explicit TDepartment(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    TDepartmentType GetDepType() const;
    // Also sets the type of the sub-department list; writes on a change.
    void SetDepType(TDepartmentType Value);
    // The loaders' direct store of the type (sub-list included).
    void LoadDepType(TDepartmentType Value);
    // True when LoadDepType(Value) would change nothing (the type as stored, without loading).
    bool HoldsDepType(TDepartmentType Value) const;
    // Sub-departments, made on first read with the department's type.
    TDepartmentList *GetDepartmentList() const;
    TDepartmentList *DepartmentListRef() const { return m_subList.get(); }
    // The time supplement (the empty record until one is stored).
    TWTSPInfo *GetWTSPInfo() const;
    void SetWTSPInfo(TWTSPInfo *Value);
    // Sums of the levels assigned here, and the same with all sub-departments; made on first read.
    TDepartmentSumList *GetSumList() const;
    TDepartmentTotalSumList *GetSumTotalList() const;
    // Sum of AreaTotalBrutto / AreaTotalNetto of the levels assigned to the department.
    double GetAreaTotalBrutto();
    double GetAreaTotalNetto();

    // Adds one time and cost to the sum entry of the keys and to the total-sum entries of this
    // department and every department above it.
    void UpdateSum(double Time, double Cost, TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan);
    // Moves a level's sums of plan type Plan into / out of the sum list and the total-sum lists up
    // the department chain; Calc brackets each list in a calculation.
    void AddTotals(TTimeCostPTList &Sums, TPlanType Plan, bool FinishCalculation);
    void SubtractTotals(TTimeCostPTList &Sums, TPlanType Plan, bool StartCalculation);
    // The levels assigned to this department in its customer's tree (the caller frees the list).
    TOwned<TDepartmentsLevels> GetLevels();
    // The customer above the department, cached; nullptr when none or a placeholder.
    TBaseObject *GetCustomer() override;

    // The loader's direct store of the supplement.
    void LoadWTSPInfo(TWTSPInfo *Value);
    // The cost rates (owned record, made on first read with the department as owner).
    ObjectWorkTypes::TCostInfo *GetCostInfo() const;
    void SetCostInfo(ObjectWorkTypes::TCostInfo *Value);
    void LoadCostInfo(ObjectWorkTypes::TCostInfo *Value);
    // The rate that prices the pair in programme 1.
    double GetValueCost(TObjectType ObjectType, TWorkType WorkType) const;
    // The rates follow their salaries; false when the refresh failed.
    bool UpdateCosts();

    // The inherited import; then a department in a list has that list read again, one of a
    // customer in no list joins the customer's list of its type and is saved.
    void Import(TImportModifyer &Modifyer) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void AddChild(TBaseObject *Child) override;
    void ClearAssociations() override;

protected:
    ~TDepartment() override;
    TOwned<TTimeCostList> InitSums() override;
    TOwned<TTimeCostList> InitTotalSums() override;

private:
    friend class TDepartmentProxy; // the table mapper reads the stored record without making it
    TDepartmentType m_depType = TDepartmentType::dtNone;
    mutable TOwned<TDepartmentList> m_subList;
    mutable TRef m_wtspInfo; // aggregation
    mutable TRef m_costInfo; // aggregation
    TBaseObject *m_customer = nullptr;
    bool m_customerFound = false;
};

class TDepartmentList : public TBaseList {
    KV_CLASS(TDepartmentList)
public:
    explicit TDepartmentList(TBaseObject *AOwner = nullptr, TDepartmentType AType = TDepartmentType::dtNone)
        : TBaseList(AOwner), m_depType(AType) {}

    TDepartment *GetItems(int Index) { return static_cast<TDepartment *>(GetItem(Index)); }
    void SetItems(int Index, TDepartment *Item) { SetItem(Index, Item); }
    // The type field as set by the maker of the list.
    TDepartmentType GetDepType() const { return m_depType; }
    void SetDepType(TDepartmentType Value) { m_depType = Value; }
    // The type of the top list of the department tree the list belongs to.
    TDepartmentType GetDepartmentType() const;
    // The department with user ID ID, depth first (this list, then each item's sub-list in
    // order); an empty text only matches in this list. nullptr when none.
    TDepartment *GetDepartment(const QString &ID);
    // The department with OID AOID, depth first; nullptr for a negative OID or none.
    TDepartment *GetDepartment(std::int32_t AOID);
    // Walks up from the list's owner while it is stored and no customer.
    TBaseObject *GetCustomer() const;
    // True when no other member of Department's list has the same user ID.
    static bool CheckUserID(TDepartment *Department);

    // Sets a persistent list's type on the department (without writing), adds it and links it with
    // its customer.
    int Add(TBaseObject *Item, bool APrepare) override;
    using TBaseList::Add;
    // The first item of Item's user ID (ignoring case), whose customer has the same user ID and
    // whose class is Item's; nullptr for an empty user ID.
    TBaseObject *GetItemByItem(const TBaseObject *Item) override;
    // The inherited check and the line's "DepartmentType" is the list's type.
    bool CheckObject(TImportModifyer &Modifyer) override;
    // Reads the list's lines: a line whose user ID a department has updates that one; any other
    // makes a new department, which goes again when its user ID clashes with a sibling's.
    void Import(TImportModifyer &Modifyer) override;

protected:
    ~TDepartmentList() override = default;

private:
    TDepartmentType m_depType;
};

} // namespace kv
