#pragma once
// The page of the quality-control window on which one sampling plan is shown: identifier and name,
// the inspection types and statistics of its scheme, its grouping and inspector, the lot, the AQL
// and every sampling figure that follows from them (sample size, acceptance and rejection numbers,
// limiting quality, the two risks), and the inspections made under the plan. The figures come from
// the domain's one sample calculator and are recomputed whenever the AQL text changes.
//
// Showing a plan also brings its switching state up to date: the plan's PlanMode follows its last
// inspection and the first open inspection takes that mode as its ActivePlanMode.
//
// Ownership: the page owns its controls; the plan, its inspections and the persons belong to the
// domain model (the page keeps the plan's inspection list only as a reference).

#include "quality/windows/FrameBase.h"

#include <QIcon>

#include <vector>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace kv {
class TCustomer;
class TInspection;
class TInspectionList;
class TSamplingPlan;
namespace components {
class TGridBox;
class TZVRComboBox;
} // namespace components
} // namespace kv

namespace kv::quality {

class TFraPlan : public TFraBase {
    Q_OBJECT
public:
    explicit TFraPlan(QWidget *Parent = nullptr);
    ~TFraPlan() override;

    // --- Page base slots --------------------------------------------------------------------------
    const TClassInfo &EditedClass() const override;
    void Load() override;
    // The name always; with Multi nothing else. An AQL is stored only when chosen from the list.
    void Save(bool Multi) override;

    // Keeps List (not owned; nullptr: none) and shows its inspections.
    void SetInspectionList(TInspectionList *List);
    // Refills the inspection list and brings the plan mode up to date (see the file head).
    void ShowInspections();
    // The row's state image (numbers of the quality-control window's tree images).
    static int InspectionStateImage(TInspection *Inspection);
    // Fills the inspector box with the persons the plan's customer may use.
    void FillInspectors();
    // The plan's customer (the owner of its scheme); nullptr without one.
    TCustomer *Customer() const;
    // Recomputes the figures from the AQL text and the lot; marks the page modified.
    void cbAQLChange();
    // The pictures of the state images (index = image number); rows without a picture show none.
    void SetStateImages(std::vector<QIcon> Images) { m_stateImages = std::move(Images); }

    QLineEdit *edtID = nullptr;
    QLineEdit *edtName = nullptr;
    QLineEdit *edGrouping = nullptr;
    QLabel *pnInsta800 = nullptr, *pnAddReq = nullptr, *pnDS2451 = nullptr, *pnNIR = nullptr;
    QLabel *lbNoInfluence[4] = {};
    QLabel *stSamplingStatistics = nullptr, *stSamplingSizeType = nullptr, *stInspectionState = nullptr;
    components::TGridBox *cbInspector = nullptr;
    QLabel *stRoomCount = nullptr, *stRoomChar = nullptr, *lbChangedStatisticsInfo = nullptr;
    QLabel *stAC = nullptr, *stRC = nullptr, *stAQL = nullptr, *stLQ = nullptr, *stPR = nullptr, *stCR = nullptr;
    components::TZVRComboBox *cbAQL = nullptr;
    QTreeWidget *ListViewInspect = nullptr;

private:
    TSamplingPlan *plan() const;
    void buildControls();
    void addInspectionRow(TInspection *Inspection);
    void showInspectionTypes();

    TInspectionList *m_inspectionList = nullptr;
    std::vector<QIcon> m_stateImages;
};

} // namespace kv::quality
