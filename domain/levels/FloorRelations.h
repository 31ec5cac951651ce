#pragma once
// Floor lines: a room has one floor line per plan type naming its floor type, and under it one
// line per method slot (normal, thorough and trim methods of the programmes P1 to P3, periodic and
// spring methods) plus the lines of the floor type's standard methods. Choosing a floor type fills
// the slot lines from it; each can then be changed on its own.

#include "domain/levels/ObjectRelations.h"

namespace kv {

class TFloorObject;
class TMethod;
class TObjectMethodList;
class TPeriodProfile;

class TFloorRelation : public TBaseRelation {
    KV_CLASS(TFloorRelation)
public:
    explicit TFloorRelation(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // The 24 method slots in published order (NormalMet1P1 … SpringMet2).
    static constexpr int SlotCount = 24;
    static const std::array<TModelFloorType, SlotCount> &Slots();

    TObjectType GetObjectType() const override { return TObjectType::otFloor; }
    const TClassInfo *GetObjectClass() const override;
    TRelationList *CreateRelationList() override;
    TFloorRelationList *GetFloorRelationList();

    TModelFloorType GetFloorRelatedType() const { EnsureInit(); return m_floorRelatedType; }
    // Stores a changed slot, derives period and frequency kind (method lines only) and writes.
    void SetFloorRelatedType(TModelFloorType Value);
    // The loaders' direct store, with the two derivations.
    void LoadFloorRelatedType(TModelFloorType Value);
    void UpdateModelType();

    // The method of a slot of the sub-list (active plan type); nullptr when the slot is empty.
    TMethod *GetTheMethod(TModelFloorType Slot);
    // Fills the slot; no method deletes the slot's line.
    void SetTheMethod(TMethod *Method, TModelFloorType Slot);
    template <TModelFloorType Slot> TMethod *GetSlotMethod() const
    {
        return const_cast<TFloorRelation *>(this)->GetTheMethod(Slot);
    }
    template <TModelFloorType Slot> void SetSlotMethod(TMethod *Method) { SetTheMethod(Method, Slot); }

    // Rebuilds the sub-lines from a floor type (every plan type in use).
    void AssignFloor(TFloorObject *FloorObject);
    void AssignMethods(TFloorObject *FloorObject);
    // The last plan type of the customer in use; ptAllPlanTypes when plan type 0 is unused.
    TPlanType GetLastPlanType();
    TPeriodProfile *GetPeriodProfile();
    bool PeriodExists(TPeriodType Period);

    bool GetAssigning() const { return m_assigning; }
    TPlanType GetAssigningPlanType() const { return m_assigningPlanType; }

    bool ProgramRelated() override;
    void DoChangeRelation() override;
    void DoReload() override;
    void Assign(TBaseObject *Source) override;

protected:
    ~TFloorRelation() override = default;

private:
    void updatePeriod();
    void updateFreqPeriodType();

    TModelFloorType m_floorRelatedType = TModelFloorType::mftNo;
    bool m_assigning = false;
    TPlanType m_assigningPlanType = TPlanType::ptNoPlanType;
};

class TFloorRelationList : public TRelationList {
    KV_CLASS(TFloorRelationList)
public:
    // As the relation kinds: the factory does not zero the list first.
    explicit TFloorRelationList(TBaseObject *AOwner = nullptr) : TRelationList(AOwner) {}

    TFloorRelation *GetItems(int Index) { return static_cast<TFloorRelation *>(GetItem(Index)); }

