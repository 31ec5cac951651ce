#pragma once
// NIR hygiene profiles: up to five impurities of the catalogue and the risk points a profile
// covers (TNIRProfileRel) with a maximum score per impurity; an inspection's profile copies
// (TQC_...); and the scores of one risk point in one sampled room (TInspectedNIRRiscPoint).
//
// Ownership: a profile owns its relation list (made with it); the lists own their items through
// the mappers' identity maps. Impurity and risk-point references are associations: a field owns
// only a private placeholder it was handed (carrying the stored UserID until it is resolved).

#include "domain/quality/NIRImpurities.h"

#include <array>

namespace kv {

class TNIRProfileRelList;
class TNIRHygieneProfileList;

class TNIRHygieneProfile : public TGridObject {
    KV_CLASS(TNIRHygieneProfile)
public:
    static constexpr int ImpurityCount = 5;
    // Makes the relation list.
    explicit TNIRHygieneProfile(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // Impurity N (1-5), resolved by UserID for the profile's owner on its read; the empty
    // placeholder when unset, nullptr for any other N. Not owned.
    virtual TBaseObject *GetImpurity(int N) const;
    void SetImpurity(int N, TBaseObject *Value);
    // Sets impurity N to an unresolved placeholder carrying UserID (the empty placeholder for
    // none), without storing: the loaders' form.
    void LoadImpurityID(int N, const QString &UserID);
    // The UserID impurity N carries, resolved or not; empty for none.
    QString ImpurityID(int N) const;
#define KV_NIR_IMPURITY(N)                                                                         \
    TBaseObject *GetImpurity##N() const { return GetImpurity(N); }                                 \
    void SetImpurity##N(TBaseObject *Value) { SetImpurity(N, Value); }                             \
    bool IsImpurity##N##Active() const { return ImpurityActive(N); }                               \
    QString GetImpurity##N##Name() const { return ImpurityName(N); }                               \
    QString GetImpurity##N##ShortName() const { return ImpurityShortName(N); }
    KV_NIR_IMPURITY(1) KV_NIR_IMPURITY(2) KV_NIR_IMPURITY(3) KV_NIR_IMPURITY(4) KV_NIR_IMPURITY(5)
#undef KV_NIR_IMPURITY
    // Impurity N is set and has a ShortName; false for any other N.
    bool ImpurityActive(int N) const;
    // Name and short name of impurity N; empty when unset or N is outside 1-5.
    QString ImpurityName(int N) const;
    QString ImpurityShortName(int N) const;

    // The relations, ordered by their risk points' UserIDs. Owned.
    virtual TNIRProfileRelList *GetRiscPointList() const { return m_relations.get(); }
    // Assigns Profile's relation list to this one's.
    void AssignToRiscPointList(TNIRHygieneProfile *Profile);

    void ModifyChildren(TCustomModifyer &Modifyer) override;
    // The five impurities, the relations, then the inherited part.
    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    // Frees the placeholders the impurity fields own.
    ~TNIRHygieneProfile() override;
    // For the copies: a profile with the given relation list.
    TNIRHygieneProfile(TBaseObject *AOwner, std::int32_t AOID, TOwned<TNIRProfileRelList> Relations);
    // Impurity N resolved as AClass.
    TBaseObject *resolvedImpurity(int N, const TClassInfo &AClass) const;
    void assignImpurities(TNIRHygieneProfile &Source);

private:
    mutable std::array<TRef, ImpurityCount> m_impurities;
    TOwned<TNIRProfileRelList> m_relations;
};

// An inspection's copy of a profile: its impurities resolve to the inspection's impurity copies;
// copying takes the impurities only (the maxima that apply come with a room's results).
class TQC_NIRHygieneProfile : public TNIRHygieneProfile {
    KV_CLASS(TQC_NIRHygieneProfile)
public:
    explicit TQC_NIRHygieneProfile(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);
    TBaseObject *GetImpurity(int N) const override;
    void AssignTo(TBaseObject *Source) override;

protected:
    ~TQC_NIRHygieneProfile() override = default;
};

// One risk point of a profile with the maximum score per impurity (negative: not checked here).
class TNIRProfileRel : public TBaseObject {
    KV_CLASS(TNIRProfileRel)
public:
    using TBaseObject::TBaseObject;
    // The risk point, resolved by UserID when it is a placeholder; nullptr for none. Not owned.
    TBaseObject *GetNIRRiscPoint() const;
    void SetNIRRiscPoint(TBaseObject *Value);
    // Points the relation at RiscPoint (nullptr: none) without storing: the loaders' form.
    void LoadNIRRiscPoint(TBaseObject *RiscPoint);
    // Points the relation at an unresolved placeholder risk point carrying UserID (none for
    // empty), without storing: the mappers' form.
    void LoadRiscPointID(const QString &UserID);
    TBaseObject *RiscPointRef() const { return m_riscPoint; }
    // Outside a load, a new UserID (other than in letter case) moves the risk point with it: an
    // unresolved placeholder takes the UserID, a resolved point gives way to a new placeholder.
    void SetUserID(const QString &Value) override;
#define KV_NIR_MAX(N)                                                                              \
    std::int8_t GetImpurity##N##Max() const { return GetImpurityMax(N); }                          \
    void SetImpurity##N##Max(std::int8_t Value) { SetImpurityMax(N, Value); }                      \
    bool GetImpurity##N##Active() const { return ImpurityActive(N); }
    KV_NIR_MAX(1) KV_NIR_MAX(2) KV_NIR_MAX(3) KV_NIR_MAX(4) KV_NIR_MAX(5)
#undef KV_NIR_MAX
    // Maximum of impurity N (1-5); 0 for any other N.
    std::int8_t GetImpurityMax(int N) const;
    void SetImpurityMax(int N, std::int8_t Value);
    // Maximum from a wider value (device import, result tables): raises outside -128 ... 127.
    void SetImpurityMaxChecked(int N, std::int64_t Value);
    // The owning profile has impurity N and the maximum is not negative.
    bool ImpurityActive(int N) const;

