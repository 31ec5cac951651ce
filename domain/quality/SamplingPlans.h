#pragma once
// Sampling plans: one group of a scheme's rooms inspected as one lot, with its AQL, the numbers
// the sample calculator gives it, its inspections and its switching between normal, reduced and
// tightened inspection. Also the weekday bits of the schedules.

#include "domain/core/References.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SchemeLevelLists.h"
#include "platform/rtl/Set.h"

#include <cstdint>
#include <vector>

namespace kv {

class TQualityProfile;
class THygienicRoomType;
class TSamplingScheme;

// How inspection dates are drawn: at random in the period (else spread over equal parts), the same
// dates for all plans, or plans without dates.
enum class TSampleCalcTypeFlag { scRandom, scSameDates, scNoInspection };
using TSampleCalcType = TSet<TSampleCalcTypeFlag>;

// The weekday set of the schedules: one bit a day, Monday 2, Tuesday 4 … Saturday 64, Sunday 128
// (bit 0 never set). DayOfWeek counts 1 = Sunday … 7 = Saturday.
// The bit of DayOfWeek; 0 outside 1-7.
std::uint8_t WeekDayBit(int DayOfWeek);
// The DayOfWeek of a single bit; 0 for anything else.
int WeekDayOfBit(std::uint8_t Bit);
// The set of the days whose abbreviation ("Mo", "Tu", "We", "Th", "Fr", "Sa", "Su", translated)
// occurs anywhere in Text.
std::uint8_t DaysTextToSet(const QString &Text);

class TSamplingPlan : public TSampleObject {
    KV_CLASS(TSamplingPlan)
public:
    using TSampleObject::TSampleObject;

    KV_SAMPLE_FIELD(double, AQL, m_aql)
    KV_SAMPLE_FIELD(double, PR, m_pr)
    KV_SAMPLE_FIELD(double, CR, m_cr)
    KV_SAMPLE_FIELD(TPlanMode, PlanMode, m_planMode)
    KV_SAMPLE_FIELD(TSampleSizeType, UsedSampleSizeType, m_usedSampleSizeType)
    KV_SAMPLE_FIELD(std::int32_t, StoredAC, m_ac)
    KV_SAMPLE_FIELD(std::int32_t, StoredRC, m_rc)
    KV_SAMPLE_FIELD(std::int32_t, StoredAC2, m_ac2)
    KV_SAMPLE_FIELD(std::int32_t, StoredRC2, m_rc2)
    KV_SAMPLE_FIELD(QString, HistoricalStatus, m_historicalStatus)
    // The kept count of available rooms (the stored value).
    KV_SAMPLE_FIELD(std::int32_t, LevelCountEx, m_levelCount)
    // The length of the list of available rooms (built when needed).
    std::int32_t GetLevelCount();
    void SetLevelCount(std::int32_t Value) { SetLevelCountEx(Value); }
    // False without a kind used yet or without an owner; else whether it differs from the scheme's.
    bool GetAlternativeSampleSizeType() const;

    // --- Grouping (a change refused while any inspection is done; see the .cpp) ------------------
    TQualityProfile *GetXQualityProfile() const;
    // False when the change is refused.
    bool SetXQualityProfile(TQualityProfile *Value);
    THygienicRoomType *GetHygienicRoomType() const;
    bool SetHygienicRoomType(THygienicRoomType *Value);
    TBaseObject *GetGroupingObject() const;
    bool SetGroupingObject(TBaseObject *Value);
    std::int8_t GetHygienicLevel() const;
    bool SetHygienicLevel(std::int8_t Value);
    TBaseObject *GetInspector() const;
    void SetInspector(TBaseObject *Value);
    // What a stored row names, set without the grouping rule: the profile and room type as
    // placeholders by user ID (an empty one gives the class's empty placeholder), the inspector by
    // initials, the grouping object's user ID when given, and the hygienic level.
    void LoadGrouping(const QString &QualityProfileID, const QString &HygienicRoomTypeID,
                      const QString &InspectorInits, const QString &GroupObjectID, std::int8_t HygienicLevel);

    // --- Sampling numbers -----------------------------------------------------------------------
    // Ac / Re of sample SampleNumber (0 first, 1 second) from the calculator; keeps the kind of
    // sampling that answered. 0 without a calculator.
    std::int32_t GetACValue(int SampleNumber);
    std::int32_t GetRCValue(int SampleNumber);
    // The calculator's numbers, else the stored ones.
    std::int32_t GetAC();
    std::int32_t GetRC();
    std::int32_t GetAC2();
    std::int32_t GetRC2();
    // The sample size of the next inspection; 0 without calculator or AQL.
    std::int32_t GetInspectCount();
    std::int32_t GenInspectCount(std::int32_t Lot, double AQL);
    // The code letter; "0" without a calculator or rooms.
    QString GetLevelChar();
    double GetLQ();

