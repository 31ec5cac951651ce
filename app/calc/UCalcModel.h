#pragma once
// The calculation of one room, one basis model (a model room of a basis set) or one work plan:
// every input of the calculation with its default, the rows (TCalcElements), the two alternative
// calculations, the year data of the calendar and the conversion of frequencies into occurrences
// per day of a period state with every factor of the model applied.
//
// Ownership: the model owns its rows, its two alternative calculations and its programme-code
// normaliser. It only refers to the basis set, period profile, calendar data, frequency profiles,
// departments and room group, which the caller keeps alive while the model holds them.
//
// A new model does not calculate on changes (CalcOnChange false), so that a loader can set many
// inputs; switching CalcOnChange on calculates once and notifies the after-recalculation handler.

#include "app/calc/CalcDisplay.h"
#include "app/calc/PgmCodeNormaliser.h"
#include "app/calc/UAltCalcInfo.h"
#include "app/calc/UCalcElements.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StringList.h"

#include <QString>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kv {
class TBaseObject;
class TBaseRelation;
class TBasisModel;
class TBasisSet;
class TCalendarData;
class TCustomObject;
class TCustomer;
class TDepartment;
class TFloorObject;
class TFreqProfile;
class TLevel;
class TLevelSumList;
class TObjectBaseSet;
class TObjectRelation;
class TObjWorkTypeFreqList;
class TParameterInfo;
class TPeriodProfile;
class TProgramInfo;
class TRelationList;
class TRoomGrp;
class TServiceInfo;
class TTimeCost;
class TTimeCostList;
class TWorkPlan;
class TWPParameterInfo;
} // namespace kv

namespace kv::calc {

// Raised by TCalcModel::RaiseRecalcError when loading or storing an owner fails.
KV_DECLARE_EXCEPTION(ERecalcError, Exception)

// What a long recalculation is about to do with an owner.
enum class TCalcState : std::uint8_t { csDeleting, csRecalculate, csContinue };

// What a basis-set lookup gives for an object or a method. A lookup that writes nothing leaves
// the values the caller put in.
struct TBasisSetItem {
    QString Name;
    QString UnitText;
    bool IsGroup = false;
    TCustomObject *Object = nullptr; // not owned
    std::int32_t MethodOID = -1;
    TWorkType WorkType = TWorkType::wtCleaning;
    double Cost = 0;
    std::array<double, 5> Times{}; // time sets 1-5 at the model's furnish level
    QString Comment;
    // The frequency for the model's profile: its text in the active user's letters and, beside
    // it, the count and kind it was made from.
    QString FreqText;
    std::int32_t FreqCount = 0;
    TFreqPeriodType FreqKind = TFreqPeriodType::fptNoPeriodType;
    TPeriodType PeriodType = TPeriodType::ptNone;
};

// A row input's values as a lookup item, the texts moved out: a lookup writes what it finds over
// them, and PutLookupItem hands them all back.
TBasisSetItem TakeLookupItem(TElementInput &Input);
void PutLookupItem(TBasisSetItem &&Item, TElementInput &Input);

// Object and work type pairs a frequency list takes.
using TObjWorkTypePairs = std::vector<std::pair<TObjectType, TWorkType>>;

class TCalcModel;
// After a recalculation, with the model.
using TCalculatedEvent = std::function<void(TCalcModel &Model)>;
// Before an owner's rows are calculated or deleted; setting Continue to false vetoes.
using TCalcInstanceEvent = std::function<void(TBaseObject *Instance, TCalcState CalcState, bool Ping, bool &Continue)>;

// --- Sums of a calculation and the owners of its rows --------------------------------------------

// The sum of one key (period type, object type, work type; 0 = all) of a calculation.
class TCalcSumItem {
public:
    double Time = 0;
    double AvgWorkingArea = 0;
    double WorkingArea = 0;
    double Cost = 0;
    TObjectType ObjectType = TObjectType::otAllObjects;
    TPeriodType PeriodType = TPeriodType::ptNone;
    TWorkType WorkType = TWorkType::wtAllTypes;
};

// The sums of one model, one item per key in the order the keys first got time, and their store
// into a level's sums.
class TCalcSums {
public:
    explicit TCalcSums(TCalcModel &Model) : m_model(Model) {}
    TCalcSums(const TCalcSums &) = delete;
    TCalcSums &operator=(const TCalcSums &) = delete;

    int Count() const { return int(m_count); }
    // Raises std::out_of_range for an index not below Count.
    TCalcSumItem *GetItem(int Index) const;
    // The item of the key; nullptr when none.
    TCalcSumItem *Find(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const;
    // Adds time and cost to the key's item (made when missing); nothing for a time within 1e-7 of 0.
    void AddSum(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType, double Time, double Cost);
    void Clear();
    // Rebuilds the items from the model's rows and its two alternative calculations.
    void Calculate();
    // Writes the items into Level's sums of the model's selected plan type, inside the
    // calculation bracket, with the week plannings of Frequencies.
    void StoreToLevel(TLevel &Level, const TObjWorkTypeFreqList &Frequencies);
    // The same with the model's own frequency list.
    void StoreToLevel(TLevel &Level);

private:
    static constexpr std::size_t kKeys =
        std::size_t(EnumCount<TPeriodType>) * EnumCount<TWorkType> * EnumCount<TObjectType>;
    static std::size_t keyOf(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType)
    {
        return (std::size_t(Ord(PeriodType)) * EnumCount<TWorkType> + std::size_t(Ord(WorkType))) * EnumCount<TObjectType>
               + std::size_t(Ord(ObjectType));
    }
    // AddSum past its checks: a time other than 0, a cost already rounded to 0 near 0.
    void book(std::size_t Key, TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType, double Time, double Cost);

    // The items in use, the first m_count of m_items.
    std::span<const std::unique_ptr<TCalcSumItem>> used() const { return {m_items.data(), m_count}; }

    TCalcModel &m_model;
    // Clear keeps the items for the next calculation, which books about as many keys: each room
    // of a recalculation is calculated once per plan type.
    std::vector<std::unique_ptr<TCalcSumItem>> m_items;
    std::size_t m_count = 0;
    // Every key's position in m_items, -1 without an item: one array, not a hashed node per key, as
    // each row of each room books four keys for each period it has time in. Made on first use;
    // m_keys holds the keys set, in m_items' order, for Clear to reset.
    std::vector<int> m_index;
    std::vector<std::size_t> m_keys;
    // Calculate's keys with a working area and their items, kept for the next calculation.
    std::vector<TCalcElements::TFactorKey> m_factorKeys;
    std::vector<TCalcSumItem *> m_withArea;
};

// Which owner (level, basis model, work-plan basis model) a model's rows were taken from.
class TOwnerDBs {
public:
    TDBType DBType = TDBType::dbNone;
    std::int32_t OwnerID = 0;
    bool Loaded = false;
};

class TOwnerDBsList {
public:
    int Count() const { return int(m_items.size()); }
    TOwnerDBs *GetItem(int Index) const { return m_items.at(std::size_t(Index)).get(); }
    TOwnerDBs *FindOwner(TDBType Kind) const;
    TOwnerDBs *AddOwner(TDBType Kind);
    // -1 / false when there is no entry of that kind.
    std::int32_t GetOwnerID(TDBType Kind) const;
    bool GetOwnerLoaded(TDBType Kind) const;
    // The entry is made when missing.
    void SetOwnerID(TDBType Kind, std::int32_t OwnerID);
    void SetOwnerLoaded(TDBType Kind, bool Loaded);

private:
    std::vector<std::unique_ptr<TOwnerDBs>> m_items;
};

class TCalcModel {
public:
    TCalcModel();
    virtual ~TCalcModel();
    TCalcModel(const TCalcModel &) = delete;
    TCalcModel &operator=(const TCalcModel &) = delete;

