#pragma once
// The rules of the "Area Planning" window, kept free of widgets: which work a move takes (kind of
// work, object/work-type pairs, trim rounds, time option), assigning and releasing the work parts
// of levels, the texts and figures of both trees, the automatic selections and the work-type popup.
// The window's trees and buttons only show what this class answers and call it on each press.
//
// Ownership: the controller owns its work-plan calculation model and its caches; customer, plans
// and levels are only referenced (the domain facade owns them).

#include "app/planning/WeekPlanningRules.h"
#include "domain/timestandards/UObjectWorkType.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kv {

class TCustomer;
class TLevel;
class TLevelList;
class TWorkPlan;
namespace calc {
class TCalcWorkPlan;
}

namespace planning {

// The two figures of a tree row; empty texts where nothing is shown.
struct TAreaRow {
    QString Basis;
    QString Trim;
    bool StruckOut = false;
};

// The figures of a plan: own, assigned and free time (centiminutes), the planned area and the
// area-per-hour hint.
struct TAreaPlanFigures {
    double OwnTime = 0;
    double Assigned = 0;
    double Free = 0;
    double Area = 0;
    QString AreaHint;
};

// The figures of a tree's selection.
struct TAreaSelectionFigures {
    int Count = 0;
    double Area = 0;
    double Basis = 0;
    double Trim = 0;
    double Sum() const { return Basis + Trim; }
};

// The ranges of the automatic selection's menu.
enum class TPassRange { prFromTop, prFromCurrent, prUnderlying };
// Which tree the work-type popup was opened from.
enum class TPopupMode { pmLeftTree, pmRightTree };

// One cell of the work-type popup.
struct TPopupCell {
    QString Text;
    TColor Colour = clWhite;
    QString Hint;
};

inline constexpr TColor clRed = RgbColor(255, 0, 0);

class TAreaPlanning {
public:
    // Makes the calculation model for Customer (may be nullptr).
    explicit TAreaPlanning(TCustomer *Customer);
    ~TAreaPlanning();
    TAreaPlanning(const TAreaPlanning &) = delete;
    TAreaPlanning &operator=(const TAreaPlanning &) = delete;

    TCustomer *Customer() const { return m_customer; }
    TWorkPlan *WorkPlan() const { return m_plan; }
    calc::TCalcWorkPlan &Model() const { return *m_model; }
    // Makes Plan the active plan (nullptr: none): loads it into the model, takes its own pairs and
    // reads its work list into the index of planned levels.
    void SetWorkPlan(TWorkPlan *Plan);

    // --- Choices ---------------------------------------------------------------------------------
    void SetChosenKind(TBasisTrimType Kind);
    TBasisTrimType ChosenKind() const { return m_kind; }
    // The kind a move takes: basis for periodic and spring plans.
    TBasisTrimType Kind() const;
    bool PeriodicPlan() const;
    void SetAssignAll(bool All);
    bool AssignAll() const { return m_assignAll; }
    void SetOnlyWithTime(bool Only) { m_onlyWithTime = Only; }
    bool OnlyWithTime() const { return m_onlyWithTime; }
    // All 77 pairs with "All available work", else the plan's own.
    const TObjectWorkTypeRecArray &Pairs() const;
    const TObjectWorkTypeRecArray &PlanPairs() const { return m_planPairs; }

    // --- Trim rounds -----------------------------------------------------------------------------
    TTrimRoundTypes TrimRounds() const { return m_rounds; }
    bool RoundDown(int Round) const;
    // A press on round 1..8: alone it makes the rounds one exclusive group; with Shift it toggles.
    void PressTrimRound(int Round, bool Shift);
    // The rounds panel: every round.
    void PressAllRounds();
    // "ALL": exactly the rounds the customer uses in the plan's period (nothing without a plan).
    void PressUsedRounds();
    // The customer uses the round in the plan's period type (the button's font).
    bool RoundUsed(int Round) const;
    TPeriodTypes ShiftPeriodTypes() const;
    TPeriodType FirstShiftPeriodType() const;

    // --- Rows ------------------------------------------------------------------------------------
    // A caller walking down the tree passes ParentStruck, the strike-out of Level's parent row, so
    // that no row looks at its ancestors; without it they are looked at.
    //
    // Level or a stored ancestor is inactive in the plan's plan type (without a plan: in the
    // active plans); the rows show it struck out.
    bool StruckOut(TLevel &Level, std::optional<bool> ParentStruck = std::nullopt) const;
    // The left row of Level; kept until a move, a popup change or a choice touches it.
    const TAreaRow &LeftRow(TLevel &Level, std::optional<bool> ParentStruck = std::nullopt);
    // Forgets the kept rows (all of them, or Level's).
    void ForgetRows();
    void ForgetRow(const TLevel &Level);
    // The right row of Level from the index of the plan's work list.
    TAreaRow RightRow(TLevel &Level, std::optional<bool> ParentStruck = std::nullopt) const;
    // Level has an item in the plan's work list.
    bool Planned(const TLevel &Level) const;
    // ... at one of the period types.
    bool PlannedIn(const TLevel &Level, TPeriodTypes Periods) const;
    // The rows of the right tree: the planned levels below the customer with their ancestors, in
    // tree order (each level before its children, siblings in list order). Found from the index of
    // the work list; only the child lists of those ancestors are looked at.
    std::vector<TLevel *> RightTreeLevels() const;

