#pragma once
// Inspections: one round of quality control under a sampling plan, with its sampled rooms, its
// states and work states, its action history and its verdict against the plan's rejection number.
//
// Ownership: customer -> sampling scheme -> sampling plan -> inspection (each list owns its items
// through the mappers' identity maps). An inspection owns its room list, its stratum list and its
// three copies of the NIR catalogue; TInspectionList owns its inspections.

#include "domain/core/AssignChanged.h"
#include "domain/core/BaseLists.h"
#include "domain/core/Proxies.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleFamilies.h"
#include "domain/quality/SampleObjects.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/InspectionEnums.h"

#include <array>
#include <functional>
#include <optional>

namespace kv {

class TCustomer;
class TLevel;
class TSamplingPlan;
class TSamplingScheme;
class TSchemeLevelList;

// A getter that loads first and a setter that stores a changed value.
#define KV_SAMPLE_FIELD(Type, Name, Field)                                                         \
    Type Get##Name() const                                                                         \
    {                                                                                              \
        EnsureInit();                                                                              \
        return Field;                                                                              \
    }                                                                                              \
    void Set##Name(Type Value)                                                                     \
    {                                                                                              \
        Init();                                                                                    \
        if (assignChanged(Field, Value))                                                           \
            Update();                                                                              \
    }

// The published key and text of a quality class (for its KV_IMPLEMENT_CLASS), stored as "ID" and
// "Name" and read and written raw: a load neither registers the key again nor re-points anything.
// The mapper declares the key's column; the name's is declared here, at NameAt of the table.
#define KV_QUALITY_STORED_IDENTITY(Class, NameAt)                                                  \
    kv::Published("UserID", &Class::GetUserID, &Class::SetUserID)                                  \
        .StoredAs("ID")                                                                            \
        .StoredThrough(&Class::GetUserIDEx, &Class::SetUserIDEx),                                  \
        kv::Published("Text", &Class::GetText, &Class::SetText)                                    \
            .StoredAs("Name")                                                                      \
            .StoredThrough(&Class::GetText, &Class::SetTextEx)                                     \
            .StoredIn(TFieldType::ftString, 50)                                                    \
            .ColumnAt(NameAt)

// A sampled room and the rooms of an inspection (SampleLevels.h).
class TSampleLevel;
class TSampleLevelList;

// One stratum of a stratified draw: the grouping object it stands for (by key, user ID and name),
// its rooms and the quota of the sample it was given and has drawn, and the inspection's result
// totals over its own rooms.
class TStrataData : public TBaseObject {
    KV_CLASS(TStrataData)
public:
    using TBaseObject::TBaseObject;
    KV_SAMPLE_FIELD(std::int32_t, StrataOID, m_strataOID)
    KV_SAMPLE_FIELD(QString, StrataID, m_strataID)
    KV_SAMPLE_FIELD(QString, StrataName, m_strataName)
    std::int32_t GetSpacesInStrata() const
    {
        EnsureInit();
        return m_spacesInStrata;
    }
    // Only assigns: the count is stored with the stratum's next store.
    void SetSpacesInStrata(std::int32_t Value)
    {
        Init();
        m_spacesInStrata = Value;
    }
    KV_SAMPLE_FIELD(double, CalculatedQuota, m_calculatedQuota)
    KV_SAMPLE_FIELD(std::int32_t, NeededQuotaAmount, m_neededQuotaAmount)
    KV_SAMPLE_FIELD(std::int32_t, PickedQuotaAmount, m_pickedQuotaAmount)

    bool AnyFreeQuota() const { return GetPickedQuotaAmount() < GetNeededQuotaAmount(); }
    double QuotaDiffs() const { return GetCalculatedQuota() - GetNeededQuotaAmount(); }
    // Stores PickedQuotaAmount + 1 and answers it.
    std::int32_t IncPickedQuotaAmount();

