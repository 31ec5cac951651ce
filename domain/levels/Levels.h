#pragma once
// Levels: the nodes of a customer's premises (country … building, floor, room, room part). One
// class serves every kind (LevelType); customers and rooms are subclasses. A level stores its own
// geometry and the totals of its subtree, the switches that select what the calculation includes,
// references into the time standards, one-to-one records and its owned lists (children, addresses,
// contacts, instructions, images, graphics, external drawings, sums).
//
// OWNERSHIP: the level owns its lists (TOwned, made on first use) and frees them in a fixed order;
// the levels, addresses and contacts in them belong to their mappers' identity maps. References
// (basis models, hygienic room type, hygiene profiles, inspector, records) are notification links.

#include "domain/core/ProcessVariables.h"
#include "domain/levels/Departments.h"
#include "domain/timestandards/UObjectWorkType.h"
#include "domain/vocabulary/InspectionEnums.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "domain/vocabulary/StateEnums.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace kv {

class TAdress;
class TAdressList;
class TContactList;
class TCustomer;
class TDataBaseTable;
class TExternalDrawingList;
class TISOInfo;
class TInstructionInfoList;
class TLevelDrawing;
struct TCAD_CADObjectsRec;
class TLevelGraphicsList;
class TLevelImageList;
class TLevelList;
class TLevelWorkPlanList;
class TPlan;
class TPlanList;
struct TRect;
class TFactorInfo;
class TFloorRelation;
class TProgramInfo;
class TServiceProfile;
class TLevelSumList;
class TLevelTotalSumList;
class TParameterInfo;
class TServiceInfo;
class TTrimInfo;
class TTrimInfo2;
class TWPParameterInfo;
class TLevel;

// The object by which inspections sort a level into a stratum: a reference (not owned), or for
// hygienic levels only a key and a number text.
struct TStratum {
    TBaseObject *Object = nullptr;
    std::int32_t OID = 0;
    QString UserID;
};

// The hooks of the unique-ID repair: the level being looked at, and a status line. Either may be empty.
using TSetCurrentLevel = std::function<void(TLevel *Level)>;
using TSetStatusTextInfo = std::function<void(const QString &Value)>;

