#pragma once
// "Weekplanning": the modal window in which the planner decides, for the levels of one work plan,
// on which days of the cycle each level is cleaned and thoroughly cleaned, and on which dates the
// less-than-daily tasks fall; with the frames it embeds: the day grid, the frequency grid and the
// day sums. The rules the frames follow live in WeekPlanningRules.h.
//
// Use: create with the customer, SetWorkPlan (or none), exec, free. The window owns its level
// list, frequency list and object/work-type selection; customer, plans and levels are only
// referenced.

#include "app/planning/CleanAndThoDays.h"
#include "app/planning/ListOfLevels.h"
#include "app/shell/bases/FormBase.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QProgressBar;
class QStatusBar;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TCustomer;
class TLevel;
class TTreeManager;
class TWorkPlan;
class TXLGrid;
class TXLSheet;
class TObjWorkTypeFreqList;
struct TXLPoint;
namespace ObjectWorkTypes {
class TObjectWorkType;
}

namespace planning {

// The common day pattern of the listed levels: rows cleaning, thorough floor, thorough inventory;
// one column per day of the cycle.
class TFrWeekPlanningDays : public QWidget {
    Q_OBJECT
public:
    explicit TFrWeekPlanningDays(QWidget *Parent);
    ~TFrWeekPlanningDays() override;

    void SetStartDate(TDateTime Date) { m_startDate = Date; }
    void SetWorkPlan(TWorkPlan *Plan);
    void SetLevels(TListOfLevels *Levels);
    void UpdateHeaders();
    bool PatternValid() const;
    TCleanAndThoDays &Pattern() const { return *m_pattern; }
    // Moves the stored days of every listed level one step (keys as the buttons take them:
    // Shift thorough floor, Ctrl thorough inventory, both the two thorough rows), then reloads.
    void ShiftLevels(bool Right, Qt::KeyboardModifiers Rows);

    void xlgDaysCellClick(TXLPoint Cell);
    void xlgDaysCellDblClick(TXLPoint Cell);
    // The shift arrows in the title area at a press position of the grid's view.
    void xlgDaysMouseDown(QPoint Position);

    TXLGrid *Grid() const { return xlgDays; }
    TXLSheet &Sheet() const { return *m_sheet; }
    QPushButton *btShiftLeft;
    QPushButton *btShiftRight;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

signals:
    // The pattern in memory changed by a click or an arrow.
    void PatternChanged();
    // The buttons changed the stored days.
    void LevelsShifted();

private:
    void showPattern();
    int cycleDays() const;

    std::unique_ptr<TCleanAndThoDays> m_pattern;
    std::unique_ptr<TXLSheet> m_sheet;
    TXLGrid *xlgDays;
    TWorkPlan *m_workPlan = nullptr;
    TListOfLevels *m_levels = nullptr;
    TDateTime m_startDate = 0;
};

// One row per frequency of the listed levels; the user marks the days a less-than-daily
// frequency falls on, or leaves it on the daily average.
class TFrWeekPlanningFreqs : public QWidget {
    Q_OBJECT
public:
    explicit TFrWeekPlanningFreqs(QWidget *Parent);
    ~TFrWeekPlanningFreqs() override;

    void SetStartDate(TDateTime Date) { m_startDate = Date; }
    void SetWorkPlan(TWorkPlan *Plan);
    void SetLevels(TListOfLevels *Levels) { m_levels = Levels; }
    void SetFreqList(TObjWorkTypeFreqList *List);
    void UpdateHeaders();

    void xlgFreqsCellClick(TXLPoint Cell);
    void xlgFreqsCellDblClick(TXLPoint Cell);
    void sbAllAvgClick();

    TXLSheet &Sheet() const { return *m_sheet; }
    QPushButton *sbAllAvg;

signals:
    void FrequencyChanged();

private:
    void formatRow(int Row);
    void showRow(int Row);
    void storeRow(int Row);

