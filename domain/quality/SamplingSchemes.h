#pragma once
// Sampling schemes: one inspection programme of a customer over a period. A scheme holds the rooms
// it may draw from (the bowl), the kinds of inspection made, how the rooms are split into sampling
// plans and the schedule of each plan's inspections.
//
// Ownership: the customer's TSamplingSchemeList holds the schemes; a scheme owns its plan list, its
// bowl (references to levels, which it never owns) and its editable-properties text.

#include "domain/quality/SamplingPlans.h"

#include <QStringList>

#include <functional>

namespace kv {

class TLevel;
class TCustomer;

class TSamplingScheme : public TSampleObject {
    KV_CLASS(TSamplingScheme)
public:
    using TSampleObject::TSampleObject;

    // --- Stored settings ------------------------------------------------------------------------
    KV_SAMPLE_FIELD(TDateTime, InspectStart, m_inspectStart)
    KV_SAMPLE_FIELD(TDateTime, InspectStop, m_inspectStop)
    KV_SAMPLE_FIELD(std::int32_t, InspectCount, m_inspectCount)
    // The weekdays on which no inspection is placed (WeekDayBit).
    KV_SAMPLE_FIELD(std::int32_t, InspectDays, m_inspectDays)
    KV_SAMPLE_FIELD(bool, NormalInspection, m_normalInspection)
    KV_SAMPLE_FIELD(TRevisionType, RevisionType, m_revisionType)
    KV_SAMPLE_FIELD(bool, INSTA800Inspection, m_insta800Inspection)
    KV_SAMPLE_FIELD(bool, HygienicInspection, m_hygienicInspection)
    KV_SAMPLE_FIELD(bool, Level1To5Inspection, m_level1To5Inspection)
    KV_SAMPLE_FIELD(bool, AddReqInspection, m_addReqInspection)
    KV_SAMPLE_FIELD(bool, NIRInspection, m_nirInspection)
    KV_SAMPLE_FIELD(TInsta800InspectionType, Insta800InspectionType, m_insta800InspectionType)
    KV_SAMPLE_FIELD(TSampleSizeType, SampleSizeType, m_sampleSizeType)
    KV_SAMPLE_FIELD(TSampleStatisticsType, SampleStatisticsType, m_sampleStatisticsType)
    KV_SAMPLE_FIELD(TSampleStratificationType, StratificationType, m_stratificationType)
    KV_SAMPLE_FIELD(TSampleSplittingType, SplittingType, m_splittingType)
    KV_SAMPLE_FIELD(bool, AdminInspectionsManually, m_adminInspectionsManually)
    KV_SAMPLE_FIELD(bool, ShowResultOnTulmDevice, m_showResultOnTulmDevice)
    KV_SAMPLE_FIELD(bool, QuitInspectionOnRejection, m_quitInspectionOnRejection)
    KV_SAMPLE_FIELD(bool, PhotoFunctionEnabled, m_photoFunctionEnabled)
    // Lives in memory only (the scheme's table has no column for it).
    KV_SAMPLE_FIELD(bool, SelectOnlyRoomsWithDrawing, m_selectOnlyRoomsWithDrawing)
    KV_SAMPLE_FIELD(TPlanType, PlanType, m_planType)
    KV_SAMPLE_FIELD(TPeriodType, PeriodType, m_periodType)
    KV_SAMPLE_FIELD(bool, DisableInfluenceINSTA800, m_disableInsta800)
    KV_SAMPLE_FIELD(bool, DisableInfluenceHygienic, m_disableHygienic)
    KV_SAMPLE_FIELD(bool, DisableInfluenceAddReq, m_disableAddReq)
    KV_SAMPLE_FIELD(bool, DisableInfluenceNIR, m_disableNIR)
    KV_SAMPLE_FIELD(bool, SwitchingNotUsed, m_switchingNotUsed)
    KV_SAMPLE_FIELD(TInspectionLevel, InspectionLevel, m_inspectionLevel)
    KV_SAMPLE_FIELD(TDateTime, BowlDateTime, m_bowlDateTime)
    QString GetEditableProps() const;
    void SetEditableProps(const QString &Value);

