#pragma once
// The "Basis models" window around a basis-model list frame: a list window with every list
// button, or a picker of one model (several with MultiSelect) for the level pages, the object
// details and other callers, which give it a list and read the choice. The models are the
// caller's.

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/DomainEnums.h"

#include <vector>

namespace kv {

class TBasisModel;
class TBasisModelList;
class TFrameBasisModels;

class TFormBasisModels : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormBasisModels(QWidget *Owner = nullptr);

    // A picker: only Select and Close, double click and Space select, no popup menu. Single choice
    // unless MultiSelect.
    void SetSelectionMode(bool MultiSelect = false);
    void SetHeaderText(const QString &Text);
    // Shows the list and reloads.
    void SetBasisModelList(TBasisModelList *List);
    void SetLevelTypeFilter(TLevelType Value);
    // Selects the model's row and scrolls to it.
    void SelectBasisModel(TBasisModel *Model);
    // The model of the selected row; nullptr without one.
    TBasisModel *GetSelectedBasisModel() const;
    // Every selected row's model, in row order.
    std::vector<TBasisModel *> GetSelectedBasisModels() const;

    TFrameBasisModels *FrameBasisModels;

protected:
    void showEvent(QShowEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    // Home, when it reaches the window: the list shows its current row from the first column on.
    void keyPressEvent(QKeyEvent *Event) override;

private:
    // On show and on activation: the first row chosen when none is, the list focused, and Home.
    void startOnList();
};

} // namespace kv
