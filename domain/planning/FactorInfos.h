#pragma once
// Correction factor of a plan per object type, in percent (100 = no change).

#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <cstdint>

namespace kv {

class TDataBaseTable;

class TFactorInfo : public TSingleObject {
    KV_CLASS(TFactorInfo)
public:
    // Every factor 100.
    explicit TFactorInfo(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

#define KV_FACTOR(Name, Type)                                                                      \
    std::int32_t Get##Name() const { return get(TObjectType::Type); }                              \
    void Set##Name(std::int32_t V) { set(TObjectType::Type, V); }
    KV_FACTOR(Ceiling, otCeiling)
    KV_FACTOR(Floor, otFloor)
    KV_FACTOR(Inventory, otInventory)
    KV_FACTOR(Outdoor, otOutdoor)
    KV_FACTOR(SupplementaryTime, otSuppTime)
    KV_FACTOR(Wall, otWall)
    KV_FACTOR(Window, otWindow)
#undef KV_FACTOR

    // The factor of object type 1-7; 0 for any other (otAllObjects included).
    std::int32_t GetFactor(TObjectType ObjectType) const;

    // Stored (OID > 0) and some factor not 100.
    bool AnyData() const override;
    // Takes Source's factors (any TFactorInfo, through its getters), then the inherited part.
    void AssignTo(TBaseObject *Source) override;

    // The row of Table whose "IDX" is OID (integer columns "Floor", "Inventory", "Wall",
    // "Ceiling", "Window", "SupplementaryTime", "Outdoor") as the mapper's record for it, owned by
    // AOwner and marked loaded; nullptr for an OID of 0 or less or a missing row.
    static TFactorInfo *AddFactorInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner);

protected:
    ~TFactorInfo() override = default;

private:
    std::int32_t get(TObjectType Type) const { EnsureInit(); return m_factors[std::size_t(Ord(Type))]; }
    void set(TObjectType Type, std::int32_t Value);
    std::array<std::int32_t, 8> m_factors{}; // by object type; [0] unused
};

} // namespace kv
