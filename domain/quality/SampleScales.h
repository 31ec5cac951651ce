#pragma once
// The INSTA 800 count record of one surface of a sampled room (inventory, wall, floor, ceiling).
// In a modified inspection the inspector enters quality levels instead of counts, and the record
// keeps them in four of its count fields.
//
// Ownership: a single record aggregated by its sampled room; the room hands out the class's
// shared empty placeholder until it has one of its own. Records are the mapper's.

#include "domain/core/BaseObjects.h"
#include "domain/quality/Inspections.h"

namespace kv {

class TDataBaseTable;

// A + B + C; raises EIntOverflow past 32 bits instead of wrapping.
std::int32_t CheckedCountSum(std::int32_t A, std::int32_t B, std::int32_t C = 0);

class TSampleScale : public TSingleObject {
    KV_CLASS(TSampleScale)
public:
    using TSingleObject::TSingleObject;
    KV_SAMPLE_FIELD(std::int32_t, BigSpotsEasy, m_bigSpotsEasy)
    KV_SAMPLE_FIELD(std::int32_t, BigSpotsHard, m_bigSpotsHard)
    KV_SAMPLE_FIELD(std::int32_t, DustEasy, m_dustEasy)
    KV_SAMPLE_FIELD(std::int32_t, DustHard, m_dustHard)
    KV_SAMPLE_FIELD(std::int32_t, GarbageEasy, m_garbageEasy)
    KV_SAMPLE_FIELD(std::int32_t, GarbageHard, m_garbageHard)
    KV_SAMPLE_FIELD(std::int32_t, SmallSpotsEasy, m_smallSpotsEasy)
    KV_SAMPLE_FIELD(std::int32_t, SmallSpotsHard, m_smallSpotsHard)
    // The quality profile's levels of this surface when the room was sampled.
    KV_SAMPLE_FIELD(std::int32_t, RequiredBigSpotsLevel, m_requiredBigSpotsLevel)
    KV_SAMPLE_FIELD(std::int32_t, RequiredGreesLevel, m_requiredGreesLevel)

    // Garbage + dust + small spots of the easy / hard part; raises EIntOverflow past 32 bits.
    std::int32_t GetTotalGreesEasy() const;
    std::int32_t GetTotalGreesHard() const;

    // Normal inspection: computed (0 without a calculator), setters ignored. Modified inspection:
    // GreesLevel is DustEasy, BigSpotsLevel BigSpotsEasy, AcceptGreesLevel DustHard and
    // AcceptBigSpotsLevel BigSpotsHard. Raise what the room's NormalInspection raises.
    std::int32_t GetGreesLevel() const;
    void SetGreesLevel(std::int32_t Value);
    std::int32_t GetBigSpotsLevel() const;
    void SetBigSpotsLevel(std::int32_t Value);
    // Normal inspection: the room's agreed level for this surface (-1 without a room).
    std::int32_t GetAcceptGreesLevel() const;
    void SetAcceptGreesLevel(std::int32_t Value);
    std::int32_t GetAcceptBigSpotsLevel() const;
    void SetAcceptBigSpotsLevel(std::int32_t Value);

    // The owning room; nullptr when the owner is none.
    TSampleLevel *SampleLevel() const;
    // The eight counts of Source (a scale) through the setters; the required levels stay.
    void AssignTo(TBaseObject *Source) override;

    // The record of the row of Table whose "IDX" is IDX, made through the mapper, owned by Owner
    // and marked loaded; nullptr for an IDX of 0 or less or a missing row.
    static TSampleScale *AddSampleScaleFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *Owner);

protected:
    ~TSampleScale() override = default;

private:
    // Whether the record counts as in a normal inspection (so without a room).
    bool normal() const;
    std::int32_t m_bigSpotsEasy = 0, m_bigSpotsHard = 0, m_dustEasy = 0, m_dustHard = 0;
    std::int32_t m_garbageEasy = 0, m_garbageHard = 0, m_smallSpotsEasy = 0, m_smallSpotsHard = 0;
    std::int32_t m_requiredBigSpotsLevel = 0, m_requiredGreesLevel = 0;
};

} // namespace kv
