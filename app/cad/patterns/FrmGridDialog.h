#pragma once
// The dialog "Pattern property" around the fill pattern editor: edits the first pattern of a list
// and, on OK, may move it between the system patterns and the customer's own patterns.
//
// OWNERSHIP: EditedGrids and the customer belong to the caller.

#include "app/cad/patterns/GridManagers.h"
#include "app/shell/bases/FormBase.h"

class QPushButton;

namespace kv {

class TCustomer;
class TFrameGrid;
class TGrid;
class TGridList;
class TProblemDomain;

class TFormGridProp : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormGridProp(TProblemDomain *Domain, QWidget *Owner = nullptr);
    ~TFormGridProp() override;

    void SetGrids(TGridList *List);
    void SetCustomer(TCustomer *Customer);
    void LoadFirstGrid();
    // The pattern of List with the edited kind and the first edited pattern's key; nullptr when none.
    TGrid *SwitchGrid(TGridList *List);

    TFrameGrid *FrameGrid = nullptr;
    QPushButton *btOk = nullptr;
    QPushButton *btCancel = nullptr;

    void FrameGridrbSystemClick();
    void FrameGridrbCustomerClick();
    void btOkClick();

private:
    // The entry that takes Grid's place, or nullptr; DeleteGrid: Grid is to be deleted after.
    TGrid *applyOwnership(TGrid *Grid, bool &DeleteGrid);
    void updateOkButton();
    void updateCustomerChoice();

    TProblemDomain *m_domain;
    TGridList *m_editedGrids = nullptr;
    TCustomer *m_customer = nullptr;
    // "System" was chosen for a pattern without a system twin: the twin is made on OK only.
    bool m_newSystemGrid = false;
};

// The pattern property dialog the program installs for the grid manager.
class TPatternPropertyDialog : public IPatternPropertyDialog {
public:
    explicit TPatternPropertyDialog(TProblemDomain *Domain) : m_domain(Domain) {}
    bool Execute(TGridList &Grids, TCustomer *Customer) override;

private:
    TProblemDomain *m_domain;
};

} // namespace kv