    // The first line of a slot of the plan type (the active one when not given): plan type
    // ptAllPlanTypes always matches, and any line matches when the plan type is ptNoPlanType.
    TFloorRelation *GetRelation(TModelFloorType Slot);
    TFloorRelation *GetRelation(TModelFloorType Slot, TPlanType PlanType);
    TMethod *GetMethod(TModelFloorType Slot);
    TMethod *GetMethod(TModelFloorType Slot, TPlanType PlanType);
    TFloorRelation *GetFloorRelation() { return GetRelation(TModelFloorType::mftFloor); }
    // The named forms of GetRelation(Slot).
    TFloorRelation *GetP1Normal1Relation() { return GetRelation(TModelFloorType::mftNormalMet1P1); }
    TFloorRelation *GetP1Normal2Relation() { return GetRelation(TModelFloorType::mftNormalMet2P1); }
    TFloorRelation *GetP1Thorough1Relation() { return GetRelation(TModelFloorType::mftThoroughMet1P1); }
    TFloorRelation *GetP1Thorough2Relation() { return GetRelation(TModelFloorType::mftThoroughMet2P1); }
    TFloorRelation *GetP1Trim1Relation() { return GetRelation(TModelFloorType::mftTrimMet1P1); }
    TFloorRelation *GetP1Trim2Relation() { return GetRelation(TModelFloorType::mftTrimMet2P1); }
    TFloorRelation *GetP2Normal1Relation() { return GetRelation(TModelFloorType::mftNormalMet1P2); }
    TFloorRelation *GetP2Normal2Relation() { return GetRelation(TModelFloorType::mftNormalMet2P2); }
    TFloorRelation *GetP2Thorough1Relation() { return GetRelation(TModelFloorType::mftThoroughMet1P2); }
    TFloorRelation *GetP2Thorough2Relation() { return GetRelation(TModelFloorType::mftThoroughMet2P2); }
    TFloorRelation *GetP2Trim1Relation() { return GetRelation(TModelFloorType::mftTrimMet1P2); }
    TFloorRelation *GetP2Trim2Relation() { return GetRelation(TModelFloorType::mftTrimMet2P2); }
    TFloorRelation *GetP3Normal1Relation() { return GetRelation(TModelFloorType::mftNormalMet1P3); }
    TFloorRelation *GetP3Normal2Relation() { return GetRelation(TModelFloorType::mftNormalMet2P3); }
    TFloorRelation *GetP3Thorough1Relation() { return GetRelation(TModelFloorType::mftThoroughMet1P3); }
    TFloorRelation *GetP3Thorough2Relation() { return GetRelation(TModelFloorType::mftThoroughMet2P3); }
    TFloorRelation *GetP3Trim1Relation() { return GetRelation(TModelFloorType::mftTrimMet1P3); }
    TFloorRelation *GetP3Trim2Relation() { return GetRelation(TModelFloorType::mftTrimMet2P3); }
    TFloorRelation *GetPeriodic1Met1Relation() { return GetRelation(TModelFloorType::mftPeriodic1Met1); }
    TFloorRelation *GetPeriodic1Met2Relation() { return GetRelation(TModelFloorType::mftPeriodic1Met2); }
    TFloorRelation *GetPeriodic2Met1Relation() { return GetRelation(TModelFloorType::mftPeriodic2Met1); }
    TFloorRelation *GetPeriodic2Met2Relation() { return GetRelation(TModelFloorType::mftPeriodic2Met2); }
    TFloorRelation *GetSpring1Relation() { return GetRelation(TModelFloorType::mftSpringMet1); }
    TFloorRelation *GetSpring2Relation() { return GetRelation(TModelFloorType::mftSpringMet2); }

    using TRelationList::Add;
    // A new method line of the active plan type.
    TFloorRelation *Add(TMethod *Method);
    // Fills a slot (a placeholder method counts as none); no method empties it: the slot's line
    // goes. nullptr when nothing was filled.
    TFloorRelation *Add(TMethod *Method, TModelFloorType Slot);
    TFloorRelation *Add(TMethod *Method, TModelFloorType Slot, TPlanType PlanType);
    bool DeleteMethod(TModelFloorType Slot);
    bool DeleteMethod(TModelFloorType Slot, TPlanType PlanType);
    // Five lines (plan types 0 … 4) per standard method of the list.
    void AssignObjMethods(TObjectMethodList *ObjectMethodList);

    using TRelationList::FindItem;
    TFloorRelation *FindItem(const QString &UserID, TItemType ItemType, TModelFloorType Slot, TPlanType PlanType);
    TFloorRelation *FindItem(const QString &UserID, TPlanType PlanType, TPeriodType Period, TModelFloorType Slot);

    TPlanType GetActivePlanType() override;
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;

protected:
    ~TFloorRelationList() override = default;

private:
    TFloorRelation *addFilled(TMethod *Method, TModelFloorType Slot, TPlanType PlanType, bool GivenPlanType);
    bool deleteMethod(TModelFloorType Slot, TPlanType PlanType);
};

} // namespace kv