    std::unique_ptr<TXLSheet> m_sheet;
    TXLGrid *xlgFreqs;
    TWorkPlan *m_workPlan = nullptr;
    TListOfLevels *m_levels = nullptr;
    TObjWorkTypeFreqList *m_freqs = nullptr;
    TDateTime m_startDate = 0;
};

// Read-only day totals of one work plan: norm, used, room, free (heat-coloured) and grouping.
class TFrWeekPlanningSums : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowNorm = 0, RowUsed = 1, RowRoom = 2, RowFree = 3, RowGroup = 4;
    explicit TFrWeekPlanningSums(QWidget *Parent);
    ~TFrWeekPlanningSums() override;

    void SetStartDate(TDateTime Date) { m_startDate = Date; }
    void SetLevels(TListOfLevels *Levels) { m_levels = Levels; }
    void SetWorkPlan(TWorkPlan *Plan);
    void SetVisualWeeks(int Index);
    void TakePeriodDef();
    void SetGrouping(int Grouping);
    void SetIncludeOwnPlan(bool Include);
    void SetFontSize(int Size);
    void UpdateLayout();
    void UpdateRoomTimes();
    void UpdatePlanTimes();
    void Refresh();

    void BeginCalc();
    void EndCalc() { --m_busyCount; }
    bool IsBusy() const { return m_busyCount > 0; }
    void Abort() { m_abortRequested = true; }

    int ShownDays() const { return m_shownDays; }
    int ShownWeeksIndex() const { return m_shownWeeksIndex; }
    int Grouping() const { return m_grouping; }
    bool IncludeOwnPlan() const { return m_includeOwnPlan; }
    int FontSize() const { return m_fontSize; }
    TXLSheet &Sheet() const { return *m_sheet; }

    bool ClassicRoomTime = false;
    bool ClassicFreeColouring = false;

private:
    void colourDayColumns();
    void writeGroupCaption();
    void writeTime(int Col, int Row, double Value);
    bool planDay(int Day) const;

    std::unique_ptr<TXLSheet> m_sheet;
    TXLGrid *xlsWorkPlanSums;
    TListOfLevels *m_levels = nullptr;
    TWorkPlan *m_workPlan = nullptr;
    TDateTime m_startDate = 0;
    int m_grouping = 0;
    bool m_includeOwnPlan = true;
    int m_shownDays = 7;
    int m_shownWeeksIndex = 0;
    int m_busyCount = 0;
    bool m_abortRequested = false;
    int m_fontSize = 8;
};

// "Show connected work-/objecttypes": the selected levels' time per object type and work type,
// coloured by which work plans hold the tasks.
class TFrWorkPlanningTimeGrid : public QDialog {
    Q_OBJECT
public:
    explicit TFrWorkPlanningTimeGrid(QWidget *Owner);
    ~TFrWorkPlanningTimeGrid() override;

    void FillTimes(TWorkPlan *Plan, TListOfLevels *Levels);
    void FillColours(TWorkPlan *Plan, TListOfLevels *Levels);
    void FillLegend();
    TXLSheet &Sheet() const { return *m_sheet; }
    TXLGrid *Grid() const { return XLGridWorkTypes; }
    // The sheet column of an object type (floor first), -1 for none.
    static int ColumnOf(TObjectType Type);

protected:
    void keyPressEvent(QKeyEvent *Event) override;

private:
    std::unique_ptr<TXLSheet> m_sheet;
    TXLGrid *XLGridWorkTypes;
};

} // namespace planning

class TFrWeekPlanning : public TDialogMainBase {
    Q_OBJECT
public:
    TFrWeekPlanning(QWidget *Owner, TCustomer *Customer);
    ~TFrWeekPlanning() override;

    // The clock the start date is taken from; the current time unless a test sets another.
    static void SetClock(std::function<TDateTime()> Clock);

