#pragma once
// The pattern kinds of planning and inspection: work plans, program information, week planning,
// departments, inspections and frequency profiles, each with its options (a dialog through the
// options port, or a menu popped up at the cursor).
//
// OWNERSHIP: TWorkPlanOpe owns WorkTypes; TInspectionOpe owns its Inspections vector, not the
// inspections in it (they belong to their mappers).

#include "app/cad/patterns/PatternOperations.h"
#include "domain/timestandards/UObjectWorkType.h"

#include <memory>
#include <vector>

namespace kv {

class TInspection;
class TLevelSum;
class TSelectedList;
class TWorkPlan;

// The options dialogs of the kinds with a dialog; the program installs them, tests script them.
// Each answers true when it closed with OK and then has written its values back.
class IPatternOptionsDialogs {
public:
    virtual ~IPatternOptionsDialogs() = default;
    virtual bool SelectWorkPlanOptions(TCustomer *Customer, TPeriodType Period, TBasisTrimType &BasisTrim,
                                       TTrimRoundTypes &TrimRounds, UObjectWorkType::TObjectWorkType &WorkTypes) = 0;
    // Lists the inspections of Owner and refills Inspections on OK; StatisticsType is the choice
    // the dialog ends with, by OK or Cancel.
    virtual bool SelectInspections(TBaseObject *Owner, std::vector<TInspection *> &Inspections,
                                   std::uint8_t &StatisticsType) = 0;
    // ObjectTypes: bit n set = object type n (1 inventory … 7 outdoor).
    virtual bool SelectFreqObjectTypes(std::uint8_t &ObjectTypes) = 0;
    virtual bool SelectWeekPlanOptions(TWeekPlanningThoroughTxt &ThoroughText, TDisplayModes &DisplayMode) = 0;
    // The dialogs the program installs (not owned); nullptr: none, and options stay as they are.
    static void Register(IPatternOptionsDialogs *Dialogs);
    static IPatternOptionsDialogs *Registered();
};

// Kind 5: the work plans the level's work is assigned to, of the period and plan type.
class TWorkPlanOpe : public TPatternOperation {
public:
    explicit TWorkPlanOpe(TProblemDomain *ADomain);
    ~TWorkPlanOpe() override;

    // Periodic and spring plans (periods other than 1, 3, 5) are basis work only.
    void SetBasisTrim(TBasisTrimType Value);
    // The distinct plans with an identity whose sums of CurrentObject match, filtered by the
    // specific work-plan selections (by user ID); any failure becomes an EZVRException.
    std::vector<TWorkPlan *> WorkPlansOfLevel();
    bool SumMatches(TLevelSum &Sum);

    void CollectLevelGrids() override;
    // Looked up with the plan's period type as sub type; an old sub type 0 pattern is adopted.
    TGrid *GridOfValueFor(TGridObject *Value, TCustomer *Customer) override;
    void FillLegend(TCustomer *Customer, TSelectedList &Legend) override;
    // Adds the chosen pairs the plan covers; removing deletes the chosen pairs of the level's plans.
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;
    bool HasOptions() const override { return true; }
    void GetHeaderText(bool Bracketed, QString &Text) override;
    void SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback) override;

    TBasisTrimType BasisTrim = TBasisTrimType::btNone;
    TTrimRoundTypes TrimRounds;
    std::unique_ptr<UObjectWorkType::TObjectWorkType> WorkTypes;

protected:
    TGridType operationKind() const override { return TGridType::gtWorkPlan; }

private:
    // What a sum of one level must have: a period type admitted by BasisTrim and the plan type
    // of the level's customer.
    struct TSumFilter {
        TPeriodTypes Periods;
        TPlanType PlanType = TPlanType::ptNoPlanType;
    };
    TSumFilter sumFilter(TLevel *Level) const;
    bool matches(TLevelSum &Sum, const TSumFilter &Filter) const;
};