class TLevel : public TDepartmentRelation {
    KV_CLASS(TLevel)
public:
    explicit TLevel(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // From the bulk pool, as the relation lines: a tree load makes levels by the ten thousand.
    static void *operator new(std::size_t Size);
    static void operator delete(void *Block, std::size_t Size) noexcept;

    // --- Kind and tree ----------------------------------------------------------------------------
    // Loads while the kind is still ltNone.
    TLevelType GetLevelType() const;
    // Takes Value while loading or without owner; otherwise only a kind below the owner's (a
    // higher number). Writes and marks the owning list unsorted.
    void SetLevelType(TLevelType Value);
    // The loaders' direct store of the kind.
    void LoadLevelType(TLevelType Value) { m_levelType = Value; }
    // The parent as a level; nullptr for a top level or a non-level owner.
    TLevel *GetParentLevel() const;
    // The child levels, made on first use; on a SQL Server connection an unloaded list loads the
    // children in bulk (unless a bulk load runs or an import fills the level). Inline where the
    // list is there and no connection loads it: a recalculation asks each ancestor.
    TLevelList *GetLevelList() const
    {
        if (m_levelList && CurrConnectionType != TConnectionType::ctSQLServer)
            return m_levelList.get();
        return levelListMadeOrLoaded();
    }
    TLevelList *LevelListRef() const { return m_levelList.get(); }
    // The customer level above (or this level); nullptr when none.
    TCustomer *GetCustomerLevel();
    // Obj as a customer (of the customer class or one below it); nullptr otherwise or for nullptr.
    static TCustomer *CustomerOf(TBaseObject *Obj);

    // --- Identification, order and display texts (LevelTexts.cpp) --------------------------------
    // The user number when the customer uses numbers as primary (even when empty), else the user ID.
    QString GetIdentification();
    // Empty for ltChanges; the user ID down to floor parts; for room groups, rooms and room parts the
    // user number when the customer uses numbers and the number is set, else the user ID.
    QString GetPrioritizedID();
    // The identifications from the highest ancestor of kind >= FromType down to this level, joined
    // with "."; the own identification when that is empty.
    QString GetHierarkiIdentification(TLevelType FromType);
    QString GetHierarkiID() { return GetHierarkiIdentification(TLevelType::ltCustomerPart); }
    QString GetHierarkiIDFull() { return GetHierarkiIdentification(TLevelType::ltCountry); }
    QString GetHierarkiIDInclCustomer() { return GetHierarkiIdentification(TLevelType::ltCustomer); }
    QString GetHierarkiIDInclRegion() { return GetHierarkiIdentification(TLevelType::ltRegion); }
    // The ancestors' tree captions (active user's settings) / names, top first, joined with ", ".
    QString GetOwnerPath() const;
    QString GetOwnerPathNames() const;
    // The name and short name with their placeholders filled (see FormattingDisplayText).
    QString GetTextDisplayed() const { return FormattingDisplayText(GetText(), false); }
    QString GetTextDisplayedStripped() const { return FormattingDisplayText(GetText(), true); }
    QString GetShortNameDisplayed() const { return FormattingDisplayText(GetShortName(), false); }
    QString GetShortNameDisplayedStripped() const { return FormattingDisplayText(GetShortName(), true); }
    // Text with its "~N~" placeholders and "~N~^ ... ^" / "~N*>=k~^ ... ^" segments filled from the
    // level's parameters (1-38), comment (39) and departments (51-70). Bounded for any input.
    QString FormattingDisplayText(const QString &Text, bool Stripped) const;
    // The text of placeholder N alone; empty for other N.
    QString FormattingDisplayTextParameter(int N) const;
    static bool ValidDisplayTextParameter(int N) { return (N >= 1 && N <= 38) || (N >= 51 && N <= 70); }
    static int MaxValidDisplayTextParameter() { return 70; }
    // Tree order of two levels (negative, 0, positive); nullptr sorts first.
    static int CompareLevel(TLevel *Level1, TLevel *Level2, TDisplayedGroupingState GroupingState, bool EmptyFirst);
    // True for the first relation of Relations that holds between this level and Level.
    bool IsRelatedAs(TRelationToTypes Relations, TLevel *Level);
    // The nearest ancestor of exactly that kind; nullptr when a higher kind or the top comes first.
    TLevel *GetParentObject(TLevelType LevelType);
    // The level's own grouping state is dgsNone, so these are empty.
    QString GetGroupSortingID() { return GetGroupSortingIDByDisplayedGroupingState(TDisplayedGroupingState::dgsNone); }
    QString GetGroupSortingText() { return GetGroupSortingTextByDisplayedGroupingState(TDisplayedGroupingState::dgsNone); }
    QString GetGroupSortingIDAndText();
    // For dgsDepartmentA ... J the user ID / text of that department; empty otherwise.
    QString GetGroupSortingIDByDisplayedGroupingState(TDisplayedGroupingState State);
    QString GetGroupSortingTextByDisplayedGroupingState(TDisplayedGroupingState State);

    // --- Geometry -------------------------------------------------------------------------------
    double GetAreaBrutto() const;
    // Adds the change to AreaTotalBrutto (not while loading).
    void SetAreaBrutto(double Value);
    double GetAreaNetto() const;
    void SetAreaNetto(double Value);
    // A customer or a level below answers the stored total; a level above the customer the sum of
    // its children's totals (kept without writing).
    double GetAreaTotalBrutto() const;
    // Stores, writes and, outside loading, passes the change to a stored owner.
    void SetAreaTotalBrutto(double Value);
    double GetAreaTotalNetto() const;
    void SetAreaTotalNetto(double Value);
    // The totals as stored, without summing the children (which would load them).
    double StoredAreaTotalBrutto() const { return m_areaTotalBrutto; }
    double StoredAreaTotalNetto() const { return m_areaTotalNetto; }
    // AreaBrutto - AreaNetto.
    double GetAreaDiff() const;
    // Both totals to 0 directly (no roll-up), one write when either changed.
    void SetAreaTotalZero();
    double GetCircumference() const;
    void SetCircumference(double Value);
    double GetHeight() const;
    void SetHeight(double Value);
    double GetWallPercentage() const;
    void SetWallPercentage(double Value);
    double GetWindowPercentage() const;
    void SetWindowPercentage(double Value);
    // AreaNetto x Height; Circumference x Height.
    double GetVolume() const { return GetAreaNetto() * GetHeight(); }
    double GetWallSpace() const { return GetCircumference() * GetHeight(); }

    // --- Texts and states -----------------------------------------------------------------------
    QString GetNote() const;
    // Refreshes the state icon.
    void SetNote(const QString &Value);
    void SetComment(const QString &Value) override;
    QString GetShortName() const;
    void SetShortName(const QString &Value);
    QString GetUserNumber() const;
    void SetUserNumber(const QString &Value);
    QString GetExternalRef() const;
    void SetExternalRef(const QString &Value);
    TWorkState GetWorkState() const;
    void SetWorkState(TWorkState Value);
    bool GetLockState() const;
    void SetLockState(bool Value);
    bool GetDeleteState() const;
    void SetDeleteState(bool Value);
    // While 0: the position in the owning list + 1 (kept, not written).
    std::int32_t GetSortIndex() const;
    void SetSortIndex(std::int32_t Value);
    // The stored index, 0 while none is set.
    std::int32_t StoredSortIndex() const { return m_sortIndex; }
    TDataExistState GetAdressDataExist() const;
    void SetAdressDataExist(TDataExistState Value);
    TDataExistState GetContactDataExist() const;
    void SetContactDataExist(TDataExistState Value);
    TDataExistState GetDrawingDataExist() const;
    void SetDrawingDataExist(TDataExistState Value);
    TDataExistState GetExtDrawingDataExist() const;
    void SetExtDrawingDataExist(TDataExistState Value);
    // All four data-exist states to deUnknown.
    void ResetDataExist();

    // --- Calculation switches -------------------------------------------------------------------
    bool GetCABT() const;
    void SetCABT(bool Value);
    bool GetCOBT() const;
    void SetCOBT(bool Value);
    bool GetCSBT() const;
    void SetCSBT(bool Value);
    bool GetCTBT() const;
    void SetCTBT(bool Value);
    bool GetIDFIP1() const;
    void SetIDFIP1(bool Value);
    bool GetIDFIP2() const;
    void SetIDFIP2(bool Value);
    bool GetIDFIP3() const;
    void SetIDFIP3(bool Value);
    bool GetCalcCustomerBasedCosts() const;
    void SetCalcCustomerBasedCosts(bool Value);
    bool GetCalcWorkPlanBasedCosts() const;
    void SetCalcWorkPlanBasedCosts(bool Value);
    bool GetCalcDepartmentBasedCosts() const;
    void SetCalcDepartmentBasedCosts(bool Value);
    bool GetCalcObjectAndMethodBasedCosts() const;
    void SetCalcObjectAndMethodBasedCosts(bool Value);
    bool GetIncludePeriodic1Calc() const;
    void SetIncludePeriodic1Calc(bool Value);
    bool GetIncludePeriodic2Calc() const;
    void SetIncludePeriodic2Calc(bool Value);
    bool GetIncludeSpringCleaningCalc() const;
    void SetIncludeSpringCleaningCalc(bool Value);

    // --- References and records -----------------------------------------------------------------
    // The basis models, resolved by user ID within the active basis set.
    TBaseObject *GetBasisModel() const;
    void SetBasisModel(TBaseObject *Value);
    TBaseObject *GetWPBasisModel() const;
    void SetWPBasisModel(TBaseObject *Value);
    // The two model fields as they stand (no load, nothing resolved), for a count that keeps them.
    TBaseObject *BasisModelRef() const { return m_basisModel; }
    TBaseObject *WPBasisModelRef() const { return m_wpBasisModel; }
    // The number (user ID) of the hygienic room type; -1 or 0 for none.
    std::int32_t GetHygienicRoomTypeIDX() const;
    // Links the standard hygienic room type numbered Value; Value <= 0 drops the link (-1).
    void SetHygienicRoomTypeIDX(std::int32_t Value);
    // Stores the number as read, linking nothing (the type is looked up on use).
    void LoadHygienicRoomTypeIDX(std::int32_t Value) { m_hygienicRoomTypeIDX = Value; }
    TBaseObject *GetHygienicRoomType() const;
    // Links Type and stores its number (its user ID; -1 without a type).
    void SetHygienicRoomType(TBaseObject *Type);
    // The hygiene profiles of rank 0 (primary), 1 (secondary) and 2 (tertiary): nullptr when not
    // set, else the profile, resolved by user ID within the active basis set once a mapper of the
    // profiles is there (until then the placeholder carrying the stored user ID).
    TBaseObject *GetNIRProfile(int Rank) const;
    void SetNIRProfile(int Rank, TBaseObject *Value);
    TBaseObject *GetNIRProfilePrimary() const { return GetNIRProfile(0); }
    void SetNIRProfilePrimary(TBaseObject *Value) { SetNIRProfile(0, Value); }
    TBaseObject *GetNIRProfileSecondary() const { return GetNIRProfile(1); }
    void SetNIRProfileSecondary(TBaseObject *Value) { SetNIRProfile(1, Value); }
    TBaseObject *GetNIRProfileTertiary() const { return GetNIRProfile(2); }
    void SetNIRProfileTertiary(TBaseObject *Value) { SetNIRProfile(2, Value); }
    // The inspector, a person of the level's customer: nullptr when not set, else the person,
    // resolved by initials within the customer (until then the placeholder carrying them).
    TBaseObject *GetInspector() const;
    void SetInspector(TBaseObject *Value);
    // The profile / the basis model's info text of that rank; nothing / empty for nptNone.
    TBaseObject *NIRProfile(TNIRHygieneProfileType ProfileType) const;
    QString NIRInfoText(TNIRHygieneProfileType ProfileType);
    // The customer key (OID of the customer the level belongs to).
    std::int32_t GetCustomerIDX() const;
    void SetCustomerIDX(std::int32_t Value);
    // The active basis set / plan type: the customer's; nullptr / ptNoPlanType without customer.
    TBaseObject *GetActiveBasisSet();
    TPlanType GetActivePlanType();
    // The records, made on first read (the empty records until one is stored).
    TParameterInfo *GetParameterInfo() const;
    void SetParameterInfo(TParameterInfo *Value);
    TWPParameterInfo *GetWPParameterInfo() const;
    void SetWPParameterInfo(TWPParameterInfo *Value);
    TISOInfo *GetISOInfo() const;
    void SetISOInfo(TISOInfo *Value);
    TTrimInfo *GetUsedTrimRounds() const;
    void SetUsedTrimRounds(TTrimInfo *Value);
    TTrimInfo2 *GetDoStdOnTrimRounds() const;
    void SetDoStdOnTrimRounds(TTrimInfo2 *Value);
    TServiceInfo *GetServiceInfo() const;
    void SetServiceInfo(TServiceInfo *Value);
    // The drawing holder (its OID is the level's), made on first read.
    TLevelDrawing *GetLevelDrawing() const;
    void SetLevelDrawing(TLevelDrawing *Value);
    // True when the drawing holder keeps a drawing.
    bool HasDrawing() const;
    // The drawing holder's record, text and string.
    TCAD_CADObjectsRec *GetDrawing();
    void SetDrawing(std::unique_ptr<TCAD_CADObjectsRec> Record);
    QString GetDrawingText() const;
    void SetDrawingText(const QString &Value);
    void UpdateDrawing();
    QByteArray DrawingInfoAsString() const;

    // --- Owned lists ----------------------------------------------------------------------------
    TAdressList *GetAdressList() const;
    // Loads the level first.
    TContactList *GetContactList() const;
    TInstructionInfoList *GetInstructionInfoList() const;
    TLevelImageList *GetLevelImageList() const;
    TLevelGraphicsList *GetLevelGraphicsList() const;
    TExternalDrawingList *GetExternalDrawings() const;
    TLevelSumList *GetSumList() const;
    TLevelTotalSumList *GetSumTotalList() const;

    // --- Plans: the active plan carries programme, factors and the inactive flag ------------------
    // The level's plans, one per plan type (made on first use).
    TPlanList *GetPlanList() const;
    // The plan of the active plan type, added when missing.
    TPlan *GetActivePlan();
    TFactorInfo *GetFactorInfo();
    TProgramInfo *GetProgramInfo();
    // The active plan's inactive flag; ByPlanType reads the plan of that type (false without one).
    bool GetInActive();
    bool GetInActiveByPlanType(TPlanType PlanType);
    void SetInActive(bool Value);

    // --- States through the tree and derived figures (LevelStates.cpp) --------------------------
    // True when the level or any ancestor has the state.
    bool GetInActiveAllLevels();
    bool GetLockStateAllLevels();
    bool GetDeleteStateAllLevels();
    // True when a stored ancestor has the state.
    bool InActiveParent();
    bool InActiveParent(TPlanType PlanType);
    bool LockStateParent();
    bool DeleteStateParent();
    bool InActiveSelfOrParent() { return GetInActive() || InActiveParent(); }
    bool InActiveSelfOrParent(TPlanType PlanType) { return GetInActiveByPlanType(PlanType) || InActiveParent(PlanType); }
    bool LockStateSelfOrParent() { return GetLockState() || LockStateParent(); }
    bool DeleteStateSelfOrParent() { return GetDeleteState() || DeleteStateParent(); }
    // The own state, else any level of the subtree (depth first).
    bool LockStateSelfOrChild();
    bool DeleteStateSelfOrChild();
    QString GetActiveInactiveText();
    QString GetActiveText();
    QString GetInactiveText();
    QString GetInactiveTextShort();
    // The net area of the level and its active children; 0 when inactive itself or through a stored
    // ancestor. AreaInActive = AreaTotalNetto - AreaActive.
    double GetAreaActive();
    double GetAreaInActive() { return GetAreaTotalNetto() - GetAreaActive(); }
    // GetAccuFactor x 100; the product of the factors (per cent / 100) of the level and every level
    // above it up to the customer. PlanType is passed on, not used.
    double AccuFactor(TObjectType ObjectType, TPlanType PlanType) { return GetAccuFactor(ObjectType, PlanType) * 100; }
    double GetAccuFactor(TObjectType ObjectType, TPlanType PlanType);
    // The customer's used trim rounds less those this level does not use.
    TPeriodTypes UsedTrimRoundsAsPeriodTypes();
    // False when the customer does not use the round; otherwise the level's own flag.
    bool UsedTrimRoundOverAll(TPeriodType PeriodType, TTrimRoundType TrimRound);

    // Areas of the subtree totals in m2 (all objects and work types, the customer's active plan
    // type) for period 1-3. With nothing in the totals, the working area is the own net area when
    // the work-area policy is on, the level is active itself and through its stored ancestors, and
    // its programme cleans floor or inventory in that period.
    double GetWorkingAreaPeriod(int Period);
    double GetAvgWorkingAreaPeriod(int Period) { return totalsArea(Period, TAreaType::atAvgWorkingArea); }
    double GetProductionAreaPeriod(int Period) { return totalsArea(Period, TAreaType::atProductionArea); }
    double GetAvgProductionAreaPeriod(int Period) { return totalsArea(Period, TAreaType::atAvgProductionArea); }
    double GetAvgWorkingAreaPeriodByPlanType(int Period, TPlanType PlanType);
#define KV_AREA_PERIOD(N)                                                                          \
    double GetWorkingAreaPeriod##N() { return GetWorkingAreaPeriod(N); }                           \
    double GetAvgWorkingAreaPeriod##N() { return GetAvgWorkingAreaPeriod(N); }                     \
    double GetProductionAreaPeriod##N() { return GetProductionAreaPeriod(N); }                     \
    double GetAvgProductionAreaPeriod##N() { return GetAvgProductionAreaPeriod(N); }               \
    double GetAvgWorkingAreaPeriod##N##ByPlanType(TPlanType PlanType)                              \
    {                                                                                              \
        return GetAvgWorkingAreaPeriodByPlanType(N, PlanType);                                     \
    }
    KV_AREA_PERIOD(1) KV_AREA_PERIOD(2) KV_AREA_PERIOD(3)
#undef KV_AREA_PERIOD
    // Work emptied, then filled with the day codes of the active plan / of the level's plan of
    // PlanType (left empty without one).
    void GetWeekPlanWorkArray(TPeriodType PeriodType, bool Flag, TWeekPlanWorkArray &Work);
    void GetWeekPlanWorkArrayPlanType(TPeriodType PeriodType, TPlanType PlanType, bool Flag, TWeekPlanWorkArray &Work);
    // The level has a basis model whose area-based (simple) calculation record holds data and is
    // switched on, and its own sums hold time.
    bool GetTimeRepresentationAreaBased();
    bool GetTimeRepresentationSimpleBased();

    // --- Work plans (LevelWorkPlans.cpp) --------------------------------------------------------
    // The set of work plans the level's sums are assigned to, made on first use.
    TLevelWorkPlanList *GetWorkPlanList() const;
    // True when the level has a sum for the key whose work plan is stored; TimeUsedBy: that plan.
    bool TimeUsed(TObjectType ObjectType, TPeriodType PeriodType, TPlanType PlanType, TWorkType WorkType);
    TBaseObject *TimeUsedBy(TObjectType ObjectType, TPeriodType PeriodType, TPlanType PlanType, TWorkType WorkType);
    // Basis plus basis-and-trim time / number of the sums assigned to WorkPlan.
    double TimeRepresentedByWorkplan(TBaseObject *WorkPlan);
    double AmountOfRepresentedByWorkplan(TBaseObject *WorkPlan);
    // The stored plan of those periods and that plan type with the largest time (else amount); the
    // first of equals; nullptr when none.
    TBaseObject *MainlyUsedWorkplan(TPeriodTypes PeriodTypes, TPlanType PlanType);
    // User IDs of the plans / their leaders / their teams, joined with "; ".
    QString AllUsedWorkplans(TPeriodTypes PeriodTypes, TPlanType PlanType);
    QString AllUsedSupervisors(TPeriodTypes PeriodTypes, TPlanType PlanType);
    QString AllUsedTeams(TPeriodTypes PeriodTypes, TPlanType PlanType);
    // The first stored leader of such a plan; nullptr when none.
    TBaseObject *AnyUsedSupervisors(TPeriodTypes PeriodTypes, TPlanType PlanType);
    // Free time: unassigned sums with time for the pairs.
    double TimeAvalible(TPeriodType PeriodType, TPlanType PlanType, const TObjectWorkTypeRecArray &Pairs);
    double TimeAvalible(TPeriodTypes PeriodTypes, TPlanType PlanType, const TObjectWorkTypeRecArray &Pairs);
    // The first form with WorkPlan's pairs, period and plan type; 0 without a work plan.
    double TimeAvalible(TPeriodType PeriodType, TBaseObject *WorkPlan);
    // 0 every such sum planned, 1 unplanned work without time, 2 unplanned work with time.
    int AnyWorkAvalible(const TObjectWorkTypeRecArray &Pairs, TPeriodTypes PeriodTypes, TPlanType PlanType);
    // The same over WorkPlan's pairs in its period, basis and / or the trim rounds in use.
    int AnyWorkAvalible(TBaseObject *WorkPlan, TBasisTrimType BasisTrimType);
    // True when a sum of WorkPlan's pairs in PeriodType has no work-plan object at all; a missing
    // sum counts as false with IncludeMissing.
    bool AnyWorkAvalible(bool IncludeMissing, TPeriodType PeriodType, TBaseObject *WorkPlan);
    int AnyWorkUsedStatus(TBaseObject *, TBasisTrimType) { return 0; }
    // True when the customer's active plan type has unplanned work with time in PeriodType.
    bool UnassignedWork(TPeriodType PeriodType);
    // The planned time of the customer's current work plan on day Day (0 Monday ... 6 Sunday) of
    // week Week (1-4) from today, this level and its subtree; 0 without customer or current plan.
    double WorkPlanTimeWeekDay(int Week, int Day);
    // The mean of the week's days that lie in the plan; 0 when none does.
    double WorkPlanTimeWeekAverage(int Week);
#define KV_WP_WEEK(W)                                                                              \
    double GetWorkPlanTimeWeek##W##Monday() { return WorkPlanTimeWeekDay(W, 0); }                  \
    double GetWorkPlanTimeWeek##W##Tuesday() { return WorkPlanTimeWeekDay(W, 1); }                 \
    double GetWorkPlanTimeWeek##W##Wednesday() { return WorkPlanTimeWeekDay(W, 2); }               \
    double GetWorkPlanTimeWeek##W##Thursday() { return WorkPlanTimeWeekDay(W, 3); }                \
    double GetWorkPlanTimeWeek##W##Friday() { return WorkPlanTimeWeekDay(W, 4); }                  \
    double GetWorkPlanTimeWeek##W##Saturday() { return WorkPlanTimeWeekDay(W, 5); }                \
    double GetWorkPlanTimeWeek##W##Sunday() { return WorkPlanTimeWeekDay(W, 6); }                  \
    double GetWorkPlanTimeWeek##W##Average() { return WorkPlanTimeWeekAverage(W); }
    KV_WP_WEEK(1) KV_WP_WEEK(2) KV_WP_WEEK(3) KV_WP_WEEK(4)
#undef KV_WP_WEEK

    // --- Basis models, values, links and checks (LevelLookups.cpp) ------------------------------
    // Takes over Model's values under the switches of the editing windows; one write (also for
    // nullptr, which only clears the reference).
    void SetNewBasisModel(TBaseObject *Model);
    void SetNewWPBasisModel(TBaseObject *Model);
    // Gives the level a floor line with Relation's values (made when missing); nullptr deletes the
    // floor line. One write.
    void SetNewFloorRelation(TBaseObject *Relation);
    // Adds a floor line (mftFloor, itObject) to the floor list; answers it.
    TFloorRelation *CreateFloorRelation();
    // The floor line (made when missing) follows Floor with all plan types; nullptr deletes the
    // line. One write.
    void SetNewFloor(TBaseObject *Floor);
    // With "Set data on level while selecting a serviceprofile." the profile's frequencies and
    // quality profile come along; otherwise only the reference.
    void SetNewServiceProfileRelation(TServiceProfile *Profile);
    // True when the basis model, else the window-cleaning model, holds a line other than a floor line.
    bool GetObjectsOnModel();
    // Deletes every line of the six lists other than the floor list.
    void DeleteAllObjectsOnLevel();
    // Texts of the basis model's parameter texts (1-20), of the window-cleaning model's (1-8, the
    // basis model's without one) and the model's hygiene-profile info texts (rank 1-3); empty
    // without a model.
    QString GetParameterText(int N);
    QString GetWPParameterText(int N);
    QString GetNIRInfoText(int Rank);
    // The object of that stratification type (see the stratification table).
    TStratum StratificationObject(TSampleStratificationType StratificationType);
    // The value a formula or a calculation line asks for (see the parameter-type table).
    double ValueFromParameterType(TParameterType ParameterType);
    // True when the level is linked to Obj: any candidate of Obj's exact class with Obj's user ID,
    // else the work-plan list or a relation list holding Obj.
    bool BaseObjectConnection(TBaseObject *Obj);
    static bool BaseObjectCompare(TBaseObject *A, TBaseObject *B);
    static bool BaseObjectCompareSameClassType(TBaseObject *A, TBaseObject *B);
    // The level's own answer, then the children in list order while true.
    bool CheckValidationOfBasisModel(bool IncludeChildren);
    bool CheckValidationOfWPBasisModel(bool IncludeChildren);
    // The plans' programme codes fit the period: for ptNoPlanType and ptAllPlanTypes every plan of
    // the types 0-4 (added when the type is used) until one fails, for one of those types its plan
    // (true without one), true for any other type. The short form uses the active plan type.
    bool CheckValidationOfPgmCode(bool IncludeChildren, TPeriodType PeriodType, TPlanType PlanType);
    bool CheckValidationOfPgmCode(bool IncludeChildren, TPeriodType PeriodType)
    {
        return CheckValidationOfPgmCode(IncludeChildren, PeriodType, GetActivePlanType());
    }
    // The same plan rule, a plan passing when its service record's quality profile is valid.
    bool CheckValidationOfQualityProfile(bool IncludeChildren, TPlanType PlanType);
    // How the service record's quality profile fits the hygienic room type: qhcNone without a type,
    // qhcError without a quality profile, else the type's verdict on the profile's lowest level.
    TQualityHygenicConnectionErrorType GetQualityHygenicConnectionError();
    // The primary hygiene profile is a stored profile with a user ID (see ValidObjectExistsNew).
    bool CheckValidationOfNIRHygieneProfiles(bool IncludeChildren);
    // The primary, else the secondary, else the tertiary profile is stored with a user ID.
    bool AnyValidNIRProfileAvailable();
    // The primary profile is not a placeholder of a profile that was not found (true when unset).
    bool AnyValidNIRProfilePrimaryAvailable();
    // Sample levels of this level in the customer's sampling schemes, by state (0 without customer):
    // all; sSendToDevice; all but sAccepted and sRejected; sRejected; sAccepted, sAwaitingResults
    // and sAcceptedWithoutInspection.
    std::int32_t InspectionCount();
    std::int32_t InspectionCountSendToDevice();
    std::int32_t InspectionCountNotInspected();
    std::int32_t InspectionCountRejected();
    std::int32_t InspectionCountAccepted();
    // The customer's sampling-scheme list's counts of this level; 0 without customer or while the
    // customer is being deleted.
    std::int32_t GetRejectedInspections();
    std::int32_t GetAcceptedInspections();
    // True when this level or (with IncludeChildren) any level below is of that kind.
    bool CheckForAnyConnectedLevelType(TLevelType LevelType, bool IncludeChildren);
    // Repairs possibly shared unique IDs with the user (prompt port); false when the user cancelled.
    bool FixUniqueIDProblems(bool IncludeChildren, bool OnlyFlagged, const TSetCurrentLevel &SetCurrentLevel,
                             const TSetStatusTextInfo &SetStatusText, TUniqueIDFixingType &FixingType);
    // The level joins every section of its customer that overlaps Rect / leaves them all; nothing
    // without a customer.
    void AddToSections(const TRect &Rect);
    void RemoveFromSection();

    // --- Totals through the tree ----------------------------------------------------------------
    // Puts the level's sums of plan type Plan into everything above it: with Recalc first into its
    // own total list (when it has children); then each stored ancestor's totals (with Recalc each
    // ends its calculation); then departments A to J. SubtractTotals takes them out in mirror order.
    void AddTotals(TPlanType Plan, bool Recalc);
    void SubtractTotals(TPlanType Plan, bool Recalc);
    void UpdateTotals(TPlanType Plan, bool Recalc) { AddTotals(Plan, Recalc); }
    // A level joining a stored parent level: the parent's area totals are raised by this level's
    // and the sums added (whatever the area totals, as the subtraction takes them out).
    void AddTotalsToOwner();
    // A level leaving a stored parent level that is not being destroyed: its area totals and sums
    // are taken out of the parent's.
    void SubtractTotalsFromOwner();

    // --- Addresses, contacts and what the level has ---------------------------------------------
    // The address of type 1, 2, 3; nullptr when none.
    TAdress *GetAdress();
    TAdress *GetAdressPost();
    TAdress *GetAdressInvoice();
    // Copies Adress into the address of its type (then writes), or adds it (the list takes it).
    void SetAdress(TAdress *Adress);
    // The type-1 address with data of this level or the nearest level above; nullptr when none.
    TAdress *GetCurrentAdress();
    // False at once for deFalse; otherwise reads the list and stores deTrue / deFalse.
    bool GetAnyAdresses();
    bool GetAnyContacts();
    // Reads the list while deUnknown; true for deTrue.
    bool HasExternalDrawings();
    bool GetAnyLevelGraphics();
    bool HasLevelGraphics();
    bool HasLevelImages();
    bool GetAnyNoteOrComment() const;

    // --- Departments ----------------------------------------------------------------------------
    // The customer's list of that dimension; nullptr without customer.
    TDepartmentList *GetDepartmentList(TDepartmentType Type);
    TDepartment *GetDepartment(const QString &UserID, TDepartmentType Type);
    TDepartment *GetDepartment(std::int32_t AOID, TDepartmentType Type);
    // Moves the level's sums of the active plan type from Old to New.
    void DoChangeDepartment(TDepartment *Old, TDepartment *New) override;

    // --- Icons ------------------------------------------------------------------------------------
    // Kind + 46 with a drawing and external drawings or graphics, + 31 with only the latter, + 16
    // with only a drawing; the kind otherwise.
    int IconChange();
    // Bit 0 note or comment, bit 1 addresses, + 4 contacts; -1 when none.
    int StateIconChange();
    std::int32_t GetIconType();
    std::int32_t GetStateIconType();
    // Store the computed icons (not while loading or deleting).
    void IconUpdate();
    void StateIconUpdate();

    // --- Relations on the level -----------------------------------------------------------------
    // The relation lines of all seven lists (the first read loads them).
    std::vector<TBaseObject *> GetObjectsOnLevel();

    // --- Bulk load ------------------------------------------------------------------------------
    // Resets the ten department links, then sets those of Table's rows owned by this level.
    void AssignDepRelationsFromDBTable(TDataBaseTable &Table);
    // Makes the drawing holder and fills it from the row of Table with this level's IDX.
    void AssignDrawingFromDBTable(TDataBaseTable &Table);
    // The child list of the level with OID in List's tree; nullptr when not found.
    static TLevelList *FindLevelList(TLevelList *List, std::int32_t AOID);
    // Makes sure the level with OID is in memory (loading its ancestors' children) and answers it;
    // nullptr for OID <= 0 or when it is not found.
    static TLevel *FindAndLoadLevelList(std::int32_t AOID);

    // --- Overrides --------------------------------------------------------------------------------
    bool ContainClassName(const QString &Text) const override;
    void Import(TImportModifyer &Modifyer) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void AssignTo(TBaseObject *Source) override;
    void DoDelete(TDeleteModifyer &Modifyer) override;
    void DoReload() override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void AddChild(TBaseObject *Child) override;
    void ClearAssociations() override;
    void DoAfterImport() override;
    // The total list when the level has sub-levels, else its own sums.
    TTimeCostList *GetTotalSums() const override;

protected:
    ~TLevel() override;
    void BeforeDestruction() override;
    TOwned<TTimeCostList> InitSums() override;
    TOwned<TTimeCostList> InitTotalSums() override;
    // A level-typed link field: nullptr stays nullptr, a partner is linked.
    void setLink(TRef &Ref, TBaseObject *Value);
    // The trim period types whose switch is on in Rounds.
    static TPeriodTypes trimRoundsOn(const TTrimInfo &Rounds);

private:
    friend class TLevelList;
    friend class TLevelProxy; // the table mapper moves the stored fields without side effects
    // The level's subtree totals: its own sums for a leaf outside a bulk load, else the total list.
    TLevelTotalSumList &totalsView() const;
    // The subtree totals' area of that kind in period 1-3 (0 for other periods).
    double totalsArea(int Period, TAreaType Area);
    bool hasChildLevels() const;
    // GetLevelList where the list is still to be made or a connection may load it.
    TLevelList *levelListMadeOrLoaded() const;
    template <typename T> void setField(T &Field, const T &Value);
    void setBool(bool &Field, bool Value) { setField(Field, Value); }
    // The furnish level's stored form: a small-integer column, cut to the byte the level holds
    // (rows of older versions may hold more).
    int StoredFurnishLevel() const { return GetFurnishLevel(); }
    void LoadStoredFurnishLevel(int Value) { LoadFurnishLevel(std::int8_t(Value)); }
    // The loader's direct stores: a basis model by user ID (resolved on first read), a record.
    void LoadBasisModelID(const QString &UserID, bool WindowCleaning);
    void LoadNIRProfileID(int Rank, const QString &UserID);
    void LoadInspectorID(const QString &Inits);
    void loadRecord(TRef &Field, TBaseObject *Record);
    void listChanged(bool StateIcon, TListNotification Action, TBaseObject *Item);
    void freeLists();
    void setNewFloorRelation(TBaseObject *Relation);
    // The drawing holder of the level's OID, linked and owned, still initializing.
    TLevelDrawing *beginDrawingHolder();

    // What a bulk load found nothing stored for and left unmade: on first use each is made loaded
    // and empty, as the load would have made it (a whole tree has tens of thousands of levels).
    enum TMadeOnUse : std::uint8_t {
        muLevels = 1, muAdresses = 2, muContacts = 4, muExternalDrawings = 8, muDrawing = 16, muPlans = 32,
        muLevelImages = 64
    };
    mutable std::uint8_t m_madeOnUse = 0;

    TLevelType m_levelType = TLevelType::ltNone;
    double m_areaBrutto = 0, m_areaNetto = 0, m_areaTotalBrutto = 0, m_areaTotalNetto = 0;
    double m_circumference = 0, m_height = 0, m_wallPercentage = 0, m_windowPercentage = 0;
    QString m_note, m_shortName, m_userNumber, m_externalRef;
    TWorkState m_workState = TWorkState::wsNone;
    bool m_lockState = false, m_deleteState = false;
    mutable std::int32_t m_sortIndex = 0;
    TDataExistState m_adressDataExist = TDataExistState::deFalse;
    TDataExistState m_contactDataExist = TDataExistState::deFalse;
    TDataExistState m_drawingDataExist = TDataExistState::deUnknown;
    // m_drawingDataExist is deTrue as HasDrawing found it, while the row still says unknown.
    bool m_drawingExistOnlyAsked = false;
    TDataExistState m_extDrawingDataExist = TDataExistState::deFalse;
    bool m_cabt = true, m_cobt = true, m_csbt = true, m_ctbt = true;
    bool m_idfip1 = true, m_idfip2 = true, m_idfip3 = true;
    bool m_calcCustomerCosts = false, m_calcWorkPlanCosts = false, m_calcDepartmentCosts = false,
         m_calcObjectCosts = false;
    bool m_inclPeriodic1 = false, m_inclPeriodic2 = false, m_inclSpring = false;
    std::int32_t m_hygienicRoomTypeIDX = 0;
    std::int32_t m_customerIDX = 0;
    std::int32_t m_iconType = 0, m_stateIconType = 0;

    mutable TRef m_basisModel;   // association
    mutable TRef m_wpBasisModel; // association
    TRef m_hygienicRoomType;     // association
    mutable std::array<TRef, 3> m_nirProfiles{}; // associations
    mutable TRef m_inspector;           // association
    mutable TRef m_parameterInfo, m_wpParameterInfo, m_isoInfo, m_usedTrimRounds, m_doStdOnTrimRounds, m_drawing; // aggregations

    mutable TOwned<TLevelList> m_levelList;
    mutable TOwned<TAdressList> m_adressList;
    mutable TOwned<TContactList> m_contactList;
    mutable TOwned<TInstructionInfoList> m_instructionInfoList;
    mutable TOwned<TLevelImageList> m_levelImageList;
    mutable TOwned<TLevelGraphicsList> m_levelGraphicsList;
    mutable TOwned<TExternalDrawingList> m_externalDrawings;
    mutable TOwned<TPlanList> m_planList;
    mutable std::unique_ptr<TLevelWorkPlanList> m_workPlanList;
};

} // namespace kv
