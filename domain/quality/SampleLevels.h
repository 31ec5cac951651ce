#pragma once
// A sampled room: one room of the level tree drawn into an inspection, with its INSTA 800, DS 2451
// and NIR records, its additional-requirement answers, the texts copied from the room when it was
// drawn, its judgement and the per-surface figures reports and totals read.
//
// Ownership: the inspection owns its rooms through their list (the mappers' identity maps hold
// the stored ones). A room aggregates its four scale records, ten hygiene records and two NIR
// records (the class's shared empty placeholder until one of its own is set or loaded); it owns
// its answer and risk-point lists. Level, ExtraLevel, the hygienic room types and the stratum are
// references the room does not own. The "[Not Available]" level handed out for a missing extra
// level, floor or building is one process-wide level that is never stored and never freed.

#include "domain/quality/Inspections.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace kv {

class TAdditionalRequirementInspectionList;
class TCustomer;
class THygienicRoomType;
class TInspectedNIRRiscPointList;
class TLevel;
class TSampleHygienic;
class TSampleNIR;
class TSampleScale;
class TStrataData;
class ISampleCalc;

// The texts copied from the room when it was drawn (its properties and connections), each a
// stored column of the same name.
#define KV_SAMPLE_LEVEL_TEXTS(X)                                                                   \
    X(Prop_AreaTypeID) X(Prop_AreaTypeName) X(Prop_RoomGroupID) X(Prop_RoomGroupName)              \
    X(Prop_ServiceProfileID) X(Prop_ServiceProfileName) X(Prop_FloorTypeID) X(Prop_FloorTypeName)  \
    X(Prop_NIRProfileID) X(Prop_NIRProfileName) X(Prop_PgmCodeP1) X(Prop_PgmCodeP2)                \
    X(Prop_PgmCodeP3) X(Prop_PgmCodeAltP1) X(Prop_PgmCodeAltP2) X(Prop_PgmCodeAltP3)               \
    X(Conn_WorkPlanID) X(Conn_WorkPlanName) X(Conn_TeamsID) X(Conn_TeamsName)                      \
    X(Conn_GroupingAName) X(Conn_GroupingBName) X(Conn_SupervisorID) X(Conn_SupervisorName)        \
    X(Conn_EmployeeID) X(Conn_EmployeeName) X(Conn_DepartmentAID) X(Conn_DepartmentAName)          \
    X(Conn_DepartmentBID) X(Conn_DepartmentBName) X(Conn_DepartmentCID) X(Conn_DepartmentCName)    \
    X(Conn_DepartmentDID) X(Conn_DepartmentDName) X(Conn_DepartmentEID) X(Conn_DepartmentEName)    \
    X(Conn_DepartmentFID) X(Conn_DepartmentFName) X(Conn_DepartmentGID) X(Conn_DepartmentGName)    \
    X(Conn_DepartmentHID) X(Conn_DepartmentHName) X(Conn_DepartmentIID) X(Conn_DepartmentIName)    \
    X(Conn_DepartmentJID) X(Conn_DepartmentJName)

// The last verdict of each inspection kind (Booleans) and the levels reached and required per
// surface and group (integers), stored columns of the same names.
#define KV_SAMPLE_LEVEL_RESULT_FLAGS(X) X(Res_INSTA) X(Res_DS2451) X(Res_NIR) X(Res_AddReq)
#define KV_SAMPLE_LEVEL_RESULT_LEVELS(X)                                                           \
    X(Res_INSTAFloorGrp1) X(Res_INSTAFloorGrp2) X(Res_INSTAInventoryGrp1) X(Res_INSTAInventoryGrp2) \
    X(Res_INSTAWallGrp1) X(Res_INSTAWallGrp2) X(Res_INSTACeilingGrp1) X(Res_INSTACeilingGrp2)      \
    X(Req_INSTAFloorGrp1) X(Req_INSTAFloorGrp2) X(Req_INSTAInventoryGrp1) X(Req_INSTAInventoryGrp2) \
    X(Req_INSTAWallGrp1) X(Req_INSTAWallGrp2) X(Req_INSTACeilingGrp1) X(Req_INSTACeilingGrp2)


