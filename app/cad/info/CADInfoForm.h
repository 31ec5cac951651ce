#pragma once
// The room information tool window beside the drawing: the identifiers, area, circumference,
// quality, times and costs per period and assigned work plans of the marked room or of the room
// under the mouse, and on its second page one work plan of the customer with the week-planning sums
// of the marked rooms that use it and the shifts of their cleaning days. The engine feeds it through
// its room-information port; the main window reaches it through the host it is given.
//
// Ownership: the owner widget (the main window) frees the window; the window owns its plan-levels
// list and its host. Levels, plans and the customer are only referenced.

#include "app/cad/engine/DrawingHost.h"
#include "app/cad/info/CADInfoRules.h"
#include "app/shell/bases/FormBase.h"

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

namespace kv {

class TCustomer;
class TLevel;
class TWorkPlan;
namespace components {
class TZVRShowCost;
class TZVRShowTime;
}
namespace planning {
class TFrWeekPlanningSums;
class TListOfLevels;
}

// What the window reads of and asks of the main window.
class ICADInfoHost {
public:
    virtual ~ICADInfoHost() = default;
    // The customer of the level selected in the main tree; nullptr when none.
    virtual TCustomer *CurrentCustomer() = 0;
    // Trim figures shown apart from the period figures, and switching it.
    virtual bool ShowTrimSeparately() { return true; }
    virtual void ShowTrimTimeCosts(bool /*Separately*/) {}
    // The trim period of period 1 whose time is shown (the main window's trim rounds).
    virtual TPeriodType ShownTrimPeriodType() { return TPeriodType::ptPeriod1Trim; }
    // The drawing again (Force: even while its page is hidden).
    virtual void RepaintDrawing(bool /*Force*/) {}
    // The customer's work plans as a picker; the chosen plan, nullptr when none or cancelled.
    virtual TWorkPlan *PickWorkPlan(QWidget * /*Owner*/, TCustomer *) { return nullptr; }
};

class TCAD_InfoForm : public TFormMainBase, public ICADRoomInfoPort {
    Q_OBJECT
public:
    // A hidden tool window of Owner; it becomes the engine's room-information port.
    TCAD_InfoForm(QWidget *Owner, std::unique_ptr<ICADInfoHost> Host);
    ~TCAD_InfoForm() override;

    // The marked items changed: the listed rooms again and the shown room; nothing while hidden.
    void RefreshSelection() override;
    // The room under the mouse (none: nullptr), shown while in mouse-over mode.
    void ShowLevelUnderMouse(TLevel *Level) override;
    // The sums grid's plan and room rows again.
    void RefreshWeekPlanningSums();
    // The room shown: figures, texts and work plans, plan levels (none: every value empty).
    void ShowLevel(TLevel *Level);
    // Mouse-over mode: "Mouse over" down, or "Auto" down with no room listed.
    bool MouseOverMode() const;

protected:
    void ReadFormSettings(TRegistry &Registry) override;
    void showEvent(QShowEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildRoomInfoPage(QWidget *Page);
    void buildWeekPlanningPage(QWidget *Page);
    void customerCheck();
    void listVisibility();
    void trimVisibility();
    void timeFormatChanged();
    void showFigures(TLevel *Level, TCustomer *Customer);
    void showTexts(TLevel *Level, TCustomer *Customer);
    void planLevelsFromMarked(TLevel *Shown);
    void planLevelsFromList();
    void workPlanChosen();
    void pickWorkPlan();
    void assignedPlanSelected(QTreeWidgetItem *Item);
    void shift(TCAD_DayShift Shift);
    bool shiftsEnabled() const;
    void updateShiftActions();
    void formulaChanged(int Step);

    // The handler this window puts into the time-format chain.
    struct TTimeFormatHandler {
        TCAD_InfoForm *Form;
        void operator()() const;
    };

    std::unique_ptr<ICADInfoHost> m_host;
    std::unique_ptr<planning::TListOfLevels> m_planLevels;
    std::function<void()> m_previousTimeFormatHandler;
    bool m_timeFormatHooked = false;
    TCustomer *m_customer = nullptr;
    TWorkPlan *m_workPlan = nullptr;
    TLevel *m_shown = nullptr;

    QTabWidget *PageControl1;
    QToolButton *sbAuto, *sbMouseOver;
    QLabel *ObjectName2, *ObjectIndex2, *ObjectNumber2, *ObjectArea2, *ObjectCircumference2, *ObjectQuality2;
    QLabel *lbMarkedRooms, *pnTimeHeader1, *pnCostHeader1;
    QListWidget *lbLevels;
    QStackedWidget *Notebook_TimeCost2;
    QToolButton *sbLevelSums;
    QTreeWidget *lvWorkplansPassover;
    QLineEdit *Edit1, *Edit2, *Edit3;
    components::TZVRShowTime *stTimeP[3], *stTimePT[3], *stTimePPlus[3];
    components::TZVRShowCost *ceCostP[3], *ceCostPT[3], *ceCostPPlus[3];
    components::TZVRShowTime *stTimePeriodic1, *stTimePeriodic2, *stTimeSpring;
    components::TZVRShowCost *ceCostPeriodic1, *ceCostPeriodic2, *ceCostSpring;
    QComboBox *cbWorkPlan, *cbWPGrouping, *cbInclWPOwnInfo, *cbShownWeeks;
    QToolButton *sbWorkplan;
    QLabel *stPeriodType, *AnimateLoading;
    components::TZVRShowTime *stTotal, *stTimeUsed, *stTimeAvalible;
    QLineEdit *edName;
    planning::TFrWeekPlanningSums *FrWeekPlanningSums;
    QAction *acEdit, *acAssignment, *acWeekPlan;
    std::vector<std::pair<QAction *, TCAD_DayShift>> m_shiftActions;
};

} // namespace kv