    // --- Owned objects ---------------------------------------------------------------------------
    TCalcElements &GetElements() const { return *m_elements; }
    TCalcSums &GetCalcSums() const { return *m_calcSums; }
    TOwnerDBsList &GetOwnerDBs() const { return *m_ownerDBs; }
    TAltCalcInfo &GetSimpleCalcInfo() const { return *m_simpleCalcInfo; }
    TAltCalcInfo &GetAreaCalcInfo() const { return *m_areaCalcInfo; }
    // Replace the alternative calculation (the model owns Value), then Recalculate (false).
    void SetSimpleCalcInfo(std::unique_ptr<TAltCalcInfo> Value);
    void SetAreaCalcInfo(std::unique_ptr<TAltCalcInfo> Value);
    // The programme-code normaliser the loaders fit programme codes with.
    TPgmCodeNormaliser &GetPgmCode() const { return *m_pgmCode; }

    // --- Inputs with the common setter rule: an equal value changes nothing, another is stored
    //     and Recalculate (false) follows -------------------------------------------------------
#define KV_CALC_INPUT(Type, Name, Field)                                                           \
    Type Get##Name() const { return Field; }                                                       \
    void Set##Name(Type V) { setInput(Field, V); }
    KV_CALC_INPUT(double, AreaNetto, m_areaNetto)
    KV_CALC_INPUT(double, AreaNettoBM, m_areaNettoBM)
    KV_CALC_INPUT(double, Circumference, m_circumference)
    KV_CALC_INPUT(double, Height, m_height)
    KV_CALC_INPUT(std::int32_t, LevelAmount, m_levelAmount)
    KV_CALC_INPUT(std::int32_t, LevelAmountWTime, m_levelAmountWTime)
    KV_CALC_INPUT(double, LevelAreaWTime, m_levelAreaWTime)
    KV_CALC_INPUT(double, LevelCircumWTime, m_levelCircumWTime)
    KV_CALC_INPUT(double, LevelHeightWTime, m_levelHeightWTime)
    KV_CALC_INPUT(double, LevelVolumeWTime, m_levelVolumeWTime)
    KV_CALC_INPUT(double, LevelWallSpaceWTime, m_levelWallSpaceWTime)
    KV_CALC_INPUT(double, BuildingAmount, m_buildingAmount)
    KV_CALC_INPUT(double, BuildingFloorAmount, m_buildingFloorAmount)
    KV_CALC_INPUT(double, BuildingFloorShiftsPlus, m_buildingFloorShiftsPlus)
    KV_CALC_INPUT(bool, CalcObjectBasedTime, m_calcObjectBasedTime)
    KV_CALC_INPUT(bool, CalcAreaBasedTime, m_calcAreaBasedTime)
    KV_CALC_INPUT(bool, CalcSimpleBasedTime, m_calcSimpleBasedTime)
    KV_CALC_INPUT(bool, CalcObjectsAreaBased, m_calcObjectsAreaBased)
    KV_CALC_INPUT(bool, CalcTrimBasedTime, m_calcTrimBasedTime)
    KV_CALC_INPUT(bool, CalcCustomerBasedCosts, m_calcCustomerBasedCosts)
    KV_CALC_INPUT(bool, CalcWorkPlanBasedCosts, m_calcWorkPlanBasedCosts)
    KV_CALC_INPUT(bool, CalcDepartmentBasedCosts, m_calcDepartmentBasedCosts)
    KV_CALC_INPUT(bool, CalcObjectAndMethodBasedCosts, m_calcObjectAndMethodBasedCosts)
    KV_CALC_INPUT(bool, InclDailyFreqsP1, m_inclDaily[0])
    KV_CALC_INPUT(bool, InclDailyFreqsP2, m_inclDaily[1])
    KV_CALC_INPUT(bool, InclDailyFreqsP3, m_inclDaily[2])
    KV_CALC_INPUT(bool, InActive, m_inActive)
    KV_CALC_INPUT(TPlanType, PlanType, m_planType)
    KV_CALC_INPUT(TPeriodProfile *, PeriodProfile, m_periodProfile)
    // Factors in percent per object type (100: no change).
    KV_CALC_INPUT(double, FactorInv, m_factors[1])
    KV_CALC_INPUT(double, FactorFlo, m_factors[2])
    KV_CALC_INPUT(double, FactorWal, m_factors[3])
    KV_CALC_INPUT(double, FactorCei, m_factors[4])
    KV_CALC_INPUT(double, FactorSup, m_factors[5])
    KV_CALC_INPUT(double, FactorWin, m_factors[6])
    KV_CALC_INPUT(double, FactorOut, m_factors[7])
    // Work speeds and personal supplements in percent per work type.
    KV_CALC_INPUT(std::int32_t, WorkSpeedCleaning, m_workSpeeds[1])
    KV_CALC_INPUT(std::int32_t, WorkSpeedTechnical, m_workSpeeds[2])
    KV_CALC_INPUT(std::int32_t, WorkSpeedService, m_workSpeeds[3])
    KV_CALC_INPUT(std::int32_t, WorkSpeedWindowCleaning, m_workSpeeds[4])
    KV_CALC_INPUT(std::int32_t, WorkSpeedOutdoorWork, m_workSpeeds[5])
    KV_CALC_INPUT(std::int32_t, WorkSpeedMachine, m_workSpeeds[6])
    KV_CALC_INPUT(std::int32_t, WorkSpeedInspection, m_workSpeeds[7])
    KV_CALC_INPUT(std::int32_t, WorkSpeedQualityInspection, m_workSpeeds[8])
    KV_CALC_INPUT(std::int32_t, WorkSpeedOtherWorkType1, m_workSpeeds[9])
    KV_CALC_INPUT(std::int32_t, WorkSpeedOtherWorkType2, m_workSpeeds[10])
    KV_CALC_INPUT(std::int32_t, WorkSpeedOtherWorkType3, m_workSpeeds[11])
    KV_CALC_INPUT(double, PersSuppCleaning, m_persSupp[1])
    KV_CALC_INPUT(double, PersSuppTechnical, m_persSupp[2])
    KV_CALC_INPUT(double, PersSuppService, m_persSupp[3])
    KV_CALC_INPUT(double, PersSuppWindowCleaning, m_persSupp[4])
    KV_CALC_INPUT(double, PersSuppOutdoorWork, m_persSupp[5])
    KV_CALC_INPUT(double, PersSuppMachine, m_persSupp[6])
    KV_CALC_INPUT(double, PersSuppInspection, m_persSupp[7])
    KV_CALC_INPUT(double, PersSuppQualInspection, m_persSupp[8])
    KV_CALC_INPUT(double, PersSuppOtherWorkType1, m_persSupp[9])
    KV_CALC_INPUT(double, PersSuppOtherWorkType2, m_persSupp[10])
    KV_CALC_INPUT(double, PersSuppOtherWorkType3, m_persSupp[11])
    // Departments 1-10 whose work-time supplements apply.
    KV_CALC_INPUT(TDepartment *, DepartmentA, m_departments[0])
    KV_CALC_INPUT(TDepartment *, DepartmentB, m_departments[1])
    KV_CALC_INPUT(TDepartment *, DepartmentC, m_departments[2])
    KV_CALC_INPUT(TDepartment *, DepartmentD, m_departments[3])
    KV_CALC_INPUT(TDepartment *, DepartmentE, m_departments[4])
    KV_CALC_INPUT(TDepartment *, DepartmentF, m_departments[5])
    KV_CALC_INPUT(TDepartment *, DepartmentG, m_departments[6])
    KV_CALC_INPUT(TDepartment *, DepartmentH, m_departments[7])
    KV_CALC_INPUT(TDepartment *, DepartmentI, m_departments[8])
    KV_CALC_INPUT(TDepartment *, DepartmentJ, m_departments[9])
    // Programme codes per period (-1: not set).
    KV_CALC_INPUT(std::int8_t, P1Days, m_codes[0][0])
    KV_CALC_INPUT(std::int8_t, P1ThoFlo, m_codes[0][1])
    KV_CALC_INPUT(std::int8_t, P1ThoInv, m_codes[0][2])
    KV_CALC_INPUT(std::int8_t, P2Days, m_codes[1][0])
    KV_CALC_INPUT(std::int8_t, P2ThoFlo, m_codes[1][1])
    KV_CALC_INPUT(std::int8_t, P2ThoInv, m_codes[1][2])
    KV_CALC_INPUT(std::int8_t, P3Days, m_codes[2][0])
    KV_CALC_INPUT(std::int8_t, P3ThoFlo, m_codes[2][1])
    KV_CALC_INPUT(std::int8_t, P3ThoInv, m_codes[2][2])
    // End calculation per period group (period 1, 2, 3, periodic 1, periodic 2, spring).
    KV_CALC_INPUT(double, EndCalcFactorP1, m_endCalcFactor[0])
    KV_CALC_INPUT(double, EndCalcFactorP2, m_endCalcFactor[1])
    KV_CALC_INPUT(double, EndCalcFactorP3, m_endCalcFactor[2])
    KV_CALC_INPUT(double, EndCalcFactorPc1, m_endCalcFactor[3])
    KV_CALC_INPUT(double, EndCalcFactorPc2, m_endCalcFactor[4])
    KV_CALC_INPUT(double, EndCalcFactorSp, m_endCalcFactor[5])
    KV_CALC_INPUT(TEndCalcFactor, EndCalcP1Active, m_endCalcActive[0])
    KV_CALC_INPUT(TEndCalcFactor, EndCalcP2Active, m_endCalcActive[1])
    KV_CALC_INPUT(TEndCalcFactor, EndCalcP3Active, m_endCalcActive[2])
    KV_CALC_INPUT(TEndCalcFactor, EndCalcPc1Active, m_endCalcActive[3])
    KV_CALC_INPUT(TEndCalcFactor, EndCalcPc2Active, m_endCalcActive[4])
    KV_CALC_INPUT(TEndCalcFactor, EndCalcSpActive, m_endCalcActive[5])
    // Parameter values and work-plan parameters the rows take their amounts from.
    KV_CALC_INPUT(double, ParamPersonsValue, m_paramPersons)
    KV_CALC_INPUT(double, WPAmount, m_wpAmount)
    KV_CALC_INPUT(double, WPArea, m_wpArea)
    KV_CALC_INPUT(double, WPSmallPanes, m_wpSmallPanes)
    KV_CALC_INPUT(double, WPNormalPanes, m_wpNormalPanes)
    KV_CALC_INPUT(double, WPLargePanes, m_wpLargePanes)
    KV_CALC_INPUT(double, WPCircumference, m_wpCircumference)
#define KV_CALC_PARAM(N) KV_CALC_INPUT(double, Param##N##Value, m_params[N - 1])
    KV_CALC_PARAM(1) KV_CALC_PARAM(2) KV_CALC_PARAM(3) KV_CALC_PARAM(4) KV_CALC_PARAM(5) KV_CALC_PARAM(6)
    KV_CALC_PARAM(7) KV_CALC_PARAM(8) KV_CALC_PARAM(9) KV_CALC_PARAM(10) KV_CALC_PARAM(11) KV_CALC_PARAM(12)
    KV_CALC_PARAM(13) KV_CALC_PARAM(14) KV_CALC_PARAM(15) KV_CALC_PARAM(16) KV_CALC_PARAM(17) KV_CALC_PARAM(18)
    KV_CALC_PARAM(19) KV_CALC_PARAM(20)
#undef KV_CALC_PARAM
#define KV_CALC_WP_PARAM(N) KV_CALC_INPUT(double, WPParameterValue##N, m_wpParams[N - 1])
    KV_CALC_WP_PARAM(1) KV_CALC_WP_PARAM(2) KV_CALC_WP_PARAM(3) KV_CALC_WP_PARAM(4) KV_CALC_WP_PARAM(5)
    KV_CALC_WP_PARAM(6) KV_CALC_WP_PARAM(7) KV_CALC_WP_PARAM(8) KV_CALC_WP_PARAM(9)
#undef KV_CALC_WP_PARAM
    // Whether trim round R of period P takes the standard trim.
#define KV_CALC_TRIM(Pn, Rn) KV_CALC_INPUT(bool, TrimRoundP##Pn##R##Rn##DoStdTrim, m_doStdTrim[(Pn - 1) * 8 + Rn - 1])
#define KV_CALC_TRIM_PERIOD(Pn)                                                                    \
    KV_CALC_TRIM(Pn, 1) KV_CALC_TRIM(Pn, 2) KV_CALC_TRIM(Pn, 3) KV_CALC_TRIM(Pn, 4)                \
    KV_CALC_TRIM(Pn, 5) KV_CALC_TRIM(Pn, 6) KV_CALC_TRIM(Pn, 7) KV_CALC_TRIM(Pn, 8)
    KV_CALC_TRIM_PERIOD(1) KV_CALC_TRIM_PERIOD(2) KV_CALC_TRIM_PERIOD(3)
#undef KV_CALC_TRIM_PERIOD
#undef KV_CALC_TRIM
#undef KV_CALC_INPUT

