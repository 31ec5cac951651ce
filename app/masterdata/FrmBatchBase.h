#pragma once
// The window the batch windows over levels share: the option tree of data items (tri-state, always
// expanded), the five target plan-type boxes, the choice between the selected levels and their whole
// customers, the locked-level option, the progress with its speed text and Start, Stop and Close.
// A member adds its items and its per-plan-type work; the run itself is TBatchRun's.
//
// Ownership: the window holds the levels and customers it was given but owns none of them.

#include "app/masterdata/BatchRun.h"
#include "app/shell/bases/FormBase.h"
#include "app/shell/bases/ListOfCustomers.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TCustomer;
class TLevel;

// A member's captions (the "Regarding" question among them).
struct TBatchTexts {
    QString Caption;           // window and header
    QString ItemsCaption;      // over the option tree
    QString PlanTypesCaption;  // over the boxes
    QString LockedCaption;     // the locked-level option
    QString SelectAllCaption;  // the button
    QString QuestionCaption, QuestionText; // asked before a customers run
};

// One node of the option tree in pre-order: its caption, the index of its parent node (-1: at the
// top) and the item it stands for (-1: a heading). A radio node is a choice among its siblings
// (the first is chosen at first), not a check box; a node over radio nodes keeps its own check.
struct TBatchNode {
    QString Caption;
    int Parent = -1;
    int Item = -1;
    bool Radio = false;
};

class TFormBatchBase : public TDialogMainBase {
    Q_OBJECT
public:
    // Every window runs work plans' self-correction first, and only for users who may write level data.
    TFormBatchBase(const QString &Name, QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                   const TListOfCustomers &Customers);

    TBatchItems GetItems() const;
    // Checks exactly the items given (those without a node are ignored).
    void SetItems(const TBatchItems &Items);

    // The usable boxes' codes.
    std::vector<TPlanType> TargetPlanTypes() const;
    void RefreshStart();
    // The caption over the boxes: all usable and checked unchecks them all, else checks all shown.
    void TogglePlanTypes();
    // Start: the rights, the question, then the run.
    void Start();
    bool LastResult() const { return m_result; }

    QTreeWidget *trProperties = nullptr;
    std::array<QCheckBox *, 5> cbPlanType{};
    QRadioButton *rbDoLevels = nullptr, *rbDoCustomers = nullptr;
    QCheckBox *cbDoNOTLockedLevels = nullptr;
    QPushButton *btSelectAll = nullptr, *btSelectNone = nullptr, *btStart = nullptr, *btStop = nullptr, *btClose = nullptr;
    // Animate1: the busy indicator shown while a run goes.
    QProgressBar *pbProgress = nullptr, *Animate1 = nullptr;
    QLabel *lbMaxNo = nullptr, *pnInfo = nullptr, *imLevelsOK = nullptr, *imLevelsNOTOK = nullptr, *Panel61 = nullptr;

protected:
    // Builds the controls; the member calls it from its constructor with its texts and nodes, then
    // Finish once its own controls are there.
    void Build(const TBatchTexts &Texts, const std::vector<TBatchNode> &Nodes);
    void Finish();
    // The member's work of one target plan type on a level (exceptions fail that plan type).
    virtual void PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType) = 0;
    // The member's work on the level itself before its plan types; false leaves them alone.
    virtual bool LevelWork(TLevel &, TCustomer &) { return true; }
    // Items "Select all" checks (all by default).
    virtual bool SelectableByAll(int) const { return true; }
    // Whether the window can run at all (Start stays disabled otherwise).
    virtual bool Startable() const { return true; }
    // After the questions: false ends the start.
    virtual bool ConfirmRun() { return true; }
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    // Whether a click on the caption over the boxes toggles them (not in the copy window).
    virtual bool PlanTypesToggle() const { return true; }
    // The boxes were clicked or re-enabled: the copy window keeps its source out.
    virtual void PlanTypesChanged() { RefreshStart(); }
    // While a run goes: the member's own controls follow.
    virtual void SetRunning(bool) {}
    // The button of a radio node (by node index); nullptr for other nodes.
    QRadioButton *RadioNode(int Node) const;
    // The column of the plan-type boxes, for controls a member puts over them.
    QBoxLayout *PlanTypesColumn() const { return m_planTypesColumn; }
    TCustomer *CurrentCustomer() const { return m_currentCustomer; }
    const TListOfCustomers &Customers() const { return m_customers; }
    bool Constructing() const { return m_constructing; }

private:
    void setRunning(bool On);
    void selectAllPlanTypes(bool On);

    std::vector<TLevel *> m_levels;
    TCustomer *m_currentCustomer;
    TListOfCustomers m_customers;
    TBatchTexts m_texts;
    std::map<int, QTreeWidgetItem *> m_itemNodes;
    std::map<int, QRadioButton *> m_radioNodes;
    std::optional<TBatchRun> m_run;
    QBoxLayout *m_planTypesColumn = nullptr;
    bool m_constructing = true;
    bool m_result = true;
};

} // namespace kv
