#pragma once
// The NIR record of a sampled room: which of the room's three NIR hygiene profiles applied, their
// information texts, which profile was inspected and whether the room failed on NIR. A room holds
// one for its own level (TSampleNIRPrimary) and one for its extra level (TSampleNIRExtra).
//
// Ownership: a single record aggregated by its sampled room. The three profile references are
// associations into the inspection's profile copies; a field owns only a private placeholder it
// was handed (carrying the stored UserID until it is resolved).

#include "domain/core/BaseObjects.h"
#include "domain/quality/Inspections.h"

#include <array>

namespace kv {

class TNIRHygieneProfile;

class TSampleNIR : public TSingleObject {
    KV_CLASS(TSampleNIR)
public:
    using TSingleObject::TSingleObject;
    // Profile of slot Type (primary, secondary, tertiary) resolved as the inspection's copy; the
    // empty placeholder when unset; nullptr for nptNone. Not owned.
    TBaseObject *GetNIRProfile(TNIRHygieneProfileType Type) const;
    void SetNIRProfile(TNIRHygieneProfileType Type, TBaseObject *Value);
    // The reference of slot Type as it stands, unresolved placeholders included.
    TBaseObject *NIRProfileRef(TNIRHygieneProfileType Type) const;
    // Sets slot Type to a placeholder carrying UserID (none for empty), without storing: the
    // mapper's form.
    void LoadNIRProfileID(TNIRHygieneProfileType Type, const QString &UserID);
    TBaseObject *GetNIRProfilePrimary() const { return GetNIRProfile(TNIRHygieneProfileType::nptPrimary); }
    TBaseObject *GetNIRProfileSecondary() const { return GetNIRProfile(TNIRHygieneProfileType::nptSecondary); }
    TBaseObject *GetNIRProfileTertiary() const { return GetNIRProfile(TNIRHygieneProfileType::nptTertiary); }
    void SetNIRProfilePrimary(TBaseObject *Value) { SetNIRProfile(TNIRHygieneProfileType::nptPrimary, Value); }
    void SetNIRProfileSecondary(TBaseObject *Value) { SetNIRProfile(TNIRHygieneProfileType::nptSecondary, Value); }
    void SetNIRProfileTertiary(TBaseObject *Value) { SetNIRProfile(TNIRHygieneProfileType::nptTertiary, Value); }

    KV_SAMPLE_FIELD(QString, NIRInfoTextPrimary, m_infoTexts[0])
    KV_SAMPLE_FIELD(QString, NIRInfoTextSecondary, m_infoTexts[1])
    KV_SAMPLE_FIELD(QString, NIRInfoTextTertiary, m_infoTexts[2])
    KV_SAMPLE_FIELD(TNIRHygieneProfileType, UsedNIRProfile, m_usedNIRProfile)
    // User ID and name of the inspected profile as a device reported them back.
    KV_SAMPLE_FIELD(QString, InspectedNIRProfileID, m_inspectedNIRProfileID)
    KV_SAMPLE_FIELD(QString, InspectedNIRProfileName, m_inspectedNIRProfileName)
    KV_SAMPLE_FIELD(bool, Rejected, m_rejected)

    // The profile of the slot UsedNIRProfile names; nullptr for nptNone.
    TBaseObject *GetInspectedNIRProfile() const { return GetNIRProfile(GetUsedNIRProfile()); }
    // The information text of that slot; empty for nptNone.
    QString GetInspectedNIRInfo() const;
    std::int32_t GetRejectedAsInteger() const { return GetRejected() ? 1 : 0; }
    // A record never judged counts as accepted.
    std::int32_t GetAcceptedAsInteger() const { return GetRejected() ? 0 : 1; }
    // Impurity N of the inspected profile; false / empty without one.
    bool ImpurityActive(int N) const;
    QString ImpurityName(int N) const;
    QString ImpurityShortName(int N) const;
    // How many of the impurities 1-5 are active in the inspected profile.
    std::int32_t AmountOfImpurityActive() const;
    TSampleLevel *SampleLevel() const;

    // Source's texts, profile references as they stand, used profile, reported identity and
    // verdict.
    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    // Frees the placeholders the profile fields own.
    ~TSampleNIR() override;

private:
    // The inspected profile as a profile; nullptr for none or the empty placeholder.
    TNIRHygieneProfile *inspected() const;
    mutable std::array<TRef, 3> m_profiles;
    std::array<QString, 3> m_infoTexts;
    TNIRHygieneProfileType m_usedNIRProfile = TNIRHygieneProfileType::nptNone;
    QString m_inspectedNIRProfileID, m_inspectedNIRProfileName;
    bool m_rejected = false;
};

class TSampleNIRPrimary : public TSampleNIR {
    KV_CLASS(TSampleNIRPrimary)
public:
    using TSampleNIR::TSampleNIR;

protected:
    ~TSampleNIRPrimary() override = default;
};

class TSampleNIRExtra : public TSampleNIR {
    KV_CLASS(TSampleNIRExtra)
public:
    using TSampleNIR::TSampleNIR;

protected:
    ~TSampleNIRExtra() override = default;
};

} // namespace kv