    // --- Fields without side effects ----------------------------------------------------------
#define KV_CALC_FIELD(Type, Name, Field)                                                           \
    Type Get##Name() const { return Field; }                                                       \
    void Set##Name(Type V) { Field = V; }
    KV_CALC_FIELD(bool, IncludeFactorWorkspeed, m_includeFactorWorkspeed)
    KV_CALC_FIELD(bool, IncludeFactorPersSupp, m_includeFactorPersSupp)
    KV_CALC_FIELD(bool, IncludeFactorEndCalc, m_includeFactorEndCalc)
    KV_CALC_FIELD(bool, IncludePeriodic1Calculation, m_includePeriodic1Calculation)
    KV_CALC_FIELD(bool, IncludePeriodic2Calculation, m_includePeriodic2Calculation)
    KV_CALC_FIELD(bool, IncludeSpringCleaningCalculation, m_includeSpringCleaningCalculation)
    KV_CALC_FIELD(bool, ValidateProgramCode, m_validateProgramCode)
    KV_CALC_FIELD(TPeriodTypes, Highlights, m_highlights)
    KV_CALC_FIELD(TDBType, ShownDBTime, m_shownDBTime)
    KV_CALC_FIELD(TTasksShownType, SelectedTasksShown, m_selectedTasksShown)
    KV_CALC_FIELD(double, SplitFactorPeriodic1, m_split[0])
    KV_CALC_FIELD(double, SplitFactorPeriodic2, m_split[1])
    KV_CALC_FIELD(double, SplitFactorSpringClean, m_split[2])
    KV_CALC_FIELD(double, RoundsPerYearFactorPeriodic1, m_roundsFactor[0])
    KV_CALC_FIELD(double, RoundsPerYearFactorPeriodic2, m_roundsFactor[1])
    KV_CALC_FIELD(double, RoundsPerYearFactorSpringClean, m_roundsFactor[2])
#undef KV_CALC_FIELD
    // Captions of the parameter values 1-20 and of the work-plan parameters 1-9; empty outside.
    QString GetParamText(int N) const;
    void SetParamText(int N, const QString &Value);
    QString GetWPParameterText(int N) const;
    void SetWPParameterText(int N, const QString &Value);

    // --- Inputs with their own rule ---------------------------------------------------------
    bool GetCalcOnChange() const { return m_calcOnChange; }
    // A change is stored; switching on recalculates at once.
    void SetCalcOnChange(bool Value);
    TPeriodTypes GetCalcPeriodTypes() const { return m_calcPeriodTypes; }
    // A change is stored and recalculated while CalcOnChange is on.
    void SetCalcPeriodTypes(TPeriodTypes Value);
    std::int8_t GetFurnishLevel() const { return m_furnishLevel; }
    // A change is stored; while CalcOnChange is on the floor rows are re-read at the new level and
    // the handler is told.
    void SetFurnishLevel(std::int8_t Value);
    // The frequency profiles per object type (not owned).
#define KV_CALC_FREQ(Prefix, Type)                                                                 \
    TFreqProfile *Get##Prefix##FreqID() const { return m_freqProfiles[Ord(TObjectType::Type)]; }   \
    void Set##Prefix##FreqID(TFreqProfile *V) { setFreqProfile(TObjectType::Type, V); }
    KV_CALC_FREQ(Inv, otInventory)
    KV_CALC_FREQ(Flo, otFloor)
    KV_CALC_FREQ(Wal, otWall)
    KV_CALC_FREQ(Cei, otCeiling)
    KV_CALC_FREQ(Sup, otSuppTime)
    KV_CALC_FREQ(Win, otWindow)
    KV_CALC_FREQ(Out, otOutdoor)
#undef KV_CALC_FREQ
    TRoomGrp *GetRoomGrp() const { return m_roomGrp; }
    // Stored without comparing, then Recalculate (false).
    void SetRoomGrp(TRoomGrp *Value);
    TPlanType GetSelectedPlanType() const { return m_selectedPlanType; }
    // Stored without comparing, then Recalculate (false).
    virtual void SetSelectedPlanType(TPlanType Value);
    TTrimRoundTypes GetSelectedTrimRoundsShown() const { return m_selectedTrimRoundsShown; }
    // Stored only.
    virtual void SetSelectedTrimRoundsShown(TTrimRoundTypes Value);
    TBasisSet *GetBasisSet() const { return m_basisSet; }
    // A new basis set brings its period profile, calendar data and periodic split (no
    // recalculation); nullptr clears only the reference.
    void SetBasisSet(TBasisSet *Value);
    TCalendarData *GetCalendarData() const { return m_calendarData; }
    // Stores the reference and derives the year data from it and the period profile; no
    // recalculation.
    void SetCalendarData(TCalendarData *Value);