class TSampleLevel : public TBaseObject {
    KV_CLASS(TSampleLevel)
public:
    // InspectedDate and InspectionDate 0, state sNotStarted, SampleRound 0, no extra level in use.
    explicit TSampleLevel(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    enum TSurface { sfEquipment, sfWall, sfFloor, sfLoft, SurfaceCount };
    enum TGroup { grAll, gr1, gr2 };
    enum TPart { ptBoth, ptEasy, ptHard };
    enum THygieneKind {
#define KV_ENTRY(Name) hk##Name,
        KV_SAMPLE_LEVEL_HYGIENE(KV_ENTRY)
#undef KV_ENTRY
            HygieneKindCount
    };

    // --- Stored values --------------------------------------------------------------------------
    KV_SAMPLE_FIELD(double, Area, m_area)
    KV_SAMPLE_FIELD(QString, UserNumber, m_userNumber)
    KV_SAMPLE_FIELD(TDateTime, InspectionDate, m_inspectionDate)
    KV_SAMPLE_FIELD(TDateTime, InspectedDate, m_inspectedDate)
    KV_SAMPLE_FIELD(std::int32_t, SortIndex, m_sortIndex)
    KV_SAMPLE_FIELD(std::int32_t, SampleRound, m_sampleRound)
    KV_SAMPLE_FIELD(QString, QualityProfileUserID, m_qualityProfileUserID)
    KV_SAMPLE_FIELD(QString, QualityProfileText, m_qualityProfileText)
#define KV_ENTRY(Name) KV_SAMPLE_FIELD(QString, Name, m_texts[tx##Name])
    KV_SAMPLE_LEVEL_TEXTS(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(Name) KV_SAMPLE_FIELD(bool, Name, m_resultFlags[rf##Name])
    KV_SAMPLE_LEVEL_RESULT_FLAGS(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(Name) KV_SAMPLE_FIELD(std::int32_t, Name, m_resultLevels[rl##Name])
    KV_SAMPLE_LEVEL_RESULT_LEVELS(KV_ENTRY)
#undef KV_ENTRY

    // The verdict, computed on every read (never the stored field).
    TInspectionState GetSampleState() const;
    // Keeps Value in the state field that the "State" column is written from.
    void SetSampleState(TInspectionState Value);
    // The state field as it stands (what the mapper writes and reads).
    TInspectionState GetStoredSampleState() const
    {
        EnsureInit();
        return m_sampleState;
    }

    // --- Records (aggregations: the class's empty placeholder until set) -----------------------
    TSampleScale *GetScale(TSurface Surface) const;
    void SetScale(TSurface Surface, TSampleScale *Value);
    TSampleScale *GetEquipmentLevel() const { return GetScale(sfEquipment); }
    void SetEquipmentLevel(TSampleScale *Value) { SetScale(sfEquipment, Value); }
    TSampleScale *GetWallLevel() const { return GetScale(sfWall); }
    void SetWallLevel(TSampleScale *Value) { SetScale(sfWall, Value); }
    TSampleScale *GetFloorLevel() const { return GetScale(sfFloor); }
    void SetFloorLevel(TSampleScale *Value) { SetScale(sfFloor, Value); }
    TSampleScale *GetLoftLevel() const { return GetScale(sfLoft); }
    void SetLoftLevel(TSampleScale *Value) { SetScale(sfLoft, Value); }
    TSampleHygienic *GetHygiene(THygieneKind Kind) const;
    void SetHygiene(THygieneKind Kind, TSampleHygienic *Value);
#define KV_ENTRY(Name)                                                                             \
    TSampleHygienic *GetHyg##Name() const { return GetHygiene(hk##Name); }                         \
    void SetHyg##Name(TSampleHygienic *Value) { SetHygiene(hk##Name, Value); }
    KV_SAMPLE_LEVEL_HYGIENE(KV_ENTRY)
#undef KV_ENTRY
    TSampleNIR *GetSampleNIRPrimary() const;
    void SetSampleNIRPrimary(TSampleNIR *Value);
    TSampleNIR *GetSampleNIRExtra() const;
    void SetSampleNIRExtra(TSampleNIR *Value);
    // SampleNIRExtra while the extra level is in use, else SampleNIRPrimary.
    TSampleNIR *GetSampleNIRActive() const;
    // Made on first read with the room as owner.
    TAdditionalRequirementInspectionList *GetAddReqInspectionList() const;
    TInspectedNIRRiscPointList *GetInspectedNIRRiscPointList() const;
    // The stratum the room was drawn from; nullptr when none. Not owned.
    TStrataData *GetStrataData() const;
    void SetStrataData(TStrataData *Value);

    // --- Context --------------------------------------------------------------------------------
    // The owner of the room's list (the inspection); nullptr without one.
    TInspection *Inspection() const;
    // The first owner up that is a customer; the walk stops at a negative OID (nullptr then
    // unless that owner is a customer).
    TCustomer *Customer() const;
    ISampleCalc *GetSampleClac() const;
    // The scheme's settings; true, true and false without an owner. Raise "Error finding Sample
    // levels Scheme" when the owners lead to no scheme.
    bool NormalInspection() const;
    bool Level1To5Inspection() const;
    bool JointInspection() const;
    // The plan's profile in a normal inspection, else the one of the level's service; nullptr when
    // none.
    TQualityProfile *QualityProfile() const;

    // --- Levels ---------------------------------------------------------------------------------
    // Never nullptr: an unset Level is the level class's empty placeholder, an unset ExtraLevel
    // the "[Not Available]" level.
    TLevel *GetLevel() const;
    void SetLevel(TBaseObject *Value);
    TLevel *GetExtraLevel() const;
    void SetExtraLevel(TBaseObject *Value);
    // Whether an extra level of its own is set.
    bool ExtraLevelSet() const;
    // The owner and grand-owner of Level / ExtraLevel; the "[Not Available]" level when missing.
    TLevel *GetFloor() const;
    TLevel *GetBuilding() const;
    TLevel *GetExtraRoomFloor() const;
    TLevel *GetExtraRoomBuilding() const;
    // The extra level's values; 0 / empty while it is unset or not stored yet.
    double GetExtraRoomArea() const;
    QString GetExtraRoomUserID() const;
    QString GetExtraRoomUserNumber() const;
    QString GetExtraRoomName() const;
    bool GetUseExtraLevel() const { return m_useExtraLevel; }
    // ExtraRoomArea while the extra level is in use, else Area.
    double TheRightArea() const;
    // Switches the room to its extra level (without one: "[Unknown]" texts, the area kept); true.
    bool DoUseExtraLevel();
    // In use, or the room's UserID is the extra level's or "[Unknown]".
    bool IsExtraLevelUsed() const;
    // The level of this room's customer that matches L (by UserID under the matching parents);
    // nullptr when none.
    TLevel *GetNewLevel(TLevel *L) const;

    // --- Hygienic room types ----------------------------------------------------------------------
    THygienicRoomType *GetHygienicRoomType() const;
    void SetHygienicRoomType(THygienicRoomType *Value);
    THygienicRoomType *GetExtraLevelHygienicRoomType() const;
    void SetExtraLevelHygienicRoomType(THygienicRoomType *Value);
    // By code (the type's UserID): 0 or less clears (code -1), an unknown code keeps the type.
    void SetHygienicRoomTypeInternal(const QString &Code);
    void SetExtraLevelHygienicRoomTypeInternal(const QString &Code);
    std::int32_t HygienicRoomTypeCode() const { return m_hygCodes[0]; }
    std::int32_t ExtraLevelHygienicRoomTypeCode() const { return m_hygCodes[1]; }
    // The type the room is judged by; nullptr when neither the room nor its level has one.
    THygienicRoomType *GetUsedHygienicRoomType() const;
    // The stored codes as text (empty when none): the "HygienicRoomType" columns.
    QString GetHygienicRoomTypeCode() const;
    QString GetExtraLevelHygienicRoomTypeCode() const;

    // --- Defaults and resets ----------------------------------------------------------------------
    void SetAcceptLevels(TQualityProfile *Profile);
    void SecureRequiredValues();
    void SetHygienicDefaultValues(bool UseExtraLevel);
    void SetNIRDefaultValues();
    void ClearResult();
    void ClearSampleScale(TSampleScale *Scale);
    void ClearSampleHygienic(TSampleHygienic *Record);
    void ClearSampleNIRData(TSampleNIR *Record);
    // Keeps the computed verdict in the state field, then judges all four kinds and records the
    // group levels, so every stored result field is current; stores the room.
    void Finish();
    void CopyAttributs(TSampleLevel *Source);

    // --- Agreed levels --------------------------------------------------------------------------
    // Scale's required dust / spot level when it is one of the room's four records, else -1.
    std::int32_t AcceptGreesLevel(const TSampleScale *Scale) const;
    std::int32_t AcceptBigSpotsLevel(const TSampleScale *Scale) const;
#define KV_ENTRY(P, S)                                                                             \
    std::int32_t Get##P##AgreedDustLevel() const { return AgreedLevel(S, false); }                 \
    std::int32_t Get##P##AgreedSpotLevel() const { return AgreedLevel(S, true); }
    KV_SURFACE_PREFIXES(KV_ENTRY)
#undef KV_ENTRY
    std::int32_t AgreedLevel(TSurface Surface, bool Spot) const;

    // --- Judgement ------------------------------------------------------------------------------
    // The surface check with the given required levels (grAll/ptBoth) or a group check.
    bool CheckLevel(TSampleScale *Scale, std::int32_t DustLevel, std::int32_t SpotLevel) const;
    bool CheckLevelNew(TSampleScale *Scale) const;
    bool CheckGroup(TSampleScale *Scale, TGroup Group, TPart Part) const;
    bool CheckLevelNewGr1(TSampleScale *Scale) const { return CheckGroup(Scale, gr1, ptBoth); }
    bool CheckLevelNewGr2(TSampleScale *Scale) const { return CheckGroup(Scale, gr2, ptBoth); }
    bool CheckLevelNewGr1Easy(TSampleScale *Scale) const { return CheckGroup(Scale, gr1, ptEasy); }
    bool CheckLevelNewGr1Hard(TSampleScale *Scale) const { return CheckGroup(Scale, gr1, ptHard); }
    bool CheckLevelNewGr2Easy(TSampleScale *Scale) const { return CheckGroup(Scale, gr2, ptEasy); }
    bool CheckLevelNewGr2Hard(TSampleScale *Scale) const { return CheckGroup(Scale, gr2, ptHard); }
    bool CheckEquipment() const { return CheckLevelNew(GetEquipmentLevel()); }
    bool CheckWall() const { return CheckLevelNew(GetWallLevel()); }
    bool CheckFloor() const { return CheckLevelNew(GetFloorLevel()); }
    // The ceiling is judged on its hard part only.
    bool CheckLoft() const;
    // A surface's check for a group and part; the group-only forms (ptBoth) record the levels.
    bool CheckSurface(TSurface Surface, TGroup Group, TPart Part) const;
    // Records the group levels of all surfaces; the verdicts are discarded.
    void SetResultFields();

    bool AcceptedInspectionINSTA800() const;
    bool AcceptedInspectionINSTA800Regardless() const;
    std::int32_t AcceptedInspectionINSTA800Special() const;
    // The per-surface INSTA 800 verdict; true without an INSTA 800 part.
    bool AcceptedSurface(TSurface Surface, TGroup Group, TPart Part) const;
#define KV_ENTRY(E, S, Sfx, G, P)                                                                  \
    bool GetAcceptedInspectionINSTA800##E##Sfx() const { return AcceptedSurface(S, G, P); }              \
    bool Get##E##Sfx##Rejected() const { return !AcceptedSurface(S, G, P); }                             \
    bool Get##E##Sfx##Error() const { return SurfaceError(S, G, P); }
    KV_SURFACE_VERDICTS(KV_ENTRY)
#undef KV_ENTRY

    bool CheckHygiene(THygieneKind Kind) const;
    bool CheckHygieneValues() const;
    bool AcceptedInspectionHygienic() const;
    bool AcceptedInspectionHygienicRegardless() const;
    std::int32_t AcceptedInspectionHygienicSpecial() const;

    bool CheckNIRValues() const;
    bool CheckNIRValuesByImpurity(int N) const;
    bool AcceptedInspectionNIR() const;
    bool AcceptedInspectionNIRRegardless() const;
    std::int32_t AcceptedInspectionNIRSpecial() const;
    // 0 when impurity N is not active in the active NIR record, 1 accepted, 4 rejected.
    std::int32_t NIRImpurityStatusFromRiscPoints(int N) const;
    // The same for N 1-5, 0 otherwise.
    std::int32_t NIRImpurityStatus(int N) const;
    bool NIRImpurityStatusAccepted(int N) const { return NIRImpurityStatus(N) < 4; }
    bool NIRImpurityStatusRejected(int N) const { return NIRImpurityStatus(N) == 4; }

    bool AcceptedInspectionAdditionalRequirements() const;
    bool AcceptedInspectionAdditionalRequirementsRegardless() const;
    std::int32_t AcceptedInspectionAdditionalRequirementsSpecial() const;

    // All four kinds, stopping at the first that rejects.
    bool AcceptedInspection() const;
    bool GetInspectionResult() const { return AcceptedInspection(); }
    std::int32_t GetAcceptedInspectionAsInteger() const;
    std::int32_t GetRejectedInspectionAsInteger() const;
    bool RejectedInspectionINSTA800() const { return !AcceptedInspectionINSTA800Regardless(); }
    bool RejectedInspectionHygienic() const { return !AcceptedInspectionHygienicRegardless(); }
    bool RejectedInspectionNIR() const { return !AcceptedInspectionNIRRegardless(); }
    bool RejectedInspectionAdditionalRequirements() const { return !AcceptedInspectionAdditionalRequirementsRegardless(); }
    std::int32_t GetRejectedInspectionINSTA800AsInteger() const { return RejectedInspectionINSTA800() ? 1 : 0; }
    std::int32_t GetRejectedInspectionHygienicAsInteger() const { return RejectedInspectionHygienic() ? 1 : 0; }
    std::int32_t GetRejectedInspectionNIRAsInteger() const { return RejectedInspectionNIR() ? 1 : 0; }
    std::int32_t GetRejectedInspectionAdditionalRequirementsAsInteger() const { return RejectedInspectionAdditionalRequirements() ? 1 : 0; }
    std::int32_t GetAcceptedInspectionINSTA800AsInteger() const { return RejectedInspectionINSTA800() ? 0 : 1; }
    std::int32_t GetAcceptedInspectionHygienicAsInteger() const { return RejectedInspectionHygienic() ? 0 : 1; }
    std::int32_t GetAcceptedInspectionNIRAsInteger() const { return RejectedInspectionNIR() ? 0 : 1; }
    std::int32_t GetAcceptedInspectionAdditionalRequirementsAsInteger() const { return RejectedInspectionAdditionalRequirements() ? 0 : 1; }

    // --- Figures ----------------------------------------------------------------------------------
    // Whether the surface shows any count above 0 in that group and part.
    bool SurfaceError(TSurface Surface, TGroup Group, TPart Part) const;
    // Group 1 totals of a part (both: the checked sum); big-spot average over the parts counted.
    std::int32_t Gr1TotalError(TSurface Surface, TPart Part) const;
    double Gr2AvgErrorPct(TSurface Surface) const;
    // The group verdict of a part as 0 or 1 (ptBoth: either part rejected).
    std::int32_t GroupAsInteger(TSurface Surface, TGroup Group, TPart Part, bool Rejected) const;
#define KV_ENTRY(P, S, Prop) std::int32_t Get##P##Prop() const;
    KV_SCALE_COUNTS(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(E, S)                                                                             \
    std::int32_t Get##E##Gr1TotalError() const { return Gr1TotalError(S, ptBoth); }                \
    std::int32_t Get##E##Gr1EasyTotalError() const { return Gr1TotalError(S, ptEasy); }            \
    std::int32_t Get##E##Gr1HardTotalError() const { return Gr1TotalError(S, ptHard); }            \
    double Get##E##Gr2AvgErrorPct() const { return Gr2AvgErrorPct(S); }
    KV_SURFACE_NAMES(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(E, S, G, GV, Pn, P)                                                               \
    std::int32_t Get##E##G##Pn##RejectedAsInteger() const { return GroupAsInteger(S, GV, P, true); }     \
    std::int32_t Get##E##G##Pn##AcceptedAsInteger() const { return GroupAsInteger(S, GV, P, false); }
    KV_GROUP_INTEGERS(KV_ENTRY)
#undef KV_ENTRY

    // --- Other ------------------------------------------------------------------------------------
    // Pictures of Level's image list taken in this room.
    std::int32_t GetImageCount() const;
    // The inspection asks for additional requirements and an answer waits for a test result.
    bool GetPendingTestResults() const;
    // Rejected answers with a warning impact; 0 unless the inspection asks for them.
    std::int32_t GetWarningsCount() const;
    // The active NIR record's values.
    TBaseObject *GetInspectedNIRProfile() const;
    // The inspected profile, or the one the used slot names on the matching level.
    TBaseObject *GetUsedNIRProfile() const;
    bool GetNIRAccepted() const;
    bool GetNIRRejected() const { return !GetNIRAccepted(); }
    std::int32_t GetNIRAcceptedInt() const;
    std::int32_t GetNIRRejectedInt() const;
    bool GetNIRAnyData() const { return GetInspectedNIRProfile() != nullptr; }

    // --- Object framework -------------------------------------------------------------------------
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TSampleLevel() override;

private:
    enum TTextField {
#define KV_ENTRY(Name) tx##Name,
        KV_SAMPLE_LEVEL_TEXTS(KV_ENTRY)
#undef KV_ENTRY
            TextCount
    };
    enum TResultFlag {
#define KV_ENTRY(Name) rf##Name,
        KV_SAMPLE_LEVEL_RESULT_FLAGS(KV_ENTRY)
#undef KV_ENTRY
            ResultFlagCount
    };
    enum TResultLevel {
#define KV_ENTRY(Name) rl##Name,
        KV_SAMPLE_LEVEL_RESULT_LEVELS(KV_ENTRY)
#undef KV_ENTRY
            ResultLevelCount
    };
    const TRef *scaleField(const TSampleScale *Scale) const;
    TSamplingScheme *scheme() const;
    // The scheme's switch of an inspection kind; false without a scheme.
    bool inspects(bool (TSamplingScheme::*Switch)() const) const;
    bool disabled(bool (TInspection::*Flag)() const) const;
    bool insta800Verdict() const;
    void setHygienicRoomTypeByCode(int Slot, const QString &Code);
    std::int32_t &resultLevel(TSurface Surface, TGroup Group, bool Required);

    mutable TRef m_level, m_extraLevel;
    mutable std::array<TRef, SurfaceCount> m_scales;
    mutable std::array<TRef, HygieneKindCount> m_hygiene;
    mutable TRef m_nirPrimary, m_nirExtra;
    TRef m_hygTypes[2]; // the room's and the extra level's type (views)
    std::int32_t m_hygCodes[2] = {-1, -1};
    TRef m_strataData;
    mutable TOwned<TAdditionalRequirementInspectionList> m_addReqs;
    mutable TOwned<TInspectedNIRRiscPointList> m_riscPoints;
    QString m_userNumber, m_qualityProfileUserID, m_qualityProfileText;
    double m_area = 0;
    TDateTime m_inspectionDate = 0, m_inspectedDate = 0;
    TInspectionState m_sampleState = TInspectionState::sNotStarted;
    std::int32_t m_sortIndex = 0, m_sampleRound = 0;
    bool m_useExtraLevel = false;
    std::array<QString, TextCount> m_texts;
    std::array<bool, ResultFlagCount> m_resultFlags{};
    std::array<std::int32_t, ResultLevelCount> m_resultLevels{};
};

// The sampled rooms of one inspection, kept in level-tree order, and the result totals over them.
// Totals that take a stratum key count the rooms of that stratum only (-1 is the stratum of rooms
// lacking the key object); no key counts all rooms. Nothing is cached: every call walks the rooms.
class TSampleLevelList : public TBaseList {
    KV_CLASS(TSampleLevelList)
public:
    using TStrataKey = std::optional<std::int32_t>;
    // Keeps its rooms in the order they are added or sorted into (SortList).
    explicit TSampleLevelList(TBaseObject *AOwner = nullptr);
    TSampleLevel *GetItems(int Index) { return static_cast<TSampleLevel *>(GetItem(Index)); }
    TInspection *Inspection() const;

    // Adds a room made from Level in SampleRound, with the level's texts and context copied;
    // stored once. Answers its index.
    int AddASampleLevel(TLevel *Level, std::int32_t SampleRound);
    // The first room whose Level has OID; nullptr when none.
    TSampleLevel *GetSampleByLevelOID(std::int32_t OID);
    // The first room that stands for Level (its extra level while in use, else its own level).
    TSampleLevel *SampleRoomExistsReturn(const TBaseObject *Level);
    bool SampleRoomExists(const TBaseObject *Level) { return SampleRoomExistsReturn(Level) != nullptr; }
    bool LevelRejectedInInspection(const TBaseObject *Level);
    // sAccepted only (not without inspection, not awaiting results).
    bool LevelAcceptedInInspection(const TBaseObject *Level);
    // SortIndex 1, 2, 3 ... in list order (not while the list is being deleted).
    void SetSortOrder();
    // Sorts by SortLevel with the tolerant merge sort: the order is no strict weak ordering
    // (unrelated levels of different types compare equal), so the base list's sort is not used.
    void SortList();
    static int SortLevel(TBaseObject *A, TBaseObject *B);
    static int ListSortName(TBaseObject *L1, TBaseObject *L2);
    static int CompareUserNumber(TLevel *L1, TLevel *L2);

    // Whether a room in State counts as inspected (accepted, rejected, awaiting results, accepted
    // without inspection); accepted is SampleStateAccepted.
    static bool StateInspected(TInspectionState State);

    // --- Stratum selection ------------------------------------------------------------------------
    // The stratum key of the room at Index (-1 without a room or key object).
    std::int32_t GetStrataOID(int Index);
    bool ItemInStrata(int Index, TStrataKey Strata);

    // --- Totals (S: by stratum key) ------------------------------------------------------------------
#define KV_ENTRY(Name) std::int32_t Name(TStrataKey Strata = {});
    KV_STRATA_COUNTS(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(E, S, Sfx, G, P)                                                                  \
    std::int32_t E##Sfx##SpacesRejected(TStrataKey Strata = {})                                    \
    {                                                                                              \
        return countRooms(Strata, [](TSampleLevel *R) { return !R->AcceptedSurface(TSampleLevel::S, TSampleLevel::G, TSampleLevel::P); }); \
    }                                                                                              \
    std::int32_t E##Sfx##SpacesWithError(TStrataKey Strata = {})                                   \
    {                                                                                              \
        return countRooms(Strata, [](TSampleLevel *R) { return R->SurfaceError(TSampleLevel::S, TSampleLevel::G, TSampleLevel::P); }); \
    }
    KV_SURFACE_VERDICTS(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(E, S)                                                                             \
    std::int32_t E##Gr1TotalError(TStrataKey Strata = {}) { return gr1Total(Strata, TSampleLevel::S, TSampleLevel::ptBoth); } \
    std::int32_t E##Gr1EasyTotalError(TStrataKey Strata = {}) { return gr1Total(Strata, TSampleLevel::S, TSampleLevel::ptEasy); } \
    std::int32_t E##Gr1HardTotalError(TStrataKey Strata = {}) { return gr1Total(Strata, TSampleLevel::S, TSampleLevel::ptHard); } \
    double E##Gr2AvgErrorPct(TStrataKey Strata = {}) { return gr2Average(Strata, TSampleLevel::S, TSampleLevel::ptBoth); }
    KV_SURFACE_NAMES(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(E, S, Pn, P)                                                                      \
    double E##Gr2##Pn##AvgErrorPct(TStrataKey Strata = {}) { return gr2Average(Strata, TSampleLevel::S, TSampleLevel::P); }
    KV_GR2_AVERAGES(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(P, S, K)                                                                          \
    double P##K##Level(TStrataKey Strata = {}) { return levelAverage(Strata, &TSampleLevel::Get##P##K##Level); }
    KV_LEVEL_AVERAGES(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(K)                                                                                \
    std::int32_t Hyg##K##AcceptedAsInteger(TStrataKey Strata = {}) { return hygieneCount(Strata, TSampleLevel::hk##K, true); } \
    std::int32_t Hyg##K##RejectedAsInteger(TStrataKey Strata = {}) { return hygieneCount(Strata, TSampleLevel::hk##K, false); }
    KV_SAMPLE_LEVEL_HYGIENE(KV_ENTRY)
#undef KV_ENTRY

    // --- Over all rooms (0 / false while the list is being deleted) ------------------------------
    // The ten kinds' values: positive HumanBio values summed, the other numbers summed, the two
    // Booleans true when any room's record has them.
#define KV_VALUE(K, V, Type) Type GetHyg##K##_##V();
#define KV_ENTRY(K) KV_HYGIENE_SUM_VALUES(KV_VALUE, K)
    KV_SAMPLE_LEVEL_HYGIENE(KV_ENTRY)
#undef KV_ENTRY
#undef KV_VALUE
#define KV_ENTRY(P, S, Prop)                                                                       \
    std::int32_t Get##P##Prop() { return sumRooms({}, [](TSampleLevel *R) { return R->Get##P##Prop(); }); }
    KV_ENTRY(Wall, sfWall, TotalGreesHard) KV_ENTRY(Wall, sfWall, TotalGreesEasy)
    KV_ENTRY(Flo, sfFloor, TotalGreesHard) KV_ENTRY(Flo, sfFloor, TotalGreesEasy)
    KV_ENTRY(Inv, sfEquipment, TotalGreesHard) KV_ENTRY(Inv, sfEquipment, TotalGreesEasy)
    KV_ENTRY(Cei, sfLoft, TotalGreesHard)
#undef KV_ENTRY
    // The positive values summed over the number of rooms.
#define KV_ENTRY(P, Prop) double Get##P##Avg##Prop() { return positiveAverage(&TSampleLevel::Get##P##Prop); }
    KV_ENTRY(Inv, BigSpotsHard) KV_ENTRY(Inv, BigSpotsEasy) KV_ENTRY(Wall, BigSpotsHard) KV_ENTRY(Wall, BigSpotsEasy)
    KV_ENTRY(Flo, BigSpotsHard) KV_ENTRY(Flo, BigSpotsEasy) KV_ENTRY(Cei, BigSpotsHard)
#undef KV_ENTRY
    std::int32_t GetImageCount();
    std::int32_t GetRejectedRoomsInventory();
    std::int32_t GetRejectedRoomsCeiling();
    std::int32_t GetRejectedRoomsFloor();
    std::int32_t GetRejectedRoomsWall();

protected:
    ~TSampleLevelList() override = default;

private:
    // The stratification type the keys are read with (the inspection's).
    TSampleStratificationType strataType() const;
    // The stratum key of Room under Type (-1 for the rooms lacking the key object).
    static std::int32_t strataOID(TSampleLevel *Room, TSampleStratificationType Type);
    // Calls F for every room of the stratum (all rooms without a key).
    template <typename F> void forRooms(TStrataKey Strata, F &&Visit);
    template <typename F> std::int32_t countRooms(TStrataKey Strata, F &&Test);
    // A checked sum: an overflow raises an error.
    template <typename F> std::int32_t sumRooms(TStrataKey Strata, F &&Value);
    std::int32_t gr1Total(TStrataKey Strata, TSampleLevel::TSurface Surface, TSampleLevel::TPart Part);
    double gr2Average(TStrataKey Strata, TSampleLevel::TSurface Surface, TSampleLevel::TPart Part);
    double levelAverage(TStrataKey Strata, std::int32_t (TSampleLevel::*Value)() const);
    double positiveAverage(std::int32_t (TSampleLevel::*Value)() const);
    std::int32_t hygieneCount(TStrataKey Strata, TSampleLevel::THygieneKind Kind, bool Accepted);
    std::int32_t hygieneSum(TSampleLevel::THygieneKind Kind, std::int32_t (TSampleHygienic::*Value)() const,
                            bool PositiveOnly);
    bool hygieneAny(TSampleLevel::THygieneKind Kind, bool (TSampleHygienic::*Value)() const);
};

// The process-wide "[Not Available]" level (OID -1, never stored).
TLevel *NotAvailableLevel();
// The process-wide "[Not Available]" hygienic room type (OID -1, UserID and name "[Not Available]",
// never stored): the replacement type of a replacement room without one.
THygienicRoomType *NotAvailableHygienicRoomType();

} // namespace kv

namespace kv {

template <typename F> void TSampleLevelList::forRooms(TStrataKey Strata, F &&Visit)
{
    const int n = GetCount();
    // The list's stratification is the same for every room: asked for once per total.
    const TSampleStratificationType type = Strata ? strataType() : TSampleStratificationType::sstrNone;
    for (int i = 0; i < n; ++i)
        if (TSampleLevel *room = GetItems(i); !Strata || *Strata == strataOID(room, type))
            Visit(room);
}

template <typename F> std::int32_t TSampleLevelList::countRooms(TStrataKey Strata, F &&Test)
{
    std::int32_t count = 0;
    forRooms(Strata, [&](TSampleLevel *Room) { count += Test(Room) ? 1 : 0; });
    return count;
}

template <typename F> std::int32_t TSampleLevelList::sumRooms(TStrataKey Strata, F &&Value)
{
    std::int32_t sum = 0;
    forRooms(Strata, [&](TSampleLevel *Room) {
        if (__builtin_add_overflow(sum, std::int32_t(Value(Room)), &sum))
            throw std::overflow_error("Integer overflow in a sum of sampled rooms");
    });
    return sum;
}

} // namespace kv
