#pragma once
// The DS 2451 hygiene record of one hygienic object kind of a sampled room, and the ten kinds
// (one class each, so that each has its own mapper; all share the table "SampleHygienic").
//
// Ownership: a single record aggregated by its sampled room; the room hands out the class's
// shared empty placeholder until it has one of its own. Records are the mapper's.

#include "domain/core/BaseObjects.h"
#include "domain/quality/Inspections.h"

#include <span>

namespace kv {

class TDataBaseTable;

class TSampleHygienic : public TSingleObject {
    KV_CLASS(TSampleHygienic)
public:
    using TSingleObject::TSingleObject;
    KV_SAMPLE_FIELD(std::int32_t, HumanBio, m_humanBio)
    KV_SAMPLE_FIELD(std::int32_t, DustVisible, m_dustVisible)
    KV_SAMPLE_FIELD(std::int32_t, DustHardlyVisible, m_dustHardlyVisible)
    KV_SAMPLE_FIELD(std::int32_t, WasteLooseDirtVisible, m_wasteVisible)
    KV_SAMPLE_FIELD(std::int32_t, WasteLooseDirtHardlyVisible, m_wasteHardlyVisible)
    KV_SAMPLE_FIELD(bool, Rejected, m_rejected)
    // Human biological material is to be looked for on this object kind.
    KV_SAMPLE_FIELD(bool, CheckHumanBio, m_checkHumanBio)
    // The hygienic level the kind was judged against; 0 or less: not judged.
    KV_SAMPLE_FIELD(std::int32_t, HygienicLevelAcceptance, m_hygienicLevelAcceptance)

    std::int32_t GetRejectedAsInteger() const { return GetRejected() ? 1 : 0; }
    // 0 while not judged, else 1 when not rejected.
    std::int32_t GetAcceptedAsInteger() const;
    TSampleLevel *SampleLevel() const;
    // The eight values of Source (a hygiene record) through the setters.
    void AssignTo(TBaseObject *Source) override;

    // The ten kind classes, in the order of the room's records.
    static std::span<const TClassInfo *const> KindClasses();
    // The record of kind Kind (one of the ten) for the row of Table whose "IDX" is IDX, made
    // through the kind's mapper, owned by Owner and marked loaded; nullptr for an IDX of 0 or
    // less, a missing row or another kind (then nothing is read).
    static TSampleHygienic *AddSampleHygienicFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *Owner,
                                                         const TClassInfo &Kind);

protected:
    ~TSampleHygienic() override = default;

private:
    std::int32_t m_humanBio = 0, m_dustVisible = 0, m_dustHardlyVisible = 0, m_wasteVisible = 0,
                 m_wasteHardlyVisible = 0;
    bool m_rejected = false, m_checkHumanBio = false;
    std::int32_t m_hygienicLevelAcceptance = 0;
};

#define KV_HYGIENIC_KIND(Class)                                                                    \
    class Class : public TSampleHygienic {                                                         \
        KV_CLASS(Class)                                                                            \
    public:                                                                                        \
        using TSampleHygienic::TSampleHygienic;                                                    \
                                                                                                   \
    protected:                                                                                     \
        ~Class() override = default;                                                               \
    };
KV_HYGIENIC_KIND(THygPatientLight)
KV_HYGIENIC_KIND(THygBedside)
KV_HYGIENIC_KIND(THygSinkAndFaucet)
KV_HYGIENIC_KIND(THygScreens)
KV_HYGIENIC_KIND(THygOtherSanitary)
KV_HYGIENIC_KIND(THygGrip)
KV_HYGIENIC_KIND(THygTable)
KV_HYGIENIC_KIND(THygStands)
KV_HYGIENIC_KIND(THygTechInst)
KV_HYGIENIC_KIND(THygOtherTechInst)
#undef KV_HYGIENIC_KIND

} // namespace kv