    // --- Derived figures ----------------------------------------------------------------------
    // Height x AreaNetto; Height x Circumference.
    virtual double GetVolume() const;
    virtual double GetWallSpace() const;
    // BuildingAmount - 1, not below 0; that + 1 when above 0, else 0; BuildingFloorAmount -
    // BuildingAmount, not below 0.
    double GetBuildingShifts() const;
    double GetBuildingShiftsPlus() const;
    double GetBuildingFloorShifts() const;
    // Day values of the programme codes of period 1-3 in the period profile (0 without one), and
    // the light days (days less thorough days).
#define KV_CALC_REEL(P)                                                                            \
    double GetReelP##P##Days() const { return reelDays(P - 1, 0); }                                \
    double GetReelP##P##ThoFlo() const { return reelDays(P - 1, 1); }                              \
    double GetReelP##P##ThoInv() const { return reelDays(P - 1, 2); }                              \
    double GetReelP##P##LigFlo() const { return reelDays(P - 1, 0) - reelDays(P - 1, 1); }         \
    double GetReelP##P##LigInv() const { return reelDays(P - 1, 0) - reelDays(P - 1, 2); }
    KV_CALC_REEL(1)
    KV_CALC_REEL(2)
    KV_CALC_REEL(3)
#undef KV_CALC_REEL