    // --- Moves -----------------------------------------------------------------------------------
    // Hands the level's free work of the current choices to the plan; true when anything moved.
    bool Assign(TLevel &Level);
    // Releases the level's work of the plan in the chosen kind, whatever its plan type.
    void Unassign(TLevel &Level);
    // Releases, then assigns again with the current choices.
    void Reassign(TLevel &Level);
    // The plan's work-list totals into the model, calculated, and the sums stored.
    void Recalculate();

    // --- Figures ---------------------------------------------------------------------------------
    TAreaPlanFigures PlanFigures() const;
    TAreaSelectionFigures LeftFigures(const std::vector<TLevel *> &Levels) const;
    TAreaSelectionFigures RightFigures(const std::vector<TLevel *> &Levels) const;
    // Formatted in the room time format of the plan's period.
    QString FormatTime(double Time) const;

    // --- Automatic selection -----------------------------------------------------------------------
    // The levels of the customer in tree order (each level before its children).
    std::vector<TLevel *> TreeOrder() const;
    // The part of Order a pass runs over; Current nullptr counts as the first level.
    static std::vector<TLevel *> PassRange(const std::vector<TLevel *> &Order, TLevel *Current, TPassRange Range);

    // One pass over a range, one level per Step, so that the caller can run it on the event loop.
    class TSelectionPass {
    public:
        TSelectionPass(TAreaPlanning &Planning, bool WithTime, std::vector<TLevel *> Range);
        // Looks at the next level; false when the pass has ended (range done, stopped, time used up).
        bool Step();
        void Stop() { m_stopped = true; }
        bool Stopped() const { return m_stopped; }
        // The pass went through its range to the end (the figures are then refreshed).
        bool ReachedEnd() const { return m_next >= m_range.size(); }
        const std::vector<TLevel *> &Selected() const { return m_selected; }
        TLevel *LastSelected() const { return m_selected.empty() ? nullptr : m_selected.back(); }

    private:
        TAreaPlanning &m_planning;
        bool m_withTime;
        std::vector<TLevel *> m_range;
        std::vector<TLevel *> m_selected;
        std::size_t m_next = 0;
        double m_accumulated = 0;
        bool m_stopped = false;
    };

    // --- Work-type popup ---------------------------------------------------------------------------
    // The cell of grid Column (floor first) and work type 1..11 over the selected levels.
    TPopupCell PopupCell(TPopupMode Mode, const std::vector<TLevel *> &Levels, int Column, int WorkType) const;
    // A press on a cell in right-tree mode toggles the pair for the levels and recalculates; true
    // when it changed anything (left-tree presses and red cells change nothing).
    bool PopupPress(TPopupMode Mode, const std::vector<TLevel *> &Levels, int Column, int WorkType);
    // A header press in right-tree mode: Column -1 every column, WorkType -1 every work type; Add
    // sets the cells, else clears them; cells held by other plans stay. Not recalculated until the
    // next press, move or the popup's closing.
    bool PopupHeaderPress(TPopupMode Mode, const std::vector<TLevel *> &Levels, int Column, int WorkType, bool Add);
    // The popup closed: a header change that was not yet recalculated is.
    void PopupClosed();
    bool RecalculationPending() const { return m_recalcPending; }

private:
    bool periodicPlan() const;
    void reindex(TLevel &Level);
    void readWorkList();
    void touched(TLevel &Level);
    double freeBasis(TLevel &Level, const TObjectWorkTypeRecArray &Pairs) const;
    double freeShift(TLevel &Level, const TObjectWorkTypeRecArray &Pairs) const;
    TColor popupColour(TPopupMode Mode, const std::vector<TLevel *> &Levels, TObjectType Object, TWorkType Work,
                       QString *Hint) const;
    bool togglePair(const std::vector<TLevel *> &Levels, TObjectType Object, TWorkType Work, bool Add);
    bool ownPair(TObjectType Object, TWorkType Work) const;
    void normaliseRounds();
    // The planned levels of List and, below the levels of Above, theirs, in tree order.
    void collectRightRows(TLevelList *List, const std::unordered_set<const TLevel *> &Above,
                          std::vector<TLevel *> &Rows) const;

    TCustomer *m_customer;
    TWorkPlan *m_plan = nullptr;
    std::unique_ptr<calc::TCalcWorkPlan> m_model;
    TObjectWorkTypeRecArray m_planPairs;
    TBasisTrimType m_kind = TBasisTrimType::btBasis;
    bool m_assignAll = false;
    bool m_onlyWithTime = false;
    TTrimRoundTypes m_rounds{TTrimRoundType::trTrimRound1};
    // The levels (by OID) that have items in the plan's work list, with the items' period types.
    struct TPlannedLevel {
        TLevel *Level = nullptr;
        TPeriodTypes Periods;
    };
    std::unordered_map<std::int32_t, TPlannedLevel> m_planned;
    std::unordered_map<std::int32_t, TAreaRow> m_leftRows;
    bool m_recalcPending = false;
};

} // namespace planning
} // namespace kv