    // A risk-point child becomes the relation's point and joins the owners' risk-point list.
    void AddChild(TBaseObject *Child) override;
    // The risk point and the maxima, then the inherited part.
    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    // Frees the placeholder the risk-point field owns.
    ~TNIRProfileRel() override;

private:
    TNIRHygieneProfile *profile() const;
    mutable TRef m_riscPoint;
    std::array<std::int8_t, TNIRHygieneProfile::ImpurityCount> m_max{};
};

class TQC_NIRProfileRel : public TNIRProfileRel {
    KV_CLASS(TQC_NIRProfileRel)
public:
    using TNIRProfileRel::TNIRProfileRel;

protected:
    ~TQC_NIRProfileRel() override = default;
};

// A profile's relations, ordered by the UserIDs of their risk points (CompareTextEx); one without
// a risk point sorts first.
class TNIRProfileRelList : public TBaseList {
    KV_CLASS(TNIRProfileRelList)
public:
    explicit TNIRProfileRelList(TBaseObject *AOwner = nullptr);
    TNIRProfileRel *GetItems(int Index) { return static_cast<TNIRProfileRel *>(GetItem(Index)); }
    // The first relation whose risk point is RiscPoint itself; nullptr when none.
    TNIRProfileRel *GetByRiscPoint(const TBaseObject *RiscPoint);
    // The first relation whose risk point's UserID is exactly UserID; nullptr when none.
    TNIRProfileRel *GetByRiscPointID(const QString &UserID);
    // The order of the relations.
    static int CompareRelations(TBaseObject *A, TBaseObject *B);
    // The class of a relation of this list.
    virtual const TClassInfo &ItemClass() const { return TNIRProfileRel::StaticClassInfo(); }

protected:
    ~TNIRProfileRelList() override = default;
};

class TQC_NIRProfileRelList : public TNIRProfileRelList {
    KV_CLASS(TQC_NIRProfileRelList)
public:
    using TNIRProfileRelList::TNIRProfileRelList;
    TQC_NIRProfileRel *GetItems(int Index) { return dynamic_cast<TQC_NIRProfileRel *>(GetItem(Index)); }
    const TClassInfo &ItemClass() const override { return TQC_NIRProfileRel::StaticClassInfo(); }

protected:
    ~TQC_NIRProfileRelList() override = default;
};

// The profiles of a basis set.
class TNIRHygieneProfileList : public TBaseList {
    KV_CLASS(TNIRHygieneProfileList)
public:
    using TBaseList::TBaseList;
    TNIRHygieneProfile *GetItems(int Index) { return static_cast<TNIRHygieneProfile *>(GetItem(Index)); }
    TNIRHygieneProfile *GetNIRHygieneProfile(int Index) { return GetItems(Index); }
    // The profile with that UserID; nullptr when none.
    TNIRHygieneProfile *GetNIRHygieneProfileByID(const QString &UserID);
    // The profile of this list with Profile's UserID (an inspection's copy of a room's profile);
    // nullptr for nullptr or none.
    TNIRHygieneProfile *GetNIRProfileFromRelatedTableNIRProfile(const TBaseObject *Profile);
    // The risk points the relations point into: the owning basis set's; nullptr without one.
    virtual TNIRRiscPointList *OwnersRiscPointList() const;
    // Loads the profile of row Row ("IDX", "ID", "Name", "Comment", "Impurity1"-"Impurity5") into
    // the item with that key (made and added when there is none), marked loaded; returns it.
    TNIRHygieneProfile *GetObjectsDirectlyFromDbTable(const TDataBaseTable &Profiles, int Row);
    // The same, then the relation rows of Relations whose "OwnerIDX" is the profile's key ("IDX",
    // "UserID", "Impurity1Max"-"Impurity5Max"), each pointed at the risk point with its UserID in
    // OwnersRiscPointList (none when absent); the relations are sorted again. Relations is sorted
    // by "OwnerIDX" on the first call.
    TNIRHygieneProfile *GetObjectsDirectlyFromDbTableEXTENDED(const TDataBaseTable &Profiles, int Row,
                                                               TDataBaseTable &Relations);

protected:
    ~TNIRHygieneProfileList() override = default;
    virtual const TClassInfo &ItemClass() const { return TNIRHygieneProfile::StaticClassInfo(); }
};

// An inspection's profile copies; their relations point into the inspection's risk-point copies.
class TQC_NIRHygieneProfileList : public TNIRHygieneProfileList {
    KV_CLASS(TQC_NIRHygieneProfileList)
public:
    using TNIRHygieneProfileList::TNIRHygieneProfileList;
    TQC_NIRHygieneProfile *GetItems(int Index) { return dynamic_cast<TQC_NIRHygieneProfile *>(GetItem(Index)); }
    TQC_NIRHygieneProfile *GetNIRHygieneProfile(int Index) { return GetItems(Index); }
    TNIRRiscPointList *OwnersRiscPointList() const override;

protected:
    ~TQC_NIRHygieneProfileList() override = default;
    const TClassInfo &ItemClass() const override { return TQC_NIRHygieneProfile::StaticClassInfo(); }
};

// The scores of one risk point in one sampled room, judged against its maxima.
class TInspectedNIRRiscPoint : public TBaseObject {
    KV_CLASS(TInspectedNIRRiscPoint)
public:
    using TBaseObject::TBaseObject;
    // Score Result against Maximum: a negative maximum accepts anything.
    static bool AcceptedValue(std::int8_t Result, std::int8_t Maximum) { return Maximum < 0 || Result <= Maximum; }
    // How far Result exceeds a maximum of 0 or more; else 0.
    static std::int8_t ExceedingErrorValue(std::int8_t Result, std::int8_t Maximum);

#define KV_NIR_SCORE(N)                                                                            \
    std::int8_t GetImpurity##N##Max() const { return ImpurityMax(N); }                             \
    void SetImpurity##N##Max(std::int8_t Value) { SetImpurityMax(N, Value); }                      \
    std::int8_t GetImpurity##N##Result() const { return ImpurityResult(N); }                       \
    void SetImpurity##N##Result(std::int8_t Value) { SetImpurityResult(N, Value); }                \
    std::int8_t GetImpurity##N##ExceedingErrors() const { return ImpurityExceedingErrorValue(N); } \
    bool GetImpurity##N##Accepted() const { return ImpurityAccepted(N); }                          \
    bool GetImpurity##N##Rejected() const { return !ImpurityAccepted(N); }                         \
    bool GetImpurity##N##Active() const { return ImpurityActive(N); }
    KV_NIR_SCORE(1) KV_NIR_SCORE(2) KV_NIR_SCORE(3) KV_NIR_SCORE(4) KV_NIR_SCORE(5)
#undef KV_NIR_SCORE
    // The values of impurity N = 1-5; for any other N accepted, not active, 0 and 0.
    std::int8_t ImpurityMax(int N) const;
    std::int8_t ImpurityResult(int N) const;
    bool ImpurityAccepted(int N) const;
    // Maximum and score are both given (neither is -1).
    bool ImpurityActive(int N) const;
    std::int8_t ImpurityExceedingErrorValue(int N) const;
    void SetImpurityMax(int N, std::int8_t Value);
    void SetImpurityResult(int N, std::int8_t Value);
    // The same from wider values (device import, result tables): raise outside -128 ... 127.
    void SetImpurityMaxChecked(int N, std::int64_t Value);
    void SetImpurityResultChecked(int N, std::int64_t Value);
    // All five impurities accepted.
    bool GetAccepted() const;
    bool GetRejected() const { return !GetAccepted(); }
    // Takes Source's UserID (through its setter) and its ten values (directly).
    void CopyAttributs(TInspectedNIRRiscPoint *Source);

protected:
    ~TInspectedNIRRiscPoint() override = default;

private:
    std::array<std::int8_t, TNIRHygieneProfile::ImpurityCount> m_max{}, m_result{};
};

// A sampled room's inspected risk points, ordered by UserID (CompareTextEx).
class TInspectedNIRRiscPointList : public TBaseList {
    KV_CLASS(TInspectedNIRRiscPointList)
public:
    explicit TInspectedNIRRiscPointList(TBaseObject *AOwner = nullptr);
    TInspectedNIRRiscPoint *GetItems(int Index) { return static_cast<TInspectedNIRRiscPoint *>(GetItem(Index)); }
    // The first item whose UserID is exactly UserID; nullptr when none.
    TInspectedNIRRiscPoint *GetByRiscPointID(const QString &UserID);
    // Loads the list first, then the same search.
    TBaseObject *GetItemByID(const QString &UserID) override;
    using TBaseList::GetItemByID;

protected:
    ~TInspectedNIRRiscPointList() override = default;
};

} // namespace kv
