#pragma once
// "Area Planning": the modal window in which a planner hands the calculated work of a customer's
// levels to one of its work plans and takes it back, by hand, by dragging, through the work-type
// popup or by the automatic selections. The rules live in AreaPlanning.h; this window shows them.
//
// Use: create, SetCustomer, SetWorkPlan (or none), exec, free. Every change goes straight to the
// domain objects, so closing needs no saving. The window owns its controller and the popup grid;
// customer, plans and levels are only referenced.

#include "app/planning/AreaPlanning.h"
#include "app/shell/bases/FormBase.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolButton;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TCustomer;
class TLevel;
class TTreeManager;
class TWorkPlan;
struct TXLPoint;

namespace planning {
class TFrWorkPlanningTimeGrid;
}

class TFrWorkPlanning : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFrWorkPlanning(QWidget *Owner);
    ~TFrWorkPlanning() override;

    // Binds the customer: its plans into the plan box, the trim-round fonts.
    void SetCustomer(TCustomer *Customer);
    // Selects Plan in the plan box; it becomes active at the first showing (or at once when shown).
    void SetWorkPlan(TWorkPlan *Plan);
    // The application's current hint into status panel 1.
    void ShowHintInStatusBar(const QString &Hint);
    void ApplicationHint(const QString &Hint) override { ShowHintInStatusBar(Hint); }

    planning::TAreaPlanning &Planning() const { return *m_planning; }
    TWorkPlan *WorkPlan() const;
    planning::TFrWorkPlanningTimeGrid *Popup() const { return m_popup; }

    // Applies the plan chosen in the box.
    void cbWorkPlanChange();
    void sbAssignClick();
    void sbUnAssignClick();
    // The right button on the unassign button: release and assign again.
    void Reassign();
    // Starts an automatic selection (the pressed button decides which) over a range.
    void StartSelection(bool WithTime, planning::TPassRange Range);
    // Ends a running automatic selection (Escape, the button released).
    void StopSelection();
    bool SelectionRunning() const { return m_pass.has_value(); }
    // Opens the work-type popup for the selected levels of the left or the right tree.
    void OpenPopup(planning::TPopupMode Mode);
    // The popup's events.
    void PopupCellClick(TXLPoint Cell);
    // A press in the popup grid's title areas: Column -1 for all, WorkType -1 for all.
    void PopupHeaderPress(int Column, int WorkType, bool Add);
    void PopupDeactivated();

    // The levels selected in a tree.
    std::vector<TLevel *> SelectedLeft() const;
    std::vector<TLevel *> SelectedRight() const;
    // Selects exactly those levels in a tree.
    void SelectLeft(const std::vector<TLevel *> &Levels);
    void SelectRight(const std::vector<TLevel *> &Levels);
    QTreeWidgetItem *RightNode(const TLevel *Level) const;
    // Every left row shown again (the rows work out their figures when painted); the right tree
    // from the planned levels.
    void RefreshLeftRows();
    void RebuildRightTree();
    QTreeWidgetItem *LeftNode(const TLevel *Level) const;

    QComboBox *cbWorkPlan;
    QLineEdit *edName;
    QLabel *stPeriodType;
    QLabel *stTotal;
    QLabel *stOwnTime;
    QLabel *stTimeUsed;
    QLabel *stTimeAvalible;
    QLabel *neArea;
    QToolButton *sbBasis;
    QToolButton *sbTrim;
    QToolButton *sbBasisAndTrim;
    std::array<QToolButton *, 8> sbTrimRound{};
    QToolButton *SpeedButton1;
    QGroupBox *pnShiftWorkRounds;
    QToolButton *sbAssignWP;
    QToolButton *sbAssignAll;
    QToolButton *sbWorkAllAvalible;
    QToolButton *sbWorkTimeOnly;
    QTreeWidget *treeLevels;
    QTreeWidget *treeWPLevels;
    QToolButton *sbAssign;
    QToolButton *sbUnAssign;
    QToolButton *sbSelectAllFree;
    QToolButton *sbSelectAllFreeWithTime;
    QMenu *PopupMenu1;
    QGroupBox *pnLevelInfo;
    QGroupBox *pnWPLevelInfo;
    QLabel *fnLevelArea, *stLevelTimeB, *stLevelTimeT, *stLevelTimeBT;
    QLabel *fnWPLevelArea, *stWPLevelTimeB, *stWPLevelTimeT, *stWPLevelTimeBT;
    QLabel *lbTrim, *lbSum, *lbWPTrim, *lbWPSum;
    QPushButton *btnTimeFormat;
    QPushButton *btnClose;
    QStatusBar *StatusBar;

protected:
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool mayWrite() const;
    void setEnabledStates();
    void fillWorkPlanBox();
    void kindClick(TBasisTrimType Kind);
    void showKind();
    void trimRoundPress(int Round);
    void showTrimRounds();
    void choicesChanged();
    // A row's figures changed: the view shows them again.
    void refreshLeftRow(QTreeWidgetItem *Node);
    void refreshLeftRowOf(TLevel *Level);
    void refreshRightRow(QTreeWidgetItem *Node);
    void refreshRightRows();
    QTreeWidgetItem *addRightNode(QTreeWidgetItem *LeftNode);
    // A right node for Level with its name, not yet in the tree (the tree owns it once added).
    QTreeWidgetItem *makeRightNode(TLevel &Level);
    void removeUnplannedRightNodes();
    // Move on the level of each selected row of the plan's tree, then the rows and both trees
    // brought up to date.
    void moveRightSelection(const std::function<void(TLevel &)> &Move);
    void refreshPlanFigures();
    void refreshLeftFigures();
    void refreshRightFigures();
    // The selection's count in the box's title, its area and its basis, trim and summed time.
    void showSelectionFigures(const planning::TAreaSelectionFigures &Figures, QGroupBox &Box,
                              const std::array<QLabel *, 4> &AreaBasisTrimSum);
    void afterMove();
    void selectionButtonToggled(QToolButton *Button, bool WithTime, bool Down);
    void selectionStep();
    void fillPopup();
    void leftCurrentChanged();
    void rightCurrentChanged();

    TCustomer *m_customer = nullptr;
    TWorkPlan *m_chosen = nullptr;
    std::unique_ptr<planning::TAreaPlanning> m_planning;
    TTreeManager *m_treeManager = nullptr;
    planning::TFrWorkPlanningTimeGrid *m_popup = nullptr;
    planning::TPopupMode m_popupMode = planning::TPopupMode::pmLeftTree;
    std::optional<planning::TAreaPlanning::TSelectionPass> m_pass;
    std::unordered_map<const TLevel *, QTreeWidgetItem *> m_rightNodes;
    QToolButton *m_passButton = nullptr;
    bool m_firstActivation = true;
    bool m_syncing = false;
};

} // namespace kv