    // --- Plans ----------------------------------------------------------------------------------
    TSamplingPlanList *GetSamplingPlanList() const;
    // Deletes every plan and makes them anew (second / first procedure) unless an inspection is
    // done; true when it did.
    bool NewMakeSamplingPlans();
    bool MakeSamplingPlans();
    // Adds the plans the splitting asks for and that are not there yet.
    void NewCreateSamplingPlans();
    void CreateSamplingPlans();
    // Remakes the plans, then draws dates for all of them; false when the dates cannot be placed.
    bool NewCreateSample(TSampleCalcType Options);
    bool CreateSample(TSampleCalcType Options);
    // Dates for one plan from From on; false when they cannot be placed.
    bool CreateSinglePlan(TSamplingPlan *Plan, TSampleCalcType Options, TDateTime From);
    // Recounts every plan's rooms.
    void UpdateLevelCount();
    void DeleteDate(TDateTime Date);

    // One new plan in the plan list, returned.
    TSamplingPlan *CreateSamplingPlan(TQualityProfile *Profile);
    TSamplingPlan *NewCreateSamplingPlanQuality(TQualityProfile *Profile);
    TSamplingPlan *NewCreateSamplingPlanJOINT();
    TSamplingPlan *NewCreateSamplingPlanStratification();
    TSamplingPlan *NewCreateSamplingPlanHygienic(THygienicRoomType *RoomType, const QString &Label);
    TSamplingPlan *NewCreateSamplingPlanHygienicLevel(std::int8_t Level);
    TSamplingPlan *NewCreateSamplingPlanPersonnel(TBaseObject *Personnel, const QString &Label);
    TSamplingPlan *NewCreateSamplingPlanRoomGroup(TBaseObject *RoomGroup, const QString &Label);
    TSamplingPlan *NewCreateSamplingPlan(TBaseObject *Object, const QString &Label);

    bool SamplingPlanExists(const TQualityProfile *Profile);
    bool NewSamplingPlanExistsQuality(const TQualityProfile *Profile) { return SamplingPlanExists(Profile); }
    bool NewSamplingPlanExistsHygienic(const THygienicRoomType *RoomType);
    bool NewSamplingPlanExistsHygienicLevel(std::int8_t Level);
    bool NewSamplingPlanExists(const TBaseObject *Object);
    bool NewSamplingPlanExistsRoomGroup(const TBaseObject *RoomGroup);

    // A plan's rooms (a new list owned by the caller, Plan its owner, never stored).
    TOwned<TSchemeLevelList> GetLevelsByHygienicLevel(std::int8_t Level, TSamplingPlan *Plan);
    TOwned<TSchemeLevelList> GetLevelsByQuality(const TQualityProfile *Profile, TSamplingPlan *Plan);
    TOwned<TSchemeLevelList> GetLevelsByObject(const TBaseObject *Object, TSamplingPlan *Plan);

    // --- Bowl -----------------------------------------------------------------------------------
    TSchemeLevelList *GetAvailableRoomListBowl() const;
    // Fills the bowl from the customer's tree, depth first.
    void AddAllAvailableRoomsToBowl();
    // Drops the entries that no longer qualify; true when one was dropped.
    bool CheckAndReduceAvailableRoomsInBowl();
    bool MeetsTheRequirementsForInspection(TLevel *Level);
    // The rooms in the bowl.
    int GetSpacesInBowl();

    // --- Schedules ------------------------------------------------------------------------------
    // Whether one of Plan's inspections starts on Date's calendar day.
    bool DateExists(TSamplingPlan *Plan, TDateTime Date);
    // Places an inspection of Plan on the first allowed free day from Start + Offset + Shift;
    // false when no weekday is allowed.
    bool SetDateTime(TSamplingPlan *Plan, int Offset, int Shift, TDateTime Start);
    TSamplingPlan *GetStartedSamplePlan(TSamplingPlan *Plan);
    // The four schedules over all plans and the three for one plan; false (nothing placed) when
    // every weekday is excluded or InspectCount is not above 0.
    bool CreateRandomByPlan();
    bool CreateRandomAllPlans();
    bool CreateSpreadByPlan();
    bool CreateSpreadAllPlans();
    bool CreateSingleRandomByPlan(TSamplingPlan *Plan, TDateTime From);
    bool CreateSingleSpreadByPlan(TSamplingPlan *Plan, TDateTime From);
    bool CreateSingleAllPlan(TSamplingPlan *Plan, TSampleCalcType Options, TDateTime From);

