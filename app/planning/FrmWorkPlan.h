#pragma once
// The "Work Plan" dialog: creates or changes one work plan of a customer on seven pages, while
// its own calculation model follows every edit and shows the plan's own time. The rules live in
// TWorkPlanEditor and TWorkPlanCostGroups; this window binds its controls to them.
//
// Use: create (OnlyUsed true for a new plan), set EditMode, LoadWorkPlan in fmUpdate, exec; after
// OK call SaveWorkPlan on the plan (a new one added to the customer's list first) and then the
// model's StoreElements and StoreSums. The customer and the plan are not owned.

#include "app/planning/WorkPlanCostGroups.h"
#include "app/planning/WorkPlanEditor.h"
#include "app/masterdata/FraBasisModelSum.h"
#include "app/shell/bases/FormBase.h"

#include <QPointer>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class QToolButton;
class QWidget;

namespace kv {

class TCustomer;
class TFnpNumericEdit;
class TFormFreqList;
class TWorkPlan;
class TXLGrid;
class TXLSheet;
namespace components {
class TGridBox;
class TZVRComboBox;
class TZVRMemo;
class TZVRNumEdit;
class TZVRShowTime;
} // namespace components

class TfrWorkPlan : public TDialogMainBase {
    Q_OBJECT
public:
    TfrWorkPlan(QWidget *Owner, bool OnlyUsed, TCustomer *Customer);
    ~TfrWorkPlan() override;

    TFormMode GetEditMode() const { return m_editor.GetEditMode(); }
    void SetEditMode(TFormMode Mode) { m_editor.SetEditMode(Mode); }
    // Shows an existing plan (fmUpdate).
    void LoadWorkPlan(TWorkPlan *Plan);
    // Writes every value into the plan; false and nothing written without the write right.
    bool SaveWorkPlan(TWorkPlan *Plan);

    planning::TWorkPlanEditor &Editor() { return m_editor; }
    planning::TWorkPlanCostGroups &CostGroups() { return m_costs; }
    calc::TCalcWorkPlan &Model() { return m_editor.Model(); }

    // Opens the object-details window on the model (Periodic for periodic and spring plans); the
    // opener supplies it. Without one the button is disabled.
    std::function<void(calc::TCalcWorkPlan &Model, bool Periodic)> OnObjectDetails;
    // Runs a modal window of this dialog (the picker, the ISO codes); tests replace it.
    std::function<int(QDialog &)> RunModal;

    // The frequency box of an object type's column order (0 Floor … 6 Outdoor), its picker.
    void PickFreqProfile(int Box);
    void ISOCodesClick();
    // The "Details" page's frame by its buttons; nullptr off the page.
    TFrBasisModelSum *DetailFrame() const { return m_detail; }
    void RebuildDetailFrame();

    // Controls, by page.
    QLineEdit *edtID, *edtName;
    components::TZVRComboBox *cbPlanType, *cbPeriodType;
    std::array<components::TZVRNumEdit *, 8> neTime{};     // "Avg.", Monday … Sunday
    std::array<QLabel *, 8> pnTime{};
    QToolButton *lbTimeType;
    std::array<QTimeEdit *, 7> dtpStartTime{};
    components::TZVRShowTime *stTime;
    QPushButton *btnOK, *btnCancel, *btnISOCodes, *btnObjectDetails;
    QTabWidget *PageControl1;
    // Worktypes/Costs
    TXLGrid *XLGridWorkTypes;
    QLabel *lbGridCaption;
    std::array<QToolButton *, 4> sbMode{}; // SpeedButton4, sbX1 … sbX3
    std::array<components::TGridBox *, 3> gbCostRelation{};
    std::array<QLineEdit *, 3> edCostRelationName{};
    std::array<components::TZVRNumEdit *, 3> neCostValueType{};
    std::array<QToolButton *, 3> sbCostLockedType{}, sbReloadCostRelationValue{};
    // Personnel/Groups
    components::TGridBox *cbLeader, *cbAssistant, *cbTeam;
    QLineEdit *edtLeader, *edtAssistant, *edtTeam;
    QDateEdit *dtStartDate, *dtEndDate;
    QTimeEdit *dtStartTime;
    QCheckBox *cbEndDateActive;
    QComboBox *cbGroupingA, *cbGroupingB, *cbDisplayedGroupState, *cbNonGroupedRooms;
    // Freq. Profiles/Trim
    std::array<components::TGridBox *, 7> cbFreqID{};
    std::array<QLineEdit *, 7> edFreqName{};
    std::array<QCheckBox *, 8> cbUsedTrimRound{};
    // Parameters and remarks
    std::array<QComboBox *, 20> cbParameterText{};
    std::array<TFnpNumericEdit *, 20> fnParameter{};
    QComboBox *cbRemark1, *cbRemark2;
    components::TZVRMemo *meComment;
    // Details
    std::array<QToolButton *, 3> sbDetailKind{}; // Time, Costs, Area
    QToolButton *sbOwn, *sbTotals, *sbServOrPgms;
    QComboBox *cbWorkType;
    QWidget *pnDetail;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildHeader(QWidget *Parent);
    QWidget *buildCostsPage();
    QWidget *buildPersonnelPage();
    QWidget *buildFreqPage();
    QWidget *buildParametersPage();
    QWidget *buildRemarksPage();
    QWidget *buildDetailsPage();
    void fillPersonnelBoxes();
    void fillFreqBox(int Box);
    void freqChanged(int Box);
    void showEditor();
    void paintGrid();
    void showCostGroup(int N);
    void gridMouse(QObject *View, QEvent *Event);
    void startTimeMenu(int Day, const QPoint &At);
    // The read-only totals of the plan's work list.
    void showOtherParameters(TWorkPlan &Plan);

    planning::TWorkPlanEditor m_editor;
    planning::TWorkPlanCostGroups m_costs;
    std::unique_ptr<TXLSheet> m_sheet;
    QPointer<TFrBasisModelSum> m_detail;
    int m_areaView = 0;
    bool m_showing = false;
    bool m_activated = false;
    std::array<int, 7> m_startShown{};
    int m_dragButton = 0;
};

} // namespace kv