    void SetWorkPlan(TWorkPlan *Plan);
    TWorkPlan *WorkPlan() const { return m_workPlan; }
    TDateTime StartDate() const { return m_startDate; }
    // Binds the plan selected in the plan box.
    void cbWorkPlanChange();
    // "Select workplan...": the work-plan picker over the customer's plans; the chosen one is bound.
    void SelectWorkPlan();
    // Runs the picker modally; a test replaces it to drive the picker.
    std::function<int(QDialog &)> PickModal;
    void ShowHint(const QString &Hint);
    // While the window is open the application's hints go to its status bar.
    void ApplicationHint(const QString &Hint) override { ShowHint(Hint); }

    // The selection of the tree handled at once (the debounce timer calls it too).
    void HandleSelectionChange();
    // One sums refresh as the timer's tick does it.
    void SumsRefreshTick();
    void StartSumsRefresh();

    void PlanningAction(bool Even, bool All);
    void RotateAction(bool Right, Qt::KeyboardModifiers Rows);
    void FontSizeChange();
    void btnObjectWorkTypeClick();
    void KeyPlanningSetup();
    void SetAllFreqsToAvg();
    void ShowConnectedWorkTypes();
    planning::TFrWorkPlanningTimeGrid *TimeGrid() const { return m_timeGrid; }

    planning::TListOfLevels &Levels() const { return *m_levels; }
    TObjWorkTypeFreqList &FreqList() const { return *m_freqList; }
    int SumsFontSize() const { return m_sumsFontSize; }

    QComboBox *cbWorkPlan;
    QComboBox *cbWPGrouping;
    QComboBox *cbInclWPOwnInfo;
    QComboBox *cbShownWeeks;
    QTreeWidget *treeWPLevels;
    QTreeWidget *treeLevels;
    QLabel *stPeriodType;
    QLabel *edName;
    QLabel *stTotal;
    QLabel *stTimeUsed;
    QLabel *stTimeAvalible;
    QLabel *neArea;
    QLabel *edObjectWorkTypeText;
    QPushButton *btnObjectWorkType;
    QLabel *gbSelectedItems;
    QLabel *fnWPLevelArea;
    QLabel *stWPLevelTimeB;
    QLabel *stWPLevelTimeT;
    QLabel *stWPLevelTimeBT;
    QStatusBar *StatusBar;
    QProgressBar *AnimateLoading;
    QMenu *mnRotation;
    QMenu *mnPlanning;
    QAction *acKeyPlanningSetup;
    QAction *acSelectWorkPlan;
    QAction *acClassicRoomTime;
    QAction *acClassicFreeColouring;
    QTimer *AccumulatedSumsTimer;
    QTimer *TimerSumUpdate;
    planning::TFrWeekPlanningDays *FrWeekPlanningDays;
    planning::TFrWeekPlanningFreqs *FrWeekPlanningFreqs;
    planning::TFrWeekPlanningSums *FrWeekPlanningSums;

protected:
    void showEvent(QShowEvent *Event) override;
    void ReadFormSettings(TRegistry &Registry) override;
    void WriteFormSettings(TRegistry &Registry) override;

private:
    bool mayWrite() const;
    void fillWorkPlanBox();
    void rebuildTree();
    void formatNode(QTreeWidgetItem *Node);
    void refreshSelectedNodes();
    void refreshAllNodes();
    void treeSelectionChanged();
    void accumulatedSumsTick();
    void storePattern();
    void setEnabledStates();
    void showSelectedItems();

    TCustomer *m_customer;
    TWorkPlan *m_workPlan = nullptr;
    TDateTime m_startDate = 0;
    std::unique_ptr<planning::TListOfLevels> m_levels;
    std::unique_ptr<TObjWorkTypeFreqList> m_freqList;
    std::unique_ptr<ObjectWorkTypes::TObjectWorkType> m_objWorkTypes;
    TTreeManager *m_treeManager;
    planning::TFrWorkPlanningTimeGrid *m_timeGrid;
    int m_sumsFontSize = 8;
    int m_selectionCount = 0;
    bool m_firstActivation = true;
    bool m_rebuilding = false;
};

} // namespace kv
