#pragma once
// The object sets of one kind: the list frame TFrameObjectSets (ID and name; its observers follow
// the sets of all seven kinds), the "Object sets" window TFmObjectSetList with a button per kind,
// its menus (files, the domain's clipboard and undo commands, refresh, help), tool bar and edit
// pop-up, and the picker "Object set" TFormObjectSets. New and Edit open the set dialog; creating,
// storing, cutting, pasting and deleting need the model-data right.

#include "app/shell/bases/FormBase.h"
#include "app/shell/bases/FrameStdList.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;

namespace kv {

class TSetForm;

class TFrameObjectSets : public TFrameStdList {
    Q_OBJECT
public:
    explicit TFrameObjectSets(QWidget *Parent = nullptr);

    // The kind of the sets shown and of new ones; SetList gives its global list.
    void SetObjectType(TObjectType Kind);
    TObjectType GetObjectType() const { return m_kind; }
    // The set dialog in new mode, again for the next set while the user's AutoCreate is on.
    void NewItem() override;
    // The set dialog on the selected set.
    void EditItem() override;

    // Runs the set dialog modally; a test replaces it to drive the dialog.
    std::function<int(TSetForm &)> RunModal;

private:
    bool editSet(bool New);
    TObjectType m_kind = TObjectType::otFloor;
};

class TFmObjectSetList : public TDialogMainBase {
    Q_OBJECT
public:
    // The kind buttons in their order on screen: floor first.
    static const std::array<TObjectType, 7> ButtonKinds;

    explicit TFmObjectSetList(QWidget *Owner = nullptr);
    // Stores the kind and loads its sets, the first selected.
    void SetObjectType(TObjectType Kind);
    TObjectType GetObjectType() const { return FrameSets->GetObjectType(); }
    void UpdateActions();
    // Hands the selected sets to the import and export library's export; the objects as the
    // library left them (nothing without a selection).
    std::vector<TObject *> ExportSelected();
    // The report generator on the selected set; false without one, or when it printed nothing.
    bool PrintSelected(bool Preview);

    // The chosen button as "ObjectType" (its position 0 … 6; anything else reads as 0).
    void ReadFormSettings(TRegistry &Registry) override;
    void WriteFormSettings(TRegistry &Registry) override;

    // The domain's clipboard commands on the list (each only while enabled).
    void EditCopyExecute();
    void EditCutExecute();
    void EditPasteExecute();

    TFrameObjectSets *FrameSets;
    std::array<QAbstractButton *, 7> btnKinds{};
    QMenuBar *mmMain;
    QToolBar *tbMain;
    QStatusBar *sbMain;
    QMenu *pmEdit;
    QAction *acNew, *acEdit, *acClose, *acExport, *acPrint, *acPreview, *acRefresh, *acHelpIndex, *acAbout;
    QAction *EditUndo, *EditCut, *EditCopy, *EditPaste, *EditDelete, *EditSelectAll;

protected:
    void keyPressEvent(QKeyEvent *Event) override;
};

class TFormObjectSets : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormObjectSets(QWidget *Owner = nullptr);
    // Shows the kind's global list with its first row selected.
    void SetObjectType(TObjectType Kind);
    // A single-choice picker: Select and Close.
    void SetupAsPicker();
    TBaseObject *GetSelectedObject() const { return FrameObjectSets->GetSelectedItem(); }

    TFrameObjectSets *FrameObjectSets;
};

} // namespace kv
