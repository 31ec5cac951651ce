#pragma once
// Time supplements: seven percentages, one per object type, by which calculated times are raised
// (room groups, customers and departments carry one).

#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>

namespace kv {

class TDataBaseTable;

class TWTSPInfo : public TSingleObject {
    KV_CLASS(TWTSPInfo)
public:
    explicit TWTSPInfo(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    double GetCeiling() const { return get(TObjectType::otCeiling); }
    double GetFloor() const { return get(TObjectType::otFloor); }
    double GetInventory() const { return get(TObjectType::otInventory); }
    double GetOutdoor() const { return get(TObjectType::otOutdoor); }
    double GetSupplTime() const { return get(TObjectType::otSuppTime); }
    double GetWall() const { return get(TObjectType::otWall); }
    double GetWindow() const { return get(TObjectType::otWindow); }
    void SetCeiling(double V) { set(TObjectType::otCeiling, V); }
    void SetFloor(double V) { set(TObjectType::otFloor, V); }
    void SetInventory(double V) { set(TObjectType::otInventory, V); }
    void SetOutdoor(double V) { set(TObjectType::otOutdoor, V); }
    void SetSupplTime(double V) { set(TObjectType::otSuppTime, V); }
    void SetWall(double V) { set(TObjectType::otWall, V); }
    void SetWindow(double V) { set(TObjectType::otWindow, V); }

    // The percentage of Type; 0 for otAllObjects and any other value.
    double GetWTSP(TObjectType Type) const;

    bool AnyData() const override;
    void AssignTo(TBaseObject *Source) override;

    // The first row of Table (in table order) whose "IDX" is IDX as the mapper's instance owned by
    // AOwner, loaded; nullptr when there is none.
    static TWTSPInfo *AddWTSPInfo(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner);
    // Reads every stored supplement into SupplementTable when OwnerTable refers to any (a
    // "WTSPInfoIDX" of 0 or more); otherwise reads nothing.
    static void CheckAndLoadWTSPInfoDBTable(TDataBaseTable &OwnerTable, TDataBaseTable &SupplementTable);

private:
    double get(TObjectType Type) const;
    void set(TObjectType Type, double Value);

    std::array<double, 8> m_values{}; // by TObjectType ordinal; [0] unused

protected:
    ~TWTSPInfo() override = default;
};

} // namespace kv