    // --- Queries --------------------------------------------------------------------------------
    bool AnyInspectionsDone();
    bool AnyInspectionsDistributed();
    bool AnyInspectionsStartedOrAssigned();
    // Calls Visit for every sample level of the scheme's plans' inspections, plan by plan.
    void ForEachSampleLevel(const std::function<void(TSampleLevel &)> &Visit) const;
    // The scheme's sample levels standing for Level that are rejected / accepted (accepted, awaiting
    // results or accepted without inspection).
    std::int32_t LevelRejectedInInspections(const TBaseObject *Level) const;
    std::int32_t LevelAcceptedInInspections(const TBaseObject *Level) const;
    TDateTime GetLastInspectionPrintResultDateTime() const;
    TDateTime GetLastInspectionExportDateTime() const;
    TCustomer *GetCustomer() const;
    bool Insta800Modified() const { return GetInsta800InspectionType() == TInsta800InspectionType::qitInsta800Modified; }
    bool NoneSplitting() const { return GetSplittingType() == TSampleSplittingType::ssplNone; }
    bool ActiveInspectionType(TInspectionType Kind) const;

    // --- Object framework -----------------------------------------------------------------------
    void AssignTo(TBaseObject *Source) override;
    void AddChild(TBaseObject *Child) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;

protected:
    ~TSamplingScheme() override = default;

private:
    // The span of the period in whole days (never negative).
    int periodDays(TDateTime From) const;
    // Whether some weekday is allowed.
    bool anyDayAllowed() const;
    TSamplingPlan *newPlan(const QString &Text, const QString &UserID, double AQL);
    void deletePlans();

    TDateTime m_inspectStart = 0, m_inspectStop = 0;
    std::int32_t m_inspectCount = 1, m_inspectDays = 192;
    bool m_normalInspection = true;
    TRevisionType m_revisionType = TRevisionType::rtRev2010;
    bool m_insta800Inspection = false, m_hygienicInspection = false, m_level1To5Inspection = false;
    bool m_addReqInspection = false, m_nirInspection = false;
    TInsta800InspectionType m_insta800InspectionType = TInsta800InspectionType::qitInsta800Unknown;
    TSampleSizeType m_sampleSizeType = TSampleSizeType::ssUndefined;
    TSampleStatisticsType m_sampleStatisticsType = TSampleStatisticsType::ssInsta800Rev2011;
    TSampleStratificationType m_stratificationType = TSampleStratificationType::sstrNone;
    TSampleSplittingType m_splittingType = TSampleSplittingType::ssplNone;
    bool m_adminInspectionsManually = false, m_showResultOnTulmDevice = false;
    bool m_quitInspectionOnRejection = false, m_photoFunctionEnabled = false;
    bool m_selectOnlyRoomsWithDrawing = false;
    TPlanType m_planType = TPlanType::ptNoPlanType;
    TPeriodType m_periodType = TPeriodType::ptNone;
    bool m_disableInsta800 = false, m_disableHygienic = false, m_disableAddReq = false, m_disableNIR = false;
    bool m_switchingNotUsed = true;
    TInspectionLevel m_inspectionLevel = TInspectionLevel::ilNormal;
    TDateTime m_bowlDateTime = 0;
    QStringList m_editableProps;
    mutable TOwned<TSamplingPlanList> m_plans;
    mutable TOwned<TSchemeLevelList> m_bowl;
};

class TSamplingSchemeList : public TBaseList {
    KV_CLASS(TSamplingSchemeList)
public:
    using TBaseList::TBaseList;
    TSamplingScheme *GetItems(int Index) { return static_cast<TSamplingScheme *>(GetItem(Index)); }
    TSamplingScheme *GetSamplingScheme(int Index) { return GetItems(Index); }
    TSamplingScheme *GetSamplingSchemeByID(std::int32_t AOID);
    // The first inspection with AOID in any scheme's plans, schemes in order; nullptr when none.
    TInspection *GetInspection(std::int32_t AOID);
    TInspection *FindInspection(std::int32_t AOID) { return GetInspection(AOID); }
    // As GetInspection, but an inspection with another UniqueID is passed over.
    TInspection *GetInspection(std::int32_t AOID, const QString &UniqueID);
    // Sums of the schemes' counts for Level.
    std::int32_t LevelRejectedInInspections(const TBaseObject *Level);
    std::int32_t LevelAcceptedInInspections(const TBaseObject *Level);
    // Whether an inspection of the schemes names an existing inspection file.
    bool AnyInspectionFiles();
    // The latest time of the schemes; 0 for an empty list.
    TDateTime LastInspectionPrintResultDateTime();
    TDateTime LastInspectionExportDateTime();

protected:
    ~TSamplingSchemeList() override = default;
};

} // namespace kv
