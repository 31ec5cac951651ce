#pragma once
// The pattern legend of the floor plan: the chosen pattern kind with its operation, the customer
// whose patterns are shown, the specific selections and display options, the legend view, the
// kind choosers, the legend built while the drawing is painted, and assignment by click.
//
// OWNERSHIP: the manager owns its operation and its legend rows; the view, the combo box, the
// popup menu and the image are the window's (watched by QPointer, so a destroyed one is
// forgotten); the specific lists belong to whoever set them.

#include "app/cad/patterns/PatternOperations.h"
#include "app/components/trees/ZVRDefaultCom.h"

#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QMenu;
class QModelIndex;
class QTreeView;
class QWidget;

namespace kv {

class TCustomer;
class TLevel;

// The pattern property dialog: edits the first pattern of Grids (it may replace it by a copy in
// the customer's list or by the system pattern); true when it closed with OK.
class IPatternPropertyDialog {
public:
    virtual ~IPatternPropertyDialog() = default;
    virtual bool Execute(TGridList &Grids, TCustomer *Customer) = 0;
    // The dialog the program installs (not owned); nullptr: none, editing answers false.
    static void Register(IPatternPropertyDialog *Dialog);
    static IPatternPropertyDialog *Registered();
};

class TGridManager : public TZVRDefaultCom {
public:
    explicit TGridManager(QObject *Owner = nullptr);
    ~TGridManager() override;

    // --- Bound controls ---------------------------------------------------------------------------
    // The legend view; its clicks and double clicks reach the manager after the view's own.
    void SetListView(QTreeView *View);
    QTreeView *GetListView() const;
    // The kind chooser: its items become every kind, each carrying its kind; item 0 selected.
    void SetComboBox(QComboBox *Combo);
    QComboBox *GetComboBox() const;
    // The popup chooser: an item for kinds 0 to 9 and the frequency profiles, found by caption
    // (first "&" ignored) or added; item 0 checked.
    void SetPopupMenu(QMenu *Menu);
    QMenu *GetPopupMenu() const;
    void SetDrawImage(QWidget *Image);
    QWidget *GetDrawImage() const;

    // --- Kind and options -------------------------------------------------------------------------
    // Records the kind; with a customer, hands the operation its options (shown in options mode 2,
    // and for the inspection kind in mode 0) and reloads the legend.
    void SetGridType(TGridType Kind, int OptionsMode);
    // The kind of the combo box's current entry.
    void SelectGridTypeFromCombo(int OptionsMode);
    void PopupItemClick(QAction *Item);
    // The operation of the current kind with the manager's settings copied in; nullptr for a kind
    // without one. A kind change frees the old operation.
    TPatternOperation *GetOperation();
    // The operation of a kind, given the specific lists; nullptr for a kind without one.
    virtual std::unique_ptr<TPatternOperation> CreateOperation(TGridType Kind);
    TPatternOperation *ResetGridType();
    bool HasOptions();
    TGridType GetGridType() const { return GridType; }

    // --- Legend -----------------------------------------------------------------------------------
    // A different customer is stored and the legend reloaded.
    void SetCustomer(TCustomer *Customer);
    TCustomer *GetCustomer() const { return Customer; }
    // Collects the legend while OnRepaint repaints the drawing; new patterns are stored after it.
    void Reload();
    void ClearAndReload();
    void Refresh();
    void BeginUpdate();
    void EndUpdate();
    void ShowAllValues();
    void ShowUsedValues();
    void ClearLegend() { Legend->Clear(); }
    void SetUsedOnly(bool Value);
    // The painter brackets each paint (brackets nest): patterns met for the first time wait in
    // memory and are stored together when the outermost paint ends. Reload brackets its repaint.
    void BeginPaint();
    void EndPaint();
    // The patterns the painter fills Object with; nullptr after a failed look-up, without object or
    // operation. An exception stops every later look-up and is raised again.
    const TGridRefs *GetGridLevels(TLevel *Object);
    int GridCount() const;
    TGrid *GetGrid(int Index) const;
    TGrid *GetSelectedGrid() const;
    void GetGridHeader(TLevel *Object, QString &Text);
    void GetGridHeaderSub(QString &Text);
    int GetWeekPlanningDisplayMode() const { return 0; }
    TSelectedList &GetLegend() const { return *Legend; }

    // --- Assignment by click ----------------------------------------------------------------------
    void SetAssignMode(bool Value);
    bool IsAssignModeActive();
    bool CanAssignByClick();
    // Assigns (or in remove mode removes) the selected row's value to a clicked level, when the
    // user may write drawings; with SelectRow the legend selects the level's row.
    void ApplyToLevel(TLevel *Level, bool SelectRow);
    bool InactivityAssignNotAllowed();

