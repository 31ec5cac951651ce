#pragma once
// "Basis Sets": the modal list of the basis sets with New, Edit, Export, the object clipboard,
// Delete and Undo, sorted by the clicked column;
// the rows follow the domain through an observer. New and Edit open the basis-set editor.
// Changing needs the model-data right.
//
// Use: create, LoadBasisSets, exec.

#include "app/shell/bases/FormBase.h"

#include <functional>

class QAction;
class QMenu;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class IMasterDataEditors;
class TBasisSet;
class TBasisSetForm;
class TProblemDomain;
namespace shell {
class TObserver;
}

class TFmBasisSetList : public TDialogMainBase {
    Q_OBJECT
public:
    // Editors (not owned; may be nullptr) holds the object-set picker the editor offers.
    explicit TFmBasisSetList(QWidget *Owner = nullptr, IMasterDataEditors *Editors = nullptr);
    ~TFmBasisSetList() override;

    void LoadBasisSets();
    void AddListItem(TBasisSet *Set);
    void UpdateListItem(TBasisSet *Set);
    void RemoveListItem(TBasisSet *Set);
    QTreeWidgetItem *FindListItem(TBasisSet *Set) const;
    TBasisSet *SelectedSet() const;

    // The new-basis-set loop and the edit of the selected row.
    void NewClick();
    void EditClick();
    void UpdateActions();

    // How the editor is run; exec by default (tests answer it).
    std::function<int(TBasisSetForm &)> RunModal;

    QTreeWidget *lstviewSets;
    QToolBar *tbMain;
    QAction *acNew, *acEdit, *acExport, *acPrint, *acPreview, *acRefresh, *acClose, *EditCopy1, *EditCut1, *EditPaste1,
        *EditDelete1, *EditUndo1, *EditSelectAll1;
    QMenu *pmList;
    TProblemDomain *PD;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    IMasterDataEditors *m_editors;
    shell::TObserver *Observer1;
};

} // namespace kv
