#pragma once
// The fill patterns of one grid type, edited in place: the system patterns in the drawing options,
// the customer's own (over the system ones) in the customer options, with the pattern editor for
// the selected one.
//
// OWNERSHIP: the lists are the domain's or the customer's; the frame owns its controls only.

#include "domain/timestandards/Grids.h"

#include <QFrame>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TFrameGrid;
class TProblemDomain;

class TFramePatterns : public QFrame {
    Q_OBJECT
public:
    explicit TFramePatterns(TProblemDomain *Domain, QWidget *Parent = nullptr);
    ~TFramePatterns() override;

    // The customer options: the customer's patterns over the system ones; "Default" leaves the types.
    void SetGridList(TGridList *List);
    // The drawing options: the system patterns.
    void SetSystemGridList(TSystemGridList *List);

    TGridType ChosenType() const;
    void FillGridList();
    void UpdateButtons();
    bool CanAdd() const;
    QString InspectionGridName() const;
    void ShowGridInEditor(TGrid *Grid);
    void EditorChanged();

    void ComboBoxTypeChange();
    void ListViewGridsChange();
    // A new ID for Item's pattern; refused with "ID exists!" when another item has it in any case.
    void ListViewGridsEdited(QTreeWidgetItem *Item, const QString &Text);
    void acAddExecute();
    void acDeleteExecute();
    void cbProgramSubTypeChange();

    static TGrid *GridOf(const QTreeWidgetItem *Item);

    QComboBox *ComboBoxType = nullptr;
    QTreeWidget *ListViewGrids = nullptr;
    QLabel *lbProgramType = nullptr;
    QComboBox *cbProgramSubType = nullptr;
    TFrameGrid *FrameGrid = nullptr;
    QPushButton *ButtonAdd = nullptr;
    QPushButton *ButtonDelete = nullptr;
    QAction *acAdd = nullptr;
    QAction *acDelete = nullptr;
    QAction *acImportSystemData = nullptr;

private:
    void showFirst();
    void addItem(TGrid *Grid);

    TGridList *CustomerGridList = nullptr;
    TSystemGridList *SystemGridList = nullptr;
    bool Filling = false;
    bool GridChanged = false;
    bool m_editing = false;
};

} // namespace kv