    // --- Results over the stratum's rooms (the room list's totals for StrataOID; 0 without an
    // owning inspection) ---------------------------------------------------------------------------
#define KV_ENTRY(Name) std::int32_t Get##Name() const;
    KV_STRATA_COUNTS(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(E, S, Sfx, G, P)                                                                  \
    std::int32_t Get##E##Sfx##SpacesRejected() const;                                              \
    std::int32_t Get##E##Sfx##SpacesWithError() const;
    KV_SURFACE_VERDICTS(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(E, S)                                                                             \
    std::int32_t Get##E##Gr1TotalError() const;                                                    \
    std::int32_t Get##E##Gr1EasyTotalError() const;                                                \
    std::int32_t Get##E##Gr1HardTotalError() const;                                                \
    double Get##E##Gr2AvgErrorPct() const;
    KV_SURFACE_NAMES(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(E, S, Pn, P) double Get##E##Gr2##Pn##AvgErrorPct() const;
    KV_GR2_AVERAGES(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(P, S, K) double Get##P##K##Level() const;
    KV_LEVEL_AVERAGES(KV_ENTRY)
#undef KV_ENTRY
#define KV_ENTRY(K)                                                                                \
    std::int32_t GetHyg##K##AcceptedAsInteger() const;                                             \
    std::int32_t GetHyg##K##RejectedAsInteger() const;
    KV_SAMPLE_LEVEL_HYGIENE(KV_ENTRY)
#undef KV_ENTRY

protected:
    ~TStrataData() override = default;

private:
    // The room list of the inspection that owns the stratum's list; nullptr without one.
    TSampleLevelList *rooms() const;

    std::int32_t m_strataOID = 0;
    QString m_strataID, m_strataName;
    std::int32_t m_spacesInStrata = 0;
    double m_calculatedQuota = 0;
    std::int32_t m_neededQuotaAmount = 0, m_pickedQuotaAmount = 0;
};

// An inspection's strata, sorted by StrataID (SortStrata), and the quota arithmetic of a
// stratified draw.
class TStrataDataList : public TBaseList {
    KV_CLASS(TStrataDataList)
public:
    explicit TStrataDataList(TBaseObject *AOwner = nullptr);
    TStrataData *GetItems(int Index) { return static_cast<TStrataData *>(GetItem(Index)); }

    // The rooms to distribute over the strata (the inspection's count).
    std::int32_t GetTotalQuotaAmount() const { return m_totalQuotaAmount; }
    void SetTotalQuotaAmount(std::int32_t Value) { m_totalQuotaAmount = Value; }
    std::int32_t GetSpacesInStrataSUM();
    double GetNeededQuotaAmountSUM();
    std::int32_t GetNoOfZeroStrata();

    // The first stratum keyed by Key's OID (Key given) or Value; nullptr when none.
    TStrataData *FindStrata(const TBaseObject *Key, std::int32_t Value);
    TStrataData *FindStrataAsLevelValue(std::int32_t Value) { return FindStrata(nullptr, Value); }
    // Counts one more room for the stratum of Key (-1 and empty texts for a missing object) / of
    // Value, adding the stratum when it is new.
    void AddStrataObject(const TBaseObject *Key);
    void AddStrataObjectAsLevelValue(std::int32_t Value);
    // Counts Level into its stratum for Type; false when Level has no key for Type (true, adding
    // nothing, for sstrNone and sstrNIRHygieneLevels).
    bool AddStrata(TLevel *Level, TSampleStratificationType Type);
    // Whether Level's key for Type is Value; false without a key.
    static bool CompareStrata(TLevel *Level, std::int32_t Value, TSampleStratificationType Type);
    // Level's stratum key for Type: the key object's OID (-1 for a level lacking the object), the
    // hygienic level as a number; none where the level has no key (ForAdding: the NIR profile asks
    // for service information too).
    static std::optional<std::int32_t> StrataKey(TLevel *Level, TSampleStratificationType Type,
                                                 bool ForAdding = false);

    static double RoundValue(TRoundType Type, double Value);
    void CalcStrataQuotas();
    void CalcQuotaFirstTime();
    void ResetAllPickedQuotaAmount();
    // Flag changes nothing (kept for the callers' form).
    bool CalcQuotaAddStrata(bool Flag);
    bool CalcQuotaReduceStrata(bool Flag, bool MoreThanOne);
    // List positions, -1 for none; ties keep the first stratum in list order.
    int HighestQuotasPart(bool MoreThanOne);
    int LowestQuotasPart();
    int FindMostSuitableStrataStrait();
    // A draw weighted by the positive rounding remainders in thousandths (the process engine).
    int FindMostSuitableStrataRandom();
    int FindMostSuitableStrata(bool AtRandom)
    {
        return AtRandom ? FindMostSuitableStrataRandom() : FindMostSuitableStrataStrait();
    }
    // Missing strata first, then by StrataID in upper case (CompareTextEx: "9" before "10").
    static int SortStrata(TBaseObject *A, TBaseObject *B);

protected:
    ~TStrataDataList() override = default;

private:
    std::int32_t m_totalQuotaAmount = 0;
};
// The inspection's copies of the NIR catalogue (NIRImpurities.h, NIRHygieneProfiles.h).
class TQC_NIRImpurityList;
class TQC_NIRRiscPointList;
class TQC_NIRHygieneProfileList;

class TInspection : public TSampleObject {
    KV_CLASS(TInspection)
public:
    // Makes the stratum list and takes the scheme's four influence flags when the owner is a plan
    // of a scheme (all false otherwise).
    explicit TInspection(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // --- Owned lists (made on first read; the stratum list with the inspection) ---------------
    TSampleLevelList *GetSampleLevelList() const;
    TStrataDataList *GetStrataDataList() const { return m_strata.get(); }
    TQC_NIRImpurityList *GetNIRImpurityList() const;
    TQC_NIRRiscPointList *GetNIRRiscPointList() const;
    TQC_NIRHygieneProfileList *GetNIRHygieneProfileList() const;

    // --- Stored values ------------------------------------------------------------------------
    TInspectionState GetSampleState() const;
    // Stores a changed state: a not-started state clears SampleCount (and, when loaded, the file
    // time and the two file work states); an accepted state stamps FinalizationDateTime; a loaded
    // inspection writes the state line to its history.
    void SetSampleState(TInspectionState Value);
    TDateTime GetStartDate() const;
    void SetStartDate(TDateTime Value);
    KV_SAMPLE_FIELD(bool, Inspected, m_inspected)
    KV_SAMPLE_FIELD(std::int32_t, SampleCount, m_sampleCount)
    // The lot size when made; a 0 is taken from the plan and stored.
    std::int32_t GetLevelCount();
    KV_SAMPLE_FIELD(std::int32_t, LevelCountEx, m_levelCount)
    KV_SAMPLE_FIELD(std::int32_t, AcceptanceNo, m_acceptanceNo)
    KV_SAMPLE_FIELD(std::int32_t, RejectionNo, m_rejectionNo)
    KV_SAMPLE_FIELD(std::int32_t, AcceptanceNoRound2, m_acceptanceNo2)
    KV_SAMPLE_FIELD(std::int32_t, RejectionNoRound2, m_rejectionNo2)
    KV_SAMPLE_FIELD(TPlanMode, ActivePlanMode, m_activePlanMode)
    KV_SAMPLE_FIELD(TDateTime, GenerateDateTime, m_generateDateTime)
    QString GetFileNamez() const;
    // Stores the name; a loaded inspection given a non-empty name writes the file's name to its
    // history.
    void SetFileNamez(const QString &Value);
    KV_SAMPLE_FIELD(TDateTime, FileDateTime, m_fileDateTime)
    KV_SAMPLE_FIELD(TSyncPathType, SyncPathType, m_syncPathType)
    KV_SAMPLE_FIELD(QString, SyncReferenceName, m_syncReferenceName)
    KV_SAMPLE_FIELD(QString, DirectoryCode, m_directoryCode)
    KV_SAMPLE_FIELD(bool, DisableInfluenceINSTA800, m_disableInsta800)
    KV_SAMPLE_FIELD(bool, DisableInfluenceHygienic, m_disableHygienic)
    KV_SAMPLE_FIELD(bool, DisableInfluenceAddReq, m_disableAddReq)
    KV_SAMPLE_FIELD(bool, DisableInfluenceNIR, m_disableNIR)
    KV_SAMPLE_FIELD(TInspectionWorkStates, InspStates, m_inspStates)
    KV_SAMPLE_FIELD(TDateTime, FinalizationDateTime, m_finalizationDateTime)
    KV_SAMPLE_FIELD(TDateTime, PrintedResultDateTime, m_printedResultDateTime)
    KV_SAMPLE_FIELD(TDateTime, ExportedResultDateTime, m_exportedResultDateTime)
    // The statistics version, area-type set and plan type the inspection was made with.
    KV_SAMPLE_FIELD(std::int32_t, Prop_StatisticalVersion, m_statisticalVersion)
    KV_SAMPLE_FIELD(QString, Prop_AreaTypeSetID, m_areaTypeSetID)
    KV_SAMPLE_FIELD(QString, Prop_AreaTypeSetName, m_areaTypeSetName)
    KV_SAMPLE_FIELD(std::int32_t, Prop_PlanTypeID, m_planTypeID)
    KV_SAMPLE_FIELD(QString, Prop_PlanTypeName, m_planTypeName)
    // The quality profile's eight levels as copied into the inspection (dust and spot of equipment,
    // walls, floors and ceilings), stored and restored as they are, without notification.
    std::array<std::int32_t, 8> &ProfileLevelCopies() { return m_profileLevelCopies; }

    // --- Work states (each change of a loaded inspection writes a history line) ---------------
    bool GetBeenPrintedBeforeInspection() const { return hasWorkState(TInspectionWorkState::iwsPrintedBeforeInspection); }
    void SetBeenPrintedBeforeInspection(bool Value) { setWorkState(TInspectionWorkState::iwsPrintedBeforeInspection, Value); }
    bool GetBeenUpdatedFromServerFile() const { return hasWorkState(TInspectionWorkState::iwsUpdatedFromServerFile); }
    void SetBeenUpdatedFromServerFile(bool Value) { setWorkState(TInspectionWorkState::iwsUpdatedFromServerFile, Value); }
    bool GetBeenExportedToCSV() const { return hasWorkState(TInspectionWorkState::iwsExportedResultCSV); }
    void SetBeenExportedToCSV(bool Value) { setWorkState(TInspectionWorkState::iwsExportedResultCSV, Value); }
    bool GetBeenPrintedResult() const { return hasWorkState(TInspectionWorkState::iwsPrintedResult); }
    void SetBeenPrintedResult(bool Value) { setWorkState(TInspectionWorkState::iwsPrintedResult, Value); }
    bool GetBeenHidden() const { return hasWorkState(TInspectionWorkState::iwsHiddenInspection); }
    // Changes nothing unless the inspection is done.
    void SetBeenHidden(bool Value);
    bool GetBeenUploadedSuccessfully() const { return hasWorkState(TInspectionWorkState::iwsUploadedSuccessfully); }
    void SetBeenUploadedSuccessfully(bool Value) { setWorkState(TInspectionWorkState::iwsUploadedSuccessfully, Value); }

    // --- Kept in memory only --------------------------------------------------------------------
    // Some room waits for a test result: false without storing while not started; otherwise found
    // from the rooms and kept.
    bool GetPendingTestResults();
    void SetPendingTestResults(bool Value);
    bool GetGeneratingFile() const { return m_generatingFile; }
    void SetGeneratingFile(bool Value) { m_generatingFile = Value; }
    // The progress hook called during long loops; DoNotifyEvent: true when one is set.
    void SetNotifyEvent(std::function<void(TInspection *)> Handler) { m_notify = std::move(Handler); }
    bool DoNotifyEvent();

    // --- Owners ---------------------------------------------------------------------------------
    // The owning plan / its scheme / the scheme's customer; nullptr when missing.
    TSamplingPlan *SamplingPlan() const;
    TSamplingScheme *SamplingScheme() const;
    TCustomer *Customer() const;
    TSampleSizeType GetSampleSizeType() const;
    // The scheme's NIRInspection; false without plan or scheme.
    bool NIRInspectionActivated() const;

    // --- Status tests ---------------------------------------------------------------------------
    bool Status_Done() const;
    bool Status_DoneOrAwaitingResults() const;
    bool Status_StartedOrAssigned() const;
    bool Status_NotStarted() const;
    bool Status_Distributed() const;
    bool Status_IsActive() const;

    // --- Counts over the rooms (0 while not inspected, except GetRejectCount) --------------------
    std::int32_t GetRejectCount();
    std::int32_t AcceptedCount();
    std::int32_t RejectedCount();
    std::int32_t AcceptedWithoutInspectionCount();
    std::int32_t PTR();
    std::int32_t WarningsCount();
    // The smallest / largest InspectedDate of the rooms (the largest counts dates after 0 only); 0
    // without rooms.
    TDateTime InspectStart();
    TDateTime InspectEnd();
    // 1 when Level's sample in this inspection is rejected (accepted), else 0.
    std::int32_t LevelRejectedInInspections(const TBaseObject *Level);
    std::int32_t LevelAcceptedInInspections(const TBaseObject *Level);
    // Whether RejectedRooms rooms rejected on Kind reject the inspection: never while Kind's
    // influence flag is set; else at the rejection number (or, for a double sample, at the second
    // one too).
    bool RejectedOnComponent(TInspectionType Kind, std::int32_t RejectedRooms) const;
    // RejectedOnComponent with the rooms rejected on that kind over all rooms.
    bool GetRejectedOnINSTA800() const;
    bool GetRejectedOnHygienic() const;
    bool GetRejectedOnAddReq() const;
    bool GetRejectedOnNIR() const;
    // Rooms rejected / accepted on one kind alone, over all rooms.
    std::int32_t GetRejectedAmountINSTA800() const;
    std::int32_t GetRejectedAmountHygienic() const;
    std::int32_t GetRejectedAmountAddReq() const;
    std::int32_t GetRejectedAmountNIR() const;
    std::int32_t GetAcceptedAmountINSTA800() const;
    std::int32_t GetAcceptedAmountHygienic() const;
    std::int32_t GetAcceptedAmountAddReq() const;
    std::int32_t GetAcceptedAmountNIR() const;
    // The plan's stratification type; sstrNone without a plan.
    TSampleStratificationType GetSampleStratificationType() const;

    // --- Summaries of the room list (its functions of the same names) ---------------------------
#define KV_ENTRY(Name) std::int32_t Get##Name() const;
    KV_ENTRY(InvTotalGreesEasy) KV_ENTRY(InvTotalGreesHard) KV_ENTRY(FloTotalGreesEasy) KV_ENTRY(FloTotalGreesHard)
    KV_ENTRY(WallTotalGreesEasy) KV_ENTRY(WallTotalGreesHard) KV_ENTRY(CeiTotalGreesHard)
    KV_ENTRY(RejectedRoomsInventory) KV_ENTRY(RejectedRoomsFloor) KV_ENTRY(RejectedRoomsWall)
    KV_ENTRY(RejectedRoomsCeiling) KV_ENTRY(ImageCount)
#undef KV_ENTRY
#define KV_ENTRY(Name) double Get##Name() const;
    KV_ENTRY(InvAvgBigSpotsEasy) KV_ENTRY(InvAvgBigSpotsHard) KV_ENTRY(FloAvgBigSpotsEasy) KV_ENTRY(FloAvgBigSpotsHard)
    KV_ENTRY(WallAvgBigSpotsEasy) KV_ENTRY(WallAvgBigSpotsHard) KV_ENTRY(CeiAvgBigSpotsHard)
#undef KV_ENTRY
#define KV_VALUE(K, V, Type) Type GetHyg##K##_##V() const;
#define KV_ENTRY(K) KV_HYGIENE_SUM_VALUES(KV_VALUE, K)
    KV_SAMPLE_LEVEL_HYGIENE(KV_ENTRY)
#undef KV_ENTRY
#undef KV_VALUE

    // --- Life cycle -----------------------------------------------------------------------------
    // Judges the rooms once inspected: awaiting results, rejected at the plan's rejection number
    // (never for no rejected room), else accepted.
    void SetNewState();
    // Marks the results taken over, judges when SetState, stores and updates the plan's mode.
    void FinishInspection(bool SetState);
    // Deletes the rooms and strata; state sNotStarted (KeepNotStarted) or sNotStartedCanceled;
    // forgets the file.
    void UndoInspection(bool KeepNotStarted);
    void ReopenInspectionForManualInput();
    // Takes FileName (when given) as the inspection file, asks before clearing doubled NIR data,
    // and marks the inspection sent again.
    void ReopenInspectionForImportViaFile(const QString &FileName);
    // Not started, no file being written, every earlier inspection of the plan done (unless the
    // scheme does not switch), and the plan not cancelled.
    bool CanBeStarted();
    // Sent to a device, but neither its file nor a temporary one of the same name exists.
    bool InspectionFileError();
    // The plan's mode for this inspection.
    TPlanMode UpdatePlanModeForInspection();
    void AddHistoryNewDataImported();
    void AddInfoToHistory(const QString &Text);
    // Some room holds two inspected risk points with the same UserID.
    bool AnyDoublesInPreviousSampleLevelsNIRData();

    // --- Making the sample (InspectionMaking.cpp) -----------------------------------------------
    // Rooms to draw per round: the calculator's sample size for the plan's lot, the plan's mode for
    // this inspection (not started or none count as normal) and the plan's sample-size type; 0
    // without calculator, plan or scheme, or with an AQL not above 0.
    std::int32_t GetInspectCount();
    // The sample size of Round (0 or 1) under the scheme's sample-size type, for display.
    std::int32_t InspectAmount(std::int32_t Round);
    // Draws the sample anew from the plan's available rooms and copies the plan's and scheme's
    // numbers and settings; ToManualInput also sets sSendToManualInput. False, with nothing
    // changed, when the count is 0; the previous rooms, strata and NIR copies are deleted only once
    // there is something to draw.
    bool MakeInspection(bool ToManualInput);
    // Takes the scheme's four influence flags when the plan's owner is a scheme, else clears them.
    void CopySettingsFromSamplingScheme();
    // Some sampled room has Level's owner, its UserID (ignoring case) and its Text.
    bool LevelExists(const TBaseObject *Level);
    // The sampled room of the level with RoomKey. A room not in the sample is added in Round when
    // it is an active room of the customer; the addition, or the failure, is written to the
    // history as a correction. Added tells whether no sampled room was there (also when adding
    // failed); nullptr when none could be added.
    TSampleLevel *FindOrAddSampleLevel(std::int32_t RoomKey, std::int32_t Round, std::int32_t ExtraRoomKey,
                                       bool &Added);
    // The random draw of Rounds rounds without replacement rooms (MakeInspection's), the rooms
    // added through the room list.
    void MakeLevelSelectionListRandom(int Rounds) { drawRandom(Rounds, false); }
    // Some sampled room has Level as its replacement.
    bool ExtraLevelExists(const TBaseObject *Level);
    // Gives every sampled room the first qualifying level near its own in the plan's available
    // rooms as its replacement (forwards, then backwards); none found reads as "[Not Available]".
    void MakeExtraLevels();
    // The replacement of Room found from Start in one direction; nullptr when none qualifies.
    TLevel *FindExtraLevel(TSampleLevel *Room, int Start, bool Backwards);
    TLevel *GetExtraLevel(TSampleLevel *Room);
    // Rebuilds the stratum list from the plan's available rooms and balances its quotas to the
    // inspection's count.
    void CalculateStrata();
    // How many rooms the last draw fell short of its count (eligible rooms ran out); 0 normally.
    std::int32_t GetDrawShortfall() const { return m_drawShortfall; }
    // Deletes every inspected risk point of every room, last first.
    void ClearAllPreviousSampleLevelsNIRData();
    // Clears the entered results of every room (TSampleLevel::ClearResult).
    void ClearSampleLevelResult();

    // --- Object framework -----------------------------------------------------------------------
    void AddChild(TBaseObject *Child) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void AssignTo(TBaseObject *Source) override;
    // Copies what an inspection keeps of Source (see the .cpp); empties DirectoryCode.
    void CopyAttributs(TInspection *Source);

protected:
    ~TInspection() override;
    // Renames the inspection file of a deleted inspection when its customer said yes, then frees
    // the owned lists.
    void BeforeDestruction() override;

private:
    bool hasWorkState(TInspectionWorkState State) const { return GetInspStates().Contains(State); }
    void setWorkState(TInspectionWorkState State, bool Value);
    std::int32_t countRooms(TInspectionState State, bool NotAwaiting);
    void retireInspectionFile();
    // The draws of MakeInspection; each adds to the room list through addSampleLevel.
    void drawRandom(int Rounds, bool Stratified);
    void drawTotal();
    void drawModified();
    void drawStratified(int Rounds);
    // Adds the room at Position of the available rooms in Round when it is eligible and (for a
    // stratified draw) a stratum with free quota takes it.
    bool addAtPosition(TSchemeLevelList *Available, int Position, std::int32_t Round, bool Stratified);
    TSampleLevel *addSampleLevel(TLevel *Level, std::int32_t Round);
    // Copies the profile's eight levels; answers whether any copy changed.
    bool copyProfileLevels(const TQualityProfile *Profile);
    bool eligibleForDraw(TLevel *Level);
    // The sample's identities and replacements while a draw runs (InspectionMaking.cpp): the
    // eligibility tests look them up instead of scanning the sample. Work runs with one in place.
    struct TDrawIndex;
    template <typename F> void withDrawIndex(F &&Work);

    mutable TOwned<TSampleLevelList> m_sampleLevels;
    TOwned<TStrataDataList> m_strata;
    mutable TOwned<TQC_NIRImpurityList> m_nirImpurities;
    mutable TOwned<TQC_NIRRiscPointList> m_nirRiscPoints;
    mutable TOwned<TQC_NIRHygieneProfileList> m_nirProfiles;
    TInspectionState m_sampleState = TInspectionState::sNotStarted;
    TDateTime m_startDate = 0;
    bool m_inspected = false;
    std::int32_t m_sampleCount = 0, m_levelCount = 0;
    std::int32_t m_acceptanceNo = 0, m_rejectionNo = 0, m_acceptanceNo2 = 0, m_rejectionNo2 = 0;
    TPlanMode m_activePlanMode = TPlanMode::pmNormal;
    TDateTime m_generateDateTime = 0;
    QString m_fileNamez;
    TDateTime m_fileDateTime = 0;
    TSyncPathType m_syncPathType = TSyncPathType::sptNone;
    QString m_syncReferenceName, m_directoryCode;
    bool m_disableInsta800 = false, m_disableHygienic = false, m_disableAddReq = false, m_disableNIR = false;
    TInspectionWorkStates m_inspStates;
    TDateTime m_finalizationDateTime = 0, m_printedResultDateTime = 0, m_exportedResultDateTime = 0;
    std::int32_t m_statisticalVersion = 0, m_planTypeID = 0;
    QString m_areaTypeSetID, m_areaTypeSetName, m_planTypeName;
    std::array<std::int32_t, 8> m_profileLevelCopies{};
    bool m_pendingTestResults = false;
    bool m_generatingFile = false;
    std::int32_t m_drawShortfall = 0;
    TDrawIndex *m_drawIndex = nullptr; // set only for the length of a draw
    std::function<void(TInspection *)> m_notify;
};

// An inspection shown in a plan's history.
KV_QUALITY_CLASS(THistoryInspection, TInspection)

// A plan's inspections, ordered by StartDate (earlier first).
class TInspectionList : public TBaseList {
    KV_CLASS(TInspectionList)
public:
    using TBaseList::TBaseList;
    TInspection *GetItems(int Index) { return static_cast<TInspection *>(GetItem(Index)); }
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // The inspection with Key; nullptr when none.
    TInspection *GetInspection(std::int32_t Key);
    // The first inspection with Key and UniqueID; nullptr when none.
    TInspection *GetInspection(std::int32_t Key, const QString &UniqueID);
    // The first inspection whose StartDate is exactly Date; nullptr when none.
    TInspection *Find(TDateTime Date);
    // StartDate of the first / last inspection; 0 when empty.
    TDateTime GetMinDate();
    TDateTime GetMaxDate();
    // StartDate of the last inspection that is Inspected; 0 when none.
    TDateTime LastInspectedDate();
    // The last inspection, in list order, that is accepted or rejected; nullptr when none is.
    TInspection *LastInspected();
    bool AnyInspectionsDone();
    bool AnyInspectionsDistributed();
    bool AnyInspectionsStartedOrAssigned();
    std::int32_t LevelRejectedInInspections(const TBaseObject *Level);
    std::int32_t LevelAcceptedInInspections(const TBaseObject *Level);
    // The latest such time; 0 when none.
    TDateTime LastInspectionPrintResultDateTime();
    TDateTime LastInspectionExportDateTime();
    // Replaces the inspections by the imported ones.
    void Import(TImportModifyer &Modifyer) override;
    // Both delete while the list is marked destroying.
    void DeleteAll() override;
    // Deletes (also from the database) every inspection that is not started or assigned, last
    // first.
    void DeleteAllNotStarted();

protected:
    ~TInspectionList() override = default;
};

// A part of an inspection file.
class TInspectionPart : public TSampleObject {
    KV_CLASS(TInspectionPart)
public:
    using TSampleObject::TSampleObject;
    KV_SAMPLE_FIELD(QString, FileName, m_fileName)

protected:
    ~TInspectionPart() override = default;

private:
    QString m_fileName;
};
KV_QUALITY_LIST(TInspectionPartList, TInspectionPart)

// Whether a sample in State counts as accepted for the level's counts.
bool SampleStateAccepted(TInspectionState State);
// Whether Path (an existing file, or one to be written in an existing folder) lies inside the
// folder of one of the database's sync folders.
bool InsideSyncFolder(const QString &Path);

// A list made by its owner: while no mapper serves its class there is nothing stored to read, so it
// starts loaded (empty) instead of failing on its first read.
template <typename List> TOwned<List> MakeSamplingList(TBaseObject *Owner)
{
    TOwned<List> list = MakeOwned<List>(Owner);
    TProxyListBase *mappers = ProcessProxyList();
    if (!mappers || !mappers->GetProxy(&List::StaticClassInfo()))
        list->SetLoaded(true);
    return list;
}

} // namespace kv