// Kind 3: one of fifteen views of the level's program information.
class TProgramInfoOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;

    // The caption of a kind 0 … 14 (period names of the customer's profile when there is one).
    QString ProgramKindCaption(int Kind) const;
    // The sub type of the level's pattern; without level 0, 1, 2 for the prioritized kinds.
    std::int32_t PatternSubType(TLevel *Level) const;
    static TPgmType ProgramTypeOf(int Kind);
    // The key of the current kind for Level; empty for kinds above 14.
    QString KeyOf(TLevel &Level) const;

    void CollectLevelGrids() override;
    void FillLegend(TCustomer *Customer, TSelectedList &Legend) override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;
    bool CanAssignByClick() const override { return ProgramKind <= 8; }
    bool NeedsRecalc() const override { return ProgramKind <= 2; }
    bool HasOptions() const override { return true; }
    void GetHeaderText(bool Bracketed, QString &Text) override;
    // The kinds' menu at the cursor; choosing an item takes effect and calls OnOptionsChanged.
    void SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback) override;

    std::uint8_t ProgramKind = 0;

protected:
    TGridType operationKind() const override { return TGridType::gtProgramCode; }
};

// Kind 6: the week plan of the level's active plan in the period (periods 1, 3, 5 only).
class TWeekPlanningOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    void FillLegend(TCustomer *Customer, TSelectedList &Legend) override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;
    bool CanAssignByClick() const override { return false; }
    bool HasOptions() const override { return true; }
    void GetHeaderText(bool Bracketed, QString &Text) override;
    void GetSubHeaderText(QString &Text) override;
    void SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback) override;

    TDisplayModes DisplayMode = TDisplayModes::dmNothing;
    TWeekPlanningThoroughTxt ThoroughText = TWeekPlanningThoroughTxt::wptFloor;

protected:
    TGridType operationKind() const override { return TGridType::gtWeekPlanning; }
};

// Kind 8: the level's department of one department kind (A … J).
class TDepartmentOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    // Looked up with DepartmentKind as sub type; an old sub type 0 pattern is adopted.
    TGrid *GridOfValueFor(TGridObject *Value, TCustomer *Customer) override;
    // The customer's department tree of the kind, depth first.
    void FillLegend(TCustomer *Customer, TSelectedList &Legend) override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;
    bool HasOptions() const override { return true; }
    void GetHeaderText(bool Bracketed, QString &Text) override;
    void SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback) override;
    // The name of department kind 1 … 10: the customer's own when it uses one.
    static QString KindName(TCustomer *Customer, int Kind);

    std::uint8_t DepartmentKind = 0;

protected:
    TGridType operationKind() const override { return TGridType::gtDepartment; }
};

// Kind 9: an attribute of the level's sample room in the chosen inspections.
class TInspectionOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    // The legend of all values is empty.
    void FillLegend(TCustomer *Customer, TSelectedList &Legend) override;
    bool CanAssignByClick() const override { return false; }
    bool HasOptions() const override { return true; }
    void GetHeaderText(bool Bracketed, QString &Text) override;
    void SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback) override;

    std::vector<TInspection *> Inspections;
    std::uint8_t StatisticsType = 0;

protected:
    TGridType operationKind() const override { return TGridType::gtInspection; }
};

// Kind 10: the level's frequency profiles of the chosen object types (all seven when none is chosen).
class TFreqProfileOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    // The profiles of the chosen object types of the customer's basis set; none when none is chosen.
    void FillLegend(TCustomer *Customer, TSelectedList &Legend) override;
    // The profile's object type picks the frequency written; removing clears the chosen types.
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;
    bool NeedsRecalc() const override { return true; }
    bool HasOptions() const override { return true; }
    void GetHeaderText(bool Bracketed, QString &Text) override;
    void SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback) override;
    // The object types in effect: ObjectTypes, or all seven for none.
    std::vector<TObjectType> ChosenTypes(bool AllForNone) const;

    std::uint8_t ObjectTypes = 0;

protected:
    TGridType operationKind() const override { return TGridType::gtFreqProfile; }
};

} // namespace kv
