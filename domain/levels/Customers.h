#pragma once
// Customers: the level whose settings apply to everything below it: which work types count as
// production time and which factors apply, the plan types in use, calendar, period profile and
// basis set, the customer's own texts, round graphics and inspection options, and the lists it
// owns (departments A-J, customer plans, display patterns, master sheets). The default customer
// (OID -1) holds the settings a new customer starts from.

#include "domain/levels/CustomerFields.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkSpeeds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kv {

class TBasisSet;
class TCalendarData;
class TCalendarProfile;
class TCustomerPlanList;
class TDataBaseTable;
class TGridList;
class TMasterSheetList;
class TSamplingSchemeList;
class TSectionList;
class TPeriodProfile;
class TDefaultRoomTexts;
class TPersonnelList;
class TTeamList;
namespace ObjectWorkTypes {
class TCostInfo;
}
namespace detail {
class TConnectionWalk;
}
class TWorkPlanList;

class TCustomer : public TLevel {
    KV_CLASS(TCustomer)
public:
    explicit TCustomer(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // --- Plain settings (getters load, setters write on a change) -------------------------------
#define KV_CUSTOMER_BOOL_DECL(Name, ...) bool Get##Name() const; void Set##Name(bool Value);
    KV_CUSTOMER_SWITCHES(KV_CUSTOMER_BOOL_DECL)
    KV_CUSTOMER_HEADER_SWITCHES(KV_CUSTOMER_BOOL_DECL)
    KV_CUSTOMER_INSPECTION_SWITCHES(KV_CUSTOMER_BOOL_DECL)
    KV_CUSTOMER_BOOL_DECL(UseOwnContactNames)
    KV_CUSTOMER_BOOL_DECL(UseOwnISONames)
    KV_CUSTOMER_BOOL_DECL(UseAltLevelNames)
    KV_CUSTOMER_BOOL_DECL(WeekPlanningSelectedPeriod)
#undef KV_CUSTOMER_BOOL_DECL
#define KV_CUSTOMER_TEXT_DECL(Name, ...) QString Get##Name() const; void Set##Name(const QString &Value);
    KV_CUSTOMER_TEXTS(KV_CUSTOMER_TEXT_DECL)
    KV_CUSTOMER_UNSTORED_TEXTS(KV_CUSTOMER_TEXT_DECL)
    KV_CUSTOMER_TEXT_DECL(TrimRoundGraphicsTextBefore)
    KV_CUSTOMER_TEXT_DECL(TrimRoundGraphicsTextAfter)
#undef KV_CUSTOMER_TEXT_DECL

    // The stored name of contact kind N (1-5) with UseOwnContactNames or while the mapper writes
    // the customer; otherwise the translated "Contact N".
    QString GetContactName(int N) const;
    // The stored name of contact kind N (1-5) whether UseOwnContactNames is set or not; empty
    // for other N.
    QString GetStoredContactName(int N) const;
    void SetContactName(int N, const QString &Value);
    QString GetContactName1() const { return GetContactName(1); }
    QString GetContactName2() const { return GetContactName(2); }
    QString GetContactName3() const { return GetContactName(3); }
    QString GetContactName4() const { return GetContactName(4); }
    QString GetContactName5() const { return GetContactName(5); }
    void SetContactName1(const QString &V) { SetContactName(1, V); }
    void SetContactName2(const QString &V) { SetContactName(2, V); }
    void SetContactName3(const QString &V) { SetContactName(3, V); }
    void SetContactName4(const QString &V) { SetContactName(4, V); }
    void SetContactName5(const QString &V) { SetContactName(5, V); }

    // --- Plan types -----------------------------------------------------------------------------
    TPlanType GetActivePlanType() const;
    void SetActivePlanType(TPlanType Value);
    // Sets the active plan type for a calculation that gives the previous one back before the
    // customer's update bracket closes: inside the bracket the switch alone leaves no write
    // pending, since the row keeps the value given back. Outside a bracket, and for the default
    // customer (written at each change), it is SetActivePlanType.
    void SwitchActivePlanType(TPlanType Value);
    std::int32_t GetPlanTypeAmountUsed() const;
    void SetPlanTypeAmountUsed(std::int32_t Value);
    // ptPlanType0 needs PlanTypeAmountUsed 1, ptPlanType4 needs 5; the two special values pass.
    bool PlanTypeUsed(TPlanType PlanType) const;

    // --- Calendar, periods, basis set (changes mark all plans for recalculation) ------------------
    TCalendarProfile *GetCalendarProfile() const;
    void SetCalendarProfile(TCalendarProfile *Value);
    std::int32_t GetCalendarYear() const;
    void SetCalendarYear(std::int32_t Value);
    // The period profile (nullptr without one). With a calendar profile it is the customer's own
    // view, whose year figures each read outside loading first works out for the calendar data
    // of CalendarYear.
    TPeriodProfile *GetPeriodProfile() const;
    // Stores the profile behind Value (a holder's view stands for its profile).
    void SetPeriodProfile(TPeriodProfile *Value);
    // The set of room texts the customer's drawings use (nullptr: none chosen).
    TDefaultRoomTexts *GetDefaultRoomTexts() const;
    void SetDefaultRoomTexts(TDefaultRoomTexts *Value);
    // The library of time standards, resolved by user ID; nullptr when none.
    TBasisSet *GetBasisSet() const;
    void SetBasisSet(TBasisSet *Value);
    // The basis set field as it stands (a placeholder until resolved).
    TBaseObject *BasisSetRef() const { return m_basisSet; }
    double GetRoundsPerYearPeriodic1() const;
    void SetRoundsPerYearPeriodic1(double Value);
    double GetRoundsPerYearPeriodic2() const;
    void SetRoundsPerYearPeriodic2(double Value);
    double GetRoundsPerYearSpring() const;
    void SetRoundsPerYearSpring(double Value);
    std::int16_t GetFreqSplitMultiplyDividePeriodic1() const;
    void SetFreqSplitMultiplyDividePeriodic1(std::int16_t Value);
    std::int16_t GetFreqSplitMultiplyDividePeriodic2() const;
    void SetFreqSplitMultiplyDividePeriodic2(std::int16_t Value);
    std::int16_t GetFreqSplitMultiplyDivideSpring() const;
    void SetFreqSplitMultiplyDivideSpring(std::int16_t Value);
    TFreqPeriodType GetFreqSplitFreqPeriodTypePeriodic1() const;
    void SetFreqSplitFreqPeriodTypePeriodic1(TFreqPeriodType Value);
    TFreqPeriodType GetFreqSplitFreqPeriodTypePeriodic2() const;
    void SetFreqSplitFreqPeriodTypePeriodic2(TFreqPeriodType Value);
    TFreqPeriodType GetFreqSplitFreqPeriodTypeSpring() const;
    void SetFreqSplitFreqPeriodTypeSpring(TFreqPeriodType Value);

    // --- Areas, production, views ----------------------------------------------------------------
    TCalcCommonAreaType GetCalcCommonAreaType() const;
    void SetCalcCommonAreaType(TCalcCommonAreaType Value);
    TCalcCommonAreaOnType GetCalcCommonAreaOnType() const;
    void SetCalcCommonAreaOnType(TCalcCommonAreaOnType Value);
    TProductionType GetProductionType() const;
    void SetProductionType(TProductionType Value);
    TDisplayModes GetWeekPlanningDisplayMode() const;
    void SetWeekPlanningDisplayMode(TDisplayModes Value);
    TWeekPlanningThoroughTxt GetWeekPlanningThoroughTxt() const;
    void SetWeekPlanningThoroughTxt(TWeekPlanningThoroughTxt Value);
    TCalcPeriod GetActiveCalcFactor() const;
    void SetActiveCalcFactor(TCalcPeriod Value);
    TDisplayedGroupingState GetDisplayedGroupingState() const;
    void SetDisplayedGroupingState(TDisplayedGroupingState Value);
    std::int32_t GetUserLocked() const;
    void SetUserLocked(std::int32_t Value);

    // --- Round graphics -------------------------------------------------------------------------
    TTrimRoundInfoGraphicsType GetBasisRoundGraphicsShownInfo() const;
    void SetBasisRoundGraphicsShownInfo(TTrimRoundInfoGraphicsType Value);
    // Reading it while empty stores the translated "B" again.
    QString GetBasisRoundGraphicsText() const;
    void SetBasisRoundGraphicsText(const QString &Value);
    std::int32_t GetBasisRoundGraphicsColorText() const;
    void SetBasisRoundGraphicsColorText(std::int32_t Value);
    std::int32_t GetBasisRoundGraphicsColorBackground() const;
    void SetBasisRoundGraphicsColorBackground(std::int32_t Value);
    TTrimRoundInfoGraphicsType GetTrimRoundGraphicsShownInfo() const;
    void SetTrimRoundGraphicsShownInfo(TTrimRoundInfoGraphicsType Value);
    std::int32_t GetTrimRoundGraphicsColorText() const;
    void SetTrimRoundGraphicsColorText(std::int32_t Value);
    std::int32_t GetTrimRoundGraphicsColorBackground() const;
    void SetTrimRoundGraphicsColorBackground(std::int32_t Value);

    // --- Marks ------------------------------------------------------------------------------------
    bool GetDefaultCustomer() const { return m_defaultCustomer; }
    // Saves when it changes.
    void SetDefaultCustomer(bool Value);
    bool GetProdFactorDefaultSet() const { return m_prodFactorDefaultSet; }
    void SetProdFactorDefaultSet(bool Value) { m_prodFactorDefaultSet = Value; }
    bool GetShouldBeTrimmed() const { return m_shouldBeTrimmed; }
    void SetShouldBeTrimmed(bool Value) { m_shouldBeTrimmed = Value; }
    // Whether the files of the customer's inspections go with it when it is deleted: asked once.
    static constexpr std::uint8_t InspectionFilesNotAsked = 0, InspectionFilesYes = 1, InspectionFilesNo = 2;
    std::uint8_t GetInspectionFilesAnswer() const { return m_inspectionFilesAnswer; }
    void SetInspectionFilesAnswer(std::uint8_t Value) { m_inspectionFilesAnswer = Value; }

    // --- Owned objects and lists ----------------------------------------------------------------
    TWorkSpeed *GetWorkSpeed() const { return m_workSpeed.get(); }
    TPersonalSupp *GetPersonalSupp() const { return m_personalSupp.get(); }
    // The cost rates (owned record, made on first read with the customer as owner).
    ObjectWorkTypes::TCostInfo *GetCostInfo() const;
    void SetCostInfo(ObjectWorkTypes::TCostInfo *Value);
    // The loader's direct store of the record.
    void LoadCostInfo(ObjectWorkTypes::TCostInfo *Value);
    // The rates follow their salaries; false when the refresh failed.
    bool UpdateCosts();
    // The department list of Type (nullptr for dtNone); on the server type all ten are loaded in
    // bulk first.
    TDepartmentList *DepartmentList(TDepartmentType Type);
#define KV_CUSTOMER_DEPLIST(L)                                                                     \
    TDepartmentList *GetDepartmentList##L() { return DepartmentList(TDepartmentType::dtDep##L); }
    KV_CUSTOMER_DEPLIST(A) KV_CUSTOMER_DEPLIST(B) KV_CUSTOMER_DEPLIST(C) KV_CUSTOMER_DEPLIST(D)
    KV_CUSTOMER_DEPLIST(E) KV_CUSTOMER_DEPLIST(F) KV_CUSTOMER_DEPLIST(G) KV_CUSTOMER_DEPLIST(H)
    KV_CUSTOMER_DEPLIST(I) KV_CUSTOMER_DEPLIST(J)
#undef KV_CUSTOMER_DEPLIST
    // True as soon as one of the ten lists (A to J) exists and is loaded.
    bool DepartmentListsloaded() const;
    TCustomerPlanList *GetCustomerPlanList() const;
    // The customer's sampling schemes, made on first use (empty while no mapper serves them).
    TSamplingSchemeList *GetSamplingSchemeList() const;
    // The latest such time of the sampling schemes; 0 without any.
    TDateTime GetLastInspectionPrintResultDateTime() const;
    TDateTime GetLastInspectionExportDateTime() const;
    TGridList *GetGridList() const;
    TMasterSheetList *GetSheetList() const { return m_sheetList.get(); }
    // The drawing sections; on the server type a new list loads them in bulk once (unless a bulk
    // load runs or an import fills the customer).
    TSectionList *GetSectionList() const;
    // The customer's own persons and teams, made on first use.
    TPersonnelList *GetPersonnelList() const;
    TTeamList *GetTeamList() const;
    // The customer's work plans, made on first use.
    TWorkPlanList *GetWorkPlanList() const;

    // --- Loading and copying ----------------------------------------------------------------------
    // The default customer loads and saves through its mapper whatever its OID.
    void Init() override;
    bool Update() override;
    void InitDefault();
    void UpdateDefault();
    // Re-keys; a stored new key tells the departments (opUserIDChange).
    void SetOID(std::int32_t Value) override;
    // Copies the customer-wide state of Source (a TCustomer), see AssignTo.
    void AssignCustomer(TBaseObject *Source);
    void AssignTo(TBaseObject *Source) override;
    // Fills Customer's settings from the first row of Table with "OwnerIDX" = OID; no row: nothing.
    static void AssignCustomerInfoFromDbTable(TCustomer &Customer, TDataBaseTable &Table, std::int32_t OID);
    // Bulk load of all departments of the customer (four selects); does nothing once loaded.
    void LoadAllDepartmentList();
    // Makes or finds the department of row Row below its loaded parent; false when the row was not
    // added (bad type, parent not loaded yet, any failure).
    bool AddDepartment(TDataBaseTable &Departments, TDataBaseTable &Totals, TDataBaseTable &Sums,
                       TDataBaseTable &WTSP, int Row);
    // The sub-department list of the department with OID, depth first through List; nullptr.
    static TDepartmentList *FindDepartmentList(TDepartmentList *List, std::int32_t AOID);

    // --- Recalculation marks --------------------------------------------------------------------
    // Marks every customer plan (not while loading, nor without child levels).
    void AllNeedsRecalc();
    bool GetNeedsRecalc();
    void SetNeedsRecalc(bool Value);
    void SetNeedsRecalcPT(bool Value, TPlanType PlanType);
    // AllNeedsRecalc when Model belongs to the customer's basis set, a plan is not marked yet and
    // some level of the tree uses it.
    void IfModelUsedThenNeedsRecalc(TBaseObject *Model);
    // Basis set, period profile and calendar profile are all set.
    bool ConnectionSettingsOK();

    // --- Lookups and period arithmetic (CustomerLookups.cpp) -------------------------------------
    // True when a period group of the active plan (added when missing) / of the plan of PlanType
    // (false unless the type is used and its plan exists) is active with a factor other than 1.
    bool AnyEndCalcFactorCorrection();
    bool AnyEndCalcFactorCorrection(TPlanType PlanType);
    // The same counting only groups whose correction is neither none nor ecFactor.
    bool AnyNeedForEndCalculation(TPlanType PlanType);
    // Every group of that plan back to ecNone and factor 1 (when the type is used and the plan exists).
    void ResetEndCalcFactorCorrection(TPlanType PlanType);
    // Dividend / Divisor; 0 for a zero divisor.
    static double Divide(double Dividend, double Divisor) { return Divisor == 0 ? 0 : Dividend / Divisor; }
    // The calendar profile's data of the calendar year; nullptr when none.
    TCalendarData *GetCalendarData() const;
    // Days per year of the period the type belongs to (P1-P3 and their first trim); 0 otherwise or
    // without period profile or calendar data.
    double DaysPerYear(TPeriodType PeriodType) const;
    // Days of the period per calculation period; 1 without period profile or calendar data.
    double DaysByCalcPeriod(TCalcPeriod CalcPeriod, TPeriodType PeriodType) const;
    // 1 for cpDay and the periods without days per year; else DaysByCalcPeriod.
    double CalcPeriodFactor(TCalcPeriod CalcPeriod, TPeriodType PeriodType) const;
    // PlanTypeName0-4 for ptPlanType0-4; empty otherwise.
    QString GetPlanTypeName(TPlanType PlanType) const;
    // The display texts of a plan type and a period (the customer's own names first).
    QString PlanTypeToStr(TPlanType PlanType) const;
    QString PeriodTypeToStr(TPeriodType PeriodType) const;
    // Trim-round names and flags by trim period type, or by base period and round 1-8; other
    // inputs give an empty name, false or no change.
    QString GetTrimRoundName(TPeriodType PeriodType) const;
    QString GetTrimRoundName(TPeriodType BasePeriod, int Round) const;
    void SetTrimRoundName(TPeriodType PeriodType, const QString &Value);
    void SetTrimRoundName(TPeriodType BasePeriod, int Round, const QString &Value);
    bool GetTrimRoundUsed(TPeriodType PeriodType) const;
    bool GetTrimRoundUsed(TPeriodType BasePeriod, int Round) const;
    void SetTrimRoundUsed(TPeriodType PeriodType, bool Value);
    void SetTrimRoundUsed(TPeriodType BasePeriod, int Round, bool Value);
    // The trim period types whose round is used.
    TPeriodTypes UsedTrimRoundsAsPeriodTypes() const;
    // 2 when the round is used in every active period, 1 in some, 0 in none (or no profile).
    int UsedTrimRound(TTrimRoundType TrimRound) const;
    // The round is used in that period and the period is active.
    bool UsedTrimRound(TTrimRoundType TrimRound, TPeriodType PeriodType) const;
    // The inclusion switches by work type (values outside 1-11 and cleaning: true).
    bool InclProductionTime(TWorkType WorkType) const;
    TWorkTypes InclProductionTimeWorkTypes() const;
    bool InclCalculationFactor1(TWorkType WorkType) const;
    bool InclCalculationFactor2(TWorkType WorkType) const;
    bool InclCalculationFactor3(TWorkType) const { return true; }
    // The number and net area of the childless levels below the customer (its direct children
    // included) linked to Obj whose state is in Activities; the count raises on overflow.
    std::int32_t GetAmountByBaseObject(TBaseObject *Obj, TActives Activities);
    double GetAreaByBaseObject(TBaseObject *Obj, TActives Activities);
    // The childless levels linked to one basis model and their net area, active and inactive.
    struct TModelUsage {
        std::int32_t Rooms = 0, ActiveRooms = 0, InactiveRooms = 0;
        // Each summed in the walk's order, as the count of that state sums it.
        double Area = 0, ActiveArea = 0, InactiveArea = 0;
    };
    // The usage of every basis model the customer's childless levels hold, from one walk: what
    // GetAmountByBaseObject and GetAreaByBaseObject give model by model (a level counts for each
    // of its two models, once where both name the same). Kept by the objects' class and user ID,
    // as a level's link compares them; read through UsageOf.
    using TObjectUsage = std::unordered_map<const TClassInfo *, std::unordered_map<QString, TModelUsage>>;
    TObjectUsage GetBasisModelUsage();
    // The same for the service profiles and quality profiles of the levels' service records, and
    // the room groups of the levels' basis models.
    TObjectUsage GetServiceProfileUsage();
    TObjectUsage GetQualityProfileUsage();
    TObjectUsage GetRoomGroupUsage();
    // Obj's figures in Usage (none where no level links it).
    static TModelUsage UsageOf(const TObjectUsage &Usage, const TBaseObject &Obj);
    // The folder a link names, cleaned: "[xxx]" stands for FolderLink; an empty link gives Base; an
    // existing folder the link; an existing Base/Link that; else the link unchanged.
    QString FolderLinkLong(const QString &Base, const QString &Link) const;
    // The same with ImageFolderLink for "[xxx]".
    QString ImageFolderLinkLong(const QString &Base, const QString &Link) const;

    // Grid header texts: the customer's own header text of a grid kind (FloorType ... FreqProfile,
    // RoomGroup and the two state kinds; empty otherwise), its switch (false for kinds without
    // one) and the text in use (the own one when switched on, else the standard caption). The sub
    // forms answer for gtDepartment's departments A-J (Sub 1-10) only; their text in use falls
    // back to the standard sub caption. HideGridSub for the kinds with sub-entries, else false.
    QString GetGridTypeName(TGridType GridType) const;
    bool GetGridTypeNameUseOwn(TGridType GridType) const;
    QString GetGridTypeNameUsed(TGridType GridType) const;
    QString GetGridTypeSubName(TGridType GridType, int Sub) const;
    bool GetGridTypeSubNameUseOwn(TGridType GridType, int Sub) const;
    QString GetGridTypeSubNameUsed(TGridType GridType, int Sub) const;
    bool GetHideGridSub(TGridType GridType) const;

    void ModifyChildren(TCustomModifyer &Modifyer) override;
    // Asks once, before anything goes, whether the files of the customer's inspections are to go
    // too (InspectionFilesAnswer), then the level's delete.
    void DoDelete(TDeleteModifyer &Modifyer) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void AddChild(TBaseObject *Child) override;
    void ClearAssociations() override;

protected:
    ~TCustomer() override;
    void BeforeDestruction() override;

private:
    friend class TCustomerProxy; // the table mapper moves the stored fields without side effects
    enum TBoolIndex : int {
#define KV_X(Name, ...) bi##Name,
        KV_CUSTOMER_SWITCHES(KV_X) KV_CUSTOMER_HEADER_SWITCHES(KV_X) KV_CUSTOMER_INSPECTION_SWITCHES(KV_X)
        KV_X(UseOwnContactNames) KV_X(UseOwnISONames) KV_X(UseAltLevelNames) KV_X(WeekPlanningSelectedPeriod)
#undef KV_X
        BoolCount
    };
    enum TTextIndex : int {
#define KV_X(Name, ...) ti##Name,
        KV_CUSTOMER_TEXTS(KV_X) KV_CUSTOMER_UNSTORED_TEXTS(KV_X) KV_X(TrimRoundGraphicsTextBefore) KV_X(TrimRoundGraphicsTextAfter)
        KV_X(ContactName1) KV_X(ContactName2) KV_X(ContactName3) KV_X(ContactName4) KV_X(ContactName5)
        KV_X(BasisRoundGraphicsText)
#undef KV_X
        TextCount
    };
    static constexpr int FirstDefaultFalseBool = biUseOwnHDTFloorType;

    // The text and switch indices of a grid kind's own header (-1 for none).
    static void headerIndices(TGridType GridType, int &Text, int &Own);
    static void subHeaderIndices(TGridType GridType, int Sub, int &Text, int &Own);
    bool getBool(int I) const;
    void setBool(int I, bool Value);
    QString getText(int I) const;
    void setText(int I, const QString &Value);
    template <typename T> void setRecalcField(T &Field, T Value);
    template <typename T> void setPlainField(T &Field, T Value);
    void setLinked(TBaseObject *&Field, TBaseObject *Value);
    TDepartmentList *depList(TDepartmentType Type) const;

    std::array<bool, BoolCount> m_bools{};
    // The customer's own texts, made when the first is set or copied: a tree load makes every
    // customer of the tree, most of which are never opened, and the texts are two thirds of one.
    using TTexts = std::array<QString, TextCount>;
    std::unique_ptr<TTexts> m_texts;
    TTexts &texts();
    TPlanType m_activePlanType = TPlanType::ptPlanType0;
    std::int32_t m_planTypeAmountUsed = 0;
    TBaseObject *m_calendarProfile = nullptr; // linked, not owned
    std::int32_t m_calendarYear = 0;
    TBaseObject *m_periodProfile = nullptr;   // linked, not owned
    TBaseObject *m_defaultRoomTexts = nullptr; // linked, not owned
    mutable TRef m_basisSet; // association
    mutable TRef m_costInfo; // aggregation
    double m_roundsPerYear[3] = {0, 0, 0};
    std::int16_t m_freqSplitMD[3] = {0, 0, 0};
    TFreqPeriodType m_freqSplitFPT[3] = {TFreqPeriodType::fptNoPeriodType, TFreqPeriodType::fptNoPeriodType,
                                         TFreqPeriodType::fptNoPeriodType};
    TCalcCommonAreaType m_calcCommonAreaType = TCalcCommonAreaType::ctNotCalc;
    TCalcCommonAreaOnType m_calcCommonAreaOnType = TCalcCommonAreaOnType::ctCustomer;
    TProductionType m_productionType = TProductionType::ptAvarageWorkingArea;
    TDisplayModes m_weekPlanningDisplayMode = TDisplayModes::dmNothing;
    TWeekPlanningThoroughTxt m_weekPlanningThoroughTxt = TWeekPlanningThoroughTxt::wptFloor;
    TCalcPeriod m_activeCalcFactor = TCalcPeriod::cpDay;
    TDisplayedGroupingState m_displayedGroupingState = TDisplayedGroupingState::dgsNone;
    std::int32_t m_userLocked = 0;
    TTrimRoundInfoGraphicsType m_basisRoundShownInfo = TTrimRoundInfoGraphicsType::tgText;
    std::int32_t m_basisRoundColorText = 0xFFFFFF;
    std::int32_t m_basisRoundColorBackground = 0xFF0000;
    TTrimRoundInfoGraphicsType m_trimRoundShownInfo = TTrimRoundInfoGraphicsType::tgID;
    std::int32_t m_trimRoundColorText = 0xFFFFFF;
    std::int32_t m_trimRoundColorBackground = 0x00FF00;
    bool m_defaultCustomer = false;
    bool m_prodFactorDefaultSet = true;
    bool m_shouldBeTrimmed = false;
    std::uint8_t m_inspectionFilesAnswer = 0;

    std::unique_ptr<TWorkSpeed> m_workSpeed;
    std::unique_ptr<TPersonalSupp> m_personalSupp;
    TOwned<TMasterSheetList> m_sheetList;
    mutable std::array<TOwned<TDepartmentList>, DepartmentDimensionCount> m_depLists;
    mutable TOwned<TCustomerPlanList> m_customerPlanList;
    mutable TOwned<TSamplingSchemeList> m_samplingSchemeList;
    mutable TOwned<TGridList> m_gridList;
    mutable TOwned<TSectionList> m_sectionList;
    mutable TOwned<TPersonnelList> m_personnelList;
    mutable TOwned<TTeamList> m_teamList;
    mutable TOwned<TWorkPlanList> m_workPlanList;

    // The childless levels below the customer in the order a count walks them, each with the
    // models its two model fields held when it was last asked, so that a count over the rooms
    // reads one array rather than the tree (CustomerLookups.cpp says when it stands).
    struct TLeafIndex {
        struct TLeaf {
            TLevel *Level = nullptr;
            // Positions in Models; 0 (no model) where the level itself must be asked.
            std::uint32_t BasisModel = 0, WPBasisModel = 0;
        };
        std::vector<TLeaf> Leaves;
        std::vector<TBaseObject *> Models{nullptr};
        std::unordered_map<const TBaseObject *, std::uint32_t> Positions;
        // Each model's answer for the object being counted (a count's scratch).
        std::vector<std::int8_t> Answers;
        std::uint64_t Scope = 0; // the lookup scope the index was built in
        bool Built = false;      // a build was tried in Scope
        bool Usable = false;     // and the tree let the index stand for the walk
        bool Busy = false;       // a count is reading or building it
        std::uint32_t PositionOf(TBaseObject *Model);
        // No model kept but the empty one at position 0.
        void ClearModels()
        {
            Models.assign(1, nullptr);
            Positions.clear();
            Answers.assign(1, -2);
        }
    };
    TLeafIndex m_leafIndex;
    // Visits the childless levels below the customer linked to Obj (Walk's object) whose state is
    // in Activities.
    template <typename Visit>
    void linkedLeaves(detail::TConnectionWalk &Walk, TBaseObject *Obj, TActives Activities, Visit V);
    // The usage of the objects Held hands to its count for each childless level, in one walk.
    template <typename Held> TObjectUsage objectUsage(Held H);
};

// Registers how the facade makes the default customer.
void RegisterDefaultCustomer();

} // namespace kv