    // --- Switching ------------------------------------------------------------------------------
    // The mode after the inspections of List (oldest first). Simpler than the switching rules of
    // ISO 2859-1 clause 9: no production or authority conditions, and a fixed window of the last
    // inspections instead of the standard's running score.
    TPlanMode GetCurPlanMode(const std::vector<TInspection *> &List);
    TPlanMode GetPlanModeForInspection(TInspection *Inspection);
    TPlanMode GetPlanModeForInspectionOne();
    static TPlanMode GetCurrentPlanMode(TInspection *Inspection);
    // PlanMode := the mode of the last accepted or rejected inspection's plan; pmNone without one.
    void UpdatePlanMode();

    // --- Inspections ----------------------------------------------------------------------------
    TInspectionList *GetInspectionList() const;
    // The inspection on Date exactly, made ("yy-mm-dd#n", the plan's text with the date) when none.
    TInspection *SetInspection(TDateTime Date);
    TInspection *GetInspection(TDateTime Date);
    // Deletes the first inspection on Date that is not done.
    void DeleteDate(TDateTime Date);
    // The scheme's dates for this plan from From (the scheme's start when 0), then stores the plan;
    // false when the scheme cannot place them.
    bool CreateInspections(TSampleCalcType Options, TDateTime From = 0);
    // False when the scheme excludes DayOfWeek (1 = Sunday … 7 = Saturday).
    bool CanInspectDay(int DayOfWeek) const;
    bool AnyInspectionsDone() { return GetInspectionList()->AnyInspectionsDone(); }
    bool AnyInspectionsDistributed() { return GetInspectionList()->AnyInspectionsDistributed(); }
    bool AnyInspectionsStartedOrAssigned() { return GetInspectionList()->AnyInspectionsStartedOrAssigned(); }
    std::int32_t LevelRejectedInInspections(const TBaseObject *Level) { return GetInspectionList()->LevelRejectedInInspections(Level); }
    std::int32_t LevelAcceptedInInspections(const TBaseObject *Level) { return GetInspectionList()->LevelAcceptedInInspections(Level); }
    TDateTime LastInspectionPrintResultDateTime() { return GetInspectionList()->LastInspectionPrintResultDateTime(); }
    TDateTime LastInspectionExportDateTime() { return GetInspectionList()->LastInspectionExportDateTime(); }
    // The accepted, rejected and awaiting inspections, newest first (not owned).
    const std::vector<TInspection *> &GetHistoryList();

    // --- Rooms and context ----------------------------------------------------------------------
    // The plan's available rooms, built by the scheme on first use; nullptr without a scheme.
    TSchemeLevelList *GetAvailablePlanLevelList();
    // Forgets the available rooms (the next read builds them again).
    void FreeAvailablePlanLevelList();
    TSamplingScheme *GetSamplingScheme() const;
    TCustomer *GetCustomer() const;
    TBaseObject *GetBasisSet();
    bool GetNormalInspection() const;
    TSampleSplittingType GetSampleSplittingType() const;
    TSampleStratificationType GetSampleStratificationType() const;
    QString GetPlanGroupingID();
    QString GetPlanGroupingText();

    // --- Object framework -----------------------------------------------------------------------
    void AddChild(TBaseObject *Child) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;
    // Takes Source's numbers, lot size, mode, grouping references and hygienic level, and a copy
    // of its inspections.
    void AssignTo(TBaseObject *Source) override;

protected:
    // Frees the placeholders the plan was loaded with.
    ~TSamplingPlan() override;
    void BeforeDestruction() override;

private:
    // Whether the grouping may change; a change that is allowed drops the inspections and rooms.
    bool groupingMayChange();

    double m_aql = 0, m_pr = 0, m_cr = 0;
    TPlanMode m_planMode = TPlanMode::pmNormal;
    TSampleSizeType m_usedSampleSizeType = TSampleSizeType::ssUndefined;
    std::int32_t m_ac = 0, m_rc = 0, m_ac2 = 0, m_rc2 = 0, m_levelCount = 0;
    QString m_historicalStatus;
    std::int8_t m_hygienicLevel = 0;
    TRef m_qualityProfile, m_hygienicRoomType, m_groupingObject, m_inspector;
    mutable TOwned<TInspectionList> m_inspections;
    TOwned<TSchemeLevelList> m_availableRooms;
    std::vector<TInspection *> m_history;
};

class TSamplingPlanList : public TBaseList {
    KV_CLASS(TSamplingPlanList)
public:
    using TBaseList::TBaseList;
    TSamplingPlan *GetSamplingPlan(int Index) { return static_cast<TSamplingPlan *>(GetItem(Index)); }
    TSamplingPlan *GetSamplingPlanById(std::int32_t AOID);
    // The first inspection with AOID in the plans' lists, plans in order; nullptr when none.
    TInspection *GetInspection(std::int32_t AOID);
    TInspection *FindInspection(std::int32_t AOID) { return GetInspection(AOID); }
    std::int32_t LevelRejectedInInspections(const TBaseObject *Level);
    std::int32_t LevelAcceptedInInspections(const TBaseObject *Level);
    TDateTime LastInspectionPrintResultDateTime();
    TDateTime LastInspectionExportDateTime();

protected:
    ~TSamplingPlanList() override = default;
};

} // namespace kv