    // --- Typed accessors by code --------------------------------------------------------------
    // Param1Value .. Param20Value for 1-20, WPParameterValue1 .. 9 for 1-9; 0 outside.
    double GetParamValue(int N) const { return N >= 1 && N <= 20 ? m_params[std::size_t(N - 1)] : 0; }
    double GetWPParamValue(int N) const { return N >= 1 && N <= 9 ? m_wpParams[std::size_t(N - 1)] : 0; }
    // TrimRoundP<Period>R<Round>DoStdTrim; false outside periods 1-3 and rounds 1-8.
    bool GetDoStdTrim(int Period, int Round) const
    {
        return Period >= 1 && Period <= 3 && Round >= 1 && Round <= 8 && m_doStdTrim[std::size_t((Period - 1) * 8 + Round - 1)];
    }
    // The frequency profile of object type 1-7; nullptr for any other.
    TFreqProfile *GetFreqProfile(TObjectType ObjectType) const;
    // The factor in percent of object type 1-7; 0 for any other.
    double GetFactor(TObjectType ObjectType) const;
    // The work speed / personal supplement in percent of work type 1-11; 0 for any other.
    std::int32_t GetWorkSpeed(TWorkType WorkType) const;
    double GetPersSupp(TWorkType WorkType) const;
    // DepartmentA .. DepartmentJ for 1-10; nullptr for any other number.
    TDepartment *GetDepartment(int Department) const;
    // The end-calculation factor of the period group of 1, 3, 5, 7, 8, 9 when its kind is not
    // ecNone; 1 otherwise and for every other period type.
    double GetEndCalcFactor(TPeriodType PeriodType) const;
    // 1 + the room group's work-time supplement of the object type / 100 for cleaning, window
    // cleaning and machine work; 1 for other work types or without a room group.
    double GetRoomGrpSuppFactor(TObjectType ObjectType, TWorkType WorkType) const;
    // 1 + the department's work-time supplement / 100; 1 without that department.
    double GetDepartmentSuppFactor(int Department, TObjectType ObjectType) const;
    // The department's work-time supplement in percent; 0 without that department.
    double GetDepartmentSupp(int Department, TObjectType ObjectType) const;
    // AreaNetto / AreaNettoBM (0 for an AreaNettoBM of 0) when objects are scaled by area, the two
    // areas differ, ParameterA is not ptAreaBased and LockedAmount is false; otherwise 1.
    double GetObjectsAreaFactor(TParameterType ParameterA, bool LockedAmount) const;
    // The hourly rates of the cost sources; a plain model has none (0).
    virtual double GetCustomerCostPerHour(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const;
    virtual double GetWorkPlanCostPerHour(TPlanType PlanType, TPeriodType PeriodType, TObjectType ObjectType,
                                          TWorkType WorkType) const;
    virtual double GetDepartmentsCostPerHour(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const;
    virtual double GetDepartmentCostPerHour(int Department, TPeriodType PeriodType, TObjectType ObjectType,
                                            TWorkType WorkType) const;
    // The customer's, the selected plan type's work-plan and the departments' hourly rates of a
    // period, object and work type; during a recalculation each is asked of the model once.
    struct THourlyRates {
        double Customer = 0, WorkPlan = 0, Departments = 0;
    };
    const THourlyRates &GetHourlyRates(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const;
    // An hourly-rates entry counts while its generation is the running recalculation's (0: none).
    struct TRateEntry {
        THourlyRates Rates;
        THourlyRates PerCentiminute; // Rates / 6000, as the times are in centiminutes
        std::uint32_t Generation = 0;
    };
    // The hourly rates of one object and work type by period type, for pricing the periods of a
    // row: found once per row, an entry already asked in the running recalculation is read in
    // place, any other is asked as GetHourlyRates asks it.
    class THourlyRateRow {
    public:
        THourlyRateRow(const TCalcModel &Model, TObjectType ObjectType, TWorkType WorkType);
        // The rates per centiminute of PeriodType 1 to 30.
        THourlyRates PerCentiminute(int PeriodType) const
        {
            if (m_entries && m_entries[PeriodType].Generation == m_generation)
                return m_entries[PeriodType].PerCentiminute;
            return perCentiminute(
                m_model.GetHourlyRates(static_cast<TPeriodType>(PeriodType), m_objectType, m_workType));
        }
        static THourlyRates perCentiminute(const THourlyRates &Rates)
        {
            return {Rates.Customer / 6000, Rates.WorkPlan / 6000, Rates.Departments / 6000};
        }

    private:
        const TCalcModel &m_model;
        TObjectType m_objectType;
        TWorkType m_workType;
        const TRateEntry *m_entries = nullptr;
        std::uint32_t m_generation = 0;
    };

    // --- Frequencies and occurrences ----------------------------------------------------------
    // The frequency's value per day of the year (0 without a period profile).
    double GetDailyFrequency(TFreqPeriodType Kind, double Count) const;
    // The six periodic split values from Basis (all 0 without one); raises Basis's rounds per year
    // to what its split implies.
    void SetPeriodicSplit(TBasisSet *Basis);
    // The share of the period's days on which the programme codes let this kind of work happen.
    double GetCleaningDayFactor(TObjectType ObjectType, TPeriodType State, TFreqPeriodType Kind) const;
    // The occurrences per day of period state State (1, 3, 5 the periods; 7, 8, 9 periodic 1, 2,
    // spring) with every factor; Extra the extra occurrences with every factor, RawOccurrences and
    // RawExtra both before the factors; 0 without a period profile. During a recalculation each
    // distinct call is worked out once. Allocates nothing (but the model's table of occurrences,
    // once, in its first recalculation).
    double CalcPeriodOccurrences(TFreqPeriodType Kind, TPeriodType State, double Count, TObjectType ObjectType,
                                 TWorkType WorkType, TParameterType ParameterA, TParameterType ParameterB,
                                 bool LockedAmountFactor, TModelFloorType ModelFloorType, double &Extra,
                                 double &RawOccurrences, double &RawExtra) const;
    // CalcPeriodOccurrences's results.
    struct TOccurrences {
        double Occurrences = 0, Extra = 0, Raw = 0, RawExtra = 0;
    };
    // As CalcPeriodOccurrences, for a row calculated again and again: Hint, kept by the caller per
    // row and state (0xFFFF at first), names the entry that answered the same question before;
    // while that entry holds the answer for this recalculation no search is made.
    TOccurrences RowOccurrences(TFreqPeriodType Kind, TPeriodType State, double Count, TObjectType ObjectType,
                                TWorkType WorkType, TParameterType ParameterA, bool LockedAmountFactor,
                                TModelFloorType ModelFloorType, std::uint16_t &Hint) const
    {
        if (m_rateGeneration != 0 && Hint < m_occurrenceCache.size()) {
            const TOccurrenceEntry &entry = m_occurrenceCache[Hint];
            if (entry.Generation == m_rateGeneration && entry.Count == std::bit_cast<std::uint64_t>(Count) &&
                entry.Key == occurrenceKey(Kind, State, ObjectType, WorkType, ParameterA, LockedAmountFactor,
                                           ModelFloorType))
                return entry.Values;
        }
        return occurrences(Kind, State, Count, ObjectType, WorkType, ParameterA, LockedAmountFactor, ModelFloorType,
                           Hint);
    }

    // --- Display -----------------------------------------------------------------------------
    // The formats and the key-figure right the shown texts use (not owned; nullptr: none). The
    // right starts as the logged-on user's read access to key figures, asked at each text.
    const ICalcDisplayFormats *GetDisplayFormats() const { return m_displayFormats; }
    void SetDisplayFormats(const ICalcDisplayFormats *Value) { m_displayFormats = Value; }
    const IKeyFigureAccess *GetKeyFigureAccess() const { return m_keyFigureAccess; }
    void SetKeyFigureAccess(const IKeyFigureAccess *Value) { m_keyFigureAccess = Value; }

    // --- Results -----------------------------------------------------------------------------
    // The rows' time (cost) of PeriodType for the model's plan type; for all objects or
    // inventory with all work types or cleaning the alternative calculations are added.
    double GetPeriodTime(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const;
    double GetPeriodCost(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const;
    // The sums over the period types of PeriodTypes, in ascending order.
    double GetPeriodsTime(TPeriodTypes PeriodTypes, TObjectType ObjectType, TWorkType WorkType) const;
    double GetPeriodsCost(TPeriodTypes PeriodTypes, TObjectType ObjectType, TWorkType WorkType) const;
    // The alternative calculations of PeriodType with their factor chain: the area-based one per
    // square metre of AreaNetto (costs per 100), the simple one as entered (costs per 100).
    double GetAreaBasedTime(TPeriodType PeriodType) const;
    double GetAreaBasedCost(TPeriodType PeriodType) const;
    double GetSimpleBasedTime(TPeriodType PeriodType) const;
    double GetSimpleBasedCost(TPeriodType PeriodType) const;
    // The four above at once: the period's checks, occurrences and factor chain are worked out once
    // for all four, as the sums of each calculation take every period's.
    struct TAltSums {
        double AreaTime = 0, AreaCost = 0, SimpleTime = 0, SimpleCost = 0;
    };
    TAltSums GetAltSums(TPeriodType PeriodType) const;
    // The factor chain of the alternative calculations (booked on inventory and cleaning).
    double GetAltCalcFactor(TPeriodType PeriodType) const;
    // Occurrences per day x 100 of an alternative category (0 daily, 1 weekly, 2 thorough, 3 trim).
    double GetAltOccurrences(TPeriodType PeriodType, int Category) const;
    // AreaNetto when the time of the key (or Time) is above 0, else 0.
    double GetWorkingArea(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const;
    double GetWorkingArea(double Time) const;
    // The working area x the largest average daily factor of the key's rows.
    double GetAvgWorkingArea(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const;
    double GetAvgWorkingArea(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType, double Time) const;
    // Area cleaned per hour: 6000 / the key's time x the (average) working area.
    double GetProductionArea(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const;
    double GetAvgProductionArea(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const;
    // The largest average daily factor of PeriodType over every row; 0 when none is above 0.
    double GetAvgDailyAreaFactor(TPeriodType PeriodType) const;
#define KV_CALC_AREA_FACTOR(Name, Type)                                                            \
    double GetAvgDailyAreaFactor##Name() const { return GetAvgDailyAreaFactor(TPeriodType::Type); }
    KV_CALC_AREA_FACTOR(P1, ptPeriod1)
    KV_CALC_AREA_FACTOR(P1Trim, ptPeriod1Trim)
    KV_CALC_AREA_FACTOR(P2, ptPeriod2)
    KV_CALC_AREA_FACTOR(P2Trim, ptPeriod2Trim)
    KV_CALC_AREA_FACTOR(P3, ptPeriod3)
    KV_CALC_AREA_FACTOR(P3Trim, ptPeriod3Trim)
    KV_CALC_AREA_FACTOR(Periodic1, ptPeriodic1)
    KV_CALC_AREA_FACTOR(Periodic2, ptPeriodic2)
    KV_CALC_AREA_FACTOR(Spring, ptSpring)
#undef KV_CALC_AREA_FACTOR

    // --- Frequency lists ---------------------------------------------------------------------
    // A new list (the caller owns it) of the frequencies of every row per object type, work type,
    // count, period state and kind with time and cost x amount and the occurrences; a
    // connection of 0 gives entries for the states 1, 3 and 5. The model floor row's Amount
    // becomes 1 first.
    std::unique_ptr<TObjWorkTypeFreqList> GetObjWorkTypeFreqList();
    // Adds the shown frequencies of the rows whose object and work type are in Pairs to List
    // (nothing for nullptr), without the amount; a connection of 0 counts as DefaultState.
    void FillObjWorkTypeFreqList(TObjWorkTypeFreqList *List, const TObjWorkTypePairs &Pairs,
                                 TPeriodType DefaultState) const;

    // --- Basis-set lookups -------------------------------------------------------------------
    // The object with ID ObjectID in the basis set's object set of ObjectType, with its base
    // method's values at FurnishLevel. An empty ID clears the name only (true); without an object
    // set nothing is written (false); an unknown ID gives the missing-object values (false).
    bool LookupObject(TObjectType ObjectType, const QString &ObjectID, TBasisSetItem &Item) const;
    // The same, and Time the unit time of the basis set's time set for ObjectType (written only
    // when the times were).
    bool LookupObjectTime(TObjectType ObjectType, const QString &ObjectID, TBasisSetItem &Item, double &Time) const;
    // LookupObjectTime for the object of a row's input (its object type and ID text): the name,
    // unit text, work type, cost, frequency, period type and unit time written go to Input, whose
    // own values stand where nothing is written.
    void LookupObjectTimeOf(TElementInput &Input) const;
    // The method MethodID of that object. Starts from the missing-object values; an empty object
    // ID clears the name (true); without an object set, an unknown object or method: false.
    bool LookupObjectMethod(TObjectType ObjectType, const QString &ObjectID, const QString &MethodID,
                            TBasisSetItem &Item) const;
    bool LookupObjectMethodTime(TObjectType ObjectType, const QString &ObjectID, const QString &MethodID,
                                TBasisSetItem &Item, double &Time) const;
    // While Value is true the objects LookupObject finds (with a base method) are kept per object
    // type, ID, furnish level, profile and basis set, so that the rows of many levels sharing a
    // library look each up once, and so are the basis set's object sets and the departments'
    // work-time supplements; for a run in which neither the library nor the departments change
    // (a customer recalculation). False forgets them.
    void SetKeepLookups(bool Value);

    // --- Basis models and relation lines (CalcModelBasisModel.cpp) -----------------------------
    // Every input of Model, through the setters; the rows are loaded by LoadElementsFromBasisModel.
    // The caller has set the basis set (and with it the period profile) before.
    void AssignRelation(TBasisModel &Model);
    // The seven frequency profiles of Info (all nullptr without one), each through its setter.
    void LoadFreqRelation(TServiceInfo *Info);
    // The nine programme codes of Info fitted to the period profile (all -1 without one); with
    // ValidateProgramCode the fitted codes are written back to Info.
    void LoadProgramInfo(TProgramInfo *Info);
    // Days, thorough floor and thorough inventory fitted to the day count of Part; unchanged
    // without a period profile.
    std::array<std::int8_t, 3> ConvertProgramCodes(std::int8_t Days, std::int8_t ThoFlo, std::int8_t ThoInv,
                                                   TPgmType Part);
    // The 21 parameter values / 15 work-plan parameter values (0 without Info).
    void LoadParameterInfo(TParameterInfo *Info);
    void LoadWPParameterInfo(TWPParameterInfo *Info);
    // The eleven personal supplements and work speeds of Customer; 0 and 100 without one.
    void LoadPersonalFactors(TCustomer *Customer);
    // ResetEndCalc, then the six end-calculation factors and kinds of Customer's customer plan of
    // PlanType when it has one (found, never made).
    void ApplyEndCalcFactors(TCustomer *Customer, TPlanType PlanType);
    // Adds the lines of List (nothing for nullptr) and the lines under them as rows of owner kind
    // Kind (Target when not dbNone). Lines of another plan type than 0, 1 or the selected one and
    // lines of a missing library object are skipped, and without LoadAll every line that is not
    // programme related. Rows loaded AsNew get fresh negative OIDs, their children pointing at them,
    // so that importing the same lines twice or next to their own rows gives no duplicate OIDs.
    void LoadRelationList(TDBType Kind, TObjectType ObjectType, TRelationList *List, bool LoadAll,
                          bool HasParent = false, bool AsNew = false, TDBType Target = TDBType::dbNone);
    // Every line of Model as a stored row of owner kind 7 (nothing for nullptr).
    void LoadElementsFromBasisModel(TBasisModel *Model);
    // The programme-related lines of Model as new rows of owner kind 7 / 2 (a room's own).
    void ImportBasisModelRows(TBasisModel *Model);
    void ImportBasisModelRowsToLevel(TBasisModel *Model);
    // The programme-related lines of WorkPlan as new rows of owner kind 15.
    void ImportWorkPlanRows(TWorkPlan *WorkPlan);
    // Writes the rows of owner kind 7 into Model's lines and deletes the lines of deleted rows.
    void StoreElementsInBasisModel(TBasisModel &Model);
    // The same for the rows of Kind and Owner's lines (a room's own rows: dbLevel). A new row
    // becomes a line and from then on is a stored row with the line's OID, so storing again
    // inserts nothing.
    void StoreElementsInOwner(TObjectRelation &Owner, TDBType Kind);
    // Every key's time, cost and areas into Model's sums: an existing sum is overwritten, also
    // with 0; a missing one is made only for a positive time (nothing for nullptr).
    void StoreSumsInBasisModel(TBasisModel *Model);
    // Hands Store every key (period, object type, work type) with its time and the sum of Sums it
    // goes into: an existing sum, also for a time of 0; a missing one is made only for a positive time.
    void ForEachSumToStore(TTimeCostList &Sums,
                           const std::function<void(TTimeCost &Sum, TPeriodType, TObjectType, TWorkType, double Time)> &Store);
    // The 30 values of the area-based (simple) calculation into Model's record.
    void SaveAreaCalcInfo(TBasisModel &Model);
    void SaveSimpleCalcInfo(TBasisModel &Model);
    // A new line in List (under the line of Row's RelationIndex when that is not 0) from Row; its
    // OID, or -1 without a list. A line that got stored turns Row into a stored row of that OID.
    std::int32_t InsertRelation(TCalcElement &Row, TRelationList *List);
    // Row's values into its line (nothing when List has none of Row's OID).
    void UpdateRelation(const TCalcElement &Row, TRelationList *List);
    // Deletes the line of a deleted row, when List has it.
    void DeleteRelation(const TDeletedRecord &Entry, TRelationList *List);
    // Depth first through List and the lines under its lines; nullptr when none has OID.
    static TBaseRelation *FindRelation(TRelationList *List, std::int32_t OID);
    // The lines under the line of OID; nullptr when there is none.
    static TRelationList *FindRelationList(TRelationList *List, std::int32_t OID);
    // Every row under OldOID moves under NewOID.
    void ReplaceRelationIndex(std::int32_t OldOID, std::int32_t NewOID);
    void ForgetDeleted(int Index);

    // --- A room's basis model ----------------------------------------------------------------
    // The basis model whose rows (owner kind 7) the model holds; nullptr when none.
    TBasisModel *GetBasisModel() const { return m_basisModel; }
    // Takes Model's parameter texts, room group, switches, area, locked rows and alternative
    // calculations (without a bound level also its frequencies and programme); the same model
    // again does nothing, none or a placeholder clears them.
    void LoadBasisModel(TBasisModel *Model);
    // The same for the work-plan basis model's lines (owner kind 25, locked) alone.
    TBasisModel *GetWPBasisModel() const { return m_wpBasisModel; }
    void LoadWPBasisModel(TBasisModel *Model);
    // The floor type of a model room (not owned); StoreFloor sets it without touching the rows.
    TFloorObject *GetFloor() const { return m_floor; }
    void StoreFloor(TFloorObject *Value) { m_floor = Value; }
    // Another floor replaces the model floor row and every row under it by the new floor's row
    // and the methods AddFloorMethods gives (none for nullptr), all of the model's own row kind;
    // then the handler is told.
    virtual void SetFloor(TFloorObject *Value);
    // The floor's methods the active user's "AutoConnectObjectMethods" asks for (none, the
    // standard ones, all; never a base method) as method rows under the model floor row.
    void AddFloorMethods(TFloorObject *Floor);
    // A new method row of the model's own row kind under the row of ParentOID; its index, -1 when
    // none was added.
    int AddMethodRow(TObjectType ObjectType, TPlanType PlanType, std::int32_t ParentOID, const QString &IDText,
                     bool UseLocalFreq, std::int32_t MultiDiv, TFreqPeriodType FreqKind, TPeriodType Connection);
    // The row editors' adders: each row is of the model's own row kind, marked new, with a fresh
    // negative OID from the collection's counter, filled from the basis set; its index.
    // An object row (item type 1).
    int AddObjectElement(TObjectType ObjectType, TPlanType PlanType, TPeriodType LocPeriodType,
                         TFreqPeriodType LocFreqKind, std::int32_t LocFreqCount, bool UseLocalFreq,
                         TRoundType RoundType, TParameterType ParameterB, TParameterType ParameterA,
                         bool LockedAmountFactor, const QString &Formula, double Amount, const QString &ObjectID);
    // A method row (item type 2) under the row of OwnerOID, without amount, parameters or formula.
    int AddMethodElement(TObjectType ObjectType, TPlanType PlanType, TPeriodType LocPeriodType,
                         TFreqPeriodType LocFreqKind, std::int32_t LocFreqCount, bool UseLocalFreq,
                         const QString &MethodID, std::int32_t OwnerOID);
    // A group row (item type 3) and a group member row (item type 4) under the row of OwnerOID:
    // period 1, no local frequency.
    int AddGroupElement(TObjectType ObjectType, TPlanType PlanType, TRoundType RoundType, TParameterType ParameterB,
                        TParameterType ParameterA, bool LockedAmountFactor, const QString &Formula, double Amount,
                        const QString &ObjectID);
    int AddGroupMemberElement(TObjectType ObjectType, TPlanType PlanType, TRoundType RoundType,
                              TParameterType ParameterB, TParameterType ParameterA, bool LockedAmountFactor,
                              const QString &Formula, double Amount, const QString &ObjectID, std::int32_t OwnerOID);
    // The owner kind of the rows the model adds itself: the basis model's (7); the room model's
    // belong to its level.
    virtual TDBType OwnRowKind() const { return TDBType::dbBasisModel; }
    // True for a model that calculates a level (the room model).
    virtual bool IsLevelBound() const { return false; }

    // --- Recalculation and notification -------------------------------------------------------
    // With Force CalcOnChange is switched on first (field only); then, while CalcOnChange is on,
    // every row is calculated and the handler is told.
    void Recalculate(bool Force);
    // Calls the after-recalculation handler when one is set.
    void DoCalculated();
    // Sets or, with an empty handler, removes the after-recalculation handler.
    void SetOnCalculated(TCalculatedEvent Handler) { m_onCalculated = std::move(Handler); }
    const TCalcInstanceEvent &GetOnCalcInstance() const { return m_onCalcInstance; }
    void SetOnCalcInstance(TCalcInstanceEvent Handler) { m_onCalcInstance = std::move(Handler); }
    // True unless the OnCalcInstance handler vetoes.
    bool CalcInstanceAccepted(TBaseObject *Instance, TCalcState CalcState, bool Ping) const;

    // --- Other operations ---------------------------------------------------------------------
    // Calculation off, no handler, no rows, InActive false, FurnishLevel 5, no room group,
    // departments, frequency profiles; the other inputs keep their values. Calculates nothing.
    virtual void Clear();
    // End-calculation factors 1 and kinds ecNone, each through its setter.
    void ResetEndCalc();
    // Raises ERecalcError: Context, LF CR, for an Instance "Current object <class> Internal id =
    // <OID>" LF CR, then E's message.
    [[noreturn]] static void RaiseRecalcError(const Exception &E, const QString &Context, TBaseObject *Instance);

    // True for the work-plan model, whose periodic states count daily frequencies.
    virtual bool IsWorkPlanModel() const { return false; }

    // --- Inputs by code --------------------------------------------------------------------
    // The typed setters by code: work type 1-11, period 1-3 and round 1-8; nothing outside.
    void SetWorkSpeed(TWorkType WorkType, std::int32_t Value);
    void SetPersSupp(TWorkType WorkType, double Value);
    void SetDoStdTrim(int Period, int Round, bool Value);

    // --- Calculation trace file ---------------------------------------------------------------
    // The file is only ever the one the caller names (the user's setting); it is opened without
    // following a symbolic link and written by appending.
    bool GetAcceptWriteToTestFile() const { return m_acceptWriteToTestFile; }
    void SetAcceptWriteToTestFile(bool Value) { m_acceptWriteToTestFile = Value; }
    bool GetWriteToSameTestFile() const { return m_writeToSameTestFile; }
    void SetWriteToSameTestFile(bool Value) { m_writeToSameTestFile = Value; }
    QString GetTestTextFile() const { return m_testTextFile; }
    // A new name is stored and its file created empty (kept for appending with
    // WriteToSameTestFile when it exists). Raises EInOutError when the file cannot be opened.
    void SetTestTextFile(const QString &Name);
    // Appends Text as one line; nothing for an empty text or without a file name.
    void AppendTraceLine(const QString &Text);
    // One line per object or method row with time: the prefix, then the row's cells.
    void WriteTraceRows();
    // The cells of the row being traced and the prefix before them (the room model puts the level
    // path there); both are delimited by the list separator.
    TStringList &GetTraceRow() { return m_traceRow; }
    TStringList &GetTracePrefix() { return m_tracePrefix; }
    // The cells of an object row (object type, parameters, name, frequency, largest average
    // daily factor) or a method row (object type, parameters, "object, method", frequency),
    // added only when the row or a row under it has shown time.
    void AddObjectTraceRow(int Index);
    void AddMethodTraceRow(int Index);
    // Columns a descendant adds to a trace row; nothing here.
    virtual void AddTraceColumns(TPeriodTypes PeriodTypes, TObjectType ObjectType, TWorkType WorkType,
                                 TPlanType PlanType, bool AddEmpty);

protected:
    // Work inside the caches of one recalculation (withRecalcCaches), for a descendant whose
    // calculation and the steps after it read inputs that do not change meanwhile.
    void WithRecalcCaches(const std::function<void()> &Work) { withRecalcCaches(Work); }
    // Stores the selected plan type alone, for a descendant that applies it before the setter
    // recalculates.
    void StoreSelectedPlanType(TPlanType Value) { m_selectedPlanType = Value; }

private:
    template <typename T> void setInput(T &Field, const T &Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        Recalculate(false);
    }
    void setFreqProfile(TObjectType ObjectType, TFreqProfile *Value);
    double reelDays(int Period, int Code) const;
    // The profile's days of period 0-2 (0 without a profile).
    double periodDays(int Period) const;
    // Whether PeriodType is one with alternative sums, the model active and the inventory cleaning
    // daily in it.
    bool altPeriodOpen(TPeriodType PeriodType) const;
    // GetAltOccurrences of one period, each category worked out on its first use.
    struct TAltOccurrences {
        std::array<double, 4> Value{};
        unsigned Known = 0;
    };
    // The alternative sum of Info in a period altPeriodOpen answered true for.
    double altValue(const TAltCalcInfo &Info, TPeriodType PeriodType, bool Costs, TAltOccurrences &Occurrences) const;
    double rawOccurrences(TFreqPeriodType Kind, TPeriodType State, double Count, TObjectType ObjectType,
                          TModelFloorType ModelFloorType, double &Extra) const;

    // Owned.
    std::unique_ptr<TPgmCodeNormaliser> m_pgmCode;
    std::unique_ptr<TCalcElements> m_elements;
    std::unique_ptr<TAltCalcInfo> m_simpleCalcInfo;
    std::unique_ptr<TAltCalcInfo> m_areaCalcInfo;
    std::unique_ptr<TCalcSums> m_calcSums = std::make_unique<TCalcSums>(*this);
    std::unique_ptr<TOwnerDBsList> m_ownerDBs = std::make_unique<TOwnerDBsList>();

    double m_areaNetto = 0, m_areaNettoBM = 0, m_circumference = 0, m_height = 0;
    std::int32_t m_levelAmount = 0, m_levelAmountWTime = 0;
    double m_levelAreaWTime = 0, m_levelCircumWTime = 0, m_levelHeightWTime = 0, m_levelVolumeWTime = 0,
           m_levelWallSpaceWTime = 0;
    double m_buildingAmount = 0, m_buildingFloorAmount = 0, m_buildingFloorShiftsPlus = 0;

    bool m_calcOnChange = false;
    bool m_calcObjectBasedTime = true, m_calcAreaBasedTime = true, m_calcSimpleBasedTime = true;
    bool m_calcObjectsAreaBased = false, m_calcTrimBasedTime = true;
    bool m_calcCustomerBasedCosts = true, m_calcWorkPlanBasedCosts = true, m_calcDepartmentBasedCosts = true,
         m_calcObjectAndMethodBasedCosts = true;
    std::array<bool, 3> m_inclDaily{true, true, true};
    bool m_includeFactorWorkspeed = true, m_includeFactorPersSupp = true, m_includeFactorEndCalc = true;
    bool m_includePeriodic1Calculation = true, m_includePeriodic2Calculation = true,
         m_includeSpringCleaningCalculation = true;
    bool m_inActive = false, m_validateProgramCode = false;

    std::array<TFreqProfile *, 8> m_freqProfiles{}; // by object type; [0] unused
    std::array<double, 8> m_factors{};              // by object type; [0] unused
    std::int8_t m_furnishLevel = 5;
    std::array<std::int32_t, 12> m_workSpeeds{};    // by work type; [0] unused
    std::array<double, 12> m_persSupp{};            // by work type; [0] unused
    std::array<double, 20> m_params{};
    double m_paramPersons = 0;
    std::array<QString, 20> m_paramTexts;
    std::array<double, 9> m_wpParams{};
    double m_wpAmount = 0, m_wpArea = 0, m_wpSmallPanes = 0, m_wpNormalPanes = 0, m_wpLargePanes = 0,
           m_wpCircumference = 0;
    std::array<QString, 9> m_wpParamTexts;
    std::array<TDepartment *, 10> m_departments{};
    TRoomGrp *m_roomGrp = nullptr;
    std::array<std::array<std::int8_t, 3>, 3> m_codes{}; // [period][days, thorough floor, thorough inventory]
    std::array<bool, 24> m_doStdTrim{};
    std::array<double, 6> m_endCalcFactor{};
    std::array<TEndCalcFactor, 6> m_endCalcActive{};

    TPlanType m_planType = TPlanType::ptNoPlanType;
    TPlanType m_selectedPlanType = TPlanType::ptAllPlanTypes;
    TTrimRoundTypes m_selectedTrimRoundsShown{TTrimRoundType::trTrimRound1};
    TTasksShownType m_selectedTasksShown = TTasksShownType::tsAll;
    TPeriodTypes m_calcPeriodTypes;
    TPeriodTypes m_highlights;
    TDBType m_shownDBTime = TDBType::dbNone;

    TBasisSet *m_basisSet = nullptr;
    TBasisModel *m_basisModel = nullptr;
    TBasisModel *m_wpBasisModel = nullptr;
    TFloorObject *m_floor = nullptr;
    TPeriodProfile *m_periodProfile = nullptr;
    TCalendarData *m_calendarData = nullptr;
    // Year data of the calendar: weeks, months, holidays, days of periods 1-3.
    double m_weeks = 0, m_months = 0, m_holidays = 0;
    std::array<double, 3> m_periodYearDays{};
    std::array<double, 3> m_split{};
    std::array<double, 3> m_roundsFactor{};

    // The day values of the programme codes and the profile's period days, read once for the
    // rows of a recalculation; nullptr outside one.
    struct TDayValues {
        std::array<std::array<double, 3>, 3> Reel{};
        std::array<double, 3> PeriodDays{};
    };
    const TDayValues *m_dayValues = nullptr;
    // The hourly rates asked during the running recalculation (TRateEntry).
    mutable std::vector<TRateEntry> m_rateCache;
    // The 31 entries of ObjectType and WorkType; nullptr outside a recalculation or out of range.
    TRateEntry *rateRow(TObjectType ObjectType, TWorkType WorkType) const;
    std::uint32_t m_rateGeneration = 0, m_lastRateGeneration = 0;
    mutable THourlyRates m_uncachedRates;
    // The factors of the occurrences that depend only on the object and work type (object-type
    // factor, room group, departments, work speed, personal supplement), those other than 1 in
    // the order they apply; taken once per pair while a recalculation runs, like the rates.
    struct TFactorChain {
        std::array<double, 14> Factors{};
        int Count = 0;
        std::uint32_t Generation = 0;
    };
    void fillFactorChain(TObjectType ObjectType, TWorkType WorkType, TFactorChain &Chain) const;
    const TFactorChain &factorChain(TObjectType ObjectType, TWorkType WorkType, TFactorChain &Uncached) const;
    mutable std::vector<TFactorChain> m_chainCache;
    // The occurrences of one frequency in one period state with every factor, taken once per
    // recalculation: the rows of a room mostly share a handful of frequencies. The key holds all
    // the occurrences read of a row (kind, state, object and work type, model-floor row, whether
    // the objects' area factor applies) and the count's bits.
    struct TOccurrenceEntry {
        std::uint64_t Count = 0;
        std::uint32_t Key = 0;
        std::uint32_t Generation = 0;
        TOccurrences Values;
    };
    // The key of a question; kUncachedKey when its parts do not fit.
    static constexpr std::uint32_t kUncachedKey = 0x80000000u;
    static std::uint32_t occurrenceKey(TFreqPeriodType Kind, TPeriodType State, TObjectType ObjectType,
                                       TWorkType WorkType, TParameterType ParameterA, bool LockedAmountFactor,
                                       TModelFloorType ModelFloorType)
    {
        const auto k = static_cast<std::uint32_t>(Kind), s = static_cast<std::uint32_t>(State),
                   o = static_cast<std::uint32_t>(ObjectType), w = static_cast<std::uint32_t>(WorkType);
        if (k >= 256 || s >= 256 || o >= 16 || w >= 16)
            return kUncachedKey;
        // Of the area factor only the row's part differs between the rows of a recalculation.
        const bool areaRow = ParameterA != TParameterType::ptAreaBased && !LockedAmountFactor;
        return k | s << 8 | o << 16 | w << 20 | std::uint32_t(ModelFloorType != TModelFloorType::mftNo) << 24 |
               std::uint32_t(areaRow) << 25;
    }
    // The occurrences worked out, or taken from the cache during a recalculation; Hint becomes
    // the entry's index (0xFFFF: none).
    TOccurrences occurrences(TFreqPeriodType Kind, TPeriodType State, double Count, TObjectType ObjectType,
                             TWorkType WorkType, TParameterType ParameterA, bool LockedAmountFactor,
                             TModelFloorType ModelFloorType, std::uint16_t &Hint) const;
    // The entry of the key during a recalculation: the key's own when it is current, else a free
    // one to fill; nullptr outside a recalculation or when the key's neighbourhood is full.
    TOccurrenceEntry *occurrenceEntry(std::uint32_t Key, std::uint64_t Count) const;
    mutable std::vector<TOccurrenceEntry> m_occurrenceCache;
    // Runs Work with the caches above open (day values, rates, factor chains, occurrences) for
    // inputs that do not change meanwhile; within open caches it only runs Work.
    void withRecalcCaches(const std::function<void()> &Work);

    // The objects looked up while SetKeepLookups holds, by ID; each entry names the rest of its key.
    struct TLookupEntry {
        TObjectType ObjectType = TObjectType::otAllObjects;
        std::int8_t FurnishLevel = 0;
        const TFreqProfile *Profile = nullptr;
        const TBasisSet *BasisSet = nullptr;
        TBasisSetItem Item;
    };
    bool m_keepLookups = false;
    mutable std::unordered_map<QString, std::vector<TLookupEntry>> m_lookups;
    // The entry of m_lookups asked last, by its key: the lines of a list mostly repeat an ID, and
    // comparing it is cheaper than hashing it (an entry's place stays while the map grows).
    mutable const QString *m_lastLookupID = nullptr;
    mutable std::vector<TLookupEntry> *m_lastLookups = nullptr;
    // The basis set's object set of ObjectType (nullptr: none); kept while SetKeepLookups holds.
    TObjectBaseSet *objectSet(TObjectType ObjectType) const;
    struct TKeptObjectSets {
        const TBasisSet *BasisSet = nullptr;
        std::uint8_t Known = 0; // a bit per object type
        std::array<TObjectBaseSet *, 8> Sets{};
    };
    mutable TKeptObjectSets m_keptObjectSets;
    // GetDepartmentSuppFactor for the factor chains; while SetKeepLookups holds each department's
    // factor of an object type is read once: a customer's levels share a few departments.
    double departmentSuppFactor(int Department, TObjectType ObjectType) const;
    struct TKeptDepartment {
        const TDepartment *Department = nullptr;
        std::uint8_t Known = 0; // a bit per object type
        std::array<double, 8> Factors{};
    };
    mutable std::vector<TKeptDepartment> m_keptDepartments;
    // LookupObject in the object set already found for ObjectType (nullptr: none).
    bool lookupObject(TObjectBaseSet *Set, TObjectType ObjectType, const QString &ObjectID, TBasisSetItem &Item) const;
    // While SetKeepLookups holds: the kept lookup of ObjectID (not empty) for ObjectType and the
    // model's furnish level, profile and basis set, nullptr when there is none yet; Entries
    // becomes the ID's entries, where a lookup keeps what it finds.
    const TBasisSetItem *keptObject(TObjectType ObjectType, const QString &ObjectID,
                                    std::vector<TLookupEntry> *&Entries) const;

    bool m_acceptWriteToTestFile = false, m_writeToSameTestFile = false;
    QString m_testTextFile;
    TStringList m_traceRow, m_tracePrefix;
    TCalculatedEvent m_onCalculated;
    TCalcInstanceEvent m_onCalcInstance;
    const ICalcDisplayFormats *m_displayFormats = nullptr;
    const IKeyFigureAccess *m_keyFigureAccess = &SessionKeyFigureAccess();
};

} // namespace kv::calc
