#pragma once
// "Department": the modal dialog that creates and edits one department of a customer: ID, name,
// comment, short note and the seven supplements ("Parameters"), the six cost groups with the
// cost-group map per period ("Costs"), and for an existing department its time, cost and area
// sums ("Details"). The rules live in DepartmentEditor.h.
//
// Use: create, SetEditMode, set the kind, SetCustomer, ClearFields, (mode 3) LoadDepartment,
// exec, and after OK SaveDepartment; the dialog may be reused for a series. It owns its editor
// and its sheet; customer and department are only referenced.

#include "app/planning/DepartmentEditor.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace kv {

class TCustomer;
class TDepartment;
class TFrBasisModelSum;
class TXLGrid;
class TXLSheet;
namespace components {
class TGridBox;
class TZVRComboBox;
class TZVRNumEdit;
}

class TFormDepartment : public QDialog {
    Q_OBJECT
public:
    explicit TFormDepartment(QWidget *Owner = nullptr);
    ~TFormDepartment() override;

    void SetEditMode(TFormMode Mode);
    void SetKind(TDepartmentType Kind) { m_editor.Kind = Kind; }
    void SetCustomer(TCustomer *Customer);
    void ClearFields();
    void LoadDepartment(TDepartment *Department);
    void SaveDepartment(TDepartment *Department);
    bool RecalculationNeeded() const { return m_editor.RecalculationNeeded(); }
    planning::TDepartmentEditor::TNavigation Navigation() const { return m_editor.Navigation; }
    planning::TDepartmentEditor &Editor() { return m_editor; }

    // A press in the cost grid at a cell (-1 for a title) and a drag over a cell.
    void GridPress(int Column, int Row, bool LeftButton);
    void GridDrag(int Column, int Row, bool LeftButton);
    // The period buttons (1-6).
    void PeriodClick(int Period);
    // The colour of a grid cell of the shown period.
    std::int32_t CellColour(int Column, int Row) const;
    static std::int32_t GroupColour(int Group);
    // Rebuilds the details page's frame from the pressed buttons.
    void RebuildDetails();
    TFrBasisModelSum *DetailsFrame() const { return m_details; }

    QTabWidget *PageControl;
    QLineEdit *edID;
    QLineEdit *edName;
    QPlainTextEdit *meComment;
    QLineEdit *edShortNote;
    std::array<QDoubleSpinBox *, 7> neSupplement{}; // neFlo, neInv, neWal, neCei, neWin, neSup, neOut
    std::array<QToolButton *, 6> sbX{};
    std::array<QToolButton *, 6> spCostPeriod{};
    TXLGrid *XLGridWorkTypes;
    std::array<components::TZVRNumEdit *, 6> neCostValueType{};
    std::array<QToolButton *, 6> sbCostLockedType{};
    std::array<components::TGridBox *, 6> gbCostRelation{};
    std::array<QLineEdit *, 6> edCostRelationName{};
    std::array<QToolButton *, 6> sbReloadCostRelationValue{};
    QToolButton *sbTimeDetails, *sbCostDetails, *sbAreaDetails, *sbOwnSums, *sbTotalSums, *sbServOrPgms;
    std::array<QToolButton *, 5> sbPlantype{};
    components::TZVRComboBox *cbWorkType;
    QWidget *pnDetails;
    QPushButton *btOK;
    QPushButton *btCancel;

protected:
    void showEvent(QShowEvent *Event) override;
    void keyReleaseEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QWidget *buildParameters();
    QWidget *buildCosts();
    QWidget *buildDetails();
    void showFields();
    void showGrid();
    void showCostGroup(int N);
    void updateOk();

    planning::TDepartmentEditor m_editor;
    std::unique_ptr<TXLSheet> m_sheet;
    TFrBasisModelSum *m_details = nullptr;
    QWidget *m_detailsPage = nullptr;
    int m_areaView = 0;
    bool m_showing = false;
};

} // namespace kv
