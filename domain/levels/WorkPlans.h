#pragma once
// Work plans: a customer's plans of who cleans what, for one team or person: disposable time and
// start time per weekday, the period and plan type whose level sums it takes into its work list,
// dates, groupings, remarks and instructions. A work plan is furnished by relation lines of its own
// (whose results are its own sums) and answers its used and free time per date, weekday and week.
//
// OWNERSHIP: the plan owns its work list, time list, sum lists, instruction list, work speed and
// work-type selection; it refers to its leader, assistant, team, departments, to the level sums of
// its work list (their levels own them) and to the instructions (the catalogue owns them).

#include "domain/levels/Relations.h"
#include "domain/levels/WorkSpeeds.h"
#include "domain/planning/Instructions.h"
#include "domain/planning/WorkList.h"
#include "domain/planning/WorkPlanTimes.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/UObjectWorkType.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "platform/rtl/DateUtils.h"

#include <array>
#include <memory>
#include <vector>

namespace kv {

class TISOInfo;
class TLevel;
class TPersonnel;
class TTeam;
class TTrimInfoWP;
class TWorkPlanListDBTables;

// The planned times of a work plan, one entry per level and day.
class TWorkPlanDayTimes {
public:
    // Adds Time (minutes) for the level with LevelOID on Date's day.
    void Add(std::int32_t LevelOID, TDateTime Date, double Time);
    // The sum of the times on Date's day of the entries whose level has Level's OID.
    double GetTime(const TLevel &Level, TDateTime Date) const;

private:
    struct TEntry {
        std::int32_t LevelOID;
        int Day;
        double Time;
    };
    std::vector<TEntry> m_entries;
};

class TWorkPlan : public TRelation {
    KV_CLASS(TWorkPlan)
public:
    // A cleared plan (see Clear) with its own work speed and work-type selection.
    explicit TWorkPlan(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // The object and work types the plan covers (owned).
    ObjectWorkTypes::TObjectWorkType *GetObjectWorkType() const { return m_objectWorkType.get(); }
    // The work speed per work type (owned).
    TWorkSpeed *GetWorkSpeed() const { return m_workSpeed.get(); }
    TDBType GetRelationOwnerKind() const override { return TDBType::dbWorkPlan; }
    // The records of the plan, made on first read (the empty record of the class until one is stored).
    TISOInfo *GetISOInfo() const;
    void SetISOInfo(TISOInfo *Value);
    TTrimInfoWP *GetDoStdOnTrimRounds() const;
    void SetDoStdOnTrimRounds(TTrimInfoWP *Value);
    ObjectWorkTypes::TCostInfo *GetCostInfo() const;
    void SetCostInfo(ObjectWorkTypes::TCostInfo *Value);

    // --- Owned lists, each made on first use ------------------------------------------------------
    // The level sums assigned to the plan (the list refers to the levels' sums).
    TWorkList *GetWorkList() const;
    // The times and costs entered for single days.
    TWorkPlanTimeList *GetTimeList() const;
    // The plan's own sums (the results of its own furnishing lines).
    TWorkPlanSumList *GetSumList() const;
    // The totals of the work planned here, by object, work and period type.
    TWorkPlanTotalSumList *GetSumTotalList() const;
    // The instructions of the plan's levels whose period-type set holds the plan's period type,
    // collected afresh on every call into one list that is never stored and owns none of them.
    TInstructionList *GetInstructionList() const;
    void InitInstructions() const;
    void InsertInstructions(TLevel &Level) const;

    // --- Plain values (getters load, setters write on a change) ---------------------------------
#define KV_WORK_PLAN_VALUE(Type, Name) Type Get##Name() const; void Set##Name(Type Value);
    KV_WORK_PLAN_VALUE(std::int32_t, DispTimeMonday)
    KV_WORK_PLAN_VALUE(std::int32_t, DispTimeTuesday)
    KV_WORK_PLAN_VALUE(std::int32_t, DispTimeWednesday)
    KV_WORK_PLAN_VALUE(std::int32_t, DispTimeThursday)
    KV_WORK_PLAN_VALUE(std::int32_t, DispTimeFriday)
    KV_WORK_PLAN_VALUE(std::int32_t, DispTimeSaturday)
    KV_WORK_PLAN_VALUE(std::int32_t, DispTimeSunday)
    KV_WORK_PLAN_VALUE(std::int32_t, DispTimeOverall)
    KV_WORK_PLAN_VALUE(TDateTime, StartTimeMonday)
    KV_WORK_PLAN_VALUE(TDateTime, StartTimeTuesday)
    KV_WORK_PLAN_VALUE(TDateTime, StartTimeWednesday)
    KV_WORK_PLAN_VALUE(TDateTime, StartTimeThursday)
    KV_WORK_PLAN_VALUE(TDateTime, StartTimeFriday)
    KV_WORK_PLAN_VALUE(TDateTime, StartTimeSaturday)
    KV_WORK_PLAN_VALUE(TDateTime, StartTimeSunday)
    KV_WORK_PLAN_VALUE(TDateTime, StartDateTime)
    KV_WORK_PLAN_VALUE(TDateTime, EndDate)
    KV_WORK_PLAN_VALUE(bool, EndDateActive)
    KV_WORK_PLAN_VALUE(bool, BlankGroupFirst)
    KV_WORK_PLAN_VALUE(TPeriodType, PeriodType)
    KV_WORK_PLAN_VALUE(TPlanType, PlanType)
    KV_WORK_PLAN_VALUE(std::int8_t, TrimRound)
    KV_WORK_PLAN_VALUE(TDisplayedGroupingState, DisplayedGroupingState)
    KV_WORK_PLAN_VALUE(double, PlannedCircumfOverall)
#undef KV_WORK_PLAN_VALUE
    // The stored form of the trim round: a stored number beyond a byte (rows of older versions)
    // is clamped to it.
    int StoredTrimRound() const { return GetTrimRound(); }
    void LoadTrimRound(int Value);
#define KV_WORK_PLAN_TEXT(Name) QString Get##Name() const; void Set##Name(const QString &Value);
    KV_WORK_PLAN_TEXT(GroupingA)
    KV_WORK_PLAN_TEXT(GroupingB)
    KV_WORK_PLAN_TEXT(Remark1)
    KV_WORK_PLAN_TEXT(Remark2)
    KV_WORK_PLAN_TEXT(OldDepAUserID)
    KV_WORK_PLAN_TEXT(OldDepBUserID)
    KV_WORK_PLAN_TEXT(OldDepCUserID)
#undef KV_WORK_PLAN_TEXT
    // The stored old department id of dimension A, B or C as it stands (for the mapper).
    QString OldDepUserIDRef(TDepartmentType Type) const;
    // Reads the three old department ids, which resolves them.
    void CorrectObject();
    bool CommentExists() const { return !GetComment().isEmpty(); }

    // --- Persons and team ------------------------------------------------------------------------
    // The referenced object, never nullptr: a placeholder carrying a user ID is looked up in the
    // customer's list and then in the global one; not found, it stays the placeholder.
    TPersonnel *GetLeader() const;
    void SetLeader(TPersonnel *Value);
    TPersonnel *GetAssistant() const;
    void SetAssistant(TPersonnel *Value);
    TTeam *GetTeam() const;
    void SetTeam(TTeam *Value);
    // A placeholder carrying UserID as the reference (a row being read).
    void LoadLeader(const QString &UserID);
    void LoadAssistant(const QString &UserID);
    void LoadTeam(const QString &UserID);
    // The user ID of the reference as it stands, without resolving (for the mapper).
    QString LeaderID() const;
    QString AssistantID() const;
    QString TeamID() const;

    // --- Planned quantities of the work list -------------------------------------------------------
    double GetPlannedAreaOverall() const;
    double GetPlannedAreaOverallAverage() const;
    double GetPlannedAreaWTimeOverall() const;
    double GetPlannedAreaWTimeOverallAverage() const;
    double GetPlannedCircumference() const;
    double GetPlannedTotalHeight() const;
    double GetPlannedTotalHeightWTime() const;
    double GetPlannedTotalVolume() const;
    double GetPlannedTotalVolumeWTime() const;
    double GetPlannedTotalWallSpace() const;
    double GetPlannedTotalWallSpaceWTime() const;
    // Some assigned level has work without time (whole square metres compared).
    bool StateAnyPlannedWithoutTime() const;

    // --- Weekdays, dates and hours -----------------------------------------------------------------
    // The disposable time of a weekday (dwMonday 0 … dwSunday 6).
    std::int32_t DispTime(TDayInWeek Day) const;
    // Of the weekday of a day of the plan cycle (d01 a Monday).
    double DispTime(TDay Day) const;
    // Of the weekday of a date; 0 outside Sunday 1 … Saturday 7.
    double DispTime(TDateTime Date) const;
    // The greatest of 0 and the seven weekday times (the overall time takes no part).
    double HighestDispTime() const;
    // True when the customer's period profile gives Date's weekday the plan's period type; false
    // without a customer or period profile.
    bool IsDateInWorkPlan(TDateTime Date) const;
    // The start time of a weekday (a day fraction); -1.0 outside dwMonday … dwSunday.
    TDateTime GetStartTime(TDayInWeek Day) const;
    // The start plus the disposable minutes (as a day fraction), and the start of the last minute.
    TDateTime GetEndTime(TDayInWeek Day) const;
    TDateTime GetEndTimeLastMinute(TDayInWeek Day) const;
    int GetStartHour(TDayInWeek Day) const;
    int GetEndHour(TDayInWeek Day) const;
    // The weekday's start hour is greater than its end hour (the work runs past midnight).
    bool WorkingPastMidnight(TDayInWeek Day) const;
    bool WorkingPastMidnightAnyTime() const;

    // --- Furnishing lines, costs and departments ---------------------------------------------------
    // Appends copies of Source's lines, leaving out the floor lines that follow a model floor.
    void CopyObjectRelationLists(TWorkPlan &Source);
    bool AnyObjects();
    bool AnySpaceRelatedObjects();
    double ValueFromParameterType(TParameterType) const { return 0.0; }
    // The cost record's value for ptPeriod1 when the record is stored; 0 otherwise.
    double GetValueCost(TObjectType ObjectType, TWorkType WorkType) const;
    void UpdateCosts();

    // --- Used and free time ------------------------------------------------------------------------
    double GetOwnTime() const;
    double GetOwnTimeNormal() const;
    double GetOwnTimeTrim() const;
    double GetOwnCost() const;
    double GetPlannedTime() const;
    double GetPlannedTimeNormal() const;
    double GetPlannedTimeTrim() const;
    double GetPlannedCost() const;
    double GetUsedTime() const { return GetPlannedTime() + GetOwnTime(); }
    double GetUsedCost() const { return GetPlannedCost() + GetOwnCost(); }
    // Negative when the plan is overbooked.
    double GetFreeTime() const { return GetDispTimeOverall() - GetUsedTime(); }
    // Square metres per hour of used (disposable) time; 0 for no time.
    double GetSquareMetersPerHour() const;
    double GetSquareMetersPerHourAverage() const;
    double GetSquareMetersPerHourNorm() const;
    double GetSquareMetersPerHourNormAverage() const;
    // The work list's time on Date for the selected kinds plus the matching own time (a period
    // value, added in full on every date).
    double UsedTimeDate(TDateTime Date, bool Normal, bool Trim) const;
    double UsedCostDate(TDateTime Date) const;
    // The time (cost) entered for the day of every month, else the planned one; plus the own one.
    double UsedTimeDay(TDay Day) const;
    double UsedCostDay(TDay Day) const;
    // Makes the plan its customer's current work plan; the answer carries no information.
    bool GetForceSetWPRelation() const;
    // The kinds of the week properties.
    enum class TWeekValue { Used, UsedNormal, UsedTrim, Free };
    // The week property of week 1 … 4 (week 1 holds today) and a weekday, 0 for a date outside
    // the plan; makes the plan current first.
    double WeekValue(int Week, TDayInWeek Day, TWeekValue Kind) const;
    // The average used time over the days of the week that are in the plan; 0 for none.
    double UsedTimeWeekAverage(int Week) const;
    // The plan last made current for Customer; nullptr when none.
    static TWorkPlan *CurrentWorkPlan(const TBaseObject *Customer);

    // --- Assigning work (the level sums of the plan's plan type) -----------------------------------
    // Takes the level's unassigned sum of (ObjectType, PeriodType, WorkType), or makes one when
    // there is none, unless OnlyWithTime (then only a sum with time is taken); the totals take it in.
    bool AddWork(TLevel &Level, TObjectType ObjectType, TPeriodType PeriodType, TWorkType WorkType, bool OnlyWithTime);
    // The basis sum and the sums of the trim rounds (periodic and spring plans: the basis only).
    bool AddWork(TLevel &Level, TObjectType ObjectType, TWorkType WorkType, TBasisTrimType BasisTrim,
                 TTrimRoundTypes TrimRounds, bool OnlyWithTime);
    bool AddWork(TLevel &Level, const TObjectWorkTypeRecArray &Pairs, TBasisTrimType BasisTrim,
                 TTrimRoundTypes TrimRounds, bool OnlyWithTime);
    // As the first AddWork for a sum of PlanType, without adding to the totals.
    bool AddWorkForce(TLevel &Level, TObjectType ObjectType, TPeriodType PeriodType, TWorkType WorkType,
                      TPlanType PlanType, bool OnlyWithTime);
    // Releases the level's sums of this plan (of its plan type, unless AllPlanTypes).
    void DeleteWork(TLevel &Level, TBasisTrimType BasisTrim, TTrimRoundTypes TrimRounds, bool AllPlanTypes);
    void DeleteWorkPart(TLevel &Level, TObjectType ObjectType, TWorkType WorkType, TBasisTrimType BasisTrim,
                        TTrimRoundTypes TrimRounds);
    // The four totals (pair, all objects, all work types, both) of the plan's period type; only
    // work with time counts, so work without time is neither added nor subtracted.
    void AddTotalSum(TObjectType ObjectType, TWorkType WorkType, double Time, double Cost);
    void SubtractTotalSum(TObjectType ObjectType, TWorkType WorkType, double Time, double Cost);
    // The trim rounds of the level whose work is in the work list / assigned here.
    TTrimRoundTypes AssignedTrimRounds(TLevel &Level);
    TTrimRoundTypes AssignedTrimRounds2(TLevel &Level);
    bool AssignedBasisWork(TLevel &Level);

    // --- Framework ------------------------------------------------------------------------------
    // Clears the times, dates, types, remarks, work-type selection and work speed without writing;
    // groupings, old department ids, references and lists stay.
    void Clear();
    // Reading the user ID makes the plan current.
    QString GetUserID() const override;
    // Copies the plan data; the work list is not copied, as a level sum belongs to one plan.
    void AssignTo(TBaseObject *Source) override;
    void AddChild(TBaseObject *Child) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    // Releases every assigned level sum; none is deleted.
    void DoDelete(TDeleteModifyer &Modifyer) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

    TWorkPlanDayTimes &GetDayTimes() { return m_dayTimes; }

protected:
    ~TWorkPlan() override;
    TOwned<TTimeCostList> InitSums() override;
    TOwned<TTimeCostList> InitTotalSums() override;

private:
    enum TReference { rLeader, rAssistant, rTeam, ReferenceCount };
    TBaseObject *reference(TReference Kind) const;
    void loadReference(TReference Kind, const QString &UserID);
    QString referenceID(TReference Kind) const;
    QString oldDepUserID(int Index) const;
    template <typename T> void setValue(T &Field, T Value);
    // A level sum or instruction being freed leaves the work or instruction list (neither owns it).
    void forgetSum(TBaseObject *Partner);
    TBasisTrimType workMeant(TBasisTrimType BasisTrim) const;
    bool takeSum(TLevel &Level, TObjectType ObjectType, TPeriodType PeriodType, TWorkType WorkType,
                 TPlanType PlanType, bool OnlyWithTime, TLevelSum *&Taken);
    void releasePeriods(TLevel &Level, TPeriodTypes Periods, bool AllPlanTypes);

    std::unique_ptr<ObjectWorkTypes::TObjectWorkType> m_objectWorkType;
    std::unique_ptr<TWorkSpeed> m_workSpeed;
    mutable TRef m_isoInfo, m_doStdOnTrimRounds, m_costInfo; // aggregations
    mutable std::array<TRef, ReferenceCount> m_references{};                                 // associations
    mutable TOwned<TWorkList> m_workList;
    mutable TOwned<TWorkPlanTimeList> m_timeList;
    mutable TOwned<TInstructionList> m_instructionList;
    std::array<std::int32_t, 7> m_dispTimes{}; // Monday first
    std::int32_t m_dispTimeOverall = 0;
    std::array<TDateTime, 7> m_startTimes{};   // Monday first
    TDateTime m_startDateTime = 0, m_endDate = 0;
    bool m_endDateActive = false, m_blankGroupFirst = false;
    TPeriodType m_periodType = TPeriodType::ptNone;
    TPlanType m_planType = TPlanType::ptNoPlanType;
    std::int8_t m_trimRound = 0;
    TDisplayedGroupingState m_displayedGroupingState = TDisplayedGroupingState::dgsNone;
    double m_plannedCircumfOverall = 0;
    QString m_groupingA, m_groupingB, m_remark1, m_remark2;
    std::array<QString, 3> m_oldDepUserIDs;
    TWorkPlanDayTimes m_dayTimes;
};

// The work plans of one customer (its owner). Non-owning, as every list; it remembers the plan it
// found last.
class TWorkPlanList : public TBaseList {
    KV_CLASS(TWorkPlanList)
public:
    using TBaseList::TBaseList;