    // --- Editing a pattern ------------------------------------------------------------------------
    // The property dialog for the row's pattern; "Pattern cannot be modified!" without view or
    // operation. True when the dialog closed with OK.
    bool EditGrid(TGridLevelList *Row);
    void ListViewDblClick();
    void EditSelectedGrid() { ListViewDblClick(); }

    // --- Options and specific selections ----------------------------------------------------------
    void SetShowInactive(bool Value);
    void SetShowUnassignedPattern(bool Value);
    void SetShowGridBeforeInactivity(bool Value);
    void SetShowOnlyWPInfoOnSpecific(bool Value);
    void SetNonSpecificTextInfo(std::uint8_t Value);
    void NextNonSpecificTextInfo() { SetNonSpecificTextInfo(NonSpecificTextInfo >= 5 ? 0 : NonSpecificTextInfo + 1); }
    void SetShowGridAmount(bool Value);
    void SetShowGridArea(bool Value);
    void SetRecalculateLevelOnChanges(bool Value);
    void SetSpecificType1(TSpecificListType Value);
    void SetSpecificSubType1(std::uint8_t Value);
    void SetSpecificType2(TSpecificListType Value);
    void SetSpecificSubType2(std::uint8_t Value);
    bool HasSpecificList1() const { return SpecificList1 && !SpecificList1->empty(); }
    bool HasSpecificList2() const { return SpecificList2 && !SpecificList2->empty(); }
    bool HasSeveralInSpecificList1() const { return SpecificList1 && SpecificList1->size() > 1; }
    bool HasSeveralInSpecificList2() const { return SpecificList2 && SpecificList2->size() > 1; }

    // --- Room texts -------------------------------------------------------------------------------
    bool LevelInFilter(TLevel *Level);
    bool LevelMatchesGrid(TLevel *Level, bool BasisOnly, std::uint8_t TrimRound);
    bool HasFilterFor(TSpecificListType Kind);

    // --- Events -----------------------------------------------------------------------------------
    std::function<void(TGridManager &)> OnRepaint;
    std::function<void(TLevel *, bool)> OnRecalc;
    std::function<void()> BeforeAssign;
    std::function<void()> AfterAssign;
    std::function<void(TGridManager &, TGridType)> OnReloadData; // stored for the owner
    std::function<void()> OnDrawGrid;                            // stored for the owner
    QString UserDefinedGridHeader;                               // stored only
    QString UserDefinedGridHeaderSub;

    // --- State ------------------------------------------------------------------------------------
    TPeriodType PeriodType = TPeriodType::ptPeriod1;
    bool AssignMode = false;
    TGridType GridType = TGridType::gtNone;
    TCustomer *Customer = nullptr;
    bool LegendBatch = false;
    bool RemoveMode = false;
    std::unique_ptr<TSelectedList> Legend;
    TSpecificList *SpecificList1 = nullptr;
    TSpecificList *SpecificList2 = nullptr;
    bool LookupStopped = false;
    bool ShowInactive = true;
    bool ShowOnlyWPInfoOnSpecific = true;
    std::uint8_t NonSpecificTextInfo = 0;
    bool ShowGridAmount = true;
    bool ShowGridArea = false;
    bool RecalculateLevelOnChanges = true;
    bool ShowUnassignedPattern = true;
    TSpecificListType SpecificType1 = TSpecificListType::sltWorkPlan;
    std::uint8_t SpecificSubType1 = 1;
    TSpecificListType SpecificType2 = TSpecificListType::sltWorkPlan;
    std::uint8_t SpecificSubType2 = 1;
    bool ShowGridBeforeInactivity = false;

private:
    void comboBoxChange();
    void selectComboKind(TGridType Kind);
    void reload(bool Clear);
    // The operation when it may change Level; nullptr for a locked level (but with the lock kind).
    TPatternOperation *operationFor(TLevel *Level);
    void removeFromLevel(TLevel *Level);
    void assignSelectedToLevel(TLevel *Level);
    // After an assignment: recalculate the level or mark its customer.
    void afterAssignment(TLevel *Level);
    // Copies a setting into the operation when there is one.
    void copyIntoOperation();

    std::unique_ptr<TPatternOperation> m_operation;
    TPatternOperation *m_paintOperation = nullptr; // the operation whose store bracket a paint opened
    int m_paints = 0;
    QPointer<QTreeView> m_listView;
    QPointer<QComboBox> m_comboBox;
    QPointer<QMenu> m_popupMenu;
    QPointer<QWidget> m_drawImage;
    std::vector<QMetaObject::Connection> m_viewConnections;
    QMetaObject::Connection m_comboConnection;
};

// The kinds the chooser offers, in its order, with their captions.
struct TGridKindEntry {
    TGridType Kind;
    QString Caption;
};
std::vector<TGridKindEntry> GridKindEntries();

} // namespace kv
