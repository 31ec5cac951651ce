#pragma once
// Service profiles and service information. A service profile is a named level of service of a
// basis set: one frequency profile per object type, a quality profile and a cleaning programme.
// A service record is what a level, a plan or a model room uses: its chosen profile and its own
// copy of the choices. A relation line finds the frequency of its object method through it.
//
// References are user IDs resolved on read: frequency profiles within the basis set's object set
// of their type, the quality and the service profile within the basis set.

#include "domain/core/BaseLists.h"
#include "domain/core/GridObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>

namespace kv {

class TBasisSet;
class TDataBaseTable;
class TFreqProfile;
class TObjectBaseSet;
class TProgramInfo;
class TQualityProfile;

// The seven frequency-profile choices and the quality profile.
class TFreqRelation : public TGridObject {
    KV_CLASS(TFreqRelation)
public:
    using TGridObject::TGridObject;

    // The profile of an object type (1 … 7), resolved by user ID in the object set of that type;
    // nullptr for otAllObjects or when none is chosen or found.
    TFreqProfile *GetFreqProfile(TObjectType Type) const;
    void SetFreqProfile(TObjectType Type, TFreqProfile *Value);
    // The same with the value's ownership (a loader's placeholder for the profile).
    void LoadFreqProfile(TObjectType Type, TRefValue Value);
#define KV_FREQ_REF(Name, Type)                                                                    \
    TFreqProfile *Get##Name() const { return GetFreqProfile(TObjectType::Type); }                 \
    void Set##Name(TFreqProfile *V) { SetFreqProfile(TObjectType::Type, V); }
    KV_FREQ_REF(CeilingFreq, otCeiling)
    KV_FREQ_REF(FloorFreq, otFloor)
    KV_FREQ_REF(InventoryFreq, otInventory)
    KV_FREQ_REF(OutDoorFreq, otOutdoor)
    KV_FREQ_REF(SupplTimeFreq, otSuppTime)
    KV_FREQ_REF(WallFreq, otWall)
    KV_FREQ_REF(WindowFreq, otWindow)
#undef KV_FREQ_REF
    // Resolved in the basis set; nullptr when none is chosen or found.
    TQualityProfile *GetQualityProfile() const;
    void SetQualityProfile(TQualityProfile *Value);
    void LoadQualityProfile(TRefValue Value);
    // The user ID a reference carries (also an unresolved one); empty when none.
    QString FreqProfileID(TObjectType Type) const;
    QString QualityProfileID() const;

    // The basis set that scopes the quality profile; nullptr when none.
    virtual TBasisSet *GetBasisSet() const = 0;
    // The object set that scopes the frequency profiles of a type: the basis set's.
    virtual TObjectBaseSet *GetObjectSet(TFreqProfileType Type) const;

    // Stored, or some reference carries a user ID.
    bool AnyData() const override;
    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TFreqRelation() override;
    // A placeholder carrying UserID becomes the reference of the type (loaders).
    void setFreqPlaceholder(TObjectType Type, const QString &UserID);
    void setQualityPlaceholder(const QString &UserID);
    // Installs a placeholder of AClass carrying UserID in Ref (nothing for an empty UserID).
    void setPlaceholder(TRef &Ref, const TClassInfo &AClass, const QString &UserID);

private:
    mutable std::array<TRef, 7> m_profiles{}; // associations, by object type - 1
    mutable TRef m_quality;           // association
};

class TServiceProfile : public TFreqRelation {
    KV_CLASS(TServiceProfile)
public:
    using TFreqRelation::TFreqRelation;

    // The owner.
    TBasisSet *GetBasisSet() const override;
    // Of the owning basis set, or for a profile under a service record of the customer's basis
    // set; nullptr without owner or with a negative owner OID.
    TObjectBaseSet *GetObjectSet(TFreqProfileType Type) const override;
    // The programme record the profile owns (the empty record until one is stored).
    TProgramInfo *GetProgramInfo() const;
    void SetProgramInfo(TProgramInfo *Value);

    bool AnyData() const override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TServiceProfile() override;

private:
    friend class TServiceProfileList; // the bulk load sets the placeholders and links the program record without storing
    mutable TRef m_programInfo; // aggregation
};

class TServiceProfileList : public TBaseList {
    KV_CLASS(TServiceProfileList)
public:
    using TBaseList::TBaseList;

    TServiceProfile *GetItems(int Index) { return static_cast<TServiceProfile *>(GetItem(Index)); }
    // Loads row Row of Table: the list's profile with that IDX, else the mapper's instance added
    // to List (this list when nullptr); references become placeholders, the programme record comes
    // from PgmInfoTable.
    void AddServiceProfileFromDbTable(TDataBaseTable &Table, TDataBaseTable &PgmInfoTable, TBaseList *List, int Row);

protected:
    ~TServiceProfileList() override = default;
};

// The service record of a level, a relation or a model room (owned by it as an aggregate).
class TServiceInfo : public TFreqRelation {
    KV_CLASS(TServiceInfo)
public:
    using TFreqRelation::TFreqRelation;

    // The model room's basis set for a model room owner, else the basis set of the owner's
    // customer; nullptr without owner or with a negative owner OID.
    TBasisSet *GetBasisSet() const override;
    // Resolved in the basis set; nullptr when none is chosen or found.
    TServiceProfile *GetServiceProfile() const;
    void SetServiceProfile(TServiceProfile *Value);
    // The same with the value's ownership (a loader's placeholder for the profile).
    void LoadServiceProfile(TRefValue Value);
    // The user ID the profile reference carries (also an unresolved one); empty when none.
    QString ServiceProfileID() const;
    // Chooses a service: the profile, its seven frequency choices, its quality profile when it has
    // a named one, and for a relation owner a copy of its programme. None clears only the profile.
    void SetNewServiceProfile(TServiceProfile *Profile);

    bool AnyData() const override;
    // A delete walk also deletes the record (unless the empty instance).
    void Modify(TCustomModifyer &Modifyer) override;
    TBaseObject *InitEmptyAggregation(TBaseObject *AOwner, bool ACopy) override;
    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;
    // Inside a bracket only marks pending; the empty instance asks its holder for a real record.
    bool Update() override;

    // The row of Table whose "IDX" is IDX as the mapper's record owned by AOwner, its references
    // placeholders carrying the stored user IDs; nullptr for IDX <= 0 or a missing row.
    static TServiceInfo *AddServiceInfoFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner);

protected:
    ~TServiceInfo() override;

private:
    mutable TRef m_serviceProfile; // association
};

} // namespace kv