    TWorkPlan *GetItems(int Index) { return static_cast<TWorkPlan *>(GetItem(Index)); }

    // --- Bulk load (server type; WorkPlanListLoad.cpp) ---------------------------------------------
    // LoadWorkPlansFromDbTable when the server type is open, the list is not loaded, no bulk load
    // runs and the owning customer is not being imported.
    void LoadInBulkWhenDue();
    // Loads every plan of the owning customer with its records, sums, relation lines and assigned
    // level sums in a fixed number of selects, whatever the number of plans.
    void LoadWorkPlansFromDbTable();
    // Builds the plans from filled tables and adds them; on a failure the plans added here leave
    // the list again (none is freed) and the list stays unloaded, so a retry adds each plan once.
    void AddWorkPlansFromDbTable(TWorkPlanListDBTables &Tables);
    // The result tables while a bulk load runs, else nullptr.
    TWorkPlanListDBTables *GetDBTables() const { return m_dbTables; }
    // The plan of this user ID (letter case ignored), plan type and period type; the first trim
    // round's period types find the plan of their basis period. nullptr when none.
    TWorkPlan *FindWorkPlan(const QString &UserID, TPlanType PlanType, TPeriodType PeriodType);
    TWorkPlan *GetLastFoundWorkPlan() const { return m_lastFound; }
    // A plan leaving the list is no longer the one found last.
    void Notify(TBaseObject *Item, TListNotification Action) override;
    void Remove(TBaseObject *Item) override;
    void Clear() override;
    // Every plan of the list is deleted, then the import fills the list anew.
    void Import(TImportModifyer &Modifyer) override;
    // The plan of the record's user ID, plan type and period type, else a new one.
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;
    // Some plan's plan type differs from the first plan's.
    bool WorkplansInDifferentPlanTypes();
    // UsedTimeDate over the plans whose team has exactly this user ID (grouping A, B equal to Text).
    double UsedTimeForTeam(const QString &TeamID, TDateTime Date, bool Normal, bool Trim);
    double UsedTimeForGroupingA(const QString &Text, TDateTime Date, bool Normal, bool Trim);
    double UsedTimeForGroupingB(const QString &Text, TDateTime Date, bool Normal, bool Trim);
    // The hours of the day around the busiest hour in which the plans of PlanType (any for
    // ptAllPlanTypes) and PeriodType (any for ptNone) work; 0 and 0 without work.
    void StartAndEndWorkTime(TPlanType PlanType, TPeriodType PeriodType, int &StartHour, int &EndHour);

protected:
    ~TWorkPlanList() override = default;

private:
    TWorkPlan *CreateWorkPlanFromDbTable(TWorkPlanListDBTables &Tables, int Row);
    void AssignWorkListsFromDbTable(TWorkPlanListDBTables &Tables);

    TWorkPlanListDBTables *m_dbTables = nullptr;
    template <typename Pred> double usedTime(Pred Match, TDateTime Date, bool Normal, bool Trim);

    TWorkPlan *m_lastFound = nullptr;
};

} // namespace kv
